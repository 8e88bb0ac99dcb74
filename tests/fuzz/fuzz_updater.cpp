// The update channel's reply: the file's lines, the versions it lists and the check of the
// address the next line names, against several running versions.
#include "fuzzsupport.h"
#include "server/updater.h"

#include <QUrl>

GLIMORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = Updater::readUpdateFile(FuzzSupport::bytes(data, size));
    for (const QString& line : lines)
        FUZZ_CHECK(!line.isEmpty() && line == line.trimmed());
    Updater* updater = Updater::instance();
    for (const char* running : {"1.0.0.0", "4.2.17.3", "99999.0.0.0"}) {
        AppVersion current;
        FUZZ_CHECK(current.parse(QLatin1String(running)));
        updater->setCurrentVersion(current);
        AppVersion candidate;
        if (updater->parseUpdateFile(lines, candidate)) {
            FUZZ_CHECK(candidate.isNewerThan(current));
            // The version offered is shown and handed over as text: it reads back the same.
            AppVersion shown;
            FUZZ_CHECK(shown.parse(candidate.toString()));
            FUZZ_CHECK(!shown.isNewerThan(candidate) && !candidate.isNewerThan(shown));
        }
    }
    for (const QString& line : lines)
        Updater::isAcceptedAddress(QUrl(line.section(QLatin1Char('='), -1)));
    return 0;
}

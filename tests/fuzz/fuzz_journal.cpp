// The environment-series journal ("tmpdata.tmp") as the start-up finds it after a crash: read,
// turned into the session record that is uploaded, and run through the start-up upload, whose
// service never answers. A journal with rows always stays for the next start (unless it names
// the document its series was stored as) and its user is told why. Whatever its end, a note of
// the stored document then reads back behind the same rows.
#include "app/experimenttypes.h"
#include "capture/experimenttempfile.h"
#include "document/datafile.h"
#include "fakesource.h"
#include "fuzzsupport.h"

#include <QFile>

GLIMORA_FUZZ_INIT_WITH_FAKE_SOURCE

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = ExperimentTempFile::fileName();
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(FuzzSupport::bytes(data, size)) == qint64(size));
    }
    ExperimentTempFile::Contents contents;
    if (!ExperimentTempFile::read(path, contents)) {
        ExperimentTempFile::remove();
        return 0;
    }
    ExperimentTempFile::lengthOf(contents.rows);

    DataFile document;
    QString login;
    int cardId = 0;
    const bool made = ExperimentTempFile::getData(path, document, login, cardId);
    FUZZ_CHECK(made == ExperimentTypes::isSessionType(contents.type));
    if (made)
        FUZZ_CHECK(document.expType() == contents.type);

    const QStringList told = ExperimentTempFile::upload(contents.login);
    // One that names the document its series was stored as is done with once that is there or
    // gone.
    if (!contents.rows.isEmpty() && contents.storedAs.isEmpty()) {
        FUZZ_CHECK(QFile::exists(path));
        FUZZ_CHECK(contents.login.isEmpty() || told.size() == 1);
    }
    if (QFile::exists(path)) {
        ExperimentTempFile::Contents noted;
        FUZZ_CHECK(ExperimentTempFile::noteStored(path, QStringLiteral("off_9.gmd")));
        FUZZ_CHECK(ExperimentTempFile::read(path, noted));
        FUZZ_CHECK(noted.storedAs == QLatin1String("off_9.gmd"));
        FUZZ_CHECK(noted.rows == contents.rows);
    }
    ExperimentTempFile::remove();
    return 0;
}

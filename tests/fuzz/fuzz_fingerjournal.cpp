// The finger journal of an offline session as the start finds it after a crash or power cut:
// read (and cut back to its last whole record), its offline data string made, and the note of
// the document it is kept as appended. Whatever its end, the note reads back behind the same
// records; a journal without a whole header goes at start.
#include "app/utils.h"
#include "document/offlinefingercache.h"
#include "fuzzsupport.h"

#include <QFile>
#include <QFileInfo>

GLIMORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The journal of a program that no longer runs.
    const QString folder = checkLocalDirectory(QStringLiteral("cache"));
    const QString path = folder + QStringLiteral("off_finger_999999999_1.journal");
    FuzzSupport::writeFile(path, FuzzSupport::bytes(data, size));
    OfflineFingerCache::Journal journal;
    if (!OfflineFingerCache::readJournal(path, journal)) {
        if (OfflineFingerCache::removeTorn(path))
            FUZZ_CHECK(!QFile::exists(path));
        QFile::remove(path);
        return 0;
    }
    FUZZ_CHECK(!journal.live);
    // Cut back once: read again, it is the same.
    const qint64 whole = QFileInfo(path).size();
    FUZZ_CHECK(whole <= qint64(size));
    OfflineFingerCache::Journal again;
    FUZZ_CHECK(OfflineFingerCache::readJournal(path, again));
    FUZZ_CHECK(QFileInfo(path).size() == whole);
    FUZZ_CHECK(again.records.keys() == journal.records.keys());
    FUZZ_CHECK(again.savedAs == journal.savedAs);
    OfflineFingerCache::offlineString(journal);

    FUZZ_CHECK(OfflineFingerCache::markSaved(path, folder + QStringLiteral("off_9.gmd")));
    FUZZ_CHECK(OfflineFingerCache::readJournal(path, again));
    FUZZ_CHECK(again.savedAs == QLatin1String("off_9.gmd"));
    FUZZ_CHECK(again.records.keys() == journal.records.keys());
    OfflineFingerCache::removeJournal(journal);
    FUZZ_CHECK(!QFile::exists(path));
    return 0;
}

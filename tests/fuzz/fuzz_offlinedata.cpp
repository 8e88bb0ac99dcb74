// The offline data string of offline sessions: the first byte picks the first record, the
// rest is the string. A string that loads writes out a string that loads to the same records.
#include "app/ellipse.h"
#include "document/offlinefingercache.h"
#include "fuzzsupport.h"

#include <QImage>

GLIMORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int firstRecord = int(data[0] % 4) - 1;
    const QString text = QString::fromUtf8(FuzzSupport::bytes(data + 1, size - 1));
    OfflineFingerCache cache;
    const bool loaded = cache.loadFromOffline(text, firstRecord);
    const QList<int> indexes = cache.indexes();
    for (const int index : indexes) {
        FingerType::Type finger = FingerType::FINGER_1R;
        Ellipse ellipse;
        QImage picture;
        QString extra;
        cache.getFile(index, finger, &ellipse, picture, extra);
        FUZZ_CHECK(finger >= 0 && finger < FingerType::Count);
    }
    if (!loaded)
        return 0;
    QString error;
    const QString written = cache.getOfflineString(&error);
    if (written.isEmpty())
        return 0;
    OfflineFingerCache again;
    FUZZ_CHECK(again.loadFromOffline(written, 0));
    FUZZ_CHECK(again.indexes() == indexes);
    for (const int index : indexes) {
        FingerType::Type a = FingerType::FINGER_1R;
        FingerType::Type b = FingerType::FINGER_1R;
        cache.getFingerType(index, a);
        again.getFingerType(index, b);
        FUZZ_CHECK(a == b);
    }
    return 0;
}

/*
 * Frames journal contents and reads them back, both sides computing the check through checkOf. A
 * failed read leaves the device past the bytes it took, so judging the whole tail with
 * onlyZerosFollow needs a seek back first.
 */
#include "app/journalrecord.h"

#include <QIODevice>
#include <QtEndian>

#include <zlib.h>

namespace {
constexpr qint64 NumberSize = 4;

quint32 checkOf(const char* length, const QByteArray& contents)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(length), uInt(NumberSize));
    crc = crc32(crc, reinterpret_cast<const Bytef*>(contents.constData()), uInt(contents.size()));
    return quint32(crc);
}
} // namespace

namespace JournalRecord {

QByteArray frame(const QByteArray& contents)
{
    char length[NumberSize];
    qToBigEndian(quint32(contents.size()), length);
    char check[NumberSize];
    qToBigEndian(checkOf(length, contents), check);
    QByteArray record;
    record.reserve(int(2 * NumberSize) + contents.size());
    record.append(length, int(NumberSize));
    record.append(contents);
    record.append(check, int(NumberSize));
    return record;
}

bool read(QIODevice& device, QByteArray& contents)
{
    char length[NumberSize];
    if (device.read(length, NumberSize) != NumberSize)
        return false;
    const quint32 size = qFromBigEndian<quint32>(length);
    // A length that the rest of the file can't hold is torn: nothing is allocated for it.
    const qint64 left = device.size() - device.pos();
    // Added in 64 bits: in 32 bits a length of 0xffffffff plus 4 would wrap to 3 and could pass.
    if (qint64(size) + NumberSize > left)
        return false;
    // Overwritten before the check is known, so the caller may use contents only when read returns
    // true.
    contents = device.read(qint64(size));
    char check[NumberSize];
    if (contents.size() != int(size) || device.read(check, NumberSize) != NumberSize)
        return false;
    // Eight zero bytes give length 0 and check 0 but fail here, as the CRC-32 of four zero bytes
    // is 0x2144df1c.
    return qFromBigEndian<quint32>(check) == checkOf(length, contents);
}

bool onlyZerosFollow(QIODevice& device)
{
    for (;;) {
        // Pieces of 65536 bytes keep a long tail from being loaded whole.
        const QByteArray piece = device.read(1 << 16);
        if (piece.isEmpty())
            return true;
        if (piece.count('\0') != piece.size())
            return false;
    }
}

} // namespace JournalRecord

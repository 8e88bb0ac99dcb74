#pragma once

#include <QByteArray>

class QIODevice;

// The records of the journals that follow a session while it is taken (the finger journal of
// an offline session, the series journal), each of which checks itself. On disk a record is
//
//   length    unsigned 32-bit, big-endian: the bytes of the contents
//   contents  that many bytes (the record's fields in the journal's data stream format)
//   check     unsigned 32-bit, big-endian: the CRC-32 (zlib's) of the length's four bytes and
//             the contents
//
// A record whose bytes are not all the bytes written (cut short by a crash, or zero bytes from
// a power cut wherever they begin) fails its check, and the journal ends before it: a reader
// never takes a damaged length or field for one that was written.
namespace JournalRecord {

// The record of the contents.
QByteArray frame(const QByteArray& contents);
// The next record from the device's position: true with its contents when it is whole and
// passes its check; false at the end of the device or at a record that fails.
bool read(QIODevice& device, QByteArray& contents);
// Whether the device holds nothing but zero bytes from its position on (or nothing at all).
bool onlyZerosFollow(QIODevice& device);

} // namespace JournalRecord

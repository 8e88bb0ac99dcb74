/*
 * Reads and writes go straight to the inner device, and the bytes that really moved are folded
 * into one running XOR per direction. Neither sum is reset here, not even by close or a second
 * open.
 */
#include "device/checksumdevice.h"

#include "app/utils.h"

ChecksumDevice::ChecksumDevice(QIODevice* inner, QObject* parent)
    : QIODevice(parent)
    , m_inner(inner)
{
}

bool ChecksumDevice::isSequential() const
{
    return true;
}

bool ChecksumDevice::open(OpenMode mode)
{
    if (!m_inner)
        return false;
    if (!m_inner->isOpen()) {
        if (!m_inner->open(mode))
            return false;
    } else if (m_inner->openMode() == mode) {
        return false;
    }
    // Unbuffered: a read ahead would swallow the bytes after the records.
    return QIODevice::open(mode | QIODevice::Unbuffered);
}

void ChecksumDevice::close()
{
    QIODevice::close();
}

qint64 ChecksumDevice::readData(char* data, qint64 maxSize)
{
    const qint64 n = m_inner ? m_inner->read(data, maxSize) : -1;
    // A short read of 3 bytes out of 10 adds three; an error or an empty read adds none.
    if (n > 0)
        m_readChecksum ^= computeXorChecksum(data, quint32(n));
    return n;
}

qint64 ChecksumDevice::writeData(const char* data, qint64 len)
{
    const qint64 n = m_inner ? m_inner->write(data, len) : -1;
    if (n > 0)
        m_writeChecksum ^= computeXorChecksum(data, quint32(n));
    return n;
}

/*
 * Holds what the transports share: the open and close sequence, the time-out, the stop flag and a
 * device list guarded by a mutex. open() leaves the real work to internalOpenDevice() and marks
 * the QIODevice open only once that has succeeded.
 */
#include "device/zelhardware.h"

ZelHardware::ZelHardware(QObject* parent)
    : QIODevice(parent)
    , m_deviceDescription(QStringLiteral("Zel Camera"))
{
}

ZelHardware::~ZelHardware() = default;

bool ZelHardware::isSequential() const
{
    return true;
}

bool ZelHardware::open(OpenMode mode)
{
    Q_UNUSED(mode)
    if (isOpen())
        return false;
    m_lastError.clear();
    // close() leaves the flag set, so it has to be cleared before the device is opened again.
    m_stop = false;
    if (!internalOpenDevice())
        return false;
    // The requested mode is ignored. Unbuffered keeps QIODevice from reading ahead of what the
    // caller asks for.
    return QIODevice::open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void ZelHardware::close()
{
    stop();
    m_lastError.clear();
    m_chipId.clear();
    m_serial.clear();
    QIODevice::close();
}

bool ZelHardware::listDevices()
{
    std::lock_guard<std::mutex> lock(m_itemsMutex);
    m_items.clear();
    return true;
}

bool ZelHardware::setTimeout(unsigned int ms)
{
    m_timeout = ms;
    return true;
}

bool ZelHardware::providesChipId() const
{
    return false;
}

RelayLink* ZelHardware::relayLink()
{
    return nullptr;
}

void ZelHardware::setPrefferedName(const QString& name)
{
    if (name == m_prefferedName)
        return;
    m_prefferedName = name;
    if (isOpen()) {
        // Closing first is required, as open() refuses an open device. The outcome is not
        // returned; isOpen() and lastError() tell it.
        close();
        open(QIODevice::ReadWrite);
    }
}

void ZelHardware::setChipID(const QString& chipId)
{
    m_chipId = chipId;
}

QVector<ZelHardwareItem> ZelHardware::items() const
{
    std::lock_guard<std::mutex> lock(m_itemsMutex);
    return m_items;
}

void ZelHardware::appendItem(const ZelHardwareItem& item)
{
    std::lock_guard<std::mutex> lock(m_itemsMutex);
    m_items.append(item);
}

void ZelHardware::setItems(const QVector<ZelHardwareItem>& items)
{
    std::lock_guard<std::mutex> lock(m_itemsMutex);
    m_items = items;
}

void ZelHardware::stop()
{
    m_stop = true;
}

qint64 ZelHardware::writeData(const char* data, qint64 len)
{
    Q_UNUSED(data)
    Q_UNUSED(len)
    // Exactly what is waiting: a read of more would wait for the time-out.
    const qint64 waiting = bytesAvailable();
    if (waiting > 0)
        read(waiting);
    return 0;
}

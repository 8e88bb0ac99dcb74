/*
 * Reaches the camera through the FTDI D2XX library, holding one handle from a successful open
 * until closeHandle(). Devices are recognised by their description and opened by serial number,
 * either the preferred name or the first one listed. Opening also reads two EEPROM words and
 * derives the chip id from them. Read and write errors come back as zero bytes with a text in
 * lastError().
 */
#include "device/zelhardwareftdi.h"

#include <algorithm>
#include <array>
#include <climits>

namespace {
// Where each bit of a chip id byte goes.
constexpr std::array<int, 8> BitTargets = {5, 2, 7, 0, 6, 3, 1, 4};
constexpr quint32 ChipIdMask = 0xA5C31E69;

QString hex(quint64 value)
{
    return QStringLiteral("0x%1").arg(value, 0, 16);
}

// Stops at the first zero or at the end of the buffer, so a text that fills the buffer without a
// terminator is not overrun.
QString text(const char* buffer, int size)
{
    return QString::fromLatin1(buffer, int(qstrnlen(buffer, uint(size))));
}
} // namespace

ZelHardwareFTDI::ZelHardwareFTDI(QObject* parent)
    : ZelHardware(parent)
{
    setIcon(QStringLiteral("chip.svg"));
}

ZelHardwareFTDI::~ZelHardwareFTDI()
{
    closeHandle();
}

QString ZelHardwareFTDI::getName() const
{
    return QLatin1String(Name);
}

bool ZelHardwareFTDI::autoConnect() const
{
    return true;
}

bool ZelHardwareFTDI::providesChipId() const
{
    return true;
}

bool ZelHardwareFTDI::listDevices()
{
    ZelHardware::listDevices();
    quint32 count = 0;
    // This call builds the library's device list; the indexes used below refer to it.
    if (FT_CreateDeviceInfoList(&count) != FT_OK)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        quint32 flags = 0;
        quint32 type = 0;
        quint32 id = 0;
        quint32 location = 0;
        char serial[FT_SERIAL_NUMBER_SIZE] = {};
        char description[FT_DESCRIPTION_SIZE] = {};
        FT_HANDLE handle = nullptr;
        // A device whose details can't be read is skipped, and the others are still listed.
        if (FT_GetDeviceInfoDetail(i, &flags, &type, &id, &location, serial, description, &handle)
            != FT_OK)
            continue;
        const QString serialText = text(serial, sizeof(serial));
        const QString descriptionText = text(description, sizeof(description));
        if (descriptionText != deviceDescription())
            continue;
        const QString info = QStringLiteral("Device: %1\n").arg(i)
            + QStringLiteral(" Flags: %1\n").arg(hex(flags))
            + QStringLiteral(" Type: %1\n").arg(hex(type))
            + QStringLiteral(" ID: %1\n").arg(hex(id))
            + QStringLiteral(" LocId: %1\n").arg(hex(location))
            + QStringLiteral(" SerialNumber: %1\n").arg(serialText)
            + QStringLiteral(" Description: %1\n").arg(descriptionText)
            + QStringLiteral(" ftHandle: 0x%1\n")
                  .arg(quint64(quintptr(handle)), 16, 16, QLatin1Char('0'));
        appendItem({descriptionText, serialText, serialText, info});
    }
    return true;
}

bool ZelHardwareFTDI::getFirstFTDISerialNumber()
{
    // Cleared first, so a failed search does not leave the previous camera's serial number behind.
    setSerial(QString());
    if (!listDevices())
        return false;
    const QVector<ZelHardwareItem> found = items();
    if (found.isEmpty()) {
        setLastError(QStringLiteral("FTDI Device not found."));
        return false;
    }
    setSerial(found.first().serial);
    return true;
}

bool ZelHardwareFTDI::internalOpenDevice()
{
    // A preferred name is used as the serial number directly, without listing the devices.
    if (!prefferedName().isEmpty())
        setSerial(prefferedName());
    else if (!getFirstFTDISerialNumber())
        return false;

    // A named, non-const array, because FT_OpenEx takes a plain pointer and the bytes must outlive
    // the call.
    QByteArray serialNumber = serial().toLatin1();
    FT_HANDLE handle = nullptr;
    const FT_STATUS status = FT_OpenEx(serialNumber.data(), FT_OPEN_BY_SERIAL_NUMBER, &handle);
    if (status != FT_OK) {
        setLastError(QStringLiteral("FTDI Device open error: %1").arg(status));
        return false;
    }
    // Stored before the setup below, which works on m_handle. Without it setTimeout() would report
    // success without reaching the device.
    m_handle = handle;

    QString error;
    if (FT_SetBaudRate(m_handle, BaudRate) != FT_OK)
        error = QStringLiteral("FTDI Set baud rate error");
    else if (FT_SetFlowControl(m_handle, FT_FLOW_RTS_CTS, 0, 0) != FT_OK)
        error = QStringLiteral("FTDI Set flow control error");
    else if (!setTimeout(timeout()))
        error = QStringLiteral("FTDI Set timeouts error");
    else if (!readChipID())
        error = lastError();
    if (error.isEmpty())
        return true;
    // Only the handle is closed, since QIODevice is not open yet. The error was collected in a
    // local, so it is set once the cleanup is done.
    closeHandle();
    setLastError(error);
    return false;
}

bool ZelHardwareFTDI::readChipID()
{
    // Emptied first, so a failed read cannot leave another camera's id in place.
    setChipID(QString());
    quint16 low = 0;
    quint16 high = 0;
    FT_STATUS status = FT_ReadEE(m_handle, ChipIdLowWord, &low);
    if (status == FT_OK)
        status = FT_ReadEE(m_handle, ChipIdHighWord, &high);
    if (status != FT_OK) {
        setLastError(QStringLiteral("FTDI Error: %1").arg(status));
        return false;
    }
    setChipID(chipIdFromWords(low, high));
    return true;
}

QString ZelHardwareFTDI::chipIdFromWords(quint16 low, quint16 high)
{
    // The high word is widened before the shift; as a promoted int, its top bit would land in the
    // sign.
    const quint32 number = scrambleChipID(quint32(high) << 16 | low);
    return QStringLiteral("%1").arg(number, 8, 16, QLatin1Char('0')).toUpper();
}

// Bit n of the input moves to position BitTargets[n]. The targets are all different, so no bits
// merge: 0x03 has bits 0 and 1, which go to 5 and 2 and give 0x24.
quint8 ZelHardwareFTDI::scrambleBitShift(quint8 value)
{
    quint8 result = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (value & (1 << bit))
            result |= quint8(1 << BitTargets[size_t(bit)]);
    }
    return result;
}

// Permutes the bits of each byte, reorders the bytes and applies the mask. Each step is
// reversible, so different inputs give different ids. For 0x00000001, byte 0 becomes 0x20 and
// moves to bits 16 to 23, giving 0x00200000; the mask turns that into 0xA5E31E69.
quint32 ZelHardwareFTDI::scrambleChipID(quint32 value)
{
    const auto byte
        = [value](int n) { return quint32(scrambleBitShift(quint8(value >> (8 * n)))); };
    const quint32 reordered = byte(2) << 24 | byte(0) << 16 | byte(3) << 8 | byte(1);
    return reordered ^ ChipIdMask;
}

// May be called repeatedly: the handle is reset to null, so the destructor does nothing more after
// a close().
void ZelHardwareFTDI::closeHandle()
{
    if (!m_handle)
        return;
    FT_Close(m_handle);
    m_handle = nullptr;
}

void ZelHardwareFTDI::close()
{
    closeHandle();
    ZelHardware::close();
}

qint64 ZelHardwareFTDI::readData(char* data, qint64 maxSize)
{
    quint32 received = 0;
    // The library counts in 32 bits, so a larger request is cut and served in part.
    const quint32 count = quint32(std::min<qint64>(maxSize, INT_MAX));
    const FT_STATUS status = FT_Read(m_handle, data, count, &received);
    if (status != FT_OK) {
        setLastError(QStringLiteral("Failed to read the data, error: %1").arg(status));
        return 0;
    }
    // A time-out is no error to FT_Read: it returns FT_OK with fewer bytes than asked, possibly
    // none, so callers must check the length.
    return received;
}

qint64 ZelHardwareFTDI::writeData(const char* data, qint64 len)
{
    // Drops input still waiting, so leftovers are not taken for the answer to this command. An
    // answer therefore has to be read before the next write.
    ZelHardware::writeData(data, len);
    quint32 written = 0;
    const quint32 count = quint32(std::min<qint64>(len, INT_MAX));
    const FT_STATUS status = FT_Write(m_handle, data, count, &written);
    if (status != FT_OK) {
        setLastError(QStringLiteral("Failed to write the data, error: %1").arg(status));
        return 0;
    }
    return written;
}

qint64 ZelHardwareFTDI::bytesAvailable() const
{
    quint32 queued = 0;
    if (!m_handle || FT_GetQueueStatus(m_handle, &queued) != FT_OK)
        queued = 0;
    // Adds what QIODevice itself holds to the driver's queue; a closed device or a failed query
    // counts as an empty queue.
    return qint64(queued) + QIODevice::bytesAvailable();
}

bool ZelHardwareFTDI::checkConnection()
{
    quint32 receiveQueue = 0;
    quint32 transmitQueue = 0;
    quint32 events = 0;
    // Only the status code matters; the queue sizes and events are required by the call and
    // ignored.
    return m_handle && FT_GetStatus(m_handle, &receiveQueue, &transmitQueue, &events) == FT_OK;
}

bool ZelHardwareFTDI::setTimeout(unsigned int ms)
{
    ZelHardware::setTimeout(ms);
    // Without a handle the value is only stored and counts as success; internalOpenDevice()
    // applies it once the device is open.
    return !m_handle || FT_SetTimeouts(m_handle, ms, ms) == FT_OK;
}

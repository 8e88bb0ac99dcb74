#pragma once

#include "device/zelhardware.h"
#include "platform/ftd2xx.h"

// Cameras behind an FTDI USB chip, driven through the D2XX calls: listed by their USB
// description, opened by serial number at 921,600 baud with RTS/CTS flow control. The only
// transport that knows the camera's chip id from the hardware (the chip's EEPROM).
class ZelHardwareFTDI : public ZelHardware
{
    Q_OBJECT

public:
    static constexpr const char* Name = "FTDI";
    static constexpr quint32 BaudRate = 921600;
    // EEPROM words that hold the chip id, low half first.
    static constexpr quint32 ChipIdLowWord = 67;
    static constexpr quint32 ChipIdHighWord = 68;

    explicit ZelHardwareFTDI(QObject* parent = nullptr);
    ~ZelHardwareFTDI() override;

    QString getName() const override;
    bool autoConnect() const override;
    bool listDevices() override;
    void close() override;
    qint64 bytesAvailable() const override;
    bool checkConnection() override;
    // Both the read and the write time-out of the open device; kept for the next open.
    bool setTimeout(unsigned int ms) override;
    // The chip id comes from the chip's EEPROM.
    bool providesChipId() const override;

    // The serial number of the first listed camera becomes the one to open.
    bool getFirstFTDISerialNumber();
    bool readChipID();

    // The chip id number of the two EEPROM words: every byte's bits permuted, the bytes
    // reordered, the result XORed with a constant. Never change them: stored settings and the
    // service know cameras by this id.
    static quint32 scrambleChipID(quint32 value);
    static quint8 scrambleBitShift(quint8 value);
    // The chip id text of the two EEPROM words: 8 upper-case hexadecimal digits.
    static QString chipIdFromWords(quint16 low, quint16 high);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 len) override;
    bool internalOpenDevice() override;

private:
    void closeHandle();

    FT_HANDLE m_handle = nullptr;
};

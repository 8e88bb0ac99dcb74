#pragma once

#include "device/zelhardware.h"

#include <QVector>

class QSerialPort;

// Cameras on a serial port of the system (an FTDI adapter or the camera's own interface):
// 921,600 baud, 8 data bits, no parity, one stop bit, RTS/CTS flow control. A read waits for
// the whole count until the line has been idle for the transport time-out.
class ZelHardwareSerial : public ZelHardware
{
    Q_OBJECT

public:
    static constexpr const char* Name = "Serial";
    static constexpr qint32 BaudRate = 921600;
    // A stop request or the end of the idle time is seen within this slice.
    static constexpr int WaitSlice = 100;

    // What the system tells of one serial port.
    struct PortDescription
    {
        QString portName;
        QString systemLocation;
        QString description;
        QString manufacturer;
        QString serialNumber;
        bool hasVendorIdentifier = false;
        quint16 vendorIdentifier = 0;
        bool hasProductIdentifier = false;
        quint16 productIdentifier = 0;
    };

    explicit ZelHardwareSerial(QObject* parent = nullptr);
    ~ZelHardwareSerial() override;

    QString getName() const override;
    bool autoConnect() const override;
    bool listDevices() override;
    void close() override;
    qint64 bytesAvailable() const override;
    bool checkConnection() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 len) override;
    bool internalOpenDevice() override;
    // The serial ports of the system, in its order.
    virtual QVector<PortDescription> systemPorts() const;

private:
    QSerialPort* m_port;
};

/*
 * Finds camera ports among the system's serial ports, opens the chosen one and moves bytes with a
 * time-out. Listing filters what systemPorts() returns and stores one item for each match; opening
 * lists again, opens the port named by prefferedName() and looks up its serial number in that
 * fresh list. All traffic goes through the one QSerialPort created in the constructor. A write
 * first discards old input, so that the read after it does not start with stale bytes.
 */
#include "device/zelhardwareserial.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QSerialPortInfo>

#include <algorithm>

namespace {
const char* const Manufacturer = "FTDI";

QString orNone(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("N/A") : text;
}

// Hexadecimal without prefix or padding: 1027 gives "403". The flag decides, not the value, so an
// identifier of 0 that is present is shown as "0".
QString identifier(bool present, quint16 value)
{
    return present ? QString::number(value, 16) : QStringLiteral("N/A");
}
} // namespace

ZelHardwareSerial::ZelHardwareSerial(QObject* parent)
    : ZelHardware(parent)
    , m_port(new QSerialPort(this))
{
    setIcon(QStringLiteral("serial-port.svg"));
    // Set once while the port is closed: QSerialPort keeps these settings and applies them at each
    // open.
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setFlowControl(QSerialPort::HardwareControl);
    m_port->setBaudRate(BaudRate, QSerialPort::AllDirections);
    // Closing the port ends a read that waits for it.
    connect(m_port, &QSerialPort::aboutToClose, this, &ZelHardwareSerial::stop);
}

ZelHardwareSerial::~ZelHardwareSerial() = default;

QString ZelHardwareSerial::getName() const
{
    return QLatin1String(Name);
}

bool ZelHardwareSerial::autoConnect() const
{
    return true;
}

QVector<ZelHardwareSerial::PortDescription> ZelHardwareSerial::systemPorts() const
{
    QVector<PortDescription> ports;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : infos) {
        ports.append({info.portName(), info.systemLocation(), info.description(),
            info.manufacturer(), info.serialNumber(), info.hasVendorIdentifier(),
            info.vendorIdentifier(), info.hasProductIdentifier(), info.productIdentifier()});
    }
    return ports;
}

bool ZelHardwareSerial::listDevices()
{
    ZelHardware::listDevices();
    const QVector<PortDescription> ports = systemPorts();
    for (const PortDescription& port : ports) {
        // A port is skipped only when both tests fail, so a matching description or a matching
        // manufacturer is enough. Both comparisons are exact, including case.
        if (port.description != deviceDescription()
            && port.manufacturer != QLatin1String(Manufacturer))
            continue;
        const QString info = QStringLiteral("Port: %1\n").arg(port.portName)
            + QStringLiteral(" Location: %1\n").arg(port.systemLocation)
            + QStringLiteral(" Description: %1\n").arg(orNone(port.description))
            + QStringLiteral(" Manufacturer: %1\n").arg(orNone(port.manufacturer))
            + QStringLiteral(" Serial number: %1\n").arg(orNone(port.serialNumber))
            + QStringLiteral(" Vendor Identifier: %1\n")
                  .arg(identifier(port.hasVendorIdentifier, port.vendorIdentifier))
            + QStringLiteral(" Product Identifier: %1\n")
                  .arg(identifier(port.hasProductIdentifier, port.productIdentifier));
        appendItem({port.portName, port.portName, port.serialNumber, info});
    }
    return true;
}

bool ZelHardwareSerial::internalOpenDevice()
{
    listDevices();
    const QVector<ZelHardwareItem> found = items();
    // An empty list returns false without an error text from here; the two later failures set one.
    if (found.isEmpty())
        return false;
    if (prefferedName().isEmpty()) {
        setLastError(QStringLiteral("Preffered port not selected"));
        return false;
    }
    m_port->setPortName(prefferedName());
    if (!m_port->open(QIODevice::ReadWrite)) {
        setLastError(QStringLiteral("Failed to open port %1, error: %2")
                         .arg(m_port->portName(), m_port->errorString()));
        return false;
    }
    // The preferred port is opened even if the listing left it out; then no item matches and
    // setSerial() is not called.
    for (const ZelHardwareItem& item : found) {
        if (item.id == m_port->portName()) {
            setSerial(item.serial);
            break;
        }
    }
    return true;
}

void ZelHardwareSerial::close()
{
    // QSerialPort sets an error when a port that is not open gets closed, hence the check.
    if (m_port->isOpen())
        m_port->close();
    ZelHardware::close();
}

qint64 ZelHardwareSerial::bytesAvailable() const
{
    // The QIODevice part counts bytes already taken from the port but not yet handed to the
    // caller.
    return m_port->bytesAvailable() + QIODevice::bytesAvailable();
}

bool ZelHardwareSerial::checkConnection()
{
    if (!m_port->isOpen())
        return false;
    // An error left from earlier would look like a lost device, so it is cleared first. The result
    // of the pin query is unused: the call is made because it accesses the port and sets error()
    // when that fails.
    m_port->clearError();
    m_port->isDataTerminalReady();
    return m_port->error() == QSerialPort::NoError;
}

qint64 ZelHardwareSerial::readData(char* data, qint64 maxSize)
{
    // The time-out limits silence, not the whole read: each received chunk restarts the timer, so
    // a long transfer may last longer than timeout(). With a time-out of 0 the loop is not entered
    // and the result is 0.
    const qint64 idle = timeout();
    QElapsedTimer timer;
    timer.start();
    qint64 total = 0;
    while (timer.elapsed() < idle) {
        if (stopRequested())
            return 0;
        if (m_port->bytesAvailable() < 1)
            m_port->waitForReadyRead(WaitSlice);
        const qint64 available = m_port->bytesAvailable();
        if (available < 1)
            continue;
        // More is waiting than fits: with maxSize 100, total 60 and 50 available, 40 are read and
        // 10 stay in the port for the next call.
        if (total + available > maxSize) {
            m_port->read(data + total, maxSize - total);
            return maxSize;
        }
        total += m_port->read(data + total, available);
        if (total >= maxSize)
            return total;
        timer.restart();
    }
    return total;
}

qint64 ZelHardwareSerial::writeData(const char* data, qint64 len)
{
    ZelHardware::writeData(data, len);
    // Also what the system holds and the port has not taken yet.
    m_port->clear(QSerialPort::Input);
    if (len <= 0)
        return 0;
    // write() gives -1 on failure, which is turned into a count of 0.
    const qint64 accepted = std::max<qint64>(m_port->write(data, len), 0);
    if (accepted < len) {
        setLastError(QStringLiteral("Failed to write all the data to port %1, error: %2")
                         .arg(m_port->portName(), m_port->errorString()));
        return accepted;
    }
    // Accepted bytes may still sit in the port's buffer; when the wait for them fails, the result
    // is 0 and not the accepted count.
    if (!m_port->waitForBytesWritten(int(timeout()))) {
        setLastError(
            QStringLiteral("Operation timed out or an error occurred for port %1, error: %2")
                .arg(m_port->portName(), m_port->errorString()));
        return 0;
    }
    return len;
}

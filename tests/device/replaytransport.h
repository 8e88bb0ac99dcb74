#pragma once

#include "device/zelhardware.h"

#include <QByteArray>
#include <QStringList>
#include <QVector>
#include <mutex>

#include <memory>

// A recorded conversation with a camera, read from a fixture file:
//
//     # comment
//     device <id> [display name]     a device that the transport lists (default "Replay")
//     chip <id>                      the chip id that the connection itself reports
//     > C0 00 00 C0                  what the host is to write
//     < 45 00 45 "emulator" 19       what the camera answers once the writes before it came
//     < 00*105450                    a byte repeated
//     ! lost                         the connection is lost here until the host reopens it
//     ! refuse                       the next open fails
//
// The script is shared between the test and the transport in the device thread, so every
// access holds its lock.
class ReplayScript
{
public:
    struct Step
    {
        enum Kind { Write, Read, Lost, Refuse };
        Kind kind;
        QByteArray bytes;
        int line;
    };

    bool load(const QString& path, QString* error = nullptr);
    bool parse(const QByteArray& text, QString* error = nullptr);

    QVector<ZelHardwareItem> devices() const;
    QString chipId() const;
    // Everything the host wrote, and where it differed from the script.
    QByteArray written() const;
    QStringList mismatches() const;
    // All steps were played.
    bool finished() const;
    int opens() const;

    // The transport's side.
    bool open(QString* error);
    void write(const QByteArray& data);
    QByteArray read(qint64 maxSize);
    qint64 available() const;
    bool lost() const;

private:
    void advance();

    mutable std::mutex m_mutex;
    QVector<ZelHardwareItem> m_devices;
    QString m_chipId;
    QVector<Step> m_steps;
    int m_step = 0;
    int m_writePos = 0;
    QByteArray m_input;
    int m_inputPos = 0; // what was read of m_input
    QByteArray m_written;
    QStringList m_mismatches;
    bool m_lost = false;
    int m_opens = 0;
};

// A transport that plays a ReplayScript: the worker and the camera protocols run against
// recorded bytes without hardware. It stands in for any kind of transport by the capabilities
// it claims; its name means nothing to the worker.
class ReplayTransport : public ZelHardware
{
    Q_OBJECT

public:
    // With providesChipId the script's chip id counts as read from the hardware, as over FTDI.
    ReplayTransport(std::shared_ptr<ReplayScript> script,
        const QString& name = QStringLiteral("Replay"), bool autoConnect = true,
        bool providesChipId = false, QObject* parent = nullptr);

    QString getName() const override { return m_name; }
    bool autoConnect() const override { return m_autoConnect; }
    bool providesChipId() const override { return m_providesChipId; }
    bool listDevices() override;
    bool checkConnection() override;
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 len) override;
    bool internalOpenDevice() override;

private:
    std::shared_ptr<ReplayScript> m_script;
    QString m_name;
    bool m_autoConnect;
    bool m_providesChipId;
};

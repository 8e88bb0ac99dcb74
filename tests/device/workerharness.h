#pragma once

#include "device/deviceconnectioninfo.h"
#include "device/deviceparameter.h"
#include "device/deviceworker.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QThread>

#include <memory>

class ReplayScript;

// Runs a DeviceWorker in its own thread, as the controller does, and records what it
// announces. The signals arrive queued in the test's thread (a QSignalSpy would record them
// in the device thread).
class WorkerHarness : public QObject
{
    Q_OBJECT

public:
    // The replay transport plays the script (reading the chip id from the hardware as asked);
    // the test camera models join the built-in ones.
    explicit WorkerHarness(std::shared_ptr<ReplayScript> script,
        const QString& preffered = QString(), bool providesChipId = false,
        QObject* parent = nullptr);
    // Only the built-in transports, with a preference.
    explicit WorkerHarness(const QString& preffered, QObject* parent = nullptr);
    // The given transports and the built-in camera models.
    WorkerHarness(DeviceWorker::TransportFactory transports, const QString& preffered,
        QObject* parent = nullptr);
    ~WorkerHarness() override;

    DeviceWorker* worker() const { return m_worker; }
    // Stops the worker and waits for its thread; true when it ended in time.
    bool stop(unsigned long timeoutMs = 30000);

    QList<QByteArray> frames;
    QList<QDateTime> frameTimes;
    QList<DeviceConnectionInfo> connections;
    QList<DeviceParameterList> parameterLists;
    QList<DeviceConnectionInfo> infos;
    QList<int> tickers;
    int endSeries = 0;
    int paramsReceived = 0;
    int paramsSent = 0;
    int needToFixDriver = 0;

    bool isConnected() const { return !connections.isEmpty() && connections.last().open; }
    int openings() const;

    // The debug log as written so far.
    static QString logText();

private:
    void start(DeviceWorker* worker);

    QThread m_thread;
    DeviceWorker* m_worker = nullptr;
};

/*
 * Drives a DeviceWorker in a thread of its own and collects what it signals into plain lists and
 * counters for a test to read. The constructors differ only in the transports and camera models
 * they give the worker; each then sets the preference and hands over to start(), which moves the
 * worker to the thread, connects the recorders and starts the thread. The recorders run in the
 * harness's thread, so the lists grow only while that thread processes events. The destructor goes
 * through stop(), which ends the worker and waits.
 */
#include "workerharness.h"

#include "replaycamera.h"
#include "replaytransport.h"

#include "app/debuglogger.h"
#include "app/threadhandover.h"
#include "device/zelhardwareemulator.h"

#include <QFile>

namespace {
// The two test ids are tried first and any other id falls through to the built-in factory, so a
// script can mix test cameras with real models.
ZelDevice* testModels(const QString& id)
{
    if (id == QLatin1String(ReplayCamera::KeepingId))
        return new ReplayCamera(true);
    if (id == QLatin1String(ReplayCamera::ForgettingId))
        return new ReplayCamera(false);
    return DeviceWorker::createModel(id);
}
} // namespace

WorkerHarness::WorkerHarness(std::shared_ptr<ReplayScript> script, const QString& preffered,
    bool providesChipId, QObject* parent)
    : QObject(parent)
{
    // The factory lambda holds its own share of the script, so the script lives as long as the
    // factory does, even when the test lets go of its pointer.
    auto* worker = new DeviceWorker(
        [script, providesChipId]() -> QVector<ZelHardware*> {
            return {new ReplayTransport(script, QStringLiteral("Replay"), true, providesChipId),
                new ZelHardwareEmulator()};
        },
        &testModels);
    // The preference is set before start(), while no other thread can be reading it.
    worker->setPrefferedHardware(preffered, QString());
    start(worker);
}

WorkerHarness::WorkerHarness(const QString& preffered, QObject* parent)
    : QObject(parent)
{
    auto* worker = new DeviceWorker();
    worker->setPrefferedHardware(preffered, QString());
    start(worker);
}

WorkerHarness::WorkerHarness(
    DeviceWorker::TransportFactory transports, const QString& preffered, QObject* parent)
    : QObject(parent)
{
    auto* worker = new DeviceWorker(std::move(transports));
    worker->setPrefferedHardware(preffered, QString());
    start(worker);
}

void WorkerHarness::start(DeviceWorker* worker)
{
    m_worker = worker;
    // Qt moves only objects without a parent to another thread, which is why the worker is created
    // without one and is freed through the finished signal below.
    worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::started, worker, &DeviceWorker::run);
    connect(&m_thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &DeviceWorker::imageReceived, this,
        [this](const QByteArray& frame, const QDateTime& dt) {
            ThreadHandOver::receive();
            frames.append(frame);
            frameTimes.append(dt);
        });
    connect(
        worker, &DeviceWorker::connectionChanged, this, [this](const DeviceConnectionInfo& info) {
            ThreadHandOver::receive();
            connections.append(info);
        });
    connect(
        worker, &DeviceWorker::parametersChanged, this, [this](const DeviceParameterList& list) {
            ThreadHandOver::receive();
            parameterLists.append(list);
        });
    connect(
        worker, &DeviceWorker::deviceInfoChanged, this, [this](const DeviceConnectionInfo& info) {
            ThreadHandOver::receive();
            infos.append(info);
        });
    connect(worker, &DeviceWorker::ticker, this, [this](int counter) { tickers.append(counter); });
    connect(worker, &DeviceWorker::endSerie, this, [this] { ++endSeries; });
    connect(worker, &DeviceWorker::paramsReceived, this, [this] { ++paramsReceived; });
    connect(worker, &DeviceWorker::paramsSent, this, [this] { ++paramsSent; });
    connect(worker, &DeviceWorker::needToFixDriver, this, [this] { ++needToFixDriver; });
    m_thread.start();
}

WorkerHarness::~WorkerHarness()
{
    stop();
}

bool WorkerHarness::stop(unsigned long timeoutMs)
{
    // After the thread has finished, the worker is already deleted and m_worker must not be used.
    // This check also lets the destructor call stop() again after a test has done so.
    if (!m_thread.isRunning())
        return true;
    m_worker->stop();
    m_thread.quit();
    const bool stopped = m_thread.wait(timeoutMs);
    // What the worker sent and nobody took goes with the harness, after this.
    ThreadHandOver::receive();
    return stopped;
}

// Counts each announcement of an open connection, not the current state: open, closed, open gives
// 2.
int WorkerHarness::openings() const
{
    return int(std::count_if(connections.cbegin(), connections.cend(),
        [](const DeviceConnectionInfo& info) { return info.open; }));
}

QString WorkerHarness::logText()
{
    // A log that can't be opened gives the same empty text as an empty log.
    QFile file(DebugLogger::instance()->getLogName());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

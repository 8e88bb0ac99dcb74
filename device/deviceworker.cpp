/*
 * Runs the camera in the device thread. The loop in run searches the transports until a camera
 * answers the probe, then serves one work mode per round: a capture, a step of a series, or
 * reading or writing parameters. Other threads reach it through the atomic work state, through
 * posted calls and through a queue of direct requests; results go back as signals that carry
 * values. probeDevice sets m_hardware and m_device and closeDevice clears them, both in the device
 * thread. Each request has a number, which its frames and the end of a series carry back.
 */
#include "device/deviceworker.h"

#include "app/changerule.h"
#include "app/debuglogger.h"
#include "app/ellipse.h"
#include "app/threadhandover.h"
#include "app/utils.h"
#include "device/relaylink.h"
#include "device/zeldevice.h"
#include "device/zelemulator.h"
#include "device/zelglimora.h"
#include "device/zelglimora2.h"
#include "device/zelglimora3.h"
#include "device/zelhardware.h"
#include "device/zelhardwareemulator.h"
#include "device/zelhardwareftdi.h"
#include "device/zelhardwareserial.h"
#include "device/zelhardwareweb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <chrono>

namespace {
// Three leading bytes, eight of model id and one checksum, as probeDevice takes them apart: 3 + 8
// + 1 = 12.
constexpr int ProbeReplySize = 12;

void registerTypes()
{
    qRegisterMetaType<DeviceWorker::WorkMode>("DeviceWorker::WorkMode");
    qRegisterMetaType<DeviceConnectionInfo>();
    qRegisterMetaType<DeviceParameterList>();
}
} // namespace

const QByteArray DeviceWorker::Probe = QByteArray::fromHex("c00000c0");

DeviceWorker::DeviceWorker(TransportFactory transports, ModelFactory models, QObject* parent)
    : QObject(parent)
    , m_transportFactory(transports ? std::move(transports) : &DeviceWorker::createTransports)
    , m_modelFactory(models ? std::move(models) : &DeviceWorker::createModel)
{
    registerTypes();
}

DeviceWorker::~DeviceWorker()
{
    // Calls still queued for this worker go with it, after this.
    ThreadHandOver::receive();
}

QVector<ZelHardware*> DeviceWorker::createTransports()
{
    // openDevice tries them in this order, and the first camera that answers is taken. run owns
    // the list and deletes it at the end.
    return {new ZelHardwareFTDI(), new ZelHardwareSerial(), new ZelHardwareEmulator(),
        new ZelHardwareWeb()};
}

ZelDevice* DeviceWorker::createModel(const QString& modelId)
{
    if (modelId == QLatin1String(ZelGlimora::ModelId))
        return new ZelGlimora();
    if (modelId == QLatin1String(ZelGlimora2::ModelId))
        return new ZelGlimora2();
    if (modelId == QLatin1String(ZelGlimora3::ModelId))
        return new ZelGlimora3();
    if (modelId == QLatin1String(ZelEmulator::ModelId))
        return new ZelEmulator();
    return nullptr;
}

static_assert(std::atomic<DeviceWorker::WorkState>::is_always_lock_free,
    "the work state is shared between the threads without a lock");

void DeviceWorker::setSeriesDelayTime(int ms)
{
    ChangeRule::set(this, m_seriesDelayTime, ms, &DeviceWorker::seriesDelayTimeChanged);
}

void DeviceWorker::setSerieCounter(int counter)
{
    if (ChangeRule::assign(m_serieCounter, counter))
        emit serieCounterChanged(counter);
}

void DeviceWorker::setMaxBadImages(int count)
{
    ChangeRule::set(this, m_maxBadImages, count, &DeviceWorker::maxBadImagesChanged);
}

void DeviceWorker::setWorkMode(WorkMode mode)
{
    WorkState state = m_workState.load();
    // The tick count restarts before the worker sees a new mode.
    if (state.mode != mode)
        m_tickCounter = 0;
    // The same mode again is a request of its own: a capture asked for just as the worker ends
    // the one before, its frame sent, is taken as well (the worker's step out of the mode sees
    // the new number and leaves it be).
    WorkState requested;
    // A failed exchange loads the current state into state, so the number is worked out anew: from
    // request 7 this asks for 8, and if another thread took 8 meanwhile, the next try asks for 9.
    do {
        requested = WorkState {state.request + 1, mode};
    } while (!m_workState.compare_exchange_weak(state, requested));
    // Announced on the requesting thread: the controller has it before anything the worker
    // sends while serving it.
    emit workModeChanged(mode, requested.request);
}

void DeviceWorker::finishWorkMode(WorkState served, WorkMode next)
{
    // Steps on only if the state is still the one served. When capture 8 ends and capture 9 has
    // already been requested, {8, GET_IMAGE} no longer matches and the new request stays. The
    // strong form is needed because there is no retry: a chance failure would serve the same
    // request twice.
    WorkState expected = served;
    if (served.mode == next
        || !m_workState.compare_exchange_strong(expected, WorkState {served.request, next}))
        return;
    m_tickCounter = 0;
    const ThreadHandOver::Send send;
    emit workModeChanged(next, served.request);
}

QVector<ZelHardware*> DeviceWorker::availableHardware() const
{
    std::lock_guard<std::mutex> lock(m_transportsMutex);
    return m_transports;
}

void DeviceWorker::setSeriesMaxCaptures(int count)
{
    m_serieCounter = 0;
    m_maxCaptures = count;
    emit serieCounterChanged(0);
}

qint64 DeviceWorker::elapsed() const
{
    // Milliseconds since run set the origin: with an origin of 5000 and a reference time of 5320
    // now, the result is 320. The local timer means that no timer object is shared between
    // threads.
    QElapsedTimer now;
    now.start();
    return now.msecsSinceReference() - m_clockOrigin;
}

void DeviceWorker::setSeriesStartDelayTime(int ms)
{
    // Same time base as m_clock, with which serveWorkMode compares it: 3000 asked for at 4000 lets
    // the first capture start at 7000.
    m_nextCaptureTime = elapsed() + ms;
}

void DeviceWorker::setPrefferedHardware(const QString& hardware, const QString& name)
{
    std::lock_guard<std::mutex> lock(m_preferenceMutex);
    if (hardware == m_prefferedHardware && name == m_prefferedHardwareName)
        return;
    m_prefferedHardware = hardware;
    m_prefferedHardwareName = name;
    // Raised after the names are stored. openDevice takes the flag first and the names second, so
    // a flag it has seen comes with the new pair.
    m_hardwareChanged = true;
}

// Runs work in the device thread and waits for its result. Called from that thread it runs at
// once, since waiting there would block the loop that serves the queue. From another thread it is
// queued for serveDirectRequests; the caller gets refused when the thread is not running, a series
// is on or DirectTimeoutMs passes.
template<typename Result>
Result DeviceWorker::whenIdle(std::function<Result()> work, Result refused)
{
    if (QThread::currentThread() == thread())
        return work();
    // A finished thread serves nothing; a series holds the camera for long.
    if (!thread()->isRunning() || workMode() == SERIE)
        return refused;
    // Shared with the queued work: a caller whose wait ran out returns while the work may already
    // be running, and the result must outlive that caller's stack. So refused after a timeout does
    // not prove that nothing was done.
    auto result = std::make_shared<Result>(refused);
    auto request = std::make_shared<DirectRequest>();
    request->work = [result, work] { *result = work(); };
    std::unique_lock<std::mutex> lock(m_directMutex);
    m_directRequests.push_back(request);
    const bool served = m_directServed.wait_for(
        lock, std::chrono::milliseconds(DirectTimeoutMs), [&request] { return request->done; });
    if (!served) {
        m_directRequests.erase(
            std::remove(m_directRequests.begin(), m_directRequests.end(), request),
            m_directRequests.end());
        return refused;
    }
    return *result;
}

void DeviceWorker::serveDirectRequests(bool cancel)
{
    for (;;) {
        // Asked for an operation meanwhile: the rest waits until it is over.
        if (!cancel && workMode() != IDLE)
            return;
        std::shared_ptr<DirectRequest> request;
        {
            std::lock_guard<std::mutex> lock(m_directMutex);
            if (m_directRequests.empty())
                return;
            request = m_directRequests.front();
            m_directRequests.pop_front();
        }
        // The mutex is free while the work runs, so other callers can queue meanwhile and a caller
        // can time out. When cancelling, the work is skipped and its result keeps the refused
        // value.
        if (!cancel)
            request->work();
        {
            std::lock_guard<std::mutex> lock(m_directMutex);
            // Set under the mutex the waiter checks it with; otherwise the wake-up could fall
            // between its check and its sleep, and it would wait until the timeout.
            request->done = true;
        }
        m_directServed.notify_all();
    }
}

void DeviceWorker::setBrightnessAndContrast(int brightness, int contrast)
{
    ThreadHandOver::post(this, [this, brightness, contrast] {
        // Tested in the device thread, when the call runs: the camera may have been closed since
        // it was posted.
        if (!m_device)
            return;
        m_device->setBrightnessAndContrast(brightness, contrast);
        // The remote side post-processes as this one does.
        ZelHardware* hardware = m_hardware;
        if (RelayLink* relay = hardware ? hardware->relayLink() : nullptr)
            relay->setDeviceParameters(m_device->imageProcessParameters());
    });
}

void DeviceWorker::setImageProcessParameters(const QVariantMap& parameters)
{
    ThreadHandOver::post(this, [this, parameters] {
        if (!m_device)
            return;
        m_device->setImageProcessParameters(parameters);
    });
}

void DeviceWorker::setFan(bool on)
{
    ThreadHandOver::post(this, [this, on] {
        if (m_device)
            m_device->setFan(on);
    });
}

qint64 DeviceWorker::writeDirect(const QByteArray& data)
{
    return whenIdle<qint64>(
        [this, data]() -> qint64 {
            ZelHardware* hardware = m_hardware;
            if (!hardware)
                return 0;
            LOG << "Write bytes directly" << data;
            return hardware->write(data);
        },
        0);
}

QByteArray DeviceWorker::readDirect(int count)
{
    return whenIdle<QByteArray>(
        [this, count]() -> QByteArray {
            ZelHardware* hardware = m_hardware;
            if (!hardware)
                return QByteArray();
            const QByteArray data = hardware->read(count);
            LOG << "Read bytes directly" << data;
            return data;
        },
        QByteArray());
}

qint64 DeviceWorker::bytesAvailable()
{
    return whenIdle<qint64>(
        [this]() -> qint64 {
            ZelHardware* hardware = m_hardware;
            return hardware ? hardware->bytesAvailable() : 0;
        },
        0);
}

void DeviceWorker::startRemoteScan()
{
    std::lock_guard<std::mutex> lock(m_transportsMutex);
    for (ZelHardware* hardware : qAsConst(m_transports)) {
        if (RelayLink* relay = hardware->relayLink()) {
            // In the device thread, and not at all once the transport is gone.
            ThreadHandOver::post(hardware, [relay] { relay->connectToHost(); });
            return;
        }
    }
}

void DeviceWorker::stop()
{
    {
        // The transports are deleted only after the loop has seen the stop flag, and under
        // this lock, so the open one is alive here.
        std::lock_guard<std::mutex> lock(m_transportsMutex);
        if (ZelHardware* hardware = m_hardware)
            hardware->stop();
    }
    m_stop = true;
}

void DeviceWorker::readParams()
{
    setWorkMode(READ_PARAMS);
}

void DeviceWorker::writeParams(const QVariantMap& params)
{
    // A write asked for during another operation is dropped, not queued. The values are stored
    // before the mode changes, because the worker may serve WRITE_PARAMS as soon as it is set.
    if (workMode() != IDLE)
        return;
    {
        std::lock_guard<std::mutex> lock(m_valuesMutex);
        m_valuesToWrite = params;
    }
    setWorkMode(WRITE_PARAMS);
}

void DeviceWorker::run()
{
    {
        const QVector<ZelHardware*> transports = m_transportFactory();
        std::lock_guard<std::mutex> lock(m_transportsMutex);
        m_transports = transports;
    }
    m_stop = false;
    m_tickCounter = 0;
    // Request numbers go on: the controller compares them with those it saw.
    m_workState = WorkState {m_workState.load().request, IDLE};
    QElapsedTimer origin;
    origin.start();
    m_clockOrigin = origin.msecsSinceReference();
    m_clock = 0;
    m_nextCaptureTime = 0;
    m_captureTime = QDateTime();

    while (!m_stop) {
        processEventsAndSleep();
        serveDirectRequests();
        if (!openDevice()) {
            QThread::msleep(SearchPause);
            continue;
        }
        // Comes before the work mode: a new capture would overwrite m_captureTime, which still
        // belongs to the lost one.
        if (m_retryFromBuffer) {
            m_retryFromBuffer = false;
            if (!retryFromBuffer())
                continue;
        }
        advanceClock();
        serveWorkMode();
    }

    m_stop = false;
    // Releases callers that still wait, with their refused value, instead of leaving them to their
    // timeout.
    serveDirectRequests(true);
    closeDevice();
    QVector<ZelHardware*> transports;
    {
        std::lock_guard<std::mutex> lock(m_transportsMutex);
        transports.swap(m_transports);
    }
    // Calls still queued for a transport go with it, after this.
    ThreadHandOver::receive();
    qDeleteAll(transports);
}

bool DeviceWorker::retryFromBuffer()
{
    // True lets the loop go on with the open camera, also when there is no picture to fetch; false
    // means that the camera was closed and the search starts again.
    LOG.noquote() << QStringLiteral("Try to receive image from buffer after disconnect...");
    if (m_device && !m_device->keepsLastPicture()) {
        LOG.noquote() << QStringLiteral("Capture lost: the camera keeps no picture.");
        return true;
    }
    QByteArray frame;
    bool compressed = false;
    if (m_device && m_device->getImage(frame, compressed, true)) {
        sendFrame(std::move(frame), m_retryRequest);
        return true;
    }
    closeDevice();
    LOG.noquote() << QStringLiteral("Operation failed send empty frame...");
    return false;
}

void DeviceWorker::sendFrame(QByteArray frame, quint32 request)
{
    const ThreadHandOver::Send send;
    emit imageReceived(frame, m_captureTime, false, nullptr, request);
    // This thread lets go of the buffer before the gate opens: the receiver's copy is then the
    // last, and the receiver frees it after its reads. The toolkit's reference count, which
    // orders the two, is out of ThreadSanitizer's sight where the receiver drops its copy.
    frame = QByteArray();
}

void DeviceWorker::advanceClock()
{
    const qint64 ticks = elapsed() / TickLength;
    // Catches up tick by tick, so a second that passed during a long capture still gets its
    // ticker. With ticks of 100 ms, say, going from 900 to 1130 steps to 1000, where the second
    // changes, and to 1100, where it does not.
    while (m_clock / TickLength < ticks) {
        const qint64 previousSecond = m_clock / 1000;
        m_clock += TickLength;
        if (m_clock / 1000 == previousSecond)
            continue;
        emit ticker(m_tickCounter.fetch_add(1));
        ZelHardware* hardware = m_hardware;
        if (hardware && !hardware->checkConnection()) {
            closeDevice();
            return;
        }
    }
}

void DeviceWorker::capture(quint32 request)
{
    // Failures add up over requests until a frame arrives or a camera is opened. With a limit of
    // 3, the first three failures are only counted and the fourth call closes the camera without
    // asking it for a picture. The closing branch also serves the case where advanceClock has just
    // closed the camera.
    if (m_device && m_badImages < m_maxBadImages) {
        QByteArray frame;
        bool compressed = false;
        if (m_device->getImage(frame, compressed, false)) {
            m_badImages = 0;
            sendFrame(std::move(frame), request);
        } else {
            LOG.noquote() << QStringLiteral("Error receiving image...");
            ++m_badImages;
        }
        return;
    }
    // Only a camera that keeps its last picture can hand over the lost capture later; any
    // other would take a new exposure that nobody asked for.
    const bool kept = m_device && m_device->keepsLastPicture();
    closeDevice();
    if (kept) {
        m_retryFromBuffer = true;
        m_retryRequest = request;
    } else {
        LOG.noquote() << QStringLiteral("Capture lost: the camera keeps no picture.");
    }
}

void DeviceWorker::serveWorkMode()
{
    const WorkState state = m_workState;
    switch (state.mode) {
    case GET_IMAGE:
        m_captureTime = Clock::now();
        capture(state.request);
        finishWorkMode(state, IDLE);
        break;
    case SERIE:
        // With a limit of 3 the counter has reached 3 after the third capture, and the following
        // round ends the series.
        if (m_maxCaptures > 0 && m_serieCounter >= m_maxCaptures) {
            finishWorkMode(state, END_SERIE);
        } else if (m_clock >= m_nextCaptureTime) {
            emit serieCounterChanged(++m_serieCounter);
            // Counted from the start of this capture: at 5000 with a delay of 2000 the next is due
            // at 7000, however long the picture takes. If it takes longer than that, one capture
            // follows and none are made up.
            m_nextCaptureTime = m_clock + m_seriesDelayTime;
            // The frames of a series are stamped on the steady clock from its first capture:
            // a wall clock set back meanwhile gives no frame an earlier time than the last.
            if (!m_seriesClock.isStarted() || m_seriesRequest != state.request) {
                m_seriesClock.start();
                m_seriesRequest = state.request;
            }
            m_captureTime = m_seriesClock.stamp();
            capture(state.request);
        }
        break;
    case END_SERIE:
        m_tickCounter = 0;
        m_nextCaptureTime = 0;
        m_serieCounter = 0;
        emit endSerie(state.request);
        finishWorkMode(state, IDLE);
        break;
    case READ_PARAMS:
        if (m_device && m_device->readParams()) {
            emit paramsReceived();
            finishWorkMode(state, IDLE);
        } else {
            // The mode stays READ_PARAMS, so the read is repeated once a camera is open again,
            // unless another request has replaced it.
            closeDevice();
        }
        break;
    case WRITE_PARAMS: {
        QVariantMap values;
        {
            std::lock_guard<std::mutex> lock(m_valuesMutex);
            values = m_valuesToWrite;
        }
        if (m_device && m_device->writeParams(values)) {
            announceInfo();
            emit paramsSent(state.request);
            {
                std::lock_guard<std::mutex> lock(m_valuesMutex);
                // Emptied before the step to IDLE, from which point writeParams accepts a new set;
                // in the other order that set could be wiped.
                m_valuesToWrite.clear();
            }
            finishWorkMode(state, IDLE);
        } else {
            // Mode and values are both kept, so the write is tried again after the next
            // connection.
            closeDevice();
        }
        break;
    }
    case IDLE:
        break;
    }
}

bool DeviceWorker::openDevice()
{
    // exchange takes the request exactly once; a change made during the search below raises the
    // flag again and is seen in the next round.
    if (m_hardwareChanged.exchange(false))
        closeDevice();
    else if (m_device)
        return true;

    QString prefferedHardware;
    QString prefferedName;
    {
        std::lock_guard<std::mutex> lock(m_preferenceMutex);
        prefferedHardware = m_prefferedHardware;
        prefferedName = m_prefferedHardwareName;
    }

    // Each way out below has to end the buffering.
    DebugLogger::instance()->beginBuffering();
    if (!prefferedHardware.isEmpty()) {
        LOG.noquote()
            << QStringLiteral("Preffered hardware: %1 (%2)").arg(prefferedHardware, prefferedName);
    }
    // Only this thread changes the list, so it reads it without the lock.
    for (ZelHardware* hardware : qAsConst(m_transports)) {
        const QString name = hardware->getName();
        // Without a choice only transports that allow automatic connection are searched; a chosen
        // one is searched alone, even if it does not.
        if (prefferedHardware.isEmpty() ? !hardware->autoConnect() : name != prefferedHardware)
            continue;
        LOG.noquote() << QStringLiteral("%1 hardware device list:").arg(name);
        if (!hardware->listDevices()) {
            LOG.noquote() << QStringLiteral("Error list devices");
            continue;
        }
        emit hardwareItemListChanged(name);
        const QVector<ZelHardwareItem> items = hardware->items();
        if (items.isEmpty())
            LOG.noquote() << QStringLiteral("List empty");
        for (const ZelHardwareItem& item : items) {
            LOG.noquote() << item.info;
            if (!prefferedName.isEmpty() && prefferedName != item.id)
                continue;
            if (probeDevice(hardware, item.id)) {
                DebugLogger::instance()->endBuffering();
                m_badImages = 0;
                return true;
            }
        }
    }
    LOG.noquote() << QStringLiteral("No suitable devices found.");
    DebugLogger::instance()->endBuffering();
    return false;
}

bool DeviceWorker::failProbe(ZelHardware* hardware, const QString& message)
{
    // For failures before m_hardware is set; after that closeDevice does the cleaning up, because
    // it also clears the members and deletes the model.
    LOG.noquote() << message;
    hardware->close();
    return false;
}

bool DeviceWorker::probeDevice(ZelHardware* hardware, const QString& id)
{
    emit connecting(true);
    // Pairs connecting(true) with connecting(false) on every return.
    const auto announceEnd = qScopeGuard([this] { emit connecting(false); });

    hardware->setPrefferedName(id);
    if (!hardware->open(QIODevice::ReadWrite)) {
        LOG.noquote() << QStringLiteral("Can't open %1 device: %2")
                             .arg(hardware->getName(), hardware->lastError());
        return false;
    }
    LOG.noquote() << QStringLiteral("Device opened");
    LOG.noquote() << QStringLiteral("Check serial number...");

    if (hardware->write(Probe) < Probe.size()) {
        return failProbe(
            hardware, QStringLiteral("Can't get serial number: %1").arg(hardware->lastError()));
    }
    const QByteArray reply = hardware->read(ProbeReplySize);
    if (reply.size() < ProbeReplySize) {
        return failProbe(
            hardware, QStringLiteral("Can't get serial number: %1").arg(hardware->lastError()));
    }
    LOG << reply;
    const auto* bytes = reinterpret_cast<const uchar*>(reply.constData());
    // Bytes 0 to 2 are fixed, 3 to 10 are the model id, and byte 11 is the XOR checksum over those
    // eight alone.
    if (bytes[0] != 0x45 || bytes[1] != 0x00 || bytes[2] != 0x45
        || bytes[11] != computeXorChecksum(bytes + 3, 8)) {
        return failProbe(hardware, QStringLiteral("Can't get serial number: invalid checksum"));
    }

    m_hardware = hardware;
    const QString modelId = QString::fromLatin1(reply.mid(3, 8));
    m_device = m_modelFactory(modelId);
    if (!m_device) {
        LOG.noquote() << QStringLiteral("Wrong serial number: %1").arg(modelId);
        closeDevice();
        return false;
    }
    // Connected before open, so parameters announced while the model opens are passed on.
    connect(m_device, &ZelDevice::parametersChanged, this, &DeviceWorker::announceParameters);
    connect(this, &DeviceWorker::ticker, m_device, &ZelDevice::processTicker);

    if (!m_device->open(hardware)) {
        LOG.noquote() << QStringLiteral("Can't open device: %1").arg(modelId);
        closeDevice();
        return false;
    }
    if (m_device->type() == DeviceType::GLIMORA) {
        if (!hardware->providesChipId()) {
            LOG.noquote() << QStringLiteral(
                "Can't get ChipID on serial device. Need to fix driver.");
            closeDevice();
            emit needToFixDriver();
            return false;
        }
        m_device->setChipId(hardware->chipID());
    }
    if (m_device->chipId().isEmpty()) {
        LOG.noquote() << QStringLiteral("ChipId is empty.");
        closeDevice();
        return false;
    }
    m_device->setSerialNumber(hardware->serial());
    LOG.noquote() << QStringLiteral("Device %1 opened. ChipID: %2 Serial: %3")
                         .arg(QString::fromLatin1(m_device->deviceType().typeString()),
                             m_device->chipId(), m_device->serialNumber());

    if (m_device->deviceType().isGM3DeviceFamily())
        m_device->setFan(false);
    if (const RelayLink* relay = hardware->relayLink())
        m_device->setImageProcessParameters(relay->deviceParameters());

    // Later changes of identity or post-processing reach the controller as copies.
    for (const auto signal :
        {&ZelDevice::chipIdChanged, &ZelDevice::serialNumberChanged, &ZelDevice::imageSizeChanged,
            &ZelDevice::processImageChanged, &ZelDevice::processImageBrightnessChanged,
            &ZelDevice::processImageContrastChanged, &ZelDevice::processImageLowIntencityChanged})
        connect(m_device, signal, this, &DeviceWorker::announceInfo);
    // announceInfo stays silent until this is set; the controller gets connectionChanged with the
    // full info first.
    m_connected = true;
    {
        const ThreadHandOver::Send send;
        emit connectionChanged(m_device->info());
    }
    return true;
}

void DeviceWorker::closeDevice()
{
    // Cleared first, so a change signal from the model while it is deleted makes announceInfo send
    // nothing. The whole method may also run with nothing open; it still announces the empty
    // connection.
    m_connected = false;
    if (m_device) {
        // The model saves its settings as it goes.
        delete m_device;
        m_device = nullptr;
        const ThreadHandOver::Send send;
        emit parametersChanged(DeviceParameterList());
    }
    if (ZelHardware* hardware = m_hardware) {
        // Closed after the model, which was opened on this transport and may still use it while it
        // is deleted.
        hardware->close();
        m_hardware = nullptr;
    }
    {
        const ThreadHandOver::Send send;
        emit connectionChanged(DeviceConnectionInfo());
    }
    LOG.noquote() << QStringLiteral("Device closed");
}

void DeviceWorker::announceInfo()
{
    const ThreadHandOver::Send send;
    if (m_device && m_connected)
        emit deviceInfoChanged(m_device->info());
}

void DeviceWorker::announceParameters()
{
    const ThreadHandOver::Send send;
    emit parametersChanged(m_device ? m_device->parameterList() : DeviceParameterList());
}

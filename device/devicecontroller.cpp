/*
 * Stands between the GUI and a camera worker that lives in its own thread: requests go to the
 * worker, and its signals come back to update the properties held here. Frames from the camera,
 * from a given picture or from the noise generator meet in processFrame, which runs the frame
 * pipeline and announces either a finished result or a refusal. The latest request number,
 * m_workRequest, decides whether a camera frame, a series end or a parameter acknowledgement is
 * still passed on. What is known of the open camera is the copy in m_info, replaced whole by
 * connectionChanged and deviceInfoChanged.
 */
#include "device/devicecontroller.h"

#include "app/appconfig.h"
#include "app/changerule.h"
#include "app/debuglogger.h"
#include "app/threadhandover.h"
#include "app/utilsgui.h"
#include "capture/capturekeys.h"
#include "capture/ellipsepossettings.h"
#include "capture/framepipeline.h"
#include "device/devicekeys.h"
#include "device/deviceparametersmodel.h"
#include "device/deviceworker.h"
#include "device/zeldevice.h"
#include "document/fingerparam.h"

#include <QMetaObject>
#include <QThread>

namespace {
DeviceController* s_instance = nullptr;
} // namespace

DeviceController* DeviceController::instance()
{
    // After free() the next call would build a new controller with a new device thread, so nothing
    // should ask for the instance once shutdown has passed that point.
    if (!s_instance)
        s_instance = new DeviceController();
    return s_instance;
}

void DeviceController::free()
{
    // The pointer is cleared only after the destructor has returned: code that runs from the
    // destructor and asks for the instance still gets the object being destroyed, not a second
    // one.
    delete s_instance;
    s_instance = nullptr;
}

DeviceController::DeviceController()
    : m_ellipsePosSettings(new EllipsePosSettings(this))
    , m_fingerParameters(std::make_shared<FingerParam>())
    , m_customEllipse(new Ellipse(this))
    , m_worker(new DeviceWorker())
    , m_thread(new QThread())
    , m_parameters(new DeviceParametersModel(this))
{
    m_ellipsePosSettings->loadFromConfig(QLatin1String(CaptureKeys::EllipseSettings));
    const AppConfig* config = AppConfig::instance();
    m_autoClean = config->boolValue(QLatin1String(DeviceKeys::AutoClean), true);
    m_fixedNoiseLevel = config->boolValue(QLatin1String(DeviceKeys::FixedNoiseLevel), false);
    m_noiseLevel = config->intValue(QLatin1String(DeviceKeys::NoiseLevel), 0);

    // The worker is created without a parent because moveToThread refuses an object that has one.
    // Signals it emits in its thread arrive here queued, so their handlers run in the controller's
    // thread.
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::started, m_worker, &DeviceWorker::run);
    // The worker is deleted as its thread finishes, which is why the destructor deletes only the
    // thread object.
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &DeviceWorker::connectionChanged, this, &DeviceController::connectionChanged);
    connect(m_worker, &DeviceWorker::hardwareItemListChanged, this,
        &DeviceController::hardwareItemListChanged);
    connect(m_worker, &DeviceWorker::connecting, this, &DeviceController::connecting);
    connect(m_worker, &DeviceWorker::workModeChanged, this, &DeviceController::workModeChanged);
    connect(m_worker, &DeviceWorker::imageReceived, this, &DeviceController::cameraFrame);
    connect(m_worker, &DeviceWorker::serieCounterChanged, this, &DeviceController::serieCntChanged);
    connect(m_worker, &DeviceWorker::endSerie, this, &DeviceController::serieEnded);
    connect(m_worker, &DeviceWorker::ticker, this, &DeviceController::ticker);
    connect(m_worker, &DeviceWorker::paramsReceived, this, &DeviceController::paramsReceived);
    connect(m_worker, &DeviceWorker::paramsSent, this, &DeviceController::paramsWritten);
    connect(m_worker, &DeviceWorker::parametersChanged, this, &DeviceController::parametersChanged);
    connect(m_worker, &DeviceWorker::needToFixDriver, this, &DeviceController::needToFixDriver);
    connect(m_worker, &DeviceWorker::needToUnFixDriver, this, &DeviceController::needToUnFixDriver);
    connect(m_worker, &DeviceWorker::deviceInfoChanged, this, &DeviceController::deviceInfoChanged);

    // Set before the thread starts, so that the worker has the stored choice of camera when its
    // run begins.
    setPrefferedHardwareAndName(config->stringValue(QLatin1String(DeviceKeys::Hardware)),
        config->stringValue(QLatin1String(DeviceKeys::HardwareName)));

    // One tick a second, so m_fanTimer counts in seconds.
    m_fanCountdown.setInterval(1000);
    connect(&m_fanCountdown, &QTimer::timeout, this, &DeviceController::fanTimout);

    // Started last: every connection is in place before the worker can emit its first signal.
    m_thread->start(QThread::InheritPriority);
}

DeviceController::~DeviceController()
{
    // The worker is told to stop before quit, because quit only ends the thread's event loop and
    // does not interrupt work that is still running in it.
    m_worker->stop();
    m_thread->quit();
    if (!m_thread->wait(StopTimeoutMs)) {
        // The thread uses the settings and the log, which go after the controller: none of
        // them may go while it runs, so the shutdown waits for it whatever the camera does.
        LOG.noquote()
            << QStringLiteral("Device thread did not stop within %1 ms").arg(StopTimeoutMs);
        m_thread->wait();
    }
    delete m_thread;
    // Announcements of the worker still queued go with the controller, after this.
    ThreadHandOver::receive();

    // The setters change only the members; the values reach the configuration here, once the
    // device thread has ended.
    AppConfig* config = AppConfig::instance();
    config->setValue(QLatin1String(DeviceKeys::Hardware), m_prefferedHardware);
    config->setValue(QLatin1String(DeviceKeys::HardwareName), m_prefferedHardwareName);
    m_ellipsePosSettings->saveToConfig(QLatin1String(CaptureKeys::EllipseSettings));
    config->setValue(QLatin1String(DeviceKeys::AutoClean), m_autoClean);
    config->setValue(QLatin1String(DeviceKeys::FixedNoiseLevel), m_fixedNoiseLevel);
    config->setValue(QLatin1String(DeviceKeys::NoiseLevel), m_noiseLevel);
}

QString DeviceController::deviceName() const
{
    return QString::fromLatin1(m_deviceType.typeString());
}

QString DeviceController::deviceStringState() const
{
    // Gives one line such as device{type=T|chipid=%cid%C|name=value}. The parameters follow in the
    // order of their names, because QVariantMap is sorted, and are left out while no camera is
    // open.
    QString state = QStringLiteral("device{type=") + deviceName() + QStringLiteral("|chipid=%cid%")
        + m_chipId;
    if (m_info.open) {
        const QVariantMap values = m_parameters->getValues();
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            state += QLatin1Char('|') + it.key() + QLatin1Char('=') + it.value().toString();
    }
    return state + QLatin1Char('}');
}

void DeviceController::setImageSize(const QSize& size)
{
    ChangeRule::set(this, m_imageSize, size, &DeviceController::imageSizeChanged);
}

void DeviceController::setAutoClean(bool on)
{
    ChangeRule::set(this, m_autoClean, on, &DeviceController::autoCleanChanged);
}

void DeviceController::setManualClean(bool on)
{
    ChangeRule::set(this, m_manualClean, on, &DeviceController::manualCleanChanged);
}

void DeviceController::setFixedNoiseLevel(bool on)
{
    ChangeRule::set(this, m_fixedNoiseLevel, on, &DeviceController::fixedNoiseLevelChanged);
}

void DeviceController::setNoiseLevel(int level)
{
    ChangeRule::set(this, m_noiseLevel, level, &DeviceController::noiseLevelChanged);
}

void DeviceController::setFingerParameters(FingerParam* parameters)
{
    // The shared pointer made below has a deleter that does nothing, so the caller must keep the
    // object alive for as long as it is held here or by anyone who has taken a copy of the
    // pointer.
    if (ChangeRule::same(m_fingerParameters.get(), parameters))
        return;
    // A result written from outside stays its writer's.
    m_fingerParameters = std::shared_ptr<FingerParam>(parameters, [](FingerParam*) {});
    emit fingerParametersChanged();
}

void DeviceController::setConnected(bool connected)
{
    ChangeRule::set(this, m_connected, connected, &DeviceController::connectedChanged);
}

void DeviceController::setBusy(bool busy)
{
    ChangeRule::set(this, m_busy, busy, &DeviceController::busyChanged);
}

void DeviceController::setChipId(const QString& chipId)
{
    ChangeRule::set(this, m_chipId, chipId, &DeviceController::chipIdChanged);
}

void DeviceController::setSerialNumber(const QString& serialNumber)
{
    ChangeRule::set(this, m_serialNumber, serialNumber, &DeviceController::serialNumberChanged);
}

void DeviceController::setIsSerie(bool isSerie)
{
    ChangeRule::set(this, m_isSerie, isSerie, &DeviceController::isSerieChanged);
}

void DeviceController::setSerieCounter(int counter)
{
    ChangeRule::set(this, m_serieCounter, counter, &DeviceController::serieCounterChanged);
}

void DeviceController::setSerieMaxCounter(int counter)
{
    ChangeRule::set(this, m_serieMaxCounter, counter, &DeviceController::serieMaxCounterChanged);
}

void DeviceController::setIsCustomEllipse(bool custom)
{
    ChangeRule::set(this, m_isCustomEllipse, custom, &DeviceController::isCustomEllipseChanged);
}

void DeviceController::setFanSupported(bool supported)
{
    ChangeRule::set(this, m_fanSupported, supported, &DeviceController::fanSupportedChanged);
}

void DeviceController::setFanOn(bool on)
{
    ChangeRule::set(this, m_fanOn, on, &DeviceController::fanOnChanged);
}

void DeviceController::setFanTimer(int seconds)
{
    ChangeRule::set(this, m_fanTimer, seconds, &DeviceController::fanTimerChanged);
}

void DeviceController::setDeviceType(DeviceType::Type type)
{
    // The type sits inside m_deviceType and goes in through its setter, so the compare, set and
    // announce that the other setters leave to ChangeRule::set are spelled out here.
    if (ChangeRule::same(m_deviceType.type(), type))
        return;
    m_deviceType.setType(type);
    emit deviceChanged();
}

QVector<ZelHardware*> DeviceController::availableHardware() const
{
    return m_worker->availableHardware();
}

void DeviceController::setPrefferedHardware(const QString& hardware)
{
    // The worker takes hardware and name as a pair, so a change of either one sends both.
    if (!ChangeRule::assign(m_prefferedHardware, hardware))
        return;
    m_worker->setPrefferedHardware(m_prefferedHardware, m_prefferedHardwareName);
    emit prefferedHardwareChanged();
}

void DeviceController::setPrefferedHardwareName(const QString& name)
{
    if (!ChangeRule::assign(m_prefferedHardwareName, name))
        return;
    m_worker->setPrefferedHardware(m_prefferedHardware, m_prefferedHardwareName);
    emit prefferedHardwareNameChanged();
}

void DeviceController::setPrefferedHardwareAndName(const QString& hardware, const QString& name)
{
    if (ChangeRule::same(m_prefferedHardware, hardware)
        && ChangeRule::same(m_prefferedHardwareName, name))
        return;
    // Both members are assigned before the single call, so the worker does not meet the new
    // hardware paired with the old name, as it would if the two single setters were called one
    // after the other.
    m_prefferedHardware = hardware;
    m_prefferedHardwareName = name;
    m_worker->setPrefferedHardware(m_prefferedHardware, m_prefferedHardwareName);
    emit prefferedHardwareChanged();
}

void DeviceController::startRemoteScan()
{
    m_worker->startRemoteScan();
}

void DeviceController::closeDevice()
{
    // The close is handed to the worker's thread, so the camera must not be counted as closed when
    // this returns; that is announced by connectionChanged. The lambda holds only the worker and
    // does not need the controller.
    DeviceWorker* worker = m_worker;
    ThreadHandOver::post(worker, [worker] { worker->closeDevice(); });
}

void DeviceController::getImage(int currentScanId)
{
    // The id is stored before the request goes out, because imageReady and frameRefused give it
    // back as the mark of the scan the frame belongs to.
    m_currentScanId = currentScanId;
    m_worker->setWorkMode(DeviceWorker::GET_IMAGE);
}

void DeviceController::startSerie(
    int delay, int maxCaptures, int currentScanId, int startDelayMsecs, int maxbadimages)
{
    m_currentScanId = currentScanId;
    setSerieMaxCounter(maxCaptures);
    if (m_fanSupported)
        turnFan(true);
    // Delay, count, bad image limit and start delay must all be set before the work mode, since
    // the switch to SERIE is what starts the series. A start delay of zero or less is not sent and
    // leaves the worker's value as it is.
    m_worker->setSeriesDelayTime(delay);
    m_worker->setSeriesMaxCaptures(maxCaptures);
    m_worker->setMaxBadImages(maxbadimages);
    if (startDelayMsecs > 0)
        m_worker->setSeriesStartDelayTime(startDelayMsecs);
    m_worker->setWorkMode(DeviceWorker::SERIE);
}

void DeviceController::stopSerie()
{
    if (m_fanSupported)
        turnFan(false);
    // Stopping is a request of its own. Once it is announced, frames still queued from the series
    // carry an older number and cameraFrame drops them.
    m_worker->setWorkMode(DeviceWorker::END_SERIE);
}

void DeviceController::readParams()
{
    m_worker->readParams();
}

void DeviceController::writeParameters()
{
    // Sends all values of the parameter model at once. setParameter changes only that model, so a
    // changed value goes to the worker with the next call of this method; the acknowledgement
    // comes back as paramsSent.
    m_worker->writeParams(m_parameters->getValues());
}

bool DeviceController::parameterExists(const QString& name) const
{
    return m_parameters->parameterExists(name);
}

QVariant DeviceController::parameter(const QString& name) const
{
    return m_parameters->parameter(name);
}

void DeviceController::setParameter(const QString& name, const QVariant& value)
{
    m_parameters->setParameter(name, value);
}

void DeviceController::getBrightnessAndContrast(int& brightness, int& contrast) const
{
    // Without an open camera both results are 0, and so is a value whose key is missing from the
    // copy.
    brightness = 0;
    contrast = 0;
    if (!m_info.open)
        return;
    brightness = m_info.imageProcessParameters.value(QLatin1String(DeviceKeys::Brightness)).toInt();
    contrast
        = std::min(m_info.imageProcessParameters.value(QLatin1String(DeviceKeys::Contrast)).toInt(),
            ZelDevice::MaxContrast);
}

void DeviceController::setBrightnessAndContrast(int brightness, int contrast) const
{
    // The worker gets the contrast as given, while the copy in m_info holds it capped at
    // MaxContrast. Without the update of the copy, getBrightnessAndContrast called right after
    // this would still return the old values.
    m_worker->setBrightnessAndContrast(brightness, contrast);
    // Read back at once as the model will hold them.
    if (m_info.open) {
        m_info.imageProcessParameters.insert(QLatin1String(DeviceKeys::ProcessImage), true);
        m_info.imageProcessParameters.insert(QLatin1String(DeviceKeys::Brightness), brightness);
        m_info.imageProcessParameters.insert(
            QLatin1String(DeviceKeys::Contrast), std::min(contrast, ZelDevice::MaxContrast));
    }
}

QVariantMap DeviceController::imageProcessParameters() const
{
    return m_info.open ? m_info.imageProcessParameters : QVariantMap();
}

void DeviceController::setImageProcessParameters(const QVariantMap& parameters)
{
    if (!m_info.open)
        return;
    m_worker->setImageProcessParameters(parameters);
    // Held as the camera model takes them: values from the relay peer may be of any type and
    // size, and the model announces no change when its clamped value stays the same.
    for (auto it = m_info.imageProcessParameters.begin(); it != m_info.imageProcessParameters.end();
         ++it) {
        // The loop walks the names already held, not the given ones: a name the copy does not know
        // is not added to it, and a held name missing from the call keeps its value.
        if (!parameters.contains(it.key()))
            continue;
        // An invalid answer means no converted value for this name, and the given one is then kept
        // as it came.
        const QVariant taken
            = ZelDevice::takenImageProcessValue(it.key(), parameters.value(it.key()));
        *it = taken.isValid() ? taken : parameters.value(it.key());
    }
}

qint64 DeviceController::writeDirect(const QByteArray& data)
{
    // The direct calls return their result to the caller instead of through a signal, and they
    // neither set a work mode nor use a request number here.
    return m_worker->writeDirect(data);
}

QByteArray DeviceController::readDirect(int count)
{
    return m_worker->readDirect(count);
}

qint64 DeviceController::bytesAvailable() const
{
    return m_worker->bytesAvailable();
}

void DeviceController::turnFan(bool on)
{
    // Switching on loads the camera's full time-out and restarts the one-second countdown, also
    // when the fan was already running. Switching off stops the countdown but leaves the remaining
    // seconds as they stand.
    if (on) {
        if (m_info.open)
            setFanTimer(m_info.fanTimeout);
        m_fanCountdown.start();
    } else {
        m_fanCountdown.stop();
    }
    // The command needs an open camera, but the fanOn property follows the call in either case.
    if (m_info.open)
        m_worker->setFan(on);
    setFanOn(on);
}

void DeviceController::fanTimout()
{
    // With a time-out of 3 the ticks set 2, 1 and 0, and the third one turns the fan off. A timer
    // that starts at 0 falls to -1 on the first tick and ends there too.
    setFanTimer(m_fanTimer - 1);
    if (m_fanTimer < 1)
        turnFan(false);
}

void DeviceController::connectionChanged(const DeviceConnectionInfo& info)
{
    ThreadHandOver::receive();
    // The copy is replaced before any signal goes out, so a handler that asks the controller for
    // something already meets the new state.
    m_info = info;
    setBusy(false);
    // A handler of these signals may process events and with them a newer announcement, which
    // sets every value itself. Each step reads the latest announcement, so the rest of this one
    // repeats the newer state instead of undoing it.
    const auto latest = [this] { return m_info.open ? m_info : DeviceConnectionInfo(); };
    // A camera is announced connected once its values are in place, and gone before they are
    // cleared.
    if (!info.open)
        setConnected(latest().open);
    // After a close, latest() is a default info, and these steps reset the properties to an
    // unknown type, empty ids, a size of -1 by -1 and no fan.
    setDeviceType(latest().type);
    setChipId(latest().chipId);
    setSerialNumber(latest().serialNumber);
    setImageSize(latest().imageSize);
    setFanSupported(latest().haveFan);
    // Only the property is reset, no command goes to the camera; the timer then shows the full
    // time-out of the camera just announced.
    setFanOn(false);
    setFanTimer(latest().fanTimeout);
    if (info.open)
        setConnected(latest().open);
}

void DeviceController::deviceInfoChanged(const DeviceConnectionInfo& info)
{
    // No property is updated here. A changed image size is announced by processFrame when the next
    // frame comes.
    ThreadHandOver::receive();
    // Only a refresh of the open camera; a closed one is announced by connectionChanged.
    if (m_info.open)
        m_info = info;
}

// The signed difference keeps the order right when the counter wraps: with 4294967295 held,
// request 1 differs by 2 and counts as newer, while the reverse gives -2 and is ignored. An equal
// number passes, because one request goes through several modes until the worker is idle again.
void DeviceController::workModeChanged(const DeviceWorker::WorkMode& mode, quint32 request)
{
    ThreadHandOver::receive();
    // The worker's steps in serving a request that a newer one has replaced (the newer one is
    // announced at once, theirs wait in the queue) tell nothing about the newer one.
    if (qint32(request - m_workRequest) < 0)
        return;
    m_workRequest = request;
    // Every mode but IDLE counts as busy, END_SERIE included, while isSerie is already false
    // during END_SERIE.
    setBusy(mode != DeviceWorker::IDLE);
    setIsSerie(mode == DeviceWorker::SERIE);
}

void DeviceController::serieEnded(quint32 request)
{
    // A series replaced by another request ends without an end of its own, also when the
    // worker ended it before it saw the new request: that end would reach whoever made the new
    // request as the end of theirs. A stop brings its own.
    if (request == m_workRequest)
        emit endSerie();
}

void DeviceController::paramsWritten(quint32 request)
{
    // Whoever makes another request before the acknowledgement gets no paramsSent for this write,
    // only the log line below, so a caller that waits for the signal needs a time-out of its own.
    if (request == m_workRequest) {
        emit paramsSent();
        return;
    }
    LOG << "Parameters written for request" << request << "not passed on: request" << m_workRequest
        << "replaced it";
}

void DeviceController::serieCntChanged(int counter)
{
    // The value travels with the signal: the worker may have reset its counter meanwhile.
    setSerieCounter(counter);
}

void DeviceController::parametersChanged(const DeviceParameterList& parameters)
{
    ThreadHandOver::receive();
    if (parameters.isEmpty())
        m_parameters->clear();
    else
        m_parameters->setValues(parameters);
}

void DeviceController::sendImageToDevice(const QByteArray& frame, QSize size, const QDateTime& dt,
    bool customEllipse, Ellipse* ellipse, int currentScanId)
{
    // The ellipse is turned into plain values at once, before the frame is queued; with
    // customEllipse set the caller gives the object up and must not use it afterwards.
    sendImageToDevice(frame, size, dt, takeEllipse(customEllipse, ellipse), currentScanId);
}

void DeviceController::sendImageToDevice(const QImage& picture, const QDateTime& dt,
    bool customEllipse, Ellipse* ellipse, int currentScanId)
{
    sendImageToDevice(picture, dt, takeEllipse(customEllipse, ellipse), currentScanId);
}

void DeviceController::sendImageToDevice(const QByteArray& frame, QSize size, const QDateTime& dt,
    const std::optional<FrameEllipse>& ellipse, int currentScanId)
{
    // The pipeline runs later from the event loop: this call returns before imageReady or
    // frameRefused is emitted for the frame. The controller is the context of the queued call, so
    // the call is dropped if the controller is destroyed first.
    m_currentScanId = currentScanId;
    setImageSize(size);
    // The frame carries its size: a second picture of another size queued meanwhile does
    // not change how this one is read.
    QMetaObject::invokeMethod(
        this, [this, frame, size, dt, ellipse] { processFrame(frame, size, dt, ellipse); },
        Qt::QueuedConnection);
}

void DeviceController::sendImageToDevice(const QImage& picture, const QDateTime& dt,
    const std::optional<FrameEllipse>& ellipse, int currentScanId)
{
    // The frame path takes one byte per pixel. A picture of 8 bits per pixel goes through as it
    // is; others, such as 32-bit colour or 1-bit mono, are converted to grey first.
    const QImage grey
        = picture.depth() == 8 ? picture : picture.convertToFormat(QImage::Format_Grayscale8);
    sendImageToDevice(imageToByteArray(grey), grey.size(), dt, ellipse, currentScanId);
}

void DeviceController::sendFakeImage(int currentScanId)
{
    // The buffer can stay uninitialized because the loop overwrites every byte. From there the
    // noise takes the same queued way as a given picture, without an ellipse of its own.
    QByteArray frame(FakeWidth * FakeHeight, Qt::Uninitialized);
    for (char& byte : frame)
        byte = char(m_noise.next());
    sendImageToDevice(frame, QSize(FakeWidth, FakeHeight), QDateTime::currentDateTime(),
        std::nullopt, currentScanId);
}

void DeviceController::imageReceived(
    const QByteArray& image, const QDateTime& dt, bool customEllipse, Ellipse* ellipse)
{
    ThreadHandOver::receive();
    // A frame handed in here has neither a request number nor a size: it is not checked against
    // m_workRequest and is read with the current m_imageSize, which must fit it beforehand.
    processFrame(image, m_imageSize, dt, takeEllipse(customEllipse, ellipse));
}

void DeviceController::cameraFrame(const QByteArray& image, const QDateTime& dt, bool customEllipse,
    Ellipse* ellipse, quint32 request)
{
    ThreadHandOver::receive();
    // Taken before the check of the request, so that the ellipse of a dropped frame is released as
    // well.
    const std::optional<FrameEllipse> own = takeEllipse(customEllipse, ellipse);
    // A frame still queued from a series that was stopped, or a capture that was replaced,
    // would reach whoever asked next (a calibration that starts its series at once) as the
    // first frame of theirs.
    if (request != m_workRequest) {
        LOG << "Frame of request" << request << "dropped: request" << m_workRequest
            << "replaced it";
        return;
    }
    processFrame(image, m_imageSize, dt, own);
}

std::optional<FrameEllipse> DeviceController::takeEllipse(bool customEllipse, Ellipse* ellipse)
{
    // With customEllipse false, a given ellipse is neither read nor released and stays with the
    // caller.
    if (!customEllipse || !ellipse)
        return std::nullopt;
    // A frame's own ellipse is handed over: its values travel with the frame, the object is
    // released here.
    const FrameEllipse values = toFrameEllipse(*ellipse);
    // deleteLater lets the object go in the thread it lives in, which need not be this one. Its
    // values have to be copied before.
    ellipse->deleteLater();
    return values;
}

FramePipelineOptions DeviceController::pipelineOptions(
    const std::optional<FrameEllipse>& ellipse) const
{
    // The options are a snapshot taken as the frame is processed, so a setting changed while a
    // picture waits in the queue already applies to it. The fixed ellipse and the frame's own both
    // go along, and the pipeline chooses between them.
    FramePipelineOptions options;
    options.fixedNoiseLevel = m_fixedNoiseLevel;
    options.noiseLevel = m_noiseLevel;
    options.autoClean = m_autoClean;
    options.manualClean = m_manualClean;
    options.autoEllipse = m_ellipsePosSettings->isAuto();
    options.fixedEllipse = toFrameEllipse(*m_ellipsePosSettings->ellipse());
    options.eraseRadius = m_ellipsePosSettings->eraseRadius();
    options.customEllipse = ellipse;
    // Outside a series the interval keeps the default of the options; the mode is asked of the
    // worker itself, not of the isSerie property.
    if (m_worker->workMode() == DeviceWorker::SERIE)
        options.seriesInterval = m_worker->seriesDelayTime();
    return options;
}

void DeviceController::processFrame(const QByteArray& frame, QSize size, const QDateTime& dt,
    const std::optional<FrameEllipse>& ellipse)
{
    // With a camera open, the announced size goes back to the camera's own, for example after a
    // picture of another size was sent. The size parameter is passed by value, so this change does
    // not affect how the present frame is read.
    if (m_info.open && m_info.imageSize != m_imageSize)
        setImageSize(m_info.imageSize);
    FramePipelineResult result = runFramePipeline(frame, size, pipelineOptions(ellipse));
    // A refused frame leaves the previous images, ellipse and result untouched and does not renew
    // the fan's time.
    if (!result.accepted()) {
        LOG.noquote() << result.refusal;
        emit frameRefused(m_currentScanId);
        return;
    }

    // Date, images, record and result are all in place before fingerParametersChanged and
    // imageReady go out, so their handlers find values of one and the same frame.
    m_imageDateTime = dt;
    m_image = result.image;
    setIsCustomEllipse(ellipse.has_value());
    // Without an ellipse of its own the frame leaves the old values in m_customEllipse;
    // isCustomEllipse tells whether they belong to the current image.
    if (ellipse) {
        m_customEllipse->setCx(ellipse->cx);
        m_customEllipse->setCy(ellipse->cy);
        m_customEllipse->setAxisA(ellipse->axisA);
        m_customEllipse->setAxisB(ellipse->axisB);
        m_customEllipse->setTheta(ellipse->theta);
    }
    // The record is moved out, so result.record must not be read after this line. Each frame gets
    // a new const record, and a holder of the previous one keeps it unchanged.
    m_calcParams = std::make_shared<const CalcParams>(std::move(result.record));
    m_imageFiltered = result.imageFiltered;

    if (result.writeDebugPictures) {
        DebugLogger::instance()->writeImage(m_image, QString());
        DebugLogger::instance()->writeImage(m_imageFiltered, QString());
    }

    // The previous result goes now, unless a holder of fingerResult() keeps it.
    m_fingerParameters = createFingerResult(*m_calcParams, m_imageFiltered);
    emit fingerParametersChanged();
    emit imageReady(m_currentScanId);

    // Each accepted frame gives a running fan its full time again: with a time-out of 30 and 12
    // seconds left it goes back to 30, so a long series does not lose its fan halfway. The check
    // comes after the signals, so a fan turned off by one of their handlers stays off.
    if (m_fanOn && m_info.open) {
        setFanTimer(m_info.fanTimeout);
        m_worker->setFan(true);
    }
}

std::shared_ptr<FingerParam> DeviceController::createFingerResult(
    const CalcParams& record, const QImage& picture)
{
    // A new object for every frame, instead of reloading the old one, keeps results that others
    // still hold from changing under them.
    auto result = std::make_shared<FingerParam>();
    result->load(record, picture);
    return result;
}

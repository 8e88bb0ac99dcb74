/*
 * Runs a measurement session between the device controller, the finger cache on disk and the
 * service. A capture asks the controller for a picture; the answer, a frame or a refusal, joins
 * one queue that drainFrames empties in order. A finger frame is written to the cache, then sent,
 * then announced to the screen. The first capture opens the session through prepareToStart, and
 * calculate closes it. While a BlockingCall waits for the service, arriving frames stay queued.
 * Flags such as canScan and canReset tell the screen what is possible, and the steps set them as
 * they go.
 */
#include "capture/scanner.h"

#include "app/appconfig.h"
#include "app/blockingcall.h"
#include "app/changerule.h"
#include "app/clock.h"
#include "app/debuglogger.h"
#include "app/devicetype.h"
#include "app/ellipse.h"
#include "app/utils.h"
#include "capture/capturekeys.h"
#include "capture/capturetimes.h"
#include "capture/ellipsepossettings.h"
#include "capture/framepipeline.h"
#include "capture/videoencoder.h"
#include "device/calibrator.h"
#include "device/devicecontroller.h"
#include "device/deviceparametersmodel.h"
#include "document/datafile.h"
#include "document/fingerparam.h"
#include "document/offlinefingercache.h"
#include "server/rpcworker.h"
#include "server/servicemessages.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <utility>

namespace {
// Reply codes of "exp_postNewFinger" that still make a captured finger.
constexpr int FingerAccepted = 0;
// Taken like an accepted finger, but its panel shows a warning and the service's ellipse is not
// applied.
constexpr int FingerFlagged = 1;

bool isFingerSession(ExperimentTypes::Type type)
{
    return type == ExperimentTypes::FULL_SCAN || type == ExperimentTypes::STRESSTEST_SCAN
        || type == ExperimentTypes::ONEFINGER_SCAN;
}
} // namespace

const QStringList Scanner::OldFingerNames {QStringLiteral("1R"), QStringLiteral("2R"),
    QStringLiteral("3R"), QStringLiteral("4R"), QStringLiteral("5R"), QStringLiteral("1L"),
    QStringLiteral("2L"), QStringLiteral("3L"), QStringLiteral("4L"), QStringLiteral("5L")};

Scanner::Scanner(QObject* parent)
    : QObject(parent)
    , m_controller(DeviceController::instance())
    , m_rpcWorker(new RPCWorker(this))
    , m_offlineCache(std::make_unique<OfflineFingerCache>())
    , m_captureTimes(new CaptureTimes(this))
    , m_startTime(Clock::now())
    , m_videoEncoder(new VideoEncoder(this))
{
    resetFingerChecks();
    // One import step per start, run from the event loop with no delay: the screen gets its events
    // between two pictures. importImage is started again by queueImportStep.
    m_importStep.setSingleShot(true);
    m_importStep.setInterval(0);
    connect(&m_importStep, &QTimer::timeout, this, &Scanner::importImage);
    m_captureTimes->loadFromConfig(QLatin1String(CaptureKeys::CaptureTimesGroup));

    connect(m_controller, &DeviceController::connectedChanged, this, &Scanner::deviceConnected);
    connect(m_controller, &DeviceController::busyChanged, this,
        [this] { setBusy(m_controller->busy()); });
    connect(m_controller, &DeviceController::isSerieChanged, this,
        [this] { setIsSerie(m_controller->isSerie()); });
    connect(m_controller, &DeviceController::serieCounterChanged, this,
        [this] { setSerieCounter(m_controller->serieCounter()); });
    connect(m_controller, &DeviceController::serieMaxCounterChanged, this,
        [this] { setSerieMaxCounter(m_controller->serieMaxCounter()); });
    connect(m_controller, &DeviceController::autoCleanChanged, this, &Scanner::autoCleanChanged);
    connect(m_controller, &DeviceController::imageReady, this, &Scanner::imageReady);
    connect(m_controller, &DeviceController::frameRefused, this, &Scanner::frameRefused);
    connect(m_controller, &DeviceController::endSerie, this, &Scanner::endSerie);
    connect(m_controller, &DeviceController::ticker, this, &Scanner::ticker);
    DeviceParametersModel* parameters = m_controller->parameters();
    connect(parameters, &QAbstractItemModel::modelReset, this, &Scanner::parametersReload);
    connect(parameters, &QAbstractItemModel::dataChanged, this, &Scanner::parametersDataChanged);

    // The connections above report only later changes, so the state the controller already has is
    // copied once here. Without this, a device connected earlier would look missing until its next
    // change.
    setConnected(m_controller->connected());
    setBusy(m_controller->busy());
    setIsSerie(m_controller->isSerie());
    setSerieCounter(m_controller->serieCounter());
    setSerieMaxCounter(m_controller->serieMaxCounter());
    parametersReload();

    m_recordVideo = AppConfig::instance()->boolValue(QLatin1String(CaptureKeys::RecordVideo));
    const int periods[] = {1, 2, 3, 4, 5, 10, 20, 30, 60};
    for (int seconds : periods) {
        FPSData entry;
        entry.frameCount = 1;
        entry.periodSeconds = seconds;
        entry.intervalMs = seconds * 1000;
        entry.caption = seconds == 1 ? tr("Every 1 second") : tr("Every %1 seconds").arg(seconds);
        m_fpsAll.append(entry);
    }
    // Without a device the whole list is offered. With one connected, updateOfferedIntervals
    // narrows it at once, because no connectedChanged may follow for a device that was there
    // before this object.
    m_fpsOffered = m_fpsAll;
    if (m_connected)
        updateOfferedIntervals();
}

// The running series is stopped first, so nothing more is captured while the recording is closed
// and the capture times are saved.
Scanner::~Scanner()
{
    stopRunningSerie();
    if (m_isVideoRecording)
        stopVideo(false);
    m_captureTimes->saveToConfig(QLatin1String(CaptureKeys::CaptureTimesGroup));
}

// ---- Properties --------------------------------------------------------------------------

void Scanner::setOffline(bool offline)
{
    ChangeRule::set(this, m_offline, offline, &Scanner::offlineChanged);
}

void Scanner::setCurrentMode(ExperimentTypes::Type value)
{
    ChangeRule::set(this, m_currentMode, value, &Scanner::currentModeChanged);
}

void Scanner::setConnected(bool value)
{
    ChangeRule::set(this, m_connected, value, &Scanner::connectedChanged);
}

void Scanner::setBusy(bool value)
{
    ChangeRule::set(this, m_busy, value, &Scanner::busyChanged);
}

void Scanner::setExpStarted(bool value)
{
    ChangeRule::set(this, m_expStarted, value, &Scanner::expStartedChanged);
}

// Each call also works out anew whether a calibration is needed, even when canScan keeps its
// value. The answer depends on the current mode, the offline flag and the connected chip, so
// callers set the mode before they come here, as startExperiment does.
void Scanner::setCanScan(bool value)
{
    ChangeRule::set(this, m_canScan, value, &Scanner::canScanChanged);
    setNeedToCalibrate(m_controller->connected() && isFingerSession(m_currentMode)
        && Calibrator::needToCalibrate(m_offline, m_controller->chipId()));
}

void Scanner::setCanStop(bool value)
{
    ChangeRule::set(this, m_canStop, value, &Scanner::canStopChanged);
}

void Scanner::setCanReset(bool value)
{
    ChangeRule::set(this, m_canReset, value, &Scanner::canResetChanged);
}

void Scanner::setCanAnalyze(bool value)
{
    ChangeRule::set(this, m_canAnalyze, value, &Scanner::canAnalyzeChanged);
}

void Scanner::setScanning(bool value)
{
    ChangeRule::set(this, m_scanning, value, &Scanner::scanningChanged);
}

void Scanner::setIsSerie(bool value)
{
    ChangeRule::set(this, m_isSerie, value, &Scanner::isSerieChanged);
}

void Scanner::setSerieCounter(int value)
{
    ChangeRule::set(this, m_serieCounter, value, &Scanner::serieCounterChanged);
}

void Scanner::setSerieMaxCounter(int value)
{
    ChangeRule::set(this, m_serieMaxCounter, value, &Scanner::serieMaxCounterChanged);
}

void Scanner::setIncrementFingerIndex(bool value)
{
    ChangeRule::set(this, m_incrementFingerIndex, value, &Scanner::incrementFingerIndexChanged);
}

void Scanner::setIsWaiting(bool value)
{
    ChangeRule::set(this, m_isWaiting, value, &Scanner::isWaitingChanged);
}

void Scanner::setWaitSeconds(int value)
{
    ChangeRule::set(this, m_waitSeconds, value, &Scanner::waitSecondsChanged);
}

void Scanner::setOnPreview(bool value)
{
    ChangeRule::set(this, m_onPreview, value, &Scanner::onPreviewChanged);
}

void Scanner::setIsVideoRecording(bool value)
{
    ChangeRule::set(this, m_isVideoRecording, value, &Scanner::isVideoRecordingChanged);
}

void Scanner::setRecordVideo(bool value)
{
    // An unchanged value ends here, which spares a needless write to the configuration.
    if (!ChangeRule::assign(m_recordVideo, value))
        return;
    emit recordVideoChanged();
    AppConfig::instance()->setValue(QLatin1String(CaptureKeys::RecordVideo), value);
}

void Scanner::setNeedToCalibrate(bool value)
{
    ChangeRule::set(this, m_needToCalibrate, value, &Scanner::needToCalibrateChanged);
}

void Scanner::setAutoCleanEnabled(bool value)
{
    ChangeRule::set(this, m_autoCleanEnabled, value, &Scanner::autoCleanEnabledChanged);
}

bool Scanner::autoClean() const
{
    return m_controller->autoClean();
}

void Scanner::setAutoClean(bool value)
{
    // The controller announces the change, which this object passes on.
    m_controller->setAutoClean(value);
}

void Scanner::setCleanImagesEnabled(bool value)
{
    ChangeRule::set(this, m_cleanImagesEnabled, value, &Scanner::cleanImagesEnabledChanged);
}

void Scanner::setCardId(int value)
{
    ChangeRule::set(this, m_cardId, value, &Scanner::cardIdChanged);
}

void Scanner::setUserName(const QString& value)
{
    ChangeRule::set(this, m_userName, value, &Scanner::userNameChanged);
}

void Scanner::setUserSex(int value)
{
    ChangeRule::set(this, m_userSex, value, &Scanner::userSexChanged);
}

void Scanner::setUserBirthday(const QDate& value)
{
    ChangeRule::set(this, m_userBirthday, value, &Scanner::userBirthdayChanged);
}

void Scanner::setComments(const QString& value)
{
    ChangeRule::set(this, m_comments, value, &Scanner::commentsChanged);
}

void Scanner::setCurrentFinger(FingerType::Type value)
{
    ChangeRule::set(this, m_currentFinger, value, &Scanner::currentFingerChanged);
}

void Scanner::setCurrentFingerIndex(int value)
{
    ChangeRule::set(this, m_currentFingerIndex, value, &Scanner::currentFingerIndexChanged);
}

// The text is set before the flag, so a slot of isErrorChanged already reads the new message. When
// an error is showing and another follows, the flag stays true and only errorStringChanged tells
// of it.
void Scanner::setError(const QString& text)
{
    ChangeRule::set(this, m_errorString, text, &Scanner::errorStringChanged);
    ChangeRule::set(this, m_isError, true, &Scanner::isErrorChanged);
}

void Scanner::clearError()
{
    // The reverse order of setError: the flag falls while the old text is still there, so the
    // error is never flagged with an empty message.
    ChangeRule::set(this, m_isError, false, &Scanner::isErrorChanged);
    ChangeRule::set(this, m_errorString, QString(), &Scanner::errorStringChanged);
}

void Scanner::setErrorFingers(const QString& text)
{
    ChangeRule::set(this, m_errorFingersString, text, &Scanner::errorFingersStringChanged);
    ChangeRule::set(this, m_isErrorFingers, !text.isEmpty(), &Scanner::isErrorFingersChanged);
}

void Scanner::setBattery(int value, bool present)
{
    ChangeRule::set(this, m_batteryPresent, present, &Scanner::batteryPresentChanged);
    ChangeRule::set(this, m_battery, value, &Scanner::batteryChanged);
    // A missing battery counts as not low, although parametersReload passes the value 0 for it.
    ChangeRule::set(
        this, m_lowBattery, present && value < LowBatteryLevel, &Scanner::lowBatteryChanged);
}

QImage Scanner::image() const
{
    // Once a frame has been taken from the queue, the getters answer from it and not from the
    // controller, which may already hold a later picture. The same rule keeps picture, filtered
    // picture, time and parameters of one capture together. Before the first frame the
    // controller's own result is shown.
    return m_hasFrame ? m_current.image : m_controller->image();
}

QImage Scanner::imageFiltered() const
{
    return m_hasFrame ? m_current.imageFiltered : m_controller->imageFiltered();
}

QDateTime Scanner::imageDateTime() const
{
    return m_hasFrame ? m_current.time : m_controller->imageDateTime();
}

uint Scanner::imageDateTimeT() const
{
    return uint(imageDateTime().toSecsSinceEpoch());
}

FingerParam* Scanner::fingerParameters() const
{
    return m_hasFrame ? m_current.param.get() : m_controller->fingerParameters();
}

Scanner::FingerCheckState Scanner::fingerState(int index) const
{
    // One-finger sessions number their pictures freely, so an index may lie beyond the array of
    // finger states; such a picture has no stored state.
    return index >= 0 && index < FingerType::Count ? m_fingerStates[index] : FingerCheck::NO_STATE;
}

int Scanner::deviceType() const
{
    return m_controller->deviceType();
}

// ---- Battery -----------------------------------------------------------------------------

void Scanner::parametersReload()
{
    const QString name = QLatin1String(BatteryParameterName);
    const bool present = m_controller->parameters()->parameterExists(name);
    setBattery(present ? m_controller->parameters()->parameter(name).toInt() : 0, present);
}

void Scanner::parametersDataChanged(
    const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    if (!roles.contains(DeviceParametersModel::ValueRole))
        return;
    const DeviceParametersModel* model = m_controller->parameters();
    // The changed range may cover many parameters. Only the battery's row matters, and the search
    // stops once it is found.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (model->data(index, DeviceParametersModel::NameRole).toString()
            == QLatin1String(BatteryParameterName)) {
            setBattery(model->data(index, DeviceParametersModel::ValueRole).toInt(), true);
            return;
        }
    }
}

// ---- Connection and session start --------------------------------------------------------

bool Scanner::scanAllowed() const
{
    // An upload blocks scanning even with the device connected. The methods that release the Scan
    // button ask here, so a reconnect or a tick of the wait during an upload can't enable it
    // early.
    return m_controller->connected() && !m_uploading;
}

void Scanner::deviceConnected()
{
    setConnected(m_controller->connected());
    setCanScan(scanAllowed());
    setCanReset(true);
    setScanning(false);
    setIsWaiting(false);
    setWaitSeconds(0);
    setOnPreview(false);
    if (m_connected)
        updateOfferedIntervals();
}

void Scanner::updateOfferedIntervals()
{
    // The first generation of the device is offered only the slower series: of the periods from 1
    // to 60 seconds, 1 to 4 drop out and 5, 10, 20, 30 and 60 remain.
    const bool firstGeneration = m_controller->deviceType() == DeviceType::GLIMORA;
    m_captureTimes->applyDefaults(firstGeneration ? CaptureTimes::FirstGeneration : 2);
    m_fpsOffered.clear();
    for (const FPSData& entry : qAsConst(m_fpsAll)) {
        if (!firstGeneration || entry.intervalMs >= 5000)
            m_fpsOffered.append(entry);
    }
}

// The placement data, the shown states and the list of unsent pictures describe the same captures,
// so they are dropped together. An index left in the unsent list would keep a new picture of that
// index from being counted.
void Scanner::resetFingerChecks()
{
    for (int i = 0; i < FingerType::Count; ++i) {
        m_fingerStates[i] = FingerCheck::NO_STATE;
        m_checkData[i] = FingerCheckData();
    }
    m_unsent.clear();
}

// Brings the object to the state before a first capture, without contacting the service or
// touching the cache. The session itself starts in prepareToStart with the first capture, so
// expStarted stays false until then.
void Scanner::startExperiment(ExperimentTypes::Type type)
{
    setCurrentMode(type);
    clearError();
    setErrorFingers(QString());
    setExpStarted(false);
    setCanScan(true);
    setCanStop(false);
    setCanReset(true);
    setCanAnalyze(false);
    setScanning(false);
    setIsWaiting(false);
    setWaitSeconds(0);
    setAutoCleanEnabled(true);
    setCleanImagesEnabled(false);
    resetFingerChecks();
    // Replaces the canScan set above by what the connection allows: without a device it becomes
    // false again. It also refreshes the offered series intervals for the connected device.
    deviceConnected();
    if (isFingerSession(type)) {
        // The finger is assigned directly and the signal sent in any case. A session that begins
        // on the finger already current still makes the screen select it.
        m_currentFinger = type == ExperimentTypes::STRESSTEST_SCAN ? FingerType::FINGER_4L
                                                                   : FingerType::FINGER_1R;
        emit currentFingerChanged();
    }
    setCurrentFingerIndex(-1);
    emit prepare();
}

void Scanner::reset()
{
    // The user drops the session: what its journal kept goes with it.
    if (m_offlineCache->hasJournal())
        m_offlineCache->clear();
    startExperiment(m_currentMode);
}

QString Scanner::cacheFolder() const
{
    return checkLocalDirectory(QLatin1String(CaptureKeys::CacheFolder));
}

// Drops what the previous session gathered. The cache is cleared here as well, so this may run
// only when the new session is certain to take its place; online, prepareToStart waits for a valid
// session id first.
void Scanner::clearSessionData()
{
    m_environmentData.clear();
    m_firstDataTime = 0;
    m_lastDataTime = 0;
    m_dataRowCount = 0;
    m_offlineCache->clear();
    resetFingerChecks();
    m_startTime = Clock::now();
}

QString Scanner::startMessage(int code, int expId) const
{
    switch (code) {
    case 0:
        return expId <= 0 ? tr("Can't create experiment on server, please contact administrator.")
                          : QString();
    case 1:
        return ServiceMessages::invalidLogin();
    case 2:
        return ServiceMessages::incorrectPassword();
    case 6:
        return ServiceMessages::accessDenied();
    case -1:
        return ServiceMessages::checkConnection();
    default:
        return tr("The server refused to create the experiment (error %1).").arg(code);
    }
}

bool Scanner::prepareToStart()
{
    // Only the first capture of a session gets past this line. Later captures, also those after a
    // failed analysis, add to the session that is already open.
    if (m_expStarted)
        return true;
    // These sessions need no id from the service at their start. An environment series is written
    // to a document when it ends, also online, and calculate uploads it from there.
    if (m_offline || m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN) {
        clearSessionData();
        // Offline, the captures exist nowhere else until the session is saved: without a
        // journal a power cut would lose them, so the session does not start.
        if (m_offline && isFingerSession(m_currentMode)) {
            OfflineFingerCache::SessionInfo session;
            session.type = m_currentMode;
            session.userName = m_userName;
            session.userSex = m_userSex;
            session.userBirthday = m_userBirthday;
            session.chipId = m_controller->chipId();
            session.startTime = m_startTime;
            QString cause;
            if (!m_offlineCache->startJournal(session, &cause)) {
                setError(tr("Can't write the session journal %1. The session did not start.")
                             .arg(cause));
                return false;
            }
        }
        setExpStarted(true);
        return true;
    }
    // The session exists on the service before anything of the previous one is dropped: a
    // refused start leaves the cache as it was.
    int expId = -1;
    int code = -1;
    {
        // The block ends the BlockingCall as soon as the reply is in, before the outcome is
        // announced below.
        const BlockingCall call;
        code = m_rpcWorker->startExperiment(
            m_cardId, expId, m_currentMode, QString(), m_controller->chipId());
    }
    // A reply without "retid" reads as session 0: there is no session to file fingers under.
    m_expId = code == 0 && expId > 0 ? expId : -1;
    if (m_expId > 0) {
        clearSessionData();
        setExpStarted(true);
        emit expIdChanged();
        return true;
    }
    setError(startMessage(code, expId));
    emit expIdChanged();
    return false;
}

// ---- One capture -------------------------------------------------------------------------

void Scanner::scan()
{
    // A new capture leaves behind what went wrong before it (a failed import, a refused
    // picture): what this one meets shows anew.
    clearError();
    // The buttons are locked before prepareToStart, which may wait for the service: a second scan
    // must not begin meanwhile. On success they stay locked until the frame or its refusal
    // arrives; on a failed start the lines at the end release them.
    setCanScan(false);
    setCanReset(false);
    setScanning(true);
    if (prepareToStart()) {
        setCanAnalyze(false);
        // Only returns at once: the picture comes back through imageReady or frameRefused. Both
        // handle scan id 0 alone, so a request under another id is not taken for a session
        // capture.
        m_controller->getImage(0);
        return;
    }
    setCanScan(true);
    setCanReset(true);
    setScanning(false);
}

// Copies everything a later step needs while the controller still holds this picture. Handling may
// start much later, after a blocking call, and by then the controller may describe another frame.
Scanner::Frame Scanner::takeFrame() const
{
    Frame frame;
    frame.image = m_controller->image();
    frame.imageFiltered = m_controller->imageFiltered();
    frame.time = m_controller->imageDateTime();
    // Noted on arrival, because the series may be over by the time the frame is handled, and the
    // flag decides whether it is treated as a series frame or a single capture.
    frame.inSerie = m_isSerie;
    // The controller replaces its result with every frame, also while an upload waits: each
    // frame holds the result of its own.
    frame.param = m_controller->fingerResult();
    frame.record = m_controller->frameRecord();
    // An ellipse set by hand goes before the fixed position of the settings. With automatic
    // positioning and no custom ellipse the text stays empty, and nothing about an ellipse is
    // added to the data sent.
    if (m_controller->isCustomEllipse()) {
        frame.ellipseText = QStringLiteral("ellipse{%1}")
                                .arg(m_controller->customEllipse()->toString(QStringLiteral("|")));
    } else if (!m_controller->ellipsePosSettings()->isAuto()) {
        frame.ellipseText = QStringLiteral("ellipse{%1}")
                                .arg(m_controller->ellipsePosSettings()->ellipse()->toString(
                                    QStringLiteral("|")));
    }
    frame.deviceState = m_controller->deviceStringState();
    return frame;
}

void Scanner::imageReady(int currentScanId)
{
    if (currentScanId != 0)
        return;
    m_frames.enqueue(takeFrame());
    drainFrames();
}

void Scanner::frameRefused(int currentScanId)
{
    if (currentScanId != 0)
        return;
    // In line with the frames: it answers the request after those that came before it.
    Frame refused;
    refused.refused = true;
    refused.inSerie = m_isSerie;
    m_frames.enqueue(refused);
    drainFrames();
}

// The one place where queued answers are handled. It may be entered again while a frame is being
// processed, since an upload waits for the service and new pictures can arrive during that wait.
void Scanner::drainFrames()
{
    // The outer loop is still running and will reach the new frame by itself. A nested run would
    // overwrite m_current under the frame in work and break the order.
    if (m_handlingFrames)
        return;
    // Frames that come while a blocking call waits are handled after it, in order.
    if (BlockingCall::isRunning()) {
        BlockingCall::afterCalls(this, &Scanner::drainFrames);
        return;
    }
    m_handlingFrames = true;
    while (!m_frames.isEmpty()) {
        Frame next = m_frames.dequeue();
        // The mark belongs to one answer only, so it is cleared with the first frame taken,
        // whether that was analysed or refused. Otherwise a later camera failure would be taken
        // for a bad import and pass without a message.
        const bool imported = std::exchange(m_importInFlight, false);
        if (next.refused) {
            handleRefusedFrame(next, imported);
        } else {
            m_current = std::move(next);
            m_hasFrame = true;
            handleFrame(m_current);
        }
        // The next imported picture is asked for only after this answer has been dealt with, so
        // imports go one at a time.
        queueImportStep();
    }
    m_handlingFrames = false;
    // A pending end of the series is carried out once the queue is empty, so finishSerie runs
    // after the frames that came before it.
    if (m_endSeriePending) {
        m_endSeriePending = false;
        finishSerie();
    }
}

void Scanner::queueImportStep()
{
    // Several requests before the timer fires come to a single import step.
    if (!m_importStep.isActive())
        m_importStep.start();
}

void Scanner::handleFrame(const Frame& frame)
{
    // Series frames leave the capture buttons alone and start no waiting time. An environment
    // frame goes to its own handler; a one-finger frame is stored as a finger only if it shows a
    // glow, and in other modes a series frame is dropped.
    if (frame.inSerie) {
        if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN)
            handleEnvironmentFrame(frame);
        else if (m_currentMode == ExperimentTypes::ONEFINGER_SCAN && frame.param->midIntensity() > 0
            && frame.param->area() > 0)
            processReceivedFinger();
        return;
    }
    if (isFingerSession(m_currentMode))
        handleFingerFrame(frame);
}

void Scanner::handleRefusedFrame(const Frame& frame, bool imported)
{
    // An imported picture that can't be analysed is left out, like one that can't be read.
    if (imported)
        return;
    setError(tr("The picture from the camera could not be analysed, so nothing was captured. "
                "Check the camera's connection and scan again."));
    // A series goes on with its next frame; a single capture ends here.
    if (frame.inSerie)
        return;
    setScanning(false);
    setCanStop(false);
    // If the pause between fingers is still running, the Scan button stays off and ticker releases
    // it at the end of the pause.
    setCanScan(scanAllowed() && !m_isWaiting);
    setCanReset(true);
}

void Scanner::handleFingerFrame(const Frame& frame)
{
    setCanStop(false);
    setCanReset(true);
    setScanning(false);
    setAutoCleanEnabled(false);
    // The pause is kept in milliseconds and counted in whole seconds: 3500 shows 3. A pause of 500
    // shows 0, but still counts as waiting until ticker ends it at its next tick.
    const int wait = m_captureTimes->energyWaitTime();
    if (wait < 1) {
        setCanScan(scanAllowed());
    } else {
        setIsWaiting(true);
        setCanScan(false);
        setWaitSeconds(wait / 1000);
    }
    // A frame without glow only ends the capture.
    if (frame.param->midIntensity() <= 0 || frame.param->area() <= 0)
        return;
    processReceivedFinger();
    // Asked after the upload, so a picture the service has just refused does not count, and
    // Analyze stays off until it is replaced.
    if (!allDataGet()) {
        setCleanImagesEnabled(false);
        setCanAnalyze(false);
        return;
    }
    // Cleaning is offered by hand only when the set is complete, no import is left in the queue
    // and automatic cleaning is off.
    setCleanImagesEnabled(m_importQueue.isEmpty() && !autoClean());
    setCanAnalyze(true);
    if (!m_offline
        && (m_currentMode == ExperimentTypes::FULL_SCAN
            || m_currentMode == ExperimentTypes::STRESSTEST_SCAN))
        runPlacementCheck();
}

void Scanner::runPlacementCheck()
{
    const int count = m_currentMode == ExperimentTypes::FULL_SCAN ? FingerType::Count : 2;
    // First the panels go back to their own states, which removes the warnings of an earlier
    // check. The warnings sent below are not stored in m_fingerStates, so a finger that is placed
    // correctly after a new scan loses its warning.
    for (int i = 0; i < count; ++i)
        emit panelStateChanged(i, m_fingerStates[i]);
    QVector<int> list;
    QString text;
    if (checkFingers(m_checkData, count, list, text)) {
        setErrorFingers(QString());
        return;
    }
    for (int index : qAsConst(list))
        emit panelStateChanged(index, FingerCheck::IMG_WARNING);
    setErrorFingers(text);
}

QString Scanner::refusalMessage(int code) const
{
    switch (code) {
    case -1:
        return tr("Error connect to server.\nPlease check internet connection.");
    case 2:
        return ServiceMessages::incorrectPassword();
    case 6:
        return ServiceMessages::accessDenied();
    default:
        return tr("The server did not accept the finger image (error %1). Please scan the finger "
                  "again.")
            .arg(code);
    }
}

// Takes the current frame through its fixed order: find the index, write to disk, send, report.
// Each step may end the work; a frame without an index or one that could not be written is never
// sent.
void Scanner::processReceivedFinger()
{
    const std::optional<int> taken = receivedFingerIndex();
    if (!taken)
        return;
    const int index = *taken;
    // The frame's own analysis: it stays valid whatever comes meanwhile.
    const Frame frame = m_current;
    // Kept apart from the member, because the selection may change while the upload waits, and the
    // result must be filed under the finger that was captured.
    const FingerType::Type finger = m_currentFinger;

    // The extra data starts with the picture index only in one-finger sessions: index 3 gives "3",
    // followed by the ellipse text, if there is one, and the device state.
    QString addData;
    if (m_currentMode == ExperimentTypes::ONEFINGER_SCAN)
        addData = QString::number(index);
    addData += frame.ellipseText + frame.deviceState;

    if (!storeReceivedFinger(index, finger, frame, addData))
        return;
    Ellipse reply;
    const int code = uploadReceivedFinger(index, finger, frame, addData, reply);
    if (code != FingerAccepted && code != FingerFlagged)
        fingerRefused(index, code);
    else
        fingerAccepted(index, code, finger, frame, reply);
    setCanScan(scanAllowed() && !m_isWaiting);
    setCanReset(true);
}

// Gives the place of the picture in the cache and on the screen. The two-finger session has places
// 0 for the left finger 4L and 1 for the right, the full scan uses the finger's own number, and
// the other modes have no place for fingers.
std::optional<int> Scanner::receivedFingerIndex()
{
    switch (m_currentMode) {
    case ExperimentTypes::STRESSTEST_SCAN:
        return m_currentFinger == FingerType::FINGER_4L ? 0 : 1;
    case ExperimentTypes::ONEFINGER_SCAN:
        if (m_currentFingerIndex != -1) {
            const int index = m_currentFingerIndex;
            // The requested index serves one picture only. Left set, it would make the next
            // capture overwrite the same picture instead of adding a new one.
            setCurrentFingerIndex(-1);
            return index;
        }
        // New pictures go behind the highest index: with 4 as the highest, the next is 5, even if
        // a lower one was removed before.
        return m_offlineCache->maxIndex() + 1;
    case ExperimentTypes::FULL_SCAN:
        if (m_currentFinger < 0)
            return std::nullopt;
        return int(m_currentFinger);
    default:
        return std::nullopt;
    }
}

bool Scanner::storeReceivedFinger(
    int index, FingerType::Type finger, const Frame& frame, const QString& addData)
{
    // The picture is on disk before anything else: a finger that could not be written is not
    // taken (nothing is sent, the cache keeps what it held) and a running series stops.
    QString cause;
    if (m_offlineCache->addFile(
            index, finger, frame.param->ellipse(), frame.imageFiltered, addData, &cause))
        return true;
    // The journal's cause names its file already.
    QString message = m_offlineCache->failedFileName() == m_offlineCache->journalFileName()
        ? tr("Can't write the session journal %1. The finger was not taken; scan it again when "
             "there is room on the disk.")
              .arg(cause)
        : tr("Can't write the finger picture %1: %2. The finger was not taken; scan it again "
             "when there is room on the disk.")
              .arg(shownPath(m_offlineCache->failedFileName()), cause);
    // Nothing is written behind a tear in the journal: until it can be written anew, no finger
    // is taken, and the fingers taken are saved with the session.
    if (m_offlineCache->journalUnsure())
        message += QLatin1Char(' ')
            + tr("The session journal %1 could not be set right either, so nothing more is "
                 "written to it and no finger is taken until it can be written anew. Save the "
                 "session to keep the fingers taken.")
                  .arg(shownPath(m_offlineCache->journalFileName()));
    setError(message);
    // A series would run into the same failure with each further frame, so it is stopped here,
    // after the message is set.
    stopAfterFailedWrite();
    setCanScan(scanAllowed() && !m_isWaiting);
    setCanReset(true);
    return false;
}

int Scanner::uploadReceivedFinger(
    int index, FingerType::Type finger, const Frame& frame, const QString& addData, Ellipse& reply)
{
    // Sent offline as well. Both outcomes in processReceivedFinger answer it with endUploadFinger,
    // so a screen that shows an upload can rely on its end.
    emit startUploadFinger(index);
    setCanScan(false);
    setCanReset(false);
    if (m_offline)
        return FingerAccepted;
    // No session on the service: nothing is sent under an invalid id.
    if (!m_expStarted || m_expId < 0)
        return -1;
    const FingerParam* param = frame.param.get();
    // While this is set, scanAllowed is false. It is cleared before the return, so the caller can
    // release the Scan button by the connection alone.
    m_uploading = true;
    const BlockingCall call;
    const int code
        = m_rpcWorker->postNewFinger(m_expId, m_currentMode, m_controller->chipId(), finger,
            frame.imageFiltered, param->ellipse()->cx(), param->ellipse()->cy(), reply, addData);
    m_uploading = false;
    return code;
}

void Scanner::fingerRefused(int index, int code)
{
    // Not sent, or refused: the picture stays in the cache and the finger waits to be captured
    // or sent again.
    m_unsent.insert(index);
    setError(refusalMessage(code));
    // In a one-finger session the index can pass the end of the state array, so only the signal
    // carries the warning for those pictures.
    if (index >= 0 && index < FingerType::Count)
        m_fingerStates[index] = FingerCheck::IMG_WARNING;
    emit panelStateChanged(index, FingerCheck::IMG_WARNING);
    emit endUploadFinger(index, true);
    emit imageReceived(index);
}

void Scanner::fingerAccepted(
    int index, int code, FingerType::Type finger, const Frame& frame, const Ellipse& reply)
{
    m_unsent.remove(index);
    const FingerParam* param = frame.param.get();
    FingerCheckState state = FingerCheck::IMG_OK;
    // A flagged finger counts as sent, but keeps the ellipse of the local analysis even when the
    // reply carries one.
    if (code == FingerFlagged) {
        state = FingerCheck::IMG_WARNING;
    } else if (!reply.isNull()) {
        // A reply without an ellipse leaves the analysed one. The result is shared with the
        // controller: the service's ellipse goes into a copy of the session's own.
        m_current.param = std::make_shared<FingerParam>();
        // The new object is filled from the frame's own record and picture before the ellipse is
        // replaced, so the rest of the analysis is there too. From here on param points to it, and
        // the check data below takes the service's ellipse.
        m_current.param->load(*frame.record, frame.imageFiltered);
        m_current.param->ellipse()->assign(&reply);
        param = m_current.param.get();
    }
    emit panelStateChanged(index, state);
    emit endUploadFinger(index, false);
    emit imageReceived(index);

    if (m_currentMode == ExperimentTypes::FULL_SCAN
        || m_currentMode == ExperimentTypes::STRESSTEST_SCAN) {
        // Only these two modes compare the placement of fingers with each other. Their indexes
        // stay within the arrays, which is why no range check is needed here.
        m_fingerStates[index] = state;
        FingerCheckData& check = m_checkData[index];
        const Ellipse* ellipse = param->ellipse();
        check.finger = finger;
        check.cx = ellipse->cx();
        check.cy = ellipse->cy();
        check.axisA = ellipse->axisA();
        check.axisB = ellipse->axisB();
        check.theta = ellipse->theta();
        check.innerContourLength = param->innerContourLength();
        // The step forward is made only for an accepted finger. After a refusal the same finger
        // stays selected, ready to be scanned again.
        if (m_incrementFingerIndex)
            moveToNextFinger();
    }
}

// The full scan walks finger by finger and stays on 5L, the last one. The two-finger session goes
// from 4L to 4R and stays there, so a further scan replaces the last finger.
void Scanner::moveToNextFinger()
{
    if (m_currentMode == ExperimentTypes::FULL_SCAN && m_currentFinger < FingerType::FINGER_5L) {
        m_currentFinger = FingerType::Type(m_currentFinger + 1);
        emit currentFingerChanged();
    } else if (m_currentMode == ExperimentTypes::STRESSTEST_SCAN
        && m_currentFinger != FingerType::FINGER_4R) {
        m_currentFinger = FingerType::FINGER_4R;
        emit currentFingerChanged();
    }
}

// Counts the cached pictures the service has taken: with ten in the cache and one refused, the
// result is nine. Offline, storing counts as accepted, so the cached pictures count once they are
// handled.
int Scanner::sentPictures() const
{
    int sent = 0;
    const QList<int> indexes = m_offlineCache->indexes();
    for (int index : indexes) {
        if (!m_unsent.contains(index))
            ++sent;
    }
    return sent;
}

bool Scanner::allDataGet() const
{
    const int sent = sentPictures();
    switch (m_currentMode) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        return !m_environmentData.isEmpty();
    case ExperimentTypes::FULL_SCAN:
        return sent >= FingerType::Count;
    case ExperimentTypes::STRESSTEST_SCAN:
        return sent >= 2;
    case ExperimentTypes::ONEFINGER_SCAN:
        // The number needed comes from the capture times, so a change of that setting shifts the
        // point at which Analyze is enabled.
        return sent >= m_captureTimes->oneFingerMinImages();
    default:
        return true;
    }
}

// ---- Waiting between fingers, skip time --------------------------------------------------

void Scanner::ticker(int counter)
{
    if (!m_expStarted)
        return;
    if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN) {
        // The result is left to fall below zero: with a skip time of 60000 and the counter at 75
        // it is -15. Waiting is then over, and the negative value tells how many seconds have
        // passed since.
        const int left = m_captureTimes->numSkipTime() / 1000 - counter;
        setWaitSeconds(left);
        setIsWaiting(left > 0);
        return;
    }
    // Only the pause after a single finger capture is counted here. A running series has its own
    // timing, and without a pause there is nothing to end.
    if (!isFingerSession(m_currentMode) || m_isSerie || !m_isWaiting)
        return;
    const int left = m_captureTimes->energyWaitTime() / 1000 - counter;
    if (left <= 0) {
        setIsWaiting(false);
        setCanScan(scanAllowed());
    } else {
        setWaitSeconds(left);
    }
}

// ---- Editing captured fingers ------------------------------------------------------------

QImage Scanner::fingerImage(int index) const
{
    QImage picture;
    if (!m_offlineCache->getFingerImage(index, picture))
        return QImage();
    return picture;
}

void Scanner::editFinger(
    FingerType::Type finger, int index, const QImage& image, bool customEllipse, Ellipse* ellipse)
{
    // The ellipse is handed over: its values go on, the object goes.
    std::optional<FrameEllipse> own;
    if (ellipse && customEllipse)
        own = toFrameEllipse(*ellipse);
    delete ellipse;
    sendFinger(finger, index, image, own);
}

void Scanner::sendFinger(FingerType::Type finger, int index, const QImage& image,
    const std::optional<FrameEllipse>& ellipse)
{
    // Set before the picture is sent, since it comes back like a fresh capture and
    // receivedFingerIndex then puts it in its old place. In the other modes the finger itself
    // decides the place.
    if (m_currentMode == ExperimentTypes::ONEFINGER_SCAN)
        setCurrentFingerIndex(index);
    else
        setCurrentFinger(finger);
    m_controller->sendImageToDevice(image, Clock::now(), ellipse, 0);
}

bool Scanner::removeFinger(int index)
{
    if (m_currentMode != ExperimentTypes::ONEFINGER_SCAN)
        return false;
    if (!m_offline) {
        const BlockingCall call;
        // The service goes first: if it does not remove the picture, the cache keeps it too, and
        // both sides still agree.
        if (!m_rpcWorker->removeFinger(m_expId, index))
            return false;
    }
    m_offlineCache->removeFile(index);
    m_unsent.remove(index);
    // Removing a picture can bring the count below the number needed, which turns Analyze off
    // again.
    setCanAnalyze(allDataGet());
    return true;
}

void Scanner::recalcFingers()
{
    if (m_currentMode != ExperimentTypes::ONEFINGER_SCAN || !m_expStarted)
        return;
    if (m_offline) {
        // Offline there is nothing to recalculate: the pictures in the cache are only filed under
        // the newly chosen finger, and neither the begin nor the end signal is sent.
        m_offlineCache->changeFingerNum(m_currentFinger);
        return;
    }
    emit beginRecalcFingers();
    const EllipsePosSettings* settings = m_controller->ellipsePosSettings();
    // An empty text stands for automatic positioning; otherwise the fixed ellipse of the settings
    // goes along.
    const QString ellipse
        = settings->isAuto() ? QString() : settings->ellipse()->toString(QStringLiteral("|"));
    bool ok = false;
    {
        const BlockingCall call;
        ok = m_rpcWorker->recalcFingers(m_expId, m_currentFinger, ellipse);
    }
    emit endRecalcFingers(!ok);
}

// ---- The end of a session ----------------------------------------------------------------

void Scanner::calculate()
{
    emit beginCalculate();
    setCanScan(false);
    setCanReset(false);
    bool ok = false;
    QString path;
    // Lives to the end of the method, so a frame that arrives during the save, upload or analysis
    // is handled only after endCalculate has been announced.
    const BlockingCall call;
    if (m_offline) {
        ok = saveOfflineExperiment(path);
    } else if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN) {
        // The series is written to disk before any upload. A lost connection then costs only the
        // upload, not the measurement.
        ok = saveOfflineExperiment(path);
        DataFile document;
        if (ok && !document.load(path)) {
            ok = false;
            LOG.noquote() << QStringLiteral("Can't upload %1: it does not load").arg(path);
        } else if (ok) {
            // Only the answer that means accepted lets the document go; with any other it stays
            // an offline session for a later upload, and the user is told why.
            const ServiceCode answer = RPCWorker::syncUpload(document, m_cardId);
            ok = answer.is(0);
            if (ok) {
                QFile::remove(path);
            } else {
                LOG.noquote() << QStringLiteral("Can't upload %1: %2").arg(path, answer.detail());
                setError(tr("The series was not uploaded: %1 It is kept with the offline "
                            "experiments for a later upload.")
                             .arg(answer.uploadFailure()));
            }
        }
    } else {
        ok = m_rpcWorker->calc(m_expId);
        // The comments are posted even when the analysis failed, as the call stands before the
        // test of ok. The result is good only if both calls succeeded.
        if (!m_comments.isEmpty())
            ok = m_rpcWorker->postComments(m_expId, m_comments) && ok;
    }
    // Fingers whose analysis or save failed are still the session's: a capture after it adds
    // to them instead of starting a session that drops them.
    if (ok || !isFingerSession(m_currentMode))
        setExpStarted(false);
    // After a failure Reset is released as well, so the user can try again or drop the session.
    setCanScan(m_controller->connected());
    if (!ok)
        setCanReset(true);
    emit endCalculate(!ok);
}

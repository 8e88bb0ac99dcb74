/*
 * Runs a camera calibration as a state machine: the controller's signals drive it, and m_workState
 * tells each handler what was being waited for. A parameter write is answered by paramsSent, which
 * starts the next scan, series or pause; frames arrive in imageReady, and endSerie judges the mean
 * area of a series and writes a correction or moves on. Power models pass a first check, spectrum
 * scans where needed and a main series; the others repeat a voltage series with a warm-up pause
 * after each change. Success leads to endCalibration, failure to stop, and both cut the
 * controller's signals.
 */
#include "device/calibrator.h"

#include "app/filewrite.h"

#include "app/appconfig.h"
#include "app/changerule.h"
#include "app/debuglogger.h"
#include "app/experimenttypes.h"
#include "app/filewrite.h"
#include "app/utils.h"
#include "device/calibrationdata.h"
#include "device/calibrationrules.h"
#include "device/devicecontroller.h"
#include "device/deviceparametersmodel.h"
#include "document/datafile.h"
#include "document/fingerparam.h"
#include "document/spectrum.h"
#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"
#include "server/rpcworker.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QPointer>

using namespace CalibrationRules;

namespace {
const char* const ParamVoltage = "voltage";
const char* const ParamHighVoltage = "hi_volt";
const char* const ParamPulseWidth = "pulsewidth";
const char* const ParamGain = "gain";
const char* const ParamBlackLevel = "blacklevel";
const char* const ParamDelay2 = "delay2";
const char* const ParamFanOn = "fan_on";
const char* const OfflinePrefix = "off_";
const char* const OfflineExtension = "gmd";

QString settingsKey(const char* key)
{
    return QLatin1String(DeviceKeys::Calibration) + QLatin1Char('/') + QLatin1String(key);
}

QString dateKey(const QString& chipId, bool offline)
{
    return settingsKey(offline ? DeviceKeys::CalibrationDateOfflinePrefix
                               : DeviceKeys::CalibrationDatePrefix)
        + chipId;
}
} // namespace

// The controller's signals are not connected here but by start, for the length of a run.
// CalibrationData gets no parent, so the destructor has to delete it.
Calibrator::Calibrator(QObject* parent)
    : QObject(parent)
    , m_data(new CalibrationData())
    , m_rpc(new RPCWorker(this))
    , m_controller(DeviceController::instance())
{
    m_interval = AppConfig::instance()->intValue(
        settingsKey(DeviceKeys::CalibrationInterval), DefaultInterval);
    m_cameraTimer.setSingleShot(true);
    connect(&m_cameraTimer, &QTimer::timeout, this, &Calibrator::cameraTimedOut);
}

// The signals are cut first, so that no handler runs while the members go away. The interval is
// written back even when it was only the default; the data's save writes nothing if no run ever
// chose a camera.
Calibrator::~Calibrator()
{
    disconnectController();
    AppConfig::instance()->setValue(settingsKey(DeviceKeys::CalibrationInterval), m_interval);
    m_data->save();
    delete m_data;
}

void Calibrator::setOffline(bool offline)
{
    ChangeRule::set(this, m_offline, offline, &Calibrator::offlineChanged);
}

void Calibrator::setWorking(bool working)
{
    ChangeRule::set(this, m_working, working, &Calibrator::workingChanged);
}

void Calibrator::setWaiting(bool waiting)
{
    ChangeRule::set(this, m_waiting, waiting, &Calibrator::waitingChanged);
}

void Calibrator::setProgress(double progress)
{
    ChangeRule::set(this, m_progress, progress, &Calibrator::progressChanged);
}

bool Calibrator::needToCalibrate(bool offline, const QString& chipId)
{
    return needToCalibrate(offline, chipId, DeviceController::instance()->calibrated(),
        QDateTime::currentSecsSinceEpoch());
}

// Takes the model's flag and the time as arguments, so the answer depends on them and the stored
// date alone.
bool Calibrator::needToCalibrate(
    bool offline, const QString& chipId, bool calibrated, qint64 nowSecs)
{
    if (!calibrated)
        return false;
    return calibrationDue(calibrationDate(chipId, offline), nowSecs);
}

qint64 Calibrator::calibrationDate(const QString& chipId, bool offline)
{
    return AppConfig::instance()->int64Value(dateKey(chipId, offline), 0);
}

// Both dates are written together, so a caller that wants one kind to count as not done passes 0
// for it, as endCalibration does after an offline session.
void Calibrator::setCalibrationDates(
    const QString& chipId, unsigned long long online, unsigned long long offline)
{
    AppConfig* config = AppConfig::instance();
    config->setValue(dateKey(chipId, false), online);
    config->setValue(dateKey(chipId, true), offline);
}

// Must follow disconnectController, as it does in start: connecting twice would run each handler
// twice per signal.
void Calibrator::connectController()
{
    DeviceController* c = m_controller;
    connect(c, &DeviceController::connectedChanged, this, &Calibrator::connectionChanged);
    connect(c, &DeviceController::serieCounterChanged, this, &Calibrator::serieCounterChanged);
    connect(c, &DeviceController::imageReady, this, &Calibrator::imageReady);
    connect(c, &DeviceController::endSerie, this, &Calibrator::endSerie);
    connect(c, &DeviceController::paramsSent, this, &Calibrator::paramsSent);
    connect(c, &DeviceController::ticker, this, &Calibrator::ticker);
}

// Drops all connections from the controller to this object, the pending deadline and the series
// flag together, so that neither an old timeout nor an old series' end acts on a later run.
void Calibrator::disconnectController()
{
    m_controller->disconnect(this);
    m_cameraTimer.stop();
    m_serieRunning = false;
}

// Loads the camera's stored values, lays the service's over them when online, and checks the
// ranges before anything is written or measured. A run that was stopped or replaced during the
// download returns silently, because its end was already reported or now belongs to the new run.
void Calibrator::start()
{
    // A second start replaces a run in progress.
    disconnectController();
    m_active = true;
    // Numbers the run, so that code resuming after a wait can tell it from a later one; m_active
    // alone would be true again after a restart.
    const int run = ++m_run;
    m_lastResult = QJsonObject();
    connectController();
    if (!m_controller->connected()) {
        stop();
        return;
    }
    const QString chipId = m_controller->chipId();
    m_data->setType(m_controller->deviceType(), chipId, QLatin1String(m_calibrationSection));

    if (!m_offline) {
        emit downloadParams();
        QMap<QString, QVariant> params;
        // The calibrator may be destroyed while the service answers, so this pointer is tested
        // before any member is touched again.
        const QPointer<Calibrator> self(this);
        const bool ok = m_rpc->getCalibrationParams(chipId, params);
        if (!self)
            return;
        // Comes before the checks below, so that it follows downloadParams even when the run is
        // already over.
        emit endDownloadParams();
        // The run may have been stopped, or the camera changed, while the service answered.
        if (run != m_run || !m_active)
            return;
        if (!ok) {
            fail(tr("Error calculating data. Please try again."));
            return;
        }
        if (!m_controller->connected() || m_controller->chipId() != chipId) {
            LOG.noquote() << QStringLiteral(
                "Calibration values of %1 not applied: the camera changed")
                                 .arg(chipId);
            stop();
            return;
        }
        m_data->setParams(params);
    }
    // Values from the service or the settings that no camera can use never reach this one.
    const QString outside = m_data->outsideRange();
    if (!outside.isEmpty()) {
        LOG.noquote() << QStringLiteral(
            "Calibration value %1 of %2 is outside what a camera can use: %3")
                             .arg(outside, chipId,
                                 m_data->property(outside.toLatin1().constData()).toString());
        // The service's values go again, so that they are not kept as the camera's own.
        m_data->setType(m_controller->deviceType(), chipId, QLatin1String(m_calibrationSection));
        fail(tr("Can't calibrate device."));
        return;
    }

    LOG.noquote() << QStringLiteral("Calibration started");
    setWorking(true);
    setProgress(0);
    m_retries = 0;
    // Power models write their preparation first and measure once paramsSent answers; the others
    // measure at once with the voltage as it stands.
    if (powerPath()) {
        setDelayPulseFan();
    } else {
        m_workState = VOLTAGE_SERIE;
        startCalibrationSerie(m_data->iParam("numImages"), false);
    }
}

// The run is marked as over and the signals are cut before the series is stopped, so whatever the
// controller reports while stopping finds nothing to act on. complete(false) comes last, when the
// working and waiting flags are already down.
void Calibrator::stop()
{
    LOG.noquote() << QStringLiteral("Calibration stopped");
    m_active = false;
    disconnectController();
    m_controller->stopSerie();
    setWorking(false);
    setWaiting(false);
    emit complete(false);
}

// The message goes out before stop emits complete(false), so a listener knows the cause when the
// end arrives.
void Calibrator::fail(const QString& message)
{
    LOG.noquote() << message;
    emit error(message);
    stop();
}

void Calibrator::cameraTimedOut()
{
    if (!m_active)
        return;
    fail(tr("The camera did not answer in time. Please check its connection and try again."));
}

// Starting the single-shot timer again replaces the earlier deadline, so one answer is watched at
// a time. The handler of that answer has to stop the timer, or a working run would fail.
void Calibrator::expectCamera(int milliseconds)
{
    m_cameraTimer.start(milliseconds);
}

// Returns false when the run was stopped or replaced during the wait. The caller must then return
// without using the camera, as makeScan and startCalibrationSerie do.
bool Calibrator::pause(int milliseconds)
{
    const int run = m_run;
    waitTime(milliseconds);
    return run == m_run && m_active;
}

// Chooses between the two procedures: GLIMORA2 and the GM3 family are steered by power and have
// their spectrum checked, the other types are steered by voltage alone.
bool Calibrator::powerPath() const
{
    const DeviceType type(m_controller->deviceType());
    return type.type() == DeviceType::GLIMORA2 || type.isGM3DeviceFamily();
}

// The family is steered by hi_volt, GLIMORA2 by pulsewidth. The power is read and set through this
// name, so the same loop serves both.
QString Calibrator::powerParameter() const
{
    return QLatin1String(DeviceType(m_controller->deviceType()).isGM3DeviceFamily()
            ? ParamHighVoltage
            : ParamPulseWidth);
}

QString Calibrator::blackLevelParameter() const
{
    return QLatin1String(
        DeviceType(m_controller->deviceType()).isGM3DeviceFamily() ? ParamGain : ParamBlackLevel);
}

int Calibrator::getPowerLevel() const
{
    return m_controller->parameter(powerParameter()).toInt();
}

// Without write the level only changes the controller's parameter; a later writeParameters has to
// send it, as at the end of setDelayPulseFan.
void Calibrator::setPowerLevel(int level, bool write)
{
    LOG.noquote() << "Set new power: " << getPowerLevel() << " -> " << level;
    m_controller->setParameter(powerParameter(), level);
    if (write)
        writeParameters();
}

int Calibrator::getBlackLevel() const
{
    return m_controller->parameter(blackLevelParameter()).toInt();
}

// Writes even a level that did not change, because the spectrum scans go on only when paramsSent
// answers this write.
void Calibrator::setBlackLevel(int level)
{
    LOG.noquote() << "Set black level: " << level;
    m_controller->setParameter(blackLevelParameter(), level);
    writeParameters();
}

int Calibrator::getContrast() const
{
    int brightness = 0;
    int contrast = 0;
    m_controller->getBrightnessAndContrast(brightness, contrast);
    return contrast;
}

void Calibrator::setBrightnessAndContrast(int brightness, int contrast) const
{
    LOG.noquote()
        << QStringLiteral("Set brightness %1 and contrast %2").arg(brightness).arg(contrast);
    m_controller->setBrightnessAndContrast(brightness, contrast);
}

// False when the bounded values equal the present ones, for instance when a rising contrast is
// already at 255; the controller is then left alone.
bool Calibrator::changeBrightnessAndContrast(int dBrightness, int dContrast)
{
    int brightness = 0;
    int contrast = 0;
    m_controller->getBrightnessAndContrast(brightness, contrast);
    const BrightnessContrast next = CalibrationRules::changeBrightnessAndContrast(
        brightness, contrast, dBrightness, dContrast);
    if (!next.changed) {
        LOG << "Nothing changed";
        return false;
    }
    setBrightnessAndContrast(next.brightness, next.contrast);
    return true;
}

// The deadline is set before the request, so that even an immediate answer finds a timer to stop.
// The other way round, the timer would start after the answer and end the run.
void Calibrator::writeParameters()
{
    expectCamera(m_cameraTimeout);
    m_controller->writeParameters();
}

// The deadline starts after the pause, so delayTime does not use up any of it.
void Calibrator::makeScan()
{
    if (!pause(m_data->iParam("delayTime")))
        return;
    expectCamera(m_cameraTimeout);
    m_controller->getImage(0);
}

// delayTime serves as the start delay and as the interval between frames. With 1000 and 4 frames
// the deadline is 1000 * 5 = 5000 milliseconds plus m_cameraTimeout.
void Calibrator::startCalibrationSerie(int count, bool wait)
{
    const int delay = m_data->iParam("delayTime");
    if (wait) {
        LOG.noquote() << QStringLiteral("Wait %1 msec").arg(delay);
        if (!pause(delay))
            return;
    }
    LOG.noquote() << QStringLiteral("Start serie: %1").arg(count);
    // The means must cover this series alone; areas measured before a correction would falsify the
    // next step.
    m_areas.clear();
    m_intensities.clear();
    setProgress(0);
    // The series' own length (its start delay and one interval per frame) plus the slack.
    expectCamera(
        saturated(qint64(std::max(0, delay)) * (qint64(std::max(0, count)) + 1) + m_cameraTimeout));
    // Raised before the request, since endSerie ignores an end that finds the flag down.
    m_serieRunning = true;
    m_controller->startSerie(delay, count, 0, delay, SerieBadFrames);
}

bool Calibrator::checkSpectrumMin() const
{
    const Spectrum* spectrum = m_controller->fingerParameters()->spectrumFiltered();
    const int target = m_data->iParam("spectrumMin");
    const int delta = m_data->iParam("spectrumMinDelta");
    LOG.noquote() << QStringLiteral("Spectrum min: %1 [%2, %3])")
                         .arg(spectrum->minIntencity())
                         .arg(target - delta)
                         .arg(target + delta);
    return spectrumMinAccepted(spectrum->minIntencity(), target, delta);
}

bool Calibrator::checkSpectrumWidth() const
{
    const Spectrum* spectrum = m_controller->fingerParameters()->spectrumFiltered();
    const int target = m_data->iParam("spectrumWidth");
    LOG.noquote() << QStringLiteral("Spectrum width: %1 [%2]").arg(spectrum->width()).arg(target);
    return spectrumWidthAccepted(spectrum->width(), target);
}

// Each frame of a run has its position checked, and a single bad one ends the run. Frames of a
// series are only collected here for endSerie to judge; a spectrum scan is judged at once.
void Calibrator::imageReady(int currentScanId)
{
    // Test frames of the settings dialog and the service form are not the cylinder's.
    if (currentScanId != 0 || !m_active)
        return;
    const FingerParam* finger = m_controller->fingerParameters();
    LOG.noquote() << "AREA: " << finger->area();
    const Ellipse* e = finger->ellipse();
    if (!positionAccepted(
            m_controller->imageSize(), e->cx(), e->cy(), e->axisA(), e->axisB(), finger->area())) {
        fail(tr("Wrong position of titanium cylinder."));
        return;
    }
    if (m_workState != SPECTRUM_SCAN) {
        m_areas.append(finger->area());
        m_intensities.append(finger->midIntensity());
        return;
    }

    // The single scan has been answered. Frames of a series leave the timer running, because that
    // deadline covers the whole series.
    m_cameraTimer.stop();
    // The lowest level is put right first; the width is looked at only once that level lies within
    // its limits.
    const bool minOk = checkSpectrumMin();
    if (minOk && checkSpectrumWidth()) {
        m_workState = MAIN_SERIE;
        m_retries = 0;
        startCalibrationSerie(m_data->iParam("numImages"), false);
        return;
    }
    const Spectrum* spectrum = finger->spectrumFiltered();
    if (minOk) {
        // Contrast and black level may run into their limits: the widening ends after the
        // retry count as the corrections of the lowest level do.
        if (m_widthRetries >= m_data->iParam("maxRetriesCount")) {
            fail(tr("Can't calibrate device."));
            return;
        }
        ++m_widthRetries;
        const WidthCorrection step
            = widthCorrection(spectrum->width(), m_data->iParam("spectrumWidth"),
                m_data->dParam("contrastStep"), m_data->dParam("blackLevelStepContrast"));
        changeBrightnessAndContrast(0, step.dContrast);
        // This write also brings the next scan, even when the contrast could not change any more.
        setBlackLevel(saturated(qint64(getBlackLevel()) + step.dBlackLevel));
        return;
    }
    // The two retry counts are separate and are not reset between scans: with a limit of 5 there
    // are at most ten corrections and eleven scans.
    if (m_retries < m_data->iParam("maxRetriesCount")) {
        ++m_retries;
        // The divisor depends on the contrast: with steps of 1.0 and 2.0, a lowest level 8 above
        // the target moves the black level by 8 at contrast 0, but by 4 at contrast 1 or more.
        const double divisor = getContrast() < 1 ? m_data->dParam("blackLevelStep")
                                                 : m_data->dParam("blackLevelStepContrast");
        setBlackLevel(saturated(qint64(getBlackLevel())
            + blackLevelCorrection(
                spectrum->minIntencity(), m_data->iParam("spectrumMin"), divisor)));
        return;
    }
    fail(tr("Can't calibrate device."));
}

void Calibrator::endSerie()
{
    // The controller passes on only the end of the latest request's series: once this run has
    // asked for its series, no end from before reaches it.
    if (!m_active || !m_serieRunning)
        return;
    // Cleared before the switch, because a case may start the next series, which raises it again.
    m_serieRunning = false;
    m_cameraTimer.stop();
    switch (m_workState) {
    case FIRST_CHECK_SERIE:
        // False means that a new power was written, so paramsSent carries on, or that the run has
        // failed; in both cases nothing is left to do here.
        if (!calcAndSetNewVoltageGM2(FIRST_CHECK_POWER_SET, true))
            return;
        if (checkSpectrumMin() && checkSpectrumWidth()) {
            m_workState = MAIN_SERIE;
            m_retries = 0;
            startCalibrationSerie(m_data->iParam("numImages"), false);
        } else {
            setBrightnessAndContrast(
                m_data->iParam("startBrightness"), m_data->iParam("startContrast"));
            // The state has to be set before the write, since paramsSent picks the next step by
            // it.
            m_workState = SPECTRUM_START_SET;
            setBlackLevel(m_data->iParam("startBlackLevel"));
        }
        break;
    case MAIN_SERIE:
        if (!calcAndSetNewVoltageGM2(MAIN_SERIE, false))
            return;
        // Takes back the offset that setDelayPulseFan added for measuring: with a powerDelta of
        // 15, a power of 315 that met the band is left at 300.
        if (m_data->iParam("powerDelta") != 0) {
            m_workState = POWER_RESTORE;
            setPowerLevel(saturated(qint64(getPowerLevel()) - m_data->iParam("powerDelta")), true);
        } else {
            endCalibration();
        }
        break;
    case VOLTAGE_SERIE:
        if (calcAndSetNewVoltage())
            endCalibration();
        break;
    default:
        stop();
        break;
    }
}

// True once the mean area lies in the band. Retries are counted before the write, so a limit of 5
// allows five voltage changes and six series. After a write the result is false and the run goes
// on through paramsSent and the warm-up.
bool Calibrator::calcAndSetNewVoltage()
{
    const int mid = int(mean(m_areas));
    const int voltage = m_controller->parameter(QLatin1String(ParamVoltage)).toInt();
    const VoltageStep step = voltageStep(mid, voltage, m_data->iParam("lowAreaBound"),
        m_data->iParam("highAreaBound"), m_data->iParam("pulseK"), m_data->iParam("lowPowerLevel"),
        m_data->iParam("highPowerLevel"));
    LOG.noquote() << QStringLiteral("midarea: %1, old voltage: %2, new voltage: %3")
                         .arg(mid)
                         .arg(voltage)
                         .arg(step.voltage);
    switch (step.outcome) {
    case VoltageStep::InBand:
        return true;
    case VoltageStep::Write:
        if (m_retries >= m_data->iParam("maxRetriesCount")) {
            fail(tr("Can't calibrate device."));
            return false;
        }
        ++m_retries;
        LOG.noquote() << QStringLiteral("Set new params: %1 -> %2").arg(voltage).arg(step.voltage);
        m_controller->setParameter(QLatin1String(ParamVoltage), step.voltage);
        writeParameters();
        return false;
    case VoltageStep::OutOfBounds:
        LOG.noquote() << QStringLiteral("Voltage out of bounds.");
        break;
    case VoltageStep::Stuck:
        break;
    }
    // The mean area stays outside the band: such a result must not become the calibration.
    fail(tr("Calibration has failed. Please check the connection of the calibration cable and "
            "try again. If the problem persists - contact your local representative."));
    return false;
}

// state is what paramsSent will find after a change of power, and first selects the band. With
// GLIMORA2's defaults a mean of 12700 passes the first check (11800 to 12800) but not the main
// series (12049 to 12551): (12700 - 12300) / 500 = 0.8 rounds to 1, and a power of 30 becomes 29.
bool Calibrator::calcAndSetNewVoltageGM2(CalibrationWorkState state, bool first)
{
    const double mid = mean(m_areas);
    const int low = m_data->iParam(first ? "lowAreaBoundFirst" : "lowAreaBound");
    const int high = m_data->iParam(first ? "highAreaBoundFirst" : "highAreaBound");
    LOG.noquote() << "End serie. Mid Area" << mid << " (" << low << ", " << high << ")";
    const PowerStep step = powerStep(mid, getPowerLevel(), low, high, m_data->iParam("targetArea"),
        m_data->iParam("pulseK"), m_data->iParam("lowPowerLevel"),
        m_data->iParam("highPowerLevel"));
    switch (step.outcome) {
    case PowerStep::InBand:
        LOG << "Area in bounds.";
        return true;
    case PowerStep::Write:
        // Set only when a write follows; in the band, endSerie chooses the next state itself.
        m_workState = state;
        setPowerLevel(step.power, true);
        return false;
    case PowerStep::TooLow:
        LOG << "Very low mid area.";
        break;
    case PowerStep::Stuck:
        LOG << "Cant change power.";
        break;
    }
    fail(tr("Calibration has failed. Please check the connection of the calibration cable and "
            "try again. If the problem persists - contact your local representative."));
    return false;
}

// Gathers power, delay and fan in the controller's parameters and sends them with one write, so
// that a single paramsSent starts the first check.
void Calibrator::setDelayPulseFan()
{
    m_workState = PREPARE_DEVICE;
    const int delta = m_data->iParam("powerDelta");
    if (delta != 0)
        setPowerLevel(saturated(qint64(getPowerLevel()) + delta), false);
    // Tested with the offset included: a power of 100 plus a powerDelta of 15 is 115, below a
    // lowest level of 160, so the run starts from the middle level of 300.
    if (getPowerLevel() < m_data->iParam("lowPowerLevel"))
        setPowerLevel(m_data->iParam("midPowerLevel"), false);
    m_controller->setParameter(QLatin1String(ParamDelay2), m_data->iParam("delay"));
    if (m_controller->fanSupported())
        m_controller->setParameter(QLatin1String(ParamFanOn), 1);
    writeParameters();
}

// Continues the run after each write. The power loops count their retries here, after the new
// power was sent, whereas the voltage loop counts before it writes.
void Calibrator::paramsSent()
{
    if (!m_active)
        return;
    m_cameraTimer.stop();
    switch (m_workState) {
    case VOLTAGE_SERIE:
        // The new voltage is not measured at once: ticker starts the next series when the pause is
        // over.
        m_workState = WARMUP_WAIT;
        setWaiting(true);
        break;
    case PREPARE_DEVICE:
        m_retries = 0;
        m_workState = FIRST_CHECK_SERIE;
        startCalibrationSerie(m_data->iParam("numImagesFirstCheck"), false);
        break;
    case FIRST_CHECK_POWER_SET:
        // The power loop of the first check ends after the retry count, as the main one does.
        if (m_retries >= m_data->iParam("maxRetriesCount")) {
            fail(tr("Can't calibrate device."));
            return;
        }
        ++m_retries;
        m_workState = FIRST_CHECK_SERIE;
        startCalibrationSerie(m_data->iParam("numImagesFirstCheck"), false);
        break;
    case SPECTRUM_SCAN:
        makeScan();
        break;
    case SPECTRUM_START_SET:
        // Both counts start here, once for all the scans that follow; SPECTRUM_SCAN leaves them as
        // they are.
        m_retries = 0;
        m_widthRetries = 0;
        m_workState = SPECTRUM_SCAN;
        makeScan();
        break;
    case MAIN_SERIE:
        if (m_retries < m_data->iParam("maxRetriesCount")) {
            ++m_retries;
            // Unlike the first check, a repeated main series waits delayTime after the write
            // before it is requested.
            startCalibrationSerie(m_data->iParam("numImages"), true);
        } else {
            fail(tr("Can't calibrate device."));
        }
        break;
    case POWER_RESTORE:
        endCalibration();
        break;
    // These states wait for ticks or for frames, not for a write, so an answer moves nothing.
    case WARMUP_WAIT:
    case FIRST_CHECK_SERIE:
        break;
    }
}

// With an interval of 10, tick 4 emits wait(6) and tick 10 starts the series. The state changes
// before that, so later ticks cannot start a second one.
void Calibrator::ticker(int counter)
{
    if (!m_active || m_workState != WARMUP_WAIT)
        return;
    const int left = warmupLeft(m_interval, counter);
    if (left > 0) {
        emit wait(left);
        return;
    }
    setWaiting(false);
    m_workState = VOLTAGE_SERIE;
    startCalibrationSerie(m_data->iParam("numImages"), false);
}

void Calibrator::serieCounterChanged()
{
    const int max = m_controller->serieMaxCounter();
    // Keeps the division below from a maximum of 0. Three of four frames give 75.
    if (max < 1)
        return;
    setProgress(m_controller->serieCounter() * 100.0 / max);
}

void Calibrator::connectionChanged()
{
    if (m_controller->connected()) {
        m_data->setType(m_controller->deviceType(), m_controller->chipId(),
            QLatin1String(m_calibrationSection));
        return;
    }
    // The run ends first; the values then go into the group named by the last setType, which needs
    // no connected camera.
    stop();
    m_data->save();
}

// Reached only after a series whose mean area lay in the band. m_areas and m_intensities still
// hold that series, as restoring the power does not clear them, and the result is computed from
// them.
void Calibrator::endCalibration()
{
    LOG.noquote() << QStringLiteral("Calibration complete");
    m_active = false;
    disconnectController();
    setWorking(false);
    setWaiting(false);

    const QString chipId = m_controller->chipId();
    m_lastResult = calibrationResult(chipId, m_controller->deviceName(), m_areas, m_intensities);
    const qint64 now = QDateTime::currentSecsSinceEpoch();

    if (m_offline) {
        const DownloadSource* source = ContentSourceManager::instance()->getDownloadSource(
            ContentSourceManager::EXP_DOWNLOAD_SOURCE);
        if (!source) {
            LOG.noquote() << QStringLiteral("Calibration session not stored: no cache folder");
            emit complete(false);
            return;
        }
        // The name is this session's own before it is written: no other save takes it.
        QString cause;
        const QString fileName = FileWrite::reserveNumbered(source->getCacheDir(),
            QLatin1String(OfflinePrefix), QLatin1String(OfflineExtension), &cause);
        if (fileName.isEmpty()) {
            LOG.noquote() << QStringLiteral("Calibration session not stored: can't write in %1: %2")
                                 .arg(source->getCacheDir(), cause);
            emit error(tr("Can't write the calibration session %1: %2")
                           .arg(shownPath(source->getCacheDir()), cause));
            emit complete(false);
            return;
        }
        DataFile file;
        file.setFileName(fileName);
        file.setIsOffline(true);
        file.setChipId(chipId);
        file.setExpType(ExperimentTypes::CALIBRATION_SCAN);
        file.setOfflineDataString(
            QString::fromUtf8(QJsonDocument(m_lastResult).toJson(QJsonDocument::Compact)));
        const bool saved = file.saveFile();
        // The date counts only once the session is on disk for its later upload.
        if (saved) {
            m_lastOfflineFile = fileName;
            // The online date becomes 0, so an online calibration stays due while the offline one
            // counts for today.
            setCalibrationDates(chipId, 0, quint64(now));
        } else {
            // Removes the file behind the reserved name, so that a failed save leaves no unusable
            // session in the folder.
            QFile::remove(fileName);
            LOG.noquote() << QStringLiteral("Calibration session not stored: can't write %1: %2")
                                 .arg(fileName, file.saveError());
            emit error(tr("Can't write the calibration session %1: %2")
                           .arg(shownPath(fileName), file.saveError()));
        }
        emit complete(saved);
        return;
    }

    emit uploadCalibration();
    // As in start, the calibrator may be gone when the service has answered.
    const QPointer<Calibrator> self(this);
    const int result = m_rpc->setCalibration(m_lastResult);
    if (!self)
        return;
    emit endUploadCalibration();
    if (result == 0) {
        // An accepted upload counts for both kinds, so neither is due again on this UTC date.
        // After a failure both dates stay as they were.
        setCalibrationDates(chipId, quint64(now), quint64(now));
        emit complete(true);
    } else {
        emit error(tr("Error calculating data. Please try again."));
        emit complete(false);
    }
}

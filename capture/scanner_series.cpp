// The series, the environment data, the capture intervals, the video, the import and the
// offline documents of the session controller.

#include "capture/scanner.h"

#include "app/blockingcall.h"
#include "app/debuglogger.h"
#include "app/devicetype.h"
#include "app/ellipse.h"
#include "app/utils.h"
#include "app/utilsgui.h"
#include "capture/capturekeys.h"
#include "capture/capturetimes.h"
#include "capture/experimenttempfile.h"
#include "capture/offlinedocuments.h"
#include "capture/videoencoder.h"
#include "device/devicecontroller.h"
#include "document/datafile.h"
#include "document/fingerparam.h"
#include "document/offlinefingercache.h"
#include "server/userdata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

#include <cmath>

// ---- Series ------------------------------------------------------------------------------

bool Scanner::prepareToStartSerie()
{
    setCanScan(false);
    setCanReset(false);
    setCanStop(true);
    setCanAnalyze(false);
    if (!prepareToStart()) {
        // No session, no series.
        setCanStop(false);
        setCanScan(scanAllowed());
        setCanReset(true);
        return false;
    }
    if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN) {
        // Without its journal a series would be lost with the program: it does not start.
        QString cause;
        m_journalFailed = false;
        m_journal = ExperimentTempFile::create(UserData::instance()->login(), m_cardId, m_userName,
            m_userSex, m_userBirthday, m_controller->chipId(), m_startTime,
            ExperimentTypes::ENVIRONMENT_SCAN, &cause);
        if (!m_journal) {
            setError(tr("Can't write the series journal %1: %2. The series did not start.")
                         .arg(shownPath(ExperimentTempFile::fileName()), cause));
            setExpStarted(false);
            setCanStop(false);
            setCanScan(scanAllowed());
            setCanReset(true);
            return false;
        }
        m_frameCounter = 0;
        setOnPreview(true);
        m_videoFileName.clear();
        if (m_recordVideo)
            startVideo();
    }
    setIsWaiting(true);
    setWaitSeconds(m_captureTimes->numSkipTime() / 1000);
    return true;
}

void Scanner::startSerie(int interval, int numimages, int maxbadimages)
{
    clearError();
    if (!prepareToStartSerie())
        return;
    m_controller->startSerie(interval, numimages, 0, 0, maxbadimages);
}

void Scanner::stopSerie()
{
    m_controller->stopSerie();
}

void Scanner::stopRunningSerie()
{
    // A series of this session's must not go on with nobody to take its frames.
    if (m_expStarted && m_controller->isSerie())
        m_controller->stopSerie();
}

void Scanner::discard()
{
    // A series of the session stops with it, and the rows it recorded go with their journal.
    // Pictures still to be imported are not fed: an imported series ends as its queue does.
    stopRunningSerie();
    m_importQueue.clear();
    queueImportStep();
    m_environmentData.clear();
    ExperimentTempFile::remove(m_journal);
    reset();
}

void Scanner::endSerie()
{
    // Frames still waiting belong to the series: it ends after them.
    if (m_handlingFrames || BlockingCall::isRunning() || !m_frames.isEmpty()) {
        m_endSeriePending = true;
        BlockingCall::afterCalls(this, &Scanner::drainFrames);
        return;
    }
    finishSerie();
}

void Scanner::finishSerie()
{
    m_importSerie = false;
    setCanScan(scanAllowed());
    setCanReset(true);
    setCanStop(false);
    setIsWaiting(false);
    if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN) {
        if (m_isVideoRecording)
            stopVideo(false);
        if (!m_environmentData.isEmpty())
            nameVideoAfterSession();
        setOnPreview(false);
        if (!m_environmentData.isEmpty()) {
            calculate();
        } else if (m_expStarted) {
            // Stopped in its skip time: its journal holds no row to keep. A discarded series
            // has ended its session already.
            ExperimentTempFile::remove(m_journal);
            setExpStarted(false);
            emit serieRecordedNothing();
        }
    } else if (m_currentMode == ExperimentTypes::ONEFINGER_SCAN) {
        setCanAnalyze(allDataGet());
    }
}

void Scanner::handleEnvironmentFrame(const Frame& frame)
{
    setOnPreview(m_frameCounter < m_captureTimes->numSkipPreviewPointsEnvironment());
    ++m_frameCounter;
    if (m_frameCounter > m_captureTimes->numSkipPoints())
        addEnvironmentData(frame.time, frame.param->area(), frame.param->midIntensity());
    emit imageReceived(m_frameCounter);
    if (!m_isVideoRecording)
        return;
    const QImage& picture = frame.image;
    const bool fits = picture.format() == QImage::Format_Indexed8
        || picture.format() == QImage::Format_Grayscale8;
    if (!fits || !m_videoEncoder->addFrame(imageToByteArray(picture).constData())) {
        LOG.noquote() << QStringLiteral("Can't add frame to video.");
        LOG.noquote() << m_videoEncoder->errorString();
        setError(tr("Video recording stopped: %1").arg(m_videoEncoder->errorString()));
        stopVideo(true);
    }
}

QString Scanner::dataRow(quint32 time, int area, double midIntensity)
{
    return QStringLiteral("%1;%2;%3")
        .arg(time)
        .arg(area)
        .arg(QString::number(midIntensity, 'g', QLocale::FloatingPointShortest));
}

void Scanner::addEnvironmentData(const QDateTime& time, int area, double midIntensity)
{
    const quint32 seconds = quint32(time.toSecsSinceEpoch());
    if (m_firstDataTime == 0)
        m_firstDataTime = seconds;
    ++m_dataRowCount;
    m_lastDataTime = seconds;
    const QString row = dataRow(seconds, area, midIntensity);
    m_environmentData += OfflineFingerCache::RecordSeparator + row;
    appendToJournal(row);
}

void Scanner::appendToJournal(const QString& row)
{
    if (!m_journal || m_journalFailed)
        return;
    QString cause;
    if (ExperimentTempFile::append(*m_journal, row, &cause))
        return;
    // The journal keeps the rows before; the series stops at once instead of going on
    // unprotected, and ends as usual with the rows it has.
    m_journalFailed = true;
    setError(tr("Can't write the series journal %1: %2. The series stopped; the rows recorded "
                "before are kept.")
                 .arg(shownPath(m_journal->fileName()), cause));
    stopAfterFailedWrite();
}

void Scanner::stopAfterFailedWrite()
{
    // An import ends by itself once its queue is empty.
    if (!m_importQueue.isEmpty()) {
        m_importQueue.clear();
        return;
    }
    if (m_isSerie)
        stopSerie();
}

QString Scanner::cleanLabel(const QString& label)
{
    QString text = label;
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    text.replace(QLatin1Char(';'), QLatin1Char(','));
    // Removing one separator may join the halves of another.
    while (text.contains(OfflineFingerCache::RecordSeparator))
        text.remove(OfflineFingerCache::RecordSeparator);
    return text.trimmed();
}

void Scanner::addLabel(const QString& label)
{
    if (m_currentMode != ExperimentTypes::ENVIRONMENT_SCAN || m_dataRowCount <= 0)
        return;
    const QString text = cleanLabel(label);
    if (text.isEmpty())
        return;
    const QString row = QLatin1String(CaptureKeys::LabelRowPrefix) + QString::number(m_dataRowCount)
        + QLatin1Char(';') + text;
    m_environmentData += OfflineFingerCache::RecordSeparator + row;
    appendToJournal(row);
}

// ---- Capture interval --------------------------------------------------------------------

int Scanner::captureDelayTime() const
{
    return m_captureTimes->captureDelayTime();
}

void Scanner::setCaptureDelayTime(int interval)
{
    if (m_controller->deviceType() == DeviceType::GLIMORA) {
        m_captureTimes->setCaptureDelayTime(interval);
        return;
    }
    m_captureTimes->setCaptureDelayTimeGM2(interval);
    m_captureTimes->applyDefaults(2);
}

int Scanner::findFPSIndex(int interval_ms) const
{
    for (int i = 0; i < m_fpsOffered.size(); ++i) {
        if (m_fpsOffered.at(i).intervalMs == interval_ms)
            return i;
    }
    for (int i = 0; i < m_fpsOffered.size(); ++i) {
        if (m_fpsOffered.at(i).intervalMs == 5000)
            return i;
    }
    return 0;
}

QStringList Scanner::fpsList() const
{
    QStringList captions;
    for (const FPSData& entry : m_fpsOffered)
        captions.append(entry.caption);
    return captions;
}

int Scanner::fpsInterval(int index) const
{
    if (index < 0 || index >= m_fpsOffered.size())
        return 1000;
    return m_fpsOffered.at(index).intervalMs;
}

// ---- Video -------------------------------------------------------------------------------

QString Scanner::videoName(const QDateTime& time) const
{
    const QDateTime local = time.toLocalTime();
    return QStringLiteral("%1_%2_%3.%4")
        .arg(tr("Dynamic"), local.toString(QStringLiteral("yyyy-MM-dd-hh-mm")))
        .arg(local.toSecsSinceEpoch())
        .arg(VideoEncoder::extension());
}

void Scanner::startVideo()
{
    const FPSData entry = m_fpsOffered.value(findFPSIndex(captureDelayTime()));
    m_videoFileName
        = checkLocalDirectory(QLatin1String(CaptureKeys::VideoFolder)) + videoName(m_startTime);
    QSize size = m_controller->imageSize();
    if (!size.isValid())
        size = QSize(DeviceController::FakeWidth, DeviceController::FakeHeight);
    if (m_videoEncoder->start(
            m_videoFileName, entry.frameCount, entry.periodSeconds, size.width(), size.height())) {
        setIsVideoRecording(true);
        return;
    }
    // The series goes on without its video; the user is told.
    LOG.noquote() << QStringLiteral("Can't start video recording.");
    LOG.noquote() << m_videoEncoder->errorString();
    setError(tr("Can't start video recording: %1").arg(m_videoEncoder->errorString()));
}

void Scanner::stopVideo(bool failed)
{
    const bool ended = m_videoEncoder->end();
    if (!ended && !failed) {
        LOG.noquote() << QStringLiteral("Can't stop video recording.");
        LOG.noquote() << m_videoEncoder->errorString();
        setError(tr("Can't finish the video: %1").arg(m_videoEncoder->errorString()));
    }
    setIsVideoRecording(false);
}

void Scanner::nameVideoAfterSession()
{
    // The video starts before the wait, the session at its first data row: the viewer finds
    // the video by the session's time, so the video takes that time once it is written.
    if (m_videoFileName.isEmpty() || !QFile::exists(m_videoFileName))
        return;
    const QString named = QFileInfo(m_videoFileName).absolutePath() + QLatin1Char('/')
        + videoName(sessionCreated());
    if (named == m_videoFileName)
        return;
    // An existing file of that name is never replaced; the viewer then finds the video by the
    // time it began.
    if (QFile::exists(named) || !QFile::rename(m_videoFileName, named)) {
        LOG.noquote() << QStringLiteral("Can't rename the video %1 to %2")
                             .arg(m_videoFileName, QFileInfo(named).fileName());
        return;
    }
    m_videoFileName = named;
}

// ---- Import ------------------------------------------------------------------------------

void Scanner::import(const QString& directory)
{
    if (!m_canScan)
        return;
    clearError();
    m_importQueue.clear();
    const QString filter = QStringLiteral("*.bmp");
    bool refused = false;
    switch (m_currentMode) {
    case ExperimentTypes::ENVIRONMENT_SCAN: {
        const QFileInfoList files = listDirectory(directory, filter, QString(), QDir::Name);
        if (!files.isEmpty()) {
            ImportImageRecord first;
            first.path = files.first().absoluteFilePath();
            // The skipped frames of the series are filled with the first picture.
            for (int i = 0; i < m_captureTimes->numSkipPoints(); ++i)
                m_importQueue.enqueue(first);
            for (const QFileInfo& file : files) {
                ImportImageRecord record;
                record.path = file.absoluteFilePath();
                m_importQueue.enqueue(record);
            }
        }
        if (!m_importQueue.isEmpty()) {
            if (!prepareToStartSerie()) {
                m_importQueue.clear();
                refused = true;
                break;
            }
            m_importSerie = true;
            setIsSerie(true);
        }
        break;
    }
    case ExperimentTypes::FULL_SCAN:
        for (int finger = 0; finger < FingerType::Count; ++finger)
            scanFingerToImport(FingerType::Type(finger), directory);
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        scanFingerToImport(FingerType::FINGER_4L, directory);
        scanFingerToImport(FingerType::FINGER_4R, directory);
        break;
    case ExperimentTypes::ONEFINGER_SCAN: {
        const QFileInfoList files = listDirectory(directory, filter, QString(), QDir::Name);
        for (const QFileInfo& file : files) {
            ImportImageRecord record;
            record.path = file.absoluteFilePath();
            m_importQueue.enqueue(record);
        }
        break;
    }
    default:
        refused = true;
        break;
    }
    // A folder with pictures of other names than the session takes would import nothing.
    if (m_importQueue.isEmpty() && !refused)
        setError(tr("The folder %1 holds no pictures this session can import.")
                     .arg(shownPath(directory)));
    queueImportStep();
}

void Scanner::scanFingerToImport(FingerType::Type finger, const QString& directory)
{
    const QFileInfoList files = listDirectory(
        directory, OldFingerNames.value(finger) + QStringLiteral("*.bmp"), QString(), QDir::NoSort);
    if (files.isEmpty())
        return;
    ImportImageRecord record;
    record.path = files.first().absoluteFilePath();
    record.finger = finger;
    m_importQueue.enqueue(record);
}

QImage Scanner::importedPicture(const ImportImageRecord& record)
{
    QString why;
    const QImage picture = loadPictureFile(record.path, &why);
    if (picture.isNull()) {
        // The import goes on with the next file; the user learns which one was left out.
        LOG.noquote() << QStringLiteral("Can't read the picture %1").arg(record.path);
        setError(why);
    }
    return picture;
}

void Scanner::importImage()
{
    if (m_importQueue.isEmpty()) {
        if (m_controller->manualClean())
            m_controller->setManualClean(false);
        // The last picture of an imported series has been handled: the series ends now.
        if (m_importSerie) {
            m_importSerie = false;
            setIsSerie(false);
            stopSerie();
        }
        return;
    }
    // Pictures go one at a time: the next one follows the frame of this one.
    if (m_handlingFrames || m_importInFlight)
        return;
    if (!prepareToStart()) {
        // No session on the service: the import stops, the cache stays as it was.
        m_importQueue.clear();
        m_importSerie = false;
        setIsSerie(false);
        return;
    }
    switch (m_currentMode) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
    case ExperimentTypes::ONEFINGER_SCAN: {
        const ImportImageRecord record = m_importQueue.dequeue();
        if (m_currentMode == ExperimentTypes::ONEFINGER_SCAN && !record.image.isNull()) {
            m_importInFlight = true;
            sendFinger(FingerType::Type(record.finger), record.index, record.image, std::nullopt);
            break;
        }
        QDateTime time = m_startTime;
        if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN)
            time = time.addMSecs(qint64(m_frameCounter) * captureDelayTime());
        const QImage picture = importedPicture(record);
        if (picture.isNull()) {
            queueImportStep();
            break;
        }
        m_importInFlight = true;
        m_controller->sendImageToDevice(picture, time, std::nullopt, 0);
        break;
    }
    case ExperimentTypes::FULL_SCAN:
    case ExperimentTypes::STRESSTEST_SCAN: {
        const ImportImageRecord record = m_importQueue.dequeue();
        const QImage picture = record.image.isNull() ? importedPicture(record) : record.image;
        if (picture.isNull()) {
            queueImportStep();
            break;
        }
        std::optional<FrameEllipse> ellipse;
        if (record.customEllipse)
            ellipse = FrameEllipse {record.cx, record.cy, record.axisA, record.axisB, record.theta};
        m_importInFlight = true;
        sendFinger(FingerType::Type(record.finger), record.index, picture, ellipse);
        break;
    }
    default:
        break;
    }
}

void Scanner::cleanImages()
{
    setCleanImagesEnabled(false);
    m_controller->setManualClean(true);
    const QList<int> indexes = m_offlineCache->indexes();
    for (int index : indexes) {
        ImportImageRecord record;
        FingerType::Type finger = FingerType::FINGER_1R;
        if (!m_offlineCache->getFingerImage(index, record.image)
            || !m_offlineCache->getFingerType(index, finger))
            continue;
        record.finger = finger;
        record.index = index;
        m_importQueue.enqueue(record);
    }
    queueImportStep();
}

void Scanner::ellipseUp()
{
    const QList<int> indexes = m_offlineCache->indexes();
    for (int index : indexes) {
        ImportImageRecord record;
        FingerType::Type finger = FingerType::FINGER_1R;
        Ellipse ellipse;
        if (!m_offlineCache->getFingerImage(index, record.image)
            || !m_offlineCache->getFingerType(index, finger)
            || !m_offlineCache->getFingerEllipse(index, &ellipse))
            continue;
        if (qFuzzyCompare(ellipse.theta(), UprightTheta))
            continue;
        record.finger = finger;
        record.index = index;
        record.customEllipse = true;
        record.cx = ellipse.cx();
        record.cy = ellipse.cy();
        record.axisA = ellipse.axisA();
        record.axisB = ellipse.axisB();
        record.theta = UprightTheta;
        m_importQueue.enqueue(record);
    }
    queueImportStep();
}

// ---- Offline documents -------------------------------------------------------------------

QDateTime Scanner::sessionCreated() const
{
    // A series starts when its first row was recorded, after the wait before it.
    return m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN && m_firstDataTime
        ? QDateTime::fromSecsSinceEpoch(m_firstDataTime, Qt::UTC)
        : m_startTime.toUTC();
}

bool Scanner::saveOfflineExperiment(QString& path)
{
    path.clear();
    QString data;
    int length = 0;
    if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN && !m_environmentData.isEmpty()) {
        data = m_environmentData;
        length = int(m_lastDataTime - m_firstDataTime);
    } else if (m_currentMode == ExperimentTypes::FULL_SCAN
        || m_currentMode == ExperimentTypes::STRESSTEST_SCAN
        || m_currentMode == ExperimentTypes::ONEFINGER_SCAN) {
        QString error;
        data = m_offlineCache->getOfflineString(&error);
        if (data.isEmpty()) {
            if (!error.isEmpty())
                setError(error);
            return false;
        }
    } else {
        return false;
    }

    DataFile document;
    document.setComments(m_comments);
    const QDateTime created = sessionCreated();
    document.setCreated(created);
    document.setModified(created);
    document.setIsOffline(true);
    document.setUserName(m_userName);
    document.setUserSex(m_userSex);
    document.setUserBirthday(m_userBirthday);
    document.setChipId(m_controller->chipId());
    document.setExpType(m_currentMode);
    document.setOfflineDataString(data);
    document.setExpLength(length);
    // The name is the session's own before anything is written, and its journal names it
    // before it is written: a kill on the way never stores the session twice.
    const bool series = m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN;
    bool noted = false;
    QString failed;
    QString cause;
    path = OfflineDocuments::save(
        document,
        [this, series](const QString& name) {
            if (!series)
                return m_offlineCache->noteSaving(name);
            return m_journal && ExperimentTempFile::noteStored(*m_journal, name);
        },
        &noted, &failed, &cause);
    if (path.isEmpty()) {
        setError(tr("Can't write the experiment to %1: %2").arg(shownPath(failed), cause));
        return false;
    }
    if (series) {
        m_environmentData.clear();
        // Only this series' own journal goes; one that waits for its upload stays.
        ExperimentTempFile::remove(m_journal);
    } else {
        // The pictures now go with the document, once its upload was accepted.
        m_offlineCache->handOver(path);
    }
    return true;
}

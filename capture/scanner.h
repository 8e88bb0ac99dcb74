#pragma once

#include "app/experimenttypes.h"
#include "app/fingercheckstate.h"
#include "app/fingertype.h"
#include "capture/fingercheck.h"
#include "capture/statistics.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <memory>
#include <optional>

class CaptureTimes;
class DeviceController;
class Ellipse;
class FingerParam;
class OfflineFingerCache;
class QFile;
class RPCWorker;
class VideoEncoder;

// The controller of one measurement session: it asks the camera for frames, stores every
// captured finger in the offline finger cache and, online, sends it to the service, decides
// the finger order, checks the placement of a full or stress scan, runs environment and
// one-finger series with their data rows, journal and video, imports pictures from folders and
// ends the session with the service's calculation, an upload or an offline document. It keeps
// the session state as properties for the capture screen and draws nothing.
//
// Frames are handled one at a time and in order: a frame that arrives while another one waits
// for the service is queued with its own copy of the analysis and handled afterwards.
class Scanner : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool offline READ offline WRITE setOffline NOTIFY offlineChanged)
    Q_PROPERTY(ExperimentTypes::Type currentMode READ currentMode NOTIFY currentModeChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool expStarted READ expStarted NOTIFY expStartedChanged)
    Q_PROPERTY(int expId READ expId NOTIFY expIdChanged)
    Q_PROPERTY(bool canScan READ canScan NOTIFY canScanChanged)
    Q_PROPERTY(bool canStop READ canStop NOTIFY canStopChanged)
    Q_PROPERTY(bool canReset READ canReset NOTIFY canResetChanged)
    Q_PROPERTY(bool canAnalyze READ canAnalyze NOTIFY canAnalyzeChanged)
    Q_PROPERTY(bool scanning READ scanning NOTIFY scanningChanged)
    Q_PROPERTY(bool isSerie READ isSerie NOTIFY isSerieChanged)
    Q_PROPERTY(int serieCounter READ serieCounter NOTIFY serieCounterChanged)
    Q_PROPERTY(int serieMaxCounter READ serieMaxCounter NOTIFY serieMaxCounterChanged)
    Q_PROPERTY(bool incrementFingerIndex READ incrementFingerIndex WRITE setIncrementFingerIndex
            NOTIFY incrementFingerIndexChanged)
    Q_PROPERTY(bool isWaiting READ isWaiting NOTIFY isWaitingChanged)
    Q_PROPERTY(int waitSeconds READ waitSeconds NOTIFY waitSecondsChanged)
    Q_PROPERTY(bool onPreview READ onPreview NOTIFY onPreviewChanged)
    Q_PROPERTY(bool isVideoRecording READ isVideoRecording NOTIFY isVideoRecordingChanged)
    Q_PROPERTY(bool recordVideo READ recordVideo WRITE setRecordVideo NOTIFY recordVideoChanged)
    Q_PROPERTY(bool needToCalibrate READ needToCalibrate NOTIFY needToCalibrateChanged)
    Q_PROPERTY(bool autoCleanEnabled READ autoCleanEnabled NOTIFY autoCleanEnabledChanged)
    Q_PROPERTY(bool autoClean READ autoClean WRITE setAutoClean NOTIFY autoCleanChanged)
    Q_PROPERTY(bool cleanImagesEnabled READ cleanImagesEnabled NOTIFY cleanImagesEnabledChanged)
    Q_PROPERTY(int cardId READ cardId WRITE setCardId NOTIFY cardIdChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(int userSex READ userSex WRITE setUserSex NOTIFY userSexChanged)
    Q_PROPERTY(
        QDate userBirthday READ userBirthday WRITE setUserBirthday NOTIFY userBirthdayChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY commentsChanged)
    Q_PROPERTY(FingerType::Type currentFinger READ currentFinger WRITE setCurrentFinger NOTIFY
            currentFingerChanged)
    Q_PROPERTY(int currentFingerIndex READ currentFingerIndex WRITE setCurrentFingerIndex NOTIFY
            currentFingerIndexChanged)
    Q_PROPERTY(bool isError READ isError NOTIFY isErrorChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)
    Q_PROPERTY(bool isErrorFingers READ isErrorFingers NOTIFY isErrorFingersChanged)
    Q_PROPERTY(QString errorFingersString READ errorFingersString NOTIFY errorFingersStringChanged)
    Q_PROPERTY(bool batteryPresent READ batteryPresent NOTIFY batteryPresentChanged)
    Q_PROPERTY(int battery READ battery NOTIFY batteryChanged)
    Q_PROPERTY(bool lowBattery READ lowBattery NOTIFY lowBatteryChanged)
    Q_PROPERTY(QImage image READ image NOTIFY imageReceived)
    Q_PROPERTY(QImage imageFiltered READ imageFiltered NOTIFY imageReceived)
    Q_PROPERTY(QDateTime imageDateTime READ imageDateTime NOTIFY imageReceived)
    Q_PROPERTY(uint imageDateTimeT READ imageDateTimeT NOTIFY imageReceived)
    Q_PROPERTY(FingerParam* fingerParameters READ fingerParameters NOTIFY imageReceived)

public:
    using FingerCheckState = FingerCheck::State;

    // One entry of the capture-interval list.
    struct FPSData
    {
        int frameCount = 1;
        int periodSeconds = 1;
        int intervalMs = 1000;
        QString caption;
    };

    // One picture waiting to be fed through the frame analysis.
    struct ImportImageRecord
    {
        QString path;
        qint32 finger = 0;
        int index = 0;
        QImage image;
        bool customEllipse = false;
        double cx = 0;
        double cy = 0;
        double axisA = 0;
        double axisB = 0;
        double theta = 0;
    };

    // The device parameter that reports the battery, and the charge below which it is low.
    static constexpr const char* BatteryParameterName = "battery";
    static constexpr int LowBatteryLevel = 30;
    // The upright finger ellipse.
    static constexpr double UprightTheta = 4.71238898038469;
    // Finger picture file names of the import, by finger.
    static const QStringList OldFingerNames;

    explicit Scanner(QObject* parent = nullptr);
    ~Scanner() override;

    bool offline() const { return m_offline; }
    void setOffline(bool offline);
    ExperimentTypes::Type currentMode() const { return m_currentMode; }
    bool connected() const { return m_connected; }
    bool busy() const { return m_busy; }
    bool expStarted() const { return m_expStarted; }
    int expId() const { return m_expId; }
    bool canScan() const { return m_canScan; }
    void setCanScan(bool value);
    bool canStop() const { return m_canStop; }
    bool canReset() const { return m_canReset; }
    bool canAnalyze() const { return m_canAnalyze; }
    bool scanning() const { return m_scanning; }
    bool isSerie() const { return m_isSerie; }
    int serieCounter() const { return m_serieCounter; }
    int serieMaxCounter() const { return m_serieMaxCounter; }
    bool incrementFingerIndex() const { return m_incrementFingerIndex; }
    void setIncrementFingerIndex(bool value);
    bool isWaiting() const { return m_isWaiting; }
    int waitSeconds() const { return m_waitSeconds; }
    bool onPreview() const { return m_onPreview; }
    bool isVideoRecording() const { return m_isVideoRecording; }
    bool recordVideo() const { return m_recordVideo; }
    // Remembered in the settings.
    void setRecordVideo(bool value);
    bool needToCalibrate() const { return m_needToCalibrate; }
    bool autoCleanEnabled() const { return m_autoCleanEnabled; }
    bool autoClean() const;
    void setAutoClean(bool value);
    bool cleanImagesEnabled() const { return m_cleanImagesEnabled; }
    int cardId() const { return m_cardId; }
    void setCardId(int value);
    QString userName() const { return m_userName; }
    void setUserName(const QString& value);
    int userSex() const { return m_userSex; }
    void setUserSex(int value);
    QDate userBirthday() const { return m_userBirthday; }
    void setUserBirthday(const QDate& value);
    QString comments() const { return m_comments; }
    void setComments(const QString& value);
    FingerType::Type currentFinger() const { return m_currentFinger; }
    void setCurrentFinger(FingerType::Type value);
    int currentFingerIndex() const { return m_currentFingerIndex; }
    void setCurrentFingerIndex(int value);
    bool isError() const { return m_isError; }
    QString errorString() const { return m_errorString; }
    bool isErrorFingers() const { return m_isErrorFingers; }
    QString errorFingersString() const { return m_errorFingersString; }
    bool batteryPresent() const { return m_batteryPresent; }
    int battery() const { return m_battery; }
    bool lowBattery() const { return m_lowBattery; }

    // The frame being handled (or handled last); the camera's last frame before any.
    QImage image() const;
    QImage imageFiltered() const;
    QDateTime imageDateTime() const;
    uint imageDateTimeT() const;
    FingerParam* fingerParameters() const;

    CaptureTimes* captureTimes() const { return m_captureTimes; }
    OfflineFingerCache* offlineCache() const { return m_offlineCache.get(); }
    RPCWorker* rpcWorker() const { return m_rpcWorker; }
    VideoEncoder* videoEncoder() const { return m_videoEncoder; }
    QDateTime startTime() const { return m_startTime; }
    int frameCounter() const { return m_frameCounter; }
    QString environmentData() const { return m_environmentData; }
    quint32 firstDataTime() const { return m_firstDataTime; }
    quint32 lastDataTime() const { return m_lastDataTime; }
    int dataRowCount() const { return m_dataRowCount; }
    FingerCheckState fingerState(int index) const;
    const QVector<FPSData>& fpsOffered() const { return m_fpsOffered; }
    int importQueueSize() const { return m_importQueue.size(); }
    // Captured fingers whose upload failed or was refused: they wait to be sent again.
    QSet<int> unsentFingers() const { return m_unsent; }
    // The video file of the running (or last) series.
    QString videoFileName() const { return m_videoFileName; }

    Q_INVOKABLE QImage fingerImage(int index) const;
    Q_INVOKABLE void editFinger(FingerType::Type finger, int index, const QImage& image,
        bool customEllipse, Ellipse* ellipse);
    Q_INVOKABLE bool removeFinger(int index);
    Q_INVOKABLE void recalcFingers();
    Q_INVOKABLE int captureDelayTime() const;
    Q_INVOKABLE void addLabel(const QString& label);
    Q_INVOKABLE void setCaptureDelayTime(int interval);
    Q_INVOKABLE int findFPSIndex(int interval_ms) const;
    Q_INVOKABLE QStringList fpsList() const;
    Q_INVOKABLE int fpsInterval(int index) const;
    Q_INVOKABLE void import(const QString& directory);

    bool prepareToStart();
    // The captured pictures that are in the session: stored, and sent when online.
    int sentPictures() const;
    bool allDataGet() const;
    void processReceivedFinger();
    int deviceType() const;
    bool prepareToStartSerie();
    void addEnvironmentData(const QDateTime& time, int area, double midIntensity);
    void scanFingerToImport(FingerType::Type finger, const QString& directory);
    // The picture of a queued file; an unreadable one is logged and told, and gives none.
    QImage importedPicture(const ImportImageRecord& record);
    // Writes the session as an offline document "off_<n>.gmd" in the cache folder.
    bool saveOfflineExperiment(QString& path);
    // Stops the camera's series if this session started one that still runs.
    void stopRunningSerie();
    // The user drops the session: a series of it stops, and what it captured or recorded goes
    // with its journal; then the same kind of session begins again.
    void discard();

    // A label as it may be recorded: no record separators, line breaks or field separators.
    static QString cleanLabel(const QString& label);
    // The data row of a frame: "time;area;intensity".
    static QString dataRow(quint32 time, int area, double midIntensity);

public slots:
    void startExperiment(ExperimentTypes::Type type);
    void reset();
    void scan();
    void calculate();
    void startSerie(int interval, int numimages, int maxbadimages = 5);
    void stopSerie();
    void cleanImages();
    void ellipseUp();

signals:
    void offlineChanged();
    void currentModeChanged();
    void connectedChanged();
    void busyChanged();
    void expStartedChanged();
    void expIdChanged();
    void canScanChanged();
    void canStopChanged();
    void canResetChanged();
    void canAnalyzeChanged();
    void scanningChanged();
    void isSerieChanged();
    void serieCounterChanged();
    void serieMaxCounterChanged();
    void incrementFingerIndexChanged();
    void isWaitingChanged();
    void waitSecondsChanged();
    void onPreviewChanged();
    void isVideoRecordingChanged();
    void recordVideoChanged();
    void needToCalibrateChanged();
    void autoCleanEnabledChanged();
    void autoCleanChanged();
    void cleanImagesEnabledChanged();
    void cardIdChanged();
    void userNameChanged();
    void userSexChanged();
    void userBirthdayChanged();
    void commentsChanged();
    void currentFingerChanged();
    void currentFingerIndexChanged();
    void isErrorChanged();
    void errorStringChanged();
    void isErrorFingersChanged();
    void errorFingersStringChanged();
    void batteryPresentChanged();
    void batteryChanged();
    void lowBatteryChanged();

    void prepare();
    void startUploadFinger(int index);
    void endUploadFinger(int index, bool iserror);
    void panelStateChanged(int index, FingerCheck::State state);
    void imageReceived(int index);
    void beginCalculate();
    void endCalculate(bool error);
    void beginRecalcFingers();
    void endRecalcFingers(bool error);
    // An environment series stopped before its first data row: there is nothing to store.
    void serieRecordedNothing();

private slots:
    void deviceConnected();
    void imageReady(int currentScanId);
    void frameRefused(int currentScanId);
    void ticker(int counter);
    void parametersReload();
    void parametersDataChanged(
        const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void endSerie();
    void importImage();
    void drainFrames();

private:
    // One analysed frame as it came: the pictures, its own copy of the analysis and what the
    // upload sends with it.
    struct Frame
    {
        QImage image;
        QImage imageFiltered;
        QDateTime time;
        // The controller's result of the frame, shared with it and only read; a copy of the
        // session's own replaces it when the service moves the ellipse.
        std::shared_ptr<FingerParam> param;
        std::shared_ptr<const CalcParams> record;
        QString ellipseText;
        QString deviceState;
        bool inSerie = false;
        // The controller could not analyse the frame: it holds nothing else.
        bool refused = false;
    };

    void setCurrentMode(ExperimentTypes::Type value);
    void setConnected(bool value);
    void setBusy(bool value);
    void setExpStarted(bool value);
    void setCanStop(bool value);
    void setCanReset(bool value);
    void setCanAnalyze(bool value);
    void setScanning(bool value);
    void setIsSerie(bool value);
    void setSerieCounter(int value);
    void setSerieMaxCounter(int value);
    void setIsWaiting(bool value);
    void setWaitSeconds(int value);
    void setOnPreview(bool value);
    void setIsVideoRecording(bool value);
    void setNeedToCalibrate(bool value);
    void setAutoCleanEnabled(bool value);
    void setCleanImagesEnabled(bool value);
    void setError(const QString& text);
    void clearError();
    void setErrorFingers(const QString& text);
    void setBattery(int value, bool present);

    Frame takeFrame() const;
    // A picture of a finger through the frame analysis, with its own ellipse or none.
    void sendFinger(FingerType::Type finger, int index, const QImage& image,
        const std::optional<FrameEllipse>& ellipse);
    void handleFrame(const Frame& frame);
    void handleRefusedFrame(const Frame& frame, bool imported);
    void handleEnvironmentFrame(const Frame& frame);
    void handleFingerFrame(const Frame& frame);
    void runPlacementCheck();
    void finishSerie();
    // The camera is connected and no upload is waiting for the service.
    bool scanAllowed() const;
    void clearSessionData();
    void resetFingerChecks();
    void appendToJournal(const QString& row);
    // A write of the session's data failed: a running series or import stops.
    void stopAfterFailedWrite();
    void startVideo();
    void stopVideo(bool failed);
    // The name of a series' video started or created at the time.
    QString videoName(const QDateTime& time) const;
    // The ended video takes the session's created time into its name.
    void nameVideoAfterSession();
    // When the session was created: a series at its first data row, any other at its start.
    QDateTime sessionCreated() const;
    void updateOfferedIntervals();
    QString cacheFolder() const;
    QString startMessage(int code, int expId) const;
    QString refusalMessage(int code) const;
    // The steps of processReceivedFinger, in their order.
    // The place of the frame's finger in the session; none where the mode takes no finger.
    std::optional<int> receivedFingerIndex();
    // The finger's picture in the cache; false (and said) when it could not be written.
    bool storeReceivedFinger(
        int index, FingerType::Type finger, const Frame& frame, const QString& addData);
    // The service's answer to the finger (accepted offline), and the ellipse it sent back.
    int uploadReceivedFinger(int index, FingerType::Type finger, const Frame& frame,
        const QString& addData, Ellipse& reply);
    void fingerRefused(int index, int code);
    // The panel's state, the session's copy of the service's ellipse and the placement check's
    // data of the finger; the next finger becomes current.
    void fingerAccepted(
        int index, int code, FingerType::Type finger, const Frame& frame, const Ellipse& reply);
    void moveToNextFinger();
    void queueImportStep();

    DeviceController* m_controller;
    bool m_offline = false;
    ExperimentTypes::Type m_currentMode = ExperimentTypes::UNKNOWN_SCAN;
    bool m_connected = false;
    bool m_busy = false;
    bool m_expStarted = false;
    int m_expId = 0;
    bool m_canScan = false;
    bool m_canStop = false;
    bool m_canReset = false;
    bool m_canAnalyze = false;
    bool m_scanning = false;
    bool m_isSerie = false;
    int m_serieCounter = 0;
    int m_serieMaxCounter = 0;
    bool m_incrementFingerIndex = true;
    bool m_isWaiting = false;
    int m_waitSeconds = 0;
    bool m_onPreview = false;
    bool m_isVideoRecording = false;
    bool m_recordVideo = false;
    bool m_needToCalibrate = false;
    bool m_autoCleanEnabled = false;
    bool m_cleanImagesEnabled = false;
    int m_cardId = 0;
    QString m_userName;
    int m_userSex = 0;
    QDate m_userBirthday;
    QString m_comments;
    FingerType::Type m_currentFinger = FingerType::FINGER_1R;
    int m_currentFingerIndex = -1;
    bool m_isError = false;
    QString m_errorString;
    bool m_isErrorFingers = false;
    QString m_errorFingersString;
    bool m_batteryPresent = false;
    int m_battery = 0;
    bool m_lowBattery = false;

    RPCWorker* m_rpcWorker;
    std::unique_ptr<OfflineFingerCache> m_offlineCache;
    CaptureTimes* m_captureTimes;
    QDateTime m_startTime;
    int m_frameCounter = 0;
    QString m_environmentData;
    quint32 m_firstDataTime = 0;
    quint32 m_lastDataTime = 0;
    int m_dataRowCount = 0;
    FingerCheckState m_fingerStates[FingerType::Count];
    FingerCheckData m_checkData[FingerType::Count];
    QVector<FPSData> m_fpsAll;
    QVector<FPSData> m_fpsOffered;
    QQueue<ImportImageRecord> m_importQueue;
    VideoEncoder* m_videoEncoder;
    QString m_videoFileName;

    QQueue<Frame> m_frames;
    // The frame being handled, then the one handled last.
    Frame m_current;
    bool m_hasFrame = false;
    bool m_handlingFrames = false;
    bool m_uploading = false;
    bool m_endSeriePending = false;
    // An imported environment folder runs as a series of its own.
    bool m_importSerie = false;
    // The import feeds one picture at a time: one step pending, one picture on its way.
    QTimer m_importStep;
    bool m_importInFlight = false;
    QSet<int> m_unsent;
    // The journal of this session's series, written through the file it created.
    std::unique_ptr<QFile> m_journal;
    // A write to the journal failed: nothing more goes there.
    bool m_journalFailed = false;
};

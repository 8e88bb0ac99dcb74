#pragma once

#include "device/devicekeys.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

#include <functional>

class CalibrationData;
class DeviceController;
class RPCWorker;

// The camera's calibration with the metal test cylinder on the electrode. It captures series
// of the cylinder's glow, checks its position in every frame and steps the discharge power
// (the voltage of the first generation) until the mean glow area of a series lies in the
// accepted band; the second and third generation first get their black level and contrast
// tuned until the spectrum has the expected lowest level and width. The result goes to the
// service online, or into an offline calibration session. Every wait for the camera has a
// time-out. The dates of the last calibration of each camera live in the settings group
// "calibration", one for online and one for offline work.
class Calibrator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool offline READ offline WRITE setOffline NOTIFY offlineChanged)
    Q_PROPERTY(bool working READ working NOTIFY workingChanged)
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

public:
    enum CalibrationWorkState {
        VOLTAGE_SERIE = 0,
        WARMUP_WAIT = 1,
        PREPARE_DEVICE = 2,
        FIRST_CHECK_SERIE = 3,
        FIRST_CHECK_POWER_SET = 4,
        SPECTRUM_SCAN = 5,
        SPECTRUM_START_SET = 6,
        MAIN_SERIE = 7,
        POWER_RESTORE = 8,
    };
    Q_ENUM(CalibrationWorkState)

    // The settings group of the dates and the interval, and the section of the parameter sets.
    static constexpr const char* m_calibrationSection = DeviceKeys::Calibration;
    static constexpr int DefaultInterval = 30;
    // How long the camera may take to acknowledge a parameter write or deliver a frame, and
    // the slack on top of a series' own length.
    static constexpr int CameraTimeoutMs = 15000;
    // Frames a series tolerates before the controller gives up on it.
    static constexpr int SerieBadFrames = 1;

    explicit Calibrator(QObject* parent = nullptr);
    ~Calibrator() override;

    bool offline() const { return m_offline; }
    void setOffline(bool offline);
    bool working() const { return m_working; }
    bool waiting() const { return m_waiting; }
    double progress() const { return m_progress; }
    CalibrationWorkState workState() const { return m_workState; }
    const CalibrationData* parameters() const { return m_data; }
    // The result of the last run that got that far (empty before).
    QJsonObject lastResult() const { return m_lastResult; }
    // The file of the last offline calibration session (empty before).
    QString lastOfflineFile() const { return m_lastOfflineFile; }

    Q_INVOKABLE int calibrationInterval() const { return m_interval; }
    // How long a parameter write or a frame may take (CameraTimeoutMs by default).
    void setCameraTimeout(int ms) { m_cameraTimeout = ms; }

    // Whether the connected camera is due for a calibration today (UTC), online or offline.
    static bool needToCalibrate(bool offline, const QString& chipId);
    // The same for a camera whose model is or is not calibrated, at the given time.
    static bool needToCalibrate(
        bool offline, const QString& chipId, bool calibrated, qint64 nowSecs);
    // Stores both dates (seconds since the epoch; 0 for none) of the camera's chip id.
    static void setCalibrationDates(
        const QString& chipId, unsigned long long online, unsigned long long offline);
    static qint64 calibrationDate(const QString& chipId, bool offline);

public slots:
    void start();
    void stop();

signals:
    void offlineChanged();
    void workingChanged();
    void waitingChanged();
    void progressChanged();
    void wait(int seconds);
    void uploadCalibration();
    void endUploadCalibration();
    void downloadParams();
    void endDownloadParams();
    void complete(bool ok);
    void error(const QString& text);

private slots:
    void connectionChanged();
    void serieCounterChanged();
    void imageReady(int currentScanId);
    void endSerie();
    void paramsSent();
    void ticker(int counter);
    void cameraTimedOut();

private:
    void setWorking(bool working);
    void setWaiting(bool waiting);
    void setProgress(double progress);
    void connectController();
    void disconnectController();
    // Ends the run as failed with the message.
    void fail(const QString& message);

    int getPowerLevel() const;
    void setPowerLevel(int level, bool write);
    int getBlackLevel() const;
    void setBlackLevel(int level);
    int getContrast() const;
    void setBrightnessAndContrast(int brightness, int contrast) const;
    bool changeBrightnessAndContrast(int dBrightness, int dContrast);
    // Asks the camera for its parameters and waits for the acknowledgement.
    void writeParameters();
    void makeScan();
    void startCalibrationSerie(int count, bool wait);
    bool checkSpectrumMin() const;
    bool checkSpectrumWidth() const;
    bool calcAndSetNewVoltage();
    bool calcAndSetNewVoltageGM2(CalibrationWorkState state, bool first);
    void setDelayPulseFan();
    void endCalibration();
    // Waits the time while processing events; false when the run ended meanwhile.
    bool pause(int milliseconds);
    void expectCamera(int milliseconds);
    bool powerPath() const;
    QString powerParameter() const;
    QString blackLevelParameter() const;

    bool m_offline = false;
    bool m_working = false;
    bool m_waiting = false;
    double m_progress = 0;
    CalibrationWorkState m_workState = VOLTAGE_SERIE;
    QVector<int> m_areas;
    QVector<double> m_intensities;
    CalibrationData* m_data;
    int m_interval = DefaultInterval;
    int m_retries = 0;
    // Corrections of a spectrum too narrow.
    int m_widthRetries = 0;
    RPCWorker* m_rpc;
    DeviceController* m_controller;
    // A run is under way: set by start, cleared by stop and the end.
    bool m_active = false;
    // Counts runs, so that a wait inside one notices that another has begun.
    int m_run = 0;
    // The series it asked for has not ended: any other end (of a series from before the run,
    // or of a stopped run's) is none of its own.
    bool m_serieRunning = false;
    QTimer m_cameraTimer;
    int m_cameraTimeout = CameraTimeoutMs;
    QJsonObject m_lastResult;
    QString m_lastOfflineFile;
};

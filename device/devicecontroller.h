#pragma once

#include "app/devicetype.h"
#include "app/ellipse.h"
#include "capture/statistics.h"
#include "device/deviceconnectioninfo.h"
#include "device/deviceparameter.h"
#include "device/deviceworker.h"
#include "device/noisepool.h"
#include "document/fingerparam.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QTimer>
#include <QVariantMap>
#include <QVector>

#include <memory>
#include <optional>

class DeviceParametersModel;
class EllipsePosSettings;
struct FramePipelineOptions;
class QThread;
class ZelHardware;

// The camera for the GUI thread: owns the device thread and its worker, mirrors the camera's
// state into properties, turns requests into work modes, keeps the fan running while frames
// come and hands every frame to the frame pipeline, turning its record into the finger result.
class DeviceController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged FINAL)
    Q_PROPERTY(DeviceType::Type deviceType READ deviceType NOTIFY deviceChanged FINAL)
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY deviceChanged FINAL)
    Q_PROPERTY(QString deviceStringState READ deviceStringState NOTIFY deviceChanged FINAL)
    Q_PROPERTY(QString prefferedHardware READ prefferedHardware WRITE setPrefferedHardware NOTIFY
            prefferedHardwareChanged FINAL)
    Q_PROPERTY(QString prefferedHardwareName READ prefferedHardwareName WRITE
            setPrefferedHardwareName NOTIFY prefferedHardwareNameChanged FINAL)
    Q_PROPERTY(QString chipId READ chipId NOTIFY chipIdChanged FINAL)
    Q_PROPERTY(QString serialNumber READ serialNumber NOTIFY serialNumberChanged FINAL)
    Q_PROPERTY(QSize imageSize READ imageSize WRITE setImageSize NOTIFY imageSizeChanged FINAL)
    Q_PROPERTY(QImage image READ image NOTIFY imageReady FINAL)
    Q_PROPERTY(QImage imageFiltered READ imageFiltered NOTIFY imageReady FINAL)
    Q_PROPERTY(QDateTime imageDateTime READ imageDateTime NOTIFY imageReady FINAL)
    Q_PROPERTY(DeviceParametersModel* parameters READ parameters CONSTANT FINAL)
    Q_PROPERTY(EllipsePosSettings* ellipsePosSettings READ ellipsePosSettings CONSTANT FINAL)
    Q_PROPERTY(FingerParam* fingerParameters READ fingerParameters WRITE setFingerParameters NOTIFY
            fingerParametersChanged FINAL)
    Q_PROPERTY(bool autoClean READ autoClean WRITE setAutoClean NOTIFY autoCleanChanged FINAL)
    Q_PROPERTY(
        bool manualClean READ manualClean WRITE setManualClean NOTIFY manualCleanChanged FINAL)
    Q_PROPERTY(bool fixedNoiseLevel READ fixedNoiseLevel WRITE setFixedNoiseLevel NOTIFY
            fixedNoiseLevelChanged FINAL)
    Q_PROPERTY(int noiseLevel READ noiseLevel WRITE setNoiseLevel NOTIFY noiseLevelChanged FINAL)
    Q_PROPERTY(bool isSerie READ isSerie NOTIFY isSerieChanged FINAL)
    Q_PROPERTY(int serieCounter READ serieCounter NOTIFY serieCounterChanged FINAL)
    Q_PROPERTY(int serieMaxCounter READ serieMaxCounter NOTIFY serieMaxCounterChanged FINAL)
    Q_PROPERTY(bool isCustomEllipse READ isCustomEllipse NOTIFY isCustomEllipseChanged FINAL)
    Q_PROPERTY(Ellipse* customEllipse READ customEllipse NOTIFY customEllipseChanged FINAL)
    Q_PROPERTY(bool fanSupported READ fanSupported NOTIFY fanSupportedChanged FINAL)
    Q_PROPERTY(bool fanOn READ fanOn NOTIFY fanOnChanged FINAL)
    Q_PROPERTY(int fanTimer READ fanTimer NOTIFY fanTimerChanged FINAL)

public:
    static constexpr int FakeWidth = 370;
    static constexpr int FakeHeight = 285;
    static constexpr unsigned long StopTimeoutMs = 30000;

    static DeviceController* instance();
    static void free();

    bool connected() const { return m_connected; }
    bool busy() const { return m_busy; }
    DeviceType::Type deviceType() const { return m_deviceType.type(); }
    QString deviceName() const;
    bool isGM3DeviceFamily() const { return m_deviceType.isGM3DeviceFamily(); }
    bool calibrated() const { return m_info.open && m_info.calibrated; }
    // "device{type=...|chipid=%cid%...|name=value...}", stored with every captured finger.
    QString deviceStringState() const;
    QString chipId() const { return m_chipId; }
    QString serialNumber() const { return m_serialNumber; }
    QSize imageSize() const { return m_imageSize; }
    void setImageSize(const QSize& size);
    QImage image() const { return m_image; }
    QImage imageFiltered() const { return m_imageFiltered; }
    QDateTime imageDateTime() const { return m_imageDateTime; }
    DeviceParametersModel* parameters() const { return m_parameters; }
    EllipsePosSettings* ellipsePosSettings() const { return m_ellipsePosSettings; }
    // The finger result of the last frame; the next frame replaces it. A holder of
    // fingerResult() keeps it beyond that, and only reads it.
    FingerParam* fingerParameters() const { return m_fingerParameters.get(); }
    std::shared_ptr<FingerParam> fingerResult() const { return m_fingerParameters; }
    void setFingerParameters(FingerParam* parameters);
    // The analysis record of the last frame, likewise.
    const CalcParams& calcParams() const { return *m_calcParams; }
    std::shared_ptr<const CalcParams> frameRecord() const { return m_calcParams; }
    bool autoClean() const { return m_autoClean; }
    void setAutoClean(bool on);
    bool manualClean() const { return m_manualClean; }
    void setManualClean(bool on);
    bool fixedNoiseLevel() const { return m_fixedNoiseLevel; }
    void setFixedNoiseLevel(bool on);
    int noiseLevel() const { return m_noiseLevel; }
    void setNoiseLevel(int level);
    bool isSerie() const { return m_isSerie; }
    int serieCounter() const { return m_serieCounter; }
    int serieMaxCounter() const { return m_serieMaxCounter; }
    bool isCustomEllipse() const { return m_isCustomEllipse; }
    Ellipse* customEllipse() const { return m_customEllipse; }
    bool fanSupported() const { return m_fanSupported; }
    bool fanOn() const { return m_fanOn; }
    int fanTimer() const { return m_fanTimer; }

    // The transports, for selection dialogs (their names, icons and device lists).
    QVector<ZelHardware*> availableHardware() const;
    QString prefferedHardware() const { return m_prefferedHardware; }
    void setPrefferedHardware(const QString& hardware);
    QString prefferedHardwareName() const { return m_prefferedHardwareName; }
    void setPrefferedHardwareName(const QString& name);
    void startRemoteScan();

    void getBrightnessAndContrast(int& brightness, int& contrast) const;
    void setBrightnessAndContrast(int brightness, int contrast) const;
    QVariantMap imageProcessParameters() const;
    void setImageProcessParameters(const QVariantMap& parameters);

    // Direct access for remote tuning; only while not busy.
    qint64 writeDirect(const QByteArray& data);
    QByteArray readDirect(int count);
    qint64 bytesAvailable() const;

    // Pictures from elsewhere (imported or edited fingers) through the same analysis. With
    // customEllipse the ellipse is the frame's own and is handed over (released at once).
    void sendImageToDevice(const QByteArray& frame, QSize size, const QDateTime& dt,
        bool customEllipse, Ellipse* ellipse, int currentScanId);
    void sendImageToDevice(const QImage& picture, const QDateTime& dt, bool customEllipse,
        Ellipse* ellipse, int currentScanId);
    // The same with the frame's own ellipse as a value.
    void sendImageToDevice(const QByteArray& frame, QSize size, const QDateTime& dt,
        const std::optional<FrameEllipse>& ellipse, int currentScanId);
    void sendImageToDevice(const QImage& picture, const QDateTime& dt,
        const std::optional<FrameEllipse>& ellipse, int currentScanId);
    // A noise frame for the capture settings dialog.
    void sendFakeImage(int currentScanId);

    Q_INVOKABLE void turnFan(bool on);
    Q_INVOKABLE bool parameterExists(const QString& name) const;
    Q_INVOKABLE QVariant parameter(const QString& name) const;
    Q_INVOKABLE void setParameter(const QString& name, const QVariant& value);
    Q_INVOKABLE void setPrefferedHardwareAndName(const QString& hardware, const QString& name);

public slots:
    void closeDevice();
    void getImage(int currentScanId = 0);
    void startSerie(int delay, int maxCaptures, int currentScanId = 0, int startDelayMsecs = 0,
        int maxbadimages = 5);
    void stopSerie();
    void readParams();
    void writeParameters();
    // A frame handed in with the current size, belonging to no request (the camera's own
    // frames come through cameraFrame).
    void imageReceived(
        const QByteArray& image, const QDateTime& dt, bool customEllipse, Ellipse* ellipse);

signals:
    void connectedChanged();
    void busyChanged();
    void chipIdChanged();
    void serialNumberChanged();
    void imageSizeChanged();
    void fingerParametersChanged();
    void autoCleanChanged();
    void manualCleanChanged();
    void fixedNoiseLevelChanged();
    void noiseLevelChanged();
    void isSerieChanged();
    void serieCounterChanged();
    void serieMaxCounterChanged();
    void isCustomEllipseChanged();
    void customEllipseChanged();
    void fanSupportedChanged();
    void fanOnChanged();
    void fanTimerChanged();
    void deviceChanged();
    void prefferedHardwareChanged();
    void prefferedHardwareNameChanged();
    void hardwareItemListChanged(const QString& hardwareName);
    void imageReady(int currentScanId);
    // The frame of the request could not be analysed (why is in the log): no imageReady comes.
    void frameRefused(int currentScanId);
    void endSerie();
    void paramsReceived();
    // The write of the latest request reached the camera. A write that another request
    // replaced is not answered: the answer would reach whoever asked next as theirs.
    void paramsSent();
    void needToFixDriver();
    void needToUnFixDriver();
    void ticker(int counter);
    void connecting(bool connecting);

private slots:
    void connectionChanged(const DeviceConnectionInfo& info);
    void serieCntChanged(int counter);
    // The mode by reference: the queued copy is read only after the hand-over.
    void workModeChanged(const DeviceWorker::WorkMode& mode, quint32 request);
    void serieEnded(quint32 request);
    // The worker's frames and acknowledgements, passed on only for the latest request.
    void cameraFrame(const QByteArray& image, const QDateTime& dt, bool customEllipse,
        Ellipse* ellipse, quint32 request);
    void paramsWritten(quint32 request);
    void parametersChanged(const DeviceParameterList& parameters);
    void fanTimout();
    void deviceInfoChanged(const DeviceConnectionInfo& info);

private:
    DeviceController();
    ~DeviceController() override;

    void setConnected(bool connected);
    void setBusy(bool busy);
    void setChipId(const QString& chipId);
    void setSerialNumber(const QString& serialNumber);
    void setDeviceType(DeviceType::Type type);
    void setIsSerie(bool isSerie);
    void setSerieCounter(int counter);
    void setSerieMaxCounter(int counter);
    void setIsCustomEllipse(bool custom);
    void setFanSupported(bool supported);
    void setFanOn(bool on);
    void setFanTimer(int seconds);
    // The values of a frame's own ellipse; the object is released.
    static std::optional<FrameEllipse> takeEllipse(bool customEllipse, Ellipse* ellipse);
    // The pipeline with the frame's own size.
    void processFrame(const QByteArray& frame, QSize size, const QDateTime& dt,
        const std::optional<FrameEllipse>& ellipse);
    // The capture settings and the worker's series as the frame pipeline takes them.
    FramePipelineOptions pipelineOptions(const std::optional<FrameEllipse>& ellipse) const;
    // The finger result of one analysed frame.
    static std::shared_ptr<FingerParam> createFingerResult(
        const CalcParams& record, const QImage& picture);

    bool m_connected = false;
    bool m_busy = false;
    QString m_chipId;
    QString m_serialNumber;
    QSize m_imageSize {-1, -1};
    EllipsePosSettings* m_ellipsePosSettings;
    std::shared_ptr<FingerParam> m_fingerParameters;
    bool m_autoClean = true;
    bool m_manualClean = false;
    bool m_fixedNoiseLevel = false;
    int m_noiseLevel = 0;
    bool m_isSerie = false;
    int m_serieCounter = 0;
    int m_serieMaxCounter = 0;
    bool m_isCustomEllipse = false;
    Ellipse* m_customEllipse;
    bool m_fanSupported = false;
    bool m_fanOn = false;
    int m_fanTimer = 0;
    DeviceType m_deviceType;
    QString m_prefferedHardware;
    QString m_prefferedHardwareName;
    DeviceWorker* m_worker;
    // The latest request to the worker. Busy and isSerie follow the worker's announcements of
    // it, and it announces a request served after all it sent while serving it: the controller
    // turns idle only once that has been delivered. Frames, ends of series and acknowledgements
    // of writes of an earlier request are dropped.
    quint32 m_workRequest = 0;
    QThread* m_thread;
    QImage m_image;
    QImage m_imageFiltered;
    QDateTime m_imageDateTime;
    DeviceParametersModel* m_parameters;
    QTimer m_fanCountdown;
    int m_currentScanId = 0;
    // The open camera as the device thread last announced it.
    mutable DeviceConnectionInfo m_info;
    std::shared_ptr<const CalcParams> m_calcParams = std::make_shared<const CalcParams>();
    NoisePool m_noise;
};

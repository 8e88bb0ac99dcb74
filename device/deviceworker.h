#pragma once

#include "app/clock.h"
#include "app/ellipse.h"
#include "device/deviceconnectioninfo.h"
#include "device/deviceparameter.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QVector>
#include <mutex>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>

class ZelDevice;
class ZelHardware;

// Owns the camera connection in the device thread: finds and identifies a camera over the
// transports and serves one request at a time, chosen by the work mode that the controller
// sets from the GUI thread. Frames, state and parameter lists leave the thread as copies in
// queued signals; every operation on the connection runs in the device thread.
class DeviceWorker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int seriesDelayTime READ seriesDelayTime WRITE setSeriesDelayTime NOTIFY
            seriesDelayTimeChanged)
    Q_PROPERTY(int serieCounter READ serieCounter WRITE setSerieCounter NOTIFY serieCounterChanged)
    Q_PROPERTY(int maxBadImages READ maxBadImages WRITE setMaxBadImages NOTIFY maxBadImagesChanged)

public:
    enum WorkMode {
        IDLE = 0,
        GET_IMAGE = 1,
        SERIE = 2,
        END_SERIE = 3,
        READ_PARAMS = 4,
        WRITE_PARAMS = 5,
    };
    Q_ENUM(WorkMode)

    // The work mode with the number of the request that set it: the controller tells what the
    // worker announces while serving one request from what it announced for an earlier one.
    // Aligned to its size, so that every compiler reads and writes it whole without a lock (and
    // without the atomic library).
    struct alignas(8) WorkState
    {
        quint32 request;
        WorkMode mode;
    };

    // Called inside the device thread; the worker owns what they return.
    using TransportFactory = std::function<QVector<ZelHardware*>()>;
    using ModelFactory = std::function<ZelDevice*(const QString& modelId)>;

    static constexpr qint64 TickLength = 40;
    // How long a direct read or write waits for the camera to become idle.
    static constexpr int DirectTimeoutMs = 5000;
    static constexpr unsigned long SearchPause = 1000;
    static const QByteArray Probe;

    explicit DeviceWorker(TransportFactory transports = TransportFactory(),
        ModelFactory models = ModelFactory(), QObject* parent = nullptr);
    ~DeviceWorker() override;

    // The transports in the order they are tried.
    static QVector<ZelHardware*> createTransports();
    // The camera model for a probe's 8-character model id; null for an unknown id.
    static ZelDevice* createModel(const QString& modelId);

    int seriesDelayTime() const { return m_seriesDelayTime; }
    void setSeriesDelayTime(int ms);
    int serieCounter() const { return m_serieCounter; }
    void setSerieCounter(int counter);
    int maxBadImages() const { return m_maxBadImages; }
    void setMaxBadImages(int count);

    // From the GUI thread; each call is a request of its own.
    void setWorkMode(WorkMode mode);
    WorkMode workMode() const { return m_workState.load().mode; }
    bool connected() const { return m_connected; }
    QVector<ZelHardware*> availableHardware() const;
    void setSeriesMaxCaptures(int count);
    void setSeriesStartDelayTime(int ms);
    void setPrefferedHardware(const QString& hardware, const QString& name);
    void setBrightnessAndContrast(int brightness, int contrast);
    void setImageProcessParameters(const QVariantMap& parameters);
    void setFan(bool on);
    // Direct access for remote tuning, run in the device thread between its operations and
    // only while idle: a request during a capture or a parameter transfer waits for its end
    // (at most DirectTimeoutMs), one during a series is refused (nothing read, 0 written).
    qint64 writeDirect(const QByteArray& data);
    QByteArray readDirect(int count);
    qint64 bytesAvailable();
    void startRemoteScan();
    // Ends a wait for the camera and the loop; safe from any thread.
    void stop();

public slots:
    void run();
    void closeDevice();
    void readParams();
    void writeParams(const QVariantMap& params);

signals:
    // The frames, connection and parameter announcements and the worker's own steps of the work
    // mode go out under a ThreadHandOver::Send; a receiver on another thread calls
    // ThreadHandOver::receive() before it reads them.
    void seriesDelayTimeChanged();
    void serieCounterChanged(int serieCounter);
    void maxBadImagesChanged();
    void connectionChanged(const DeviceConnectionInfo& info);
    // A new request (emitted by the thread that made it) or the worker's step in serving one.
    void workModeChanged(DeviceWorker::WorkMode mode, quint32 request);
    // A frame with the number of the request it was taken for (a capture lost with the
    // connection and handed over later keeps the number of its capture).
    void imageReceived(const QByteArray& image, const QDateTime& dt, bool customEllipse,
        Ellipse* ellipse, quint32 request);
    void ticker(int counter);
    // The series of that request ended, by itself or as asked.
    void endSerie(quint32 request);
    void paramsReceived();
    // The values of that request's write reached the camera.
    void paramsSent(quint32 request);
    void needToFixDriver();
    void needToUnFixDriver();
    void parametersChanged(const DeviceParameterList& parameters);
    void hardwareItemListChanged(const QString& hardwareName);
    void dataReceived(const QByteArray& data);
    void connecting(bool connecting);
    // The open model's identity, fan or post-processing changed without a new connection.
    void deviceInfoChanged(const DeviceConnectionInfo& info);

private:
    bool openDevice();
    bool probeDevice(ZelHardware* hardware, const QString& id);
    bool failProbe(ZelHardware* hardware, const QString& message);
    void advanceClock();
    void serveWorkMode();
    void capture(quint32 request);
    bool retryFromBuffer();
    // Hands the frame of the request over and drops this thread's reference to it.
    void sendFrame(QByteArray frame, quint32 request);
    // Leaves the served mode unless the GUI thread has asked for another one meanwhile.
    void finishWorkMode(WorkState served, WorkMode next);
    void announceInfo();
    void announceParameters();
    qint64 elapsed() const;
    struct DirectRequest
    {
        std::function<void()> work;
        bool done = false;
    };
    template<typename Result>
    Result whenIdle(std::function<Result()> work, Result refused);
    // Runs the queued direct requests while idle; with cancel answers them all as refused.
    void serveDirectRequests(bool cancel = false);

    TransportFactory m_transportFactory;
    ModelFactory m_modelFactory;

    std::atomic<int> m_seriesDelayTime {5000};
    std::atomic<int> m_serieCounter {0};
    std::atomic<int> m_maxBadImages {5};
    std::atomic<WorkState> m_workState {WorkState {0, IDLE}};
    std::atomic<bool> m_connected {false};
    ZelDevice* m_device = nullptr;
    std::atomic<ZelHardware*> m_hardware {nullptr};

    mutable std::mutex m_preferenceMutex;
    QString m_prefferedHardware;
    QString m_prefferedHardwareName;
    std::atomic<bool> m_hardwareChanged {false};

    mutable std::mutex m_transportsMutex;
    QVector<ZelHardware*> m_transports;

    std::atomic<qint64> m_clockOrigin {0};
    qint64 m_clock = 0;
    std::atomic<bool> m_stop {false};
    std::atomic<int> m_tickCounter {0};
    std::atomic<int> m_maxCaptures {0};
    std::atomic<qint64> m_nextCaptureTime {0};
    QDateTime m_captureTime;
    // The series whose frames are stamped on m_seriesClock.
    Clock::Run m_seriesClock;
    quint32 m_seriesRequest = 0;
    bool m_retryFromBuffer = false;
    // The request of the capture that the camera's buffer still holds.
    quint32 m_retryRequest = 0;
    int m_badImages = 0;

    std::mutex m_valuesMutex;
    QVariantMap m_valuesToWrite;

    std::mutex m_directMutex;
    std::condition_variable m_directServed;
    std::deque<std::shared_ptr<DirectRequest>> m_directRequests;
};

Q_DECLARE_METATYPE(DeviceWorker::WorkMode)

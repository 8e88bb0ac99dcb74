#pragma once

#include "app/devicetype.h"
#include "device/deviceconnectioninfo.h"
#include "device/deviceparameter.h"

#include <QObject>
#include <QSize>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

class ZelHardware;

// The model of one identified camera behind an opened transport: identity, frame size,
// parameters and the post-processing of every raw frame. Lives in the device thread.
class ZelDevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DeviceType::Type type READ type CONSTANT)
    Q_PROPERTY(QString chipId READ chipId WRITE setChipId NOTIFY chipIdChanged)
    Q_PROPERTY(
        QString serialNumber READ serialNumber WRITE setSerialNumber NOTIFY serialNumberChanged)
    Q_PROPERTY(QSize imageSize READ imageSize WRITE setImageSize NOTIFY imageSizeChanged)
    Q_PROPERTY(bool processImage READ processImage WRITE setProcessImage NOTIFY processImageChanged)
    Q_PROPERTY(int processImageBrightness READ processImageBrightness WRITE
            setProcessImageBrightness NOTIFY processImageBrightnessChanged)
    Q_PROPERTY(int processImageContrast READ processImageContrast WRITE setProcessImageContrast
            NOTIFY processImageContrastChanged)
    Q_PROPERTY(int processImageLowIntencity READ processImageLowIntencity WRITE
            setProcessImageLowIntencity NOTIFY processImageLowIntencityChanged)

public:
    // The contrast formula divides by 259 - contrast.
    static constexpr int MaxContrast = 258;
    static constexpr int MinContrast = -255;
    // Brightness is an offset in grey levels: beyond a full grey range it changes nothing,
    // and values from the settings or the relay never reach the pixel sums unbounded.
    static constexpr int MinBrightness = -100;
    static constexpr int MaxBrightness = 255;
    // The line speed of every camera generation.
    static constexpr qint64 CameraBaudRate = 921600;

    explicit ZelDevice(QObject* parent = nullptr);
    ~ZelDevice() override;

    DeviceType::Type type() const { return m_type.type(); }
    DeviceType deviceType() const { return m_type; }
    QString chipId() const { return m_chipId; }
    QString serialNumber() const { return m_serialNumber; }
    QSize imageSize() const { return m_imageSize; }
    bool processImage() const { return m_processImage; }
    int processImageBrightness() const { return m_processImageBrightness; }
    int processImageContrast() const { return m_processImageContrast; }
    int processImageLowIntencity() const { return m_processImageLowIntencity; }
    ZelHardware* hardware() const { return m_hardware; }

    void setChipId(const QString& chipId);
    void setSerialNumber(const QString& serialNumber);
    void setImageSize(const QSize& size);
    void setProcessImage(bool on);
    void setProcessImageBrightness(int brightness);
    void setProcessImageContrast(int contrast);
    void setProcessImageLowIntencity(int level);
    // A post-processing setting as setImageProcessParameters takes it: on or off by its truth,
    // numbers within their ranges; null for a name that is none of the four.
    static QVariant takenImageProcessValue(const QString& name, const QVariant& value);

    // Talks to the camera over the transport, then reads this camera's settings.
    bool open(ZelHardware* hardware);
    // A raw frame of image-size bytes, post-processed.
    bool getImage(QByteArray& frame, bool& compressed, bool fromBuffer);
    void processImage(QByteArray& frame) const;
    void changeBrightnessContrast(uchar* data, unsigned int count) const;
    void removeLowIntencity(uchar* data, unsigned int count) const;
    void save() const;
    void setBrightnessAndContrast(int brightness, int contrast);

    virtual bool readParams() = 0;
    virtual bool writeParams(const QVariantMap& values);
    virtual bool calibrated() const;
    virtual bool haveFan() const = 0;
    virtual int fanTimeout() const = 0;
    virtual bool setFan(bool on) = 0;
    virtual QVariantMap imageProcessParameters() const;
    virtual void setImageProcessParameters(const QVariantMap& parameters);
    // Whether the camera keeps its last picture, so that a capture lost with the connection
    // can be fetched again after reconnecting.
    virtual bool keepsLastPicture() const;

    const QVector<DeviceParameter*>& parameters() const { return m_parameters; }
    DeviceParameterList parameterList() const;
    DeviceParameter* findParam(const QString& name) const;
    // Stores a value read from the camera (clamped) without writing it back.
    void setParameter(const QString& name, const QVariant& value);
    DeviceConnectionInfo info() const;
    QString dumpBuffer(const uchar* data, size_t count) const;

    // The per-camera settings group.
    static QString settingsGroup(const QString& chipId);

signals:
    void chipIdChanged();
    void serialNumberChanged();
    void imageSizeChanged();
    void processImageChanged();
    void processImageBrightnessChanged();
    void processImageContrastChanged();
    void processImageLowIntencityChanged();
    void parametersChanged();

public slots:
    // Once a second with the seconds since the last work-mode change.
    virtual void processTicker(int counter) = 0;

protected:
    virtual bool internalOpen() = 0;
    virtual bool makeScan(QByteArray& frame, bool& compressed, bool fromBuffer) = 0;
    virtual bool internalWriteParams(const QStringList& names) = 0;

    void setType(DeviceType::Type type) { m_type.setType(type); }
    // Reads from the transport until the count has arrived or a read brings nothing.
    QByteArray readFromHardware(qint64 count) const;
    // The same for a whole frame: the transport time-out grows by the frame's transfer time
    // at the cameras' 921,600 baud for this read, so that a complete frame fits in it.
    QByteArray readFrameFromHardware(qint64 count) const;
    // Models that rebuild their list from the camera.
    void clearParameters();
    void appendParameter(DeviceParameter* parameter);
    DeviceParameter* addParameter(DeviceParameter::Type type, const QString& name,
        const QString& description, const QVariant& value, const QVariant& min, const QVariant& max,
        bool readOnly);

private:
    void loadSettings();

    QString m_chipId;
    QString m_serialNumber;
    QSize m_imageSize {-1, -1};
    bool m_processImage = true;
    int m_processImageBrightness = 0;
    int m_processImageContrast = 0;
    int m_processImageLowIntencity = 0;
    DeviceType m_type;
    ZelHardware* m_hardware = nullptr;
    QVector<DeviceParameter*> m_parameters;
};

#pragma once

#include "app/picturelimit.h"
#include "device/zeldevice.h"

#include <QElapsedTimer>

class QDataStream;
class QIODevice;

// The third-generation cameras ("glimora3": GLIMORA3, ORBEL, PIXO, QUOR by their
// "device_type" parameter): one-byte commands, a self-describing parameter list with a check
// byte, and scans of one or more images, raw or run-length coded.
class ZelGlimora3 : public ZelDevice
{
    Q_OBJECT

public:
    static constexpr const char* ModelId = "glimora3";
    static constexpr uchar ReadParametersCommand = 0xC1;
    static constexpr uchar WriteParametersCommand = 0xCE;
    static constexpr uchar ScanCommand = 0xC2;
    static constexpr int ScanAttempts = 5;
    // A list whose check byte is wrong is read again, this many times in all.
    static constexpr int ListReadAttempts = 3;
    static constexpr unsigned int ImageCountTimeoutMs = 300;
    static constexpr qint64 BatteryRefreshMs = 60000;
    // Texts of the parameter list are shorter than this.
    static constexpr int MaxTextLength = 10000;
    // The largest image a camera may announce, and the largest scan of several images.
    static constexpr qint64 MaxImageBytes = MaxPicturePixels;
    static constexpr qint64 MaxScanBytes = 64 * 1024 * 1024;

    explicit ZelGlimora3(QObject* parent = nullptr);

    bool readParams() override;
    bool calibrated() const override;
    bool haveFan() const override;
    int fanTimeout() const override;
    bool setFan(bool on) override;

    bool sendCommand(uchar code) const;
    bool sendCommand(const uchar* bytes, int length) const;
    // The list into the device's parameters; badChecksum tells a list refused by its check byte.
    bool readParamsList(bool* badChecksum = nullptr);
    // False at the end of the list (or when the record cannot be read at all); true without a
    // parameter when its value cannot be read.
    bool readOneParam(DeviceParameter*& out, QIODevice* device);
    // A zero-terminated Latin-1 text of 1 to MaxTextLength - 1 characters; null otherwise.
    static QString readLine(QDataStream& stream);
    bool internalReadParams(bool atOpen);
    void checkAndReadParamsForBattery();
    bool scan(QByteArray& out, bool& compressed);
    void writeBadImage(const QByteArray& bytes) const;

public slots:
    void processTicker(int counter) override;

protected:
    bool internalOpen() override;
    bool makeScan(QByteArray& frame, bool& compressed, bool fromBuffer) override;
    bool internalWriteParams(const QStringList& names) override;

private:
    void recognise(DeviceParameter* parameter, bool atOpen);
    bool readByte(uchar& byte) const;

    bool m_hasBattery = false;
    QElapsedTimer m_batteryTimer;
};

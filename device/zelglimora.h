#pragma once

#include "app/picturelimit.h"
#include "device/getimagesizecommand.h"
#include "device/zeldevice.h"

class ZelCommand;

// The first-generation camera ("05vidcam"): an analogue video camera behind a digitizer,
// driven with the four-byte commands. A capture switches the camera on, fires the discharge,
// digitizes one frame and transfers it raw; the host crops the borders and scales it.
class ZelGlimora : public ZelDevice
{
    Q_OBJECT

public:
    static constexpr const char* ModelId = "05vidcam";
    // The analogue camera needs this long after switching on.
    static constexpr unsigned long CameraWarmUpMs = 3000;
    // What is read and dropped after a missing notification.
    static constexpr qint64 DrainSize = 1024;
    // The largest frame a camera's size report may announce (input or output).
    static constexpr qint64 MaxFrameBytes = MaxPicturePixels;
    static constexpr uchar Marker = 0x45;
    static constexpr int NotificationSize = 3;

    enum CaptureMode {
        // Switch on, discharge, digitize, transfer.
        CaptureWithDischarge = 0,
        // Only switch the camera on.
        CaptureStartOnly = 1,
        // Transfer the frame the camera holds.
        CaptureFromBuffer = 2,
    };
    Q_ENUM(CaptureMode)

    // The event codes of the three-byte notifications.
    enum InboundCommands {
        Acknowledge = 0x00,
        CameraStarted = 0x60,
        CaptureDone = 0x33,
    };
    Q_ENUM(InboundCommands)

    explicit ZelGlimora(QObject* parent = nullptr);

    bool readParams() override;
    bool haveFan() const override;
    int fanTimeout() const override;
    bool setFan(bool on) override;
    // The camera keeps its last digitized frame.
    bool keepsLastPicture() const override;

    // One exchange: frame, acknowledgement, response block.
    bool sendCommand(ZelCommand& command) const;
    // Drops (and logs) the bytes before the marker, then reads the packet from the marker on.
    bool receivePacketWithMarkerDetection(uchar* buffer, int length, uchar marker) const;
    // The event code is not compared: cameras send other codes than the documented ones.
    bool receiveNotification(uchar expectedCode) const;
    bool checkAnalogCameraPower() const;
    bool ensureCameraTurnedOn() const;
    static int captureMode2StartMode(int captureMode);
    bool analogCameraStartAndDigitizeImage(int captureMode) const;
    bool receiveImageFromAnalogCamera(QByteArray& out) const;
    bool captureImage(QByteArray& out, int captureMode, bool checkPower) const;
    const GetImageSizeCommand& imageSizeCommand() const { return m_imageSizeCommand; }

public slots:
    void processTicker(int counter) override;

protected:
    bool internalOpen() override;
    bool makeScan(QByteArray& frame, bool& compressed, bool fromBuffer) override;
    bool internalWriteParams(const QStringList& names) override;

    // The parameter's value as the byte the camera takes.
    uchar byteParameter(const char* name) const;

private:
    // Whether the sizes fit each other and a sane frame.
    bool imageSizeIsSound() const;

    GetImageSizeCommand m_imageSizeCommand;
};

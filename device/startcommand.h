#pragma once

#include "app/devicetype.h"
#include "device/zelcommand.h"

// C2 00 code: switches the analogue camera on, captures or transfers the digitized frame.
class StartCommand : public ZelCommand
{
public:
    enum StartMode {
        StartNone = 0,
        StartCamera = 1,
        StartCapture = 2,
        StartTransfer = 3,
    };

    StartCommand(DeviceType type, int startMode);

    QString debugPrint() const override;

    uchar startCode() const { return m_second; }
    static uchar startCode(DeviceType type, int startMode);
};

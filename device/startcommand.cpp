/*
 * Builds the start frame, whose second parameter byte is worked out from device type and mode.
 */
#include "device/startcommand.h"

StartCommand::StartCommand(DeviceType type, int startMode)
    : ZelCommand(QStringLiteral("StartCommand"), 0xC2, 0, startCode(type, startMode), 0)
{
}

QString StartCommand::debugPrint() const
{
    return QString();
}

// Static, so the constructor can call it before the base class exists. StartCapture (2) gives 3;
// an unknown mode gives 0.
uchar StartCommand::startCode(DeviceType type, int startMode)
{
    switch (startMode) {
    case StartNone:
        return type.type() == DeviceType::GLIMORA2 ? 0 : 1;
    case StartCamera:
        return 2;
    case StartCapture:
        return 3;
    case StartTransfer:
        return 4;
    default:
        return 0;
    }
}

/*
 * Sends gain and black level to the camera without expecting a response block. The frame carries
 * gain first, while the log text names black level first.
 */
#include "device/setvideocameraparameterscommand.h"

SetVideoCameraParametersCommand::SetVideoCameraParametersCommand()
    : ZelCommand(QStringLiteral("SetVideoCameraParametersCommand"), 0xCE, 0, 0, 0)
{
}

QString SetVideoCameraParametersCommand::debugPrint() const
{
    return QStringLiteral("Black level: %1 Gain: %2").arg(blackLevel()).arg(gain());
}

void SetVideoCameraParametersCommand::resetParams()
{
    m_first = 0;
    m_second = 0;
}

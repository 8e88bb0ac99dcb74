/*
 * Sends the pulse frequency code and width as the two parameter bytes and expects no response
 * block.
 */
#include "device/setpulseparameterscommand.h"

SetPulseParametersCommand::SetPulseParametersCommand()
    : ZelCommand(QStringLiteral("SetPulseParametersCommand"), 0xCA, 0, 0, 0)
{
}

QString SetPulseParametersCommand::debugPrint() const
{
    return QStringLiteral("Frequency code: %1 Pulse width: %2")
        .arg(frequencyCode())
        .arg(pulseWidth());
}

void SetPulseParametersCommand::resetParams()
{
    m_first = 0;
    m_second = 0;
}

/*
 * Sends the voltage code as the first parameter byte; with a response size of 0 there is no block
 * to check.
 */
#include "device/setdischargeenergycommand.h"

SetDischargeEnergyCommand::SetDischargeEnergyCommand()
    : ZelCommand(QStringLiteral("SetDischargeEnergyCommand"), 0xC9, 0, 0, 0)
{
}

QString SetDischargeEnergyCommand::debugPrint() const
{
    return QStringLiteral("Voltage code: %1").arg(voltageCode());
}

void SetDischargeEnergyCommand::resetParams()
{
    m_first = 0;
}

/*
 * Keeps the voltage code directly in the base class's first parameter byte, so prepareCommand()
 * sends the latest value set.
 */
#pragma once

#include "device/zelcommand.h"

// C9 voltage 00: the discharge energy.
class SetDischargeEnergyCommand : public ZelCommand
{
public:
    SetDischargeEnergyCommand();

    QString debugPrint() const override;
    void resetParams() override;

    uchar voltageCode() const { return m_first; }
    void setVoltageCode(uchar code) { m_first = code; }
};

/*
 * Maps the frequency code and pulse width onto the two parameter bytes of the base class. Swapping
 * m_first and m_second would swap them in the frame.
 */
#pragma once

#include "device/zelcommand.h"

// CA frequency pulse-width: the discharge pulses (second generation).
class SetPulseParametersCommand : public ZelCommand
{
public:
    SetPulseParametersCommand();

    QString debugPrint() const override;
    void resetParams() override;

    uchar frequencyCode() const { return m_first; }
    void setFrequencyCode(uchar code) { m_first = code; }
    uchar pulseWidth() const { return m_second; }
    void setPulseWidth(uchar width) { m_second = width; }
};

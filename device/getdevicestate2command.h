/*
 * Keeps the values of the last block that parseResponse() accepted; they read as zero before that
 * and after resetParams().
 */
#pragma once

#include "device/zelcommand.h"

// C1 01 00: the second state block (second generation).
class GetDeviceState2Command : public ZelCommand
{
public:
    // Bytes 0 to 4 are decoded, the last two as one number; byte 5 is not stored.
    static constexpr int ResponseSize = 6;

    GetDeviceState2Command();

    QString debugPrint() const override;
    bool parseResponse(const uchar* buffer, int length) override;
    void resetParams() override;

    uchar pulseWidth() const { return m_pulseWidth; }
    uchar timeAfterCapture() const { return m_timeAfterCapture; }
    uchar lowVoltage() const { return m_lowVoltage; }
    quint16 currentCommand() const { return m_currentCommand; }

private:
    uchar m_pulseWidth = 0;
    uchar m_timeAfterCapture = 0;
    uchar m_lowVoltage = 0;
    quint16 m_currentCommand = 0;
};

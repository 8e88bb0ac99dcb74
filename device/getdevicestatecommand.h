/*
 * Holds the decoded answer to the state query as plain members with read-only getters. The
 * exchange goes through ZelCommand: prepareCommand() builds the frame, parseResponse() takes the
 * 7-byte block and resetParams() is there to clear the fields. Until a block has been parsed, the
 * flags read false and the numbers 0.
 */
#pragma once

#include "device/zelcommand.h"

// C1 00 00: the camera's state bits, discharge time and the analogue settings.
class GetDeviceStateCommand : public ZelCommand
{
public:
    // Six data bytes and the check byte; it must stay within ZelCommand::MaxResponseSize.
    static constexpr int ResponseSize = 7;

    GetDeviceStateCommand();

    QString debugPrint() const override;
    bool parseResponse(const uchar* buffer, int length) override;
    void resetParams() override;

    bool discharge() const { return m_discharge; }
    bool testMode() const { return m_testMode; }
    bool cameraIsOn() const { return m_cameraIsOn; }
    bool resetNoConnection() const { return m_resetNoConnection; }
    bool acc() const { return m_acc; }
    bool resetAfterDischarge() const { return m_resetAfterDischarge; }
    // 1 to 4.
    int energyLevel() const { return m_energyLevel; }
    int dischargeTimeMs() const { return m_dischargeTimeMs; }
    uchar voltageCode() const { return m_voltageCode; }
    uchar impulseLengthCode() const { return m_impulseLengthCode; }
    uchar gain() const { return m_gain; }
    uchar blackLevel() const { return m_blackLevel; }

private:
    bool m_discharge = false;
    bool m_testMode = false;
    bool m_cameraIsOn = false;
    bool m_resetNoConnection = false;
    bool m_acc = false;
    bool m_resetAfterDischarge = false;
    // Starts at 0, outside the documented 1 to 4, so an object that has parsed nothing can be told
    // apart.
    int m_energyLevel = 0;
    int m_dischargeTimeMs = 0;
    uchar m_voltageCode = 0;
    uchar m_impulseLengthCode = 0;
    uchar m_gain = 0;
    uchar m_blackLevel = 0;
};

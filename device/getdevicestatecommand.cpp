/*
 * Requests the first state block and unpacks its flag byte and five value bytes into fields.
 * parseResponse() overwrites all of them together once the base class accepts the response, and
 * resetParams() returns them to their initial values.
 */
#include "device/getdevicestatecommand.h"

namespace {
// Discharge time units of the state block.
constexpr int DischargeTimeUnitMs = 50;
} // namespace

GetDeviceStateCommand::GetDeviceStateCommand()
    : ZelCommand(QStringLiteral("GetDeviceStateCommand"), 0xC1, 0, 0, ResponseSize)
{
}

QString GetDeviceStateCommand::debugPrint() const
{
    // Each half has its own chain of arguments, so the placeholders start again at %1 in the
    // second.
    return QStringLiteral(
               "State decoding: ACC=%1  Discharge=%2  VoltageCode=%3  EnergyLevel=%4  Discharge "
               "Time = %5 msec")
               .arg(int(m_acc))
               .arg(int(m_discharge))
               .arg(m_voltageCode)
               .arg(m_energyLevel)
               .arg(m_dischargeTimeMs)
        + QStringLiteral(
            "\nImpulse length code = %1  Black level=%2  Gain=%3  Reset after discharge=%4  "
            "Reset no connection=%5  Camera is on=%6  Test mode: %7")
              .arg(m_impulseLengthCode)
              .arg(m_blackLevel)
              .arg(m_gain)
              .arg(int(m_resetAfterDischarge))
              .arg(int(m_resetNoConnection))
              .arg(int(m_cameraIsOn))
              .arg(int(m_testMode));
}

bool GetDeviceStateCommand::parseResponse(const uchar* buffer, int length)
{
    if (!ZelCommand::parseResponse(buffer, length))
        return false;
    // Six flags and a two-bit level share this byte: 0x95 sets discharge, camera on and ACC, and
    // its top bits, 2, give energy level 3.
    const uchar bits = buffer[0];
    m_discharge = bits & 0x01;
    m_testMode = bits & 0x02;
    m_cameraIsOn = bits & 0x04;
    m_resetNoConnection = bits & 0x08;
    m_acc = bits & 0x10;
    m_resetAfterDischarge = bits & 0x20;
    // The top two bits hold 0 to 3, stored as 1 to 4.
    m_energyLevel = (bits >> 6) + 1;
    // One byte in 50 ms steps, so 255 gives 12750 ms.
    m_dischargeTimeMs = buffer[1] * DischargeTimeUnitMs;
    m_voltageCode = buffer[2];
    m_impulseLengthCode = buffer[3];
    m_gain = buffer[4];
    m_blackLevel = buffer[5];
    return true;
}

void GetDeviceStateCommand::resetParams()
{
    *this = GetDeviceStateCommand();
}

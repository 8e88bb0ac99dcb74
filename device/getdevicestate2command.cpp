/*
 * Requests a six-byte block from the device and splits it into three single-byte values and one
 * 16-bit value, which debugPrint() formats for logging.
 */
#include "device/getdevicestate2command.h"

#include <QtEndian>

GetDeviceState2Command::GetDeviceState2Command()
    : ZelCommand(QStringLiteral("GetDeviceState2Command"), 0xC1, 1, 0, ResponseSize)
{
}

QString GetDeviceState2Command::debugPrint() const
{
    return QStringLiteral(
        "State2 decoding: PulseWidth=%1  TimeAfterCapture=%2  VLow=%3  ICommand=%4")
        .arg(m_pulseWidth)
        .arg(m_timeAfterCapture)
        .arg(m_lowVoltage)
        .arg(m_currentCommand);
}

bool GetDeviceState2Command::parseResponse(const uchar* buffer, int length)
{
    // The base class check comes first, because the reads below index the buffer directly; if it
    // refuses, the fields keep their earlier values.
    if (!ZelCommand::parseResponse(buffer, length))
        return false;
    m_pulseWidth = buffer[0];
    m_timeAfterCapture = buffer[1];
    m_lowVoltage = buffer[2];
    // Unlike the sizes of the image-size block, little-endian.
    m_currentCommand = qFromLittleEndian<quint16>(buffer + 3);
    return true;
}

void GetDeviceState2Command::resetParams()
{
    m_pulseWidth = 0;
    m_timeAfterCapture = 0;
    m_lowVoltage = 0;
    m_currentCommand = 0;
}

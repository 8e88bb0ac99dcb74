/*
 * Reads the 12-byte chip id and keeps it as hexadecimal text.
 */
#include "device/getserialnumber2command.h"

#include <QByteArray>

GetSerialNumber2Command::GetSerialNumber2Command()
    : ZelCommand(QStringLiteral("GetSerialNumber2Command"), 0xC0, 3, 0, ResponseSize)
{
}

QString GetSerialNumber2Command::debugPrint() const
{
    return QStringLiteral("STM32 Device ID: %1").arg(m_chipId);
}

bool GetSerialNumber2Command::parseResponse(const uchar* buffer, int length)
{
    if (!ZelCommand::parseResponse(buffer, length))
        return false;
    resetParams();
    // The length 13 - 1 = 12 leaves the check byte out of the id. Two digits a byte give 24
    // characters; a byte 0x0a becomes "0A".
    const QByteArray id(reinterpret_cast<const char*>(buffer), ResponseSize - 1);
    m_chipId = QString::fromLatin1(id.toHex()).toUpper();
    return true;
}

void GetSerialNumber2Command::resetParams()
{
    m_chipId.clear();
}

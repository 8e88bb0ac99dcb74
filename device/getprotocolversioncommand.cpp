/*
 * Queries the protocol version, which is the single data byte in front of the check byte.
 */
#include "device/getprotocolversioncommand.h"

GetProtocolVersionCommand::GetProtocolVersionCommand()
    : ZelCommand(QStringLiteral("GetProtocolVersionCommand"), 0xC0, 1, 0, ResponseSize)
{
}

QString GetProtocolVersionCommand::debugPrint() const
{
    return QStringLiteral("Protocol version: %1").arg(m_version);
}

bool GetProtocolVersionCommand::parseResponse(const uchar* buffer, int length)
{
    if (!ZelCommand::parseResponse(buffer, length))
        return false;
    // Reached only with a valid block, so a failed parse keeps the version read before.
    resetParams();
    m_version = buffer[0];
    return true;
}

void GetProtocolVersionCommand::resetParams()
{
    m_version = 0;
}

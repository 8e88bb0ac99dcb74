/*
 * Asks the camera for its firmware data and decodes the 17-byte block. The first byte picks the
 * layout: 0 means numbers followed by a short name, anything else means the block is one long
 * name.
 */
#include "device/getfirmwarecommand.h"

#include <QtEndian>

namespace {
// The name fills bytes 9 to 15; byte 16 is the check byte, so offset plus length must not go past
// 16.
constexpr int NameOffset = 9;
constexpr int NameLength = 7;
// A block not starting with 0 holds only a name.
constexpr int PlainNameLength = 16;
} // namespace

GetFirmwareCommand::GetFirmwareCommand()
    : ZelCommand(QStringLiteral("GetFirmwareCommand"), 0xC0, 2, 0, ResponseSize)
{
}

QString GetFirmwareCommand::debugPrint() const
{
    return QStringLiteral(
        "Firmware: version %1  build %2  platform %3  options %4  camera %5  name %6")
        .arg(m_version)
        .arg(m_build)
        .arg(m_platform)
        .arg(m_options)
        .arg(m_camera)
        .arg(m_name);
}

bool GetFirmwareCommand::parseResponse(const uchar* buffer, int length)
{
    if (!ZelCommand::parseResponse(buffer, length))
        return false;
    // Comes after the check, so a bad block leaves the earlier values alone. A name-only block
    // sets no numbers, and without this reset those of an earlier answer would remain.
    resetParams();
    const auto* text = reinterpret_cast<const char*>(buffer);
    if (buffer[0] != 0) {
        m_name = QString::fromLatin1(text, PlainNameLength);
        return true;
    }
    // High byte first: 01 02 gives 258.
    m_version = qFromBigEndian<quint16>(buffer + 1);
    m_build = buffer[3];
    m_platform = qFromBigEndian<quint16>(buffer + 4);
    m_options = qFromBigEndian<quint16>(buffer + 6);
    m_camera = buffer[8];
    m_name = QString::fromLatin1(text + NameOffset, NameLength);
    return true;
}

void GetFirmwareCommand::resetParams()
{
    m_version = 0;
    m_build = 0;
    m_platform = 0;
    m_options = 0;
    m_camera = 0;
    m_name.clear();
}

/*
 * Queries the frame geometry and decodes four big-endian 16-bit sizes and a border byte from a
 * 10-byte block.
 */
#include "device/getimagesizecommand.h"

#include <QtEndian>

GetImageSizeCommand::GetImageSizeCommand()
    : ZelCommand(QStringLiteral("GetImageSizeCommand"), 0xCF, 0, 0, ResponseSize)
{
}

QString GetImageSizeCommand::debugPrint() const
{
    return QStringLiteral("Input image size = (%1, %2); Output image size = (%3, %4); Borders: %5")
        .arg(m_inputWidth)
        .arg(m_inputHeight)
        .arg(m_outputWidth)
        .arg(m_outputHeight)
        .arg(m_borders);
}

bool GetImageSizeCommand::parseResponse(const uchar* buffer, int length)
{
    if (!ZelCommand::parseResponse(buffer, length))
        return false;
    resetParams();
    m_inputWidth = qFromBigEndian<quint16>(buffer);
    m_inputHeight = qFromBigEndian<quint16>(buffer + 2);
    m_outputWidth = qFromBigEndian<quint16>(buffer + 4);
    m_outputHeight = qFromBigEndian<quint16>(buffer + 6);
    m_borders = buffer[8];
    // A size of 0 fails the call, yet the fields keep what was just parsed; a block that fails the
    // check leaves the older values instead.
    return m_inputWidth != 0 && m_inputHeight != 0 && m_outputWidth != 0 && m_outputHeight != 0;
}

void GetImageSizeCommand::resetParams()
{
    // -1 cannot come from an unsigned 16-bit field, so it marks a size not yet read.
    m_inputWidth = -1;
    m_inputHeight = -1;
    m_outputWidth = -1;
    m_outputHeight = -1;
    m_borders = 0;
}

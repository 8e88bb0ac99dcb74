/*
 * Builds the four-byte command frames and checks the response blocks for the derived commands,
 * which call parseResponse() here before they decode a field.
 */
#include "device/zelcommand.h"

#include "app/utils.h"

ZelCommand::ZelCommand(const QString& name, uchar code, uchar first, uchar second, int responseSize)
    : m_first(first)
    , m_second(second)
    , m_name(name)
    , m_code(code)
    , m_responseSize(responseSize)
{
}

ZelCommand::~ZelCommand() = default;

// The buffer needs room for FrameSize bytes.
void ZelCommand::prepareCommand(uchar* buffer, int& length) const
{
    length = FillBuf(buffer, m_code, m_first, m_second);
}

int ZelCommand::getResponseSize() const
{
    return m_responseSize;
}

bool ZelCommand::parseResponse(const uchar* buffer, int length)
{
    const int size = getResponseSize();
    // A command without a response block succeeds whatever the buffer holds, even null.
    if (size == 0)
        return true;
    // Must come before the check byte is read; extra bytes after the block are ignored.
    if (!buffer || length < size)
        return false;
    return buffer[size - 1] == computeXorChecksum(buffer, quint32(size - 1));
}

void ZelCommand::resetParams() { }

int ZelCommand::FillBuf(uchar* buffer, uchar code, uchar first, uchar second)
{
    buffer[0] = code;
    buffer[1] = first;
    buffer[2] = second;
    // Covers the three bytes above, so it comes last: C0 02 00 gives C2.
    buffer[3] = computeXorChecksum(buffer, 3);
    return FrameSize;
}

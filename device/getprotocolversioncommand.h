/*
 * Holds the one-byte protocol version, 0 until a valid answer has been parsed.
 */
#pragma once

#include "device/zelcommand.h"

// C0 01 00: the protocol version (second generation).
class GetProtocolVersionCommand : public ZelCommand
{
public:
    // One data byte and the check byte, which ZelCommand::parseResponse() compares.
    static constexpr int ResponseSize = 2;

    GetProtocolVersionCommand();

    QString debugPrint() const override;
    bool parseResponse(const uchar* buffer, int length) override;
    void resetParams() override;

    int version() const { return m_version; }

private:
    int m_version = 0;
};

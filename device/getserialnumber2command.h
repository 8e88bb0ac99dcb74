#pragma once

#include "device/zelcommand.h"

// C0 03 00: the camera's chip id (second generation), 12 bytes.
class GetSerialNumber2Command : public ZelCommand
{
public:
    static constexpr int ResponseSize = 13;

    GetSerialNumber2Command();

    QString debugPrint() const override;
    bool parseResponse(const uchar* buffer, int length) override;
    void resetParams() override;

    // 24 upper-case hexadecimal digits.
    QString chipId() const { return m_chipId; }

private:
    QString m_chipId;
};

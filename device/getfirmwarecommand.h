/*
 * Keeps the last decoded firmware answer; a name-only block leaves the numbers at 0 and fills just
 * the name.
 */
#pragma once

#include "device/zelcommand.h"

// C0 02 00: the firmware's version, build, platform, options, camera and name.
class GetFirmwareCommand : public ZelCommand
{
public:
    // 16 data bytes and the check byte. This equals ZelCommand::MaxResponseSize, so a longer block
    // needs that constant raised too.
    static constexpr int ResponseSize = 17;

    GetFirmwareCommand();

    QString debugPrint() const override;
    bool parseResponse(const uchar* buffer, int length) override;
    void resetParams() override;

    int version() const { return m_version; }
    int build() const { return m_build; }
    int platform() const { return m_platform; }
    int options() const { return m_options; }
    int camera() const { return m_camera; }
    QString name() const { return m_name; }

private:
    int m_version = 0;
    int m_build = 0;
    int m_platform = 0;
    int m_options = 0;
    int m_camera = 0;
    QString m_name;
};

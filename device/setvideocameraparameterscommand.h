#pragma once

#include "device/zelcommand.h"

// CE gain black-level: the analogue camera's gain and black level.
class SetVideoCameraParametersCommand : public ZelCommand
{
public:
    SetVideoCameraParametersCommand();

    QString debugPrint() const override;
    void resetParams() override;

    uchar gain() const { return m_first; }
    void setGain(uchar gain) { m_first = gain; }
    uchar blackLevel() const { return m_second; }
    void setBlackLevel(uchar level) { m_second = level; }
};

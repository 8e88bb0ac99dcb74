#pragma once

#include "device/zelcommand.h"

// CF 00 00: the frame geometry of the camera's digitizer.
class GetImageSizeCommand : public ZelCommand
{
public:
    static constexpr int ResponseSize = 10;

    GetImageSizeCommand();

    QString debugPrint() const override;
    // Succeeds only when no size is 0.
    bool parseResponse(const uchar* buffer, int length) override;
    void resetParams() override;

    int inputWidth() const { return m_inputWidth; }
    int inputHeight() const { return m_inputHeight; }
    int outputWidth() const { return m_outputWidth; }
    int outputHeight() const { return m_outputHeight; }
    // Pixels cut from each edge of the input frame.
    int borders() const { return m_borders; }

private:
    int m_inputWidth = -1;
    int m_inputHeight = -1;
    int m_outputWidth = -1;
    int m_outputHeight = -1;
    int m_borders = 0;
};

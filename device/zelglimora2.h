#pragma once

#include "device/zelglimora.h"

// The second-generation camera ("tkorvane"): the first generation's protocol plus a second
// state block, pulse settings, protocol version, firmware and the chip id from the camera.
class ZelGlimora2 : public ZelGlimora
{
    Q_OBJECT

public:
    static constexpr const char* ModelId = "tkorvane";

    explicit ZelGlimora2(QObject* parent = nullptr);

    bool readParams() override;

protected:
    bool internalOpen() override;
    bool internalWriteParams(const QStringList& names) override;
};

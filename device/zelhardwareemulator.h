#pragma once

#include "device/zelhardware.h"

// The transport of the built-in camera emulator: one device that answers the probe as an
// "emulator" model. Tried only when chosen as the preferred transport.
class ZelHardwareEmulator : public ZelHardware
{
    Q_OBJECT

public:
    static constexpr const char* Name = "Emulator";
    static constexpr const char* ChipId = "490048000351373135383134";

    explicit ZelHardwareEmulator(QObject* parent = nullptr);

    QString getName() const override;
    bool autoConnect() const override;
    bool listDevices() override;
    bool checkConnection() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 len) override;
    bool internalOpenDevice() override;
};

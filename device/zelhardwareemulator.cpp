/*
 * Plays a camera without touching any hardware: opening and connection checks succeed, writes are
 * accepted and dropped, and reads are served from one fixed answer. What was written has no
 * influence on what is read.
 */
#include "device/zelhardwareemulator.h"

#include <cstring>

namespace {
// "E" 00 "E", the model id and the XOR of the id.
const char ProbeAnswer[12] = {0x45, 0x00, 0x45, 'e', 'm', 'u', 'l', 'a', 't', 'o', 'r', 0x19};
} // namespace

ZelHardwareEmulator::ZelHardwareEmulator(QObject* parent)
    : ZelHardware(parent)
{
    setIcon(QStringLiteral("memory.svg"));
}

QString ZelHardwareEmulator::getName() const
{
    return QLatin1String(Name);
}

bool ZelHardwareEmulator::autoConnect() const
{
    return false;
}

bool ZelHardwareEmulator::listDevices()
{
    ZelHardware::listDevices();
    const QString name = QLatin1String(Name);
    appendItem({name, name, QLatin1String(ChipId), QStringLiteral("Zel device emulator")});
    return true;
}

bool ZelHardwareEmulator::checkConnection()
{
    return true;
}

qint64 ZelHardwareEmulator::readData(char* data, qint64 maxSize)
{
    // Only a request for exactly 12 bytes is answered; a single-byte read gets nothing, and at
    // once.
    if (maxSize != qint64(sizeof(ProbeAnswer)))
        return 0;
    std::memcpy(data, ProbeAnswer, sizeof(ProbeAnswer));
    return sizeof(ProbeAnswer);
}

qint64 ZelHardwareEmulator::writeData(const char* data, qint64 len)
{
    // The full length is returned because callers compare it with what they sent.
    Q_UNUSED(data)
    return len;
}

bool ZelHardwareEmulator::internalOpenDevice()
{
    return true;
}

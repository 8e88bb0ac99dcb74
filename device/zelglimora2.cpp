/*
 * Extends the first-generation protocol: opening, reading and writing each combine the base
 * class's own work with extra commands. The pulse width is kept as an ordinary device parameter,
 * filled from the second state block on a read and sent along with the frequency on a write. A
 * command that fails ends the operation with false.
 */
#include "device/zelglimora2.h"

#include "app/debuglogger.h"
#include "device/getdevicestate2command.h"
#include "device/getfirmwarecommand.h"
#include "device/getprotocolversioncommand.h"
#include "device/getserialnumber2command.h"
#include "device/setpulseparameterscommand.h"

namespace {
const char* const Frequency = "frequency";
const char* const PulseWidth = "pulsewidth";
} // namespace

ZelGlimora2::ZelGlimora2(QObject* parent)
    : ZelGlimora(parent)
{
    setProcessImage(true);
    setType(DeviceType::GLIMORA2);
    // The parameter belongs to the base class, so it is looked up rather than added. It becomes
    // writable because the pulse command can carry it.
    if (DeviceParameter* frequency = findParam(QLatin1String(Frequency)))
        frequency->setReadOnly(false);
    addParameter(DeviceParameter::Integer, QLatin1String(PulseWidth), tr("Power level [0..100]"), 0,
        0, 255, false);
}

bool ZelGlimora2::internalOpen()
{
    if (!ZelGlimora::internalOpen())
        return false;
    GetProtocolVersionCommand version;
    if (!sendCommand(version)) {
        LOG.noquote() << QStringLiteral("Can't get protocol version number");
        return false;
    }
    GetFirmwareCommand firmware;
    if (!sendCommand(firmware)) {
        LOG.noquote() << QStringLiteral("Can't get firmware information");
        return false;
    }
    GetSerialNumber2Command serialNumber;
    if (!sendCommand(serialNumber)) {
        LOG.noquote() << QStringLiteral("Can't get chip id");
        return false;
    }
    // Set only after all three commands have succeeded, so a failed open never stores a chip id
    // here.
    setChipId(serialNumber.chipId());
    return true;
}

bool ZelGlimora2::readParams()
{
    GetDeviceState2Command state;
    if (!sendCommand(state))
        return false;
    setParameter(QLatin1String(PulseWidth), state.pulseWidth());
    return ZelGlimora::readParams();
}

bool ZelGlimora2::internalWriteParams(const QStringList& names)
{
    // One command carries both values, so naming either one sends the pair.
    if (names.contains(QLatin1String(Frequency)) || names.contains(QLatin1String(PulseWidth))) {
        SetPulseParametersCommand pulse;
        pulse.setFrequencyCode(byteParameter(Frequency));
        pulse.setPulseWidth(byteParameter(PulseWidth));
        if (!sendCommand(pulse))
            return false;
    }
    return ZelGlimora::internalWriteParams(names);
}

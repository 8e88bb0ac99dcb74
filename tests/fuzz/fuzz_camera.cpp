// Camera replies through the replay transport: the input is a replay script (see
// tests/device/replaytransport.h) whose camera lines are the fuzzed answers. The probe answer
// chooses the model, which then opens, reads its parameters (the third generation's
// self-describing records), captures, writes every writable parameter and polls.
#include "device/deviceparameter.h"
#include "device/deviceworker.h"
#include "device/zeldevice.h"
#include "fuzzsupport.h"
#include "replaytransport.h"

#include <memory>

namespace {
constexpr int ProbeReplySize = 12;

void exercise(ZelDevice& model, ZelHardware& transport)
{
    if (!model.open(&transport))
        return;
    model.info();
    model.readParams();
    QByteArray frame;
    bool compressed = false;
    // The first generation's power check waits seconds for the camera to warm up.
    model.getImage(frame, compressed, model.type() == DeviceType::GLIMORA);
    FUZZ_CHECK(frame.isEmpty() || !model.imageSize().isEmpty());

    QVariantMap values;
    const DeviceParameterList parameters = model.parameterList();
    for (const DeviceParameterData& parameter : parameters) {
        if (parameter.readOnly)
            continue;
        values.insert(parameter.name,
            parameter.type == DeviceParameter::String ? parameter.value : parameter.max);
    }
    model.writeParams(values);
    model.setFan(true);
    model.processTicker(0);
}
} // namespace

GLIMORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto script = std::make_shared<ReplayScript>();
    if (!script->parse(FuzzSupport::bytes(data, size)))
        return 0;
    ReplayTransport transport(script);
    if (!transport.open(QIODevice::ReadWrite))
        return 0;
    transport.write(DeviceWorker::Probe);
    const QByteArray reply = transport.read(ProbeReplySize);
    if (reply.size() < ProbeReplySize)
        return 0;
    std::unique_ptr<ZelDevice> model(
        DeviceWorker::createModel(QString::fromLatin1(reply.mid(3, 8))));
    if (model)
        exercise(*model, transport);
    return 0;
}

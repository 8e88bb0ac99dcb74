// Relay messages: each input line is one text message from the relay, handed to the relay
// transport one per turn of its wait, while it opens (the remote post-processing), reads,
// writes and lists. The post-processing it received then runs over a frame, as the worker
// hands it to the camera model.
#include "device/deviceworker.h"
#include "device/zeldevice.h"
#include "device/zelhardwareweb.h"
#include "fuzzsupport.h"

#include <QTimer>

#include <memory>

namespace {
// Hands the relay one message per event-loop turn; when none is left, ends every wait so a
// run never waits for answers that will not come.
class Feeder : public QObject
{
public:
    Feeder(ZelHardwareWeb& relay, const QList<QByteArray>& messages)
        : m_relay(relay)
        , m_messages(messages)
    {
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, &Feeder::next);
        m_timer.start();
    }

private:
    void next()
    {
        if (m_next >= m_messages.size()) {
            m_timer.stop();
            m_relay.stop();
            return;
        }
        m_relay.onTextMessageReceived(QString::fromUtf8(m_messages.at(m_next++)));
    }

    ZelHardwareWeb& m_relay;
    QList<QByteArray> m_messages;
    int m_next = 0;
    QTimer m_timer;
};
} // namespace

GLIMORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> messages = FuzzSupport::bytes(data, size).split('\n');
    ZelHardwareWeb relay(QUrl(QStringLiteral("ws://127.0.0.1:9/")));
    relay.setWaitTime(10000);
    Feeder feeder(relay, messages);
    if (relay.open(QIODevice::ReadWrite)) {
        char buffer[64];
        relay.read(buffer, sizeof(buffer));
        relay.bytesAvailable();
        relay.write("\xC0\x00\x00\xC0", 4);
        relay.read(buffer, 4);
    }
    relay.items();

    std::unique_ptr<ZelDevice> model(DeviceWorker::createModel(QStringLiteral("emulator")));
    FUZZ_CHECK(model != nullptr);
    model->setImageProcessParameters(relay.deviceParameters());
    QByteArray frame(256, '\0');
    for (int i = 0; i < frame.size(); ++i)
        frame[i] = char(i);
    model->processImage(frame);
    relay.setDeviceParameters(model->imageProcessParameters());
    return 0;
}

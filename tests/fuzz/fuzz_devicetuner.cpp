// The device end of the relay: each input line is one text message from the network peer
// (post-processing to set, bytes to read or to write to the camera, answered by resource id),
// carried out on the emulator camera as the tuning dialog's tuner carries them out. After
// each, the post-processing the program holds for the camera is what the camera takes: its
// own four settings, each of its type and inside its range.
#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/utils.h"
#include "device/devicecontroller.h"
#include "device/devicekeys.h"
#include "device/remotedevicetuner.h"
#include "device/zeldevice.h"
#include "fuzzsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUrl>

#include <limits>
#include <memory>

namespace {
std::unique_ptr<RemoteDeviceTuner> s_tuner;
QVariantMap s_defaults;

// The value of a setting as a number, and whether it is one.
bool number(const QVariant& value, int min, int max)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    return ok && n >= min && n <= max;
}

void checkParameters()
{
    const QVariantMap parameters = DeviceController::instance()->imageProcessParameters();
    FUZZ_CHECK(parameters.keys() == s_defaults.keys());
    FUZZ_CHECK(
        parameters.value(QLatin1String(DeviceKeys::ProcessImage)).userType() == QMetaType::Bool);
    FUZZ_CHECK(number(parameters.value(QLatin1String(DeviceKeys::Brightness)),
        ZelDevice::MinBrightness, ZelDevice::MaxBrightness));
    FUZZ_CHECK(number(parameters.value(QLatin1String(DeviceKeys::Contrast)),
        std::numeric_limits<int>::min(), ZelDevice::MaxContrast));
    FUZZ_CHECK(number(parameters.value(QLatin1String(DeviceKeys::LowIntencity)),
        std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::init(argc, argv);
    AppConfig::instance()->load(getSettingsFileName());
    DebugLogger::instance()->setLogPath(QStringLiteral("logs"));
    AppConfig::instance()->setValue(QStringLiteral("device/hardware"), QStringLiteral("Emulator"));
    DeviceController* controller = DeviceController::instance();
    QElapsedTimer waited;
    waited.start();
    while (!controller->connected()) {
        FUZZ_CHECK(waited.elapsed() < 60000);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    s_defaults = controller->imageProcessParameters();
    // No relay listens there: the tuner's answers go nowhere.
    s_tuner
        = std::make_unique<RemoteDeviceTuner>(QUrl(QStringLiteral("ws://127.0.0.1:9/")), nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The log would grow by every message: each run starts it again.
    DebugLogger::instance()->clear();
    const QList<QByteArray> messages = FuzzSupport::bytes(data, size).split('\n');
    for (const QByteArray& message : messages) {
        s_tuner->onTextMessageReceived(QString::fromUtf8(message));
        checkParameters();
    }
    DeviceController::instance()->setImageProcessParameters(s_defaults);
    // Whatever the peer left unread goes before the next run.
    DeviceController* controller = DeviceController::instance();
    controller->readDirect(
        int(qMin<qint64>(controller->bytesAvailable(), RemoteDeviceTuner::MaxReadSize)));
    return 0;
}

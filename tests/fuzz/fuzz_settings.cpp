// The settings file: every value that reaches the camera stack is read as the program reads
// it, and the camera model's post-processing runs over a frame with what it read.
#include "app/appconfig.h"
#include "device/deviceworker.h"
#include "device/zeldevice.h"
#include "fuzzsupport.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QJsonObject>

#include <memory>

GLIMORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = QDir::tempPath() + QStringLiteral("/fuzz-settings.ini");
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(FuzzSupport::bytes(data, size));
    }
    AppConfig* config = AppConfig::instance();
    config->load(path);
    QStringList keys = config->childKeys();
    const QStringList groups = config->childGroups();
    for (const QString& group : groups) {
        config->beginGroup(group);
        const QStringList inner = config->childKeys();
        config->endGroup();
        for (const QString& key : inner)
            keys.append(group + QLatin1Char('/') + key);
    }
    for (const QString& key : qAsConst(keys)) {
        config->intValue(key);
        config->int64Value(key);
        config->unsignedIntValue(key);
        config->doubleValue(key);
        config->boolValue(key);
        config->colorValue(key);
        config->jsonValue(key);
    }

    std::unique_ptr<ZelDevice> model(DeviceWorker::createModel(QStringLiteral("emulator")));
    FUZZ_CHECK(model != nullptr);
    if (model->open(nullptr)) {
        QByteArray frame(256, '\0');
        for (int i = 0; i < frame.size(); ++i)
            frame[i] = char(i);
        model->processImage(frame);
        model->info();
    }
    // The model writes its settings back on the way out; the next input starts afresh.
    model.reset();
    config->load(QDir::tempPath() + QStringLiteral("/fuzz-settings-done.ini"));
    return 0;
}

// The calibration values: the service's reply to "cal_calibrationParams" (the first line) and
// the camera's settings group (the rest, as the lines of that group). Values no camera can use
// are refused; with the others every step of the calibration is computed over measurements
// taken from the input, and what would reach the camera stays within its limits.
#include "app/appconfig.h"
#include "device/calibrationdata.h"
#include "device/calibrationrules.h"
#include "fakesource.h"
#include "fuzzsupport.h"
#include "server/rpcworker.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>

using namespace CalibrationRules;

GLIMORA_FUZZ_INIT_WITH_FAKE_SOURCE

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = FuzzSupport::bytes(data, size);
    const int lineEnd = input.indexOf('\n');
    const QByteArray reply = lineEnd < 0 ? input : input.left(lineEnd);
    const QByteArray settings = lineEnd < 0 ? QByteArray() : input.mid(lineEnd + 1);
    const QString chipId = QStringLiteral("C0FFEE");
    const QString section = QStringLiteral("calibration");
    // The camera model follows from the input, so every family's defaults take part.
    const auto type
        = DeviceType::Type(QCryptographicHash::hash(input, QCryptographicHash::Md5).at(0) & 7);

    CalibrationData values;
    values.setType(type, chipId, section);
    const QString path = QDir::tempPath() + QStringLiteral("/fuzz-calibration.ini");
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[" + values.groupName().toLatin1() + "]\n" + settings);
    }
    AppConfig::instance()->load(path);
    values.setType(type, chipId, section);
    if (!reply.isEmpty()) {
        FakeSource::setAnswers({reply}, 1);
        RPCWorker worker;
        QMap<QString, QVariant> params;
        if (worker.getCalibrationParams(chipId, params))
            values.setParams(params);
    }
    if (!values.outsideRange().isEmpty())
        return 0;

    // Measurements of the camera and its frames, from the input.
    QDataStream measured(input);
    qint32 area = 0, lowest = 0, width = 0, power = 0, voltage = 0, brightness = 0, contrast = 0;
    double midArea = 0;
    measured >> area >> lowest >> width >> power >> voltage >> brightness >> contrast >> midArea;

    spectrumMinAccepted(lowest, values.iParam("spectrumMin"), values.iParam("spectrumMinDelta"));
    spectrumWidthAccepted(width, values.iParam("spectrumWidth"));
    const BrightnessContrast bc = changeBrightnessAndContrast(brightness, contrast, 0,
        widthCorrection(width, values.iParam("spectrumWidth"), values.dParam("contrastStep"),
            values.dParam("blackLevelStepContrast"))
            .dContrast);
    FUZZ_CHECK(
        bc.brightness >= 0 && bc.brightness <= 255 && bc.contrast >= 0 && bc.contrast <= 255);
    blackLevelCorrection(lowest, values.iParam("spectrumMin"), values.dParam("blackLevelStep"));
    blackLevelCorrection(
        lowest, values.iParam("spectrumMin"), values.dParam("blackLevelStepContrast"));

    const int lowPower = values.iParam("lowPowerLevel");
    const int highPower = values.iParam("highPowerLevel");
    for (const bool first : {true, false}) {
        const PowerStep step
            = powerStep(midArea, power, values.iParam(first ? "lowAreaBoundFirst" : "lowAreaBound"),
                values.iParam(first ? "highAreaBoundFirst" : "highAreaBound"),
                values.iParam("targetArea"), values.iParam("pulseK"), lowPower, highPower);
        if (step.outcome == PowerStep::Write && lowPower <= highPower)
            FUZZ_CHECK(step.power >= lowPower && step.power <= highPower);
    }
    const VoltageStep step = voltageStep(area, voltage, values.iParam("lowAreaBound"),
        values.iParam("highAreaBound"), values.iParam("pulseK"), lowPower, highPower);
    // A written voltage never passes the allowed level it moves towards.
    if (step.outcome == VoltageStep::Write)
        FUZZ_CHECK(step.voltage < voltage ? step.voltage >= lowPower : step.voltage <= highPower);
    saturated(qint64(power) + values.iParam("powerDelta"));
    saturated(qint64(values.iParam("delayTime")) * (qint64(values.iParam("numImages")) + 1));
    return 0;
}

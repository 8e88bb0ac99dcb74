/*
 * Turns measured numbers into the calibrator's decisions, without access to a camera or the
 * settings. The step functions return a corrected value or a difference; the caller writes it to
 * the camera and measures again, so a run closes in on its target over several calls.
 */
#include "device/calibrationrules.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <limits>

namespace CalibrationRules {

int saturated(qint64 value)
{
    return int(std::clamp<qint64>(
        value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int rounded(double value)
{
    const double r = std::floor(value + 0.5);
    // Not-a-number has to go first, as a clamp would let it through. The limits are applied while
    // the value is still a double, because converting one beyond the range of int is undefined.
    if (std::isnan(r))
        return 0;
    return int(std::clamp(
        r, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

bool positionAccepted(
    const QSize& imageSize, double cx, double cy, double axisA, double axisB, int area)
{
    const int w = imageSize.width();
    const int h = imageSize.height();
    // For a width of 640 the accepted columns run from 160 to 479.
    const int left = w / 4;
    const int right = w / 4 + w / 2 - 1;
    const int top = h / 4;
    const int bottom = h / 4 + h / 2 - 1;
    const int x = int(cx);
    const int y = int(cy);
    const auto axisAccepted = [](double axis) { return axis >= 45 && axis <= 75; };
    return x >= left && x <= right && y >= top && y <= bottom && axisAccepted(axisA)
        && axisAccepted(axisB) && std::fabs(axisA - axisB) <= 10 && area >= 100;
}

bool spectrumMinAccepted(int lowest, int target, int delta)
{
    return lowest >= qint64(target) - delta && lowest <= qint64(target) + delta;
}

bool spectrumWidthAccepted(int width, int target)
{
    return width >= target;
}

BrightnessContrast changeBrightnessAndContrast(
    int brightness, int contrast, int dBrightness, int dContrast)
{
    BrightnessContrast result;
    result.brightness = int(std::clamp<qint64>(qint64(brightness) + dBrightness, 0, 255));
    result.contrast = int(std::clamp<qint64>(qint64(contrast) + dContrast, 0, 255));
    result.changed = result.brightness != brightness || result.contrast != contrast;
    return result;
}

WidthCorrection widthCorrection(
    int width, int targetWidth, double contrastStep, double blackLevelStep)
{
    const double shortfall = double(qint64(targetWidth) - width);
    WidthCorrection correction;
    correction.dContrast = rounded(shortfall / contrastStep);
    correction.dBlackLevel = -rounded(shortfall / blackLevelStep);
    return correction;
}

// Positive when the lowest level lies above the target: 31 against 23 gives 8 with a divisor of 1
// and 4 with a divisor of 2.
int blackLevelCorrection(int lowest, int target, double divisor)
{
    return rounded(double(qint64(lowest) - target) / divisor);
}

PowerStep powerStep(double midArea, int power, int lowBound, int highBound, int targetArea,
    int pulseK, int lowPower, int highPower)
{
    PowerStep step;
    step.power = power;
    if (midArea < 1000) {
        step.outcome = PowerStep::TooLow;
        return step;
    }
    if (midArea >= lowBound && midArea <= highBound) {
        step.outcome = PowerStep::InBand;
        return step;
    }
    // A camera set up without an area factor cannot be steered.
    if (pulseK == 0) {
        step.outcome = PowerStep::Stuck;
        return step;
    }
    // An area above the target lowers the power. With an area of 14000, a target of 12300 and a
    // pulseK of 500, 3.4 rounds to 3 and a power of 30 becomes 27. The bounds then hold the
    // result, so a power already at its bound comes out unchanged and counts as Stuck.
    qint64 next = qint64(power) - rounded((midArea - targetArea) / pulseK);
    if (next > highPower)
        next = highPower;
    if (next < lowPower)
        next = lowPower;
    step.power = int(next);
    step.outcome = next == power ? PowerStep::Stuck : PowerStep::Write;
    return step;
}

VoltageStep voltageStep(
    int midArea, int voltage, int lowBound, int highBound, int pulseK, int lowPower, int highPower)
{
    VoltageStep step;
    step.voltage = voltage;
    if (midArea >= lowBound && midArea <= highBound) {
        step.outcome = VoltageStep::InBand;
        return step;
    }
    if (pulseK == 0) {
        step.outcome = VoltageStep::Stuck;
        return step;
    }
    // Steers to the middle of the band with a division that truncates: for 13000 to 14000, an area
    // of 12000 and a pulseK of 200, 1500 / 200 gives 7. Unlike powerStep, the result is not pulled
    // back to the bounds.
    const int next
        = saturated(voltage + ((qint64(lowBound) + highBound) / 2 - midArea) / qint64(pulseK));
    step.voltage = next;
    // Only the bound in the direction of the step is tested, so a voltage above highPower may
    // still come down in steps: 230 to 225 is written even with a highPower of 210.
    if (next == voltage)
        step.outcome = VoltageStep::Stuck;
    else if ((next < voltage && next >= lowPower) || (next > voltage && next <= highPower))
        step.outcome = VoltageStep::Write;
    else
        step.outcome = VoltageStep::OutOfBounds;
    return step;
}

QJsonObject calibrationResult(const QString& chipId, const QString& deviceType,
    const QVector<int>& areas, const QVector<double>& intensities)
{
    const double intensity = mean(intensities);
    // Scales the mean intensity to 130: 104 gives 1.25000. Without intensities the mean is 0 and
    // the multiplier stays 1.
    const double multiplier = intensity > 0 ? 130.0 / intensity : 1.0;
    return QJsonObject {
        {QStringLiteral("chipid"), chipId},
        {QStringLiteral("calvalue"), QString::number(intensity, 'f', 2)},
        {QStringLiteral("multiplier"), QString::number(multiplier, 'f', 5)},
        {QStringLiteral("devicetype"), deviceType},
        {QStringLiteral("testobjectarea"), QString::number(mean(areas), 'f', 2)},
    };
}

bool calibrationDue(qint64 storedSecs, qint64 nowSecs)
{
    const QDate stored = QDateTime::fromSecsSinceEpoch(storedSecs, Qt::UTC).date();
    const QDate today = QDateTime::fromSecsSinceEpoch(nowSecs, Qt::UTC).date();
    return stored != today;
}

int warmupLeft(int intervalSecs, int tickCounter)
{
    return intervalSecs - tickCounter;
}

} // namespace CalibrationRules

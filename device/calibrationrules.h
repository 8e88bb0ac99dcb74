#pragma once

#include <QJsonObject>
#include <QSize>
#include <QString>
#include <QVector>

// The rules of the camera calibration as pure functions: the check of the test cylinder's
// position, the power and voltage steps, the spectrum corrections, the result and whether a
// calibration is due. The calibrator applies them to the frames and the camera.
namespace CalibrationRules {

// A wide result of integers brought back into the integers, the limits where it lies beyond.
int saturated(qint64 value);
// Reals round to the nearest integer, halves towards positive infinity (2.5 -> 3, -2.5 -> -2);
// beyond the integers the limit, not a number 0.
int rounded(double value);

// The mean of a list; 0 for an empty one.
template<typename T>
double mean(const QVector<T>& values)
{
    if (values.isEmpty())
        return 0;
    double sum = 0;
    for (const T& v : values)
        sum += v;
    return sum / values.size();
}

// The cylinder's glow lies in the middle of the frame (the centre, truncated, inside the
// rectangle from a quarter to three quarters of each side), both half axes lie in 45..75 and
// differ by at most 10, and the glow covers at least 100 pixels.
bool positionAccepted(
    const QSize& imageSize, double cx, double cy, double axisA, double axisB, int area);

// The lowest level of the spectrum lies within delta of the target (both ends included).
bool spectrumMinAccepted(int lowest, int target, int delta);
bool spectrumWidthAccepted(int width, int target);

// A bounded brightness and contrast after adding the steps; changed is false when both stay.
struct BrightnessContrast
{
    int brightness = 0;
    int contrast = 0;
    bool changed = false;
};
BrightnessContrast changeBrightnessAndContrast(
    int brightness, int contrast, int dBrightness, int dContrast);

// A spectrum too narrow: the contrast rises by the shortfall over contrastStep and the black
// level falls by the shortfall over blackLevelStep.
struct WidthCorrection
{
    int dContrast = 0;
    int dBlackLevel = 0;
};
WidthCorrection widthCorrection(
    int width, int targetWidth, double contrastStep, double blackLevelStep);
// A lowest level away from the target: the black-level step (the error over the divisor).
int blackLevelCorrection(int lowest, int target, double divisor);

// The power step of the second and third generation after a series.
struct PowerStep
{
    enum Outcome {
        InBand, // the mean area lies in the band: done
        Write, // the power changes to `power`
        TooLow, // a mean area below 1000: nothing to steer by
        Stuck, // the bounded power would not change
    };
    Outcome outcome = InBand;
    int power = 0;
};
PowerStep powerStep(double midArea, int power, int lowBound, int highBound, int targetArea,
    int pulseK, int lowPower, int highPower);

// The voltage step of the first generation after a series, from the truncated mean area.
struct VoltageStep
{
    enum Outcome {
        InBand, // done
        Write, // the voltage changes to `voltage`
        OutOfBounds, // the needed voltage lies outside the allowed levels
        Stuck, // outside the band, but the step rounds to no change
    };
    Outcome outcome = InBand;
    int voltage = 0;
};
VoltageStep voltageStep(
    int midArea, int voltage, int lowBound, int highBound, int pulseK, int lowPower, int highPower);

// The result sent to the service or stored offline: five texts.
QJsonObject calibrationResult(const QString& chipId, const QString& deviceType,
    const QVector<int>& areas, const QVector<double>& intensities);

// A calibration is due when the stored time (seconds since 1970 UTC, 0 for none) falls on
// another UTC date than now.
bool calibrationDue(qint64 storedSecs, qint64 nowSecs);

// Seconds left of the warm-up pause at a tick; 0 or less ends it.
int warmupLeft(int intervalSecs, int tickCounter);

} // namespace CalibrationRules

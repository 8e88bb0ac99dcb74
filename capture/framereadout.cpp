/*
 * Formats the results of one analysed frame as text and reduces a brightness histogram to five
 * levels. Real values share one number format, while areas that are counts are printed as whole
 * numbers. Nothing is kept between calls.
 */
#include "capture/framereadout.h"

#include "app/ellipse.h"
#include "app/utils.h"
#include "document/fingerparam.h"

#include <algorithm>

namespace {
QString fixed(double value)
{
    return shownNumber(value);
}
} // namespace

double frameEnergy(int intensity)
{
    // The sum becomes a double before it is multiplied, so a large one can't overflow: 2500000
    // gives 10.
    return intensity * 4.0 * 0.000001;
}

FrameReadout readFrame(const FingerParam& finger, const QSize& imageSize)
{
    // The finger must have its ellipse by now, since both axes are read from it.
    const Ellipse* e = finger.ellipse();
    FrameReadout r;
    r.imageSize = QStringLiteral("%1x%2").arg(imageSize.width()).arg(imageSize.height());
    r.ellipseDimensions = QStringLiteral("%1x%2").arg(fixed(e->axisA()), fixed(e->axisB()));
    // The shorter axis limits the circle: axes of 80 and 60 give 60.
    r.innerCircleRadius = fixed(std::min(e->axisA(), e->axisB()));
    r.area = QString::number(finger.area());
    r.normArea = fixed(finger.normArea());
    r.energy = fixed(frameEnergy(finger.intensity()));
    r.midIntensity = fixed(finger.midIntensity());
    r.innerNoise = QString::number(finger.innerNoiseArea());
    r.innerNoisePercent = fixed(finger.innerNoiseAreaPercent());
    r.innerContourLength = fixed(finger.innerContourLength());
    r.innerContourRadius = fixed(finger.innerContourRadius());
    r.outerContourLength = fixed(finger.outerContourLength());
    r.outerContourRadius = fixed(finger.outerContourRadius());
    r.coeffEntropy = fixed(finger.coeffEntropy());
    r.outerFormCoeff = fixed(finger.outerFormCoeff());
    return r;
}

SpectrumLevels spectrumLevels(const TSpectrum& histogram)
{
    SpectrumLevels levels;
    levels.maximum = calcSpectrumMaxIntencity(histogram);
    levels.minimum = calcSpectrumMinIntencity(histogram, false);
    levels.mean = calcSpectrumMidIntencity(histogram);
    levels.peak = calcSpectrumPeakIntencity(histogram, false);
    // The distance between the two ends, not the number of levels: 200 and 50 give 150.
    levels.width = levels.maximum - levels.minimum;
    return levels;
}

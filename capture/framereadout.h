#pragma once

#include "capture/statistics.h"

#include <QSize>
#include <QString>

class FingerParam;

// The values of one analysed frame as the capture settings dialog and the device service form
// show them: sizes and counts as integers, everything else with two decimals.
struct FrameReadout
{
    QString imageSize;
    QString ellipseDimensions;
    QString innerCircleRadius;
    QString area;
    QString normArea;
    QString energy;
    QString midIntensity;
    QString innerNoise;
    QString innerNoisePercent;
    QString innerContourLength;
    QString innerContourRadius;
    QString outerContourLength;
    QString outerContourRadius;
    QString coeffEntropy;
    QString outerFormCoeff;
};

FrameReadout readFrame(const FingerParam& finger, const QSize& imageSize);

// The glow's energy in 10^-2 Joules from the sum of its brightness.
double frameEnergy(int intensity);

// The levels of a brightness histogram, level 0 left out.
struct SpectrumLevels
{
    int maximum = 0;
    int minimum = 0;
    int mean = 0;
    int peak = 0;
    int width = 0;
};

SpectrumLevels spectrumLevels(const TSpectrum& histogram);

#pragma once

#include <array>

// Small numeric helpers of the image analysis, shared with the views, the placement check,
// the statistics windows and the noise pictures. Pure functions except `gaussian` and
// `drawNoiseTable`.

// Arc length from a to b going with growing angles: 0 <= result <= 2π.
double getAngularSize(double a, double b);
// c lies on the arc from a (included) to b (excluded); a > b means the arc wraps through 0.
bool isContainAngle(double a, double b, double c);

// Mean of n values; 0 when n <= 0.
double calcMid(const int* values, int n);
double calcMidD(const double* values, int n);
// Sample standard deviation (divisor n - 1); 0 for n <= 1.
double calcStDev(const double* values, int n);
// Median of the sorted range [from, to); 0 for an empty range.
double findMedian(const double* values, int from, int to);
// Mean and sample standard deviation in one pass over the values; both 0 for n <= 0,
// the deviation 0 for a single value.
void calcRMSandAverage(const double* values, int n, double& deviation, double& mean);
// Relative spread in percent; 100 when the mean is (almost) 0.
double getRelError(double mean, double deviation);
// Share of a in a + b in percent; 100 when a + b is (almost) 0.
double getPercent(double a, double b);
// Difference of a and b in percent of their mean, within -100 .. 100 (0 .. 100 absolute).
double getPercentDiff(double a, double b, bool absolute);
// |a - b| / b above the limit; false when b is (almost) 0.
bool isHighPerc(double a, double b, double limit);

// A standard normal random number (polar method over rand()). The second value of each
// pair is kept for the next call of the same thread.
double gaussian();

// Camera-like background noise: trunc(g × 5 + 10) of standard normal deviates g, brought
// into 0 .. NoiseMax by one of two rules.
constexpr int NoiseTableSize = 1000;
constexpr unsigned char NoiseMax = 20;
enum class NoiseClamp {
    // Below 0 gives 0, above NoiseMax gives NoiseMax.
    Bound,
    // Taken as an unsigned byte and capped: below 0 wraps to a large byte and gives NoiseMax.
    ByteCap,
};
// NoiseTableSize draws of `gaussian`, in order.
std::array<unsigned char, NoiseTableSize> drawNoiseTable(NoiseClamp clamp);

// Distance from (u, v) to the ellipse x²/a² + y²/b² = 1 and its nearest point (x, y).
// iterations is the number of Newton steps taken, -1 when they did not converge (the
// distance is then the most negative double).
double distancePointEllipse(double u, double v, double a, double b, double epsilon,
    int maxIterations, int& iterations, double& x, double& y);
// The same for u > 0, v > 0 and a >= b.
double distancePointEllipseSpecial(double u, double v, double a, double b, double epsilon,
    int maxIterations, int& iterations, double& x, double& y);

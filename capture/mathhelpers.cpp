/*
 * Small numeric routines for angles, averages, percentages, noise and ellipse distances. Nearly
 * all work on their arguments alone; gaussian keeps half of each random pair per thread, and
 * drawNoiseTable draws from it. distancePointEllipse reduces a general point to the first quadrant
 * of an ellipse whose longer half-axis is a, and leaves points off both axes to
 * distancePointEllipseSpecial. Empty input and near-zero divisors give fixed results instead of a
 * division by zero.
 */
#include "capture/mathhelpers.h"

#include "app/debuglogger.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {
constexpr double TwoPi = 2.0 * M_PI;
constexpr double RandMax = 2147483647.0;
// Sums at or below this count as zero, negative ones too, before they are used as a divisor.
constexpr double SmallSum = 1e-6;
} // namespace

// Equal angles give 0, and a difference of exactly one turn stays 2π. From 6 to 1 the difference
// of -5 becomes about 1.28.
double getAngularSize(double a, double b)
{
    double d = b - a;
    // Angles read from a document may be anything; whole turns must not take forever.
    if (std::fabs(d) > 1e6)
        d = std::fmod(d, TwoPi);
    while (d < 0)
        d += TwoPi;
    while (d > TwoPi)
        d -= TwoPi;
    return d;
}

// The angles are compared as they come, so all three must lie in the same turn. With a = 6 and b =
// 1, c = 0.5 is inside and c = 3 is not; a == b is an empty arc.
bool isContainAngle(double a, double b, double c)
{
    if (a <= b)
        return a <= c && c < b;
    return c >= a || c < b;
}

namespace {
template<typename T>
double mean(const T* values, int n)
{
    if (n <= 0)
        return 0;
    // Summing in double keeps many large ints from overflowing.
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += values[i];
    return sum / n;
}
} // namespace

double calcMid(const int* values, int n)
{
    return mean(values, n);
}

double calcMidD(const double* values, int n)
{
    return mean(values, n);
}

double calcStDev(const double* values, int n)
{
    if (n <= 0)
        return 0;
    if (n == 1) {
        // The sample deviation of one value is 0/0; callers draw and scale with it.
        LOG << "calcStDev: one value, deviation 0";
        return 0;
    }
    const double mean = calcMidD(values, n);
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += (values[i] - mean) * (values[i] - mean);
    return std::sqrt(sum / (n - 1));
}

double findMedian(const double* values, int from, int to)
{
    const int len = to - from;
    if (len <= 0) {
        LOG << "findMedian: empty range" << from << to;
        return 0;
    }
    // For [2, 6) m is 4 and the values at 3 and 4 are averaged; for [2, 5) m is 3, the middle one.
    const int m = from + len / 2;
    if (len % 2 == 1)
        return values[m];
    return (values[m] + values[m - 1]) * 0.5;
}

void calcRMSandAverage(const double* values, int n, double& deviation, double& mean)
{
    // Set first, so that the early returns leave both results defined.
    deviation = 0;
    mean = 0;
    if (n <= 0)
        return;
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += values[i];
    mean = sum / n;
    if (n == 1)
        return;
    double squares = 0;
    for (int i = 0; i < n; ++i)
        squares += (values[i] - mean) * (values[i] - mean);
    deviation = std::sqrt(squares / (n - 1));
}

double getRelError(double mean, double deviation)
{
    if (std::fabs(mean) < std::numeric_limits<double>::epsilon())
        return 100;
    return deviation * 100 / mean;
}

double getPercent(double a, double b)
{
    if (a + b <= SmallSum)
        return 100;
    return a * 100 / (a + b);
}

double getPercentDiff(double a, double b, bool absolute)
{
    if (a + b <= SmallSum)
        return 100;
    // The factor 200 is 100 divided by the half in the mean (a + b) / 2: 12 and 8 give 4 * 200 /
    // 20 = 40. Values 40 and 10 would give 120 and are cut to 100.
    if (absolute)
        return std::min(100.0, std::fabs(a - b) * 200 / (a + b));
    const double v = (a - b) * 200 / (a + b);
    return std::max(-100.0, std::min(100.0, v));
}

bool isHighPerc(double a, double b, double limit)
{
    if (b > SmallSum)
        return std::fabs(a - b) / b > limit;
    return false;
}

double gaussian()
{
    // The emulator draws from the device thread and the noise pictures from the GUI thread.
    thread_local std::optional<double> kept;
    if (kept) {
        const double value = *kept;
        kept.reset();
        return value;
    }
    double u = 0;
    double v = 0;
    double s = 0;
    // Points outside the unit circle would put a negative number under the root below, and s = 0
    // has no logarithm, so both are drawn again.
    do {
        u = std::rand() / RandMax * 2 - 1;
        v = std::rand() / RandMax * 2 - 1;
        s = u * u + v * v;
    } while (s >= 1 || s == 0);
    const double f = std::sqrt(-2 * std::log(s) / s);
    kept = v * f;
    return u * f;
}

std::array<unsigned char, NoiseTableSize> drawNoiseTable(NoiseClamp clamp)
{
    std::array<unsigned char, NoiseTableSize> table {};
    for (unsigned char& byte : table) {
        const int v = int(std::trunc(gaussian() * 5.0 + 10.0));
        // A draw of -3 gives 0 under Bound, but wraps to 253 and gives NoiseMax under ByteCap.
        byte = clamp == NoiseClamp::Bound
            ? static_cast<unsigned char>(std::clamp(v, 0, int(NoiseMax)))
            : std::min(static_cast<unsigned char>(v), NoiseMax);
    }
    return table;
}

double distancePointEllipseSpecial(double u, double v, double a, double b, double epsilon,
    int maxIterations, int& iterations, double& x, double& y)
{
    // This start makes q equal 1 and F = p * p, not negative. F falls and is convex from there on,
    // so the Newton steps approach the root from one side.
    double t = b * (v - b);
    for (int i = 0; i < maxIterations; ++i) {
        const double P = t + a * a;
        const double Q = t + b * b;
        const double p = a * u / P;
        const double q = b * v / Q;
        const double F = p * p + q * q - 1;
        x = a * p;
        y = b * q;
        if (F < epsilon) {
            iterations = i;
            return std::sqrt((x - u) * (x - u) + (y - v) * (y - v));
        }
        const double r = F / (2 * (p * p / P + q * q / Q));
        // A step that no longer moves t has converged as far as doubles go; with a
        // tolerance of 2^-52, F can stay a rounding error above it for good.
        if (r < epsilon || t + r == t) {
            iterations = i;
            return std::sqrt((x - u) * (x - u) + (y - v) * (y - v));
        }
        t += r;
    }
    if (maxIterations <= 0) {
        x = 0;
        y = 0;
    }
    iterations = -1;
    return std::numeric_limits<double>::lowest();
}

double distancePointEllipse(double u, double v, double a, double b, double epsilon,
    int maxIterations, int& iterations, double& x, double& y)
{
    if (std::fabs(a - b) < epsilon) {
        // A circle: the nearest point lies on the ray from the centre (any point for the
        // centre itself); callers read it as they do for an ellipse.
        const double r = std::sqrt(u * u + v * v);
        iterations = 0;
        x = r > 0 ? a * u / r : a;
        y = r > 0 ? a * v / r : 0;
        return std::fabs(r - a);
    }

    bool mirroredU = false;
    bool mirroredV = false;
    // The ellipse is symmetric, so the point is folded into the first quadrant. Coordinates within
    // epsilon become 0 and take the axis branches, since the iteration needs both above 0.
    if (u < -epsilon) {
        u = -u;
        mirroredU = true;
    } else if (u <= epsilon) {
        u = 0;
    }
    if (v < -epsilon) {
        v = -v;
        mirroredV = true;
    } else if (v <= epsilon) {
        v = 0;
    }
    const bool transposed = a < b;
    if (transposed) {
        std::swap(a, b);
        std::swap(u, v);
    }

    double distance = 0;
    if (u != 0 && v != 0) {
        distance
            = distancePointEllipseSpecial(u, v, a, b, epsilon, maxIterations, iterations, x, y);
    } else if (u != 0) {
        // With a = 5 and b = 3 the limit is 3.2: u = 2 has its nearest point at x = 3.125 off the
        // axis, while u = 4 has it at the tip (5, 0).
        if (u < a - b * b / a) {
            x = a * a * u / (a * a - b * b);
            y = b * std::sqrt(std::fabs(1 - (x / a) * (x / a)));
            distance = std::sqrt((x - u) * (x - u) + y * y);
        } else {
            x = a;
            y = 0;
            distance = std::fabs(u - a);
        }
        iterations = 0;
    } else {
        x = 0;
        y = b;
        distance = std::fabs(v - b);
        iterations = 0;
    }

    // Undone in reverse order: the mirroring was noted on the axes before the swap.
    if (transposed)
        std::swap(x, y);
    if (mirroredV)
        y = -y;
    if (mirroredU)
        x = -x;
    return distance;
}

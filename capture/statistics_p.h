#pragma once

#include "capture/statistics.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

// Internals shared by the files of the image-analysis core.
namespace AnalysisPrivate {

// Largest frame side and pixel count: the brightness sum of a frame (255 per pixel) and the
// squared distances of its pixels stay within 32 bits.
constexpr int MaxFrameSide = 32767;
constexpr long long MaxFramePixels = 8421504; // 255 × this < 2^31

inline bool isValidFrame(const void* pixels, int width, int height)
{
    return pixels && width > 0 && height > 0 && width <= MaxFrameSide && height <= MaxFrameSide
        && static_cast<long long>(width) * height <= MaxFramePixels;
}

// Truncation toward zero as a cast does, but defined for values beyond the int range (and 0
// for NaN): centres and axes may come from settings or a fit.
inline int truncToInt(double v)
{
    if (!(v == v))
        return 0;
    if (v >= 2147483647.0)
        return INT_MAX;
    if (v <= -2147483648.0)
        return INT_MIN;
    return static_cast<int>(v);
}

// Into 0 .. 2π by whole turns (2π itself stays).
inline double normalizeAngle(double a)
{
    if (std::fabs(a) > 1e6)
        a = std::fmod(a, 2 * M_PI); // a wild angle from the settings must not spin here
    while (a < 0)
        a += 2 * M_PI;
    while (a > 2 * M_PI)
        a -= 2 * M_PI;
    return a;
}

// a / b as 64-bit division gives it (b != 0), in 32 bits where both fit: that division is the
// cheaper one on many processors.
inline qint64 wholeQuotient(qint64 a, qint64 b)
{
    if (a > INT_MIN && a <= INT_MAX && b > INT_MIN && b <= INT_MAX)
        return int(a) / int(b);
    return a / b;
}

// The largest whole a with a² <= square, -1 for a negative square.
inline qint64 wholeRoot(qint64 square)
{
    if (square < 0)
        return -1;
    qint64 a = qint64(std::sqrt(double(square)));
    while (a * a > square)
        --a;
    while ((a + 1) * (a + 1) <= square)
        ++a;
    return a;
}

// The direction of (dx, dy) in 0 .. 2π, not both 0, as normalizeAngle(atan2(dy, dx)) within
// ApproximateAngleError; a polynomial instead of the library's exact atan2. Near 0 and 2π it
// may give either.
constexpr double ApproximateAngleError = 1e-6;
inline double approximateAngle(int dx, int dy)
{
    const double ax = std::fabs(double(dx));
    const double ay = std::fabs(double(dy));
    const bool steep = ay > ax;
    const double t = steep ? ax / ay : ay / ax;
    const double s = t * t;
    // atan t for 0 <= t <= 1 within 2e-8.
    double a = t
        * (1.0
            + s
                * (-0.3333314528
                    + s
                        * (0.1999355085
                            + s
                                * (-0.1420889944
                                    + s
                                        * (0.1065626393
                                            + s
                                                * (-0.0752896400
                                                    + s
                                                        * (0.0429096138
                                                            + s
                                                                * (-0.0161657367
                                                                    + s * 0.0028662257))))))));
    if (steep)
        a = M_PI_2 - a;
    if (dx < 0)
        a = M_PI - a;
    if (dy < 0)
        a = 2 * M_PI - a;
    return a;
}

// Calls visit(value) for every pixel that is not 0; runs of cleared pixels go eight at a time.
template<class Visit>
void forEachLitPixel(const unsigned char* pixels, std::size_t count, Visit visit)
{
    std::size_t i = 0;
    while (i < count) {
        if (i + 8 <= count) {
            quint64 eight;
            std::memcpy(&eight, pixels + i, sizeof(eight));
            if (eight == 0) {
                i += 8;
                continue;
            }
        }
        const std::size_t end = std::min(count, i + 8);
        for (; i < end; ++i) {
            if (pixels[i] != 0)
                visit(pixels[i]);
        }
    }
}

// Four partial histograms break the store-to-load chain of runs of equal pixels.
using PartialSpectra = std::array<std::array<int, 256>, 4>;

inline void countPixels(const unsigned char* pixels, std::size_t count, PartialSpectra& partial)
{
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        ++partial[0][pixels[i]];
        ++partial[1][pixels[i + 1]];
        ++partial[2][pixels[i + 2]];
        ++partial[3][pixels[i + 3]];
    }
    for (; i < count; ++i)
        ++partial[0][pixels[i]];
}

// countPixels for pixels mostly 0: eight zeros in a row are passed over, so the partial
// histograms' counts of 0 fall short.
inline void countGlowPixels(const unsigned char* pixels, std::size_t count, PartialSpectra& partial)
{
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        quint64 eight;
        std::memcpy(&eight, pixels + i, sizeof(eight));
        if (eight != 0)
            countPixels(pixels + i, 8, partial);
    }
    countPixels(pixels + i, count - i, partial);
}

inline void joinSpectra(const PartialSpectra& partial, TSpectrum& histogram)
{
    for (int v = 0; v < 256; ++v)
        histogram[std::size_t(v)] = partial[0][std::size_t(v)] + partial[1][std::size_t(v)]
            + partial[2][std::size_t(v)] + partial[3][std::size_t(v)];
}

// joinSpectra for a picture of count pixels whose partial counts of 0 fall short: the count of
// 0 is what the other levels leave.
inline void joinGlowSpectra(const PartialSpectra& partial, std::size_t count, TSpectrum& histogram)
{
    joinSpectra(partial, histogram);
    std::size_t lit = 0;
    for (int v = 1; v < 256; ++v)
        lit += std::size_t(histogram[std::size_t(v)]);
    histogram[0] = int(count - lit);
}

// calcImageSpectrum for a picture whose background is cleared: the same histogram, made
// faster where most pixels are 0.
void calcClearedSpectrum(const unsigned char* pixels, int width, int height, TSpectrum& histogram);
// calcSpectrumMidIntencity of the picture's histogram, without making the histogram.
int calcMidGlowLevel(const unsigned char* pixels, int width, int height);
// removePixelsOutsideCircle, then calcMidGlowLevel of what stays, in one pass.
int removePixelsOutsideCircleAndMidLevel(
    unsigned char* pixels, int width, int height, int cx, int cy, int radius);
// removeOuterContourPixels with the histogram of what stays (calcImageSpectrum) made on the
// way; false, with nothing changed, when the clean step leaves the picture as it is.
bool removeOuterContourPixelsAndSpectrum(
    unsigned char* pixels, int width, int height, const CalcParams& record, TSpectrum& histogram);
// calcContour with the mid level of the picture known; the record's spectra stay. Without
// traceOuter only the inner contour is made: the outer points keep the ends of their beams,
// the outer distances stay -1 and the largest outer radius 0.
void calcContourAtLevel(const unsigned char* pixels, int width, int height, CalcParams& record,
    const ContourCalcParameters& options, int midLevel, bool traceOuter = true);

// Whether the angles of the points grow from each point to the next (none is NaN).
bool anglesGrow(const CountourPoint* contour, int n);
// contourSectorIndexes for a contour whose angles grow: the same range, found by halving.
void contourSectorIndexesOfGrowingAngles(
    const CountourPoint* contour, int n, double startAngle, double endAngle, int& first, int& last);

// pointInContour for many pixels of one contour: pixels nearer than every pair of neighbouring
// contour points, or farther than all of them, are decided without their angle.
class ContourInsideTest
{
public:
    ContourInsideTest(const CountourPoint* contour, int n, int cx, int cy, bool inner);
    bool contains(int x, int y) const;

    // Whether pixels are decided by distance first: those whose squared distance from the
    // centre is at most insideUpTo() are inside, those beyond outsideFrom() outside (either
    // bound -1 when it holds no pixel), and the others as containsBetween() says.
    bool decidesByDistance() const { return m_byDistance; }
    qint64 insideUpTo() const { return m_insideUpToWhole; }
    qint64 outsideFrom() const { return m_outsideFromWhole; }
    bool containsBetween(int x, int y) const;
    // The largest whole |dx| with dx² + dy² within insideUpTo() and within outsideFrom() (-1
    // when there is none) for the rows dy from the centre; |dy| < 2^20.
    void rowReach(qint64 dy, qint64& inside, qint64& notOutside) const;
    int cx() const { return m_cx; }
    int cy() const { return m_cy; }

private:
    bool containsByAngle(int x, int y) const;
    bool containsByExactAngle(int dx, int dy) const;
    bool insideSegment(int k, double r) const;

    const CountourPoint* m_contour;
    int m_n;
    int m_cx;
    int m_cy;
    bool m_inner;
    bool m_byDistance = false;
    double m_insideUpTo = 0;
    double m_outsideFrom = 0;
    double m_insideUpToSquared = 0;
    double m_outsideFromSquared = 0;
    // The squares above as the whole numbers a squared distance may reach.
    qint64 m_insideUpToWhole = -1;
    qint64 m_outsideFromWhole = -1;
    // rowReach's answers by |dy|, made as rows ask for them (-2: not made yet).
    mutable std::vector<std::pair<qint64, qint64>> m_rowReach;
    // The points' angles grow: a point's neighbours are found from its angle.
    bool m_sortedAngles = false;
    double m_beamsPerRadian = 0;
};

} // namespace AnalysisPrivate

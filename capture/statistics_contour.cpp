// Contour beams, contour measures, point tests and the clean step of the image analysis.
#include "capture/mathhelpers.h"
#include "capture/statistics.h"
#include "capture/statistics_p.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <limits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

using namespace AnalysisPrivate;

namespace {
constexpr int LongBeam = 10;
constexpr double RadiansToDegrees = 57.29577951308232;

// The steps of a line walk from the start towards the end: the start, then one step along the
// major axis at a time, with the error term deciding the steps along the minor axis.
struct BeamSteps
{
    BeamSteps() = default;
    BeamSteps(int sx, int sy, int ex, int ey)
        : sx(sx)
        , sy(sy)
    {
        const int dx = ex - sx;
        const int dy = ey - sy;
        const int stepX = dx < 0 ? -1 : 1;
        const int stepY = dy < 0 ? -1 : 1;
        const int adx = std::abs(dx);
        const int ady = std::abs(dy);
        const bool xMajor = adx >= ady;
        major = xMajor ? adx : ady;
        minor = xMajor ? ady : adx;
        majorX = xMajor ? stepX : 0;
        majorY = xMajor ? 0 : stepY;
        minorX = xMajor ? 0 : stepX;
        minorY = xMajor ? stepY : 0;
    }

    // The minor steps taken in the first k steps: the error term starts at -major, grows by
    // 2 minor a step and drops by 2 major at each minor step, staying in -2 major .. 0, so
    // their number is the least m with 2 major m >= 2 k minor - major.
    qint64 minorStepsBefore(int k) const
    {
        if (k <= 0 || major == 0)
            return 0;
        const qint64 twiceMajor = 2 * qint64(major);
        return wholeQuotient(2 * qint64(k) * minor - major + twiceMajor - 1, twiceMajor);
    }

    // A step before which every position lies nearer than the radius: after k steps the walk
    // is k along the major axis and within half a step of the line across it, so its distance
    // is at most k × length / major + 1/2.
    int stepsNearerThan(int radius) const
    {
        if (radius <= 2 || major <= 1)
            return 0;
        const double length = std::sqrt(double(major) * major + double(minor) * minor);
        const double k = (radius - 2) * double(major) / length;
        return std::max(0, std::min(major - 1, int(k)));
    }

    int sx;
    int sy;
    int major;
    int minor;
    int majorX;
    int majorY;
    int minorX;
    int minorY;
};

// Where a line walk stands before a step: the step, the position, its index in the frame and
// the error term.
struct BeamWalk
{
    int step;
    int x;
    int y;
    std::ptrdiff_t index;
    int e;
};

inline BeamWalk walkFrom(const BeamSteps& steps, int firstStep, int width)
{
    const qint64 minorSteps = steps.minorStepsBefore(firstStep);
    BeamWalk at;
    at.step = firstStep;
    at.x = int(steps.sx + qint64(firstStep) * steps.majorX + minorSteps * steps.minorX);
    at.y = int(steps.sy + qint64(firstStep) * steps.majorY + minorSteps * steps.minorY);
    at.index = std::ptrdiff_t(at.y) * width + at.x;
    at.e = int(
        -steps.major + 2 * qint64(firstStep) * steps.minor - 2 * qint64(steps.major) * minorSteps);
    return at;
}

// Integer line walk from the start towards the end, the end itself excluded; stops at the
// first position outside the frame or when the visitor returns false. The visitor gets the
// position and its index in the frame. The walk may begin at a later step: the positions
// before it lie between the start and that step's position.
template<typename Visit>
void walkBeam(const BeamSteps& steps, const BeamWalk& from, int width, int height, Visit visit)
{
    const int major = steps.major;
    const int minor = steps.minor;
    const int majorX = steps.majorX;
    const int majorY = steps.majorY;
    const int minorX = steps.minorX;
    const int minorY = steps.minorY;
    const std::ptrdiff_t majorStep = std::ptrdiff_t(majorY) * width + majorX;
    const std::ptrdiff_t minorStep = std::ptrdiff_t(minorY) * width + minorX;
    int x = from.x;
    int y = from.y;
    std::ptrdiff_t index = from.index;
    int e = from.e;
    for (int k = from.step; k < major - 1; ++k) {
        // Unsigned compares take the negative positions as well.
        if (unsigned(x) >= unsigned(width) || unsigned(y) >= unsigned(height)
            || !visit(x, y, std::size_t(index)))
            return;
        // The minor step is taken without a branch: along a slanted beam it comes at no pattern
        // the processor could foresee.
        e += 2 * minor;
        const int take = -int(e > 0);
        e -= take & (2 * major);
        x += take & minorX;
        y += take & minorY;
        index += std::ptrdiff_t(take) & minorStep;
        x += majorX;
        y += majorY;
        index += majorStep;
    }
}

template<typename Visit>
void walkBeam(const BeamSteps& steps, int firstStep, int width, int height, Visit visit)
{
    walkBeam(steps, walkFrom(steps, firstStep, width), width, height, visit);
}

int truncDistance(int dx, int dy)
{
    return int(std::sqrt(double(dx) * dx + double(dy) * dy));
}

// The same from the squared distance, a whole number held exactly.
int truncDistance(qint64 squared)
{
    return int(std::sqrt(double(squared)));
}

// The marks of the pixels above the level among the 16 at p: bit j for p[j]; level < 255.
#ifdef __SSE2__
unsigned brightMarks16(const unsigned char* p, __m128i least)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(v, least), v)));
}
#endif

// The squared distance from (cx, cy), a pixel of the frame, to the nearest pixel above the
// level; the largest value of the type when there is none. Rows are searched outwards from the
// centre, each only as far as a nearer pixel could lie.
qint64 nearestAboveSquared(
    const unsigned char* pixels, int width, int height, int cx, int cy, int level)
{
    qint64 best = std::numeric_limits<qint64>::max();
    if (level >= 255)
        return best;
    const int least = std::max(level + 1, 0);
#ifdef __SSE2__
    const __m128i leastBytes = _mm_set1_epi8(char(least));
#endif
    for (int step = 0; step < width + height; ++step) {
        const qint64 dy2 = qint64(step) * step;
        if (dy2 >= best || (cy - step < 0 && cy + step >= height))
            break;
        // Columns with dx² < best - dy² may hold a nearer pixel.
        int reach = width;
        if (best - dy2 < qint64(width) * width)
            reach = int(std::sqrt(double(best - dy2))) + 1;
        const int lo = std::max(0, cx - reach);
        const int hi = std::min(width - 1, cx + reach);
        const int rows[2] = {cy - step, cy + step};
        for (int r = step == 0 ? 1 : 0; r < 2; ++r) {
            const int y = rows[r];
            if (y < 0 || y >= height)
                continue;
            const unsigned char* row = pixels + std::size_t(y) * std::size_t(width);
            const auto take = [&](int x) {
                const qint64 dx = qint64(x) - cx;
                best = std::min(best, dx * dx + dy2);
            };
            int x = lo;
#ifdef __SSE2__
            for (; x + 16 <= hi + 1; x += 16) {
                for (unsigned marks = brightMarks16(row + x, leastBytes); marks != 0;
                     marks &= marks - 1)
                    take(x + __builtin_ctz(marks));
            }
#endif
            for (; x <= hi; ++x) {
                if (row[x] >= least)
                    take(x);
            }
        }
    }
    return best;
}

// The directions of the beams, cos and sin of beam i's angle as calcContour sets it.
struct BeamDirections
{
    double cos[ContourPointCount];
    double sin[ContourPointCount];

    BeamDirections()
    {
        for (int i = 0; i < ContourPointCount; ++i) {
            const double angle = i * (2 * M_PI) / ContourPointCount;
            cos[i] = std::cos(angle);
            sin[i] = std::sin(angle);
        }
    }
};

const BeamDirections& beamDirections()
{
    static const BeamDirections directions;
    return directions;
}

// Point p of beam i at the distance from the centre.
void placeOnBeam(CountourPoint& p, int beam, int cx, int cy, double distance, bool inner)
{
    const BeamDirections& directions = beamDirections();
    const int x = cx + truncToInt(directions.cos[beam] * distance);
    const int y = cy + truncToInt(directions.sin[beam] * distance);
    if (inner) {
        p.innerX = x;
        p.innerY = y;
    } else {
        p.outerX = x;
        p.outerY = y;
    }
}

// The indexes of a contour range; see the range convention in the header. Indexes outside the
// contour give no points.
template<typename Visit>
int forRange(int n, int first, int last, Visit visit)
{
    if (n <= 0 || first < 0 || first >= n || last < 0 || last >= n)
        return 0;
    const int end = first < last ? last : last + n;
    int count = 0;
    // The indexes run up to less than two turns: no division needed for the wrap.
    for (int i = first; i <= end; ++i, ++count)
        visit(i < n ? i : i - n);
    return count;
}

// Whether the beams found nothing or too little of the glow.
bool isLong(int distance)
{
    return distance > LongBeam;
}

void repairInnerContour(CountourPoint* contour, int cx, int cy)
{
    int j0 = 0;
    while (!isLong(contour[j0].iDist))
        ++j0;
    int p = j0;
    for (int q = j0 + 1; q <= j0 + ContourPointCount; ++q) {
        if (!isLong(contour[q % ContourPointCount].iDist))
            continue;
        if (q - p > 1) {
            const int dp = contour[p % ContourPointCount].iDist;
            const int dq = contour[q % ContourPointCount].iDist;
            for (int m = p + 1; m < q; ++m) {
                CountourPoint& point = contour[m % ContourPointCount];
                point.iDist = dp + ((dq - dp) * (m - p)) / (q - p);
                placeOnBeam(point, m % ContourPointCount, cx, cy, point.iDist, true);
            }
        }
        p = q;
    }
}

void smoothInnerContour(
    CountourPoint* contour, int cx, int cy, const ContourCalcParameters& options)
{
    const int h = std::max(0, options.smoothHalfWindow);
    const int window = 2 * h + 1;
    const double deviation = options.smoothDeviation / 100.0;
    const auto smoothBeam = [&](int i, double mean) {
        CountourPoint& point = contour[i];
        if ((!options.smoothOnlyAboveMean || point.iDist > mean) && mean > 1e-6
            && std::fabs(point.iDist - mean) / mean > deviation) {
            point.iDist = truncToInt(mean);
            placeOnBeam(point, i, cx, cy, mean, true);
        }
    };
    const auto beam = [contour](int k) -> int& {
        return contour[((k % ContourPointCount) + ContourPointCount) % ContourPointCount].iDist;
    };
    if (window > ContourPointCount) {
        // A window longer than the contour counts beams twice; sum it beam by beam.
        for (int pass = 0; pass < options.smoothPasses; ++pass) {
            for (int i = 0; i < ContourPointCount; ++i) {
                long long sum = 0;
                for (int k = i - h; k <= i + h; ++k)
                    sum += beam(k);
                smoothBeam(i, double(sum) / window);
            }
        }
        return;
    }
    // Here the beams of a window lie less than a turn before or after the contour.
    const auto nearBeam = [contour](int k) -> int {
        return contour[k < 0 ? k + ContourPointCount
                             : (k >= ContourPointCount ? k - ContourPointCount : k)]
            .iDist;
    };
    for (int pass = 0; pass < options.smoothPasses; ++pass) {
        // The window sum slides along; a beam changed on the way changes it as well, so every
        // beam sees the values already changed before it.
        long long sum = 0;
        for (int k = -h; k <= h; ++k)
            sum += nearBeam(k);
        for (int i = 0; i < ContourPointCount; ++i) {
            const int before = contour[i].iDist;
            smoothBeam(i, double(sum) / window);
            sum += contour[i].iDist - before;
            sum += nearBeam(i + h + 1) - nearBeam(i - h);
        }
    }
}

// How many of the first steps of a walk lie nearer than the square root of nearSquared (the
// walk's own positions only: at most major - 1). Their squared distance grows step by step.
int stepsWithin(const BeamSteps& steps, qint64 nearSquared)
{
    const int positions = std::max(0, steps.major - 1);
    if (positions == 0 || nearSquared <= 0)
        return 0;
    const auto squaredAt = [&](qint64 k) {
        const qint64 m = steps.minorStepsBefore(int(k));
        return k * k + m * m;
    };
    // Step k lies about k × length / major from the start.
    const double length
        = std::sqrt(double(steps.major) * steps.major + double(steps.minor) * steps.minor);
    qint64 k = qint64(std::sqrt(double(nearSquared)) * steps.major / length);
    k = std::max<qint64>(0, std::min<qint64>(positions, k));
    while (k > 0 && squaredAt(k - 1) >= nearSquared)
        --k;
    while (k < positions && squaredAt(k) < nearSquared)
        ++k;
    return int(k);
}

void traceOuterContour(const unsigned char* pixels, int width, int height, CountourPoint* contour,
    int beam, int cx, int cy, const ContourCalcParameters& options)
{
    CountourPoint& point = contour[beam];
    const int glowLevel = static_cast<unsigned char>(options.glowLevel);
    const int sx = point.innerX;
    const int sy = point.innerY;
    int outerX = sx;
    int outerY = sy;
    int zeroRun = 0;
    // The whole distance d from the start is compared through the squared distance: d is at
    // most the near radius exactly when the square is below (near radius + 1)². The last glow's
    // distance is kept squared and its root taken only where the gap rule needs it.
    const qint64 nearSquared
        = options.nearRadius >= 0 ? (qint64(options.nearRadius) + 1) * (options.nearRadius + 1) : 0;
    qint64 lastGlowSquared = 0;
    // Whether the whole distance of a position lies more than the gap beyond the last glow's:
    // with L the whole distance of the last glow, whether the square reaches (L + gap + 1)².
    // The walk leaves its start ever farther, so L only grows: its root is taken again only
    // when it has grown past the next whole number.
    qint64 lastGlowDistance = 0;
    const auto beyondGap = [&](qint64 squared) {
        if ((lastGlowDistance + 1) * (lastGlowDistance + 1) <= lastGlowSquared)
            lastGlowDistance = wholeRoot(lastGlowSquared);
        const qint64 limit = lastGlowDistance + options.maxGap + 1;
        return limit <= 0 || squared >= limit * limit;
    };
    // Within the near radius no step ends the walk, and all that is left of those steps is the
    // last glow among them and the zeros after it: they are read backwards from the last one,
    // up to the first glow met, when the walk stays in the frame that far.
    const BeamSteps steps(sx, sy, point.outerX, point.outerY);
    int firstStep = 0;
    const int nearSteps = stepsWithin(steps, nearSquared);
    const auto inFrame
        = [&](qint64 x, qint64 y) { return x >= 0 && x < width && y >= 0 && y < height; };
    const qint64 lastNearMinor = nearSteps > 0 ? steps.minorStepsBefore(nearSteps - 1) : 0;
    const qint64 lastNearX
        = sx + qint64(nearSteps - 1) * steps.majorX + lastNearMinor * steps.minorX;
    const qint64 lastNearY
        = sy + qint64(nearSteps - 1) * steps.majorY + lastNearMinor * steps.minorY;
    if (nearSteps > 0 && inFrame(sx, sy) && inFrame(lastNearX, lastNearY)) {
        int x = int(lastNearX);
        int y = int(lastNearY);
        const qint64 major = steps.major;
        const qint64 minor = steps.minor;
        qint64 e = -major + 2 * qint64(nearSteps - 1) * minor - 2 * major * lastNearMinor;
        int k = nearSteps - 1;
        for (; k >= 0; --k) {
            if (pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] > 0)
                break;
            // One step back: the error term before it lies in -2 major .. 0 as after it.
            x -= steps.majorX;
            y -= steps.majorY;
            if (e - 2 * minor > -2 * major) {
                e -= 2 * minor;
            } else {
                e += 2 * major - 2 * minor;
                x -= steps.minorX;
                y -= steps.minorY;
            }
        }
        if (k >= 0) {
            outerX = x;
            outerY = y;
            const qint64 dx = qint64(x) - sx;
            const qint64 dy = qint64(y) - sy;
            lastGlowSquared = dx * dx + dy * dy;
        }
        zeroRun = nearSteps - 1 - k;
        firstStep = nearSteps;
    }
    walkBeam(steps, firstStep, width, height, [&](int x, int y, std::size_t at) {
        const int v = pixels[at];
        const qint64 dx = qint64(x) - sx;
        const qint64 dy = qint64(y) - sy;
        const qint64 squared = dx * dx + dy * dy;
        if (v > 0) {
            outerX = x;
            outerY = y;
            if (squared < nearSquared) {
                lastGlowSquared = squared;
                zeroRun = 0;
            } else if (v <= glowLevel) {
                zeroRun = 0;
            } else if (beyondGap(squared)) {
                return false;
            } else {
                lastGlowSquared = squared;
                zeroRun = 0;
            }
        } else {
            ++zeroRun;
            if (squared >= nearSquared && zeroRun > options.maxZeroRun)
                return false;
        }
        return true;
    });
    point.oDist = truncDistance(outerX - cx, outerY - cy) + 1;
    placeOnBeam(point, beam, cx, cy, point.oDist, false);
}
} // namespace

int computeOutCode(int x, int y, int xmax, int ymax)
{
    int code = 0;
    if (x < 0)
        code |= 1;
    else if (x > xmax)
        code |= 2;
    if (y < 0)
        code |= 4;
    else if (y > ymax)
        code |= 8;
    return code;
}

void clipBeamByRect(int x0, int y0, int& x1, int& y1, int xmax, int ymax)
{
    // From a start inside the rectangle two moves suffice; a start outside it may never get
    // the end inside, so the moves are limited.
    for (int moves = 0; moves < 4; ++moves) {
        const int code = computeOutCode(x1, y1, xmax, ymax);
        if (code == 0)
            return;
        const qint64 ox = x1;
        const qint64 oy = y1;
        if (code & 8) {
            x1 = oy != y0 ? int(x0 + wholeQuotient((ox - x0) * (ymax - y0), oy - y0)) : x0;
            y1 = ymax;
        } else if (code & 4) {
            x1 = oy != y0 ? int(x0 + wholeQuotient((x0 - ox) * y0, oy - y0)) : x0;
            y1 = 0;
        } else if (code & 2) {
            y1 = ox != x0 ? int(y0 + wholeQuotient((oy - y0) * (xmax - x0), ox - x0)) : y0;
            x1 = xmax;
        } else {
            y1 = ox != x0 ? int(y0 + wholeQuotient((y0 - oy) * x0, ox - x0)) : y0;
            x1 = 0;
        }
    }
}

void calcContour(const unsigned char* pixels, int width, int height, CalcParams& record,
    const ContourCalcParameters& options)
{
    calcImageSpectrum(pixels, width, height, record.spectrumFiltered);
    calcContourAtLevel(
        pixels, width, height, record, options, calcSpectrumMidIntencity(record.spectrumFiltered));
}

void AnalysisPrivate::calcContourAtLevel(const unsigned char* pixels, int width, int height,
    CalcParams& record, const ContourCalcParameters& options, int midLevel, bool traceOuter)
{
    record.maxOuterRadius = 0;
    record.contourCount = 0;
    if (!isValidFrame(pixels, width, height))
        return;
    const int cx = truncToInt(record.cx);
    const int cy = truncToInt(record.cy);
    record.contour.resize(ContourPointCount);
    CountourPoint* contour = record.contour.data();
    if (cx < 0 || cx >= width || cy < 0 || cy >= height) {
        // Every beam would leave the frame at its first step.
        for (int i = 0; i < ContourPointCount; ++i) {
            contour[i] = CountourPoint();
            contour[i].angle = i * (2 * M_PI) / ContourPointCount;
        }
        return;
    }
    const int length = width + height;
    const double a = record.axisA - options.ellipseMargin;
    const double b = record.axisB - options.ellipseMargin;

    // No beam finds a pixel nearer than the nearest one above the mid level: the walks begin
    // shortly before it.
    const qint64 nearestSquared = nearestAboveSquared(pixels, width, height, cx, cy, midLevel);
    const int nearest = nearestSquared > qint64(length) * length
        ? length + 2
        : int(std::sqrt(double(nearestSquared)));

    // Every beam's end, steps and first position come first, the walks after them: no beam
    // waits for the roots and divisions of its set-up behind the end of the walk before it.
    struct Beam
    {
        BeamSteps steps;
        BeamWalk from;
        qint64 minRadiusSquared;
    };
    std::array<Beam, ContourPointCount> beams;
    const BeamDirections& directions = beamDirections();
    for (int i = 0; i < ContourPointCount; ++i) {
        CountourPoint& point = contour[i];
        point.angle = i * (2 * M_PI) / ContourPointCount;
        const double c = directions.cos[i];
        const double s = directions.sin[i];
        int ex = cx + int(c * length);
        int ey = cy + int(s * length);
        clipBeamByRect(cx, cy, ex, ey, width, height);
        point.iDist = -1;
        point.oDist = -1;
        point.outerX = ex;
        point.outerY = ey;
        int minRadius = 0;
        if (options.limitByEllipse) {
            const double ac = a * std::cos(point.angle - record.theta);
            const double bs = b * std::sin(point.angle - record.theta);
            minRadius = truncToInt(std::sqrt(ac * ac + bs * bs));
        }
        // Pixels nearer than the least radius never count, nor do those nearer than the nearest
        // pixel above the mid level: the walk begins shortly before the larger radius. The
        // positions skipped lie in the frame when the first one visited does, and a walk that
        // leaves the frame among them finds nothing either. A whole distance is below the least
        // radius exactly when its square is below the radius's square.
        Beam& beam = beams[std::size_t(i)];
        beam.minRadiusSquared = qint64(minRadius) * minRadius;
        beam.steps = BeamSteps(cx, cy, ex, ey);
        beam.from
            = walkFrom(beam.steps, beam.steps.stepsNearerThan(std::max(minRadius, nearest)), width);
    }
    int longBeams = 0;
    for (int i = 0; i < ContourPointCount; ++i) {
        CountourPoint& point = contour[i];
        const Beam& beam = beams[std::size_t(i)];
        const qint64 minRadiusSquared = beam.minRadiusSquared;
        walkBeam(beam.steps, beam.from, width, height, [&](int x, int y, std::size_t at) {
            if (pixels[at] <= midLevel)
                return true;
            const qint64 dx = qint64(x) - cx;
            const qint64 dy = qint64(y) - cy;
            const qint64 squared = dx * dx + dy * dy;
            if (squared < minRadiusSquared)
                return true;
            const int d = truncDistance(squared);
            point.innerX = x;
            point.innerY = y;
            point.iDist = d;
            if (isLong(d))
                ++longBeams;
            return false;
        });
    }
    if (longBeams < 2)
        return;

    repairInnerContour(contour, cx, cy);
    record.contourCount = ContourPointCount;
    if (options.smooth && longBeams >= 16)
        smoothInnerContour(contour, cx, cy, options);
    if (!traceOuter)
        return;

    for (int i = 0; i < ContourPointCount; ++i) {
        traceOuterContour(pixels, width, height, contour, i, cx, cy, options);
        record.maxOuterRadius = std::max(record.maxOuterRadius, contour[i].oDist);
    }
}

namespace {
void sectorIndexes(const CountourPoint* contour, int n, double startAngle, double endAngle,
    bool growing, int& first, int& last)
{
    first = -1;
    last = -1;
    const double start = normalizeAngle(startAngle);
    const double end = normalizeAngle(endAngle);
    const double from = start <= end ? start : end;
    const double to = start <= end ? end : start;
    int c0 = -1;
    int c1 = -1;
    if (growing && from <= to) {
        // The points within from .. to make one range: from the first point at or past from
        // to the last one before to.
        const auto firstFrom = [&](double angle) {
            int lo = 0;
            int hi = n;
            while (lo < hi) {
                const int mid = lo + (hi - lo) / 2;
                if (contour[mid].angle < angle)
                    lo = mid + 1;
                else
                    hi = mid;
            }
            return lo;
        };
        const int begin = firstFrom(from);
        const int stop = firstFrom(to);
        if (begin < stop) {
            c0 = begin;
            c1 = stop - 1;
        }
    } else {
        for (int i = 0; i < n; ++i) {
            if (isContainAngle(from, to, contour[i].angle)) {
                if (c0 < 0)
                    c0 = i;
                c1 = i;
            } else if (c0 >= 0) {
                break;
            }
        }
    }
    if (c0 < 0)
        return;
    if (start <= end) {
        first = c0;
        last = c1;
    } else {
        // The sector holds angle 0: the range runs from the complementary arc's last point
        // through the end of the contour to its first point.
        first = c1;
        last = c0;
    }
}
} // namespace

void contourSectorIndexes(
    const CountourPoint* contour, int n, double startAngle, double endAngle, int& first, int& last)
{
    sectorIndexes(contour, n, startAngle, endAngle, false, first, last);
}

bool AnalysisPrivate::anglesGrow(const CountourPoint* contour, int n)
{
    for (int i = 0; i + 1 < n; ++i) {
        if (!(contour[i].angle < contour[i + 1].angle))
            return false;
    }
    return true;
}

void AnalysisPrivate::contourSectorIndexesOfGrowingAngles(
    const CountourPoint* contour, int n, double startAngle, double endAngle, int& first, int& last)
{
    sectorIndexes(contour, n, startAngle, endAngle, true, first, last);
}

int prepareContourPoints(
    int* xs, int* ys, const CountourPoint* contour, int n, int first, int last, bool inner)
{
    int k = 0;
    return forRange(n, first, last, [&](int i) {
        xs[k] = inner ? contour[i].innerX : contour[i].outerX;
        ys[k] = inner ? contour[i].innerY : contour[i].outerY;
        ++k;
    });
}

int prepareContourDist(
    int* distances, const CountourPoint* contour, int n, int first, int last, bool inner)
{
    int k = 0;
    return forRange(n, first, last,
        [&](int i) { distances[k++] = inner ? contour[i].iDist : contour[i].oDist; });
}

namespace {
// Room for a whole closed contour, its first point again and the centre: on the stack for a
// contour of the usual size, else on the heap.
class RangeBuffer
{
public:
    explicit RangeBuffer(int n)
    {
        const std::size_t size = std::size_t(std::max(n, 0)) + 2;
        if (size > sizeof(m_local) / sizeof(m_local[0])) {
            m_heap.resize(size);
            m_data = m_heap.data();
        }
    }
    int* data() { return m_data; }
    int& operator[](int i) { return m_data[i]; }

private:
    int m_local[ContourPointCount + 2];
    std::vector<int> m_heap;
    int* m_data = m_local;
};
} // namespace

int calcContourArea(const CountourPoint* contour, int n, int first, int last, int cx, int cy,
    bool inner, bool closeAtCentre)
{
    RangeBuffer xs(n);
    RangeBuffer ys(n);
    int count = prepareContourPoints(xs.data(), ys.data(), contour, n, first, last, inner);
    if (closeAtCentre) {
        xs[count] = cx;
        ys[count] = cy;
        ++count;
    }
    return polygonArea(xs.data(), ys.data(), count);
}

double calcContourLength(const CountourPoint* contour, int n, int first, int last, bool inner)
{
    RangeBuffer xs(n);
    RangeBuffer ys(n);
    const int count = prepareContourPoints(xs.data(), ys.data(), contour, n, first, last, inner);
    return polygonLength(xs.data(), ys.data(), count);
}

double calcContourRadius(const CountourPoint* contour, int n, int first, int last, bool inner)
{
    RangeBuffer distances(n);
    const int count = prepareContourDist(distances.data(), contour, n, first, last, inner);
    return calcMid(distances.data(), count);
}

int polygonArea(const int* xs, const int* ys, int count)
{
    if (count <= 0)
        return 0;
    qint64 s = 0;
    for (int i = 1; i <= count; ++i) {
        const int j = i < count ? i : 0;
        s += qint64(xs[i - 1]) * ys[j] - qint64(xs[j]) * ys[i - 1];
    }
    return int(std::llabs(s / 2));
}

double polygonLength(const int* xs, const int* ys, int count)
{
    if (count <= 0)
        return 0;
    double length = 0;
    for (int i = 0; i < count; ++i) {
        const int j = i + 1 < count ? i + 1 : 0;
        const double dx = double(xs[j]) - xs[i];
        const double dy = double(ys[j]) - ys[i];
        length += std::sqrt(dx * dx + dy * dy);
    }
    return length;
}

int countourAngleSearch(const CountourPoint* contour, int n, double angle)
{
    int lo = 0;
    int hi = n - 2;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (contour[mid].angle <= angle && angle <= contour[mid + 1].angle)
            return mid;
        if (contour[mid].angle > angle)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return -1;
}

bool pointInContour(const CountourPoint* contour, int n, int cx, int cy, int x, int y, bool inner)
{
    if (n <= 0)
        return false;
    const int dx = x - cx;
    const int dy = y - cy;
    const double a = normalizeAngle(std::atan2(double(dy), double(dx)));
    const double r = std::sqrt(double(dx) * dx + double(dy) * dy);
    int i1;
    int i2;
    const int i = countourAngleSearch(contour, n, a);
    if (i >= 0) {
        i1 = i;
        i2 = i + 1;
    } else if (a >= contour[0].angle && a < contour[0].angle + 2 * M_PI) {
        i1 = n - 1;
        i2 = 0;
    } else {
        return false;
    }
    const int d1 = inner ? contour[i1].iDist : contour[i1].oDist;
    const int d2 = inner ? contour[i2].iDist : contour[i2].oDist;
    return (d1 + d2) * 0.5 >= r;
}

bool pointInContourFast(const CountourPoint* contour, int n, int dx, int dy)
{
    if (n <= 0)
        return false;
    const double a = normalizeAngle(std::atan2(double(dy), double(dx)));
    const double t = a * RadiansToDegrees;
    const double r = std::sqrt(double(dx) * dx + double(dy) * dy);
    const int whole = int(t);
    const int k = whole * n / 360;
    const int i1 = k < n - 1 ? k : n - 1;
    const int i2 = k < n - 1 ? k + 1 : 0;
    const double f = t - whole;
    return contour[i1].oDist * (1 - f) + contour[i2].oDist * f >= r;
}

namespace {
// pointInContourFast with the angle first taken from its approximation: the exact angle is
// needed only where the degree or the compare could come out otherwise within its error.
bool pointInOuterContour(const CountourPoint* contour, int n, int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return pointInContourFast(contour, n, dx, dy);
    // The error in degrees, with room for the rounding of the steps below.
    constexpr double Doubt = 2 * ApproximateAngleError * RadiansToDegrees;
    const double t = approximateAngle(dx, dy) * RadiansToDegrees;
    const int whole = int(t - Doubt);
    if (t - Doubt <= 0 || t + Doubt >= 360 || int(t + Doubt) != whole)
        return pointInContourFast(contour, n, dx, dy);
    const int k = whole * n / 360;
    const int i1 = k < n - 1 ? k : n - 1;
    const int i2 = k < n - 1 ? k + 1 : 0;
    const double o1 = contour[i1].oDist;
    const double o2 = contour[i2].oDist;
    const double r = std::sqrt(double(dx) * dx + double(dy) * dy);
    const double f = t - whole;
    const double value = o1 * (1 - f) + o2 * f;
    const double margin
        = std::fabs(o2 - o1) * Doubt + 1e-9 * (std::fabs(o1) + std::fabs(o2) + r + 1);
    if (value - margin >= r)
        return true;
    if (value + margin < r)
        return false;
    return pointInContourFast(contour, n, dx, dy);
}

// The degree of the angle of pixels (dx, dy from the centre) met one after the other along a
// row: the whole degree k with the pixel strictly between the beams at k and k + 1 degrees,
// found from the sides of those beams, starting from the last pixel's degree. -1 where a pixel
// lies too near a beam for the sides to be sure. Away from the beams by far more than the
// rounding of an angle, the degree is the whole part of the angle in degrees.
class DegreeWalk
{
public:
    int degreeOf(int dx, int dy)
    {
        const BeamDirections& beams = beamDirections();
        const double margin = 1e-9 * (std::abs(double(dx)) + std::abs(double(dy)));
        if (m_degree < 0) {
            const double approximate = approximateAngle(dx, dy) * RadiansToDegrees;
            m_degree = std::max(0, std::min(ContourPointCount - 1, int(approximate)));
        }
        for (int step = 0; step < 4; ++step) {
            const int next = m_degree + 1 < ContourPointCount ? m_degree + 1 : 0;
            // |p| sin(angle - beam): positive where the pixel lies past the beam.
            const double past = beams.cos[m_degree] * dy - beams.sin[m_degree] * dx;
            const double before = beams.cos[next] * dy - beams.sin[next] * dx;
            if (past > margin && before < -margin)
                return m_degree;
            if (past < -margin)
                m_degree = m_degree > 0 ? m_degree - 1 : ContourPointCount - 1;
            else if (before > margin)
                m_degree = next;
            else
                return -1;
        }
        m_degree = -1;
        return -1;
    }

private:
    int m_degree = -1;
};

// removeOuterContourPixels; within the contour's box, keep.pixel(v) gets every pixel that
// stays after its test and is not 0, keep.range(p, count) the runs of pixels that stay
// untested. False when nothing is cleared.
template<typename Keep>
bool cleanOutsideContour(
    unsigned char* pixels, int width, int height, const CalcParams& record, Keep& keep)
{
    const int n = std::min(record.contourCount, int(record.contour.size()));
    if (n <= 0 || !isValidFrame(pixels, width, height))
        return false;
    const CountourPoint* contour = record.contour.data();
    int minX = width - 1;
    int maxX = 0;
    int minY = height - 1;
    int maxY = 0;
    int minR = width;
    int maxR = 0;
    for (int i = 0; i < n; ++i) {
        minX = std::min(minX, contour[i].outerX);
        maxX = std::max(maxX, contour[i].outerX);
        minY = std::min(minY, contour[i].outerY);
        maxY = std::max(maxY, contour[i].outerY);
        minR = std::min(minR, contour[i].oDist);
        maxR = std::max(maxR, contour[i].oDist);
    }
    if (minX < 0 || minY < 0 || maxX >= width - 1 || maxY >= height - 1)
        return false;

    const int cx = truncToInt(record.cx);
    const int cy = truncToInt(record.cy);
    const qint64 minR2 = qint64(minR) * minR;
    const qint64 maxR2 = qint64(maxR) * maxR;
    // pointInOuterContour. Within a degree the contour's distance is a mean of those of the
    // degree's two points: a pixel nearer than both is inside, one farther than both outside,
    // whatever the part of the degree. (A whole squared distance off the square of a whole
    // distance d lies at least 1 / 2d off it, far beyond the rounding of the mean.)
    const auto insideOuter = [&](DegreeWalk& degrees, int dx, int dy, qint64 d2) {
        const int k = n == ContourPointCount ? degrees.degreeOf(dx, dy) : -1;
        if (k >= 0) {
            const int from = contour[k].oDist;
            const int to = contour[k + 1 < n ? k + 1 : 0].oDist;
            const qint64 nearer = std::min(from, to);
            const qint64 farther = std::max(from, to);
            if (nearer > 0 && d2 < nearer * nearer)
                return true;
            if (farther >= 0 && d2 > farther * farther)
                return false;
        }
        return pointInOuterContour(contour, n, dx, dy);
    };
    std::fill(pixels, pixels + std::size_t(minY) * std::size_t(width), 0);
    // A centre far off the frame leaves every pixel to the test (and its squares to 64 bits).
    constexpr int Far = 1 << 20;
    const bool nearCentre = std::abs(cx) < Far && std::abs(cy) < Far;
    for (int y = minY; y < maxY; ++y) {
        unsigned char* row = pixels + std::size_t(y) * std::size_t(width);
        std::fill(row, row + minX, 0);
        const qint64 dy = qint64(y) - cy;
        const auto test = [&](int first, int end) {
            DegreeWalk degrees;
            for (int x = first; x < end; ++x) {
                if (row[x] == 0)
                    continue; // nothing to clear; the test below only decides clearing
                const qint64 dx = qint64(x) - cx;
                const qint64 d2 = dx * dx + dy * dy;
                if (d2 >= minR2 && (d2 > maxR2 || !insideOuter(degrees, int(dx), int(dy), d2)))
                    row[x] = 0;
                else
                    keep.pixel(row[x]);
            }
        };
        if (!nearCentre) {
            test(minX, maxX);
        } else {
            // Along the row: pixels nearer than the least outer distance stay, those beyond
            // the largest go, and only those between need the contour.
            const qint64 reachIn = wholeRoot(minR2 - 1 - dy * dy);
            const qint64 reachOut = wholeRoot(maxR2 - dy * dy);
            const auto column
                = [&](qint64 x) { return int(std::max<qint64>(minX, std::min<qint64>(maxX, x))); };
            const int testFirst = reachOut < 0 ? maxX : column(cx - reachOut);
            const int testEnd = reachOut < 0 ? maxX : column(cx + reachOut + 1);
            const int keepFirst = reachIn < 0 ? testEnd : column(cx - reachIn);
            const int keepEnd = reachIn < 0 ? testEnd : column(cx + reachIn + 1);
            std::fill(row + minX, row + testFirst, 0);
            test(testFirst, keepFirst);
            keep.range(row + keepFirst, std::size_t(keepEnd - keepFirst));
            test(keepEnd, testEnd);
            std::fill(row + testEnd, row + maxX, 0);
        }
        std::fill(row + maxX, row + width, 0);
    }
    std::fill(pixels + std::size_t(maxY) * std::size_t(width),
        pixels + std::size_t(height) * std::size_t(width), 0);
    return true;
}
} // namespace

void removeOuterContourPixels(
    unsigned char* pixels, int width, int height, const CalcParams& record)
{
    struct
    {
        void pixel(unsigned char) { }
        void range(const unsigned char*, std::size_t) { }
    } keep;
    cleanOutsideContour(pixels, width, height, record, keep);
}

bool AnalysisPrivate::removeOuterContourPixelsAndSpectrum(
    unsigned char* pixels, int width, int height, const CalcParams& record, TSpectrum& histogram)
{
    struct
    {
        PartialSpectra partial {};
        void pixel(unsigned char v) { ++partial[0][v]; }
        void range(const unsigned char* p, std::size_t count)
        {
            countGlowPixels(p, count, partial);
        }
    } keep;
    if (!cleanOutsideContour(pixels, width, height, record, keep))
        return false;
    joinGlowSpectra(keep.partial, std::size_t(width) * std::size_t(height), histogram);
    return true;
}

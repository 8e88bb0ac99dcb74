// Sector statistics and the triangle rasteriser of the image analysis.
#include "capture/mathhelpers.h"
#include "capture/statistics.h"
#include "capture/statistics_p.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

using namespace AnalysisPrivate;

namespace {
// The divisor that makes the form coefficient of a circle come out as 1.
constexpr double FourPi = 12.566370614359172;

// Length² / (4π · area), smallest for a circle: radius 10 gives 62.83² / (314 · 12.566), about 1,
// and a square of side 10 gives 1600 / 1256.6, about 1.27. An area of 0 or less gives 0 and avoids
// the division.
double formCoefficient(double length, int area)
{
    return area > 0 ? length * length / (area * FourPi) : 0;
}

double entropyCoefficient(double outerLength, double innerLength)
{
    return innerLength > 0 ? outerLength / innerLength : 0;
}

// Whole numbers and fractions both come here, so the values are first copied into doubles for
// calcRMSandAverage; the caller's vector stays as it is.
template<typename T>
double relativeSpread(const std::vector<T>& values)
{
    double deviation = 0;
    double mean = 0;
    std::vector<double> v(values.begin(), values.end());
    calcRMSandAverage(v.data(), int(v.size()), deviation, mean);
    return getRelError(mean, deviation);
}

// The left and right edge of a triangle on the current row and what one row down adds to each, in
// units of 1/65536 pixel: an edge that moves half a pixel a row has a step of 32768.
struct Span
{
    qint64 xl;
    qint64 xr;
    qint64 dl;
    qint64 dr;
};

// Hands the rows y1 .. min(y3, height - 1) of a flat-topped or flat-bottomed triangle to the
// callback, in 16.16 fixed point. The steps are those of 32-bit arithmetic; 64 bits only keep
// very large frames from overflowing.
void drawSpans(Span s, int x1, int x2, int x3, int y1, int y3, void* context,
    const void* readContext, const unsigned char* pixels, unsigned char* mask, int width,
    int height, TriangleSpanCallback callback)
{
    // Rows above the frame are skipped in one multiplication. The steps are whole numbers, so with
    // y1 = -3 adding three steps at once gives the same edges on row 0 as walking there.
    int first = y1;
    if (first < 0) {
        s.xl += s.dl * -qint64(first);
        s.xr += s.dr * -qint64(first);
        first = 0;
    }
    const int last = std::min(y3, height - 1);
    // With all corners in the frame's columns the span's length is rounded from the width itself;
    // otherwise both ends are rounded separately. For edges at 0.5 and 2.25 the first way gives
    // pixels 1 to 3, the second 1 and 2, so the choice of branch can change the counts.
    const bool inside = x1 >= 0 && x1 < width && x2 >= 0 && x2 < width && x3 >= 0 && x3 < width;
    for (int y = first; y <= last; ++y, s.xl += s.dl, s.xr += s.dr) {
        int x;
        int length;
        if (inside) {
            x = int((s.xl + 32768) >> 16);
            length = int((s.xr - s.xl + 32768) >> 16) + 1;
            // Rounding may reach one pixel past the last column; spans stay in their row.
            if (x < 0) {
                length += x;
                x = 0;
            }
            length = std::min(length, width - x);
        } else {
            // The ends stay in 64 bits until they are cut to the row, because corners far outside
            // the frame may give columns that do not fit an int.
            const qint64 xa = (s.xl + 32768) >> 16;
            const qint64 xb = (s.xr + 32768) >> 16;
            // A row whose span misses the frame is passed over, but the loop header still moves
            // both edges on, so the rows after it stay in place.
            if (xb < 0 || xa >= width)
                continue;
            x = int(std::max<qint64>(xa, 0));
            length = int(std::min<qint64>(xb, width - 1)) - x + 1;
        }
        if (length <= 0)
            continue;
        // The callback gets pointers to the span's first pixel and its mark, so it counts
        // positions from 0 and needs x and y just to know where the span lies. Picture and mask
        // must share one layout, without padding between rows.
        const std::size_t offset = std::size_t(y) * std::size_t(width) + std::size_t(x);
        callback(pixels + offset, mask + offset, context, readContext, x, y, length);
    }
}
} // namespace

// Expects the flat side on row y1 = y2 and the tip at (x3, y3) below it; the two edges start at
// the ends of the flat side and close in on x3. Corners (0, 0), (10, 0), (5, 5) move the edges by
// one pixel a row: 0 to 10, 1 to 9, down to 5 to 5.
void drawTopTriangleFP(int x1, int y1, int x2, int y2, int x3, int y3, void* context,
    const void* readContext, const unsigned char* pixels, unsigned char* mask, int width,
    int height, TriangleSpanCallback callback)
{
    if (y1 == y3 || y3 == y2)
        return;
    // The flat side's ends may come in either order; sorting them keeps the span's length from
    // turning negative.
    const qint64 left = std::min(x1, x2);
    const qint64 right = std::max(x1, x2);
    const Span s {left * 65536, right * 65536, ((x3 - left) * 65536) / (y3 - y1),
        ((x3 - right) * 65536) / (y3 - y1)};
    drawSpans(s, x1, x2, x3, y1, y3, context, readContext, pixels, mask, width, height, callback);
}

// The mirror case: the tip (x1, y1) is on top and the flat side lies on row y2 = y3. Both edges
// start at x1 and spread: tip (5, 0) over a base from 0 to 10 on row 5 moves them by -1 and +1
// pixel a row.
void drawBottomTriangleFP(int x1, int y1, int x2, int y2, int x3, int y3, void* context,
    const void* readContext, const unsigned char* pixels, unsigned char* mask, int width,
    int height, TriangleSpanCallback callback)
{
    // A triangle without height would divide by zero in the steps below.
    if (y1 == y2 || y1 == y3)
        return;
    const qint64 left = std::min(x2, x3);
    const qint64 right = std::max(x2, x3);
    const Span s {qint64(x1) * 65536, qint64(x1) * 65536, ((left - x1) * 65536) / (y3 - y1),
        ((right - x1) * 65536) / (y3 - y1)};
    drawSpans(s, x1, x2, x3, y1, y3, context, readContext, pixels, mask, width, height, callback);
}

// Sorts the corners by row, then cuts the triangle at the middle corner's row into a part with a
// flat bottom and one with a flat top. The corners may come in any order and lie outside the
// frame; the spans are cut to it.
void drawTriangleFP2D(int x1, int y1, int x2, int y2, int x3, int y3, void* context,
    const void* readContext, const unsigned char* pixels, unsigned char* mask, int width,
    int height, TriangleSpanCallback callback)
{
    if ((x1 == x2 && x2 == x3) || (y1 == y2 && y2 == y3))
        return;
    // After these swaps y1 <= y2 <= y3, which the cut relies on. Rows 5, 9, 2 become 2, 9, 5 by
    // the swap of the first and third corner, then 2, 5, 9 by the last swap.
    if (y1 > y2 && y2 > y3) {
        std::swap(x1, x3);
        std::swap(y1, y3);
    } else {
        if (y1 > y2 && y2 <= y3) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        } else if (y1 <= y2 && y1 > y3) {
            std::swap(x1, x3);
            std::swap(y1, y3);
        }
        if (y3 < y2) {
            std::swap(x2, x3);
            std::swap(y2, y3);
        }
    }
    // Leaves out a triangle wholly above, below, left or right of the frame before its rows are
    // walked.
    if (y3 < 0 || y1 >= height || (x1 < 0 && x2 < 0 && x3 < 0) || std::min({x1, x2, x3}) >= width)
        return;
    if (y1 == y2) {
        drawTopTriangleFP(
            x1, y1, x2, y2, x3, y3, context, readContext, pixels, mask, width, height, callback);
    } else if (y2 == y3) {
        drawBottomTriangleFP(
            x1, y1, x2, y2, x3, y3, context, readContext, pixels, mask, width, height, callback);
    } else {
        // The column where the long edge from corner 1 to corner 3 crosses the middle corner's
        // row: from (0, 0) to (20, 10) with y2 = 4 it is 4 · 20 / 10 + 0.5 = 8.5, cut to 8.
        const float split = float(y2 - y1) * float(x3 - x1) / float(y3 - y1) + 0.5f;
        const int x4 = x1 + int(split);
        drawBottomTriangleFP(
            x1, y1, x4, y2, x2, y2, context, readContext, pixels, mask, width, height, callback);
        // Row y2 belongs to both parts, so the callback sees it twice. A callback that counts
        // pixels needs the mask to keep them from being counted again.
        drawTopTriangleFP(
            x2, y2, x4, y2, x3, y3, context, readContext, pixels, mask, width, height, callback);
    }
}

namespace {
// Counts the glow of pixels first .. end - 1 of a span not counted yet and marks it counted;
// innerNoise tells whether it lies within the inner contour. The span's pixels before first
// have been counted when this is called.
void countRange(const unsigned char* pixels, unsigned char* mask, Sector& sector, int first,
    int end, bool innerNoise)
{
    int count = 0;
    int sum = 0;
    int j = first;
#ifdef __SSE2__
    // The sums of the pixels and of their marks, in two 64-bit halves each.
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi8(1);
    __m128i sums = zero;
    __m128i counts = zero;
    const auto countSixteen = [&](int at) {
        auto* maskAt = reinterpret_cast<__m128i*>(mask + at);
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + at));
        const __m128i m = _mm_loadu_si128(maskAt);
        // A byte is 0xFF where the pixel is lit and its mark is still 0, and 0 elsewhere; it
        // selects both the brightness to add and the marks to set.
        const __m128i todo = _mm_andnot_si128(_mm_cmpeq_epi8(p, zero), _mm_cmpeq_epi8(m, zero));
        const __m128i marks = _mm_and_si128(todo, one);
        // The sum of absolute differences from zero adds up eight bytes into each 64-bit half, so
        // bytes cannot overflow however long the span is.
        sums = _mm_add_epi64(sums, _mm_sad_epu8(_mm_and_si128(p, todo), zero));
        counts = _mm_add_epi64(counts, _mm_sad_epu8(marks, zero));
        // Or-ing keeps the marks already set, including those of pixels that earlier spans or
        // sectors counted.
        _mm_storeu_si128(maskAt, _mm_or_si128(m, marks));
    };
    for (; j + 16 <= end; j += 16)
        countSixteen(j);
    // For the range 3 .. 39 the loop takes 3 to 18 and 19 to 34, and this step takes 24 to 39, of
    // which 24 to 34 are already marked. It needs end >= 16, or it would reach before the span's
    // start.
    if (j < end && end >= 16) {
        // The last sixteen pixels up to the end: those before j are counted already (every
        // pixel of the span before the range has been), so they are not again.
        countSixteen(end - 16);
        j = end;
    }
    count += _mm_cvtsi128_si32(counts) + _mm_cvtsi128_si32(_mm_srli_si128(counts, 8));
    sum += _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8));
#endif
    // Takes the whole range where SSE2 is missing; with it, just the rest of a range that ends
    // within the span's first sixteen pixels.
    for (; j < end; ++j) {
        if (pixels[j] != 0 && mask[j] == 0) {
            ++count;
            sum += pixels[j];
            mask[j] = 1;
        }
    }
    // A sector is gathered span by span, so the totals are added to and not set: they must be 0
    // before its first span.
    sector.area += count;
    sector.intensity += sum;
    if (innerNoise)
        sector.innerNoiseArea += count;
}

void countSpan(const unsigned char* pixels, unsigned char* mask, Sector& sector,
    const ContourInsideTest& inside, int x0, int y, int length)
{
    const auto countPixel = [&](int j) {
        ++sector.area;
        sector.intensity += pixels[j];
        if (inside.contains(x0 + j, y))
            ++sector.innerNoiseArea;
        mask[j] = 1;
    };
    // Squared distances of the span below 2^39: the inside test compares them as whole numbers.
    constexpr qint64 Near = qint64(1) << 19;
    // The differences are taken in 64 bits because truncToInt may give a centre at the very ends
    // of the int range.
    const qint64 dy = qint64(y) - inside.cy();
    const qint64 from = qint64(inside.cx()) - x0; // the centre's column as a position j
    if (!inside.decidesByDistance() || std::llabs(dy) >= Near || std::llabs(from) >= Near
        || std::llabs(from - length) >= Near) {
        // Too far from the centre for the whole-number bounds, or without such bounds, the inside
        // test is asked for each lit pixel not yet counted.
        for (int j = 0; j < length; ++j) {
            if (pixels[j] != 0 && mask[j] == 0)
                countPixel(j);
        }
        return;
    }
    // Along the row the pixels within the inner bound's distance are inside, those beyond the
    // outer bound's outside, and only those between need the contour: the span falls into
    // outside, between, inside, between, outside (relative positions j of the span).
    qint64 reachIn;
    qint64 reachOut;
    inside.rowReach(dy, reachIn, reachOut);
    const auto clampJ
        = [length](qint64 j) { return int(std::max<qint64>(0, std::min<qint64>(length, j))); };
    // With x0 = 50, centre column 80, length 100, reachIn 10 and reachOut 20, from is 30 and the
    // span falls into outside 0 to 9, between 10 to 19, inside 20 to 40, between 41 to 50 and
    // outside 51 to 99. A negative reachOut makes the whole row outside.
    const int betweenFirst = reachOut < 0 ? length : clampJ(from - reachOut);
    const int betweenEnd = reachOut < 0 ? length : clampJ(from + reachOut + 1);
    // With no inside part both limits fall on betweenEnd, so the first countBetween takes the
    // whole middle and the next two ranges are empty.
    const int insideFirst = reachIn < 0 ? betweenEnd : clampJ(from - reachIn);
    const int insideEnd = reachIn < 0 ? betweenEnd : clampJ(from + reachIn + 1);
    // Calls containsBetween directly, since the row's reach has already settled what contains()
    // would first check by distance.
    const auto countBetween = [&](int first, int end) {
        for (int j = first; j < end; ++j) {
            if (pixels[j] == 0 || mask[j] != 0)
                continue;
            ++sector.area;
            sector.intensity += pixels[j];
            if (inside.containsBetween(x0 + j, y))
                ++sector.innerNoiseArea;
            mask[j] = 1;
        }
    };
    // The five parts must be counted from left to right: countRange may look back at up to fifteen
    // pixels before its range and relies on their marks. A part counted too early could book a
    // neighbour's pixels under the wrong innerNoise.
    countRange(pixels, mask, sector, 0, betweenFirst, false);
    countBetween(betweenFirst, insideFirst);
    countRange(pixels, mask, sector, insideFirst, insideEnd, true);
    countBetween(insideEnd, betweenEnd);
    countRange(pixels, mask, sector, betweenEnd, length, false);
}

// The test keeps a pointer to the record's contour points, so the record must outlive it and its
// contour must not be resized meanwhile. The smaller of contourCount and the vector's size bounds
// the reading.
ContourInsideTest innerContourTest(const CalcParams& record)
{
    return ContourInsideTest(record.contour.data(),
        std::min(record.contourCount, int(record.contour.size())), truncToInt(record.cx),
        truncToInt(record.cy), true);
}

// The span callback of calcOneSector: the read context is the prepared inside test.
void countSectorSpan(const unsigned char* pixels, unsigned char* mask, void* context,
    const void* readContext, int x0, int y, int length)
{
    // Here the read context must be a ContourInsideTest, whereas processSectorPixels takes a
    // CalcParams there; the casts cannot notice a mix-up.
    countSpan(pixels, mask, *static_cast<Sector*>(context),
        *static_cast<const ContourInsideTest*>(readContext), x0, y, length);
}
} // namespace

// Takes the smallest and the largest mean distance of two neighbouring points as bounds: no pair
// puts a pixel within the first outside or a pixel beyond the second inside. It also checks
// whether the angles allow a direct search. If the early return is taken, both flags stay false
// and pointInContour decides all pixels.
ContourInsideTest::ContourInsideTest(
    const CountourPoint* contour, int n, int cx, int cy, bool inner)
    : m_contour(contour)
    , m_n(n)
    , m_cx(cx)
    , m_cy(cy)
    , m_inner(inner)
{
    // Every angle in 0 .. 2π finds a pair of neighbours (or the last and the first point)
    // when the beams start at angle 0.
    if (n <= 0 || contour[0].angle != 0)
        return;
    m_byDistance = true;
    m_insideUpTo = std::numeric_limits<double>::max();
    m_outsideFrom = std::numeric_limits<double>::lowest();
    for (int i = 0; i < n; ++i) {
        const CountourPoint& a = contour[i];
        // The last point is paired with the first, which closes the contour; a single point is
        // paired with itself.
        const CountourPoint& b = contour[(i + 1) % n];
        // The same mean that insideSegment compares with the radius. Distances 10, 12 and 9 give
        // the means 11, 10.5 and 9.5, so pixels up to 9.5 are inside and those beyond 11 outside.
        const double mean = ((inner ? a.iDist : a.oDist) + (inner ? b.iDist : b.oDist)) * 0.5;
        m_insideUpTo = std::min(m_insideUpTo, mean);
        m_outsideFrom = std::max(m_outsideFrom, mean);
    }
    // No distance is below 0: a negative bound is below every square.
    m_insideUpToSquared = m_insideUpTo >= 0 ? m_insideUpTo * m_insideUpTo : -1;
    m_outsideFromSquared = m_outsideFrom >= 0 ? m_outsideFrom * m_outsideFrom : -1;
    // Squared pixel distances are whole, so rounding the bound down changes no decision: 9.5² =
    // 90.25 becomes 90. The cap keeps the value within qint64.
    const auto whole = [](double square) {
        // Squared distances of a frame stay far below the cap.
        return square < 0 ? qint64(-1) : qint64(std::floor(std::min(square, 4e18)));
    };
    m_insideUpToWhole = whole(m_insideUpToSquared);
    m_outsideFromWhole = whole(m_outsideFromSquared);

    // A repeated, falling or NaN angle leaves m_sortedAngles false, and containsBetween then falls
    // back on pointInContour.
    for (int i = 0; i + 1 < n; ++i) {
        if (!(contour[i].angle < contour[i + 1].angle))
            return;
    }
    if (n >= 2) {
        m_sortedAngles = true;
        // Turns an angle into a likely point index: 361 even beams over 0 .. 2π give about 57.3
        // per radian, so angle 1.0 points at index 57. Uneven beams cost extra search steps, not
        // correctness.
        m_beamsPerRadian = (n - 1) / (contour[n - 1].angle - contour[0].angle);
    }
}

// Decides by the two distance bounds where it can and hands the ring between them to
// containsBetween. The differences are doubles, so a far centre cannot overflow them.
bool ContourInsideTest::contains(int x, int y) const
{
    if (m_byDistance) {
        const double dx = double(x) - m_cx;
        const double dy = double(y) - m_cy;
        const double d2 = dx * dx + dy * dy;
        // Below 2^40 the squared distance is a whole number held exactly, and the means are
        // halves of whole numbers: comparing squares decides as the square root would.
        if (d2 < 1099511627776.0) {
            if (d2 <= m_insideUpToSquared)
                return true;
            if (d2 > m_outsideFromSquared)
                return false;
        } else {
            const double r = std::sqrt(d2);
            if (r <= m_insideUpTo)
                return true;
            if (r > m_outsideFrom)
                return false;
        }
    }
    return containsBetween(x, y);
}

// Solves dx² <= bound - dy² for the largest whole dx: a bound of 90 on row 6 leaves 54 and so a
// reach of 7. Where dy² exceeds the bound, wholeRoot gives -1.
void ContourInsideTest::rowReach(qint64 dy, qint64& inside, qint64& notOutside) const
{
    const auto reach = [dy](qint64 bound) { return wholeRoot(bound < 0 ? -1 : bound - dy * dy); };
    const qint64 row = std::llabs(dy);
    // Far rows are worked out anew each time, which limits the table to 65536 entries.
    if (row >= 65536) {
        inside = reach(m_insideUpToWhole);
        notOutside = reach(m_outsideFromWhole);
        return;
    }
    // The table grows inside a const method, so calls from several threads on one object would
    // need a lock. Rows above and below the centre share an entry.
    if (m_rowReach.size() <= std::size_t(row))
        m_rowReach.resize(std::size_t(row) + 1, {-2, -2});
    std::pair<qint64, qint64>& known = m_rowReach[std::size_t(row)];
    // -1 is a real answer, a row without such pixels, so -2 has to mark the entries not made yet.
    if (known.first == -2)
        known = {reach(m_insideUpToWhole), reach(m_outsideFromWhole)};
    inside = known.first;
    notOutside = known.second;
}

bool ContourInsideTest::containsBetween(int x, int y) const
{
    return m_sortedAngles ? containsByAngle(x, y)
                          : pointInContour(m_contour, m_n, m_cx, m_cy, x, y, m_inner);
}

// Compares r with the mean distance of points k and k + 1, so k must be at most m_n - 2. A pixel
// exactly at the mean is inside, as in contains().
bool ContourInsideTest::insideSegment(int k, double r) const
{
    const CountourPoint* c = m_contour;
    const int d1 = m_inner ? c[k].iDist : c[k].oDist;
    const int d2 = m_inner ? c[k + 1].iDist : c[k + 1].oDist;
    return (d1 + d2) * 0.5 >= r;
}

bool ContourInsideTest::containsByAngle(int x, int y) const
{
    // The exact angle decides only where its approximation leaves a doubt: an angle known to
    // lie strictly between two points, or between three where both segments agree, decides as
    // the exact one would, since the exact search may only pick those segments.
    const int dx = x - m_cx;
    const int dy = y - m_cy;
    // The centre has no direction, and approximateAngle would divide 0 by 0.
    if (dx == 0 && dy == 0)
        return containsByExactAngle(dx, dy);
    const CountourPoint* c = m_contour;
    const double approximate = approximateAngle(dx, dy);
    const double lo = approximate - ApproximateAngleError;
    const double hi = approximate + ApproximateAngleError;
    // Beside the first and last point the approximation may land on the wrong side of the 0 / 2π
    // seam, and past the last point no segment k, k + 1 exists.
    if (!(lo > c[0].angle && hi < c[m_n - 1].angle))
        return containsByExactAngle(dx, dy);
    // The guess is kept within the segments 0 .. m_n - 2; the loops then walk it to the segment
    // that holds lo, first down, then up.
    int k = std::min(m_n - 2, std::max(0, int((lo - c[0].angle) * m_beamsPerRadian)));
    while (k > 0 && !(c[k].angle < lo))
        --k;
    while (k < m_n - 2 && !(lo < c[k + 1].angle))
        ++k;
    // Walking up can stop with lo exactly on point k's angle, and no step down may be left at k =
    // 0; the segment is then in doubt.
    if (!(c[k].angle < lo))
        return containsByExactAngle(dx, dy);
    const double r = std::sqrt(double(dx) * dx + double(dy) * dy);
    if (hi < c[k + 1].angle)
        return insideSegment(k, r);
    // The interval lo .. hi reaches over point k + 1, so the exact angle is in one of two segments
    // or on the point between them. If both give the same answer, it need not be known which.
    if (k + 2 < m_n && hi < c[k + 2].angle) {
        const bool inside = insideSegment(k, r);
        if (insideSegment(k + 1, r) == inside)
            return inside;
    }
    return containsByExactAngle(dx, dy);
}

bool ContourInsideTest::containsByExactAngle(int dx, int dy) const
{
    // pointInContour with its search replaced by a guess that is checked: an angle strictly
    // between two neighbouring points is one the search could only place between them.
    const int x = m_cx + dx;
    const int y = m_cy + dy;
    // Brings atan2's -π .. π into the 0 .. 2π in which the contour's angles are compared.
    const double a = normalizeAngle(std::atan2(double(dy), double(dx)));
    const CountourPoint* c = m_contour;
    if (a > c[0].angle && a < c[m_n - 1].angle) {
        int k = std::min(m_n - 2, std::max(0, int((a - c[0].angle) * m_beamsPerRadian)));
        while (k > 0 && !(c[k].angle < a))
            --k;
        while (k < m_n - 2 && !(a < c[k + 1].angle))
            ++k;
        // An angle equal to a point's own fails this strict check and goes to pointInContour,
        // whose search settles which pair it belongs to.
        if (c[k].angle < a && a < c[k + 1].angle) {
            const int d1 = m_inner ? c[k].iDist : c[k].oDist;
            const int d2 = m_inner ? c[k + 1].iDist : c[k + 1].oDist;
            return (d1 + d2) * 0.5 >= std::sqrt(double(dx) * dx + double(dy) * dy);
        }
    }
    return pointInContour(m_contour, m_n, m_cx, m_cy, x, y, m_inner);
}

// Prepares the inside test anew for each span, which walks the whole contour; calcSector avoids
// this by preparing it once and using countSectorSpan.
void processSectorPixels(const unsigned char* pixels, unsigned char* mask, void* context,
    const void* readContext, int x0, int y, int length)
{
    const CalcParams& record = *static_cast<const CalcParams*>(readContext);
    countSpan(
        pixels, mask, *static_cast<Sector*>(context), innerContourTest(record), x0, y, length);
}

namespace {
// calcOneSector with the inner contour's test prepared once for all the sectors: the spans are
// counted as processSectorPixels counts them. growingAngles tells that the contour's angles
// grow from point to point.
void calcSector(Sector& sector, const CalcParams& record, const ContourInsideTest& inside,
    bool growingAngles, const unsigned char* pixels, unsigned char* mask, int width, int height,
    int cx, int cy, double radius, bool half, int side)
{
    // The sector's angles are relative to the record's theta, while the contour and the picture
    // use absolute ones.
    const double a0 = sector.startAngle + record.theta;
    const double a1 = sector.endAngle + record.theta;
    // The sector is drawn as a triangle whose far side is a chord, so the corners are moved out
    // until the chord's middle reaches the radius. For 22.5° and radius 100, 100 / cos 11.25°
    // gives about 102. Near 180° the cosine nears 0 and the radius is left alone.
    const double halfCos = std::cos(0.5 * (a1 - a0));
    if (std::fabs(halfCos) > 1e-6)
        radius /= std::fabs(halfCos);

    const int n = std::min(record.contourCount, int(record.contour.size()));
    const CountourPoint* contour = record.contour.data();
    int first = -1;
    int last = -1;
    if (growingAngles)
        contourSectorIndexesOfGrowingAngles(contour, n, a0, a1, first, last);
    else
        contourSectorIndexes(contour, n, a0, a1, first, last);
    // Without contour points in the sector its contour figures are left as they were, and just the
    // pixels are counted.
    if (first >= 0) {
        sector.startContourIndex = first;
        sector.endContourIndex = last;
        sector.innerArea = calcContourArea(contour, n, first, last, cx, cy, true, true);
        sector.outerContourArea = calcContourArea(contour, n, first, last, cx, cy, false, true);
        sector.innerContourLength = calcContourLength(contour, n, first, last, true);
        sector.outerContourLength = calcContourLength(contour, n, first, last, false);
        sector.innerContourRadius = calcContourRadius(contour, n, first, last, true);
        sector.outerContourRadius = calcContourRadius(contour, n, first, last, false);
        sector.outerFormCoeff = formCoefficient(sector.outerContourLength, sector.outerContourArea);
        sector.coeffEntropy
            = entropyCoefficient(sector.outerContourLength, sector.innerContourLength);
    }

    if (half) {
        // The triangle's base lies on row cy from 2 widths left to 2 widths right of the centre,
        // and its tip is 2 heights away, up for side -1 and down for 1. One height from the base
        // it is still one width wide on both sides, so it covers the frame's half when the centre
        // is in the frame. The radius plays no part here.
        drawTriangleFP2D(cx - 2 * width, cy, cx, cy + 2 * side * height, cx + 2 * width, cy,
            &sector, &inside, pixels, mask, width, height, countSectorSpan);
    } else {
        drawTriangleFP2D(cx, cy, cx + truncToInt(std::cos(a0) * radius),
            cy + truncToInt(std::sin(a0) * radius), cx + truncToInt(std::cos(a1) * radius),
            cy + truncToInt(std::sin(a1) * radius), &sector, &inside, pixels, mask, width, height,
            countSectorSpan);
    }

    // An empty sector keeps the midIntensity it came with, as there is nothing to divide by.
    if (sector.area > 0)
        sector.midIntensity = double(sector.intensity) / sector.area;
    if (sector.innerArea > 0) {
        sector.normArea = double(sector.area) / sector.innerArea;
        // Counted pixels are compared with an area computed from contour points; the two need not
        // agree exactly, so the share is capped. 50 pixels on an area of 200 give 25 percent.
        sector.innerNoiseAreaPercent
            = std::min(sector.innerNoiseArea * 100.0 / sector.innerArea, 100.0);
    } else {
        sector.innerNoiseAreaPercent = 0;
    }
}
} // namespace

// For a single sector with the caller's own mask: pixels already marked there are not counted, and
// those counted here are marked for later calls. The contour range is found by
// contourSectorIndexes, as the angles are not checked for growth.
void calcOneSector(Sector& sector, const CalcParams& record, const unsigned char* pixels,
    unsigned char* mask, int width, int height, int cx, int cy, double radius, bool half, int side)
{
    calcSector(sector, record, innerContourTest(record), false, pixels, mask, width, height, cx, cy,
        radius, half, side);
}

void calcSectorParams(
    const unsigned char* pixels, int width, int height, CalcParams& record, bool statistics)
{
    // The flag picks which sectors are filled. Negative axes, an empty set or an invalid frame
    // leave the record unchanged.
    TSectorSet& set = statistics ? record.statSectors : record.sectors;
    if (record.axisA < 0 || record.axisB < 0 || set.isEmpty()
        || !isValidFrame(pixels, width, height))
        return;
    const int cx = truncToInt(record.cx);
    const int cy = truncToInt(record.cy);
    double radius;
    if (record.maxOuterRadius > 0) {
        // One tenth is added so that the triangles reach past the largest outer radius.
        radius = record.maxOuterRadius * 1.1;
    } else {
        // Without a known radius the distance to the farthest corner is used: in a 640 × 480 frame
        // with the centre at (400, 300) the larger parts are 400 and 300, giving 500.
        const qint64 dx = cx > width / 2 ? cx : qint64(width) - cx;
        const qint64 dy = cy > height / 2 ? cy : qint64(height) - cy;
        radius = truncToInt(std::sqrt(double(dx * dx + dy * dy)));
    }
    // One mask serves all the sectors of the set: a pixel on the edge shared by two triangles goes
    // to the sector that comes first in the set.
    std::vector<unsigned char> mask(std::size_t(width) * std::size_t(height), 0);
    const ContourInsideTest inside = innerContourTest(record);
    const bool growing = anglesGrow(
        record.contour.data(), std::min(record.contourCount, int(record.contour.size())));
    for (Sector& sector : set) {
        calcSector(sector, record, inside, growing, pixels, mask.data(), width, height, cx, cy,
            radius, false, 0);
    }
    if (!statistics) {
        // The sectors have marked their pixels, which would otherwise be missing from the halves.
        // The mask is not cleared between the halves, so row cy, drawn for both, counts for the
        // upper one.
        std::fill(mask.begin(), mask.end(), 0);
        calcSector(record.upperHalf, record, inside, growing, pixels, mask.data(), width, height,
            cx, cy, radius, true, -1);
        calcSector(record.lowerHalf, record, inside, growing, pixels, mask.data(), width, height,
            cx, cy, radius, true, 1);
    }
}

// Expects the contour, the centre, record.area and the noise counts of record.sectors to be ready,
// so calcSectorParams without statistics has to run first. Its own 16 sectors serve to measure how
// evenly area and brightness are spread around the centre.
void calcStatistics(const unsigned char* pixels, int width, int height, CalcParams& record)
{
    record.statSectors.divideEqual(16);
    calcSectorParams(pixels, width, height, record, true);

    std::vector<int> areas;
    std::vector<double> intensities;
    for (const Sector& sector : record.statSectors) {
        areas.push_back(sector.area);
        intensities.push_back(sector.midIntensity);
    }
    const int n = std::min(record.contourCount, int(record.contour.size()));
    std::vector<int> distances;
    // The inner contour's distances, one per point, show how far its shape is from a circle around
    // the centre.
    for (int i = 0; i < n; ++i)
        distances.push_back(record.contour[std::size_t(i)].iDist);
    record.varS = relativeSpread(areas);
    record.varI = relativeSpread(intensities);
    record.varR = relativeSpread(distances);

    const CountourPoint* contour = record.contour.data();
    const int cx = truncToInt(record.cx);
    const int cy = truncToInt(record.cy);
    record.outerContourLength = calcContourLength(contour, n, 0, n - 1, false);
    record.innerContourLength = calcContourLength(contour, n, 0, n - 1, true);
    record.outerContourArea = calcContourArea(contour, n, 0, n - 1, cx, cy, false, false);
    record.innerContourRadius = calcContourRadius(contour, n, 0, n - 1, true);
    record.outerContourRadius = calcContourRadius(contour, n, 0, n - 1, false);
    const double innerArea = calcContourArea(contour, n, 0, n - 1, cx, cy, true, false);
    record.innerArea = innerArea;
    record.outerFormCoeff = formCoefficient(record.outerContourLength, record.outerContourArea);
    record.coeffEntropy = entropyCoefficient(record.outerContourLength, record.innerContourLength);

    // Summed from record.sectors, not from the 16 statistics sectors; starting from 0 keeps a
    // second call from adding to the first.
    record.innerNoiseArea = 0;
    for (const Sector& sector : record.sectors)
        record.innerNoiseArea += sector.innerNoiseArea;
    // Below one pixel of inner area the ratios would grow without meaning, so both are set to 0.
    // An area of 300 over an inner area of 1200 gives normArea 0.25.
    if (innerArea >= 1) {
        record.normArea = record.area / innerArea;
        record.innerNoiseAreaPercent = std::min(record.innerNoiseArea * 100 / innerArea, 100.0);
    } else {
        record.normArea = 0;
        record.innerNoiseAreaPercent = 0;
    }
}

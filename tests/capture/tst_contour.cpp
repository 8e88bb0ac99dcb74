/*
 * Checks the contour calculation on pictures and contours built in memory, where the right answer
 * is known beforehand. glowRing() draws the input for calcContour() and
 * removeOuterContourPixels(), and recordAt() supplies the centre they work from; circleContour()
 * skips the tracing and feeds the area, length, range and point functions directly. The quicker
 * routines are held against plain ones on the same input, such as ContourInsideTest against
 * pointInContour(). Within a test the order matters, as the clean step and the second pass read
 * the record an earlier calcContour() filled, but the tests share no state.
 */
#include "capture/statistics.h"
#include "capture/statistics_p.h"

#include "syntheticframe.h"
#include "testsupport.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A 360-point contour around the origin with the given inner and outer distances.
std::vector<CountourPoint> circleContour(int inner, int outer, int cx = 0, int cy = 0)
{
    std::vector<CountourPoint> c(360);
    for (int i = 0; i < 360; ++i) {
        CountourPoint& p = c[std::size_t(i)];
        p.angle = i * (2 * M_PI) / 360;
        p.iDist = inner;
        p.oDist = outer;
        // int() cuts toward zero, so the points lie on or slightly inside the exact circle, while
        // iDist and oDist keep the full radius. With a distance of 10 at 45° the offset is 7.07
        // and becomes 7.
        p.innerX = cx + int(std::cos(p.angle) * inner);
        p.innerY = cy + int(std::sin(p.angle) * inner);
        p.outerX = cx + int(std::cos(p.angle) * outer);
        p.outerY = cy + int(std::sin(p.angle) * outer);
    }
    return c;
}

// A ring between the radii around (cx, cy) on black, 250 at its inner edge and fading by 4 a
// pixel outwards (a flat ring has no pixel above its mean level, hence no inner contour).
std::vector<unsigned char> glowRing(
    int width, int height, int cx, int cy, double inner, double outer)
{
    std::vector<unsigned char> p(std::size_t(width) * std::size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double r = std::hypot(x - cx, y - cy);
            // The outer radius is exclusive: with 40 and 70 the last lit pixel along a row is 69
            // away, at level 250 - 4 * 29 = 134. The level never falls below 40, which is reached
            // 52.5 pixels beyond the inner edge. An outer radius of 0 lights nothing.
            if (r >= inner && r < outer)
                p[std::size_t(y) * std::size_t(width) + std::size_t(x)]
                    = static_cast<unsigned char>(std::max(40, 250 - int(4 * (r - inner))));
        }
    }
    return p;
}

CalcParams recordAt(double cx, double cy)
{
    CalcParams r;
    r.cx = cx;
    r.cy = cy;
    return r;
}

} // namespace

class TestContour : public QObject
{
    Q_OBJECT

private slots:
    void outCode_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("code");
        QTest::newRow("inside") << 5 << 5 << 0;
        // The limits themselves still count as inside, so x = 10 and y = 20 set no bit.
        QTest::newRow("on the far corner") << 10 << 20 << 0;
        QTest::newRow("left") << -1 << 5 << 1;
        QTest::newRow("right") << 11 << 5 << 2;
        QTest::newRow("above") << 5 << -1 << 4;
        QTest::newRow("below") << 5 << 21 << 8;
        // Each side has a bit of its own and a corner adds two of them: left and above give 1 + 4
        // = 5, right and below in the next row 2 + 8 = 10.
        QTest::newRow("above left") << -3 << -3 << 5;
        QTest::newRow("below right") << 30 << 30 << 10;
    }
    void outCode()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, code);
        QCOMPARE(computeOutCode(x, y, 10, 20), code);
    }

    void clip_data()
    {
        QTest::addColumn<QList<int>>("segment"); // x0, y0, x1, y1
        QTest::addColumn<QList<int>>("end");
        // The end lands on the limit itself, 370, and not on 369, the last column of a picture of
        // that width.
        QTest::newRow("beam 0") << QList<int> {185, 142, 185 + 655, 142} << QList<int> {370, 142};
        QTest::newRow("straight up")
            << QList<int> {185, 142, 185, 142 - 655} << QList<int> {185, 0};
        QTest::newRow("straight down")
            << QList<int> {185, 142, 185, 142 + 655} << QList<int> {185, 285};
        QTest::newRow("left") << QList<int> {185, 142, 185 - 655, 142} << QList<int> {0, 142};
        // Down right: first onto the bottom, then the x is inside.
        QTest::newRow("down right") << QList<int> {100, 100, 400, 400} << QList<int> {285, 285};
        // Steep: the bottom edge, x truncated toward the start.
        QTest::newRow("steep") << QList<int> {0, 0, 7, 1000} << QList<int> {1, 285};
        // Up left: the top edge (bit 4) first, then the left edge.
        QTest::newRow("up left, both edges")
            << QList<int> {10, 100, -500, -400} << QList<int> {0, 91};
        QTest::newRow("inside stays") << QList<int> {10, 10, 20, 20} << QList<int> {20, 20};
    }
    void clip()
    {
        QFETCH(QList<int>, segment);
        QFETCH(QList<int>, end);
        int x1 = segment[2];
        int y1 = segment[3];
        // The cut end comes back through x1 and y1. For "steep" the x at y = 285 is 7 * 285 / 1000
        // = 1.995, cut to 1. For "up left, both edges" the top edge gives x = 10 - 510 * 100 / 500
        // = -92; the left edge then lies 1000 / 102 = 9.8 rows above the start, cut to 9, hence y
        // = 91.
        clipBeamByRect(segment[0], segment[1], x1, y1, 370, 285);
        QCOMPARE((QList<int> {x1, y1}), end);
    }

    void ringContour()
    {
        const int cx = 185;
        const int cy = 142;
        std::vector<unsigned char> p = glowRing(370, 285, cx, cy, 40, 70);
        CalcParams r = recordAt(cx, cy);
        calcContour(p.data(), 370, 285, r, ContourCalcParameters::firstPass());
        QCOMPARE(r.contourCount, 360);
        for (int i = 0; i < 360; ++i) {
            const CountourPoint& c = r.contour[std::size_t(i)];
            QCOMPARE(c.angle, i * (2 * M_PI) / 360);
            // One pixel of play either way, because a slanted beam runs over whole pixels and
            // rarely meets one exactly 40 from the centre.
            QVERIFY2(c.iDist >= 39 && c.iDist <= 41, qPrintable(QString::number(i)));
            // The last glow pixel lies below 70; its truncated distance plus one.
            QVERIFY2(c.oDist >= 69 && c.oDist <= 71, qPrintable(QString::number(c.oDist)));
            // The outer point must belong to the final distance: it is recomputed here with the
            // same cut toward zero as in circleContour(), so a distance changed without its point
            // would fail.
            QCOMPARE(c.outerX, cx + int(std::cos(c.angle) * c.oDist));
            QCOMPARE(c.outerY, cy + int(std::sin(c.angle) * c.oDist));
        }
        QCOMPARE(r.maxOuterRadius,
            std::max_element(r.contour.begin(), r.contour.end(),
                [](const CountourPoint& a, const CountourPoint& b) { return a.oDist < b.oDist; })
                ->oDist);
        // Beam 0 runs along the centre row: its inner point is the first ring pixel.
        QCOMPARE(r.contour[0].innerX, cx + 40);
        QCOMPARE(r.contour[0].innerY, cy);
        QCOMPARE(r.contour[0].oDist, 70);
        // The filtered spectrum is that of the picture.
        QCOMPARE(r.spectrumFiltered[250], int(std::count(p.begin(), p.end(), 250)));
        QCOMPARE(r.spectrumFiltered[0], int(std::count(p.begin(), p.end(), 0)));
    }

    void noContour_data()
    {
        QTest::addColumn<int>("glowRadius");
        QTest::addColumn<int>("cx");
        QTest::newRow("black frame") << 0 << 50;
        // The disc is lit up to a distance below 9, so there is glow around the centre, but too
        // close to it to count as a contour.
        QTest::newRow("glow within 10 pixels") << 9 << 50;
        QTest::newRow("centre outside the frame") << 30 << 500;
    }
    void noContour()
    {
        QFETCH(int, glowRadius);
        QFETCH(int, cx);
        // The glow stays around column 50 while the record's centre moves. The last row thus has a
        // proper glow, but a centre at column 500 of a frame 100 wide.
        std::vector<unsigned char> p = glowRing(100, 100, 50, 50, 0, glowRadius);
        CalcParams r = recordAt(cx, 50);
        calcContour(p.data(), 100, 100, r, ContourCalcParameters::firstPass());
        // Finding no contour is an ordinary outcome, told by a count of 0, and the largest radius
        // must then be 0 as well.
        QCOMPARE(r.contourCount, 0);
        QCOMPARE(r.maxOuterRadius, 0);
    }

    // The beams 349 .. 6 find no glow; they are interpolated between beams 348 and 7 across 0°.
    void gapAcrossZero()
    {
        const int cx = 150;
        const int cy = 150;
        std::vector<unsigned char> p = glowRing(300, 300, cx, cy, 100, 130);
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 300; ++x) {
                // atan2 gives -180° to 180°, so the gap across 0 is one plain range here. The
                // limits lie halfway between beams: -11 (beam 349) and 6 fall into the gap, -12
                // (beam 348) and 7 keep their glow on both sides.
                const double a = std::atan2(y - cy, x - cx) * 180 / M_PI;
                if (a > -11.5 && a < 6.5)
                    p[std::size_t(y) * 300 + std::size_t(x)] = 0;
            }
        }
        ContourCalcParameters options = ContourCalcParameters::firstPass();
        // Smoothing would change the distances after the interpolation, and the exact comparison
        // below would no longer hold.
        options.smooth = false;
        CalcParams r = recordAt(cx, cy);
        calcContour(p.data(), 300, 300, r, options);
        QCOMPARE(r.contourCount, 360);
        const int dp = r.contour[348].iDist;
        const int dq = r.contour[7].iDist;
        // Both neighbours of the gap must have found the ring, which begins at 100; otherwise the
        // loop would compare against a meaningless line.
        QVERIFY(dp >= 100 && dq >= 100);
        // m runs on past 359 so that the steps from beam 348 can be counted straight across 0; m %
        // 360 is the beam. With dp = 100 and dq = 103, beam 0 has m = 360 and gets 100 + 3 * 12 /
        // 19 = 101, the division being cut to a whole number.
        for (int m = 349; m < 367; ++m) {
            const CountourPoint& c = r.contour[std::size_t(m % 360)];
            QCOMPARE(c.iDist, dp + ((dq - dp) * (m - 348)) / (367 - 348));
            QCOMPARE(c.innerX, cx + int(std::cos(c.angle) * c.iDist));
            QCOMPARE(c.innerY, cy + int(std::sin(c.angle) * c.iDist));
        }
    }

    // A bright speck inside the finger: the first pass takes it, the second looks beyond the
    // shrunken ellipse.
    void innerSearchOutsideEllipse()
    {
        const int cx = 150;
        const int cy = 150;
        std::vector<unsigned char> p = glowRing(300, 300, cx, cy, 50, 80);
        // Four pixels on the centre row at distances 20 to 23, in the path of beam 0 and well
        // before the ring at 50.
        for (int x = cx + 20; x < cx + 24; ++x)
            p[std::size_t(cy) * 300 + std::size_t(x)] = 250;
        CalcParams r = recordAt(cx, cy);
        ContourCalcParameters options = ContourCalcParameters::firstPass();
        options.smooth = false;
        calcContour(p.data(), 300, 300, r, options);
        QCOMPARE(r.contour[0].iDist, 20);
        // The ellipse is set by hand in the record that already holds the first result. Equal axes
        // make it a circle, so the angle has no effect on its shape; the picture is unchanged, and
        // the limit alone moves the inner point from 20 to 50.
        r.axisA = 50;
        r.axisB = 50;
        r.theta = DefaultTheta;
        options.limitByEllipse = true;
        calcContour(p.data(), 300, 300, r, options);
        QCOMPARE(r.contour[0].iDist, 50);
    }

    // The outer walk along beam 0 of a ring from 30 to 60, with a profile appended.
    void outerWalk_data()
    {
        // The distance expected is that of the last pixel taken, plus one. Ten characters cover
        // the distances 61 to 70, so a walk that gets through them ends at 71, and one that stops
        // at the ring ends at 60 + 1 = 61. In "...BBB" the first bright pixel is at 64 and is
        // still taken, hence 65 and not 67.
        QTest::addColumn<QByteArray>("profile"); // from 61 on: '.' black, 'd' dim (20), 'B' bright
        QTest::addColumn<int>("oDist");
        QTest::newRow("three black tolerated") << QByteArray("...ddddddd") << 71;
        QTest::newRow("the fourth black ends it") << QByteArray("....dddddd") << 61;
        QTest::newRow("a bright pixel beyond the gap ends it there") << QByteArray("...BBB") << 65;
        QTest::newRow("dim glow carries on") << QByteArray("dddddddddd") << 71;
    }
    void outerWalk()
    {
        QFETCH(QByteArray, profile);
        QFETCH(int, oDist);
        const int cx = 100;
        const int cy = 100;
        // The outer radius 61 is exclusive, so the ring's last pixel is at 60 and the profile
        // joins it without a gap.
        std::vector<unsigned char> p = glowRing(200, 200, cx, cy, 30, 61);
        for (int k = 0; k < profile.size(); ++k) {
            const char c = profile[k];
            p[std::size_t(cy) * 200 + std::size_t(cx + 61 + k)] = c == 'd' ? 20
                : c == 'B'                                                 ? 200
                                                                           : 0;
        }
        CalcParams r = recordAt(cx, cy);
        calcContour(p.data(), 200, 200, r, ContourCalcParameters::firstPass());
        QCOMPARE(r.contour[0].iDist, 30);
        QCOMPARE(r.contour[0].oDist, oDist);
    }

    // The black run is ten pixels long, far more than the three outerWalk() shows to be tolerated
    // further out. Near the inner point at 30 such a run does not end the walk: up to 30 + 25 = 55
    // it looks on, takes the glow up to 54 and reports 55.
    void blackWithinNearRange()
    {
        // Glow 30 .. 40, black 41 .. 50, glow again 51 .. 54: still within 25 of the inner point.
        const int cx = 100;
        const int cy = 100;
        std::vector<unsigned char> p = glowRing(200, 200, cx, cy, 30, 41);
        for (int x = cx + 51; x < cx + 55; ++x)
            p[std::size_t(cy) * 200 + std::size_t(x)] = 200;
        CalcParams r = recordAt(cx, cy);
        calcContour(p.data(), 200, 200, r, ContourCalcParameters::firstPass());
        QCOMPARE(r.contour[0].oDist, 55);
    }

    void sectorIndexes_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // The beams stand at whole degrees. Without a crossing of 0 the range takes the beams
        // within the sector: the first after 22.3 is 23, the last before 44.6 is 44.
        QTest::newRow("inside") << 22.3 << 44.6 << 23 << 44;
        // Across 0: the complementary points next to the sector end the range.
        QTest::newRow("across 0") << 350.5 << 10.5 << 350 << 11;
        // The same sector as in the row above, as -9.5 + 360 = 350.5.
        QTest::newRow("negative start") << -9.5 << 10.5 << 350 << 11;
        // No beam lies in the sector, which is told by -1 for both indexes; the functions tested
        // in ranges() take such a pair and return 0.
        QTest::newRow("between two beams") << 10.2 << 10.8 << -1 << -1;
        QTest::newRow("whole circle") << 0.0 << 360.0 << 0 << 359;
    }
    void sectorIndexes()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(int, first);
        QFETCH(int, last);
        const std::vector<CountourPoint> c = circleContour(10, 20);
        // No row expects 99, so an index the function leaves unwritten fails the comparison.
        int f = 99;
        int l = 99;
        contourSectorIndexes(c.data(), 360, start * M_PI / 180, end * M_PI / 180, f, l);
        QCOMPARE(f, first);
        QCOMPARE(l, last);
    }

    // The search by halving for contours of growing angles finds the range the scan finds:
    // sector ends on a point's angle, just before and after it, across 0 and beyond a turn,
    // empty and undefined sectors.
    void sectorIndexesOfGrowingAngles()
    {
        const std::vector<CountourPoint> c = circleContour(10, 20);
        QVERIFY(AnalysisPrivate::anglesGrow(c.data(), 360));
        // With the four values added for each of the eight points below there are 41 sector ends,
        // tried in each pairing, which makes 1681 sectors, many of them with the end before the
        // start.
        std::vector<double> ends = {0.0, -0.0, 2 * M_PI, -2 * M_PI, 7.5, -1e7, 1e7, NAN, INFINITY};
        for (const int i : {0, 1, 45, 179, 180, 181, 358, 359}) {
            const double point = c[std::size_t(i)].angle;
            // nextafter() moves by the smallest step a double can take, so a search that uses <
            // where the scan uses <= is caught.
            ends.insert(ends.end(),
                {point, std::nextafter(point, -1.0), std::nextafter(point, 10.0), point + 1e-9});
        }
        for (const double start : ends) {
            for (const double end : ends) {
                int f = 99;
                int l = 99;
                contourSectorIndexes(c.data(), 360, start, end, f, l);
                // These start at 98 and the scan's at 99 on purpose: if neither function wrote its
                // result, the comparison would still fail.
                int growingFirst = 98;
                int growingLast = 98;
                AnalysisPrivate::contourSectorIndexesOfGrowingAngles(
                    c.data(), 360, start, end, growingFirst, growingLast);
                QCOMPARE(growingFirst, f);
                QCOMPARE(growingLast, l);
            }
        }
        // The search by halving needs growing angles. anglesGrow() has to refuse two swapped
        // neighbours as well as a NaN, which compares false with any number and would slip through
        // a test for "smaller than the one before".
        std::vector<CountourPoint> unsorted = c;
        std::swap(unsorted[10].angle, unsorted[11].angle);
        QVERIFY(!AnalysisPrivate::anglesGrow(unsorted.data(), 360));
        unsorted = c;
        unsorted[200].angle = NAN;
        QVERIFY(!AnalysisPrivate::anglesGrow(unsorted.data(), 360));
    }

    void polygons()
    {
        const int xs[] = {0, 3, 0};
        const int ys[] = {0, 0, 3};
        // The triangle measures 4.5, cut to 4. The second one has the same corners in the opposite
        // direction and must give the same area, not a negative one.
        QCOMPARE(polygonArea(xs, ys, 3), 4);
        const int rx[] = {0, 0, 3};
        const int ry[] = {0, 3, 0};
        QCOMPARE(polygonArea(rx, ry, 3), 4);
        QCOMPARE(polygonArea(xs, ys, 0), 0);
        const int sx[] = {0, 4, 4, 0};
        const int sy[] = {0, 0, 4, 4};
        QCOMPARE(polygonArea(sx, sy, 4), 16);
        // The side from the last point back to the first is included: four sides of 4 give 16. A
        // negative count gives 0, as the last check shows.
        QCOMPARE(polygonLength(sx, sy, 4), 16.0);
        QCOMPARE(polygonLength(xs, ys, 3), 6 + std::sqrt(18.0));
        QCOMPARE(polygonLength(sx, sy, -1), 0.0);
    }

    void ranges()
    {
        const std::vector<CountourPoint> c = circleContour(10, 20);
        // Room beyond 360, since a whole contour writes its first point twice and fills 361
        // entries.
        std::vector<int> xs(400);
        std::vector<int> ys(400);
        // Both ends belong to the range: 5 to 9 are five points, and 358 to 1 below are 358, 359,
        // 0 and 1, written in this order.
        QCOMPARE(prepareContourPoints(xs.data(), ys.data(), c.data(), 360, 5, 9, true), 5);
        QCOMPARE(xs[0], c[5].innerX);
        // first = last: the whole contour and its first point again.
        QCOMPARE(prepareContourPoints(xs.data(), ys.data(), c.data(), 360, 7, 7, false), 361);
        QCOMPARE(xs[360], c[7].outerX);
        QCOMPARE(prepareContourPoints(xs.data(), ys.data(), c.data(), 360, 358, 1, true), 4);
        QCOMPARE(xs[3], c[1].innerX);
        std::vector<int> d(400);
        QCOMPARE(prepareContourDist(d.data(), c.data(), 360, 10, 12, false), 3);
        QCOMPARE(d[2], 20);
        // Indexes outside the contour give nothing.
        QCOMPARE(prepareContourDist(d.data(), c.data(), 360, -1, -1, true), 0);
        QCOMPARE(prepareContourDist(d.data(), c.data(), 360, 0, 360, true), 0);
        QCOMPARE(calcContourRadius(c.data(), 360, -1, -1, true), 0.0);
        QCOMPARE(calcContourRadius(c.data(), 360, 0, 359, true), 10.0);
        QCOMPARE(calcContourRadius(c.data(), 360, 0, 359, false), 20.0);
        QCOMPARE(calcContourArea(c.data(), 0, 0, 0, 0, 0, true, true), 0);
    }

    void contourMeasures()
    {
        const std::vector<CountourPoint> c = circleContour(100, 150, 200, 200);
        const double outer = calcContourArea(c.data(), 360, 0, 359, 200, 200, false, false);
        // The corners are whole pixels cut toward the centre, so the polygon is a little smaller
        // than the circle; 2 percent leaves room for that.
        QVERIFY(std::fabs(outer - M_PI * 150 * 150) < 0.02 * M_PI * 150 * 150);
        const double length = calcContourLength(c.data(), 360, 0, 359, true);
        // The truncated points zigzag a little.
        QVERIFY2(length > 2 * M_PI * 100 && length < 2 * M_PI * 100 * 1.03,
            qPrintable(QString::number(length)));
        // A quarter slice closed through the centre.
        const double quarter = calcContourArea(c.data(), 360, 0, 90, 200, 200, true, true);
        QVERIFY(std::fabs(quarter - M_PI * 100 * 100 / 4) < 0.03 * M_PI * 100 * 100 / 4);
    }

    void pointTests()
    {
        std::vector<CountourPoint> c = circleContour(10, 20);
        // The result is the index of the point where the segment begins. An angle exactly on a
        // later point belongs to the segment before it, so M_PI, the angle of point 180, gives
        // 179. Beyond the last point at 359° there is no segment to report, hence -1; the point
        // tests have to close that stretch themselves.
        QCOMPARE(countourAngleSearch(c.data(), 360, 0.0), 0);
        QCOMPARE(countourAngleSearch(c.data(), 360, M_PI), 179);
        QCOMPARE(countourAngleSearch(c.data(), 360, 2 * M_PI - 0.001), -1);
        // Exactly at the mean of the two distances is inside.
        QVERIFY(pointInContour(c.data(), 360, 0, 0, 10, 0, true));
        QVERIFY(!pointInContour(c.data(), 360, 0, 0, 11, 0, true));
        // The distance counts from the centre handed in: from (5, 5) to (5, 25) it is 20, exactly
        // the outer distance.
        QVERIFY(pointInContour(c.data(), 360, 5, 5, 5, 25, false));
        QVERIFY(!pointInContour(c.data(), 0, 0, 0, 0, 0, true));
        c[10].iDist = 11; // the segment 9 .. 10 has the mean 10.5
        QVERIFY(pointInContour(c.data(), 360, 0, 0, 7, 7, true) == (10.5 >= std::hypot(7, 7)));
        // The last segment runs from the last point back to point 0.
        c[359].oDist = 110;
        QVERIFY(pointInContour(c.data(), 360, 0, 0, 60, -1, false)); // at 359.05°: (110 + 20) / 2
        QVERIFY(!pointInContour(c.data(), 360, 0, 0, 60, -3, false)); // at 357.1°: 20
        // This variant takes no centre; its coordinates are offsets from it. A distance of exactly
        // 20 is inside, 21 is outside.
        QVERIFY(pointInContourFast(c.data(), 360, 20, 0));
        QVERIFY(!pointInContourFast(c.data(), 360, 21, 0));
        // Interpolated between the last point and point 0.
        QVERIFY(pointInContourFast(c.data(), 360, 60, -1));
        QVERIFY(!pointInContourFast(c.data(), 360, 0, 21));
    }

    // The core decides most pixels by distance alone; the answers are those of pointInContour.
    void insideTestAgrees()
    {
        // A tilted ellipse, analysed like a real frame, gives a contour whose distance changes
        // from beam to beam, unlike the circles used above.
        SyntheticRing ring;
        ring.innerA = 60;
        ring.innerB = 40;
        ring.theta = 0.7;
        SyntheticFrame frame = makeSyntheticFrame(ring);
        CalcParams r;
        analyzeFrame(frame.data(), frame.width, frame.height, FrameAnalysisOptions(), r);
        QCOMPARE(r.contourCount, 360);
        const int cx = int(r.cx);
        const int cy = int(r.cy);
        for (const bool inner : {true, false}) {
            AnalysisPrivate::ContourInsideTest test(r.contour.data(), 360, cx, cy, inner);
            int inside = 0;
            for (int y = 0; y < frame.height; ++y) {
                for (int x = 0; x < frame.width; ++x) {
                    const bool expected
                        = pointInContour(r.contour.data(), 360, cx, cy, x, y, inner);
                    QCOMPARE(test.contains(x, y), expected);
                    inside += expected;
                }
            }
            // Without this, two tests that both answer "outside" for the whole frame would agree
            // and pass.
            QVERIFY(inside > 1000);
        }
    }

    // The inside test takes its angles from a polynomial and turns to the exact angle only
    // where the polynomial's error could matter: the error stays within its stated bound.
    void approximateAngleStaysClose()
    {
        double worst = 0;
        const auto check = [&](int dx, int dy) {
            // The centre has no direction, so there is no angle to compare.
            if (dx == 0 && dy == 0)
                return;
            const double exact
                = AnalysisPrivate::normalizeAngle(std::atan2(double(dy), double(dx)));
            // Near angle 0 one value may be 0.0001 and the other 2π - 0.0001. Their plain
            // difference is almost a full turn, and the next line turns it into the true 0.0002.
            double error = std::fabs(AnalysisPrivate::approximateAngle(dx, dy) - exact);
            error = std::min(error, 2 * M_PI - error); // either side of angle 0
            worst = std::max(worst, error);
        };
        // Covers each whole offset within 300 pixels; the loop after it walks the four sides of
        // two large squares in steps of 7, for directions that lie much closer together.
        for (int dy = -300; dy <= 300; ++dy) {
            for (int dx = -300; dx <= 300; ++dx)
                check(dx, dy);
        }
        for (const int far : {1000, 32767}) {
            for (int k = -far; k <= far; k += 7) {
                check(far, k);
                check(-far, k);
                check(k, far);
                check(k, -far);
            }
        }
        // The error must stay below a tenth of the stated bound, so that the bound is still wide
        // enough for directions not tried here.
        QVERIFY2(worst < AnalysisPrivate::ApproximateAngleError / 10,
            qPrintable(QString::number(worst)));
    }

    // A jagged contour: neighbouring segments often disagree, so the pixels near a beam are
    // the ones the approximate angle must leave to the exact one.
    void insideTestAgreesOnJaggedContour()
    {
        std::vector<CountourPoint> c = circleContour(30, 60, 100, 100);
        for (int i = 0; i < 360; ++i) {
            // The inner distances start 20, 34, 25, 39, so the segment means change at each beam:
            // 27, then 29.5, then 32. A pixel assigned to the wrong side of a beam can therefore
            // get a different answer.
            c[std::size_t(i)].iDist = 20 + (i * 37) % 23;
            c[std::size_t(i)].oDist = i % 2 == 0 ? 40 : 80;
        }
        for (const bool inner : {true, false}) {
            AnalysisPrivate::ContourInsideTest test(c.data(), 360, 100, 100, inner);
            int inside = 0;
            for (int y = 0; y < 200; ++y) {
                for (int x = 0; x < 200; ++x) {
                    const bool expected = pointInContour(c.data(), 360, 100, 100, x, y, inner);
                    QCOMPARE(test.contains(x, y), expected);
                    inside += expected;
                }
            }
            QVERIFY(inside > 1000);
        }
    }

    // Far pixels whose angle lies within the polynomial's doubt of a beam, on a contour whose
    // two segments at that beam disagree about them: only the exact angle decides.
    void insideTestNearBeams()
    {
        int checked = 0;
        for (int beam = 1; beam < 45; ++beam) {
            const double angle = beam * (2 * M_PI) / 360;
            for (int dx = 1000; dx <= 30000; ++dx) {
                // The whole pixel nearest to the beam in this column. Few of them lie close
                // enough, and the check after it skips the rest before a contour is built.
                const int dy = int(std::lround(dx * std::tan(angle)));
                const double exact = std::atan2(double(dy), double(dx));
                if (std::fabs(exact - angle) >= AnalysisPrivate::ApproximateAngleError)
                    continue;
                const double r = std::hypot(dx, dy);
                std::vector<CountourPoint> c = circleContour(int(r), int(r));
                // The segment before the beam has the mean int(r) + 2 and holds the pixel, the one
                // after it int(r) - 1.5 and does not. With r = 1000 these are 1002 and 998.5, so
                // choosing the wrong segment turns the answer round.
                c[std::size_t(beam - 1)].iDist = c[std::size_t(beam)].iDist = int(r) + 2;
                c[std::size_t(beam + 1)].iDist = int(r) - 5;
                AnalysisPrivate::ContourInsideTest test(c.data(), 360, 0, 0, true);
                QCOMPARE(test.contains(dx, dy), pointInContour(c.data(), 360, 0, 0, dx, dy, true));
                ++checked;
            }
        }
        // Makes sure the search above found such pixels at all; with none the test would pass
        // without comparing anything.
        QVERIFY(checked > 10);
    }

    void cleanStep()
    {
        const int cx = 100;
        const int cy = 100;
        std::vector<unsigned char> p = glowRing(200, 200, cx, cy, 30, 60);
        // Strays outside the contour, one inside the finger.
        p[10 * 200 + 10] = 90;
        p[100 * 200 + 190] = 90;
        p[100 * 200 + 100] = 90;
        CalcParams r = recordAt(cx, cy);
        calcContour(p.data(), 200, 200, r, ContourCalcParameters::firstPass());
        std::vector<unsigned char> before = p;
        removeOuterContourPixels(p.data(), 200, 200, r);
        QCOMPARE(int(p[10 * 200 + 10]), 0);
        QCOMPARE(int(p[100 * 200 + 190]), 0);
        // The centre pixel keeps its 90, since the step clears beyond the outer contour and leaves
        // the inside of the finger alone.
        QCOMPARE(int(p[100 * 200 + 100]), 90);
        int lost = 0;
        // Level 200 occurs where int(4 * (r - 30)) is 50, at 42.5 to just under 42.75 from the
        // centre. That is the middle of the ring, well away from both contours, where nothing may
        // be cleared.
        for (std::size_t i = 0; i < p.size(); ++i)
            lost += before[i] == 200 && p[i] == 0;
        QCOMPARE(lost, 0);
    }

    // The clean step keeps exactly the pixels pointInContourFast keeps, on a jagged contour
    // whose outer distances change at every beam.
    void cleanStepFollowsJaggedContour()
    {
        const int size = 240;
        const int centre = 120;
        std::vector<CountourPoint> c = circleContour(20, 60, centre, centre);
        for (int i = 0; i < 360; ++i) {
            CountourPoint& p = c[std::size_t(i)];
            // The distances run from 50 to 110, starting 50, 103, 95, 87. With the centre at 120
            // the contour stays within the frame of 240; one that reaches the edge would leave the
            // picture uncleaned, as cleanStepLeavesFrame() shows.
            p.oDist = 50 + (i * 53) % 61;
            p.outerX = centre + int(std::cos(p.angle) * p.oDist);
            p.outerY = centre + int(std::sin(p.angle) * p.oDist);
        }
        CalcParams r = recordAt(centre, centre);
        // No tracing here: the record gets its points and their count by hand, and the two have to
        // match.
        r.contour = c;
        r.contourCount = 360;
        std::vector<unsigned char> p(std::size_t(size) * size, 200);
        removeOuterContourPixels(p.data(), size, size, r);
        int kept = 0;
        for (int y = 11; y < size - 11; ++y) {
            for (int x = 11; x < size - 11; ++x) {
                // Below 50 a pixel is inside on each beam, as no outer distance is smaller, so the
                // contour need not be asked.
                const bool inside = std::hypot(x - centre, y - centre) < 50
                    || pointInContourFast(c.data(), 360, x - centre, y - centre);
                QCOMPARE(p[std::size_t(y) * size + std::size_t(x)] != 0, inside);
                kept += inside;
            }
        }
        QVERIFY(kept > 10000);
    }

    void cleanStepLeavesFrame_data()
    {
        QTest::addColumn<int>("cx");
        QTest::addColumn<bool>("withContour");
        QTest::newRow("no contour") << 100 << false;
        // The ring would reach column 145 + 59 = 204, but the frame ends at 199, so the glow is
        // cut off on the right.
        QTest::newRow("contour reaches the last column") << 145 << true;
    }
    void cleanStepLeavesFrame()
    {
        QFETCH(int, cx);
        QFETCH(bool, withContour);
        std::vector<unsigned char> p = glowRing(200, 200, cx, 100, 30, 60);
        // A stray in the top row, which cleanStep() would lead one to expect cleared; here it has
        // to survive with the rest of the picture.
        p[5] = 77;
        CalcParams r = recordAt(cx, 100);
        if (withContour) {
            calcContour(p.data(), 200, 200, r, ContourCalcParameters::firstPass());
            QCOMPARE(r.contourCount, 360);
        }
        // Copied after the trace, so that the comparison concerns the clean step alone.
        const std::vector<unsigned char> before = p;
        removeOuterContourPixels(p.data(), 200, 200, r);
        QVERIFY(p == before);
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestContour)
#include "tst_contour.moc"

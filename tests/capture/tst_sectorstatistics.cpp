/*
 * Checks the statistics that turn an 8-bit grey frame and a CalcParams record into sector counts,
 * contour measures, variations and energy. The glow tests build a synthetic record with
 * roundRecord, set single pixels with light, run calcSectorParams or calcStatistics, and read the
 * results back from the same record. The triangle tests instead pass logSpan to drawTriangleFP2D,
 * so the spans that the rasteriser reports can be examined without painting. Expected values
 * follow from plain geometry, with tolerances where contour points are truncated to whole pixels.
 */
#include "capture/statistics.h"

#include "testsupport.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

struct SpanLog
{
    QList<QList<int>> spans; // x, y, length
};

// Span callback for drawTriangleFP2D. The context must be the address of a SpanLog, since it is
// cast back without a check. The image and mask pointers are ignored, so a test sees what would be
// drawn while its mask stays untouched.
void logSpan(
    const unsigned char*, unsigned char*, void* context, const void*, int x, int y, int length)
{
    static_cast<SpanLog*>(context)->spans << QList<int> {x, y, length};
}

// Adds up span lengths, so a pixel covered by two spans counts twice.
int spanPixels(const SpanLog& log)
{
    int n = 0;
    for (const QList<int>& s : log.spans)
        n += s[2];
    return n;
}

// A record centred in a 200 × 200 frame pointing up, with a round contour: inner 20, outer 60.
CalcParams roundRecord(bool withContour)
{
    CalcParams r;
    r.cx = 100;
    r.cy = 100;
    r.theta = DefaultTheta;
    if (withContour) {
        r.contourCount = 360;
        r.maxOuterRadius = 60;
        for (int i = 0; i < 360; ++i) {
            CountourPoint& p = r.contour[std::size_t(i)];
            // One point per degree, so the index equals the angle in degrees. Rows grow downward,
            // which makes the angles run clockwise on screen: index 0 points right, 90 down, 270
            // up. For i = 270 the outer point is (100, 40).
            p.angle = i * (2 * M_PI) / 360;
            p.iDist = 20;
            p.oDist = 60;
            // int() cuts toward zero, so the points lie on or slightly inside the true circle,
            // while iDist and oDist keep the exact radii. The tests rely on that difference.
            p.innerX = 100 + int(std::cos(p.angle) * 20);
            p.innerY = 100 + int(std::sin(p.angle) * 20);
            p.outerX = 100 + int(std::cos(p.angle) * 60);
            p.outerY = 100 + int(std::sin(p.angle) * 60);
        }
    }
    return r;
}

// Works for the 200-wide frames only, and x and y must lie inside them because the index is
// unchecked. Values above 255 would wrap in the cast.
void light(std::vector<unsigned char>& p, int x, int y, int value = 100)
{
    p[std::size_t(y) * 200 + std::size_t(x)] = static_cast<unsigned char>(value);
}

} // namespace

class TestSectorStatistics : public QObject
{
    Q_OBJECT

private slots:
    void sectorSets()
    {
        TSectorSet set;
        set.divideEqual(0);
        QVERIFY(set.isEmpty());
        set.initSector(10, 20, "Heart", nullptr);
        // A count of zero or less leaves the set as it is: the one sector added above is still
        // there. A null caption falls back to the name.
        set.divideEqual(-1);
        QCOMPARE(set.count(), 1);
        QCOMPARE(QByteArray(set[0].caption), QByteArray("Heart"));
        QCOMPARE(set[0].startAngle, 10 * 0.017453292519943295);
        QCOMPARE(set[0].startContourIndex, -1);
        // A positive count replaces the contents, giving 3 sectors rather than 4. Names count from
        // 1, and the last sector ends at 360 degrees, not wrapped to 0.
        set.divideEqual(3);
        QCOMPARE(set.count(), 3);
        QCOMPARE(QByteArray(set[2].name), QByteArray("3"));
        QCOMPARE(set[1].startAngle, 120 * 0.017453292519943295);
        QCOMPARE(set[2].endAngle, 360 * 0.017453292519943295);
        const QByteArray longName(150, 'x');
        set.initSector(0, 1, longName.constData(), "c");
        // The 150-character name is cut to 99 characters and still terminated.
        QCOMPARE(int(std::strlen(set[3].name)), 99);
        QCOMPARE(QByteArray(set[3].caption), QByteArray("c"));
    }

    void energy_data()
    {
        QTest::addColumn<double>("reference");
        QTest::addColumn<double>("coefficient");
        QTest::addColumn<double>("energy");
        // A coefficient of -1 acts as not set and gives 4.0. A positive one scales that: 2 gives
        // 8.0. The last row shows it overriding the reference, because 0.5 gives 2.0 where 65
        // alone gives 8.0.
        QTest::newRow("default") << 0.0 << -1.0 << 4.0;
        QTest::newRow("coefficient") << 0.0 << 2.0 << 8.0;
        QTest::newRow("reference") << 65.0 << -1.0 << 8.0;
        QTest::newRow("coefficient first") << 65.0 << 0.5 << 2.0;
    }
    void energy()
    {
        QFETCH(double, reference);
        QFETCH(double, coefficient);
        QFETCH(double, energy);
        TCalibrationData calibration;
        calibration.reference = reference;
        calibration.coefficient = coefficient;
        QCOMPARE(calibration.calcEnergy(1000000), energy);
        CalcParams r;
        r.intensity = 1000000;
        calibration.computeEnergyOnFinger(r);
        QCOMPARE(r.energy, energy);
        QCOMPARE(TCalibrationData().calibrationConstant, 11070.0);
    }

    void triangles_data()
    {
        QTest::addColumn<QList<int>>("vertices");
        QTest::addColumn<int>("pixels");
        // Number of reported spans, not of distinct rows. In "general", rows 0 to 10 make 11, and
        // the middle row reported twice makes 12.
        QTest::addColumn<int>("rows");
        // Flat top, apex below: rows of 11 .. 1 pixels.
        QTest::newRow("flat top") << QList<int> {0, 0, 10, 0, 0, 10} << 66 << 11;
        QTest::newRow("same, other order") << QList<int> {0, 10, 0, 0, 10, 0} << 66 << 11;
        QTest::newRow("flat bottom") << QList<int> {5, 0, 0, 10, 10, 10} << 66 << 11;
        // Split at the middle vertex; its row comes from both halves.
        QTest::newRow("general") << QList<int> {0, 0, 10, 5, 2, 10} << 0 << 12;
        QTest::newRow("left of the frame") << QList<int> {-30, 0, -10, 5, -20, 10} << 0 << 0;
        QTest::newRow("right of the frame") << QList<int> {50, 0, 60, 5, 55, 10} << 0 << 0;
        QTest::newRow("one row") << QList<int> {0, 3, 5, 3, 9, 3} << 0 << 0;
        QTest::newRow("one column") << QList<int> {3, 0, 3, 5, 3, 9} << 0 << 0;
        QTest::newRow("above the frame") << QList<int> {0, -30, 10, -20, 5, -1} << 0 << 0;
        // Clipped to the frame: rows 0 .. 19, columns 0 .. 19.
        QTest::newRow("covering the frame")
            << QList<int> {-100, -10, 100, -10, 0, 300} << 400 << 20;
    }
    void triangles()
    {
        QFETCH(QList<int>, vertices);
        QFETCH(int, pixels);
        QFETCH(int, rows);
        std::vector<unsigned char> frame(20 * 20, 1);
        std::vector<unsigned char> mask(20 * 20, 0);
        SpanLog log;
        drawTriangleFP2D(vertices[0], vertices[1], vertices[2], vertices[3], vertices[4],
            vertices[5], &log, nullptr, frame.data(), mask.data(), 20, 20, logSpan);
        QCOMPARE(log.spans.size(), rows);
        // Zero pixels means the sum is not checked, as in "general", where the doubled row would
        // be counted twice.
        if (pixels > 0)
            QCOMPARE(spanPixels(log), pixels);
        for (const QList<int>& s : log.spans) {
            QVERIFY(s[0] >= 0 && s[2] > 0 && s[0] + s[2] <= 20);
            QVERIFY(s[1] >= 0 && s[1] < 20);
        }
    }

    // Rounding may carry a span one pixel past the last column; it stays in its row.
    void spansStayInTheirRow()
    {
        std::vector<unsigned char> frame(20 * 20, 1);
        std::vector<unsigned char> mask(20 * 20, 0);
        for (int x3 = 0; x3 < 20; ++x3) {
            // The third vertex runs down to row 39, beyond the 20-row frame, so clipping at the
            // bottom is exercised together with rounding at the last column.
            for (int y3 = 1; y3 < 40; ++y3) {
                SpanLog log;
                drawTriangleFP2D(19, 0, x3, y3, 0, y3 / 2, &log, nullptr, frame.data(), mask.data(),
                    20, 20, logSpan);
                for (const QList<int>& s : log.spans)
                    QVERIFY(s[0] >= 0 && s[0] + s[2] <= 20);
            }
        }
    }

    // All the glow in sector 1 (straight up, clockwise): that sector takes all of it.
    void glowInOneSector()
    {
        CalcParams r = roundRecord(true);
        std::vector<unsigned char> p(200 * 200, 0);
        // Offsets of 3 to 7 columns and 31 to 35 rows up lie about 5 to 13 degrees from vertical,
        // inside the first 22.5-degree sector, and between the radii 20 and 60.
        for (int y = 65; y < 70; ++y) {
            for (int x = 103; x < 108; ++x)
                light(p, x, y);
        }
        r.area = 25;
        calcStatistics(p.data(), 200, 200, r);
        QCOMPARE(r.statSectors.count(), 16);
        QCOMPARE(QByteArray(r.statSectors[0].name), QByteArray("1"));
        QCOMPARE(r.statSectors[0].area, 25);
        QCOMPARE(r.statSectors[0].intensity, 2500);
        QCOMPARE(r.statSectors[0].midIntensity, 100.0);
        for (int k = 1; k < 16; ++k)
            QCOMPARE(r.statSectors[k].area, 0);
        // The sample deviation of one value among 16 is four times their mean.
        QVERIFY(std::fabs(r.varS - 400) < 1e-9);
        QVERIFY(std::fabs(r.varI - 400) < 1e-9);
        QCOMPARE(r.varR, 0.0);
        // Contour measures of the whole contour and of a sector.
        QVERIFY(std::fabs(r.innerContourRadius - 20) < 1e-12);
        QVERIFY(std::fabs(r.outerContourRadius - 60) < 1e-12);
        // The inner points are truncated toward the centre.
        QVERIFY(r.innerArea > M_PI * 18 * 18 && r.innerArea < M_PI * 20 * 20);
        QVERIFY(std::fabs(r.outerContourArea - M_PI * 3600) < 0.03 * M_PI * 3600);
        // 360 truncated points on a small circle zigzag.
        QVERIFY(r.innerContourLength > 2 * M_PI * 18 && r.innerContourLength < 2 * M_PI * 26);
        QCOMPARE(r.coeffEntropy, r.outerContourLength / r.innerContourLength);
        // The divisor holds 4π, so a perfect circle gives 1. The jagged truncated outline is
        // longer for its area and lands slightly above.
        QCOMPARE(r.outerFormCoeff,
            r.outerContourLength * r.outerContourLength
                / (r.outerContourArea * 12.566370614359172));
        QVERIFY(r.outerFormCoeff > 1 && r.outerFormCoeff < 1.2);
        QVERIFY(std::fabs(r.normArea - 25 / r.innerArea) < 1e-12);
        const Sector& first = r.statSectors[0];
        // Straight up is contour index 270, and 22.5 degrees further is 292.5, cut to 292.
        QCOMPARE(first.startContourIndex, 270);
        QCOMPARE(first.endContourIndex, 292);
        QCOMPARE(first.innerArea,
            calcContourArea(r.contour.data(), 360, 270, 292, 100, 100, true, true));
        QVERIFY(first.innerArea > 0.8 * M_PI * 400 * 22 / 360);
        QVERIFY(std::fabs(first.outerContourRadius - 60) < 1e-12);
    }

    void noGlow_data()
    {
        QTest::addColumn<bool>("withContour");
        QTest::newRow("with a contour") << true;
        QTest::newRow("without a contour") << false;
    }
    void noGlow()
    {
        QFETCH(bool, withContour);
        CalcParams r = roundRecord(withContour);
        std::vector<unsigned char> p(200 * 200, 0);
        calcStatistics(p.data(), 200, 200, r);
        // With no lit pixel the mean is zero and no ratio exists, so 100 is expected. The radius
        // variation does not depend on the glow: a round contour gives 0, a missing one 100.
        QCOMPARE(r.varS, 100.0);
        QCOMPARE(r.varI, 100.0);
        QCOMPARE(r.varR, withContour ? 0.0 : 100.0);
        QCOMPARE(r.normArea, 0.0);
        QCOMPARE(r.statSectors.count(), 16);
    }

    // Without a contour the sectors reach the farthest corner; nothing is inner noise.
    void withoutContour()
    {
        CalcParams r = roundRecord(false);
        // Off centre, the corner (199, 199) is about 246 pixels away, more than the frame's width.
        // A total of 3 also shows that no pixel is counted in two sectors.
        r.cx = 20;
        r.cy = 30;
        std::vector<unsigned char> p(200 * 200, 0);
        light(p, 199, 199);
        light(p, 0, 0);
        light(p, 21, 31);
        calcStatistics(p.data(), 200, 200, r);
        int area = 0;
        for (const Sector& s : r.statSectors) {
            area += s.area;
            QCOMPARE(s.innerNoiseArea, 0);
            QCOMPARE(s.startContourIndex, -1);
            QCOMPARE(s.innerContourLength, 0.0);
        }
        QCOMPARE(area, 3);
    }

    void borderPixels_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("sector");
        // Straight up: the start of sector 1 and the end of sector 16.
        QTest::newRow("straight up") << 0 << -30 << 0;
        // Straight right: the end of sector 4 and the start of sector 5.
        QTest::newRow("straight right") << 30 << 0 << 3;
    }
    void borderPixels()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, sector);
        CalcParams r = roundRecord(true);
        std::vector<unsigned char> p(200 * 200, 0);
        light(p, 100 + dx, 100 + dy);
        calcStatistics(p.data(), 200, 200, r);
        // A pixel on a shared border counts once, in the sector with the lower index: 0 rather
        // than 15, and 3 rather than 4.
        for (int k = 0; k < 16; ++k)
            QCOMPARE(r.statSectors[k].area, k == sector ? 1 : 0);
    }

    void innerNoise()
    {
        CalcParams r = roundRecord(true);
        std::vector<unsigned char> p(200 * 200, 0);
        light(p, 105, 95); // inside the inner contour
        light(p, 100, 70); // in the glow band
        // These quarters go into r.sectors, which is separate from the 16 statSectors made by
        // calcStatistics.
        for (int k = 0; k < 4; ++k)
            r.sectors.initSector(k * 90, (k + 1) * 90, "Quarter");
        calcSectorParams(p.data(), 200, 200, r, false);
        // Both lie in the first quarter (up to the right); the one on its start line as well.
        QCOMPARE(r.sectors[0].area, 2);
        QCOMPARE(r.sectors[0].innerNoiseArea, 1);
        QCOMPARE(r.sectors[0].innerNoiseAreaPercent, 100.0 / r.sectors[0].innerArea);
        QCOMPARE(r.sectors[3].area, 0);
        // The halves: both pixels lie above the centre row.
        QCOMPARE(r.upperHalf.area, 2);
        QCOMPARE(r.lowerHalf.area, 0);
        calcStatistics(p.data(), 200, 200, r);
        QCOMPARE(r.innerNoiseArea, 1);
        QCOMPARE(r.innerNoiseAreaPercent, 100 / r.innerArea);
    }

    void centreRowCountsUpward()
    {
        CalcParams r = roundRecord(true);
        // The halves stay at zero while r.sectors is empty, so one sector is needed here. The
        // pixel in row 101 lies just past the quarter's 90 degrees and still counts in the lower
        // half.
        r.sectors.initSector(0, 90, "Quarter");
        std::vector<unsigned char> p(200 * 200, 0);
        light(p, 130, 100);
        light(p, 130, 101);
        calcSectorParams(p.data(), 200, 200, r, false);
        QCOMPARE(r.upperHalf.area, 1);
        QCOMPARE(r.lowerHalf.area, 1);
    }

    void organModeWithoutSectors()
    {
        CalcParams r = roundRecord(true);
        std::vector<unsigned char> p(200 * 200, 50);
        calcSectorParams(p.data(), 200, 200, r, false);
        QCOMPARE(r.upperHalf.area, 0);
        QCOMPARE(r.lowerHalf.area, 0);
        // The half angles are set even though nothing is counted. In contour angles π points left,
        // where the lower half ends and the upper one begins.
        QCOMPARE(r.upperHalf.startAngle, M_PI);
        QCOMPARE(r.lowerHalf.endAngle, M_PI);
        calcStatistics(p.data(), 200, 200, r);
        // Every pixel is lit, also those within the inner contour, yet the record's noise is 0
        // because r.sectors is empty.
        QCOMPARE(r.innerNoiseArea, 0);
    }

    void noEllipseNoSectors()
    {
        CalcParams r = roundRecord(true);
        // With this axis the 16 sectors are still created, but they count nothing even in a fully
        // lit frame.
        r.axisA = -1;
        std::vector<unsigned char> p(200 * 200, 50);
        calcStatistics(p.data(), 200, 200, r);
        QCOMPARE(r.statSectors.count(), 16);
        for (const Sector& s : r.statSectors)
            QCOMPARE(s.area, 0);
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestSectorStatistics)
#include "tst_sectorstatistics.moc"

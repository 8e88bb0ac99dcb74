/*
 * Runs analyzeFrame over drawn glow rings and plain buffers, then checks both the record it fills
 * in and the pixels it leaves behind. The analysis works in place: noise, loose glow and whatever
 * lies outside the erase circle are set to zero in the caller's buffer, so a test draws a fresh
 * frame for each run it compares. Functions ending in _data supply rows to the test of the same
 * name. The expected figures come from the ring's geometry and from the area and intensity noted
 * when it was drawn.
 */
#include "capture/statistics.h"

#include "syntheticframe.h"
#include "testsupport.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <vector>

namespace {
// The frame is taken by non-const reference because its pixels are changed. Its ringArea and
// ringIntensity are not passed on, so they still describe the ring as drawn and can be compared
// with the record afterwards.
CalcParams analyze(SyntheticFrame& frame, const FrameAnalysisOptions& options = {})
{
    CalcParams record;
    analyzeFrame(frame.data(), frame.width, frame.height, options, record);
    return record;
}

// Counts the pixels that are not black. It measures the surviving glow only after analyze has run,
// since before that the noise is counted too.
int litPixels(const SyntheticFrame& frame)
{
    return int(std::count_if(
        frame.pixels.begin(), frame.pixels.end(), [](unsigned char v) { return v > 0; }));
}
} // namespace

class TestFrameAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void centredRing_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("thickness");
        QTest::addColumn<int>("eraseRadius");
        QTest::newRow("camera emulator") << 370 << 285 << 50.0 << 30.0 << 120;
        QTest::newRow("small finger") << 370 << 285 << 30.0 << 20.0 << 120;
        QTest::newRow("640 x 480") << 640 << 480 << 90.0 << 40.0 << 200;
    }
    void centredRing()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, radius);
        QFETCH(double, thickness);
        QFETCH(int, eraseRadius);
        // The leading colons reach the free function; without them the name would find this test
        // method.
        const SyntheticRing ring = ::centredRing(width, height, radius, thickness);
        SyntheticFrame frame = makeSyntheticFrame(ring);
        FrameAnalysisOptions options;
        // Each row's erase radius lies beyond the ring's outer edge (50 + 30 = 80 against 120, 90
        // + 40 = 130 against 200), so the erase circle takes no glow here.
        options.eraseRadius = eraseRadius;
        const CalcParams r = analyze(frame, options);

        // The noise is cleared, the ring kept whole.
        QVERIFY(r.noiseLevel > 20 && r.noiseLevel < 60);
        QCOMPARE(r.area, frame.ringArea);
        QCOMPARE(r.intensity, int(frame.ringIntensity));
        QCOMPARE(r.fragmentCount, 1);
        QCOMPARE(r.contourCount, 360);
        // The fitted ellipse: the centre within a pixel, a circle pointing up.
        QVERIFY2(std::fabs(r.cx - ring.cx) < 1 && std::fabs(r.cy - ring.cy) < 1,
            qPrintable(QStringLiteral("%1 %2").arg(r.cx).arg(r.cy)));
        // The ellipse is fitted to the inner edge of the glow, so both axes are compared with
        // radius and not with radius + thickness.
        QVERIFY2(std::fabs(r.axisA - radius) < 1.5 && std::fabs(r.axisB - radius) < 1.5,
            qPrintable(QStringLiteral("%1 %2").arg(r.axisA).arg(r.axisB)));
        QCOMPARE(r.theta, DefaultTheta);
        // Inner distances are truncated, outer ones truncated plus one.
        QVERIFY(std::fabs(r.innerContourRadius - radius) < 1.5);
        QVERIFY(std::fabs(r.outerContourRadius - (radius + thickness)) < 1.5);
        QVERIFY(std::abs(r.maxOuterRadius - int(radius + thickness)) <= 2);
        // Inner points are the first glow pixels (at most a pixel beyond the edge) or, when
        // smoothed, truncated towards the centre.
        QVERIFY2(r.innerArea < M_PI * (radius + 1) * (radius + 1)
                && r.innerArea > M_PI * (radius - 1.5) * (radius - 1.5),
            qPrintable(QString::number(r.innerArea)));
        // A round, even ring: small spreads, no glow inside the finger.
        QVERIFY(r.varS < 5);
        QVERIFY(r.varR < 5);
        QCOMPARE(r.innerNoiseArea, 0);
        QCOMPARE(r.statSectors.count(), 16);
        // The sectors share the glow left after the clean step (the rounded edges of
        // neighbouring triangles may miss a pixel between them).
        int sectorArea = 0;
        for (const Sector& s : r.statSectors)
            sectorArea += s.area;
        QVERIFY(sectorArea <= litPixels(frame));
        QVERIFY(sectorArea > 0.999 * litPixels(frame));
        // The area still equals the whole drawn ring, while the clean step may have trimmed up to
        // two percent of its pixels from the buffer.
        QVERIFY(litPixels(frame) > 0.98 * r.area);
        // An intensity of 1000000 gives an energy of 4. QCOMPARE allows doubles a tiny relative
        // difference, so rounding does not matter.
        QCOMPARE(r.energy, r.intensity * 4 / 1e6);
    }

    void blackFrame()
    {
        std::vector<unsigned char> p(370 * 285, 0);
        CalcParams r;
        analyzeFrame(p.data(), 370, 285, FrameAnalysisOptions(), r);
        QCOMPARE(r.area, 0);
        QCOMPARE(r.midIntensity, 0.0);
        // Without glow the centre is half the frame size, not truncated: 370 / 2 = 185 and 285 / 2
        // = 142.5. A rejected ellipse gets whole pixels instead, see invalidEllipses.
        QCOMPARE(r.cx, 185.0);
        QCOMPARE(r.cy, 142.5);
        QCOMPARE(r.contourCount, 0);
        // No fit without a contour; that centre passes the check.
        QCOMPARE(r.axisA, 0.0);
        QCOMPARE(r.axisB, 0.0);
        QCOMPARE(r.theta, 0.0);
        QCOMPARE(r.energy, 0.0);
        QCOMPARE(r.statSectors.count(), 16);
        // Sector names count from one, so index 15 carries "16". The QByteArray makes the
        // comparison one of text.
        QCOMPARE(QByteArray(r.statSectors[15].name), QByteArray("16"));
        QVERIFY(r.sectors.isEmpty());
        // With no contour to measure, both spreads are reported as 100, far from the values below
        // 5 of a round ring.
        QCOMPARE(r.varS, 100.0);
        QCOMPARE(r.varR, 100.0);
    }

    void noiseOnly()
    {
        SyntheticRing ring;
        // A ring without thickness adds no glow, which leaves only the background noise to be
        // cleared.
        ring.thickness = 0;
        ring.innerA = ring.innerB = 1;
        SyntheticFrame frame = makeSyntheticFrame(ring);
        const CalcParams r = analyze(frame);
        QCOMPARE(r.area, 0);
        QCOMPARE(r.contourCount, 0);
        QCOMPARE(litPixels(frame), 0);
    }

    void whiteFrame()
    {
        std::vector<unsigned char> p(370 * 285, 255);
        CalcParams r;
        analyzeFrame(p.data(), 370, 285, FrameAnalysisOptions(), r);
        QCOMPARE(int(r.noiseLevel), 0);
        // All glow, but no brightness step to find a contour at.
        QCOMPARE(r.contourCount, 0);
        QCOMPARE(r.axisA, 0.0);
        QVERIFY(r.area > 0);
        // This is the mean of the pixel coordinates: columns 0 to 369 give 184.5 and rows 0 to 284
        // give 142. The black frame's 185 and 142.5 are half the size instead.
        QCOMPARE(r.cx, 184.5);
        QCOMPARE(r.cy, 142.0);
        int counted = 0;
        for (const Sector& s : r.statSectors)
            counted += s.area;
        QVERIFY(counted > 0);
        QCOMPARE(r.energy, r.intensity * 4 / 1e6);
    }

    // A finger at the border: the contour leaves the frame, so the clean step keeps the glow.
    void glowAtTheBorder()
    {
        SyntheticRing ring;
        // The ring reaches 80 pixels from its centre, so its outer edge would lie at 390, past the
        // last column 369, while the inner edge at 360 is still inside.
        ring.cx = 310;
        ring.cy = 142;
        SyntheticFrame frame = makeSyntheticFrame(ring);
        const CalcParams r = analyze(frame);
        QCOMPARE(r.area, frame.ringArea);
        QCOMPARE(r.contourCount, 360);
        int maxX = 0;
        for (const CountourPoint& c : r.contour)
            maxX = std::max(maxX, c.outerX);
        QVERIFY(maxX >= 369);
        FrameAnalysisOptions noClean;
        noClean.clean = false;
        // The first frame has already been changed by analyze, so the run without the clean step
        // needs its own. Equal buffers then show that the clean step removed nothing.
        SyntheticFrame unclean = makeSyntheticFrame(ring);
        analyze(unclean, noClean);
        QVERIFY(unclean.pixels == frame.pixels);
        QVERIFY(std::isfinite(r.axisA) && std::isfinite(r.theta));
        // An accepted centre lies at least one pixel inside the frame: from 1 up to, but not
        // including, width - 1 = 369.
        QVERIFY(r.cx >= 1 && r.cx < 369);
    }

    void ellipseSource_data()
    {
        QTest::addColumn<bool>("autoEllipse");
        QTest::addColumn<bool>("frameEllipse");
        QTest::addColumn<QList<double>>("expected"); // cx, cy, axisA, axisB, theta; NaN = fitted
        const QList<double> fitted {qQNaN(), qQNaN(), qQNaN(), qQNaN(), qQNaN()};
        QTest::newRow("automatic") << true << false << fitted;
        // These values differ from the drawn ring (centre 185, 142) and from the frame's own
        // ellipse, so a mix-up of sources shows.
        QTest::newRow("fixed") << false << false << QList<double> {190, 140, 45, 35, 4.5};
        QTest::newRow("the frame's own, over automatic")
            << true << true << QList<double> {180, 145, 52, 48, 4.6};
        QTest::newRow("the frame's own, over fixed")
            << false << true << QList<double> {180, 145, 52, 48, 4.6};
    }
    void ellipseSource()
    {
        QFETCH(bool, autoEllipse);
        QFETCH(bool, frameEllipse);
        QFETCH(QList<double>, expected);
        SyntheticRing ring;
        SyntheticFrame frame = makeSyntheticFrame(ring);
        FrameAnalysisOptions options;
        options.autoEllipse = autoEllipse;
        options.fixedEllipse = {190, 140, 45, 35, 4.5};
        // The frame's ellipse is filled in for every row; this flag alone decides whether it
        // counts.
        options.hasFrameEllipse = frameEllipse;
        options.frameEllipse = {180, 145, 52, 48, 4.6};
        const CalcParams r = analyze(frame, options);
        const double got[] = {r.cx, r.cy, r.axisA, r.axisB, r.theta};
        for (int i = 0; i < 5; ++i) {
            if (!std::isnan(expected[i]))
                QCOMPARE(got[i], expected[i]);
        }
        if (std::isnan(expected[0])) {
            QVERIFY(std::fabs(r.cx - ring.cx) < 1);
            QVERIFY(std::fabs(r.axisA - ring.innerA) < 1.5);
        }
        // The sectors follow the ellipse direction.
        QCOMPARE(r.statSectors[0].startContourIndex >= 0, true);
        QCOMPARE(r.contourCount, 360);
    }

    // The erase circle is centred on the glow (automatic) or on the fixed ellipse.
    void eraseCircle_data()
    {
        QTest::addColumn<bool>("autoEllipse");
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("outer");
        // The ring ends at 80 and outer distances are truncated plus one, hence 81. At radius 65
        // the circle cuts through the glow and sets the limit itself; -1 skips the check.
        QTest::newRow("automatic, wide") << true << 120 << 81;
        QTest::newRow("automatic, through the glow") << true << 65 << 65;
        QTest::newRow("fixed centre off the glow") << false << 65 << -1;
    }
    void eraseCircle()
    {
        QFETCH(bool, autoEllipse);
        QFETCH(int, radius);
        QFETCH(int, outer);
        SyntheticRing ring;
        SyntheticFrame frame = makeSyntheticFrame(ring);
        FrameAnalysisOptions options;
        options.autoEllipse = autoEllipse;
        options.fixedEllipse = {160, 142, 50, 50, DefaultTheta};
        options.eraseRadius = radius;
        const CalcParams r = analyze(frame, options);
        // Nothing survives at or beyond the radius from the erase centre.
        const int ex = autoEllipse ? int(ring.cx) : 160;
        const int ey = autoEllipse ? int(ring.cy) : 142;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                // A pixel at exactly the radius must be black too. Comparing squares keeps the
                // test in whole numbers.
                if ((x - ex) * (x - ex) + (y - ey) * (y - ey) >= radius * radius)
                    QCOMPARE(int(frame.pixels[std::size_t(y * frame.width + x)]), 0);
            }
        }
        if (outer > 0)
            QVERIFY2(std::abs(r.maxOuterRadius - outer) <= 2,
                qPrintable(QString::number(r.maxOuterRadius)));
    }

    void invalidEllipses_data()
    {
        QTest::addColumn<QList<double>>("ellipse");
        QTest::newRow("negative axis") << QList<double> {185, 142, -5, 50, 1};
        QTest::newRow("centre on the border") << QList<double> {369, 142, 50, 50, 1};
        QTest::newRow("centre left of the frame") << QList<double> {0.5, 142, 50, 50, 1};
        // A value like this, or NaN, cannot be converted to int with a defined result, so it has
        // to be refused while still a double.
        QTest::newRow("centre far away") << QList<double> {1e300, -1e300, 50, 50, 1};
        QTest::newRow("not a number") << QList<double> {qQNaN(), 142, qQNaN(), 50, qQNaN()};
    }
    void invalidEllipses()
    {
        QFETCH(QList<double>, ellipse);
        SyntheticRing ring;
        SyntheticFrame frame = makeSyntheticFrame(ring);
        FrameAnalysisOptions options;
        options.autoEllipse = false;
        options.fixedEllipse = {ellipse[0], ellipse[1], ellipse[2], ellipse[3], ellipse[4]};
        const CalcParams r = analyze(frame, options);
        // One bad value discards the whole ellipse: the negative axis comes with a good centre and
        // an angle of 1, yet the angle also becomes DefaultTheta. The centre is in whole pixels,
        // 285 / 2 = 142.
        QCOMPARE(r.cx, 185.0);
        QCOMPARE(r.cy, 142.0);
        QCOMPARE(r.axisA, 0.0);
        QCOMPARE(r.axisB, 0.0);
        QCOMPARE(r.theta, DefaultTheta);
        QCOMPARE(r.statSectors.count(), 16);
    }

    void wildSettings()
    {
        SyntheticRing ring;
        SyntheticFrame frame = makeSyntheticFrame(ring);
        FrameAnalysisOptions options;
        options.autoEllipse = false;
        // The centre is valid, so this ellipse is not refused and its huge axes and angle go
        // through the arithmetic. INT_MAX as erase radius cannot be squared in an int.
        options.fixedEllipse = {185, 142, 1e12, 1e12, 1e300};
        options.eraseRadius = INT_MAX;
        const CalcParams r = analyze(frame, options);
        QCOMPARE(r.area, frame.ringArea);
        QVERIFY(std::isfinite(r.varS));
    }

    void tinyFrames_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("one pixel") << 1 << 1;
        QTest::newRow("2 x 2") << 2 << 2;
        QTest::newRow("3 x 3") << 3 << 3;
        QTest::newRow("one row") << 500 << 1;
        QTest::newRow("one column") << 1 << 500;
        QTest::newRow("too large") << 40000 << 1;
    }
    void tinyFrames()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        // Both sides are widened before multiplying. The fixed seed below gives the same pixels on
        // every run.
        std::vector<unsigned char> p(std::size_t(width) * std::size_t(height));
        std::mt19937 random(5);
        for (unsigned char& v : p)
            v = static_cast<unsigned char>(random() % 256);
        CalcParams r;
        // The empty frame is passed as a null pointer with size 0 x 0, as data() of an empty
        // vector need not be null.
        analyzeFrame(p.empty() ? nullptr : p.data(), width, height, FrameAnalysisOptions(), r);
        QVERIFY(std::isfinite(r.cx) && std::isfinite(r.cy) && std::isfinite(r.axisA));
        QVERIFY(std::isfinite(r.varS) && std::isfinite(r.energy));
        // Even an empty or oversized frame yields all 16 sectors.
        QCOMPARE(r.statSectors.count(), 16);
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestFrameAnalysis)
#include "tst_frameanalysis.moc"

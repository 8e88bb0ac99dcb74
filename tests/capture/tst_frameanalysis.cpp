#include "capture/statistics.h"

#include "syntheticframe.h"
#include "testsupport.h"

#include <algorithm>
#include <cmath>

namespace {
CalcParams analyze(SyntheticFrame& frame, const FrameAnalysisOptions& options = {})
{
    CalcParams record;
    analyzeFrame(frame.data(), frame.width, frame.height, options, record);
    return record;
}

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
        SyntheticRing ring;
        ring.width = width;
        ring.height = height;
        ring.cx = width / 2;
        ring.cy = height / 2;
        ring.innerA = ring.innerB = radius;
        ring.thickness = thickness;
        SyntheticFrame frame = makeSyntheticFrame(ring);
        FrameAnalysisOptions options;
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
        QVERIFY(litPixels(frame) > 0.98 * r.area);
        QCOMPARE(r.energy, r.intensity * 4 / 1e6);
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestFrameAnalysis)
#include "tst_frameanalysis.moc"

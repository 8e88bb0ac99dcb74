/*
 * Feeds raw frame bytes to runFramePipeline and checks the refusal text, the two pictures, the
 * measured record and the wish for debug pictures. The stage works on a copy, so the bytes given
 * and the first picture keep the frame as it came, while the filtered picture shows what the
 * analysis left. Options are set per row; a custom ellipse or a series interval that is not
 * assigned counts as absent. Bytes and size are checked first, and a refused frame yields neither
 * pictures nor measurements.
 */
#include "app/utilsgui.h"
#include "capture/framepipeline.h"

#include "syntheticframe.h"
#include "testsupport.h"

#include <algorithm>

namespace {
constexpr int W = 370;
constexpr int H = 285;

// The QByteArray copies the pixels, so the frame may be a temporary, as in ellipseSources.
QByteArray bytesOf(const SyntheticFrame& frame)
{
    return QByteArray(reinterpret_cast<const char*>(frame.pixels.data()), int(frame.pixels.size()));
}

// Nothing is clipped: the square must lie wholly inside the frame, or the fill would run into the
// next row or past the buffer.
void addSquare(SyntheticFrame& frame, int left, int top, int side, unsigned char level)
{
    for (int y = top; y < top + side; ++y)
        std::fill_n(frame.pixels.begin() + y * frame.width + left, side, level);
}

// Takes exactly the order cx, cy, axisA, axisB, theta and reads five entries unchecked, so callers
// test for an empty list first.
FrameEllipse ellipseOf(const QList<double>& v)
{
    return {v[0], v[1], v[2], v[3], v[4]};
}
} // namespace

// One frame through the stage, with no camera and no controller.
class TestFramePipeline : public QObject
{
    Q_OBJECT

private slots:
    void picturesOfTheFrame_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("radius");
        QTest::addColumn<unsigned int>("eraseRadius");
        QTest::newRow("camera") << W << H << 50.0 << 120u;
        QTest::newRow("640 x 480") << 640 << 480 << 90.0 << 200u;
        // Lines of an odd width are padded in a picture, not in a frame.
        QTest::newRow("odd width") << 101 << 80 << 12.0 << 120u;
    }
    void picturesOfTheFrame()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, radius);
        QFETCH(unsigned int, eraseRadius);
        const SyntheticFrame frame
            = makeSyntheticFrame(centredRing(width, height, radius, radius / 2));
        const QByteArray bytes = bytesOf(frame);
        FramePipelineOptions options;
        options.eraseRadius = eraseRadius;
        // The clean step may trim single pixels from the ring's edge, which would spoil the exact
        // count of lit pixels below.
        options.autoClean = false;
        const FramePipelineResult result = runFramePipeline(bytes, QSize(width, height), options);

        QVERIFY(result.accepted());
        for (const QImage& picture : {result.image, result.imageFiltered}) {
            QCOMPARE(picture.size(), QSize(width, height));
            QCOMPARE(picture.format(), QImage::Format_Indexed8);
            QCOMPARE(picture.colorCount(), 256);
            // Pixel values are grey levels and the colour table maps each index to the same grey;
            // entry 7 stands as a sample.
            QCOMPARE(picture.color(7), qRgb(7, 7, 7));
        }
        // The frame as it came; the analysis worked on a copy.
        QCOMPARE(imageToByteArray(result.image), bytes);
        QCOMPARE(bytes, bytesOf(frame));
        // The filtered picture is the working copy: the noise cleared, the ring kept whole.
        QCOMPARE(result.record.area, frame.ringArea);
        const QByteArray filtered = imageToByteArray(result.imageFiltered);
        // The bytes are plain chars, and where char is signed, levels above 127 are negative.
        // Testing for non-zero counts them, a test for > 0 would not.
        QCOMPARE(int(std::count_if(filtered.begin(), filtered.end(), [](char v) { return v; })),
            frame.ringArea);
        // Index of a pixel in the middle row, two pixels outside the ring's inner edge and so
        // within the glow. For the camera row that is 142 * 370 + 185 + 50 + 2 = 52777.
        const int ringPixel = (height / 2) * width + width / 2 + int(radius) + 2;
        QCOMPARE(filtered.at(ringPixel), bytes.at(ringPixel));
        // The ellipse is fitted to the ring, not taken from the settings (axes of 60).
        QVERIFY2(std::abs(result.record.axisA - radius) < 1.5,
            qPrintable(QString::number(result.record.axisA)));
    }

    void frameWithoutGlow()
    {
        const QByteArray black(W * H, '\0');
        const FramePipelineResult result = runFramePipeline(black, QSize(W, H), {});
        QVERIFY(result.accepted());
        QCOMPARE(result.record.area, 0);
        QCOMPARE(result.record.energy, 0.0);
        QCOMPARE(imageToByteArray(result.imageFiltered), black);
        // No glow, no ellipse: the default one in the frame centre.
        QCOMPARE(result.record.cx, double(W / 2));
        QCOMPARE(result.record.axisA, 0.0);
    }

    void ellipseSources_data()
    {
        QTest::addColumn<bool>("autoEllipse");
        QTest::addColumn<QList<double>>("fixed");
        QTest::addColumn<QList<double>>("custom");
        QTest::addColumn<QList<double>>("expected");
        const QList<double> none;
        const QList<double> fixed {180, 140, 40, 35, 4.5};
        const QList<double> custom {190, 145, 45, 42, 4.0};
        // Whole-number division puts the default centre at 185, 142.
        const QList<double> fallback {W / 2, H / 2, 0, 0, DefaultTheta};
        QTest::newRow("fixed") << false << fixed << none << fixed;
        QTest::newRow("fixed on the border")
            << false << QList<double> {0, 100, 50, 40, 1.0} << none << fallback;
        // A custom ellipse wins over both the fixed and the fitted one. When it is refused, as in
        // the last row, the default is used and not the next source, although the fixed ellipse
        // there is valid.
        QTest::newRow("custom over fixed") << false << fixed << custom << custom;
        QTest::newRow("custom over fitted") << true << fixed << custom << custom;
        QTest::newRow("custom on the border")
            << true << fixed << QList<double> {W - 1, 100, 50, 40, 1.0} << fallback;
    }
    void ellipseSources()
    {
        QFETCH(bool, autoEllipse);
        QFETCH(QList<double>, fixed);
        QFETCH(QList<double>, custom);
        QFETCH(QList<double>, expected);
        FramePipelineOptions options;
        options.autoEllipse = autoEllipse;
        options.fixedEllipse = ellipseOf(fixed);
        if (!custom.isEmpty())
            options.customEllipse = ellipseOf(custom);
        const FramePipelineResult result
            = runFramePipeline(bytesOf(makeSyntheticFrame({})), QSize(W, H), options);
        const CalcParams& r = result.record;
        // The outer parentheses are needed because QCOMPARE is a macro, and the commas inside the
        // braces would otherwise split its arguments.
        QCOMPARE((QList<double> {r.cx, r.cy, r.axisA, r.axisB, r.theta}), expected);
    }

    // A square of glow apart from the ring: the clean step and the erase circle take it.
    void glowApartFromTheRing_data()
    {
        QTest::addColumn<bool>("autoClean");
        QTest::addColumn<bool>("manualClean");
        QTest::addColumn<unsigned int>("eraseRadius");
        QTest::addColumn<QList<double>>("custom");
        QTest::addColumn<bool>("squareKept");
        const QList<double> none;
        QTest::newRow("automatic clean") << true << false << 120u << none << false;
        QTest::newRow("manual clean") << false << true << 120u << none << false;
        QTest::newRow("both") << true << true << 120u << none << false;
        // The square spans 95 to 102 pixels from the ring's centre, so a radius of 120 spares it
        // and only a clean step can remove it. A radius of 90 removes it without one.
        QTest::newRow("no clean") << false << false << 120u << none << true;
        QTest::newRow("outside the erase circle") << false << false << 90u << none << false;
        // The erase circle lies around the given ellipse, not around the glow.
        QTest::newRow("erase circle around a custom ellipse")
            << false << false << 90u << QList<double> {265, 142, 50, 50, DefaultTheta} << true;
    }
    void glowApartFromTheRing()
    {
        QFETCH(bool, autoClean);
        QFETCH(bool, manualClean);
        QFETCH(unsigned int, eraseRadius);
        QFETCH(QList<double>, custom);
        QFETCH(bool, squareKept);
        SyntheticFrame frame = makeSyntheticFrame({});
        // The ring ends 80 pixels right of the centre (185, 142); the square lies beyond.
        addSquare(frame, 185 + 95, 138, 8, 150);
        FramePipelineOptions options;
        options.autoClean = autoClean;
        options.manualClean = manualClean;
        options.eraseRadius = eraseRadius;
        if (!custom.isEmpty())
            options.customEllipse = ellipseOf(custom);
        const FramePipelineResult result = runFramePipeline(bytesOf(frame), QSize(W, H), options);
        // The probe at 283, 142 lies inside the square, which covers columns 280 to 287 and rows
        // 138 to 145. The unfiltered picture must show it in every row.
        QCOMPARE(result.imageFiltered.pixelIndex(185 + 98, 142) == 150, squareKept);
        QCOMPARE(result.image.pixelIndex(185 + 98, 142), 150);
    }

    void noiseLevel_data()
    {
        QTest::addColumn<bool>("fixedNoiseLevel");
        QTest::addColumn<int>("noiseLevel");
        QTest::addColumn<int>("innerLevel");
        QTest::addColumn<int>("outerLevel");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("ringCounts");
        // 300 is taken as an 8-bit level: 44.
        QTest::newRow("ring above 300") << true << 300 << 45 << 45 << 44 << true;
        // A pixel counts as glow only above the threshold: 45 passes a threshold of 44, while 44
        // itself does not. The next row shows the same at 20.
        QTest::newRow("ring at 300") << true << 300 << 44 << 44 << 44 << false;
        QTest::newRow("ring at 20") << true << 20 << 20 << 20 << 20 << false;
        // 255 and an unfixed level ask for the automatic threshold: above the noise, below
        // the ring.
        QTest::newRow("fixed 255") << true << 255 << 230 << 60 << -1 << true;
        // The level of 150 must be ignored here. If it were applied, the part of the ring towards
        // the outer level of 60 would be lost and the area would fall short.
        QTest::newRow("not fixed") << false << 150 << 230 << 60 << -1 << true;
    }
    void noiseLevel()
    {
        QFETCH(bool, fixedNoiseLevel);
        QFETCH(int, noiseLevel);
        QFETCH(int, innerLevel);
        QFETCH(int, outerLevel);
        QFETCH(int, threshold);
        QFETCH(bool, ringCounts);
        SyntheticRing ring;
        ring.innerLevel = innerLevel;
        ring.outerLevel = outerLevel;
        const SyntheticFrame frame = makeSyntheticFrame(ring);
        FramePipelineOptions options;
        options.fixedNoiseLevel = fixedNoiseLevel;
        options.noiseLevel = noiseLevel;
        const CalcParams r = runFramePipeline(bytesOf(frame), QSize(W, H), options).record;
        // A threshold of -1 marks the automatic rows, where only a range can be checked.
        if (threshold >= 0)
            QCOMPARE(int(r.noiseLevel), threshold);
        else
            QVERIFY2(r.noiseLevel >= 20 && r.noiseLevel < outerLevel,
                qPrintable(QString::number(r.noiseLevel)));
        QCOMPARE(r.area, ringCounts ? frame.ringArea : 0);
    }

    void refusedFrames_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("refusal");
        // 370 * 285 is 105450, so this is the largest length that is still refused.
        QTest::newRow("one byte short")
            << W * H - 1 << QSize(W, H)
            << QStringLiteral("Frame refused: 105449 bytes for 370x285 pixels");
        // Each side has to be checked, not just the product: -1 * -1 is 1, and 100 bytes would be
        // enough for that. The next row is alike, since 370 * 0 needs no bytes.
        QTest::newRow("size unknown")
            << 100 << QSize(-1, -1) << QStringLiteral("Frame refused: 100 bytes for -1x-1 pixels");
        QTest::newRow("no rows") << W << QSize(W, 0)
                                 << QStringLiteral("Frame refused: 370 bytes for 370x0 pixels");
        // The product is 10000000000, too large for a 32-bit int.
        QTest::newRow("size beyond 32 bits")
            << 1000 << QSize(100000, 100000)
            << QStringLiteral("Frame refused: 1000 bytes for 100000x100000 pixels");
        // Bytes past the size are not read.
        QTest::newRow("one byte more") << W * H + 1 << QSize(W, H) << QString();
    }
    void refusedFrames()
    {
        QFETCH(int, bytes);
        QFETCH(QSize, size);
        QFETCH(QString, refusal);
        const FramePipelineResult result = runFramePipeline(QByteArray(bytes, '\x05'), size, {});
        QCOMPARE(result.refusal, refusal);
        QCOMPARE(result.accepted(), refusal.isEmpty());
        QCOMPARE(result.image.isNull(), !refusal.isEmpty());
        QCOMPARE(result.imageFiltered.isNull(), !refusal.isEmpty());
        if (!refusal.isEmpty()) {
            // The default options would ask for debug pictures, as the single capture in
            // debugPictures shows, so a refusal has to override them.
            QVERIFY(!result.writeDebugPictures);
            QCOMPARE(result.record.contourCount, 0);
            // An analysed frame has 16 sectors even without glow; an empty list shows that the
            // analysis did not run.
            QVERIFY(result.record.statSectors.isEmpty());
        }
    }

    void debugPictures_data()
    {
        QTest::addColumn<bool>("series");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("written");
        QTest::newRow("single capture") << false << 0 << true;
        // An interval of 0 is still a series and differs from an unset one. Within a series,
        // pictures are written from 1000 ms upwards.
        QTest::newRow("series of 0 ms") << true << 0 << false;
        QTest::newRow("series of 999 ms") << true << 999 << false;
        QTest::newRow("series of 1000 ms") << true << 1000 << true;
    }
    void debugPictures()
    {
        QFETCH(bool, series);
        QFETCH(int, interval);
        QFETCH(bool, written);
        FramePipelineOptions options;
        // Left unassigned for a single capture, whatever the interval column says.
        if (series)
            options.seriesInterval = interval;
        const FramePipelineResult result
            = runFramePipeline(QByteArray(W * H, '\0'), QSize(W, H), options);
        QCOMPARE(result.writeDebugPictures, written);
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestFramePipeline)
#include "tst_framepipeline.moc"

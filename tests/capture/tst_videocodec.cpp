/*
 * Writes synthetic grey frames to a video with VideoEncoder and checks what VideoDecoder makes of
 * it, frame by frame or as exported pictures. An encoder goes through start, addFrame and end, and
 * only then is the file opened for reading. Since the coding loses a little, pictures are compared
 * by their mean difference from the frame that went in. The remaining tests check that failures
 * come back as false, with an error text, and leave no output behind.
 */
#include "app/utils.h"
#include "capture/videodecoder.h"
#include "capture/videoencoder.h"

#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <cmath>

namespace {
// Neither side is a multiple of 16, the macroblock size of MPEG video, and the height is odd, so a
// picture left at a padded size would fail the size check.
constexpr int W = 370;
constexpr int H = 285;

// Frame n: a bright disc that moves with n on a dark gradient, so every frame differs.
QByteArray frame(int n)
{
    // One byte per pixel, row after row without padding: pixel (x, y) is at y * W + x.
    QByteArray pixels(W * H, '\0');
    // The centre moves 25 pixels a frame, from 60 in frame 0 to 335 in frame 11, where the disc of
    // radius 40 is cut off by the right edge.
    const int cx = 60 + n * 25;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const int dx = x - cx;
            const int dy = y - 142;
            const bool disc = dx * dx + dy * dy < 40 * 40;
            // The gradient reaches (369 + 284) / 8 = 81 at most, well below the disc's 230. Where
            // char is signed, 230 is stored as a negative number, so difference() reads it back
            // through uchar.
            pixels[y * W + x] = char(disc ? 230 : (x + y) / 8);
        }
    }
    return pixels;
}

// Mean absolute difference between a decoded picture and a frame.
double difference(const QImage& picture, const QByteArray& pixels)
{
    double sum = 0;
    for (int y = 0; y < H; ++y) {
        // QImage pads each line to a multiple of 4 bytes, 372 for a width of 370, so lines are
        // fetched one by one. The picture must have one byte per pixel.
        const uchar* line = picture.constScanLine(y);
        for (int x = 0; x < W; ++x)
            sum += std::abs(int(line[x]) - int(uchar(pixels.at(y * W + x))));
    }
    return sum / (W * H);
}
} // namespace

// Series videos written with the encoder and read back with the decoder.
class TestVideoCodec : public QObject
{
    Q_OBJECT

private slots:
    void recordedFramesReadBackOneByOne()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("series.") + VideoEncoder::extension());
        constexpr int Count = 12;
        VideoEncoder encoder;
        QVERIFY2(encoder.start(path, 1, 5, W, H), qPrintable(encoder.errorString()));
        // The temporary frame lives until the end of the full expression, so the pointer is valid
        // for the length of the call.
        for (int n = 0; n < Count; ++n)
            QVERIFY2(encoder.addFrame(frame(n).constData()), qPrintable(encoder.errorString()));
        QCOMPARE(encoder.frameCount(), Count);
        QVERIFY2(encoder.end(), qPrintable(encoder.errorString()));
        QVERIFY(!encoder.isRecording());

        VideoDecoder decoder;
        QVERIFY2(decoder.open(path), qPrintable(decoder.errorString()));
        for (int n = 0; n < Count; ++n) {
            const QImage picture = decoder.readFrame();
            QVERIFY2(!picture.isNull(), qPrintable(QString::number(n) + decoder.errorString()));
            QCOMPARE(picture.size(), QSize(W, H));
            // Checked before difference(), which reads the lines as single bytes.
            QCOMPARE(picture.format(), QImage::Format_Indexed8);
            // Near-lossless, and nearer to its own frame than to its neighbours.
            const double own = difference(picture, frame(n));
            QVERIFY2(own < 2.0, qPrintable(QStringLiteral("frame %1: %2").arg(n).arg(own)));
            // Neighbouring frames differ by about 6 to 8 grey levels on average, so a repeated or
            // shifted frame stands out. Frame 0 has none before it.
            if (n > 0)
                QVERIFY(own < difference(picture, frame(n - 1)));
        }
        // A null picture alone does not mean failure: at the end of the video the error text is
        // empty as well.
        QVERIFY(decoder.readFrame().isNull());
        QVERIFY(decoder.errorString().isEmpty());
    }

    void framesExportAsPictures()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Dynamic_x_1.mpg"));
        VideoEncoder encoder;
        QVERIFY(encoder.start(path, 1, 1, W, H));
        for (int n = 0; n < 3; ++n)
            QVERIFY(encoder.addFrame(frame(n).constData()));
        QVERIFY(encoder.end());

        const QString target = dir.filePath(QStringLiteral("frames"));
        VideoDecoder decoder;
        QVERIFY2(decoder.decode(path, target), qPrintable(decoder.errorString()));
        // The zero-padded numbers make the order by name the order of the frames, so the last name
        // belongs to frame(2).
        const QStringList names = QDir(target).entryList(QDir::Files, QDir::Name);
        QCOMPARE(names,
            QStringList({QStringLiteral("Dynamic_x_1_00000.bmp"),
                QStringLiteral("Dynamic_x_1_00001.bmp"), QStringLiteral("Dynamic_x_1_00002.bmp")}));
        const QImage last(QDir(target).filePath(names.last()));
        // Converting gives one byte per pixel, as difference() needs, whatever depth the bitmap
        // was loaded with.
        QVERIFY(difference(last.convertToFormat(QImage::Format_Grayscale8), frame(2)) < 2.0);
    }

    void failuresAreReported_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("numerator");
        // Each row spoils one argument and keeps the others valid, so the failure has a single
        // cause. Here the parent folder does not exist, and start() must not create it.
        QTest::newRow("missing folder") << QStringLiteral("missing/deeper") << W << 1;
        QTest::newRow("no size") << QStringLiteral(".") << 0 << 1;
        QTest::newRow("no rate") << QStringLiteral(".") << W << 0;
    }

    void failuresAreReported()
    {
        QFETCH(QString, folder);
        QFETCH(int, width);
        QFETCH(int, numerator);
        QTemporaryDir dir;
        const QString path = dir.path() + QLatin1Char('/') + folder + QStringLiteral("/video.mpg");
        VideoEncoder encoder;
        QVERIFY(!encoder.start(path, numerator, 1, width, H));
        QVERIFY(encoder.errorString().contains(path));
        QVERIFY(!encoder.isRecording());
        // After a failed start() the later calls must fail too, even though this frame has the
        // full size.
        QVERIFY(!encoder.addFrame(frame(0).constData()));
        QVERIFY(!encoder.end());
        QVERIFY(!QFile::exists(path));
    }

    void unreadableVideo()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.mpg"));
        QVERIFY(ba2file(path, QByteArray("not a video at all")));
        VideoDecoder decoder;
        QVERIFY(!decoder.decode(path, dir.filePath(QStringLiteral("frames"))));
        QVERIFY(!decoder.errorString().isEmpty());
        QVERIFY(decoder.readFrame().isNull());
        // Either outcome is accepted, no folder or an empty one, as long as no picture was
        // written.
        QVERIFY(!QDir(dir.filePath(QStringLiteral("frames"))).exists()
            || QDir(dir.filePath(QStringLiteral("frames"))).isEmpty());
    }
};

// QImage works without a GUI application, so these tests run without one.
GLIMORA_TEST_GUILESS_MAIN(TestVideoCodec)
#include "tst_videocodec.moc"

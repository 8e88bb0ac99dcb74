/*
 * Checks the GUI helpers that pick high resolution picture names, turn pictures into bytes or
 * base64 text and back, join and cache pixmaps, cut HTML and fit text into boxes. The inputs are
 * mostly tiny pictures, so that expected pixels and sizes can be worked out by hand. Some state
 * outlives a single call: QPixmapCache, the position in the noise table and the text sizes already
 * found. The order of calls in the cache, noise and fitting tests is therefore part of what they
 * check.
 */
#include "app/utilsgui.h"

#include "testsupport.h"

#include <QPainter>
#include <QPixmapCache>
#include <QTemporaryDir>

namespace {
// The list is read row by row and must hold at least width * height values, since nothing checks
// its end. The palette maps index n to grey n, as rawBytesAndSpectrum() confirms for 7.
QImage grey(int width, int height, std::initializer_list<uchar> pixels)
{
    QImage image(width, height, QImage::Format_Indexed8);
    createGrayscalePalette(image);
    auto it = pixels.begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.scanLine(y)[x] = *it++;
    }
    return image;
}

QPixmap filled(int width, int height, const QColor& color)
{
    QPixmap pixmap(width, height);
    pixmap.fill(color);
    return pixmap;
}
} // namespace

class TestUtilsGui : public QObject
{
    Q_OBJECT

private slots:
    void highResolutionVariants()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chakra_1.png"));
        QCOMPARE(resolve2xFileName(path, 2.0), path);
        QFile(path).open(QIODevice::WriteOnly);
        QFile(dir.filePath(QStringLiteral("chakra_1@15x.png"))).open(QIODevice::WriteOnly);
        QCOMPARE(resolve2xFileName(path, 1.0), path);
        // As the sole variant, @15x serves ratio 2.0 as well as 1.5. Once @3x exists below, ratio
        // 2.0 moves to that one, and 9.5 settles for it as the largest there is.
        QCOMPARE(resolve2xFileName(path, 2.0), dir.filePath(QStringLiteral("chakra_1@15x.png")));
        QCOMPARE(resolve2xFileName(path, 1.5), dir.filePath(QStringLiteral("chakra_1@15x.png")));
        QFile(dir.filePath(QStringLiteral("chakra_1@3x.png"))).open(QIODevice::WriteOnly);
        QCOMPARE(resolve2xFileName(path, 2.0), dir.filePath(QStringLiteral("chakra_1@3x.png")));
        QCOMPARE(resolve2xFileName(path, 9.5), dir.filePath(QStringLiteral("chakra_1@3x.png")));
        QCOMPARE(resolve2xFileName(QStringLiteral("no_dot"), 2.0), QStringLiteral("no_dot"));
        // The application itself runs at ratio 1 here.
        QCOMPARE(resolve2xFileName(path), path);
    }

    void rawBytesAndSpectrum()
    {
        const QImage image = grey(3, 2, {0, 1, 2, 2, 255, 2});
        // QImage pads each 3 pixel row to 4 bytes, yet 6 bytes are expected, so the padding must
        // be left out. The explicit length is needed because the leading zero byte would otherwise
        // end the literal.
        QCOMPARE(imageToByteArray(image), QByteArray("\x00\x01\x02\x02\xff\x02", 6));
        const std::array<int, 256> spectrum = calcImageSpectrum(image);
        QCOMPARE(spectrum[0], 1);
        QCOMPARE(spectrum[2], 3);
        QCOMPARE(spectrum[255], 1);
        QCOMPARE(std::accumulate(spectrum.begin(), spectrum.end(), 0), 6);

        QImage colour(4, 4, QImage::Format_ARGB32);
        colour.fill(Qt::black);
        // A 32 bit picture is not counted, so the entries sum to zero, while its raw bytes are
        // still copied: 4 * 4 pixels * 4 bytes = 64.
        const std::array<int, 256> none = calcImageSpectrum(colour);
        QCOMPARE(std::accumulate(none.begin(), none.end(), 0), 0);
        QCOMPARE(imageToByteArray(colour).size(), 64);
        QCOMPARE(imageToByteArray(QImage()), QByteArray());
        QCOMPARE(image.color(7), qRgb(7, 7, 7));
        QCOMPARE(image.colorCount(), 256);
    }

    void noisePicturesContinueTheTable()
    {
        QImage first(30, 20, QImage::Format_Grayscale8);
        QImage second(20, 30, QImage::Format_Grayscale8);
        fillImageWithNoise(first);
        fillImageWithNoise(second);
        const QByteArray a = imageToByteArray(first);
        const QByteArray b = imageToByteArray(second);
        QSet<char> values;
        for (char value : a + b) {
            QVERIFY(value >= 0 && value <= 20);
            values.insert(value);
        }
        QVERIFY(values.size() > 10);
        // The table has 1000 bytes: the second picture starts at byte 600 and wraps at 400.
        QCOMPARE(b.mid(400, 200), a.left(200));

        QImage mono(16, 4, QImage::Format_Mono);
        mono.fill(1);
        const QImage before = mono;
        fillImageWithNoise(mono);
        QCOMPARE(mono, before);
    }

    void base64Pictures()
    {
        // RGB32 on both sides keeps the comparisons about pixels, as QImage equality also depends
        // on the format and a decoded PNG may have another one.
        const QImage image = grey(2, 2, {10, 20, 30, 40}).convertToFormat(QImage::Format_RGB32);
        const QString text = saveImageToString(image, "PNG");
        QVERIFY(text.startsWith(QStringLiteral("iVBOR")));
        QCOMPARE(loadImageFromString(text).convertToFormat(QImage::Format_RGB32), image);
        QCOMPARE(loadPixmapFromString(savePixmapToString(QPixmap::fromImage(image), "PNG"))
                     .toImage()
                     .convertToFormat(QImage::Format_RGB32),
            image);
        QVERIFY(loadImageFromString(QString()).isNull());
        QVERIFY(loadImageFromString(QStringLiteral("bm90IGEgcGljdHVyZQ==")).isNull());
        QVERIFY(loadPixmapFromString(QStringLiteral("!!")).isNull());
        // A settings picture declaring more than a camera picture is not decoded.
        const QString small = QString::fromLatin1(TestSupport::pngDeclaring(8, 8).toBase64());
        // The small picture comes from the same generator and decodes, so the null result for
        // 65535 by 65535 is down to the declared size, over 4 billion pixels.
        QCOMPARE(loadImageFromString(small).size(), QSize(8, 8));
        const QString huge
            = QString::fromLatin1(TestSupport::pngDeclaring(65535, 65535).toBase64());
        QVERIFY(loadImageFromString(huge).isNull());
    }

    void colourPixmaps()
    {
        const QImage square = pixmapFromColor(Qt::red, 8).toImage();
        QCOMPARE(square.size(), QSize(8, 8));
        QCOMPARE(square.pixelColor(0, 0), QColor(Qt::red));
        const QImage round = pixmapFromColor(Qt::red, 8, true).toImage();
        QCOMPARE(round.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(round.pixelColor(4, 4), QColor(Qt::red));
        QVERIFY(!iconFromColor(Qt::blue, 16).isNull());
    }

    void joinedPixmaps()
    {
        QVERIFY(joinPixmaps({}, true, 2, Qt::white, 0).isNull());
        const QVector<QPixmap> parts = {filled(10, 4, Qt::red), filled(6, 8, Qt::blue)};

        // The width is that of the widest part, 10, and the height 4 + 2 + 8 = 14. Red ends at row
        // 3, the gap fills rows 4 and 5, and blue starts at row 6, pushed right to column 10 - 6 =
        // 4.
        const QImage column = joinPixmaps(parts, true, 2, Qt::green, Qt::AlignRight).toImage();
        QCOMPARE(column.size(), QSize(10, 14));
        QCOMPARE(column.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(column.pixelColor(0, 5), QColor(Qt::green));
        QCOMPARE(column.pixelColor(3, 6), QColor(Qt::green));
        QCOMPARE(column.pixelColor(4, 6), QColor(Qt::blue));

        // Centring leaves (10 - 6) / 2 = 2 columns of background to the left of blue.
        const QImage centred = joinPixmaps(parts, true, 0, Qt::green, Qt::AlignHCenter).toImage();
        QCOMPARE(centred.pixelColor(1, 4), QColor(Qt::green));
        QCOMPARE(centred.pixelColor(2, 4), QColor(Qt::blue));

        // The row is 10 + 3 + 6 = 19 wide and 8 high. Red sits on the bottom from row 8 - 4 = 4,
        // the gap takes columns 10 to 12 and blue begins at 13.
        const QImage row = joinPixmaps(parts, false, 3, Qt::green, Qt::AlignBottom).toImage();
        QCOMPARE(row.size(), QSize(19, 8));
        QCOMPARE(row.pixelColor(0, 3), QColor(Qt::green));
        QCOMPARE(row.pixelColor(0, 4), QColor(Qt::red));
        QCOMPARE(row.pixelColor(11, 4), QColor(Qt::green));
        QCOMPARE(row.pixelColor(13, 0), QColor(Qt::blue));

        const QImage top = joinPixmaps(parts, false, 0, Qt::green, 0).toImage();
        QCOMPARE(top.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(top.pixelColor(0, 4), QColor(Qt::green));

        // Sizes count in device pixels.
        QPixmap sharp = filled(8, 8, Qt::red);
        sharp.setDevicePixelRatio(2.0);
        QCOMPARE(joinPixmaps({sharp, sharp}, false, 0, Qt::green, 0).size(), QSize(16, 8));
        // At ratio 2 each part is 4 by 4 in logical units. A red last pixel shows that the second
        // one still covers its full 8 device pixels.
        QCOMPARE(joinPixmaps({sharp, sharp}, false, 0, Qt::green, 0).toImage().pixelColor(15, 7),
            QColor(Qt::red));
    }

    void resourcePixmapsAreCached()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.png"));
        QVERIFY(filled(3, 3, Qt::red).save(path));
        QCOMPARE(loadPixmapFromResource(path).size(), QSize(3, 3));
        QVERIFY(QFile::remove(path));
        // The file is gone, so this picture has to come from QPixmapCache; after the clear the
        // same call has nothing left to read.
        QCOMPARE(loadPixmapFromResource(path).size(), QSize(3, 3));
        QPixmapCache::clear();
        QVERIFY(loadPixmapFromResource(path).isNull());
    }

    // Decoded in advance, the picture is the one loadPixmapFromResource gives, and goes into
    // the same cache; a missing one is null.
    void resourcePixmapsInAdvance()
    {
        QPixmapCache::clear();
        const QString logo = QStringLiteral(":/images/logo.png");
        PixmapInAdvance early(logo);
        const QPixmap taken = early.take();
        QVERIFY(!taken.isNull());
        // Without this clear the next load could return the entry left by take(), and the
        // comparison would not cover a separate decoding.
        QPixmapCache::clear();
        const QPixmap loaded = loadPixmapFromResource(logo);
        QCOMPARE(taken.toImage(), loaded.toImage());
        QCOMPARE(taken.devicePixelRatio(), loaded.devicePixelRatio());

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.png"));
        QVERIFY(filled(3, 3, Qt::red).save(path));
        QCOMPARE(PixmapInAdvance(path).take().size(), QSize(3, 3));
        QVERIFY(QFile::remove(path));
        QCOMPARE(PixmapInAdvance(path).take().size(), QSize(3, 3));
        // Both ways share one entry: the picture cached through PixmapInAdvance is found here
        // under the same path, with the file already deleted.
        QCOMPARE(loadPixmapFromResource(path).size(), QSize(3, 3));
        QPixmapCache::clear();
        QVERIFY(PixmapInAdvance(path).take().isNull());
    }

    void htmlTexts()
    {
        const QString page = QStringLiteral(
            "<html><head><title>T</title></head><body style=\"x\">\n <p>Hello <b>world</b></p> "
            "\n</body></html>");
        QCOMPARE(cutHtmlBody(page), QStringLiteral("<p>Hello <b>world</b></p>"));
        // A length limit switches to plain text: the tags are dropped and 7 characters are
        // counted, the space included.
        QCOMPARE(cutHtmlBody(page, 7), QStringLiteral("Hello w"));
        QCOMPARE(
            cutHtmlBody(QStringLiteral("  <p>no body</p> ")), QStringLiteral("<p>no body</p>"));
        QCOMPARE(cutHtmlBody(QStringLiteral("<body>open")), QStringLiteral("open"));
        QCOMPARE(toPlainText(QStringLiteral("<p> a &amp; b </p>")), QStringLiteral("a & b"));
        QCOMPARE(toPlainText(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
    }

    void fontsAndDpi()
    {
        QCOMPARE(defaultDpi(true), 96);
        QCOMPARE(defaultDpi(false), 96);

        QImage canvas(200, 50, QImage::Format_ARGB32);
        canvas.setDotsPerMeterY(3780); // 96 DPI
        QPainter painter(&canvas);
        QCOMPARE(setupFont(painter, 20).pointSize(), 20 * 72 / 96);
        QCOMPARE(getFontSize(painter.fontMetrics(), QStringLiteral("ab")).height(),
            painter.fontMetrics().height());

        QFont font = painter.font();
        // At 96 DPI 40 points are about 53 pixels, too tall for the 20 pixel box, so the text must
        // shrink for drawing. The check afterwards demands that the painter gets its own font
        // back.
        font.setPointSizeF(40.0);
        painter.setFont(font);
        const QRect box(0, 0, 60, 20);
        drawFitText(painter, box, Qt::AlignCenter, QStringLiteral("Wide text"));
        QCOMPARE(painter.font().pointSizeF(), 40.0);
    }

    // A text fitted into a box again (the size found the first time is kept) is drawn as the
    // first time; a box of another size, or another font, is fitted on its own and keeps the
    // ink inside.
    void fitTextAgain()
    {
        // Each call gets a new canvas and painter, so a size kept by drawFitText() is what may
        // link one call to the next.
        const auto draw = [](const QRect& box, double points) {
            QImage canvas(120, 40, QImage::Format_ARGB32);
            canvas.fill(Qt::white);
            QPainter painter(&canvas);
            QFont font = painter.font();
            font.setPointSizeF(points);
            painter.setFont(font);
            drawFitText(painter, box, Qt::AlignCenter | Qt::TextWordWrap,
                QStringLiteral("Hover over the picture"));
            return canvas;
        };
        const auto inkOutside = [](const QImage& canvas, const QRect& box) {
            for (int y = 0; y < canvas.height(); ++y) {
                for (int x = 0; x < canvas.width(); ++x) {
                    if (!box.contains(x, y) && canvas.pixel(x, y) != qRgb(255, 255, 255))
                        return true;
                }
            }
            return false;
        };
        const QRect wide(0, 0, 110, 30);
        const QRect narrow(0, 0, 40, 30);
        const QImage first = draw(wide, 30.0);
        QVERIFY(!inkOutside(first, wide));
        const QImage small = draw(narrow, 30.0);
        QVERIFY(!inkOutside(small, narrow));
        QVERIFY(small != first);
        // The narrow box came in between, so a kept size applied to the wrong box would change
        // this picture.
        QCOMPARE(draw(wide, 30.0), first);
        QCOMPARE(draw(narrow, 30.0), small);
        // Starting smaller than the size the box allows, the text keeps its own size.
        const QImage tiny = draw(wide, 4.0);
        // Fitting may shrink text but not enlarge it; otherwise 4 points would end up at the same
        // size as 30 in this box.
        QVERIFY(tiny != first);
        QCOMPARE(draw(wide, 4.0), tiny);
    }
};

// The Q_OBJECT class lives in a source file, so its generated moc code has to be included after
// the class body.
GLIMORA_TEST_MAIN(TestUtilsGui)
#include "tst_utilsgui.moc"

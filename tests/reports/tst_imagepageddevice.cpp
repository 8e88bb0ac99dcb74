/*
 * Tests a paint device that records pages while a QPainter draws and turns them into images on
 * request. Most cases set up the device, paint, end the painter and then inspect the result of
 * renderPages(). The same drawing code also runs on a plain QImage, or through the PaintedTexts
 * recorder, to give a reference for colours, shapes and text runs. The remaining cases cover the
 * metrics, the page layout and what a second painter does to pages recorded earlier.
 */
#include "paintedtexts.h"
#include "reports/imagepageddevice.h"
#include "testsupport.h"

#include <QPainter>
#include <QPainterPath>
#include <QPicture>

namespace {

// The device with its metric open to the test.
class ProbeDevice : public ImagePagedDevice
{
public:
    using ImagePagedDevice::metric;
};

// A page of shapes, text, a picture, a transform and a clip, in device pixels of a page of
// the size.
void paintScene(QPainter& painter, const QSize& size, int page)
{
    // Shapes are placed as shares of the page, so the scene fits other resolutions. The device's
    // painter goes on from page to page while the reference gets a new one per page, so the scene
    // sets the hint, pen, brush and font it depends on itself.
    const double w = size.width();
    const double h = size.height();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(w * 0.1, h * 0.1, w * 0.3, h * 0.1), QColor(0, 70, 147));
    painter.setPen(QPen(QColor(211, 17, 69), w / 100));
    painter.setBrush(QColor(255, 243, 83));
    painter.drawEllipse(QRectF(w * 0.5, h * 0.1, w * 0.3, h * 0.2));
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(0, 161, 75));
    painter.drawImage(QRectF(w * 0.1, h * 0.4, w * 0.4, h * 0.1), picture);
    QFont font = painter.font();
    font.setPointSizeF(14);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, h * 0.6, w, h * 0.1), Qt::AlignCenter,
        QStringLiteral("Page %1 of the scene").arg(page));
    // Without save() and restore() the shift, rotation and clip would carry over to the next page
    // drawn with the same painter.
    painter.save();
    painter.translate(w * 0.5, h * 0.85);
    painter.rotate(30);
    // Set after the rotation, so the clip turns with the shape. It is 0.3 of the width against 0.4
    // for the path, which cuts off the right quarter, rounded corners included.
    painter.setClipRect(QRectF(-w * 0.2, -h * 0.05, w * 0.3, h * 0.1));
    QPainterPath path;
    path.addRoundedRect(QRectF(-w * 0.2, -h * 0.05, w * 0.4, h * 0.1), 10, 10);
    painter.fillPath(path, QColor(232, 125, 29));
    painter.restore();
}

// The share of pixels that differ by more than the tolerance in any channel.
double differingShare(const QImage& a, const QImage& b, int tolerance)
{
    // Gives both images one 32-bit QRgb per pixel, which the scan line casts below rely on. The
    // second image must be at least as large as the first, whose size drives the loops; the caller
    // compares the sizes beforehand.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            // A difference equal to the tolerance still passes, and a pixel off in several
            // channels counts once.
            if (qAbs(qRed(p[col]) - qRed(q[col])) > tolerance
                || qAbs(qGreen(p[col]) - qGreen(q[col])) > tolerance
                || qAbs(qBlue(p[col]) - qBlue(q[col])) > tolerance)
                ++differing;
        }
    }
    // The product is formed in 64 bits, so large pages cannot overflow it.
    return double(differing) / (qint64(x.width()) * x.height());
}

} // namespace

class TestImagePagedDevice : public QObject
{
    Q_OBJECT

private slots:
    void neverPaintedHasNoPages()
    {
        ImagePagedDevice device;
        QVERIFY(device.renderPages().isEmpty());
    }

    void metrics_data()
    {
        // The sizes fit A4 taken as 595 by 842 whole points: at 150 dpi the width is 595 * 150 /
        // 72 = 1239.6, rounded to 1240. Starting from 210 mm would give 2480 instead of 2479 at
        // 300 dpi.
        QTest::addColumn<int>("resolution");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("300 dpi") << 300 << QSize(2479, 3508);
        QTest::newRow("150 dpi") << 150 << QSize(1240, 1754);
        QTest::newRow("96 dpi") << 96 << QSize(793, 1123);
    }

    void metrics()
    {
        QFETCH(int, resolution);
        QFETCH(QSize, pixels);
        ImagePagedDevice device;
        device.setResolution(resolution);
        QCOMPARE(device.width(), pixels.width());
        QCOMPARE(device.height(), pixels.height());
        QCOMPARE(device.widthMM(), 210);
        QCOMPARE(device.heightMM(), 297);
        QCOMPARE(device.logicalDpiX(), resolution);
        QCOMPARE(device.logicalDpiY(), resolution);
        // Stays at 1200 for the three resolutions, unlike the logical values above.
        QCOMPARE(device.physicalDpiY(), 1200);
        QCOMPARE(device.depth(), 32);
        QCOMPARE(device.devicePixelRatioF(), 1.0);
        QCOMPARE(device.colorCount(), 2147483647);

        // Starting and ending a painter is enough for one blank page, whereas a device that was
        // never painted on has none.
        QPainter painter(&device);
        painter.end();
        const QList<QImage> pages = device.renderPages();
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().size(), pixels);
    }

    void unknownMetric()
    {
        ProbeDevice device;
        // Has to be announced before the call; the test also fails if the warning does not appear.
        QTest::ignoreMessage(QtWarningMsg, "ImagePagedDevice::metric: Invalid metric command");
        QCOMPARE(device.metric(QPaintDevice::PaintDeviceMetric(99)), 0);
    }

    void pageSetup()
    {
        ImagePagedDevice device;
        device.setResolution(100);
        // A5 at 100 dpi is about 583 by 826 pixels, and a margin of 10 mm about 39, so 505 by 748
        // remain.
        QVERIFY(device.setPageSize(QPageSize(QPageSize::A5)));
        QVERIFY(device.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        QCOMPARE(device.pageLayout().units(), QPageLayout::Millimeter);
        QPainter painter(&device);
        painter.end();
        // The picture is the paint rectangle inside the margins.
        QCOMPARE(device.renderPages().first().size(), QSize(505, 748));
        QVERIFY(device.setPageOrientation(QPageLayout::Landscape));
        // With the margins gone, the width is the long side of A5: 595 * 100 / 72 = 826.4, cut to
        // 826.
        QVERIFY(device.setPageMargins(QMarginsF(), QPageLayout::Point));
        QCOMPARE(device.width(), 826);
    }

    void pagesAgainstDirectPainting()
    {
        ImagePagedDevice device;
        device.setResolution(150);
        const QSize size(device.width(), device.height());
        QPainter painter(&device);
        for (int page = 1; page <= 3; ++page) {
            if (page > 1)
                QVERIFY(device.newPage());
            // Page 2 stays empty, to show that a page without any drawing keeps its place between
            // the others.
            if (page != 2)
                paintScene(painter, size, page);
        }
        painter.end();

        const QList<QImage> pages = device.renderPages();
        QCOMPARE(pages.size(), 3);
        for (int page = 1; page <= 3; ++page) {
            QImage direct(size, QImage::Format_ARGB32);
            direct.fill(Qt::white);
            if (page != 2) {
                QPainter directPainter(&direct);
                paintScene(directPainter, size, page);
            }
            const QImage& recorded = pages.at(page - 1);
            QCOMPARE(recorded.size(), size);
            // Small differences at smoothed edges are let through: of the 1240 * 1754 pixels at
            // most 4349 may be off by more than 48.
            QVERIFY2(differingShare(recorded, direct, 48) < 0.002,
                qPrintable(QStringLiteral("page %1 differs in %2 of its pixels")
                               .arg(page)
                               .arg(differingShare(recorded, direct, 48))));
        }
        // Rendering again gives the same pages.
        QCOMPARE(device.renderPages().at(0), pages.at(0));
    }

    // A page picture shows each run of text as it was laid out: in a right-to-left line the
    // blanks and brackets of a right-to-left run keep its direction ("(05:59)" after an Arabic
    // word, not ")05:59(").
    void textRunsAsLaidOut_data() { PaintedTexts::addBracketedTimeRows(); }

    void textRunsAsLaidOut()
    {
        QFETCH(QString, text);
        QFETCH(Qt::LayoutDirection, direction);
        const QSize size(600, 60);
        const auto paint = [&](QPainter& painter) {
            painter.setLayoutDirection(direction);
            painter.drawText(QRect(QPoint(), size), Qt::AlignCenter, text);
        };
        ImagePagedDevice device;
        device.setResolution(96);
        QPainter painter(&device);
        paint(painter);
        painter.end();
        const QPicture* page = device.pages().constFirst();
        // Each run's letters (marks of direction draw nothing), direction and left end.
        const auto runs = [](const QVector<PaintedTexts::Text>& texts, QVector<int>* lefts) {
            QStringList shown;
            for (const PaintedTexts::Text& run : texts) {
                // The mark is dropped and blank runs are skipped before anything is stored, so the
                // entries of both lists keep the same index. The " rtl" suffix makes a run with
                // the wrong direction fail the plain string comparison.
                const QString letters = QString(run.text).remove(QChar(0x200F));
                if (letters.trimmed().isEmpty())
                    continue;
                shown << letters + (run.rightToLeft ? QStringLiteral(" rtl") : QString());
                *lefts << run.box.left();
            }
            return shown;
        };
        QVector<int> laidOutLefts;
        QVector<int> playedLefts;
        const QStringList laidOut = runs(PaintedTexts::record(size, paint), &laidOutLefts);
        const QStringList played
            = runs(PaintedTexts::record(
                       size, [page](QPainter& player) { player.drawPicture(0, 0, *page); }),
                &playedLefts);
        // Two empty lists would compare equal and hide that no text was recorded.
        QVERIFY(!laidOut.isEmpty());
        QCOMPARE(played, laidOut);
        for (int i = 0; i < laidOut.size(); ++i)
            QVERIFY2(qAbs(playedLefts.at(i) - laidOutLefts.at(i)) <= 2, qPrintable(laidOut.at(i)));
    }

    void secondRunDiscardsTheFirst()
    {
        ImagePagedDevice device;
        device.setResolution(50);
        {
            // The inner scope ends the painter, and with it the run, before the pages are
            // rendered.
            QPainter painter(&device);
            painter.fillRect(QRect(0, 0, 10, 10), Qt::red);
            device.newPage();
            device.newPage();
        }
        QCOMPARE(device.renderPages().size(), 3);
        {
            QPainter painter(&device);
            painter.fillRect(QRect(0, 0, 10, 10), Qt::blue);
        }
        const QList<QImage> pages = device.renderPages();
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().pixelColor(5, 5), QColor(Qt::blue));
        // Lies outside the 10 by 10 square, so it shows the white paper.
        QCOMPARE(pages.first().pixelColor(50, 50), QColor(Qt::white));
    }
};

GLIMORA_TEST_MAIN(TestImagePagedDevice)
#include "tst_imagepageddevice.moc"

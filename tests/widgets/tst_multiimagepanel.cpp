/*
 * Checks the captioned picture panel, its magnifier and two small widgets, mostly by looking at
 * real pixels. solid() makes one-colour pictures, render() paints a panel into an off-screen
 * image, and extent() turns the matching pixels of that image into a bounding box that the tests
 * compare with hand-worked rectangles. Keeping picture, background and caption in different pure
 * colours is what lets one colour search tell them apart. Each slot builds its own widgets, so no
 * state passes between tests.
 */
#include "app/colortable.h"
#include "app/utilsgui.h"
#include "widgets/lenswidget.h"
#include "widgets/multiimagepanel.h"
#include "widgets/simpleimagepanel.h"
#include "widgets/simplelabel.h"

#include "testsupport.h"

#include <QPainter>
#include <QSignalSpy>

namespace {
QPixmap solid(const QSize& size, const QColor& color)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

// Calls paintTo() directly, so the panel need not be shown or resized: the size given here is the
// whole drawing area.
QImage render(const MultiImagePanel& panel, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. The black start also exposes gaps, since a spot the
    // panel leaves unpainted is not white and breaks the emptyPanel() comparison.
    image.fill(Qt::black);
    QPainter painter(&image);
    panel.paintTo(painter, image.rect());
    return image;
}

// The rows and columns holding the colour (or, with others, anything but it).
QRect extent(const QImage& image, const QColor& color, bool others = false)
{
    // Uniting a null rectangle with a pixel gives that pixel, so the box grows from nothing and
    // stays null when no pixel matches. Callers rely on isEmpty() or isValid() for that case.
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The comparison is exact, so blended pixels at glyph edges do not count as the colour
            // but do count as "others". The outer != inverts the test when others is true.
            if ((image.pixelColor(x, y) == color) != others)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}
} // namespace

class TestMultiImagePanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::tolerateMessage(
            QRegularExpression(QStringLiteral("This plugin does not support")));
    }

    void list()
    {
        MultiImagePanel panel;
        QCOMPARE(panel.currentIndex(), -1);
        // Adding selects the new picture: the index goes from -1 on the empty panel to 1 after two
        // additions.
        panel.addPicture(solid(QSize(4, 4), Qt::red), QStringLiteral("Left"), QStringLiteral("1"));
        panel.addPicture(solid(QSize(4, 4), Qt::green), QStringLiteral("Front"));
        QCOMPARE(panel.currentIndex(), 1);
        // One index below the range and one equal to the count of 2; both must leave the selection
        // alone.
        for (int ignored : {-1, 2})
            panel.changeImage(ignored);
        QCOMPARE(panel.currentIndex(), 1);
        panel.changeImage(0);
        QCOMPARE(panel.currentIndex(), 0);

        // Index 2 equals the count, so this replace appends and the count becomes 3. Replacing
        // also selects the picture, here as for index 0 below.
        panel.replacePicture(2, solid(QSize(2, 2), Qt::blue), QStringLiteral("Right"));
        QCOMPARE(panel.count(), 3);
        QCOMPARE(panel.currentIndex(), 2);
        panel.replacePicture(0, solid(QSize(3, 3), Qt::blue), QStringLiteral("New"));
        QCOMPARE(panel.currentIndex(), 0);
        QCOMPARE(panel.getTopText(0), QStringLiteral("New"));
        // The first picture had "1" below it. A replace without a bottom text clears it instead of
        // keeping the old one.
        QCOMPARE(panel.getBottomText(0), QString());
        QCOMPARE(panel.getImage(0).size(), QSize(3, 3));
        // Getters accept an index out of range and answer with a null pixmap or an empty text.
        QVERIFY(panel.getImage(3).isNull());
        QVERIFY(panel.getTopText(-1).isEmpty());

        // No picture has index 5, so this call must pass without effect; the next one, with a
        // valid index, sets the text.
        panel.setBottomText(QStringLiteral("late"), 5);
        panel.setBottomText(QStringLiteral("late"), 1);
        QCOMPARE(panel.getBottomText(1), QStringLiteral("late"));

        panel.reset();
        QCOMPARE(panel.count(), 0);
        QCOMPARE(panel.currentIndex(), -1);
    }

    void properties()
    {
        MultiImagePanel panel;
        QCOMPARE(panel.bgColor(), ProgramColors::POffWhite);
        QCOMPARE(panel.textColor(), ProgramColors::PLightBlue);
        QSignalSpy changed(&panel, &MultiImagePanel::marginsChanged);
        panel.setMargins(QMargins(1, 2, 3, 4));
        // Setting equal margins again must not emit a second signal, hence the count of 1.
        panel.setMargins(QMargins(1, 2, 3, 4));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(panel.property("margins").value<QMargins>(), QMargins(1, 2, 3, 4));
    }

    void emptyPanel()
    {
        MultiImagePanel panel;
        panel.setBgColor(Qt::white);
        // With neither pictures nor a text, the background alone has to cover all 120 x 60 pixels.
        QCOMPARE(extent(render(panel, QSize(120, 60)), Qt::white), QRect(0, 0, 120, 60));
        panel.setNoImagesText(QStringLiteral("No picture"));
        // A right margin of 60 leaves columns 0 to 59 of the 120, so the text has to end before 60
        // and centre near 30.
        panel.setMargins(QMargins(0, 0, 60, 0));
        // The text is centred inside the margins.
        const QImage withText = render(panel, QSize(120, 60));
        const QRect text = extent(withText, Qt::white, true);
        QVERIFY(!text.isEmpty());
        QVERIFY(text.right() < 60);
        // Two pixels of slack, because the ink of a glyph rarely fills its advance width evenly.
        QVERIFY(qAbs(text.center().x() - 30) <= 2);
    }

    void pictureArea()
    {
        MultiImagePanel panel;
        panel.setBgColor(Qt::white);
        panel.setTextColor(Qt::blue);
        panel.addPicture(solid(QSize(10, 10), Qt::red));
        // Centred on the middle pixel of the inclusive rectangle: one row rises above it.
        const QRect plain = extent(render(panel, QSize(200, 100)), Qt::red);
        // The height limits the square to 100 x 100. The middle pixel of the 200 x 100 area is
        // (99, 49), so the square starts at 99 - 50 = 49 and 49 - 50 = -1. Row -1 is cut off,
        // leaving rows 0 to 98, which is 99 rows.
        QCOMPARE(plain, QRect(49, 0, 100, 99));

        panel.replacePicture(0, solid(QSize(10, 10), Qt::red), QStringLiteral("Left"));
        const QRect captioned = extent(render(panel, QSize(200, 100)), Qt::red);
        // Moved down by the caption's height plus 10, the aspect ratio kept.
        QVERIFY(captioned.top() > 10);
        // With no bottom caption the picture still reaches the lower edge, give or take a row.
        QVERIFY(captioned.bottom() >= 98);
        QVERIFY(qAbs(captioned.width() - captioned.height()) <= 1);

        panel.replacePicture(
            0, solid(QSize(10, 10), Qt::red), QStringLiteral("Left"), QStringLiteral("Energy"));
        const QRect both = extent(render(panel, QSize(200, 100)), Qt::red);
        // A caption at each end takes height from the picture, so it must be smaller than with the
        // top caption alone.
        QVERIFY(both.top() > 10 && both.bottom() < 90);
        QVERIFY(qAbs(both.width() - both.height()) <= 1);
        QVERIFY(both.height() < captioned.height());
    }

    void scaledOncePerSize()
    {
        MultiImagePanel panel;
        panel.addPicture(solid(QSize(10, 10), Qt::red));
        render(panel, QSize(100, 100));
        // A pixmap's cache key changes when its contents are made anew, so an equal key after the
        // second drawing shows that the scaled copy was reused.
        const qint64 first = panel.scaledPicture(0).cacheKey();
        render(panel, QSize(100, 100));
        QCOMPARE(panel.scaledPicture(0).cacheKey(), first);
        // Another target size must drop the stored copy; the 10 x 10 square then scales to fill 80
        // x 80.
        render(panel, QSize(80, 80));
        QVERIFY(panel.scaledPicture(0).cacheKey() != first);
        QCOMPARE(panel.scaledPicture(0).size(), QSize(80, 80));
    }

    // A picture given by its file is read when first drawn or asked for; drawing one that
    // does not load draws the captions only.
    void pictureFiles()
    {
        const QString meridian = QStringLiteral(":/images/meridians/lungs-meridian.png");
        MultiImagePanel panel;
        panel.addPictureFile(meridian, QStringLiteral("Lungs"));
        panel.addPictureFile(QStringLiteral(":/images/none.png"), QStringLiteral("None"));
        panel.addPictureFile(meridian);
        // Replaces an entry that was given by file and has not been drawn yet. The pixmap has to
        // win over the file name, which the 4 x 4 size at the end of the test confirms.
        panel.replacePicture(2, solid(QSize(4, 4), Qt::red));
        QCOMPARE(panel.count(), 3);

        // Adding and replacing moved the selection, and render() draws only the current picture,
        // so the one under test is selected first.
        panel.changeImage(0);
        // Still null here, because nothing has been drawn; the render() that follows is what fills
        // it.
        QVERIFY(panel.scaledPicture(0).isNull());
        render(panel, QSize(100, 200));
        QVERIFY(!panel.scaledPicture(0).isNull());
        // getImage() gives the picture at its own size, not the copy scaled to the 100 x 200 area.
        QCOMPARE(panel.getImage(0).size(), loadPixmapFromResource(meridian).size());
        QCOMPARE(panel.getTopText(0), QStringLiteral("Lungs"));

        panel.changeImage(1);
        panel.setBgColor(Qt::white);
        // On a white background all other pixels are caption ink. Less than 40 of the 200 rows
        // means that no picture was drawn.
        QVERIFY(extent(render(panel, QSize(100, 200)), Qt::white, true).height() < 40);
        QVERIFY(panel.getImage(1).isNull());
        QCOMPARE(panel.getImage(2).size(), QSize(4, 4));
    }

    void picture()
    {
        MultiImagePanel panel;
        panel.setBgColor(QColor(0, 0, 0, 0));
        // The size is in logical pixels: 100 x 50 at ratio 2.0 makes a pixmap of 200 x 100 device
        // pixels.
        const QPixmap pixmap = panel.getAsPicture(QSize(100, 50), 2.0);
        QCOMPARE(pixmap.size(), QSize(200, 100));
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);
        // The panel's background is fully transparent, yet the saved picture must come out opaque
        // white.
        QCOMPARE(pixmap.toImage().pixelColor(10, 10), QColor(Qt::white));
    }

    // A saved picture keeps its captions whole at a narrow width, in any script, and close to
    // the picture: no caption ink touches an edge of the picture, and the picture starts right
    // under the top caption.
    void savedCaptionsWhole_data()
    {
        QTest::addColumn<QString>("top");
        QTest::newRow("time and name") << QStringLiteral("2024-03-05 13_07 - Anna Berg");
        // Without a space there is no word boundary to wrap at, so the caption must be kept whole
        // some other way.
        QTest::newRow("one long word")
            << QStringLiteral("Donaudampfschifffahrtsgesellschaftskapit\u00e4nsm\u00fctze");
        // The two outer escapes are Unicode isolate marks; they keep the line left to right
        // although the name inside runs right to left.
        QTest::newRow("Arabic") << QStringLiteral(
            "\u2066"
            "2024-03-05 13_07 - \u0622\u0646\u0627 \u0628\u064a\u0631\u063a\u2069");
    }

    void savedCaptionsWhole()
    {
        QFETCH(QString, top);
        MultiImagePanel panel;
        panel.setBgColor(Qt::white);
        panel.setTextColor(Qt::black);
        panel.addPicture(solid(QSize(100, 100), Qt::red), top, QStringLiteral("Energy 52.1"));
        const double scale = 3.0;
        // 180 x 360 at scale 3 gives 540 x 1080 device pixels, and all the measures below are in
        // those.
        const QImage picture = panel.getAsPicture(QSize(180, 360), scale).toImage();
        const QRect red = extent(picture, Qt::red);
        QVERIFY(red.isValid());
        // Caption ink: anything but the background and the picture.
        QRect above;
        QRect below;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor colour = picture.pixelColor(x, y);
                // Blended grey pixels at glyph edges pass this test and count as ink, so even a
                // faint trace at the border is noticed.
                if (colour == Qt::white || colour == Qt::red)
                    continue;
                if (y < red.top())
                    above |= QRect(x, y, 1, 1);
                else if (y > red.bottom())
                    below |= QRect(x, y, 1, 1);
            }
        }
        for (const QRect& ink : {above, below}) {
            QVERIFY(ink.isValid());
            // Ink in the outermost row or column would be a sign of a cut caption, so at least one
            // clear pixel is required on each side.
            QVERIFY2(ink.left() > 0 && ink.right() < picture.width() - 1 && ink.top() > 0
                    && ink.bottom() < picture.height() - 1,
                qPrintable(QStringLiteral("ink %1,%2 %3x%4")
                               .arg(ink.x())
                               .arg(ink.y())
                               .arg(ink.width())
                               .arg(ink.height())));
        }
        // No band between a caption and the picture: the gap is a few logical pixels.
        QVERIFY2(red.top() - above.bottom() < 10 * scale, qPrintable(QString::number(red.top())));
        // Ten logical pixels at scale 3 allow a gap of under 30 device pixels.
        QVERIFY(below.top() - red.bottom() < 10 * scale);
        // The captions may take height but not width: the square picture spans all 540 columns.
        QCOMPARE(red.width(), picture.width());
    }

    void magnifier()
    {
        MultiImagePanel panel;
        panel.addPicture(solid(QSize(10, 10), Qt::red));
        // Sets the right edge that the clamping below works against: the last column is 199.
        panel.resize(200, 100);
        // Until zooming is allowed, a press must not bring up the lens, though lens() can already
        // be called.
        QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(100, 50));
        QVERIFY(!panel.lens()->isVisible());

        panel.setCanZoom(true);
        QVERIFY(panel.hasMouseTracking());
        // x = 250 lies outside the 200 pixel wide panel on purpose, to force the clamp to 199.
        QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(250, 50));
        LensWidget* lens = panel.lens();
        // The panel itself is never shown, so the lens can be visible only as a window of its own.
        // That is why its geometry is compared with global coordinates.
        QVERIFY(lens->isVisible());
        // An odd side has a true middle pixel: 99 pixels on either side of offset 99.
        QCOMPARE(lens->size(), QSize(199, 199));
        // Clamped to the panel's right edge; the enlarged picture is centred on that point.
        const QPoint edge = panel.mapToGlobal(QPoint(199, 50));
        QCOMPARE(lens->geometry().left() + 99, edge.x());
        QCOMPARE(lens->geometry().top() + 99, edge.y());
        // The lens enlarges three times, so panel point (199, 50) becomes (597, 150) in the
        // enlarged picture.
        QCOMPARE(lens->zoomedPoint(), QPoint(199 * 3, 50 * 3));

        QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(250, 50));
        QVERIFY(!lens->isVisible());
    }

    void simpleImagePanel()
    {
        SimpleImagePanel panel;
        QSignalSpy clicked(&panel, &SimpleImagePanel::clicked);
        panel.setPicture(solid(QSize(30, 20), Qt::red));
        QCOMPARE(panel.size(), QSize(30, 20));
        // Zoom factors below 1 are not taken; the zoom stays at 1.
        panel.setZoom(0);
        panel.setZoom(-2);
        QCOMPARE(panel.zoom(), 1);
        panel.setZoom(2);
        // Equal minimum and maximum fix the widget at the zoomed size: 30 x 20 times 2.
        QCOMPARE(panel.minimumSize(), QSize(60, 40));
        QCOMPARE(panel.maximumSize(), QSize(60, 40));
        // The signal comes on the press alone, with no release needed.
        QTest::mousePress(&panel, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }

    void simpleLabel()
    {
        SimpleLabel label;
        QSignalSpy changed(&label, &SimpleLabel::textChanged);
        label.setText(QStringLiteral("Session 1"));
        // Writes the same text through the property system; an unchanged text must not emit again.
        label.setProperty("text", QStringLiteral("Session 1"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(label.sizePolicy().controlType(), QSizePolicy::Label);
    }
};

GLIMORA_TEST_MAIN(TestMultiImagePanel)
#include "tst_multiimagepanel.moc"

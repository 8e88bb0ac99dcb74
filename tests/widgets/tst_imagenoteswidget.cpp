/*
 * Checks where the notes widget puts its picture and its labels, and how clicks and selection
 * reach the notes. The tests paint a red SVG from a temporary directory and find the picture again
 * by looking for red pixels. Label rectangles are read only after the widget has been painted at
 * the wanted size, by render() or grab(), so they match that size.
 */
#include "widgets/imagenoteswidget.h"

#include "testsupport.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
// A 100 x 200 picture filled with one colour.
const char* tallPicture = "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='200'>"
                          "<rect width='100' height='200' fill='#ff0000'/></svg>";

// Paints at any size without showing or resizing the widget. The black fill makes pixels that the
// widget leaves unpainted stand out.
QImage render(ImageNotesWidget& widget, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    widget.paintTo(painter, image.rect());
    return image;
}

// The columns and rows holding pure red.
QRect redExtent(const QImage& image)
{
    // Starts as a null rectangle, which the union ignores, so an image without red returns a null
    // one. Blended edge pixels are not pure red and do not count.
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == QColor(Qt::red))
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}
} // namespace

class TestImageNotesWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The file is closed, and its data flushed, when this local object goes out of scope,
        // before the first test loads it.
        QFile file(m_dir.filePath(QStringLiteral("spine.svg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(tallPicture);
    }

    // The width sets the scale: 188 / 100 = 1.88 is less than 388 / 200 = 1.94, so the height is
    // 200 * 1.88 = 376. The 12 rows left over stay below the picture.
    void withoutNotesThePictureTakesTheContent()
    {
        ImageNotesWidget widget;
        widget.setVectorImage(m_dir.filePath(QStringLiteral("spine.svg")));
        // Content 188 x 388 inside the 6-pixel margin; the picture keeps its aspect ratio.
        QCOMPARE(redExtent(render(widget, QSize(200, 400))), QRect(6, 6, 188, 376));
    }

    void labelLayout()
    {
        ImageNotesWidget widget;
        widget.setVectorImage(m_dir.filePath(QStringLiteral("spine.svg")));
        for (const char* text : {"C1-C7", "T1-T12", "L1-L5", "S1-S5"})
            widget.addValue(QString::fromLatin1(text), Qt::blue, QPointF(0.5, 0.25));
        // Without a margin the four labels share the full 400 pixels, 100 each.
        widget.setMargin(0);
        const QImage image = render(widget, QSize(300, 400));

        const QVector<ImageNoteValue>& notes = widget.notes();
        const int height = notes.first().labelRect.height();
        QVERIFY(height <= 100);
        for (int j = 0; j < 4; ++j) {
            // Each label is centred in its own slot: with a height of 20, the second one would
            // start at 100 + 40 = 140.
            QCOMPARE(notes.at(j).labelRect.top(), j * 100 + (100 - height) / 2);
            // QRect::right() is the last column inside, so 299 touches the edge of a 300-pixel
            // image.
            QCOMPARE(notes.at(j).labelRect.right(), 299);
        }
        // The picture stops the margin left of the labels.
        const QRect red = redExtent(image);
        QVERIFY(red.right() < notes.first().labelRect.left());
    }

    void pressOnALabel()
    {
        ImageNotesWidget widget;
        widget.setVectorImage(m_dir.filePath(QStringLiteral("spine.svg")));
        widget.addValue(QStringLiteral("Neck"), Qt::darkGreen, QPointF(0.5, 0.1));
        widget.addValue(QStringLiteral("Back"), Qt::darkRed, QPointF(0.5, 0.6));
        widget.resize(300, 300);
        widget.grab();
        QSignalSpy clicked(&widget, &ImageNotesWidget::clickedOnNote);
        QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.notes().at(1).labelRect.center());
        // This point lies on no label, so the count stays at 1.
        QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().toInt(), 1);

        widget.select(1);
        QVERIFY(widget.notes().at(1).selected);
        // An index of -1 clears the selection.
        widget.select(-1);
        QVERIFY(!widget.notes().at(0).selected && !widget.notes().at(1).selected);
    }

    void paletteChangeRepaintsWithNewColours()
    {
        ImageNotesWidget widget;
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Window, QColor(30, 30, 30));
        widget.setPalette(palette);
        QCOMPARE(render(widget, QSize(50, 50)).pixelColor(2, 2), QColor(30, 30, 30));
    }

private:
    QTemporaryDir m_dir;
};

GLIMORA_TEST_MAIN(TestImageNotesWidget)
#include "tst_imagenoteswidget.moc"

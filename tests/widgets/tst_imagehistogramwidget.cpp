/*
 * Checks how a 256-level histogram keeps its counts and colours, paints them and reports the level
 * under the mouse. Small helpers build grey palettes and send mouse moves. Some tests drive the
 * whole widget, while others use the private class directly, which can paint into an image without
 * any widget. Where a test needs the histogram area, it paints first and then derives its mouse or
 * pixel positions from that rectangle.
 */
#include "app/colortable.h"
#include "widgets/imagehistogramwidget.h"
#include "widgets/imagehistogramwidget_p.h"

#include "testsupport.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>

namespace {
// Sends the move straight to the widget, so it is handled before the call returns and the real
// pointer plays no part.
void moveMouse(QWidget& widget, int x)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(x, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

// Keep count + offset within 256: qRgba stores only the low byte of each channel, so a value of
// 256 would wrap to 0.
QVector<unsigned int> greys(int count, int offset = 0)
{
    QVector<unsigned int> colors;
    for (int i = 0; i < count; ++i)
        colors.append(qRgba(i + offset, i + offset, i + offset, 0));
    return colors;
}
} // namespace

class TestImageHistogramWidget : public QObject
{
    Q_OBJECT

private slots:
    void countsAndColours()
    {
        ImageHistogramWidget widget;
        std::array<int, 256> counts {};
        counts[0] = 7;
        counts[255] = 9;
        widget.loadHistogram(greys(256), counts);
        QCOMPARE(widget.spectrumValue(0), 7);
        QCOMPARE(widget.spectrumValue(255), 9);
        // Levels outside 0 to 255 read as 0 on both sides.
        QCOMPARE(widget.spectrumValue(256), 0);
        QCOMPARE(widget.spectrumValue(-1), 0);
        // The alpha byte is ignored.
        QCOMPARE(widget.histogram()->color(10), QColor(10, 10, 10));

        // A shorter palette changes only the first levels.
        widget.loadColors(greys(3, 100), false);
        QCOMPARE(widget.histogram()->color(2), QColor(102, 102, 102));
        QCOMPARE(widget.histogram()->color(3), QColor(3, 3, 3));
    }

    void columnWidth_data()
    {
        QTest::addColumn<int>("areaWidth");
        QTest::addColumn<int>("column");
        // The widths follow areaWidth / 256 rounded down, but at least 1: 600 gives 2, while 200
        // would give 0 and leave nothing to draw.
        QTest::newRow("narrow") << 200 << 1;
        QTest::newRow("300") << 300 << 1;
        QTest::newRow("600") << 600 << 2;
        QTest::newRow("1024") << 1024 << 4;
    }

    void columnWidth()
    {
        QFETCH(int, areaWidth);
        QFETCH(int, column);
        QCOMPARE(ImageHistogramWidgetPrivate::columnWidth(areaWidth), column);
    }

    void marker()
    {
        ImageHistogramWidget widget;
        std::array<int, 256> counts {};
        counts[40] = 100;
        widget.loadHistogram(greys(256), counts);
        widget.resize(600, 200);
        // grab() paints the widget at its new size, so the area read next belongs to 600 x 200.
        widget.grab();
        const QRect area = widget.histogram()->histogramArea();
        QVERIFY(area.width() > 256);
        QSignalSpy selected(&widget, &ImageHistogramWidget::histogramSelected);

        const int perLevel = area.width() / 256;
        // The 10.5 aims at the middle of level 10, so rounding to a whole pixel does not slip into
        // level 9 or 11.
        const int level10 = area.left() + int(10.5 * area.width() / 256.0);
        moveMouse(widget, level10);
        moveMouse(widget, level10 + (perLevel > 2 ? 1 : 0));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.last().first().toInt(), 10);
        QCOMPARE(widget.histogram()->marker(), 10);

        moveMouse(widget, area.left() - 3);
        moveMouse(widget, area.left() - 1);
        // Two moves within one level, or two outside the area, count as one selection; -1 means no
        // level.
        QCOMPARE(selected.count(), 2);
        QCOMPARE(selected.last().first().toInt(), -1);

        moveMouse(widget, area.right());
        QCOMPARE(selected.last().first().toInt(), 255);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&widget, &leave);
        QApplication::sendEvent(&widget, &leave);
        // The signals so far are 10, -1, 255 and -1. The second leave adds none, because the
        // selection is already -1.
        QCOMPARE(selected.count(), 4);
        QCOMPARE(selected.last().first().toInt(), -1);
    }

    void onlyLevelZeroDrawsNoColumns()
    {
        ImageHistogramWidgetPrivate histogram;
        std::array<int, 256> counts {};
        counts[0] = 1000;
        histogram.loadCounts(counts);
        histogram.loadColors(greys(256));
        histogram.setMarker(0);
        QImage image(400, 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            // The inner scope ends the painter before the image is read.
            QPainter painter(&image);
            histogram.paintTo(painter, image.rect(), false);
        }
        const QRect area = histogram.histogramArea();
        // The loops start and stop one pixel inside the area, which leaves its border lines out of
        // the comparison.
        for (int x = area.left() + 1; x < area.right(); x += 7) {
            for (int y = area.top() + 1; y < area.bottom(); y += 5)
                QCOMPARE(image.pixelColor(x, y), QColor(Qt::white));
        }
    }
};

GLIMORA_TEST_MAIN(TestImageHistogramWidget)
#include "tst_imagehistogramwidget.moc"

/*
 * Checks a strip of page numbers that folds hidden pages into an ellipsis when space is short. The
 * helpers share one notation, block texts joined by spaces: stripWidth() measures such a strip in
 * the widget's font, layOut() gives the widget that width and makes it paint, and shown() reads
 * the resulting blocks back as a strip. Because widths come from the actual font, the expectations
 * hold on machines with different fonts. Blocks are read or pressed only after layOut(), since
 * they are the product of a layout.
 */
#include "widgets/pagednavigationwidget.h"

#include "testsupport.h"

#include <QSignalSpy>

namespace {
// The width of the blocks of a strip written as "1 … 23 24 25 … 50".
int stripWidth(const QWidget& widget, const QString& strip)
{
    const QFontMetrics metrics(widget.font());
    // Each block is its text's advance plus 3 pixels on either side, with no gap between blocks.
    // "1 2" is thus two advances plus 12.
    int width = 0;
    for (const QString& text : strip.split(QLatin1Char(' ')))
        width += metrics.horizontalAdvance(text) + 2 * 3;
    return width;
}

// Joins with the same single space that stripWidth() splits on, so one expected string serves for
// both measuring and comparing.
QString shown(const PagedNavigationWidget& widget)
{
    QStringList texts;
    for (const PagedNavigationBlock& block : widget.blocks())
        texts << block.text;
    return texts.join(QLatin1Char(' '));
}

void layOut(PagedNavigationWidget& widget, int width)
{
    widget.resize(width, widget.sizeHint().height());
    // The widget is never shown, so resize() alone would leave its events pending. grab() renders
    // it, which brings the layout up to date before blocks() is read.
    widget.grab();
}

// Presses at half height, so only x decides which block is hit.
void press(QWidget& widget, int x, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(&widget, button, {}, QPoint(x, widget.height() / 2));
}
} // namespace

class TestPagedNavigationWidget : public QObject
{
    Q_OBJECT

private slots:
    void navigation_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("expectedCount");
        QTest::addColumn<int>("expectedCurrent");
        // Without pages the current page still reads 1, not 0 or the 5 that was asked for.
        QTest::newRow("no pages") << 0 << 5 << 0 << 1;
        // The current page is brought into 1 to count: 0 becomes 1 here, and 15 of 10 becomes 10
        // in the next row.
        QTest::newRow("current 0") << 10 << 0 << 10 << 1;
        QTest::newRow("current past the end") << 10 << 15 << 10 << 10;
        // A million is the largest count taken. One more is refused as a whole, so the 3 pages and
        // page 2 set beforehand remain.
        QTest::newRow("too many pages: nothing changes") << 1000001 << 1 << 3 << 2;
        QTest::newRow("a million pages") << 1000000 << 7 << 1000000 << 7;
    }

    void navigation()
    {
        QFETCH(int, count);
        QFETCH(int, current);
        QFETCH(int, expectedCount);
        QFETCH(int, expectedCurrent);
        PagedNavigationWidget widget;
        // A known state to fall back on: without it, a refused call could not be told from one
        // that reset the widget.
        widget.setNavigation(3, 2);
        widget.setNavigation(count, current);
        QCOMPARE(widget.pageCount(), expectedCount);
        QCOMPARE(widget.currentPage(), expectedCurrent);
    }

    void folding_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("strip");
        const QString ellipsis(QChar(0x2026));
        // The first and last page stay in the strip, and pages up to two away from the current one
        // are kept. Page 1 has no neighbours on its left, so only the right side folds.
        QTest::newRow("first page: folds on the right")
            << 50 << 1 << QStringLiteral("1 2 3 %1 50").arg(ellipsis);
        QTest::newRow("last page: folds on the left")
            << 50 << 50 << QStringLiteral("1 %1 48 49 50").arg(ellipsis);
        // Pages 23 to 27 are two on either side of 25. A single arg() call fills both %1 places.
        QTest::newRow("middle page: folds on both sides")
            << 50 << 25 << QStringLiteral("1 %1 23 24 25 26 27 %1 50").arg(ellipsis);
        // Two to the left of page 3 is page 1, so the run joins the start and needs no ellipsis
        // there.
        QTest::newRow("near the start")
            << 30 << 3 << QStringLiteral("1 2 3 4 5 %1 30").arg(ellipsis);
        QTest::newRow("all fit") << 10 << 4 << QStringLiteral("1 2 3 4 5 6 7 8 9 10");
        QTest::newRow("one page") << 1 << 1 << QStringLiteral("1");
    }

    void folding()
    {
        QFETCH(int, count);
        QFETCH(int, current);
        QFETCH(QString, strip);
        PagedNavigationWidget widget;
        widget.setNavigation(count, current);
        // The widget gets exactly the width of the expected strip, so it must fold no further than
        // that strip and no less.
        const int width = stripWidth(widget, strip);
        layOut(widget, width);
        QCOMPARE(shown(widget), strip);
        QCOMPARE(widget.totalBlocksWidth(), width);
        // With no pixel to spare, centring puts the first block at 0.
        QCOMPARE(widget.blocks().first().x, 0);
    }

    void centredAndOverflowing()
    {
        PagedNavigationWidget widget;
        widget.setNavigation(5, 3);
        const int width = stripWidth(widget, QStringLiteral("1 2 3 4 5"));
        // 41 spare pixels halve to 20 in whole numbers; the odd one goes to the right.
        layOut(widget, width + 41);
        QCOMPARE(widget.blocks().first().x, 20);

        // Too narrow even for the shortest fold: it stops there and overflows both edges.
        widget.setNavigation(50, 25);
        layOut(widget, 10);
        const QString ellipsis(QChar(0x2026));
        // First, current and last page are never folded away, however narrow the widget.
        QCOMPARE(shown(widget), QStringLiteral("1 %1 25 %1 50").arg(ellipsis));
        // The same centring formula gives a negative start here. A strip of 61 pixels in a width
        // of 10 would start at -51 / 2 = -25, as division drops the fraction.
        QCOMPARE(widget.blocks().first().x, (10 - widget.totalBlocksWidth()) / 2);
        QVERIFY(widget.blocks().first().x < 0);
    }

    void nothingForNoPages()
    {
        PagedNavigationWidget widget;
        widget.setNavigation(0, 5);
        layOut(widget, 200);
        // currentPage() reads 1 for an empty widget, but that must not produce a block.
        QVERIFY(widget.blocks().isEmpty());
    }

    void pressAndHover()
    {
        PagedNavigationWidget widget;
        widget.setNavigation(50, 1);
        const QString ellipsis(QChar(0x2026));
        layOut(widget, stripWidth(widget, QStringLiteral("1 2 3 %1 50").arg(ellipsis)));
        QSignalSpy selected(&widget, &PagedNavigationWidget::pageSelected);
        // The blocks are "1", "2", "3", the ellipsis and "50", so index 3 is the fold and index 4
        // the last page.
        const QVector<PagedNavigationBlock> blocks = widget.blocks();
        auto middle = [](const PagedNavigationBlock& block) { return block.x + block.width / 2; };

        // Pressing the page that is already current still emits. The ellipsis and the right button
        // do not, so four presses give two signals, for pages 1 and 50.
        press(widget, middle(blocks.at(0)));
        press(widget, middle(blocks.at(3)));
        press(widget, middle(blocks.at(4)), Qt::RightButton);
        press(widget, middle(blocks.at(4)));
        QCOMPARE(selected.count(), 2);
        QCOMPARE(selected.at(0).first().toInt(), 1);
        QCOMPARE(selected.at(1).first().toInt(), 50);

        // The events go straight to the widget, so the outcome does not depend on where the real
        // pointer is.
        QMouseEvent move(QEvent::MouseMove, QPoint(middle(blocks.at(3)), 5), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &move);
        // -2 means that no page is hovered. It is the answer over the ellipsis and again after the
        // pointer has left.
        QCOMPARE(widget.hoveredPage(), -2);
        QMouseEvent onPage(QEvent::MouseMove, QPoint(middle(blocks.at(2)), 5), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &onPage);
        QCOMPARE(widget.hoveredPage(), 3);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&widget, &leave);
        QCOMPARE(widget.hoveredPage(), -2);
    }

    void fontChangeMeasuresAgain()
    {
        PagedNavigationWidget widget;
        widget.setNavigation(10, 1);
        layOut(widget, 1000);
        const int before = widget.totalBlocksWidth();
        QFont font = widget.font();
        font.setPointSize(font.pointSize() * 2);
        widget.setFont(font);
        // Painting again is what brings the new metrics into the layout; the width of 1000 stays
        // the same, so only the font can widen the blocks.
        widget.grab();
        QVERIFY(widget.totalBlocksWidth() > before);
    }
};

GLIMORA_TEST_MAIN(TestPagedNavigationWidget)
#include "tst_pagednavigationwidget.moc"

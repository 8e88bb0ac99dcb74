/*
 * Checks how single plot series place their markers, lines, bars and boxes, and what they report
 * under the mouse. Many tests build axes, fill a series, draw it through drawSeries into a small
 * picture and then compare the rectangles the series stored with computed positions, or read
 * pixels back. Drawing has to come first there, because a stored rectangle is null until its
 * series has been drawn. Other tests call the static rectangle functions directly, so the
 * arithmetic is checked without a painter. One fixed drawing area keeps the expected numbers easy
 * to derive.
 */
#include "plottesthelpers.h"
#include "widgets/plotboxwhiskers.h"
#include "widgets/plotgradienthistogram.h"
#include "widgets/plothistogram.h"
#include "widgets/plotmultipointsarray.h"
#include "widgets/plotnumericaxis.h"
#include "widgets/plotpointsarray.h"
#include "widgets/plotsymbolicaxis.h"

#include "testsupport.h"

#include <QPainter>

namespace {
// Both corners belong to the rectangle, so the columns are 10 to 309, the rows 10 to 209, and
// bottom() is 209. On an axis from 0 to 10 one unit is 30 pixels across or 20 pixels up: value 5
// lies at row 209 - 100 = 109. The expected positions below are built from these numbers.
const QRect Area(QPoint(10, 10), QPoint(309, 209)); // W = 300, H = 200

// Draws one series into a white picture over the given axes, as the chart would.
QImage drawSeries(
    QPlotBase& series, QPlotAxis& x, QPlotAxis& y, int groupSize = 1, int groupIndex = 0)
{
    // The picture leaves a margin of ten pixels around Area. It must be filled first, because a
    // new QImage holds uninitialised pixels and the tests expect white where nothing was drawn.
    QImage image(320, 220, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Whatever a series paints beyond Area is cut off, so the margin stays white.
    painter.setClipRect(Area);
    series.draw(painter, &x, &y, QPoint(0, 0), Area, groupSize, groupIndex);
    return image;
}
} // namespace

// Qt Test runs the private slots one after the other in the order of declaration, initTestCase
// first. A slot with the name of a test plus _data fills the table for that test, which then runs
// once per row. Q_OBJECT in a .cpp file needs the moc output included at the end, or the
// meta-object code that finds the slots is not there.
class TestPlotSeries : public QObject
{
    Q_OBJECT

private slots:
    // The font is set before the first test, since whether a bar label fits into its bar depends
    // on the size of the text.
    void initTestCase() { PlotTest::useFixedFont(); }

    void markerRectangles_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QRect>("rect");

        // Centre (50, 60), size 6.
        QTest::newRow("circle") << 0 << QRect(44, 54, 12, 12);
        QTest::newRow("square") << 1 << QRect(44, 54, 12, 12);
        // The size does not mean the same for each type. The circle reaches 6 pixels from the
        // centre, starting at 50 - 6 = 44 and 12 wide, while the diamond reaches 3, from 47 to 53
        // with both ends included.
        QTest::newRow("diamond") << 2 << QRect(QPoint(47, 57), QPoint(53, 63));
        QTest::newRow("fixed triangle") << 3 << QRect(46, 56, 8, 8);
        QTest::newRow("inverted triangle") << 4 << QRect(QPoint(47, 57), QPoint(52, 63));
        QTest::newRow("plus") << 5 << QRect(45, 55, 11, 11);
        QTest::newRow("cross") << 6 << QRect(45, 55, 11, 11);
        QTest::newRow("asterisk") << 7 << QRect(44, 54, 12, 12);
        // One pixel more on each side than the circle: columns 43 to 56 instead of 44 to 55.
        QTest::newRow("sphere") << 8 << QRect(43, 53, 14, 14);
        // The numbers 9 and -1 lie just outside the listed types 0 to 8 and must fall back to the
        // circle's rectangle instead of leaving the point without a marker.
        QTest::newRow("unknown type is a circle") << 9 << QRect(44, 54, 12, 12);
        QTest::newRow("negative type is a circle") << -1 << QRect(44, 54, 12, 12);
    }

    void markerRectangles()
    {
        QFETCH(int, type);
        QFETCH(QRect, rect);
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QRect actual;
        // The extent comes back through the last argument, which goes in as a null rectangle.
        QPlotBase::drawPointMarker(
            painter, 50, 60, type, 6, QPen(Qt::red), QBrush(Qt::red), actual);
        QCOMPARE(actual, rect);
        // Painting has to end before the picture is read back.
        painter.end();
        // Every marker paints inside the rectangle it reports (outlines add one pixel).
        const QRect painted = actual.adjusted(0, 0, 1, 1);
        // The difference of the two counts is the white outside the marker. For the circle,
        // painted is 13 by 13, so 10000 - 169 = 9831 pixels must still be white, and one stray
        // pixel fails the comparison. The last check makes sure that something was drawn at all.
        const int white = PlotTest::countColor(image, image.rect(), Qt::white);
        const int whiteInside = PlotTest::countColor(image, painted, Qt::white);
        QCOMPARE(white - whiteInside, 100 * 100 - painted.width() * painted.height());
        QVERIFY(whiteInside < painted.width() * painted.height());
    }

    void errorsAreNormalised_data()
    {
        QTest::addColumn<double>("upper");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("storedUpper");
        QTest::addColumn<double>("storedLower");

        // An error of zero or less counts as not given. If neither is given both become 0; if one
        // is, it serves for both sides, so 0 and 2 are stored as 2 and 2.
        QTest::newRow("both negative") << -1.0 << -2.0 << 0.0 << 0.0;
        QTest::newRow("zero and positive") << 0.0 << 2.0 << 2.0 << 2.0;
        QTest::newRow("opposite signs") << -1.0 << 2.0 << 2.0 << 2.0;
        QTest::newRow("both positive") << 1.0 << 2.0 << 1.0 << 2.0;
    }

    void errorsAreNormalised()
    {
        QFETCH(double, upper);
        QFETCH(double, lower);
        QFETCH(double, storedUpper);
        QFETCH(double, storedLower);
        QPlotPointsArray series("s", QPen(Qt::red), QPen(Qt::black));
        series.addPoint(1.0, 2.0, upper, lower);
        QCOMPARE(series.points.at(0).upperError, storedUpper);
        QCOMPARE(series.points.at(0).lowerError, storedLower);
        QVERIFY(series.points.at(0).rect.isNull());
        // The error pen follows the colour of the new pen but not its width: blue with width 3
        // gives blue with width 1.
        series.setPen(QPen(Qt::blue, 3));
        QCOMPARE(series.errorsPen.color(), QColor(Qt::blue));
        QCOMPARE(series.errorsPen.width(), 1);
    }

    void valueStrings()
    {
        QCOMPARE(QPlotBase::getValueStringRepr(3.14159, QString(), 2), QString("3.14"));
        QCOMPARE(QPlotBase::getValueStringRepr(2.4, QString(), 0), QString("2"));
        // A printf format takes precedence over the number of decimals, so the 0 has no effect
        // here.
        QCOMPARE(QPlotBase::getValueStringRepr(2.5, "%.3f kg", 0), QString("2.500 kg"));
    }

    void pointsStopAtTheLastCategory()
    {
        QPlotSymbolicAxis x("C", {"a", "b", "c"});
        QPlotNumericAxis y("V", 0.0, 10.0, 11, 0, 0, false);
        QPlotPointsArray series("s", QPen(Qt::red), QPen(Qt::black));
        series.setPointsVisibility(true);
        series.hoverEnabled = true;
        // Over a category axis a point is placed by its index, so five points meet three
        // categories and the last two have no place.
        for (int i = 0; i < 5; ++i)
            series.addPoint(5.0, 0, 0, 0, {{"i", i}});
        const QImage image = drawSeries(series, x, y);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!series.points.at(i).rect.isNull());
        QVERIFY(series.points.at(3).rect.isNull());
        // The line ends at the third point.
        const int row = Area.bottom() - 100;
        // Each slot is 100 wide. The third begins 200 pixels in and has its centre 50 further on,
        // at column 260.
        const int third = Area.left() + 200 + 50;
        QCOMPARE(PlotTest::pixel(image, third - 10, row), QColor(Qt::red));
        QCOMPARE(PlotTest::pixel(image, third + 10, row), QColor(Qt::white));

        PlotValue hit;
        QVERIFY(series.getPlotValue(third, row, hit));
        QCOMPARE(hit.data.value("i").toInt(), 2);
        // Column 300 still belongs to the third slot, which ends at 309, but it is too far from
        // the marker to count as a hit.
        QVERIFY(!series.getPlotValue(third + 40, row, hit));
        series.hoverEnabled = false;
        QVERIFY(!series.getPlotValue(third, row, hit));
    }

    void pointsOutsideTheAreaKeepTheirRectangle()
    {
        QPlotNumericAxis x("X", 0.0, 10.0, 11, 0, 0, false);
        QPlotNumericAxis y("V", 0.0, 10.0, 11, 0, 0, false);
        QPlotPointsArray series("s", QPen(Qt::red), QPen(Qt::black));
        series.setPointsVisibility(true);
        series.addPoint(5.0, 5.0, 0, 0);
        drawSeries(series, x, y);
        const QRect first = series.points.at(0).rect;
        // The value 5 now lies below the axis range. The second draw must neither clear nor move
        // the stored rectangle, so a rectangle read after a draw can stem from an earlier one.
        y.setLimits(20.0, 30.0);
        drawSeries(series, x, y);
        QCOMPARE(series.points.at(0).rect, first);
    }

    void errorBarsAndProjections()
    {
        QPlotNumericAxis x("X", 0.0, 10.0, 11, 0, 0, false);
        QPlotNumericAxis y("V", 0.0, 10.0, 11, 0, 0, false);
        QPlotPointsArray series("s", QPen(Qt::red), QPen(Qt::blue));
        series.setLinesVisibility(false);
        series.errorsVisible = true;
        // The spacing is in pixels. The points lie 60, 120 and 240 pixels from the left edge, so
        // the second is too close to its neighbour and the third is far enough away.
        series.errorsMinSpacing = 100;
        series.projectionsVisible = true;
        // The first argument is the value on the Y axis and the second the X coordinate, followed
        // by the upper and the lower error. This point lies at row 109 and column 10 + 2 * 30 =
        // 70.
        series.addPoint(5.0, 2.0, 1.0, 2.0);
        series.addPoint(5.0, 4.0, 1.0, 1.0); // 60 pixels from the first: skipped
        series.addPoint(5.0, 8.0, 1.0, 1.0);
        const QImage image = drawSeries(series, x, y);
        const int row = Area.bottom() - 100;
        const int x1 = Area.left() + 60;
        // Three pixels beside the stem, blue can come from a cap but not from the stem. The upper
        // error of 1 puts its cap 20 rows up, the lower error of 2 puts it 40 rows down.
        QCOMPARE(PlotTest::pixel(image, x1 + 3, row - 20), QColor(Qt::blue)); // upper cap
        QCOMPARE(PlotTest::pixel(image, x1 - 3, row + 40), QColor(Qt::blue)); // lower cap
        QCOMPARE(PlotTest::pixel(image, Area.left() + 120 + 3, row - 20), QColor(Qt::white));
        QCOMPARE(PlotTest::pixel(image, Area.left() + 240 + 3, row - 20), QColor(Qt::blue));
        // The second point has lost its error bar but keeps its projection: 60 rows below it, the
        // red line towards the X axis is still there.
        QCOMPARE(PlotTest::pixel(image, Area.left() + 120, row + 60), QColor(Qt::red));
    }

    void multiPointMeansSkipEmptyCategories()
    {
        QPlotSymbolicAxis x("C", {"a", "b", "c"});
        QPlotNumericAxis y("V", 0.0, 10.0, 11, 0, 0, false);
        QPlotMultiPointsArray series("m", QPen(Qt::red));
        series.hoverEnabled = true;
        // The data list may be shorter than the value list: the first value gets the entry, the
        // second has none.
        series.addPoint({2.0, 4.0}, {{{"k", "a2"}}});
        series.addPoint({});
        series.addPoint({3.0});
        const QImage image = drawSeries(series, x, y);
        // The mean line runs from category a (value 3) straight to category c (value 3).
        const int row = Area.bottom() - 60;
        // Column 160 is the centre of the empty category b. Counting its mean as 0 would pull the
        // line down to the axis there, away from this row.
        QCOMPARE(PlotTest::pixel(image, Area.left() + 150, row), QColor(Qt::red));
        QCOMPARE(series.groups.at(0).values.at(1).data.value("k"), QVariant());
        series.setPointsVisibility(true);
        drawSeries(series, x, y);
        PlotValue hit;
        QVERIFY(series.getPlotValue(Area.left() + 50, Area.bottom() - 40, hit));
        QCOMPARE(hit.value, 2.0);
        QCOMPARE(hit.data.value("k").toString(), QString("a2"));
    }

    void seriesDrawNothingWithoutASuitableAxis()
    {
        QPlotNumericAxis numeric("N", 0.0, 10.0, 11, 0, 0, false);
        QPlotSymbolicAxis symbolic("S", {"a", "b"});
        QPlotPointsArray points("p", QPen(Qt::red), QPen(Qt::red));
        points.addPoint(1, 1, 0, 0);
        QPlotHistogram bars("h", QPen(Qt::red), QBrush(Qt::red));
        bars.addPoint(1.0);
        QPlotBoxWhiskers boxes("b", QPen(Qt::red));
        boxes.addPoint(1, 1, 1, 1, 1, Qt::red);
        QPlotBase* all[] = {&points, &bars, &boxes};
        for (QPlotBase* series : all) {
            // The points get a category axis for Y, the bars and boxes get a numeric axis for X.
            // Pens and brushes are all red, so one colour count covers the three series.
            QPlotAxis& x = series == &points ? static_cast<QPlotAxis&>(numeric) : numeric;
            QPlotAxis& y = series == &points ? static_cast<QPlotAxis&>(symbolic) : numeric;
            const QImage image = drawSeries(*series, x, y);
            QCOMPARE(PlotTest::countColor(image, image.rect(), Qt::red), 0);
        }
    }

    void verticalBarsShareTheirSlot_data()
    {
        QTest::addColumn<int>("groupSize");
        QTest::addColumn<int>("proportion");
        QTest::addColumn<QVector<int>>("lefts");
        QTest::addColumn<int>("width");

        // Slot 0 of 3 over W = 300: columns 10 .. 109, centre 60.
        QTest::newRow("one series") << 1 << 3 << QVector<int> {10 + 50 - 16} << 33;
        // The slot is divided by the larger of group size and proportion: 100 / 3 = 33 for one or
        // two series, 100 / 4 = 25 for four. The bars stand side by side around the centre, here
        // at 28 and 61, one bar width apart.
        QTest::newRow("two series")
            << 2 << 3 << QVector<int> {10 + 50 - 16 - 16, 10 + 50 - 16 + 17} << 33;
        QTest::newRow("four series divide by four")
            << 4 << 3
            << QVector<int> {10 + 50 - 12 - 37, 10 + 50 - 12 - 12, 10 + 50 - 12 + 13,
                   10 + 50 - 12 + 38}
            << 25;
        QTest::newRow("proportion 1 fills the slot") << 1 << 1 << QVector<int> {10} << 100;
    }

    void verticalBarsShareTheirSlot()
    {
        QFETCH(int, groupSize);
        QFETCH(int, proportion);
        QFETCH(QVector<int>, lefts);
        QFETCH(int, width);
        QPlotNumericAxis y("V", 0.0, 10.0, 11, 0, 0, false);
        for (int k = 0; k < groupSize; ++k) {
            const QRect rect
                = QPlotHistogram::verticalBarRect(Area, 0, 3, groupSize, k, proportion, y, 5.0, 0);
            QCOMPARE(rect.left(), lefts.at(k));
            QCOMPARE(rect.width(), width);
            QCOMPARE(rect.top(), Area.bottom() - 100);
            QCOMPARE(rect.bottom(), Area.bottom() - 1);
        }
        QPlotHistogram bars("h", QPen(Qt::red), QBrush(Qt::red));
        // A request of 0 must be stored as 1, which keeps the proportion usable as a divisor.
        bars.setMinimalProportion(proportion == 1 ? 0 : proportion);
        QCOMPARE(bars.slotProportion, proportion);
    }

    void barValuesMapFromTheAxisStart_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");

        QTest::newRow("inside") << 5.0 << 109 << 208;
        QTest::newRow("above the end is cut") << 50.0 << 10 << 208;
        // A bar shows the distance from the axis start, so -5 gives the same rectangle as 5.
        QTest::newRow("below the start mirrors") << -5.0 << 109 << 208;
        // Without any height the bar is a single row on the axis line at 209, where the other bars
        // end one row above it.
        QTest::newRow("at the start") << 0.0 << 209 << 209;
    }

    void barValuesMapFromTheAxisStart()
    {
        QFETCH(double, value);
        QFETCH(int, top);
        QFETCH(int, bottom);
        QPlotNumericAxis y("V", 0.0, 10.0, 11, 0, 0, false);
        const QRect rect = QPlotHistogram::verticalBarRect(Area, 1, 3, 1, 0, 3, y, value, 0);
        QCOMPARE(rect.top(), top);
        QCOMPARE(rect.bottom(), bottom);
    }

    void horizontalBars()
    {
        QPlotNumericAxis x("V", 0.0, 10.0, 11, 0, 0, false);
        // Slot 0 of 2 over H = 200 is the lower half; the bar is a third of it.
        const QRect rect = QPlotHistogram::horizontalBarRect(Area, 0, 2, 1, 0, 3, x, 5.0, 0);
        // The bar begins one column beside the axis line. Value 5 is 150 pixels from the start, so
        // the last column is 10 + 149 = 159.
        QCOMPARE(rect.left(), Area.left() + 1);
        QCOMPARE(rect.right(), Area.left() + 149);
        QCOMPARE(rect.height(), 33);
        QVERIFY(qAbs(rect.center().y() - (Area.bottom() - 50)) <= 1);
        // Higher group indexes stand higher.
        const QRect second = QPlotHistogram::horizontalBarRect(Area, 0, 2, 2, 1, 3, x, 5.0, 0);
        QVERIFY(second.top() < rect.top());
        // A zero bar is one pixel wide.
        QCOMPARE(QPlotHistogram::horizontalBarRect(Area, 0, 2, 1, 0, 3, x, 0.0, 0).width(), 1);
    }

    void histogramLayouts()
    {
        QPlotSymbolicAxis x("C", {"a", "b"});
        QPlotNumericAxis y("V", 0.0, 10.0, 11, 0, 0, false);
        QPlotHistogram bars("h", QPen(Qt::red), QBrush(Qt::red));
        bars.hoverEnabled = true;
        bars.addPoint(4.0);
        bars.addPoint(9.9e100); // missing: its slot stays empty
        bars.addPoint(6.0); // no third category: not drawn
        QImage image = drawSeries(bars, x, y);
        QVERIFY(!bars.bars.at(0).rect.isNull());
        QVERIFY(bars.bars.at(1).rect.isNull());
        QVERIFY(bars.bars.at(2).rect.isNull());
        // Columns 160 to 309 are the second slot. No red there means that the missing value leaves
        // no outline either.
        QCOMPARE(PlotTest::countColor(image, QRect(160, 10, 150, 200), Qt::red), 0);
        PlotValue hit;
        QVERIFY(bars.getPlotValue(bars.bars.at(0).rect.center().x(), Area.bottom() - 5, hit));
        QCOMPARE(hit.value, 4.0);

        // Category grid: value 2 stands in the second row.
        QPlotSymbolicAxis rows("R", {"r1", "r2", "r3", "r4"});
        QPlotHistogram grid("g", QPen(Qt::red), QBrush(Qt::red));
        grid.addPoint(2.0);
        grid.addPoint(0.5); // no row
        drawSeries(grid, x, rows);
        // The rows are 50 pixels high and the bar ends in the middle of its row: 209 - 50 - 25 =
        // 134. Rows count from 1, which is why 0.5 has none.
        QCOMPARE(grid.bars.at(0).rect.top(), Area.bottom() - 50 - 25);
        QCOMPARE(grid.bars.at(0).rect.bottom(), Area.bottom() - 1);
        QVERIFY(grid.bars.at(1).rect.isNull());
    }

    void barLabelsAboveShortBarsInsideTallOnes()
    {
        QPlotSymbolicAxis x("C", {"a", "b"});
        QPlotNumericAxis y("V", 0.0, 100.0, 11, 0, 0, false);
        QPlotHistogram bars("h", QPen(Qt::black), QBrush(QColor(200, 200, 255)));
        bars.showValues(true);
        // On this axis 2 gives a bar of 4 pixels, too low to hold text, and 90 gives one of 180.
        bars.addPoint(2.0);
        bars.addPoint(90.0);
        const QImage image = drawSeries(bars, x, y);
        const QRect shortBar = bars.bars.at(0).rect;
        const QRect tallBar = bars.bars.at(1).rect;
        // The strip covers 28 rows from 30 above the bar, so it stops short of the black outline,
        // which would otherwise be counted as text.
        const QRect above(shortBar.left() - 10, shortBar.top() - 30, shortBar.width() + 20, 28);
        QVERIFY(PlotTest::countColor(image, above, Qt::black) > 0);
        const QRect middle(tallBar.left() + 1, tallBar.center().y() - 8, tallBar.width() - 2, 16);
        QVERIFY(PlotTest::countColor(image, middle, Qt::black) > 0);
        const QRect overTall(tallBar.left(), tallBar.top() - 30, tallBar.width(), 28);
        QCOMPARE(PlotTest::countColor(image, overTall, Qt::black), 0);
    }

    void gradientBars()
    {
        QPlotSymbolicAxis x("C", {"a"});
        QPlotNumericAxis y("V", 0.0, 10.0, 11, 0, 0, false);
        QPlotGradientHistogram bars("g", QColor(255, 0, 0), QColor(0, 0, 255));
        bars.addPoint(10.0);
        // The axis has a single category, so this second bar has no slot; the checks look at the
        // first one.
        bars.addPoint(5.0, QColor(0, 200, 0));
        const QImage image = drawSeries(bars, x, y);
        const QRect rect = bars.bars.at(0).rect;
        // The samples lie two rows inside the bar to stay off its edge. The gradient has already
        // moved on a little there, hence limits instead of exact colours.
        const QColor top = PlotTest::pixel(image, rect.center().x(), rect.top() + 2);
        const QColor bottom = PlotTest::pixel(image, rect.center().x(), rect.bottom() - 2);
        QVERIFY(top.red() > 200 && top.blue() < 50);
        QVERIFY(bottom.blue() > 200 && bottom.red() < 50);
    }

    void boxesWithoutABoxCannotBeHovered()
    {
        QPlotSymbolicAxis x("C", {"a", "b"});
        QPlotNumericAxis y("V", 0.0, 10.0, 11, 0, 0, false);
        QPlotBoxWhiskers boxes("b", QPen(Qt::red));
        boxes.hoverEnabled = true;
        // The extents of box and whiskers are measured from the value. A negative box extent means
        // that there is no box, while the whiskers still run from 3 to 7.
        boxes.addPoint(5.0, -1.0, 1.0, 2.0, 2.0, Qt::red);
        boxes.addPoint(5.0, 1.0, 1.0, 2.0, 2.0, Qt::red);
        const QImage image = drawSeries(boxes, x, y);
        QVERIFY(boxes.boxes.at(0).rect.isNull());
        const int cx = Area.left() + 75;
        const int row = Area.bottom() - 100;
        QCOMPARE(PlotTest::pixel(image, cx, row), QColor(Qt::red)); // centre circle
        // 30 rows above the centre is value 6.5, just inside the whisker that ends at 7.
        QCOMPARE(PlotTest::pixel(image, cx, row - 30), QColor(Qt::black)); // whisker
        PlotValue hit;
        QVERIFY(!boxes.getPlotValue(cx, row, hit));
        // The second box covers the values 4 to 6, which is 20 rows each way, so 5 rows below its
        // centre is a hit.
        QVERIFY(boxes.getPlotValue(Area.left() + 225, row + 5, hit));

        // Horizontal boxes stand in slots counted from the bottom.
        QPlotNumericAxis value("V", 0.0, 10.0, 11, 0, 0, false);
        QPlotSymbolicAxis categories("C", {"a", "b"});
        const QRect rect
            = QPlotBoxWhiskers::horizontalBoxRect(Area, 0, 2, 1, 0, 3, value, boxes.boxes.at(1));
        // Value 4 lies 4 * 30 = 120 pixels from the left edge and value 6 lies 180 pixels from it.
        QCOMPARE(rect.left(), Area.left() + 120);
        QCOMPARE(rect.right(), Area.left() + 180);
        QVERIFY(rect.center().y() > Area.center().y());
    }
};

GLIMORA_TEST_MAIN(TestPlotSeries)
#include "tst_plotseries.moc"

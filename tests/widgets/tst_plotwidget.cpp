/*
 * Checks the chart as a whole: axis rounding, layout, legend, drawing order, painted pixels,
 * picture export, hover signals and the dialog that changes the Y range. The tests fill a chart
 * with axes and series, have it painted through paintTo, getAsPicture or grab, and then read the
 * plot area, the stored rectangles or the pixels. Painting comes first because it computes the
 * layout and places the series. Mouse input is sent to the widget as events, and a modal dialog is
 * served by a timer that has to be set before the click.
 */
#include "app/colortable.h"
#include "plottesthelpers.h"
#include "widgets/loneplotscaledialog.h"
#include "widgets/plotboxwhiskers.h"
#include "widgets/plothistogram.h"
#include "widgets/plotnumericaxis.h"
#include "widgets/plotpointsarray.h"
#include "widgets/plotsymbolicaxis.h"
#include "widgets/plotwidget.h"
#include "widgets/plotwidget_p.h"

#include "testsupport.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

namespace {
// The three colours differ from each other and from the white background, so a pixel tells whether
// a bar or a zone was painted there.
const QColor BarColor(0, 0, 255);
const QColor LowZone(250, 200, 200);
const QColor HighZone(200, 250, 200);

// Records how the chart asked it to draw.
class RecordingPlot : public QPlotBase
{
public:
    // The type decides how the chart groups the series: the tests use 1 for series that share a
    // slot and 0 for those drawn on their own.
    RecordingPlot(const QString& name, int type, QStringList* order)
        : QPlotBase(name, QPen(Qt::black), type)
        , m_order(order)
    {
    }
    int getPointsNumber() const override { return 0; }
    // Keeps the box the chart reserved for the swatch, so a test can check the legend without
    // looking at pixels.
    void drawLegend(QPainter&, QRect box) override { legendBox = box; }
    // Paints nothing. The appended name gives the drawing order across several series that share
    // one list.
    void draw(QPainter&, QPlotAxis*, QPlotAxis*, QPoint, QRect, int size, int index) override
    {
        groupSize = size;
        groupIndex = index;
        m_order->append(getName());
    }
    bool getPlotValue(int, int, PlotValue&) const override { return false; }

    // The value -1 stays until the first draw, which tells a series that was not drawn from one
    // drawn with index 0.
    int groupSize = -1;
    int groupIndex = -1;
    QRect legendBox;

private:
    // Borrowed from the test. It is used without a check on each draw, so it must be set and must
    // still exist when the chart paints.
    QStringList* m_order;
};

// A bar chart over three categories with two value zones.
void fillBarChart(QPlotWidget& chart)
{
    auto* y = new QPlotNumericAxis("Value", 0.0, 10.0, 11, 0, 0, false);
    y->showLabels(true);
    // A zone runs from its first number to its second: from 4 down to 0 for the low one, from 4 up
    // to 10 for the high one. They meet at 4, which barChartPixels looks for at 40 % of the
    // height.
    y->zones.append(QPlotTypifiedZone(4.0, 0.0, QPlotZoneType("low", LowZone, Qt::black)));
    y->zones.append(QPlotTypifiedZone(4.0, 10.0, QPlotZoneType("high", HighZone, Qt::black)));
    chart.setYAxis(y);
    auto* x = new QPlotSymbolicAxis("Category", {"a", "b", "c"});
    x->showLabels(true);
    chart.setXAxis(x);
    auto* bars = new QPlotHistogram("Bars", QPen(BarColor), QBrush(BarColor));
    bars->hoverEnabled = true;
    // The values go to the categories in the order they are added: 2 to a, 8 to b, 5 to c. The
    // hover test relies on 8 being the second bar.
    bars->addPoint(2.0);
    bars->addPoint(8.0);
    bars->addPoint(5.0);
    chart.addPlot(bars);
}

QPlotHistogram* barsOf(QPlotWidget& chart)
{
    // The cast is unchecked, so the chart must hold a histogram as its first series, as
    // fillBarChart leaves it.
    return static_cast<QPlotHistogram*>(chart.d()->getPlot(0));
}

// Runs the action on the dialog once it is shown modally.
void onDialog(const std::function<void(LonePlotScaleDialog*)>& action)
{
    // Opening the dialog blocks the caller, so this has to be called before the click. The timer
    // then fires inside the dialog's own event loop, when the dialog is the active modal widget. A
    // failed QVERIFY leaves just this lambda, not the test that called onDialog, and skips the
    // action.
    QTimer::singleShot(0, [action]() {
        auto* dialog = qobject_cast<LonePlotScaleDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        action(dialog);
    });
}

QCheckBox* check(LonePlotScaleDialog* dialog)
{
    // The lookup goes by object name and gives null if there is no such child; the callers use the
    // result without a check.
    return dialog->findChild<QCheckBox*>("ManualScaleCheck");
}

QDoubleSpinBox* field(LonePlotScaleDialog* dialog, const char* name)
{
    return dialog->findChild<QDoubleSpinBox*>(name);
}

void clickAt(QWidget& widget, QPoint position)
{
    // sendEvent returns after the widget has handled the press. If the press opens a modal dialog,
    // this call therefore lasts until the dialog is closed.
    QMouseEvent press(
        QEvent::MouseButtonPress, position, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
}

void moveTo(QWidget& widget, QPoint position)
{
    // The event goes straight to the widget, so no real pointer and no mouse tracking is needed.
    QMouseEvent move(QEvent::MouseMove, position, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &move);
}
} // namespace

class TestPlotWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The layout tests compare with measured text, so the font must be set before the first of
        // them runs.
        PlotTest::useFixedFont();
        // Some Qt platform plugins without a real window system warn that they do not support
        // propagateSizeHints. The pattern covers that message, which has nothing to do with the
        // charts.
        TestSupport::tolerateMessage(QRegularExpression("propagateSizeHints"));
    }

    void suitableAxisParameters_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<bool>("keepStart");
        QTest::addColumn<double>("end");
        QTest::addColumn<bool>("keepEnd");
        QTest::addColumn<bool>("useLimits");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("expectedStart");
        QTest::addColumn<double>("expectedEnd");
        QTest::addColumn<int>("divisions");

        // The end moves up to 360, which gives ten steps of 36. The start is marked as kept and
        // stays at 0.
        QTest::newRow("0..359, start kept")
            << 0.0 << true << 359.0 << false << false << 0.0 << 0.0 << 0.0 << 360.0 << 10;
        QTest::newRow("0..37") << 0.0 << false << 37.0 << false << false << 0.0 << 0.0 << 0.0
                               << 40.0 << 10;
        // Both ends move outwards to multiples of the step: with a step of 9, 12 goes down to 9
        // and 97 up to 99, which are ten steps apart.
        QTest::newRow("12..97") << 12.0 << false << 97.0 << false << false << 0.0 << 0.0 << 9.0
                                << 99.0 << 10;
        QTest::newRow("0..0.5") << 0.0 << false << 0.5 << false << false << 0.0 << 0.0 << 0.0 << 1.0
                                << 1;
        // The same with a step of 6 across zero: -17 goes down to -18, and 42 is a multiple
        // already.
        QTest::newRow("-17..42") << -17.0 << false << 42.0 << false << false << 0.0 << 0.0 << -18.0
                                 << 42.0 << 10;
        // A single value has no span to divide, so a range is made around it: 3.2 gives 3 to 5 and
        // 0 gives -1 to 1, both with one division.
        QTest::newRow("single value 3.2")
            << 3.2 << false << 3.2 << false << false << 0.0 << 0.0 << 3.0 << 5.0 << 1;
        QTest::newRow("single value 0")
            << 0.0 << false << 0.0 << false << false << 0.0 << 0.0 << -1.0 << 1.0 << 1;
        QTest::newRow("single value within limits")
            << 3.2 << false << 3.2 << false << true << 3.5 << 4.5 << 3.5 << 4.5 << 1;
        // With both ends kept only the divisions are left to choose: seven steps of 1.
        QTest::newRow("both kept 0..7")
            << 0.0 << true << 7.0 << true << false << 0.0 << 0.0 << 0.0 << 7.0 << 7;
        // Without limits 0 to 37 becomes 0 to 40, as in the row above. The limits cut this to 1
        // and 38, and as these are no round steps a single division remains.
        QTest::newRow("0..37 limited to 1..38")
            << 0.0 << false << 37.0 << false << true << 1.0 << 38.0 << 1.0 << 38.0 << 1;
        QTest::newRow("end kept") << 3.0 << false << 50.0 << true << false << 0.0 << 0.0 << 0.0
                                  << 50.0 << 10;
        // Limits apply when both ends are free to move. The kept start turns them off, so the end
        // reaches 40 although the upper limit is 38.
        QTest::newRow("limits ignored with an end kept")
            << 0.0 << true << 37.0 << false << true << 1.0 << 38.0 << 0.0 << 40.0 << 10;
    }

    void suitableAxisParameters()
    {
        QFETCH(double, start);
        QFETCH(bool, keepStart);
        QFETCH(double, end);
        QFETCH(bool, keepEnd);
        QFETCH(bool, useLimits);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, expectedStart);
        QFETCH(double, expectedEnd);
        QFETCH(int, divisions);
        // Starts at a value no row expects, so a count that is not written shows up as a failure.
        int actual = -1;
        // Start, end and divisions are changed in place through the pointers. The one flag of the
        // row switches both the lower and the upper limit.
        QPlotWidget::computeSuitableAxisParameters(
            &start, keepStart, &end, keepEnd, &actual, useLimits, low, useLimits, high);
        QCOMPARE(start, expectedStart);
        QCOMPARE(end, expectedEnd);
        QCOMPARE(actual, divisions);

        double unchanged = 5.0;
        // With a null end there is no range to work on, and the start must come back as it was.
        QPlotWidget::computeSuitableAxisParameters(&unchanged, false, nullptr, false, &actual);
        QCOMPARE(unchanged, 5.0);
    }

    void layoutOfADefaultChart()
    {
        // The layout part is tested alone, without a widget; it needs the font metrics and the
        // outer rectangle.
        QPlotWidgetPrivate chart;
        const QFontMetrics metrics(QGuiApplication::font());
        const QRect rect(0, 0, 400, 300);
        chart.recalculateSizes(metrics, rect);
        const int s = QPlotWidgetPrivate::Spacing;
        const QSize x = metrics.size(Qt::TextSingleLine, "X");
        const QSize y = metrics.size(Qt::TextSingleLine, "Y");
        // No title, no labels, no legend: the captions alone take room.
        const QRect area = chart.getPlotArea();
        QCOMPARE(area.top(), s + 1);
        QCOMPARE(area.bottom(), rect.bottom() + 1 - (x.height() + s));
        // The Y caption runs upwards, so the height of its text is what it takes from the width.
        QCOMPARE(area.left(), y.height() + s);
        QCOMPARE(area.right(), rect.right() - 1);
        QVERIFY(qAbs(chart.getXCaptionRect().center().x() - area.center().x()) <= 1);
        QVERIFY(chart.getXCaptionRect().top() >= area.bottom() - 1);
        QCOMPARE(chart.getLegendLines(), 0);

        // Labels of both numeric axes: X labels hang half a label over each side.
        chart.getXAxis()->showLabels(true);
        chart.getYAxis()->showLabels(true);
        chart.setTitle("Title");
        chart.recalculateSizes(metrics, rect);
        const QRect labelled = chart.getPlotArea();
        const int xLabelWidth = metrics.horizontalAdvance("0.0");
        const int yLabelWidth = metrics.horizontalAdvance("+0.0");
        QCOMPARE(labelled.top(), metrics.height() + s + 1);
        QCOMPARE(labelled.right(), rect.right() - 1 - xLabelWidth / 2);
        // The Y labels and the overhanging half of the first X label share the same space, so the
        // wider of the two counts and not their sum. The Y label is measured with a sign, the X
        // label without one.
        QCOMPARE(labelled.left(), y.height() + s + std::max(yLabelWidth + s, xLabelWidth / 2));
        QCOMPARE(labelled.bottom(), rect.bottom() + 1 - (x.height() + s) - (metrics.height() + s));
        QCOMPARE(chart.getTitleRect().top(), 0);
    }

    void legendFollowsAddedSeries()
    {
        QPlotWidget chart;
        QPixmap picture(500, 300);
        QPainter painter(&picture);
        QStringList order;
        chart.addPlot(new RecordingPlot("first", 0, &order));
        // The legend widths are computed while painting, so the chart is painted again after each
        // change before they are read. The picture itself is not looked at.
        chart.paintTo(painter, QRect(0, 0, 500, 300), false);
        QCOMPARE(chart.d()->getLegendWidths().size(), 1);
        auto* second = new RecordingPlot("second", 0, &order);
        chart.addPlot(second);
        chart.addPlot(second); // held already: not added twice
        chart.paintTo(painter, QRect(0, 0, 500, 300), false);
        QCOMPARE(chart.getPlotsNumber(), 2);
        QCOMPARE(chart.d()->getLegendWidths().size(), 2);
        QVERIFY(second->legendBox.isValid());
        // The box handed to a series covers the swatch alone; the name lies outside it.
        QCOMPARE(second->legendBox.width(), QPlotWidgetPrivate::LegendIconWidth);

        // Many entries wrap onto further lines below the plot.
        for (int i = 0; i < 12; ++i)
            chart.addPlot(new RecordingPlot(QString("series number %1").arg(i), 0, &order));
        chart.paintTo(painter, QRect(0, 0, 500, 300), false);
        QVERIFY(chart.d()->getLegendLines() > 1);
        QVERIFY(chart.d()->getLegendRect().top() > chart.getPlotArea().bottom());
        QVERIFY(chart.d()->getLegendRect().bottom() <= 300);

        chart.removeAllPlots();
        chart.paintTo(painter, QRect(0, 0, 500, 300), false);
        QCOMPARE(chart.d()->getLegendWidths().size(), 0);
    }

    void groupsAndDrawingOrder()
    {
        QPlotWidget chart;
        QStringList order;
        auto* bars1 = new RecordingPlot("bars1", 1, &order);
        auto* curve = new RecordingPlot("curve", 0, &order);
        auto* bars2 = new RecordingPlot("bars2", 1, &order);
        auto* hidden = new RecordingPlot("hidden", 1, &order);
        // A hidden series is not drawn and does not count in its group. The bars therefore get a
        // group size of 2, not 3, and no gap is left for the hidden one.
        hidden->visible = false;
        for (QPlotBase* plot : {static_cast<QPlotBase*>(bars1), static_cast<QPlotBase*>(curve),
                 static_cast<QPlotBase*>(bars2), static_cast<QPlotBase*>(hidden)})
            chart.addPlot(plot);
        chart.getAsPicture(QSize(300, 200));
        QCOMPARE(order, QStringList({"bars1", "curve", "bars2"}));
        QCOMPARE(bars1->groupSize, 2);
        QCOMPARE(bars1->groupIndex, 0);
        QCOMPARE(bars2->groupSize, 2);
        QCOMPARE(bars2->groupIndex, 1);
        QCOMPARE(curve->groupSize, 1);
        QCOMPARE(curve->groupIndex, 0);
        QVERIFY(hidden->legendBox.isValid()); // keeps its legend entry

        order.clear();
        // Selecting a series moves it to the end of the drawing order, on top of the others. The
        // group index follows that order, so bars1 goes from 0 to 1 and changes its place in the
        // slot.
        chart.selectPlot(0);
        chart.getAsPicture(QSize(300, 200));
        QCOMPARE(order, QStringList({"curve", "bars2", "bars1"}));
        QCOMPARE(bars1->groupIndex, 1);
        // An index of -1 clears the selection.
        chart.selectPlot(-1);
        QVERIFY(!bars1->isSelected());
    }

    void barChartPixels_data()
    {
        // Both modes share the expected zone and bar colours; the frame colour is the one that
        // differs.
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void barChartPixels()
    {
        QFETCH(bool, dark);
        QPlotWidget chart("Probe");
        fillBarChart(chart);
        QImage image(600, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The braces end the painter before the pixels are read.
            QPainter painter(&image);
            chart.paintTo(painter, QRect(0, 0, 600, 400), dark);
        }
        const QRect area = chart.getPlotArea();
        const int w = area.width();
        const int h = area.height();
        const QColor frame = dark ? ProgramColors::PLightGray : ProgramColors::PDarkGray;
        QCOMPARE(PlotTest::pixel(image, area.left(), area.center().y()), frame);
        QCOMPARE(PlotTest::pixel(image, area.right() + 1, area.center().y()), frame);
        QCOMPARE(PlotTest::pixel(image, area.center().x(), area.top()), frame);

        // Zones: value 4 lies 40 % up the plot; below it the low zone, above it the high one.
        const int x = area.left() + 3;
        const int boundary = area.bottom() - qRound(h * 0.4);
        // Two rows to either side of the boundary leave room for rounding.
        QCOMPARE(PlotTest::pixel(image, x, boundary + 2), LowZone);
        QCOMPARE(PlotTest::pixel(image, x, boundary - 2), HighZone);
        QCOMPARE(PlotTest::pixel(image, x, area.bottom() - 1), LowZone);
        QCOMPARE(PlotTest::pixel(image, x, area.top() + 1), HighZone);

        // Bars: a third of their slot, centred in it, as high as their value.
        const QPlotHistogram* bars = barsOf(chart);
        for (int i = 0; i < 3; ++i) {
            const QRect rect = bars->bars.at(i).rect;
            // With three slots the centres lie at 1/6, 3/6 and 5/6 of the width. A bar that is a
            // third of its slot is then a ninth of the plot wide, as the width check below
            // expects.
            const int slotCentre = area.left() + (w * (2 * i + 1)) / 6;
            QVERIFY2(qAbs(rect.center().x() - slotCentre) <= 2, qPrintable(QString::number(i)));
            QVERIFY(qAbs(rect.width() - w / 9) <= 1);
            // The height is cut to whole pixels here while the chart may round differently, hence
            // the tolerance of one row below.
            const int top = area.bottom() - int(h * bars->bars.at(i).value / 10.0);
            QVERIFY(qAbs(rect.top() - top) <= 1);
            QCOMPARE(rect.bottom(), area.bottom() - 1);
            QCOMPARE(PlotTest::pixel(image, rect.center().x(), rect.center().y()), BarColor);
            QVERIFY(PlotTest::pixel(image, rect.center().x(), rect.top() - 3) != BarColor);
            QVERIFY(PlotTest::pixel(image, rect.left() - 3, rect.center().y()) != BarColor);
        }

        // Legend: one entry under the plot, its swatch filled with the bar colour.
        const QRect legend = chart.d()->getLegendRect();
        QVERIFY(legend.top() > area.bottom());
        const QRect swatch(legend.left() + 4, legend.top(), 52, legend.height() + 1);
        QVERIFY(PlotTest::countColor(image, swatch, BarColor) > 50 * (legend.height() - 4));
        // The area from the legend downwards must hold no more bar colour than the swatch does, so
        // nothing of the bars reaches below the plot.
        QCOMPARE(PlotTest::countColor(image, QRect(0, legend.top(), 600, 400), BarColor),
            PlotTest::countColor(image, swatch, BarColor));
    }

    void boxPlotAndCurvePixels()
    {
        QPlotWidget chart;
        chart.setYAxis(new QPlotNumericAxis("V", 0.0, 100.0, 11, 0, 0, false));
        chart.setXAxis(new QPlotSymbolicAxis("C", {"one", "two"}));
        auto* boxes = new QPlotBoxWhiskers("Boxes", QPen(Qt::red));
        // The extents count from the value 50: the box covers 40 to 60 and the whiskers 20 to 80.
        // These are the shares of the height used below.
        boxes->addPoint(50.0, 10.0, 10.0, 30.0, 30.0, QColor(Qt::red));
        boxes->addPoint(30.0, -1.0, 0.0, 5.0, 5.0, QColor(Qt::red)); // whiskers only
        chart.addPlot(boxes);
        auto* curve = new QPlotPointsArray("Curve", QPen(QColor(0, 160, 0)), QPen(Qt::black));
        curve->setPointsVisibility(true);
        curve->addPoint(20.0, 0, 0, 0);
        curve->addPoint(90.0, 0, 0, 0);
        chart.addPlot(curve);
        const QImage image = chart.getAsPicture(QSize(500, 400)).toImage();
        const QRect area = chart.getPlotArea();
        const int h = area.height();

        const QRect box = boxes->boxes.at(0).rect;
        QCOMPARE(box.top(), area.bottom() - qRound(h * 0.6));
        QCOMPARE(box.bottom(), area.bottom() - qRound(h * 0.4));
        // Five rows off the centre keeps the samples clear of the mark at the value itself. The
        // edge is red and the inside stays white, as the box is not filled.
        QCOMPARE(PlotTest::pixel(image, box.left(), box.center().y() + 5), QColor(Qt::red));
        QCOMPARE(PlotTest::pixel(image, box.left() + 3, box.center().y() + 5), QColor(Qt::white));
        const int whiskerTop = area.bottom() - qRound(h * 0.8);
        QCOMPARE(PlotTest::pixel(image, box.center().x(), whiskerTop), QColor(Qt::black));
        QCOMPARE(PlotTest::pixel(image, box.center().x(), area.bottom() - qRound(h * 0.5)),
            QColor(Qt::red));
        QVERIFY(boxes->boxes.at(1).rect.isNull());

        // Curve markers sit on the category centres at the value rows.
        const QRect first = curve->points.at(0).rect;
        // QRect::center() rounds down for an even width: 12 pixels from 44 end at 55 and give 49,
        // although the marker is centred on 50. Adding 1 makes up for this in both directions.
        QCOMPARE(first.center().x() + 1, area.left() + area.width() / 4);
        QCOMPARE(first.center().y() + 1, int(area.bottom() - h * 0.2));
        QCOMPARE(PlotTest::pixel(image, first.center().x(), first.center().y()), QColor(0, 160, 0));
    }

    // A labeller chooses the labels drawn from the width of a mark; the labels set only
    // size the axis.
    void labellerChoosesTheDrawnLabels()
    {
        QPlotWidget chart;
        chart.setYAxis(new QPlotNumericAxis("V", 0.0, 10.0, 3, 0, 0, false));
        // The empty axis name leaves no caption under the plot, so the dark pixels counted there
        // come from the labels.
        auto* x = new QPlotSymbolicAxis(QString(), {"WWWW", "WWWW", "WWWW", "WWWW"});
        x->showLabels(true);
        x->alwaysShowLabels(true);
        chart.setXAxis(x);
        const QSize size(400, 300);
        const auto inkBelow = [&chart, size] {
            const QImage image = chart.getAsPicture(size).toImage();
            const QRect area = chart.getPlotArea();
            int dark = 0;
            // The strip begins six rows under the plot, clear of the frame, and does not go past
            // the picture's lower edge.
            for (int y = area.bottom() + 6; y < qMin(area.bottom() + 20, image.height()); ++y) {
                for (int px = area.left(); px <= area.right(); ++px)
                    dark += qGray(image.pixel(px, y)) < 128 ? 1 : 0;
            }
            return dark;
        };
        // Proves that the plain labels leave ink in the strip; without this the 0 expected later
        // would say nothing.
        QVERIFY(inkBelow() > 0);
        double asked = 0;
        x->setLabeller([&asked](const QFontMetrics&, double markWidth) {
            asked = markWidth;
            return QStringList {QString(), QString()};
        });
        chart.fullUpdate();
        QCOMPARE(inkBelow(), 0);
        // The labeller is given the width of one of the four categories, as a fraction and not cut
        // to whole pixels.
        QCOMPARE(asked, chart.getPlotArea().width() / 4.0);
    }

    void pictureExport()
    {
        QPlotWidget chart;
        fillBarChart(chart);
        // A size with a negative side is replaced as a whole by the default of 900 by 650, so the
        // height of 5 is not used either. The factor 2 then gives 1800 by 1300.
        const QPixmap picture = chart.getAsPicture(QSize(-1, 5), 2.0);
        QCOMPARE(picture.width(), 1800);
        QCOMPARE(picture.height(), 1300);
        QCOMPARE(picture.toImage().pixelColor(1, 1), QColor(Qt::white));
        const QString path = TestSupport::homePath() + "/chart.png";
        QVERIFY(chart.saveAsPicture(path, QSize(320, 240)));
        QCOMPARE(QImage(path).size(), QSize(320, 240));
        // The folder does not exist, and the failed write must be reported through the return
        // value.
        QVERIFY(!chart.saveAsPicture(TestSupport::homePath() + "/missing/dir/chart.png"));
    }

    void degenerateAxesDrawSafely()
    {
        QPlotWidget chart;
        chart.setXAxis(new QPlotSymbolicAxis("C", {"a", "b"}));
        // With no categories there are no rows, so the bar of the grid has nowhere to stand.
        chart.setYAxis(new QPlotSymbolicAxis("R", {}));
        auto* grid = new QPlotHistogram("Grid", QPen(BarColor), QBrush(BarColor));
        grid->addPoint(1.0);
        chart.addPlot(grid);
        QImage image = chart.getAsPicture(QSize(300, 200)).toImage();
        QCOMPARE(PlotTest::countColor(image, image.rect(), BarColor),
            PlotTest::countColor(image, QRect(0, chart.d()->getLegendRect().top(), 300, 200),
                BarColor)); // only the legend swatch
        QVERIFY(grid->bars.at(0).rect.isNull());

        // An axis without span maps every value to its start.
        chart.setYAxis(new QPlotNumericAxis("V", 5.0, 5.0, 2, 0, 0, false));
        chart.setXAxis(new QPlotSymbolicAxis("C", {"a", "b"}));
        auto* boxes = new QPlotBoxWhiskers("B", QPen(Qt::red));
        boxes->addPoint(7.0, 1.0, 1.0, 2.0, 2.0);
        chart.addPlot(boxes);
        chart.fullUpdate();
        chart.getAsPicture(QSize(300, 200));
        QCOMPARE(grid->bars.at(0).rect.top(), chart.getPlotArea().bottom());
        QCOMPARE(boxes->boxes.at(0).rect.top(), chart.getPlotArea().bottom());
    }

    void hoverReportsEachChangeOnce()
    {
        QPlotWidget chart;
        chart.resize(600, 400);
        fillBarChart(chart);
        // The bars have null rectangles until they are painted, and grab() paints the widget
        // without showing it.
        chart.grab(); // paint, which places the bars
        QSignalSpy spy(&chart, &QPlotWidget::hoverPoint);
        const QRect bar = barsOf(chart)->bars.at(1).rect;

        moveTo(chart, bar.center());
        QCOMPARE(spy.count(), 0); // hover reporting is off by default
        chart.setHoverPoints(true);
        moveTo(chart, QPoint(2, 2)); // nothing there, nothing reported before
        QCOMPARE(spy.count(), 0);
        moveTo(chart, bar.center());
        // Still inside the same bar, so no second signal may follow.
        moveTo(chart, bar.center() + QPoint(1, 1));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<PlotValue>().value, 8.0);
        // The signal carries the value first and then the series it belongs to.
        QCOMPARE(spy.at(0).at(1).value<const QPlotBase*>(), barsOf(chart));

        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&chart, &leave);
        QCOMPARE(spy.count(), 2);
        // Leaving the widget reports the end of the hover with a null series. The second leave
        // finds nothing hovered and must stay silent.
        QCOMPARE(spy.at(1).at(1).value<const QPlotBase*>(), nullptr);
        QCoreApplication::sendEvent(&chart, &leave);
        QCOMPARE(spy.count(), 2);

        barsOf(chart)->hoverEnabled = false;
        moveTo(chart, bar.center());
        QCOMPARE(spy.count(), 2);
    }

    void scaleDialogKeepsTheRangeUnlessEdited_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<QString>("action");
        QTest::addColumn<double>("expectedStart");
        QTest::addColumn<double>("expectedEnd");

        // The rows with ok accept the dialog untouched. The range must come back exactly, even
        // where a number field would cut or round it, so the axis cannot simply take over what the
        // fields show.
        QTest::newRow("negative upper bound") << -5.0 << -1.0 << "ok" << -5.0 << -1.0;
        QTest::newRow("beyond 100,000") << 0.125 << 250000.5 << "ok" << 0.125 << 250000.5;
        QTest::newRow("beyond the field range") << -4e9 << 3e9 << "ok" << -4e9 << 3e9;
        QTest::newRow("fine fractions") << 0.001 << 0.0049 << "ok" << 0.001 << 0.0049;
        QTest::newRow("edited upper bound") << 0.0 << 1.0 << "edit" << 0.0 << 7.5;
        // Typed bounds are taken as they are: a start of 3 above an end of -2 is neither swapped
        // nor refused.
        QTest::newRow("reversed by hand") << 0.0 << 1.0 << "reverse" << 3.0 << -2.0;
        QTest::newRow("cancel") << 0.0 << 1.0 << "cancel" << 0.0 << 1.0;
    }

    void scaleDialogKeepsTheRangeUnlessEdited()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(QString, action);
        QFETCH(double, expectedStart);
        QFETCH(double, expectedEnd);
        QPlotWidget chart;
        chart.resize(400, 300);
        chart.getYAxis()->showLabels(true);
        // A chart begins with numeric axes, which makes this cast valid as long as no other Y axis
        // has been set.
        auto* axis = static_cast<QPlotNumericAxis*>(chart.getYAxis());
        axis->setLimits(start, end);
        chart.grab();
        // Starts as false, so the check after the click also fails if the dialog never opened.
        bool checkHidden = false;
        // Capturing by reference works because clickAt does not return before the dialog is
        // closed, while these locals still exist.
        onDialog([&](LonePlotScaleDialog* dialog) {
            checkHidden = check(dialog)->isHidden();
            if (action == "edit")
                field(dialog, "YMaxEdit")->setValue(7.5);
            if (action == "reverse") {
                field(dialog, "YMinEdit")->setValue(3.0);
                field(dialog, "YMaxEdit")->setValue(-2.0);
            }
            if (action == "cancel")
                dialog->reject();
            else
                dialog->accept();
        });
        // One pixel from the left edge and half way down is the strip of the Y axis, where a click
        // opens the dialog.
        clickAt(chart, QPoint(1, 150));
        QVERIFY(checkHidden);
        QCOMPARE(axis->getStart(), expectedStart);
        QCOMPARE(axis->getEnd(), expectedEnd);
    }

    void noDialogForASymbolicYAxis()
    {
        QPlotWidget chart;
        chart.resize(400, 300);
        chart.setYAxis(new QPlotSymbolicAxis("S", {"a"}));
        // Painting lays out the chart, so the click meets the axis strip at its final place.
        chart.grab();
        clickAt(chart, QPoint(1, 150)); // a dialog would block here
        QVERIFY(!QApplication::activeModalWidget());
    }

    void editingABoundChecksManualScale()
    {
        LonePlotScaleDialog dialog;
        QCOMPARE(dialog.windowTitle(), QString("Y Axis"));
        // Qt 5 gives dialogs on Windows a question mark button in the title bar through this flag,
        // so the dialog has to remove it.
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        dialog.setBounds(1.0, 2.0);
        // The box is cleared after setBounds, so that the check below sees the effect of the edit
        // alone.
        check(&dialog)->setChecked(false);
        field(&dialog, "YMinEdit")->setValue(0.5);
        QVERIFY(check(&dialog)->isChecked());
        QCOMPARE(dialog.lowerBound(), 0.5);
        // The bound that was not edited comes back as it was given to setBounds.
        QCOMPARE(dialog.upperBound(), 2.0);
    }
};

GLIMORA_TEST_MAIN(TestPlotWidget)
#include "tst_plotwidget.moc"

#include "app/appconfig.h"
#include "app/colortable.h"
#include "app/utilsgui.h"
#include "document/datafile.h"
#include "plottesthelpers.h"
#include "widgets/legendwidget.h"
#include "widgets/lineplot.h"
#include "widgets/lineplot_p.h"
#include "widgets/lineplottimeaxis.h"
#include "widgets/loneplotscaledialog.h"

#include "testsupport.h"

#include <QCheckBox>
#include <QDataStream>
#include <QDoubleSpinBox>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

namespace {
const QRect Target(0, 0, 800, 400);

QImage paint(LinePlotWidget& plot, bool dark = false, bool printing = false)
{
    QImage image(Target.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    plot.paintTo(painter, Target, dark, printing);
    return image;
}

void fill(LinePlotWidget& plot, const QVector<double>& values, int firstTime = 1000)
{
    for (int i = 0; i < values.size(); ++i)
        plot.addValue(values.at(i), firstTime + i, false);
}

void mouse(QWidget& widget, QEvent::Type type, Qt::MouseButton button, int x, int y = 100)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, QPoint(x, y), type == QEvent::MouseMove ? Qt::NoButton : button, held,
        Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

// Values from 50 to 56 and back again, one for each of the points.
QVector<double> wavy(int points)
{
    QVector<double> values;
    for (int i = 0; i < points; ++i)
        values << 50 + i % 7;
    return values;
}

// The metrics of the plot font as painting into a picture sets it up.
QFontMetrics plotMetrics(int size = 10)
{
    QImage image(Target.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setFont(setupFont(painter, size));
    return painter.fontMetrics();
}

// The column of point i after a paint.
int columnOf(const LinePlotWidget& plot, int index)
{
    return plot.d()->drawRect.left() - plot.getViewPositionX() + index * plot.getPointStep();
}

QList<double> valuesOf(const LinePlotWidget& plot, int set = 0)
{
    return plot.getDataSet(set)->getPoints();
}

double doubled(
    const QVector<LinePlotValue>* source, const QVector<LinePlotValue>*, QVariant& state, int index)
{
    state = state.toInt() + 1;
    return source->at(index).value * 2;
}
} // namespace

class TestLinePlot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PlotTest::useFixedFont();
        TestSupport::tolerateMessage(QRegularExpression("propagateSizeHints"));
        AppConfig::instance()->load(TestSupport::homePath() + "/config.ini");
    }

    void layoutAndValueRows()
    {
        LinePlotWidget plot;
        plot.addNewPlotData("Area");
        fill(plot, {2.0, 37.0, -2000000.0});
        const QFontMetrics metrics(QGuiApplication::font());
        LinePlotLayout layout = plot.d()->computeLayout(metrics, metrics, Target);
        // The automatic range rounds the data outwards (above 10 to tens, below to wholes).
        QCOMPARE(layout.max, 40.0);
        QCOMPARE(layout.min, 2.0);
        const QRect& draw = layout.drawRect;
        // The zero line is a whole pixel, so rows may sit one pixel higher.
        QVERIFY(qAbs(layout.valueRow(40.0) - draw.top()) <= 1);
        QVERIFY(qAbs(layout.valueRow(2.0) - (draw.bottom() + 1)) <= 1);
        QVERIFY(layout.valueRow(-2000000.0) > draw.bottom() + layout.drawHeight() / 3);
        QCOMPARE(layout.pointStep, layout.unit * 10);
        const int z = metrics.horizontalAdvance('0');
        QCOMPARE(draw.left(), z / 4 + z / 2 + metrics.horizontalAdvance("99999.00"));
        QCOMPARE(draw.top(), 3 * metrics.ascent() / 2 + z / 4);
        QVERIFY(layout.titleBand.isEmpty());

        plot.setTitle("Area");
        plot.setScaleX(0); // taken as 1: the point step never becomes 0
        plot.d()->autoScale = false;
        plot.d()->setYMinMax(5.0, 2.0);
        QCOMPARE(plot.getYMin(), 2.0);
        QCOMPARE(plot.getYMax(), 5.0);
        layout = plot.d()->computeLayout(metrics, metrics, Target);
        QCOMPARE(layout.titleBand.height(), metrics.height() * 5 / 4);
        QCOMPARE(layout.drawRect.top(),
            layout.titleBand.bottom() + 1 + 3 * metrics.ascent() / 2 + z / 4);
        QCOMPARE(layout.max, 5.0);
        QCOMPARE(layout.pointStep, layout.unit);

        // No values: no range, nothing but the frame is drawn, the graph is still stored.
        LinePlotWidget empty;
        paint(empty);
        QCOMPARE(empty.getGraphRect().width(), 0);
        QCOMPARE(empty.d()->getPointIndexFromX(300), -1);
    }

    void pointUnderTheCursor()
    {
        LinePlotWidget plot;
        plot.addNewPlotData("Area");
        QCOMPARE(plot.d()->getPointIndexFromX(100), -1); // no points
        fill(plot, QVector<double>(20, 1.0));
        QCOMPARE(plot.d()->getPointIndexFromX(100), -1); // no paint yet
        paint(plot);
        QCOMPARE(plot.d()->getPointIndexFromX(columnOf(plot, 3) + 1), 3);
        QCOMPARE(plot.d()->getPointIndexFromX(0), 0);
        QCOMPARE(plot.d()->getPointIndexFromX(5000), 19);
    }

    void stripesTimeStepAndSeries()
    {
        LinePlotWidget plot;
        plot.setGraduation(0);
        plot.addNewPlotData("Area");
        plot.d()->autoScale = false;
        plot.d()->setYMinMax(0.0, 100.0);
        QVector<double> values(60, 50.0);
        values[20] = -2000000.0;
        fill(plot, values);
        plot.setScaleX(1);
        QImage image = paint(plot);
        QCOMPARE(LinePlotWidgetPrivate::timeLabelStep(plotMetrics(), 10), 12);
        const QRect draw = plot.d()->drawRect;
        const int row = draw.top() + draw.height() / 2; // value 50, pixel by pixel
        QCOMPARE(PlotTest::pixel(image, columnOf(plot, 5), row), findSuitableColor(0));
        QCOMPARE(PlotTest::pixel(image, columnOf(plot, 2) + 1, row), findSuitableColor(0));
        // A missing value pulls the line out of the plot and back.
        QVERIFY(PlotTest::pixel(image, columnOf(plot, 20), row) != findSuitableColor(0));
        // The steep drop is split half way between the columns of points 19 and 20.
        const QRect drop(QPoint(columnOf(plot, 19), draw.bottom() - 2),
            QPoint(columnOf(plot, 20), draw.bottom() - 2));
        QVERIFY(PlotTest::countColor(image, drop, findSuitableColor(0)) > 0);

        // Time stripes: every other interval of one time-label step, starting with the first.
        plot.setScaleX(10);
        image = paint(plot);
        QCOMPARE(plot.getPointStep(),
            10 * plot.d()->computeLayout(plotMetrics(), plotMetrics(), Target).unit);
        const int step = LinePlotWidgetPrivate::timeLabelStep(plotMetrics(), plot.getPointStep());
        const int probeRow = draw.top() + draw.height() / 4;
        for (int interval = 0; interval < 4; ++interval) {
            const int x = columnOf(plot, interval * step + step / 2) + 2;
            if (x > draw.right())
                break;
            const QColor colour = PlotTest::pixel(image, x, probeRow);
            QCOMPARE(colour == QColor(Qt::white), interval % 2 == 1);
        }

        // The stripes end with the series: where no point stands, no time is marked.
        LinePlotWidget shortSeries;
        shortSeries.setGraduation(0);
        shortSeries.addNewPlotData("Area");
        fill(shortSeries, QVector<double>(step + 3, 50.0));
        image = paint(shortSeries);
        const int past = columnOf(shortSeries, 2 * step + step / 2);
        QVERIFY(past < shortSeries.d()->drawRect.right());
        QCOMPARE(PlotTest::pixel(image, past, probeRow), QColor(Qt::white));
        QVERIFY(
            PlotTest::pixel(image, columnOf(shortSeries, step / 2), probeRow) != QColor(Qt::white));
    }

    // The time axis ends at the series' last point, whatever the plot's width: past it no
    // time passed. A series longer than the plot runs the axis to the plot's edge until it is
    // scrolled to its end; bars end the axis with the last bar.
    void timeAxisEndsWithTheSeries_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("bars");
        QTest::addRow("wide window") << 1280 << 80 << false;
        QTest::addRow("small window") << 1024 << 80 << false;
        QTest::addRow("longer than the plot") << 500 << 80 << false;
        QTest::addRow("one point") << 1024 << 1 << false;
        QTest::addRow("no point") << 1024 << 0 << false;
        QTest::addRow("bars") << 1024 << 900 << true;
    }

    void timeAxisEndsWithTheSeries()
    {
        QFETCH(int, width);
        QFETCH(int, points);
        QFETCH(bool, bars);
        LinePlotWidget plot;
        plot.addNewPlotData("Area");
        fill(plot, wavy(points));
        plot.setShowAsBars(bars);
        const QRect target(0, 0, width, 300);
        QImage image(target.size(), QImage::Format_RGB32);
        const auto paintAt = [&plot, &image, &target](int viewX) {
            plot.setViewPositionX(viewX, false);
            QPainter painter(&image);
            plot.paintTo(painter, target, false, false);
        };
        paintAt(0);
        const LinePlotWidgetPrivate* d = plot.d();
        const QRect draw = d->drawRect;
        if (points == 0) {
            QCOMPARE(d->axisEnd, draw.right());
            return;
        }
        const int seriesEnd = bars ? plot.getGraphRect().width() : (points - 1) * d->pointStep;
        if (draw.left() + seriesEnd > draw.right()) {
            QCOMPARE(d->axisEnd, draw.right());
            paintAt(plot.getGraphRect().width());
            QVERIFY(d->viewPositionX > 0);
        }
        QCOMPARE(d->axisEnd, draw.left() - d->viewPositionX + seriesEnd);
        QVERIFY(d->axisEnd <= draw.right());
        if (!bars) {
            const int last = d->getPointIndexFromX(d->axisEnd);
            QCOMPARE(last, points - 1);
            QCOMPARE(plot.getDataSet(0)->points.at(last).time, 1000 + points - 1);
        }
    }

    // No grid line crosses the time axis's caption, wherever it stands: before the arrow of
    // an axis that spans the plot or ends with a short series, or past the tip of a very short
    // one. The caption is blanks here, so that whatever the picture shows in its place is grid.
    void timeCaptionStandsClearOfTheGrid_data()
    {
        QTest::addColumn<int>("points");
        QTest::addRow("series past the plot") << 200;
        QTest::addRow("series ending in the plot") << 30;
        QTest::addRow("series of two points") << 2;
    }

    void timeCaptionStandsClearOfTheGrid()
    {
        QFETCH(int, points);
        LinePlotWidget plot;
        plot.addNewPlotData("Area");
        fill(plot, wavy(points));
        plot.setXAxisLabel(QStringLiteral("     "));
        plot.setGraduation(20);
        // Low, so that the value grid lines stand closer than the caption is high.
        QImage image(QSize(600, 110), QImage::Format_RGB32);
        QPainter painter(&image);
        plot.paintTo(painter, image.rect(), false, false);
        painter.end();
        const LinePlotWidgetPrivate* d = plot.d();
        const QRect caption = d->timeCaption;
        QVERIFY(!caption.isEmpty());
        const QColor grid = ProgramColors::PDarkGray;
        // The rows of the caption above the axis, and a strip of them left of it.
        const QRect rows(caption.left(), caption.top(), caption.width(),
            std::min(caption.bottom(), d->drawRect.bottom() - 1) - caption.top() + 1);
        QCOMPARE(PlotTest::countColor(image, rows, grid), 0);
        QVERIFY(PlotTest::countColor(image, rows.translated(-rows.width() - 4, 0), grid) > 0);
    }

    // Min, Max and Mid stand in a column of their own right of the plot area, clear of the
    // series and of the time axis's arrow, and as wide whatever the values: the charts of one
    // column scroll together.
    void calcValuesBesideTheSeries()
    {
        const QFontMetrics metrics = plotMetrics();
        QRect drawn;
        for (const double value : {5.0, 42000.0}) {
            LinePlotWidget plot;
            plot.addNewPlotData("Area");
            fill(plot, {value, 2 * value});
            QCOMPARE(plot.getSelectedDataSet(), 0);
            const QRect without = plot.d()->computeLayout(metrics, metrics, Target).drawRect;
            plot.setShowCalcValues(true);
            const LinePlotLayout layout = plot.d()->computeLayout(metrics, metrics, Target);
            QVERIFY(!layout.valuesColumn.isEmpty());
            QVERIFY(layout.valuesColumn.left() > layout.drawRect.right() + metrics.ascent() / 2);
            QCOMPARE(layout.valuesColumn.right(), without.right());
            QCOMPARE(layout.valuesColumn.top(), layout.drawRect.top());
            QVERIFY(layout.valuesColumn.width() >= metrics.horizontalAdvance(QStringLiteral("Max: ")
                        + QString::number(2 * value, 'f', plot.getPrecission())));
            if (drawn.isValid())
                QCOMPARE(layout.drawRect, drawn);
            drawn = layout.drawRect;
        }
        // Too narrow for a column of its own, the plot keeps its area and the values stand in
        // its corner.
        LinePlotWidget narrow;
        narrow.addNewPlotData("Area");
        fill(narrow, {1.0, 2.0});
        narrow.setShowCalcValues(true);
        QVERIFY(narrow.d()
                    ->computeLayout(metrics, metrics, QRect(0, 0, 160, 200))
                    .valuesColumn.isEmpty());
    }

    // The time axis of a stored series at every length, with "Show seconds" off unless said:
    // the ticks read apart ("00:00 / 17:53" under every tick of a short series was the fault),
    // with seconds only where minutes alone would repeat, and no text runs past the plot's side
    // or over its neighbour's.
    void timeAxisTicks_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("pointStep");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("showSeconds");
        QTest::addColumn<bool>("seconds");
        QTest::newRow("47 s") << 47 << 1 << 10 << 800 << false << true;
        QTest::newRow("90 s") << 90 << 1 << 5 << 800 << false << false;
        QTest::newRow("4 min, zoomed") << 240 << 1 << 5 << 800 << false << false;
        QTest::newRow("30 min") << 1800 << 1 << 1 << 800 << false << false;
        QTest::newRow("2 h") << 7200 << 1 << 1 << 800 << false << false;
        QTest::newRow("10 min every 5 s") << 600 << 5 << 1 << 800 << false << false;
        QTest::newRow("47 s, seconds shown") << 47 << 1 << 10 << 800 << true << true;
        QTest::newRow("2 h, seconds shown") << 7200 << 1 << 1 << 800 << true << true;
        // A tick a few pixels before the plot's right side (the live chart's end).
        QTest::newRow("tick at the side") << 300 << 1 << 5 << 605 << false << false;
        QTest::newRow("tick at the side, seconds") << 300 << 1 << 5 << 605 << true << true;
    }

    void timeAxisTicks()
    {
        QFETCH(int, length);
        QFETCH(int, interval);
        QFETCH(int, pointStep);
        QFETCH(int, width);
        QFETCH(bool, showSeconds);
        QFETCH(bool, seconds);
        const QFontMetrics metrics = plotMetrics();
        // A series recorded from 17:53 (local time) on.
        const int start = int(QDateTime(QDate(2026, 12, 18), QTime(17, 53)).toSecsSinceEpoch());
        QVector<LinePlotValue> points;
        for (int t = 0; t <= length; t += interval)
            points.append(LinePlotValue(50.0, start + t));
        const int left = 60;
        const int right = left + width - 1;
        const int least = LinePlotWidgetPrivate::timeLabelStep(metrics, pointStep);
        const int step = LinePlotTimeAxis::pointsPerTick(points, least, showSeconds);
        QVERIFY(step >= least);
        LinePlotTimeAxis::Axis axis;
        axis.marks = LinePlotTimeAxis::pointMarks(
            points, 0, (width + pointStep - 1) / pointStep + 1, step, left, 0, pointStep);
        axis.firstTime = start;
        axis.showSeconds = showSeconds;
        axis.left = left;
        axis.right = right;
        QCOMPARE(LinePlotTimeAxis::withSeconds(axis), seconds);
        const QVector<LinePlotTimeAxis::Tick> ticks = LinePlotTimeAxis::ticks(axis, metrics);
        QCOMPARE(ticks.size(), axis.marks.size());
        QStringList elapsed;
        QStringList clocks;
        int taken = left - 1;
        for (const LinePlotTimeAxis::Tick& tick : ticks) {
            if (tick.elapsed.isEmpty())
                continue;
            elapsed << tick.elapsed;
            clocks << tick.clock;
            QCOMPARE(tick.elapsed.size(), seconds ? 8 : 5);
            const int textWidth = std::max(
                metrics.horizontalAdvance(tick.elapsed), metrics.horizontalAdvance(tick.clock));
            QVERIFY2(tick.textX > taken, qPrintable(tick.elapsed));
            QVERIFY2(tick.textX + textWidth <= right + 1, qPrintable(tick.elapsed));
            taken = tick.textX + textWidth;
        }
        QVERIFY(!elapsed.isEmpty());
        QCOMPARE(elapsed.first(), seconds ? QStringLiteral("00:00:00") : QStringLiteral("00:00"));
        QCOMPARE(clocks.first(), seconds ? QStringLiteral("17:53:00") : QStringLiteral("17:53"));
        QCOMPARE(elapsed.size(), QSet<QString>(elapsed.cbegin(), elapsed.cend()).size());
        QCOMPARE(clocks.size(), QSet<QString>(clocks.cbegin(), clocks.cend()).size());
        // A series long enough shows more than its start.
        if (length >= 60)
            QVERIFY(elapsed.size() > 1);
    }

    void columnSpans_data()
    {
        QTest::addColumn<QVector<QPoint>>("points");
        QTest::addColumn<QRect>("clip");
        QTest::addColumn<QVector<QLine>>("spans");
        const QRect wide(-100, -100, 300, 300);
        QTest::newRow("flat") << QVector<QPoint> {{0, 5}, {1, 5}, {2, 5}} << wide
                              << QVector<QLine> {{0, 5, 0, 5}, {1, 5, 1, 5}, {2, 5, 2, 5}};
        // Steep neighbours meet half way: one run per column, no gap, no overlap.
        QTest::newRow("spike") << QVector<QPoint> {{0, 0}, {1, 10}, {2, 0}} << wide
                               << QVector<QLine> {{0, 0, 0, 5}, {1, 5, 1, 10}, {2, 0, 2, 4}};
        // Points sharing a column become one run from their lowest to their highest row.
        QTest::newRow("one column") << QVector<QPoint> {{0, 0}, {0, 8}, {0, 3}, {1, 3}} << wide
                                    << QVector<QLine> {{0, 0, 0, 8}, {1, 3, 1, 3}};
        // A wider point step fills the columns between the points.
        QTest::newRow("step 3") << QVector<QPoint> {{0, 0}, {3, 6}} << wide
                                << QVector<QLine> {
                                       {0, 0, 0, 1}, {1, 2, 1, 3}, {2, 4, 2, 5}, {3, 6, 3, 6}};
        QTest::newRow("rows clipped") << QVector<QPoint> {{0, -10}, {1, 20}} << QRect(0, 0, 11, 11)
                                      << QVector<QLine> {{0, 0, 0, 5}, {1, 6, 1, 10}};
        QVector<QLine> across;
        for (int x = 0; x <= 10; ++x)
            across.append(QLine(x, 0, x, 0));
        QTest::newRow("columns clipped")
            << QVector<QPoint> {{-5, 0}, {-4, 0}, {20, 0}} << QRect(0, 0, 11, 11) << across;
        QTest::newRow("one point") << QVector<QPoint> {{3, 3}} << wide << QVector<QLine>();
    }

    void columnSpans()
    {
        QFETCH(QVector<QPoint>, points);
        QFETCH(QRect, clip);
        QFETCH(QVector<QLine>, spans);
        QCOMPARE(LinePlotWidgetPrivate::columnSpans(points, clip), spans);
    }

    void blockLabelsAndBars()
    {
        LinePlotWidget plot;
        // With seconds the ticks, and the stripes with them, stay 12 points apart.
        plot.setShowSeconds(true);
        plot.addNewPlotData("Area");
        fill(plot, QVector<double>(40, 30.0) + QVector<double>(40, 60.0));
        plot.addLabel("mark", 5);
        plot.setBlockBegin(10);
        QImage image = paint(plot);
        const QRect draw = plot.d()->drawRect;
        const int mid = draw.center().y() + 7;
        // A begun block shows only its first line; the label line runs through the plot.
        QCOMPARE(PlotTest::pixel(image, columnOf(plot, 10), mid), ProgramColors::PLightGreen);
        QCOMPARE(PlotTest::pixel(image, columnOf(plot, 12), mid), ProgramColors::POffWhite);
        QCOMPARE(PlotTest::pixel(image, columnOf(plot, 5), mid), ProgramColors::PRed);
        plot.setBlockEnd(14);
        image = paint(plot);
        const QColor inside = PlotTest::pixel(image, columnOf(plot, 12), mid);
        QVERIFY(inside != ProgramColors::POffWhite && inside.green() > inside.red());
        QCOMPARE(PlotTest::pixel(image, columnOf(plot, 14) + 1, mid), ProgramColors::PLightGreen);

        // Bars of 300-point blocks, rising from the zero line to the block mean.
        LinePlotWidget bars;
        bars.addNewPlotData("Area");
        fill(bars, QVector<double>(300, 20.0) + QVector<double>(300, 80.0));
        bars.setShowAsBars(true);
        image = paint(bars);
        const LinePlotLayout layout = bars.d()->computeLayout(plotMetrics(), plotMetrics(), Target);
        int barWidth = 0;
        int groupWidth = 0;
        LinePlotWidgetPrivate::barGeometry(plotMetrics(), 1, barWidth, groupWidth);
        QCOMPARE(bars.getGraphRect().width(), 2 * groupWidth);
        const int x0 = bars.d()->drawRect.left() + 3 + barWidth / 2;
        const int x1 = x0 + groupWidth;
        QCOMPARE(PlotTest::pixel(image, x0, layout.valueRow(20.0) + 3), findSuitableColor(0));
        QVERIFY(PlotTest::pixel(image, x0, layout.valueRow(20.0) - 3) != findSuitableColor(0));
        QCOMPARE(PlotTest::pixel(image, x1, layout.valueRow(20.0) - 3), findSuitableColor(0));
    }

    // In bar mode a label stands where its point lies in its bar's time, not at the bar's start:
    // labels at 21 s and 30 s of a 40 s series stand apart, each with its own line.
    void barLabelsStandAtTheirTime_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<QVector<int>>("labelled");
        QTest::addColumn<int>("bar");
        QTest::addColumn<QVector<double>>("shares"); // of the group width
        QTest::newRow("one short bar")
            << 40 << QVector<int> {21, 30} << 0 << QVector<double> {21.0 / 39, 30.0 / 39};
        QTest::newRow("first of two bars: up to the next one's start")
            << 600 << QVector<int> {0, 150} << 0 << QVector<double> {0, 0.5};
        QTest::newRow("last bar: up to the last point")
            << 450 << QVector<int> {349} << 1 << QVector<double> {49.0 / 149};
    }

    void barLabelsStandAtTheirTime()
    {
        QFETCH(int, points);
        QFETCH(QVector<int>, labelled);
        QFETCH(int, bar);
        QFETCH(QVector<double>, shares);
        LinePlotWidget plot;
        plot.addNewPlotData("Area");
        fill(plot, wavy(points));
        for (int index : labelled)
            plot.addLabel(QString("at %1").arg(index), index);
        plot.setShowAsBars(true);
        const QImage image = paint(plot);
        int barWidth = 0;
        int groupWidth = 0;
        LinePlotWidgetPrivate::barGeometry(plotMetrics(), 1, barWidth, groupWidth);
        const QVector<LinePlotWidgetPrivate::BarLabel> labels
            = LinePlotWidgetPrivate::barLabels(plot.d()->dataSets.first(), bar, groupWidth);
        QCOMPARE(labels.size(), shares.size());
        const QRect draw = plot.d()->drawRect;
        for (int i = 0; i < labels.size(); ++i) {
            QCOMPARE(labels.at(i).text, QString("at %1").arg(labelled.at(i)));
            QCOMPARE(labels.at(i).offset, int(shares.at(i) * (groupWidth - 2)));
            // Its line, in the label colour, through the lower part of the plot.
            const int x = draw.left() + bar * groupWidth + 1 + labels.at(i).offset;
            QCOMPARE(PlotTest::pixel(image, x, draw.bottom() - 3), ProgramColors::PRed);
        }
    }

    void selectionWithTheMouse()
    {
        LinePlotWidget plot;
        plot.resize(Target.size());
        plot.addNewPlotData("Area");
        fill(plot, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        plot.grab();
        QSignalSpy selection(&plot, &LinePlotWidget::selectionChanged);
        QSignalSpy right(&plot, &LinePlotWidget::rightClicked);

        mouse(plot, QEvent::MouseButtonPress, Qt::RightButton, columnOf(plot, 6) + 1);
        QCOMPARE(selection.count(), 0); // selecting is off
        QCOMPARE(right.count(), 1);
        QCOMPARE(right.at(0).at(0).toInt(), 6);

        plot.setCanMouseSelect(true);
        mouse(plot, QEvent::MouseButtonPress, Qt::RightButton, columnOf(plot, 6) + 1);
        mouse(plot, QEvent::MouseMove, Qt::RightButton, columnOf(plot, 3) + 1);
        mouse(plot, QEvent::MouseButtonRelease, Qt::RightButton, columnOf(plot, 2) + 1);
        QCOMPARE(selection.count(), 3);
        QCOMPARE(plot.getBlockBegin(), 6);
        QCOMPARE(plot.getBlockEnd(), 2);
        QVERIFY(plot.isBlockSelected());

        plot.deleteSelectedBlock();
        QCOMPARE(valuesOf(plot), QList<double>({0, 1, 7, 8, 9}));
        QVERIFY(!plot.isBlockSelected());
        plot.undo();
        QCOMPARE(valuesOf(plot).size(), 10);

        plot.setBlockBegin(3);
        plot.setBlockEnd(5);
        plot.setBlockEnd(10); // beyond the points: ignored
        QCOMPARE(plot.getBlockEnd(), 5);
        plot.deleteUnselected();
        QCOMPARE(valuesOf(plot), QList<double>({3, 4, 5}));
        plot.undo(); // one level: the points before the block come back
        QCOMPARE(valuesOf(plot), QList<double>({0, 1, 2, 3, 4, 5}));

        // In bar mode the right button does nothing.
        plot.setShowAsBars(true);
        const int before = selection.count() + right.count();
        mouse(plot, QEvent::MouseButtonPress, Qt::RightButton, columnOf(plot, 1));
        QCOMPARE(selection.count() + right.count(), before);
    }

    void rangeDialogAndWheel()
    {
        LinePlotWidget plot;
        plot.resize(Target.size());
        plot.addNewPlotData("Area");
        fill(plot, {12.5, 47.0});
        plot.grab();
        bool checked = false;
        double shownMin = 0;
        double shownMax = 0;
        QTimer::singleShot(0, [&]() {
            auto* dialog = qobject_cast<LonePlotScaleDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            checked = dialog->findChild<QCheckBox*>("ManualScaleCheck")->isChecked();
            shownMin = dialog->findChild<QDoubleSpinBox*>("YMinEdit")->value();
            shownMax = dialog->findChild<QDoubleSpinBox*>("YMaxEdit")->value();
            dialog->accept();
        });
        mouse(plot, QEvent::MouseButtonPress, Qt::LeftButton, 2);
        QVERIFY(checked);
        QCOMPARE(shownMin, 12.5);
        QCOMPARE(shownMax, 47.0);
        QVERIFY(!plot.getAutoScale()); // accepting freezes the range in force
        QCOMPARE(plot.getYMin(), 12.5);
        QCOMPARE(plot.getYMax(), 47.0);

        QWheelEvent wheel(QPointF(300, 100), QPointF(300, 100), QPoint(), QPoint(0, 120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&plot, &wheel);
        QCOMPARE(plot.getScaleY(), 1); // manual range: the wheel does nothing
        plot.d()->autoScale = true;
        for (int i = 0; i < 12; ++i)
            QCoreApplication::sendEvent(&plot, &wheel);
        QCOMPARE(plot.getScaleY(), 10);
    }

    void liveAppendShowsTheEnd()
    {
        LinePlotWidget plot;
        plot.resize(Target.size());
        plot.addNewPlotData("Area");
        plot.addNewPlotData("Energy");
        QSignalSpy area(&plot, &LinePlotWidget::visibleAreaChanged);
        for (int i = 0; i < 500; ++i) {
            plot.addValue(i % 17, 1000 + i, true);
            if (i % 50 == 0)
                plot.grab();
        }
        plot.grab();
        QVERIFY(area.count() > 0);
        QCOMPARE(plot.getViewRect().right(), plot.getGraphRect().right());
        QCOMPARE(plot.getDataSet(1)->points.size(), 500);
        QCOMPARE(area.last().at(2).toInt(), plot.getGraphRect().width());

        // Panning to the left and back stays within the graph.
        plot.setViewPositionX(-50);
        QCOMPARE(plot.getViewPositionX(), 0);
        plot.setViewPositionX(1000000);
        QCOMPARE(plot.getViewPositionX(),
            plot.getGraphRect().right() - (plot.getViewRect().right() - plot.getViewRect().left()));
        // Printing keeps the view where it is.
        plot.d()->viewPositionX = 1000000;
        paint(plot, false, true);
        QCOMPARE(plot.getViewPositionX(), 1000000);
    }

    void derivedSeriesAndLabels()
    {
        LinePlotWidget plot;
        plot.addNewPlotData("Area");
        fill(plot, {1, 2, 3});
        plot.addLabel("first", 0);
        QVariant state;
        QVector<LinePlotValue> source = plot.getDataSet(0)->points;
        plot.appendPlotDataWithFunction("Double", &source, nullptr, state, doubled);
        QCOMPARE(state.toInt(), 3);
        QCOMPARE(valuesOf(plot, 1), QList<double>({2, 4, 6}));
        QCOMPARE(plot.getDataSet(1)->getLabel(0), QString("first"));
        QCOMPARE(plot.getSelectedDataSet(), 1);
        QCOMPARE(plot.getDataSet(1)->color, findSuitableColor(1));

        plot.addValueWithFunction(&source, nullptr, state, doubled, false);
        QCOMPARE(valuesOf(plot, 0).last(), 6.0);
        QCOMPARE(plot.getDataSet(0)->points.last().time, 1002);
        const QVector<LinePlotValue> none;
        plot.addValueWithFunction(&none, nullptr, state, doubled, false);
        QCOMPARE(plot.getMaxValuesCount(), 4);

        plot.addPointsTo(6, false);
        QCOMPARE(valuesOf(plot, 1), QList<double>({2, 4, 6, 6, 0, 0, 0}));
        QCOMPARE(plot.getDataSet(1)->points.last().time, 1005);

        plot.addLabelToSelected("sel", 1);
        QCOMPARE(plot.getLabelFromSelected(1), QString("sel"));
        QCOMPARE(plot.getDataSet(0)->getLabel(1), QString());
        QCOMPARE(plot.getNumLabelsFromSelected(), 2);
        QVERIFY(!plot.getDataSet(5));
        QVERIFY(!plot.getValuesArray(-1));
        plot.currentLegendRowChanged(-1);
        QCOMPARE(plot.getSelectedValuesArray(), plot.getLastValuesArray());
        QCOMPARE(plot.getLabelFromSelected(0), QString());
    }

    void storedTexts()
    {
        LinePlotWidget plot;
        DataFile record;
        QVERIFY(plot.save(&record, "plotdata", "area", false));
        QCOMPARE(record.stringData("plotdata", "area", "none"), QString());
        QVERIFY(!plot.save(nullptr, "plotdata", "area", false));

        plot.addNewPlotData("Long");
        fill(plot, {0, 1, 2, 3, 4, 5});
        plot.addNewPlotData("Short");
        plot.getDataSet(1)->addValue(10, 1);
        plot.getDataSet(1)->addValue(11, 2);
        plot.getDataSet(1)->addValue(12, 3);
        QCOMPARE(plot.saveText(false), plot.getDataSet(1)->toString());
        QCOMPARE(plot.saveText(true), QString());

        // A block beyond the shorter set is cut to it.
        plot.setBlockBegin(5);
        plot.setBlockEnd(1);
        QVERIFY(plot.save(&record, "plotdata", "area", true));
        const QByteArray bytes
            = QByteArray::fromBase64(record.stringData("plotdata", "area", QString()).toLatin1());
        QDataStream stream(bytes);
        prepareLineDataStream(stream);
        LineDataSet first;
        first.loadFromStream(stream);
        LineDataSet second;
        second.loadFromStream(stream);
        QCOMPARE(first.getPoints(), QList<double>({1, 2, 3, 4, 5}));
        QCOMPARE(second.getPoints(), QList<double>({11, 12}));
        QVERIFY(stream.atEnd());

        LinePlotWidget loaded;
        loaded.appendPlotDataFromString("Area", plot.saveText(false));
        QCOMPARE(valuesOf(loaded), QList<double>({10, 11, 12}));
    }

    void settingsAndCopies()
    {
        LinePlotWidget plot;
        QCOMPARE(plot.d()->titleFontSize, 14);
        plot.loadFromConfig("empty-group");
        QCOMPARE(plot.d()->titleFontSize, 15);
        QCOMPARE(plot.getLabelColor(), ProgramColors::PRed);
        QCOMPARE(plot.getGraduation(), 10);

        plot.setLabelColor(Qt::blue);
        plot.setGraduation(4);
        plot.setPrecission(1);
        plot.setShowSeconds(true);
        plot.setShowPoints(false);
        plot.d()->showHighlightTime = false;
        plot.d()->titleFontSize = 20;
        plot.saveToConfig("area-plot");
        LinePlotWidget other;
        other.loadFromConfig("area-plot");
        QCOMPARE(other.getLabelColor(), QColor(Qt::blue));
        QCOMPARE(other.getGraduation(), 4);
        QCOMPARE(other.getPrecission(), 1);
        QVERIFY(other.getShowSeconds());
        QVERIFY(!other.getShowPoints());
        QVERIFY(!other.d()->showHighlightTime);
        QCOMPARE(other.d()->titleFontSize, 20);

        plot.addNewPlotData("Area");
        plot.getDataSet(0)->comment = "note";
        fill(plot, {1, 2, 3, 4});
        plot.setTitle("T");
        plot.setBlockBegin(1);
        plot.setBlockEnd(2);
        plot.setScaleX(3);
        LegendWidget legend;
        plot.setLegendWidget(&legend);
        LinePlotWidget copy;
        copy.assign(&plot);
        QCOMPARE(valuesOf(copy), QList<double>({1, 2, 3, 4}));
        QCOMPARE(copy.getDataSet(0)->comment, QString("note"));
        QCOMPARE(copy.getBlockEnd(), 2);
        QCOMPARE(copy.getScaleX(), 3);
        QCOMPARE(copy.getLabelColor(), QColor(Qt::blue));
        QCOMPARE(copy.d()->titleFontSize, 14); // not copied
        QCOMPARE(copy.d()->title, QString("T"));

        // The legend follows the plot and selects its data sets.
        plot.addNewPlotData("Energy");
        plot.prepareAll();
        QCOMPARE(legend.rowCount(), 2);
        QCOMPARE(legend.currentIndex().row(), 1);
        legend.setCurrentRow(0);
        QCOMPARE(plot.getSelectedDataSet(), 0);
        plot.reset();
        QCOMPARE(legend.rowCount(), 0);
        QCOMPARE(plot.getDataSetCount(), 0);
    }
};

GLIMORA_TEST_MAIN(TestLinePlot)
#include "tst_lineplot.moc"

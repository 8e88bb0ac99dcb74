/*
 * Computes statistics for the segments of each series and writes them twice in one pass: as charts
 * and grids on a paged device, and as cells of a StringTable. paint() walks the data sets, and
 * each set gets pages for its plots and then the activity page, with a bar chart in the top half
 * and grids below. layoutGrid only works out where cells go; paintGrid draws them and turns the
 * pages. The steps share the painter's font and the device's current page, so their order matters:
 * a grid reports the area it used, and the next one starts below it.
 */
#include "timeseries/statisticsreport.h"

#include "app/colortable.h"
#include "app/stringtable.h"
#include "app/utils.h"
#include "timeseries/multiplotwidget.h"
#include "timeseries/timeserieskeys.h"
#include "widgets/lineplot.h"
#include "widgets/plothistogram.h"
#include "widgets/plotmapping.h"
#include "widgets/plotnumericaxis.h"
#include "widgets/plotsymbolicaxis.h"
#include "widgets/plotwidget.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace K = TimeSeriesKeys;

namespace {
// Serves both as the width handed to intervalStatistics and as the fewest points a segment needs
// to be rated, so both uses change together.
constexpr int ActivityWidth = 360;
// Brings a deviation onto the scale below before it is shown or coloured: a deviation of 74
// becomes 25, the upper edge of the first row.
constexpr double ActivityDivisor = 2.96;

// The rows of the activity scale: upper bound, colour and the legend's texts.
struct ActivityRow
{
    // Inclusive: a value of exactly 40 still belongs to the row that ends at 40.
    double upper;
    QColor color;
    // The texts are kept untranslated because this table is initialised once, while the language
    // is known only later; paintActivityLegend passes them through tr() when it paints.
    const char* type;
    const char* use;
    const char* influence;
    // Text for the legend only; the colour is chosen by the upper bound, so 25.5 takes the colour
    // of the row shown as 26-40.
    const char* range;
};

// The rows must stay in ascending order of their bounds, since the search takes the first row that
// fits, and the infinite bound must stay last. A row added here also needs the row count in
// paintActivityLegend raised.
const ActivityRow ActivityScale[] = {
    {25, ProgramColors::PDarkBlue,
        QT_TRANSLATE_NOOP("MonStatwindow", "Hypoactive / geopatogenic stress"),
        //: In the column Use: an environment that should not be used
        QT_TRANSLATE_NOOP("MonStatwindow", "No use"),
        QT_TRANSLATE_NOOP("MonStatwindow", "Slows down drastically, sucks the energy"), "<25"},
    {40, ProgramColors::PDarkGreen, QT_TRANSLATE_NOOP("MonStatwindow", "Low activity"),
        QT_TRANSLATE_NOOP("MonStatwindow", "Meditation"),
        QT_TRANSLATE_NOOP("MonStatwindow", "Slowing down the metabolism, calming down"), "26-40"},
    {55, ProgramColors::PLightGreen, QT_TRANSLATE_NOOP("MonStatwindow", "Normal activity"),
        QT_TRANSLATE_NOOP("MonStatwindow", "Sleep, restoring the energy, leisure"),
        QT_TRANSLATE_NOOP("MonStatwindow", "Maintaining normal functional activity"), "41-55"},
    {75, ProgramColors::PYellow, QT_TRANSLATE_NOOP("MonStatwindow", "High activity"),
        QT_TRANSLATE_NOOP("MonStatwindow", "Work, sport activities"),
        QT_TRANSLATE_NOOP("MonStatwindow", "Activation of metabolism"), "56-75"},
    {100, ProgramColors::POrange, QT_TRANSLATE_NOOP("MonStatwindow", "Hyperactive"),
        QT_TRANSLATE_NOOP("MonStatwindow", "No use"),
        QT_TRANSLATE_NOOP("MonStatwindow", "Hyperactivation, fast exhaustion"), "76-100"},
    {INFINITY, ProgramColors::PRed, QT_TRANSLATE_NOOP("MonStatwindow", "Abnormal"),
        QT_TRANSLATE_NOOP("MonStatwindow", "No use"),
        QT_TRANSLATE_NOOP("MonStatwindow", "Chaotic changes of stress level"), ">100"},
};

QString number(double value, int decimals)
{
    // Grids are read on the page: the language's decimal mark, like the charts beside them.
    return shownNumber(value, 'f', decimals);
}

// What stands for a value a segment does not have (no value, or a test not made).
const QString NoValue = QStringLiteral("-");

// The bar of a segment: its value, or an empty category when it has none.
double barValue(const StatLblData& entry, double value)
{
    // The placeholder keeps the segment's place on the axis, so the bars after it still stand
    // above their own numbers.
    return entry.valueCount > 0 ? value : PlotMapping::MissingBarValue;
}

// The printable area of the page in device pixels. The layout gives it relative to the corner of
// the paper, while the painter's origin is already the corner of the printable area, so the offset
// is dropped; otherwise the margins would count twice.
QRect pageRect(QPagedPaintDevice* device)
{
    QRect page = device->pageLayout().paintRectPixels(device->logicalDpiX());
    page.moveTo(0, 0);
    return page;
}

// The page from the row down: a grid placed there moves on to the next page rather than
// running off the bottom.
QRect belowOn(const QRect& page, int top)
{
    return QRect(QPoint(0, top), QPoint(page.right(), page.bottom()));
}

// The top half of the page, where its chart goes.
QRect chartBandOf(const QRect& page)
{
    // With a page height of 1000 the band is 501 high, so its bottom() is 500 and the grids can be
    // placed from there.
    return QRect(0, 0, page.width(), page.height() / 2 + 1);
}

// Takes the font by value, so callers can derive several sizes from the same original and put that
// one back at the end.
QFont withPointSize(QFont font, int points)
{
    font.setPointSize(points);
    return font;
}

// Paints a chart of the report in its band and deletes it.
void paintChart(QPainter& painter, QPlotWidget* chart, const QRect& band)
{
    // The clip must end with the chart, or the grids painted below the band would be cut away.
    painter.save();
    painter.setClipRect(band);
    chart->paintTo(painter, band, false);
    painter.restore();
    delete chart;
}

// Builds a chart with one bar per value; the caller owns it and hands it to paintChart, which
// deletes it. The colours may be fewer than the values or absent: colors.value(i) then yields an
// invalid colour instead of reading past the end.
QPlotWidget* barChart(const QString& title, const QString& yCaption, const QVector<double>& values,
    const QVector<QColor>& colors)
{
    auto* chart = new QPlotWidget(title);
    chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    chart->showLegend(false);
    QStringList categories;
    double lowest = 20000000.0;
    double highest = -20000000.0;
    for (int i = 0; i < values.size(); ++i) {
        // Bars are numbered from 1, like the first row of the grid under the chart, where the
        // reader finds the label that goes with the number.
        categories.append(QString::number(i + 1));
        // The placeholder is not a measurement and would stretch the axis. It is left out of the
        // range only; the bar is still added below.
        if (PlotMapping::isMissingBarValue(values.at(i)))
            continue;
        lowest = std::min(lowest, values.at(i));
        highest = std::max(highest, values.at(i));
    }
    // Without a value the axis keeps a plain range instead of the start values.
    if (lowest > highest) {
        lowest = 0;
        highest = 1;
    }
    auto* x = new QPlotSymbolicAxis(QString(), categories);
    x->showGridLines(true);
    x->showLabels(true);
    chart->setXAxis(x);
    highest = normalizeValue(highest, true, 10);
    lowest = normalizeValue(lowest, false, 10);
    auto* y = new QPlotNumericAxis(yCaption, lowest, highest, 11, 0, 2, false);
    y->showGridLines(true);
    y->showLabels(true);
    chart->setYAxis(y);
    auto* bars = new QPlotHistogram(title, QPen(Qt::black),
        QBrush(ProgramColors::PRed.darker(200), Qt::SolidPattern), QPlotHistogram::DefaultAlign);
    bars->setMinimalProportion(2);
    bars->showValues(false);
    for (int i = 0; i < values.size(); ++i)
        bars->addPoint(values.at(i), colors.value(i));
    chart->addPlot(bars);
    return chart;
}
} // namespace

QColor GetActivityLevelColor(double value)
{
    // NaN compares false with each bound, even the infinite one, and would fall through to the red
    // at the end; it takes the colour of the first row instead.
    if (std::isnan(value))
        return ActivityScale[0].color;
    // The first row whose bound is not exceeded wins: 40 stops at the second row, 40.1 goes on to
    // the third.
    for (const ActivityRow& row : ActivityScale) {
        if (value <= row.upper)
            return row.color;
    }
    // Not reached by a number, since the infinite bound of the last row accepts whatever is left.
    return ProgramColors::PRed;
}

// A null pointer is accepted here; paint() checks for it before the plots are used.
StatisticsReport::StatisticsReport(MultiPlotWidget* plots)
    : m_plots(plots)
{
}

// Shows hours only when there are some: 125 seconds give 02:05 and 3725 give 01:02:05. A negative
// length counts as zero.
QString StatisticsReport::lengthText(int seconds)
{
    seconds = std::max(seconds, 0);
    const int h = seconds / 3600;
    const int m = seconds % 3600 / 60;
    const int s = seconds % 60;
    if (h == 0)
        return QStringLiteral("%1:%2")
            .arg(m, 2, 10, QLatin1Char('0'))
            .arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3")
        .arg(h, 2, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'));
}

QString StatisticsReport::segmentHeading(const QString& label, int seconds)
{
    // Both texts go in through a single arg() call, so a label that itself contains %2 is not
    // mistaken for a place to fill in. The isolate keeps a label in another script from reordering
    // the brackets and the time.
    return QStringLiteral("%1 (%2)").arg(ownDirectionIsolate(label), lengthText(seconds));
}

// Gives one entry per segment, in the order of the series. The width goes unchanged to
// intervalStatistics: the plot pages pass -1, the activity page ActivityWidth.
QVector<StatLblData> StatisticsReport::calcStatData(
    const QVector<LinePlotValue>& values, int width) const
{
    QVector<StatLblData> out;
    const auto segments = SeriesStatistics::segments(values, tr("Begin"), tr("End"));
    for (const SeriesStatistics::Segment& segment : segments) {
        StatLblData data
            = SeriesStatistics::intervalStatistics(values, segment.begin, segment.end, width);
        data.label = segment.beginLabel;
        data.duration = values.at(segment.end).time - values.at(segment.begin).time;
        // The end point is not counted: a segment from index 100 to 460 has 360 points, just
        // enough for an activity rating.
        data.pointCount = segment.end - segment.begin;
        out.append(data);
    }
    return out;
}

// Cuts the series with the same call as calcStatData, so entry i of both results is the same
// segment and both can write to table row 2 + i.
QVector<StatTableData> StatisticsReport::calcStatTableData(
    const QVector<LinePlotValue>& values) const
{
    QVector<StatTableData> out;
    const auto segments = SeriesStatistics::segments(values, tr("Begin"), tr("End"));
    for (const SeriesStatistics::Segment& segment : segments) {
        StatTableData data = SeriesStatistics::tableData(values, segment.begin, segment.end);
        data.beginLabel = segment.beginLabel;
        data.endLabel = segment.endLabel;
        out.append(data);
    }
    return out;
}

QPlotWidget* StatisticsReport::createPlot(
    const QString& title, const QString& yCaption, const QVector<StatLblData>& data) const
{
    QVector<double> values;
    for (const StatLblData& entry : data)
        values.append(barValue(entry, entry.mean));
    return barChart(title, yCaption, values, {});
}

// The colour function also decides how a segment without values appears: with it the deviation is
// drawn as it stands, without it the category stays empty. The function receives the same number
// that the bar shows.
QPlotWidget* StatisticsReport::createDevPlot(const QString& title, const QString& yCaption,
    const QVector<StatLblData>& data, QColor (*colorOf)(double)) const
{
    QVector<double> values;
    QVector<QColor> colors;
    for (const StatLblData& entry : data) {
        // The activity's short segments have no value but draw their zero bar.
        values.append(colorOf ? entry.deviation : barValue(entry, entry.deviation));
        colors.append(colorOf ? colorOf(entry.deviation) : QColor());
    }
    return barChart(title, yCaption, values, colors);
}

// Places a grid too wide for the page by breaking it between columns: the following columns
// continue in a band below or on the next page, and a column is never split. The cells come row by
// row, so the cell in row r and column c has index r * columns + c. Without rows or columns the
// result is empty.
QVector<GridCell> StatisticsReport::layoutGrid(const QFontMetrics& metrics, const QRect& rect,
    const QStringList& cells, int rows, int columns, int pageHeight)
{
    QVector<GridCell> placed;
    if (rows <= 0 || columns <= 0)
        return placed;
    const int h = metrics.height();
    const int rowHeight = 5 * h / 4;
    // The rows plus a small gap that separates this band from the next one.
    const int band = rows * rowHeight + 5 * h / 16;
    QVector<int> widths(columns, 0);
    // The width of a zero is added to each column so that the longest text does not touch the
    // cell's border.
    const int zero = metrics.horizontalAdvance(QLatin1Char('0'));
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r)
            widths[c] = std::max(
                widths.at(c), metrics.horizontalAdvance(cells.value(r * columns + c)) + zero);
    }
    int x = rect.left();
    int y = rect.top();
    int bottom = rect.bottom();
    int page = 0;
    // Going column by column keeps the page numbers from ever decreasing in the result, which
    // paintGrid relies on because it can only turn pages forwards.
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r)
            placed.append(GridCell {
                r * columns + c, page, QRect(x, y + r * rowHeight, widths.at(c), rowHeight)});
        x += widths.at(c);
        // Nothing follows the last column, so it never opens a band or a page.
        if (c + 1 == columns || x + widths.at(c + 1) <= rect.right())
            continue;
        // Room is needed for the band just filled and for a whole further one. With a text height
        // of 16 and three rows a band is 65 high: from y = 500 with the bottom at 700, the next
        // band goes to 565, as 630 is below 700; from 630 it would need 760, so a new page begins.
        if (y + 2 * band < bottom) {
            y += band;
            x = rect.left();
        } else {
            // From here on the band's own rectangle no longer limits the height: the new page is
            // used from its top left corner down to its full height.
            ++page;
            bottom = pageHeight;
            x = 0;
            y = 0;
        }
    }
    return placed;
}

// Draws the grid, turning pages where the layout asks for it. On return used is the area covered
// on the page that is current then, not on the page where the grid began; for an empty grid it is
// a single pixel at the corner of the rectangle.
void StatisticsReport::paintGrid(QPainter& painter, QPagedPaintDevice* device, QRect rect,
    const QStringList& cells, const QVector<TableColorData>& colors, const QColor& pen, int rows,
    int columns, QRect& used) const
{
    used = QRect(rect.left(), rect.top(), 1, 1);
    // Cell sizes follow the font set at this moment, so the caller must choose the font before
    // calling.
    const QVector<GridCell> placed
        = layoutGrid(painter.fontMetrics(), rect, cells, rows, columns, pageRect(device).height());
    int page = 0;
    painter.save();
    for (const GridCell& cell : placed) {
        for (; page < cell.page; ++page) {
            device->newPage();
            // What was covered on the previous page says nothing about the room left on this one.
            used = QRect(0, 0, 1, 1);
        }
        // The colour list may be shorter than the cells or empty; cells beyond its end get black
        // text and no background.
        const TableColorData* color = cell.index < colors.size() ? &colors.at(cell.index) : nullptr;
        if (color && color->background.isValid())
            painter.fillRect(cell.rect, color->background);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell.rect);
        painter.setPen(color && color->textColor.isValid() ? color->textColor : QColor(Qt::black));
        painter.drawText(cell.rect, Qt::AlignCenter, cells.value(cell.index));
        used |= cell.rect;
    }
    painter.restore();
}

// Clears the table first, so when there is nothing to paint or the device cannot be opened, the
// caller gets an empty table.
void StatisticsReport::paint(QPagedPaintDevice* device, StringTable& table) const
{
    table.clear();
    if (!m_plots || !device || m_plots->plotCount() == 0)
        return;
    // Takes the smallest number of data sets among the plots, so that an index below it exists in
    // each of them: plots with 3, 2 and 3 sets give 2.
    int sets = INT_MAX;
    for (int k = 0; k < m_plots->plotCount(); ++k)
        sets = std::min(sets, m_plots->plotAt(k)->plot->getDataSetCount());
    if (sets == 0)
        return;
    QPainter painter;
    if (!painter.begin(device))
        return;
    // A painter on a page has no direction of its own, and each text would take that of its
    // first letter: a heading that starts with a user's Latin label turned the Arabic words
    // after it round. The pages read in the language's direction, as its windows do.
    painter.setLayoutDirection(QGuiApplication::layoutDirection());
    // A single series is not named, neither on its pages nor in the table; the empty name tells
    // paintPlotPage to leave it out.
    if (sets == 1) {
        StringTable one;
        paintOneDataset(device, painter, 0, one, QString());
        table.append(one, 0);
    } else {
        for (int j = 0; j < sets; ++j) {
            const QString name = m_plots->plotAt(0)->plot->getDataSet(j)->name;
            StringTable one;
            paintOneDataset(device, painter, j, one, name);
            // An empty row separates the tables of two data sets, and the name then goes into the
            // first row after what is there.
            if (j > 0)
                table.appendRow();
            table.set(table.rowCount(), 0, name);
            table.append(one, 0);
            // The first plot of a set does not open a page itself, so the page is turned here, and
            // not after the last set, which would leave an empty one.
            if (j + 1 < sets)
                device->newPage();
        }
    }
    painter.end();
}

void StatisticsReport::paintOneDataset(QPagedPaintDevice* device, QPainter& painter, int dataSet,
    StringTable& table, const QString& name) const
{
    table.clear();
    // Row 0 is for the plot titles and row 1 for the column headings, so segment i is in row 2 +
    // i. The first four columns hold for the whole data set.
    table.set(1, 0, tr("N"));
    table.set(1, 1, tr("Name"));
    table.set(1, 2, tr("Number of points"));
    table.set(1, 3, tr("Length"));
    for (int k = 0; k < m_plots->plotCount(); ++k) {
        // The plot left out still counts in the column numbers, so its three columns stay unfilled
        // and the later plots do not move up.
        if (m_plots->plotAt(k)->saveName != K::MidArea)
            paintPlotPage(device, painter, dataSet, k, table, name);
    }
    paintActivityPage(device, painter, dataSet, table);
}

// The empty series has to be static because a reference to it is returned, and callers keep that
// reference while they paint.
const QVector<LinePlotValue>& StatisticsReport::valuesOf(int plot, int dataSet) const
{
    static const QVector<LinePlotValue> none;
    const QVector<LinePlotValue>* values = m_plots->plotAt(plot)->plot->getValuesArray(dataSet);
    return values ? *values : none;
}

void StatisticsReport::paintPlotPage(QPagedPaintDevice* device, QPainter& painter, int dataSet,
    int plot, StringTable& table, const QString& name) const
{
    const QRect page = pageRect(device);
    const QRect chartBand = chartBandOf(page);
    const QFont original = painter.font();
    const PlotInfo* info = m_plots->plotAt(plot);
    const bool deviation = info->saveName == K::AreaDeviation;
    // The deviation plot has no statistics of its own here: its page shows the deviation of the
    // first plot's series, segment by segment.
    const QVector<LinePlotValue>& values = valuesOf(deviation ? 0 : plot, dataSet);
    const QVector<StatLblData> stats = calcStatData(values, -1);
    // The first plot uses the page that is already open, from the start of painting or from
    // paint() between two data sets.
    if (plot > 0)
        device->newPage();
    painter.setFont(withPointSize(original, 12));
    const QString yCaption = info->plot->getYAxisLabel();
    const QString title = deviation ? tr("Deviation S") : info->title;
    paintChart(painter,
        deviation ? createDevPlot(title, yCaption, stats, nullptr)
                  : createPlot(title, yCaption, stats),
        chartBand);
    // Painted after the chart so that the chart does not cover it. AlignAbsolute keeps the name on
    // the right even when the layout direction runs from right to left, which would otherwise
    // mirror the alignment.
    if (!name.isEmpty()) {
        painter.setFont(withPointSize(original, 14));
        painter.setPen(Qt::black);
        painter.drawText(
            page, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop, ownDirectionIsolate(name));
        painter.setFont(withPointSize(original, 12));
    }
    // Measured after the font is back at 12 points, the size the grids are painted in.
    const int h = painter.fontMetrics().height();
    QRect band = belowOn(page, chartBand.bottom() + h / 3);

    // Each plot has three columns, for the value and the two tests: plot 0 takes 4 to 6, plot 1
    // takes 7 to 9.
    const int column = 3 * plot + 4;
    table.set(0, column, title);
    table.set(1, column, QStringLiteral("%1, %2").arg(tr("Value"), yCaption));
    const QRect used
        = paintSegmentValues(device, painter, band, stats, deviation, plot == 0, column, table);
    // If the first grid ran on to a new page, its used area is measured there, and the tests
    // follow below it on that page.
    band = belowOn(page, used.bottom() + h / 3);

    // The deviation page works on the first plot's values, so tests here would only repeat that
    // plot's results.
    if (!deviation)
        paintSegmentTests(device, painter, band, values, column, table);
    painter.setFont(original);
}

// Fills three rows of n cells: numbers, headings and values. With four segments the value of the
// third is cell 2 * 4 + 2 = 10. The returned area tells the caller where the next grid may start.
QRect StatisticsReport::paintSegmentValues(QPagedPaintDevice* device, QPainter& painter,
    const QRect& band, const QVector<StatLblData>& stats, bool deviation, bool firstPlot,
    int column, StringTable& table) const
{
    const int n = stats.size();
    QStringList cells;
    for (int i = 0; i < n; ++i)
        cells.append(QString::number(i + 1));
    for (int i = 0; i < n; ++i)
        cells.append(segmentHeading(stats.at(i).label, stats.at(i).duration));
    for (int i = 0; i < n; ++i) {
        const double value = deviation ? stats.at(i).deviation : stats.at(i).mean;
        // A segment without a value (the entropy of a short series) shows none.
        if (stats.at(i).valueCount > 0) {
            // The page gets text with the language's decimal mark, while the table gets the number
            // itself and its count of decimals.
            cells.append(number(value, 2));
            table.set(2 + i, column, value, 2);
        } else {
            cells.append(NoValue);
            table.set(2 + i, column, NoValue);
        }
        // The number and length of a segment are in columns shared by the plots, so the first plot
        // alone writes them.
        if (firstPlot) {
            table.set(2 + i, 0, i + 1);
            table.set(2 + i, 3, lengthText(stats.at(i).duration));
        }
    }
    QRect used;
    paintGrid(painter, device, band, cells, {}, Qt::black, 3, n, used);
    return used;
}

// Compares the two sides of each segment in a grid with one column per segment, after a first
// column that names the tests. It adds its p-values to the two table columns after the plot's
// value.
void StatisticsReport::paintSegmentTests(QPagedPaintDevice* device, QPainter& painter,
    const QRect& band, const QVector<LinePlotValue>& values, int column, StringTable& table) const
{
    const QVector<StatTableData> tests = calcStatTableData(values);
    if (tests.isEmpty())
        return;
    table.set(1, column + 1, tr("Student's t-test"));
    table.set(1, column + 2, tr("Mann-Whitney U-test"));
    // The corner cell above the test names stays empty; it is needed so that the headings line up
    // with their columns.
    QStringList testCells {QString()};
    QStringList tRow {tr("Student's t-test")};
    QStringList mRow {tr("Mann-Whitney U-test")};
    for (int i = 0; i < tests.size(); ++i) {
        const StatTableData& test = tests.at(i);
        const int count = test.segment.size();
        table.set(2 + i, 1, QStringLiteral("%1/%2").arg(test.endLabel, test.beginLabel));
        table.set(2 + i, 2, count);
        // A test its samples are too small for is not made: no p-value.
        if (test.tTestDone)
            table.set(2 + i, column + 1, test.tTestP, 4);
        else
            table.set(2 + i, column + 1, NoValue);
        if (test.mannWhitneyDone)
            table.set(2 + i, column + 2, test.mannWhitneyP, 4);
        else
            table.set(2 + i, column + 2, NoValue);
        testCells.append(
            QStringLiteral("%1/%2 (%3)")
                .arg(ownDirectionIsolate(test.endLabel), ownDirectionIsolate(test.beginLabel))
                .arg(count));
        tRow.append(test.tTestDone ? number(test.tTestP, 4) : NoValue);
        mRow.append(test.mannWhitneyDone ? number(test.mannWhitneyP, 4) : NoValue);
    }
    // Joined row by row, as layoutGrid expects. Two segments give 3 rows of 3 cells, and the last
    // cell, 2 * 3 + 2 = 8, is the second segment's U-test.
    testCells += tRow + mRow;
    QRect used;
    paintGrid(painter, device, band, testCells, {}, Qt::black, 3, tests.size() + 1, used);
}

void StatisticsReport::paintActivityPage(
    QPagedPaintDevice* device, QPainter& painter, int dataSet, StringTable& table) const
{
    // The activity level: the area's spread over the middle 360 points of long segments.
    QVector<StatLblData> activity = calcStatData(valuesOf(0, dataSet), ActivityWidth);
    bool any = false;
    for (StatLblData& entry : activity) {
        // Shorter segments keep an unscaled deviation, which must not be shown as a rating; the
        // grid below repeats this test and prints a dash for them.
        if (entry.pointCount >= ActivityWidth) {
            entry.deviation /= ActivityDivisor;
            any = true;
        }
    }
    // Leaving before the page is turned and the headings are set keeps a series of short segments
    // from getting an empty page or column.
    if (!any)
        return;
    const QRect page = pageRect(device);
    const QRect chartBand = chartBandOf(page);
    const QFont original = painter.font();
    device->newPage();
    painter.setFont(withPointSize(original, 12));
    // The first column after those of the plots: with five plots the last one takes 16 to 18 and
    // the activity goes to 19.
    const int column = 3 * m_plots->plotCount() + 4;
    const QString title = tr("Activity Level of Environment");
    const QString units = tr("rel. units");
    table.set(0, column, title);
    table.set(1, column, QStringLiteral("%1, %2").arg(tr("Value"), units));
    paintChart(painter, createDevPlot(title, units, activity, GetActivityLevelColor), chartBand);
    const int h = painter.fontMetrics().height();
    QRect band = belowOn(page, chartBand.bottom() + h / 3);
    const int n = activity.size();
    QStringList cells;
    for (int i = 0; i < n; ++i)
        cells.append(QString::number(i + 1));
    for (int i = 0; i < n; ++i)
        cells.append(segmentHeading(activity.at(i).label, activity.at(i).duration));
    for (int i = 0; i < n; ++i) {
        const bool rated = activity.at(i).pointCount >= ActivityWidth;
        cells.append(rated ? number(activity.at(i).deviation, 2) : NoValue);
        if (rated)
            table.set(2 + i, column, activity.at(i).deviation, 2);
        else
            table.set(2 + i, column, NoValue);
    }
    QRect used;
    paintGrid(painter, device, band, cells, {}, Qt::black, 3, n, used);
    band = belowOn(page, used.bottom() + h / 3);

    paintActivityLegend(device, painter, band, QStringLiteral("%1, %2").arg(title, units));
    painter.setFont(original);
}

void StatisticsReport::paintActivityLegend(
    QPagedPaintDevice* device, QPainter& painter, const QRect& band, const QString& levels) const
{
    // The heading row supplies the first 4 of 28 cells; the six rows of the scale supply the rest.
    QStringList legend {tr("Type of the environment"),
        //: Heads the column of what an environment is good for (a noun)
        tr("Use"), tr("Influence on a person"), levels};
    // Gives the heading cells entries of their own, so that the colours of the scale start with
    // the fifth cell. A transparent background leaves the paper as it is.
    QVector<TableColorData> colors(4, TableColorData {Qt::transparent, Qt::black});
    for (const ActivityRow& row : ActivityScale) {
        // The range is isolated as left-to-right text because signs such as < and > are mirrored
        // inside right-to-left text, which would turn their meaning round.
        legend << tr(row.type) << tr(row.use) << tr(row.influence)
               << leftToRightIsolate(QString::fromLatin1(row.range));
        // Black text would be hard to read on the dark blue and the red rows, so these two get
        // white.
        const bool light
            = row.color != ProgramColors::PDarkBlue && row.color != ProgramColors::PRed;
        for (int c = 0; c < 4; ++c)
            colors.append(
                TableColorData {row.color, light ? QColor(Qt::black) : QColor(Qt::white)});
    }
    QRect used;
    // 7 is the heading plus the six rows of ActivityScale, and 4 is the number of texts added per
    // row; both must match the lists built above.
    paintGrid(painter, device, band, legend, colors, Qt::black, 7, 4, used);
}

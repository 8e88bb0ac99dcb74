/*
 * Works out the geometry and state of the plot before anything is drawn. computeLayout turns the
 * target rectangle, the font metrics and the options into a LinePlotLayout, and valueRow then maps
 * values to its rows. A paint leaves graphRect, viewRect, drawRect and pointStep behind;
 * correctViewPosition and getPointIndexFromX read them, so their answers fit the picture only
 * after a paint. calcValuesSet decides for both the layout and the painting whether the Min, Max
 * and Mid block is shown.
 */
#include "widgets/lineplot_p.h"

#include "app/colortable.h"
#include "app/utils.h"
#include "widgets/plotmapping.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

int LinePlotLayout::valueRow(double value) const
{
    // With min 0, range 100 and 2 pixels per unit a missing value counts as -50 and lands 100 rows
    // under the zero line, so a line towards it leaves the plot through the bottom.
    if (value < LinePlotValue::MissingLimit)
        value = min - range / 2;
    return PlotMapping::toPixel(zeroLine - value * pixelsPerUnit);
}

LinePlotWidgetPrivate::LinePlotWidgetPrivate()
    : labelColor(ProgramColors::PRed)
    , blockColor(ProgramColors::PLightGreen)
    , addNumbersColor(ProgramColors::PLightBlue)
{
    reset();
}

// Back to an empty plot with the default range. selectedDataSet indexes dataSets, so both go
// together; pointStep 0 makes getPointIndexFromX answer -1 until the next paint. Titles, colours
// and show options stay.
void LinePlotWidgetPrivate::reset()
{
    yMax = 100.0;
    autoScale = true;
    yMin = 0.0;
    clearAll();
    selectedDataSet = -1;
    pointStep = 0;
    dataSets.clear();
}

// Empties the data sets but keeps them in the list, with selectedDataSet and the value range as
// they were; zoom, scroll position and block fall back to their defaults.
void LinePlotWidgetPrivate::clearAll()
{
    scaleX = 10;
    scaleY = 1;
    viewPositionX = 0;
    viewPositionY = 0;
    for (LineDataSet& set : dataSets)
        set.reset();
    blockBegin = -1;
    blockEnd = -1;
    followEnd = false;
}

void LinePlotWidgetPrivate::calcYMaxMin(double& max, double& min) const
{
    max = LineDataSet::NoHigh;
    min = LineDataSet::NoLow;
    for (const LineDataSet& set : dataSets) {
        max = std::max(max, set.high);
        min = std::min(min, set.low);
    }
    if (min > max) {
        max = 0.0;
        min = 0.0;
    }
}

void LinePlotWidgetPrivate::setYMinMax(double a, double b)
{
    // A pair in reverse order, such as 100 and 0, passes this check and is stored as 0 to 100. The
    // stored range counts only while autoScale is off (computeLayout).
    if (std::fabs(a - yMin) <= 1e-12 && std::fabs(b - yMax) <= 1e-12)
        return;
    yMin = std::min(a, b);
    yMax = std::max(a, b);
}

void LinePlotWidgetPrivate::correctViewPosition()
{
    // Before the first paint both rectangles are null and only the lower bound of 0 applies. A
    // graph 1000 pixels wide in a view of 400 allows positions up to 999 - 399 = 600.
    if (!graphRect.isNull() && !viewRect.isNull()) {
        const int maxX
            = (graphRect.right() - graphRect.left()) - (viewRect.right() - viewRect.left());
        const int maxY
            = (graphRect.bottom() - graphRect.top()) - (viewRect.bottom() - viewRect.top());
        viewPositionX = std::min(viewPositionX, maxX);
        viewPositionY = std::min(viewPositionY, maxY);
    }
    // Comes after the upper limit: a graph smaller than the view gives a negative limit, and 0
    // must win.
    viewPositionX = std::max(viewPositionX, 0);
    viewPositionY = std::max(viewPositionY, 0);
}

void LinePlotWidgetPrivate::setViewPositionY(int y)
{
    viewPositionY = y;
    correctViewPosition();
}

int LinePlotWidgetPrivate::getMaxValuesCount() const
{
    int count = 0;
    for (const LineDataSet& set : dataSets)
        count = std::max(count, set.points.size());
    return count;
}

int LinePlotWidgetPrivate::getMaxBarsCount() const
{
    int count = 0;
    for (const LineDataSet& set : dataSets)
        count = std::max(count, set.bars.size());
    return count;
}

int LinePlotWidgetPrivate::getPointIndexFromX(int x) const
{
    const int count = getMaxValuesCount();
    if (pointStep <= 0 || count <= 0)
        return -1;
    // Column 150 with the plot starting at 50, scrolled by 30 and 10 pixels per point gives 130 /
    // 10 = point 13. Columns outside the graph yield the first or last point.
    const int index = (x + viewPositionX - drawRect.left()) / pointStep;
    return std::clamp(index, 0, count - 1);
}

int LinePlotWidgetPrivate::timeLabelStep(const QFontMetrics& plot, int pointStep)
{
    // A tenth more than the text keeps neighbouring times apart. A text of 50 pixels makes 55: at
    // 2 pixels per point that is 28 points, at 10 pixels it would be 6, so MinTimeLabelStep
    // decides.
    const int width = plot.horizontalAdvance(QStringLiteral("00:00:00")) * 11 / 10;
    const int step = std::max(pointStep, 1);
    return std::max(MinTimeLabelStep, (width + step - 1) / step);
}

void LinePlotWidgetPrivate::barGeometry(
    const QFontMetrics& plot, int dataSets, int& barWidth, int& groupWidth)
{
    const int width = plot.horizontalAdvance(QStringLiteral("00:00:00")) * 11 / 10;
    const int n = std::max(dataSets, 1);
    // The 6 is the margin inside a group, 3 pixels of it before the first bar (paintBars). With a
    // width of 55, three sets get bars of 16 in a group of 55; twelve sets get the least bar of 5
    // and the group grows to 66.
    barWidth = std::max(5, (width - 6) / n);
    groupWidth = std::max(width, n * barWidth + 6);
}

QVector<LinePlotWidgetPrivate::BarLabel> LinePlotWidgetPrivate::barLabels(
    const LineDataSet& set, int bar, int groupWidth)
{
    QVector<BarLabel> labels;
    if (bar < 0 || bar >= set.bars.size())
        return labels;
    const int first = set.bars.at(bar).firstIndex;
    const int end = std::min(first + BarBlock, set.points.size());
    if (first < 0 || first >= end)
        return labels;
    const qint64 start = set.points.at(first).time;
    const qint64 stop
        = bar + 1 < set.bars.size() ? set.bars.at(bar + 1).time : set.points.at(end - 1).time;
    for (int i = first; i < end; ++i) {
        const LinePlotValue& point = set.points.at(i);
        if (point.label.isEmpty())
            continue;
        // Times that do not run forward place the labels by their points instead.
        const double share = stop > start ? double(point.time - start) / double(stop - start)
                                          : double(i - first) / double(std::max(end - first, 1));
        // In a group 62 wide, a point at 130 between 100 and 160 has share 0.5 and offset 30. The
        // clamp keeps points whose time falls outside the span within the group.
        labels.append({point.label, int(std::clamp(share, 0.0, 1.0) * (groupWidth - 2))});
    }
    return labels;
}

int LinePlotWidgetPrivate::timeAxisEnd(const QRect& draw, int viewX, int graphEnd)
{
    if (graphEnd < 0)
        return draw.right();
    // Plot from 50 to 449, scrolled by 200: a graph end of 300 gives column 150, one of 900 is cut
    // to 449.
    return std::clamp(draw.left() - viewX + graphEnd, draw.left(), draw.right());
}

LinePlotLayout LinePlotWidgetPrivate::computeLayout(
    const QFontMetrics& plot, const QFontMetrics& titleMetrics, const QRect& target) const
{
    LinePlotLayout layout;
    layout.ascent = plot.ascent();
    layout.zeroWidth = plot.horizontalAdvance(QLatin1Char('0'));
    const int a = layout.ascent;
    const int z = layout.zeroWidth;
    layout.unit = z > 6 ? z / 7 : 1;
    // At least 1, since the painting divides by it. A zero 14 pixels wide gives unit 2, so scaleX
    // 10 makes 20 pixels per point.
    layout.pointStep = layout.unit * std::max(scaleX, 1);

    QRect draw = target;
    if (!title.isEmpty()) {
        layout.titleBand
            = QRect(target.left(), target.top(), target.width(), titleMetrics.height() * 5 / 4);
        draw.setTop(layout.titleBand.bottom() + 1);
    }
    draw.setLeft(draw.left() + z / 4 + z / 2);
    draw.setRight(draw.right() - (z / 4 + a));
    draw.setTop(draw.top() + 3 * a / 2 + z / 4);
    // Room for the two rows of time text, whose baselines paintTimeTicks puts one and two ascents
    // below the plot, and a little for their descenders.
    draw.setBottom(draw.bottom() - (z / 2 + z / 4 + 2 * a));
    // The Min, Max and Mid values stand beside the series, not over it, where the plot keeps
    // at least their width; the time axis's arrow keeps its room before them. The column is as
    // wide as the value scale's numbers, whatever the values: the charts of one column scroll
    // together, so their plot areas keep one width.
    if (const LineDataSet* set = calcValuesSet()) {
        int width = 0;
        for (CalcValue row : calcValues(*set)) {
            row.value = 99999.0;
            width = std::max(width, calcValueWidth(plot, row));
        }
        // Where the column does not fit, it stays empty and paintCalcValues writes over the plot
        // area instead.
        if (draw.width() - width - a > width) {
            layout.valuesColumn
                = QRect(QPoint(draw.right() - width + 1, draw.top()), draw.bottomRight());
            draw.setRight(layout.valuesColumn.left() - 1 - a);
        }
    }

    if (autoScale) {
        double highest = 0.0;
        double lowest = 0.0;
        calcYMaxMin(highest, lowest);
        layout.max = normalizeValue(highest, true, 10);
        layout.min = normalizeValue(lowest, false, 10);
    } else {
        layout.max = yMax;
        layout.min = yMin;
    }
    layout.range = layout.max - layout.min;

    draw.setLeft(
        draw.left() + plot.horizontalAdvance(shownNumber(99999.0, 'f', std::max(precission, 0))));
    layout.drawRect = draw;
    layout.captionBaseline = draw.top() - std::max(a / 4, plot.descent() + 1);
    // scaleY stretches the values as placeGraph stretches the graph: 200 rows, a range of 50 and
    // scaleY 2 give 8 pixels per unit. A range of 0 leaves 0 here, and paintLines and paintBars
    // stop early.
    if (layout.range > 0)
        layout.pixelsPerUnit = layout.drawHeight() / layout.range * scaleY;
    layout.zeroLine
        = PlotMapping::toPixel(draw.top() - viewPositionY + layout.max * layout.pixelsPerUnit);
    return layout;
}

namespace {
// The rows one pixel column of a polyline covers: its lowest and highest row, and the first
// and last row in drawing order (where the line enters and leaves the column).
struct ColumnRows
{
    int low = 0;
    int high = 0;
    int first = 0;
    int last = 0;
    bool used = false;

    // Rows have to arrive in drawing order: first stays, last moves on, and the joins in
    // columnSpans rely on both.
    void add(int row)
    {
        if (!used) {
            low = high = first = row;
            used = true;
        }
        low = std::min(low, row);
        high = std::max(high, row);
        last = row;
    }
};
} // namespace

QVector<QLine> LinePlotWidgetPrivate::columnSpans(const QVector<QPoint>& points, const QRect& clip)
{
    QVector<QLine> spans;
    if (points.size() < 2 || clip.isEmpty())
        return spans;
    // One column beyond each side of the clip, so the joins at its edges are right.
    const int left = std::max(points.constFirst().x(), clip.left() - 1);
    const int right = std::min(points.constLast().x(), clip.right() + 1);
    if (left > right)
        return spans;
    QVector<ColumnRows> columns(right - left + 1);
    for (int i = 1; i < points.size(); ++i) {
        const QPoint& a = points.at(i - 1);
        const QPoint& b = points.at(i);
        if (b.x() < left)
            continue;
        // Rests on the points being sorted by x, as do the limits taken from the first and last
        // point.
        if (a.x() > right)
            break;
        // A vertical step has no slope to divide out; its column takes both ends.
        if (a.x() == b.x()) {
            columns[a.x() - left].add(a.y());
            columns[a.x() - left].add(b.y());
            continue;
        }
        const double slope = double(b.y() - a.y()) / (b.x() - a.x());
        const int from = std::max(a.x(), left);
        const int to = std::min(b.x(), right);
        // Both end columns are included, so a corner takes rows of both its segments. From (0, 0)
        // to (4, 10) the rows are 0, 3, 5, 8 and 10.
        for (int x = from; x <= to; ++x)
            columns[x - left].add(a.y() + qRound(slope * (x - a.x())));
    }
    // Neighbouring columns whose rows do not touch meet half way.
    for (int c = 0; c + 1 < columns.size(); ++c) {
        ColumnRows& here = columns[c];
        ColumnRows& next = columns[c + 1];
        if (!here.used || !next.used)
            continue;
        const qint64 gap = qint64(next.first) - here.last;
        // A column left at row 10 and the next entered at row 20 meet at 15 and 16.
        if (gap > 1 || gap < -1) {
            const int middle = int(here.last + gap / 2);
            const int step = gap > 0 ? 1 : -1;
            here.low = std::min(here.low, middle);
            here.high = std::max(here.high, middle);
            next.low = std::min(next.low, middle + step);
            next.high = std::max(next.high, middle + step);
        }
    }
    spans.reserve(columns.size());
    for (int c = 0; c < columns.size(); ++c) {
        const int x = left + c;
        const ColumnRows& column = columns.at(c);
        if (!column.used || x < clip.left() || x > clip.right())
            continue;
        const int top = std::max(column.low, clip.top());
        const int bottom = std::min(column.high, clip.bottom());
        if (top <= bottom)
            spans.append(QLine(x, top, x, bottom));
    }
    return spans;
}

void LinePlotWidgetPrivate::drawPolyLine(
    QPainter& painter, const QVector<QPoint>& points, const QRect& clip)
{
    const QVector<QLine> spans = columnSpans(points, clip);
    if (spans.isEmpty())
        return;
    // One-pixel-wide rectangles: a run of one row stays one pixel, whatever the pen.
    const QBrush brush(painter.pen().color());
    for (const QLine& span : spans)
        painter.fillRect(QRect(span.p1(), span.p2()), brush);
}

const LineDataSet* LinePlotWidgetPrivate::calcValuesSet() const
{
    if (!showCalcValues || showAsBars || selectedDataSet < 0 || selectedDataSet >= dataSets.size())
        return nullptr;
    const LineDataSet& set = dataSets.at(selectedDataSet);
    // Low above high means that the set holds no value to show.
    return set.points.isEmpty() || set.low > set.high ? nullptr : &set;
}

QVector<LinePlotWidgetPrivate::CalcValue> LinePlotWidgetPrivate::calcValues(const LineDataSet& set)
{
    return {{QCoreApplication::translate("LinePlotWidgetPrivate", "Min"), set.low},
        {QCoreApplication::translate("LinePlotWidgetPrivate", "Max"), set.high},
        {QCoreApplication::translate("LinePlotWidgetPrivate", "Mid"), set.getMiddle()}};
}

int LinePlotWidgetPrivate::calcValueWidth(const QFontMetrics& plot, const CalcValue& row) const
{
    const QString number = shownNumber(row.value, 'f', std::max(precission, 0));
    // The colon counts twice, as in drawAddTextValues: once in the gap kept for the number, once
    // in the name's own text.
    return plot.horizontalAdvance(QStringLiteral(": ") + number)
        + plot.horizontalAdvance(QStringLiteral("%1:").arg(row.name));
}

void LinePlotWidgetPrivate::drawAddTextValues(
    QPainter& painter, QRect& rect, const QString& name, double value, const QPen& pen) const
{
    const QString number = shownNumber(value, 'f', std::max(precission, 0));
    painter.setPen(addNumbersColor);
    painter.drawText(rect, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, number);
    // rect belongs to the caller and comes back narrower; the name then ends left of the number.
    rect.setRight(
        rect.right() - painter.fontMetrics().horizontalAdvance(QStringLiteral(": ") + number));
    painter.setPen(pen);
    painter.drawText(
        rect, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, QStringLiteral("%1:").arg(name));
}

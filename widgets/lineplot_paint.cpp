// Painting of the time-series line plot; the state and geometry live in lineplot_p.cpp.
#include "widgets/lineplot_p.h"

#include "app/colortable.h"
#include "app/utils.h"
#include "app/utilsgui.h"
#include "widgets/plotmarks.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QRegion>

#include <algorithm>

namespace {
// The columns of the plot over the target's full height.
QRect plotColumns(const QRect& draw, const QRect& target)
{
    return QRect(QPoint(draw.left(), target.top()), QPoint(draw.right(), target.bottom()));
}

int indexColumn(const LinePlotLayout& layout, int viewX, int index)
{
    // With the plot at 50, a scroll of 30 and 10 pixels per point, index 13 stands at column 150.
    // The result may lie outside the plot; callers clip.
    return layout.drawRect.left() - viewX + index * layout.pointStep;
}

// The time stripes' colour. Over the plot's own light background it is the blended colour
// itself, painted opaque: blending half the plot on every paint costs more than the series.
QColor stripeColor(bool overOwnBackground)
{
    QColor stripe = ProgramColors::PLightBlue;
    stripe.setAlpha(12);
    if (!overOwnBackground)
        return stripe;
    // Blended once, on the first call, through a single pixel; later calls return the same colour.
    static const QColor blended = [stripe] {
        QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
        pixel.fill(ProgramColors::POffWhite);
        QPainter painter(&pixel);
        painter.fillRect(pixel.rect(), stripe);
        painter.end();
        return pixel.pixelColor(0, 0);
    }();
    return blended;
}
} // namespace

void LinePlotWidgetPrivate::placeGraph(const LinePlotLayout& layout, int graphWidth)
{
    // Corners are inclusive: 100 points of 10 pixels end at column 999, and an empty graph at -1.
    graphRect = QRect(QPoint(0, 0), QPoint(graphWidth - 1, layout.drawHeight() * scaleY - 1));
    if (followEnd) {
        // A live append asked for the end of the graph.
        followEnd = false;
        // With the graph ending at 999 and a view of 400 the position becomes 600; viewRect still
        // holds the old one and moves along. Only the horizontal position may change here, as the
        // layout's zeroLine already contains the vertical one.
        viewPositionX = std::max(0, graphRect.right() - (viewRect.right() - viewRect.left()));
        viewRect.moveLeft(viewPositionX);
    }
}

void LinePlotWidgetPrivate::endTimeAxis(
    const LinePlotLayout& layout, const QFontMetrics& metrics, int graphEnd)
{
    const QRect& draw = layout.drawRect;
    const int a = layout.ascent;
    // Reads viewPositionX, so placeGraph has to run first.
    axisEnd = timeAxisEnd(draw, viewPositionX, graphEnd);
    // Before the arrow, or past its tip where the axis is too short to hold it clear of the
    // series' start.
    const int width = metrics.horizontalAdvance(xAxisLabel);
    // With an ascent of 12 and a zero of 7, a caption of 60 needs an axis of 127. On an axis from
    // 50 to 450 it starts at 388; on one ending at 100 it starts at 112, beyond the arrow's tip at
    // 106.
    const bool roomBefore = axisEnd - draw.left() >= 2 * width + layout.zeroWidth;
    const int left = roomBefore ? axisEnd - a / 5 - width : axisEnd + a;
    const int baseline = draw.bottom() - a / 3;
    // An empty rectangle tells clipAroundTimeCaption that there is nothing to spare.
    timeCaption = xAxisLabel.isEmpty()
        ? QRect()
        : QRect(left, baseline - metrics.ascent(), width, metrics.ascent() + metrics.descent());
}

void LinePlotWidgetPrivate::clipAroundTimeCaption(QPainter& painter) const
{
    if (timeCaption.isEmpty())
        return;
    // A pixel of room on every side.
    const QRect around = timeCaption.adjusted(-1, -1, 1, 1);
    // Narrows the clip already set rather than replacing it; without one the painter's window is
    // the start. The change lasts until the caller's restore.
    const QRegion everything
        = painter.hasClipping() ? painter.clipRegion() : QRegion(painter.window());
    painter.setClipRegion(everything.subtracted(around));
}

void LinePlotWidgetPrivate::paintTo(
    QPainter& painter, const QRect& target, bool dark, bool printing)
{
    if (target.width() - 1 < 0 || target.height() - 1 < 0)
        return;
    painter.save();
    // The time axis runs left to right in every language; so do the numbers, a minus sign
    // included.
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // Both fonts are measured through the painter, so the metrics fit the device being painted.
    // The plot font has to be back in place afterwards, as the later steps read
    // painter.fontMetrics().
    const QFont plotFont = setupFont(painter, fontSize);
    painter.setFont(plotFont);
    const QFontMetrics plotMetrics = painter.fontMetrics();
    painter.setFont(setupFont(painter, titleFontSize));
    const QFontMetrics titleMetrics = painter.fontMetrics();
    painter.setFont(plotFont);

    // The view position is kept within the graph of the last paint before rows are placed.
    if (!printing)
        correctViewPosition();
    const LinePlotLayout layout = computeLayout(plotMetrics, titleMetrics, target);
    // Kept, like drawRect below, for getPointIndexFromX, which works from the last paint.
    pointStep = layout.pointStep;

    if (!dark && !printing)
        painter.fillRect(target, ProgramColors::POffWhite);
    if (!layout.titleBand.isEmpty()) {
        painter.fillRect(
            layout.titleBand, dark ? ProgramColors::PDarkGray : ProgramColors::PLightBlue);
        painter.setFont(setupFont(painter, titleFontSize));
        painter.setPen(ProgramColors::POffWhite);
        painter.drawText(layout.titleBand, Qt::AlignCenter | Qt::TextSingleLine, title);
        painter.setFont(plotFont);
    }

    const QColor gridColor = dark ? ProgramColors::PLightGray : ProgramColors::PDarkGray;
    Pens pens;
    if (printing) {
        QColor pale = ligherColor(gridColor, 45);
        pale.setAlpha(150);
        pens.grid = QPen(pale, 1, Qt::SolidLine);
    } else {
        pens.grid = QPen(gridColor, 0, Qt::DotLine);
        pens.grid.setCosmetic(true);
    }
    // Numbers and axes share the grid's colour, on paper its transparency as well.
    pens.text = QPen(pens.grid.color());
    pens.label = QPen(labelColor);
    // The opaque blend fits only where POffWhite was filled above; elsewhere the stripe has to
    // stay translucent.
    pens.stripe = stripeColor(!dark && !printing);

    const QRect& draw = layout.drawRect;
    drawRect = draw;
    // In graph pixels and as large as the plot area. Has to be set before the branches below,
    // since placeGraph measures and moves it.
    viewRect = QRect(QPoint(viewPositionX, viewPositionY),
        QPoint(viewPositionX + draw.right() - draw.left(),
            viewPositionY + draw.bottom() - draw.top()));

    if (showAsBars)
        paintBars(painter, target, layout, pens);
    else
        paintLines(painter, target, layout, pens, dark);
    // Last, so the axes lie over grid and series; also drawn when the branches above stop at an
    // empty range. Needs the axisEnd and timeCaption they set.
    paintAxes(painter, layout, pens);
    painter.restore();
}

void LinePlotWidgetPrivate::paintValueGrid(
    QPainter& painter, const QRect& target, const LinePlotLayout& layout, const Pens& pens) const
{
    if (graduation <= 0)
        return;
    const QRect& draw = layout.drawRect;
    const int a = layout.ascent;
    painter.save();
    // Half an ascent more above and below leaves room for the numbers centred on the outermost
    // lines. The clip rectangle replaces the painter's clip, so the caption has to be cut out
    // after it.
    painter.setClipRect(QRect(QPoint(target.left(), draw.top() - a / 2),
        QPoint(target.right(), draw.bottom() + a - a / 2)));
    clipAroundTimeCaption(painter);
    const double division = layout.range / graduation;
    const bool everyText = division * layout.pixelsPerUnit > a;
    const QStringList texts = PlotMarks::labels(
        layout.min, layout.min + layout.range, graduation + 1, precission, false);
    // The lines end with the time axis, at its arrow's tip; where the axis spans the plot
    // they run on to its edge, or stop before the column of the Min, Max and Mid values.
    const int lineEnd = axisEnd >= draw.right() && layout.valuesColumn.isEmpty() ? target.right()
                                                                                 : axisEnd + a / 2;
    for (int j = 0; j <= graduation; ++j) {
        const double value = layout.min + j * division;
        const int y = layout.valueRow(value);
        // A line at or below the bottom row would fall on or under the time axis; its number is
        // still written.
        if (y < draw.bottom()) {
            painter.setPen(pens.grid);
            painter.drawLine(draw.left(), y, lineEnd, y);
        }
        if (everyText || j == 0 || j == graduation) {
            const QString text = withShownDecimalMark(texts.at(j));
            const int width = painter.fontMetrics().horizontalAdvance(text);
            painter.setPen(pens.text);
            painter.drawText(draw.left() - layout.zeroWidth / 2 - width, y + a / 2, text);
        }
    }
    painter.restore();
}

void LinePlotWidgetPrivate::paintTimeStripes(QPainter& painter, const QRect& target,
    const LinePlotLayout& layout, const Pens& pens, int first, int last, int step) const
{
    const QRect& draw = layout.drawRect;
    // The stripes end with the time axis.
    QRect columns = plotColumns(draw, target);
    columns.setRight(axisEnd);
    painter.save();
    painter.setClipRect(columns);
    const QColor& stripe = pens.stripe;
    const int width = step * layout.pointStep;
    // Blocks are counted from point 0, not from the left edge, so the stripes move with the
    // series. With step 12 and first 30 the count starts at block 2, points 24 to 35, and the clip
    // cuts what lies left of the plot.
    for (int j = first / step; j <= last / step; ++j) {
        if (j % 2 != 0)
            continue;
        const int left = indexColumn(layout, viewPositionX, j * step);
        painter.fillRect(QRect(left, draw.top(), width, layout.drawHeight()), stripe);
    }
    painter.restore();
}

void LinePlotWidgetPrivate::paintBlock(
    QPainter& painter, const QRect& target, const LinePlotLayout& layout) const
{
    if (blockBegin == -1 && blockEnd == -1)
        return;
    const QRect& draw = layout.drawRect;
    // An end not set yet stands on the other end: a begun block shows its first line.
    const int begin = blockBegin != -1 ? blockBegin : blockEnd;
    const int end = blockEnd != -1 ? blockEnd : blockBegin;
    const int a = indexColumn(layout, viewPositionX, begin);
    const int b = indexColumn(layout, viewPositionX, end);
    QRect block(QPoint(std::min(a, b), draw.top()), QPoint(std::max(a, b), draw.bottom()));
    block &= QRect(
        QPoint(draw.left(), draw.top()), QPoint(draw.left() + target.width() - 1, draw.bottom()));
    // One row up, off the time axis.
    block.translate(0, -1);
    if (block.isEmpty())
        return;
    if (blockBegin != -1 && blockEnd != -1) {
        QColor fill = blockColor;
        fill.setAlpha(100);
        painter.fillRect(block, fill);
    }
    painter.setPen(blockColor);
    if (blockBegin != -1)
        painter.drawLine(block.left(), block.top(), block.left(), block.bottom());
    // One column right of the block, so an end at column 150 is drawn at 151.
    if (blockEnd != -1)
        painter.drawLine(block.right() + 1, block.top(), block.right() + 1, block.bottom());
}

void LinePlotWidgetPrivate::paintLines(QPainter& painter, const QRect& target,
    const LinePlotLayout& layout, const Pens& pens, bool dark)
{
    const QRect& draw = layout.drawRect;
    const int ps = layout.pointStep;
    const int count = getMaxValuesCount();
    // Has to come first: it may move viewPositionX, which the columns below are built on.
    placeGraph(layout, count * ps);
    // The axis ends on the last point, not on the graph's edge: 100 points of 10 pixels end at
    // 990, while the graph is 1000 wide.
    endTimeAxis(layout, painter.fontMetrics(), count > 0 ? (count - 1) * ps : -1);
    if (layout.range <= 0)
        return;
    const int u = layout.unit;
    const int first = viewPositionX / ps;
    // Scrolled by 25 at 10 pixels per point in a plot of 400, points 2 to 43 are taken: one at or
    // before the left edge and one beyond the right, so the lines run in and out of the picture.
    const int last = first + (draw.width() + ps - 1) / ps + 1;
    const LineDataSet* ticked = selectedDataSet >= 0 && selectedDataSet < dataSets.size()
        ? &dataSets.at(selectedDataSet)
        : (dataSets.isEmpty() ? nullptr : &dataSets.constFirst());
    const int least = timeLabelStep(painter.fontMetrics(), ps);
    const int step
        = ticked ? LinePlotTimeAxis::pointsPerTick(ticked->points, least, showSeconds) : least;

    if (showHighlightTime && count > 0)
        paintTimeStripes(painter, target, layout, pens, first, last, step);
    paintBlock(painter, target, layout);
    paintValueGrid(painter, target, layout, pens);

    // The series ends at the time axis's end: where it runs on past the plot's edge, the
    // point beyond the edge that gives its line's slope is cut there; where it ends, its last
    // marker shows whole.
    const bool runsOn = indexColumn(layout, viewPositionX, count - 1) > axisEnd;
    const QRect seriesClip(QPoint(draw.left(), draw.top() - 4 * u),
        QPoint(std::min(target.right(), runsOn ? axisEnd : axisEnd + 2 * u), draw.bottom()));
    QVector<QPoint> points;
    for (int d = 0; d < dataSets.size(); ++d) {
        const LineDataSet& set = dataSets.at(d);
        // A shorter set stops at its own last point; one that ends before the view leaves the list
        // empty.
        const int end = std::min(last, set.points.size() - 1);
        points.clear();
        for (int i = first; i <= end; ++i)
            points.append(QPoint(
                indexColumn(layout, viewPositionX, i), layout.valueRow(set.points.at(i).value)));

        painter.save();
        painter.setClipRect(seriesClip);
        painter.setRenderHint(QPainter::Antialiasing, scaleX > 2);
        painter.setPen(QPen(set.color));
        // Below scale 3 the points lie close together, and column runs bound the drawing by the
        // plot's width; antialiasing starts where these end.
        if (scaleX < 3)
            drawPolyLine(painter, points, seriesClip);
        else
            painter.drawPolyline(points.constData(), points.size());
        const bool selected = d == selectedDataSet;
        // Markers are 4 units wide and points at least 8 units apart here, so neighbours keep a
        // gap. Their fill hides the line beneath them.
        if (selected && scaleX > 7 && showPoints) {
            painter.setBrush(dark ? ProgramColors::PDarkGray : ProgramColors::POffWhite);
            for (const QPoint& point : qAsConst(points))
                painter.drawEllipse(QRect(point.x() - 2 * u, point.y() - 2 * u, 4 * u, 4 * u));
        }
        painter.restore();
        // Labels and time ticks belong to the selected set only; without a selection the time axis
        // gets no times.
        if (!selected)
            continue;

        painter.save();
        // The full height of the target, as labels and time texts stand above and below the plot.
        painter.setClipRect(plotColumns(draw, target));
        // The labels share their line with the value axis's caption: they start after it.
        const int captionEnd = yAxisLabel.isEmpty() ? draw.left()
                                                    : draw.left() + 4 * layout.zeroWidth / 5
                + painter.fontMetrics().horizontalAdvance(yAxisLabel) + layout.zeroWidth;
        for (int i = first; i <= end; ++i) {
            const QString& label = set.points.at(i).label;
            if (label.isEmpty())
                continue;
            const int x = points.at(i - first).x();
            painter.setPen(pens.label);
            painter.drawLine(x, draw.top(), x, draw.bottom());
            // Near the left edge only the text moves: with a caption ending at 120, the label of a
            // point at column 60 is written at 120 while its line stays at 60.
            painter.drawText(std::max(x, captionEnd), layout.captionBaseline, label);
        }
        if (!set.points.isEmpty()) {
            LinePlotTimeAxis::Axis axis;
            axis.marks = LinePlotTimeAxis::pointMarks(
                set.points, first, end, step, draw.left(), viewPositionX, ps);
            // The set's first point, not the first one in view, so the start handed over stays the
            // same while scrolling.
            axis.firstTime = set.points.constFirst().time;
            axis.showSeconds = showSeconds;
            axis.left = draw.left();
            axis.right = draw.right();
            paintTimeTicks(
                painter, layout, pens, LinePlotTimeAxis::ticks(axis, painter.fontMetrics()));
        }
        painter.restore();
    }
    paintCalcValues(painter, layout, pens);
}

void LinePlotWidgetPrivate::paintCalcValues(
    QPainter& painter, const LinePlotLayout& layout, const Pens& pens) const
{
    const LineDataSet* set = calcValuesSet();
    if (!set)
        return;
    const int lineHeight = painter.fontMetrics().height();
    QRect row = layout.valuesColumn.isEmpty() ? layout.drawRect : layout.valuesColumn;
    for (const CalcValue& entry : calcValues(*set)) {
        // A copy, since drawAddTextValues pulls in the right edge of the rectangle it gets; row
        // has to keep it for the next entry.
        QRect rect = row;
        drawAddTextValues(painter, rect, entry.name, entry.value, pens.text);
        row.setTop(row.top() + lineHeight);
    }
}

void LinePlotWidgetPrivate::paintBars(
    QPainter& painter, const QRect& target, const LinePlotLayout& layout, const Pens& pens)
{
    const QRect& draw = layout.drawRect;
    const int a = layout.ascent;
    int barWidth = 0;
    int groupWidth = 0;
    barGeometry(painter.fontMetrics(), dataSets.size(), barWidth, groupWidth);
    const int bars = getMaxBarsCount();
    placeGraph(layout, bars * groupWidth);
    // Unlike in paintLines the axis covers the whole graph: the time marks stand on the right
    // edges of the groups.
    endTimeAxis(layout, painter.fontMetrics(), bars > 0 ? bars * groupWidth : -1);
    if (layout.range <= 0)
        return;
    paintValueGrid(painter, target, layout, pens);

    const QRect columns = plotColumns(draw, target);
    // Stops a row above the time axis, so bar outlines do not cover it.
    const QRect barClip(
        QPoint(draw.left(), draw.top() - a / 2), QPoint(draw.right(), draw.bottom() - 1));
    const QRect labelClip(
        QPoint(draw.left(), draw.top() - a / 2), QPoint(draw.right(), target.bottom()));
    LinePlotTimeAxis::Axis axis;
    axis.showSeconds = showSeconds;
    axis.centred = true;
    axis.left = draw.left();
    axis.right = draw.right();
    for (int d = 0; d < dataSets.size(); ++d) {
        const LineDataSet& set = dataSets.at(d);
        const bool selected = d == selectedDataSet;
        QColor color = set.color;
        if (!selected)
            color.setAlpha(196);
        QPen outline(color.darker(120));
        outline.setJoinStyle(Qt::MiterJoin);
        // The outline adds one column to the rectangle: a slot of 16 is filled by 15 + 1, edge to
        // edge with the next set. The last bar takes 17 + 1 and reaches into the group's margin.
        const int width = d == dataSets.size() - 1 ? barWidth + 1 : barWidth - 1;
        const int t0 = set.points.isEmpty() ? 0 : set.points.constFirst().time;
        for (int b = 0; b < set.bars.size(); ++b) {
            const LinePlotBarValue& bar = set.bars.at(b);
            const int g = draw.left() + b * groupWidth - viewPositionX;
            if (g + groupWidth < draw.left())
                continue;
            if (g > target.right())
                break;
            // A missing block collapses to a flat bar on the zero line instead of dropping below
            // the plot as valueRow would have it.
            const int y = bar.value < LinePlotValue::MissingLimit ? layout.zeroLine
                                                                  : layout.valueRow(bar.value);
            painter.save();
            painter.setClipRect(barClip);
            painter.setPen(outline);
            painter.setBrush(color);
            // Works for both signs: with the zero line at 220, a value at row 180 gives top 180
            // and height 41, one at row 240 gives top 220 and height 21.
            painter.drawRect(QRect(g + 3 + d * barWidth, std::min(y, layout.zeroLine), width,
                std::abs(layout.zeroLine - y) + 1));
            painter.restore();
            if (!selected)
                continue;

            const int right = g + groupWidth;
            // The mark on a group's right edge carries the next bar's start time. For the last bar
            // the set's last point stands in, so a set with bars must have points.
            const int t
                = b + 1 < set.bars.size() ? set.bars.at(b + 1).time : set.points.constLast().time;
            axis.firstTime = t0;
            axis.marks.append({right, t});
            if (bar.labels.isEmpty())
                continue;
            // Labels run on over the following bars that have none, and up to the plot's
            // right edge when no later bar has labels.
            int textRight = right - 1;
            // With groups of 55 and two unlabelled bars following, the text may run 110 pixels
            // further.
            int next = b + 1;
            for (; next < set.bars.size() && set.bars.at(next).labels.isEmpty()
                 && textRight <= draw.right();
                 ++next)
                textRight += groupWidth;
            if (next >= set.bars.size())
                textRight = std::max(textRight, draw.right());
            painter.save();
            painter.setClipRect(labelClip);
            painter.setPen(pens.label);
            // Each label stands where its point lies in the bar's time, the next one a line
            // lower, so that labels of one bar neither hide each other nor all sit at its start.
            int baseline = draw.top() - a / 4 + a;
            // bar.labels only told that there are labels; texts and places come from the points.
            // Offsets stay below groupWidth - 1, so each line falls inside its own group.
            for (const BarLabel& label : barLabels(set, b, groupWidth)) {
                const int x = g + 1 + label.offset;
                painter.drawLine(x, draw.top(), x, draw.bottom());
                const QString text = painter.fontMetrics().elidedText(
                    label.text, Qt::ElideRight, textRight - (x + 1));
                painter.drawText(x + 1, baseline, text);
                baseline += a;
            }
            painter.restore();
        }
    }
    painter.save();
    painter.setClipRect(columns);
    // One call for the marks gathered above; they come from the selected set alone.
    paintTimeTicks(painter, layout, pens, LinePlotTimeAxis::ticks(axis, painter.fontMetrics()));
    painter.restore();
}

void LinePlotWidgetPrivate::paintTimeTicks(QPainter& painter, const LinePlotLayout& layout,
    const Pens& pens, const QVector<LinePlotTimeAxis::Tick>& ticks) const
{
    const QRect& draw = layout.drawRect;
    const int a = layout.ascent;
    painter.save();
    clipAroundTimeCaption(painter);
    for (const LinePlotTimeAxis::Tick& tick : ticks) {
        painter.setPen(pens.grid);
        painter.drawLine(tick.x, draw.top(), tick.x, draw.bottom());
        if (tick.elapsed.isEmpty())
            continue;
        painter.setPen(pens.text);
        painter.drawText(tick.textX, draw.bottom() + a, tick.elapsed);
        painter.drawText(tick.textX, draw.bottom() + 2 * a, tick.clock);
    }
    painter.restore();
}

void LinePlotWidgetPrivate::paintAxes(
    QPainter& painter, const LinePlotLayout& layout, const Pens& pens) const
{
    const QRect& draw = layout.drawRect;
    const int a = layout.ascent;
    const int z = layout.zeroWidth;
    painter.save();
    painter.setPen(pens.text);
    painter.setBrush(pens.text.color());
    painter.drawLine(draw.left(), draw.top() - 3 * a / 4, draw.left(), draw.bottom());
    // The time axis ends where the series ends, its caption with it (endTimeAxis).
    painter.drawLine(draw.left(), draw.bottom(), axisEnd, draw.bottom());
    // Set only now, so that the straight axis lines above stay sharp.
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double third = a / 3.0;
    painter.drawPolygon(QPolygonF({QPointF(draw.left(), draw.top() - 3 * a / 4.0),
        QPointF(draw.left() - third, draw.top() - a / 4.0),
        QPointF(draw.left() + third, draw.top() - a / 4.0)}));
    // The tip lies half an ascent past the axis's end, where paintValueGrid stops its lines unless
    // they run on to the edge.
    painter.drawPolygon(QPolygonF({QPointF(axisEnd + a / 2.0, draw.bottom()),
        QPointF(axisEnd, draw.bottom() - third), QPointF(axisEnd, draw.bottom() + third)}));
    painter.drawText(draw.left() + 4 * z / 5, layout.captionBaseline, yAxisLabel);
    // Same baseline as in endTimeAxis; change one without the other and the cut-out in the grid no
    // longer fits the text.
    painter.drawText(timeCaption.left(), draw.bottom() - a / 3, xAxisLabel);
    painter.restore();
}

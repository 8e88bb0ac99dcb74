/*
 * Draws one bar per mark of a symbolic axis: upright over a symbolic X axis, lying along a
 * symbolic Y axis, or as columns over a grid of rows when both are symbolic. For each value
 * present, draw asks one of three rectangle functions for the bar's place and stores it in the
 * item, where getPlotValue looks for hover hits. Bars measured on a numeric axis then go through
 * drawBar, which subclasses can override to change the look, followed by an optional label.
 */
#include "widgets/plothistogram.h"

#include "app/utilsgui.h"
#include "widgets/plotmapping.h"
#include "widgets/plotnumericaxis.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using PlotMapping::slotEdge;
using PlotMapping::slotWidth;

QPlotHistogram::QPlotHistogram(
    const QString& name, const QPen& pen, const QBrush& brush, ValueAlignType align)
    : QPlotBase(name, pen, 1)
    , brush(brush)
    , valueAlignType(align)
    , bevelPens {QPen(QColor(0x000004)), QPen(QColor(0x000002)), QPen(QColor(0x000003)),
          QPen(QColor(0x00000b))}
{
}

QPlotHistogram::~QPlotHistogram() = default;

void QPlotHistogram::addPoint(
    double value, const QColor& color, const QMap<QString, QVariant>& data)
{
    bars.append(PlotValue(value, color, data));
}

void QPlotHistogram::setMinimalProportion(int proportion)
{
    // The bar width is a slot divided by this, so it is kept at 1 or more.
    slotProportion = proportion <= 0 ? 1 : proportion;
}

void QPlotHistogram::drawLegend(QPainter& painter, QRect box)
{
    painter.setPen(m_pen);
    painter.setBrush(brush);
    painter.drawRect(
        QRect(QPoint(box.left(), box.top() + 1), QPoint(box.right(), box.bottom() - 1)));
}

QRect QPlotHistogram::verticalBarRect(const QRect& area, int index, int marks, int groupSize,
    int groupIndex, int proportion, const QPlotNumericAxis& yAxis, double value, int originMark)
{
    const int w = area.width();
    const int s = slotWidth(w, index, marks);
    // With a 60-pixel slot, proportion 3 and two series, b is 20 and the centres lie 10 pixels
    // either side of the slot's middle, so the bars touch.
    const int b = s / std::max(proportion, groupSize);
    const int cx = area.left() + slotEdge(w, index + 1, marks) - s / 2 - ((groupSize - 1) * b) / 2
        + groupIndex * b;
    const int left = cx - b / 2;
    const int right = left + b - 1;
    int y = PlotMapping::toPixel(area.bottom()
        - PlotMapping::mirroredDistance(area.height(), value, yAxis.getStart(), yAxis.getEnd()));
    // A value beyond the scale ends at the area's edge. The area must not be empty, as clamp needs
    // a lower limit that is not above the upper one.
    y = std::clamp(y, area.top(), area.bottom());
    // The axis needs at least two marks, since last is a divisor. With height 200, five marks and
    // originMark 1, the baseline lies 50 pixels above the bottom row.
    const int last = yAxis.getMarksNumber() - 1;
    const int baseline = area.bottom() - (area.height() * originMark) / last;
    // The baseline row stays free on either side; a value exactly on it gets a one-row bar, so it
    // can still be seen and hovered.
    if (y < baseline)
        return QRect(QPoint(left, y), QPoint(right, baseline - 1));
    if (y > baseline)
        return QRect(QPoint(left, baseline + 1), QPoint(right, y));
    return QRect(QPoint(left, baseline), QPoint(right, baseline));
}

QRect QPlotHistogram::horizontalBarRect(const QRect& area, int index, int marks, int groupSize,
    int groupIndex, int proportion, const QPlotNumericAxis& xAxis, double value, int originMark)
{
    const int h = area.height();
    const int s = slotWidth(h, index, marks);
    const int b = s / std::max(proportion, groupSize);
    const int cy = area.bottom() - slotEdge(h, index + 1, marks) + s / 2 + ((groupSize - 1) * b) / 2
        - groupIndex * b;
    const int top = cy - b / 2;
    const int bottom = top + b - 1;
    int x = PlotMapping::toPixel(area.left()
        + PlotMapping::mirroredDistance(area.width(), value, xAxis.getStart(), xAxis.getEnd()));
    x = std::clamp(x, area.left(), area.right());
    const int last = xAxis.getMarksNumber() - 1;
    const int baseline = area.left() + (area.width() * originMark) / last;
    const int d = std::abs(x - baseline);
    // With the baseline on the left edge every bar runs to the right of it.
    if (x > baseline || originMark == 0)
        return QRect(QPoint(baseline + 1, top), QPoint(baseline + std::max(d - 1, 1), bottom));
    // At distance 1 the range below would end before it starts, so the bar becomes a single
    // column. At distance 10 it runs nine columns, from baseline - 10 to baseline - 2.
    if (d <= 1)
        return QRect(QPoint(x, top), QPoint(x, bottom));
    return QRect(QPoint(x, top), QPoint(baseline - 2, bottom));
}

QRect QPlotHistogram::gridBarRect(
    const QRect& area, int index, int marks, int rows, int groupSize, int groupIndex, double value)
{
    // The value is a 1-based row number with its fraction dropped, so 3.7 gives row 2. Clamping
    // first keeps the conversion to int in range, since an overflowing one is undefined.
    const int row = static_cast<int>(std::trunc(std::clamp(value, -1e9, 1e9))) - 1;
    if (rows <= 0 || row < 0 || row > rows)
        return QRect();
    const int w = area.width();
    const int s = slotWidth(w, index, marks);
    const int b = s / std::max(3, groupSize);
    const int left = area.left() + slotEdge(w, index + 1, marks) - s / 2 - ((groupSize - 1) * b) / 2
        + groupIndex * b - b / 2;
    const int rowHeight = area.height() / rows;
    // The bar's top is the middle of its row: with height 100 and four rows, row 2 puts it 2 * 25
    // + 12 = 62 pixels above the bottom row.
    const int top
        = std::clamp(area.bottom() - row * rowHeight - rowHeight / 2, area.top(), area.bottom());
    return QRect(QPoint(left, top), QPoint(left + b - 1, area.bottom() - 1));
}

void QPlotHistogram::draw(QPainter& painter, QPlotAxis* xAxis, QPlotAxis* yAxis, QPoint originMarks,
    QRect area, int groupSize, int groupIndex)
{
    const bool xSymbolic = xAxis->getType() == QPlotAxis::Symbolic;
    const bool ySymbolic = yAxis->getType() == QPlotAxis::Symbolic;
    if (!xSymbolic && !ySymbolic)
        return;
    painter.setPen(m_pen);
    painter.setBrush(brush);
    const int marks = (xSymbolic ? xAxis : yAxis)->getMarksNumber();
    // Extra bars have no slot, and with no marks the slot functions are not called.
    const int count = std::min(bars.size(), marks);
    for (int i = 0; i < count; ++i) {
        PlotValue& bar = bars[i];
        if (PlotMapping::isMissingBarValue(bar.value))
            continue;
        // The upright case takes its baseline mark from originMarks.x(), the lying one from
        // originMarks.y().
        if (xSymbolic && !ySymbolic) {
            const auto& axis = *static_cast<const QPlotNumericAxis*>(yAxis);
            bar.rect = verticalBarRect(area, i, marks, groupSize, groupIndex, slotProportion, axis,
                bar.value, originMarks.x());
            drawBarAndValue(painter, bar.rect, bar, axis.getValuePrecision(), needToShowValues());
        } else if (!xSymbolic) {
            const auto& axis = *static_cast<const QPlotNumericAxis*>(xAxis);
            bar.rect = horizontalBarRect(area, i, marks, groupSize, groupIndex, slotProportion,
                axis, bar.value, originMarks.y());
            drawRotatedBarAndValue(
                painter, bar.rect, bar, axis.getValuePrecision(), needToShowValues());
        } else {
            // A category grid without rows draws nothing.
            const QRect rect = gridBarRect(
                area, i, marks, yAxis->getMarksNumber(), groupSize, groupIndex, bar.value);
            if (rect.isNull())
                continue;
            bar.rect = rect;
            // Grid bars keep the series pen and brush: item colours, bevel and labels do not apply
            // here.
            painter.setPen(m_pen);
            painter.setBrush(brush);
            painter.drawRect(rect);
        }
    }
}

void QPlotHistogram::drawBar(QPainter& painter, QRect rect, const PlotValue& item)
{
    if (item.color.isValid()) {
        painter.setPen(item.color);
        painter.setBrush(QBrush(item.color));
    } else {
        painter.setPen(m_pen);
        painter.setBrush(brush);
    }
    painter.drawRect(rect);
    if (bevelStyle == 0)
        return;
    const int l = rect.left();
    const int t = rect.top();
    const int r = rect.right();
    const int b = rect.bottom();
    // The bevel is two nested frames inside the bar, the outer with pens 0 and 1, the inner with 2
    // and 3. Later lines overwrite shared corner pixels, so the order shapes the corners.
    painter.setPen(bevelPens[0]);
    painter.drawLine(l, b - 1, r, b - 1);
    painter.drawLine(r - 1, t, r - 1, b - 1);
    painter.setPen(bevelPens[1]);
    painter.drawLine(l, b - 2, l, t);
    painter.drawLine(l, t, r - 1, t);
    painter.setPen(bevelPens[2]);
    painter.drawLine(l + 1, b - 2, l + 1, t + 1);
    painter.drawLine(l + 1, t + 1, r - 2, t + 1);
    painter.setPen(bevelPens[3]);
    painter.drawLine(l + 1, b - 2, r - 2, b - 2);
    painter.drawLine(r - 2, b - 2, r - 2, t);
}

void QPlotHistogram::drawBarAndValue(
    QPainter& painter, QRect rect, const PlotValue& item, int precision, bool show)
{
    drawBar(painter, rect, item);
    if (!show)
        return;
    const QString text = getValueStringRepr(item.value, getValueFormat(), precision);
    const QSize size = getFontSize(painter.fontMetrics(), text);
    const int fh = size.height();
    // With a 12-pixel font, a bar whose rows span less than 22 gets its label 4 pixels above it; a
    // taller one holds it in the middle unless valuesAboveBars is set.
    const int top = (rect.bottom() - rect.top() < fh + 10 || valuesAboveBars)
        ? rect.top() - fh - 4
        : (rect.top() + rect.bottom()) / 2 - fh / 2;
    const int centre = (rect.left() + rect.right()) / 2;
    const QPen previous = painter.pen();
    // drawBar may have left the item's colour or a bevel pen behind, so the text sets the series
    // pen itself.
    painter.setPen(m_pen);
    drawCenteredText(painter, centre - size.width() / 2, top, size.width(), text);
    painter.setPen(previous);
}

void QPlotHistogram::drawRotatedBarAndValue(
    QPainter& painter, QRect rect, const PlotValue& item, int precision, bool show)
{
    drawBar(painter, rect, item);
    if (!show)
        return;
    const QString text = getValueStringRepr(item.value, getValueFormat(), precision);
    const QSize size = getFontSize(painter.fontMetrics(), text);
    const int top = rect.top() + ((rect.bottom() - rect.top() + 1) - size.height()) / 2;
    // A text 30 pixels wide needs a bar spanning at least 40 to sit inside; otherwise it starts 4
    // pixels past the right end.
    if (size.width() + 10 > rect.right() - rect.left())
        drawCenteredText(painter, rect.right() + 4, top, size.width(), text);
    else
        drawCenteredText(painter, rect.left(), top, rect.width(), text);
}

bool QPlotHistogram::getPlotValue(int x, int y, PlotValue& out) const
{
    return hitTest(bars, x, y, out);
}

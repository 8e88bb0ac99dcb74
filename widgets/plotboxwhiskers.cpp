/*
 * Draws a series of boxes with whiskers, one item per mark of the symbolic axis, with values
 * measured on the numeric one. draw picks the orientation from the two axis types and hands each
 * item to drawVertical or drawHorizontal, which share one order: box, whiskers, centre circle,
 * label. Both take their slot placement from the same helpers as the public rectangle functions,
 * so the two agree. Painting also stores the box rectangle in the item, and getPlotValue searches
 * those, so hover answers reflect an earlier draw.
 */
#include "widgets/plotboxwhiskers.h"

#include "app/utilsgui.h"
#include "widgets/plotmapping.h"
#include "widgets/plotnumericaxis.h"

#include <QPainter>

#include <algorithm>

namespace {
// Centre column and width of vertical box i; the reduced width also spaces the group.
QPair<int, int> verticalPlace(
    const QRect& area, int index, int marks, int groupSize, int groupIndex, int proportion)
{
    const int w = area.width();
    const int s = PlotMapping::slotWidth(w, index, marks);
    // In a 60-pixel slot with proportion 3 and two series, each box gets 60 / 3 - 4 = 16 pixels. A
    // group larger than the proportion becomes the divisor, so that its members share the slot;
    // the floor of 2 keeps a box visible in a tiny slot.
    const int b = std::max(s / std::max(proportion, groupSize) - 4, 2);
    // Steps back half a slot from the slot's far edge, then centres the group: with b = 16 and two
    // series the centres lie 8 pixels left and right of the middle.
    const int cx = area.left() + PlotMapping::slotEdge(w, index + 1, marks) - s / 2
        - ((groupSize - 1) * b) / 2 + groupIndex * b;
    return {cx, b};
}

// Centre row and thickness of horizontal box i; the unreduced thickness spaces the group.
QPair<int, int> horizontalPlace(
    const QRect& area, int index, int marks, int groupSize, int groupIndex, int proportion)
{
    const int h = area.height();
    const int s = PlotMapping::slotWidth(h, index, marks);
    const int b0 = s / std::max(proportion, groupSize);
    // Rows grow downwards while slots count from the bottom, so the signs are reversed and series
    // 0 lies lowest. With b0 = 20, two series sit 10 pixels below and above the middle, each 16
    // thick, leaving a 4-pixel gap.
    const int cy = area.bottom() - PlotMapping::slotEdge(h, index + 1, marks) + s / 2
        + ((groupSize - 1) * b0) / 2 - groupIndex * b0;
    return {cy, std::max(b0 - 4, 2)};
}

int rowOf(const QPlotNumericAxis& axis, const QRect& area, double value)
{
    int offset = 0;
    axis.originalToScreen(area.height(), value, &offset);
    return area.bottom() - offset;
}

int columnOf(const QPlotNumericAxis& axis, const QRect& area, double value)
{
    int offset = 0;
    axis.originalToScreen(area.width(), value, &offset);
    return area.left() + offset;
}

// addPoint's default colour is invalid, so items added without one come out black.
QColor orBlack(const QColor& color)
{
    return color.isValid() ? color : QColor(Qt::black);
}
} // namespace

QPlotBoxWhiskers::QPlotBoxWhiskers(const QString& name, const QPen& pen)
    : QPlotBase(name, pen, 1)
{
}

QPlotBoxWhiskers::~QPlotBoxWhiskers() = default;

// The extents are distances from value, not positions: value 10 with boxUp 2 and boxDown 3 gives a
// box from 7 to 12. The item's rectangle is filled in later, while drawing.
void QPlotBoxWhiskers::addPoint(double value, double boxUp, double boxDown, double whiskerUp,
    double whiskerDown, const QColor& color, const QMap<QString, QVariant>& data)
{
    PlotWhiskerValue item;
    item.value = value;
    item.color = color;
    item.data = data;
    item.boxUp = boxUp;
    item.boxDown = boxDown;
    item.whiskerUp = whiskerUp;
    item.whiskerDown = whiskerDown;
    boxes.append(item);
}

QColor QPlotBoxWhiskers::whiskers() const
{
    return orBlack(whiskersColor);
}

// Boxes, whiskers and centre marks go through these three virtual primitives, in the legend too,
// so one override restyles both.
void QPlotBoxWhiskers::drawRectangle(QPainter& painter, QRect rect)
{
    painter.drawRect(rect);
}

void QPlotBoxWhiskers::drawLine(QPainter& painter, int x1, int y1, int x2, int y2)
{
    painter.drawLine(x1, y1, x2, y2);
}

void QPlotBoxWhiskers::drawCircle(QPainter& painter, int x, int y, int radius)
{
    painter.drawEllipse(QRect(x - radius, y - radius, 2 * radius, 2 * radius));
}

void QPlotBoxWhiskers::drawLegend(QPainter& painter, QRect box)
{
    painter.setPen(m_pen);
    painter.setBrush(QBrush(getColor()));
    // The icon is a horizontal box over the middle half with a cap at each end: for 20 pixels
    // starting at 0, q is 5 and the body runs from 5 to 14.
    const int q = (box.right() - box.left() + 1) / 4;
    const int m = (box.top() + box.bottom()) / 2;
    drawRectangle(painter,
        QRect(QPoint(box.left() + q, box.top() + 1), QPoint(box.right() - q, box.bottom() - 1)));
    drawLine(painter, box.right(), box.top(), box.right(), box.bottom());
    drawLine(painter, box.right() - q, m, box.right(), m);
    drawLine(painter, box.left(), box.top(), box.left(), box.bottom());
    drawLine(painter, box.left(), m, box.left() + q, m);
    drawCircle(painter, (box.left() + box.right()) / 2, m, 3);
}

QRect QPlotBoxWhiskers::verticalBoxRect(const QRect& area, int index, int marks, int groupSize,
    int groupIndex, int proportion, const QPlotNumericAxis& yAxis, const PlotWhiskerValue& item)
{
    const auto place = verticalPlace(area, index, marks, groupSize, groupIndex, proportion);
    const int left = place.first - place.second / 2;
    // QRect's corners are inclusive, hence the - 1 for the width; zero extents still give a box
    // one row high.
    return QRect(QPoint(left, rowOf(yAxis, area, item.value + item.boxUp)),
        QPoint(left + place.second - 1, rowOf(yAxis, area, item.value - item.boxDown)));
}

QRect QPlotBoxWhiskers::horizontalBoxRect(const QRect& area, int index, int marks, int groupSize,
    int groupIndex, int proportion, const QPlotNumericAxis& xAxis, const PlotWhiskerValue& item)
{
    const auto place = horizontalPlace(area, index, marks, groupSize, groupIndex, proportion);
    const int top = place.first - place.second / 2;
    return QRect(QPoint(columnOf(xAxis, area, item.value - item.boxDown), top),
        QPoint(columnOf(xAxis, area, item.value + item.boxUp), top + place.second - 1));
}

void QPlotBoxWhiskers::draw(QPainter& painter, QPlotAxis* xAxis, QPlotAxis* yAxis, QPoint,
    QRect area, int groupSize, int groupIndex)
{
    const bool vertical
        = xAxis->getType() == QPlotAxis::Symbolic && yAxis->getType() == QPlotAxis::Numeric;
    const bool horizontal
        = xAxis->getType() == QPlotAxis::Numeric && yAxis->getType() == QPlotAxis::Symbolic;
    // The casts below rely on exactly one axis being numeric, and the slots on the other being
    // symbolic.
    if (!vertical && !horizontal)
        return;
    painter.setPen(m_pen);
    const int marks = (vertical ? xAxis : yAxis)->getMarksNumber();
    // Items beyond the last mark have no slot, and with no marks the loop does not run, so the
    // slot arithmetic is not reached with zero marks.
    const int count = std::min(boxes.size(), marks);
    for (int i = 0; i < count; ++i) {
        PlotWhiskerValue& item = boxes[i];
        if (PlotMapping::isMissingBarValue(item.value))
            continue;
        if (vertical)
            drawVertical(painter, *static_cast<const QPlotNumericAxis*>(yAxis), area, i, marks,
                groupSize, groupIndex, item);
        else
            drawHorizontal(painter, *static_cast<const QPlotNumericAxis*>(xAxis), area, i, marks,
                groupSize, groupIndex, item);
    }
}

void QPlotBoxWhiskers::drawVertical(QPainter& painter, const QPlotNumericAxis& axis,
    const QRect& area, int index, int marks, int groupSize, int groupIndex, PlotWhiskerValue& item)
{
    const auto place = verticalPlace(area, index, marks, groupSize, groupIndex, slotProportion);
    const int cx = place.first;
    const int b = place.second;
    const int row = rowOf(axis, area, item.value);
    painter.setPen(orBlack(item.color));
    painter.setBrush(Qt::NoBrush);
    const bool box = item.hasBox();
    // Without a box the rectangle is not set here, so an item showing only whiskers gets no hover
    // area.
    if (box) {
        item.rect = verticalBoxRect(
            area, index, marks, groupSize, groupIndex, slotProportion, axis, item);
        drawRectangle(painter, item.rect);
        drawLine(painter, item.rect.left(), row, cx + b / 2, row);
    }
    if (item.hasWhiskers()) {
        const QPen previous = painter.pen();
        painter.setPen(whiskers());
        const int q = b / 4;
        const int top = rowOf(axis, area, item.value + item.whiskerUp);
        const int bottom = rowOf(axis, area, item.value - item.whiskerDown);
        // A cap that would fall on the box's top edge moves up one row to stay visible.
        const int capTop = box && top == item.rect.top() ? top - 1 : top;
        drawLine(painter, cx - q, capTop, cx + q, capTop);
        if (box && top < item.rect.top())
            drawLine(painter, cx, top, cx, item.rect.top() - 1);
        // The outline's lower edge is painted at bottom() + 1, so a coinciding cap needs two rows
        // to clear it.
        const int capBottom = box && bottom == item.rect.bottom() ? bottom + 2 : bottom;
        drawLine(painter, cx - q, capBottom, cx + q, capBottom);
        if (box && bottom > item.rect.bottom())
            drawLine(painter, cx, bottom, cx, item.rect.bottom() + 2);
        // The stems above stop at the box; one line from cap to cap is added when there is no box
        // or a whisker ends inside it.
        if (!box || top > item.rect.top() || bottom < item.rect.bottom())
            drawLine(painter, cx, bottom, cx, top);
        painter.setPen(previous);
    }
    painter.setBrush(QBrush(orBlack(item.color)));
    drawCircle(painter, cx, row, 3);
    if (needToShowValues())
        drawLabel(painter, cx, row, item.value, axis.getValuePrecision());
}

void QPlotBoxWhiskers::drawHorizontal(QPainter& painter, const QPlotNumericAxis& axis,
    const QRect& area, int index, int marks, int groupSize, int groupIndex, PlotWhiskerValue& item)
{
    const auto place = horizontalPlace(area, index, marks, groupSize, groupIndex, slotProportion);
    const int cy = place.first;
    const int t = place.second;
    const int column = columnOf(axis, area, item.value);
    painter.setPen(orBlack(item.color));
    painter.setBrush(Qt::NoBrush);
    const bool box = item.hasBox();
    if (box) {
        item.rect = horizontalBoxRect(
            area, index, marks, groupSize, groupIndex, slotProportion, axis, item);
        drawRectangle(painter, item.rect);
        drawLine(painter, column, item.rect.top(), column, cy + t / 2);
    }
    if (item.hasWhiskers()) {
        const QPen previous = painter.pen();
        painter.setPen(whiskers());
        const int q = t / 4;
        const int left = columnOf(axis, area, item.value - item.whiskerDown);
        const int right = columnOf(axis, area, item.value + item.whiskerUp);
        drawLine(painter, left, cy - q, left, cy + q);
        if (box && left < item.rect.left())
            drawLine(painter, left, cy, item.rect.left(), cy);
        drawLine(painter, right, cy - q, right, cy + q);
        if (box && right > item.rect.right())
            drawLine(painter, right, cy, item.rect.right(), cy);
        // Runs a line through the box when either whisker ends at or inside its edge, or when
        // there is no box; otherwise the stems above are enough.
        if (!box || right <= item.rect.right() || left >= item.rect.left())
            drawLine(painter, left, cy, right, cy);
        painter.setPen(previous);
    }
    painter.setBrush(QBrush(orBlack(item.color)));
    drawCircle(painter, column, cy, 3);
    if (needToShowValues())
        drawLabel(painter, column, cy, item.value, axis.getValuePrecision());
}

// Same placement as drawValueLabel, 2 pixels above the given row, but in the whisker colour
// instead of the series pen.
void QPlotBoxWhiskers::drawLabel(QPainter& painter, int x, int y, double value, int precision)
{
    const QString text = getValueStringRepr(value, getValueFormat(), precision);
    const QSize size = getFontSize(painter.fontMetrics(), text);
    const QPen previous = painter.pen();
    painter.setPen(whiskers());
    drawCenteredText(painter, x - size.width() / 2, y - size.height() - 2, size.width(), text);
    painter.setPen(previous);
}

bool QPlotBoxWhiskers::getPlotValue(int x, int y, PlotValue& out) const
{
    return hitTest(boxes, x, y, out);
}

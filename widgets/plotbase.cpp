/*
 * Shared drawing help for chart series: turning a value into label text, placing that text above
 * an item, and painting point markers. Concrete series paint in their own draw override and call
 * these helpers with positions already mapped to pixels. A marker's rectangle goes back to the
 * caller, and hitTest searches such stored rectangles for the hovered item.
 */
#include "widgets/plotbase.h"

#include "app/utils.h"
#include "app/utilsgui.h"

#include <QPainter>
#include <QPolygon>

QPlotBase::QPlotBase(const QString& name, const QPen& pen, int type)
    : m_pen(pen)
    , m_name(name)
    , m_type(type)
{
}

QPlotBase::~QPlotBase() = default;

void QPlotBase::setPen(const QPen& pen)
{
    m_pen = pen;
}

// The default paints nothing, so a series that does not override it stays blank.
void QPlotBase::draw(QPainter& painter, QPlotAxis* xAxis, QPlotAxis* yAxis, QPoint originMarks,
    QRect area, int groupSize, int groupIndex)
{
    Q_UNUSED(painter)
    Q_UNUSED(xAxis)
    Q_UNUSED(yAxis)
    Q_UNUSED(originMarks)
    Q_UNUSED(area)
    Q_UNUSED(groupSize)
    Q_UNUSED(groupIndex)
}

QString QPlotBase::getValueStringRepr(double value, const QString& format, int precision)
{
    // The format must consume exactly one double, the only argument passed. An empty format with
    // precision 2 becomes "%0.2lf", so 3.14159 gives 3.14 before the decimal mark is adapted.
    QByteArray spec = format.toLatin1();
    if (spec.isEmpty())
        spec = "%0." + QByteArray::number(precision) + "lf";
    return withShownDecimalMark(QString::asprintf(spec.constData(), value));
}

void QPlotBase::drawValueLabel(QPainter& painter, int x, int y, double value, int precision) const
{
    const QString text = getValueStringRepr(value, getValueFormat(), precision);
    const QSize size = getFontSize(painter.fontMetrics(), text);
    const QPen previous = painter.pen();
    painter.setPen(m_pen);
    // The height comes from the painter's current font; a text 12 pixels high starts at y - 14,
    // which leaves 2 pixels above y.
    drawCenteredText(painter, x - size.width() / 2, y - size.height() - 2, size.width(), text);
    painter.setPen(previous);
}

// The painter keeps the marker's pen and brush afterwards, so a caller that needs the old ones
// must save them.
void QPlotBase::drawPointMarker(QPainter& painter, int x, int y, int type, int size,
    const QPen& pen, const QBrush& brush, QRect& rect)
{
    // Types 2 and 4 reach about size / 2 from the centre, and type 3 ignores the size. With size
    // 4, type 1 reports 8 by 8 pixels and type 2 reaches 2 pixels each way.
    const int r = size;
    const int h = size / 2;
    painter.setPen(pen);
    painter.setBrush(brush);
    switch (type) {
    case 1:
        rect = QRect(x - r, y - r, 2 * r, 2 * r);
        painter.drawRect(rect);
        break;
    case 2: {
        const QPolygon diamond(
            {QPoint(x, y - h), QPoint(x + h, y), QPoint(x, y + h), QPoint(x - h, y)});
        painter.drawConvexPolygon(diamond);
        rect = diamond.boundingRect();
        break;
    }
    case 3: {
        const QPolygon triangle({QPoint(x - 4, y + 2), QPoint(x - 1, y - 4), QPoint(x, y - 4),
            QPoint(x + 3, y + 2), QPoint(x + 3, y + 3), QPoint(x - 4, y + 3)});
        painter.drawConvexPolygon(triangle);
        rect = QRect(x - 4, y - 4, 8, 8);
        break;
    }
    case 4: {
        const QPolygon triangle(
            {QPoint(x - h, y - h), QPoint(x + h - 1, y - h), QPoint(x - 1, y + h)});
        painter.drawConvexPolygon(triangle);
        rect = triangle.boundingRect();
        break;
    }
    case 5:
        painter.drawLine(x, y - r + 1, x, y + r);
        painter.drawLine(x + 1, y - r + 1, x + 1, y + r);
        painter.drawLine(x - r + 1, y, x + r, y);
        painter.drawLine(x - r + 1, y + 1, x + r, y + 1);
        rect = QRect(x - r + 1, y - r + 1, 2 * r - 1, 2 * r - 1);
        break;
    case 6:
        painter.drawLine(x - r + 1, y - r + 1, x + r, y + r);
        painter.drawLine(x - r + 1, y - h, x + r, y + r - 1);
        painter.drawLine(x - r + 1, y + r, x + r, y - r + 1);
        painter.drawLine(x - r + 1, y + r - 1, x + r, y - h);
        rect = QRect(x - r + 1, y - r + 1, 2 * r - 1, 2 * r - 1);
        break;
    case 7:
        painter.drawLine(x - r, y - h, x + r, y + h);
        painter.drawLine(x - r, y + h, x + r, y - h);
        painter.drawLine(x, y - r, x, y + r);
        rect = QRect(x - r, y - r, 2 * r, 2 * r);
        break;
    case 8: {
        const QColor c = pen.color();
        const QColor dark = c.darker(200);
        const QColor light = c.lighter(150);
        // The smaller circle has its shades swapped, which leaves a two-pixel rim running against
        // the inner gradient.
        drawGradientCircle(painter, QPoint(x, y), r + 1, dark, light);
        drawGradientCircle(painter, QPoint(x, y), r - 1, light, dark);
        rect = QRect(x - r - 1, y - r - 1, 2 * r + 2, 2 * r + 2);
        break;
    }
    default:
        rect = QRect(x - r, y - r, 2 * r, 2 * r);
        painter.drawEllipse(rect);
        break;
    }
}

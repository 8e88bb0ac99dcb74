/*
 * Measures and paints text and gradient shapes without keeping any state. The drawing functions
 * put their changes between save and restore, so the painter comes back as it was; setupFont only
 * returns a font, which the caller has to set.
 */
#include "widgets/chartpaint.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>

namespace ChartPaint {

QFont setupFont(QPainter& painter, int size)
{
    QFont font = painter.font();
    font.setStyleStrategy(QFont::PreferAntialias);
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 0;
    // The size is meant in pixels and converted to points, in whole numbers: 12 at 96 dpi gives 9.
    // Without a usable resolution it is taken as points.
    font.setPointSize(dpi < 1 ? size : size * 72 / dpi);
    return font;
}

QSize textSize(const QFontMetrics& metrics, const QString& text)
{
    // The height is the font's line height, so it is the same for every text in that font.
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

void drawCenteredText(QPainter& painter, int x, int y, int width, const QString& text, bool vertical)
{
    painter.save();
    if (vertical) {
        // The origin moves to (x, y) and the coordinates then become 0, or the offset would be
        // applied twice.
        painter.translate(x, y);
        painter.rotate(-90);
        x = 0;
        y = 0;
    }
    const QRect band(x, y, width, painter.fontMetrics().height());
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter.restore();
}

void drawGradientCircle(
    QPainter& painter, QPoint centre, int radius, const QColor& top, const QColor& bottom)
{
    const QRect square(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QLinearGradient gradient(square.topLeft(), square.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(square);
    painter.restore();
}

void drawGradientRect(QPainter& painter, const QRect& rect, const QColor& top,
    const QColor& bottom, const QColor& outline)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.save();
    painter.setPen(outline.alpha() == 0 ? QPen(Qt::NoPen) : QPen(outline));
    painter.setBrush(gradient);
    painter.drawRect(rect);
    painter.restore();
}

} // namespace ChartPaint

/*
 * Holds the bars of a chart and paints them. A bar's place in the list is also its colour index
 * and its selection number. For painting, scale() reduces the values and options to a maximum and
 * a range, and paintTo turns values into pixels with them: the zero line lies max / range of the
 * way down the bar area, and each bar reaches from there by its value / range of the height.
 */
#include "widgets/barchartwidget_p.h"

#include "app/colortable.h"
#include "app/utils.h"
#include "app/utilsgui.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// Extremes no further from zero than this count as zero in scale().
constexpr double nearZero = 0.0001;
// The range of a chart whose values give none: the zero line in the middle.
constexpr BarChartWidgetPrivate::Scale defaultScale {5, 10};
} // namespace

const BarChartInfo* BarChartWidgetPrivate::getBarChartInfo(int index) const
{
    if (index < 0 || index >= m_bars.size())
        return nullptr;
    return &m_bars.at(index);
}

void BarChartWidgetPrivate::addValue(const QString& name, double value, const QString& comment)
{
    BarChartInfo bar;
    // The size before appending is the new bar's index, so colours start over from index 0 after a
    // reset.
    bar.color = findSuitableColor(m_bars.size());
    bar.name = name;
    bar.value = value;
    bar.comment = comment;
    m_bars.append(bar);
    m_selected = m_bars.size() - 1;
}

void BarChartWidgetPrivate::changeValue(double value, int index)
{
    // In an empty chart -1 stays -1 here and the range check below drops the call.
    if (index == -1)
        index = m_bars.size() - 1;
    if (index < 0 || index >= m_bars.size())
        return;
    m_bars[index].value = value;
}

void BarChartWidgetPrivate::reset()
{
    m_bars.clear();
    m_selected = -1;
}

// The range returned is never 0, so paintTo can divide by it. Values 4 and -2, neither normalized
// nor from zero, give max 4 and range 6, which puts the zero line two thirds of the way down.
BarChartWidgetPrivate::Scale BarChartWidgetPrivate::scale() const
{
    double min = 1000000;
    double max = -1000000;
    for (const BarChartInfo& bar : m_bars) {
        min = qMin(min, bar.value);
        max = qMax(max, bar.value);
    }
    // Done before the zero checks, so that they test the limits the scale will really use.
    if (m_normalized) {
        max = normalizeValue(max, true, 1.0);
        min = normalizeValue(min, false, 1.0);
    }
    Scale scale;
    // From zero, the zero line sits at an edge of the area: at the top when all values are
    // negative (-8 and -3 give max 0, range 8), otherwise at the bottom.
    if (m_fromZero) {
        if (max < 0) {
            if (std::abs(min) <= nearZero)
                return defaultScale;
            scale = {0, -min};
        } else if (std::abs(max) <= nearZero) {
            return defaultScale;
        } else {
            scale = {max, max};
        }
    } else {
        if (std::abs(max) <= nearZero && std::abs(min) <= nearZero)
            return defaultScale;
        scale = {max, max - min};
    }
    // Equal values (or a whole number at the rounding limit) leave no range to divide by.
    if (scale.range == 0)
        return defaultScale;
    return scale;
}

// Lays out from top to bottom: the caption, one line of room for the numbers over the tallest
// bars, then the bar area. Both ways out restore the painter, so the caller gets its font, pen and
// hints back.
void BarChartWidgetPrivate::paintTo(
    QPainter& painter, const QRect& rect, const QColor& textColor) const
{
    painter.save();
    painter.setPen(QPen(textColor));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QFont captionFont = setupFont(painter, 12);
    QFont valueFont = setupFont(painter, 10);
    painter.setFont(captionFont);
    const int h = painter.fontMetrics().height();

    const int left = rect.left();
    const int right = rect.right();
    // Without bars the slot width below would divide by zero, so an empty chart paints nothing,
    // not even its caption.
    if (right < left || rect.bottom() < rect.top() || m_bars.isEmpty()) {
        painter.restore();
        return;
    }

    // A caption wider than the chart goes on over more lines, the bars below them.
    const int captionFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    const QRect captionRoom(QPoint(left, rect.top()), QPoint(right, rect.bottom()));
    // At least one line is reserved, even for an empty caption.
    const int captionHeight
        = std::max(h, painter.boundingRect(captionRoom, captionFlags, m_plotName).height());
    painter.drawText(
        QRect(left, rect.top(), captionRoom.width(), captionHeight), captionFlags, m_plotName);
    const int top = rect.top() + captionHeight + h;
    const int bottom = rect.bottom() - h / 2;
    const int height = bottom - top + 1;
    const QRect area(QPoint(left, top), QPoint(right, bottom));
    painter.setFont(valueFont);

    const Scale s = scale();
    // With a height of 300, max 4 and range 6 the zero line is 200 pixels below the top; a bar of
    // 4 rises 200 to the top and one of -2 goes down 100.
    const int zeroY = top + int(height * s.max / s.range);
    const int n = m_bars.size();
    const int slot = (right - left + 1) / n;
    // The gap on each side is m_gap percent of the bar width. For 4 bars on 500 pixels the slot is
    // 125, the bar 12500 / 132 = 94 and the offset 15.
    const int barWidth = slot * 100 / (2 * m_gap + 100);
    const int offset = m_gap * barWidth / 100;

    for (int i = 0; i < n; ++i) {
        const BarChartInfo& info = m_bars.at(i);
        const int x = left + i * slot;
        // A negative value puts the first corner below the zero line, hence normalized(). The
        // intersection cuts off what runs past the bar area, as the zero line can lie outside it.
        const QRect bar = QRect(QPoint(x + offset, zeroY - int(height * info.value / s.range)),
            QPoint(x + offset + barWidth, zeroY))
                              .normalized()
                              .intersected(area);
        // A bar wholly outside the area is left out together with its number.
        if (bar.isEmpty())
            continue;
        QColor topColor = info.color.lighter(120);
        QColor bottomColor = info.color.darker(120);
        QRect band(QPoint(x, bar.top() - h), QPoint(x + slot - 1, bar.top() - 1));
        // Below the zero line the colours are swapped, so that the lighter end is again the one
        // away from zero, and the number goes under the bar instead of above it.
        if (info.value < 0) {
            std::swap(topColor, bottomColor);
            band = QRect(QPoint(x, bar.bottom()), QPoint(x + slot - 1, bar.bottom() + h - 1));
        }
        const bool selected = i == m_selected;
        QColor outline = Qt::transparent;
        if (selected) {
            // The complement flips the alpha too, so an opaque colour would come out transparent,
            // which drawGradientRect takes as no outline; the alpha is therefore set back to full.
            outline = QColor::fromRgba(~info.color.rgba());
            outline.setAlpha(255);
        }
        valueFont.setWeight(selected ? 75 : 50);
        drawGradientRect(painter, bar, topColor, bottomColor, outline);
        painter.setPen(QPen(textColor));
        painter.setFont(valueFont);
        painter.drawText(band, Qt::AlignCenter, shownNumber(info.value, 'f', m_precission));
    }
    // Drawn after the bars so that the zero line stays visible across them.
    painter.setPen(QPen(textColor));
    painter.drawLine(left, zeroY, right, zeroY);
    painter.restore();
}

QPixmap BarChartWidgetPrivate::getAsPicture(const QSize& size) const
{
    const QSize pictureSize = size.isValid() ? size : QSize(500, 500);
    QPixmap pixmap(pictureSize);
    pixmap.setDevicePixelRatio(1);
    pixmap.fill(ProgramColors::POffWhite);
    QPainter painter(&pixmap);
    paintTo(painter, QRect(QPoint(0, 0), QPoint(pictureSize.width() - 1, pictureSize.height() - 1)),
        ProgramColors::PDarkGray);
    return pixmap;
}

/*
 * Lays out and paints a chart, and rounds value ranges to axis bounds. paintTo calls
 * recalculateSizes when the target or the font differs from the last layout, then draws frame,
 * bands, axes and legend, and last the visible series. The drawing methods read the rectangles and
 * label sizes stored by that layout, so a changed axis, title or legend needs fullUpdate before
 * the next paint; addPlot and removeAllPlots call it themselves. The object owns its series and
 * axes, and the axis pointers are never null.
 */
#include "widgets/plotwidget_p.h"

#include "app/colortable.h"
#include "app/filewrite.h"
#include "app/utilsgui.h"
#include "widgets/plotbase.h"
#include "widgets/plotnumericaxis.h"
#include "widgets/plotsymbolicaxis.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr double Tiny = 1e-12;

QSize textSizeOrNothing(const QFontMetrics& metrics, const QString& text)
{
    return text.isEmpty() ? QSize(0, 0) : getFontSize(metrics, text);
}

const QPlotNumericAxis* numeric(const QPlotAxis* axis)
{
    return axis->getType() == QPlotAxis::Numeric ? static_cast<const QPlotNumericAxis*>(axis)
                                                 : nullptr;
}

// One entry is gap, icon, gap, name: a name 40 pixels wide gives 4 + 50 + 4 + 40 = 98. drawLegend
// places the parts by the same sum, so both have to change together.
int legendEntryWidth(const QFontMetrics& metrics, const QPlotBase* plot)
{
    return getFontSize(metrics, plot->getName()).width() + 2 * QPlotWidgetPrivate::Spacing
        + QPlotWidgetPrivate::LegendIconWidth;
}
} // namespace

QPlotWidgetPrivate::QPlotWidgetPrivate()
    : m_xAxis(new QPlotNumericAxis(QStringLiteral("X"), 0.0, 1.0, 10, 0, 1, false))
    , m_yAxis(new QPlotNumericAxis(QStringLiteral("Y"), 0.0, 1.0, 10, 0, 1, true))
{
    fullUpdate();
}

QPlotWidgetPrivate::~QPlotWidgetPrivate()
{
    qDeleteAll(m_plots);
    delete m_xAxis;
    delete m_yAxis;
}

void QPlotWidgetPrivate::setXAxis(QPlotAxis* axis)
{
    // Setting the held axis again must stop here, or the delete below would leave m_xAxis pointing
    // at a destroyed object.
    if (!axis || axis == m_xAxis)
        return;
    delete m_xAxis;
    m_xAxis = axis;
}

void QPlotWidgetPrivate::setYAxis(QPlotAxis* axis)
{
    if (!axis || axis == m_yAxis)
        return;
    delete m_yAxis;
    m_yAxis = axis;
}

void QPlotWidgetPrivate::addPlot(QPlotBase* plot)
{
    // A series held twice would be deleted twice by qDeleteAll.
    if (!plot || m_plots.contains(plot))
        return;
    m_plots.append(plot);
    // The legend is laid out from the series; a stale layout would lack the new entry.
    fullUpdate();
}

void QPlotWidgetPrivate::selectPlot(int index)
{
    for (int i = 0; i < m_plots.size(); ++i)
        m_plots.at(i)->setSelected(i == index);
}

void QPlotWidgetPrivate::removeAllPlots()
{
    qDeleteAll(m_plots);
    m_plots.clear();
    fullUpdate();
}

bool QPlotWidgetPrivate::getValue(int x, int y, PlotValue& value, const QPlotBase*& plot) const
{
    // The order is that of adding, not of painting: a selected series drawn on top gets no
    // precedence. Each one fills a fresh answer, so a series that declines leaves nothing behind
    // in value.
    for (const QPlotBase* candidate : m_plots) {
        PlotValue answer;
        if (candidate->getPlotValue(x, y, answer)) {
            value = answer;
            plot = candidate;
            return true;
        }
    }
    value = PlotValue();
    plot = nullptr;
    return false;
}

void QPlotWidgetPrivate::fullUpdate()
{
    // These are the coordinates of a null rectangle, which no real target equals, so the next
    // paintTo measures everything again.
    m_cachedRect.setCoords(0, 0, -1, -1);
}

QRect QPlotWidgetPrivate::getLegendRect() const
{
    return QRect(m_legendCorner, QSize(m_legendWidth, m_legendHeight));
}

int QPlotWidgetPrivate::getMaxLabelWidth(const QFontMetrics& metrics, const QPlotAxis* axis)
{
    if (!axis->needToShowLabels())
        return 0;
    int width = 0;
    for (int i = 0; i < axis->getMarksNumber(); ++i)
        width = std::max(width, getFontSize(metrics, axis->getMarkLabel(i)).width());
    return width;
}

int QPlotWidgetPrivate::getMaxLabelHeight(const QFontMetrics& metrics, const QPlotAxis* axis)
{
    if (!axis->needToShowLabels())
        return 0;
    int height = 0;
    for (int i = 0; i < axis->getMarksNumber(); ++i)
        height = std::max(height, getFontSize(metrics, axis->getMarkLabel(i)).height());
    return height;
}

void QPlotWidgetPrivate::recalculateXAxisParameters(const QFontMetrics& metrics)
{
    m_xLabelWidth = getMaxLabelWidth(metrics, m_xAxis);
    m_xLabelHeight = getMaxLabelHeight(metrics, m_xAxis);
    // Only the size counts here; recalculateSizes moves the rectangle into place once the plot
    // area is known.
    m_xCaptionRect = QRect(QPoint(0, 0), textSizeOrNothing(metrics, m_xAxis->getName()));
}

void QPlotWidgetPrivate::recalculateYAxisParameters(const QFontMetrics& metrics)
{
    m_yLabelWidth = getMaxLabelWidth(metrics, m_yAxis);
    m_yLabelHeight = getMaxLabelHeight(metrics, m_yAxis);
    m_yCaptionRect = QRect(QPoint(0, 0), textSizeOrNothing(metrics, m_yAxis->getName()));
}

void QPlotWidgetPrivate::recalculateTitleParameters(const QFontMetrics& metrics)
{
    const QString shown = m_showTitle ? m_title : QString();
    m_titleRect = QRect(QPoint(0, 0), textSizeOrNothing(metrics, shown));
}

void QPlotWidgetPrivate::recalculateLegendParameters(const QFontMetrics& metrics, const QRect& rect)
{
    m_legendWidths.clear();
    m_legendHeight = 0;
    m_legendWidth = 0;
    m_legendLineHeight = 0;
    m_legendLines = 0;
    if (!m_showLegend)
        return;
    const int available = rect.right() - rect.left();
    int lines = 1;
    int line = 0;
    for (const QPlotBase* plot : qAsConst(m_plots)) {
        if (!plot->showInLegend)
            continue;
        const int width = legendEntryWidth(metrics, plot);
        m_legendWidths.append(width);
        if (line + width > available) {
            ++lines;
            line = 0;
        }
        line += width;
        m_legendWidth = std::max(m_legendWidth, line);
    }
    m_legendLineHeight = metrics.height();
    if (m_legendWidths.isEmpty())
        return;
    m_legendLines = lines;
    m_legendHeight = lines * m_legendLineHeight + (lines - 1) * Spacing;
}

void QPlotWidgetPrivate::recalculateSizes(const QFontMetrics& metrics, const QRect& rect)
{
    recalculateXAxisParameters(metrics);
    recalculateYAxisParameters(metrics);
    recalculateTitleParameters(metrics);
    recalculateLegendParameters(metrics, rect);

    const int s = Spacing;
    const int xCaptionHeight = m_xCaptionRect.height();
    const int yCaptionHeight = m_yCaptionRect.height();
    const int legendHeight = m_legendHeight;
    const bool xNumeric = m_xAxis->getType() == QPlotAxis::Numeric;
    const bool yNumeric = m_yAxis->getType() == QPlotAxis::Numeric;

    // Example for a 900 x 650 target at 0, 0 with all texts 15 high and one legend line: top is 0
    // + 15 + 4 + 1 = 20, and bottom is 650 less three strips of 19, so 593. Without a title the
    // top still keeps its 5 pixels.
    int top = rect.top() + m_titleRect.height() + s + 1;
    int bottom = rect.bottom() + 1;
    if (xCaptionHeight > 0)
        bottom -= xCaptionHeight + s;
    if (m_xLabelHeight > 0)
        bottom -= m_xLabelHeight + s;
    // Half of the lowest Y label would hang below the plot with nothing under it.
    if (yNumeric && xCaptionHeight == 0 && m_yAxis->needToShowLabels()
        && !m_xAxis->needToShowLabels())
        bottom -= m_yLabelHeight / 2;
    if (legendHeight > 0)
        bottom -= legendHeight + s;
    int left = rect.left();
    if (yCaptionHeight > 0)
        left += yCaptionHeight + s;
    // Y labels and the overhanging half of the first X label share one strip, so the larger wins:
    // Y labels 30 wide need 34, X labels 80 wide need 40, and 40 is taken. Symbolic X labels stand
    // inside their slots and need no overhang.
    left += std::max(m_yLabelWidth > 0 ? m_yLabelWidth + s : 0, xNumeric ? m_xLabelWidth / 2 : 0);
    const int right = rect.right() - 1 - (xNumeric ? m_xLabelWidth / 2 : 0);
    m_plotArea.setCoords(left, top, right, bottom);
    // Capped at a quarter of the shorter side so that the series keep about half of it: a margin
    // of 10 in a plot 30 high becomes 7 and leaves 16.
    const int margin
        = std::min(m_seriesMargin, std::min(m_plotArea.width(), m_plotArea.height()) / 4);
    m_seriesArea = m_plotArea.adjusted(margin, margin, -margin, -margin);

    const int cx = (left + right) / 2;
    const int cy = (top + bottom) / 2;
    m_titleRect.moveTopLeft(QPoint(cx - m_titleRect.width() / 2, rect.top()));
    // Caption and legend stack upwards from the target's bottom: at 649 with both 15 high, the
    // legend starts at 630 and the caption at 615, ending where the legend begins.
    m_xCaptionRect.moveTopLeft(
        QPoint(cx - m_xCaptionRect.width() / 2, rect.bottom() - s - xCaptionHeight - legendHeight));
    // The text runs upwards from this point, so half its length goes below the middle: a caption
    // 60 long around 300 starts at 330 and ends near 270.
    m_yCaptionRect.moveTopLeft(QPoint(rect.left(), cy + m_yCaptionRect.width() / 2));
    m_legendCorner = QPoint((rect.left() + rect.right()) / 2 - m_legendWidth / 2,
        legendHeight > 0 ? rect.bottom() - legendHeight - s : rect.bottom());
}

void QPlotWidgetPrivate::paintTo(QPainter& painter, QRect rect, bool dark)
{
    painter.save();
    // The axes run left to right in every language; so do the numbers, a minus sign included.
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setFont(setupFont(painter, 10));
    // One layout is held at a time, keyed by target and font. A picture of another size replaces
    // it, and getPlotArea then answers for the picture until the widget paints again. Texts, axes
    // and series are not part of the key.
    if (rect != m_cachedRect || painter.font() != m_cachedFont) {
        m_cachedRect = rect;
        m_cachedFont = painter.font();
        recalculateSizes(painter.fontMetrics(), rect);
    }
    if (painter.device() && painter.device()->devicePixelRatioF() > 1)
        painter.setRenderHint(QPainter::Antialiasing, true);
    drawArea(painter, dark);

    QVector<QPlotBase*> shown;
    for (QPlotBase* plot : qAsConst(m_plots)) {
        if (plot->isVisible())
            shown.append(plot);
    }
    // The selected series is drawn last, on top.
    std::stable_sort(shown.begin(), shown.end(),
        [](const QPlotBase* a, const QPlotBase* b) { return !a->isSelected() && b->isSelected(); });
    // Set only after drawArea, whose labels, captions and legend lie outside the plot. Clipping to
    // the plot area rather than the smaller series area lets markers reach into the margin.
    painter.setClipRect(m_plotArea, Qt::ReplaceClip);
    for (int i = 0; i < shown.size(); ++i) {
        QPlotBase* plot = shown.at(i);
        // Tells a series how many visible ones share its type and its place among them: if the
        // first and third are of one type and the second of another, the third gets size 2 and
        // index 1.
        int groupSize = 0;
        int groupIndex = 0;
        for (int j = 0; j < shown.size(); ++j) {
            if (shown.at(j)->getType() != plot->getType())
                continue;
            ++groupSize;
            if (j < i)
                ++groupIndex;
        }
        plot->draw(painter, m_xAxis, m_yAxis, m_originMarks, m_seriesArea, groupSize, groupIndex);
    }
    painter.restore();
}

void QPlotWidgetPrivate::drawArea(QPainter& painter, bool dark)
{
    const QColor color = dark ? ProgramColors::PLightGray : ProgramColors::PDarkGray;
    const QPen framePen(color);
    QPen gridPen(color, 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);

    painter.setPen(framePen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(m_plotArea);
    if (!m_titleRect.isEmpty())
        drawCenteredText(
            painter, m_titleRect.left(), m_titleRect.top(), m_titleRect.width(), m_title);
    if (!m_xCaptionRect.isEmpty())
        drawCenteredText(painter, m_xCaptionRect.left(), m_xCaptionRect.top(),
            m_xCaptionRect.width(), m_xAxis->getName());
    if (!m_yCaptionRect.isEmpty())
        drawCenteredText(painter, m_yCaptionRect.left(), m_yCaptionRect.top(),
            m_yCaptionRect.width(), m_yAxis->getName(), true);
    // The bands are filled before the axes, or they would cover the grid lines.
    drawZones(painter);
    drawXAxis(painter, framePen, gridPen);
    drawYAxis(painter, framePen, gridPen);
    if (m_showLegend)
        drawLegend(painter, framePen);
}

void QPlotWidgetPrivate::drawZones(QPainter& painter)
{
    // The zones are placed along the series' area and fill the frame's inside; one that
    // reaches an end of its axis fills the margin beyond that end too.
    const QRect& area = m_plotArea;
    const QRect& series = m_seriesArea;
    if (const QPlotNumericAxis* axis = numeric(m_xAxis)) {
        const int w = series.width();
        for (const QPlotTypifiedZone& zone : axis->zones) {
            int a = 0;
            int b = 0;
            axis->originalToScreen(w, std::min(zone.zone.start, zone.zone.end), &a);
            axis->originalToScreen(w, std::max(zone.zone.start, zone.zone.end), &b);
            if (a > w || b < 0)
                continue;
            // The pixel at the end offset is left to the neighbour: with the series area starting
            // at 60, a band ending at offset 100 fills up to 159 and the next starts at 160. The
            // one pixel of tolerance lets a rounded offset still count as the axis end.
            const int left = a <= 1 ? area.left() + 1 : series.left() + a;
            const int right = b >= w - 1 ? area.right() - 1 : series.left() + b - 1;
            painter.fillRect(QRect(QPoint(left, area.top() + 1), QPoint(right, area.bottom() - 1)),
                zone.type.backgroundColor);
        }
    }
    const QPlotNumericAxis* axis = numeric(m_yAxis);
    if (!axis || series.height() <= 1)
        return;
    const int h = series.height();
    for (const QPlotTypifiedZone& zone : axis->zones) {
        int a = 0;
        int b = 0;
        axis->originalToScreen(h, std::min(zone.zone.start, zone.zone.end), &a);
        axis->originalToScreen(h, std::max(zone.zone.start, zone.zone.end), &b);
        if (a > h - 1 || b <= 0)
            continue;
        // Offsets count from the bottom upwards. For bands meeting at offset 100 with the series'
        // bottom at 500, the upper one ends at 400 and the lower one starts at 401, so they do not
        // overlap.
        const int top = b >= h - 1 ? area.top() + 1 : series.bottom() - b + 1;
        const int bottom = a <= 1 ? area.bottom() - 1 : series.bottom() - a;
        painter.fillRect(QRect(QPoint(area.left() + 1, top), QPoint(area.right() - 1, bottom)),
            zone.type.backgroundColor);
    }
}

void QPlotWidgetPrivate::drawXMark(
    QPainter& painter, int x, const QPen& framePen, const QPen& gridPen)
{
    if (m_xAxis->needToShowGridLines()) {
        painter.setPen(gridPen);
        painter.drawLine(x, m_plotArea.top(), x, m_plotArea.bottom());
    } else {
        painter.setPen(framePen);
        painter.drawLine(x, m_plotArea.bottom() - 4, x, m_plotArea.bottom() + 4);
    }
}

void QPlotWidgetPrivate::drawYMark(
    QPainter& painter, int y, const QPen& framePen, const QPen& gridPen)
{
    if (m_yAxis->needToShowGridLines()) {
        painter.setPen(gridPen);
        painter.drawLine(m_plotArea.left(), y, m_plotArea.right(), y);
    } else {
        painter.setPen(framePen);
        painter.drawLine(m_plotArea.left() - 4, y, m_plotArea.left() + 4, y);
    }
}

void QPlotWidgetPrivate::drawXAxis(QPainter& painter, const QPen& framePen, const QPen& gridPen)
{
    // The marks stand along the series' area; ticks, grid lines and labels keep to the frame.
    const QRect& area = m_seriesArea;
    const int frameBottom = m_plotArea.bottom();
    const int w = area.width();
    const int n = m_xAxis->getMarksNumber();
    // Labels are drawn all or none: with 400 pixels and 11 marks each has 36, so a widest label of
    // 40 hides the whole row unless the axis insists. The height reserved by the layout stays
    // either way.
    const bool labels = m_xAxis->needToShowLabels()
        && (n > 0 && (m_xLabelWidth < w / n || m_xAxis->needToAlwaysShowLabels()));
    const int labelTop = frameBottom + Spacing;
    if (const QPlotNumericAxis* axis = numeric(m_xAxis)) {
        const int m = axis->getSubmarksNumber();
        int previous = area.left();
        for (int i = 0; i < n; ++i) {
            // Each position is taken from the full width, so rounding does not add up: 100 pixels
            // in 3 divisions give 33, 66 and 100. Treating the first mark apart keeps a single
            // mark from dividing by zero.
            const int x = i == 0 ? area.left() : area.left() + i * w / (n - 1);
            if (labels) {
                painter.setPen(framePen);
                drawCenteredText(painter, x - m_xLabelWidth / 2, labelTop, m_xLabelWidth,
                    m_xAxis->getMarkLabel(i));
            }
            if (i >= 1) {
                painter.setPen(framePen);
                for (int k = 1; k <= m; ++k) {
                    const int sx = previous + k * (x - previous) / (m + 1);
                    painter.drawLine(sx, frameBottom - 4, sx, frameBottom);
                }
            }
            if (i >= 1 && i <= n - 2)
                drawXMark(painter, x, framePen, gridPen);
            previous = x;
        }
        return;
    }
    const QStringList drawn = labels ? static_cast<const QPlotSymbolicAxis*>(m_xAxis)->drawnLabels(
                                  painter.fontMetrics(), double(w) / n)
                                     : QStringList();
    for (int j = 1; j <= n; ++j) {
        // x is the right edge of slot j, and the line there separates it from the next. With 400
        // pixels and 4 slots the first ends at 100 and its label is centred at 50.
        const int x = area.left() + j * w / n;
        if (j < n)
            drawXMark(painter, x, framePen, gridPen);
        if (labels) {
            const QString label = drawn.value(j - 1);
            const int width = getFontSize(painter.fontMetrics(), label).width();
            painter.setPen(framePen);
            drawCenteredText(painter, x - w / (2 * n) - width / 2, labelTop, width, label);
        }
    }
}

void QPlotWidgetPrivate::drawYAxis(QPainter& painter, const QPen& framePen, const QPen& gridPen)
{
    // The marks stand along the series' area; ticks, grid lines and labels keep to the frame.
    // Off the frame, the end marks have their grid lines too.
    const QRect& area = m_seriesArea;
    const int frameLeft = m_plotArea.left();
    const bool endLines = m_seriesArea != m_plotArea;
    const int h = area.height();
    const int n = m_yAxis->getMarksNumber();
    if (n <= 0)
        return;
    const bool shown = m_yAxis->needToShowLabels();
    const bool always = m_yAxis->needToAlwaysShowLabels();
    const int labelLeft = frameLeft - Spacing - m_yLabelWidth;
    if (const QPlotNumericAxis* axis = numeric(m_yAxis)) {
        const int m = axis->getSubmarksNumber();
        const bool labels = shown && (m_yLabelHeight < h / n || always);
        int previous = 0;
        for (int i = 0; i < n; ++i) {
            // Screen y grows downwards, so the first mark gets the full height: for 300 pixels and
            // 4 marks the offsets from the top are 300, 200, 100 and 0.
            const int y = area.top() + h * (n - 1 - i) / (n - 1);
            if (labels) {
                painter.setPen(framePen);
                drawCenteredText(painter, labelLeft, y - m_yLabelHeight / 2, m_yLabelWidth,
                    m_yAxis->getMarkLabel(i));
            }
            if (i >= 1) {
                painter.setPen(framePen);
                for (int k = 1; k <= m; ++k) {
                    const int sy = previous - k * (previous - y) / (m + 1);
                    painter.drawLine(frameLeft, sy, frameLeft + 4, sy);
                }
            }
            if ((i >= 1 && i <= n - 2) || endLines)
                drawYMark(painter, y, framePen, gridPen);
            previous = y;
        }
        return;
    }
    for (int j = 1; j <= n; ++j) {
        const int y = area.top() + (n - j) * h / n;
        if (j < n)
            drawYMark(painter, y, framePen, gridPen);
        if (!shown)
            continue;
        const QString label = m_yAxis->getMarkLabel(j - 1);
        const int width = getFontSize(painter.fontMetrics(), label).width();
        const int slotMiddle = y + h / (2 * n);
        painter.setPen(framePen);
        // The widest label decides for all slots. With slots of 100 and a widest label of 60, text
        // is turned and set close to the axis. At 140, an axis that insists still gets turned
        // text; others get level text if its height fits the slot, else none.
        if (m_yLabelWidth < h / n)
            drawCenteredText(painter, frameLeft - Spacing - m_yLabelHeight, slotMiddle + width / 2,
                m_yLabelWidth, label, true);
        else if (always)
            drawCenteredText(
                painter, labelLeft, slotMiddle + width / 2, m_yLabelWidth, label, true);
        else if (m_yLabelHeight < h / n)
            drawCenteredText(
                painter, labelLeft, slotMiddle - m_yLabelHeight / 2, m_yLabelWidth, label);
    }
}

void QPlotWidgetPrivate::drawLegend(QPainter& painter, const QPen& framePen)
{
    const QFontMetrics metrics = painter.fontMetrics();
    // The stored height is 0 if the legend was hidden at the last layout and switched on since.
    const int lineHeight = m_legendLineHeight > 0 ? m_legendLineHeight : metrics.height();
    int x = m_legendCorner.x();
    int y = m_legendCorner.y();
    int entry = 0;
    for (QPlotBase* plot : qAsConst(m_plots)) {
        if (!plot->showInLegend)
            continue;
        // An entry switched on after the layout is measured now.
        const int width = entry < m_legendWidths.size() ? m_legendWidths.at(entry)
                                                        : legendEntryWidth(metrics, plot);
        ++entry;
        // Wraps at the same entries as the layout: for a target from 0 to 200 and a legend 196
        // wide the corner is 2, entries of 98 end at 100 and 198, and the third would end at 296
        // and moves down.
        if (x + width > m_cachedRect.right()) {
            y += lineHeight + Spacing;
            x = m_legendCorner.x();
        }
        painter.save();
        plot->drawLegend(painter,
            QRect(QPoint(x + Spacing, y),
                QPoint(x + Spacing + LegendIconWidth - 1, y + lineHeight - 1)));
        painter.restore();
        painter.setPen(framePen);
        const QString name = plot->getName();
        painter.drawText(
            QRect(QPoint(x + 2 * Spacing + LegendIconWidth, y), getFontSize(metrics, name)),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
        x += width;
    }
}

QPixmap QPlotWidgetPrivate::getAsPicture(QSize size, double ratio)
{
    if (size.width() < 0 || size.height() < 0)
        size = QSize(900, 650);
    // The size is in logical units: 900 x 650 at ratio 2 gives 1800 x 1300 pixels, and setting the
    // ratio before the painter starts keeps the layout at 900 x 650.
    QPixmap pixmap(qRound(size.width() * ratio), qRound(size.height() * ratio));
    pixmap.fill(Qt::white);
    pixmap.setDevicePixelRatio(ratio);
    QPainter painter(&pixmap);
    paintTo(painter, QRect(QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1)), false);
    painter.end();
    return pixmap;
}

bool QPlotWidgetPrivate::saveAsPicture(const QString& path, QSize size)
{
    return FileWrite::writeImage(getAsPicture(size, 1.0).toImage(), path, "PNG");
}

int QPlotWidgetPrivate::determineSuitableMarksNumber(double start, double end)
{
    const double d = std::fabs(end - start);
    if (d <= Tiny)
        return 1;
    // Trying from 10 down finds the largest: a span of 12 leaves remainders for 10 to 7 and gives
    // 6, while 50 gives 10. A prime above 10 such as 13, or a fraction such as 2.5, ends at 1.
    for (int n = 10; n >= 2; --n) {
        if (std::fabs(std::fmod(d, n)) <= Tiny)
            return n;
    }
    return 1;
}

void QPlotWidgetPrivate::computeSuitableAxisParameters(double* start, bool keepStart, double* end,
    bool keepEnd, int* divisions, bool useLowLimit, double lowLimit, bool useHighLimit,
    double highLimit)
{
    if (!start || !end || !divisions)
        return;
    const double range = std::fabs(*end - *start);
    // A flat range is opened around its value: 42 gives a step of 5, a middle of 45 and so 40 to
    // 50 in one division. 0 gives -1 to 1, or 0 to 1 with a low limit of 0.
    if (range <= Tiny) {
        const double value = *end;
        const double step = std::max(std::ceil(value / 10), 1.0);
        const double middle = std::ceil(value / step) * step;
        *start = middle - step;
        if (useLowLimit && lowLimit > *start)
            *start = lowLimit;
        *end = middle + step;
        if (useHighLimit && highLimit < *end)
            *end = highLimit;
        *divisions = 1;
        return;
    }
    if (!(keepStart && keepEnd)) {
        // For 3 to 47 the range 44 gives a step of 5. With both ends free the bounds become 0 and
        // 50 with 10 divisions; keeping the end gives 2 to 47, keeping the start 3 to 48, each
        // with 9.
        const double step = std::max(std::ceil(range / 10), 1.0);
        if (keepEnd) {
            *start = *end - std::ceil(range / step) * step;
        } else if (keepStart) {
            *end = *start + std::ceil(range / step) * step;
        } else {
            *end = std::ceil(*end / step) * step;
            // The limit cuts after the rounding and may leave a bound off the step: a limit of 48
            // turns 0 to 50 into 0 to 48, with 8 divisions.
            if (useHighLimit && highLimit < *end)
                *end = highLimit;
            *start = std::floor(*start / step) * step;
            if (useLowLimit && lowLimit > *start)
                *start = lowLimit;
        }
    }
    *divisions = determineSuitableMarksNumber(*start, *end);
}

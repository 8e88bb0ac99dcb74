#include "widgets/lineplot_p.h"

#include "app/colortable.h"
#include "app/utils.h"
#include "widgets/plotmapping.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

int LinePlotLayout::valueRow(double value) const
{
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
    if (std::fabs(a - yMin) <= 1e-12 && std::fabs(b - yMax) <= 1e-12)
        return;
    yMin = std::min(a, b);
    yMax = std::max(a, b);
}

void LinePlotWidgetPrivate::correctViewPosition()
{
    if (!graphRect.isNull() && !viewRect.isNull()) {
        const int maxX
            = (graphRect.right() - graphRect.left()) - (viewRect.right() - viewRect.left());
        const int maxY
            = (graphRect.bottom() - graphRect.top()) - (viewRect.bottom() - viewRect.top());
        viewPositionX = std::min(viewPositionX, maxX);
        viewPositionY = std::min(viewPositionY, maxY);
    }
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
    const int index = (x + viewPositionX - drawRect.left()) / pointStep;
    return std::clamp(index, 0, count - 1);
}

int LinePlotWidgetPrivate::timeLabelStep(const QFontMetrics& plot, int pointStep)
{
    const int width = plot.horizontalAdvance(QStringLiteral("00:00:00")) * 11 / 10;
    const int step = std::max(pointStep, 1);
    return std::max(MinTimeLabelStep, (width + step - 1) / step);
}

void LinePlotWidgetPrivate::barGeometry(
    const QFontMetrics& plot, int dataSets, int& barWidth, int& groupWidth)
{
    const int width = plot.horizontalAdvance(QStringLiteral("00:00:00")) * 11 / 10;
    const int n = std::max(dataSets, 1);
    barWidth = std::max(5, (width - 6) / n);
    groupWidth = std::max(width, n * barWidth + 6);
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
    draw.setBottom(draw.bottom() - (z / 2 + z / 4 + 2 * a));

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

    draw.setLeft(draw.left()
        + plot.horizontalAdvance(QString::number(99999.0, 'f', std::max(precission, 0))));
    layout.drawRect = draw;
    if (layout.range > 0)
        layout.pixelsPerUnit = layout.drawHeight() / layout.range * scaleY;
    layout.zeroLine
        = PlotMapping::toPixel(draw.top() - viewPositionY + layout.max * layout.pixelsPerUnit);
    return layout;
}

namespace {
// Cuts the segment to the rectangle (Liang-Barsky); false when nothing of it lies inside.
bool clipSegment(QPoint& from, QPoint& to, const QRect& clip, bool& endCut)
{
    const double x0 = from.x();
    const double y0 = from.y();
    const double dx = to.x() - x0;
    const double dy = to.y() - y0;
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - clip.left(), clip.right() - x0, y0 - clip.top(), clip.bottom() - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return false;
    endCut = t1 < 1.0;
    if (endCut)
        to = QPoint(qRound(x0 + t1 * dx), qRound(y0 + t1 * dy));
    if (t0 > 0.0)
        from = QPoint(qRound(x0 + t0 * dx), qRound(y0 + t0 * dy));
    return true;
}

void rasterise(QVector<QPoint>& pixels, QPoint from, QPoint to, bool withLast)
{
    int x = from.x();
    int y = from.y();
    const int dx = std::abs(to.x() - x);
    const int dy = -std::abs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1;
    const int sy = y < to.y() ? 1 : -1;
    int error = dx + dy;
    while (x != to.x() || y != to.y()) {
        pixels.append(QPoint(x, y));
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y += sy;
        }
    }
    if (withLast)
        pixels.append(to);
}
} // namespace

void LinePlotWidgetPrivate::drawPolyLine(
    QPainter& painter, const QVector<QPoint>& points, const QRect& clip)
{
    // One pixel of margin: the painter's own clip trims what rounding adds.
    const QRect bounds = clip.adjusted(-1, -1, 1, 1);
    QVector<QPoint> pixels;
    pixels.reserve(points.size() * 4);
    for (int i = 1; i < points.size(); ++i) {
        QPoint from = points.at(i - 1);
        QPoint to = points.at(i);
        bool endCut = false;
        if (clipSegment(from, to, bounds, endCut))
            rasterise(pixels, from, to, endCut);
    }
    if (!pixels.isEmpty())
        painter.drawPoints(pixels.constData(), pixels.size());
}

void LinePlotWidgetPrivate::drawAddTextValues(
    QPainter& painter, QRect& rect, const QString& name, double value, const QPen& pen) const
{
    const QString number = QString::number(value, 'f', std::max(precission, 0));
    painter.setPen(addNumbersColor);
    painter.drawText(rect, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, number);
    rect.setRight(
        rect.right() - painter.fontMetrics().horizontalAdvance(QStringLiteral(": ") + number));
    painter.setPen(pen);
    painter.drawText(
        rect, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, QStringLiteral("%1:").arg(name));
}

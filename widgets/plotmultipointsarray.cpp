/*
 * Draws categories as columns of markers and joins the category means with a line. draw hands the
 * rect of a value to the marker drawing, and getPlotValue searches the same values, so hover
 * depends on an earlier draw.
 */
#include "widgets/plotmultipointsarray.h"

#include "widgets/plotmapping.h"
#include "widgets/plotnumericaxis.h"

#include <QPainter>

QPlotMultiPointsArray::QPlotMultiPointsArray(const QString& name, const QPen& pen)
    : QPlotCurve(name, pen, 0)
{
}

QPlotMultiPointsArray::~QPlotMultiPointsArray() = default;

void QPlotMultiPointsArray::addPoint(
    const QVector<double>& values, const QVector<QMap<QString, QVariant>>& data)
{
    PlotMultiPointsValue group;
    group.values.reserve(values.size());
    for (int j = 0; j < values.size(); ++j)
        group.values.append(PlotValue(values.at(j), QColor(), data.value(j)));
    groups.append(group);
}

void QPlotMultiPointsArray::draw(
    QPainter& painter, QPlotAxis* xAxis, QPlotAxis* yAxis, QPoint, QRect area, int, int)
{
    if (yAxis->getType() != QPlotAxis::Numeric || groups.isEmpty())
        return;
    const auto& axis = *static_cast<const QPlotNumericAxis*>(yAxis);
    bool hasEarlier = false;
    QPoint earlier;
    for (int i = 0; i < groups.size(); ++i) {
        // On a numeric X axis every category stands at the X value 0.
        int x = 0;
        if (!itemColumn(xAxis, area, i, 0.0, x))
            break;
        PlotMultiPointsValue& group = groups[i];
        // 64 bits, because a row may reach 100000000 and 22 such rows would overflow an int.
        qint64 rows = 0;
        for (PlotValue& item : group.values) {
            const int y = PlotMapping::curveY(axis, area, item.value);
            drawItemMarker(painter, area, x, y, item.rect);
            if (needToShowValues())
                drawValueLabel(painter, x, y, item.value, axis.getValuePrecision());
            rows += y;
        }
        // An empty category would divide by zero below. Skipping it keeps the earlier mean, so the
        // line runs straight from the category before the gap to the one after.
        if (group.values.isEmpty())
            continue;
        // The mean is taken over the pixel rows, not the values, and truncated: rows 10 and 13
        // give 11.
        const QPoint mean(x, static_cast<int>(rows / group.values.size()));
        if (getLinesVisibility() && hasEarlier) {
            painter.setPen(m_pen);
            painter.drawLine(earlier, mean);
        }
        earlier = mean;
        hasEarlier = true;
    }
}

bool QPlotMultiPointsArray::getPlotValue(int x, int y, PlotValue& out) const
{
    if (!hoverEnabled)
        return false;
    // The first category with a hit wins, in the order of groups.
    for (const PlotMultiPointsValue& group : groups) {
        if (hitTest(group.values, x, y, out))
            return true;
    }
    return false;
}

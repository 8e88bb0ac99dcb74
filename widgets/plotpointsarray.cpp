/*
 * Draws a marker per point with the optional parts around it, and answers hover queries from the
 * same points. draw goes through them in order, carrying the previous position for the connecting
 * line and the last error column for thinning.
 */
#include "widgets/plotpointsarray.h"

#include "widgets/plotmapping.h"
#include "widgets/plotnumericaxis.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

QPlotPointsArray::QPlotPointsArray(const QString& name, const QPen& pen, const QPen& errorsPen)
    : QPlotCurve(name, pen, 0)
    , errorsPen(errorsPen)
{
}

QPlotPointsArray::~QPlotPointsArray() = default;

void QPlotPointsArray::setPen(const QPen& pen)
{
    QPlotCurve::setPen(pen);
    // Only the colour follows; the error pen keeps its own width and style.
    errorsPen.setColor(pen.color());
}

void QPlotPointsArray::addPoint(double value, double x, double upperError, double lowerError,
    const QMap<QString, QVariant>& data)
{
    // This case comes first because the product of two negative errors is positive and would not
    // be caught by the test below.
    if (upperError < 0 && lowerError < 0) {
        upperError = 0;
        lowerError = 0;
    } else if (upperError * lowerError <= 0) {
        upperError = lowerError = std::max(upperError, lowerError);
    }
    PlotPointsValue point;
    point.value = value;
    point.data = data;
    point.x = x;
    point.upperError = upperError;
    point.lowerError = lowerError;
    points.append(point);
}

void QPlotPointsArray::draw(
    QPainter& painter, QPlotAxis* xAxis, QPlotAxis* yAxis, QPoint, QRect area, int, int)
{
    if (yAxis->getType() != QPlotAxis::Numeric || points.isEmpty())
        return;
    const auto& axis = *static_cast<const QPlotNumericAxis*>(yAxis);
    const double span = axis.getEnd() - axis.getStart();
    // Negative on an axis whose end lies below its start, which turns the upper error downwards
    // along with the values; 0 on a flat axis, where the error lines shrink to the row of the
    // point.
    const double pixelsPerValue = span == 0.0 ? 0.0 : area.height() / span;
    const QPen thin(getColor(), 1);
    bool hasPrevious = false;
    QPoint previous;
    bool errorDrawn = false;
    int lastErrorX = 0;
    for (PlotPointsValue& point : points) {
        int x = 0;
        if (!itemColumn(xAxis, area, &point - points.data(), point.x, x))
            break;
        const int y = PlotMapping::curveY(axis, area, point.value);
        if (hasPrevious && getLinesVisibility()) {
            painter.setPen(m_pen);
            painter.drawLine(previous, QPoint(x, y));
        }
        previous = QPoint(x, y);
        hasPrevious = true;
        drawItemMarker(painter, area, x, y, point.rect);
        if (getProjectionsVisibility()) {
            painter.setPen(thin);
            painter.drawLine(x, y, x, area.bottom());
        }
        // Spacing counts from the last drawn bar, not the last point: with a spacing of 10,
        // columns 0, 4, 8 and 12 get bars at 0 and 12.
        if (errorsVisible && std::fabs(point.upperError) > 1e-12
            && std::fabs(point.lowerError) > 1e-12
            && (!errorDrawn || errorsMinSpacing <= 0
                || std::abs(x - lastErrorX) >= errorsMinSpacing)) {
            // With the marker at row 100, an upper error of 2 and 5 pixels per value, the upper
            // cap lies at row 90.
            const int yUp = PlotMapping::toPixel(y - point.upperError * pixelsPerValue);
            const int yDown = PlotMapping::toPixel(y + point.lowerError * pixelsPerValue);
            painter.setPen(errorsPen);
            painter.drawLine(x, y, x, yUp);
            painter.drawLine(x - 3, yUp, x + 3, yUp);
            painter.drawLine(x, y, x, yDown);
            painter.drawLine(x - 3, yDown, x + 3, yDown);
            errorDrawn = true;
            lastErrorX = x;
        }
        if (needToShowValues())
            drawValueLabel(painter, x, y, point.value, axis.getValuePrecision());
    }
}

bool QPlotPointsArray::getPlotValue(int x, int y, PlotValue& out) const
{
    return hitTest(points, x, y, out);
}

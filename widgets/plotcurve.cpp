#include "widgets/plotcurve.h"

#include "widgets/plotmapping.h"
#include "widgets/plotnumericaxis.h"

#include <QPainter>

QPlotCurve::QPlotCurve(const QString& name, const QPen& pen, int type)
    : QPlotBase(name, pen, type)
{
}

void QPlotCurve::drawLegend(QPainter& painter, QRect box)
{
    const int middle = (box.top() + box.bottom()) / 2;
    if (getLinesVisibility()) {
        painter.setPen(m_pen);
        painter.drawLine(box.left(), middle, box.right(), middle);
    }
    if (getPointsVisibility()) {
        QRect rect;
        drawPointMarker(painter, (box.left() + box.right()) / 2, middle, markerType, markerSize,
            QPen(getColor(), 1), QBrush(getColor()), rect);
    }
}

bool QPlotCurve::itemColumn(
    const QPlotAxis* xAxis, const QRect& area, int index, double x, int& column)
{
    if (xAxis->getType() == QPlotAxis::Symbolic) {
        const int marks = xAxis->getMarksNumber();
        if (index >= marks)
            return false;
        column = PlotMapping::symbolicX(area, index, marks);
        return true;
    }
    column = PlotMapping::curveX(*static_cast<const QPlotNumericAxis*>(xAxis), area, x);
    return true;
}

void QPlotCurve::drawItemMarker(
    QPainter& painter, const QRect& area, int x, int y, QRect& rect) const
{
    // A value at the value axis's end maps to the row just above the area (the mapping
    // measures the area's whole height from its bottom row): it is still on the scale.
    if (getPointsVisibility() && area.adjusted(0, -1, 0, 0).contains(x, y))
        drawPointMarker(
            painter, x, y, markerType, markerSize, QPen(getColor(), 1), QBrush(getColor()), rect);
}

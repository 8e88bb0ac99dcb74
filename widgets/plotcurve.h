#pragma once

#include "widgets/plotbase.h"

// The base of the curve-like series: values on a numeric Y axis, items along X.
class QPlotCurve : public QPlotBase
{
public:
    QPlotCurve(const QString& name, const QPen& pen, int type);

    void drawLegend(QPainter& painter, QRect box) override;

protected:
    // The column of item index (at x on a numeric X axis); false when a symbolic X axis has
    // no mark for it, which ends the drawing.
    static bool itemColumn(
        const QPlotAxis* xAxis, const QRect& area, int index, double x, int& column);
    // Marker of an item at (x, y) when points are shown and the item lies in the area.
    void drawItemMarker(QPainter& painter, const QRect& area, int x, int y, QRect& rect) const;
};

#pragma once

#include "widgets/plotcurve.h"

#include <QVector>

// One value per point, with optional connecting lines, markers, projections, error bars and
// value labels.
class QPlotPointsArray : public QPlotCurve
{
public:
    QPlotPointsArray(const QString& name, const QPen& pen, const QPen& errorsPen);
    ~QPlotPointsArray() override;

    int getPointsNumber() const override { return points.size(); }
    // Also gives the error bars the new colour.
    void setPen(const QPen& pen) override;
    void draw(QPainter& painter, QPlotAxis* xAxis, QPlotAxis* yAxis, QPoint originMarks, QRect area,
        int groupSize, int groupIndex) override;
    bool getPlotValue(int x, int y, PlotValue& out) const override;

    // Both errors negative become 0; errors of opposite signs (or a zero) both become the
    // larger one.
    void addPoint(double value, double x, double upperError, double lowerError,
        const QMap<QString, QVariant>& data = QMap<QString, QVariant>());
    void reserve(int count) { points.reserve(count); }
    void clear() { points.clear(); }
    bool getErrorsVisibility() const { return errorsVisible; }

    QVector<PlotPointsValue> points;
    QPen errorsPen;
    bool errorsVisible = false;
    // Error bars closer than this to the last drawn one are skipped; 0 or less draws all.
    int errorsMinSpacing = 0;
};

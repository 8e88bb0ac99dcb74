#pragma once

#include "widgets/plotcurve.h"

#include <QVector>

// Several values per category, joined by a line through the category means.
class QPlotMultiPointsArray : public QPlotCurve
{
public:
    QPlotMultiPointsArray(const QString& name, const QPen& pen);
    ~QPlotMultiPointsArray() override;

    int getPointsNumber() const override { return groups.size(); }
    void draw(QPainter& painter, QPlotAxis* xAxis, QPlotAxis* yAxis, QPoint originMarks, QRect area,
        int groupSize, int groupIndex) override;
    bool getPlotValue(int x, int y, PlotValue& out) const override;

    // Appends a category; value j gets data map j (an empty one when there are fewer).
    void addPoint(const QVector<double>& values,
        const QVector<QMap<QString, QVariant>>& data = QVector<QMap<QString, QVariant>>());
    void clear() { groups.clear(); }

    QVector<PlotMultiPointsValue> groups;
};

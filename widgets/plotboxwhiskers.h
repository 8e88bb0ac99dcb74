#pragma once

#include "widgets/plotbase.h"

#include <QVector>

class QPlotNumericAxis;

// One box with whiskers and a centre mark per category, vertical over a symbolic X axis or
// horizontal over a symbolic Y axis.
class QPlotBoxWhiskers : public QPlotBase
{
public:
    QPlotBoxWhiskers(const QString& name, const QPen& pen);
    ~QPlotBoxWhiskers() override;

    int getPointsNumber() const override { return boxes.size(); }
    void drawLegend(QPainter& painter, QRect box) override;
    void draw(QPainter& painter, QPlotAxis* xAxis, QPlotAxis* yAxis, QPoint originMarks, QRect area,
        int groupSize, int groupIndex) override;
    bool getPlotValue(int x, int y, PlotValue& out) const override;
    virtual void drawRectangle(QPainter& painter, QRect rect);
    virtual void drawLine(QPainter& painter, int x1, int y1, int x2, int y2);
    virtual void drawCircle(QPainter& painter, int x, int y, int radius);

    // A negative extent leaves that part (box or whiskers) out.
    void addPoint(double value, double boxUp, double boxDown, double whiskerUp, double whiskerDown,
        const QColor& color = QColor(),
        const QMap<QString, QVariant>& data = QMap<QString, QVariant>());

    // The box rectangle of vertical item i of n categories (the item must have a box).
    static QRect verticalBoxRect(const QRect& area, int index, int marks, int groupSize,
        int groupIndex, int proportion, const QPlotNumericAxis& yAxis,
        const PlotWhiskerValue& item);
    // The box rectangle of horizontal item i, slots counted from the bottom.
    static QRect horizontalBoxRect(const QRect& area, int index, int marks, int groupSize,
        int groupIndex, int proportion, const QPlotNumericAxis& xAxis,
        const PlotWhiskerValue& item);

    QVector<PlotWhiskerValue> boxes;
    int slotProportion = 3;
    // The whiskers and value labels; invalid draws black.
    QColor whiskersColor;

private:
    void drawVertical(QPainter& painter, const QPlotNumericAxis& axis, const QRect& area, int index,
        int marks, int groupSize, int groupIndex, PlotWhiskerValue& item);
    void drawHorizontal(QPainter& painter, const QPlotNumericAxis& axis, const QRect& area,
        int index, int marks, int groupSize, int groupIndex, PlotWhiskerValue& item);
    void drawLabel(QPainter& painter, int x, int y, double value, int precision);
    QColor whiskers() const;
};

#pragma once

#include "widgets/plotbase.h"

#include <QVector>

class QPlotNumericAxis;

// One bar per category: vertical bars over a symbolic X axis, horizontal bars over a
// symbolic Y axis, or a grid of category rows when both axes are symbolic.
class QPlotHistogram : public QPlotBase
{
public:
    // Stored for the callers; every caller passes 0 and no drawing reads it.
    enum ValueAlignType { DefaultAlign = 0 };

    QPlotHistogram(const QString& name, const QPen& pen, const QBrush& brush,
        ValueAlignType align = DefaultAlign);
    ~QPlotHistogram() override;

    int getPointsNumber() const override { return bars.size(); }
    void drawLegend(QPainter& painter, QRect box) override;
    void draw(QPainter& painter, QPlotAxis* xAxis, QPlotAxis* yAxis, QPoint originMarks, QRect area,
        int groupSize, int groupIndex) override;
    bool getPlotValue(int x, int y, PlotValue& out) const override;
    virtual void drawBar(QPainter& painter, QRect rect, const PlotValue& item);

    // An invalid colour draws the bar with the series pen and brush.
    void addPoint(double value, const QColor& color = QColor(),
        const QMap<QString, QVariant>& data = QMap<QString, QVariant>());
    // A slot is divided by at least this; values of 0 or less are stored as 1.
    void setMinimalProportion(int proportion);

    // The rectangle of vertical bar i of n categories in the plot area.
    static QRect verticalBarRect(const QRect& area, int index, int marks, int groupSize,
        int groupIndex, int proportion, const QPlotNumericAxis& yAxis, double value,
        int originMark);
    // The rectangle of horizontal bar i of n categories, slots counted from the bottom.
    static QRect horizontalBarRect(const QRect& area, int index, int marks, int groupSize,
        int groupIndex, int proportion, const QPlotNumericAxis& xAxis, double value,
        int originMark);
    // The rectangle of bar i in the grid of category rows; null when its row does not exist.
    static QRect gridBarRect(const QRect& area, int index, int marks, int rows, int groupSize,
        int groupIndex, double value);

    QBrush brush;
    bool valuesAboveBars = false;
    ValueAlignType valueAlignType;
    QVector<PlotValue> bars;
    int slotProportion = 3;
    QPen bevelPens[4];
    int bevelStyle = 0;

protected:
    void drawBarAndValue(
        QPainter& painter, QRect rect, const PlotValue& item, int precision, bool show);
    void drawRotatedBarAndValue(
        QPainter& painter, QRect rect, const PlotValue& item, int precision, bool show);
};

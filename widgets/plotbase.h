#pragma once

#include "widgets/plotvalue.h"

#include <QBrush>
#include <QMetaType>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;
class QPlotAxis;
class QPlotNumericAxis;

// A chart series. Type 0 is curve-like, type 1 bar-like: the chart hands every series the
// number of visible series of its type and its place among them, so bars stand side by side.
class QPlotBase
{
public:
    QPlotBase(const QString& name, const QPen& pen, int type);
    QPlotBase(const QPlotBase&) = delete;
    QPlotBase& operator=(const QPlotBase&) = delete;
    virtual ~QPlotBase() = 0;

    virtual int getPointsNumber() const = 0;
    virtual void setPen(const QPen& pen);
    virtual void drawLegend(QPainter& painter, QRect box) = 0;
    // Draws into the plot area; stores each drawn item's rectangle.
    virtual void draw(QPainter& painter, QPlotAxis* xAxis, QPlotAxis* yAxis, QPoint originMarks,
        QRect area, int groupSize, int groupIndex);
    virtual bool getLinesVisibility() const { return m_linesVisible; }
    virtual void setLinesVisibility(bool visible) { m_linesVisible = visible; }
    // Fills out with the item whose drawn rectangle holds the position; false while hover is
    // off or nothing is hit.
    virtual bool getPlotValue(int x, int y, PlotValue& out) const = 0;

    int getType() const { return m_type; }
    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QPen getPen() const { return m_pen; }
    QColor getColor() const { return m_pen.color(); }

    bool getPointsVisibility() const { return m_pointsVisible; }
    void setPointsVisibility(bool visible) { m_pointsVisible = visible; }
    bool getProjectionsVisibility() const { return projectionsVisible; }
    bool isVisible() const { return visible; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    void showValues(bool show) { m_showValues = show; }
    bool needToShowValues() const { return m_showValues; }
    QString getValueFormat() const { return valueFormat; }

    // The label text of a value: the format, or "%0.<precision>lf" when it is empty.
    static QString getValueStringRepr(double value, const QString& format, int precision);
    // Draws one marker centred on (x, y) and reports the rectangle it covers.
    static void drawPointMarker(QPainter& painter, int x, int y, int type, int size,
        const QPen& pen, const QBrush& brush, QRect& rect);

    // Set directly by the owner.
    int markerType = 0;
    int markerSize = 4;
    bool projectionsVisible = false;
    bool visible = true;
    bool showInLegend = true;
    QString valueFormat;
    bool hoverEnabled = false;

protected:
    // The value label of an item at (x, y), centred above it, in the series pen.
    void drawValueLabel(QPainter& painter, int x, int y, double value, int precision) const;
    // The first item whose rectangle holds the position, copied to out.
    template<typename Items>
    bool hitTest(const Items& items, int x, int y, PlotValue& out) const
    {
        if (!hoverEnabled)
            return false;
        for (const auto& item : items) {
            if (item.rect.contains(x, y)) {
                out.value = item.value;
                out.color = item.color;
                out.rect = item.rect;
                out.data = item.data;
                return true;
            }
        }
        return false;
    }

    QPen m_pen;

private:
    QString m_name;
    int m_type;
    bool m_pointsVisible = false;
    bool m_linesVisible = true;
    bool m_selected = false;
    bool m_showValues = false;
};

Q_DECLARE_METATYPE(const QPlotBase*)

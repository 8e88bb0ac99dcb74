#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QVector>

class QPainter;

// One bar of a BarChartWidget.
struct BarChartInfo
{
    QColor color;
    QString name;
    double value = 0;
    QString comment;
};

// Bars and painting of BarChartWidget; the widget and the picture export paint through paintTo.
class BarChartWidgetPrivate
{
public:
    // The value range the bars are drawn over: the zero line lies max / range of the bar
    // area's height below its top.
    struct Scale
    {
        double max = 0;
        double range = 0;
    };

    void setPlotName(const QString& name) { m_plotName = name; }
    void setPrecission(int precission) { m_precission = precission; }
    void setNormalized(bool on) { m_normalized = on; }
    void setFromZero(bool on) { m_fromZero = on; }
    void setSelectedChartData(int index) { m_selected = index; }
    int getSelectedChartData() const { return m_selected; }
    int getChardDataCount() const { return m_bars.size(); }
    // The bar, null outside 0 .. count - 1.
    const BarChartInfo* getBarChartInfo(int index) const;

    void addValue(const QString& name, double value, const QString& comment);
    // Index -1 means the last bar; other indexes outside the bars are ignored.
    void changeValue(double value, int index);
    // Removes the bars and the selection; the caption stays.
    void reset();

    Scale scale() const;
    void paintTo(QPainter& painter, const QRect& rect, const QColor& textColor) const;
    // The chart on white at the size (500 x 500 for an invalid one), device pixel ratio 1.
    QPixmap getAsPicture(const QSize& size) const;

private:
    int m_selected = -1;
    QVector<BarChartInfo> m_bars;
    QString m_plotName;
    const int m_gap = 16;
    int m_precission = 0;
    bool m_normalized = true;
    bool m_fromZero = false;
};

#pragma once

#include "widgets/plotvalue.h"

#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <algorithm>

class QFontMetrics;
class QPainter;
class QPlotAxis;
class QPlotBase;

// The state and painting of a chart: series, axes and the layout cached for one target
// rectangle. The widget, printing and picture export all paint through paintTo.
class QPlotWidgetPrivate
{
public:
    static constexpr int Spacing = 4;
    static constexpr int LegendIconWidth = 50;

    QPlotWidgetPrivate();
    QPlotWidgetPrivate(const QPlotWidgetPrivate&) = delete;
    QPlotWidgetPrivate& operator=(const QPlotWidgetPrivate&) = delete;
    virtual ~QPlotWidgetPrivate();

    void setTitle(const QString& title) { m_title = title; }
    QString getTitle() const { return m_title; }
    void showTitle(bool show) { m_showTitle = show; }
    void showLegend(bool show) { m_showLegend = show; }
    bool needToShowLegend() const { return m_showLegend; }

    // Takes the axis and deletes the one held; null or the same axis changes nothing.
    void setXAxis(QPlotAxis* axis);
    QPlotAxis* getXAxis() const { return m_xAxis; }
    void setYAxis(QPlotAxis* axis);
    QPlotAxis* getYAxis() const { return m_yAxis; }

    // Takes the series; one already held or null is not added.
    void addPlot(QPlotBase* plot);
    // Selects the series at the index and unselects the others; any other index unselects all.
    void selectPlot(int index);
    void removeAllPlots();
    int getPlotsNumber() const { return m_plots.size(); }
    QPlotBase* getPlot(int index) const { return m_plots.value(index); }
    QRect getPlotArea() const { return m_plotArea; }
    // The series and the axes' marks stand in the plot area less this margin on every side, so
    // that a marker at the first or last mark, or at an end of the value axis, shows whole;
    // the frame, the zones and the grid lines still fill the plot area. 0 unless set.
    void setSeriesMargin(int pixels) { m_seriesMargin = std::max(pixels, 0); }
    // The area the series and the marks are placed in.
    QRect getSeriesArea() const { return m_seriesArea; }
    // The item under the position: asks every series in order, the first answer wins.
    bool getValue(int x, int y, PlotValue& value, const QPlotBase*& plot) const;

    // Drops the cached layout; the next paint lays the chart out again.
    void fullUpdate();
    void paintTo(QPainter& painter, QRect rect, bool dark);
    // A picture of the chart in the light colours on white; an invalid size gives 900 x 650.
    QPixmap getAsPicture(QSize size, double ratio);
    bool saveAsPicture(const QString& path, QSize size);

    // Lays the chart out in the rectangle with the font's metrics (no painting).
    void recalculateSizes(const QFontMetrics& metrics, const QRect& rect);
    // Legend lines of the layout (0 without entries).
    int getLegendLines() const { return m_legendLines; }
    QRect getLegendRect() const;
    QRect getTitleRect() const { return m_titleRect; }
    QRect getXCaptionRect() const { return m_xCaptionRect; }
    // The Y caption's band starts at the rectangle's top-left corner and runs upwards.
    QRect getYCaptionRect() const { return m_yCaptionRect; }
    QVector<int> getLegendWidths() const { return m_legendWidths; }

    // Rounds an axis range to readable bounds and a number of divisions (the axis then gets
    // divisions + 1 marks). See the widget's documentation of the same name.
    static void computeSuitableAxisParameters(double* start, bool keepStart, double* end,
        bool keepEnd, int* divisions, bool useLowLimit, double lowLimit, bool useHighLimit,
        double highLimit);
    // The largest n from 10 down to 2 that divides the span; 1 when none does.
    static int determineSuitableMarksNumber(double start, double end);

private:
    void recalculateXAxisParameters(const QFontMetrics& metrics);
    void recalculateYAxisParameters(const QFontMetrics& metrics);
    void recalculateTitleParameters(const QFontMetrics& metrics);
    void recalculateLegendParameters(const QFontMetrics& metrics, const QRect& rect);
    static int getMaxLabelWidth(const QFontMetrics& metrics, const QPlotAxis* axis);
    static int getMaxLabelHeight(const QFontMetrics& metrics, const QPlotAxis* axis);
    void drawArea(QPainter& painter, bool dark);
    void drawZones(QPainter& painter);
    void drawXAxis(QPainter& painter, const QPen& framePen, const QPen& gridPen);
    void drawYAxis(QPainter& painter, const QPen& framePen, const QPen& gridPen);
    void drawLegend(QPainter& painter, const QPen& framePen);
    // Grid line or tick of an inner mark.
    void drawXMark(QPainter& painter, int x, const QPen& framePen, const QPen& gridPen);
    void drawYMark(QPainter& painter, int y, const QPen& framePen, const QPen& gridPen);

    QVector<QPlotBase*> m_plots;
    QString m_title;
    bool m_showTitle = true;
    QPlotAxis* m_xAxis;
    QPlotAxis* m_yAxis;
    QRect m_plotArea;
    int m_seriesMargin = 0;
    QRect m_seriesArea;
    int m_xLabelWidth = 0;
    int m_xLabelHeight = 0;
    int m_yLabelWidth = 0;
    int m_yLabelHeight = 0;
    int m_legendHeight = 0;
    int m_legendLineHeight = 0;
    int m_legendWidth = 0;
    int m_legendLines = 0;
    QPoint m_legendCorner;
    QRect m_xCaptionRect;
    QRect m_yCaptionRect;
    QRect m_titleRect;
    bool m_showLegend = true;
    QVector<int> m_legendWidths;
    QPoint m_originMarks;
    QRect m_cachedRect;
    QFont m_cachedFont;
};

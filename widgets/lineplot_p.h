#pragma once

#include "widgets/linedataset.h"
#include "widgets/lineplottimeaxis.h"

#include <QColor>
#include <QLine>
#include <QList>
#include <QPen>
#include <QRect>
#include <QString>

class QFontMetrics;
class QPainter;

// The geometry of one paint of a line plot, computed before anything is drawn.
struct LinePlotLayout
{
    int ascent = 0; // A: ascent of the plot font
    int zeroWidth = 0; // Z: advance of "0"
    int unit = 1; // u: the point unit
    int pointStep = 1;
    QRect titleBand; // empty without a title
    QRect drawRect; // the plot area in target pixels
    // The line above the plot area (the value axis's caption, the labels): its descenders, deep
    // in Arabic, end above the top grid line.
    int captionBaseline = 0;
    // The column right of the plot area that holds the Min, Max and Mid values, clear of the
    // series; empty when they are not shown.
    QRect valuesColumn;
    double max = 0.0;
    double min = 0.0;
    double range = 0.0;
    double pixelsPerUnit = 0.0;
    int zeroLine = 0;

    int drawHeight() const { return drawRect.bottom() - drawRect.top() + 1; }
    // The row of a value; a missing value lies half a range below the plot.
    int valueRow(double value) const;
};

// State and painting of the time-series line plot: its data sets, display options, scroll
// position, selected block and the rectangles of the last paint.
class LinePlotWidgetPrivate
{
public:
    static constexpr int BarBlock = LineDataSet::BlockSize;
    static constexpr int MinTimeLabelStep = 12;
    static constexpr int MaxScaleY = 10;

    LinePlotWidgetPrivate();

    void reset();
    void clearAll();

    // Paints the whole plot into the target; printing leaves out the background, uses solid
    // pale grid lines and keeps the view position as it is.
    void paintTo(QPainter& painter, const QRect& target, bool dark, bool printing);

    // The layout for a target with the given plot and title font metrics.
    LinePlotLayout computeLayout(
        const QFontMetrics& plot, const QFontMetrics& title, const QRect& target) const;
    // The lowest low and highest high of all data sets; both 0 without values.
    void calcYMaxMin(double& max, double& min) const;
    // Stores the range in order; nothing changes when it is already stored.
    void setYMinMax(double a, double b);
    // Keeps the view position within the graph of the last paint.
    void correctViewPosition();
    void setViewPositionY(int y);
    // The point under the widget column x; -1 without points or before the first paint.
    int getPointIndexFromX(int x) const;
    int getMaxValuesCount() const;
    int getMaxBarsCount() const;
    // The time-label step (points between time texts) for the font and point step.
    static int timeLabelStep(const QFontMetrics& plot, int pointStep);
    // Bar mode: the width of one bar and of one group of bars.
    static void barGeometry(const QFontMetrics& plot, int dataSets, int& barWidth, int& groupWidth);
    // Bar mode: the labels of bar b and where each stands in the group, from 0 at its left
    // edge: its point's time in the span from the bar's start to the next bar's (the last
    // bar's: to the last point), in the order of the points.
    struct BarLabel
    {
        QString text;
        int offset = 0;
    };
    static QVector<BarLabel> barLabels(const LineDataSet& set, int bar, int groupWidth);
    // The column at which the time axis ends: where the series ends (graphEnd, in graph
    // pixels: the last point's column, or the last bar's right edge), or the plot area's right
    // edge while the series runs on past it or has no points (graphEnd < 0). Past the series
    // no time is marked.
    static int timeAxisEnd(const QRect& draw, int viewX, int graphEnd);

    // The set whose Min, Max and Mid are shown; null when none are.
    const LineDataSet* calcValuesSet() const;
    // The rows of the Min, Max and Mid block of the set, named in the language shown.
    struct CalcValue
    {
        QString name;
        double value = 0.0;
    };
    static QVector<CalcValue> calcValues(const LineDataSet& set);
    // The width of one row as drawAddTextValues draws it.
    int calcValueWidth(const QFontMetrics& plot, const CalcValue& row) const;
    // Draws one row of the Min, Max and Mid block.
    void drawAddTextValues(
        QPainter& painter, QRect& rect, const QString& name, double value, const QPen& pen) const;
    // The polyline (points left to right) as what each pixel column can show: one vertical
    // run per column from its lowest to its highest row, stretched half way towards the
    // neighbouring column where the two would not touch. Only the columns and rows inside the
    // clip rectangle; nothing for fewer than two points. The cost follows the columns, not
    // the rows a steep series crosses.
    static QVector<QLine> columnSpans(const QVector<QPoint>& points, const QRect& clip);
    static void drawPolyLine(QPainter& painter, const QVector<QPoint>& points, const QRect& clip);

    QList<LineDataSet> dataSets;
    int fontSize = 10;
    int titleFontSize = 14;
    QColor labelColor;
    QColor blockColor;
    QColor addNumbersColor;
    QString xAxisLabel;
    QString yAxisLabel;
    QString title;
    int scaleX = 10;
    int scaleY = 1;
    bool showAsBars = false;
    bool showCalcValues = false;
    bool showSeconds = false;
    bool showPoints = true;
    bool showHighlightTime = true;
    bool autoScale = true;
    int graduation = 10;
    int precission = 2;
    double yMax = 100.0;
    double yMin = 0.0;
    int viewPositionX = 0;
    int viewPositionY = 0;
    int selectedDataSet = -1;
    QRect graphRect;
    QRect viewRect;
    QRect drawRect;
    int pointStep = 0;
    // The column at which the time axis of the last paint ends (timeAxisEnd).
    int axisEnd = 0;
    // Where the last paint wrote the time axis's caption; no grid line crosses it.
    QRect timeCaption;
    int blockBegin = -1;
    int blockEnd = -1;
    // Set by a live append: the next paint shows the end of the graph.
    bool followEnd = false;

private:
    struct Pens
    {
        QPen grid;
        QPen text;
        QPen label;
        QColor stripe;
    };

    void paintLines(QPainter& painter, const QRect& target, const LinePlotLayout& layout,
        const Pens& pens, bool dark);
    void paintBars(
        QPainter& painter, const QRect& target, const LinePlotLayout& layout, const Pens& pens);
    void paintValueGrid(QPainter& painter, const QRect& target, const LinePlotLayout& layout,
        const Pens& pens) const;
    void paintBlock(QPainter& painter, const QRect& target, const LinePlotLayout& layout) const;
    void paintTimeStripes(QPainter& painter, const QRect& target, const LinePlotLayout& layout,
        const Pens& pens, int first, int last, int step) const;
    void paintCalcValues(QPainter& painter, const LinePlotLayout& layout, const Pens& pens) const;
    void paintAxes(QPainter& painter, const LinePlotLayout& layout, const Pens& pens) const;
    // The lines and texts of the time axis.
    void paintTimeTicks(QPainter& painter, const LinePlotLayout& layout, const Pens& pens,
        const QVector<LinePlotTimeAxis::Tick>& ticks) const;
    // Sets the graph and view rectangles for a graph of that width.
    void placeGraph(const LinePlotLayout& layout, int graphWidth);
    // Ends the time axis at the graph's end (graphEnd as for timeAxisEnd) and places its
    // caption there.
    void endTimeAxis(const LinePlotLayout& layout, const QFontMetrics& metrics, int graphEnd);
    // Keeps what the painter draws next off the time axis's caption.
    void clipAroundTimeCaption(QPainter& painter) const;
};

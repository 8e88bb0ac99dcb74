#pragma once

#include "timeseries/seriesstatistics.h"

#include <QColor>
#include <QCoreApplication>
#include <QRect>
#include <QStringList>
#include <QVector>

class MultiPlotWidget;
class QFontMetrics;
class QPagedPaintDevice;
class QPainter;
class QPlotWidget;
class StringTable;

// The colours of one grid cell.
struct TableColorData
{
    QColor background;
    QColor textColor;
};

// The activity scale's colour of a segment's activity level (not a number: the lowest).
QColor GetActivityLevelColor(double value);

// One cell of a text grid as laid out: its index in the cells, the page it lands on (0 the
// page the grid starts on) and its rectangle there.
struct GridCell
{
    int index = 0;
    int page = 0;
    QRect rect;
};

// The statistics report of a multi-plot: for every data set a page per plot with a bar chart
// of the segment means (deviations for the area deviation), a grid of the values and a grid
// of the test p-values, then the activity page; the same pass fills the report's table.
class StatisticsReport
{
    Q_DECLARE_TR_FUNCTIONS(MonStatwindow)

public:
    explicit StatisticsReport(MultiPlotWidget* plots);

    // Paints the whole report on the device (a printer, or pictures in tests) and refills
    // the table.
    void paint(QPagedPaintDevice* device, StringTable& table) const;
    void paintOneDataset(QPagedPaintDevice* device, QPainter& painter, int dataSet,
        StringTable& table, const QString& name) const;
    // Draws the text grid; a grid wider than the rectangle goes on in a band below or on the
    // next page. used: the area the grid took on its last page.
    void paintGrid(QPainter& painter, QPagedPaintDevice* device, QRect rect,
        const QStringList& cells, const QVector<TableColorData>& colors, const QColor& pen,
        int rows, int columns, QRect& used) const;
    // Bar charts of the means or deviations; the caller deletes them.
    QPlotWidget* createPlot(
        const QString& title, const QString& yCaption, const QVector<StatLblData>& data) const;
    QPlotWidget* createDevPlot(const QString& title, const QString& yCaption,
        const QVector<StatLblData>& data, QColor (*colorOf)(double)) const;

    // Where the cells of a grid go: rows of height 5h/4 (h the font height), columns as wide
    // as their widest text plus a "0"; a column that would pass the right edge starts a band
    // below while two more bands fit, else the top of the next page (pageHeight high).
    static QVector<GridCell> layoutGrid(const QFontMetrics& metrics, const QRect& rect,
        const QStringList& cells, int rows, int columns, int pageHeight);

    // The segments of a series with their statistics (label, mean, deviation, duration,
    // count); width as in SeriesStatistics::intervalStatistics.
    QVector<StatLblData> calcStatData(const QVector<LinePlotValue>& values, int width) const;
    QVector<StatTableData> calcStatTableData(const QVector<LinePlotValue>& values) const;
    // "hh:mm:ss" of a length in seconds, "mm:ss" under an hour; hours do not wrap at a day.
    static QString lengthText(int seconds);
    // The heading of a segment on a page, "label (length)": the label keeps its own
    // direction, the heading takes the page's.
    static QString segmentHeading(const QString& label, int seconds);

private:
    // The values of a plot's data set (none when it has no such set).
    const QVector<LinePlotValue>& valuesOf(int plot, int dataSet) const;
    // A plot's page: its chart over the segments' values and, but for the deviation, the
    // segments' tests; the plot's columns of the table.
    void paintPlotPage(QPagedPaintDevice* device, QPainter& painter, int dataSet, int plot,
        StringTable& table, const QString& name) const;
    // The grid of the segments' values from the top of the band; the area it took on its
    // last page. The first plot also fills the table's segment columns.
    QRect paintSegmentValues(QPagedPaintDevice* device, QPainter& painter, const QRect& band,
        const QVector<StatLblData>& stats, bool deviation, bool firstPlot, int column,
        StringTable& table) const;
    // The grid of the p-values between segments; nothing without a pair of segments.
    void paintSegmentTests(QPagedPaintDevice* device, QPainter& painter, const QRect& band,
        const QVector<LinePlotValue>& values, int column, StringTable& table) const;
    // The activity page, when some segment is long enough for a level.
    void paintActivityPage(
        QPagedPaintDevice* device, QPainter& painter, int dataSet, StringTable& table) const;
    // The activity scale under its heading of the levels' column.
    void paintActivityLegend(QPagedPaintDevice* device, QPainter& painter, const QRect& band,
        const QString& levels) const;

    MultiPlotWidget* m_plots;
};

#pragma once

#include "timeseries/plotcalcfunctions.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QWidget>

class DataFile;
class LegendWidget;
class LinePlotWidget;
class QAction;
class QMenu;
class QPainter;
class QVBoxLayout;
class StringTable;

// One plot of the multi-plot: its caption, its name in documents and settings, its entry in
// the visibility menu, its chart, and for a derived plot the function and its state. The
// action and the chart belong to the widget; a copy of the record shares them.
struct PlotInfo
{
    QString title;
    QString saveName;
    QAction* action = nullptr;
    LinePlotWidget* plot = nullptr;
    QVariant state;
    PlotCalcFunction calcFunction = nullptr;

    // Takes the other plot's texts, state, function, checked state and, when this one has a
    // chart, a copy of its chart and its visibility on screen.
    void assign(const PlotInfo* other);
};

// The column of line charts of one environment or meditation series: area and intensity as
// measured, energy, area deviation and entropy derived from them (the meditation set adds the
// stored entropy and the mean area). The charts share scrolling, zoom, options, the selected
// block and labels; a menu shows and hides them. Each chart keeps a readable height, and the
// column scrolls where the widget is lower than its shown charts. Fed live point by point, or
// loaded from and saved to a session document.
class MultiPlotWidget : public QWidget
{
    Q_OBJECT

public:
    // The least height of a chart: below it the value scale shows too few lines to be read.
    static constexpr int ReadableChartHeight = 150;

    explicit MultiPlotWidget(QWidget* parent = nullptr);
    ~MultiPlotWidget() override;

    // Adds the stored entropy and the mean area of meditation series.
    void createMedPlots();
    void createPlot(const QString& title, const QString& units, const QString& saveName,
        PlotCalcFunction function, bool inMenu);
    // The first plot of that save name; null when none.
    PlotInfo* searchBySaveName(const QString& saveName);
    // The first plot whose chart is shown on screen; null when none.
    PlotInfo* findFirstVisible();
    QMenu* getSelectPlotsMenu() const { return m_menu; }
    int plotCount() const { return m_plots.size(); }
    // Null outside the plots.
    PlotInfo* plotAt(int index);
    const PlotInfo* plotAt(int index) const;
    // Copies every plot of the other widget; nothing unless both hold the same, non-zero
    // number of plots.
    void assign(const MultiPlotWidget* other);

    // Live series.
    void addNewPlotData(const QString& name);
    void addValues(double area, double intensity, int time, bool refresh);
    // The newest point starts the measured part: the entropy counts from it.
    void started();
    void clearAll();
    int getMaxValuesCount() const;
    // Seconds from the point to the last point of the first chart's selected data set.
    int getSelectedExpLength(int startIndex) const;

    // Documents: the series under path (stored items, derived plots computed where the
    // document holds none), each data set named name. False, changing nothing, without area
    // or intensity.
    bool load(const DataFile* file, const QString& path, const QString& name);
    // Writes every stored plot; with selectedOnly the selected block, refused (false, nothing
    // written) when no block is selected.
    bool save(DataFile* file, const QString& path, bool selectedOnly) const;

    // Editing; only the last chart signals.
    void clearSelection(bool signal);
    void deleteUnselected(bool signal);
    void deleteSelectedBlock();
    void undo();
    void recalcGraphs();
    void addLabel(const QString& text, int index);
    void addLabelToSelected(const QString& text, int index);
    QString getLabelFromSelected(int index);
    int getNumLabelsFromSelected() const;
    // Pads every data set up to the index (with zeros unless told).
    void addPointsTo(int index, bool refresh, double value = 0.0);

    // Visibility; unless forced, the last shown chart stays shown.
    void setVisiblePlot(PlotInfo* plot, bool visible);
    void setVisiblePlot(int index, bool visible, bool force);
    void setVisiblePlot(const QString& saveName, bool visible, bool force);
    void setVisibleAll(bool visible, bool force);

    // Scrolling and zoom of every chart; the getters read the first shown chart (0 when none).
    void setViewPositionX(int x, bool clamp);
    void setScaleX(int scale);
    void incScaleX(int maximum);
    void decScaleX();
    void incScaleY(int maximum);
    void decScaleY();
    int getViewPositionX();
    int getTotalWidth();
    int getOnePageWidth();
    void scrollToPoint(int index);

    // Options of every chart.
    void setShowSeconds(bool show);
    void setShowCalcValues(bool show);
    void setGraduation(int graduation);
    void setLabelColor(const QColor& color);
    void setBlockColor(const QColor& color);
    void setFontSize(int size);
    void setShowAsBars(bool bars);
    void setPrecission(int precission);
    void setLegendWidget(LegendWidget* legend);
    void setCanMouseSelect(bool can);
    void setShowPoints(bool show);
    void reset();

    // Options of the first chart (0, false or black without plots).
    int getScaleX() const;
    int getScaleY() const;
    bool isBlockSelected() const;
    bool getShowAsBars() const;
    bool getShowSeconds() const;
    bool getShowPoints() const;
    int getFontSize() const;
    int getGraduation() const;
    int getPrecission() const;
    QColor getLabelColor() const;
    QColor getBlockColor() const;
    void prepareAll();

    void saveToConfig(const QString& group) const;
    void loadFromConfig(const QString& group);
    // The settings group the options were last loaded from; empty before any load.
    QString configGroup() const { return m_configGroup; }

    // Output.
    void exportToCSV(QWidget* parent, const QString& suggestedName) const;
    // Missing values are empty cells.
    void createTable(StringTable& table, int setIndex, bool appendRight, bool withHeading) const;
    // The checked plots in equal bands, top to bottom.
    void paintTo(QPainter& painter, const QRect& rect, bool dark, bool printing);
    QPixmap getAsPicture(bool withComments);
    bool saveAsPicture(const QString& path, bool withComments);

signals:
    void visibleAreaChanged(int positionX, int positionY, int totalWidth, int pageWidth);
    void selectionChanged();
    void rightClicked(int pointIndex);

public slots:
    void onPlotVisibleAreaChanged(int positionX, int positionY, int totalWidth, int pageWidth);
    void onRightClicked(int pointIndex);

private:
    void onPlotBlockSelectionChanged(const LinePlotWidget* source);
    void actionViewTriggered(const QAction* action);
    const QVector<LinePlotValue>* areaSeries() const;
    const QVector<LinePlotValue>* intensitySeries() const;
    const PlotInfo* findBySaveName(const QString& saveName) const;
    // The state a derived plot starts from: the entropy counts from the first point.
    static QVariant initialState(const QString& saveName);
    LinePlotWidget* firstChart() const;

    QVector<PlotInfo> m_plots;
    QVBoxLayout* m_layout = nullptr;
    QMenu* m_menu = nullptr;
    QString m_configGroup;
};

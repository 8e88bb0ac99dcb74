#pragma once

#include "widgets/linedataset.h"

#include <QFrame>
#include <QPointer>
#include <QVariant>

#include <memory>

class DataFile;
class LegendWidget;
class LinePlotWidgetPrivate;

// A function that computes point index of a derived series from one or two source series;
// state carries whatever the function keeps between calls.
using LinePlotFunction = double (*)(const QVector<LinePlotValue>* source,
    const QVector<LinePlotValue>* source2, QVariant& state, int index);

// The scrollable, zoomable chart of time series: lines or bars of block means, a value
// scale, a time axis, labels and a selected block of points. The left button pans, the
// wheel zooms the values, the right button selects a block, a click on the value scale
// opens the scale dialog. Pictures and printouts paint through paintTo.
class LinePlotWidget : public QFrame
{
    Q_OBJECT

public:
    explicit LinePlotWidget(QWidget* parent = nullptr);
    ~LinePlotWidget() override;

    void reset(bool announce = true);
    void clearAll(bool announce = true);

    void addNewPlotData(const QString& name);
    void appendPlotDataFromString(const QString& name, const QString& text);
    void appendPlotDataWithFunction(const QString& name, const QVector<LinePlotValue>* source,
        const QVector<LinePlotValue>* source2, QVariant& state, LinePlotFunction function);
    void setLastPlotDataWithFunction(const QVector<LinePlotValue>* source,
        const QVector<LinePlotValue>* source2, QVariant& state, LinePlotFunction function,
        bool resetFirst);
    void addValue(double value, int time, bool scrollToEnd);
    void addValueWithFunction(const QVector<LinePlotValue>* source,
        const QVector<LinePlotValue>* source2, QVariant& state, LinePlotFunction function,
        bool scrollToEnd);
    // Pads every data set up to the index with points of the value, one second apart.
    void addPointsTo(int index, bool repaint, double value = 0.0);
    void addLabel(const QString& text, int index = -1, bool repaint = true);
    void addLabelToSelected(const QString& text, int index = -1, bool repaint = true);

    int getDataSetCount() const;
    LineDataSet* getDataSet(int index) const;
    LineDataSet* getLastLineDataSet() const;
    const QVector<LinePlotValue>* getValuesArray(int index) const;
    const QVector<LinePlotValue>* getLastValuesArray() const;
    const QVector<LinePlotValue>* getSelectedValuesArray() const;
    int getSelectedDataSet() const;
    QString getLabelFromSelected(int index) const;
    int getNumLabelsFromSelected() const;
    int getMaxValuesCount() const;
    int getPointStep() const;
    QRect getGraphRect() const;
    QRect getViewRect() const;
    int getViewPositionX() const;
    int getBlockBegin() const;
    int getBlockEnd() const;
    bool isBlockSelected() const;

    void setBlockBegin(int index);
    void setBlockEnd(int index);
    void clearSelection(bool announce = true);
    void deleteSelectedBlock(bool announce = true);
    void deleteUnselected(bool announce = true);
    void undo();

    // Horizontal zoom factors below 1 are taken as 1.
    void setScaleX(int scale);
    void incScaleX(int upperBound);
    void decScaleX();
    int getScaleX() const;
    void incScaleY(int upperBound);
    void decScaleY();
    int getScaleY() const;
    void setViewPositionX(int x, bool clamp = true);

    void setLabelColor(const QColor& color);
    QColor getLabelColor() const;
    void setBlockColor(const QColor& color);
    QColor getBlockColor() const;
    void setFontSize(int size);
    int getFontSize() const;
    void setXAxisLabel(const QString& label);
    void setYAxisLabel(const QString& label);
    QString getYAxisLabel() const;
    void setTitle(const QString& title);
    void setGraduation(int graduation);
    int getGraduation() const;
    void setPrecission(int precission);
    int getPrecission() const;
    void setShowAsBars(bool bars);
    bool getShowAsBars() const;
    void setShowCalcValues(bool show);
    void setShowSeconds(bool show);
    bool getShowSeconds() const;
    void setShowPoints(bool show);
    bool getShowPoints() const;
    void setCanMouseSelect(bool can) { m_canMouseSelect = can; }
    bool getAutoScale() const;
    double getYMin() const;
    double getYMax() const;

    void setLegendWidget(LegendWidget* legend);
    LegendWidget* getLegendWidget() const;
    void prepareAll();

    void paintTo(QPainter& painter, const QRect& target, bool dark, bool printing);

    // The stored text of the plot: the last data set, or with selectedOnly the selected block
    // of every data set (empty without a block).
    QString saveText(bool selectedOnly) const;
    // Stores the text into the session record as the value name at path.
    bool save(DataFile* file, const QString& path, const QString& name, bool selectedOnly) const;
    void saveToConfig(const QString& group) const;
    void loadFromConfig(const QString& group);
    void assign(const LinePlotWidget* other);

    LinePlotWidgetPrivate* d() const { return m_d.get(); }

signals:
    void selectionChanged();
    void visibleAreaChanged(int positionx, int positiony, int totalwidth, int pagewidth);
    void rightClicked(int idx);

public slots:
    void currentLegendRowChanged(int currentrow);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void repaintNow();
    void openScaleDialog();
    void showEnd();

    std::unique_ptr<LinePlotWidgetPrivate> m_d;
    bool m_canMouseSelect = false;
    bool m_selecting = false;
    bool m_panning = false;
    int m_lastX = -1;
    int m_lastY = -1;
    QPointer<LegendWidget> m_legend;
};

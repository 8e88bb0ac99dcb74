#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

class LegendWidget;
class LinePlotWidget;
class QComboBox;
class QPlotNumericAxis;
class QPlotWidget;

// One data set of one cloud parameter: each value paired with the moving standard deviation
// of the values before it.
struct CloudPlotValue
{
    QString name;
    QColor color;
    QString comment;
    QVector<double> values;
    QVector<double> deviations;

    // With at least window values: the deviation of each window of values is paired with the
    // value after it, and the first window of values is dropped (so exactly window values
    // leave no point). Fewer values stay without deviations.
    void calcDeviation(int window);
};

// One parameter the cloud shows ("Area", "Intensity", "Energy") over all data sets.
struct CloudPlotParameter
{
    QString unit;
    QVector<CloudPlotValue> values;
    int deviationPrecision = 3;
    int valuePrecision = 0;
    double deviationMin = 0;
    double deviationMax = 10;
    double valueMin = 0;
    double valueMax = 10;

    // The axis ranges of the values and of the deviations over all data sets: a tenth of the
    // span added on each side, rounded outwards. Without numbers a range keeps 0 .. 10.
    void calc();
};

// How steady an environment series was: every value against the moving standard deviation
// of the 20 values before it, one point cloud per series, for the area, the intensity or the
// energy. Missing samples are left out of the values, the deviations and the ranges.
class EnvironmentCloudWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int DeviationWindow = 20;

    explicit EnvironmentCloudWidget(QWidget* parent = nullptr);

    // The three parameters from the data sets of the two charts, matched by position; keeps
    // the selected parameter unless resetSelection is set.
    void load(
        const LinePlotWidget* areaPlot, const LinePlotWidget* intensityPlot, bool resetSelection);
    void reset();
    void setLegendWidget(LegendWidget* legend);
    void prepareAll();
    void refreshPlotData();

    QPixmap getAsPixmap(QSize size, double ratio);
    bool saveAsPicture(const QString& path);

    const QVector<CloudPlotParameter>& parameters() const { return m_parameters; }
    int currentDataSet() const { return m_currentDataSet; }
    QComboBox* comboBox() const { return m_combo; }
    QPlotWidget* chart() const { return m_chart; }
    QPlotNumericAxis* valueAxis() const { return m_valueAxis; }
    QPlotNumericAxis* deviationAxis() const { return m_deviationAxis; }

private slots:
    void currentLegendRowChanged(int row);
    void currentIndexChanged(int index);

private:
    QComboBox* m_combo;
    QPlotWidget* m_chart;
    QPlotNumericAxis* m_valueAxis;
    QPlotNumericAxis* m_deviationAxis;
    QPointer<LegendWidget> m_legend;
    QVector<CloudPlotParameter> m_parameters;
    int m_currentDataSet = 0;
};

/*
 * Plots each data set as a cloud of points, with a value on the Y axis and the standard deviation
 * of the samples just before it on the X axis. load() pairs the data sets of two line plots,
 * derives area, intensity and energy from them and works out the axis ranges. The combo box index
 * is the position in m_parameters, and refreshPlotData() redraws the chart for it. The legend is
 * filled separately by prepareAll(), and its row is the data set index that stays selected when
 * the parameter changes.
 */
#include "views/environmentcloudwidget.h"

#include "app/filewrite.h"
#include "app/utils.h"
#include "capture/mathhelpers.h"
#include "widgets/legendwidget.h"
#include "widgets/linedataset.h"
#include "widgets/lineplot.h"
#include "widgets/plotnumericaxis.h"
#include "widgets/plotpointsarray.h"
#include "widgets/plotwidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <limits>

namespace {

// The chart kit's rule: a sample below the limit is missing.
bool isMissing(double value)
{
    return LinePlotValue(value, 0).isMissing();
}

// Missing points are dropped rather than kept as gaps, so the samples on both sides of a gap
// become neighbours and can share a deviation window. A null set gives an empty list.
QVector<double> presentValues(const LineDataSet* set)
{
    QVector<double> values;
    if (!set)
        return values;
    values.reserve(set->points.size());
    for (const LinePlotValue& point : set->points) {
        if (!point.isMissing())
            values.append(point.value);
    }
    return values;
}

// A point's energy from its area and intensity; points where either is missing are left out.
QVector<double> energyValues(const LineDataSet* area, const LineDataSet* intensity)
{
    QVector<double> values;
    if (!area || !intensity)
        return values;
    // Points are paired by position, so the surplus of the longer set is ignored.
    const int count = qMin(area->points.size(), intensity->points.size());
    for (int k = 0; k < count; ++k) {
        const double a = area->points.at(k).value;
        const double i = intensity->points.at(k).value;
        if (!isMissing(a) && !isMissing(i))
            values.append(a * i * 4 * 1e-6);
    }
    return values;
}

// The source must not be null. The stored values can end up shorter than those passed in, because
// calcDeviation() trims them.
CloudPlotValue cloudValue(const LineDataSet* source, const QVector<double>& values)
{
    CloudPlotValue value;
    value.name = source->name;
    value.color = source->color;
    value.comment = source->comment;
    value.values = values;
    value.calcDeviation(EnvironmentCloudWidget::DeviationWindow);
    return value;
}

// The rounded range of the numbers with a tenth of their span on each side; false when there
// are none.
bool axisRange(const QVector<const QVector<double>*>& lists, double& low, double& high)
{
    // The limits start inverted so that the first number replaces both.
    double max = std::numeric_limits<double>::lowest();
    double min = std::numeric_limits<double>::max();
    bool any = false;
    for (const QVector<double>* list : lists) {
        for (double number : *list) {
            max = qMax(max, number);
            min = qMin(min, number);
            any = true;
        }
    }
    // low and high are left untouched here; calc() then fills in its own range.
    if (!any)
        return false;
    double margin = (max - min) / 10;
    // Equal numbers have no span, so a tenth of the value is used instead: all 50 gives 45 to 55
    // before rounding. Numbers from 20 to 70 take the normal margin of 5.
    if (qAbs(margin) <= 1e-12)
        margin = max / 10;
    low = normalizeValue(min - margin, false, 1.0);
    high = normalizeValue(max + margin, true, 1.0);
    return true;
}

} // namespace

// Deviation j covers the window of samples starting at j, and removing the first window of values
// lines value j up with the samples before it. With 5 values and a window of 2 there are 3
// deviations, and the last 3 values remain. A count equal to the window leaves both lists empty; a
// smaller count returns early and keeps the values without deviations. Each call trims again, so
// it must run once per filled list.
void CloudPlotValue::calcDeviation(int window)
{
    const int count = values.size();
    if (window < 1 || count < window)
        return;
    deviations.clear();
    deviations.reserve(count - window);
    for (int j = 0; j + window < count; ++j)
        deviations.append(calcStDev(values.constData() + j, window));
    values.remove(0, window);
}

void CloudPlotParameter::calc()
{
    // The lists hold pointers into values, which must not change until both ranges are done.
    QVector<const QVector<double>*> valueLists;
    QVector<const QVector<double>*> deviationLists;
    for (const CloudPlotValue& value : qAsConst(values)) {
        valueLists.append(&value.values);
        deviationLists.append(&value.deviations);
    }
    if (!axisRange(valueLists, valueMin, valueMax)) {
        valueMin = 0;
        valueMax = 10;
    }
    // This fallback also serves sets shorter than the window, which have values but no deviations.
    if (!axisRange(deviationLists, deviationMin, deviationMax)) {
        deviationMin = 0;
        deviationMax = 10;
    }
}

EnvironmentCloudWidget::EnvironmentCloudWidget(QWidget* parent)
    : QWidget(parent)
    , m_combo(new QComboBox(this))
    , m_chart(new QPlotWidget(QString(), this))
    , m_valueAxis(new QPlotNumericAxis(QString(), 0, 10, 11, 4, 0, false))
    , m_deviationAxis(new QPlotNumericAxis(tr("Deviation"), 0, 10, 11, 4, 0, false))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);
    m_chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_chart->showLegend(false);
    m_chart->showTitle(true);
    for (QPlotNumericAxis* axis : {m_valueAxis, m_deviationAxis}) {
        axis->setValuePrecision(0);
        axis->showGridLines(true);
        axis->showLabels(true);
    }
    m_valueAxis->setMinimalRange(4);
    // The deviation runs horizontally and the value vertically. Both axes are kept for the
    // widget's life; refreshPlotData() changes their limits instead of replacing them.
    m_chart->setXAxis(m_deviationAxis);
    m_chart->setYAxis(m_valueAxis);
    layout->addWidget(m_chart);

    auto* row = new QHBoxLayout();
    row->addStretch();
    m_combo->setMinimumWidth(200);
    m_combo->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_combo);
    row->addStretch();
    layout->addLayout(row);
    connect(m_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &EnvironmentCloudWidget::currentIndexChanged);
    resize(900, 650);
}

void EnvironmentCloudWidget::load(
    const LinePlotWidget* areaPlot, const LinePlotWidget* intensityPlot, bool resetSelection)
{
    m_parameters.clear();
    m_currentDataSet = 0;
    // Read before the combo box is cleared below, since clearing sets its index to -1. After
    // reset() the index is -1 as well, so the next load starts with the first entry.
    const int selected
        = resetSelection || m_combo->currentIndex() < 0 ? 0 : m_combo->currentIndex();

    CloudPlotParameter area {tr("px"), {}, 3, 0};
    CloudPlotParameter intensity {tr("r.u."), {}, 3, 0};
    CloudPlotParameter energy {createEnergySuffix(false).trimmed(), {}, 3, 2};
    // A null plot counts as no data sets. The three parameters are still added, empty and with the
    // default range of 0 to 10, so the chart is cleared of earlier plots.
    const int count = areaPlot && intensityPlot
        ? qMin(areaPlot->getDataSetCount(), intensityPlot->getDataSetCount())
        : 0;
    for (int i = 0; i < count; ++i) {
        const LineDataSet* a = areaPlot->getDataSet(i);
        const LineDataSet* b = intensityPlot->getDataSet(i);
        // An incomplete pair is skipped for all three parameters, which keeps a data set at the
        // same position in each of them.
        if (!a || !b)
            continue;
        area.values.append(cloudValue(a, presentValues(a)));
        intensity.values.append(cloudValue(b, presentValues(b)));
        energy.values.append(cloudValue(a, energyValues(a, b)));
    }
    // The order here must match the combo box entries below, because the index chosen there is
    // used directly in m_parameters.
    for (CloudPlotParameter* parameter : {&area, &intensity, &energy}) {
        parameter->calc();
        m_parameters.append(*parameter);
    }

    // Refilling the combo box would otherwise call refreshPlotData() for passing index changes;
    // the one explicit call at the end draws the final state.
    const QSignalBlocker blocker(m_combo);
    m_combo->clear();
    m_combo->addItems({tr("Area"), tr("Intensity"), tr("Energy")});
    m_combo->setCurrentIndex(selected);
    refreshPlotData();
}

void EnvironmentCloudWidget::reset()
{
    m_parameters.clear();
    const QSignalBlocker blocker(m_combo);
    m_combo->clear();
    if (m_legend)
        m_legend->clear();
}

void EnvironmentCloudWidget::setLegendWidget(LegendWidget* legend)
{
    // The old legend must stop driving the selection. Setting the same legend twice also stays
    // harmless, as it is disconnected before being connected again.
    if (m_legend)
        disconnect(m_legend, nullptr, this, nullptr);
    m_legend = legend;
    if (m_legend) {
        connect(m_legend, &LegendWidget::currentRowChanged, this,
            &EnvironmentCloudWidget::currentLegendRowChanged);
    }
}

void EnvironmentCloudWidget::prepareAll()
{
    if (!m_legend)
        return;
    m_legend->clear();
    if (m_parameters.isEmpty())
        return;
    // Rows are added in data set order, which lets currentLegendRowChanged() use the row as a plot
    // index. The row can be selected only once the items exist.
    for (const CloudPlotValue& value : qAsConst(m_parameters.first().values))
        m_legend->addLegendItem(value.color, value.name, value.comment);
    m_legend->setCurrentRow(m_currentDataSet);
}

void EnvironmentCloudWidget::currentLegendRowChanged(int row)
{
    // Remembered so that the selection can be applied again after the parameter changes.
    m_currentDataSet = row;
    m_chart->selectPlot(row);
    m_chart->fullUpdate();
}

void EnvironmentCloudWidget::currentIndexChanged(int)
{
    refreshPlotData();
}

void EnvironmentCloudWidget::refreshPlotData()
{
    const int index = m_combo->currentIndex();
    // Covers an empty combo box, whose index is -1, as well as missing parameters.
    if (index < 0 || index >= m_parameters.size())
        return;
    const CloudPlotParameter& parameter = m_parameters.at(index);
    m_chart->removeAllPlots();
    m_chart->setTitle(m_combo->currentText());

    m_valueAxis->setLimits(parameter.valueMin, parameter.valueMax);
    m_valueAxis->setPrecision(parameter.valuePrecision);
    m_valueAxis->setValuePrecision(parameter.valuePrecision);
    m_valueAxis->setName(parameter.unit);
    m_deviationAxis->setLimits(parameter.deviationMin, parameter.deviationMax);
    m_deviationAxis->setPrecision(parameter.deviationPrecision);
    m_deviationAxis->setValuePrecision(parameter.deviationPrecision);

    for (const CloudPlotValue& value : parameter.values) {
        auto* series
            = new QPlotPointsArray(QString(), QPen(value.color), QPen(Qt::black, 1, Qt::DotLine));
        series->setPointsVisibility(true);
        series->setLinesVisibility(false);
        series->markerSize = 2;
        series->reserve(value.values.size());
        for (int j = 0; j < value.values.size(); ++j)
            series->addPoint(value.values.at(j), value.deviations.value(j, 0.0), -1, -1);
        m_chart->addPlot(series);
    }
    // The plots were just rebuilt, so the selection has to be set again.
    m_chart->selectPlot(m_currentDataSet);
    m_chart->fullUpdate();
}

QPixmap EnvironmentCloudWidget::getAsPixmap(QSize size, double ratio)
{
    return m_chart->getAsPicture(size.isValid() ? size : QSize(900, 650), ratio);
}

bool EnvironmentCloudWidget::saveAsPicture(const QString& path)
{
    // The invalid QSize() selects the fixed 900 x 650, so the file does not depend on the widget's
    // size on screen.
    return FileWrite::writeImage(getAsPixmap(QSize(), 1.0).toImage(), path, "PNG");
}

/*
 * Keeps a column of charts over one time axis, each paired with a checkable menu action, and makes
 * them act as one. Area and intensity are the measured series; plots with a calcFunction are
 * computed from those two, so they must come after them in m_plots. Points arrive through
 * addValues() while recording or through load() from a file, and edits such as undo() end in
 * recalcGraphs(), which computes the derived series again. Setters go to every chart, which is why
 * most getters can ask the first one. A block selected in one chart is copied to the others before
 * the change is announced.
 */
#include "timeseries/multiplotwidget.h"

#include "app/appconfig.h"
#include "app/csvfile.h"
#include "app/filewrite.h"
#include "app/stringtable.h"
#include "app/utils.h"
#include "app/utilsgui.h"
#include "document/datafile.h"
#include "timeseries/timeserieskeys.h"
#include "widgets/filedialogs.h"
#include "widgets/legendwidget.h"
#include "widgets/lineplot.h"

#include <QAction>
#include <QDateTime>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantMap>

#include <algorithm>

namespace K = TimeSeriesKeys;

// Copies the content of one plot into another. The action and plot pointers themselves stay: each
// side keeps its own chart and receives the other's data, so the two can be changed apart
// afterwards.
void PlotInfo::assign(const PlotInfo* other)
{
    if (!other || other == this)
        return;
    title = other->title;
    saveName = other->saveName;
    state = other->state;
    calcFunction = other->calcFunction;
    if (!action && other->action) {
        action = new QAction(other->action->text(), other->action->parent());
        action->setCheckable(true);
    }
    // setChecked() does not emit triggered(), so the check mark alone would not show or hide the
    // chart; its visibility is copied separately below.
    if (action && other->action)
        action->setChecked(other->action->isChecked());
    if (plot && other->plot) {
        plot->assign(other->plot);
        plot->setVisible(other->plot->isVisible());
    }
}

// Builds the scrolling column first, because createPlot() puts each chart into m_layout and takes
// its parent from there. The order of the createPlot() calls is the order on the screen and in
// m_plots, with area and intensity ahead of the plots computed from them.
MultiPlotWidget::MultiPlotWidget(QWidget* parent)
    : QWidget(parent)
    , m_menu(new QMenu(this))
{
    // The charts keep a height that can be read; where the widget is lower than the shown
    // charts need, they scroll, and at its least the widget shows one of them.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("PlotsScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The column follows the size of the scroll area, so the charts fill the width and share spare
    // height; only when their least heights add up to more than the view does it scroll.
    scroll->setWidgetResizable(true);
    scroll->setMinimumHeight(ReadableChartHeight);
    auto* charts = new QWidget(scroll);
    m_layout = new QVBoxLayout(charts);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    scroll->setWidget(charts);
    outer->addWidget(scroll);
    createPlot(tr("Area"), tr("px"), K::Area, nullptr, true);
    createPlot(tr("Intensity"), tr("r.u."), K::Intensity, nullptr, true);
    createPlot(
        tr("Energy"), createEnergySuffix(false).trimmed(), K::Energy, plotEncalcfunction, true);
    createPlot(tr("Area deviation"), tr("px"), K::AreaDeviation, plotDevcalcfunction, true);
    createPlot(tr("Entropy"), tr("%"), K::Entropy, plotEntropyCalcfunction, true);
}

MultiPlotWidget::~MultiPlotWidget() = default;

// Appends two more plots after the constructor's five, and each call appends them again. This
// entropy plot has no function, so load() fills it only from stored text. A search for the entropy
// name still finds the constructor's plot, which comes first.
void MultiPlotWidget::createMedPlots()
{
    createPlot(tr("Entropy"), tr("%"), K::Entropy, nullptr, true);
    createPlot(tr("Mid area"), tr("px"), K::MidArea, plotMidAreaCalcFunction, false);
}

// Creates a chart with its menu action and appends them as one entry of m_plots. A plot without a
// function takes stored or measured values, and one with a function is computed. With inMenu false
// the action is hidden from the menu but still exists and is checked, since other methods read its
// state.
void MultiPlotWidget::createPlot(const QString& title, const QString& units,
    const QString& saveName, PlotCalcFunction function, bool inMenu)
{
    auto* chart = new LinePlotWidget(m_layout->parentWidget());
    chart->setMinimumHeight(ReadableChartHeight);
    chart->setXAxisLabel(tr("Time"));
    chart->setYAxisLabel(units.toUpper());
    chart->setTitle(title);
    chart->setScaleX(10);
    chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(chart, &LinePlotWidget::visibleAreaChanged, this,
        &MultiPlotWidget::onPlotVisibleAreaChanged);
    // The lambda adds the chart to the signal, as the handler has to know whose block to copy to
    // the others.
    connect(chart, &LinePlotWidget::selectionChanged, this,
        [this, chart] { onPlotBlockSelectionChanged(chart); });
    connect(chart, &LinePlotWidget::rightClicked, this, &MultiPlotWidget::onRightClicked);
    m_layout->addWidget(chart, 0);

    auto* action = new QAction(title, this);
    action->setVisible(inMenu);
    action->setCheckable(true);
    action->setChecked(true);
    // The index this plot is about to get: the first chart stores 0, the second 1. It must be read
    // before the append below, and it holds only while entries are neither removed nor reordered,
    // because actionViewTriggered() looks the plot up by it.
    action->setData(m_plots.size());
    connect(action, &QAction::triggered, this, [this, action] { actionViewTriggered(action); });
    m_menu->addAction(action);

    PlotInfo info;
    info.title = title;
    info.saveName = saveName;
    info.action = action;
    info.plot = chart;
    info.calcFunction = function;
    m_plots.append(info);
}

// Returns the entry inside m_plots, not a copy, or null for an index out of range, so callers can
// pass an unchecked index.
PlotInfo* MultiPlotWidget::plotAt(int index)
{
    return index >= 0 && index < m_plots.size() ? &m_plots[index] : nullptr;
}

const PlotInfo* MultiPlotWidget::plotAt(int index) const
{
    return index >= 0 && index < m_plots.size() ? &m_plots.at(index) : nullptr;
}

// Returns the first plot of that name, or null. Names may repeat after createMedPlots(), and then
// the later plot is not reached this way.
PlotInfo* MultiPlotWidget::searchBySaveName(const QString& saveName)
{
    for (PlotInfo& info : m_plots) {
        if (info.saveName == saveName)
            return &info;
    }
    return nullptr;
}

const PlotInfo* MultiPlotWidget::findBySaveName(const QString& saveName) const
{
    for (const PlotInfo& info : m_plots) {
        if (info.saveName == saveName)
            return &info;
    }
    return nullptr;
}

// Asks the chart itself, not its action. Qt reports a widget as not visible while its window is
// hidden, so the result can be null although actions are checked.
PlotInfo* MultiPlotWidget::findFirstVisible()
{
    for (PlotInfo& info : m_plots) {
        if (info.plot->isVisible())
            return &info;
    }
    return nullptr;
}

LinePlotWidget* MultiPlotWidget::firstChart() const
{
    return m_plots.isEmpty() ? nullptr : m_plots.constFirst().plot;
}

// Pairs the plots by position, so both widgets must have been built alike. When the counts differ,
// for example five against seven after createMedPlots() on one side, nothing is copied.
void MultiPlotWidget::assign(const MultiPlotWidget* other)
{
    if (!other || other == this || m_plots.isEmpty() || m_plots.size() != other->m_plots.size())
        return;
    for (int i = 0; i < m_plots.size(); ++i)
        m_plots[i].assign(&other->m_plots.at(i));
}

// The points of the last series in the area chart, which is the input of the derived plots; null
// when there is no such plot.
const QVector<LinePlotValue>* MultiPlotWidget::areaSeries() const
{
    const PlotInfo* info = findBySaveName(K::Area);
    return info ? info->plot->getLastValuesArray() : nullptr;
}

const QVector<LinePlotValue>* MultiPlotWidget::intensitySeries() const
{
    const PlotInfo* info = findBySaveName(K::Intensity);
    return info ? info->plot->getLastValuesArray() : nullptr;
}

// The state a calculation starts from: entropy counts from point 0, and the other functions get an
// invalid QVariant. load() and recalcGraphs() set it before computing, so nothing carries over
// from an earlier run.
QVariant MultiPlotWidget::initialState(const QString& saveName)
{
    if (saveName != K::Entropy)
        return QVariant();
    QVariantMap map;
    map.insert(K::StartIndex, 0);
    return map;
}

// Begins a series in every chart, derived ones included, so that one set index means the same
// series in all of them, as createTable() expects.
void MultiPlotWidget::addNewPlotData(const QString& name)
{
    for (PlotInfo& info : m_plots)
        info.plot->addNewPlotData(name);
}

// Adds one measured point. A derived plot gets no value of its own here but is handed both whole
// series with its state. If either series is lacking, it is left as it is.
void MultiPlotWidget::addValues(double area, double intensity, int time, bool refresh)
{
    // The stored plots come first, so every derived value already sees the new point.
    for (PlotInfo& info : m_plots) {
        if (info.calcFunction) {
            const QVector<LinePlotValue>* a = areaSeries();
            const QVector<LinePlotValue>* b = intensitySeries();
            if (a && b)
                info.plot->addValueWithFunction(a, b, info.state, info.calcFunction, refresh);
        } else if (info.saveName == K::Area) {
            info.plot->addValue(area, time, refresh);
        } else if (info.saveName == K::Intensity) {
            info.plot->addValue(intensity, time, refresh);
        }
    }
}

// Moves the entropy's start to the newest point: with 5 points StartIndex becomes 4, and with none
// it stays at 0 instead of -1. The other entries of the state are kept, and a state emptied by
// clearAll() reads as an empty map.
void MultiPlotWidget::started()
{
    PlotInfo* info = searchBySaveName(K::Entropy);
    if (!info)
        return;
    const QVector<LinePlotValue>* points = info->plot->getLastValuesArray();
    if (!points)
        return;
    QVariantMap map = info->state.toMap();
    map.insert(K::StartIndex, std::max(points->size() - 1, 0));
    info->state = map;
}

void MultiPlotWidget::clearAll()
{
    for (PlotInfo& info : m_plots) {
        info.state = QVariant();
        info.plot->clearAll(true);
    }
}

int MultiPlotWidget::getMaxValuesCount() const
{
    const LinePlotWidget* chart = firstChart();
    return chart ? chart->getMaxValuesCount() : 0;
}

// The time from the given point of the selection to its last one, in seconds. With selected times
// 100, 105 and 110, startIndex 1 gives 5. An index outside the selection gives 0, which also
// covers an empty selection.
int MultiPlotWidget::getSelectedExpLength(int startIndex) const
{
    const LinePlotWidget* chart = firstChart();
    const QVector<LinePlotValue>* points = chart ? chart->getSelectedValuesArray() : nullptr;
    if (!points || startIndex < 0 || startIndex >= points->size())
        return 0;
    return points->constLast().time - points->at(startIndex).time;
}

// Appends the file's series to the charts, so several files can be shown together. Area and
// intensity are both checked before any chart is touched, so a refused file changes nothing.
bool MultiPlotWidget::load(const DataFile* file, const QString& path, const QString& name)
{
    if (!file || file->stringData(path, K::Area, QString()).isEmpty()
        || file->stringData(path, K::Intensity, QString()).isEmpty())
        return false;
    for (PlotInfo& info : m_plots) {
        info.state = initialState(info.saveName);
        const QString text = file->stringData(path, info.saveName, QString());
        // Stored text wins over the calculation. A computed plot reads the last area and intensity
        // series, which at this point are the ones just appended, because those two plots come
        // earlier in the loop.
        if (!text.isEmpty()) {
            info.plot->appendPlotDataFromString(name, text);
        } else if (info.calcFunction) {
            info.plot->appendPlotDataWithFunction(
                name, areaSeries(), intensitySeries(), info.state, info.calcFunction);
        } else {
            // Nothing was appended to this plot, so its last series, if it has one, belongs to an
            // earlier load and must not receive this file's comments.
            continue;
        }
        info.plot->getLastLineDataSet()->comment = file->comments();
    }
    return true;
}

// Writes only the plots without a function, since load() can compute the others again. It stops at
// the first failure, and plots saved before it stay in the file object.
bool MultiPlotWidget::save(DataFile* file, const QString& path, bool selectedOnly) const
{
    // A selected-only save without a block would store empty series the loader refuses.
    if (!file || (selectedOnly && !isBlockSelected()))
        return false;
    for (const PlotInfo& info : m_plots) {
        if (info.calcFunction)
            continue;
        if (!info.plot->save(file, path, info.saveName, selectedOnly))
            return false;
    }
    return true;
}

// Only the last chart may signal, and so listeners hear of the change once, when all the charts
// have already been cleared.
void MultiPlotWidget::clearSelection(bool signal)
{
    for (int i = 0; i < m_plots.size(); ++i)
        m_plots.at(i).plot->clearSelection(i == m_plots.size() - 1 && signal);
}

void MultiPlotWidget::deleteUnselected(bool signal)
{
    for (int i = 0; i < m_plots.size(); ++i)
        m_plots.at(i).plot->deleteUnselected(i == m_plots.size() - 1 && signal);
}

// Cuts the block out of every chart, the last one signalling. The derived values are then computed
// anew from the shortened area and intensity series.
void MultiPlotWidget::deleteSelectedBlock()
{
    for (int i = 0; i < m_plots.size(); ++i)
        m_plots.at(i).plot->deleteSelectedBlock(i == m_plots.size() - 1);
    recalcGraphs();
}

void MultiPlotWidget::undo()
{
    // Derived plots are computed again from the restored series rather than undone.
    for (const PlotInfo& info : qAsConst(m_plots)) {
        if (!info.calcFunction)
            info.plot->undo();
    }
    recalcGraphs();
}

// Replaces the last series of each derived plot; earlier series stay as they are. The state goes
// back to its initial value first, so an entropy start moved by started() returns to point 0.
void MultiPlotWidget::recalcGraphs()
{
    const QVector<LinePlotValue>* a = areaSeries();
    const QVector<LinePlotValue>* b = intensitySeries();
    if (!a || !b)
        return;
    for (PlotInfo& info : m_plots) {
        if (!info.calcFunction)
            continue;
        info.state = initialState(info.saveName);
        info.plot->setLastPlotDataWithFunction(a, b, info.state, info.calcFunction, true);
    }
}

// Labels go into every chart at the same index, so any chart can answer for them: the CSV table
// reads them from its first series, getLabelFromSelected() from the first visible chart.
void MultiPlotWidget::addLabel(const QString& text, int index)
{
    for (const PlotInfo& info : qAsConst(m_plots))
        info.plot->addLabel(text, index, true);
}

void MultiPlotWidget::addLabelToSelected(const QString& text, int index)
{
    for (const PlotInfo& info : qAsConst(m_plots))
        info.plot->addLabelToSelected(text, index, true);
}

QString MultiPlotWidget::getLabelFromSelected(int index)
{
    const PlotInfo* info = findFirstVisible();
    return info ? info->plot->getLabelFromSelected(index) : QString();
}

int MultiPlotWidget::getNumLabelsFromSelected() const
{
    const LinePlotWidget* chart = firstChart();
    return chart ? chart->getNumLabelsFromSelected() : 0;
}

void MultiPlotWidget::addPointsTo(int index, bool refresh, double value)
{
    for (const PlotInfo& info : qAsConst(m_plots))
        info.plot->addPointsTo(index, refresh, value);
}

// Changes the action and the chart together. They have to agree, because painting and saved
// settings read the action while findFirstVisible() reads the chart.
void MultiPlotWidget::setVisiblePlot(PlotInfo* plot, bool visible)
{
    if (!plot)
        return;
    plot->action->setChecked(visible);
    plot->plot->setVisible(visible);
}

// Without force the last visible plot cannot be hidden: if no chart is left, this one is shown
// again. With force all of them may go. An index out of range is ignored.
void MultiPlotWidget::setVisiblePlot(int index, bool visible, bool force)
{
    PlotInfo* info = plotAt(index);
    if (!info)
        return;
    setVisiblePlot(info, visible);
    if (!force && !findFirstVisible())
        setVisiblePlot(info, true);
}

void MultiPlotWidget::setVisiblePlot(const QString& saveName, bool visible, bool force)
{
    for (int i = 0; i < m_plots.size(); ++i) {
        if (m_plots.at(i).saveName == saveName) {
            setVisiblePlot(i, visible, force);
            return;
        }
    }
}

// Hiding five plots on the screen without force leaves the fifth: the first four go, and the last
// is brought back because nothing else is visible. A caller that wants to start from none must
// pass force.
void MultiPlotWidget::setVisibleAll(bool visible, bool force)
{
    for (int i = 0; i < m_plots.size(); ++i)
        setVisiblePlot(i, visible, force);
}

void MultiPlotWidget::setViewPositionX(int x, bool clamp)
{
    for (const PlotInfo& info : qAsConst(m_plots))
        info.plot->setViewPositionX(x, clamp);
}

void MultiPlotWidget::setScaleX(int scale)
{
    for (const PlotInfo& info : qAsConst(m_plots))
        info.plot->setScaleX(scale);
}

void MultiPlotWidget::incScaleX(int maximum)
{
    for (const PlotInfo& info : qAsConst(m_plots))
        info.plot->incScaleX(maximum);
}

void MultiPlotWidget::decScaleX()
{
    for (const PlotInfo& info : qAsConst(m_plots))
        info.plot->decScaleX();
}

void MultiPlotWidget::incScaleY(int maximum)
{
    for (const PlotInfo& info : qAsConst(m_plots))
        info.plot->incScaleY(maximum);
}

void MultiPlotWidget::decScaleY()
{
    for (const PlotInfo& info : qAsConst(m_plots))
        info.plot->decScaleY();
}

// Position and widths come from the first visible chart, unlike the settings below, which come
// from the first chart whether shown or not. With nothing visible they are 0.
int MultiPlotWidget::getViewPositionX()
{
    const PlotInfo* info = findFirstVisible();
    return info ? info->plot->getViewPositionX() : 0;
}

int MultiPlotWidget::getTotalWidth()
{
    const PlotInfo* info = findFirstVisible();
    return info ? info->plot->getGraphRect().width() : 0;
}

int MultiPlotWidget::getOnePageWidth()
{
    const PlotInfo* info = findFirstVisible();
    return info ? info->plot->getViewRect().width() : 0;
}

// Turns a point index into a pixel offset: at a step of 10 pixels point 30 lies at 300. All charts
// move there together, the hidden ones too, so they are in place when shown.
void MultiPlotWidget::scrollToPoint(int index)
{
    const PlotInfo* info = findFirstVisible();
    if (info)
        setViewPositionX(index * info->plot->getPointStep(), true);
}

void MultiPlotWidget::setShowSeconds(bool show)
{
    for (const PlotInfo& info : qAsConst(m_plots))
        info.plot->setShowSeconds(show);
}

void MultiPlotWidget::setShowCalcValues(bool show)
{
    for (const PlotInfo& info : qAsConst(m_plots))
        info.plot->setShowCalcValues(show);
}

void MultiPlotWidget::setGraduation(int graduation)
{
    for (const PlotInfo& info : qAsConst(m_plots))
        info.plot->setGraduation(graduation);
}

void MultiPlotWidget::setLabelColor(const QColor& color)
{
    for (const PlotInfo& info : qAsConst(m_plots))
        info.plot->setLabelColor(color);
}

void MultiPlotWidget::setBlockColor(const QColor& color)
{
    for (const PlotInfo& info : qAsConst(m_plots))
        info.plot->setBlockColor(color);
}

void MultiPlotWidget::setFontSize(int size)
{
    for (const PlotInfo& info : qAsConst(m_plots))
        info.plot->setFontSize(size);
}

void MultiPlotWidget::setShowAsBars(bool bars)
{
    for (const PlotInfo& info : qAsConst(m_plots))
        info.plot->setShowAsBars(bars);
}

void MultiPlotWidget::setPrecission(int precission)
{
    for (const PlotInfo& info : qAsConst(m_plots))
        info.plot->setPrecission(precission);
}

void MultiPlotWidget::setLegendWidget(LegendWidget* legend)
{
    for (const PlotInfo& info : qAsConst(m_plots))
        info.plot->setLegendWidget(legend);
}

void MultiPlotWidget::setCanMouseSelect(bool can)
{
    for (const PlotInfo& info : qAsConst(m_plots))
        info.plot->setCanMouseSelect(can);
}

void MultiPlotWidget::setShowPoints(bool show)
{
    for (const PlotInfo& info : qAsConst(m_plots))
        info.plot->setShowPoints(show);
}

void MultiPlotWidget::reset()
{
    for (const PlotInfo& info : qAsConst(m_plots))
        info.plot->reset(true);
}

// This getter and those below read the first chart, which stands for all because the setters above
// write the same value to each. Changing a setting on one chart directly would break that.
int MultiPlotWidget::getScaleX() const
{
    const LinePlotWidget* chart = firstChart();
    return chart ? chart->getScaleX() : 0;
}

int MultiPlotWidget::getScaleY() const
{
    const LinePlotWidget* chart = firstChart();
    return chart ? chart->getScaleY() : 0;
}

bool MultiPlotWidget::isBlockSelected() const
{
    const LinePlotWidget* chart = firstChart();
    return chart && chart->isBlockSelected();
}

bool MultiPlotWidget::getShowAsBars() const
{
    const LinePlotWidget* chart = firstChart();
    return chart && chart->getShowAsBars();
}

bool MultiPlotWidget::getShowSeconds() const
{
    const LinePlotWidget* chart = firstChart();
    return chart && chart->getShowSeconds();
}

bool MultiPlotWidget::getShowPoints() const
{
    const LinePlotWidget* chart = firstChart();
    return chart && chart->getShowPoints();
}

int MultiPlotWidget::getFontSize() const
{
    const LinePlotWidget* chart = firstChart();
    return chart ? chart->getFontSize() : 0;
}

int MultiPlotWidget::getGraduation() const
{
    const LinePlotWidget* chart = firstChart();
    return chart ? chart->getGraduation() : 0;
}

int MultiPlotWidget::getPrecission() const
{
    const LinePlotWidget* chart = firstChart();
    return chart ? chart->getPrecission() : 0;
}

QColor MultiPlotWidget::getLabelColor() const
{
    const LinePlotWidget* chart = firstChart();
    return chart ? chart->getLabelColor() : QColor(Qt::black);
}

QColor MultiPlotWidget::getBlockColor() const
{
    const LinePlotWidget* chart = firstChart();
    return chart ? chart->getBlockColor() : QColor(Qt::black);
}

void MultiPlotWidget::prepareAll()
{
    if (LinePlotWidget* chart = firstChart())
        chart->prepareAll();
}

// The chart settings are stored once, from the first chart, while visibility is stored for each
// plot. The action's check mark is saved rather than isVisible(), so the result is right even when
// the window is already hidden.
void MultiPlotWidget::saveToConfig(const QString& group) const
{
    if (m_plots.isEmpty())
        return;
    firstChart()->saveToConfig(group);
    AppConfig* config = AppConfig::instance();
    config->beginGroup(group);
    // Plots of one save name share the key; the later one's state stays.
    for (const PlotInfo& info : m_plots)
        config->setValue(info.saveName + K::VisibleSuffix, info.action->isChecked());
    config->endGroup();
}

// Gives the shared settings to every chart and then restores each plot's visibility. A plot with
// no stored value keeps its present state.
void MultiPlotWidget::loadFromConfig(const QString& group)
{
    m_configGroup = group;
    for (const PlotInfo& info : qAsConst(m_plots))
        info.plot->loadFromConfig(group);
    AppConfig* config = AppConfig::instance();
    config->beginGroup(group);
    for (int i = 0; i < m_plots.size(); ++i) {
        const PlotInfo& info = m_plots.at(i);
        const bool visible
            = config->boolValue(info.saveName + K::VisibleSuffix, info.action->isChecked());
        // Forced, since the plots are restored one by one: without it, hiding an early plot could
        // bring it back before a later one has been shown.
        setVisiblePlot(i, visible, true);
    }
    config->endGroup();
}

// Writes every loaded series. A single one fills the table from the corner; several stand side by
// side, each under its name. With no series at all it returns before asking for a file.
void MultiPlotWidget::exportToCSV(QWidget* parent, const QString& suggestedName) const
{
    int sets = 0;
    for (const PlotInfo& info : m_plots)
        sets = std::max(sets, info.plot->getDataSetCount());
    if (sets == 0)
        return;
    CSVFile file;
    if (!openCSV(file, parent, suggestedName))
        return;
    StringTable table;
    if (sets == 1) {
        createTable(table, 0, false, false);
    } else {
        for (int j = 0; j < sets; ++j)
            createTable(table, j, true, true);
    }
    file << table;
    file.close();
}

// Adds one series of all plots as a block of columns: time, label, then one column for each plot.
// With five plots a block is 7 columns wide, so the next one appended starts at column 7. Plots
// that lack this set get no column.
void MultiPlotWidget::createTable(
    StringTable& table, int setIndex, bool appendRight, bool withHeading) const
{
    const int c0 = appendRight ? table.columnCount() : 0;
    // The heading puts the series name in row 0 and leaves row 1 empty, so the titles come in row
    // 2 and the points from row 3. Without it the titles are in row 0.
    const int r0 = withHeading ? 2 : 0;
    QVector<const LineDataSet*> sets;
    QStringList titles;
    // A start value above any expected length, lowered below to the shortest series, so that the
    // row loop cannot read past the end of one.
    int count = 10000000;
    for (const PlotInfo& info : m_plots) {
        const LineDataSet* set = info.plot->getDataSet(setIndex);
        if (!set)
            continue;
        sets.append(set);
        titles.append(info.title);
        if (withHeading)
            table.set(0, c0, set->name);
        count = std::min(count, set->points.size());
    }
    if (sets.isEmpty() || count == 0)
        return;
    // Times and labels are taken from the first series found. The full date is written once, above
    // the time column, and the rows hold only the time of day.
    const QVector<LinePlotValue>& first = sets.constFirst()->points;
    table.set(r0, c0,
        QDateTime::fromSecsSinceEpoch(first.constFirst().time)
            .toString(QStringLiteral("dd.MM.yyyy")));
    table.set(r0, c0 + 1, tr("Label"));
    for (int k = 0; k < titles.size(); ++k)
        table.set(r0, c0 + 2 + k, titles.at(k));
    for (int i = 0; i < count; ++i) {
        const int row = r0 + 1 + i;
        table.set(row, c0,
            QDateTime::fromSecsSinceEpoch(first.at(i).time).toString(QStringLiteral("hh:mm:ss")));
        table.set(row, c0 + 1, first.at(i).label);
        for (int k = 0; k < sets.size(); ++k) {
            // A missing value is no value: a 0 would read as a measured one.
            const LinePlotValue& point = sets.at(k)->points.at(i);
            if (point.isMissing())
                table.set(row, c0 + 2 + k, QString());
            else
                table.set(row, c0 + 2 + k, point.value, 2);
        }
    }
}

// Stacks the checked plots in equal bands, top to bottom. The check mark decides, so a plot can be
// painted while its window is hidden. Division drops the remainder: a height of 1000 for three
// plots gives bands of 333 and leaves one pixel row unused.
void MultiPlotWidget::paintTo(QPainter& painter, const QRect& rect, bool dark, bool printing)
{
    QVector<LinePlotWidget*> shown;
    for (const PlotInfo& info : qAsConst(m_plots)) {
        if (info.action->isChecked())
            shown.append(info.plot);
    }
    if (shown.isEmpty())
        return;
    const int band = rect.height() / shown.size();
    for (int j = 0; j < shown.size(); ++j)
        shown.at(j)->paintTo(
            painter, QRect(rect.left(), rect.top() + j * band, rect.width(), band), dark, printing);
}

// Draws the visible charts at their screen size, using the last one's size for all: three charts
// 200 pixels high give a picture of 600. In a hidden window no chart counts as visible, and the
// result is a null pixmap.
QPixmap MultiPlotWidget::getAsPicture(bool withComments)
{
    int shown = 0;
    const LinePlotWidget* last = nullptr;
    for (const PlotInfo& info : qAsConst(m_plots)) {
        if (info.plot->isVisible()) {
            ++shown;
            last = info.plot;
        }
    }
    if (!last)
        return QPixmap();
    const int w = last->width();
    const int h = last->height();
    QPixmap picture(w, shown * h);
    picture.fill(Qt::white);
    {
        // The inner block ends the painter before the picture is copied or returned; a pixmap must
        // not be copied while it is being painted on.
        QPainter painter(&picture);
        paintTo(painter, QRect(0, 0, w, shown * h), false, false);
    }
    if (LegendWidget* legend = last->getLegendWidget())
        return joinPixmaps({picture, legend->getAsPicture(1.0, withComments)}, false, 10, Qt::white,
            Qt::AlignLeft | Qt::AlignTop);
    return picture;
}

// Writes PNG whatever extension the path has, and returns the result of the write.
bool MultiPlotWidget::saveAsPicture(const QString& path, bool withComments)
{
    return FileWrite::writeImage(getAsPicture(withComments).toImage(), path, "PNG");
}

void MultiPlotWidget::onPlotVisibleAreaChanged(
    int positionX, int positionY, int totalWidth, int pageWidth)
{
    emit visibleAreaChanged(positionX, positionY, totalWidth, pageWidth);
}

void MultiPlotWidget::onRightClicked(int pointIndex)
{
    emit rightClicked(pointIndex);
}

// Gives every chart the source's block, so that deleting, labelling and saving a selection cover
// the same points everywhere. The signal comes last, when all the charts agree.
void MultiPlotWidget::onPlotBlockSelectionChanged(const LinePlotWidget* source)
{
    const int begin = source->getBlockBegin();
    const int end = source->getBlockEnd();
    for (const PlotInfo& info : qAsConst(m_plots)) {
        info.plot->setBlockBegin(begin);
        info.plot->setBlockEnd(end);
    }
    emit selectionChanged();
}

// Runs only when the user picks the action: triggered() is not emitted by setChecked(), so the
// correction made by setVisiblePlot() does not come back here. Unchecking the only visible plot
// checks it again.
void MultiPlotWidget::actionViewTriggered(const QAction* action)
{
    setVisiblePlot(action->data().toInt(), action->isChecked(), false);
}

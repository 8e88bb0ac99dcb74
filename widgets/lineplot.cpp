/*
 * Shows several time series in one plot and lets the user pan, scale and select a block of points
 * with the mouse. Calls and mouse events change the shared state in m_d and then ask for a
 * repaint; paintEvent() leads through paintTo() to the drawing code in m_d, which also settles the
 * graph and view rectangles. Values, labels, deletions and undo go to all series under the same
 * indexes, whereas the selected series matters for the calls that name it. An index of -1 stands
 * for no block end or no selected series. A legend is optional and shows the series only after
 * prepareAll() has filled it.
 */
#include "widgets/lineplot.h"

#include "app/appconfig.h"
#include "app/colortable.h"
#include "app/thememanager.h"
#include "document/datafile.h"
#include "widgets/legendwidget.h"
#include "widgets/lineplot_p.h"
#include "widgets/loneplotscaledialog.h"
#include "widgets/widgetkeys.h"

#include <QBuffer>
#include <QDataStream>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

LinePlotWidget::LinePlotWidget(QWidget* parent)
    : QFrame(parent)
    , m_d(std::make_unique<LinePlotWidgetPrivate>())
{
    setFrameShape(QFrame::NoFrame);
    setCursor(Qt::CrossCursor);
    // Needs m_d, which the initialiser list has already created. The signal sent here reaches
    // nobody, since connections can be made only once the object exists.
    reset(true);
}

// Defined here because destroying m_d needs the full private type from lineplot_p.h.
LinePlotWidget::~LinePlotWidget() = default;

// repaint() paints a visible widget before it returns, and update() queues a further pass for the
// event loop. Calling this while painting would re-enter the paint event.
void LinePlotWidget::repaintNow()
{
    repaint();
    update();
}

void LinePlotWidget::reset(bool announce)
{
    m_d->reset();
    clearAll(announce);
    if (m_legend)
        m_legend->clear();
}

void LinePlotWidget::clearAll(bool announce)
{
    m_d->clearAll();
    // Ends a drag in progress: the mouse move handler acts only while one of these flags is set,
    // so later moves of a held button do nothing.
    m_selecting = false;
    m_panning = false;
    m_lastX = -1;
    m_lastY = -1;
    if (announce)
        emit selectionChanged();
}

void LinePlotWidget::addNewPlotData(const QString& name)
{
    // The colour is picked by the number of series present before the append, so the first series
    // asks for colour 0. The new series then becomes the selected one.
    m_d->dataSets.append(LineDataSet(name, findSuitableColor(m_d->dataSets.size())));
    m_d->selectedDataSet = m_d->dataSets.size() - 1;
    update();
}

void LinePlotWidget::appendPlotDataFromString(const QString& name, const QString& text)
{
    // The series is added before the text is read, so an empty or damaged text still leaves an
    // empty series with this name.
    addNewPlotData(name);
    m_d->dataSets.last().loadFromString(text);
}

void LinePlotWidget::appendPlotDataWithFunction(const QString& name,
    const QVector<LinePlotValue>* source, const QVector<LinePlotValue>* source2, QVariant& state,
    LinePlotFunction function)
{
    addNewPlotData(name);
    setLastPlotDataWithFunction(source, source2, state, function, false);
}

// Runs the function over the source in index order, with state carried from one call to the next,
// and gives each result the time and label of its source point. The source must not be the last
// series' own points: resetting would empty it before it is read, and without a reset the loop
// would keep extending its own limit.
void LinePlotWidget::setLastPlotDataWithFunction(const QVector<LinePlotValue>* source,
    const QVector<LinePlotValue>* source2, QVariant& state, LinePlotFunction function,
    bool resetFirst)
{
    if (m_d->dataSets.isEmpty() || !source || !function)
        return;
    LineDataSet& target = m_d->dataSets.last();
    if (resetFirst)
        target.reset();
    for (int j = 0; j < source->size(); ++j) {
        const LinePlotValue& point = source->at(j);
        target.addPoint(
            LinePlotValue(function(source, source2, state, j), point.time, point.label));
    }
    update();
}

void LinePlotWidget::showEnd()
{
    m_d->followEnd = true;
    // QRect::right() is left + width - 1, so a graph from 40 to 539 starts from an offset of 499,
    // which correctViewPosition() then adjusts.
    m_d->viewPositionX = m_d->graphRect.right() - m_d->graphRect.left();
    m_d->correctViewPosition();
    update();
}

void LinePlotWidget::addValue(double value, int time, bool scrollToEnd)
{
    for (LineDataSet& set : m_d->dataSets)
        set.addValue(value, time);
    if (scrollToEnd)
        showEnd();
}

// Computes one value, for the newest source point only, and appends it to every series. The caller
// keeps state between calls so that the function can continue from its earlier results.
void LinePlotWidget::addValueWithFunction(const QVector<LinePlotValue>* source,
    const QVector<LinePlotValue>* source2, QVariant& state, LinePlotFunction function,
    bool scrollToEnd)
{
    if (!source || source->isEmpty() || !function)
        return;
    // Fixed before the loop, so the time is still read from the same point when source belongs to
    // one of these series and grows meanwhile.
    const int last = source->size() - 1;
    const double value = function(source, source2, state, last);
    for (LineDataSet& set : m_d->dataSets)
        set.addValue(value, source->at(last).time);
    if (scrollToEnd)
        showEnd();
}

// Pads shorter series with the value until each has a point at the index. A series of 3 points
// ending at time 12 gets two more for index 4, at times 13 and 14; an empty one starts at time 1.
// Longer series stay as they are.
void LinePlotWidget::addPointsTo(int index, bool repaint, double value)
{
    for (LineDataSet& set : m_d->dataSets) {
        while (set.points.size() < index + 1) {
            const int time = set.points.isEmpty() ? 0 : set.points.constLast().time;
            set.addValue(value, time + 1);
        }
    }
    if (repaint)
        update();
}

void LinePlotWidget::addLabel(const QString& text, int index, bool repaint)
{
    // Each series checks the index against its own length, so a shorter one ignores a label beyond
    // its end, while -1 labels the last point of each.
    for (LineDataSet& set : m_d->dataSets)
        set.addLabel(text, index);
    if (repaint)
        update();
}

void LinePlotWidget::addLabelToSelected(const QString& text, int index, bool repaint)
{
    // With no series selected this does nothing; there is no fallback to the last series as in
    // getSelectedValuesArray().
    LineDataSet* set = getDataSet(m_d->selectedDataSet);
    if (!set)
        return;
    set->addLabel(text, index);
    if (repaint)
        update();
}

int LinePlotWidget::getDataSetCount() const
{
    return m_d->dataSets.size();
}

// Although the method is const, the caller may change the series through the pointer. It holds
// only while the series stays in the list, and is null for an index outside it.
LineDataSet* LinePlotWidget::getDataSet(int index) const
{
    if (index < 0 || index >= m_d->dataSets.size())
        return nullptr;
    return &m_d->dataSets[index];
}

LineDataSet* LinePlotWidget::getLastLineDataSet() const
{
    // With no series the index is -1, which getDataSet() answers with null.
    return getDataSet(m_d->dataSets.size() - 1);
}

const QVector<LinePlotValue>* LinePlotWidget::getValuesArray(int index) const
{
    const LineDataSet* set = getDataSet(index);
    return set ? &set->points : nullptr;
}

const QVector<LinePlotValue>* LinePlotWidget::getLastValuesArray() const
{
    return getValuesArray(m_d->dataSets.size() - 1);
}

const QVector<LinePlotValue>* LinePlotWidget::getSelectedValuesArray() const
{
    // Without a selection, for instance when the legend has no current row, the last series stands
    // in.
    if (m_d->selectedDataSet == -1)
        return getLastValuesArray();
    return getValuesArray(m_d->selectedDataSet);
}

int LinePlotWidget::getSelectedDataSet() const
{
    return m_d->selectedDataSet;
}

QString LinePlotWidget::getLabelFromSelected(int index) const
{
    const LineDataSet* set = getDataSet(m_d->selectedDataSet);
    if (!set)
        return QString();
    const QString label = set->getLabel(index);
    return label.isNull() ? QString() : label;
}

int LinePlotWidget::getNumLabelsFromSelected() const
{
    const LineDataSet* set = getDataSet(m_d->selectedDataSet);
    return set ? set->getNumLabels() : 0;
}

int LinePlotWidget::getMaxValuesCount() const
{
    return m_d->getMaxValuesCount();
}

int LinePlotWidget::getPointStep() const
{
    return m_d->pointStep;
}

QRect LinePlotWidget::getGraphRect() const
{
    return m_d->graphRect;
}

QRect LinePlotWidget::getViewRect() const
{
    return m_d->viewRect;
}

int LinePlotWidget::getViewPositionX() const
{
    return m_d->viewPositionX;
}

int LinePlotWidget::getBlockBegin() const
{
    return m_d->blockBegin;
}

int LinePlotWidget::getBlockEnd() const
{
    return m_d->blockEnd;
}

bool LinePlotWidget::isBlockSelected() const
{
    // Both ends must be set. A right press sets only the beginning, so no block counts as selected
    // until a move or the release supplies the end.
    return m_d->blockBegin != -1 && m_d->blockEnd != -1;
}

// Accepts -1 to unset this end. No selectionChanged() is sent from here, so a caller that needs
// listeners to know must tell them itself.
void LinePlotWidget::setBlockBegin(int index)
{
    if (index < -1 || index >= getMaxValuesCount())
        return;
    m_d->blockBegin = index;
    update();
}

void LinePlotWidget::setBlockEnd(int index)
{
    if (index < -1 || index >= getMaxValuesCount())
        return;
    m_d->blockEnd = index;
    update();
}

void LinePlotWidget::clearSelection(bool announce)
{
    if (!isBlockSelected())
        return;
    m_d->blockBegin = -1;
    m_d->blockEnd = -1;
    repaintNow();
    if (announce)
        emit selectionChanged();
}

void LinePlotWidget::deleteSelectedBlock(bool announce)
{
    if (!isBlockSelected())
        return;
    // The ends may be in either order, as deletePoints() sorts them. A series too short for the
    // block loses no points.
    for (LineDataSet& set : m_d->dataSets)
        set.deletePoints(m_d->blockBegin, m_d->blockEnd);
    m_d->blockBegin = -1;
    m_d->blockEnd = -1;
    repaintNow();
    if (announce)
        emit selectionChanged();
}

void LinePlotWidget::deleteUnselected(bool announce)
{
    if (!isBlockSelected())
        return;
    const int high = std::max(m_d->blockBegin, m_d->blockEnd);
    const int low = std::min(m_d->blockBegin, m_d->blockEnd);
    for (LineDataSet& set : m_d->dataSets) {
        const int n = set.points.size();
        // The tail goes first because removing the head would shift the indexes after it. With 10
        // points and the block 3 to 5, points 6 to 9 are removed, then 0 to 2.
        if (high < n - 1)
            set.deletePoints(high + 1, n - 1);
        if (low > 0)
            set.deletePoints(0, low - 1);
    }
    m_d->blockBegin = -1;
    m_d->blockEnd = -1;
    update();
    if (announce)
        emit selectionChanged();
}

void LinePlotWidget::undo()
{
    for (LineDataSet& set : m_d->dataSets)
        set.undo();
    repaintNow();
}

void LinePlotWidget::setScaleX(int scale)
{
    // Painting divides by the point step: the factor stays at 1 or more.
    scale = std::max(scale, 1);
    if (scale == m_d->scaleX)
        return;
    m_d->scaleX = scale;
    repaintNow();
}

void LinePlotWidget::incScaleX(int upperBound)
{
    // The upper bound comes from the caller at each call and is not remembered; a factor already
    // at or above it is left alone.
    if (m_d->scaleX < upperBound)
        ++m_d->scaleX;
    repaintNow();
}

void LinePlotWidget::decScaleX()
{
    if (m_d->scaleX > 1)
        --m_d->scaleX;
    repaintNow();
}

int LinePlotWidget::getScaleX() const
{
    return m_d->scaleX;
}

void LinePlotWidget::incScaleY(int upperBound)
{
    if (m_d->scaleY < upperBound)
        ++m_d->scaleY;
    repaintNow();
}

void LinePlotWidget::decScaleY()
{
    if (m_d->scaleY > 1)
        --m_d->scaleY;
    repaintNow();
}

int LinePlotWidget::getScaleY() const
{
    return m_d->scaleY;
}

void LinePlotWidget::setViewPositionX(int x, bool clamp)
{
    if (x == m_d->viewPositionX)
        return;
    m_d->viewPositionX = x;
    // Without clamp the position is stored exactly as given, even if it lies outside the data.
    if (clamp)
        m_d->correctViewPosition();
    update();
}

void LinePlotWidget::setLabelColor(const QColor& color)
{
    m_d->labelColor = color;
    update();
}

QColor LinePlotWidget::getLabelColor() const
{
    return m_d->labelColor;
}

void LinePlotWidget::setBlockColor(const QColor& color)
{
    m_d->blockColor = color;
    update();
}

QColor LinePlotWidget::getBlockColor() const
{
    return m_d->blockColor;
}

void LinePlotWidget::setFontSize(int size)
{
    m_d->fontSize = size;
    repaintNow();
}

int LinePlotWidget::getFontSize() const
{
    return m_d->fontSize;
}

void LinePlotWidget::setXAxisLabel(const QString& label)
{
    m_d->xAxisLabel = label;
    repaintNow();
}

void LinePlotWidget::setYAxisLabel(const QString& label)
{
    m_d->yAxisLabel = label;
    repaintNow();
}

QString LinePlotWidget::getYAxisLabel() const
{
    return m_d->yAxisLabel;
}

void LinePlotWidget::setTitle(const QString& title)
{
    m_d->title = title;
    repaintNow();
}

void LinePlotWidget::setGraduation(int graduation)
{
    m_d->graduation = graduation;
    update();
}

int LinePlotWidget::getGraduation() const
{
    return m_d->graduation;
}

// Asks for no repaint, unlike setGraduation(); a caller that wants the change on screen at once
// has to call update().
void LinePlotWidget::setPrecission(int precission)
{
    m_d->precission = precission;
}

int LinePlotWidget::getPrecission() const
{
    return m_d->precission;
}

void LinePlotWidget::setShowAsBars(bool bars)
{
    m_d->showAsBars = bars;
    update();
}

bool LinePlotWidget::getShowAsBars() const
{
    return m_d->showAsBars;
}

void LinePlotWidget::setShowCalcValues(bool show)
{
    m_d->showCalcValues = show;
    update();
}

void LinePlotWidget::setShowSeconds(bool show)
{
    m_d->showSeconds = show;
    update();
}

bool LinePlotWidget::getShowSeconds() const
{
    return m_d->showSeconds;
}

void LinePlotWidget::setShowPoints(bool show)
{
    m_d->showPoints = show;
    update();
}

bool LinePlotWidget::getShowPoints() const
{
    return m_d->showPoints;
}

bool LinePlotWidget::getAutoScale() const
{
    return m_d->autoScale;
}

double LinePlotWidget::getYMin() const
{
    return m_d->yMin;
}

double LinePlotWidget::getYMax() const
{
    return m_d->yMax;
}

void LinePlotWidget::setLegendWidget(LegendWidget* legend)
{
    // The old legend is cut off first, otherwise its row changes would go on selecting series
    // here. A null legend just detaches the widget.
    if (m_legend)
        disconnect(m_legend, &LegendWidget::currentRowChanged, this,
            &LinePlotWidget::currentLegendRowChanged);
    m_legend = legend;
    if (legend)
        connect(legend, &LegendWidget::currentRowChanged, this,
            &LinePlotWidget::currentLegendRowChanged, Qt::UniqueConnection);
}

LegendWidget* LinePlotWidget::getLegendWidget() const
{
    return m_legend;
}

void LinePlotWidget::prepareAll()
{
    if (!m_legend)
        return;
    m_legend->clear();
    // Rows are added in series order, so that a row number is also a series index;
    // currentLegendRowChanged() depends on this.
    for (const LineDataSet& set : qAsConst(m_d->dataSets))
        m_legend->addLegendItem(set.color, set.name, set.comment);
    m_legend->setCurrentRow(m_d->selectedDataSet);
}

void LinePlotWidget::currentLegendRowChanged(int currentrow)
{
    // Row -1, no current row, is a valid value. The upper check matters because a legend shared
    // through assign() may hold rows for more series than this widget has.
    if (currentrow < -1 || currentrow >= m_d->dataSets.size())
        return;
    m_d->selectedDataSet = currentrow;
    update();
}

void LinePlotWidget::paintTo(QPainter& painter, const QRect& target, bool dark, bool printing)
{
    // Copies taken before drawing, since drawing may lay out the graph anew. The signal goes out
    // only when a rectangle really changed, and not for printing. Its directly connected slots run
    // inside the paint event and must not call repaintNow().
    const QRect graph = m_d->graphRect;
    const QRect view = m_d->viewRect;
    m_d->paintTo(painter, target, dark, printing);
    if (!printing && (graph != m_d->graphRect || view != m_d->viewRect))
        emit visibleAreaChanged(
            m_d->viewPositionX, m_d->viewPositionY, m_d->graphRect.width(), m_d->drawRect.width());
}

void LinePlotWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    paintTo(painter, contentsRect(), ThemeManager::instance()->dark(), false);
}

// Without selectedOnly the text is the stored form of the last series alone. With it, the block of
// every series follows in one stream, each with its own count: the block 10 to 12 in two long
// series gives 3, three records, 3, three records. LineDataSet::loadFromString() would read just
// the first of them.
QString LinePlotWidget::saveText(bool selectedOnly) const
{
    if (!selectedOnly) {
        const LineDataSet* last = getLastLineDataSet();
        return last ? last->toString() : QString();
    }
    if (!isBlockSelected())
        return QString();
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        prepareLineDataStream(stream);
        for (const LineDataSet& set : qAsConst(m_d->dataSets))
            set.saveSelectedToStream(stream, m_d->blockBegin, m_d->blockEnd);
    }
    return QString::fromLatin1(bytes.toBase64());
}

bool LinePlotWidget::save(
    DataFile* file, const QString& path, const QString& name, bool selectedOnly) const
{
    if (!file)
        return false;
    // An empty text is handed over too; false means only that there was no file.
    file->setSaveData(path, name, saveText(selectedOnly));
    return true;
}

// Stores colours, fonts, number format and some display switches. Series, scales, the Y range and
// the view position are not among them.
void LinePlotWidget::saveToConfig(const QString& group) const
{
    AppConfig* config = AppConfig::instance();
    config->beginGroup(group);
    config->setValue(QLatin1String(WidgetKeys::PlotLabelColor), m_d->labelColor);
    config->setValue(QLatin1String(WidgetKeys::PlotBlockColor), m_d->blockColor);
    config->setValue(QLatin1String(WidgetKeys::PlotAddNumbersColor), m_d->addNumbersColor);
    config->setValue(QLatin1String(WidgetKeys::PlotGraduation), m_d->graduation);
    config->setValue(QLatin1String(WidgetKeys::PlotPrecission), m_d->precission);
    config->setValue(QLatin1String(WidgetKeys::PlotFontSize), m_d->fontSize);
    config->setValue(QLatin1String(WidgetKeys::PlotTitleFontSize), m_d->titleFontSize);
    config->setValue(QLatin1String(WidgetKeys::PlotShowSeconds), m_d->showSeconds);
    config->setValue(QLatin1String(WidgetKeys::PlotShowPoints), m_d->showPoints);
    config->setValue(QLatin1String(WidgetKeys::PlotShowHighlightTime), m_d->showHighlightTime);
    config->endGroup();
}

void LinePlotWidget::loadFromConfig(const QString& group)
{
    AppConfig* config = AppConfig::instance();
    // The keys are those of saveToConfig(), so a new setting has to be added to both methods.
    config->beginGroup(group);
    m_d->labelColor
        = config->colorValue(QLatin1String(WidgetKeys::PlotLabelColor), ProgramColors::PRed);
    m_d->blockColor
        = config->colorValue(QLatin1String(WidgetKeys::PlotBlockColor), ProgramColors::PLightGreen);
    m_d->addNumbersColor = config->colorValue(
        QLatin1String(WidgetKeys::PlotAddNumbersColor), ProgramColors::PLightBlue);
    m_d->graduation = config->intValue(QLatin1String(WidgetKeys::PlotGraduation), 10);
    m_d->precission = config->intValue(QLatin1String(WidgetKeys::PlotPrecission), 2);
    m_d->fontSize = config->intValue(QLatin1String(WidgetKeys::PlotFontSize), 10);
    m_d->titleFontSize = config->intValue(QLatin1String(WidgetKeys::PlotTitleFontSize), 15);
    m_d->showSeconds = config->boolValue(QLatin1String(WidgetKeys::PlotShowSeconds), false);
    m_d->showPoints = config->boolValue(QLatin1String(WidgetKeys::PlotShowPoints), true);
    m_d->showHighlightTime
        = config->boolValue(QLatin1String(WidgetKeys::PlotShowHighlightTime), true);
    config->endGroup();
    update();
}

void LinePlotWidget::assign(const LinePlotWidget* other)
{
    // Assigning to itself must stop here, because reset() below would empty the source before it
    // is copied.
    if (!other || other == this)
        return;
    reset(false);
    const LinePlotWidgetPrivate& source = *other->m_d;
    for (const LineDataSet& set : source.dataSets) {
        // Passing the points through their text form makes the new series rebuild its own bars and
        // statistics. The text holds neither name nor comment, so these are copied separately; the
        // undo data is not taken over.
        appendPlotDataFromString(set.name, set.toString());
        m_d->dataSets.last().comment = set.comment;
    }
    m_d->fontSize = source.fontSize;
    m_d->viewPositionX = source.viewPositionX;
    m_d->correctViewPosition();
    m_d->viewPositionY = source.viewPositionY;
    m_d->showAsBars = source.showAsBars;
    m_d->showCalcValues = source.showCalcValues;
    m_d->showSeconds = source.showSeconds;
    m_d->showPoints = source.showPoints;
    m_d->graduation = source.graduation;
    m_d->precission = source.precission;
    m_d->scaleX = source.scaleX;
    m_d->scaleY = source.scaleY;
    m_d->labelColor = source.labelColor;
    m_d->blockColor = source.blockColor;
    m_d->xAxisLabel = source.xAxisLabel;
    m_d->yAxisLabel = source.yAxisLabel;
    m_d->title = source.title;
    m_d->autoScale = source.autoScale;
    m_d->yMin = source.yMin;
    m_d->yMax = source.yMax;
    // Has to come after the loop above, in which each added series makes itself the selected one.
    m_d->selectedDataSet = source.selectedDataSet;
    m_d->blockBegin = source.blockBegin;
    m_d->blockEnd = source.blockEnd;
    // Both widgets now listen to the same legend, so a row change selects the series of that
    // number in each.
    setLegendWidget(other->m_legend);
    m_canMouseSelect = other->m_canMouseSelect;
    update();
}

// Offers the present Y range and changes the stored one only if the dialog is accepted. With
// automatic scaling and bounds of 5 and 20, these two are shown with manual scaling off; with the
// untouched bounds 0 and 100, the computed range is shown with manual scaling on.
void LinePlotWidget::openScaleDialog()
{
    LonePlotScaleDialog dialog(this);
    double lower = m_d->yMin;
    double upper = m_d->yMax;
    bool manual = !m_d->autoScale;
    if (m_d->autoScale && std::fabs(m_d->yMin) <= 1e-12 && std::fabs(m_d->yMax - 100.0) <= 1e-12) {
        // No range was set by hand yet: offer the one in force.
        m_d->calcYMaxMin(upper, lower);
        manual = true;
    }
    dialog.setBounds(lower, upper);
    dialog.setManualScale(manual);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_d->setYMinMax(dialog.lowerBound(), dialog.upperBound());
    m_d->autoScale = !dialog.isManualScale();
    repaintNow();
}

void LinePlotWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint position = event->pos();
    if (event->button() == Qt::RightButton) {
        if (m_d->showAsBars)
            return;
        const int index = m_d->getPointIndexFromX(position.x());
        if (m_canMouseSelect) {
            // Unsetting the end drops the old block. A click without movement then gets the same
            // index for both ends on release, which makes a block of one point.
            m_d->blockEnd = -1;
            m_d->blockBegin = index;
            m_selecting = true;
            repaintNow();
            emit selectionChanged();
        }
        if (index != -1)
            emit rightClicked(index);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // A press left of the drawing area opens the dialog and returns before panning starts, so the
    // mouse movement afterwards does not drag the view.
    if (position.x() < m_d->drawRect.left()) {
        openScaleDialog();
        return;
    }
    m_lastX = position.x();
    m_lastY = position.y();
    setCursor(Qt::ClosedHandCursor);
    m_panning = true;
}

void LinePlotWidget::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint position = event->pos();
    // During a move, button() names no button; the held ones are in buttons().
    if ((event->buttons() & Qt::RightButton) && m_selecting) {
        m_d->blockEnd = m_d->getPointIndexFromX(position.x());
        repaintNow();
        emit selectionChanged();
    } else if ((event->buttons() & Qt::LeftButton) && m_panning) {
        // The view moves against the mouse: with an offset of 200, a drag from x 150 to 160 gives
        // 190. Storing the position afterwards makes the next move count only its own distance.
        m_d->viewPositionX += m_lastX - position.x();
        m_d->setViewPositionY(m_d->viewPositionY + m_lastY - position.y());
        repaintNow();
        m_lastX = position.x();
        m_lastY = position.y();
    }
}

void LinePlotWidget::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // On release button() names the button let go, which buttons() no longer contains. The
    // m_selecting check skips a right press that began no selection, such as one made while bars
    // are shown.
    if (event->button() == Qt::RightButton && m_selecting) {
        m_d->blockEnd = m_d->getPointIndexFromX(event->pos().x());
        m_selecting = false;
        emit selectionChanged();
    } else if (event->button() == Qt::LeftButton) {
        setCursor(Qt::CrossCursor);
        m_panning = false;
    }
}

void LinePlotWidget::wheelEvent(QWheelEvent* event)
{
    // Accepted even when nothing changes, so a parent does not scroll instead.
    event->accept();
    if (!m_d->autoScale)
        return;
    // Only the sign counts: one event moves the scale by one step however far the wheel turned,
    // within 1 and MaxScaleY. A purely horizontal turn gives 0 and changes nothing.
    const int delta = event->angleDelta().y();
    if (delta > 0 && m_d->scaleY < LinePlotWidgetPrivate::MaxScaleY)
        ++m_d->scaleY;
    else if (delta < 0 && m_d->scaleY > 1)
        --m_d->scaleY;
    repaintNow();
}

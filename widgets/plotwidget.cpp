/*
 * Connects the chart to Qt's widget events, while QPlotWidgetPrivate handles the axes, series and
 * painting. Setters change that private part and then schedule a repaint, which reaches paintTo
 * through paintEvent. Mouse moves look up the item under the cursor and emit hoverPoint when it
 * differs from the last one reported; a left click beside the plot area edits the Y axis limits.
 */
#include "widgets/plotwidget.h"

#include "app/changerule.h"
#include "app/thememanager.h"
#include "widgets/loneplotscaledialog.h"
#include "widgets/plotbase.h"
#include "widgets/plotnumericaxis.h"
#include "widgets/plotwidget_p.h"

#include <QMouseEvent>
#include <QPainter>

QPlotWidget::QPlotWidget(const QString& title, QWidget* parent)
    : QFrame(parent)
    , m_d(std::make_unique<QPlotWidgetPrivate>())
{
    // A queued connection to hoverPoint can copy its arguments only when their types are
    // registered.
    qRegisterMetaType<PlotValue>();
    qRegisterMetaType<const QPlotBase*>();
    m_d->setTitle(title);
    // Without tracking, move events arrive only while a button is held, and plain hovering would
    // report nothing.
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
}

QPlotWidget::~QPlotWidget() = default;

void QPlotWidget::setTitle(const QString& title)
{
    m_d->setTitle(title);
    update();
}

void QPlotWidget::showTitle(bool show)
{
    m_d->showTitle(show);
    update();
}

void QPlotWidget::showLegend(bool show)
{
    m_d->showLegend(show);
    update();
}

void QPlotWidget::setXAxis(QPlotAxis* axis)
{
    m_d->setXAxis(axis);
    update();
}

void QPlotWidget::setYAxis(QPlotAxis* axis)
{
    m_d->setYAxis(axis);
    update();
}

QPlotAxis* QPlotWidget::getXAxis() const
{
    return m_d->getXAxis();
}

QPlotAxis* QPlotWidget::getYAxis() const
{
    return m_d->getYAxis();
}

void QPlotWidget::addPlot(QPlotBase* plot)
{
    m_d->addPlot(plot);
    update();
}

void QPlotWidget::selectPlot(int index)
{
    m_d->selectPlot(index);
    update();
}

void QPlotWidget::removeAllPlots()
{
    // The hover state must not point at a deleted series.
    m_lastPlot = nullptr;
    m_lastValue = PlotValue();
    m_d->removeAllPlots();
    update();
}

int QPlotWidget::getPlotsNumber() const
{
    return m_d->getPlotsNumber();
}

QRect QPlotWidget::getPlotArea() const
{
    return m_d->getPlotArea();
}

void QPlotWidget::setSeriesMargin(int pixels)
{
    m_d->setSeriesMargin(pixels);
    fullUpdate();
}

void QPlotWidget::paintTo(QPainter& painter, QRect rect, bool dark)
{
    m_d->paintTo(painter, rect, dark);
}

void QPlotWidget::fullUpdate()
{
    // update only schedules a paint event, so the private part has finished its own update before
    // the painting starts.
    m_d->fullUpdate();
    update();
}

QPixmap QPlotWidget::getAsPicture(QSize size, double ratio)
{
    return m_d->getAsPicture(size, ratio);
}

bool QPlotWidget::saveAsPicture(const QString& path, QSize size)
{
    return m_d->saveAsPicture(path, size);
}

void QPlotWidget::computeSuitableAxisParameters(double* start, bool keepStart, double* end,
    bool keepEnd, int* divisions, bool useLowLimit, double lowLimit, bool useHighLimit,
    double highLimit)
{
    QPlotWidgetPrivate::computeSuitableAxisParameters(
        start, keepStart, end, keepEnd, divisions, useLowLimit, lowLimit, useHighLimit, highLimit);
}

void QPlotWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // The cast gives null for a symbolic or absent axis, which has no limits to edit.
    auto* axis = dynamic_cast<QPlotNumericAxis*>(m_d->getYAxis());
    // Only the strip left of the plot area reacts, at any height.
    if (!axis || event->button() != Qt::LeftButton
        || qRound(event->localPos().x()) >= m_d->getPlotArea().left())
        return;
    LonePlotScaleDialog dialog(this);
    dialog.hideManualScaleChoice();
    dialog.setBounds(axis->getStart(), axis->getEnd());
    if (dialog.exec() != QDialog::Accepted)
        return;
    axis->setLimits(dialog.lowerBound(), dialog.upperBound());
    fullUpdate();
}

void QPlotWidget::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_hoverPoints)
        return;
    const QPoint position = event->localPos().toPoint();
    PlotValue value;
    const QPlotBase* plot = nullptr;
    m_d->getValue(position.x(), position.y(), value, plot);
    // Moving within one item stays silent. The rectangle is compared too, since two items of a
    // series can have the same value.
    if (plot == m_lastPlot && value.rect == m_lastValue.rect
        && ChangeRule::same(value.value, m_lastValue.value))
        return;
    m_lastValue = value;
    m_lastPlot = plot;
    emit hoverPoint(value, plot);
}

void QPlotWidget::leaveEvent(QEvent* event)
{
    event->accept();
    if (!m_hoverPoints || !m_lastPlot)
        return;
    // The state is cleared before the signal, so returning to the same item reports it again.
    m_lastValue = PlotValue();
    m_lastPlot = nullptr;
    emit hoverPoint(m_lastValue, nullptr);
}

void QPlotWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The frame goes first and contentsRect excludes it, so the chart gets only the room inside
    // it.
    drawFrame(&painter);
    m_d->paintTo(painter, contentsRect(), ThemeManager::instance()->dark());
}

/*
 * Copies the source's plots once in the constructor and then grows the copy through
 * environmentValuesReceived, which also lowers the zoom as the series gets longer. The Back button
 * lies outside the layout, so resizeEvent has to place it.
 */
#include "timeseries/graphsform.h"

#include "timeseries/multiplotwidget.h"
#include "timeseries/timeserieskeys.h"

#include <QIcon>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

GraphsForm::GraphsForm(MultiPlotWidget* source, QWidget* parent)
    : QWidget(parent)
    , m_plots(new MultiPlotWidget(this))
    , m_back(new QToolButton(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    m_plots->loadFromConfig(TimeSeriesKeys::LiveGroup);
    m_plots->assign(source);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_plots);

    m_back->setText(tr("Back"));
    m_back->setIcon(QIcon(QStringLiteral(":/images/icons/fullscreen-exit.svg")));
    m_back->setFocusPolicy(Qt::NoFocus);
    m_back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_back->adjustSize();
    // Keeps the button above the plots, which share its area.
    m_back->raise();
    connect(m_back, &QToolButton::clicked, this, &QWidget::close);
}

void GraphsForm::environmentValuesReceived(
    int area, double intensity, unsigned int time, bool refresh)
{
    m_plots->addValues(area, intensity, static_cast<int>(time), refresh);
    // Zoom out as the series grows; the first four minutes keep the copied zoom.
    const int length = m_plots->getSelectedExpLength(0);
    // Longest limit first: 700 fails 1200 and stops at 600, giving scale 2, while 240 to 599 gives
    // 5.
    if (length >= 1200)
        m_plots->setScaleX(1);
    else if (length >= 600)
        m_plots->setScaleX(2);
    else if (length >= 240)
        m_plots->setScaleX(5);
}

void GraphsForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Top right corner, one pixel in from the edge.
    m_back->move(width() - m_back->width() - 1, 0);
}

/*
 * Forwards data and options to a private object that holds the bars, and the setters then request
 * a repaint, so that paintEvent draws the state of that later moment. The legend is linked both
 * ways: prepareAll fills it from the bars, and its row changes come back through
 * currentLegendRowChanged. Adding or changing a bar leaves the legend alone, so prepareAll has to
 * follow such changes.
 */
#include "widgets/barchartwidget.h"

#include "widgets/barchartwidget_p.h"
#include "widgets/legendwidget.h"

#include <QPainter>

BarChartWidget::BarChartWidget(QWidget* parent)
    : QFrame(parent)
    , d(std::make_unique<BarChartWidgetPrivate>())
{
    setFrameShape(QFrame::NoFrame);
    reset();
}

// Defaulted here because the unique_ptr needs the complete private class to delete it.
BarChartWidget::~BarChartWidget() = default;

void BarChartWidget::reset()
{
    d->reset();
    if (m_legend)
        m_legend->clear();
}

void BarChartWidget::addValue(const QString& name, double value, const QString& comment)
{
    d->addValue(name, value, comment);
    update();
}

void BarChartWidget::changeValue(double value, int index)
{
    d->changeValue(value, index);
    update();
}

void BarChartWidget::setPlotName(const QString& name)
{
    d->setPlotName(name);
    update();
}

void BarChartWidget::setPrecission(int precission)
{
    d->setPrecission(precission);
    update();
}

void BarChartWidget::setNormalized(bool on)
{
    d->setNormalized(on);
    update();
}

void BarChartWidget::setFromZero(bool on)
{
    d->setFromZero(on);
    update();
}

void BarChartWidget::setLegendWidget(LegendWidget* legend)
{
    m_legend = legend;
    if (m_legend) {
        connect(m_legend, &LegendWidget::currentRowChanged, this,
            &BarChartWidget::currentLegendRowChanged);
    }
}

void BarChartWidget::prepareAll()
{
    if (!m_legend)
        return;
    m_legend->clear();
    for (int i = 0; i < d->getChardDataCount(); ++i) {
        // Not null here, as i stays below the bar count.
        const BarChartInfo* bar = d->getBarChartInfo(i);
        m_legend->addLegendItem(bar->color, bar->name, bar->comment);
    }
    m_legend->setCurrentRow(d->getSelectedChartData());
}

// A row without a bar, such as -1, leaves no bar highlighted, as painting only compares indexes.
void BarChartWidget::currentLegendRowChanged(int row)
{
    d->setSelectedChartData(row);
    update();
}

QPixmap BarChartWidget::getAsPicture(const QSize& size) const
{
    return d->getAsPicture(size);
}

void BarChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    // contentsRect leaves out the frame drawn just before.
    d->paintTo(painter, contentsRect(), palette().windowText().color());
}

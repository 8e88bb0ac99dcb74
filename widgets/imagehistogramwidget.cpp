/*
 * Passes colours, counts and mouse positions to the private histogram, which holds the state and
 * paints it. A move or a leave that changes the marker goes through markerMoved, which repaints
 * the plot area and emits the new level, -1 for none. New counts and colours repaint the whole
 * widget instead and emit nothing.
 */
#include "widgets/imagehistogramwidget.h"

#include "app/thememanager.h"
#include "widgets/fontsandlabels.h"
#include "widgets/imagehistogramwidget_p.h"

#include <QMouseEvent>
#include <QPainter>

ImageHistogramWidget::ImageHistogramWidget(QWidget* parent)
    : QFrame(parent)
    , d(std::make_unique<ImageHistogramWidgetPrivate>())
{
    // Without tracking, move events would arrive only while a button is held.
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    d->setFont(setupFontSize(this, 10));
}

ImageHistogramWidget::~ImageHistogramWidget() = default;

void ImageHistogramWidget::loadColors(const QVector<unsigned int>& colors, bool repaint)
{
    d->loadColors(colors);
    if (repaint)
        update();
}

void ImageHistogramWidget::loadHistogram(
    const QVector<unsigned int>& colors, const std::array<int, 256>& counts)
{
    d->loadCounts(counts);
    d->loadColors(colors);
    update();
}

int ImageHistogramWidget::spectrumValue(int level) const
{
    return d->spectrumValue(level);
}

void ImageHistogramWidget::markerMoved()
{
    update(d->histogramArea());
    emit histogramSelected(d->marker());
}

void ImageHistogramWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (d->setMarkerPos(qRound(event->localPos().x())))
        markerMoved();
    event->accept();
}

void ImageHistogramWidget::leaveEvent(QEvent* event)
{
    // Leaving with no marker set neither repaints nor signals.
    if (d->marker() != -1) {
        d->setMarker(-1);
        markerMoved();
    }
    event->accept();
}

void ImageHistogramWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    d->paintTo(painter, contentsRect(), ThemeManager::instance()->dark());
}

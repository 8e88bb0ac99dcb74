/*
 * Draws a ring of twelve fading spokes that turns by 30 degrees on each timer tick. Showing the
 * widget through setVisible starts the timer and hiding it stops it; m_timerId is -1 while none
 * runs. timerEvent advances m_angle and requests the repaint in which paintEvent draws the ring.
 */
#include "widgets/progressindicator.h"

#include <QPainter>
#include <QTimerEvent>

ProgressIndicator::ProgressIndicator(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

QSize ProgressIndicator::sizeHint() const
{
    return QSize(24, 24);
}

int ProgressIndicator::heightForWidth(int width) const
{
    return width;
}

void ProgressIndicator::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (visible)
        startAnimation();
    else
        stopAnimation();
}

void ProgressIndicator::startAnimation()
{
    m_angle = 0;
    // A second start only rewinds the angle; another timer would overwrite the id needed to stop
    // the first.
    if (m_timerId == -1)
        m_timerId = startTimer(m_delay);
}

void ProgressIndicator::stopAnimation()
{
    if (m_timerId != -1) {
        killTimer(m_timerId);
        m_timerId = -1;
    }
    update();
}

void ProgressIndicator::setAnimationDelay(int delay)
{
    m_delay = delay;
    // A running timer keeps its interval, so it is replaced by a new one.
    if (m_timerId != -1) {
        killTimer(m_timerId);
        m_timerId = startTimer(m_delay);
    }
    emit animationDelayChanged();
}

void ProgressIndicator::timerEvent(QTimerEvent* /*event*/)
{
    m_angle = (m_angle + 30) % 360;
    update();
}

void ProgressIndicator::paintEvent(QPaintEvent* /*event*/)
{
    if (!isAnimated())
        return;
    const int side = qMin(width(), height());
    // For a side of 24: outer 11, inner 4, length 7, spoke width 2 and corner radius 1.
    const int outer = static_cast<int>((side - 1) * 0.5);
    const int inner = static_cast<int>((side - 1) * 0.5 * 0.38);
    const int length = outer - inner;
    const int spokeWidth = static_cast<int>(length * (side > 32 ? 0.23 : 0.35));
    const int radius = spokeWidth / 2;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor color = palette().color(QPalette::WindowText);
    for (int i = 0; i < 12; ++i) {
        // The first spoke is opaque; each next one lies 30 degrees further back and is a twelfth
        // fainter.
        color.setAlphaF(1.0 - i / 12.0);
        painter.setBrush(color);
        painter.save();
        painter.translate((width() - 1) / 2, (height() - 1) / 2);
        painter.rotate(m_angle - 30 * i);
        painter.drawRoundedRect(
            QRectF(static_cast<int>(-spokeWidth * 0.5), -outer, spokeWidth, length), radius,
            radius);
        painter.restore();
    }
}

/*
 * Shows a round, frameless window centred over a point of m_zoomWidget, with the matching part of
 * the enlarged m_pixmap inside. setZoomPoint() moves the window and stores the enlarged position,
 * from which paintEvent() cuts its section; mouse events pass through to what lies below.
 */
#include "widgets/lenswidget.h"

#include <QPainter>

LensWidget::LensWidget(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LensWidget::setZoomPoint(const QPoint& point)
{
    if (point == m_lastPoint || !m_zoomWidget)
        return;
    const QRect contents = m_zoomWidget->contentsRect();
    QPoint local = point - contents.topLeft();
    local.setX(qBound(contents.left(), local.x(), contents.right()));
    local.setY(qBound(contents.top(), local.y(), contents.bottom()));
    const QPoint global = m_zoomWidget->mapToGlobal(local);
    // Centres the window on the point: a width of 101 puts the left edge 50 pixels before it.
    setGeometry(
        QRect(QPoint(global.x() - (width() - 1) / 2, global.y() - (height() - 1) / 2), size()));
    m_lastPoint = point;
    m_zoomed = local * m_zoomFactor;
    repaint();
}

void LensWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect contents = contentsRect();
    painter.fillRect(contents, palette().color(QPalette::Window));
    const qreal ratio = m_pixmap.devicePixelRatioF();
    const int cx = (contents.left() + contents.right()) / 2;
    const int cy = (contents.top() + contents.bottom()) / 2;
    // Places the enlarged point in the middle, in the pixmap's device pixels: with cx 50,
    // m_zoomed.x() 300 and ratio 2, the section starts at 500.
    const QRect source(qRound((m_zoomed.x() - cx) * ratio), qRound((m_zoomed.y() - cy) * ratio),
        qRound(contents.width() * ratio), qRound(contents.height() * ratio));
    if (!m_pixmap.isNull())
        painter.drawPixmap(contents, m_pixmap, source);

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    const qreal r = contents.width() * 0.5 + 0.5;
    const QPointF centre(r, r);
    const QColor rim(0xc4, 0xc4, 0xc4);
    painter.setPen(QPen(Qt::white, 5));
    painter.drawEllipse(centre, r - 3, r - 3);
    painter.setPen(QPen(rim, 3));
    painter.drawEllipse(centre, r - 1, r - 1);
    painter.setPen(QPen(rim, 1));
    painter.drawEllipse(centre, r - 5, r - 5);
}

void LensWidget::resizeEvent(QResizeEvent* event)
{
    const int d = qMin(width(), height());
    // A circle across the shorter side, centred in the window: 120 by 100 gives a diameter of 100
    // starting at x = 10.
    setMask(QRegion(width() / 2 - d / 2, height() / 2 - d / 2, d, d, QRegion::Ellipse));
    QWidget::resizeEvent(event);
}

/*
 * Paints a pixmap stretched over a widget whose fixed size is the picture size times the zoom.
 * Changing either one recomputes that size and asks for a repaint.
 */
#include "widgets/simpleimagepanel.h"

#include <QMouseEvent>
#include <QPainter>

SimpleImagePanel::SimpleImagePanel(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Qt no longer clears the background before painting, so paintEvent has to fill the area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SimpleImagePanel::setPicture(const QPixmap& picture)
{
    m_picture = picture.copy();
    setFixedSize(sizeHint());
    update();
}

void SimpleImagePanel::setZoom(int zoom)
{
    if (zoom == m_zoom || zoom <= 0)
        return;
    m_zoom = zoom;
    setFixedSize(sizeHint());
    update();
}

QSize SimpleImagePanel::sizeHint() const
{
    // A picture of 32 by 20 at zoom 3 gives 96 by 60; without a picture the size is 0 by 0.
    return QSize(m_picture.width() * m_zoom, m_picture.height() * m_zoom);
}

void SimpleImagePanel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit clicked();
}

void SimpleImagePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    painter.drawPixmap(contentsRect(), m_picture);
}

#pragma once

#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// Draws SVG pictures (resource or file paths) through a shared cache of parsed renderers, so
// views that repaint often parse each file once.
class SVGCache
{
public:
    // Draws the picture scaled into the rectangle with the mode, centred in it.
    static void render(const QString& path, QPainter* painter, const QRectF& rect,
        Qt::AspectRatioMode mode = Qt::KeepAspectRatio);
    // The picture on a transparent pixmap of its size scaled to size with the mode.
    static QPixmap toPixmap(
        const QString& path, QSize size, Qt::AspectRatioMode mode = Qt::KeepAspectRatio);
};

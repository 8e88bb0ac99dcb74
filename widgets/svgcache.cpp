/*
 * Fetches a renderer from the shared cache, works out a target size from the picture's default
 * size, and draws into a given painter or a new pixmap. The renderer belongs to the cache and is
 * used only within the call.
 */
#include "widgets/svgcache.h"

#include "widgets/svgcacheinternal.h"

#include <QPainter>
#include <QSvgRenderer>

void SVGCache::render(
    const QString& path, QPainter* painter, const QRectF& rect, Qt::AspectRatioMode mode)
{
    QSvgRenderer* renderer = SVGCacheInternal::instance()->get(path);
    const QSizeF natural = renderer->defaultSize();
    // A picture without a usable default size fills the whole rectangle.
    const QSizeF target = natural.isEmpty() ? rect.size() : natural.scaled(rect.size(), mode);
    // A square picture kept in proportion in a 100 by 50 rectangle becomes 50 by 50 and starts 25
    // from the left.
    const QRectF area(rect.left() + rect.width() / 2 - target.width() / 2,
        rect.top() + rect.height() / 2 - target.height() / 2, target.width(), target.height());
    renderer->render(painter, area);
}

QPixmap SVGCache::toPixmap(const QString& path, QSize size, Qt::AspectRatioMode mode)
{
    QSvgRenderer* renderer = SVGCacheInternal::instance()->get(path);
    const QSize natural = renderer->defaultSize();
    const QSize pixmapSize = natural.isEmpty() ? size : natural.scaled(size, mode);
    QPixmap pixmap(pixmapSize);
    // An empty size gives a null pixmap, which cannot be painted on.
    if (pixmap.isNull())
        return pixmap;
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(pixmapSize)));
    return pixmap;
}

/*
 * Renders views into pixmaps and joins them. Joining is done with the view pictures' pixel ratio
 * set to 1, so that sizes are counted in real pixels, and the wanted ratio is put on the result
 * afterwards.
 */
#include "views/viewpictures.h"

#include "app/utilsgui.h"
#include "widgets/legendwidget.h"

#include <QPainter>

namespace ViewPictures {

QPixmap paintPicture(QSize size, const QSize& fallback, double scale,
    const std::function<void(QPainter&, const QRect&)>& paint)
{
    // One negative side replaces both sides by the fallback's.
    if (size.width() < 0 || size.height() < 0)
        size = fallback;
    QPixmap pixmap(qRound(size.width() * scale), qRound(size.height() * scale));
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    // The rectangle is in unscaled units: size 100 x 50 at scale 2 gives 200 x 100 pixels, painted
    // as 100 x 50.
    paint(painter, QRect(QPoint(0, 0), size));
    return pixmap;
}

QPixmap withLegendAtRight(const QPixmap& picture, const LegendWidget* legend, bool comments)
{
    if (!legend)
        return picture;
    const double scale = picture.devicePixelRatioF();
    const QPixmap legendPicture = legend->getAsPicture(scale, comments);
    if (legendPicture.isNull())
        return picture;
    QPixmap view = picture;
    view.setDevicePixelRatio(1.0);
    QPixmap joined
        = joinPixmaps({view, legendPicture}, false, 10, Qt::white, Qt::AlignLeft | Qt::AlignTop);
    joined.setDevicePixelRatio(scale);
    return joined;
}

QPixmap stack(const QVector<QPixmap>& pictures, int alignment, double scale)
{
    QVector<QPixmap> parts;
    // Taken by value, so changing the ratio leaves the caller's pictures alone.
    for (QPixmap picture : pictures) {
        if (picture.isNull())
            continue;
        picture.setDevicePixelRatio(1.0);
        parts.append(picture);
    }
    QPixmap joined = joinPixmaps(parts, true, 0, Qt::white, alignment);
    if (!joined.isNull())
        joined.setDevicePixelRatio(scale);
    return joined;
}

// For size 600 x 400 and natural height 800, the width is 600 * 800 / 400 = 1200; the view is
// rendered at 1200 x 800 with scale 3 and brought to 1800 pixels wide.
QPixmap reportPixmap(const QSize& size, int naturalHeight,
    const std::function<QPixmap(const QSize&, double, bool)>& render)
{
    // A size without a height keeps its width.
    const int width
        = size.height() > 0 ? size.width() * naturalHeight / size.height() : size.width();
    QPixmap picture = render(QSize(width, naturalHeight), 3.0, false);
    if (picture.isNull())
        return picture;
    picture.setDevicePixelRatio(1.0);
    return picture.scaledToWidth(3 * size.width(), Qt::SmoothTransformation);
}

} // namespace ViewPictures

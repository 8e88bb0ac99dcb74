#pragma once

#include <QPixmap>
#include <QSize>
#include <QVector>

#include <functional>

class LegendWidget;
class QPainter;
class QRect;

// Picture helpers shared by the analysis views.
namespace ViewPictures {

// A white picture of the size (the fallback when the size has a negative side) times the
// scale, with the scale as its pixel ratio, painted by paint over (0, 0, width, height).
QPixmap paintPicture(QSize size, const QSize& fallback, double scale,
    const std::function<void(QPainter&, const QRect&)>& paint);

// The view's picture with the legend's picture joined at its right, 10 pixels apart, on
// white and top-aligned; the picture alone without a legend or without legend rows. The
// result keeps the view picture's pixel ratio.
QPixmap withLegendAtRight(const QPixmap& picture, const LegendWidget* legend, bool comments);

// Pictures stacked top to bottom on white without spacing (pixel ratios taken as 1), with the
// alignment, the result given the scale as its pixel ratio. Null pictures are left out.
QPixmap stack(const QVector<QPixmap>& pictures, int alignment, double scale);

// A view made of zone bars for a report: rendered at its natural height with the width that
// keeps the requested proportions, at scale 3, then scaled smoothly to three times the
// requested width. render(size, scale, comments) paints the view.
QPixmap reportPixmap(const QSize& size, int naturalHeight,
    const std::function<QPixmap(const QSize&, double, bool)>& render);

} // namespace ViewPictures

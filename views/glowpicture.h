#pragma once

#include <QImage>

// Glow pictures come on white. Drawn over a dark background, a silhouette or a highlight,
// their white is made transparent: the result is 32-bit premultiplied with every pure white
// pixel fully transparent.
QImage clearWhiteBackground(const QImage& picture);

// The picture at the size as QImage::scaled(size, Qt::IgnoreAspectRatio,
// Qt::FastTransformation) makes it, pixel for pixel: each pixel is the source pixel the raster
// engine picks. For 32-bit pictures (RGB32, premultiplied ARGB32) it copies those pixels
// without the blank picture, the painter and the blend; other formats go through Qt.
QImage fastScaled(const QImage& picture, const QSize& size);

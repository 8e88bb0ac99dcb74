#pragma once

#include <QImage>

// Glow pictures come on white. Drawn over a dark background, a silhouette or a highlight,
// their white is made transparent: the result is 32-bit premultiplied with every pure white
// pixel fully transparent.
QImage clearWhiteBackground(const QImage& picture);

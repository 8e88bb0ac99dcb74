#pragma once

#include <QtGlobal>

// The largest picture the program takes in, in pixels: the camera stack refuses larger frames
// (one byte a pixel), so no picture made from a frame, nor an energy-field picture, can be
// larger. Pictures read from outside are checked against it before they are decoded.
constexpr qint64 MaxPicturePixels = 16 * 1024 * 1024;

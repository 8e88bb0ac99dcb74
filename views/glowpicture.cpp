#include "views/glowpicture.h"

QImage clearWhiteBackground(const QImage& picture)
{
    // Opaque white is the same word premultiplied or not, and no other colour premultiplies
    // to it: one conversion, then one pass.
    QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb white = qRgb(255, 255, 255);
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (line[x] == white)
                line[x] = 0;
        }
    }
    return image;
}

#include "views/glowpicture.h"

QImage clearWhiteBackground(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == white)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

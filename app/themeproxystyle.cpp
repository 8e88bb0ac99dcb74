#include "app/themeproxystyle.h"

#include "app/thememanager.h"

#include <QImage>

namespace {
// Every pixel grey (equal red, green and blue); alpha is not looked at.
bool isMonochrome(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel))
                return false;
        }
    }
    return true;
}

QPixmap recoloured(QImage image, QRgb color, qreal devicePixelRatio)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = (line[x] & 0xff000000) | (color & 0x00ffffff);
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}
} // namespace

ThemeProxyStyle::ThemeProxyStyle()
    : QProxyStyle(QString())
{
}

QPixmap ThemeProxyStyle::generatedIconPixmap(
    QIcon::Mode iconMode, const QPixmap& pixmap, const QStyleOption* option) const
{
    const bool dark = ThemeManager::instance()->dark();
    const bool lighten = iconMode == QIcon::Selected || (dark && iconMode != QIcon::Disabled);
    if (lighten && !pixmap.isNull()) {
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        if (isMonochrome(image)) {
            const QRgb color = (dark && iconMode == QIcon::Normal) ? qRgb(0xa6, 0xa6, 0xa6)
                                                                   : qRgb(0xff, 0xff, 0xff);
            return recoloured(image, color, pixmap.devicePixelRatio());
        }
    }
    return QProxyStyle::generatedIconPixmap(iconMode, pixmap, option);
}

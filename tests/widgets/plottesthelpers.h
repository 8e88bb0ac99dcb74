#pragma once

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>

// Shared by the chart tests: pictures are painted with one fixed font, and probes read
// single pixels of them.
namespace PlotTest {

inline void useFixedFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(9);
    font.setHintingPreference(QFont::PreferFullHinting);
    QGuiApplication::setFont(font);
}

inline QColor pixel(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

inline QColor pixel(const QPixmap& pixmap, int x, int y)
{
    return pixmap.toImage().pixelColor(x, y);
}

// The number of pixels of exactly that colour inside the rectangle.
inline int countColor(const QImage& image, const QRect& rect, const QColor& color)
{
    int count = 0;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image.pixelColor(x, y).rgb() == color.rgb())
                ++count;
        }
    }
    return count;
}

} // namespace PlotTest

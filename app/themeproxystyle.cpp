#include "app/themeproxystyle.h"

#include "app/thememanager.h"

#include <QApplication>
#include <QImage>
#include <QStyleOption>

namespace {
// The tones of one of the program's one-colour pictures: its ink and, where it has one, the
// lighter paper inside it (the white half of a two-tone emblem, a hole in a shape).
struct Tones
{
    // The darkest and the lightest grey of its opaque pixels.
    int ink = 0;
    int paper = 0;
    // The mean grey, weighted by opacity.
    int mean = 0;

    // Paper that a plain recolouring would merge with the ink.
    bool twoTone() const { return paper - ink > 64; }
};

// Every visible pixel grey or nearly so (red, green and blue at most a few steps apart): the
// program's one-colour pictures. Alpha is not looked at beyond that.
bool isMonochrome(const QImage& image, Tones* tones)
{
    const int spread = 8;
    qint64 sum = 0;
    qint64 weight = 0;
    int ink = 255;
    int paper = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            if (qAlpha(pixel) < 32)
                continue;
            const int low = qMin(qRed(pixel), qMin(qGreen(pixel), qBlue(pixel)));
            const int high = qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel)));
            if (high - low > spread)
                return false;
            sum += qint64(high) * qAlpha(pixel);
            weight += qAlpha(pixel);
            // Edges carry the colours of few alpha steps: only opaque pixels set the tones.
            if (qAlpha(pixel) == 255) {
                ink = qMin(ink, high);
                paper = qMax(paper, high);
            }
        }
    }
    tones->mean = weight > 0 ? int(sum / weight) : 0;
    tones->ink = qMin(ink, tones->mean);
    tones->paper = qMax(paper, tones->mean);
    return true;
}

// The picture in one colour. The paper of a two-tone picture becomes see-through, and the
// greys between its ink and its paper partly so: the emblem keeps its inner shapes on any
// background, where a recoloured paper would make it one plain shape.
QPixmap recoloured(QImage image, QRgb color, const Tones& tones, qreal devicePixelRatio)
{
    const bool twoTone = tones.twoTone();
    const int range = tones.paper - tones.ink;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            int alpha = qAlpha(line[x]);
            if (twoTone) {
                const QRgb pixel = line[x];
                const int high = qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel)));
                alpha = alpha * (tones.paper - qBound(tones.ink, high, tones.paper)) / range;
            }
            line[x] = (uint(alpha) << 24) | (color & 0x00ffffff);
        }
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
    // One-colour icons are drawn for the light theme. On a selection they turn white; on the
    // dark theme they are lightened, never darkened (white while active), or take the disabled
    // text's colour when disabled, so that an enabled icon stands out and a disabled one reads
    // as such.
    const bool dark = ThemeManager::instance()->dark();
    const int lightened = 0xa6;
    if ((iconMode == QIcon::Selected || dark) && !pixmap.isNull()) {
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        Tones tones;
        if (isMonochrome(image, &tones)) {
            QRgb color = qRgb(0xff, 0xff, 0xff);
            if (iconMode == QIcon::Disabled) {
                const QPalette palette = option ? option->palette : QApplication::palette();
                color = palette.color(QPalette::Disabled, QPalette::WindowText).rgb();
            } else if (dark && iconMode == QIcon::Normal) {
                if ((tones.twoTone() ? tones.ink : tones.mean) >= lightened)
                    return pixmap;
                color = qRgb(lightened, lightened, lightened);
            }
            return recoloured(image, color, tones, pixmap.devicePixelRatio());
        }
    }
    return QProxyStyle::generatedIconPixmap(iconMode, pixmap, option);
}

QIcon ThemeProxyStyle::standardIcon(
    StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    // Every tool bar asks for its extension button's icon when it is made; the icon follows
    // only the direction and the icon theme.
    if (widget
        || (standardIcon != SP_ToolBarHorizontalExtensionButton
            && standardIcon != SP_ToolBarVerticalExtensionButton))
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    const bool rightToLeft
        = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    const QString key = QStringLiteral("%1 %2 %3")
                            .arg(int(standardIcon))
                            .arg(rightToLeft ? 1 : 0)
                            .arg(QIcon::themeName());
    auto found = m_standardIcons.constFind(key);
    if (found == m_standardIcons.constEnd())
        found = m_standardIcons.insert(key, QProxyStyle::standardIcon(standardIcon, option));
    return *found;
}

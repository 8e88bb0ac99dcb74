#include "app/themeproxystyle.h"

#include "app/themeicon.h"
#include "app/thememanager.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>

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

// The object name Qt gives a tool bar's overflow button.
const char* const ExtensionName = "qt_toolbar_ext_button";

// The room a tool button of the style sheets takes around its icon: padding and border on both
// sides.
constexpr int ToolButtonFrame = 6;

QToolButton* extensionButton(QObject* object)
{
    auto* button = qobject_cast<QToolButton*>(object);
    return button && button->objectName() == QLatin1String(ExtensionName) ? button : nullptr;
}

// The bar of a tool bar's overflow button, or the bar itself.
const QToolBar* barOf(const QWidget* widget)
{
    if (const auto* bar = qobject_cast<const QToolBar*>(widget))
        return bar;
    return widget && widget->objectName() == QLatin1String(ExtensionName)
        ? qobject_cast<const QToolBar*>(widget->parentWidget())
        : nullptr;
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
    if (standardIcon != SP_ToolBarHorizontalExtensionButton
        && standardIcon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // Every tool bar asks for its overflow button's icon when it is made; the icon follows only
    // the direction (the theme recolours it as it is drawn).
    const bool rightToLeft = option
        ? option->direction == Qt::RightToLeft
        : (widget ? widget->isRightToLeft() : QGuiApplication::isRightToLeft());
    QString path = QStringLiteral(":/images/icons/chevron-double-down.svg");
    if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
        path = rightToLeft ? QStringLiteral(":/images/icons/chevron-double-left.svg")
                           : QStringLiteral(":/images/icons/chevron-double-right.svg");
    }
    auto found = m_standardIcons.constFind(path);
    if (found == m_standardIcons.constEnd())
        found = m_standardIcons.insert(path, themeIcon(path));
    return *found;
}

int ThemeProxyStyle::pixelMetric(
    PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric != PM_ToolBarExtensionExtent)
        return QProxyStyle::pixelMetric(metric, option, widget);
    // As wide as the bar's own buttons that show only their icons, as the style in force (the
    // theme's style sheet) makes them.
    const QToolBar* bar = barOf(widget);
    if (!bar)
        return QProxyStyle::pixelMetric(PM_SmallIconSize, option, widget) + ToolButtonFrame;
    const QToolButton* more
        = bar->findChild<QToolButton*>(QLatin1String(ExtensionName), Qt::FindDirectChildrenOnly);
    const QWidget* measured = more ? static_cast<const QWidget*>(more) : bar;
    QStyleOptionToolButton button;
    button.initFrom(measured);
    button.iconSize = bar->iconSize();
    button.toolButtonStyle = Qt::ToolButtonIconOnly;
    const QSize size
        = measured->style()->sizeFromContents(CT_ToolButton, &button, bar->iconSize(), measured);
    return bar->orientation() == Qt::Horizontal ? size.width() : size.height();
}

void ThemeProxyStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    QToolButton* more = extensionButton(widget);
    if (!more)
        return;
    more->setToolTip(tr("More"));
    if (const QToolBar* bar = barOf(more)) {
        more->setIconSize(bar->iconSize());
        connect(
            bar, &QToolBar::iconSizeChanged, more, &QToolButton::setIconSize, Qt::UniqueConnection);
    }
    more->installEventFilter(this);
}

bool ThemeProxyStyle::eventFilter(QObject* watched, QEvent* event)
{
    if (QToolButton* more = extensionButton(watched)) {
        if (event->type() == QEvent::LanguageChange) {
            more->setToolTip(tr("More"));
        } else if (event->type() == QEvent::LayoutDirectionChange) {
            const QToolBar* bar = barOf(more);
            QStyleOption option;
            option.initFrom(more);
            more->setIcon(standardIcon(bar && bar->orientation() == Qt::Vertical
                    ? SP_ToolBarVerticalExtensionButton
                    : SP_ToolBarHorizontalExtensionButton,
                &option));
        }
    }
    return QProxyStyle::eventFilter(watched, event);
}

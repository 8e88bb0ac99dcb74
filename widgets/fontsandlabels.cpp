/*
 * Converts between pixel and point sizes by the widget's vertical DPI, and measures or draws a
 * label's text. grabLabel takes its picture size from getLabelSize and repeats its flags, so a
 * change to the flags in one is needed in the other.
 */
#include "widgets/fontsandlabels.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>

QFont setupFontSize(const QWidget* widget, int size)
{
    QFont font = widget ? widget->font() : QApplication::font();
    font.setStyleStrategy(QFont::PreferAntialias);
    const int dpi = widget ? widget->logicalDpiY() : 0;
    // A point is 1/72 inch: 16 pixels at 96 DPI give 12 points. The division rounds down, and a
    // result of 0 leaves the font's size unchanged.
    const int pointSize = dpi < 1 ? size : size * 72 / dpi;
    if (pointSize > 0)
        font.setPointSize(pointSize);
    return font;
}

int getFontPixelSize(const QFont& font, const QWidget* widget)
{
    // A font sized in points reports a pixel size of -1.
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const int dpi = widget ? widget->logicalDpiY() : 0;
    if (dpi > 0)
        return font.pointSize() * dpi / 72;
    // Without a DPI 96 is assumed, 96 / 72 being 4 / 3: 12 points give 16 pixels.
    return font.pointSize() * 4 / 3;
}

QSize getLabelSize(const QLabel* label, int smallestWidth)
{
    int flags = static_cast<int>(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    const QRect bounds = label->fontMetrics().boundingRect(
        QRect(0, 0, smallestWidth, 10000), flags, label->text());
    const int margin = label->margin();
    // Text that does not wrap can be wider than smallestWidth, which is only a lower limit.
    return QSize(qMax(bounds.width() + 2 * margin, smallestWidth), bounds.height() + 2 * margin);
}

QPixmap grabLabel(const QLabel* label, int smallestWidth, double ratio)
{
    const QSize size = getLabelSize(label, smallestWidth);
    QPixmap pixmap(qRound(size.width() * ratio), qRound(size.height() * ratio));
    // From here on painting is in logical units: a width of 100 at ratio 1.5 has 150 real pixels.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    if (pixmap.isNull())
        return pixmap;
    int flags = static_cast<int>(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    const int margin = label->margin();
    QPainter painter(&pixmap);
    painter.setFont(label->font());
    painter.setPen(label->palette().color(label->foregroundRole()));
    painter.drawText(
        QRect(margin, margin, size.width() - margin, size.height() - margin), flags, label->text());
    return pixmap;
}

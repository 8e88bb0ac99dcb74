/*
 * Keeps one decoded picture and lets scripts read, recolour and show it. load() fills it and turns
 * a grey picture into an indexed one; the colour setters then change only its colour table, so
 * pixel(), image() and show() all give the recoloured result.
 */
#include "tools/jsimage.h"

#include "app/utilsgui.h"

#include <QColor>
#include <QMetaObject>

#include <cstring>

JSImage::JSImage(QObject* window, QObject* parent)
    : QObject(parent)
    , m_window(window)
{
}

void JSImage::load(const QString& text)
{
    m_picture = loadImageFromString(text);
    if (m_picture.format() != QImage::Format_Grayscale8)
        return;
    QImage indexed(m_picture.size(), QImage::Format_Indexed8);
    createGrayscalePalette(indexed);
    // Both formats hold one byte per pixel, so each grey level becomes the colour index of the
    // same number. Rows are copied one by one because a scan line may be padded beyond the width.
    for (int y = 0; y < m_picture.height(); ++y)
        memcpy(indexed.scanLine(y), m_picture.constScanLine(y), size_t(m_picture.width()));
    m_picture = indexed;
}

QImage JSImage::image() const
{
    return m_picture.copy();
}

uint JSImage::pixel(int x, int y) const
{
    if (!m_picture.valid(x, y))
        return 0;
    return m_picture.pixel(x, y);
}

void JSImage::setColor(int index, int r, int g, int b)
{
    if (m_picture.format() != QImage::Format_Indexed8 || index < 0
        || index >= m_picture.colorCount())
        return;
    m_picture.setColor(index, qRgb(r & 0xff, g & 0xff, b & 0xff));
}

// A hue of -30 becomes 330 and one of 400 becomes 40, while saturation and value are clamped.
void JSImage::setHSVColor(int index, int h, int s, int v)
{
    // Out-of-range components would only make QColor complain; scripts get the nearest colour.
    const QColor color
        = QColor::fromHsv(((h % 360) + 360) % 360, qBound(0, s, 255), qBound(0, v, 255), 255);
    setColor(index, color.red(), color.green(), color.blue());
}

void JSImage::show()
{
    if (!m_window || m_window->metaObject()->indexOfMethod("showImage(QImage)") < 0)
        return;
    // Scripts run on their own thread: the window gets a copy, as the picture is now.
    QMetaObject::invokeMethod(m_window, "showImage", Qt::AutoConnection, Q_ARG(QImage, image()));
}

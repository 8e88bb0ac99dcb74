#include "tools/jsimage.h"

#include "app/utilsgui.h"

#include <QColor>
#include <QMetaObject>

#include <cstring>

JSImage::JSImage(QObject* window, QObject* parent)
    : QObject(parent)
    , window(window)
{
}

void JSImage::load(const QString& text)
{
    picture = loadImageFromString(text);
    if (picture.format() != QImage::Format_Grayscale8)
        return;
    QImage indexed(picture.size(), QImage::Format_Indexed8);
    createGrayscalePalette(indexed);
    for (int y = 0; y < picture.height(); ++y)
        memcpy(indexed.scanLine(y), picture.constScanLine(y), size_t(picture.width()));
    picture = indexed;
}

QImage JSImage::image() const
{
    return picture.copy();
}

uint JSImage::pixel(int x, int y) const
{
    if (!picture.valid(x, y))
        return 0;
    return picture.pixel(x, y);
}

void JSImage::setColor(int index, int r, int g, int b)
{
    if (picture.format() != QImage::Format_Indexed8 || index < 0 || index >= picture.colorCount())
        return;
    picture.setColor(index, qRgb(r & 0xff, g & 0xff, b & 0xff));
}

void JSImage::setHSVColor(int index, int h, int s, int v)
{
    // Out-of-range components would only make QColor complain; scripts get the nearest colour.
    const QColor color
        = QColor::fromHsv(((h % 360) + 360) % 360, qBound(0, s, 255), qBound(0, v, 255), 255);
    setColor(index, color.red(), color.green(), color.blue());
}

void JSImage::show()
{
    if (!window || window->metaObject()->indexOfMethod("showImage(QImage)") < 0)
        return;
    // Scripts run on their own thread: the window gets a copy, as the picture is now.
    QMetaObject::invokeMethod(window, "showImage", Qt::AutoConnection, Q_ARG(QImage, image()));
}

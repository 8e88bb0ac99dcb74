#pragma once

#include <QImage>
#include <QObject>
#include <QString>

// A picture of a session document as user scripts see it: its size, its pixels, the colour
// table of a grey picture (which a script may recolour) and show(), which opens a window of
// the picture as it is at that moment.
class JSImage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(int height READ height CONSTANT)

public:
    // window: receives showImage(QImage) when a script calls show().
    JSImage(QObject* window, QObject* parent);

    // The Base64 text of an image file; a grey picture becomes an indexed one with a grey
    // colour table, so scripts can colour its levels.
    void load(const QString& text);
    // A deep copy of the picture.
    QImage image() const;

    int width() const { return m_picture.width(); }
    int height() const { return m_picture.height(); }

    // The colour 0xAARRGGBB at (x, y); 0 outside the picture.
    Q_INVOKABLE uint pixel(int x, int y) const;
    // Colour-table entry index of an indexed picture becomes the opaque colour (low eight
    // bits of each component); other pictures and other indexes are left as they are.
    Q_INVOKABLE void setColor(int index, int r, int g, int b);
    // The same with hue (degrees, taken round the circle), saturation and value (0..255).
    Q_INVOKABLE void setHSVColor(int index, int h, int s, int v);
    Q_INVOKABLE void show();

private:
    QImage m_picture;
    QObject* m_window;
};

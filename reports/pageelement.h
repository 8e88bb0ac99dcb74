#pragma once

#include <QImage>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <Qt>

class QPainter;

// One decoration picture painted on every page inside a margin band ("Logo", "Header",
// "Footer"). The page position chooses the band, the alignment the place inside it; the size
// is in millimetres. The picture, its place and size are kept in the settings store under
// "<settings name>_<name>".
class PageElement
{
public:
    explicit PageElement(const QString& name);

    QString name() const { return m_name; }

    void setPagePos(Qt::Alignment pos) { m_pagePos = pos; }
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
    QSizeF sizemm() const { return m_sizemm; }
    void setSizemm(const QSizeF& size) { m_sizemm = size; }
    QImage image() const { return m_image; }
    // A null picture also makes the size 0 x 0.
    void setImage(const QImage& image);

    // What the element takes from the page: its width on the left or right, its height at the
    // top or bottom, as its page position says; nothing without a picture.
    QMarginsF margins() const;
    QMarginsF marginsPx() const;

    void clearCache() { m_cache = QImage(); }
    // The scaled copy of the picture used by the last paint (for checks).
    QImage cachedImage() const { return m_cache; }

    void save(const QString& settingsName) const;
    void load(const QString& settingsName);

    // Paints the picture into its band of the page; the page rectangle is in document pixels
    // in the painter's coordinates.
    void paint(QPainter* painter, const QRectF& pageRect, const QMarginsF& margins) const;

private:
    QString group(const QString& settingsName) const;

    QString m_name;
    Qt::Alignment m_pagePos = Qt::AlignLeft | Qt::AlignTop;
    Qt::Alignment m_alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    QSizeF m_sizemm = QSizeF(-1, -1);
    QImage m_image;
    // Painting refreshes the scaled copy, so it belongs to the painting, not to the value.
    mutable QImage m_cache;
    bool m_imageChanged = false;
};

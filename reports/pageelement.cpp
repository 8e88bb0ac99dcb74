/*
 * Keeps one decoration picture with its place and size, reads and writes them in the settings
 * store and paints the picture into its margin band. Painting goes through a scaled copy, which
 * setImage drops and paint rebuilds when the wanted size differs. A second piece of state,
 * m_imageChanged, is raised by setImage and lowered at the end of load, and it decides whether
 * save writes the picture.
 */
#include "reports/pageelement.h"

#include "app/appconfig.h"
#include "reports/pagemetrics.h"
#include "reports/reportkeys.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

PageElement::PageElement(const QString& name)
    : m_name(name)
{
}

void PageElement::setImage(const QImage& image)
{
    m_image = image.copy();
    // The scaled copy must go with the old picture: paint compares sizes alone, so a new picture
    // of the same size would otherwise be painted as the old one.
    m_cache = QImage();
    if (m_image.isNull())
        m_sizemm = QSizeF(0, 0);
    // Raised for a null picture too, so that a removal also reaches the settings store at the next
    // save.
    m_imageChanged = true;
}

QMarginsF PageElement::margins() const
{
    QMarginsF result;
    if (m_image.isNull())
        return result;
    // The flags are tested one by one, so a corner position takes both a width and a height, while
    // centre flags take nothing. A 190 x 21 mm picture at the top centre gives a top margin of 21
    // and three zeros.
    if (m_pagePos & Qt::AlignLeft)
        result.setLeft(m_sizemm.width());
    if (m_pagePos & Qt::AlignRight)
        result.setRight(m_sizemm.width());
    if (m_pagePos & Qt::AlignTop)
        result.setTop(m_sizemm.height());
    if (m_pagePos & Qt::AlignBottom)
        result.setBottom(m_sizemm.height());
    return result;
}

QMarginsF PageElement::marginsPx() const
{
    const QMarginsF mm = margins();
    return QMarginsF(PageMetrics::mmToPx(mm.left(), true), PageMetrics::mmToPx(mm.top(), false),
        PageMetrics::mmToPx(mm.right(), true), PageMetrics::mmToPx(mm.bottom(), false));
}

QString PageElement::group(const QString& settingsName) const
{
    return settingsName + QLatin1Char('_') + m_name;
}

void PageElement::save(const QString& settingsName) const
{
    if (settingsName.isEmpty())
        return;
    AppConfig* config = AppConfig::instance();
    config->beginGroup(group(settingsName));
    // The picture is large; it is written only when it was changed since loading.
    if (m_imageChanged)
        config->setImage(ReportKeys::key(ReportKeys::ElementPicture), m_image, "PNG");
    config->setValue(ReportKeys::key(ReportKeys::ElementSize), m_sizemm);
    config->setValue(ReportKeys::key(ReportKeys::ElementAlignment), int(m_alignment));
    config->setValue(ReportKeys::key(ReportKeys::ElementPagePos), int(m_pagePos));
    config->endGroup();
}

void PageElement::load(const QString& settingsName)
{
    // Without a settings name the element ends up with no picture and size 0 x 0, but keeps its
    // alignment and page position.
    if (settingsName.isEmpty()) {
        setImage(QImage());
        m_imageChanged = false;
        return;
    }
    AppConfig* config = AppConfig::instance();
    config->beginGroup(group(settingsName));
    // The present values are passed as defaults for entries the store does not have.
    m_sizemm = config->value(ReportKeys::key(ReportKeys::ElementSize), m_sizemm).toSizeF();
    m_alignment = Qt::Alignment(
        config->intValue(ReportKeys::key(ReportKeys::ElementAlignment), int(m_alignment)));
    m_pagePos = Qt::Alignment(
        config->intValue(ReportKeys::key(ReportKeys::ElementPagePos), int(m_pagePos)));
    const QImage picture = config->imageValue(ReportKeys::key(ReportKeys::ElementPicture), m_image);
    config->endGroup();
    // This comes after the size is read, because a null picture has to reset that size to 0 x 0.
    // It also raises the changed flag, which is why the flag is lowered last.
    setImage(picture);
    m_imageChanged = false;
}

void PageElement::paint(QPainter* painter, const QRectF& pageRect, const QMarginsF& margins) const
{
    // The initial size of -1 x -1 stops here as well, so a picture is not painted until a size has
    // been set or loaded.
    if (!painter || m_image.isNull() || m_sizemm.width() <= 0 || m_sizemm.height() <= 0)
        return;

    const double wPx = PageMetrics::mmToPx(m_sizemm.width(), true);
    const double hPx = PageMetrics::mmToPx(m_sizemm.height(), false);

    double ratio = 1;
    if (QPaintDevice* device = painter->device())
        ratio = device->devicePixelRatioF();
    ratio = std::max(ratio, 1.0);

    // On a magnifying device (printer, page pictures) take the magnification, but no more than
    // the smallest whole factor that reaches the picture's own pixels.
    const QTransform& world = painter->worldTransform();
    // For example, a picture 250 pixels wide, shown 100 wide at magnification 4, would need 400
    // pixels, so s becomes ceil(2.5) = 3. The height is then checked against this already lowered
    // factor.
    double s = ratio;
    if (world.m11() > 1 && world.m22() > 1) {
        s = std::max({world.m11(), world.m22(), ratio});
        if (wPx * s > m_image.width())
            s = std::ceil(m_image.width() / wPx);
        if (hPx * s > m_image.height())
            s = std::ceil(m_image.height() / hPx);
    }

    const QSize target(int(wPx * s), int(hPx * s));
    // The comparison repeats the size calculation of the scaling itself, so repeated paints at one
    // magnification reuse the copy.
    if (m_cache.size() != m_image.size().scaled(target, Qt::KeepAspectRatio)) {
        m_cache = m_image.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_cache.setDevicePixelRatio(ratio);
    }
    // Back to document pixels. The result can be smaller than the set size on one side, because
    // the aspect ratio of the picture is kept.
    const double dw = std::round(m_cache.width() / s);
    const double dh = std::round(m_cache.height() / s);

    // The band starts as the whole page and is cut once across and once down. On a page 800 wide
    // with side margins of 40 and a top margin of 90, top centre gives x from 40 to 760 and y from
    // 0 to 90.
    QRectF band = pageRect;
    if (m_pagePos & Qt::AlignLeft)
        band.setWidth(margins.left());
    if (m_pagePos & Qt::AlignRight) {
        band.setLeft(pageRect.right() - margins.right());
        band.setWidth(margins.right());
    }
    if (m_pagePos & Qt::AlignHCenter) {
        band.setLeft(pageRect.left() + margins.left());
        band.setRight(pageRect.right() - margins.right());
    }
    if (m_pagePos & Qt::AlignTop)
        band.setHeight(margins.top());
    if (m_pagePos & Qt::AlignBottom) {
        band.setTop(pageRect.bottom() - margins.bottom());
        band.setHeight(margins.bottom());
    }
    if (m_pagePos & Qt::AlignVCenter) {
        band.setTop(pageRect.top() + margins.top());
        band.setBottom(pageRect.bottom() - margins.bottom());
    }

    // Left and top apply when no other flag is set. Nothing is clipped: a centred picture larger
    // than its band sticks out equally on both sides.
    double x = band.left();
    if (m_alignment & Qt::AlignRight)
        x = band.right() - dw;
    if (m_alignment & Qt::AlignHCenter)
        x = band.left() + band.width() / 2 - dw / 2;
    double y = band.top();
    if (m_alignment & Qt::AlignBottom)
        y = band.bottom() - dh;
    if (m_alignment & Qt::AlignVCenter)
        y = band.top() + band.height() / 2 - dh / 2;

    painter->drawImage(QRectF(std::round(x), std::round(y), dw, dh), m_cache);
}

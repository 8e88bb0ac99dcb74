/*
 * Turns painting into a list of recorded pictures that can be rasterised or replayed afterwards. A
 * QPainter opened on the device drives the engine: begin() drops the old pages and opens the
 * first, newPage() opens the next, and state changes and drawing calls are passed to the inner
 * engine of the painter recording the current page. end() closes that painter and completes the
 * last picture, so pages are to be read after it. The layout kept by the private class, together
 * with the resolution, gives both the metrics seen while painting and the size of the rendered
 * images.
 */
#include "reports/imagepageddevice.h"

#include "app/changerule.h"

#include <QPainter>
#include <QPicture>
#include <QtGui/private/qtextengine_p.h>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

// ---- ImagePagedDevicePrivate ----------------------------------------------------------------

ImagePagedDevicePrivate::ImagePagedDevicePrivate()
    : m_layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point,
        QMarginsF())
{
}

ImagePagedDevicePrivate::~ImagePagedDevicePrivate() = default;

// The setters store first and then compare what the layout holds with what was asked, since
// QPageLayout may refuse a value; the result tells the caller whether it took.
bool ImagePagedDevicePrivate::setPageLayout(const QPageLayout& newPageLayout)
{
    m_layout = newPageLayout;
    return m_layout.isEquivalentTo(newPageLayout);
}

bool ImagePagedDevicePrivate::setPageSize(const QPageSize& pageSize)
{
    m_layout.setPageSize(pageSize, QMarginsF());
    return m_layout.pageSize().isEquivalentTo(pageSize);
}

bool ImagePagedDevicePrivate::setPageOrientation(QPageLayout::Orientation orientation)
{
    m_layout.setOrientation(orientation);
    return m_layout.orientation() == orientation;
}

bool ImagePagedDevicePrivate::setPageMargins(const QMarginsF& margins, QPageLayout::Unit units)
{
    // Units go first: setUnits() converts the margins already held, and setMargins() reads the new
    // ones in the current units. Margins out of range are refused and the old ones stay, which the
    // comparison below shows as false.
    m_layout.setUnits(units);
    m_layout.setMargins(margins);
    const QMarginsF now = m_layout.margins();
    return m_layout.units() == units && ChangeRule::same(now.left(), margins.left())
        && ChangeRule::same(now.top(), margins.top())
        && ChangeRule::same(now.right(), margins.right())
        && ChangeRule::same(now.bottom(), margins.bottom());
}

QPageLayout ImagePagedDevicePrivate::pageLayout() const
{
    return m_layout;
}

// ---- PicturesPaintEngine --------------------------------------------------------------------

PicturesPaintEngine::PicturesPaintEngine()
    : QPaintEngine(
        PaintEngineFeatures(AllFeatures) & ~PaintEngineFeatures(ObjectBoundingModeGradients))
{
}

PicturesPaintEngine::~PicturesPaintEngine()
{
    // The painter must end before its picture is deleted, so it goes ahead of clearPages().
    delete m_painter;
    clearPages();
}

void PicturesPaintEngine::clearPages()
{
    qDeleteAll(m_pages);
    m_pages.clear();
}

void PicturesPaintEngine::startPage()
{
    auto* picture = new QPicture();
    delete m_painter; // ends the recording of the previous page
    m_painter = new QPainter(picture);
    m_pages.append(picture);
    // Borrowed, not owned: this engine belongs to the picture being recorded, so it has to be
    // fetched anew for each page.
    m_inner = m_painter->paintEngine();
}

bool PicturesPaintEngine::begin(QPaintDevice*)
{
    delete m_painter;
    m_painter = nullptr;
    clearPages();
    startPage();
    return true;
}

bool PicturesPaintEngine::end()
{
    delete m_painter;
    m_painter = nullptr;
    // The pages outlive the painting; with no inner engine, later drawing calls do nothing.
    m_inner = nullptr;
    return true;
}

bool PicturesPaintEngine::newPage()
{
    startPage();
    return true;
}

void PicturesPaintEngine::updateState(const QPaintEngineState& state)
{
    if (m_inner)
        m_inner->updateState(state);
}

void PicturesPaintEngine::drawPath(const QPainterPath& path)
{
    if (m_inner)
        m_inner->drawPath(path);
}

void PicturesPaintEngine::drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode)
{
    if (m_inner)
        m_inner->drawPolygon(points, pointCount, mode);
}

void PicturesPaintEngine::drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr)
{
    if (m_inner)
        m_inner->drawPixmap(r, pm, sr);
}

void PicturesPaintEngine::drawTextItem(const QPointF& p, const QTextItem& textItem)
{
    if (!m_inner)
        return;
    // QPainter hands engines a QTextItemInt, Qt's private form of the item, and its characters can
    // be reached only through this cast.
    const auto& item = static_cast<const QTextItemInt&>(textItem);
    if (!(textItem.renderFlags() & QTextItem::RightToLeft) || item.num_chars == 0) {
        m_inner->drawTextItem(p, textItem);
        return;
    }
    // A picture keeps an item's characters and lays them out again left to right when it is
    // played: the blanks and brackets of a right-to-left run would turn round ("(05:59"
    // after an Arabic word). Marks of that direction on both sides keep the run as it was laid
    // out; they draw nothing.
    const QString text = QChar(0x200F) + QString(item.chars, item.num_chars) + QChar(0x200F);
    // A shallow copy that keeps the glyphs and replaces the characters: the six of "(05:59" become
    // eight. It points into the local text, which therefore has to live until the call below
    // returns.
    QTextItemInt marked = item;
    marked.chars = text.unicode();
    marked.num_chars = int(text.size());
    m_inner->drawTextItem(p, marked);
}

void PicturesPaintEngine::drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& s)
{
    if (m_inner)
        m_inner->drawTiledPixmap(r, pixmap, s);
}

QPaintEngine::Type PicturesPaintEngine::type() const
{
    return QPaintEngine::Picture;
}

// ---- ImagePagedDevice -----------------------------------------------------------------------

ImagePagedDevice::ImagePagedDevice()
    : QPagedPaintDevice(new ImagePagedDevicePrivate)
{
}

ImagePagedDevice::~ImagePagedDevice() = default;

bool ImagePagedDevice::newPage()
{
    return m_engine.newPage();
}

QPaintEngine* ImagePagedDevice::paintEngine() const
{
    return &m_engine;
}

int ImagePagedDevice::metric(PaintDeviceMetric metric) const
{
    // Sizes are those of the paint rectangle, the page less its margins: A4 portrait without
    // margins gives 210 by 297 mm, and side margins of 10 mm leave a width of 190.
    const QPageLayout layout = pageLayout();
    switch (metric) {
    case PdmWidth:
        return layout.paintRectPixels(m_resolution).width();
    case PdmHeight:
        return layout.paintRectPixels(m_resolution).height();
    case PdmWidthMM:
        return qRound(layout.paintRect(QPageLayout::Millimeter).width());
    case PdmHeightMM:
        return qRound(layout.paintRect(QPageLayout::Millimeter).height());
    case PdmNumColors:
        return std::numeric_limits<int>::max();
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
        return m_resolution;
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 1200;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        qWarning("ImagePagedDevice::metric: Invalid metric command");
        return 0;
    }
}

QList<QImage> ImagePagedDevice::renderPages() const
{
    QList<QImage> images;
    // Pictures are drawn unscaled, so the resolution must still be the one they were recorded at;
    // a changed one would alter the image size but not the drawing.
    const QSize size = pageLayout().paintRectPixels(m_resolution).size();
    for (const QPicture* picture : m_engine.pages()) {
        QImage image(size, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels until it is filled.
        image.fill(m_background);
        QPainter painter(&image);
        painter.drawPicture(0, 0, *picture);
        painter.end();
        images.append(image);
    }
    return images;
}

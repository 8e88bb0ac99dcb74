#pragma once

#include <QtGui/private/qpagedpaintdevice_p.h>

#include <QList>
#include <QPageLayout>
#include <QPaintEngine>

class QPainter;
class QPicture;

// The page layout of an ImagePagedDevice: A4, portrait, no margins, in points.
class ImagePagedDevicePrivate : public QPagedPaintDevicePrivate
{
public:
    ImagePagedDevicePrivate();
    ~ImagePagedDevicePrivate() override;

    bool setPageLayout(const QPageLayout& newPageLayout) override;
    bool setPageSize(const QPageSize& pageSize) override;
    bool setPageOrientation(QPageLayout::Orientation orientation) override;
    bool setPageMargins(const QMarginsF& margins, QPageLayout::Unit units) override;
    QPageLayout pageLayout() const override;

private:
    QPageLayout m_layout;
};

// Records each page as a QPicture: a painter opened on a fresh picture per page receives
// every drawing call in device coordinates, so nothing is rasterised while printing.
class PicturesPaintEngine : public QPaintEngine
{
public:
    PicturesPaintEngine();
    ~PicturesPaintEngine() override;

    const QList<QPicture*>& pages() const { return m_pages; }

    bool begin(QPaintDevice* device) override;
    bool end() override;
    bool newPage();

    void updateState(const QPaintEngineState& state) override;
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override;
    void drawTextItem(const QPointF& p, const QTextItem& textItem) override;
    void drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& s) override;
    Type type() const override;

private:
    // Opens the painter on a new picture, ending the previous one.
    void startPage();
    void clearPages();

    QList<QPicture*> m_pages;
    QPaintEngine* m_inner = nullptr;
    QPainter* m_painter = nullptr;
};

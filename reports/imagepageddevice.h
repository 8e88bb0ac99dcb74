#pragma once

#include "reports/imagepageddevice_p.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPagedPaintDevice>

// A paged paint device that records every page and renders the pages as pictures at a chosen
// resolution afterwards. Printing a report onto it gives its page pictures.
class ImagePagedDevice : public QPagedPaintDevice
{
public:
    ImagePagedDevice();
    ~ImagePagedDevice() override;

    int resolution() const { return m_resolution; }
    void setResolution(int dpi) { m_resolution = dpi; }

    // One picture per recorded page, the size of the page's paint rectangle at the resolution,
    // white where nothing was drawn. The pages stay recorded.
    QList<QImage> renderPages() const;
    int pageCount() const { return m_engine.pages().size(); }
    // The recorded pages, to be replayed onto another painter.
    const QList<QPicture*>& pages() const { return m_engine.pages(); }

    bool newPage() override;
    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    // paintEngine() is const in QPaintDevice, the engine is not.
    mutable PicturesPaintEngine m_engine;
    int m_resolution = 300;
    QColor m_background = Qt::white;
};

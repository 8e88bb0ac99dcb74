#pragma once

#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>
#include <QString>

// The geometry of a portrait page of an ISO A format: its size and margins in millimetres and
// the same in document pixels (the screen's logical resolution; widths with the horizontal,
// heights with the vertical one).
class PageMetrics
{
public:
    explicit PageMetrics(
        QPageSize::PageSizeId format = QPageSize::A4, const QMarginsF& mmMargins = QMarginsF());

    void update(QPageSize::PageSizeId format, const QMarginsF& mmMargins);

    QPageSize::PageSizeId pageFormat() const { return m_format; }
    QSizeF mmPageSize() const { return m_mmPageSize; }
    QMarginsF mmPageMargins() const { return m_mmMargins; }
    QSizeF pxPageSize() const { return m_pxPageSize; }
    QMarginsF pxPageMargins() const { return m_pxMargins; }

    static double mmToInches(double mm);
    // Millimetres as document pixels, unrounded.
    static double mmToPx(double mm, bool horizontal = true);
    // "A0" .. "A6"; an empty text for every other format.
    static QString stringFromPageSizeId(QPageSize::PageSizeId format);

private:
    QPageSize::PageSizeId m_format = QPageSize::A4;
    QSizeF m_mmPageSize;
    QMarginsF m_mmMargins;
    QSizeF m_pxPageSize;
    QMarginsF m_pxMargins;
};

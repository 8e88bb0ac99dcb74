/*
 * Turns a paper format and margins in millimetres into document pixels and keeps both forms. The
 * constructor and update share one path, which recalculates the pixel values together, so they
 * stay in step with the millimetres.
 */
#include "reports/pagemetrics.h"

#include "app/utilsgui.h"

PageMetrics::PageMetrics(QPageSize::PageSizeId format, const QMarginsF& mmMargins)
{
    update(format, mmMargins);
}

void PageMetrics::update(QPageSize::PageSizeId format, const QMarginsF& mmMargins)
{
    m_format = format;
    m_mmPageSize = QPageSize(format).size(QPageSize::Millimeter);
    m_mmMargins = mmMargins;
    m_pxPageSize = QSizeF(mmToPx(m_mmPageSize.width(), true), mmToPx(m_mmPageSize.height(), false));
    m_pxMargins = QMarginsF(mmToPx(mmMargins.left(), true), mmToPx(mmMargins.top(), false),
        mmToPx(mmMargins.right(), true), mmToPx(mmMargins.bottom(), false));
}

double PageMetrics::mmToInches(double mm)
{
    return mm / 25.4;
}

double PageMetrics::mmToPx(double mm, bool horizontal)
{
    // The flag is negated because defaultDpi is asked with false for widths and true for heights.
    // At 96 dots per inch, 25.4 mm become 96 pixels.
    return mmToInches(mm) * defaultDpi(!horizontal);
}

QString PageMetrics::stringFromPageSizeId(QPageSize::PageSizeId format)
{
    switch (format) {
    case QPageSize::A0:
        return QStringLiteral("A0");
    case QPageSize::A1:
        return QStringLiteral("A1");
    case QPageSize::A2:
        return QStringLiteral("A2");
    case QPageSize::A3:
        return QStringLiteral("A3");
    case QPageSize::A4:
        return QStringLiteral("A4");
    case QPageSize::A5:
        return QStringLiteral("A5");
    case QPageSize::A6:
        return QStringLiteral("A6");
    default:
        return QString();
    }
}

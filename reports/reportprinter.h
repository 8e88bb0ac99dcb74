#pragma once

#include "reports/pagemetrics.h"

#include <QMarginsF>
#include <QObject>
#include <QPageSize>
#include <QPrinter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

class GridPagePainter;
class PageElement;
class QPagedPaintDevice;
class QPainter;
class QTextDocument;

// The page setup of one kind of printed document (A-format, margins, page numbers, logo,
// header and footer), kept in the settings store under its settings name, and the engine that
// prints a rich-text document page by page with those decorations. Construction loads the
// setup, destruction stores it.
class ReportPrinter : public QObject
{
    Q_OBJECT

public:
    ReportPrinter(const QString& settingsName, QObject* parent = nullptr);
    ~ReportPrinter() override;

    QString settingsName() const { return m_settingsName; }

    // The first element of that name (case-sensitive), or null.
    PageElement* pageElement(const QString& name) const;
    PageElement* addPageElement(const QString& name);
    const QVector<PageElement*>& pageElements() const { return m_elements; }

    QPageSize::PageSizeId getPageFormat() const { return m_metrics.pageFormat(); }
    QString getPageFormatName() const;
    QSizeF getPageSize() const { return m_metrics.mmPageSize(); }
    QSizeF getPxPageSize() const { return m_metrics.pxPageSize(); }
    QMarginsF getPageMargins() const { return m_metrics.mmPageMargins(); }
    QMarginsF getTotalPageMargins() const { return m_totalMargins; }
    const PageMetrics& pageMetrics() const { return m_metrics; }

    // A new format starts with zero margins.
    void setPageFormat(QPageSize::PageSizeId format);
    void setPageMargins(const QMarginsF& mmMargins);

    bool showPageNumbers() const { return m_showPageNumbers; }
    void setShowPageNumbers(bool show);
    Qt::Alignment pageNumbersAlignment() const { return m_pageNumbersAlignment; }
    void setPageNumbersAlignment(Qt::Alignment alignment);
    int pageNumbersFontSize() const { return m_pageNumbersFontSize; }
    void setPageNumbersFontSize(int size);

    void load();
    void save() const;

    // Each side: the larger of the page margin and what the elements take.
    void updateTotalMargins();
    // Lays the document out on pages of that size (document pixels) inside the total margins;
    // a height of -1 makes an unpaginated document.
    void updateDocumentMargins(QTextDocument* document, const QSizeF& pageSize);

    // The decorations of one page: elements, then the page number.
    void paintAddItems(
        QPainter* painter, const QRectF& pageRect, const QMarginsF& margins, int pageNumber) const;
    void paintPageNumbers(
        QPainter* painter, const QRectF& pageRect, const QMarginsF& margins, int pageNumber) const;
    // A document of text and plain grid tables may be drawn by GridPagePainter, to the same
    // pixels at a fraction of the text engine's cost; off by default.
    bool drawsPlainGrids() const { return m_drawsPlainGrids; }
    void setDrawsPlainGrids(bool on) { m_drawsPlainGrids = on; }

    // Draws page n (from 1) of the document into the body rectangle with its decorations;
    // grid, when given, draws the document's part.
    void printPage(int pageNumber, QPainter* painter, QTextDocument* document, const QRectF& body,
        const GridPagePainter* grid = nullptr) const;
    // Prints pages first..last (0 and 0: all) in the order, copies times, collated or not.
    // False when nothing could be painted or the device refused a new page; the run then
    // stops where it is.
    bool print(QPagedPaintDevice* device, QTextDocument* document, int firstPage, int lastPage,
        QPrinter::PageOrder order, int copies, bool collate) const;

    // The pages of a run, in printing order (copies and collation included).
    static QVector<int> pageSequence(int firstPage, int lastPage, int pageCount,
        QPrinter::PageOrder order, int copies, bool collate);

private:
    QString m_settingsName;
    bool m_showPageNumbers = true;
    Qt::Alignment m_pageNumbersAlignment = Qt::AlignRight | Qt::AlignBottom;
    int m_pageNumbersFontSize = 9;
    bool m_drawsPlainGrids = false;
    PageMetrics m_metrics;
    QMarginsF m_totalMargins;
    QVector<PageElement*> m_elements;
};

/*
 * Keeps the page setup of one kind of report (margins, page numbers, logo, header and footer) and
 * prints rich-text documents with it. The constructor takes the defaults, reads the stored setup
 * over them and then fixes the places of the elements; the destructor stores the setup again. The
 * total margins are the shared state: the setters recompute them, updateDocumentMargins() puts
 * them on a document's root frame, and painting places the elements and page numbers by them.
 * print() does not set them on a paginated document, so updateDocumentMargins() has to run before
 * it. For each page print() draws the text first and the decorations over it.
 */
#include "reports/reportprinter.h"

#include "app/appconfig.h"
#include "app/changerule.h"
#include "app/utilsgui.h"
#include "reports/gridpagepainter.h"
#include "reports/pagedefaults.h"
#include "reports/pageelement.h"
#include "reports/reportdocument.h"
#include "reports/reportkeys.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

using ReportKeys::key;

namespace {

// Sizes and margins are computed doubles, so zero is tested with a tolerance. A negative size is
// not zero here.
bool isZero(double value)
{
    return std::abs(value) <= 1e-12;
}

bool allZero(const QMarginsF& m)
{
    return isZero(m.left()) && isZero(m.top()) && isZero(m.right()) && isZero(m.bottom());
}

} // namespace

ReportPrinter::ReportPrinter(const QString& settingsName, QObject* parent)
    : QObject(parent)
    , m_settingsName(settingsName)
    , m_showPageNumbers(PageDefaults::showPageNumbers())
    , m_pageNumbersAlignment(PageDefaults::pageNumbersAlignment())
    , m_pageNumbersFontSize(PageDefaults::pageNumbersFontSize())
{
    // The format comes before load(), since setPageFormat() passes on empty margins and would drop
    // the stored ones.
    setPageFormat(QPageSize::A4);

    // The elements are painted in the order they are added, so header and footer go over the logo
    // where they overlap.
    PageElement* logo = addPageElement(key(ReportKeys::ElementLogo));
    PageElement* header = addPageElement(key(ReportKeys::ElementHeader));
    PageElement* footer = addPageElement(key(ReportKeys::ElementFooter));

    // These defaults have to be in place before load(), which lets stored values replace them.
    header->setAlignment(PageDefaults::headerAlignment());
    header->setSizemm(PageDefaults::headerSizemm());
    header->setImage(PageDefaults::headerImage());
    footer->setAlignment(PageDefaults::footerAlignment());
    footer->setSizemm(PageDefaults::footerSizemm());
    footer->setImage(PageDefaults::footerImage());

    load();

    // Stored sizes, alignments and pictures of header and footer count; their places and the
    // whole logo are the program's own.
    header->setPagePos(PageDefaults::headerPos());
    footer->setPagePos(PageDefaults::footerPos());
    logo->setPagePos(PageDefaults::logoPos());
    logo->setAlignment(PageDefaults::logoAlignment());
    logo->setSizemm(PageDefaults::logoSizemm());
    logo->setImage(PageDefaults::logoImage());

    updateTotalMargins();
}

// The elements store their own settings, so they are deleted only after save().
ReportPrinter::~ReportPrinter()
{
    save();
    qDeleteAll(m_elements);
}

// The printer keeps ownership of the element returned; an unknown name gives null.
PageElement* ReportPrinter::pageElement(const QString& name) const
{
    for (PageElement* element : m_elements) {
        if (element->name() == name)
            return element;
    }
    return nullptr;
}

// The list owns the new element until the destructor deletes it.
PageElement* ReportPrinter::addPageElement(const QString& name)
{
    auto* element = new PageElement(name);
    m_elements.append(element);
    return element;
}

QString ReportPrinter::getPageFormatName() const
{
    return PageMetrics::stringFromPageSizeId(m_metrics.pageFormat());
}

// Passes empty margins along with the format, so a caller that wants margins sets them afterwards
// with setPageMargins().
void ReportPrinter::setPageFormat(QPageSize::PageSizeId format)
{
    m_metrics.update(format, QMarginsF());
    updateTotalMargins();
}

void ReportPrinter::setPageMargins(const QMarginsF& mmMargins)
{
    m_metrics.update(m_metrics.pageFormat(), mmMargins);
    updateTotalMargins();
}

void ReportPrinter::setShowPageNumbers(bool show)
{
    if (ChangeRule::assign(m_showPageNumbers, show))
        updateTotalMargins();
}

void ReportPrinter::setPageNumbersAlignment(Qt::Alignment alignment)
{
    if (ChangeRule::assign(m_pageNumbersAlignment, alignment))
        updateTotalMargins();
}

void ReportPrinter::setPageNumbersFontSize(int size)
{
    if (ChangeRule::assign(m_pageNumbersFontSize, size))
        updateTotalMargins();
}

// The margins are read into a local value and applied once the group is closed. The elements load
// after that too, because they open groups of their own, named after the settings name. The last
// update then takes in the sizes they have loaded.
void ReportPrinter::load()
{
    AppConfig* config = AppConfig::instance();
    const QMarginsF defaults = PageDefaults::pageMargins();
    config->beginGroup(m_settingsName);
    const QMarginsF margins(config->intValue(key(ReportKeys::PageMarginLeft), int(defaults.left())),
        config->intValue(key(ReportKeys::PageMarginTop), int(defaults.top())),
        config->intValue(key(ReportKeys::PageMarginRight), int(defaults.right())),
        config->intValue(key(ReportKeys::PageMarginBottom), int(defaults.bottom())));
    setShowPageNumbers(
        config->boolValue(key(ReportKeys::ShowPageNumbers), PageDefaults::showPageNumbers()));
    setPageNumbersAlignment(Qt::Alignment(config->intValue(
        key(ReportKeys::PageNumbersAlignment), int(PageDefaults::pageNumbersAlignment()))));
    setPageNumbersFontSize(config->intValue(
        key(ReportKeys::PageNumbersFontSize), PageDefaults::pageNumbersFontSize()));
    config->endGroup();

    setPageMargins(margins);
    for (PageElement* element : qAsConst(m_elements))
        element->load(m_settingsName);
    updateTotalMargins();
}

void ReportPrinter::save() const
{
    AppConfig* config = AppConfig::instance();
    // A margin of 12.7 mm is stored as 12, and the next load() gives 12.
    const QMarginsF margins = m_metrics.mmPageMargins();
    config->beginGroup(m_settingsName);
    // Whole millimetres, cut rather than rounded.
    config->setValue(key(ReportKeys::PageMarginLeft), int(margins.left()));
    config->setValue(key(ReportKeys::PageMarginTop), int(margins.top()));
    config->setValue(key(ReportKeys::PageMarginRight), int(margins.right()));
    config->setValue(key(ReportKeys::PageMarginBottom), int(margins.bottom()));
    config->setValue(key(ReportKeys::ShowPageNumbers), m_showPageNumbers);
    config->setValue(key(ReportKeys::PageNumbersAlignment), int(m_pageNumbersAlignment));
    config->setValue(key(ReportKeys::PageNumbersFontSize), m_pageNumbersFontSize);
    config->endGroup();
    for (const PageElement* element : m_elements)
        element->save(m_settingsName);
}

// Takes the largest margin on each side instead of adding them up. With a top page margin of 40
// pixels and a header that needs 90, the text starts at 90, and the header lies inside that space.
// Has to run again after any change to the margins or to an element.
void ReportPrinter::updateTotalMargins()
{
    QMarginsF total = m_metrics.pxPageMargins();
    for (const PageElement* element : qAsConst(m_elements)) {
        const QMarginsF m = element->marginsPx();
        total.setLeft(std::max(total.left(), m.left()));
        total.setTop(std::max(total.top(), m.top()));
        total.setRight(std::max(total.right(), m.right()));
        total.setBottom(std::max(total.bottom(), m.bottom()));
    }
    m_totalMargins = total;
}

// Page size and root frame are touched only when they differ, because either change makes the
// document lay itself out again. Null documents are ignored.
void ReportPrinter::updateDocumentMargins(QTextDocument* document, const QSizeF& pageSize)
{
    if (!document)
        return;
    const QSizeF current = document->pageSize();
    if (!ChangeRule::same(current.width(), pageSize.width())
        || !ChangeRule::same(current.height(), pageSize.height()))
        document->setPageSize(pageSize);

    // An element may have been changed through the pointer pageElement() returns, without the
    // printer knowing, so the totals are computed afresh before they are compared.
    updateTotalMargins();

    QTextFrame* root = document->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    if (ChangeRule::same(format.leftMargin(), m_totalMargins.left())
        && ChangeRule::same(format.topMargin(), m_totalMargins.top())
        && ChangeRule::same(format.rightMargin(), m_totalMargins.right())
        && ChangeRule::same(format.bottomMargin(), m_totalMargins.bottom()))
        return;
    format.setLeftMargin(m_totalMargins.left());
    format.setTopMargin(m_totalMargins.top());
    format.setRightMargin(m_totalMargins.right());
    format.setBottomMargin(m_totalMargins.bottom());
    root->setFrameFormat(format);
}

// Runs after the page's text, with the painter back in page coordinates. The test for room looks
// at the page's own margins, not at the totals: with page margins of zero and a header 90 pixels
// high, the header is drawn but no number.
void ReportPrinter::paintAddItems(
    QPainter* painter, const QRectF& pageRect, const QMarginsF& margins, int pageNumber) const
{
    for (const PageElement* element : m_elements)
        element->paint(painter, pageRect, margins);
    // A page without margins has no room for its number.
    if (allZero(m_metrics.pxPageMargins()))
        return;
    if (m_showPageNumbers)
        paintPageNumbers(painter, pageRect, margins, pageNumber);
}

// Draws the number in the strip of the top or bottom margin, between the left and right margins.
// On a page 1000 pixels high with a bottom margin of 60, the strip runs from 940 to 1000. The
// painter is shared by all pages, so its pen and font are put back at the end.
void ReportPrinter::paintPageNumbers(
    QPainter* painter, const QRectF& pageRect, const QMarginsF& margins, int pageNumber) const
{
    if (!painter)
        return;
    QRectF strip = pageRect.adjusted(margins.left(), 0, -margins.right(), 0);
    Qt::Alignment alignment = m_pageNumbersAlignment;
    if (alignment & Qt::AlignTop) {
        strip.setHeight(margins.top());
        // The top or bottom flag has chosen the strip; inside it the number is centred vertically,
        // while the horizontal flags stay as they were.
        alignment = (alignment & ~Qt::AlignTop) | Qt::AlignVCenter;
    } else if (alignment & Qt::AlignBottom) {
        strip.setTop(pageRect.bottom() - margins.bottom());
        strip.setHeight(margins.bottom());
        alignment = (alignment & ~Qt::AlignBottom) | Qt::AlignVCenter;
    } else {
        // An alignment with neither top nor bottom has no margin strip to go into, so no number is
        // drawn.
        return;
    }

    const QPen oldPen = painter->pen();
    const QFont oldFont = painter->font();
    QFont font = painter->font();
    double size = m_pageNumbersFontSize;
    // The painter's scale already magnifies the font on a printer or page picture.
    const double m22 = painter->worldTransform().m22();
    // With a size of 10 and a vertical scale of 12.5 the font is set to 0.8 points, which the
    // scale brings back to 10. A scale of zero or below is left out, as it would give no usable
    // font size.
    if (m22 > 0)
        size /= m22;
    font.setPointSizeF(size);
    painter->setFont(font);
    painter->setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawText(strip, int(alignment), QString::number(pageNumber));
    painter->setPen(oldPen);
    painter->setFont(oldFont);
}

// The document is one tall column in which page n starts at (n - 1) times the page height. For
// page 3 at a height of 1000 the painter moves up by 2000 and shows the part from 2000 to 3000.
// The clip is set after the move, so it is in document coordinates and keeps the neighbouring
// pages out.
void ReportPrinter::printPage(int pageNumber, QPainter* painter, QTextDocument* document,
    const QRectF& body, const GridPagePainter* grid) const
{
    painter->save();
    painter->translate(body.left(), body.top() - (pageNumber - 1) * body.height());
    const QRectF view(0, (pageNumber - 1) * body.height(), body.width(), body.height());
    painter->setClipRect(view);
    // The text layout sets the pen of every line it draws and puts the painter's pen back
    // afterwards; the cell borders of a table are filled without a pen. With no pen in between,
    // a border changes no pen, which a PDF would otherwise write out twice per cell edge.
    painter->setPen(Qt::NoPen);

    QAbstractTextDocumentLayout::PaintContext context;
    // A position of -1 draws no text cursor.
    context.cursorPosition = -1;
    context.clip = view;
    // Printed text is black whatever the theme.
    context.palette = QGuiApplication::palette();
    context.palette.setColor(QPalette::Text, Qt::black);
    // The grid painter replaces the layout's own drawing for the whole page, with the same view
    // and palette.
    if (grid)
        grid->paintPage(painter, view, context.palette);
    else
        document->documentLayout()->draw(painter, context);
    painter->restore();

    // The restore has undone the shift and the clip, so the decorations are placed relative to the
    // page and not to the document's column.
    paintAddItems(painter, body, m_totalMargins, pageNumber);
}

// Lists the page numbers in printing order. Pages 2 to 4 in two copies give 2 3 4 2 3 4 when
// collated and 2 2 3 3 4 4 when not. No copies give an empty list. The page count matters only
// when both bounds are 0, which means the whole document; even an empty one then gives page 1.
QVector<int> ReportPrinter::pageSequence(
    int firstPage, int lastPage, int pageCount, QPrinter::PageOrder order, int copies, bool collate)
{
    QVector<int> result;
    if (copies <= 0)
        return result;
    if (firstPage == 0 && lastPage == 0) {
        firstPage = 1;
        lastPage = std::max(pageCount, 1);
    }
    // Pages are counted from 1; a 0 or negative bound would print the space before page 1.
    firstPage = std::max(firstPage, 1);
    lastPage = std::max(lastPage, 1);

    QVector<int> pages;
    const int low = std::min(firstPage, lastPage);
    const int high = std::max(firstPage, lastPage);
    // A range given backwards and the last-page-first order both mean counting down, and together
    // they do not cancel out: 4 to 2 gives 4 3 2 either way.
    const bool down = order == QPrinter::LastPageFirst || firstPage > lastPage;
    for (int i = 0; i <= high - low; ++i)
        pages.append(down ? high - i : low + i);

    if (collate) {
        for (int c = 0; c < copies; ++c)
            result += pages;
    } else {
        for (int page : qAsConst(pages))
            result.append(QVector<int>(copies, page));
    }
    return result;
}

// A document with a page size is scaled to fill the device's page; one without is cloned and laid
// out for the device. The result is false for a null argument, when painting cannot start and when
// the device refuses a new page.
bool ReportPrinter::print(QPagedPaintDevice* device, QTextDocument* document, int firstPage,
    int lastPage, QPrinter::PageOrder order, int copies, bool collate) const
{
    if (!device || !document)
        return false;

    const QSizeF pageSize = document->pageSize();
    const bool paginated = pageSize.width() >= 0 && pageSize.height() >= 0
        && !(isZero(pageSize.width()) && isZero(pageSize.height()));

    const QPageLayout layout = device->pageLayout();
    const double deviceMargin = !paginated && allZero(layout.margins()) ? 2 : 0;
    // Set before the painter starts, so the first page and the width and height read below already
    // follow these margins.
    device->setPageMargins(
        QMarginsF(deviceMargin, deviceMargin, deviceMargin, deviceMargin), layout.units());

    QPainter painter(device);
    // The painter stays inactive when the device cannot begin, for example when its output cannot
    // be opened.
    if (!painter.isActive())
        return false;

    QTextDocument* printed = document;
    std::unique_ptr<QTextDocument> clone;
    QRectF body(0, 0, pageSize.width(), pageSize.height());
    if (paginated) {
        double sourceDpiX = defaultDpi(false);
        double sourceDpiY = sourceDpiX;
        if (QPaintDevice* layoutDevice = document->documentLayout()->paintDevice()) {
            sourceDpiX = layoutDevice->logicalDpiX();
            sourceDpiY = layoutDevice->logicalDpiY();
        }
        // The first scale turns layout pixels into device pixels, the second corrects what is left
        // so that the page fills the device exactly. From 96 to 1200 dpi the first is 12.5; a page
        // 800 wide then measures 10000, and on a device 9900 wide the second is 0.99. Together
        // they are the device's width divided by the page's.
        const double fx = device->logicalDpiX() / sourceDpiX;
        const double fy = device->logicalDpiY() / sourceDpiY;
        painter.scale(fx, fy);
        painter.scale(
            device->width() / (pageSize.width() * fx), device->height() / (pageSize.height() * fy));
    } else {
        // Working on a clone leaves the caller's document with its own layout and page size.
        clone.reset(document->clone(document));
        // The clone loses the layouts' extra formats (spell marks, search hits); bring them.
        QTextBlock source = document->begin();
        QTextBlock target = clone->begin();
        for (; source.isValid() && target.isValid(); source = source.next(), target = target.next())
            target.layout()->setFormats(source.layout()->formats());
        // The clone is measured with the device's own resolution, so this branch needs no painter
        // scale.
        clone->documentLayout()->setPaintDevice(painter.device());
        // 2 cm round the text, in device pixels.
        const int margin = int(device->logicalDpiY() * 0.7874015748031495);
        // At 1200 dpi the margin is 944.88 pixels, cut to 944, on all four sides.
        QTextFrameFormat format = clone->rootFrame()->frameFormat();
        format.setMargin(margin);
        clone->rootFrame()->setFrameFormat(format);
        body = QRectF(0, 0, device->width(), device->height());
        // Page size and body have to be equal, since printPage() finds a page by multiples of the
        // body's height.
        clone->setPageSize(body.size());
        printed = clone.get();
    }

    // Cleared before the first page and again after the last, so what the elements cache serves
    // one print run only.
    for (PageElement* element : m_elements)
        element->clearCache();

    // A report document set for it brings its own, which may stand for tables it laid out.
    const auto* report = qobject_cast<const ReportDocument*>(printed);
    const GridPagePainter* grid = report ? report->gridPainter() : nullptr;
    std::unique_ptr<GridPagePainter> ownGrid;
    // A clone is a plain QTextDocument without a grid painter, and this branch leaves it out too,
    // so unpaginated text is drawn by its layout.
    if (!grid && paginated && m_drawsPlainGrids) {
        ownGrid = GridPagePainter::create(printed);
        grid = ownGrid.get();
    }

    const QVector<int> pages
        = pageSequence(firstPage, lastPage, printed->pageCount(), order, copies, collate);
    bool complete = true;
    for (int i = 0; i < pages.size(); ++i) {
        // The device starts with its first page open, so a new one is asked for only between
        // pages. A refusal ends the loop, but the cleanup below still runs.
        if (i > 0 && !device->newPage()) {
            complete = false;
            break;
        }
        printPage(pages.at(i), &painter, printed, body, grid);
    }

    for (PageElement* element : m_elements)
        element->clearCache();
    // The clone's layout refers to the paint device, so the clone goes before painting on it ends.
    clone.reset();
    painter.end();
    return complete;
}

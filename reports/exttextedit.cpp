// The page view of the report editor: page setup, layout on pages, painting of the pages and
// their decorations. The pictures live in exttexteditimages.cpp.

#include "reports/exttextedit.h"

#include "app/thememanager.h"
#include "reports/exttextedit_p.h"
#include "reports/reportdocument.h"
#include "reports/reportprinter.h"
#include "reports/rubberbandwidget.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>

namespace {

QColor grey(int level)
{
    return QColor(level, level, level);
}

} // namespace

ExtTextEdit::ExtTextEdit(const QString& settingsName, QWidget* parent)
    : QTextEdit(parent)
{
    // Hovering over a picture shows its frame without a pressed button.
    setMouseTracking(true);
    // Pictures only from the document's own resources, the program and http(s).
    setDocument(new ReportDocument(this));
    setTextColor(Qt::black);

    m_printer = new ReportPrinter(settingsName, this);
    const double ratio = devicePixelRatioF();
    m_lineWidth = ratio < 1 ? 1.0 : 1.0 / ratio;

    m_resizeImageAction = new QAction(tr("Resize image..."), this);
    m_copyImageAction = new QAction(tr("Copy image to clipboard"), this);
    connect(m_resizeImageAction, &QAction::triggered, this, &ExtTextEdit::resizeImage);
    connect(m_copyImageAction, &QAction::triggered, this, &ExtTextEdit::copyImageToClipboard);

    m_rubberBand = new RubberBandWidget(viewport());
    m_rubberBand->hide();

    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    documentChanged();
    connect(this, &QTextEdit::textChanged, this, &ExtTextEdit::documentChanged);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ExtTextEdit::scrollChanged);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this,
        &ExtTextEdit::verticalScrollRangeChanged);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &ExtTextEdit::scrollChanged);
}

// The printer, a child, stores the page setup as it goes.
ExtTextEdit::~ExtTextEdit() = default;

QPageSize::PageSizeId ExtTextEdit::getPageFormat() const
{
    return m_printer->getPageFormat();
}

QString ExtTextEdit::getPageFormatName() const
{
    return m_printer->getPageFormatName();
}

QSizeF ExtTextEdit::getPageSize() const
{
    return m_printer->getPageSize();
}

QMarginsF ExtTextEdit::getPageMargins() const
{
    return m_printer->getPageMargins();
}

void ExtTextEdit::setPageMargins(const QMarginsF& margins)
{
    m_printer->setPageMargins(margins);
    repaint();
}

bool ExtTextEdit::showPageNumbers() const
{
    return m_printer->showPageNumbers();
}

void ExtTextEdit::setShowPageNumbers(bool show)
{
    m_printer->setShowPageNumbers(show);
    repaint();
}

Qt::Alignment ExtTextEdit::pageNumbersAlignment() const
{
    return m_printer->pageNumbersAlignment();
}

void ExtTextEdit::setPageNumbersAlignment(Qt::Alignment align)
{
    m_printer->setPageNumbersAlignment(align);
    repaint();
}

int ExtTextEdit::pageNumbersFontSize() const
{
    return m_printer->pageNumbersFontSize();
}

void ExtTextEdit::setPageNumbersFontSize(int size)
{
    m_printer->setPageNumbersFontSize(size);
    repaint();
}

PageElement* ExtTextEdit::pageElement(const QString& name) const
{
    return m_printer->pageElement(name);
}

int ExtTextEdit::getPageCount() const
{
    return document()->pageCount();
}

void ExtTextEdit::setUsePageMode(bool use)
{
    if (use == m_usePageMode)
        return;
    m_usePageMode = use;
    // The theme draws the grey surround for this class; without a frame the viewport is
    // exactly the page and its shadow wide.
    setProperty("class", use ? QStringLiteral("pagestexteditor") : QString());
    setFrameShape(use ? QFrame::NoFrame : QFrame::StyledPanel);
    viewport()->setStyleSheet(use ? QStringLiteral("background: white") : QString());
    style()->unpolish(this);
    style()->polish(this);
    m_baseResizePending = true;
    repaint();
    // Pages carry their numbers; the flow has none.
    setShowPageNumbers(use);
}

void ExtTextEdit::setAddSpaceToBottom(bool addspace)
{
    if (addspace == m_addSpaceToBottom)
        return;
    m_addSpaceToBottom = addspace;
    repaint();
}

void ExtTextEdit::updateDocument()
{
    updateViewportMargins();
    updateVerticalScrollRange();
    updateHorizontalScrollRange();
}

void ExtTextEdit::documentChanged()
{
    QTextDocument* current = document();
    if (current == m_connectedDocument)
        return;
    m_connectedDocument = current;
    connect(current->documentLayout(), &QAbstractTextDocumentLayout::update, this,
        &ExtTextEdit::updateDocumentGeometry);
}

QSizeF ExtTextEdit::documentPageSize() const
{
    return m_usePageMode ? m_printer->getPxPageSize()
                         : QSizeF(width() - verticalScrollBar()->width(), -1);
}

void ExtTextEdit::updateDocumentGeometry()
{
    // The page's margins come from the page setup: fitting them is no edit of the document.
    QTextDocument* doc = document();
    const bool modified = doc->isModified();
    m_printer->updateDocumentMargins(doc, documentPageSize());
    doc->setModified(modified);
}

void ExtTextEdit::updateViewportMargins()
{
    if (!m_usePageMode) {
        setViewportMargins(0, 0, 0, 0);
    } else {
        const QScrollBar* vbar = verticalScrollBar();
        const QScrollBar* hbar = horizontalScrollBar();
        setViewportMargins(
            PageView::viewportMargins(size(), m_printer->getPxPageSize(), document()->pageCount(),
                vbar->isVisible() ? vbar->width() : 0, hbar->isVisible() ? hbar->height() : 0));
    }
    updateDocumentGeometry();
}

void ExtTextEdit::updateVerticalScrollRange()
{
    const int viewportHeight = viewport()->height();
    int maximum = m_usePageMode ? PageView::pageScrollMaximum(
                      document()->pageCount(), m_printer->getPxPageSize().height(), viewportHeight)
                                : PageView::flowScrollMaximum(document()->size().height(),
                                    viewportHeight, m_addSpaceToBottom);
    // Pages that fit need no scrolling; a negative maximum would move the first page down.
    maximum = std::max(maximum, 0);
    QScrollBar* vbar = verticalScrollBar();
    if (vbar->maximum() != maximum)
        vbar->setMaximum(maximum);
}

void ExtTextEdit::updateHorizontalScrollRange()
{
    // The base class sees the viewport's resizes only once after a mode switch, so its
    // horizontal range may stem from a narrower viewport.
    const int viewportWidth = viewport()->width();
    const int maximum
        = std::max(0, qCeil(document()->documentLayout()->documentSize().width()) - viewportWidth);
    QScrollBar* hbar = horizontalScrollBar();
    hbar->setPageStep(viewportWidth);
    if (hbar->maximum() != maximum)
        hbar->setRange(0, maximum);
}

void ExtTextEdit::scrollChanged(int)
{
    disableRubber();
}

void ExtTextEdit::verticalScrollRangeChanged(int, int maximum)
{
    updateViewportMargins();
    if (verticalScrollBar()->value() > maximum)
        updateVerticalScrollRange();
}

void ExtTextEdit::paintPagesView() const
{
    if (!m_usePageMode)
        return;
    const bool dark = ThemeManager::instance()->dark();
    const QColor gapColor = grey(dark ? 70 : 230);
    const QPen outlinePen(
        grey(dark ? 36 : 196), m_lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QPen shadowPen1(
        grey(dark ? 52 : 212), m_lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QPen shadowPen2(
        grey(dark ? 64 : 224), m_lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);

    const QMarginsF margins = m_printer->getTotalPageMargins();
    const QVector<PageView::PageFrame> frames = PageView::pageFrames(m_printer->getPxPageSize(),
        document()->pageCount(), margins, verticalScrollBar()->value(), height(), m_lineWidth);

    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    for (const PageView::PageFrame& frame : frames) {
        m_printer->paintAddItems(&painter, frame.decorations, margins, frame.page);
        if (!frame.gap.isEmpty())
            painter.fillRect(frame.gap, gapColor);
        painter.setPen(outlinePen);
        painter.setBrush(Qt::NoBrush);
        painter.drawConvexPolygon(frame.outline);
        painter.setPen(shadowPen1);
        painter.drawPolyline(frame.shadow1);
        painter.setPen(shadowPen2);
        painter.drawPolyline(frame.shadow2);
    }
}

void ExtTextEdit::paintEvent(QPaintEvent* event)
{
    // The base class puts its own scroll range back when the document's size changes.
    QTimer::singleShot(0, this, &ExtTextEdit::updateVerticalScrollRange);
    QTextEdit::paintEvent(event);
    paintPagesView();
}

void ExtTextEdit::resizeEvent(QResizeEvent* event)
{
    QTimer::singleShot(0, this, &ExtTextEdit::updateDocument);
    // The base class lays the document out at the viewport's width without a page height;
    // it may do so once after a mode switch, when the viewport has the page's width.
    if (m_baseResizePending
        && event->size().width() == int(m_printer->getPxPageSize().width()) + 3) {
        m_baseResizePending = false;
        QTextEdit::resizeEvent(event);
    }
}

bool ExtTextEdit::event(QEvent* event)
{
    // The scroll area ignores a wheel outside its viewport, over the grey surround; there it
    // scrolls the pages all the same. Wheels the viewport passed up lie inside it.
    if (m_usePageMode && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (!viewport()->geometry().contains(wheel->position().toPoint())) {
            QCoreApplication::postEvent(viewport(), new QWheelEvent(*wheel));
            event->accept();
            return true;
        }
    }
    return QTextEdit::event(event);
}

void ExtTextEdit::keyPressEvent(QKeyEvent* event)
{
    disableRubber();
    QTextEdit::keyPressEvent(event);
}

void ExtTextEdit::leaveEvent(QEvent* event)
{
    if (m_dragCorner == DragNone)
        disableRubber();
    QTextEdit::leaveEvent(event);
}

void ExtTextEdit::loadHtml(const QString& html, const QString& title)
{
    setHtml(html);
    QTextDocument* doc = document();
    doc->setMetaInformation(QTextDocument::DocumentTitle, title);

    const int dpiX = logicalDpiX();
    const int dpiY = logicalDpiY();
    if (dpiX <= 0 || dpiY <= 0) {
        doc->setModified(false);
        return;
    }
    // Fitting the report to the page is part of loading, not an edit to undo.
    doc->setUndoRedoEnabled(false);

    // Picture sizes come in points.
    struct Picture
    {
        int from;
        int to;
        QTextImageFormat format;
    };
    QVector<Picture> pictures;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            if (format.width() > 0)
                format.setWidth(int(dpiX * format.width() / 72));
            if (format.height() > 0)
                format.setHeight(int(dpiY * format.height() / 72));
            pictures.append({fragment.position(), fragment.position() + fragment.length(), format});
        }
    }
    for (const Picture& picture : qAsConst(pictures)) {
        QTextCursor cursor(doc);
        cursor.setPosition(picture.from);
        cursor.setPosition(picture.to, QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture.format);
    }

    // Tables of the top level: their widths in points (a whole width counts as 1000), at most
    // the width the page leaves.
    double available = 2147483647.0;
    if (m_usePageMode) {
        const QTextFrameFormat root = doc->rootFrame()->frameFormat();
        available = doc->pageSize().width() - root.leftMargin() - root.rightMargin();
    }
    const QList<QTextFrame*> frames = doc->rootFrame()->childFrames();
    for (QTextFrame* frame : frames) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        const QTextLength length = format.width();
        double points = 1000;
        if (length.type() == QTextLength::FixedLength)
            points = length.rawValue();
        else if (length.type() == QTextLength::PercentageLength)
            points = length.rawValue() * 1000 / 100;
        format.setWidth(
            QTextLength(QTextLength::FixedLength, std::min(available, points * dpiX / 72)));
        table->setFormat(format);
    }
    doc->setUndoRedoEnabled(true);
    doc->setModified(false);
}

bool ExtTextEdit::print(QPagedPaintDevice* device, int fromPage, int toPage,
    QPrinter::PageOrder order, int copyCount, bool collate) const
{
    // The pages as shown, even when the editor has never been laid out on screen.
    m_printer->updateDocumentMargins(document(), documentPageSize());
    return m_printer->print(device, document(), fromPage, toPage, order, copyCount, collate);
}

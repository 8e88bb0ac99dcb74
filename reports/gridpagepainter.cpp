#include "reports/gridpagepainter.h"

#include "reports/gridtablelayout.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <QtGui/private/qtextdocumentlayout_p.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The frame an inline picture may carry: the text layout draws the picture in its line.
bool inlineObjectFrame(const QTextFrame* frame)
{
    return frame->firstPosition() > frame->lastPosition()
        && frame->frameFormat().position() == QTextFrameFormat::InFlow;
}

bool onlyInlineObjectFrames(const QTextFrame* frame)
{
    const QList<QTextFrame*> children = frame->childFrames();
    return std::all_of(children.cbegin(), children.cend(), inlineObjectFrame);
}

} // namespace

GridPagePainter::GridPagePainter(QTextDocument* document)
    : m_document(document)
    , m_pageHeight(document->pageSize().height())
{
}

std::unique_ptr<GridPagePainter> GridPagePainter::create(
    QTextDocument* document, const QHash<const QTextTable*, const GridTableLayout*>& grids)
{
    if (!document || document->pageSize().height() <= 0)
        return nullptr;
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    // Positions are read in the units the engine laid out in: those of no device of its own.
    if (!layout || layout->paintDevice()
        || qstrcmp(layout->metaObject()->className(), "QTextDocumentLayout") != 0)
        return nullptr;
    std::unique_ptr<GridPagePainter> painter(new GridPagePainter(document));
    if (!painter->collect(grids))
        return nullptr;
    painter->indexPages();
    return painter;
}

bool GridPagePainter::collect(const QHash<const QTextTable*, const GridTableLayout*>& grids)
{
    QTextFrame* root = m_document->rootFrame();
    const QTextFrameFormat rootFormat = root->frameFormat();
    if (rootFormat.border() > 0 || rootFormat.background().style() != Qt::NoBrush)
        return false;
    for (QTextFrame::iterator it = root->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* frame = it.currentFrame()) {
            if (inlineObjectFrame(frame))
                continue;
            auto* table = qobject_cast<QTextTable*>(frame);
            const int fills = m_fills.size();
            const int blocks = m_blocks.size();
            const GridTableLayout* grid = table ? grids.value(table) : nullptr;
            if (!table || !(grid ? collectGrid(table, *grid) : collectTable(table)))
                return false;
            addStep(true, fills, m_fills.size());
            addStep(false, blocks, m_blocks.size());
        } else {
            const int blocks = m_blocks.size();
            if (!addBlock(it.currentBlock(), QPointF()))
                return false;
            addStep(false, blocks, m_blocks.size());
        }
    }
    return true;
}

void GridPagePainter::indexPages()
{
    const auto pageOf = [this](double y) { return int(std::floor(y / m_pageHeight)); };
    const auto index = [&](QVector<QVector<int>>& pages, int i, double top, double bottom) {
        const int first = std::max(0, pageOf(top) - 1);
        const int last = std::max(first, pageOf(bottom) + 1);
        if (pages.size() <= last)
            pages.resize(last + 1);
        for (int page = first; page <= last; ++page)
            pages[page].append(i);
    };
    for (int i = 0; i < m_fills.size(); ++i)
        index(m_pageFills, i, m_fills.at(i).rect.top(), m_fills.at(i).rect.bottom());
    for (int i = 0; i < m_blocks.size(); ++i)
        index(m_pageBlocks, i, m_blocks.at(i).top, m_blocks.at(i).bottom);
}

QVector<int> GridPagePainter::candidates(
    const QVector<QVector<int>>& pages, const QRectF& view, int begin, int end) const
{
    // Each page's own lists reach a page further both ways, so a view of one page found a
    // little off its place still finds all it shows.
    const int page = qRound(view.top() / m_pageHeight);
    const bool onePage = page >= 0 && view.top() >= page * m_pageHeight - 1
        && view.bottom() <= (page + 1) * m_pageHeight + 1;
    QVector<int> result;
    if (!onePage) {
        result.reserve(end - begin);
        for (int i = begin; i < end; ++i)
            result.append(i);
        return result;
    }
    if (page >= pages.size())
        return result;
    const QVector<int>& own = pages.at(page);
    const auto from = std::lower_bound(own.cbegin(), own.cend(), begin);
    const auto to = std::lower_bound(from, own.cend(), end);
    result.reserve(int(to - from));
    std::copy(from, to, std::back_inserter(result));
    return result;
}

void GridPagePainter::addStep(bool fills, int begin, int end)
{
    if (begin == end)
        return;
    if (!m_steps.isEmpty() && m_steps.constLast().fills == fills
        && m_steps.constLast().end == begin)
        m_steps.last().end = end;
    else
        m_steps.append({fills, begin, end});
}

bool GridPagePainter::collectTable(QTextTable* table)
{
    // A table as the report's HTML makes it: solid borders or none, no margins, no header
    // rows repeated on each page, no frames of its own but those of inline pictures.
    const QTextTableFormat format = table->format();
    if (format.headerRowCount() > 0 || !onlyInlineObjectFrames(table)
        || (format.border() > 0 && format.borderStyle() != QTextFrameFormat::BorderStyle_Solid)
        || format.topMargin() != 0 || format.bottomMargin() != 0 || format.leftMargin() != 0
        || format.rightMargin() != 0 || format.padding() != 0
        || format.background().style() != Qt::NoBrush)
        return false;
    const int rows = table->rows();
    const int columns = table->columns();
    if (rows <= 0 || columns <= 0)
        return false;

    // The cells in document order, which for a grid without spans is row by row.
    QVector<QTextTableCell> cells;
    QVector<int> starts;
    cells.reserve(rows * columns);
    starts.reserve(rows * columns + 1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (!cell.isValid())
                return false;
            const int start = cell.firstPosition();
            if (!starts.isEmpty() && start <= starts.constLast())
                return false;
            cells.append(cell);
            starts.append(start);
        }
    }
    starts.append(table->lastPosition() + 1);

    // The engine places a cell's text at its column's left and its row's top (a row that does
    // not fit is moved down to the next page), inside the cell's padding, lower for a cell
    // aligned to the middle or bottom. The first block of one cell of each row and of each
    // column tells where those are; an aligned cell tells for itself.
    QAbstractTextDocumentLayout* layout = m_document->documentLayout();
    // The engine draws a table's cells from the table's place rounded to whole pixels, while
    // the block rectangles it reports are from the exact place.
    const QPointF place = layout->frameBoundingRect(table).topLeft();
    const QPointF shift(qRound(place.x()) - place.x(), qRound(place.y()) - place.y());
    const double padding = format.cellPadding();
    const auto cellPadding = [padding](const QTextFormat& cell, QTextFormat::Property side) {
        const QVariant value = cell.property(side);
        return value.isNull() ? padding : value.toReal();
    };
    QVector<double> rowTops(rows, 0);
    QVector<bool> rowPlaced(rows, false);
    QVector<double> columnLefts(columns, 0);
    QVector<double> heights(rows, 0);
    QVector<QBrush> backgrounds(rows * columns);
    double lastWidth = 0;
    QTextBlock block = m_document->findBlock(starts.constFirst());
    for (int i = 0; i < cells.size(); ++i) {
        const int r = i / columns;
        const int c = i % columns;
        const QTextCharFormat format = cells.at(i).format();
        if (!GridTableLayout::plainCell(format))
            return false;
        if (!block.isValid() || block.position() != starts.at(i))
            return false;
        const QPointF padded(cellPadding(format, QTextFormat::TableCellLeftPadding),
            cellPadding(format, QTextFormat::TableCellTopPadding));
        const QTextCharFormat::VerticalAlignment alignment = format.verticalAlignment();
        const bool aligned = alignment == QTextCharFormat::AlignMiddle
            || alignment == QTextCharFormat::AlignBottom;
        QPointF origin;
        if (aligned || !rowPlaced.at(r) || r == 0) {
            origin
                = layout->blockBoundingRect(block).topLeft() - block.layout()->position() + shift;
            if (!aligned && !rowPlaced.at(r)) {
                rowTops[r] = origin.y() - padded.y();
                rowPlaced[r] = true;
            }
            if (r == 0)
                columnLefts[c] = origin.x() - padded.x();
        } else {
            origin = QPointF(columnLefts.at(c), rowTops.at(r)) + padded;
        }
        double contentBottom = 0;
        for (; block.isValid() && block.position() < starts.at(i + 1); block = block.next()) {
            if (!addBlock(block, origin))
                return false;
            const QTextLayout* text = block.layout();
            // The engine lets the cell's padding stand for the last block's bottom margin.
            contentBottom = text->position().y() + text->boundingRect().height();
        }
        heights[r] = std::max(heights.at(r),
            contentBottom + padded.y() + cellPadding(format, QTextFormat::TableCellBottomPadding));
        backgrounds[i] = format.background();
        if (r == 0 && c == columns - 1) {
            const QTextBlock first = m_document->findBlock(starts.at(i));
            const QTextLayout* text = first.layout();
            if (text->lineCount() == 0)
                return false;
            lastWidth = text->lineAt(0).width() + first.blockFormat().leftMargin()
                + first.blockFormat().rightMargin() + padded.x()
                + cellPadding(format, QTextFormat::TableCellRightPadding);
        }
    }
    const double border = format.border();
    const double spacing = format.cellSpacing();
    QVector<double> widths(columns, 0);
    for (int c = 0; c + 1 < columns; ++c)
        widths[c] = columnLefts.at(c + 1) - columnLefts.at(c) - 2 * border - spacing;
    widths[columns - 1] = lastWidth;
    // A row followed by one moved to the next page reaches down to its page's bottom margin,
    // in the engine's fixed-point units (a 64th of a pixel, the page height cut down to one).
    const QTextFrameFormat rootFormat = m_document->rootFrame()->frameFormat();
    const double effectiveBottom = qRound(rootFormat.bottomMargin()) + border;
    const double pageHeight = std::floor(m_pageHeight * 64) / 64;
    for (int r = 0; r + 1 < rows; ++r) {
        const double top = rowTops.at(r) - shift.y();
        const double next = rowTops.at(r + 1) - shift.y();
        if (next > top + heights.at(r) + 2 * border + spacing + 0.5) {
            const int page = int(top / pageHeight);
            heights[r] = (page + 1) * pageHeight - effectiveBottom - top;
        }
    }
    return addFills(format, rowTops, columnLefts, widths, heights, backgrounds);
}

bool GridPagePainter::collectGrid(const QTextTable* table, const GridTableLayout& grid)
{
    // The engine draws a table from its place rounded to whole pixels.
    const QPointF place = static_cast<QTextDocumentLayout*>(m_document->documentLayout())
                              ->tableBoundingRect(const_cast<QTextTable*>(table))
                              .topLeft();
    const QPointF origin(qRound(place.x()), qRound(place.y()));
    const int rows = grid.rows();
    const int columns = grid.columns();
    QVector<double> rowTops(rows);
    QVector<double> heights(rows);
    QVector<double> columnLefts(columns);
    QVector<QBrush> backgrounds(rows * columns);
    for (int c = 0; c < columns; ++c)
        columnLefts[c] = origin.x() + grid.columnLeft(c);
    for (int r = 0; r < rows; ++r) {
        rowTops[r] = origin.y() + grid.rowTop(r);
        heights[r] = grid.rowHeight(r);
        for (int c = 0; c < columns; ++c) {
            addLayout(grid.textLayout(r, c), origin + grid.textOrigin(r, c), &grid, r, c);
            backgrounds[r * columns + c] = grid.background(r, c);
        }
    }
    return addFills(
        table->format(), rowTops, columnLefts, grid.columnWidths(), heights, backgrounds);
}

bool GridPagePainter::addFills(const QTextTableFormat& format, const QVector<double>& rowTops,
    const QVector<double>& columnLefts, const QVector<double>& widths,
    const QVector<double>& heights, const QVector<QBrush>& backgrounds)
{
    // What the engine fills for a table, in its order: the table's border, then each cell's
    // border and background. Its borders are cut at the page margins where they cross a page
    // break: those the engine keeps for the table (the root frame's, whole pixels, and the
    // table's border).
    const int rows = rowTops.size();
    const int columns = columnLefts.size();
    const double border = format.border();
    const double spacing = format.cellSpacing();
    const QTextFrameFormat rootFormat = m_document->rootFrame()->frameFormat();
    const double effectiveTop = qRound(rootFormat.topMargin()) + border;
    const double effectiveBottom = qRound(rootFormat.bottomMargin()) + border;
    const QBrush brush = format.borderBrush();
    if (border > 0) {
        const double left = columnLefts.first() - border;
        const double top = rowTops.first() - border;
        addBorder(QRectF(left, top, columnLefts.last() + widths.last() - left,
                      rowTops.last() + heights.last() - top),
            effectiveTop, effectiveBottom, border, brush);
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QRectF cell(columnLefts.at(c), rowTops.at(r), widths.at(c), heights.at(r));
            if (border > 0)
                addBorder(QRectF(cell.left() - border, cell.top() - border, cell.width() + border,
                              cell.height() + border),
                    effectiveTop + spacing + border, effectiveBottom + spacing + border, border,
                    brush);
            const QBrush& background = backgrounds.at(r * columns + c);
            if (background.style() == Qt::NoBrush)
                continue;
            // The engine cuts a coloured cell that crosses a page break; no cell of a report
            // does.
            if (int(cell.top() / m_pageHeight) != int(cell.bottom() / m_pageHeight))
                return false;
            m_fills.append({cell, background, cell.topLeft(), false});
        }
    }
    return true;
}

void GridPagePainter::addBorder(
    const QRectF& rect, double topMargin, double bottomMargin, double border, const QBrush& brush)
{
    // The edges the engine fills for a bordered box, on whole pixels: left and right the full
    // height, top and bottom between them; a box across pages in one piece per page.
    const int topPage = int(rect.top() / m_pageHeight);
    const int bottomPage = int((rect.bottom() + border) / m_pageHeight);
    for (int page = topPage; page <= bottomPage; ++page) {
        QRectF box = rect.toRect();
        if (topPage != bottomPage) {
            box.setTop(std::max(box.top(), page * m_pageHeight + topMargin - border));
            box.setBottom(std::min(box.bottom(), (page + 1) * m_pageHeight - bottomMargin));
            if (box.bottom() <= box.top())
                continue;
        }
        const double l = box.left();
        const double t = box.top();
        const double r = box.right();
        const double b = box.bottom();
        const QRectF edges[] = {QRectF(QPointF(l, t), QPointF(l + border, b + border)),
            QRectF(QPointF(l + border, t), QPointF(r + border, t + border)),
            QRectF(QPointF(r, t + border), QPointF(r + border, b)),
            QRectF(QPointF(l + border, b), QPointF(r + border, b + border))};
        for (const QRectF& edge : edges)
            m_fills.append({edge, brush, QPointF(), true});
    }
}

bool GridPagePainter::addBlock(const QTextBlock& block, const QPointF& offset)
{
    // List bullets, rulers and block backgrounds are the engine's to draw.
    const QTextBlockFormat format = block.blockFormat();
    if (block.textList() || format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)
        || format.background().style() != Qt::NoBrush)
        return false;
    if (!block.isVisible())
        return true;
    addLayout(block.layout(), offset);
    return true;
}

void GridPagePainter::addLayout(const QTextLayout* text, const QPointF& offset,
    const GridTableLayout* grid, int row, int column)
{
    const QRectF bounds = text->boundingRect().translated(offset + text->position());
    m_blocks.append({text, offset, bounds.top(), bounds.bottom(), grid, row, column});
}

const QTextLayout* GridPagePainter::Block::placed() const
{
    return grid ? grid->textLayout(row, column) : layout;
}

void GridPagePainter::paintPage(
    QPainter* painter, const QRectF& view, const QPalette& palette) const
{
    // In the engine's order: the text before a table, the table's fills, its text, the text
    // after it. A cell's text stays inside the cell's padding, so a table's text may follow
    // all its fills.
    for (const Step& step : m_steps) {
        if (step.fills)
            paintFills(painter, view, step.begin, step.end);
        else
            paintBlocks(painter, view, palette, step.begin, step.end);
    }
}

void GridPagePainter::paintFills(QPainter* painter, const QRectF& view, int begin, int end) const
{
    // Each fill on its own as the engine fills them (edges that meet are smoothed alike), in
    // device coordinates: a PDF then gets no transformation per rectangle.
    painter->save();
    const QTransform transform = painter->worldTransform();
    const bool plain = transform.type() <= QTransform::TxScale;
    if (plain)
        painter->resetTransform();
    painter->setPen(Qt::NoPen);
    const Fill* current = nullptr;
    for (const int i : candidates(m_pageFills, view, begin, end)) {
        const Fill& fill = m_fills.at(i);
        if (fill.rect.bottom() < view.top() || fill.rect.top() > view.bottom()
            || !fill.rect.intersects(view))
            continue;
        if (!current || fill.brush != current->brush || fill.origin != current->origin
            || fill.antialiased != current->antialiased) {
            painter->setBrush(fill.brush);
            painter->setBrushOrigin(plain ? transform.map(fill.origin) : fill.origin);
            painter->setRenderHint(QPainter::Antialiasing, fill.antialiased);
            current = &fill;
        }
        const QRectF rect = plain ? transform.mapRect(fill.rect) : fill.rect;
        painter->drawRects(&rect, 1);
    }
    painter->restore();
}

void GridPagePainter::paintBlocks(
    QPainter* painter, const QRectF& view, const QPalette& palette, int begin, int end) const
{
    // Text without a colour of its own takes the pen's. The pen is the one the text layout sets
    // for text of that colour: a line of such text then changes no pen, which a PDF would write
    // out (stroke colour and line style) before and after each line.
    const QPen pen = painter->pen();
    painter->setPen(QPen(QBrush(palette.color(QPalette::Text)), 0));
    for (const int i : candidates(m_pageBlocks, view, begin, end)) {
        const Block& block = m_blocks.at(i);
        if (block.bottom < view.top() || block.top > view.bottom())
            continue;
        block.placed()->draw(painter, block.offset, {}, view);
    }
    painter->setPen(pen);
}

QVector<QRectF> GridPagePainter::fills(int page) const
{
    const QRectF view(0, page * m_pageHeight, m_document->pageSize().width(), m_pageHeight);
    QVector<QRectF> result;
    for (const Fill& fill : m_fills) {
        if (fill.rect.intersects(view))
            result.append(fill.rect);
    }
    return result;
}

int GridPagePainter::blockCount(int page) const
{
    const double top = page * m_pageHeight;
    const double bottom = top + m_pageHeight;
    return int(std::count_if(m_blocks.cbegin(), m_blocks.cend(),
        [&](const Block& block) { return block.bottom >= top && block.top <= bottom; }));
}

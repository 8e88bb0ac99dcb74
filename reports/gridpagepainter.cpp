#include "reports/gridpagepainter.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>

#include <algorithm>

namespace {

// Properties that give a cell borders of its own.
constexpr QTextFormat::Property CellBorderProperties[]
    = {QTextFormat::TableCellTopBorder, QTextFormat::TableCellBottomBorder,
        QTextFormat::TableCellLeftBorder, QTextFormat::TableCellRightBorder,
        QTextFormat::TableCellTopBorderStyle, QTextFormat::TableCellBottomBorderStyle,
        QTextFormat::TableCellLeftBorderStyle, QTextFormat::TableCellRightBorderStyle,
        QTextFormat::TableCellTopBorderBrush, QTextFormat::TableCellBottomBorderBrush,
        QTextFormat::TableCellLeftBorderBrush, QTextFormat::TableCellRightBorderBrush};

bool plainCell(const QTextCharFormat& format)
{
    if (format.tableCellRowSpan() != 1 || format.tableCellColumnSpan() != 1)
        return false;
    return std::none_of(std::begin(CellBorderProperties), std::end(CellBorderProperties),
        [&](QTextFormat::Property property) { return format.hasProperty(property); });
}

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

// Takes down the filled rectangles the text engine draws around the text (table and cell
// borders, cell and frame backgrounds) in document coordinates, while the blocks are hidden.
// Anything else drawn (lines, shapes, pictures, text) spoils the record.
class FillRecorder : public QPaintEngine
{
public:
    struct Fill
    {
        QRectF rect;
        QBrush brush;
        QPointF origin;
        bool antialiased;
    };

    FillRecorder()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        const QPaintEngine::DirtyFlags flags = state.state();
        if (flags & DirtyBrush)
            m_brush = state.brush();
        if (flags & DirtyPen)
            m_pen = state.pen().style() != Qt::NoPen;
        if (flags & DirtyBrushOrigin)
            m_origin = state.brushOrigin();
        if (flags & DirtyTransform)
            m_transform = state.transform();
        if (flags & DirtyHints)
            m_antialiased = state.renderHints().testFlag(QPainter::Antialiasing);
    }

    void drawRects(const QRectF* rects, int count) override
    {
        if (m_pen)
            m_spoiled = true;
        if (m_brush.style() == Qt::NoBrush)
            return;
        for (int i = 0; i < count; ++i)
            m_fills.append(
                {m_transform.mapRect(rects[i]), m_brush, m_transform.map(m_origin), m_antialiased});
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRectF rect(rects[i]);
            drawRects(&rect, 1);
        }
    }
    void drawPath(const QPainterPath&) override { m_spoiled = true; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { m_spoiled = true; }
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override { m_spoiled = true; }
    void drawEllipse(const QRectF&) override { m_spoiled = true; }
    void drawEllipse(const QRect&) override { m_spoiled = true; }
    void drawLines(const QLineF*, int) override { m_spoiled = true; }
    void drawLines(const QLine*, int) override { m_spoiled = true; }
    void drawPoints(const QPointF*, int) override { m_spoiled = true; }
    void drawPoints(const QPoint*, int) override { m_spoiled = true; }
    void drawTextItem(const QPointF&, const QTextItem&) override { m_spoiled = true; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { m_spoiled = true; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
        m_spoiled = true;
    }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override
    {
        m_spoiled = true;
    }

    const QVector<Fill>& fills() const { return m_fills; }
    bool spoiled() const { return m_spoiled; }

private:
    QBrush m_brush;
    bool m_pen = false;
    QPointF m_origin;
    bool m_antialiased = false;
    QTransform m_transform;
    QVector<Fill> m_fills;
    bool m_spoiled = false;
};

// A device the size of the whole document for the recorder; its resolution is the one the
// document was laid out for.
class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(const QSizeF& size)
        : m_size(size.toSize())
    {
    }
    QPaintEngine* paintEngine() const override { return &m_engine; }
    FillRecorder& recorder() { return m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return qRound(m_size.width() * 25.4 / 96);
        case PdmHeightMM:
            return qRound(m_size.height() * 25.4 / 96);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    mutable FillRecorder m_engine;
};

} // namespace

GridPagePainter::GridPagePainter(QTextDocument* document)
    : m_document(document)
    , m_pageHeight(document->pageSize().height())
{
}

std::unique_ptr<GridPagePainter> GridPagePainter::create(QTextDocument* document)
{
    if (!document || document->pageSize().height() <= 0)
        return nullptr;
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    // Positions are read in the units the engine laid out in: those of no device of its own.
    if (!layout || layout->paintDevice()
        || qstrcmp(layout->metaObject()->className(), "QTextDocumentLayout") != 0)
        return nullptr;
    std::unique_ptr<GridPagePainter> painter(new GridPagePainter(document));
    if (!painter->collect() || !painter->recordFills())
        return nullptr;
    return painter;
}

bool GridPagePainter::collect()
{
    QTextFrame* root = m_document->rootFrame();
    for (QTextFrame::iterator it = root->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* frame = it.currentFrame()) {
            if (inlineObjectFrame(frame))
                continue;
            auto* table = qobject_cast<QTextTable*>(frame);
            if (!table || !collectTable(table))
                return false;
        } else if (!addBlock(it.currentBlock(), QPointF())) {
            return false;
        }
    }
    return true;
}

bool GridPagePainter::collectTable(QTextTable* table)
{
    const QTextTableFormat format = table->format();
    // Borders other than solid are drawn as lines, which the record does not keep.
    if (format.headerRowCount() > 0 || !onlyInlineObjectFrames(table)
        || (format.border() > 0 && format.borderStyle() != QTextFrameFormat::BorderStyle_Solid))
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
    QTextBlock block = m_document->findBlock(starts.constFirst());
    for (int i = 0; i < cells.size(); ++i) {
        const int r = i / columns;
        const int c = i % columns;
        const QTextCharFormat format = cells.at(i).format();
        if (!plainCell(format))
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
        for (; block.isValid() && block.position() < starts.at(i + 1); block = block.next()) {
            if (!addBlock(block, origin))
                return false;
        }
    }
    return true;
}

bool GridPagePainter::recordFills()
{
    // The engine skips hidden blocks when it draws and does not look at the flag otherwise;
    // hiding them for the record leaves the layout as it is.
    QVector<QTextBlock> hidden;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        if (block.isVisible()) {
            block.setVisible(false);
            hidden.append(block);
        }
    }
    RecordingDevice device(m_document->documentLayout()->documentSize().expandedTo(QSizeF(1, 1)));
    {
        QPainter painter(&device);
        if (painter.isActive()) {
            painter.setPen(Qt::NoPen);
            QAbstractTextDocumentLayout::PaintContext context;
            context.cursorPosition = -1;
            m_document->documentLayout()->draw(&painter, context);
        }
    }
    for (QTextBlock& block : hidden)
        block.setVisible(true);
    const FillRecorder& recorder = device.recorder();
    if (recorder.spoiled())
        return false;
    for (const FillRecorder::Fill& fill : recorder.fills())
        m_fills.append({fill.rect, fill.brush, fill.origin, fill.antialiased});
    return true;
}

bool GridPagePainter::addBlock(const QTextBlock& block, const QPointF& offset)
{
    // List bullets and rulers are the engine's to draw.
    if (block.textList()
        || block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
        return false;
    if (!block.isVisible())
        return true;
    const QTextLayout* text = block.layout();
    const QRectF bounds = text->boundingRect().translated(offset + text->position());
    m_blocks.append({block, offset, bounds.top(), bounds.bottom()});
    return true;
}

void GridPagePainter::paintPage(
    QPainter* painter, const QRectF& view, const QPalette& palette) const
{
    // The fills in the engine's order, each on its own as the engine fills them (edges that
    // meet are smoothed alike), in device coordinates: a PDF then gets no transformation per
    // rectangle. Text comes after, as the engine draws a cell's text after its borders and
    // background.
    painter->save();
    const QTransform transform = painter->worldTransform();
    const bool plain = transform.type() <= QTransform::TxScale;
    if (plain)
        painter->resetTransform();
    painter->setPen(Qt::NoPen);
    const Fill* current = nullptr;
    for (const Fill& fill : m_fills) {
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

    // Text without a colour of its own takes the pen's.
    const QPen pen = painter->pen();
    painter->setPen(palette.color(QPalette::Text));
    for (const Block& block : m_blocks) {
        if (block.bottom < view.top() || block.top > view.bottom())
            continue;
        block.block.layout()->draw(painter, block.offset, {}, view);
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

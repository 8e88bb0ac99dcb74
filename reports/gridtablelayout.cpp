#include "reports/gridtablelayout.h"

#include <QHash>
#include <QTextLayout>
#include <QtGui/private/qfixed_p.h>

#include <algorithm>
#include <cmath>
#include <vector>

// The arithmetic is the engine's own: 64ths of a pixel, cut and rounded where it cuts and
// rounds, so that every place comes out to the same 64th.

namespace {

// A line as the document layout lays it: its heights and where it stands in its block.
struct Line
{
    QFixed breakHeight;
    QFixed height;
    QFixed bottom;
    QFixed adjustment;
    QFixed x;
};

// A cell's text is laid out once for every column, style and text: cells alike share the
// layout of the first of them (a long table repeats many values), and each keeps where its
// own lines stand, put onto the layout when it is asked for.
struct Cell
{
    std::shared_ptr<QTextLayout> layout;
    QVector<Line> lines;
    int style = 0;
    // The first cell alike, or -1 for the first.
    int source = -1;
    QFixed minimum;
    QFixed maximum;
    QFixed top;
    QVector<QPair<QFixed, QFixed>> places;
};

struct StyleMetrics
{
    QFixed top;
    QFixed bottom;
    QFixed left;
    QFixed right;
    QFixed marginLeft;
    QFixed marginRight;
    QFixed indent;
};

// Properties that give a cell borders of its own.
constexpr QTextFormat::Property CellBorderProperties[]
    = {QTextFormat::TableCellTopBorder, QTextFormat::TableCellBottomBorder,
        QTextFormat::TableCellLeftBorder, QTextFormat::TableCellRightBorder,
        QTextFormat::TableCellTopBorderStyle, QTextFormat::TableCellBottomBorderStyle,
        QTextFormat::TableCellLeftBorderStyle, QTextFormat::TableCellRightBorderStyle,
        QTextFormat::TableCellTopBorderBrush, QTextFormat::TableCellBottomBorderBrush,
        QTextFormat::TableCellLeftBorderBrush, QTextFormat::TableCellRightBorderBrush};

// The block's direction as the document works it out: the block's own, the document's, or
// that of the first letter with a direction.
Qt::LayoutDirection textDirection(
    const QTextBlockFormat& block, const QTextOption& option, const QString& text)
{
    if (block.layoutDirection() != Qt::LayoutDirectionAuto)
        return block.layoutDirection();
    if (option.textDirection() != Qt::LayoutDirectionAuto)
        return option.textDirection();
    for (int i = 0; i < text.size(); ++i) {
        uint ucs4 = text.at(i).unicode();
        if (QChar::isHighSurrogate(ucs4) && i + 1 < text.size()
            && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            ucs4 = QChar::surrogateToUcs4(ucs4, text.at(i + 1).unicode());
            ++i;
        }
        switch (QChar::direction(ucs4)) {
        case QChar::DirL:
            return Qt::LeftToRight;
        case QChar::DirR:
        case QChar::DirAL:
            return Qt::RightToLeft;
        default:
            break;
        }
    }
    return Qt::LeftToRight;
}

// Whether a text format says no more than its font, in black: a layout of that font draws
// it alike (in the painter's pen, which is black for printed text).
bool fontOnly(const QTextCharFormat& format)
{
    static const QTextFormat::Property fontProperties[] = {QTextFormat::FontFamily,
        QTextFormat::FontFamilies, QTextFormat::FontStyleName, QTextFormat::FontPointSize,
        QTextFormat::FontPixelSize, QTextFormat::FontWeight, QTextFormat::FontItalic,
        QTextFormat::FontFixedPitch, QTextFormat::FontStyleHint, QTextFormat::FontStyleStrategy,
        QTextFormat::FontKerning, QTextFormat::FontHintingPreference,
        QTextFormat::FontCapitalization, QTextFormat::FontLetterSpacing,
        QTextFormat::FontLetterSpacingType, QTextFormat::FontWordSpacing, QTextFormat::FontStretch};
    const QMap<int, QVariant> properties = format.properties();
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        if (it.key() == QTextFormat::ForegroundBrush) {
            const QBrush brush = format.foreground();
            if (brush.style() != Qt::SolidPattern || brush.color() != QColor(Qt::black))
                return false;
            continue;
        }
        if (std::find(std::begin(fontProperties), std::end(fontProperties), it.key())
            == std::end(fontProperties))
            return false;
    }
    return true;
}

// Left and right swap in a right-to-left block unless they are absolute.
Qt::Alignment visualAlignment(Qt::LayoutDirection direction, Qt::Alignment alignment)
{
    if (!(alignment & Qt::AlignHorizontal_Mask))
        alignment |= Qt::AlignLeft;
    if (!(alignment & Qt::AlignAbsolute) && (alignment & (Qt::AlignLeft | Qt::AlignRight))) {
        if (direction == Qt::RightToLeft)
            alignment ^= (Qt::AlignLeft | Qt::AlignRight);
        alignment |= Qt::AlignAbsolute;
    }
    return alignment;
}

} // namespace

struct GridTableLayout::Private
{
    QTextTableFormat format;
    int rows = 0;
    int columns = 0;
    QVector<Style> styles;
    QVector<StyleMetrics> metrics;
    QVector<QPair<QString, int>> texts;
    QTextOption documentOption;
    std::vector<Cell> cells;

    QFixed border;
    QFixed spacing;
    QFixed padding;
    QFixed contentsWidth;
    QVector<QFixed> widths;
    QVector<QFixed> columnPositions;
    QVector<QFixed> rowPositions;
    QVector<QFixed> heights;
    QFixed height;

    void measure(int index, QFixed* minimum, QFixed* maximum);
    void place(int index) const;
    bool breakLines(int index, QFixed width);
    QVector<QFixed> distribute(
        const QVector<QFixed>& minimum, const QVector<QFixed>& maximum, QFixed available) const;
    QFixed layOutCell(int index, QFixed frameY, QFixed pageHeight, QFixed pageTopMargin,
        QFixed pageBottomMargin, QFixed* firstLine);
};

GridTableLayout::GridTableLayout(const QTextTableFormat& format, int columns,
    const QVector<Style>& styles, const QVector<QPair<QString, int>>& cells,
    const QTextOption& documentOption)
    : d(new Private)
{
    d->format = format;
    d->columns = columns;
    d->rows = columns > 0 ? cells.size() / columns : 0;
    d->styles = styles;
    d->texts = cells;
    d->documentOption = documentOption;
}

GridTableLayout::~GridTableLayout() = default;

bool GridTableLayout::plainCell(const QTextCharFormat& format)
{
    if (format.tableCellRowSpan() != 1 || format.tableCellColumnSpan() != 1)
        return false;
    return std::none_of(std::begin(CellBorderProperties), std::end(CellBorderProperties),
        [&](QTextFormat::Property property) { return format.hasProperty(property); });
}

void GridTableLayout::Private::measure(int index, QFixed* minimum, QFixed* maximum)
{
    // The engine lays a cell out at the greatest width for its column's widths.
    const QString& text = texts.at(index).first;
    Cell& cell = cells[index];
    const Style& style = styles.at(cell.style);
    const StyleMetrics& m = metrics.at(cell.style);
    cell.layout.reset(
        new QTextLayout(text, text.isEmpty() ? style.cell.font() : style.text.font()));
    // A text format of nothing but the font (and the black of printed text) is the layout's
    // font: without a format of its own the layout keeps no collection of formats per cell.
    if (!text.isEmpty() && !fontOnly(style.text))
        cell.layout->setFormats({{0, int(text.size()), style.text}});
    // Kept shaped: the lines are set again at the column's width and drawn from this shaping.
    cell.layout->setCacheEnabled(true);
    const Qt::LayoutDirection direction = textDirection(style.block, documentOption, text);
    QTextOption option = documentOption;
    option.setTextDirection(direction);
    option.setTabs(style.block.tabPositions());
    Qt::Alignment alignment = documentOption.alignment();
    if (style.block.hasProperty(QTextFormat::BlockAlignment))
        alignment = style.block.alignment();
    option.setAlignment(visualAlignment(direction, alignment));
    if (style.block.nonBreakableLines())
        option.setWrapMode(QTextOption::ManualWrap);
    cell.layout->setTextOption(option);

    cell.layout->beginLayout();
    bool first = true;
    for (QTextLine line = cell.layout->createLine(); line.isValid();
         line = cell.layout->createLine()) {
        line.setLeadingIncluded(true);
        QFixed width = QFixed(QFIXED_MAX) - m.marginRight - m.marginLeft;
        if (first)
            width -= m.indent;
        first = false;
        line.setLineWidth(width.toReal());
    }
    cell.layout->endLayout();
    *minimum = QFixed::fromReal(cell.layout->minimumWidth()) + m.marginLeft + m.marginRight;
    const QFixed maxWidth
        = QFixed::fromReal(cell.layout->maximumWidth()) + m.marginLeft + m.marginRight;
    *maximum = maxWidth > 0 ? maxWidth : QFixed(QFIXED_MAX);
}

bool GridTableLayout::Private::breakLines(int index, QFixed width)
{
    // A text that fits keeps its one line at the new width; one that does not is broken again.
    Cell& cell = cells[index];
    const StyleMetrics& m = metrics.at(cell.style);
    QTextLayout* layout = cell.layout.get();
    const Qt::LayoutDirection direction = layout->textOption().textDirection();
    const QFixed available = width - m.marginLeft - m.marginRight;
    const auto lineWidth = [&](bool first) { return first ? available - m.indent : available; };
    const bool fits = layout->lineCount() == 1
        && QFixed::fromReal(layout->lineAt(0).naturalTextWidth()) <= lineWidth(true);
    if (fits) {
        layout->lineAt(0).setLineWidth(lineWidth(true).toReal());
    } else {
        layout->beginLayout();
        bool first = true;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(lineWidth(first).toReal());
            first = false;
        }
        layout->endLayout();
    }
    cell.lines.clear();
    const QTextBlockFormat& block = styles.at(cell.style).block;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        // A line wider than its room is laid out by the engine with other rules.
        if (QFixed::fromReal(line.naturalTextWidth()) > lineWidth(i == 0))
            return false;
        Line metrics;
        const qreal raw = std::ceil(line.ascent() + line.descent() + line.leading());
        metrics.height = QFixed::fromReal(block.lineHeight(raw, 1));
        metrics.bottom = QFixed::fromReal(block.lineHeight(line.height(), 1));
        if (block.lineHeightType() == QTextBlockFormat::FixedHeight
            || block.lineHeightType() == QTextBlockFormat::MinimumHeight) {
            metrics.breakHeight = metrics.bottom;
            if (block.lineHeightType() == QTextBlockFormat::FixedHeight)
                metrics.adjustment
                    = QFixed::fromReal(line.ascent() + std::max(line.leading(), qreal(0)))
                    - ((metrics.height * 4) / 5);
            else
                metrics.adjustment = QFixed::fromReal(line.height()) - metrics.height;
        } else {
            metrics.breakHeight = QFixed::fromReal(line.height());
            metrics.adjustment = 0;
        }
        metrics.x = m.marginLeft;
        if (direction != Qt::RightToLeft && i == 0)
            metrics.x += m.indent;
        cell.lines.append(metrics);
    }
    return true;
}

QVector<QFixed> GridTableLayout::Private::distribute(
    const QVector<QFixed>& minimum, const QVector<QFixed>& maximum, QFixed available) const
{
    // The engine's share for columns of no width of their own: each its minimum, then room up
    // to each maximum in turns, then what is left in equal parts; rounded to whole pixels with
    // each rounding error carried to the next column.
    QVector<QFixed> result(columns);
    QFixed remaining = available;
    for (int i = 0; i < columns; ++i) {
        result[i] = minimum.at(i);
        remaining -= minimum.at(i);
    }
    if (remaining > 0) {
        QVector<int> bounded;
        for (int i = 0; i < columns; ++i) {
            if (maximum.at(i) != QFIXED_MAX)
                bounded.append(i);
        }
        QFixed last = remaining;
        while (remaining > 0) {
            for (int k = 0; k < bounded.size(); ++k) {
                const int col = bounded.at(k);
                const QFixed w
                    = std::min(maximum.at(col) - result.at(col), remaining / (bounded.size() - k));
                result[col] += w;
                remaining -= w;
            }
            if (remaining == last)
                break;
            last = remaining;
        }
        if (remaining > 0) {
            const QFixed share = remaining / columns;
            for (int col = 0; col < columns; ++col)
                result[col] += share;
        }
    }
    QFixed error = 0;
    for (int i = 0; i < columns; ++i) {
        const QFixed original = result.at(i);
        result[i] = (result.at(i) - error).round();
        error = result.at(i) - original;
    }
    return result;
}

bool GridTableLayout::prepare()
{
    const QTextTableFormat& format = d->format;
    const QVector<QTextLength> columnWidths = format.columnWidthConstraints();
    // A table as the reports write it: solid borders or none, no margins, a width of its own,
    // no widths of columns, no header rows, cells of their own borders.
    if (d->rows < 1 || d->columns < 1 || d->texts.size() != d->rows * d->columns
        || format.headerRowCount() > 0 || format.borderCollapse()
        || (format.border() > 0 && format.borderStyle() != QTextFrameFormat::BorderStyle_Solid)
        || format.topMargin() != 0 || format.bottomMargin() != 0 || format.leftMargin() != 0
        || format.rightMargin() != 0 || format.padding() != 0
        || format.background().style() != Qt::NoBrush
        || format.width().type() != QTextLength::FixedLength
        || format.height().type() != QTextLength::VariableLength
        || !std::all_of(columnWidths.cbegin(), columnWidths.cend(),
            [](const QTextLength& w) { return w.type() == QTextLength::VariableLength; })
        || d->documentOption.wrapMode() != QTextOption::WrapAtWordBoundaryOrAnywhere)
        return false;

    d->border = QFixed::fromReal(format.border()).round();
    d->spacing = QFixed::fromReal(format.cellSpacing()).round();
    d->padding = QFixed::fromReal(format.cellPadding());
    d->contentsWidth = QFixed::fromReal(format.width().rawValue()) - 2 * d->border;

    d->metrics.clear();
    for (const Style& style : qAsConst(d->styles)) {
        if (!plainCell(style.cell)
            // The engine draws a table of cells aligned to the middle or bottom a pixel off
            // the places it reports.
            || style.cell.verticalAlignment() == QTextCharFormat::AlignMiddle
            || style.cell.verticalAlignment() == QTextCharFormat::AlignBottom
            || style.block.indent() != 0 || style.block.background().style() != Qt::NoBrush
            || style.block.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)
            || style.block.hasProperty(QTextFormat::ObjectIndex))
            return false;
        const auto cellPadding = [&](QTextFormat::Property side) {
            const QVariant value = style.cell.property(side);
            return value.isNull() ? d->padding : QFixed::fromReal(value.toReal());
        };
        StyleMetrics m;
        m.top = cellPadding(QTextFormat::TableCellTopPadding);
        m.bottom = cellPadding(QTextFormat::TableCellBottomPadding);
        m.left = cellPadding(QTextFormat::TableCellLeftPadding);
        m.right = cellPadding(QTextFormat::TableCellRightPadding);
        m.marginLeft = QFixed::fromReal(style.block.leftMargin());
        m.marginRight = QFixed::fromReal(style.block.rightMargin());
        m.indent = QFixed::fromReal(style.block.textIndent());
        d->metrics.append(m);
    }

    // The widths of the columns, from each cell laid out on one line.
    const int columns = d->columns;
    d->cells.clear();
    d->cells.resize(d->texts.size());
    QVector<QFixed> minimum(columns, QFixed(1));
    QVector<QFixed> maximum(columns, QFixed(QFIXED_MAX));
    // The widest texts' widths before a minimum raised them.
    QVector<QFixed> widest(columns, QFixed(QFIXED_MAX));
    // The first cell of each text, by column and style.
    QVector<QHash<QString, int>> seen(columns * d->styles.size());
    for (int i = 0; i < d->texts.size(); ++i) {
        const int style = d->texts.at(i).second;
        if (style < 0 || style >= d->styles.size())
            return false;
        d->cells[i].style = style;
        const StyleMetrics& m = d->metrics.at(style);
        const int col = i % columns;
        QHash<QString, int>& alike = seen[col * d->styles.size() + style];
        const auto found = alike.constFind(d->texts.at(i).first);
        if (found == alike.constEnd()) {
            d->measure(i, &d->cells[i].minimum, &d->cells[i].maximum);
            alike.insert(d->texts.at(i).first, i);
        } else {
            const Cell& source = d->cells.at(found.value());
            d->cells[i].source = found.value();
            d->cells[i].layout = source.layout;
            d->cells[i].minimum = source.minimum;
            d->cells[i].maximum = source.maximum;
        }
        const QFixed cellMinimum = d->cells.at(i).minimum;
        const QFixed cellMaximum = d->cells.at(i).maximum;
        const QFixed padding = m.left + m.right;
        minimum[col] = std::max(minimum.at(col), cellMinimum + padding).ceil();
        if (cellMaximum != QFIXED_MAX) {
            const QFixed w = (cellMaximum + padding).ceil();
            widest[col] = widest.at(col) == QFIXED_MAX ? w : std::max(widest.at(col), w);
        }
        if (cellMaximum == QFIXED_MAX && maximum.at(col) == QFIXED_MAX)
            continue;
        QFixed w = maximum.at(col);
        if (cellMaximum != QFIXED_MAX)
            w = w == QFIXED_MAX ? cellMaximum + padding : std::max(w, cellMaximum + padding);
        w = w.ceil();
        if (maximum.at(col) != QFIXED_MAX)
            w = std::max(maximum.at(col), w);
        maximum[col] = std::max(minimum.at(col), w);
    }

    const QFixed available
        = d->contentsWidth - columns * 2 * d->border - (columns - 1) * d->spacing - 2 * d->spacing;
    d->widths = d->distribute(minimum, maximum, available);
    QFixed width = d->border + d->spacing + d->border - d->border + d->spacing + d->border;
    for (const QFixed& w : qAsConst(d->widths))
        width += w;
    width += (columns - 1) * (2 * d->border + d->spacing);
    if (width > d->contentsWidth) {
        // A pixel too wide after rounding: the engine works the widths out again with the text
        // broken anywhere (smaller minimums), which changes nothing where every column gets
        // its widest text's width, and keeps the wider table.
        if (maximum != widest
            || std::find(maximum.cbegin(), maximum.cend(), QFixed(QFIXED_MAX)) != maximum.cend()
            || d->distribute(QVector<QFixed>(columns, QFixed(1)), maximum, available) != d->widths)
            return false;
        d->contentsWidth = width;
    }
    d->columnPositions.resize(columns);
    d->columnPositions[0] = d->border + d->spacing + d->border;
    for (int i = 1; i < columns; ++i)
        d->columnPositions[i]
            = d->columnPositions.at(i - 1) + d->widths.at(i - 1) + 2 * d->border + d->spacing;

    // Each cell's lines at its column's width; a cell alike has its source's.
    for (int i = 0; i < d->texts.size(); ++i) {
        Cell& cell = d->cells[i];
        if (cell.source >= 0) {
            cell.lines = d->cells.at(cell.source).lines;
            continue;
        }
        const StyleMetrics& m = d->metrics.at(cell.style);
        if (!d->breakLines(i, d->widths.at(i % columns) - m.left - m.right))
            return false;
    }
    return true;
}

QFixed GridTableLayout::Private::layOutCell(int index, QFixed frameY, QFixed pageHeight,
    QFixed pageTopMargin, QFixed pageBottomMargin, QFixed* firstLine)
{
    // A cell's block on pages: a line that would cross the page's bottom moves to the next.
    Cell& cell = cells[index];
    QFixed y = 0;
    const int page = ((frameY + y) / pageHeight).truncate();
    QFixed pageBottom = (page + 1) * pageHeight - pageBottomMargin;
    const QFixed pageTop = page * pageHeight + pageTopMargin - frameY;
    y = std::max(y, pageTop);
    const QFixed start = y;
    const QFixed contentHeight = pageHeight - pageBottomMargin - pageTopMargin;
    cell.top = start;
    cell.places.resize(cell.lines.size());
    QFixed bottom;
    for (int i = 0; i < cell.lines.size(); ++i) {
        const Line& line = cell.lines.at(i);
        while (frameY + y + line.breakHeight > pageBottom && contentHeight >= line.breakHeight) {
            pageBottom += pageHeight;
            y = std::max(y, pageBottom - pageHeight + pageBottomMargin + pageTopMargin - frameY);
        }
        cell.places[i] = {line.x, y - start - line.adjustment};
        bottom = y + line.bottom;
        y += line.height;
    }
    y = std::max(y, bottom);
    *firstLine = cell.places.isEmpty()
        ? QFixed::fromReal(start.toReal())
        : QFixed::fromReal(start.toReal() + cell.places.constFirst().second.toReal());
    return y;
}

void GridTableLayout::Private::place(int index) const
{
    const Cell& cell = cells.at(index);
    QTextLayout* layout = cell.layout.get();
    layout->setPosition(QPointF(0, cell.top.toReal()));
    for (int i = 0; i < cell.places.size(); ++i)
        layout->lineAt(i).setPosition(
            QPointF(cell.places.at(i).first.toReal(), cell.places.at(i).second.toReal()));
}

void GridTableLayout::paginate(
    double y, double pageHeight, double rootTopMargin, double rootBottomMargin)
{
    const int rows = d->rows;
    const int columns = d->columns;
    const QFixed tableY = QFixed::fromReal(y);
    QFixed page = QFixed::fromReal(pageHeight);
    if (page <= 0)
        page = QFIXED_MAX;
    const QFixed border = d->border;
    const QFixed spacing = d->spacing;
    const QFixed effectiveTop = QFixed::fromReal(rootTopMargin).round() + border;
    const QFixed effectiveBottom = QFixed::fromReal(rootBottomMargin).round() + border;

    d->heights = QVector<QFixed>(rows, 0);
    d->rowPositions = QVector<QFixed>(rows, 0);
    d->rowPositions[0] = border + spacing + border;
    const int tableStartPage = (tableY / page).truncate();
    bool droppedTable = false;
    for (int r = 0; r < rows; ++r) {
        if (r > 0)
            d->rowPositions[r]
                = d->rowPositions.at(r - 1) + d->heights.at(r - 1) + border + spacing + border;
        const int currentPage = ((d->rowPositions.at(r) + tableY) / page).truncate();
        const QFixed pageBottom
            = (currentPage + 1) * page - effectiveBottom - tableY - spacing - border;
        const QFixed pageTop = currentPage * page + effectiveTop - tableY + spacing + border;
        const QFixed nextPageTop = pageTop + page;
        if (d->rowPositions.at(r) > pageBottom)
            d->rowPositions[r] = nextPageTop;
        else if (d->rowPositions.at(r) < pageTop)
            d->rowPositions[r] = pageTop;

        // A row whose first line fits in no cell moves to the next page (once); the row before
        // then reaches down to the page's bottom. The first row takes the whole table down.
        bool dropped = false;
        for (;;) {
            const int rowStartPage = ((d->rowPositions.at(r) + tableY) / page).truncate();
            if (r == 0 && rowStartPage > tableStartPage && !droppedTable) {
                d->rowPositions[0] = nextPageTop;
                droppedTable = true;
                r = -1;
                break;
            }
            bool drop = !dropped;
            d->heights[r] = 0;
            for (int c = 0; c < columns; ++c) {
                const int index = r * columns + c;
                const StyleMetrics& m = d->metrics.at(d->cells[index].style);
                QFixed firstLine;
                const QFixed content = d->layOutCell(index, tableY + d->rowPositions.at(r) + m.top,
                    page, effectiveTop + spacing + border + m.top,
                    effectiveBottom + spacing + border + m.bottom, &firstLine);
                d->heights[r] = std::max(d->heights.at(r), (content + m.bottom + m.top).round());
                if (d->rowPositions.at(r) + m.top + firstLine < pageBottom)
                    drop = false;
            }
            if (!drop)
                break;
            dropped = true;
            d->rowPositions[r] = nextPageTop;
            d->heights[r] = 0;
            if (r > 0)
                d->heights[r - 1] = pageBottom - d->rowPositions.at(r - 1);
        }
    }

    d->height = d->rowPositions.constLast() + d->heights.constLast() + border + spacing + border;
}

int GridTableLayout::rows() const
{
    return d->rows;
}

int GridTableLayout::columns() const
{
    return d->columns;
}

QVector<double> GridTableLayout::columnWidths() const
{
    QVector<double> result;
    for (const QFixed& w : qAsConst(d->widths))
        result.append(w.toReal());
    return result;
}

double GridTableLayout::height() const
{
    return d->height.toReal();
}

double GridTableLayout::columnLeft(int column) const
{
    return d->columnPositions.at(column).toReal();
}

double GridTableLayout::rowTop(int row) const
{
    return d->rowPositions.at(row).toReal();
}

double GridTableLayout::rowHeight(int row) const
{
    return d->heights.at(row).toReal();
}

QPointF GridTableLayout::textOrigin(int row, int column) const
{
    const int index = row * d->columns + column;
    const StyleMetrics& m = d->metrics.at(d->cells[index].style);
    return QPointF((d->columnPositions.at(column) + m.left).toReal(),
        (d->rowPositions.at(row) + m.top).toReal());
}

const QTextLayout* GridTableLayout::textLayout(int row, int column) const
{
    d->place(row * d->columns + column);
    return d->cells[row * d->columns + column].layout.get();
}

QBrush GridTableLayout::background(int row, int column) const
{
    return d->styles.at(d->cells[row * d->columns + column].style).cell.background();
}

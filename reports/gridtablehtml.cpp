/*
 * Scans HTML for long tables written in one strict form, keeps their texts and cell attributes,
 * and builds a shorter HTML in which one sample row stands for each kind of cell found. The
 * constructor does the scan; fill() and layOut() then take a document already built from the short
 * HTML and pair its tables with the parsed ones through shortTables(). Both read formats from the
 * sample rows before removing them: fill() inserts the cells left out, while layOut() passes texts
 * and formats to GridTableLayout and keeps one row. As the sample rows are gone afterwards, a
 * document is meant for one of the two, once.
 */
#include "reports/gridtablehtml.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtGui/private/qtextdocument_p.h>

#include <algorithm>

namespace {

// The table and cell tags stop before their '>' because attributes may follow. The row tag is
// matched whole, so a row with attributes makes parseTable() refuse the table.
const QLatin1String TableOpen("<table");
const QLatin1String TableClose("</table>");
const QLatin1String RowOpen("<tr>");
const QLatin1String RowClose("</tr>");
const QLatin1String CellOpen("<td");
const QLatin1String CellClose("</td>");

// A shorter table gains less than its short version costs.
constexpr int MinimumRows = 8;
// More kinds of cells than this and the table is left to the importer.
constexpr int MaximumKinds = 16;

// Needs pos between 0 and the size of html. Near the end the compared piece is cut to what is
// left, so it is shorter than the tag and compares unequal instead of reading past the text.
bool at(const QString& html, int pos, QLatin1String tag)
{
    return QStringRef(&html, pos, std::min(int(tag.size()), html.size() - pos)) == tag;
}

// Cell attributes that only give a cell its look: align, valign and bgcolor, quoted, in the
// form a table builder writes them. Spans and widths change the grid and are refused.
bool plainAttributes(const QStringRef& attributes)
{
    // At the top of each round i stands on the space before an attribute. For ' align="right"' the
    // equals sign is at 6 and the closing quote at 13, so i becomes 14, the size, and the loop
    // ends. No attributes at all is accepted.
    int i = 0;
    while (i < attributes.size()) {
        if (attributes.at(i) != QLatin1Char(' '))
            return false;
        const int equals = attributes.indexOf(QLatin1Char('='), i);
        if (equals < 0 || equals + 1 >= attributes.size()
            || attributes.at(equals + 1) != QLatin1Char('"'))
            return false;
        // The name is everything between that one space and the equals sign, so a second space or
        // a space before the equals sign makes it match none of the three names.
        const QStringRef name = attributes.mid(i + 1, equals - i - 1);
        if (name != QLatin1String("bgcolor") && name != QLatin1String("align")
            && name != QLatin1String("valign"))
            return false;
        const int close = attributes.indexOf(QLatin1Char('"'), equals + 2);
        if (close < 0)
            return false;
        for (int j = equals + 2; j < close; ++j) {
            const QChar c = attributes.at(j);
            if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('&'))
                return false;
        }
        i = close + 1;
    }
    return true;
}

// The document's tables in order. Read from the cells' marks: within an edit block the frames
// do not list the tables the HTML brought yet.
QVector<QTextTable*> allTables(QTextDocument* document)
{
    // A table turns up here once for each of its cells, hence the check for duplicates; the order
    // is that of first cells.
    QVector<QTextTable*> tables;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        auto* table = qobject_cast<QTextTable*>(document->objectForFormat(block.charFormat()));
        if (table && !tables.contains(table))
            tables.append(table);
    }
    return tables;
}

} // namespace

GridTableHtml::GridTableHtml(const QString& html)
{
    int copied = 0;
    int from = html.indexOf(TableOpen);
    while (from >= 0) {
        // Just past the tag's name. parseTable() moves it only on success, so after a refused
        // table the search goes on inside it and can still find a table nested there.
        int end = from + TableOpen.size();
        Table table = parseTable(html, from, &end);
        // A refused table comes back with zero columns.
        if (table.columns > 0) {
            // The opening tag and the first row as they are, a row of each kind, and the last
            // row as it is (what ends a table tells the importer where the next block goes).
            const int firstRowEnd = html.indexOf(RowClose, from) + RowClose.size();
            // Text with a '<' in it is refused by parseText(), so the last row tag before the end
            // does open the table's last row.
            const int lastRow = html.lastIndexOf(RowOpen, end - 1);
            m_shortHtml += QStringRef(&html, copied, firstRowEnd - copied);
            for (const Kind& kind : qAsConst(table.kinds)) {
                m_shortHtml += RowOpen;
                for (int c = 0; c < table.columns; ++c) {
                    // The sample row repeats its kind in every column, even where the source has
                    // no such cell, so that each pair of kind and column has a cell to read
                    // formats from. A table of 10 rows with 2 kinds becomes 4 rows: first, two
                    // samples, last.
                    m_shortHtml += CellOpen + kind.attributes + QLatin1Char('>');
                    // A placeholder character gives the cell a piece of text whose character
                    // format can be read later.
                    if (!kind.empty)
                        m_shortHtml += QLatin1Char('0');
                    m_shortHtml += CellClose;
                }
                m_shortHtml += RowClose;
            }
            m_shortHtml += QStringRef(&html, lastRow, end - lastRow);
            // What lies between this table and the next, refused tables included, is copied
            // unchanged with the next accepted table or with the tail.
            copied = end;
            m_tables.append(table);
        }
        from = html.indexOf(TableOpen, end);
    }
    if (m_tables.isEmpty())
        m_shortHtml = html;
    else
        m_shortHtml += QStringRef(&html, copied, html.size() - copied);
}

// Accepts rows and cells that follow each other without anything between the tags, not even white
// space. At the first deviation it returns an empty table and leaves end untouched.
GridTableHtml::Table GridTableHtml::parseTable(const QString& html, int from, int* end)
{
    Table table;
    const int openEnd = html.indexOf(QLatin1Char('>'), from);
    if (openEnd < 0 || QStringRef(&html, from + 1, openEnd - from - 1).contains(QLatin1Char('<')))
        return {};
    int pos = openEnd + 1;
    int rows = 0;
    while (at(html, pos, RowOpen)) {
        pos += RowOpen.size();
        int columns = 0;
        while (at(html, pos, CellOpen)) {
            const int tagEnd = html.indexOf(QLatin1Char('>'), pos);
            // The nearest closing tag is taken; if markup lies before it, parseText() meets its
            // '<' and the table is refused.
            const int textEnd = tagEnd < 0 ? -1 : html.indexOf(CellClose, tagEnd);
            if (textEnd < 0)
                return {};
            const QStringRef attributes(
                &html, pos + CellOpen.size(), tagEnd - pos - CellOpen.size());
            Cell cell;
            if (!plainAttributes(attributes) || !parseText(html, tagEnd + 1, textEnd, &cell.text))
                return {};
            const Kind kind {attributes.toString(), cell.text.isEmpty()};
            // Kinds are compared by the raw attribute text, so the same attributes in another
            // order count as another kind. The index ends at the size of the list when none
            // matches, which is where the new kind is appended.
            cell.kind = 0;
            while (cell.kind < table.kinds.size()
                && (table.kinds.at(cell.kind).attributes != kind.attributes
                    || table.kinds.at(cell.kind).empty != kind.empty))
                ++cell.kind;
            if (cell.kind == table.kinds.size()) {
                if (table.kinds.size() == MaximumKinds)
                    return {};
                table.kinds.append(kind);
            }
            table.cells.append(cell);
            ++columns;
            pos = textEnd + CellClose.size();
        }
        // The first row sets the number of columns and the later ones must have the same. With
        // that, cell i stands in row i / columns and column i % columns, which the rest of the
        // code relies on.
        if (!at(html, pos, RowClose) || columns == 0 || (rows > 0 && columns != table.columns))
            return {};
        table.columns = columns;
        pos += RowClose.size();
        ++rows;
    }
    // The minimum counts all rows, the first and the last too.
    if (!at(html, pos, TableClose) || rows < MinimumRows)
        return {};
    *end = pos + TableClose.size();
    return table;
}

bool GridTableHtml::parseText(const QString& html, int from, int to, QString* text)
{
    // Text the importer takes as it is: the entities a table builder writes, single spaces
    // between words and no other white space, no control characters.
    static const struct
    {
        QLatin1String entity;
        QChar character;
    } Entities[] = {{QLatin1String("&amp;"), QLatin1Char('&')},
        {QLatin1String("&quot;"), QLatin1Char('"')}, {QLatin1String("&#039;"), QLatin1Char('\'')},
        {QLatin1String("&lt;"), QLatin1Char('<')}, {QLatin1String("&gt;"), QLatin1Char('>')}};
    text->clear();
    // Starting as if after a space refuses a leading space; the return value refuses a trailing
    // one. So "a &amp; b" gives "a & b", while "a  b" with two spaces is refused. Empty text is
    // accepted.
    bool afterSpace = true;
    for (int i = from; i < to; ++i) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('&')) {
            const auto* entity = std::find_if(std::begin(Entities), std::end(Entities),
                [&](const auto& e) { return at(html, i, e.entity); });
            // The comparison may look beyond the cell's text, so the entity must also end within
            // it.
            if (entity == std::end(Entities) || i + entity->entity.size() > to)
                return false;
            text->append(entity->character);
            // One less than the entity's length, as the loop adds the last step.
            i += entity->entity.size() - 1;
            afterSpace = false;
        } else if (c.isSpace()) {
            // Tabs, line breaks and no-break spaces count as space here and are refused too.
            if (c != QLatin1Char(' ') || afterSpace)
                return false;
            text->append(c);
            afterSpace = true;
        } else {
            if (c == QLatin1Char('<') || c == QLatin1Char('>')
                || c.category() == QChar::Other_Control)
                return false;
            text->append(c);
            afterSpace = false;
        }
    }
    return text->isEmpty() || !afterSpace;
}

// Gives one table for each parsed one, in the same order, or an empty list if one is not found.
// Callers compare the sizes, so HTML without long tables passes with nothing to do.
QVector<QTextTable*> GridTableHtml::shortTables(QTextDocument* document) const
{
    // The short tables among the document's, in order: their size and texts tell them.
    const QVector<QTextTable*> all = allTables(document);
    // A cell of several blocks gives a paragraph separator in the selected text. parseText() lets
    // none through, so such a cell cannot match.
    const auto text = [document](const QTextTableCell& cell) {
        QTextCursor cursor(document);
        cursor.setPosition(cell.firstPosition());
        cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
        return cursor.selectedText();
    };
    const auto isShortTable = [&](const QTextTable* table, const Table& source) {
        const int kinds = source.kinds.size();
        // Checked first, as the cell lookups below need a table of this size: first row, one row
        // for each kind, last row.
        if (table->columns() != source.columns || table->rows() != 2 + kinds)
            return false;
        // Index of the last row's first cell: 27 for 30 cells in 3 columns.
        const int last = source.cells.size() - source.columns;
        for (int c = 0; c < source.columns; ++c) {
            if (text(table->cellAt(0, c)) != source.cells.at(c).text
                || text(table->cellAt(1 + kinds, c)) != source.cells.at(last + c).text)
                return false;
            for (int k = 0; k < kinds; ++k) {
                if (text(table->cellAt(1 + k, c)).isEmpty() != source.kinds.at(k).empty)
                    return false;
            }
        }
        return true;
    };
    QVector<QTextTable*> found;
    // Moves forward only, so document tables that match nothing, such as those left to the
    // importer, are skipped and no table is used twice.
    int next = 0;
    for (const Table& source : m_tables) {
        while (next < all.size() && !isShortTable(all.at(next), source))
            ++next;
        if (next == all.size())
            return {};
        found.append(all.at(next++));
    }
    return found;
}

bool GridTableHtml::fill(QTextDocument* document) const
{
    const QVector<QTextTable*> tables = shortTables(document);
    if (tables.size() != m_tables.size())
        return false;
    // Switching undo off also clears the document's undo stack; the setting is put back
    // afterwards, the earlier steps are not.
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    // From the last, so that the places of those before stay.
    for (int i = tables.size() - 1; i >= 0; --i)
        fillTable(document, tables.at(i), m_tables.at(i));
    document->setUndoRedoEnabled(undo);
    return true;
}

void GridTableHtml::fillTable(QTextDocument* document, QTextTable* table, const Table& source)
{
    // Each kind's formats in each column: the cell's (on the cell's mark), its block's and its
    // text's.
    struct Formats
    {
        int cell;
        int block;
        int text;
    };
    QTextDocumentPrivate* piece = document->docHandle();
    const int columns = source.columns;
    // Indexed by kind * columns + column.
    QVector<Formats> formats(source.kinds.size() * columns);
    for (int k = 0; k < source.kinds.size(); ++k) {
        for (int c = 0; c < columns; ++c) {
            // The first position in the cell lies just after the cell's mark. In an empty cell it
            // is already the next mark, whose format is not one for text, hence the -1 below.
            const int start = table->cellAt(1 + k, c).firstPosition();
            const QTextBlock block = document->findBlock(start);
            formats[k * columns + c] = {block.charFormatIndex(), block.blockFormatIndex(),
                source.kinds.at(k).empty ? -1 : piece->find(start)->format};
        }
    }
    // The formats had to be read before this. The first and last rows remain, so the last one is
    // now row 1.
    table->removeRows(1, source.kinds.size());

    // The rows between the first and the last.
    int pos = table->cellAt(1, 0).firstPosition() - 1;
    // Skips the first and the last row's cells: with 30 cells in 3 columns, i runs from 3 to 26.
    for (int i = columns; i < source.cells.size() - columns; ++i) {
        const Cell& cell = source.cells.at(i);
        const Formats& format = formats.at(cell.kind * columns + i % columns);
        // The frame character is the mark that begins a cell, and its character format ties it to
        // the table. Since pos moves past each mark and text, "ab" taking three positions, the
        // next cell goes in right before the last row.
        piece->insertBlock(QTextBeginningOfFrame, pos, format.block, format.cell);
        ++pos;
        if (!cell.text.isEmpty()) {
            piece->insert(pos, cell.text, format.text);
            pos += cell.text.size();
        }
    }
}

bool GridTableHtml::layOut(QTextDocument* document, std::vector<LaidOut>* tables) const
{
    const QVector<QTextTable*> shortOnes = shortTables(document);
    if (shortOnes.size() != m_tables.size())
        return false;
    // Gathered apart from the caller's list: until all tables are prepared, a return leaves both
    // the document and that list as they were.
    std::vector<LaidOut> result;
    for (int i = 0; i < shortOnes.size(); ++i) {
        QTextTable* table = shortOnes.at(i);
        const Table& source = m_tables.at(i);
        const int columns = source.columns;
        const int kinds = source.kinds.size();
        const int rows = source.cells.size() / columns;
        // The formats of each kind in each column, then those of the first and the last row as
        // they came.
        QVector<GridTableLayout::Style> styles;
        const auto addStyle = [&](int row, int column) {
            const QTextTableCell cell = table->cellAt(row, column);
            const QTextBlock block = document->findBlock(cell.firstPosition());
            GridTableLayout::Style style;
            style.cell = cell.format();
            style.block = block.blockFormat();
            // A block's length counts its separator, so 1 means no text. The text must be a single
            // fragment, because a style holds one character format.
            if (block.length() > 1) {
                const QTextFragment text = block.begin().fragment();
                if (!text.isValid() || text.length() != block.length() - 1)
                    return false;
                style.text = text.charFormat();
            }
            styles.append(style);
            return true;
        };
        for (int k = 0; k < kinds; ++k) {
            for (int c = 0; c < columns; ++c) {
                if (!addStyle(1 + k, c))
                    return false;
            }
        }
        for (int c = 0; c < columns; ++c) {
            if (!addStyle(0, c))
                return false;
        }
        for (int c = 0; c < columns; ++c) {
            if (!addStyle(1 + kinds, c))
                return false;
        }
        QVector<QPair<QString, int>> cells;
        cells.reserve(source.cells.size());
        for (int j = 0; j < source.cells.size(); ++j) {
            const int row = j / columns;
            const int column = j % columns;
            // Must follow the order in which the styles were added. With 2 kinds and 3 columns,
            // kind 1 in column 2 has style 5, the first row has 6 to 8 and the last 9 to 11.
            int style = source.cells.at(j).kind * columns + column;
            if (row == 0)
                style = kinds * columns + column;
            else if (row == rows - 1)
                style = (kinds + 1) * columns + column;
            cells.append({source.cells.at(j).text, style});
        }
        auto layout = std::make_unique<GridTableLayout>(
            table->format(), columns, styles, cells, document->defaultTextOption());
        // The column widths read further down exist only after this succeeds.
        if (!layout->prepare())
            return false;
        result.push_back({table, std::move(layout)});
    }

    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    for (const LaidOut& laidOut : result) {
        QTextTable* table = laidOut.standIn;
        // The layouts keep their own copies of texts and formats, so the rows can go.
        table->removeRows(1, table->rows() - 1);
        QTextTableFormat format = table->format();
        QVector<QTextLength> widths;
        for (double width : laidOut.layout->columnWidths())
            widths.append(QTextLength(QTextLength::FixedLength, width));
        format.setColumnWidthConstraints(widths);
        table->setFormat(format);
    }
    document->setUndoRedoEnabled(undo);
    *tables = std::move(result);
    return true;
}

/*
 * Keeps a rectangular grid of texts, and beside it a set of cell keys marking which texts are
 * markup. Setting a cell goes through resize(), so writing past the edge grows the grid instead of
 * failing. The text overload of set() is the one place that stores a given text; numbers, markup
 * and copied tables come through it. saveToHTML() reads the marks to decide what to escape.
 */
#include "app/stringtable.h"

#include "app/utils.h"

StringTable::StringTable(int rows, int columns)
    : m_locale(QLocale::system())
{
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
    resize(rows, columns);
}

void StringTable::resize(int rows, int columns)
{
    // Each dimension grows on its own: a 2 by 3 table asked for 4 by 2 becomes 4 by 3.
    rows = qMax(rows, m_rows);
    columns = qMax(columns, m_columns);
    if (columns > m_columns) {
        // Existing rows are widened and m_columns raised before rows are added, so that old and
        // new rows end up equally long; at() relies on that.
        for (QStringList& row : m_cells) {
            while (row.size() < columns)
                row.append(QString());
        }
        m_columns = columns;
    }
    while (m_rows < rows) {
        QStringList row;
        row.reserve(m_columns);
        for (int c = 0; c < m_columns; ++c)
            row.append(QString());
        m_cells.append(row);
        ++m_rows;
    }
}

void StringTable::appendRow()
{
    resize(m_rows + 1, m_columns);
}

void StringTable::clear()
{
    m_cells.clear();
    m_htmlCells.clear();
    m_rows = 0;
    m_columns = 0;
}

QString StringTable::at(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return QString();
    return m_cells.at(row).at(column);
}

void StringTable::set(int row, int column, const QString& text)
{
    if (row < 0 || column < 0)
        return;
    resize(row + 1, column + 1);
    m_cells[row][column] = text;
    // A plain text takes away the mark an earlier setHtml() left, or it would be written
    // unescaped.
    m_htmlCells.remove(cellKey(row, column));
}

void StringTable::set(int row, int column, double value, int decimals)
{
    set(row, column, m_locale.toString(value, 'f', decimals));
}

void StringTable::set(int row, int column, int value)
{
    set(row, column, m_locale.toString(value));
}

void StringTable::setHtml(int row, int column, const QString& html)
{
    set(row, column, html);
    // The mark must come after set(), which removes it.
    if (row >= 0 && column >= 0)
        m_htmlCells.insert(cellKey(row, column));
}

bool StringTable::isHtml(int row, int column) const
{
    return m_htmlCells.contains(cellKey(row, column));
}

void StringTable::copyFrom(const StringTable& other, int rowOffset, int columnOffset)
{
    if (other.m_rows == 0 || other.m_columns == 0)
        return;
    for (int r = 0; r < other.m_rows; ++r) {
        for (int c = 0; c < other.m_columns; ++c) {
            if (other.isHtml(r, c))
                setHtml(rowOffset + r, columnOffset + c, other.at(r, c));
            else
                set(rowOffset + r, columnOffset + c, other.at(r, c));
        }
    }
}

void StringTable::append(const StringTable& other, int columnOffset)
{
    // m_rows is passed by value, so the offset stays at the old row count while the table grows.
    copyFrom(other, m_rows, columnOffset);
}

QString StringTable::saveToHTML(const QString& attributes, const CellCallback& callback) const
{
    if (m_rows == 0 || m_columns == 0)
        return QString();

    // The attribute text follows the tag name directly, here and in the cells, so it must bring
    // its own leading space.
    QString html = QStringLiteral("<table%1>").arg(attributes);
    for (int r = 0; r < m_rows; ++r) {
        html += QLatin1String("<tr>");
        for (int c = 0; c < m_columns; ++c) {
            QString cellAttributes;
            QString text = m_cells.at(r).at(c);
            if (callback)
                callback(r, c, cellAttributes, text);
            // Names and comments come from people and the service: never markup.
            if (!isHtml(r, c))
                text = htmlSpecialChars(text);
            html += QLatin1String("<td") + cellAttributes + QLatin1Char('>') + text
                + QLatin1String("</td>");
        }
        html += QLatin1String("</tr>");
    }
    html += QLatin1String("</table>");
    return html;
}

quint64 StringTable::cellKey(int row, int column)
{
    // Row in the upper half, column in the lower: row 2, column 3 gives 0x0000000200000003.
    return (static_cast<quint64>(static_cast<quint32>(row)) << 32) | static_cast<quint32>(column);
}

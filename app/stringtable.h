#pragma once

#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// A grid of texts that grows as cells are set, written as CSV (CSVFile) or as an HTML table.
// Numbers are stored in the system locale without digit grouping.
class StringTable
{
public:
    // Called for each cell before it is written as HTML; it may change the cell's attribute
    // text (initially empty) and its text, for the output only.
    using CellCallback
        = std::function<void(int row, int column, QString& attributes, QString& text)>;

    explicit StringTable(int rows = 0, int columns = 0);

    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }

    // Grows to at least that size; never shrinks.
    void resize(int rows, int columns);
    void appendRow();
    void clear();

    // An empty text outside the table.
    QString at(int row, int column) const;
    void set(int row, int column, const QString& text);
    void set(int row, int column, double value, int decimals);
    void set(int row, int column, int value);
    // Stores markup that saveToHTML writes as it is; every other cell text is escaped there.
    void setHtml(int row, int column, const QString& html);
    bool isHtml(int row, int column) const;

    void copyFrom(const StringTable& other, int rowOffset, int columnOffset);
    // Copies the other table below the last row, its column 0 landing in the given column.
    void append(const StringTable& other, int columnOffset);

    // "<table ...><tr><td ...>...</td>...</tr>...</table>" on one line; empty for a table
    // without rows or columns.
    QString saveToHTML(
        const QString& attributes = QString(), const CellCallback& callback = nullptr) const;

private:
    static quint64 cellKey(int row, int column);

    int m_rows = 0;
    int m_columns = 0;
    QVector<QStringList> m_cells;
    QSet<quint64> m_htmlCells;
    QLocale m_locale;
};

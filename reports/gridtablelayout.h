#pragma once

#include <QBrush>
#include <QPointF>
#include <QString>
#include <QTextFormat>
#include <QTextOption>
#include <QVector>

#include <memory>

class QTextLayout;

// One long table of plain text cells (no spans, no borders of single cells, one block of one
// format in each cell) laid out as the text engine lays out a table in a paginated document,
// to the same place for every line and edge, at a fraction of the engine's cost: the engine
// shapes the text of every cell three times (twice for the width of each column, once more
// when a table is a pixel too wide after rounding) and looks up the format and place of every
// cell over and over; here each cell is shaped once. prepare() works out the columns and each
// cell's lines; paginate() then places the rows from where the table starts, as the engine
// breaks them onto pages. The engine is given a stand-in table of the same size (see
// GridTableHtml), so that everything after the table stands where it stood.
class GridTableLayout
{
public:
    // How one kind of cell looks: its own format (background, vertical alignment, padding;
    // an empty cell's line takes its height from its font), its block's and its text's.
    struct Style
    {
        QTextCharFormat cell;
        QTextBlockFormat block;
        QTextCharFormat text;
    };

    // cells row by row, each its text and the index of its style; documentOption is the
    // document's default text option.
    GridTableLayout(const QTextTableFormat& format, int columns, const QVector<Style>& styles,
        const QVector<QPair<QString, int>>& cells, const QTextOption& documentOption);
    ~GridTableLayout();
    GridTableLayout(const GridTableLayout&) = delete;
    GridTableLayout& operator=(const GridTableLayout&) = delete;

    // A cell of one row and column without borders of its own (as a cell's format tells).
    static bool plainCell(const QTextCharFormat& format);

    // False when the table has anything the engine would lay out otherwise than here; the
    // table is then left to the engine.
    bool prepare();
    // Places the rows of a table whose frame starts at y (document coordinates) on pages of
    // that height, inside the root frame's top and bottom margins.
    void paginate(double y, double pageHeight, double rootTopMargin, double rootBottomMargin);

    int rows() const;
    int columns() const;
    // The widths the engine gives the columns, as fixed widths for a stand-in table.
    QVector<double> columnWidths() const;
    // The table's frame height after paginate().
    double height() const;

    // Relative to the table frame's top left, as the engine keeps them: each cell's content
    // box (without padding and borders), and where its text layout is drawn from.
    double columnLeft(int column) const;
    double rowTop(int row) const;
    double rowHeight(int row) const;
    QPointF textOrigin(int row, int column) const;
    // Cells alike (one column, style and text) share one layout: it is put where this cell's
    // lines stand, and stays so until the layout of another cell is asked for.
    const QTextLayout* textLayout(int row, int column) const;
    QBrush background(int row, int column) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

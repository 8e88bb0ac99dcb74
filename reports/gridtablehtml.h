#pragma once

#include "reports/gridtablelayout.h"

#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class QTextDocument;
class QTextTable;

// The long tables of plain text in a report's HTML, as StringTable writes them (rows of cells
// with text and no markup, no spans), filled into a document without the HTML importer. The
// importer reads every cell's tags and style rules and sets its formats one by one; here it
// reads a short version of each table, its first row and one row of each kind of cell (the
// same attributes, with or without text), and the other rows are added with the formats of
// their kind. The document is the one the whole HTML gives.
class GridTableHtml
{
public:
    explicit GridTableHtml(const QString& html);

    // The HTML with each long table cut down to its short version; the HTML itself when it has
    // none.
    const QString& shortHtml() const { return m_shortHtml; }
    bool isEmpty() const { return m_tables.isEmpty(); }

    // Fills the short tables of a document that took shortHtml() out to the whole tables, in
    // its current edit block. False, with the document unchanged, when its tables are not those
    // of the HTML.
    bool fill(QTextDocument* document) const;

    // A long table laid out by GridTableLayout and its stand-in in the document: the table's
    // first row with the columns' widths fixed. Once the stand-in's place is known, the
    // layout is paginated from there and the stand-in given the table's height.
    struct LaidOut
    {
        QTextTable* standIn;
        std::unique_ptr<GridTableLayout> layout;
    };
    // Lays out the short tables of a document that took shortHtml() as the whole tables and
    // cuts them down to their stand-ins, in its current edit block. False, with the document
    // unchanged, when its tables are not those of the HTML or one is not laid out so.
    bool layOut(QTextDocument* document, std::vector<LaidOut>* tables) const;

private:
    struct Kind
    {
        QString attributes;
        bool empty;
    };
    struct Cell
    {
        QString text;
        int kind;
    };
    struct Table
    {
        int columns = 0;
        QVector<Kind> kinds;
        // Row by row.
        QVector<Cell> cells;
    };

    // The table at from (its "<table"), or an empty table when it is not a long plain one; end
    // is where its HTML ends.
    static Table parseTable(const QString& html, int from, int* end);
    static bool parseText(const QString& html, int from, int to, QString* text);
    QVector<QTextTable*> shortTables(QTextDocument* document) const;
    static void fillTable(QTextDocument* document, QTextTable* table, const Table& source);

    QString m_shortHtml;
    QVector<Table> m_tables;
};

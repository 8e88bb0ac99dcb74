#pragma once

#include <QBrush>
#include <QHash>
#include <QPalette>
#include <QPointF>
#include <QRectF>
#include <QTextBlock>
#include <QVector>

#include <memory>

class GridTableLayout;
class QPainter;
class QTextDocument;
class QTextLayout;
class QTextTable;
class QTextTableFormat;

// Draws the pages of a paginated, laid-out report document made of text and tables as the
// report's HTML makes them (no lists, rulers, floating frames, header rows, spans or borders
// of single cells), to the same pixels as the text engine's own drawing at a fraction of its
// cost. The engine looks up the format, neighbours and place of every cell it draws, and
// fills every cell edge as a shape of its own with the painter's state saved and restored
// around it; on a PDF that is a transformation and a fill per edge. Here the cells' places
// are read once from the finished layout, the edges and backgrounds the engine would fill are
// worked out from them, and a page's fills go out without a state change between them; each
// block of text is drawn where the engine placed it. ReportPrinter draws with it when the
// report asks for it and the document qualifies; everything else goes through the engine.
class GridPagePainter
{
public:
    // Null when the document has anything this painter does not draw, or when it is not
    // paginated or laid out for a device of its own.
    // A table in grids is drawn from its layout there (the document holds a stand-in).
    static std::unique_ptr<GridPagePainter> create(QTextDocument* document,
        const QHash<const QTextTable*, const GridTableLayout*>& grids = {});

    // Draws what lies in view (document coordinates: one page's rectangle) with the painter
    // set up as for the engine's draw.
    void paintPage(QPainter* painter, const QRectF& view, const QPalette& palette) const;

    // What page n (from 0) is made of, for tests: its filled rectangles and text blocks.
    QVector<QRectF> fills(int page) const;
    int blockCount(int page) const;

private:
    explicit GridPagePainter(QTextDocument* document);
    bool collect(const QHash<const QTextTable*, const GridTableLayout*>& grids);
    bool collectTable(QTextTable* table);
    bool collectGrid(const QTextTable* table, const GridTableLayout& grid);
    bool addFills(const QTextTableFormat& format, const QVector<double>& rowTops,
        const QVector<double>& columnLefts, const QVector<double>& widths,
        const QVector<double>& heights, const QVector<QBrush>& backgrounds);
    void addBorder(const QRectF& rect, double topMargin, double bottomMargin, double border,
        const QBrush& brush);
    bool addBlock(const QTextBlock& block, const QPointF& offset);
    void addLayout(const QTextLayout* text, const QPointF& offset,
        const GridTableLayout* grid = nullptr, int row = 0, int column = 0);
    void addStep(bool fills, int begin, int end);
    void indexPages();
    // What of [begin, end) may lie in view: its indexes from the page index when the view is one
    // page, all of them otherwise.
    QVector<int> candidates(
        const QVector<QVector<int>>& pages, const QRectF& view, int begin, int end) const;
    void paintFills(QPainter* painter, const QRectF& view, int begin, int end) const;
    void paintBlocks(
        QPainter* painter, const QRectF& view, const QPalette& palette, int begin, int end) const;

    struct Block
    {
        const QTextLayout* layout;
        QPointF offset;
        double top;
        double bottom;
        // The cell of a table laid out apart: its layout is shared with the cells alike.
        const GridTableLayout* grid;
        int row;
        int column;

        const QTextLayout* placed() const;
    };
    struct Fill
    {
        QRectF rect;
        QBrush brush;
        QPointF origin;
        bool antialiased;
    };

    // The drawing order: runs of fills and of blocks.
    struct Step
    {
        bool fills;
        int begin;
        int end;
    };

    QTextDocument* m_document;
    double m_pageHeight = 0;
    QVector<Block> m_blocks;
    // In the engine's drawing order.
    QVector<Fill> m_fills;
    QVector<Step> m_steps;
    // For each page, in drawing order, the fills and the blocks that reach into it or touch it
    // or a neighbouring page: a page then looks at its own, not at those of the whole report.
    QVector<QVector<int>> m_pageFills;
    QVector<QVector<int>> m_pageBlocks;
};

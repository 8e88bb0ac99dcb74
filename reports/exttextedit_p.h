#pragma once

#include <QMargins>
#include <QMarginsF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QVector>

// The page view of the report editor as numbers: where its viewport sits inside the editor,
// how far it scrolls, and what is drawn over each page in view. Page sizes and margins are
// document pixels; widget geometry is whole pixels.
namespace PageView {

// The viewport's margins inside an editor of that size for pages of that size. The scroll
// bar extents count only while the bars are visible (0 otherwise).
QMargins viewportMargins(
    const QSize& editor, const QSizeF& page, int pageCount, int vScrollWidth, int hScrollHeight);

// The vertical scroll maximum of the pages, and of one unpaginated column (800 pixels of room
// below the text with addSpace).
int pageScrollMaximum(int pageCount, double pageHeight, int viewportHeight);
int flowScrollMaximum(double documentHeight, int viewportHeight, bool addSpace);

// One page in view: its decorations' rectangle, the grey gap below it (empty when none), its
// outline and the two shadow lines along its right (and bottom) edge.
struct PageFrame
{
    int page = 0; // from 1
    QRectF decorations;
    QRect gap;
    QPolygonF outline;
    QPolygonF shadow1;
    QPolygonF shadow2;
};

// The pages from the first one reaching into view down to the bottom of an editor of that
// height, the view scrolled by scrollValue. The gap between two pages is the top and bottom
// total margins, each at most 4 pixels.
QVector<PageFrame> pageFrames(const QSizeF& page, int pageCount, const QMarginsF& totalMargins,
    int scrollValue, int editorHeight, double lineWidth);

} // namespace PageView

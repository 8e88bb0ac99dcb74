/*
 * Works out, in plain numbers and without a widget, the viewport margins, scroll ranges and
 * per-page shapes of a paginated editor. The functions keep no state and don't call each other:
 * the caller passes in sizes and the scroll value and gets geometry back. Page positions start
 * from floating-point heights and turn into whole pixels late, so that fractions of a pixel don't
 * add up from page to page.
 */
#include "reports/exttextedit_p.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace PageView {

QMargins viewportMargins(
    const QSize& editor, const QSizeF& page, int pageCount, int vScrollWidth, int hScrollHeight)
{
    const int pageWidth = int(page.width());
    const int pageHeight = int(page.height());
    QMargins margins(0, 10, 0, 10);
    if (pageWidth < editor.width() - 1) {
        // The page and its 3-pixel shadow, centred.
        const int free = editor.width() - pageWidth - vScrollWidth - 3;
        // An odd pixel goes to the right: 181 free gives 90 left and 91 right.
        margins.setLeft(free / 2);
        margins.setRight(free - free / 2);
    }
    if (editor.height() - pageHeight * pageCount > 20)
        margins.setBottom(editor.height() - pageHeight * pageCount - hScrollHeight - 12);
    return margins;
}

int pageScrollMaximum(int pageCount, double pageHeight, int viewportHeight)
{
    // Rounds the product, not the page: 2 pages of 1122.5 in a viewport of 600 give 2245 - 600 =
    // 1645.
    return qRound(pageCount * pageHeight) - viewportHeight;
}

int flowScrollMaximum(double documentHeight, int viewportHeight, bool addSpace)
{
    return qRound(documentHeight - viewportHeight + (addSpace ? 800 : 0));
}

QVector<PageFrame> pageFrames(const QSizeF& page, int pageCount, const QMarginsF& totalMargins,
    int scrollValue, int editorHeight, double lineWidth)
{
    QVector<PageFrame> frames;
    const double height = page.height();
    // The height divides the scroll value and advances the loop, which would never end at zero.
    if (height <= 0)
        return frames;
    const int width = int(page.width()) + 3;
    const int gapTop = std::min(qRound(totalMargins.top()), 4);
    const int gapBottom = std::min(qRound(totalMargins.bottom()), 4);
    const int gap = gapTop + gapBottom;

    int index = int(scrollValue / height);
    double y = index * height - scrollValue;
    while (y < editorHeight) {
        const int pageTop = int(y);
        // The top of the first page and the bottom of the last lose nothing to the gap.
        const int top = index > 0 ? pageTop + gapTop : pageTop;
        const int bottom = index < pageCount - 1 ? pageTop + qRound(height) - 1 - gapBottom
                                                 : pageTop + qRound(height) - 1;
        const double right = width - 2 * lineWidth;

        PageFrame frame;
        frame.page = index + 1;
        frame.decorations = QRectF(0, top, right, bottom - lineWidth - top);
        if (gap > 0)
            frame.gap = QRect(QPoint(0, bottom), QPoint(width, bottom + gap - 1));
        frame.outline << QPointF(right, top) << QPointF(right, bottom - lineWidth)
                      << QPointF(0, bottom - lineWidth) << QPointF(0, top);

        // Each shadow line one line width further right and down.
        const int shadowPoints = gap > 1 ? 3 : 2;
        QPolygonF shadow = frame.outline;
        for (QPolygonF* line : {&frame.shadow1, &frame.shadow2}) {
            // shadow keeps its shift between passes, so shadow2 lies two line widths out.
            shadow[0] += QPointF(lineWidth, 0);
            shadow[1] += QPointF(lineWidth, lineWidth);
            shadow[2] += QPointF(lineWidth, lineWidth);
            *line = shadow.mid(0, shadowPoints);
        }
        frames.append(frame);
        y += height;
        ++index;
    }
    return frames;
}

} // namespace PageView

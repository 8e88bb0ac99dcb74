#pragma once

#include <QString>

class QPainter;

// One block of the page navigation strip: a page number or, with page -1, an ellipsis.
class PagedNavigationBlock
{
public:
    // Measures the text in the painter's font.
    PagedNavigationBlock(int page, const QPainter& painter, int margin);

    int page = -1;
    // Left edge relative to the contents rectangle, set by the layout.
    int x = 0;
    // The text's advance plus the margin on both sides.
    int width = 0;
    QString text;
};

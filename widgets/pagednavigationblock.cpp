/*
 * Fixes the block's text first, because the width is measured from it.
 */
#include "widgets/pagednavigationblock.h"

#include <QPainter>

PagedNavigationBlock::PagedNavigationBlock(int page, const QPainter& painter, int margin)
    : page(page)
    , text(page == -1 ? QString(QChar(0x2026)) : QString::number(page))
{
    width = painter.fontMetrics().horizontalAdvance(text) + 2 * margin;
}

/*
 * Breaks a row of items into lines. The same routine, arrange, measures for heightForWidth and
 * places for setGeometry, so the height announced to Qt agrees with the lines laid out. The layout
 * owns its items from addItem until takeAt hands them out.
 */
#include "widgets/flowlayout.h"

#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent)
    , m_horizontalSpacing(horizontalSpacing)
    , m_verticalSpacing(verticalSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // takeAt gives null once the list is empty, which ends the loop. Deleting a widget's item
    // leaves the widget itself alone.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

int FlowLayout::count() const
{
    return m_items.size();
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    // An index out of range gives null, as Qt expects when it walks a layout's items.
    return m_items.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // The height of 0 does no harm, since lines break on the width alone.
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const
{
    // One line of every item.
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        // Spacing goes only between items: widths 50 and 30 with a spacing of 8 make 88.
        width += (width > 0 ? m_horizontalSpacing : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return QSize(
        width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const bool rightToLeft = parentWidget() && parentWidget()->isRightToLeft();
    int x = area.left();
    int y = area.top();
    int lineHeight = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        // The hint is cut to the line's width, but the item's minimum wins, so an item that cannot
        // shrink sticks out.
        const QSize size = item->sizeHint()
                               .boundedTo(QSize(area.width(), item->sizeHint().height()))
                               .expandedTo(item->minimumSize());
        // The -1 is there because QRect::right() is the last pixel inside. In an area from 0 to 99
        // with spacing 8, after an item of 50 the next starts at 58: a width of 42 ends at 99 and
        // fits, 43 wraps. The first test keeps a too wide item from leaving an empty line before
        // it.
        if (x > area.left() && x + size.width() - 1 > area.right()) {
            x = area.left();
            y += lineHeight + m_verticalSpacing;
            lineHeight = 0;
        }
        if (apply) {
            QRect place(QPoint(x, y), size);
            // Mirrors the place within the area: 0 to 49 in an area from 0 to 99 becomes 50 to 99.
            if (rightToLeft)
                place.moveLeft(area.left() + area.right() - place.right());
            item->setGeometry(place);
        }
        x += size.width() + m_horizontalSpacing;
        lineHeight = std::max(lineHeight, size.height());
    }
    // The top margin is already in y, so only the bottom one is added.
    return y + lineHeight - rect.top() + contentsMargins().bottom();
}

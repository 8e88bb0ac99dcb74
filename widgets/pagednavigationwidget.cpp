/*
 * Shows page numbers, tracks the one under the mouse and reports clicks on them. setNavigation
 * only marks the layout as outdated; the next paint rebuilds the blocks, folds them to the width
 * and gives them positions. Hovering and clicking look pages up in those blocks, so they find
 * nothing before the first paint. A click only emits pageSelected: the current page changes when
 * the owner calls setNavigation again.
 */
#include "widgets/pagednavigationwidget.h"

#include "widgets/fontsandlabels.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int maxPageCount = 1000000;
// Differs from the -1 of an ellipsis; with -1 here, the ellipses would be drawn highlighted
// whenever no page is hovered.
constexpr int noPage = -2;
constexpr int maxFoldSteps = 100001;
} // namespace

PagedNavigationWidget::PagedNavigationWidget(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
}

void PagedNavigationWidget::setNavigation(int count, int current)
{
    if (count > maxPageCount)
        return;
    m_count = count;
    m_hovered = noPage;
    // No contents width equals -1, so the next paint lays the blocks out again even at an
    // unchanged width.
    m_laidOutWidth = -1;
    m_current = count < 1 ? 1 : qBound(1, current, count);
    update();
}

QSize PagedNavigationWidget::sizeHint() const
{
    return QSize(-1, getFontPixelSize(font(), this) + 2 * m_margin);
}

int PagedNavigationWidget::totalBlocksWidth() const
{
    int total = 0;
    for (const PagedNavigationBlock& block : m_blocks)
        total += block.width;
    return total;
}

int PagedNavigationWidget::findBlockPage(int x) const
{
    const int left = contentsRect().left();
    for (const PagedNavigationBlock& block : m_blocks) {
        // The right edge is excluded, so a shared border belongs to the block on its right. An
        // ellipsis is not a target.
        if (block.page != -1 && left + block.x <= x && x < left + block.x + block.width)
            return block.page;
    }
    return noPage;
}

void PagedNavigationWidget::recalcPagesBlocks(QPainter& painter)
{
    m_blocks.clear();
    if (m_count < 1)
        return;
    for (int page = 1; page <= m_count; ++page)
        m_blocks.append(PagedNavigationBlock(page, painter, m_margin));

    const int width = contentsRect().width();
    // The index of the current page's block, which has to follow every removal to its left.
    int k = m_current - 1;
    bool leftFolded = false;
    bool rightFolded = false;
    int total = 0;
    for (int step = 0; step < maxFoldSteps; ++step) {
        total = totalBlocksWidth();
        if (total <= width)
            break;
        const int n = m_blocks.size();
        // Counts the numbers that may still go on each side, leaving out the first or last page
        // and the ellipsis. For page 5 of 10, k is 4, so left is 3 (pages 2 to 4) and right is 4
        // (pages 6 to 9), and the right side folds first.
        const int left = k - 1 - (leftFolded ? 1 : 0);
        const int right = n - k - 2 - (rightFolded ? 1 : 0);
        if (left > right) {
            // The larger side is empty, so both are; the strip then stays wider than the widget.
            if (left <= 0)
                break;
            if (!leftFolded) {
                // The first fold replaces a number in place, so the indexes stay valid; later ones
                // remove the number next to the ellipsis.
                m_blocks[1] = PagedNavigationBlock(-1, painter, m_margin);
                leftFolded = true;
            } else {
                m_blocks.remove(2);
                --k;
            }
        } else {
            if (right <= 0)
                break;
            if (!rightFolded) {
                m_blocks[n - 2] = PagedNavigationBlock(-1, painter, m_margin);
                rightFolded = true;
            } else {
                m_blocks.remove(n - 3);
            }
        }
    }

    // Centres the strip. If it is still too wide, x starts negative and both ends are cut alike:
    // 120 in 100 starts at -10.
    int x = (width - total) / 2;
    for (PagedNavigationBlock& block : m_blocks) {
        block.x = x;
        x += block.width;
    }
}

bool PagedNavigationWidget::event(QEvent* event)
{
    // Another font changes the measured widths, so a finished layout is dropped; at -1 a new one
    // is already due.
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange)
        && m_laidOutWidth != -1) {
        m_laidOutWidth = -1;
        update();
        return true;
    }
    return QWidget::event(event);
}

void PagedNavigationWidget::setHovered(int page)
{
    // Moves inside one block arrive often and need no repaint.
    if (page == m_hovered)
        return;
    m_hovered = page;
    update();
}

void PagedNavigationWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int page = findBlockPage(event->pos().x());
    if (page != noPage)
        emit pageSelected(page);
}

void PagedNavigationWidget::mouseMoveEvent(QMouseEvent* event)
{
    setHovered(findBlockPage(event->pos().x()));
}

void PagedNavigationWidget::leaveEvent(QEvent*)
{
    m_hovered = noPage;
    update();
}

void PagedNavigationWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QFont font = this->font();
    font.setStyleStrategy(QFont::PreferAntialias);
    painter.setFont(font);

    const QRect contents = contentsRect();
    // Must come before the drawing loop, which relies on the blocks' positions.
    if (contents.width() != m_laidOutWidth) {
        m_laidOutWidth = contents.width();
        recalcPagesBlocks(painter);
    }
    const qreal radius = m_margin - 1;
    for (const PagedNavigationBlock& block : qAsConst(m_blocks)) {
        const QRect box(contents.left() + block.x, contents.top(), block.width, contents.height());
        QColor textColor = palette().color(QPalette::WindowText);
        if (block.page == m_hovered) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(palette().color(QPalette::Highlight));
            painter.drawRoundedRect(box, radius, radius);
            textColor = palette().color(QPalette::HighlightedText);
        }
        font.setWeight(block.page == m_current ? 75 : 50);
        painter.setFont(font);
        painter.setPen(textColor);
        painter.drawText(box, Qt::AlignCenter, block.text);
    }
}

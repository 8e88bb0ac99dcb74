#pragma once

#include "widgets/pagednavigationblock.h"

#include <QVector>
#include <QWidget>

class QPainter;

// A one-line strip of page numbers under a paged table. The numbers that do not fit are folded
// into ellipses on the side that has more of them; the first, the last and the current page
// always stay. Blocks are laid out lazily while painting, because measuring needs a painter.
class PagedNavigationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PagedNavigationWidget(QWidget* parent = nullptr);

    // A count above 1,000,000 is ignored; the current page is clamped to 1..count.
    void setNavigation(int count, int current);
    int pageCount() const { return m_count; }
    int currentPage() const { return m_current; }
    int hoveredPage() const { return m_hovered; }

    QSize sizeHint() const override;
    int totalBlocksWidth() const;
    // The page of the numbered block under the widget x, -2 when none.
    int findBlockPage(int x) const;
    void recalcPagesBlocks(QPainter& painter);
    const QVector<PagedNavigationBlock>& blocks() const { return m_blocks; }

signals:
    void pageSelected(int num);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setHovered(int page);

    const int m_margin = 3;
    int m_count = 0;
    int m_current = 1;
    int m_hovered = -2;
    int m_laidOutWidth = -1;
    QVector<PagedNavigationBlock> m_blocks;
};

/*
 * Lets the style paint the cell first and then draws the icon over it. The size hint grows from
 * the same icon size, so a cell given that size holds the whole icon.
 */
#include "compare/deletebuttondelegate.h"

#include <QPainter>

DeleteButtonDelegate::DeleteButtonDelegate(const QString& path, QWidget* parent)
    : QStyledItemDelegate(parent)
    , m_icon(path)
{
}

QRect DeleteButtonDelegate::iconRect(const QRect& cell, const QSize& iconSize)
{
    // A 40 wide cell at left 100 puts a 16 wide icon at 100 + 24 / 2 = 112; a 10 wide cell gives
    // an offset of -3.
    return QRect(cell.left() + (cell.width() - iconSize.width()) / 2,
        cell.top() + (cell.height() - iconSize.height()) / 2, iconSize.width(), iconSize.height());
}

void DeleteButtonDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell(option);
    cell.state &= ~QStyle::State_HasFocus;
    initStyleOption(&cell, index);
    QStyledItemDelegate::paint(painter, cell, index);
    const QIcon::Mode mode
        = option.state.testFlag(QStyle::State_Selected) ? QIcon::Selected : QIcon::Normal;
    m_icon.paint(painter, iconRect(option.rect, m_iconSize), Qt::AlignCenter, mode, QIcon::Off);
}

QSize DeleteButtonDelegate::sizeHint(
    const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(option)
    Q_UNUSED(index)
    return m_iconSize + QSize(2, 2);
}

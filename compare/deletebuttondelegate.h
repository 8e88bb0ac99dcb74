#pragma once

#include <QIcon>
#include <QSize>
#include <QStyledItemDelegate>

// The delete button of a table row: the cell painted as any other (without focus frame) with
// the icon centred over it, in its selected form on a selected row. The table turns a click on
// the cell into the removal.
class DeleteButtonDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    DeleteButtonDelegate(const QString& path, QWidget* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The icon's place in a cell: centred, overlapping the cell when the cell is smaller.
    static QRect iconRect(const QRect& cell, const QSize& iconSize);

    QSize iconSize() const { return m_iconSize; }

private:
    QIcon m_icon;
    QSize m_iconSize {16, 16};
};

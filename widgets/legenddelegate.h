#pragma once

#include <QStyledItemDelegate>

// Paints and sizes the rows of a legend: a colour square, the name and the comment below it.
class LegendDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit LegendDelegate(QObject* parent = nullptr);
    ~LegendDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

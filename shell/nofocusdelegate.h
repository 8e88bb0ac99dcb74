#pragma once

#include <QStyledItemDelegate>

// Paints cells the standard way without the focus frame; optionally adds the round download
// progress icon to session rows whose document is being downloaded.
class NoFocusDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    NoFocusDelegate(QWidget* parent, bool drawProgress);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;

    // The progress icon of a session row that is downloading, at the cell's trailing edge.
    static void drawProgressIcon(QPainter* painter, QWidget* widget,
        const QStyleOptionViewItem& option, const QModelIndex& index);

protected:
    // The standard painting of the cell without focus frame, and the progress icon when the
    // delegate draws one. Fills the option from the model.
    void defaultPaint(
        QPainter* painter, QStyleOptionViewItem& option, const QModelIndex& index) const;

private:
    bool m_drawProgress;
};

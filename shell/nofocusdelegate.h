#pragma once

#include <QStyledItemDelegate>

// Paints cells the standard way without the focus frame; optionally adds the round download
// progress icon to session rows whose document is being downloaded. A cell's tool tip (a
// name, a file name) is shown as text, never as markup.
class NoFocusDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    NoFocusDelegate(QWidget* parent, bool drawProgress);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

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

// A NoFocusDelegate that keeps a 2-pixel strip of the row's label colour (its background) at
// the leading edge of a selected cell, where the selection highlight would hide the label.
class LabeledCellDelegate : public NoFocusDelegate
{
    Q_OBJECT

public:
    LabeledCellDelegate(QWidget* parent, bool drawProgress);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;

    // The strip of a selected row over the cell at its leading edge, when the row has a label
    // colour.
    static void drawLabelStrip(
        QPainter* painter, const QStyleOptionViewItem& option, const QRect& cell);
};

// Fills the whole cell with the colour its display data holds: a plain swatch without text,
// focus frame or selection.
class ColorCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ColorCellDelegate(QWidget* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
};

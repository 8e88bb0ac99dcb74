#pragma once

#include "shell/explistwidget.h"

// Paints a recent session's row in one cell: the person's name, then the time.
class ExpLastDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    ExpLastDelegate(QWidget* parent, bool drawDownloadState);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;

private:
    bool m_drawDownloadState;
};

class ExpLastJSONTable : public JSONTableView
{
    Q_OBJECT

public:
    ExpLastJSONTable(JSONModel* model, QWidget* parent = nullptr);
};

// The most recent sessions over every card.
class ExpLastWidget : public ExpListWidgetBase
{
    Q_OBJECT

public:
    explicit ExpLastWidget(QWidget* parent = nullptr);

private slots:
    void onCompareClicked();
};

// Paints the row parts of a session row; shared by the recent and received rows. The other
// cells of the row are found by their field's name (ListKeys) in the index's list model.
namespace SessionRowPainter {
// Paints the cell of the field's column of the same row into the part.
void paintPart(const QStyledItemDelegate& delegate, QPainter* painter,
    const QStyleOptionViewItem& option, const QRect& part, const QModelIndex& index,
    const char* field);
// The width the cell of the time field needs for its icon and text.
int timeWidth(const QStyledItemDelegate& delegate, const QStyleOptionViewItem& option,
    const QModelIndex& index, const char* field);
// The download icon beside the last part and the label strip of a selected row.
void finish(QPainter* painter, QObject* delegateParent, bool drawDownloadState,
    const QStyleOptionViewItem& option, const QRect& lastPart, const QRect& cell,
    const QModelIndex& index);
} // namespace SessionRowPainter

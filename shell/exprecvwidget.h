#pragma once

#include "shell/explistwidget.h"

// Paints a received session's row in one cell: the sender's login in bold on the first line,
// the person's name and the time on the second.
class ExpRecvDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    ExpRecvDelegate(QWidget* parent, bool drawDownloadState);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;

private:
    bool m_drawDownloadState;
};

class ExpRecvJSONTable : public JSONTableView
{
    Q_OBJECT

public:
    ExpRecvJSONTable(JSONModel* model, QWidget* parent = nullptr);
};

// The sessions other users sent to this account; rows hold two lines of text.
class ExpRecvWidget : public ExpListWidgetBase
{
    Q_OBJECT

public:
    explicit ExpRecvWidget(QWidget* parent = nullptr);

private slots:
    void onCompareClicked();
};

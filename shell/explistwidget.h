#pragma once

#include "lists/carditem.h"
#include "lists/expitem.h"
#include "lists/jsonmodel.h"
#include "shell/jsontablewidgets.h"

#include <QSharedPointer>
#include <QStyledItemDelegate>
#include <QVector>
#include <QWidget>

#include <functional>

class CardListWidget;
class ExpListContainer;
class ExpModel;
class QAction;

// The row parts of a session row painted in one cell: the leading part (the name) and the
// trailing part (the time). The time gets the width its text and icon need, so that a date is
// never cut while the row has room for it; the name keeps at least a third of the cell. Both
// share the split column; right to left swaps their sides.
struct SessionRowParts
{
    QRect leading;
    QRect trailing;
};
SessionRowParts splitSessionRow(
    int x1, int x2, int y1, int y2, Qt::LayoutDirection direction, int timeWidth);

// A session list: its model, table, paged table widget and container. It turns the model's
// finished requests into dataChanged (rows changed on the service) and listChanged (rows
// loaded) for the main window and hands the container's Compare on with the person card and
// the selected sessions.
class ExpListWidgetBase : public QWidget
{
    Q_OBJECT

public:
    explicit ExpListWidgetBase(QWidget* parent = nullptr);

    // Set by the subclass; open to the main window and the viewer pane.
    ExpListContainer* container = nullptr;
    JSONModel* model = nullptr;
    JSONTableView* table = nullptr;
    JSONTableWidget* tableWidget = nullptr;

    ExpModel* expModel() const;
    void refreshData();
    // Enables Compare again when the session taken out of the comparison is the current one.
    void refreshSelectedCompareRow(int id);
    void enableDragAndDrop(bool enable, QAbstractItemView::DragDropMode mode);
    void moveExperiment(int expid, int destcardid);

signals:
    void compareClicked(QWidget* button, QAction* action, QSharedPointer<CardItem> citem,
        QVector<QSharedPointer<ExpItem>> expitems);
    void dataChanged();
    void listChanged();

public slots:
    void endLoading(bool isError, QString errorString, JSONRequest::JSONRequestType rtype);

protected:
    // Builds the list around the model (owned by this widget) with the table the factory makes.
    void setupList(
        ExpModel* listModel, const std::function<JSONTableView*()>& makeTable, int extraRowHeight);
    void emitCompare(const QSharedPointer<CardItem>& card);
};

// The per-card table: the start time and length, newest first, with the label strip and the
// download icon.
class ExpListJSONTable : public JSONTableView
{
    Q_OBJECT

public:
    ExpListJSONTable(JSONModel* model, QWidget* parent = nullptr);
};

// The sessions of the card selected in the card list of the same page.
class ExpListWidget : public ExpListWidgetBase
{
    Q_OBJECT

public:
    ExpListWidget(CardListWidget* cardList, QWidget* parent = nullptr);

    CardListWidget* cardList() const { return m_cardList; }

private slots:
    void onCompareClicked();

private:
    CardListWidget* m_cardList;
};

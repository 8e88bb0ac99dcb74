/*
 * Assembles a session list and passes on what happens in it. A subclass creates its model and
 * calls setupList, which fills the shared pointers; until then they are null, so connections to
 * the container have to follow that call. Finished requests of the model come back through
 * endLoading as signals for the owner. A click on Compare goes through the subclass, which picks
 * the card, to emitCompare, which adds the selection.
 */
#include "shell/explistwidget.h"

#include "lists/cardsjsonmodel.h"
#include "lists/explistmodel.h"
#include "lists/listkeys.h"
#include "shell/cardlistwidget.h"
#include "shell/explistcontainer.h"
#include "shell/nofocusdelegate.h"

#include <QAction>
#include <QHeaderView>
#include <QToolButton>
#include <QVBoxLayout>

// Coordinates are inclusive. For x1 0, x2 299 and a time 100 wide, a third is 100 and the time
// would start at 200, so the name gets 0 to 200 and the time 200 to 299. A time 250 wide would
// start at 50, so the third wins and the split is at 100. Right to left, the first case mirrors
// 200 to 99: the time gets 0 to 99 and the name 99 to 299.
SessionRowParts splitSessionRow(
    int x1, int x2, int y1, int y2, Qt::LayoutDirection direction, int timeWidth)
{
    const int nameLeast = x1 + (x2 - x1 + 1) / 3;
    const int m = qMax(nameLeast, x2 - (timeWidth - 1));
    if (direction == Qt::RightToLeft) {
        const int mirrored = x1 + x2 - m;
        return {QRect(QPoint(mirrored, y1), QPoint(x2, y2)),
            QRect(QPoint(x1, y1), QPoint(mirrored, y2))};
    }
    return {QRect(QPoint(x1, y1), QPoint(m, y2)), QRect(QPoint(m, y1), QPoint(x2, y2))};
}

ExpListWidgetBase::ExpListWidgetBase(QWidget* parent)
    : QWidget(parent)
{
}

// Null when the model is unset or of another kind; moveExperiment then does nothing.
ExpModel* ExpListWidgetBase::expModel() const
{
    return qobject_cast<ExpModel*>(model);
}

void ExpListWidgetBase::setupList(
    ExpModel* listModel, const std::function<JSONTableView*()>& makeTable, int extraRowHeight)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    model = listModel;
    // Connected before the table is made, and slots run in the order of connection. So listChanged
    // goes out before the table has chosen its current row among the new rows.
    connect(model, &JSONModel::endLoading, this, &ExpListWidgetBase::endLoading);

    // The order is fixed by what each part needs: the table widget takes the model and the table,
    // and the container takes all three.
    table = makeTable();
    table->setShowGrid(false);
    table->setMultiSelect(true);
    // Added to the height the table chose from its font. The table also divides its viewport by
    // this height to get the rows of a page, so taller rows mean fewer of them.
    if (extraRowHeight > 0)
        table->setVerticalSize(table->verticalSize() + extraRowHeight);

    tableWidget = new JSONTableWidget(model, table, this);
    container = new ExpListContainer(listModel, table, tableWidget, this);
    layout->addWidget(container);
}

void ExpListWidgetBase::endLoading(
    bool isError, QString errorString, JSONRequest::JSONRequestType rtype)
{
    Q_UNUSED(isError)
    Q_UNUSED(errorString)
    switch (rtype) {
    case JSONRequest::List:
        emit listChanged();
        break;
    // These requests change which rows there are, so listeners hear of the changed data first and
    // of the changed list second.
    case JSONRequest::ListAppend:
    case JSONRequest::Append:
    case JSONRequest::Delete:
        emit dataChanged();
        emit listChanged();
        break;
    // These are announced as a change of data alone, without listChanged.
    case JSONRequest::Edit:
    case JSONRequest::SetSomeFields:
    case JSONRequest::Move:
        emit dataChanged();
        break;
    // Other kinds, a find among them, are not announced.
    default:
        break;
    }
}

void ExpListWidgetBase::refreshData()
{
    model->refreshData();
}

void ExpListWidgetBase::refreshSelectedCompareRow(int id)
{
    if (id == table->currentId())
        container->compareAction()->setEnabled(true);
}

void ExpListWidgetBase::enableDragAndDrop(bool enable, QAbstractItemView::DragDropMode mode)
{
    table->enableDragAndDrop(enable, mode);
}

void ExpListWidgetBase::moveExperiment(int expid, int destcardid)
{
    if (ExpModel* sessions = expModel())
        sessions->moveExperiment(expid, destcardid);
}

void ExpListWidgetBase::emitCompare(const QSharedPointer<CardItem>& card)
{
    emit compareClicked(container->compareButton(), container->compareAction(), card,
        container->getSelectedExpList());
}

ExpListJSONTable::ExpListJSONTable(JSONModel* model, QWidget* parent)
    : JSONTableView(model, parent)
{
    horizontalHeader()->hide();
    showModelColumns();
    // The column is asked of the model by its key, so the delegate follows if the model orders its
    // columns differently.
    setItemDelegateForColumn(
        model->columnOf(ListKeys::RoleCreatedLength), new LabeledCellDelegate(this, true));
}

ExpListWidget::ExpListWidget(CardListWidget* cardList, QWidget* parent)
    : ExpListWidgetBase(parent)
    , m_cardList(cardList)
{
    setWindowTitle(tr("Energy scans"));
    auto* sessions = new ExpListModel(this);
    // The factory runs inside setupList, so the captured model is alive and already has this
    // widget as parent.
    setupList(
        sessions, [this, sessions] { return new ExpListJSONTable(sessions, this); }, 0);
    tableWidget->showRefresh(false);
    container->showFilter(false);
    connect(
        container->compareAction(), &QAction::triggered, this, &ExpListWidget::onCompareClicked);
}

void ExpListWidget::onCompareClicked()
{
    // The sessions belong to the current card, so without one there is nobody to name in the
    // comparison and the click is dropped.
    if (!m_cardList || !m_cardList->cardsTable->currentIndex().isValid())
        return;
    const int row = m_cardList->cardsTable->currentIndex().row();
    emitCompare(m_cardList->cardsModel->getItemByRow(row).objectCast<CardItem>());
}

// The main window hands sessions with their person to the comparison, keeps the compared rows
// in step with the lists and passes the tracker card list's selection to the tracker.
#include "shell/mainwindow.h"

#include "compare/comparewindow.h"
#include "compare/trackerwidget.h"
#include "lists/baselistmodel.h"
#include "lists/carditem.h"
#include "lists/cardsjsonmodel.h"
#include "lists/lastexpitem.h"
#include "shell/cardlistwidget.h"
#include "shell/explastwidget.h"
#include "shell/explistwidget.h"
#include "shell/exprecvwidget.h"
#include "ui_mainwindow.h"
#include "widgets/badgeicons.h"
#include "widgets/widgethelpers.h"

#include <QToolButton>

namespace {
const char* const CompareIcon = ":/images/icons/scale-balance.svg";

// The person of a session: a recent or received row carries its own, a per-card row belongs
// to the card.
QSharedPointer<CardItem> personOf(
    const QSharedPointer<ExpItem>& session, const QSharedPointer<CardItem>& card)
{
    // The cast gives null for a plain per-card session. A row that carries its own person wins
    // over the card handed in.
    if (const auto withPerson = session.objectCast<LastExpItem>()) {
        QSharedPointer<CardItem> person(new CardItem());
        withPerson->fillCard(person);
        return person;
    }
    // The result is never null: without a card the caller gets an empty one.
    return card ? card : QSharedPointer<CardItem>(new CardItem());
}
} // namespace

// The early return makes the wiring below run once; a second connect would deliver each signal
// twice. The three lists must exist before the first call, since they are connected here.
CompareWindow* MainWindow::getCompareWindow()
{
    if (m_compareWindow)
        return m_compareWindow;
    m_compareWindow = new CompareWindow(ui->ComparePage);
    m_compareWindow->setObjectName(QStringLiteral("CompareWindow"));
    ui->CompareLayout->addWidget(m_compareWindow);
    connect(
        m_compareWindow, &CompareWindow::compareRowsChanged, this, &MainWindow::compareRowsChanged);
    connect(m_compareWindow->getModel(), &BaseListModel::itemRemoved, this,
        &MainWindow::compareRowsRemoved);
    // The lambda carries the list along, because updateCompareData has to know whose rows changed
    // to find their person.
    for (ExpListWidgetBase* list : {static_cast<ExpListWidgetBase*>(m_expListWidget),
             static_cast<ExpListWidgetBase*>(m_expLastWidget),
             static_cast<ExpListWidgetBase*>(m_expRecvWidget)})
        connect(
            list, &ExpListWidgetBase::dataChanged, this, [this, list] { updateCompareData(list); });
    return m_compareWindow;
}

// Both the button and the action may be null. An empty selection returns before
// getCompareWindow(), so it does not create the comparison.
void MainWindow::compareClicked(QWidget* button, QAction* action, QSharedPointer<CardItem> citem,
    QVector<QSharedPointer<ExpItem>> expitems)
{
    if (expitems.isEmpty())
        return;
    CompareWindow* compare = getCompareWindow();
    for (const QSharedPointer<ExpItem>& session : qAsConst(expitems))
        compare->addToCompare(personOf(session, citem), session);
    // Judged after the adding: the action stays enabled only when enableCompare() accepts the
    // selection and at least one session is still not in the comparison, say one of two.
    if (action)
        action->setEnabled(CompareWindow::enableCompare(expitems)
            && !compare->allExperimentsExistsInCompare(expitems));
    if (!button)
        return;
    // An action's associated widgets include the tool bar itself as well as its button, so the
    // cast picks out the button; a hidden one is no target for the animation.
    for (QWidget* target : ui->actionCompare->associatedWidgets()) {
        auto* tab = qobject_cast<QToolButton*>(target);
        if (tab && tab->isVisible())
            animateOneWidgetToAnother(this, button, tab);
    }
}

// Before the comparison exists the counter is drawn with 0.
void MainWindow::compareRowsChanged()
{
    setOnOffIconCounter(ui->actionCompare, QLatin1String(CompareIcon), ui->toolBar->iconSize(),
        m_compareWindow ? m_compareWindow->compareCount() : 0, true, false);
}

// The id does not tell which list the session came from, so all three are asked to refresh.
void MainWindow::compareRowsRemoved(int id)
{
    m_expListWidget->refreshSelectedCompareRow(id);
    m_expLastWidget->refreshSelectedCompareRow(id);
    m_expRecvWidget->refreshSelectedCompareRow(id);
}

// Rows of the per-card list take their person from the current card, rows of the other two from
// themselves. Until the comparison is created there is nothing to update.
void MainWindow::updateCompareData(const ExpListWidgetBase* list)
{
    if (!m_compareWindow)
        return;
    if (list == m_expListWidget) {
        // Without a current card there is no person to pair the sessions with, so the compared
        // rows stay as they are.
        const QModelIndex current = m_cardsList->cardsTable->currentIndex();
        if (!current.isValid())
            return;
        // The table's row is used directly as the model's row, which holds only while the table
        // shows the model's own order.
        const auto card
            = m_cardsList->cardsModel->getItemByRow(current.row()).objectCast<CardItem>();
        for (const QSharedPointer<BaseItem>& item : m_expListWidget->model->getAll()) {
            if (const auto session = item.objectCast<ExpItem>())
                m_compareWindow->updateInCompare(card, session);
        }
        return;
    }
    if (list != m_expLastWidget && list != m_expRecvWidget)
        return;
    // Every session of the list is passed on, compared or not. The empty card matters only for a
    // row without its own person.
    for (const QSharedPointer<BaseItem>& item : list->model->getAll()) {
        if (const auto session = item.objectCast<ExpItem>())
            m_compareWindow->updateInCompare(personOf(session, {}), session);
    }
}

void MainWindow::currentTrackerCardsRowChanged(
    const QModelIndex& current, const QModelIndex& previous)
{
    Q_UNUSED(previous)
    auto card = m_trackerCardsList->cardsModel->getItemByRow(current.row()).objectCast<CardItem>();
    // With no card for the row, for example when the selection is cleared, the tracker gets an
    // empty card instead of a null pointer.
    if (!card)
        card.reset(new CardItem());
    m_trackerWidget->setCard(card);
}

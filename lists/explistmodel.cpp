#include "lists/explistmodel.h"

#include "app/changerule.h"
#include "lists/listkeys.h"

ExpListModel::ExpListModel(QObject* parent)
    : ExpModel(parent)
{
    appendColumn(ListKeys::FieldId, QStringLiteral("id"), ColumnView::Hidden);
    appendColumn(ListKeys::RoleCreatedLength, tr("Created (length)"), ColumnView::Stretch);
    appendColumn(ListKeys::FieldDt, tr("Created"), ColumnView::Hidden);
    // Newest first.
    setOpeningSort(ListKeys::FieldDt, Qt::DescendingOrder);
}

void ExpListModel::setCardId(int id)
{
    if (!ChangeRule::assign(m_cardId, id))
        return;
    // The rows of the card before are gone at once: nothing of one person stays listed, current
    // or shown under another, whether or not the new list ever arrives.
    clearItems();
    refreshData();
    emit cardIdChanged();
}

void ExpListModel::refreshData()
{
    if (m_cardId > 0)
        ExpModel::refreshData();
    else
        clearItems();
}

QSharedPointer<BaseItem> ExpListModel::createItem() const
{
    return QSharedPointer<BaseItem>(new ExpItem());
}

QVariant ExpListModel::getDecoration(int row, int column) const
{
    return column == columnOf(ListKeys::RoleCreatedLength) ? typeIcon(row) : QVariant();
}

QString ExpListModel::getListMethod() const
{
    return QLatin1String(ServiceMethods::ExpGetExpList);
}

void ExpListModel::setAddListParams(QJsonObject& params) const
{
    params.insert(QLatin1String(ListKeys::KeyCardId), m_cardId);
}

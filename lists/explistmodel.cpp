#include "lists/explistmodel.h"

#include "app/changerule.h"
#include "lists/listkeys.h"

ExpListModel::ExpListModel(QObject* parent)
    : ExpModel(parent)
{
    columns.append(qMakePair(QByteArray("id"), QStringLiteral("id")));
    columns.append(qMakePair(QByteArray("createdlength"), tr("Created (length)")));
    columns.append(qMakePair(QByteArray("dt"), tr("Created")));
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
    return column == 1 ? typeIcon(row) : QVariant();
}

QString ExpListModel::getListMethod() const
{
    return QLatin1String(ServiceMethods::ExpGetExpList);
}

void ExpListModel::setAddListParams(QJsonObject& params) const
{
    params.insert(QLatin1String(ListKeys::KeyCardId), m_cardId);
}

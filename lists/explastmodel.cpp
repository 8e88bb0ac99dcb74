#include "lists/explastmodel.h"

#include "lists/lastexpitem.h"
#include "lists/listkeys.h"

ExpLastModel::ExpLastModel(QObject* parent)
    : ExpModel(parent)
{
    columns.append(qMakePair(QByteArray("id"), QStringLiteral("id")));
    columns.append(qMakePair(QByteArray("name"), tr("Name")));
    columns.append(qMakePair(QByteArray("createdlength"), tr("Created (length)")));
    columns.append(qMakePair(QByteArray("dt"), tr("Created")));
}

QSharedPointer<BaseItem> ExpLastModel::createItem() const
{
    return QSharedPointer<BaseItem>(new LastExpItem());
}

QVariant ExpLastModel::getDecoration(int row, int column) const
{
    if (column == 1)
        return noThumbIcon;
    return column == 2 ? typeIcon(row) : QVariant();
}

QString ExpLastModel::getListMethod() const
{
    return QLatin1String(ServiceMethods::ExpGetLastExpList);
}

void ExpLastModel::setAddListParams(QJsonObject& params) const
{
    addTextFilterParams(params);
}

#include "lists/exprecvmodel.h"

#include "lists/lastexpitem.h"
#include "lists/listkeys.h"

ExpRecvModel::ExpRecvModel(QObject* parent)
    : ExpModel(parent)
{
    columns.append(qMakePair(QByteArray("id"), QStringLiteral("id")));
    columns.append(qMakePair(QByteArray("fromlogin"), tr("From user")));
    columns.append(qMakePair(QByteArray("name"), tr("Name")));
    columns.append(qMakePair(QByteArray("createdlength"), tr("Created (length)")));
    columns.append(qMakePair(QByteArray("dt"), tr("Created")));
}

QSharedPointer<BaseItem> ExpRecvModel::createItem() const
{
    return QSharedPointer<BaseItem>(new RecvExpItem());
}

QVariant ExpRecvModel::getDecoration(int row, int column) const
{
    if (column == 2)
        return noThumbIcon;
    return column == 3 ? typeIcon(row) : QVariant();
}

QString ExpRecvModel::getListMethod() const
{
    return QLatin1String(ServiceMethods::ExpGetReceivedExpList);
}

void ExpRecvModel::setAddListParams(QJsonObject& params) const
{
    addTextFilterParams(params);
}

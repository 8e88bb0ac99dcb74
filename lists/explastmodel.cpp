/*
 * Fits the common session list to recent sessions of all cards by supplying the columns, row type,
 * service method and filter parameters. ExpModel calls these overrides while it builds requests
 * and reads replies.
 */
#include "lists/explastmodel.h"

#include "lists/lastexpitem.h"
#include "lists/listkeys.h"

ExpLastModel::ExpLastModel(QObject* parent)
    : ExpModel(parent)
{
    // The table paints the name and the time into the name's cell.
    appendColumn(ListKeys::FieldId, QStringLiteral("id"), ColumnView::Hidden);
    appendColumn(ListKeys::FieldName, tr("Name"), ColumnView::Stretch);
    appendColumn(ListKeys::RoleCreatedLength, tr("Created (length)"), ColumnView::Hidden);
    appendColumn(ListKeys::FieldDt, tr("Created"), ColumnView::Hidden);
}

QSharedPointer<BaseItem> ExpLastModel::createItem() const
{
    // ExpModel::parseList casts its rows to ExpItem, so the type made here has to derive from it.
    return QSharedPointer<BaseItem>(new LastExpItem());
}

QVariant ExpLastModel::getDecoration(int row, int column) const
{
    if (column == columnOf(ListKeys::FieldName))
        return m_noThumbIcon;
    return column == columnOf(ListKeys::RoleCreatedLength) ? typeIcon(row) : QVariant();
}

QString ExpLastModel::getListMethod() const
{
    return QLatin1String(ServiceMethods::ExpGetLastExpList);
}

void ExpLastModel::setAddListParams(QJsonObject& params) const
{
    // The base doesn't add the text filter to a list request by itself; it is sent because of this
    // call.
    addTextFilterParams(params);
}

/*
 * Adapts the session list to sessions received from others: the constructor declares the columns,
 * and the overrides supply the row type, the icons, the service method and its extra parameters.
 * Paging, sorting and the request queue are inherited.
 */
#include "lists/exprecvmodel.h"

#include "lists/lastexpitem.h"
#include "lists/listkeys.h"

ExpRecvModel::ExpRecvModel(QObject* parent)
    : ExpModel(parent)
{
    // The table paints the sender, the name and the time into the cell of the date.
    appendColumn(ListKeys::FieldId, QStringLiteral("id"), ColumnView::Hidden);
    appendColumn(ListKeys::FieldFromLogin, tr("From user"), ColumnView::Hidden);
    appendColumn(ListKeys::FieldName, tr("Name"), ColumnView::Hidden);
    appendColumn(ListKeys::RoleCreatedLength, tr("Created (length)"), ColumnView::Hidden);
    appendColumn(ListKeys::FieldDt, tr("Created"), ColumnView::Stretch);
}

QSharedPointer<BaseItem> ExpRecvModel::createItem() const
{
    return QSharedPointer<BaseItem>(new RecvExpItem());
}

// Decorations follow the column's key, not its position, so reordering the columns keeps the icons
// in place. Other columns yield an invalid QVariant, which Qt views take as no decoration.
QVariant ExpRecvModel::getDecoration(int row, int column) const
{
    if (column == columnOf(ListKeys::FieldName))
        return m_noThumbIcon;
    return column == columnOf(ListKeys::RoleCreatedLength) ? typeIcon(row) : QVariant();
}

QString ExpRecvModel::getListMethod() const
{
    return QLatin1String(ServiceMethods::ExpGetReceivedExpList);
}

void ExpRecvModel::setAddListParams(QJsonObject& params) const
{
    addTextFilterParams(params);
}

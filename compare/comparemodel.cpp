/*
 * Supplies the rows of the comparison list: it declares their columns and roles and computes the
 * values that are not plain item fields. The constructor registers two computed roles,
 * getCustomData answers them, and getDecoration picks the icons. Whatever these do not handle goes
 * to BaseListModel.
 */
#include "compare/comparemodel.h"

#include "app/utils.h"
#include "compare/comparekeys.h"
#include "lists/compareitem.h"
#include "widgets/iconsource.h"

namespace {
const int DeleteColumnWidth = 20;
} // namespace

CompareModel::CompareModel(QObject* parent)
    : BaseListModel(parent)
{
    using namespace ListKeys;
    using namespace CompareKeys;
    // getCustomData compares the requested role with the numbers kept in these two members, so a
    // computed role needs both its registration here and a branch there.
    appendRole(m_createdLengthRole, RoleCreatedLength);
    appendRole(m_itypeRole, RoleIType);
    appendColumn(FieldId, QStringLiteral("id"), ColumnView::Hidden);
    appendColumn(FieldName, tr("Name"), ColumnView::Stretch);
    appendColumn(RoleCreatedLength, tr("Created (length)"), ColumnView::Stretch);
    appendColumn(ColumnType, QStringLiteral("type"), ColumnView::Hidden);
    appendColumn(ColumnDelete, QStringLiteral("emptycolumn"), ColumnView::Width, DeleteColumnWidth);
    appendColumn(FieldDt, QStringLiteral("dt"), ColumnView::Hidden);
    appendColumn(RoleIType, QStringLiteral("itype"), ColumnView::Hidden);
    setOpeningSort(FieldDt, Qt::AscendingOrder);
}

QSharedPointer<BaseItem> CompareModel::createItem() const
{
    return QSharedPointer<BaseItem>(new CompareItem());
}

QVariant CompareModel::getCustomData(const QSharedPointer<BaseItem>& item, int role) const
{
    // Rows of another item class have no session type or length to compute from, so the base class
    // answers for them.
    const auto* row = qobject_cast<const CompareItem*>(item.data());
    if (!row)
        return BaseListModel::getCustomData(item, role);
    if (role == m_createdLengthRole)
        return formatExpTimes(quint32(row->dt()), quint32(row->length()), false);
    // The plain number is what the window's type filter matches as text, so it must equal the
    // number stored in the type combo box.
    if (role == m_itypeRole)
        return int(row->type());
    return BaseListModel::getCustomData(item, role);
}

QVariant CompareModel::getDecoration(int row, int column) const
{
    // Rows outside the list get no icon, which also keeps m_items.at within its bounds.
    if (row < 0 || row >= m_items.size())
        return QVariant();
    // All rows share this icon; the window sets it again on a theme change.
    if (column == columnOf(ListKeys::FieldName))
        return m_noThumbIcon;
    if (column == columnOf(ListKeys::RoleCreatedLength)) {
        const auto* item = qobject_cast<const CompareItem*>(m_items.at(row).data());
        // The creation time column shows the icon of the session type; an item of another class
        // gets none.
        return item ? QVariant(IconSource::instance()->icon(item->type())) : QVariant();
    }
    return BaseListModel::getDecoration(row, column);
}

#include "compare/comparemodel.h"

#include "app/utils.h"
#include "lists/compareitem.h"
#include "widgets/iconsource.h"

CompareModel::CompareModel(QObject* parent)
    : BaseListModel(parent)
{
    appendRole(m_createdLengthRole, QByteArrayLiteral("createdlength"));
    appendRole(m_itypeRole, QByteArrayLiteral("itype"));
    m_columns.append(qMakePair(QByteArray("id"), QStringLiteral("id")));
    m_columns.append(qMakePair(QByteArray("name"), tr("Name")));
    m_columns.append(qMakePair(QByteArray("createdlength"), tr("Created (length)")));
    m_columns.append(qMakePair(QByteArray("type"), QStringLiteral("type")));
    m_columns.append(qMakePair(QByteArray("emptycolumn"), QStringLiteral("emptycolumn")));
    m_columns.append(qMakePair(QByteArray("dt"), QStringLiteral("dt")));
    m_columns.append(qMakePair(QByteArray("itype"), QStringLiteral("itype")));
}

QSharedPointer<BaseItem> CompareModel::createItem() const
{
    return QSharedPointer<BaseItem>(new CompareItem());
}

QVariant CompareModel::getCustomData(const QSharedPointer<BaseItem>& item, int role) const
{
    const auto* row = qobject_cast<const CompareItem*>(item.data());
    if (!row)
        return BaseListModel::getCustomData(item, role);
    if (role == m_createdLengthRole)
        return formatExpTimes(quint32(row->dt()), quint32(row->length()), false);
    if (role == m_itypeRole)
        return int(row->type());
    return BaseListModel::getCustomData(item, role);
}

QVariant CompareModel::getDecoration(int row, int column) const
{
    if (row < 0 || row >= m_items.size())
        return QVariant();
    if (column == NameColumn)
        return m_noThumbIcon;
    if (column == CreatedLengthColumn) {
        const auto* item = qobject_cast<const CompareItem*>(m_items.at(row).data());
        return item ? QVariant(IconSource::instance()->icon(item->type())) : QVariant();
    }
    return BaseListModel::getDecoration(row, column);
}

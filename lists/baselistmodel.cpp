#include "lists/baselistmodel.h"

#include "lists/qobjecthelper.h"

#include <QSet>

BaseListModel::BaseListModel(QObject* parent)
    : QAbstractListModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &BaseListModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &BaseListModel::countChanged);
}

BaseListModel::~BaseListModel() = default;

int BaseListModel::columnOf(const char* name) const
{
    for (int column = 0; column < columns.size(); ++column) {
        if (columns.at(column).first == name)
            return column;
    }
    return -1;
}

bool BaseListModel::isColumnShown(int column) const
{
    return column >= 0 && column < columns.size()
        && m_shownColumns.contains(columns.at(column).first);
}

int BaseListModel::openingSortColumn() const
{
    return m_openingSort.isEmpty() ? -1 : columnOf(m_openingSort.constData());
}

void BaseListModel::appendColumn(const char* name, const QString& caption, ColumnView view)
{
    columns.append(qMakePair(QByteArray(name), caption));
    if (view == ColumnView::Shown)
        m_shownColumns.append(QByteArray(name));
}

void BaseListModel::setOpeningSort(const char* name, Qt::SortOrder order)
{
    m_openingSort = name;
    m_openingSortOrder = order;
}

int BaseListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : items.size();
}

int BaseListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns.size();
}

QVariant BaseListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= items.size())
        return QVariant();
    const QSharedPointer<BaseItem>& item = items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        if (index.column() >= columns.size())
            return QVariant();
        const QByteArray& name = columns.at(index.column()).first;
        if (item->metaObject()->indexOfProperty(name.constData()) >= 0
            && name != QByteArrayLiteral("values") && name != QByteArrayLiteral("objectName"))
            return item->property(name.constData());
        for (auto it = customRoles.cbegin(); it != customRoles.cend(); ++it) {
            if (it.value() == name)
                return getCustomData(item, it.key());
        }
        return QVariant();
    }
    case Qt::DecorationRole:
        return getDecoration(index.row(), index.column());
    case Qt::BackgroundRole:
        return getBgColor(index.row(), index.column());
    case Qt::ForegroundRole:
        return getFgColor(index.row(), index.column());
    default:
        break;
    }
    if (role < firstPropertyRole)
        return QVariant();
    if (role < firstCustomRole)
        return item->getValue(role - firstPropertyRole);
    return getCustomData(item, role);
}

QVariant BaseListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= columns.size())
        return QVariant();
    return columns.at(section).second;
}

Qt::ItemFlags BaseListModel::flags(const QModelIndex& index) const
{
    // The root is no item: it has no flags of its own (views ask it only about drops).
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

QHash<int, QByteArray> BaseListModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    const QVector<QByteArray> properties = createItem()->getPropertyNames();
    for (int i = 0; i < properties.size(); ++i)
        names.insert(firstPropertyRole + i, properties.at(i));
    for (auto it = customRoles.cbegin(); it != customRoles.cend(); ++it)
        names.insert(it.key(), it.value());
    return names;
}

void BaseListModel::clearItems()
{
    if (items.isEmpty())
        return;
    for (const QSharedPointer<BaseItem>& item : qAsConst(items))
        emit itemRemoved(item->id());
    beginRemoveRows(QModelIndex(), 0, items.size() - 1);
    items.clear();
    endRemoveRows();
    emit countChanged();
}

QSharedPointer<BaseItem> BaseListModel::createItem() const
{
    return QSharedPointer<BaseItem>(new BaseItem());
}

QVariant BaseListModel::getCustomData(const QSharedPointer<BaseItem>& item, int role) const
{
    Q_UNUSED(item)
    Q_UNUSED(role)
    return QVariant();
}

void BaseListModel::appendRole(int& role, const QByteArray& name)
{
    int next = firstCustomRole;
    for (auto it = customRoles.cbegin(); it != customRoles.cend(); ++it)
        next = qMax(next, it.key() + 1);
    role = next;
    customRoles.insert(role, name);
}

QVariant BaseListModel::getBgColor(int row, int column) const
{
    Q_UNUSED(row)
    Q_UNUSED(column)
    return QVariant();
}

QVariant BaseListModel::getFgColor(int row, int column) const
{
    Q_UNUSED(row)
    Q_UNUSED(column)
    return QVariant();
}

QVariant BaseListModel::getDecoration(int row, int column) const
{
    Q_UNUSED(row)
    Q_UNUSED(column)
    return QVariant();
}

void BaseListModel::appendItem(const QSharedPointer<BaseItem>& item)
{
    if (!item || itemExists(item->id()))
        return;
    beginInsertRows(QModelIndex(), items.size(), items.size());
    items.append(item);
    endInsertRows();
    emit countChanged();
}

void BaseListModel::appendItems(const QVector<QSharedPointer<BaseItem>>& newItems)
{
    QSet<int> ids;
    ids.reserve(items.size() + newItems.size());
    for (const QSharedPointer<BaseItem>& item : qAsConst(items))
        ids.insert(item->id());
    QVector<QSharedPointer<BaseItem>> added;
    added.reserve(newItems.size());
    for (const QSharedPointer<BaseItem>& item : newItems) {
        if (!item)
            continue;
        const int id = item->id();
        if (id >= 0 && ids.contains(id))
            continue;
        ids.insert(id);
        added.append(item);
    }
    if (!added.isEmpty()) {
        beginInsertRows(QModelIndex(), items.size(), items.size() + added.size() - 1);
        items += added;
        endInsertRows();
    }
    emit countChanged();
}

void BaseListModel::appendItem(const QVariantMap& values)
{
    QSharedPointer<BaseItem> item = createItem();
    item->setValues(values);
    appendItem(item);
}

void BaseListModel::emitRowChanged(int row)
{
    const int lastColumn = qMax(0, columns.size() - 1);
    emit dataChanged(index(row, 0), index(row, lastColumn));
}

void BaseListModel::editItem(const QVariantMap& values)
{
    const int row = getRowById(values.value(QStringLiteral("id")).toInt());
    if (row < 0)
        return;
    items.at(row)->setValues(values);
    emitRowChanged(row);
}

void BaseListModel::editItem(const QSharedPointer<BaseItem>& item)
{
    if (!item)
        return;
    const int row = getRowById(item->id());
    if (row < 0)
        return;
    const QSharedPointer<BaseItem>& stored = items.at(row);
    stored->setValues(stored->diff(item->getValues()));
    emitRowChanged(row);
}

QSharedPointer<BaseItem> BaseListModel::getItem(int id) const
{
    const int row = getRowById(id);
    return row < 0 ? createItem() : items.at(row);
}

QVariantList BaseListModel::getItems() const
{
    QVariantList list;
    list.reserve(items.size());
    for (const QSharedPointer<BaseItem>& item : items)
        list.append(item->getValues());
    return list;
}

QVariantMap BaseListModel::get(int id) const
{
    const QSharedPointer<BaseItem> item = getItem(id);
    QVariantMap values = item->getValues();
    for (auto it = customRoles.cbegin(); it != customRoles.cend(); ++it)
        values.insert(QString::fromLatin1(it.value()), getCustomData(item, it.key()));
    return values;
}

void BaseListModel::removeItem(int id)
{
    const int row = getRowById(id);
    if (row >= 0)
        removeRow(row);
}

void BaseListModel::removeRow(int row)
{
    if (row < 0 || row >= items.size())
        return;
    emit itemRemoved(items.at(row)->id());
    beginRemoveRows(QModelIndex(), row, row);
    items.remove(row);
    endRemoveRows();
    emit countChanged();
}

bool BaseListModel::itemExists(int id) const
{
    return id >= 0 && getRowById(id) >= 0;
}

int BaseListModel::getIdByRow(int row) const
{
    return getItemByRow(row)->id();
}

int BaseListModel::getRowById(int id) const
{
    for (int row = 0; row < items.size(); ++row) {
        if (items.at(row)->id() == id)
            return row;
    }
    return -1;
}

int BaseListModel::findByProperty(const char* name, const QVariant& value) const
{
    for (const QSharedPointer<BaseItem>& item : items) {
        if (item->property(name) == value)
            return item->id();
    }
    return -1;
}

QSharedPointer<BaseItem> BaseListModel::getItemByRow(int row) const
{
    if (row < 0 || row >= items.size())
        return createItem();
    return items.at(row);
}

QVariantMap BaseListModel::getByRow(int row) const
{
    return getItemByRow(row)->getValues();
}

QVector<QSharedPointer<BaseItem>> BaseListModel::getItemsById(const QVector<int>& ids) const
{
    QVector<QSharedPointer<BaseItem>> result;
    result.reserve(ids.size());
    for (int id : ids)
        result.append(getItem(id));
    return result;
}

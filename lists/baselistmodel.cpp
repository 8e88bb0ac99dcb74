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
    for (int column = 0; column < m_columns.size(); ++column) {
        if (m_columns.at(column).name == name)
            return column;
    }
    return -1;
}

QByteArray BaseListModel::columnName(int column) const
{
    return column >= 0 && column < m_columns.size() ? m_columns.at(column).name : QByteArray();
}

BaseListModel::ColumnView BaseListModel::columnView(int column) const
{
    return column >= 0 && column < m_columns.size() ? m_columns.at(column).view
                                                    : ColumnView::Hidden;
}

int BaseListModel::columnWidth(int column) const
{
    return column >= 0 && column < m_columns.size() ? m_columns.at(column).width : 0;
}

int BaseListModel::openingSortColumn() const
{
    return m_openingSort.isEmpty() ? -1 : columnOf(m_openingSort.constData());
}

void BaseListModel::appendColumn(
    const char* name, const QString& caption, ColumnView view, int width)
{
    Q_ASSERT((view == ColumnView::Width) == (width > 0));
    m_columns.append({QByteArray(name), caption, view, view == ColumnView::Width ? width : 0});
}

void BaseListModel::setOpeningSort(const char* name, Qt::SortOrder order)
{
    m_openingSort = name;
    m_openingSortOrder = order;
}

int BaseListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : m_items.size();
}

int BaseListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns.size();
}

QVariant BaseListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= m_items.size())
        return QVariant();
    const QSharedPointer<BaseItem>& item = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        if (index.column() >= m_columns.size())
            return QVariant();
        const QByteArray& name = m_columns.at(index.column()).name;
        if (item->metaObject()->indexOfProperty(name.constData()) >= 0
            && name != QByteArrayLiteral("values") && name != QByteArrayLiteral("objectName"))
            return item->property(name.constData());
        for (auto it = m_customRoles.cbegin(); it != m_customRoles.cend(); ++it) {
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
    if (role < FirstPropertyRole)
        return QVariant();
    if (role < FirstCustomRole)
        return item->getValue(role - FirstPropertyRole);
    return getCustomData(item, role);
}

QVariant BaseListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= m_columns.size())
        return QVariant();
    return m_columns.at(section).caption;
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
        names.insert(FirstPropertyRole + i, properties.at(i));
    for (auto it = m_customRoles.cbegin(); it != m_customRoles.cend(); ++it)
        names.insert(it.key(), it.value());
    return names;
}

void BaseListModel::clearItems()
{
    if (m_items.isEmpty())
        return;
    for (const QSharedPointer<BaseItem>& item : qAsConst(m_items))
        emit itemRemoved(item->id());
    beginRemoveRows(QModelIndex(), 0, m_items.size() - 1);
    m_items.clear();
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
    int next = FirstCustomRole;
    for (auto it = m_customRoles.cbegin(); it != m_customRoles.cend(); ++it)
        next = qMax(next, it.key() + 1);
    role = next;
    m_customRoles.insert(role, name);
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
    beginInsertRows(QModelIndex(), m_items.size(), m_items.size());
    m_items.append(item);
    endInsertRows();
    emit countChanged();
}

void BaseListModel::appendItems(const QVector<QSharedPointer<BaseItem>>& newItems)
{
    QSet<int> ids;
    ids.reserve(m_items.size() + newItems.size());
    for (const QSharedPointer<BaseItem>& item : qAsConst(m_items))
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
        beginInsertRows(QModelIndex(), m_items.size(), m_items.size() + added.size() - 1);
        m_items += added;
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
    const int lastColumn = qMax(0, m_columns.size() - 1);
    emit dataChanged(index(row, 0), index(row, lastColumn));
}

void BaseListModel::editItem(const QVariantMap& values)
{
    const int row = getRowById(values.value(QStringLiteral("id")).toInt());
    if (row < 0)
        return;
    m_items.at(row)->setValues(values);
    emitRowChanged(row);
}

void BaseListModel::editItem(const QSharedPointer<BaseItem>& item)
{
    if (!item)
        return;
    const int row = getRowById(item->id());
    if (row < 0)
        return;
    const QSharedPointer<BaseItem>& stored = m_items.at(row);
    stored->setValues(stored->diff(item->getValues()));
    emitRowChanged(row);
}

QSharedPointer<BaseItem> BaseListModel::getItem(int id) const
{
    const int row = getRowById(id);
    return row < 0 ? createItem() : m_items.at(row);
}

QVariantList BaseListModel::getItems() const
{
    QVariantList list;
    list.reserve(m_items.size());
    for (const QSharedPointer<BaseItem>& item : m_items)
        list.append(item->getValues());
    return list;
}

QVariantMap BaseListModel::get(int id) const
{
    const QSharedPointer<BaseItem> item = getItem(id);
    QVariantMap values = item->getValues();
    for (auto it = m_customRoles.cbegin(); it != m_customRoles.cend(); ++it)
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
    if (row < 0 || row >= m_items.size())
        return;
    emit itemRemoved(m_items.at(row)->id());
    beginRemoveRows(QModelIndex(), row, row);
    m_items.remove(row);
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
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row)->id() == id)
            return row;
    }
    return -1;
}

int BaseListModel::findByProperty(const char* name, const QVariant& value) const
{
    for (const QSharedPointer<BaseItem>& item : m_items) {
        if (item->property(name) == value)
            return item->id();
    }
    return -1;
}

QSharedPointer<BaseItem> BaseListModel::getItemByRow(int row) const
{
    if (row < 0 || row >= m_items.size())
        return createItem();
    return m_items.at(row);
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

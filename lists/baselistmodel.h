#pragma once

#include "lists/baseitem.h"

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <QVector>

// The item model of a list of records. Every declared property of the row class is a role
// named after the property (from FirstPropertyRole on, in property order); subclasses add
// computed roles (appendRole, answered by getCustomData) and table columns (appendColumn: a
// property or computed role name with its caption and how a table shows it: hidden, or with
// the width it takes), say which column a table sorts by when it opens, and colour or decorate
// cells. Tables and painters find a column by its name (columnOf), never by its place.
class BaseListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ getCount NOTIFY countChanged)

public:
    // How a table of the list shows a column: not at all; sharing the width that the other
    // shown columns leave (Stretch); as wide as the texts of its rows in sight, and its caption
    // where the header shows (Contents); or at a width the model gives, which the user may
    // drag where the header shows (Width).
    enum class ColumnView { Hidden, Stretch, Contents, Width };

    explicit BaseListModel(QObject* parent = nullptr);
    ~BaseListModel() override;

    // The column of the field or computed role (ListKeys); -1 when the list has none.
    int columnOf(const char* name) const;
    // The field or role a column shows; empty for no such column.
    QByteArray columnName(int column) const;
    ColumnView columnView(int column) const;
    bool isColumnShown(int column) const { return columnView(column) != ColumnView::Hidden; }
    // The width of a Width column in pixels; 0 for the others.
    int columnWidth(int column) const;
    // The column a table sorts the list by when it opens, -1 for none, and the order.
    int openingSortColumn() const;
    Qt::SortOrder openingSortOrder() const { return m_openingSortOrder; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE virtual void clearItems();
    // A new empty record of the row class; the base makes a plain BaseItem.
    virtual QSharedPointer<BaseItem> createItem() const;
    virtual QVariant getCustomData(const QSharedPointer<BaseItem>& item, int role) const;
    // Numbers a new computed role and records its name.
    virtual void appendRole(int& role, const QByteArray& name);
    virtual QVariant getBgColor(int row, int column) const;
    virtual QVariant getFgColor(int row, int column) const;
    virtual QVariant getDecoration(int row, int column) const;

    // A record whose non-negative id is already listed is not added again.
    Q_INVOKABLE void appendItem(const QSharedPointer<BaseItem>& item);
    Q_INVOKABLE void appendItems(const QVector<QSharedPointer<BaseItem>>& items);
    Q_INVOKABLE void appendItem(const QVariantMap& values);
    // Writes the map into the row whose id is the map's "id".
    Q_INVOKABLE void editItem(const QVariantMap& values);
    // Merges the changed fields of the record into the listed record of the same id.
    Q_INVOKABLE void editItem(const QSharedPointer<BaseItem>& item);
    // The first record of the id; a new unlisted record (id -1) when there is none.
    Q_INVOKABLE QSharedPointer<BaseItem> getItem(int id) const;
    Q_INVOKABLE QVariantList getItems() const;
    // The record's fields plus every computed role by name.
    Q_INVOKABLE QVariantMap get(int id) const;
    Q_INVOKABLE void removeItem(int id);
    Q_INVOKABLE void removeRow(int row);
    Q_INVOKABLE bool itemExists(int id) const;
    Q_INVOKABLE int getIdByRow(int row) const;
    Q_INVOKABLE int getRowById(int id) const;
    // The id (not the row) of the first record whose property equals the value; -1 for none.
    Q_INVOKABLE int findByProperty(const char* name, const QVariant& value) const;
    Q_INVOKABLE QSharedPointer<BaseItem> getItemByRow(int row) const;
    Q_INVOKABLE QVariantMap getByRow(int row) const;

    int getCount() const { return m_items.size(); }
    QVector<QSharedPointer<BaseItem>> getAll() const { return m_items; }
    QVector<QSharedPointer<BaseItem>> getItemsById(const QVector<int>& ids) const;
    void setNoThumbIcon(const QIcon& icon) { m_noThumbIcon = icon; }

signals:
    void countChanged();
    void itemRemoved(int id);

protected:
    // Announces the change of every column of the row.
    void emitRowChanged(int row);
    // Appends the column of a field (a property of the row class) or of a computed role; a
    // Width column names its width in pixels.
    void appendColumn(const char* name, const QString& caption, ColumnView view, int width = 0);
    // The field or role whose column a table sorts the list by when it opens.
    void setOpeningSort(const char* name, Qt::SortOrder order);

    QVector<QSharedPointer<BaseItem>> m_items;
    static constexpr int FirstPropertyRole = Qt::UserRole + 1;
    static constexpr int FirstCustomRole = 0x100FF;
    QHash<int, QByteArray> m_customRoles;
    QIcon m_noThumbIcon;

private:
    struct Column
    {
        QByteArray name;
        QString caption;
        ColumnView view;
        int width;
    };

    QVector<Column> m_columns;
    QByteArray m_openingSort;
    Qt::SortOrder m_openingSortOrder = Qt::AscendingOrder;
};

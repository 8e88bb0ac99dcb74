#pragma once

#include "app/experimenttypes.h"

#include <QAbstractListModel>
#include <QVariantList>
#include <QVector>

class ExpItemType;

// The process-wide catalogue of session types that the user may start or filter by, with
// their captions and icons. The account's switches decide which types are offered and under
// which caption; the catalogue is rebuilt after each login and each change of language.
// Rows are the visible entries in catalogue order.
class ExpTypesModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { TypeRole = Qt::UserRole + 1, NameRole, IconRole };

    static ExpTypesModel* instance();
    static void free();

    // Rebuilds the entries from the account's switches in the current language.
    void loadItems();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The entry at that position of all entries, hidden ones included; null out of range.
    Q_INVOKABLE ExpItemType* get(int row) const;
    Q_INVOKABLE bool isEmpty() const { return m_visibleCount == 0; }
    // The caption of the type, offered or not; empty for a type without an entry.
    Q_INVOKABLE QString getExpName(ExperimentTypes::Type exptype) const;
    // Hides (or shows) the entries of the listed types; attached views are reset.
    Q_INVOKABLE void hideItems(const QVariantList& hidelist, bool hide);
    // Shows exactly the entries of the listed types; attached views are reset.
    Q_INVOKABLE void onlyShowItems(const QVariantList& showlist);

private:
    ExpTypesModel();
    ~ExpTypesModel() override;

    void setVisible(const QVariantList& types, bool visible);
    int countVisible() const;
    ExpItemType* visibleEntry(int row) const;

    QVector<ExpItemType*> m_entries;
    int m_visibleCount = 0;
};

#pragma once

#include "lists/baselistmodel.h"

// The sessions listed for comparison, of every type, each with its person, oldest first.
// Columns: id, name, creation time with length, type, the delete column, creation time in
// seconds and the type as a number; a table shows name and time, sharing its width, and the
// delete column. The window finds them by name (ListKeys, CompareKeys).
class CompareModel : public BaseListModel
{
    Q_OBJECT

public:
    explicit CompareModel(QObject* parent = nullptr);

    QSharedPointer<BaseItem> createItem() const override;
    QVariant getCustomData(const QSharedPointer<BaseItem>& item, int role) const override;
    QVariant getDecoration(int row, int column) const override;

    int createdLengthRole() const { return m_createdLengthRole; }
    int itypeRole() const { return m_itypeRole; }

private:
    int m_createdLengthRole = 0;
    int m_itypeRole = 0;
};

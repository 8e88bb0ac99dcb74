#pragma once

#include <QSortFilterProxyModel>

// The search filter of a document tree: a row stays when its name matches or when any row
// below it does, so the path to every match stays visible.
class ParamProxyFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;
};

/*
 * Accepts a row by the base filter or, failing that, by a depth-first search of its children that
 * stops at the first match.
 */
#include "tools/paramproxyfilter.h"

bool ParamProxyFilter::filterAcceptsRow(int row, const QModelIndex& parent) const
{
    if (QSortFilterProxyModel::filterAcceptsRow(row, parent))
        return true;
    const QModelIndex index = sourceModel()->index(row, 0, parent);
    const int children = sourceModel()->rowCount(index);
    for (int i = 0; i < children; ++i) {
        if (filterAcceptsRow(i, index))
            return true;
    }
    return false;
}

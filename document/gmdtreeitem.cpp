/*
 * Builds a tree in which a parent owns its rows and each row points back to its parent without
 * owning it.
 */
#include "document/gmdtreeitem.h"

GMDTreeItem::GMDTreeItem(const QString& name, const QString& value, GMDTreeItem* parent)
    : m_name(name)
    , m_value(value)
    , m_parent(parent)
{
}

void GMDTreeItem::appendChild(GMDTreeItem* child)
{
    child->m_parent = this;
    m_children.emplace_back(child);
}

GMDTreeItem* GMDTreeItem::child(int row) const
{
    return row >= 0 && row < childCount() ? m_children[std::size_t(row)].get() : nullptr;
}

int GMDTreeItem::row() const
{
    if (!m_parent)
        return 0;
    // A linear search, so the cost grows with the number of siblings.
    for (int i = 0; i < m_parent->childCount(); ++i) {
        if (m_parent->m_children[std::size_t(i)].get() == this)
            return i;
    }
    return 0;
}

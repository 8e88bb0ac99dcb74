#pragma once

#include <QString>

#include <memory>
#include <vector>

// One row of the document tree model: a node or value name and its text, with the rows below
// it, which it owns.
class GMDTreeItem
{
public:
    GMDTreeItem(const QString& name, const QString& value, GMDTreeItem* parent = nullptr);
    GMDTreeItem(const GMDTreeItem&) = delete;
    GMDTreeItem& operator=(const GMDTreeItem&) = delete;

    // Takes ownership of child.
    void appendChild(GMDTreeItem* child);
    // Null for a row outside 0..count-1.
    GMDTreeItem* child(int row) const;
    int childCount() const { return int(m_children.size()); }
    QString name() const { return m_name; }
    QString value() const { return m_value; }
    GMDTreeItem* parentItem() const { return m_parent; }
    // The position among the parent's children; 0 without a parent.
    int row() const;

private:
    QString m_name;
    QString m_value;
    GMDTreeItem* m_parent;
    std::vector<std::unique_ptr<GMDTreeItem>> m_children;
};

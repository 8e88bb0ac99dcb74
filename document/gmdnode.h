#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QPoint>
#include <QString>
#include <QVector>

#include <memory>
#include <utility>
#include <vector>

class GMDItem;

// One node of a session document: named child nodes and named typed values. A node knows
// neither its own name nor its parent; its name is the key under which the parent holds it.
// Names are compared exactly; at most one child and one value per name, and a child and a
// value may share a name. The node owns its children and values.
//
// Children and values keep the order in which they were added (a replaced entry keeps its
// place), so a document is written back in the order it was read.
//
// Every const member only looks up: several threads may read one tree at the same time.
class GMDNode
{
public:
    GMDNode();
    ~GMDNode();
    GMDNode(const GMDNode&) = delete;
    GMDNode& operator=(const GMDNode&) = delete;

    // Takes ownership of node and holds it under name, destroying a child held there before.
    GMDNode* appendChild(const QString& name, GMDNode* node);
    // The same with a new empty node.
    GMDNode* appendChild(const QString& name);
    // The child of that name, or null.
    GMDNode* child(const QString& name) const;
    // The child altName when useAlt is set and it exists, else the child name, else null.
    GMDNode* childAlt(const QString& name, const QString& altName, bool useAlt) const;

    int childCount() const { return int(m_children.entries.size()); }
    QString childName(int index) const;
    GMDNode* childAt(int index) const;

    // Takes ownership of item and holds it under name, destroying a value held there before.
    void appendValue(const QString& name, GMDItem* item);
    void appendValue(const QString& name, int value);
    void appendValue(const QString& name, double value);
    void appendValue(const QString& name, const QString& value);

    // The value of that name, or null.
    GMDItem* value(const QString& name) const;
    bool hasValue(const QString& name) const { return value(name) != nullptr; }
    // The value altName when useAlt is set and it exists, else the value name, else null.
    GMDItem* valueAlt(const QString& name, const QString& altName, bool useAlt) const;

    int valueCount() const { return int(m_values.entries.size()); }
    QString valueName(int index) const;
    GMDItem* valueAt(int index) const;

    // Typed getters: the named value converted, or def when the node has no such value.
    int intValue(const QString& name, int def = 0) const;
    double doubleValue(const QString& name, double def = 0.0) const;
    QString stringValue(const QString& name, const QString& def = QString()) const;
    // True when intValue(name, 0) equals trueValue.
    bool boolValue(const QString& name, int trueValue = 1) const;
    // An ISO 8601 date; today when absent, invalid when the text is no such date.
    QDate dateValue(const QString& name) const;
    // An ISO 8601 date and time; with utc the result is labelled UTC keeping its date and
    // clock reading. An absent value gives the current time (UTC with utc, else local), to
    // the second.
    QDateTime dateTimeValue(const QString& name, bool utc) const;

    // The chosen value (see valueAlt) converted, or def.
    double intValueAlt(const QString& name, const QString& altName, bool useAlt, int def = 0) const;
    double doubleValueAlt(
        const QString& name, const QString& altName, bool useAlt, double def = 0.0) const;
    QString stringValueAlt(const QString& name, const QString& altName, bool useAlt,
        const QString& def = QString()) const;

    // Arrays are texts whose items are joined by "|". The first count items are converted
    // (empty items kept, 0 for an item that does not convert); count <= 0 gives nothing. An
    // absent or empty value is one empty item.
    QVector<int> intArray(const QString& name, int count) const;
    QVector<double> doubleArray(const QString& name, int count) const;
    // intArray taken in (x, y) pairs; an odd last number is dropped. count counts integers.
    QVector<QPoint> pointArray(const QString& name, int count) const;

private:
    // Named entries in insertion order; an index by name is kept once a node grows beyond a
    // few entries, so small nodes (the most) stay cheap and large ones stay fast. The index is
    // an open hash table of entry positions (-1 free), a power of two at least twice as long
    // as the entries: one block of memory, however many names.
    template<class T>
    struct Table
    {
        std::vector<std::pair<QString, std::unique_ptr<T>>> entries;
        std::vector<int> index;

        // The entry of that name and its slot, or -1 and the free slot where it would go.
        std::pair<int, size_t> at(const QString& name, uint hash) const;
        void rebuildIndex();
        int find(const QString& name) const;
        T* get(const QString& name) const;
        T* getAlt(const QString& name, const QString& altName, bool useAlt) const;
        T* put(const QString& name, T* item);
        QString nameAt(int i) const;
        T* at(int i) const;
    };

    Table<GMDNode> m_children;
    Table<GMDItem> m_values;
};

/*
 * Keeps a node's children and values in two tables of the same kind, each an insertion-ordered
 * list of uniquely named, owned entries. Small tables are searched one entry after another; larger
 * ones add an open-addressing hash index that stores positions in the list. The typed getters look
 * up an item and convert it, falling back to a default only when the item is absent. The array
 * getters split one text value into numbers, and points are built from those.
 */
#include "document/gmdnode.h"

#include "document/gmdvalueitem.h"

namespace {
// Up to this many entries a node is searched linearly.
constexpr int LinearSearchLimit = 8;

QDateTime currentTimeToSecond(bool utc)
{
    // The time is rebuilt from hour, minute and second alone, which sets the milliseconds to zero.
    QDateTime now = utc ? QDateTime::currentDateTimeUtc() : QDateTime::currentDateTime();
    const QTime time = now.time();
    now.setTime(QTime(time.hour(), time.minute(), time.second()));
    return now;
}

// Calls convert for each of the first count items of a "|"-joined text.
template<class Convert>
void forEachArrayItem(const QString& text, int count, Convert convert)
{
    // With "5|7|9" and count 2, convert gets "5" and "7". An empty text still yields one empty
    // item, and a text with fewer items than count ends the loop early.
    int start = 0;
    for (int n = 0; n < count; ++n) {
        const int end = text.indexOf(QLatin1Char('|'), start);
        convert(text.midRef(start, end < 0 ? -1 : end - start));
        if (end < 0)
            return;
        start = end + 1;
    }
}
} // namespace

template<class T>
int GMDNode::Table<T>::find(const QString& name) const
{
    // An empty index means the table is still small enough for the linear search.
    if (index.empty()) {
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].first == name)
                return int(i);
        }
        return -1;
    }
    return at(name, qHash(name)).first;
}

template<class T>
std::pair<int, size_t> GMDNode::Table<T>::at(const QString& name, uint hash) const
{
    // The index size is a power of two, so the mask picks a slot and wraps the probe around. The
    // loop ends only at the name or at a free slot, which is why the index must never fill up. A
    // missing name gives -1 together with the slot where it belongs.
    const size_t mask = index.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const int i = index[slot];
        if (i < 0 || entries[size_t(i)].first == name)
            return {i, slot};
    }
}

template<class T>
void GMDNode::Table<T>::rebuildIndex()
{
    // At least four slots per entry are set aside: 9 entries need 36, so 32 is doubled to 64. The
    // next rebuild comes with entry 33, since 66 exceeds 64, and gives 256 slots.
    size_t size = 32;
    while (size < entries.size() * 4)
        size *= 2;
    index.assign(size, -1);
    // Names in the list are unique, so each probe ends at a free slot.
    for (size_t i = 0; i < entries.size(); ++i)
        index[at(entries[i].first, qHash(entries[i].first)).second] = int(i);
}

template<class T>
T* GMDNode::Table<T>::get(const QString& name) const
{
    const int i = find(name);
    return i < 0 ? nullptr : entries[size_t(i)].second.get();
}

template<class T>
T* GMDNode::Table<T>::getAlt(const QString& name, const QString& altName, bool useAlt) const
{
    // The plain name is the fallback when the alternative one is wanted but absent.
    if (useAlt) {
        if (T* alt = get(altName))
            return alt;
    }
    return get(name);
}

template<class T>
QString GMDNode::Table<T>::nameAt(int i) const
{
    return i >= 0 && i < int(entries.size()) ? entries[size_t(i)].first : QString();
}

template<class T>
T* GMDNode::Table<T>::at(int i) const
{
    return i >= 0 && i < int(entries.size()) ? entries[size_t(i)].second.get() : nullptr;
}

// Takes ownership of item. A name already present keeps its position and gets the new item, while
// the old one is deleted, so pointers to it become invalid.
template<class T>
T* GMDNode::Table<T>::put(const QString& name, T* item)
{
    if (!index.empty()) {
        // One hash of the name finds the entry or the free slot for it.
        const std::pair<int, size_t> found = at(name, qHash(name));
        if (found.first >= 0) {
            entries[size_t(found.first)].second.reset(item);
            return item;
        }
        entries.emplace_back(name, std::unique_ptr<T>(item));
        // Growing at half load keeps free slots for the probe. The slot found above belongs to the
        // old index size, so it is used only when no rebuild happens.
        if (entries.size() * 2 > index.size())
            rebuildIndex();
        else
            index[found.second] = int(entries.size()) - 1;
        return item;
    }
    const int found = find(name);
    if (found >= 0) {
        entries[size_t(found)].second.reset(item);
        return item;
    }
    entries.emplace_back(name, std::unique_ptr<T>(item));
    // The ninth entry creates the index; from then on lookups go through it.
    if (entries.size() > size_t(LinearSearchLimit))
        rebuildIndex();
    return item;
}

GMDNode::GMDNode() = default;

GMDNode::~GMDNode() = default;

GMDNode* GMDNode::appendChild(const QString& name, GMDNode* node)
{
    return m_children.put(name, node);
}

GMDNode* GMDNode::appendChild(const QString& name)
{
    // An existing child of this name is replaced by an empty node, along with everything below it.
    return m_children.put(name, new GMDNode());
}

GMDNode* GMDNode::child(const QString& name) const
{
    return m_children.get(name);
}

GMDNode* GMDNode::childAlt(const QString& name, const QString& altName, bool useAlt) const
{
    return m_children.getAlt(name, altName, useAlt);
}

QString GMDNode::childName(int index) const
{
    return m_children.nameAt(index);
}

GMDNode* GMDNode::childAt(int index) const
{
    return m_children.at(index);
}

void GMDNode::appendValue(const QString& name, GMDItem* item)
{
    m_values.put(name, item);
}

void GMDNode::appendValue(const QString& name, int value)
{
    m_values.put(name, new GMDIntItem(value));
}

void GMDNode::appendValue(const QString& name, double value)
{
    m_values.put(name, new GMDDoubleItem(value));
}

void GMDNode::appendValue(const QString& name, const QString& value)
{
    m_values.put(name, new GMDStringItem(value));
}

GMDItem* GMDNode::value(const QString& name) const
{
    return m_values.get(name);
}

GMDItem* GMDNode::valueAlt(const QString& name, const QString& altName, bool useAlt) const
{
    return m_values.getAlt(name, altName, useAlt);
}

QString GMDNode::valueName(int index) const
{
    return m_values.nameAt(index);
}

GMDItem* GMDNode::valueAt(int index) const
{
    return m_values.at(index);
}

int GMDNode::intValue(const QString& name, int def) const
{
    const GMDItem* item = value(name);
    return item ? item->toInt() : def;
}

double GMDNode::doubleValue(const QString& name, double def) const
{
    const GMDItem* item = value(name);
    return item ? item->toDouble() : def;
}

QString GMDNode::stringValue(const QString& name, const QString& def) const
{
    const GMDItem* item = value(name);
    return item ? item->toString() : def;
}

bool GMDNode::boolValue(const QString& name, int trueValue) const
{
    // An absent value reads as 0, so it counts as true when trueValue is 0.
    return intValue(name, 0) == trueValue;
}

QDate GMDNode::dateValue(const QString& name) const
{
    const GMDItem* item = value(name);
    // Only an absent value gives today; a text that is not an ISO date gives an invalid date.
    if (!item)
        return QDate::currentDate();
    return QDate::fromString(item->toString(), Qt::ISODate);
}

QDateTime GMDNode::dateTimeValue(const QString& name, bool utc) const
{
    const GMDItem* item = value(name);
    if (!item)
        return currentTimeToSecond(utc);
    const QDateTime read = QDateTime::fromString(item->toString(), Qt::ISODate);
    if (!utc || !read.isValid())
        return read;
    // The date and time are relabelled as UTC, not converted: a stored 10:15:00 without offset
    // stays 10:15:00 whatever the local zone.
    return QDateTime(read.date(), read.time(), Qt::UTC);
}

double GMDNode::intValueAlt(const QString& name, const QString& altName, bool useAlt, int def) const
{
    const GMDItem* item = valueAlt(name, altName, useAlt);
    return item ? item->toInt() : def;
}

double GMDNode::doubleValueAlt(
    const QString& name, const QString& altName, bool useAlt, double def) const
{
    const GMDItem* item = valueAlt(name, altName, useAlt);
    return item ? item->toDouble() : def;
}

QString GMDNode::stringValueAlt(
    const QString& name, const QString& altName, bool useAlt, const QString& def) const
{
    const GMDItem* item = valueAlt(name, altName, useAlt);
    return item ? item->toString() : def;
}

QVector<int> GMDNode::intArray(const QString& name, int count) const
{
    QVector<int> result;
    if (count <= 0)
        return result;
    // The result can be shorter than count, and a part that does not convert becomes 0 so that
    // later parts keep their positions.
    forEachArrayItem(stringValue(name), count,
        [&result](const QStringRef& part) { result.append(GMDItem::textToInt(part)); });
    return result;
}

QVector<double> GMDNode::doubleArray(const QString& name, int count) const
{
    QVector<double> result;
    if (count <= 0)
        return result;
    forEachArrayItem(stringValue(name), count,
        [&result](const QStringRef& part) { result.append(GMDItem::textToDouble(part)); });
    return result;
}

QVector<QPoint> GMDNode::pointArray(const QString& name, int count) const
{
    // Here count is the number of integers, not of points: "1|2|3|4|5" with count 5 gives (1,2)
    // and (3,4), and the unpaired 5 is dropped.
    const QVector<int> numbers = intArray(name, count);
    QVector<QPoint> points;
    points.reserve(numbers.size() / 2);
    for (int i = 0; i + 1 < numbers.size(); i += 2)
        points.append(QPoint(numbers.at(i), numbers.at(i + 1)));
    return points;
}

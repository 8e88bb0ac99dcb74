/*
 * Keeps a set of label ids to filter by and a list of label records, and uses the records to
 * colour rows and name their labels. Changing the filter refreshes the data unless the caller
 * passes update as false. A row holds just its label's id; the colour and name are looked up
 * through findLabelItem when asked for. setLabel queues a request, and parseChange later applies
 * the accepted change from the values that request carried.
 */
#include "lists/lfjsonmodel.h"

#include "lists/listkeys.h"

#include <QStringList>

namespace {
const char* const LabelProperty = "label";
// Text on a label colour turns white when the colour's weighted brightness is below half.
const int DarkLabelLimit = 4095;
} // namespace

LFJSONModel::LFJSONModel(QObject* parent)
    : JSONModel(parent)
{
    appendRole(m_labelColorRole, ListKeys::RoleLabelColor);
    appendRole(m_labelNameRole, ListKeys::RoleLabelName);
    // An empty filter would count as restricting the rows, so the list starts at {-1}; update is
    // false to avoid a refresh during construction.
    removeLabelFilters(false);
}

// FilterAll never stands beside another id: {-1} plus 3 gives {3}, plus 5 gives {3, 5}, plus -1
// gives {-1} again.
void LFJSONModel::appendLabelFilter(int lbl, bool update)
{
    if (m_labelFilter.contains(lbl))
        return;
    if (lbl == FilterAll) {
        m_labelFilter = {FilterAll};
    } else {
        m_labelFilter.removeAll(FilterAll);
        m_labelFilter.append(lbl);
    }
    if (update)
        refreshData();
}

void LFJSONModel::removeLabelFilter(int lbl, bool update)
{
    if (!m_labelFilter.contains(lbl))
        return;
    m_labelFilter.removeAll(lbl);
    // The filter must not become empty: taking 3 out of {3} gives {-1}, which lifts the
    // restriction.
    if (m_labelFilter.isEmpty())
        m_labelFilter = {FilterAll};
    if (update)
        refreshData();
}

void LFJSONModel::removeLabelFilters(bool update)
{
    m_labelFilter = {FilterAll};
    if (update)
        refreshData();
}

bool LFJSONModel::containsLabelFilterId(int id) const
{
    return m_labelFilter.contains(id);
}

QString LFJSONModel::getLabelFilterString() const
{
    QStringList ids;
    ids.reserve(m_labelFilter.size());
    for (int id : m_labelFilter)
        ids.append(QString::number(id));
    return ids.join(QLatin1Char(','));
}

void LFJSONModel::setLabels(const QVariantList& labels)
{
    QVector<QSharedPointer<LabelItem>> list;
    list.reserve(labels.size());
    for (const QVariant& entry : labels) {
        QSharedPointer<LabelItem> label(new LabelItem());
        label->setValues(entry.toMap());
        list.append(label);
    }
    setLabelItems(list);
}

void LFJSONModel::setLabel(int id, int lblid)
{
    queueRequest(JSONRequest::SetSomeFields,
        QVariantMap {{QLatin1String(ListKeys::KeyId), id}, {QLatin1String(LabelProperty), lblid}});
}

QVariantMap LFJSONModel::getLabelObject(int id) const
{
    return findLabelItem(id)->getValues();
}

int LFJSONModel::getRowLabelId(int row) const
{
    if (row < 0 || row >= m_items.size())
        return -1;
    return m_items.at(row)->property(LabelProperty).toInt();
}

void LFJSONModel::setLabelItems(const QVector<QSharedPointer<LabelItem>>& labels)
{
    m_labelItems = labels;
    // Rows in flight are replaced by the reply; they pick up the labels when painted.
    if (isBusy())
        return;
    for (int row = 0; row < m_items.size(); ++row) {
        const int label = getRowLabelId(row);
        if (label <= 0)
            continue;
        // Id -1 means the row's label is not in the new list, so the row is reset to 0, no label.
        if (findLabelItem(label)->id() == -1)
            m_items.at(row)->setProperty(LabelProperty, 0);
        emit dataChanged(index(row, 0), index(row, 0));
    }
}

// Never returns null, so callers use the result unchecked and test for id -1 to spot an unknown
// label.
QSharedPointer<LabelItem> LFJSONModel::findLabelItem(int id) const
{
    for (const QSharedPointer<LabelItem>& label : m_labelItems) {
        if (label && label->id() == id)
            return label;
    }
    return QSharedPointer<LabelItem>(new LabelItem());
}

QVariant LFJSONModel::getCustomData(const QSharedPointer<BaseItem>& item, int role) const
{
    if (role == m_labelColorRole || role == m_labelNameRole) {
        const QSharedPointer<LabelItem> label
            = findLabelItem(item->property(LabelProperty).toInt());
        if (role == m_labelColorRole)
            return label->color();
        return label->name();
    }
    return JSONModel::getCustomData(item, role);
}

QVariant LFJSONModel::getBgColor(int row, int column) const
{
    Q_UNUSED(column)
    const QSharedPointer<LabelItem> label = findLabelItem(getRowLabelId(row));
    if (label->id() == -1)
        return QVariant();
    return label->color();
}

QVariant LFJSONModel::getFgColor(int row, int column) const
{
    Q_UNUSED(column)
    const QSharedPointer<LabelItem> label = findLabelItem(getRowLabelId(row));
    if (label->id() == -1)
        return QVariant();
    const QRgb rgb = label->color().rgb();
    // The weights add up to 32, so white gives 8160. Pure green gives 4080 and gets white text;
    // yellow gives 6885 and gets black.
    const int sum = qRed(rgb) * 11 + qGreen(rgb) * 16 + qBlue(rgb) * 5;
    return QColor(sum <= DarkLabelLimit ? Qt::white : Qt::black);
}

bool LFJSONModel::parseChange(const QJsonValue& result, const QSharedPointer<JSONRequest>& request)
{
    if (!isDone(result))
        return false;
    if (getFetchmode() == FetchPaging) {
        refreshData();
        return true;
    }
    // SetSomeFields carries a map of the changed fields, other requests an item; either way the id
    // among the values finds the row.
    QVariantMap values;
    if (request->type() == JSONRequest::SetSomeFields) {
        values = request->data().toMap();
    } else if (const QSharedPointer<BaseItem> item = request->item()) {
        values = item->getValues();
    }
    const int row = getRowById(values.value(QLatin1String(ListKeys::KeyId)).toInt());
    if (row < 0) {
        fullRefresh();
        return true;
    }
    if (changeNeedsReload(m_items.at(row)->diff(values)))
        fullRefresh();
    else
        editItem(values);
    return true;
}

bool LFJSONModel::changeNeedsReload(const QVariantMap& changes) const
{
    // With the filter at {3}, moving a row to label 5 takes it out of the list, so the list
    // reloads; with {-1} and no sort by label, the same change is applied in place.
    return (!m_sortColumn.isEmpty() && changes.contains(m_sortColumn))
        || (!m_filter.isEmpty() && changes.contains(QLatin1String(ListKeys::FieldName)))
        || (changes.contains(QLatin1String(LabelProperty)) && isLabelFiltered());
}

bool LFJSONModel::parseDelete(const QJsonValue& result, int id)
{
    if (!isDone(result))
        return false;
    // A reload refills the page after a delete; a list in FetchMore mode just loses the row.
    if (getFetchmode() == FetchMore)
        removeItem(id);
    else
        refreshData();
    return true;
}

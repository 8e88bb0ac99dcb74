#pragma once

#include "lists/jsonmodel.h"
#include "lists/labelitem.h"

// The base of the card and session lists: a filter of label ids sent with every list request,
// and the user's labels, which colour each row and name its label.
class LFJSONModel : public JSONModel
{
    Q_OBJECT

public:
    enum LabelFilterType { FilterAll = -1, FilterNone = 0 };
    Q_ENUM(LabelFilterType)

    explicit LFJSONModel(QObject* parent = nullptr);

    Q_INVOKABLE void appendLabelFilter(int lbl, bool update = true);
    Q_INVOKABLE void removeLabelFilter(int lbl, bool update = true);
    Q_INVOKABLE void removeLabelFilters(bool update = true);
    Q_INVOKABLE bool containsLabelFilterId(int id) const;
    // True while the filter restricts the rows (any filter but FilterAll): a row whose label
    // changes may then enter or leave the list.
    bool isLabelFiltered() const { return !m_labelFilter.contains(FilterAll); }
    Q_INVOKABLE QVector<int> getLabelFilter() const { return m_labelFilter; }
    // The filtered ids joined by "," ("-1" for no restriction).
    Q_INVOKABLE QString getLabelFilterString() const;
    Q_INVOKABLE void setLabels(const QVariantList& labels);
    // Queues the change of one row's label; the reply updates the row.
    Q_INVOKABLE void setLabel(int id, int lblid);
    Q_INVOKABLE QVariantMap getLabelObject(int id) const;
    Q_INVOKABLE int getRowLabelId(int row) const;

    void setLabelItems(const QVector<QSharedPointer<LabelItem>>& items);
    // The label of the id; a new unstored label (id -1) when there is none.
    QSharedPointer<LabelItem> findLabelItem(int id) const;

    QVariant getCustomData(const QSharedPointer<BaseItem>& item, int role) const override;
    QVariant getBgColor(int row, int column) const override;
    QVariant getFgColor(int row, int column) const override;

protected:
    // An accepted Edit or SetSomeFields in FetchMore mode updates the loaded row in place,
    // unless the change may move the row or take it out of the query (then the list reloads);
    // in FetchPaging mode the page reloads. False when the service refused.
    bool parseChange(const QJsonValue& result, const QSharedPointer<JSONRequest>& request);
    // Whether changed fields of a loaded row call for a reload.
    virtual bool changeNeedsReload(const QVariantMap& changes) const;
    // An accepted Delete removes the row (FetchMore) or reloads the page (FetchPaging).
    bool parseDelete(const QJsonValue& result, int id);

private:
    int m_labelColorRole = 0;
    int m_labelNameRole = 0;
    QVector<int> m_labelFilter;
    QVector<QSharedPointer<LabelItem>> m_labelItems;
};

/*
 * Maps the label list onto service calls and brings the loaded rows in line with the replies.
 * prepareRequest picks the method and parameters from the request's type, and parseResponse
 * switches on the same type to read the answer. A list reply is turned into rows through
 * createItem; an accepted add, edit or delete changes the rows or reloads the list. The request
 * itself carries the edited item or the deleted id from one step to the other.
 */
#include "lists/labeljsonmodel.h"

#include "app/changerule.h"
#include "lists/listkeys.h"

#include <QJsonArray>

namespace {
// All labels fit on one page.
const int AllLabels = 1000000;
// The colour swatch of a label.
const int ColorColumnWidth = 100;
} // namespace

LabelJSONModel::LabelJSONModel(QObject* parent)
    : JSONModel(parent)
{
    m_numLines = AllLabels;
    appendColumn(ListKeys::FieldId, QStringLiteral("id"), ColumnView::Hidden);
    appendColumn(ListKeys::FieldColor, tr("Color"), ColumnView::Width, ColorColumnWidth);
    appendColumn(ListKeys::FieldName, tr("Name"), ColumnView::Stretch);
}

void LabelJSONModel::setIsExperimentLabels(bool value)
{
    ChangeRule::set(this, m_isExperimentLabels, value, &LabelJSONModel::isExperimentLabelsChanged);
}

QVector<QSharedPointer<LabelItem>> LabelJSONModel::getAllLabels() const
{
    QVector<QSharedPointer<LabelItem>> labels;
    labels.reserve(m_items.size());
    // objectCast yields null for an item of another class, so the result keeps one entry per row;
    // the entries share the rows' objects.
    for (const QSharedPointer<BaseItem>& item : m_items)
        labels.append(item.objectCast<LabelItem>());
    return labels;
}

QSharedPointer<BaseItem> LabelJSONModel::createItem() const
{
    return QSharedPointer<BaseItem>(new LabelItem());
}

void LabelJSONModel::prepareRequest(
    QString& method, QJsonObject& params, const QSharedPointer<JSONRequest>& request) const
{
    // Set ahead of the switch, so each request names the kind of label it concerns, deletes
    // included.
    params.insert(QLatin1String(ListKeys::KeyIsExp), m_isExperimentLabels);
    switch (request->type()) {
    case JSONRequest::List:
    case JSONRequest::ListAppend:
        method = QLatin1String(ServiceMethods::LabelsGetLabels);
        break;
    case JSONRequest::Append:
    case JSONRequest::Edit: {
        method = QLatin1String(request->type() == JSONRequest::Append
                ? ServiceMethods::LabelsAddLabel
                : ServiceMethods::LabelsEditLabel);
        const QSharedPointer<BaseItem> item = request->item();
        params.insert(
            QLatin1String(ListKeys::KeyFieldsArray), item ? item->toJson() : QJsonObject());
        break;
    }
    case JSONRequest::Delete:
        method = QLatin1String(ServiceMethods::LabelsDeleteLabel);
        params.insert(QLatin1String(ListKeys::KeyId), request->data().toInt());
        break;
    default:
        break;
    }
}

// False reports a refused or unreadable reply, and is returned before this method touches a row.
bool LabelJSONModel::parseResponse(const QJsonValue& result, QSharedPointer<JSONRequest>& request)
{
    switch (request->type()) {
    case JSONRequest::List:
    case JSONRequest::ListAppend: {
        QJsonArray list;
        int total = 0;
        if (!readListReply(result, ListKeys::KeyLabelList, list, total))
            return false;
        setTotalFromReply(total, request->type());
        for (const QJsonValue& entry : qAsConst(list)) {
            QSharedPointer<BaseItem> item = createItem();
            item->fromJson(entry.toObject());
            appendItem(item);
        }
        return true;
    }
    case JSONRequest::Append:
        if (!isDone(result))
            return false;
        // isDone is all that is read of the reply, so the new label's row comes from reloading the
        // list.
        fullRefresh();
        return true;
    case JSONRequest::Edit:
        if (!isDone(result))
            return false;
        return applyEdit(request);
    case JSONRequest::Delete:
        if (!isDone(result))
            return false;
        removeItem(request->data().toInt());
        return true;
    default:
        return true;
    }
}

bool LabelJSONModel::applyEdit(const QSharedPointer<JSONRequest>& request)
{
    const QSharedPointer<BaseItem> item = request->item();
    const QVariantMap values = item ? item->getValues() : QVariantMap();
    const int row = getRowById(values.value(QLatin1String(ListKeys::KeyId)).toInt());
    // The edit was accepted even if its row is not loaded, so reload and report success; a
    // negative row must not reach m_items.at().
    if (row < 0) {
        fullRefresh();
        return true;
    }
    // A new name may change the order of the list; a new colour is shown in place.
    if (m_items.at(row)->diff(values).contains(QLatin1String(ListKeys::FieldName)))
        fullRefresh();
    else
        editItem(values);
    return true;
}

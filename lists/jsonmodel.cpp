/*
 * Runs the request cycle of a list that a JSON-RPC service fills. Calls such as fetch, edit or
 * refreshData only append a request; makeRequest sends the head of the queue when nothing is in
 * flight, and readResponse takes it off, hands the result to the subclass and starts the next. The
 * paging, sorting and filter methods change the stored query and, where a reload is due, queue a
 * list request. m_queueLock guards just the queue and m_busy, and it is released before signals
 * and virtual calls, since these may queue further requests.
 */
#include "lists/jsonmodel.h"

#include "app/changerule.h"
#include "lists/listkeys.h"
#include "server/contentsource.h"
#include "server/contentsourcemanager.h"
#include "server/servicecode.h"
#include "server/servicemessages.h"

#include <QDataStream>
#include <QMimeData>
#include <QMutexLocker>
#include <QSet>

namespace {
JSONModel::LoadingStatus statusOf(JSONRequest::JSONRequestType type)
{
    switch (type) {
    case JSONRequest::List:
        return JSONModel::FullReloadProcessing;
    case JSONRequest::ListAppend:
        return JSONModel::LoadMoreProcessing;
    default:
        return JSONModel::ReqProcessing;
    }
}

// Registering the enum types at start-up lets queued signal connections carry them as arguments.
const int RequestTypeId = qRegisterMetaType<JSONRequest::JSONRequestType>();
const int LoadingStatusTypeId = qRegisterMetaType<JSONModel::LoadingStatus>();
} // namespace

JSONRequest::JSONRequest(JSONRequestType type, const QVariant& data)
    : m_type(type)
    , m_data(data)
{
}

void JSONRequest::setType(JSONRequestType type)
{
    ChangeRule::set(this, m_type, type, &JSONRequest::typeChanged);
}

void JSONRequest::setData(const QVariant& data)
{
    ChangeRule::set(this, m_data, data, &JSONRequest::dataChanged);
}

JSONModel::JSONModel(QObject* parent)
    : BaseListModel(parent)
    , m_mimeType(QLatin1String(ListKeys::MimeType))
    , m_fetchedItem(new BaseItem())
{
    Q_UNUSED(RequestTypeId)
    Q_UNUSED(LoadingStatusTypeId)
    m_contentSource = ContentSourceManager::instance()->createSource(this);
    connect(m_contentSource, &ContentSource::ready, this, &JSONModel::readResponse);
}

JSONModel::~JSONModel() = default;

void JSONModel::setFetchmode(FetchMode mode)
{
    ChangeRule::set(this, m_fetchMode, mode, &JSONModel::fetchModeChanged);
}

// There is no comparison with the old value, so two requests of the same kind in a row notify
// listeners twice.
void JSONModel::setLoadingStatus(LoadingStatus status)
{
    m_loadingStatus = status;
    emit loadingStatusChanged(status);
}

void JSONModel::setLoadingErrorString(const QString& text)
{
    m_loadingErrorString = text;
    emit loadingErrorStringChanged(text);
}

void JSONModel::setNumLines(int lines)
{
    if (!ChangeRule::assign(m_numLines, lines))
        return;
    emit numLinesChanged();
    if (m_pageNum > getTotalPages() && m_pageNum > 1)
        --m_pageNum;
    refreshData();
}

void JSONModel::setSortColumn(const QString& column)
{
    ChangeRule::set(this, m_sortColumn, column, &JSONModel::sortColumnChanged);
}

void JSONModel::setSortOrder(Qt::SortOrder order)
{
    ChangeRule::set(this, m_sortOrder, order, &JSONModel::sortOrderChanged);
}

void JSONModel::setFilter(const QString& flt, bool update)
{
    if (!ChangeRule::assign(m_filter, flt))
        return;
    emit filterChanged();
    if (update)
        refreshData();
}

void JSONModel::setFilterUpdate(const QString& flt)
{
    setFilter(flt, true);
}

void JSONModel::setFindFieldValue(const QString& val)
{
    // Repeating the current value sends no second search. An empty value is stored, which ends the
    // search, but asks the service nothing.
    if (m_findValue == val)
        return;
    m_findValue = val;
    if (!val.isEmpty())
        queueRequest(JSONRequest::Find, val);
}

int JSONModel::getTotalPages() const
{
    // Rounds up in integer arithmetic: with 10 lines, 20 records give 19 / 10 + 1 = 2 pages and 21
    // give 20 / 10 + 1 = 3. An unknown page size or an empty list still counts as one page, so
    // page 1 stays in range.
    if (m_numLines > 0 && m_totalRecords > 0)
        return (m_totalRecords - 1) / m_numLines + 1;
    return 1;
}

int JSONModel::getIdByFindValue() const
{
    return -1;
}

void JSONModel::fetch(int id)
{
    queueRequest(JSONRequest::Get, id);
}

void JSONModel::remove(int id)
{
    queueRequest(JSONRequest::Delete, id);
}

void JSONModel::append(const QSharedPointer<BaseItem>& item)
{
    queueRequest(JSONRequest::Append, QVariant::fromValue(item));
}

void JSONModel::edit(const QSharedPointer<BaseItem>& item)
{
    queueRequest(JSONRequest::Edit, QVariant::fromValue(item));
}

void JSONModel::append(const QVariantMap& value)
{
    QSharedPointer<BaseItem> item = createItem();
    item->setValues(value);
    append(item);
}

void JSONModel::edit(const QVariantMap& value)
{
    QSharedPointer<BaseItem> item = createItem();
    item->setValues(value);
    edit(item);
}

bool JSONModel::editDiff(
    const QSharedPointer<BaseItem>& oldItem, const QSharedPointer<BaseItem>& newItem)
{
    QVariantMap changes = oldItem->diff(newItem->getSavedProperties());
    // The id tells the service which record to change and is added even when nothing differs. A
    // map with fewer than two entries therefore holds no changed field, and no request is queued.
    changes.insert(QLatin1String(ListKeys::KeyId), oldItem->id());
    if (changes.size() < 2)
        return false;
    queueRequest(JSONRequest::SetSomeFields, changes);
    return true;
}

bool JSONModel::editdiff(const QVariantMap& prevvalue, const QVariantMap& value)
{
    QSharedPointer<BaseItem> oldItem = createItem();
    oldItem->setValues(prevvalue);
    QSharedPointer<BaseItem> newItem = createItem();
    newItem->setValues(value);
    return editDiff(oldItem, newItem);
}

void JSONModel::prepareRequest(
    QString& method, QJsonObject& params, const QSharedPointer<JSONRequest>& request) const
{
    Q_UNUSED(method)
    Q_UNUSED(params)
    Q_UNUSED(request)
}

bool JSONModel::parseResponse(const QJsonValue& result, QSharedPointer<JSONRequest>& request)
{
    Q_UNUSED(result)
    Q_UNUSED(request)
    return true;
}

bool JSONModel::isDone(const QJsonValue& result)
{
    return ServiceCode::codeOf(result) == 0;
}

bool JSONModel::readListReply(
    const QJsonValue& result, const char* rowsKey, QJsonArray& rows, int& total)
{
    if (!result.isObject())
        return false;
    const QJsonObject object = result.toObject();
    // The service leaves "errorcode" out on success.
    const QJsonValue code = object.value(QLatin1String(ListKeys::KeyErrorCode));
    if (!code.isUndefined()) {
        const std::optional<int> refusal = QJsonRpcMessage::intOf(code);
        if (!refusal)
            return false;
        // A refusal zeroes the stored total, so getTotalPages falls back to 1. The shape checks
        // around it return without touching the total.
        if (*refusal != 0) {
            m_totalRecords = 0;
            return false;
        }
    }
    const std::optional<int> count
        = QJsonRpcMessage::intOf(object.value(QLatin1String(ListKeys::KeyTotal)));
    if (!count || *count < 0)
        return false;
    const QJsonValue list = object.value(QLatin1String(rowsKey));
    if (!list.isUndefined() && !list.isArray())
        return false;
    // A missing list is undefined here, and toArray turns that into an empty array, so the reply
    // passes with no rows.
    const QJsonArray entries = list.toArray();
    for (const QJsonValue& entry : entries) {
        if (!entry.isObject())
            return false;
    }
    // The output arguments are written only after every check has passed, so a caller's values
    // survive a rejected reply.
    rows = entries;
    total = *count;
    return true;
}

void JSONModel::queueRequest(JSONRequest::JSONRequestType type, const QVariant& data)
{
    addRequest(QSharedPointer<JSONRequest>::create(type, data));
}

void JSONModel::addRequest(const QSharedPointer<JSONRequest>& request)
{
    {
        // The inner scope ends the lock before makeRequest, which takes the same non-recursive
        // mutex and would otherwise deadlock.
        QMutexLocker lock(&m_queueLock);
        m_queue.append(request);
    }
    makeRequest();
}

bool JSONModel::isBusy() const
{
    QMutexLocker lock(&m_queueLock);
    return m_busy;
}

int JSONModel::queuedRequests() const
{
    QMutexLocker lock(&m_queueLock);
    return m_queue.size();
}

void JSONModel::makeRequest()
{
    QSharedPointer<JSONRequest> head;
    {
        QMutexLocker lock(&m_queueLock);
        if (m_busy || m_queue.isEmpty())
            return;
        // Claiming m_busy under the lock lets only one caller send. The head stays in the queue
        // until its reply arrives, which is why queuedRequests counts it.
        m_busy = true;
        head = m_queue.first();
    }
    emit beginLoading(head->type());
    QString method;
    QJsonObject params;
    // Parameters are built at sending time, not when the request was queued. A waiting list
    // request therefore uses the page, sort and filter that are current when its turn comes.
    prepareRequest(method, params, head);
    setLoadingStatus(statusOf(head->type()));
    m_contentSource->sendRequest(method, params);
}

void JSONModel::readResponse(QJsonRpcMessage response)
{
    QSharedPointer<JSONRequest> request;
    {
        QMutexLocker lock(&m_queueLock);
        // Nothing asked: a stray reply is dropped.
        if (!m_busy || m_queue.isEmpty())
            return;
        // The request leaves the queue before its reply is parsed, while m_busy stays true. A
        // request queued during parsing, such as the reload from setTotalFromReply, waits behind
        // the others.
        request = m_queue.takeFirst();
    }

    QString errorText;
    if (response.type() == QJsonRpcMessage::Response) {
        // A full list replaces the rows, so the old ones go before parsing, even if the parsing
        // then fails. ListAppend keeps them, and an error reply never gets here, so the rows stay
        // visible when the service cannot be reached.
        if (request->type() == JSONRequest::List)
            clearItems();
        if (!parseResponse(response.result(), request))
            errorText = tr("Invalid return value");
    } else {
        errorText = ServiceMessages::unreachable();
        ContentSource::logError(response);
    }
    const bool failed = !errorText.isEmpty();
    // Emitted while the model is still busy: a listener that queues a request here only adds it,
    // and the makeRequest at the end sends the next one in order.
    emit endLoading(failed, errorText, request->type());

    bool queueEmpty = false;
    {
        QMutexLocker lock(&m_queueLock);
        m_busy = false;
        queueEmpty = m_queue.isEmpty();
    }
    // The setter signals unconditionally, so the comparison prevents repeated notices. A
    // successful reply has an empty text and thereby clears an earlier error.
    if (m_loadingErrorString != errorText)
        setLoadingErrorString(errorText);
    // Idle is reported only once nothing waits; between queued requests the status passes straight
    // to that of the next one.
    if (queueEmpty)
        setLoadingStatus(Idle);
    makeRequest();
}

void JSONModel::refreshData()
{
    // Without a page size there is nothing to ask for, so the rows are just emptied. m_numLines
    // starts at 0, hence nothing loads before setNumLines.
    if (m_numLines < 1) {
        clearItems();
        return;
    }
    queueRequest(JSONRequest::List);
}

void JSONModel::fullRefresh()
{
    m_pageNum = 1;
    refreshData();
}

void JSONModel::incPage()
{
    setPageNum(m_pageNum + 1, true);
}

void JSONModel::decPage()
{
    setPageNum(m_pageNum - 1, true);
}

void JSONModel::toFirst()
{
    setPageNum(1, true);
}

void JSONModel::toLast()
{
    setPageNum(getTotalPages(), true);
}

void JSONModel::setPageNum(int num, bool update)
{
    // Out-of-range pages are ignored, not clamped, so incPage on the last page and decPage on the
    // first do nothing.
    if (num == m_pageNum || num < 1 || num > getTotalPages())
        return;
    m_pageNum = num;
    if (update)
        refreshData();
}

QString JSONModel::sortText() const
{
    if (m_sortColumn.isEmpty())
        return QString();
    return QStringLiteral("%1|%2").arg(m_sortColumn).arg(int(m_sortOrder));
}

void JSONModel::setTotalFromReply(int total, JSONRequest::JSONRequestType type)
{
    m_totalRecords = total;
    if (m_pageNum <= getTotalPages())
        return;
    // For example, with 10 lines on page 5, a total that drops to 38 leaves 4 pages, so page 4 is
    // requested. After ListAppend only the number is corrected, as a full reload would replace the
    // rows already loaded.
    m_pageNum = getTotalPages();
    // The page asked for lies past the end: show the last page rather than an empty one.
    if (type == JSONRequest::List)
        refreshData();
}

QStringList JSONModel::mimeTypes() const
{
    return QStringList {m_mimeType};
}

QMimeData* JSONModel::mimeData(const QModelIndexList& indexes) const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    QVector<int> written;
    for (const QModelIndex& index : indexes) {
        if (!index.isValid())
            continue;
        // A selection has one index per cell, so a row selected across several columns appears
        // repeatedly; its id is written only once.
        const int id = getIdByRow(index.row());
        if (written.contains(id))
            continue;
        written.append(id);
        stream << qint32(id);
    }
    auto* data = new QMimeData();
    data->setData(m_mimeType, bytes);
    return data;
}

QVector<int> JSONModel::getIdListFromMimeData(const QMimeData* data) const
{
    QVector<int> ids;
    if (!data || !data->hasFormat(m_mimeType))
        return ids;
    const QByteArray bytes = data->data(m_mimeType);
    QDataStream stream(bytes);
    // Each id once, as mimeData writes them: data from another program naming one session
    // thousands of times moves it once, not in thousands of service requests.
    QSet<int> seen;
    while (!stream.atEnd()) {
        qint32 id = 0;
        stream >> id;
        // A truncated tail ends the loop: 10 bytes yield two ids of 4 bytes each, and the third
        // read fails and is not stored.
        if (stream.status() != QDataStream::Ok)
            break;
        if (!seen.contains(id)) {
            seen.insert(id);
            ids.append(id);
        }
    }
    return ids;
}

bool JSONModel::dropMimeData(
    const QMimeData* data, Qt::DropAction action, int row, int column, const QModelIndex& parent)
{
    Q_UNUSED(row)
    Q_UNUSED(column)
    if (action == Qt::IgnoreAction)
        return true;
    // The drop must land on a row, whose id becomes the target; a drop between rows has an invalid
    // parent and is refused.
    if (!data || !data->hasFormat(m_mimeType) || !parent.isValid())
        return false;
    const int target = getIdByRow(parent.row());
    const QVector<int> ids = getIdListFromMimeData(data);
    // No rows move here. Each dragged id is only announced, and the receiver of the signal decides
    // what to request.
    for (int id : ids)
        emit dropped(id, target);
    return true;
}

Qt::DropActions JSONModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

void JSONModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    // The page advances before the reply, so a view that asks again meanwhile gets the following
    // page, and canFetchMore turns false at the last one. With 10 lines, page 3 makes fromPos 20.
    ++m_pageNum;
    queueRequest(JSONRequest::ListAppend);
}

bool JSONModel::canFetchMore(const QModelIndex& parent) const
{
    // Rows have no children to fetch.
    return !parent.isValid() && m_fetchMode == FetchMore && m_pageNum < getTotalPages();
}

Qt::ItemFlags JSONModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return BaseListModel::flags(index) | Qt::ItemIsDropEnabled;
    return BaseListModel::flags(index) | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

void JSONModel::sort(int column, Qt::SortOrder order)
{
    const QByteArray name = columnName(column);
    // A column without a name cannot be sorted by the service, so the sort is dropped and no
    // reload is queued.
    if (name.isEmpty()) {
        m_sortColumn.clear();
        return;
    }
    m_sortColumn = QString::fromLatin1(name);
    m_sortOrder = order;
    refreshData();
}

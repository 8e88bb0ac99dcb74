/*
 * Does the work shared by the session lists: it sends list, edit, delete and move requests, reads
 * the replies and keeps rows in step with running downloads. A list request takes its method and
 * extra parameters from getListMethod and setAddListParams, and its reply is turned into rows made
 * by createItem, all supplied by the derived model. Signals of the shared download source enter
 * through the slots, which first write the row and then, for progress and end, pass the news on. A
 * changed filter is stored first and then reloads the list.
 */
#include "lists/expmodel.h"

#include "app/utils.h"
#include "lists/listkeys.h"
#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"
#include "widgets/iconsource.h"

#include <QJsonArray>
#include <QMutexLocker>

namespace {
// Registered once at static initialisation, so that the type is known by name, for example to
// queued signal connections. The constructor mentions the constant to keep it from being reported
// as unused.
const int MoveItemTypeId = qRegisterMetaType<ExpMoveItem>("ExpMoveItem");

// The result may be null, so callers test it before use.
DownloadSource* documentSource()
{
    return ContentSourceManager::instance()->getDownloadSource(
        ContentSourceManager::EXP_DOWNLOAD_SOURCE);
}
} // namespace

ExpModel::ExpModel(QObject* parent)
    : LFJSONModel(parent)
{
    Q_UNUSED(MoveItemTypeId)
    appendRole(m_createdLengthRole, ListKeys::RoleCreatedLength);
    // Without a source the list still works, but its rows get no download state.
    if (DownloadSource* source = documentSource()) {
        connect(source, &DownloadSource::added, this, &ExpModel::expAdded);
        connect(source, &DownloadSource::started, this, &ExpModel::expDownloadStarted);
        connect(source, &DownloadSource::downloading, this, &ExpModel::expDownloading);
        connect(source, &DownloadSource::finished, this, &ExpModel::expDownloadFinished);
    }
}

ExpModel::~ExpModel() = default;

void ExpModel::clearItems()
{
    LFJSONModel::clearItems();
}

void ExpModel::setTypeFilter(int type)
{
    if (m_typeFilter == type)
        return;
    // Stored before the reload because prepareRequest reads the member when it builds the list
    // request.
    m_typeFilter = type;
    refreshData();
}

// Pads the numbers with zeros and joins them: 2024, 3, 0 with offset "+03:00" gives
// "2024|03|00|+03:00". Only when all three are 0 is the text empty, meaning no filter; a single
// part left at 0 stays in as zeros.
QString ExpModel::ymdFilterText(int y, int m, int d, const QString& zoneOffset)
{
    if (y == 0 && m == 0 && d == 0)
        return QString();
    const QLatin1Char zero('0');
    return QStringLiteral("%1|%2|%3|%4")
        .arg(y, 4, 10, zero)
        .arg(m, 2, 10, zero)
        .arg(d, 2, 10, zero)
        .arg(zoneOffset);
}

void ExpModel::setYMDFilter(int y, int m, int d)
{
    // The finished texts are compared, not the numbers, so the same date under a changed time zone
    // offset counts as a new filter and reloads.
    const QString text = ymdFilterText(y, m, d, getLocalTimeZoneOffset());
    if (text == m_ymdFilter)
        return;
    m_ymdFilter = text;
    refreshData();
}

void ExpModel::moveExperiment(int expId, int destCardId)
{
    ExpMoveItem move;
    move.expId = expId;
    move.destCardId = destCardId;
    // Both ids travel inside the request, because parseResponse needs them again once the service
    // has answered.
    queueRequest(JSONRequest::Move, QVariant::fromValue(move));
}

void ExpModel::setDownloadState(int id, bool downloading, int progress)
{
    // The download source serves more than this list, so signals also arrive for sessions that
    // have no row here; these are ignored.
    if (getRowById(id) < 0)
        return;
    // The id tells editItem which row is meant; besides it, only the two download fields are
    // given, so the other values of the row stay.
    editItem(QVariantMap {{QLatin1String(ListKeys::FieldId), id},
        {QStringLiteral("downloading"), downloading},
        {QStringLiteral("downloadprogress"), progress}});
}

void ExpModel::expAdded(int id)
{
    setDownloadState(id, true, 0);
}

void ExpModel::expDownloadStarted(int id)
{
    setDownloadState(id, true, 0);
}

void ExpModel::expDownloading(int id, int percent)
{
    // The row is written before the signal goes out, so a listener that looks at the row finds the
    // new percentage.
    setDownloadState(id, true, percent);
    emit downloading(id, percent);
}

void ExpModel::expDownloadFinished(int id, bool iserror, const QString& errorstring)
{
    // Success and failure leave the row in the same state, not downloading and at 0. The outcome
    // is told only by the signal that follows.
    setDownloadState(id, false, 0);
    emit downloadFinished(id, iserror, errorstring);
}

// A helper for setAddListParams of derived models that search by text; prepareRequest doesn't call
// it itself.
void ExpModel::addTextFilterParams(QJsonObject& params) const
{
    params.insert(QLatin1String(ListKeys::KeyQFilter), m_filter);
    params.insert(QLatin1String(ListKeys::KeyAddData), QString());
}

QVariant ExpModel::typeIcon(int row) const
{
    // A row outside the loaded ones gives an invalid variant, which a view shows as no icon.
    if (row < 0 || row >= m_items.size())
        return QVariant();
    const auto type
        = ExperimentTypes::Type(m_items.at(row)->property(ListKeys::FieldExpType).toInt());
    return IconSource::instance()->icon(type);
}

QVariant ExpModel::getCustomData(const QSharedPointer<BaseItem>& item, int role) const
{
    // The fields are signed but the formatter takes unsigned values; the cast keeps the bits, so a
    // stored -1 would arrive as 4294967295.
    if (role == m_createdLengthRole)
        return formatExpTimes(quint32(item->property(ListKeys::FieldDt).toInt()),
            quint32(item->property(ListKeys::FieldLength).toInt()), false);
    return LFJSONModel::getCustomData(item, role);
}

void ExpModel::prepareRequest(
    QString& method, QJsonObject& params, const QSharedPointer<JSONRequest>& request) const
{
    switch (request->type()) {
    case JSONRequest::List:
    case JSONRequest::ListAppend:
        method = getListMethod();
        // Called before the common keys go in. Since insert replaces an existing key, a derived
        // model can add parameters but can't override the position, limit, filters or order set
        // below.
        setAddListParams(params);
        params.insert(QLatin1String(ListKeys::KeyFromPos), fromPos());
        params.insert(QLatin1String(ListKeys::KeyLimit), m_numLines);
        params.insert(QLatin1String(ListKeys::KeyTypeFilter), m_typeFilter);
        params.insert(QLatin1String(ListKeys::KeyYmdFilter), m_ymdFilter);
        params.insert(QLatin1String(ListKeys::KeyOrderField), sortText());
        params.insert(QLatin1String(ListKeys::KeyLabelFilter), getLabelFilterString());
        break;
    case JSONRequest::Edit: {
        method = QLatin1String(ServiceMethods::ExpEditExp);
        const QSharedPointer<BaseItem> item = request->item();
        // The item's JSON replaces the whole parameter object instead of being nested under a key,
        // so anything put into params earlier would be lost. Without an item the parameters are
        // empty.
        params = item ? item->toJson() : QJsonObject();
        break;
    }
    case JSONRequest::Delete:
        method = QLatin1String(ServiceMethods::ExpDeleteExp);
        params.insert(QLatin1String(ListKeys::KeyExpId), request->data().toInt());
        break;
    case JSONRequest::SetSomeFields:
        method = QLatin1String(ServiceMethods::ExpEditExpFields);
        // Unlike a full edit, single fields go nested under their own key, and only those in the
        // map are sent.
        params.insert(QLatin1String(ListKeys::KeyFields),
            QJsonObject::fromVariantMap(request->data().toMap()));
        break;
    case JSONRequest::Move: {
        method = QLatin1String(ServiceMethods::ExpMoveExp);
        const ExpMoveItem move = request->data().value<ExpMoveItem>();
        params.insert(QLatin1String(ListKeys::KeyExpId), move.expId);
        params.insert(QLatin1String(ListKeys::KeyDestCardId), move.destCardId);
        break;
    }
    default:
        break;
    }
}

bool ExpModel::parseResponse(const QJsonValue& result, QSharedPointer<JSONRequest>& request)
{
    switch (request->type()) {
    case JSONRequest::List:
    case JSONRequest::ListAppend:
        return parseList(result, request->type());
    case JSONRequest::Edit:
    case JSONRequest::SetSomeFields:
        return parseChange(result, request);
    case JSONRequest::Delete:
        return parseDelete(result, request->data().toInt());
    case JSONRequest::Move: {
        // A move that was not accepted ends here: the row stays and no signal is sent.
        if (!isDone(result))
            return false;
        const ExpMoveItem move = request->data().value<ExpMoveItem>();
        // With continuous fetching only the moved row is taken out, which keeps the rows fetched
        // so far. In page mode the page is loaded again, so that the next session can fill the
        // gap.
        if (getFetchmode() == FetchMore)
            removeItem(move.expId);
        else
            refreshData();
        emit experimentMoved(move.expId, move.destCardId);
        return true;
    }
    default:
        // Types without a case here, Append among them, count as handled without looking at the
        // reply.
        return true;
    }
}

bool ExpModel::parseList(const QJsonValue& result, JSONRequest::JSONRequestType type)
{
    // A reply that can't be read leaves the page and the total as they were.
    QJsonArray list;
    int total = 0;
    if (!readListReply(result, ListKeys::KeyExpList, list, total))
        return false;
    setTotalFromReply(total, type);
    // The page is built under the row lock and inserted after it as one block: listeners of
    // the insertion may change rows (a download queued for a new row writes its state).
    QVector<QSharedPointer<BaseItem>> rows;
    rows.reserve(list.size());
    {
        QMutexLocker lock(&m_rowLock);
        // Fetched once for the whole reply; when it is null the rows keep the download state they
        // were created with.
        DownloadSource* source = documentSource();
        for (const QJsonValue& entry : qAsConst(list)) {
            QSharedPointer<BaseItem> item = createItem();
            item->fromJson(entry.toObject());
            if (source) {
                // The cast is unchecked, so createItem of a derived model has to return an ExpItem
                // or a type derived from it.
                auto* session = static_cast<ExpItem*>(item.data());
                // Rows are new objects after every reload, so a download still running has to be
                // marked again here. The id must have been read from the JSON first. The
                // percentage isn't restored and follows with the next progress signal.
                session->setDownloading(source->isDownloading(session->id()));
            }
            rows.append(item);
        }
    }
    appendItems(rows);
    return true;
}

// Besides the base's reasons, a change calls for a reload when it touches a field the list is
// filtered by, since the row may no longer belong in it. With a type filter on, a new type reloads
// the list; without one, the type alone gives no reason here. The same holds for the start and the
// date filter.
bool ExpModel::changeNeedsReload(const QVariantMap& changes) const
{
    return LFJSONModel::changeNeedsReload(changes)
        || (isTypeFiltered() && changes.contains(QLatin1String(ListKeys::FieldExpType)))
        || (isYMDFiltered() && changes.contains(QLatin1String(ListKeys::FieldDt)));
}

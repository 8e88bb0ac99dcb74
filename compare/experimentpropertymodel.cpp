/*
 * Lists the sessions of a card within a date range together with their parameter values, fetched
 * in up to two requests. sync asks for the session list, readList checks it against the cache and
 * asks for the values that are lacking, readValues stores them, and reload publishes the rows.
 * While the loading flag is up a further change is only noted, and reload starts sync again for
 * it. The cache is read from a file of the login at construction and written back at destruction;
 * its reader checks counts, types and nesting, so a damaged file yields an empty cache.
 */
#include "compare/experimentpropertymodel.h"

#include "app/changerule.h"
#include "app/debuglogger.h"
#include "app/filewrite.h"
#include "app/utils.h"
#include "compare/comparekeys.h"
#include "server/contentsource.h"
#include "server/contentsourcemanager.h"
#include "server/servicemessages.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSaveFile>

namespace {
// The stream of the cache: Qt 5.2's data-stream format.
constexpr QDataStream::Version CacheStreamVersion = QDataStream::Qt_5_2;
// Service values nest (objects and arrays in a value); deeper nesting is a damaged file.
constexpr int MaxValueDepth = 16;
// The smallest stream forms: a session record (id, count), a value pair (an empty path,
// a type and a null flag), a list entry (a type and a null flag).
constexpr qint64 MinRecordBytes = 8;
// 4 bytes for the length of the path, 4 for the type and 1 for the null flag; a list entry has no
// path and needs 5.
constexpr qint64 MinPairBytes = 9;
constexpr qint64 MinEntryBytes = 5;

// Refuses a count the remaining bytes can't hold before a single element is read. With 100 bytes
// left and 9 per pair, 11 pairs fit and 12 don't; a count of 0 fits even at the end of the file.
bool countFits(QIODevice* device, quint32 count, qint64 minBytes)
{
    return qint64(count) <= device->bytesAvailable() / minBytes;
}

bool readValue(QDataStream& stream, QVariant& value, int depth);

// Reads a count and then that many pairs of path and value. The depth is that of the map itself
// and goes to its values unchanged; readValue adds 1 when it enters a nested container. On false
// the map may hold the pairs read so far, so callers drop it.
bool readMap(QDataStream& stream, QVariantMap& map, int depth)
{
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || !countFits(stream.device(), count, MinPairBytes))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        QVariant value;
        stream >> key;
        if (stream.status() != QDataStream::Ok || !readValue(stream, value, depth))
            return false;
        // A key that occurs twice keeps its last value.
        map.insert(key, value);
    }
    return true;
}

bool readList(QDataStream& stream, QVariantList& list, int depth)
{
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || !countFits(stream.device(), count, MinEntryBytes))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        QVariant value;
        if (!readValue(stream, value, depth))
            return false;
        list.append(value);
    }
    return true;
}

// One value of the variant stream format. Containers are read here with a depth limit; the
// scalar kinds a service reply can hold go through the meta-type reader; anything else counts
// as damage.
bool readValue(QDataStream& stream, QVariant& value, int depth)
{
    // The limit also bounds the recursion, which a damaged file could otherwise drive until the
    // stack runs out. The map of a session counts as 1, so a list held directly by one of its
    // parameters is read at 2; a value at depth 16 is still accepted and one at 17 fails the whole
    // read.
    if (depth > MaxValueDepth)
        return false;
    quint32 type = 0;
    qint8 isNull = 0;
    // The null flag is read to get past it to the payload; the value built below doesn't take it
    // over.
    stream >> type >> isNull;
    if (stream.status() != QDataStream::Ok)
        return false;
    switch (type) {
    // In this stream version an invalid variant has no payload after the null flag, so nothing
    // more may be read here.
    case QMetaType::UnknownType:
        value = QVariant();
        return true;
    case QMetaType::QVariantMap: {
        QVariantMap map;
        if (!readMap(stream, map, depth + 1))
            return false;
        value = map;
        return true;
    }
    case QMetaType::QVariantList: {
        QVariantList list;
        if (!readList(stream, list, depth + 1))
            return false;
        value = list;
        return true;
    }
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QString:
    case QMetaType::Nullptr: {
        // A default value of the stored type provides the memory that the meta-type reader fills
        // in. The stream status is checked as well, because the reader can report success for a
        // known type although the data ended early.
        QVariant scalar(int(type), static_cast<const void*>(nullptr));
        if (!QMetaType::load(stream, int(type), scalar.data())
            || stream.status() != QDataStream::Ok)
            return false;
        value = scalar;
        return true;
    }
    default:
        return false;
    }
}

// The paths of the parameters in their order.
QStringList pathsOf(const QVector<ExperimentProperty*>& parameters)
{
    QStringList paths;
    paths.reserve(parameters.size());
    for (const ExperimentProperty* parameter : parameters)
        paths.append(parameter->path());
    return paths;
}
} // namespace

// The cache path follows from the login as it stands here, so the content source has to exist
// before the path is built and the path before the cache is loaded.
ExperimentPropertyModel::ExperimentPropertyModel(QObject* parent)
    : QAbstractListModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &ExperimentPropertyModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &ExperimentPropertyModel::countChanged);
    // Every load resets the rows; the count follows.
    connect(this, &QAbstractItemModel::modelReset, this, &ExperimentPropertyModel::countChanged);
    m_contentSource = ContentSourceManager::instance()->createSource(this);
    connect(m_contentSource, &ContentSource::ready, this, &ExperimentPropertyModel::readResponse);
    m_cacheFilePath = cacheFileFor(m_contentSource->login());
    loadCache();
}

// Values fetched during the life of the model reach the file here, ready for the next model of the
// same login.
ExperimentPropertyModel::~ExperimentPropertyModel()
{
    saveCache();
}

QString ExperimentPropertyModel::cacheFileFor(const QString& login)
{
    // A folder per login keeps one account's values from another's; the hash makes any login
    // a safe folder name.
    const QString folder = QString::fromLatin1(
        QCryptographicHash::hash(login.toUtf8(), QCryptographicHash::Md5).toHex());
    const QString path = checkLocalDirectory(CompareKeys::key(CompareKeys::CacheFolder)) + folder;
    // Made like every folder of the data folder: the user's alone.
    makeDirectory(path);
    return path + QLatin1Char('/') + CompareKeys::key(CompareKeys::ParamsCacheFile);
}

// Expects a count and then, for each session, its id and its map of values. The records go into a
// local cache that is swapped in at the very end, so the caller gets either the whole file or an
// empty cache, not the part before the damage.
bool ExperimentPropertyModel::readCache(QIODevice* device, ParamsCache& cache)
{
    cache.clear();
    QDataStream stream(device);
    stream.setVersion(CacheStreamVersion);
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || !countFits(device, count, MinRecordBytes))
        return false;
    ParamsCache read;
    for (quint32 i = 0; i < count; ++i) {
        qint32 id = 0;
        QVariantMap values;
        stream >> id;
        if (stream.status() != QDataStream::Ok || !readMap(stream, values, 1))
            return false;
        read.insert(id, values);
    }
    // Bytes after the last record are as much a sign of damage as missing ones.
    if (!stream.atEnd())
        return false;
    cache.swap(read);
    return true;
}

// Qt's own container format, which readCache takes apart by hand. A change to the cache type or
// the stream version has to be made in both places.
void ExperimentPropertyModel::writeCache(QIODevice* device, const ParamsCache& cache)
{
    QDataStream stream(device);
    stream.setVersion(CacheStreamVersion);
    stream << cache;
}

QString ExperimentPropertyModel::rangeFilter(
    const QDate& begin, const QDate& end, const QString& offset)
{
    // 5 to 9 March 2024 with the offset X gives 2024|03|05|2024|03|09|X.
    const QString format = QStringLiteral("yyyy|MM|dd");
    return begin.toString(format) + QLatin1Char('|') + end.toString(format) + QLatin1Char('|')
        + offset;
}

// A file that is missing or can't be opened leaves the cache as it is, and the values are then
// asked from the service.
void ExperimentPropertyModel::loadCache()
{
    QFile file(m_cacheFilePath);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    if (!readCache(&file, m_paramsCache))
        m_paramsCache.clear();
}

// QSaveFile writes to a temporary file and replaces the target on commit, so a failed write leaves
// the previous cache in place. A failure is logged and not reported to the caller.
void ExperimentPropertyModel::saveCache() const
{
    // A cache of values the service computed: one that can't be written is computed again.
    QSaveFile file(m_cacheFilePath);
    QString error;
    if (file.open(QIODevice::WriteOnly)) {
        writeCache(&file, m_paramsCache);
        if (FileWrite::commit(file, &error))
            return;
    } else {
        error = file.errorString();
    }
    LOG.noquote() << QStringLiteral("Can't write %1: %2").arg(m_cacheFilePath, error);
}

int ExperimentPropertyModel::rowCount(const QModelIndex& parent) const
{
    // A list: rows have no children.
    return parent.isValid() ? 0 : m_items.size();
}

QVariant ExperimentPropertyModel::data(const QModelIndex& index, int role) const
{
    if (!index.model() || index.row() < 0 || index.column() < 0 || index.row() >= m_items.size())
        return QVariant();
    const ExperimentPropertyItem* item = m_items.at(index.row()).data();
    switch (role) {
    // The id doubles as text and tooltip, so a plain view shows something without knowing the
    // model's own roles.
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case IdRole:
        return item->id();
    case TypeRole:
        return int(item->exptype());
    case DtRole:
        return item->dt();
    case CreatedRole:
        return item->created();
    case ValuesRole:
        return item->getValues();
    case ExpValuesRole:
        return item->expValues();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ExperimentPropertyModel::roleNames() const
{
    return {{IdRole, "id"}, {TypeRole, "type"}, {DtRole, "dt"}, {CreatedRole, "created"},
        {ValuesRole, "values"}, {ExpValuesRole, "expvalues"}};
}

// The item belongs to the model's shared pointers: the caller must not delete it, nor count on it
// after the next reset. An index out of range gives null.
ExperimentPropertyItem* ExperimentPropertyModel::get(int index) const
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.at(index).data();
}

// Takes the two dates in either order: 10 May and 3 May become 3 to 10 May. Both fields are
// assigned before the first signal, so a listener sees the finished range, and one sync serves
// both changes.
void ExperimentPropertyModel::setDateRange(const QDate& datebegin, const QDate& dateend)
{
    const QDate begin = qMin(datebegin, dateend);
    const QDate end = qMax(datebegin, dateend);
    const bool beginChanged = ChangeRule::assign(m_dateBegin, begin);
    const bool endChanged = ChangeRule::assign(m_dateEnd, end);
    if (!beginChanged && !endChanged)
        return;
    if (beginChanged)
        emit dateBeginChanged();
    if (endChanged)
        emit dateEndChanged();
    sync();
}

// Title and path are set before the property joins the list, because joining it calls sync and the
// request is built from the paths.
void ExperimentPropertyModel::appendProperty(const QString& title, const QString& path)
{
    auto* property = new ExperimentProperty(this);
    property->setTitle(title);
    property->setPath(path);
    appendPropertyName(property);
}

void ExperimentPropertyModel::setCardId(int id)
{
    if (!ChangeRule::assign(m_cardId, id))
        return;
    emit cardIdChanged();
    sync();
}

void ExperimentPropertyModel::setDateBegin(const QDate& date)
{
    if (ChangeRule::same(m_dateBegin, date))
        return;
    if (date > m_dateEnd) {
        m_dateBegin = m_dateEnd;
        m_dateEnd = date;
        emit dateEndChanged();
    } else {
        m_dateBegin = date;
    }
    emit dateBeginChanged();
    sync();
}

void ExperimentPropertyModel::setDateEnd(const QDate& date)
{
    if (ChangeRule::same(m_dateEnd, date))
        return;
    if (date < m_dateBegin) {
        m_dateBegin = date;
        m_dateEnd = date;
        emit dateBeginChanged();
    } else {
        m_dateEnd = date;
    }
    emit dateEndChanged();
    sync();
}

void ExperimentPropertyModel::setLoading(bool loading)
{
    ChangeRule::set(this, m_loading, loading, &ExperimentPropertyModel::loadingChanged);
}

void ExperimentPropertyModel::setIsError(bool isError)
{
    ChangeRule::set(this, m_isError, isError, &ExperimentPropertyModel::isErrorChanged);
}

void ExperimentPropertyModel::setErrorString(const QString& errorString)
{
    ChangeRule::set(this, m_errorString, errorString, &ExperimentPropertyModel::errorStringChanged);
}

QQmlListProperty<ExperimentProperty> ExperimentPropertyModel::propertyNames()
{
    // The model travels as the list's data pointer; the static callbacks cast it back and forward
    // to the member functions.
    return QQmlListProperty<ExperimentProperty>(
        this, this, &appendPropertyName, &propertyNameCount, &propertyName, &clearPropertyNames);
}

// Appending several parameters in a row doesn't start a request for each: the first may start
// loading, and the others then only mark the need for another sync.
void ExperimentPropertyModel::appendPropertyName(ExperimentProperty* property)
{
    m_parameterList.append(property);
    emit propertyNamesChanged();
    sync();
}

// The model deletes the properties themselves, including those appended from outside, so pointers
// to them kept elsewhere become invalid.
void ExperimentPropertyModel::clearPropertyNames()
{
    qDeleteAll(m_parameterList);
    m_parameterList.clear();
    emit propertyNamesChanged();
    sync();
}

void ExperimentPropertyModel::appendPropertyName(
    QQmlListProperty<ExperimentProperty>* list, ExperimentProperty* property)
{
    static_cast<ExperimentPropertyModel*>(list->data)->appendPropertyName(property);
}

int ExperimentPropertyModel::propertyNameCount(QQmlListProperty<ExperimentProperty>* list)
{
    return static_cast<ExperimentPropertyModel*>(list->data)->propertyNameCount();
}

ExperimentProperty* ExperimentPropertyModel::propertyName(
    QQmlListProperty<ExperimentProperty>* list, int index)
{
    return static_cast<ExperimentPropertyModel*>(list->data)->propertyName(index);
}

void ExperimentPropertyModel::clearPropertyNames(QQmlListProperty<ExperimentProperty>* list)
{
    static_cast<ExperimentPropertyModel*>(list->data)->clearPropertyNames();
}

void ExperimentPropertyModel::sync()
{
    // A card id of -1 means that none is chosen. Until the card and both dates are set nothing is
    // requested and the present rows stay.
    if (m_cardId == -1 || !m_dateBegin.isValid() || !m_dateEnd.isValid())
        return;
    // Replies are told apart by one flag, so two request chains must not overlap. However many
    // changes arrive during a load, they lead to a single new sync, which uses the latest
    // settings.
    if (m_loading) {
        m_resyncRequested = true;
        return;
    }
    m_resyncRequested = false;
    setIsError(false);
    setErrorString(QString());
    // Without parameters there is nothing to show for a session, so the rows are emptied without
    // asking the service.
    if (m_parameterList.isEmpty()) {
        beginResetModel();
        m_items.clear();
        endResetModel();
        return;
    }
    // Loading goes up first, so a change made by a listener of its signal is postponed. The
    // pending flag has to be set before the request is sent, as readResponse uses it to recognise
    // the reply as the list.
    setLoading(true);
    m_listRequestPending = true;
    m_pendingItems.clear();
    using namespace ListKeys;
    using CompareKeys::key;
    const QJsonObject params {{key(KeyFromPos), 0}, {key(KeyLimit), 0},
        {key(KeyTypeFilter), CompareKeys::TrackerTypeFilter},
        {key(KeyYmdFilter), rangeFilter(m_dateBegin, m_dateEnd, getLocalTimeZoneOffset())},
        {key(KeyOrderField), key(CompareKeys::TrackerOrderField)}, {key(KeyLabelFilter), QString()},
        {key(KeyCardId), m_cardId}};
    m_contentSource->sendRequest(key(ServiceMethods::ExpGetExpList), params);
}

// Ends the load but leaves rows and cache alone. The text is set before the error flag, so a
// listener of the flag finds the message in place.
void ExperimentPropertyModel::fail(const QString& text)
{
    setLoading(false);
    setErrorString(text);
    setIsError(true);
}

void ExperimentPropertyModel::readResponse(const QJsonRpcMessage& response)
{
    if (response.type() != QJsonRpcMessage::Response) {
        fail(ServiceMessages::unreachable());
        ContentSource::logError(response);
        return;
    }
    // A reply of another shape than the request's is no answer to read: the rows stay.
    const QJsonObject result = response.result().toObject();
    const QJsonValue list = result.value(CompareKeys::key(ListKeys::KeyExpList));
    const QJsonValue values = result.value(CompareKeys::key(CompareKeys::KeyValues));
    // A missing error code counts as 0, that is success. Which part is checked next depends on the
    // step: the list must be an array of objects, the values an object, and either may be absent,
    // which reads as empty.
    bool readable = response.result().isObject()
        && result.value(CompareKeys::key(ListKeys::KeyErrorCode)).toInt(0) == 0;
    if (readable && m_listRequestPending) {
        readable = list.isUndefined() || list.isArray();
        for (const QJsonValue& entry : list.toArray())
            readable = readable && entry.isObject();
    } else if (readable) {
        readable = values.isUndefined() || values.isObject();
    }
    if (!readable) {
        fail(tr("Invalid return value."));
        return;
    }
    if (m_listRequestPending)
        readList(result);
    else
        readValues(result);
}

void ExperimentPropertyModel::readList(const QJsonObject& result)
{
    // Taken when the reply arrives, so parameters appended since the request was sent are already
    // covered.
    const QStringList paths = pathsOf(m_parameterList);
    QStringList fetch;
    const QJsonArray list = result.value(CompareKeys::key(ListKeys::KeyExpList)).toArray();
    for (const QJsonValue& entry : list) {
        QSharedPointer<ExperimentPropertyItem> item(new ExperimentPropertyItem());
        item->fromJson(entry.toObject());
        if (item->id() <= 0)
            continue;
        m_pendingItems.append(item);
        const auto cached = m_paramsCache.constFind(item->id());
        // A session is complete only if its cache entry has every path. With paths A and B, a
        // session cached with both is not fetched, while one cached with A alone is fetched again.
        bool complete = cached != m_paramsCache.constEnd();
        for (int i = 0; complete && i < paths.size(); ++i)
            complete = cached->contains(paths.at(i));
        if (!complete)
            fetch.append(QString::number(item->id()));
    }
    // Lowered before going on: the next reply carries values, and reload may start a new sync that
    // raises the flag again.
    m_listRequestPending = false;
    if (fetch.isEmpty()) {
        reload();
        return;
    }
    // Asks for all paths of the incomplete sessions, not just the lacking ones, because readValues
    // replaces a whole cache entry.
    const QJsonObject params {{CompareKeys::key(CompareKeys::KeyIdList),
                                  fetch.join(CompareKeys::key(CompareKeys::IdSeparator))},
        {CompareKeys::key(CompareKeys::KeyParams),
            paths.join(CompareKeys::key(CompareKeys::ParamSeparator))}};
    m_contentSource->sendRequest(CompareKeys::key(ServiceMethods::ExpGetParams), params);
}

void ExperimentPropertyModel::readValues(const QJsonObject& result)
{
    const QJsonObject values = result.value(CompareKeys::key(CompareKeys::KeyValues)).toObject();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        // The keys are session ids as text; one that isn't a number converts to 0 and is skipped.
        const int id = it.key().toInt();
        if (id <= 0)
            continue;
        // Numbers are kept as doubles, whole or not, as the cache has always held them.
        const QJsonObject received = it.value().toObject();
        QVariantMap entry;
        for (auto value = received.constBegin(); value != received.constEnd(); ++value)
            entry.insert(
                value.key(), value->isDouble() ? QVariant(value->toDouble()) : value->toVariant());
        m_paramsCache.insert(id, entry);
    }
    reload();
}

// Builds the rows from the pending sessions in the order of the service's list. A session with no
// cache entry, for which the service sent no values, gets no row; one with an incomplete entry is
// shown with what it has.
void ExperimentPropertyModel::reload()
{
    beginResetModel();
    m_items.clear();
    for (const QSharedPointer<ExperimentPropertyItem>& item : qAsConst(m_pendingItems)) {
        const auto cached = m_paramsCache.constFind(item->id());
        if (cached == m_paramsCache.constEnd())
            continue;
        item->setExpValues(*cached);
        m_items.append(item);
    }
    m_pendingItems.clear();
    endResetModel();
    // Loading must be down before sync is called, or sync would only mark the request again and
    // return.
    setLoading(false);
    if (m_resyncRequested)
        sync();
}

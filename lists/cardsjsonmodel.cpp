/*
 * Turns requests for cards into service calls and the replies into rows. prepareRequest picks the
 * method and parameters by request type, and parseResponse hands the reply to the parser of the
 * same type. In page mode a newly added card is not inserted directly: parseAppend starts a find
 * by its name, parseFind moves to the page the service reports, and the reload brings the card in.
 * m_reloadAfterFind carries that need for a reload from the one reply to the other.
 */
#include "lists/cardsjsonmodel.h"

#include "app/changerule.h"
#include "app/utils.h"
#include "lists/listkeys.h"

#include <QJsonArray>

#include <algorithm>
#include <limits>

namespace {
const char* const MarkerStart = "###";
const char* const MarkerEnd = "***";
// Three characters before the letter, the letter itself and three after it: letterMarker('B')
// gives "###B***".
const int MarkerLength = 7;
} // namespace

CardsJSONModel::CardsJSONModel(QObject* parent)
    : LFJSONModel(parent)
{
    // getCustomData compares the asked role with the numbers kept in these two members, so both
    // have to be registered before a view asks for data.
    appendRole(m_sexNameRole, ListKeys::RoleSexName);
    appendRole(m_birthdayStringRole, ListKeys::RoleBirthdayString);
    appendColumn(ListKeys::FieldId, QStringLiteral("id"), ColumnView::Hidden);
    appendColumn(ListKeys::FieldName, tr("Name"), ColumnView::Stretch);
    appendColumn(ListKeys::RoleSexName, tr("Sex"), ColumnView::Hidden);
    appendColumn(ListKeys::RoleBirthdayString, tr("Birthday"), ColumnView::Hidden);
    appendColumn(ListKeys::RoleLabelName, tr("Label"), ColumnView::Hidden);
    setOpeningSort(ListKeys::FieldName, Qt::AscendingOrder);
}

QString CardsJSONModel::letterMarker(QChar letter)
{
    return QLatin1String(MarkerStart) + letter + QLatin1String(MarkerEnd);
}

void CardsJSONModel::clearItems()
{
    LFJSONModel::clearItems();
    // The letters describe the query whose rows have just gone, so they are emptied too.
    ChangeRule::set(this, m_alphabet, QString(), &CardsJSONModel::alphabetChanged);
}

void CardsJSONModel::fullRefresh()
{
    LFJSONModel::fullRefresh();
}

QSharedPointer<BaseItem> CardsJSONModel::createItem() const
{
    return QSharedPointer<BaseItem>(new CardItem());
}

QVariant CardsJSONModel::getCustomData(const QSharedPointer<BaseItem>& item, int role) const
{
    // Only 0 gives M; every other value gives F. An item without a readable sex converts to 0 and
    // so shows M.
    if (role == m_sexNameRole)
        return item->property(ListKeys::FieldSex).toInt() == 0 ? tr("M") : tr("F");
    if (role == m_birthdayStringRole) {
        const QDate date = item->property(ListKeys::FieldBirthday).toDate();
        return date.isValid() ? shownDate(date) : QString();
    }
    return LFJSONModel::getCustomData(item, role);
}

QVariant CardsJSONModel::getDecoration(int row, int column) const
{
    Q_UNUSED(row)
    if (column == columnOf(ListKeys::FieldName))
        return m_noThumbIcon;
    return QVariant();
}

// Looks only through the rows now loaded and returns -1 when nothing matches or no find value is
// set. A value in marker form is matched by initial letter, any other one by the name property.
int CardsJSONModel::getIdByFindValue() const
{
    const QString value = m_findValue;
    if (value.isEmpty())
        return -1;
    if (value.size() == MarkerLength && value.startsWith(QLatin1String(MarkerStart))
        && value.endsWith(QLatin1String(MarkerEnd))) {
        // For "###b***" the character at index 3 is taken and upper-cased to "B". The names are
        // trimmed and upper-cased as well, so " boris" matches. The first match in row order wins.
        const QString letter = value.mid(3, 1).toUpper();
        for (const QSharedPointer<BaseItem>& item : m_items) {
            if (item->property(ListKeys::FieldName)
                    .toString()
                    .trimmed()
                    .toUpper()
                    .startsWith(letter))
                return item->id();
        }
        return -1;
    }
    return findByProperty("name", value);
}

void CardsJSONModel::prepareRequest(
    QString& method, QJsonObject& params, const QSharedPointer<JSONRequest>& request) const
{
    switch (request->type()) {
    case JSONRequest::List:
    case JSONRequest::ListAppend:
        method = QLatin1String(ServiceMethods::CardsGetCards);
        params.insert(QLatin1String(ListKeys::KeyFromPos), fromPos());
        params.insert(QLatin1String(ListKeys::KeyLimit), m_numLines);
        params.insert(QLatin1String(ListKeys::KeyQFilter), m_filter);
        params.insert(QLatin1String(ListKeys::KeyQLabelFilter), getLabelFilterString());
        params.insert(QLatin1String(ListKeys::KeyOrderField), sortText());
        params.insert(QLatin1String(ListKeys::KeyAddData), QString());
        break;
    case JSONRequest::Append:
    case JSONRequest::Edit: {
        method
            = QLatin1String(request->type() == JSONRequest::Append ? ServiceMethods::CardsAddCard
                                                                   : ServiceMethods::CardsEditCard);
        const QSharedPointer<BaseItem> item = request->item();
        // A request without an item sends an empty object, so the key is present in either case.
        params.insert(
            QLatin1String(ListKeys::KeyFieldsArray), item ? item->toJson() : QJsonObject());
        break;
    }
    case JSONRequest::Delete:
    case JSONRequest::Get:
        method
            = QLatin1String(request->type() == JSONRequest::Delete ? ServiceMethods::CardsDeleteCard
                                                                   : ServiceMethods::CardsGetCard);
        params.insert(QLatin1String(ListKeys::KeyId), request->data().toInt());
        break;
    case JSONRequest::SetSomeFields:
        // A change of single fields uses the same service method as a full edit; the object then
        // holds just the entries of the map.
        method = QLatin1String(ServiceMethods::CardsEditCard);
        params.insert(QLatin1String(ListKeys::KeyFieldsArray),
            QJsonObject::fromVariantMap(request->data().toMap()));
        break;
    case JSONRequest::Find:
        method = QLatin1String(ServiceMethods::CardsFindCard);
        params.insert(QLatin1String(ListKeys::KeyFName), request->data().toString());
        // The page number in the reply depends on the order and the page size, so both go along
        // with the name, taken from the same members as for the list.
        params.insert(QLatin1String(ListKeys::KeyOrderField), sortText());
        params.insert(QLatin1String(ListKeys::KeyPageSize), m_numLines);
        break;
    default:
        break;
    }
}

bool CardsJSONModel::parseResponse(const QJsonValue& result, QSharedPointer<JSONRequest>& request)
{
    switch (request->type()) {
    case JSONRequest::List:
    case JSONRequest::ListAppend:
        return parseList(result, request->type());
    case JSONRequest::Append:
        // A reply that isDone does not accept ends here, before any search or reload is started.
        if (!isDone(result))
            return false;
        return parseAppend(request);
    case JSONRequest::Edit:
    case JSONRequest::SetSomeFields:
        return parseChange(result, request);
    case JSONRequest::Delete:
        return parseDelete(result, request->data().toInt());
    case JSONRequest::Get:
        return parseGet(result);
    case JSONRequest::Find:
        return parseFind(result);
    default:
        // Request types without a parser here count as handled, whatever the reply holds.
        return true;
    }
}

bool CardsJSONModel::parseList(const QJsonValue& result, JSONRequest::JSONRequestType type)
{
    // A reply that can't be read leaves the page and the total as they were.
    QJsonArray list;
    int total = 0;
    if (!readListReply(result, ListKeys::KeyCardsList, list, total))
        return false;
    const QJsonObject object = result.toObject();
    setTotalFromReply(total, type);
    for (const QJsonValue& entry : qAsConst(list)) {
        QSharedPointer<BaseItem> item = createItem();
        item->fromJson(entry.toObject());
        appendItem(item);
    }
    // A reply without the letters reads as an empty text and so clears those of the query before.
    const QString alphabet = object.value(QLatin1String(ListKeys::KeyAlphabet)).toString();
    ChangeRule::set(this, m_alphabet, alphabet, &CardsJSONModel::alphabetChanged);
    return true;
}

bool CardsJSONModel::parseAppend(const QSharedPointer<JSONRequest>& request)
{
    // With rows fetched continuously there is no single page to move to, so the list is loaded
    // afresh instead of searching for the card.
    if (getFetchmode() == FetchMore) {
        fullRefresh();
        return true;
    }
    const QSharedPointer<BaseItem> item = request->item();
    const QString name = item ? item->property(ListKeys::FieldName).toString() : QString();
    if (name.isEmpty()) {
        // Nothing to look the card up by: reload the page instead.
        refreshData();
        return true;
    }
    // Has to be set before the find starts. The new card may belong on the page already shown;
    // parseFind would then see no change of page and skip the reload, and the card would stay out
    // of the list.
    m_reloadAfterFind = true;
    // With the name already in the find field, the find is queued directly, so that it does not
    // depend on the setter reacting to an unchanged value.
    if (name == m_findValue)
        queueRequest(JSONRequest::Find, name);
    else
        setFindFieldValue(name);
    return true;
}

bool CardsJSONModel::parseGet(const QJsonValue& result)
{
    QJsonArray list;
    int total = 0;
    // Exactly one card is expected: a total other than 1, or a total of 1 with an empty list,
    // fails and leaves the fetched item as it was.
    if (!readListReply(result, ListKeys::KeyCardsList, list, total) || total != 1 || list.isEmpty())
        return false;
    QSharedPointer<BaseItem> item = createItem();
    item->fromJson(list.at(0).toObject());
    // Stored before the signal, so that a listener reading the fetched item gets the new one.
    m_fetchedItem = item;
    emit fetchedItemChanged();
    return true;
}

bool CardsJSONModel::parseFind(const QJsonValue& result)
{
    if (!result.isObject())
        return false;
    const QJsonObject object = result.toObject();
    if (object.value(QLatin1String(ListKeys::KeyErrorCode)).toInt() != 0)
        return false;
    // The page counts from 0 in the reply. One whose first record lies past the integers
    // can't be asked for and counts as not found.
    const qint64 page = qint64(object.value(QLatin1String(ListKeys::KeyPageNum)).toInt()) + 1;
    // With 50 lines a page, a reply of 2 means page 3, whose first record is at 100. A reply of -1
    // gives page 0 and counts as not found. The 64-bit type keeps the added 1 and the product from
    // overflowing, and a page size below 1 is counted as 1 so that the product can't turn
    // negative.
    const bool found
        = page > 0 && (page - 1) * std::max(m_numLines, 1) <= std::numeric_limits<int>::max();
    if ((found && page != m_pageNum) || m_reloadAfterFind) {
        // A card that was not found leaves the page as it is (never below 1).
        if (found)
            m_pageNum = int(page);
        // Cleared before the reload, so that a later find giving the page already shown doesn't
        // load it again.
        m_reloadAfterFind = false;
        refreshData();
    }
    return true;
}

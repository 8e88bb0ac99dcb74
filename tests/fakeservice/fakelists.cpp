/*
 * Keeps cards, labels and sessions in memory and answers the service's list methods on them, by
 * method name and JSON parameters. A request enters through answer(), which picks a handler by
 * name; reading handlers filter the rows the login may see, turn them into JSON, sort them and cut
 * out a page, while changing handlers answer a bare number. Sessions have no account of their own:
 * they belong to whoever owns their card, or to the recipient when they are sent copies. The add
 * functions fill the same lists directly, without a login, and clear() starts everything over.
 */
#include "fakelists.h"

#include "compare/comparekeys.h"
#include "lists/listkeys.h"

#include <QColor>
#include <QDateTime>
#include <QJsonArray>
#include <QSet>
#include <QTimeZone>

#include <algorithm>

using namespace ListKeys;

namespace {
const char* const DateFormat = "yyyy-MM-dd";
// Stands for a missing birthday in rows. It is no valid QDate, so a client that sends it back in
// an edit ends up with an invalid date again, and the round trip loses nothing.
const char* const NoDate = "0000-00-00";
// The changing methods answer one of these numbers directly, unlike the list methods, which wrap
// their error code in an object.
const int Done = 0;
const int Refused = 1;
const int UnknownLabel = 3;
const int AlreadySent = 20;
const int InvalidLogin = 10;

// QJsonObject wants QString keys while the shared names are plain C strings; this is the bridge
// between them.
QString key(const char* name)
{
    return QLatin1String(name);
}

// Numbers may come as JSON numbers or as numeric texts.
int intOf(const QJsonObject& object, const char* name, int fallback = 0)
{
    // A missing key gives an undefined value, whose QVariant doesn't convert, so it ends in the
    // fallback just like a text that is no number: "12" and 12 both give 12, "abc" gives the
    // fallback.
    const QVariant value = object.value(key(name)).toVariant();
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : fallback;
}

QJsonObject listError(int code)
{
    return QJsonObject {{key(KeyErrorCode), code}};
}

// "-1" (or nothing) lets every label pass, "0" the rows without a label.
bool labelPasses(const QString& filter, int label)
{
    if (filter.isEmpty())
        return true;
    // The filter is a comma-separated list of ids, and one match is enough: "3, 7" passes labels 3
    // and 7, "0,3" also the unlabelled rows, and "-1,3" everything. Parts that are no numbers are
    // dropped, so a text holding none at all passes nothing.
    QSet<int> ids;
    for (const QString& part : filter.split(QLatin1Char(','))) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (ok)
            ids.insert(id);
    }
    return ids.contains(-1) || ids.contains(label);
}

// The date filter "YYYY|MM|DD|+hh:mm" (a part of 0 is any) or the range
// "YYYY|MM|DD|YYYY|MM|DD|+hh:mm"; false for a text of another form.
bool parseDateFilter(const QString& text, std::function<bool(qint64)>& passes)
{
    // Set before any check, so that passes can be called even after an empty filter, which means
    // no restriction.
    passes = [](qint64) { return true; };
    if (text.isEmpty())
        return true;
    const QStringList parts = text.split(QLatin1Char('|'));
    if (parts.size() != 4 && parts.size() != 7)
        return false;
    const QString zone = parts.last();
    // The zone must be exactly a sign, two characters, a colon and two more, because the hours and
    // minutes are cut out by position below.
    if (zone.size() != 6 || (zone.at(0) != QLatin1Char('+') && zone.at(0) != QLatin1Char('-'))
        || zone.at(3) != QLatin1Char(':'))
        return false;
    bool okHours = false;
    bool okMinutes = false;
    const int hours = zone.mid(1, 2).toInt(&okHours);
    const int minutes = zone.mid(4, 2).toInt(&okMinutes);
    if (!okHours || !okMinutes)
        return false;
    // The sign covers hours and minutes together: "-03:30" gives -(3 * 3600 + 30 * 60) = -12600
    // seconds.
    const int offset = (zone.at(0) == QLatin1Char('-') ? -1 : 1) * (hours * 3600 + minutes * 60);
    QVector<int> numbers;
    // Stops before the last part, the zone. Four parts leave three numbers and seven leave six,
    // which is what tells the single date from the range further down.
    for (int i = 0; i + 1 < parts.size(); ++i) {
        bool ok = false;
        numbers.append(parts.at(i).toInt(&ok));
        if (!ok || numbers.last() < 0)
            return false;
    }
    // Sessions store seconds since the epoch, so the calendar day depends on the zone. With
    // "+02:00" a session at 23:00 UTC already counts for the next day.
    auto localDate = [offset](qint64 dt) {
        return QDateTime::fromSecsSinceEpoch(dt, Qt::OffsetFromUTC, offset).date();
    };
    if (numbers.size() == 3) {
        const int y = numbers.at(0);
        const int m = numbers.at(1);
        const int d = numbers.at(2);
        // Each part is compared on its own, so "2024|0|15|+00:00" passes the 15th of any month of
        // 2024. The lambda copies its values, as it outlives this function.
        passes = [=](qint64 dt) {
            const QDate date = localDate(dt);
            return (y == 0 || date.year() == y) && (m == 0 || date.month() == m)
                && (d == 0 || date.day() == d);
        };
        return true;
    }
    const QDate from(numbers.at(0), numbers.at(1), numbers.at(2));
    const QDate to(numbers.at(3), numbers.at(4), numbers.at(5));
    // A range needs two real dates, so the 0 that means "any" in the single form makes a range
    // fail.
    if (!from.isValid() || !to.isValid())
        return false;
    // Both end days belong to the range.
    passes = [=](qint64 dt) {
        const QDate date = localDate(dt);
        return date >= from && date <= to;
    };
    return true;
}

// Cuts one page out of rows that are already filtered and sorted. The total counts all rows, not
// those of the page: with 25 rows, position 20 and limit 10 the list holds rows 20 to 24 and the
// total is 25. A limit of 0 or less, or none, gives everything from the position on; a negative
// position counts as 0.
QJsonObject page(const QList<QJsonObject>& rows, const QJsonObject& params, const char* listKey)
{
    const int from = qMax(0, intOf(params, KeyFromPos));
    const int limit = intOf(params, KeyLimit);
    QJsonArray list;
    for (int i = from; i < rows.size() && (limit <= 0 || i < from + limit); ++i)
        list.append(rows.at(i));
    return QJsonObject {{key(KeyErrorCode), 0}, {key(KeyTotal), rows.size()}, {key(listKey), list}};
}

// The service's filter of several kinds at once.
bool typePasses(int filter, int type)
{
    // This one filter number stands for two session types together; other numbers match a single
    // type, and -1 matches all.
    if (filter == CompareKeys::TrackerTypeFilter)
        return type == 2 || type == 4;
    return filter == -1 || filter == type;
}

QString birthdayText(const QDate& date)
{
    return date.isValid() ? date.toString(QLatin1String(DateFormat)) : QLatin1String(NoDate);
}

// A row of no account is every account's.
bool ownedBy(const QString& account, const QString& login)
{
    return account.isEmpty() || account == login;
}
} // namespace

// Card and session labels draw their ids from one counter, so an id names one label whatever its
// kind. The label gets no account here and thus shows for every login until giveUnowned() or
// addLabelFrom() sets one.
int FakeLists::addLabel(bool forSessions, const QString& name, qint32 color)
{
    Label label;
    label.id = m_nextLabelId++;
    label.forSessions = forSessions;
    label.name = name;
    label.color = color;
    m_labels.append(label);
    return label.id;
}

// Takes the label id as given, without looking it up; the requests go through applyCardFields(),
// which does check it.
int FakeLists::addCard(
    const QString& name, int sex, const QDate& birthday, int label, const QString& comments)
{
    Card card;
    card.id = m_nextCardId++;
    card.name = name;
    card.sex = sex;
    card.birthday = birthday;
    card.label = label;
    card.comments = comments;
    m_cards.append(card);
    return card.id;
}

// Appends at the end of the list. addSessionWithId() and addReceived() rely on that when they go
// on with the last session.
int FakeLists::addSession(
    int cardId, int exptype, qint64 dt, int length, const QString& comments, int label)
{
    Session session;
    session.id = m_nextSessionId++;
    session.cardId = cardId;
    session.exptype = exptype;
    session.dt = dt;
    session.length = length;
    session.comments = comments;
    session.label = label;
    m_sessions.append(session);
    return session.id;
}

FakeLists::SampleLabels FakeLists::addSampleLabels()
{
    SampleLabels labels;
    labels.family = addLabel(false, QStringLiteral("Family"), qint32(QColor(214, 96, 77).rgb()));
    labels.clients = addLabel(false, QStringLiteral("Clients"), qint32(QColor(88, 160, 208).rgb()));
    labels.checked = addLabel(true, QStringLiteral("Checked"), qint32(QColor(110, 190, 110).rgb()));
    labels.repeat = addLabel(true, QStringLiteral("Repeat"), qint32(QColor(240, 200, 80).rgb()));
    return labels;
}

// For callers that need a session under a known id. The session is added first under the next free
// number, which stays used up even when the id is then replaced. An id of 0 or less, or one
// already taken, leaves the number it was given, so callers should use the returned id.
int FakeLists::addSessionWithId(int id, int cardId, int exptype, qint64 dt)
{
    const int given = addSession(cardId, exptype, dt);
    if (id <= 0 || session(id))
        return given;
    m_sessions.last().id = id;
    return id;
}

int FakeLists::addReceived(const QString& recipient, const QString& fromLogin,
    const QString& personName, int exptype, qint64 dt)
{
    // A received session hangs on no card, hence -1. The person's name is kept in the session
    // itself, and the recipient set below decides who sees it.
    const int id = addSession(-1, exptype, dt);
    Session& session = m_sessions.last();
    session.recipient = recipient;
    session.fromLogin = fromLogin;
    session.personName = personName;
    return id;
}

void FakeLists::clear()
{
    m_cards.clear();
    m_labels.clear();
    m_sessions.clear();
    // The remembered sendings are pairs of session id and recipient. As ids start over here, old
    // pairs would make first sendings of new sessions look like repeated ones.
    m_sent.clear();
    m_nextCardId = 1;
    m_nextLabelId = 1;
    m_nextSessionId = FirstSessionId;
}

// Shares the search with the non-const version. The cast is sound because findCard() changes
// nothing and the result is handed out as const.
const FakeLists::Card* FakeLists::card(int id) const
{
    return const_cast<FakeLists*>(this)->findCard(id);
}

const FakeLists::Session* FakeLists::session(int id) const
{
    return const_cast<FakeLists*>(this)->findSession(id);
}

int FakeLists::receivedCount(const QString& login) const
{
    int count = 0;
    // An empty recipient marks a session that was not sent, so an empty login must count nothing
    // instead of matching all of those.
    for (const Session& session : m_sessions)
        count += !login.isEmpty() && session.recipient == login ? 1 : 0;
    return count;
}

// Ends the shared state of rows added without an account: from here on they are this login's
// alone. Sessions need no pass of their own, since they follow their card.
void FakeLists::giveUnowned(const QString& login)
{
    for (Card& card : m_cards)
        card.account = card.account.isEmpty() ? login : card.account;
    for (Label& label : m_labels)
        label.account = label.account.isEmpty() ? login : label.account;
}

// False both for an unknown id and for a session of somebody else; the caller can't tell the two
// apart.
bool FakeLists::sessionVisible(int id, const QString& login) const
{
    const Session* found = session(id);
    return found && sees(*found, login);
}

// The changeable card, or null when it doesn't exist or belongs to another account. The pointer
// leads into the card list, so use it before cards are added or removed.
FakeLists::Card* FakeLists::ownCard(int id, const QString& login)
{
    Card* card = findCard(id);
    return card && ownedBy(card->account, login) ? card : nullptr;
}

bool FakeLists::sees(const Session& session, const QString& login) const
{
    // The recipient is looked at first: a sent copy is seen by its recipient and not by its
    // sender, who still has the original.
    if (!session.recipient.isEmpty())
        return session.recipient == login;
    const Card* owner = card(session.cardId);
    // A session whose card isn't found is seen by every login, like a row without an account.
    return !owner || ownedBy(owner->account, login);
}

// Common entry of editing, deleting, moving and sending: they work on a session only if the login
// sees it, which includes copies it has received.
FakeLists::Session* FakeLists::visibleSession(int id, const QString& login)
{
    Session* session = findSession(id);
    return session && sees(*session, login) ? session : nullptr;
}

FakeLists::Card* FakeLists::findCard(int id)
{
    for (Card& card : m_cards) {
        if (card.id == id)
            return &card;
    }
    return nullptr;
}

FakeLists::Session* FakeLists::findSession(int id)
{
    for (Session& session : m_sessions) {
        if (session.id == id)
            return &session;
    }
    return nullptr;
}

QString FakeLists::labelName(int id) const
{
    for (const Label& label : m_labels) {
        if (label.id == id)
            return label.name;
    }
    return QString();
}

bool FakeLists::labelExists(int id, bool forSessions, const QString& login) const
{
    // 0 means "no label" and is accepted for cards and sessions alike, which is how a label is
    // taken off.
    if (id == 0)
        return true;
    for (const Label& label : m_labels) {
        // The kind has to match too, so a session can't be given a card label even though the id
        // exists.
        if (label.id == id && label.forSessions == forSessions && ownedBy(label.account, login))
            return true;
    }
    return false;
}

// Tells through found whether the method is one of the lists' own. An error inside a known method
// still leaves found true and shows in the answer.
QJsonValue FakeLists::answer(
    const QString& method, const QJsonObject& params, const QString& login, bool* found)
{
    *found = true;
    if (method == key(ServiceMethods::LabelsGetLabels))
        return getLabels(params, login);
    if (method == key(ServiceMethods::LabelsAddLabel))
        return addLabelFrom(params, login);
    if (method == key(ServiceMethods::LabelsEditLabel))
        return editLabel(params, login);
    if (method == key(ServiceMethods::LabelsDeleteLabel))
        return deleteLabel(params, login);
    if (method == key(ServiceMethods::CardsGetCards))
        return getCards(params, login);
    if (method == key(ServiceMethods::CardsGetCard))
        return getCard(params, login);
    if (method == key(ServiceMethods::CardsAddCard))
        return addCardFrom(params, login);
    if (method == key(ServiceMethods::CardsEditCard))
        return editCard(params, login);
    if (method == key(ServiceMethods::CardsDeleteCard))
        return deleteCard(params, login);
    if (method == key(ServiceMethods::CardsFindCard))
        return findCard(params, login);
    if (method == key(ServiceMethods::ExpGetExpList))
        return getSessions(ListKind::CardSessions, params, login);
    if (method == key(ServiceMethods::ExpGetLastExpList))
        return getSessions(ListKind::LastSessions, params, login);
    if (method == key(ServiceMethods::ExpGetReceivedExpList))
        return getSessions(ListKind::ReceivedSessions, params, login);
    if (method == key(ServiceMethods::ExpEditExp)) {
        // This method names the session by another key and has its fields at the top level.
        // Renaming the key lets editSession() serve both ways of editing. Without the session key
        // no id is inserted, and the edit is refused.
        QJsonObject fields = params;
        fields.insert(key(KeyId), params.value(key(KeyExpId)));
        fields.remove(key(KeyExpId));
        return editSession(fields, login);
    }
    if (method == key(ServiceMethods::ExpEditExpFields))
        return editSession(params.value(key(KeyFields)).toObject(), login);
    if (method == key(ServiceMethods::ExpDeleteExp))
        return deleteSession(params, login);
    if (method == key(ServiceMethods::ExpMoveExp))
        return moveSession(params, login);
    if (method == key(ServiceMethods::ExpSendExp))
        return sendSession(params, login);
    if (method == QLatin1String("exp_uploadExperiment"))
        return uploadSession(params, login);
    if (method == key(ServiceMethods::ExpGetParams))
        return getParams(params, login);
    *found = false;
    return QJsonValue();
}

// ---- Labels ----------------------------------------------------------------------------------

QJsonValue FakeLists::getLabels(const QJsonObject& params, const QString& login) const
{
    const bool forSessions = params.value(key(KeyIsExp)).toBool();
    QList<QJsonObject> rows;
    for (const Label& label : m_labels) {
        if (label.forSessions == forSessions && ownedBy(label.account, login))
            rows.append(QJsonObject {{key(KeyId), label.id}, {QStringLiteral("name"), label.name},
                {QStringLiteral("color"), label.color}});
    }
    // The empty parameters switch paging off, so all matching labels are listed in the order they
    // were added.
    return page(rows, QJsonObject(), KeyLabelList);
}

int FakeLists::addLabelFrom(const QJsonObject& params, const QString& login)
{
    const QJsonObject fields = params.value(key(KeyFieldsArray)).toObject();
    // A name that is missing or isn't a text refuses the label before anything is stored. A
    // missing colour becomes 0.
    if (!fields.value(QStringLiteral("name")).isString())
        return Refused;
    addLabel(params.value(key(KeyIsExp)).toBool(), fields.value(QStringLiteral("name")).toString(),
        intOf(fields, "color"));
    // addLabel() has just appended the label without an account; this line makes it the login's
    // own.
    m_labels.last().account = login;
    return Done;
}

int FakeLists::editLabel(const QJsonObject& params, const QString& login)
{
    const QJsonObject fields = params.value(key(KeyFieldsArray)).toObject();
    const int id = intOf(fields, KeyId, -1);
    for (Label& label : m_labels) {
        // Id, kind and owner must all fit. A label of the other kind or of another account is
        // passed over, and the request ends as refused.
        if (label.id != id || label.forSessions != params.value(key(KeyIsExp)).toBool()
            || !ownedBy(label.account, login))
            continue;
        if (fields.contains(QStringLiteral("name")))
            label.name = fields.value(QStringLiteral("name")).toString();
        if (fields.contains(QStringLiteral("color")))
            label.color = intOf(fields, "color");
        return Done;
    }
    return Refused;
}

int FakeLists::deleteLabel(const QJsonObject& params, const QString& login)
{
    const int id = intOf(params, KeyId, -1);
    const bool forSessions = params.value(key(KeyIsExp)).toBool();
    for (int i = 0; i < m_labels.size(); ++i) {
        if (m_labels.at(i).id != id || m_labels.at(i).forSessions != forSessions
            || !ownedBy(m_labels.at(i).account, login))
            continue;
        m_labels.removeAt(i);
        // Rows carrying the deleted label go back to 0, or they would keep an id that
        // labelExists() no longer accepts. Only the list of the label's kind needs the pass.
        if (forSessions) {
            for (Session& session : m_sessions)
                session.label = session.label == id ? 0 : session.label;
        } else {
            for (Card& card : m_cards)
                card.label = card.label == id ? 0 : card.label;
        }
        return Done;
    }
    return Refused;
}

// ---- Cards -----------------------------------------------------------------------------------

QJsonObject FakeLists::cardJson(const Card& card) const
{
    return QJsonObject {{key(KeyId), card.id}, {QStringLiteral("name"), card.name},
        {QStringLiteral("sex"), card.sex},
        {QStringLiteral("birthday"), birthdayText(card.birthday)},
        {QStringLiteral("comments"), card.comments}, {QStringLiteral("label"), card.label}};
}

// Sorts by a text "column|direction", where 1 means descending: "name|1" gives names from Z to A,
// "name" alone from A to Z. The rows must already hold the JSON fields of their kind, as the
// comparison reads those and not the stored structures.
void FakeLists::sortRows(QList<QJsonObject>& rows, const QString& orderField, ListKind kind) const
{
    const QString column = orderField.section(QLatin1Char('|'), 0, 0);
    // An absent second part gives an empty section, hence ascending order.
    const bool descending = orderField.section(QLatin1Char('|'), 1, 1) == QLatin1String("1");
    // The columns a query may be ordered by, and the field each one sorts.
    static const QHash<QString, QString> cardColumns {{"id", "id"}, {"name", "name"},
        {"sex", "sex"}, {"sexname", "sex"}, {"birthday", "birthday"},
        {"birthdaystring", "birthday"}, {"comments", "comments"}, {"label", "label"},
        {"labelname", "labelname"}};
    // Several columns share a field: "createdlength" sorts by the time alone, and in the card
    // table "sexname" goes by the number behind the name.
    static const QHash<QString, QString> sessionColumns {{"id", "id"}, {"exptype", "exptype"},
        {"dt", "dt"}, {"createdlength", "dt"}, {"length", "length"}, {"comments", "comments"},
        {"label", "label"}, {"labelname", "labelname"}, {"name", "name"}, {"cardid", "cardid"},
        {"fromlogin", "fromlogin"}};
    const QHash<QString, QString>& allowed = kind == ListKind::Cards ? cardColumns : sessionColumns;
    QString field = allowed.value(column);
    bool desc = descending;
    // Unknown columns land here as well as an empty order, and the direction that was asked for is
    // dropped with them.
    if (field.isEmpty()) {
        // The service's own order: cards by name, sessions newest first.
        field = kind == ListKind::Cards ? QStringLiteral("name") : QStringLiteral("dt");
        desc = kind != ListKind::Cards;
    }
    auto value = [this, &field](const QJsonObject& row) {
        // Rows hold just the label's id, so its name is looked up for the comparison. A row
        // without a label compares as an empty text and comes first in ascending order.
        if (field == QLatin1String("labelname"))
            return QJsonValue(labelName(row.value(QStringLiteral("label")).toInt()));
        return row.value(field);
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const QJsonObject& a, const QJsonObject& b) {
        const QJsonValue x = value(a);
        const QJsonValue y = value(b);
        int order = 0;
        // Numbers compare as numbers, so 9 comes before 10. The rest compares as text regardless
        // of case, which also puts birthdays in time order, as they are written year first;
        // missing ones sort before all others.
        if (x.isDouble() && y.isDouble())
            order = x.toDouble() < y.toDouble() ? -1 : (x.toDouble() > y.toDouble() ? 1 : 0);
        else
            order = QString::compare(x.toString(), y.toString(), Qt::CaseInsensitive);
        // Equal values are ordered by id, so that the pages of successive requests fit together.
        // The direction applies to this too: descending puts the higher id first.
        if (order == 0)
            order = a.value(key(KeyId)).toInt() - b.value(key(KeyId)).toInt();
        return desc ? order > 0 : order < 0;
    });
}

QJsonValue FakeLists::getCards(const QJsonObject& params, const QString& login) const
{
    const QString text = params.value(key(KeyQFilter)).toString();
    const QString labels = params.value(key(KeyQLabelFilter)).toString();
    QList<QJsonObject> rows;
    // Collects the first letters of all cards that pass the filters, not just those of the page:
    // "anna", "Boris" and "Alla" give "AB". Names that are blank add no letter.
    QSet<QChar> letters;
    for (const Card& card : m_cards) {
        if (!ownedBy(card.account, login) || !card.name.contains(text, Qt::CaseInsensitive)
            || !labelPasses(labels, card.label))
            continue;
        rows.append(cardJson(card));
        const QString name = card.name.trimmed().toUpper();
        if (!name.isEmpty())
            letters.insert(name.at(0));
    }
    sortRows(rows, params.value(key(KeyOrderField)).toString(), ListKind::Cards);
    QList<QChar> sorted = letters.values();
    std::sort(sorted.begin(), sorted.end());
    QString alphabet;
    for (QChar letter : sorted)
        alphabet.append(letter);
    QJsonObject result = page(rows, params, KeyCardsList);
    result.insert(key(KeyAlphabet), alphabet);
    return result;
}

QJsonValue FakeLists::getCard(const QJsonObject& params, const QString& login) const
{
    const Card* found = card(intOf(params, KeyId, -1));
    if (!found || !ownedBy(found->account, login))
        return QJsonObject {{key(KeyErrorCode), 1}, {key(KeyTotal), 0}};
    return QJsonObject {{key(KeyErrorCode), 0}, {key(KeyTotal), 1},
        {key(KeyCardsList), QJsonArray {cardJson(*found)}}};
}

bool FakeLists::applyCardFields(Card& card, const QJsonObject& fields, const QString& login)
{
    // The label is checked before any other field is written, so a false result leaves the card as
    // it was. A label that is no number reads as -1 and fails the check.
    if (fields.contains(QStringLiteral("label"))) {
        const int label = intOf(fields, "label", -1);
        if (!labelExists(label, false, login))
            return false;
        card.label = label;
    }
    // Only fields present in the request are written; the others keep their values, which lets an
    // edit send just what changed.
    if (fields.contains(QStringLiteral("name")))
        card.name = fields.value(QStringLiteral("name")).toString();
    if (fields.contains(QStringLiteral("sex")))
        card.sex = intOf(fields, "sex");
    if (fields.contains(QStringLiteral("birthday")))
        card.birthday = QDate::fromString(
            fields.value(QStringLiteral("birthday")).toString(), QLatin1String(DateFormat));
    if (fields.contains(QStringLiteral("comments")))
        card.comments = fields.value(QStringLiteral("comments")).toString();
    return true;
}

int FakeLists::addCardFrom(const QJsonObject& params, const QString& login)
{
    Card card;
    if (!applyCardFields(card, params.value(key(KeyFieldsArray)).toObject(), login))
        return UnknownLabel;
    // The id is drawn after the fields were accepted, so a refused card uses up no number.
    card.id = m_nextCardId++;
    card.account = login;
    m_cards.append(card);
    return Done;
}

int FakeLists::editCard(const QJsonObject& params, const QString& login)
{
    const QJsonObject fields = params.value(key(KeyFieldsArray)).toObject();
    Card* card = ownCard(intOf(fields, KeyId, -1), login);
    if (!card)
        return Refused;
    // The fields go into a copy, which replaces the stored card only once all of them were
    // accepted.
    Card changed = *card;
    if (!applyCardFields(changed, fields, login))
        return UnknownLabel;
    *card = changed;
    return Done;
}

int FakeLists::deleteCard(const QJsonObject& params, const QString& login)
{
    const int id = intOf(params, KeyId, -1);
    for (int i = 0; i < m_cards.size(); ++i) {
        if (m_cards.at(i).id != id || !ownedBy(m_cards.at(i).account, login))
            continue;
        m_cards.removeAt(i);
        // Runs from the end because each removal shifts the sessions behind it. Copies sent to
        // others stay: they carry the person's data themselves and don't need the card.
        for (int s = m_sessions.size() - 1; s >= 0; --s) {
            if (m_sessions.at(s).cardId == id && m_sessions.at(s).recipient.isEmpty())
                m_sessions.removeAt(s);
        }
        return Done;
    }
    return Refused;
}

// Answers the page on which a card stands, not the card. The page fits what getCards() lists when
// that is asked with the same order and page size and without filters.
QJsonValue FakeLists::findCard(const QJsonObject& params, const QString& login) const
{
    const QString name = params.value(key(KeyFName)).toString();
    const int pageSize = intOf(params, KeyPageSize);
    QList<QJsonObject> rows;
    for (const Card& card : m_cards) {
        if (ownedBy(card.account, login))
            rows.append(cardJson(card));
    }
    sortRows(rows, params.value(key(KeyOrderField)).toString(), ListKind::Cards);
    // A name of the form "###X***" asks for the first card whose name starts with the letter X, in
    // either case; any other text must equal the whole name.
    const bool marker = name.size() == 7 && name.startsWith(QLatin1String("###"))
        && name.endsWith(QLatin1String("***"));
    const QString letter = name.mid(3, 1).toUpper();
    int index = -1;
    for (int i = 0; i < rows.size() && index < 0; ++i) {
        const QString rowName = rows.at(i).value(QStringLiteral("name")).toString();
        if (marker ? rowName.trimmed().toUpper().startsWith(letter) : rowName == name)
            index = i;
    }
    // Pages count from 0: index 23 with a page size of 10 is page 2. Without a page size
    // everything is on page 0. A card not found gives -1, while the error code stays 0.
    const int pageNum = index < 0 ? -1 : (pageSize > 0 ? index / pageSize : 0);
    return QJsonObject {{key(KeyErrorCode), 0}, {key(KeyPageNum), pageNum}};
}

// ---- Sessions --------------------------------------------------------------------------------

QJsonObject FakeLists::sessionJson(const Session& session, ListKind kind) const
{
    QJsonObject row {{key(KeyId), session.id}, {QStringLiteral("exptype"), session.exptype},
        {QStringLiteral("dt"), session.dt}, {QStringLiteral("length"), session.length},
        {QStringLiteral("comments"), session.comments},
        {QStringLiteral("expdata"), session.expdata}, {QStringLiteral("label"), session.label}};
    // The list of one card leaves out the person, whom the caller already knows from the card.
    if (kind == ListKind::CardSessions)
        return row;
    const Card* owner = card(session.cardId);
    row.insert(key(KeyCardId), session.cardId);
    // The card is read at the time of the request, so a renamed card shows its new name here.
    // Without a card the values stored in the session step in.
    row.insert(QStringLiteral("name"), owner ? owner->name : session.personName);
    row.insert(QStringLiteral("sex"), owner ? owner->sex : session.personSex);
    row.insert(
        QStringLiteral("birthday"), birthdayText(owner ? owner->birthday : session.personBirthday));
    if (kind == ListKind::ReceivedSessions)
        row.insert(QStringLiteral("fromlogin"), session.fromLogin);
    return row;
}

QJsonValue FakeLists::getSessions(
    ListKind kind, const QJsonObject& params, const QString& login) const
{
    std::function<bool(qint64)> datePasses;
    // A date filter that can't be read is an error of its own, checked before the card, rather
    // than an empty list.
    if (!parseDateFilter(params.value(key(KeyYmdFilter)).toString(), datePasses))
        return listError(2);
    const int cardId = intOf(params, KeyCardId, -1);
    const Card* owner = card(cardId);
    if (kind == ListKind::CardSessions && (!owner || !ownedBy(owner->account, login)))
        return listError(1);
    const int type = intOf(params, KeyTypeFilter, -1);
    const QString labels = params.value(key(KeyLabelFilter)).toString();
    const QString text = params.value(key(KeyQFilter)).toString();
    QList<QJsonObject> rows;
    for (const Session& session : m_sessions) {
        const bool received = !session.recipient.isEmpty();
        // Keeps the two worlds apart: the received list takes the sessions sent to this login, the
        // other lists take those never sent as copies.
        if (kind == ListKind::ReceivedSessions ? session.recipient != login : received)
            continue;
        if (!sees(session, login))
            continue;
        if (kind == ListKind::CardSessions && session.cardId != cardId)
            continue;
        if (!typePasses(type, session.exptype) || !labelPasses(labels, session.label)
            || !datePasses(session.dt))
            continue;
        const QJsonObject row = sessionJson(session, kind);
        // The text may be in the person's name or in the comments. Rows of a card's own list have
        // no name field, so there the comments alone decide.
        if (!text.isEmpty()
            && !row.value(QStringLiteral("name")).toString().contains(text, Qt::CaseInsensitive)
            && !session.comments.contains(text, Qt::CaseInsensitive))
            continue;
        rows.append(row);
    }
    sortRows(rows, params.value(key(KeyOrderField)).toString(), kind);
    return page(rows, params, KeyExpList);
}

// Stores the values getParams() later picks from, keyed by path. The new object replaces the old
// one whole, and an unknown id is ignored.
void FakeLists::setSessionParams(int id, const QJsonObject& params)
{
    if (Session* session = findSession(id))
        session->params = params;
}

bool FakeLists::setSessionComments(int id, const QString& comments)
{
    Session* session = findSession(id);
    if (!session)
        return false;
    session->comments = comments;
    return true;
}

// The requested paths of the listed sessions; a session without any of them is left out.
QJsonValue FakeLists::getParams(const QJsonObject& params, const QString& login) const
{
    const QStringList ids = params.value(CompareKeys::key(CompareKeys::KeyIdList))
                                .toString()
                                .split(CompareKeys::key(CompareKeys::IdSeparator));
    const QStringList paths = params.value(CompareKeys::key(CompareKeys::KeyParams))
                                  .toString()
                                  .split(CompareKeys::key(CompareKeys::ParamSeparator));
    QJsonObject values;
    for (const QString& text : ids) {
        bool ok = false;
        // Ids that are no numbers, unknown or not visible to the login are skipped without an
        // error, so the caller has to compare the answered ids with those it asked for.
        const Session* found = session(text.trimmed().toInt(&ok));
        if (!ok || !found || !sees(*found, login))
            continue;
        QJsonObject entry;
        for (const QString& path : paths) {
            if (found->params.contains(path))
                entry.insert(path, found->params.value(path));
        }
        if (!entry.isEmpty())
            values.insert(QString::number(found->id), entry);
    }
    return QJsonObject {{key(KeyErrorCode), 0}, {CompareKeys::key(CompareKeys::KeyValues), values}};
}

int FakeLists::editSession(const QJsonObject& fields, const QString& login)
{
    Session* session = visibleSession(intOf(fields, KeyId, -1), login);
    if (!session)
        return Refused;
    if (fields.contains(QStringLiteral("label"))) {
        const int label = intOf(fields, "label", -1);
        // Checked before anything is written, so an unknown label leaves comments and data
        // untouched too.
        if (!labelExists(label, true, login))
            return UnknownLabel;
        session->label = label;
    }
    if (fields.contains(QStringLiteral("comments")))
        session->comments = fields.value(QStringLiteral("comments")).toString();
    if (fields.contains(QStringLiteral("expdata")))
        session->expdata = fields.value(QStringLiteral("expdata")).toString();
    return Done;
}

int FakeLists::deleteSession(const QJsonObject& params, const QString& login)
{
    const int id = intOf(params, KeyExpId, -1);
    if (!visibleSession(id, login))
        return Refused;
    for (int i = 0; i < m_sessions.size(); ++i) {
        if (m_sessions.at(i).id == id) {
            m_sessions.removeAt(i);
            return Done;
        }
    }
    return Refused;
}

int FakeLists::moveSession(const QJsonObject& params, const QString& login)
{
    Session* session = visibleSession(intOf(params, KeyExpId, -1), login);
    const Card* destination = ownCard(intOf(params, KeyDestCardId, -1), login);
    // A received copy can't be moved to a card: its recipient alone decides who sees it. The
    // destination must be a card the login owns.
    if (!session || !destination || !session->recipient.isEmpty())
        return Refused;
    session->cardId = destination->id;
    return Done;
}

int FakeLists::sendSession(const QJsonObject& params, const QString& login)
{
    const int id = intOf(params, KeyExpId, -1);
    const QString recipient = params.value(key(KeySendLogin)).toString().trimmed();
    const Session* original = visibleSession(id, login);
    if (!original)
        return Refused;
    // Without the accountExists callback no recipient can be confirmed, so every sending is
    // refused as an invalid login.
    if (recipient.isEmpty() || !accountExists || !accountExists(recipient))
        return InvalidLogin;
    // Remembered per session and recipient: the same session may still go to somebody else, but
    // not twice to one login, even if the recipient has deleted the copy.
    if (m_sent.contains(qMakePair(id, recipient)))
        return AlreadySent;
    m_sent.append(qMakePair(id, recipient));
    const Card* owner = card(original->cardId);
    // The copy stands on its own, so later edits of the original don't reach it. It drops the card
    // and label, and takes over the person's data because the card is not there to supply them.
    Session copy = *original;
    copy.id = m_nextSessionId++;
    copy.cardId = -1;
    copy.label = 0;
    copy.recipient = recipient;
    copy.fromLogin = login;
    // A received session that is passed on has no card, so the person comes from the data it
    // already carries.
    copy.personName = owner ? owner->name : original->personName;
    copy.personSex = owner ? owner->sex : original->personSex;
    copy.personBirthday = owner ? owner->birthday : original->personBirthday;
    m_sessions.append(copy);
    return Done;
}

int FakeLists::uploadSession(const QJsonObject& params, const QString& login)
{
    // An uploaded offline session lands on the account's card of its person (made when
    // missing).
    const QJsonObject person = params.value(key(KeyFieldsArray)).toObject();
    const QString name = person.value(QStringLiteral("name")).toString();
    int cardId = intOf(params, KeyCardId, -1);
    // A card id that is missing or not the login's is no error; the person's name is tried next.
    // When several cards bear the name, the last one in the list is taken.
    if (!ownCard(cardId, login)) {
        cardId = -1;
        for (const Card& card : m_cards) {
            if (card.name == name && ownedBy(card.account, login))
                cardId = card.id;
        }
    }
    if (cardId < 0) {
        Card card;
        applyCardFields(card, person, login);
        card.id = m_nextCardId++;
        card.account = login;
        m_cards.append(card);
        cardId = card.id;
    }
    // The session needs no account here, since it belongs to the login through the card found or
    // made above.
    addSession(cardId, intOf(params, "exptype"), intOf(params, "created"),
        intOf(params, "explength"), params.value(QStringLiteral("comments")).toString());
    return Done;
}

// The state file of the fake service: what its lists and sessions hold, written as JSON after
// every change and read back at the next start, so that a service that is stopped and started
// again keeps what it was sent, as the real one does.

#include "fakeservice.h"

#include "app/filewrite.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
// takeState takes a file only when its "format" equals this number; a missing one reads as 0 and
// is refused too. Raising it makes useStateFile refuse every file written with the old number.
const int StateFormat = 1;
// Shared by dateText and dateOf, which have to agree: 7 March 1980 is written as "1980-03-07" and
// read back with the same pattern.
const char* const DateFormat = "yyyy-MM-dd";

QString key(const char* name)
{
    return QLatin1String(name);
}

// Whole numbers as the file holds them; the fallback for anything else.
qint64 number(const QJsonObject& object, const char* name, qint64 fallback = 0)
{
    // A missing name gives an undefined value, which isn't a double either, so absent and wrongly
    // typed values both end in the fallback: the text "12" doesn't count as 12. A fraction is cut
    // off, 2.9 giving 2.
    const QJsonValue value = object.value(key(name));
    return value.isDouble() ? qint64(value.toDouble()) : fallback;
}

// An invalid date becomes an empty text, which dateOf turns back into an invalid date, so a
// birthday that was not set stays so across a restart.
QString dateText(const QDate& date)
{
    return date.isValid() ? date.toString(QLatin1String(DateFormat)) : QString();
}

QDate dateOf(const QJsonObject& object, const char* name)
{
    return QDate::fromString(object.value(key(name)).toString(), QLatin1String(DateFormat));
}

// Texts by id ("5000": text), as the documents and reports are kept.
QJsonObject textsById(const QHash<int, QByteArray>& texts)
{
    // The bodies pass through QString as UTF-8, so only bodies that are valid UTF-8 come back byte
    // for byte from takeTexts.
    QJsonObject result;
    for (auto it = texts.constBegin(); it != texts.constEnd(); ++it)
        result.insert(QString::number(it.key()), QString::fromUtf8(it.value()));
    return result;
}

// Fills the hash as it goes, so after false it may hold part of the texts; the caller passes a
// hash it can throw away.
bool takeTexts(const QJsonValue& value, QHash<int, QByteArray>* texts)
{
    if (!value.isObject())
        return false;
    const QJsonObject object = value.toObject();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        bool ok = false;
        const int id = it.key().toInt(&ok);
        // toInt also fails for a number beyond the int range, so a key such as "99999999999"
        // refuses the state just as "abc" does.
        if (!ok || !it.value().isString())
            return false;
        texts->insert(id, it.value().toString().toUtf8());
    }
    return true;
}
} // namespace

// ---- The lists -------------------------------------------------------------------------------

QJsonObject FakeLists::toState() const
{
    // The rows go into arrays in the order of the lists, and fromState appends them in that order,
    // so the order survives a restart. A field added to a row here has to be read in fromState as
    // well, or it is lost at the next start.
    QJsonArray cards;
    for (const Card& card : m_cards)
        cards.append(
            QJsonObject {{key("id"), card.id}, {key("name"), card.name}, {key("sex"), card.sex},
                {key("birthday"), dateText(card.birthday)}, {key("comments"), card.comments},
                {key("label"), card.label}, {key("account"), card.account}});
    QJsonArray labels;
    for (const Label& label : m_labels)
        labels.append(QJsonObject {{key("id"), label.id}, {key("forSessions"), label.forSessions},
            {key("name"), label.name}, {key("color"), label.color},
            {key("account"), label.account}});
    QJsonArray sessions;
    // The time dt is cast to double, the number type of JSON, and number reads it back through a
    // double. Whole numbers up to 2^53 (9007199254740992) pass through this unchanged.
    for (const Session& session : m_sessions)
        sessions.append(QJsonObject {{key("id"), session.id}, {key("cardId"), session.cardId},
            {key("exptype"), session.exptype}, {key("dt"), double(session.dt)},
            {key("length"), session.length}, {key("comments"), session.comments},
            {key("expdata"), session.expdata}, {key("label"), session.label},
            {key("recipient"), session.recipient}, {key("fromLogin"), session.fromLogin},
            {key("personName"), session.personName}, {key("personSex"), session.personSex},
            {key("personBirthday"), dateText(session.personBirthday)},
            {key("params"), session.params}});
    QJsonArray sent;
    for (const auto& pair : m_sent)
        sent.append(QJsonObject {{key("id"), pair.first}, {key("login"), pair.second}});
    return QJsonObject {{key("cards"), cards}, {key("labels"), labels}, {key("sessions"), sessions},
        {key("sent"), sent}, {key("nextCardId"), m_nextCardId}, {key("nextLabelId"), m_nextLabelId},
        {key("nextSessionId"), m_nextSessionId}};
}

// Works in two stages: the new lists are built in local variables and the members are assigned
// only at the end, so false leaves the object as it was. Only the frame is checked; a value
// missing in a row takes a default such as 0 or an empty text.
bool FakeLists::fromState(const QJsonObject& state)
{
    // An empty list is written as an empty array and passes; a list that is absent fails, since
    // toState writes all four.
    for (const char* list : {"cards", "labels", "sessions", "sent"}) {
        if (!state.value(key(list)).isArray())
            return false;
    }
    // The fallback of -1 lets a missing counter fail the same test as a counter of 0 or less: the
    // next id has to be at least 1.
    for (const char* next : {"nextCardId", "nextLabelId", "nextSessionId"}) {
        if (number(state, next, -1) < 1)
            return false;
    }
    QList<Card> cards;
    for (const QJsonValue& value : state.value(key("cards")).toArray()) {
        const QJsonObject row = value.toObject();
        Card card;
        card.id = int(number(row, "id"));
        card.name = row.value(key("name")).toString();
        card.sex = int(number(row, "sex"));
        card.birthday = dateOf(row, "birthday");
        card.comments = row.value(key("comments")).toString();
        card.label = int(number(row, "label"));
        // A state of before accounts has none: its rows are every account's.
        card.account = row.value(key("account")).toString();
        cards.append(card);
    }
    QList<Label> labels;
    for (const QJsonValue& value : state.value(key("labels")).toArray()) {
        const QJsonObject row = value.toObject();
        Label label;
        label.id = int(number(row, "id"));
        label.forSessions = row.value(key("forSessions")).toBool();
        label.name = row.value(key("name")).toString();
        // Narrowed to 32 bits with its sign, so a negative colour number comes back negative.
        label.color = qint32(number(row, "color"));
        label.account = row.value(key("account")).toString();
        labels.append(label);
    }
    QList<Session> sessions;
    for (const QJsonValue& value : state.value(key("sessions")).toArray()) {
        const QJsonObject row = value.toObject();
        Session session;
        session.id = int(number(row, "id"));
        // Without a value the card is -1, not 0, the same "no value" that takeState uses for the
        // sessions in progress.
        session.cardId = int(number(row, "cardId", -1));
        session.exptype = int(number(row, "exptype"));
        session.dt = number(row, "dt");
        session.length = int(number(row, "length"));
        session.comments = row.value(key("comments")).toString();
        session.expdata = row.value(key("expdata")).toString();
        session.label = int(number(row, "label"));
        session.recipient = row.value(key("recipient")).toString();
        session.fromLogin = row.value(key("fromLogin")).toString();
        session.personName = row.value(key("personName")).toString();
        session.personSex = int(number(row, "personSex"));
        session.personBirthday = dateOf(row, "personBirthday");
        session.params = row.value(key("params")).toObject();
        sessions.append(session);
    }
    QList<QPair<int, QString>> sent;
    for (const QJsonValue& value : state.value(key("sent")).toArray())
        sent.append(qMakePair(
            int(number(value.toObject(), "id")), value.toObject().value(key("login")).toString()));

    // Nothing can fail from here on, so the lists and their counters change together.
    m_cards = cards;
    m_labels = labels;
    m_sessions = sessions;
    m_sent = sent;
    m_nextCardId = int(number(state, "nextCardId"));
    m_nextLabelId = int(number(state, "nextLabelId"));
    m_nextSessionId = int(number(state, "nextSessionId"));
    return true;
}

// ---- The service -----------------------------------------------------------------------------

QJsonObject FakeService::state() const
{
    // Serves both m_started and m_kept, which hold the same type, keyed in the JSON by the session
    // id as text. What was measured of a picture is not written, as takeState works it out again
    // from the picture.
    const auto sessions = [](const QHash<int, Started>& list) {
        QJsonObject result;
        for (auto it = list.constBegin(); it != list.constEnd(); ++it) {
            QJsonArray fingers;
            for (auto finger = it->fingers.constBegin(); finger != it->fingers.constEnd();
                 ++finger) {
                const FrameEllipse& e = finger->ellipse;
                // The place is the key in the map and is stored beside the finger, because in a
                // one-finger series the two can differ. The ellipse is an array without names:
                // takeState reads its five numbers by position, so the order here and there must
                // stay the same. The picture goes through Latin-1 both ways.
                fingers.append(QJsonObject {{key("place"), finger.key()},
                    {key("finger"), finger->finger}, {key("png"), QString::fromLatin1(finger->png)},
                    {key("ellipse"), QJsonArray {e.cx, e.cy, e.axisA, e.axisB, e.theta}}});
            }
            result.insert(QString::number(it.key()),
                QJsonObject {{key("cardId"), it->cardId}, {key("exptype"), it->exptype},
                    {key("dt"), double(it->dt)}, {key("comments"), it->comments},
                    {key("fingers"), fingers}, {key("series"), it->series}});
        }
        return result;
    };
    // Accounts, scripted replies, plain files, calibration values and the computed documents and
    // report are not part of the state, so each run has to set them again. The "nextSessionId"
    // here is the service's own counter; the lists carry another of the same name inside "lists".
    return QJsonObject {{key("format"), StateFormat}, {key("lists"), m_lists.toState()},
        {key("nextSessionId"), m_nextSessionId}, {key("documents"), textsById(m_documents)},
        {key("reports"), textsById(m_reports)}, {key("started"), sessions(m_started)},
        {key("kept"), sessions(m_kept)}};
}

// Takes the whole state or nothing: each part is read into a local first, and the members are
// touched only when all parts were good.
bool FakeService::takeState(const QJsonObject& state)
{
    if (number(state, "format") != StateFormat || number(state, "nextSessionId", -1) < 1)
        return false;
    // Refuses an id that isn't an int and a session without a "fingers" array; an empty array is
    // fine, for a session that has been sent no picture yet.
    const auto takeSessions = [](const QJsonValue& value, QHash<int, Started>* list) {
        if (!value.isObject())
            return false;
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            bool ok = false;
            const int id = it.key().toInt(&ok);
            const QJsonObject row = it.value().toObject();
            if (!ok || !row.value(key("fingers")).isArray())
                return false;
            Started session;
            session.cardId = int(number(row, "cardId", -1));
            session.exptype = int(number(row, "exptype"));
            session.dt = number(row, "dt");
            session.comments = row.value(key("comments")).toString();
            session.series = row.value(key("series")).toString();
            for (const QJsonValue& entry : row.value(key("fingers")).toArray()) {
                const QJsonObject kept = entry.toObject();
                const QJsonArray e = kept.value(key("ellipse")).toArray();
                FakeDocuments::Finger finger;
                finger.finger = int(number(kept, "finger"));
                finger.png = kept.value(key("png")).toString().toLatin1();
                // What was measured of the picture is measured again, as it was first.
                finger.measured = FakeDocuments::measure(finger.png);
                finger.ellipse.cx = e.at(0).toDouble();
                finger.ellipse.cy = e.at(1).toDouble();
                finger.ellipse.axisA = e.at(2).toDouble();
                finger.ellipse.axisB = e.at(3).toDouble();
                finger.ellipse.theta = e.at(4).toDouble();
                // Two entries with the same place leave only the later one, as the map holds one
                // picture per place.
                session.fingers.insert(int(number(kept, "place")), finger);
            }
            list->insert(id, session);
        }
        return true;
    };
    QHash<int, QByteArray> documents;
    QHash<int, QByteArray> reports;
    QHash<int, Started> started;
    QHash<int, Started> kept;
    FakeLists lists;
    // accountExists is not in the state, and the assignment of m_lists below replaces the whole
    // object, so it is carried over here or it would be lost.
    lists.accountExists = m_lists.accountExists;
    if (!takeTexts(state.value(key("documents")), &documents)
        || !takeTexts(state.value(key("reports")), &reports)
        || !takeSessions(state.value(key("started")), &started)
        || !takeSessions(state.value(key("kept")), &kept)
        || !lists.fromState(state.value(key("lists")).toObject()))
        return false;
    // These assignments replace and don't merge: documents, reports and sessions held before the
    // call are gone unless the file has them too.
    m_lists = lists;
    m_documents = documents;
    m_reports = reports;
    m_started = started;
    m_kept = kept;
    m_nextSessionId = int(number(state, "nextSessionId"));
    return true;
}

// The path is remembered only at the end, so after a failure saveState has no file to write to and
// the unreadable one is not overwritten. A path without a file is a success: nothing is created
// here, the first saveState does that.
bool FakeService::useStateFile(const QString& path, QString* error)
{
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            if (error)
                *error = file.errorString();
            return false;
        }
        QJsonParseError parsed;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parsed);
        // A file that parses but holds an array at the top gives an empty object here, which
        // takeState refuses for its missing format; the cause is then the fixed text below, since
        // the parser has none to give.
        if (parsed.error != QJsonParseError::NoError || !takeState(document.object())) {
            if (error)
                *error = parsed.error != QJsonParseError::NoError
                    ? parsed.errorString()
                    : QStringLiteral("not a state of this service");
            return false;
        }
    }
    m_stateFile = path;
    return true;
}

// Writes the complete state each time, not a difference, so a save that failed is made good by the
// next one that succeeds. A failure is only logged, and the service goes on from memory.
void FakeService::saveState()
{
    if (m_stateFile.isEmpty())
        return;
    QString error;
    if (!FileWrite::write(
            m_stateFile, QJsonDocument(state()).toJson(QJsonDocument::Compact), &error))
        qWarning("Can't write the state file %s: %s", qPrintable(m_stateFile), qPrintable(error));
}

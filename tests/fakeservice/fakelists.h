#pragma once

#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>

// The service's lists kept in memory: person cards, card and session labels, sessions and
// the sessions received from other accounts. It answers the list methods with paging,
// sorting and filters, finds cards, and applies edits, deletes, moves and sends. Filter texts
// are only ever compared as data, and only columns of a fixed list can order a query.
// Each account has its own cards and labels, and the sessions on its cards; a session sent to
// an account is that account's on its received list only. Rows made without an account (by a
// test that logs in as one account, or read from a state file of before accounts) are every
// account's until giveUnowned gives them to one.
class FakeLists
{
public:
    struct Card
    {
        int id = 0;
        QString name;
        int sex = 0;
        QDate birthday;
        QString comments;
        int label = 0;
        // The account whose card it is; empty: every account's.
        QString account;
    };
    struct Label
    {
        int id = 0;
        bool forSessions = false;
        QString name;
        qint32 color = 0;
        // The account whose label it is; empty: every account's.
        QString account;
    };
    struct Session
    {
        int id = 0;
        int cardId = -1;
        int exptype = 2;
        qint64 dt = 0;
        int length = 0;
        QString comments;
        QString expdata;
        int label = 0;
        // Received sessions: the account they were sent to, the sender and the person.
        QString recipient;
        QString fromLogin;
        QString personName;
        int personSex = 0;
        QDate personBirthday;
        // Result parameters by path, given by "exp_getParams".
        QJsonObject params;
    };

    static constexpr int FirstSessionId = 5000;

    int addLabel(bool forSessions, const QString& name, qint32 color);
    int addCard(const QString& name, int sex = 0, const QDate& birthday = QDate(), int label = 0,
        const QString& comments = QString());
    int addSession(int cardId, int exptype, qint64 dt, int length = 0,
        const QString& comments = QString(), int label = 0);
    // A session with the id the service gave it when it started (a new id when taken).
    int addSessionWithId(int id, int cardId, int exptype, qint64 dt);
    // A session that fromLogin sent to the recipient account.
    int addReceived(const QString& recipient, const QString& fromLogin, const QString& personName,
        int exptype, qint64 dt);
    // The result parameters (path to value) the service gives for a session.
    void setSessionParams(int id, const QJsonObject& params);
    // The note of a listed session ("exp_updateExpComments"); false when it is not listed.
    bool setSessionComments(int id, const QString& comments);
    // The labels of the sample lists: two of cards, two of sessions.
    struct SampleLabels
    {
        int family = 0;
        int clients = 0;
        int checked = 0;
        int repeat = 0;
    };
    SampleLabels addSampleLabels();
    // The cards and labels made without an account become the login's, and with its cards the
    // sessions on them.
    void giveUnowned(const QString& login);
    // Whether the login sees the listed session: one on its card or sent to it.
    bool sessionVisible(int id, const QString& login) const;
    // Empties the lists; ids start again from the first.
    void clear();

    const QList<Card>& cards() const { return m_cards; }
    const QList<Session>& sessions() const { return m_sessions; }
    const QList<Label>& labels() const { return m_labels; }
    const Card* card(int id) const;
    const Session* session(int id) const;
    // How many sessions other accounts sent to the login, as its login answer counts them.
    int receivedCount(const QString& login) const;

    // Everything the lists hold, ids to come included, as the state file keeps it; and back.
    // False, with the lists left as they were, for a state of another form.
    QJsonObject toState() const;
    bool fromState(const QJsonObject& state);

    // Whether an account of that login exists (the recipients of "exp_sendExp").
    std::function<bool(const QString& login)> accountExists;

    // Answers a method of the lists for the logged-in login; found is false for any other
    // method.
    QJsonValue answer(
        const QString& method, const QJsonObject& params, const QString& login, bool* found);

private:
    enum class ListKind { Cards, CardSessions, LastSessions, ReceivedSessions };

    QJsonValue getLabels(const QJsonObject& params, const QString& login) const;
    int addLabelFrom(const QJsonObject& params, const QString& login);
    int editLabel(const QJsonObject& params, const QString& login);
    int deleteLabel(const QJsonObject& params, const QString& login);
    QJsonValue getCards(const QJsonObject& params, const QString& login) const;
    QJsonValue getCard(const QJsonObject& params, const QString& login) const;
    int addCardFrom(const QJsonObject& params, const QString& login);
    int editCard(const QJsonObject& params, const QString& login);
    int deleteCard(const QJsonObject& params, const QString& login);
    QJsonValue findCard(const QJsonObject& params, const QString& login) const;
    QJsonValue getSessions(ListKind kind, const QJsonObject& params, const QString& login) const;
    int editSession(const QJsonObject& fields, const QString& login);
    int deleteSession(const QJsonObject& params, const QString& login);
    int moveSession(const QJsonObject& params, const QString& login);
    int sendSession(const QJsonObject& params, const QString& login);
    int uploadSession(const QJsonObject& params, const QString& login);
    QJsonValue getParams(const QJsonObject& params, const QString& login) const;

    QJsonObject cardJson(const Card& card) const;
    QJsonObject sessionJson(const Session& session, ListKind kind) const;
    // Orders rows by a column of the fixed list (unknown columns keep the default order).
    void sortRows(QList<QJsonObject>& rows, const QString& orderField, ListKind kind) const;
    QString labelName(int id) const;
    // No label (0), or one of the login's of that kind.
    bool labelExists(int id, bool forSessions, const QString& login) const;
    Card* findCard(int id);
    Session* findSession(int id);
    // The login's own card, or null.
    Card* ownCard(int id, const QString& login);
    // Whether the login sees the session: it is on one of the login's cards, on a card of
    // no account, or sent to the login.
    bool sees(const Session& session, const QString& login) const;
    // The session the login sees, or null.
    Session* visibleSession(int id, const QString& login);
    bool applyCardFields(Card& card, const QJsonObject& fields, const QString& login);

    QList<Card> m_cards;
    QList<Label> m_labels;
    QList<Session> m_sessions;
    QList<QPair<int, QString>> m_sent;
    int m_nextCardId = 1;
    int m_nextLabelId = 1;
    int m_nextSessionId = FirstSessionId;
};

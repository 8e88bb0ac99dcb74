/*
 * Runs a small HTTP/1.1 server on the loopback interface and answers JSON-RPC posts, session
 * downloads and fixed files. Bytes collect per connection until a whole request is there, which is
 * then recorded, announced by a signal and answered. A scripted reply queued for a method or
 * download wins; otherwise the lists answer first and the session and account methods here come
 * after. A started session gathers its fingers and note aside, and becomes a list row when it is
 * calculated. Its document is not stored but composed at each download from the kept fingers and
 * the current list row.
 */
#include "fakeservice.h"

#include "app/deployment.h"
#include "app/simplecrypt.h"
#include "app/utils.h"
#include "compare/comparekeys.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {
// The one session type for which a report can be made from the common report text in
// builtInDownload.
const int FullScanType = 2;
// Pictures of this type are kept by their running number, those of other types by their finger.
const int OneFingerType = 8;
// Four bytes long; onReadyRead adds that 4 as a plain number, so the two must change together.
const char* const HeaderEnd = "\r\n\r\n";
// Stands between the login, the password hash and the application name in the decrypted login
// data.
const char* const LoginDataSeparator = "|||";

QByteArray statusText(int status)
{
    // A code without a phrase of its own still gets a word, so the status line keeps its three
    // parts.
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// The pictures and pages of the products are served as such, anything else as text.
QByteArray contentType(const QString& path)
{
    // The endings are compared with case, so "a.PNG" goes out as plain text.
    if (path.endsWith(QLatin1String(".png")))
        return "image/png";
    if (path.endsWith(QLatin1String(".html")))
        return "text/html; charset=utf-8";
    return "text/plain";
}

// Requests that only read: the state file stays as it is after them.
bool onlyReads(const QString& method)
{
    // A changing method listed here would go unsaved until some later save; a reading one left out
    // only costs a needless save.
    static const QStringList reading {QStringLiteral("user_getInfo"),
        QStringLiteral("cards_getCards"), QStringLiteral("cards_getCard"),
        QStringLiteral("cards_findCard"), QStringLiteral("labels_getLabels"),
        QStringLiteral("exp_getExpList"), QStringLiteral("exp_getLastExpList"),
        QStringLiteral("exp_getReceivedExpList"), QStringLiteral("exp_getParams"),
        QStringLiteral("cal_calibrationParams"), QStringLiteral("dev_getDeviceInfo")};
    return reading.contains(method);
}

// Form decoding as a PHP service reads its query: "+" is a blank, then %XX.
QString formDecode(const QByteArray& text)
{
    QByteArray bytes = text;
    // The plus signs go first, because a decoded %2B must stay a plus: "a+b%2Bc" becomes "a b+c".
    // In the other order it would end as "a b c".
    bytes.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}
} // namespace

FakeReply FakeReply::ofResult(const QJsonValue& result)
{
    // handleRpc puts the value in a JSON-RPC envelope with the id of the request.
    FakeReply reply;
    reply.kind = Result;
    reply.result = result;
    return reply;
}

FakeReply FakeReply::ofError(int code, const QString& message)
{
    // The error travels inside the JSON-RPC envelope, so the HTTP status of such an answer is
    // still 200.
    FakeReply reply;
    reply.kind = RpcError;
    reply.code = code;
    reply.message = message;
    return reply;
}

FakeReply FakeReply::stall()
{
    // Nothing is written for this reply; the socket stays open until releaseStalled or close
    // aborts it, or the client leaves.
    FakeReply reply;
    reply.kind = Stall;
    return reply;
}

FakeReply FakeReply::httpStatus(int status)
{
    // The body sent with it is the status phrase itself, for example "Not Found" for 404.
    FakeReply reply;
    reply.kind = HttpStatus;
    reply.status = status;
    return reply;
}

FakeReply FakeReply::raw(const QByteArray& body)
{
    // The bytes go out as given with a right length, without an envelope, so they need not be
    // JSON.
    FakeReply reply;
    reply.kind = RawBody;
    reply.body = body;
    return reply;
}

FakeReply FakeReply::unsized(const QByteArray& body)
{
    // The client learns the end of this body only from the closing of the connection.
    FakeReply reply;
    reply.kind = UnsizedBody;
    reply.body = body;
    return reply;
}

FakeReply FakeReply::hangUp()
{
    // The connection is closed without a single byte of answer.
    FakeReply reply;
    reply.kind = HangUp;
    return reply;
}

FakeReply FakeReply::cut(const QByteArray& body)
{
    // The header announces twice the bytes that follow, so the client sees the connection end in
    // the middle of the body.
    FakeReply reply;
    reply.kind = CutBody;
    reply.body = body;
    return reply;
}

FakeService::FakeService(QObject* parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
    , m_key(Deployment::DefaultServiceKey)
{
    // Lets the request type be carried by queued signal connections and recorded by signal spies.
    qRegisterMetaType<FakeRequest>();
    // The accounts are looked up at each call, so one added later can receive sessions too.
    m_lists.accountExists = [this](const QString& login) { return m_accounts.contains(login); };
    connect(m_server, &QTcpServer::newConnection, this, &FakeService::onNewConnection);
}

FakeService::~FakeService()
{
    // Drops the open sockets while the members that their handlers use still exist.
    close();
}

bool FakeService::listen(quint16 port)
{
    // Port 0 lets the system choose a free port, which is why the real one is read back below.
    // After a failure the former port number stays.
    if (!m_server->listen(QHostAddress::LocalHost, port))
        return false;
    m_port = m_server->serverPort();
    return true;
}

void FakeService::close()
{
    // The port number is kept, so address() stays the same and a test can listen again on that
    // port.
    m_server->close();
    // The sockets are copied out first, since the table is emptied before they are aborted.
    const QList<QTcpSocket*> sockets = m_connections.keys();
    m_connections.clear();
    m_stalled.clear();
    // Held answers are dropped here, not written.
    m_held.clear();
    for (QTcpSocket* socket : sockets) {
        // Must come before abort(), which emits disconnected: the handler would otherwise run in
        // the middle of this loop.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

quint16 FakeService::port() const
{
    return m_port;
}

QString FakeService::address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void FakeService::addAccount(const QString& login, const QString& password, const QJsonObject& info)
{
    // The password is trimmed before hashing, so " abc " and "abc" are the same one. Adding a
    // login again replaces its password and info.
    m_accounts.insert(login, Account {md5(password.trimmed()), info});
}

void FakeService::addReply(const QString& method, const FakeReply& reply)
{
    // Replies queue up per method and each serves one call, in the order added; when they run out,
    // the built-in answers are back.
    m_replies[method].append(reply);
}

void FakeService::addDownloadReply(const QString& script, const FakeReply& reply)
{
    // The keys that handleDownload looks up are "expget" for documents and "expreport" for
    // reports.
    m_downloadReplies[script].append(reply);
}

void FakeService::setDocument(int id, const QByteArray& body)
{
    // A document given for the id wins over one composed for an earlier session of that id.
    m_kept.remove(id);
    // Replaces a body given earlier for the same id.
    m_documents.insert(id, body);
}

void FakeService::setReport(int id, const QByteArray& body)
{
    m_reports.insert(id, body);
}

QList<FakeRequest> FakeService::calls(const QString& method) const
{
    // The matches come oldest first and include calls that were stalled, hung up on or answered
    // with an error, since handleRpc records before it answers.
    QList<FakeRequest> result;
    for (const FakeRequest& request : m_requests) {
        if (request.method == method)
            result.append(request);
    }
    return result;
}

int FakeService::stalledCount() const
{
    int count = 0;
    for (const QPointer<QTcpSocket>& socket : m_stalled) {
        // A client that gave up leaves a null pointer or a socket no longer connected; neither
        // counts as waiting.
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            ++count;
    }
    return count;
}

void FakeService::releaseStalled()
{
    // Works on a copy, so a request that stalls while these are aborted waits for the next release
    // instead of changing the list under the loop.
    const QList<QPointer<QTcpSocket>> stalled = m_stalled;
    m_stalled.clear();
    for (const QPointer<QTcpSocket>& socket : stalled) {
        if (socket)
            socket->abort();
    }
}

void FakeService::releaseHeld()
{
    // Taken out before running, so each answer is written once, in the order it was held. Holding
    // itself stays switched on or off as it was.
    const QList<std::function<void()>> held = m_held;
    m_held.clear();
    for (const std::function<void()>& write : held)
        write();
}

QString FakeService::md5(const QString& text)
{
    // The leading colons pick the global function; without them this method would call itself
    // without end.
    return ::md5(text);
}

QStringList FakeService::decodeLoginData(const QString& loginData, quint64 key)
{
    // The key has to be the one the client encrypted with; a text that fails to decrypt gives an
    // empty list.
    SimpleCrypt crypt(key);
    crypt.setCompressionMode(SimpleCrypt::CompressionNever);
    const QString text = crypt.decryptToString(loginData);
    if (crypt.lastError() != SimpleCrypt::ErrorNoError)
        return QStringList();
    // The number of parts is left to the caller: handleRpc takes a login only from exactly three.
    return text.split(QLatin1String(LoginDataSeparator));
}

void FakeService::onNewConnection()
{
    // One signal can stand for several waiting clients, so the queue is emptied each time.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        Connection connection;
        // Copied into each request of the connection, so a test can tell whether two requests
        // shared one.
        connection.number = ++m_connectionCount;
        m_connections.insert(socket, connection);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // The socket is itself sending this signal, so it is deleted later from the event loop and
        // not here.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_connections.remove(socket);
            socket->deleteLater();
        });
    }
}

void FakeService::onReadyRead(QTcpSocket* socket)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    // TCP may deliver a request in pieces or several at once, so bytes are collected and the loop
    // below takes out as many whole requests as there are.
    it->buffer.append(socket->readAll());
    for (;;) {
        QByteArray& buffer = it->buffer;
        const int headerEnd = buffer.indexOf(HeaderEnd);
        if (headerEnd < 0)
            return;
        // Lines end in "\r\n"; splitting at the line feed leaves the carriage return, which the
        // trimming below takes off.
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        FakeRequest request;
        // value() gives an empty text for a missing part, so a malformed request line leads to the
        // 404 answer and not to an index out of range.
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.httpMethod = QString::fromLatin1(requestLine.value(0));
        const QByteArray target = requestLine.value(1);
        request.path = QString::fromLatin1(target.split('?').value(0));
        const int queryStart = target.indexOf('?');
        // "expid=7&login=a%2Bb" gives "7" and "a+b". Items are split before decoding, so an
        // encoded "&" or "=" stays inside its value, and only the first "=" of an item separates.
        if (queryStart >= 0) {
            const QList<QByteArray> items = target.mid(queryStart + 1).split('&');
            for (const QByteArray& item : items) {
                const int equals = item.indexOf('=');
                if (equals < 0)
                    request.query.insert(formDecode(item), QString());
                else
                    request.query.insert(
                        formDecode(item.left(equals)), formDecode(item.mid(equals + 1)));
            }
        }
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines.at(i).indexOf(':');
            // Lines without a colon or without a name before it are skipped. Names are put in
            // lower case, as the lookups below spell them.
            if (colon > 0)
                request.headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                    lines.at(i).mid(colon + 1).trimmed());
        }
        // A missing or unreadable length counts as no body, as is usual for GET.
        const int length = request.headers.value("content-length", "0").toInt();
        // The body is not all there yet. Nothing has been removed, so the head is parsed again
        // with the next bytes: a head ending at 100 with length 20 needs 124 bytes.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        // What is left is the start of the next request on the same connection.
        buffer.remove(0, headerEnd + 4 + length);
        request.connection = it->number;
        // Has to be set before handle(), because send() reads it to choose between closing and
        // keeping the connection.
        it->closeAfterAnswer = request.headers.value("connection").toLower() == "close"
            || requestLine.value(2) == "HTTP/1.0";
        handle(socket, request);
        // Answering can end the connection, and a slot of requestReceived may close the service;
        // the socket and the iterator must then not be touched again.
        if (!m_connections.contains(socket))
            return;
        // Looked up anew, because the table may have changed while the request was handled.
        it = m_connections.find(socket);
    }
}

void FakeService::handle(QTcpSocket* socket, FakeRequest request)
{
    // Path and HTTP method must both match; a GET on the RPC path, for example, is treated as a
    // fixed file and mostly ends in 404. The request is a copy, so the handlers can fill it in
    // before recording it.
    if (request.httpMethod == QLatin1String("POST") && request.path == QLatin1String(RpcPath))
        handleRpc(socket, request);
    else if (request.httpMethod == QLatin1String("GET")
        && request.path == QLatin1String(DocumentPath))
        handleDownload(socket, request, false);
    else if (request.httpMethod == QLatin1String("GET")
        && request.path == QLatin1String(ReportPath))
        handleDownload(socket, request, true);
    else {
        m_requests.append(request);
        emit requestReceived(request);
        if (request.httpMethod == QLatin1String("GET") && m_files.contains(request.path))
            send(socket, 200, contentType(request.path), m_files.value(request.path));
        else
            send(socket, 404, "text/plain", "Not Found");
    }
}

bool FakeService::takeScripted(
    QHash<QString, QList<FakeReply>>& scripts, const QString& key, FakeReply* reply)
{
    // A used-up queue stays in the table as an empty list, hence both checks. The reply is written
    // only when true is returned.
    auto it = scripts.find(key);
    if (it == scripts.end() || it->isEmpty())
        return false;
    *reply = it->takeFirst();
    return true;
}

void FakeService::handleRpc(QTcpSocket* socket, FakeRequest& request)
{
    const QJsonDocument document = QJsonDocument::fromJson(request.body);
    // A body that is no JSON object gives an empty envelope and method; the request is recorded
    // all the same.
    request.envelope = document.object();
    request.method = request.envelope.value(QLatin1String("method")).toString();
    request.params = request.envelope.value(QLatin1String("params")).toObject();
    const QString loginData = request.params.value(QLatin1String("logindata")).toString();
    const QStringList login
        = loginData.isEmpty() ? QStringList() : decodeLoginData(loginData, m_key);
    // Login fields are filled only from three whole parts; the password is not checked here but by
    // "user_getInfo".
    if (login.size() == 3) {
        request.loginDataValid = true;
        request.login = login.at(0);
        request.passwordHash = login.at(1);
        request.application = login.at(2);
    }
    // Recorded before answering, so a test also sees requests that get no answer.
    m_requests.append(request);
    emit requestReceived(request);

    QJsonObject answer;
    answer.insert(QLatin1String("jsonrpc"), QLatin1String("2.0"));
    answer.insert(QLatin1String("id"), request.envelope.value(QLatin1String("id")));

    FakeReply reply;
    // A parse error comes before the scripts, so it does not use up a queued reply.
    if (!document.isObject()) {
        reply = FakeReply::ofError(-32700, QStringLiteral("Parse error"));
    } else if (!takeScripted(m_replies, request.method, &reply)) {
        // Reached only without a script: a scripted reply replaces the built-in work as well, so
        // it changes no list and saves nothing.
        bool found = false;
        const QJsonValue result = builtInResult(request, &found);
        reply = found ? FakeReply::ofResult(result)
                      : FakeReply::ofError(-32601, QStringLiteral("Method not found"));
        // Saved before the answer is sent, so a client that has its answer finds the change
        // already handed to saveState.
        if (found && !onlyReads(request.method))
            saveState();
    }

    // Replies that are more than a JSON-RPC result or error are sent there without the envelope.
    if (answerPlainly(socket, reply, "application/json"))
        return;
    if (reply.kind == FakeReply::RpcError) {
        QJsonObject error;
        error.insert(QLatin1String("code"), reply.code);
        error.insert(QLatin1String("message"), reply.message);
        answer.insert(QLatin1String("error"), error);
    } else {
        answer.insert(QLatin1String("result"), reply.result);
    }
    send(socket, 200, "application/json", QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

QJsonValue FakeService::builtInResult(const FakeRequest& request, bool* found)
{
    const QString method = request.method;
    // Growth of the list shows below that an upload or a send really added a row, since the lists
    // may refuse one.
    const int sessionCount = m_lists.sessions().size();
    // The lists come first; what follows is only for methods they do not know.
    const QJsonValue listAnswer = m_lists.answer(method, request.params, request.login, found);
    if (*found) {
        if (method == QLatin1String("exp_uploadExperiment")
            && m_lists.sessions().size() > sessionCount)
            keepUploaded(request.params);
        if (method == QLatin1String("exp_sendExp") && m_lists.sessions().size() > sessionCount)
            keepSent(request.params.value(QLatin1String("expid")).toInt());
        return listAnswer;
    }
    *found = true;
    QJsonObject result;
    if (method == QLatin1String("user_getInfo")) {
        const auto account = m_accounts.constFind(request.login);
        // Code 1 stands for unreadable login data or an unknown login, code 2 for a wrong
        // password.
        if (!request.loginDataValid || account == m_accounts.constEnd()) {
            result.insert(QLatin1String("errorcode"), 1);
        } else if (account->passwordHash != request.passwordHash) {
            result.insert(QLatin1String("errorcode"), 2);
        } else {
            // The account's own info is laid down first, so the code and the count after it win
            // over fields of the same name.
            result = account->info;
            result.insert(QLatin1String("errorcode"), 0);
            // The sessions others sent, as the received list holds them.
            result.insert(QLatin1String("sentexpcount"), m_lists.receivedCount(request.login));
        }
        return result;
    }
    if (method == QLatin1String("exp_startExperiment")) {
        // The session is only set aside under this id; it enters the lists when "exp_calcExp"
        // names the id.
        const int id = m_nextSessionId++;
        Started started;
        started.cardId = request.params.value(QLatin1String("cardid")).toInt(-1);
        started.exptype = request.params.value(QLatin1String("exptype")).toInt();
        started.dt = QDateTime::currentSecsSinceEpoch();
        started.comments = request.params.value(QLatin1String("comments")).toString();
        m_started.insert(id, started);
        result.insert(QLatin1String("errorcode"), 0);
        result.insert(QLatin1String("retid"), id);
        return result;
    }
    if (method == QLatin1String("exp_calcExp")) {
        // An id that was not started changes nothing, and the answer is 0 all the same.
        completeSession(request.params.value(QLatin1String("expid")).toInt());
        return QJsonValue(0);
    }
    if (method == QLatin1String("exp_postNewFinger"))
        return keepFinger(request.params);
    if (method == QLatin1String("cal_calibrationParams") || method == QLatin1String("share_put")) {
        // An unknown chip gives an empty object, so its answer holds just the error code.
        if (method == QLatin1String("cal_calibrationParams"))
            result = m_calibrations.value(request.params.value(QLatin1String("chipid")).toString());
        result.insert(QLatin1String("errorcode"), 0);
        if (method == QLatin1String("share_put"))
            result.insert(QLatin1String("url"), address() + QStringLiteral("/share/1"));
        return result;
    }
    const int session = request.params.value(QLatin1String("expid")).toInt();
    if (method == QLatin1String("exp_updateExpComments")) {
        // A listed session keeps its note in its row (its document reads it from there).
        const QString comments = request.params.value(QLatin1String("comments")).toString();
        // Listed sessions keep the note in their row, running ones in the started entry. A listed
        // session the login does not see gives 1; an id known to neither gives 0.
        if (m_lists.session(session)) {
            if (!m_lists.sessionVisible(session, request.login))
                return QJsonValue(1);
            m_lists.setSessionComments(session, comments);
        } else if (m_started.contains(session)) {
            m_started[session].comments = comments;
        }
        return QJsonValue(0);
    }
    // Goes on to the common answer 0 below. The number is the key that keepFinger stored the
    // picture under.
    if (method == QLatin1String("exp_removeFinger") && m_started.contains(session))
        m_started[session].fingers.remove(request.params.value(QLatin1String("num")).toInt());
    static const QStringList numberResults {QStringLiteral("exp_removeFinger"),
        QStringLiteral("exp_recalcFingers"), QStringLiteral("cal_setCalibration")};
    if (numberResults.contains(method))
        return QJsonValue(0);
    *found = false;
    return QJsonValue();
}

void FakeService::completeSession(int id)
{
    const auto started = m_started.constFind(id);
    // A second calculation of the same session stops here, so it makes no second row.
    if (started == m_started.constEnd() || m_lists.session(id))
        return;
    // The lists may give another id when this one is taken, so all that follows uses the returned
    // one.
    const int listed = m_lists.addSessionWithId(id, started->cardId, started->exptype, started->dt);
    // The note travels with the list row and the document alike.
    m_lists.setSessionComments(listed, started->comments);
    // Only types with a document template keep their fingers; sessions of other types are just
    // rows.
    if (m_computedDocuments.contains(started->exptype)) {
        m_kept.insert(listed, *started);
        // Must follow the insert, because the values are read from the document composed out of
        // the kept entry.
        keepResultValues(listed);
    }
}

void FakeService::keepResultValues(int id)
{
    // The tracker asks for the values of the document the service computed.
    const QStringList paths {
        CompareKeys::key(CompareKeys::EnergyPath), CompareKeys::key(CompareKeys::StressPath)};
    // Composes the whole document and reads the energy and stress values from it, so the
    // parameters agree with what a download shows.
    m_lists.setSessionParams(id, FakeDocuments::resultValues(keptDocument(id), paths));
}

QJsonObject FakeService::keepFinger(const QJsonObject& params)
{
    FakeDocuments::Finger finger;
    finger.finger = params.value(QLatin1String("expfinger")).toInt();
    finger.png = params.value(QLatin1String("exppic")).toString().toLatin1();
    QJsonObject result {{QStringLiteral("errorcode"), 0}};
    // Without a glow to fit the answer has no ellipse and the program keeps its own.
    if (FakeDocuments::measureFinger(&finger)) {
        // The numbers carry six decimals, so a centre x of 120.5 is written "120.500000"; the text
        // ends with a bar.
        const FrameEllipse& e = finger.ellipse;
        result.insert(QLatin1String("outputstr"),
            QStringLiteral("Ellipse|%1|%2|%3|%4|%5|")
                .arg(e.cx, 0, 'f', 6)
                .arg(e.cy, 0, 'f', 6)
                .arg(e.axisA, 0, 'f', 6)
                .arg(e.axisB, 0, 'f', 6)
                .arg(e.theta, 0, 'f', 6));
    } else {
        // The ellipse kept for the document falls back to the centre the program sent.
        finger.ellipse = FakeDocuments::centreOnly(params.value(QLatin1String("expcx")).toInt(),
            params.value(QLatin1String("expcy")).toInt());
    }
    // The answer is the same for a session that was not started; its picture is just not kept.
    const auto started = m_started.find(params.value(QLatin1String("expid")).toInt());
    if (started != m_started.end()) {
        // A one-finger series numbers its pictures at the start of "adddata".
        int place = finger.finger;
        // Only the leading digits count: "12_a" gives place 12, and a text without leading digits
        // gives 0.
        if (started->exptype == OneFingerType) {
            const QString added = params.value(QLatin1String("adddata")).toString();
            int digits = 0;
            while (digits < added.size() && added.at(digits).isDigit())
                ++digits;
            place = added.left(digits).toInt();
        }
        // A picture sent again for the same place replaces the earlier one.
        started->fingers.insert(place, finger);
    }
    return result;
}

void FakeService::keepSent(int original)
{
    // The caller has seen the list grow, so the last row is the copy just sent.
    const int copy = m_lists.sessions().last().id;
    // Same order as in builtInDownload: the kept fingers first, a given document otherwise. With
    // neither, the copy has no document of its own here.
    if (m_kept.contains(original))
        m_kept.insert(copy, m_kept.value(original));
    else if (m_documents.contains(original))
        m_documents.insert(copy, m_documents.value(original));
}

void FakeService::keepUploaded(const QJsonObject& params)
{
    // Relies on the caller having seen a new row, which is the last one.
    keepOfflineSession(
        m_lists.sessions().last().id, params.value(QLatin1String("expdata")).toString());
}

bool FakeService::keepOfflineSession(int id, const QString& data)
{
    const FakeLists::Session* session = m_lists.session(id);
    // Refuses ids not in the lists and types without a document template, leaving the stored
    // bodies untouched.
    if (!session || !m_computedDocuments.contains(session->exptype))
        return false;
    Started kept;
    kept.cardId = session->cardId;
    kept.exptype = session->exptype;
    kept.dt = session->dt;
    kept.series = data;
    const QList<FakeDocuments::Finger> fingers = FakeDocuments::offlineFingers(kept.series);
    // Three pictures of a one-finger series get the keys 0, 1 and 2; in other types a later
    // picture of the same finger replaces the earlier.
    for (int i = 0; i < fingers.size(); ++i)
        kept.fingers.insert(
            kept.exptype == OneFingerType ? i : fingers.at(i).finger, fingers.at(i));
    // The composed document wins over one given for the id.
    m_documents.remove(id);
    m_kept.insert(id, kept);
    keepResultValues(id);
    return true;
}

QByteArray FakeService::keptDocument(int id) const
{
    // The id must be a kept one, as both uses ensure; for another, operator[] here would give a
    // default entry instead of failing.
    const Started& kept = m_kept[id];
    FakeDocuments::Header header;
    // Read from the lists at each call, so a changed note, name or birthday appears in the next
    // download.
    if (const FakeLists::Session* session = m_lists.session(id)) {
        header.created = session->dt;
        header.comments = session->comments;
        if (const FakeLists::Card* card = m_lists.card(session->cardId)) {
            header.name = card->name;
            header.sex = card->sex;
            header.birthday = card->birthday;
        } else {
            // A received session carries the person it was sent with.
            header.name = session->personName;
            header.sex = session->personSex;
            header.birthday = session->personBirthday;
        }
    }
    return FakeDocuments::compose(m_computedDocuments.value(kept.exptype), kept.exptype, header,
        kept.fingers.values(), kept.series);
}

QByteArray FakeService::builtInDownload(const FakeRequest& request, bool report, int* status) const
{
    *status = 200;
    const int id = request.query.value(QStringLiteral("expid")).toInt();
    // With the check on, the login and the stored password hash come in the query. Refusals are
    // texts with status 200, so a client has to look at the body.
    if (m_checkDownloads) {
        const QString login = request.query.value(QStringLiteral("login"));
        const auto account = m_accounts.constFind(login);
        if (account == m_accounts.constEnd()
            || account->passwordHash != request.query.value(QStringLiteral("pass")))
            return "Access denied";
        // Another account's session is not this account's to read.
        if (m_lists.session(id) && !m_lists.sessionVisible(id, login))
            return "Access denied";
    }
    const QHash<int, QByteArray>& bodies = report ? m_reports : m_documents;
    // A kept document also needs its list row; once the row is deleted, the search goes on with
    // the given bodies and the folder.
    if (!report && m_kept.contains(id) && m_lists.session(id))
        return keptDocument(id);
    if (bodies.contains(id))
        return bodies.value(id);
    if (!m_dataFolder.isEmpty()) {
        // The id was read as a number, so the names are like "7.gmd" for a document and "7.json"
        // for a report.
        QFile file(m_dataFolder + QLatin1Char('/') + QString::number(id)
            + (report ? QStringLiteral(".json") : QStringLiteral(".gmd")));
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    const FakeLists::Session* session = m_lists.session(id);
    // The last resort for a report is one text shared by all full scans, with this service's
    // address put in. It is copied because replace() works in place.
    if (report && session && session->exptype == FullScanType && !m_computedReport.isEmpty())
        return QByteArray(m_computedReport).replace("{service}", address().toUtf8());
    return "Experiment not found";
}

void FakeService::handleDownload(QTcpSocket* socket, FakeRequest& request, bool report)
{
    m_requests.append(request);
    emit requestReceived(request);
    FakeReply reply;
    // A scripted reply comes before the login check of builtInDownload and skips it.
    if (takeScripted(m_downloadReplies,
            report ? QStringLiteral("expreport") : QStringLiteral("expget"), &reply)) {
        // A download has no envelope, so a reply of the result or error kind is sent as its bare
        // body.
        if (!answerPlainly(socket, reply, "text/plain"))
            send(socket, 200, "text/plain", reply.body);
        return;
    }
    int status = 200;
    const QByteArray body = builtInDownload(request, report, &status);
    send(socket, status, report ? "application/json" : "text/plain", body);
}

bool FakeService::answerPlainly(
    QTcpSocket* socket, const FakeReply& reply, const QByteArray& contentType)
{
    // True means the request is dealt with, even if nothing was written; false leaves result and
    // error replies to the caller.
    switch (reply.kind) {
    case FakeReply::Stall:
        m_stalled.append(socket);
        return true;
    case FakeReply::HttpStatus:
        send(socket, reply.status, "text/plain", statusText(reply.status));
        return true;
    case FakeReply::RawBody:
        send(socket, 200, contentType, reply.body);
        return true;
    case FakeReply::UnsizedBody:
        send(socket, 200, contentType, reply.body, false);
        return true;
    case FakeReply::HangUp:
        socket->disconnectFromHost();
        return true;
    case FakeReply::CutBody: {
        // Written directly, past send(), so holding and delay do not apply. A body of 10 bytes is
        // announced as 20.
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: " + contentType
            + "\r\nContent-Length: " + QByteArray::number(reply.body.size() * 2) + "\r\n\r\n";
        socket->write(head + reply.body);
        socket->disconnectFromHost();
        return true;
    }
    case FakeReply::Result:
    case FakeReply::RpcError:
        break;
    }
    return false;
}

void FakeService::send(QTcpSocket* socket, int status, const QByteArray& contentType,
    const QByteArray& body, bool withLength)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + statusText(status) + "\r\n";
    head += "Content-Type: " + contentType + "\r\n";
    if (withLength)
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    // A body without a length ends where the connection does.
    const bool close = !withLength || m_connections.value(socket).closeAfterAnswer;
    head += close ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
    // Head and body are joined now, because the writing may happen after the arguments are gone.
    const QByteArray bytes = head + body;
    // The client may leave before a held or delayed answer is written; the pointer is then null
    // and the answer is dropped.
    QPointer<QTcpSocket> target(socket);
    // The header still promises keep-alive in this case, so the client meets a connection that
    // closes unexpectedly.
    const bool dropLater = m_closeAfterAnswer && !close;
    auto write = [target, bytes, close, dropLater] {
        if (!target)
            return;
        // disconnectFromHost() waits until these bytes are sent, so closing right after does not
        // cut the answer.
        target->write(bytes);
        if (close)
            target->disconnectFromHost();
        // A moment later, when the client may be sending its next request on the connection.
        else if (dropLater)
            QTimer::singleShot(1, target, [target] { target->disconnectFromHost(); });
    };
    // Holding wins over the delay. The timer is bound to the socket, so it does not fire once the
    // socket is deleted.
    if (m_holdAnswers)
        m_held.append(write);
    else if (m_answerDelay > 0)
        QTimer::singleShot(m_answerDelay, socket, write);
    else
        write();
}

#pragma once

#include "fakedocuments.h"
#include "fakelists.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QTcpServer;
class QTcpSocket;

// One scripted answer of the fake service.
struct FakeReply
{
    enum Kind {
        Result, // a JSON-RPC response with the result, or a download body with HTTP 200
        RpcError, // a JSON-RPC error object
        Stall, // no answer at all: the connection stays open until the client gives up
        HttpStatus, // an HTTP error status with a short text body
        RawBody, // HTTP 200 with the body as it is
        UnsizedBody, // HTTP 200 without a length: the body ends when the connection closes
        HangUp, // the connection closes without a byte of an answer
        CutBody, // HTTP 200 promising a longer body than is sent before the connection closes
    };

    Kind kind = Result;
    QJsonValue result;
    int code = 0;
    QString message;
    QByteArray body;
    int status = 200;

    static FakeReply ofResult(const QJsonValue& result);
    static FakeReply ofError(int code, const QString& message);
    static FakeReply stall();
    static FakeReply httpStatus(int status);
    static FakeReply raw(const QByteArray& body);
    static FakeReply unsized(const QByteArray& body);
    static FakeReply hangUp();
    static FakeReply cut(const QByteArray& body);
};

// One request as the fake service received it.
struct FakeRequest
{
    QString httpMethod;
    QString path;
    // The connection it came on, counted from 1: connections are kept alive between requests.
    int connection = 0;
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
    // Query items decoded as a PHP service decodes them ("+" is a blank).
    QMap<QString, QString> query;
    // JSON-RPC requests.
    QJsonObject envelope;
    QString method;
    QJsonObject params;
    // "logindata" unscrambled with the service key; valid when it had three parts.
    bool loginDataValid = false;
    QString login;
    QString passwordHash;
    QString application;
};

// A service that speaks the protocol of the real one on 127.0.0.1: JSON-RPC 2.0 over HTTP POST
// at "/tqa/rpc.php", session documents at "/tqa/expget.php" and report data at
// "/tqa/expreport.php". It answers from scripted replies (per method or per download, in the
// order they were added), else by built-in rules: "user_getInfo" checks the accounts, the
// list methods work on the lists in memory, the session calls succeed, downloads serve the
// documents given. It records every request. Like a real HTTP/1.1 server it keeps a
// connection open for further requests unless the client asks to close it.
class FakeService : public QObject
{
    Q_OBJECT

public:
    static constexpr char RpcPath[] = "/tqa/rpc.php";
    static constexpr char DocumentPath[] = "/tqa/expget.php";
    static constexpr char ReportPath[] = "/tqa/expreport.php";

    explicit FakeService(QObject* parent = nullptr);
    ~FakeService() override;

    // Listens on 127.0.0.1 (any free port for 0).
    bool listen(quint16 port = 0);
    // Stops listening and drops every open connection: the port now refuses connections.
    void close();
    quint16 port() const;
    // "http://127.0.0.1:<port>", the value for the service host setting.
    QString address() const;

    // Every answer waits this long (for watching a busy window by hand).
    void setAnswerDelay(int msecs) { m_answerDelay = msecs; }
    // While on, every answer waits until releaseHeld: a test acts while the client waits for
    // an answer that comes afterwards.
    void setHoldAnswers(bool hold) { m_holdAnswers = hold; }
    int heldCount() const { return int(m_held.size()); }
    // Sends the answers held, in the order they were made.
    void releaseHeld();
    // Closes every connection a moment after its answer although the answer said to keep it
    // alive, as a proxy that idles connections out does: a request the client sends on it
    // meanwhile meets a closed connection and never reaches the service.
    void setCloseAfterAnswer(bool close) { m_closeAfterAnswer = close; }
    // The 64-bit key that scrambles "logindata".
    void setServiceKey(quint64 key) { m_key = key; }

    // An account for "user_getInfo": its login, its clear password and the result object of a
    // successful login ("errorcode" 0 is added).
    void addAccount(const QString& login, const QString& password, const QJsonObject& info);
    // Scripted answers: each is used once, in order, before the built-in rules.
    void addReply(const QString& method, const FakeReply& reply);
    void clearReplies() { m_replies.clear(); }
    // A session document or report body served for the id.
    void setDocument(int id, const QByteArray& body);
    void setReport(int id, const QByteArray& body);
    // A plain file served at the path (GET), like the update channel's file.
    void setFile(const QString& path, const QByteArray& body) { m_files.insert(path, body); }
    // The document the service computes for a full scan: after "exp_calcExp" the session is
    // listed on its card and this document is served for it, with the card's person, the start
    // time and the note in its header and the finger pictures the session was sent, each with
    // the ellipse the service fitted to it and the values it measured of it, and no other
    // finger: the results of all the fingers only when all were sent (FakeDocuments::compose);
    // "exp_getParams" gives the values of that document. An uploaded session of the type gets
    // it too.
    void setComputedDocument(const QByteArray& fixture) { setComputedDocument(2, fixture); }
    // The same for a session type.
    void setComputedDocument(int exptype, const QByteArray& fixture)
    {
        m_computedDocuments.insert(exptype, fixture);
    }
    // A listed session measured offline that the service holds as its data text (an offline
    // document's "offline_data_string"): it is analysed as an uploaded session is, its document
    // composed from the computed document of its type; false, with nothing kept, for a type
    // without one.
    bool keepOfflineSession(int id, const QString& data);
    // The product list the service computes for a full scan, served as the report of every
    // listed full scan without a report of its own; "{service}" in it stands for address(), so
    // that its pictures and pages come from here.
    void setComputedReport(const QByteArray& json) { m_computedReport = json; }
    // The calibration values "cal_calibrationParams" answers for a camera (none by default).
    void setCalibrationParams(const QString& chipId, const QJsonObject& values)
    {
        m_calibrations.insert(chipId, values);
    }
    // Documents "<id>.gmd" and reports "<id>.json" served from a folder.
    void setDataFolder(const QString& folder) { m_dataFolder = folder; }
    // Scripted answers of the downloads ("expget", "expreport"), as addReply.
    void addDownloadReply(const QString& script, const FakeReply& reply);
    // Downloads are checked against the accounts (an error text with HTTP 200 otherwise, as
    // the real service answers).
    void setCheckDownloadCredentials(bool check) { m_checkDownloads = check; }

    // The cards, labels and sessions the list methods work on.
    FakeLists& lists() { return m_lists; }

    // Keeps the lists, the documents and the sessions in progress in a file, as the service
    // keeps them between its runs: takes them from the file when it exists, and writes them
    // there after every request that may change them. False, with the cause and nothing
    // taken, when the file exists but can't be read.
    bool useStateFile(const QString& path, QString* error = nullptr);
    // What the state file holds.
    QJsonObject state() const;

    QList<FakeRequest> requests() const { return m_requests; }
    // The JSON-RPC requests of a method, in order.
    QList<FakeRequest> calls(const QString& method) const;
    void clearRequests() { m_requests.clear(); }
    // Open connections that wait for a stalled answer.
    int stalledCount() const;
    // Closes the connections of stalled answers: their clients see a network error.
    void releaseStalled();

    // The decoding of a "logindata" text with a key: login, password hash, application.
    static QStringList decodeLoginData(const QString& loginData, quint64 key);
    static QString md5(const QString& text);

signals:
    void requestReceived(const FakeRequest& request);

private:
    struct Connection
    {
        QByteArray buffer;
        int number = 0;
        bool closeAfterAnswer = false;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void handle(QTcpSocket* socket, FakeRequest request);
    void handleRpc(QTcpSocket* socket, FakeRequest& request);
    void handleDownload(QTcpSocket* socket, FakeRequest& request, bool report);
    QJsonValue builtInResult(const FakeRequest& request, bool* found);
    // Lists a started session once it is calculated and serves its computed document.
    void completeSession(int id);
    // The result values "exp_getParams" gives for a session made here: those of its document.
    void keepResultValues(int id);
    // Keeps what a new session was sent; the answer of "exp_postNewFinger".
    QJsonObject keepFinger(const QJsonObject& params);
    // Keeps the pictures of an uploaded session (the last listed) for its document.
    void keepUploaded(const QJsonObject& params);
    // The document of a session made here, composed from what it was sent.
    QByteArray keptDocument(int id) const;
    QByteArray builtInDownload(const FakeRequest& request, bool report, int* status) const;
    // Stall, HTTP status and raw body answer every path alike; true when answered.
    bool answerPlainly(QTcpSocket* socket, const FakeReply& reply, const QByteArray& contentType);
    void send(QTcpSocket* socket, int status, const QByteArray& contentType, const QByteArray& body,
        bool withLength = true);
    bool takeScripted(
        QHash<QString, QList<FakeReply>>& scripts, const QString& key, FakeReply* reply);
    // The session the send call made last (the received copy) gets the document of the one
    // sent.
    void keepSent(int original);
    // Taking a state in, writing it to the state file.
    bool takeState(const QJsonObject& state);
    void saveState();

    QTcpServer* m_server = nullptr;
    quint16 m_port = 0;
    quint64 m_key;
    QHash<QTcpSocket*, Connection> m_connections;
    int m_connectionCount = 0;
    QList<QPointer<QTcpSocket>> m_stalled;
    struct Account
    {
        QString passwordHash;
        QJsonObject info;
    };
    QHash<QString, Account> m_accounts;
    QHash<QString, QList<FakeReply>> m_replies;
    QHash<QString, QList<FakeReply>> m_downloadReplies;
    QHash<int, QByteArray> m_documents;
    QHash<int, QByteArray> m_reports;
    QHash<QString, QByteArray> m_files;
    QString m_dataFolder;
    bool m_checkDownloads = false;
    int m_answerDelay = 0;
    bool m_holdAnswers = false;
    QList<std::function<void()>> m_held;
    bool m_closeAfterAnswer = false;
    QList<FakeRequest> m_requests;
    int m_nextSessionId = 1000;
    struct Started
    {
        int cardId = -1;
        int exptype = 0;
        qint64 dt = 0;
        QString comments;
        // The pictures by finger, or by place in a one-finger series.
        QMap<int, FakeDocuments::Finger> fingers;
        // The data text of an environment series.
        QString series;
    };
    QHash<int, Started> m_started;
    // The sessions made here whose documents are composed from what they were sent.
    QHash<int, Started> m_kept;
    QHash<int, QByteArray> m_computedDocuments;
    QByteArray m_computedReport;
    QHash<QString, QJsonObject> m_calibrations;
    FakeLists m_lists;
    QString m_stateFile;
};

Q_DECLARE_METATYPE(FakeRequest)
Q_DECLARE_METATYPE(FakeReply)

// Service replies: each input line is the HTTP body of the answer to the next request (a line
// starting with "!" comes with a failed transfer); "@id" in a body stands for the id of the
// request it answers. They reach the JSON-RPC client and through it the service calls that
// read them: the session calls, the login with the account data, the upload.
#include "app/appconfig.h"
#include "app/ellipse.h"
#include "document/datafile.h"
#include "fuzzsupport.h"
#include "platform/qjsonrpchttpclient.h"
#include "platform/qjsonrpcservicereply.h"
#include "server/contentsource.h"
#include "server/contentsourcemanager.h"
#include "server/loginmanager.h"
#include "server/passwordstore.h"
#include "server/rpcworker.h"
#include "server/userdata.h"

#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <cstring>

namespace {
// The answers of the run, in order; an exhausted list answers with failed transfers.
struct Answers
{
    QList<QByteArray> bodies;
    int next = 0;
};
// One list serves the whole run: both logins draw from it first, then the session calls take what
// is left. A line's position therefore decides which call it reaches.
Answers s_answers;

class FakeReply : public QNetworkReply
{
public:
    FakeReply(const QNetworkRequest& request, const QByteArray& body, bool failed, QObject* parent)
        : QNetworkReply(parent)
        , m_body(body)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::PostOperation);
        // QIODevice refuses reads on a device that is not open, so the body would never reach the
        // reader.
        open(QIODevice::ReadOnly);
        // Set before the finished signal goes out, so a handler that asks for the error already
        // finds it.
        if (failed)
            setError(QNetworkReply::ConnectionRefusedError, QStringLiteral("refused"));
        setFinished(true);
        // Queued because nobody can connect until the constructor has returned. Emitted directly,
        // the signal would be lost and its waiters would stay waiting.
        QMetaObject::invokeMethod(this, &QNetworkReply::finished, Qt::QueuedConnection);
    }

    void abort() override { }
    qint64 bytesAvailable() const override
    {
        // The base class counts bytes it has already buffered. With a body of 10 bytes and 4
        // pulled into the buffer, 6 + 4 still gives 10.
        return m_body.size() - m_read + QIODevice::bytesAvailable();
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Once the body is used up this is 0, so nothing is copied and the read returns 0.
        const qint64 n = std::min<qint64>(maxSize, m_body.size() - m_read);
        std::memcpy(data, m_body.constData() + m_read, size_t(n));
        m_read += n;
        return n;
    }

private:
    QByteArray m_body;
    qint64 m_read = 0;
};

class FakeAccess : public QNetworkAccessManager
{
protected:
    QNetworkReply* createRequest(
        Operation op, const QNetworkRequest& request, QIODevice* outgoing) override
    {
        Q_UNUSED(op)
        const QJsonObject sent
            = QJsonDocument::fromJson(outgoing ? outgoing->readAll() : QByteArray()).object();
        // Without a readable body or a whole-number id this is 0. For a request with id 7, a line
        // {"id":@id} goes out as {"id":7}.
        const QByteArray id = QByteArray::number(sent.value(QStringLiteral("id")).toInt());
        // Every request gets a reply, so an input with too few lines cannot leave a caller
        // hanging.
        if (s_answers.next >= s_answers.bodies.size())
            return new FakeReply(request, QByteArray(), true, this);
        QByteArray body = s_answers.bodies.at(s_answers.next++);
        const bool failed = body.startsWith('!');
        // Only the mark goes: "!{}" fails as a transfer yet still carries the body {}.
        if (failed)
            body.remove(0, 1);
        body.replace("@id", id);
        return new FakeReply(request, body, failed, this);
    }
};

class FakeSource : public ContentSource
{
public:
    FakeSource(QNetworkAccessManager* access, QObject* parent)
        : ContentSource(parent)
        , m_client(new QJsonRpcHttpClient(access, this))
    {
        m_client->setEndPoint(QStringLiteral("http://service.invalid/rpc"));
        setInit(true);
    }

    void sendRequest(const QString& method, const QJsonObject& namedParameters) override
    {
        QJsonRpcServiceReply* reply = m_client->sendMessage(createMessage(method, namedParameters));
        // With this as context the handler is dropped if the source is destroyed first. The reply
        // is still emitting here, hence deleteLater instead of delete.
        connect(reply, &QJsonRpcServiceReply::finished, this, [this, reply] {
            reply->deleteLater();
            emit ready(reply->response());
        });
    }
    void cancelRequests() override { }
    QJsonRpcMessage sendBlockingRequest(
        const QString& method, const QJsonObject& namedParameters) override
    {
        return m_client->sendMessageBlocking(createMessage(method, namedParameters), 10000);
    }

private:
    QJsonRpcHttpClient* m_client;
};

class NoPasswords : public PasswordStore
{
public:
    QString read(const QString&) override { return QString(); }
    bool write(const QString&, const QString&) override { return true; }
    void remove(const QString&) override { }
};

FakeAccess* s_access = nullptr;
NoPasswords s_passwords;

// Every answer ends the login, and the manager is ready for the next one.
void login(LoginManager& manager)
{
    FUZZ_CHECK(!manager.busy());
    QEventLoop loop;
    bool ended = false;
    // Connected before doLogin, as the login may end inside that call. Quitting a loop that is not
    // yet running has no effect, so the flag records the end and exec is skipped.
    QObject::connect(&manager, &LoginManager::endlogin, &loop, [&] {
        ended = true;
        loop.quit();
    });
    // Gives up after ten seconds. The flag is then still false, and the check below reports the
    // stuck login.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    manager.doLogin(QStringLiteral("user"), QStringLiteral("secret"), false);
    if (!ended)
        loop.exec();
    FUZZ_CHECK(ended && !manager.busy());
}

void sessionCalls()
{
    RPCWorker worker;
    // No result is tested in this sequence, so a refused start does not stop the later calls. They
    // run with whatever id is left here.
    int expId = 0;
    worker.startExperiment(1, expId, 2, QStringLiteral("c"), QStringLiteral("AB"));
    worker.postComments(expId, QStringLiteral("c"));
    worker.removeFinger(expId, 1);
    worker.calc(expId);
    worker.recalcFingers(expId, FingerType::FINGER_2L, QStringLiteral("1|2|3|4|5"));
    Ellipse ellipse;
    QImage picture(4, 4, QImage::Format_Grayscale8);
    // A new QImage holds uninitialised pixels. Filling it makes the same input behave the same on
    // each run.
    picture.fill(7);
    worker.postNewFinger(expId, 2, QStringLiteral("AB"), FingerType::FINGER_1R, picture, 1.5, 2.5,
        ellipse, QStringLiteral("data"));
    worker.setCalibration(QJsonObject {{QStringLiteral("chipid"), QStringLiteral("AB")}});
    QMap<QString, QVariant> calibration;
    worker.getCalibrationParams(QStringLiteral("AB"), calibration);
    QString link;
    worker.share(QStringLiteral("t"), QStringLiteral("aW1n"), QString(), QString(), link);
    DataFile record;
    RPCWorker::syncUpload(record, 3);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::init(argc, argv);
    AppConfig::instance()->load(QDir::tempPath() + QStringLiteral("/fuzz-config.ini"));
    PasswordStore::setDefaultStore(&s_passwords);
    s_access = new FakeAccess;
    ContentSourceManager::instance()->setSourceFactory(
        [](QObject* parent) { return new FakeSource(s_access, parent); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Empty input still yields one empty body, so the first request then succeeds with no content.
    s_answers.bodies = FuzzSupport::bytes(data, size).split('\n');
    s_answers.next = 0;
    // The key ends in the user name that login() passes. Removing it keeps one input's count from
    // affecting the next.
    AppConfig::instance()->remove(QStringLiteral("main/receivedcount_user"));
    {
        // The second login reuses this manager, so it meets the state left by the first and by
        // viewReceived.
        LoginManager manager(nullptr, &s_passwords);
        login(manager);
        UserData::instance()->viewReceived();
        login(manager);
        FUZZ_CHECK(UserData::instance()->receivedExperimentsCount() >= 0);
    }
    sessionCalls();
    return 0;
}

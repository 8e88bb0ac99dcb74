/*
 * Checks the path of a JSON-RPC request from RemoteContentSource through QJsonRpcHttpClient to an
 * HTTP service run in this process, and back as a return value or a ready signal. The tests script
 * the service's answers by method name, make blocking or asynchronous calls, and then compare what
 * the service received, what the caller got and what was logged. Where the exact moment of a
 * failure matters, a scripted access manager takes the place of the network. The service and the
 * service host setting are shared by the tests, so a test that changes the setting points it back,
 * and init() clears requests, replies and log before each run.
 */
#include "fakeservice.h"
#include "platform/qjsonrpchttpclient.h"
#include "platform/qjsonrpcservicereply.h"
#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"
#include "server/networkmanager.h"
#include "server/remotecontentsource.h"
#include "server/userdata.h"
#include "servertestsupport.h"

#include "testsupport.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

using namespace ServerTestSupport;

namespace {
// A network reply that ends as scripted: with the answer to the request, or with a failure
// after nothing, after the head or after part of the body.
class ScriptedReply : public QNetworkReply
{
public:
    // ClosedUnknown and Closed both end before any byte and differ only in the error code,
    // UnknownNetworkError or RemoteHostClosedError. ClosedAfterHead delivers a status but no body,
    // ClosedInBody a status and half the body, and Refused fails with nothing received.
    enum Ending { Answer, ClosedUnknown, Closed, ClosedAfterHead, ClosedInBody, Refused };

    // The answer is built from the request itself, so that it carries the id the client waits for;
    // its result is 0.
    ScriptedReply(Ending ending, const QByteArray& request, QObject* parent)
        : QNetworkReply(parent)
    {
        // A reply class of one's own has to open its device, since QIODevice refuses reads on a
        // closed one.
        open(QIODevice::ReadOnly);
        const QJsonRpcMessage sent = QJsonRpcMessage::fromJson(request);
        const QByteArray answer = sent.createResponse(0).toJson();
        // Put off to the event loop: the caller gets the reply and connects to its signals before
        // the first one is emitted. With the reply as context, the call is dropped if the reply is
        // deleted earlier.
        QTimer::singleShot(0, this, [this, ending, answer] {
            if (ending == Answer || ending == ClosedAfterHead || ending == ClosedInBody) {
                // Set before the signal, so that a slot on metaDataChanged can already read the
                // status.
                setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
                emit metaDataChanged();
            }
            if (ending == Answer || ending == ClosedInBody) {
                // Half by whole-number division: of an answer of 41 bytes the first 20 arrive,
                // which is no complete JSON text.
                m_body = ending == Answer ? answer : answer.left(answer.size() / 2);
                emit readyRead();
            }
            if (ending != Answer) {
                const NetworkError code = ending == Refused ? ConnectionRefusedError
                    : ending == ClosedUnknown               ? UnknownNetworkError
                                                            : RemoteHostClosedError;
                // setError() only records the code and text. The signal has to be emitted
                // separately, and after it, so that error() is right inside the slots.
                setError(code, QStringLiteral("scripted failure"));
                emit errorOccurred(code);
            }
            // Marked as finished before the signal, for slots that ask isFinished(). Failed
            // replies end with finished too, as those of the toolkit do.
            setFinished(true);
            emit finished();
        });
    }

    // Pure virtual in QNetworkReply. As it does nothing, an aborted reply still runs to its
    // scripted ending.
    void abort() override { }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        // The base class counts what QIODevice has already moved into its own buffer. With a body
        // of 60 bytes, all moved to the buffer and 10 of them taken by the reader, this is 0 + 50.
        return m_body.size() - m_read + QNetworkReply::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Clipped to what is left, so a large maxSize does not read past the body. At its end the
        // count is 0, which for a sequential device means that nothing is available now.
        const qint64 count = qMin<qint64>(maxSize, m_body.size() - m_read);
        memcpy(data, m_body.constData() + m_read, size_t(count));
        m_read += count;
        return count;
    }

private:
    QByteArray m_body;
    qint64 m_read = 0;
};

// Hands out scripted replies in order and counts the posts.
class ScriptedAccessManager : public QNetworkAccessManager
{
public:
    // Taken from the front, one per request. Once the list is empty, further requests are answered
    // normally.
    QList<ScriptedReply::Ending> endings;
    int posts = 0;

protected:
    QNetworkReply* createRequest(
        Operation, const QNetworkRequest&, QIODevice* outgoingData) override
    {
        // Counted here, because a request the client sends again passes through createRequest() a
        // second time without the caller seeing it.
        ++posts;
        // The body is read for its request id, which the scripted answer has to repeat.
        const QByteArray request = outgoingData ? outgoingData->readAll() : QByteArray();
        // The manager is the parent, so replies that nobody deleted go with it at the end of the
        // test.
        return new ScriptedReply(
            endings.isEmpty() ? ScriptedReply::Answer : endings.takeFirst(), request, this);
    }
};
} // namespace

// The one service below is started once and serves the whole run. Tests that need a dead address,
// a private access manager or a client of their own create these locally.
class TestContentSource : public QObject
{
    Q_OBJECT

private slots:
    // When a check fails here, Qt Test skips the test functions, so they can rely on a listening
    // service.
    void initTestCase()
    {
        prepare();
        QVERIFY(startService(m_service));
    }

    void init()
    {
        // Runs before each test function and each data row, so the counts of calls and log entries
        // in a test start from zero.
        m_service.clearRequests();
        // A scripted answer that an earlier request did not reach is not left to the next test.
        m_service.clearReplies();
        DebugLogger::instance()->clear();
        // A negative value brings back the default wait, which blockingCallTimesOut() reads as
        // 60000 ms. The setting is static and would otherwise carry over from a test that
        // shortened it.
        RemoteContentSource::setBlockingTimeout(-1);
        m_service.setCloseAfterAnswer(false);
    }

    void cleanupTestCase()
    {
        ContentSourceManager::free();
        NetworkManager::free();
    }

    // Checks the complete request as the service sees it: HTTP head, envelope, parameters and the
    // unscrambled login data.
    void requestEnvelopeCarriesLoginData()
    {
        // The blanks around the password are dropped before hashing: further down the service
        // finds the MD5 of "secret" without them.
        const QString hash = UserData::passwordHash(QStringLiteral(" secret "));
        ContentSourceManager::instance()->setLoginPass(QStringLiteral("bob"), hash);
        std::unique_ptr<ContentSource> source(ContentSourceManager::instance()->createSource());
        QVERIFY(source->isInit());

        QJsonObject params {{"expid", 5}, {"logindata", "forged"}};
        // No reply is scripted, so the service gives its usual answer for this method, 0. The same
        // params object is sent twice, to compare the two ids.
        QCOMPARE(source->sendSimpleBlockingRequest(QStringLiteral("exp_calcExp"), params), 0);
        QCOMPARE(source->sendSimpleBlockingRequest(QStringLiteral("exp_calcExp"), params), 0);

        const QList<FakeRequest> calls = m_service.calls(QStringLiteral("exp_calcExp"));
        QCOMPARE(calls.size(), 2);
        const FakeRequest& first = calls.first();
        QCOMPARE(first.httpMethod, QStringLiteral("POST"));
        QCOMPARE(first.path, QStringLiteral("/tqa/rpc.php"));
        QCOMPARE(first.headers.value("content-type"), QByteArray("application/json"));
        QCOMPARE(first.headers.value("accept"), QByteArray("application/json-rpc"));
        QCOMPARE(first.envelope.value("jsonrpc").toString(), QStringLiteral("2.0"));
        // QJsonObject returns its keys sorted, so this comparison also shows that the envelope has
        // no further member.
        QCOMPARE(first.envelope.keys(),
            (QStringList {QStringLiteral("id"), QStringLiteral("jsonrpc"), QStringLiteral("method"),
                QStringLiteral("params")}));
        QVERIFY(first.envelope.value("id").isDouble());
        // Ids go up by one from request to request, for example 8 after 7. They are how an answer
        // is matched to its request.
        QCOMPARE(calls.at(1).envelope.value("id").toInt(), first.envelope.value("id").toInt() + 1);
        QCOMPARE(first.params.value("expid").toInt(), 5);
        // Still two keys: the credentials took the place of the forged entry and were not added
        // beside it.
        QCOMPARE(first.params.keys(), (QStringList {"expid", "logindata"}));
        // The caller's own "logindata" is replaced by the scrambled credentials.
        QVERIFY(first.loginDataValid);
        QCOMPARE(first.login, QStringLiteral("bob"));
        QCOMPARE(first.passwordHash, FakeService::md5(QStringLiteral("secret")));
        QCOMPARE(first.application, QStringLiteral("serantis"));
        // Scrambling starts with a random byte: the same credentials give another text.
        QVERIFY(
            ContentSource::makeLoginData("bob", hash) != ContentSource::makeLoginData("bob", hash));
    }

    // A source made directly, not by the manager, has no credentials. Its request still carries
    // login data that can be unscrambled, with empty name and hash and the application name filled
    // in.
    void loginDataBeforeAnyLogin()
    {
        auto* source = new RemoteContentSource();
        std::unique_ptr<ContentSource> owner(source);
        source->sendSimpleBlockingRequest(QStringLiteral("exp_calcExp"), QJsonObject());
        // value(0) gives a default FakeRequest when no call arrived, where first() would fail an
        // assertion and end the whole run.
        const FakeRequest request = m_service.calls(QStringLiteral("exp_calcExp")).value(0);
        QVERIFY(request.loginDataValid);
        QCOMPARE(request.login, QString());
        QCOMPARE(request.passwordHash, QString());
        QCOMPARE(request.application, QStringLiteral("serantis"));
    }

    // The log keeps method and parameters readable and puts a fixed mask where the login data
    // stood. The credentials set here make sure that there is something to mask.
    void requestsAndAnswersAreLoggedWithoutLoginData()
    {
        RemoteContentSource source;
        source.setLoginPassword(QStringLiteral("bob"), QStringLiteral("hash"));
        m_service.addReply(QStringLiteral("exp_calcExp"), FakeReply::ofResult(QJsonValue(0)));
        source.sendSimpleBlockingRequest(QStringLiteral("exp_calcExp"), QJsonObject {{"expid", 9}});

        const QStringList sending = logEntriesStartingWith(QStringLiteral("sending: "));
        QCOMPARE(sending.size(), 1);
        QVERIFY2(sending.first().contains(QLatin1String("\"logindata\":\"********\"")),
            qPrintable(sending.first()));
        QVERIFY(!sending.first().contains(source.loginData()));
        QVERIFY(sending.first().contains(QLatin1String("\"method\":\"exp_calcExp\"")));
        QVERIFY(sending.first().contains(QLatin1String("\"expid\":9")));
        const QStringList received = logEntriesStartingWith(QStringLiteral("received: "));
        QCOMPARE(received.size(), 1);
        QVERIFY(received.first().contains(QLatin1String("\"result\":0")));
        // Looks through the whole log, not just the "sending" entry, so a copy written by another
        // message would be found as well.
        QVERIFY(!logEntries().join('\n').contains(source.loginData()));
    }

    // Only a whole number is a code: the other answers are no success of a change request,
    // and the int form logs them.
    void simpleHelpers_data()
    {
        // "ok" is what the two forms with an output parameter return, "object" what the object
        // form leaves in its parameter, and "number" what the int form returns. "logged" is the
        // beginning of the first error entry; empty means that no error may be logged.
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QJsonObject>("object");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("logged");

        const QString unexpected = QStringLiteral("Err: unexpected answer of exp_calcExp: ");
        const QJsonObject answer {{"errorcode", 0}, {"retid", 12}};
        QTest::newRow("zero") << FakeReply::ofResult(0) << true << QJsonObject() << 0 << QString();
        // The int form also returns -1 for a failure, so the number alone cannot tell the two
        // apart. The empty log column is what marks this row as a genuine answer.
        QTest::newRow("service -1")
            << FakeReply::ofResult(-1) << true << QJsonObject() << -1 << QString();
        QTest::newRow("number") << FakeReply::ofResult(7) << true << QJsonObject() << 7
                                << QString();
        // The largest int is still a code; a range check that is off by one would refuse it.
        QTest::newRow("integer limit") << FakeReply::ofResult(2147483647.0) << true << QJsonObject()
                                       << 2147483647 << QString();
        // Cut to an int, 0.4 would become 0 and pass for success.
        QTest::newRow("fraction is no code")
            << FakeReply::ofResult(0.4) << true << QJsonObject() << -1
            << unexpected + QStringLiteral("{\"result\":0.4}");
        QTest::newRow("large real is no code")
            << FakeReply::ofResult(1e300) << true << QJsonObject() << -1 << unexpected;
        // One below the smallest int, -2147483648, so just outside the range at the lower end.
        QTest::newRow("large negative real is no code")
            << FakeReply::ofResult(-2147483649.0) << true << QJsonObject() << -1 << unexpected;
        // A string is not converted, even when its text reads as a number.
        QTest::newRow("text is no code")
            << FakeReply::ofResult(QStringLiteral("0")) << true << QJsonObject() << -1
            << unexpected + QStringLiteral("{\"result\":\"0\"}");
        QTest::newRow("null is no code")
            << FakeReply::ofResult(QJsonValue::Null) << true << QJsonObject() << -1
            << unexpected + QStringLiteral("{\"result\":null}");
        // The one row in which the object form has something to deliver. The int form finds no
        // code in the same answer, so it returns -1 and logs.
        QTest::newRow("object") << FakeReply::ofResult(answer) << true << answer << -1
                                << unexpected;
        QTest::newRow("array") << FakeReply::ofResult(QJsonArray {1, 2}) << true << QJsonObject()
                               << -1 << unexpected;
        // The log entry is made of the error's message followed by its code in parentheses.
        QTest::newRow("json-rpc error")
            << FakeReply::ofError(-32000, QStringLiteral("Session closed")) << false
            << QJsonObject() << -1 << QStringLiteral("Err: Session closed (-32000)");
        QTest::newRow("http error") << FakeReply::httpStatus(500) << false << QJsonObject() << -1
                                    << QStringLiteral("Err: ");
        QTest::newRow("no json") << FakeReply::raw("<html>busy</html>") << false << QJsonObject()
                                 << -1 << QStringLiteral("Err: invalid response (-32200)");
        // Well-formed JSON-RPC, but its id does not belong to the request. It is treated like an
        // unreadable answer, or its 0 would count as the success of another call.
        QTest::newRow("answer to another request")
            << FakeReply::raw(R"({"jsonrpc":"2.0","id":999999,"result":0})") << false
            << QJsonObject() << -1 << QStringLiteral("Err: invalid response (-32200)");
    }

    void simpleHelpers()
    {
        QFETCH(FakeReply, reply);
        QFETCH(bool, ok);
        QFETCH(QJsonObject, object);
        QFETCH(int, number);
        QFETCH(QString, logged);

        RemoteContentSource source;
        const QString method = QStringLiteral("exp_calcExp");
        // Three copies, since the test calls three forms of the helper and each call uses up one
        // reply.
        for (int i = 0; i < 3; ++i)
            m_service.addReply(method, reply);

        // A marker value: the QJsonValue form must not write to its parameter when the call fails.
        QJsonValue value(QStringLiteral("untouched"));
        QCOMPARE(source.sendSimpleBlockingRequest(method, QJsonObject(), value), ok);
        if (!ok)
            QCOMPARE(value.toString(), QStringLiteral("untouched"));
        // Unlike the form above, the object form clears its parameter: the stale entry must be
        // gone after a failure and also after an answer that is no object.
        QJsonObject result {{"stale", 1}};
        QCOMPARE(source.sendSimpleBlockingRequest(method, QJsonObject(), result), ok);
        QCOMPARE(result, object);
        QCOMPARE(source.sendSimpleBlockingRequest(method, QJsonObject()), number);

        // A failed call is logged by every form, an answer without a code by the int form.
        const QStringList errors = logEntriesStartingWith(QStringLiteral("Err: "));
        if (logged.isEmpty()) {
            QVERIFY(errors.isEmpty());
        } else {
            // With ok, both forms with an output parameter accept the answer and only the int form
            // complains, so there is one entry. Without ok, the three calls fail and log one entry
            // each.
            QCOMPARE(errors.size(), ok ? 1 : 3);
            QVERIFY2(errors.first().startsWith(logged), qPrintable(errors.first()));
        }
    }

    void connectionRefused()
    {
        // Listening for a moment yields a free port, and closing leaves an address where
        // connections are refused at once.
        FakeService closed;
        QVERIFY(closed.listen());
        AppConfig::instance()->setValue(
            QLatin1String(Deployment::KeyServiceHost), closed.address());
        closed.close();
        RemoteContentSource source;
        // The source took its end point when it was constructed, so the setting can go back now
        // without redirecting it. Done before the construction, this would send the request to the
        // live service.
        useService(m_service);

        QCOMPARE(
            source.sendSimpleBlockingRequest(QStringLiteral("exp_calcExp"), QJsonObject()), -1);
        const QStringList errors = logEntriesStartingWith(QStringLiteral("Err: "));
        QCOMPARE(errors.size(), 1);
        // Just the code at the end is compared, because the text before it comes from the network
        // layer.
        QVERIFY2(errors.first().endsWith(QLatin1String("(-32300)")), qPrintable(errors.first()));
    }

    // A request given up just as its connection failed (a list paged on while the service is
    // down): the failed network reply ends by itself, and is not aborted into a second error,
    // which the toolkit refuses with a warning the message handler fails on.
    void requestDroppedAsItsConnectionFails()
    {
        FakeService closed;
        QVERIFY(closed.listen());
        const QString address = closed.address();
        closed.close();
        // A manager of its own, so that the search of its children below finds this one post and
        // no reply of another test.
        QNetworkAccessManager manager;
        QJsonRpcHttpClient client(&manager);
        client.setEndPoint(QStringLiteral("http://%1/tqa/rpc.php").arg(address));
        // QPointer becomes null when its object is deleted, which is how the test sees both
        // replies go.
        QPointer<QJsonRpcServiceReply> reply = client.sendMessage(
            QJsonRpcMessage::createRequest(QStringLiteral("exp_calcExp"), QJsonObject()));
        const QList<QNetworkReply*> posts = manager.findChildren<QNetworkReply*>();
        QCOMPARE(posts.size(), 1);
        QPointer<QNetworkReply> post = posts.first();
        // Deletes the service reply from inside the network reply's own error signal, the moment
        // at which the request is both failed and given up.
        connect(post, &QNetworkReply::errorOccurred, this, [&reply] { delete reply; });
        QTRY_VERIFY(!reply);
        // The network reply has to go as well. It belongs to the manager and would otherwise stay
        // until the manager is destroyed.
        QTRY_VERIFY(!post);
    }

    void blockingCallTimesOut()
    {
        // init() has just set -1, so this reads the default: one minute.
        QCOMPARE(RemoteContentSource::blockingTimeout(), 60000);
        RemoteContentSource::setBlockingTimeout(200);
        RemoteContentSource source;
        // A stalled reply: the service takes the request and keeps the connection open without
        // answering, so only the client's timeout can end the call.
        m_service.addReply(QStringLiteral("exp_calcExp"), FakeReply::stall());

        const QJsonRpcMessage answer
            = source.sendBlockingRequest(QStringLiteral("exp_calcExp"), QJsonObject());
        QCOMPARE(answer.type(), QJsonRpcMessage::Error);
        QCOMPARE(answer.errorMessage(), QStringLiteral("request timed out"));
        QCOMPARE(answer.errorCode(), int(QJsonRpcMessage::TimeoutError));
        // A timeout is not followed by a second attempt. The service did receive the request and
        // may have acted on it.
        QCOMPARE(m_service.calls(QStringLiteral("exp_calcExp")).size(), 1);

        // The abandoned exchange is dropped, and the source keeps working (with the usual wait,
        // which a slow machine needs).
        QTRY_COMPARE(m_service.stalledCount(), 0);
        RemoteContentSource::setBlockingTimeout(-1);
        QCOMPARE(source.sendSimpleBlockingRequest(QStringLiteral("exp_calcExp"), QJsonObject()), 0);
    }

    // The wait of blocking calls holds for asynchronous requests too.
    void asynchronousRequestTimesOut()
    {
        RemoteContentSource::setBlockingTimeout(200);
        RemoteContentSource source;
        QSignalSpy ready(&source, &ContentSource::ready);
        m_service.addReply(QStringLiteral("user_getInfo"), FakeReply::stall());
        // Returns at once. The outcome, here the timeout error, comes through the ready signal
        // just as an answer would.
        source.sendRequest(QStringLiteral("user_getInfo"), QJsonObject());
        QVERIFY(ready.wait(TestSupport::PatienceMs));
        RemoteContentSource::setBlockingTimeout(-1);
        const auto answer = ready.first().first().value<QJsonRpcMessage>();
        QCOMPARE(answer.type(), QJsonRpcMessage::Error);
        QCOMPARE(answer.errorCode(), int(QJsonRpcMessage::TimeoutError));
        QCOMPARE(answer.errorMessage(), QStringLiteral("request timed out"));
        QTRY_COMPARE(m_service.stalledCount(), 0);
    }

    // Cancelled requests end without an answer and drop their connection.
    void cancelledRequestsGiveNoAnswer()
    {
        RemoteContentSource source;
        QSignalSpy ready(&source, &ContentSource::ready);
        m_service.addReply(QStringLiteral("user_getInfo"), FakeReply::stall());
        source.sendRequest(QStringLiteral("user_getInfo"), QJsonObject());
        // Waits until the request has reached the service. Cancelled earlier, the count of 0
        // checked below would hold without any connection having been dropped.
        QTRY_COMPARE(m_service.stalledCount(), 1);
        source.cancelRequests();
        QTRY_COMPARE(m_service.stalledCount(), 0);
        // Proves that nothing happens: no answer comes for a while after the connection closed.
        QTest::qWait(100);
        QVERIFY(ready.isEmpty());
    }

    // Sequential calls share one kept-alive connection, and the client sends on it without
    // waiting for the server's acknowledgements (Nagle's algorithm off): a request written in
    // two pieces would otherwise wait for the delayed acknowledgement of the first.
    void callsShareOneConnectionWithoutDelay()
    {
        RemoteContentSource source;
        for (int i = 0; i < 3; ++i)
            QCOMPARE(
                source.sendSimpleBlockingRequest(QStringLiteral("exp_calcExp"), QJsonObject()), 0);
        const QList<FakeRequest> calls = m_service.calls(QStringLiteral("exp_calcExp"));
        QCOMPARE(calls.size(), 3);
        // The service notes the connection a request came in on. Equal values mean that the second
        // and third call opened none of their own.
        QCOMPARE(calls.at(1).connection, calls.at(0).connection);
        QCOMPARE(calls.at(2).connection, calls.at(0).connection);

        // The client's end of the connection lives in this process too.
        QList<int> noDelay;
        // The toolkit does not hand out its sockets, so the test goes through the process's file
        // descriptors to find the client's.
        for (int fd = 0; fd < 1024; ++fd) {
            sockaddr_in peer {};
            socklen_t length = sizeof(peer);
            // Skips descriptors that are closed, no sockets or not connected, for which
            // getpeername() fails. The port tells the two ends apart: the client's peer is the
            // service's port, while the service's end has the client's port as its peer. ntohs()
            // is needed as sin_port is in network byte order.
            if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0
                || peer.sin_family != AF_INET || ntohs(peer.sin_port) != m_service.port())
                continue;
            int on = 0;
            // getpeername() has overwritten the length with the size of the address, so it is set
            // again for the int.
            length = sizeof(on);
            ::getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, &length);
            noDelay.append(on);
        }
        // Checks two things in one: a single connection, and the option on. A second connection
        // would give two entries, and Nagle's algorithm left on would give {0}.
        QCOMPARE(noDelay, QList<int> {1});
    }

    // A service that closes every kept-alive connection a moment after its answer, without
    // saying so: a call that meets its connection closed before any byte of an answer goes once
    // more, so back-to-back calls all succeed, and each reaches the service once.
    void serviceClosesAfterEveryAnswer()
    {
        m_service.setCloseAfterAnswer(true);
        const QString method = QStringLiteral("exp_calcExp");
        RemoteContentSource source;
        QVector<int> codes;
        // Each call follows directly on the answer before it, so it may pick up a connection that
        // the service is just closing.
        for (int i = 0; i < 80; ++i)
            codes << source.sendSimpleBlockingRequest(method, QJsonObject());
        QCOMPARE(codes, QVector<int>(80, 0));

        QVector<int> types;
        // The same for asynchronous requests: the next one is sent from within the signal that
        // delivers the previous answer, until 80 have come in.
        connect(&source, &ContentSource::ready, this, [&](const QJsonRpcMessage& answer) {
            types << answer.type();
            if (types.size() < 80)
                source.sendRequest(method, QJsonObject());
        });
        source.sendRequest(method, QJsonObject());
        QTRY_COMPARE(types.size(), 80);
        QCOMPARE(types, QVector<int>(80, QJsonRpcMessage::Response));
        // 80 blocking and 80 asynchronous calls. A request that the service had received twice
        // would make the count larger than 160.
        QCOMPARE(m_service.calls(method).size(), 160);
        QCOMPARE(logEntriesStartingWith(QStringLiteral("Err: ")), QStringList());
    }

    // The call goes once more only when its connection ended before any byte of an answer;
    // an answer cut short may have been applied, and a second failure is the call's failure.
    void resendOnlyWithoutAnswer_data()
    {
        // The endings travel as ints, which QVariant carries without a type declaration; the test
        // casts them back. "posts" counts the attempts the client made.
        QTest::addColumn<QList<int>>("endings");
        QTest::addColumn<int>("posts");
        QTest::addColumn<bool>("answered");
        using E = ScriptedReply::Ending;
        QTest::newRow("answer") << QList<int> {E::Answer} << 1 << true;
        QTest::newRow("closed unannounced, then answered")
            << QList<int> {E::ClosedUnknown, E::Answer} << 2 << true;
        QTest::newRow("closed, then answered") << QList<int> {E::Closed, E::Answer} << 2 << true;
        // Both attempts end without a byte. There is no third one, so a service that keeps closing
        // cannot hold the client in a loop.
        QTest::newRow("closed twice") << QList<int> {E::ClosedUnknown, E::Closed} << 2 << false;
        // Here and in the next rows an Answer is left waiting in the list: a second attempt that
        // should not happen would succeed and show in both columns.
        QTest::newRow("closed after the head")
            << QList<int> {E::ClosedAfterHead, E::Answer} << 1 << false;
        QTest::newRow("closed in the body")
            << QList<int> {E::ClosedInBody, E::Answer} << 1 << false;
        // Nothing was received here either, but no connection existed that could have been closed,
        // so the refusal is reported at once.
        QTest::newRow("refused") << QList<int> {E::Refused, E::Answer} << 1 << false;
    }

    void resendOnlyWithoutAnswer()
    {
        QFETCH(QList<int>, endings);
        QFETCH(int, posts);
        QFETCH(bool, answered);
        ScriptedAccessManager manager;
        for (int ending : endings)
            manager.endings.append(ScriptedReply::Ending(ending));
        QJsonRpcHttpClient client(&manager);
        // Never contacted, since the scripted manager opens no socket. The client just needs a
        // well-formed end point.
        client.setEndPoint(QStringLiteral("http://127.0.0.1:9/tqa/rpc.php"));
        const QJsonRpcMessage answer = client.sendMessageBlocking(
            QJsonRpcMessage::createRequest(QStringLiteral("exp_calcExp"), QJsonObject()), 30000);
        QCOMPARE(manager.posts, posts);
        QCOMPARE(answer.type(), answered ? QJsonRpcMessage::Response : QJsonRpcMessage::Error);
        // The default of -1 keeps a result that is no number from passing as 0.
        if (answered)
            QCOMPARE(answer.result().toInt(-1), 0);
        else
            QCOMPARE(answer.errorCode(), int(QJsonRpcMessage::NetworkError));
    }

    // Each blocking wait must return the answer to its own request, also when a second wait runs
    // inside the first.
    void blockingCallsNest()
    {
        RemoteContentSource source;
        m_service.addReply(QStringLiteral("outer"), FakeReply::ofResult(QStringLiteral("first")));
        m_service.addReply(QStringLiteral("inner"), FakeReply::ofResult(QStringLiteral("second")));

        // A timer that fires while the outer call waits makes a blocking call of its own.
        QJsonRpcMessage inner;
        // The timer fires when the outer call runs the event loop, not before. The outer call
        // cannot return until the inner one has, so both answers are set when they are compared.
        QTimer::singleShot(0, this,
            [&] { inner = source.sendBlockingRequest(QStringLiteral("inner"), QJsonObject()); });
        const QJsonRpcMessage outer
            = source.sendBlockingRequest(QStringLiteral("outer"), QJsonObject());

        QCOMPARE(inner.type(), QJsonRpcMessage::Response);
        QCOMPARE(inner.result().toString(), QStringLiteral("second"));
        QCOMPARE(outer.type(), QJsonRpcMessage::Response);
        QCOMPARE(outer.result().toString(), QStringLiteral("first"));
    }

    // The client is destroyed inside its own sendMessageBlocking(). The call must come back with
    // an error and may not touch the client's members after the wait.
    void clientDeletedDuringBlockingWait()
    {
        // The access manager is shared and not the client's, so deleting the client leaves it in
        // place.
        auto* client = new QJsonRpcHttpClient(NetworkManager::getManager(false));
        client->setEndPoint(ContentSourceManager::remoteHostUrl());
        m_service.addReply(QStringLiteral("exp_calcExp"), FakeReply::stall());
        // Deleted while it waits: once its request has reached the service.
        connect(&m_service, &FakeService::requestReceived, client,
            [client] { QTimer::singleShot(0, client, [client] { delete client; }); });

        const QJsonRpcMessage answer = client->sendMessageBlocking(
            QJsonRpcMessage::createRequest(QStringLiteral("exp_calcExp"), QJsonObject()), 30000);
        QCOMPARE(answer.type(), QJsonRpcMessage::Error);
        QCOMPARE(answer.errorMessage(), QStringLiteral("request cancelled"));
    }

    void asynchronousRequestEndsWithReady()
    {
        RemoteContentSource source;
        QSignalSpy ready(&source, &ContentSource::ready);
        m_service.addReply(
            QStringLiteral("user_getInfo"), FakeReply::ofResult(QJsonObject {{"errorcode", 1}}));
        m_service.addReply(
            QStringLiteral("user_getInfo"), FakeReply::ofError(5, QStringLiteral("No")));

        source.sendRequest(QStringLiteral("user_getInfo"), QJsonObject());
        source.sendRequest(QStringLiteral("user_getInfo"), QJsonObject());
        // The two requests are under way together, so neither the order of their answers nor which
        // request took which reply is fixed.
        QTRY_COMPARE(ready.size(), 2);
        QList<QJsonRpcMessage> answers;
        for (const QList<QVariant>& signal : qAsConst(ready))
            answers.append(signal.first().value<QJsonRpcMessage>());
        // Sorted by type to be independent of the order of arrival; Response has the smaller value
        // and comes first.
        std::sort(answers.begin(), answers.end(),
            [](const QJsonRpcMessage& a, const QJsonRpcMessage& b) { return a.type() < b.type(); });
        QCOMPARE(answers.at(0).type(), QJsonRpcMessage::Response);
        QCOMPARE(answers.at(0).result().toObject().value("errorcode").toInt(), 1);
        QCOMPARE(answers.at(1).type(), QJsonRpcMessage::Error);
        QCOMPARE(answers.at(1).errorCode(), 5);
    }

    void endPointFromTheServiceHost_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("endPoint");
        QTest::addColumn<bool>("usable");
        QTest::newRow("no scheme") << "service.example.org"
                                   << "http://service.example.org/tqa/rpc.php" << true;
        // The slash at the end of the host is not doubled when the path is added.
        QTest::newRow("https") << "https://service.example.org/"
                               << "https://service.example.org/tqa/rpc.php" << true;
        QTest::newRow("port") << "http://127.0.0.1:8090"
                              << "http://127.0.0.1:8090/tqa/rpc.php" << true;
        // The address is put together all the same, but a source is usable with http and https
        // only, so isInit() is false.
        QTest::newRow("other scheme") << "ftp://service.example.org"
                                      << "ftp://service.example.org/tqa/rpc.php" << false;
        QTest::newRow("no host") << "http://"
                                 << "http:/tqa/rpc.php" << false;
    }

    void endPointFromTheServiceHost()
    {
        QFETCH(QString, host);
        QFETCH(QString, endPoint);
        QFETCH(bool, usable);
        // The setting is read when the address is asked for, so it has to be in place before
        // remoteHostUrl() and the source's constructor.
        AppConfig::instance()->setValue(QLatin1String(Deployment::KeyServiceHost), host);
        QCOMPARE(ContentSourceManager::remoteHostUrl(), endPoint);
        RemoteContentSource source;
        QCOMPARE(source.isInit(), usable);
        useService(m_service);
    }

    void managerHandsOutCredentials()
    {
        ContentSourceManager* manager = ContentSourceManager::instance();
        const QString folder = TestSupport::homePath() + QStringLiteral("/managercache/");
        manager->setLoginPass(QStringLiteral("first"), QStringLiteral("h1"));
        DownloadSource* documents
            = manager->createDownloadSource(folder, ContentSourceManager::EXP_DOWNLOAD_SOURCE);
        QVERIFY(documents);
        QCOMPARE(documents->getExtension(), QStringLiteral("gmd"));
        QCOMPARE(documents->getFormat(), DownloadSource::GMD_FORMAT);
        // A source gets the manager's credentials when it is created. The later change to "second"
        // reaches new sources, while this one stays with "first".
        std::unique_ptr<ContentSource> early(manager->createSource());
        QCOMPARE(early->login(), QStringLiteral("first"));

        manager->setLoginPass(QStringLiteral("second"), QStringLiteral("h2"));
        std::unique_ptr<ContentSource> late(manager->createSource());
        QCOMPARE(late->login(), QStringLiteral("second"));
        QCOMPARE(late->password(), QStringLiteral("h2"));
        QCOMPARE(early->login(), QStringLiteral("first"));

        // A second call for the type gives the same source; its folder is ignored.
        DownloadSource* again = manager->createDownloadSource(
            QStringLiteral("/elsewhere/"), ContentSourceManager::EXP_DOWNLOAD_SOURCE);
        QCOMPARE(again, documents);
        QCOMPARE(again->getCacheDir(), folder);
        QCOMPARE(manager->getDownloadSource(), documents);
        // A cache file is named by folder, id and the extension of its source, here 17 and "gmd".
        QCOMPARE(manager->getExpFileName(17), folder + QStringLiteral("17.gmd"));
        DownloadSource* reports
            = manager->createDownloadSource(folder, ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
        QCOMPARE(reports->getExtension(), QStringLiteral("json"));
        // A number outside the enumeration gives no source, and the caller has to expect null.
        QCOMPARE(manager->createDownloadSource(
                     folder, static_cast<ContentSourceManager::DownloadSourceType>(7)),
            nullptr);
    }

    void networkManagersLiveOnce()
    {
        NetworkManager::free();
        // Freeing with nothing left to free must do no harm.
        NetworkManager::free();
        QNetworkAccessManager* plain = NetworkManager::getManager(false);
        QNetworkAccessManager* cached = NetworkManager::getManager(true);
        QVERIFY(plain != cached);
        // Before init the cached manager fetches like the plain one.
        QVERIFY(!cached->cache());
        // There is no cache yet, and clearing it must be a call without effect.
        NetworkManager::clearCache();
        const QString folder = TestSupport::homePath() + QStringLiteral("/webcache/");
        NetworkManager::init(folder);
        // init() equips the manager that was handed out before it, so the pointer fetched earlier
        // sees the cache. The cast gives null for a cache of any other class.
        auto* cache = qobject_cast<QNetworkDiskCache*>(cached->cache());
        QVERIFY(cache);
        QCOMPARE(cache->cacheDirectory(), folder);
        QVERIFY(!plain->cache());
        NetworkManager::free();
    }

private:
    // Lives as long as the test object, so its address stays the same for the whole run.
    FakeService m_service;
};

GLIMORA_TEST_GUILESS_MAIN(TestContentSource)
#include "tst_contentsource.moc"

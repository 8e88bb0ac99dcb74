/*
 * Runs RPCWorker against a fake service that records each request and answers from queued replies.
 * A typical test queues a reply for a method name, calls the worker, then checks the returned
 * value, the output arguments and the parameters the service received. Table-driven tests take
 * their replies and expected values from the matching _data slot. The service, the login and the
 * blocking timeout are shared by all tests, so init() resets service, log and timeout before each
 * test and each data row.
 */
#include "app/ellipse.h"
#include "app/utilsgui.h"
#include "document/datafile.h"
#include "server/contentsource.h"
#include "server/contentsourcemanager.h"
#include "server/networkmanager.h"
#include "server/remotecontentsource.h"
#include "server/rpcworker.h"
#include "servertestsupport.h"

#include "testsupport.h"

#include <QImage>
#include <QSignalSpy>

using namespace ServerTestSupport;

// QtTest runs the private slots as tests, apart from initTestCase, init, cleanupTestCase and the
// _data slots, which it calls around them. A slot x_data() fills the table from which x() fetches
// one row per run.
class TestRpcWorker : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. A failed QVERIFY here makes QtTest skip the tests, so none of
    // them runs without the service. The login set here is the one that startExperiment() and
    // uploads() expect to find in the recorded requests.
    void initTestCase()
    {
        prepare();
        QVERIFY(startService(m_service));
        ContentSourceManager::instance()->setLoginPass(QStringLiteral("bob"), QStringLiteral("h"));
    }

    // QtTest calls this before every data row too, not just once per test function. Counts such as
    // "5 calls" or "3 log entries" and indexes such as value(0) rely on that.
    void init()
    {
        m_service.clearRequests();
        m_service.clearReplies();
        DebugLogger::instance()->clear();
        // Undoes the 1000 that postNewFingerTriesFiveTimes() sets, which would otherwise stay in
        // force for later tests.
        RemoteContentSource::setBlockingTimeout(-1);
    }

    // The singletons are released here while m_service still exists, as that member goes only with
    // the test object itself.
    void cleanupTestCase()
    {
        ContentSourceManager::free();
        NetworkManager::free();
    }

    // The id is taken from retid only when the code is 0: the "refused" row carries retid 77 with
    // code 3 and must still give -1. A missing code counts as 0, but a code that is present and no
    // number, such as null or "none", gives -1 for both values.
    void startExperiment_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("id");
        QTest::newRow("created") << FakeReply::ofResult(QJsonObject {{"errorcode", 0},
            {"retid", 77}}) << 0 << 77;
        QTest::newRow("id as text")
            << FakeReply::ofResult(QJsonObject {{"errorcode", 0}, {"retid", "78"}}) << 0 << 78;
        QTest::newRow("refused") << FakeReply::ofResult(QJsonObject {{"errorcode", 3},
            {"retid", 77}}) << 3 << -1;
        QTest::newRow("nothing said") << FakeReply::ofResult(QJsonObject()) << 0 << 0;
        QTest::newRow("code unreadable")
            << FakeReply::ofResult(QJsonObject {{"errorcode", "none"}, {"retid", 77}}) << -1 << -1;
        QTest::newRow("code null")
            << FakeReply::ofResult(QJsonObject {{"errorcode", QJsonValue::Null}, {"retid", 77}})
            << -1 << -1;
        QTest::newRow("no object") << FakeReply::ofResult(QJsonValue::Null) << -1 << -1;
        QTest::newRow("failed") << FakeReply::ofError(-32000, "down") << -1 << -1;
    }

    void startExperiment()
    {
        QFETCH(FakeReply, reply);
        QFETCH(int, result);
        QFETCH(int, id);
        m_service.addReply(QStringLiteral("exp_startExperiment"), reply);
        RPCWorker worker;
        // 5 is not an expected id in any row, so a worker that leaves the argument untouched fails
        // the comparison below.
        int expId = 5;
        QCOMPARE(
            worker.startExperiment(12, expId, 2, QStringLiteral("note"), QStringLiteral("A0F3")),
            result);
        QCOMPARE(expId, id);
        // value(0) gives a default request when nothing was recorded, so a call that was never
        // sent shows up as a failed comparison and not as an access out of range.
        const FakeRequest request = m_service.calls(QStringLiteral("exp_startExperiment")).value(0);
        // The whole object is compared, so an additional parameter fails the test as well. The
        // login data is copied from the request itself, since its content is not under test here;
        // the login is checked on its own below.
        QCOMPARE(request.params,
            (QJsonObject {{"cardid", 12}, {"exptype", 2}, {"comments", "note"}, {"chipid", "A0F3"},
                {"logindata", request.params.value("logindata")}}));
        QCOMPARE(request.login, QStringLiteral("bob"));
    }

    // Crosses four methods with five replies, giving 20 rows with names such as "exp_calcExp
    // refused". Only the number 0 means success: null and the text "0" must both fail, although a
    // lenient conversion would read them as 0.
    void sessionCalls_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("ok");
        const QJsonObject comments {{"expid", 4}, {"comments", "text"}};
        const QJsonObject remove {{"expid", 4}, {"num", 7}};
        const QJsonObject calc {{"expid", 4}};
        const QJsonObject recalc {{"expid", 4}, {"fingernum", 6}, {"ellipse", "1|2|3|4|5"}};
        for (const auto& call : {qMakePair(QStringLiteral("exp_updateExpComments"), comments),
                 qMakePair(QStringLiteral("exp_removeFinger"), remove),
                 qMakePair(QStringLiteral("exp_calcExp"), calc),
                 qMakePair(QStringLiteral("exp_recalcFingers"), recalc)}) {
            const QByteArray name = call.first.toLatin1();
            QTest::newRow(name + " done")
                << call.first << call.second << FakeReply::ofResult(0) << true;
            QTest::newRow(name + " refused")
                << call.first << call.second << FakeReply::ofResult(2) << false;
            QTest::newRow(name + " failed")
                << call.first << call.second << FakeReply::httpStatus(500) << false;
            QTest::newRow(name + " null")
                << call.first << call.second << FakeReply::ofResult(QJsonValue::Null) << false;
            QTest::newRow(name + " text 0")
                << call.first << call.second << FakeReply::ofResult(QStringLiteral("0")) << false;
        }
    }

    void sessionCalls()
    {
        QFETCH(QString, method);
        QFETCH(QJsonObject, params);
        QFETCH(FakeReply, reply);
        QFETCH(bool, ok);
        m_service.addReply(method, reply);
        RPCWorker worker;
        bool result = false;
        // The last branch takes every method not named before it, so a new method in the table
        // needs its own branch here. FINGER_2L must arrive as fingernum 6, as the table expects.
        if (method == QLatin1String("exp_updateExpComments"))
            result = worker.postComments(4, QStringLiteral("text"));
        else if (method == QLatin1String("exp_removeFinger"))
            result = worker.removeFinger(4, 7);
        else if (method == QLatin1String("exp_calcExp"))
            result = worker.calc(4);
        else
            result = worker.recalcFingers(4, FingerType::FINGER_2L, QStringLiteral("1|2|3|4|5"));
        QCOMPARE(result, ok);
        QJsonObject sent = m_service.calls(method).value(0).params;
        sent.remove(QStringLiteral("logindata"));
        QCOMPARE(sent, params);
    }

    // The worker has to reject the finger number before it sends anything. Checking the result
    // alone would not show this, as a refused request returns false too.
    void negativeFingerIsNotSent()
    {
        RPCWorker worker;
        QVERIFY(!worker.removeFinger(4, -1));
        QVERIFY(m_service.requests().isEmpty());
    }

    // The text counts as an ellipse only with the exact, case-sensitive mark "Ellipse" and enough
    // parts: "Ellipse|10|20|30|40" splits into five and yields zeros. Outer white space and parts
    // after the fifth number are ignored. The error code and the ellipse are independent, so code
    // 4 is returned while the values are still read.
    void postNewFinger_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<double>>("ellipse");
        const QList<double> zeros {0, 0, 0, 0, 0};
        QTest::newRow("ellipse") << QJsonObject {{"errorcode", 0},
            {"outputstr", " Ellipse|10|20|30|40|0.5|more \n"}}
                                 << 0 << QList<double> {10, 20, 30, 40, 0.5};
        QTest::newRow("not a number reads 0")
            << QJsonObject {{"outputstr", "Ellipse|10|x|30|40|0.5|"}} << 0
            << QList<double> {10, 0, 30, 40, 0.5};
        QTest::newRow("five parts")
            << QJsonObject {{"outputstr", "Ellipse|10|20|30|40"}} << 0 << zeros;
        QTest::newRow("other mark")
            << QJsonObject {{"outputstr", "ellipse|10|20|30|40|0.5|"}} << 0 << zeros;
        QTest::newRow("code kept")
            << QJsonObject {{"errorcode", 4}, {"outputstr", "Ellipse|10|20|30|40|0.5|"}} << 4
            << QList<double> {10, 20, 30, 40, 0.5};
    }

    void postNewFinger()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(int, result);
        QFETCH(QList<double>, ellipse);
        m_service.addReply(QStringLiteral("exp_postNewFinger"), FakeReply::ofResult(reply));
        QImage picture(8, 6, QImage::Format_Grayscale8);
        picture.fill(200);
        Ellipse found;
        // Starts from non-zero values so that the rows expecting zeros prove that the worker
        // resets the ellipse and does not just leave it alone.
        found.set(1, 2, 3, 4, 5);
        RPCWorker worker;
        QCOMPARE(worker.postNewFinger(31, 2, QStringLiteral("A0F3"), FingerType::FINGER_3R, picture,
                     12.9, -3.7, found, QStringLiteral("state")),
            result);
        QCOMPARE(
            (QList<double> {found.cx(), found.cy(), found.axisA(), found.axisB(), found.theta()}),
            ellipse);

        const QJsonObject params
            = m_service.calls(QStringLiteral("exp_postNewFinger")).value(0).params;
        QCOMPARE(params.value("exptype").toInt(), 2);
        QCOMPARE(params.value("expid").toInt(), 31);
        QCOMPARE(params.value("expfinger").toInt(), 2);
        // The centre is cut towards zero, not rounded: 12.9 becomes 12 and -3.7 becomes -3, where
        // rounding would give 13 and -4. The values must be sent as whole numbers, because toInt()
        // returns 0 for a JSON number with a fraction.
        QCOMPARE(params.value("expcx").toInt(), 12);
        QCOMPARE(params.value("expcy").toInt(), -3);
        QCOMPARE(params.value("chipid").toString(), QStringLiteral("A0F3"));
        QCOMPARE(params.value("adddata").toString(), QStringLiteral("state"));
        // Decoding the sent text back into an image checks the picture without fixing its
        // encoding. The size and one pixel are enough, since the whole picture has the grey value
        // 200.
        const QImage sent = loadImageFromString(params.value("exppic").toString());
        QCOMPARE(sent.size(), picture.size());
        QCOMPARE(qGray(sent.pixel(3, 3)), 200);
    }

    // Five is the limit of tries in total, not of repeats after the first one.
    void postNewFingerTriesFiveTimes_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("result");
        QTest::newRow("fourth try fails, fifth answers") << 4 << 0;
        QTest::newRow("all five fail") << 5 << -1;
    }

    void postNewFingerTriesFiveTimes()
    {
        QFETCH(int, failures);
        QFETCH(int, result);
        // Long enough for every answered try on a slow machine: only the stalled one ends by
        // the wait.
        RemoteContentSource::setBlockingTimeout(1000);
        // With 4 failures the replies are error, stall, error, error and then the good answer, so
        // the fifth try succeeds. With 5 failures the good answer stays in the queue unused and
        // the call returns -1. The stall at index 1 shows that a timeout is retried just like an
        // error reply.
        for (int i = 0; i < failures; ++i) {
            m_service.addReply(QStringLiteral("exp_postNewFinger"),
                i == 1 ? FakeReply::stall() : FakeReply::ofError(-32000, QStringLiteral("busy")));
        }
        m_service.addReply(QStringLiteral("exp_postNewFinger"),
            FakeReply::ofResult(QJsonObject {{"outputstr", "Ellipse|1|2|3|4|5|"}}));
        Ellipse found;
        RPCWorker worker;
        QCOMPARE(worker.postNewFinger(31, 2, QString(), FingerType::FINGER_1R,
                     QImage(4, 4, QImage::Format_Grayscale8), 0, 0, found, QString()),
            result);
        QCOMPARE(m_service.calls(QStringLiteral("exp_postNewFinger")).size(), 5);
        // Each failed try writes one log entry, even when a later try succeeds.
        QCOMPARE(logEntriesStartingWith(QStringLiteral("Err: ")).size(), failures);
        QCOMPARE(found.axisA(), result == 0 ? 3.0 : 0.0);
    }

    // Calls answered with an object fail on any other answer and change nothing.
    void answersThatAreNoObjectFail()
    {
        RPCWorker worker;
        for (const char* method : {"exp_postNewFinger", "cal_calibrationParams", "share_put"})
            m_service.addReply(QLatin1String(method), FakeReply::ofResult(QStringLiteral("ok")));
        Ellipse found;
        found.set(1, 2, 3, 4, 5);
        QCOMPARE(worker.postNewFinger(31, 2, QString(), FingerType::FINGER_1R,
                     QImage(4, 4, QImage::Format_Grayscale8), 0, 0, found, QString()),
            -1);
        // The ellipse is the exception among the output arguments: it is reset to zeros, while the
        // map and the link below keep their old content.
        QCOMPARE(found.axisA(), 0.0);
        // An answer of the wrong type is final. Only failed calls are repeated, so a single
        // request is recorded here.
        QCOMPARE(m_service.calls(QStringLiteral("exp_postNewFinger")).size(), 1);
        QMap<QString, QVariant> params {{"old", 1}};
        QVERIFY(!worker.getCalibrationParams(QStringLiteral("A0F3"), params));
        QCOMPARE(params, (QMap<QString, QVariant> {{"old", 1}}));
        QString link = QStringLiteral("none");
        QVERIFY(!worker.share("Report", "QUJD", "", "pdf", link));
        QCOMPARE(link, QStringLiteral("none"));
        QCOMPARE(logEntriesStartingWith(QStringLiteral("Err: unexpected answer of ")).size(), 3);
    }

    void calibration()
    {
        RPCWorker worker;
        const QJsonObject values {{"chipid", "A0F3"}, {"calvalue", "120.50"},
            {"multiplier", "1.07884"}, {"devicetype", "GLIMORA3"}, {"testobjectarea", "5210.00"}};
        // Replies queued for one method are used up in order, one per call: accepted, refused with
        // code 8, then an HTTP failure, which the worker reports as -1. The service's own code is
        // passed on unchanged.
        m_service.addReply(QStringLiteral("cal_setCalibration"), FakeReply::ofResult(0));
        m_service.addReply(QStringLiteral("cal_setCalibration"), FakeReply::ofResult(8));
        m_service.addReply(QStringLiteral("cal_setCalibration"), FakeReply::httpStatus(503));
        QCOMPARE(worker.setCalibration(values), 0);
        QCOMPARE(worker.setCalibration(values), 8);
        QCOMPARE(worker.setCalibration(values), -1);
        QJsonObject sent = m_service.calls(QStringLiteral("cal_setCalibration")).value(0).params;
        sent.remove(QStringLiteral("logindata"));
        QCOMPARE(sent, values);

        // The old entry tells the two outcomes apart. A refusal leaves the map as it was, even
        // though the answer holds a power value; a success replaces the map as a whole, so "old"
        // disappears, and "errorcode" is not copied into it.
        QMap<QString, QVariant> params {{"old", 1}};
        m_service.addReply(QStringLiteral("cal_calibrationParams"),
            FakeReply::ofResult(QJsonObject {{"errorcode", 3}, {"power", 5}}));
        QVERIFY(!worker.getCalibrationParams(QStringLiteral("A0F3"), params));
        QCOMPARE(params, (QMap<QString, QVariant> {{"old", 1}}));
        m_service.addReply(QStringLiteral("cal_calibrationParams"),
            FakeReply::ofResult(QJsonObject {{"errorcode", 0}, {"power", 5}, {"contrast", 1.5}}));
        QVERIFY(worker.getCalibrationParams(QStringLiteral("A0F3"), params));
        QCOMPARE(params, (QMap<QString, QVariant> {{"power", 5}, {"contrast", 1.5}}));
        QCOMPARE(m_service.calls(QStringLiteral("cal_calibrationParams"))
                     .value(0)
                     .params.value("chipid")
                     .toString(),
            QStringLiteral("A0F3"));
    }

    void share()
    {
        RPCWorker worker;
        QString link = QStringLiteral("none");
        m_service.addReply(
            QStringLiteral("share_put"), FakeReply::ofResult(QJsonObject {{"errorcode", 1}}));
        QVERIFY(!worker.share("Report", "QUJD", "", "pdf", link));
        QCOMPARE(link, QStringLiteral("none"));
        // This answer has no errorcode, which counts as success as long as the rest is there, and
        // the link is then taken from url.
        m_service.addReply(QStringLiteral("share_put"),
            FakeReply::ofResult(QJsonObject {{"url", "https://share.example.org/x"}}));
        QVERIFY(worker.share("Report", "QUJD", "a@b.org", "pdf", link));
        QCOMPARE(link, QStringLiteral("https://share.example.org/x"));
        // Index 1 is the second request, because the refused one above was recorded as well.
        QJsonObject sent = m_service.calls(QStringLiteral("share_put")).value(1).params;
        sent.remove(QStringLiteral("logindata"));
        QCOMPARE(sent,
            (QJsonObject {{"title", "Report"}, {"image", "QUJD"}, {"emailaddress", "a@b.org"},
                {"type", "pdf"}}));
    }

    // An invalid date has to be sent as empty text, not left out of the fields.
    void uploads_data()
    {
        QTest::addColumn<QDate>("birthday");
        QTest::addColumn<QString>("sent");
        QTest::newRow("birthday") << QDate(1975, 4, 9) << "1975-04-09";
        QTest::newRow("no valid birthday") << QDate() << "";
    }

    void uploads()
    {
        QFETCH(QDate, birthday);
        QFETCH(QString, sent);
        DataFile file;
        file.setUserName(QStringLiteral("Anna Berg"));
        file.setUserSex(1);
        file.setUserBirthday(birthday);
        file.setExpType(ExperimentTypes::FULL_SCAN);
        file.setComments(QStringLiteral("offline"));
        file.setChipId(QStringLiteral("A0F3"));
        file.setCreated(QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));
        file.setExpLength(60);
        file.setOfflineDataString(QStringLiteral("!expdatasplitter!0"));

        // 1709287200 is 1 March 2024, 10:00 UTC, in seconds since 1970. Building the date in UTC
        // keeps the number the same in every time zone.
        QJsonObject expected {
            {"fieldsarray", QJsonObject {{"name", "Anna Berg"}, {"sex", 1}, {"birthday", sent}}},
            {"exptype", 2}, {"comments", "offline"}, {"chipid", "A0F3"}, {"created", 1709287200},
            {"explength", 60}, {"expdata", "!expdatasplitter!0"}, {"cardid", -1}, {"kept", true}};
        // The request is filled in place: an entry the function does not know, "kept", survives,
        // while the existing cardid 5 is overwritten with -1.
        QJsonObject request {{"kept", true}, {"cardid", 5}};
        RPCWorker::prepareUploadRequest(file, -1, request);
        QCOMPARE(request, expected);

        m_service.addReply(QStringLiteral("exp_uploadExperiment"), FakeReply::ofResult(5));
        QVERIFY(RPCWorker::syncUpload(file, -1).is(5));
        m_service.addReply(QStringLiteral("exp_uploadExperiment"), FakeReply::ofError(1, "x"));
        QCOMPARE(RPCWorker::syncUpload(file, -1).kind(), ServiceCode::Failed);
        const FakeRequest upload = m_service.calls(QStringLiteral("exp_uploadExperiment")).value(0);
        QCOMPARE(upload.login, QStringLiteral("bob"));
        // syncUpload() builds its own request, so the caller's "kept" is absent and the login data
        // is added. Everything else must equal what prepareUploadRequest() produced.
        expected.remove(QStringLiteral("kept"));
        expected.insert(QStringLiteral("logindata"), upload.params.value("logindata"));
        QCOMPARE(upload.params, expected);

        // The test owns the source, and it must live until the answer has arrived. The spy is
        // attached before the upload starts so that the signal cannot be missed.
        std::unique_ptr<ContentSource> source(ContentSourceManager::instance()->createSource());
        QSignalSpy ready(source.get(), &ContentSource::ready);
        RPCWorker::asyncUpload(source.get(), file, 7);
        // asyncUpload() reports through the ready signal, so the event loop has to run until it
        // comes; QTRY_COMPARE does that and gives up after its timeout.
        QTRY_COMPARE(ready.size(), 1);
        QCOMPARE(ready.first().first().value<QJsonRpcMessage>().result().toInt(), 0);
        // Index 2, because the two synchronous uploads above were recorded first. The card id 7
        // shows that the asynchronous path passes on its own argument.
        QCOMPARE(m_service.calls(QStringLiteral("exp_uploadExperiment"))
                     .value(2)
                     .params.value("cardid")
                     .toInt(),
            7);
    }

private:
    // Shared by all tests: it holds the queued replies and the recorded requests, both cleared in
    // init().
    FakeService m_service;
};

GLIMORA_TEST_GUILESS_MAIN(TestRpcWorker)
#include "tst_rpcworker.moc"

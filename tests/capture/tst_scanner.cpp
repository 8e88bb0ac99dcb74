/*
 * Runs a Scanner through whole sessions against a scripted fake service and an emulated camera,
 * and checks what it posts, stores, signals and reports. The service and the camera controller are
 * shared by all tests, so init() puts the service's script, the cache folder and the journals back
 * to a known state before each one. A typical test scripts replies by method name, sets up a
 * session, attaches signal spies, captures frames or starts a series, and then compares the
 * recorded requests and the files in the cache. Spies have to be attached before the action,
 * because several signals are emitted inside the call itself. Tests that fill the disk or change
 * the clock do so through objects whose end of life restores the normal state.
 */
#include "app/clock.h"
#include "app/debuglogger.h"
#include "app/ellipse.h"
#include "app/utils.h"
#include "badanswers.h"
#include "capture/capturetimes.h"
#include "capture/experimenttempfile.h"
#include "capture/interruptedsessions.h"
#include "capture/scanner.h"
#include "capture/videodecoder.h"
#include "device/devicecontroller.h"
#include "document/datafile.h"
#include "document/fingerparam.h"
#include "document/offlinefingercache.h"
#include "scannertestsupport.h"
#include "server/remotecontentsource.h"
#include "servertestsupport.h"

#include "fulldisk.h"
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <optional>

using namespace ServerTestSupport;
using namespace ScannerTestSupport;

namespace {
// The service's method names. The same string scripts a reply and looks up the recorded calls, so
// a typing error in one place would show up as a call that never came.
const QString PostFinger = QStringLiteral("exp_postNewFinger");
const QString StartSession = QStringLiteral("exp_startExperiment");
const QString Upload = QStringLiteral("exp_uploadExperiment");

// Builds the service's normal answer to a posted finger. The code decides whether the finger is
// taken (0 and 1 are, 3 and 6 are not, see uploadFailures_data), and the output text can carry an
// ellipse that replaces the analysed one.
FakeReply fingerReply(int code, const QString& output = QString())
{
    return FakeReply::ofResult(QJsonObject {{"errorcode", code}, {"outputstr", output}});
}

// An error instead of a result. The scanner treats it differently from a refusing error code: a
// finger upload answered this way is tried again, up to five times.
FakeReply failure()
{
    return FakeReply::ofError(-32000, QStringLiteral("down"));
}

// The records of an offline data text: the fields of each.
QList<QStringList> offlineRecords(const QString& text)
{
    QList<QStringList> records;
    // Empty parts are skipped, so a separator at the end of the text adds no empty record and the
    // record count can be compared directly.
    const QStringList parts = text.split(OfflineFingerCache::RecordSeparator, Qt::SkipEmptyParts);
    for (const QString& part : parts)
        records.append(part.split(QStringLiteral("!expdatasplitter_int!")));
    return records;
}

// Splits the data text of an environment series into its rows. Unlike the finger records, a row
// stays one string with fields parted by ';', the first field of a data row being its time in
// seconds.
QStringList environmentRows(const QString& text)
{
    return text.split(OfflineFingerCache::RecordSeparator, Qt::SkipEmptyParts);
}

// The callers append a file name directly, so the returned path has to end with a slash.
QString cacheFolder()
{
    return checkLocalDirectory(QStringLiteral("cache"));
}

// The system's clocks with a wall clock that the test sets back or forward; the steady clock
// goes on untouched, as it does when a user changes the time.
class JumpingClock : public Clock::Source
{
public:
    QDateTime wallTime() const override
    {
        return Clock::system().wallTime().addMSecs(m_offsetMs.load());
    }
    // Passes the steady clock through unchanged. Code that measures durations with it must not
    // notice a jump, which is what clockSetDuringASeries relies on.
    qint64 steadyMs() const override { return Clock::system().steadyMs(); }
    // Jumps add up: two calls with 1000 put the wall clock 2000 ms ahead, and a negative value
    // sets it back.
    void jump(qint64 ms) { m_offsetMs += ms; }

private:
    // Atomic, so that a jump made in one thread can be read by wallTime() in another without a
    // lock.
    std::atomic<qint64> m_offsetMs {0};
};

// Deletes the stored session documents, so that the next one gets the first free name again. The
// pattern ends in .gmd and therefore leaves journals such as "off_finger_..." with the ending
// .journal alone.
void removeOfflineDocuments()
{
    QDir folder(cacheFolder());
    const QStringList names = folder.entryList({QStringLiteral("off_*.gmd")}, QDir::Files);
    for (const QString& name : names)
        folder.remove(name);
}
} // namespace

// The session controller against the fake service and the emulated camera: finger order,
// uploads and their failures, the placement check, offline storage, series with their rows,
// labels, journal and import, and frames that come while the service is slow.
class TestScanner : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. A failing check here makes Qt Test skip the test functions, so
    // they can use m_controller without testing it for null.
    void initTestCase()
    {
        QVERIFY(startSessionService(m_service));
        m_controller = connectEmulator();
        QVERIFY(m_controller);
    }

    void cleanupTestCase() { stopSessionServices(); }

    // Runs before each test function and before each of its data rows. It undoes what an earlier
    // test may have left even if that test stopped at a failed check.
    void init()
    {
        m_service.clearRequests();
        m_service.clearReplies();
        // Lets go of answers the service still holds back, so that an earlier test's request does
        // not keep it occupied during the next one.
        m_service.releaseStalled();
        // The timeout is static and seriesUploadNotTaken shortens it to 300 without putting it
        // back, so it is set again here for the tests that follow.
        RemoteContentSource::setBlockingTimeout(-1);
        m_service.setAnswerDelay(0);
        removeOfflineDocuments();
        ExperimentTempFile::remove();
        // Kept journals lie under names of their own and are not the one
        // ExperimentTempFile::remove() deletes. One left behind would change the count in
        // offlineSeriesKeepsAWaitingJournal.
        for (const QString& kept : ExperimentTempFile::keptJournals())
            QFile::remove(kept);
        // The controller outlives each test's Scanner. Waiting until it is idle keeps a frame of
        // the last test from reaching the next test's scanner.
        QTRY_VERIFY(!m_controller->busy());
    }

    // Each row gives the number of captures, the indexes announced for upload and the finger
    // numbers posted. A full scan has ten fingers, so its 11th capture repeats index 9; the stress
    // scan has two, fingers 8 and 3, and its third capture repeats index 1. In a one-finger
    // session the index grows while the finger stays 6. Offline the posted list is empty, although
    // the indexes are still announced.
    void fingerOrder_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<int>("captures");
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<QList<int>>("fingers");
        QTest::addColumn<int>("lastFinger");
        QTest::newRow("full scan")
            << 2 << false << 11 << QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9})
            << QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9}) << 9;
        QTest::newRow("stress scan")
            << 4 << false << 3 << QList<int>({0, 1, 1}) << QList<int>({8, 3, 3}) << 3;
        QTest::newRow("one finger")
            << 8 << false << 4 << QList<int>({0, 1, 2, 3}) << QList<int>({6, 6, 6, 6}) << 6;
        QTest::newRow("full scan offline")
            << 2 << true << 10 << QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) << QList<int>() << 9;
    }

    // Captures one frame after another and compares three views of the same order: the upload
    // signals, the requests the service recorded and the finger the scanner stands at in the end.
    void fingerOrder()
    {
        QFETCH(int, type);
        QFETCH(bool, offline);
        QFETCH(int, captures);
        QFETCH(QList<int>, indexes);
        QFETCH(QList<int>, fingers);
        QFETCH(int, lastFinger);
        Scanner scanner;
        scanner.setOffline(offline);
        scanner.setCardId(77);
        scanner.startExperiment(ExperimentTypes::Type(type));
        // This session type does not walk through the fingers, so the finger is chosen by hand; it
        // has to be set before the first capture to be posted with it.
        if (type == ExperimentTypes::ONEFINGER_SCAN)
            scanner.setCurrentFinger(FingerType::FINGER_2L);
        QSignalSpy uploads(&scanner, &Scanner::startUploadFinger);
        QSignalSpy states(&scanner, &Scanner::panelStateChanged);
        for (int i = 0; i < captures; ++i)
            QVERIFY(capture(scanner));

        QList<int> uploaded;
        for (const QList<QVariant>& args : qAsConst(uploads))
            uploaded.append(args.at(0).toInt());
        QCOMPARE(uploaded, indexes);
        QCOMPARE(int(scanner.currentFinger()), lastFinger);
        QVERIFY(scanner.canAnalyze());
        QVERIFY(!scanner.isError());
        // A repeated index replaces its finger instead of adding one, so the cache is compared
        // with the number of distinct indexes: 11 uploads of the full scan leave 10 fingers.
        QCOMPARE(scanner.offlineCache()->count(), QSet<int>(indexes.begin(), indexes.end()).size());

        const QList<FakeRequest> posted = m_service.calls(PostFinger);
        QList<int> postedFingers;
        for (const FakeRequest& request : posted) {
            postedFingers.append(request.params.value("expfinger").toInt());
            QCOMPARE(request.params.value("exptype").toInt(), type);
            // Ties each finger to the session the scanner holds, so an upload sent under another
            // session's number fails here.
            QCOMPARE(request.params.value("expid").toInt(), scanner.expId());
        }
        QCOMPARE(postedFingers, fingers);
        // Offline not even a session start may reach the service, and each state signalled has to
        // be the good one, since no reply exists that could flag a finger. The checks further down
        // need requests and are left out.
        if (offline) {
            QVERIFY(m_service.requests().isEmpty());
            for (const QList<QVariant>& args : qAsConst(states))
                QCOMPARE(args.at(1).value<FingerCheck::State>(), FingerCheck::IMG_OK);
            return;
        }
        const QList<FakeRequest> started = m_service.calls(StartSession);
        // The session is opened once, however many fingers follow: 11 captures of the full scan
        // still make one start request.
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.first().params.value("cardid").toInt(), 77);
        QCOMPARE(started.first().params.value("exptype").toInt(), type);
        if (type == ExperimentTypes::ONEFINGER_SCAN) {
            // The picture number leads the additional data.
            for (int i = 0; i < posted.size(); ++i)
                QVERIFY(posted.at(i).params.value("adddata").toString().startsWith(
                    QString::number(i) + QStringLiteral("device{type=EMULATOR")));
        }
    }

    // Replies that must not open a session. An errorcode of 0 is not enough: with a retid of -1,
    // of 0 or none at all there is no usable session number, and the three give the same message.
    // The codes 1, 2 and 6 have messages of their own, and an error instead of a result is told as
    // a connection problem.
    void sessionStartRefused_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("no session id")
            << FakeReply::ofResult(QJsonObject {{"errorcode", 0}, {"retid", -1}})
            << "Can't create experiment on server, please contact administrator.";
        QTest::newRow("session id missing")
            << FakeReply::ofResult(QJsonObject {{"errorcode", 0}})
            << "Can't create experiment on server, please contact administrator.";
        QTest::newRow("session id 0")
            << FakeReply::ofResult(QJsonObject {{"errorcode", 0}, {"retid", 0}})
            << "Can't create experiment on server, please contact administrator.";
        QTest::newRow("login") << FakeReply::ofResult(QJsonObject {{"errorcode", 1}})
                               << "Invalid login or password. Please try again.";
        QTest::newRow("password") << FakeReply::ofResult(QJsonObject {{"errorcode", 2}})
                                  << "Incorrect password, please try again.";
        QTest::newRow("access") << FakeReply::ofResult(QJsonObject {{"errorcode", 6}})
                                << "Access denied.";
        QTest::newRow("unreachable") << failure() << "Please check internet connection.";
    }

    // A refused start captures nothing, posts nothing and keeps the fingers of before.
    void sessionStartRefused()
    {
        QFETCH(FakeReply, reply);
        QFETCH(QString, message);
        Scanner scanner;
        // A first session with one accepted finger comes before the refusal, so that there is
        // something the refused start could lose.
        scanner.startExperiment(ExperimentTypes::FULL_SCAN);
        QVERIFY(capture(scanner));
        scanner.reset();
        // Forgets the requests of the first capture; its upload would otherwise be found by the
        // last check, which expects no posted finger.
        m_service.clearRequests();
        // Two refusals are scripted, one for scan() and one for startSerie() further down. With a
        // single one the second start would get the service's usual answer.
        m_service.addReply(StartSession, reply);
        m_service.addReply(StartSession, reply);
        QSignalSpy frames(m_controller, &DeviceController::imageReady);
        scanner.scan();
        QCOMPARE(scanner.errorString(), message);
        QVERIFY(scanner.isError());
        // After the refusal the scanner must look idle, not half started: no session number, no
        // scanning in progress, and both a new scan and a reset possible, so the user can try
        // again.
        QCOMPARE(scanner.expId(), -1);
        QVERIFY(!scanner.expStarted());
        QVERIFY(scanner.canScan());
        QVERIFY(scanner.canReset());
        QVERIFY(!scanner.scanning());
        QCOMPARE(scanner.offlineCache()->count(), 1);
        // No series either, and no capture was asked for.
        scanner.startSerie(100, 3);
        QVERIFY(!m_controller->busy());
        QVERIFY(!scanner.canStop());
        // Proves that nothing happens: no frame comes and nothing is sent for a while.
        QTest::qWait(200);
        QCOMPARE(frames.count(), 0);
        QVERIFY(m_service.calls(PostFinger).isEmpty());
    }

    // Each row scripts the replies to the first capture and gives the posts expected for it. An
    // error instead of a result is repeated until the fifth try; a real answer ends the tries at
    // once, even if it refuses. Code 1 takes the finger but marks it with a warning, while 3 and 6
    // leave it untaken.
    void uploadFailures_data()
    {
        QTest::addColumn<QList<FakeReply>>("replies");
        QTest::addColumn<int>("tries");
        QTest::addColumn<bool>("captured");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("message");
        QTest::newRow("five failed tries")
            << QList<FakeReply>({failure(), failure(), failure(), failure(), failure()}) << 5
            << false << int(FingerCheck::IMG_WARNING)
            << "Error connect to server.\nPlease check internet connection.";
        QTest::newRow("the fifth try answers")
            << QList<FakeReply>({failure(), failure(), failure(), failure(), fingerReply(0)}) << 5
            << true << int(FingerCheck::IMG_OK) << QString();
        QTest::newRow("flagged") << QList<FakeReply>({fingerReply(1)}) << 1 << true
                                 << int(FingerCheck::IMG_WARNING) << QString();
        QTest::newRow("refused") << QList<FakeReply>({fingerReply(3)}) << 1 << false
                                 << int(FingerCheck::IMG_WARNING)
                                 << "The server did not accept the finger image (error 3). Please "
                                    "scan the finger again.";
        QTest::newRow("refused: access") << QList<FakeReply>({fingerReply(6)}) << 1 << false
                                         << int(FingerCheck::IMG_WARNING) << "Access denied.";
    }

    // A finger the service did not take stays in the cache, marked, and does not count until
    // it is captured again.
    void uploadFailures()
    {
        QFETCH(QList<FakeReply>, replies);
        QFETCH(int, tries);
        QFETCH(bool, captured);
        QFETCH(int, state);
        QFETCH(QString, message);
        Scanner scanner;
        scanner.startExperiment(ExperimentTypes::STRESSTEST_SCAN);
        for (const FakeReply& reply : replies)
            m_service.addReply(PostFinger, reply);
        // The second argument of endUploadFinger is an error flag, so below it has to be the
        // opposite of the captured column.
        QSignalSpy ended(&scanner, &Scanner::endUploadFinger);
        QSignalSpy states(&scanner, &Scanner::panelStateChanged);
        QVERIFY(capture(scanner));
        QCOMPARE(m_service.calls(PostFinger).size(), tries);
        QCOMPARE(ended.last().at(1).toBool(), !captured);
        QCOMPARE(int(states.last().at(1).value<FingerCheck::State>()), state);
        QCOMPARE(scanner.errorString(), message);
        // The picture is kept in the cache whether it was taken or not; whether it still has to go
        // is told by unsentFingers().
        QCOMPARE(scanner.offlineCache()->count(), 1);
        QCOMPARE(scanner.unsentFingers().isEmpty(), captured);
        // The stress scan moves from FINGER_4L to FINGER_4R only after the first finger was taken.
        // Otherwise it stays, so that the next capture repeats the same finger.
        QCOMPARE(scanner.currentFinger(), captured ? FingerType::FINGER_4R : FingerType::FINGER_4L);
        // The scripted replies are used up by now, so this capture gets the service's usual answer
        // and is accepted.
        QVERIFY(capture(scanner));
        // If the first finger was refused, two captures have produced one good finger out of two,
        // and a third is needed before the session can be analysed. If it was taken, the second
        // capture already completed it.
        if (!captured) {
            // The second capture is the same finger again, and this time it goes.
            QVERIFY(!scanner.canAnalyze());
            QVERIFY(scanner.unsentFingers().isEmpty());
            QVERIFY(capture(scanner));
        }
        QVERIFY(scanner.canAnalyze());
    }

    // Where the shown ellipse comes from: the reply's output text when it holds one, and otherwise
    // the analysis made on this side, which also serves offline sessions.
    void replyEllipse_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("fromReply");
        QTest::newRow("reply with an ellipse") << false << "Ellipse|150|140|60|70|4.5|" << true;
        QTest::newRow("reply without one") << false << "" << false;
        QTest::newRow("offline") << true << "" << false;
    }

    // Captures one finger and compares the scanner's ellipse with its expected source. The
    // controller's own result is checked as well, because the reply may change the scanner's
    // parameters but not the controller's.
    void replyEllipse()
    {
        QFETCH(bool, offline);
        QFETCH(QString, output);
        QFETCH(bool, fromReply);
        Scanner scanner;
        scanner.setOffline(offline);
        scanner.startExperiment(ExperimentTypes::FULL_SCAN);
        if (!offline)
            m_service.addReply(PostFinger, fingerReply(0, output));
        QVERIFY(capture(scanner));
        const CalcParams& analysed = m_controller->calcParams();
        const Ellipse* ellipse = scanner.fingerParameters()->ellipse();
        if (fromReply) {
            // The numbers come back with six decimals, so the 4.5 of the reply reads 4.500000. The
            // expected text covers centre, axes and angle in one comparison.
            QCOMPARE(ellipse->toString(),
                QStringLiteral("150.000000|140.000000|60.000000|70.000000|4.500000"));
            // The controller's result of the frame keeps the analysed ellipse.
            QCOMPARE(m_controller->fingerParameters()->ellipse()->cx(), analysed.cx);
        } else {
            QVERIFY(!ellipse->isNull());
            QCOMPARE(ellipse->cx(), analysed.cx);
            QCOMPARE(ellipse->theta(), analysed.theta);
        }
        // The request leaves before the reply exists, so it carries the analysed centre even when
        // the reply brings another ellipse. The centre is cut to whole numbers, not rounded: 150.7
        // would be posted as 150.
        if (!offline) {
            const QJsonObject params = m_service.calls(PostFinger).first().params;
            QCOMPARE(params.value("expcx").toInt(), int(analysed.cx));
            QCOMPARE(params.value("expcy").toInt(), int(analysed.cy));
            QVERIFY(!params.value("exppic").toString().isEmpty());
        }
    }

    // The service answers every finger lying on its side: all fingers are flagged.
    void placementCheckOfACompleteScan()
    {
        Scanner scanner;
        scanner.startExperiment(ExperimentTypes::STRESSTEST_SCAN);
        QSignalSpy states(&scanner, &Scanner::panelStateChanged);
        // One reply for each of the two stress scan fingers. The angle in the fifth field is 0,
        // which the check takes for a finger lying on its side.
        for (int finger = 0; finger < 2; ++finger)
            m_service.addReply(
                PostFinger, fingerReply(0, QStringLiteral("Ellipse|185|142|60|80|0|")));
        QVERIFY(capture(scanner));
        // The first finger already has the bad angle but is not flagged yet: the placement check
        // waits until the session is complete.
        QVERIFY(!scanner.isErrorFingers());
        QVERIFY(capture(scanner));
        QVERIFY(scanner.isErrorFingers());
        QVERIFY(scanner.errorFingersString().startsWith(
            QStringLiteral("Please check the vertical position of the blue line of")));
        // The upload states again, then the fingers the check flags.
        QList<QPair<int, int>> last;
        // The last four signals are two for the finished uploads and two for the flags. Their
        // order matters, because a good state sent after the warning would hide it on the screen.
        for (int i = states.count() - 4; i < states.count(); ++i)
            last.append(
                {states.at(i).at(0).toInt(), int(states.at(i).at(1).value<FingerCheck::State>())});
        QCOMPARE(last,
            (QList<QPair<int, int>>({{0, FingerCheck::IMG_OK}, {1, FingerCheck::IMG_OK},
                {0, FingerCheck::IMG_WARNING}, {1, FingerCheck::IMG_WARNING}})));
        // A reset has to clear the flags together with the states, or the next session would begin
        // with the warnings of this one.
        scanner.reset();
        QVERIFY(!scanner.isErrorFingers());
        QCOMPARE(scanner.fingerState(0), FingerCheck::NO_STATE);
    }

    // Offline: no call, the cache, and the next free "off_<n>.gmd" with the session in it.
    void offlineSessionIsStored()
    {
        // Two dummy files take the first two names, so the session has to find off_2.gmd and must
        // not write over either of them.
        QVERIFY(ba2file(cacheFolder() + QStringLiteral("off_0.gmd"), "x"));
        QVERIFY(ba2file(cacheFolder() + QStringLiteral("off_1.gmd"), "x"));
        // A journal that waits for its upload stays: this is no environment series.
        QVERIFY(ExperimentTempFile::create(QStringLiteral("bob"), 1, QString(), 0, QDate(),
            QString(), QDateTime::currentDateTime(), ExperimentTypes::ENVIRONMENT_SCAN));
        Scanner scanner;
        scanner.setOffline(true);
        scanner.setUserName(QStringLiteral("Ann Lee"));
        scanner.setUserSex(1);
        scanner.setUserBirthday(QDate(1980, 5, 4));
        scanner.setComments(QStringLiteral("morning"));
        scanner.startExperiment(ExperimentTypes::STRESSTEST_SCAN);
        QVERIFY(capture(scanner));
        QVERIFY(capture(scanner));
        // Offline, calculate() stores the document and reports within the call. The spy has to
        // exist before it, and its count can be read right after it without waiting.
        QSignalSpy ended(&scanner, &Scanner::endCalculate);
        scanner.calculate();
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.first().at(0).toBool(), false);
        QVERIFY(m_service.requests().isEmpty());
        QVERIFY(ExperimentTempFile::exists());
        // Storing the document ends the session, so the next capture begins a new one.
        QVERIFY(!scanner.expStarted());

        DataFile document;
        QVERIFY(document.load(cacheFolder() + QStringLiteral("off_2.gmd")));
        QVERIFY(document.isOffline());
        QCOMPARE(document.expType(), ExperimentTypes::STRESSTEST_SCAN);
        QCOMPARE(document.userName(), QStringLiteral("Ann Lee"));
        QCOMPARE(document.userBirthday(), QDate(1980, 5, 4));
        QCOMPARE(document.comments(), QStringLiteral("morning"));
        QCOMPARE(document.chipId(), m_controller->chipId());
        // Compared in whole seconds, so that a fraction of a second need not survive the way
        // through the file.
        QCOMPARE(document.created().toSecsSinceEpoch(), scanner.startTime().toSecsSinceEpoch());
        const QList<QStringList> records = offlineRecords(document.offlineDataString());
        QCOMPARE(records.size(), 2);
        // The first field of a record is the finger number, 8 and then 3, in the order of the
        // stress scan. The fifth holds the device data, here without the picture number that leads
        // it in one-finger sessions.
        QCOMPARE(records.at(0).at(0), QStringLiteral("8"));
        QCOMPARE(records.at(1).at(0), QStringLiteral("3"));
        QVERIFY(records.at(1).at(4).startsWith(QStringLiteral("device{type=EMULATOR")));

        // The session's journal and pictures now belong to the document: not offered again,
        // and not dropped with the screen's next session.
        const QStringList journals = OfflineFingerCache::journalFiles();
        QCOMPARE(journals.size(), 1);
        OfflineFingerCache::Journal journal;
        QVERIFY(OfflineFingerCache::readJournal(journals.first(), journal));
        // The journal notes which document holds its session. This note is what separates a stored
        // session from an interrupted one.
        QCOMPARE(journal.savedAs, QStringLiteral("off_2.gmd"));
        QCOMPARE(journal.records.size(), 2);
        // A reset followed by a new capture is the moment when the old fingers could be cleaned
        // up. The stored session's picture has to survive it and goes only when the files of its
        // document are removed.
        scanner.reset();
        QVERIFY(capture(scanner));
        QVERIFY(QFile::exists(journal.pictureFileName(0)));
        OfflineFingerCache::removeSessionFiles(cacheFolder() + QStringLiteral("off_2.gmd"));
        QVERIFY(!QFile::exists(journal.pictureFileName(0)));
        // A reset drops the unsaved session's journal with its fingers.
        scanner.reset();
        QVERIFY(OfflineFingerCache::journalFiles().isEmpty());
    }

    // An online series: skip frames, preview frames, the first data row, labels and the
    // journal; at its end the document is uploaded and nothing stays behind.
    void environmentSeries()
    {
        // The handler connected below samples the scanner at each frame, counted from 1. The
        // series has 8 frames, of which 3 are skipped, leaving 5 data rows; one accepted label
        // makes 6 rows in all.
        Scanner scanner;
        scanner.setCardId(31);
        scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
        scanner.captureTimes()->setCaptureDelayTime(100);
        scanner.captureTimes()->setNumSkipTime(300);
        // Skipped frames are the skip time divided by the interval: 300 ms at 100 ms each gives 3.
        QCOMPARE(scanner.captureTimes()->numSkipPoints(), 3);
        QList<bool> previews;
        QList<int> rowsSeen;
        QStringList journalRows;
        // The samples are taken inside the signal, because preview state and row count change from
        // frame to frame and can't be recovered after the series. The journal is read at frame 7,
        // while it is still being written, to show that rows reach the file as they come.
        connect(&scanner, &Scanner::imageReceived, this, [&](int frame) {
            previews.append(scanner.onPreview());
            rowsSeen.append(scanner.dataRowCount());
            if (frame == 2)
                scanner.addLabel(QStringLiteral("too early"));
            if (frame == 6)
                scanner.addLabel(QStringLiteral("door;open\nnow!expdatasplitter!"));
            if (frame == 7) {
                ExperimentTempFile::Contents contents;
                ExperimentTempFile::read(ExperimentTempFile::fileName(), contents);
                journalRows = contents.rows;
            }
        });
        QSignalSpy ended(&scanner, &Scanner::endCalculate);
        // The handler and the spy are in place before this call. The series itself runs in the
        // event loop, so right after it the scanner is waiting and can be stopped.
        scanner.startSerie(100, 8);
        QVERIFY(scanner.isWaiting());
        QVERIFY(scanner.canStop());
        QVERIFY(ended.wait(TestSupport::PatienceMs));
        QCOMPARE(ended.first().at(0).toBool(), false);

        // Preview lasts longer than the skipping: frames 4 and 5 still count as preview but
        // already give the first two data rows.
        QCOMPARE(previews, QList<bool>({true, true, true, true, true, false, false, false}));
        QCOMPARE(rowsSeen, QList<int>({0, 0, 0, 1, 2, 3, 4, 5}));
        const QList<FakeRequest> uploads = m_service.calls(Upload);
        QCOMPARE(uploads.size(), 1);
        const QJsonObject params = uploads.first().params;
        QCOMPARE(params.value("cardid").toInt(), 31);
        QCOMPARE(params.value("exptype").toInt(), 1);
        const QStringList rows = environmentRows(params.value("expdata").toString());
        // Five data rows and one label. The label of frame 2 came before the first data row and
        // must be missing.
        QCOMPARE(rows.size(), 6);
        // The label was added at frame 6, when three data rows existed, so it stands fourth in the
        // list. Its ';' became ',' and both the line break and the record separator were dropped;
        // left in, they would have split the row.
        QCOMPARE(rows.at(3), QStringLiteral("lbl;3;door,opennow"));
        // At frame 7 the journal held four data rows and the label, which are the first five rows
        // of the uploaded text, in the same form.
        QCOMPARE(journalRows, rows.mid(0, 5));
        const qint64 first = rows.first().section(';', 0, 0).toLongLong();
        const qint64 last = rows.last().section(';', 0, 0).toLongLong();
        // The length is the last row's time minus the first row's, in seconds. Both ends are data
        // rows here, so their first field is a time; a label row has "lbl" there.
        QCOMPARE(params.value("explength").toInt(), int(last - first));
        // The session starts with the first recorded row: the wait before it is no part of it.
        QCOMPARE(params.value("created").toInt(), int(first));
        QVERIFY(!ExperimentTempFile::exists());
        QVERIFY(QDir(cacheFolder()).entryList({QStringLiteral("off_*.gmd")}).isEmpty());
        QVERIFY(!scanner.expStarted());
        QVERIFY(scanner.canScan());
    }

    // The series' document goes only when the service answers that it took it; with any other
    // answer it stays for the upload page, and the screen is told why.
    void seriesUploadNotTaken_data()
    {
        // The answer column is -1 for the accepted upload and otherwise an index into
        // BadAnswers::cases(). An empty message stands for success, and the test derives from it
        // whether a document has to remain.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("accepted") << -1 << QString();
        const QList<BadAnswers::Case> cases = BadAnswers::cases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(cases.at(i).name)
                << i
                << QStringLiteral("The series was not uploaded: %1 It is kept with the offline "
                                  "experiments for a later upload.")
                       .arg(BadAnswers::reason(cases.at(i)));
    }

    void seriesUploadNotTaken()
    {
        QFETCH(int, answer);
        QFETCH(QString, message);
        // Keeps the rows short in which an answer does not come in time: the blocking call gives
        // up after 300 ms. init() sets the timeout again for the next test.
        RemoteContentSource::setBlockingTimeout(300);
        BadAnswers::script(m_service, Upload,
            answer < 0 ? QList<FakeReply> {FakeReply::ofResult(0)}
                       : BadAnswers::cases().at(answer).replies);
        Scanner scanner;
        scanner.setCardId(31);
        scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
        scanner.captureTimes()->setCaptureDelayTime(100);
        scanner.captureTimes()->setNumSkipTime(100);
        QSignalSpy ended(&scanner, &Scanner::endCalculate);
        scanner.startSerie(100, 3);
        QVERIFY(ended.wait(TestSupport::PatienceMs));
        const bool taken = message.isEmpty();
        // The error flag, the message and the kept document have to agree: a taken series leaves
        // no file, any other answer leaves exactly one.
        QCOMPARE(ended.first().at(0).toBool(), !taken);
        QCOMPARE(scanner.errorString(), message);
        // Makes sure the upload was really tried. Without this check a scanner that merely stored
        // the document would pass the refused rows.
        QVERIFY(!m_service.calls(Upload).isEmpty());
        const QStringList kept = QDir(cacheFolder()).entryList({QStringLiteral("off_*.gmd")});
        QCOMPARE(kept.size(), taken ? 0 : 1);
        if (!taken) {
            DataFile document;
            QVERIFY(document.load(cacheFolder() + kept.first()));
            QCOMPARE(document.expType(), ExperimentTypes::ENVIRONMENT_SCAN);
            // Three frames with one skipped (100 ms of skip time at a 100 ms interval) give two
            // rows, and both must be in the kept document.
            QCOMPARE(environmentRows(document.offlineDataString()).size(), 2);
        }
    }

    // A skip time of 1000 ms at a 100 ms interval covers 10 frames, more than the 3 of the series,
    // so no frame gives a row. The session then ends quietly, without endCalculate and without an
    // empty document.
    void seriesWithoutRowsEndsWithoutADocument()
    {
        Scanner scanner;
        scanner.setOffline(true);
        scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
        scanner.captureTimes()->setCaptureDelayTime(100);
        scanner.captureTimes()->setNumSkipTime(1000);
        QSignalSpy ended(&scanner, &Scanner::endCalculate);
        QSignalSpy stopped(&scanner, &Scanner::canStopChanged);
        scanner.startSerie(100, 3);
        // Polled, because endCalculate must not come in this case and so can't be waited for. Once
        // stopping is no longer possible the series is over, and the count below is final.
        QTRY_VERIFY(!scanner.canStop());
        QCOMPARE(ended.count(), 0);
        QVERIFY(!scanner.expStarted());
        QVERIFY(QDir(cacheFolder()).entryList({QStringLiteral("off_*.gmd")}).isEmpty());
    }

    // An offline series stored as a document deletes its own journal and no other.
    void offlineSeriesKeepsAWaitingJournal()
    {
        {
            // A series of another user that still waits for its upload. The inner block ends the
            // life of the journal object before the scanner starts, so that just its file remains,
            // with one row in it.
            ExperimentTempFile::Journal waiting
                = ExperimentTempFile::create(QStringLiteral("alice"), 4, QString(), 0, QDate(),
                    QString(), QDateTime::currentDateTime(), ExperimentTypes::ENVIRONMENT_SCAN);
            QVERIFY(waiting);
            QVERIFY(ExperimentTempFile::append(*waiting, Scanner::dataRow(1700000000, 10, 1.5)));
        }
        Scanner scanner;
        scanner.setOffline(true);
        scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
        scanner.captureTimes()->setCaptureDelayTime(100);
        scanner.captureTimes()->setNumSkipTime(100);
        QSignalSpy ended(&scanner, &Scanner::endCalculate);
        scanner.startSerie(100, 3);
        QVERIFY(ended.wait(TestSupport::PatienceMs));
        QCOMPARE(ended.first().at(0).toBool(), false);
        // The new series needs the journal's usual file name, so the waiting journal is found
        // under a kept name afterwards. The series' own journal is gone, and the login shows which
        // of the two survived.
        QVERIFY(!ExperimentTempFile::exists());
        const QStringList kept = ExperimentTempFile::keptJournals();
        QCOMPARE(kept.size(), 1);
        ExperimentTempFile::Contents contents;
        QVERIFY(ExperimentTempFile::read(kept.first(), contents));
        QCOMPARE(contents.login, QStringLiteral("alice"));
        DataFile document;
        // init() cleared the folder, so the document has the first free name. It holds the two
        // rows of this series and none of the waiting journal.
        QVERIFY(document.load(cacheFolder() + QStringLiteral("off_0.gmd")));
        QCOMPARE(environmentRows(document.offlineDataString()).size(), 2);
    }

    // Both directions matter, for different reasons. Plain differences of wall times would give a
    // negative length after the step back and about 86400 seconds too much after the step forward.
    void clockSetDuringASeries_data()
    {
        QTest::addColumn<qint64>("jumpMs");
        QTest::newRow("back an hour") << qint64(-3600) * 1000;
        QTest::newRow("forward a day") << qint64(86400) * 1000;
    }

    // The wall clock changed while a series records: the rows keep their order, the session's
    // length is the time recorded, and the session starts when it started.
    void clockSetDuringASeries()
    {
        QFETCH(qint64, jumpMs);
        // The order of the three objects counts. They are destroyed in reverse: first the scanner,
        // then the guard, which takes the clock out of use, and last the clock itself, so nothing
        // can ask a clock that no longer exists.
        JumpingClock clock;
        Clock::setSource(&clock);
        // A guard rather than a last line, because a failed QVERIFY returns from the function
        // early and would leave the changed clock in place for the following tests.
        const auto restore = qScopeGuard([] { Clock::setSource(nullptr); });
        Scanner scanner;
        scanner.setOffline(true);
        scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
        scanner.captureTimes()->setCaptureDelayTime(100);
        scanner.captureTimes()->setNumSkipTime(200);
        // Frame 5 lies in the middle: with 2 frames skipped and 9 in all, some rows are recorded
        // before the jump and some after it.
        connect(&scanner, &Scanner::imageReceived, this, [&clock, jumpMs](int frame) {
            if (frame == 5)
                clock.jump(jumpMs);
        });
        QSignalSpy ended(&scanner, &Scanner::endCalculate);
        const QDateTime started = QDateTime::currentDateTime();
        // Measures the real time taken, independent of the wall clock, and so gives the bound that
        // the recorded times are checked against.
        QElapsedTimer recording;
        recording.start();
        scanner.startSerie(100, 9);
        QVERIFY(ended.wait(TestSupport::PatienceMs));
        // Division cuts off the fraction, so one second is added to get an upper bound: 1250 ms
        // give 2.
        const qint64 recordedSecs = recording.elapsed() / 1000 + 1;
        QCOMPARE(ended.first().at(0).toBool(), false);

        const QStringList documents
            = QDir(cacheFolder()).entryList({QStringLiteral("off_*.gmd")}, QDir::Files);
        QCOMPARE(documents.size(), 1);
        DataFile document;
        QVERIFY(document.load(cacheFolder() + documents.first()));
        const QStringList rows = environmentRows(document.offlineDataString());
        QCOMPARE(rows.size(), 7);
        QList<qint64> times;
        for (const QString& row : rows)
            times.append(row.section(';', 0, 0).toLongLong());
        // Equal times are allowed, since several rows at 100 ms intervals fall into the same
        // second. The check is for times that go back.
        for (int i = 1; i < times.size(); ++i)
            QVERIFY2(times.at(i) >= times.at(i - 1), qPrintable(rows.join(QLatin1Char(' '))));
        QCOMPARE(document.expLength(), int(times.last() - times.first()));
        QVERIFY2(document.expLength() >= 0 && document.expLength() <= recordedSecs,
            qPrintable(QString::number(document.expLength())));
        const qint64 createdSecs = document.created().toSecsSinceEpoch();
        QVERIFY(qAbs(createdSecs - started.toSecsSinceEpoch()) <= recordedSecs);
        // The rows are tied to the start of the session and not just to each other. A day's jump
        // that shifted them all alike would keep order and length but fail here.
        QVERIFY(times.first() >= createdSecs && times.last() - createdSecs <= recordedSecs);
    }

    // A folder of pictures runs as a series: the first picture fills the skipped frames and
    // the last picture gives a row too.
    void importedEnvironmentFolder()
    {
        QTemporaryDir folder;
        // Growing radii give growing areas, so the order of the pictures can be read from the rows
        // later.
        const int radii[] = {40, 50, 60, 70};
        for (int i = 0; i < 4; ++i)
            QVERIFY(
                glowPicture(radii[i]).save(folder.filePath(QStringLiteral("frame%1.bmp").arg(i))));
        // A file that is no picture. It must neither stop the import nor count in the queue.
        QVERIFY(ba2file(folder.filePath(QStringLiteral("notes.txt")), "not a picture"));
        Scanner scanner;
        scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
        scanner.captureTimes()->setCaptureDelayTime(1000);
        scanner.captureTimes()->setNumSkipTime(2000);
        QSignalSpy frames(&scanner, &Scanner::imageReceived);
        QSignalSpy ended(&scanner, &Scanner::endCalculate);
        scanner.import(folder.path());
        // Four pictures plus two repeats of the first for the skipped frames (2000 ms at a 1000 ms
        // interval) make 6. The queue is filled within import(), so it can be read before the
        // first frame has run.
        QCOMPARE(scanner.importQueueSize(), 6);
        QVERIFY(scanner.isSerie());
        QVERIFY(ended.wait(TestSupport::PatienceMs));
        QCOMPARE(frames.count(), 6);
        // value(0) gives an empty request if nothing was uploaded, so that case ends in a failed
        // row count instead of an access outside the list.
        const QStringList rows
            = environmentRows(m_service.calls(Upload).value(0).params.value("expdata").toString());
        QCOMPARE(rows.size(), 4);
        // Bigger glows, bigger areas; frame times follow the interval from the start.
        int area = 0;
        for (int i = 0; i < rows.size(); ++i) {
            const QStringList fields = rows.at(i).split(';');
            QVERIFY(fields.at(1).toInt() > area);
            area = fields.at(1).toInt();
            // The time is computed, not measured: row i belongs to frame i + 2 counted from 0. Row
            // 0 lies 2 seconds after the start and row 3 lies 5 seconds after it, however fast the
            // pictures were read.
            QCOMPARE(fields.at(0).toLongLong(),
                scanner.startTime().addMSecs(1000 * (i + 2)).toSecsSinceEpoch());
        }
        QVERIFY(!scanner.isSerie());
    }

    // An import that leaves a file out, or finds nothing to take, says why until the next
    // capture.
    void importThatTakesNothingSaysWhy_data()
    {
        // A full scan finds its fingers by file name, so a good picture named frame0.bmp has no
        // place in it, while 1R.bmp is accepted by name and fails on opening. A one-finger session
        // takes frame0.bmp, and there too the content is what fails.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("told");
        QTest::newRow("no finger names") << int(ExperimentTypes::FULL_SCAN) << "frame0.bmp" << true
                                         << "holds no pictures this session can import";
        QTest::newRow("finger, not a picture")
            << int(ExperimentTypes::FULL_SCAN) << "1R.bmp" << false << "Can't open the picture";
        QTest::newRow("frame, not a picture") << int(ExperimentTypes::ONEFINGER_SCAN)
                                              << "frame0.bmp" << false << "Can't open the picture";
    }

    void importThatTakesNothingSaysWhy()
    {
        QFETCH(int, mode);
        QFETCH(QString, file);
        QFETCH(bool, picture);
        QFETCH(QString, told);
        QTemporaryDir folder;
        const QString path = folder.filePath(file);
        // Writes either a real picture or plain text under the same kind of name. The format is
        // given explicitly, so the content does not depend on the file's ending.
        QVERIFY(picture ? glowPicture(40).save(path, "BMP") : ba2file(path, "not a picture"));
        Scanner scanner;
        scanner.startExperiment(ExperimentTypes::Type(mode));
        scanner.import(folder.path());
        // Polled, because the error may be found while the queue is worked off and not in import()
        // itself.
        QTRY_VERIFY(scanner.isError());
        QVERIFY2(scanner.errorString().contains(told), qPrintable(scanner.errorString()));
        // The message also has to name the folder, in the form the platform's users write it.
        QVERIFY(scanner.errorString().contains(QDir::toNativeSeparators(folder.path())));
        QTRY_COMPARE(scanner.importQueueSize(), 0);
        // The next capture leaves the failed import behind.
        QVERIFY(capture(scanner));
        QVERIFY(!scanner.isError());
        QCOMPARE(scanner.errorString(), QString());
    }

    // Frames of a fast series that come while the service is slow wait their turn: one
    // upload at a time, in order, each with its own frame.
    void slowServiceFastSeries()
    {
        Scanner scanner;
        scanner.startExperiment(ExperimentTypes::ONEFINGER_SCAN);
        // One list for both signals, because the order between starts and ends is the point; two
        // separate spies would lose it.
        QStringList events;
        connect(&scanner, &Scanner::startUploadFinger, this,
            [&](int index) { events.append(QStringLiteral("start %1").arg(index)); });
        connect(&scanner, &Scanner::endUploadFinger, this,
            [&](int index) { events.append(QStringLiteral("end %1").arg(index)); });
        // Longer than the 100 ms between frames, so frames pile up: six uploads need at least 1500
        // ms, while the frames themselves arrive in about 600 ms.
        m_service.setAnswerDelay(250);
        QSignalSpy serieEnded(m_controller, &DeviceController::endSerie);
        scanner.startSerie(100, 6);
        // This is the controller's signal for the last frame. Uploads still wait at that moment,
        // so the 12 events, six starts and six ends, are polled for afterwards.
        QVERIFY(serieEnded.wait(TestSupport::PatienceMs));
        QTRY_COMPARE(events.size(), 12);
        QStringList expected;
        for (int i = 0; i < 6; ++i)
            expected << QStringLiteral("start %1").arg(i) << QStringLiteral("end %1").arg(i);
        // Overlapping uploads would show here as "start 0", "start 1" without an "end 0" between
        // them.
        QCOMPARE(events, expected);
        const QList<FakeRequest> posted = m_service.calls(PostFinger);
        QCOMPARE(posted.size(), 6);
        for (int i = 0; i < posted.size(); ++i)
            QVERIFY(posted.at(i).params.value("adddata").toString().startsWith(QString::number(i)));
        QCOMPARE(scanner.offlineCache()->indexes(), QList<int>({0, 1, 2, 3, 4, 5}));
        QTRY_VERIFY(scanner.canAnalyze());
        QVERIFY(!scanner.canStop());
    }

    // Removing, replacing and recalculating in a one-finger session, where an index identifies a
    // picture and stays fixed when others are removed.
    void oneFingerEdits()
    {
        Scanner scanner;
        scanner.startExperiment(ExperimentTypes::ONEFINGER_SCAN);
        for (int i = 0; i < 3; ++i)
            QVERIFY(capture(scanner));
        // The service refuses the first removal with a result of 1. The cache must then keep all
        // three pictures, or both sides would hold different sets.
        m_service.addReply(QStringLiteral("exp_removeFinger"), FakeReply::ofResult(1));
        QVERIFY(!scanner.removeFinger(1));
        QCOMPARE(scanner.offlineCache()->count(), 3);
        // The script is used up, so the service accepts. The remaining indexes are 0 and 2: the
        // gap stays open and picture 2 is not renumbered.
        QVERIFY(scanner.removeFinger(1));
        QCOMPARE(scanner.offlineCache()->indexes(), QList<int>({0, 2}));
        QCOMPARE(
            m_service.calls(QStringLiteral("exp_removeFinger")).last().params.value("num").toInt(),
            1);

        // A replaced picture keeps its index; the next capture appends after the last.
        QSignalSpy uploads(&scanner, &Scanner::startUploadFinger);
        scanner.editFinger(FingerType::FINGER_1R, 0, glowPicture(55), false, nullptr);
        QTRY_COMPARE(uploads.count(), 1);
        QCOMPARE(uploads.first().at(0).toInt(), 0);
        QTRY_VERIFY(scanner.canScan());
        QVERIFY(capture(scanner));
        // The new index is one after the highest, 2 + 1, and does not fill the free place 1. Using
        // the count of two pictures as the next index would overwrite picture 2.
        QCOMPARE(uploads.last().at(0).toInt(), 3);

        QSignalSpy recalc(&scanner, &Scanner::endRecalcFingers);
        // Chosen before the recalculation, because the current finger is what the request passes
        // on as its finger number.
        scanner.setCurrentFinger(FingerType::FINGER_3L);
        scanner.recalcFingers();
        QCOMPARE(recalc.count(), 1);
        QCOMPARE(recalc.first().at(0).toBool(), false);
        QCOMPARE(m_service.calls(QStringLiteral("exp_recalcFingers"))
                     .first()
                     .params.value("fingernum")
                     .toInt(),
            int(FingerType::FINGER_3L));
    }

    void ellipseUpFeedsTiltedFingersOnly()
    {
        // Works offline, so the adjusted pictures go through the normal path of a frame without
        // any request to the service.
        Scanner scanner;
        scanner.setOffline(true);
        scanner.startExperiment(ExperimentTypes::STRESSTEST_SCAN);
        QVERIFY(capture(scanner));
        // Both fingers lean.
        QSignalSpy uploads(&scanner, &Scanner::endUploadFinger);
        scanner.editFinger(FingerType::FINGER_4L, 0, glowPicture(40, 1.5, 0.8), false, nullptr);
        QTRY_COMPARE(uploads.count(), 1);
        // The second finger was never captured; editing index 1 adds it. Each edit is awaited
        // before the next, so that the counts tell the two apart.
        scanner.editFinger(FingerType::FINGER_4R, 1, glowPicture(40, 1.5, 0.8), false, nullptr);
        QTRY_COMPARE(uploads.count(), 2);
        Ellipse tilted;
        QVERIFY(scanner.offlineCache()->getFingerEllipse(1, &tilted));
        // Checks the starting point: if the picture were already upright, ellipseUp() would have
        // nothing to do and the rest of the test would prove nothing.
        QVERIFY(!qFuzzyCompare(tilted.theta(), Scanner::UprightTheta));
        uploads.clear();
        // Both leaning fingers are fed in again, each giving one finished upload, and the queue
        // has to run empty before the cache is read.
        scanner.ellipseUp();
        QTRY_COMPARE(uploads.count(), 2);
        QTRY_COMPARE(scanner.importQueueSize(), 0);
        Ellipse ellipse;
        for (int index : {0, 1}) {
            QVERIFY(scanner.offlineCache()->getFingerEllipse(index, &ellipse));
            QVERIFY(qFuzzyCompare(ellipse.theta(), Scanner::UprightTheta));
        }
        // Now both fingers are upright, so nothing may be queued. The queue is read directly after
        // the call, where a fed finger would still be waiting.
        scanner.ellipseUp();
        QCOMPARE(scanner.importQueueSize(), 0);
    }

    // The controller is shared, so a scanner also hears of frames asked for by others. The last
    // argument sends this frame under another scan id than the scanner's.
    void framesOfOtherScanIdsAreIgnored()
    {
        Scanner scanner;
        scanner.setOffline(true);
        scanner.startExperiment(ExperimentTypes::FULL_SCAN);
        QSignalSpy ready(m_controller, &DeviceController::imageReady);
        QSignalSpy uploads(&scanner, &Scanner::startUploadFinger);
        m_controller->sendImageToDevice(
            glowPicture(60), QDateTime::currentDateTime(), false, nullptr, 1);
        // Waits until the controller has really delivered the frame; the checks below would pass
        // trivially if it had not come yet.
        QVERIFY(ready.wait(TestSupport::PatienceMs));
        QCOMPARE(uploads.count(), 0);
        QCOMPARE(scanner.offlineCache()->count(), 0);
        QCOMPARE(scanner.currentFinger(), FingerType::FINGER_1R);
    }

    // The last two rows fix the order of the steps. Taking the inner separator out of
    // "!expdata!expdatasplitter!splitter!" joins the rest into a new one, so removal has to repeat
    // until none is left. In "!expdata\nsplitter!z" the separator appears only once the line break
    // is gone, so line breaks have to go first.
    void labelsAreCleaned_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("clean");
        QTest::newRow("plain") << "door opened"
                               << "door opened";
        QTest::newRow("field separator") << "a;b"
                                         << "a,b";
        QTest::newRow("line breaks") << "a\r\nb\nc"
                                     << "abc";
        QTest::newRow("record separator") << "x!expdatasplitter!y"
                                          << "xy";
        QTest::newRow("separator hidden in a separator") << "!expdata!expdatasplitter!splitter!"
                                                         << "";
        QTest::newRow("separator split by a line break") << "!expdata\nsplitter!z"
                                                         << "z";
    }

    void labelsAreCleaned()
    {
        QFETCH(QString, label);
        QFETCH(QString, clean);
        QCOMPARE(Scanner::cleanLabel(label), clean);
    }

    void captureIntervals()
    {
        Scanner scanner;
        // The emulator is no first-generation camera: every interval is offered.
        QCOMPARE(scanner.fpsList().size(), 9);
        QCOMPARE(scanner.fpsList().first(), QStringLiteral("Every 1 second"));
        QCOMPARE(scanner.findFPSIndex(7000), 4);
        // The list has the indexes 0 to 8. An index past either end gives the one-second interval
        // instead of an access outside the list.
        QCOMPARE(scanner.fpsInterval(9), 1000);
        QCOMPARE(scanner.fpsInterval(-1), 1000);
        scanner.setCaptureDelayTime(3000);
        QCOMPARE(scanner.captureDelayTime(), 3000);
        QCOMPARE(scanner.captureTimes()->captureDelayTimeGM2(), 3000);
        scanner.setCaptureDelayTime(1000);
    }

    // The limit lies between the two values tried: 29 counts as low, 30 no longer does. The
    // parameter is set on the shared controller, and the scanner reads it from there at each call.
    void battery()
    {
        Scanner scanner;
        QVERIFY(scanner.batteryPresent());
        m_controller->setParameter(QStringLiteral("battery"), 29);
        QCOMPARE(scanner.battery(), 29);
        QVERIFY(scanner.lowBattery());
        m_controller->setParameter(QStringLiteral("battery"), 30);
        QVERIFY(!scanner.lowBattery());
    }

    // A recorded series: one video frame per captured frame, read back frame by frame.
    void seriesIsRecorded()
    {
        // Starts without a video folder, so that the file list further down can be compared with
        // exactly one name.
        QDir(checkLocalDirectory(QStringLiteral("video"))).removeRecursively();
        Scanner scanner;
        scanner.setOffline(true);
        scanner.setRecordVideo(true);
        scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
        scanner.captureTimes()->setCaptureDelayTime(100);
        scanner.captureTimes()->setNumSkipTime(100);
        QList<QImage> frames;
        // Keeps the pictures as the scanner showed them; they are compared with the decoded video
        // at the end.
        connect(
            &scanner, &Scanner::imageReceived, this, [&](int) { frames.append(scanner.image()); });
        QSignalSpy ended(&scanner, &Scanner::endCalculate);
        scanner.startSerie(100, 5);
        QVERIFY(scanner.isVideoRecording());
        QVERIFY(ended.wait(TestSupport::PatienceMs));
        // The video has to be closed by the time endCalculate comes, since whoever receives that
        // signal may open the file.
        QVERIFY(!scanner.isVideoRecording());
        // All five frames are in the video, including the skipped one, which gives no data row.
        QCOMPARE(frames.size(), 5);

        // Named by the session's time, its first row, which its viewer looks for.
        const QStringList documents
            = QDir(cacheFolder()).entryList({QStringLiteral("off_*.gmd")}, QDir::Files);
        QCOMPARE(documents.size(), 1);
        DataFile session;
        QVERIFY(session.load(cacheFolder() + documents.first()));
        const QDateTime created = session.created().toLocalTime();
        // The document's creation time, the first row's time and the video's file name have to be
        // the same second; this is how a stored session finds its video.
        QCOMPARE(created.toSecsSinceEpoch(), qint64(scanner.firstDataTime()));
        const QFileInfo video(scanner.videoFileName());
        QCOMPARE(
            video.absolutePath() + QLatin1Char('/'), checkLocalDirectory(QStringLiteral("video")));
        // The name holds the local time to the minute and then the seconds since the epoch. The
        // second part keeps two series of the same minute apart.
        QCOMPARE(video.fileName(),
            QStringLiteral("Dynamic_%1_%2.mpg")
                .arg(created.toString(QStringLiteral("yyyy-MM-dd-hh-mm")))
                .arg(created.toSecsSinceEpoch()));
        QCOMPARE(QDir(checkLocalDirectory(QStringLiteral("video"))).entryList(QDir::Files),
            QStringList {video.fileName()});
        VideoDecoder decoder;
        QVERIFY2(decoder.open(video.absoluteFilePath()), qPrintable(decoder.errorString()));
        for (const QImage& frame : qAsConst(frames)) {
            const QImage read = decoder.readFrame();
            QCOMPARE(read.size(), frame.size());
            // The video coding loses detail, so the frames can't be compared for equality. The
            // differences of all pixels are added up instead, in a wide type, since a frame has
            // many pixels.
            long long difference = 0;
            for (int y = 0; y < frame.height(); ++y) {
                // Reads one byte per pixel, which holds for 8-bit grey pictures; a format with
                // more bytes per pixel would be compared in part.
                for (int x = 0; x < frame.width(); ++x)
                    difference += std::abs(frame.constScanLine(y)[x] - read.constScanLine(y)[x]);
            }
            // Allows an average difference below 3 grey levels per pixel: a frame of 100 by 100
            // pixels may sum up to less than 30000. Neighbouring frames swapped or repeated pass
            // if they look nearly alike, so the frame count is checked as well.
            QVERIFY(difference < 3LL * frame.width() * frame.height());
        }
        // A null picture marks the end of the video, so there is no frame beyond the five
        // captured.
        QVERIFY(decoder.readFrame().isNull());
        // The choice is remembered beyond this scanner, see videoRecordingIsRemembered, and would
        // make the following tests record too.
        scanner.setRecordVideo(false);
    }

    // A video that can't be written is said, and the series goes on without it.
    void videoThatCannotStart()
    {
        QDir data(getDataStorageDir());
        QDir(data.filePath(QStringLiteral("video"))).removeRecursively();
        // A plain file under the folder's name keeps the folder from being created, which makes
        // the recording fail without touching access rights.
        QVERIFY(ba2file(data.filePath(QStringLiteral("video")), "a file in the folder's place"));
        // Empties the log, so that the entry found below comes from this series and not from an
        // earlier test.
        DebugLogger::instance()->clear();
        Scanner scanner;
        scanner.setOffline(true);
        scanner.setRecordVideo(true);
        scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
        scanner.captureTimes()->setCaptureDelayTime(100);
        scanner.captureTimes()->setNumSkipTime(100);
        QSignalSpy ended(&scanner, &Scanner::endCalculate);
        scanner.startSerie(100, 3);
        // The failure is known as soon as startSerie() returns. The series itself still runs to
        // its end below and reports no error there.
        QVERIFY(!scanner.isVideoRecording());
        QVERIFY(scanner.isError());
        QVERIFY(scanner.errorString().startsWith(QStringLiteral("Can't start video recording: ")));
        QVERIFY(logEntries().contains(QStringLiteral("Can't start video recording.")));
        QVERIFY(ended.wait(TestSupport::PatienceMs));
        QCOMPARE(ended.first().at(0).toBool(), false);
        // Gives the name free again, so that later recordings can create their folder.
        QFile::remove(data.filePath(QStringLiteral("video")));
        scanner.setRecordVideo(false);
    }

    // An offline finger that can't be written is said at once, with its picture file, and is
    // not taken: nothing is sent, the finger before keeps its picture, and the same finger is
    // scanned again once there is room.
    void fingerThatCannotBeWrittenIsNotTaken()
    {
        Scanner scanner;
        scanner.setOffline(true);
        scanner.startExperiment(ExperimentTypes::FULL_SCAN);
        QVERIFY(capture(scanner));
        // Remembers the first picture's file and its bytes, to show later that the failed second
        // finger did not touch them.
        const QString first = scanner.offlineCache()->getFingerFileName(0);
        const QByteArray picture = file2ba(first);
        QVERIFY(!picture.isEmpty());
        QSignalSpy uploads(&scanner, &Scanner::startUploadFinger);
        bool told = false;
        {
            // The disk counts as full as long as this object lives. The frame has to arrive within
            // the block, so the waiting is done here as well, and the result is kept in a variable
            // outside for the checks that follow.
            FullDisk full;
            QVERIFY(full.active());
            scanner.scan();
            told = QTest::qWaitFor(
                [&scanner] { return scanner.isError(); }, TestSupport::PatienceMs);
        }
        QVERIFY(told);
        const QString error = scanner.errorString();
        // The message names the file of index 1, the finger being scanned, although that index
        // never enters the cache.
        QVERIFY2(
            error.contains(QDir::toNativeSeparators(scanner.offlineCache()->getFingerFileName(1))),
            qPrintable(error));
        QCOMPARE(uploads.count(), 0);
        QCOMPARE(scanner.offlineCache()->indexes(), QList<int>({0}));
        QCOMPARE(file2ba(first), picture);
        // The second finger of a full scan is still the current one: a finger that was not taken
        // must not move the session on.
        QCOMPARE(scanner.currentFinger(), FingerType::FINGER_2R);
        QTRY_VERIFY(scanner.canScan());
        QVERIFY(capture(scanner));
        QCOMPARE(scanner.offlineCache()->indexes(), QList<int>({0, 1}));
        QVERIFY(!file2ba(scanner.offlineCache()->getFingerFileName(1)).isEmpty());
    }

    // A finger taken again whose journal record can't be written is not taken either, and the
    // message names the journal: its picture was written and is gone again.
    void retakeWhoseJournalCannotBeWrittenNamesTheJournal()
    {
        Scanner scanner;
        scanner.setOffline(true);
        scanner.startExperiment(ExperimentTypes::STRESSTEST_SCAN);
        QVERIFY(capture(scanner));
        const QString journal = scanner.offlineCache()->journalFileName();
        // The journal's bytes before the retake. The failed record has to be taken out completely,
        // since a torn record at the end could make the journal unreadable at the next start.
        const QByteArray before = file2ba(journal);
        // A small picture fits, the journal's record does not.
        QImage small(8, 8, QImage::Format_Grayscale8);
        small.fill(200);
        bool told = false;
        {
            // The limit is counted from the journal's present size. Eight more bytes let a record
            // begin but not end, which is the case where a partly written record has to be undone.
            FullDisk full(QFileInfo(journal).size() + 8);
            QVERIFY(full.active());
            scanner.editFinger(FingerType::FINGER_4L, 0, small, false, nullptr);
            told = QTest::qWaitFor(
                [&scanner] { return scanner.isError(); }, TestSupport::PatienceMs);
        }
        QVERIFY(told);
        const QString error = scanner.errorString();
        QVERIFY2(error.contains(QDir::toNativeSeparators(journal)), qPrintable(error));
        // Both files take part in a retake. Naming the picture would send the user to a file that
        // was written without trouble.
        QVERIFY2(
            !error.contains(QStringLiteral(".png")) && !error.contains(QStringLiteral("picture")),
            qPrintable(error));
        QCOMPARE(file2ba(journal), before);
        // The finger stays in the cache with its earlier capture; a failed retake does not remove
        // it.
        QCOMPARE(scanner.offlineCache()->indexes(), QList<int>({0}));
    }

    // An offline session whose document can't be written stays the session's: after a crash
    // it is offered at the next start, whether its journal could take back the name it noted
    // for the document or not, and no name stays taken for it. Once there is room it is stored
    // once.
    void sessionThatCannotBeStoredStaysOffered_data()
    {
        // Two places where the disk can run out: after the document's name was noted and taken
        // back again, or right after the note, so that the journal still points to a document that
        // was never written.
        QTest::addColumn<bool>("takenBack");
        QTest::newRow("name taken back") << true;
        QTest::newRow("name left in the journal") << false;
    }

    void sessionThatCannotBeStoredStaysOffered()
    {
        QFETCH(bool, takenBack);
        Scanner scanner;
        scanner.setOffline(true);
        scanner.setUserName(QStringLiteral("Ann Lee"));
        scanner.startExperiment(ExperimentTypes::FULL_SCAN);
        QVERIFY(capture(scanner));
        const QString journal = scanner.offlineCache()->journalFileName();
        // Room in the journal for the note of "off_0.gmd" (and for taking it back), none for
        // the document. A record: its length, its kind, the name (length and text), its check.
        const qint64 note = 4 + 4 + 4 + 2 * 9 + 4;
        // Taking the name back is a record without text, 16 bytes. The note with the 9 characters
        // of "off_0.gmd", two bytes each, is 4 + 4 + 4 + 18 + 4 = 34. The limit therefore lies 50
        // or 34 bytes above the journal's size.
        const qint64 back = 4 + 4 + 4 + 4;
        QSignalSpy ended(&scanner, &Scanner::endCalculate);
        {
            FullDisk full(QFileInfo(journal).size() + note + (takenBack ? back : 0));
            QVERIFY(full.active());
            scanner.calculate();
        }
        QCOMPARE(ended.count(), 1);
        // The document fails in both rows, and the message names it. The session stays open with
        // its finger, which is what lets calculate() be called again below.
        QCOMPARE(ended.first().at(0).toBool(), true);
        QVERIFY2(scanner.errorString().contains(QStringLiteral("off_0.gmd")),
            qPrintable(scanner.errorString()));
        const QStringList reserved
            = QDir(cacheFolder()).entryList({QStringLiteral("off_*.gmd")}, QDir::Files);
        // If the name could be taken back, its place in the folder is free again. If not, the
        // reserved file remains, because the journal still refers to it.
        QCOMPARE(reserved, takenBack ? QStringList() : QStringList {QStringLiteral("off_0.gmd")});

        // The journal as a crash would leave it, found at the next start.
        const QString crashed = cacheFolder()
            + QStringLiteral("off_finger_%1_999999.journal")
                  .arg(QCoreApplication::applicationPid());
        // A copy, because the scanner goes on using its own journal. The name has this process's
        // number but a session number of its own.
        QVERIFY(QFile::copy(journal, crashed));
        const QList<InterruptedSessions::Session> found = InterruptedSessions::find();
        // Deleted before the checks, so that a failing one does not leave an interrupted session
        // for the tests after it.
        QFile::remove(crashed);
        // One session is offered although the scanner's own journal still exists; offering both
        // would let the same finger be stored twice.
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().userName, QStringLiteral("Ann Lee"));
        QCOMPARE(found.first().count, 1);
        // Looking for interrupted sessions also clears away the reserved name that no document
        // ever filled.
        QVERIFY(
            QDir(cacheFolder()).entryList({QStringLiteral("off_*.gmd")}, QDir::Files).isEmpty());

        // With room again the same session is stored on the second try. It gets the first name,
        // off_0.gmd, which shows that the failed try used none up.
        scanner.calculate();
        QCOMPARE(ended.count(), 2);
        QCOMPARE(ended.last().at(0).toBool(), false);
        QCOMPARE(QDir(cacheFolder()).entryList({QStringLiteral("off_*.gmd")}, QDir::Files),
            QStringList {QStringLiteral("off_0.gmd")});
        // init() deletes documents but not the journals and pictures of finger sessions, so these
        // are removed here together with the document.
        OfflineFingerCache::removeSessionFiles(cacheFolder() + QStringLiteral("off_0.gmd"));
    }

    // A series whose journal can't be started does not start, and says which file.
    void seriesWithoutItsJournalDoesNotStart()
    {
        Scanner scanner;
        scanner.setOffline(true);
        scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
        scanner.captureTimes()->setCaptureDelayTime(100);
        {
            FullDisk full;
            QVERIFY(full.active());
            // Fails within the call: the journal has to exist before the camera starts, because
            // rows without a journal would be lost in a crash. That is why nothing is awaited
            // below.
            scanner.startSerie(100, 5);
        }
        QVERIFY(scanner.isError());
        QVERIFY2(scanner.errorString().contains(
                     QDir::toNativeSeparators(ExperimentTempFile::fileName())),
            qPrintable(scanner.errorString()));
        // No empty journal may remain, since it would look like a series waiting for its upload.
        QVERIFY(!ExperimentTempFile::exists());
        QVERIFY(!scanner.expStarted());
        QVERIFY(!scanner.canStop());
        QVERIFY(scanner.canScan());
        // The scanner's state alone is not enough: the controller must not have been started
        // either, or frames would arrive without a session.
        QVERIFY(!m_controller->isSerie());
    }

    // The first row the journal can't take stops the series at once and says which file; the
    // journal keeps every row before it for the upload at the next start.
    void journalWriteFailureStopsTheSeries()
    {
        Scanner scanner;
        scanner.setOffline(true);
        scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
        scanner.captureTimes()->setCaptureDelayTime(100);
        scanner.captureTimes()->setNumSkipTime(100);
        // Optional, so that the disk can be filled in the middle of the series, from within the
        // frame handler, and freed again by reset() before the checks.
        std::optional<FullDisk> full;
        QStringList errors;
        // Collects the messages as they change. Storing the document fails afterwards and may
        // replace the text, so the first one is the one to check.
        connect(&scanner, &Scanner::errorStringChanged, this,
            [&] { errors.append(scanner.errorString()); });
        connect(&scanner, &Scanner::imageReceived, this, [&](int) {
            // Fills the disk once two rows are in the journal, so the third is the first that
            // can't be written. The second condition keeps later frames from setting it up again.
            if (scanner.dataRowCount() == 2 && !full)
                full.emplace();
        });
        QSignalSpy ended(&scanner, &Scanner::endCalculate);
        scanner.startSerie(100, 40);
        const bool endedAtAll = ended.wait(TestSupport::PatienceMs);
        // Room is made before anything is checked, so that the result of the wait is judged after
        // the disk is usable again.
        full.reset();
        QVERIFY(endedAtAll);
        QVERIFY(!errors.isEmpty());
        QVERIFY2(errors.first().contains(QDir::toNativeSeparators(ExperimentTempFile::fileName())),
            qPrintable(errors.first()));
        // Without the stop 39 rows would come, 40 frames less the skipped one. Fewer than 10 shows
        // that the series ended at the failure and not at its planned end.
        QVERIFY2(scanner.dataRowCount() < 10, qPrintable(QString::number(scanner.dataRowCount())));
        // With the disk still full the session document could not be written either: the
        // journal stays, with the rows written before the disk filled.
        QCOMPARE(ended.first().at(0).toBool(), true);
        ExperimentTempFile::Contents contents;
        QVERIFY(ExperimentTempFile::read(ExperimentTempFile::fileName(), contents));
        // The scanner's own data may already hold the row the journal refused, so just its first
        // two rows are compared with the file.
        QCOMPARE(contents.rows, environmentRows(scanner.environmentData()).mid(0, 2));
    }

    // The first scanner is gone before the second is created, so the second can know the choice
    // only from where it was stored. It is switched off again for the tests that follow.
    void videoRecordingIsRemembered()
    {
        {
            Scanner scanner;
            scanner.setRecordVideo(true);
        }
        Scanner again;
        QVERIFY(again.recordVideo());
        again.setRecordVideo(false);
    }

private:
    // One service for the whole run. It records the requests and hands out the scripted replies,
    // which is why both lists are cleared in init().
    FakeService m_service;
    // Set once in initTestCase() and used by the tests without being deleted by them. Parameters a
    // test changes on it, such as the battery level, stay for the next test.
    DeviceController* m_controller = nullptr;
};

// The class is declared in a source file and uses Q_OBJECT, so its generated moc code has to be
// included here, after the class is complete; without it the program does not link.
GLIMORA_TEST_MAIN(TestScanner)
#include "tst_scanner.moc"

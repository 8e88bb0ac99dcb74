/*
 * Runs DeviceInfoDialog against a fake service and checks the labels, the log and the request that
 * follow each kind of answer. The service address and the login are set once for the whole run,
 * while recorded requests and the log are emptied before each row, so a row sees only its own
 * traffic. A data-driven test queues one reply, opens the dialog, waits until the loading label
 * goes and compares the labels with the row's columns. A second test closes the dialog before its
 * delayed request is due and expects no call.
 */
#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/deployment.h"
#include "app/utils.h"
#include "badanswers.h"
#include "capture/deviceinfodialog.h"
#include "fakeservice.h"
#include "server/contentsourcemanager.h"
#include "server/networkmanager.h"
#include "widgets/informationlabel.h"

#include "testsupport.h"

#include <QLabel>
#include <QSignalSpy>

namespace {
const QString Method = QStringLiteral("dev_getDeviceInfo");

// The name must belong to a QLabel inside the dialog, because the result of the search is used
// without a check.
QString text(const QWidget& dialog, const char* name)
{
    return dialog.findChild<QLabel*>(QLatin1String(name))->text();
}

// The tests never show the dialog, so isVisible() would be false for all its children.
// isVisibleTo() tells whether the child would appear if the dialog were shown.
bool shown(const QWidget& dialog, const char* name)
{
    return dialog.findChild<QWidget*>(QLatin1String(name))->isVisibleTo(&dialog);
}

// Reads the file afresh on each call, so it sees lines logged since the last one. A log that
// cannot be opened counts as empty.
QString logText()
{
    QFile file(DebugLogger::instance()->getLogName());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

// The service's record of a camera, asked for with "dev_getDeviceInfo".
class TestDeviceInfoDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        AppConfig::instance()->load(getSettingsFileName());
        DebugLogger::instance()->setLogPath(QStringLiteral("logs"));
        QVERIFY(m_service.listen());
        // Must follow both load(), which reads the settings this value is set over, and listen(),
        // after which the service has an address to give.
        AppConfig::instance()->setValue(
            QLatin1String(Deployment::KeyServiceHost), m_service.address());
        ContentSourceManager::instance()->setLoginPass(QStringLiteral("bob"), QStringLiteral("h"));
    }

    void cleanupTestCase()
    {
        ContentSourceManager::free();
        NetworkManager::free();
    }

    // Qt Test calls this before each data row. Without it the check for exactly one call would
    // also count earlier rows, and a log line left by one row could satisfy the next.
    void init()
    {
        m_service.clearRequests();
        DebugLogger::instance()->clear();
    }

    void replies_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("initDate");
        QTest::addColumn<QString>("lastCapture");
        QTest::addColumn<QString>("lastCalibration");
        QTest::addColumn<QString>("sessions");
        QTest::addColumn<QString>("captures");
        QTest::addColumn<QString>("logged");

        // Expected dates come from the same formatting helper, so the rows check which field
        // reaches which label and not how a date is written.
        const QString first = formatExpTimes(1700000000, 0);
        // The three times lie 86400 seconds apart, so each label has its own source value. The
        // calibration time is sent as a string and must be read like the numbers beside it.
        QTest::newRow("record") << FakeReply::ofResult(QJsonObject {{"errorcode", 0},
            {"deviceinfo",
                QJsonObject {{"firststart", 1700000000}, {"laststart", 1700086400},
                    {"lastcalibration", "1700172800"}, {"expcount", 12}, {"scancount", 340}}}})
                                << false << first << formatExpTimes(1700086400, 0)
                                << formatExpTimes(1700172800, 0) << "12"
                                << "340" << QString();
        // Fields missing from a record that has a first start fall back by kind: dates to
        // "Unknown", counts to "0".
        QTest::newRow("never captured") << FakeReply::ofResult(QJsonObject {
            {"errorcode", 0}, {"deviceinfo", QJsonObject {{"firststart", 1700000000}}}})
                                        << false << first << "Unknown"
                                        << "Unknown"
                                        << "0"
                                        << "0" << QString();
        // The call itself succeeds here, so the log has an empty message and code 0 before the
        // service's own code; that is why two spaces follow "Err:". Compare the "call failed" row,
        // where both are filled.
        QTest::newRow("service error code")
            << FakeReply::ofResult(QJsonObject {{"errorcode", 3}}) << true << "Unknown"
            << "Unknown"
            << "Unknown"
            << "Unknown"
            << "Unknown"
            << "Err:  (0) errcode: 3";
        // An object with neither an error code nor a record is no error, yet the counts read
        // "Unknown" and not "0" as in a record that merely lacks them.
        QTest::newRow("no record") << FakeReply::ofResult(QJsonObject()) << false << "Unknown"
                                   << "Unknown"
                                   << "Unknown"
                                   << "Unknown"
                                   << "Unknown" << QString();
        // A first start of 0 makes the whole record count as unknown: the 5 sessions sent with it
        // must not appear.
        QTest::newRow("unused camera") << FakeReply::ofResult(
            QJsonObject {{"deviceinfo", QJsonObject {{"firststart", 0}, {"expcount", 5}}}})
                                       << false << "Unknown"
                                       << "Unknown"
                                       << "Unknown"
                                       << "Unknown"
                                       << "Unknown" << QString();
        // Answers that are no record are errors, never an empty record.
        QList<QPair<QString, QJsonValue>> unreadable = BadAnswers::nonObjects();
        for (const auto& code : BadAnswers::codesThatAreNoNumber())
            unreadable.append({code.first, QJsonObject {{"errorcode", code.second}}});
        // 0.5 is a JSON number but no whole one, so it must be refused instead of being cut to 0,
        // which would read as success.
        unreadable.append({QStringLiteral("code 0.5"), QJsonObject {{"errorcode", 0.5}}});
        for (const auto& answer : unreadable) {
            QTest::newRow(qPrintable(answer.first))
                << FakeReply::ofResult(answer.second) << true << "Unknown"
                << "Unknown"
                << "Unknown"
                << "Unknown"
                << "Unknown"
                << "Err: unexpected answer of dev_getDeviceInfo: ";
        }
        QTest::newRow("call failed") << FakeReply::ofError(-32000, "down") << true << "Unknown"
                                     << "Unknown"
                                     << "Unknown"
                                     << "Unknown"
                                     << "Unknown"
                                     << "Err: down (-32000)";
    }

    void replies()
    {
        QFETCH(FakeReply, reply);
        QFETCH(bool, error);
        QFETCH(QString, initDate);
        QFETCH(QString, lastCapture);
        QFETCH(QString, lastCalibration);
        QFETCH(QString, sessions);
        QFETCH(QString, captures);
        QFETCH(QString, logged);
        // Queued before the dialog exists, so the answer is ready whenever the request arrives.
        m_service.addReply(Method, reply);
        DeviceInfoDialog dialog("A0F3", "SN-77");
        QCOMPARE(text(dialog, "ChipIDLabel"), QStringLiteral("A0F3"));
        QCOMPARE(text(dialog, "SerialLabel"), QStringLiteral("SN-77"));
        // No event loop has run since the constructor, so this sees the state before any answer
        // can have come in.
        QVERIFY(shown(dialog, "LoadingLabel"));
        QVERIFY(!shown(dialog, "ErrorLabel"));
        QCOMPARE(dialog.findChild<InformationLabel*>("ErrorLabel")->labelStyle(),
            InformationLabel::Error);
        // Keeps processing events until the label goes, which lets the delayed request go out and
        // its answer come back.
        QTRY_VERIFY(!shown(dialog, "LoadingLabel"));

        QCOMPARE(shown(dialog, "ErrorLabel"), error);
        QCOMPARE(text(dialog, "InitDateLabel"), initDate);
        QCOMPARE(text(dialog, "LastCaptureLabel"), lastCapture);
        QCOMPARE(text(dialog, "LastCalLabel"), lastCalibration);
        QCOMPARE(text(dialog, "ExpCountLabel"), sessions);
        QCOMPARE(text(dialog, "ScansCountLabel"), captures);
        // An empty expectation skips the check; it does not demand an empty log.
        if (!logged.isEmpty())
            QVERIFY2(logText().contains(logged), qPrintable(logText()));
        const QList<FakeRequest> calls = m_service.calls(Method);
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.at(0).params.value("chipid").toString(), QStringLiteral("A0F3"));
        QCOMPARE(calls.at(0).login, QStringLiteral("bob"));
    }

    void closedEarlyAsksNothing()
    {
        {
            // The inner scope destroys the dialog before the request delay has passed. The single
            // round of events lets work already pending at opening run first.
            DeviceInfoDialog dialog("A0F3", "SN-77");
            QCoreApplication::processEvents();
        }
        // Proves that nothing happens: the request of an open dialog would go out 100 ms after
        // it opened; none goes out within twice that.
        QTest::qWait(2 * DeviceInfoDialog::RequestDelayMs);
        QVERIFY(m_service.calls(Method).isEmpty());
    }

private:
    FakeService m_service;
};

GLIMORA_TEST_MAIN(TestDeviceInfoDialog)
#include "tst_deviceinfodialog.moc"

/*
 * Runs both ends of a remote session against one fake relay: a tuner registers the emulated
 * camera, and an operator's web transport reads and writes through it. The checks look at the
 * relay's device list, the tuner's text events and the debug log. Camera, controller and relay are
 * shared, so a test that takes the camera away or changes the post-processing puts it back before
 * it ends. Where a step repeats, the spy is cleared first, because an old event with the same text
 * would satisfy the wait.
 */
#include "fakerelay.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/utils.h"
#include "device/devicecontroller.h"
#include "device/deviceworker.h"
#include "device/remotedevicetuner.h"
#include "device/tunedevicedialog.h"
#include "device/zeldevice.h"
#include "device/zelhardwareemulator.h"
#include "device/zelhardwareweb.h"
#include "server/userdata.h"

#include "testsupport.h"

#include <QHostAddress>
#include <QListWidget>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTextBoundaryFinder>

namespace {
const QString Chip = QLatin1String(ZelHardwareEmulator::ChipId);
// The length is given because the text holds a zero byte, at which a plain conversion would stop:
// 3 + 8 + 1 = 12 bytes. The literal is split because the "e" of "emulator" is a hex digit and
// would be taken into the escape before it.
const QByteArray ProbeAnswer("\x45\x00\x45"
                             "emulator\x19",
    12);

// A log that cannot be opened gives an empty string, so a check for an expected text fails instead
// of passing unnoticed.
QString logText()
{
    QFile file(DebugLogger::instance()->getLogName());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Takes the first argument of each recorded signal, which for textEvent is the line shown to the
// user.
QStringList events(const QSignalSpy& spy)
{
    QStringList texts;
    for (const QList<QVariant>& args : spy)
        texts.append(args.at(0).toString());
    return texts;
}

// Compares the end of the line, since a time stamp stands in front. This also keeps numbers apart:
// "Read bytes... 0" does not match a line that ends in "Read bytes... 10".
bool hasEvent(const QSignalSpy& spy, const QString& text)
{
    const QStringList texts = events(spy);
    return std::any_of(
        texts.cbegin(), texts.cend(), [&text](const QString& e) { return e.endsWith(text); });
}
} // namespace

// The device end of the relay with the emulator, driven by the relay transport of an operator.
class TestRemoteDeviceTuner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppConfig::instance()->load(getSettingsFileName());
        DebugLogger::instance()->setLogPath(QStringLiteral("logs"));
        UserData::instance()->setLogin(QStringLiteral("tech"));
        AppConfig::instance()->setValue(
            QStringLiteral("device/hardware"), QStringLiteral("Emulator"));
        // A tuner registers just while a camera is connected, so the emulator has to be up and the
        // relay listening before the first test.
        QTRY_VERIFY(DeviceController::instance()->connected());
        QVERIFY(m_relay.listen());
    }

    void cleanupTestCase() { DeviceController::free(); }

    void operatorDrivesTheCamera()
    {
        TuneDeviceDialog dialog(m_relay.url(), nullptr);
        // The spy attaches after the constructor has run and still expects "Device connected", so
        // the tuner has to report its first state from the event loop and not while it is being
        // built.
        QSignalSpy spy(dialog.tuner(), &RemoteDeviceTuner::textEvent);
        QTRY_VERIFY(m_relay.devices().contains(Chip));
        const QVariantMap registration = m_relay.registration(Chip);
        QCOMPARE(registration.value("login").toString(), QStringLiteral("tech"));
        QCOMPARE(registration.value("processImage").toString(), QStringLiteral("false"));
        QCOMPARE(registration.value("processImageContrast").toString(), QStringLiteral("0"));
        QVERIFY(hasEvent(spy, "Device connected"));
        QVERIFY(hasEvent(spy, "Connecting to host"));
        QVERIFY(hasEvent(spy, "Remote connection established"));
        // Each line is stamped year first, as the debug log's are, in every language.
        const QRegularExpression stamp(
            QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d "));
        for (const QString& event : events(spy))
            QVERIFY2(stamp.match(event).hasMatch(), qPrintable(event));

        ZelHardwareWeb web(m_relay.url());
        web.setWaitTime(1000);
        web.connectToHost();
        // The operator's side learns the cameras from the relay, so the list must have arrived
        // before one is chosen by its chip id and opened.
        QTRY_VERIFY(!web.items().isEmpty());
        web.setPrefferedName(Chip);
        QVERIFY(web.open(QIODevice::ReadWrite));

        // The probe written and its answer read back through the camera of this side.
        QCOMPARE(web.write(DeviceWorker::Probe), qint64(4));
        QCOMPARE(web.read(12), ProbeAnswer);
        QVERIFY(hasEvent(spy, "Write bytes... 4"));
        QVERIFY(hasEvent(spy, "Read bytes... 12"));

        // Post-processing from the operator: applied, no answer.
        web.setDeviceParameters({{"processImage", true}, {"processImageBrightness", 7}});
        QTRY_COMPARE(DeviceController::instance()
                         ->imageProcessParameters()
                         .value("processImageBrightness")
                         .toInt(),
            7);
        QVERIFY(hasEvent(spy, "Set image process parameters..."));
        // Put back because the controller keeps these values for the tests that follow.
        DeviceController::instance()->setImageProcessParameters(
            {{"processImage", false}, {"processImageBrightness", 0}});

        // A series holds the camera: the read is refused, not slipped in between frames.
        QSignalSpy ended(DeviceController::instance(), &DeviceController::endSerie);
        DeviceController::instance()->startSerie(100, 0, 7);
        QTRY_VERIFY(DeviceController::instance()->isSerie());
        QCOMPARE(web.read(12), QByteArray());
        // Stopping is not immediate: the series reports its end by a signal and the camera may be
        // released later still, so the next read waits for both.
        DeviceController::instance()->stopSerie();
        QTRY_COMPARE(ended.count(), 1);
        QTRY_VERIFY(!DeviceController::instance()->busy());
        QCOMPARE(web.read(12), ProbeAnswer);
        web.close();

        // The relay drops the connection: registered again a second later.
        spy.clear();
        m_relay.disconnectAll();
        QTRY_VERIFY(hasEvent(spy, "Remote connection closed"));
        QTRY_VERIFY(hasEvent(spy, "Remote connection established"));
        QTRY_VERIFY(m_relay.devices().contains(Chip));

        // The camera goes: the registration ends until it is back.
        spy.clear();
        // Asking for serial hardware is how the tests unplug the emulator; this counts on no
        // serial camera being attached.
        DeviceController::instance()->setPrefferedHardware(QStringLiteral("Serial"));
        QTRY_VERIFY(!DeviceController::instance()->connected());
        QTRY_VERIFY(hasEvent(spy, "Device disconnected"));
        QTRY_VERIFY(!m_relay.devices().contains(Chip));
        DeviceController::instance()->setPrefferedHardware(QStringLiteral("Emulator"));
        QTRY_VERIFY(DeviceController::instance()->connected());
        QTRY_VERIFY(m_relay.devices().contains(Chip));
    }

    void malformedRequests()
    {
        RemoteDeviceTuner tuner(m_relay.url(), nullptr);
        QSignalSpy spy(&tuner, &RemoteDeviceTuner::textEvent);
        QTRY_VERIFY(tuner.isRegistered());
        // Cleared once the registration is through, so that the events and answers counted below
        // come from the requests alone.
        spy.clear();
        DebugLogger::instance()->clear();

        // No resource id: answered as 0. Unknown actions and commands, and no object: silence.
        tuner.onTextMessageReceived(R"({"command":"send","action":"w","value":"wMAAwA=="})");
        tuner.onTextMessageReceived(R"({"command":"send","action":"x","value":4,"resourceId":3})");
        tuner.onTextMessageReceived(R"({"command":"getparams"})");
        tuner.onTextMessageReceived(R"(["send"])");
        // A negative length reads nothing but still gets an answer, with an empty value, unlike
        // the three requests before it.
        tuner.onTextMessageReceived(R"({"command":"send","action":"r","value":-5,"resourceId":9})");
        const QString log = logText();
        QVERIFY(
            log.contains(R"(sending: {"bytes":0,"command":"answer","resourceId":0,"value":4})"));
        QVERIFY(
            log.contains(R"(sending: {"bytes":0,"command":"answer","resourceId":9,"value":""})"));
        // Five requests and two answers: one for the first write, one for the last read.
        QCOMPARE(log.count("sending:"), 2);
        QCOMPARE(events(spy).size(), 2);
        QVERIFY(hasEvent(spy, "Write bytes... 4"));
        QVERIFY(hasEvent(spy, "Read bytes... 0"));

        // Post-processing of any type and size is held as the camera model takes it.
        tuner.onTextMessageReceived(
            R"({"command":"setparams","params":{"processImage":"yes",)"
            R"("processImageBrightness":1000,"processImageContrast":"x","other":1}})");
        const QVariantMap held = DeviceController::instance()->imageProcessParameters();
        // Values are converted, not rejected: a non-empty text such as "yes" counts as true, 1000
        // is cut to the upper limit, "x" holds no number and becomes 0. Unknown keys are dropped.
        QCOMPARE(held.value("processImage"), QVariant(true));
        QCOMPARE(held.value("processImageBrightness"), QVariant(ZelDevice::MaxBrightness));
        QCOMPARE(held.value("processImageContrast"), QVariant(0));
        QVERIFY(!held.contains("other"));
        DeviceController::instance()->setImageProcessParameters(
            {{"processImage", false}, {"processImageBrightness", 0}});
    }

    void noCameraNoConnection()
    {
        DeviceController::instance()->setPrefferedHardware(QStringLiteral("Serial"));
        QTRY_VERIFY(!DeviceController::instance()->connected());
        RemoteDeviceTuner tuner(m_relay.url(), nullptr);
        QSignalSpy spy(&tuner, &RemoteDeviceTuner::textEvent);
        QTRY_COMPARE(spy.count(), 1);
        QVERIFY(events(spy).at(0).endsWith("Device disconnected"));
        // Proves that nothing happens: without a camera the tuner tries no connection for a
        // while.
        QTest::qWait(1200);
        QCOMPARE(spy.count(), 1);
        QVERIFY(!tuner.isRegistered());
        // The tuner was built without a camera and must start connecting by itself once one
        // appears.
        DeviceController::instance()->setPrefferedHardware(QStringLiteral("Emulator"));
        QTRY_VERIFY(DeviceController::instance()->connected());
        QTRY_VERIFY(hasEvent(spy, "Device connected"));
        QTRY_VERIFY(hasEvent(spy, "Connecting to host"));
    }

    // A relay that cannot be reached: after three failed attempts one line names the relay,
    // the error and what to check; later failures do not repeat it.
    void unreachableRelayIsExplained()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        // The port is read while the server listens, as it would be 0 after close(). Closing then
        // leaves an address where nobody answers, so attempts are refused, the word the advice is
        // checked for.
        const QUrl relay(QStringLiteral("ws://127.0.0.1:%1/").arg(closed.serverPort()));
        closed.close();
        RemoteDeviceTuner tuner(relay, nullptr);
        QSignalSpy spy(&tuner, &RemoteDeviceTuner::textEvent);
        // Looks for the text anywhere in the line, because the advice goes on after the phrase
        // searched for.
        const auto count = [&spy](const QString& text) {
            const QStringList texts = events(spy);
            return int(std::count_if(texts.cbegin(), texts.cend(),
                [&text](const QString& e) { return e.contains(text); }));
        };
        const QString advice = QStringLiteral("could not be reached");
        QTRY_VERIFY(count(advice) == 1);
        // The advice comes with the failure that reaches the limit, before another attempt begins,
        // so the two numbers agree at this moment.
        QCOMPARE(
            count(QStringLiteral("Connecting to host")), RemoteDeviceTuner::FailuresBeforeAdvice);
        const QStringList texts = events(spy);
        const QString line = *std::find_if(texts.cbegin(), texts.cend(),
            [&advice](const QString& e) { return e.contains(advice); });
        QString shown = line;
        // U+2060 is the word joiner, invisible and forbidding a line break where it stands. It is
        // taken out so that the address can be compared as plain text.
        shown.remove(QChar(0x2060));
        QVERIFY2(shown.contains(relay.toString()) && shown.contains(QStringLiteral("refused"))
                && shown.contains(QStringLiteral("firewall")),
            qPrintable(shown));
        // The address is one piece that a wrapped line never breaks.
        const int start = line.indexOf(QStringLiteral("w") + QChar(0x2060) + QStringLiteral("s"));
        const int end = start + 2 * relay.toString().size() - 1;
        QVERIFY(start >= 0);
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, line);
        // A break may fall at either end of the address or outside it, but not between. After the
        // last boundary the finder returns -1, which ends the loop.
        for (int at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary())
            QVERIFY2(at <= start || at >= end, qPrintable(line.mid(start, at - start)));
        // With a limit of three this waits for a fifth attempt, so at least one more has failed
        // since the advice. Without that the unchanged count below would prove nothing.
        QTRY_VERIFY(count(QStringLiteral("Connecting to host"))
            > RemoteDeviceTuner::FailuresBeforeAdvice + 1);
        QCOMPARE(count(advice), 1);
    }

    void eventListKeepsTheNewest()
    {
        TuneDeviceDialog dialog(m_relay.url(), nullptr);
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("EventsList"));
        QVERIFY(list);
        QVERIFY(dialog.testAttribute(Qt::WA_DeleteOnClose));
        // Drops the lines the dialog has added itself. The loop below does not go back to the
        // event loop, so no line from the tuner gets between the numbers.
        list->clear();
        for (int i = 1; i <= 102; ++i)
            dialog.textEvent(QString::number(i));
        // The list is held at 101 lines and the oldest goes first: of 1 to 102 just the 1 is gone,
        // so item 0 is "2" and item 100 is "102".
        QCOMPARE(list->count(), 101);
        QCOMPARE(list->item(0)->text(), QStringLiteral("2"));
        QCOMPARE(list->item(100)->text(), QStringLiteral("102"));
        // Deleting on close suits a dialog made with new. This one is on the stack, so a close
        // must not delete it.
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    }

private:
    // One relay serves the whole class; tuners and operators meet there by using the same url().
    FakeRelay m_relay;
};

GLIMORA_TEST_MAIN(TestRemoteDeviceTuner)
#include "tst_remotedevicetuner.moc"

/*
 * Runs the device worker in its own thread against recorded cameras, the emulator and a relay made
 * for the purpose, and checks what it reports. The usual path is to start a harness, wait for the
 * connection, set a work mode, wait for its result, then stop the thread and compare the script
 * and the log. The harness gathers frames, connections and parameter lists, and the QTRY macros
 * keep the event loop running so that these can arrive. The log is shared by the tests and cleared
 * before each of them.
 */
#include "protocolscript.h"
#include "replaycamera.h"
#include "replaytransport.h"
#include "workerharness.h"

#include "app/debuglogger.h"
#include "device/relaylink.h"
#include "device/zelhardwareemulator.h"

#include "testsupport.h"

#include <QFile>

#include <chrono>
#include <future>
#include <mutex>
#include <utility>

namespace {
// A fixture that cannot be loaded ends the whole program with the reason, because no test could
// make sense of a script without its contents.
std::shared_ptr<ReplayScript> loadScript(const QString& name)
{
    auto script = std::make_shared<ReplayScript>();
    QString error;
    if (!script->load(TestSupport::dataPath(QStringLiteral("device/") + name), &error))
        qFatal("%s", qPrintable(error));
    return script;
}

// The bytes with which the worker begins to probe a camera. One test expects them as the first
// output, another sends them by hand.
const QByteArray ProbeBytes = QByteArray::fromHex("c00000c0");

// What the worker asked of a relay, recorded in the device thread.
struct RelayCalls
{
    // Guards both fields below: the device thread writes them while the test thread reads.
    std::mutex mutex;
    // Calls are appended, not overwritten, so a test can also tell how often the relay was called.
    QList<QVariantMap> parametersSent;
    // Stays null until a scan is asked for, so that waiting for the worker's thread here cannot
    // succeed too early.
    QThread* scannedIn = nullptr;
};

// A recorded camera behind a relay: the relay's operations under a name that no transport of
// the program has.
class ReplayRelay : public ReplayTransport, public RelayLink
{
public:
    // The record is shared with the test, so it can be read whatever the lifetime of the
    // transport. The name has to match the preferred hardware given to the harness.
    ReplayRelay(std::shared_ptr<ReplayScript> script, std::shared_ptr<RelayCalls> calls)
        : ReplayTransport(std::move(script), QStringLiteral("Elsewhere"), false)
        , m_calls(std::move(calls))
    {
    }

    // Hands out the object itself as the relay. This is how the worker gets at the relay
    // operations without knowing the class.
    RelayLink* relayLink() override { return this; }
    void connectToHost() override
    {
        const std::lock_guard<std::mutex> lock(m_calls->mutex);
        // Nothing is connected; only the calling thread is noted, since that is what the test is
        // about.
        m_calls->scannedIn = QThread::currentThread();
    }
    QVariantMap deviceParameters() const override
    {
        // A fixed value that the worker has to pass on with the connection and later send back
        // unchanged.
        return {{QStringLiteral("processImageLowIntencity"), 3}};
    }
    void setDeviceParameters(const QVariantMap& parameters) override
    {
        const std::lock_guard<std::mutex> lock(m_calls->mutex);
        m_calls->parametersSent.append(parameters);
    }

private:
    std::shared_ptr<RelayCalls> m_calls;
};
} // namespace

class TestDeviceWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DebugLogger::instance()->setLogPath(QStringLiteral("logs")); }

    // Without clearing, a line logged by an earlier test could satisfy a check in this one.
    void init() { DebugLogger::instance()->clear(); }

    void refusedProbes_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("bad checksum")
            << QStringLiteral("probe-bad-checksum.replay")
            << QStringLiteral("Can't get serial number: invalid checksum");
        QTest::newRow("unknown model") << QStringLiteral("probe-unknown-model.replay")
                                       << QStringLiteral("Wrong serial number: 12345678");
        // The expected line breaks off right after the colon: for an answer that is too short no
        // reason is given.
        QTest::newRow("short answer") << QStringLiteral("probe-short.replay")
                                      << QStringLiteral("Can't get serial number: \n");
    }

    void refusedProbes()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, logLine);
        auto script = loadScript(fixture);
        WorkerHarness harness(script);
        // The script being used up means only that the probe was answered. The worker's verdict
        // comes later, so the log is awaited as well.
        QTRY_VERIFY(script->finished());
        QTRY_VERIFY2(
            WorkerHarness::logText().contains(QStringLiteral("No suitable devices found.")),
            qPrintable(WorkerHarness::logText()));
        QVERIFY(harness.stop());
        QVERIFY2(WorkerHarness::logText().contains(logLine), qPrintable(WorkerHarness::logText()));
        // A refused camera must not be reported as opened, not even for a moment.
        QCOMPARE(harness.openings(), 0);
        QCOMPARE(script->written().left(4), ProbeBytes);
    }

    void probeIdentifiesTheModelAndCaptures()
    {
        auto script = loadScript(QStringLiteral("probe-replaycm.replay"));
        WorkerHarness harness(script);
        QTRY_VERIFY(harness.isConnected());
        const DeviceConnectionInfo info = harness.connections.last();
        QCOMPARE(info.chipId, QStringLiteral("ABCDEF01"));
        // 4 by 2 pixels at one byte each make 8 bytes, the length of the frame compared below.
        QCOMPARE(info.imageSize, QSize(4, 2));
        QCOMPARE(info.type, DeviceType::GLIMORA2);
        // The parameter read at open reaches the GUI side as a copy.
        QVERIFY(!harness.parameterLists.isEmpty());
        QCOMPARE(harness.parameterLists.last().at(0).value, QVariant(7));

        // Taken before the request, so a frame stamped with an earlier time would show a wrong
        // capture time.
        const QDateTime before = QDateTime::currentDateTime();
        harness.worker()->setWorkMode(DeviceWorker::GET_IMAGE);
        QTRY_COMPARE(harness.frames.size(), 1);
        QCOMPARE(harness.frames.at(0), QByteArray::fromHex("0102030405060708"));
        QVERIFY(harness.frameTimes.at(0) >= before);
        // The frame is sent before the worker goes back to idle, so having the frame is not enough
        // to know that the capture has ended.
        QTRY_COMPARE(harness.worker()->workMode(), DeviceWorker::IDLE);
        QVERIFY(harness.stop());
        // Compared once the thread has stopped, so bytes exchanged while closing are included.
        QVERIFY(script->mismatches().isEmpty());
        QVERIFY(script->finished());
        const QString log = WorkerHarness::logText();
        QVERIFY(log.contains(QStringLiteral("Device GLIMORA2 opened. ChipID: ABCDEF01 Serial: ")));
        QVERIFY(log.contains(QStringLiteral("Device closed")));
    }

    void emulatorOnlyWhenPreferred()
    {
        {
            // With no hardware preferred, the search must end without a device and without trying
            // the emulator. The block ends this harness before the next starts, and the log is
            // checked inside it, as the second half does log the emulator.
            WorkerHarness harness {QString()};
            QTRY_VERIFY(WorkerHarness::logText().contains(QStringLiteral("No suitable devices")));
            QVERIFY(harness.stop());
            QCOMPARE(harness.openings(), 0);
            QVERIFY(!WorkerHarness::logText().contains(QStringLiteral("Emulator hardware")));
        }
        WorkerHarness harness {QLatin1String(ZelHardwareEmulator::Name)};
        QTRY_VERIFY(harness.isConnected());
        const DeviceConnectionInfo info = harness.connections.last();
        QCOMPARE(info.type, DeviceType::EMULATOR);
        QCOMPARE(info.chipId, QLatin1String(ZelHardwareEmulator::ChipId));
        QCOMPARE(info.imageSize, QSize(370, 285));
        QVERIFY(info.haveFan);
        QVERIFY(harness.stop());
        const QString log = WorkerHarness::logText();
        // The spelling has to be the one the worker writes, or the line is not found.
        QVERIFY(log.contains(QStringLiteral("Preffered hardware: Emulator ()")));
        QVERIFY(log.contains(
            QStringLiteral("Device EMULATOR opened. ChipID: 490048000351373135383134 Serial: ")));
    }

    void directAccessBetweenOperations()
    {
        // The literal is split because a hex escape takes in all hex digits that follow: "\x45"
        // joined to "emulator" would swallow the "e". The length is given since the second byte is
        // zero: 3 + 8 + 1 = 12.
        const QByteArray answer("\x45\x00\x45"
                                "emulator\x19",
            12);
        WorkerHarness harness {QLatin1String(ZelHardwareEmulator::Name)};
        QTRY_VERIFY(harness.isConnected());
        DeviceWorker* worker = harness.worker();
        QCOMPARE(worker->writeDirect(ProbeBytes), qint64(4));
        QCOMPARE(worker->readDirect(12), answer);

        // A capture asked for: the read is served before or after it, not refused.
        worker->setWorkMode(DeviceWorker::GET_IMAGE);
        // No new probe is written before this read or the later ones, and the emulator still gives
        // the same 12 bytes. The read has to wait its turn with the capture instead of failing.
        QCOMPARE(worker->readDirect(12), answer);
        QTRY_COMPARE(harness.frames.size(), 1);

        // A series holds the camera: refused at once.
        worker->setSeriesDelayTime(50);
        // Zero sets no limit, so the series lasts until it is ended below and is surely running
        // during the two refused calls.
        worker->setSeriesMaxCaptures(0);
        worker->setWorkMode(DeviceWorker::SERIE);
        // A refusal shows as an empty array for a read and as zero bytes for a write.
        QCOMPARE(worker->readDirect(12), QByteArray());
        QCOMPARE(worker->writeDirect(ProbeBytes), qint64(0));
        worker->setWorkMode(DeviceWorker::END_SERIE);
        QTRY_COMPARE(worker->workMode(), DeviceWorker::IDLE);
        // Served again once the worker is idle, so the refusal leaves nothing behind.
        QCOMPARE(worker->readDirect(12), answer);
        QVERIFY(harness.stop());
    }

    // A capture asked for just as the worker ends the one before, its frame already sent, is a
    // capture of its own: the screen asks for the next one as soon as it has the frame.
    void captureAskedForAsThePreviousEnds()
    {
        WorkerHarness harness {QLatin1String(ZelHardwareEmulator::Name)};
        QTRY_VERIFY(harness.isConnected());
        DeviceWorker* worker = harness.worker();
        // Both waits are bounded by this, so a lost request fails the test instead of hanging
        // either thread.
        const auto patience = std::chrono::milliseconds(TestSupport::PatienceMs);
        // The two promises put the threads in step: "sent" tells the test that the first frame is
        // out, "asked" tells the device thread that the next request has been made.
        std::promise<void> sent;
        std::promise<void> asked;
        std::future<void> hasSent = sent.get_future();
        std::future<void> wasAsked = asked.get_future();
        // The device thread, having sent its first frame, waits there for the next request.
        bool first = true;
        QObject hook;
        // The connection must be direct: the lambda then runs in the device thread and holds it
        // between sending the frame and finishing the capture. Queued, it would run in the test
        // thread and stop nothing.
        connect(
            worker, &DeviceWorker::imageReceived, &hook,
            [&] {
                // Only the first frame takes part in the handshake. Setting a promise a second
                // time throws, so the second frame has to return here.
                if (!std::exchange(first, false))
                    return;
                sent.set_value();
                wasAsked.wait_for(patience);
            },
            Qt::DirectConnection);
        worker->setWorkMode(DeviceWorker::GET_IMAGE);
        QVERIFY(hasSent.wait_for(patience) == std::future_status::ready);
        // Made while the worker is held inside the first capture. If the end of that capture
        // simply reset the mode to idle, this request would be wiped out.
        worker->setWorkMode(DeviceWorker::GET_IMAGE);
        asked.set_value();
        QTRY_COMPARE(harness.frames.size(), 2);
        QTRY_COMPARE(worker->workMode(), DeviceWorker::IDLE);
        // Counted again after the worker is idle, which shows that the request led to one more
        // capture and no further ones.
        QCOMPARE(harness.frames.size(), 2);
        QVERIFY(harness.stop());
    }

    void seriesCountsAndSpacesItsCaptures()
    {
        WorkerHarness harness {QLatin1String(ZelHardwareEmulator::Name)};
        QTRY_VERIFY(harness.isConnected());
        DeviceWorker* worker = harness.worker();
        worker->setSeriesDelayTime(200);
        worker->setSeriesMaxCaptures(3);
        worker->setWorkMode(DeviceWorker::SERIE);
        QTRY_COMPARE(harness.endSeries, 1);
        QCOMPARE(harness.frames.size(), 3);
        QTRY_COMPARE(worker->workMode(), DeviceWorker::IDLE);
        // The counter starts from zero again after a series, so the next one gets its full number
        // of captures.
        QCOMPARE(worker->serieCounter(), 0);
        for (int i = 1; i < 3; ++i) {
            // The worker's clock runs in 40 ms steps.
            const qint64 gap = harness.frameTimes.at(i - 1).msecsTo(harness.frameTimes.at(i));
            // A step of the clock may be cut from the delay: with 200 ms and steps of 40 ms, a gap
            // of 160 ms is still right. Only the lower limit is checked, as a busy machine may
            // take longer.
            QVERIFY2(gap >= 200 - DeviceWorker::TickLength, qPrintable(QString::number(gap)));
        }

        // A write request is refused while a series runs.
        worker->setSeriesMaxCaptures(0);
        worker->setWorkMode(DeviceWorker::SERIE);
        worker->writeParams({{QStringLiteral("fan_timeout"), 5}});
        // The request must not replace the running mode, or the series would break off.
        QCOMPARE(worker->workMode(), DeviceWorker::SERIE);
        // Three frames are left from the first series, so five means that the second went on after
        // the refused write.
        QTRY_VERIFY(harness.frames.size() >= 5);
        worker->setWorkMode(DeviceWorker::END_SERIE);
        QTRY_COMPARE(harness.endSeries, 2);
        // Checked after the series has ended, so a write that was merely put off until then would
        // have a chance to show.
        QCOMPARE(harness.paramsSent, 0);
        QVERIFY(harness.stop());
    }

    void readsAndWritesParameters()
    {
        auto script = loadScript(QStringLiteral("params.replay"));
        WorkerHarness harness(script);
        QTRY_VERIFY(harness.isConnected());
        harness.worker()->readParams();
        QTRY_COMPARE(harness.paramsReceived, 1);
        // The 42 comes from the recorded answer, so the value was read from the camera and not
        // kept from before.
        QCOMPARE(harness.parameterLists.last().at(0).value, QVariant(42));

        // One value is large and one name is unknown to the camera. What may go out for them is
        // laid down in the script, and any other bytes turn up in its mismatches.
        harness.worker()->writeParams({{QStringLiteral("gain"), 300}, {QStringLiteral("none"), 1}});
        QTRY_COMPARE(harness.paramsSent, 1);
        QTRY_COMPARE(harness.worker()->workMode(), DeviceWorker::IDLE);
        QVERIFY(harness.stop());
        QVERIFY2(script->mismatches().isEmpty(), qPrintable(script->mismatches().join('\n')));
        QVERIFY(script->finished());
    }

    void lostAndRegained()
    {
        auto script = loadScript(QStringLiteral("lost-and-regained.replay"));
        WorkerHarness harness(script);
        QTRY_COMPARE(harness.openings(), 2);
        QVERIFY(harness.isConnected());
        // Opened, closed by the connection check, opened again.
        QCOMPARE(harness.connections.size(), 3);
        QVERIFY(!harness.connections.at(1).open);
        QCOMPARE(harness.parameterLists.last().at(0).value, QVariant(9));
        QVERIFY(!harness.tickers.isEmpty());
        QVERIFY(harness.stop());
        QVERIFY(script->mismatches().isEmpty());
        QCOMPARE(script->opens(), 2);
    }

    void failedCapturesCloseTheCamera_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("kept");
        QTest::newRow("camera keeps the picture")
            << QStringLiteral("bad-images-kept.replay") << true;
        QTest::newRow("camera keeps nothing")
            << QStringLiteral("bad-images-not-kept.replay") << false;
    }

    void failedCapturesCloseTheCamera()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, kept);
        auto script = loadScript(fixture);
        WorkerHarness harness(script);
        QTRY_VERIFY(harness.isConnected());
        // Five failures in a row are put up with and the camera stays open. Waiting for idle each
        // time makes sure that each request is a capture of its own.
        for (int i = 0; i < 5; ++i) {
            harness.worker()->setWorkMode(DeviceWorker::GET_IMAGE);
            QTRY_COMPARE(harness.worker()->workMode(), DeviceWorker::IDLE);
        }
        QVERIFY(harness.frames.isEmpty());
        QCOMPARE(harness.openings(), 1);
        const QDateTime before = QDateTime::currentDateTime();
        harness.worker()->setWorkMode(DeviceWorker::GET_IMAGE);
        // The sixth failure is one too many: the worker closes the camera and opens it again,
        // which makes two openings.
        QTRY_COMPARE(harness.openings(), 2);
        if (kept) {
            // No new capture is asked for after the reopening, so this frame is the lost picture
            // fetched from the camera.
            QTRY_COMPARE(harness.frames.size(), 1);
            QCOMPARE(harness.frames.at(0), QByteArray::fromHex("1112131415161718"));
            // Delivered with the time of the lost capture.
            QVERIFY(harness.frameTimes.at(0) >= before);
            // The upper limit tells the time of the request from that of the delivery, which comes
            // only after the camera has been reopened.
            QVERIFY(harness.frameTimes.at(0) < before.addSecs(1));
        }
        QTRY_VERIFY(script->finished());
        QVERIFY(harness.stop());
        QVERIFY2(script->mismatches().isEmpty(), qPrintable(script->mismatches().join('\n')));
        // Repeated after the stop, when no frame can follow any more.
        if (!kept)
            QVERIFY(harness.frames.isEmpty());
        const QString log = WorkerHarness::logText();
        QVERIFY(log.contains(QStringLiteral("Error receiving image...")));
        // The loss is logged only if the picture could not be recovered.
        QCOMPARE(log.contains(QStringLiteral("Capture lost")), !kept);
    }

    // The worker finds the relay's operations by the capability, not by the transport's name:
    // the remote post-processing at open, the local one handed back, the scan in its thread.
    void relayOperationsReachWhateverTransportHasThem()
    {
        auto calls = std::make_shared<RelayCalls>();
        auto script = ProtocolScript::script(ProtocolScript::probe("emulator"));
        // The lambda copies both shared pointers, so the relay it creates writes to the same
        // record that the test reads.
        WorkerHarness harness(
            [script, calls]() -> QVector<ZelHardware*> { return {new ReplayRelay(script, calls)}; },
            QStringLiteral("Elsewhere"));
        QTRY_VERIFY(harness.isConnected());
        QCOMPARE(harness.connections.last().imageProcessParameters.value(
                     QStringLiteral("processImageLowIntencity")),
            QVariant(3));

        // Returns a copy made under the lock. QTRY_COMPARE calls it again on each attempt and so
        // sees what the device thread has added since.
        const auto sent = [&calls] {
            const std::lock_guard<std::mutex> lock(calls->mutex);
            return calls->parametersSent;
        };
        const auto scannedIn = [&calls] {
            const std::lock_guard<std::mutex> lock(calls->mutex);
            return calls->scannedIn;
        };

        harness.worker()->setBrightnessAndContrast(10, 40);
        QTRY_COMPARE(sent().size(), 1);
        QCOMPARE(sent().at(0).value(QStringLiteral("processImage")), QVariant(true));
        QCOMPARE(sent().at(0).value(QStringLiteral("processImageBrightness")), QVariant(10));
        // The 3 that the relay reported at opening is sent back together with the new brightness,
        // so adjusting the picture does not lose the remote setting.
        QCOMPARE(sent().at(0).value(QStringLiteral("processImageLowIntencity")), QVariant(3));

        harness.worker()->startRemoteScan();
        // The worker lives in the device thread, so equality shows that the scan ran there and not
        // in the thread that asked for it.
        QTRY_COMPARE(scannedIn(), harness.worker()->thread());
        QVERIFY(harness.stop());
    }

    void stopsPromptly()
    {
        WorkerHarness harness {QLatin1String(ZelHardwareEmulator::Name)};
        QTRY_VERIFY(harness.isConnected());
        // No delay and no limit keep the worker capturing without a break, the hardest state to
        // stop it in.
        harness.worker()->setSeriesDelayTime(0);
        harness.worker()->setSeriesMaxCaptures(0);
        harness.worker()->setWorkMode(DeviceWorker::SERIE);
        QTRY_VERIFY(harness.frames.size() > 2);
        QVERIFY(harness.stop(30000));
        // The report of the closing has to pass through the event loop, so it may still be on its
        // way after stop() has returned.
        QTRY_VERIFY(!harness.connections.last().open);
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestDeviceWorker)
#include "tst_deviceworker.moc"

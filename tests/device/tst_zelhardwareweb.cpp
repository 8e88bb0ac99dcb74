/*
 * Tests the transport that reaches a camera through a WebSocket relay. A request goes from the
 * transport to a fake relay, on to a fake device end that plays a replay script, and the answer
 * comes back the same way. In the rig all of these share the test's thread, so waiting has to run
 * the event loop or no answer could arrive. The relay can hold, drop or replace answers to bring
 * about time-outs and odd replies. The last test puts the device worker on top of the same chain.
 */
#include "fakedeviceend.h"
#include "fakerelay.h"
#include "protocolscript.h"
#include "replaytransport.h"
#include "workerharness.h"

#include "app/debuglogger.h"
#include "device/zelhardwareweb.h"

#include "testsupport.h"

#include <QElapsedTimer>
#include <QTimer>

using namespace ProtocolScript;

namespace {
const QString Camera = QStringLiteral("CAM-3");

// The parameters the device end registers with. Tests look the keys up literally, so their
// spelling must stay the same on both sides.
QVariantMap processing()
{
    return {{QStringLiteral("processImage"), true}, {QStringLiteral("processImageBrightness"), 5},
        {QStringLiteral("processImageContrast"), 0},
        {QStringLiteral("processImageLowIntencity"), 2}};
}

// A relay, a device end playing the script and the relay transport, all in the test's thread.
struct Rig
{
    explicit Rig(const QByteArray& conversation = QByteArray())
        : script(ProtocolScript::script(conversation))
        , device(script)
    {
        // The relay has to listen before its url() is handed to the transport and the device end.
        // A constructor can't report a failure through QVERIFY, hence qFatal.
        if (!relay.listen())
            qFatal("The fake relay can't listen");
        web.reset(new ZelHardwareWeb(relay.url()));
        device.connectTo(relay.url(), Camera, processing());
    }

    // Connected, listed and opened as the device thread does it.
    bool open()
    {
        web->connectToHost();
        // The list comes through the event loop, so this must not be a blocking sleep. The camera
        // has to be listed before it is chosen and opened.
        if (!QTest::qWaitFor([this] { return !web->items().isEmpty(); }, TestSupport::PatienceMs))
            return false;
        web->setPrefferedName(Camera);
        return web->open(QIODevice::ReadWrite);
    }

    // Members are destroyed from the bottom up: the transport goes first and the relay last, after
    // both of its clients. The script comes before the device end, which is constructed from it.
    FakeRelay relay;
    std::shared_ptr<ReplayScript> script;
    FakeDeviceEnd device;
    std::unique_ptr<ZelHardwareWeb> web;
};
} // namespace

class TestZelHardwareWeb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DebugLogger::instance()->setLogPath(QStringLiteral("logs")); }
    void init() { DebugLogger::instance()->clear(); }

    void listsRegisteredDevices()
    {
        Rig rig;
        FakeDeviceEnd other(rig.script);
        other.connectTo(rig.relay.url(), QStringLiteral("CAM-1"), processing());
        rig.web->connectToHost();
        QTRY_COMPARE(rig.web->items().size(), 2);
        const QVector<ZelHardwareItem> items = rig.web->items();
        // CAM-1 comes first although the rig's CAM-3 was told to connect before it.
        QCOMPARE(items.at(0).id, QStringLiteral("CAM-1"));
        QCOMPARE(items.at(0).name, QStringLiteral("CAM-1"));
        QCOMPARE(items.at(1).id, Camera);
        QCOMPARE(items.at(1).serial, QStringLiteral("tester"));
        QCOMPARE(items.at(1).info, QStringLiteral("Web device"));
        QVERIFY(rig.web->checkConnection());
        QVERIFY(rig.web->listDevices());
        QVERIFY(WorkerHarness::logText().contains(QStringLiteral("Send list message")));

        // Handing messages straight to the slot allows content the relay would not send. An empty
        // list clears the items, and a value that is not an object counts as empty.
        rig.web->onTextMessageReceived(QStringLiteral("{\"command\":\"list\",\"value\":{}}"));
        QVERIFY(rig.web->items().isEmpty());
        rig.web->onTextMessageReceived(QStringLiteral("{\"command\":\"list\",\"value\":3}"));
        QVERIFY(rig.web->items().isEmpty());
        // Not JSON, not an object, unknown: ignored.
        rig.web->onTextMessageReceived(QStringLiteral("{\"command\":"));
        rig.web->onTextMessageReceived(QStringLiteral("[1, 2]"));
        rig.web->onTextMessageReceived(QStringLiteral("{\"command\":\"reboot\"}"));
    }

    void opensWithTheRemoteParameters()
    {
        Rig rig;
        QVERIFY(rig.open());
        QCOMPARE(rig.web->getName(), QStringLiteral("Web"));
        QVERIFY(!rig.web->autoConnect());
        // The listed identifier names the camera in every request: its chip id.
        QCOMPARE(rig.web->chipID(), Camera);
        const QVariantMap parameters = rig.web->deviceParameters();
        QCOMPARE(parameters.value(QStringLiteral("processImageBrightness")).toInt(), 5);
        QCOMPARE(parameters.value(QStringLiteral("processImageLowIntencity")).toInt(), 2);
        // All four registered parameters arrive, not just the two looked at above.
        QCOMPARE(parameters.size(), 4);
        rig.web->close();
        QVERIFY(rig.web->deviceParameters().isEmpty());
        QVERIFY(rig.web->chipID().isEmpty());
    }

    void failedOpeningListsAgain()
    {
        Rig rig;
        rig.relay.ignoreGetParams();
        // The unanswered request runs into its time-out, so a short wait keeps the test quick.
        rig.web->setWaitTime(300);
        QVERIFY(!rig.open());
        QVERIFY(rig.web->lastError().isEmpty());
        // Counted after the failed opening returned, so a higher count later means that the
        // transport asked for the list again by itself.
        const int lists = WorkerHarness::logText().count(QStringLiteral("Send list message"));
        QTRY_VERIFY(WorkerHarness::logText().count(QStringLiteral("Send list message")) > lists);
    }

    void readsAndWritesThroughTheRelay()
    {
        Rig rig(probe("glimora3"));
        QVERIFY(rig.open());
        QCOMPARE(rig.web->write(QByteArray::fromHex("c00000c0")), qint64(4));
        // Twelve bytes: three leading ones, the eight letters of the name and a final XOR byte.
        QCOMPARE(rig.web->read(12), QByteArray::fromHex("450045") + withXor("glimora3"));
        QVERIFY(rig.script->mismatches().isEmpty());
        QVERIFY(rig.script->finished());
        QCOMPARE(rig.web->read(0), QByteArray());
        // One write and one read. Reading 0 bytes was settled without asking the relay.
        QCOMPARE(rig.relay.sendRequests(), 2);
        const QString log = WorkerHarness::logText();
        QVERIFY(log.contains(QStringLiteral("sending: {\"action\":\"w\",\"command\":\"send\"")));
        QVERIFY(log.contains(QStringLiteral("received: {\"bytes\":0,\"command\":\"answer\"")));
    }

    void pendingBytesAreFetchedAtOnce()
    {
        QByteArray reply;
        // 312 bytes are the 12 read first plus the 300 left over. The values wrap after 255, so
        // byte 256 is 0 again.
        for (int i = 0; i < 312; ++i)
            reply.append(char(i));
        Rig rig(hostSends(QByteArray(1, 0x01)) + cameraSends(reply));
        QVERIFY(rig.open());
        rig.web->write(QByteArray(1, 0x01));
        QCOMPARE(rig.web->read(12), reply.left(12));
        // The write, the read and one read of the 300 bytes the answer reported.
        QCOMPARE(rig.relay.sendRequests(), 3);
        QCOMPARE(rig.web->bytesAvailable(), qint64(300));
        // Served from the bytes already fetched, which is why the request count below is still 3.
        QCOMPARE(rig.web->read(300), reply.mid(12));
        QCOMPARE(rig.relay.sendRequests(), 3);
    }

    void lateAnswerIsDropped()
    {
        Rig rig(hostSends(QByteArray(1, 0x01)) + cameraSends(QByteArray::fromHex("aabb")));
        QVERIFY(rig.open());
        rig.web->setWaitTime(1000);
        // The answer is held for 1500 ms but the write waits 1000 ms, so it arrives about 500 ms
        // into the read that follows. The read must not take it for its own.
        rig.relay.holdAnswers(1500);
        // The write's answer comes after the write gave up waiting for it.
        QCOMPARE(rig.web->write(QByteArray(1, 0x01)), qint64(0));
        // The write reported 0 bytes, yet the command had reached the camera, which is why there
        // is a reply to read.
        QCOMPARE(rig.web->read(2), QByteArray::fromHex("aabb"));
        QVERIFY(WorkerHarness::logText().contains(QStringLiteral("Late answer dropped")));
    }

    void answerWithoutValue()
    {
        Rig rig;
        QVERIFY(rig.open());
        // A reply without a value ends the wait but brings nothing: no data for the read, a count
        // of 0 for the write.
        rig.relay.answerWith({{QStringLiteral("command"), QStringLiteral("answer")}});
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(rig.web->read(4), QByteArray());
        QCOMPARE(rig.web->write("abcd"), qint64(0));
        // Each was answered, not left to the time-out.
        QVERIFY(timer.elapsed() < ZelHardwareWeb::DefaultWaitTime);
    }

    void stopEndsTheWait()
    {
        Rig rig(hostSends("x"));
        QVERIFY(rig.open());
        // With its answer dropped, the write can end early only through the stop.
        rig.relay.dropNextAnswer();
        // Stopped while it waits for the answer: once the relay has the request.
        const int before = rig.relay.sendRequests();
        QTimer watch;
        // The timer fires while write() waits, because that wait runs the event loop. Watching the
        // request count instead of sleeping a fixed time makes sure that the write is already
        // under way.
        connect(&watch, &QTimer::timeout, rig.web.get(), [&] {
            if (rig.relay.sendRequests() > before) {
                watch.stop();
                rig.web->stop();
            }
        });
        watch.start(10);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(rig.web->write("x"), qint64(0));
        QVERIFY(timer.elapsed() < ZelHardwareWeb::DefaultWaitTime);
    }

    void forwardsParameters()
    {
        Rig rig;
        QVERIFY(rig.open());
        // The device end does not answer: the request waits its whole time.
        rig.web->setWaitTime(300);
        const QVariantMap parameters {{QStringLiteral("processImageContrast"), 40}};
        rig.web->setDeviceParameters(parameters);
        // The parameters reach the device end even though the request itself gets no answer.
        QTRY_COMPARE(rig.device.receivedParameters.size(), 1);
        QCOMPARE(rig.device.receivedParameters.at(0), parameters);
        QVERIFY(!WorkerHarness::logText().contains(QStringLiteral("Late answer dropped")));
    }

    void reconnectsAfterDisconnection()
    {
        Rig rig;
        rig.web->connectToHost();
        QTRY_VERIFY(rig.web->checkConnection());
        rig.relay.disconnectAll();
        // The loss must be seen first, or the next wait could pass on the old connection. Nothing
        // calls connectToHost() again: the transport reconnects by itself.
        QTRY_VERIFY(!rig.web->checkConnection());
        QVERIFY(WorkerHarness::logText().contains(QStringLiteral("Disconnected")));
        QTRY_VERIFY(rig.web->checkConnection());
        QVERIFY(WorkerHarness::logText().contains(QStringLiteral("Connected to: ws://127.0.0.1:")));
    }

    void unreachableRelay()
    {
        // No rig here, as no relay must be listening. The failure is reported later, through the
        // event loop, and shows in the log.
        ZelHardwareWeb web(QUrl(QStringLiteral("ws://127.0.0.1:1/")));
        web.connectToHost();
        QTRY_VERIFY(WorkerHarness::logText().contains(QStringLiteral("Connection error: ")));
        QVERIFY(!web.checkConnection());
        QVERIFY(web.items().isEmpty());
    }

    // The device worker drives a third-generation camera over the relay as over any transport.
    void workerDrivesARemoteCamera()
    {
        FakeRelay relay;
        QVERIFY(relay.listen());
        const QByteArray list = parameterList(textRecord("chip_id", Camera.toLatin1())
            + intRecord("width", 4) + intRecord("height", 2) + intRecord("fan_on", 0));
        // The conversation in order: probe, parameter list, image. The image's pairs 04 05 and 04
        // 09 are four pixels of 5 and four of 9, which fill the 4 by 2 picture.
        auto script
            = ProtocolScript::script(probe("glimora3") + hostSends(QByteArray(1, char(0xC1)))
                + cameraSends(list) + hostSends(QByteArray(1, char(0xC2)))
                + cameraSends(QByteArray::fromHex("01010405"
                                                  "0409")));
        FakeDeviceEnd device(script);
        device.connectTo(relay.url(), Camera, processing());
        // The camera must be registered before the worker's transport asks for the list.
        QTRY_COMPARE(relay.devices(), QStringList {Camera});

        const QUrl url = relay.url();
        // The address is captured by value, so the factory needs nothing from the relay object
        // when it runs.
        WorkerHarness harness(
            [url]() -> QVector<ZelHardware*> { return {new ZelHardwareWeb(url)}; },
            QStringLiteral("Web"));
        QTRY_COMPARE(harness.worker()->availableHardware().size(), 1);
        // The scan can start only once the remote camera is listed, and an image can be asked for
        // only once it is connected.
        harness.worker()->startRemoteScan();
        QTRY_VERIFY(harness.isConnected());
        const DeviceConnectionInfo info = harness.connections.last();
        QCOMPARE(info.type, DeviceType::GLIMORA3);
        QCOMPARE(info.chipId, Camera);
        QCOMPARE(info.imageSize, QSize(4, 2));
        QCOMPARE(info.imageProcessParameters.value(QStringLiteral("processImageLowIntencity")),
            QVariant(2));

        harness.worker()->setWorkMode(DeviceWorker::GET_IMAGE);
        QTRY_COMPARE(harness.frames.size(), 1);
        // Brightness 5 without contrast does nothing; pixels below 2 would become 0.
        QCOMPARE(harness.frames.at(0), QByteArray::fromHex("0505050509090909"));
        QVERIFY(harness.stop());
        QVERIFY2(script->mismatches().isEmpty(), qPrintable(script->mismatches().join('\n')));
        QVERIFY(script->finished());
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestZelHardwareWeb)
#include "tst_zelhardwareweb.moc"

/*
 * Plays scripted and recorded conversations to the device worker and checks which camera model it
 * opens and what passes between them. A script holds the bytes of both sides in order; the replay
 * notes departures from it as mismatches, and the harness collects what the worker reports. The
 * tests wait for the worker to reach a state, stop it and then judge the script, since a running
 * worker may still be talking.
 */
#include "protocolscript.h"
#include "replaytransport.h"
#include "workerharness.h"

#include "app/debuglogger.h"
#include "device/zelhardwareftdi.h"

#include "testsupport.h"

using namespace ProtocolScript;

namespace {
// Answers shared by several scripts. The first two generations get the same size block, and both
// rows expect a 6x4 picture from it.
const QByteArray SizeCopy = QByteArray::fromHex("000800060006000401");
const QByteArray State = QByteArray::fromHex("040080032010");

// The opening exchanges of a first generation camera, in the order the worker asks for them. The
// chip id is not among them: callers put it in front as a line of its own.
QByteArray firstGeneration()
{
    return probe("05vidcam") + exchange(0xCF, 0, 0, SizeCopy) + exchange(0xC1, 0, 0, State);
}
} // namespace

// The probe's model id picks the camera model, which then opens over the same transport.
class TestModelProbe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DebugLogger::instance()->setLogPath(QStringLiteral("logs")); }
    // Each test and data row starts with an empty log, so a message found there was written by
    // that row.
    void init() { DebugLogger::instance()->clear(); }

    void modelById_data()
    {
        QTest::addColumn<bool>("providesChipId");
        QTest::addColumn<QByteArray>("conversation");
        // The enum travels as an int, which QTest can store and print without a registered
        // metatype.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("chipId");
        QTest::addColumn<QSize>("size");
        // Room for the state polls of the first generation's ticker.
        QTest::newRow("05vidcam, chip id from the transport")
            << true
            << QByteArray("chip 1A2B3C4D\n") + firstGeneration() + exchange(0xC1, 0, 0, State)
                + exchange(0xC1, 0, 0, State) + exchange(0xC1, 0, 0, State)
            << int(DeviceType::GLIMORA) << QStringLiteral("1A2B3C4D") << QSize(6, 4);
        // The second generation sends its chip id as 12 raw bytes, expected as 24 upper-case hex
        // digits. No spare exchanges follow, so this script must be used up.
        QTest::newRow("tkorvane") << false
                                  << probe("tkorvane") + exchange(0xCF, 0, 0, SizeCopy)
                + exchange(0xC1, 1, 0, QByteArray::fromHex("4001023412"))
                + exchange(0xC1, 0, 0, State) + exchange(0xC0, 1, 0, QByteArray(1, 0x01))
                + exchange(0xC0, 2, 0, QByteArray(16, 'F'))
                + exchange(0xC0, 3, 0, QByteArray::fromHex("0aff00112233445566778899"))
                                  << int(DeviceType::GLIMORA2)
                                  << QStringLiteral("0AFF00112233445566778899") << QSize(6, 4);
        // The third generation answers one request with a list of named records, and the chip id
        // and the 40x30 size are taken from them.
        QTest::newRow("glimora3") << false
                                  << probe("glimora3") + hostSends(QByteArray(1, char(0xC1)))
                + cameraSends(parameterList(textRecord("chip_id", "C3C3") + intRecord("width", 40)
                    + intRecord("height", 30) + textRecord("device_type", "Glimora Quor")
                    + intRecord("fan_on", 0)))
                                  << int(DeviceType::QUOR) << QStringLiteral("C3C3")
                                  << QSize(40, 30);
        // The script ends with the probe: the emulator's chip id and its 370x285 size do not come
        // over the transport.
        QTest::newRow("emulator") << false << probe("emulator") << int(DeviceType::EMULATOR)
                                  << QStringLiteral("490048000351373135383134") << QSize(370, 285);
    }

    void modelById()
    {
        QFETCH(bool, providesChipId);
        QFETCH(QByteArray, conversation);
        QFETCH(int, type);
        QFETCH(QString, chipId);
        QFETCH(QSize, size);
        auto replay = script(conversation);
        WorkerHarness harness(replay, QString(), providesChipId);
        QTRY_VERIFY(harness.isConnected());
        const DeviceConnectionInfo info = harness.connections.last();
        QCOMPARE(int(info.type), type);
        QCOMPARE(info.chipId, chipId);
        QCOMPARE(info.imageSize, size);
        // Stopped before the script is judged, so that no late exchange changes the outcome
        // between the checks.
        QVERIFY(harness.stop());
        QVERIFY2(replay->mismatches().isEmpty(), qPrintable(replay->mismatches().join('\n')));
        // The first generation keeps polling the state, so how many of the spare answers are used
        // depends on timing. The other models must have played their script to the end.
        if (type != DeviceType::GLIMORA)
            QVERIFY(replay->finished());
        QCOMPARE(harness.needToFixDriver, 0);
    }

    // Recorded sessions: the worker reads, writes and captures as the controller asks.
    void readsWritesAndCaptures_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("second generation")
            << QStringLiteral("glimora2-session.replay")
            << QVariantMap {{QStringLiteral("pulsewidth"), 30}}
            << QByteArray::fromHex("090a0b0c0d0e111213141516191a1b1c1d1e212223242526");
        QTest::newRow("third generation") << QStringLiteral("glimora3-session.replay")
                                          << QVariantMap {{QStringLiteral("hi_volt"), 300}}
                                          << QByteArray::fromHex("0505050909090909");
    }

    void readsWritesAndCaptures()
    {
        QFETCH(QString, fixture);
        QFETCH(QVariantMap, values);
        QFETCH(QByteArray, frame);
        auto replay = ProtocolScript::fixture(fixture);
        WorkerHarness harness(replay);
        QTRY_VERIFY(harness.isConnected());
        DeviceWorker* worker = harness.worker();
        // A recording has one fixed order, so each request waits for the one before it. The
        // counter may rise before the worker is idle again, hence the second wait: a request made
        // in between could fall out of step with the recording.
        worker->readParams();
        QTRY_COMPARE(harness.paramsReceived, 1);
        QTRY_COMPARE(worker->workMode(), DeviceWorker::IDLE);
        worker->writeParams(values);
        QTRY_COMPARE(harness.paramsSent, 1);
        QTRY_COMPARE(worker->workMode(), DeviceWorker::IDLE);
        // A capture is asked for by switching the work mode, not by a call of its own as for the
        // parameters.
        worker->setWorkMode(DeviceWorker::GET_IMAGE);
        QTRY_COMPARE(harness.frames.size(), 1);
        QCOMPARE(harness.frames.at(0), frame);
        QVERIFY(harness.stop());
        QVERIFY2(replay->mismatches().isEmpty(), qPrintable(replay->mismatches().join('\n')));
        // Checked besides the mismatches, because a worker that stopped early would send nothing
        // wrong and still leave exchanges unplayed.
        QVERIFY(replay->finished());
    }

    // Refused over any transport that can't read the chip id, whatever it is called.
    void firstGenerationNeedsTheChipIdFromTheTransport()
    {
        auto replay = script(QByteArray("chip 1A2B3C4D\n") + firstGeneration());
        // The factory gives the replay the FTDI name but does not ask it to provide a chip id. A
        // check that went by the name alone would let this transport through.
        WorkerHarness harness(
            [replay]() -> QVector<ZelHardware*> {
                return {new ReplayTransport(replay, QLatin1String(ZelHardwareFTDI::Name))};
            },
            QString());
        // The worker may try again while the test waits, so the count just has to be above zero;
        // what matters is that the camera is never opened.
        QTRY_VERIFY(harness.needToFixDriver > 0);
        QVERIFY(harness.stop());
        QCOMPARE(harness.openings(), 0);
        QVERIFY(logText().contains(
            QStringLiteral("Can't get ChipID on serial device. Need to fix driver.")));
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestModelProbe)
#include "tst_modelprobe.moc"

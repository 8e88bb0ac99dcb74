/*
 * Runs the two camera models against scripted conversations instead of a real camera. openFirst(),
 * openSecond() and capture() build the expected bytes in order, Rig replays them to a model
 * through a ReplayTransport, and mismatches() and finished() tell whether the model sent what was
 * expected and used up the script. A capture or write test starts with an opening conversation and
 * appends its own traffic, because the model has to be open first. The log file is checked as a
 * second source.
 */
#include "protocolscript.h"
#include "replaytransport.h"

#include "app/debuglogger.h"
#include "device/getdevicestatecommand.h"
#include "device/zelglimora2.h"

#include "testsupport.h"

#include <QElapsedTimer>

using namespace ProtocolScript;

namespace {
// Input 8 x 6 with a border of 1, output 6 x 4: the usable region copied as it is.
const QByteArray SizeCopy = QByteArray::fromHex("000800060006000401");
// The same region scaled to 3 x 2.
const QByteArray SizeScaled = QByteArray::fromHex("000800060003000201");
// Camera on, voltage 0x80, impulse length code 3, gain 0x20, black level 0x10.
const QByteArray StateOn = QByteArray::fromHex("040080032010");
// Differs from StateOn only in the first byte, where 04 is the bit for a camera that is on.
const QByteArray StateOff = QByteArray::fromHex("000080032010");
// Pulse width 0x40, time after capture 1, low voltage 2 and current command 0x1234. The pulse
// width is what opens() and writes_data() expect to meet again.
const QByteArray State2 = QByteArray::fromHex("4001023412");
const QByteArray Firmware = QByteArray::fromHex("000102030004000506") + "GEN2-01";
const QByteArray ChipId = QByteArray::fromHex("0aff00112233445566778899");

// The 8 x 6 = 48 input pixels hold their own index, y * 8 + x, so a value in the output names the
// place it was taken from.
QByteArray rawFrame()
{
    QByteArray raw;
    for (int i = 0; i < 48; ++i)
        raw.append(char(i));
    return raw;
}

QByteArray openFirst(const QByteArray& size = SizeCopy)
{
    return exchange(0xCF, 0, 0, size) + exchange(0xC1, 0, 0, StateOn);
}

// The second generation is asked for size, second state, state, protocol version, firmware and
// chip id, in this order. The replay follows the sequence, so reordering the requests in the model
// means reordering them here.
QByteArray openSecond(const QByteArray& size = SizeCopy)
{
    return exchange(0xCF, 0, 0, size) + exchange(0xC1, 1, 0, State2) + exchange(0xC1, 0, 0, StateOn)
        + exchange(0xC0, 1, 0, QByteArray(1, 0x01)) + exchange(0xC0, 2, 0, Firmware)
        + exchange(0xC0, 3, 0, ChipId);
}

// The capture of a frame with discharge after the power check of the first generation.
QByteArray capture(const QByteArray& raw = rawFrame())
{
    // Start code 3 triggers the capture, the camera then sends two event messages of its own, 45
    // 60 and 45 33 with their check bytes, and start code 4 asks for the transfer. The raw pixels
    // carry no check byte. The state query of the first generation isn't included, so a test adds
    // it in front.
    return exchange(0xC2, 0, 3) + cameraSends(withXor(QByteArray::fromHex("4560")))
        + cameraSends(withXor(QByteArray::fromHex("4533"))) + exchange(0xC2, 0, 4)
        + cameraSends(raw);
}

// A replay transport that remembers the time-outs it was given.
class TimeoutRecorder : public ReplayTransport
{
public:
    using ReplayTransport::ReplayTransport;

    bool setTimeout(unsigned int ms) override
    {
        // Recorded before the call is passed on, so the list holds the requests in order, whatever
        // the base class returns.
        timeouts.append(ms);
        return ReplayTransport::setTimeout(ms);
    }

    QList<unsigned int> timeouts;
};

// A camera model opened over a replay transport.
struct Rig
{
    explicit Rig(const QByteArray& text, bool second = false)
        : script(ProtocolScript::script(text))
        , transport(script)
    {
        transport.open(QIODevice::ReadWrite);
        // The model is created here but not opened, so a test can attach a signal spy or expect a
        // refusal before it calls open().
        model.reset(second ? new ZelGlimora2() : new ZelGlimora());
    }

    bool open() { return model->open(&transport); }
    QStringList mismatches() const { return script->mismatches(); }

    // transport is built from script, so script has to stay declared before it. model comes last
    // and is destroyed first, while the transport whose address it got in open() still exists.
    std::shared_ptr<ReplayScript> script;
    ReplayTransport transport;
    std::unique_ptr<ZelGlimora> model;
};
} // namespace

class TestZelGlimora : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DebugLogger::instance()->setLogPath(QStringLiteral("logs")); }
    // QtTest calls init() before every data row as well, so a line found in the log was written by
    // the row that looks for it.
    void init() { DebugLogger::instance()->clear(); }

    void opens_data()
    {
        QTest::addColumn<bool>("second");
        QTest::addColumn<QByteArray>("conversation");
        QTest::newRow("first generation") << false << openFirst();
        QTest::newRow("second generation") << true << openSecond();
    }

    void opens()
    {
        QFETCH(bool, second);
        QFETCH(QByteArray, conversation);
        Rig rig(conversation, second);
        QSignalSpy parameters(rig.model.get(), &ZelDevice::parametersChanged);
        QVERIFY(rig.open());
        QVERIFY2(rig.mismatches().isEmpty(), qPrintable(rig.mismatches().join('\n')));
        QVERIFY(rig.script->finished());
        QCOMPARE(rig.model->imageSize(), QSize(6, 4));
        // Filling several parameters from the state response gives one change signal in total, not
        // one per parameter.
        QCOMPARE(parameters.count(), 1);
        QCOMPARE(rig.model->findParam(QStringLiteral("blacklevel"))->value(), QVariant(0x10));
        QCOMPARE(rig.model->findParam(QStringLiteral("gain"))->value(), QVariant(0x20));
        QCOMPARE(rig.model->findParam(QStringLiteral("voltage"))->value(), QVariant(0x80));
        // Impulse length code 3 is below the range 5..100.
        QCOMPARE(rig.model->findParam(QStringLiteral("frequency"))->value(), QVariant(5));
        // Frequency can be set on the second generation only; the first shows it read-only. The
        // fifth parameter of the second generation is pulsewidth.
        QCOMPARE(rig.model->findParam(QStringLiteral("frequency"))->readOnly(), !second);
        QCOMPARE(rig.model->parameters().size(), second ? 5 : 4);
        const QString log = logText();
        QVERIFY(
            log.contains(QStringLiteral("Sending GetImageSizeCommand [0xcf, 0x00, 0x00, 0xcf]")));
        QVERIFY(log.contains(QStringLiteral("Borders: 1")));
        if (second) {
            QCOMPARE(rig.model->type(), DeviceType::GLIMORA2);
            QCOMPARE(rig.model->chipId(), QStringLiteral("0AFF00112233445566778899"));
            QCOMPARE(rig.model->findParam(QStringLiteral("pulsewidth"))->value(), QVariant(0x40));
            QVERIFY(log.contains(QStringLiteral("Protocol version: 1")));
            QVERIFY(log.contains(QStringLiteral("name GEN2-01")));
        } else {
            QCOMPARE(rig.model->type(), DeviceType::GLIMORA);
            QVERIFY(rig.model->chipId().isEmpty());
        }
    }

    void refusedOpenings_data()
    {
        QTest::addColumn<bool>("second");
        QTest::addColumn<QByteArray>("conversation");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("output width 0")
            << false << exchange(0xCF, 0, 0, QByteArray::fromHex("000800060000000401"))
            << QStringLiteral("Wrong image size");
        // A border of 3 on both sides leaves 8 - 6 = 2 columns but 6 - 6 = 0 rows, so no usable
        // region remains.
        QTest::newRow("borders eat the frame")
            << false << exchange(0xCF, 0, 0, QByteArray::fromHex("000800060006000403"))
            << QStringLiteral("The camera reports nonsense: Input image size = (8, 6)");
        // 65535 x 65535 is 4,294,836,225 pixels, more than a signed 32-bit size can hold, so the
        // sizes have to be judged before they are used for a buffer.
        QTest::newRow("frame beyond any buffer")
            << false << exchange(0xCF, 0, 0, QByteArray::fromHex("ffffffff0006000401"))
            << QStringLiteral("The camera reports nonsense");
        // The firmware command is acknowledged but no response block follows, and that alone makes
        // the opening fail.
        QTest::newRow("no firmware") << true
                                     << exchange(0xCF, 0, 0, SizeCopy)
                + exchange(0xC1, 1, 0, State2) + exchange(0xC1, 0, 0, StateOn)
                + exchange(0xC0, 1, 0, QByteArray(1, 0x01)) + command(0xC0, 2, 0)
                + acknowledgement() << QStringLiteral("Can't get firmware information");
        // The right check byte for this chip id is e4, so the 0 gives a block of full length with
        // a wrong checksum.
        QTest::newRow("no chip id") << true
                                    << exchange(0xCF, 0, 0, SizeCopy) + exchange(0xC1, 1, 0, State2)
                + exchange(0xC1, 0, 0, StateOn) + exchange(0xC0, 1, 0, QByteArray(1, 0x01))
                + exchange(0xC0, 2, 0, Firmware) + command(0xC0, 3, 0) + acknowledgement()
                + cameraSends(ChipId + char(0))
                                    << QStringLiteral("Can't get chip id");
    }

    void refusedOpenings()
    {
        QFETCH(bool, second);
        QFETCH(QByteArray, conversation);
        QFETCH(QString, logLine);
        Rig rig(conversation, second);
        QVERIFY(!rig.open());
        QVERIFY2(logText().contains(logLine), qPrintable(logText()));
        QVERIFY(rig.model->chipId().isEmpty());
    }

    // An acknowledgement is the marker 45, an event code and the XOR of the two: 45 ^ 60 = 25
    // passes, while 45 00 44 fails. Bytes in front of the marker are skipped, and an event code
    // other than 00 is accepted as well.
    void acknowledgements_data()
    {
        QTest::addColumn<QByteArray>("acknowledgement");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("clean") << QByteArray::fromHex("450045") << true
                               << QStringLiteral("Receive inbound command: [0x45, 0x00, 0x45]");
        QTest::newRow("noise before the marker") << QByteArray::fromHex("0011450045") << true
                                                 << QStringLiteral("Noise bytes: [0x00, 0x11]");
        QTest::newRow("another event code")
            << QByteArray::fromHex("456025") << true << QStringLiteral("[0x45, 0x60, 0x25]");
        QTest::newRow("XOR failure")
            << QByteArray::fromHex("450044") << false << QStringLiteral("[0x45, 0x00, 0x44]");
        QTest::newRow("nothing but noise") << QByteArray::fromHex("0011") << false << QString();
    }

    void acknowledgements()
    {
        QFETCH(QByteArray, acknowledgement);
        QFETCH(bool, accepted);
        QFETCH(QString, logLine);
        Rig rig(openFirst() + command(0xC1) + cameraSends(acknowledgement)
            + response(QByteArray::fromHex("c5030a0b0c0d")));
        QVERIFY(rig.open());
        GetDeviceStateCommand state;
        QCOMPARE(rig.model->sendCommand(state), accepted);
        // A refused acknowledgement leaves the valid response that followed unread.
        QCOMPARE(state.blackLevel(), uchar(accepted ? 0x0D : 0));
        QVERIFY2(logText().contains(logLine), qPrintable(logText()));
        // Noise is reported only if an acknowledgement follows it: the row with nothing but 00 11
        // also starts with 00, yet it isn't accepted and leaves no noise line.
        QCOMPARE(logText().contains(QStringLiteral("Noise bytes")),
            acknowledgement.startsWith(char(0x00)) && accepted);
    }

    // The first two rows have an intact body: one lacks the check byte, the last of seven, and the
    // other has a single bit of it flipped. The acknowledgement is good in all three rows, so the
    // failure comes from the response.
    void shortOrDamagedResponse_data()
    {
        QTest::addColumn<QByteArray>("block");
        const QByteArray block = withXor(QByteArray::fromHex("c5030a0b0c0d"));
        QTest::newRow("one byte short") << block.left(6);
        QByteArray changed = block;
        changed[6] = char(changed.at(6) ^ 0x40);
        QTest::newRow("check byte changed") << changed;
        QTest::newRow("nothing") << QByteArray();
    }

    void shortOrDamagedResponse()
    {
        QFETCH(QByteArray, block);
        Rig rig(openFirst() + command(0xC1) + acknowledgement() + cameraSends(block));
        QVERIFY(rig.open());
        GetDeviceStateCommand state;
        QVERIFY(!rig.model->sendCommand(state));
    }

    void captures_data()
    {
        QTest::addColumn<bool>("second");
        QTest::addColumn<QByteArray>("conversation");
        QTest::addColumn<QByteArray>("frame");
        // The region starts at x = 1, y = 1, so its first value is 1 * 8 + 1 = 9, and its rows
        // begin with 09, 11, 19 and 21. Scaled to half, every second column of every second row is
        // taken as it stands, with no averaging: 09 0b 0d, then 19 1b 1d.
        const QByteArray copied = QByteArray::fromHex("090a0b0c0d0e"
                                                      "111213141516"
                                                      "191a1b1c1d1e"
                                                      "212223242526");
        const QByteArray scaled = QByteArray::fromHex("090b0d"
                                                      "191b1d");
        // The first generation is asked for its state before the capture, to learn whether the
        // camera is on. The second goes straight to start code 3.
        QTest::newRow("first generation, region copied")
            << false << openFirst() + exchange(0xC1, 0, 0, StateOn) + capture() << copied;
        QTest::newRow("first generation, region scaled")
            << false << openFirst(SizeScaled) + exchange(0xC1, 0, 0, StateOn) + capture() << scaled;
        QTest::newRow("second generation, no power check")
            << true << openSecond() + capture() << copied;
        // Both start codes are sent but the two event messages are left out. The capture still
        // succeeds, so the model must not make their arrival a condition.
        QTest::newRow("notifications missing")
            << true
            << openSecond() + exchange(0xC2, 0, 3) + exchange(0xC2, 0, 4) + cameraSends(rawFrame())
            << copied;
    }

    void captures()
    {
        QFETCH(bool, second);
        QFETCH(QByteArray, conversation);
        QFETCH(QByteArray, frame);
        Rig rig(conversation, second);
        QVERIFY(rig.open());
        QByteArray image;
        bool compressed = true;
        QVERIFY(rig.model->getImage(image, compressed, false));
        QVERIFY(!compressed);
        QCOMPARE(image, frame);
        QVERIFY2(rig.mismatches().isEmpty(), qPrintable(rig.mismatches().join('\n')));
        QVERIFY(rig.script->finished());
        QVERIFY(logText().contains(QStringLiteral("End receive image")));
    }

    // Only 40 of the 48 bytes arrive. With no checksum on the pixels, the count is what reveals
    // the loss, and getImage() reports failure instead of passing off a partial frame as a
    // picture.
    void shortTransferIsAFailedCapture()
    {
        Rig rig(openSecond() + capture(rawFrame().left(40)), true);
        QVERIFY(rig.open());
        QByteArray image;
        bool compressed = false;
        QVERIFY(!rig.model->getImage(image, compressed, false));
        QVERIFY(logText().contains(QStringLiteral("Image transfer ended short: 40/48")));
        QVERIFY(!logText().contains(QStringLiteral("End receive image")));
    }

    void frameTimeoutFitsTheFrame()
    {
        // 1000 x 1000 pixels take 10.85 s at 921,600 baud, far beyond the 2 s time-out.
        const QByteArray size = QByteArray::fromHex("03e803e803e803e800");
        auto script = ProtocolScript::script(exchange(0xCF, 0, 0, size)
            + exchange(0xC1, 1, 0, State2) + exchange(0xC1, 0, 0, StateOn)
            + exchange(0xC0, 1, 0, QByteArray(1, 0x01)) + exchange(0xC0, 2, 0, Firmware)
            + exchange(0xC0, 3, 0, ChipId) + capture(QByteArray(1000000, char(7))));
        // Rig holds a plain ReplayTransport, so this test sets up its own objects around the
        // recorder. transport is declared before model and so outlives it.
        TimeoutRecorder transport(script);
        transport.open(QIODevice::ReadWrite);
        ZelGlimora2 model;
        QVERIFY(model.open(&transport));
        QByteArray image;
        bool compressed = false;
        QVERIFY(model.getImage(image, compressed, false));
        QCOMPARE(image.size(), 1000000);
        // At ten line bits per byte the frame needs 10,000,000 / 921,600 = 10.85 s, and the usual
        // 2 s on top make 12,850 ms. The second entry restores the default, so later short
        // exchanges don't wait that long for a silent camera. The list is exact: opening the model
        // must not change the time-out.
        QCOMPARE(transport.timeouts, QList<unsigned int>({12850, ZelHardware::DefaultTimeout}));
    }

    void keptPictureIsOnlyTransferred()
    {
        Rig rig(openSecond() + exchange(0xC2, 0, 4) + cameraSends(rawFrame()), true);
        QVERIFY(rig.open());
        QVERIFY(rig.model->keepsLastPicture());
        QByteArray image;
        bool compressed = false;
        // The last argument asks for the picture the camera still holds, so the script has one
        // transfer with start code 4, without start code 3 or event messages. The result is
        // cropped as usual, 6 x 4 = 24 bytes.
        QVERIFY(rig.model->getImage(image, compressed, true));
        QCOMPARE(image.size(), 24);
        QVERIFY2(rig.mismatches().isEmpty(), qPrintable(rig.mismatches().join('\n')));
    }

    void switchesTheCameraOnFirst()
    {
        // A camera found off in the power check gets start code 2 and answers with one event
        // message, and only then does the normal capture follow.
        Rig rig(openFirst() + exchange(0xC1, 0, 0, StateOff) + exchange(0xC2, 0, 2)
            + cameraSends(withXor(QByteArray::fromHex("4560"))) + capture());
        QVERIFY(rig.open());
        QElapsedTimer timer;
        // Started after open(), so the time covers getImage() alone, which has to last at least
        // the warm-up time.
        timer.start();
        QByteArray image;
        bool compressed = false;
        QVERIFY(rig.model->getImage(image, compressed, false));
        QVERIFY(timer.elapsed() >= qint64(ZelGlimora::CameraWarmUpMs));
        QVERIFY2(rig.mismatches().isEmpty(), qPrintable(rig.mismatches().join('\n')));
        QVERIFY(rig.script->finished());
    }

    // Gain and black level share the command CE, and frequency and pulse width share CA. Changing
    // one value therefore sends the stored partner with it: gain 50 goes out with black level
    // 0x10, and black level 8 with gain 0x20.
    void writes_data()
    {
        QTest::addColumn<bool>("second");
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QByteArray>("conversation");
        QTest::newRow("gain alone takes the black level along")
            << false << QVariantMap {{QStringLiteral("gain"), 50}} << exchange(0xCE, 50, 0x10);
        // 300 is cut to 255, the most the one-byte field can hold. Plain truncation would send 300
        // - 256 = 44.
        QTest::newRow("voltage") << false << QVariantMap {{QStringLiteral("voltage"), 300}}
                                 << exchange(0xC9, 255, 0);
        // QVariantMap is sorted by key and lists blacklevel first, so sending C9 before CE is an
        // order set by the model and not by the map.
        QTest::newRow("voltage and black level")
            << false
            << QVariantMap {{QStringLiteral("voltage"), 7}, {QStringLiteral("blacklevel"), 8}}
            << exchange(0xC9, 7, 0) + exchange(0xCE, 0x20, 8);
        // The call still returns true for a read-only name, and the empty conversation means that
        // nothing may be sent.
        QTest::newRow("read-only frequency")
            << false << QVariantMap {{QStringLiteral("frequency"), 50}} << QByteArray();
        // The frequency sent along is 5 and not the reported code 3, because the value was raised
        // to the lower end of its range on opening.
        QTest::newRow("pulse settings go first")
            << true
            << QVariantMap {{QStringLiteral("voltage"), 9}, {QStringLiteral("pulsewidth"), 30}}
            << exchange(0xCA, 5, 30) + exchange(0xC9, 9, 0);
        QTest::newRow("frequency alone")
            << true << QVariantMap {{QStringLiteral("frequency"), 20}} << exchange(0xCA, 20, 0x40);
    }

    void writes()
    {
        QFETCH(bool, second);
        QFETCH(QVariantMap, values);
        QFETCH(QByteArray, conversation);
        Rig rig((second ? openSecond() : openFirst()) + conversation, second);
        QVERIFY(rig.open());
        QVERIFY(rig.model->writeParams(values));
        QVERIFY2(rig.mismatches().isEmpty(), qPrintable(rig.mismatches().join('\n')));
        QVERIFY(rig.script->finished());
    }

    // The script ends after the command, with no acknowledgement, so the write fails. The
    // parameter nevertheless holds the new value 50 and isn't rolled back to 0x20, so after a
    // false return it can't be taken for what the camera uses.
    void failedWriteKeepsTheValue()
    {
        Rig rig(openFirst() + command(0xCE, 50, 0x10));
        QVERIFY(rig.open());
        QVERIFY(!rig.model->writeParams({{QStringLiteral("gain"), 50}}));
        QCOMPARE(rig.model->findParam(QStringLiteral("gain"))->value(), QVariant(50));
    }

    void ticker_data()
    {
        QTest::addColumn<bool>("second");
        QTest::addColumn<QByteArray>("polls");
        // The counters 1 to 16 contain three multiples of five, 5, 10 and 15, hence three state
        // queries. A poll at 1, 6, 11 and 16 would make four and run past the script.
        QTest::newRow("first generation polls every fifth second") << false
                                                                   << exchange(0xC1, 0, 0, StateOn)
                + exchange(0xC1, 0, 0, StateOn) + exchange(0xC1, 0, 0, StateOn);
        QTest::newRow("second generation is not polled") << true << QByteArray();
    }

    void ticker()
    {
        QFETCH(bool, second);
        QFETCH(QByteArray, polls);
        Rig rig((second ? openSecond() : openFirst()) + polls, second);
        QVERIFY(rig.open());
        for (int counter = 1; counter <= 16; ++counter)
            rig.model->processTicker(counter);
        QVERIFY2(rig.mismatches().isEmpty(), qPrintable(rig.mismatches().join('\n')));
        QVERIFY(rig.script->finished());
    }

    // The result is a start mode and not yet the code on the wire: StartCommand turns the modes 2,
    // 3 and 1 into the codes 3, 4 and 2. The value 7 gives the same mode as CaptureStartOnly.
    void captureModes()
    {
        QCOMPARE(ZelGlimora::captureMode2StartMode(ZelGlimora::CaptureWithDischarge), 2);
        QCOMPARE(ZelGlimora::captureMode2StartMode(ZelGlimora::CaptureFromBuffer), 3);
        QCOMPARE(ZelGlimora::captureMode2StartMode(ZelGlimora::CaptureStartOnly), 1);
        QCOMPARE(ZelGlimora::captureMode2StartMode(7), 1);
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestZelGlimora)
#include "tst_zelglimora.moc"

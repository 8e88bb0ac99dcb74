/*
 * Checks the bytes that the camera commands put on the wire and the values they read back from a
 * response block. The data tables name a command as text, makeCommand() turns the name into an
 * object with fixed field values, and withXor() completes a hand-written body with its check byte.
 * From there the tests compare the frame built by prepareCommand(), or feed the block to
 * parseResponse() and read the getters and debugPrint(). No transport is involved, and the test
 * functions keep their commands in local variables, so they don't depend on each other's order.
 */
#include "device/getdevicestate2command.h"
#include "device/getdevicestatecommand.h"
#include "device/getfirmwarecommand.h"
#include "device/getimagesizecommand.h"
#include "device/getprotocolversioncommand.h"
#include "device/getserialnumber2command.h"
#include "device/setdischargeenergycommand.h"
#include "device/setpulseparameterscommand.h"
#include "device/setvideocameraparameterscommand.h"
#include "device/startcommand.h"

#include "app/utils.h"

#include "testsupport.h"

#include <memory>

namespace {
// An unknown name falls through to SetPulseParametersCommand, so a misspelt row gets the wrong
// object and not a null pointer; the name comparison in frames() then fails. The field values set
// below are part of the expected frames in frames_data() and have to change together with them.
std::unique_ptr<ZelCommand> makeCommand(const QString& name)
{
    if (name == QLatin1String("GetImageSizeCommand"))
        return std::make_unique<GetImageSizeCommand>();
    if (name == QLatin1String("GetDeviceStateCommand"))
        return std::make_unique<GetDeviceStateCommand>();
    if (name == QLatin1String("GetProtocolVersionCommand"))
        return std::make_unique<GetProtocolVersionCommand>();
    if (name == QLatin1String("GetFirmwareCommand"))
        return std::make_unique<GetFirmwareCommand>();
    if (name == QLatin1String("GetSerialNumber2Command"))
        return std::make_unique<GetSerialNumber2Command>();
    if (name == QLatin1String("GetDeviceState2Command"))
        return std::make_unique<GetDeviceState2Command>();
    if (name == QLatin1String("StartCommand"))
        return std::make_unique<StartCommand>(DeviceType::GLIMORA, StartCommand::StartCapture);
    if (name == QLatin1String("SetVideoCameraParametersCommand")) {
        auto video = std::make_unique<SetVideoCameraParametersCommand>();
        // Two different values show the order on the wire: gain 0x12 is the second byte of the
        // frame and black level 0x34 the third, giving ce 12 34 e8.
        video->setGain(0x12);
        video->setBlackLevel(0x34);
        return video;
    }
    if (name == QLatin1String("SetDischargeEnergyCommand")) {
        auto energy = std::make_unique<SetDischargeEnergyCommand>();
        energy->setVoltageCode(0x80);
        return energy;
    }
    auto pulse = std::make_unique<SetPulseParametersCommand>();
    pulse->setFrequencyCode(0x0A);
    pulse->setPulseWidth(0x40);
    return pulse;
}

// The result is one byte longer than the body, which is why the response sizes in frames_data()
// are the body length plus one. A one-byte body is its own checksum, so 07 becomes 07 07.
QByteArray withXor(const QByteArray& body)
{
    return body + char(computeXorChecksum(body.constData(), quint32(body.size())));
}

// Gives a view into the array and no copy, so the QByteArray has to outlive the pointer and stay
// unmodified while the pointer is in use.
const uchar* bytes(const QByteArray& block)
{
    return reinterpret_cast<const uchar*>(block.constData());
}
} // namespace

class TestZelCommand : public QObject
{
    Q_OBJECT

private slots:
    // The fourth byte of a frame is the XOR of the first three: for ce 12 34, ce ^ 12 = dc and dc
    // ^ 34 = e8. The response size counts the check byte, and 0 stands for a command without a
    // response block.
    void frames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("responseSize");
        const auto row = [](const char* name, const char* frame, int size) {
            QTest::newRow(name) << QString::fromLatin1(name) << QByteArray::fromHex(frame) << size;
        };
        row("GetImageSizeCommand", "cf0000cf", 10);
        row("GetDeviceStateCommand", "c10000c1", 7);
        row("GetProtocolVersionCommand", "c00100c1", 2);
        row("GetFirmwareCommand", "c00200c2", 17);
        row("GetSerialNumber2Command", "c00300c3", 13);
        row("GetDeviceState2Command", "c10100c0", 6);
        row("StartCommand", "c20003c1", 0);
        row("SetVideoCameraParametersCommand", "ce1234e8", 0);
        row("SetDischargeEnergyCommand", "c9800049", 0);
        row("SetPulseParametersCommand", "ca0a4080", 0);
    }

    void frames()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, frame);
        QFETCH(int, responseSize);
        const std::unique_ptr<ZelCommand> command = makeCommand(name);
        QCOMPARE(command->getCommandName(), name);
        // prepareCommand() is told no capacity, so the buffer has room for a whole frame. It
        // reports the byte count through length, and the comparison takes just that many bytes, so
        // a wrong length fails as well as a wrong byte.
        uchar buffer[ZelCommand::FrameSize] = {};
        int length = 0;
        command->prepareCommand(buffer, length);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(buffer), length), frame);
        QCOMPARE(command->getResponseSize(), responseSize);
        QVERIFY(responseSize <= ZelCommand::MaxResponseSize);
    }

    // The bodies hold acceptable values and are one byte shorter than the response size, e.g. nine
    // bytes for the 10 of GetImageSizeCommand. The undamaged block therefore parses, and a refusal
    // comes from the damage alone.
    void damagedBlocksAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("body");
        const auto row = [](const char* name, const char* body) {
            QTest::newRow(name) << QString::fromLatin1(name) << QByteArray::fromHex(body);
        };
        row("GetImageSizeCommand", "000100020003000405");
        row("GetDeviceStateCommand", "c5030a0b0c0d");
        row("GetProtocolVersionCommand", "07");
        row("GetFirmwareCommand", "00010203000400050647454e322d3031");
        row("GetSerialNumber2Command", "0aff00112233445566778899");
        row("GetDeviceState2Command", "0102033412");
    }

    void damagedBlocksAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, body);
        const QByteArray block = withXor(body);
        QCOMPARE(block.size(), makeCommand(name)->getResponseSize());
        // A fresh object per call keeps the fields filled by the good block out of the later
        // checks. The short case passes the same data with a smaller length, so the length alone
        // makes the difference.
        QVERIFY(makeCommand(name)->parseResponse(bytes(block), block.size()));
        QVERIFY(!makeCommand(name)->parseResponse(bytes(block), block.size() - 1));
        QByteArray changed = block;
        // Flipping the lowest bit of the check byte leaves the body valid, so only the checksum
        // can cause the refusal.
        changed[changed.size() - 1] = char(changed.at(changed.size() - 1) ^ 0x01);
        QVERIFY(!makeCommand(name)->parseResponse(bytes(changed), changed.size()));
        // A refused block leaves the fields as they were.
        const std::unique_ptr<ZelCommand> command = makeCommand(name);
        // debugPrint() covers the printed fields in one string, so a single comparison serves
        // commands with different getters.
        const QString before = command->debugPrint();
        command->parseResponse(bytes(changed), changed.size());
        QCOMPARE(command->debugPrint(), before);
    }

    // A command with response size 0 accepts a null block of length 0, so a caller can run the
    // parse step without asking first whether a response is due.
    void commandsWithoutResponseTakeAnyBlock()
    {
        SetVideoCameraParametersCommand video;
        QVERIFY(video.parseResponse(nullptr, 0));
        video.setGain(9);
        video.resetParams();
        QCOMPARE(video.gain(), uchar(0));
        QCOMPARE(video.debugPrint(), QStringLiteral("Black level: 0 Gain: 0"));
    }

    // A size takes two bytes, high byte first: 02d0 is 720, 0240 is 576, 0170 is 368 and 0120 is
    // 288. The border is one unsigned byte, so ff has to read as 255 and not as -1. The rows with
    // a zero dimension carry a correct check byte and are refused for their value.
    void imageSize_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("valid");
        QTest::newRow("sizes and borders") << QByteArray::fromHex("000100020003000405") << true;
        QTest::newRow("big-endian sizes") << QByteArray::fromHex("02d0024001700120ff") << true;
        QTest::newRow("output height 0") << QByteArray::fromHex("000100020003000005") << false;
        QTest::newRow("input width 0") << QByteArray::fromHex("000000020003000405") << false;
    }

    void imageSize()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, valid);
        GetImageSizeCommand command;
        const QByteArray block = withXor(body);
        QCOMPARE(command.parseResponse(bytes(block), block.size()), valid);
        // The getters are compared for the refused rows too: a zero dimension makes
        // parseResponse() return false, yet the fields are filled, unlike after a wrong checksum.
        // Going through uchar keeps a byte such as d0 from being sign-extended.
        const auto word = [&body](int i) { return int(uchar(body[i])) << 8 | uchar(body[i + 1]); };
        QCOMPARE(command.inputWidth(), word(0));
        QCOMPARE(command.inputHeight(), word(2));
        QCOMPARE(command.outputWidth(), word(4));
        QCOMPARE(command.outputHeight(), word(6));
        QCOMPARE(command.borders(), int(uchar(body[8])));
        if (body == QByteArray::fromHex("000100020003000405")) {
            QCOMPARE(command.debugPrint(),
                QStringLiteral(
                    "Input image size = (1, 2); Output image size = (3, 4); Borders: 5"));
        }
        // After a reset the output width is -1, which no 16-bit size from the camera can equal,
        // while the borders go back to 0.
        command.resetParams();
        QCOMPARE(command.outputWidth(), -1);
        QCOMPARE(command.borders(), 0);
    }

    // The flag bytes c5 and 3a are bitwise complements, so a flag set in one block is clear in the
    // other. The top two bits give the energy level, counted from one: c5 is 1100 0101 with 3 on
    // top, level 4, and 3a is 0011 1010 with 0 on top, level 1.
    void deviceState()
    {
        GetDeviceStateCommand state;
        const QByteArray block = withXor(QByteArray::fromHex("c5030a0b0c0d"));
        QVERIFY(state.parseResponse(bytes(block), block.size()));
        QVERIFY(state.discharge());
        QVERIFY(!state.testMode());
        QVERIFY(state.cameraIsOn());
        QVERIFY(!state.resetNoConnection());
        QVERIFY(!state.acc());
        QVERIFY(!state.resetAfterDischarge());
        QCOMPARE(state.energyLevel(), 4);
        // The second byte is 3 and reads as 150 ms, which fits steps of 50 ms.
        QCOMPARE(state.dischargeTimeMs(), 150);
        QCOMPARE(state.voltageCode(), uchar(0x0A));
        QCOMPARE(state.impulseLengthCode(), uchar(0x0B));
        QCOMPARE(state.gain(), uchar(0x0C));
        QCOMPARE(state.blackLevel(), uchar(0x0D));
        QCOMPARE(state.debugPrint(),
            QStringLiteral("State decoding: ACC=0  Discharge=1  VoltageCode=10  EnergyLevel=4  "
                           "Discharge Time = 150 msec\nImpulse length code = 11  Black level=13  "
                           "Gain=12  Reset after discharge=0  Reset no connection=0  Camera is "
                           "on=1  Test mode: 0"));

        // Parsing into the same object shows that a new block replaces the old flags: discharge
        // was set by c5 and has to be cleared by 3a.
        const QByteArray other = withXor(QByteArray::fromHex("3a0000000000"));
        QVERIFY(state.parseResponse(bytes(other), other.size()));
        QVERIFY(!state.discharge());
        QVERIFY(state.testMode());
        QVERIFY(state.resetNoConnection());
        QVERIFY(state.acc());
        QVERIFY(state.resetAfterDischarge());
        QCOMPARE(state.energyLevel(), 1);
    }

    // The last two bytes, 34 12, form 0x1234 = 4660 with the low byte first. The sizes in
    // GetImageSizeCommand use the opposite order, so the two decoders can't share a word helper
    // that assumes one byte order.
    void secondStateIsLittleEndian()
    {
        GetDeviceState2Command state;
        const QByteArray block = withXor(QByteArray::fromHex("4001023412"));
        QVERIFY(state.parseResponse(bytes(block), block.size()));
        QCOMPARE(state.pulseWidth(), uchar(0x40));
        QCOMPARE(state.timeAfterCapture(), uchar(1));
        QCOMPARE(state.lowVoltage(), uchar(2));
        QCOMPARE(state.currentCommand(), quint16(0x1234));
        QCOMPARE(state.debugPrint(),
            QStringLiteral(
                "State2 decoding: PulseWidth=64  TimeAfterCapture=1  VLow=2  ICommand=4660"));
    }

    // The first byte selects the layout. If it is 0, it opens a nine-byte header: 0102 is version
    // 258, 03 the build, 0004 the platform, 0005 the options and 06 the camera, with the name
    // after it. In the second row the first byte is the letter Z, so the whole body is the name
    // and the numbers stay 0.
    void firmware_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        QTest::newRow("structured") << QByteArray::fromHex("000102030004000506") + "GEN2-01"
                                    << QStringLiteral("Firmware: version 258  build 3  platform "
                                                      "4  options 5  camera 6  name GEN2-01");
        QTest::newRow("name only") << QByteArray("Zel firmware 2.1")
                                   << QStringLiteral("Firmware: version 0  build 0  platform 0  "
                                                     "options 0  camera 0  name Zel firmware 2.1");
    }

    void firmware()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        GetFirmwareCommand firmware;
        const QByteArray block = withXor(body);
        QVERIFY(firmware.parseResponse(bytes(block), block.size()));
        QCOMPARE(firmware.debugPrint(), text);
        // The name takes what the layout leaves of the 16-byte body: 16 - 9 = 7 bytes after a
        // header, otherwise all 16.
        QCOMPARE(firmware.name().size(), body.at(0) == 0 ? 7 : 16);
    }

    // The chip id is upper-case hex with two digits per byte, so 0a keeps its leading zero and
    // twelve bytes give 24 characters. ZelDevice names its settings groups after the chip id, so a
    // change of this format would point to other groups.
    void chipIdAndVersion()
    {
        GetSerialNumber2Command serial;
        const QByteArray id = withXor(QByteArray::fromHex("0aff00112233445566778899"));
        QVERIFY(serial.parseResponse(bytes(id), id.size()));
        QCOMPARE(serial.chipId(), QStringLiteral("0AFF00112233445566778899"));
        QCOMPARE(serial.debugPrint(), QStringLiteral("STM32 Device ID: 0AFF00112233445566778899"));

        GetProtocolVersionCommand version;
        const QByteArray block = withXor(QByteArray::fromHex("07"));
        QVERIFY(version.parseResponse(bytes(block), block.size()));
        QCOMPARE(version.debugPrint(), QStringLiteral("Protocol version: 7"));
    }

    // Modes 1, 2 and 3 give mode + 1 as the start code. Mode 0 depends on the model: 0 for the
    // second generation, 1 for the first and for an unknown model. Modes outside 0..3, here 4 and
    // -1, give code 0 and no error.
    void startCodes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("code");
        QTest::newRow("none, first generation") << int(DeviceType::GLIMORA) << 0 << 1;
        QTest::newRow("none, second generation") << int(DeviceType::GLIMORA2) << 0 << 0;
        QTest::newRow("none, unknown model") << int(DeviceType::UNKNOWN) << 0 << 1;
        QTest::newRow("switch on") << int(DeviceType::GLIMORA2) << 1 << 2;
        QTest::newRow("capture") << int(DeviceType::GLIMORA) << 2 << 3;
        QTest::newRow("transfer") << int(DeviceType::GLIMORA2) << 3 << 4;
        QTest::newRow("other mode") << int(DeviceType::GLIMORA) << 4 << 0;
        QTest::newRow("negative mode") << int(DeviceType::GLIMORA) << -1 << 0;
    }

    void startCodes()
    {
        QFETCH(int, type);
        QFETCH(int, mode);
        QFETCH(int, code);
        const StartCommand start(DeviceType::Type(type), mode);
        uchar frame[ZelCommand::FrameSize] = {};
        int length = 0;
        start.prepareCommand(frame, length);
        // The start code travels in the third byte. The check byte equals C2 ^ code only if the
        // second byte is 0, so the next comparison covers that byte as well; for code 3 it is C2 ^
        // 03 = C1.
        QCOMPARE(int(frame[2]), code);
        QCOMPARE(frame[3], uchar(0xC2 ^ code));
        QVERIFY(start.debugPrint().isEmpty());
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after the class, or
// the meta-object code would be missing at link time.
GLIMORA_TEST_GUILESS_MAIN(TestZelCommand)
#include "tst_zelcommand.moc"

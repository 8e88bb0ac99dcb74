/*
 * Tests the ZelGlimora3 camera model against scripted byte conversations instead of real hardware.
 * A test joins host and camera segments into one conversation and builds a Rig from it, which
 * opens the model through a replay transport. After that it calls the model and checks return
 * values, parameters, the log, and in many cases whether the script was played to its end without
 * mismatches. The order of segments is the order in which the model has to talk, so the opening
 * parameter list comes first in each conversation. The log is shared by all tests and cleared
 * before each one.
 */
#include "protocolscript.h"
#include "replaytransport.h"

#include "app/debuglogger.h"
#include "device/zelglimora3.h"

#include "testsupport.h"

using namespace ProtocolScript;

namespace {
const QByteArray ChipId = "0123456789ABCDEF01234567";

// The explicit length of one keeps a zero value as a real byte, which the list terminator and type
// code 0 depend on.
QByteArray byte(quint8 value)
{
    return QByteArray(1, char(value));
}

// Eleven records, a count that opensFromItsList checks. Width 4 and height 2 make an image of 8
// bytes, and the scan replies further down are sized to that, so changing either number breaks
// them.
QByteArray records(const QByteArray& deviceType = "Glimora 3")
{
    // The label is sent with type code 0, while chip_id uses the helper's default, which
    // opensFromItsList expects to read back as 3.
    return textRecord("chip_id", ChipId) + intRecord("width", 4) + intRecord("height", 2)
        + textRecord("device_type", deviceType) + intRecord("hi_volt", 200) + intRecord("gain", 16)
        + floatRecord("temperature", 36.5f) + textRecord("label", "front", 0)
        + intRecord("battery", 87) + intRecord("fan_on", 0) + intRecord("fan_timeout", 30);
}

// The parameter list read after 0xC1.
QByteArray listRead(const QByteArray& list)
{
    // The list goes out exactly as given, so callers can pass damaged or truncated lists here.
    // Well-formed ones go through openWith.
    return hostSends(byte(0xC1)) + cameraSends(list);
}

// Serves later reads as well as the opening one, because readParams runs the same 0xC1 exchange
// again.
QByteArray openWith(const QByteArray& recordBytes)
{
    return listRead(parameterList(recordBytes));
}

struct Rig
{
    explicit Rig(const QByteArray& text)
        : script(ProtocolScript::script(text))
        , transport(script)
    {
        // The transport is already open when the model receives it. Opening the model is left to
        // the test, so that a signal spy can be attached first.
        transport.open(QIODevice::ReadWrite);
    }

    bool open() { return model.open(&transport); }
    QStringList mismatches() const { return script->mismatches(); }

    // Declaration order matters: the transport is constructed from the script, and the model,
    // declared last, is destroyed first, while the transport it was opened with still exists.
    std::shared_ptr<ReplayScript> script;
    ReplayTransport transport;
    ZelGlimora3 model;
};

// Two hex digits make one byte, so "0102" is the bytes 1 and 2. A string literal added to the
// result contributes its characters without a trailing zero, which is why text terminators are
// written out as frame("00").
QByteArray frame(const char* hex)
{
    return QByteArray::fromHex(hex);
}
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot
// with the same name, which then runs once per row and fetches its columns by name and type.
class TestZelGlimora3 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DebugLogger::instance()->setLogPath(QStringLiteral("logs")); }
    // Runs before every data row too, so counts of log lines cover a single row only.
    void init() { DebugLogger::instance()->clear(); }

    void opensFromItsList()
    {
        Rig rig(openWith(records()));
        // Attached before opening, since the one expected signal is emitted while the model opens.
        QSignalSpy parameters(&rig.model, &ZelDevice::parametersChanged);
        QVERIFY(rig.open());
        QVERIFY(rig.script->finished());
        QCOMPARE(parameters.count(), 1);
        QCOMPARE(rig.model.chipId(), QString::fromLatin1(ChipId));
        QCOMPARE(rig.model.imageSize(), QSize(4, 2));
        QCOMPARE(rig.model.type(), DeviceType::GLIMORA3);
        QVERIFY(rig.model.calibrated());
        QCOMPARE(rig.model.parameters().size(), 11);

        const DeviceParameter* chip = rig.model.findParam(QStringLiteral("chip_id"));
        QCOMPARE(chip->description(), QStringLiteral("Chip ID"));
        QVERIFY(chip->readOnly());
        QCOMPARE(chip->type(), DeviceParameter::String);
        // The code received on the wire is kept beside the type, so a parameter can be written
        // back with the code it came with.
        QCOMPARE(chip->typeCode(), 3);
        const DeviceParameter* gain = rig.model.findParam(QStringLiteral("gain"));
        QCOMPARE(gain->description(), QStringLiteral("Black level"));
        QCOMPARE(gain->value(), QVariant(16));
        // The record supplies only the name and value; the description and the range come from the
        // model's own table.
        QCOMPARE(gain->min(), QVariant(0));
        QCOMPARE(gain->max(), QVariant(255));
        QVERIFY(!gain->readOnly());
        QCOMPARE(rig.model.findParam(QStringLiteral("hi_volt"))->max(), QVariant(500));
        QVERIFY(rig.model.findParam(QStringLiteral("battery"))->readOnly());

        // Unknown to the model: writable, without description or range.
        const DeviceParameter* temperature = rig.model.findParam(QStringLiteral("temperature"));
        QCOMPARE(temperature->type(), DeviceParameter::Float);
        // 36.5 has an exact binary form, so the value sent as a float equals the double here
        // without a tolerance.
        QCOMPARE(temperature->value(), QVariant(36.5));
        QVERIFY(!temperature->readOnly());
        QVERIFY(temperature->description().isEmpty());
        QVERIFY(!temperature->hasRange());
        const DeviceParameter* label = rig.model.findParam(QStringLiteral("label"));
        QCOMPARE(int(label->type()), 0);
        QCOMPARE(label->value(), QVariant(QStringLiteral("front")));

        QVERIFY(rig.model.haveFan());
        QCOMPARE(rig.model.fanTimeout(), 30);
        QVERIFY(logText().contains(QStringLiteral("temperature (double): 36.5")));
    }

    void modelFromDeviceType_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("type");
        QTest::newRow("pixo") << QByteArray("Glimora Pixo") << int(DeviceType::PIXO);
        QTest::newRow("pixo, small p") << QByteArray("Glimora pixo") << int(DeviceType::PIXO);
        QTest::newRow("orbel") << QByteArray("Glimora Orbel") << int(DeviceType::ORBEL);
        QTest::newRow("quor") << QByteArray("Glimora Quor") << int(DeviceType::QUOR);
        // Only the first letter of "pixo" may vary. Any other difference in case fails to match,
        // and the model falls back to GLIMORA3.
        QTest::newRow("other letter case")
            << QByteArray("glimora quor") << int(DeviceType::GLIMORA3);
    }

    void modelFromDeviceType()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, type);
        Rig rig(openWith(records(text)));
        QVERIFY(rig.open());
        QCOMPARE(int(rig.model.type()), type);
        // Orbel is the exception among these models: its hi_volt limit is 10000 instead of 500,
        // and it does not count as calibrated.
        const bool orbel = type == DeviceType::ORBEL;
        QCOMPARE(
            rig.model.findParam(QStringLiteral("hi_volt"))->max(), QVariant(orbel ? 10000 : 500));
        QCOMPARE(rig.model.calibrated(), !orbel);
    }

    // Identity is fixed by the opening list. A second list with another chip ID, size and device
    // type changes none of the three, yet it replaces the parameter set, which shrinks from eleven
    // entries to five.
    void laterReadsKeepIdentity()
    {
        const QByteArray later = textRecord("chip_id", "FFFF") + intRecord("width", 9)
            + intRecord("height", 9) + textRecord("device_type", "Glimora Orbel")
            + intRecord("gain", 16);
        Rig rig(openWith(records()) + openWith(later));
        QVERIFY(rig.open());
        QVERIFY(rig.model.readParams());
        QCOMPARE(rig.model.chipId(), QString::fromLatin1(ChipId));
        QCOMPARE(rig.model.imageSize(), QSize(4, 2));
        QCOMPARE(rig.model.type(), DeviceType::GLIMORA3);
        QCOMPARE(rig.model.parameters().size(), 5);
        const DeviceParameter* width = rig.model.findParam(QStringLiteral("width"));
        // Outside opening, width gets no special treatment and becomes an ordinary unknown
        // parameter: writable and without description.
        QVERIFY(!width->readOnly());
        QVERIFY(width->description().isEmpty());
        // The row read outside opening.
        QCOMPARE(rig.model.findParam(QStringLiteral("device_type"))->description(),
            QStringLiteral("Device type"));
        QCOMPARE(rig.model.findParam(QStringLiteral("gain"))->description(),
            QStringLiteral("Black level"));
    }

    // A list with a bad check byte is requested again, up to three reads in all. Two bad lists
    // followed by a good one therefore succeed, while a third bad one ends the read.
    void checkByte_data()
    {
        QTest::addColumn<int>("badLists");
        QTest::addColumn<bool>("read");
        QTest::newRow("one bad list, read again") << 1 << true;
        QTest::newRow("two bad lists") << 2 << true;
        QTest::newRow("three bad lists") << 3 << false;
    }

    void checkByte()
    {
        QFETCH(int, badLists);
        QFETCH(bool, read);
        QByteArray bad = parameterList(intRecord("gain", 16));
        // XOR with a nonzero constant always changes the byte, so the check is certain to fail
        // while the records before it stay intact.
        bad[bad.size() - 1] = char(bad.at(bad.size() - 1) ^ 0x5A);
        QByteArray conversation = openWith(records());
        for (int i = 0; i < badLists; ++i)
            conversation += listRead(bad);
        // The value differs from the 16 in the opening list and in the bad lists, so reading 17
        // proves that the good list was the one applied.
        if (read)
            conversation += openWith(intRecord("gain", 17));
        Rig rig(conversation);
        QVERIFY(rig.open());
        // Attached after opening, so the signal from the opening read is not counted.
        QSignalSpy parameters(&rig.model, &ZelDevice::parametersChanged);
        QCOMPARE(rig.model.readParams(), read);
        QVERIFY2(rig.mismatches().isEmpty(), qPrintable(rig.mismatches().join('\n')));
        QVERIFY(rig.script->finished());
        QCOMPARE(parameters.count(), read ? 1 : 0);
        if (read) {
            QCOMPARE(rig.model.findParam(QStringLiteral("gain"))->value(), QVariant(17));
        } else {
            // A failed read also drops the parameters that were loaded at opening.
            QVERIFY(rig.model.parameters().isEmpty());
        }
        QCOMPARE(logText().count(QStringLiteral("Wrong parameter list checksum")), badLists);
    }

    void unreadableLists_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<bool>("read");
        // Text must hold between 1 and 9,999 characters; an empty text or one of 10,000 makes the
        // whole read fail.
        QTest::newRow("empty text") << parameterList(textRecord("name", "")) << false;
        QTest::newRow("text of 9,999 characters")
            << parameterList(textRecord("name", QByteArray(9999, 'x'))) << true;
        QTest::newRow("text of 10,000 characters")
            << parameterList(textRecord("name", QByteArray(10000, 'x'))) << false;
        // The zero byte ends the records, and the conversation stops where the check byte should
        // follow.
        QTest::newRow("no check byte") << intRecord("gain", 1) + byte(0) << false;
        QTest::newRow("record cut short") << intRecord("gain", 1).left(6) << false;
    }

    void unreadableLists()
    {
        QFETCH(QByteArray, list);
        QFETCH(bool, read);
        Rig rig(openWith(records()) + listRead(list));
        QVERIFY(rig.open());
        QCOMPARE(rig.model.readParams(), read);
        QCOMPARE(rig.model.parameters().size(), read ? 1 : 0);
        // These lists fail while being read, before any checksum comparison, so the checksum
        // message must not appear.
        QVERIFY(!logText().contains(QStringLiteral("Wrong parameter list checksum")));
    }

    void nonsenseSizeClosesTheCamera_data()
    {
        QTest::addColumn<QByteArray>("sizes");
        QTest::addColumn<QString>("logLine");
        // A dimension that is not in the list is reported as -1.
        QTest::newRow("no size") << QByteArray() << QStringLiteral("Wrong image size: -1x-1");
        QTest::newRow("width 0") << intRecord("width", 0) + intRecord("height", 2)
                                 << QStringLiteral("Wrong image size: 0x2");
        QTest::newRow("negative height") << intRecord("width", 4) + intRecord("height", -2)
                                         << QStringLiteral("Wrong image size: 4x-2");
        // The product is 10,000,000,000, beyond a signed 32-bit integer, so the check must not
        // rely on an int multiplication.
        QTest::newRow("beyond any buffer")
            << intRecord("width", 100000) + intRecord("height", 100000)
            << QStringLiteral("Wrong image size: 100000x100000");
    }

    void nonsenseSizeClosesTheCamera()
    {
        QFETCH(QByteArray, sizes);
        QFETCH(QString, logLine);
        Rig rig(openWith(textRecord("chip_id", ChipId) + sizes));
        QVERIFY(!rig.open());
        QVERIFY2(logText().contains(logLine), qPrintable(logText()));
    }

    void writesRecords_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QByteArray>("block");
        // Each record is a name length, the name, a type code and the value. Integers are
        // little-endian: 300 is 0x012c and goes out as 2c 01 00 00. QVariantMap sorts its keys, so
        // gain precedes hi_volt although it is inserted second.
        QTest::newRow("integers in name order")
            << QVariantMap {{QStringLiteral("hi_volt"), 300}, {QStringLiteral("gain"), 10}}
            << frame("04") + "gain" + frame("010a000000") + frame("07") + "hi_volt"
                + frame("012c010000");
        // Code 0 text ends with a zero byte. The real value is a 4-byte little-endian float: 1.5
        // is 0x3fc00000, sent as 00 00 c0 3f.
        QTest::newRow("real and text keep their types")
            << QVariantMap {{QStringLiteral("temperature"), 1.5}, {QStringLiteral("label"), "rear"}}
            << frame("05") + "label" + frame("00") + "rear" + frame("00") + frame("0b")
                + "temperature" + frame("020000c03f");
        // battery is read-only and is skipped silently: the write still succeeds with fan_on
        // alone.
        QTest::newRow("read-only names are left out")
            << QVariantMap {{QStringLiteral("battery"), 10}, {QStringLiteral("fan_on"), 1}}
            << frame("06") + "fan_on" + frame("0101000000");
    }

    void writesRecords()
    {
        QFETCH(QVariantMap, values);
        QFETCH(QByteArray, block);
        // The command byte goes first, then the block, closed by a zero where the next name length
        // would stand. No camera reply is scripted, so writeParams has to succeed without an
        // answer.
        Rig rig(openWith(records()) + hostSends(byte(0xCE)) + hostSends(withXor(block + byte(0))));
        QVERIFY(rig.open());
        QVERIFY(rig.model.writeParams(values));
        QVERIFY2(rig.mismatches().isEmpty(), qPrintable(rig.mismatches().join('\n')));
        QVERIFY(rig.script->finished());
        QVERIFY(logText().contains(QStringLiteral("Start writing parameters...")));
    }

    // A type byte the model does not know reads as a text and goes back with its own code.
    void unknownTypeCodes_data()
    {
        QTest::addColumn<int>("code");
        // Codes 1 and 2 are absent because they mark integers and reals, as the blocks in
        // writesRecords show.
        for (const int code : {0, 3, 4, 200, 255})
            QTest::newRow(qPrintable(QString::number(code))) << code;
    }

    void unknownTypeCodes()
    {
        QFETCH(int, code);
        const QByteArray block = frame("04") + "mode" + byte(quint8(code)) + "on" + frame("00");
        Rig rig(openWith(records() + textRecord("mode", "off", quint8(code)))
            + hostSends(byte(0xCE)) + hostSends(withXor(block + byte(0))));
        QVERIFY(rig.open());
        DeviceParameter* mode = rig.model.findParam(QStringLiteral("mode"));
        QVERIFY(mode);
        QCOMPARE(mode->type(), DeviceParameter::String);
        QCOMPARE(mode->typeCode(), code);
        QCOMPARE(mode->value(), QVariant(QStringLiteral("off")));
        // The copy handed to the GUI thread keeps the code too.
        DeviceParameter copy;
        copy.assign(mode->data());
        QCOMPARE(copy.typeCode(), code);
        QCOMPARE(copy.type(), DeviceParameter::String);

        QVERIFY(rig.model.writeParams({{QStringLiteral("mode"), QStringLiteral("on")}}));
        QVERIFY2(rig.mismatches().isEmpty(), qPrintable(rig.mismatches().join('\n')));
        QVERIFY(rig.script->finished());
    }

    // Without a fan_on record the model reports no fan and a timeout of 0. The script ends after
    // the list, so setFan has to return true without any exchange.
    void fanWithoutFanParameter()
    {
        Rig rig(openWith(
            textRecord("chip_id", ChipId) + intRecord("width", 4) + intRecord("height", 2)));
        QVERIFY(rig.open());
        QVERIFY(!rig.model.haveFan());
        QCOMPARE(rig.model.fanTimeout(), 0);
        QVERIFY(rig.model.setFan(true));
        QVERIFY(rig.mismatches().isEmpty());
    }

    // A reply starts with the number of images; each image then has a format byte, 0 for raw or 1
    // for run-length coded, followed by its data.
    void scans_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<bool>("compressed");
        QTest::newRow("raw") << frame("0100") + frame("0102030405060708")
                             << frame("0102030405060708") << false;
        // Pairs of run length and value: three 05, four 09 and one 11 give 3 + 4 + 1 = 8 bytes.
        // Decoding stops once the image is full, as no end marker follows.
        QTest::newRow("run-length coded, no terminator") << frame("0101")
                + frame("0305"
                        "0409"
                        "0111") << frame("0505050909090911")
                                                         << true;
        QTest::newRow("one run") << frame("0101") + frame("0807") << frame("0707070707070707")
                                 << true;
        // Both images are returned back to back in one array, 16 bytes in total, and the flag is
        // true although the first image is raw.
        QTest::newRow("two images, the last one coded")
            << frame("0200") + frame("0102030405060708") + frame("01") + frame("08ff")
            << frame("0102030405060708") + QByteArray(8, char(0xFF)) << true;
    }

    void scans()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, image);
        QFETCH(bool, compressed);
        Rig rig(openWith(records()) + hostSends(byte(0xC2)) + cameraSends(reply));
        QVERIFY(rig.open());
        QByteArray out;
        // Starts as the opposite of the expected result, so the test fails if getImage leaves the
        // flag untouched.
        bool wasCompressed = !compressed;
        QVERIFY(rig.model.getImage(out, wasCompressed, false));
        QCOMPARE(out, image);
        QCOMPARE(wasCompressed, compressed);
        QVERIFY(rig.script->finished());
    }

    void failedScans_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("logLine");
        QTest::addColumn<bool>("dumped");
        QTest::newRow("no image count")
            << QByteArray() << QStringLiteral("Start receive image") << false;
        QTest::newRow("count 0") << frame("00") << QStringLiteral("Wrong number of images")
                                 << false;
        QTest::newRow("format 2") << frame("0102") << QStringLiteral("Wrong image format: 2")
                                  << false;
        // Images that end too short are dumped, and the log then names a file starting with
        // "bad_". Here 5 of the 8 bytes arrive.
        QTest::newRow("short raw image")
            << frame("0100") + frame("0102030405") << QStringLiteral("Received bytes 5/8") << true;
        // A run length of zero ends the data early: only the first run of three bytes has been
        // decoded.
        QTest::newRow("zero run length") << frame("0101")
                + frame("0305"
                        "00") << QStringLiteral("Image too small: 3/8")
                                         << true;
        // 7 + 3 = 10 bytes would overrun the 8-byte image, so it is rejected, and no dump is made.
        QTest::newRow("runs beyond the image") << frame("0101")
                + frame("0705"
                        "0309") << QStringLiteral("To many image bytes 10/8")
                                               << false;
        QTest::newRow("run without value")
            << frame("0101") + frame("03") << QStringLiteral("Compressed image") << false;
        // The log counts images from zero, so 1/2 is the second one.
        QTest::newRow("second image missing") << frame("0200") + frame("0102030405060708")
                                              << QStringLiteral("Receive image 1/2") << false;
    }

    void failedScans()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, logLine);
        QFETCH(bool, dumped);
        Rig rig(openWith(records()) + hostSends(byte(0xC2)) + cameraSends(reply));
        QVERIFY(rig.open());
        QByteArray out;
        bool compressed = false;
        // Calls scan directly because getImage would resynchronise and try again, which this
        // script has no segments for.
        QVERIFY(!rig.model.scan(out, compressed));
        const QString log = logText();
        QVERIFY2(log.contains(logLine), qPrintable(log));
        QCOMPARE(log.contains(QStringLiteral("Image: bad_")), dumped);
    }

    void scanOfTooManyImagesIsRefused()
    {
        // Five images of 4096 by 4096 come to 83,886,080 bytes. The script sends only the count,
        // so the refusal has to come before any image data is read.
        Rig rig(openWith(textRecord("chip_id", ChipId) + intRecord("width", 4096)
                    + intRecord("height", 4096))
            + hostSends(byte(0xC2)) + cameraSends(frame("05")));
        QVERIFY(rig.open());
        QByteArray out;
        bool compressed = false;
        QVERIFY(!rig.model.scan(out, compressed));
        QVERIFY(logText().contains(QStringLiteral("Wrong number of images: 5 of 4096x4096")));
    }

    void fiveResynchronisations()
    {
        QByteArray conversation = openWith(records());
        // Every failed attempt is followed by a probe, the last one included. The attempt number
        // in the log starts at zero, so the fifth reads 4/5.
        for (int i = 0; i < ZelGlimora3::ScanAttempts; ++i)
            conversation += hostSends(byte(0xC2)) + cameraSends(frame("00")) + probe("glimora3");
        Rig rig(conversation);
        QVERIFY(rig.open());
        QByteArray out;
        bool compressed = false;
        QVERIFY(!rig.model.getImage(out, compressed, false));
        QVERIFY2(rig.mismatches().isEmpty(), qPrintable(rig.mismatches().join('\n')));
        QVERIFY(rig.script->finished());
        const QString log = logText();
        QCOMPARE(log.count(QStringLiteral("Try to make scan again")), 5);
        QVERIFY(log.contains(QStringLiteral("Try to make scan again 4/5")));
    }

    void resynchronisedScanSucceeds()
    {
        // The first reply announces one image in format 2, which is rejected. After the probe the
        // command is sent again, and 01 01 08 09 is one coded image of eight bytes with value 9.
        Rig rig(openWith(records()) + hostSends(byte(0xC2)) + cameraSends(frame("0102"))
            + probe("glimora3") + hostSends(byte(0xC2)) + cameraSends(frame("01010809")));
        QVERIFY(rig.open());
        QByteArray out;
        bool compressed = false;
        QVERIFY(rig.model.getImage(out, compressed, false));
        QCOMPARE(out, QByteArray(8, char(9)));
    }

    void resynchronisationWithoutAnswer()
    {
        // The probe request goes out, but this reply is not accepted as an answer. getImage then
        // gives up after the first attempt instead of using the remaining ones.
        Rig rig(openWith(records()) + hostSends(byte(0xC2)) + cameraSends(frame("00"))
            + hostSends(QByteArray::fromHex("c00000c0")) + cameraSends(frame("450045")));
        QVERIFY(rig.open());
        QByteArray out;
        bool compressed = false;
        QVERIFY(!rig.model.getImage(out, compressed, false));
        QVERIFY(logText().contains(QStringLiteral("Cant read answer.")));
        QCOMPARE(logText().count(QStringLiteral("Try to make scan again")), 1);
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output has to be included after
// the class definition.
GLIMORA_TEST_GUILESS_MAIN(TestZelGlimora3)
#include "tst_zelglimora3.moc"

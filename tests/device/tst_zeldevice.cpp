/*
 * Tests the ZelDevice base class through a small fake model, and then the emulated camera that
 * offers the same interface. Opening the fake runs internalOpen(), which sets the chip id; the
 * image settings stored under that id are then loaded, bounded and used by processImage().
 * Parameter writes pass range and read-only checks before they reach internalWriteParams(), where
 * the fake records them. AppConfig and DebugLogger are shared singletons, so initTestCase()
 * prepares both before the first test, and the tests write or clear the entries they look at.
 */
#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/utils.h"
#include "device/noisepool.h"
#include "device/zeldevice.h"
#include "device/zelemulator.h"
#include "device/zelhardwareemulator.h"

#include "testsupport.h"

#include <QFile>
#include <QSignalSpy>

#include <limits>

namespace {
// A model that opens with a chip id and records its writes.
class FakeDevice : public ZelDevice
{
public:
    FakeDevice()
    {
        // The last argument marks a parameter as read-only, and the three numbers before it are
        // the initial value, the minimum and the maximum. level can be written and state can't, so
        // writeParams() has one of each kind to sort out.
        addParameter(
            DeviceParameter::Integer, QStringLiteral("level"), QString(), 0, 0, 100, false);
        addParameter(DeviceParameter::Integer, QStringLiteral("state"), QString(), 1, 0, 9, true);
    }
    bool readParams() override { return true; }
    bool haveFan() const override { return false; }
    int fanTimeout() const override { return 0; }
    bool setFan(bool) override { return true; }
    void processTicker(int) override { }

    // internalOpen() reads this, so a test has to change it before open(). key() spells out the
    // same id, and the two have to change together.
    QString chipToOpen = QStringLiteral("C0FFEE");
    QList<QStringList> writes;

protected:
    bool internalOpen() override
    {
        setChipId(chipToOpen);
        return true;
    }
    bool makeScan(QByteArray&, bool&, bool) override { return false; }
    bool internalWriteParams(const QStringList& names) override
    {
        // One entry per call: an empty list means that no write reached the model, and the size
        // counts the writes.
        writes.append(names);
        return true;
    }
};

QString key(const char* name)
{
    return QStringLiteral("device_C0FFEE/") + QLatin1String(name);
}

// Reads the whole log from disk. A file that can't be opened gives an empty text, so a test that
// looks for a line fails and doesn't pass by accident.
QString logText()
{
    QFile file(DebugLogger::instance()->getLogName());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

class TestZelDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DebugLogger::instance()->setLogPath(QStringLiteral("logs"));
        AppConfig::instance()->load(getSettingsFileName());
    }

    // Contrast works around the middle grey 0x80, which stays put at contrast 100 while darker
    // pixels drop to 00 and c8 saturates at ff. At -255 the slope is zero, so all six pixels
    // become 128 + brightness = 148, or 0x94. Low intensity 10 blanks what lies below it: 09 turns
    // to 00, and 0a, equal to the limit, stays.
    void postProcessing_data()
    {
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("contrast");
        QTest::addColumn<int>("low");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray input = QByteArray::fromHex("00090a80c8ff");
        QTest::newRow("contrast 0: brightness has no effect") << 50 << 0 << 0 << input;
        QTest::newRow("contrast -255 flattens")
            << 20 << -255 << 0 << QByteArray::fromHex("949494949494");
        QTest::newRow("contrast 100") << 0 << 100 << 0 << QByteArray::fromHex("00000080ffff");
        QTest::newRow("contrast beyond the formula is clamped")
            << 0 << 1000 << 0 << QByteArray::fromHex("00000080ffff");
        QTest::newRow("low intensity 10") << 0 << 0 << 10 << QByteArray::fromHex("00000a80c8ff");
    }

    void postProcessing()
    {
        QFETCH(int, brightness);
        QFETCH(int, contrast);
        QFETCH(int, low);
        QFETCH(QByteArray, expected);
        FakeDevice device;
        device.setProcessImageBrightness(brightness);
        device.setProcessImageContrast(contrast);
        device.setProcessImageLowIntencity(low);
        QVERIFY(device.processImageContrast() <= ZelDevice::MaxContrast);
        QByteArray frame = QByteArray::fromHex("00090a80c8ff");
        device.processImage(frame);
        QCOMPARE(frame.toHex(), expected.toHex());

        // The switch covers the low-intensity step as well as the contrast formula, so in the row
        // with limit 10 even the pixel 09 has to survive here.
        device.setProcessImage(false);
        QByteArray untouched = QByteArray::fromHex("00090a80c8ff");
        device.processImage(untouched);
        QCOMPARE(untouched, QByteArray::fromHex("00090a80c8ff"));
    }

    // A brightness from the relay or the settings file is bounded where it enters, so the
    // pixel formula never leaves the integers.
    void brightnessRange_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("kept");
        const int top = std::numeric_limits<int>::max();
        const int bottom = std::numeric_limits<int>::min();
        QTest::newRow("within") << 12 << 12;
        QTest::newRow("a full grey range") << 255 << ZelDevice::MaxBrightness;
        QTest::newRow("above") << 300 << ZelDevice::MaxBrightness;
        // Adding just the middle grey 128 to top - 100 would pass the largest int, and signed
        // overflow is undefined behaviour in C++.
        QTest::newRow("near the integer limit") << top - 100 << ZelDevice::MaxBrightness;
        QTest::newRow("integer limit") << top << ZelDevice::MaxBrightness;
        QTest::newRow("below") << -150 << ZelDevice::MinBrightness;
        QTest::newRow("lowest integer") << bottom << ZelDevice::MinBrightness;
    }

    void brightnessRange()
    {
        QFETCH(int, given);
        QFETCH(int, kept);
        const QByteArray input = QByteArray::fromHex("00090a80c8ff");
        // From the relay: the remote side's post-processing.
        FakeDevice remote;
        // The contrast has to differ from 0, because at contrast 0 brightness has no effect and
        // the frames would agree whatever brightness was kept.
        remote.setImageProcessParameters({{QStringLiteral("processImage"), true},
            {QStringLiteral("processImageBrightness"), given},
            {QStringLiteral("processImageContrast"), ZelDevice::MaxContrast}});
        QCOMPARE(remote.processImageBrightness(), kept);
        QByteArray frame = input;
        remote.processImage(frame);
        QByteArray expected = input;
        FakeDevice bounded;
        bounded.setProcessImageContrast(ZelDevice::MaxContrast);
        // This device gets the kept value through the setter, so equal frames show that the value
        // from the map reaches the pixel formula in the same bounded form.
        bounded.setProcessImageBrightness(kept);
        bounded.processImage(expected);
        QCOMPARE(frame.toHex(), expected.toHex());

        // From the settings file, when the camera opens.
        AppConfig::instance()->setValue(key("processImageBrightness"), given);
        // The setting is stored before open(), which is the moment the group of this chip id is
        // read.
        FakeDevice device;
        QVERIFY(device.open(nullptr));
        QCOMPARE(device.processImageBrightness(), kept);
        AppConfig::instance()->remove(QStringLiteral("device_C0FFEE"));
    }

    // The stored values lie outside their ranges on purpose: -150 is raised to -100, 300 is cut to
    // the maximum contrast and -4 is raised to 0.
    void perCameraSettings()
    {
        AppConfig* config = AppConfig::instance();
        config->setValue(key("processImageBrightness"), -150);
        config->setValue(key("processImageContrast"), 300);
        config->setValue(key("processImageLowIntencity"), -4);
        config->setValue(key("processImage"), false);
        {
            FakeDevice device;
            QSignalSpy brightnessSpy(&device, &ZelDevice::processImageBrightnessChanged);
            QVERIFY(device.open(nullptr));
            QCOMPARE(device.processImageBrightness(), -100);
            QCOMPARE(device.processImageContrast(), ZelDevice::MaxContrast);
            QCOMPARE(device.processImageLowIntencity(), 0);
            QVERIFY(!device.processImage());
            // Loading the settings emits no change signal, so a listener has to read the value
            // after open() and can't wait for the signal.
            QCOMPARE(brightnessSpy.count(), 0);
            // Setting brightness and contrast turns processing back on, although false was stored,
            // and the contrast is in the settings at once. The low intensity is looked up only
            // after the inner scope, whose end destroys the device.
            device.setBrightnessAndContrast(12, 34);
            QVERIFY(device.processImage());
            QCOMPARE(config->intValue(key("processImageContrast")), 34);
            device.setProcessImageLowIntencity(7);
        }
        QCOMPARE(config->intValue(key("processImageLowIntencity")), 7); // saved when deleted

        // Without a chip id there is nothing to tell cameras apart. A group with the bare prefix
        // device_ would be shared by all such cameras, so none may appear.
        FakeDevice anonymous;
        anonymous.chipToOpen.clear();
        QVERIFY(anonymous.open(nullptr));
        anonymous.setBrightnessAndContrast(1, 2);
        QVERIFY(!config->childGroups().contains(QStringLiteral("device_")));
    }

    void writeParams()
    {
        FakeDevice device;
        // A read-only name and an unknown one are skipped and not treated as errors: the call
        // succeeds, nothing is written and state keeps its initial 1.
        QVERIFY(device.writeParams({{QStringLiteral("state"), 5}, {QStringLiteral("x"), 1}}));
        QVERIFY(device.writes.isEmpty());
        QCOMPARE(device.findParam(QStringLiteral("state"))->value(), QVariant(1));

        // 150 is cut to the maximum 100 and stored as such, so the later request for 100 finds no
        // change and the number of writes stays at one.
        QVERIFY(device.writeParams({{QStringLiteral("level"), 150}}));
        QCOMPARE(device.writes, QList<QStringList> {QStringList {QStringLiteral("level")}});
        QCOMPARE(device.findParam(QStringLiteral("level"))->value(), QVariant(100));
        QVERIFY(device.writeParams({{QStringLiteral("level"), 100}}));
        QCOMPARE(device.writes.size(), 1);

        // Values read from the camera are stored without a write, read-only ones included.
        device.setParameter(QStringLiteral("state"), 42);
        QCOMPARE(device.findParam(QStringLiteral("state"))->value(), QVariant(9));
        QCOMPARE(device.writes.size(), 1);

        const uchar bytes[] = {0x00, 0xab, 0x07};
        QCOMPARE(device.dumpBuffer(bytes, 3), QStringLiteral("[0x00, 0xab, 0x07]"));
        QCOMPARE(device.dumpBuffer(bytes, 0), QStringLiteral("[]"));
    }

    void emulatorFrames()
    {
        ZelEmulator emulator;
        ZelHardwareEmulator transport;
        QVERIFY(emulator.open(&transport));
        QCOMPARE(emulator.chipId(), QLatin1String(ZelHardwareEmulator::ChipId));
        QCOMPARE(emulator.imageSize(), QSize(370, 285));
        QCOMPARE(emulator.type(), DeviceType::EMULATOR);
        const int battery = emulator.findParam(QStringLiteral("battery"))->value().toInt();
        QVERIFY(battery >= 20 && battery < 100);

        for (int n = 0; n < 3; ++n) {
            QByteArray frame;
            // Starts as true, so the check after getImage() proves that the flag was cleared and
            // not merely left alone.
            bool compressed = true;
            QVERIFY(emulator.getImage(frame, compressed, false));
            QVERIFY(!compressed);
            QCOMPARE(frame.size(), ZelEmulator::PixelCount);
            int ringBright = 0;
            for (int y = 0; y < ZelEmulator::Height; ++y) {
                for (int x = 0; x < ZelEmulator::Width; ++x) {
                    const int v = uchar(frame.at(y * ZelEmulator::Width + x));
                    const int dx = x - ZelEmulator::CenterX;
                    const int dy = y - ZelEmulator::CenterY;
                    // The distance is cut to an integer, so the ring test below accepts r from 50
                    // to 78, that is distances from 50 to just under 79.
                    const int r = int(std::sqrt(double(dx * dx + dy * dy)));
                    const bool square = y >= 140 && y < 160 && x >= 280 && x < 300;
                    const bool inSquareBox = dx >= -80 && dx < 80 && dy >= -80 && dy < 80;
                    // The square has one exact value, and pixels outside the ring band may reach
                    // 20 at most. Within the band dark pixels are allowed too, so the bright ones
                    // are only counted.
                    if (square)
                        QCOMPARE(v, 200);
                    else if (!inSquareBox || r < 50 || r >= 79)
                        QVERIFY2(
                            v <= 20, qPrintable(QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(v)));
                    else if (v > 20)
                        ++ringBright;
                }
            }
            // The band covers about 3.14 * (79 * 79 - 50 * 50), roughly 11,750 pixels, so the
            // limit asks for less than a tenth of them to be bright.
            QVERIFY(ringBright > 1000); // the ring glows
        }
    }

    void emulatorFan()
    {
        ZelEmulator emulator;
        // Cleared first, so the count of write lines below covers only the calls made in this
        // test.
        DebugLogger::instance()->clear();
        QVERIFY(emulator.haveFan());
        QCOMPARE(emulator.fanTimeout(), 0);
        QVERIFY(emulator.setFan(true));
        QCOMPARE(emulator.findParam(QStringLiteral("fan_on"))->value(), QVariant(1));
        // Setting the value that is already there is not a write, so two calls leave one line in
        // the log.
        QVERIFY(emulator.setFan(true));
        QCOMPARE(logText().count(QStringLiteral("Emulator: write params")), 1);
        QVERIFY(emulator.writeParams({{QStringLiteral("fan_timeout"), 30}}));
        QCOMPARE(emulator.fanTimeout(), 30);
    }

    void noisePool()
    {
        NoisePool pool;
        int nonZero = 0;
        for (int i = 0; i < NoisePool::Size; ++i) {
            const uchar v = pool.next();
            QVERIFY(v <= NoisePool::MaxValue);
            // The comparison adds 0 or 1. Asking for more than half tells a filled pool from one
            // left at zero without fixing any particular value.
            nonZero += v > 0;
        }
        QVERIFY(nonZero > NoisePool::Size / 2);
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestZelDevice)
#include "tst_zeldevice.moc"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/utils.h"
#include "device/devicecontroller.h"
#include "device/deviceparametersmodel.h"
#include "device/zelhardware.h"
#include "device/zelhardwareemulator.h"

#include "devicethreadidle.h"
#include "testsupport.h"

#include <QSignalSpy>

namespace {
const QString EmulatorChip = QLatin1String(ZelHardwareEmulator::ChipId);
} // namespace

// The controller driving the emulator in its device thread.
class TestDeviceController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DebugLogger::instance()->setLogPath(QStringLiteral("logs"));
        AppConfig::instance()->load(getSettingsFileName());
    }

    void init()
    {
        AppConfig::instance()->setValue(
            QStringLiteral("device/hardware"), QStringLiteral("Emulator"));
        m_controller = DeviceController::instance();
        QTRY_VERIFY(m_controller->connected());
    }

    void cleanup()
    {
        DeviceController::free();
        m_controller = nullptr;
    }

    void identifiesTheEmulator()
    {
        QCOMPARE(DeviceController::instance(), m_controller);
        QCOMPARE(m_controller->deviceType(), DeviceType::EMULATOR);
        QCOMPARE(m_controller->deviceName(), QStringLiteral("EMULATOR"));
        QVERIFY(m_controller->isGM3DeviceFamily());
        QVERIFY(m_controller->calibrated());
        QCOMPARE(m_controller->chipId(), EmulatorChip);
        QCOMPARE(m_controller->imageSize(), QSize(370, 285));
        QVERIFY(m_controller->fanSupported());
        QVERIFY(!m_controller->busy());
        QTRY_COMPARE(m_controller->parameters()->count(), 3);
        const int battery = m_controller->parameter(QStringLiteral("battery")).toInt();
        QVERIFY(battery >= 20 && battery < 100);
        QCOMPARE(m_controller->deviceStringState(),
            QStringLiteral("device{type=EMULATOR|chipid=%cid%%1|battery=%2|fan_on=0|fan_timeout=0}")
                .arg(EmulatorChip)
                .arg(battery));
        const QVector<ZelHardware*> transports = m_controller->availableHardware();
        // Name, whether the chip id comes from the hardware, whether the camera is remote.
        QStringList kinds;
        for (ZelHardware* transport : transports)
            kinds.append(QStringLiteral("%1 %2 %3")
                             .arg(transport->getName())
                             .arg(transport->providesChipId())
                             .arg(transport->relayLink() != nullptr));
        QCOMPARE(kinds,
            QStringList({QStringLiteral("FTDI 1 0"), QStringLiteral("Serial 0 0"),
                QStringLiteral("Emulator 0 0"), QStringLiteral("Web 0 1")}));
        const int emulator = kinds.indexOf(QStringLiteral("Emulator 0 0"));
        QCOMPARE(transports.at(emulator)->items().size(), 1);
        QVERIFY(WorkerLog().contains(
            QStringLiteral("Device EMULATOR opened. ChipID: 490048000351373135383134")));
    }

    void singleCaptureCarriesItsScanId()
    {
        QSignalSpy ready(m_controller, &DeviceController::imageReady);
        QSignalSpy busy(m_controller, &DeviceController::busyChanged);
        const QDateTime before = QDateTime::currentDateTime();
        m_controller->getImage(42);
        QVERIFY(m_controller->busy());
        QTRY_COMPARE(ready.count(), 1);
        QCOMPARE(ready.at(0).at(0).toInt(), 42);
        QTRY_VERIFY(!m_controller->busy());
        QCOMPARE(busy.count(), 2);
        QCOMPARE(m_controller->image().size(), QSize(370, 285));
        QCOMPARE(m_controller->image().format(), QImage::Format_Indexed8);
        QCOMPARE(m_controller->imageFiltered().size(), QSize(370, 285));
        QVERIFY(m_controller->imageDateTime() >= before);
        QCOMPARE(m_controller->image().pixelIndex(290, 150), 200);

        // The emulator's ring is found: glow around the frame centre, a fitted ellipse.
        const CalcParams& record = m_controller->calcParams();
        QVERIFY2(record.area > 5000, qPrintable(QString::number(record.area)));
        QVERIFY(std::abs(record.cx - 185) < 15);
        QVERIFY(std::abs(record.cy - 142) < 15);
        QVERIFY(record.axisA > 40 && record.axisB > 40);
        QVERIFY(record.energy > 0);
        QVERIFY(m_controller->fingerParameters());
    }

    void seriesCountsAndEnds()
    {
        QSignalSpy ready(m_controller, &DeviceController::imageReady);
        QSignalSpy ended(m_controller, &DeviceController::endSerie);
        QSignalSpy counter(m_controller, &DeviceController::serieCounterChanged);
        m_controller->startSerie(300, 3, 9);
        QCOMPARE(m_controller->serieMaxCounter(), 3);
        QVERIFY(m_controller->isSerie());
        // The emulator's fan runs with a time-out of 0: the countdown stops it after a second.
        QVERIFY(m_controller->fanOn());
        QCOMPARE(m_controller->fanTimer(), 0);
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(ready.count(), 3);
        for (const QList<QVariant>& args : qAsConst(ready))
            QCOMPARE(args.at(0).toInt(), 9);
        QCOMPARE(m_controller->serieCounter(), 3);
        QVERIFY(counter.count() >= 3);
        QTRY_VERIFY(!m_controller->isSerie());
        QTRY_VERIFY(!m_controller->busy());
        QTRY_VERIFY(!m_controller->fanOn());

        // An endless series runs until stopped; a single capture replaces it without an end.
        m_controller->startSerie(100, 0);
        QCOMPARE(m_controller->serieMaxCounter(), 0);
        QTRY_VERIFY(ready.count() >= 5);
        m_controller->getImage(5);
        QTRY_VERIFY(!m_controller->busy());
        QVERIFY(!m_controller->isSerie());
        QCOMPARE(ready.last().at(0).toInt(), 5);
        QCOMPARE(ended.count(), 1);

        // Stopping with no series running still ends with endSerie.
        m_controller->stopSerie();
        QTRY_COMPARE(ended.count(), 2);
    }

    // A series that ends by itself just as it is stopped (a run that gives up on the last frame
    // of its series): both ends are still on their way when the stop is asked for. The
    // controller announces one end and turns idle only after it, so that whoever waits for it
    // to be idle gets no end of that series later.
    void stopJustAfterTheSeriesEnded()
    {
        QSignalSpy ended(m_controller, &DeviceController::endSerie);
        m_controller->startSerie(20, 1);
        QVERIFY(deviceThreadIdle(m_controller));
        m_controller->stopSerie();
        QVERIFY(m_controller->busy());
        QVERIFY(deviceThreadIdle(m_controller));
        int endsWhenIdle = -1;
        QObject watch;
        connect(m_controller, &DeviceController::busyChanged, &watch, [&] {
            if (!m_controller->busy())
                endsWhenIdle = ended.count();
        });
        QTRY_VERIFY(!m_controller->busy());
        QCOMPARE(endsWhenIdle, 1);
        // Everything the device thread sent is delivered by now.
        QVERIFY(deviceThreadIdle(m_controller));
        QCoreApplication::processEvents();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!m_controller->busy());
    }

    // A series stopped with its frame still on the way, and the next one asked for at once (a
    // calibration run that starts its series as it begins): that frame is none of the new
    // series' frames, and is dropped before the analysis.
    void frameOfAStoppedSeriesReachesNoLaterOne()
    {
        DebugLogger::instance()->clear();
        QSignalSpy ready(m_controller, &DeviceController::imageReady);
        QSignalSpy ended(m_controller, &DeviceController::endSerie);
        m_controller->startSerie(20, 1, 3);
        // The device thread has sent the frame and the end; neither is delivered.
        QVERIFY(deviceThreadIdle(m_controller));
        m_controller->stopSerie();
        m_controller->startSerie(20, 2, 4);
        QTRY_COMPARE(ended.count(), 1);
        // The new series' end comes after its frames: all of them are in.
        QCOMPARE(ready.count(), 2);
        for (const QList<QVariant>& args : qAsConst(ready))
            QCOMPARE(args.at(0).toInt(), 4);
        QTRY_VERIFY(!m_controller->busy());
        QVERIFY(WorkerLog().contains(QStringLiteral("Frame of request")));
    }

    // A write done just before a stop was asked for: its acknowledgement is still on its way
    // and would reach whoever writes next as the answer to theirs.
    void writeReplacedByAStopIsNotAnswered()
    {
        QSignalSpy sent(m_controller, &DeviceController::paramsSent);
        m_controller->writeParameters();
        QVERIFY(deviceThreadIdle(m_controller));
        m_controller->stopSerie();
        QTRY_VERIFY(!m_controller->busy());
        // The acknowledgement came before the stop was served.
        QCOMPARE(sent.count(), 0);

        m_controller->writeParameters();
        QTRY_COMPARE(sent.count(), 1);
        QTRY_VERIFY(!m_controller->busy());
    }

    void readsAndWritesParameters()
    {
        QSignalSpy received(m_controller, &DeviceController::paramsReceived);
        QSignalSpy sent(m_controller, &DeviceController::paramsSent);
        m_controller->readParams();
        QTRY_COMPARE(received.count(), 1);

        m_controller->setParameter(QStringLiteral("fan_timeout"), 300);
        QCOMPARE(m_controller->parameter(QStringLiteral("fan_timeout")), QVariant(255));
        m_controller->setParameter(QStringLiteral("battery"), 5); // read-only: not written
        m_controller->writeParameters();
        QTRY_COMPARE(sent.count(), 1);
        QTRY_VERIFY(!m_controller->busy());

        // The new fan time-out is in force for the next series.
        m_controller->startSerie(200, 0);
        QCOMPARE(m_controller->fanTimer(), 255);
        // No write while the series runs.
        m_controller->writeParameters();
        QVERIFY(m_controller->isSerie());
        m_controller->stopSerie();
        QVERIFY(!m_controller->fanOn());
        QTRY_VERIFY(!m_controller->busy());
        QCOMPARE(sent.count(), 1);
    }

    void losesAndRegainsTheCamera()
    {
        // Closed, the worker finds the emulator again at its next pass.
        QSignalSpy connectedSpy(m_controller, &DeviceController::connectedChanged);
        m_controller->closeDevice();
        QTRY_COMPARE(connectedSpy.count(), 2);
        QVERIFY(m_controller->connected());

        // Lost for longer: no transport of that name.
        m_controller->setPrefferedHardware(QStringLiteral("Nothing"));
        QTRY_VERIFY(!m_controller->connected());
        QCOMPARE(m_controller->deviceType(), DeviceType::UNKNOWN);
        QCOMPARE(m_controller->imageSize(), QSize(-1, -1));
        QVERIFY(m_controller->chipId().isEmpty());
        QVERIFY(!m_controller->fanSupported());
        QCOMPARE(
            m_controller->deviceStringState(), QStringLiteral("device{type=UNKNOWN|chipid=%cid%}"));
        QCOMPARE(m_controller->parameters()->count(), 0);
        int brightness = -1;
        int contrast = -1;
        m_controller->getBrightnessAndContrast(brightness, contrast);
        QCOMPARE(brightness, 0);
        QCOMPARE(contrast, 0);
        QVERIFY(!m_controller->calibrated());
        // A frame of the lost camera that was still queued is refused, not read past its end.
        m_controller->imageReceived(
            QByteArray(100, '\x10'), QDateTime::currentDateTime(), false, nullptr);
        QVERIFY(WorkerLog().contains(QStringLiteral("Frame refused: 100 bytes for -1x-1 pixels")));

        m_controller->setPrefferedHardware(QStringLiteral("Emulator"));
        QTRY_VERIFY(m_controller->connected());
        QCOMPARE(m_controller->chipId(), EmulatorChip);
        QCOMPARE(m_controller->imageSize(), QSize(370, 285));
        QTRY_COMPARE(m_controller->parameters()->count(), 3);
        QSignalSpy ready(m_controller, &DeviceController::imageReady);
        m_controller->getImage(1);
        QTRY_COMPARE(ready.count(), 1);
    }

    void reconnectionInsideAHandler()
    {
        // A handler that processes events while the camera is announced gone lets the new
        // opening in; the announcement of the closing must not undo it afterwards.
        bool waited = false;
        connect(m_controller, &DeviceController::connectedChanged, this, [this, &waited] {
            if (!m_controller->connected() && !waited) {
                waited = true;
                (void)QTest::qWaitFor(
                    [this] { return m_controller->connected(); }, TestSupport::PatienceMs);
            }
        });
        m_controller->setPrefferedHardwareName(QLatin1String(ZelHardwareEmulator::Name));
        QTRY_VERIFY(waited);
        QTRY_VERIFY(m_controller->connected());
        QCOMPARE(m_controller->chipId(), EmulatorChip);
        QCOMPARE(m_controller->deviceType(), DeviceType::EMULATOR);
        QCOMPARE(m_controller->imageSize(), QSize(370, 285));
        m_controller->setPrefferedHardwareName(QString());
    }

    void preferredHardware()
    {
        QSignalSpy hardware(m_controller, &DeviceController::prefferedHardwareChanged);
        QSignalSpy name(m_controller, &DeviceController::prefferedHardwareNameChanged);
        m_controller->setPrefferedHardware(QStringLiteral("Emulator"));
        QCOMPARE(hardware.count(), 0);
        m_controller->setPrefferedHardwareName(QStringLiteral("Emulator"));
        QCOMPARE(name.count(), 1);
        QCOMPARE(hardware.count(), 0);
        m_controller->setPrefferedHardwareAndName(QStringLiteral("Nothing"), QString());
        QCOMPARE(hardware.count(), 1);
        QTRY_VERIFY(!m_controller->connected());

        // Kept across runs.
        DeviceController::free();
        QCOMPARE(AppConfig::instance()->stringValue(QStringLiteral("device/hardware")),
            QStringLiteral("Nothing"));
        m_controller = DeviceController::instance();
        QCOMPARE(m_controller->prefferedHardware(), QStringLiteral("Nothing"));
        m_controller->setPrefferedHardware(QStringLiteral("Emulator"));
        QTRY_VERIFY(m_controller->connected());
    }

    void brightnessAndContrast()
    {
        m_controller->setBrightnessAndContrast(10, 400);
        int brightness = 0;
        int contrast = 0;
        m_controller->getBrightnessAndContrast(brightness, contrast);
        QCOMPARE(brightness, 10);
        QCOMPARE(contrast, 258);
        // The model applies it in the device thread and stores it for this camera.
        QTRY_COMPARE(AppConfig::instance()->intValue(
                         QStringLiteral("device_%1/processImageContrast").arg(EmulatorChip)),
            258);
        QCOMPARE(m_controller->imageProcessParameters().value(QStringLiteral("processImage")),
            QVariant(true));
        m_controller->setImageProcessParameters({{QStringLiteral("processImageContrast"), 0}});
        m_controller->getBrightnessAndContrast(brightness, contrast);
        QCOMPARE(contrast, 0);
    }

    void shutsDownCleanly()
    {
        QSignalSpy ready(m_controller, &DeviceController::imageReady);
        m_controller->setAutoClean(false);
        m_controller->setNoiseLevel(12);
        m_controller->startSerie(0, 0);
        QTRY_VERIFY(ready.count() > 2);
        // The thread is joined within the controller's limit (the destructor logs otherwise).
        DeviceController::free();
        m_controller = nullptr;
        QVERIFY(!WorkerLog().contains(QStringLiteral("did not stop")));
        QVERIFY(WorkerLog().contains(QStringLiteral("Device closed")));
        QCOMPARE(AppConfig::instance()->boolValue(QStringLiteral("device/autoClean"), true), false);
        QCOMPARE(AppConfig::instance()->intValue(QStringLiteral("device/noiseLevel")), 12);
        AppConfig::instance()->setValue(QStringLiteral("device/autoClean"), true);
        AppConfig::instance()->setValue(QStringLiteral("device/noiseLevel"), 0);
    }

private:
    static QString WorkerLog()
    {
        QFile file(DebugLogger::instance()->getLogName());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    DeviceController* m_controller = nullptr;
};

GLIMORA_TEST_MAIN(TestDeviceController)
#include "tst_devicecontroller.moc"

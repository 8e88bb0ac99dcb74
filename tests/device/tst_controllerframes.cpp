/*
 * Builds synthetic 8-bit frames in memory, pushes them through the device controller and checks
 * the pictures, records and signals that come back. Results arrive through the event loop, so each
 * test creates its signal spies first, sends a frame, waits for the signal and only then reads the
 * controller's getters. One controller serves the whole run: it is fetched once, its cleaning
 * settings are reset before each test, and it is released at the end.
 */
#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/utils.h"
#include "capture/ellipsepossettings.h"
#include "device/devicecontroller.h"
#include "document/fingerparam.h"

#include "testsupport.h"

#include <QPointer>
#include <QSignalSpy>

namespace {
// Frames are row-major with one byte per pixel, so pixel (x, y) sits at y * W + x and a full frame
// has 370 * 285 = 105450 bytes.
constexpr int W = 370;
constexpr int H = 285;

// A round glow: an inner disc and a ring around it, on a black frame.
QByteArray glowFrame(int innerValue, int ringValue)
{
    QByteArray frame(W * H, '\0');
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const int dx = x - 185;
            const int dy = y - 142;
            // Squared distances avoid a root. The comparisons are strict: at dx = 30, dy = 0 the
            // value is 900, which already belongs to the ring, and at dx = 45 it is 2025, which
            // stays black.
            const int r2 = dx * dx + dy * dy;
            if (r2 < 30 * 30)
                frame[y * W + x] = char(innerValue);
            else if (r2 < 45 * 45)
                frame[y * W + x] = char(ringValue);
        }
    }
    return frame;
}

// Overwrites an 8 x 8 block in place. Bounds are left to the caller: left may be at most W - 8, or
// a row's bytes run on into the next row, and top at most H - 8, or the frame grows.
void addSquare(QByteArray& frame, int left, int top, char value)
{
    for (int y = top; y < top + 8; ++y)
        frame.replace(y * W + left, 8, QByteArray(8, value));
}
} // namespace

// Frames through the controller in the GUI thread, with no camera connected: what it hands the
// frame pipeline and what it makes of the result.
class TestControllerFrames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DebugLogger::instance()->setLogPath(QStringLiteral("logs"));
        AppConfig::instance()->load(getSettingsFileName());
        // Set before the controller is created, because a new controller takes its hardware name
        // from this key.
        AppConfig::instance()->setValue(QStringLiteral("device/hardware"), QStringLiteral("None"));
        m_controller = DeviceController::instance();
    }

    void cleanupTestCase() { DeviceController::free(); }

    // Runs before each test and each data row. Needed because the controller is shared:
    // settingsReachThePipeline, for one, leaves a fixed noise level, a manual ellipse and an erase
    // radius of 100 behind.
    void init()
    {
        m_controller->setFixedNoiseLevel(false);
        m_controller->setNoiseLevel(0);
        m_controller->setAutoClean(true);
        m_controller->setManualClean(false);
        m_controller->ellipsePosSettings()->setIsAuto(true);
        m_controller->ellipsePosSettings()->setEraseRadius(120);
    }

    void fakeFrame()
    {
        QSignalSpy ready(m_controller, &DeviceController::imageReady);
        QSignalSpy finger(m_controller, &DeviceController::fingerParametersChanged);
        m_controller->sendFakeImage(7);
        QVERIFY(ready.isEmpty()); // runs once the caller is back in the event loop
        QTRY_COMPARE(ready.count(), 1);
        QCOMPARE(ready.at(0).at(0).toInt(), 7);
        QCOMPARE(finger.count(), 1);
        const QImage image = m_controller->image();
        QCOMPARE(image.size(), QSize(W, H));
        for (int y = 0; y < H; ++y) {
            const uchar* line = image.constScanLine(y);
            // Reads one byte per pixel and stops at W, since QImage may pad its lines: 370 is not
            // a multiple of four.
            QVERIFY(*std::max_element(line, line + W) <= 20);
        }
    }

    void frameWithoutGlow()
    {
        QSignalSpy ready(m_controller, &DeviceController::imageReady);
        // A time in the past, so that a controller stamping the frame with the current time would
        // fail the comparison below.
        const QDateTime dt = QDateTime::currentDateTime().addSecs(-5);
        m_controller->sendImageToDevice(
            QByteArray(W * H, '\0'), QSize(W, H), dt, false, nullptr, 3);
        QTRY_COMPARE(ready.count(), 1);
        QCOMPARE(m_controller->calcParams().area, 0);
        // A black frame still has to yield a result object, with area 0 rather than a null
        // pointer.
        QVERIFY(m_controller->fingerParameters());
        QCOMPARE(m_controller->fingerParameters()->area(), 0);
        QCOMPARE(m_controller->imageDateTime(), dt);
    }

    void settingsReachThePipeline_data()
    {
        QTest::addColumn<bool>("autoClean");
        QTest::addColumn<bool>("manualClean");
        QTest::addColumn<bool>("nearSquareKept");
        QTest::newRow("no clean") << false << false << true;
        QTest::newRow("manual clean") << false << true << false;
        QTest::newRow("automatic clean") << true << false << false;
    }

    void settingsReachThePipeline()
    {
        QFETCH(bool, autoClean);
        QFETCH(bool, manualClean);
        QFETCH(bool, nearSquareKept);
        m_controller->setAutoClean(autoClean);
        m_controller->setManualClean(manualClean);
        // 300 is taken as an 8-bit level: 44.
        m_controller->setFixedNoiseLevel(true);
        m_controller->setNoiseLevel(300);
        EllipsePosSettings* settings = m_controller->ellipsePosSettings();
        settings->setIsAuto(false);
        settings->ellipse()->set(180, 140, 40, 35, 4.5);
        settings->setEraseRadius(100);
        // Glow apart from the finger: near the ring, and between 100 and 120 pixels away.
        QByteArray frame = glowFrame(120, 60);
        // Covers columns 240 to 247, about 64 pixels from the ellipse centre at x = 180 and so
        // inside the erase radius: only the clean flags decide its fate. The other square, columns
        // 70 to 77, lies 103 to 110 pixels from that centre. It goes with a radius of 100 but
        // would be within the 120 set by init().
        addSquare(frame, 240, 138, 100);
        addSquare(frame, 70, 138, 100);
        QSignalSpy ready(m_controller, &DeviceController::imageReady);
        m_controller->sendImageToDevice(
            frame, QSize(W, H), QDateTime::currentDateTime(), false, nullptr, 0);
        QTRY_COMPARE(ready.count(), 1);
        // Changed only after the result is in: the record must still hold the values in force when
        // the frame was processed, not follow the live settings.
        settings->ellipse()->set(185, 142.5, 60, 60, 4.71238898038469);

        const CalcParams& record = m_controller->calcParams();
        // 300 - 256 = 44.
        QCOMPARE(int(record.noiseLevel), 44);
        QCOMPARE((QList<double> {record.cx, record.cy, record.axisA, record.axisB, record.theta}),
            (QList<double> {180, 140, 40, 35, 4.5}));
        const QImage filtered = m_controller->imageFiltered();
        // A kept pixel has its full value of 100, not 100 less the noise level. For the cleaned
        // rows anything other than 100 passes.
        QCOMPARE(filtered.pixelIndex(244, 142) == 100, nearSquareKept);
        // Expected in all three rows, so the erase radius applies even with both clean flags off.
        // The unfiltered picture keeps the square.
        QCOMPARE(filtered.pixelIndex(74, 142), 0);
        QCOMPARE(m_controller->image().pixelIndex(74, 142), 100);
        // The finger result is built from the same record and picture.
        FingerParam* finger = m_controller->fingerParameters();
        QCOMPARE(finger->area(), record.area);
        QCOMPARE(finger->intensity(), record.intensity);
        QCOMPARE(finger->noiseLevel(), record.noiseLevel);
        QCOMPARE(finger->picture(), filtered);
    }

    void customEllipse()
    {
        // On the heap because the receiver takes ownership; the QPointer turns null once the
        // object is destroyed.
        auto* given = new Ellipse();
        given->set(180, 140, 40, 35, 4.5);
        QPointer<Ellipse> watch(given);
        QSignalSpy custom(m_controller, &DeviceController::isCustomEllipseChanged);
        QSignalSpy ready(m_controller, &DeviceController::imageReady);
        m_controller->sendImageToDevice(
            glowFrame(120, 60), QSize(W, H), QDateTime::currentDateTime(), true, given, 11);
        QTRY_COMPARE(ready.count(), 1);
        QVERIFY(m_controller->isCustomEllipse());
        QCOMPARE(custom.count(), 1);
        QCOMPARE(m_controller->calcParams().cx, 180.0);
        QCOMPARE(m_controller->calcParams().axisB, 35.0);
        QCOMPARE(m_controller->customEllipse()->axisA(), 40.0);
        QTRY_VERIFY(watch.isNull()); // released by the pipeline

        // The same ellipse again changes nothing.
        auto* same = new Ellipse();
        same->set(180, 140, 40, 35, 4.5);
        // The spies sit on the controller's own ellipse, which still exists after the one handed
        // in is gone.
        QSignalSpy cx(m_controller->customEllipse(), &Ellipse::cxChanged);
        QSignalSpy theta(m_controller->customEllipse(), &Ellipse::thetaChanged);
        m_controller->sendImageToDevice(
            glowFrame(120, 60), QSize(W, H), QDateTime::currentDateTime(), true, same, 12);
        QTRY_COMPARE(ready.count(), 2);
        QCOMPARE(cx.count(), 0);
        QCOMPARE(theta.count(), 0);
        QCOMPARE(custom.count(), 1);
    }

    void resultOutlivesTheNextFrame()
    {
        // A holder keeps the result of its frame; the next frame brings a result of its own.
        QSignalSpy ready(m_controller, &DeviceController::imageReady);
        m_controller->sendImageToDevice(
            glowFrame(120, 60), QSize(W, H), QDateTime::currentDateTime(), std::nullopt, 5);
        QTRY_COMPARE(ready.count(), 1);
        const std::shared_ptr<FingerParam> held = m_controller->fingerResult();
        const std::shared_ptr<const CalcParams> record = m_controller->frameRecord();
        const int noise = held->noiseLevel();
        m_controller->sendImageToDevice(
            QByteArray(W * H, '\0'), QSize(W, H), QDateTime::currentDateTime(), std::nullopt, 6);
        QTRY_COMPARE(ready.count(), 2);
        // Comparing addresses is meaningful because held keeps the first result alive, so its
        // memory cannot be reused for the second.
        QVERIFY(m_controller->fingerParameters() != held.get());
        // init() turned the fixed noise level off, so the level follows the picture, and a glow
        // and a black frame must differ.
        QVERIFY(m_controller->fingerParameters()->noiseLevel() != noise);
        QCOMPARE(held->noiseLevel(), noise);
        QCOMPARE(int(record->noiseLevel), noise);
    }

    void picturesOfTwoSizes()
    {
        // Each picture is read with its own size, even when both are queued at once.
        QImage small(100, 80, QImage::Format_Grayscale8);
        small.fill(0);
        QImage large(W, H, QImage::Format_RGB32);
        large.fill(Qt::black);
        QList<QSize> sizes;
        // The size is taken inside the handler, once per signal; reading image() after both frames
        // would show only the last one.
        auto connection = connect(m_controller, &DeviceController::imageReady, this,
            [&] { sizes.append(m_controller->image().size()); });
        m_controller->sendImageToDevice(small, QDateTime::currentDateTime(), false, nullptr, 1);
        m_controller->sendImageToDevice(large, QDateTime::currentDateTime(), false, nullptr, 2);
        QTRY_COMPARE(sizes.size(), 2);
        // The lambda refers to the local list, so the connection is cut while that list still
        // exists.
        disconnect(connection);
        QCOMPARE(sizes.at(0), QSize(100, 80));
        QCOMPARE(sizes.at(1), QSize(W, H));
    }

    void shortFrameIsRefused()
    {
        QSignalSpy ready(m_controller, &DeviceController::imageReady);
        QSignalSpy refused(m_controller, &DeviceController::frameRefused);
        // One byte short of a full frame, the smallest shortfall: 105450 - 1 = 105449, the count
        // expected in the log line below.
        m_controller->sendImageToDevice(QByteArray(W * H - 1, '\x05'), QSize(W, H),
            QDateTime::currentDateTime(), false, nullptr, 4);
        QTRY_COMPARE(refused.count(), 1);
        QCOMPARE(refused.first().first().toInt(), 4);
        // Proves that nothing happens: the refused frame is not shown later either.
        QTest::qWait(100);
        QCOMPARE(ready.count(), 0);
        QFile log(DebugLogger::instance()->getLogName());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("Frame refused: 105449 bytes for 370x285 pixels"));
    }

    void debugPictures_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("pictures");
        // The rows fix the outcome at 500 and 1000 only; where between them logging of pictures
        // begins is not tested.
        QTest::newRow("fast series") << 500 << 0;
        QTest::newRow("slow series") << 1000 << 2;
    }

    void debugPictures()
    {
        QFETCH(int, interval);
        QFETCH(int, pictures);
        // Entries of earlier tests and rows would otherwise be counted too.
        DebugLogger::instance()->clear();
        // Without a camera the series never starts; its mode and interval are set all the same.
        m_controller->startSerie(interval, 0);
        QSignalSpy ready(m_controller, &DeviceController::imageReady);
        m_controller->sendFakeImage(0);
        QTRY_COMPARE(ready.count(), 1);
        QFile log(DebugLogger::instance()->getLogName());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(log.readAll().count("Image: "), pictures);
        m_controller->stopSerie();
    }

private:
    DeviceController* m_controller = nullptr;
};

GLIMORA_TEST_MAIN(TestControllerFrames)
#include "tst_controllerframes.moc"

/*
 * Feeds pictures into the device controller and checks what its analysis makes of them: glow area,
 * ellipse, noise threshold, finger result and log lines. The tests share one controller, so init()
 * puts the noise and ellipse modes back before each of them. A test attaches its signal spy first,
 * queues a picture and then waits for imageReady, because the analysis runs from the event loop;
 * the results are read from the controller after that signal. A picture that is refused gives no
 * signal but a log line.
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
// Size of the raw frames, one byte per pixel, so a full frame has 370 * 285 = 105450 bytes.
constexpr int W = 370;
constexpr int H = 285;

// A round glow: an inner disc and a ring around it, on a black frame.
QByteArray glowFrame(int innerValue, int ringValue)
{
    QByteArray frame(W * H, '\0');
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // The glow is centred at (185, 142), the integer halves of W and H. Comparing squares
            // avoids a root: a pixel 30 to the right of the centre has r2 = 900, fails the first
            // test and belongs to the ring.
            const int dx = x - 185;
            const int dy = y - 142;
            const int r2 = dx * dx + dy * dy;
            if (r2 < 30 * 30)
                frame[y * W + x] = char(innerValue);
            else if (r2 < 45 * 45)
                frame[y * W + x] = char(ringValue);
        }
    }
    return frame;
}
} // namespace

// The analysis of injected pictures in the GUI thread, with no camera connected.
class TestFramePipeline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DebugLogger::instance()->setLogPath(QStringLiteral("logs"));
        AppConfig::instance()->load(getSettingsFileName());
        // Set before the controller is first asked for, so that no camera delivers pictures of its
        // own between the injected ones.
        AppConfig::instance()->setValue(QStringLiteral("device/hardware"), QStringLiteral("None"));
        m_controller = DeviceController::instance();
    }

    void cleanupTestCase() { DeviceController::free(); }

    // Runs before each test and each data row. Tests leave a fixed noise level or a manual ellipse
    // behind on the shared controller, and this undoes both.
    void init()
    {
        m_controller->setFixedNoiseLevel(false);
        m_controller->setNoiseLevel(0);
        m_controller->ellipsePosSettings()->setIsAuto(true);
    }

    void fakeFrame()
    {
        QSignalSpy ready(m_controller, &DeviceController::imageReady);
        QSignalSpy finger(m_controller, &DeviceController::fingerParametersChanged);
        m_controller->sendFakeImage(7);
        QVERIFY(ready.isEmpty()); // runs once the caller is back in the event loop
        QTRY_COMPARE(ready.count(), 1);
        // The number given with the picture comes back as the signal's first argument, so a result
        // can be matched to its picture.
        QCOMPARE(ready.at(0).at(0).toInt(), 7);
        QCOMPARE(finger.count(), 1);
        const QImage image = m_controller->image();
        QCOMPARE(image.size(), QSize(W, H));
        for (int y = 0; y < H; ++y) {
            // Rows of an 8-bit QImage are padded to a multiple of 4 bytes, so 370 pixels take 372.
            // Each row is therefore fetched by itself and just its first W bytes are checked.
            const uchar* line = image.constScanLine(y);
            QVERIFY(*std::max_element(line, line + W) <= 20);
        }
    }

    void frameWithoutGlow()
    {
        QSignalSpy ready(m_controller, &DeviceController::imageReady);
        // Five seconds in the past, so that a time taken on arrival could not pass for the one
        // handed in.
        const QDateTime dt = QDateTime::currentDateTime().addSecs(-5);
        m_controller->sendImageToDevice(
            QByteArray(W * H, '\0'), QSize(W, H), dt, false, nullptr, 3);
        QTRY_COMPARE(ready.count(), 1);
        QCOMPARE(m_controller->calcParams().area, 0);
        QVERIFY(m_controller->fingerParameters());
        QCOMPARE(m_controller->fingerParameters()->area(), 0);
        QCOMPARE(m_controller->imageDateTime(), dt);
        // No glow, no ellipse: the default one in the frame centre.
        QCOMPARE(m_controller->calcParams().cx, double(W / 2));
    }

    void fixedEllipseOnTheBorder()
    {
        m_controller->ellipsePosSettings()->setIsAuto(false);
        // Centred at x = 0, so part of the ellipse lies outside the frame. The expected result is
        // not a clipped ellipse but the frame centre (185, 142) with both axes zero and an angle
        // of three quarters of a turn in radians.
        m_controller->ellipsePosSettings()->ellipse()->set(0, 100, 50, 40, 1.0);
        QSignalSpy ready(m_controller, &DeviceController::imageReady);
        m_controller->sendImageToDevice(
            glowFrame(120, 60), QSize(W, H), QDateTime::currentDateTime(), false, nullptr, 0);
        QTRY_COMPARE(ready.count(), 1);
        const CalcParams& record = m_controller->calcParams();
        QCOMPARE(record.cx, double(W / 2));
        QCOMPARE(record.cy, double(H / 2));
        QCOMPARE(record.axisA, 0.0);
        QCOMPARE(record.axisB, 0.0);
        QCOMPARE(record.theta, 4.71238898038469);
        // init() resets the automatic mode but not the ellipse itself, so it is put back inside
        // the frame here.
        m_controller->ellipsePosSettings()->ellipse()->set(185, 142.5, 60, 60, 4.71238898038469);
    }

    void noiseLevel_data()
    {
        QTest::addColumn<int>("ringValue");
        QTest::addColumn<bool>("ringCounts");
        // 300 is taken as an 8-bit level: 44.
        QTest::newRow("ring above 44") << 45 << true;
        // The comparison is strict: a pixel equal to the level does not count as glow, one step
        // above it does.
        QTest::newRow("ring at 44") << 44 << false;
    }

    void noiseLevel()
    {
        QFETCH(int, ringValue);
        QFETCH(bool, ringCounts);
        m_controller->setFixedNoiseLevel(true);
        m_controller->setNoiseLevel(300);
        QSignalSpy ready(m_controller, &DeviceController::imageReady);
        m_controller->sendImageToDevice(glowFrame(120, ringValue), QSize(W, H),
            QDateTime::currentDateTime(), false, nullptr, 0);
        QTRY_COMPARE(ready.count(), 1);
        const int area = m_controller->calcParams().area;
        // The finger result is built from the same analysis.
        QCOMPARE(m_controller->fingerParameters()->area(), area);
        QCOMPARE(
            m_controller->fingerParameters()->intensity(), m_controller->calcParams().intensity);
        // The limits keep the two cases well apart: disc and ring together cover about pi * 45 *
        // 45 = 6360 pixels, above 2 * 2821 = 5642, while the disc alone must stay within 2831.
        const int disc = 2821; // pixels within radius 30
        QVERIFY2(
            ringCounts ? area > disc * 2 : area <= disc + 10, qPrintable(QString::number(area)));
    }

    void customEllipse()
    {
        auto* given = new Ellipse();
        given->set(180, 140, 40, 35, 4.5);
        // A QPointer turns null when its object is deleted, which shows that the pipeline has
        // taken ownership of the raw pointer.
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
        // The controller's own ellipse outlives the one passed in, so these spies can watch it
        // through the second picture. Equal values must raise no change signals, and the custom
        // flag, already true, must not be signalled again.
        QSignalSpy cx(m_controller->customEllipse(), &Ellipse::cxChanged);
        QSignalSpy theta(m_controller->customEllipse(), &Ellipse::thetaChanged);
        m_controller->sendImageToDevice(
            glowFrame(120, 60), QSize(W, H), QDateTime::currentDateTime(), true, same, 12);
        QTRY_COMPARE(ready.count(), 2);
        QCOMPARE(cx.count(), 0);
        QCOMPARE(theta.count(), 0);
        QCOMPARE(custom.count(), 1);
    }

    void picturesOfTwoSizes()
    {
        // Each picture is read with its own size, even when both are queued at once.
        QImage small(100, 80, QImage::Format_Grayscale8);
        small.fill(0);
        QImage large(W, H, QImage::Format_RGB32);
        large.fill(Qt::black);
        QList<QSize> sizes;
        // The size is noted inside the slot because image() gives the latest picture: asked after
        // both signals, it would no longer show the small one.
        auto connection = connect(m_controller, &DeviceController::imageReady, this,
            [&] { sizes.append(m_controller->image().size()); });
        m_controller->sendImageToDevice(small, QDateTime::currentDateTime(), false, nullptr, 1);
        m_controller->sendImageToDevice(large, QDateTime::currentDateTime(), false, nullptr, 2);
        QTRY_COMPARE(sizes.size(), 2);
        // The lambda refers to the local list and the controller lives on after this test, so the
        // connection has to end here.
        disconnect(connection);
        QCOMPARE(sizes.at(0), QSize(100, 80));
        QCOMPARE(sizes.at(1), QSize(W, H));
    }

    void shortFrameIsRefused()
    {
        QSignalSpy ready(m_controller, &DeviceController::imageReady);
        // One byte too few: 105450 - 1 = 105449, the count quoted in the log line.
        m_controller->sendImageToDevice(QByteArray(W * H - 1, '\x05'), QSize(W, H),
            QDateTime::currentDateTime(), false, nullptr, 4);
        // There is no signal to wait for when nothing should happen; the pause gives a wrongly
        // accepted frame time to show up.
        QTest::qWait(50);
        QCOMPARE(ready.count(), 0);
        QFile log(DebugLogger::instance()->getLogName());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("Frame refused: 105449 bytes for 370x285 pixels"));
    }

    void debugPictures_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("pictures");
        // Whether pictures are logged depends on the series interval: none at 500, two for one
        // frame at 1000.
        QTest::newRow("fast series") << 500 << 0;
        QTest::newRow("slow series") << 1000 << 2;
    }

    void debugPictures()
    {
        QFETCH(int, interval);
        QFETCH(int, pictures);
        // Emptied first, so that the count below covers the single frame of this row.
        DebugLogger::instance()->clear();
        // Without a camera the series never starts; its mode and interval are set all the same.
        m_controller->startSerie(interval, 0);
        QSignalSpy ready(m_controller, &DeviceController::imageReady);
        m_controller->sendFakeImage(0);
        QTRY_COMPARE(ready.count(), 1);
        QFile log(DebugLogger::instance()->getLogName());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(log.readAll().count("Image: "), pictures);
        // Ends the series mode set above, which would otherwise carry over to the next user of the
        // controller.
        m_controller->stopSerie();
    }

private:
    DeviceController* m_controller = nullptr;
};

// The .moc include is needed because the Q_OBJECT class is declared in a .cpp file, not in a
// header.
GLIMORA_TEST_MAIN(TestFramePipeline)
#include "tst_framepipeline.moc"

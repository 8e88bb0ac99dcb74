/*
 * Drives the capture screen through its widgets, keys and signals, with an emulated camera and a
 * fake service behind it, and checks what the scanner, the device controller and the panels make
 * of it. The connection, the login and the service are set up once and shared by all tests, while
 * each test builds its own screen. Captures run asynchronously, so the tests wait with QTRY
 * macros, and init() waits until the camera is idle. Dialogs block the code that opens them, so
 * their answers are arranged before the click that brings them up.
 */
#include "app/ellipse.h"
#include "app/utils.h"
#include "capture/capturesettingsdialog.h"
#include "capture/capturetimes.h"
#include "capture/deviceinfodialog.h"
#include "capture/experimenttempfile.h"
#include "capture/newexpwidget.h"
#include "capture/scanner.h"
#include "capture/selectdevicedialog.h"
#include "device/calibrator.h"
#include "device/devicecontroller.h"
#include "modalwatcher.h"
#include "scannertestsupport.h"
#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"
#include "server/networkmanager.h"
#include "server/remotecontentsource.h"
#include "server/userdata.h"
#include "servertestsupport.h"
#include "timeseries/graphsform.h"
#include "timeseries/multiplotwidget.h"
#include "views/fingerpanel.h"
#include "views/fingersgridwidget.h"
#include "widgets/custommessageform.h"

#include "testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QWindow>

using namespace ServerTestSupport;
using namespace ScannerTestSupport;

// Lets QVariant hold the enum, the form in which signal spies and test data carry their values.
Q_DECLARE_METATYPE(FingerType::Type)

namespace {
// Searches the whole tree below parent by object name and type and gives null when nothing fits
// both. The strings used in the tests must therefore match the object names of the screen's
// widgets.
template<typename T>
T* child(const QWidget& parent, const char* name)
{
    return parent.findChild<T*>(QLatin1String(name));
}

// Sends one key press to the object; true when the screen took it.
bool press(QObject* target, int key)
{
    // sendEvent() delivers at once, without regard to focus. A key that a child widget ignores
    // goes on to its parents, so one sent to a button can still be taken by the screen around it.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
    return event.isAccepted();
}

// A press and a release at the widget's centre as the window system hands them to the
// program, stamped with the given time in milliseconds: two within the double-click interval
// make a double click, however long the program took in between.
void systemClick(QWidget* widget, int timestamp)
{
    // windowHandle() is null until the native window exists, so the widget must have been shown
    // first.
    QWindow* window = widget->window()->windowHandle();
    const QPoint centre = widget->rect().center();
    const QPointF local = widget->mapTo(widget->window(), centre);
    const QPointF global = widget->mapToGlobal(centre);
    qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton,
        QEvent::MouseButtonPress, Qt::NoModifier, timestamp);
    qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton,
        QEvent::MouseButtonRelease, Qt::NoModifier, timestamp + 1);
}

// Has to be called before the action that opens the box, since a modal box holds up that action
// until it is answered.
void answerQuestion(bool yes)
{
    whenModal<QMessageBox>([yes](QMessageBox* box) {
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
}

// Calibration values that let the emulator's ring pass quickly.
QJsonObject quickCalibration()
{
    // Only a few images are asked for, and both pairs of area bounds span the same wide range,
    // 1000 to 100000.
    return {{"errorcode", 0}, {"delayTime", 30}, {"numImages", 3}, {"numImagesFirstCheck", 2},
        {"lowAreaBoundFirst", 1000}, {"highAreaBoundFirst", 100000}, {"lowAreaBound", 1000},
        {"highAreaBound", 100000}, {"spectrumMin", 128}, {"spectrumMinDelta", 127},
        {"spectrumWidth", 0}};
}
} // namespace

// The capture screen's actions: keyboard, series and settings, finger pictures, fan and device
// buttons, and the calibration page, with the emulator and the fake service.
class TestCaptureScreenActions : public QObject
{
    Q_OBJECT

private slots:
    // The cache folder is made before the download source that gets its path. The emulator is
    // connected once, so its state carries over from test to test.
    void initTestCase()
    {
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        prepare();
        QVERIFY(startService(m_service));
        ContentSourceManager::instance()->setLoginPass(QStringLiteral("bob"), QStringLiteral("h"));
        const QString cache = TestSupport::homePath() + QStringLiteral("/cache/");
        QVERIFY(QDir().mkpath(cache));
        ContentSourceManager::instance()->createDownloadSource(
            cache, ContentSourceManager::EXP_DOWNLOAD_SOURCE);
        RemoteContentSource::setBlockingTimeout(-1);
        QVERIFY(connectEmulator());
    }

    void cleanupTestCase()
    {
        // The editor hook is static and would otherwise stay set beyond the tests. The fake
        // service is a member of this object and therefore still exists while the singletons are
        // freed.
        NewExpWidget::setFingerImageEditor({});
        DeviceController::free();
        ContentSourceManager::free();
        NetworkManager::free();
    }

    // Runs before each row of each test. It drops the requests and user functions of the one
    // before, so a test that counts service calls sees only its own, and it lets a capture still
    // under way finish.
    void init()
    {
        m_service.clearRequests();
        UserData::instance()->reset();
        QTRY_VERIFY(!DeviceController::instance()->busy());
    }

    // Fingers 0 to 9 lie in two rows of five. Left and Right step by one and stop at 0 and 9,
    // crossing from 4 to 5; Up and Down move by five, so 2 goes to 7 and 8 to 3, and do nothing
    // where there is no further row.
    void tenFingerKeys_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("right") << 3 << int(Qt::Key_Right) << 4;
        QTest::newRow("right from 9") << 9 << int(Qt::Key_Right) << 9;
        QTest::newRow("right across the hands") << 4 << int(Qt::Key_Right) << 5;
        QTest::newRow("left") << 5 << int(Qt::Key_Left) << 4;
        QTest::newRow("left from 0") << 0 << int(Qt::Key_Left) << 0;
        QTest::newRow("down") << 2 << int(Qt::Key_Down) << 7;
        QTest::newRow("down from the second row") << 6 << int(Qt::Key_Down) << 6;
        QTest::newRow("up") << 8 << int(Qt::Key_Up) << 3;
        QTest::newRow("up from the first row") << 4 << int(Qt::Key_Up) << 4;
        QTest::newRow("home") << 7 << int(Qt::Key_Home) << 0;
        QTest::newRow("end") << 2 << int(Qt::Key_End) << 9;
        QTest::newRow("end at 9") << 9 << int(Qt::Key_End) << 9;
    }

    void tenFingerKeys()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        NewExpWidget screen(true);
        screen.beginNewExperiment(ExperimentTypes::FULL_SCAN);
        screen.scanner()->setCurrentFinger(FingerType::Type(from));
        // The key must be taken even where it moves nothing, as with Right from 9.
        QVERIFY(press(&screen, key));
        QCOMPARE(int(screen.scanner()->currentFinger()), to);
        // Through the focused Scan button the same.
        screen.scanner()->setCurrentFinger(FingerType::Type(from));
        // Left to itself, a focused button uses the arrow keys to move the focus to a neighbour,
        // so the screen has to take them first.
        QVERIFY(press(child<QToolButton>(screen, "Energy_GetDataButton"), key));
        QCOMPARE(int(screen.scanner()->currentFinger()), to);
        // A key without a meaning here must be left for others, which shows that the screen does
        // not simply swallow all keys.
        QVERIFY(!press(&screen, Qt::Key_A));
    }

    // Only two fingers take part, so Left and Right choose a hand instead of stepping through
    // numbers. Up, Down, Home and End leave the finger as it is but still count as taken.
    void twoFingerKeys_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        const int right = FingerType::FINGER_4R;
        const int left = FingerType::FINGER_4L;
        QTest::newRow("left to the left hand") << right << int(Qt::Key_Left) << left;
        QTest::newRow("left from the left hand") << left << int(Qt::Key_Left) << left;
        QTest::newRow("right to the right hand") << left << int(Qt::Key_Right) << right;
        QTest::newRow("up") << left << int(Qt::Key_Up) << left;
        QTest::newRow("down") << right << int(Qt::Key_Down) << right;
        QTest::newRow("home") << left << int(Qt::Key_Home) << left;
        QTest::newRow("end") << right << int(Qt::Key_End) << right;
    }

    void twoFingerKeys()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        NewExpWidget screen(true);
        screen.beginNewExperiment(ExperimentTypes::STRESSTEST_SCAN);
        screen.scanner()->setCurrentFinger(FingerType::Type(from));
        QVERIFY(press(child<QToolButton>(screen, "Params_GetDataButton"), key));
        QCOMPARE(int(screen.scanner()->currentFinger()), to);
    }

    // The one-finger page has no key navigation: arrows and Space are not accepted, so they stay
    // available to whatever else wants them.
    void keysOutsideTheFingerPages()
    {
        NewExpWidget screen(true);
        screen.beginNewExperiment(ExperimentTypes::ONEFINGER_SCAN);
        screen.scanner()->setCurrentFinger(FingerType::FINGER_2R);
        QVERIFY(!press(&screen, Qt::Key_Right));
        QVERIFY(!press(&screen, Qt::Key_Space));
        QCOMPARE(screen.scanner()->currentFinger(), FingerType::FINGER_2R);
    }

    void spaceScansOrIsSwallowed()
    {
        NewExpWidget screen(true);
        screen.show();
        screen.beginNewExperiment(ExperimentTypes::FULL_SCAN);
        auto* scan = child<QToolButton>(screen, "Energy_GetDataButton");
        // Two spies tell two paths apart: clicked counts presses of the button itself, handled
        // counts fingers that went all the way through. Space has to scan by way of the screen, so
        // clicked stays 0 throughout.
        QSignalSpy clicked(scan, &QToolButton::clicked);
        QSignalSpy handled(screen.scanner(), &Scanner::endUploadFinger);

        // Scanning not allowed: the key is taken and the focused button is not pressed.
        screen.scanner()->setCanScan(false);
        scan->setFocus();
        // keyClick sends a press and a release; a tool button that got both would report a click
        // on the release.
        QTest::keyClick(scan, Qt::Key_Space);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(handled.count(), 0);

        screen.scanner()->setCanScan(true);
        QTest::keyClick(scan, Qt::Key_Space);
        QTRY_COMPARE(handled.count(), 1);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(!screen.fullScanGrid()->getPanel(0)->isEmptyImage());

        // In the comments it is a blank.
        auto* comments = child<QPlainTextEdit>(screen, "CommentsTextEdit");
        comments->setFocus();
        QTest::keyClicks(comments, "a b");
        QCOMPARE(comments->toPlainText(), QStringLiteral("a b"));
        // Still one finger: the blank typed into the comments started no scan.
        QCOMPARE(handled.count(), 1);
        QTRY_VERIFY(!DeviceController::instance()->busy());
    }

    // fingers lists what two deliberate clicks should take. A full scan moves on to the next
    // finger, a stress scan goes from the left hand to the right, and the one-finger page takes
    // the same finger again.
    void doubleClickOnScan_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<int>>("fingers");
        QTest::newRow("full scan") << int(ExperimentTypes::FULL_SCAN) << "Energy_GetDataButton"
                                   << QList<int> {FingerType::FINGER_1R, FingerType::FINGER_2R};
        QTest::newRow("stress scan")
            << int(ExperimentTypes::STRESSTEST_SCAN) << "Params_GetDataButton"
            << QList<int> {FingerType::FINGER_4L, FingerType::FINGER_4R};
        QTest::newRow("one finger")
            << int(ExperimentTypes::ONEFINGER_SCAN) << "OneFinger_GetDataButton"
            << QList<int> {FingerType::FINGER_1R, FingerType::FINGER_1R};
    }

    // A double click on Scan takes one finger, even when the capture is over before the second
    // click comes; the next deliberate click takes the next one.
    void doubleClickOnScan()
    {
        QFETCH(int, type);
        QFETCH(QString, button);
        QFETCH(QList<int>, fingers);
        NewExpWidget screen(false);
        screen.show();
        // systemClick() needs the native window and a laid-out button, so the test waits until the
        // window is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        screen.beginNewExperiment(ExperimentTypes::Type(type));
        Scanner* scanner = screen.scanner();
        // No wait between fingers: Scan is usable again as soon as the finger is shown.
        scanner->captureTimes()->setEnergyWaitTime(0);
        auto* scan = child<QToolButton>(screen, qPrintable(button));
        QTRY_VERIFY(scan->isEnabled());
        QList<int> taken;
        // The finger is noted as its upload starts, because afterwards the scanner may already
        // have moved on to the next one.
        connect(scanner, &Scanner::startUploadFinger, this,
            [&taken, scanner] { taken.append(scanner->currentFinger()); });

        // Ten double-click intervals after the last mouse event that Qt Test knows of, so the
        // first click cannot pair up with a click from an earlier test.
        const int time = QTest::lastMouseTimestamp + 10 * QTest::mouseDoubleClickInterval;
        systemClick(scan, time);
        QTRY_COMPARE(taken.size(), 1);
        // The button being enabled again means the first capture is over, so the second click
        // meets a screen that is ready to scan. That is the case in which a double click could
        // take two fingers.
        QTRY_VERIFY(scan->isEnabled());
        // Stamped only 10 ms after the first click, so Qt treats it as the second half of a double
        // click even if the capture took seconds in between.
        systemClick(scan, time + 10);
        // A capture that the click started would hold Scan until it is over.
        QTRY_VERIFY(scan->isEnabled());
        QCOMPARE(taken.size(), 1);

        // Ten intervals later by its stamp, so this one counts as a separate click.
        systemClick(scan, time + 10 + 10 * QTest::mouseDoubleClickInterval);
        QTRY_COMPARE(taken.size(), 2);
        QCOMPARE(taken, fingers);
        // Moves Qt Test's own clock past the last stamp used here, about time plus ten intervals,
        // so that later simulated clicks are not taken for double clicks.
        QTest::lastMouseTimestamp = time + 20 * QTest::mouseDoubleClickInterval;
        QTRY_VERIFY(scan->isEnabled());
    }

    // Space held down scans once: the key's repeats take no finger.
    void heldSpaceScansOnce_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("full scan") << int(ExperimentTypes::FULL_SCAN);
        QTest::newRow("stress scan") << int(ExperimentTypes::STRESSTEST_SCAN);
    }

    void heldSpaceScansOnce()
    {
        QFETCH(int, type);
        NewExpWidget screen(false);
        screen.show();
        screen.beginNewExperiment(ExperimentTypes::Type(type));
        Scanner* scanner = screen.scanner();
        scanner->captureTimes()->setEnergyWaitTime(0);
        QTRY_VERIFY(scanner->canScan());
        QSignalSpy taken(scanner, &Scanner::startUploadFinger);
        // Built by hand because the repeat flag is the point: the last constructor argument marks
        // the press as one that comes from holding the key down.
        const auto space = [&screen](bool repeat) {
            QKeyEvent event(
                QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), repeat);
            QCoreApplication::sendEvent(&screen, &event);
            return event.isAccepted();
        };
        QVERIFY(space(false));
        QTRY_COMPARE(taken.count(), 1);
        QTRY_VERIFY(scanner->canScan());
        // Repeats must be accepted and yet start nothing. If they were ignored, they would travel
        // on to other widgets.
        for (int i = 0; i < 3; ++i)
            QVERIFY(space(true));
        QVERIFY(!scanner->scanning());
        QCOMPARE(taken.count(), 1);
        // A fresh press scans again, so it is the repeat flag that blocks and not the key having
        // been used once.
        QVERIFY(space(false));
        QTRY_COMPARE(taken.count(), 2);
        QTRY_VERIFY(scanner->canScan());
    }

    // init() has reset the user's functions, so video recording is not on offer and the settings
    // button opens a plain list of intervals instead of the settings dialog.
    void intervalWithoutTheVideoSwitch()
    {
        NewExpWidget screen(true);
        screen.beginNewExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
        const QStringList intervals = screen.scanner()->fpsList();
        QVERIFY(intervals.size() > 2);
        whenModal<QInputDialog>([intervals](QInputDialog* dialog) {
            QCOMPARE(dialog->labelText(), QStringLiteral("Interval"));
            dialog->setTextValue(intervals.at(2));
            dialog->accept();
        });
        child<QToolButton>(screen, "EnergyStateSettingsButton")->click();
        // The chosen text is mapped back to its place in the list: entry 2 of fpsList() must give
        // fpsInterval(2).
        QCOMPARE(screen.scanner()->captureDelayTime(), screen.scanner()->fpsInterval(2));

        // Picks another entry and then cancels; the interval from the first round has to survive.
        whenModal<QInputDialog>([intervals](QInputDialog* dialog) {
            dialog->setTextValue(intervals.at(0));
            dialog->reject();
        });
        child<QToolButton>(screen, "EnergyStateSettingsButton")->click();
        QCOMPARE(screen.scanner()->captureDelayTime(), screen.scanner()->fpsInterval(2));
    }

    void settingsDialogChoicesApplyWhenClosed()
    {
        // Switches on the video add-on for this user, which makes the same button open the full
        // settings dialog. The reset in init() takes it away again for the next test.
        UserData::instance()->parseFunctions(QJsonObject {
            {"functions", QJsonObject {{"addons", QJsonObject {{"record_video", true}}}}}});
        NewExpWidget screen(true);
        screen.beginNewExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
        screen.scanner()->setRecordVideo(false);
        whenModal<CaptureSettingsDialog>([](CaptureSettingsDialog* dialog) {
            QCOMPARE(dialog->recordVideo(), false);
            child<QComboBox>(*dialog, "FPSComboBox")->setCurrentIndex(1);
            child<QCheckBox>(*dialog, "RecordVideoCheck")->setChecked(true);
            // Unlike the plain interval list, this dialog applies its choices however it is
            // closed, so even reject() must carry the new values over.
            dialog->reject();
        });
        child<QToolButton>(screen, "EnergyStateSettingsButton")->click();
        QVERIFY(screen.scanner()->recordVideo());
        QCOMPARE(screen.scanner()->captureDelayTime(), screen.scanner()->fpsInterval(1));
        // The dialog must not stay behind as a child of the screen, or each opening would add
        // another one.
        QVERIFY(screen.findChildren<CaptureSettingsDialog*>().isEmpty());
        QTRY_VERIFY(!DeviceController::instance()->busy());
    }

    void fullScreenGraphsFollowTheSeries()
    {
        NewExpWidget screen(false);
        screen.beginNewExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
        // Calls the slot by its name through the meta-object system. If the slot were renamed,
        // invokeMethod() would return false and the test would stop here.
        QVERIFY(QMetaObject::invokeMethod(&screen, "on_EState_OnlyGraphsButton_clicked"));
        GraphsForm* form = nullptr;
        // The graphs open in a window of their own, so they are looked for among the top-level
        // widgets and not among the screen's children.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* graphs = qobject_cast<GraphsForm*>(window))
                form = graphs;
        }
        QVERIFY(form);
        QVERIFY(form->isFullScreen());
        // The count is compared with its value before the signal, so it does not matter how many
        // values the form already holds.
        const int before = form->plots()->getMaxValuesCount();
        emit screen.environmentValuesReceived(12000, 90.5, 1700000000, true);
        QCOMPARE(form->plots()->getMaxValuesCount(), before + 1);
        // QPointer turns null when the form is destroyed, so this checks that closing also deletes
        // it. The deletion may come through the event loop, hence the wait.
        QPointer<GraphsForm> closing(form);
        form->close();
        QTRY_VERIFY(closing.isNull());
    }

    // Stop asks first. Stopped in its skip time, the series has recorded no row: the screen
    // says that nothing was saved, and no journal or session is left of it. Labels are taken
    // at no time of it.
    void stopInTheSkipTime()
    {
        const QDir cache(checkLocalDirectory(QStringLiteral("cache")));
        // The files present beforehand are noted, so leftovers from elsewhere do not count as a
        // journal of this series.
        const QStringList kept = cache.entryList({QStringLiteral("off_*.gmd")});
        NewExpWidget screen(true);
        screen.beginNewExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
        QToolButton* addLabel = child<QToolButton>(screen, "AddLabelEStateButton");
        QSignalSpy frames(screen.scanner(), &Scanner::imageReceived);
        child<QToolButton>(screen, "StartEStateButton")->click();
        QVERIFY(screen.scanner()->canStop());
        // wait() looks only for a new signal; a frame that came before it was called is caught by
        // the second condition.
        QVERIFY(frames.wait(TestSupport::PatienceMs) || !frames.isEmpty());
        QVERIFY(screen.scanner()->isWaiting());
        QVERIFY(!addLabel->isEnabled());
        // The first round answers No, and the series must go on; only the second round, with Yes,
        // ends it.
        answerQuestion(false);
        child<QToolButton>(screen, "StopEStateButton")->click();
        QVERIFY(screen.scanner()->canStop());
        QStringList boxes;
        {
            // The second Stop brings two boxes, the question and then the notice, answered in this
            // order. The texts are copied out because the helper ends with this block.
            const BoxesInTurn answers {{QMessageBox::Yes, QMessageBox::Ok}};
            child<QToolButton>(screen, "StopEStateButton")->click();
            QTRY_COMPARE(answers.texts().size(), 2);
            boxes = answers.texts();
        }
        QCOMPARE(boxes.first(), QStringLiteral("Stop experiment ?"));
        QCOMPARE(boxes.last(),
            QStringLiteral(
                "The series stopped before it recorded anything, so nothing was saved."));
        QVERIFY(!screen.scanner()->canStop());
        QVERIFY(!screen.scanner()->expStarted());
        QVERIFY(!ExperimentTempFile::exists());
        QCOMPARE(cache.entryList({QStringLiteral("off_*.gmd")}), kept);
        QVERIFY(!addLabel->isEnabled());
        QVERIFY(child<QToolButton>(screen, "StartEStateButton")->isEnabled());
        QTRY_VERIFY(!DeviceController::instance()->busy());
    }

    // The energy and params pages each have a fan button, and both show the state of the one
    // device. The test clicks the first and reads the second to see that they keep in step.
    void fanButtons()
    {
        NewExpWidget screen(true);
        screen.show();
        auto* energy = child<QToolButton>(screen, "EnergyFanButton");
        auto* params = child<QToolButton>(screen, "ParamsFanButton");
        QVERIFY(DeviceController::instance()->fanSupported());
        QVERIFY(!energy->isHidden());
        QCOMPARE(energy->text(), QStringLiteral("Fan"));
        QVERIFY(energy->isEnabled());
        energy->click();
        // The emulator's fan runs for 0 seconds: on now, off with the next tick of the countdown.
        QVERIFY(DeviceController::instance()->fanOn());
        QCOMPARE(params->text(), QStringLiteral("Fan (0)"));
        QVERIFY(params->isChecked());
        QVERIFY(!params->isEnabled());
        QTRY_COMPARE(energy->text(), QStringLiteral("Fan"));
        QVERIFY(!energy->isChecked());
        QVERIFY(energy->isEnabled());
    }

    void deviceButtons()
    {
        NewExpWidget screen(false);
        screen.show();
        DeviceController* controller = DeviceController::instance();
        whenModal<SelectDeviceDialog>([](SelectDeviceDialog* dialog) {
            // It opens at the transport in force, which names no device of its own.
            QVERIFY(child<QRadioButton>(*dialog, "FromListButton")->isChecked());
            auto* types = child<QComboBox>(*dialog, "TypeCombo");
            QCOMPARE(types->currentText(), QStringLiteral("Emulator"));
            auto* names = child<QComboBox>(*dialog, "NameCombo");
            QCOMPARE(names->currentText(), QStringLiteral("Any device"));
            // Chosen by its text and not by position, so the test does not depend on the order of
            // the list.
            names->setCurrentIndex(names->findText("Emulator"));
            child<QDialogButtonBox>(*dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        });
        // Reopening the camera reports twice, once for losing the connection and once for having
        // it again. So at least 2 signals are expected after the first choice and 4 after the
        // second.
        QSignalSpy reopened(controller, &DeviceController::connectedChanged);
        screen.findChild<QAction*>("actionSelectDevice")->trigger();
        QCOMPARE(controller->prefferedHardware(), QStringLiteral("Emulator"));
        QCOMPARE(controller->prefferedHardwareName(), QStringLiteral("Emulator"));
        // The camera is opened again for the new choice.
        QTRY_VERIFY(reopened.count() >= 2 && controller->connected());

        m_service.addReply(QStringLiteral("dev_getDeviceInfo"),
            FakeReply::ofResult(QJsonObject {{"errorcode", 0}}));
        QString chip;
        // The label is read while the dialog exists and compared after it has closed.
        whenModal<DeviceInfoDialog>([&chip](DeviceInfoDialog* dialog) {
            chip = child<QLabel>(*dialog, "ChipIDLabel")->text();
            dialog->reject();
        });
        screen.beginNewExperiment(ExperimentTypes::CALIBRATION_SCAN);
        QVERIFY(child<QToolButton>(screen, "DeviceInfoButton")->isEnabled());
        child<QToolButton>(screen, "DeviceInfoButton")->click();
        QCOMPARE(chip, controller->chipId());
        // Goes back to no particular device name, so the choice made here does not carry over into
        // the tests that follow.
        controller->setPrefferedHardwareAndName(QStringLiteral("Emulator"), QString());
        QTRY_VERIFY(reopened.count() >= 4 && controller->connected());
    }

    // Follows one picture through its life on the one-finger page: chosen finger, capture, refused
    // change of finger, edited ellipse and removal. Each step relies on the state left by the one
    // before.
    void oneFingerPictures()
    {
        NewExpWidget screen(false);
        screen.show();
        screen.beginNewExperiment(ExperimentTypes::ONEFINGER_SCAN);
        auto* combo = child<QComboBox>(screen, "OneFingerSelectFingerCombo");
        // Before any picture a new finger is simply taken.
        combo->setCurrentIndex(2);
        QCOMPARE(screen.scanner()->currentFinger(), FingerType::FINGER_3R);
        QVERIFY(capture(*screen.scanner()));
        QCOMPARE(screen.oneFingerGrid()->count(), 1);

        // Another finger after a picture: No keeps the finger and recalculates nothing.
        answerQuestion(false);
        // Changing the combo from code raises the question just as a user's choice would. With No
        // the combo itself must also go back to entry 2, or it would show a finger that is not the
        // current one.
        combo->setCurrentIndex(4);
        QCOMPARE(combo->currentIndex(), 2);
        QCOMPARE(screen.scanner()->currentFinger(), FingerType::FINGER_3R);
        QVERIFY(m_service.calls(QStringLiteral("exp_recalcFingers")).isEmpty());

        // The editor sees the picture and its ellipse; its ellipse goes with the new picture.
        QImage seen;
        NewExpWidget::setFingerImageEditor(
            [&seen](QWidget*, const QImage& picture, const Ellipse& ellipse,
                NewExpWidget::FingerEdit& edit) {
                seen = picture;
                edit.picture = picture;
                // The ellipse is moved by 3 and given axes of 55, so it differs from the analysed
                // one and can be recognised in the controller afterwards.
                edit.cx = ellipse.cx() + 3;
                edit.cy = ellipse.cy();
                edit.axisA = 55;
                edit.axisB = 55;
                edit.theta = ellipse.theta();
                // Tells the screen that the ellipse was edited and should go with the picture into
                // the new analysis.
                edit.ellipseChanged = true;
                return true;
            });
        FingerPanel* panel = screen.oneFingerGrid()->getPanel(0);
        // Set up before the edit, so it counts only the analysis that the edit starts.
        QSignalSpy analysed(DeviceController::instance(), &DeviceController::imageReady);
        // The panel's signal is emitted directly in place of a click on its edit button.
        emit panel->editButtonClicked(panel->finger());
        QVERIFY(!seen.isNull());
        QTRY_COMPARE(analysed.count(), 1);
        QVERIFY(DeviceController::instance()->isCustomEllipse());
        QCOMPARE(DeviceController::instance()->customEllipse()->axisA(), 55.0);
        QTRY_VERIFY(!DeviceController::instance()->busy());

        // A removal the service refuses keeps the panel; No keeps it too; Yes removes it.
        m_service.addReply(QStringLiteral("exp_removeFinger"), FakeReply::ofResult(QJsonValue(4)));
        // Three rounds separate the two ways a removal can fail: Yes with the service refusing,
        // then No, then Yes with the removal going through. The panel may go only in the last one.
        answerQuestion(true);
        emit panel->removeButtonClicked(panel->finger());
        QCOMPARE(screen.oneFingerGrid()->count(), 1);
        answerQuestion(false);
        emit panel->removeButtonClicked(panel->finger());
        QCOMPARE(screen.oneFingerGrid()->count(), 1);
        answerQuestion(true);
        emit panel->removeButtonClicked(panel->finger());
        QCOMPARE(screen.oneFingerGrid()->count(), 0);
        // The hook refers to seen, a local of this test, so it must be taken out before the test
        // returns.
        NewExpWidget::setFingerImageEditor({});
    }

    // Calibrates twice on one screen, first with success and then with the service failing, and
    // checks after each run that the session ended and how.
    void calibrationPage()
    {
        NewExpWidget screen(false);
        screen.show();
        screen.beginNewExperiment(ExperimentTypes::CALIBRATION_SCAN);
        auto* start = child<QToolButton>(screen, "Calibration_StartButton");
        auto* stop = child<QToolButton>(screen, "Calibration_StopButton");
        auto* progress = child<QWidget>(screen, "CalibrationProgressWidget");
        QVERIFY(start->isEnabled());
        QVERIFY(!stop->isEnabled());
        QVERIFY(progress->isHidden());
        // The emulator stands in for the camera, and the page says what that means.
        const auto* emulator = child<QLabel>(screen, "EmulatorCalibrationLabel");
        QVERIFY(emulator && emulator->isVisible());
        QVERIFY(emulator->text().startsWith(
            QLatin1String("The camera emulator cannot be calibrated: its glow does not follow")));

        m_service.addReply(
            QStringLiteral("cal_calibrationParams"), FakeReply::ofResult(quickCalibration()));
        // The first argument of expEnded tells whether the session ended as calibrated: true for
        // the first run and false for the second.
        QSignalSpy ended(&screen, &NewExpWidget::expEnded);
        QSignalSpy working(screen.calibrator(), &Calibrator::workingChanged);
        bool announced = false;
        // The box is answered inside the wait below, so the finding goes into a local variable
        // that is checked afterwards.
        whenModal<QMessageBox>([&announced](QMessageBox* box) {
            announced = box->text() == QStringLiteral("Calibration complete.");
            box->accept();
        });
        start->click();
        QTRY_COMPARE(ended.count(), 1);
        QVERIFY(announced);
        QCOMPARE(ended.at(0).at(0).toBool(), true);
        QCOMPARE(ended.at(0).at(1).toBool(), false);
        // Two changes: work begins and work ends. A third would mean the calibration had started
        // again by itself.
        QCOMPARE(working.count(), 2);
        QVERIFY(!screen.calibrationPanel()->isEmptyImage());
        QVERIFY(progress->isHidden());
        QVERIFY(start->isEnabled());
        QVERIFY(screen.isEnabled());
        // The finished calibration is sent to the service exactly once.
        QCOMPARE(m_service.calls(QStringLiteral("cal_setCalibration")).size(), 1);

        // A failure shows its message on the page and ends the session as not calibrated.
        m_service.addReply(
            QStringLiteral("cal_calibrationParams"), FakeReply::ofError(-32000, "down"));
        // Started from the same page without a new beginNewExperiment(), so the first run must
        // have left the page ready for use.
        start->click();
        QTRY_COMPARE(ended.count(), 2);
        QCOMPARE(ended.at(1).at(0).toBool(), false);
        const QList<CustomMessageForm*> panels = screen.findChildren<CustomMessageForm*>();
        // The screen may hold several message panels, so one that is both visible and of the error
        // type has to be found among them.
        bool failureShown = false;
        for (const CustomMessageForm* panel : panels) {
            if (panel->isVisible() && panel->messageType() == CustomMessageForm::ErrorMessage)
                failureShown = true;
        }
        QVERIFY(failureShown);
        QVERIFY(!screen.isExpStarted());
        QTRY_VERIFY(!DeviceController::instance()->busy());
    }

private:
    // Shared by all tests, so replies and recorded requests can outlast a single test; init()
    // clears the requests.
    FakeService m_service;
};

GLIMORA_TEST_MAIN(TestCaptureScreenActions)
#include "tst_capturescreenactions.moc"

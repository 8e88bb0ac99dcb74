/*
 * Drives the capture screen as a user would, against a fake server and an emulated camera, and
 * checks what it shows, asks, sends and stores. The pure rules for plot spacing, timer text and
 * preview placement are tested from tables without a session. The session tests open a screen,
 * begin an experiment of one type, click the page's buttons or start a series, then read widgets,
 * the scanner, the recorded requests and the files in the cache folder. The service and the device
 * are shared by the whole run, so the device has to be idle before a test begins. Replies that a
 * test queues have to be in place before the click that uses them.
 */
#include "app/utils.h"
#include "capture/capturetimes.h"
#include "capture/experimenttempfile.h"
#include "capture/grabimagepreviewwidget.h"
#include "capture/newexpwidget.h"
#include "capture/scanner.h"
#include "capture/videodecoder.h"
#include "device/devicecontroller.h"
#include "device/zelemulator.h"
#include "document/datafile.h"
#include "document/offlinefingercache.h"
#include "fakedocuments.h"
#include "fulldisk.h"
#include "modalwatcher.h"
#include "scannertestsupport.h"
#include "server/userdata.h"
#include "servertestsupport.h"
#include "timeseries/monwindow.h"
#include "timeseries/multiplotwidget.h"
#include "views/fingerpanel.h"
#include "views/fingersgridwidget.h"
#include "widgets/custommessageform.h"

#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>

#include <optional>

using namespace ServerTestSupport;
using namespace ScannerTestSupport;

namespace {
// Looks through the whole widget tree by object name, so a test can reach controls the screen
// doesn't expose. A wrong name or a type that doesn't match gives a null pointer, which callers
// other than the check for a missing button use without testing.
template<typename T>
T* child(const QWidget& parent, const char* name)
{
    return parent.findChild<T*>(QLatin1String(name));
}

// For checks that need nothing beyond QWidget, such as visibility, so that the caller needn't know
// the control's real class.
QWidget* widget(const QWidget& parent, const char* name)
{
    return child<QWidget>(parent, name);
}

// The page's buttons of a finger session: Scan, Stop/Reset and Cancel.
struct PageButtons
{
    const char* scan;
    const char* reset;
    const char* cancel;
};

// Maps an experiment type to the object names of its page. One finger is the default branch, so a
// new type with a page of its own needs a case here, or its test would click the one-finger
// buttons.
PageButtons pageButtons(int type)
{
    switch (type) {
    case ExperimentTypes::FULL_SCAN:
        return {"Energy_GetDataButton", "EnergyResetButton", "Energy_CancelButton"};
    case ExperimentTypes::STRESSTEST_SCAN:
        return {"Params_GetDataButton", "Params_ResetButton", "Params_CancelButton"};
    default:
        return {"OneFinger_GetDataButton", "OneFinger_ResetButton", "OneFinger_CancelButton"};
    }
}

// The offline sessions kept in the cache folder.
QStringList keptSessions()
{
    // Gives bare file names sorted by name, without the folder, so a caller that opens one has to
    // put the cache path in front again.
    return QDir(checkLocalDirectory(QStringLiteral("cache")))
        .entryList({QStringLiteral("off_*.gmd")}, QDir::Files, QDir::Name);
}

// Deletes just the files that keptSessions() lists and leaves the rest of the cache alone. Tests
// that count kept sessions call it first, so that the number they read is their own.
void removeKeptSessions()
{
    QDir cache(checkLocalDirectory(QStringLiteral("cache")));
    for (const QString& name : keptSessions())
        cache.remove(name);
}

// Clicks a Scan button and waits until the capture has been dealt with. True means that the upload
// ended, not that the service took the picture: a refused one gives true as well.
bool clickToCapture(NewExpWidget& screen, const char* button)
{
    // The spy has to exist before the click, or a signal sent during the click would be missed.
    QSignalSpy handled(screen.scanner(), &Scanner::endUploadFinger);
    QTest::mouseClick(child<QToolButton>(screen, button), Qt::LeftButton);
    // wait() reports only signals that arrive after it is called. If the capture ended within the
    // click it runs into its timeout, and the count then still tells that the signal came.
    return handled.wait(TestSupport::PatienceMs) || handled.count() > 0;
}
} // namespace

// The capture screen: its pages, its controls following the session controller, its panels
// and its message texts, and the pure rules behind the live plots, the timer and the preview.
class TestNewExpWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The headless platform's note about window size hints.
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        // A failure here makes Qt Test skip the test functions, so none of them runs without the
        // service or the camera.
        QVERIFY(startSessionService(m_service));
        QVERIFY(connectEmulator());
    }

    void cleanupTestCase() { stopSessionServices(); }

    // Runs before every test function and every data row. Clearing the requests lets a test read
    // calls() from index 0 as its own, and the wait keeps a capture still winding down from the
    // test before out of the new one.
    void init()
    {
        m_service.clearRequests();
        QTRY_VERIFY(!DeviceController::instance()->busy());
    }

    // Each row gives the time between points in milliseconds and the point counts at which the
    // plots are redrawn. At 100 ms that is every fifth point, or each 500 ms, at 200 ms every
    // second one, or each 400 ms. Long intervals, and an interval of zero, refresh at every point.
    void plotRefresh_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<QList<int>>("refreshedPoints"); // of the points 0 .. 11
        QTest::newRow("one second") << 1000 << QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
        QTest::newRow("700 ms: every point")
            << 700 << QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
        QTest::newRow("100 ms: every fifth") << 100 << QList<int>({0, 5, 10});
        QTest::newRow("200 ms: every second") << 200 << QList<int>({0, 2, 4, 6, 8, 10});
        QTest::newRow("no interval") << 0 << QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    }

    // Asks the rule for the counts 0 to 11 and collects those it accepts, so a failure shows the
    // whole pattern and not a single wrong count.
    void plotRefresh()
    {
        QFETCH(int, interval);
        QFETCH(QList<int>, refreshedPoints);
        QList<int> refreshed;
        for (int points = 0; points < 12; ++points) {
            if (NewExpWidget::plotRefresh(interval, points))
                refreshed.append(points);
        }
        QCOMPARE(refreshed, refreshedPoints);
    }

    // The sign of the seconds picks the colour: a positive count is time left to wait, zero and
    // below is time recorded. The text shows the amount without its sign, so -3725 reads as 1 hour
    // (3600), 2 minutes (120) and 5 seconds.
    void timerText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("waiting") << 65 << "<font size=\"+3\" color=\"#d31145\">00:01:05</font>";
        QTest::newRow("recording")
            << -3725 << "<font size=\"+3\" color=\"#00a14b\">01:02:05</font>";
        // Zero already belongs to the recording, so the colour changes on the very second the wait
        // runs out.
        QTest::newRow("at the start") << 0 << "<font size=\"+3\" color=\"#00a14b\">00:00:00</font>";
    }

    void timerText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(NewExpWidget::timerText(seconds), text);
    }

    // In the 400 by 300 parent the height is 300 less 20 above and below, which is 260, and the
    // width follows from it as 337. Centring gives (400 - 337) / 2 = 31, rounded down. In the
    // large parent the width stops at 500, the height is 385, and the left edge is (1600 - 500) /
    // 2 = 550. A parent 40 wide has no space between such margins and gives an empty rectangle.
    void previewPlace_data()
    {
        QTest::addColumn<QSize>("parent");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("small") << QSize(400, 300) << QRect(31, 20, 337, 260);
        QTest::newRow("capped at 500") << QSize(1600, 1000) << QRect(550, 307, 500, 385);
        QTest::newRow("no room") << QSize(40, 300) << QRect();
    }

    // The parent rectangle starts at the origin, so the expected places are in the parent's own
    // coordinates.
    void previewPlace()
    {
        QFETCH(QSize, parent);
        QFETCH(QRect, placed);
        QCOMPARE(GrabImagePreviewWidget::fitInto(QRect(QPoint(0, 0), parent)), placed);
    }

    // Hiding the preview drops its picture, so one shown again starts empty. The second half
    // checks that it keeps a usable place when its parent shrinks.
    void previewForgetsItsFrameWhenHidden()
    {
        QWidget parent;
        parent.resize(400, 300);
        GrabImagePreviewWidget preview(&parent);
        parent.show();
        preview.setPreviewImage(glowPicture(50), {});
        QVERIFY(!preview.previewPanel()->isEmptyImage());
        preview.hide();
        preview.show();
        QVERIFY(preview.previewPanel()->isEmptyImage());
        // The same place as the "small" row of previewPlace_data(), since the parent here is 400
        // by 300 too.
        QCOMPARE(preview.geometry(), QRect(31, 20, 337, 260));
        // Too small a parent leaves the preview where it was.
        parent.resize(30, 30);
        preview.resizeToParent();
        QCOMPARE(preview.geometry(), QRect(31, 20, 337, 260));
    }

    // The order of the rows matters. The types -1 and 5 have no page of their own and are expected
    // on the one-finger page only because the row for type 8 came just before them. The row for
    // type 5 has to stay last, as it also deletes the shared screen.
    void pagesByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("comments");
        QTest::newRow("environment") << 1 << "EnergyStatePage" << true;
        QTest::newRow("full scan") << 2 << "EnergyPage" << true;
        QTest::newRow("calibration") << 3 << "CalibrationPage" << false;
        QTest::newRow("stress scan") << 4 << "ParamsPage" << true;
        QTest::newRow("one finger") << 8 << "OneFingerPage" << true;
        QTest::newRow("unknown") << -1 << "OneFingerPage" << true;
        QTest::newRow("before and after") << 5 << "OneFingerPage" << true;
    }

    void pagesByType()
    {
        QFETCH(int, type);
        QFETCH(QString, page);
        QFETCH(bool, comments);
        // One screen for all rows: an unknown type leaves the page of the row before.
        static NewExpWidget* screen = nullptr;
        if (!screen) {
            screen = new NewExpWidget(false);
            screen->show();
        }
        // Typed before the session begins, with spaces around it. A known type starts with the
        // comment cleared, while a type without a page leaves it in place, and the scanner then
        // holds it trimmed to "note".
        child<QPlainTextEdit>(*screen, "CommentsTextEdit")->setPlainText(QStringLiteral("  note "));
        // Made anew for each row, so it counts only what this one beginNewExperiment() call sets
        // off.
        QSignalSpy prepared(screen->scanner(), &Scanner::prepare);
        screen->beginNewExperiment(ExperimentTypes::Type(type));
        QCOMPARE(
            child<QStackedWidget>(*screen, "stackedWidget")->currentWidget()->objectName(), page);
        QCOMPARE(widget(*screen, "ExpcommentWidget")->isVisible(), comments);
        // The known types are 1 to 8 without 5. For the others the session must not be prepared at
        // all, which is why the count has to be 0 and not just the page unchanged.
        const bool known = type >= 1 && type <= 8 && type != 5;
        QCOMPARE(prepared.count(), known ? 1 : 0);
        QCOMPARE(screen->scanner()->comments(), known ? QString() : QStringLiteral("note"));
        // Type 5 marks the last row, so the screen goes here and the pointer is cleared for a
        // later run of the function.
        if (type == 5) {
            delete screen;
            screen = nullptr;
        }
    }

    // Ten fingers through the buttons: panels, wait panel, Analyze and the instruction.
    void fullScanFollowsTheSession()
    {
        // An offline screen, so the ten fingers are collected without the service judging them one
        // by one.
        NewExpWidget screen(true);
        screen.show();
        screen.beginNewExperiment(ExperimentTypes::FULL_SCAN);
        QVERIFY(child<QToolButton>(screen, "Energy_GetDataButton")->isEnabled());
        QVERIFY(!child<QToolButton>(screen, "Energy_NextButton")->isEnabled());
        QVERIFY(child<QCheckBox>(screen, "Energy_AutoCleanCheck")->isEnabled());
        QCOMPARE(child<QLabel>(screen, "Energy_InfoLabel")->text(),
            QStringLiteral("Place your <b>Right thumb finger</b> on the device lens and either "
                           "press the spacebar or click on <b>Scan</b>."));
        // The first capture fills panel 0, moves the active mark to panel 1 and the instruction to
        // the next finger, and locks the auto clean choice for the rest of the session.
        QVERIFY(clickToCapture(screen, "Energy_GetDataButton"));
        QVERIFY(!screen.fullScanGrid()->getPanel(0)->isEmptyImage());
        QVERIFY(screen.fullScanGrid()->getPanel(1)->active());
        QVERIFY(!child<QCheckBox>(screen, "Energy_AutoCleanCheck")->isEnabled());
        QVERIFY(child<QLabel>(screen, "Energy_InfoLabel")
                    ->text()
                    .contains(QStringLiteral("Right fore finger")));
        // Starts at 1 because the first finger has been taken above. Nothing is selected in
        // between: after each capture the session moves on to the next finger by itself.
        for (int i = 1; i < 10; ++i)
            QVERIFY(clickToCapture(screen, "Energy_GetDataButton"));
        for (FingerPanel* panel : screen.fullScanGrid()->getPanels()) {
            QVERIFY(!panel->isEmptyImage());
            QCOMPARE(panel->panelState(), FingerCheck::IMG_OK);
        }
        QVERIFY(child<QToolButton>(screen, "Energy_NextButton")->isEnabled());
        QVERIFY(child<QToolButton>(screen, "Energy_EllipseUpButton")->isEnabled());
        QCOMPARE(child<QLabel>(screen, "Energy_InfoLabel")->text(),
            QStringLiteral("Scan complete. Please click <b>Analyze</b> to submit."));
        // The emulated camera's pictures pass as good for all ten fingers, so there is no
        // placement error to report.
        QVERIFY(!widget(screen, "EnergyErrorFingersLabel")->isVisible());

        // Stop starts over once the user drops what was taken: the panels empty again.
        {
            // The watch has to stand before the click, because the question is asked and answered
            // while the click is being handled; asked() is read straight afterwards.
            const QuestionWatch question {QMessageBox::Discard};
            QTest::mouseClick(child<QToolButton>(screen, "EnergyResetButton"), Qt::LeftButton);
            QVERIFY(question.asked());
        }
        // One panel from the middle is looked at for the emptied grid, and Analyze has to be
        // locked again because no finger is left to submit.
        QVERIFY(screen.fullScanGrid()->getPanel(3)->isEmptyImage());
        QVERIFY(!child<QToolButton>(screen, "Energy_NextButton")->isEnabled());
    }

    // A click on a panel of either grid makes its finger the one the next capture takes.
    void panelClickChoosesTheFinger()
    {
        // The same screen goes through both types, so the second round also shows that clicks on
        // the other grid reach the scanner after a change of page.
        NewExpWidget screen(false);
        screen.show();
        for (const auto type : {ExperimentTypes::FULL_SCAN, ExperimentTypes::STRESSTEST_SCAN}) {
            screen.beginNewExperiment(type);
            const FingersGridWidget* grid = type == ExperimentTypes::FULL_SCAN
                ? screen.fullScanGrid()
                : screen.stressScanGrid();
            const QVector<FingerPanel*>& panels = grid->getPanels();
            // With a single panel the click could choose the finger that is current anyway, and
            // the comparison would prove nothing.
            QVERIFY(panels.size() >= 2);
            // From the last panel back, so that the first click already changes the finger.
            for (int i = panels.size() - 1; i >= 0; --i) {
                QTest::mouseClick(panels.at(i), Qt::LeftButton);
                // Compared with the panel's own finger and not with its index, so the test doesn't
                // depend on the order of fingers in a grid.
                QCOMPARE(screen.scanner()->currentFinger(), panels.at(i)->finger());
            }
        }
    }

    // The service accepts both pictures with error code 0, but the ellipse it returns makes the
    // scanner report bad placement. The fingers count as taken with a warning, and the page shows
    // the scanner's own text for them.
    void placementMessageOnTheStressPage()
    {
        NewExpWidget screen(false);
        screen.show();
        screen.beginNewExperiment(ExperimentTypes::STRESSTEST_SCAN);
        // Both fingers come back lying on their side.
        for (int finger = 0; finger < 2; ++finger)
            m_service.addReply(QStringLiteral("exp_postNewFinger"),
                FakeReply::ofResult(
                    QJsonObject {{"errorcode", 0}, {"outputstr", "Ellipse|185|142|60|80|0|"}}));
        // Each capture uses up one queued reply, so the two replies above cover just these two
        // clicks.
        QVERIFY(clickToCapture(screen, "Params_GetDataButton"));
        QVERIFY(clickToCapture(screen, "Params_GetDataButton"));
        QLabel* message = child<QLabel>(screen, "ParamsErrorFingersLabel");
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), screen.scanner()->errorFingersString());
        QCOMPARE(screen.stressScanGrid()->getPanel(0)->panelState(), FingerCheck::IMG_WARNING);
        QCOMPARE(screen.stressScanGrid()->getPanel(1)->panelState(), FingerCheck::IMG_WARNING);
    }

    // The refusal comes with the start of the experiment, before any picture is taken. The label
    // is read right after the click with no wait, so the answer has to be handled within the
    // click.
    void sessionErrorIsShown()
    {
        NewExpWidget screen(false);
        screen.show();
        screen.beginNewExperiment(ExperimentTypes::FULL_SCAN);
        m_service.addReply(QStringLiteral("exp_startExperiment"),
            FakeReply::ofResult(QJsonObject {{"errorcode", 6}}));
        QTest::mouseClick(child<QToolButton>(screen, "Energy_GetDataButton"), Qt::LeftButton);
        QLabel* error = child<QLabel>(screen, "ErrorLabel");
        QVERIFY(error->isVisible());
        QCOMPARE(error->text(), QStringLiteral("Access denied."));
        // Scan stays usable so that the user can try again, and a newly begun session clears the
        // old error.
        QVERIFY(child<QToolButton>(screen, "Energy_GetDataButton")->isEnabled());
        screen.beginNewExperiment(ExperimentTypes::FULL_SCAN);
        QVERIFY(!error->isVisible());
    }

    // A frame the analysis refuses ends the capture with a message where the screen shows its
    // errors; the next capture goes through.
    void refusedFrameEndsTheCapture()
    {
        NewExpWidget screen(false);
        screen.show();
        screen.beginNewExperiment(ExperimentTypes::FULL_SCAN);
        DeviceController* controller = DeviceController::instance();
        QSignalSpy refused(controller, &DeviceController::frameRefused);
        // The camera's frame is one column short of the size it is read with.
        controller->setImageSize(QSize(ZelEmulator::Width + 1, ZelEmulator::Height));
        QToolButton* scan = child<QToolButton>(screen, "Energy_GetDataButton");
        QTest::mouseClick(scan, Qt::LeftButton);
        // The same pattern as in clickToCapture(): the count covers a signal that came before the
        // wait began.
        QVERIFY(refused.wait(TestSupport::PatienceMs) || refused.count() > 0);
        QLabel* error = child<QLabel>(screen, "ErrorLabel");
        // Waited for, since the label may change only after the controller has sent its signal.
        // Once it shows, the session has to be fully released: not scanning, no wait panel, Scan
        // enabled.
        QTRY_VERIFY(error->isVisible());
        QVERIFY(error->text().contains(QStringLiteral("could not be analysed")));
        QVERIFY(!screen.scanner()->scanning());
        QVERIFY(!widget(screen, "Energy_WaitPanel")->isVisible());
        QVERIFY(scan->isEnabled());
        QVERIFY(clickToCapture(screen, "Energy_GetDataButton"));
        // Still one: the second capture finished without another frame being refused.
        QCOMPARE(refused.count(), 1);
    }

    // The account's captions and an error that names a file are shown as they are: here the
    // data folder lies under a home whose name holds markup signs.
    void captionsAndErrorsAreShownAsText()
    {
        // Read as rich text this would lose its tag and show as "Ida Holm & co" with part of it in
        // bold. Only a label that shows plain or escaped text gives back the typed characters.
        const QString typed = QStringLiteral("Ida <b>Holm & co");
        const QString markedHome = TestSupport::homePath() + QLatin1Char('/') + typed;
        QVERIFY(QDir().mkpath(markedHome));
        // Whatever the outcome, the test's own home and account come back.
        struct Restore
        {
            QByteArray home = qgetenv("HOME");
            QString marked;
            ~Restore()
            {
                qputenv("HOME", home);
                UserData::instance()->reset();
                QDir(marked).removeRecursively();
            }
        } restore {qgetenv("HOME"), markedHome};
        // The home and the account are both changed before the screen is made, so whatever it
        // reads, at construction or when the session begins, already has the marked names.
        qputenv("HOME", QFile::encodeName(markedHome));
        UserData::instance()->load(QJsonObject {{"functions",
            QJsonObject {{"scan", QJsonObject {{"full_scan", true}, {"full_scan_name", typed}}}}}});

        NewExpWidget screen(true);
        screen.show();
        screen.beginNewExperiment(ExperimentTypes::FULL_SCAN);
        const auto* caption = child<QLabel>(screen, "EnergyLabel");
        // Compares what the label displays for its text format and not its raw text, so both an
        // escaped rich text and a plain one would pass.
        QCOMPARE(TestSupport::shownText(caption->text(), caption->textFormat()), typed);
        {
            // A finger that can't be written is not taken: the error is all that follows.
            QSignalSpy error(screen.scanner(), &Scanner::errorStringChanged);
            // The disk is full only inside this block. The checks below read what the scanner and
            // the label have kept, with room on the disk again.
            FullDisk full;
            QVERIFY(full.active());
            QTest::mouseClick(child<QToolButton>(screen, "Energy_GetDataButton"), Qt::LeftButton);
            // The count is looked at first, because wait() would hold out for a further signal if
            // the error had already come during the click.
            QVERIFY(error.count() > 0 || error.wait(TestSupport::PatienceMs));
        }
        const QString cause = screen.scanner()->errorString();
        // Makes sure that the error names the marked folder. Without it the label check below
        // would pass without any markup to show.
        QVERIFY2(cause.contains(QDir::toNativeSeparators(markedHome)), qPrintable(cause));
        const auto* error = child<QLabel>(screen, "ErrorLabel");
        QVERIFY(error->isVisible());
        QCOMPARE(TestSupport::shownText(error->text(), error->textFormat()), cause);
    }

    // A one-finger picture the service did not take keeps its panel, marked.
    void oneFingerStrip()
    {
        // The first picture is accepted and the second refused with error code 3. Both have to end
        // up in the strip, so the user can see which one failed.
        NewExpWidget screen(false);
        screen.resize(1000, 600);
        screen.show();
        screen.beginNewExperiment(ExperimentTypes::ONEFINGER_SCAN);
        QVERIFY(clickToCapture(screen, "OneFinger_GetDataButton"));
        m_service.addReply(QStringLiteral("exp_postNewFinger"),
            FakeReply::ofResult(QJsonObject {{"errorcode", 3}}));
        QVERIFY(clickToCapture(screen, "OneFinger_GetDataButton"));
        FingersGridWidget* strip = screen.oneFingerGrid();
        QCOMPARE(strip->count(), 2);
        // Looks the panel up by its own pointer and expects the position it was read from.
        QCOMPARE(strip->indexOf(strip->getPanel(1)), 1);
        // The name counts the pictures of one finger. A refused picture takes a number as well, so
        // the second panel is "Right thumb 2" though only one was accepted.
        QCOMPARE(strip->getPanel(0)->overrideFingerName(), QStringLiteral("Right thumb 1"));
        QCOMPARE(strip->getPanel(1)->overrideFingerName(), QStringLiteral("Right thumb 2"));
        QCOMPARE(strip->getPanel(1)->panelState(), FingerCheck::IMG_WARNING);
        // The warning state doesn't cost the panel its picture; the refused one can still be
        // looked at.
        QVERIFY(!strip->getPanel(1)->isEmptyImage());
        QVERIFY(child<QLabel>(screen, "ErrorLabel")->isVisible());
    }

    // Until a one-finger session holds the pictures it needs, its disabled Analyze button says
    // how many it needs and how many are taken, whole; a picture the service refused is not
    // taken.
    void oneFingerAnalyzeSaysWhatItLacks()
    {
        NewExpWidget screen(false);
        CaptureTimes* times = screen.scanner()->captureTimes();
        // Read first and put back in the last line, so the lower limit of 2 is used by this test
        // only.
        const int stored = times->oneFingerMinImages();
        times->setOneFingerMinImages(2);
        screen.resize(1000, 600);
        screen.show();
        // The width of the button means something only after the window has been laid out, and the
        // check below compares it with the size hint.
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        screen.beginNewExperiment(ExperimentTypes::ONEFINGER_SCAN);
        const auto* analyze = child<QToolButton>(screen, "OneFinger_NextButton");
        // Takes all the facts together: disabled, the caption, the tip, and a width that leaves
        // the caption uncut. The callers retry it, since the layout may follow a new caption a
        // little later.
        const auto shows = [analyze](const QString& caption, const QString& tip) {
            return !analyze->isEnabled() && analyze->text() == caption && analyze->toolTip() == tip
                && analyze->width() >= analyze->sizeHint().width();
        };
        QTRY_VERIFY(shows(QStringLiteral("Analyze (0/2)"),
            QStringLiteral("Pictures taken: 0 of the 2 that Analyze needs.")));
        QVERIFY(clickToCapture(screen, "OneFinger_GetDataButton"));
        QTRY_VERIFY(shows(QStringLiteral("Analyze (1/2)"),
            QStringLiteral("Pictures taken: 1 of the 2 that Analyze needs.")));
        // The refused picture must leave the caption at 1/2. Over the three captures the count
        // goes 0, 1, 1, 2, and only the last step enables Analyze.
        m_service.addReply(QStringLiteral("exp_postNewFinger"),
            FakeReply::ofResult(QJsonObject {{"errorcode", 3}}));
        QVERIFY(clickToCapture(screen, "OneFinger_GetDataButton"));
        QTRY_VERIFY(shows(QStringLiteral("Analyze (1/2)"),
            QStringLiteral("Pictures taken: 1 of the 2 that Analyze needs.")));
        QVERIFY(clickToCapture(screen, "OneFinger_GetDataButton"));
        QTRY_VERIFY(analyze->isEnabled());
        QCOMPARE(analyze->text(), QStringLiteral("Analyze"));
        // The tip explains why the button is disabled, so it has to be gone once the button can be
        // used.
        QVERIFY(analyze->toolTip().isEmpty());
        times->setOneFingerMinImages(stored);
    }

    // Offline there is no host session to cancel and nothing to import from, so those controls are
    // hidden on every page at once, without beginning an experiment first.
    void offlineScreen()
    {
        NewExpWidget screen(true);
        screen.show();
        for (const char* name : {"EState_CancelButton", "Energy_CancelButton",
                 "Params_CancelButton", "OneFinger_CancelButton", "Calibration_CancelButton",
                 "EnergyImportButton", "ParamsImportButton", "OneFingerImportButton",
                 "CorvaneImportButton", "DeviceInfoButton", "EState_OnlyGraphsButton"}) {
            // isHidden() is true only for a widget hidden itself. isVisible() would be false as
            // well for any control on a page that isn't the current one, and would prove nothing
            // here.
            QVERIFY2(widget(screen, name)->isHidden(), name);
        }
        // This button doesn't exist at all on an offline screen, unlike the hidden ones above;
        // environmentSeries() finds it on an online one.
        QVERIFY(!child<QToolButton>(screen, "selectGraphsBtn"));
        QVERIFY(!child<QLabel>(screen, "offlineNoticeLabel")->isHidden());
        QVERIFY(screen.multiPlot()->isHidden());
        QVERIFY(screen.fullScanGrid()->isOffline());
        QVERIFY(screen.stressScanGrid()->isOffline());
        QVERIFY(screen.oneFingerGrid()->isOffline());
        QVERIFY(screen.scanner()->offline());
        // Without the switch of items in place of fingers, the strip page has no series.
        QVERIFY(widget(screen, "OneFinger_ScanSerieButton")->isHidden());
        QVERIFY(!widget(screen, "OneFingerSelectFingerWidget")->isHidden());
        QCOMPARE(child<QComboBox>(screen, "OneFingerSelectFingerCombo")->count(), 10);
    }

    // The environment page through a series: buttons, timer, preview, the live plots with
    // the start of the recording and a label.
    void environmentSeries()
    {
        // Goes through one series in order: idle page, first frame in the skip time, recording,
        // label, stop and upload. Each part relies on the state the one before has left.
        NewExpWidget screen(false);
        screen.show();
        QToolButton* view = child<QToolButton>(screen, "selectGraphsBtn");
        QVERIFY(view);
        // The button opens the plot widget's own menu, the same object and not a copy, so a choice
        // made there acts on the plots directly.
        QCOMPARE(view->menu(), screen.multiPlot()->getSelectPlotsMenu());
        QCOMPARE(child<QHBoxLayout>(screen, "EnergyStateHorizontalTopLayout")->indexOf(view), 3);
        screen.beginNewExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
        QVERIFY(child<QToolButton>(screen, "StartEStateButton")->isEnabled());
        QVERIFY(!child<QToolButton>(screen, "StopEStateButton")->isEnabled());
        QVERIFY(!widget(screen, "ViewEStateTimerLabel")->isVisible());
        QVERIFY(!widget(screen, "AddLabelEStateButton")->isEnabled());
        Scanner* scanner = screen.scanner();
        scanner->captureTimes()->setCaptureDelayTime(100);
        // The skip time runs by the clock: it lasts until the first frame has been seen, then
        // it is cut short. Frames may come in a batch on a loaded machine, so the screen is
        // read as the first one is shown.
        scanner->captureTimes()->setNumSkipTime(3600 * 1000);
        QSignalSpy frames(scanner, &Scanner::imageReceived);
        QStringList atFirstFrame;
        // Runs for every frame but looks at the first one only. It stores its findings for later
        // because a failed QVERIFY would merely leave the lambda, and the test would go on.
        connect(scanner, &Scanner::imageReceived, &screen, [&](int counter) {
            if (counter != 1)
                return;
            // Records only facts that don't hold, so an empty list below means that all was well,
            // and a failure prints what was wrong.
            const auto note = [&](bool fact, const char* what) {
                if (!fact)
                    atFirstFrame.append(QLatin1String(what));
            };
            note(child<QToolButton>(screen, "StopEStateButton")->isEnabled(), "stop disabled");
            note(!child<QToolButton>(screen, "StartEStateButton")->isEnabled(), "start enabled");
            note(widget(screen, "ViewEStateTimerLabel")->isVisible(), "no timer");
            note(widget(screen, "EStateWaitLabel")->isVisible(), "no waiting");
            note(screen.previewWidget()->isVisible(), "no preview");
            note(!screen.previewWidget()->previewPanel()->isEmptyImage(), "empty preview");
            // Cuts the hour of skip time to nothing once the first frame has been checked, so the
            // recording starts without a real wait.
            scanner->captureTimes()->setNumSkipTime(0);
        });
        // With 0 as the second argument the series runs until stopSerie().
        // recordedSeriesPlaysItsVideo() passes 20 and has its series end by itself.
        scanner->startSerie(100, 0);
        QVERIFY(frames.wait(TestSupport::PatienceMs) || !frames.isEmpty());
        QCOMPARE(atFirstFrame, QStringList());
        QTRY_VERIFY(!screen.previewWidget()->isVisible());
        QTRY_VERIFY(!widget(screen, "EStateWaitLabel")->isVisible());
        // The green of timerText() for recorded time, which shows that the timer has left the
        // waiting phase.
        QVERIFY(child<QLabel>(screen, "ViewEStateTimerLabel")
                    ->text()
                    .contains(QStringLiteral("#00a14b")));
        QVERIFY(widget(screen, "AddLabelEStateButton")->isEnabled());
        QTRY_VERIFY(scanner->dataRowCount() > 0);

        // Every frame is a point; the recording proper starts where the waiting ended.
        MultiPlotWidget* plots = screen.multiPlot();
        // Both numbers are read without returning to the event loop, so no frame can come in
        // between them.
        QCOMPARE(plots->getMaxValuesCount(), frames.count());
        QStringList labels;
        for (int i = 0; i < plots->getMaxValuesCount(); ++i)
            labels.append(plots->getLabelFromSelected(i));
        // The mark is set once, at the first recorded point. A second one, or none, would misplace
        // the beginning of the recording.
        QCOMPARE(labels.count(QStringLiteral("Start")), 1);
        // The semicolon separates the fields of the recorded data, so a label has to swap its own
        // for a comma. The upload at the end then holds ";door,open": the separator, then the
        // label.
        screen.addLabel(QStringLiteral("door;open"));
        // A label goes to the newest point, which is the last index of the plots.
        QCOMPARE(plots->getLabelFromSelected(plots->getMaxValuesCount() - 1),
            QStringLiteral("door,open"));

        QSignalSpy ended(&screen, &NewExpWidget::expEnded);
        scanner->stopSerie();
        QVERIFY(ended.wait(TestSupport::PatienceMs));
        // The two flags tell a finished session, true and false, from a dropped one, which
        // cancelEndsTheSession() expects as false and true.
        QCOMPARE(ended.first(), (QList<QVariant> {true, false}));
        // The series has ended: there is nothing a label could go into.
        QVERIFY(!widget(screen, "AddLabelEStateButton")->isEnabled());
        // After the end addLabel() has to do nothing, even when it is called directly and not
        // through its disabled button.
        screen.addLabel(QStringLiteral("late"));
        for (int i = 0; i < plots->getMaxValuesCount(); ++i)
            QVERIFY(plots->getLabelFromSelected(i) != QStringLiteral("late"));
        // Without an upload value(0) gives an empty call, so the text is empty and the check below
        // fails instead of reading past the end.
        const QString data = m_service.calls(QStringLiteral("exp_uploadExperiment"))
                                 .value(0)
                                 .params.value("expdata")
                                 .toString();
        QVERIFY(data.contains(QStringLiteral(";door,open")));
    }

    // A series recorded with its video: the session begins at its first row, after the wait,
    // and its viewer, over the document the service makes of the upload, plays the video
    // recorded from the start.
    void recordedSeriesPlaysItsVideo()
    {
        // Emptied beforehand, so the single file found later is the one this series recorded.
        const QString videos = checkLocalDirectory(QStringLiteral("video"));
        QDir(videos).removeRecursively();
        struct Restore
        {
            ~Restore() { UserData::instance()->reset(); }
        } restore;
        UserData::instance()->load(QJsonObject {
            {"functions", QJsonObject {{"addons", QJsonObject {{"record_video", true}}}}}});

        QDateTime start;
        {
            // The screen lives only in this block. It is gone before the viewer opens the result,
            // and just the start time is carried out.
            NewExpWidget screen(false);
            screen.show();
            screen.beginNewExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
            Scanner* scanner = screen.scanner();
            scanner->setRecordVideo(true);
            scanner->captureTimes()->setCaptureDelayTime(100);
            // Over a second of waiting: the first row comes in a later second than the start.
            scanner->captureTimes()->setNumSkipTime(1500);
            QSignalSpy ended(&screen, &NewExpWidget::expEnded);
            scanner->startSerie(100, 20);
            QVERIFY(ended.wait(TestSupport::PatienceMs) || !ended.isEmpty());
            // Switched off again before the screen goes, so the recording of video is left off for
            // later tests.
            scanner->setRecordVideo(false);
            start = scanner->startTime();
        }
        const QJsonObject upload
            = m_service.calls(QStringLiteral("exp_uploadExperiment")).value(0).params;
        FakeDocuments::Header header;
        header.created = upload.value(QStringLiteral("created")).toVariant().toLongLong();
        // Compared in whole seconds. A series started at 10.2 s has its first row at 11.7 s or
        // later, so it is created at second 11 and not at 10. The skip time of 1.5 s makes sure of
        // this for any start within a second.
        QVERIFY(header.created > start.toSecsSinceEpoch());
        QFile fixture(TestSupport::dataPath(QStringLiteral("document/environment.gmd")));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QString served = TestSupport::homePath() + QStringLiteral("/served.gmd");
        QFile document(served);
        QVERIFY(document.open(QIODevice::WriteOnly));
        // Plays the part of the service: a stored document serves as the pattern, with the
        // creation time and the data of the upload put in. The viewer then has to find the video
        // from what the document says.
        document.write(FakeDocuments::compose(
            fixture.readAll(), 1, header, {}, upload.value(QStringLiteral("expdata")).toString()));
        // Closed before it is loaded, so that everything written is in the file.
        document.close();

        DataFile session;
        QVERIFY(session.load(served));
        MonWindow window(nullptr, nullptr, {0, 1});
        QVERIFY(window.loadFile(&session));
        QVERIFY(window.playButton() && !window.playButton()->isHidden());
        // The play button carries the path of its video as a property, which shows which file was
        // chosen without playing it.
        const QString played = window.playButton()->property("videofile").toString();
        const QFileInfoList recorded = QDir(videos).entryInfoList(QDir::Files);
        QCOMPARE(recorded.size(), 1);
        QCOMPARE(played, recorded.first().absoluteFilePath());
        VideoDecoder decoder;
        // Opening the file and decoding one frame proves that a readable video was written, and
        // not just a file with the right name.
        QVERIFY2(decoder.open(played), qPrintable(decoder.errorString()));
        QVERIFY(!decoder.readFrame().isNull());
        QDir(videos).removeRecursively();
    }

    // A screen closed in the middle of a series leaves the camera free for the next one.
    void closedScreenStopsItsSeries()
    {
        {
            // The inner block destroys the screen while its series runs; nothing calls stopSerie()
            // here.
            NewExpWidget screen(false);
            screen.show();
            screen.beginNewExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
            QSignalSpy frames(screen.scanner(), &Scanner::imageReceived);
            screen.scanner()->startSerie(100, 0);
            QVERIFY(frames.wait(TestSupport::PatienceMs) || !frames.isEmpty());
            // Proves that the series is still running at the end of the block, so the check after
            // it tests the closing and not a series that had ended anyway.
            QVERIFY(DeviceController::instance()->isSerie());
        }
        QTRY_VERIFY(!DeviceController::instance()->busy());
    }

    // With no finger taken there is nothing to ask about, so Cancel ends the session within the
    // click and no question has to be answered.
    void cancelEndsTheSession()
    {
        NewExpWidget screen(false);
        screen.show();
        screen.beginNewExperiment(ExperimentTypes::STRESSTEST_SCAN);
        QSignalSpy ended(&screen, &NewExpWidget::expEnded);
        QTest::mouseClick(child<QToolButton>(screen, "Params_CancelButton"), Qt::LeftButton);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.first(), (QList<QVariant> {false, true}));
    }

    // A stress scan is complete with two fingers. Save is on offer only then, so the incomplete
    // rows expect it to be missing from the buttons.
    void cancelAfterCapturedFingers_data()
    {
        QTest::addColumn<int>("captures");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("canSave");
        QTest::newRow("incomplete, discarded") << 1 << int(QMessageBox::Discard) << false;
        QTest::newRow("incomplete, kept") << 1 << int(QMessageBox::Cancel) << false;
        QTest::newRow("complete, analyzed") << 2 << int(QMessageBox::Save) << true;
        QTest::newRow("complete, kept") << 2 << int(QMessageBox::Cancel) << true;
    }

    // Cancel after a finger was captured asks first: a complete session may be analyzed
    // before the screen is left, any session discarded or kept on the screen.
    void cancelAfterCapturedFingers()
    {
        // The kept and dropped sessions differ in expStarted(): after Discard it is false, after
        // Cancel it stays true with every captured finger in the cache, so the user can go on.
        QFETCH(int, captures);
        QFETCH(int, answer);
        QFETCH(bool, canSave);
        NewExpWidget screen(false);
        screen.show();
        screen.beginNewExperiment(ExperimentTypes::STRESSTEST_SCAN);
        for (int i = 0; i < captures; ++i)
            QVERIFY(clickToCapture(screen, "Params_GetDataButton"));
        QSignalSpy ended(&screen, &NewExpWidget::expEnded);
        {
            const QuestionWatch question {QMessageBox::StandardButton(answer)};
            QTest::mouseClick(child<QToolButton>(screen, "Params_CancelButton"), Qt::LeftButton);
            QVERIFY(question.asked());
            QCOMPARE(question.buttons().testFlag(QMessageBox::Save), canSave);
            QVERIFY(question.buttons().testFlag(QMessageBox::Discard));
        }
        Scanner* scanner = screen.scanner();
        switch (answer) {
        case QMessageBox::Discard:
            QCOMPARE(ended.count(), 1);
            QCOMPARE(ended.first(), (QList<QVariant> {false, true}));
            QVERIFY(!scanner->expStarted());
            break;
        case QMessageBox::Save:
            // Save on an online screen has the service calculate the experiment, exactly once,
            // before the screen ends as finished.
            QCOMPARE(m_service.calls(QStringLiteral("exp_calcExp")).size(), 1);
            QCOMPARE(ended.count(), 1);
            QCOMPARE(ended.first(), (QList<QVariant> {true, false}));
            break;
        default:
            QCOMPARE(ended.count(), 0);
            QVERIFY(scanner->expStarted());
            QCOMPARE(scanner->offlineCache()->indexes().size(), captures);
            QVERIFY(child<QToolButton>(screen, "Params_GetDataButton")->isEnabled());
            break;
        }
    }

    // Offline, Save is offered whatever the number of fingers, as a session can be stored
    // incomplete. Online it needs a complete one, so a stress scan with one finger has no Save and
    // one with two has it.
    void leavingAsksAboutWhatWasTaken_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("captures");
        // Stop/Reset, Cancel, the calibration link, or the host leaving the screen.
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("canSave");
        // Kept as int because the columns are declared int, and a row value has to have the exact
        // type of its column.
        const int full = ExperimentTypes::FULL_SCAN;
        const int stress = ExperimentTypes::STRESSTEST_SCAN;
        const int one = ExperimentTypes::ONEFINGER_SCAN;
        const int save = QMessageBox::Save;
        const int discard = QMessageBox::Discard;
        const int stay = QMessageBox::Cancel;
        QTest::newRow("offline full scan, stop, kept")
            << true << full << 2 << "stop" << save << true;
        QTest::newRow("offline full scan, stop, discarded")
            << true << full << 2 << "stop" << discard << true;
        QTest::newRow("offline full scan, stop, stays")
            << true << full << 2 << "stop" << stay << true;
        QTest::newRow("offline stress scan, stop, kept")
            << true << stress << 1 << "stop" << save << true;
        QTest::newRow("offline stress scan complete, stop, kept")
            << true << stress << 2 << "stop" << save << true;
        QTest::newRow("offline one finger, stop, kept")
            << true << one << 2 << "stop" << save << true;
        QTest::newRow("offline one finger, stop, discarded")
            << true << one << 1 << "stop" << discard << true;
        // No question comes up here, so the answer in this row is never used; the test treats the
        // row as a discarded session.
        QTest::newRow("offline, nothing taken, stop")
            << true << full << 0 << "stop" << stay << true;
        QTest::newRow("offline full scan, calibration, stays")
            << true << full << 1 << "calibrate" << stay << true;
        QTest::newRow("offline full scan, calibration, discarded")
            << true << full << 1 << "calibrate" << discard << true;
        QTest::newRow("offline full scan, host, kept")
            << true << full << 1 << "host" << save << true;
        QTest::newRow("offline stress scan, host, stays")
            << true << stress << 1 << "host" << stay << true;
        QTest::newRow("online stress scan, stop, discarded")
            << false << stress << 1 << "stop" << discard << false;
        QTest::newRow("online stress scan complete, stop, analyzed")
            << false << stress << 2 << "stop" << save << true;
        QTest::newRow("online one finger, cancel, discarded")
            << false << one << 1 << "cancel" << discard << false;
        QTest::newRow("online full scan, host, discarded")
            << false << full << 1 << "host" << discard << false;
    }

    // Every way of leaving the session asks first when fingers were taken and not stored:
    // Save keeps an offline session of what was taken (complete or not) and analyzes a
    // complete one online, Discard drops the fingers and their journal, Cancel keeps them all
    // on the screen. A session dropped offline by Stop has ended, as a kept one has.
    void leavingAsksAboutWhatWasTaken()
    {
        QFETCH(bool, offline);
        QFETCH(int, type);
        QFETCH(int, captures);
        QFETCH(QString, way);
        QFETCH(int, answer);
        QFETCH(bool, canSave);
        removeKeptSessions();
        NewExpWidget screen(offline);
        screen.show();
        // Set so that the kept document can be checked for the name further down.
        screen.setUserName(QStringLiteral("Ann Lee"));
        screen.beginNewExperiment(ExperimentTypes::Type(type));
        const PageButtons buttons = pageButtons(type);
        for (int i = 0; i < captures; ++i)
            QVERIFY(clickToCapture(screen, buttons.scan));
        Scanner* scanner = screen.scanner();
        const QString journal = scanner->offlineCache()->journalFileName();
        // The journal is a file of the offline session that appears with the first captured
        // finger. Online, or with nothing taken, there must be none.
        QCOMPARE(!journal.isEmpty() && QFile::exists(journal), offline && captures > 0);
        // The page is remembered before leaving, so that staying can be told from the change to
        // the calibration page.
        QWidget* page = child<QStackedWidget>(screen, "stackedWidget")->currentWidget();
        QSignalSpy ended(&screen, &NewExpWidget::expEnded);

        // Only the host's way returns a value. For the buttons and the link it stays false, which
        // is what the checks below expect of them.
        bool left = false;
        {
            const QuestionWatch question {QMessageBox::StandardButton(answer)};
            if (way == QLatin1String("stop"))
                QTest::mouseClick(child<QToolButton>(screen, buttons.reset), Qt::LeftButton);
            else if (way == QLatin1String("cancel"))
                QTest::mouseClick(child<QToolButton>(screen, buttons.cancel), Qt::LeftButton);
            else if (way == QLatin1String("calibrate"))
                emit child<QLabel>(screen, "WarningCalibrationLabel")->linkActivated("#");
            else
                left = screen.leaveSession();
            // The question depends on captured fingers alone; with none, every way out goes
            // through at once.
            QCOMPARE(question.asked(), captures > 0);
            if (captures > 0) {
                QCOMPARE(question.buttons().testFlag(QMessageBox::Save), canSave);
                QVERIFY(question.buttons().testFlag(QMessageBox::Discard));
            }
        }
        const QWidget* shown = child<QStackedWidget>(screen, "stackedWidget")->currentWidget();
        // Leaving an empty session has the same result as dropping a filled one, so it is checked
        // by the same branch.
        if (captures == 0)
            answer = QMessageBox::Discard;
        switch (answer) {
        // Staying changes nothing: the same page, the fingers still in the cache, the journal
        // still on disk, and no session file written.
        case QMessageBox::Cancel:
            QCOMPARE(ended.count(), 0);
            QVERIFY(!left);
            QCOMPARE(shown, page);
            QVERIFY(scanner->expStarted());
            QCOMPARE(scanner->offlineCache()->count(), captures);
            QCOMPARE(QFile::exists(journal), offline);
            QVERIFY(keptSessions().isEmpty());
            break;
        case QMessageBox::Discard:
            // Offline, where there is no Cancel, Stop ends a dropped session as Cancel does.
            QCOMPARE(ended.count(),
                way == QLatin1String("cancel") || (offline && way == QLatin1String("stop")) ? 1
                                                                                            : 0);
            if (!ended.isEmpty())
                QCOMPARE(ended.first(), (QList<QVariant> {false, true}));
            QCOMPARE(left, way == QLatin1String("host"));
            QCOMPARE(shown->objectName(),
                way == QLatin1String("calibrate") ? QStringLiteral("CalibrationPage")
                                                  : page->objectName());
            QVERIFY(!scanner->expStarted());
            // Online the pictures go with the next session's first capture.
            if (offline)
                QCOMPARE(scanner->offlineCache()->count(), 0);
            // The journal goes with the fingers it lists. The name read before leaving is used,
            // and it may be empty if there never was one.
            QVERIFY(journal.isEmpty() || !QFile::exists(journal));
            QVERIFY(keptSessions().isEmpty());
            break;
        default: {
            QCOMPARE(ended.count(), 1);
            QCOMPARE(ended.first(), (QList<QVariant> {true, false}));
            QCOMPARE(left, way == QLatin1String("host"));
            QVERIFY(!scanner->expStarted());
            // An online session is calculated by the service and leaves no file, so the document
            // checks are for offline ones only.
            if (!offline) {
                QCOMPARE(m_service.calls(QStringLiteral("exp_calcExp")).size(), 1);
                break;
            }
            const QStringList kept = keptSessions();
            QCOMPARE(kept.size(), 1);
            DataFile document;
            // The folder and the name are joined without a slash between them, so the path from
            // checkLocalDirectory() has to end in one.
            QVERIFY(document.load(checkLocalDirectory(QStringLiteral("cache")) + kept.first()));
            QCOMPARE(int(document.expType()), type);
            QCOMPARE(document.userName(), QStringLiteral("Ann Lee"));
            // Each captured finger is one record in the stored text. Empty parts are skipped, so a
            // separator at the end doesn't count as another finger.
            QCOMPARE(document.offlineDataString()
                         .split(OfflineFingerCache::RecordSeparator, Qt::SkipEmptyParts)
                         .size(),
                captures);
            break;
        }
        }
        removeKeptSessions();
    }

    // An offline session that can't be kept (a full disk) stays on the screen with its fingers
    // and journal, and the screen says why; kept again once there is room, it goes.
    void sessionThatCannotBeKeptStays()
    {
        removeKeptSessions();
        NewExpWidget screen(true);
        screen.show();
        screen.beginNewExperiment(ExperimentTypes::FULL_SCAN);
        QVERIFY(clickToCapture(screen, "Energy_GetDataButton"));
        Scanner* scanner = screen.scanner();
        const QString journal = scanner->offlineCache()->journalFileName();
        // Starts as true, so that the false checked below can only come from leaveSession().
        bool left = true;
        {
            std::optional<FullDisk> full(std::in_place);
            QVERIFY(full->active());
            // Two boxes come up one after the other: the question, answered with Save, and then
            // the message that it failed, closed with Ok. Both answers have to be ready before
            // leaveSession() is called.
            const BoxesInTurn answers {{QMessageBox::Save, QMessageBox::Ok}};
            left = screen.leaveSession();
        }
        QVERIFY(!left);
        // A failed save must not lose anything: the error is reported while the session, its
        // finger and its journal stay, and no partly written file is listed as a kept session.
        QVERIFY(scanner->isError());
        QVERIFY(scanner->expStarted());
        QCOMPARE(scanner->offlineCache()->count(), 1);
        QVERIFY(QFile::exists(journal));
        QVERIFY(keptSessions().isEmpty());
        {
            // With room on the disk only the question comes up, so a single answer is enough.
            const BoxesInTurn answers {{QMessageBox::Save}};
            QVERIFY(screen.leaveSession());
        }
        QCOMPARE(keptSessions().size(), 1);
        removeKeptSessions();
    }

    // The rows for the skip time have no Save, since the question doesn't offer it there.
    void runningSeriesAsksBeforeItGoes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("answer");
        // Left in the skip time, before the first data row.
        QTest::addColumn<bool>("skipping");
        const int environment = ExperimentTypes::ENVIRONMENT_SCAN;
        QTest::newRow("environment, stopped and saved")
            << environment << int(QMessageBox::Save) << false;
        QTest::newRow("environment, discarded")
            << environment << int(QMessageBox::Discard) << false;
        QTest::newRow("environment, goes on") << environment << int(QMessageBox::Cancel) << false;
        QTest::newRow("environment in its skip time, discarded")
            << environment << int(QMessageBox::Discard) << true;
        QTest::newRow("environment in its skip time, goes on")
            << environment << int(QMessageBox::Cancel) << true;
        QTest::newRow("one finger, stopped and kept on the screen")
            << int(ExperimentTypes::ONEFINGER_SCAN) << int(QMessageBox::Save) << false;
        QTest::newRow("one finger, discarded")
            << int(ExperimentTypes::ONEFINGER_SCAN) << int(QMessageBox::Discard) << false;
    }

    // An offline screen left while its series runs asks first: Save stops the series, which is
    // then stored as a stopped one is (the environment's at once, the one-finger pictures stay
    // on the screen), and the screen stays; Discard stops it and drops what it recorded;
    // Cancel lets it go on. In its skip time the series has recorded nothing: there is no
    // Save to offer, and a discarded one ends without a word.
    void runningSeriesAsksBeforeItGoes()
    {
        QFETCH(int, type);
        QFETCH(int, answer);
        QFETCH(bool, skipping);
        removeKeptSessions();
        NewExpWidget screen(true);
        screen.show();
        screen.beginNewExperiment(ExperimentTypes::Type(type));
        Scanner* scanner = screen.scanner();
        const bool environment = type == ExperimentTypes::ENVIRONMENT_SCAN;
        // An hour of skip time keeps the series waiting for the whole test, while 0 lets it record
        // from the start.
        scanner->captureTimes()->setNumSkipTime(skipping ? 3600 * 1000 : 0);
        QSignalSpy taken(scanner, &Scanner::imageReceived);
        QSignalSpy recordedNothing(scanner, &Scanner::serieRecordedNothing);
        scanner->startSerie(100, 0);
        // Waits until the state the row is about has been reached. A recording environment series
        // has to hold a data row; in the skip time none is written, so a frame is the sign that it
        // runs, and the one-finger series is judged by frames too.
        QTRY_VERIFY(environment && !skipping ? scanner->dataRowCount() > 0 : taken.count() > 0);
        QSignalSpy ended(&screen, &NewExpWidget::expEnded);
        bool left = false;
        {
            const QuestionWatch question {QMessageBox::StandardButton(answer)};
            left = screen.leaveSession();
            QVERIFY(question.asked());
            QCOMPARE(question.buttons().testFlag(QMessageBox::Save), !skipping);
            QCOMPARE(question.text().contains(QStringLiteral("nothing to save")), skipping);
        }
        // Save returns false like Cancel: it stops the series, but the screen stays until the
        // result is stored.
        QCOMPARE(left, answer == QMessageBox::Discard);
        DeviceController* controller = DeviceController::instance();
        if (answer == QMessageBox::Cancel) {
            QVERIFY(controller->isSerie());
            // The temporary file belongs to a running series. It has to be there while the series
            // goes on and be gone once it has ended, as the checks below expect.
            QVERIFY(ExperimentTempFile::exists());
            if (skipping) {
                // Another frame proves that the series really went on. It is then discarded,
                // because the hour of skip time would never end within the test.
                QTRY_VERIFY(taken.count() > 1);
                const QuestionWatch again {QMessageBox::Discard};
                QVERIFY(screen.leaveSession());
                QTRY_VERIFY(!controller->isSerie());
                QVERIFY(!ExperimentTempFile::exists());
                return;
            }
            // The same proof for a recording series: the number of rows has to grow after the
            // question. It is stopped and cleaned up here, so that it leaves no session file for
            // the next row.
            const int rows = scanner->dataRowCount();
            QTRY_VERIFY(scanner->dataRowCount() > rows);
            scanner->stopSerie();
            QVERIFY(ended.wait(TestSupport::PatienceMs) || !ended.isEmpty());
            removeKeptSessions();
            return;
        }
        QTRY_VERIFY(!controller->isSerie());
        // The camera may be free before the scanner has finished with the series, so both are
        // waited for before anything is counted.
        QTRY_VERIFY(!scanner->canStop());
        QVERIFY(!ExperimentTempFile::exists());
        if (answer == QMessageBox::Discard) {
            QVERIFY(keptSessions().isEmpty());
            QCOMPARE(scanner->offlineCache()->count(), 0);
            QVERIFY(!scanner->expStarted());
            // Discard is reported by the return value of leaveSession() alone. There is no
            // expEnded signal, and no message that nothing was recorded.
            QCOMPARE(ended.count(), 0);
            QCOMPARE(recordedNothing.count(), 0);
            return;
        }
        if (environment) {
            // Waited for, since the environment series is stored only after it has stopped. It
            // then counts as finished and leaves one file.
            QTRY_COMPARE(ended.count(), 1);
            QCOMPARE(ended.first(), (QList<QVariant> {true, false}));
            QCOMPARE(keptSessions().size(), 1);
        } else {
            // The one-finger pictures are not stored yet: they stay in the cache with the session
            // open, for the user to go on or analyze them.
            QVERIFY(scanner->offlineCache()->count() > 0);
            QVERIFY(scanner->expStarted());
            QVERIFY(keptSessions().isEmpty());
        }
        removeKeptSessions();
    }

    void failedAnalyzeSaysSo()
    {
        NewExpWidget screen(false);
        screen.show();
        screen.beginNewExperiment(ExperimentTypes::STRESSTEST_SCAN);
        QVERIFY(clickToCapture(screen, "Params_GetDataButton"));
        QVERIFY(clickToCapture(screen, "Params_GetDataButton"));
        // A result of 2 stands for a failed calculation. It is queued after the two captures and
        // is used up by the first click on Analyze.
        m_service.addReply(QStringLiteral("exp_calcExp"), FakeReply::ofResult(2));
        QString shown;
        // Set up before the click, since the message box holds up the click until it is closed.
        // The text is copied out because the box is gone when it is checked.
        whenModal<QMessageBox>([&shown](QMessageBox* box) {
            shown = box->text();
            box->accept();
        });
        QSignalSpy ended(&screen, &NewExpWidget::expEnded);
        QTest::mouseClick(child<QToolButton>(screen, "Params_NextButton"), Qt::LeftButton);
        QCOMPARE(shown, QStringLiteral("Error calculating data. Please try again."));
        // A failed calculation doesn't end the session, so both buttons have to be usable again.
        QCOMPARE(ended.count(), 0);
        QVERIFY(child<QToolButton>(screen, "Params_NextButton")->isEnabled());
        QVERIFY(child<QToolButton>(screen, "Params_ResetButton")->isEnabled());
        // The fingers are still the session's: Stop asks about them, and kept they stay.
        {
            const QuestionWatch question {QMessageBox::Cancel};
            QTest::mouseClick(child<QToolButton>(screen, "Params_ResetButton"), Qt::LeftButton);
            QVERIFY(question.asked());
        }
        QVERIFY(screen.scanner()->expStarted());
        QCOMPARE(screen.scanner()->offlineCache()->count(), 2);
        // No failing reply is left in the queue, so the same fingers go through on the second try
        // without being captured again.
        QTest::mouseClick(child<QToolButton>(screen, "Params_NextButton"), Qt::LeftButton);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.first(), (QList<QVariant> {true, false}));
    }

private:
    // One service for the whole run. init() clears the requests it has recorded, so calls() holds
    // those of the current test only.
    FakeService m_service;
};

// The moc output is included after this line because the class with Q_OBJECT is defined in a
// source file and not in a header.
GLIMORA_TEST_MAIN(TestNewExpWidget)
#include "tst_newexpwidget.moc"

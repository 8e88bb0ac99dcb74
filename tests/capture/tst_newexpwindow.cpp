#include "app/utils.h"
#include "capture/newexpwidget.h"
#include "capture/newexpwindow.h"
#include "capture/scanner.h"
#include "device/devicecontroller.h"
#include "document/datafile.h"
#include "document/offlinefingercache.h"
#include "modalwatcher.h"
#include "scannertestsupport.h"
#include "server/userdata.h"
#include "widgets/datecombowidget.h"
#include "widgets/selectdirdialog.h"

#include "testsupport.h"

#include <QDir>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

#include <memory>

using namespace ScannerTestSupport;

namespace {
template<typename T>
T* child(const QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

QString page(const NewExperimentWindow* window)
{
    return child<QStackedWidget>(window, "stackedWidget")->currentWidget()->objectName();
}

// The text of the next message box, which is closed.
std::shared_ptr<QString> watchMessage()
{
    auto text = std::make_shared<QString>();
    whenModal<QMessageBox>([text](QMessageBox* box) {
        *text = box->text();
        box->accept();
    });
    return text;
}
// A new offline window with the name "Ann Lee" typed, the offline sessions of the cache folder
// removed first.
NewExperimentWindow* openForAnn(QDir& cache)
{
    for (const QString& name : cache.entryList({QStringLiteral("off_*.gmd")}))
        cache.remove(name);
    auto* window = new NewExperimentWindow();
    window->show();
    child<QLineEdit>(window, "InfoNameEdit")->setText(QStringLiteral("Ann Lee"));
    return window;
}
} // namespace

// Measuring offline from the login window: the person, the session types of the account, the
// saved session and a window that stays while a session runs.
class TestNewExpWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        AppConfig::instance()->load(getSettingsFileName());
        QVERIFY(connectEmulator());
    }

    void cleanupTestCase() { DeviceController::free(); }

    void init()
    {
        UserData::instance()->reset();
        QTRY_VERIFY(!DeviceController::instance()->busy());
    }

    // A name and, when given, a birthday up to today.
    void aNameIsNeeded_data()
    {
        // The year list ends at this year: its last day is the latest birthday to pick.
        const QDate today = QDate::currentDate();
        const QDate later(today.year(), 12, 31);
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDate>("birthday");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("page");
        QTest::newRow("blank name") << "  " << QDate() << "FullScanButton"
                                    << "Please enter name"
                                    << "SelectModePage";
        QTest::newRow("calibration needs none")
            << "" << later << "CalibrationButton" << QString() << "ExperimentPage";
        QTest::newRow("named") << " Ann Lee " << QDate(1990, 5, 17) << "CorvaneButton" << QString()
                               << "ExperimentPage";
        if (later > today) {
            QTest::newRow("birthday after today")
                << "Ann Lee" << later << "OneFingerScanButton"
                << QStringLiteral("The birthday %1 is after today.").arg(shownDate(later))
                << "SelectModePage";
        }
    }

    void aNameIsNeeded()
    {
        QFETCH(QString, name);
        QFETCH(QDate, birthday);
        QFETCH(QString, button);
        QFETCH(QString, message);
        QFETCH(QString, page);
        QPointer<NewExperimentWindow> window = new NewExperimentWindow();
        window->show();
        child<QLineEdit>(window, "InfoNameEdit")->setText(name);
        child<DateComboWidget>(window, "BirthdayEdit")->setDate(birthday);
        // Only a box that comes is watched for: a watch left open would take the next test's.
        const std::shared_ptr<QString> shown
            = message.isEmpty() ? std::make_shared<QString>() : watchMessage();
        QTest::mouseClick(
            child<QToolButton>(window, button.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(*shown, message);
        QCOMPARE(::page(window), page);
        const auto* birthdayEdit = child<DateComboWidget>(window, "BirthdayEdit");
        if (!message.isEmpty() && birthday.isValid())
            QVERIFY(window->focusWidget() == birthdayEdit
                || birthdayEdit->isAncestorOf(window->focusWidget()));
        else if (!message.isEmpty())
            QCOMPARE(window->focusWidget(), child<QLineEdit>(window, "InfoNameEdit"));
        if (button == QLatin1String("CorvaneButton")) {
            Scanner* scanner = window->experimentWidget()->scanner();
            QCOMPARE(scanner->userName(), QStringLiteral("Ann Lee"));
            QCOMPARE(scanner->userSex(), 1);
            QCOMPARE(scanner->currentMode(), ExperimentTypes::ENVIRONMENT_SCAN);
            QVERIFY(scanner->offline());
        }
        delete window;
    }

    void buttonsFollowTheAccount()
    {
        UserData::instance()->parseFunctions(QJsonObject {{"functions",
            QJsonObject {{"scan",
                QJsonObject {{"full_scan", true}, {"full_scan_name", "Quorum"},
                    {"stress_test", true}, {"one_finger", false}, {"environment", true},
                    {"calibration", false}}}}}});
        NewExperimentWindow window;
        window.show();
        QVERIFY(child<QToolButton>(&window, "FullScanButton")->isVisible());
        QCOMPARE(child<QToolButton>(&window, "FullScanButton")->text(), QStringLiteral("Quorum"));
        QCOMPARE(child<QToolButton>(&window, "QuickScanButton")->text(), QString());
        QVERIFY(!child<QToolButton>(&window, "OneFingerScanButton")->isVisible());
        QVERIFY(!child<QToolButton>(&window, "CalibrationButton")->isVisible());
        QVERIFY(child<QToolButton>(&window, "CorvaneButton")->isVisible());
    }

    void importAskesForAFolderOnTheCapturePage()
    {
        NewExperimentWindow window;
        window.show();
        // The shortcut works in the active window.
        QVERIFY(QTest::qWaitForWindowActive(&window, TestSupport::PatienceMs));
        bool asked = false;
        whenModal<SelectDirDialog>(
            [&asked](SelectDirDialog* dialog) {
                asked = true;
                dialog->reject();
            },
            500);
        // The folder dialog would open within the key press, as it does below.
        QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier);
        QVERIFY(!asked);
        child<QLineEdit>(&window, "InfoNameEdit")->setText(QStringLiteral("Ann"));
        QTest::mouseClick(child<QToolButton>(&window, "OneFingerScanButton"), Qt::LeftButton);
        whenModal<SelectDirDialog>([&asked](SelectDirDialog* dialog) {
            asked = true;
            dialog->reject();
        });
        QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier);
        QVERIFY(asked);
    }

    // Captions longer than the English ones stay whole: the window grows for the capture page
    // and does not shrink below what it needs.
    void capturePageMakesRoomForLongCaptions()
    {
        NewExperimentWindow window;
        window.show();
        const char* const buttons[] = {
            "Energy_GetDataButton", "Energy_NextButton", "EnergyResetButton", "Energy_CleanButton"};
        for (const char* name : buttons)
            child<QToolButton>(&window, name)->setText(QStringLiteral("A caption much longer"));
        child<QLineEdit>(&window, "InfoNameEdit")->setText(QStringLiteral("Ann"));
        QTest::mouseClick(child<QToolButton>(&window, "FullScanButton"), Qt::LeftButton);
        QCOMPARE(page(&window), QStringLiteral("ExperimentPage"));
        window.resize(300, 200);
        QVERIFY(window.width() >= window.minimumSizeHint().width());
        for (const char* name : buttons) {
            const QToolButton* button = child<QToolButton>(&window, name);
            QVERIFY2(button->isVisible(), name);
            QVERIFY2(button->width() >= button->sizeHint().width(), name);
        }
    }

    void leavingWithFingersTaken_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<int>("answer");
        QTest::newRow("closed, kept") << false << int(QMessageBox::Save);
        QTest::newRow("closed, discarded") << false << int(QMessageBox::Discard);
        QTest::newRow("escape, kept") << true << int(QMessageBox::Save);
        QTest::newRow("escape, discarded") << true << int(QMessageBox::Discard);
    }

    // Leaving the window with three fingers of a full scan taken: Save keeps them as an offline
    // session, says so and goes; Discard drops them with their journal and goes.
    void leavingWithFingersTaken()
    {
        QFETCH(bool, escape);
        QFETCH(int, answer);
        QDir cache(checkLocalDirectory(QStringLiteral("cache")));
        QPointer<NewExperimentWindow> window = openForAnn(cache);
        QTest::mouseClick(child<QToolButton>(window, "FullScanButton"), Qt::LeftButton);
        Scanner* scanner = window->experimentWidget()->scanner();
        for (int i = 0; i < 3; ++i)
            QVERIFY(capture(*scanner));
        const QString journal = scanner->offlineCache()->journalFileName();
        QVERIFY(QFile::exists(journal));
        const bool keep = answer == QMessageBox::Save;
        QStringList boxes;
        {
            const BoxesInTurn answers {{QMessageBox::StandardButton(answer), QMessageBox::Ok}};
            if (escape)
                QTest::keyClick(window, Qt::Key_Escape);
            else
                window->close();
            boxes = answers.texts();
        }
        QTRY_VERIFY(!window);
        QCOMPARE(boxes.size(), keep ? 2 : 1);
        QVERIFY2(
            boxes.first().contains(QStringLiteral("not complete yet")), qPrintable(boxes.first()));
        const QStringList kept = cache.entryList({QStringLiteral("off_*.gmd")});
        QCOMPARE(kept.size(), keep ? 1 : 0);
        if (!keep) {
            QVERIFY(!QFile::exists(journal));
            return;
        }
        QCOMPARE(boxes.last(),
            QStringLiteral("Scan has been saved. To see the results, log into the software and "
                           "click <b>Upload</b>."));
        DataFile document;
        QVERIFY(document.load(cache.filePath(kept.first())));
        QCOMPARE(document.userName(), QStringLiteral("Ann Lee"));
        QCOMPARE(document.offlineDataString()
                     .split(OfflineFingerCache::RecordSeparator, Qt::SkipEmptyParts)
                     .size(),
            3);
        cache.remove(kept.first());
    }

    void stopEndsTheSession_data()
    {
        QTest::addColumn<int>("captures");
        QTest::addColumn<int>("answer");
        QTest::newRow("kept") << 2 << int(QMessageBox::Save);
        QTest::newRow("discarded") << 2 << int(QMessageBox::Discard);
        QTest::newRow("stays") << 2 << int(QMessageBox::Cancel);
        QTest::newRow("nothing taken") << 0 << int(QMessageBox::Discard);
    }

    // Stop on the full scan's page, which offline has no Cancel: kept or dropped, the session
    // ends and the window offers the types again, from which the next session is taken; told to
    // stay, the page keeps its fingers.
    void stopEndsTheSession()
    {
        QFETCH(int, captures);
        QFETCH(int, answer);
        QDir cache(checkLocalDirectory(QStringLiteral("cache")));
        QPointer<NewExperimentWindow> window = openForAnn(cache);
        QTest::mouseClick(child<QToolButton>(window, "FullScanButton"), Qt::LeftButton);
        Scanner* scanner = window->experimentWidget()->scanner();
        for (int i = 0; i < captures; ++i)
            QVERIFY(capture(*scanner));
        const QString journal = scanner->offlineCache()->journalFileName();
        QStringList boxes;
        {
            const BoxesInTurn answers {{QMessageBox::StandardButton(answer), QMessageBox::Ok}};
            QTest::mouseClick(child<QToolButton>(window, "EnergyResetButton"), Qt::LeftButton);
            boxes = answers.texts();
        }
        const bool stays = answer == QMessageBox::Cancel;
        const bool keep = answer == QMessageBox::Save;
        QCOMPARE(boxes.size(), captures == 0 ? 0 : keep ? 2 : 1);
        QCOMPARE(page(window),
            stays ? QStringLiteral("ExperimentPage") : QStringLiteral("SelectModePage"));
        QCOMPARE(cache.entryList({QStringLiteral("off_*.gmd")}).size(), keep ? 1 : 0);
        if (stays) {
            QCOMPARE(scanner->offlineCache()->count(), captures);
            QVERIFY(QFile::exists(journal));
            QVERIFY(child<QToolButton>(window, "EnergyResetButton")->isEnabled());
            const BoxesInTurn answers {{QMessageBox::Discard}};
            window->close();
            QTRY_VERIFY(!window);
            return;
        }
        // A kept session's pictures wait in the journal for its upload.
        if (!keep)
            QVERIFY(journal.isEmpty() || !QFile::exists(journal));
        QCOMPARE(child<QLineEdit>(window, "InfoNameEdit")->text(), QStringLiteral("Ann Lee"));
        // The next session begins with nothing of this one.
        QTest::mouseClick(child<QToolButton>(window, "FullScanButton"), Qt::LeftButton);
        QCOMPARE(page(window), QStringLiteral("ExperimentPage"));
        QVERIFY(capture(*scanner));
        QCOMPARE(scanner->offlineCache()->count(), 1);
        {
            const BoxesInTurn answers {{QMessageBox::Discard}};
            window->close();
        }
        QTRY_VERIFY(!window);
        for (const QString& name : cache.entryList({QStringLiteral("off_*.gmd")}))
            cache.remove(name);
    }

    // A session in the window: closing it asks about what was taken; once saved it is in the cache
    // folder, the window says so and offers the types again with the person kept.
    void savedSessionGoesBackToTheChoice()
    {
        QDir cache(checkLocalDirectory(QStringLiteral("cache")));
        QPointer<NewExperimentWindow> window = openForAnn(cache);
        child<QRadioButton>(window, "InfoMaleButton")->setChecked(true);
        QTest::mouseClick(child<QToolButton>(window, "FullScanButton"), Qt::LeftButton);
        Scanner* scanner = window->experimentWidget()->scanner();
        QVERIFY(capture(*scanner));

        // Closed or left with Escape, the window asks about the finger taken; kept, it stays.
        for (const bool escape : {false, true}) {
            const QuestionWatch question {QMessageBox::Cancel};
            if (escape)
                QTest::keyClick(window, Qt::Key_Escape);
            else
                window->close();
            QVERIFY(question.asked());
            QVERIFY(window && window->isVisible());
        }
        QCOMPARE(scanner->offlineCache()->count(), 1);

        for (int i = 1; i < 10; ++i)
            QVERIFY(capture(*scanner));
        const std::shared_ptr<QString> saved = watchMessage();
        QTest::mouseClick(child<QToolButton>(window, "Energy_NextButton"), Qt::LeftButton);
        QCOMPARE(*saved,
            QStringLiteral("Scan has been saved. To see the results, log into the software and "
                           "click <b>Upload</b>."));
        QCOMPARE(page(window), QStringLiteral("SelectModePage"));
        QCOMPARE(child<QLineEdit>(window, "InfoNameEdit")->text(), QStringLiteral("Ann Lee"));
        DataFile document;
        QVERIFY(document.load(cache.filePath(QStringLiteral("off_0.gmd"))));
        QCOMPARE(document.userName(), QStringLiteral("Ann Lee"));
        QCOMPARE(document.userSex(), 0);
        QCOMPARE(document.expType(), ExperimentTypes::FULL_SCAN);

        // Nothing runs now: the window closes and goes.
        window->close();
        QTRY_VERIFY(!window);
    }
};

GLIMORA_TEST_MAIN(TestNewExpWindow)
#include "tst_newexpwindow.moc"

// Pictures of the measuring workflow against the fake service, for looking at by eye (not a
// test): the capture screen with the emulator's ten fingers judged, the viewer of the new
// session on its fingers page, the report window and its print dialog, the comparison of the
// new session with two older ones (one measured offline), the tracker of its person, and a
// one-finger session's result, in English, German and Arabic. Run it with the folder to write
// into: workflow_screens <folder>
#include "app/appconfig.h"
#include "app/appenginewidgets.h"
#include "app/languagesource.h"
#include "capture/newexpwidget.h"
#include "capture/scanner.h"
#include "compare/comparewindow.h"
#include "compare/experimentpropertymodel.h"
#include "compare/trackerwidget.h"
#include "device/devicecontroller.h"
#include "mainwindowtestsupport.h"
#include "modalwatcher.h"
#include "reports/editdocumentwindow.h"
#include "reports/exttextedit.h"
#include "reports/fullreportoptionsdialog.h"
#include "results/energywindow.h"
#include "results/ofwindow.h"
#include "results/viewexpwidget.h"
#include "shell/explastwidget.h"
#include "shell/explistcontainer.h"
#include "shell/explistview.h"
#include "shell/explistwidget.h"

#include <QDir>
#include <QPrintDialog>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

using namespace MainWindowTestSupport;

namespace {
QString outputFolder;

void save(QWidget* widget, const QString& prefix, const char* name)
{
    const QString path
        = QStringLiteral("%1/%2_%3.png").arg(outputFolder, prefix, QLatin1String(name));
    if (!widget->grab().save(path))
        qWarning("Can't write %s", qPrintable(path));
}

bool capture(NewExpWidget* screen, const char* button = "Energy_GetDataButton")
{
    QSignalSpy handled(screen->scanner(), &Scanner::endUploadFinger);
    screen->findChild<QToolButton*>(QLatin1String(button))->click();
    return handled.count() > 0 || handled.wait(TestSupport::PatienceMs);
}

int cardNamed(FakeService& service, const QString& name)
{
    for (const FakeLists::Card& card : service.lists().cards()) {
        if (card.name == name)
            return card.id;
    }
    return -1;
}

void shootAll(FakeService& service, const QString& prefix)
{
    const Seed seed = seedLists(service);
    // A full scan of Anna's measured offline and never analysed.
    const int offline = service.lists().addSession(seed.anna, 2,
        QDateTime::currentSecsSinceEpoch() - 6 * 86400, 0, QStringLiteral("Measured offline"));
    service.setDocument(offline, fixture(QStringLiteral("offline_fullscan")));
    // The new sessions are made for a person without earlier ones.
    const int clara = cardNamed(service, QStringLiteral("Clara Diaz"));
    signIn(accountInfo(service));
    MainWindow window;
    showLoaded(window, QSize(1200, 760));
    CardListWidget* cards = window.cardList();
    ExpListWidget* sessions = window.databaseSessions();
    // Clicked as a user does; another card first, as the card selected at the opening may not
    // load its sessions yet.
    const auto click = [cards](int id) {
        QTableView* table = cards->cardsTable;
        const QRect row
            = table->visualRect(table->model()->index(cards->cardsModel->getRowById(id), 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row.center());
    };
    click(seed.anna);
    (void)QTest::qWaitFor(
        [sessions] { return sessions->model->getCount() == 5; }, TestSupport::PatienceMs);
    click(clara);
    (void)QTest::qWaitFor([cards, clara] { return cards->cardsTable->currentId() == clara; },
        TestSupport::PatienceMs);

    window.action("actionNewEnergyField")->trigger();
    NewExpWidget* screen = window.experimentWidget();
    for (int finger = 0; finger < 10; ++finger) {
        if (!capture(screen))
            qWarning("Finger %d was not captured", finger);
    }
    // A picture, not a check (here and below): a moment for the screen to paint what followed
    // the last answer; a picture taken early only looks unfinished.
    QTest::qWait(300);
    save(&window, prefix, "1_capture_judged");

    screen->findChild<QToolButton*>(QStringLiteral("Energy_NextButton"))->click();
    ViewExpWidget* viewer = window.databaseView()->viewerWidget();
    (void)QTest::qWaitFor(
        [viewer] { return qobject_cast<EnergyWindow*>(viewer->currentWindow()); }, 10000);
    if (!qobject_cast<EnergyWindow*>(viewer->currentWindow())) {
        // Not shown by itself (a fault of the lists in some languages): clicked as a user does.
        QTableView* table = sessions->table;
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
            table->visualRect(table->model()->index(0, 1)).center());
        (void)QTest::qWaitFor(
            [viewer] { return qobject_cast<EnergyWindow*>(viewer->currentWindow()); }, 10000);
    }
    auto* energy = qobject_cast<EnergyWindow*>(viewer->currentWindow());
    if (!energy) {
        qWarning("The new session is not shown");
        save(&window, prefix, "2_new_session_missing");
        return;
    }
    energy->findChild<QAction*>(QStringLiteral("actionFingers"))->trigger();
    QTest::qWait(300);
    save(&window, prefix, "2_new_session_fingers");

    whenModal<FullReportOptionsDialog>([](FullReportOptionsDialog* dialog) { dialog->accept(); });
    energy->findChild<QAction*>(QStringLiteral("actionConclusions"))->trigger();
    auto* editor = energy->findChild<EditDocumentWindow*>();
    if (!editor)
        return;
    editor->resize(1000, 700);
    editor->show();
    (void)QTest::qWaitForWindowExposed(editor, TestSupport::PatienceMs);
    QTest::qWait(1200);
    save(editor, prefix, "3_report");
    // The analysis page with its count of organs in disbalance, and the conclusions that say
    // the same: scrolled to the picture of the analysis and to the conclusions' imbalance.
    const auto showAt = [editor, &prefix](const QString& text, int lines, const char* name) {
        QTextCursor found = editor->editor()->document()->find(text);
        if (found.isNull()) {
            qWarning("The report holds no %s", qPrintable(text));
            return;
        }
        editor->editor()->setTextCursor(found);
        editor->editor()->ensureCursorVisible();
        QScrollBar* bar = editor->editor()->verticalScrollBar();
        bar->setValue(bar->value() + lines * editor->editor()->fontMetrics().height());
        QTest::qWait(500);
        save(editor, prefix, name);
    };
    showAt(QStringLiteral("Stress"), 0, "3a_report_analysis");
    showAt(QCoreApplication::translate("EnergyWindowLogic", "Largest imbalance"), 6,
        "3b_report_conclusions");
    whenModal<QPrintDialog>([&prefix](QPrintDialog* dialog) {
        QTest::qWait(300);
        save(dialog, prefix, "4_print_dialog");
        dialog->reject();
    });
    editor->findChild<QAction*>(QStringLiteral("actionPrint"))->trigger();
    delete editor;

    // The new scan compared with Anna's oldest full scan and the one measured offline, on the
    // graphs of the full scans, the left-out session named above them.
    const int created = viewer->dataFile()->expId();
    window.action("actionRecent")->trigger();
    ExpLastWidget* recent = window.recentSessions();
    const QVector<int> chosen {seed.annaSessions.at(4), offline, created};
    (void)QTest::qWaitFor(
        [recent, &chosen] {
            for (int id : chosen) {
                if (recent->model->getRowById(id) < 0)
                    return false;
            }
            return true;
        },
        TestSupport::PatienceMs);
    JSONTableView* table = recent->table;
    table->makeRowCurrent(recent->model->getRowById(chosen.first()));
    for (int id : chosen.mid(1))
        table->selectionModel()->select(table->model()->index(recent->model->getRowById(id), 1),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QAction* compare = recent->container->compareAction();
    (void)QTest::qWaitFor([compare] { return compare->isEnabled(); }, TestSupport::PatienceMs);
    compare->trigger();
    CompareWindow* comparison = window.getCompareWindow();
    window.action("actionCompare")->trigger();
    comparison->findChild<QToolButton*>(QStringLiteral("CompareButton"))->click();
    (void)QTest::qWaitFor(
        [comparison] { return !comparison->isLoading(); }, TestSupport::PatienceMs);
    comparison->findChild<QAction*>(QStringLiteral("actionGraphs"))->trigger();
    QTest::qWait(300);
    save(&window, prefix, "5_compare_graphs");

    // The tracker of the new session's person: today, hour by hour.
    window.action("actionTracker")->trigger();
    CardListWidget* trackerCards = window.trackerCardList();
    (void)QTest::qWaitFor(
        [trackerCards, clara] { return trackerCards->cardsModel->getRowById(clara) >= 0; },
        TestSupport::PatienceMs);
    QTest::qWait(300);
    {
        QTableView* table = trackerCards->cardsTable;
        const QRect row = table->visualRect(
            table->model()->index(trackerCards->cardsModel->getRowById(clara), 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row.center());
    }
    TrackerWidget* tracker = window.tracker();
    (void)QTest::qWaitFor(
        [tracker, clara] {
            return tracker->model()->cardId() == clara && !tracker->model()->loading()
                && tracker->model()->getCount() > 0;
        },
        TestSupport::PatienceMs);
    QTest::qWait(500);
    save(&window, prefix, "6_tracker");

    // A one-finger session of five pictures: its result, then its statistics.
    window.action("actionDatabase")->trigger();
    click(clara);
    window.action("actionNewOneFingerScan")->trigger();
    screen = window.experimentWidget();
    for (int picture = 0; picture < 5; ++picture) {
        if (!capture(screen, "OneFinger_GetDataButton"))
            qWarning("Picture %d was not captured", picture);
    }
    screen->findChild<QToolButton*>(QStringLiteral("OneFinger_NextButton"))->click();
    (void)QTest::qWaitFor(
        [viewer] { return qobject_cast<OfWindow*>(viewer->currentWindow()); }, 10000);
    auto* series = qobject_cast<OfWindow*>(viewer->currentWindow());
    if (!series) {
        qWarning("The one-finger session is not shown");
        return;
    }
    QTest::qWait(500);
    save(&window, prefix, "7_onefinger");
    series->findChild<QAction*>(QStringLiteral("actionStatistics"))->trigger();
    QTest::qWait(300);
    save(&window, prefix, "8_onefinger_statistics");
}
} // namespace

int main(int argc, char** argv)
{
    TestSupport::prepareEnvironment(argv[0]);
    QApplication app(argc, argv);
    FakeService service;
    outputFolder = startPictureTool(argc, argv, service);
    if (outputFolder.isEmpty())
        return 1;
    service.setComputedDocument(fixture(QStringLiteral("fullscan")));
    service.setComputedDocument(8, fixture(QStringLiteral("onefinger")));
    AppEngineWidgets* engine = AppEngineWidgets::instance();
    DeviceController* camera = DeviceController::instance();
    (void)QTest::qWaitFor([camera] { return camera->connected(); }, TestSupport::PatienceMs);

    const QVector<LanguageItem*> languages = engine->getLanguagesVector();
    for (const char* code : {"en", "de", "ar"}) {
        for (int i = 0; i < languages.size(); ++i) {
            if (languages.at(i)->locale().startsWith(QLatin1String(code)))
                engine->setCurrentLangIndex(i);
        }
        shootAll(service, QLatin1String(code));
    }
    DeviceController::free();
    ListsTestSupport::stop();
    AppEngineWidgets::free();
    return 0;
}

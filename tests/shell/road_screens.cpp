// Pictures of the measuring road against the fake service, for looking at by eye (not a
// test): the capture screen with the emulator's ten fingers judged, the viewer of the new
// session on its fingers page, the report window and its print dialog, in English, German and
// Arabic. Run it with the folder to write into: road_screens /work/screens/road
#include "app/appconfig.h"
#include "app/appenginewidgets.h"
#include "app/languagesource.h"
#include "capture/newexpwidget.h"
#include "capture/scanner.h"
#include "device/devicecontroller.h"
#include "mainwindowtestsupport.h"
#include "modalwatcher.h"
#include "reports/editdocumentwindow.h"
#include "reports/fullreportoptionsdialog.h"
#include "results/energywindow.h"
#include "results/viewexpwidget.h"
#include "shell/explistcontainer.h"
#include "shell/explistview.h"
#include "shell/explistwidget.h"

#include <QDir>
#include <QPrintDialog>
#include <QSignalSpy>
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

bool capture(NewExpWidget* screen)
{
    QSignalSpy handled(screen->scanner(), &Scanner::endUploadFinger);
    screen->findChild<QToolButton*>(QStringLiteral("Energy_GetDataButton"))->click();
    return handled.count() > 0 || handled.wait(TestSupport::PatienceMs);
}

void shootAll(FakeService& service, const QString& prefix)
{
    const Seed seed = seedLists(service);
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
    click(seed.boris);
    (void)QTest::qWaitFor(
        [sessions] { return sessions->model->getCount() == 1; }, TestSupport::PatienceMs);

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
    whenModal<QPrintDialog>([&prefix](QPrintDialog* dialog) {
        QTest::qWait(300);
        save(dialog, prefix, "4_print_dialog");
        dialog->reject();
    });
    editor->findChild<QAction*>(QStringLiteral("actionPrint"))->trigger();
    delete editor;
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

// Pictures of the questions about unsaved work, for looking at by eye (not a test): the capture
// screen's Cancel with an incomplete and with a complete stress scan, the offline-session
// editor (with a full scan and with one kept with three fingers) and the finger image editor
// closed after an edit, the report editor closed after an edit, the session list's note left
// for another session and the offline-session editor's save on a full disk, and the offline
// capture window's Stop with an incomplete full scan, its close with a complete stress scan and
// its Escape during an environment series, in English, German and Arabic, each over its window
// on the whole screen. Run it on a screen with the folder to write into:
// tests/fit/onscreen.sh questions_screens /tmp/questions
#include "capture/capturetimes.h"
#include "capture/newexpwidget.h"
#include "capture/newexpwindow.h"
#include "capture/scanner.h"
#include "device/devicecontroller.h"
#include "document/datafile.h"
#include "document/offlinefingercache.h"
#include "fakeservice.h"
#include "fulldisk.h"
#include "mainwindowtestsupport.h"
#include "modalwatcher.h"
#include "reports/editdocumentwindow.h"
#include "reports/exttextedit.h"
#include "reports/smalltexteditorwidget.h"
#include "server/contentsourcemanager.h"
#include "shell/editimagewindow.h"
#include "shell/editofflineexpdialog.h"
#include "shell/explistcontainer.h"
#include "shell/explistwidget.h"
#include "shell/imageareawidget.h"
#include "views/fingerpanel.h"
#include "views/fingersgridwidget.h"

#include "screenshotsupport.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

#include <optional>

using namespace ScreenshotSupport;

namespace {
// Shoots the whole screen when the next message box shows, then answers it with Cancel (Ok
// when it has no Cancel). Before the shot the callback runs (a full disk ends).
void shootQuestion(
    const QString& prefix, const char* name, const std::function<void()>& before = nullptr)
{
    const QString path = QStringLiteral("%1/%2_%3.png").arg(folder(), prefix, QLatin1String(name));
    whenModal<QMessageBox>([path, before](QMessageBox* box) {
        if (before)
            before();
        // A picture, not a check: a moment for the box to paint.
        QTest::qWait(300);
        if (!QGuiApplication::primaryScreen()->grabWindow(0).save(path))
            qWarning("Can't write %s", qPrintable(path));
        QAbstractButton* cancel = box->button(QMessageBox::Cancel);
        (cancel ? cancel : box->button(QMessageBox::Ok))->click();
    });
}

// The fixture's pictures are 8 x 8 pixels: the editor's usual brush would cover the whole
// picture, so the dot is painted with a brush of 3.
void paintDot(EditImageWindow* editor)
{
    editor->findChild<QSpinBox*>(QStringLiteral("BrushSizeSpinBox"))->setValue(3);
    ImageAreaWidget* area = editor->imageArea;
    const QPoint middle(area->width() / 2, area->height() / 2);
    QTest::mousePress(area, Qt::LeftButton, {}, middle);
    QTest::mouseRelease(area, Qt::LeftButton, {}, middle);
}

void captureScreen(const QString& prefix, int fingers, const char* name)
{
    NewExpWidget screen(false);
    screen.resize(1100, 650);
    screen.show();
    (void)QTest::qWaitForWindowExposed(&screen, TestSupport::PatienceMs);
    screen.beginNewExperiment(ExperimentTypes::STRESSTEST_SCAN);
    for (int i = 0; i < fingers; ++i) {
        QSignalSpy handled(screen.scanner(), &Scanner::endUploadFinger);
        screen.findChild<QToolButton*>(QStringLiteral("Params_GetDataButton"))->click();
        if (!handled.wait(TestSupport::PatienceMs) && handled.isEmpty())
            qWarning("Finger %d was not captured", i);
    }
    QTest::qWait(300);
    shootQuestion(prefix, name);
    screen.findChild<QToolButton*>(QStringLiteral("Params_CancelButton"))->click();
}

// The offline capture window with the session of the type begun and the fingers taken (or a
// series running); the question of the way out is shot, then the session is dropped.
void offlineCapture(const QString& prefix, ExperimentTypes::Type type, int fingers,
    const std::function<void(NewExperimentWindow*)>& leave, const char* name)
{
    NewExperimentWindow window;
    window.show();
    (void)QTest::qWaitForWindowExposed(&window, TestSupport::PatienceMs);
    window.findChild<QLineEdit*>(QStringLiteral("InfoNameEdit"))
        ->setText(QStringLiteral("Ann Lee"));
    const char* const start = type == ExperimentTypes::FULL_SCAN ? "FullScanButton"
        : type == ExperimentTypes::STRESSTEST_SCAN               ? "QuickScanButton"
                                                                 : "CorvaneButton";
    window.findChild<QToolButton*>(QLatin1String(start))->click();
    Scanner* scanner = window.experimentWidget()->scanner();
    if (type == ExperimentTypes::ENVIRONMENT_SCAN) {
        scanner->captureTimes()->setNumSkipTime(0);
        scanner->startSerie(1000, 0);
        (void)QTest::qWaitFor([scanner] { return scanner->dataRowCount() > 1; });
    }
    for (int i = 0; i < fingers; ++i) {
        QSignalSpy handled(scanner, &Scanner::endUploadFinger);
        scanner->scan();
        if (!handled.wait(TestSupport::PatienceMs) && handled.isEmpty())
            qWarning("Finger %d was not captured", i);
    }
    QTest::qWait(300);
    shootQuestion(prefix, name);
    leave(&window);
    whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Discard)->click(); });
    window.experimentWidget()->leaveSession();
    QTest::qWait(300);
}

// The session in the offline-session editor, shown, with a dot painted on its first tile; that
// tile.
FingerPanel* editFirstFinger(EditOfflineExpDialog& dialog, DataFile& file)
{
    dialog.load(file);
    dialog.show();
    (void)QTest::qWaitForWindowExposed(&dialog, TestSupport::PatienceMs);
    FingerPanel* panel = dialog.fingersGrid()->getPanel(0);
    whenModal<EditImageWindow>([](EditImageWindow* editor) {
        paintDot(editor);
        editor->accept();
    });
    emit panel->clicked(panel->finger());
    QTest::qWait(300);
    return panel;
}

// A full scan kept with its first three fingers taken, in the offline-session editor closed after
// an edit: the other tiles are empty.
void keptSessionEditor(const QString& prefix)
{
    QTemporaryDir folder;
    DataFile file;
    if (!file.load(TestSupport::dataPath(QStringLiteral("document/offline_fullscan.gmd")))) {
        qWarning("Can't load the offline full scan");
        return;
    }
    const QStringList records = file.offlineDataString().split(OfflineFingerCache::RecordSeparator);
    file.setOfflineDataString(records.mid(0, 4).join(OfflineFingerCache::RecordSeparator));
    file.setFileName(folder.filePath(QStringLiteral("kept.gmd")));
    EditOfflineExpDialog dialog;
    editFirstFinger(dialog, file);
    shootQuestion(prefix, "2b_kept_session_editor");
    dialog.findChild<QToolButton*>(QStringLiteral("CloseButton"))->click();
    whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Discard)->click(); });
    dialog.findChild<QToolButton*>(QStringLiteral("CloseButton"))->click();
}

void offlineEditor(const QString& prefix)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("offline.gmd"));
    QFile::copy(TestSupport::dataPath(QStringLiteral("document/offline_fullscan.gmd")), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    DataFile file;
    if (!file.load(path)) {
        qWarning("Can't load %s", qPrintable(path));
        return;
    }
    EditOfflineExpDialog dialog;
    FingerPanel* panel = editFirstFinger(dialog, file);
    shootQuestion(prefix, "2_offline_session_editor");
    dialog.findChild<QToolButton*>(QStringLiteral("CloseButton"))->click();

    // "Save changes" on a full disk says what could not be written; the edit stays.
    std::optional<FullDisk> full(std::in_place);
    shootQuestion(prefix, "6_offline_session_editor_full_disk", [&full] { full.reset(); });
    dialog.findChild<QToolButton*>(QStringLiteral("SaveButton"))->click();
    full.reset();

    EditImageWindow editor;
    editor.setImage(panel->getOriginalImage(), Ellipse());
    editor.show();
    (void)QTest::qWaitForWindowExposed(&editor, TestSupport::PatienceMs);
    paintDot(&editor);
    QTest::qWait(300);
    shootQuestion(prefix, "3_finger_image_editor");
    editor.close();
}

void reportEditor(const QString& prefix)
{
    EditDocumentWindow report(QStringLiteral("questions_screens"));
    report.loadHtml(QStringLiteral("<h2>Conclusions</h2><p>Energy within the norm.</p>"),
        QStringLiteral("Anna Berg (Conclusions)"));
    report.resize(950, 550);
    report.show();
    (void)QTest::qWaitForWindowExposed(&report, TestSupport::PatienceMs);
    report.editor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(report.editor(), QStringLiteral(" Checked again."));
    QTest::qWait(300);
    shootQuestion(prefix, "4_report_editor");
    report.close();
    report.editor()->document()->setModified(false);
}
// A note typed in the database page's session list, then another session clicked.
void sessionNote(const QString& prefix)
{
    const QLatin1String login(ListsTestSupport::Login);
    ContentSourceManager::instance()->setLoginPass(login, FakeService::md5(login));
    MainWindow window;
    MainWindowTestSupport::showLoaded(window, QSize(1200, 720));
    CardListWidget* cards = window.cardList();
    waitRows(*cards->cardsModel);
    selectRow(cards->cardsTable, 0);
    ExpListWidget* sessions = window.databaseSessions();
    waitRows(*sessions->model);
    selectRow(sessions->table, 0);
    settleAll(window);
    auto* note = sessions->container->noteEditor()->findChild<QTextEdit*>();
    note->moveCursor(QTextCursor::End);
    QTest::keyClicks(note, QStringLiteral(" Seen again after the holidays."));
    QTest::qWait(300);
    shootQuestion(prefix, "5_session_note");
    QTest::mouseClick(sessions->table->viewport(), Qt::LeftButton, {},
        sessions->table->visualRect(sessions->model->index(1, 1)).center());
    sessions->container->noteEditor()->setModified(false);
    ContentSourceManager::instance()->setLoginPass(QStringLiteral("bob"), QStringLiteral("h"));
}
} // namespace

int main(int argc, char** argv)
{
    return takePictures(argc, argv, [](FakeService& service) {
        MainWindowTestSupport::seedLists(service);
        MainWindowTestSupport::signIn(MainWindowTestSupport::accountInfo(service));
        ContentSourceManager::instance()->setLoginPass(QStringLiteral("bob"), QStringLiteral("h"));
        DeviceController* camera = DeviceController::instance();
        (void)QTest::qWaitFor([camera] { return camera->connected(); }, TestSupport::PatienceMs);
        for (const char* code : {"en", "de", "ar"}) {
            useLanguage(code);
            const QString prefix = QLatin1String(code);
            captureScreen(prefix, 1, "1a_capture_incomplete");
            captureScreen(prefix, 2, "1b_capture_complete");
            offlineEditor(prefix);
            keptSessionEditor(prefix);
            reportEditor(prefix);
            sessionNote(prefix);
            offlineCapture(
                prefix, ExperimentTypes::FULL_SCAN, 2,
                [](NewExperimentWindow* window) {
                    window->findChild<QToolButton*>(QStringLiteral("EnergyResetButton"))->click();
                },
                "7a_offline_stop_incomplete");
            offlineCapture(
                prefix, ExperimentTypes::STRESSTEST_SCAN, 2,
                [](NewExperimentWindow* window) { window->close(); }, "7b_offline_close_complete");
            offlineCapture(
                prefix, ExperimentTypes::ENVIRONMENT_SCAN, 0,
                [](NewExperimentWindow* window) { QTest::keyClick(window, Qt::Key_Escape); },
                "7c_offline_series");
        }
    });
}

// Pictures of the questions about unsaved work, for looking at by eye (not a test): the capture
// screen's Cancel with an incomplete and with a complete stress scan, the offline-session
// editor and the finger image editor closed after an edit, and the report editor closed after
// an edit, in English, German and Arabic, each over its window on the whole screen. Run it on a
// screen with the folder to write into: tests/fit/onscreen.sh questions_screens /tmp/questions
#include "capture/newexpwidget.h"
#include "capture/scanner.h"
#include "device/devicecontroller.h"
#include "document/datafile.h"
#include "fakeservice.h"
#include "modalwatcher.h"
#include "reports/editdocumentwindow.h"
#include "reports/exttextedit.h"
#include "server/contentsourcemanager.h"
#include "shell/editimagewindow.h"
#include "shell/editofflineexpdialog.h"
#include "shell/imageareawidget.h"
#include "views/fingerpanel.h"
#include "views/fingersgridwidget.h"

#include "screenshotsupport.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

using namespace ScreenshotSupport;

namespace {
// Shoots the whole screen when the next message box shows, then answers it with Cancel.
void shootQuestion(const QString& prefix, const char* name)
{
    const QString path = QStringLiteral("%1/%2_%3.png").arg(folder(), prefix, QLatin1String(name));
    whenModal<QMessageBox>([path](QMessageBox* box) {
        // A picture, not a check: a moment for the box to paint.
        QTest::qWait(300);
        if (!QGuiApplication::primaryScreen()->grabWindow(0).save(path))
            qWarning("Can't write %s", qPrintable(path));
        box->button(QMessageBox::Cancel)->click();
    });
}

void paintDot(EditImageWindow* editor)
{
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
    shootQuestion(prefix, "2_offline_session_editor");
    dialog.findChild<QToolButton*>(QStringLiteral("CloseButton"))->click();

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
} // namespace

int main(int argc, char** argv)
{
    return takePictures(argc, argv, [](FakeService&) {
        ContentSourceManager::instance()->setLoginPass(QStringLiteral("bob"), QStringLiteral("h"));
        DeviceController* camera = DeviceController::instance();
        (void)QTest::qWaitFor([camera] { return camera->connected(); }, TestSupport::PatienceMs);
        for (const char* code : {"en", "de", "ar"}) {
            useLanguage(code);
            const QString prefix = QLatin1String(code);
            captureScreen(prefix, 1, "1a_capture_incomplete");
            captureScreen(prefix, 2, "1b_capture_complete");
            offlineEditor(prefix);
            reportEditor(prefix);
        }
    });
}

// Pictures of what an action says when it cannot do what it names, or where its work went, for
// looking at by eye (not a test): the video player that is missing, the frames exported, the
// folder chooser with its path, the interval labels on a short series and the capture screen's
// import of a folder without pictures it takes, in English, German and Arabic. Run it on a
// screen with the folder to write into:
// tests/fit/onscreen.sh actions_screens /tmp/actions
#include "app/utils.h"
#include "capture/newexpwidget.h"
#include "capture/scanner.h"
#include "capture/videoencoder.h"
#include "device/devicecontroller.h"
#include "fakeservice.h"
#include "mainwindowtestsupport.h"
#include "modalwatcher.h"
#include "shell/videolistwindow.h"
#include "timeseries/labelsdialog.h"
#include "widgets/selectdirdialog.h"

#include "screenshotsupport.h"

#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>

using namespace ScreenshotSupport;

namespace {
QString picturePath(const QString& prefix, const char* name)
{
    return QStringLiteral("%1/%2_%3.png").arg(folder(), prefix, QLatin1String(name));
}

void shootScreen(const QString& path)
{
    // A picture, not a check: a moment for the window to paint.
    QTest::qWait(300);
    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(path))
        qWarning("Can't write %s", qPrintable(path));
}

// Shoots the whole screen when the next message box shows, then closes it.
void shootMessage(const QString& prefix, const char* name)
{
    const QString path = picturePath(prefix, name);
    whenModal<QMessageBox>([path](QMessageBox* box) {
        shootScreen(path);
        box->accept();
    });
}

void videoPage(const QString& prefix, const QString& target)
{
    const QString videos = checkLocalDirectory(QStringLiteral("video"));
    const QString clip = videos + QStringLiteral("2024-03-05-13-07_Dynamic_1709644020.")
        + VideoEncoder::extension();
    if (!QFileInfo::exists(clip)) {
        VideoEncoder encoder;
        const QByteArray pixels(64 * 48, char(90));
        if (encoder.start(clip, 1, 1, 64, 48)) {
            for (int n = 0; n < 3; ++n)
                encoder.addFrame(pixels.constData());
            encoder.end();
        }
    }
    VideoListWindow page;
    page.resize(900, 500);
    page.show();
    (void)QTest::qWaitForWindowExposed(&page, TestSupport::PatienceMs);
    auto* table = page.findChild<QTableView*>(QStringLiteral("FileListTableView"));
    (void)QTest::qWaitFor([&page, &clip] { return page.fileModel()->index(clip).isValid(); },
        TestSupport::PatienceMs);
    table->selectionModel()->select(page.fileModel()->index(clip),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

    shootMessage(prefix, "1_no_player");
    QMetaObject::invokeMethod(&page, "on_FileListTableView_doubleClicked",
        Q_ARG(QModelIndex, page.fileModel()->index(clip)));

    whenModal<SelectDirDialog>([prefix, target](SelectDirDialog* dialog) {
        auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("DirTreeView"));
        auto* model = qobject_cast<QFileSystemModel*>(tree->model());
        tree->setCurrentIndex(model->index(target));
        shootScreen(picturePath(prefix, "2_folder_chooser"));
        shootMessage(prefix, "3_frames_saved");
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    });
    page.findChild<QToolButton*>(QStringLiteral("ExportFramesButton"))->click();
}

void shortSeriesLabels(const QString& prefix)
{
    QVector<LinePlotValue> points;
    for (int i = 0; i < 120; ++i)
        points.append(LinePlotValue(i, 1709644020 + i));
    LabelsDialog dialog;
    dialog.setCanAddIntervals();
    dialog.addLabels(&points);
    dialog.show();
    (void)QTest::qWaitForWindowExposed(&dialog, TestSupport::PatienceMs);
    whenModal<QDialog>([prefix](QDialog* interval) {
        shootMessage(prefix, "4_labels_short_series");
        interval->accept();
    });
    dialog.findChild<QPushButton*>(QStringLiteral("AddLabelsButton"))->click();
}

void importNothing(const QString& prefix, const QString& empty)
{
    NewExpWidget screen(false);
    screen.resize(1100, 650);
    screen.show();
    (void)QTest::qWaitForWindowExposed(&screen, TestSupport::PatienceMs);
    screen.beginNewExperiment(ExperimentTypes::FULL_SCAN);
    screen.scanner()->import(empty);
    (void)QTest::qWaitFor([&screen] { return screen.scanner()->isError(); }, 2000);
    shootScreen(picturePath(prefix, "5_import_nothing"));
}
} // namespace

int main(int argc, char** argv)
{
    return takePictures(argc, argv, [](FakeService& service) {
        MainWindowTestSupport::seedLists(service);
        MainWindowTestSupport::signIn(MainWindowTestSupport::accountInfo(service));
        DeviceController* camera = DeviceController::instance();
        (void)QTest::qWaitFor([camera] { return camera->connected(); }, TestSupport::PatienceMs);
        QTemporaryDir target;
        // A folder of pictures none of whose names the full scan takes.
        QTemporaryDir other;
        QImage frame(32, 32, QImage::Format_Grayscale8);
        frame.fill(Qt::black);
        frame.save(other.filePath(QStringLiteral("frame0.bmp")));
        for (const char* code : {"en", "de", "ar"}) {
            useLanguage(code);
            const QString prefix = QLatin1String(code);
            videoPage(prefix, target.path());
            shortSeriesLabels(prefix);
            importNothing(prefix, other.path());
        }
    });
}

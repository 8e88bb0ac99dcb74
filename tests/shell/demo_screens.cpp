// Pictures of the demo's road against the fake service as the demo runs it, for looking at by
// eye (not a test): the products page of a full scan, its report window with the window's
// title drawn above it (a virtual screen has no window manager to draw it), the calibration
// page with the emulator and a birthday after today refused, in English, German and Arabic.
// Run it with the folder to write into: demo_screens /work/screens/demo
#include "app/appenginewidgets.h"
#include "capture/newexpwidget.h"
#include "fakedemo.h"
#include "mainwindowtestsupport.h"
#include "modalwatcher.h"
#include "reports/editdocumentwindow.h"
#include "reports/fullreportoptionsdialog.h"
#include "results/energywindow.h"
#include "results/viewexpwidget.h"
#include "screenshotsupport.h"
#include "server/exttextbrowser.h"
#include "shell/cardeditdialog.h"
#include "shell/explistview.h"
#include "shell/explistwidget.h"
#include "widgets/datecombowidget.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

using namespace MainWindowTestSupport;
using namespace ScreenshotSupport;

namespace {
void save(const QPixmap& picture, const QString& prefix, const char* name)
{
    const QString path = QStringLiteral("%1/%2_%3.png").arg(folder(), prefix, QLatin1String(name));
    if (!picture.save(path))
        qWarning("Can't write %s", qPrintable(path));
}

// The window with a bar above it that shows its title.
QPixmap withTitle(QWidget* window)
{
    const QPixmap inside = window->grab();
    QPixmap framed(inside.width(), inside.height() + 28);
    framed.fill(QColor(60, 63, 70));
    QPainter painter(&framed);
    painter.setPen(Qt::white);
    QFont font = window->font();
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(8, 0, inside.width() - 16, 28), Qt::AlignCenter, window->windowTitle());
    painter.drawPixmap(0, 28, inside);
    return framed;
}

void shootAll(FakeService& service, const QString& prefix)
{
    // As the login of the demo's service answers: the sessions others sent, counted.
    QJsonObject info = accountInfo(service);
    info.insert(QStringLiteral("sentexpcount"),
        service.lists().receivedCount(QLatin1String(ListsTestSupport::Login)));
    signIn(info);
    MainWindow window;
    showLoaded(window, QSize(1200, 760));
    CardListWidget* cards = window.cardList();
    QTableView* table = cards->cardsTable;
    for (int row = 0; row < cards->cardsModel->getCount(); ++row) {
        if (cards->cardsModel->getItemByRow(row)->property("name") == QLatin1String("Anna Berg"))
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                table->visualRect(table->model()->index(row, 1)).center());
    }
    ExpListWidget* sessions = window.databaseSessions();
    waitRows(*sessions->model);
    for (int row = 0; row < sessions->model->getCount(); ++row) {
        const FakeLists::Session* session
            = service.lists().session(sessions->model->getIdByRow(row));
        if (session && session->exptype == 2 && session->comments.startsWith("Morning"))
            sessions->table->makeRowCurrent(row);
    }
    ViewExpWidget* viewer = window.databaseView()->viewerWidget();
    (void)QTest::qWaitFor([viewer] { return qobject_cast<EnergyWindow*>(viewer->currentWindow()); },
        TestSupport::PatienceMs);
    auto* energy = qobject_cast<EnergyWindow*>(viewer->currentWindow());
    if (!energy) {
        qWarning("The full scan is not shown");
        return;
    }
    energy->findChild<QAction*>(QStringLiteral("actionProducts"))->trigger();
    (void)QTest::qWaitFor(
        [energy] { return energy->productsBrowser()->getImageResources().size() == 2; },
        TestSupport::PatienceMs);
    // A picture, not a check: a moment for the page to paint its pictures.
    QTest::qWait(300);
    save(window.grab(), prefix, "1_products");

    whenModal<FullReportOptionsDialog>([](FullReportOptionsDialog* dialog) { dialog->accept(); });
    energy->findChild<QAction*>(QStringLiteral("actionConclusions"))->trigger();
    if (auto* editor = energy->findChild<EditDocumentWindow*>()) {
        editor->resize(1000, 700);
        editor->show();
        (void)QTest::qWaitForWindowExposed(editor, TestSupport::PatienceMs);
        QTest::qWait(800);
        save(withTitle(editor), prefix, "2_report_window");
        delete editor;
    }

    window.action("actionNewEnergyField")->trigger();
    window.experimentWidget()->beginNewExperiment(ExperimentTypes::CALIBRATION_SCAN);
    QTest::qWait(300);
    save(window.grab(), prefix, "3_calibration_emulator");
    window.experimentWidget()
        ->findChild<QToolButton*>(QStringLiteral("Calibration_CancelButton"))
        ->click();

    whenModal<cardEditDialog>([&prefix](cardEditDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("NameEdit"))->setText(QStringLiteral("Lena"));
        dialog->birthdayEdit()->setDate(QDate::currentDate().addMonths(3));
        whenModal<QMessageBox>([&prefix, dialog](QMessageBox* box) {
            QTest::qWait(200);
            save(withTitle(box), prefix, "4_birthday_refused");
            save(dialog->grab(), prefix, "4_birthday_dialog");
            box->accept();
        });
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Ok)
            ->click();
        dialog->reject();
    });
    cards->findChild<QAction*>(QStringLiteral("actionAddCard"))->trigger();
}
} // namespace

int main(int argc, char** argv)
{
    return takePictures(argc, argv, [](FakeService& service) {
        FakeDemo::Options options;
        options.dataFolder = TestSupport::dataPath(QStringLiteral("server/service"));
        options.documentFolder = TestSupport::dataPath(QStringLiteral("document"));
        FakeDemo::setUp(service, options);
        DeviceController* camera = DeviceController::instance();
        (void)QTest::qWaitFor([camera] { return camera->connected(); }, TestSupport::PatienceMs);
        for (const char* code : {"en", "de", "ar"}) {
            useLanguage(code);
            shootAll(service, QLatin1String(code));
        }
    });
}

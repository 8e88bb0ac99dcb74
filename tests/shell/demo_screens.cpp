// Pictures of the demo's workflow against the fake service as the demo runs it, for looking at by
// eye (not a test): the products page of a full scan, its report window with the window's
// title drawn above it (a virtual screen has no window manager to draw it), the calibration
// page with the emulator, a birthday after today refused, an environment series with the
// video recorded before its first row, and the database page of the second account, in
// English, German and Arabic.
// The stored session measured offline is taken at the size of the screen first; with
// GLIMORA_SCREENS_OFFLINE_ONLY set it is the only picture.
// Run it with the folder to write into: demo_screens <folder>
#include "app/appenginewidgets.h"
#include "app/utils.h"
#include "capture/newexpwidget.h"
#include "fakedemo.h"
#include "mainwindowtestsupport.h"
#include "modalwatcher.h"
#include "reports/editdocumentwindow.h"
#include "reports/exttextedit.h"
#include "reports/fullreportoptionsdialog.h"
#include "results/energywindow.h"
#include "results/viewexpwidget.h"
#include "screenshotsupport.h"
#include "server/exttextbrowser.h"
#include "shell/cardeditdialog.h"
#include "shell/explistview.h"
#include "shell/explistwidget.h"
#include "timeseries/monwindow.h"
#include "widgets/datecombowidget.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>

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

// Clicks the card of that name, then makes the first of its sessions that passes current.
void chooseSession(MainWindow& window, FakeService& service, const QString& person,
    const std::function<bool(const FakeLists::Session&)>& passes)
{
    settleAll(window);
    CardListWidget* cards = window.cardList();
    QTableView* table = cards->cardsTable;
    for (int row = 0; row < cards->cardsModel->getCount(); ++row) {
        if (cards->cardsModel->getItemByRow(row)->property("name") == person)
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                table->visualRect(table->model()->index(row, 1)).center());
    }
    ExpListWidget* sessions = window.databaseSessions();
    waitRows(*sessions->model);
    for (int row = 0; row < sessions->model->getCount(); ++row) {
        const FakeLists::Session* session
            = service.lists().session(sessions->model->getIdByRow(row));
        if (session && passes(*session)) {
            sessions->table->makeRowCurrent(row);
            return;
        }
    }
}

// The login of the demo's service as it answers that account: the sessions others sent,
// counted.
void signInAs(FakeService& service, const char* login)
{
    QJsonObject info = accountInfo(service);
    info.insert(
        QStringLiteral("sentexpcount"), service.lists().receivedCount(QLatin1String(login)));
    ContentSourceManager::instance()->setLoginPass(
        QLatin1String(login), FakeService::md5(QLatin1String(login)));
    signIn(info, QLatin1String(login));
}

// The demo's environment series with its video as a series stored before the video took the
// session's time has it: named at the start of the wait, three minutes before the first row,
// and written until after it.
void placeOlderVideo(FakeService& service)
{
    for (const FakeLists::Session& session : service.lists().sessions()) {
        if (session.exptype != 1)
            continue;
        const QDateTime start = QDateTime::fromSecsSinceEpoch(session.dt - 180);
        QFile video(checkLocalDirectory(QStringLiteral("video"))
            + QStringLiteral("Dynamic_%1_%2.mpg")
                  .arg(start.toString(QStringLiteral("yyyy-MM-dd-hh-mm")))
                  .arg(start.toSecsSinceEpoch()));
        if (!video.open(QIODevice::WriteOnly) || !video.flush()
            || !video.setFileTime(
                QDateTime::fromSecsSinceEpoch(session.dt + 60), QFileDevice::FileModificationTime))
            qWarning("Can't write %s", qPrintable(video.fileName()));
        return;
    }
}

void shootAll(FakeService& service, const QString& prefix)
{
    signInAs(service, ListsTestSupport::Login);
    MainWindow window;
    showLoaded(window, QSize(1200, 760));
    CardListWidget* cards = window.cardList();
    chooseSession(
        window, service, QStringLiteral("Anna Berg"), [](const FakeLists::Session& session) {
            return session.exptype == 2 && session.comments.startsWith("Morning");
        });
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
        // The organ table and the conclusions, each scrolled to the top of the window.
        const QList<QPair<QString, const char*>> parts {
            {QCoreApplication::translate("Organs and systems names", "Urinary system"),
                "2b_report_organs"},
            {QCoreApplication::translate("EnergyWindowLogic", "Largest imbalance"),
                "2c_report_conclusions"}};
        for (const auto& part : parts) {
            QTextEdit* text = editor->editor();
            const QTextCursor found = text->document()->find(part.first);
            if (found.isNull()) {
                qWarning("The report does not hold %s", qPrintable(part.first));
                continue;
            }
            // The document is laid out as it is shown: scrolled again once the range is whole.
            QScrollBar* bar = text->verticalScrollBar();
            for (int pass = 0; pass < 2; ++pass) {
                bar->setValue(bar->value() + text->cursorRect(found).top() - 200);
                QTest::qWait(300);
            }
            save(withTitle(editor), prefix, part.second);
        }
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
        // The birthday picker offers the years up to this one: the last day of this year.
        dialog->birthdayEdit()->setDate(QDate(QDate::currentDate().year(), 12, 31));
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

    window.action("actionDatabase")->trigger();
    chooseSession(window, service, QStringLiteral("Laboratory"),
        [](const FakeLists::Session& session) { return session.exptype == 1; });
    (void)QTest::qWaitFor([viewer] { return qobject_cast<MonWindow*>(viewer->currentWindow()); },
        TestSupport::PatienceMs);
    QTest::qWait(300);
    save(window.grab(), prefix, "5_series_video");
}

// The stored session measured offline, as the service analysed it, on a window as large as the
// screen, with the result pages drawn from its fingers.
void shootStoredOffline(FakeService& service, const QString& prefix)
{
    signInAs(service, ListsTestSupport::Login);
    MainWindow window;
    showLoaded(window, QGuiApplication::primaryScreen()->availableSize());
    chooseSession(window, service, QStringLiteral("Anna Berg"),
        [](const FakeLists::Session& session) { return session.comments == "Measured offline"; });
    ViewExpWidget* viewer = window.databaseView()->viewerWidget();
    (void)QTest::qWaitFor([viewer] { return qobject_cast<EnergyWindow*>(viewer->currentWindow()); },
        TestSupport::PatienceMs);
    QTest::qWait(300);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    save(window.grab(), prefix,
        qPrintable(
            QStringLiteral("7_stored_offline_%1x%2").arg(screen.width()).arg(screen.height())));
}

// The second account's database page: its own persons, none of the demo account's.
void shootColleague(FakeService& service, const QString& prefix)
{
    signInAs(service, FakeDemo::ColleagueLogin);
    {
        MainWindow window;
        showLoaded(window, QSize(1200, 760));
        settleAll(window);
        ViewExpWidget* viewer = window.databaseView()->viewerWidget();
        (void)QTest::qWaitFor(
            [viewer] { return qobject_cast<EnergyWindow*>(viewer->currentWindow()); },
            TestSupport::PatienceMs);
        QTest::qWait(300);
        save(window.grab(), prefix, "6_colleague_database");
    }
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
        placeOlderVideo(service);
        for (const char* code : {"en", "de", "ar"}) {
            useLanguage(code);
            shootStoredOffline(service, QLatin1String(code));
            if (qEnvironmentVariableIsSet("GLIMORA_SCREENS_OFFLINE_ONLY"))
                continue;
            shootAll(service, QLatin1String(code));
            shootColleague(service, QLatin1String(code));
        }
    });
}

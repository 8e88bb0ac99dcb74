// Pictures for looking at by eye (not a test): a session's note typed with markup signs in the
// note pane and in the comparison's legend, the main window after another card was chosen
// with the service down, the login window after an answer it can't read, and the capture
// screen's error naming a file under a folder with markup signs; in English, German and
// Arabic. Run it with the folder to write into: typedtext_screens /work/screens/typedtext
#include "app/htmlsafety.h"
#include "capture/newexpwidget.h"
#include "capture/scanner.h"
#include "compare/comparewindow.h"
#include "fulldisk.h"
#include "mainwindowtestsupport.h"
#include "screenshotsupport.h"
#include "server/logindialog.h"
#include "shell/explistwidget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace MainWindowTestSupport;
using namespace ScreenshotSupport;

namespace {
void shootAll(FakeService& service, const QString& prefix)
{
    const Seed seed = seedLists(service);
    const int noted = seed.annaSessions.first();
    service.lists().setSessionComments(
        noted, HtmlSafety::noteFromPlainText(QStringLiteral("After a 10 min rest & <no> coffee.")));
    signIn(accountInfo(service));

    MainWindow window;
    showLoaded(window, QSize(1200, 720));
    CardListWidget* cards = window.cardList();
    waitRows(*cards->cardsModel);
    selectRow(cards->cardsTable, cards->cardsModel->getRowById(seed.anna));
    ExpListWidget* sessions = window.databaseSessions();
    waitRows(*sessions->model);
    selectRow(sessions->table, sessions->model->getRowById(noted));
    (void)QTest::qWaitFor(
        [&window] { return window.findChild<QWidget*>(QStringLiteral("EnergyWindow")); },
        TestSupport::PatienceMs);
    shoot(window, prefix, "1_note_pane");

    // The noted session and an older one compared: the legend carries the note.
    chooseForComparison(window, noted, seed.annaSessions.at(4));
    CompareWindow* comparison = compareChosen(window);
    if (QAction* field = comparison->findChild<QAction*>(QStringLiteral("actionEnergy_field"))) {
        field->trigger();
        shoot(window, prefix, "2_compare_legend");
    }

    // The service goes down; another card is chosen.
    window.action("actionDatabase")->trigger();
    service.close();
    selectRow(cards->cardsTable, cards->cardsModel->getRowById(seed.boris));
    shoot(window, prefix, "3_service_down");
    service.listen(service.port());
}

// The login, answered with a list where the account should be.
void shootLogin(FakeService& service, const QString& prefix)
{
    service.addReply(QStringLiteral("user_getInfo"), FakeReply::ofResult(QJsonArray {0}));
    LoginDialog login(nullptr, nullptr, AppEngineWidgets::instance());
    login.show();
    login.findChild<QComboBox*>(QStringLiteral("LoginCombo"))
        ->setEditText(QLatin1String(ListsTestSupport::Login));
    QTest::keyClicks(
        login.findChild<QLineEdit*>(QStringLiteral("PasswordEdit")), QStringLiteral("pw"));
    login.findChild<QPushButton*>(QStringLiteral("LoginButton"))->click();
    auto* status = login.findChild<QWidget*>(QStringLiteral("StatusLabel"));
    (void)QTest::qWaitFor([status] { return status->isVisible(); }, TestSupport::PatienceMs);
    shoot(login, prefix, "4_login_unreadable_answer");
}

// A finger that could not be written, under a home folder whose name holds markup signs.
void shootCaptureError(const QString& prefix)
{
    const QByteArray home = qgetenv("HOME");
    const QString marked = TestSupport::homePath() + QStringLiteral("/Ida <b>Holm");
    QDir().mkpath(marked);
    qputenv("HOME", QFile::encodeName(marked));
    {
        NewExpWidget screen(true);
        screen.resize(1100, 700);
        screen.show();
        screen.beginNewExperiment(ExperimentTypes::FULL_SCAN);
        QSignalSpy error(screen.scanner(), &Scanner::errorStringChanged);
        {
            FullDisk full;
            screen.findChild<QToolButton*>(QStringLiteral("Energy_GetDataButton"))->click();
            (void)error.wait(TestSupport::PatienceMs);
        }
        shoot(screen, prefix, "5_capture_error_file_name");
    }
    qputenv("HOME", home);
    QDir(marked).removeRecursively();
}
} // namespace

int main(int argc, char** argv)
{
    return takePictures(argc, argv, [](FakeService& service) {
        for (const char* language : {"en", "de", "ar"}) {
            useLanguage(language);
            shootAll(service, QLatin1String(language));
            shootLogin(service, QLatin1String(language));
            shootCaptureError(QLatin1String(language));
        }
    });
}

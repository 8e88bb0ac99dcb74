// Pictures for looking at by eye (not a test): a session's note typed with markup signs in the
// note pane and in the comparison's legend, the main window after another card was chosen
// with the service down, the login window after an answer it can't read, and the capture
// screen's error naming a file under a folder with markup signs, and the warning about a
// left-over series journal of an unknown session type; in English, German and Arabic. Run it
// with the folder to write into: typedtext_screens <folder>
#include "app/htmlsafety.h"
#include "app/utils.h"
#include "capture/experimenttempfile.h"
#include "capture/newexpwidget.h"
#include "capture/scanner.h"
#include "compare/comparewindow.h"
#include "fulldisk.h"
#include "mainwindowtestsupport.h"
#include "modalwatcher.h"
#include "screenshotsupport.h"
#include "server/logindialog.h"
#include "shell/explistwidget.h"

#include <QComboBox>
#include <QDataStream>
#include <QLineEdit>
#include <QMessageBox>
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

// A series journal left over whose session type this program does not know: the warning
// the main window shows once it is up.
void shootUnknownJournal(FakeService& service, const QString& prefix)
{
    seedLists(service);
    signIn(accountInfo(service));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_2);
    out << QString::fromLatin1(ListsTestSupport::Login) << qint32(12) << QStringLiteral("Ann Lee")
        << qint32(1) << QDate(1980, 5, 17) << QStringLiteral("A0F3")
        << QDateTime(QDate(2024, 3, 1), QTime(10, 20)).toUTC() << qint32(1000000)
        << QStringLiteral("1709288400;5000;12.25");
    if (!ba2file(ExperimentTempFile::fileName(), bytes))
        return;
    MainWindow window;
    whenModal<QMessageBox>([&prefix](QMessageBox* box) {
        shoot(*box, prefix, "6_journal_unknown_type");
        box->accept();
    });
    showLoaded(window, QSize(1200, 720));
    ExperimentTempFile::remove();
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
            shootUnknownJournal(service, QLatin1String(language));
        }
    });
}

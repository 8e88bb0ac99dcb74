#include "app/appconfig.h"
#include "app/loginloop.h"
#include "platform/qtsingleapplication.h"
#include "shell/mainwindow.h"

#include "testsupport.h"

#include <QDialog>
#include <QTimer>

namespace {
class LoopTestApplication : public QtSingleApplication
{
public:
    LoopTestApplication(int& argc, char** argv)
        : QtSingleApplication(QStringLiteral("GlimoraLoginLoopTest"), argc, argv)
    {
    }
};
} // namespace

class TestLoginLoop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        AppConfig::instance()->load(TestSupport::homePath() + QStringLiteral("/config.ini"));
    }

    // Log out shows a new login window and forgets "remember me"; closing that window ends
    // the program with 0. Every main window is handed the start's message.
    void logoutThenClose()
    {
        AppConfig::instance()->setValue(QStringLiteral("defl/rm"), true);
        QStringList results {QStringLiteral("accept"), QStringLiteral("reject")};
        QList<int> exits {LoginLoop::LogoutExitCode};
        int logins = 0;
        QStringList documents;

        const int code = LoginLoop::run(
            *qobject_cast<QtSingleApplication*>(qApp), QStringLiteral("/data/a.gmd"),
            [&] {
                ++logins;
                return makeLogin(results.takeFirst() == QLatin1String("accept"));
            },
            [&] { return makeMainWindow(exits.takeFirst(), &documents); });

        QCOMPARE(code, 0);
        QCOMPARE(logins, 2);
        QCOMPARE(documents, QStringList {QStringLiteral("/data/a.gmd")});
        QCOMPARE(AppConfig::instance()->boolValue(QStringLiteral("defl/rm"), true), false);
    }

    void otherExitCodesEndTheProgram()
    {
        AppConfig::instance()->setValue(QStringLiteral("defl/rm"), true);
        QStringList documents;
        int logins = 0;
        const int code = LoginLoop::run(
            *qobject_cast<QtSingleApplication*>(qApp), QStringLiteral("-d"),
            [&] {
                ++logins;
                return makeLogin(true);
            },
            [&] { return makeMainWindow(7, &documents); });
        QCOMPARE(code, 7);
        QCOMPARE(logins, 1);
        QVERIFY(documents.isEmpty()); // "-d" alone opens nothing
        QCOMPARE(AppConfig::instance()->boolValue(QStringLiteral("defl/rm")), true);
    }

private:
    static QDialog* makeLogin(bool accept)
    {
        auto* dialog = new QDialog();
        QTimer::singleShot(0, dialog, accept ? &QDialog::accept : &QDialog::reject);
        return dialog;
    }

    static MainWindow* makeMainWindow(int exitCode, QStringList* documents)
    {
        auto* window = new MainWindow();
        QObject::connect(window, &MainWindow::documentRequested,
            [documents](const QString& path) { documents->append(path); });
        QTimer::singleShot(0, [exitCode] { QApplication::exit(exitCode); });
        return window;
    }
};

GLIMORA_TEST_MAIN_IMPL(TestLoginLoop, LoopTestApplication)
#include "tst_loginloop.moc"

#include "app/appconfig.h"
#include "app/deployment.h"
#include "app/loginloop.h"
#include "fakeservice.h"
#include "platform/qtsingleapplication.h"
#include "results/singleexperimentwindow.h"
#include "server/userdata.h"
#include "shell/mainwindow.h"

#include "testsupport.h"

#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

namespace {
class LoopTestApplication : public QtSingleApplication
{
public:
    LoopTestApplication(int& argc, char** argv)
        : QtSingleApplication(QStringLiteral("GlimoraLoginLoopTest"), argc, argv)
    {
    }
};

// Notes, for every message box that appears, whether the window it blocks was on the screen
// before it.
class BoxWatcher : public QObject
{
public:
    QList<bool> overShownWindow;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show)
            overShownWindow << (box->parentWidget() && box->parentWidget()->window()->isVisible());
        return false;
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
        // The main window is brought to the front; the offscreen platform cannot raise.
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("does not support raise")));
        AppConfig::instance()->load(TestSupport::homePath() + QStringLiteral("/config.ini"));
        // The main windows load their lists from the fake service.
        QVERIFY(m_service.listen());
        AppConfig::instance()->setValue(
            QLatin1String(Deployment::KeyServiceHost), m_service.address());
    }

    void cleanup() { qDeleteAll(documentWindows()); }

    // Log out shows a new login window and forgets "remember me"; closing that window ends
    // the program with 0. Every main window is handed the start's message.
    void logoutThenClose()
    {
        AppConfig::instance()->setValue(QStringLiteral("defl/rm"), true);
        QStringList results {QStringLiteral("accept"), QStringLiteral("reject")};
        QList<int> exits {LoginLoop::LogoutExitCode};
        int logins = 0;
        const QString document = TestSupport::dataPath(QStringLiteral("document/minimal.gmd"));

        const int code = LoginLoop::run(
            *qobject_cast<QtSingleApplication*>(qApp), document,
            [&] {
                ++logins;
                return makeLogin(results.takeFirst() == QLatin1String("accept"));
            },
            [&] { return makeMainWindow(exits.takeFirst()); });

        QCOMPARE(code, 0);
        QCOMPARE(logins, 2);
        // One main window was built, and it opened the document of the start.
        QCOMPARE(documentWindows().size(), 1);
        QCOMPARE(documentWindows().first()->windowTitle(), QStringLiteral("minimal.gmd"));
        QCOMPARE(AppConfig::instance()->boolValue(QStringLiteral("defl/rm"), true), false);
    }

    void otherExitCodesEndTheProgram()
    {
        AppConfig::instance()->setValue(QStringLiteral("defl/rm"), true);
        int logins = 0;
        const int code = LoginLoop::run(
            *qobject_cast<QtSingleApplication*>(qApp), QStringLiteral("-d"),
            [&] {
                ++logins;
                return makeLogin(true);
            },
            [&] { return makeMainWindow(7); });
        QCOMPARE(code, 7);
        QCOMPARE(logins, 1);
        QVERIFY(documentWindows().isEmpty()); // "-d" alone opens nothing
        QCOMPARE(AppConfig::instance()->boolValue(QStringLiteral("defl/rm")), true);
    }

    // A damaged document of the start is tried once, by the first main window after it is
    // shown: its box is above that window (its transient child, window-modal) and no later
    // login brings it back.
    void damagedStartDocumentOnce()
    {
        const QString broken
            = TestSupport::dataPath(QStringLiteral("document/broken_truncated.gmd"));
        QList<int> exits {LoginLoop::LogoutExitCode, LoginLoop::LogoutExitCode, 0};
        QStringList boxes;
        int windows = 0;
        BoxWatcher watcher;
        qApp->installEventFilter(&watcher);
        const int code = LoginLoop::run(
            *qobject_cast<QtSingleApplication*>(qApp), broken, [] { return makeLogin(true); },
            [&] {
                ++windows;
                UserData::instance()->parseFunctions({{QStringLiteral("functions"),
                    QJsonObject {{QStringLiteral("view"), QJsonObject()}}}});
                auto* window = new MainWindow();
                const int exitCode = exits.takeFirst();
                QTimer::singleShot(0, window, [&boxes, window, exitCode] {
                    for (QMessageBox* box : window->findChildren<QMessageBox*>()) {
                        QVERIFY(window->isVisible());
                        QVERIFY(box->isVisible());
                        QCOMPARE(box->windowModality(), Qt::WindowModal);
                        QVERIFY(box->windowHandle());
                        QCOMPARE(box->windowHandle()->transientParent(), window->windowHandle());
                        QCOMPARE(QApplication::activeModalWidget(), box);
                        boxes << box->text();
                        box->close();
                    }
                    QApplication::exit(exitCode);
                });
                return window;
            });
        qApp->removeEventFilter(&watcher);
        QCOMPARE(code, 0);
        QCOMPARE(windows, 3);
        QCOMPARE(watcher.overShownWindow.value(0), true);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(watcher.overShownWindow.size(), 1);
        QVERIFY(boxes.first().contains(QLatin1String("broken_truncated.gmd")));
        QVERIFY(documentWindows().isEmpty());
    }

private:
    static QDialog* makeLogin(bool accept)
    {
        auto* dialog = new QDialog();
        QTimer::singleShot(0, dialog, accept ? &QDialog::accept : &QDialog::reject);
        return dialog;
    }

    static MainWindow* makeMainWindow(int exitCode)
    {
        // An account without addresses: no update check leaves the machine.
        UserData::instance()->parseFunctions(
            {{QStringLiteral("functions"), QJsonObject {{QStringLiteral("view"), QJsonObject()}}}});
        auto* window = new MainWindow();
        QTimer::singleShot(0, [exitCode] { QApplication::exit(exitCode); });
        return window;
    }

    static QList<SingleExperimentWindow*> documentWindows()
    {
        QList<SingleExperimentWindow*> windows;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<SingleExperimentWindow*>(top))
                windows.append(window);
        }
        return windows;
    }

    FakeService m_service;
};

GLIMORA_TEST_MAIN_IMPL(TestLoginLoop, LoopTestApplication)
#include "tst_loginloop.moc"

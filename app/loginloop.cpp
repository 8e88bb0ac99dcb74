#include "app/loginloop.h"

#include "app/appenginewidgets.h"
#include "app/exitwhenshown.h"
#include "platform/qtsingleapplication.h"
#include "server/logindialog.h"
#include "server/loginmanager.h"
#include "shell/mainwindow.h"

LoginDialog* LoginLoop::makeLoginDialog(PasswordStore* passwordStore)
{
    AppEngineWidgets* engine = AppEngineWidgets::instance();
    auto* dialog = new LoginDialog(nullptr, passwordStore, engine);
    QObject::connect(dialog->loginManager(), &LoginManager::loggedIn, engine,
        &AppEngine::reloadAccountCatalogues);
    return dialog;
}

int LoginLoop::run(QtSingleApplication& app, const QString& message, const LoginFactory& makeLogin,
    const MainWindowFactory& makeMainWindow)
{
    // The start's document is opened once, by the first main window; a later login does not
    // try it again.
    QString startMessage = message;
    for (;;) {
        QDialog* login = makeLogin ? makeLogin() : makeLoginDialog();
        app.setActivationWindow(login, true);
        if (qEnvironmentVariableIsSet(ExitWhenShown::Variable))
            login->installEventFilter(new ExitWhenShown(login));
        if (login->exec() == 0) {
            app.setActivationWindow(nullptr, false);
            delete login;
            AppEngineWidgets::free();
            return 0;
        }

        // The login window stays alive, hidden, while the main window runs.
        MainWindow* window = makeMainWindow ? makeMainWindow() : new MainWindow();
        window->show();
        QObject::connect(
            &app, &QtSingleApplication::messageReceived, window, &MainWindow::handleMessage);
        app.setActivationWindow(window, false);
        QObject::connect(
            window, &MainWindow::needToShow, &app, &QtSingleApplication::activateWindow);
        // Only now, with the window on the screen: a document opens in front of it, and a box
        // about a document that does not open stays above the window it blocks.
        window->handleMessage(startMessage);
        startMessage.clear();

        const int code = QApplication::exec();
        app.setActivationWindow(nullptr, false);
        delete window;
        delete login;

        if (code == LogoutExitCode) {
            LoginManager::forgetRemembered();
            continue;
        }
        AppEngineWidgets::free();
        return code;
    }
}

#pragma once

#include "shell/mainwindow.h"

#include <QString>

#include <functional>

class LoginDialog;
class PasswordStore;
class QDialog;
class QtSingleApplication;

// The loop of login window and main window: a login window runs until it is accepted or
// closed; after a login the main window runs the event loop. The exit code 1000 ("Log out")
// forgets the remembered password and shows a new login window; any other code ends the
// program with it, as does closing a login window (0).
class LoginLoop
{
public:
    static constexpr int LogoutExitCode = MainWindow::LogoutExitCode;

    using LoginFactory = std::function<QDialog*()>;
    using MainWindowFactory = std::function<MainWindow*()>;

    // A login window that offers the engine's languages and reloads the account's
    // catalogues after a login. The password store is the keyring unless one is given.
    static LoginDialog* makeLoginDialog(PasswordStore* passwordStore = nullptr);

    // `message` is the start's joined command line, handed to the first main window once it
    // is shown.
    // The factories make the windows (the real ones when empty).
    static int run(QtSingleApplication& app, const QString& message,
        const LoginFactory& makeLogin = LoginFactory(),
        const MainWindowFactory& makeMainWindow = MainWindowFactory());
};

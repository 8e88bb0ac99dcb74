#pragma once

#include <QString>

#include <functional>

class MainWindow;
class QDialog;
class QtSingleApplication;

// The loop of login window and main window: a login window runs until it is accepted or
// closed; after a login the main window runs the event loop. The exit code 1000 ("Log out")
// forgets the remembered password and shows a new login window; any other code ends the
// program with it, as does closing a login window (0).
class LoginLoop
{
public:
    static constexpr int LogoutExitCode = 1000;

    using LoginFactory = std::function<QDialog*()>;
    using MainWindowFactory = std::function<MainWindow*()>;

    // `message` is the start's joined command line, handed to every new main window.
    // The factories make the windows (the real ones when empty).
    static int run(QtSingleApplication& app, const QString& message,
        const LoginFactory& makeLogin = LoginFactory(),
        const MainWindowFactory& makeMainWindow = MainWindowFactory());
};

#pragma once

#include <QMainWindow>

// The main window shown after each login: its File menu logs out (back to the login window) or
// ends the program, and it takes the command lines that later program starts hand over.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The exit code of "Log out": the login loop shows a new login window.
    static constexpr int LogoutExitCode = 1000;

    explicit MainWindow(QWidget* parent = nullptr);

public slots:
    // Takes the text forwarded by a later program start ("##########" between arguments).
    void handleMessage(const QString& message);
    // Shows a session document from disk in a window of its own; tells the user when it does
    // not open.
    void openDocument(const QString& path);

signals:
    void needToShow();
    // A session document named on the command line.
    void documentRequested(const QString& path);
};

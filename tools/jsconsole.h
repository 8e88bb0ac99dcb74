#pragma once

#include <QObject>
#include <QString>

// The "console" of user scripts: console.log(text) hands the text to the window's Output
// pane. The window's log(QString) is called on the script's thread, so it must be
// thread-safe; a window without one receives nothing.
class JSConsole : public QObject
{
    Q_OBJECT

public:
    JSConsole(QObject* window, QObject* parent);

public slots:
    void log(QString msg);

private:
    QObject* m_window;
};

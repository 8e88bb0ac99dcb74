/*
 * Passes script log text to the window's log(QString), found by name at run time through Qt's
 * meta-object.
 */
#include "tools/jsconsole.h"

#include <QMetaObject>

JSConsole::JSConsole(QObject* window, QObject* parent)
    : QObject(parent)
    , m_window(window)
{
}

void JSConsole::log(QString msg)
{
    if (!m_window || m_window->metaObject()->indexOfMethod("log(QString)") < 0)
        return;
    QMetaObject::invokeMethod(m_window, "log", Qt::DirectConnection, Q_ARG(QString, msg));
}

#include "tools/jsconsole.h"

#include <QMetaObject>

JSConsole::JSConsole(QObject* window, QObject* parent)
    : QObject(parent)
    , window(window)
{
}

void JSConsole::log(QString msg)
{
    if (!window || window->metaObject()->indexOfMethod("log(QString)") < 0)
        return;
    QMetaObject::invokeMethod(window, "log", Qt::DirectConnection, Q_ARG(QString, msg));
}

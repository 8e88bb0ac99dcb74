#include "tools/styledebug.h"

#include <QApplication>
#include <QKeyEvent>

StyleDebug::StyleDebug(const QKeySequence& sequence, QObject* parent)
    : QObject(parent)
    , m_sequence(sequence)
{
}

void StyleDebug::attach(const QKeySequence& sequence)
{
    if (!qApp)
        return;
    qApp->installEventFilter(new StyleDebug(sequence, qApp));
}

bool StyleDebug::eventFilter(QObject* watched, QEvent* event)
{
    // The editor window itself comes with the diagnostic tools.
    Q_UNUSED(watched)
    Q_UNUSED(event)
    return false;
}

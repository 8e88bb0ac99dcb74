/*
 * Puts a filter on the application that answers one key with a new style editor and passes other
 * events on.
 */
#include "tools/styledebug.h"

#include "tools/editstyleform.h"

#include <QApplication>
#include <QKeyEvent>

StyleDebug::StyleDebug(QObject* parent, const QKeySequence& key)
    : QObject(parent)
    , m_sequence(key)
{
}

void StyleDebug::attach(const QKeySequence& sequence)
{
    if (!qApp)
        return;
    // The application owns the filter; a second call would add another, opening two editors per
    // press.
    qApp->installEventFilter(new StyleDebug(qApp, sequence));
}

bool StyleDebug::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (QKeySequence(key->key()) == m_sequence) {
            auto* form = new EditStyleForm(nullptr);
            form->show();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

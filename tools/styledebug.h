#pragma once

#include <QKeySequence>
#include <QObject>

// In debug mode a key (F5) pressed anywhere opens a new editor of the application's style
// sheet. Only the key counts, whatever modifiers are held.
class StyleDebug : public QObject
{
    Q_OBJECT

public:
    // Watches the application's key presses for the key (once, at start-up, in debug mode).
    static void attach(const QKeySequence& sequence);

    StyleDebug(QObject* parent, const QKeySequence& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QKeySequence m_sequence;
};

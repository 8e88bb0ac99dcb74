#pragma once

#include <QKeySequence>
#include <QObject>

// Opens a live style-sheet editor when its key sequence is pressed (debug mode only).
class StyleDebug : public QObject
{
    Q_OBJECT

public:
    static void attach(const QKeySequence& sequence);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit StyleDebug(const QKeySequence& sequence, QObject* parent);

    QKeySequence m_sequence;
};

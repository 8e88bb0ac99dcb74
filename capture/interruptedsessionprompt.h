#pragma once

#include <QCoreApplication>

class QWidget;

// The offer at start of the sessions a program ended without storing: each is shown to the
// user, who keeps it as an offline session (also when the question is closed: nothing is lost
// by a closed window) or discards it. What can't be kept is said at once and offered again at
// the next start.
class InterruptedSessionPrompt
{
    Q_DECLARE_TR_FUNCTIONS(InterruptedSessionPrompt)

public:
    // The number of sessions offered.
    static int run(QWidget* parent);
};

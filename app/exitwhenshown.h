#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

// For timing a start from outside as a whole process: installed on a window, it ends the
// process right after the window's first paint, skipping the teardown that a start does not
// include. The program installs it on its first login window when GLIMORA_EXIT_WHEN_SHOWN is
// set (the start benchmark does), and on the box of a start refused because another program
// holds the data folder (so that a test sees that box shown and the start end); the
// benchmark's hello-world window uses it as well.
class ExitWhenShown : public QObject
{
public:
    static constexpr const char* Variable = "GLIMORA_EXIT_WHEN_SHOWN";

    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

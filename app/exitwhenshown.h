#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <unistd.h>

// For timing a start from outside as a whole process: installed on a window, it ends the
// process right after the window's first paint, skipping the teardown that a start does not
// include. The program installs it on its first login window when GLIMORA_EXIT_WHEN_SHOWN is
// set (the start benchmark does), and on the box of a start refused because another program
// holds the data folder (so that a test sees that box shown and the start end); the
// benchmark's hello-world window uses it as well. When GLIMORA_SHOWN_FD names an open file
// descriptor, the moment the painted window went to the screen is written to it first, as
// nanoseconds of the monotonic clock (which every process of the machine shares), so that the
// benchmark measures the wait from the process start to the window and not the exit after it.
class ExitWhenShown : public QObject
{
public:
    static constexpr const char* Variable = "GLIMORA_EXIT_WHEN_SHOWN";
    static constexpr const char* ShownFdVariable = "GLIMORA_SHOWN_FD";

    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Queued: the paint and its flush to the screen come first.
            QTimer::singleShot(0, [] {
                tellShown();
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void tellShown()
    {
        bool ok = false;
        const int fd = qEnvironmentVariableIntValue(ShownFdVariable, &ok);
        if (!ok || fd < 0)
            return;
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        char line[32];
        const int size = std::snprintf(line, sizeof line, "%lld\n",
            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        if (size > 0)
            static_cast<void>(::write(fd, line, size_t(size)));
    }

    bool m_seen = false;
};

/*
 * Reads both clocks through one atomic source pointer, which can be swapped while other threads
 * read.
 */
#include "app/clock.h"

#include <QElapsedTimer>

#include <atomic>

namespace Clock {

namespace {
class SystemSource : public Source
{
public:
    QDateTime wallTime() const override { return QDateTime::currentDateTime(); }
    qint64 steadyMs() const override
    {
        // The monotonic clock where the platform has one, as QElapsedTimer reads it.
        QElapsedTimer timer;
        // msecsSinceReference needs a started timer; starting it here makes the reference this
        // very moment.
        timer.start();
        return timer.msecsSinceReference();
    }
};

const SystemSource SystemClocks;
std::atomic<const Source*> CurrentSource {&SystemClocks};
} // namespace

const Source& system()
{
    return SystemClocks;
}

void setSource(const Source* source)
{
    CurrentSource = source ? source : &SystemClocks;
}

QDateTime now()
{
    return CurrentSource.load()->wallTime();
}

qint64 steadyMs()
{
    return CurrentSource.load()->steadyMs();
}

void Run::start()
{
    m_started = now();
    m_startedSteady = steadyMs();
}

QDateTime Run::stamp() const
{
    if (!isStarted())
        return now();
    // A run started at 10:00:00.000 with steady time 5000 stamps 10:00:00.250 at steady time 5250,
    // even if the wall clock was set back.
    return m_started.addMSecs(steadyMs() - m_startedSteady);
}

} // namespace Clock

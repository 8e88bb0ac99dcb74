#pragma once

#include <QDateTime>

// The program's two clocks. The wall clock says when something happened; the user or the time
// service may set it back or forward at any moment. The steady clock never jumps: durations
// are measured on it. Everything that stamps or measures a measurement reads these, so that a
// test can put in a wall clock that jumps.
namespace Clock {

// Where the clocks are read; the system's unless a test puts in another.
class Source
{
public:
    virtual ~Source() = default;
    // The local date and time now.
    virtual QDateTime wallTime() const = 0;
    // Milliseconds on the steady clock, from an origin of its own.
    virtual qint64 steadyMs() const = 0;
};

// The system's clocks.
const Source& system();
// Puts in another source; nullptr puts the system's back. The caller keeps the source alive
// while it is in; other threads may read the clocks meanwhile.
void setSource(const Source* source);

QDateTime now();
qint64 steadyMs();

// Stamps the moments of one run (a series of frames): the wall clock is read once, when the
// run starts, and each later moment is that start advanced by the steady time gone since. The
// stamps of a run therefore follow each other, and their differences are the durations,
// whatever happens to the wall clock meanwhile.
class Run
{
public:
    void start();
    bool isStarted() const { return m_started.isValid(); }
    QDateTime started() const { return m_started; }
    // The wall time of now in this run; the wall clock now before the run starts.
    QDateTime stamp() const;

private:
    QDateTime m_started;
    qint64 m_startedSteady = 0;
};

} // namespace Clock

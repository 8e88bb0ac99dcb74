#pragma once

#include <atomic>
#include <mutex>

// The hand-over between a caller that starts jobs on the global thread pool and the jobs, made
// with C++ synchronisation that ThreadSanitizer sees (the pool's own locks are inside Qt, which
// is not instrumented, so without this every hand-over reads as a race): the jobs begin only
// after the caller has set everything up, and the caller reads their results only after each
// job has published them. Process-wide, so a job reaches it without reading anything first.
namespace PoolHandOver {

inline std::mutex& startGate()
{
    static std::mutex gate;
    return gate;
}

inline std::atomic<unsigned>& finished()
{
    static std::atomic<unsigned> count {0};
    return count;
}

// Around the starting of a caller's jobs: they wait until all are started.
inline void startJobs()
{
    startGate().lock();
}

inline void jobsStarted()
{
    startGate().unlock();
}

// The first and the last step of each job.
inline void jobBegins()
{
    std::lock_guard<std::mutex> lock(startGate());
}

inline void jobEnds()
{
    finished().fetch_add(1, std::memory_order_release);
}

// After waiting for the jobs, before reading what they wrote.
inline void collect()
{
    finished().load(std::memory_order_acquire);
}

} // namespace PoolHandOver

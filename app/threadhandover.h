#pragma once

#include <mutex>

// The hand-over of values through a queued signal or call, made with a C++ lock that
// ThreadSanitizer sees. Qt's event queue and mutexes are not instrumented: without this, what
// the sending thread copied into the queued event (by our own copy constructors) and what the
// receiving thread then reads and destroys look unordered to it, however the queue orders them.
//
//     { ThreadHandOver::Send send; emit changed(value); }   // the sending thread
//     ThreadHandOver::receive();                            // first step of the slot
//
// The sender holds the gate while the signal copies its arguments, and the slot passes the
// gate before it reads them. Process-wide, so a slot reaches it without reading anything
// first; recursive, so a direct connection on the sending thread passes it too.
namespace ThreadHandOver {

inline std::recursive_mutex& gate()
{
    static std::recursive_mutex mutex;
    return mutex;
}

class Send
{
public:
    Send() { gate().lock(); }
    ~Send() { gate().unlock(); }
    Send(const Send&) = delete;
    Send& operator=(const Send&) = delete;
};

inline void receive()
{
    const std::lock_guard<std::recursive_mutex> lock(gate());
}

} // namespace ThreadHandOver

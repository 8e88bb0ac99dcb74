#pragma once

#include <QMetaObject>
#include <QObject>

#include <mutex>
#include <utility>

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
// first; recursive, so a direct connection on the sending thread passes it too. A receiver
// whose thread may drop queued calls unread (an object deleted with calls pending, a thread
// that ended) passes the gate before that happens: after the thread's wait, in the destructor.
//
//     ThreadHandOver::post(worker, [worker, value] { worker->use(value); });
//
// queues a call on the receiver's thread the same way.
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

template<typename Function>
void post(QObject* receiver, Function call)
{
    const Send send;
    QMetaObject::invokeMethod(
        receiver,
        [call = std::move(call)]() mutable {
            receive();
            call();
        },
        Qt::QueuedConnection);
}

} // namespace ThreadHandOver

#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QVector>

#include <functional>

// Marks the time a blocking service call or another nested event loop runs (a session sent, a
// finger uploaded, a journal uploaded, an archive written). Events keep flowing meanwhile, so
// any handler may run inside one. Code that must not run there asks isRunning() and either
// refuses (an action that would start another such call) or leaves its work to afterCalls
// (frames that come while a session waits for the service). GUI thread only.
class BlockingCall
{
public:
    BlockingCall();
    ~BlockingCall();
    BlockingCall(const BlockingCall&) = delete;
    BlockingCall& operator=(const BlockingCall&) = delete;

    static bool isRunning();

    // Calls the method once no call runs: queued after the last running call has ended, or at
    // the next turn of the event loop when none runs. Asked again before it runs, it still
    // runs once; a context deleted meanwhile is left alone.
    template<typename T>
    static void afterCalls(T* context, void (T::*method)())
    {
        const QByteArray key(reinterpret_cast<const char*>(&method), sizeof method);
        schedule(context, key, [context, method] { (context->*method)(); });
    }

private:
    struct Pending
    {
        QPointer<QObject> context;
        QByteArray key;
        std::function<void()> work;
    };

    static void schedule(QObject* context, const QByteArray& key, std::function<void()> work);

    static int s_depth;
    static QVector<Pending> s_pending;
};

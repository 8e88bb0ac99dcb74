/*
 * Counts how many blocking calls are nested and holds deferred work back until the outermost one
 * ends.
 */
#include "app/blockingcall.h"

#include <QTimer>

#include <algorithm>
#include <utility>

int BlockingCall::s_depth = 0;
QVector<BlockingCall::Pending> BlockingCall::s_pending;

BlockingCall::BlockingCall()
{
    ++s_depth;
}

BlockingCall::~BlockingCall()
{
    if (--s_depth > 0)
        return;
    // Zero timers run the work from the event loop, not inside this destructor; an entry whose
    // context has died is dropped.
    const QVector<Pending> pending = std::exchange(s_pending, {});
    for (const Pending& entry : pending) {
        if (entry.context)
            QTimer::singleShot(0, entry.context, entry.work);
    }
}

bool BlockingCall::isRunning()
{
    return s_depth > 0;
}

void BlockingCall::schedule(QObject* context, const QByteArray& key, std::function<void()> work)
{
    if (s_depth == 0) {
        QTimer::singleShot(0, context, std::move(work));
        return;
    }
    // The first request for a context and key is kept and later ones are dropped.
    const bool waiting = std::any_of(s_pending.cbegin(), s_pending.cend(),
        [&](const Pending& entry) { return entry.context == context && entry.key == key; });
    if (!waiting)
        s_pending.append({context, key, std::move(work)});
}

#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>
#include <mutex>

class GMDNode;
class JSConsole;
class QJSEngine;

// The script engine of one calculation window and the objects it offers: "console", the
// converted documents of the sessions as the array "glimoras" and the selected one as
// "glimora". It lives on a thread of its own, so that a running script never blocks the
// window and can be stopped. Its slots are called queued; interrupt and resetStop from any
// thread. The document trees are only read, and must outlive the runner.
//
// Qt's event queue and mutexes are not instrumented, so what crosses between the threads goes
// through C++ locks ThreadSanitizer sees: calls through post() (app/threadhandover.h), the
// engine pointer that interrupt() reads under m_engineMutex (which the destructor takes too).
class ScriptRunner : public QObject
{
    Q_OBJECT

public:
    enum StopReason { NotStopped, StoppedByUser, StoppedByWatchdog };

    // window: receives log(QString) (called on the runner's thread) and showImage(QImage).
    // roots: the root nodes of the loaded session documents, in session order.
    ScriptRunner(QObject* window, const QVector<const GMDNode*>& roots, QObject* parent = nullptr);
    ~ScriptRunner() override;

    // Adds to target one property per value and per child node of the node, recursively:
    // numbers stay numbers, "|"-joined texts become arrays of numbers, a "picture" text a
    // picture object, other texts strings; a child node becomes a nested object.
    void parseDom(const GMDNode* node, QJSValue& target);

    // Ends the running script as soon as possible; the output says why.
    void interrupt(StopReason reason);
    // Clears an earlier stop before the next run is queued.
    void resetStop();

    // The watchdog's time limit in milliseconds, as the stop message states it.
    void setTimeLimit(int msecs) { m_timeLimit = msecs; }

    // Calls call on the runner's thread, queued; what it captured reaches that thread through
    // a lock (from any thread).
    void post(std::function<void()> call);

public slots:
    // Builds the engine and its globals; the first call of the runner's thread.
    void setup();
    // "glimora" becomes session index.
    void select(int index);
    // Evaluates the script once for the selected session.
    void run(const QString& script);
    // Evaluates the script for every session in turn under its title, then selects current.
    void runAll(const QString& script, const QStringList& titles, int current);

signals:
    void finished();

private:
    // Evaluates and writes an exception or a stop to the output; false when stopped.
    bool evaluate(const QString& script);
    void log(const QString& text);
    bool stopRequested() const { return m_stop.load() != NotStopped; }

    QObject* m_window;
    QVector<const GMDNode*> m_roots;
    QJSEngine* m_engine = nullptr;
    // m_engine for other threads, null before setup and once the runner goes.
    std::mutex m_engineMutex;
    QJSEngine* m_liveEngine = nullptr;
    std::atomic<int> m_stop {NotStopped};
    JSConsole* m_console = nullptr;
    QJSValue m_sessions;
    std::atomic<int> m_timeLimit {0};
};

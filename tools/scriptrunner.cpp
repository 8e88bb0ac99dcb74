/*
 * Runs user scripts in one JavaScript engine, created on first use and kept for later runs.
 * setup() publishes the console and an array of session objects, which parseDom() builds from the
 * document trees; select() makes one of them the current session, and evaluate() runs the script
 * and logs how it ended. A stop can arrive at any moment, so the stop reason and m_liveEngine are
 * changed together under m_engineMutex, and evaluate() tests for a stop before and after the
 * script.
 */
#include "tools/scriptrunner.h"

#include "app/threadhandover.h"
#include "document/gmditem.h"
#include "document/gmdnode.h"
#include "tools/jsconsole.h"
#include "tools/jsimage.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QMetaObject>

namespace {
const char* const PictureName = "picture";
const char* const ConsoleName = "console";
const char* const SessionsName = "glimoras";
const char* const SessionName = "glimora";
} // namespace

ScriptRunner::ScriptRunner(QObject* window, const QVector<const GMDNode*>& roots, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_roots(roots)
{
}

ScriptRunner::~ScriptRunner()
{
    // Runs before the base class deletes the engine, its child, so interrupt() does not find a
    // pointer to a deleted engine.
    const std::lock_guard<std::mutex> lock(m_engineMutex);
    m_liveEngine = nullptr;
}

void ScriptRunner::post(std::function<void()> call)
{
    ThreadHandOver::post(this, std::move(call));
}

void ScriptRunner::setup()
{
    if (m_engine)
        return;
    m_engine = new QJSEngine(this);
    {
        const std::lock_guard<std::mutex> lock(m_engineMutex);
        m_liveEngine = m_engine;
        // A stop that came before the engine existed could only be recorded by interrupt(). With
        // the shared lock, either interrupt() sees the engine or this line sees the stop.
        if (stopRequested())
            m_engine->setInterrupted(true);
    }

    QJSValue global = m_engine->globalObject();
    // With a parent the console stays ours; the engine collects only parentless objects.
    m_console = new JSConsole(m_window, this);
    global.setProperty(QLatin1String(ConsoleName), m_engine->newQObject(m_console));

    m_sessions = m_engine->newArray(uint(m_roots.size()));
    for (int i = 0; i < m_roots.size(); ++i) {
        QJSValue root = m_engine->newObject();
        // A null root keeps its place in the array as undefined, so indexes still match m_roots.
        if (m_roots.at(i))
            parseDom(m_roots.at(i), root);
        // The root object is only a wrapper: the entry named SessionName inside it is what scripts
        // get.
        m_sessions.setProperty(quint32(i), root.property(QLatin1String(SessionName)));
    }
    global.setProperty(QLatin1String(SessionsName), m_sessions);
}

// Copies a node's values and then, recursively, its children into properties of the target. A
// repeated name overwrites the earlier property, so a child replaces a value of the same name.
void ScriptRunner::parseDom(const GMDNode* node, QJSValue& target)
{
    for (int i = 0; i < node->valueCount(); ++i) {
        const GMDItem* item = node->valueAt(i);
        const QString name = node->valueName(i);
        const QVariant value = item->toVariant();
        if (value.userType() == QMetaType::Int) {
            target.setProperty(name, item->toInt());
        } else if (value.userType() == QMetaType::Double) {
            target.setProperty(name, item->toDouble());
        } else {
            const QString text = item->toString();
            // Text with bars becomes an array of numbers: "1|2.5" gives [1, 2.5]. Base64 has no
            // bar, so picture data passes on to the next branch.
            if (text.contains(QLatin1Char('|'))) {
                const QStringList parts = text.split(QLatin1Char('|'));
                QJSValue array = m_engine->newArray(uint(parts.size()));
                for (int k = 0; k < parts.size(); ++k)
                    array.setProperty(quint32(k), GMDItem::textToDouble(parts.at(k)));
                target.setProperty(name, array);
            } else if (name == QLatin1String(PictureName)) {
                // Owned by the engine: collected when no script value refers to it.
                auto* picture = new JSImage(m_window, nullptr);
                picture->load(text);
                target.setProperty(name, m_engine->newQObject(picture));
            } else {
                target.setProperty(name, text);
            }
        }
    }
    for (int i = 0; i < node->childCount(); ++i) {
        QJSValue child = m_engine->newObject();
        parseDom(node->childAt(i), child);
        target.setProperty(node->childName(i), child);
    }
}

void ScriptRunner::interrupt(StopReason reason)
{
    const std::lock_guard<std::mutex> lock(m_engineMutex);
    int expected = NotStopped;
    // Only the first reason is kept: if the watchdog has stopped the script, a later stop by other
    // means does not change the message that evaluate() logs.
    m_stop.compare_exchange_strong(expected, reason);
    if (m_liveEngine)
        m_liveEngine->setInterrupted(true);
}

// Both the reason and the engine's flag must be cleared, as an interrupted engine aborts every
// later script. run() and runAll() do not do this themselves.
void ScriptRunner::resetStop()
{
    const std::lock_guard<std::mutex> lock(m_engineMutex);
    m_stop.store(NotStopped);
    if (m_liveEngine)
        m_liveEngine->setInterrupted(false);
}

void ScriptRunner::select(int index)
{
    setup();
    // An index outside the sessions, such as -1, leaves the current session undefined for scripts.
    const QJSValue session = index >= 0 && index < m_roots.size()
        ? m_sessions.property(quint32(index))
        : QJSValue(QJSValue::UndefinedValue);
    m_engine->globalObject().setProperty(QLatin1String(SessionName), session);
}

void ScriptRunner::log(const QString& text)
{
    // The runner's own lines are notes where the window keeps them apart from script output.
    if (!m_window)
        return;
    const QMetaObject* meta = m_window->metaObject();
    const char* method = meta->indexOfMethod("logNote(QString)") >= 0 ? "logNote"
        : meta->indexOfMethod("log(QString)") >= 0                    ? "log"
                                                                      : nullptr;
    // The direct connection runs the window's method on the calling thread, so that method must
    // cope with calls from the script's thread.
    if (method)
        QMetaObject::invokeMethod(m_window, method, Qt::DirectConnection, Q_ARG(QString, text));
}

bool ScriptRunner::evaluate(const QString& script)
{
    const QJSValue result = stopRequested() ? QJSValue() : m_engine->evaluate(script, QString(), 1);
    // Tested before isError(), because an interrupted script returns an error object and would
    // otherwise be reported as an uncaught exception.
    if (stopRequested() || m_engine->isInterrupted()) {
        if (m_stop.load() == StoppedByWatchdog) {
            log(QCoreApplication::translate(
                "CalcScriptWindow", "Script stopped: it ran longer than %1 s.")
                    .arg(m_timeLimit.load() / 1000.0));
        } else {
            log(QCoreApplication::translate("CalcScriptWindow", "Script stopped."));
        }
        return false;
    }
    if (result.isError()) {
        log(QCoreApplication::translate("CalcScriptWindow", "Uncaught exception at line %1: %2")
                .arg(result.property(QStringLiteral("lineNumber")).toInt())
                .arg(result.toString()));
    }
    // An uncaught exception also returns true; false means stopped, so runAll() goes on to the
    // next session after a faulty run but not after a stop.
    return true;
}

void ScriptRunner::run(const QString& script)
{
    setup();
    evaluate(script);
    emit finished();
}

void ScriptRunner::runAll(const QString& script, const QStringList& titles, int current)
{
    setup();
    // Each run needs both a title and a session, so the shorter list sets the count. All runs
    // share the engine, and global variables left by one are visible to the next.
    const int count = qMin(titles.size(), m_roots.size());
    for (int i = 0; i < count; ++i) {
        log(QCoreApplication::translate("CalcScriptWindow", "<b>Results for %1</b>")
                .arg(titles.at(i).toHtmlEscaped()));
        select(i);
        if (!evaluate(script))
            break;
    }
    // Restores the caller's session, also after a stop, before listeners hear that the run has
    // finished.
    select(current);
    emit finished();
}

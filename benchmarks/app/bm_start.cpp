#include "benchsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

// The start of the program until its login window is painted, against its baseline: a
// hello-world window started the same way (hello_window). Both run as whole processes, one
// after the other, with GLIMORA_EXIT_WHEN_SHOWN set: each ends right after its first paint.
// They run under the X server in DISPLAY, else under an Xvfb of their own when Xvfb is
// installed, else on the offscreen platform ("xserver" tells which: 1 an X server). The
// counters "libraries" and "baseline_libraries" are the shared libraries each has loaded by
// then (the dynamic loader's own count, LD_DEBUG=files). Run with
// --benchmark_repetitions=N to see min and median. GLIMORA_START_PROGRAM names another build of
// the program to time in place of this one (an older build, for a before and after).
namespace {

const char* program()
{
    static const QByteArray other = qgetenv("GLIMORA_START_PROGRAM");
    return other.isEmpty() ? GLIMORA_PROGRAM : other.constData();
}

class StartEnvironment
{
public:
    StartEnvironment()
    {
        QByteArray display = qgetenv("DISPLAY");
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (display.isEmpty() && !xvfb.isEmpty()) {
            m_server.start(xvfb,
                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("1280x1024x24")});
            while (m_server.waitForReadyRead(10000) && !m_server.canReadLine()) { }
            const QByteArray number = m_server.readLine().trimmed();
            if (!number.isEmpty())
                display = ':' + number;
        }
        m_xserver = !display.isEmpty();
        std::vector<std::string> variables;
        for (char** entry = environ; *entry; ++entry) {
            const std::string text(*entry);
            if (text.rfind("DISPLAY=", 0) != 0 && text.rfind("QT_QPA_PLATFORM=", 0) != 0)
                variables.push_back(text);
        }
        variables.push_back("GLIMORA_EXIT_WHEN_SHOWN=1");
        if (m_xserver) {
            variables.push_back("DISPLAY=" + display.toStdString());
            variables.push_back("QT_QPA_PLATFORM=xcb");
        } else {
            variables.push_back("QT_QPA_PLATFORM=offscreen");
        }
        m_variables = variables;
    }

    ~StartEnvironment()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(5000);
        }
    }

    bool xserver() const { return m_xserver; }

    // Starts the program and waits for its end; false when it failed.
    bool run(const char* program, const std::vector<std::string>& extra = {}) const
    {
        std::vector<std::string> all = m_variables;
        all.insert(all.end(), extra.begin(), extra.end());
        std::vector<char*> env;
        for (std::string& text : all)
            env.push_back(&text[0]);
        env.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        char* argv[] = {const_cast<char*>(program), nullptr};
        pid_t pid = 0;
        const int started = posix_spawn(&pid, program, &actions, nullptr, argv, env.data());
        posix_spawn_file_actions_destroy(&actions);
        if (started != 0)
            return false;
        int status = 0;
        if (waitpid(pid, &status, 0) != pid)
            return false;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
            return true;
        std::fprintf(stderr, "%s ended with %s %d\n", program,
            WIFEXITED(status) ? "exit code" : "signal",
            WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
        return false;
    }

    // The shared libraries the program has loaded when it ends; -1 when it failed.
    int libraries(const char* program) const
    {
        QTemporaryDir folder;
        const QString prefix = folder.filePath(QStringLiteral("ld"));
        if (!run(program, {"LD_DEBUG=files", "LD_DEBUG_OUTPUT=" + prefix.toStdString()}))
            return -1;
        int count = 0;
        const QStringList logs = QDir(folder.path()).entryList(QDir::Files);
        for (const QString& name : logs) {
            QFile log(folder.filePath(name));
            if (!log.open(QIODevice::ReadOnly))
                return -1;
            for (const QByteArray& line : log.readAll().split('\n'))
                count += line.contains("calling init:") ? 1 : 0;
        }
        return count;
    }

private:
    QProcess m_server;
    bool m_xserver = false;
    std::vector<std::string> m_variables;
};

StartEnvironment& environment()
{
    static StartEnvironment instance;
    return instance;
}

void BM_StartToLoginWindow(benchmark::State& state)
{
    const StartEnvironment& starts = environment();
    // The first starts make the data folder of the (temporary) home and count the libraries;
    // they are not timed.
    static const int libraries = starts.libraries(program());
    static const int baselineLibraries = starts.libraries(GLIMORA_HELLO_PROGRAM);
    if (libraries < 0 || baselineLibraries < 0) {
        state.SkipWithError("a start failed");
        return;
    }
    bool failed = false;
    BenchSupport::timeAgainstBaseline(
        state, [&] { failed = !starts.run(program()) || failed; },
        [&] { failed = !starts.run(GLIMORA_HELLO_PROGRAM) || failed; });
    if (failed)
        state.SkipWithError("a start failed");
    state.counters["xserver"] = starts.xserver() ? 1 : 0;
    state.counters["libraries"] = libraries;
    state.counters["baseline_libraries"] = baselineLibraries;
}

} // namespace

BENCHMARK(BM_StartToLoginWindow)
    ->Apply(BenchSupport::withMin)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

GLIMORA_BENCHMARK_MAIN()

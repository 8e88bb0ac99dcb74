#include "benchsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

// The start of the program until its login window is on the screen, against its baseline: a
// hello-world window started the same way (hello_window). Both run as whole processes, one
// after the other, with GLIMORA_EXIT_WHEN_SHOWN set: each ends right after its first paint.
// The time is the wait of a user, from the process start to the painted window (the moment the
// started program writes to GLIMORA_SHOWN_FD), of all the threads that run meanwhile;
// "baseline_us" is the hello-world window's and "ratio" the one over the other. "end_ms" and
// "baseline_end_ms" go on to the end of the process (the teardown of its memory included);
// "told" is the share of starts that told the moment (an older build does not: its end counts).
// They run under the X server in DISPLAY, else under an Xvfb of their own when Xvfb is
// installed, else on the offscreen platform ("xserver" tells which: 1 an X server), each with
// the benchmark's temporary home as its home and its folder of temporary files, so that no
// running instance of the program elsewhere takes the start over. The counters "libraries"
// and "baseline_libraries" are the shared libraries each has loaded by then (the dynamic
// loader's own count, LD_DEBUG=files); "cpu_ms", "peak_MB" and their "baseline_" twins are
// the processor time of all threads and the largest resident size of a start, averaged over
// the timed starts. The instructions of a start, of all threads and of the GUI thread alone,
// are scripts/startcost.sh's. Run with --benchmark_repetitions=N to see min and median.
// GLIMORA_START_PROGRAM and GLIMORA_START_BASELINE name other builds of the program and of the
// hello-world window to time in place of these (older builds, for a before and after).
namespace {

// The descriptor on which a start tells when its window was shown.
constexpr int ShownFd = 3;

const char* program()
{
    static const QByteArray other = qgetenv("GLIMORA_START_PROGRAM");
    return other.isEmpty() ? GLIMORA_PROGRAM : other.constData();
}

const char* baselineProgram()
{
    static const QByteArray other = qgetenv("GLIMORA_START_BASELINE");
    return other.isEmpty() ? GLIMORA_HELLO_PROGRAM : other.constData();
}

// What one finished start took: the wait until its window was shown and until its end (wall
// time from the process start), and what the kernel counted.
struct StartCost
{
    double shownSeconds = 0;
    double endSeconds = 0;
    double cpuSeconds = 0;
    double peakMegabytes = 0;
    int told = 0;

    void add(const StartCost& other)
    {
        told += other.told;
        shownSeconds += other.shownSeconds;
        endSeconds += other.endSeconds;
        cpuSeconds += other.cpuSeconds;
        peakMegabytes += other.peakMegabytes;
    }
};

double monotonicSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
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
            if (text.rfind("DISPLAY=", 0) != 0 && text.rfind("QT_QPA_PLATFORM=", 0) != 0
                && text.rfind("TMPDIR=", 0) != 0)
                variables.push_back(text);
        }
        variables.push_back("GLIMORA_EXIT_WHEN_SHOWN=1");
        variables.push_back("GLIMORA_SHOWN_FD=" + std::to_string(ShownFd));
        // The single-instance lock and socket live among the temporary files.
        variables.push_back("TMPDIR=" + qEnvironmentVariable("HOME").toStdString());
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

    // Starts the program and waits for its end; false when it failed. cost, when given,
    // receives what the start cost.
    bool run(const char* program, const std::vector<std::string>& extra = {},
        StartCost* cost = nullptr) const
    {
        std::vector<std::string> all = m_variables;
        all.insert(all.end(), extra.begin(), extra.end());
        std::vector<char*> env;
        for (std::string& text : all)
            env.push_back(&text[0]);
        env.push_back(nullptr);
        int shown[2] = {-1, -1};
        if (pipe2(shown, O_CLOEXEC) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, shown[1], ShownFd);
        char* argv[] = {const_cast<char*>(program), nullptr};
        pid_t pid = 0;
        const double start = monotonicSeconds();
        const int started = posix_spawn(&pid, program, &actions, nullptr, argv, env.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(shown[1]);
        if (started != 0) {
            ::close(shown[0]);
            return false;
        }
        int status = 0;
        rusage usage {};
        const bool reaped = wait4(pid, &status, 0, &usage) == pid;
        const double end = monotonicSeconds();
        // What the start wrote is in the pipe by now; a process it started may hold the pipe
        // open still, so the read does not wait for its end.
        fcntl(shown[0], F_SETFL, O_NONBLOCK);
        std::string told;
        char buffer[64];
        ssize_t got = 0;
        while ((got = ::read(shown[0], buffer, sizeof buffer)) > 0)
            told.append(buffer, size_t(got));
        ::close(shown[0]);
        if (!reaped)
            return false;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "%s ended with %s %d\n", program,
                WIFEXITED(status) ? "exit code" : "signal",
                WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
            return false;
        }
        if (cost) {
            // An older build does not tell: its end stands for the moment shown.
            cost->told = told.empty() ? 0 : 1;
            cost->shownSeconds = told.empty() ? end - start : std::stod(told) / 1e9 - start;
            cost->endSeconds = end - start;
            cost->cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
                + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
            cost->peakMegabytes = double(usage.ru_maxrss) / 1024;
        }
        return true;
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
    static const int baselineLibraries = starts.libraries(baselineProgram());
    if (libraries < 0 || baselineLibraries < 0) {
        state.SkipWithError("a start failed");
        return;
    }
    bool failed = false;
    StartCost work;
    StartCost baseline;
    for (auto _ : state) {
        StartCost one;
        failed = !starts.run(program(), {}, &one) || failed;
        state.SetIterationTime(one.shownSeconds);
        work.add(one);
        StartCost other;
        failed = !starts.run(baselineProgram(), {}, &other) || failed;
        baseline.add(other);
    }
    if (failed)
        state.SkipWithError("a start failed");
    const double count = state.iterations() > 0 ? double(state.iterations()) : 1.0;
    state.counters["xserver"] = starts.xserver() ? 1 : 0;
    state.counters["told"] = (work.told + baseline.told) / (2 * count);
    state.counters["libraries"] = libraries;
    state.counters["baseline_libraries"] = baselineLibraries;
    state.counters["baseline_us"] = baseline.shownSeconds * 1e6 / count;
    state.counters["ratio"]
        = baseline.shownSeconds > 0 ? work.shownSeconds / baseline.shownSeconds : 0;
    state.counters["end_ms"] = work.endSeconds * 1000 / count;
    state.counters["baseline_end_ms"] = baseline.endSeconds * 1000 / count;
    state.counters["cpu_ms"] = work.cpuSeconds * 1000 / count;
    state.counters["baseline_cpu_ms"] = baseline.cpuSeconds * 1000 / count;
    state.counters["peak_MB"] = work.peakMegabytes / count;
    state.counters["baseline_peak_MB"] = baseline.peakMegabytes / count;
}

} // namespace

BENCHMARK(BM_StartToLoginWindow)
    ->Apply(BenchSupport::withMin)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

GLIMORA_BENCHMARK_MAIN()

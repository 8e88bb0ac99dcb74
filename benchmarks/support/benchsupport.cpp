/*
 * Prepares the process for Qt benchmarks and times a piece of work against one or more baselines.
 * Both public timing functions go through timeAll, which runs set-up, work and baselines in turn
 * within each iteration and turns the summed times into counters.
 */
#include "benchsupport.h"

#include "app/deployment.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <string>

namespace BenchSupport {

int run(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/glimora-bench-XXXXXX"));
    // Set before any Qt path or settings lookup, so that these land in the temporary directory,
    // which is declared first and so removed after the application is gone.
    qputenv("HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QLatin1String(Deployment::OrganisationName));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

namespace {
double secondsOf(const std::function<void()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void timeAll(benchmark::State& state, const std::function<void()>& work,
    const std::function<void()>& baseline, const std::vector<NamedBaseline>& others,
    const std::function<void()>& setUp)
{
    double workSeconds = 0;
    double baselineSeconds = 0;
    std::vector<double> otherSeconds(others.size(), 0.0);
    for (auto _ : state) {
        if (setUp)
            setUp();
        const double seconds = secondsOf(work);
        workSeconds += seconds;
        // Only the work counts as the iteration's time, and only for benchmarks registered with
        // UseManualTime; set-up and baselines stay out of it.
        state.SetIterationTime(seconds);
        baselineSeconds += secondsOf(baseline);
        for (std::size_t i = 0; i < others.size(); ++i)
            otherSeconds[i] += secondsOf(others[i].run);
    }
    if (state.iterations() == 0 || baselineSeconds <= 0)
        return;
    const double iterations = double(state.iterations());
    state.counters["baseline_us"] = baselineSeconds * 1e6 / iterations;
    // Work of 0.03 s and a baseline of 0.01 s over 2 iterations give a ratio of 3 and a
    // baseline_us of 5000.
    state.counters["ratio"] = workSeconds / baselineSeconds;
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (otherSeconds[i] <= 0)
            continue;
        const std::string name(others[i].name);
        state.counters[name + "_us"] = otherSeconds[i] * 1e6 / iterations;
        state.counters[name + "_ratio"] = workSeconds / otherSeconds[i];
    }
}
} // namespace

void timeAgainstBaseline(benchmark::State& state, const std::function<void()>& work,
    const std::function<void()>& baseline, const std::function<void()>& setUp)
{
    timeAll(state, work, baseline, {}, setUp);
}

void timeAgainstBaselines(benchmark::State& state, const std::function<void()>& work,
    const std::function<void()>& baseline, const std::vector<NamedBaseline>& others)
{
    timeAll(state, work, baseline, others, {});
}

// The statistic is taken over repetitions, one value each, so it shows up only when a benchmark is
// repeated.
void withMin(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ComputeStatistics(
        "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

} // namespace BenchSupport

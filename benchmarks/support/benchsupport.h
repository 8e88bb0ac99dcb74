#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

// Benchmarks run with an application object (pictures and fonts need one) in a temporary
// home, so they never touch a user's files.
namespace BenchSupport {
int run(int argc, char** argv);

// Times work against its baseline in the same run: each iteration runs the work, then the
// baseline, so both see the same machine, caches and load. The work's wall time is the
// benchmark's time (register with UseManualTime()); the counters give the baseline's time in
// microseconds ("baseline_us") and work time / baseline time ("ratio"). setUp, when given,
// runs untimed before each work.
void timeAgainstBaseline(benchmark::State& state, const std::function<void()>& work,
    const std::function<void()>& baseline, const std::function<void()>& setUp = {});

// A further baseline of the same work, run after the first one at each iteration: its time in
// microseconds is the counter "<name>_us", work time / its time "<name>_ratio".
struct NamedBaseline
{
    const char* name;
    std::function<void()> run;
};
void timeAgainstBaselines(benchmark::State& state, const std::function<void()>& work,
    const std::function<void()>& baseline, const std::vector<NamedBaseline>& others);
// Adds "min" to the statistics of repeated runs (--benchmark_repetitions): ->Apply(withMin).
void withMin(benchmark::internal::Benchmark* benchmark);
} // namespace BenchSupport

// Use in place of BENCHMARK_MAIN().
#define GLIMORA_BENCHMARK_MAIN()                                                                   \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        return BenchSupport::run(argc, argv);                                                      \
    }

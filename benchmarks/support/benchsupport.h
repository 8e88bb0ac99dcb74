#pragma once

#include <benchmark/benchmark.h>

// Benchmarks run with an application object (pictures and fonts need one) in a temporary
// home, so they never touch a user's files.
namespace BenchSupport {
int run(int argc, char** argv);
}

// Use in place of BENCHMARK_MAIN().
#define GLIMORA_BENCHMARK_MAIN()                                                                   \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        return BenchSupport::run(argc, argv);                                                      \
    }

#pragma once

// The interface between the series statistics and the statistics module
// (libglimorastatistics, built from alglibtests.cpp), which alone links ALGLIB: the program
// loads ALGLIB only when the statistics of a series are first computed. Plain C functions on
// arrays of doubles, so that the module needs nothing of the program's libraries.
namespace StatisticsBackend {

// A two-sample test: its both-tails p-value in *both; false when the library refuses the
// samples.
using TwoSampleTest
    = bool (*)(const double* a, int countA, const double* b, int countB, double* both);

// The module's entry: `extern "C" const StatisticsBackend::Api* glimoraStatisticsApi()`.
struct Api
{
    TwoSampleTest studentT;
    TwoSampleTest mannWhitneyU;
};
constexpr const char* ModuleName = "statistics";
constexpr const char* EntryName = "glimoraStatisticsApi";

} // namespace StatisticsBackend

// The statistics module: ALGLIB's two-sample tests behind the interface of
// statisticsbackend.h. Only this module links ALGLIB.
#include "timeseries/statisticsbackend.h"

#include <QtGlobal>

#include <statistics.h>

namespace {

// setcontent copies the values, so the result does not depend on the caller's buffer.
alglib::real_1d_array toArray(const double* values, int count)
{
    alglib::real_1d_array array;
    array.setcontent(count, values);
    return array;
}

// Writes the two-sided p-value to both and drops the one-sided ones. ALGLIB's exception ends here
// as false, so it does not travel out through the C entry point's function table.
template<typename Test>
bool bothTails(Test test, const double* a, int countA, const double* b, int countB, double* both)
{
    double left = 1.0;
    double right = 1.0;
    try {
        test(toArray(a, countA), countA, toArray(b, countB), countB, *both, left, right);
    } catch (const alglib::ap_error&) {
        return false;
    }
    return true;
}

bool studentT(const double* a, int countA, const double* b, int countB, double* both)
{
    return bothTails(
        [](auto&&... args) { alglib::studentttest2(args...); }, a, countA, b, countB, both);
}

bool mannWhitneyU(const double* a, int countA, const double* b, int countB, double* both)
{
    return bothTails(
        [](auto&&... args) { alglib::mannwhitneyutest(args...); }, a, countA, b, countB, both);
}

} // namespace

extern "C" Q_DECL_EXPORT const StatisticsBackend::Api* glimoraStatisticsApi()
{
    // Static, so the returned pointer stays valid; the order of the two functions follows the
    // fields of Api.
    static const StatisticsBackend::Api api {&studentT, &mannWhitneyU};
    return &api;
}

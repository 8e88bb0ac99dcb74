/*
 * Cuts a labelled series into segments, summarises a segment and tests it against the stretch
 * before it. The segment bounds feed intervalStatistics and tableData, which both treat the end
 * index as excluded. The p-values come from a separately loaded statistics module, and 1 stands
 * for no result. Apart from that module's cached table, nothing is kept between calls.
 */
#include "timeseries/seriesstatistics.h"

#include "app/debuglogger.h"
#include "app/modulelibrary.h"
#include "timeseries/statisticsbackend.h"

#include <cmath>

namespace SeriesStatistics {

namespace {
// The substitute text applies only at index 0; a segment starting later begins at a labelled
// point.
QString beginLabelOf(const QVector<LinePlotValue>& values, int begin, const QString& beginText)
{
    const QString& label = values.at(begin).label;
    return begin == 0 && label.isEmpty() ? beginText : label;
}

QVector<double> withoutMissing(const QVector<double>& values)
{
    QVector<double> kept;
    kept.reserve(values.size());
    for (double value : values) {
        if (value >= LinePlotValue::MissingLimit)
            kept.append(value);
    }
    return kept;
}
} // namespace

// Ten points with labels at 3 and 7 give the segments 0 to 3, 3 to 7 and 7 to 9, each starting
// where the one before ended.
QVector<Segment> segments(
    const QVector<LinePlotValue>& values, const QString& beginText, const QString& endText)
{
    QVector<Segment> result;
    const int n = values.size();
    if (n < 2)
        return result;
    int previous = 0;
    for (int j = 1; j < n; ++j) {
        if (values.at(j).label.isEmpty())
            continue;
        result.append(
            Segment {previous, j, beginLabelOf(values, previous, beginText), values.at(j).label});
        previous = j;
    }
    // Skipped when the last point carries a label, since the loop has already closed a segment
    // there.
    if (previous < n - 1)
        result.append(
            Segment {previous, n - 1, beginLabelOf(values, previous, beginText), endText});
    return result;
}

StatLblData intervalStatistics(const QVector<LinePlotValue>& values, int begin, int end, int width)
{
    StatLblData data;
    const int n = end - begin;
    // An unusable range returns the default record, whose valueCount of 0 tells it from a real
    // mean of zero.
    if (n < 1 || n < width || begin < 0 || end > values.size())
        return data;
    int first = begin;
    int last = end;
    if (n > width && width > 0) {
        // For begin 10, end 21 and width 4 the spare 7 points give an offset of 3, so points 13 to
        // 16 are used.
        first = begin + (n - width) / 2;
        last = first + width;
    }
    int k = 0;
    double sum = 0.0;
    for (int i = first; i < last; ++i) {
        if (!values.at(i).isMissing()) {
            sum += values.at(i).value;
            ++k;
        }
    }
    if (k == 0)
        return data;
    data.valueCount = k;
    data.mean = sum / k;
    // A single value has no sample deviation; it stays 0 and the division by k - 1 is avoided.
    if (k > 1) {
        double squares = 0.0;
        for (int i = first; i < last; ++i) {
            if (!values.at(i).isMissing()) {
                const double d = values.at(i).value - data.mean;
                squares += d * d;
            }
        }
        data.deviation = std::sqrt(squares / (k - 1));
    }
    return data;
}

namespace {
// The tests of the statistics module; null, with the reason in the log, when it is missing.
const StatisticsBackend::Api* tests()
{
    // The static initialiser runs once, so a failed load is logged once and remembered; later
    // calls do not try again.
    static const StatisticsBackend::Api* api = [] {
        QString error;
        const auto* api = ModuleLibrary::api<StatisticsBackend::Api>(
            StatisticsBackend::ModuleName, StatisticsBackend::EntryName, &error);
        if (!api)
            LOG.noquote() << error;
        return api;
    }();
    return api;
}

// The both-tails p-value of one of the library's two-sample tests; 1 when it refuses them or
// the module is missing.
double bothTails(StatisticsBackend::TwoSampleTest StatisticsBackend::Api::*test,
    const QVector<double>& a, const QVector<double>& b)
{
    const StatisticsBackend::Api* api = tests();
    double both = 1.0;
    // The result is used only when the test reports success; a refusal gives 1 whatever it left in
    // the variable.
    if (!api || !(api->*test)(a.constData(), a.size(), b.constData(), b.size(), &both))
        return 1.0;
    return both;
}
} // namespace

double studentTTestP(const QVector<double>& a, const QVector<double>& b)
{
    // Decided here: the library answers 0 for two different single values.
    if (a.size() < MinTTestValues || b.size() < MinTTestValues)
        return 1.0;
    return bothTails(&StatisticsBackend::Api::studentT, a, b);
}

double mannWhitneyP(const QVector<double>& a, const QVector<double>& b)
{
    if (a.size() < MinMannWhitneyValues || b.size() < MinMannWhitneyValues)
        return 1.0;
    return bothTails(&StatisticsBackend::Api::mannWhitneyU, a, b);
}

StatTableData tableData(const QVector<LinePlotValue>& values, int begin, int end)
{
    StatTableData data;
    const int n = end - begin;
    if (n < 1 || begin < 0 || end > values.size())
        return data;
    data.before.reserve(n);
    data.segment.reserve(n);
    for (int i = begin; i < end; ++i) {
        data.segment.append(values.at(i).value);
        // For the range 5 to 15, n is 10: points 5 to 10 all pair with the first value and point
        // 14 pairs with point 4.
        data.before.append(i - n > 0 ? values.at(i - n).value : values.constFirst().value);
    }
    // Each sample is filtered on its own, so they may differ in length, while the arrays in the
    // result keep their gaps and stay aligned.
    const QVector<double> before = withoutMissing(data.before);
    const QVector<double> segment = withoutMissing(data.segment);
    data.tTestP = studentTTestP(before, segment);
    data.mannWhitneyP = mannWhitneyP(before, segment);
    // Uses the same limits as the two test functions, to tell a skipped test from a computed p of
    // 1. The flag does not show whether the module was available.
    data.tTestDone = before.size() >= MinTTestValues && segment.size() >= MinTTestValues;
    data.mannWhitneyDone
        = before.size() >= MinMannWhitneyValues && segment.size() >= MinMannWhitneyValues;
    return data;
}

} // namespace SeriesStatistics

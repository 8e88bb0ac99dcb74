#include "timeseries/seriesstatistics.h"

#include <statistics.h>

#include <cmath>

namespace SeriesStatistics {

namespace {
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

alglib::real_1d_array toArray(const QVector<double>& values)
{
    alglib::real_1d_array array;
    array.setcontent(values.size(), values.constData());
    return array;
}
} // namespace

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
    if (previous < n - 1)
        result.append(
            Segment {previous, n - 1, beginLabelOf(values, previous, beginText), endText});
    return result;
}

StatLblData intervalStatistics(const QVector<LinePlotValue>& values, int begin, int end, int width)
{
    StatLblData data;
    const int n = end - begin;
    if (n < 1 || n < width || begin < 0 || end > values.size())
        return data;
    int first = begin;
    int last = end;
    if (n > width && width > 0) {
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
    data.mean = sum / k;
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
// The both-tails p-value of one of the library's two-sample tests; 1 when it refuses them.
template<typename Test>
double bothTails(Test test, const QVector<double>& a, const QVector<double>& b)
{
    double both = 1.0;
    double left = 1.0;
    double right = 1.0;
    try {
        test(toArray(a), a.size(), toArray(b), b.size(), both, left, right);
    } catch (const alglib::ap_error&) {
        return 1.0;
    }
    return both;
}
} // namespace

double studentTTestP(const QVector<double>& a, const QVector<double>& b)
{
    // Decided here: the library answers 0 for two different single values.
    if (a.size() < 2 || b.size() < 2)
        return 1.0;
    return bothTails([](auto&&... args) { alglib::studentttest2(args...); }, a, b);
}

double mannWhitneyP(const QVector<double>& a, const QVector<double>& b)
{
    if (a.size() < 5 || b.size() < 5)
        return 1.0;
    return bothTails([](auto&&... args) { alglib::mannwhitneyutest(args...); }, a, b);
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
        data.before.append(i - n > 0 ? values.at(i - n).value : values.constFirst().value);
    }
    const QVector<double> before = withoutMissing(data.before);
    const QVector<double> segment = withoutMissing(data.segment);
    data.tTestP = studentTTestP(before, segment);
    data.mannWhitneyP = mannWhitneyP(before, segment);
    return data;
}

} // namespace SeriesStatistics

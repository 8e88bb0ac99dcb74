/*
 * Computes single values of the derived series from raw area and intensity points. The four plot
 * functions share one signature, so a plot can hold any of them as its calculation. Deviation and
 * entropy both rest on calcDevS, and only the entropy reads the state. Bad indexes, gaps and
 * near-zero means are answered with Missing, so callers need no separate error path.
 */
#include "timeseries/plotcalcfunctions.h"

#include "timeseries/timeserieskeys.h"

#include <QVariantMap>

#include <cmath>

namespace {
constexpr double Missing = LinePlotValue::DerivedMissing;
constexpr double SmallMean = 1e-6;
constexpr int DeviationWindow = 20;
constexpr int EntropyWindow = 180;
constexpr int MidAreaWindow = 20;
} // namespace

// Two passes over the window: the first finds the mean and rejects gaps, the second sums the
// squared distances from it.
double calcDevS(const QVector<LinePlotValue>* series, int n, int i)
{
    // The first n indexes stay missing, although index n - 1 would close a full window.
    if (!series || n < 2 || i < n || n > series->size() || i >= series->size())
        return Missing;
    double sum = 0.0;
    for (int k = i - n + 1; k <= i; ++k) {
        // A gap in the window leaves its spread unknown; its marker would swamp the values.
        if (series->at(k).isMissing())
            return Missing;
        sum += series->at(k).value;
    }
    const double mean = sum / n;
    if (mean <= SmallMean)
        return Missing;
    double squares = 0.0;
    for (int k = i - n + 1; k <= i; ++k) {
        const double d = series->at(k).value - mean;
        squares += d * d;
    }
    // The divisor is n - 1, which the n < 2 guard above keeps from being zero.
    return std::sqrt(squares / (n - 1));
}

double plotEncalcfunction(
    const QVector<LinePlotValue>* area, const QVector<LinePlotValue>* intensity, QVariant&, int i)
{
    if (!area || !intensity || i < 0 || i >= area->size() || i >= intensity->size())
        return Missing;
    if (area->at(i).isMissing() || intensity->at(i).isMissing())
        return Missing;
    // For example, an area of 1000 and an intensity of 20 give 0.08.
    return area->at(i).value * intensity->at(i).value * 4.0 * 1e-6;
}

double plotDevcalcfunction(
    const QVector<LinePlotValue>* area, const QVector<LinePlotValue>*, QVariant&, int i)
{
    return calcDevS(area, DeviationWindow, i);
}

double plotEntropyCalcfunction(
    const QVector<LinePlotValue>* area, const QVector<LinePlotValue>*, QVariant& state, int i)
{
    const QVariantMap map = state.toMap();
    const auto start = map.constFind(TimeSeriesKeys::StartIndex);
    if (start == map.constEnd())
        return Missing;
    // With a start index of 100 the first computed point is 280, whose window covers 101 to 280,
    // so the start point itself stays out.
    if (i <= start->toInt() + EntropyWindow - 1)
        return Missing;
    const double d180 = calcDevS(area, EntropyWindow, i);
    if (d180 < LinePlotValue::MissingLimit)
        return Missing;
    // A flat short window has a spread of zero and would divide by zero below.
    const double d20 = calcDevS(area, DeviationWindow, i);
    if (d20 < LinePlotValue::MissingLimit || std::fabs(d20) <= 1e-12)
        return Missing;
    // Equal spreads give 0; a long spread of 5 against a short one of 10 gives 50.
    return (1.0 - d180 / d20) * 100.0;
}

double plotMidAreaCalcFunction(
    const QVector<LinePlotValue>* area, const QVector<LinePlotValue>*, QVariant&, int i)
{
    if (!area || i < 0 || i >= area->size())
        return Missing;
    // The window grows at the start: index 4 averages 5 points, and from index 19 on it is 20.
    const int n = std::min(MidAreaWindow, i + 1);
    double sum = 0.0;
    for (int k = i - n + 1; k <= i; ++k) {
        if (area->at(k).isMissing())
            return Missing;
        sum += area->at(k).value;
    }
    const double mean = sum / n;
    return mean <= SmallMean ? Missing : mean;
}

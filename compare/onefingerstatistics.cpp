/*
 * Reduces a session's values to a median, two quartiles and a deviation, and joins two lists of
 * sector names position by position.
 */
#include "compare/onefingerstatistics.h"

#include "capture/mathhelpers.h"

#include <algorithm>

namespace OneFingerStatistics {

Box box(QVector<double> values)
{
    Box result;
    const int count = values.size();
    if (count == 0)
        return result;
    std::sort(values.begin(), values.end());
    const double* v = values.constData();
    result.median = findMedian(v, 0, count);
    if (count == 1) {
        // One picture has no halves and no spread.
        result.lower = result.median;
        result.upper = result.median;
        return result;
    }
    // Of five sorted values, indices 3 and 4 form the upper half and 0 and 1 the lower one, so the
    // middle value at index 2 counts in neither.
    result.upper = findMedian(v, count / 2 + count % 2, count);
    result.lower = findMedian(v, 0, count / 2);
    result.deviation = calcStDev(v, count);
    return result;
}

QStringList mergeSectorNames(QStringList names, const QStringList& other)
{
    const int shared = qMin(names.size(), other.size());
    for (int k = 0; k < shared; ++k) {
        const QString& second = other.at(k);
        if (!second.isEmpty() && second != names.at(k))
            names[k] = names.at(k) + QStringLiteral(" / ") + second;
    }
    return names;
}

} // namespace OneFingerStatistics

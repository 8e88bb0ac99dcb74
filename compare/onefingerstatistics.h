#pragma once

#include <QStringList>
#include <QVector>

// The figures of the one-finger comparison: the box of one session's values over its pictures
// and the sector list offered for sessions of persons of both sexes.
namespace OneFingerStatistics {

// Median, the quartiles (medians of the lower and upper half, without the middle value of an
// odd count) and the sample standard deviation. A single value gives a collapsed box (all
// four at the value, deviation 0); no values give zeros.
struct Box
{
    double median = 0;
    double lower = 0;
    double upper = 0;
    double deviation = 0;
};

Box box(QVector<double> values);

// The reference session's sector names, each joined with " / " to the other sex's name at
// the same position where that one is not empty and differs.
QStringList mergeSectorNames(QStringList names, const QStringList& other);

} // namespace OneFingerStatistics

#pragma once

#include "widgets/lineplotvalue.h"

#include <QString>
#include <QVector>

// Summary of one segment of a labelled series.
struct StatLblData
{
    QString label;
    double mean = 0.0;
    double deviation = 0.0;
    int duration = 0;
    int pointCount = 0;
    // The values that entered mean and deviation; none (0) means the segment has no value.
    int valueCount = 0;
};

// One segment compared with the equally long stretch just before it.
struct StatTableData
{
    QString beginLabel;
    QString endLabel;
    QVector<double> before;
    QVector<double> segment;
    double tTestP = 1.0;
    double mannWhitneyP = 1.0;
    // Whether the samples, without their missing values, were large enough for the test; a
    // test not made keeps p = 1.
    bool tTestDone = false;
    bool mannWhitneyDone = false;
};

// The labels of a series cut it into segments; these compute their counts, means, deviations
// and the two tests against the stretch before each segment. Pure functions of the points.
namespace SeriesStatistics {

// One segment [begin, end) and its labels.
struct Segment
{
    int begin = 0;
    int end = 0;
    QString beginLabel;
    QString endLabel;
};

// Every labelled point after the first closes a segment; the rest up to the last point (which
// belongs to none) is the final one, ending at "End". A first segment without a label begins
// at "Begin". No segments for fewer than two points.
QVector<Segment> segments(
    const QVector<LinePlotValue>& values, const QString& beginText, const QString& endText);

// Mean and sample deviation of the non-missing values of [begin, end) and their count; with
// width > 0 only the centred window of width points, and zeros for a segment shorter than the
// width.
StatLblData intervalStatistics(const QVector<LinePlotValue>& values, int begin, int end, int width);

// The segment's values and the window n points earlier (clamped to the first point), and
// the two-sided p-values of the pooled t-test and the Mann-Whitney U test between them.
// Missing points are left out of the tests; samples too small for a test give p = 1 and the
// test counts as not made.
StatTableData tableData(const QVector<LinePlotValue>& values, int begin, int end);

// The smallest samples the two tests are made for.
constexpr int MinTTestValues = 2;
constexpr int MinMannWhitneyValues = 5;

// Both-tails p-values of the two tests; 1 for samples too small (t-test: fewer than 2 values
// in either, Mann-Whitney: fewer than 5).
double studentTTestP(const QVector<double>& a, const QVector<double>& b);
double mannWhitneyP(const QVector<double>& a, const QVector<double>& b);

} // namespace SeriesStatistics

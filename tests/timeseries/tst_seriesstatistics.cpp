/*
 * Checks the statistics worked out over one series of points: how labels divide it into segments,
 * the mean and deviation of a segment's middle part, and two tests that compare a segment with the
 * stretch before it. The cases build their points with series(), which attaches labels by
 * position, and hand half-open index ranges to SeriesStatistics. Missing points and samples too
 * small to test have fixed expected results here rather than errors. The cases share no state, so
 * they can run in any order.
 */
#include "timeseries/seriesstatistics.h"

#include "testsupport.h"

using LabelMap = QMap<int, QString>;
// The alias is needed because the comma in QMap<int, QString> would split the macro's argument in
// two. The registration lets addColumn and QFETCH carry the map.
Q_DECLARE_METATYPE(LabelMap)

namespace {
constexpr double Missing = LinePlotValue::DerivedMissing;

// Times start at 100 and go up by 2, so a point's time differs from its index and the two can't be
// mixed up unnoticed. A position without an entry in the map gets an empty label.
QVector<LinePlotValue> series(const QVector<double>& values, const QMap<int, QString>& labels = {})
{
    QVector<LinePlotValue> points;
    for (int i = 0; i < values.size(); ++i)
        points.append(LinePlotValue(values.at(i), 100 + 2 * i, labels.value(i)));
    return points;
}

// Turns the segments into one string that a table row can state; no segments give an empty string.
// Both labels go into a single arg() call, so a percent sign in the first is not taken for a place
// marker.
QString describe(const QVector<SeriesStatistics::Segment>& segments)
{
    QStringList parts;
    for (const SeriesStatistics::Segment& s : segments)
        parts.append(
            QString("[%1,%2) %3-%4").arg(s.begin).arg(s.end).arg(s.beginLabel, s.endLabel));
    return parts.join(" ");
}

// The tolerance scales with the expected value: 0.0015 at 1e-6 allows a difference of 1.5e-9. An
// expected value of 0 would demand an exact match.
bool near(double actual, double expected, double relative)
{
    return std::fabs(actual - expected) <= relative * std::fabs(expected);
}
} // namespace

class TestSeriesStatistics : public QObject
{
    Q_OBJECT

private slots:
    void segments_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<LabelMap>("labels");
        QTest::addColumn<QString>("expected");
        // The end is exclusive and stops at the last index, so ten points close at 9, not 10. A
        // single point therefore leaves no segment at all, with or without a label.
        QTest::newRow("labels 3 and 7")
            << 10 << LabelMap {{3, "a"}, {7, "b"}} << "[0,3) Begin-a [3,7) a-b [7,9) b-End";
        QTest::newRow("label on the last point closes without an end segment")
            << 10 << LabelMap {{3, "a"}, {7, "b"}, {9, "c"}} << "[0,3) Begin-a [3,7) a-b [7,9) b-c";
        QTest::newRow("label on the first point names the beginning")
            << 6 << LabelMap {{0, "s"}, {5, "e"}} << "[0,5) s-e";
        QTest::newRow("no labels") << 6 << LabelMap {} << "[0,5) Begin-End";
        QTest::newRow("one point") << 1 << LabelMap {{0, "s"}} << "";
        QTest::newRow("empty") << 0 << LabelMap {} << "";
    }

    void segments()
    {
        QFETCH(int, count);
        QFETCH(LabelMap, labels);
        QFETCH(QString, expected);
        const auto points = series(QVector<double>(count, 1.0), labels);
        QCOMPARE(describe(SeriesStatistics::segments(points, "Begin", "End")), expected);
    }

    void intervals_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("mean");
        QTest::addColumn<double>("deviation");
        // Values 0, 1, 2, ... from the segment's start: mean and deviation of n integers.
        QTest::newRow("359 points, width 360") << 359 << 360 << 0.0 << 0.0;
        // The deviation is the sample one, dividing by n - 1, which for n consecutive integers
        // comes to sqrt(n(n+1)/12): for 360 of them sqrt(10830), about 104.07.
        QTest::newRow("360 points, all of them")
            << 360 << 360 << 179.5 << std::sqrt(360.0 * 361 / 12);
        // 401 points: the centred 360 start 20 points in, so the mean is 20 + 179.5.
        QTest::newRow("401 points, the middle 360")
            << 401 << 360 << 199.5 << std::sqrt(360.0 * 361 / 12);
        // A width of -1 takes in the whole segment, however short, where a width of 360 gives
        // zeros for 359 points.
        QTest::newRow("whole segment") << 10 << -1 << 4.5 << std::sqrt(10.0 * 11 / 12);
        QTest::newRow("one point") << 1 << -1 << 0.0 << 0.0;
    }

    void intervals()
    {
        QFETCH(int, length);
        QFETCH(int, width);
        QFETCH(double, mean);
        QFETCH(double, deviation);
        // Five large values stand before the segment, so a window that reached back past its start
        // would shift the mean visibly.
        QVector<double> values(5, 1000.0);
        for (int i = 0; i < length; ++i)
            values.append(i);
        const StatLblData data
            = SeriesStatistics::intervalStatistics(series(values), 5, 5 + length, width);
        QVERIFY(qAbs(data.mean - mean) < 1e-9);
        QVERIFY(qAbs(data.deviation - deviation) < 1e-9);
    }

    void missingPointsLeaveTheMeans()
    {
        // -1,000,000 is a value, -1,000,001 is not.
        const auto points = series({-1000000.0, -1000001.0, Missing, 2.0});
        StatLblData data = SeriesStatistics::intervalStatistics(points, 0, 4, -1);
        QCOMPARE(data.mean, (-1000000.0 + 2.0) / 2);
        // The range [1,3) holds nothing but missing points; mean and deviation are then 0 instead
        // of a division by zero.
        data = SeriesStatistics::intervalStatistics(points, 1, 3, -1);
        QCOMPARE(data.mean, 0.0);
        QCOMPARE(data.deviation, 0.0);
    }

    // Reference p-values computed independently with mpmath 1.3 (30 digits): the pooled
    // two-sample t-test as the regularised incomplete beta I_{df/(df+t^2)}(df/2, 1/2), and the
    // exact two-sided Mann-Whitney p from the full permutation distribution of U. ALGLIB
    // approximates the Mann-Whitney p within 2.2 % (relative) for samples of 5 to 100.
    void testsAgainstTheStretchBefore()
    {
        const QVector<double> before {5.1, 7.3, 6.2, 8.4, 7.5, 6.6, 5.7, 7.8};
        const QVector<double> segment {9.1, 8.2, 10.3, 7.4, 11.5, 9.6, 12.7, 8.8};
        // Indexes 0 to 7 are the stretch before, 8 to 15 the segment. The closing 0.0 at index 16
        // lies outside both, so the comparison of data.segment also shows that the end is
        // exclusive.
        auto points = series(before + segment + QVector<double> {0.0}, {{8, "L"}});
        StatTableData data = SeriesStatistics::tableData(points, 8, 16);
        QCOMPARE(data.before, before);
        QCOMPARE(data.segment, segment);
        QVERIFY2(
            near(data.tTestP, 0.00153846353341842, 1e-6), qPrintable(QString::number(data.tTestP)));
        QVERIFY2(near(data.mannWhitneyP, 0.00186480186480186, 0.05),
            qPrintable(QString::number(data.mannWhitneyP)));

        // A missing point is dropped from the tests but stays in the window.
        points[11].value = Missing; // the segment's 7.4
        data = SeriesStatistics::tableData(points, 8, 16);
        // Index 11 of the series is 8 + 3, hence position 3 of the segment. The window keeps its
        // eight entries while the tests work with seven values.
        QCOMPARE(data.segment.at(3), Missing);
        QVERIFY2(near(data.tTestP, 0.000546065719609884, 1e-6),
            qPrintable(QString::number(data.tTestP)));
        QVERIFY2(near(data.mannWhitneyP, 0.000621600621600622, 0.05),
            qPrintable(QString::number(data.mannWhitneyP)));

        // The first segment is compared with copies of the first value.
        data = SeriesStatistics::tableData(points, 0, 8);
        QCOMPARE(data.before, QVector<double>(8, 5.1));
    }

    void smallSamples_data()
    {
        QTest::addColumn<QVector<double>>("a");
        QTest::addColumn<QVector<double>>("b");
        QTest::addColumn<double>("tTest");
        QTest::addColumn<double>("mannWhitney");
        // Each row has a sample of fewer than five values, and the Mann-Whitney p is 1.0
        // throughout. The t-test also falls back to 1.0 for one value each, where 1 + 1 - 2 leaves
        // no degrees of freedom.
        QTest::newRow("two different single values")
            << QVector<double> {1} << QVector<double> {5} << 1.0 << 1.0;
        QTest::newRow("no values") << QVector<double> {} << QVector<double> {1, 2} << 1.0 << 1.0;
        QTest::newRow("four each")
            << QVector<double> {1, 2, 3, 4} << QVector<double> {1, 2, 3, 4} << 1.0 << 1.0;
        // Without any spread t can't be computed, so the means decide alone: equal ones give p =
        // 1, different ones p = 0.
        QTest::newRow("no spread, equal means")
            << QVector<double> {3, 3, 3} << QVector<double> {3, 3} << 1.0 << 1.0;
        QTest::newRow("no spread, other means")
            << QVector<double> {3, 3, 3} << QVector<double> {4, 4} << 0.0 << 1.0;
    }

    void smallSamples()
    {
        QFETCH(QVector<double>, a);
        QFETCH(QVector<double>, b);
        QFETCH(double, tTest);
        QFETCH(double, mannWhitney);
        QCOMPARE(SeriesStatistics::studentTTestP(a, b), tTest);
        QCOMPARE(SeriesStatistics::mannWhitneyP(a, b), mannWhitney);
    }

    void oneMissingPointSegment()
    {
        // The segment [0,1) has no points before it, so it is compared with a copy of its own
        // first value, which is missing too. Both tests are left without values and report 1.0.
        const auto points = series({Missing, 4.0, 5.0}, {{1, "x"}});
        const StatTableData data = SeriesStatistics::tableData(points, 0, 1);
        QCOMPARE(data.before, QVector<double> {Missing});
        QCOMPARE(data.tTestP, 1.0);
        QCOMPARE(data.mannWhitneyP, 1.0);
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestSeriesStatistics)
#include "tst_seriesstatistics.moc"

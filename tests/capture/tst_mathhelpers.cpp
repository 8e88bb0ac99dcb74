/*
 * Checks the angle, statistics, percentage, Gaussian noise and point-to-ellipse functions against
 * values worked out by hand or found independently. The table-driven tests feed rows of inputs and
 * expected results to one short body, while the others call the functions directly. Random draws
 * are made repeatable by seeding with srand, and where leftover state would matter they run in new
 * threads. Ellipse distances are checked twice: against exact examples, and against a slow search
 * that shares no code with the function under test.
 */
#include "capture/mathhelpers.h"

#include "testsupport.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <thread>
#include <vector>

namespace {
// Nearest point of the axis-aligned ellipse by a fine search over its parameter.
double bruteForceDistance(double u, double v, double a, double b, double& nx, double& ny)
{
    // The coarse scan comes first because the distance can have more than one local minimum around
    // the ellipse. It picks the right valley, which the later narrowing could not do by itself.
    double best = std::numeric_limits<double>::max();
    double bestT = 0;
    constexpr int Steps = 20000;
    for (int i = 0; i < Steps; ++i) {
        const double t = 2 * M_PI * i / Steps;
        const double d = std::hypot(a * std::cos(t) - u, b * std::sin(t) - v);
        if (d < best) {
            best = d;
            bestT = t;
        }
    }
    // Refine around the best sample.
    double lo = bestT - 2 * M_PI / Steps;
    double hi = bestT + 2 * M_PI / Steps;
    // Ternary search: each pass drops the third next to the worse probe, leaving 2/3 of the
    // interval. After 100 passes the factor is about 2.5e-18, so the width is down to the rounding
    // of a double.
    for (int k = 0; k < 100; ++k) {
        const double m1 = lo + (hi - lo) / 3;
        const double m2 = hi - (hi - lo) / 3;
        const double d1 = std::hypot(a * std::cos(m1) - u, b * std::sin(m1) - v);
        const double d2 = std::hypot(a * std::cos(m2) - u, b * std::sin(m2) - v);
        if (d1 < d2)
            hi = m2;
        else
            lo = m1;
    }
    const double t = (lo + hi) / 2;
    nx = a * std::cos(t);
    ny = b * std::sin(t);
    return std::hypot(nx - u, ny - v);
}
} // namespace

// Qt Test runs the private slots as tests, except that one ending in _data fills the table for its
// namesake. QFETCH looks columns up by name and type, so both must match the addColumn calls.
class TestMathHelpers : public QObject
{
    Q_OBJECT

private slots:
    void angularSize_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("size");
        // The size runs from a forward to b, through 0 if needed: π/2 up to 2π plus π/4 gives
        // 3π/4.
        QTest::newRow("across 0") << 3 * M_PI / 2 << M_PI / 4 << 3 * M_PI / 4;
        // A difference of exactly 2π must not fold to 0, or a full circle would look the same as
        // the empty arc in the next row.
        QTest::newRow("full circle stays") << 0.0 << 2 * M_PI << 2 * M_PI;
        QTest::newRow("empty") << 1.0 << 1.0 << 0.0;
        QTest::newRow("forward") << 0.5 << 2.0 << 1.5;
        // The result is never negative here: −5π plus three turns of 2π is π.
        QTest::newRow("several turns back") << 0.0 << -5 * M_PI << M_PI;
        QTest::newRow("several turns on") << 0.0 << 5 * M_PI << M_PI;
        // The expected value comes from fmod, so a huge angle has to be reduced in one go rather
        // than by repeated subtraction of 2π.
        QTest::newRow("absurd angle") << 0.0 << 1e300 << std::fmod(1e300, 2 * M_PI);
    }
    void angularSize()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, size);
        QVERIFY2(std::fabs(getAngularSize(a, b) - size) < 1e-12,
            qPrintable(QString::number(getAngularSize(a, b))));
    }

    void containAngle_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("c");
        QTest::addColumn<bool>("inside");
        // The arc is half-open, from a up to but not including b, so adjoining arcs do not both
        // claim their shared edge.
        QTest::newRow("end excluded") << 0.5 << 1.0 << 1.0 << false;
        QTest::newRow("start included") << 0.5 << 1.0 << 0.5 << true;
        // When a is greater than b the arc passes through 0: from 6.0 to 0.5 it holds 6.2 and 0.2,
        // but not 3.0.
        QTest::newRow("wrapping, after 0") << 6.0 << 0.5 << 0.2 << true;
        QTest::newRow("wrapping, before 2π") << 6.0 << 0.5 << 6.2 << true;
        QTest::newRow("wrapping, outside") << 6.0 << 0.5 << 3.0 << false;
        QTest::newRow("wrapping, end excluded") << 6.0 << 0.5 << 0.5 << false;
        QTest::newRow("before the arc") << 0.5 << 1.0 << 0.4 << false;
    }
    void containAngle()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, c);
        QFETCH(bool, inside);
        QCOMPARE(isContainAngle(a, b, c), inside);
    }

    void meansAndSpreads()
    {
        const int ints[] = {1, 2, 4};
        QCOMPARE(calcMid(ints, 3), 7.0 / 3);
        QCOMPARE(calcMid(ints, 0), 0.0);
        const double values[] = {2, 4, 4, 4, 5, 5, 7, 9};
        QCOMPARE(calcMidD(values, 8), 5.0);
        QCOMPARE(calcMidD(values, -1), 0.0);
        // The squared distances from the mean 5 add up to 32, and the divisor is 7, not 8: this is
        // the sample deviation with n − 1.
        QVERIFY(std::fabs(calcStDev(values, 8) - std::sqrt(32.0 / 7)) < 1e-12);
        QCOMPARE(calcStDev(values, 0), 0.0);

        double deviation = -1;
        double mean = -1;
        calcRMSandAverage(values, 8, deviation, mean);
        QCOMPARE(mean, 5.0);
        QCOMPARE(deviation, calcStDev(values, 8));
        // Both outputs still hold results of the previous call, so the zeros below prove that an
        // empty input overwrites them.
        calcRMSandAverage(values, 0, deviation, mean);
        QCOMPARE(mean, 0.0);
        QCOMPARE(deviation, 0.0);
    }

    void singleValueHasNoSpread()
    {
        const double seven = 7;
        double deviation = -1;
        double mean = -1;
        calcRMSandAverage(&seven, 1, deviation, mean);
        QCOMPARE(mean, 7.0);
        QCOMPARE(deviation, 0.0);
        // 0/0 would poison the box plots and axes that use it.
        const double sd = calcStDev(&seven, 1);
        QVERIFY(!std::isnan(sd));
        QCOMPARE(sd, 0.0);
    }

    void median_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<double>("median");
        // The range includes from and excludes to. Here 0 to 4 covers all four values and gives (2
        // + 3) / 2, while 1 to 4 covers 2, 3, 4 and gives 3.
        QTest::newRow("even") << 0 << 4 << 2.5;
        QTest::newRow("odd") << 1 << 4 << 3.0;
        QTest::newRow("one") << 2 << 3 << 3.0;
        QTest::newRow("lower half") << 0 << 2 << 1.5;
        QTest::newRow("empty") << 2 << 2 << 0.0;
        QTest::newRow("reversed") << 3 << 1 << 0.0;
    }
    void median()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(double, median);
        const double sorted[] = {1, 2, 3, 4};
        QCOMPARE(findMedian(sorted, from, to), median);
    }

    void percents_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("result");
        // 0 getRelError(mean a, deviation b), 1 getPercent, 2 getPercentDiff, 3 absolute
        QTest::newRow("relative error, zero mean") << 0 << 0.0 << 5.0 << 100.0;
        QTest::newRow("relative error") << 0 << 10.0 << 2.0 << 20.0;
        QTest::newRow("relative error, negative mean") << 0 << -10.0 << 2.0 << -20.0;
        // The first value's share of the sum: 1 / (1 + 3) is 25 %. A zero sum yields 100 instead
        // of a division by zero.
        QTest::newRow("percent") << 1 << 1.0 << 3.0 << 25.0;
        QTest::newRow("percent of nothing") << 1 << 0.0 << 0.0 << 100.0;
        // The difference is taken relative to half the sum: 40 / 30 would be 133 %, which is cut
        // to 100. For 11 and 9 it is 2 / 10, so 20 % passes unchanged.
        QTest::newRow("diff limited up") << 2 << 50.0 << 10.0 << 100.0;
        QTest::newRow("diff limited down") << 2 << 10.0 << 50.0 << -100.0;
        QTest::newRow("diff inside") << 2 << 11.0 << 9.0 << 20.0;
        QTest::newRow("diff inside, negative") << 2 << 9.0 << 11.0 << -20.0;
        QTest::newRow("diff of nothing") << 2 << 0.0 << 0.0 << 100.0;
        QTest::newRow("absolute diff limited") << 3 << 30.0 << 10.0 << 100.0;
        QTest::newRow("absolute diff") << 3 << 9.0 << 11.0 << 20.0;
        QTest::newRow("absolute diff of nothing") << 3 << 0.0 << 0.0 << 100.0;
        QTest::newRow("diff of a negative sum") << 3 << -5.0 << 1.0 << 100.0;
    }
    void percents()
    {
        QFETCH(int, function);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, result);
        double got = 0;
        switch (function) {
        case 0:
            got = getRelError(a, b);
            break;
        case 1:
            got = getPercent(a, b);
            break;
        // Functions 2 and 3 share this call; only 3 asks for the absolute difference.
        default:
            got = getPercentDiff(a, b, function == 3);
        }
        QVERIFY2(std::fabs(got - result) < 1e-9, qPrintable(QString::number(got)));
    }

    void highPercent()
    {
        QVERIFY(isHighPerc(12, 10, 0.1));
        // The limit itself does not count as high: 11 is exactly 10 % above 10. The next check
        // shows that deviations downwards count too, and the last that a zero reference never
        // does.
        QVERIFY(!isHighPerc(11, 10, 0.1));
        QVERIFY(isHighPerc(8, 10, 0.1));
        QVERIFY(!isHighPerc(100, 0, 0.1));
    }

    void gaussianKeepsSecondValue()
    {
        // A new thread starts with an empty keeper.
        double first = 0;
        double kept = 0;
        double again = 0;
        double otherThread = 0;
        std::thread([&] {
            std::srand(42);
            first = gaussian();
            std::srand(42);
            kept = gaussian(); // draws nothing
            again = gaussian(); // draws the first pair again
            // Seeding happens in the outer thread but the draw in the inner one, so the comparison
            // relies on both sharing one rand sequence.
            std::srand(42);
            std::thread([&] { otherThread = gaussian(); }).join();
        }).join();
        QCOMPARE(again, first);
        QVERIFY(kept != first);
        // The keeper of the first thread was full, yet the second one drew its own pair.
        QCOMPARE(otherThread, first);
    }

    void gaussianDistribution()
    {
        std::srand(7);
        constexpr int N = 20000;
        std::vector<double> values(N);
        for (double& v : values)
            v = gaussian();
        double deviation = 0;
        double mean = 0;
        calcRMSandAverage(values.data(), N, deviation, mean);
        // With 20000 values the standard error of the mean is about 0.007, so 0.05 leaves a wide
        // margin around the expected mean 0 and deviation 1.
        QVERIFY2(std::fabs(mean) < 0.05, qPrintable(QString::number(mean)));
        QVERIFY2(std::fabs(deviation - 1) < 0.05, qPrintable(QString::number(deviation)));
    }

    void noiseTableClamps()
    {
        // Fresh threads start with an empty keeper: both tables get the same draws.
        std::array<unsigned char, NoiseTableSize> bound {};
        std::array<unsigned char, NoiseTableSize> capped {};
        std::thread([&] {
            std::srand(3);
            bound = drawNoiseTable(NoiseClamp::Bound);
        }).join();
        std::thread([&] {
            std::srand(3);
            capped = drawNoiseTable(NoiseClamp::ByteCap);
        }).join();
        // The checks stay outside the thread lambdas because a failing Qt Test macro returns from
        // the function it stands in, which has to be the test slot.
        int negative = 0;
        double sum = 0;
        for (std::size_t i = 0; i < bound.size(); ++i) {
            QVERIFY(bound[i] <= NoiseMax && capped[i] <= NoiseMax);
            // The rules part only where a draw falls below 0.
            if (bound[i] != capped[i]) {
                // A draw of g = −2.4 gives −2: Bound lifts it to 0, whereas ByteCap ends at the
                // maximum.
                QCOMPARE(int(bound[i]), 0);
                QCOMPARE(capped[i], NoiseMax);
                ++negative;
            }
            sum += bound[i];
        }
        // trunc(g × 5 + 10) is below 0 for about 1.4 % of the draws; its mean is about 9.5.
        QVERIFY2(negative > 3 && negative < 40, qPrintable(QString::number(negative)));
        QVERIFY2(sum / NoiseTableSize > 9 && sum / NoiseTableSize < 10,
            qPrintable(QString::number(sum / NoiseTableSize)));
    }

    void ellipseDistanceExamples_data()
    {
        QTest::addColumn<double>("u");
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("distance");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        // The two ends of the short axis are equally near; the positive one is expected. For the
        // centre of a circle, where every point is equally near, (2, 0) is expected.
        QTest::newRow("centre") << 0.0 << 0.0 << 5.0 << 3.0 << 3.0 << 0.0 << 3.0;
        QTest::newRow("on the long axis, outside")
            << 10.0 << 0.0 << 5.0 << 3.0 << 5.0 << 5.0 << 0.0;
        QTest::newRow("on the short axis, mirrored")
            << 0.0 << -7.0 << 5.0 << 3.0 << 4.0 << 0.0 << -3.0;
        QTest::newRow("transposed axes") << 0.0 << 10.0 << 3.0 << 5.0 << 5.0 << 0.0 << 5.0;
        // The point (3, 4) is 5 from the centre, so the distance is 5 − 2 = 3 and the nearest
        // point is (3, 4) scaled by 2/5.
        QTest::newRow("circle") << 3.0 << 4.0 << 2.0 << 2.0 << 3.0 << 1.2 << 1.6;
        QTest::newRow("circle centre") << 0.0 << 0.0 << 2.0 << 2.0 << 2.0 << 2.0 << 0.0;
    }
    void ellipseDistanceExamples()
    {
        QFETCH(double, u);
        QFETCH(double, v);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, distance);
        QFETCH(double, x);
        QFETCH(double, y);
        // Values no case expects, so an output left unwritten is noticed.
        int iterations = -5;
        double nx = 99;
        double ny = 99;
        const double d
            = distancePointEllipse(u, v, a, b, std::ldexp(1.0, -52), 1000, iterations, nx, ny);
        QVERIFY2(std::fabs(d - distance) < 1e-9, qPrintable(QString::number(d)));
        QVERIFY2(std::fabs(nx - x) < 1e-9 && std::fabs(ny - y) < 1e-9,
            qPrintable(QStringLiteral("%1 %2").arg(nx).arg(ny)));
        // All these cases must be solved directly, without entering the iteration.
        QCOMPARE(iterations, 0);
    }

    void ellipseDistanceAgainstSearch()
    {
        const double axes[][2] = {{5, 3}, {3, 5}, {100, 40}, {10, 9.5}};
        // Points on the long axis take two paths. For axes 5 and 3 the limit is (25 − 9) / 5 =
        // 3.2: from (4.9, 0) the nearest point is the vertex (5, 0), but from (3, 0) it lies off
        // the axis at x = 25 × 3 / 16 = 4.6875.
        const double points[][2] = {{1, 1}, {-2, 0.5}, {7, -4}, {-0.3, -8}, {150, 20}, {3, 0},
            {4.9, 0}, {-1, 0}, {0.01, 2.0}, {60, -30}};
        for (const auto& ax : axes) {
            for (const auto& p : points) {
                int iterations = 0;
                double x = 0;
                double y = 0;
                const double d = distancePointEllipse(
                    p[0], p[1], ax[0], ax[1], std::ldexp(1.0, -52), 1000, iterations, x, y);
                double bx = 0;
                double by = 0;
                const double expected = bruteForceDistance(p[0], p[1], ax[0], ax[1], bx, by);
                const QByteArray where = QStringLiteral("axes %1 %2 point %3 %4: %5 vs %6")
                                             .arg(ax[0])
                                             .arg(ax[1])
                                             .arg(p[0])
                                             .arg(p[1])
                                             .arg(d)
                                             .arg(expected)
                                             .toUtf8();
                QVERIFY2(iterations >= 0, where.constData());
                // The nearest points themselves are not compared, since a point on an axis can
                // have two mirrored ones. The tolerance is absolute up to a distance of 1 and
                // relative beyond it.
                QVERIFY2(
                    std::fabs(d - expected) < 1e-6 * std::max(1.0, expected), where.constData());
                // The returned point lies on the ellipse and at the returned distance.
                QVERIFY2(std::fabs(x * x / (ax[0] * ax[0]) + y * y / (ax[1] * ax[1]) - 1) < 1e-6,
                    where.constData());
                QVERIFY2(std::fabs(std::hypot(x - p[0], y - p[1]) - d) < 1e-6, where.constData());
            }
        }
    }

    void ellipseDistanceWithoutIterations()
    {
        int iterations = 0;
        double x = 1;
        double y = 1;
        // With an iteration limit of 0 the function reports failure through a count of −1 and the
        // lowest double, which cannot be mistaken for a distance.
        const double d = distancePointEllipseSpecial(1, 1, 5, 3, 1e-12, 0, iterations, x, y);
        QCOMPARE(iterations, -1);
        QCOMPARE(d, std::numeric_limits<double>::lowest());
    }
};

// The moc include has to follow the class, because Q_OBJECT is used in a source file rather than a
// header.
GLIMORA_TEST_GUILESS_MAIN(TestMathHelpers)
#include "tst_mathhelpers.moc"

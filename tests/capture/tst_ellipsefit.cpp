/*
 * Checks the ellipse fit on contour points and the small matrix routines declared with it. Points,
 * either sampled from a known ellipse or listed by hand, are packed into a CalcParams record,
 * calcEllipse() works on that record in place, and the tests read the centre, half axes and angle
 * back from it. The record starts with marker values, so a test can tell a field that was left
 * alone from one that was written. The matrix tests use small matrices whose results can be worked
 * out by hand.
 */
#include "capture/findellipse.h"
#include "capture/statistics.h"

#include "syntheticframe.h"
#include "testsupport.h"

#include <cmath>
#include <vector>

namespace {

// Both lists must have the same length, since ys is read at every index of xs. The contour gets at
// least 360 entries even for fewer points; contourCount tells how many of them hold data.
CalcParams recordWithPoints(const std::vector<int>& xs, const std::vector<int>& ys)
{
    CalcParams r;
    r.contour.resize(std::max<std::size_t>(xs.size(), 360));
    for (std::size_t i = 0; i < xs.size(); ++i) {
        r.contour[i].innerX = xs[i];
        r.contour[i].innerY = ys[i];
    }
    r.contourCount = int(xs.size());
    // Values that show whether the fit wrote anything.
    r.cx = -7;
    r.cy = -8;
    r.axisA = -9;
    r.axisB = -10;
    r.theta = -11;
    return r;
}

// Difference of two directions, modulo a full turn.
double angleDistance(double a, double b)
{
    // With 350° and 10° the remainder is 340°, and the smaller of 340° and 360° - 340° gives the
    // true distance of 20°.
    const double d = std::fmod(std::fabs(a - b), 2 * M_PI);
    return std::min(d, 2 * M_PI - d);
}

// Fills row by row: for n = 3 the sixth value, i = 5, goes to row 1, column 2. The list may hold
// at most n * n values.
CMatrix matrix(int n, std::initializer_list<double> values)
{
    CMatrix m(n, n);
    int i = 0;
    for (const double v : values) {
        m(i / n, i % n) = v;
        ++i;
    }
    return m;
}

} // namespace

class TestEllipseFit : public QObject
{
    Q_OBJECT

private slots:
    void knownEllipses_data()
    {
        QTest::addColumn<QList<double>>(
            "ellipse"); // cx, cy, long half axis, short, its direction (degrees)
        QTest::addColumn<double>("noise");
        QTest::addColumn<QList<double>>("expected"); // axisA, axisB, theta (degrees)
        // Adds each shape twice, with exact and with disturbed points, so the nine shapes below
        // make 18 rows.
        const auto add = [](const char* name, QList<double> e, QList<double> expected) {
            for (const double noise : {0.0, 0.8})
                QTest::addRow("%s, noise %.1f", name, noise) << e << noise << expected;
        };
        // The 270 is not compared for a circle, which has no long axis; the test expects exactly
        // DefaultTheta instead.
        add("circle", {100, 80, 50, 50, 0}, {50, 50, 270});
        add("upright", {185, 142, 60, 40, 90}, {60, 40, 270});
        // A direction within 30° of the horizontal turns to the short axis.
        add("lying", {185, 142, 60, 40, 0}, {40, 60, 270});
        // When the long axis is kept as axis A, theta is its opposite end: 45° becomes 45 + 180 =
        // 225°.
        add("down right", {150, 120, 60, 40, 45}, {60, 40, 225});
        add("steep left", {200, 150, 80, 45, 120}, {80, 45, 300});
        // 170° is only 10° off the horizontal, so axis A becomes the short one, 35, and theta
        // turns by a quarter: 170 + 90 = 260°.
        add("nearly lying", {90, 200, 55, 35, 170}, {35, 55, 260});
        // -70° is the same line as 110°, and 110 + 180 gives 290°.
        add("negative direction", {300, 60, 70, 50, -70}, {70, 50, 290});
        add("long and thin", {185, 142, 100, 30, 60}, {100, 30, 240});
        add("small", {40, 30, 12, 8, 80}, {12, 8, 260});
    }
    void knownEllipses()
    {
        QFETCH(QList<double>, ellipse);
        QFETCH(double, noise);
        QFETCH(QList<double>, expected);
        std::vector<int> xs;
        std::vector<int> ys;
        sampleEllipse(ellipse[0], ellipse[1], ellipse[2], ellipse[3], ellipse[4] * M_PI / 180, 360,
            noise, 11, xs, ys);
        CalcParams r = recordWithPoints(xs, ys);
        calcEllipse(r);
        // The sampled points are whole numbers and so lie slightly off the curve even without
        // noise, which is why the exact rows need a margin too.
        const double centreTolerance = noise > 0 ? 0.6 : 0.3;
        const double axisTolerance = noise > 0 ? 1.5 : 0.8;
        const QByteArray got = QStringLiteral("%1 %2 %3 %4 %5°")
                                   .arg(r.cx)
                                   .arg(r.cy)
                                   .arg(r.axisA)
                                   .arg(r.axisB)
                                   .arg(r.theta * 180 / M_PI)
                                   .toUtf8();
        QVERIFY2(std::fabs(r.cx - ellipse[0]) < centreTolerance, got.constData());
        QVERIFY2(std::fabs(r.cy - ellipse[1]) < centreTolerance, got.constData());
        QVERIFY2(std::fabs(r.axisA - expected[0]) < axisTolerance, got.constData());
        QVERIFY2(std::fabs(r.axisB - expected[1]) < axisTolerance, got.constData());
        if (ellipse[2] == ellipse[3])
            QCOMPARE(r.theta, DefaultTheta);
        else
            QVERIFY2(angleDistance(r.theta, expected[2] * M_PI / 180) < (noise > 0 ? 0.06 : 0.02),
                got.constData());
    }

    void degenerate_data()
    {
        QTest::addColumn<QList<int>>("points"); // x, y, x, y, ...
        QTest::addColumn<QList<double>>("expected"); // cx, cy, axisA, axisB, theta
        QTest::newRow("five points change nothing") << QList<int> {
            0, 0, 10, 0, 10, 10, 0, 10, 5, 12} << QList<double> {-7, -8, -9, -10, -11};
        // Seven points are enough to start a fit, unlike the five above, so the axes and theta are
        // overwritten while the centre keeps its markers. The bounding box has no height, and the
        // axes become -1. The diagonal line below has a box of 100 by 100 and so gets half axes of
        // 50.
        QTest::newRow("horizontal line") << QList<int> {0, 5, 10, 5, 20, 5, 30, 5, 40, 5, 50, 5, 60,
            5} << QList<double> {-7, -8, -1, -1, DefaultTheta};
        // The bounding box gives the half axes when no ellipse fits.
        QTest::newRow("diagonal line") << QList<int> {0, 0, 20, 20, 40, 40, 60, 60, 80, 80, 100,
            100, 50, 50} << QList<double> {-7, -8, 50, 50, DefaultTheta};
        QTest::newRow("one point") << QList<int> {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}
                                   << QList<double> {-7, -8, -1, -1, DefaultTheta};
        // A fit whose half axes come out imaginary (not a number) gives no ellipse.
        QTest::newRow("imaginary axes") << QList<int> {6, 5, 18, 11, 12, 16, 4, 17, 5, 2, 0, 14}
                                        << QList<double> {qQNaN(), qQNaN(), -1, -1, qQNaN()};
    }
    // NaN in the expected list means that any finite value will do; every other entry must match.
    void degenerate()
    {
        QFETCH(QList<int>, points);
        QFETCH(QList<double>, expected);
        std::vector<int> xs;
        std::vector<int> ys;
        // Takes the flat list in pairs; a last value without a partner would be dropped.
        for (int i = 0; i + 1 < points.size(); i += 2) {
            xs.push_back(points[i]);
            ys.push_back(points[i + 1]);
        }
        CalcParams r = recordWithPoints(xs, ys);
        calcEllipse(r);
        const double got[] = {r.cx, r.cy, r.axisA, r.axisB, r.theta};
        for (int i = 0; i < 5; ++i) {
            QVERIFY(std::isfinite(got[i]));
            if (!std::isnan(expected[i]))
                QCOMPARE(got[i], expected[i]);
        }
    }

    // Half axes of 2 are too small to be accepted and are reported as -1, whereas the "small" row
    // above, 12 by 8, must pass.
    void tinyCircleHasNoAxes()
    {
        std::vector<int> xs;
        std::vector<int> ys;
        sampleEllipse(50, 50, 2, 2, 0, 360, 0, 1, xs, ys);
        CalcParams r = recordWithPoints(xs, ys);
        calcEllipse(r);
        QCOMPARE(r.axisA, -1.0);
        QCOMPARE(r.axisB, -1.0);
    }

    void cholesky()
    {
        // A = L Lᵀ with L = [[2, 0, 0], [1, 3, 0], [4, 5, 6]].
        CMatrix a = matrix(3, {4, 2, 8, 2, 10, 19, 8, 19, 77});
        CMatrix l(3, 3);
        choldc(a, l);
        // Row by row, including the zeros above the diagonal. By hand: 10 = 1² + 3² and 77 = 4² +
        // 5² + 6². The comparison uses an absolute margin because QCOMPARE's relative tolerance
        // for doubles does not help where 0 is expected.
        const double expected[] = {2, 0, 0, 1, 3, 0, 4, 5, 6};
        for (int i = 0; i < 9; ++i)
            QVERIFY(std::fabs(l(i / 3, i % 3) - expected[i]) < 1e-12);
    }

    void inverseMatrix()
    {
        // The first two diagonal elements are 0, so an elimination that never exchanged rows would
        // divide by zero.
        const CMatrix a = matrix(3, {0, 2, 0, 1, 0, 0, 0, 0, 4});
        CMatrix b(3, 3);
        QCOMPARE(inverse(a, b, 3), 0);
        const double expected[] = {0, 1, 0, 0.5, 0, 0, 0, 0, 0.25};
        for (int i = 0; i < 9; ++i)
            QCOMPARE(b(i / 3, i % 3), expected[i]);
        // The second row is twice the first, so the determinant is 1 * 4 - 2 * 2 = 0. The call
        // must return -1, and the 7 checked in the output must survive.
        const CMatrix singular = matrix(2, {1, 2, 2, 4});
        CMatrix untouched = matrix(2, {7, 7, 7, 7});
        QCOMPARE(inverse(singular, untouched, 2), -1);
        QCOMPARE(untouched(1, 1), 7.0);
    }

    void products()
    {
        const CMatrix a = matrix(2, {1, 2, 3, 4});
        const CMatrix b = matrix(2, {5, 6, 7, 8});
        // The 9s must be replaced, not added to: the first element is 1 * 5 + 2 * 7 = 19. The same
        // matrix then receives the other two products, whose first elements are 1 * 5 + 2 * 6 = 17
        // with B transposed and 1 * 5 + 3 * 7 = 26 with A transposed.
        CMatrix c = matrix(2, {9, 9, 9, 9});
        AperB(a, b, c);
        QCOMPARE(
            (QList<double> {c(0, 0), c(0, 1), c(1, 0), c(1, 1)}), (QList<double> {19, 22, 43, 50}));
        AperB_T(a, b, c);
        QCOMPARE(
            (QList<double> {c(0, 0), c(0, 1), c(1, 0), c(1, 1)}), (QList<double> {17, 23, 39, 53}));
        A_TperB(a, b, c);
        QCOMPARE(
            (QList<double> {c(0, 0), c(0, 1), c(1, 0), c(1, 1)}), (QList<double> {26, 30, 38, 44}));
    }

    void eigenvalues()
    {
        const CMatrix original = matrix(3, {2, 1, 0, 1, 2, 0, 0, 0, 5});
        // jacobi() gets a copy, so the check of the eigenvectors can still use the original values
        // whatever happens to its argument.
        CMatrix a = original;
        std::vector<double> d;
        CMatrix v(3, 3);
        jacobi(a, 3, d, v);
        // The eigenvalues may come in any order, so a sorted copy is compared with 1, 3 and 5. The
        // order of d itself must stay, because d[k] belongs to column k of V.
        std::vector<double> sorted = d;
        std::sort(sorted.begin(), sorted.end());
        QVERIFY(std::fabs(sorted[0] - 1) < 1e-12);
        QVERIFY(std::fabs(sorted[1] - 3) < 1e-12);
        QVERIFY(std::fabs(sorted[2] - 5) < 1e-12);
        // The columns of V are the eigenvectors.
        for (int k = 0; k < 3; ++k) {
            for (int i = 0; i < 3; ++i) {
                double av = 0;
                for (int j = 0; j < 3; ++j)
                    av += original(i, j) * v(j, k);
                QVERIFY(std::fabs(av - d[std::size_t(k)] * v(i, k)) < 1e-12);
            }
        }
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestEllipseFit)
#include "tst_ellipsefit.moc"

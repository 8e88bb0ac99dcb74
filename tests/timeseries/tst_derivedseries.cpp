/*
 * Feeds made-up series to four calculation functions and compares the results with values that can
 * be worked out by hand. Each row of values_data names a function, its two series, a state and an
 * index; values looks the function up by that name and calls it through the signature the four
 * share. Points that can have no result are expected to give the Missing marker. A separate test
 * calls calcDevS directly with windows that the series cannot fill.
 */
#include "timeseries/plotcalcfunctions.h"

#include "testsupport.h"

#include <QVariantMap>

#include <cmath>
#include <functional>

// Lets QVector<LinePlotValue> serve as a column type of the test table.
Q_DECLARE_METATYPE(LinePlotValue)

namespace {
// values() subtracts expected from actual, so the marker has to be a finite number: with NaN the
// rows expecting it could not pass.
constexpr double Missing = LinePlotValue::DerivedMissing;

QVector<LinePlotValue> series(int count, const std::function<double(int)>& value)
{
    QVector<LinePlotValue> points;
    for (int k = 0; k < count; ++k)
        points.append(LinePlotValue(value(k), 1000 + k));
    return points;
}

QVariant startAt(int index)
{
    return QVariantMap {{"startindex", index}};
}
} // namespace

class TestDerivedSeries : public QObject
{
    Q_OBJECT

private slots:
    // Reference values: the sample deviation of n consecutive integers is sqrt(n (n + 1) / 12),
    // so sqrt(35) = 5.9161 for 20 and sqrt(2715) = 52.1057 for 180.
    void values_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QVector<LinePlotValue>>("area");
        QTest::addColumn<QVector<LinePlotValue>>("intensity");
        QTest::addColumn<QVariant>("state");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("expected");

        const auto rising = series(400, [](int k) { return k + 1.0; });
        const auto constant = series(400, [](int) { return 500.0; });
        const auto zeros = series(400, [](int) { return 0.0; });
        auto gap = rising;
        gap[10].value = Missing;
        const auto fifty = series(400, [](int) { return 50.0; });
        const auto hundred = series(400, [](int) { return 100.0; });
        const QVariant none;

        // Index 19 is already the twentieth point, yet no value is expected before index 20.
        QTest::newRow("deviation before a full window")
            << "dev" << rising << fifty << none << 19 << Missing;
        QTest::newRow("deviation of 20 integers")
            << "dev" << rising << fifty << none << 20 << std::sqrt(35.0);
        QTest::newRow("deviation of a constant") << "dev" << constant << fifty << none << 20 << 0.0;
        // A level series has deviation 0, but one made of zeros counts as having no data.
        QTest::newRow("deviation of zeros") << "dev" << zeros << fifty << none << 30 << Missing;
        QTest::newRow("deviation over a gap") << "dev" << gap << fifty << none << 25 << Missing;
        // The window is the 20 points ending at the index. At 30 it covers points 11 to 30 and is
        // the first one clear of the gap at 10; at 25 it still covers points 6 to 25.
        QTest::newRow("deviation after the gap")
            << "dev" << gap << fifty << none << 30 << std::sqrt(35.0);

        QTest::newRow("entropy before 180")
            << "ent" << rising << fifty << startAt(0) << 179 << Missing;
        // Compares the deviation over 180 points with that over 20: 52.1057 / 5.9161 = 8.8075,
        // which gives about -780.75.
        QTest::newRow("entropy at 180") << "ent" << rising << fifty << startAt(0) << 180
                                        << (1.0 - std::sqrt(2715.0) / std::sqrt(35.0)) * 100.0;
        // Index 279 is only 179 points past the start at 100, so the first value comes at 280. It
        // equals the one above because the deviation of consecutive integers does not depend on
        // where they begin.
        QTest::newRow("entropy counts from the start index")
            << "ent" << rising << fifty << startAt(100) << 279 << Missing;
        QTest::newRow("entropy 180 after the start index")
            << "ent" << rising << fifty << startAt(100) << 280
            << (1.0 - std::sqrt(2715.0) / std::sqrt(35.0)) * 100.0;
        // The short deviation is 0 here and cannot serve as a divisor.
        QTest::newRow("entropy of a constant")
            << "ent" << constant << fifty << startAt(0) << 300 << Missing;
        QTest::newRow("entropy without a state")
            << "ent" << rising << fifty << none << 300 << Missing;
        QTest::newRow("entropy without a start index")
            << "ent" << rising << fifty << QVariant(QVariantMap {{"other", 1}}) << 300 << Missing;
        // The last 20 points, 166 to 185, are complete; the gap at 10 lies only in the long
        // window, points 6 to 185.
        QTest::newRow("entropy over a gap")
            << "ent" << gap << fifty << startAt(0) << 185 << Missing;

        QTest::newRow("mid area of the first point")
            << "mid" << rising << fifty << none << 0 << 1.0;
        // Unlike the deviation, a window that is not yet full gives a value: the mean of 1 to 5 is
        // 3.
        QTest::newRow("mid area of five points") << "mid" << rising << fifty << none << 4 << 3.0;
        // Points 11 to 30 hold the values 12 to 31, whose mean is 21.5.
        QTest::newRow("mid area of the last 20") << "mid" << rising << fifty << none << 30 << 21.5;
        QTest::newRow("mid area of zeros") << "mid" << zeros << fifty << none << 5 << Missing;
        QTest::newRow("mid area over a gap") << "mid" << gap << fifty << none << 15 << Missing;
        QTest::newRow("mid area before the series")
            << "mid" << rising << fifty << none << -1 << Missing;

        QTest::newRow("energy") << "en" << hundred << fifty << none << 3 << 0.02;
        // The intensity series has only the points 0 and 1, so index 3 lies past its end.
        QTest::newRow("energy without intensity point")
            << "en" << hundred << series(2, [](int) { return 50.0; }) << none << 3 << Missing;
        QTest::newRow("energy of a missing area") << "en" << gap << fifty << none << 10 << Missing;
    }

    void values()
    {
        QFETCH(QString, function);
        QFETCH(QVector<LinePlotValue>, area);
        QFETCH(QVector<LinePlotValue>, intensity);
        QFETCH(QVariant, state);
        QFETCH(int, index);
        QFETCH(double, expected);
        const QMap<QString, PlotCalcFunction> functions {{"dev", plotDevcalcfunction},
            {"ent", plotEntropyCalcfunction}, {"mid", plotMidAreaCalcFunction},
            {"en", plotEncalcfunction}};
        const QVariant before = state;
        // A name absent from the map would give an empty entry that cannot be called, so each row
        // has to use one of the four keys.
        const double actual = functions.value(function)(&area, &intensity, state, index);
        QVERIFY2(qAbs(actual - expected) < 1e-9,
            qPrintable(QString("%1, expected %2").arg(actual).arg(expected)));
        QCOMPARE(state, before); // the functions never change the plot's state
    }

    void windowsLongerThanTheSeries()
    {
        const auto short20 = series(20, [](int k) { return k + 1.0; });
        // The series has exactly 20 points, but its last index, 19, is below the first one that
        // gives a value.
        QCOMPARE(calcDevS(&short20, 20, 19), Missing);
        QCOMPARE(calcDevS(&short20, 30, 25), Missing);
        QCOMPARE(calcDevS(nullptr, 20, 25), Missing);
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestDerivedSeries)
#include "tst_derivedseries.moc"

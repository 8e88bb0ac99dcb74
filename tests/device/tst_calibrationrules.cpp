/*
 * Calls the calibration's arithmetic and decision functions with fixed numbers and compares the
 * answers with values worked out by hand. The rows in the _data functions sit on both sides of
 * each limit, so a changed comparison or rounding shows up as one named row. No camera or service
 * takes part; the test of the due date goes one step further and repeats its rows through the
 * dates that Calibrator stores. A separate test drives the same functions with values at the
 * integer limits, where plain int arithmetic would overflow.
 */
#include "app/appconfig.h"
#include "app/utils.h"
#include "device/calibrationrules.h"
#include "device/calibrator.h"

#include "testsupport.h"

#include <QDateTime>

#include <limits>

using namespace CalibrationRules;

// Lets the enums travel in a QVariant, which addColumn() and QFETCH need. The macro has to stand
// outside any namespace and before the first use, hence the full names in spite of the using
// directive.
Q_DECLARE_METATYPE(CalibrationRules::PowerStep::Outcome)
Q_DECLARE_METATYPE(CalibrationRules::VoltageStep::Outcome)

namespace {
// The text has to carry Z or an offset; without one it would be read as local time and the rows
// would depend on the machine's time zone.
qint64 utc(const QString& text)
{
    return QDateTime::fromString(text, Qt::ISODate).toSecsSinceEpoch();
}
} // namespace

// The calibration's rules, called directly.
class TestCalibrationRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AppConfig::instance()->load(getSettingsFileName()); }

    // Halves go towards positive infinity, as with floor(x + 0.5): 2.5 gives 3 but -2.5 gives -2,
    // where std::round() would give -3. Values that no int can hold end at the nearest limit,
    // because converting them directly is undefined in C++.
    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("result");
        QTest::newRow("half up") << 2.5 << 3;
        QTest::newRow("negative half up") << -2.5 << -2;
        QTest::newRow("below half") << 2.49 << 2;
        QTest::newRow("negative") << -2.51 << -3;
        QTest::newRow("beyond the integers") << 1e300 << 2147483647;
        // The smallest int is written as a difference because 2147483648 itself does not fit an
        // int.
        QTest::newRow("below the integers") << -1e300 << int(-2147483647 - 1);
        QTest::newRow("infinity") << qInf() << 2147483647;
        QTest::newRow("not a number") << qQNaN() << 0;
    }

    void rounding()
    {
        QFETCH(double, value);
        QFETCH(int, result);
        QCOMPARE(rounded(value), result);
    }

    void position_data()
    {
        QTest::addColumn<double>("cx");
        QTest::addColumn<double>("cy");
        QTest::addColumn<double>("axisA");
        QTest::addColumn<double>("axisB");
        QTest::addColumn<int>("area");
        QTest::addColumn<bool>("accepted");
        // 370 x 285: columns 92..276, rows 71..212.
        QTest::newRow("centred") << 185.0 << 142.0 << 60.0 << 60.0 << 5000 << true;
        // The fraction does not count: 276.9 still lies in column 276, the last of the 185
        // accepted ones, half of the 370.
        QTest::newRow("last column") << 276.9 << 142.0 << 60.0 << 60.0 << 5000 << true;
        QTest::newRow("one column further") << 277.0 << 142.0 << 60.0 << 60.0 << 5000 << false;
        QTest::newRow("first column") << 92.0 << 142.0 << 60.0 << 60.0 << 5000 << true;
        QTest::newRow("left of it") << 91.9 << 142.0 << 60.0 << 60.0 << 5000 << false;
        QTest::newRow("last row") << 185.0 << 212.5 << 60.0 << 60.0 << 5000 << true;
        QTest::newRow("below it") << 185.0 << 213.0 << 60.0 << 60.0 << 5000 << false;
        // Three limits met at once: the smallest axis of 45, the largest difference of 10 and the
        // smallest area of 100.
        QTest::newRow("axes at the ends") << 185.0 << 142.0 << 45.0 << 55.0 << 100 << true;
        QTest::newRow("upper end") << 185.0 << 142.0 << 75.0 << 65.0 << 100 << true;
        // The axes differ by just 5.1, so the lower limit of 45 alone rejects this row.
        QTest::newRow("axis too small") << 185.0 << 142.0 << 44.9 << 50.0 << 5000 << false;
        QTest::newRow("axis too large") << 185.0 << 142.0 << 75.1 << 70.0 << 5000 << false;
        // Both axes lie within 45..75; the difference of 10.5 is what fails.
        QTest::newRow("axes differ by more than 10")
            << 185.0 << 142.0 << 50.0 << 60.5 << 5000 << false;
        QTest::newRow("area 99") << 185.0 << 142.0 << 60.0 << 60.0 << 99 << false;
    }

    void position()
    {
        QFETCH(double, cx);
        QFETCH(double, cy);
        QFETCH(double, axisA);
        QFETCH(double, axisB);
        QFETCH(int, area);
        QFETCH(bool, accepted);
        QCOMPARE(positionAccepted(QSize(370, 285), cx, cy, axisA, axisB, area), accepted);
    }

    // A step is the rounded distance from the target divided by pulseK, taken off the current
    // power, so a ring that is too small raises the power. Inside the band nothing is written,
    // even if the area is off the target.
    void powerSteps_data()
    {
        QTest::addColumn<double>("mid");
        QTest::addColumn<int>("power");
        QTest::addColumn<PowerStep::Outcome>("outcome");
        QTest::addColumn<int>("next");
        // Band 12049..12551, target 12300, pulseK 75, power 160..500.
        QTest::newRow("lower bound is in band") << 12049.0 << 300 << PowerStep::InBand << 300;
        QTest::newRow("upper bound is in band") << 12551.0 << 300 << PowerStep::InBand << 300;
        QTest::newRow("too small: more power")
            << 11550.0 << 300 << PowerStep::Write << 310; // (11550 - 12300) / 75 = -10
        QTest::newRow("too large: less power")
            << 12600.0 << 300 << PowerStep::Write << 296; // 300 / 75 = 4
        QTest::newRow("half step rounds up")
            << 12600.0 + 37.5 << 300 << PowerStep::Write << 295; // 4.5 -> 5
        // (9000 - 12300) / 75 = -44 asks for 534, and the highest power of 500 is written instead.
        QTest::newRow("clamped to the highest") << 9000.0 << 490 << PowerStep::Write << 500;
        // 7700 / 75 rounds to 103 and asks for 97, which is below the lowest power of 160.
        QTest::newRow("clamped to the lowest") << 20000.0 << 200 << PowerStep::Write << 160;
        // The same 44 steps up end at 500 again. Writing the power that is already set would
        // change nothing, so the outcome is Stuck rather than Write.
        QTest::newRow("clamped onto the current power") << 9000.0 << 500 << PowerStep::Stuck << 500;
        // The formula alone would ask for 451, but so small an area is reported as TooLow and the
        // power stays at 300.
        QTest::newRow("very low area") << 999.0 << 300 << PowerStep::TooLow << 300;
    }

    void powerSteps()
    {
        QFETCH(double, mid);
        QFETCH(int, power);
        QFETCH(PowerStep::Outcome, outcome);
        QFETCH(int, next);
        const PowerStep step = powerStep(mid, power, 12049, 12551, 12300, 75, 160, 500);
        QCOMPARE(step.outcome, outcome);
        QCOMPARE(step.power, next);
    }

    // The voltage aims at the middle of the band, 13500, and truncates where the power rounds:
    // (12000 - 13500) / 200 = -7.5 becomes -7, so 150 goes to 157.
    void voltageSteps_data()
    {
        QTest::addColumn<int>("mid");
        QTest::addColumn<int>("voltage");
        QTest::addColumn<VoltageStep::Outcome>("outcome");
        QTest::addColumn<int>("next");
        // Band 13000..14000, pulseK 200, voltage 100..210.
        QTest::newRow("bound in band") << 13000 << 150 << VoltageStep::InBand << 150;
        QTest::newRow("too small") << 12000 << 150 << VoltageStep::Write << 157;
        // 1399 / 200 = 6.995 still counts as 6.
        QTest::newRow("too large, truncated") << 14899 << 150 << VoltageStep::Write << 144;
        // Unlike the power, the voltage is not clamped: -5500 / 200 gives 27 steps up, and the
        // wanted 227 is returned with OutOfBounds.
        QTest::newRow("needs more than the highest")
            << 8000 << 200 << VoltageStep::OutOfBounds << 227;
        QTest::newRow("needs less than the lowest")
            << 20000 << 110 << VoltageStep::OutOfBounds << 78;
    }

    void voltageSteps()
    {
        QFETCH(int, mid);
        QFETCH(int, voltage);
        QFETCH(VoltageStep::Outcome, outcome);
        QFETCH(int, next);
        const VoltageStep step = voltageStep(mid, voltage, 13000, 14000, 200, 100, 210);
        QCOMPARE(step.outcome, outcome);
        QCOMPARE(step.voltage, next);
        // Outside the band with a step that truncates to nothing: no way to get there.
        QCOMPARE(voltageStep(12900, 150, 13000, 14000, 1000, 100, 210).outcome, VoltageStep::Stuck);
        // An area factor of 0 leaves no step to compute; the answer is Stuck, without a division
        // by zero.
        QCOMPARE(powerStep(5000, 300, 12049, 12551, 12300, 0, 160, 500).outcome, PowerStep::Stuck);
    }

    void spectrumCorrections()
    {
        // The lowest level may lie 2 to either side of 23, both ends included: 21 and 25 pass, 26
        // does not. The width below has a lower limit and no upper one in these checks.
        QVERIFY(spectrumMinAccepted(21, 23, 2));
        QVERIFY(spectrumMinAccepted(25, 23, 2));
        QVERIFY(!spectrumMinAccepted(26, 23, 2));
        QVERIFY(spectrumWidthAccepted(180, 180));
        QVERIFY(!spectrumWidthAccepted(179, 180));

        // 25 short: contrast + round(25 / 1.1) = 23, black level - round(25 / 2.2) = 11.
        const WidthCorrection width = widthCorrection(155, 180, 1.1, 2.2);
        QCOMPARE(width.dContrast, 23);
        QCOMPARE(width.dBlackLevel, -11);
        // Lowest level 30 for 23: black level + round(7 / 1.3) = 5; 16 gives round(-5.38) = -5.
        QCOMPARE(blackLevelCorrection(30, 23, 1.3), 5);
        QCOMPARE(blackLevelCorrection(16, 23, 1.3), -5);

        // 250 + 23 = 273 is cut to 255, which still differs from the 250 before, so changed is
        // set.
        const BrightnessContrast up = changeBrightnessAndContrast(0, 250, 0, 23);
        QCOMPARE(up.contrast, 255);
        QVERIFY(up.changed);
        // Both values are already at their ends: 0 - 5 and 255 + 3 are cut back to 0 and 255. A
        // cleared changed tells the caller that a correction has no effect any more.
        const BrightnessContrast none = changeBrightnessAndContrast(0, 255, -5, 3);
        QCOMPARE(none.brightness, 0);
        QCOMPARE(none.contrast, 255);
        QVERIFY(!none.changed);
    }

    // Sums, differences and products of values at the integer limits are taken wide and come
    // back as the nearest integer.
    void extremesStayInTheIntegers()
    {
        const int max = std::numeric_limits<int>::max();
        const int min = std::numeric_limits<int>::min();
        QCOMPARE(saturated(qint64(max) + 15), max);
        QCOMPARE(saturated(qint64(min) - 15), min);
        QCOMPARE(saturated(qint64(max) * 2), max);

        QVERIFY(spectrumMinAccepted(max, max, max));
        // 0 minus the smallest int is 2147483648, one more than an int holds; a wrapped difference
        // would be negative and could pass.
        QVERIFY(!spectrumMinAccepted(0, min, 1));
        QVERIFY(spectrumMinAccepted(min, min, max));

        const BrightnessContrast bc = changeBrightnessAndContrast(max, 200, max, max);
        QCOMPARE(bc.brightness, 255);
        QCOMPARE(bc.contrast, 255);

        // The shortage is 4294967295. Divided by 0.0 it is infinite, divided by 1e-300 it is huge,
        // and both end at the largest int; the black level takes the negated value, hence -max and
        // not min.
        const WidthCorrection width = widthCorrection(min, max, 0.0, 1e-300);
        QCOMPARE(width.dContrast, max);
        QCOMPARE(width.dBlackLevel, -max);
        QCOMPARE(blackLevelCorrection(max, min, 1.0), max);
        QCOMPARE(blackLevelCorrection(min, max, 0.0), min);

        // The bands and the area factor at their limits: the voltage saturates and is refused.
        const VoltageStep voltage = voltageStep(min, max, max, max, 1, 0, 100);
        // The wanted voltage saturates at max, which is the voltage already set. That makes it
        // Stuck although max also lies above the highest of 100: the check for no change comes
        // first.
        QCOMPARE(voltage.voltage, max);
        QCOMPARE(voltage.outcome, VoltageStep::Stuck);
        // Starting at min + 1 leaves room for a change: the result saturates at min, differs from
        // the start and so reaches the bounds check.
        QCOMPARE(voltageStep(max, min + 1, min, min, 1, 0, 100).outcome, VoltageStep::OutOfBounds);
        const PowerStep power = powerStep(1e300, min, 0, 10, min, 1, 0, 500);
        QCOMPARE(power.power, 0);
        QCOMPARE(power.outcome, PowerStep::Write);
    }

    void result_data()
    {
        QTest::addColumn<QVector<int>>("areas");
        QTest::addColumn<QVector<double>>("intensities");
        QTest::addColumn<QString>("calvalue");
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<QString>("area");
        // Areas and intensities are averaged separately. The multiplier is 130 divided by the mean
        // intensity: 130 / 65 = 2 here, 130 / 39 = 3.33333 in the last row.
        QTest::newRow("series") << QVector<int> {12000, 12001} << QVector<double> {64.0, 66.0}
                                << "65.00"
                                << "2.00000"
                                << "12000.50";
        // A mean intensity of 0 gives the multiplier 1 instead of a division by zero; empty lists
        // below count as the same case.
        QTest::newRow("dark") << QVector<int> {0} << QVector<double> {0.0} << "0.00"
                              << "1.00000"
                              << "0.00";
        QTest::newRow("empty") << QVector<int>() << QVector<double>() << "0.00"
                               << "1.00000"
                               << "0.00";
        QTest::newRow("thirds") << QVector<int> {1, 2, 2} << QVector<double> {39.0} << "39.00"
                                << "3.33333"
                                << "1.67";
    }

    void result()
    {
        QFETCH(QVector<int>, areas);
        QFETCH(QVector<double>, intensities);
        QFETCH(QString, calvalue);
        QFETCH(QString, multiplier);
        QFETCH(QString, area);
        // The expected object stands in its own parentheses, since the commas in its braces would
        // otherwise split the macro's arguments.
        QCOMPARE(calibrationResult("ABC", "GLIMORA3", areas, intensities),
            (QJsonObject {{"chipid", "ABC"}, {"calvalue", calvalue}, {"multiplier", multiplier},
                {"devicetype", "GLIMORA3"}, {"testobjectarea", area}}));
    }

    void dueOncePerUtcDay_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<bool>("due");
        QTest::newRow("never") << qint64(0) << utc("2024-03-10T12:00:00Z") << true;
        QTest::newRow("same day") << utc("2024-03-10T00:00:00Z") << utc("2024-03-10T23:59:59Z")
                                  << false;
        // 59 seconds apart on the same day is not due, while one second later the next row is: the
        // days are compared, not the time that has passed.
        QTest::newRow("a minute before midnight")
            << utc("2024-03-09T23:59:00Z") << utc("2024-03-09T23:59:59Z") << false;
        QTest::newRow("at midnight")
            << utc("2024-03-09T23:59:00Z") << utc("2024-03-10T00:00:00Z") << true;
        // 22:00 at -05:00 is 03:00 UTC on 10 March, the same UTC day as now. Going by the local
        // date, 9 March, would make it due.
        QTest::newRow("local evening, next UTC day")
            << utc("2024-03-09T22:00:00-05:00") << utc("2024-03-10T01:00:00Z") << false;
    }

    void dueOncePerUtcDay()
    {
        QFETCH(qint64, stored);
        QFETCH(qint64, now);
        QFETCH(bool, due);
        QCOMPARE(calibrationDue(stored, now), due);

        // The same through the stored dates, online and offline apart.
        Calibrator::setCalibrationDates("CHIP", quint64(stored), 0);
        // The first argument chooses the offline date. With false the stored online date decides,
        // so the answer matches the direct call.
        QCOMPARE(Calibrator::needToCalibrate(false, "CHIP", true, now), due);
        // The offline date was set to 0, so offline work is due in all rows.
        QVERIFY(Calibrator::needToCalibrate(true, "CHIP", true, now));
        // A false third argument answers no, even though the offline date is still 0.
        QVERIFY(!Calibrator::needToCalibrate(true, "CHIP", false, now));
    }

    void warmupCountdown()
    {
        // Interval 30: ticks 0..29 leave 30..1 seconds, tick 30 ends the pause.
        QCOMPARE(warmupLeft(30, 0), 30);
        QCOMPARE(warmupLeft(30, 29), 1);
        QCOMPARE(warmupLeft(30, 30), 0);
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestCalibrationRules)
#include "tst_calibrationrules.moc"

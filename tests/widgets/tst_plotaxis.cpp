/*
 * Checks the arithmetic behind plot axes: the texts of the marks, the mapping of values to pixels
 * and the copying of axes. Most tests are tables whose rows go through an axis built on the spot
 * or through the free functions of PlotMarks and PlotMapping. Two mappings are covered that round
 * differently: originalToScreen() gives a rounded offset along a length, while curveX() and
 * curveY() give truncated coordinates inside a rectangle. Nothing is drawn, so the expected
 * numbers can be worked out by hand.
 */
#include "widgets/plotmapping.h"
#include "widgets/plotmarks.h"
#include "widgets/plotnumericaxis.h"
#include "widgets/plotsymbolicaxis.h"

#include "testsupport.h"

#include <memory>

class TestPlotAxis : public QObject
{
    Q_OBJECT

private slots:
    void markLabels_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("marks");
        QTest::addColumn<int>("precision");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QStringList>("labels");

        // Marks include both ends, so 11 marks make 10 steps of 0.1.
        QTest::newRow("tenths") << 0.0 << 1.0 << 11 << 1 << false
                                << QStringList {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6",
                                       "0.7", "0.8", "0.9", "1.0"};
        QTest::newRow("plus sign")
            << 0.0 << 1.0 << 3 << 1 << true << QStringList {"+0.0", "+0.5", "+1.0"};
        // The plus goes on zero as well as on positive values; a negative value keeps its own
        // sign.
        QTest::newRow("negative with plus sign")
            << -2.0 << 0.0 << 2 << 0 << true << QStringList {"-2", "+0"};
        // The count is raised to 2, so getMarksNumber() may be larger than the number passed to
        // the constructor.
        QTest::newRow("marks below 2 label both ends")
            << 3.0 << 7.0 << 1 << 0 << false << QStringList {"3", "7"};
        QTest::newRow("marks 0 as well") << 3.0 << 7.0 << 0 << 0 << false << QStringList {"3", "7"};
        QTest::newRow("six characters stay")
            << 0.0 << 123456.0 << 2 << 0 << false << QStringList {"0", "123456"};
        // Seven characters are too many, so the text switches to five significant digits: 1234567
        // becomes 1.2346e+06.
        QTest::newRow("longer falls back to g")
            << 0.0 << 1234567.0 << 2 << 0 << false << QStringList {"0", "1.2346e+06"};
        // The limit applies to the finished text, decimals included: "123456.79" has nine
        // characters.
        QTest::newRow("precision 2 falls back")
            << 0.0 << 123456.789 << 2 << 2 << false << QStringList {"0.00", "1.2346e+05"};
        // The step is simply negative, (0 - 10) / 2 = -5, and the marks run downwards.
        QTest::newRow("reversed range")
            << 10.0 << 0.0 << 3 << 0 << false << QStringList {"10", "5", "0"};
        // A flat series draws its axis a little round its value: the marks take the decimals
        // that tell them apart, and none reads minus zero.
        QTest::newRow("flat series at 0") << -1.0 << 1.0 << 11 << 0 << false
                                          << QStringList {"-1.0", "-0.8", "-0.6", "-0.4", "-0.2",
                                                 "0.0", "0.2", "0.4", "0.6", "0.8", "1.0"};
        // The step is 1.0 / 10 = 0.1. With the requested precision of 0 neighbouring marks would
        // read the same, so one decimal is used.
        QTest::newRow("flat series at 5") << 4.5 << 5.5 << 11 << 0 << false
                                          << QStringList {"4.5", "4.6", "4.7", "4.8", "4.9", "5.0",
                                                 "5.1", "5.2", "5.3", "5.4", "5.5"};
        // The marks are 0.0099, 0.0110 and 0.0121. At two decimals all three would read 0.01; a
        // third one separates them.
        QTest::newRow("flat series of small values")
            << 0.0099 << 0.0121 << 3 << 2 << false << QStringList {"0.010", "0.011", "0.012"};
        QTest::newRow("half steps round zero")
            << -0.5 << 0.5 << 3 << 0 << true << QStringList {"-0.5", "+0.0", "+0.5"};
        // All marks are equal, so no number of decimals could tell them apart and the requested
        // one is kept.
        QTest::newRow("no span keeps the precision")
            << 3.0 << 3.0 << 3 << 1 << false << QStringList {"3.0", "3.0", "3.0"};
    }

    void markText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QString>("text");
        // Plain number formatting keeps the sign of a negative zero and would give "-0".
        QTest::newRow("minus zero") << -0.0 << 0 << false << "0";
        // The sign follows the rounded text, not the value: -0.004 becomes zero and loses its
        // minus, while -0.006 becomes -0.01 and keeps it.
        QTest::newRow("rounds to zero") << -0.004 << 2 << false << "0.00";
        QTest::newRow("rounds to zero, plus sign") << -0.004 << 2 << true << "+0.00";
        QTest::newRow("rounds away from zero") << -0.006 << 2 << false << "-0.01";
        QTest::newRow("negative") << -12.5 << 1 << false << "-12.5";
        QTest::newRow("negative decimals as none") << 2.4 << -1 << false << "2";
    }

    void markText()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(bool, plus);
        QFETCH(QString, text);
        QCOMPARE(PlotMarks::text(value, decimals, plus), text);
    }

    void markLabels()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(int, marks);
        QFETCH(int, precision);
        QFETCH(bool, plus);
        QFETCH(QStringList, labels);
        // The 0 before the precision is the number of submarks, which has no influence on the
        // labels.
        QPlotNumericAxis axis("V", start, end, marks, 0, precision, plus);
        // Compared before the loop, so a missing or extra mark is reported as a wrong count.
        QCOMPARE(axis.getMarksNumber(), labels.size());
        QStringList actual;
        for (int i = 0; i < axis.getMarksNumber(); ++i)
            actual << axis.getMarkLabel(i);
        QCOMPARE(actual, labels);
    }

    void originalToScreen_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("length");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("offset");

        QTest::newRow("start") << 0.0 << 10.0 << 101 << 0.0 << 0;
        // The end maps to the length itself, one past the last pixel offset of 100.
        QTest::newRow("end") << 0.0 << 10.0 << 101 << 10.0 << 101;
        // 5 / 10 * 101 = 50.5, and a half goes up to 51.
        QTest::newRow("half rounds up") << 0.0 << 10.0 << 101 << 5.0 << 51;
        QTest::newRow("negative half rounds up") << 0.0 << 10.0 << 101 << -0.05 << -1;
        // -5 / 10 * 5 = -2.5. Halves go up on the negative side too, giving -2; rounding away from
        // zero would give -3.
        QTest::newRow("minus 2.5 gives minus 2") << 0.0 << 10.0 << 5 << -5.0 << -2;
        // Values outside the axis are not clamped to it: 12 / 10 * 101 = 121.2 gives 121.
        QTest::newRow("beyond the end") << 0.0 << 10.0 << 101 << 12.0 << 121;
        // Both differences are negative and cancel out: (2 - 10) / (0 - 10) * 100 = 80.
        QTest::newRow("reversed axis") << 10.0 << 0.0 << 100 << 2.0 << 80;
        // With start equal to end the fraction would divide by zero, so the offset is 0 whatever
        // the value.
        QTest::newRow("no span maps to the start") << 3.0 << 3.0 << 100 << 7.0 << 0;
        QTest::newRow("no span, value equal") << 3.0 << 3.0 << 100 << 3.0 << 0;
        // The quotient exceeds what a double can hold, and converting such a number to int is
        // undefined. The offset is capped at PixelLimit first.
        QTest::newRow("far away stays an int")
            << 0.0 << 1e-300 << 1000 << 1e300 << int(PlotMapping::PixelLimit);
    }

    void originalToScreen()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(int, length);
        QFETCH(double, value);
        QFETCH(int, offset);
        QPlotNumericAxis axis("V", start, end, 10, 0, 1, false);
        // A start value that cannot pass for the expected 0 of some rows, so a call that writes
        // nothing is noticed.
        int out = -12345;
        axis.originalToScreen(length, value, &out);
        QCOMPARE(out, offset);
        axis.originalToScreen(length, value, nullptr); // no target, no crash
    }

    void curveMapping_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");

        // Area (10, 20) .. (109, 219): W = 100, H = 200.
        QTest::newRow("start on the edges") << 0.0 << 1.0 << 0.0 << 10 << 219;
        // x grows from the left edge, 10 + 100 = 110, and y falls from the bottom edge, 219 - 200
        // = 19. Both lie one pixel outside the area.
        QTest::newRow("end one beyond") << 0.0 << 1.0 << 1.0 << 110 << 19;
        QTest::newRow("middle") << 0.0 << 1.0 << 0.5 << 60 << 119;
        // The finished coordinate is truncated, not the offset: 219 - 66.67 = 152.33 gives 152,
        // whereas cutting the offset to 66 first would give 153.
        QTest::newRow("truncated toward zero") << 0.0 << 3.0 << 1.0 << 43 << 152;
        // Without a span each value lands where the start does, at the left and bottom edges.
        QTest::newRow("no span") << 5.0 << 5.0 << 9.0 << 10 << 219;
        // Points outside the range map outside the area, 10 - 100 = -90 and 219 + 200 = 419; the
        // mapping itself does not clip.
        QTest::newRow("below the start") << 0.0 << 1.0 << -1.0 << -90 << 419;
    }

    void curveMapping()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(double, value);
        QFETCH(int, x);
        QFETCH(int, y);
        // Built from two corners that both belong to it, so 10 to 109 is 100 columns and 20 to 219
        // is 200 rows.
        const QRect area(QPoint(10, 20), QPoint(109, 219));
        QPlotNumericAxis axis("V", start, end, 10, 0, 1, false);
        QCOMPARE(PlotMapping::curveX(axis, area, value), x);
        QCOMPARE(PlotMapping::curveY(axis, area, value), y);
    }

    void symbolicSlots()
    {
        const QRect area(QPoint(10, 0), QPoint(109, 50)); // W = 100
        // Three categories: slots 0..33, 33..66, 66..100; items sit at slot starts plus 16.
        QCOMPARE(PlotMapping::symbolicX(area, 0, 3), 10 + 0 + 16);
        QCOMPARE(PlotMapping::symbolicX(area, 1, 3), 10 + 33 + 16);
        // The last slot is one pixel wider than the others, but the item offset stays 16 instead
        // of following that slot's own width.
        QCOMPARE(PlotMapping::symbolicX(area, 2, 3), 10 + 66 + 16);
        // No categories would mean dividing by zero; the left edge is the answer, and slotEdge()
        // likewise gives 0.
        QCOMPARE(PlotMapping::symbolicX(area, 0, 0), 10);
        // The last edge meets the full width exactly. Adding up three slots of 33 would stop at 99
        // and leave a column uncovered.
        QCOMPARE(PlotMapping::slotEdge(100, 3, 3), 100);
        QCOMPARE(PlotMapping::slotEdge(100, 1, 0), 0);
    }

    void cloneKeepsAllButAlwaysShowLabels()
    {
        // The numbers differ from one another, so a clone that mixed up two fields, such as the
        // two precisions, would be caught.
        QPlotNumericAxis axis("Energy", -1.0, 4.0, 6, 3, 2, true);
        axis.showGridLines(true);
        axis.showLabels(true);
        axis.alwaysShowLabels(true);
        axis.setValuePrecision(4);
        axis.setMinimalRange(0.5);
        // The first bound is larger than the second, and the copy must still report 3.0 as the
        // start: the bounds are not put in order.
        axis.zones.append(QPlotTypifiedZone(3.0, 1.0, QPlotZoneType("z", Qt::red, Qt::blue)));
        // clone() returns a new object through the base class and the caller owns it, hence the
        // unique_ptr; the cast then confirms that the concrete type was kept.
        std::unique_ptr<QPlotAxis> copy(axis.clone());
        auto* numeric = dynamic_cast<QPlotNumericAxis*>(copy.get());
        QVERIFY(numeric);
        QCOMPARE(numeric->getName(), QString("Energy"));
        QCOMPARE(numeric->getType(), QPlotAxis::Numeric);
        QVERIFY(numeric->needToShowGridLines());
        QVERIFY(numeric->needToShowLabels());
        // This flag alone goes back to off in the copy, while the ordinary label and grid line
        // flags are carried over.
        QVERIFY(!numeric->needToAlwaysShowLabels());
        QCOMPARE(numeric->getStart(), -1.0);
        QCOMPARE(numeric->getEnd(), 4.0);
        QCOMPARE(numeric->getMarksNumber(), 6);
        QCOMPARE(numeric->getSubmarksNumber(), 3);
        QCOMPARE(numeric->getPrecision(), 2);
        QCOMPARE(numeric->getValuePrecision(), 4);
        QVERIFY(numeric->hasPlusSign());
        QCOMPARE(numeric->getMinimalRange(), 0.5);
        QCOMPARE(numeric->zones.size(), 1);
        QCOMPARE(numeric->zones.at(0).zone.start, 3.0);
        QCOMPARE(numeric->zones.at(0).type.backgroundColor, QColor(Qt::red));

        QPlotSymbolicAxis symbolic("S", {"a", "b"});
        symbolic.alwaysShowLabels(true);
        std::unique_ptr<QPlotAxis> symbolicCopy(symbolic.clone());
        QCOMPARE(symbolicCopy->getType(), QPlotAxis::Symbolic);
        // A symbolic axis has one mark for each label, so copying the labels also brings the count
        // along.
        QCOMPARE(symbolicCopy->getMarksNumber(), 2);
        QCOMPARE(symbolicCopy->getMarkLabel(1), QString("b"));
        QVERIFY(!symbolicCopy->needToAlwaysShowLabels());
    }

    void symbolicAxisWithoutLabels()
    {
        QPlotSymbolicAxis axis("S", {});
        QCOMPARE(axis.getMarksNumber(), 0);
        // Index 0 is already out of range on an axis without labels, and the answer is an empty
        // text.
        QCOMPARE(axis.getMarkLabel(0), QString());
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestPlotAxis)
#include "tst_plotaxis.moc"

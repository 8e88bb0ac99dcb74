/*
 * Checks the statistics behind the one-finger chart on two levels. The data-driven tests feed
 * plain lists to the box and name-merging functions and compare the results with expected values.
 * The window tests make sessions by rewriting a fixture's text, add them to a compare window,
 * press its compare button and only then read the chart, because its sectors, labels and axis
 * limits follow from the loaded sessions.
 */
#include "../results/resultstestsupport.h"
#include "compare/comparewindow.h"
#include "compare/onefingerstatistics.h"
#include "comparetestsupport.h"
#include "lists/carditem.h"
#include "lists/expitem.h"
#include "widgets/legendwidget.h"
#include "widgets/plotboxwhiskers.h"
#include "widgets/plotnumericaxis.h"
#include "widgets/plotpointsarray.h"
#include "widgets/plotsymbolicaxis.h"
#include "widgets/plotwidget.h"
#include "widgets/plotwidget_p.h"

#include "testsupport.h"

#include <QComboBox>
#include <QSplitter>
#include <QToolButton>

#include <cmath>

using namespace CompareTest;
using OneFingerStatistics::Box;

namespace {
constexpr int AreaEntry = 0;
constexpr int EnergyIEntry = 8;

// The fixture's three pictures (f10, f9, f1) with the whole-picture areas given, in that order.
std::function<QByteArray(QByteArray)> areas(const QList<int>& values)
{
    return [values](QByteArray text) {
        int from = 0;
        for (int value : values) {
            from = text.indexOf("<Area value=\"6000\"/>", from);
            // The tag searched for is exactly 20 bytes long, so it is replaced whole however many
            // digits the new value has: 0 shortens the text, 5000 keeps its length.
            text.replace(
                from, 20, QByteArray("<Area value=\"") + QByteArray::number(value) + "\"/>");
            // One step past the tag just written: were 6000 given again, a search from the same
            // place would find this tag once more and the next picture would keep its old area.
            ++from;
        }
        return text;
    };
}

QByteArray onlyFirstPicture(const QByteArray& text)
{
    return withoutNode(withoutNode(text, "f10"), "f9");
}

QByteArray noPictures(const QByteArray& text)
{
    return withoutNode(withoutNode(withoutNode(text, "f10"), "f9"), "f1");
}

// Borrowed pointers into one window, good only while that window lives. The axes are fetched at
// each call instead of being stored, so a reading after a change of parameter or mode comes from
// the axis then in place.
struct Chart
{
    explicit Chart(const CompareWindow& window)
        : plot(window.oneFingerChart())
        , sectors(child<QComboBox>(&window, "OfStatSectorCombo"))
        , params(child<QComboBox>(&window, "OfStatParamCombo"))
        , boxes(child<QToolButton>(&window, "OfStatAnalysisButton"))
    {
    }
    QPlotNumericAxis* values() const { return dynamic_cast<QPlotNumericAxis*>(plot->getYAxis()); }
    QStringList labels() const
    {
        return dynamic_cast<QPlotSymbolicAxis*>(plot->getXAxis())->getMarkLabels();
    }
    QPlotWidget* plot;
    QComboBox* sectors;
    QComboBox* params;
    QToolButton* boxes;
};
} // namespace

class TestOneFingerStatistics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepare(); }

    // The quartiles are the medians of the two halves, with the middle value of an odd count left
    // out of both: 1 to 5 give the halves 1, 2 and 4, 5, hence 1.5 and 4.5. The deviation divides
    // by the count less one: the squared distances from 3 add up to 10, so it is the root of 10 /
    // 4.
    void box_data()
    {
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<double>("median");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<double>("deviation");
        QTest::newRow("odd count")
            << QVector<double> {1, 2, 3, 4, 5} << 3.0 << 1.5 << 4.5 << std::sqrt(2.5);
        QTest::newRow("even count")
            << QVector<double> {1, 2, 3, 4} << 2.5 << 1.5 << 3.5 << std::sqrt(5.0 / 3.0);
        QTest::newRow("unsorted") << QVector<double> {5, 1, 4, 2, 3} << 3.0 << 1.5 << 4.5
                                  << std::sqrt(2.5);
        QTest::newRow("two") << QVector<double> {4, 2} << 3.0 << 2.0 << 4.0 << std::sqrt(2.0);
        // With one value the divisor would be 0, so the deviation is expected to be 0 and both
        // quartiles fall on the value itself.
        QTest::newRow("one picture: collapsed") << QVector<double> {7} << 7.0 << 7.0 << 7.0 << 0.0;
        QTest::newRow("none") << QVector<double>() << 0.0 << 0.0 << 0.0 << 0.0;
    }

    void box()
    {
        QFETCH(QVector<double>, values);
        QFETCH(double, median);
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(double, deviation);
        const Box result = OneFingerStatistics::box(values);
        QCOMPARE(result.median, median);
        QCOMPARE(result.lower, lower);
        QCOMPARE(result.upper, upper);
        QVERIFY(qAbs(result.deviation - deviation) < 1e-12);
        // Whiskers of the five values reach one deviation beyond the quartiles.
        if (values.size() == 5) {
            QVERIFY(qAbs(result.upper + result.deviation - 6.08) < 0.01);
            QVERIFY(qAbs(result.lower - result.deviation + 0.08) < 0.01);
        }
    }

    // Merging goes by position and keeps the length of the first list: a differing name is added
    // after a slash, an empty or absent counterpart leaves the own name alone, and surplus names
    // of the other list are dropped.
    void sectorNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("other");
        QTest::addColumn<QStringList>("merged");
        QTest::newRow("differs at 3") << QStringList {"a", "b", "c"} << QStringList {"a", "b", "z"}
                                      << QStringList {"a", "b", "c / z"};
        QTest::newRow("other shorter")
            << QStringList {"a", "b", "c"} << QStringList {"x"} << QStringList {"a / x", "b", "c"};
        QTest::newRow("empty other name")
            << QStringList {"a", "b"} << QStringList {"", "y"} << QStringList {"a", "b / y"};
        QTest::newRow("other longer")
            << QStringList {"a"} << QStringList {"a", "b"} << QStringList {"a"};
    }

    void sectorNames()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, other);
        QFETCH(QStringList, merged);
        QCOMPARE(OneFingerStatistics::mergeSectorNames(names, other), merged);
    }

    // Three sessions with three pictures, one picture and none. The last still counts as loaded
    // and has its legend row, but it gives neither a curve nor a box.
    void chartOfThreeSessions()
    {
        CompareWindow window;
        window.addToCompare(card("Dmitri"),
            cacheSession("onefinger.gmd", 201, ExperimentTypes::ONEFINGER_SCAN, at(3),
                areas({7000, 5000, 6500})));
        window.addToCompare(card("Eva", 1),
            cacheSession("onefinger.gmd", 202, ExperimentTypes::ONEFINGER_SCAN, at(4),
                [](const QByteArray& text) {
                    // The areas go in before the pictures are removed, because areas() needs all
                    // three tags to reach the third. The two zeros vanish with f10 and f9, which
                    // leaves f1 with 4000.
                    return onlyFirstPicture(areas({0, 0, 4000})(text));
                }));
        window.addToCompare(card("Fay", 1),
            cacheSession("onefinger.gmd", 203, ExperimentTypes::ONEFINGER_SCAN, at(5), noPictures));
        child<QToolButton>(&window, "CompareButton")->click();
        QCOMPARE(window.loadedSessions().size(), 3);
        auto* legend = child<QSplitter>(&window, "ofSplitter")->findChild<LegendWidget*>();
        QCOMPARE(legend->rowCount(), 3);
        // The one without pictures is said to have none.
        QCOMPARE(window.sessionNotes(), QStringList {"2024-03-05 10_00 - Fay holds no pictures."});

        Chart chart(window);
        QCOMPARE(chart.sectors->itemText(0), QString("Whole image"));
        QVERIFY(chart.sectors->count() > 1);
        QCOMPARE(chart.params->currentIndex(), AreaEntry);
        QCOMPARE(chart.plot->getPlotsNumber(), 2);
        QCOMPARE(chart.labels(), (QStringList {"1", "2", "3"}));
        // 4000 .. 7000 with a tenth of the span beyond.
        QCOMPARE(chart.values()->getStart(), 3700.0);
        QCOMPARE(chart.values()->getEnd(), 7300.0);
        QVERIFY(chart.values()->zones.isEmpty());
        chart.params->setCurrentIndex(EnergyIEntry);
        QCOMPARE(chart.values()->zones.size(), 5);

        // Boxes: one per session with values, none for the one without pictures.
        chart.params->setCurrentIndex(AreaEntry);
        chart.boxes->click();
        QCOMPARE(chart.plot->getPlotsNumber(), 1);
        QVERIFY(chart.values()->zones.isEmpty());
        const auto* whiskers = dynamic_cast<const QPlotBoxWhiskers*>(chart.plot->d()->getPlot(0));
        QVERIFY(whiskers);
        QCOMPARE(whiskers->boxes.size(), 2);
        // The mean is 18500 / 3, about 6166.7. The squared distances add up to about 2166667, and
        // the root of half of that is about 1040.8.
        const double deviation = std::sqrt(((5000 - 18500.0 / 3) * (5000 - 18500.0 / 3)
                                               + (6500 - 18500.0 / 3) * (6500 - 18500.0 / 3)
                                               + (7000 - 18500.0 / 3) * (7000 - 18500.0 / 3))
            / 2);
        const PlotWhiskerValue& first = whiskers->boxes.at(0);
        // Box and whisker lengths are measured from the median, not from the axis. Of 5000, 6500
        // and 7000 each half is a single value, so the box reaches 500 up to 7000 and 1500 down to
        // 5000.
        QCOMPARE(first.value, 6500.0);
        QCOMPARE(first.boxUp, 500.0);
        QCOMPARE(first.boxDown, 1500.0);
        QVERIFY(qAbs(first.whiskerUp - (500.0 + deviation)) < 1e-6);
        QVERIFY(qAbs(first.whiskerDown - (1500.0 + deviation)) < 1e-6);
        // One picture: a collapsed box at its value.
        const PlotWhiskerValue& single = whiskers->boxes.at(1);
        QCOMPARE(single.value, 4000.0);
        QCOMPARE(single.boxUp, 0.0);
        QCOMPARE(single.boxDown, 0.0);
        QCOMPARE(single.whiskerUp, 0.0);
        QCOMPARE(single.whiskerDown, 0.0);
        QCOMPARE(
            chart.labels(), (QStringList {"2024-03-03 10_00 - Dmitri", "2024-03-04 10_00 - Eva"}));
        // From the lowest whisker (5000 less a deviation) to the highest (7000 plus one).
        const double lo = 5000 - deviation;
        // The whiskers run from about 3959.2 to 8040.8. Eva's 4000 lies just inside, so Dmitri's
        // session sets both ends; a margin of about 408.2 then gives an axis from 3551.0 to
        // 8449.0.
        const double hi = 7000 + deviation;
        QVERIFY(qAbs(chart.values()->getStart() - (lo - (hi - lo) / 10)) < 1e-6);
        QVERIFY(qAbs(chart.values()->getEnd() - (hi + (hi - lo) / 10)) < 1e-6);
    }

    // Without a single value the scale falls back to 0 to 10 in both modes, and the sector box
    // holds one entry only.
    void noValuesAtAll()
    {
        CompareWindow window;
        for (int i = 0; i < 2; ++i)
            window.addToCompare(card("Fay"),
                cacheSession("onefinger.gmd", 211 + i, ExperimentTypes::ONEFINGER_SCAN, at(3 + i),
                    noPictures));
        child<QToolButton>(&window, "CompareButton")->click();
        Chart chart(window);
        QCOMPARE(chart.sectors->count(), 1);
        QCOMPARE(chart.plot->getPlotsNumber(), 0);
        QCOMPARE(chart.labels(), QStringList());
        QCOMPARE(chart.values()->getStart(), 0.0);
        QCOMPARE(chart.values()->getEnd(), 10.0);
        chart.boxes->click();
        QCOMPARE(chart.values()->getEnd(), 10.0);
    }
};

GLIMORA_TEST_MAIN(TestOneFingerStatistics)
#include "tst_onefingerstatistics.moc"

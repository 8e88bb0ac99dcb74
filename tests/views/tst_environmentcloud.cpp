/*
 * Checks a widget that plots measured values against their recent deviation, for area, intensity
 * and the energy computed from both. The tests fill two line plots with repeatable series and hand
 * them to load, which pairs the samples and drops missing ones. Each series then loses its first
 * 20 values as the window for the deviation. The remaining tests cover axis ranges and the choice
 * of parameter and data set.
 */
#include "views/environmentcloudwidget.h"

#include "app/appconfig.h"
#include "app/utils.h"
#include "capture/mathhelpers.h"
#include "widgets/legendwidget.h"
#include "widgets/lineplot.h"
#include "widgets/plotnumericaxis.h"
#include "widgets/plotpointsarray.h"
#include "widgets/plotwidget.h"

#include "testsupport.h"

#include <QComboBox>

namespace {

// Marks a sample without a reading. It is far below any real value, so a single one that slipped
// through would upset the axis range and the deviations.
constexpr double Missing = -2000000.0;

// Since 37 leaves 4 when divided by 11, the offsets run 0, 4, 8, 1, 5 and so on through all of 0
// to 10 before repeating. The series is repeatable, yet varies enough to have a deviation.
QVector<double> series(int count, double start = 100.0)
{
    QVector<double> values;
    for (int i = 0; i < count; ++i)
        values.append(start + (i * 37) % 11);
    return values;
}

// One data set per series, one second apart.
void fill(LinePlotWidget& plot, const QVector<QVector<double>>& sets)
{
    for (int s = 0; s < sets.size(); ++s) {
        // Opens the data set that the following addValue calls go into, so it must come before
        // them.
        plot.addNewPlotData(QStringLiteral("set %1").arg(s));
        for (int i = 0; i < sets.at(s).size(); ++i)
            plot.addValue(sets.at(s).at(i), i, false);
    }
}

} // namespace

class TestEnvironmentCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AppConfig::instance()->load(getSettingsFileName()); }

    // Fewer than 20 values are left untouched and get no deviations. Exactly 20 fill the window
    // but leave no value after it, so both lists end up empty.
    void deviationStep_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("deviations");
        QTest::newRow("25 values") << 25 << 5 << true;
        QTest::newRow("12 values") << 12 << 12 << false;
        QTest::newRow("exactly 20") << 20 << 0 << true;
    }

    void deviationStep()
    {
        QFETCH(int, count);
        QFETCH(int, points);
        QFETCH(bool, deviations);
        CloudPlotValue value;
        value.values = series(count);
        // Works in place and removes the first 20 values, which is why the comparison below uses a
        // fresh copy of the series.
        value.calcDeviation(20);
        QCOMPARE(value.values.size(), points);
        QCOMPARE(value.deviations.size(), deviations ? points : 0);
        // Each remaining value is paired with the deviation of the 20 before it.
        const QVector<double> all = series(count);
        // Value 20 is paired with the deviation of values 0 to 19, value 21 with that of 1 to 20,
        // and so on.
        for (int j = 0; j < value.deviations.size(); ++j) {
            QCOMPARE(value.values.at(j), all.at(j + 20));
            QCOMPARE(value.deviations.at(j), calcStDev(all.constData() + j, 20));
        }
    }

    void missingSamplesAreLeftOut()
    {
        QVector<double> area = series(30, 1000);
        QVector<double> intensity = series(30, 50);
        // The gaps in the two series are at different places, so energy loses all three points
        // while area loses two and intensity one.
        area[3] = Missing;
        area[25] = Missing;
        intensity[10] = Missing;
        LinePlotWidget areaPlot;
        LinePlotWidget intensityPlot;
        fill(areaPlot, {area});
        fill(intensityPlot, {intensity});
        EnvironmentCloudWidget cloud;
        cloud.load(&areaPlot, &intensityPlot, true);
        const QVector<CloudPlotParameter>& parameters = cloud.parameters();
        QCOMPARE(parameters.size(), 3);
        // 28 area samples, 29 intensities, 27 points with both: each less the window of 20.
        QCOMPARE(parameters.at(0).values.first().values.size(), 8);
        QCOMPARE(parameters.at(1).values.first().values.size(), 9);
        QCOMPARE(parameters.at(2).values.first().values.size(), 7);
        for (const CloudPlotParameter& parameter : parameters) {
            for (double v : parameter.values.first().values)
                QVERIFY(v > 0);
            for (double d : parameter.values.first().deviations)
                QVERIFY(d >= 0 && d < 100);
            QVERIFY(parameter.valueMin >= 0);
            QVERIFY(parameter.deviationMin > -100);
        }
        // The value axis spans the present samples only.
        QCOMPARE(parameters.at(0).valueMin, 990.0);
        QCOMPARE(parameters.at(0).valueMax, 1100.0);
    }

    void energyFollowsTheShorterSeries()
    {
        LinePlotWidget areaPlot;
        LinePlotWidget intensityPlot;
        fill(areaPlot, {series(30, 1000), series(10)});
        fill(intensityPlot, {series(25, 50)});
        EnvironmentCloudWidget cloud;
        cloud.load(&areaPlot, &intensityPlot, true);
        // The surplus area data set has no partner.
        QCOMPARE(cloud.parameters().at(2).values.size(), 1);
        const CloudPlotValue& energy = cloud.parameters().at(2).values.first();
        // Pairing stops at the shorter series: 25 common points less the window of 20 leave 5.
        QCOMPARE(energy.values.size(), 5);
        QCOMPARE(energy.name, QStringLiteral("set 0"));
        // The first point left is number 20, where both series have offset 3: 1003 * 53 * 4e-6 =
        // 0.212636.
        QCOMPARE(energy.values.first(), series(30, 1000).at(20) * series(25, 50).at(20) * 4e-6);
    }

    void equalValuesGetATenthOnEachSide()
    {
        CloudPlotParameter parameter;
        CloudPlotValue value;
        value.values = QVector<double>(5, 50.0);
        parameter.values.append(value);
        // Equal values have no spread to derive a margin from, so a tenth of the value itself is
        // used: 50 gives 45 and 55, each then passed through normalizeValue.
        parameter.calc();
        QCOMPARE(parameter.valueMin, normalizeValue(45.0, false, 1.0));
        QCOMPARE(parameter.valueMax, normalizeValue(55.0, true, 1.0));
        // No deviations at all: the range stays usable.
        QCOMPARE(parameter.deviationMin, 0.0);
        QCOMPARE(parameter.deviationMax, 10.0);
    }

    void switchingParametersKeepsTheDataSet()
    {
        LinePlotWidget areaPlot;
        LinePlotWidget intensityPlot;
        fill(areaPlot, {series(25, 1000), series(25, 900)});
        fill(intensityPlot, {series(25, 50), series(25, 60)});
        EnvironmentCloudWidget cloud;
        LegendWidget legend;
        cloud.setLegendWidget(&legend);
        cloud.load(&areaPlot, &intensityPlot, true);
        cloud.prepareAll();
        QCOMPARE(legend.rowCount(), 2);
        legend.setCurrentRow(1);
        QCOMPARE(cloud.currentDataSet(), 1);

        // Index 2 is energy, after area and intensity. Switching changes the axis name and
        // precision but keeps both plots and the data set chosen in the legend.
        cloud.comboBox()->setCurrentIndex(2);
        QCOMPARE(cloud.valueAxis()->getName(), QString::fromUtf8("Joules (×10ˉ²)"));
        QCOMPARE(cloud.valueAxis()->getPrecision(), 2);
        QCOMPARE(cloud.chart()->getPlotsNumber(), 2);
        QCOMPARE(cloud.currentDataSet(), 1);

        cloud.comboBox()->setCurrentIndex(1);
        // With false as the last argument, loading again keeps the chosen parameter; with true, it
        // returns to the first one.
        cloud.load(&areaPlot, &intensityPlot, false);
        QCOMPARE(cloud.comboBox()->currentText(), QStringLiteral("Intensity"));
        cloud.load(&areaPlot, &intensityPlot, true);
        QCOMPARE(cloud.comboBox()->currentIndex(), 0);
        // A default QSize is invalid and stands for the standard picture size.
        QCOMPARE(cloud.getAsPixmap(QSize(), 1.0).size(), QSize(900, 650));
    }
};

GLIMORA_TEST_MAIN(TestEnvironmentCloud)
#include "tst_environmentcloud.moc"

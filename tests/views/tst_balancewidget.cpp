/*
 * Tests the paired left and right bar chart of organ energies and the widget that shows it for one
 * system of organs at a time. Two tests pass values straight to EnergyBalancePlot and read back
 * bar colours, axis ends and zones. The other three write a session with organsSession, load it
 * into a DataFile, hand that to BalanceWidget and compare the selector, label and bars. In the
 * selector index 0 stands for all systems, and 1 and 2 for the systems of the session. Each test
 * builds its own widgets and writes sessions under its own names, so the tests can run in any
 * order.
 */
#include "app/colortable.h"
#include "document/datafile.h"
#include "views/balancewidget.h"
#include "views/energybalanceplot.h"
#include "widgets/plothistogram.h"
#include "widgets/plotnumericaxis.h"
#include "widgets/plotsymbolicaxis.h"
#include "widgets/plotwidget_p.h"

#include "tests/document/resulttesthelpers.h"
#include "testsupport.h"
#include "viewtesthelpers.h"

#include <QComboBox>
#include <QLabel>

namespace {
// The position of a spec in its vector is the organ's index in the session keys and the number by
// which a system refers to it.
struct OrganSpec
{
    const char* name;
    double left;
    double right; // -1000000: the side was not measured
    double disbalance;
};

// A session with the organs (all listed among the organs) and two systems: the first holds
// organs 0 and 2, the second organ 1.
QString organsSession(const QString& name, const QVector<OrganSpec>& organs)
{
    const QString base = QStringLiteral("energy/organs/");
    QVariantMap entries;
    for (int i = 0; i < organs.size(); ++i) {
        // The keys are flat, with the organ's index appended to the field name: the organ at
        // position 2 is stored under energy/organs/organs/Name2, Left_value2 and so on.
        const QString n = QString::number(i);
        const OrganSpec& organ = organs.at(i);
        entries.insert(base + "organs/Name" + n, QString::fromUtf8(organ.name));
        entries.insert(base + "organs/Left_value" + n, organ.left);
        entries.insert(base + "organs/Right_value" + n, organ.right);
        entries.insert(base + "organs/Disbalance" + n, organ.disbalance);
        entries.insert(base + "organs/ShowInOrgans" + n, 1);
    }
    entries.insert(base + "systems/Name0", QStringLiteral("First system"));
    entries.insert(base + "systems/Left_value0", 5.0);
    entries.insert(base + "systems/Right_value0", 5.0);
    // A system lists its organs by index, joined with a bar. Callers pass three organs, so that
    // the indexes 0 to 2 used here exist.
    entries.insert(base + "systems/Organs0", QStringLiteral("0|2"));
    entries.insert(base + "systems/Name1", QStringLiteral("Second system"));
    entries.insert(base + "systems/Left_value1", 5.0);
    entries.insert(base + "systems/Right_value1", 5.0);
    entries.insert(base + "systems/Organs1", QStringLiteral("1"));
    return ViewTest::writeSession(name, 0, QStringLiteral("1980-01-01"), entries);
}

// Index 0 is the left series and 1 the right. The cast gives null for a plot of another type, and
// the series belongs to the plot, so the pointer must not outlive it.
QPlotHistogram* series(const EnergyBalancePlot& plot, int index)
{
    return dynamic_cast<QPlotHistogram*>(plot.d()->getPlot(index));
}
} // namespace

class TestBalanceWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ViewTest::useFixedFont(); }
    void paleFromBalance80();
    void axisEndAndLastZone_data();
    void axisEndAndLastZone();
    void unpairedOrgansSkipped();
    void selectionAcrossLoads();
    void pictureOfAllSystemsKeepsSelection();
};

// Bars turn pale from a balance of 80 inclusive: 79.9 leaves a bar without a colour of its own,
// while 80.0 gives it the light colour of its side at alpha 64, a quarter opaque. The energies are
// all 6.0, so the two balances are the only difference.
void TestBalanceWidget::paleFromBalance80()
{
    EnergyBalancePlot plot;
    plot.addLRValues(
        {QStringLiteral("1"), QStringLiteral("2")}, {{6.0, 6.0, 79.9}, {6.0, 6.0, 80.0}});
    QCOMPARE(plot.getPlotsNumber(), 2);
    QPlotHistogram* left = series(plot, 0);
    QPlotHistogram* right = series(plot, 1);
    QVERIFY(left && right);
    QCOMPARE(left->getName(), QStringLiteral("left"));
    QVERIFY(!left->bars.at(0).color.isValid());
    QVERIFY(!right->bars.at(0).color.isValid());
    QCOMPARE(left->bars.at(1).color.alpha(), 64);
    // rgb() ignores the alpha, so the tint is compared apart from the transparency.
    QCOMPARE(left->bars.at(1).color.rgb(), ProgramColors::PLightGreen.rgb());
    QCOMPARE(right->bars.at(1).color.rgb(), ProgramColors::PLightBlue.rgb());

    // On the picture the pale bar lets the zone behind it show.
    const QImage picture = plot.getAsPicture(QSize(600, 400)).toImage();
    // The bar rectangles are in pixels of the picture, so they are read after it is drawn. An
    // empty one would put the sample outside its bar.
    const QColor full = picture.pixelColor(left->bars.at(0).rect.center());
    const QColor pale = picture.pixelColor(left->bars.at(1).rect.center());
    QVERIFY(!left->bars.at(0).rect.isEmpty());
    QVERIFY(pale.lightness() > full.lightness() + 40);
}

// The axis ends at the highest energy rounded up to a whole number, with a mark every half unit
// from 0: 7.01 gives 8.0 and 2 * 8 + 1 = 17 marks. The last zone starts at 8 and ends at the
// greater of 8 and the axis end: 12.0 for 11.3, but 8.0 for 3.2.
void TestBalanceWidget::axisEndAndLastZone_data()
{
    QTest::addColumn<QVector<double>>("energies");
    QTest::addColumn<double>("end");
    QTest::addColumn<int>("marks");
    QTest::addColumn<double>("lastZoneEnd");
    QTest::newRow("7.01") << QVector<double>({3.2, 7.01}) << 8.0 << 17 << 8.0;
    QTest::newRow("exactly 6") << QVector<double>({6.0, 2.0}) << 6.0 << 13 << 8.0;
    QTest::newRow("below the last zone: empty, not inverted")
        << QVector<double>({3.2}) << 4.0 << 9 << 8.0;
    QTest::newRow("above 10") << QVector<double>({11.3}) << 12.0 << 25 << 12.0;
    QTest::newRow("no values") << QVector<double>() << 0.0 << 1 << 8.0;
}

void TestBalanceWidget::axisEndAndLastZone()
{
    QFETCH(QVector<double>, energies);
    QFETCH(double, end);
    QFETCH(int, marks);
    QFETCH(double, lastZoneEnd);
    EnergyBalancePlot plot;
    QStringList names;
    QVector<EnergyBalanceValue> values;
    for (double energy : qAsConst(energies)) {
        names.append(QString::number(names.size() + 1));
        // The right value is half the left, so the left one decides the axis end.
        values.append({energy, energy / 2, 50});
    }
    plot.addLRValues(names, values);
    QCOMPARE(plot.yAxis()->getStart(), 0.0);
    QCOMPARE(plot.yAxis()->getEnd(), end);
    // Without values the half-unit rule gives a single mark, but the axis keeps at least two.
    QCOMPARE(plot.yAxis()->getMarksNumber(), std::max(2, marks));
    QCOMPARE(plot.yAxis()->zones.size(), 5);
    QCOMPARE(plot.yAxis()->zones.last().zone.start, 8.0);
    QCOMPARE(plot.yAxis()->zones.last().zone.end, lastZoneEnd);
    QCOMPARE(plot.xAxis()->getMarkLabels(), names);
}

// An organ without a right value is left out and the others are numbered anew: Lungs is organ 2 in
// the session but the second bar here. The second system holds Kidney alone, so choosing it
// empties the chart.
void TestBalanceWidget::unpairedOrgansSkipped()
{
    DataFile session;
    QVERIFY(session.load(organsSession(QStringLiteral("unpaired"),
        {{"<b>Heart</b>", 5.5, 6.0, 4.5}, {"Kidney", 4.0, -1000000.0, 0},
            {"Lungs", 5.0, 5.0, 0}})));
    BalanceWidget balance;
    balance.load(&session);
    QCOMPARE(balance.getCurrentSystem(), QStringLiteral("All systems"));
    // Names from the document stay plain text.
    QCOMPARE(balance.getLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(balance.getLabel()->text(), QStringLiteral("1. <b>Heart</b>  2. Lungs"));
    QCOMPARE(balance.plot()->xAxis()->getMarkLabels(),
        QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    QCOMPARE(series(*balance.plot(), 0)->bars.size(), 2);
    QCOMPARE(series(*balance.plot(), 1)->bars.at(1).value, 5.0);

    // A system without paired organs: an empty chart and label.
    balance.selector()->setCurrentIndex(2);
    QCOMPARE(balance.getLabel()->text(), QString());
    QCOMPARE(series(*balance.plot(), 0)->bars.size(), 0);
    QCOMPARE(balance.plot()->yAxis()->getEnd(), 0.0);
}

// The second argument of load decides about the selection: false keeps the chosen system, true
// returns to all systems. Both sessions name their systems alike, so the kept one exists in
// either.
void TestBalanceWidget::selectionAcrossLoads()
{
    DataFile first;
    DataFile second;
    DataFile none;
    QVERIFY(first.load(organsSession(
        QStringLiteral("first"), {{"Heart", 5, 6, 4}, {"Liver", 4, 5, 3}, {"Lungs", 5, 5, 0}})));
    QVERIFY(second.load(organsSession(
        QStringLiteral("second"), {{"Heart", 3, 2, 4}, {"Liver", 2, 1, 3}, {"Lungs", 1, 1, 0}})));
    QVERIFY(none.load(ResultTest::fixture(QStringLiteral("minimal"))));

    BalanceWidget balance;
    balance.load(&first);
    QCOMPARE(balance.selector()->count(), 3);
    balance.selector()->setCurrentIndex(2);
    QCOMPARE(balance.getLabel()->text(), QStringLiteral("1. Liver"));

    balance.load(&second, false);
    QCOMPARE(balance.getCurrentSystem(), QStringLiteral("Second system"));
    // Liver's left value is 2 in the second session and 4 in the first, so this shows that the
    // bars were refilled as well.
    QCOMPARE(series(*balance.plot(), 0)->bars.at(0).value, 2.0);
    balance.load(&second, true);
    QCOMPARE(balance.getCurrentSystem(), QStringLiteral("All systems"));

    // No organs result: no stale systems over the chart.
    balance.load(&none);
    QCOMPARE(balance.selector()->count(), 0);
    QCOMPARE(balance.getLabel()->text(), QString());
    QCOMPARE(series(*balance.plot(), 0)->bars.size(), 0);
    balance.currentIndexChanged(0); // nothing to show
    QCOMPARE(balance.getLabel()->text(), QString());
}

// Drawing all systems into a picture must not disturb what the user sees: the chosen system and
// its label stay.
void TestBalanceWidget::pictureOfAllSystemsKeepsSelection()
{
    DataFile session;
    QVERIFY(session.load(organsSession(
        QStringLiteral("picture"), {{"Heart", 5, 6, 4}, {"Liver", 4, 5, 3}, {"Lungs", 5, 5, 0}})));
    BalanceWidget balance;
    balance.load(&session);
    balance.selector()->setCurrentIndex(2);
    const QPixmap chartOnly = balance.plot()->getAsPicture(QSize(500, 300), 1.0);
    const QPixmap all = balance.getAsPixmap(QSize(500, 300), 1.0, true, true);
    QCOMPARE(balance.selector()->currentIndex(), 2);
    QCOMPARE(balance.getLabel()->text(), QStringLiteral("1. Liver"));
    QCOMPARE(all.width(), 500);
    QVERIFY(all.height() > chartOnly.height());
    // With both flags off the picture has just the requested size times the scale: 500 x 300 at
    // 2.0 gives 1000 x 600.
    QCOMPARE(balance.getAsPixmap(QSize(500, 300), 2.0, false, false).size(), QSize(1000, 600));
}

GLIMORA_TEST_MAIN(TestBalanceWidget)
#include "tst_balancewidget.moc"

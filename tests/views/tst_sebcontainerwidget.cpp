/*
 * Checks how a container of six horizontal bars decides which bars to draw, how high it and its
 * pictures become, and which colours its values get. Each test writes or picks a session document,
 * loads it into a DataFile, hands that to the container and compares the result with figures
 * worked out from the bars themselves. Data files are declared ahead of the widget they feed, so
 * they outlive it. The last test also feeds the report picture helper a stand-alone callback, to
 * see the size and scale it asks for.
 */
#include "app/colortable.h"
#include "document/datafile.h"
#include "views/sebcontainerwidget.h"
#include "views/viewcolors.h"
#include "views/viewpictures.h"
#include "widgets/hzonesbarwidget.h"
#include "widgets/legendwidget.h"

#include "tests/document/resulttesthelpers.h"
#include "testsupport.h"
#include "viewtesthelpers.h"

namespace {
// A session with only stress and energy: every organ value sits at its scale's start.
QString stressOnly(const QString& name)
{
    return ViewTest::writeSession(name, 0, QStringLiteral("1980-01-01"),
        {{QStringLiteral("energy/params/common/Stress"), 3.5},
            {QStringLiteral("energy/params/common/Energy"), 55.0}});
}

// Organ values off their scales' starts. A document with a total disbalance has an organs
// balance of 0; one without it has the organ disbalance and no total (-15, the scale's start).
QString withOrgans(const QString& name, bool withTotal, double total, int power)
{
    const QString common = QStringLiteral("energy/params/common/");
    // The counts and the power go in as int and the rest as double, because writeSession picks the
    // stored type from the QVariant's type.
    QVariantMap values
        = {{common + QStringLiteral("Stress"), 2.5}, {common + QStringLiteral("Energy"), 40.0},
            {common + QStringLiteral("OrgansDisbalanse"), 20.0},
            {common + QStringLiteral("LeftDisbalanceOrgansCount"), 3},
            {common + QStringLiteral("RightDisbalanceOrgansCount"), 2},
            {common + QStringLiteral("DisbalanceOrgansCountPower"), power}};
    // Leaving the key out is a different case from storing 0: without it the total argument has no
    // effect on the document.
    if (withTotal)
        values.insert(common + QStringLiteral("OrgansTotalDisbalanse"), total);
    return ViewTest::writeSession(name, 0, QStringLiteral("1980-01-01"), values);
}

// Adds up the size hints of the drawn bars, without any legend, and gives 0 when none is drawn.
// Size hints are used because these widgets are never shown and laid out.
int drawnHeight(const SEBContainerWidget& bars)
{
    int height = 0;
    for (int i = 0; i < SEBContainerWidget::BarCount; ++i) {
        if (bars.isDrawn(i))
            height += bars.bar(i)->sizeHint().height();
    }
    return height;
}

} // namespace

class TestSEBContainerWidget : public QObject
{
    Q_OBJECT

private slots:
    // Bar and legend heights depend on the font, so it is fixed before the first widget is built.
    void initTestCase() { ViewTest::useFixedFont(); }
    void organBarsHideAtScaleStart();
    void hiddenBarStaysHidden();
    void valueColours_data();
    void valueColours();
    void reportPixmapProportions();
};

void TestSEBContainerWidget::organBarsHideAtScaleStart()
{
    DataFile plain;
    DataFile organs;
    DataFile minimal;
    QVERIFY(plain.load(stressOnly(QStringLiteral("plain"))));
    QVERIFY(organs.load(withOrgans(QStringLiteral("organs"), false, 0, 1)));
    QVERIFY(minimal.load(ResultTest::fixture(QStringLiteral("minimal"))));

    SEBContainerWidget bars;
    // The refused load comes first on purpose: it must not keep the same container from accepting
    // the next session.
    QVERIFY(!bars.load(&minimal, QStringLiteral("none")));
    QVERIFY(bars.load(&plain, QStringLiteral("plain")));
    QVector<bool> drawn;
    for (int i = 0; i < SEBContainerWidget::BarCount; ++i)
        drawn.append(bars.isDrawn(i));
    QCOMPARE(drawn, QVector<bool>({true, true, false, false, false, false}));
    // No legend is linked here, so the bars alone make up the height. The picture follows them
    // too, not the 100 it was asked for.
    QCOMPARE(bars.getSuitableVertSize(), drawnHeight(bars));
    QCOMPARE(bars.getAsPicture(QSize(500, 100)).height(), drawnHeight(bars));

    // A second session off the scale starts brings the organ bars back, for both sessions.
    QVERIFY(bars.load(&organs, QStringLiteral("organs")));
    // Without the clear the new flags would be appended to the old six, and a vector of twelve
    // could not match the expected one.
    drawn.clear();
    for (int i = 0; i < SEBContainerWidget::BarCount; ++i)
        drawn.append(bars.isDrawn(i));
    // The second session has no total, so just flags 2 and 4 turn true, while 3 and 5 stay false.
    QCOMPARE(drawn, QVector<bool>({true, true, true, false, true, false}));
    QCOMPARE(bars.bar(SEBContainerWidget::OrgansBalance)->sizeHint().height(),
        bars.bar(SEBContainerWidget::Stress)->sizeHint().height());

    bars.reset();
    // isVisibleWidget reports the setting made through setVisibleWidget, which isDrawn does not: a
    // bar left out for its values still counts as visible.
    QVERIFY(bars.isVisibleWidget(SEBContainerWidget::OrgansBalance));
}

// Switches a bar off before any data arrives, then loads two sessions and prepares the widget,
// since each of these steps could bring the bar back.
void TestSEBContainerWidget::hiddenBarStaysHidden()
{
    DataFile organs;
    QVERIFY(organs.load(withOrgans(QStringLiteral("organs"), true, -3.0, 2)));
    QWidget host;
    SEBContainerWidget* bars = SEBContainerWidget::createSEBContainerWidget(&host, true);
    // The legend is dereferenced further down, so the test stops here if the factory made none.
    QVERIFY(bars->getLegendWidget());
    bars->setVisibleWidget(SEBContainerWidget::Stress, false);
    bars->setVisibleWidget(9, false); // ignored
    // Indexes on either side of the six bars answer false.
    QVERIFY(!bars->isVisibleWidget(9));
    QVERIFY(!bars->isVisibleWidget(-1));
    QVERIFY(bars->load(&organs, QStringLiteral("first")));
    QVERIFY(bars->load(&organs, QStringLiteral("second")));
    bars->prepareAll();
    QVERIFY(!bars->isVisibleWidget(SEBContainerWidget::Stress));
    // The host is never shown, so isVisible() would be false for any bar. isHidden() tells an
    // explicitly hidden child from one that merely waits for its parent.
    QVERIFY(bars->bar(SEBContainerWidget::Stress)->isHidden());
    QVERIFY(!bars->isDrawn(SEBContainerWidget::Stress));

    const int legendHeight = bars->getLegendWidget()->suitableVertSize(-1, false);
    // With a legend height of 0 the next comparison would pass even if the container forgot to add
    // the legend.
    QVERIFY(legendHeight > 0);
    QCOMPARE(bars->getSuitableVertSize(), drawnHeight(*bars) + legendHeight);
    const QPixmap picture = bars->getAsPicture(QSize(600, 100), 2.0, false);
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    const int legendPicture = bars->getLegendWidget()->getAsPicture(2.0, false).height();
    // Both pictures report device pixels. The bar heights are logical and need the factor 2, while
    // the legend picture was already made at scale 2.0: bars of 90 and a legend picture of 40
    // would give 220.
    QCOMPARE(picture.height(), 2 * drawnHeight(*bars) + legendPicture);
}

void TestSEBContainerWidget::valueColours_data()
{
    QTest::addColumn<double>("total");
    QTest::addColumn<int>("power");
    QTest::addColumn<QColor>("totalColor");
    QTest::addColumn<QColor>("countColor");
    // The sign of the total picks its colour, and the power picks the count's colour independently
    // of it.
    QTest::newRow("power 0") << -0.5 << 0 << QColor(ProgramColors::PDarkGreen)
                             << QColor(ZoneColors::ZGreen);
    // Zero is the boundary: it shares the colour of positive totals, while -0.5 above already has
    // the negative one.
    QTest::newRow("power 1") << 0.0 << 1 << QColor(ProgramColors::PLightBlue)
                             << QColor(ZoneColors::ZDarkYellow);
    QTest::newRow("power 2") << 0.3 << 2 << QColor(ProgramColors::PLightBlue)
                             << QColor(ZoneColors::ZLightRed);
    QTest::newRow("power 3") << -7.0 << 3 << QColor(ProgramColors::PDarkGreen)
                             << QColor(ZoneColors::ZRed);
    // Powers above 3 have no colour of their own here; 4 gets the same green as 0.
    QTest::newRow("power 4 is green")
        << -7.0 << 4 << QColor(ProgramColors::PDarkGreen) << QColor(ZoneColors::ZGreen);
}

void TestSEBContainerWidget::valueColours()
{
    QFETCH(double, total);
    QFETCH(int, power);
    QFETCH(QColor, totalColor);
    QFETCH(QColor, countColor);

    DataFile session;
    QVERIFY(session.load(withOrgans(QStringLiteral("colours"), true, total, power)));
    // The colour functions are checked on their own first, so a later mismatch points at the way
    // the bars use them.
    QCOMPARE(ViewColors::signedValueColor(total), totalColor);
    QCOMPARE(SEBContainerWidget::disbalanceCountColor(power), countColor);

    SEBContainerWidget bars;
    QVERIFY(bars.load(&session, QStringLiteral("session")));
    // Reads row 0, the single loaded session, through a temporary legend that barValueColor links
    // and unlinks.
    QCOMPARE(ViewTest::barValueColor(bars.bar(SEBContainerWidget::DisbalancePercent)), totalColor);
    QCOMPARE(ViewTest::barValueColor(bars.bar(SEBContainerWidget::DisbalanceCount)), countColor);
}

void TestSEBContainerWidget::reportPixmapProportions()
{
    // A default QSize is invalid and the scale starts at 0, so the comparisons below fail if the
    // callback is never run.
    QSize asked;
    double askedScale = 0;
    const QPixmap report = ViewPictures::reportPixmap(
        QSize(600, 300), 450, [&](const QSize& size, double scale, bool comments) {
            asked = size;
            askedScale = scale;
            // QVERIFY expands to a plain return, which does not compile in a lambda that has to
            // return a pixmap.
            Q_ASSERT(!comments);
            QPixmap picture(qRound(size.width() * scale), qRound(size.height() * scale));
            picture.setDevicePixelRatio(scale);
            picture.fill(Qt::white);
            return picture;
        });
    // The height of 450 is kept and the width follows the 600:300 shape: 450 * 2 = 900. At scale 3
    // the callback paints 2700 x 1350 pixels, which the report brings down to 600 * 3 by 300 * 3.
    QCOMPARE(asked, QSize(900, 450));
    QCOMPARE(askedScale, 3.0);
    QCOMPARE(report.size(), QSize(1800, 900));
    // The callback's pixmap had a ratio of 3.0, which must not survive into the report.
    QCOMPARE(report.devicePixelRatio(), 1.0);

    DataFile fullscan;
    QVERIFY(fullscan.load(ResultTest::fixture(QStringLiteral("fullscan"))));
    SEBContainerWidget bars;
    QVERIFY(bars.load(&fullscan, QStringLiteral("session")));
    QCOMPARE(bars.getReportPixmap(QSize(600, 300)).width(), 1800);
}

// The .moc include that follows is needed because the Q_OBJECT class is defined in this .cpp.
GLIMORA_TEST_MAIN(TestSEBContainerWidget)
#include "tst_sebcontainerwidget.moc"

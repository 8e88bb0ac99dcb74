/*
 * Tests the chakra view: disc geometry, loading of data sets, mouse handling, settings, pictures
 * and information requests. One session with seven chosen values and asymmetries is loaded in
 * initTestCase and shared by the tests that need data. ChakraGeometry turns a value into a radius
 * and an asymmetry into a horizontal position; painting lays the geometry out, and the hit test
 * then works on it. Tests that use the mouse therefore load, call grab() to force a paint, and
 * compute their target points with discCentre from the same geometry.
 */
#include "app/appconfig.h"
#include "app/colortable.h"
#include "app/utils.h"
#include "document/chakrainfo.h"
#include "document/chakrainformation.h"
#include "document/datafile.h"
#include "views/chakrawidget.h"
#include "views/chakrawidget_p.h"
#include "widgets/legendwidget.h"

#include "tests/document/resulttesthelpers.h"
#include "testsupport.h"
#include "viewtesthelpers.h"

#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace {
// The pixel numbers expected in discGeometry and pictureSizes follow from this size.
constexpr int Width = 900;
constexpr int Height = 650;

// A session whose chakra k has the value values[k] and the asymmetry asymmetries[k].
QString chakraSession(const QString& name, const QVector<double>& values,
    const QVector<double>& asymmetries, double align = 0)
{
    QVariantMap entries;
    for (int k = 0; k < 7; ++k) {
        const QString prefix = QStringLiteral("energy/chakras/common/");
        // value() gives 0.0 for an index past the end, so a short list still yields seven complete
        // chakras.
        entries.insert(prefix + QStringLiteral("Value%1").arg(k), values.value(k));
        entries.insert(prefix + QStringLiteral("Asymmetry%1").arg(k), asymmetries.value(k));
        entries.insert(prefix + QStringLiteral("Align%1").arg(k), align);
    }
    return ViewTest::writeSession(name, 0, QStringLiteral("1980-01-01"), entries);
}

// Row k gives the height and the asymmetry the horizontal position. The geometry must come from a
// paint at the current size, or the point misses the disc.
QPoint discCentre(const ChakraWidgetPrivate& d, const ChakraDataSet& set, int k)
{
    return QPoint(d.geometry.positionOf(set.asymmetry[size_t(k)]), d.geometry.rowY(k));
}
} // namespace

class TestChakraWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void discGeometry_data();
    void discGeometry();
    void alignmentCaption_data();
    void alignmentCaption();
    void loadRefusesSessionWithoutChakras();
    void hoverAndClick();
    void hoverRingOnlyInSimpleView_data();
    void hoverRingOnlyInSimpleView();
    void settingsDefaultToSimpleCentres();
    void pictureSizes();
    void informationRequest_data();
    void informationRequest();

private:
    // Filled once by initTestCase and handed by pointer to several views, so a test must not load
    // anything else into it.
    DataFile m_session;
};

void TestChakraWidget::initTestCase()
{
    ViewTest::useFixedFont();
    AppConfig::instance()->load(getSettingsFileName());
    // Chakra 1 large and far left, chakra 2 tiny at the centre, the rest spread out.
    QVERIFY(m_session.load(chakraSession(
        QStringLiteral("chakras"), {9, 0, 2, 4, 6, 8, -1}, {5, 0, -1, -3, 1, 2.5, -9}, 87.9)));
}

// The radius grows evenly from 5 at value 0 to 43 at value 8 and is held at these limits outside:
// value 4 gives 5 + 38 * 4 / 8 = 24. Positive asymmetry moves the disc left and negative right,
// with the ends reached at 3 and -3. A value that is not a number counts as 0.
void TestChakraWidget::discGeometry_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("asymmetry");
    QTest::addColumn<QString>("radius"); // "min", "max" or a number
    QTest::addColumn<QString>("position"); // "left", "right", "centre" or "sixth"

    QTest::newRow("zero") << 0.0 << 0.0 << "min"
                          << "centre";
    QTest::newRow("negative value") << -2.0 << 0.0 << "min"
                                    << "centre";
    QTest::newRow("eight") << 8.0 << 3.0 << "max"
                           << "left";
    QTest::newRow("beyond eight") << 12.5 << 7.0 << "max"
                                  << "left";
    QTest::newRow("half") << 4.0 << -3.0 << "24"
                          << "right";
    QTest::newRow("far right") << 4.0 << -8.0 << "24"
                               << "right";
    QTest::newRow("one unit left") << 4.0 << 1.0 << "24"
                                   << "sixth";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN()
                                  << std::numeric_limits<double>::quiet_NaN() << "min"
                                  << "centre";
}

void TestChakraWidget::discGeometry()
{
    QFETCH(double, value);
    QFETCH(double, asymmetry);
    QFETCH(QString, radius);
    QFETCH(QString, position);

    // 650 / 7.5 = 86.67: rows 86 apart, discs from 5 to 43 pixels.
    const ChakraGeometry g = ChakraGeometry::compute(QRect(0, 0, Width, Height), 12, 10, 0);
    QCOMPARE(g.rowStep, 86);
    QCOMPARE(g.minRadius, 5);
    QCOMPARE(g.maxRadius, 43);
    // The axis stops short of the edges so that the largest disc fits: 55 - 43 leaves 12 pixels on
    // the left, and 844 + 43 = 887 is still inside 900.
    QCOMPARE(g.axisLeft, 55);
    QCOMPARE(g.axisRight, 844);

    const int expectedRadius = radius == QLatin1String("min")
        ? g.minRadius
        : (radius == QLatin1String("max") ? g.maxRadius : radius.toInt());
    QCOMPARE(g.radiusOf(value), expectedRadius);

    // Asymmetry 0 lies half the axis width from the right axis, truncated: one pixel off the
    // centre line here.
    int expectedX = 0;
    // Positions are counted from the right end in sixths of the axis, (asymmetry + 3) of them.
    // Asymmetry 1 takes four: 789 * 4 / 6 = 526, so x is 844 - 526 = 318. The product comes before
    // the division, since 4 / 6 alone is 0 in whole numbers.
    if (position == QLatin1String("left"))
        expectedX = g.axisLeft;
    else if (position == QLatin1String("right"))
        expectedX = g.axisRight;
    else if (position == QLatin1String("centre"))
        expectedX = g.axisRight - g.axisWidth * 3 / 6;
    else
        expectedX = g.axisRight - g.axisWidth * 4 / 6;
    QCOMPARE(g.positionOf(asymmetry), expectedX);
    if (position == QLatin1String("centre"))
        QCOMPARE(expectedX, g.axisCentre + 1);
}

// The fraction is dropped, so 87.9 shows as 87 and -3.7 as -3. Not a number has no defined
// conversion to an integer in C++, and the caption shows 0 for it.
void TestChakraWidget::alignmentCaption_data()
{
    QTest::addColumn<double>("midAlign");
    QTest::addColumn<QString>("text");
    QTest::newRow("cut, not rounded") << 87.9 << "Alignment 87%";
    QTest::newRow("negative cut towards zero") << -3.7 << "Alignment -3%";
    QTest::newRow("not a number") << std::nan("") << "Alignment 0%";
}

void TestChakraWidget::alignmentCaption()
{
    QFETCH(double, midAlign);
    QFETCH(QString, text);
    QCOMPARE(ChakraWidgetPrivate::alignmentText(midAlign), text);
}

// A refused load returns false and adds no data set, so the selection stays at -1. Accepted loads
// append, and the newest set becomes the selected one: after two loads that is index 1, with the
// colour belonging to that index. reset() drops the sets and the selection together.
void TestChakraWidget::loadRefusesSessionWithoutChakras()
{
    DataFile minimal;
    QVERIFY(minimal.load(ResultTest::fixture(QStringLiteral("minimal"))));
    ChakraWidget view;
    QVERIFY(!view.load(&minimal, QStringLiteral("none")));
    QCOMPARE(view.d()->chakraData.size(), 0);
    QCOMPARE(view.selectedChakraData(), -1);
    // Without a current data set a paint leaves the hit test empty.
    view.resize(Width, Height);
    // grab() paints the widget although it was never shown.
    view.grab();
    QCOMPARE(view.d()->findChakraByXY(Width / 2, Height / 2), -1);

    QVERIFY(view.load(&m_session, QStringLiteral("first")));
    QVERIFY(view.load(&m_session, QStringLiteral("second")));
    QCOMPARE(view.selectedChakraData(), 1);
    QCOMPARE(view.d()->chakraData.at(1).color, findSuitableColor(1));
    view.reset();
    QCOMPARE(view.d()->chakraData.size(), 0);
    QCOMPARE(view.selectedChakraData(), -1);
}

// mouseOverChakra is emitted when the chakra under the pointer changes, not on each move: entering
// gives the index, moving on inside gives nothing, and leaving gives -1. clickOnChakra needs the
// left button and a disc under the pointer.
void TestChakraWidget::hoverAndClick()
{
    ChakraWidget view;
    view.resize(Width, Height);
    QVERIFY(view.load(&m_session, QStringLiteral("session")));
    view.grab();
    const ChakraWidgetPrivate& d = *view.d();
    // A reference into the view's own list, so nothing may be loaded or reset while it is in use.
    const ChakraDataSet& set = d.chakraData.first();

    QSignalSpy over(&view, &ChakraWidget::mouseOverChakra);
    QSignalSpy click(&view, &ChakraWidget::clickOnChakra);
    const QPoint first = discCentre(d, set, 0);
    const int radius = d.geometry.radiusOf(set.value[0]);

    // The disc's edge still counts; a pixel further does not.
    ViewTest::moveMouse(view, first + QPoint(radius, 0));
    QCOMPARE(over.count(), 1);
    QCOMPARE(over.last().at(1).toInt(), 0);
    ViewTest::moveMouse(view, first + QPoint(radius / 2, 0));
    QCOMPARE(over.count(), 1);
    ViewTest::moveMouse(view, first + QPoint(0, -radius - 1));
    QCOMPARE(over.count(), 2);
    QCOMPARE(over.last().at(1).toInt(), -1);

    ViewTest::pressMouse(view, first + QPoint(0, -radius - 1));
    QCOMPARE(click.count(), 0);
    ViewTest::pressMouse(view, first, Qt::RightButton);
    QCOMPARE(click.count(), 0);
    // The seventh chakra has value -1 and asymmetry -9, both beyond the limits, so this also hits
    // a disc of the smallest radius at the right end of the axis.
    const QPoint seventh = discCentre(d, set, 6);
    ViewTest::pressMouse(view, seventh);
    QCOMPARE(click.count(), 1);
    QCOMPARE(click.last().at(0).toInt(), 6);
}

// The ring depends on the simple view alone; the nervous-centres mode does not change it.
void TestChakraWidget::hoverRingOnlyInSimpleView_data()
{
    QTest::addColumn<bool>("simple");
    QTest::addColumn<bool>("centres");
    QTest::addColumn<bool>("ring");
    QTest::newRow("simple") << true << false << true;
    QTest::newRow("simple, nervous centres") << true << true << true;
    QTest::newRow("colour, nervous centres") << false << true << false;
}

void TestChakraWidget::hoverRingOnlyInSimpleView()
{
    QFETCH(bool, simple);
    QFETCH(bool, centres);
    QFETCH(bool, ring);

    ChakraWidget view;
    view.resize(Width, Height);
    view.setSimpleView(simple);
    view.setOnlyCenters(centres);
    QVERIFY(view.load(&m_session, QStringLiteral("session")));
    view.grab();
    const ChakraDataSet& set = view.d()->chakraData.first();
    // Chakra 4 (index 3) sits far right, away from the body picture.
    const int k = 3;
    const QPoint centre = discCentre(*view.d(), set, k);
    const int radius = view.d()->geometry.radiusOf(set.value[k]);
    // darker(200) halves the brightness of the chakra's colour, which is the colour expected of
    // the ring.
    const QColor ringColor = ChakraInformation::instance()->chakra(k)->color().darker(200);
    // Three pixels outside the disc lies on the ring when there is one, and clear of the disc's
    // own colour.
    const QPoint probe = centre + QPoint(radius + 3, 0);

    // Checked before the mouse moves, so that a later match can come only from hovering.
    QVERIFY(!ViewTest::nearColor(view.grab().toImage().pixelColor(probe), ringColor));
    ViewTest::moveMouse(view, centre);
    // The chakra is selected in either view; just the drawing of the ring differs.
    QCOMPARE(view.d()->selectedChakra, k);
    QCOMPARE(ViewTest::nearColor(view.grab().toImage().pixelColor(probe), ringColor), ring);
}

// Both settings default to true when the group has no entries. The simple view is switched off
// before that load, so finding it on again proves that loading applied the default and did not
// merely leave the old state.
void TestChakraWidget::settingsDefaultToSimpleCentres()
{
    ChakraWidget view;
    // A bare view starts without the nervous-centres mode; the setting defaults to it.
    QVERIFY(view.simpleView());
    QVERIFY(!view.onlyCenters());
    view.setSimpleView(false);
    view.loadFromConfig(QStringLiteral("chakrawidget-empty"));
    QVERIFY(view.simpleView());
    QVERIFY(view.onlyCenters());

    // Both are saved as false, the opposite of their defaults, so the second view can get them
    // only from the stored entries.
    view.setSimpleView(false);
    view.setOnlyCenters(false);
    view.saveToConfig(QStringLiteral("chakrawidget"));
    ChakraWidget other;
    other.loadFromConfig(QStringLiteral("chakrawidget"));
    QVERIFY(!other.simpleView());
    QVERIFY(!other.onlyCenters());
    AppConfig::instance()->beginGroup(QStringLiteral("chakrawidget"));
    const QStringList keys = AppConfig::instance()->childKeys();
    AppConfig::instance()->endGroup();
    // Compared as sets because the order of the keys does not matter; an additional key would
    // still fail the test.
    QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()),
        QSet<QString>({QStringLiteral("simpleview"), QStringLiteral("onlyCenters")}));
}

// An invalid size means the view's own, 900 x 650, which at scale 2.0 makes 1800 x 1300 device
// pixels. The geometry stays in logical pixels, so its chart rectangle is still 900 x 650.
void TestChakraWidget::pictureSizes()
{
    QWidget host;
    ChakraWidget* view = ChakraWidget::createChakraWidget(&host, true, false);
    QVERIFY(view->getLegendWidget());
    QVERIFY(view->load(&m_session, QStringLiteral("session")));

    // Without legend rows the picture is the view alone.
    const QPixmap bare = view->getAsPicture(QSize(-1, -1), 2.0);
    QCOMPARE(bare.size(), QSize(1800, 1300));
    QCOMPARE(bare.devicePixelRatio(), 2.0);
    // Painted into the picture, the geometry follows it.
    QCOMPARE(view->d()->geometry.chartRect, QRect(0, 0, Width, Height));

    view->prepareAll();
    const QPixmap joined = view->getAsPicture(QSize(400, 300), 1.0, false);
    const QPixmap legend = view->getLegendWidget()->getAsPicture(1.0, false);
    // The legend stands beside the chart with 10 pixels between them, and the taller of the two
    // sets the height. It is drawn here with the same scale and flag as in the joined picture, so
    // the sizes can be compared.
    QCOMPARE(joined.width(), 400 + 10 + legend.width());
    QCOMPARE(joined.height(), std::max(300, legend.height()));
}

// An empty title marks the rows in which no request may be sent. The indexes run from 0 to 6, so 7
// and -1 are the nearest ones outside.
void TestChakraWidget::informationRequest_data()
{
    QTest::addColumn<bool>("centres");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    QTest::newRow("chakra") << false << 2 << "Chakra info";
    QTest::newRow("nervous centre") << true << 6 << "Nervous center info";
    QTest::newRow("index too large") << false << 7 << QString();
    QTest::newRow("negative index") << false << -1 << QString();
}

void TestChakraWidget::informationRequest()
{
    QFETCH(bool, centres);
    QFETCH(int, index);
    QFETCH(QString, title);

    ChakraWidget view;
    QSignalSpy info(&view, &ChakraWidget::infoRequested);
    view.setOnlyCenters(centres);
    // Even a valid index sends nothing while there is no data set to take its values from.
    view.showChakraInfo(0);
    QCOMPARE(info.count(), 0); // no data set yet

    QVERIFY(view.load(&m_session, QStringLiteral("session")));
    view.showChakraInfo(index);
    if (title.isEmpty()) {
        QCOMPARE(info.count(), 0);
        // The spy is empty in these rows, so reading its last entry below would be invalid.
        return;
    }
    QCOMPARE(info.count(), 1);
    QCOMPARE(info.last().at(0).toString(), title);
    const ChakraDataSet& set = view.d()->chakraData.first();
    // The text must be built from the loaded value and alignment of this very chakra and from the
    // current mode, since the same call with those arguments has to give the same string.
    QCOMPARE(info.last().at(1).toString(),
        ChakraInformation::instance()->getChakraDescriptionStr(
            index, set.value[size_t(index)], set.align[size_t(index)], centres));
    QVERIFY(!info.last().at(2).value<QPixmap>().isNull());
}

GLIMORA_TEST_MAIN(TestChakraWidget)
#include "tst_chakrawidget.moc"

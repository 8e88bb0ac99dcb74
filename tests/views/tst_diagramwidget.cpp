/*
 * Checks a widget that draws two round diagrams, one per side, mostly by reaching into its private
 * object. Some tests load sessions through the public interface, others append data sets built by
 * the helpers below and set the selection by hand. Radius, centres and the age-dependent zone come
 * from painting, so tests that need them call grab or getAsPicture first. The mouse tests then aim
 * at points computed from that geometry. Methods ending in _data supply the rows that Qt Test
 * feeds to the method of the same name.
 */
#include "app/colortable.h"
#include "app/utils.h"
#include "document/datafile.h"
#include "views/diagramwidget.h"
#include "views/diagramwidget_p.h"
#include "widgets/legendwidget.h"

#include "tests/document/resulttesthelpers.h"
#include "testsupport.h"
#include "viewtesthelpers.h"

#include <QSignalSpy>

#include <cmath>

namespace {
// A side of n values; value i is values[i % values.size()].
QList<DiagramValue> side(int n, const QVector<double>& values = {0})
{
    // The list of values must not be empty when n is positive, because the index is taken modulo
    // its size. With n = 4 and values {0, 3, 6} the sectors get 0, 3, 6, 0.
    QList<DiagramValue> list;
    for (int i = 0; i < n; ++i)
        list.append({QStringLiteral("Sector %1").arg(i), values.at(i % values.size()), i % 10, i});
    return list;
}

// Both sides get equal values, so one expectation serves left and right. The default age of 40
// falls in the band from 21 to 59, where the third zone bound is 1.0; the colour check on the
// hidden data set relies on that.
DiagramDataSet dataSet(int n, const QVector<double>& values = {0}, int age = 40)
{
    DiagramDataSet set;
    set.leftValues = side(n, values);
    set.rightValues = side(n, values);
    set.age = age;
    set.color = Qt::red;
    return set;
}

// Keeps the stored order, so comparing the result also checks that the zones run from the highest
// bound to the lowest.
QVector<double> zoneBounds(const DiagramWidgetPrivate& d)
{
    QVector<double> bounds;
    for (const DiagramZone& zone : d.zones)
        bounds.append(zone.value);
    return bounds;
}
} // namespace

class TestDiagramWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt Test runs this once before the tests, so the font is in place before the first widget
        // is made or painted.
        ViewTest::useFixedFont();
        // Hover shows tool tips, which the offscreen platform cannot raise.
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("does not support raise")));
    }
    void ageCorrection_data();
    void ageCorrection();
    void paintingCorrectsForCurrentAge();
    void scaleBounds_data();
    void scaleBounds();
    void labelsModeAndRadius_data();
    void labelsModeAndRadius();
    void valueDistance_data();
    void valueDistance();
    void labelPlacement_data();
    void labelPlacement();
    void hoverReach();
    void hoverChangesBySector();
    void scaleOneDataSet();
    void hiddenDataSetsDrawNoOutline();
    void loadAndPictures();
};

// The rows sit on both sides of each age limit: 20 and 21, then 59 and 60. Only the third bound
// moves, from 1.3 through 1.0 to 0.6; with energy set the bounds stay the same at both ages.
void TestDiagramWidget::ageCorrection_data()
{
    QTest::addColumn<bool>("energy");
    QTest::addColumn<int>("age");
    QTest::addColumn<QVector<double>>("bounds");
    QTest::newRow("20") << false << 20 << QVector<double>({3, 2, 1.3, -0.6, -2});
    QTest::newRow("21") << false << 21 << QVector<double>({3, 2, 1.0, -0.6, -2});
    QTest::newRow("59") << false << 59 << QVector<double>({3, 2, 1.0, -0.6, -2});
    QTest::newRow("60") << false << 60 << QVector<double>({3, 2, 0.6, -0.6, -2});
    QTest::newRow("energy, 20") << true << 20 << QVector<double>({10, 8, 6, 4, 2});
    QTest::newRow("energy, 60") << true << 60 << QVector<double>({10, 8, 6, 4, 2});
}

void TestDiagramWidget::ageCorrection()
{
    QFETCH(bool, energy);
    QFETCH(int, age);
    QFETCH(QVector<double>, bounds);
    DiagramWidget widget(energy);
    DiagramWidgetPrivate& d = *widget.d();
    // The call returns the third bound and also stores it in the zones, so it has to come before
    // zoneBounds reads them.
    QCOMPARE(d.correctZonesWithAge(age), bounds.at(2));
    QCOMPARE(zoneBounds(d), bounds);
    // The scale runs from -3 to 3, or from 0 to 10 for energy. Its upper end equals the first zone
    // bound, while the lowest zone bound lies above its lower end.
    QCOMPARE(d.minValue, energy ? 0 : -3);
    QCOMPARE(d.maxValue, energy ? 10 : 3);
}

// The zones belong to the widget and not to a data set, so one widget showing people of different
// ages has to adjust them whenever it paints. The two sessions lie on either side of the age
// limits.
void TestDiagramWidget::paintingCorrectsForCurrentAge()
{
    DataFile young;
    DataFile old;
    // One value on each side is enough for load to accept the session.
    const QVariantMap values = {{QStringLiteral("energy/diagram/left/Value0"), 1.0},
        {QStringLiteral("energy/diagram/right/Value0"), 1.0}};
    QVERIFY(young.load(
        ViewTest::writeSession(QStringLiteral("young"), 0, QStringLiteral("2004-06-01"), values)));
    QVERIFY(old.load(
        ViewTest::writeSession(QStringLiteral("old"), 0, QStringLiteral("1960-06-01"), values)));
    // Checked first, because the bounds expected below, 1.3 and 0.6, hold only if the ages fall at
    // or below 20 and at or above 60.
    QCOMPARE(young.age(), 20);
    QCOMPARE(old.age(), 64);

    DiagramWidget widget(false);
    QVERIFY(widget.load(&young, QStringLiteral("young")));
    QVERIFY(widget.load(&old, QStringLiteral("old")));
    widget.prepareAll();
    // The zones of construction keep 0.6 until the first painting.
    widget.setSelectedDiagram(0);
    // Rendering the picture counts as painting: it takes the age of the selected data set, 20
    // here, and replaces the third bound. The selection must therefore be made before the call.
    widget.getAsPicture(QSize(600, 300));
    QCOMPARE(widget.d()->zones.at(2).value, 1.3);
    widget.setSelectedDiagram(1);
    widget.getAsPicture(QSize(600, 300));
    // The bound returns to 0.6 for age 64, so the earlier correction to 1.3 does not stick to the
    // widget.
    QCOMPARE(widget.d()->zones.at(2).value, 0.6);
}

// Reversed bounds are swapped, and equal ones are widened at the top, so 4 and 4 become 4 and 5. A
// scale of zero width would leave nothing to divide by when a value is turned into a distance.
void TestDiagramWidget::scaleBounds_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("expectedMin");
    QTest::addColumn<int>("expectedMax");
    QTest::newRow("reversed") << 5 << 2 << 2 << 5;
    QTest::newRow("equal") << 4 << 4 << 4 << 5;
    QTest::newRow("ordered") << -1 << 7 << -1 << 7;
}

void TestDiagramWidget::scaleBounds()
{
    QFETCH(int, min);
    QFETCH(int, max);
    DiagramWidget widget(false);
    widget.setMinMax(min, max);
    QTEST(widget.d()->minValue, "expectedMin");
    QTEST(widget.d()->maxValue, "expectedMax");
}

// Labels need a picture at least 540 wide and 270 high. The first two rows each miss one of these
// limits by a pixel, and the third meets both exactly.
void TestDiagramWidget::labelsModeAndRadius_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("labels");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("shift"); // of each centre towards the middle, from its side's middle

    // Without labels: half the smaller of the side's width and (height - 39), less 2.
    QTest::newRow("539 wide") << QSize(539, 400) << false << 133 << 0;
    // The width of 800 would be ample; the height alone turns the labels off here.
    QTest::newRow("269 high") << QSize(800, 269) << false << 112 << 0;
    // With labels: e = side width / 7.5 is kept free and the circles move by e / 2.
    QTest::newRow("540 x 270") << QSize(540, 270) << true << 90 << 18;
    // Each side is 700 wide, so e is 93.3 and the shift 46.67, which is cut to 46.
    QTest::newRow("wide") << QSize(1400, 600) << true << 234 << 46;
}

void TestDiagramWidget::labelsModeAndRadius()
{
    QFETCH(QSize, size);
    QFETCH(bool, labels);
    QFETCH(int, radius);
    QFETCH(int, shift);

    DiagramWidget widget(false);
    widget.setShowParams(false);
    DiagramWidgetPrivate& d = *widget.d();
    // Appending directly bypasses load, which would also have selected the new data set, so the
    // selection has to be set by hand.
    d.dataSets.append(dataSet(8));
    d.selected = 0;
    // Painting computes the radius and both centres for this size; they are read only afterwards.
    widget.getAsPicture(size);
    QCOMPARE(d.labelsMode(QRect(QPoint(0, 0), size)), labels);
    QCOMPARE(d.radius, radius);
    // QRect coordinates are inclusive, hence the width less one. For 540 x 270 the middle column
    // is 269, the left centre 269 / 2 + 18 = 152 and the right centre (269 + 539) / 2 - 18 = 386.
    const int middle = (size.width() - 1) / 2;
    QCOMPARE(d.leftCentre.x(), middle / 2 + shift);
    QCOMPARE(d.rightCentre.x(), (middle + size.width() - 1) / 2 - shift);
    QCOMPARE(d.leftCentre.y(), (size.height() - 1) / 2);
}

// The scale from -3 to 3 is spread over a radius of 120, so one unit is 20 pixels and the distance
// is (value + 3) * 20.
void TestDiagramWidget::valueDistance_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("clamp");
    QTest::addColumn<int>("distance");
    QTest::newRow("lower end") << -3.0 << true << 0;
    QTest::newRow("below the scale lies at the centre") << -7.5 << true << 0;
    QTest::newRow("upper end") << 3.0 << true << 120;
    QTest::newRow("above the scale lies on the rim") << 4.2 << true << 120;
    // Without the clamp the distance may exceed the radius: 7.5 units above the lower end give
    // 150. The age-20 or energy bounds are not involved, since the value is passed in directly.
    QTest::newRow("zone bound beyond the rim") << 4.5 << false << 150;
    QTest::newRow("truncated") << 0.2 << true << 64;
    // NaN compares false with both ends of the scale, so an ordinary clamp would let it through,
    // and converting it to int is undefined. It has to be caught separately and put at the centre.
    QTest::newRow("not a number") << std::nan("") << true << 0;
}

void TestDiagramWidget::valueDistance()
{
    QFETCH(double, value);
    QFETCH(bool, clamp);
    DiagramWidget widget(false);
    QTEST(widget.d()->distanceOf(value, 120, clamp), "distance");
}

// Angles grow clockwise on screen: 0 points right, 90 down, 180 left and 270 up. Left sectors run
// anticlockwise from the top and right ones clockwise, so sector 13 lies at 270 - 234 = 36 on the
// left and at 270 + 234 - 360 = 144 on the right.
void TestDiagramWidget::labelPlacement_data()
{
    QTest::addColumn<int>("sector");
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("alignment");

    // Twenty values: 18 degrees apart, sector 0 straight up on both sides.
    QTest::newRow("left, up") << 0 << true << 270 << int(Qt::AlignLeft);
    QTest::newRow("left, 180") << 5 << true << 180 << int(Qt::AlignRight);
    QTest::newRow("left, 54") << 12 << true << 54 << int(Qt::AlignLeft);
    QTest::newRow("left, 36 faces the right diagram") << 13 << true << 36 << int(Qt::AlignLeft);
    QTest::newRow("left, 324 faces the right diagram") << 17 << true << 324 << int(Qt::AlignLeft);
    // A label straight below its circle is centred on the anchor, so neither of the edge checks in
    // labelPlacement applies to it; it must merely stay within its side.
    QTest::newRow("left, down") << 10 << true << 90 << int(Qt::AlignHCenter);
    QTest::newRow("right, up") << 0 << false << 270 << int(Qt::AlignLeft);
    QTest::newRow("right, 144 faces the left diagram") << 13 << false << 144 << int(Qt::AlignRight);
    QTest::newRow("right, 216 faces the left diagram") << 17 << false << 216 << int(Qt::AlignRight);
    QTest::newRow("right, 126") << 12 << false << 126 << int(Qt::AlignRight);
    QTest::newRow("right, 234") << 18 << false << 234 << int(Qt::AlignRight);
    QTest::newRow("right, 0") << 5 << false << 0 << int(Qt::AlignLeft);
}

void TestDiagramWidget::labelPlacement()
{
    QFETCH(int, sector);
    QFETCH(bool, left);
    QFETCH(int, angle);
    QFETCH(int, alignment);

    // labelAngle turns the spoke into whole degrees within one turn. Left sector 17 would come to
    // 270 - 306 = -36 and is expected as 324.
    const double spoke = DiagramWidgetPrivate::spokeAngle(sector, 20, left);
    QCOMPARE(DiagramWidgetPrivate::labelAngle(spoke), angle);

    // The left rectangle covers columns 0 to 699 and the right one starts at 700, so the two sides
    // share no column.
    const QRect sideRect = left ? QRect(0, 0, 700, 600) : QRect(700, 0, 700, 600);
    const QPoint centre = left ? QPoint(350, 300) : QPoint(1050, 300);
    const QPoint anchor = calcPolarPoint(centre, angle, 210);
    // The top of -12 places the text above its origin, as a rectangle measured from a baseline
    // does.
    const QRect text(0, -12, 60, 15);
    const DiagramLabelPlacement placement
        = DiagramWidgetPrivate::placeLabel(angle, anchor, text, sideRect);
    QCOMPARE(placement.alignment, alignment);
    // Every label lies within its own side: those facing the other diagram end at the middle
    // column, where the other's begin.
    QVERIFY(sideRect.contains(placement.rect));
    if (alignment == Qt::AlignRight) {
        // Right-aligned against the anchor, out to the side's left edge.
        QCOMPARE(placement.rect.right(), anchor.x());
        QCOMPARE(placement.rect.left(), sideRect.left());
    } else if (alignment == Qt::AlignLeft) {
        // A left-aligned label starts at its anchor and may use all the room up to the right edge
        // of its side. On the left side at 36 degrees that is roughly from column 520 to 699.
        QCOMPARE(placement.rect.right(), sideRect.right());
    }
}

// Three sectors cover 120 degrees each, with sector 0 centred at the top. Sector 1 thus spans 60
// to 180 degrees from the top, anticlockwise on the left and clockwise on the right, so the outer
// horizontal point of both circles falls into it.
void TestDiagramWidget::hoverReach()
{
    DiagramWidget widget(false);
    widget.resize(1000, 500);
    widget.setShowParams(false);
    DiagramWidgetPrivate& d = *widget.d();
    d.dataSets.append(dataSet(3, {1.0}));
    d.selected = 0;
    // Paints the widget so that the radius and centres exist before any mouse position is derived
    // from them.
    widget.grab();
    const int r = d.radius;
    QVERIFY(r > 100);
    QSignalSpy click(&widget, &DiagramWidget::clickOnDiagram);

    // Straight left of the left circle: 14 pixels outside the rim hovers its sector 1.
    ViewTest::moveMouse(widget, d.leftCentre - QPoint(r + 14, 0));
    QCOMPARE(d.hoverIndex, 1);
    QVERIFY(d.hoverLeft);
    QVERIFY(!d.hoverRight);
    ViewTest::pressMouse(widget, d.leftCentre - QPoint(r + 14, 0));
    // A press on a hovered sector emits one signal, carrying the name, value, finger and index of
    // that sector.
    QCOMPARE(click.count(), 1);
    QCOMPARE(click.last().at(0).toString(), QStringLiteral("Sector 1"));
    QCOMPARE(click.last().at(1).toDouble(), 1.0);
    QCOMPARE(click.last().at(2).value<FingerType::Type>(), FingerType::FINGER_2R);
    QCOMPARE(click.last().at(3).toInt(), 1);

    // One pixel farther out the reach ends. The move clears the earlier hover, and the press that
    // follows emits nothing, so the count stays at 1.
    ViewTest::moveMouse(widget, d.leftCentre - QPoint(r + 15, 0));
    QCOMPARE(d.hoverIndex, -1);
    QVERIFY(!d.hoverLeft);
    ViewTest::pressMouse(widget, d.leftCentre - QPoint(r + 15, 0));
    QCOMPARE(click.count(), 1);

    // Right of the right circle the sectors run clockwise: sector 1 again, on the right.
    ViewTest::moveMouse(widget, d.rightCentre + QPoint(r + 14, 0));
    QCOMPARE(d.hoverIndex, 1);
    QVERIFY(d.hoverRight);
    // The centre itself hovers nothing.
    ViewTest::moveMouse(widget, d.rightCentre);
    QCOMPARE(d.hoverIndex, -1);
    QVERIFY(!d.hoverRight);
}

// Calls the private mouse handler directly, because its return value and tool tip text are what is
// checked. It reports true when the hovered sector changes and fills in the sector's name either
// way.
void TestDiagramWidget::hoverChangesBySector()
{
    DiagramWidget widget(false);
    widget.resize(1000, 500);
    widget.setShowParams(false);
    DiagramWidgetPrivate& d = *widget.d();
    d.dataSets.append(dataSet(4));
    d.selected = 0;
    widget.grab();
    const QPoint c = d.rightCentre;
    // Half the radius keeps the positions well inside the circle, away from the centre, which
    // hovers nothing, and from the outer reach.
    const int r = d.radius / 2;
    // Takes degrees clockwise from the top. Screen y grows downwards, so the cosine is subtracted:
    // 0 gives a point above the centre and 90 one to its right.
    auto move = [&](double degrees) {
        const double a = degrees * M_PI / 180;
        QMouseEvent event(QEvent::MouseMove,
            QPointF(c.x() + r * std::sin(a), c.y() - r * std::cos(a)), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QString text;
        const bool changed = d.mouseMoveEvent(&event, text);
        return std::make_pair(changed, text);
    };
    // Four sectors of 90 degrees, sector 0 from -45 to 45 clockwise from the top.
    QCOMPARE(move(10), std::make_pair(true, QStringLiteral("Sector 0")));
    // From 10 to -40 degrees the pointer stays within sector 0, so nothing changes although the
    // text is still supplied.
    QCOMPARE(move(-40), std::make_pair(false, QStringLiteral("Sector 0")));
    QCOMPARE(move(50), std::make_pair(true, QStringLiteral("Sector 1")));
    QCOMPARE(move(200), std::make_pair(true, QStringLiteral("Sector 2")));
    QCOMPARE(move(300), std::make_pair(true, QStringLiteral("Sector 3")));

    // An out-of-range selection reports no change and keeps the state.
    d.selected = 3;
    // There is one data set, so selection 3 matches none: no change, no text, and the hover index
    // stays at the 3 left by the move to 300 degrees.
    QCOMPARE(move(10), std::make_pair(false, QString()));
    QCOMPARE(d.hoverIndex, 3);
}

// Each value becomes value * factor + offset, limited to the top of the energy scale. With 4 and
// 5/3, 0 gives 4, 3 gives 9, and 6 would give 14 but is held at 10.
void TestDiagramWidget::scaleOneDataSet()
{
    DiagramWidget widget(true);
    DiagramWidgetPrivate& d = *widget.d();
    d.dataSets.append(dataSet(3, {0, 3, 6}));
    d.dataSets.append(dataSet(3, {0, 3, 6}));
    widget.scaleDiagram(1, 4, 5.0 / 3.0);
    widget.scaleDiagram(7, 4, 2); // ignored
    for (const QList<DiagramValue>* list :
        {&d.dataSets.at(1).leftValues, &d.dataSets.at(1).rightValues}) {
        QCOMPARE(list->at(0).value, 4.0);
        QCOMPARE(list->at(1).value, 9.0);
        QCOMPARE(list->at(2).value, 10.0);
    }
    // The other data set keeps its 6, so scaling touches just the index it is given.
    QCOMPARE(d.dataSets.at(0).leftValues.at(2).value, 6.0);
}

void TestDiagramWidget::hiddenDataSetsDrawNoOutline()
{
    DiagramWidget widget(false);
    widget.resize(1000, 500);
    widget.setShowParams(false);
    DiagramWidgetPrivate& d = *widget.d();
    // On a scale from -3 to 3 the value 1.5 lies at three quarters of the radius, which keeps the
    // outline clear of the rim probed further down.
    d.dataSets.append(dataSet(4, {1.5}));
    d.selected = 0;
    widget.grab();
    // The current outline (three pixels wide) crosses the upward spoke of the right circle.
    const QPoint onOutline(d.rightCentre.x(), d.rightCentre.y() - d.distanceOf(1.5, d.radius));
    // Finding red here first shows that the probe really hits the outline; otherwise its absence
    // after hiding would prove nothing.
    QVERIFY(ViewTest::nearColor(widget.grab().toImage().pixelColor(onOutline), Qt::red));
    widget.setDiagramVisible(0, false);
    ViewTest::moveMouse(widget, d.rightCentre + QPoint(0, -d.radius / 2));
    // Hiding a data set stops its drawing but not its hover tracking.
    QCOMPARE(d.hoverIndex, 0);
    const QImage hidden = widget.grab().toImage();
    QVERIFY(!ViewTest::nearColor(hidden.pixelColor(onOutline), Qt::red));
    // The background stays: the rim is still drawn.
    const QPoint onRim(d.rightCentre.x() + d.radius, d.rightCentre.y());
    QVERIFY(ViewTest::nearColor(hidden.pixelColor(onRim), ProgramColors::PDarkGray, 60));
    // No hover wedge either: inside the hovered sector the green zone shows unlightened.
    const QPoint inWedge(d.rightCentre.x() + 3, d.rightCentre.y() - d.distanceOf(0.3, d.radius));
    // The value 0.3 lies between the zone bounds -0.6 and 1.0 for age 40, and the offset of 3
    // pixels avoids the upward spoke.
    QVERIFY(ViewTest::nearColor(hidden.pixelColor(inWedge), ZoneColors::ZGreen, 8));
}

void TestDiagramWidget::loadAndPictures()
{
    DataFile fullscan;
    QVERIFY(fullscan.load(ResultTest::fixture(QStringLiteral("fullscan"))));
    DataFile minimal;
    QVERIFY(minimal.load(ResultTest::fixture(QStringLiteral("minimal"))));

    QWidget host;
    DiagramWidget* widget = DiagramWidget::createDiagramWidget(true, &host, true);
    // A session without suitable values is refused and leaves no data set behind.
    QVERIFY(!widget->load(&minimal, QStringLiteral("none")));
    QVERIFY(widget->diagramData().isEmpty());
    QVERIFY(widget->load(&fullscan, QStringLiteral("area")));
    QVERIFY(widget->load(&fullscan, QStringLiteral("energy"), true));
    // Each successful load selects the data set it added; prepareAll later goes back to the first.
    QCOMPARE(widget->getSelectedDiagram(), 1);
    // Both data sets are read before reset empties the list they come from.
    const DiagramDataSet& area = widget->diagramData().at(0);
    const DiagramDataSet& energy = widget->diagramData().at(1);
    QCOMPARE(area.leftValues.size(), 3);
    QCOMPARE(area.leftValues.at(0).value, 2.0);
    // The same session gives 2.5 instead of 2.0 when the third argument of load is true.
    QCOMPARE(energy.leftValues.at(0).value, 2.5);
    QCOMPARE(energy.rightMean, 5.5);
    QCOMPARE(energy.color, findSuitableColor(1));

    widget->prepareAll();
    QCOMPARE(widget->getSelectedDiagram(), 0);
    // A size of -1 by -1 asks for the default of 1400 x 600; this picture leaves out the legend.
    const QPixmap bare = widget->getAsPicture(QSize(-1, -1), 1.0, false);
    QCOMPARE(bare.size(), QSize(1400, 600));
    const QPixmap joined = widget->getAsPicture(QSize(-1, -1), 1.0, true, false);
    // The legend is placed beside the diagrams with a gap of 10 pixels, so the total depends on
    // the legend's own picture width.
    QCOMPARE(
        joined.width(), 1400 + 10 + widget->getLegendWidget()->getAsPicture(1.0, false).width());

    widget->reset();
    QVERIFY(widget->diagramData().isEmpty());
    QCOMPARE(widget->getLegendWidget()->rowCount(), 0);
    QCOMPARE(widget->getSelectedDiagram(), -1);
}

GLIMORA_TEST_MAIN(TestDiagramWidget)
#include "tst_diagramwidget.moc"

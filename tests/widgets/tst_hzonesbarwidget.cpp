/*
 * Tests a chart that draws values as horizontal bars over a scale of coloured zones. Most tests
 * work on HZonesBarWidgetPrivate: they add zones, then values, call calcAll() to turn values into
 * positions from 0 to 1, and check the HZonesBarLayout that layout() computes for a canvas. Others
 * paint through paintTo() or use the whole widget for hover, clicks, size hints and pictures.
 * Painting has to come before any mouse check, because it records the bar rectangles that the
 * mouse position is looked up in. The helpers build two scales that the tests share, one starting
 * at 0 and one running through 0.
 */
#include "app/colortable.h"
#include "document/analysiszone.h"
#include "widgets/hzonesbarwidget.h"
#include "widgets/hzonesbarwidget_p.h"

#include "paintedtexts.h"
#include "testsupport.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>

namespace {
// One zone of a scale: the values from min to max take up the part of the bar's length from
// percentMin to percentMax, as fractions of 1.
struct ZoneSpec
{
    double min;
    double max;
    double percentMin;
    double percentMax;
    QColor color;
    const char* name;
};

// Three zones of a stress-like scale: 0..2 over the first fifth, 2..6 over the next half and
// 6..10 over the rest; the middle zone has a highlighted part from 3 to 4.
const ZoneSpec stressZones[] = {
    {0, 2, 0.0, 0.2, ZoneColors::ZGreen, "Low"},
    {2, 6, 0.2, 0.7, ZoneColors::ZYellow, "Mid"},
    {6, 10, 0.7, 1.0, ZoneColors::ZRed, "High"},
};

void setRange(AnalysisZone& zone, double min, double max, double percentMin, double percentMax)
{
    zone.setMin(min);
    zone.setMax(max);
    zone.setPercentMin(percentMin);
    zone.setPercentMax(percentMax);
}

// Passes a pointer to a local zone that is destroyed at the end of each pass, so add() must copy
// what it needs and not keep the pointer.
template<typename Add>
void forEachStressZone(Add add)
{
    for (const ZoneSpec& spec : stressZones) {
        AnalysisZone zone;
        setRange(zone, spec.min, spec.max, spec.percentMin, spec.percentMax);
        zone.setZoneColor(spec.color);
        zone.setName(QString::fromLatin1(spec.name));
        // Picks out the middle zone, the one that starts at 2. Position and width of the highlight
        // are fractions of the zone: 2 + 0.25 * 4 = 3 is its start, and 0.25 * 4 = 1 its width.
        if (spec.min == 2) {
            zone.setSubZonePos(0.25);
            zone.setSubZoneWidth(0.25);
            zone.setSubZoneColor(ZoneColors::ZBlue);
        }
        add(&zone);
    }
}

// The tests declare the owner before the bar, so it is destroyed after the bar whose zones were
// added with it.
void addZones(HZonesBarWidgetPrivate& bar, QObject* owner, double step = 1)
{
    forEachStressZone([&](const AnalysisZone* zone) { bar.addZone(zone, step, owner); });
}

void addZones(HZonesBarWidget& widget, double step = 1)
{
    forEachStressZone([&](const AnalysisZone* zone) { widget.addZone(zone, step); });
}

// -6..0 over the first 60 % of the length and 0..4 over the rest: bars run both ways from the
// zero position.
void addSignedZones(HZonesBarWidgetPrivate& bar, QObject* owner)
{
    // Both zones give a tenth of the length to one unit, so a value v lies at 0.6 + v / 10: -3 at
    // 0.3 and 2 at 0.8. The zones are locals, so the bar must work from copies of them.
    AnalysisZone below;
    setRange(below, -6, 0, 0, 0.6);
    AnalysisZone above;
    setRange(above, 0, 4, 0.6, 1);
    bar.addZone(&below, 3, owner);
    bar.addZone(&above, 2, owner);
}

HZonesBarCanvas canvasOf(const QRect& rect, bool dark = false, bool rightToLeft = false)
{
    HZonesBarCanvas canvas;
    canvas.rect = rect;
    // Sizes in pixels instead of points keep the label widths independent of the screen's
    // resolution.
    canvas.titleFont.setPixelSize(15);
    canvas.scaleFont.setPixelSize(10);
    canvas.dark = dark;
    canvas.rightToLeft = rightToLeft;
    return canvas;
}

// Mirrors a rectangle within the area. QRect's right() is the last pixel inside, so x becomes left
// + right - x and the two edges swap roles. In an area from 10 to 489 the sum is 499, and a
// rectangle from 10 to 105 becomes 394 to 489.
QRect mirrored(const QRect& r, const QRect& area)
{
    const int sum = area.left() + area.right();
    return QRect(QPoint(sum - r.right(), r.top()), QPoint(sum - r.left(), r.bottom()));
}

// Painting must end whatever the state; the rows' rectangles are recorded.
void paint(HZonesBarWidgetPrivate& bar)
{
    // As large as the canvas that rows() lays out, so the recorded rectangles can be compared with
    // that layout.
    QPixmap pixmap(500, 200);
    QPainter painter(&pixmap);
    bar.paintTo(painter, pixmap.rect(), false);
}

// The widget is not shown, so the move goes to it directly.
void moveMouse(QWidget& widget, const QPoint& pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}
} // namespace

class TestHZonesBarWidget : public QObject
{
    Q_OBJECT

private slots:
    void zoneCopyKeepsEveryProperty()
    {
        AnalysisZone zone;
        zone.setMin(-1);
        zone.setMax(3);
        zone.setSizek(0.5);
        zone.setPercentMin(0.1);
        zone.setPercentMax(0.4);
        zone.setName(QStringLiteral("Norm"));
        zone.setValueName(QStringLiteral("normal"));
        zone.setZoneColor(Qt::green);
        zone.setSubZonePos(0.2);
        zone.setSubZoneWidth(0.3);
        zone.setSubZoneColor(Qt::blue);
        const HZonesBarZone copy(&zone, 0.5);
        // The properties are read by name from both objects; a property added to the zone has to
        // be added here to be covered.
        for (const char* property : {"min", "max", "sizek", "percentMin", "percentMax", "name",
                 "valueName", "zoneColor", "subZonePos", "subZoneWidth", "subZoneColor"}) {
            QCOMPARE(copy.property(property), zone.property(property));
        }
        QCOMPARE(copy.step, 0.5);

        QSignalSpy spy(&zone, &AnalysisZone::minChanged);
        // A difference of 1e-14 counts as no change and emits nothing, whereas the move to -0.5
        // emits once.
        zone.setMin(-1 + 1e-14);
        QCOMPARE(spy.count(), 0);
        zone.setMin(-0.5);
        QCOMPARE(spy.count(), 1);
    }

    // Positions are interpolated within the zone: 4 is halfway through 2..6, which covers 0.2 to
    // 0.7, so it lies at 0.2 + 0.5 * 0.5 = 0.45. Values outside the scale stay at its ends but
    // still get a zone name.
    void placement_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("pos");
        QTest::addColumn<QString>("zone");
        QTest::newRow("lower end") << 0.0 << 0.0 << "Low";
        QTest::newRow("inside the first zone") << 1.0 << 0.1 << "Low";
        QTest::newRow("on a boundary: first zone reaching it") << 2.0 << 0.2 << "Low";
        QTest::newRow("inside the middle zone") << 4.0 << 0.45 << "Mid";
        QTest::newRow("upper end") << 10.0 << 1.0 << "High";
        QTest::newRow("above every zone: last zone, clamped") << 15.0 << 1.0 << "High";
        QTest::newRow("below every zone: clamped") << -3.0 << 0.0 << "Low";
    }

    void placement()
    {
        QFETCH(double, value);
        QFETCH(double, pos);
        QFETCH(QString, zone);
        QObject owner;
        HZonesBarWidgetPrivate bar;
        addZones(bar, &owner);
        bar.addValue(QStringLiteral("v"), value, QString(), Qt::black);
        bar.calcAll();
        // The interpolation runs in floating point, so the position is compared with a small
        // tolerance.
        QVERIFY(qAbs(bar.barValues.first().pos - pos) < 1e-12);
        QCOMPARE(bar.zoneNameOf(value), zone);
    }

    // Both ends of the highlight, 3 and 4, belong to it. A value above the scale takes the colour
    // of the last zone.
    void zoneColours_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("low") << 1.5 << QColor(ZoneColors::ZGreen);
        QTest::newRow("mid, before the highlight") << 2.5 << QColor(ZoneColors::ZYellow);
        QTest::newRow("highlight start") << 3.0 << QColor(ZoneColors::ZBlue);
        QTest::newRow("highlight end") << 4.0 << QColor(ZoneColors::ZBlue);
        QTest::newRow("mid, after the highlight") << 4.5 << QColor(ZoneColors::ZYellow);
        QTest::newRow("above all zones") << 12.0 << QColor(ZoneColors::ZRed);
    }

    void zoneColours()
    {
        QFETCH(double, value);
        QFETCH(QColor, expected);
        QObject owner;
        HZonesBarWidgetPrivate bar;
        addZones(bar, &owner);
        // A single row without a colour of its own takes the colour of its zone.
        bar.addValue(QStringLiteral("v"), value, QString(), QColor());
        // The colour is settled as soon as the value is added, so calcAll() is not needed here.
        // The zones must be there before the value.
        QCOMPARE(bar.barValues.first().color, expected);
    }

    void rowColours()
    {
        QObject owner;
        HZonesBarWidgetPrivate bar;
        addZones(bar, &owner);
        bar.addValue(QStringLiteral("one"), 1, QString(), Qt::magenta);
        QCOMPARE(bar.barValues.at(0).color, QColor(Qt::magenta));

        // With several rows every row takes the series colour of its index.
        bar.addDoubleValue(QStringLiteral("two"), 5, 7, QString(), Qt::cyan, Qt::cyan);
        // Adding the second row also recolours the first, which was magenta while it stood alone,
        // and the cyan given for the second row is not used.
        QCOMPARE(bar.barValues.at(0).color, findSuitableColor(0));
        QCOMPARE(bar.barValues.at(1).color, findSuitableColor(1));
        QCOMPARE(bar.barValues.at(1).color2, findSuitableColor(1));

        // A two-part row alone: the given colours, or the zone colours of its values.
        HZonesBarWidgetPrivate pair;
        addZones(pair, &owner);
        pair.addDoubleValue(QStringLiteral("sides"), 1, 8, QString(), QColor(), Qt::gray);
        // The left colour was invalid, so it comes from the zone of the value 1; the gray given
        // for 8 is kept.
        QCOMPARE(pair.barValues.first().color, QColor(ZoneColors::ZGreen));
        QCOMPARE(pair.barValues.first().color2, QColor(Qt::gray));
    }

    // With no zone to look up, the colour stays invalid, the zone name is empty and the position
    // is 0; none of these calls may depend on a first or last zone.
    void withoutZones()
    {
        HZonesBarWidgetPrivate bar;
        bar.addValue(QStringLiteral("v"), 3, QString(), QColor());
        QVERIFY(!bar.barValues.first().color.isValid());
        QVERIFY(bar.zoneNameOf(3).isEmpty());
        QVERIFY(!bar.allInMin());
        bar.calcAll();
        QCOMPARE(bar.barValues.first().pos, 0.0);
        // Without zones the rows start at the left and there is no scale.
        paint(bar);
    }

    // Marks start at the minimum of a zone and include its maximum. With a step of 2 the first
    // zone has 0 and 2, the middle one 2, 4 and 6, so neighbours both hold the mark at their
    // boundary.
    void marks()
    {
        QObject owner;
        HZonesBarWidgetPrivate bar;
        addZones(bar, &owner, 2);
        bar.calcAll();
        const QVector<ValPos>& low = bar.barZones.at(0)->marks;
        QCOMPARE(low.size(), 2);
        QCOMPARE(low.at(1).text, QStringLiteral("2"));
        QCOMPARE(low.at(1).pos, 0.2);
        const QVector<ValPos>& mid = bar.barZones.at(1)->marks;
        QCOMPARE(mid.size(), 3);
        QCOMPARE(mid.at(1).value, 4.0);
        QCOMPARE(mid.at(1).pos, 0.45);
        // The scale starts at 0, so the zero position is its left end.
        QCOMPARE(bar.zeroPos, 0.0);
    }

    // Stepping from the minimum by zero or less would never reach the maximum, so such a step has
    // to give no marks at all.
    void markStepOfZeroOrLessGivesNoMarks_data()
    {
        QTest::addColumn<double>("step");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative") << -1.0;
    }

    void markStepOfZeroOrLessGivesNoMarks()
    {
        QFETCH(double, step);
        QObject owner;
        HZonesBarWidgetPrivate bar;
        addZones(bar, &owner, step);
        bar.calcAll();
        for (const HZonesBarZone* zone : qAsConst(bar.barZones))
            QVERIFY(zone->marks.isEmpty());
        // Painting must also cope with a scale that has zones but no marks.
        paint(bar);
    }

    void negativeScale()
    {
        QObject owner;
        HZonesBarWidgetPrivate bar;
        bar.absPosZoneValues = true;
        addSignedZones(bar, &owner);
        bar.addValue(QStringLiteral("v"), -3, QString(), Qt::black);
        bar.calcAll();
        // The zero position is where the lower zone ends, at 0.6. The value -3 is halfway through
        // -6..0, so it lies at half of 0.6.
        QCOMPARE(bar.zeroPos, 0.6);
        QCOMPARE(bar.barValues.first().pos, 0.3);
        // Mark labels show magnitudes.
        QCOMPARE(bar.barZones.first()->marks.first().text, QStringLiteral("6"));
        QCOMPARE(bar.barZones.first()->marks.first().value, -6.0);
    }

    void lowerEnd()
    {
        QObject owner;
        HZonesBarWidgetPrivate bar;
        addZones(bar, &owner);
        // With zones but no values yet, everything counts as being at the lower end.
        QVERIFY(bar.allInMin());
        bar.addValue(QStringLiteral("at min"), 0, QString(), Qt::black);
        QVERIFY(bar.allInMin());
        // A pair counts as at the lower end when it holds the two ends of the scale, here 0 and
        // 10; with 9 instead of 10 it no longer does.
        bar.addDoubleValue(QStringLiteral("pair"), 0, 10, QString(), QColor(), QColor());
        QVERIFY(bar.inMin(bar.barValues.last()));
        bar.addDoubleValue(QStringLiteral("pair"), 0, 9, QString(), QColor(), QColor());
        QVERIFY(!bar.inMin(bar.barValues.last()));
        // One row away from the lower end is enough to make the answer false for the whole bar.
        QVERIFY(!bar.allInMin());
    }

    // The two values of a row (the body's sides) read apart wherever they lie: on both sides of
    // the zero position, both on one side (one part then lies over the other), long or short,
    // left to right or right to left. Neither label runs into the other or under the part drawn
    // after it, and the zero line stands at the zero position.
    void pairLabelsStayApart_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("value2");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("rightToLeft");
        // A unit of the signed scale is a tenth of the width. At 1000 pixels the value -3 makes a
        // bar of 300 pixels, while at 500 pixels -0.2 and -0.1 leave just 10 and 5, far too short
        // for a label inside.
        const struct
        {
            const char* name;
            double value;
            double value2;
            int width;
        } rows[] = {
            {"both sides", -3, 2, 1000},
            {"both left, first longer", -1.25, -0.75, 1000},
            {"both left, second longer", -0.75, -1.25, 1000},
            {"both right", 1, 3.5, 1000},
            {"both left, narrow", -1.25, -0.75, 300},
            {"both left, tiny", -0.2, -0.1, 500},
            {"both right, tiny", 0.1, 0.2, 500},
        };
        for (const auto& row : rows) {
            // Runs the seven rows in both directions, which makes 14 cases.
            for (const bool rtl : {false, true}) {
                QTest::addRow("%s%s", row.name, rtl ? ", right to left" : "")
                    << row.value << row.value2 << row.width << rtl;
            }
        }
    }

    void pairLabelsStayApart()
    {
        QFETCH(double, value);
        QFETCH(double, value2);
        QFETCH(int, width);
        QFETCH(bool, rightToLeft);
        QObject owner;
        HZonesBarWidgetPrivate bar;
        addSignedZones(bar, &owner);
        bar.title = QStringLiteral("Sides");
        bar.showZoneInTitle = false;
        bar.absValues = true;
        // The bars keep their places when the direction is right to left, so the expected zero
        // position below is the same for both directions.
        bar.keepSides = true;
        bar.drawZeroLine = true;
        bar.addDoubleValue(QStringLiteral("sides"), value, value2, QString(), QColor(), QColor());
        // Right to left the sides are named in Arabic: "3 يسار" mixes the directions.
        if (rightToLeft)
            bar.setLastValueSuffix(QString::fromUtf8("يسار"), QString::fromUtf8("يمين"));
        else
            bar.setLastValueSuffix(QStringLiteral("L"), QStringLiteral("R"));
        bar.calcAll();
        const QRect area(0, 0, width, 110);
        // Records the texts as they are really painted. The area and the direction must match
        // those given to layout() below, or the painted runs could not be matched with the labels
        // laid out.
        const QVector<PaintedTexts::Text> texts
            = PaintedTexts::record(area.size(), [&](QPainter& p) {
                  p.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
                  bar.paintTo(p, area, false);
              });
        const HZonesBarLayout layout = bar.layout(canvasOf(area, false, rightToLeft));
        QCOMPARE(layout.parts.size(), 2);
        // Where each label is painted: the runs of its text.
        QVector<QRect> drawn(2);
        for (int i = 0; i < 2; ++i) {
            const QString label = layout.parts.at(i).label.text;
            for (const PaintedTexts::Text& run : texts) {
                // Leaves out text above or below the bar, such as the title and the scale, where a
                // number might also be part of the label.
                if (run.box.top() < layout.parts.at(i).bar.top()
                    || run.box.top() > layout.parts.at(i).bar.bottom())
                    continue;
                // A label that mixes directions can be painted in several runs, so the boxes of
                // all runs found in its text are united. Blank runs are skipped because an empty
                // string is contained in any label.
                if (label.contains(run.text.trimmed()) && !run.text.trimmed().isEmpty())
                    drawn[i] |= run.box;
            }
            QVERIFY2(!drawn.at(i).isEmpty(), qPrintable(label));
            QVERIFY2(area.contains(drawn.at(i)), qPrintable(label));
        }
        // Rectangles that do not meet have a null intersection of width 0, so any positive width
        // means that the labels overlap.
        const QRect common = drawn.at(0) & drawn.at(1);
        QVERIFY2(common.width() <= 0, qPrintable(layout.parts.at(0).label.text));
        // The later part is painted over the earlier one, so its bar could hide the first label;
        // one pixel of overlap is allowed for.
        const QRect under = drawn.at(0) & layout.parts.at(1).bar;
        QVERIFY2(under.width() <= 1, qPrintable(layout.parts.at(0).label.text));
        // The zero line marks where both parts start.
        const HZonesBarPart& second
            = layout.parts.at(0).second ? layout.parts.at(0) : layout.parts.at(1);
        // Counted from the left in both directions: 600 of 1000 pixels, or 180 of 300. One pixel
        // of rounding is accepted.
        const int zero = int(0.6 * width);
        QVERIFY(second.zeroLine);
        QVERIFY(qAbs(second.zeroLine->line.x1() - zero) <= 1);
    }

    // The two sides of a row are labelled alike: both inside their bars, or both beyond their
    // ends when one has no room inside ("3 يسار" beyond its bar while "5 يمين" stood in its
    // own), unless there is no room beyond the end either.
    void sidesLabelledAlike_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("value2");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("firstInside");
        QTest::addColumn<bool>("secondInside");
        QTest::newRow("room in both") << -3.0 << 2.0 << 1000 << true << true;
        // The bars are 90 and 60 pixels long here. The shorter one has no room for its label, so
        // the longer one's label moves out as well.
        QTest::newRow("no room in the right one") << -3.0 << 2.0 << 300 << false << false;
        QTest::newRow("no room in the left one") << -0.5 << 2.5 << 600 << false << false;
        // The bar of -6 reaches the left edge of the area, so its label has to stay inside, while
        // 0.1 makes a bar of 10 pixels whose label has to go outside.
        QTest::newRow("no room beyond the left end") << -6.0 << 0.1 << 1000 << true << false;
    }

    void sidesLabelledAlike()
    {
        QFETCH(double, value);
        QFETCH(double, value2);
        QFETCH(int, width);
        QFETCH(bool, firstInside);
        QFETCH(bool, secondInside);
        QObject owner;
        HZonesBarWidgetPrivate bar;
        addSignedZones(bar, &owner);
        bar.keepSides = true;
        bar.absValues = true;
        bar.addDoubleValue(QStringLiteral("sides"), value, value2, QString(), QColor(), QColor());
        bar.setLastValueSuffix(QString::fromUtf8("يسار"), QString::fromUtf8("يمين"));
        bar.calcAll();
        const HZonesBarLayout layout = bar.layout(canvasOf(QRect(0, 0, width, 110), false, true));
        QCOMPARE(layout.parts.size(), 2);
        for (const HZonesBarPart& part : layout.parts) {
            // The middle of the label box decides, so a box that reaches slightly over the edge of
            // its bar is still judged by where most of it lies.
            const int middle = part.label.box.center().x();
            const bool inside = middle > part.bar.left() && middle < part.bar.right();
            // Parts are told apart by their second flag and not by their index, since the drawing
            // order depends on the lengths.
            QVERIFY2(
                inside == (part.second ? secondInside : firstInside), qPrintable(part.label.text));
        }
    }

    void suffixes()
    {
        HZonesBarWidget widget;
        // There is no value yet to carry the suffixes, and the call must simply pass.
        widget.setLastValueSuffix(QStringLiteral("L"), QStringLiteral("R"));
        addZones(widget);
        widget.addDoubleValue(QStringLiteral("Balance"), 12.5, 7, QString());
        widget.setLastValueSuffix(QStringLiteral("L"), QStringLiteral("R"));
        widget.calcAll();
        // Title, one value row and the zones take 30 pixels each and the scale takes 20, which
        // makes 110. The width of -1 states no preference.
        QCOMPARE(widget.sizeHint(), QSize(-1, (1 + 1 + 1) * 30 + 20));
    }

    void hoverAndClick()
    {
        HZonesBarWidget widget;
        addZones(widget);
        // A value's name holds a person's name: its tip shows it as typed.
        const QString first = QStringLiteral("Kim <b>& Lee");
        widget.addValue(first, 5, QString());
        widget.addValue(QStringLiteral("at min"), 0, QString());
        widget.addValue(QStringLiteral("third"), 8, QString());
        widget.calcAll();
        widget.resize(500, widget.sizeHint().height());
        // Grabbing paints the widget, and without that no rectangles would be recorded for the
        // clicks and moves below.
        widget.grab();
        // 5 rows of (170 - 20) / 5 = 30 pixels: title, three values, zones.
        QSignalSpy clicked(&widget, &HZonesBarWidget::clicked);
        // A click counts along the whole row, not just on the bar: 5 lies at 0.575, so its bar
        // ends near x 287, yet x 490 still selects row 0. The next click, at y 105, is in the
        // third value's row, 90 to 119. Neither the row of the value at the minimum, at y 75, nor
        // y 59, the last pixel of the first value's row, gives an index.
        QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(490, 45));
        QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(5, 105));
        QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(100, 75));
        QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(100, 59));
        QCOMPARE(clicked.count(), 4);
        QCOMPARE(clicked.at(0).first().toInt(), 0);
        QCOMPARE(clicked.at(1).first().toInt(), 2);
        QCOMPARE(clicked.at(2).first().toInt(), -1);
        QCOMPARE(clicked.at(3).first().toInt(), -1);

        moveMouse(widget, QPoint(50, 45));
        QCOMPARE(TestSupport::shownText(widget.toolTip()), first);
        // Unlike a click, the tip needs the mouse over the bar itself, so it is cleared here, past
        // the bar's end.
        moveMouse(widget, QPoint(490, 45));
        QCOMPARE(widget.toolTip(), QString());
    }

    void tooSmallPaintsNothing()
    {
        HZonesBarWidget widget;
        addZones(widget);
        widget.addValue(QStringLiteral("v"), 5, QString());
        widget.calcAll();
        // The scale takes 20 of the 40 pixels, which leaves less than 7 for each of the three
        // rows. With nothing painted, a click finds no row and reports -1.
        widget.resize(300, 40);
        widget.grab();
        QSignalSpy clicked(&widget, &HZonesBarWidget::clicked);
        QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(10, 20));
        QCOMPARE(clicked.first().first().toInt(), -1);
    }

    void picture()
    {
        HZonesBarWidget widget;
        addZones(widget);
        widget.addValue(QStringLiteral("v"), 5, QString());
        widget.calcAll();
        // An invalid size falls back to a width of 700 and the height of the size hint. The pixel
        // ratio of 2 doubles both, hence 1400.
        const QPixmap invalid = widget.getAsPicture(QSize(-1, -1), 2.0);
        QCOMPARE(invalid.size(), QSize(1400, 2 * widget.sizeHint().height()));
        QCOMPARE(invalid.devicePixelRatio(), 2.0);
        // The requested width is used, but the height of 900 gives way to that of the size hint.
        const QPixmap sized = widget.getAsPicture(QSize(300, 900), 1.0);
        QCOMPARE(sized.size(), QSize(300, widget.sizeHint().height()));
    }

    // A unit is 50 pixels here, so 3.5 makes a bar of 175 pixels with room for its label, and 0.1
    // one of 5 pixels without. Inside a bar the label colour follows the brightness of the bar;
    // outside it follows the theme, off-white on dark and dark gray on light.
    void valueLabels_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("inside");
        QTest::addColumn<int>("align");
        QTest::addColumn<QColor>("labelColor");
        // The zero position is at x 300 of 500.
        const QColor light = ZoneColors::ZYellow;
        const QColor deep(20, 20, 90);
        QTest::newRow("long bar: inside at its end")
            << 3.5 << deep << false << true << int(Qt::AlignRight)
            << QColor(ProgramColors::POffWhite);
        QTest::newRow("light bar in the dark theme: a dark label")
            << 3.5 << light << true << true << int(Qt::AlignRight)
            << QColor(ProgramColors::PDarkGray);
        QTest::newRow("short bar: after it in the text colour")
            << 0.1 << light << true << false << int(Qt::AlignLeft)
            << QColor(ProgramColors::POffWhite);
        QTest::newRow("long bar below zero: inside at its start")
            << -5.0 << deep << false << true << int(Qt::AlignLeft)
            << QColor(ProgramColors::POffWhite);
        QTest::newRow("short bar below zero: before it")
            << -0.1 << deep << false << false << int(Qt::AlignRight)
            << QColor(ProgramColors::PDarkGray);
    }

    void valueLabels()
    {
        QFETCH(double, value);
        QFETCH(QColor, color);
        QFETCH(bool, dark);
        QFETCH(bool, inside);
        QFETCH(int, align);
        QFETCH(QColor, labelColor);
        QObject owner;
        HZonesBarWidgetPrivate bar;
        addSignedZones(bar, &owner);
        bar.addValue(QStringLiteral("v"), value, QString(), color);
        bar.calcAll();
        const HZonesBarLayout layout = bar.layout(canvasOf(QRect(0, 0, 500, 200), dark));
        QVERIFY(layout.visible);
        QCOMPARE(layout.parts.size(), 1);
        const HZonesBarPart& part = layout.parts.first();
        // Bars start at the zero position and run towards their value.
        QCOMPARE(value > 0 ? part.bar.left() : part.bar.right(), 300);
        QCOMPARE(part.color, color);
        QCOMPARE(part.label.text, QString::number(value, 'f', 2));
        // Checking both contains() and intersects() rules out a label that straddles the edge of
        // its bar: it is either wholly inside or does not touch it.
        QCOMPARE(part.bar.contains(part.label.box), inside);
        QCOMPARE(part.bar.intersects(part.label.box), inside);
        QCOMPARE(part.label.flags & (Qt::AlignLeft | Qt::AlignRight), align);
        QCOMPARE(part.label.color, labelColor);
    }

    void rows()
    {
        QObject owner;
        HZonesBarWidgetPrivate bar;
        addZones(bar, &owner);
        bar.title = QStringLiteral("Stress");
        bar.drawZeroLine = true;
        bar.addValue(QStringLiteral("one"), 5, QString(), QColor());
        bar.addValue(QStringLiteral("at min"), 0, QString(), QColor());
        bar.addDoubleValue(QStringLiteral("sides"), 1, 8, QString(), QColor(), QColor());
        bar.setLastValueSuffix(QStringLiteral("L"), QStringLiteral("R"));
        bar.selectedIndex = 2;
        bar.calcAll();
        const HZonesBarLayout layout = bar.layout(canvasOf(QRect(0, 0, 500, 200)));

        // Several rows: the title alone.
        QCOMPARE(layout.title.size(), 1);
        QCOMPARE(layout.title.first().text, QStringLiteral("Stress"));
        // The row at the lower end keeps its place empty; the pair shares its row.
        QCOMPARE(layout.parts.size(), 3);
        // Both parts of the pair run right: the longer one is drawn first, the shorter over it.
        const HZonesBarPart& one = layout.parts.at(0);
        const HZonesBarPart& right = layout.parts.at(1);
        const HZonesBarPart& left = layout.parts.at(2);
        QCOMPARE(one.row, 0);
        QCOMPARE(left.row, 2);
        QCOMPARE(right.row, 2);
        QVERIFY(!left.second && right.second);
        QCOMPARE(left.bar.top(), right.bar.top());
        // A gap of more than one bar height shows that the empty row between them was not closed
        // up.
        QVERIFY(left.bar.top() > one.bar.bottom() + one.bar.height());
        QCOMPARE(left.label.text, QStringLiteral("1.00 L"));
        QCOMPARE(right.label.text, QStringLiteral("8.00 R"));
        // Only the selected row is framed; the pair draws one zero line, with its second part.
        QVERIFY(!one.frame && left.frame && right.frame);
        QVERIFY(one.zeroLine && !left.zeroLine && right.zeroLine);
        QCOMPARE(right.zeroLine->line.x1(), right.bar.left());

        // Painting records the rectangles that hover and click look up.
        paint(bar);
        QCOMPARE(bar.barValues.at(2).rect, left.bar);
        QCOMPARE(bar.barValues.at(2).rect2, right.bar);
        // With no part drawn, this rectangle stays null, so hover and click cannot find the row.
        QVERIFY(bar.barValues.at(1).rect.isNull());
    }

    void zoneInTitle()
    {
        QObject owner;
        HZonesBarWidgetPrivate bar;
        addZones(bar, &owner);
        bar.title = QStringLiteral("Stress");
        bar.addValue(QStringLiteral("v"), 4, QString(), QColor());
        bar.calcAll();
        const HZonesBarCanvas canvas = canvasOf(QRect(0, 0, 500, 200));
        const HZonesBarLayout layout = bar.layout(canvas);
        // A single row lets the title name the zone of its value, here 4 in the middle zone, as a
        // second text with its own colour.
        QCOMPARE(layout.title.size(), 2);
        QCOMPARE(layout.title.at(0).text, QStringLiteral("Stress: "));
        QCOMPARE(layout.title.at(1).text, QStringLiteral("Mid"));
        QCOMPARE(layout.title.at(1).color, QColor(ProgramColors::PLightBlue));
        // The zone name follows the title in capitals without overlapping it.
        QFont capitals = canvas.titleFont;
        // The title is measured in capitals, as it is painted; measured in mixed case, the zone
        // name would be expected too far left.
        capitals.setCapitalization(QFont::AllUppercase);
        const int head
            = QFontMetrics(capitals, canvas.device).horizontalAdvance(QStringLiteral("Stress: "));
        QVERIFY2(qAbs(layout.title.at(1).box.left() - head) <= 1,
            qPrintable(QString::number(layout.title.at(1).box.left())));

        // The flag takes effect in layout() itself, so no new calcAll() is needed.
        bar.showZoneInTitle = false;
        QCOMPARE(bar.layout(canvas).title.size(), 1);
    }

    void scale()
    {
        QObject owner;
        HZonesBarWidgetPrivate bar;
        addZones(bar, &owner, 2);
        bar.addValue(QStringLiteral("v"), 5, QString(), QColor());
        bar.calcAll();
        const QRect area(0, 0, 500, 200);
        HZonesBarLayout layout = bar.layout(canvasOf(area));
        // (200 - 20) / 3 rows: title, value, zones.
        const int h = 60;
        QCOMPARE(layout.zones.size(), 3);
        QCOMPARE(layout.zones.at(0).rect, QRect(0, 2 * h, 100, h));
        QCOMPARE(layout.zones.at(1).rect, QRect(100, 2 * h, 250, h));
        QCOMPARE(layout.zones.at(2).rect, QRect(350, 2 * h, 150, h));
        QVERIFY(!layout.zones.at(0).subRect);
        // The highlight starts at a quarter of the zone and is a quarter wide: 250 * 0.25 = 62.5,
        // cut to 62, so it starts at 100 + 62 = 162.
        QCOMPARE(*layout.zones.at(1).subRect, QRect(162, 2 * h, 62, h));
        QCOMPARE(layout.zones.at(1).subColor, QColor(ZoneColors::ZBlue));
        QCOMPARE(layout.zones.at(2).name.text, QStringLiteral("High"));
        QVERIFY(!layout.scaleLine);

        // Every mark labelled once; the zones' shared marks by the later zone, the very last
        // right-aligned before the end.
        QStringList texts;
        // The zones hold 0, 2 and 2, 4, 6 and 6, 8, 10; the shared 2 and 6 must appear once. The
        // labels fill the strip of 20 pixels below the rows.
        for (const HZonesBarText& mark : qAsConst(layout.marks)) {
            texts.append(mark.text);
            QCOMPARE(mark.box.top(), 3 * h);
            QCOMPARE(mark.box.bottom(), area.bottom());
        }
        QCOMPARE(texts, (QStringList {"0", "2", "4", "6", "8", "10"}));
        QCOMPARE(layout.marks.first().box.left(), 0);
        QCOMPARE(layout.marks.first().flags & Qt::AlignLeft, int(Qt::AlignLeft));
        // "4" at 0.45: centred on x 225 (the position may truncate a pixel lower).
        const int four = QFontMetrics(layout.marks.at(2).font, static_cast<QPaintDevice*>(nullptr))
                             .horizontalAdvance(QStringLiteral("4"));
        QVERIFY(qAbs(layout.marks.at(2).box.left() + four / 2 - 225) <= 1);
        // One pixel before the last pixel of the area, which is 499.
        QCOMPARE(layout.marks.last().box.right(), 498);
        QCOMPARE(layout.marks.last().flags & Qt::AlignRight, int(Qt::AlignRight));

        // Without the zone row a line takes its place and the labels move up a row.
        bar.drawZoneBars = false;
        layout = bar.layout(canvasOf(area));
        QVERIFY(layout.zones.isEmpty());
        QVERIFY(layout.scaleLine);
        // (200 - 20) / 2 rows.
        QCOMPARE(layout.scaleLine->line, QLine(0, 180, 499, 180));
        QCOMPARE(layout.marks.first().box.top(), 180);
    }

    void rightToLeftMirrors()
    {
        QObject owner;
        HZonesBarWidgetPrivate bar;
        addZones(bar, &owner, 2);
        bar.title = QStringLiteral("Balance");
        bar.drawZeroLine = true;
        bar.addDoubleValue(QStringLiteral("sides"), 1, 8, QString(), QColor(), QColor());
        // Selecting the row gives both parts a frame, which the loop below dereferences.
        bar.selectedIndex = 0;
        bar.calcAll();
        // An area that does not start at 0 shows that positions are mirrored within the area and
        // not just within its width.
        const QRect area(10, 5, 480, 190);
        const HZonesBarLayout ltr = bar.layout(canvasOf(area));
        const HZonesBarLayout rtl = bar.layout(canvasOf(area, false, true));

        // The painter mirrors the alignment; the layout mirrors every position.
        QCOMPARE(rtl.title.size(), 2);
        QCOMPARE(rtl.title.at(1).box, mirrored(ltr.title.at(1).box, area));
        QCOMPARE(rtl.title.at(1).flags, ltr.title.at(1).flags);
        QCOMPARE(rtl.parts.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const HZonesBarPart& l = ltr.parts.at(i);
            const HZonesBarPart& r = rtl.parts.at(i);
            QCOMPARE(r.bar, mirrored(l.bar, area));
            QCOMPARE(*r.frame, mirrored(*l.frame, area));
            QCOMPARE(r.label.box, mirrored(l.label.box, area));
            QCOMPARE(r.label.flags, l.label.flags);
        }
        // The second value, 8, makes the longer bar and is drawn first, so its part has index 0.
        // Once mirrored, the bar starts at its right edge, where the zero line stands.
        const HZonesBarPart& second = rtl.parts.at(0);
        QVERIFY(second.second);
        QCOMPARE(second.zeroLine->line.x1(), second.bar.right());
        for (int i = 0; i < ltr.zones.size(); ++i) {
            QCOMPARE(rtl.zones.at(i).rect, mirrored(ltr.zones.at(i).rect, area));
            QCOMPARE(rtl.zones.at(i).subRect.has_value(), ltr.zones.at(i).subRect.has_value());
            if (ltr.zones.at(i).subRect)
                QCOMPARE(*rtl.zones.at(i).subRect, mirrored(*ltr.zones.at(i).subRect, area));
        }
        QCOMPARE(rtl.marks.size(), ltr.marks.size());
        for (int i = 0; i < ltr.marks.size(); ++i)
            QCOMPARE(rtl.marks.at(i).box, mirrored(ltr.marks.at(i).box, area));
    }

    // A bar of the body's sides keeps its rows and scale; its title follows the direction.
    void keptSidesStayInRightToLeft()
    {
        QObject owner;
        HZonesBarWidgetPrivate bar;
        addZones(bar, &owner, 2);
        bar.title = QStringLiteral("Sides");
        bar.showZoneInTitle = false;
        bar.keepSides = true;
        bar.addDoubleValue(QStringLiteral("sides"), 1, 8, QString(), QColor(), QColor());
        bar.calcAll();
        const QRect area(10, 5, 480, 190);
        const HZonesBarLayout ltr = bar.layout(canvasOf(area));
        const HZonesBarLayout rtl = bar.layout(canvasOf(area, false, true));

        QCOMPARE(rtl.title.size(), 1);
        // Without AlignAbsolute, Qt swaps left and right alignment when painting right to left,
        // which is what the title needs.
        QCOMPARE(rtl.title.first().flags & Qt::AlignAbsolute, 0);
        QCOMPARE(rtl.parts.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(rtl.parts.at(i).bar, ltr.parts.at(i).bar);
            QCOMPARE(rtl.parts.at(i).label.box, ltr.parts.at(i).label.box);
            // The boxes stay where they are, so the alignment must stay too: AlignAbsolute keeps
            // Qt from swapping left and right.
            QCOMPARE(rtl.parts.at(i).label.flags, ltr.parts.at(i).label.flags | Qt::AlignAbsolute);
        }
        QCOMPARE(rtl.zones.size(), ltr.zones.size());
        for (int i = 0; i < ltr.zones.size(); ++i)
            QCOMPARE(rtl.zones.at(i).rect, ltr.zones.at(i).rect);
        QCOMPARE(rtl.marks.size(), ltr.marks.size());
        for (int i = 0; i < ltr.marks.size(); ++i) {
            QCOMPARE(rtl.marks.at(i).box, ltr.marks.at(i).box);
            QCOMPARE(rtl.marks.at(i).flags, ltr.marks.at(i).flags | Qt::AlignAbsolute);
        }
    }

    void labelInsideALightBarStaysDarkInTheDarkTheme()
    {
        QObject owner;
        HZonesBarWidgetPrivate bar;
        addZones(bar, &owner);
        // The value 9 lies at 0.7 + 0.75 * 0.3 = 0.925, so the bar is about 462 pixels long and
        // has room for the label inside.
        bar.addValue(QStringLiteral("v"), 9, QString(), ZoneColors::ZYellow);
        bar.calcAll();
        QImage image(500, 200, QImage::Format_ARGB32);
        image.fill(Qt::black);
        {
            // The block ends the painter, so painting is finished before the pixels are read.
            QPainter painter(&image);
            bar.paintTo(painter, image.rect(), true);
        }
        const QRect rect = bar.barValues.first().rect;
        int dark = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // No pixel of the bar may be pure white, and at least one must be dark, as the
                // strokes of a dark label are on a light bar.
                QVERIFY(pixel != QColor(Qt::white));
                dark += pixel.lightnessF() < 0.5 ? 1 : 0;
            }
        }
        QVERIFY(dark > 0);
    }

    void resetKeepsZones()
    {
        HZonesBarWidget widget;
        addZones(widget);
        widget.addValue(QStringLiteral("v"), 5, QString());
        widget.currentLegendRowChanged(0);
        widget.reset();
        QCOMPARE(widget.getSelectedIndex(), -1);
        // Title and zones remain at 30 pixels each, plus 20 for the scale; the value's row is
        // gone.
        QCOMPARE(widget.sizeHint().height(), 2 * 30 + 20);
        // The value 5 is gone, so no row is left away from the lower end.
        QVERIFY(widget.allInMin());
    }
};

// The test class is declared in a source file, so the code that moc generates for it is included
// at the end.
GLIMORA_TEST_MAIN(TestHZonesBarWidget)
#include "tst_hzonesbarwidget.moc"

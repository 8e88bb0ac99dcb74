/*
 * Holds the sessions' sector values and display settings, draws the two mirrored polar charts and
 * finds the sector under the pointer. A load copies a session into a data set; paintTo splits the
 * area into two halves, renders zones, rings, spokes and names into a cached pixmap when needed,
 * and lays the hover wedge and the outlines over it. Each paint with data stores the centres and
 * the radius, and hit testing reads them, so hovering follows the last painted layout. The cache
 * checks its own size, theme and pixel ratio; other changes to what the background shows need
 * dropCache.
 */
#include "views/diagramwidget_p.h"

#include "app/colortable.h"
#include "app/utils.h"
#include "app/utilsgui.h"
#include "document/datafile.h"
#include "document/diagramparam.h"
#include "document/diagramparams.h"
#include "views/viewpictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {
// A pointer closer than this is on the centre itself, where it has no direction and so no sector.
constexpr double PointTolerance = 1e-12;
// Room between two numbered rings' values, and from the rim to a spoke's name (clear of the
// spoke's end mark, which reaches 10 pixels out).
constexpr int RingLabelGap = 4;
constexpr int NameDistance = 15;

// Copies the parameters into plain values, so the data set does not hold on to the session's
// objects. Null entries are skipped and leave no gap: the list's size is the number of spokes, and
// an index into it need not match the index in params.
QList<DiagramValue> valuesOf(const QVector<DiagramParam*>& params, bool energy)
{
    QList<DiagramValue> values;
    for (const DiagramParam* param : params) {
        if (!param)
            continue;
        values.append({param->name(), energy ? param->valueI() : param->value(),
            int(param->finger()), param->sector()});
    }
    return values;
}
} // namespace

DiagramWidgetPrivate::DiagramWidgetPrivate()
    : rimColor(ProgramColors::PDarkGray)
{
}

// ---- Data -----------------------------------------------------------------------------------

bool DiagramWidgetPrivate::load(const DataFile* file, const QString& title, bool energy, bool after)
{
    if (!file)
        return false;
    const DiagramParams* params = file->diagramParams(after);
    if (!params || !params->loaded())
        return false;
    // From here on nothing fails, so a refused session leaves the list and the selection
    // untouched.
    DiagramDataSet set;
    set.leftMean = energy ? params->leftValueI() : params->leftValue();
    set.rightMean = energy ? params->rightValueI() : params->rightValue();
    set.hs = params->hs();
    set.age = file->age();
    set.leftValues = valuesOf(params->leftList(), energy);
    set.rightValues = valuesOf(params->rightList(), energy);
    set.name = title;
    // The size before the append is the new set's index, so the colour follows the position in the
    // list.
    set.color = findSuitableColor(dataSets.size());
    set.comment = file->comments();
    dataSets.append(set);
    selected = dataSets.size() - 1;
    return true;
}

void DiagramWidgetPrivate::reset()
{
    dropCache();
    showOptimal = false;
    showLabels = true;
    showTitle = false;
    showValues = true;
    showSelectedSectors = false;
    leftSelectedSectors.clear();
    rightSelectedSectors.clear();
    dataSets.clear();
    selected = -1;
    // The hover index refers to a value of a set that is now gone, so it goes with the sets.
    hoverIndex = -1;
    hoverLeft = false;
    hoverRight = false;
}

// Painting falls back to the first set when the selection is not valid, while hovering and
// clicking do nothing then. The caller makes sure there is at least one set.
int DiagramWidgetPrivate::currentIndex() const
{
    return hasValidSelection() ? selected : 0;
}

// Order matters: zones are painted as filled discs in the order added, so a larger value added
// later would cover the smaller ones.
void DiagramWidgetPrivate::addZone(double value, const QColor& color)
{
    zones.append({color, value});
}

void DiagramWidgetPrivate::addTypicalZonesToDiagram(bool energy)
{
    zones.clear();
    energyMode = energy;
    if (energy) {
        // The rings of the energy zones, outermost first: each ends at the next bound.
        addZone(10, ZoneColors::ZDarkYellow);
        addZone(EnergyZoneBounds[3], ZoneColors::ZYellow);
        addZone(EnergyZoneBounds[2], ZoneColors::ZGreen);
        addZone(EnergyZoneBounds[1], ZoneColors::ZLightRed);
        addZone(EnergyZoneBounds[0], ZoneColors::ZRed);
        setOptimalZoneValue(5);
    } else {
        // Each disc shows only where the next one does not cover it: dark yellow from 2 to 3,
        // yellow from the green bound to 2, and so on inwards to red, from the centre to -2.
        addZone(3, ZoneColors::ZDarkYellow);
        addZone(2, ZoneColors::ZYellow);
        addZone(0.6, ZoneColors::ZGreen);
        addZone(-0.6, ZoneColors::ZLightRed);
        addZone(-2, ZoneColors::ZRed);
        setOptimalZoneValue(0.2);
    }
    dropCache();
}

// Moves the outer bound of the green zone, which must therefore stay the third one added. On the
// health-status scale it becomes 1.3 up to age 20, 1.0 from 21 to 59 and 0.6 from 60, replacing
// the value set with the typical zones; the energy bounds stay fixed.
double DiagramWidgetPrivate::correctZonesWithAge(int age)
{
    if (zones.size() < 3)
        return 0;
    if (!energyMode)
        zones[2].value = age <= 20 ? 1.3 : (age >= 60 ? 0.6 : 1.0);
    return zones.at(2).value;
}

// Keeps minValue below maxValue, which the divisions by their difference and the std::clamp calls
// rely on. Swapped bounds are put in order, so (3, -3) gives -3 to 3, and equal ones are widened,
// so (5, 5) gives 5 to 6.
void DiagramWidgetPrivate::setMinMax(int min, int max)
{
    if (min > max)
        std::swap(min, max);
    if (min == max)
        max = min + 1;
    minValue = min;
    maxValue = max;
    dropCache();
}

// Rewrites the stored values, so repeated calls add up, and what the clamp cuts off cannot be
// scaled back. On a scale of -3 to 3, factor 2 and offset 1 turn 0.5 into 2, while 1.5 would give
// 4 and is held at 3.
void DiagramWidgetPrivate::scaleDiagram(int index, double offset, double factor)
{
    if (index < 0 || index >= dataSets.size())
        return;
    DiagramDataSet& set = dataSets[index];
    for (QList<DiagramValue>* list : {&set.leftValues, &set.rightValues}) {
        for (DiagramValue& value : *list)
            value.value
                = std::clamp(factor * value.value + offset, double(minValue), double(maxValue));
    }
}

// ---- Geometry -------------------------------------------------------------------------------

DiagramSideGeometry DiagramWidgetPrivate::sideGeometry(
    const QRect& side, bool left, bool labelsMode)
{
    // With labels, room for the names is taken from the width. A side 700 wide gets a margin of 93
    // and 467 usable pixels; if the height leaves 521, the radius is 233.
    DiagramSideGeometry g;
    const int x1 = side.left();
    const int x2 = side.right();
    const int y1 = side.top();
    const int y2 = side.bottom();
    g.width = x2 - x1 + 1;
    int usable = g.width;
    if (labelsMode) {
        g.labelMargin = int(g.width / 7.5);
        usable = int(g.width - 2.5 * g.labelMargin);
    }
    // Both centres move by half a margin towards the line between the charts, which leaves more
    // room for names on the outer sides.
    const int middle = (x1 + x2) / 2;
    g.centre
        = QPoint(left ? middle + g.labelMargin / 2 : middle - g.labelMargin / 2, (y1 + y2) / 2);
    g.radius = std::min(usable, y2 - y1 - 39) / 2;
    if (!labelsMode)
        g.radius -= 2;
    return g;
}

// Angle in degrees as QPainter rotates, clockwise from the right, so -90 points up and is the
// first spoke on both sides. Later spokes run clockwise on the right and anticlockwise on the
// left, which mirrors the hands: with 10 spokes, index 1 lies at -54 on the right and at -126 on
// the left.
double DiagramWidgetPrivate::spokeAngle(int index, int count, bool left)
{
    if (count <= 0)
        return -90;
    const double step = 360.0 / count;
    return left ? -90 - index * step : -90 + index * step;
}

// Maps the scale linearly onto the radius, with minValue at the centre and maxValue at the rim:
// for -3 to 3 and r = 300, the value 2 gives 300 * 5 / 6 = 250. Without clamp the result can be
// negative or lie beyond the rim.
int DiagramWidgetPrivate::distanceOf(double value, int r, bool clamp) const
{
    // Converting NaN or an infinity to int is undefined, so such values are put at the centre.
    double c = std::isfinite(value) ? value : double(minValue);
    if (clamp)
        c = std::clamp(c, double(minValue), double(maxValue));
    return int(r * (c - minValue) / (maxValue - minValue));
}

// Brings the angle to whole degrees from 0 to 360, the range the label placement compares against:
// -54 becomes 306 and -126 becomes 234. The fraction is cut off, not rounded.
int DiagramWidgetPrivate::labelAngle(double spokeAngle)
{
    int a = int(spokeAngle);
    while (a < 0)
        a += 360;
    while (a > 360)
        a -= 360;
    return a;
}

// Moves the label so that it touches the anchor from outside the circle. Beside the circle it is
// centred on the anchor's height; towards the top and bottom it slides until it lies wholly above
// or below. With a height of 20, m is 10, and at 45 degrees the top is at y - 10 * 45 / 90 = y -
// 5.
void DiagramWidgetPrivate::moveLabelToPosition(int a, const QPoint& anchor, QRect& label)
{
    const int x = anchor.x();
    const int y = anchor.y();
    // QRect's right and bottom are the last pixels inside, hence one less than the size.
    const int w = label.width() - 1;
    const int h = label.height() - 1;
    const int m = (h + 1) / 2;
    if (a == 0) {
        label.moveLeft(x);
        label.moveTop(y - m);
    } else if (a < 90) {
        label.moveLeft(x);
        label.moveTop(y - m * (90 - a) / 90);
    } else if (a == 90) {
        label.moveLeft(x - w / 2);
        label.moveTop(y + m - h / 2);
    } else if (a < 180) {
        label.moveRight(x);
        label.moveTop(y - m * (a - 90) / 90);
    } else if (a == 180) {
        label.moveRight(x);
        label.moveTop(y - m);
    } else if (a < 270) {
        label.moveRight(x);
        label.moveBottom(y + m * (270 - a) / 90);
    } else if (a == 270) {
        label.moveLeft(x - w / 2);
        label.moveTop(y - m - h / 2);
    } else {
        label.moveLeft(x);
        label.moveBottom(y + m * (a - 270) / 90);
    }
}

// Places the text beside its anchor, then stretches the box to the edge of the side, so that a
// long name gets all the room there is before it is shortened. A skipped label returns the
// placement as constructed.
DiagramLabelPlacement DiagramWidgetPrivate::placeLabel(
    int angle, const QPoint& anchor, const QRect& textRect, const QRect& side, bool left)
{
    DiagramLabelPlacement placement;
    // The left diagram leaves the side facing the right one to the right diagram's labels.
    if (left && (angle < 45 || angle > 310))
        return placement;
    QRect rect = textRect;
    moveLabelToPosition(angle, anchor, rect);
    const int l = side.left();
    const int r = side.right();
    if (!left && angle >= 136 && angle <= 229) {
        // Mirrors the right edge at the side's left edge, which is the line between the charts, so
        // the centred name stands midway between them. With l = 700 and a right edge at 760, the
        // left edge becomes 640.
        rect.setLeft(2 * l - rect.right());
        placement.alignment = Qt::AlignHCenter;
    } else if (angle == 90) {
        rect.setLeft(l);
        rect.setRight(r);
        placement.alignment = Qt::AlignHCenter;
    } else if (angle > 90 && angle < 270) {
        rect.setLeft(l);
        placement.alignment = Qt::AlignRight;
    } else {
        rect.setRight(r);
        placement.alignment = Qt::AlignLeft;
    }
    placement.visible = true;
    placement.rect = rect;
    return placement;
}

// Below the minimum size the names are left out even when switched on, and sideGeometry then gives
// their room to the circles.
bool DiagramWidgetPrivate::labelsMode(const QRect& rect) const
{
    return showLabels && rect.width() >= LabelsMinWidth && rect.height() >= LabelsMinHeight;
}

// Finds the chart and the spoke nearest to the point. The left chart is tested first, so it wins
// where the reach of both overlaps.
DiagramHover DiagramWidgetPrivate::hoverAt(const QPointF& point) const
{
    DiagramHover hover;
    if (!hasValidSelection())
        return hover;
    const DiagramDataSet& set = dataSets.at(selected);
    const QPoint p = point.toPoint();
    const double reach = radius + HoverReach;
    double angle = 0;
    int count = 0;
    const double toLeft
        = std::hypot(double(p.x() - leftCentre.x()), double(p.y() - leftCentre.y()));
    const double toRight
        = std::hypot(double(p.x() - rightCentre.x()), double(p.y() - rightCentre.y()));
    if (toLeft < PointTolerance) {
        return hover;
    } else if (toLeft < reach) {
        hover.left = true;
        // The arguments are arranged so that 0 is straight up and the angle grows in the direction
        // of the spokes: anticlockwise here, clockwise for the right chart below.
        angle = std::atan2(double(leftCentre.x() - p.x()), double(leftCentre.y() - p.y()));
        count = set.leftValues.size();
    } else if (toRight < PointTolerance) {
        return hover;
    } else if (toRight < reach) {
        hover.right = true;
        angle = std::atan2(double(p.x() - rightCentre.x()), double(rightCentre.y() - p.y()));
        count = set.rightValues.size();
    } else {
        return hover;
    }
    // The side is already marked at this point, so a fresh result is returned instead of the
    // half-filled one.
    if (count <= 0)
        return DiagramHover();
    const double step = 2 * M_PI / count;
    // Half a step is added so that a sector is centred on its spoke. With 10 spokes, 20 degrees
    // becomes 38 and falls into index 1, while -30 becomes -12, wraps to 348 and falls into index
    // 9.
    angle = std::fmod(angle + M_PI / count, 2 * M_PI);
    if (angle < 0)
        angle += 2 * M_PI;
    hover.index = int(angle / step);
    // Rounding can bring the angle up to the full circle, which is the first spoke again.
    if (hover.index >= count)
        hover.index = 0;
    return hover;
}

// ---- Events ---------------------------------------------------------------------------------

bool DiagramWidgetPrivate::mouseMoveEvent(QMouseEvent* event, QString& text)
{
    text.clear();
    if (!hasValidSelection())
        return false;
    // The position is compared with the centres of the last paint, so both must be in the widget's
    // coordinates.
    const DiagramHover hover = hoverAt(event->localPos());
    const bool changed
        = hover.index != hoverIndex || hover.left != hoverLeft || hover.right != hoverRight;
    hoverIndex = hover.index;
    hoverLeft = hover.left;
    hoverRight = hover.right;
    if (hoverIndex >= 0) {
        const DiagramDataSet& set = dataSets.at(selected);
        const QList<DiagramValue>& values = hoverLeft ? set.leftValues : set.rightValues;
        if (hoverIndex < values.size())
            text = values.at(hoverIndex).name;
    }
    return changed;
}

// Takes the sector found by the last mouse move instead of testing the press position again. The
// output value is written only when true is returned.
bool DiagramWidgetPrivate::mousePressEvent(QMouseEvent* event, DiagramValue& value)
{
    if (!hasValidSelection() || event->button() != Qt::LeftButton || hoverIndex < 0
        || !(hoverLeft || hoverRight))
        return false;
    const DiagramDataSet& set = dataSets.at(selected);
    const QList<DiagramValue>& values = hoverLeft ? set.leftValues : set.rightValues;
    if (hoverIndex >= values.size())
        return false;
    value = values.at(hoverIndex);
    return true;
}

void DiagramWidgetPrivate::leaveEvent()
{
    hoverIndex = -1;
    hoverLeft = false;
    hoverRight = false;
}

// ---- Painting -------------------------------------------------------------------------------

QPixmap DiagramWidgetPrivate::getAsPicture(QSize size, double scale)
{
    // Pictures use the light colours whatever the theme. They go through the same cache, so a
    // picture of another size replaces the widget's background, and the next widget paint renders
    // it anew.
    return ViewPictures::paintPicture(size, QSize(1400, 600), scale,
        [this](QPainter& painter, const QRect& rect) { paintTo(painter, rect, false); });
}

// Paints everything for one rectangle of the widget or of a picture. The order sets the layers:
// cached background, hover wedge, the other outlines, then the selected outline on top.
void DiagramWidgetPrivate::paintTo(QPainter& painter, const QRect& rect, bool dark)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The fonts are set up before the layout, because the height of the caption font decides how
    // much room is kept below the charts for the HS boxes.
    valueFont = setupFont(painter, 10);
    captionFont = setupFont(painter, 12);
    titleFont = setupFont(painter, 14);
    const bool labels = labelsMode(rect);
    QRect area = rect;
    if (showParams)
        area.setBottom(
            area.bottom() - QFontMetrics(captionFont, painter.device()).height() * 3 / 2);
    if (dataSets.isEmpty()) {
        painter.restore();
        return;
    }
    const DiagramDataSet& set = dataSets.at(currentIndex());
    const int middle = (area.left() + area.right()) / 2;
    const QRect leftSide(QPoint(area.left(), area.top()), QPoint(middle, area.bottom()));
    const QRect rightSide(QPoint(middle, area.top()), QPoint(area.right(), area.bottom()));

    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The cache holds theme colours and device pixels, so both belong to its key. A null
    // pixmap's ratio is 0: its size is not divided by it.
    const auto logicalSize = [this] {
        const qreal ratio = backgroundCache.devicePixelRatioF();
        return QSize(
            qRound(backgroundCache.width() / ratio), qRound(backgroundCache.height() / ratio));
    };
    if (backgroundCache.isNull() || logicalSize() != rect.size() || cacheDark != dark
        || !qFuzzyCompare(backgroundCache.devicePixelRatioF(), dpr)) {
        // Allocated in device pixels for a sharp result. At a ratio of 1.5, a width of 401 becomes
        // 602 pixels, and 602 / 1.5 rounds back to 401, so the size check above still matches on
        // the next paint.
        backgroundCache = QPixmap(qRound(rect.width() * dpr), qRound(rect.height() * dpr));
        backgroundCache.setDevicePixelRatio(dpr);
        backgroundCache.fill(Qt::transparent);
        cacheDark = dark;
        QPainter cache(&backgroundCache);
        cache.setRenderHints(painter.renderHints());
        // The drawing code works in the coordinates of rect, while the pixmap starts at 0, 0.
        cache.translate(-rect.topLeft());
        drawBackground(cache, rect, area, dark, labels, set);
    }
    painter.drawPixmap(rect.topLeft(), backgroundCache);

    // The circles of this paint, whether or not the background was redrawn.
    const DiagramSideGeometry left = sideGeometry(leftSide, true, labels);
    const DiagramSideGeometry right = sideGeometry(rightSide, false, labels);
    leftCentre = left.centre;
    rightCentre = right.centre;
    radius = right.radius;

    const bool anyVisible = std::any_of(
        dataSets.cbegin(), dataSets.cend(), [](const DiagramDataSet& s) { return s.visible; });
    if (anyVisible) {
        // The hover wedge is kept out of the cache, so moving the pointer does not redraw the
        // background.
        if (hoverIndex >= 0 && (hoverLeft || hoverRight))
            drawDiagramHL(painter, hoverLeft ? set.leftValues.size() : set.rightValues.size());
        const int current = currentIndex();
        for (int j = 0; j < dataSets.size(); ++j) {
            const DiagramDataSet& other = dataSets.at(j);
            if (j == current || !other.visible)
                continue;
            drawDiagram(painter, true, other.leftValues, false, other.color, other.penWidth);
            drawDiagram(painter, false, other.rightValues, false, other.color, other.penWidth);
        }
        // The selected outline comes last, so that the others cannot cover it.
        if (set.visible) {
            drawDiagram(painter, true, set.leftValues, true, set.color, set.penWidth);
            drawDiagram(painter, false, set.rightValues, true, set.color, set.penWidth);
        }
    }
    painter.restore();
}

void DiagramWidgetPrivate::drawBackground(QPainter& painter, const QRect& rect, const QRect& area,
    bool dark, bool labels, const DiagramDataSet& set)
{
    // Must come before the discs are drawn, since it moves the green bound to suit the age of the
    // shown set.
    correctZonesWithAge(set.age);
    // Splits the area exactly as paintTo does; with another split, the outlines would not sit on
    // their circles.
    const int middle = (area.left() + area.right()) / 2;
    drawDiagramBg(painter, QRect(QPoint(area.left(), area.top()), QPoint(middle, area.bottom())),
        true, set.leftValues, dark, labels);
    drawDiagramBg(painter, QRect(QPoint(middle, area.top()), QPoint(area.right(), area.bottom())),
        false, set.rightValues, dark, labels);
    if (showTitle) {
        painter.setFont(titleFont);
        painter.setPen(ProgramColors::PLightBlue);
        const int height = painter.fontMetrics().height();
        painter.drawText(QRect(rect.left(), rect.top(), rect.width(), height),
            Qt::AlignHCenter | Qt::AlignTop, set.name);
    }
    // The boxes are centred under the circles, so they need the centres that the two calls above
    // have stored.
    if (showParams)
        drawHSBoxes(painter, area, set);
}

void DiagramWidgetPrivate::drawDiagramBg(QPainter& painter, const QRect& side, bool left,
    const QList<DiagramValue>& values, bool dark, bool labels)
{
    const DiagramSideGeometry g = sideGeometry(side, left, labels);
    const QPoint centre = g.centre;
    const int r = g.radius;
    (left ? leftCentre : rightCentre) = centre;
    // Stored before the drawing below, because the wedges of the selected sectors read the centre
    // and the radius from the members.
    radius = r;

    // Caption above the circle; the box keeps at least one line when the circle fills the side.
    painter.setFont(captionFont);
    painter.setPen(ProgramColors::PLightBlue);
    const int captionHeight = painter.fontMetrics().height();
    // With the centre at 300, a radius of 233 and a caption 20 high, the first term is 300 - 233 -
    // 23 - 20 - 6 = 18. For a side starting at 0 the second is 19, so the box spans 0 to 19, one
    // full line.
    const int captionBottom
        = std::max(centre.y() - r - r / 10 - captionHeight - 6, side.top() + captionHeight - 1);
    painter.drawText(QRect(QPoint(centre.x() - g.width / 2, side.top()),
                         QPoint(centre.x() - g.width / 2 + g.width - 1, captionBottom)),
        Qt::AlignHCenter | Qt::AlignBottom, left ? tr("Left") : tr("Right"));

    if (showZones) {
        for (const DiagramZone& zone : qAsConst(zones))
            drawCircle(painter, centre, distanceOf(zone.value, r, false), zone.color);
    }
    if (showOptimal) {
        // The zone discs leave their brush on the painter; without this the ring would be filled.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0, 255, 0, 190), 7));
        drawCircle(painter, centre, distanceOf(optimalValue, r, false));
    }

    painter.setFont(valueFont);
    const QFontMetrics metrics = painter.fontMetrics();
    const int boxWidth = metrics.horizontalAdvance(QStringLiteral("+9.99"));
    const int fontHeight = metrics.height();
    painter.setBrush(Qt::NoBrush);
    // Ring values stand apart: where the rings lie closer than a value is wide, only every
    // second (third, ...) ring, counted from the outside, is numbered.
    const int valueWidth = metrics.horizontalAdvance(shownNumber(maxValue, 'f', 1)) + RingLabelGap;
    // The smallest distance between neighbouring rings decides. On a scale of 0 to 10 with r = 100
    // it is 10, so a value 24 wide with its gap gives (24 + 9) / 10 = 3, and the rings 9, 6 and 3
    // are numbered.
    int ringGap = r;
    for (int v = minValue + 1; v + 1 < maxValue; ++v)
        ringGap = qMin(ringGap, qAbs(distanceOf(v + 1, r, false) - distanceOf(v, r, false)));
    ringGap = qMax(1, ringGap);
    const int ringStep = qMax(1, (valueWidth + ringGap - 1) / ringGap);
    // The two ends are left out: minValue is the centre and maxValue is the rim, drawn below.
    for (int v = minValue + 1; v < maxValue; ++v) {
        const int distance = distanceOf(v, r, false);
        painter.setPen(ProgramColors::PDarkGray);
        drawCircle(painter, centre, distance);
        if (labels && showValues && (maxValue - 1 - v) % ringStep == 0)
            painter.drawText(centre.x() - distance + 3, centre.y() + metrics.ascent() / 2,
                shownNumber(v, 'f', 1));
    }
    painter.setPen(QPen(rimColor, 2));
    drawCircle(painter, centre, r);

    const int n = values.size();
    // Without values the empty chart with its rings still stands, and the spoke angles need no
    // count.
    if (n == 0)
        return;
    if (showSelectedSectors) {
        for (const DiagramSector& sector : left ? leftSelectedSectors : rightSelectedSectors)
            drawDiagramHLTriangle(painter, sector.index, n, sector.color, left);
    }
    const QColor labelColor = dark ? ProgramColors::POffWhite : ProgramColors::PDarkGray;
    for (int i = 0; i < n; ++i) {
        const double angle = spokeAngle(i, n, left);
        painter.save();
        painter.translate(centre);
        painter.rotate(angle);
        painter.setPen(QPen(rimColor, 1));
        if (!labels) {
            // Spokes start 15 pixels out, so that they do not run together at the centre.
            painter.drawLine(15, 0, r, 0);
        } else {
            painter.drawLine(15, 0, r + 3, 0);
            painter.setBrush(rimColor);
            painter.drawEllipse(QPointF(r + 8, 0), 2, 2);
            painter.setBrush(Qt::NoBrush);
        }
        if (labels && showValues) {
            // Numbers on the spokes of the circle's left half are turned to read upright.
            const bool turned = left ? (angle > -270 && angle < -90) : angle > 90;
            // The number lies along the last boxWidth pixels of the spoke, within the rim.
            QRect box(QPoint(r - boxWidth, -(fontHeight + 2)), QPoint(r - 1, fontHeight - 3));
            int alignment = Qt::AlignLeft | Qt::AlignTop;
            if (turned) {
                painter.rotate(180);
                // Brings the box back onto the same stretch after the half turn. With r = 200 and
                // boxWidth = 30, the box runs from 170 to 199 and the shift is -370, so its ends
                // land at 200 and 171 on the spoke. The downward move and the right alignment keep
                // the number on the same side and at the same inner end.
                painter.translate(boxWidth - 2 * r, 0);
                box.translate(0, fontHeight + 2);
                alignment = Qt::AlignRight | Qt::AlignTop;
            }
            painter.setPen(ProgramColors::PRed);
            painter.drawText(box, alignment, shownNumber(values.at(i).value));
        }
        // Undoes the rotation before the name is drawn, since names stay horizontal.
        painter.restore();
        if (labels) {
            const int a = labelAngle(angle);
            const QString& name = values.at(i).name;
            const DiagramLabelPlacement placement
                = placeLabel(a, calcPolarPoint(centre, a, r + NameDistance),
                    metrics.boundingRect(name), side, left);
            if (placement.visible) {
                painter.setPen(labelColor);
                painter.drawText(placement.rect, placement.alignment | Qt::AlignTop,
                    metrics.elidedText(name, Qt::ElideRight, placement.rect.width()));
            }
        }
    }
}

// Draws one box per hand below its circle, filled with the colour for that hand's mean. The top
// edge is at area.bottom(), so the boxes use the strip that paintTo took off the area.
void DiagramWidgetPrivate::drawHSBoxes(
    QPainter& painter, const QRect& area, const DiagramDataSet& set)
{
    painter.setFont(titleFont);
    const QFontMetrics metrics = painter.fontMetrics();
    const struct
    {
        QPoint centre;
        double mean;
    } sides[] = {{leftCentre, set.leftMean}, {rightCentre, set.rightMean}};
    for (const auto& side : sides) {
        const QString text = tr("HS = %1").arg(shownNumber(side.mean));
        const int width = metrics.boundingRect(text).width() + 8;
        const QRect box(side.centre.x() - width / 2, area.bottom(), width, metrics.height());
        painter.setPen(ProgramColors::PDarkGray);
        painter.setBrush(getHSColor(side.mean));
        painter.drawRect(box);
        painter.drawText(box, Qt::AlignCenter, text);
    }
    painter.setBrush(Qt::NoBrush);
}

// Joins the values into a closed outline on the stored centre and radius. Values are held within
// the scale, so the line stays inside the rim, and non-finite ones fall on the centre. With radius
// 233 on -3 to 3, a value of 0 lies 116.5 pixels out, cut to whole pixels per axis.
void DiagramWidgetPrivate::drawDiagram(QPainter& painter, bool left,
    const QList<DiagramValue>& values, bool isSelected, const QColor& color, int penWidth)
{
    const int n = values.size();
    if (n == 0)
        return;
    const QPoint centre = left ? leftCentre : rightCentre;
    QVector<QPoint> points;
    points.reserve(n + 1);
    for (int i = 0; i < n; ++i) {
        const double angle = qDegreesToRadians(spokeAngle(i, n, left));
        const double c = std::isfinite(values.at(i).value)
            ? std::clamp(values.at(i).value, double(minValue), double(maxValue))
            : double(minValue);
        const double distance = radius * (c - minValue) / (maxValue - minValue);
        points.append(QPoint(centre.x() + int(distance * std::cos(angle)),
            centre.y() + int(distance * std::sin(angle))));
    }
    // Repeating the first point closes the line, as drawPolyline does not join its ends.
    points.append(points.first());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, isSelected ? 3 * penWidth : penWidth));
    painter.drawPolyline(points.constData(), points.size());
}

void DiagramWidgetPrivate::drawDiagramHL(QPainter& painter, int count)
{
    drawDiagramHLTriangle(painter, hoverIndex, count, QColor(255, 255, 255, 120), hoverLeft);
}

// Fills one sector with a four-cornered wedge: the centre, the two points half a step to either
// side of the spoke, and the spoke's end between them. With 10 sectors the half step is 18
// degrees. An index outside the count draws nothing, so marked sectors need not fit the shown set.
void DiagramWidgetPrivate::drawDiagramHLTriangle(
    QPainter& painter, int index, int count, const QColor& color, bool left)
{
    if (count <= 0 || index < 0 || index >= count)
        return;
    const double half = qDegreesToRadians(180.0 / count);
    // One pixel less keeps the wedge off the rim line.
    const double r = radius - 1;
    const QPointF wedge[] = {QPointF(0, 0), QPointF(r * std::cos(half), -r * std::sin(half)),
        QPointF(r, 0), QPointF(r * std::cos(half), r * std::sin(half))};
    painter.save();
    painter.translate(left ? leftCentre : rightCentre);
    painter.rotate(spokeAngle(index, count, left));
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawConvexPolygon(wedge, 4);
    painter.restore();
}

// Skips radii below 1, which distanceOf gives for values at or below minValue; a negative radius
// would turn the rectangle inside out.
void DiagramWidgetPrivate::drawCircle(QPainter& painter, const QPoint& centre, int r)
{
    if (r < 1)
        return;
    painter.drawEllipse(QRect(centre.x() - r, centre.y() - r, 2 * r, 2 * r));
}

// Draws a filled disc and leaves its pen and brush set, so a caller that wants plain rings
// afterwards has to clear the brush.
void DiagramWidgetPrivate::drawCircle(
    QPainter& painter, const QPoint& centre, int r, const QColor& color)
{
    painter.setPen(color);
    painter.setBrush(color);
    drawCircle(painter, centre, r);
}

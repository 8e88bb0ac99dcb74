#include "widgets/hzonesbarwidget_p.h"

#include "app/colortable.h"
#include "app/utils.h"
#include "app/utilsgui.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <utility>

namespace {
constexpr double subZoneEpsilon = 1e-12;

bool hasSubZone(const AnalysisZone* zone)
{
    return std::abs(zone->subZoneWidth()) > subZoneEpsilon;
}

// Rows are laid out left to right; in right-to-left layout every rectangle is mirrored about
// the middle of the painted area while the alignment flags stay (the painter mirrors them).
class Mirror
{
public:
    Mirror(const QRect& area, bool rtl)
        : m_sum(area.left() + area.right())
        , m_rtl(rtl)
    {
    }

    QRect operator()(const QRect& r) const
    {
        if (!m_rtl)
            return r;
        return QRect(QPoint(m_sum - r.right(), r.top()), QPoint(m_sum - r.left(), r.bottom()));
    }

private:
    int m_sum;
    bool m_rtl;
};

int xOf(const QRect& area, double pos)
{
    return area.left() + int(pos * area.width());
}

// What the pieces of one layout share. Fonts are in capitals; rowHeight is set by the caller.
struct Context
{
    explicit Context(const HZonesBarCanvas& canvas)
        : area(canvas.rect)
        , mirror(canvas.rect, canvas.rightToLeft)
        , textColor(canvas.dark ? ProgramColors::POffWhite : ProgramColors::PDarkGray)
        , titleFont(capitals(canvas.titleFont))
        , scaleFont(capitals(canvas.scaleFont))
        , titleMetrics(titleFont, canvas.device)
        , scaleMetrics(scaleFont, canvas.device)
    {
    }

    static QFont capitals(QFont font)
    {
        font.setCapitalization(QFont::AllUppercase);
        return font;
    }

    QRect area;
    Mirror mirror;
    QColor textColor;
    QFont titleFont;
    QFont scaleFont;
    QFontMetrics titleMetrics;
    QFontMetrics scaleMetrics;
    int rowHeight = 0;
    // Qt::AlignAbsolute where the rows keep their sides on a right-to-left painter.
    int absolute = 0;
};

QVector<HZonesBarText> titleTexts(
    const Context& c, const QString& title, const std::optional<QString>& zoneName, bool centred)
{
    const QRect row(c.area.topLeft(), QPoint(c.area.right(), c.area.top() + c.rowHeight - 1));
    const int align = (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter
        | Qt::TextIncludeTrailingSpaces;
    if (!zoneName)
        return {{row, align, title, c.titleFont, c.textColor}};

    // The zone name fills the rest of the row right of the title (left of it in right-to-left
    // layout, which the mirror gives).
    const QString head = title + QStringLiteral(": ");
    const int headFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextIncludeTrailingSpaces;
    const QRect headBox = c.titleMetrics.boundingRect(row, headFlags | Qt::AlignAbsolute, head);
    const QRect rest = c.mirror(QRect(QPoint(headBox.right() + 1, row.top()), row.bottomRight()));
    QFont mixed = c.titleFont;
    mixed.setCapitalization(QFont::MixedCase);
    return {{row, headFlags, head, c.titleFont, c.textColor},
        {rest, align, *zoneName, mixed, ProgramColors::PLightBlue}};
}

// Where a value label goes along a bar from its zero end to its far end (either way): inside
// the stretch of the bar that shows, from `from` to the far end, when the text fits there;
// else beyond the far end, `beyond` pixels further out.
struct LabelPlace
{
    QRect box;
    int align = Qt::AlignLeft;
    bool inside = false;
};

LabelPlace placeLabel(const Context& c, int top, int bottom, int from, int end, int tw, int beyond)
{
    if (from <= end) {
        const QRect box(QPoint(from + 10, top), QPoint(end - 10, bottom));
        if (tw <= box.width())
            return {box, Qt::AlignRight, true};
        return {QRect(QPoint(end + 10 + beyond, top), QPoint(c.area.right(), bottom)),
            Qt::AlignLeft, false};
    }
    const QRect box(QPoint(end + 10, top), QPoint(from - 10, bottom));
    if (tw <= box.width())
        return {box, Qt::AlignLeft, true};
    return {QRect(QPoint(c.area.left(), top), QPoint(end - 10 - beyond, bottom)), Qt::AlignRight,
        false};
}

// The far end of one part of a value row; the first of two that runs left of the zero
// position stops a pixel short of it.
int partEnd(const Context& c, const QRect& row, double pos, bool firstOfTwo)
{
    int x2 = xOf(c.area, pos);
    if (firstOfTwo && x2 <= row.left())
        --x2;
    return x2;
}

// One part of a value row from the zero position (the row's left edge) to its far end, with its
// label where `place` put it.
HZonesBarPart valuePart(const Context& c, const QRect& row, int x2, const QColor& color,
    const QString& label, const LabelPlace& place, bool selected, bool zeroLine)
{
    const int y1 = row.top();
    const int bottom = row.bottom() - 2;
    const int x1 = row.left();
    const QRect bar = x1 <= x2 ? QRect(QPoint(x1, y1), QPoint(x2, bottom))
                               : QRect(QPoint(x2, y1), QPoint(x1, bottom));
    // Inside the bar the label contrasts with the bar, whatever the theme (the dark theme's
    // white text would vanish on a light bar).
    const QColor insideColor
        = color.lightnessF() < 0.5 ? ProgramColors::POffWhite : ProgramColors::PDarkGray;

    HZonesBarPart part;
    part.bar = c.mirror(bar);
    part.color = color;
    part.filled = bar.right() > bar.left();
    if (selected)
        part.frame
            = c.mirror(QRect(QPoint(bar.left() + 1, y1 + 1), QPoint(bar.right() - 1, bottom - 1)));
    part.label = {c.mirror(place.box),
        place.align | c.absolute | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, label,
        c.titleFont, place.inside ? insideColor : c.textColor};
    if (zeroLine) {
        const int x = c.mirror(QRect(QPoint(x1, y1), QPoint(x1, bottom))).left();
        part.zeroLine = HZonesBarLine {QLine(x, y1, x, bottom), ProgramColors::PDarkGray};
    }
    return part;
}

// A label outside the bars, `offset` pixels beyond `edge` in the direction of `rightwards`.
LabelPlace outsideLabel(
    const Context& c, int top, int bottom, int edge, bool rightwards, int offset)
{
    if (rightwards)
        return {QRect(QPoint(edge + 10 + offset, top), QPoint(c.area.right(), bottom)),
            Qt::AlignLeft, false};
    return {QRect(QPoint(c.area.left(), top), QPoint(edge - 10 - offset, bottom)), Qt::AlignRight,
        false};
}

// The labels of the two parts of a row. Parts on one side of the zero position lie one over the
// other: the longer one is drawn first and its label keeps to the stretch the shorter one leaves;
// labels that fit in no bar go one after the other beyond the longer part's end or, when there
// is no room there, onto the free side of the zero position. Neither label runs into the other
// part.
std::pair<LabelPlace, LabelPlace> pairLabels(
    const Context& c, int top, int bottom, int zero, int end1, int end2, int tw1, int tw2)
{
    const bool oneSide = (end1 < zero && end2 < zero) || (end1 > zero && end2 > zero);
    if (!oneSide) {
        LabelPlace first = placeLabel(c, top, bottom, zero, end1, tw1, 0);
        LabelPlace second = placeLabel(c, top, bottom, zero, end2, tw2, 0);
        // The two sides are labelled alike: when one label has no room in its bar, the other
        // stands beyond its bar's end too, where there is room for it.
        auto beyond = [&](LabelPlace& place, int end, int tw) {
            const LabelPlace outside = outsideLabel(c, top, bottom, end, end > zero, 0);
            if (tw <= outside.box.width())
                place = outside;
        };
        if (first.inside && !second.inside)
            beyond(first, end1, tw1);
        else if (second.inside && !first.inside)
            beyond(second, end2, tw2);
        return {first, second};
    }
    const bool firstOuter = std::abs(end1 - zero) >= std::abs(end2 - zero);
    const int outerEnd = firstOuter ? end1 : end2;
    const int innerEnd = firstOuter ? end2 : end1;
    const int outerWidth = firstOuter ? tw1 : tw2;
    const int innerWidth = firstOuter ? tw2 : tw1;
    const bool rightwards = outerEnd > zero;
    LabelPlace inner = placeLabel(c, top, bottom, zero, innerEnd, innerWidth, 0);
    LabelPlace outer = placeLabel(c, top, bottom, innerEnd, outerEnd, outerWidth, 0);
    // The labels left outside, nearest to the bars first.
    const int outsideWidth = (outer.inside ? 0 : outerWidth + 10) + (inner.inside ? 0 : innerWidth);
    if (outsideWidth > 0) {
        const int beyondRoom
            = rightwards ? c.area.right() - outerEnd - 10 : outerEnd - 10 - c.area.left();
        const int freeRoom = rightwards ? zero - 10 - c.area.left() : c.area.right() - zero - 10;
        const bool across = beyondRoom < outsideWidth && freeRoom >= outsideWidth;
        // Too narrow for both on one side: the longer part's beyond its end, the other across.
        const bool split = !across && beyondRoom < outsideWidth && !outer.inside && !inner.inside
            && beyondRoom >= outerWidth && freeRoom >= innerWidth;
        const int edge = across ? zero : outerEnd;
        const bool outwards = across ? !rightwards : rightwards;
        if (!outer.inside)
            outer = outsideLabel(c, top, bottom, edge, outwards, 0);
        if (split)
            inner = outsideLabel(c, top, bottom, zero, !rightwards, 0);
        else if (!inner.inside)
            inner
                = outsideLabel(c, top, bottom, edge, outwards, outer.inside ? 0 : outerWidth + 10);
    }
    return firstOuter ? std::make_pair(outer, inner) : std::make_pair(inner, outer);
}

QVector<HZonesBarZoneBox> zoneBoxes(const Context& c, const QVector<HZonesBarZone*>& zones, int top)
{
    QVector<HZonesBarZoneBox> boxes;
    const int width = c.area.width();
    int previous = 0;
    for (const HZonesBarZone* zone : zones) {
        const int end = int(zone->percentMax() * width);
        const QRect zoneRect(c.area.left() + previous, top, end - previous, c.rowHeight);
        HZonesBarZoneBox box;
        box.rect = c.mirror(zoneRect);
        box.color = zone->zoneColor();
        if (hasSubZone(zone)) {
            const int zw = zoneRect.width();
            box.subRect = c.mirror(QRect(zoneRect.left() + int(zw * zone->subZonePos()), top,
                int(zw * zone->subZoneWidth()), c.rowHeight));
            box.subColor = zone->subZoneColor();
        }
        box.name = {box.rect, Qt::AlignCenter, zone->name(), c.scaleFont, ProgramColors::PDarkGray};
        boxes.append(box);
        previous = end;
    }
    return boxes;
}

// Labels are centred on their marks, except the scale's very first one; the last mark of the
// last zone is labelled right-aligned before its mark.
QVector<HZonesBarText> markLabels(const Context& c, const QVector<HZonesBarZone*>& zones, int top)
{
    QVector<HZonesBarText> labels;
    const int bottom = c.area.bottom();
    auto add = [&](const QRect& box, int align, const QString& text) {
        labels.append(
            {c.mirror(box), align | c.absolute | Qt::AlignVCenter, text, c.scaleFont, c.textColor});
    };
    for (int k = 0; k < zones.size(); ++k) {
        const QVector<ValPos>& marks = zones.at(k)->marks;
        for (int j = 0; j + 1 < marks.size(); ++j) {
            const QString& text = marks.at(j).text;
            int left = xOf(c.area, marks.at(j).pos);
            if (k > 0 || j > 0)
                left -= c.scaleMetrics.horizontalAdvance(text) / 2;
            add(QRect(QPoint(left, top), QPoint(xOf(c.area, marks.at(j + 1).pos), bottom)),
                Qt::AlignLeft, text);
        }
        if (k == zones.size() - 1 && !marks.isEmpty()) {
            const int n = marks.size();
            const int left = n > 1 ? xOf(c.area, marks.at(n - 2).pos) : c.area.left();
            add(QRect(QPoint(left, top), QPoint(xOf(c.area, marks.last().pos) - 2, bottom)),
                Qt::AlignRight, marks.last().text);
        }
    }
    return labels;
}

void drawText(QPainter& painter, const HZonesBarText& text)
{
    painter.setFont(text.font);
    painter.setPen(text.color);
    painter.drawText(text.box, text.flags, text.text);
}

void drawLine(QPainter& painter, const HZonesBarLine& line)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.setPen(QPen(line.color, 2.0 / ratio, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(line.line);
}
} // namespace

void HZonesBarWidgetPrivate::addZone(const AnalysisZone* zone, double step, QObject* parent)
{
    barZones.append(new HZonesBarZone(zone, step, parent));
}

void HZonesBarWidgetPrivate::addValue(
    const QString& name, double value, const QString& description, const QColor& color)
{
    HZonesBarValue row;
    row.name = name;
    row.value = value;
    row.description = description;
    row.color = findValueColor(color, value);
    barValues.append(row);
}

void HZonesBarWidgetPrivate::addDoubleValue(const QString& name, double value, double value2,
    const QString& description, const QColor& color, const QColor& color2)
{
    HZonesBarValue row;
    row.name = name;
    row.value = value;
    row.value2 = value2;
    row.description = description;
    row.isDouble = true;
    row.color2 = findValueColor(color2, value2);
    row.color = findValueColor(color, value);
    barValues.append(row);
}

void HZonesBarWidgetPrivate::setLastValueSuffix(const QString& suffix, const QString& suffix2)
{
    if (barValues.isEmpty())
        return;
    barValues.last().suffix = suffix;
    barValues.last().suffix2 = suffix2;
}

void HZonesBarWidgetPrivate::reset()
{
    barValues.clear();
    selectedIndex = -1;
}

QColor HZonesBarWidgetPrivate::findValueColor(const QColor& color, double value)
{
    // Several rows are told apart by series colours; the given colour only serves a single row.
    if (!barValues.isEmpty()) {
        barValues.first().color = findSuitableColor(0);
        barValues.first().color2 = findSuitableColor(0);
        return findSuitableColor(barValues.size());
    }
    if (color.isValid())
        return color;
    return zoneColorOf(value);
}

const HZonesBarZone* HZonesBarWidgetPrivate::findZone(double value) const
{
    for (const HZonesBarZone* zone : barZones) {
        if (zone->max() >= value)
            return zone;
    }
    return barZones.isEmpty() ? nullptr : barZones.last();
}

QColor HZonesBarWidgetPrivate::zoneColorOf(double value) const
{
    const HZonesBarZone* zone = findZone(value);
    if (!zone)
        return QColor();
    if (hasSubZone(zone)) {
        const double r = (value - zone->min()) / (zone->max() - zone->min());
        if (r >= zone->subZonePos() && r <= zone->subZonePos() + zone->subZoneWidth())
            return zone->subZoneColor();
    }
    return zone->zoneColor();
}

QString HZonesBarWidgetPrivate::zoneNameOf(double value) const
{
    const HZonesBarZone* zone = findZone(value);
    if (!zone)
        return QString();
    return zone->valueName().isEmpty() ? zone->name() : zone->valueName();
}

double HZonesBarWidgetPrivate::zonePos(const HZonesBarZone* zone, double value) const
{
    const double pos = zone->percentMin()
        + (zone->percentMax() - zone->percentMin()) * (value - zone->min())
            / (zone->max() - zone->min());
    return qBound(0.0, pos, 1.0);
}

double HZonesBarWidgetPrivate::valueToPos(double value) const
{
    const HZonesBarZone* zone = findZone(value);
    return zone ? zonePos(zone, value) : 0.0;
}

void HZonesBarWidgetPrivate::calcAll()
{
    if (barZones.isEmpty())
        return;
    zeroPos = 0;
    for (HZonesBarZone* zone : qAsConst(barZones)) {
        zone->marks.clear();
        // A zone without a positive step has no marks (the loop would never end).
        if (zone->step > 0) {
            for (double o = zone->min(); o <= zone->max(); o += zone->step) {
                ValPos mark;
                mark.text = shownNumber(absPosZoneValues && o < 0 ? -o : o, 'g', 6);
                mark.value = o;
                mark.pos = zonePos(zone, o);
                zone->marks.append(mark);
            }
        }
        if (zone->min() <= 0 && zone->max() >= 0)
            zeroPos = zonePos(zone, 0);
    }
    for (HZonesBarValue& row : barValues) {
        row.pos = valueToPos(row.value);
        if (row.isDouble)
            row.pos2 = valueToPos(row.value2);
    }
}

bool HZonesBarWidgetPrivate::inMin(const HZonesBarValue& row) const
{
    if (barZones.isEmpty())
        return false;
    if (!qFuzzyCompare(row.value, barZones.first()->min()))
        return false;
    return !row.isDouble || qFuzzyCompare(row.value2, barZones.last()->max());
}

bool HZonesBarWidgetPrivate::allInMin() const
{
    if (barZones.isEmpty())
        return false;
    for (const HZonesBarValue& row : barValues) {
        if (!inMin(row))
            return false;
    }
    return true;
}

int HZonesBarWidgetPrivate::sizeHintHeight() const
{
    return (barValues.size() + (drawZoneBars ? 1 : 0) + 1) * rowHeight + scaleLabelsHeight;
}

int HZonesBarWidgetPrivate::rowAt(const QPoint& point) const
{
    for (int i = 0; i < barValues.size(); ++i) {
        const HZonesBarValue& row = barValues.at(i);
        if (row.rect.contains(point) || (row.isDouble && row.rect2.contains(point)))
            return i;
    }
    return -1;
}

int HZonesBarWidgetPrivate::rowAtY(int y) const
{
    auto spans = [y](const QRect& r) { return !r.isNull() && y >= r.top() && y <= r.bottom(); };
    for (int i = 0; i < barValues.size(); ++i) {
        const HZonesBarValue& row = barValues.at(i);
        if (spans(row.rect) || (row.isDouble && spans(row.rect2)))
            return i;
    }
    return -1;
}

QString HZonesBarWidgetPrivate::valueLabel(double value, const QString& suffix) const
{
    QString label = shownNumber(absValues ? std::abs(value) : value, 'f', precission);
    if (!suffix.isEmpty())
        label += QLatin1Char(' ') + suffix;
    return label;
}

HZonesBarLayout HZonesBarWidgetPrivate::layout(const HZonesBarCanvas& canvas) const
{
    HZonesBarLayout result;
    result.area = canvas.rect;
    // Rows and scale of a bar whose sides do not swap are laid out left to right whatever the
    // direction; the title follows the direction.
    HZonesBarCanvas rowsCanvas = canvas;
    if (keepSides)
        rowsCanvas.rightToLeft = false;
    Context c(rowsCanvas);
    if (keepSides && canvas.rightToLeft)
        c.absolute = Qt::AlignAbsolute;
    Context titleContext(canvas);
    const int rows = barValues.size();
    c.rowHeight = (canvas.rect.height() - scaleLabelsHeight) / (rows + (drawZoneBars ? 1 : 0) + 1);
    titleContext.rowHeight = c.rowHeight;
    if (c.rowHeight < c.scaleMetrics.height())
        return result;
    result.visible = true;

    const bool zoneInTitle = showZoneInTitle && rows == 1;
    result.title = titleTexts(titleContext, title,
        zoneInTitle ? std::optional<QString>(zoneNameOf(barValues.first().value)) : std::nullopt,
        centerTitle);

    // Value rows, from the zero position to the right end.
    const int top = canvas.rect.top();
    for (int i = 0; i < rows; ++i) {
        const HZonesBarValue& row = barValues.at(i);
        if (inMin(row))
            continue;
        const QRect rowRect(QPoint(xOf(c.area, zeroPos), top + (i + 1) * c.rowHeight),
            QPoint(c.area.right(), top + (i + 2) * c.rowHeight - 1));
        const bool selected = i == selectedIndex;
        const QString label = valueLabel(row.value, row.suffix);
        const int tw = c.titleMetrics.horizontalAdvance(label);
        const int rowTop = rowRect.top();
        const int bottom = rowRect.bottom() - 2;
        const int zero = rowRect.left();
        const int end1 = partEnd(c, rowRect, row.pos, row.isDouble);
        if (!row.isDouble) {
            HZonesBarPart only = valuePart(c, rowRect, end1, row.color, label,
                placeLabel(c, rowTop, bottom, zero, end1, tw, 0), selected, drawZeroLine);
            only.row = i;
            result.parts.append(only);
            continue;
        }
        const QString label2 = valueLabel(row.value2, row.suffix2);
        const int end2 = partEnd(c, rowRect, row.pos2, false);
        const auto places = pairLabels(
            c, rowTop, bottom, zero, end1, end2, tw, c.titleMetrics.horizontalAdvance(label2));
        HZonesBarPart first
            = valuePart(c, rowRect, end1, row.color, label, places.first, selected, false);
        first.row = i;
        HZonesBarPart second = valuePart(
            c, rowRect, end2, row.color2, label2, places.second, selected, drawZeroLine);
        second.row = i;
        second.second = true;
        // The longer part first: the shorter one stays in sight over it.
        if (std::abs(end2 - zero) > std::abs(end1 - zero)) {
            result.parts.append(second);
            result.parts.append(first);
        } else {
            result.parts.append(first);
            result.parts.append(second);
        }
    }

    // Scale: the zone row (or a line) and the mark labels below it.
    const int scaleTop = top + (rows + 1) * c.rowHeight;
    if (drawZoneBars) {
        result.zones = zoneBoxes(c, barZones, scaleTop);
        result.marks = markLabels(c, barZones, scaleTop + c.rowHeight);
    } else {
        result.scaleLine
            = HZonesBarLine {QLine(c.area.left(), scaleTop, c.area.right(), scaleTop), c.textColor};
        result.marks = markLabels(c, barZones, scaleTop);
    }
    return result;
}

void HZonesBarWidgetPrivate::draw(QPainter& painter, const HZonesBarLayout& layout)
{
    if (!layout.visible)
        return;
    painter.save();
    painter.setClipRect(layout.area);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const HZonesBarText& text : layout.title)
        drawText(painter, text);

    for (const HZonesBarPart& part : layout.parts) {
        if (part.filled)
            painter.fillRect(part.bar, part.color);
        if (part.frame) {
            painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            painter.setPen(QPen(Qt::white, 2, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(*part.frame);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        drawText(painter, part.label);
        if (part.zeroLine)
            drawLine(painter, *part.zeroLine);
    }

    if (layout.scaleLine)
        drawLine(painter, *layout.scaleLine);
    for (const HZonesBarZoneBox& zone : layout.zones) {
        painter.fillRect(zone.rect, zone.color);
        if (zone.subRect)
            painter.fillRect(*zone.subRect, zone.subColor);
        drawText(painter, zone.name);
    }
    for (const HZonesBarText& mark : layout.marks)
        drawText(painter, mark);
    painter.restore();
}

void HZonesBarWidgetPrivate::paintTo(QPainter& painter, const QRect& rect, bool dark)
{
    HZonesBarCanvas canvas;
    canvas.rect = rect;
    canvas.titleFont = setupFont(painter, 15);
    canvas.scaleFont = setupFont(painter, 10);
    canvas.device = painter.device();
    canvas.dark = dark;
    canvas.rightToLeft = painter.layoutDirection() == Qt::RightToLeft;
    const HZonesBarLayout laidOut = layout(canvas);
    for (const HZonesBarPart& part : laidOut.parts) {
        HZonesBarValue& row = barValues[part.row];
        (part.second ? row.rect2 : row.rect) = part.bar;
    }
    draw(painter, laidOut);
}

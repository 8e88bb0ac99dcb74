#include "widgets/hzonesbarwidget_p.h"

#include "app/colortable.h"
#include "app/utilsgui.h"

#include <QPainter>
#include <QtMath>

#include <cmath>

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

QPen linePen(const QColor& color, const QPainter& painter)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QPen pen(color, 2.0 / ratio);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    return pen;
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
                mark.text = QString::number(absPosZoneValues && o < 0 ? -o : o, 'g', 6);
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

QRect HZonesBarWidgetPrivate::paintBarValue(QPainter& painter, const QRect& row, const QRect& area,
    double value, double pos, const QColor& color, const QString& suffix, bool firstOfTwo,
    bool selected, const QColor& textColor)
{
    const Mirror mirror(area, painter.layoutDirection() == Qt::RightToLeft);
    QString label = QString::number(absValues ? std::abs(value) : value, 'f', precission);
    if (!suffix.isEmpty())
        label += QLatin1Char(' ') + suffix;
    const int tw = painter.fontMetrics().horizontalAdvance(label);

    const int y1 = row.top();
    const int bottom = row.bottom() - 2;
    const int x1 = row.left();
    int x2 = xOf(area, pos);
    if (firstOfTwo && x2 <= x1)
        --x2;

    // Inside the bar the label contrasts with the bar, whatever the theme (the dark theme's
    // white text would vanish on a light bar).
    const QColor insideColor
        = color.lightnessF() < 0.5 ? ProgramColors::POffWhite : ProgramColors::PDarkGray;
    QRect bar;
    QRect box;
    QColor labelColor = textColor;
    int align = Qt::AlignLeft;
    if (x1 <= x2) {
        bar = QRect(QPoint(x1, y1), QPoint(x2, bottom));
        box = QRect(QPoint(x1 + 10, y1), QPoint(x2 - 10, bottom));
        if (tw <= box.width()) {
            align = Qt::AlignRight;
            labelColor = insideColor;
        } else {
            box = QRect(QPoint(x2 + 10, y1), QPoint(area.right(), bottom));
        }
    } else {
        bar = QRect(QPoint(x2, y1), QPoint(x1, bottom));
        box = QRect(QPoint(bar.left() + 10, y1), QPoint(bar.right() - 10, bottom));
        if (tw <= box.width()) {
            labelColor = insideColor;
        } else {
            align = Qt::AlignRight;
            box = QRect(QPoint(area.left(), y1), QPoint(bar.left() - 10, bottom));
        }
    }

    const QRect drawnBar = mirror(bar);
    if (bar.right() > bar.left())
        painter.fillRect(drawnBar, color);

    if (selected) {
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        QPen pen(Qt::white, 2, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(
            mirror(QRect(QPoint(bar.left() + 1, y1 + 1), QPoint(bar.right() - 1, bottom - 1))));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    painter.setPen(labelColor);
    painter.drawText(
        mirror(box), align | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, label);

    if (drawZeroLine && !firstOfTwo) {
        painter.setPen(linePen(ProgramColors::PDarkGray, painter));
        const QRect edge = mirror(QRect(QPoint(bar.left(), y1), QPoint(bar.left(), bottom)));
        painter.drawLine(edge.left(), edge.top(), edge.left(), edge.bottom());
    }
    return drawnBar;
}

void HZonesBarWidgetPrivate::paintTo(QPainter& painter, const QRect& rect, bool dark)
{
    const QColor textColor = dark ? ProgramColors::POffWhite : ProgramColors::PDarkGray;
    const int L = rect.left();
    const int T = rect.top();
    const int R = rect.right();
    const int B = rect.bottom();
    const Mirror mirror(rect, painter.layoutDirection() == Qt::RightToLeft);

    painter.save();
    painter.setClipRect(rect);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QFont f10 = setupFont(painter, 10);
    f10.setCapitalization(QFont::AllUppercase);
    const int fh = QFontMetrics(f10, painter.device()).height();

    const int rows = barValues.size();
    const int h = (B - T + 1 - scaleLabelsHeight) / (rows + (drawZoneBars ? 1 : 0) + 1);
    if (h < fh) {
        painter.restore();
        return;
    }

    // Title row.
    QFont f15 = setupFont(painter, 15);
    f15.setCapitalization(QFont::AllUppercase);
    painter.setFont(f15);
    painter.setPen(textColor);
    const QRect titleRow(QPoint(L, T), QPoint(R, T + h - 1));
    const int titleAlign = (centerTitle ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter
        | Qt::TextIncludeTrailingSpaces;
    if (showZoneInTitle && rows == 1) {
        QRect drawn;
        painter.drawText(titleRow, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextIncludeTrailingSpaces,
            title + QStringLiteral(": "), &drawn);
        const QRect rest
            = mirror(QRect(QPoint(mirror(drawn).right() + 1, T), titleRow.bottomRight()));
        QFont mixed = f15;
        mixed.setCapitalization(QFont::MixedCase);
        painter.setFont(mixed);
        painter.setPen(ProgramColors::PLightBlue);
        painter.drawText(rest, titleAlign, zoneNameOf(barValues.first().value));
        painter.setFont(f15);
    } else {
        painter.drawText(titleRow, titleAlign, title);
    }

    // Value rows, from the zero position to the right end.
    for (int i = 0; i < rows; ++i) {
        HZonesBarValue& row = barValues[i];
        if (inMin(row))
            continue;
        const QRect rowRect(
            QPoint(xOf(rect, zeroPos), T + (i + 1) * h), QPoint(R, T + (i + 2) * h - 1));
        const bool selected = i == selectedIndex;
        row.rect = paintBarValue(painter, rowRect, rect, row.value, row.pos, row.color, row.suffix,
            row.isDouble, selected, textColor);
        if (row.isDouble) {
            row.rect2 = paintBarValue(painter, rowRect, rect, row.value2, row.pos2, row.color2,
                row.suffix2, false, selected, textColor);
        }
    }

    // Scale: the zone row (or a line) and the mark labels below it.
    painter.setFont(f10);
    const int scaleTop = T + (rows + 1) * h;
    int stripTop = scaleTop;
    if (!drawZoneBars) {
        painter.setPen(linePen(textColor, painter));
        painter.drawLine(L, scaleTop, R, scaleTop);
    } else {
        const int width = rect.width();
        int previous = 0;
        for (const HZonesBarZone* zone : qAsConst(barZones)) {
            const int end = int(zone->percentMax() * width);
            const QRect zoneRect(L + previous, scaleTop, end - previous, h);
            painter.fillRect(mirror(zoneRect), zone->zoneColor());
            if (hasSubZone(zone)) {
                const int zw = zoneRect.width();
                const QRect sub(zoneRect.left() + int(zw * zone->subZonePos()), scaleTop,
                    int(zw * zone->subZoneWidth()), h);
                painter.fillRect(mirror(sub), zone->subZoneColor());
            }
            painter.setPen(ProgramColors::PDarkGray);
            painter.drawText(mirror(zoneRect), Qt::AlignCenter, zone->name());
            previous = end;
        }
        stripTop = scaleTop + h;
    }

    painter.setPen(textColor);
    const QFontMetrics metrics = painter.fontMetrics();
    for (int k = 0; k < barZones.size(); ++k) {
        const QVector<ValPos>& marks = barZones.at(k)->marks;
        for (int j = 0; j + 1 < marks.size(); ++j) {
            const QString& text = marks.at(j).text;
            int left = xOf(rect, marks.at(j).pos);
            // Labels are centred on their marks, except the scale's very first one.
            if (k > 0 || j > 0)
                left -= metrics.horizontalAdvance(text) / 2;
            const QRect box(QPoint(left, stripTop), QPoint(xOf(rect, marks.at(j + 1).pos), B));
            painter.drawText(mirror(box), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
        if (k == barZones.size() - 1 && !marks.isEmpty()) {
            const int n = marks.size();
            const int left = n > 1 ? xOf(rect, marks.at(n - 2).pos) : L;
            const QRect box(QPoint(left, stripTop), QPoint(xOf(rect, marks.last().pos) - 2, B));
            painter.drawText(mirror(box), Qt::AlignRight | Qt::AlignVCenter, marks.last().text);
        }
    }

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipping(false);
    painter.restore();
}

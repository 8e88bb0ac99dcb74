/*
 * Holds the zones of one scale, lays them out on a bar and answers lookups by value. The order of
 * calls is add() for every zone, then calc(), then the lookups that need a bar position. The
 * position, name and colour lookups all start from findZoneByValue(), so they agree on which zone
 * a value belongs to.
 */
#include "document/analysiszones.h"

#include "app/changerule.h"
#include "document/listproperty.h"

#include <algorithm>
#include <cmath>

AnalysisZones::AnalysisZones(QObject* parent)
    : QObject(parent)
{
}

void AnalysisZones::setName(const QString& name)
{
    ChangeRule::set(this, m_name, name, &AnalysisZones::nameChanged);
}

void AnalysisZones::add(double min, double max, double sizek, const QString& name,
    const QColor& zoneColor, const QString& valueName, double subZonePos, double subZoneWidth,
    const QColor& subZoneColor)
{
    // The scale is the zone's QObject parent, so zones still present when the scale dies go with
    // it.
    auto* zone = new AnalysisZone(this);
    zone->setMin(min);
    zone->setMax(max);
    zone->setSizek(sizek);
    zone->setName(name);
    zone->setValueName(valueName);
    zone->setZoneColor(zoneColor);
    zone->setSubZonePos(subZonePos);
    zone->setSubZoneWidth(subZoneWidth);
    zone->setSubZoneColor(subZoneColor);
    m_zones.append(zone);
    // Sent once per added zone, when its percentMin and percentMax are still 0; calc() later
    // reports those through the zone's own signals.
    emit zonesChanged();
}

void AnalysisZones::clear()
{
    if (m_zones.isEmpty())
        return;
    // The zones are deleted and the list emptied before the signal, so a listener that reads the
    // list never meets a deleted zone. Pointers kept from earlier lookups end here.
    qDeleteAll(m_zones);
    m_zones.clear();
    emit zonesChanged();
}

void AnalysisZones::calc()
{
    // The catalogue's sizes are whole numbers; the total is kept whole as well.
    int total = 0;
    // The total has to be complete before the first share can be worked out, hence two passes.
    for (const AnalysisZone* zone : qAsConst(m_zones))
        total = int(std::trunc(total + zone->sizek()));
    double start = 0;
    for (AnalysisZone* zone : qAsConst(m_zones)) {
        zone->setPercentMin(start);
        // Each zone starts where the one before ended, so the bar has no gaps. Sizes 4, 3, 3 give
        // total 10 and the shares 0..0.4, 0.4..0.7 and 0.7..1.
        zone->setPercentMax(zone->sizek() / total + start);
        start = zone->percentMax();
    }
}

const AnalysisZone* AnalysisZones::findZoneByValue(double value) const
{
    for (const AnalysisZone* zone : m_zones) {
        // Relies on ascending zones. A shared border belongs to the lower zone: with zones 0..2
        // and 2..3, the value 2 gives the first.
        if (zone->max() >= value)
            return zone;
    }
    return m_zones.isEmpty() ? nullptr : m_zones.last();
}

double AnalysisZones::calcValPos(double value) const
{
    const AnalysisZone* zone = findZoneByValue(value);
    if (!zone)
        return 0;
    // Linear within the zone. For the zone 40..70 with share 0.4..0.7, the value 55 gives 15 * 0.3
    // / 30 + 0.4 = 0.55.
    const double pos = (value - zone->min()) * (zone->percentMax() - zone->percentMin())
            / (zone->max() - zone->min())
        + zone->percentMin();
    // A value outside the scale is extrapolated from its end zone and then held at the end of the
    // bar.
    if (pos > 1)
        return 1;
    if (pos < 0)
        return 0;
    return pos;
}

QString AnalysisZones::findZoneNameByValue(double value) const
{
    const AnalysisZone* zone = findZoneByValue(value);
    if (!zone)
        return QString();
    return zone->valueName().isEmpty() ? zone->name() : zone->valueName();
}

QColor AnalysisZones::findZoneColorByValue(double value) const
{
    const AnalysisZone* zone = findZoneByValue(value);
    if (!zone)
        return QColor();
    // A width of practically 0 means no sub-zone; without this test a value exactly at subZonePos
    // would still take the sub-zone's colour.
    if (std::abs(zone->subZoneWidth()) > 1e-12) {
        const double t = (value - zone->min()) / (zone->max() - zone->min());
        if (zone->subZonePos() <= t && t <= zone->subZonePos() + zone->subZoneWidth())
            return zone->subZoneColor();
    }
    return zone->zoneColor();
}

double AnalysisZones::minBound() const
{
    if (m_zones.isEmpty())
        return 0;
    // Starts from a real zone and not from 0, which would be wrong for a scale lying wholly above
    // 0.
    double bound = m_zones.first()->min();
    for (const AnalysisZone* zone : m_zones)
        bound = std::min(bound, zone->min());
    return bound;
}

double AnalysisZones::maxBound() const
{
    if (m_zones.isEmpty())
        return 0;
    double bound = m_zones.first()->max();
    for (const AnalysisZone* zone : m_zones)
        bound = std::max(bound, zone->max());
    return bound;
}

QQmlListProperty<AnalysisZone> AnalysisZones::zones()
{
    // Only count and element access are supplied, so QML can read the list but not append to it or
    // clear it.
    return QQmlListProperty<AnalysisZone>(this, &m_zones, &zoneCount, &zone);
}

int AnalysisZones::zoneCount(QQmlListProperty<AnalysisZone>* list)
{
    return ListProperty::count(list);
}

AnalysisZone* AnalysisZones::zone(QQmlListProperty<AnalysisZone>* list, int index)
{
    return ListProperty::at(list, index);
}

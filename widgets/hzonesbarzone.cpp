/*
 * Copies the source zone's settings field by field, so the bar keeps no pointer to it; marks stay
 * empty here, and a null source leaves the AnalysisZone defaults.
 */
#include "widgets/hzonesbarzone.h"

HZonesBarZone::HZonesBarZone(const AnalysisZone* zone, double step, QObject* parent)
    : AnalysisZone(parent)
    , step(step)
{
    if (!zone)
        return;
    setMin(zone->min());
    setMax(zone->max());
    setSizek(zone->sizek());
    setPercentMin(zone->percentMin());
    setPercentMax(zone->percentMax());
    setName(zone->name());
    setValueName(zone->valueName());
    setZoneColor(zone->zoneColor());
    setSubZonePos(zone->subZonePos());
    setSubZoneWidth(zone->subZoneWidth());
    setSubZoneColor(zone->subZoneColor());
}

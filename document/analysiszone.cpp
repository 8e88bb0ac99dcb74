/*
 * Stores the properties of one zone and reports their changes to Qt and QML. Each setter hands its
 * field, the new value and the matching signal to ChangeRule::set, so storing and notifying are
 * done in one place for reals, texts and colours alike. The setters do not compare fields with one
 * another: min may be set before max, and whoever fills the zone keeps min <= max.
 */
#include "document/analysiszone.h"

#include "app/changerule.h"

AnalysisZone::AnalysisZone(QObject* parent)
    : QObject(parent)
{
}

void AnalysisZone::setMin(double min)
{
    ChangeRule::set(this, m_min, min, &AnalysisZone::minChanged);
}

void AnalysisZone::setMax(double max)
{
    ChangeRule::set(this, m_max, max, &AnalysisZone::maxChanged);
}

void AnalysisZone::setSizek(double sizek)
{
    ChangeRule::set(this, m_sizek, sizek, &AnalysisZone::sizekChanged);
}

// AnalysisZones::calc() sets this and percentMax; both stay 0 until it has run.
void AnalysisZone::setPercentMin(double percentMin)
{
    ChangeRule::set(this, m_percentMin, percentMin, &AnalysisZone::percentMinChanged);
}

void AnalysisZone::setPercentMax(double percentMax)
{
    ChangeRule::set(this, m_percentMax, percentMax, &AnalysisZone::percentMaxChanged);
}

void AnalysisZone::setName(const QString& name)
{
    ChangeRule::set(this, m_name, name, &AnalysisZone::nameChanged);
}

void AnalysisZone::setValueName(const QString& valueName)
{
    ChangeRule::set(this, m_valueName, valueName, &AnalysisZone::valueNameChanged);
}

void AnalysisZone::setZoneColor(const QColor& zoneColor)
{
    ChangeRule::set(this, m_zoneColor, zoneColor, &AnalysisZone::zoneColorChanged);
}

void AnalysisZone::setSubZonePos(double subZonePos)
{
    ChangeRule::set(this, m_subZonePos, subZonePos, &AnalysisZone::subZonePosChanged);
}

void AnalysisZone::setSubZoneWidth(double subZoneWidth)
{
    ChangeRule::set(this, m_subZoneWidth, subZoneWidth, &AnalysisZone::subZoneWidthChanged);
}

void AnalysisZone::setSubZoneColor(const QColor& subZoneColor)
{
    ChangeRule::set(this, m_subZoneColor, subZoneColor, &AnalysisZone::subZoneColorChanged);
}

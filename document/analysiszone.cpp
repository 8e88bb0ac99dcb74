#include "document/analysiszone.h"

#include "app/changerule.h"

AnalysisZone::AnalysisZone(QObject* parent)
    : QObject(parent)
{
}

void AnalysisZone::setMin(double min)
{
    if (ChangeRule::assign(m_min, min))
        emit minChanged();
}

void AnalysisZone::setMax(double max)
{
    if (ChangeRule::assign(m_max, max))
        emit maxChanged();
}

void AnalysisZone::setSizek(double sizek)
{
    if (ChangeRule::assign(m_sizek, sizek))
        emit sizekChanged();
}

void AnalysisZone::setPercentMin(double percentMin)
{
    if (ChangeRule::assign(m_percentMin, percentMin))
        emit percentMinChanged();
}

void AnalysisZone::setPercentMax(double percentMax)
{
    if (ChangeRule::assign(m_percentMax, percentMax))
        emit percentMaxChanged();
}

void AnalysisZone::setName(const QString& name)
{
    if (ChangeRule::assign(m_name, name))
        emit nameChanged();
}

void AnalysisZone::setValueName(const QString& valueName)
{
    if (ChangeRule::assign(m_valueName, valueName))
        emit valueNameChanged();
}

void AnalysisZone::setZoneColor(const QColor& zoneColor)
{
    if (ChangeRule::assign(m_zoneColor, zoneColor))
        emit zoneColorChanged();
}

void AnalysisZone::setSubZonePos(double subZonePos)
{
    if (ChangeRule::assign(m_subZonePos, subZonePos))
        emit subZonePosChanged();
}

void AnalysisZone::setSubZoneWidth(double subZoneWidth)
{
    if (ChangeRule::assign(m_subZoneWidth, subZoneWidth))
        emit subZoneWidthChanged();
}

void AnalysisZone::setSubZoneColor(const QColor& subZoneColor)
{
    if (ChangeRule::assign(m_subZoneColor, subZoneColor))
        emit subZoneColorChanged();
}

#include "document/fingersector.h"

#include "capture/statistics.h"
#include "document/gmdnode.h"

#include <QCoreApplication>

FingerSector::FingerSector(QObject* parent)
    : QObject(parent)
{
}

bool FingerSector::exists(const GMDNode* node, int index, const QString& prefix)
{
    return node && node->hasValue(QStringLiteral("Area%1%2").arg(prefix).arg(index));
}

void FingerSector::load(const GMDNode* node, int index, bool useAltNames, const QString& prefix)
{
    const QString suffix = prefix + QString::number(index);
    const auto real = [node, &suffix](const char* name, double def = 0) {
        return node->doubleValue(QLatin1String(name) + suffix, def);
    };
    const auto integer = [node, &suffix](const char* name) {
        return node->intValue(QLatin1String(name) + suffix, 0);
    };
    m_startAngle = real("StartAngle");
    m_endAngle = real("EndAngle");
    m_area = integer("Area");
    m_innerArea = integer("InnerArea");
    m_innerNoiseArea = integer("InnerNoiseArea");
    m_innerNoiseAreaPercent = real("InnerNoiseAreaPercent");
    m_intensity = integer("Intencity");
    m_midIntensity = real("MidIntencity");
    m_normArea = real("NormArea");
    m_coeffEntropy = real("CoeffEntropy");
    m_outerFormCoeff = real("OuterFormCoeff");
    m_innerContourLength = real("InnerContourLength");
    m_outerContourLength = real("OuterContourLength");
    m_outerContourArea = integer("OuterContourArea");
    m_innerContourRadius = real("InnerContourRadius");
    m_outerContourRadius = real("OuterContourRadius");
    m_energy = real("Energy");
    m_energyI = real("EnergyI");
    m_startContourIndex = integer("StartContourIndex");
    m_endContourIndex = integer("EndContourIndex");
    // Sector values are "Intencity", unlike the finger's own "Intensity".
    m_energyAbs = real("EnergyAbs", m_intensity * 4.0 * 1e-6);

    const QString raw = node->stringValueAlt(QStringLiteral("Name") + suffix,
        QStringLiteral("NameW") + suffix, useAltNames, QString::number(index + 1));
    setTranslatedName(raw.toLocal8Bit().constData());
}

void FingerSector::load(const Sector& sector)
{
    m_startAngle = sector.startAngle;
    m_endAngle = sector.endAngle;
    m_area = sector.area;
    m_innerArea = sector.innerArea;
    m_innerNoiseArea = sector.innerNoiseArea;
    m_innerNoiseAreaPercent = sector.innerNoiseAreaPercent;
    m_intensity = sector.intensity;
    m_midIntensity = sector.midIntensity;
    m_normArea = sector.normArea;
    m_coeffEntropy = sector.coeffEntropy;
    m_outerFormCoeff = sector.outerFormCoeff;
    m_innerContourLength = sector.innerContourLength;
    m_outerContourLength = sector.outerContourLength;
    m_outerContourArea = sector.outerContourArea;
    m_innerContourRadius = sector.innerContourRadius;
    m_outerContourRadius = sector.outerContourRadius;
    m_energy = sector.energy;
    m_energyI = sector.energyI;
    m_energyAbs = sector.energyAbs;
    m_startContourIndex = sector.startContourIndex;
    m_endContourIndex = sector.endContourIndex;
    setTranslatedName(sector.name);
}

void FingerSector::setTranslatedName(const char* raw)
{
    setName(QCoreApplication::translate("Finger names", raw));
}

void FingerSector::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

QString FingerSector::nameDescription() const
{
    return tr("Name");
}

QString FingerSector::startAngleDescription() const
{
    return tr("Start angle");
}

QString FingerSector::endAngleDescription() const
{
    return tr("End angle");
}

QString FingerSector::areaDescription() const
{
    return tr("Area");
}

QString FingerSector::areaCDescription() const
{
    return tr("Area (C)");
}

QString FingerSector::innerAreaDescription() const
{
    return tr("Inner area");
}

QString FingerSector::innerNoiseAreaDescription() const
{
    return tr("Inner noise");
}

QString FingerSector::innerNoiseAreaPercentDescription() const
{
    return tr("Inner noise (%)");
}

QString FingerSector::intensityDescription() const
{
    return tr("Intensity");
}

QString FingerSector::midIntensityDescription() const
{
    return QString();
}

QString FingerSector::normAreaDescription() const
{
    return tr("Norm area");
}

QString FingerSector::coeffEntropyDescription() const
{
    return tr("EC");
}

QString FingerSector::outerFormCoeffDescription() const
{
    return tr("FC");
}

QString FingerSector::innerContourLengthDescription() const
{
    return tr("Inner contour length");
}

QString FingerSector::outerContourLengthDescription() const
{
    return tr("Outer contour length");
}

QString FingerSector::outerContourAreaDescription() const
{
    return tr("Outer contour area");
}

QString FingerSector::innerContourRadiusDescription() const
{
    return tr("Inner contour radius");
}

QString FingerSector::outerContourRadiusDescription() const
{
    return tr("Outer contour radius");
}

QString FingerSector::energyDescription() const
{
    return tr("Energy");
}

QString FingerSector::energyIDescription() const
{
    return tr("Energy (C)");
}

QString FingerSector::energyAbsDescription() const
{
    return tr("Energy");
}

QString FingerSector::startContourIndexDescription() const
{
    return tr("Start contour index");
}

QString FingerSector::endContourIndexDescription() const
{
    return tr("End contour index");
}

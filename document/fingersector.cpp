/*
 * Fills a finger sector from the numbered values of a document node or from a live analysis
 * result; both ways end by translating the caption into the name. The other values are CONSTANT
 * properties, so a load should come before QML reads them: no signal announces a later change. The
 * node load needs a non-null node and puts defaults in place of missing angles and contour
 * indices, so exists() is the way to find out beforehand whether the sector is there.
 */
#include "document/fingersector.h"

#include "app/changerule.h"
#include "capture/statistics.h"
#include "document/fingermeasuretable.h"
#include "document/gmdnames.h"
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
    // With prefix "Stat" and index 3 the suffix is "Stat3", so the start angle is read from
    // "StartAngleStat3".
    const QString suffix = prefix + QString::number(index);
    m_startAngle = node->doubleValue(QStringLiteral("StartAngle") + suffix, 0);
    m_endAngle = node->doubleValue(QStringLiteral("EndAngle") + suffix, 0);
    FingerMeasureTable::load(m_measures, node, suffix);
    m_startContourIndex = node->intValue(QStringLiteral("StartContourIndex") + suffix, 0);
    m_endContourIndex = node->intValue(QStringLiteral("EndContourIndex") + suffix, 0);

    // The default caption counts from 1, so the sector with index 3 falls back to "4".
    const QString raw = node->stringValueAlt(QLatin1String(GmdNames::Name) + suffix,
        GmdNames::alt(QLatin1String(GmdNames::Name)) + suffix, useAltNames,
        QString::number(index + 1));
    setTranslatedName(raw.toLocal8Bit().constData());
}

void FingerSector::load(const Sector& sector)
{
    m_startAngle = sector.startAngle;
    m_endAngle = sector.endAngle;
    // The cast picks the measures part of the sector, which is copied as a whole; the angles and
    // contour indices lie outside it and are copied one by one.
    m_measures = static_cast<const SectorMeasures&>(sector);
    m_startContourIndex = sector.startContourIndex;
    m_endContourIndex = sector.endContourIndex;
    setTranslatedName(sector.name);
}

void FingerSector::setTranslatedName(const char* raw)
{
    // The caption itself is the translation key, and one without a translation comes back
    // unchanged. The name keeps the language in force at loading.
    setName(QCoreApplication::translate("Finger names", raw));
}

void FingerSector::setName(const QString& name)
{
    ChangeRule::set(this, m_name, name, &FingerSector::nameChanged);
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

QString FingerSector::areaCDescription() const
{
    return tr("Area (C)");
}

QString FingerSector::startContourIndexDescription() const
{
    return tr("Start contour index");
}

QString FingerSector::endContourIndexDescription() const
{
    return tr("End contour index");
}

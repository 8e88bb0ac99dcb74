/*
 * Replaces the plain entry's transparent colour with the one getEnergyColor() gives for the value.
 */
#include "document/fingerpropertyenergy.h"

#include "app/colortable.h"

FingerPropertyEnergy::FingerPropertyEnergy(QObject* parent)
    : FingerProperty(parent)
{
}

QColor FingerPropertyEnergy::color(double value) const
{
    return getEnergyColor(value);
}

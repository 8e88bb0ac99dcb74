/*
 * Replaces the plain entry's transparent colour with the one getAreaCColor() gives for the value.
 */
#include "document/fingerpropertyareac.h"

#include "app/colortable.h"

FingerPropertyAreaC::FingerPropertyAreaC(QObject* parent)
    : FingerProperty(parent)
{
}

QColor FingerPropertyAreaC::color(double value) const
{
    return getAreaCColor(value);
}

/*
 * Passes each write of the three numbers, along with the matching change signal, to
 * ChangeRule::set, so the setters hold no comparison or emit of their own; the labels are
 * translated again on every call.
 */
#include "document/chakraparam.h"

#include "app/changerule.h"

ChakraParam::ChakraParam(QObject* parent)
    : QObject(parent)
{
}

void ChakraParam::setValue(double value)
{
    ChangeRule::set(this, m_value, value, &ChakraParam::valueChanged);
}

QString ChakraParam::valueDescription() const
{
    return tr("Energy");
}

void ChakraParam::setAsymmetry(double asymmetry)
{
    ChangeRule::set(this, m_asymmetry, asymmetry, &ChakraParam::asymmetryChanged);
}

QString ChakraParam::asymmetryDescription() const
{
    return tr("Asymmetry");
}

void ChakraParam::setAlign(double align)
{
    ChangeRule::set(this, m_align, align, &ChakraParam::alignChanged);
}

QString ChakraParam::alignDescription() const
{
    return tr("Alignment");
}

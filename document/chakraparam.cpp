#include "document/chakraparam.h"

#include "app/changerule.h"

ChakraParam::ChakraParam(QObject* parent)
    : QObject(parent)
{
}

void ChakraParam::setValue(double value)
{
    if (ChangeRule::assign(m_value, value))
        emit valueChanged();
}

QString ChakraParam::valueDescription() const
{
    return tr("Energy");
}

void ChakraParam::setAsymmetry(double asymmetry)
{
    if (ChangeRule::assign(m_asymmetry, asymmetry))
        emit asymmetryChanged();
}

QString ChakraParam::asymmetryDescription() const
{
    return tr("Asymmetry");
}

void ChakraParam::setAlign(double align)
{
    if (ChangeRule::assign(m_align, align))
        emit alignChanged();
}

QString ChakraParam::alignDescription() const
{
    return tr("Alignment");
}

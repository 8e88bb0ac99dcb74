#include "document/chakrainfo.h"

#include "document/changerule.h"

ChakraInfo::ChakraInfo(QObject* parent)
    : QObject(parent)
{
}

void ChakraInfo::setNumber(int number)
{
    if (ChangeRule::assign(m_number, number))
        emit numberChanged();
}

void ChakraInfo::setName(const QString& name)
{
    if (ChangeRule::assign(m_name, name))
        emit nameChanged();
}

void ChakraInfo::setNameCenter(const QString& nameCenter)
{
    if (ChangeRule::assign(m_nameCenter, nameCenter))
        emit nameCenterChanged();
}

void ChakraInfo::setColorName(const QString& colorName)
{
    if (ChangeRule::assign(m_colorName, colorName))
        emit colorNameChanged();
}

void ChakraInfo::setProjection(const QString& projection)
{
    if (ChangeRule::assign(m_projection, projection))
        emit projectionChanged();
}

void ChakraInfo::setKeyWords(const QString& keyWords)
{
    if (ChangeRule::assign(m_keyWords, keyWords))
        emit keyWordsChanged();
}

void ChakraInfo::setElement(const QString& element)
{
    if (ChangeRule::assign(m_element, element))
        emit elementChanged();
}

void ChakraInfo::setEnergy(const QString& energy)
{
    if (ChangeRule::assign(m_energy, energy))
        emit energyChanged();
}

void ChakraInfo::setFeelings(const QString& feelings)
{
    if (ChangeRule::assign(m_feelings, feelings))
        emit feelingsChanged();
}

void ChakraInfo::setFeelingsOrgan(const QString& feelingsOrgan)
{
    if (ChangeRule::assign(m_feelingsOrgan, feelingsOrgan))
        emit feelingsOrganChanged();
}

void ChakraInfo::setPsychologicalAspects(const QString& psychologicalAspects)
{
    if (ChangeRule::assign(m_psychologicalAspects, psychologicalAspects))
        emit psychologicalAspectsChanged();
}

void ChakraInfo::setPhysicalAspects(const QString& physicalAspects)
{
    if (ChangeRule::assign(m_physicalAspects, physicalAspects))
        emit physicalAspectsChanged();
}

void ChakraInfo::setPhysicalAspectsCenter(const QString& physicalAspectsCenter)
{
    if (ChangeRule::assign(m_physicalAspectsCenter, physicalAspectsCenter))
        emit physicalAspectsCenterChanged();
}

void ChakraInfo::setFunctional(const QString& functional)
{
    if (ChangeRule::assign(m_functional, functional))
        emit functionalChanged();
}

void ChakraInfo::setEffect(const QString& effect)
{
    if (ChangeRule::assign(m_effect, effect))
        emit effectChanged();
}

void ChakraInfo::setColor(const QColor& color)
{
    if (ChangeRule::assign(m_color, color))
        emit colorChanged();
}

void ChakraInfo::setAltColor(const QColor& altColor)
{
    if (ChangeRule::assign(m_altColor, altColor))
        emit altColorChanged();
}

#include "document/chakrainfo.h"

#include "app/changerule.h"

ChakraInfo::ChakraInfo(QObject* parent)
    : QObject(parent)
{
}

void ChakraInfo::setNumber(int number)
{
    if (ChangeRule::assign(m_number, number))
        emit numberChanged();
}

QString ChakraInfo::numberDescription() const
{
    return tr("Number of chakra");
}

void ChakraInfo::setName(const QString& name)
{
    if (ChangeRule::assign(m_name, name))
        emit nameChanged();
}

QString ChakraInfo::nameDescription() const
{
    return tr("Name of chakra");
}

void ChakraInfo::setNameCenter(const QString& nameCenter)
{
    if (ChangeRule::assign(m_nameCenter, nameCenter))
        emit nameCenterChanged();
}

QString ChakraInfo::nameCenterDescription() const
{
    return tr("Name of center");
}

void ChakraInfo::setColorName(const QString& colorName)
{
    if (ChangeRule::assign(m_colorName, colorName))
        emit colorNameChanged();
}

QString ChakraInfo::colorNameDescription() const
{
    return tr("Color");
}

void ChakraInfo::setProjection(const QString& projection)
{
    if (ChangeRule::assign(m_projection, projection))
        emit projectionChanged();
}

QString ChakraInfo::projectionDescription() const
{
    return tr("Projection onto physical level");
}

void ChakraInfo::setKeyWords(const QString& keyWords)
{
    if (ChangeRule::assign(m_keyWords, keyWords))
        emit keyWordsChanged();
}

QString ChakraInfo::keyWordsDescription() const
{
    return tr("Key words");
}

void ChakraInfo::setElement(const QString& element)
{
    if (ChangeRule::assign(m_element, element))
        emit elementChanged();
}

QString ChakraInfo::elementDescription() const
{
    return tr("Element");
}

void ChakraInfo::setEnergy(const QString& energy)
{
    if (ChangeRule::assign(m_energy, energy))
        emit energyChanged();
}

QString ChakraInfo::energyDescription() const
{
    return tr("Energy");
}

void ChakraInfo::setFeelings(const QString& feelings)
{
    if (ChangeRule::assign(m_feelings, feelings))
        emit feelingsChanged();
}

QString ChakraInfo::feelingsDescription() const
{
    //: Caption of the sense a chakra governs (smell, taste, sight, touch, hearing), not an emotion
    return tr("Controlled feeling");
}

void ChakraInfo::setFeelingsOrgan(const QString& feelingsOrgan)
{
    if (ChangeRule::assign(m_feelingsOrgan, feelingsOrgan))
        emit feelingsOrganChanged();
}

QString ChakraInfo::feelingsOrganDescription() const
{
    return tr("Controlled feeling");
}

void ChakraInfo::setPsychologicalAspects(const QString& psychologicalAspects)
{
    if (ChangeRule::assign(m_psychologicalAspects, psychologicalAspects))
        emit psychologicalAspectsChanged();
}

QString ChakraInfo::psychologicalAspectsDescription() const
{
    return tr("Psychological aspects");
}

void ChakraInfo::setPhysicalAspects(const QString& physicalAspects)
{
    if (ChangeRule::assign(m_physicalAspects, physicalAspects))
        emit physicalAspectsChanged();
}

QString ChakraInfo::physicalAspectsDescription() const
{
    return tr("Physical aspects");
}

void ChakraInfo::setPhysicalAspectsCenter(const QString& physicalAspectsCenter)
{
    if (ChangeRule::assign(m_physicalAspectsCenter, physicalAspectsCenter))
        emit physicalAspectsCenterChanged();
}

QString ChakraInfo::physicalAspectsCenterDescription() const
{
    return tr("Physical aspects");
}

void ChakraInfo::setFunctional(const QString& functional)
{
    if (ChangeRule::assign(m_functional, functional))
        emit functionalChanged();
}

QString ChakraInfo::functionalDescription() const
{
    return tr("Functional manifestations");
}

void ChakraInfo::setEffect(const QString& effect)
{
    if (ChangeRule::assign(m_effect, effect))
        emit effectChanged();
}

QString ChakraInfo::effectDescription() const
{
    return tr("An effect from working with chakra");
}

void ChakraInfo::setColor(const QColor& color)
{
    if (ChangeRule::assign(m_color, color))
        emit colorChanged();
}

QString ChakraInfo::colorDescription() const
{
    return tr("Color");
}

void ChakraInfo::setAltColor(const QColor& altColor)
{
    if (ChangeRule::assign(m_altColor, altColor))
        emit altColorChanged();
}

QString ChakraInfo::altColorDescription() const
{
    return tr("Alternative color");
}

void ChakraInfo::setValue(double value)
{
    if (ChangeRule::assign(m_value, value))
        emit valueChanged();
}

QString ChakraInfo::valueDescription() const
{
    return tr("Energy");
}

void ChakraInfo::setAlign(double align)
{
    if (ChangeRule::assign(m_align, align))
        emit alignChanged();
}

QString ChakraInfo::alignDescription() const
{
    return tr("Alignment");
}

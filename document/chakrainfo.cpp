/*
 * Implements the setters and captions of one chakra record. Each setter passes the field, the new
 * value and the matching signal to ChangeRule::set, so assignment and notification follow one rule
 * for all properties. Each caption is looked up with tr() when it is called and is not stored, so
 * it follows the translator installed at that moment. The caption texts belong to the "ChakraInfo"
 * translation context, which the HTML built by ChakraInformation uses as well.
 */
#include "document/chakrainfo.h"

#include "app/changerule.h"

ChakraInfo::ChakraInfo(QObject* parent)
    : QObject(parent)
{
}

void ChakraInfo::setNumber(int number)
{
    ChangeRule::set(this, m_number, number, &ChakraInfo::numberChanged);
}

// ChakraInformation looks up this same source text for its HTML. A new wording here needs the same
// change there, or the two will use different translation entries.
QString ChakraInfo::numberDescription() const
{
    return tr("Number of chakra");
}

void ChakraInfo::setName(const QString& name)
{
    ChangeRule::set(this, m_name, name, &ChakraInfo::nameChanged);
}

QString ChakraInfo::nameDescription() const
{
    return tr("Name of chakra");
}

void ChakraInfo::setNameCenter(const QString& nameCenter)
{
    ChangeRule::set(this, m_nameCenter, nameCenter, &ChakraInfo::nameCenterChanged);
}

QString ChakraInfo::nameCenterDescription() const
{
    return tr("Name of center");
}

void ChakraInfo::setColorName(const QString& colorName)
{
    ChangeRule::set(this, m_colorName, colorName, &ChakraInfo::colorNameChanged);
}

// Same caption as colorDescription(): this one goes with the colour's name as text, the other with
// the QColor.
QString ChakraInfo::colorNameDescription() const
{
    return tr("Color");
}

void ChakraInfo::setProjection(const QString& projection)
{
    ChangeRule::set(this, m_projection, projection, &ChakraInfo::projectionChanged);
}

QString ChakraInfo::projectionDescription() const
{
    return tr("Projection onto physical level");
}

void ChakraInfo::setKeyWords(const QString& keyWords)
{
    ChangeRule::set(this, m_keyWords, keyWords, &ChakraInfo::keyWordsChanged);
}

QString ChakraInfo::keyWordsDescription() const
{
    return tr("Key words");
}

void ChakraInfo::setElement(const QString& element)
{
    ChangeRule::set(this, m_element, element, &ChakraInfo::elementChanged);
}

QString ChakraInfo::elementDescription() const
{
    return tr("Element");
}

void ChakraInfo::setEnergy(const QString& energy)
{
    ChangeRule::set(this, m_energy, energy, &ChakraInfo::energyChanged);
}

// Same caption as valueDescription(), though energy is a descriptive text and value a number.
QString ChakraInfo::energyDescription() const
{
    return tr("Energy");
}

void ChakraInfo::setFeelings(const QString& feelings)
{
    ChangeRule::set(this, m_feelings, feelings, &ChakraInfo::feelingsChanged);
}

QString ChakraInfo::feelingsDescription() const
{
    //: Caption of the sense a chakra governs (smell, taste, sight, touch, hearing), not an emotion
    return tr("Controlled feeling");
}

void ChakraInfo::setFeelingsOrgan(const QString& feelingsOrgan)
{
    ChangeRule::set(this, m_feelingsOrgan, feelingsOrgan, &ChakraInfo::feelingsOrganChanged);
}

// Shares its caption with feelingsDescription(). The catalogue fills only one of the two
// properties in a record, so a view that skips empty texts shows the caption once.
QString ChakraInfo::feelingsOrganDescription() const
{
    return tr("Controlled feeling");
}

void ChakraInfo::setPsychologicalAspects(const QString& psychologicalAspects)
{
    ChangeRule::set(this, m_psychologicalAspects, psychologicalAspects,
        &ChakraInfo::psychologicalAspectsChanged);
}

QString ChakraInfo::psychologicalAspectsDescription() const
{
    return tr("Psychological aspects");
}

void ChakraInfo::setPhysicalAspects(const QString& physicalAspects)
{
    ChangeRule::set(this, m_physicalAspects, physicalAspects, &ChakraInfo::physicalAspectsChanged);
}

QString ChakraInfo::physicalAspectsDescription() const
{
    return tr("Physical aspects");
}

void ChakraInfo::setPhysicalAspectsCenter(const QString& physicalAspectsCenter)
{
    ChangeRule::set(this, m_physicalAspectsCenter, physicalAspectsCenter,
        &ChakraInfo::physicalAspectsCenterChanged);
}

// Same source text as physicalAspectsDescription(), so both captions share one translation; only
// the property tells which list of organs is meant.
QString ChakraInfo::physicalAspectsCenterDescription() const
{
    return tr("Physical aspects");
}

void ChakraInfo::setFunctional(const QString& functional)
{
    ChangeRule::set(this, m_functional, functional, &ChakraInfo::functionalChanged);
}

QString ChakraInfo::functionalDescription() const
{
    return tr("Functional manifestations");
}

void ChakraInfo::setEffect(const QString& effect)
{
    ChangeRule::set(this, m_effect, effect, &ChakraInfo::effectChanged);
}

QString ChakraInfo::effectDescription() const
{
    return tr("An effect from working with chakra");
}

void ChakraInfo::setColor(const QColor& color)
{
    ChangeRule::set(this, m_color, color, &ChakraInfo::colorChanged);
}

QString ChakraInfo::colorDescription() const
{
    return tr("Color");
}

void ChakraInfo::setAltColor(const QColor& altColor)
{
    ChangeRule::set(this, m_altColor, altColor, &ChakraInfo::altColorChanged);
}

QString ChakraInfo::altColorDescription() const
{
    return tr("Alternative color");
}

// The number is stored without a range check; callers decide its scale.
void ChakraInfo::setValue(double value)
{
    ChangeRule::set(this, m_value, value, &ChakraInfo::valueChanged);
}

QString ChakraInfo::valueDescription() const
{
    return tr("Energy");
}

// Stored unchecked and with its fraction; ChakraInformation drops the fraction only when it
// formats an alignment as text.
void ChakraInfo::setAlign(double align)
{
    ChangeRule::set(this, m_align, align, &ChakraInfo::alignChanged);
}

QString ChakraInfo::alignDescription() const
{
    return tr("Alignment");
}

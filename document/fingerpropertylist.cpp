/*
 * Builds one shared catalogue of finger values, on first use, from a fixed table of property names
 * and colour kinds. Each table row becomes an entry object of the matching class, gets its name
 * and is then appended, which looks up its caption on a FingerParam kept for that purpose. The
 * change signals go out after both lists are refilled, so a listener sees a complete catalogue.
 */
#include "document/fingerpropertylist.h"

#include "document/fingerparam.h"
#include "document/fingerpropertyareac.h"
#include "document/fingerpropertyenergy.h"
#include "document/listproperty.h"
#include "document/scripttypes.h"

namespace {
FingerPropertyList* s_instance = nullptr;
}

// The caption source is made in the initialiser list because loadItems() already reads captions
// from it.
FingerPropertyList::FingerPropertyList()
    : m_captionSource(new FingerParam(this))
{
    ScriptTypes::registerDocumentTypes();
    loadItems();
}

FingerPropertyList::~FingerPropertyList() = default;

FingerPropertyList* FingerPropertyList::instance()
{
    if (!s_instance)
        s_instance = new FingerPropertyList();
    return s_instance;
}

void FingerPropertyList::free()
{
    // Entries are QObject children of the catalogue and die with it, so no pointer to one may be
    // used after this.
    delete s_instance;
    // Without the reset, instance() would hand out the deleted object; with it, the next call
    // builds a new catalogue.
    s_instance = nullptr;
}

void FingerPropertyList::loadItems()
{
    enum Kind { Plain, AreaC, Energy };
    static const struct
    {
        Kind kind;
        const char* name;
    } entries[] = {
        {Plain, "area"},
        {AreaC, "areaC"},
        {Plain, "normArea"},
        {Plain, "midIntensity"},
        {Plain, "innerArea"},
        {Plain, "innerNoiseArea"},
        {Plain, "innerNoiseAreaPercent"},
        {Plain, "energyAbs"},
        {Energy, "energyI"},
        {Plain, "outerFormCoeff"},
        {Plain, "coeffEntropy"},
        {Plain, "innerContourLength"},
        {Plain, "innerContourRadius"},
        {Plain, "outerContourLength"},
        {Plain, "outerContourRadius"},
    };
    m_properties.clear();
    m_propertyNames.clear();
    for (const auto& entry : entries) {
        FingerProperty* property = nullptr;
        switch (entry.kind) {
        case AreaC:
            property = new FingerPropertyAreaC(this);
            break;
        case Energy:
            property = new FingerPropertyEnergy(this);
            break;
        case Plain:
            property = new FingerProperty(this);
            break;
        }
        // The name has to be set before append(), which forms the caption's property name from it.
        property->setPropertyName(QLatin1String(entry.name));
        append(property);
    }
    emit propertiesChanged();
    emit propertyNamesChanged();
}

void FingerPropertyList::append(FingerProperty* property)
{
    m_properties.append(property);
    // For "areaC" this gives "areaCDescription". A property that the caption source lacks reads as
    // an invalid QVariant, which turns into an empty caption.
    const QByteArray captionName
        = (property->propertyName() + QStringLiteral("Description")).toLatin1();
    const QString caption = m_captionSource->property(captionName.constData()).toString();
    // An entry without a caption still stands in m_properties but adds nothing to m_propertyNames,
    // so positions in the two lists agree only while every entry has a caption.
    if (!caption.isEmpty()) {
        m_propertyNames.append(caption);
        property->setPropertyDescription(caption);
    }
}

QQmlListProperty<FingerProperty> FingerPropertyList::properties()
{
    return QQmlListProperty<FingerProperty>(this, &m_properties, &propertieCount, &propertie);
}

int FingerPropertyList::propertieCount(QQmlListProperty<FingerProperty>* list)
{
    return ListProperty::count(list);
}

FingerProperty* FingerPropertyList::propertie(QQmlListProperty<FingerProperty>* list, int index)
{
    return ListProperty::at(list, index);
}

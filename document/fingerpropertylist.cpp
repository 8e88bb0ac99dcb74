#include "document/fingerpropertylist.h"

#include "document/listproperty.h"
#include "document/scripttypes.h"

#include <QCoreApplication>

namespace {
FingerPropertyList* s_instance = nullptr;
}

FingerPropertyList::FingerPropertyList()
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
    delete s_instance;
    s_instance = nullptr;
}

void FingerPropertyList::loadItems()
{
    static const struct
    {
        const char* name;
        const char* caption;
    } entries[] = {
        {"area", QT_TRANSLATE_NOOP("FingerParam", "Area")},
        {"areaC", QT_TRANSLATE_NOOP("FingerParam", "Area (C)")},
        {"normArea", QT_TRANSLATE_NOOP("FingerParam", "Norm area")},
        {"midIntensity", QT_TRANSLATE_NOOP("FingerParam", "Intensity")},
        {"innerArea", QT_TRANSLATE_NOOP("FingerParam", "Inner area")},
        {"innerNoiseArea", QT_TRANSLATE_NOOP("FingerParam", "Inner noise")},
        {"innerNoiseAreaPercent", QT_TRANSLATE_NOOP("FingerParam", "Inner noise (%)")},
        {"energyAbs", QT_TRANSLATE_NOOP("FingerParam", "Energy")},
        {"energyI", QT_TRANSLATE_NOOP("FingerParam", "Energy (C)")},
        {"outerFormCoeff", QT_TRANSLATE_NOOP("FingerParam", "FC")},
        {"coeffEntropy", QT_TRANSLATE_NOOP("FingerParam", "EC")},
        {"innerContourLength", QT_TRANSLATE_NOOP("FingerParam", "Inner contour length")},
        {"innerContourRadius", QT_TRANSLATE_NOOP("FingerParam", "Inner contour radius")},
        {"outerContourLength", QT_TRANSLATE_NOOP("FingerParam", "Outer contour length")},
        {"outerContourRadius", QT_TRANSLATE_NOOP("FingerParam", "Outer contour radius")},
    };
    // Earlier entries stay children of the catalogue: holders of their pointers stay safe.
    m_properties.clear();
    for (const auto& entry : entries) {
        auto* property = new FingerProperty(this);
        property->setPropertyName(QLatin1String(entry.name));
        property->setPropertyDescription(QCoreApplication::translate("FingerParam", entry.caption));
        m_properties.append(property);
    }
    emit propertiesChanged();
}

QQmlListProperty<FingerProperty> FingerPropertyList::properties()
{
    return ListProperty::make(this, &m_properties);
}

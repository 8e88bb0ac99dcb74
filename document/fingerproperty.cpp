/*
 * Keeps a property's name and caption, with setters that hand the field, the new value and its
 * signal to ChangeRule::set, and answers transparent for any value unless a subclass overrides
 * color().
 */
#include "document/fingerproperty.h"

#include "app/changerule.h"

FingerProperty::FingerProperty(QObject* parent)
    : QObject(parent)
{
}

void FingerProperty::setPropertyName(const QString& propertyName)
{
    ChangeRule::set(this, m_propertyName, propertyName, &FingerProperty::propertyNameChanged);
}

void FingerProperty::setPropertyDescription(const QString& propertyDescription)
{
    ChangeRule::set(this, m_propertyDescription, propertyDescription,
        &FingerProperty::propertyDescriptionChanged);
}

QColor FingerProperty::color(double value) const
{
    Q_UNUSED(value)
    return QColor(Qt::transparent);
}

#include "document/fingerproperty.h"

FingerProperty::FingerProperty(QObject* parent)
    : QObject(parent)
{
}

void FingerProperty::setPropertyName(const QString& propertyName)
{
    if (m_propertyName == propertyName)
        return;
    m_propertyName = propertyName;
    emit propertyNameChanged();
}

void FingerProperty::setPropertyDescription(const QString& propertyDescription)
{
    if (m_propertyDescription == propertyDescription)
        return;
    m_propertyDescription = propertyDescription;
    emit propertyDescriptionChanged();
}

QColor FingerProperty::color(double value) const
{
    Q_UNUSED(value)
    return QColor(Qt::transparent);
}

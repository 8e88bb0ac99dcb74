/*
 * Replaces the held model only when ChangeRule::same() finds the new one different; one signal
 * then refreshes every property, as they all derive from the model.
 */
#include "document/deviceinfo.h"

#include "app/changerule.h"

DeviceInfo::DeviceInfo(QObject* parent)
    : QObject(parent)
{
}

void DeviceInfo::setType(DeviceType::Type type)
{
    if (ChangeRule::same(m_device.type(), type))
        return;
    m_device.setType(type);
    emit deviceChanged();
}

QString DeviceInfo::name() const
{
    return QString::fromUtf8(m_device.typeString());
}

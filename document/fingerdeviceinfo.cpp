/*
 * Takes the capture settings of one finger picture from its document node: the model goes to an
 * owned DeviceInfo, the rest to plain members read through const getters.
 */
#include "document/fingerdeviceinfo.h"

#include "document/deviceinfo.h"
#include "document/gmdnames.h"
#include "document/gmdnode.h"

FingerDeviceInfo::FingerDeviceInfo(QObject* parent)
    : QObject(parent)
    , m_device(new DeviceInfo(this))
{
}

void FingerDeviceInfo::load(const GMDNode* node, const QString& name)
{
    const GMDNode* device = node ? node->child(name) : nullptr;
    if (!device) {
        m_device->setType(DeviceType::UNKNOWN);
        return;
    }
    m_device->deviceType().setType(
        device->stringValue(QStringLiteral("type")).toLocal8Bit().constData());
    // The model is set on the object that deviceType() returns, so the change is announced here
    // for the device that holds it.
    emit m_device->deviceChanged();

    m_chipId = GmdNames::unmarkedChipId(device->stringValue(QLatin1String(GmdNames::ChipId)));
    // The levels are bytes: higher bits of a stored number are dropped.
    m_blackLevel = uchar(device->intValue(QStringLiteral("blacklevel"), 0));
    // A stored 300 becomes 44 and -1 becomes 255.
    m_gain = uchar(device->intValue(QStringLiteral("gain"), 0));
    m_energyLevel = uchar(device->intValue(QStringLiteral("energy"), 0));
    m_frequencyCode = uchar(device->intValue(QStringLiteral("frequency"), 0));
    m_pulseWidth = uchar(device->intValue(QStringLiteral("pulsewidth"), 0));
}

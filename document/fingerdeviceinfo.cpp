#include "document/fingerdeviceinfo.h"

#include "document/deviceinfo.h"
#include "document/gmdnode.h"

namespace {
const QString ChipIdMarker = QStringLiteral("%cid%");
} // namespace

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
    emit m_device->deviceChanged();

    m_chipId = device->stringValue(QStringLiteral("chipid"));
    if (m_chipId.startsWith(ChipIdMarker))
        m_chipId.remove(0, ChipIdMarker.size());
    // The levels are bytes: higher bits of a stored number are dropped.
    m_blackLevel = uchar(device->intValue(QStringLiteral("blacklevel"), 0));
    m_gain = uchar(device->intValue(QStringLiteral("gain"), 0));
    m_energyLevel = uchar(device->intValue(QStringLiteral("energy"), 0));
    m_frequencyCode = uchar(device->intValue(QStringLiteral("frequency"), 0));
    m_pulseWidth = uchar(device->intValue(QStringLiteral("pulsewidth"), 0));
}

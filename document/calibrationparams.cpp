/*
 * Copies the camera model and two calibration numbers from a session's "common" node into
 * properties. Without that node the method returns before it touches them, so earlier values stay
 * and only the loaded state changes.
 */
#include "document/calibrationparams.h"

#include "app/changerule.h"
#include "document/deviceinfo.h"
#include "document/gmdnames.h"
#include "document/gmdnode.h"

CalibrationParams::CalibrationParams(QObject* parent)
    : ParamsBase(parent)
    , m_device(new DeviceInfo(this))
{
}

void CalibrationParams::load(const QString& path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    const GMDNode* common = node(GmdNames::childPath(path, GmdNames::Common));
    if (!common) {
        setLoaded(false);
        return;
    }
    m_device->deviceType().setType(
        common->stringValue(QStringLiteral("DeviceType")).toLocal8Bit().constData());
    // The type is changed inside the device object, so its signal is emitted here by hand.
    emit m_device->deviceChanged();
    ChangeRule::set(this, m_energyMultiplier,
        common->doubleValue(QStringLiteral("EnergyMultiplier"), 0),
        &CalibrationParams::energyMultiplierChanged);
    ChangeRule::set(this, m_midIntensity, common->doubleValue(QStringLiteral("MidIntensity"), 0),
        &CalibrationParams::midIntensityChanged);
    setLoaded(true);
}

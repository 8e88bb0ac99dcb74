#include "device/calibrator.h"

#include "app/appconfig.h"
#include "device/devicekeys.h"

void Calibrator::setCalibrationDates(
    const QString& chipId, unsigned long long online, unsigned long long offline)
{
    AppConfig* config = AppConfig::instance();
    config->beginGroup(QLatin1String(DeviceKeys::Calibration));
    config->setValue(QLatin1String(DeviceKeys::CalibrationDatePrefix) + chipId, online);
    config->setValue(QLatin1String(DeviceKeys::CalibrationDateOfflinePrefix) + chipId, offline);
    config->endGroup();
}

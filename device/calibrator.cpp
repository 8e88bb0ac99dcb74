#include "device/calibrator.h"

#include "app/appconfig.h"

void Calibrator::setCalibrationDates(
    const QString& chipId, unsigned long long online, unsigned long long offline)
{
    AppConfig* config = AppConfig::instance();
    config->beginGroup(QLatin1String(SettingsGroup));
    config->setValue(QLatin1String(KeyDatePrefix) + chipId, online);
    config->setValue(QLatin1String(KeyDateOfflinePrefix) + chipId, offline);
    config->endGroup();
}

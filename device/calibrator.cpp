#include "device/calibrator.h"

#include "app/appconfig.h"
#include "device/devicecontroller.h"
#include "device/devicekeys.h"

#include <QDateTime>

void Calibrator::setCalibrationDates(
    const QString& chipId, unsigned long long online, unsigned long long offline)
{
    AppConfig* config = AppConfig::instance();
    config->beginGroup(QLatin1String(DeviceKeys::Calibration));
    config->setValue(QLatin1String(DeviceKeys::CalibrationDatePrefix) + chipId, online);
    config->setValue(QLatin1String(DeviceKeys::CalibrationDateOfflinePrefix) + chipId, offline);
    config->endGroup();
}

bool Calibrator::isDue(qint64 storedSeconds, qint64 nowSeconds)
{
    return QDateTime::fromSecsSinceEpoch(storedSeconds, Qt::UTC).date()
        != QDateTime::fromSecsSinceEpoch(nowSeconds, Qt::UTC).date();
}

bool Calibrator::needToCalibrate(bool offline, const QString& chipId)
{
    if (!DeviceController::instance()->calibrated())
        return false;
    AppConfig* config = AppConfig::instance();
    config->beginGroup(QLatin1String(DeviceKeys::Calibration));
    const qint64 stored
        = config->int64Value(QLatin1String(offline ? DeviceKeys::CalibrationDateOfflinePrefix
                                                   : DeviceKeys::CalibrationDatePrefix)
                + chipId,
            0);
    config->endGroup();
    return isDue(stored, QDateTime::currentSecsSinceEpoch());
}

/*
 * Keeps the last online and offline calibration time of each camera in the settings and compares
 * its UTC date with today's to tell whether a calibration is due.
 */
#include "device/calibrationdates.h"

#include "app/appconfig.h"
#include "device/devicecontroller.h"

#include <QDateTime>

namespace {
const char* const Group = "calibration";
const char* const OnlinePrefix = "date_";
const char* const OfflinePrefix = "dateOffline_";

QString key(bool offline, const QString& chipId)
{
    return QLatin1String(Group) + QLatin1Char('/')
        + QLatin1String(offline ? OfflinePrefix : OnlinePrefix) + chipId;
}
} // namespace

namespace CalibrationDates {

// Dates count, not elapsed time: 86399 and 86400 are one second apart but on different days, so a
// calibration is due. A stored 0 falls on 1 January 1970.
bool isDue(qint64 storedSeconds, qint64 nowSeconds)
{
    return QDateTime::fromSecsSinceEpoch(storedSeconds, Qt::UTC).date()
        != QDateTime::fromSecsSinceEpoch(nowSeconds, Qt::UTC).date();
}

bool needToCalibrate(bool offline, const QString& chipId)
{
    if (!DeviceController::instance()->calibrated())
        return false;
    const qint64 stored = AppConfig::instance()->int64Value(key(offline, chipId), 0);
    return isDue(stored, QDateTime::currentSecsSinceEpoch());
}

void setCalibrationDates(const QString& chipId, qint64 online, qint64 offline)
{
    AppConfig* config = AppConfig::instance();
    config->setValue(key(false, chipId), online);
    config->setValue(key(true, chipId), offline);
}

} // namespace CalibrationDates

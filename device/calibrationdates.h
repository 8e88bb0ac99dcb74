#pragma once

#include <QString>

// When each camera was calibrated last, online and offline apart (settings group
// "calibration", seconds since 1970 UTC under "date_" and "dateOffline_" plus the chip id),
// and whether a calibration is due: once per UTC day for a connected camera of a calibrated
// model.
namespace CalibrationDates {

// True when the connected camera takes calibration and its last calibration for the chip id
// (online or offline) does not fall on today's UTC date.
bool needToCalibrate(bool offline, const QString& chipId);
// The rule itself: a stored time (seconds, 0 for none) due on the UTC date of now.
bool isDue(qint64 storedSeconds, qint64 nowSeconds);
void setCalibrationDates(const QString& chipId, qint64 online, qint64 offline);

} // namespace CalibrationDates

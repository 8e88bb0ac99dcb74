#pragma once

#include <QObject>
#include <QString>

// The camera's calibration with the test cylinder. The dates of the last calibration of each
// camera live in the settings group "calibration", one for online and one for offline work.
class Calibrator : public QObject
{
    Q_OBJECT

public:
    // Stores both dates (seconds since the epoch; 0 for none) of the camera's chip id.
    static void setCalibrationDates(
        const QString& chipId, unsigned long long online, unsigned long long offline);
    // True when the connected camera takes calibration and its last calibration for the chip
    // id (online or offline) does not fall on today's UTC date.
    static bool needToCalibrate(bool offline, const QString& chipId);
    // The rule: a calibration at storedSeconds (0 for none) is due at nowSeconds when the two
    // fall on different UTC dates.
    static bool isDue(qint64 storedSeconds, qint64 nowSeconds);
};

#pragma once

#include "app/devicetype.h"

#include <QMetaType>
#include <QSize>
#include <QString>
#include <QVariantMap>

// What the GUI thread knows of the open camera model: a copy sent by the device thread
// whenever it changes, so that the controller never reads the model across threads.
struct DeviceConnectionInfo
{
    bool open = false;
    DeviceType::Type type = DeviceType::UNKNOWN;
    QString chipId;
    QString serialNumber;
    QSize imageSize {-1, -1};
    bool haveFan = false;
    int fanTimeout = 0;
    bool calibrated = false;
    QVariantMap imageProcessParameters;
};

Q_DECLARE_METATYPE(DeviceConnectionInfo)

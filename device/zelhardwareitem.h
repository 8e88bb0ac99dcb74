#pragma once

#include <QMetaType>
#include <QString>

// One device found by a transport's listing.
struct ZelHardwareItem
{
    QString name; // display name
    QString id; // opens the device; compared with the preferred device name
    QString serial;
    QString info; // multi-line details for the log and the selection dialog
};

Q_DECLARE_METATYPE(ZelHardwareItem)

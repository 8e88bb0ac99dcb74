#pragma once

#include "app/devicetype.h"

#include <QMetaType>
#include <QObject>
#include <QString>

Q_DECLARE_METATYPE(DeviceType::Type)

// A holder of one camera model, with its name and two model tests, for finger pictures and
// calibration values. Owners that change the held model through deviceType() emit
// deviceChanged() themselves.
class DeviceInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DeviceType::Type type READ type WRITE setType NOTIFY deviceChanged)
    Q_PROPERTY(QString name READ name NOTIFY deviceChanged)
    Q_PROPERTY(bool isUnknown READ isUnknown NOTIFY deviceChanged)
    Q_PROPERTY(bool isGM2 READ isGM2 NOTIFY deviceChanged)

public:
    explicit DeviceInfo(QObject* parent = nullptr);

    DeviceType::Type type() const { return m_device.type(); }
    void setType(DeviceType::Type type);
    // The model's name text, for instance "GLIMORA2".
    QString name() const;
    bool isUnknown() const { return m_device.type() == DeviceType::UNKNOWN; }
    // Every model from GLIMORA2 on.
    bool isGM2() const { return int(m_device.type()) > 1; }

    DeviceType& deviceType() { return m_device; }

signals:
    void deviceChanged();

private:
    DeviceType m_device;
};

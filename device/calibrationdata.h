#pragma once

#include "app/devicetype.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

// The numbers that steer one camera's calibration: frame counts, delays, glow area bands,
// power bounds and steps, spectrum targets. Each camera has its own set in the settings group
// "<section>_<model>_<chip id>"; a value missing there takes its model family's default, and
// values from the service take precedence for a run. The values are dynamic properties named
// after the parameter.
class CalibrationData : public QObject
{
    Q_OBJECT

public:
    // The parameters the calibration reads, in the order they are read.
    static const QStringList& parameterNames();
    static bool isParameter(const QString& name);
    // The built-in value of a parameter for a model; invalid for an unknown name.
    static QVariant defaultValue(const QString& name, DeviceType::Type type);

    explicit CalibrationData(QObject* parent = nullptr);

    DeviceType::Type type() const { return m_type.type(); }
    QString groupName() const { return m_groupName; }

    // Chooses the camera and reads all parameters from its group, defaults where missing.
    void setType(DeviceType::Type type, const QString& chipId, const QString& section);
    // The service's values for this camera; names outside the parameter table are ignored, so
    // nothing foreign reaches this or another camera's group.
    void setParams(const QMap<QString, QVariant>& params);
    void setParam(const char* name, const QVariant& value);
    // The first parameter whose value no camera can use (one that is no number included);
    // empty when all of them are usable.
    QString outsideRange() const;
    // 0 for a missing value or one that does not convert.
    int iParam(const char* name) const;
    double dParam(const char* name) const;
    // Writes the parameters into the camera's group; nothing before setType.
    void save() const;

private:
    DeviceType m_type;
    QString m_groupName;
};

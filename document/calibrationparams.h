#pragma once

#include "document/paramsbase.h"

class DeviceInfo;

// The calibration values a session was measured with: the camera model, the energy
// multiplier and the mean intensity.
class CalibrationParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(DeviceInfo* device READ device CONSTANT)
    Q_PROPERTY(double energyMultiplier READ energyMultiplier NOTIFY energyMultiplierChanged)
    Q_PROPERTY(double midIntensity READ midIntensity NOTIFY midIntensityChanged)

public:
    explicit CalibrationParams(QObject* parent = nullptr);

    // Reads the node path + "/common"; a missing node only clears loaded. A value missing
    // from the node reads as 0.
    void load(const QString& path, ExperimentTypes::Type type) override;

    DeviceInfo* device() const { return m_device; }
    // 1.0 until a document gives one.
    double energyMultiplier() const { return m_energyMultiplier; }
    // 130.0 until a document gives one.
    double midIntensity() const { return m_midIntensity; }

signals:
    void energyMultiplierChanged();
    void midIntensityChanged();

private:
    DeviceInfo* m_device;
    double m_energyMultiplier = 1.0;
    double m_midIntensity = 130.0;
};

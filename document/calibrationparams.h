#pragma once

#include "document/paramsbase.h"

// The calibration values a session was measured with.
class CalibrationParams : public ParamsBase
{
    Q_OBJECT

public:
    explicit CalibrationParams(QObject* parent = nullptr);

    // Loaded when the node at path has a "common" child.
    void load(const QString& path, ExperimentTypes::Type type) override;
};

#include "document/calibrationparams.h"

CalibrationParams::CalibrationParams(QObject* parent)
    : ParamsBase(parent)
{
}

void CalibrationParams::load(const QString& path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    setLoaded(node(path + QStringLiteral("/common")) != nullptr);
}

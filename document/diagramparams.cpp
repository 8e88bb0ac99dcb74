#include "document/diagramparams.h"

DiagramParams::DiagramParams(QObject* parent)
    : ParamsBase(parent)
{
}

void DiagramParams::load(const QString& path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    setLoaded(node(path) != nullptr);
}

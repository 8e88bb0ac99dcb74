#pragma once

#include "document/paramsbase.h"

// The sector diagram of a full scan.
class DiagramParams : public ParamsBase
{
    Q_OBJECT

public:
    explicit DiagramParams(QObject* parent = nullptr);

    // Loaded when the node at path exists.
    void load(const QString& path, ExperimentTypes::Type type) override;
};

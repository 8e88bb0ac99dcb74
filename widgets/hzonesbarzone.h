#pragma once

#include "document/analysiszone.h"
#include "document/valpos.h"

#include <QVector>

// The zone bar's own copy of a value zone, with the distance between its scale marks and the
// marks computed from it.
class HZonesBarZone : public AnalysisZone
{
public:
    HZonesBarZone(const AnalysisZone* zone, double step, QObject* parent = nullptr);

    double step = 0;
    QVector<ValPos> marks;
};

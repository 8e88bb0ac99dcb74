#pragma once

#include "capture/fingermeasures.h"

#include <QString>

class GMDNode;

// How session documents store the finger measures and how the results caption them: one row
// per measure, read by both the finger result and the finger sector.
namespace FingerMeasureTable {

// The child of a finger node that holds a measure of the whole finger.
enum class FingerNode { Common, Contour, None };

struct Row
{
    FingerMeasure measure;
    // The property of FingerParam and FingerSector; its caption is the property named after
    // it with "Description" appended.
    const char* property;
    FingerNode fingerNode;
    // The value name in the finger's node; null when a finger stores none.
    const char* fingerKey;
    // The value name of a sector, followed by the sector's prefix and index.
    const char* sectorKey;
    // Translated in the context "FingerParam".
    const char* caption;
};

const Row& row(FingerMeasure measure);

// The translated caption of a measure.
QString caption(FingerMeasure measure);

// The energy of a summed intensity, for documents that store no energy.
inline double energyOfIntensity(int intensity)
{
    return intensity * 4.0 * 1e-6;
}

// Reads the whole finger's measures from its "common" and "contour" nodes; the measures of a
// missing node become 0. A missing "Energy" derives from the intensity.
void load(FingerMeasures& measures, const GMDNode* common, const GMDNode* contour);
// Reads a sector's measures from the flat values of a "sectors" node, each named its key
// followed by suffix. A missing "EnergyAbs" derives from the intensity.
void load(SectorMeasures& measures, const GMDNode* sectors, const QString& suffix);

} // namespace FingerMeasureTable

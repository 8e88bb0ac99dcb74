/*
 * Ties each finger measure to the names it is stored under and to its caption, and reads
 * whole-finger and sector measures through that one table. Both loads walk the fields with
 * forEachMeasure, look up the row by enum value and let the field's type choose the read overload.
 * Rows are found by position, so their order is checked at compile time. The energy fallback uses
 * the intensity read earlier in the same walk, so forEachMeasure has to visit the intensity first.
 */
#include "document/fingermeasuretable.h"

#include "document/gmdnode.h"

#include <QCoreApplication>

#include <array>

namespace FingerMeasureTable {
namespace {
using M = FingerMeasure;
using N = FingerNode;

// The sector values spell "Intencity" where the finger's own values spell "Intensity".
constexpr std::array<Row, FingerMeasureCount> Rows {{
    {M::Area, "area", N::Common, "Area", "Area", QT_TRANSLATE_NOOP("FingerParam", "Area")},
    {M::InnerArea, "innerArea", N::Common, "InnerArea", "InnerArea",
        QT_TRANSLATE_NOOP("FingerParam", "Inner area")},
    {M::InnerNoiseArea, "innerNoiseArea", N::Common, "InnerNoiseArea", "InnerNoiseArea",
        QT_TRANSLATE_NOOP("FingerParam", "Inner noise")},
    {M::InnerNoiseAreaPercent, "innerNoiseAreaPercent", N::Common, "InnerNoiseAreaPercent",
        "InnerNoiseAreaPercent", QT_TRANSLATE_NOOP("FingerParam", "Inner noise (%)")},
    {M::Intensity, "intensity", N::Common, "Intensity", "Intencity",
        QT_TRANSLATE_NOOP("FingerParam", "Intensity")},
    {M::MidIntensity, "midIntensity", N::Common, "MidIntensity", "MidIntencity",
        QT_TRANSLATE_NOOP("FingerParam", "Intensity")},
    {M::NormArea, "normArea", N::Common, "NormArea", "NormArea",
        QT_TRANSLATE_NOOP("FingerParam", "Norm area")},
    {M::CoeffEntropy, "coeffEntropy", N::Common, "CoeffEntropy", "CoeffEntropy",
        QT_TRANSLATE_NOOP("FingerParam", "EC")},
    {M::OuterFormCoeff, "outerFormCoeff", N::Contour, "OuterFormCoeff", "OuterFormCoeff",
        QT_TRANSLATE_NOOP("FingerParam", "FC")},
    {M::InnerContourLength, "innerContourLength", N::Contour, "InnerContourLength",
        "InnerContourLength", QT_TRANSLATE_NOOP("FingerParam", "Inner contour length")},
    {M::OuterContourLength, "outerContourLength", N::Contour, "OuterContourLength",
        "OuterContourLength", QT_TRANSLATE_NOOP("FingerParam", "Outer contour length")},
    {M::OuterContourArea, "outerContourArea", N::Contour, "OuterContourArea", "OuterContourArea",
        QT_TRANSLATE_NOOP("FingerParam", "Outer contour area")},
    {M::InnerContourRadius, "innerContourRadius", N::Contour, "InnerContourRadius",
        "InnerContourRadius", QT_TRANSLATE_NOOP("FingerParam", "Inner contour radius")},
    {M::OuterContourRadius, "outerContourRadius", N::Contour, "OuterContourRadius",
        "OuterContourRadius", QT_TRANSLATE_NOOP("FingerParam", "Outer contour radius")},
    {M::Energy, "energy", N::Common, "Energy", "Energy",
        QT_TRANSLATE_NOOP("FingerParam", "Energy")},
    {M::EnergyI, "energyI", N::None, nullptr, "EnergyI",
        QT_TRANSLATE_NOOP("FingerParam", "Energy (C)")},
    {M::EnergyAbs, "energyAbs", N::None, nullptr, "EnergyAbs",
        QT_TRANSLATE_NOOP("FingerParam", "Energy")},
}};

// Compares each row's measure with its position: Intensity, for example, has to be row 4. A row
// forgotten at the end is zero-filled, so its measure reads as 0 and fails the check as well.
constexpr bool inMeasureOrder()
{
    for (int i = 0; i < FingerMeasureCount; ++i) {
        if (int(Rows[std::size_t(i)].measure) != i)
            return false;
    }
    return true;
}
// Without this check, a measure added to the enum at another place than in the table would make
// row() return the names of a different measure.
static_assert(inMeasureOrder(), "the rows follow FingerMeasure");

// The ignored last parameter gives both overloads the same shape, so the generic lambdas below can
// call either; a missing integer is 0.
void read(int& field, const GMDNode* node, const QString& key, double)
{
    field = node->intValue(key, 0);
}

void read(double& field, const GMDNode* node, const QString& key, double def)
{
    field = node->doubleValue(key, def);
}
} // namespace

// There is no range check: the argument must be a real measure, below FingerMeasureCount.
const Row& row(FingerMeasure measure)
{
    return Rows[std::size_t(measure)];
}

// The table holds only the source text, so the translation is looked up at each call and follows
// the language installed then.
QString caption(FingerMeasure measure)
{
    return QCoreApplication::translate("FingerParam", row(measure).caption);
}

void load(FingerMeasures& measures, const GMDNode* common, const GMDNode* contour)
{
    forEachMeasure(measures, [&](FingerMeasure measure, auto& field) {
        const Row& r = row(measure);
        const GMDNode* node = r.fingerNode == FingerNode::Common
            ? common
            : (r.fingerNode == FingerNode::Contour ? contour : nullptr);
        // A row of FingerNode::None ends here too, which keeps its null fingerKey from being used
        // as a name.
        if (!node) {
            field = 0;
            return;
        }
        // An intensity of 500000 gives a fallback energy of 500000 * 4 * 1e-6 = 2.
        const double def
            = measure == FingerMeasure::Energy ? energyOfIntensity(measures.intensity) : 0;
        read(field, node, QLatin1String(r.fingerKey), def);
    });
}

void load(SectorMeasures& measures, const GMDNode* sectors, const QString& suffix)
{
    forEachMeasure(measures, [&](FingerMeasure measure, auto& field) {
        const double def
            = measure == FingerMeasure::EnergyAbs ? energyOfIntensity(measures.intensity) : 0;
        // With the suffix "3" the intensity is read from "Intencity3".
        read(field, sectors, QLatin1String(row(measure).sectorKey) + suffix, def);
    });
}

} // namespace FingerMeasureTable

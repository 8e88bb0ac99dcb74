#pragma once

#include <type_traits>

// The measures of a glow picture that the whole finger and each of its sectors share: the
// analysis record and an analysis sector compute them, the finger result and the finger
// sector hold them. The whole finger keeps its inner area as a real and a sector as a whole
// count, as documents store them; only a sector keeps energy I and the absolute energy apart
// from its energy.
template<class InnerArea>
struct GlowMeasures
{
    int area = 0;
    InnerArea innerArea = 0;
    int innerNoiseArea = 0;
    double innerNoiseAreaPercent = 0;
    int intensity = 0;
    double midIntensity = 0;
    double normArea = 0;
    double coeffEntropy = 0;
    double outerFormCoeff = 0;
    double innerContourLength = 0;
    double outerContourLength = 0;
    int outerContourArea = 0;
    double innerContourRadius = 0;
    double outerContourRadius = 0;
    double energy = 0;
};

using FingerMeasures = GlowMeasures<double>;

struct SectorMeasures : GlowMeasures<int>
{
    double energyI = 0;
    double energyAbs = 0;
};

// One entry per measure, in the order of the finger's and the sector's properties.
enum class FingerMeasure {
    Area,
    InnerArea,
    InnerNoiseArea,
    InnerNoiseAreaPercent,
    Intensity,
    MidIntensity,
    NormArea,
    CoeffEntropy,
    OuterFormCoeff,
    InnerContourLength,
    OuterContourLength,
    OuterContourArea,
    InnerContourRadius,
    OuterContourRadius,
    Energy,
    EnergyI,
    EnergyAbs,
};
constexpr int FingerMeasureCount = int(FingerMeasure::EnergyAbs) + 1;

// Calls visit(measure, field) for every field of the set, in the order of FingerMeasure, so
// the intensity comes before the energies. Works on const sets and on types derived from a set.
template<class Measures, class Visit>
void forEachMeasure(Measures& m, Visit&& visit)
{
    visit(FingerMeasure::Area, m.area);
    visit(FingerMeasure::InnerArea, m.innerArea);
    visit(FingerMeasure::InnerNoiseArea, m.innerNoiseArea);
    visit(FingerMeasure::InnerNoiseAreaPercent, m.innerNoiseAreaPercent);
    visit(FingerMeasure::Intensity, m.intensity);
    visit(FingerMeasure::MidIntensity, m.midIntensity);
    visit(FingerMeasure::NormArea, m.normArea);
    visit(FingerMeasure::CoeffEntropy, m.coeffEntropy);
    visit(FingerMeasure::OuterFormCoeff, m.outerFormCoeff);
    visit(FingerMeasure::InnerContourLength, m.innerContourLength);
    visit(FingerMeasure::OuterContourLength, m.outerContourLength);
    visit(FingerMeasure::OuterContourArea, m.outerContourArea);
    visit(FingerMeasure::InnerContourRadius, m.innerContourRadius);
    visit(FingerMeasure::OuterContourRadius, m.outerContourRadius);
    visit(FingerMeasure::Energy, m.energy);
    if constexpr (std::is_base_of<SectorMeasures, std::remove_const_t<Measures>>::value) {
        visit(FingerMeasure::EnergyI, m.energyI);
        visit(FingerMeasure::EnergyAbs, m.energyAbs);
    }
}

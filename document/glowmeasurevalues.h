/*
 * Supplies common getters and captions over a measures struct chosen by the template argument. The
 * macro only declares properties; each READ name is resolved in the class that expands it, so a
 * getter may come from this base or from that class. The template is no QObject, so a deriving
 * class must list QObject first among its bases, as moc requires. Values come straight from
 * m_measures, which the deriving class fills, as FingerSector does in its load methods, while
 * captions are fetched from FingerMeasureTable by measure.
 */
#pragma once

#include "document/fingermeasuretable.h"

#include <QString>

// The glow measures that a finger result and each of its sectors show, written once for both.
// GLIMORA_GLOW_MEASURE_PROPERTIES declares their properties, each followed by its caption twin,
// inside the class body of FingerParam and FingerSector; GlowMeasureValues holds the measures
// and reads them for those properties. A property whose value or caption differs between the
// two (areaC and its caption, midIntensityDescription, energyI, energyAbs) is read by the class
// itself. The properties stay in each class's own meta-object, in the order documents, reports
// and scripts know: the properties of a shared QObject base would come before the class's own
// name.
#define GLIMORA_GLOW_MEASURE_PROPERTIES(InnerArea)                                                 \
    Q_PROPERTY(int area READ area CONSTANT)                                                        \
    Q_PROPERTY(QString areaDescription READ areaDescription CONSTANT)                              \
    Q_PROPERTY(double areaC READ areaC CONSTANT)                                                   \
    Q_PROPERTY(QString areaCDescription READ areaCDescription CONSTANT)                            \
    Q_PROPERTY(InnerArea innerArea READ innerArea CONSTANT)                                        \
    Q_PROPERTY(QString innerAreaDescription READ innerAreaDescription CONSTANT)                    \
    Q_PROPERTY(int innerNoiseArea READ innerNoiseArea CONSTANT)                                    \
    Q_PROPERTY(QString innerNoiseAreaDescription READ innerNoiseAreaDescription CONSTANT)          \
    Q_PROPERTY(double innerNoiseAreaPercent READ innerNoiseAreaPercent CONSTANT)                   \
    Q_PROPERTY(                                                                                    \
        QString innerNoiseAreaPercentDescription READ innerNoiseAreaPercentDescription CONSTANT)   \
    Q_PROPERTY(int intensity READ intensity CONSTANT)                                              \
    Q_PROPERTY(QString intensityDescription READ intensityDescription CONSTANT)                    \
    Q_PROPERTY(double midIntensity READ midIntensity CONSTANT)                                     \
    Q_PROPERTY(QString midIntensityDescription READ midIntensityDescription CONSTANT)              \
    Q_PROPERTY(double normArea READ normArea CONSTANT)                                             \
    Q_PROPERTY(QString normAreaDescription READ normAreaDescription CONSTANT)                      \
    Q_PROPERTY(double coeffEntropy READ coeffEntropy CONSTANT)                                     \
    Q_PROPERTY(QString coeffEntropyDescription READ coeffEntropyDescription CONSTANT)              \
    Q_PROPERTY(double outerFormCoeff READ outerFormCoeff CONSTANT)                                 \
    Q_PROPERTY(QString outerFormCoeffDescription READ outerFormCoeffDescription CONSTANT)          \
    Q_PROPERTY(double innerContourLength READ innerContourLength CONSTANT)                         \
    Q_PROPERTY(QString innerContourLengthDescription READ innerContourLengthDescription CONSTANT)  \
    Q_PROPERTY(double outerContourLength READ outerContourLength CONSTANT)                         \
    Q_PROPERTY(QString outerContourLengthDescription READ outerContourLengthDescription CONSTANT)  \
    Q_PROPERTY(int outerContourArea READ outerContourArea CONSTANT)                                \
    Q_PROPERTY(QString outerContourAreaDescription READ outerContourAreaDescription CONSTANT)      \
    Q_PROPERTY(double innerContourRadius READ innerContourRadius CONSTANT)                         \
    Q_PROPERTY(QString innerContourRadiusDescription READ innerContourRadiusDescription CONSTANT)  \
    Q_PROPERTY(double outerContourRadius READ outerContourRadius CONSTANT)                         \
    Q_PROPERTY(QString outerContourRadiusDescription READ outerContourRadiusDescription CONSTANT)  \
    Q_PROPERTY(double energy READ energy CONSTANT)                                                 \
    Q_PROPERTY(QString energyDescription READ energyDescription CONSTANT)                          \
    Q_PROPERTY(double energyI READ energyI CONSTANT)                                               \
    Q_PROPERTY(QString energyIDescription READ energyIDescription CONSTANT)                        \
    Q_PROPERTY(double energyAbs READ energyAbs CONSTANT)                                           \
    Q_PROPERTY(QString energyAbsDescription READ energyAbsDescription CONSTANT)

// Measures is FingerMeasures for the whole finger (a real inner area) or SectorMeasures for a
// sector (a whole count, and energy I and the absolute energy of its own).
template<class Measures>
class GlowMeasureValues
{
public:
    using InnerArea = decltype(Measures::innerArea);

    // These getters return whatever was loaded last. Their properties are CONSTANT, so m_measures
    // should be filled before QML reads them; a binding would not notice a later change.
    int area() const { return m_measures.area; }
    // The name must stay the property name plus "Description": FingerPropertyList builds
    // "areaDescription" from "area" at run time, so a mismatch there gives an empty caption, not a
    // compile error.
    QString areaDescription() const { return caption(FingerMeasure::Area); }
    // The return type follows the field of Measures. The type passed to
    // GLIMORA_GLOW_MEASURE_PROPERTIES, int in FingerSector, has to agree with it, because moc
    // records a property's type as it is written.
    InnerArea innerArea() const { return m_measures.innerArea; }
    QString innerAreaDescription() const { return caption(FingerMeasure::InnerArea); }
    int innerNoiseArea() const { return m_measures.innerNoiseArea; }
    QString innerNoiseAreaDescription() const { return caption(FingerMeasure::InnerNoiseArea); }
    // Read as stored, not worked out here from the noise area, so code that changes one of these
    // fields has to keep the other in step.
    double innerNoiseAreaPercent() const { return m_measures.innerNoiseAreaPercent; }
    QString innerNoiseAreaPercentDescription() const
    {
        return caption(FingerMeasure::InnerNoiseAreaPercent);
    }
    // Like outerContourArea and energy, this is a property without a row in FingerPropertyList's
    // table, so the catalogue does not offer it.
    int intensity() const { return m_measures.intensity; }
    QString intensityDescription() const { return caption(FingerMeasure::Intensity); }
    // The caption getter is left to the deriving class, which must have one because the macro
    // names it. FingerSector returns an empty string there.
    double midIntensity() const { return m_measures.midIntensity; }
    double normArea() const { return m_measures.normArea; }
    QString normAreaDescription() const { return caption(FingerMeasure::NormArea); }
    double coeffEntropy() const { return m_measures.coeffEntropy; }
    QString coeffEntropyDescription() const { return caption(FingerMeasure::CoeffEntropy); }
    double outerFormCoeff() const { return m_measures.outerFormCoeff; }
    QString outerFormCoeffDescription() const { return caption(FingerMeasure::OuterFormCoeff); }
    // The contour lengths, radii and area are separate stored fields. Nothing here derives one
    // from another, so the code that fills the measures must set them all.
    double innerContourLength() const { return m_measures.innerContourLength; }
    QString innerContourLengthDescription() const
    {
        return caption(FingerMeasure::InnerContourLength);
    }
    double outerContourLength() const { return m_measures.outerContourLength; }
    QString outerContourLengthDescription() const
    {
        return caption(FingerMeasure::OuterContourLength);
    }
    int outerContourArea() const { return m_measures.outerContourArea; }
    QString outerContourAreaDescription() const { return caption(FingerMeasure::OuterContourArea); }
    double innerContourRadius() const { return m_measures.innerContourRadius; }
    QString innerContourRadiusDescription() const
    {
        return caption(FingerMeasure::InnerContourRadius);
    }
    double outerContourRadius() const { return m_measures.outerContourRadius; }
    QString outerContourRadiusDescription() const
    {
        return caption(FingerMeasure::OuterContourRadius);
    }
    // FingerSector returns this same field as areaC(), so a sector shows one number under two
    // properties: there with its own caption "Area (C)", here with the one from the measure table.
    double energy() const { return m_measures.energy; }
    QString energyDescription() const { return caption(FingerMeasure::Energy); }
    // Only the captions of these two energies are shared. The deriving class must supply energyI()
    // and energyAbs() itself, since the macro reads them; FingerSector takes both from its
    // measures.
    QString energyIDescription() const { return caption(FingerMeasure::EnergyI); }
    QString energyAbsDescription() const { return caption(FingerMeasure::EnergyAbs); }

protected:
    // The protected constructor and destructor let the template serve only as a base. Deleting an
    // object through a pointer to this base does not compile outside the hierarchy, so the
    // destructor needs no virtual.
    GlowMeasureValues() = default;
    ~GlowMeasureValues() = default;

    // The caption depends on the measure alone, so a finger and its sectors show the same text for
    // it. Nothing is cached here; each call asks the table again.
    static QString caption(FingerMeasure measure) { return FingerMeasureTable::caption(measure); }

    // Protected so that the deriving class can load it directly. It has no initialiser here, so
    // until a load its fields hold only the defaults that Measures itself gives them.
    Measures m_measures;
};

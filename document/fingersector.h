#pragma once

#include "document/fingermeasuretable.h"

#include <QObject>
#include <QString>

class GMDNode;
struct Sector;

// The measured values of one angular sector of a finger's glow picture. Every value has a
// caption property named after it with "Description" appended. The glow measures are the set
// the finger result shares (FingerMeasureTable).
class FingerSector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString nameDescription READ nameDescription CONSTANT)
    Q_PROPERTY(double startAngle READ startAngle CONSTANT)
    Q_PROPERTY(QString startAngleDescription READ startAngleDescription CONSTANT)
    Q_PROPERTY(double endAngle READ endAngle CONSTANT)
    Q_PROPERTY(QString endAngleDescription READ endAngleDescription CONSTANT)
    Q_PROPERTY(int area READ area CONSTANT)
    Q_PROPERTY(QString areaDescription READ areaDescription CONSTANT)
    Q_PROPERTY(double areaC READ areaC CONSTANT)
    Q_PROPERTY(QString areaCDescription READ areaCDescription CONSTANT)
    Q_PROPERTY(int innerArea READ innerArea CONSTANT)
    Q_PROPERTY(QString innerAreaDescription READ innerAreaDescription CONSTANT)
    Q_PROPERTY(int innerNoiseArea READ innerNoiseArea CONSTANT)
    Q_PROPERTY(QString innerNoiseAreaDescription READ innerNoiseAreaDescription CONSTANT)
    Q_PROPERTY(double innerNoiseAreaPercent READ innerNoiseAreaPercent CONSTANT)
    Q_PROPERTY(
        QString innerNoiseAreaPercentDescription READ innerNoiseAreaPercentDescription CONSTANT)
    Q_PROPERTY(int intensity READ intensity CONSTANT)
    Q_PROPERTY(QString intensityDescription READ intensityDescription CONSTANT)
    Q_PROPERTY(double midIntensity READ midIntensity CONSTANT)
    Q_PROPERTY(QString midIntensityDescription READ midIntensityDescription CONSTANT)
    Q_PROPERTY(double normArea READ normArea CONSTANT)
    Q_PROPERTY(QString normAreaDescription READ normAreaDescription CONSTANT)
    Q_PROPERTY(double coeffEntropy READ coeffEntropy CONSTANT)
    Q_PROPERTY(QString coeffEntropyDescription READ coeffEntropyDescription CONSTANT)
    Q_PROPERTY(double outerFormCoeff READ outerFormCoeff CONSTANT)
    Q_PROPERTY(QString outerFormCoeffDescription READ outerFormCoeffDescription CONSTANT)
    Q_PROPERTY(double innerContourLength READ innerContourLength CONSTANT)
    Q_PROPERTY(QString innerContourLengthDescription READ innerContourLengthDescription CONSTANT)
    Q_PROPERTY(double outerContourLength READ outerContourLength CONSTANT)
    Q_PROPERTY(QString outerContourLengthDescription READ outerContourLengthDescription CONSTANT)
    Q_PROPERTY(int outerContourArea READ outerContourArea CONSTANT)
    Q_PROPERTY(QString outerContourAreaDescription READ outerContourAreaDescription CONSTANT)
    Q_PROPERTY(double innerContourRadius READ innerContourRadius CONSTANT)
    Q_PROPERTY(QString innerContourRadiusDescription READ innerContourRadiusDescription CONSTANT)
    Q_PROPERTY(double outerContourRadius READ outerContourRadius CONSTANT)
    Q_PROPERTY(QString outerContourRadiusDescription READ outerContourRadiusDescription CONSTANT)
    Q_PROPERTY(double energy READ energy CONSTANT)
    Q_PROPERTY(QString energyDescription READ energyDescription CONSTANT)
    Q_PROPERTY(double energyI READ energyI CONSTANT)
    Q_PROPERTY(QString energyIDescription READ energyIDescription CONSTANT)
    Q_PROPERTY(double energyAbs READ energyAbs CONSTANT)
    Q_PROPERTY(QString energyAbsDescription READ energyAbsDescription CONSTANT)
    Q_PROPERTY(int startContourIndex READ startContourIndex CONSTANT)
    Q_PROPERTY(QString startContourIndexDescription READ startContourIndexDescription CONSTANT)
    Q_PROPERTY(int endContourIndex READ endContourIndex CONSTANT)
    Q_PROPERTY(QString endContourIndexDescription READ endContourIndexDescription CONSTANT)

public:
    explicit FingerSector(QObject* parent = nullptr);

    // True when node holds the value "Area", prefix and index (Area3, AreaStat3).
    static bool exists(const GMDNode* node, int index, const QString& prefix);
    // Fills the sector from the flat sector values of node, whose names end in prefix and
    // index. With useAltNames the caption "NameW" is preferred to "Name".
    void load(const GMDNode* node, int index, bool useAltNames, const QString& prefix);
    // Fills the sector from one sector of a live analysis.
    void load(const Sector& sector);

    QString name() const { return m_name; }
    void setName(const QString& name);
    QString nameDescription() const;
    double startAngle() const { return m_startAngle; }
    QString startAngleDescription() const;
    double endAngle() const { return m_endAngle; }
    QString endAngleDescription() const;
    int area() const { return m_measures.area; }
    QString areaDescription() const { return caption(FingerMeasure::Area); }
    // The sector's energy.
    double areaC() const { return m_measures.energy; }
    QString areaCDescription() const;
    int innerArea() const { return m_measures.innerArea; }
    QString innerAreaDescription() const { return caption(FingerMeasure::InnerArea); }
    int innerNoiseArea() const { return m_measures.innerNoiseArea; }
    QString innerNoiseAreaDescription() const { return caption(FingerMeasure::InnerNoiseArea); }
    double innerNoiseAreaPercent() const { return m_measures.innerNoiseAreaPercent; }
    QString innerNoiseAreaPercentDescription() const
    {
        return caption(FingerMeasure::InnerNoiseAreaPercent);
    }
    int intensity() const { return m_measures.intensity; }
    QString intensityDescription() const { return caption(FingerMeasure::Intensity); }
    double midIntensity() const { return m_measures.midIntensity; }
    // A sector's mean intensity has no caption.
    QString midIntensityDescription() const { return QString(); }
    double normArea() const { return m_measures.normArea; }
    QString normAreaDescription() const { return caption(FingerMeasure::NormArea); }
    double coeffEntropy() const { return m_measures.coeffEntropy; }
    QString coeffEntropyDescription() const { return caption(FingerMeasure::CoeffEntropy); }
    double outerFormCoeff() const { return m_measures.outerFormCoeff; }
    QString outerFormCoeffDescription() const { return caption(FingerMeasure::OuterFormCoeff); }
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
    double energy() const { return m_measures.energy; }
    QString energyDescription() const { return caption(FingerMeasure::Energy); }
    double energyI() const { return m_measures.energyI; }
    QString energyIDescription() const { return caption(FingerMeasure::EnergyI); }
    double energyAbs() const { return m_measures.energyAbs; }
    QString energyAbsDescription() const { return caption(FingerMeasure::EnergyAbs); }
    int startContourIndex() const { return m_startContourIndex; }
    QString startContourIndexDescription() const;
    int endContourIndex() const { return m_endContourIndex; }
    QString endContourIndexDescription() const;

signals:
    void nameChanged();

private:
    // Sets the name from a caption of the document or the analysis (context "Finger names").
    void setTranslatedName(const char* raw);
    static QString caption(FingerMeasure measure) { return FingerMeasureTable::caption(measure); }

    QString m_name;
    double m_startAngle = 0;
    double m_endAngle = 0;
    SectorMeasures m_measures;
    int m_startContourIndex = 0;
    int m_endContourIndex = 0;
};

#pragma once

#include <QObject>
#include <QString>

class GMDNode;
struct Sector;

// The measured values of one angular sector of a finger's glow picture. Every value has a
// caption property named after it with "Description" appended.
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
    int area() const { return m_area; }
    QString areaDescription() const;
    // The sector's energy.
    double areaC() const { return m_energy; }
    QString areaCDescription() const;
    int innerArea() const { return m_innerArea; }
    QString innerAreaDescription() const;
    int innerNoiseArea() const { return m_innerNoiseArea; }
    QString innerNoiseAreaDescription() const;
    double innerNoiseAreaPercent() const { return m_innerNoiseAreaPercent; }
    QString innerNoiseAreaPercentDescription() const;
    int intensity() const { return m_intensity; }
    QString intensityDescription() const;
    double midIntensity() const { return m_midIntensity; }
    QString midIntensityDescription() const;
    double normArea() const { return m_normArea; }
    QString normAreaDescription() const;
    double coeffEntropy() const { return m_coeffEntropy; }
    QString coeffEntropyDescription() const;
    double outerFormCoeff() const { return m_outerFormCoeff; }
    QString outerFormCoeffDescription() const;
    double innerContourLength() const { return m_innerContourLength; }
    QString innerContourLengthDescription() const;
    double outerContourLength() const { return m_outerContourLength; }
    QString outerContourLengthDescription() const;
    int outerContourArea() const { return m_outerContourArea; }
    QString outerContourAreaDescription() const;
    double innerContourRadius() const { return m_innerContourRadius; }
    QString innerContourRadiusDescription() const;
    double outerContourRadius() const { return m_outerContourRadius; }
    QString outerContourRadiusDescription() const;
    double energy() const { return m_energy; }
    QString energyDescription() const;
    double energyI() const { return m_energyI; }
    QString energyIDescription() const;
    double energyAbs() const { return m_energyAbs; }
    QString energyAbsDescription() const;
    int startContourIndex() const { return m_startContourIndex; }
    QString startContourIndexDescription() const;
    int endContourIndex() const { return m_endContourIndex; }
    QString endContourIndexDescription() const;

signals:
    void nameChanged();

private:
    // Sets the name from a caption of the document or the analysis (context "Finger names").
    void setTranslatedName(const char* raw);

    QString m_name;
    double m_startAngle = 0;
    double m_endAngle = 0;
    int m_area = 0;
    int m_innerArea = 0;
    int m_innerNoiseArea = 0;
    double m_innerNoiseAreaPercent = 0;
    int m_intensity = 0;
    double m_midIntensity = 0;
    double m_normArea = 0;
    double m_coeffEntropy = 0;
    double m_outerFormCoeff = 0;
    double m_innerContourLength = 0;
    double m_outerContourLength = 0;
    int m_outerContourArea = 0;
    double m_innerContourRadius = 0;
    double m_outerContourRadius = 0;
    double m_energy = 0;
    double m_energyI = 0;
    double m_energyAbs = 0;
    int m_startContourIndex = 0;
    int m_endContourIndex = 0;
};

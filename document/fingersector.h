#pragma once

#include "document/glowmeasurevalues.h"

#include <QObject>
#include <QString>

class GMDNode;
struct Sector;

// The measured values of one angular sector of a finger's glow picture. Every value has a
// caption property named after it with "Description" appended. The glow measures and their
// properties are the set the finger result shares (GlowMeasureValues).
class FingerSector : public QObject, public GlowMeasureValues<SectorMeasures>
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString nameDescription READ nameDescription CONSTANT)
    Q_PROPERTY(double startAngle READ startAngle CONSTANT)
    Q_PROPERTY(QString startAngleDescription READ startAngleDescription CONSTANT)
    Q_PROPERTY(double endAngle READ endAngle CONSTANT)
    Q_PROPERTY(QString endAngleDescription READ endAngleDescription CONSTANT)
    GLIMORA_GLOW_MEASURE_PROPERTIES(int)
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
    // The sector's energy.
    double areaC() const { return m_measures.energy; }
    QString areaCDescription() const;
    // A sector's mean intensity has no caption.
    QString midIntensityDescription() const { return QString(); }
    double energyI() const { return m_measures.energyI; }
    double energyAbs() const { return m_measures.energyAbs; }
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
    int m_startContourIndex = 0;
    int m_endContourIndex = 0;
};

#pragma once

#include "app/fingertype.h"
#include "document/fingermeasuretable.h"
#include "document/fingersector.h"

#include <QImage>
#include <QObject>
#include <QQmlListProperty>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

class Contour;
class Ellipse;
class FingerDeviceInfo;
class GMDNode;
class Spectrum;
struct CalcParams;

// The result of one finger picture: the glow's areas, intensities and energy, contour
// measures, fitted ellipse, brightness histograms, sector lists, statistics, capture settings,
// the picture and two pseudo-colour versions of it. Most values have a caption property named
// after them with "Description" appended. Filled from a finger node of a session document or
// from the analysis record of a live camera frame; read-only for everyone else. The glow
// measures are the set the finger sector shares (FingerMeasureTable).
class FingerParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString nameDescription READ nameDescription CONSTANT)
    Q_PROPERTY(FingerType::Type finger READ finger CONSTANT)
    Q_PROPERTY(QString fingerDescription READ fingerDescription CONSTANT)
    Q_PROPERTY(int area READ area CONSTANT)
    Q_PROPERTY(QString areaDescription READ areaDescription CONSTANT)
    Q_PROPERTY(double areaC READ areaC CONSTANT)
    Q_PROPERTY(QString areaCDescription READ areaCDescription CONSTANT)
    Q_PROPERTY(double innerArea READ innerArea CONSTANT)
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
    Q_PROPERTY(Ellipse* ellipse READ ellipse CONSTANT)
    Q_PROPERTY(Spectrum* spectrum READ spectrum CONSTANT)
    Q_PROPERTY(Spectrum* spectrumFiltered READ spectrumFiltered CONSTANT)
    Q_PROPERTY(uchar noiseLevel READ noiseLevel CONSTANT)
    Q_PROPERTY(QString noiseLevelDescription READ noiseLevelDescription CONSTANT)
    Q_PROPERTY(Contour* contour READ contour CONSTANT)
    Q_PROPERTY(QImage picture READ picture CONSTANT)
    Q_PROPERTY(QImage pictureEnergy READ pictureEnergy CONSTANT)
    Q_PROPERTY(QImage pictureNewEnergy READ pictureNewEnergy CONSTANT)
    Q_PROPERTY(QString pictureError READ pictureError CONSTANT)
    Q_PROPERTY(QVector<QRgb> palette READ palette CONSTANT)
    Q_PROPERTY(QVector<QRgb> paletteEnergy READ paletteEnergy CONSTANT)
    Q_PROPERTY(QVector<QRgb> paletteNewEnergy READ paletteNewEnergy CONSTANT)
    Q_PROPERTY(QVariantList paletteData READ paletteData CONSTANT)
    Q_PROPERTY(QVariantList paletteEnergyData READ paletteEnergyData CONSTANT)
    Q_PROPERTY(QVariantList paletteNewEnergyData READ paletteNewEnergyData CONSTANT)
    Q_PROPERTY(QStringList sectorNames READ sectorNames CONSTANT)
    Q_PROPERTY(QStringList statSectorNames READ statSectorNames CONSTANT)
    Q_PROPERTY(double varS READ varS CONSTANT)
    Q_PROPERTY(double varSCal READ varSCal CONSTANT)
    Q_PROPERTY(double varI READ varI CONSTANT)
    Q_PROPERTY(double varR READ varR CONSTANT)
    Q_PROPERTY(double stress READ stress CONSTANT)
    Q_PROPERTY(QQmlListProperty<FingerSector> sectors READ sectors NOTIFY sectorsChanged)
    Q_PROPERTY(
        QQmlListProperty<FingerSector> statSectors READ statSectors NOTIFY statSectorsChanged)
    Q_PROPERTY(FingerDeviceInfo* deviceInfo READ deviceInfo CONSTANT)

public:
    explicit FingerParam(QObject* parent = nullptr);
    ~FingerParam() override;

    // Fills the result from the child name of the fingers node; false (and nothing changes)
    // when that child is missing. useAltNames prefers the "W" sector captions. Runs on a pool
    // thread while a session loads: the sectors it makes live in this object's thread and get
    // their parent from reparent() afterwards.
    bool load(const GMDNode* node, const QString& name, bool useAltNames);
    // Fills the result from the analysis record of a live frame and the analysed picture;
    // stress and the capture settings keep their values.
    void load(const CalcParams& params, const QImage& picture);
    // Stores the picture (converted to 8-bit indexed) and derives the pseudo-colour pictures
    // and tables from the filtered histogram, or else from the picture's own histogram, which
    // then becomes the raw spectrum.
    void setPicture(const QImage& picture, bool useFilteredSpectrum);
    // Makes this object the parent of every sector; call on this object's thread.
    void reparent();

    QString name() const { return m_name; }
    QString nameDescription() const;
    FingerType::Type finger() const { return m_finger; }
    QString fingerDescription() const;
    int area() const { return m_measures.area; }
    QString areaDescription() const { return caption(FingerMeasure::Area); }
    // The mean energy of the plain sectors; 0 without sectors.
    double areaC() const;
    QString areaCDescription() const;
    double innerArea() const { return m_measures.innerArea; }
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
    QString midIntensityDescription() const { return caption(FingerMeasure::MidIntensity); }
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
    // Both report the energy.
    double energyI() const { return m_measures.energy; }
    QString energyIDescription() const { return caption(FingerMeasure::EnergyI); }
    double energyAbs() const { return m_measures.energy; }
    QString energyAbsDescription() const { return caption(FingerMeasure::EnergyAbs); }
    Ellipse* ellipse() const { return m_ellipse; }
    Spectrum* spectrum() const { return m_spectrum; }
    Spectrum* spectrumFiltered() const { return m_spectrumFiltered; }
    uchar noiseLevel() const { return m_noiseLevel; }
    QString noiseLevelDescription() const;
    Contour* contour() const { return m_contour; }
    QImage picture() const { return m_picture; }
    QImage pictureEnergy() const { return m_pictureEnergy; }
    QImage pictureNewEnergy() const { return m_pictureNewEnergy; }
    // Why the document's picture was not taken; empty when it was, or when there was none.
    QString pictureError() const { return m_pictureError; }
    QVector<QRgb> palette() const { return m_palette; }
    QVector<QRgb> paletteEnergy() const { return m_paletteEnergy; }
    QVector<QRgb> paletteNewEnergy() const { return m_paletteNewEnergy; }
    // The colour tables as maps {"r", "g", "b"}.
    QVariantList paletteData() const { return paletteList(m_palette); }
    QVariantList paletteEnergyData() const { return paletteList(m_paletteEnergy); }
    QVariantList paletteNewEnergyData() const { return paletteList(m_paletteNewEnergy); }
    QStringList sectorNames() const;
    QStringList statSectorNames() const;
    double varS() const { return m_varS; }
    double varSCal() const { return m_varSCal; }
    double varI() const { return m_varI; }
    double varR() const { return m_varR; }
    double stress() const { return m_stress; }

    QVariantList paletteList(const QVector<QRgb>& colours) const;

    QQmlListProperty<FingerSector> sectors();
    QQmlListProperty<FingerSector> statSectors();
    static int sectorCount(QQmlListProperty<FingerSector>* list);
    static FingerSector* sector(QQmlListProperty<FingerSector>* list, int index);
    static int statSectorCount(QQmlListProperty<FingerSector>* list);
    static FingerSector* statSector(QQmlListProperty<FingerSector>* list, int index);
    const QVector<FingerSector*>& sectorList() const { return m_sectors; }
    const QVector<FingerSector*>& statSectorList() const { return m_statSectors; }
    FingerDeviceInfo* deviceInfo() const { return m_deviceInfo; }

signals:
    void sectorsChanged();
    void statSectorsChanged();

private:
    void clearSectors();
    void loadSectors(
        const GMDNode* node, bool useAltNames, const QString& prefix, QVector<FingerSector*>& list);
    // Statistics sectors are captioned "Sector" and their own name.
    void nameStatSector(FingerSector* sector) const;
    static QString caption(FingerMeasure measure) { return FingerMeasureTable::caption(measure); }

    QString m_name;
    FingerType::Type m_finger = FingerType::FINGER_1R;
    FingerMeasures m_measures;
    Ellipse* m_ellipse;
    Spectrum* m_spectrum;
    Spectrum* m_spectrumFiltered;
    uchar m_noiseLevel = 0;
    Contour* m_contour;
    QImage m_picture;
    QImage m_pictureEnergy;
    QImage m_pictureNewEnergy;
    QString m_pictureError;
    QVector<QRgb> m_palette;
    QVector<QRgb> m_paletteEnergy;
    QVector<QRgb> m_paletteNewEnergy;
    double m_varS = 0;
    double m_varSCal = 0;
    double m_varI = 0;
    double m_varR = 0;
    double m_stress = 0;
    QVector<FingerSector*> m_sectors;
    QVector<FingerSector*> m_statSectors;
    FingerDeviceInfo* m_deviceInfo;
};

#pragma once

#include "app/fingertype.h"
#include "document/fingermeasuretable.h"
#include "document/fingersector.h"
#include "document/glowmeasurevalues.h"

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
// measures and their properties are the set the finger sector shares (GlowMeasureValues).
class FingerParam : public QObject, public GlowMeasureValues<FingerMeasures>
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString nameDescription READ nameDescription CONSTANT)
    Q_PROPERTY(FingerType::Type finger READ finger CONSTANT)
    Q_PROPERTY(QString fingerDescription READ fingerDescription CONSTANT)
    GLIMORA_GLOW_MEASURE_PROPERTIES(double)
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
    // The mean energy of the plain sectors; 0 without sectors.
    double areaC() const;
    QString areaCDescription() const;
    QString midIntensityDescription() const { return caption(FingerMeasure::MidIntensity); }
    // Both report the energy.
    double energyI() const { return m_measures.energy; }
    double energyAbs() const { return m_measures.energy; }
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

    QString m_name;
    FingerType::Type m_finger = FingerType::FINGER_1R;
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

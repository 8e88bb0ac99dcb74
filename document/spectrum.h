#pragma once

#include "capture/statistics.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariantList>

class GMDNode;

Q_DECLARE_METATYPE(TSpectrum)

// The 256-bin brightness histogram of a finger picture with the levels derived from it. The
// derived values are kept next to the bins and recomputed whenever the bins change.
class Spectrum : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TSpectrum spectrum READ spectrum WRITE setSpectrum NOTIFY spectrumChanged)
    Q_PROPERTY(QVariantList spectrumData READ spectrumData CONSTANT)
    Q_PROPERTY(int max READ max NOTIFY spectrumChanged)
    Q_PROPERTY(int maxIntencity READ maxIntencity NOTIFY spectrumChanged)
    Q_PROPERTY(int minIntencity READ minIntencity NOTIFY spectrumChanged)
    Q_PROPERTY(int midIntencity READ midIntencity NOTIFY spectrumChanged)
    Q_PROPERTY(int peakIntencity READ peakIntencity NOTIFY spectrumChanged)
    Q_PROPERTY(int width READ width NOTIFY spectrumChanged)

public:
    explicit Spectrum(QObject* parent = nullptr);

    TSpectrum spectrum() const { return m_bins; }
    // Copies the bins and signals, unless all 256 counts are the current ones.
    void setSpectrum(const TSpectrum& bins);
    // All bins 0; always signals.
    void clear();
    // Recomputes the derived values from the bins; signals nothing.
    void calc();
    // Reads the bins from the value "filtered" of the child name of node; false (and nothing
    // changes) when that child is missing. Bins past the end of the list are 0.
    bool load(const GMDNode* node, const QString& name);

    // The 256 counts, level 0 first.
    QVariantList spectrumData() const;
    // Largest count of the levels 1..255.
    int max() const { return m_max; }
    // Highest occupied level.
    int maxIntencity() const { return m_maxIntencity; }
    // Lowest occupied level above 0.
    int minIntencity() const { return m_minIntencity; }
    // Count-weighted mean level of the levels above 0.
    int midIntencity() const { return m_midIntencity; }
    // Most frequent level above 0 (the lower one of a tie).
    int peakIntencity() const { return m_peakIntencity; }
    int width() const { return m_width; }

signals:
    void spectrumChanged();

private:
    TSpectrum m_bins = {};
    int m_max = 0;
    int m_maxIntencity = 0;
    int m_minIntencity = 0;
    int m_midIntencity = 0;
    int m_peakIntencity = 0;
    int m_width = 0;
};

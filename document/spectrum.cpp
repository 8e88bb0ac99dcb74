#include "document/spectrum.h"

#include "app/changerule.h"
#include "document/gmdnode.h"

namespace {
const QString FilteredValue = QStringLiteral("filtered");
constexpr int BinCount = 256;
} // namespace

Spectrum::Spectrum(QObject* parent)
    : QObject(parent)
{
}

void Spectrum::setSpectrum(const TSpectrum& bins)
{
    // Every camera frame sets a histogram: compare before anything is recomputed.
    if (!ChangeRule::assign(m_bins, bins))
        return;
    calc();
    emit spectrumChanged();
}

void Spectrum::clear()
{
    m_bins.fill(0);
    calc();
    emit spectrumChanged();
}

void Spectrum::calc()
{
    m_max = calcSpectrumMax(m_bins);
    m_maxIntencity = calcSpectrumMaxIntencity(m_bins);
    m_minIntencity = calcSpectrumMinIntencity(m_bins, false);
    m_midIntencity = calcSpectrumMidIntencity(m_bins);
    m_peakIntencity = calcSpectrumPeakIntencity(m_bins, false);
    m_width = m_maxIntencity - m_minIntencity;
}

bool Spectrum::load(const GMDNode* node, const QString& name)
{
    const GMDNode* child = node ? node->child(name) : nullptr;
    if (!child)
        return false;
    const QVector<int> counts = child->intArray(FilteredValue, BinCount);
    for (int i = 0; i < BinCount; ++i)
        m_bins[std::size_t(i)] = i < counts.size() ? counts.at(i) : 0;
    calc();
    emit spectrumChanged();
    return true;
}

QVariantList Spectrum::spectrumData() const
{
    QVariantList data;
    data.reserve(BinCount);
    for (const int count : m_bins)
        data.append(count);
    return data;
}

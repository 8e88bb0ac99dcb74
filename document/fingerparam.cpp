/*
 * Builds the result of one finger from a document node or from a live analysis record, then
 * derives the two pseudo-colour pictures and their tables. Both loads finish the histograms before
 * calling setPicture(), which computes the colours from them. Sectors read from a document start
 * without a parent, because that load may run on a pool thread, and reparent() attaches them
 * later. Until then only the sector vectors own them, so clearSectors() deletes them explicitly.
 */
#include "document/fingerparam.h"

#include "app/colortable.h"
#include "app/ellipse.h"
#include "app/utilsgui.h"
#include "capture/statistics.h"
#include "document/contour.h"
#include "document/documentpicture.h"
#include "document/fingerdeviceinfo.h"
#include "document/fingernumber.h"
#include "document/gmdnames.h"
#include "document/gmdnode.h"
#include "document/listproperty.h"
#include "document/spectrum.h"

#include <QVariantMap>

#include <algorithm>

namespace {
// The prefix of the statistics sectors' values in a finger's "sectors" node.
const QString StatPrefix = QStringLiteral("Stat");

// Keeps the length of the table: its entries turn black, and an empty table stays empty.
void fillBlack(QVector<QRgb>& colours)
{
    std::fill(colours.begin(), colours.end(), qRgb(0, 0, 0));
}
} // namespace

FingerParam::FingerParam(QObject* parent)
    : QObject(parent)
    , m_ellipse(new Ellipse(this))
    , m_spectrum(new Spectrum(this))
    , m_spectrumFiltered(new Spectrum(this))
    , m_contour(new Contour(this))
    , m_deviceInfo(new FingerDeviceInfo(this))
{
}

// Sectors that never went through reparent() have no parent to delete them. Those with a parent
// leave its child list when deleted, so they are not deleted twice.
FingerParam::~FingerParam()
{
    clearSectors();
}

bool FingerParam::load(const GMDNode* node, const QString& name, bool useAltNames)
{
    const GMDNode* finger = node ? node->child(name) : nullptr;
    if (!finger)
        return false;

    const GMDNode* common = finger->child(QLatin1String(GmdNames::Common));
    const GMDNode* contour = finger->child(QLatin1String(GmdNames::Contour));
    if (common) {
        const int number = common->intValue(QLatin1String(GmdNames::Finger), 0);
        m_finger = FingerNumber::toFinger(number);
        // The empty name tells a bad number from a real right thumb: a stored -1 gives finger 0
        // without a name.
        m_name = FingerNumber::isFinger(number) ? FingerType::name(m_finger) : QString();
    } else {
        // The finger number stays: it is what the entry was made for.
        m_name.clear();
    }
    FingerMeasureTable::load(m_measures, common, contour);

    const GMDNode* ellipse = finger->child(QLatin1String(GmdNames::Ellipse));
    // A missing ellipse node sets zeros, so no values of an earlier load remain.
    const auto ellipseValue = [ellipse](const char* name) {
        return ellipse ? ellipse->doubleValue(QLatin1String(name), 0) : 0.0;
    };
    m_ellipse->setCx(ellipseValue("CX"));
    m_ellipse->setCy(ellipseValue("CY"));
    m_ellipse->setAxisA(ellipseValue("AxisA"));
    m_ellipse->setAxisB(ellipseValue("AxisB"));
    m_ellipse->setTheta(ellipseValue("Theta"));

    const bool haveSpectrum = m_spectrum->load(finger, QLatin1String(GmdNames::Spectrum));
    if (haveSpectrum) {
        // The document's one histogram serves as raw and filtered alike, while a live record
        // brings both.
        m_spectrumFiltered->setSpectrum(m_spectrum->spectrum());
        const int lowest = calcSpectrumMinIntencity(m_spectrumFiltered->spectrum(), false);
        // The level lies one below the lowest intensity found: 37 gives 36. Zero or less gives 0,
        // because subtracting first would wrap to 255 in a uchar.
        m_noiseLevel = uchar(lowest > 0 ? lowest - 1 : 0);
    } else {
        m_spectrumFiltered->clear();
    }

    if (contour)
        m_contour->load(contour);
    else
        m_contour->reset();

    // Clearing comes first so that a second load does not append to the old sectors, and a finger
    // without a sectors node ends with empty lists.
    clearSectors();
    if (const GMDNode* sectors = finger->child(QLatin1String(GmdNames::Sectors))) {
        loadSectors(sectors, useAltNames, QString(), m_sectors);
        loadSectors(sectors, useAltNames, StatPrefix, m_statSectors);
    }

    const GMDNode* stat = finger->child(QLatin1String(GmdNames::Stat));
    const auto statValue = [stat](const char* name) {
        return stat ? stat->doubleValue(QLatin1String(name), 0) : 0.0;
    };
    m_varS = statValue("VarS");
    m_varSCal = statValue("VarSCal");
    m_varI = statValue("VarI");
    m_varR = statValue("VarR");
    m_stress = statValue(GmdNames::Stress);

    // Without a stored histogram, setPicture() computes one from the picture itself, and the
    // filtered spectrum stays cleared.
    setPicture(DocumentPicture::fromBase64(
                   finger->stringValue(QLatin1String(GmdNames::Picture)), &m_pictureError),
        haveSpectrum);
    m_deviceInfo->load(finger, QLatin1String(GmdNames::Device));
    return true;
}

void FingerParam::loadSectors(
    const GMDNode* node, bool useAltNames, const QString& prefix, QVector<FingerSector*>& list)
{
    // Indexes must run from 0 without a gap: with sectors 0, 1 and 3 stored, only 0 and 1 are
    // loaded.
    for (int i = 0; FingerSector::exists(node, i, prefix); ++i) {
        // Made on a pool thread: no parent across threads; reparent() gives it afterwards.
        auto* sector = new FingerSector();
        // Qt lets an object be moved only from the thread it lives in, so the thread that made the
        // sector has to do this here.
        sector->moveToThread(thread());
        sector->load(node, i, useAltNames, prefix);
        if (!prefix.isEmpty())
            nameStatSector(sector);
        list.append(sector);
    }
}

void FingerParam::nameStatSector(FingerSector* sector) const
{
    sector->setName(tr("Sector") + QLatin1Char(' ') + sector->name());
}

// Sectors get this object as parent at once, so this overload must run on this object's thread,
// unlike the document one.
void FingerParam::load(const CalcParams& params, const QImage& picture)
{
    m_finger = FingerNumber::toFinger(params.finger);
    m_name = FingerNumber::isFinger(params.finger) ? FingerType::name(m_finger) : QString();
    m_measures = static_cast<const FingerMeasures&>(params);
    m_varS = params.varS;
    m_varSCal = params.varSCal;
    m_varI = params.varI;
    m_varR = params.varR;

    m_ellipse->setCx(params.cx);
    m_ellipse->setCy(params.cy);
    m_ellipse->setAxisA(params.axisA);
    m_ellipse->setAxisB(params.axisB);
    m_ellipse->setTheta(params.theta);

    // The record's count is checked against the samples it really holds.
    const int count = std::max(0, std::min(params.contourCount, int(params.contour.size())));
    // A contourCount of 400 with 360 samples passes 360, and a negative count passes 0.
    m_contour->load(params.contour.data(), count);

    m_spectrum->setSpectrum(params.spectrum);
    m_spectrumFiltered->setSpectrum(params.spectrumFiltered);
    m_noiseLevel = params.noiseLevel;

    clearSectors();
    for (const Sector& analysed : params.sectors) {
        auto* sector = new FingerSector(this);
        sector->load(analysed);
        m_sectors.append(sector);
    }
    for (const Sector& analysed : params.statSectors) {
        auto* sector = new FingerSector(this);
        sector->load(analysed);
        // Has to follow load(), because it puts the caption in front of the name the sector has by
        // then.
        nameStatSector(sector);
        m_statSectors.append(sector);
    }
    m_pictureError.clear();
    setPicture(picture, true);
}

void FingerParam::setPicture(const QImage& picture, bool useFilteredSpectrum)
{
    m_picture = picture;
    // Without a picture both derived pictures go and the tables turn black; the spectra stay as
    // they are.
    if (m_picture.isNull()) {
        m_pictureEnergy = QImage();
        m_pictureNewEnergy = QImage();
        fillBlack(m_palette);
        fillBlack(m_paletteEnergy);
        fillBlack(m_paletteNewEnergy);
        return;
    }
    // Only indexed images have a colour table, which is read next and replaced in the copies
    // below.
    if (m_picture.format() != QImage::Format_Indexed8)
        m_picture = m_picture.convertToFormat(QImage::Format_Indexed8);
    m_palette = m_picture.colorTable();

    if (!useFilteredSpectrum)
        m_spectrum->setSpectrum(calcImageSpectrum(m_picture));
    const TSpectrum source
        = useFilteredSpectrum ? m_spectrumFiltered->spectrum() : m_spectrum->spectrum();
    m_paletteEnergy = calcEnergyPalette(source, false);
    m_paletteNewEnergy = calcEnergyPaletteNew(source, false);

    // The copies keep the pixel indexes and differ only in their table: a pixel of value 120 shows
    // entry 120 of the energy palette.
    m_pictureEnergy = m_picture.copy();
    m_pictureEnergy.setColorTable(m_paletteEnergy);
    m_pictureNewEnergy = m_picture.copy();
    m_pictureNewEnergy.setColorTable(m_paletteNewEnergy);
}

void FingerParam::reparent()
{
    for (FingerSector* sector : qAsConst(m_sectors))
        sector->setParent(this);
    for (FingerSector* sector : qAsConst(m_statSectors))
        sector->setParent(this);
}

// Sector pointers handed out earlier die here. The vectors are cleared as well, since qDeleteAll
// leaves the dead pointers in them.
void FingerParam::clearSectors()
{
    qDeleteAll(m_sectors);
    m_sectors.clear();
    qDeleteAll(m_statSectors);
    m_statSectors.clear();
}

// Statistics sectors do not count. Values of 2, 3 and 7 give 4; the early return avoids 0.0 / 0,
// which is not a number.
double FingerParam::areaC() const
{
    if (m_sectors.isEmpty())
        return 0;
    double sum = 0;
    for (const FingerSector* sector : m_sectors)
        sum += sector->areaC();
    return sum / m_sectors.size();
}

// Entry i of the list is colour i of the table; alpha is dropped.
QVariantList FingerParam::paletteList(const QVector<QRgb>& colours) const
{
    QVariantList list;
    list.reserve(colours.size());
    for (const QRgb colour : colours)
        list.append(QVariantMap {{QStringLiteral("r"), qRed(colour)},
            {QStringLiteral("g"), qGreen(colour)}, {QStringLiteral("b"), qBlue(colour)}});
    return list;
}

// Names keep the order of the sector list, so an index fits both.
QStringList FingerParam::sectorNames() const
{
    QStringList names;
    for (const FingerSector* sector : m_sectors)
        names.append(sector->name());
    return names;
}

QStringList FingerParam::statSectorNames() const
{
    QStringList names;
    for (const FingerSector* sector : m_statSectors)
        names.append(sector->name());
    return names;
}

// The list refers to the vector itself, so it shows later loads and must not outlive this object.
// With only count and at callbacks, QML can read it but not change it.
QQmlListProperty<FingerSector> FingerParam::sectors()
{
    return QQmlListProperty<FingerSector>(this, &m_sectors, &sectorCount, &sector);
}

QQmlListProperty<FingerSector> FingerParam::statSectors()
{
    return QQmlListProperty<FingerSector>(this, &m_statSectors, &statSectorCount, &statSector);
}

// Static because QQmlListProperty takes plain function pointers; the list argument leads to the
// vector.
int FingerParam::sectorCount(QQmlListProperty<FingerSector>* list)
{
    return ListProperty::count(list);
}

FingerSector* FingerParam::sector(QQmlListProperty<FingerSector>* list, int index)
{
    return ListProperty::at(list, index);
}

int FingerParam::statSectorCount(QQmlListProperty<FingerSector>* list)
{
    return ListProperty::count(list);
}

FingerSector* FingerParam::statSector(QQmlListProperty<FingerSector>* list, int index)
{
    return ListProperty::at(list, index);
}

// The captions here are translated at each call, not stored, so a call after a language change
// returns the new text.
QString FingerParam::nameDescription() const
{
    return tr("Name");
}

QString FingerParam::fingerDescription() const
{
    return tr("Finger");
}

QString FingerParam::areaCDescription() const
{
    return tr("Area (C)");
}

QString FingerParam::noiseLevelDescription() const
{
    return tr("Noise level");
}

/*
 * Shows three doshas as a column of icon and zone bar pairs and collects one value per bar for
 * each loaded session. load() appends to the three bars and to m_dataSets in the same call, so a
 * value's index in a bar is also its session's index in m_dataSets. A click on an icon or a value
 * ends in clicked(), which turns it into a session and emits the description text. The position in
 * m_bars and in iconPanels() serves as the dosha index, so rows must be created in dosha order.
 * Pictures and the height are put together from the same parts: icons when shown, bars, and the
 * legend when set.
 */
#include "views/doshaswidget.h"

#include "app/colortable.h"
#include "app/filewrite.h"
#include "app/utils.h"
#include "document/analysiszone.h"
#include "document/analysiszones.h"
#include "document/analysiszoneslist.h"
#include "document/datafile.h"
#include "document/dosha.h"
#include "document/doshainfo.h"
#include "document/doshainformation.h"
#include "document/organsparams.h"
#include "views/viewcolors.h"
#include "views/viewkeys.h"
#include "views/viewlayout.h"
#include "views/viewpictures.h"
#include "widgets/hzonesbarwidget.h"
#include "widgets/legendwidget.h"
#include "widgets/simpleimagepanel.h"
#include "widgets/svgcache.h"

#include <QVBoxLayout>

namespace {
constexpr double DoshaMarkStep = 2;
}

DoshasWidget::DoshasWidget(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < DoshaCount; ++i)
        initBar(layout, i);
    layout->addStretch();
    calcAll();
}

void DoshasWidget::initBar(QVBoxLayout* layout, int index)
{
    // The icon is not stored in a member; iconPanels() finds it again among the child widgets.
    auto* icon = new SimpleImagePanel(this);
    icon->setProperty("index", index);
    // The picture is rendered in device pixels and then tagged with the ratio, so it stays sharp
    // yet covers the logical size: at a ratio of 1.5 the 64 unit icon is rendered as 96 x 96
    // pixels.
    const int pixels = qRound(m_iconSize * devicePixelRatioF());
    QPixmap picture = SVGCache::toPixmap(
        QString::fromLatin1(ViewKeys::DoshaIconPattern).arg(index + 1), QSize(pixels, pixels));
    picture.setDevicePixelRatio(devicePixelRatioF());
    icon->setPicture(picture);
    // Without the opaque flag Qt paints the background first, which the transparent parts of the
    // icon need.
    icon->setAttribute(Qt::WA_OpaquePaintEvent, false);
    icon->setFixedSize(m_iconSize, m_iconSize);
    // An icon belongs to no single session, so it passes -1 and leaves the choice to
    // sessionForClick().
    connect(icon, &SimpleImagePanel::clicked, this, [this, index] { clicked(index, -1); });
    layout->addWidget(icon, 0, Qt::AlignHCenter);

    auto* bar = new HZonesBarWidget(this);
    bar->setProperty("index", index);
    const DoshaInfo* info = DoshaInformation::instance()->dosha(index);
    // The three texts go in with one arg() call, so a percent sign inside a dosha name is not
    // taken for a placeholder. An unknown dosha leaves its name empty.
    bar->setTitle(QStringLiteral("%1 %2, %3")
                      .arg(info ? info->name() : QString(), tr("Energy deviation"),
                          createEnergySuffix(false).trimmed()));
    bar->setCenterTitle(true);
    bar->setShowZoneInTitle(false);
    if (const AnalysisZones* zones = AnalysisZonesList::instance()->doshas()) {
        for (const AnalysisZone* zone : zones->zoneList())
            bar->addZone(zone, DoshaMarkStep);
    }
    connect(bar, &HZonesBarWidget::clicked, this,
        [this, index](int valueIndex) { clicked(index, valueIndex); });
    layout->addWidget(bar);
    m_bars.append(bar);
}

DoshasWidget* DoshasWidget::createDoshasContainerWidget(QWidget* parent, bool withLegend)
{
    auto* panel = new DoshasWidget(parent);
    QWidget* scroll = ViewLayout::inScrollArea(parent, panel);
    // Without a legend from place() the panel keeps a null m_legend, which the height and picture
    // code check for.
    if (LegendWidget* legend = ViewLayout::place(parent, scroll, withLegend))
        panel->setLegendWidget(legend);
    return panel;
}

// The result follows the order of the child objects, which is the order initBar() created them in,
// so entry i belongs to dosha i. The search is recursive: a SimpleImagePanel nested deeper in this
// widget would join the list and shift the positions.
QList<SimpleImagePanel*> DoshasWidget::iconPanels() const
{
    return findChildren<SimpleImagePanel*>();
}

bool DoshasWidget::load(const DataFile* file, const QString& title)
{
    if (!file)
        return false;
    const OrgansParams* organs = file->organsParams();
    if (!organs || !organs->loaded())
        return false;
    const QVector<Dosha*>& doshas = organs->doshaList();
    // A longer list passes, but just its first three entries are read.
    if (doshas.size() < DoshaCount)
        return false;
    DoshaDataSet set;
    for (int i = 0; i < DoshaCount; ++i) {
        const Dosha* dosha = doshas.at(i);
        set.value[size_t(i)] = dosha->value();
        set.dev[size_t(i)] = dosha->dev();
        set.perc[size_t(i)] = dosha->perc();
        // The session title becomes the name of the value in each bar.
        loadDosha(m_bars.at(i), title, file->comments(), dosha->value());
    }
    m_dataSets.append(set);
    calcAll();
    return true;
}

void DoshasWidget::loadDosha(
    HZonesBarWidget* bar, const QString& name, const QString& comment, double value)
{
    bar->addValue(name, value, comment, ViewColors::signedValueColor(value));
}

// Data sets and bar values are dropped together; clearing one without the other would make value
// indices point at the wrong session.
void DoshasWidget::reset()
{
    m_dataSets.clear();
    for (HZonesBarWidget* bar : qAsConst(m_bars))
        bar->reset();
}

void DoshasWidget::calcAll()
{
    for (HZonesBarWidget* bar : qAsConst(m_bars))
        bar->calcAll();
}

void DoshasWidget::prepareAll()
{
    // The first bar stands for all three, since they hold the same sessions in the same order and
    // share one legend.
    m_bars.at(0)->prepareAll();
}

void DoshasWidget::setLegendWidget(LegendWidget* legend)
{
    m_legend = legend;
    for (HZonesBarWidget* bar : qAsConst(m_bars))
        bar->setLegendWidget(legend);
}

void DoshasWidget::setShowIcons(bool show)
{
    m_showIcons = show;
    const QList<SimpleImagePanel*> icons = iconPanels();
    for (SimpleImagePanel* icon : icons)
        icon->setVisible(show);
}

// Depends on the m_showIcons flag rather than on actual visibility, so the height is right even
// before the widget is on screen. Three shown icons of 64 add 192.
int DoshasWidget::getSuitableVertSize() const
{
    int height = 0;
    for (const HZonesBarWidget* bar : m_bars)
        height += bar->sizeHint().height();
    if (m_showIcons) {
        const QList<SimpleImagePanel*> icons = iconPanels();
        for (const SimpleImagePanel* icon : icons)
            height += icon->height();
    }
    if (m_legend)
        height += m_legend->suitableVertSize(-1, false);
    return height;
}

// The size goes to each bar, not to the whole picture, which grows with the icons and the legend
// stacked around the bars. Icons are scaled from 64: a scale of 1.5 gives a side of 96.
QPixmap DoshasWidget::getAsPicture(QSize size, double scale, bool withComments)
{
    const QList<SimpleImagePanel*> icons = iconPanels();
    const int side = int(m_iconSize * scale);
    QVector<QPixmap> pictures;
    for (int i = 0; i < DoshaCount; ++i) {
        if (m_showIcons && i < icons.size()) {
            pictures.append(icons.at(i)->picture().scaled(
                side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
        pictures.append(m_bars.at(i)->getAsPicture(size, scale));
    }
    if (m_legend)
        pictures.append(m_legend->getAsPicture(scale, withComments));
    return ViewPictures::stack(pictures, Qt::AlignHCenter | Qt::AlignVCenter, scale);
}

bool DoshasWidget::saveAsPicture(const QString& path, QSize size, bool withComments)
{
    return FileWrite::writeImage(getAsPicture(size, 1.0, withComments).toImage(), path, "PNG");
}

QPixmap DoshasWidget::getReportPixmap(const QSize& size)
{
    // The helper receives the preferred height and a callback; the size, scale and comment flag
    // used for rendering are the ones it passes back.
    return ViewPictures::reportPixmap(
        size, getSuitableVertSize(), [this](const QSize& s, double scale, bool comments) {
            return getAsPicture(s, scale, comments);
        });
}

// With three sessions, an icon click (-1) gives 2 when session 2 is selected and 0 when nothing
// is. With no sessions the fallback 0 fails the range check and gives -1. A selection beyond the
// count also gives -1, not the first session.
int DoshasWidget::sessionForClick(int index, int selected, int count)
{
    if (index == -1)
        index = selected >= 0 ? selected : 0;
    return index >= 0 && index < count ? index : -1;
}

void DoshasWidget::clicked(int doshaIndex, int index)
{
    // This is a public slot, so the index is checked before it is used on the fixed arrays of
    // three.
    if (doshaIndex < 0 || doshaIndex >= DoshaCount)
        return;
    const int session = sessionForClick(index, m_bars.at(0)->getSelectedIndex(), m_dataSets.size());
    if (session < 0)
        return;
    const DoshaDataSet& set = m_dataSets.at(session);
    const QString text = DoshaInformation::instance()->getDoshaDescriptionStr(
        doshaIndex, set.value[size_t(doshaIndex)], set.dev[size_t(doshaIndex)], true);
    QPixmap icon;
    const QList<SimpleImagePanel*> icons = iconPanels();
    if (doshaIndex < icons.size()) {
        icon = icons.at(doshaIndex)->picture();
        // Setting the ratio detaches the local pixmap, so the panel's own picture is not changed.
        icon.setDevicePixelRatio(icons.at(doshaIndex)->devicePixelRatioF());
    }
    emit infoRequested(tr("Dosha info"), text, icon);
}

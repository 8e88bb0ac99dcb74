/*
 * Fills six zone bars from the analysis results of sessions and renders them as widgets or as one
 * stacked picture. The constructor builds the bars in Bar order, so an enum value is the index
 * into both m_bars and m_visible. Each successful load appends a session to the bars and works out
 * anew which organ bars show. isDrawn then picks the bars that count, both for the height and for
 * the picture, so the two agree. A report takes its height from getSuitableVertSize and its pixels
 * from getAsPicture.
 */
#include "views/sebcontainerwidget.h"

#include "app/colortable.h"
#include "app/filewrite.h"
#include "document/analysisparams.h"
#include "document/analysiszone.h"
#include "document/analysiszones.h"
#include "document/analysiszoneslist.h"
#include "document/datafile.h"
#include "views/viewcolors.h"
#include "views/viewlayout.h"
#include "views/viewpictures.h"
#include "widgets/hzonesbarwidget.h"
#include "widgets/legendwidget.h"

#include <QVBoxLayout>

SEBContainerWidget::SEBContainerWidget(QWidget* parent)
    : QWidget(parent)
    , m_visible(BarCount, true)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 0);
    const AnalysisZonesList* catalogue = AnalysisZonesList::instance();
    // The order has to match Bar: addBar appends, and the m_bars.at() lookups by enum value rely
    // on the position.
    AnalysisZones* const scales[BarCount] = {catalogue->stress(), catalogue->energy(),
        catalogue->organsBalance(), catalogue->organsDisbalancePercent(),
        catalogue->organsDisbalanceCount(), catalogue->organsDisbalanceDomination()};
    for (int i = 0; i < BarCount; ++i)
        layout->addWidget(addBar(scales[i], i));
    layout->addStretch();

    HZonesBarWidget* percent = m_bars.at(DisbalancePercent);
    percent->setAbsValues(true);
    percent->setAbsPosZoneValues(true);
    HZonesBarWidget* count = m_bars.at(DisbalanceCount);
    count->setAbsValues(true);
    count->setAbsPosZoneValues(true);
    count->setPrecission(0);
    count->setShowZoneInTitle(false);
    count->setDrawZoneBars(false);
    count->setDrawZeroLine(true);
    HZonesBarWidget* domination = m_bars.at(DisbalanceDomination);
    domination->setAbsValues(true);
    domination->setAbsPosZoneValues(true);
    domination->setShowZoneInTitle(false);
    domination->setDrawZeroLine(true);
    // Left of the zero line is the body's left side, in every layout direction.
    count->setKeepSides(true);
    domination->setKeepSides(true);
    calcAll();
}

// The comparisons are strict: a Stress zone exactly 1 wide gets step 0.5, a wider one 1. For
// DisbalanceDomination, widths 2.5, 1.5 and 1 give 0.5, 0.85 and 0.4.
double SEBContainerWidget::markStep(int bar, double zoneWidth)
{
    switch (bar) {
    case Stress:
        return zoneWidth > 1 ? 1 : 0.5;
    case Energy:
    case OrgansBalance:
        return 10;
    case DisbalancePercent:
    case DisbalanceCount:
        return 5;
    case DisbalanceDomination:
        return zoneWidth > 2 ? 0.5 : (zoneWidth > 1 ? 0.85 : 0.4);
    default:
        return 1;
    }
}

// A null scale still yields a bar, without title or zones, so the positions in m_bars do not
// shift. The index only selects the mark step; the position comes from the append, so calls must
// be made in Bar order.
HZonesBarWidget* SEBContainerWidget::addBar(AnalysisZones* zones, int index)
{
    auto* bar = new HZonesBarWidget(this);
    if (zones) {
        bar->setTitle(zones->name());
        for (const AnalysisZone* zone : zones->zoneList())
            bar->addZone(zone, markStep(index, zone->max() - zone->min()));
    }
    m_bars.append(bar);
    return bar;
}

SEBContainerWidget* SEBContainerWidget::createSEBContainerWidget(QWidget* parent, bool withLegend)
{
    auto* container = new SEBContainerWidget(parent);
    // The scroll area takes the container as its widget, so the scroll area is what goes into the
    // layout or the splitter. Without a legend, place returns null and m_legend stays null.
    QWidget* scroll = ViewLayout::inScrollArea(parent, container);
    if (LegendWidget* legend = ViewLayout::place(parent, scroll, withLegend))
        container->setLegendWidget(legend);
    return container;
}

QColor SEBContainerWidget::disbalanceCountColor(int power)
{
    switch (power) {
    case 3:
        return ZoneColors::ZRed;
    case 2:
        return ZoneColors::ZLightRed;
    case 1:
        return ZoneColors::ZDarkYellow;
    default:
        return ZoneColors::ZGreen;
    }
}

bool SEBContainerWidget::load(const DataFile* file, const QString& title, bool after)
{
    if (!file)
        return false;
    // Checked before the first addValue, so that a refused session cannot leave some bars with one
    // value more than the others.
    const AnalysisParams* params = file->analysisParams(after);
    if (!params || !params->loaded())
        return false;
    const QString comment = file->comments();
    m_bars.at(Stress)->addValue(title, params->stress(), comment);
    m_bars.at(Energy)->addValue(title, params->energy(), comment);
    m_bars.at(OrgansBalance)->addValue(title, params->organsBalance(), comment);
    const double total = params->organsTotalBalance();
    m_bars.at(DisbalancePercent)
        ->addValue(title, total, comment, ViewColors::signedValueColor(total));
    // The left side is negated to lie left of the zero line; the bars show absolute numbers.
    const QColor countColor = disbalanceCountColor(params->disbalanceOrgansCountPower());
    // "Side" is the translation context that tells these single letters apart from other uses.
    const QString left = tr("L", "Side");
    const QString right = tr("R", "Side");
    // With 3 organs on the left and 5 on the right, the pair is -3 and 5.
    m_bars.at(DisbalanceCount)
        ->addDoubleValue(title, -double(params->leftDisbalanceOrgansCount()),
            double(params->rightDisbalanceOrgansCount()), comment, countColor, countColor);
    // Has to come after the add, since the suffixes go to the last value.
    m_bars.at(DisbalanceCount)->setLastValueSuffix(left, right);
    m_bars.at(DisbalanceDomination)
        ->addDoubleValue(title, -params->leftBalanceEnergyDomination(),
            params->rightBalanceEnergyDomination(), comment);
    m_bars.at(DisbalanceDomination)->setLastValueSuffix(left, right);
    // Overwrites what setVisibleWidget set earlier for the organ bars; Stress and Energy come
    // before OrgansBalance and keep their flags. A bar hidden after one session returns once a
    // later one moves it off the start of its scale.
    for (int i = OrgansBalance; i < BarCount; ++i)
        setVisibleWidget(i, !m_bars.at(i)->allInMin());
    calcAll();
    return true;
}

// The visibility flags stay as they are; the next successful load sets those of the organ bars
// again.
void SEBContainerWidget::reset()
{
    for (HZonesBarWidget* bar : qAsConst(m_bars))
        bar->reset();
}

void SEBContainerWidget::calcAll()
{
    for (HZonesBarWidget* bar : qAsConst(m_bars))
        bar->calcAll();
}

void SEBContainerWidget::prepareAll()
{
    m_bars.at(Stress)->prepareAll();
}

void SEBContainerWidget::setLegendWidget(LegendWidget* legend)
{
    m_legend = legend;
    for (HZonesBarWidget* bar : qAsConst(m_bars))
        bar->setLegendWidget(legend);
}

LegendWidget* SEBContainerWidget::getLegendWidget() const
{
    return m_legend;
}

bool SEBContainerWidget::isVisibleWidget(int index) const
{
    return index >= 0 && index < BarCount && m_visible.at(index);
}

// Keeps the flag and the widget in step; an index outside the bars is ignored.
void SEBContainerWidget::setVisibleWidget(int index, bool visible)
{
    if (index < 0 || index >= BarCount)
        return;
    m_visible[index] = visible;
    m_bars.at(index)->setVisible(visible);
}

bool SEBContainerWidget::isDrawn(int index) const
{
    if (!isVisibleWidget(index))
        return false;
    // The flags all start true and loading is what adjusts them, so an organ bar's flag alone does
    // not show that it has something to draw. The values are asked again here.
    return index < OrgansBalance || !m_bars.at(index)->allInMin();
}

// The layout's spacing of 8 is left out because getAsPicture stacks the bars without gaps.
int SEBContainerWidget::getSuitableVertSize() const
{
    int height = 0;
    for (int i = 0; i < BarCount; ++i) {
        if (isDrawn(i))
            height += m_bars.at(i)->sizeHint().height();
    }
    if (const LegendWidget* legend = getLegendWidget())
        height += legend->suitableVertSize(-1, false);
    return height;
}

QPixmap SEBContainerWidget::getAsPicture(QSize size, double scale, bool withComments)
{
    QVector<QPixmap> pictures;
    for (int i = 0; i < BarCount; ++i) {
        if (isDrawn(i))
            pictures.append(m_bars.at(i)->getAsPicture(size, scale));
    }
    // The legend goes in last and so ends up below the bars.
    if (const LegendWidget* legend = getLegendWidget())
        pictures.append(legend->getAsPicture(scale, withComments));
    return ViewPictures::stack(pictures, Qt::AlignLeft | Qt::AlignTop, scale);
}

bool SEBContainerWidget::saveAsPicture(const QString& path, QSize size, bool withComments)
{
    return FileWrite::writeImage(getAsPicture(size, 1.0, withComments).toImage(), path, "PNG");
}

QPixmap SEBContainerWidget::getReportPixmap(const QSize& size)
{
    return ViewPictures::reportPixmap(
        size, getSuitableVertSize(), [this](const QSize& s, double scale, bool comments) {
            return getAsPicture(s, scale, comments);
        });
}

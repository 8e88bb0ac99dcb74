/*
 * Draws the left and right energy of organs as paired histograms over coloured energy zones. The
 * constructor installs both axes and the five zones once; addLRValues() then replaces the plots
 * and fits the Y axis and the last zone to the new maximum. The other four zones keep their
 * bounds.
 */
#include "views/energybalanceplot.h"

#include "app/colortable.h"
#include "widgets/plotgradienthistogram.h"
#include "widgets/plotnumericaxis.h"
#include "widgets/plotsymbolicaxis.h"
#include "widgets/plotzone.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double LastZoneStart = EnergyZoneBounds[3];

// The colour is taken by value, so making it half transparent leaves the shared colour constants
// alone.
QPlotTypifiedZone zone(double start, double end, const QString& name, QColor color)
{
    color.setAlpha(128);
    return QPlotTypifiedZone(start, end, QPlotZoneType(name, color, Qt::white));
}
} // namespace

EnergyBalancePlot::EnergyBalancePlot(QWidget* parent)
    : QPlotWidget(QString(), parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    showLegend(true);
    auto* x = new QPlotSymbolicAxis(tr("Organ"), QStringList());
    x->showGridLines(true);
    x->showLabels(true);
    setXAxis(x);
    auto* y = new QPlotNumericAxis(
        QStringLiteral("%1, %2").arg(tr("Energy"), tr("J")), 0, 10, 11, 4, 1, false);
    y->showGridLines(true);
    y->showLabels(true);
    y->setMinimalRange(4);
    // The zones run upwards, each starting at the bound where the one before it ends.
    // addLRValues() takes the last entry for the open-ended top zone, so nothing may be appended
    // after it.
    y->zones.append(zone(0, EnergyZoneBounds[0], tr("Very low"), ZoneColors::ZRed));
    y->zones.append(
        zone(EnergyZoneBounds[0], EnergyZoneBounds[1], tr("Low"), ZoneColors::ZLightRed));
    y->zones.append(
        zone(EnergyZoneBounds[1], EnergyZoneBounds[2], tr("Normal", "Organs"), ZoneColors::ZGreen));
    y->zones.append(
        zone(EnergyZoneBounds[2], LastZoneStart, tr("High", "Organs"), ZoneColors::ZYellow));
    y->zones.append(zone(LastZoneStart, 10, tr("Very high", "Organs"), ZoneColors::ZDarkYellow));
    setYAxis(y);
}

QPlotSymbolicAxis* EnergyBalancePlot::xAxis() const
{
    // The cast is unchecked and relies on the constructor having installed a symbolic axis;
    // yAxis() relies on the numeric one in the same way.
    return static_cast<QPlotSymbolicAxis*>(getXAxis());
}

QPlotNumericAxis* EnergyBalancePlot::yAxis() const
{
    return static_cast<QPlotNumericAxis*>(getYAxis());
}

void EnergyBalancePlot::setShowXLabels(bool show)
{
    xAxis()->showLabels(show);
    fullUpdate();
}

void EnergyBalancePlot::setXAxisTitle(const QString& title)
{
    xAxis()->setName(title);
    fullUpdate();
}

// 6.2 gives 7 and 7.0 stays 7. Zero, negative, NaN and infinite input all give 0.
double EnergyBalancePlot::axisEndFor(double maximum)
{
    return std::isfinite(maximum) && maximum > 0 ? std::ceil(maximum) : 0.0;
}

// Names and values are matched by position and their lengths are not compared, so the caller must
// pass both in the same organ order.
void EnergyBalancePlot::addLRValues(
    const QStringList& names, const QVector<EnergyBalanceValue>& values)
{
    removeAllPlots();
    xAxis()->setMarkLabels(names);
    auto* left = new QPlotGradientHistogram(
        tr("left"), ProgramColors::PLightGreen, ProgramColors::PLightGreen.darker(200));
    auto* right = new QPlotGradientHistogram(
        tr("right"), ProgramColors::PLightBlue, ProgramColors::PLightBlue.darker(200));
    QColor paleLeft = ProgramColors::PLightGreen;
    paleLeft.setAlpha(64);
    QColor paleRight = ProgramColors::PLightBlue;
    paleRight.setAlpha(64);
    double maximum = 0;
    for (const EnergyBalanceValue& value : values) {
        // A NaN is passed over, because it compares false against the running maximum.
        maximum = std::max({maximum, value.left, value.right});
        const bool pale = isPale(value.balance);
        // Pale bars carry their own colour at a quarter of full opacity; the others pass an
        // invalid QColor, meaning no colour of their own.
        left->addPoint(value.left, pale ? paleLeft : QColor());
        right->addPoint(value.right, pale ? paleRight : QColor());
    }
    const double end = axisEndFor(maximum);
    QPlotNumericAxis* y = yAxis();
    y->setEnd(end);
    // Counting both ends, this makes a mark every 0.5: an end of 7 gives 15 marks. An end of 0
    // leaves a single mark.
    y->setMarksNumber(end > 0 ? int(2 * end) + 1 : 1);
    // With a largest energy below the last zone's start the zone stays empty, not inverted.
    QPlotZone& last = y->zones.last().zone;
    // The reference reaches into the axis's own list; changing a copy of the zone would have no
    // effect on the chart.
    last.end = std::max(last.start, end);
    addPlot(left);
    addPlot(right);
    fullUpdate();
}

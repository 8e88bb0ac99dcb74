/*
 * Paints a histogram's bars as two nested gradients, reusing the base class for placement and
 * labels; the legend icon goes through the same drawBar as the bars.
 */
#include "widgets/plotgradienthistogram.h"

#include "app/utilsgui.h"

#include <QPainter>

// The black hatch brush shows where the base draw bypasses drawBar, on two symbolic axes.
QPlotGradientHistogram::QPlotGradientHistogram(
    const QString& name, const QColor& startColor, const QColor& endColor, ValueAlignType align)
    : QPlotHistogram(name, QPen(Qt::black), QBrush(Qt::black, Qt::DiagCrossPattern), align)
    , startColor(startColor)
    , endColor(endColor)
{
}

QPlotGradientHistogram::~QPlotGradientHistogram() = default;

void QPlotGradientHistogram::drawLegend(QPainter& painter, QRect box)
{
    drawBar(painter, box, PlotValue());
}

void QPlotGradientHistogram::drawBar(QPainter& painter, QRect rect, const PlotValue& item)
{
    const QPen pen = painter.pen();
    const QBrush previousBrush = painter.brush();
    const QColor first = item.color.isValid() ? item.color : startColor;
    const QColor second = item.color.isValid() ? item.color.darker(200) : endColor;
    const QColor none(0, 0, 0, 0);
    if (first == second) {
        painter.fillRect(rect, first);
    } else {
        drawGradientRect(painter, rect, second, first, none);
        drawGradientRect(painter, rect.adjusted(1, 1, -1, -1), first, second, none);
    }
    // Restored because drawRotatedBarAndValue writes its label with the pen left here.
    painter.setPen(pen);
    painter.setBrush(previousBrush);
}

#pragma once

#include "widgets/plothistogram.h"

// Bars filled with a two-colour gradient inside a one-pixel rim of the reversed gradient.
class QPlotGradientHistogram : public QPlotHistogram
{
public:
    QPlotGradientHistogram(const QString& name, const QColor& startColor, const QColor& endColor,
        ValueAlignType align = DefaultAlign);
    ~QPlotGradientHistogram() override;

    void drawLegend(QPainter& painter, QRect box) override;
    // A bar of its own colour runs from that colour to the colour darkened.
    void drawBar(QPainter& painter, QRect rect, const PlotValue& item) override;

    QColor startColor;
    QColor endColor;
};

/*
 * Translates scroll bar and button input into view positions and zoom of the plots, and mirrors
 * the plots' state back into the controls. The plots hold the position; the structure keeps only
 * pointers, which must be set before a call.
 */
#include "timeseries/plotnavigation.h"

#include "timeseries/multiplotwidget.h"

#include <QAction>
#include <QScrollBar>

void PlotNavigation::updateScrollBar(int positionx, int totalwidth, int pagewidth) const
{
    // A total of 1000 with a page of 300 gives the range 0 to 700; content that fits gives 0 to 0.
    scrollBar->setRange(0, totalwidth > pagewidth ? totalwidth - pagewidth : 0);
    scrollBar->setSingleStep(ScrollStep);
    scrollBar->setPageStep(pagewidth);
    // Set after the range, because QScrollBar clamps a value to its current range.
    scrollBar->setValue(positionx);
    updateNavigation();
}

void PlotNavigation::updateNavigation() const
{
    const int value = scrollBar->value();
    toBegin->setEnabled(value > 0);
    previous->setEnabled(value > 0);
    toEnd->setEnabled(value < scrollBar->maximum());
    next->setEnabled(value < scrollBar->maximum());
    zoomIn->setEnabled(plots->getScaleX() < MaxScaleX);
    zoomOut->setEnabled(plots->getScaleX() > 1);
    zoomInVertical->setEnabled(plots->getScaleY() < MaxScaleY);
    zoomOutVertical->setEnabled(plots->getScaleY() > 1);
}

void PlotNavigation::scrollTo(int value) const
{
    plots->setViewPositionX(value, true);
}

void PlotNavigation::toBeginning() const
{
    plots->setViewPositionX(0, true);
}

void PlotNavigation::toEnding() const
{
    // The total width lies beyond the last useful position, so this relies on clamping.
    plots->setViewPositionX(plots->getTotalWidth(), true);
}

void PlotNavigation::stepBack() const
{
    // Near the start the result may be negative, such as 10 - 20 = -10, hence the clamp.
    plots->setViewPositionX(plots->getViewPositionX() - ScrollStep, true);
}

void PlotNavigation::stepForward() const
{
    plots->setViewPositionX(plots->getViewPositionX() + ScrollStep, true);
}

void PlotNavigation::zoomInX() const
{
    plots->incScaleX(MaxScaleX);
}

void PlotNavigation::zoomOutX() const
{
    plots->decScaleX();
}

void PlotNavigation::zoomInY() const
{
    plots->incScaleY(MaxScaleY);
}

void PlotNavigation::zoomOutY() const
{
    plots->decScaleY();
}

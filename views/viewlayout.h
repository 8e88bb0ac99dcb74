#pragma once

class LegendWidget;
class QWidget;

// How the view factories place a view into its owner.
namespace ViewLayout {

// Adds the widget to the parent's layout (inserted at the index into a box layout, appended
// for -1 or another layout). With a legend, a styled splitter holding the widget and a new
// legend panel (sizes 1000 and 200) is added instead, and the legend is returned; null
// without one.
LegendWidget* place(QWidget* parent, QWidget* widget, bool withLegend, int insertIndex = -1);

// The view inside a new frameless scroll area that resizes it; returns the scroll area.
QWidget* inScrollArea(QWidget* parent, QWidget* view);

} // namespace ViewLayout

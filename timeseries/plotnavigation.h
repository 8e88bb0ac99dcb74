#pragma once

class MultiPlotWidget;
class QAction;
class QScrollBar;

// Scrolling and zoom of a multi-plot through a scroll bar and eight actions, as the series
// windows and the statistics dialog offer them: steps of 20 pixels, zoom up to 20 across and
// 10 upwards.
struct PlotNavigation
{
    static constexpr int MaxScaleX = 20;
    static constexpr int MaxScaleY = 10;
    static constexpr int ScrollStep = 20;

    MultiPlotWidget* plots = nullptr;
    QScrollBar* scrollBar = nullptr;
    QAction* zoomIn = nullptr;
    QAction* zoomOut = nullptr;
    QAction* zoomInVertical = nullptr;
    QAction* zoomOutVertical = nullptr;
    QAction* toBegin = nullptr;
    QAction* toEnd = nullptr;
    QAction* previous = nullptr;
    QAction* next = nullptr;

    // The plots' visible area changed: the scroll bar follows, then the actions.
    void updateScrollBar(int positionx, int totalwidth, int pagewidth) const;
    void updateNavigation() const;
    void scrollTo(int value) const;
    void toBeginning() const;
    void toEnding() const;
    void stepBack() const;
    void stepForward() const;
    void zoomInX() const;
    void zoomOutX() const;
    void zoomInY() const;
    void zoomOutY() const;
};

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

// Where a window stands on its screen. An area is a screen's available geometry (without task
// bars). GUI thread only.

// The widget itself or its nearest ancestor with a native window; none when there is none.
QWidget* getTopParentWindow(QWidget* widget);
QScreen* getActiveScreen(QWidget* widget);
// A null rectangle without a screen.
QRect getActiveScreenRect(QWidget* widget);
// Centres the window's frame on the area of its screen; nothing without one.
void centerWindowOnDesktop(QWidget* widget);
// The frame's position moved inside the area (the window is not moved); (0, 0) without one.
QPoint positionWindowFitDesktop(QWidget* widget);
// The largest client size that keeps the framed window inside the area with the margin free.
QSize getMaxWindowInnerSize(QWidget* widget, int margin);

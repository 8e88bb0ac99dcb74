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

// The client size a window can take on the screen it is on, or on the one it opens on before
// its first showing: the screen's area less the decoration windows get there. An empty size
// without any screen.
QSize getWindowRoomOnScreen(QWidget* window);

// The largest frame a window opens with on any screen: a small laptop's. A window that sizes
// itself to its screen (a zoomed picture) stops there on a large screen too, and stays usable
// beside the main window.
constexpr QSize LargestOpeningFrame(1280, 720);
// getMaxWindowInnerSize, and no larger than the largest opening frame leaves (with the margin).
QSize getOpeningInnerSize(QWidget* widget, int margin);

// The rule every window opens by: its frame no larger than the area (but never below the
// smallest frame the window allows) and wholly inside it. A frame that fits stays as it is;
// one that does not is shrunk and moved the least.
QRect fitFrameInArea(const QRect& frame, const QRect& area, const QSize& smallestFrame);
// Applies the rule to a top-level window on its screen's area; nothing without one, nor for a
// full-screen window. A maximised window gets the whole area: where no window manager
// maximises it, that is the size it keeps.
void fitWindowOnDesktop(QWidget* window);
// From now on every top-level window and dialog (not pop-ups or tool tips) is fitted when it
// is shown. Called once at start-up.
void keepWindowsOnDesktop();

#pragma once

class QWheelEvent;
class QWidget;

// Ctrl and the wheel change a text view's font: a notch (120) is 3 points, at most 3 points
// per event, the size staying between 10 and 40 points. Only the Control modifier alone zooms;
// false for any other wheel event, which the view handles as usual.
bool zoomFontByWheel(QWidget* widget, QWheelEvent* event);

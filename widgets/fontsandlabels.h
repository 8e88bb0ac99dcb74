#pragma once

#include <QFont>
#include <QPixmap>
#include <QSize>

class QLabel;
class QWidget;

// Fonts sized in pixels whatever the screen's DPI, and a label's text measured or drawn into a
// picture. GUI thread only.

// The widget's font sized so that its text is about size pixels high on any screen.
QFont setupFontSize(const QWidget* widget, int size);
int getFontPixelSize(const QFont& font, const QWidget* widget);
// The size the label's text needs at least that wide, margins included.
QSize getLabelSize(const QLabel* label, int smallestWidth);
// The label's text on a transparent picture at the device pixel ratio.
QPixmap grabLabel(const QLabel* label, int smallestWidth, double ratio);

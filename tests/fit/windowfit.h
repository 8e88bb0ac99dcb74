#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

// Measures a shown window as a reader sees it: texts of labels, buttons, check boxes, tabs and
// headers against the room their widgets have (with the widgets' own font metrics), such
// widgets and finger tiles that an ancestor cuts, widgets of one layout that cover each
// other, charts too low to read, tab bars that scroll, tool bars that hide actions and windows
// larger than a small screen. Every finding is one line naming the widget.
namespace WindowFit {

// Every window opens inside a screen of this size, whatever the screen it is shown on (a
// maximized window takes the screen it is on).
constexpr QSize SmallScreen(1280, 720);
// Every window can be made as small as this screen (a small laptop's) and still be used.
constexpr QSize SmallestScreen(1024, 600);
// A chart of a time series lower than this shows too few value lines to be read.
constexpr int ReadablePlotHeight = 150;

struct Options
{
    // The size the window has to keep within: at the default size the room it opened in, at
    // the minimum size the smallest screen.
    QSize room = SmallScreen;
    // At the default size tab bars must not scroll and tool bars must show every action; at
    // the minimum size only texts and overlaps count.
    bool defaultSize = true;
};

// The findings of the window as it is now (shown and laid out).
QStringList findings(QWidget* window, const Options& options);

// "Parent/Child" names of the widget from the window down, for the findings.
QString widgetPath(const QWidget* widget);

} // namespace WindowFit

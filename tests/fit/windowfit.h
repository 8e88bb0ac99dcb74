#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

// Measures a shown window as a reader sees it: texts of labels, buttons, check boxes, tabs and
// headers against the room their widgets have (with the widgets' own font metrics), such
// widgets and finger tiles that an ancestor cuts, widgets of one layout that cover each
// other, tab bars that scroll, tool bars that hide actions and windows larger than a small
// screen. Every finding is one line naming the widget.
namespace WindowFit {

// The screen every window has to fit on.
constexpr QSize SmallScreen(1280, 720);

struct Options
{
    // At the default size tab bars must not scroll and tool bars must show every action; at
    // the minimum size only texts and overlaps count.
    bool defaultSize = true;
};

// The findings of the window as it is now (shown and laid out).
QStringList findings(QWidget* window, const Options& options);

// "Parent/Child" names of the widget from the window down, for the findings.
QString widgetPath(const QWidget* widget);

} // namespace WindowFit

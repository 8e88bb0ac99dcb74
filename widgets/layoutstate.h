#pragma once

#include <QByteArray>

class QSplitter;
class QWidget;

// Window and splitter layouts kept in the settings file ("config.ini"), which anything may
// have edited or damaged. A stored value is read and checked before it is applied: one that is
// no layout this program stores, or whose numbers could not make a usable window, leaves the
// layout the code gave. GUI thread only.
namespace LayoutState {

// The largest coordinate or size a stored layout may name (a widget's own limit).
constexpr int MaxExtent = 16777215;

// A window's place, size and maximised state as saveGeometry() stored them; false, with the
// window as it was, for anything else or for a window larger than the screens together.
// Where the window is put on its screen is the rule of fitWindowOnDesktop when it is shown.
bool restoreGeometry(QWidget* window, const QByteArray& state);
// A splitter's pane sizes as saveState() stored them; false, with the sizes as they were, for
// anything else or for a state of another number of panes. Only the sizes are taken: the
// orientation, handle and collapsing stay as the code set them.
bool restoreSplitter(QSplitter* splitter, const QByteArray& state);

} // namespace LayoutState

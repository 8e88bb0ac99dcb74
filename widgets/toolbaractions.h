#pragma once

#include <QList>
#include <QSize>
#include <QString>

class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;

// Filling and tidying tool bars, their icon sizes and checkable menu actions. GUI thread only.

// Adds the action; its tool buttons get the style and, when given, the style class. Returns
// the button made for it (none when there is none).
QToolButton* addActionToToolBar(QToolBar* toolBar, QAction* action, const QString& className,
    Qt::ToolButtonStyle style = Qt::ToolButtonIconOnly);
// An empty widget before the action (appended without one): expanding for a width of 0 or
// less, else that fixed width.
QWidget* addSpacerToToolBar(QToolBar* toolBar, QAction* before, int width);
// Gives the first visible tool button (with markFirst) the style class "left_border" and takes
// it from every other one.
void correctToolBar(QToolBar* toolBar, bool markFirst);
// The application's tool-button icon size: 24 x 24 while large icons are on, else 16 x 16. The
// engine keeps the flag in step with its setting; windows read it without knowing the engine.
void setLargeToolIcons(bool large);
bool largeToolIcons();
QSize toolIconSize();
// Icon size 24 x 24 (large) or 16 x 16 of every tool button, or tool bar, inside the widget.
void changeToolButtonsIconsSize(QWidget* widget, bool large);
void changeToolBarIconsSize(QWidget* widget, bool large);
void restoreHiddenSeparatorsOnToolbar(QToolBar* toolBar);
// Hides separators left without neighbours after actions were hidden (read-only modes).
void removeEmptySeparatorsFromToolbar(QToolBar* toolBar);
// With keep, true at once when a visible action is checked; otherwise checks and triggers the
// first visible action. False when none is visible.
bool activateFirstvisibleAction(const QList<QAction*>& actions, bool keep);
// Keeps every action of a tool bar with captions in sight and in its place: every action
// shows its caption while all captions fit, and only its icon (the caption stays its tool tip)
// while they do not, whichever action is checked. In a bar parted by an expanding spacer the
// actions beyond it give up their captions first; where the icons alone do not fit, the
// separators close up to narrow gaps. Follows the bar's width and its actions.
void keepToolBarActionsInSight(QToolBar* toolBar);
// Keeps the actions of the tool bars in the row in sight before the caption of the button
// beside them: the button shows its caption while they fit beside it as icons, and only its
// icon (the caption as its tool tip) while they do not. Follows the row's width, the bars it
// shows and the button's caption.
void keepCaptionBesideToolBars(QToolButton* button, QWidget* row);
// When every other action of the menu is checked and this one is not, checks only this one.
void checkOnlyOneMenuAction(QMenu* menu, QAction* action);

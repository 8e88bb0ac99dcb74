#pragma once

#include <QFont>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>

class CSVFile;
class QAction;
class QComboBox;
class QLabel;
class QLayout;
class QMenu;
class QPainter;
class QScreen;
class QSplitter;
class QTextDocument;
class QToolBar;
class QToolButton;
class QWidget;

// Free helpers shared by the windows: placement on the screen, file dialogs that remember
// their folder, CSV and PDF exports, tool-bar tidying, badge and progress icons, fonts sized
// in pixels and label pictures. GUI thread only.

// ---- Screens and placement (an area is a screen's available geometry) ----------------------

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

// ---- File dialogs and exports ---------------------------------------------------------------

// Save or open dialogs starting in the folder of the last chosen file ("fnamedialog/currentpath",
// the home folder at first) with the file name; they remember the chosen file's folder and
// return its path, or an empty text on cancel.
QString getSaveFileName(
    QWidget* parent, const QString& caption, const QString& fileName, const QString& filter);
QString getOpenFileName(
    QWidget* parent, const QString& caption, const QString& fileName, const QString& filter);
QString getFNameDialog(QWidget* parent, const QString& caption, const QString& fileName,
    const QString& filter, bool save);
// Asks for a CSV file and opens the writer on it; false on cancel or when it cannot be opened.
bool openCSV(CSVFile& file, QWidget* parent, const QString& fileName);
// Asks for a PDF file (".pdf" added when the name has no suffix) and prints the document to
// it on A4; false on cancel or when the file could not be written.
bool saveToPDF(QWidget* parent, const QString& name, QTextDocument* document);

// ---- Tool bars, menus and icons -------------------------------------------------------------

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
// Icon size 24 x 24 (large) or 16 x 16 of every tool button, or tool bar, inside the widget.
void changeToolButtonsIconsSize(QWidget* widget, bool large);
void changeToolBarIconsSize(QWidget* widget, bool large);
void restoreHiddenSeparatorsOnToolbar(QToolBar* toolBar);
// Hides separators left without neighbours after actions were hidden (read-only modes).
void removeEmptySeparatorsFromToolbar(QToolBar* toolBar);
// With keep, true at once when a visible action is checked; otherwise checks and triggers the
// first visible action. False when none is visible.
bool activateFirstvisibleAction(const QList<QAction*>& actions, bool keep);
// When every other action of the menu is checked and this one is not, checks only this one.
void checkOnlyOneMenuAction(QMenu* menu, QAction* action);
// The icon of the path, with a badge showing the count when it is 1 or more.
void setOnOffIconCounter(QAction* action, const QString& iconPath, const QSize& size, int count,
    bool whiteText, bool small);
// Paints a count badge into the top-right corner of the pixmap.
QPixmap RenderCounter(QPixmap pixmap, int count, bool whiteText, bool small);
// A round download progress icon of the size (percent limited to 0..100), cached.
QPixmap getDownloadIcon(QWidget* widget, int size, int percent, bool dark);

// ---- Small widget helpers -------------------------------------------------------------------

// The first item whose user data equals the value; -1 when none.
int findIndexForComboData(const QComboBox& box, const QVariant& value);
// Takes every item out of the layout; with deleteWidgets their widgets (and nested layouts)
// are deleted, otherwise nested layouts are emptied and widgets stay.
void clearLayout(QLayout* layout, bool deleteWidgets);
// Right-to-left when the current language asks for it.
void setRTL(QWidget* widget);
void decorateSplitter(QSplitter* splitter);
// A Yes/No question; true on Yes.
bool askQuestion(QWidget* parent, const QString& title, const QString& text);
// The one-pixel frame of pop-ups in the palette's "Light" colour.
void drawMenuFrame(QPainter* painter, const QWidget* widget);

// ---- Fonts and text pictures ----------------------------------------------------------------

// The widget's font sized so that its text is about size pixels high on any screen.
QFont setupFontSize(const QWidget* widget, int size);
int getFontPixelSize(const QFont& font, const QWidget* widget);
// The size the label's text needs at least that wide, margins included.
QSize getLabelSize(const QLabel* label, int smallestWidth);
// The label's text on a transparent picture at the device pixel ratio.
QPixmap grabLabel(const QLabel* label, int smallestWidth, double ratio);

// Flies a snapshot of one widget onto another inside the container (500 ms).
void animateOneWidgetToAnother(QWidget* container, QWidget* from, QWidget* to);

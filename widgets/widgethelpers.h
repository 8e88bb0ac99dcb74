#pragma once

#include <QMessageBox>
#include <QVariant>

class QComboBox;
class QDialog;
class QLabel;
class QLayout;
class QLineEdit;
class QPainter;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QUrl;
class QString;
class QWidget;

// Small helpers the windows share for their widgets: combo look-up, emptying layouts, layout
// direction, splitter look, panes, stacks, label texts and tab captions that give way, a yes/no
// question and the question about unsaved work, the pop-up frame and a flying snapshot. GUI
// thread only.

// The first item whose user data equals the value; -1 when none.
int findIndexForComboData(const QComboBox& box, const QVariant& value);
// Takes every item out of the layout; with deleteWidgets their widgets (and nested layouts)
// are deleted, otherwise nested layouts are emptied and widgets stay.
void clearLayout(QLayout* layout, bool deleteWidgets);
// Gives the line edit the least width that shows its placeholder text whole.
void fitPlaceholder(QLineEdit* edit);
// A search field (style class "searchedit") of a right-to-left window: the style sheet draws
// its glyph at the left, where the field's text ends, so that it covers no letter of the hint.
void placeSearchGlyph(QLineEdit* edit);
// Right-to-left when the current language asks for it; the window's combo boxes and drop-down
// buttons take the padding of the new direction.
void setRTL(QWidget* widget);
// Moves the window's modified mark "[*]" right after the text of its title: Qt hides the mark
// of an unmodified window but keeps the spaces before it, which would end the title shown.
void attachModifiedMark(QWidget* window);
void decorateSplitter(QSplitter* splitter);
// Keeps the pane at least `width` wide and never narrower than its layout needs: a splitter
// gives a pane its set minimum width and no more, so a fixed width alone would let the texts
// of a longer language be cut at the pane's edge. A smaller maximum width gives way. Follows
// the layout as it changes.
void keepLeastWidth(QWidget* pane, int width);
// Shows the plain text on one line in the room the label's layout leaves it (the label asks
// for none), cut with an ellipsis where that room is too narrow, the whole text then its tool
// tip. Follows the label's width; later texts go through here as well.
void setElidedText(QLabel* label, const QString& text);
// The stack needs the room of the page it shows, not of the widest page it hides: the hidden
// pages give way (their layouts are not even kept up to date while hidden). The page shown
// keeps its own size policy. Follows the current page.
void sizeStackByShownPage(QStackedWidget* stack);
// Keeps the tabs' captions side by side in the tab widget's width: while they do not fit on
// one line each, each caption breaks onto two lines at its middle space. Follows the width.
void keepTabCaptionsInSight(QTabWidget* tabs);
// A Yes/No question; true on Yes. A text that names files or people is asked in plain text.
bool askQuestion(QWidget* parent, const QString& title, const QString& text,
    Qt::TextFormat format = Qt::AutoText);
// What a window holding unsaved work does before it is left.
enum class UnsavedWork { Save, Discard, Cancel };
// Asks whether the unsaved work is saved before it is left: Save, Discard or Cancel (also
// Escape). Without canSave, when the work cannot be saved yet, only Discard and Cancel.
UnsavedWork askAboutUnsavedWork(
    QWidget* parent, const QString& title, const QString& text, bool canSave = true);
// For the reject() of a dialog holding unsaved work that its Accept saves: asks, accepts the
// dialog on Save, and is true when the dialog is to be rejected (Discard).
bool rejectAfterAsking(QDialog* dialog, const QString& text);
// A modal message box over the parent whose text names files or people: shown as text, never
// as markup. The button pressed.
QMessageBox::StandardButton showPlainMessage(QWidget* parent, QMessageBox::Icon icon,
    const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons = QMessageBox::Ok);
// Opens a web page in the user's browser. When no browser takes it, a warning box titled like
// the parent's window says so and shows the address, selectable, for the user to open; false
// then.
bool openWebPage(QWidget* parent, const QUrl& address);
// Opens a video file in the user's video player; when none takes it, a warning box says so and
// shows the file's path; false then.
bool openVideoFile(QWidget* parent, const QString& path);
// The one-pixel frame of pop-ups in the palette's "Light" colour.
void drawMenuFrame(QPainter* painter, const QWidget* widget);
// Flies a snapshot of one widget onto another inside the container (500 ms).
void animateOneWidgetToAnother(QWidget* container, QWidget* from, QWidget* to);

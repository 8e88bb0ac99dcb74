#pragma once

#include <QColor>
#include <QString>
#include <Qt>

class QAction;
class QBrush;
class QTextCharFormat;
class QTextEdit;
class QWidget;

// The character and paragraph commands the rich-text editors share. GUI thread only.
namespace TextFormatting {

// Merges the format into the selection (the word under the cursor when nothing is selected)
// and into the format of what is typed next.
void mergeOnWordOrSelection(QTextEdit* edit, const QTextCharFormat& format);
void applyBold(QTextEdit* edit, bool bold);
void applyItalic(QTextEdit* edit, bool italic);
// Asks for the text (or background) colour, starting from the current one, and applies it.
// An invalid colour when the dialog was cancelled.
QColor chooseColor(QTextEdit* edit, QWidget* parent, bool background);

// The colour of a format's brush; transparent for none.
QColor brushColor(const QBrush& brush);
// Underlines a tool button in the colour: the style with %1 = the colour's name; no line for a
// transparent colour.
void setColorLine(QWidget* button, const QString& style, const QColor& color);

// Checks the action of the paragraph alignment (left, centre, right, then justify); an
// alignment without any of them keeps the checked one. The justify action may be none.
void checkAlignment(Qt::Alignment alignment, QAction* left, QAction* center, QAction* right,
    QAction* justify = nullptr);

} // namespace TextFormatting

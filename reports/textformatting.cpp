/*
 * Changes text through one path: each command builds a format holding only the property it is
 * about, and merging leaves the text's other properties alone. The other helpers read a brush or
 * update buttons to match the text. No state is kept between calls.
 */
#include "reports/textformatting.h"

#include <QAction>
#include <QBrush>
#include <QColorDialog>
#include <QTextCursor>
#include <QTextEdit>

namespace TextFormatting {

void mergeOnWordOrSelection(QTextEdit* edit, const QTextCharFormat& format)
{
    // textCursor returns a copy, so selecting the word here leaves the selection the user sees
    // unchanged.
    QTextCursor cursor = edit->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    edit->mergeCurrentCharFormat(format);
}

void applyBold(QTextEdit* edit, bool bold)
{
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    mergeOnWordOrSelection(edit, format);
}

void applyItalic(QTextEdit* edit, bool italic)
{
    QTextCharFormat format;
    format.setFontItalic(italic);
    mergeOnWordOrSelection(edit, format);
}

QColor chooseColor(QTextEdit* edit, QWidget* parent, bool background)
{
    const QColor color = QColorDialog::getColor(
        background ? edit->textBackgroundColor() : edit->textColor(), parent, QString());
    if (!color.isValid())
        return color;
    QTextCharFormat format;
    if (background)
        format.setBackground(QBrush(color));
    else
        format.setForeground(QBrush(color));
    mergeOnWordOrSelection(edit, format);
    return color;
}

QColor brushColor(const QBrush& brush)
{
    return brush.style() != Qt::NoBrush ? brush.color() : QColor(Qt::transparent);
}

void setColorLine(QWidget* button, const QString& style, const QColor& color)
{
    if (!button)
        return;
    // name() gives #rrggbb without alpha, so a half-transparent colour draws a solid line. An
    // empty style sheet removes an earlier line.
    if (color.isValid() && color.alpha() != 0)
        button->setStyleSheet(style.arg(color.name()));
    else
        button->setStyleSheet(QString());
}

void checkAlignment(
    Qt::Alignment alignment, QAction* left, QAction* center, QAction* right, QAction* justify)
{
    // setChecked emits no triggered signal, so showing the state does not run the alignment
    // command.
    if (alignment & Qt::AlignLeft)
        left->setChecked(true);
    else if (alignment & Qt::AlignHCenter)
        center->setChecked(true);
    else if (alignment & Qt::AlignRight)
        right->setChecked(true);
    else if (justify && (alignment & Qt::AlignJustify))
        justify->setChecked(true);
}

} // namespace TextFormatting

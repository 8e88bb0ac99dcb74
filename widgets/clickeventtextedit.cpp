/*
 * Reports a mouse release and a loss of focus alike as clicked, in place of QTextEdit's own
 * handling.
 */
#include "widgets/clickeventtextedit.h"

ClickEventTextEdit::ClickEventTextEdit(QWidget* parent)
    : QTextEdit(parent)
{
}

void ClickEventTextEdit::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    emit clicked();
}

void ClickEventTextEdit::focusOutEvent(QFocusEvent* /*event*/)
{
    emit clicked();
}

/*
 * Draws a text with the widget style, using the palette's text colour and the enabled state.
 */
#include "widgets/simplelabel.h"

#include "app/changerule.h"

#include <QPainter>
#include <QStyle>

SimpleLabel::SimpleLabel(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::Label));
}

void SimpleLabel::setText(const QString& text)
{
    // When assign returns false, neither the signal nor a repaint follows, which also ends loops
    // between bound properties.
    if (!ChangeRule::assign(m_text, text))
        return;
    emit textChanged();
    update();
}

void SimpleLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(
        &painter, contentsRect(), Qt::AlignCenter, palette(), isEnabled(), m_text, QPalette::Text);
}

#include "widgets/simplelabel.h"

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
    if (text == m_text)
        return;
    m_text = text;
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

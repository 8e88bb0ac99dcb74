/*
 * Keeps a translucent layer fitted to its parent by filtering the parent's events: a resize is
 * copied, and an added child makes the layer raise itself again. The filter moves along when the
 * layer gets another parent. Painting puts down the tinted background, then the icon, then the
 * text.
 */
#include "widgets/overlaywidget.h"

#include "app/changerule.h"

#include <QEvent>
#include <QPainter>

OverlayWidget::OverlayWidget(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    attach();
}

void OverlayWidget::attach()
{
    if (QWidget* parent = parentWidget()) {
        parent->installEventFilter(this);
        raise();
    }
}

void OverlayWidget::setIconSize(const QSize& size)
{
    if (!ChangeRule::assign(m_iconSize, size))
        return;
    emit iconSizeChanged();
    update();
}

void OverlayWidget::setBgColor(const QColor& color)
{
    if (!ChangeRule::assign(m_bgColor, color))
        return;
    emit bgColorChanged();
    update();
}

void OverlayWidget::setAlpha(int alpha)
{
    if (!ChangeRule::assign(m_alpha, alpha))
        return;
    emit alphaChanged();
    update();
}

void OverlayWidget::setText(const QString& text)
{
    if (!ChangeRule::assign(m_text, text))
        return;
    emit textChanged();
    update();
}

void OverlayWidget::setTextColor(const QColor& color)
{
    if (!ChangeRule::assign(m_textColor, color))
        return;
    emit textColorChanged();
    update();
}

void OverlayWidget::setIcon(const QIcon& icon)
{
    m_icon = icon;
    update();
}

void OverlayWidget::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    // The filter only reports later resizes, so the size the parent already has must be taken over
    // on showing.
    if (visible && parentWidget())
        setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
}

bool OverlayWidget::event(QEvent* event)
{
    // At this event parentWidget() is still the old parent, the last chance to take the filter off
    // it; by ParentChange it is the new one, and attach() does nothing if there is none.
    if (event->type() == QEvent::ParentAboutToChange) {
        if (QWidget* parent = parentWidget())
            parent->removeEventFilter(this);
    } else if (event->type() == QEvent::ParentChange) {
        attach();
    }
    return QWidget::event(event);
}

bool OverlayWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent()) {
        if (event->type() == QEvent::Resize)
            resize(parentWidget()->size());
        else if (event->type() == QEvent::ChildAdded)
            raise();
    }
    // The parent still has to handle its own events, so none is swallowed.
    return false;
}

void OverlayWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QRect area(0, 0, width(), height());
    QColor fill = m_bgColor;
    // Replaces any alpha that m_bgColor itself carries.
    fill.setAlpha(m_alpha);
    painter.fillRect(area, fill);

    QRect textArea = area;
    if (!m_icon.isNull()) {
        // The icon is kept more solid than the background: the default alpha of 96 gives 160 /
        // 255, about 0.63, and from 191 on it is opaque. The opacity also stays in force for the
        // text below.
        painter.setOpacity(qMin(m_alpha + 64, 255) / 255.0);
        const qreal ratio = devicePixelRatioF();
        QPixmap pixmap = m_icon.pixmap(
            QSize(qRound(m_iconSize.width() * ratio), qRound(m_iconSize.height() * ratio)),
            QIcon::Normal, QIcon::Off);
        pixmap.setDevicePixelRatio(ratio);
        const QPoint topLeft(
            (width() - m_iconSize.width()) / 2, (height() - m_iconSize.height()) / 2);
        painter.drawPixmap(QRect(topLeft, m_iconSize), pixmap);
        // The text is centred in what remains under the icon: in a layer 200 high a 64 pixel icon
        // starts at 68, so the text area starts at 133.
        textArea.setTop(topLeft.y() + m_iconSize.height() + 1);
    }
    if (!m_text.isEmpty()) {
        painter.setPen(m_textColor);
        painter.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap, m_text);
    }
}

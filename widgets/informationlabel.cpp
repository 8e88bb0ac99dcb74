/*
 * Paints a background and an icon, then lets QLabel draw the text over them inside contents
 * margins that leave the icon free. setStyle() is the centre: it picks the colours, reserves the
 * icon's space and requests the repaint, and the margin, the background colours and a change of
 * layout direction are all applied by calling it again with the current style.
 */
#include "widgets/informationlabel.h"

#include "app/changerule.h"
#include "app/utilsgui.h"

#include <QEvent>
#include <QPainter>

namespace {
struct StyleColors
{
    QColor background;
    QColor border;
    QColor text;
};

// Indexed by InformationLabel::Style, so the rows must keep the order information, warning, error;
// Plain has no row.
const StyleColors Colors[3] = {
    {QColor(0xf5, 0xfb, 0xfd), QColor(0xc8, 0xde, 0xe2), QColor(0x42, 0x6a, 0x7e)},
    {QColor(0xee, 0xe0, 0xd3), QColor(0xe8, 0x7d, 0x1d), QColor(0x91, 0x63, 0x3b)},
    {QColor(0xfd, 0xf5, 0xf5), QColor(0xee, 0xd3, 0xd7), QColor(0x92, 0x3e, 0x3c)},
};

const int IconSize = 16;
const int IconSpace = 20;
} // namespace

InformationLabel::InformationLabel(QWidget* parent)
    : QLabel(parent)
{
    setWordWrap(true);
    setAutoFillBackground(false);
    m_bgColor = palette().color(QPalette::Button);
    m_borderColor = palette().color(QPalette::Light);
    // Shared by every label and read when a label first shows one.
    m_icons[Information]
        = loadPlainIconFromResource(QStringLiteral(":/images/icons/information_blue.svg"));
    m_icons[Warning] = loadPlainIconFromResource(QStringLiteral(":/images/icons/alert_yellow.svg"));
    m_icons[Error]
        = loadPlainIconFromResource(QStringLiteral(":/images/icons/alert-circle_red.svg"));
    setMargins(4);
    setStyle(Information);
}

void InformationLabel::setShowBorder(bool value)
{
    if (!ChangeRule::assign(m_showBorder, value))
        return;
    emit showBorderChanged();
    update();
}

// With margin 4, a style with an icon gets 24 pixels on the icon's side (16 for the icon, 4 as a
// gap, 4 of margin) and a minimum height of 24; Plain gets 4 and 8. Styles 0 to 2 also set the
// text colour again, so a colour from setTextColor() lasts only until the next call that ends
// here.
void InformationLabel::setStyle(Style style)
{
    m_style = style;
    if (style >= Information && style <= Error) {
        m_bgColor = Colors[style].background;
        m_borderColor = Colors[style].border;
        setTextColor(Colors[style].text);
    }
    // The icon stands where the text's lines begin: at the left, or at the right in a
    // right-to-left layout.
    const int iconSpace = style != Plain ? IconSpace : 0;
    if (isRightToLeft())
        setContentsMargins(m_margin, m_margin, m_margin + iconSpace, m_margin);
    else
        setContentsMargins(m_margin + iconSpace, m_margin, m_margin, m_margin);
    const bool withIcon = iconSpace > 0;
    setMinimumHeight((withIcon ? IconSize : 0) + 2 * m_margin);
    update();
}

void InformationLabel::setMargins(int margin)
{
    m_margin = margin;
    setStyle(m_style);
}

void InformationLabel::setBgColors(const QColor& background, const QColor& border)
{
    m_bgColor = background;
    m_borderColor = (!border.isValid() || border == QColor(Qt::transparent)) ? background : border;
    setStyle(m_style);
}

void InformationLabel::setTextColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

// Reacts to the layout direction alone: setStyle() may itself change the palette, and answering
// that event with setStyle() too would make the two call each other.
void InformationLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        setStyle(m_style);
}

void InformationLabel::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before QLabel::paintEvent() opens its own on the same
        // widget.
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        const QRectF area = rect();
        if (m_showBorder) {
            painter.setPen(m_borderColor);
            painter.setBrush(m_bgColor);
            const qreal ratio = devicePixelRatioF();
            // One device pixel, but at least half of none is lost: ratio 2 gives 0.5 and ratio 1
            // gives 1, so the frame's line stays inside the widget.
            const qreal inset = ratio < 1.0 ? 1.0 : 1.0 / ratio;
            painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), 2, 2);
        } else {
            painter.fillRect(area, m_bgColor);
        }
        if (m_style >= Information && m_style <= Error) {
            const int left = isRightToLeft() ? width() - m_margin - IconSize : m_margin;
            const QRect iconRect(left, m_margin - 1, IconSize, IconSize);
            m_icons[m_style].paint(&painter, iconRect);
        }
    }
    QLabel::paintEvent(event);
}

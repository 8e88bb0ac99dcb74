/*
 * Joins a button to the pop-up it owns. Releasing the mouse opens the pop-up, and a choice made
 * there returns through onPopupSelected, which updates the swatch before it emits colorChanged, so
 * receivers already read the new colour from the button.
 */
#include "widgets/rcolorpicker.h"

#include "app/utilsgui.h"
#include "widgets/rcolorpickerpopup.h"

#include <QMouseEvent>

namespace {
const int LeastWidth = 80;
} // namespace

RColorPicker::RColorPicker(QWidget* parent)
    : QToolButton(parent)
    , m_popup(new RColorPickerPopup(this))
{
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setText(tr("Select..."));
    connect(m_popup, &RColorPickerPopup::selected, this, &RColorPicker::onPopupSelected);
}

QSize RColorPicker::minimumSizeHint() const
{
    return sizeHint().expandedTo(QSize(LeastWidth, 0));
}

void RColorPicker::setColor(const QColor& color)
{
    m_color = color;
    setIcon(iconFromColor(color, 16));
}

void RColorPicker::onPopupSelected(const QColor& color)
{
    setColor(color);
    emit colorChanged(color);
}

void RColorPicker::setCustomColorList(const QVector<QColor>& colors)
{
    m_popup->setCustomColorList(colors);
}

void RColorPicker::setButtonKeyVisible(bool visible)
{
    m_popup->setButtonKeyVisible(visible);
}

void RColorPicker::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class finishes the click first, before the pop-up takes over the mouse.
    QToolButton::mouseReleaseEvent(event);
    // The pop-up is a window of its own, so the button's lower left corner is turned into screen
    // coordinates.
    m_popup->move(mapToGlobal(QPoint(0, height())));
    m_popup->setWindowFlags(Qt::Popup);
    m_popup->show();
}

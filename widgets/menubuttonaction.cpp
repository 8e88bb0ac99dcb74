#include "widgets/menubuttonaction.h"

#include <QToolButton>

MenuButtonAction::MenuButtonAction(
    QWidget* parent, QMenu* menu, const QIcon& icon, const QString& text)
    : QWidgetAction(parent)
    , m_menu(menu)
    , m_icon(icon)
    , m_text(text)
{
    // The action's own caption: a tool bar that gives way shows only the button's icon, with
    // the caption as its tool tip, as it does with its other captioned actions.
    setText(text);
}

QWidget* MenuButtonAction::createWidget(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(m_text);
    button->setToolTip(m_text);
    button->setIcon(m_icon);
    button->setIconSize(QSize(16, 16));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setMenu(m_menu);
    m_button = button;
    return button;
}

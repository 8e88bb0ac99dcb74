#include "widgets/menubuttonaction.h"

#include <QToolButton>

MenuButtonAction::MenuButtonAction(
    QWidget* parent, QMenu* menu, const QIcon& icon, const QString& text)
    : QWidgetAction(parent)
    , m_menu(menu)
    , m_icon(icon)
    , m_text(text)
{
}

QWidget* MenuButtonAction::createWidget(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(m_text);
    button->setIcon(m_icon);
    button->setIconSize(QSize(16, 16));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setMenu(m_menu);
    m_button = button;
    return button;
}

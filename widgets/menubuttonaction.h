#pragma once

#include <QIcon>
#include <QPointer>
#include <QWidgetAction>

class QMenu;
class QToolButton;

// A tool-bar action shown as a tool button with icon, text and an instantly opening menu;
// every tool bar it is added to gets its own button sharing the menu. The action carries the
// text as well, so that a tool bar's caption keeper counts the button as a captioned one.
class MenuButtonAction : public QWidgetAction
{
    Q_OBJECT

public:
    MenuButtonAction(QWidget* parent, QMenu* menu, const QIcon& icon, const QString& text);

    QToolButton* button() const { return m_button; }

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    QPointer<QToolButton> m_button;
    QMenu* m_menu;
    QIcon m_icon;
    QString m_text;
};

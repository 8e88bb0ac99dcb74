#include "widgets/toolbaractions.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {
const char* const ClassProperty = "class";
const QString LeftBorder = QStringLiteral("left_border");

bool s_largeToolIcons = false;

QSize iconSize(bool large)
{
    return large ? QSize(24, 24) : QSize(16, 16);
}
} // namespace

void setLargeToolIcons(bool large)
{
    s_largeToolIcons = large;
}

bool largeToolIcons()
{
    return s_largeToolIcons;
}

QSize toolIconSize()
{
    return iconSize(s_largeToolIcons);
}

QToolButton* addActionToToolBar(
    QToolBar* toolBar, QAction* action, const QString& className, Qt::ToolButtonStyle style)
{
    toolBar->addAction(action);
    const QList<QWidget*> widgets = action->associatedWidgets();
    for (QWidget* widget : widgets) {
        if (auto* button = qobject_cast<QToolButton*>(widget)) {
            button->setToolButtonStyle(style);
            if (!className.isEmpty())
                button->setProperty(ClassProperty, className);
        }
    }
    return widgets.isEmpty() ? nullptr : qobject_cast<QToolButton*>(widgets.last());
}

QWidget* addSpacerToToolBar(QToolBar* toolBar, QAction* before, int width)
{
    auto* spacer = new QWidget(toolBar);
    if (width <= 0) {
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    } else {
        spacer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        spacer->setFixedWidth(width);
    }
    spacer->show();
    if (before)
        toolBar->insertWidget(before, spacer);
    else
        toolBar->addWidget(spacer);
    return spacer;
}

void correctToolBar(QToolBar* toolBar, bool markFirst)
{
    const QList<QToolButton*> buttons = toolBar->findChildren<QToolButton*>();
    for (QToolButton* button : buttons) {
        if (button->defaultAction() && !button->defaultAction()->isVisible())
            continue;
        QString classes = button->property(ClassProperty).toString();
        if (markFirst && button->objectName() != QLatin1String("qt_toolbar_ext_button")) {
            if (!classes.contains(LeftBorder))
                button->setProperty(
                    ClassProperty, (classes + QLatin1Char(' ') + LeftBorder).trimmed());
            markFirst = false;
        } else if (classes.contains(LeftBorder)) {
            classes.remove(LeftBorder);
            button->setProperty(ClassProperty, classes.trimmed());
        }
    }
    // Setting a style sheet makes the style sheets look at the changed classes again.
    toolBar->setStyleSheet(QStringLiteral("/* */"));
}

void changeToolButtonsIconsSize(QWidget* widget, bool large)
{
    const QList<QToolButton*> buttons = widget->findChildren<QToolButton*>();
    for (QToolButton* button : buttons)
        button->setIconSize(iconSize(large));
}

void changeToolBarIconsSize(QWidget* widget, bool large)
{
    const QList<QToolBar*> bars = widget->findChildren<QToolBar*>();
    for (QToolBar* bar : bars)
        bar->setIconSize(iconSize(large));
}

void restoreHiddenSeparatorsOnToolbar(QToolBar* toolBar)
{
    const QList<QAction*> actions = toolBar->actions();
    for (QAction* action : actions) {
        if (action->isSeparator() && !action->isVisible())
            action->setVisible(true);
    }
}

void removeEmptySeparatorsFromToolbar(QToolBar* toolBar)
{
    QList<QAction*> visible;
    const QList<QAction*> actions = toolBar->actions();
    for (QAction* action : actions) {
        if (action->isVisible())
            visible.append(action);
    }
    bool firstHidden = false;
    for (int i = 0; i + 1 < visible.size(); ++i) {
        QAction* current = visible.at(i);
        QAction* next = visible.at(i + 1);
        if (!current->isSeparator())
            continue;
        if (next->isSeparator()) {
            current->setVisible(false);
            if (i + 1 == visible.size() - 1)
                next->setVisible(false);
        } else if (!firstHidden) {
            current->setVisible(false);
            firstHidden = true;
        }
    }
}

bool activateFirstvisibleAction(const QList<QAction*>& actions, bool keep)
{
    if (keep) {
        for (QAction* action : actions) {
            if (action->isVisible() && action->isChecked())
                return true;
        }
    }
    for (QAction* action : actions) {
        if (!action->isVisible())
            continue;
        // Triggering toggles a checkable action, except the checked action of an exclusive
        // group: it must end checked either way.
        const QActionGroup* group = action->actionGroup();
        const bool heldByGroup = group
            && group->exclusionPolicy() == QActionGroup::ExclusionPolicy::Exclusive
            && group->checkedAction() == action;
        if (action->isChecked() && !heldByGroup)
            action->setChecked(false);
        action->trigger();
        return true;
    }
    return false;
}

void checkOnlyOneMenuAction(QMenu* menu, QAction* action)
{
    if (!menu || !action || action->isChecked())
        return;
    const QList<QAction*> actions = menu->actions();
    for (QAction* other : actions) {
        if (other != action && !other->isSeparator() && !other->isChecked())
            return;
    }
    for (QAction* other : actions) {
        if (!other->isSeparator())
            other->setChecked(false);
    }
    action->setChecked(true);
}

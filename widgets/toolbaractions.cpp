#include "widgets/toolbaractions.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Gives the buttons of a tool bar their captions while all of them fit, and shows only their
// icons (the caption stays their tool tip) while they do not. Every button keeps its width
// whichever action is checked, so the actions keep their places: a click on a tab never moves
// the tabs beside it. A button keeps its own style while it shows its caption.
class CaptionKeeper : public QObject
{
public:
    static constexpr char Name[] = "captionKeeper";

    explicit CaptionKeeper(QToolBar* bar)
        : QObject(bar)
        , m_bar(bar)
        , m_watched(bar)
    {
        setObjectName(QLatin1String(Name));
        bar->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Compared as a plain object: while the bar is destroyed it is no tool bar any more.
        if (watched == m_watched
            && (event->type() == QEvent::Resize || event->type() == QEvent::Show
                || event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionChanged
                || event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
            fit();
        return false;
    }

    void fit()
    {
        if (m_fitting || !m_bar || !m_bar->isVisible())
            return;
        m_fitting = true;
        // The width every caption needs: each button's hint in its own style with a caption
        // (the style it had when first seen here).
        int needed = 0;
        QList<QToolButton*> buttons;
        for (QAction* action : m_bar->actions()) {
            QWidget* widget = m_bar->widgetForAction(action);
            if (!action->isVisible() || !widget)
                continue;
            auto* button = qobject_cast<QToolButton*>(widget);
            if (button && !action->text().isEmpty()) {
                if (!button->property(StyleProperty).isValid())
                    button->setProperty(StyleProperty, int(button->toolButtonStyle()));
                const Qt::ToolButtonStyle was = button->toolButtonStyle();
                button->setToolButtonStyle(captionStyle(button));
                needed += button->sizeHint().width();
                button->setToolButtonStyle(was);
                buttons << button;
            } else {
                needed += widget->sizeHint().width();
            }
        }
        const int spacing = m_bar->layout() ? m_bar->layout()->spacing() : 0;
        const QMargins margins = m_bar->contentsMargins();
        const int frame
            = spacing * (m_bar->actions().size() + 1) + margins.left() + margins.right();
        const bool captions = needed + frame <= m_bar->width();
        for (QToolButton* button : qAsConst(buttons))
            button->setToolButtonStyle(captions ? captionStyle(button) : Qt::ToolButtonIconOnly);
        m_fitting = false;
    }

private:
    // The property that keeps a button's own style.
    static constexpr char StyleProperty[] = "captionStyle";

    static Qt::ToolButtonStyle captionStyle(const QToolButton* button)
    {
        return Qt::ToolButtonStyle(button->property(StyleProperty).toInt());
    }

    QPointer<QToolBar> m_bar;
    const QObject* m_watched;
    bool m_fitting = false;
};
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
    bool restyle = false;
    const auto setClasses = [&restyle](QToolButton* button, const QString& classes) {
        button->setProperty(ClassProperty, classes);
        // A button not polished yet reads its classes when it is.
        restyle = restyle || button->testAttribute(Qt::WA_WState_Polished);
    };
    for (QToolButton* button : buttons) {
        if (button->defaultAction() && !button->defaultAction()->isVisible())
            continue;
        QString classes = button->property(ClassProperty).toString();
        if (markFirst && button->objectName() != QLatin1String("qt_toolbar_ext_button")) {
            if (!classes.contains(LeftBorder))
                setClasses(button, (classes + QLatin1Char(' ') + LeftBorder).trimmed());
            markFirst = false;
        } else if (classes.contains(LeftBorder)) {
            classes.remove(LeftBorder);
            setClasses(button, classes.trimmed());
        }
    }
    // Setting a style sheet makes the style sheets look at the changed classes again. It
    // polishes the whole tool bar anew (and again whenever the bar moves to another parent),
    // so only when a button already styled changed.
    if (restyle)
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

void keepToolBarActionsInSight(QToolBar* toolBar)
{
    if (!toolBar
        || toolBar->findChild<QObject*>(
            QLatin1String(CaptionKeeper::Name), Qt::FindDirectChildrenOnly))
        return;
    auto* keeper = new CaptionKeeper(toolBar);
    keeper->fit();
}

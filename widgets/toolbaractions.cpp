#include "widgets/toolbaractions.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>

namespace {

// The property that keeps a button's own style with its caption (the style it had when first
// measured here).
constexpr char StyleProperty[] = "captionStyle";

Qt::ToolButtonStyle captionStyle(QToolButton* button)
{
    if (!button->property(StyleProperty).isValid())
        button->setProperty(StyleProperty, int(button->toolButtonStyle()));
    return Qt::ToolButtonStyle(button->property(StyleProperty).toInt());
}

// The width the button needs in the style, whichever it shows now.
int buttonWidth(QToolButton* button, Qt::ToolButtonStyle style)
{
    const Qt::ToolButtonStyle was = button->toolButtonStyle();
    if (was == style)
        return button->sizeHint().width();
    button->setToolButtonStyle(style);
    const int width = button->sizeHint().width();
    button->setToolButtonStyle(was);
    return width;
}

// The button of a visible action with a caption; none for any other action.
QToolButton* captionedButton(QToolBar* bar, QAction* action)
{
    if (!action->isVisible() || action->text().isEmpty())
        return nullptr;
    return qobject_cast<QToolButton*>(bar->widgetForAction(action));
}

// The width the bar needs to show its visible actions, the buttons of the first `captioned`
// actions with their captions and the others with only their icons.
int barNeed(QToolBar* bar, int captioned)
{
    int needed = 0;
    const QList<QAction*> actions = bar->actions();
    for (int i = 0; i < actions.size(); ++i) {
        QAction* action = actions.at(i);
        QWidget* widget = bar->widgetForAction(action);
        if (!action->isVisible() || !widget)
            continue;
        if (QToolButton* button = captionedButton(bar, action)) {
            needed += buttonWidth(
                button, i < captioned ? captionStyle(button) : Qt::ToolButtonIconOnly);
        } else {
            needed += widget->sizeHint().width();
        }
    }
    const int spacing = bar->layout() ? bar->layout()->spacing() : 0;
    const QMargins margins = bar->contentsMargins();
    return needed + spacing * (actions.size() + 1) + margins.left() + margins.right();
}

// The width a separator keeps in a bar whose icons alone do not fit: a gap between the groups
// of buttons, without the line.
constexpr int ClosedSeparatorWidth = 3;

// Whether the separators of the bar are closed up to gaps.
bool closedUp(QToolBar* bar)
{
    for (QAction* action : bar->actions()) {
        const QWidget* widget = action->isSeparator() ? bar->widgetForAction(action) : nullptr;
        if (widget)
            return widget->maximumWidth() == ClosedSeparatorWidth;
    }
    return false;
}

// Closes the bar's separators up to gaps, or opens them again; true when that changed them.
bool closeUpSeparators(QToolBar* bar, bool close)
{
    if (closedUp(bar) == close)
        return false;
    for (QAction* action : bar->actions()) {
        if (QWidget* widget = action->isSeparator() ? bar->widgetForAction(action) : nullptr)
            widget->setMaximumWidth(close ? ClosedSeparatorWidth : QWIDGETSIZE_MAX);
    }
    return true;
}

// Where the far part of a bar begins: after its last expanding spacer (addSpacerToToolBar
// with no width), at the bar's end when it has none.
int farPartStart(QToolBar* bar)
{
    const QList<QAction*> actions = bar->actions();
    for (int i = actions.size() - 1; i >= 0; --i) {
        const QWidget* widget = bar->widgetForAction(actions.at(i));
        if (widget && widget->metaObject() == &QWidget::staticMetaObject
            && (widget->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag))
            return i + 1;
    }
    return actions.size();
}

// Lays the widget out at once when a keeper changed the style of a button in it: the button
// then has the room of its new style as soon as the event that asked for it has been handled,
// not only after the layout request it posted. A button the bar had put out of sight asks
// for no new layout when its style changes: the layout is told here.
void layOutNow(QWidget* widget)
{
    if (QLayout* layout = widget->layout()) {
        layout->invalidate();
        layout->activate();
    }
}

// Gives the buttons of a tool bar their captions while all of them fit, and shows only their
// icons (the caption stays their tool tip) while they do not; where the icons alone do not
// fit either, its separators close up to narrow gaps. A bar that an expanding spacer
// parts gives way from its far end: the buttons beyond the spacer show only their icons before
// those ahead of it lose their captions, which keep them while they fit beside those icons.
// Every button keeps its width whichever action is checked, so the actions keep their places:
// a click on a tab never moves the tabs beside it. A button keeps its own style while it shows
// its caption.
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
        const QList<QAction*> actions = m_bar->actions();
        const int width = m_bar->width();
        const int farStart = farPartStart(m_bar);
        int captioned = actions.size();
        if (barNeed(m_bar, captioned) > width)
            captioned
                = farStart < actions.size() && barNeed(m_bar, farStart) <= width ? farStart : 0;
        // Where even the icons do not fit, the separators make room before any action goes out
        // of sight (the bar is measured with them open: their hints stay as they were).
        bool changed = closeUpSeparators(m_bar, captioned == 0 && barNeed(m_bar, 0) > width);
        for (int i = 0; i < actions.size(); ++i) {
            QToolButton* button = captionedButton(m_bar, actions.at(i));
            if (!button)
                continue;
            const Qt::ToolButtonStyle style
                = i < captioned ? captionStyle(button) : Qt::ToolButtonIconOnly;
            changed = changed || button->toolButtonStyle() != style;
            button->setToolButtonStyle(style);
        }
        if (changed)
            layOutNow(m_bar);
        m_fitting = false;
    }

private:
    QPointer<QToolBar> m_bar;
    const QObject* m_watched;
    bool m_fitting = false;
};

// Gives a button beside the tool bars of a row its caption while the bars' actions fit beside
// it as icons, and only its icon (the caption becomes its tool tip) while they do not: the
// actions of the bars stay in sight before the button's caption does. Neither the bars' nor
// the button's present style counts, so the answer does not swing. It answers in the event
// that changed the row, once the row's layout has handled it, and lays the row out anew:
// whenever that event has been handled, the button shows what the row's width allows.
class BesideBarsKeeper : public QObject
{
public:
    BesideBarsKeeper(QToolButton* button, QWidget* row)
        : QObject(button)
        , m_button(button)
        , m_row(row)
        , m_watched(row)
        , m_ownToolTip(button->toolTip())
    {
        row->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A bar shown or hidden and the button's new caption ask the row for a new layout. The
        // row's own layout has handled each of these events before an event filter sees it.
        if (watched == m_watched
            && (event->type() == QEvent::Resize || event->type() == QEvent::Show
                || event->type() == QEvent::LayoutRequest))
            fit();
        return false;
    }

    void fit()
    {
        if (m_fitting || !m_button || !m_row || !m_row->isVisible())
            return;
        QRect room = m_row->contentsRect();
        if (const QLayout* layout = m_row->layout())
            room = room.marginsRemoved(layout->contentsMargins());
        QList<QToolBar*> bars;
        QString state = QStringLiteral("%1|%2|%3|%4")
                            .arg(room.width())
                            .arg(m_button->text(), m_button->font().key())
                            .arg(m_button->iconSize().width());
        for (QToolBar* bar : m_row->findChildren<QToolBar*>()) {
            if (!bar->isVisibleTo(m_row))
                continue;
            bars << bar;
            int shown = 0;
            for (const QAction* action : bar->actions())
                shown += action->isVisible() ? 1 : 0;
            state += QStringLiteral("|%1:%2:%3")
                         .arg(quintptr(bar))
                         .arg(shown)
                         .arg(bar->iconSize().width());
        }
        // Measuring changes the buttons' styles for a moment, which asks the row for a layout
        // again: nothing is measured again until something the answer depends on changed.
        if (state == m_state)
            return;
        m_state = state;
        m_fitting = true;
        const int width = m_row->width();
        int needed = buttonWidth(m_button, captionStyle(m_button));
        for (QToolBar* bar : qAsConst(bars))
            needed += barNeed(bar, 0);
        const bool caption = needed <= room.width();
        const Qt::ToolButtonStyle style = caption ? captionStyle(m_button) : Qt::ToolButtonIconOnly;
        if (m_button->toolButtonStyle() != style) {
            m_button->setToolButtonStyle(style);
            layOutNow(m_row);
        }
        QString tip = m_ownToolTip;
        if (!caption && tip.isEmpty())
            tip = QString(m_button->text()).remove(QRegularExpression(QStringLiteral("&(?!&)")));
        if (m_button->toolTip() != tip)
            m_button->setToolTip(tip);
        m_fitting = false;
        // A row that is a window of its own may have taken another width from that layout.
        if (m_row->width() != width)
            fit();
    }

private:
    QPointer<QToolButton> m_button;
    QPointer<QWidget> m_row;
    const QObject* m_watched;
    const QString m_ownToolTip;
    QString m_state;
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

void keepCaptionBesideToolBars(QToolButton* button, QWidget* row)
{
    if (!button || !row)
        return;
    auto* keeper = new BesideBarsKeeper(button, row);
    keeper->fit();
}

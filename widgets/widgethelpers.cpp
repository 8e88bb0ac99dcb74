#include "widgets/widgethelpers.h"

#include "app/utils.h"
#include "widgets/multicolumnpopupbutton.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPropertyAnimation>
#include <QRegularExpression>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>

int findIndexForComboData(const QComboBox& box, const QVariant& value)
{
    for (int i = 0; i < box.count(); ++i) {
        if (box.itemData(i, Qt::UserRole) == value)
            return i;
    }
    return -1;
}

void clearLayout(QLayout* layout, bool deleteWidgets)
{
    if (!layout)
        return;
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (deleteWidgets)
            delete item->widget();
        else if (QLayout* nested = item->layout())
            clearLayout(nested, false);
        delete item;
    }
    layout->invalidate();
}

void attachModifiedMark(QWidget* window)
{
    QString title = window->windowTitle();
    title.replace(QRegularExpression(QStringLiteral("\\s+\\[\\*\\]")), QStringLiteral("[*]"));
    window->setWindowTitle(title);
}

namespace {
// The style sheets pad combo boxes and drop-down buttons on the side of their arrow, by a rule
// on the layout direction; such rules are matched when a widget is polished, so a widget
// polished in the other direction keeps the old padding until it is polished again.
void restyleForDirection(QWidget* widget)
{
    QList<QWidget*> widgets = widget->findChildren<QWidget*>();
    widgets.prepend(widget);
    for (QWidget* each : qAsConst(widgets)) {
        auto* combo = qobject_cast<QComboBox*>(each);
        if (!each->testAttribute(Qt::WA_WState_Polished)
            || (!combo && !qobject_cast<MultiColumnPopupButton*>(each)))
            continue;
        each->style()->unpolish(each);
        each->style()->polish(each);
        each->updateGeometry();
        each->update();
        if (combo) {
            // The combo box places its edit field and turns its line edit and list only when
            // its style changes.
            QEvent changed(QEvent::StyleChange);
            QApplication::sendEvent(combo, &changed);
        }
    }
}
} // namespace

void setRTL(QWidget* widget)
{
    const bool rtl = QCoreApplication::translate("QApplication", "QT_LAYOUT_DIRECTION")
        == QLatin1String("RTL");
    QApplication::setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    if (!widget)
        return;
    widget->setLayoutDirection(QApplication::layoutDirection());
    restyleForDirection(widget);
}

void decorateSplitter(QSplitter* splitter)
{
    splitter->setOpaqueResize(true);
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(7);
}

namespace {

// Sets its pane's minimum width to the larger of the fixed width and its layout's need each
// time the layout asks to be worked out again; a smaller maximum width gives way.
class LeastWidthKeeper : public QObject
{
public:
    LeastWidthKeeper(QWidget* pane, int width)
        : QObject(pane)
        , m_pane(pane)
        , m_width(width)
    {
        pane->installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_pane && event->type() == QEvent::LayoutRequest)
            apply();
        return false;
    }

private:
    void apply()
    {
        const QLayout* layout = m_pane->layout();
        const int width = qMax(m_width, layout ? layout->totalMinimumSize().width() : 0);
        if (m_pane->minimumWidth() != width)
            m_pane->setMinimumWidth(width);
        if (m_pane->maximumWidth() < width)
            m_pane->setMaximumWidth(width);
    }

    QWidget* m_pane;
    int m_width;
};

// Keeps a label's whole text and shows as much of it as the label's width holds, the whole
// text as the tool tip while it is cut.
class ElidedText : public QObject
{
public:
    static constexpr char Name[] = "elidedText";

    explicit ElidedText(QLabel* label)
        : QObject(label)
        , m_label(label)
    {
        setObjectName(QLatin1String(Name));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(false);
        label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
        label->installEventFilter(this);
    }

    void setText(const QString& text)
    {
        m_text = text;
        apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_label
            && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange
                || event->type() == QEvent::StyleChange))
            apply();
        return false;
    }

private:
    void apply()
    {
        const int room
            = m_label->contentsRect().width() - 2 * m_label->margin() - qMax(0, m_label->indent());
        const QString shown = m_label->fontMetrics().elidedText(m_text, Qt::ElideRight, room);
        if (m_label->text() != shown)
            m_label->setText(shown);
        const QString tip = shown == m_text ? QString() : m_text;
        if (m_label->toolTip() != tip)
            m_label->setToolTip(tip);
    }

    QLabel* m_label;
    QString m_text;
};

// Gives the hidden pages of a stack the policy that leaves them out of its size, the page
// shown its own, and has the layouts of that page worked out anew when it is shown.
class ShownPageSizer : public QObject
{
public:
    explicit ShownPageSizer(QStackedWidget* stack)
        : QObject(stack)
        , m_stack(stack)
    {
        stack->installEventFilter(this);
        connect(stack, &QStackedWidget::currentChanged, this, &ShownPageSizer::follow);
        follow();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_stack && event->type() == QEvent::Show)
            refresh();
        return false;
    }

private:
    static constexpr char OwnPolicy[] = "stackPagePolicy";

    void follow()
    {
        for (int i = 0; i < m_stack->count(); ++i) {
            QWidget* page = m_stack->widget(i);
            if (!page->property(OwnPolicy).isValid())
                page->setProperty(OwnPolicy, QVariant::fromValue(page->sizePolicy()));
            if (page == m_stack->currentWidget())
                page->setSizePolicy(page->property(OwnPolicy).value<QSizePolicy>());
            else
                page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        }
        refresh();
    }

    // A widget that changed while its page was hidden told only its own layout: the layouts
    // and the sizes kept for the widgets around it stay as they were until they are worked
    // out anew, and a window that reads them before then would take the old room.
    void refresh()
    {
        QWidget* page = m_stack->currentWidget();
        if (!page)
            return;
        for (QLayout* layout : page->findChildren<QLayout*>())
            layout->invalidate();
        for (QWidget* widget : page->findChildren<QWidget*>())
            widget->updateGeometry();
        for (QWidget* step = page; step; step = step->isWindow() ? nullptr : step->parentWidget())
            step->updateGeometry();
    }

    QStackedWidget* m_stack;
};

// Breaks the captions of a tab widget's tabs onto two lines while they do not all fit side by
// side on one line each, and joins them again once they do.
class TabCaptionKeeper : public QObject
{
    static constexpr int TightTabPadding = 4;

public:
    explicit TabCaptionKeeper(QTabWidget* tabs)
        : QObject(tabs)
        , m_tabs(tabs)
        , m_bar(tabs->tabBar())
    {
        tabs->installEventFilter(this);
        tabs->tabBar()->installEventFilter(this);
        fit(false);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Compared as plain objects: while the widgets are destroyed they are no tabs any more.
        if (watched != m_tabs && watched != m_bar)
            return false;
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            fit(false);
        else if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            fit(true);
        return false;
    }

private:
    // The caption broken at the space nearest its middle; as it is without a space.
    static QString twoLines(const QString& caption)
    {
        const int middle = caption.size() / 2;
        const int before = caption.lastIndexOf(QLatin1Char(' '), middle);
        const int after = caption.indexOf(QLatin1Char(' '), middle);
        int at = before;
        if (after >= 0 && (before < 0 || after - middle < middle - before))
            at = after;
        if (at < 0)
            return caption;
        QString broken = caption;
        broken[at] = QLatin1Char('\n');
        return broken;
    }

    // The width the captions need on one line is measured with them on one line and in the
    // bar's own style, and kept while they are broken (whose narrower sides would hide it).
    void fit(bool restyled)
    {
        if (m_fitting)
            return;
        m_fitting = true;
        if (restyled || !m_broken) {
            setBroken(false);
            m_oneLine = m_tabs->tabBar()->sizeHint().width();
        }
        setBroken(m_oneLine > m_tabs->width());
        m_fitting = false;
    }

    void setBroken(bool broken)
    {
        QTabBar* bar = m_tabs->tabBar();
        for (int i = 0; i < bar->count(); ++i) {
            const QString caption = bar->tabText(i).replace(QLatin1Char('\n'), QLatin1Char(' '));
            const QString wanted = broken ? twoLines(caption) : caption;
            if (bar->tabText(i) != wanted)
                bar->setTabText(i, wanted);
        }
        // A tab is one line high whatever its caption: two lines need the room asked for. Their
        // sides come closer too, as the tabs are short of room.
        const QString sheet = broken
            ? QStringLiteral("QTabBar::tab { min-height: %1px; padding-left: %2px; "
                             "padding-right: %2px; }")
                  .arg(2 * bar->fontMetrics().lineSpacing())
                  .arg(TightTabPadding)
            : QString();
        if (bar->styleSheet() != sheet)
            bar->setStyleSheet(sheet);
        m_broken = broken;
    }

    QTabWidget* m_tabs;
    const QObject* m_bar;
    int m_oneLine = 0;
    bool m_broken = false;
    bool m_fitting = false;
};

} // namespace

void keepLeastWidth(QWidget* pane, int width)
{
    new LeastWidthKeeper(pane, width);
}

void keepTabCaptionsInSight(QTabWidget* tabs)
{
    new TabCaptionKeeper(tabs);
}

void setElidedText(QLabel* label, const QString& text)
{
    auto* elided = label->findChild<ElidedText*>(
        QLatin1String(ElidedText::Name), Qt::FindDirectChildrenOnly);
    if (!elided)
        elided = new ElidedText(label);
    elided->setText(text);
}

void sizeStackByShownPage(QStackedWidget* stack)
{
    new ShownPageSizer(stack);
}

bool askQuestion(QWidget* parent, const QString& title, const QString& text, Qt::TextFormat format)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(format);
    return box.exec() == QMessageBox::Yes;
}

UnsavedWork askAboutUnsavedWork(
    QWidget* parent, const QString& title, const QString& text, bool canSave)
{
    QMessageBox box(QMessageBox::Warning, title, text,
        (canSave ? QMessageBox::Save : QMessageBox::NoButton) | QMessageBox::Discard
            | QMessageBox::Cancel,
        parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(canSave ? QMessageBox::Save : QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return UnsavedWork::Save;
    case QMessageBox::Discard:
        return UnsavedWork::Discard;
    default:
        return UnsavedWork::Cancel;
    }
}

bool rejectAfterAsking(QDialog* dialog, const QString& text)
{
    switch (askAboutUnsavedWork(dialog, dialog->windowTitle(), text)) {
    case UnsavedWork::Save:
        dialog->accept();
        return false;
    case UnsavedWork::Discard:
        return true;
    case UnsavedWork::Cancel:
        break;
    }
    return false;
}

QMessageBox::StandardButton showPlainMessage(QWidget* parent, QMessageBox::Icon icon,
    const QString& title, const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    return QMessageBox::StandardButton(box.exec());
}

void drawMenuFrame(QPainter* painter, const QWidget* widget)
{
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(widget->palette().color(QPalette::Light));
    painter->drawRect(widget->rect().adjusted(0, 0, -1, -1));
    painter->restore();
}

void animateOneWidgetToAnother(QWidget* container, QWidget* from, QWidget* to)
{
    auto* snapshot = new QLabel(container);
    snapshot->setGeometry(from->geometry());
    snapshot->setPixmap(from->grab());
    snapshot->setScaledContents(true);
    snapshot->move(container->mapFromGlobal(from->mapToGlobal(QPoint(0, 0))));
    snapshot->raise();
    snapshot->show();

    // A child of the snapshot: a container closed before the end takes both along.
    auto* animation = new QPropertyAnimation(snapshot, "geometry", snapshot);
    animation->setDuration(500);
    animation->setStartValue(snapshot->geometry());
    animation->setEndValue(
        QRect(container->mapFromGlobal(to->mapToGlobal(QPoint(0, 0))), to->size()));
    animation->setEasingCurve(QEasingCurve::OutSine);
    QObject::connect(animation, &QPropertyAnimation::finished, snapshot, &QObject::deleteLater);
    animation->start();
}

namespace {
// Hands the address to the desktop; when nothing takes it, a warning box titled like the parent's
// window says so and shows what to open, selectable.
bool openOrTell(QWidget* parent, const QUrl& address, const QString& failure, const QString& shown,
    const char* boxName)
{
    if (QDesktopServices::openUrl(address))
        return true;
    QMessageBox box(QMessageBox::Warning, parent ? parent->window()->windowTitle() : QString(),
        failure, QMessageBox::Ok, parent);
    box.setObjectName(QLatin1String(boxName));
    box.setInformativeText(shown);
    // A path or an address is shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
    return false;
}
} // namespace

bool openWebPage(QWidget* parent, const QUrl& address)
{
    return openOrTell(parent, address,
        QCoreApplication::translate(
            "common", "No web browser could open the page. Please open this address yourself:"),
        address.toString(), "NoBrowserMessage");
}

bool openVideoFile(QWidget* parent, const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    return openOrTell(parent, QUrl::fromLocalFile(absolute),
        QCoreApplication::translate(
            "common", "No video player could open the video. Please open this file yourself:"),
        shownPath(absolute), "NoPlayerMessage");
}

void placeSearchGlyph(QLineEdit* edit)
{
    const bool rightToLeft = edit->isRightToLeft();
    if (edit->property("rtl").toBool() == rightToLeft)
        return;
    edit->setProperty("rtl", rightToLeft);
    // Style sheet rules on properties are matched when the widget is polished.
    edit->style()->unpolish(edit);
    edit->style()->polish(edit);
}

void fitPlaceholder(QLineEdit* edit)
{
    if (!edit || edit->placeholderText().isEmpty())
        return;
    edit->ensurePolished();
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = QRect(0, 0, 1000, edit->sizeHint().height());
    option.lineWidth = edit->hasFrame()
        ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
        : 0;
    const QRect contents
        = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    // The line edit keeps two pixels of room on each side of its text.
    const int width = QFontMetrics(edit->font()).horizontalAdvance(edit->placeholderText())
        + option.rect.width() - contents.width() + margins.left() + margins.right() + 4 + 1;
    edit->setMinimumWidth(width);
}

/*
 * Measures a shown window for texts and pictures that do not fit, and returns the findings as
 * lines of text. findings() compares the window's size with the room given, then walks the window
 * and its visible descendants, hands those of a known kind to a check of their own, and tests them
 * all for clipping by an ancestor and for overlaps within their layout. A last pass looks at the
 * text runs PaintedTexts gives for the window instead of at widget properties. The checks share
 * nothing but the output list they append to, and some of them apply only when options.defaultSize
 * is set.
 */
#include "windowfit.h"

#include "views/fingerpanel.h"
#include "widgets/lineplot.h"
#include "widgets/lineplot_p.h"

#include "paintedtexts.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QtMath>

namespace WindowFit {

namespace {

// Room for rounding of text widths between measuring and painting.
constexpr int Slack = 1;

// Gives the text as it is painted, without the marks for keyboard shortcuts. A doubled ampersand
// stands for a real one, so it is parked as a private-use character while the single ones go:
// "&Save && Exit" becomes "Save & Exit".
QString withoutMnemonic(QString text)
{
    // This must come before the removal below, which would otherwise take both halves of "&&" and
    // lose a character that is painted.
    text.replace(QLatin1String("&&"), QChar(0xE000));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0xE000), QLatin1Char('&'));
    return text;
}

// Whether the widget is shown and at least partly inside its window.
bool onScreen(const QWidget* widget)
{
    // isVisible() alone stays true for a widget that is scrolled away or lies outside its parent;
    // the visible region is empty for those.
    return widget->isVisible() && !widget->visibleRegion().isEmpty();
}

// Runs of white space, line breaks included, become single spaces, so that a finding stays on one
// line.
QString quoted(const QString& text)
{
    QString line = text.simplified();
    // The cut leaves 45 characters and three dots, 48 in all, so a shortened text is never longer
    // than one that just passes.
    if (line.size() > 48)
        line = line.left(45) + QStringLiteral("...");
    return QLatin1Char('"') + line + QLatin1Char('"');
}

// Builds the common form of a finding: kind, path of the widget, detail. All three go into one
// arg() call, which fills the places in a single pass, so a "%1" inside a quoted text is not taken
// for a place to fill.
QString finding(const char* kind, const QWidget* widget, const QString& detail)
{
    return QStringLiteral("%1 %2 %3").arg(QLatin1String(kind), widgetPath(widget), detail);
}

// ---- Labels ------------------------------------------------------------------------------

// The size the label's text needs, laid out as the label lays it out, within `room`.
QSize labelNeed(const QLabel* label, const QRect& room)
{
    const QString text = label->text();
    // AutoText is decided with the same Qt function the label uses, so markup is not measured as
    // if its tags were painted.
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        // A QTextDocument has a margin of its own by default, which would be added to the need on
        // every side.
        document.setDocumentMargin(0);
        document.setHtml(text);
        // Only a wrapping label gets a width to break at. With none set, each paragraph stays on
        // one line and idealWidth() is its full width.
        if (label->wordWrap())
            document.setTextWidth(room.width());
        return QSize(qCeil(document.idealWidth()), qCeil(document.size().height()));
    }
    const QFontMetrics metrics(label->font());
    // A label treats an ampersand as a shortcut mark only when it has a buddy; without one the
    // ampersand is painted and has to be measured.
    const QString shown = label->buddy() ? withoutMnemonic(text) : text;
    // The width is the real room and the height practically unbounded, so the result shows how
    // tall the wrapped text grows. A single word wider than the room is not broken and makes the
    // result wider than the room.
    if (label->wordWrap())
        return metrics
            .boundingRect(
                QRect(0, 0, room.width(), 100000), Qt::TextWordWrap | Qt::AlignLeft, shown)
            .size();
    return metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, shown).size();
}

// Takes from the label's contents the margin and indent that QLabel itself keeps free, then
// compares what is left with labelNeed(). The room has to be final before that call, because a
// wrapping text gets its height from the room's width.
void checkLabel(const QLabel* label, QStringList& out)
{
    if (label->text().isEmpty() || !onScreen(label))
        return;
    const QFontMetrics metrics(label->font());
    QRect room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    // A negative indent means automatic: none without a frame, otherwise half the width of an "x".
    // With an "x" of 7 pixels the indent is 3.
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        if (label->alignment() & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        else if (label->alignment() & Qt::AlignRight)
            room.setRight(room.right() - indent);
    }
    const QSize need = labelNeed(label, room);
    // Either direction is enough for a finding. With a slack of 1, a need of 101 in a room of 100
    // passes and 102 is reported.
    if (need.width() > room.width() + Slack || need.height() > room.height() + Slack) {
        out << finding("label-cut", label,
            QStringLiteral("%1 needs %2x%3, has %4x%5")
                .arg(quoted(label->text()))
                .arg(need.width())
                .arg(need.height())
                .arg(room.width())
                .arg(room.height()));
    }
}

// Compares the hint's width with the space the style leaves for text. Only an empty field shows
// its hint, so a field with text is passed over. Icons inside the field are not subtracted here;
// checkPlaceholderCovered() looks for those in the painted picture.
void checkPlaceholder(const QLineEdit* edit, QStringList& out)
{
    if (!edit->text().isEmpty() || edit->placeholderText().isEmpty() || !onScreen(edit))
        return;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    // The style takes the frame from the option's line width, so a field without a frame must pass
    // 0 or its room would come out too small.
    option.lineWidth = edit->hasFrame()
        ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
        : 0;
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    room = room.marginsRemoved(edit->textMargins());
    // QLineEdit keeps two pixels on each side of its text.
    const int width = room.width() - 4;
    const int need = QFontMetrics(edit->font()).horizontalAdvance(edit->placeholderText());
    if (need > width + Slack) {
        out << finding("placeholder-cut", edit,
            QStringLiteral("%1 needs %2, has %3")
                .arg(quoted(edit->placeholderText()))
                .arg(need)
                .arg(width));
    }
}

// What a line edit draws besides its hint (a search glyph of the style sheet, an action's
// icon) must leave the hint clear: the hint's pixels are where a picture with the hint differs
// from one without, the decoration's where the picture without it differs from the field's own
// colour, the frame aside.
void checkPlaceholderCovered(QLineEdit* edit, QStringList& out)
{
    // Grabs the field twice, with and without its hint, and compares the columns each part covers.
    // The edit is not const because its hint is taken away for the second picture.
    if (!edit->text().isEmpty() || edit->placeholderText().isEmpty() || !onScreen(edit))
        return;
    const QString hint = edit->placeholderText();
    const QImage with = edit->grab().toImage();
    edit->setPlaceholderText(QString());
    const QImage without = edit->grab().toImage();
    // The hint goes back before any return below, so the field leaves this check with the text it
    // came with.
    edit->setPlaceholderText(hint);
    // The loops below read both pictures at the same coordinates, so the sizes must agree. At 8
    // pixels a side, the frame of 3 leaves just 2 to look at.
    if (with.size() != without.size() || with.width() < 8 || with.height() < 8)
        return;
    const int frame = 3;
    // The colour found most often inside the frame is taken as the field's own, which works for
    // any palette or style sheet as long as the background covers more pixels than any other
    // single colour.
    QHash<QRgb, int> counts;
    for (int y = frame; y < without.height() - frame; ++y) {
        for (int x = frame; x < without.width() - frame; ++x)
            ++counts[without.pixel(x, y)];
    }
    QRgb field = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            field = it.key();
        }
    }
    // The ranges start inverted, left at the picture's width and right at -1, so a right end below
    // its left end later means that no such pixel was found.
    int textLeft = with.width();
    int textRight = -1;
    int decorLeft = with.width();
    int decorRight = -1;
    for (int y = frame; y < with.height() - frame; ++y) {
        for (int x = frame; x < with.width() - frame; ++x) {
            if (with.pixel(x, y) != without.pixel(x, y)) {
                textLeft = qMin(textLeft, x);
                textRight = qMax(textRight, x);
            }
            if (without.pixel(x, y) != field) {
                decorLeft = qMin(decorLeft, x);
                decorRight = qMax(decorRight, x);
            }
        }
    }
    // Two closed ranges of columns meet when each starts no later than the other ends. A hint at
    // 5..80 and a glyph at 60..75 meet, since 5 <= 75 and 60 <= 80; a glyph at 85..95 does not,
    // since 85 > 80. Rows play no part.
    if (textRight >= textLeft && decorRight >= decorLeft && textLeft <= decorRight
        && decorLeft <= textRight) {
        out << finding("hint-covered", edit,
            QStringLiteral("%1 at %2..%3, decoration at %4..%5")
                .arg(quoted(hint))
                .arg(textLeft)
                .arg(textRight)
                .arg(decorLeft)
                .arg(decorRight));
    }
}

// ---- Buttons -----------------------------------------------------------------------------

// The least width that shows the button's text whole: text, icon and the smallest padding
// any style gives.
int buttonNeed(const QAbstractButton* button)
{
    // Example with a text of 40 and an icon of 16 pixels, which counts as 20 with its gap: a push
    // button needs 40 + 20 + 8 = 68, a tool button with the text beside the icon 40 + 6 + 20 = 66,
    // and one with the text under it max(40, 20) + 6 = 46.
    const QFontMetrics metrics(button->font());
    const int text = metrics.horizontalAdvance(withoutMnemonic(button->text()));
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
        int need = text + 6;
        if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            need += icon;
        else if (tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
            need = qMax(text, icon) + 6;
        // In this mode the menu arrow has a strip of its own beside the button, which the text
        // cannot use.
        if (tool->popupMode() == QToolButton::MenuButtonPopup)
            need += tool->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, tool);
        return need;
    }
    return text + icon + 8;
}

// Compares the button's whole size with buttonNeed() and the height of one line of its font.
// Buttons without text, and tool buttons that paint only their icon, have nothing to cut.
void checkButton(const QAbstractButton* button, QStringList& out)
{
    if (button->text().isEmpty() || !onScreen(button))
        return;
    if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
        // Such a button may still carry a text, often taken from its action, but does not paint
        // it.
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
    }
    int need = buttonNeed(button);
    int needHeight = QFontMetrics(button->font()).height();
    // Check boxes and radio buttons draw their indicator beside the text: their own hint.
    if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
        // The hint already counts indicator, gap and text. The height takes the smaller of font
        // and hint, so a style that is content with less than the font's line height raises no
        // finding.
        need = button->sizeHint().width();
        needHeight = qMin(needHeight, button->sizeHint().height());
    }
    if (button->width() + Slack < need || button->height() + Slack < needHeight) {
        out << finding("button-cut", button,
            QStringLiteral("%1 needs %2x%3, has %4x%5")
                .arg(quoted(button->text()))
                .arg(need)
                .arg(needHeight)
                .arg(button->width())
                .arg(button->height()));
    }
}

// ---- Tabs, headers, tool bars ------------------------------------------------------------

void checkTabBar(const QTabBar* bar, const Options& options, QStringList& out)
{
    // Compares each visible tab with its caption, icon and side buttons, then, at the default
    // size, looks for the arrows QTabBar shows when its tabs do not fit.
    if (!onScreen(bar))
        return;
    const QFontMetrics metrics(bar->font());
    // On a bar at the left or right side the caption runs along the tab's height, so that is the
    // length to compare with.
    const bool horizontal = bar->shape() == QTabBar::RoundedNorth
        || bar->shape() == QTabBar::RoundedSouth || bar->shape() == QTabBar::TriangularNorth
        || bar->shape() == QTabBar::TriangularSouth;
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        const QRect rect = bar->tabRect(i);
        const QString text = withoutMnemonic(bar->tabText(i));
        // A tab with a tooltip but no caption is a finding of its own; with neither, there is
        // nothing to name or measure and the tab is skipped.
        if (text.isEmpty() && !bar->tabToolTip(i).isEmpty()) {
            out << finding("tab-without-text", bar, quoted(bar->tabToolTip(i)));
            continue;
        }
        if (text.isEmpty())
            continue;
        // A caption may take two lines: the wider one counts.
        int need = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            need = qMax(need, metrics.horizontalAdvance(line));
        if (!bar->tabIcon(i).isNull())
            need += bar->iconSize().width() + 4;
        // Widgets placed in the tab, such as a close button, take their width from the caption.
        for (const auto side : {QTabBar::LeftSide, QTabBar::RightSide}) {
            if (const QWidget* button = bar->tabButton(i, side); button && !button->isHidden())
                need += button->width();
        }
        const int has = horizontal ? rect.width() : rect.height();
        if (has + Slack < need) {
            out << finding("tab-cut", bar,
                QStringLiteral("%1 needs %2, has %3").arg(quoted(text)).arg(need).arg(has));
        }
    }
    // Scrolling tabs count as a finding only at the default size; in a smaller window they are
    // accepted.
    if (!options.defaultSize)
        return;
    // QTabBar's scroll arrows are tool buttons directly below it. One visible arrow proves the
    // point, and the break keeps the pair from giving two findings.
    for (const QToolButton* scroll :
        bar->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (scroll->isVisible()) {
            QStringList tabs;
            for (int i = 0; i < bar->count(); ++i)
                tabs << bar->tabText(i);
            out << finding("tabs-scroll", bar, quoted(tabs.join(QLatin1String(" | "))));
            break;
        }
    }
}

// Measures the captions of a horizontal header as the model gives them, each in its own font if
// the model sets one. Hidden sections and those without width are left out.
void checkHeader(const QHeaderView* header, QStringList& out)
{
    if (header->orientation() != Qt::Horizontal || !onScreen(header) || !header->model())
        return;
    const QAbstractItemModel* model = header->model();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section) || header->sectionSize(section) <= 0)
            continue;
        const QString text = model->headerData(section, Qt::Horizontal).toString();
        if (text.isEmpty())
            continue;
        const QVariant font = model->headerData(section, Qt::Horizontal, Qt::FontRole);
        const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : header->font());
        // The bounding rectangle honours line breaks, so the widest line of a caption counts.
        int need = metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, text).width()
            + 2 * margin;
        // Only the sorted section gives up space for the arrow: a text of 60, margins of 4 and a
        // mark of 12 need 60 + 8 + 12 = 80, while the other sections need 68.
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
            need += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
        const int has = header->sectionSize(section);
        if (has + Slack < need) {
            out << finding("header-cut", header,
                QStringLiteral("%1 needs %2, has %3").arg(quoted(text)).arg(need).arg(has));
        }
    }
}

// Reports which actions a tool bar has moved into its extension menu, at the default size only.
void checkToolBar(const QToolBar* bar, const Options& options, QStringList& out)
{
    if (!options.defaultSize || !onScreen(bar))
        return;
    // This is the object name Qt gives the button at the end of a tool bar that opens the actions
    // without room. If Qt renamed it, the check would find nothing and stay silent.
    const auto* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    if (!extension || !extension->isVisible())
        return;
    QStringList hidden;
    for (QAction* action : bar->actions()) {
        const QWidget* shown = bar->widgetForAction(action);
        // An action that is visible while its widget is not, or that has no widget, is one the bar
        // had no room for. Actions hidden on purpose and separators are not listed.
        if (action->isVisible() && !action->isSeparator() && (!shown || !shown->isVisible()))
            hidden << withoutMnemonic(action->text());
    }
    out << finding("toolbar-hides", bar, quoted(hidden.join(QLatin1String(", "))));
}

// The cells of the rows in sight: each short text whole (long notes may end in an ellipsis).
void checkCells(const QAbstractItemView* view, QStringList& out)
{
    const QAbstractItemModel* model = view->model();
    if (!model || !onScreen(view))
        return;
    const QRect sight = view->viewport()->rect();
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    // Only rows directly under the root index are visited, so the children of an expanded tree
    // item are not measured.
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            // The rectangle is in viewport coordinates, as sight is, and is empty for an item that
            // is not shown.
            const QRect cell = view->visualRect(index);
            if (cell.isEmpty() || !sight.intersects(cell))
                continue;
            const QString text = index.data().toString();
            if (text.isEmpty() || text.size() > 24 || text.contains(QLatin1Char('\n')))
                continue;
            const QVariant font = index.data(Qt::FontRole);
            int need = QFontMetrics(font.isValid() ? font.value<QFont>() : view->font())
                           .horizontalAdvance(text)
                + 2 * margin;
            // Without an icon size of its own the view is assumed to need 20 pixels, the same as a
            // 16 pixel icon with its gap of 4.
            if (!index.data(Qt::DecorationRole).isNull())
                need += view->iconSize().isValid() ? view->iconSize().width() + 4 : 20;
            if (cell.width() + Slack < need) {
                out << finding("cell-cut", view,
                    QStringLiteral("%1 needs %2, has %3")
                        .arg(quoted(text))
                        .arg(need)
                        .arg(cell.width()));
                // The first cut cell stands for the whole view; otherwise one narrow column would
                // add a finding for each of its rows.
                return;
            }
        }
    }
}

// A finger tile shows its picture with the state icon clear of the edit button.
void checkFingerPanel(const FingerPanel* panel, QStringList& out)
{
    if (!onScreen(panel))
        return;
    const QRect area = panel->pictureArea();
    const QRect state = FingerPanelGeometry::stateIconRect(area);
    // The picture must measure at least twice the state icon's height in both directions: with an
    // icon 24 high, 48x48 passes and 47x60 is collapsed.
    const int least = 2 * state.height();
    if (area.height() < least || area.width() < least) {
        out << finding("tile-collapsed", panel,
            QStringLiteral("picture %1x%2, needs %3")
                .arg(area.width())
                .arg(area.height())
                .arg(least));
        // In a collapsed tile the icon is bound to be crowded, so the buttons are not tested as
        // well.
        return;
    }
    for (const QToolButton* button :
        panel->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (button->isVisible() && button->geometry().intersects(state))
            out << finding("tile-covered", panel, button->toolTip());
    }
}

// A time-series chart keeps the height its value lines need; where the window is too small
// for its charts they scroll.
void checkPlot(const LinePlotWidget* plot, QStringList& out)
{
    // Only the height is judged; the width appears in the finding for information.
    if (onScreen(plot) && plot->height() < ReadablePlotHeight) {
        out << finding("plot-squeezed", plot,
            QStringLiteral("%1 %2x%3, needs a height of %4")
                .arg(quoted(plot->d()->title))
                .arg(plot->width())
                .arg(plot->height())
                .arg(ReadablePlotHeight));
    }
}

// ---- Cut by an ancestor ------------------------------------------------------------------

// Whether the widget shows a text or a finger picture: what a reader misses when a parent
// cuts it.
bool showsSomething(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().isEmpty();
    // Tool buttons are abstract buttons too, so this test has to come first; otherwise one that
    // paints only its icon would count by its unseen text.
    if (const auto* tool = qobject_cast<const QToolButton*>(widget))
        return !tool->text().isEmpty() && tool->toolButtonStyle() != Qt::ToolButtonIconOnly;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return !button->text().isEmpty();
    if (const auto* box = qobject_cast<const QGroupBox*>(widget))
        return !box->title().isEmpty();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return !edit->text().isEmpty() || !edit->placeholderText().isEmpty();
    return qobject_cast<const QTabBar*>(widget) || qobject_cast<const QHeaderView*>(widget)
        || qobject_cast<const QComboBox*>(widget) || qobject_cast<const FingerPanel*>(widget);
}

// Whether the widget lies in the viewport of a scroll area: the reader scrolls to what the
// viewport does not show, so being cut there is no fault.
bool scrolledTo(const QWidget* widget)
{
    // The match is on the viewport, not on the scroll area. A view's header is a child of the area
    // itself and does not scroll into sight, so it is not excused by that view.
    for (const QWidget* step = widget->parentWidget(); step && !step->isWindow();
         step = step->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(step->parentWidget());
        if (area && area->viewport() == step)
            return true;
    }
    return false;
}

// A widget that reaches beyond one of its ancestors is painted only where that ancestor is:
// its own size may fit its text while the reader sees a part of it.
void checkClipped(const QWidget* widget, QStringList& out)
{
    // onScreen() is not asked here, so a widget lying wholly outside its parent is still reported,
    // as showing 0x0.
    if (widget->isWindow() || !showsSomething(widget) || scrolledTo(widget))
        return;
    // The walk goes from the nearest ancestor outwards and ends after the window, so a parent that
    // is a window of its own is never crossed.
    for (const QWidget* ancestor = widget->parentWidget(); ancestor;
         ancestor = ancestor->isWindow() ? nullptr : ancestor->parentWidget()) {
        const QRect inside(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
        const QRect room = ancestor->rect().adjusted(-Slack, -Slack, Slack, Slack);
        if (room.contains(inside))
            continue;
        // A label 100 wide at x = 60 in a parent 120 wide shows 60 of its 100 pixels.
        const QRect seen = inside & ancestor->rect();
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            text = quoted(label->text()) + QLatin1Char(' ');
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            text = quoted(withoutMnemonic(button->text())) + QLatin1Char(' ');
        out << finding("clipped", widget,
            QStringLiteral("%1%2x%3 shows %4x%5 in %6")
                .arg(text)
                .arg(inside.width())
                .arg(inside.height())
                .arg(seen.width())
                .arg(seen.height())
                .arg(ancestor->isWindow() ? QStringLiteral("the window") : widgetPath(ancestor)));
        // The nearest ancestor that cuts the widget is named; those further out are not tried.
        return;
    }
}

// ---- Overlaps ----------------------------------------------------------------------------

// The widgets the layout places, through its nested layouts.
void laidOut(const QLayout* layout, QList<QWidget*>& widgets)
{
    // An item is a widget, a nested layout or a spacer, and spacers are passed over. The layout
    // inside a placed widget is not entered, since findings() visits that widget by itself.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* widget = item->widget())
            widgets << widget;
        else if (const QLayout* inner = item->layout())
            laidOut(inner, widgets);
    }
}

// Compares each pair of visible widgets placed by the parent's layout. They are children of the
// same parent, so their geometries share one coordinate system and can be intersected directly.
void checkOverlaps(const QWidget* parent, QStringList& out)
{
    // A main window's own layout places its bars and docks apart by itself.
    if (!parent->layout() || qobject_cast<const QMainWindow*>(parent))
        return;
    QList<QWidget*> placed;
    laidOut(parent->layout(), placed);
    QList<QWidget*> shown;
    for (QWidget* widget : qAsConst(placed)) {
        if (widget->isVisible() && !widget->isWindow() && widget->width() > 0
            && widget->height() > 0)
            shown << widget;
    }
    for (int i = 0; i < shown.size(); ++i) {
        for (int j = i + 1; j < shown.size(); ++j) {
            const QRect common = shown.at(i)->geometry() & shown.at(j)->geometry();
            // A shared strip one pixel wide or high is let pass, so borders drawn onto each other
            // are no finding.
            if (common.width() > 1 && common.height() > 1) {
                out << QStringLiteral("overlap %1 and %2 by %3x%4")
                           .arg(widgetPath(shown.at(i)),
                               shown.at(j)->objectName().isEmpty()
                                   ? QLatin1String(shown.at(j)->metaObject()->className())
                                   : shown.at(j)->objectName())
                           .arg(common.width())
                           .arg(common.height());
            }
        }
    }
}

// ---- Painted texts -----------------------------------------------------------------------

// Whether the widget shows what a person typed or a file holds (an editor, a log), which keeps
// its own numbers.
bool showsTypedText(const QWidget* widget)
{
    // The walk starts at the widget itself and goes up, because an editor paints its text on a
    // viewport that is its child.
    for (const QWidget* step = widget; step && !step->isWindow(); step = step->parentWidget()) {
        if (qobject_cast<const QPlainTextEdit*>(step))
            return true;
        // A read-only QTextEdit shows text the program wrote, so its numbers are checked; a
        // QPlainTextEdit is excused above even when read-only.
        if (const auto* edit = qobject_cast<const QTextEdit*>(step); edit && !edit->isReadOnly())
            return true;
        // The line edit inside a spin box holds a number the spin box formats, so it is not
        // excused.
        if (const auto* line = qobject_cast<const QLineEdit*>(step);
            line && !line->isReadOnly() && !qobject_cast<const QAbstractSpinBox*>(line->parent()))
            return true;
    }
    return false;
}

// A run cut at its widget's (or its clip's) side, or showing less than half its height.
bool cutOff(const PaintedTexts::Text& text)
{
    // A box 14 high with 6 in sight is cut, since 12 < 14; with 7 in sight it is not.
    return text.box.left() + Slack < text.shown.left()
        || text.box.right() > text.shown.right() + Slack
        || 2 * text.shown.height() < text.box.height();
}

// What the widgets paint: numbers in the decimal mark of the language and, at the default
// size, texts clear of each other and whole within their widget (squeezed to the minimum, a
// chart may crowd its labels).
void checkPaintedTexts(QWidget* window, const Options& options, QStringList& out)
{
    QHash<const QWidget*, QVector<PaintedTexts::Text>> perWidget;
    for (const PaintedTexts::Text& text : PaintedTexts::ofWindow(window)) {
        // A run that is clipped away entirely is not seen, so it can neither be wrong nor cover
        // another.
        if (text.shown.isEmpty())
            continue;
        // Where the reader scrolls, a text at the edge of the view is only partly in sight: it
        // covers nothing.
        const bool partlyInSight = text.shown.width() + Slack < text.box.width()
            || text.shown.height() + Slack < text.box.height();
        // The run is stored before the tests below can skip it, so typed texts and those of combo
        // boxes and tab bars still take part in the checks for order and overlap.
        if (!partlyInSight || !scrolledTo(text.widget))
            perWidget[text.widget].append(text);
        if (showsTypedText(text.widget))
            continue;
        const QStringList numbers = PaintedTexts::foreignDecimalNumbers(text.text);
        if (!numbers.isEmpty()) {
            out << finding("decimal-mark", text.widget,
                QStringLiteral("%1 in %2")
                    .arg(numbers.join(QLatin1String(", ")), quoted(text.text)));
        }
        // A combo box clips its text itself, a scrolling tab bar its tabs.
        if (!options.defaultSize || qobject_cast<const QComboBox*>(text.widget)
            || qobject_cast<const QTabBar*>(text.widget))
            continue;
        // A text painted straight onto a viewport, such as an item's, may be cut at its edge
        // because the reader can scroll; the second test covers that case, as scrolledTo() looks
        // only at the ancestors of a widget.
        if (cutOff(text) && !scrolledTo(text.widget)
            && !qobject_cast<const QAbstractScrollArea*>(text.widget->parentWidget())) {
            out << finding("text-cut", text.widget,
                QStringLiteral("%1 %2x%3 shows %4x%5")
                    .arg(quoted(text.text))
                    .arg(text.box.width())
                    .arg(text.box.height())
                    .arg(text.shown.width())
                    .arg(text.shown.height()));
        }
    }
    // The hash is keyed by pointer, so the order of these findings may change between runs;
    // callers should not rely on it.
    for (auto it = perWidget.cbegin(); it != perWidget.cend(); ++it) {
        for (const QString& pieces : PaintedTexts::reorderedSeparators(it.value()))
            out << finding("reversed", it.key(), pieces);
    }
    for (auto it = perWidget.cbegin(); options.defaultSize && it != perWidget.cend(); ++it) {
        for (const QString& overlap : PaintedTexts::overlaps(it.value()))
            out << finding("text-overlap", it.key(), overlap);
    }
}

} // namespace

// Joins the object names from the window's child down to the widget. Unnamed ancestors and Qt's
// internal "qt_" names are left out, while the widget itself falls back to its class name: an
// unnamed QLabel in "tabs" gives "tabs/QLabel". The window is not part of the path, so its own
// path is empty.
QString widgetPath(const QWidget* widget)
{
    QStringList names;
    for (const QWidget* step = widget; step && !step->isWindow(); step = step->parentWidget()) {
        const QString name = step->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            names.prepend(name);
        else if (step == widget)
            names.prepend(QLatin1String(step->metaObject()->className()));
    }
    return names.join(QLatin1Char('/'));
}

// Expects a window that is already shown and laid out, since widgets that are not visible are
// skipped. An empty list means no check found anything.
QStringList findings(QWidget* window, const Options& options)
{
    QStringList out;
    // The frame geometry includes the title bar and borders, which take room on the screen as
    // well.
    const QSize size = window->frameGeometry().size();
    if (size.width() > options.room.width() || size.height() > options.room.height()) {
        out << QStringLiteral("too-large %1x%2 window, room %3x%4")
                   .arg(size.width())
                   .arg(size.height())
                   .arg(options.room.width())
                   .arg(options.room.height());
    }
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : qAsConst(widgets)) {
        // Dialogs and popups owned by the window are among its descendants too; they are windows
        // of their own and are left out with everything in them.
        if (!widget->isVisible() || (widget != window && widget->window() != window))
            continue;
        // The first cast that matches decides, so the order matters: a QHeaderView is also a
        // QAbstractItemView and must be tested before it. Clipping and overlap are checked after
        // the chain, whatever the kind.
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            checkLabel(label, out);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            checkButton(button, out);
        else if (const auto* bar = qobject_cast<const QTabBar*>(widget))
            checkTabBar(bar, options, out);
        else if (const auto* header = qobject_cast<const QHeaderView*>(widget))
            checkHeader(header, out);
        else if (const auto* toolBar = qobject_cast<const QToolBar*>(widget))
            checkToolBar(toolBar, options, out);
        else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            checkPlaceholder(edit, out);
            checkPlaceholderCovered(edit, out);
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget))
            checkCells(view, out);
        else if (const auto* panel = qobject_cast<const FingerPanel*>(widget))
            checkFingerPanel(panel, out);
        else if (const auto* plot = qobject_cast<const LinePlotWidget*>(widget))
            checkPlot(plot, out);
        checkClipped(widget, out);
        checkOverlaps(widget, out);
    }
    checkPaintedTexts(window, options, out);
    // Unnamed siblings of one class share a path, so equal texts give equal lines; one of each is
    // kept, and the number of findings can be lower than the number of widgets at fault.
    out.removeDuplicates();
    return out;
}

} // namespace WindowFit

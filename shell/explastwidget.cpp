/*
 * Lists recent sessions with two fields drawn in one cell. The delegate sits on the name column,
 * splits the cell into a leading and a trailing part and paints the name and the time into them,
 * fetching each from its own column of the same row. The SessionRowPainter functions do the
 * drawing and keep no state, so other row delegates can use them.
 */
#include "shell/explastwidget.h"

#include "lists/explastmodel.h"
#include "lists/listkeys.h"
#include "shell/explistcontainer.h"
#include "shell/nofocusdelegate.h"

#include <QAction>
#include <QHeaderView>
#include <QPainter>

namespace {
// The time painted beside the name.
const char* const TimeField = ListKeys::RoleCreatedLength;

// Gives an invalid index when the index's model is not a BaseListModel itself, for instance a
// proxy on top of one.
QModelIndex fieldCell(const QModelIndex& index, const char* field)
{
    const auto* list = qobject_cast<const BaseListModel*>(index.model());
    return list ? index.siblingAtColumn(list->columnOf(field)) : QModelIndex();
}
} // namespace

namespace SessionRowPainter {

void paintPart(const QStyledItemDelegate& delegate, QPainter* painter,
    const QStyleOptionViewItem& option, const QRect& part, const QModelIndex& index,
    const char* field)
{
    // The cell's own icon and text come from the other column; a column without an icon
    // must not show this one's.
    QStyleOptionViewItem partOption(option);
    partOption.rect = part;
    partOption.features &= ~QStyleOptionViewItem::HasDecoration;
    partOption.icon = QIcon();
    partOption.text.clear();
    // The qualified call runs the base class's painting. A virtual call would enter
    // ExpLastDelegate::paint() again, which calls this function, and never end.
    delegate.QStyledItemDelegate::paint(painter, partOption, fieldCell(index, field));
}

int timeWidth(const QStyledItemDelegate& delegate, const QStyleOptionViewItem& option,
    const QModelIndex& index, const char* field)
{
    return delegate.QStyledItemDelegate::sizeHint(option, fieldCell(index, field)).width();
}

void finish(QPainter* painter, QObject* delegateParent, bool drawDownloadState,
    const QStyleOptionViewItem& option, const QRect& lastPart, const QRect& cell,
    const QModelIndex& index)
{
    // The strip is drawn last, over the whole cell, so neither the parts nor the icon cover it.
    if (drawDownloadState) {
        QStyleOptionViewItem iconOption(option);
        iconOption.rect = lastPart;
        // The cast gives the view when the delegate was created with it as parent, as
        // ExpLastJSONTable does.
        NoFocusDelegate::drawProgressIcon(
            painter, qobject_cast<QWidget*>(delegateParent), iconOption, index);
    }
    LabeledCellDelegate::drawLabelStrip(painter, option, cell);
}

} // namespace SessionRowPainter

ExpLastDelegate::ExpLastDelegate(QWidget* parent, bool drawDownloadState)
    : QStyledItemDelegate(parent)
    , m_drawDownloadState(drawDownloadState)
{
}

void ExpLastDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem copy(option);
    // Without this each of the two parts could draw a focus frame of its own inside the one cell.
    copy.state &= ~QStyle::State_HasFocus;
    initStyleOption(&copy, index);
    const QRect cell = copy.rect;
    // The layout direction is passed on so that the split can follow right-to-left text, and the
    // time's width is measured beforehand because the split needs it.
    const SessionRowParts parts = splitSessionRow(cell.left(), cell.right(), cell.top(),
        cell.bottom(), painter->layoutDirection(),
        SessionRowPainter::timeWidth(*this, option, index, TimeField));
    SessionRowPainter::paintPart(*this, painter, copy, parts.leading, index, ListKeys::FieldName);
    SessionRowPainter::paintPart(*this, painter, copy, parts.trailing, index, TimeField);
    SessionRowPainter::finish(
        painter, parent(), m_drawDownloadState, copy, parts.trailing, cell, index);
}

ExpLastJSONTable::ExpLastJSONTable(JSONModel* model, QWidget* parent)
    : JSONTableView(model, parent)
{
    horizontalHeader()->hide();
    showModelColumns();
    // The column is looked up by field name, so a new order of the model's columns doesn't move
    // the delegate to another field.
    setItemDelegateForColumn(model->columnOf(ListKeys::FieldName), new ExpLastDelegate(this, true));
}

ExpLastWidget::ExpLastWidget(QWidget* parent)
    : ExpListWidgetBase(parent)
{
    setWindowTitle(tr("Last scans"));
    auto* sessions = new ExpLastModel(this);
    setupList(
        sessions, [this, sessions] { return new ExpLastJSONTable(sessions, this); }, 0);
    connect(
        container->compareAction(), &QAction::triggered, this, &ExpLastWidget::onCompareClicked);
}

void ExpLastWidget::onCompareClicked()
{
    // Each recent row carries its own person.
    emitCompare(QSharedPointer<CardItem>(new CardItem()));
}

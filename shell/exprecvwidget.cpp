/*
 * Shows received sessions as rows of two text lines painted by one delegate. The delegate sits on
 * a single column and fetches the other fields itself, while the widget asks setupList for the
 * extra row height that the second line needs. Comparing works as in the base list, but with a
 * blank card.
 */
#include "shell/exprecvwidget.h"

#include "lists/exprecvmodel.h"
#include "lists/listkeys.h"
#include "shell/explastwidget.h"
#include "shell/explistcontainer.h"

#include <QAction>
#include <QHeaderView>
#include <QPainter>

namespace {
// The time painted beside the name.
const char* const TimeField = ListKeys::RoleCreatedLength;
// The row is painted into the cell of the date, the one the model shows.
const char* const PaintedField = ListKeys::FieldDt;
const int Bold = 75;
const int Normal = 50;
// Fonts up to this weight count as normal.
const int NormalLimit = 57;
} // namespace

ExpRecvDelegate::ExpRecvDelegate(QWidget* parent, bool drawDownloadState)
    : QStyledItemDelegate(parent)
    , m_drawDownloadState(drawDownloadState)
{
}

void ExpRecvDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem copy(option);
    // Cleared before any part is painted, so that no focus frame appears around the separate
    // pieces of the row.
    copy.state &= ~QStyle::State_HasFocus;
    initStyleOption(&copy, index);
    const QRect cell = copy.rect;
    // Halves the cell: with top 0 and bottom 41 the middle is 20, and both lines include that
    // pixel row.
    const int ymid = (cell.top() + cell.bottom()) / 2;

    // Read before the login's bold is set; afterwards the row's own weight would be lost.
    const int weight = copy.font.weight();
    copy.font.setWeight(Bold);
    SessionRowPainter::paintPart(*this, painter, copy,
        QRect(QPoint(cell.left(), cell.top()), QPoint(cell.right(), ymid)), index,
        ListKeys::FieldFromLogin);
    // The second line gets one of two weights: 50 and 57 become normal, 63 becomes bold. A row the
    // model marks bold thus stays bold.
    copy.font.setWeight(weight <= NormalLimit ? Normal : Bold);

    // Measured with the untouched option, not with the copy whose font was changed for painting.
    const SessionRowParts parts = splitSessionRow(cell.left(), cell.right(), ymid, cell.bottom(),
        painter->layoutDirection(), SessionRowPainter::timeWidth(*this, option, index, TimeField));
    SessionRowPainter::paintPart(*this, painter, copy, parts.leading, index, ListKeys::FieldName);
    SessionRowPainter::paintPart(*this, painter, copy, parts.trailing, index, TimeField);
    SessionRowPainter::finish(
        painter, parent(), m_drawDownloadState, copy, parts.trailing, cell, index);
}

ExpRecvJSONTable::ExpRecvJSONTable(JSONModel* model, QWidget* parent)
    : JSONTableView(model, parent)
{
    horizontalHeader()->hide();
    showModelColumns();
    // Must be the visible date column: a delegate on a hidden column would never paint.
    setItemDelegateForColumn(model->columnOf(PaintedField), new ExpRecvDelegate(this, true));
}

ExpRecvWidget::ExpRecvWidget(QWidget* parent)
    : ExpListWidgetBase(parent)
{
    setWindowTitle(tr("Received scans"));
    auto* sessions = new ExpRecvModel(this);
    // For a font 16 pixels high in both widgets, the table starts at 22 and gets 20 more, giving
    // rows of 42.
    setupList(
        sessions, [this, sessions] { return new ExpRecvJSONTable(sessions, this); },
        fontMetrics().height() + 4);
    connect(
        container->compareAction(), &QAction::triggered, this, &ExpRecvWidget::onCompareClicked);
}

void ExpRecvWidget::onCompareClicked()
{
    // No card list stands beside this one. An empty card is sent rather than a null pointer, so
    // receivers can read it.
    emitCompare(QSharedPointer<CardItem>(new CardItem()));
}

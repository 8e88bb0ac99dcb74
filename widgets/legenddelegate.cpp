/*
 * Finds the QStandardItem behind a row and leaves its drawing and measuring to LegendWidget's
 * static functions. paint() adds the selection colours and a 2-pixel padding, and sizeHint() must
 * allow for the same padding. Indexes of a model that is no QStandardItemModel are neither painted
 * nor sized.
 */
#include "widgets/legenddelegate.h"

#include "widgets/legendwidget.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStandardItemModel>

LegendDelegate::LegendDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

LegendDelegate::~LegendDelegate() = default;

namespace {
const QStandardItem* itemOf(const QModelIndex& index)
{
    const auto* model = qobject_cast<const QStandardItemModel*>(index.model());
    return model ? model->itemFromIndex(index) : nullptr;
}
} // namespace

void LegendDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QStandardItem* item = itemOf(index);
    if (!item)
        return;
    QStyleOptionViewItem opt = option;
    opt.state &= ~QStyle::State_HasFocus;
    initStyleOption(&opt, index);
    QColor textColor = opt.palette.color(QPalette::WindowText);
    if (opt.state & QStyle::State_Selected) {
        painter->fillRect(opt.rect, opt.palette.color(QPalette::Highlight));
        textColor = opt.palette.color(QPalette::HighlightedText);
    }
    painter->save();
    painter->setFont(opt.font);
    LegendWidget::paintItem(painter, item, opt.rect.adjusted(2, 2, -2, -2), textColor, true);
    painter->restore();
}

QSize LegendDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QStandardItem* item = itemOf(index);
    if (!item)
        return QSize();
    const auto* view = qobject_cast<const QAbstractItemView*>(parent());
    const int width = view ? view->viewport()->width() : option.rect.width();
    // The 24 is 2 pixels of padding on each side plus the text indent of 20; the 20 is the square
    // of 16 plus padding above and below. A comment 30 pixels high thus makes a row of 50.
    return QSize(width, LegendWidget::commentsHeight(item, width - 24) + 20);
}

/*
 * Draws table cells in layers and shows their tool tips as plain text. The paint methods of the
 * first two delegates copy the view's constant option, and defaultPaint fills that copy from the
 * model, so later layers can read the row's state and background. The standard cell comes first,
 * then the download icon, then the label strip, each over the one before. The colour swatch
 * delegate uses none of these steps.
 */
#include "shell/nofocusdelegate.h"

#include "app/htmlsafety.h"
#include "app/thememanager.h"
#include "lists/expitem.h"
#include "lists/expmodel.h"
#include "widgets/badgeicons.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QtMath>

namespace {
const int ProgressIconSize = 16;
const int ProgressIconMargin = 2;
const int LabelStripWidth = 2;
} // namespace

NoFocusDelegate::NoFocusDelegate(QWidget* parent, bool drawProgress)
    : QStyledItemDelegate(parent)
    , m_drawProgress(drawProgress)
{
}

void NoFocusDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem copy(option);
    defaultPaint(painter, copy, index);
}

void NoFocusDelegate::defaultPaint(
    QPainter* painter, QStyleOptionViewItem& option, const QModelIndex& index) const
{
    option.state &= ~QStyle::State_HasFocus;
    // The base paint fills a copy of its own, so this call serves the code that follows:
    // drawLabelStrip needs the background brush it puts into the option.
    initStyleOption(&option, index);
    QStyledItemDelegate::paint(painter, option, index);
    if (m_drawProgress)
        drawProgressIcon(painter, qobject_cast<QWidget*>(parent()), option, index);
}

bool NoFocusDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
    const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!event || !view || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString text = index.data(Qt::ToolTipRole).toString();
    // A cell without a tip also removes the tip still showing from a neighbouring cell.
    if (text.isEmpty()) {
        QToolTip::hideText();
        return false;
    }
    QToolTip::showText(
        event->globalPos(), HtmlSafety::plainToHtml(text), view, view->visualRect(index));
    return true;
}

void NoFocusDelegate::drawProgressIcon(QPainter* painter, QWidget* widget,
    const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const auto* model = qobject_cast<const ExpModel*>(index.model());
    if (!model)
        return;
    // The shared pointer keeps the row's item alive while the raw session pointer below is in use.
    const QSharedPointer<BaseItem> row = model->getItemByRow(index.row());
    const auto* session = qobject_cast<const ExpItem*>(row.data());
    if (!session || !session->downloading())
        return;
    const bool light
        = option.state.testFlag(QStyle::State_Selected) || ThemeManager::instance()->dark();
    const QPixmap icon
        = getDownloadIcon(widget, ProgressIconSize, session->downloadprogress(), light);
    // The pixmap's width is in device pixels and the cell's in logical ones: 32 pixels at a ratio
    // of 2 take 16. With rect.right() at 99 the icon then starts at 99 - 16 - 2 = 81.
    const int width = qCeil(icon.width() / icon.devicePixelRatio());
    const QRect& rect = option.rect;
    const int x = option.direction == Qt::RightToLeft ? rect.left() + ProgressIconMargin
                                                      : rect.right() - width - ProgressIconMargin;
    // Centres an icon 16 high: in a cell with top 0 and bottom 23 the middle is 11, so it covers
    // rows 4 to 19.
    const int y = (rect.top() + rect.bottom()) / 2 - 7;
    painter->drawPixmap(x, y, icon);
}

LabeledCellDelegate::LabeledCellDelegate(QWidget* parent, bool drawProgress)
    : NoFocusDelegate(parent, drawProgress)
{
}

void LabeledCellDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem copy(option);
    defaultPaint(painter, copy, index);
    drawLabelStrip(painter, copy, copy.rect);
}

void LabeledCellDelegate::drawLabelStrip(
    QPainter* painter, const QStyleOptionViewItem& option, const QRect& cell)
{
    if (!option.state.testFlag(QStyle::State_Selected)
        || option.backgroundBrush.style() == Qt::NoBrush)
        return;
    // right() is the last column inside the cell, hence the + 1: with right() at 99 the strip
    // starts at 98 and fills 98 and 99.
    const int x
        = option.direction == Qt::RightToLeft ? cell.right() - LabelStripWidth + 1 : cell.left();
    painter->fillRect(QRect(x, cell.top(), LabelStripWidth, cell.height()), option.backgroundBrush);
}

ColorCellDelegate::ColorCellDelegate(QWidget* parent)
    : QStyledItemDelegate(parent)
{
}

void ColorCellDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Data that is no colour gives an invalid one; the cell is filled all the same.
    painter->fillRect(option.rect, index.data(Qt::DisplayRole).value<QColor>());
}

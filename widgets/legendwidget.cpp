/*
 * Keeps the legend's rows as items of a QStandardItemModel, with colour and comment in roles of
 * their own, and measures and paints them through static functions. LegendDelegate uses these for
 * the rows on screen and getAsPicture() for the exported image, so both look alike. Comments pass
 * through layOutComment() for measuring and for painting, which keeps the wrapping the same. A
 * change of the current row goes out as currentRowChanged(), except while resizeEvent() restores
 * the row.
 */
#include "widgets/legendwidget.h"

#include "app/colortable.h"
#include "app/htmlsafety.h"
#include "app/utilsgui.h"
#include "widgets/legenddelegate.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPainter>
#include <QStandardItemModel>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
QString commentOf(const QStandardItem* item)
{
    return item->data(LegendWidget::CommentRole).toString();
}
} // namespace

LegendWidget::LegendWidget(QWidget* parent)
    : QListView(parent)
    , m_model(new QStandardItemModel(this))
    , m_delegate(new LegendDelegate(this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setResizeMode(QListView::Adjust);
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Connected after setModel(), which gives the view a new selection model; a connection to an
    // earlier one would miss the changes.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
        &LegendWidget::emitCurrentItemChanged);
}

LegendWidget::~LegendWidget() = default;

QWidget* LegendWidget::createLegendWidget(LegendWidget** legend)
{
    // The caller owns the container, which in turn owns the label and the legend; the pointer
    // handed out is valid only as long as the container lives.
    auto* container = new QWidget();
    auto* layout = new QVBoxLayout(container);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("Legend"), container);
    label->setProperty("class", QStringLiteral("panellabel"));
    layout->addWidget(label);
    auto* widget = new LegendWidget(container);
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    widget->setProperty("class", QStringLiteral("panelwidget"));
    layout->addWidget(widget);
    if (legend)
        *legend = widget;
    return container;
}

void LegendWidget::emitCurrentItemChanged(const QModelIndex& current, const QModelIndex&)
{
    // Without a current item the index is invalid and the row sent is -1.
    if (!m_restoringRow)
        emit currentRowChanged(current.row());
}

void LegendWidget::clear()
{
    m_model->removeRows(0, m_model->rowCount());
}

void LegendWidget::addLegendItem(const QColor& color, const QString& name, const QString& comment)
{
    auto* item = new QStandardItem(iconFromColor(color, SquareSize), name);
    item->setData(color, ColorRole);
    // Trimming turns a comment of blanks into an empty one, which takes no height and is not
    // painted.
    item->setData(comment.trimmed(), CommentRole);
    item->setEditable(false);
    m_model->appendRow(item);
}

void LegendWidget::setCurrentRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    selectionModel()->setCurrentIndex(m_model->index(row, 0), QItemSelectionModel::SelectCurrent);
}

int LegendWidget::rowCount() const
{
    return m_model->rowCount();
}

QStandardItem* LegendWidget::item(int row) const
{
    return m_model->item(row);
}

void LegendWidget::assign(const LegendWidget* other)
{
    clear();
    if (!other)
        return;
    // An item belongs to one model only and appendRow() takes ownership, hence the clones.
    for (int row = 0; row < other->rowCount(); ++row)
        m_model->appendRow(other->item(row)->clone());
}

int LegendWidget::suitableVertSize(int width, bool withComments) const
{
    int height = 0;
    for (int row = 0; row < m_model->rowCount(); ++row)
        height += itemSize(m_model->item(row), width, withComments).height();
    return height;
}

// At width 300 the comment is laid out 280 wide; if it is 30 pixels high, the row takes 16 + 30 =
// 46.
QSize LegendWidget::itemSize(const QStandardItem* item, int width, bool withComments)
{
    if (!withComments)
        return QSize(width, SquareSize);
    return QSize(width, SquareSize + commentsHeight(item, width - TextIndent));
}

void LegendWidget::layOutComment(
    QTextDocument& document, const QString& comment, int width, const QColor* color)
{
    // The style sheet must be set before setHtml(), since it applies only to HTML inserted
    // afterwards.
    if (color)
        document.setDefaultStyleSheet(QStringLiteral("body { color: %1; }").arg(color->name()));
    // A comment is a session's note: plain text is shown as it was typed.
    document.setHtml(
        QStringLiteral("<body>") + HtmlSafety::noteToHtml(comment) + QStringLiteral("</body>"));
    document.setTextWidth(width);
}

int LegendWidget::commentsHeight(const QStandardItem* item, int width)
{
    const QString comment = commentOf(item);
    if (comment.isEmpty())
        return 0;
    QTextDocument document;
    layOutComment(document, comment, width, nullptr);
    // Rounded up so that a fraction of a pixel does not cut the last line: 30.2 becomes 31.
    const int height = static_cast<int>(std::ceil(document.size().height()));
    return std::min(height, MaxCommentHeight);
}

void LegendWidget::paintItem(QPainter* painter, const QStandardItem* item, QRect rect,
    const QColor& textColor, bool withComments)
{
    painter->setPen(textColor);
    painter->fillRect(QRect(QPoint(rect.left(), rect.top()),
                          QPoint(rect.left() + SquareSize - 1, rect.top() + SquareSize - 1)),
        item->data(ColorRole).value<QColor>());
    const int x = rect.left() + TextIndent;
    // The square is already painted here; a rectangle too narrow for any text ends with it.
    if (rect.right() < x || rect.bottom() < rect.top())
        return;
    const QString name = painter->fontMetrics().elidedText(
        item->data(Qt::DisplayRole).toString(), Qt::ElideRight, rect.right() - x + 1);
    // The name stays beside its square, which is at the left in every language.
    painter->drawText(
        QRect(QPoint(x, rect.top()), QPoint(rect.right(), rect.top() + SquareSize - 1)),
        Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextSingleLine, name);
    const QString comment = commentOf(item);
    // What remains below the name line. drawContents() clips to this area, so a comment longer
    // than the height limit is cut off instead of running into the next row.
    const QRect area(QPoint(x, rect.top() + SquareSize), rect.bottomRight());
    if (!withComments || comment.isEmpty() || area.isEmpty())
        return;
    QTextDocument document;
    layOutComment(document, comment, rect.right() - x + 1, &textColor);
    painter->save();
    painter->translate(area.topLeft());
    document.drawContents(painter, QRectF(0, 0, area.width(), area.height()));
    painter->restore();
}

QPixmap LegendWidget::getAsPicture(double ratio, bool withComments) const
{
    QVector<QPixmap> rows;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem* item = m_model->item(row);
        const int nameWidth = fontMetrics().horizontalAdvance(item->text());
        // A name 50 pixels wide gives a row of 70 without comments, just enough to show it whole,
        // and of 170 with them, so that comments have room to wrap.
        const QSize size
            = itemSize(item, nameWidth * (withComments ? 3 : 1) + TextIndent, withComments);
        QPixmap picture(qRound(size.width() * ratio), qRound(size.height() * ratio));
        picture.fill(Qt::transparent);
        picture.setDevicePixelRatio(ratio);
        {
            QPainter painter(&picture);
            painter.setFont(font());
            paintItem(
                &painter, item, QRect(QPoint(0, 0), size), ProgramColors::PDarkGray, withComments);
        }
        // The painter has ended with its block. Back at ratio 1, the pixmap's size is its real
        // pixel count, and joinPixmaps() gets rows measured in those pixels.
        picture.setDevicePixelRatio(1.0);
        rows.append(picture);
    }
    return joinPixmaps(rows, true, 4, Qt::white, Qt::AlignLeft | Qt::AlignTop);
}

void LegendWidget::resizeEvent(QResizeEvent* event)
{
    // Row heights depend on the width: let the view ask for them again, keeping the row.
    const int current = currentIndex().row();
    // reset() drops the current index, so the row is read before it. Setting it again counts as a
    // change, and without the flag every resize would announce a row that nobody picked.
    reset();
    if (current >= 0) {
        m_restoringRow = true;
        setCurrentRow(current);
        m_restoringRow = false;
    }
    QListView::resizeEvent(event);
}

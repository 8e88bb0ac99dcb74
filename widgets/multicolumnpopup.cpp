/*
 * Lays out text values as a grid of equal cells, paints them and turns a mouse press into a
 * selection. Setters that affect the grid mark it dirty, and updateLayout rebuilds the cells
 * before they are shown, painted, hit-tested or handed out. Painting and hit-testing share the
 * same cell rectangles. The selection is kept as an index into the values, with -1 for the empty
 * value, and not as a cell position.
 */
#include "widgets/multicolumnpopup.h"

#include "app/changerule.h"
#include "widgets/widgethelpers.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {
// Space around a cell's text: above and below, left and right.
constexpr int vSpacing = 2;
constexpr int hSpacing = 4;
} // namespace

MultiColumnPopup::MultiColumnPopup(QWidget* parent)
    : QWidget(parent, Qt::Popup)
{
    // Without tracking, move events come only while a button is held, and the highlight would not
    // follow the mouse.
    setMouseTracking(true);
}

QString MultiColumnPopup::textOf(int index) const
{
    return index == -1 ? m_emptyValueName : m_values.at(index);
}

void MultiColumnPopup::setValues(const QStringList& values)
{
    m_values = values;
    m_selected = values.isEmpty() ? -1 : 0;
    m_layoutDirty = true;
    // Emitted directly, since setSelectedIndex stays silent when the index is unchanged, and here
    // the same index may stand for a new text.
    emit selected(textOf(m_selected));
}

void MultiColumnPopup::setSelectedIndex(int index)
{
    // The range is tested first, so a bad index never reaches m_selected.
    if (index < -1 || index >= m_values.size() || !ChangeRule::assign(m_selected, index))
        return;
    emit selected(textOf(index));
}

void MultiColumnPopup::setSelectedValue(const QString& value)
{
    // The empty cell comes first.
    if (m_withEmpty && value == m_emptyValueName) {
        setSelectedIndex(-1);
        return;
    }
    const int index = m_values.indexOf(value);
    if (index >= 0)
        setSelectedIndex(index);
}

void MultiColumnPopup::setColumnCount(int count)
{
    // A count of zero must not get through: updateLayout divides by it.
    if (count <= 0 || count == m_columns)
        return;
    m_columns = count;
    m_layoutDirty = true;
}

void MultiColumnPopup::setEmptyValueName(const QString& name)
{
    m_emptyValueName = name;
    m_layoutDirty = true;
}

void MultiColumnPopup::setWithEmpty(bool on)
{
    if (on == m_withEmpty)
        return;
    m_withEmpty = on;
    m_layoutDirty = true;
}

const QVector<MultiColumnPopupItem>& MultiColumnPopup::items()
{
    updateLayout();
    return m_items;
}

void MultiColumnPopup::setVisible(bool visible)
{
    // Done before the base class shows the widget, so that the popup appears at its final size.
    if (visible)
        updateLayout();
    QWidget::setVisible(visible);
}

void MultiColumnPopup::updateLayout()
{
    if (!m_layoutDirty)
        return;
    m_layoutDirty = false;
    m_items.clear();
    const QFontMetrics metrics = fontMetrics();
    if (m_withEmpty)
        m_items.append({QRect(), m_emptyValueName, -1});
    // With the empty cell in front, a value's index is one less than its cell position, so each
    // cell carries its own index.
    for (int i = 0; i < m_values.size(); ++i)
        m_items.append({QRect(), m_values.at(i), i});

    int w = 0;
    int h = 0;
    for (const MultiColumnPopupItem& item : qAsConst(m_items)) {
        const QRect bounds = item.text.isEmpty() ? QRect() : metrics.boundingRect(item.text);
        // The widest and the tallest text, possibly from different cells, set the size of every
        // cell.
        w = qMax(w, bounds.width());
        h = qMax(h, bounds.height());
    }
    w += 2 * hSpacing;
    h += 2 * vSpacing;

    const int n = m_items.size();
    const int frame = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
    // Rounds up for a partly filled last row: 7 cells in 3 columns need 3 rows.
    const int rows = n / m_columns + (n % m_columns ? 1 : 0);
    resize(2 * frame + m_columns * w, 2 * frame + rows * h);
    for (int k = 0; k < n; ++k) {
        // Cells fill row by row: with 3 columns, cell 4 lands in column 1 of row 1, both counted
        // from 0.
        const int column = k % m_columns;
        const int row = k / m_columns;
        m_items[k].rect = QRect(frame + column * w, frame + row * h, w, h);
    }
}

void MultiColumnPopup::mousePressEvent(QMouseEvent* event)
{
    updateLayout();
    // A popup window also receives presses made outside it; these close it and leave the selection
    // alone.
    if (!rect().contains(event->pos())) {
        close();
        return;
    }
    for (const MultiColumnPopupItem& item : qAsConst(m_items)) {
        if (item.rect.contains(event->pos())) {
            // Stored before the signal, so a receiver that asks for selectedIndex gets the new
            // one. Pressing the current cell announces it again, unlike setSelectedIndex. A press
            // on the frame hits no cell and leaves the popup open.
            m_selected = item.index;
            emit selected(item.text);
            close();
            return;
        }
    }
}

void MultiColumnPopup::mouseMoveEvent(QMouseEvent*)
{
    // No hovered cell is stored; paintEvent works it out from the cursor position.
    repaint();
}

void MultiColumnPopup::paintEvent(QPaintEvent*)
{
    updateLayout();
    QPainter painter(this);
    drawMenuFrame(&painter, this);
    const QPoint mouse = mapFromGlobal(QCursor::pos());
    for (const MultiColumnPopupItem& item : qAsConst(m_items)) {
        // The selected cell stays highlighted while the mouse is over another, so two cells can be
        // lit at once.
        if (item.rect.contains(mouse) || item.index == m_selected) {
            painter.fillRect(item.rect, palette().color(QPalette::Highlight));
            painter.setPen(palette().color(QPalette::HighlightedText));
        } else {
            painter.setPen(palette().color(QPalette::WindowText));
        }
        painter.drawText(item.rect, Qt::AlignCenter, item.text);
    }
}

void MultiColumnPopup::showEvent(QShowEvent* event)
{
    // The button keeps its hover look otherwise while the popup covers the mouse.
    if (parentWidget())
        QApplication::postEvent(parentWidget(), new QEvent(QEvent::Leave));
    QWidget::showEvent(event);
}

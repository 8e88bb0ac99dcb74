/*
 * Lays out colours as a grid of rectangles and uses the same rectangles for painting and for hit
 * tests. Each change to the colours or to the key's visibility goes through updateSize, which
 * resizes the pop-up and rebuilds the cells. A press on a cell, or an accepted colour dialog, ends
 * in choose, which stores the colour, emits it and closes the pop-up.
 */
#include "widgets/rcolorpickerpopup.h"

#include "widgets/widgethelpers.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>

namespace {
constexpr int columns = 16;
constexpr int cellStep = 16;
// Three pixels less than the step: the gap between cells leaves room for the highlight frame.
constexpr int cellSize = 13;
// The last column starts at 15 * 16 + 7 = 247 and ends before 260, which leaves 7 pixels on the
// right as on the left.
constexpr int popupWidth = 267;

int rowCount(int colors)
{
    // Rounds up, so a partly filled row counts: 256 colours give 16 rows, 257 give 17, none give
    // 0.
    return (colors + columns - 1) / columns;
}
} // namespace

RColorPickerPopup::RColorPickerPopup(QWidget* parent)
    : QWidget(parent, Qt::Popup)
    , m_colors(defaultColors())
{
    // Without tracking, moves arrive only while a button is held, and the highlight would not
    // follow the pointer.
    setMouseTracking(true);
    updateSize();
}

QVector<QColor> RColorPickerPopup::defaultColors()
{
    QVector<QColor> colors;
    // Web colours: red changes fastest, then blue, then green.
    for (int green = 0; green < 6; ++green) {
        for (int blue = 0; blue < 6; ++blue) {
            // Six levels 51 apart reach from 0 to 255. Entry 1 is (51, 0, 0), entry 6 is (0, 0,
            // 51) and entry 36 is (0, 51, 0).
            for (int red = 0; red < 6; ++red)
                colors.append(QColor(red * 51, green * 51, blue * 51));
        }
    }
    for (int j = 0; j < 40; ++j) {
        // Integer division gives 0, 6, 12 and so on up to 249.
        const int grey = j * 256 / 40;
        colors.append(QColor(grey, grey, grey));
    }
    return colors;
}

void RColorPickerPopup::setCustomColorList(const QVector<QColor>& colors)
{
    m_colors = colors;
    updateSize();
}

void RColorPickerPopup::setButtonKeyVisible(bool visible)
{
    m_keyVisible = visible;
    updateSize();
}

void RColorPickerPopup::updateSize()
{
    const int rows = rowCount(m_colors.size());
    // 256 colours with the key give 16 * 16 + 54 = 310 pixels. The resize comes before layoutCells
    // because the key's right edge is taken from width().
    resize(popupWidth, cellStep * rows + (m_keyVisible ? 54 : 9));
    layoutCells();
}

void RColorPickerPopup::layoutCells()
{
    m_cells.clear();
    const int top = m_keyVisible ? 22 : 6;
    for (int j = 0; j < m_colors.size(); ++j) {
        const QRect rect(
            cellStep * (j % columns) + 7, top + cellStep * (j / columns), cellSize, cellSize);
        m_cells.append({m_colors.at(j), rect});
    }
    m_moreRect = QRect();
    if (m_keyVisible) {
        const int lastRow = m_colors.isEmpty() ? 0 : (m_colors.size() - 1) / columns;
        // Both corner points belong to the rectangle: with 16 rows the key covers y from 283 to
        // 302, 20 pixels.
        m_moreRect = QRect(
            QPoint(3, cellStep * lastRow + 43), QPoint(width() - 5, cellStep * lastRow + 62));
    }
}

void RColorPickerPopup::choose(const QColor& color)
{
    // Stored before the signal, so a receiver can already ask currentColor().
    m_current = color;
    emit selected(color);
    close();
}

void RColorPickerPopup::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->pos();
    // An open pop-up also receives presses outside itself; these close it without a choice.
    if (!rect().contains(pos)) {
        close();
        return;
    }
    for (const ColorKeyInfo& cell : qAsConst(m_cells)) {
        if (cell.rect.contains(pos)) {
            choose(cell.color);
            return;
        }
    }
    if (m_keyVisible && m_moreRect.contains(pos)) {
        auto* dialog = new QColorDialog(this);
        const bool accepted = dialog->exec() == QDialog::Accepted;
        // Read before the dialog is deleted; the colour is used only when the dialog was accepted.
        const QColor color = dialog->selectedColor();
        delete dialog;
        if (accepted)
            choose(color);
    }
}

void RColorPickerPopup::mouseMoveEvent(QMouseEvent*)
{
    repaint();
}

void RColorPickerPopup::leaveEvent(QEvent*)
{
    repaint();
}

void RColorPickerPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawMenuFrame(&painter, this);
    if (m_keyVisible) {
        painter.setPen(palette().color(QPalette::WindowText));
        // Over the first column of the colours, which run from the left in every language.
        painter.drawText(QRect(10, 1, width(), 19),
            Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter, tr("Standard"));
    }
    layoutCells();
    // Asks for the pointer's present place instead of keeping one from an event, so the repaint
    // after leaving draws no frame.
    const QPoint mouse = mapFromGlobal(QCursor::pos());
    for (const ColorKeyInfo& cell : qAsConst(m_cells))
        painter.fillRect(cell.rect, cell.color);

    if (m_keyVisible) {
        QStyleOptionToolButton option;
        option.initFrom(this);
        option.rect = m_moreRect;
        option.subControls = QStyle::SC_ToolButton;
        option.state = QStyle::State_Enabled;
        if (m_moreRect.contains(mouse))
            option.state |= QStyle::State_MouseOver;
        option.toolButtonStyle = Qt::ToolButtonTextOnly;
        option.text = tr("More...");
        style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
    }

    // A second pass, after all cells are filled. For a cell covering x 7 to 19 the frame lines
    // fall on 5 and 21, one pixel clear of it on each side.
    for (const ColorKeyInfo& cell : qAsConst(m_cells)) {
        if (cell.rect.contains(mouse)) {
            painter.setPen(palette().color(QPalette::Highlight));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cell.rect.adjusted(-2, -2, 1, 1));
        }
    }
}

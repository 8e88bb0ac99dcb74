#include "widgets/elidedcombobox.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

void ElidedComboBox::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    QRect room
        = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The style draws the text a pixel in from each side of the field, after the icon.
    room.adjust(1, 0, -1, 0);
    if (!option.currentIcon.isNull())
        room.setWidth(room.width() - option.iconSize.width() - 4);
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, room.width());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

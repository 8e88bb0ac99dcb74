/*
 * Draws the style's rubber band once over the whole widget, then again as a small square in each
 * corner, and the title on top.
 */
#include "reports/rubberbandwidget.h"

#include <QStyleOptionRubberBand>
#include <QStylePainter>

RubberBandWidget::RubberBandWidget(QWidget* parent)
    : QRubberBand(QRubberBand::Rectangle, parent)
{
}

void RubberBandWidget::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionRubberBand option;
    initStyleOption(&option);
    const QRect whole = rect();
    option.rect = whole;
    painter.drawControl(QStyle::CE_RubberBand, option);
    const QSize handle(7, 7);
    // QRect's right and bottom are inclusive, so a 7-pixel handle starts 6 before them: at a width
    // of 100, right is 99 and the handle covers 93 to 99.
    for (const QPoint& corner : {whole.topLeft(), QPoint(whole.right() - 6, whole.top()),
             QPoint(whole.left(), whole.bottom() - 6),
             QPoint(whole.right() - 6, whole.bottom() - 6)}) {
        option.rect = QRect(corner, handle);
        painter.drawControl(QStyle::CE_RubberBand, option);
    }
    painter.drawText(whole, Qt::AlignCenter, windowTitle());
}

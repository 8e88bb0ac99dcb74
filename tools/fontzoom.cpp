/*
 * Steps a widget's font size by the Control wheel.
 */
#include "tools/fontzoom.h"

#include <QWheelEvent>
#include <QWidget>

bool zoomFontByWheel(QWidget* widget, QWheelEvent* event)
{
    if (event->modifiers() != Qt::ControlModifier)
        return false;
    // One notch gives 120 / 20 = 6, cut to 3.
    const int step = qBound(-3, event->angleDelta().y() / 20, 3);
    QFont font = widget->font();
    font.setPointSize(qBound(10, font.pointSize() + step, 40));
    widget->setFont(font);
    event->accept();
    return true;
}

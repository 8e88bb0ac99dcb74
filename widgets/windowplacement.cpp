#include "widgets/windowplacement.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

QWidget* getTopParentWindow(QWidget* widget)
{
    while (widget && !widget->windowHandle())
        widget = widget->parentWidget();
    return widget;
}

QScreen* getActiveScreen(QWidget* widget)
{
    QWidget* window = getTopParentWindow(widget);
    return window ? window->windowHandle()->screen() : nullptr;
}

QRect getActiveScreenRect(QWidget* widget)
{
    const QScreen* screen = getActiveScreen(widget);
    return screen ? screen->availableGeometry() : QRect();
}

void centerWindowOnDesktop(QWidget* widget)
{
    const QRect area = getActiveScreenRect(widget);
    if (area.isNull())
        return;
    const QRect frame = widget->frameGeometry();
    widget->move(area.left() + (area.width() - frame.width()) / 2,
        area.top() + (area.height() - frame.height()) / 2);
}

QPoint positionWindowFitDesktop(QWidget* widget)
{
    const QRect area = getActiveScreenRect(widget);
    if (area.isNull())
        return QPoint(0, 0);
    const QRect frame = widget->frameGeometry();
    QPoint position = frame.topLeft();
    if (frame.right() >= area.right())
        position.rx() -= frame.right() - (area.right() - 1);
    if (frame.bottom() >= area.bottom())
        position.ry() -= frame.bottom() - (area.bottom() - 1);
    position.setX(qMax(position.x(), area.left()));
    position.setY(qMax(position.y(), area.top()));
    return position;
}

QSize getMaxWindowInnerSize(QWidget* widget, int margin)
{
    const int margins = qRound(margin * 2.0);
    const QRect frame = widget->frameGeometry();
    const QRect area = getActiveScreenRect(widget);
    if (area.isNull())
        return frame.size() + QSize(margins, margins);
    const QSize client = widget->size();
    return QSize(area.width() - (frame.width() - client.width()) - margins,
        area.height() - (frame.height() - client.height()) - margins);
}

/*
 * Keeps windows within the free area of their screen and works out how large they may open. An
 * application-wide event filter catches windows as they are shown and passes them on to be fitted:
 * the frame is built from client area and decoration, limited to the area, and turned back into a
 * client geometry. The decoration is unknown before a window's first showing and is then borrowed
 * from another window on screen. The filter works only after keepWindowsOnDesktop() has run with
 * an application in place.
 */
#include "widgets/windowplacement.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {
// The window manager's decoration, known once a window is on screen: before its first showing
// a window's frame is its client area, so the decoration of a window already shown is taken.
QMargins knownDecoration(const QWidget* window)
{
    // Each margin is the distance between client and frame edge: a client at x 108 in a frame at x
    // 100 gives a left margin of 8.
    if (window->frameGeometry() != window->geometry())
        return QMargins(window->geometry().left() - window->frameGeometry().left(),
            window->geometry().top() - window->frameGeometry().top(),
            window->frameGeometry().right() - window->geometry().right(),
            window->frameGeometry().bottom() - window->geometry().bottom());
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && other->windowType() == Qt::Window
            && other->frameGeometry() != other->geometry())
            return knownDecoration(other);
    }
    return QMargins();
}

// Pop-ups, tool tips, splash screens and tool windows have other types and keep the position they
// were given.
bool fittedType(const QWidget* widget)
{
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet || type == Qt::Drawer;
}

class DesktopKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // The application's filter sees the events of all objects, so the widget check must come
        // before the cast.
        if (event->type() == QEvent::Show && object->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(object);
            if (widget->isWindow() && fittedType(widget))
                fitWindowOnDesktop(widget);
        }
        // The event is not consumed, so the window still handles its own showing.
        return QObject::eventFilter(object, event);
    }
};
} // namespace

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

QSize getOpeningInnerSize(QWidget* widget, int margin)
{
    const QMargins decoration = knownDecoration(widget->window());
    const int margins = qRound(margin * 2.0);
    // Limits the frame, not the client: with side borders of 8 and a margin of 10, the client gets
    // 16 + 20 = 36 less than the largest width. The tighter of this and the screen's limit wins in
    // each direction.
    const QSize largest = LargestOpeningFrame
        - QSize(decoration.left() + decoration.right() + margins,
            decoration.top() + decoration.bottom() + margins);
    return getMaxWindowInnerSize(widget, margin).boundedTo(largest);
}

QSize getWindowRoomOnScreen(QWidget* window)
{
    if (!window)
        return QSize();
    QWidget* top = window->window();
    // A window without a native handle yet still has a screen in QWidget, so this also works
    // before the first showing.
    const QScreen* screen = top->windowHandle() ? top->windowHandle()->screen() : top->screen();
    if (!screen)
        return QSize();
    const QMargins decoration = knownDecoration(top);
    return screen->availableSize()
        - QSize(decoration.left() + decoration.right(), decoration.top() + decoration.bottom());
}

QRect fitFrameInArea(const QRect& frame, const QRect& area, const QSize& smallestFrame)
{
    // The smallest size is applied last and so wins over the area: such a window sticks out rather
    // than being squeezed.
    const QSize size = frame.size().boundedTo(area.size()).expandedTo(smallestFrame);
    // right() + 1 is the edge after the last column. In an area from 0 to 1919, a frame at 1500
    // that is 800 wide moves to 1920 - 800 = 1120. One 2000 wide would get -80 and is held at 0.
    const int x = qMax(area.left(), qMin(frame.left(), area.right() + 1 - size.width()));
    const int y = qMax(area.top(), qMin(frame.top(), area.bottom() + 1 - size.height()));
    return QRect(QPoint(x, y), size);
}

void fitWindowOnDesktop(QWidget* window)
{
    if (!window || (window->windowState() & Qt::WindowFullScreen))
        return;
    const QRect area = getActiveScreenRect(window);
    if (area.isNull())
        return;
    const QMargins decoration = knownDecoration(window);
    const QRect frame = window->geometry().marginsAdded(decoration);
    // The layout's hint counts only up to the present size: a window 700 wide with a hint of 900
    // is not widened, while a set minimum size holds in full.
    const QSize smallest
        = window->minimumSize().expandedTo(window->minimumSizeHint().boundedTo(window->size()))
        + QSize(decoration.left() + decoration.right(), decoration.top() + decoration.bottom());
    // A maximised window takes the area, as the window manager makes it; where one does,
    // this is only the size the window comes back to.
    const QRect wanted = (window->windowState() & Qt::WindowMaximized) ? area : frame;
    const QRect fitted = fitFrameInArea(wanted, area, smallest);
    // setGeometry() takes the client area, so the decoration comes off again. A window that
    // already fits is left alone.
    if (fitted != frame)
        window->setGeometry(fitted.marginsRemoved(decoration));
}

void keepWindowsOnDesktop()
{
    // The keeper belongs to the application and this pointer clears itself when it is destroyed.
    // Repeated calls therefore install a single filter, and a later application can get a new one.
    static QPointer<QObject> keeper;
    if (keeper || !qApp)
        return;
    keeper = new DesktopKeeper(qApp);
    qApp->installEventFilter(keeper);
}

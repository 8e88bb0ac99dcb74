#include "widgets/layoutstate.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QList>
#include <QRect>
#include <QScreen>
#include <QSplitter>
#include <QWidget>

namespace {
// The marks and versions that QWidget::saveGeometry and QSplitter::saveState write.
constexpr quint32 GeometryMagic = 0x1D9D0CB;
constexpr quint16 GeometryMajorVersion = 3;
constexpr qint32 SplitterMagic = 0xff;
constexpr qint32 SplitterVersion = 1;

bool inRange(qint64 value)
{
    return value >= -LayoutState::MaxExtent && value <= LayoutState::MaxExtent;
}

// Corners and size small enough that no sum the toolkit makes of them overflows.
bool usableRect(const QRect& rect)
{
    return inRange(rect.left()) && inRange(rect.top()) && inRange(rect.right())
        && inRange(rect.bottom()) && inRange(qint64(rect.right()) - rect.left())
        && inRange(qint64(rect.bottom()) - rect.top());
}

bool readableGeometry(const QByteArray& state)
{
    QDataStream stream(state);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    stream >> magic >> major >> minor;
    if (stream.status() != QDataStream::Ok || magic != GeometryMagic
        || major > GeometryMajorVersion)
        return false;
    QRect frame;
    QRect normal;
    qint32 screen = 0;
    quint8 maximized = 0;
    quint8 fullScreen = 0;
    qint32 screenWidth = 0;
    QRect geometry;
    stream >> frame >> normal >> screen >> maximized >> fullScreen;
    if (major > 1)
        stream >> screenWidth;
    if (major > 2)
        stream >> geometry;
    return stream.status() == QDataStream::Ok && usableRect(frame) && usableRect(normal)
        && usableRect(geometry) && screenWidth >= 0 && screenWidth <= LayoutState::MaxExtent;
}
} // namespace

namespace LayoutState {

bool restoreGeometry(QWidget* window, const QByteArray& state)
{
    if (!window || !readableGeometry(state))
        return false;
    const QRect before = window->geometry();
    const Qt::WindowStates states = window->windowState();
    if (!window->restoreGeometry(state))
        return false;
    // No window larger than all screens together: its picture alone could take gigabytes.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize desktop = screen ? screen->virtualSize() : QSize(MaxExtent, MaxExtent);
    if (window->geometry().size().boundedTo(desktop) == window->geometry().size()
        && window->normalGeometry().size().boundedTo(desktop) == window->normalGeometry().size())
        return true;
    window->setWindowState(states);
    window->setGeometry(before);
    return false;
}

bool restoreSplitter(QSplitter* splitter, const QByteArray& state)
{
    if (!splitter || state.isEmpty())
        return false;
    QDataStream stream(state);
    stream.setVersion(QDataStream::Qt_5_0);
    qint32 magic = 0;
    qint32 version = 0;
    quint32 count = 0;
    stream >> magic >> version >> count;
    // The count is checked before anything is read for it: a damaged one could ask for
    // gigabytes.
    if (stream.status() != QDataStream::Ok || magic != SplitterMagic || version < 0
        || version > SplitterVersion || count != quint32(splitter->count()))
        return false;
    QList<int> sizes;
    qint64 total = 0;
    for (quint32 i = 0; i < count; ++i) {
        qint32 size = 0;
        stream >> size;
        if (stream.status() != QDataStream::Ok || size < 0 || size > MaxExtent)
            return false;
        total += size;
        // A pane of no size would be collapsed for good: it gets the least the pane takes.
        sizes.append(qMax(size, 1));
    }
    if (total > MaxExtent)
        return false;
    splitter->setSizes(sizes);
    return true;
}

} // namespace LayoutState

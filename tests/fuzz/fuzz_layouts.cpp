// Window and list layouts from the settings file: the first byte chooses a window geometry
// (the main window, the stand-alone session window and the report editor keep one) or the
// state of a splitter of two or three panes, either way round (the main window's pages and
// the session lists); the rest is the stored value. Whatever it holds, the window shown
// afterwards lies on its screen no larger than it, and the splitter keeps its panes, its
// orientation and its look.
#include "fuzzsupport.h"
#include "widgets/layoutstate.h"
#include "widgets/widgethelpers.h"
#include "widgets/windowplacement.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QSplitter>

namespace {
void checkWindow(const QByteArray& state)
{
    // A new window each time, restored before it is first shown, as the program's windows are.
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("window")));
    window.setMinimumSize(200, 150);
    window.setGeometry(100, 100, 400, 300);
    LayoutState::restoreGeometry(&window, state);
    // Shown as the program shows every window: fitted on its screen.
    window.show();
    QCoreApplication::processEvents();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = window.geometry();
    FUZZ_CHECK(frame.width() >= window.minimumWidth() && frame.height() >= window.minimumHeight());
    if (!(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        FUZZ_CHECK(area.contains(frame));
    // Maximised or not, and also when it returns to its normal size.
    const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
    FUZZ_CHECK(frame.width() <= desktop.width() && frame.height() <= desktop.height());
    const QRect normal = window.normalGeometry();
    FUZZ_CHECK(normal.width() <= desktop.width() && normal.height() <= desktop.height());
}

void checkSplitter(uchar kind, const QByteArray& state)
{
    const Qt::Orientation orientation = kind & 1 ? Qt::Vertical : Qt::Horizontal;
    const int panes = kind & 2 ? 3 : 2;
    QSplitter splitter(orientation);
    for (int i = 0; i < panes; ++i) {
        auto* pane = new QLabel(QStringLiteral("pane %1").arg(i));
        pane->setMinimumSize(20, 20);
        splitter.addWidget(pane);
    }
    splitter.setSizes(panes == 2 ? QList<int> {100, 300} : QList<int> {100, 100, 200});
    // As the main window and the session lists make theirs: restored, then given their look.
    const bool before = kind & 4;
    if (before)
        decorateSplitter(&splitter);
    LayoutState::restoreSplitter(&splitter, state);
    if (!before)
        decorateSplitter(&splitter);
    splitter.resize(600, 400);
    splitter.show();
    QCoreApplication::processEvents();

    FUZZ_CHECK(splitter.orientation() == orientation);
    FUZZ_CHECK(splitter.count() == panes);
    FUZZ_CHECK(splitter.handleWidth() == 7 && !splitter.childrenCollapsible());
    const QRect inside = splitter.contentsRect();
    for (int i = 0; i < panes; ++i) {
        const QWidget* pane = splitter.widget(i);
        // Every pane stays in view, no smaller than it may be, inside the splitter.
        FUZZ_CHECK(pane->isVisible());
        FUZZ_CHECK(
            pane->width() >= pane->minimumWidth() && pane->height() >= pane->minimumHeight());
        FUZZ_CHECK(inside.contains(pane->geometry()));
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (FuzzSupport::prepare(argv)) {
        new QApplication(*argc, *argv);
        keepWindowsOnDesktop();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uchar kind = data[0];
    const QByteArray state = FuzzSupport::bytes(data + 1, size - 1);
    if (kind & 0x80)
        checkWindow(state);
    else
        checkSplitter(kind, state);
    return 0;
}

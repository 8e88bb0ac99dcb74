/*
 * Feeds stored layouts to LayoutState and checks that good ones are applied and bad ones refused.
 * Two helpers write splitter and window states byte by byte in Qt's own stream format, so a single
 * field can be made wrong while the rest stays valid. The data tables pair each state with the
 * expected return value, and for splitters also with the resulting pane sizes. A further test uses
 * states that Qt itself has just saved, which shows that the real format is accepted too.
 */
#include "widgets/layoutstate.h"

#include "testsupport.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QSplitter>

namespace {
// A splitter state as QSplitter::saveState writes it, with the given pane sizes.
QByteArray splitterState(const QList<int>& sizes, qint32 magic = 0xff, quint32 count = 0)
{
    // The stream holds magic, version, number of sizes, the sizes, and then the splitter's flags,
    // handle width and orientation. The order and integer widths must match what QSplitter reads.
    // A count of 0 stands for the real number of sizes; any other value is written as it is, even
    // if it contradicts the sizes that follow.
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_0);
    out << magic << qint32(1) << (count ? count : quint32(sizes.size()));
    for (int size : sizes)
        out << qint32(size);
    // The stored orientation is vertical although the splitter under test is horizontal, so
    // applying it would be noticed.
    out << true << qint32(-1) << true << qint32(Qt::Vertical) << true;
    return state;
}

// A window geometry as QWidget::saveGeometry writes it, normal geometry given.
QByteArray geometryState(const QRect& normal, bool maximized, quint16 version = 3)
{
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // One rectangle serves as frame, normal and current geometry. The 2 is the value of
    // Qt::WindowMaximized, and the byte after it is the full-screen flag.
    out << quint32(0x1D9D0CB) << version << quint16(0) << normal << normal << qint32(0)
        << quint8(maximized ? 2 : 0) << quint8(0) << qint32(screen.width()) << normal;
    return state;
}

// The parent owns the splitter, and the splitter owns both labels.
QSplitter* makeSplitter(QWidget* parent)
{
    auto* splitter = new QSplitter(Qt::Horizontal, parent);
    splitter->addWidget(new QLabel(QStringLiteral("list")));
    splitter->addWidget(new QLabel(QStringLiteral("viewer")));
    splitter->setSizes({100, 300});
    return splitter;
}
} // namespace

// Layouts from the settings file: what the program stored comes back, anything else leaves
// the layout the code gave.
class TestLayoutState : public QObject
{
    Q_OBJECT

private slots:
    void splitters_data()
    {
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("stored sizes") << splitterState({250, 150}) << true << QList<int> {250, 150};
        // The first pane has a minimum width of 20 and may not collapse, so 0 becomes 20 and the
        // other pane gives up the difference: 400 - 20 = 380.
        QTest::newRow("a pane of no size stays open")
            << splitterState({0, 400}) << true << QList<int> {20, 380};
        QTest::newRow("another number of panes")
            << splitterState({100, 100, 200}) << false << QList<int> {100, 300};
        // The count claims 4294967280 sizes, though only two follow.
        QTest::newRow("a count of billions")
            << splitterState({100, 300}, 0xff, 0xfffffff0u) << false << QList<int> {100, 300};
        QTest::newRow("a negative size")
            << splitterState({-5, 300}) << false << QList<int> {100, 300};
        // Each size alone is below Qt's largest widget size of 16777215, but their sum of 32000000
        // is not.
        QTest::newRow("sizes that overflow")
            << splitterState({16000000, 16000000}) << false << QList<int> {100, 300};
        // This magic number is the one that opens a window geometry.
        QTest::newRow("no splitter state")
            << splitterState({250, 150}, 0x1D9D0CB) << false << QList<int> {100, 300};
        // The header takes 12 bytes, so 14 bytes end in the middle of the first size.
        QTest::newRow("cut short")
            << splitterState({250, 150}).left(14) << false << QList<int> {100, 300};
        QTest::newRow("empty") << QByteArray() << false << QList<int> {100, 300};
    }

    void splitters()
    {
        QFETCH(QByteArray, state);
        QFETCH(bool, restored);
        QFETCH(QList<int>, sizes);
        QWidget window;
        QSplitter* splitter = makeSplitter(&window);
        splitter->widget(0)->setMinimumWidth(20);
        splitter->setChildrenCollapsible(false);
        splitter->setHandleWidth(7);
        // The width is 400 for the panes plus 7 for the handle, which is why the expected sizes in
        // every row add up to 400.
        splitter->setGeometry(0, 0, 407, 200);
        window.show();
        // The sizes are compared once the window is on screen and its layout has taken effect.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(LayoutState::restoreSplitter(splitter, state), restored);
        QCOMPARE(splitter->sizes(), sizes);
        // The orientation stored does not turn the splitter.
        QCOMPARE(splitter->orientation(), Qt::Horizontal);
    }

    // The program's own states of now come back as they were stored.
    void savedStatesComeBack()
    {
        QWidget window;
        QSplitter* splitter = makeSplitter(&window);
        splitter->setHandleWidth(7);
        splitter->setGeometry(0, 0, 407, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        splitter->setSizes({170, 230});
        const QByteArray stored = splitter->saveState();
        // Moves the handle away first, so the restore has something to change.
        splitter->setSizes({300, 100});
        QVERIFY(LayoutState::restoreSplitter(splitter, stored));
        QCOMPARE(splitter->sizes(), (QList<int> {170, 230}));

        QMainWindow main;
        main.setGeometry(60, 70, 300, 200);
        const QByteArray geometry = main.saveGeometry();
        QMainWindow other;
        QVERIFY(LayoutState::restoreGeometry(&other, geometry));
        QCOMPARE(other.geometry(), QRect(60, 70, 300, 200));
    }

    void geometries_data()
    {
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<bool>("restored");
        QTest::newRow("on the screen") << geometryState(QRect(20, 30, 300, 200), false) << true;
        QTest::newRow("maximised") << geometryState(QRect(20, 30, 300, 200), true) << true;
        // Un-maximised it would be millions of pixels wide.
        QTest::newRow("maximised, wider than the screens")
            << geometryState(QRect(50, 0, 3932660, 460), true) << false;
        // The width would be 4294966001, more than an int can hold.
        QTest::newRow("corners that overflow")
            << geometryState(QRect(QPoint(-2147483000, 0), QPoint(2147483000, 300)), false)
            << false;
        QTest::newRow("a later format")
            << geometryState(QRect(20, 30, 300, 200), false, 9) << false;
        // The header and first rectangle take 24 bytes, so 30 bytes end inside the second
        // rectangle.
        QTest::newRow("cut short")
            << geometryState(QRect(20, 30, 300, 200), false).left(30) << false;
        QTest::newRow("splitter state") << splitterState({1, 2}) << false;
    }

    void geometries()
    {
        QFETCH(QByteArray, state);
        QFETCH(bool, restored);
        QMainWindow window;
        window.setGeometry(100, 100, 400, 300);
        QCOMPARE(LayoutState::restoreGeometry(&window, state), restored);
        // A refused state must leave both the geometry and the window state as they were.
        if (!restored) {
            QCOMPARE(window.geometry(), QRect(100, 100, 400, 300));
            QCOMPARE(window.windowState(), Qt::WindowNoState);
        }
        const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
        // The normal geometry is what a maximised window returns to, so an excessive width would
        // show here and not in geometry().
        QVERIFY(window.normalGeometry().width() <= desktop.width());
    }
};

GLIMORA_TEST_MAIN(TestLayoutState)
#include "tst_layoutstate.moc"

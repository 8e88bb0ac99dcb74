/*
 * Tests the free functions that the windows share: file dialogs, window placement, wrapping rows,
 * icons and badges, tool bar upkeep, and text that gives way when room is short. Modal dialogs are
 * answered by zero timers queued before the blocking call, since their own event loop is what runs
 * the timer. The layout tests show a real window, wait until it is exposed, change a width and
 * compare what the widgets show. The retrying macros are used where the change arrives through
 * posted events, and plain comparisons where it must already be in place.
 */
#include "app/appconfig.h"
#include "app/csvfile.h"
#include "app/utils.h"
#include "widgets/badgeicons.h"
#include "widgets/filedialogs.h"
#include "widgets/flowlayout.h"
#include "widgets/fontsandlabels.h"
#include "widgets/menubuttonaction.h"
#include "widgets/toolbaractions.h"
#include "widgets/widgethelpers.h"
#include "widgets/windowplacement.h"

#include "testsupport.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {
// The settings entry in which the file dialogs keep their last folder. The tests clear it, plant
// values in it and read it back.
const char* const KeyCurrentPath = "fnamedialog/currentpath";

// Answers the next modal file dialog: the start path it showed is kept, then the file is
// chosen (or the dialog cancelled for an empty name).
void answerFileDialog(QString* shown, const QString& chosen)
{
    // The name is captured by value because the timer fires later, while shown has to stay alive
    // until the dialog has been answered.
    QTimer::singleShot(0, [shown, chosen] {
        const QWidgetList widgets = QApplication::topLevelWidgets();
        for (QWidget* widget : widgets) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            // Hidden dialogs are skipped, so a file dialog left over from earlier can't be
            // answered by mistake.
            if (!dialog || !dialog->isVisible())
                continue;
            *shown = dialog->directory().absolutePath();
            if (chosen.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(chosen);
                // QFileDialog declares accept() as protected, while it is public in QDialog, so
                // the call goes through the base class and still reaches the override.
                static_cast<QDialog*>(dialog)->accept();
            }
            // One dialog is answered per call. Falling out of the loop means that none was open,
            // which is reported as a failure.
            return;
        }
        QFAIL("no file dialog");
    });
}

QStringList classesOf(QToolBar* bar)
{
    QStringList classes;
    const QList<QToolButton*> buttons = bar->findChildren<QToolButton*>();
    for (QToolButton* button : buttons) {
        // The tool bar's own extension button has no default action and is left out. A button
        // whose class is empty still adds an entry, so the positions match the actions.
        if (button->defaultAction())
            classes << button->property("class").toString();
    }
    return classes;
}

// The captions of the tool bar the caption tests fill.
QStringList allCaptions()
{
    return {"Caption number one", "Caption number two", "Caption number three"};
}

} // namespace

class TestWindowHelpers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        AppConfig::instance()->load(getSettingsFileName());
    }

    void fileDialogsRememberTheFolder()
    {
        QTemporaryDir dir;
        // With nothing remembered the dialog opens on the home folder, and the cancel that follows
        // must not store that folder.
        AppConfig::instance()->remove(QLatin1String(KeyCurrentPath));
        QString shown;
        answerFileDialog(&shown, QString());
        QCOMPARE(getOpenFileName(nullptr, QStringLiteral("Open"), QString(), QString()), QString());
        QCOMPARE(shown, QDir::homePath());
        QCOMPARE(AppConfig::instance()->stringValue(QLatin1String(KeyCurrentPath)), QString());

        const QString chosen = dir.filePath(QStringLiteral("export.csv"));
        answerFileDialog(&shown, chosen);
        CSVFile csv;
        QVERIFY(openCSV(csv, nullptr, QStringLiteral("export.csv")));
        csv << QStringLiteral("x");
        QVERIFY(csv.close());
        // Text is written in quotes, and closing after a single field adds no line end.
        QCOMPARE(file2ba(chosen), QByteArray("\"x\""));
        QCOMPARE(AppConfig::instance()->stringValue(QLatin1String(KeyCurrentPath)), dir.path());

        // The same CSVFile is offered again after it was closed. The cancelled dialog shows the
        // folder of the first export, returns false and leaves the setting as it was.
        answerFileDialog(&shown, QString());
        QVERIFY(!openCSV(csv, nullptr, QStringLiteral("again.csv")));
        QCOMPARE(shown, dir.path());
        QCOMPARE(AppConfig::instance()->stringValue(QLatin1String(KeyCurrentPath)), dir.path());
    }

    // Every file dialog opens on the remembered folder while it is there; one that is gone
    // since (a removed stick, a deleted folder) gives the documents folder, or home without it.
    void fileDialogsOpenOnAFolderThatIsThere_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<bool>("withDocuments");
        QTest::addColumn<QString>("shown");
        // An empty setting leads to the home folder even though a documents folder exists. The
        // documents folder replaces a path that was remembered and can't be opened.
        QTest::newRow("nothing remembered") << QString() << true << QDir::homePath();
        QTest::newRow("there") << "folder" << true << "folder";
        QTest::newRow("gone") << "folder/gone" << true << "documents";
        QTest::newRow("gone, no documents folder") << "folder/gone" << false << QDir::homePath();
        QTest::newRow("relative") << "gone" << true << "documents";
    }

    void fileDialogsOpenOnAFolderThatIsThere()
    {
        QFETCH(QString, remembered);
        QFETCH(bool, withDocuments);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Removed first as well as last, because a failed comparison returns early and would leave
        // the folder to the next row.
        QDir(documents).removeRecursively();
        if (withDocuments)
            QVERIFY(QDir().mkpath(documents));
        // Turns the markers of the table into real paths, since the temporary folder is made anew
        // for each row. "folder/gone" becomes the temporary path plus "/gone", "documents" becomes
        // the documents folder, and the home path, "gone" and the empty string pass through
        // unchanged. The parameter is a copy because replace() changes it in place.
        const auto place = [&](QString path) {
            if (path == QLatin1String("documents"))
                return documents;
            return path.startsWith(QLatin1String("folder")) ? path.replace(0, 6, dir.path()) : path;
        };
        AppConfig::instance()->setValue(QLatin1String(KeyCurrentPath), place(remembered));
        QString opened;
        answerFileDialog(&opened, QString());
        QCOMPARE(askPDFFileName(nullptr, QStringLiteral("report")), QString());
        QCOMPARE(opened, place(shown));
        QDir(documents).removeRecursively();
    }

    void pdfFiles()
    {
        QTemporaryDir dir;
        QTextDocument document;
        document.setHtml(QStringLiteral("<h1>Report</h1><p>Text</p>"));
        QString shown;
        // A name without a suffix gets ".pdf" and no file is left under the bare name.
        // "report.data" already has a suffix and is written as it is, with PDF content all the
        // same.
        answerFileDialog(&shown, dir.filePath(QStringLiteral("report")));
        QVERIFY(saveToPDF(nullptr, QStringLiteral("report"), &document));
        QVERIFY(file2ba(dir.filePath(QStringLiteral("report.pdf"))).startsWith("%PDF"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("report"))));

        answerFileDialog(&shown, dir.filePath(QStringLiteral("report.data")));
        QVERIFY(saveToPDF(nullptr, QStringLiteral("report"), &document));
        QVERIFY(file2ba(dir.filePath(QStringLiteral("report.data"))).startsWith("%PDF"));

        // Cancelling makes saveToPDF return false.
        answerFileDialog(&shown, QString());
        QVERIFY(!saveToPDF(nullptr, QStringLiteral("report"), &document));
    }

    void windowPlacement()
    {
        QWidget hidden;
        hidden.resize(200, 100);
        hidden.move(5, 7);
        // A window that is not shown is left where it is and has no top parent. The fitted
        // position falls back to (0, 0), and the largest inner size to the window's own plus the
        // margin on both sides: 200 + 2 * 10 by 100 + 2 * 10.
        centerWindowOnDesktop(&hidden);
        QCOMPARE(hidden.pos(), QPoint(5, 7));
        QCOMPARE(getTopParentWindow(&hidden), nullptr);
        QCOMPARE(positionWindowFitDesktop(&hidden), QPoint(0, 0));
        QCOMPARE(getMaxWindowInnerSize(&hidden, 10), QSize(220, 120));

        QWidget window;
        window.resize(200, 100);
        window.show();
        // The frame's size is dependable once the window system has shown the window, and the
        // calculations below use the frame and not the bare content.
        QVERIFY(QTest::qWaitForWindowExposed(&window, TestSupport::PatienceMs));
        auto* child = new QLabel(&window);
        QCOMPARE(getTopParentWindow(child), &window);
        const QRect area = getActiveScreenRect(child);
        QVERIFY(!area.isNull());
        centerWindowOnDesktop(&window);
        // The frame is what gets centred, so a title bar counts towards the height. The halves are
        // integer divisions, as in the expected value here.
        QCOMPARE(window.frameGeometry().topLeft(),
            area.topLeft()
                + QPoint((area.width() - window.frameGeometry().width()) / 2,
                    (area.height() - window.frameGeometry().height()) / 2));

        window.move(area.right() - 100, area.bottom() - 50);
        const QPoint fitted = positionWindowFitDesktop(&window);
        // QRect::right() is the last column inside, and the fitted frame ends one pixel before it.
        // With the area ending at column 799 and a frame 200 wide, x becomes 599 and the last
        // column is 798.
        QCOMPARE(fitted.x() + window.frameGeometry().width() - 1, area.right() - 1);
        QCOMPARE(fitted.y() + window.frameGeometry().height() - 1, area.bottom() - 1);
        window.move(area.left() + 3, area.top() + 4);
        // A window that already fits keeps its position.
        QCOMPARE(positionWindowFitDesktop(&window), window.frameGeometry().topLeft());
        const QSize decoration = window.frameGeometry().size() - window.size();
        // The decoration and the margin of 10 on each side come off the area. An undecorated
        // window on an area of 800 x 600 gets 780 x 580.
        QCOMPARE(getMaxWindowInnerSize(&window, 10), area.size() - decoration - QSize(20, 20));
    }

    // Every window opens inside the area: no larger than it, unless the window cannot be made
    // that small, and moved the least.
    void fitFrameInArea_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QSize>("smallest");
        QTest::addColumn<QRect>("fitted");
        // The area is 800 x 600 at the origin in each row. A frame at y = 500 and 200 high would
        // end at 700, so it moves up by 100 to y = 400, while x, which already fits, stays.
        const QSize none(0, 0);
        QTest::newRow("inside stays") << QRect(10, 20, 300, 200) << none << QRect(10, 20, 300, 200);
        QTest::newRow("below the bottom moves up")
            << QRect(100, 500, 300, 200) << none << QRect(100, 400, 300, 200);
        QTest::newRow("past the right and above the top")
            << QRect(700, -30, 300, 200) << none << QRect(500, 0, 300, 200);
        // Shrinking comes along with moving: 900 high is cut to 600, and a frame as high as the
        // area has to start at y = 0.
        QTest::newRow("taller than the area shrinks")
            << QRect(50, 100, 300, 900) << none << QRect(50, 0, 300, 600);
        QTest::newRow("wider than the area shrinks")
            << QRect(0, 0, 954, 454) << none << QRect(0, 0, 800, 454);
        // The smallest size wins over the area. The height stops at 700, and the frame starts at
        // the top, so the 100 pixels too many hang out below.
        QTest::newRow("never below the smallest frame")
            << QRect(0, 100, 300, 900) << QSize(300, 700) << QRect(0, 0, 300, 700);
    }

    void fitFrameInArea()
    {
        QFETCH(QRect, frame);
        QFETCH(QSize, smallest);
        QFETCH(QRect, fitted);
        // The leading colons are needed because this slot has the same name as the free function
        // and hides it inside the class.
        QCOMPARE(::fitFrameInArea(frame, QRect(0, 0, 800, 600), smallest), fitted);
    }

    // On the small test screen (800 x 600) a window too wide and placed partly below it, and
    // a dialog taller than it, open inside it.
    void windowsOpenOnTheDesktop()
    {
        // Called before either window is shown, as the fitting has to be in force when they open.
        keepWindowsOnDesktop();
        QWidget window;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(area.height() <= 800);
        // 200 pixels wider than the area and mostly below its bottom edge. The height of 300 fits,
        // so it must come through unchanged while the width is cut.
        window.setGeometry(area.left() + 40, area.bottom() - 100, area.width() + 200, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, TestSupport::PatienceMs));
        QVERIFY2(area.contains(window.frameGeometry()),
            qPrintable(QStringLiteral("%1,%2 %3x%4")
                           .arg(window.frameGeometry().x())
                           .arg(window.frameGeometry().y())
                           .arg(window.frameGeometry().width())
                           .arg(window.frameGeometry().height())));
        QCOMPARE(window.height(), 300);

        QDialog dialog(&window);
        dialog.resize(300, area.height() + 300);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, TestSupport::PatienceMs));
        QVERIFY(area.contains(dialog.frameGeometry()));
    }

    // A row that goes on to a new line where the width ends: its least width is its widest
    // item's, a line never overflows, right to left the lines start at the right.
    void flowLayoutWraps_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<int>("lines");
        // Three items of 100 with gaps of 8 need 316 pixels for one line. A width of 250 holds two
        // of them (208), and 120 holds one.
        QTest::newRow("one line") << 400 << false << 1;
        QTest::newRow("two lines") << 250 << false << 2;
        QTest::newRow("one item a line") << 120 << false << 3;
        QTest::newRow("two lines, right to left") << 250 << true << 2;
    }

    void flowLayoutWraps()
    {
        QFETCH(int, width);
        QFETCH(bool, rightToLeft);
        QFETCH(int, lines);
        QWidget row;
        row.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        auto* flow = new FlowLayout(&row, 8, 4);
        QVector<QWidget*> items;
        for (int i = 0; i < 3; ++i) {
            auto* item = new QWidget(&row);
            item->setFixedSize(100, 20);
            flow->addWidget(item);
            items.append(item);
        }
        // The least width is that of a single item and the preferred one is the whole row, 316.
        // The height follows the width: two lines take 2 * 20 + 4 = 44 and three take 68.
        QCOMPARE(flow->minimumSize(), QSize(100, 20));
        QCOMPARE(flow->sizeHint(), QSize(3 * 100 + 2 * 8, 20));
        QCOMPARE(flow->heightForWidth(width), lines * 20 + (lines - 1) * 4);
        flow->setGeometry(QRect(0, 0, width, flow->heightForWidth(width)));
        // Items on one line share their y, so the number of distinct values is the number of
        // lines.
        QSet<int> tops;
        for (const QWidget* item : qAsConst(items)) {
            QVERIFY(QRect(0, 0, width, 100).contains(item->geometry()));
            tops.insert(item->y());
        }
        QCOMPARE(tops.size(), lines);
        // The first item starts its line at the side the reading starts.
        QCOMPARE(rightToLeft ? items.first()->geometry().right() : items.first()->x(),
            rightToLeft ? width - 1 : 0);
    }

    void downloadIcons()
    {
        // Emptied first, so that a pixmap found under the key below can't come from earlier
        // drawing.
        QPixmapCache::clear();
        const QPixmap full = getDownloadIcon(nullptr, 20, 150, false);
        QCOMPARE(full.size(), QSize(20, 20));
        QPixmap cached;
        // The key is made of the size, the flag and the percentage after clamping: 150 is stored
        // as 100, and -5 further down as 0. Values out of range therefore share the entry of the
        // nearest limit.
        QVERIFY(QPixmapCache::find(QStringLiteral("__dicon_20_0_100"), &cached));
        // Equal cache keys mean that the returned pixmap and the cached one share the same image.
        QCOMPARE(cached.cacheKey(), full.cacheKey());
        QCOMPARE(full.toImage().pixelColor(5, 10).rgb(), QColor(0x6c, 0xb3, 0x3e).rgb());

        const QPixmap empty = getDownloadIcon(nullptr, 20, -5, true);
        QVERIFY(QPixmapCache::find(QStringLiteral("__dicon_20_1_0"), &cached));
        QVERIFY(empty.toImage().pixelColor(5, 10).alpha() == 0);
        // Three quarters: the left half is green at the top, the top-left quarter is not.
        const QImage quarter = getDownloadIcon(nullptr, 40, 75, false).toImage();
        // The centre is at (20, 20). The point (30, 30) lies in the lower right quarter, which is
        // filled at 75 percent, and (12, 12) lies in the quarter still open.
        QCOMPARE(quarter.pixelColor(30, 30).rgb(), QColor(0x6c, 0xb3, 0x3e).rgb());
        QCOMPARE(quarter.pixelColor(12, 12).alpha(), 0);
    }

    void counterBadges()
    {
        QAction action(nullptr);
        setOnOffIconCounter(
            &action, QStringLiteral(":/images/icons/aura.svg"), QSize(24, 24), 0, true, false);
        // A count of zero draws no badge, so the upper right corner stays transparent. With 12 the
        // same pixel turns red, and it is compared by limits because its exact shade is no part of
        // the rule.
        const QImage plain = action.icon().pixmap(24).toImage();
        QCOMPARE(plain.pixelColor(22, 2).alpha(), 0);
        setOnOffIconCounter(
            &action, QStringLiteral(":/images/icons/aura.svg"), QSize(24, 24), 12, true, false);
        const QColor badge = action.icon().pixmap(24).toImage().pixelColor(22, 2);
        QVERIFY2(badge.red() > 150 && badge.green() < 100, qPrintable(badge.name()));
    }

    void actions()
    {
        QAction hidden(QStringLiteral("hidden"), nullptr);
        hidden.setVisible(false);
        QAction first(QStringLiteral("first"), nullptr);
        first.setCheckable(true);
        QAction second(QStringLiteral("second"), nullptr);
        second.setCheckable(true);
        QSignalSpy firstTriggered(&first, &QAction::triggered);
        QSignalSpy secondTriggered(&second, &QAction::triggered);

        // Hidden actions are passed over, and a list with nothing visible in it gives false.
        QVERIFY(!activateFirstvisibleAction({&hidden}, false));
        second.setChecked(true);
        // With the second argument true, a visible action that is already checked is enough: the
        // call succeeds and triggers nothing.
        QVERIFY(activateFirstvisibleAction({&hidden, &first, &second}, true));
        QCOMPARE(firstTriggered.count() + secondTriggered.count(), 0);

        // With false the first visible action is chosen even though second is checked. It is
        // really triggered, so whatever is connected to it runs.
        QVERIFY(activateFirstvisibleAction({&hidden, &first, &second}, false));
        QVERIFY(first.isChecked());
        QCOMPARE(firstTriggered.count(), 1);
        // Triggering a checkable action a second time would normally uncheck it. Here the action
        // is already checked and must stay so.
        QVERIFY(activateFirstvisibleAction({&first, &second}, false));
        QVERIFY(first.isChecked());

        // In an exclusive group checking one action unchecks the other, so choosing first has to
        // take the mark away from second. The group is declared after the two actions and is
        // destroyed before them.
        QActionGroup group(nullptr);
        group.addAction(&first);
        group.addAction(&second);
        second.setChecked(true);
        QVERIFY(activateFirstvisibleAction({&hidden, &first, &second}, false));
        QVERIFY(first.isChecked());
        QVERIFY(!second.isChecked());
        QVERIFY(activateFirstvisibleAction({&first, &second}, false));
        QVERIFY(first.isChecked());
    }

    void onlyOneMenuAction()
    {
        QMenu menu;
        QAction* a = menu.addAction(QStringLiteral("a"));
        menu.addSeparator();
        QAction* b = menu.addAction(QStringLiteral("b"));
        QAction* c = menu.addAction(QStringLiteral("c"));
        for (QAction* action : {a, b, c})
            action->setCheckable(true);
        a->setChecked(true);
        // Exactly one action is checked, so the menu is left alone and the action passed in
        // doesn't get the mark.
        checkOnlyOneMenuAction(&menu, c);
        QVERIFY(a->isChecked() && !b->isChecked() && !c->isChecked());
        b->setChecked(true);
        // With both a and b checked the passed action settles it: c becomes the checked one and
        // the others are cleared. Repeating the call changes nothing.
        checkOnlyOneMenuAction(&menu, c);
        QVERIFY(!a->isChecked() && !b->isChecked() && c->isChecked());
        checkOnlyOneMenuAction(&menu, c);
        QVERIFY(c->isChecked());
    }

    void emptySeparators_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("visible");
        // Each letter stands for one action, b for a button and | for a separator. The second
        // column spells what is still visible after the clean-up.
        QTest::newRow("one between") << "b|b"
                                     << "bb";
        QTest::newRow("two between") << "b||b"
                                     << "bb";
        // Of the two separators the one before the last button stays and the earlier one goes.
        QTest::newRow("two groups") << "b|b|b"
                                    << "bb|b";
        QTest::newRow("trailing pair") << "b||"
                                       << "b";
        // A separator alone on the bar is left visible.
        QTest::newRow("single") << "|"
                                << "|";
    }

    void emptySeparators()
    {
        QFETCH(QString, layout);
        QFETCH(QString, visible);
        QToolBar bar;
        for (QChar c : layout) {
            if (c == QLatin1Char('|'))
                bar.addSeparator();
            else
                bar.addAction(QStringLiteral("button"));
        }
        removeEmptySeparatorsFromToolbar(&bar);
        QString shown;
        const QList<QAction*> actions = bar.actions();
        for (QAction* action : actions) {
            // What is visible is spelled in the letters of the table, so the comparison covers the
            // order as well as the number.
            if (action->isVisible())
                shown += action->isSeparator() ? QLatin1Char('|') : QLatin1Char('b');
        }
        QCOMPARE(shown, visible);
        restoreHiddenSeparatorsOnToolbar(&bar);
        for (QAction* action : actions)
            QVERIFY(action->isVisible());
    }

    void toolBarClasses()
    {
        QToolBar bar;
        QAction hiddenAction(QStringLiteral("hidden"), nullptr);
        hiddenAction.setVisible(false);
        QAction one(QStringLiteral("one"), nullptr);
        QAction two(QStringLiteral("two"), nullptr);
        // The hidden action comes first on purpose: the left border belongs to the first button
        // that can be seen, so this one must not get it.
        addActionToToolBar(&bar, &hiddenAction, QStringLiteral("btn"));
        QToolButton* button
            = addActionToToolBar(&bar, &one, QStringLiteral("btn"), Qt::ToolButtonTextOnly);
        QVERIFY(button);
        QCOMPARE(button->defaultAction(), &one);
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextOnly);
        // Starts with the border class in the wrong place, which correctToolBar has to take away
        // again.
        addActionToToolBar(&bar, &two, QStringLiteral("btn left_border"));

        // Buttons not styled yet read their classes when they are: nothing to restyle.
        QToolBar fresh;
        addActionToToolBar(&fresh, &one, QStringLiteral("btn"));
        correctToolBar(&fresh, true);
        QCOMPARE(classesOf(&fresh), (QStringList {"btn left_border"}));
        QVERIFY(fresh.styleSheet().isEmpty());

        // Polishing applies the style to the bar, after which a changed class property no longer
        // shows by itself. Setting a style sheet, even one holding just a comment, makes Qt
        // evaluate the rules again.
        bar.ensurePolished();
        correctToolBar(&bar, true);
        // The hidden button stays plain, one becomes the first visible button and gains the
        // border, and two loses it. Passing false removes the border from all three.
        QCOMPARE(classesOf(&bar), (QStringList {"btn", "btn left_border", "btn"}));
        QCOMPARE(bar.styleSheet(), QStringLiteral("/* */"));
        correctToolBar(&bar, false);
        QCOMPARE(classesOf(&bar), (QStringList {"btn", "btn", "btn"}));

        // A width of 0 gives a spacer that takes up the spare room, and any other width a fixed
        // one. The action passed in is the one to insert before, and null appends at the end.
        QWidget* stretch = addSpacerToToolBar(&bar, &one, 0);
        QCOMPARE(stretch->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QWidget* fixed = addSpacerToToolBar(&bar, nullptr, 12);
        QCOMPARE(fixed->width(), 12);
        const QList<QAction*> actions = bar.actions();
        QCOMPARE(bar.widgetForAction(actions.at(actions.indexOf(&one) - 1)), stretch);
        QCOMPARE(bar.widgetForAction(actions.last()), fixed);

        QWidget holder;
        auto* inner = new QToolBar(&holder);
        auto* tool = new QToolButton(&holder);
        // True asks for 24 pixel icons and false for 16. The two calls work on the same holder,
        // one for its tool buttons and one for its tool bars.
        changeToolButtonsIconsSize(&holder, true);
        changeToolBarIconsSize(&holder, false);
        QCOMPARE(tool->iconSize(), QSize(24, 24));
        QCOMPARE(inner->iconSize(), QSize(16, 16));
    }

    // A pane with a least width of its own, beside another in a splitter, in a window made as
    // small as it goes: whatever its layout needs stays inside the pane, as the layout grows
    // and past a smaller maximum width; below the need the fixed width holds.
    void paneKeepsItsLayoutsWidth()
    {
        QWidget window;
        auto* windowLayout = new QHBoxLayout(&window);
        auto* splitter = new QSplitter(&window);
        decorateSplitter(splitter);
        windowLayout->addWidget(splitter);
        auto* pane = new QWidget();
        auto* paneLayout = new QHBoxLayout(pane);
        auto* content = new QLabel(QStringLiteral("content"), pane);
        content->setMinimumWidth(150);
        paneLayout->addWidget(content);
        // Smaller on purpose than the 150 the content needs. keepLeastWidth has to raise the pane
        // past this limit, otherwise the content would be cut off.
        pane->setMaximumWidth(120);
        keepLeastWidth(pane, 100);
        auto* other = new QWidget();
        other->setMinimumWidth(50);
        splitter->addWidget(pane);
        splitter->addWidget(other);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        for (const int need : {150, 260}) {
            content->setMinimumWidth(need);
            // Asks for less than the window can be, so it ends at its least size and the splitter
            // has no spare width to hide a mistake.
            window.resize(1, 1);
            QTRY_VERIFY2(content->width() >= need && pane->rect().contains(content->geometry()),
                qPrintable(QStringLiteral("content %1 wide, pane %2")
                               .arg(content->width())
                               .arg(pane->width())));
        }
        // When the content needs next to nothing, the 100 given to keepLeastWidth is the lower
        // bound.
        content->setMinimumWidth(10);
        QTRY_COMPARE(pane->minimumWidth(), 100);
    }

    // The captions of a tool bar give way before its actions do, all of them at once: every
    // action stays in sight and in its place whichever is checked, so a click on one tab
    // never moves the others.
    void toolBarCaptionsGiveWay_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("captions");
        const QStringList all = allCaptions();
        // 760 pixels are enough for all three captions. The second column lists the captions
        // expected to show, which is either all of them or none.
        QTest::newRow("wide") << 760 << all;
        // Room for the checked action's caption, not for all of them.
        QTest::newRow("narrow") << 330 << QStringList();
        // As narrow as the bar goes.
        QTest::newRow("icons only") << 1 << QStringList();
    }

    void toolBarCaptionsGiveWay()
    {
        QFETCH(int, width);
        QFETCH(QStringList, captions);
        QToolBar bar;
        QActionGroup group(&bar);
        QPixmap picture(16, 16);
        picture.fill(Qt::darkGreen);
        for (const QString& text : allCaptions()) {
            QAction* action = group.addAction(QIcon(picture), text);
            action->setCheckable(true);
            addActionToToolBar(&bar, action, QString(), Qt::ToolButtonTextBesideIcon);
        }
        // Neither the first nor the last action is checked, so a rule that favoured the checked
        // one would show up in the list of captions.
        group.actions().at(1)->setChecked(true);
        keepToolBarActionsInSight(&bar);
        bar.resize(width, 40);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));

        // A caption counts as shown when its button's style is anything but icon only. The text
        // itself stays with the action in both cases.
        const auto shownCaptions = [&bar] {
            QStringList shown;
            for (QAction* action : bar.actions()) {
                const auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(action));
                if (button && button->toolButtonStyle() != Qt::ToolButtonIconOnly)
                    shown << action->text();
            }
            return shown;
        };
        const auto places = [&bar] {
            QVector<QRect> shown;
            for (QAction* action : bar.actions())
                shown << bar.widgetForAction(action)->geometry();
            return shown;
        };
        QTRY_COMPARE(shownCaptions(), captions);
        // Qt shows this button when some actions don't fit on the bar. It may not exist, and
        // either way its absence from view means that no action was pushed out.
        const auto* more = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        QTRY_VERIFY(!more || !more->isVisible());
        // The tool tip carries the caption whether or not the button shows it.
        for (QAction* action : bar.actions())
            QCOMPARE(bar.widgetForAction(action)->toolTip(), action->text());

        // Another tab chosen: the buttons stay where they were, each showing what it showed.
        const QVector<QRect> before = places();
        QTest::mouseClick(bar.widgetForAction(group.actions().at(2)), Qt::LeftButton);
        QVERIFY(group.actions().at(2)->isChecked());
        // Lets any relayout set off by the click take place, so that a button that moves would
        // have moved before the positions are compared.
        QCoreApplication::processEvents();
        QCOMPARE(shownCaptions(), captions);
        QCOMPARE(places(), before);

        // Widened and narrowed again, the bar is right once its resize has been handled: each
        // button shows what the width allows and has the room of what it shows.
        const auto laidOut = [&bar] {
            for (QAction* action : bar.actions()) {
                const QWidget* button = bar.widgetForAction(action);
                if (button->isVisible() && button->width() < button->sizeHint().width())
                    return false;
            }
            return true;
        };
        // No waiting here: a visible widget gets its resize event within the call, and captions
        // and geometry have to be right when it returns.
        bar.resize(760, 40);
        QCOMPARE(shownCaptions(), allCaptions());
        QVERIFY(laidOut());
        bar.resize(width, 40);
        QCOMPARE(shownCaptions(), captions);
        QVERIFY(laidOut());
    }

    // A bar parted by an expanding spacer (tabs, then buttons that only some pages show) gives
    // way from its far end: the buttons beyond the spacer lose their captions first, and the
    // tabs keep theirs while they fit beside those icons, whether or not the page shows the
    // buttons beyond.
    void toolBarFarPartGivesWayFirst_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("tabCaptions");
        QTest::addColumn<bool>("farCaptions");
        QTest::newRow("wide") << 2400 << true << true;
        // At 1000 pixels the three tab captions fit next to three bare icons, but the long
        // captions beyond the spacer don't. That is the middle step, where one part has given way
        // and the other has not.
        QTest::newRow("tabs beside icons") << 1000 << true << false;
        QTest::newRow("icons only") << 1 << false << false;
    }

    void toolBarFarPartGivesWayFirst()
    {
        QFETCH(int, width);
        QFETCH(bool, tabCaptions);
        QFETCH(bool, farCaptions);
        // A child of a window, so that the screen's width does not bound the bar's.
        QWidget window;
        window.resize(400, 80);
        QToolBar bar(&window);
        QActionGroup group(&bar);
        QPixmap picture(16, 16);
        picture.fill(Qt::darkGreen);
        QList<QAction*> tabs;
        for (const QString& text : allCaptions()) {
            QAction* action = group.addAction(QIcon(picture), text);
            action->setCheckable(true);
            addActionToToolBar(&bar, action, QString(), Qt::ToolButtonTextUnderIcon);
            tabs << action;
        }
        tabs.first()->setChecked(true);
        // A spacer of width 0 expands and so divides the bar into its near and far parts.
        addSpacerToToolBar(&bar, nullptr, 0);
        QList<QAction*> far;
        for (int i = 0; i < 3; ++i) {
            auto* action = new QAction(QIcon(picture),
                QStringLiteral("A caption far longer than any tab's, number %1").arg(i), &bar);
            addActionToToolBar(&bar, action, QString(), Qt::ToolButtonTextUnderIcon);
            far << action;
        }
        keepToolBarActionsInSight(&bar);
        bar.setGeometry(0, 0, width, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // True when all the given actions show their captions. A single icon-only button makes it
        // false, so a part that gave way by halves is noticed where captions are expected.
        const auto captioned = [&bar](const QList<QAction*>& actions) {
            for (QAction* action : actions) {
                const auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(action));
                if (!button || button->toolButtonStyle() == Qt::ToolButtonIconOnly)
                    return false;
            }
            return true;
        };
        const auto* more = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        // The far buttons are shown, hidden and shown again at the same width. The tabs must show
        // the same in all three rounds, while the far captions are compared only when their
        // buttons are there.
        for (const bool farShown : {true, false, true}) {
            for (QAction* action : qAsConst(far))
                action->setVisible(farShown);
            QTRY_COMPARE(captioned(tabs), tabCaptions);
            if (farShown)
                QTRY_COMPARE(captioned(far), farCaptions);
            QTRY_VERIFY(!more || !more->isVisible());
        }
    }

    // A bar of groups whose icons alone do not fit closes its separators up before any action
    // goes out of sight; a menu button's caption gives way with the others (and becomes its
    // tool tip). Given room again, the separators open.
    void toolBarSeparatorsGiveWay()
    {
        QWidget window;
        window.resize(400, 80);
        QToolBar bar(&window);
        QPixmap picture(16, 16);
        picture.fill(Qt::darkGreen);
        // Six groups of two actions, each followed by a separator, and the menu button at the end:
        // enough separators for closing them up to gain real room.
        for (int group = 0; group < 6; ++group) {
            for (int i = 0; i < 2; ++i)
                bar.addAction(QIcon(picture), QStringLiteral("Action %1.%2").arg(group).arg(i));
            bar.addSeparator();
        }
        QMenu menu;
        menu.addAction(QStringLiteral("Area"));
        auto* view = new MenuButtonAction(&bar, &menu, QIcon(picture), QStringLiteral("View"));
        bar.addAction(view);
        auto* viewButton = qobject_cast<QToolButton*>(bar.widgetForAction(view));
        QVERIFY(viewButton);
        keepToolBarActionsInSight(&bar);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The width of the icons with the separators open, and what closing them gains.
        bar.setGeometry(0, 0, 5000, 40);
        QTRY_COMPARE(viewButton->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        int icons
            = bar.layout()->contentsMargins().left() + bar.layout()->contentsMargins().right();
        int separators = 0;
        for (QAction* action : bar.actions()) {
            QWidget* widget = bar.widgetForAction(action);
            const auto* button = qobject_cast<QToolButton*>(widget);
            // Adds up the bar as it would be with icons alone: a button counts as its icon plus 8,
            // a separator as its full hint, and the layout's spacing is added for each action.
            icons += bar.layout()->spacing()
                + (button ? button->iconSize().width() + 8 : widget->sizeHint().width());
            // A closed separator keeps 3 pixels. If the hint were 9, each would give up 6 and the
            // six together 36.
            separators += action->isSeparator() ? widget->sizeHint().width() - 3 : 0;
        }
        QVERIFY(separators > 12);
        // Both signs are needed: each action's widget is visible, and Qt's extension button is
        // not.
        const auto inSight = [&bar] {
            const auto* more = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
            for (QAction* action : bar.actions()) {
                if (!bar.widgetForAction(action)->isVisible())
                    return false;
            }
            return !more || !more->isVisible();
        };
        const auto separatorWidth = [&bar] {
            for (QAction* action : bar.actions()) {
                if (action->isSeparator())
                    return bar.widgetForAction(action)->width();
            }
            return -1;
        };
        const int open = separatorWidth();
        // Half of the possible gain is missing. In the example with 36 that is 18 pixels, too
        // little room for open separators and enough once they close.
        bar.setGeometry(0, 0, icons - separators / 2, 40);
        QTRY_VERIFY(separatorWidth() < open);
        QTRY_VERIFY(inSight());
        QCOMPARE(viewButton->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(viewButton->toolTip(), QStringLiteral("View"));
        // The way back has to restore the measured separator width exactly, and the caption with
        // it.
        bar.setGeometry(0, 0, 5000, 40);
        QTRY_COMPARE(separatorWidth(), open);
        QTRY_COMPARE(viewButton->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    }

    // A button beside a page bar shows its caption while the bar's actions fit beside it as
    // icons; in a narrower row the caption gives way (it becomes the tool tip) before any
    // action of the bar goes out of sight.
    void captionBesideBarGivesWay_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("caption");
        QTest::newRow("wide") << 900 << true;
        QTest::newRow("narrow") << 320 << false;
    }

    void captionBesideBarGivesWay()
    {
        QFETCH(int, width);
        QFETCH(bool, caption);
        QWidget row;
        auto* layout = new QHBoxLayout(&row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* bar = new QToolBar(&row);
        QPixmap picture(16, 16);
        picture.fill(Qt::darkGreen);
        for (int i = 0; i < 8; ++i)
            bar->addAction(QIcon(picture), QStringLiteral("Page %1").arg(i));
        layout->addWidget(bar);
        auto* button = new QToolButton(&row);
        button->setIcon(QIcon(picture));
        button->setText(QStringLiteral("A rather long caption"));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // Fixed keeps the button at the width of its hint, so spare room in the row goes to the
        // bar and doesn't stretch the button.
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        layout->addWidget(button);
        // The button watches the tool bars found in the row passed here, so the bar and the button
        // are put into its layout first.
        keepCaptionBesideToolBars(button, &row);
        row.resize(width, 40);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));

        const Qt::ToolButtonStyle style
            = caption ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly;
        QTRY_COMPARE(button->toolButtonStyle(), style);
        // A visible caption needs no tool tip. Once it has given way, the tool tip is the place
        // where the text can still be read.
        QCOMPARE(button->toolTip(), caption ? QString() : button->text());
        const auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        QTRY_VERIFY(!more || !more->isVisible());
        for (QAction* action : bar->actions())
            QVERIFY(bar->widgetForAction(action)->isVisible());

        // A new caption is measured (and told) anew.
        button->setText(QStringLiteral("Back"));
        // In the narrow row the shorter caption still finds no room, so the style stays icon only
        // and the tool tip changes to the new text.
        QTRY_COMPARE(button->toolTip(), caption ? QString() : QStringLiteral("Back"));
        QCOMPARE(button->toolButtonStyle(), style);

        // The bar hidden gives the caption its room back and the bar shown again takes it, each
        // as soon as the row's layout has taken the change in: the button then shows what the
        // row allows and has the room of what it shows.
        button->setText(QStringLiteral("A rather long caption"));
        QTRY_COMPARE(button->toolButtonStyle(), style);
        for (const bool barShown : {false, true}) {
            bar->setVisible(barShown);
            // Delivers the pending layout request to the row and nothing else. The comparisons
            // that follow don't retry, so the button has to be right after this one step.
            QCoreApplication::sendPostedEvents(&row, QEvent::LayoutRequest);
            // With the bar hidden even the narrow row of 320 has room for the caption. With it
            // shown again the row returns to the style it had.
            QCOMPARE(button->toolButtonStyle(), barShown ? style : Qt::ToolButtonTextBesideIcon);
            QVERIFY2(button->width() >= button->sizeHint().width(),
                qPrintable(QStringLiteral("%1 of %2")
                               .arg(button->width())
                               .arg(button->sizeHint().width())));
        }
    }

    // A label whose text may give way asks its row for no room: in a narrow row it shows the
    // start of its text with an ellipsis (the whole text as tool tip), in a wide one the whole.
    void labelTextGivesWay()
    {
        QWidget row;
        auto* layout = new QHBoxLayout(&row);
        auto* label = new QLabel(&row);
        // The stretch gives the label all the width the button leaves, which is the room its text
        // is cut to.
        layout->addWidget(label, 1);
        auto* button = new QPushButton(QStringLiteral("Button"), &row);
        layout->addWidget(button);
        const QString text
            = QStringLiteral("Energy 49 Joules (\u00d710\u02c9\u00b2) and more words");
        setElidedText(label, text);
        // If the label claimed its full text, the row's least width would exceed that text's
        // width. Being smaller shows that the text makes no demand on the row.
        const int least = row.minimumSizeHint().width();
        QVERIFY(least < label->fontMetrics().horizontalAdvance(text));
        // 60 pixels above the least width, too little for the sentence, so it has to end in an
        // ellipsis.
        row.resize(least + 60, 40);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QTRY_VERIFY(label->text().endsWith(QChar(0x2026)));
        QVERIFY(
            label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
        QCOMPARE(label->toolTip(), text);

        // The full text's width plus 40 on top of the least width holds everything again, and the
        // tool tip goes away.
        row.resize(least + label->fontMetrics().horizontalAdvance(text) + 40, 40);
        QTRY_COMPARE(label->text(), text);
        QVERIFY(label->toolTip().isEmpty());
        // A later text follows the room as well.
        setElidedText(label, QStringLiteral("Energy"));
        QCOMPARE(label->text(), QStringLiteral("Energy"));
    }

    // A stack needs the room of the page it shows. What changed in that page while it was
    // hidden counts at once when it shows again, before any layout request was handled: a
    // window that reads its layout then (to keep its least size) reads the page as it is.
    void stackNeedsTheShownPage()
    {
        // Two stacks are nested: the outer one switches between an empty page and the screen, and
        // the inner one on that screen has pages needing 600 and 900 pixels. Switching the outer
        // stack hides a page without changing the current page of the inner one.
        QWidget window;
        auto* windowLayout = new QVBoxLayout(&window);
        auto* outer = new QStackedWidget(&window);
        windowLayout->addWidget(outer);
        auto* elsewhere = new QWidget();
        outer->addWidget(elsewhere);
        auto* screen = new QWidget();
        auto* screenLayout = new QVBoxLayout(screen);
        auto* stack = new QStackedWidget(screen);
        screenLayout->addWidget(stack);
        outer->addWidget(screen);

        auto* page = new QWidget();
        auto* pageLayout = new QVBoxLayout(page);
        auto* row = new QHBoxLayout();
        pageLayout->addLayout(row);
        auto* wideButton = new QPushButton(QStringLiteral("wide"), page);
        wideButton->setMinimumWidth(600);
        row->addWidget(wideButton);
        row->addWidget(new QPushButton(QStringLiteral("narrow"), page));
        stack->addWidget(page);
        auto* widePage = new QWidget();
        auto* widePageLayout = new QVBoxLayout(widePage);
        auto* wideContent = new QPushButton(QStringLiteral("wider"), widePage);
        wideContent->setMinimumWidth(900);
        widePageLayout->addWidget(wideContent);
        stack->addWidget(widePage);
        stack->setCurrentWidget(page);
        // A plain QStackedWidget asks for the largest of all its pages, which would be 900 here
        // whichever is shown.
        sizeStackByShownPage(stack);
        outer->setCurrentWidget(screen);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(window.layout()->minimumSize().width() >= 600);
        QVERIFY(window.layout()->minimumSize().width() < 900);

        outer->setCurrentWidget(elsewhere);
        // Hidden while its page is out of sight. The events are then processed, so whatever Qt
        // does by itself for hidden pages has already happened before the page returns.
        wideButton->hide();
        QCoreApplication::processEvents();
        outer->setCurrentWidget(screen);
        // Read straight after the switch with no event processing between. A size remembered from
        // before the button was hidden would still give 600 or more.
        QVERIFY2(window.layout()->minimumSize().width() < 600,
            qPrintable(QString::number(window.layout()->minimumSize().width())));

        stack->setCurrentWidget(widePage);
        QTRY_VERIFY(window.layout()->minimumSize().width() >= 900);
    }

    // Captions too wide for the tabs' room take two lines, and one again where they fit.
    void tabCaptionsGiveWay()
    {
        QTabWidget tabs;
        tabs.setUsesScrollButtons(true);
        const QStringList captions {"Right thumb", "Right index", "Right middle", "Right ring",
            "Right little", "Left thumb", "Left index", "Left middle", "Left ring", "Left little"};
        for (const QString& caption : captions)
            tabs.addTab(new QWidget(), caption);
        // Measured before the captions are managed, so it is the width of all ten tabs on one line
        // and the base for both sizes below.
        const int oneLine = tabs.tabBar()->sizeHint().width();
        keepTabCaptionsInSight(&tabs);
        const auto shown = [&tabs] {
            QStringList texts;
            for (int i = 0; i < tabs.count(); ++i)
                texts << tabs.tabText(i);
            return texts;
        };
        // Three quarters of that width can't hold the captions on one line. Each is broken at its
        // space, so "Right thumb" becomes "Right", a line break and "thumb".
        tabs.resize(oneLine * 3 / 4, 300);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        QTRY_COMPARE(shown().first(), QStringLiteral("Right\nthumb"));
        QCOMPARE(shown().last(), QStringLiteral("Left\nlittle"));
        // The bar now asks for no more than the window has, so no tab needs scrolling to, and the
        // tabs are high enough for two lines.
        QVERIFY(tabs.tabBar()->sizeHint().width() <= tabs.width());
        QVERIFY(tabs.tabBar()->tabRect(0).height() >= 2 * tabs.fontMetrics().lineSpacing());

        tabs.resize(oneLine + 40, 300);
        // The tab texts return to exactly what was added, with the space back in place of the line
        // break.
        QTRY_COMPARE(shown(), captions);
    }

    void layouts()
    {
        QWidget holder;
        auto* layout = new QHBoxLayout(&holder);
        auto* nested = new QHBoxLayout();
        // A QPointer turns null when its widget is deleted, which is how the two modes of
        // clearLayout are told apart.
        QPointer<QLabel> first = new QLabel(&holder);
        QPointer<QLabel> second = new QLabel(&holder);
        layout->addWidget(first);
        layout->addLayout(nested);
        nested->addWidget(second);

        // With false the layouts are emptied, the nested one included, while the labels live on as
        // children of the holder.
        clearLayout(layout, false);
        QCOMPARE(layout->count(), 0);
        QVERIFY(first && second);
        QCOMPARE(first->parentWidget(), &holder);
        QCOMPARE(second->parentWidget(), &holder);

        layout->addWidget(first);
        // With true the widgets in the layout are deleted at once, as no event loop runs before
        // the check. The second label left the layout in the first call, so it survives.
        clearLayout(layout, true);
        QVERIFY(!first);
        QVERIFY(second);
    }

    void smallHelpers()
    {
        QComboBox box;
        box.addItem(QStringLiteral("a"), 5);
        box.addItem(QStringLiteral("b"), QStringLiteral("x"));
        box.addItem(QStringLiteral("c"), 5);
        // The value 5 is stored twice and the first match is returned. Data that no item holds
        // gives -1.
        QCOMPARE(findIndexForComboData(box, 5), 0);
        QCOMPARE(findIndexForComboData(box, QStringLiteral("x")), 1);
        QCOMPARE(findIndexForComboData(box, 7), -1);

        QSplitter splitter;
        decorateSplitter(&splitter);
        QVERIFY(splitter.opaqueResize());
        QVERIFY(!splitter.childrenCollapsible());
        QCOMPARE(splitter.handleWidth(), 7);

        QWidget widget;
        widget.setLayoutDirection(Qt::RightToLeft);
        // Replaces the right-to-left direction that was set on the widget itself.
        setRTL(&widget);
        QCOMPARE(widget.layoutDirection(), Qt::LeftToRight);

        // The question blocks until it is answered, so each answer is queued first. Yes gives true
        // and No gives false.
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QVERIFY(box->button(QMessageBox::No));
            box->button(QMessageBox::Yes)->click();
        });
        QVERIFY(askQuestion(nullptr, QStringLiteral("Title"), QStringLiteral("Sure?")));
        QTimer::singleShot(0, [] {
            qobject_cast<QMessageBox*>(QApplication::activeModalWidget())
                ->button(QMessageBox::No)
                ->click();
        });
        QVERIFY(!askQuestion(nullptr, QStringLiteral("Title"), QStringLiteral("Sure?")));
    }

    void fontsAndLabels()
    {
        QWidget widget;
        const int dpi = widget.logicalDpiY();
        QVERIFY(dpi > 0);
        // Takes a size in pixels and sets it in points, in integer arithmetic: at 96 dpi 20 pixels
        // become 20 * 72 / 96 = 15 points. Without a widget there is no dpi to convert with, and
        // the number is used as points.
        QCOMPARE(setupFontSize(&widget, 20).pointSize(), 20 * 72 / dpi);
        QCOMPARE(setupFontSize(nullptr, 9).pointSize(), 9);
        QFont font;
        font.setPixelSize(13);
        // A font set in pixels is returned unchanged. One set in points is converted with the
        // widget's dpi, so 12 points at 96 dpi are 16 pixels.
        QCOMPARE(getFontPixelSize(font, &widget), 13);
        font.setPointSize(12);
        QCOMPARE(getFontPixelSize(font, &widget), 12 * dpi / 72);
        // Without a widget the result is the one for 96 dpi: 12 * 96 / 72 = 16.
        QCOMPARE(getFontPixelSize(font, nullptr), 16);

        QLabel label(QStringLiteral("A label text"));
        label.setMargin(3);
        const QSize size = getLabelSize(&label, 10);
        const QSize text = label.fontMetrics().boundingRect(QStringLiteral("A label text")).size();
        // The margin of 3 counts on both sides, hence the 6. One pixel of difference is allowed
        // for rounding.
        QVERIFY(qAbs(size.height() - (label.fontMetrics().height() + 6)) <= 1);
        QVERIFY(size.width() >= text.width() + 6 - 1);
        // The second argument is a least width: 500 exceeds what the text needs and is returned as
        // it is.
        QCOMPARE(getLabelSize(&label, 500).width(), 500);
        const QPixmap picture = grabLabel(&label, 10, 2.0);
        // The pixmap has twice the pixels in each direction and a device pixel ratio of 2, so it
        // is drawn at the label's own size but in finer detail.
        QCOMPARE(picture.size(), size * 2);
        QCOMPARE(picture.devicePixelRatio(), 2.0);
    }

    void flyingSnapshot()
    {
        QWidget container;
        container.resize(300, 200);
        auto* from = new QPushButton(QStringLiteral("from"), &container);
        from->setGeometry(10, 10, 60, 30);
        auto* to = new QLabel(&container);
        to->setGeometry(200, 150, 20, 20);
        container.show();
        animateOneWidgetToAnother(&container, from, to);
        QLabel* snapshot = nullptr;
        // The flying picture is a new label inside the container. The target is a label as well
        // and has to be excluded from the search.
        for (QLabel* label : container.findChildren<QLabel*>()) {
            if (label != to)
                snapshot = label;
        }
        QVERIFY(snapshot);
        // No events have run since the call, so the snapshot is still at its start, exactly over
        // the button.
        QCOMPARE(snapshot->geometry(), QRect(10, 10, 60, 30));
        QPointer<QLabel> watch = snapshot;
        // The snapshot deletes itself at the end of its flight. The QPointer makes that visible
        // without touching the deleted label.
        QTRY_COMPARE(watch.isNull(), true);
    }
};

GLIMORA_TEST_MAIN(TestWindowHelpers)
#include "tst_windowhelpers.moc"

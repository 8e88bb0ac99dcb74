#include "app/appconfig.h"
#include "app/blockingcall.h"
#include "app/languagelocale.h"
#include "app/utils.h"
#include "app/utilsgui.h"
#include "capture/experimenttempfile.h"
#include "capture/newexpwidget.h"
#include "capture/scanner.h"
#include "compare/comparewindow.h"
#include "compare/trackerwidget.h"
#include "device/devicecontroller.h"
#include "document/datafile.h"
#include "document/offlinefingercache.h"
#include "lists/baselistmodel.h"
#include "lists/explistmodel.h"
#include "lists/labeljsonmodel.h"
#include "lists/uploadwidget.h"
#include "mainwindowtestsupport.h"
#include "modalwatcher.h"
#include "paintedtexts.h"
#include "reports/editdocumentwindow.h"
#include "reports/exttextedit.h"
#include "reports/smalltexteditorwidget.h"
#include "results/singleexperimentwindow.h"
#include "results/viewexpwidget.h"
#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"
#include "shell/explastwidget.h"
#include "shell/explistcontainer.h"
#include "shell/explistview.h"
#include "shell/explistwidget.h"
#include "shell/exprecvwidget.h"
#include "shell/jsontablewidgets.h"
#include "shell/videolistwindow.h"
#include "tools/viewlogswindow.h"
#include "views/aurawidget.h"
#include "widgets/barchartwidget.h"
#include "widgets/barchartwidget_p.h"
#include "widgets/datecombowidget.h"
#include "widgets/informationlabel.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace ListsTestSupport;
using namespace MainWindowTestSupport;

namespace {
// The exit code a loop returns when the window did not end it.
const int StillRunning = -77;

QToolBar* toolBar(const MainWindow& window)
{
    return window.findChild<QToolBar*>(QStringLiteral("toolBar"));
}

QString page(const MainWindow& window)
{
    return window.findChild<QStackedWidget*>(QStringLiteral("MainStackedWidget"))
        ->currentWidget()
        ->objectName();
}

// Runs the call in the application's event loop and returns the code it ended the loop with.
// (The application's own loop: an exit also ends every nested loop, and only this one forgets
// the exit again afterwards.) StillRunning proves that nothing ended the loop within 300 ms
// after the call returned: the window ends it within the call or in the events right after.
int exitCodeOf(const std::function<void()>& call)
{
    QTimer stop;
    stop.setSingleShot(true);
    QObject::connect(&stop, &QTimer::timeout, [] { QCoreApplication::exit(StillRunning); });
    QTimer start;
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, [&call, &stop] {
        call();
        stop.start(300);
    });
    start.start(0);
    return QCoreApplication::exec();
}

QList<SingleExperimentWindow*> documentWindows()
{
    QList<SingleExperimentWindow*> windows;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<SingleExperimentWindow*>(top))
            windows.append(window);
    }
    return windows;
}

// Records the addresses handed to the desktop.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// A file of the session cache folder.
QString cached(const QString& name)
{
    return ContentSourceManager::instance()
               ->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE)
               ->getCacheDir()
        + name;
}

// Closing or logging out, with the work kept or discarded.
void closingOrLoggingOut()
{
    QTest::addColumn<bool>("logOut");
    QTest::addColumn<int>("answer");
    QTest::newRow("closing, kept") << false << int(QMessageBox::Cancel);
    QTest::newRow("closing, discarded") << false << int(QMessageBox::Discard);
    QTest::newRow("log out, kept") << true << int(QMessageBox::Cancel);
    QTest::newRow("log out, discarded") << true << int(QMessageBox::Discard);
}

// Chooses the card and its newest session in the window's database page and types at the end
// of its note; the session's id.
int typeNote(MainWindow& window, int card, const QString& text)
{
    CardListWidget* cards = window.cardList();
    ExpListWidget* sessions = window.databaseSessions();
    cards->cardsTable->selectRow(cards->cardsModel->getRowById(card));
    if (!QTest::qWaitFor([sessions] { return sessions->model->getCount() > 0; })
        || !settle(*sessions->model))
        return -1;
    sessions->table->selectRow(0);
    auto* note = sessions->container->noteEditor()->findChild<QTextEdit*>();
    note->moveCursor(QTextCursor::End);
    QTest::keyClicks(note, text);
    return sessions->table->currentId();
}

// An offline session waiting for upload.
bool addOfflineSession()
{
    return QFile::copy(TestSupport::dataPath(QStringLiteral("document/offline_fullscan.gmd")),
        cached(QStringLiteral("off_1.gmd")));
}

// The last line of a message box's text as it stands on the screen: its runs from left to
// right, without the invisible direction marks.
QString lastLineOfMessage(QVector<PaintedTexts::Text> texts)
{
    texts.erase(std::remove_if(texts.begin(), texts.end(),
                    [](const PaintedTexts::Text& text) {
                        return !text.widget
                            || text.widget->objectName() != QLatin1String("qt_msgbox_label");
                    }),
        texts.end());
    if (texts.isEmpty())
        return QString();
    const int top = std::max_element(
        texts.cbegin(), texts.cend(), [](const PaintedTexts::Text& a, const PaintedTexts::Text& b) {
            return a.box.top() < b.box.top();
        })->box.top();
    texts.erase(std::remove_if(texts.begin(), texts.end(),
                    [top](const PaintedTexts::Text& text) { return text.box.top() != top; }),
        texts.end());
    std::sort(
        texts.begin(), texts.end(), [](const PaintedTexts::Text& a, const PaintedTexts::Text& b) {
            return a.box.left() < b.box.left();
        });
    QString line;
    for (const PaintedTexts::Text& text : qAsConst(texts)) {
        for (const QChar c : text.text) {
            if (c.category() != QChar::Other_Format)
                line += c;
        }
    }
    return line.trimmed();
}

} // namespace

// The main window: which parts the account switches on, the pages and the scan buttons, a
// later program start, measurements started and ended, the counters, the hand-over between
// the lists and to the comparison and the tracker, the account menu's pages and debug
// information, log-out and update, closing and what it keeps.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ShellTestSupport::tolerateWindowNoise();
        QVERIFY(start(m_service));
        AppConfig::instance()->setValue(
            QStringLiteral("device/hardware"), QStringLiteral("Emulator"));
        m_info = accountInfo(m_service);
        qRegisterMetaType<QAction*>();
    }

    void init()
    {
        m_seed = seedLists(m_service);
        signIn(m_info);
        AppConfig::instance()->remove(QStringLiteral("main"));
        QDir cache(cached(QString()));
        for (const QString& name : cache.entryList({QStringLiteral("*.gmd")}, QDir::Files))
            cache.remove(name);
        m_service.clearRequests();
    }

    void cleanup()
    {
        qDeleteAll(documentWindows());
        m_service.releaseStalled();
    }

    void cleanupTestCase()
    {
        DeviceController::free();
        stop();
    }

    // The tool bar, left to right, as the account's table makes it.
    void toolBarFollowsTheAccount_data()
    {
        QTest::addColumn<QJsonObject>("functions");
        QTest::addColumn<QStringList>("bar");
        const QJsonObject full = m_info.value(QStringLiteral("functions")).toObject();
        const QStringList tabs {"logo", "actionDatabase", "actionRecent", "actionReceived"};
        const QStringList account {"actionHelp", "actionAccount"};
        QTest::newRow("everything") << full
                                    << tabs
                + QStringList {"actionCompare", "actionCalibration", "actionVideo", "actionTracker"}
                + account
                + QStringList {"spacer", "actionNewEnergyField", "actionNewParameters",
                    "actionNewOneFingerScan", "actionNewEnv"};
        QJsonObject noScan = full;
        noScan.remove(QStringLiteral("scan"));
        QTest::newRow("no scan: no buttons, no calibration")
            << noScan
            << tabs + QStringList {"actionCompare", "actionVideo", "actionTracker"} + account;
        QJsonObject scanOnly = full;
        scanOnly.insert(QStringLiteral("scan"), QJsonObject());
        QTest::newRow("scan without options: the spacer only")
            << scanOnly
            << tabs + QStringList {"actionCompare", "actionVideo", "actionTracker"} + account
                + QStringList {"spacer"};
        QTest::newRow("no view, no add-ons")
            << QJsonObject {{"scan", QJsonObject {{"stress_test", true}, {"calibration", true}}}}
            << tabs + QStringList {"actionCalibration"} + account
                + QStringList {"spacer", "actionNewParameters"};
    }

    void toolBarFollowsTheAccount()
    {
        QFETCH(QJsonObject, functions);
        QFETCH(QStringList, bar);
        signIn(withFunctions(m_info, functions));
        MainWindow window;
        QVERIFY(showLoaded(window));
        QStringList shown;
        QToolBar* tools = toolBar(window);
        for (QAction* action : tools->actions()) {
            QWidget* widget = tools->widgetForAction(action);
            if (qobject_cast<QLabel*>(widget))
                shown << QStringLiteral("logo");
            else if (widget && !qobject_cast<QToolButton*>(widget))
                shown << QStringLiteral("spacer");
            else if (action->isVisible())
                shown << action->objectName();
        }
        QCOMPARE(shown, bar);
        QVERIFY(window.windowTitle().startsWith(QLatin1String("Serantis 6.")));
        QVERIFY(window.windowTitle().endsWith(QLatin1String(" - demo")));
        QCOMPARE(page(window), QStringLiteral("DatabasePage"));
    }

    // The session lists open at their first widths, wide enough for whole dates beside the
    // names; the viewers take what the window has beyond them, also after a resize.
    void sessionListsKeepTheirWidths()
    {
        MainWindow window;
        QVERIFY(showLoaded(window, QSize(1200, 720)));
        window.action("actionRecent")->trigger();
        QTRY_COMPARE(window.recentSessions()->width(), 320);
        window.action("actionDatabase")->trigger();
        QTRY_COMPARE(window.databaseSessions()->width(), 220);
        window.resize(1000, 600);
        QTRY_COMPARE(window.databaseSessions()->width(), 220);
    }

    // Scan buttons take their captions from the account.
    void scanCaptions()
    {
        QJsonObject functions = m_info.value(QStringLiteral("functions")).toObject();
        functions.insert(QStringLiteral("scan"),
            QJsonObject {{"full_scan", true}, {"full_scan_name", "Ten <b>Fingers"}});
        signIn(withFunctions(m_info, functions));
        MainWindow window;
        QAction* scan = window.action("actionNewEnergyField");
        QCOMPARE(scan->text(), QStringLiteral("Ten <b>Fingers"));
        QCOMPARE(TestSupport::shownText(scan->toolTip()), QStringLiteral("Ten <b>Fingers"));
    }

    void scanButtonsFollowThePage_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<bool>("withCards");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("cards") << "actionDatabase" << true << true << true;
        QTest::newRow("no cards") << "actionDatabase" << false << true << false;
        QTest::newRow("recent") << "actionRecent" << true << true << true;
        QTest::newRow("received") << "actionReceived" << true << true << true;
        QTest::newRow("tracker") << "actionTracker" << true << true << true;
        QTest::newRow("compare") << "actionCompare" << true << false << false;
        QTest::newRow("video") << "actionVideo" << true << false << false;
    }

    void scanButtonsFollowThePage()
    {
        QFETCH(QString, tab);
        QFETCH(bool, withCards);
        QFETCH(bool, visible);
        QFETCH(bool, enabled);
        if (!withCards)
            m_service.lists().clear();
        MainWindow window;
        QVERIFY(showLoaded(window));
        window.action(qPrintable(tab))->trigger();
        QAction* scan = window.action("actionNewEnergyField");
        QTRY_COMPARE(scan->isVisible(), visible);
        QTRY_COMPARE(scan->isEnabled(), enabled);
        QCOMPARE(window.action("actionNewEnv")->isVisible(), visible);
    }

    // A later program start: one document opens in its own window; the main window comes to
    // the front in every case.
    void laterStart_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("windows");
        const QString document = TestSupport::dataPath(QStringLiteral("document/minimal.gmd"));
        QTest::newRow("no argument") << QString() << 0;
        QTest::newRow("debug only") << "-d" << 0;
        QTest::newRow("two arguments") << document + "##########" + document << 0;
        QTest::newRow("one document") << document << 1;
        QTest::newRow("empty parts dropped") << "##########" + document + "##########" << 1;
    }

    void laterStart()
    {
        QFETCH(QString, message);
        QFETCH(int, windows);
        MainWindow window;
        QSignalSpy shown(&window, &MainWindow::needToShow);
        window.handleMessage(message);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(documentWindows().size(), windows);
    }

    // A document that does not open is discarded; the user learns why: the path ends the
    // first line and the cause follows below, so that in Arabic no colon stands at the path's
    // start beside a cause that begins left to right, and the cause's line reads right to left
    // as the message does.
    void laterStartWithABrokenDocument_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("no session document") << "broken_truncated.gmd" << Qt::LeftToRight;
        QTest::newRow("damaged, right to left") << "broken_deep_nesting.gmd" << Qt::RightToLeft;
        QTest::newRow("cut, right to left") << "broken_truncated.gmd" << Qt::RightToLeft;
    }

    void laterStartWithABrokenDocument()
    {
        QFETCH(QString, fixture);
        QFETCH(Qt::LayoutDirection, direction);
        TestSupport::TestLanguage arabic({{QStringLiteral("MainWindow/Can't open %1"),
            QString::fromUtf8("\u064A\u062A\u0639\u0630\u0631 \u0641\u062A\u062D %1")}});
        const QLocale before;
        if (direction == Qt::RightToLeft) {
            QCoreApplication::installTranslator(&arabic);
            QLocale::setDefault(LanguageLocale::forLanguage(QStringLiteral("ar")));
        }
        QGuiApplication::setLayoutDirection(direction);
        MainWindow window;
        window.show();
        // A short path: the message keeps the path and the cause's start on one line.
        const QString path = TestSupport::homePath() + QLatin1Char('/') + fixture;
        QFile::remove(path);
        QVERIFY(QFile::copy(TestSupport::dataPath(QStringLiteral("document/") + fixture), path));
        window.handleMessage(path);
        QVERIFY(documentWindows().isEmpty());
        auto* box = window.findChild<QMessageBox*>();
        QVERIFY(box);
        const QString firstLine = box->text().section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(firstLine.endsWith(shownPath(path)), qPrintable(box->text()));
        QVERIFY(!box->text().section(QLatin1Char('\n'), 1).isEmpty());
        QVERIFY(QTest::qWaitForWindowExposed(box));
        const QVector<PaintedTexts::Text> texts = PaintedTexts::ofWindow(box);
        const QStringList turned = PaintedTexts::reorderedSeparators(texts);
        const QString lastLine = lastLineOfMessage(texts);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QLocale::setDefault(before);
        QCoreApplication::removeTranslator(&arabic);
        QVERIFY2(turned.isEmpty(), qPrintable(turned.join(QStringLiteral("; "))));
        // The cause's full stop ends its line for a reader of the message's direction.
        QVERIFY2(direction == Qt::RightToLeft ? lastLine.startsWith(QLatin1Char('.'))
                                              : lastLine.endsWith(QLatin1Char('.')),
            qPrintable(lastLine));
        box->close();
    }

    // Starting and ending measurements: the page, the tool bar and the way back.
    void measurementsComeBackToTheirPage()
    {
        MainWindow window;
        QVERIFY(showLoaded(window));
        QToolBar* tools = toolBar(window);
        CardListWidget* cards = window.cardList();
        cards->cardsTable->selectRow(cards->cardsModel->getRowById(m_seed.anna));

        window.action("actionNewEnergyField")->trigger();
        QCOMPARE(page(window), QStringLiteral("NewExpPage"));
        QVERIFY(tools->isHidden());
        // Neither calculated nor cancelled: the capture screen stays.
        window.expEnded(false, false);
        QCOMPARE(page(window), QStringLiteral("NewExpPage"));
        QTest::mouseClick(
            window.findChild<QToolButton*>(QStringLiteral("Energy_CancelButton")), Qt::LeftButton);
        QCOMPARE(page(window), QStringLiteral("DatabasePage"));
        QVERIFY(!tools->isHidden());

        // From the tracker: back to the tracker, whose cards reload.
        window.action("actionTracker")->trigger();
        CardListWidget* trackerCards = window.trackerCardList();
        QTRY_VERIFY(trackerCards->cardsModel->getCount() > 0);
        QVERIFY(settle(*trackerCards->cardsModel));
        trackerCards->cardsTable->selectRow(0);
        window.action("actionNewParameters")->trigger();
        QCOMPARE(page(window), QStringLiteral("NewExpPage"));
        const int listed = m_service.calls(QStringLiteral("cards_getCards")).size();
        QTest::mouseClick(
            window.findChild<QToolButton*>(QStringLiteral("Params_CancelButton")), Qt::LeftButton);
        QCOMPARE(page(window), QStringLiteral("TrackerPage"));
        QTRY_VERIFY(m_service.calls(QStringLiteral("cards_getCards")).size() > listed);

        // A calibration needs no person; begun from its tab it ends on the Database page.
        window.action("actionCalibration")->trigger();
        QCOMPARE(page(window), QStringLiteral("NewExpPage"));
        QTest::mouseClick(
            window.findChild<QToolButton*>(QStringLiteral("Calibration_CancelButton")),
            Qt::LeftButton);
        QCOMPARE(page(window), QStringLiteral("DatabasePage"));
        QVERIFY(window.action("actionDatabase")->isChecked());

        // Without a current person nothing starts.
        window.action("actionRecent")->trigger();
        QTRY_VERIFY(window.recentSessions()->model->getCount() > 0);
        window.recentSessions()->table->setCurrentIndex(QModelIndex());
        window.action("actionNewEnergyField")->trigger();
        QCOMPARE(page(window), QStringLiteral("LastScansPage"));
    }

    // Ctrl+I imports pictures on the capture page only.
    void importShortcutOnTheCapturePageOnly()
    {
        MainWindow window;
        QVERIFY(showLoaded(window));
        // The shortcut works in the active window; its dialog opens within the key press, as
        // below, or not at all.
        QVERIFY(QTest::qWaitForWindowActive(&window, TestSupport::PatienceMs));
        Answers answers;
        QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier);
        QVERIFY(answers.otherDialogs.isEmpty());

        window.cardList()->cardsTable->selectRow(0);
        window.action("actionNewEnergyField")->trigger();
        QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(answers.otherDialogs, QStringList {QStringLiteral("SelectDirDialog")});
        QTest::mouseClick(
            window.findChild<QToolButton*>(QStringLiteral("Energy_CancelButton")), Qt::LeftButton);
    }

    // The counters of the Received, Upload and Compare tabs.
    void counters()
    {
        AppConfig::instance()->remove(UserData::receivedCountKey(QLatin1String(Login)));
        QVERIFY(addOfflineSession());
        signIn(m_info);
        QCOMPARE(UserData::instance()->receivedExperimentsCount(), 2);
        {
            MainWindow window;
            QVERIFY(showLoaded(window));
            const QSize size = toolBar(window)->iconSize();
            QVERIFY(hasBadge(window.action("actionReceived"), size));
            // Shown is not seen: the sessions stay new until the Received page opens.
            QCOMPARE(UserData::instance()->receivedExperimentsCount(), 2);
            QVERIFY(window.action("actionUpload")->isVisible());
            QVERIFY(hasBadge(window.action("actionUpload"), size));
            QVERIFY(!hasBadge(window.action("actionCompare"), size));

            // An automatic theme change draws them again and makes the comparison.
            QVERIFY(!window.isCompareWindowCreated());
            window.updateCounterIcons();
            QVERIFY(window.isCompareWindowCreated());
            QVERIFY(!hasBadge(window.action("actionCompare"), size));
            QVERIFY(hasBadge(window.action("actionUpload"), size));
        }
        // A later login still counts them; opening the page takes the badge, for the next
        // login too.
        signIn(m_info);
        {
            MainWindow next;
            QVERIFY(showLoaded(next));
            QVERIFY(hasBadge(next.action("actionReceived"), toolBar(next)->iconSize()));
            next.action("actionReceived")->trigger();
            QVERIFY(!hasBadge(next.action("actionReceived"), toolBar(next)->iconSize()));
        }
        signIn(m_info);
        QCOMPARE(UserData::instance()->receivedExperimentsCount(), 0);
        MainWindow last;
        QVERIFY(showLoaded(last));
        QVERIFY(!hasBadge(last.action("actionReceived"), toolBar(last)->iconSize()));

        // Without editing rights there is no Upload tab.
        QJsonObject functions = m_info.value(QStringLiteral("functions")).toObject();
        functions.remove(QStringLiteral("database"));
        signIn(withFunctions(m_info, functions));
        MainWindow readOnly;
        QVERIFY(!readOnly.action("actionUpload")->isVisible());
    }

    // The last offline session removed while the Upload page shows: back to the Database page
    // before the tab goes.
    void lastUploadRemoved()
    {
        QVERIFY(addOfflineSession());
        MainWindow window;
        QVERIFY(showLoaded(window));
        window.action("actionUpload")->trigger();
        QCOMPARE(page(window), QStringLiteral("UploadPage"));
        Answers answers;
        QMetaObject::invokeMethod(window.uploadPanel(), "clickOnCell",
            Q_ARG(UploadTableWidget::EditButtonKind, UploadTableWidget::DeleteButton),
            Q_ARG(int, 0));
        QCOMPARE(page(window), QStringLiteral("DatabasePage"));
        QVERIFY(!window.action("actionUpload")->isVisible());
        QVERIFY(window.action("actionDatabase")->isChecked());
    }

    // A series journal left over that the service did not take stays for the next start, and
    // the user is told once the window is up.
    void journalNotTakenIsTold()
    {
        {
            ExperimentTempFile::Journal journal
                = ExperimentTempFile::create(QLatin1String(ListsTestSupport::Login), m_seed.anna,
                    QStringLiteral("Ida <b>Holm"), 1, QDate(), QString(),
                    QDateTime::currentDateTime(), ExperimentTypes::ENVIRONMENT_SCAN);
            QVERIFY(journal);
            QVERIFY(ExperimentTempFile::append(*journal, QStringLiteral("1700000000;5000;12.25")));
        }
        m_service.addReply(
            QStringLiteral("exp_uploadExperiment"), FakeReply::ofResult(QJsonValue::Null));
        Answers answers;
        {
            MainWindow window;
            QVERIFY(showLoaded(window));
            QTRY_COMPARE(answers.boxes.size(), 1);
        }
        // The person is named as typed.
        QVERIFY(answers.shownBoxes.first().startsWith(
            QStringLiteral("The environment series of Ida <b>Holm started ")));
        QVERIFY(answers.boxes.first().contains(QStringLiteral("could not be read")));
        QVERIFY(ExperimentTempFile::exists());
        ExperimentTempFile::remove();
    }

    // What one list changes, the others reload.
    void listsHearOfEachOther_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("reloads");
        QTest::newRow("database sessions")
            << "database" << QStringList {"exp_getLastExpList", "exp_getReceivedExpList"};
        QTest::newRow("recent sessions")
            << "recent" << QStringList {"exp_getExpList", "exp_getReceivedExpList"};
        QTest::newRow("received sessions")
            << "received" << QStringList {"exp_getExpList", "exp_getLastExpList"};
        QTest::newRow("a video removed")
            << "video" << QStringList {"exp_getExpList", "exp_getLastExpList"};
        QTest::newRow("database labels")
            << "database labels" << QStringList {"labels_getLabels", "labels_getLabels"};
    }

    void listsHearOfEachOther()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, reloads);
        MainWindow window;
        QVERIFY(showLoaded(window));
        visitSessionPages(window);
        QVERIFY(listsSettled(window));
        m_service.clearRequests();
        if (source == QLatin1String("database"))
            emit window.databaseSessions()->dataChanged();
        else if (source == QLatin1String("recent"))
            emit window.recentSessions()->dataChanged();
        else if (source == QLatin1String("received"))
            emit window.receivedSessions()->dataChanged();
        else if (source == QLatin1String("video"))
            emit window.videoList()->videoRemoved();
        else
            emit window.databaseSessions()->container->labelListChanged();
        // The service calls; the viewers' document downloads do not count.
        const auto sent = [this] {
            QStringList names = methods(m_service).filter(QRegularExpression(QStringLiteral(".+")));
            names.sort();
            return names;
        };
        reloads.sort();
        QTRY_COMPARE(sent(), reloads);
        // No further call once every list has its answers.
        QVERIFY(listsSettled(window));
        QCOMPARE(sent(), reloads);
    }

    // The card chosen shows its sessions; a session dropped on another card moves there;
    // pasted ids move only when a loaded list shows them.
    void sessionsFollowTheCards()
    {
        MainWindow window;
        QVERIFY(showLoaded(window));
        CardListWidget* cards = window.cardList();
        auto* sessions = qobject_cast<ExpListModel*>(window.databaseSessions()->model);
        cards->cardsTable->selectRow(cards->cardsModel->getRowById(m_seed.anna));
        QCOMPARE(sessions->cardId(), m_seed.anna);
        QTRY_COMPARE(sessions->getCount(), m_seed.annaSessions.size());

        emit cards->cardsModel->dropped(987654, m_seed.boris);
        emit cards->cardsModel->dropped(m_seed.annaSessions.first(), m_seed.boris);
        QTRY_COMPARE(sent(m_service, QStringLiteral("exp_moveExp")).size(), 1);
        QCOMPARE(sent(m_service, QStringLiteral("exp_moveExp")).first(),
            (QJsonObject {{"expid", m_seed.annaSessions.first()}, {"destcardid", m_seed.boris}}));
        QVERIFY(settle(*sessions));
        QCOMPARE(sent(m_service, QStringLiteral("exp_moveExp")).size(), 1);

        m_service.clearRequests();
        cards->cardsTable->selectRow(cards->cardsModel->getRowById(m_seed.boris));
        QCOMPARE(sessions->cardId(), m_seed.boris);
        QVERIFY(settle(*sessions));
        QApplication::clipboard()->setMimeData(
            ShellTestSupport::sessionIdsData({m_seed.annaSessions.at(1), 987654}));
        window.databaseSessions()->container->action("actionPaste")->trigger();
        QTRY_COMPARE(sent(m_service, QStringLiteral("exp_moveExp")).size(), 1);
        QVERIFY(settle(*sessions));
        QCOMPARE(sent(m_service, QStringLiteral("exp_moveExp")).size(), 1);
        QCOMPARE(sent(m_service, QStringLiteral("exp_moveExp")).first().value("expid").toInt(),
            m_seed.annaSessions.at(1));
    }

    // With the service down the session list, the viewer and the note belong to the card
    // chosen: a list that could not load is empty under its banner.
    void serviceDownShowsOnlyTheChosenCard()
    {
        const int shown = m_seed.annaSessions.first();
        QVERIFY(QFile::copy(TestSupport::dataPath(QStringLiteral("document/fullscan.gmd")),
            ContentSourceManager::instance()->getExpFileName(shown)));
        MainWindow window;
        QVERIFY(showLoaded(window));
        CardListWidget* cards = window.cardList();
        ExpListWidget* sessions = window.databaseSessions();
        ViewExpWidget* viewer = window.databaseView()->viewerWidget();
        QTextEdit* note = sessions->container->noteEditor()->findChild<QTextEdit*>();
        InformationLabel* banner = sessions->table->banner();
        cards->cardsTable->selectRow(cards->cardsModel->getRowById(m_seed.anna));
        QTRY_COMPARE(sessions->model->getCount(), m_seed.annaSessions.size());
        sessions->table->selectRow(sessions->model->getRowById(shown));
        QTRY_VERIFY(viewer->currentWindow());
        QCOMPARE(viewer->dataFile()->userName(), QStringLiteral("Anna Berg"));
        QCOMPARE(note->toPlainText(), QStringLiteral("Morning measurement."));

        m_service.close();
        bool down = true;
        const auto restart = qScopeGuard([this, &down] {
            if (down)
                m_service.listen(m_service.port());
        });
        for (int card : {m_seed.boris, m_seed.anna}) {
            cards->cardsTable->selectRow(cards->cardsModel->getRowById(card));
            // Nothing of the card before, not even while the list is asked for.
            QCOMPARE(sessions->model->getCount(), 0);
            QVERIFY(!viewer->currentWindow());
            QVERIFY(note->toPlainText().isEmpty());
            QVERIFY(!note->isEnabled());
            QVERIFY(settle(*sessions->model));
            QCOMPARE(sessions->model->getCount(), 0);
            QTRY_VERIFY(banner->isVisible());
            QCOMPARE(banner->text(), sessions->model->loadingErrorString());
            QVERIFY(!banner->text().isEmpty());
            QVERIFY(!viewer->currentWindow());
            QVERIFY(note->toPlainText().isEmpty());
        }

        // Back again: the card's own sessions, without the banner.
        QVERIFY(m_service.listen(m_service.port()));
        down = false;
        cards->cardsTable->selectRow(cards->cardsModel->getRowById(m_seed.boris));
        QTRY_COMPARE(sessions->model->getCount(), 1);
        QTRY_VERIFY(!banner->isVisible());
    }

    // Sessions handed to the comparison with their person; the Compare tab counts them; a
    // session taken out enables its list's Compare action again; the tracker gets the card.
    void comparisonAndTracker()
    {
        for (int id : {m_seed.annaSessions.at(0), m_seed.annaSessions.at(4)})
            QFile::copy(TestSupport::dataPath(QStringLiteral("document/fullscan.gmd")),
                ContentSourceManager::instance()->getExpFileName(id));
        MainWindow window;
        QVERIFY(showLoaded(window));
        window.action("actionRecent")->trigger();
        ExpLastWidget* recent = window.recentSessions();
        QTRY_VERIFY(recent->model->getCount() > 0);
        QVERIFY(settle(*recent->model));
        JSONTableView* table = recent->table;
        const int first = recent->model->getRowById(m_seed.annaSessions.at(0));
        const int last = recent->model->getRowById(m_seed.annaSessions.at(4));
        table->selectionModel()->setCurrentIndex(table->model()->index(first, 1),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        table->selectionModel()->select(table->model()->index(last, 1),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QAction* compare = recent->container->compareAction();
        QTRY_VERIFY(compare->isEnabled());
        QVERIFY(!window.isCompareWindowCreated());
        compare->trigger();
        QVERIFY(window.isCompareWindowCreated());
        CompareWindow* comparison = window.getCompareWindow();
        QCOMPARE(comparison->compareCount(), 2);
        QVERIFY(!compare->isEnabled());
        QVERIFY(hasBadge(window.action("actionCompare"), toolBar(window)->iconSize()));
        // The page stays; the person came from the row.
        QCOMPARE(page(window), QStringLiteral("LastScansPage"));
        const auto row = comparison->getModel()->getItem(m_seed.annaSessions.at(0));
        QCOMPARE(row->property("name").toString(), QStringLiteral("Anna Berg"));

        // The current session taken out: Compare is offered again.
        comparison->getModel()->removeItem(m_seed.annaSessions.at(0));
        QVERIFY(compare->isEnabled());

        // The tracker is handed the card chosen in its list, and an empty one when none is.
        window.action("actionTracker")->trigger();
        CardListWidget* trackerCards = window.trackerCardList();
        QTRY_VERIFY(trackerCards->cardsModel->getCount() > 0);
        QVERIFY(settle(*trackerCards->cardsModel));
        trackerCards->cardsTable->selectRow(trackerCards->cardsModel->getRowById(m_seed.anna));
        QCOMPARE(window.tracker()->birthdayEdit()->getDate(), QDate(1990, 5, 17));
        trackerCards->cardsTable->setCurrentIndex(QModelIndex());
        QVERIFY(!window.tracker()->birthdayEdit()->getDate().isValid());
    }

    // Three full scans chosen in a list and compared: all three load in the order of their
    // times, the field view holds three, and every graph has a bar per session with that
    // session's own value (the alignment of each session's document).
    void comparisonOfThree()
    {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const int third = m_service.lists().addSession(m_seed.anna, 2, now - 6 * 86400);
        const QVector<int> chosen {m_seed.annaSessions.at(4), third, m_seed.annaSessions.at(0)};
        const QVector<double> alignments {62.0, 71.5, 80.0};
        for (int i = 0; i < chosen.size(); ++i) {
            QString document = QString::fromUtf8(fixture(QStringLiteral("fullscan")));
            document.replace(QRegularExpression(QStringLiteral("(<Align\\d value=\")[^\"]*")),
                QStringLiteral("\\1%1").arg(alignments.at(i)));
            m_service.setDocument(chosen.at(i), document.toUtf8());
        }
        MainWindow window;
        QVERIFY(showLoaded(window));
        window.action("actionRecent")->trigger();
        ExpLastWidget* recent = window.recentSessions();
        QTRY_VERIFY(recent->model->getRowById(third) >= 0);
        QVERIFY(settle(*recent->model));
        JSONTableView* table = recent->table;
        table->makeRowCurrent(recent->model->getRowById(chosen.first()));
        for (int id : chosen.mid(1))
            table->selectionModel()->select(table->model()->index(recent->model->getRowById(id), 1),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QAction* compare = recent->container->compareAction();
        QTRY_VERIFY(compare->isEnabled());
        compare->trigger();
        CompareWindow* comparison = window.getCompareWindow();
        QCOMPARE(comparison->compareCount(), 3);
        window.action("actionCompare")->trigger();
        comparison->findChild<QToolButton*>(QStringLiteral("CompareButton"))->click();
        QTRY_VERIFY(!comparison->isLoading());

        QCOMPARE(comparison->loadedSessions().size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(comparison->loadedSessions().at(i)->expId(), chosen.at(i));
        QCOMPARE(comparison->findChild<AuraWidget*>()->count(), 3);
        const QList<BarChartWidget*> charts
            = comparison->findChild<QWidget*>(QStringLiteral("GraphsPage"))
                  ->findChildren<BarChartWidget*>();
        QCOMPARE(charts.size(), 4);
        for (const BarChartWidget* chart : charts) {
            QCOMPARE(chart->chart()->getChardDataCount(), 3);
            for (int i = 0; i < 3; ++i)
                QVERIFY(chart->chart()->getBarChartInfo(i)->value > 0.0);
        }
        for (int i = 0; i < 3; ++i)
            QCOMPARE(charts.last()->chart()->getBarChartInfo(i)->value, alignments.at(i));
    }

    // Help and account pages open in the browser only as web addresses.
    void accountPages_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://help.example.org/guide" << true;
        QTest::newRow("http") << "http://help.example.org/" << true;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("other scheme") << "ftp://files.example.org/" << false;
        QTest::newRow("no scheme") << "/usr/bin/xterm" << false;
        QTest::newRow("empty") << "" << false;
    }

    void accountPages()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        QJsonObject functions = m_info.value(QStringLiteral("functions")).toObject();
        functions.insert(QStringLiteral("urls"),
            QJsonObject {{"help", address}, {"account", address}, {"update", ""}});
        signIn(withFunctions(m_info, functions));
        UrlRecorder recorder;
        for (const char* scheme : {"http", "https", "file", "javascript", "ftp"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &recorder, "open");
        MainWindow window;
        window.action("actionHelp")->trigger();
        window.action("actionMy_Account")->trigger();
        for (const char* scheme : {"http", "https", "file", "javascript", "ftp"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        QCOMPARE(recorder.opened.size(), opened ? 2 : 0);
        if (opened)
            QCOMPARE(recorder.opened.first(), QUrl(address));
    }

    // Without a browser that takes the page, Help and My Account say so and show the address,
    // as the login window does.
    void accountPagesWithoutABrowser()
    {
        const QByteArray path = qgetenv("PATH");
        const QByteArray browser = qgetenv("BROWSER");
        qputenv("PATH", "");
        qunsetenv("BROWSER");
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("openUrl|browser")));
        MainWindow window;
        window.show();
        Answers answers;
        window.action("actionHelp")->trigger();
        window.action("actionMy_Account")->trigger();
        qputenv("PATH", path);
        if (!browser.isEmpty())
            qputenv("BROWSER", browser);
        const QString text = QStringLiteral(
            "No web browser could open the page. Please open this address yourself:");
        QCOMPARE(answers.boxes, (QStringList {text, text}));
        QCOMPARE(answers.boxDetails,
            (QStringList {m_service.address() + QStringLiteral("/help/"),
                m_service.address() + QStringLiteral("/account/")}));
    }

    // The debug archive: written where asked, and said so; a failed write is shown.
    void debugArchive()
    {
        MainWindow window;
        window.show();
        const QString good = TestSupport::homePath() + QStringLiteral("/debug.zip");
        const QString bad = TestSupport::homePath() + QStringLiteral("/no/such/folder/debug.zip");
        Answers answers;
        answers.files = QStringList {good, bad, QString()};
        window.action("actionSaveDebugInfo")->trigger();
        QVERIFY(QFile(good).size() > 0);
        const QStringList saved {QStringLiteral("The debug information was saved to %1.")
                                     .arg(QDir::toNativeSeparators(good))};
        QCOMPARE(answers.boxes, saved);

        window.action("actionSaveDebugInfo")->trigger();
        QCOMPARE(answers.boxes,
            saved
                + QStringList {QStringLiteral("Can't write the debug information to %1.")
                                   .arg(QDir::toNativeSeparators(bad))});
        QVERIFY(!window.findChild<QWidget*>(QStringLiteral("SavingDebugInfoMessage")));

        // A cancelled dialog writes nothing and says nothing.
        window.action("actionSaveDebugInfo")->trigger();
        QCOMPARE(answers.filesAsked, 3);
        QCOMPARE(answers.boxes.size(), 2);
    }

    // The log viewer behind the service password: asked once per window while it matched;
    // blanks around it do not matter; a wrong one opens nothing.
    void debugViewerPassword()
    {
        MainWindow window;
        window.show();
        Answers answers;
        answers.inputs = QStringList {QStringLiteral("wrong"), QStringLiteral("  zc4817 ")};
        window.action("actionViewDebugInfo")->trigger();
        QCOMPARE(answers.inputsAsked, 1);
        QVERIFY(!viewer());

        window.action("actionViewDebugInfo")->trigger();
        QCOMPARE(answers.inputsAsked, 2);
        QVERIFY(viewer());
        QCOMPARE(viewer()->windowModality(), Qt::ApplicationModal);
        delete viewer();

        // Asked once per window while it matched.
        window.action("actionViewDebugInfo")->trigger();
        QCOMPARE(answers.inputsAsked, 2);
        QVERIFY(viewer());
        delete viewer();
    }

    void otherWindowsAskFirst_data() { closingOrLoggingOut(); }

    // The program's other windows go when the main window closes or logs out: an edited report
    // asks first, and kept open it keeps the main window and the program.
    void otherWindowsAskFirst()
    {
        QFETCH(bool, logOut);
        QFETCH(int, answer);
        MainWindow window;
        QVERIFY(showLoaded(window));
        QPointer<EditDocumentWindow> report
            = new EditDocumentWindow(QStringLiteral("tst_mainwindow_report"), &window);
        report->loadHtml(QStringLiteral("<p>Report</p>"), QStringLiteral("Report"));
        report->show();
        QTest::keyClicks(report->editor(), QStringLiteral("Seen."));
        const bool discard = answer == QMessageBox::Discard;
        {
            const QuestionWatch question {QMessageBox::StandardButton(answer)};
            if (logOut)
                QCOMPARE(exitCodeOf([&window] { window.action("actionLog_out")->trigger(); }),
                    discard ? MainWindow::LogoutExitCode : StillRunning);
            else
                QCOMPARE(window.close(), discard);
            QVERIFY(question.asked());
        }
        if (discard) {
            QTRY_VERIFY(report.isNull());
            return;
        }
        QVERIFY(window.isVisible());
        QVERIFY(report && report->isVisible());
        report->editor()->document()->setModified(false);
        delete report;
    }

    void measurementAsksBeforeTheWindowGoes_data() { closingOrLoggingOut(); }

    // A finger taken on the capture page and not analyzed: closing or logging out asks first;
    // kept, the window stays on the capture page with the finger.
    void measurementAsksBeforeTheWindowGoes()
    {
        QFETCH(bool, logOut);
        QFETCH(int, answer);
        MainWindow window;
        QVERIFY(showLoaded(window));
        QTRY_VERIFY(DeviceController::instance()->connected());
        CardListWidget* cards = window.cardList();
        cards->cardsTable->selectRow(cards->cardsModel->getRowById(m_seed.anna));
        window.action("actionNewParameters")->trigger();
        Scanner* scanner = window.getExperimentWidget()->scanner();
        QTRY_VERIFY(scanner->canScan());
        QSignalSpy handled(scanner, &Scanner::endUploadFinger);
        scanner->scan();
        QVERIFY(handled.wait(TestSupport::PatienceMs) || !handled.isEmpty());
        QCOMPARE(scanner->offlineCache()->count(), 1);

        const bool goes = answer == QMessageBox::Discard;
        {
            const QuestionWatch question {QMessageBox::StandardButton(answer)};
            if (logOut)
                QCOMPARE(exitCodeOf([&window] { window.action("actionLog_out")->trigger(); }),
                    goes ? MainWindow::LogoutExitCode : StillRunning);
            else
                QCOMPARE(exitCodeOf([&window] { window.close(); }), goes ? 0 : StillRunning);
            QVERIFY(question.asked());
            QVERIFY(question.text().contains(QStringLiteral("fingers captured so far")));
        }
        if (goes) {
            QVERIFY(!scanner->expStarted());
            return;
        }
        QVERIFY(window.isVisible());
        QCOMPARE(page(window), QStringLiteral("NewExpPage"));
        QVERIFY(scanner->expStarted());
        QCOMPARE(scanner->offlineCache()->count(), 1);
    }

    void unsavedNoteAsksBeforeTheWindowGoes_data()
    {
        QTest::addColumn<bool>("logOut");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("refused");
        QTest::newRow("closing, saved") << false << int(QMessageBox::Save) << false;
        QTest::newRow("closing, kept") << false << int(QMessageBox::Cancel) << false;
        QTest::newRow("closing, the service refuses the note")
            << false << int(QMessageBox::Save) << true;
        QTest::newRow("log out, saved") << true << int(QMessageBox::Save) << false;
        QTest::newRow("log out, discarded") << true << int(QMessageBox::Discard) << false;
    }

    // Closing or logging out with a note typed and not saved asks first: Save sends it and
    // goes once the service has taken it, Discard goes, Cancel stays with the note; a note the
    // service refuses keeps the window open with the note, and the user is told why.
    void unsavedNoteAsksBeforeTheWindowGoes()
    {
        QFETCH(bool, logOut);
        QFETCH(int, answer);
        QFETCH(bool, refused);
        MainWindow window;
        QVERIFY(showLoaded(window));
        ExpListContainer* container = window.databaseSessions()->container;
        const int session = typeNote(window, m_seed.anna, QStringLiteral(" Seen again."));
        QCOMPARE(session, m_seed.annaSessions.first());
        QVERIFY(container->hasUnsavedNote());
        if (refused)
            m_service.addReply(QStringLiteral("exp_editExp"), FakeReply::ofResult(3));

        const bool goes = answer != QMessageBox::Cancel && !refused;
        QStringList boxes;
        {
            const BoxesInTurn answers {{QMessageBox::StandardButton(answer), QMessageBox::Ok}};
            // Closed, the window ends the program's loop with 0.
            if (logOut)
                QCOMPARE(exitCodeOf([&window] { window.action("actionLog_out")->trigger(); }),
                    goes ? MainWindow::LogoutExitCode : StillRunning);
            else
                QCOMPARE(exitCodeOf([&window] { window.close(); }), goes ? 0 : StillRunning);
            boxes = answers.texts();
        }
        QVERIFY(!boxes.isEmpty());
        QVERIFY2(boxes.first().startsWith(QStringLiteral("The note of the session of ")),
            qPrintable(boxes.first()));
        QCOMPARE(boxes.size(), refused ? 2 : 1);
        const QString stored = toPlainText(m_service.lists().session(session)->comments);
        QCOMPARE(stored,
            answer == QMessageBox::Save && !refused
                ? QStringLiteral("Morning measurement. Seen again.")
                : QStringLiteral("Morning measurement."));
        if (goes)
            return;
        if (refused)
            QVERIFY2(boxes.last().startsWith(QStringLiteral("Can't save the note of the session")),
                qPrintable(boxes.last()));
        QVERIFY(window.isVisible());
        QVERIFY(container->hasUnsavedNote());
        QCOMPARE(container->noteEditor()->findChild<QTextEdit*>()->toPlainText(),
            QStringLiteral("Morning measurement. Seen again."));
        container->noteEditor()->setModified(false);
    }

    void anotherCardAsksAboutTheNote_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("saved") << int(QMessageBox::Save);
        QTest::newRow("kept") << int(QMessageBox::Cancel);
    }

    // Choosing another card with a note typed and not saved asks first: Save sends the note
    // for its own session and shows the other card's sessions, Cancel keeps the card, its
    // session and the typed note.
    void anotherCardAsksAboutTheNote()
    {
        QFETCH(int, answer);
        MainWindow window;
        QVERIFY(showLoaded(window));
        CardListWidget* cards = window.cardList();
        ExpListWidget* sessions = window.databaseSessions();
        const int session = typeNote(window, m_seed.anna, QStringLiteral(" Seen again."));
        QCOMPARE(session, m_seed.annaSessions.first());
        {
            const QuestionWatch question {QMessageBox::StandardButton(answer)};
            cards->cardsTable->selectRow(cards->cardsModel->getRowById(m_seed.boris));
            QVERIFY(question.asked());
        }
        const auto stored
            = [this, session] { return toPlainText(m_service.lists().session(session)->comments); };
        if (answer == QMessageBox::Cancel) {
            QCOMPARE(cards->cardsTable->currentId(), m_seed.anna);
            QCOMPARE(qobject_cast<ExpListModel*>(sessions->model)->cardId(), m_seed.anna);
            QCOMPARE(sessions->table->currentId(), session);
            QVERIFY(sessions->container->hasUnsavedNote());
            QVERIFY(settle(*sessions->model));
            QCOMPARE(stored(), QStringLiteral("Morning measurement."));
            sessions->container->noteEditor()->setModified(false);
            return;
        }
        QTRY_COMPARE(stored(), QStringLiteral("Morning measurement. Seen again."));
        QCOMPARE(cards->cardsTable->currentId(), m_seed.boris);
        QVERIFY(settle(*sessions->model));
        QCOMPARE(sessions->model->getCount(), 1);
        QVERIFY(!sessions->container->hasUnsavedNote());
    }

    // Log out ends the loop with 1000 (the close refusals do not apply); while a blocking call
    // runs the window starts nothing that would enter it again.
    void logOutAndBlockedActions()
    {
        MainWindow window;
        QVERIFY(showLoaded(window));
        QCOMPARE(exitCodeOf([&window] { window.action("actionLog_out")->trigger(); }),
            MainWindow::LogoutExitCode);

        BlockingCall blocking;
        Answers answers;
        QCOMPARE(exitCodeOf([&window] {
            for (const char* name :
                {"actionLog_out", "actionSaveDebugInfo", "actionExpOpen", "actionViewDebugInfo",
                    "actionSettings", "actionNewEnergyField", "actionCalibration"})
                window.action(name)->trigger();
        }),
            StillRunning);
        QVERIFY(answers.boxes.isEmpty());
        QCOMPARE(answers.inputsAsked + answers.filesAsked, 0);
        QVERIFY(answers.otherDialogs.isEmpty());
        QCOMPARE(page(window), QStringLiteral("DatabasePage"));
        QVERIFY(window.canCloseOrPrompt());
    }

    // Closing is refused while an upload is sent; otherwise it keeps the geometry and the
    // splitters, which the next window restores.
    void closing()
    {
        QVERIFY(addOfflineSession());
        QList<int> sizes;
        {
            MainWindow window;
            QVERIFY(showLoaded(window));
            window.action("actionUpload")->trigger();
            m_service.addReply(QStringLiteral("exp_uploadExperiment"), FakeReply::stall());
            window.uploadPanel()->findChild<QPushButton*>(QStringLiteral("UploadButton"))->click();
            QTRY_VERIFY(window.uploadPanel()->isSubmitting());
            Answers answers;
            QVERIFY(!window.close());
            QCOMPARE(answers.boxes, QStringList {QStringLiteral("Can't close while uploading.")});
            QVERIFY(window.isVisible());
            QVERIFY(AppConfig::instance()->value(QStringLiteral("main/geometry")).isNull());
            // Released once it waits at the service (the upload is under way before that).
            QTRY_COMPARE(m_service.stalledCount(), 1);
            m_service.releaseStalled();
            QTRY_VERIFY(!window.uploadPanel()->isSubmitting());

            // Nothing is left to upload: the page goes, and a box says what went.
            QTRY_COMPARE(answers.boxes,
                (QStringList {QStringLiteral("Can't close while uploading."),
                    QStringLiteral("1 of 1 sessions uploaded.")}));
            QCOMPARE(page(window), QStringLiteral("DatabasePage"));

            auto* splitter = window.findChild<QSplitter*>(QStringLiteral("CardsSplitter"));
            splitter->setSizes({300, 880});
            sizes = splitter->sizes();
            QVERIFY(window.close());
            QCOMPARE(answers.boxes.size(), 2);
        }
        for (const char* key : {"main/geometry", "main/cardsSplitter", "main/trackerSplitter",
                 "main/expListSplitter", "main/lastScansSplitter", "main/receivedScansSplitter"})
            QVERIFY2(
                !AppConfig::instance()->value(QLatin1String(key)).toByteArray().isEmpty(), key);
        MainWindow next;
        QVERIFY(showLoaded(next));
        QCOMPARE(next.findChild<QSplitter*>(QStringLiteral("CardsSplitter"))->sizes(), sizes);
    }

    // The update prompt: the program ends for the updater only after the close checks and
    // only when the updater started.
    void update()
    {
        QVERIFY(addOfflineSession());
        MainWindow window;
        QVERIFY(showLoaded(window));
        Answers answers;
        const QStringList& told = answers.boxes;
        // No updater program beside the tests: the program goes on and says so.
        QCOMPARE(exitCodeOf([&window] { window.updateAvailable(QStringLiteral("7.0.0.1")); }),
            StillRunning);
        QCOMPARE(told.size(), 2);
        QCOMPARE(told.first(), QStringLiteral("Software Update"));
        QVERIFY(told.last().startsWith(QLatin1String("The update program could not be started.")));

        // While an upload is sent the close checks refuse first.
        answers.boxes.clear();
        m_service.addReply(QStringLiteral("exp_uploadExperiment"), FakeReply::stall());
        UploadWidget* upload = window.uploadPanel();
        upload->findChild<QPushButton*>(QStringLiteral("UploadButton"))->click();
        QTRY_VERIFY(upload->isSubmitting());
        QCOMPARE(exitCodeOf([&window] { window.updateAvailable(QStringLiteral("7.0.0.1")); }),
            StillRunning);
        QCOMPARE(told,
            (QStringList {QStringLiteral("Software Update"),
                QStringLiteral("Can't close while uploading.")}));
    }

private:
    static ViewLogsWindow* viewer()
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<ViewLogsWindow*>(top))
                return window;
        }
        return nullptr;
    }

    // True once every list of the window has the answers to its requests.
    static bool listsSettled(MainWindow& window)
    {
        for (const JSONModel* model : window.findChildren<JSONModel*>()) {
            if (!settle(*model))
                return false;
        }
        return true;
    }

    // Every session list gets its page size and first page, with a card chosen.
    void visitSessionPages(MainWindow& window)
    {
        CardListWidget* cards = window.cardList();
        cards->cardsTable->selectRow(cards->cardsModel->getRowById(m_seed.anna));
        for (const char* tab : {"actionRecent", "actionReceived", "actionDatabase"})
            window.action(tab)->trigger();
        for (ExpListWidgetBase* list : {static_cast<ExpListWidgetBase*>(window.databaseSessions()),
                 static_cast<ExpListWidgetBase*>(window.recentSessions()),
                 static_cast<ExpListWidgetBase*>(window.receivedSessions())}) {
            QTRY_VERIFY(list->model->getNumLines() > 0);
            QVERIFY(settle(*list->model));
        }
    }

    FakeService m_service;
    QJsonObject m_info;
    Seed m_seed;
};

GLIMORA_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

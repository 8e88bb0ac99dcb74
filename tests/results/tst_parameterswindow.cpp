/*
 * Checks ParametersWindow against variants of one stress-test session: which pages and actions it
 * shows, its CSV export, its palette and what a click on a finger opens. The tables name a session
 * by a short kind, which document() turns into the path of a matching file; the test loads that
 * into a local DataFile and then passes it to the window. The account's functions are set before
 * loading, as they and the session's content together decide what is visible. The palette is kept
 * in the application's configuration, so init() removes it before each test.
 */
#include "app/appconfig.h"
#include "app/utils.h"
#include "document/datafile.h"
#include "results/parameterswindow.h"
#include "results/resultkeys.h"
#include "results/viewfingerwindow.h"
#include "resultstestsupport.h"
#include "testsupport.h"
#include "views/fingerpanel.h"
#include "views/fingersgridwidget.h"
#include "views/sebcontainerwidget.h"

#include "../document/resulttesthelpers.h"

#include <QAction>
#include <QStackedWidget>

#include <memory>
#include <time.h>

// The stress-test window: its two pages and the export as the session allows them, the two
// ring fingers, the session's values as CSV, the remembered palette and the finger clicks.
class TestParametersWindow : public QObject
{
    Q_OBJECT

private:
    // Turns a kind into a document path by cutting parts out of the stress-test session. A kind
    // that is not listed falls through to the complete online session, so a misspelt one in a
    // table would quietly test that instead.
    static QString document(const QString& kind)
    {
        if (kind == QLatin1String("offline"))
            return ResultsTest::offlineVariant(QStringLiteral("stresstest.gmd"));
        if (kind == QLatin1String("without fingers"))
            return ResultTest::fixtureWithout(
                QStringLiteral("stresstest"), QStringLiteral("params/fingers"));
        if (kind == QLatin1String("right finger only")) {
            // As the service computes a stress test sent one finger: no analysis.
            const QString path = ResultTest::fixtureWithout(
                QStringLiteral("stresstest"), QStringLiteral("params/fingers/fingerL"));
            // Starts from the document that has already lost its left finger, so the result lacks
            // both that finger and the common parameters.
            return ResultTest::documentWithout(path, path, QStringLiteral("params/common"));
        }
        return ResultsTest::sessionCopy(QStringLiteral("stresstest.gmd"));
    }

    // Gives null for an unknown name, which the callers do not check, so the names have to match
    // the window's actions.
    static QAction* action(const ParametersWindow& window, const char* name)
    {
        return window.findChild<QAction*>(QLatin1String(name));
    }

    // Looks through the application's top-level widgets, since a detail window opens as a window
    // of its own. Hidden ones are passed over, so a window that was closed but not yet deleted
    // does not count.
    static QList<QWidget*> detailWindows()
    {
        QList<QWidget*> found;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<ViewFingerWindow*>(widget) && widget->isVisible())
                found << widget;
        }
        return found;
    }

private slots:
    void initTestCase()
    {
        // Session times are named in local time.
        qputenv("TZ", "UTC");
        tzset();
        ResultsTest::tolerateWindowNoise();
        ResultsTest::useFullAccount();
    }

    void init()
    {
        ResultsTest::useFullAccount();
        // With no stored palette a window starts on the default one, which paletteIsRemembered()
        // relies on for its first check.
        AppConfig::instance()->remove(ResultKeys::key(ResultKeys::StressTestPalette));
    }

    void pages_data()
    {
        // The export is expected only in the row where both pages and its own switch are there; a
        // session without fingers loses it although its parameters page stays. The analysis page
        // is opened first when it exists, otherwise the fingers page. An empty page name means
        // that the page area itself is hidden.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("switchesOff");
        QTest::addColumn<bool>("parameters");
        QTest::addColumn<bool>("fingers");
        QTest::addColumn<bool>("csv");
        QTest::addColumn<QString>("page");
        QTest::newRow("both pages")
            << "online" << QStringList() << true << true << true << "AnalysisTab";
        QTest::newRow("no export switch")
            << "online" << QStringList {"export_to_csv"} << true << true << false << "AnalysisTab";
        QTest::newRow("no analysis switch")
            << "online" << QStringList {"analysis"} << false << true << false << "FingersTab";
        QTest::newRow("offline") << "offline" << QStringList() << false << true << false
                                 << "FingersTab";
        QTest::newRow("without fingers")
            << "without fingers" << QStringList() << true << false << false << "AnalysisTab";
        QTest::newRow("right finger only")
            << "right finger only" << QStringList() << false << true << false << "FingersTab";
        QTest::newRow("nothing to see") << "online" << QStringList {"analysis", "fingers"} << false
                                        << false << false << QString();
    }

    void pages()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, switchesOff);
        QFETCH(bool, parameters);
        QFETCH(bool, fingers);
        QFETCH(bool, csv);
        QFETCH(QString, page);
        ResultsTest::useFunctions(ResultsTest::functionsWithout(switchesOff));
        DataFile session;
        QVERIFY(session.load(document(kind)));
        ParametersWindow window(nullptr, nullptr);
        QVERIFY(window.loadFile(&session));

        QCOMPARE(action(window, "actionParameters")->isVisible(), parameters);
        QCOMPARE(action(window, "actionFingers")->isVisible(), fingers);
        QCOMPARE(action(window, "actionExport_to_CSV")->isVisible(), csv);
        auto* pages = window.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        // The window is never shown in this test, so isVisible() would be false throughout.
        // isVisibleTo() tells whether the pages would appear if the window did.
        QCOMPARE(pages->isVisibleTo(&window), !page.isEmpty());
        if (!page.isEmpty())
            QCOMPARE(pages->currentWidget()->objectName(), page);

        // The left ring finger, then the right one, with their pictures (an offline session's
        // raw records name their own fingers).
        FingersGridWidget* grid = window.fingersGrid();
        // The grid has its two tiles in every row of the table, even where the fingers page is
        // hidden.
        QCOMPARE(grid->count(), 2);
        if (kind == QLatin1String("online")) {
            QCOMPARE(grid->getPanel(0)->finger(), FingerType::FINGER_4L);
            QCOMPARE(grid->getPanel(1)->finger(), FingerType::FINGER_4R);
        }
        // Pictures are checked only where the fingers page is offered. With the right finger only,
        // tile 0 is empty and tile 1 still has its picture, so the right finger does not move up
        // into the free place.
        if (fingers) {
            // A finger missing from the session leaves its tile empty.
            QCOMPARE(grid->getPanel(0)->isEmptyImage(), kind == QLatin1String("right finger only"));
            QVERIFY(!grid->getPanel(1)->isEmptyImage());
        }
        // Only the stress and energy bars.
        SEBContainerWidget* bars = window.analysisBars();
        // Relies on the order of the bar constants: those up to and including Energy must be
        // visible, the later ones hidden.
        for (int bar = 0; bar < SEBContainerWidget::BarCount; ++bar)
            QCOMPARE(bars->isVisibleWidget(bar), bar <= SEBContainerWidget::Energy);
    }

    // A later session keeps the page the user chose while it is still there.
    void chosenPageStays()
    {
        DataFile session;
        QVERIFY(session.load(document(QStringLiteral("online"))));
        ParametersWindow window(nullptr, nullptr);
        QVERIFY(window.loadFile(&session));
        // The online session opens on the analysis page, so the fingers page can be current after
        // the second load only if the choice was kept.
        action(window, "actionFingers")->trigger();
        QVERIFY(window.loadFile(&session));
        QCOMPARE(window.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))
                     ->currentWidget()
                     ->objectName(),
            QStringLiteral("FingersTab"));
    }

    void csvRows()
    {
        QVERIFY2(QLocale::system().decimalPoint() == QLatin1Char('.'),
            "the expected file is written for a decimal point");
        DataFile session;
        QVERIFY(session.load(document(QStringLiteral("online"))));
        ParametersWindow window(nullptr, nullptr);
        QVERIFY(window.loadFile(&session));
        const QString path = TestSupport::homePath() + QStringLiteral("/stress.csv");

        QFile::remove(path);
        // The first run answers the file dialog with an empty name, as if cancelled, and must
        // leave no file. The second run then shows that the same action still works after a
        // cancel.
        ResultsTest::answerFileDialog(QString());
        action(window, "actionExport_to_CSV")->trigger();
        QVERIFY(!QFile::exists(path));

        ResultsTest::answerFileDialog(path);
        action(window, "actionExport_to_CSV")->trigger();
        QCOMPARE(QString::fromUtf8(file2ba(path)),
            QString::fromUtf8(file2ba(
                TestSupport::dataPath(QStringLiteral("results/stresstest_parameters.csv")))));
    }

    // The palette opens as stored (the contrast palette at first) and is stored on closing.
    void paletteIsRemembered()
    {
        DataFile session;
        QVERIFY(session.load(document(QStringLiteral("online"))));
        {
            // The window has to be destroyed before the configuration is read, because the palette
            // is written on closing.
            ParametersWindow window(nullptr, nullptr);
            QVERIFY(window.loadFile(&session));
            QVERIFY(action(window, "actionShowNewPalette")->isChecked());
            for (FingerPanel* panel : window.fingersGrid()->getPanels())
                QCOMPARE(panel->showImagePalette(), ImagePalette::IMAGE_NEW_PALETTE);
            action(window, "actionShowOriginalImage")->trigger();
            for (FingerPanel* panel : window.fingersGrid()->getPanels())
                QCOMPARE(panel->showImagePalette(), ImagePalette::IMAGE_ORIGINAL);
        }
        // The -1 is returned when nothing is stored, so a missing entry shows up as such in the
        // comparison.
        QCOMPARE(
            AppConfig::instance()->intValue(ResultKeys::key(ResultKeys::StressTestPalette), -1),
            int(ImagePalette::IMAGE_ORIGINAL));
        ParametersWindow next(nullptr, nullptr);
        // Checked before loadFile(), so the stored palette must already be taken up when the
        // window is built. The panel below then shows that loading a session does not reset it.
        QVERIFY(action(next, "actionShowOriginalImage")->isChecked());
        QVERIFY(next.loadFile(&session));
        QCOMPARE(next.fingersGrid()->getPanel(1)->showImagePalette(), ImagePalette::IMAGE_ORIGINAL);
    }

    // A click opens the finger's detail window; an offline session, or a finger missing from
    // the session, has no results to show.
    void fingerClick_data()
    {
        // Panel 0 is the left ring finger and panel 1 the right one. The last two rows use the
        // same session to show that each finger is judged by itself: the missing one opens
        // nothing, the other still does.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("panel");
        QTest::addColumn<bool>("opens");
        QTest::newRow("left") << "online" << 0 << true;
        QTest::newRow("right") << "online" << 1 << true;
        QTest::newRow("offline") << "offline" << 0 << false;
        QTest::newRow("missing left") << "right finger only" << 0 << false;
        QTest::newRow("right without left") << "right finger only" << 1 << true;
    }

    void fingerClick()
    {
        QFETCH(QString, kind);
        QFETCH(int, panel);
        QFETCH(bool, opens);
        DataFile session;
        QVERIFY(session.load(document(kind)));
        ParametersWindow window(nullptr, nullptr);
        QVERIFY(window.loadFile(&session));
        window.show();
        FingerPanel* clicked = window.fingersGrid()->getPanel(panel);
        QTest::mouseClick(clicked, Qt::LeftButton);
        const QList<QWidget*> opened = detailWindows();
        QCOMPARE(opened.size(), opens ? 1 : 0);
        if (opens) {
            // The cast needs no check, as detailWindows() collects only widgets of this type.
            auto* detail = static_cast<ViewFingerWindow*>(opened.first());
            QCOMPARE(detail->fingerPanel()->finger(), clicked->finger());
            QCOMPARE(detail->fingerPanel()->showImagePalette(), clicked->showImagePalette());
            // A window left open would be found by detailWindows() in the next row and spoil its
            // count.
            detail->close();
        }
    }
};

GLIMORA_TEST_MAIN(TestParametersWindow)
#include "tst_parameterswindow.moc"

/*
 * Drives an EnergyWindow through its actions, buttons and modal dialogs and checks what it shows,
 * saves and reports for different sessions and accounts. Session variants are written as files,
 * and open() loads one into the shared DataFile, sets its id and hands it to a new window; load()
 * does the same for a window that exists. The account's functions must be set before a window is
 * built, and init() puts the full account back before each test. Dialogs block the call that opens
 * them, so their handlers are installed with whenModal beforehand. Finger detail windows are
 * top-level widgets, which cleanup() deletes after each test.
 */
#include "app/appconfig.h"
#include "app/colortable.h"
#include "app/utils.h"
#include "document/datafile.h"
#include "document/fingerparams.h"
#include "results/energywindow.h"
#include "results/viewfingerwindow.h"
#include "resultstestsupport.h"
#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"
#include "server/exttextbrowser.h"
#include "testsupport.h"
#include "views/aurawidget.h"
#include "views/balancewidget.h"
#include "views/chakrawidget.h"
#include "views/diagramwidget.h"
#include "views/diagramwidget_p.h"
#include "views/fingerpanel.h"
#include "views/fingersgridwidget.h"
#include "views/sebcontainerwidget.h"
#include "widgets/custommessageform.h"
#include "widgets/hzonesbarwidget.h"
#include "widgets/multiimagepanel.h"
#include "widgets/quickinfowidget.h"

#include "../document/resulttesthelpers.h"
#include "fulldisk.h"
#include "modalwatcher.h"
#include "reports/editdocumentwindow.h"
#include "reports/exttextedit.h"
#include "reports/fullreportoptionsdialog.h"
#include "widgets/selectdirdialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>

namespace {

// The tool bar's actions, as the window's table lists them.
QStringList tableActions()
{
    // The names come from the window's own table, so a new row there joins the visibility tests
    // without a change here.
    QStringList names;
    for (const EnergyWindow::ActionRow& row : EnergyWindow::actionTable())
        names << QLatin1String(row.name);
    return names;
}

// Filled during static initialisation, before main() runs, so actionTable() must work without an
// application object. The order is the table's, and the visibility tests compare lists in that
// order.
const QStringList AllActions = tableActions();

QStringList without(QStringList names, const QStringList& removed)
{
    // Works on its own copy of the list, so AllActions stays whole when it is passed in.
    for (const QString& name : removed)
        names.removeAll(name);
    return names;
}

// The session id whose products report is in the cache.
constexpr int CachedId = 7;

} // namespace

// The full-scan window: its form, which pages a load shows, the organ tree, the energy
// diagram's overlay, finger clicks, the products page and the information texts.
class TestEnergyWindow : public QObject
{
    Q_OBJECT

private:
    // Made by the first load() and loaded again by each later one. A window that is still open
    // from before therefore shares its session object with the newest one.
    std::unique_ptr<DataFile> m_session;

    QString fullScan() const
    {
        return TestSupport::dataPath(QStringLiteral("document/fullscan.gmd"));
    }

    // A full scan of the right thumb, fore and middle finger as the service computes it: those
    // fingers and none of the results drawn from every finger.
    static QString threeFingers()
    {
        // The first call reads the fixture and writes a copy without the energy field. The loop
        // then takes the other nodes out of that copy in place, which leaves fingers/R1 to
        // fingers/R3. Each call writes the same path again.
        const QString path
            = ResultTest::documentWithout(ResultTest::fixture(QStringLiteral("fullscan")),
                TestSupport::homePath() + QStringLiteral("/fullscan-three-fingers.gmd"),
                QStringLiteral("energy/efield"));
        for (const char* node :
            {"params", "chakras", "diagram", "organs", "fingers/R4", "fingers/R5", "fingers/L1",
                "fingers/L2", "fingers/L3", "fingers/L4", "fingers/L5"})
            ResultTest::documentWithout(
                path, path, QStringLiteral("energy/") + QLatin1String(node));
        return path;
    }

    // A copy of the document whose person has no birthday (as the service sends one).
    static QString withoutBirthday(const QString& path)
    {
        // Failures end the program with qFatal, because QVERIFY returns without a value and can't
        // be used in a function that returns a string.
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        QString text = QString::fromUtf8(source.readAll());
        // Matches whatever birthday the document holds, so it serves the fixture and copies made
        // from it alike.
        text.replace(QRegularExpression(QStringLiteral("<birthday value=\"[^\"]*\"/>")),
            QStringLiteral("<birthday value=\"\"/>"));
        // Only the file name of this path is used: the copy of fullscan.gmd becomes
        // fullscan.gmd-no-birthday.gmd in the test's home folder, and the source stays as it is.
        const QString copy = path + QStringLiteral("-no-birthday.gmd");
        QFile target(TestSupport::homePath() + QLatin1Char('/') + QFileInfo(copy).fileName());
        // The flush is part of the check, since buffered data may fail only when it goes to the
        // disk.
        if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || target.write(text.toUtf8()) < 0 || !target.flush())
            qFatal("cannot write %s", qPrintable(target.fileName()));
        return target.fileName();
    }

    // Loads the document into a new window as the session viewer would.
    std::unique_ptr<EnergyWindow> open(const QString& path, int id = CachedId)
    {
        // The window is returned even if a check in load() fails: QVERIFY leaves load() alone, and
        // the test goes on, marked as failed.
        auto window = std::make_unique<EnergyWindow>(nullptr, nullptr);
        load(*window, path, id);
        return window;
    }

    void load(EnergyWindow& window, const QString& path, int id = CachedId)
    {
        if (!m_session)
            m_session = std::make_unique<DataFile>();
        QVERIFY(m_session->load(path));
        // The id has to be in place before the window takes the session, since the products page
        // depends on it: with -1 the page is hidden.
        m_session->setExpId(id);
        QVERIFY(window.loadFile(m_session.get()));
    }

    static QStringList visibleActions(const EnergyWindow& window)
    {
        // Walks AllActions and not the tool bar, so the result is in the table's order and
        // compares with an expected list without sorting. An action's isVisible() is its own flag
        // and needs no window on screen.
        QStringList visible;
        for (const QString& name : AllActions) {
            if (window.findChild<QAction*>(name)->isVisible())
                visible << name;
        }
        return visible;
    }

    static QList<ViewFingerWindow*> fingerWindows()
    {
        // Searches the application's top-level widgets, so windows opened through another
        // EnergyWindow would count too. The counts in the tests rely on cleanup() having removed
        // those of earlier tests.
        QList<ViewFingerWindow*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<ViewFingerWindow*>(widget))
                windows << window;
        }
        return windows;
    }

    // Deletes at once rather than closing, and from a list taken beforehand, so the widgets may
    // vanish from the application's list meanwhile.
    static void closeFingerWindows() { qDeleteAll(fingerWindows()); }

    // The next folder dialog chooses the folder.
    static void chooseFolderWhenAsked(const QString& path)
    {
        // Must be called before the click that opens the dialog, because that click does not
        // return until the dialog is gone. The path is captured by value since the handler runs
        // after this function has returned.
        whenModal<SelectDirDialog>([path](SelectDirDialog* dialog) {
            auto* tree = dialog->findChild<QTreeView*>();
            auto* model = qobject_cast<QFileSystemModel*>(tree->model());
            tree->setCurrentIndex(model->index(path));
            dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                ->button(QDialogButtonBox::Ok)
                ->click();
        });
    }

    // What a window's form shows: the texts, states and entries of its named widgets.
    static QStringList shownState(const EnergyWindow& window)
    {
        QStringList state;
        for (const QWidget* widget : window.findChildren<QWidget*>()) {
            const QString name = widget->objectName();
            // Unnamed widgets and Qt's internal "qt_" ones say nothing about the form and can't be
            // matched between two windows.
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
                continue;
            // isHidden() is the widget's own state. isVisible() would be false throughout in a
            // window that was not shown and would hide differences.
            QString shown = name + (widget->isHidden() ? QStringLiteral(" hidden") : QString());
            if (const auto* label = qobject_cast<const QLabel*>(widget))
                shown += QStringLiteral(" text=") + label->text();
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                shown += QStringLiteral(" checked=%1 enabled=%2")
                             .arg(button->isChecked())
                             .arg(button->isEnabled());
            if (const auto* text = qobject_cast<const QTextEdit*>(widget))
                shown += QStringLiteral(" text=") + text->toPlainText();
            if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
                shown += QStringLiteral(" row=%1").arg(list->currentRow());
                for (int i = 0; i < list->count(); ++i)
                    shown += QLatin1Char('|') + list->item(i)->text();
            }
            if (const auto* tree = qobject_cast<const QTreeWidget*>(widget)) {
                // The iterator takes only a non-const tree; the cast is for reading, and nothing
                // is changed through it. Selected items get a star, so a different selection makes
                // a different text.
                for (QTreeWidgetItemIterator item(const_cast<QTreeWidget*>(tree)); *item; ++item)
                    shown += QLatin1Char('|') + (*item)->text(0)
                        + ((*item)->isSelected() ? QStringLiteral("*") : QString());
            }
            state << shown;
        }
        for (QAction* action : window.pageActions())
            state << action->objectName() + QLatin1Char(' ') + action->text()
                    + (action->isVisible() ? QString() : QStringLiteral(" hidden"));
        // Pages made in a different order list their children in a different order. Sorted, two
        // windows compare by content alone.
        state.sort();
        return state;
    }

    // The share of the rectangle's pixels that differ from its top-left one: a drawn picture
    // covers some, an empty panel none.
    static double inkIn(const QImage& image, const QRect& rect)
    {
        // Cutting the rectangle to the image keeps pixel() inside its range, and an empty rest
        // returns 0 before the division at the end.
        const QRect area = rect & image.rect();
        if (area.isEmpty())
            return 0;
        // The corner pixel stands for the background, so the measure needs a picture that does not
        // draw into that corner.
        const QRgb background = image.pixel(area.topLeft());
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                ink += image.pixel(x, y) != background ? 1 : 0;
        }
        // The cast keeps the fraction: 500 differing pixels in an area of 200 x 100 give 0.025.
        return double(ink) / (area.width() * area.height());
    }

private slots:
    void initTestCase()
    {
        ResultsTest::tolerateWindowNoise();
        ResultsTest::useFullAccount();
        // The manager has to be set up before instance() is asked for the report source below, and
        // before a window is built.
        ContentSourceManager::init();
        // A products report of the session, with a picture of the program's own.
        DownloadSource* reports = ContentSourceManager::instance()->getDownloadSource(
            ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
        QVERIFY(reports);
        // productsError and fullReport look for "Herbal tea" from this entry. They find it because
        // open() gives a session the id CachedId unless told otherwise.
        QVERIFY(ba2file(reports->getTempCacheFileName(CachedId),
            "{\"items\": [{\"title\": \"Herbal tea\", \"description\": \"<p>Warm.</p>\", "
            "\"url\": \"https://example.org/tea\", \"image\": {\"url\": "
            "\":/images/logo_small.png\", \"width\": 40, \"height\": 20}}]}"));
        QVERIFY(reports->exists(CachedId));
    }

    // Runs before each test and each data row. Tests that switch functions off can therefore leave
    // the account changed.
    void init() { ResultsTest::useFullAccount(); }
    void cleanup() { closeFingerWindows(); }

    // Every named object of the form is there; building the window connected every slot by
    // name (an unmatched one would warn and fail the test).
    void formObjects()
    {
        // Slots connected by name and the lookups in these tests depend on these object names, so
        // a renamed object in the form must be renamed here too.
        const QStringList names {"EnergyWindow", "verticalLayout", "mainToolBar", "stackedWidget",
            "actionConclusions", "actionExportParameters", "actionShowOriginalImage",
            "actionShowOldPalette", "actionShowNewPalette", "actionShowOriginalImageAura",
            "actionShowOldPaletteAura", "actionShowNewPaletteAura", "FingersTab",
            "FingersTabLayout", "FingersTopLayout", "label_4", "widget_2",
            "ShowOriginalImageButton", "ShowOldPaletteButton", "ShowNewPaletteButton",
            "FingersSaveAsPictureButton", "FingersInfoButton", "EnergyFieldTab",
            "EnergyFieldLayout", "EnergyTopWidget", "EnergyTopLayout", "EnergyHeaderLabel",
            "SelectAuraPaletteWidget", "ShowOriginalImageButtonAura", "ShowOldPaletteButtonAura",
            "ShowNewPaletteButtonAura", "energyFieldTopButtonsLayout",
            "EnergyFieldSaveAsPictureButton", "EnergyFieldSaveAllPicturesButton",
            "EnergyFieldInfoButton", "ChakrasFieldTab", "ChakrasLayout", "ChakrasTopLayout",
            "ChakrasHeaderLabel", "chakrasTopButtonLayout", "ChakraSaveAsPictureButton",
            "ChakraInfoButton", "horizontalLayout_11", "CreateMusicButton", "BalancedChakrasButton",
            "ChakraSimpleViewButton", "ChakraOnlyCentersButton", "ChakraContainerWidget",
            "ChakraContainerLayout", "ChakraDescriptionWidget", "ChakraDetailsLabel",
            "ChakraDescriptionLabel", "YinYangTab", "YinYangTopLayout", "label_15",
            "YinYangSaveAsPictureButton", "YinYangInfoButton", "YinYangWidget", "YinYangLayout",
            "YinYangFingersWidget", "YinYangOrgNameLabel", "YinYangLeftNameLabel",
            "YinYangRightNameLabel", "YinYangLeftValueLabel", "YinYangRightValueLabel",
            "LeftYinYangGroup", "LeftYinYangLayout", "RightYinYangGroup", "RightYinYangLayout",
            "YinYangTreeContainerWidget", "YinYangTreeLabel", "YinYangListWidget",
            "YinYangLegendLabel", "YinYangDescription", "YinYangDescrHeaderLabel",
            "YinYangDescriptionText", "DoshasTab", "DoshasTopLayout", "DoshasHeaderLabel",
            "DoshasSaveAsPictureButton", "DoshasInfoButton", "VertebrasTab", "VertebrasTopLayout",
            "VertebrasHeaderLabel", "VertebrasSaveAsPictureButton", "VertebrasWidget",
            "VertebrasLayout", "VertebrasContainerWidget", "VertebrasContainerLayout",
            "VertebrasFingersWidget", "VertebrasFingersGridLayout", "VertebrasOrgNameLabel",
            "VertebrasLeftNameLabel", "VertebrasRightNameLabel", "LeftVertebrasGroup",
            "LeftVertebrasLayout", "RightVertebrasGroup", "RightVertebrasLayout", "label",
            "VertebrasLevelsOfEnergySublabel", "VertebrasBalanceContainerWidget",
            "VertebrasBalanceContainerLayout", "VertebrasLegendLabel", "label_3", "DiagramTab",
            "DiagramLayout", "DiagramTopLayout", "HealthStatusTitleLabel",
            "DiagramSaveAsPictureButton", "DiagramInfoButton", "OptimalHealthStatusButton",
            "DiagramLegendLabel", "DiagramTabI", "DiagramILayout", "DiagramITopLayout",
            "EnergyReserveTitleLabel", "DiagramISaveAsPictureButton", "DiagramIInfoButton",
            "OptimalEnergyStatusButton", "ShowHealthStatusButton", "HSLabel", "DiagramILegendLabel",
            "BalanceTab", "BalanceTabLayout", "BalanceTopLayout", "label_10",
            "BalanceSaveAsPictureButton", "BalanceInfoButton", "BalanceLegendLabel", "ScreenTab",
            "ScreenTabLayout", "ScreenTopLayout", "label_14", "ScreenSaveAsPictureButton",
            "OrgansEnergyInfoButton", "ScreenWidget", "ScreenLayout", "ScreenFingersWidget",
            "ScreenOrgNameLabel", "ScreenLeftNameLabel", "ScreenRightNameLabel",
            "LeftScreenValueLabel", "RightScreenValueLabel", "LeftScreenWidget", "LeftScreenLayout",
            "RightScreenWidget", "RightScreenLayout", "TreeContainerWidget", "ScreenTreeLabel",
            "ScreenTreeWidget", "ScreenLegendLabel", "AnalysisTab", "AnalysisTabLayout",
            "AnalysisTopLayout", "AnalysisHeaderLabel", "analysisTopButtonLayout",
            "AnalysisSaveAsPictureButton", "AnalysisInfoButton", "BiorhytmsTab",
            "BiorhytmsTabLayout", "BiorhytmsTopWidget", "BiorhytmsHeaderLabel",
            "BiorhytmsSaveAsPictureButton", "BiorhytmsInfoButton", "ProductsTab", "ProductsLayout",
            "ProductsTopWidget", "ProductsHeaderLabel", "ProductsSaveAsPDFButton"};
        EnergyWindow window(nullptr, nullptr);
        // Names are collected instead of checked one by one, so a failure lists the whole set that
        // was not found.
        QStringList missing;
        for (const QString& name : names + AllActions) {
            // findChild looks below the window and not at the window itself, so the window's own
            // name is compared apart.
            if (window.objectName() != name && !window.findChild<QObject*>(name))
                missing << name;
        }
        QCOMPARE(missing, QStringList());
    }

    // The table of actions is the tool bar: every action of the tool bar has its row, with an
    // icon; each page action shows its own page of the stack and the group holds them in the
    // table's order; the tool bar keeps the form's order.
    void pageActionsSwitchPages()
    {
        EnergyWindow window(nullptr, nullptr);
        auto* stack = window.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        // The page a window has before a session is loaded. A load moves away from it to the first
        // page that may be seen.
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("YinYangTab"));
        QStringList pageRows;
        QSet<int> pages;
        for (const EnergyWindow::ActionRow& row : EnergyWindow::actionTable()) {
            auto* action = window.findChild<QAction*>(QLatin1String(row.name));
            QVERIFY2(action && !action->icon().isNull(), row.name);
            // A negative page marks an action that switches to no page. Such a row is checked for
            // its icon and left out of the group's expected order.
            if (row.page < 0)
                continue;
            action->trigger();
            QCOMPARE(stack->currentIndex(), row.page);
            pageRows << QLatin1String(row.name);
            pages << row.page;
        }
        // Each page number was just seen as the stack's current index. As many different numbers
        // as the stack has pages means that no page is without an action.
        QCOMPARE(pages.size(), stack->count());
        QStringList group;
        for (QAction* action : window.pageActions())
            group << action->objectName();
        QCOMPARE(group, pageRows);
        QStringList inBar;
        for (QAction* action : window.getToolbarWidget()->actions())
            inBar << action->objectName();
        // Sorted, the two lists show that the bar and the table hold the same actions. The order,
        // which differs between them, is checked on its own below.
        inBar.sort();
        QStringList inTable = AllActions;
        inTable.sort();
        QCOMPARE(inBar, inTable);
        QStringList bar;
        for (QAction* action : window.getToolbarWidget()->actions())
            bar << action->objectName();
        // This is the order in which the buttons appear to the user. The table's order decides
        // instead which page a load shows first.
        QCOMPARE(bar,
            QStringList({"actionEnergy_field", "actionChakras", "actionDoshas", "actionVertebras",
                "actionAnalysis", "actionDiagram", "actionDiagramI", "actionBalance",
                "actionScreening", "actionYinYang", "actionBiorhythms", "actionProducts",
                "actionFingers", "actionConclusions", "actionExportParameters"}));
    }

    // A page shows when its view loaded the session and the account may see it.
    void pageVisibility_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("id");
        // The account functions turned off for the row, and next to them the actions expected to
        // be gone. Actions that are not listed as hidden must be visible.
        QTest::addColumn<QStringList>("switchesOff");
        QTest::addColumn<QStringList>("hidden");
        const QString full = TestSupport::dataPath(QStringLiteral("document/fullscan.gmd"));
        const auto row = [&](const char* name, const QString& document, int id,
                             const QStringList& off, const QStringList& hidden) {
            QTest::newRow(name) << document << id << off << hidden;
        };
        row("everything", full, CachedId, {}, {});
        // Without an id of the service there is no products report to ask for, so this page goes
        // while the others stay.
        row("no service id", full, -1, {}, {"actionProducts"});
        row("products off", full, CachedId, {"products"}, {"actionProducts"});
        // One switch may take several actions along: the parameter export goes with the fingers,
        // though it also has a switch of its own in the next row.
        row("fingers off", full, CachedId, {"fingers"},
            {"actionFingers", "actionExportParameters"});
        row("export off", full, CachedId, {"export_to_csv"}, {"actionExportParameters"});
        row("report off", full, CachedId, {"report"}, {"actionConclusions"});
        row("chakras off", full, CachedId, {"chakras"}, {"actionChakras"});
        row("diagram off", full, CachedId, {"diagram"}, {"actionDiagram", "actionDiagramI"});
        row("analysis off", full, CachedId, {"analysis"}, {"actionAnalysis"});
        row("energy field off", full, CachedId, {"efield"}, {"actionEnergy_field"});
        // The balance switch hides the screening page as well, while the organs energy switch
        // hides the screening page alone.
        row("balance off", full, CachedId, {"organs_balance"},
            {"actionBalance", "actionScreening"});
        row("organs energy off", full, CachedId, {"organs_energy"}, {"actionScreening"});
        row("yin yang off", full, CachedId, {"yin_yang"}, {"actionYinYang"});
        row("vertebras off", full, CachedId, {"vertebras"}, {"actionVertebras"});
        row("doshas off", full, CachedId, {"doshas"}, {"actionDoshas"});
        row("biorhythms off", full, CachedId, {"biorthytms"}, {"actionBiorhythms"});
        // A birthday that is no date counts as none, and the biorhythms can't be drawn.
        row("no birthday",
            ResultsTest::sessionVariant(QStringLiteral("fullscan.gmd"),
                {{"<birthday value=\"1990-05-17\"/>", "<birthday value=\"unknown\"/>"}}),
            CachedId, {}, {"actionBiorhythms"});
        // Five pages draw on the organs node, so they vanish together; the pages fed by other
        // nodes stay.
        row("no organs result",
            ResultTest::fixtureWithout(QStringLiteral("fullscan"), QStringLiteral("energy/organs")),
            CachedId, {},
            {"actionBalance", "actionScreening", "actionYinYang", "actionVertebras",
                "actionDoshas"});
        row("no diagram result",
            ResultTest::fixtureWithout(
                QStringLiteral("fullscan"), QStringLiteral("energy/diagram")),
            CachedId, {}, {"actionDiagram", "actionDiagramI"});
        // A session measured offline holds finger pictures but no results. What is left is the
        // fingers page and the report.
        row("offline", TestSupport::dataPath(QStringLiteral("document/offline_fullscan.gmd")),
            CachedId, {}, without(AllActions, {"actionFingers", "actionConclusions"}));
        row("offline, report off",
            TestSupport::dataPath(QStringLiteral("document/offline_fullscan.gmd")), CachedId,
            {"report"}, without(AllActions, {"actionFingers"}));
        // The report switch is left on here, yet the report's action must go too: with no page to
        // show, no action stays. The organs energy and export switches need no mention, as the
        // balance and fingers switches cover their actions.
        row("nothing may be seen", full, CachedId,
            {"fingers", "efield", "chakras", "yin_yang", "vertebras", "doshas", "diagram",
                "organs_balance", "analysis", "biorthytms", "products"},
            AllActions);
    }

    void pageVisibility()
    {
        QFETCH(QString, document);
        QFETCH(int, id);
        QFETCH(QStringList, switchesOff);
        QFETCH(QStringList, hidden);
        // The account is set before open(), so that both the window's construction and its load
        // see the reduced functions.
        ResultsTest::useFunctions(ResultsTest::functionsWithout(switchesOff));
        auto window = open(document, id);
        // Starting from AllActions keeps the table's order, which visibleActions() uses as well.
        QStringList expected = AllActions;
        for (const QString& name : hidden)
            expected.removeAll(name);
        QCOMPARE(visibleActions(*window), expected);
        auto* stack = window->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        // With no page to show, the whole stack is hidden instead of leaving an empty page. The
        // window is not on screen, hence isVisibleTo().
        QCOMPARE(stack->isVisibleTo(window.get()), hidden != AllActions);
        // The shown page is the first visible one in the group's order.
        for (QAction* action : window->pageActions()) {
            // Hidden actions ahead of it are passed over, and the loop stops at the first visible
            // one. When everything is hidden it checks nothing.
            if (action->isVisible()) {
                QVERIFY(action->isChecked());
                break;
            }
        }
    }

    // Each switch an action's row names hides that action, whatever else the session holds.
    void everySwitchOfTheTableHidesItsAction()
    {
        for (const EnergyWindow::ActionRow& row : EnergyWindow::actionTable()) {
            for (const char* option : row.switches) {
                // Rows name different numbers of switches, and the unused places are null.
                if (!option)
                    continue;
                // One switch is off and the rest are on, and the document has its results, so a
                // hidden action can be put down to this switch.
                ResultsTest::useFunctions(ResultsTest::functionsWithout({QLatin1String(option)}));
                auto window = open(fullScan());
                QVERIFY2(!window->findChild<QAction*>(QLatin1String(row.name))->isVisible(),
                    qPrintable(QStringLiteral("%1 without %2").arg(row.name, option)));
            }
        }
    }

    // A session without any result of an analysis says why above its pages; an analysed one
    // shows no such note, also after one that did.
    void sessionWithoutAnalysisSaysWhy_data()
    {
        QTest::addColumn<QString>("document");
        // An empty note means that the label must not be visible.
        QTest::addColumn<QString>("note");
        QTest::newRow("analysed") << fullScan() << QString();
        QTest::newRow("offline")
            << TestSupport::dataPath(QStringLiteral("document/offline_fullscan.gmd"))
            << QStringLiteral("This session was measured offline and has not been analysed: the "
                              "service computes its results when the session is uploaded. Until "
                              "then only its finger pictures are shown.");
        // The 3 in the text is the number of fingers that threeFingers() leaves, R1 to R3.
        QTest::newRow("fingers missing")
            << threeFingers()
            << QStringLiteral("This session has no results of an analysis: they are drawn from "
                              "all ten fingers, and 3 of them were measured.");
        // The first round reads the fixture, the later ones the copy in the home folder, which is
        // written over each time. The ten fingers stay, so the note can't blame missing fingers
        // and has to give its other reason.
        QString fingersOnly = fullScan();
        for (const char* node : {"efield", "params", "chakras", "diagram", "organs"})
            fingersOnly = ResultTest::documentWithout(fingersOnly,
                TestSupport::homePath() + QStringLiteral("/fullscan-fingers-only.gmd"),
                QStringLiteral("energy/") + QLatin1String(node));
        QTest::newRow("not analysed")
            << fingersOnly
            << QStringLiteral("This session has no results of an analysis: the service has drawn "
                              "none from its finger pictures.");
        // Only the organs are taken out here. The note is for a session without any result, not
        // for one that lacks some.
        QTest::newRow("with some results") << ResultTest::fixtureWithout(
            QStringLiteral("fullscan"), QStringLiteral("energy/organs"))
                                           << QString();
    }

    void sessionWithoutAnalysisSaysWhy()
    {
        QFETCH(QString, document);
        QFETCH(QString, note);
        auto window = open(document);
        // The window gets a size and is really shown, because the label's wrapped height below is
        // known only after the layout has run, and isVisible() needs visible parents.
        window->resize(1024, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Goes past the window's own findChild to the plain QObject one, which makes no page. The
        // note therefore has to be there without one being made for it.
        auto* label = window->QObject::findChild<QLabel*>(QStringLiteral("AnalysisNoteLabel"));
        QVERIFY(label);
        QCOMPARE(label->isVisible(), !note.isEmpty());
        if (!note.isEmpty()) {
            // Compared as a whole, including the number of fingers, since the texts for the
            // different reasons share their beginnings.
            QCOMPARE(label->text(), note);
            // The whole note is in sight above the pages.
            QVERIFY(label->height() >= label->heightForWidth(label->width()));
        }
        // The same window takes an analysed session, which must remove the note of the one before.
        // In rows without a note it checks that none appears.
        load(*window, fullScan());
        QVERIFY(!label->isVisible());
    }

    void offlineSessionShowsItsFingers()
    {
        auto window = open(TestSupport::dataPath(QStringLiteral("document/offline_fullscan.gmd")));
        // The fingers page is the only one an offline session can show, so the load has to choose
        // it.
        QVERIFY(window->findChild<QAction*>(QStringLiteral("actionFingers"))->isChecked());
        QVERIFY(!window->fingersGrid()->getPanel(0)->isEmptyImage());
        // The panels come from the offline data; there is no finger result to open.
        window->fingersGrid()->getPanel(0)->clicked(FingerType::FINGER_1R);
        // The click must be ignored quietly, since a detail window would have no result to show.
        QVERIFY(fingerWindows().isEmpty());
    }

    // A session measured with fingers missing, as the service computes it: the fingers taken
    // on their tiles, the others' tiles empty; no page of results drawn from every finger and
    // no table of every finger's values; a missing finger opens nothing.
    void sessionWithFingersMissing()
    {
        auto window = open(threeFingers());
        // Listed in the table's order. Biorhythms and products stay because they do not depend on
        // the fingers, while the export goes because it needs the values of every finger.
        QCOMPARE(visibleActions(*window),
            QStringList(
                {"actionFingers", "actionBiorhythms", "actionProducts", "actionConclusions"}));
        QVERIFY(window->findChild<QAction*>(QStringLiteral("actionFingers"))->isChecked());
        FingersGridWidget* grid = window->fingersGrid();
        // The right thumb, fore and middle finger have the numbers 0 to 2, so a number above 2
        // means a finger taken out of the document. Comparing both sides checks the filled and the
        // empty tiles in one go.
        for (int i = 0; i < grid->count(); ++i)
            QCOMPARE(grid->getPanel(i)->isEmptyImage(), grid->getPanel(i)->finger() > 2);

        // Panel 5 is the left thumb, which this session lacks. Panel 1 is the right forefinger,
        // which it has, so the same click opens a window there.
        emit grid->getPanel(5)->clicked(FingerType::FINGER_1L);
        QVERIFY(fingerWindows().isEmpty());
        emit grid->getPanel(1)->clicked(FingerType::FINGER_2R);
        QCOMPARE(fingerWindows().size(), 1);
        QCOMPARE(fingerWindows().first()->fingerPanel()->finger(), FingerType::FINGER_2R);

        // The next session with every finger fills every tile again.
        load(*window, fullScan());
        // Tiles emptied by the session before must not stay empty when the grid is filled again.
        for (int i = 0; i < grid->count(); ++i)
            QVERIFY(!grid->getPanel(i)->isEmptyImage());
        QVERIFY(window->findChild<QAction*>(QStringLiteral("actionExportParameters"))->isVisible());
    }

    void fingerClicksOpenTheDetailWindow()
    {
        auto window = open(fullScan());
        // Panel 3 belongs to the right ring finger. The signal is emitted directly, so the test
        // needs no mouse position inside the panel.
        emit window->fingersGrid()->getPanel(3)->clicked(FingerType::FINGER_4R);
        QCOMPARE(fingerWindows().size(), 1);
        ViewFingerWindow* detail = fingerWindows().first();
        QCOMPARE(detail->fingerPanel()->finger(), FingerType::FINGER_4R);
        // A click on the whole finger chooses no sector, unlike the click on the diagram further
        // down.
        QVERIFY(detail->fingerPanel()->getSelectedSectors().isEmpty());
        QCOMPARE(detail->caption(),
            m_session->defaultSaveFileName() + QStringLiteral("(Right ring finger)"));

        // A diagram sector opens its finger with the sector chosen.
        emit window->areaDiagram()->clickOnDiagram(QString(), 0, FingerType::FINGER_2L, 1);
        // The first detail window stays open, so a click on another finger adds a second one
        // instead of reusing it.
        QCOMPARE(fingerWindows().size(), 2);
        // The application's list of top-level widgets has no order to count on, so the new window
        // is found by its finger and sector and not by its place.
        const auto latest = fingerWindows();
        const bool found = std::any_of(latest.begin(), latest.end(), [](ViewFingerWindow* w) {
            return w->fingerPanel()->finger() == FingerType::FINGER_2L
                && w->fingerPanel()->getSelectedSectors() == QVector<int> {1};
        });
        QVERIFY(found);
    }

    // Reloading keeps the page and the expanded organ groups and selects the first group.
    void reloadKeepsPageAndExpandedGroups()
    {
        auto window = open(fullScan());
        auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("ScreenTreeWidget"));
        // The steps below need a second group, which is expanded while the first stays closed.
        // This tells a kept state from a fresh one.
        QVERIFY(tree->topLevelItemCount() >= 2);
        QVERIFY(tree->topLevelItem(0)->isSelected());
        window->findChild<QAction*>(QStringLiteral("actionScreening"))->trigger();
        tree->topLevelItem(1)->setExpanded(true);
        // Moves the selection away from the first group, so that the check at the end can see the
        // reload put it back.
        tree->topLevelItem(1)->setSelected(true);
        tree->topLevelItem(0)->setSelected(false);

        load(*window, fullScan());
        QVERIFY(window->findChild<QAction*>(QStringLiteral("actionScreening"))->isChecked());
        // The items are asked for again after the load instead of being kept from before it, so
        // the test does not depend on whether a reload replaces them.
        QVERIFY(!tree->topLevelItem(0)->isExpanded());
        QVERIFY(tree->topLevelItem(1)->isExpanded());
        QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem*> {tree->topLevelItem(0)});
    }

    // A system shows the panels of all its organs, one per finger, and the side values.
    void organSelectionShowsItsFingers()
    {
        auto window = open(fullScan());
        auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("ScreenTreeWidget"));
        auto* left = window->findChild<QWidget*>(QStringLiteral("LeftScreenWidget"));
        auto* right = window->findChild<QWidget*>(QStringLiteral("RightScreenWidget"));
        // Collects the names from both sides into one list, so a finger that is shown twice is
        // found whichever side it is on.
        const QStringList panels = [&] {
            QStringList names;
            for (auto* holder : {left, right}) {
                for (FingerPanel* panel : holder->findChildren<FingerPanel*>())
                    names << panel->objectName();
            }
            return names;
        }();
        QVERIFY(!panels.isEmpty());
        // A set drops duplicates; the same size as the list means that no panel's name occurs
        // twice.
        QCOMPARE(QSet<QString>(panels.begin(), panels.end()).size(), panels.size());
        for (const QString& name : panels)
            QVERIFY(name.startsWith(QStringLiteral("OSFingerPanel")));
        QVERIFY(tree->topLevelItem(0)->text(0).contains(QLatin1Char('%')));
        // The value of the left side shows exactly when there is a left finger to go with it.
        // Either case is accepted, since it depends on the first organ group.
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("LeftScreenValueLabel"))->isHidden(),
            left->findChildren<FingerPanel*>().isEmpty());
    }

    void energyReserve_data()
    {
        QTest::addColumn<QString>("hs");
        // The expected caption; an empty one means that the label is hidden.
        QTest::addColumn<QString>("text");
        QTest::newRow("85") << "85.0000000000"
                            << "Energy reserve* 85%";
        // Halves are rounded up, so 12.5 shows 13. This is also the fixture's own value, so the
        // row runs on an unchanged document.
        QTest::newRow("half up") << "12.5000000000"
                                 << "Energy reserve* 13%";
        // The sign is judged after rounding: -0.4 becomes 0 and shows without a minus, while -0.6
        // in the next row becomes -1, and a negative reserve is not shown.
        QTest::newRow("-0.4 shows 0") << "-0.4000000000"
                                      << "Energy reserve* 0%";
        QTest::newRow("-0.6 hides") << "-0.6000000000" << QString();
    }

    void energyReserve()
    {
        QFETCH(QString, hs);
        QFETCH(QString, text);
        // The fixture's exact text is looked for and replaced, so a changed hs value in the
        // fixture has to be changed here as well.
        auto window = open(ResultsTest::sessionVariant(QStringLiteral("fullscan.gmd"),
            {{"<hs value=\"12.5000000000\"/>", QStringLiteral("<hs value=\"%1\"/>").arg(hs)}}));
        auto* label = window->findChild<QLabel*>(QStringLiteral("HSLabel"));
        QCOMPARE(label->isHidden(), text.isEmpty());
        if (!text.isEmpty())
            QCOMPARE(label->text(), text);
    }

    // The area values lie over the energy diagram only while "Show area diagram" is on, and
    // then with the highlighted sectors instead of the zones and numbers.
    void areaOverlay()
    {
        auto window = open(fullScan());
        DiagramWidget* diagram = window->energyDiagram();
        auto* button = window->findChild<QToolButton*>(QStringLiteral("ShowHealthStatusButton"));
        // Entry 0 is the energy diagram and entry 1 the area overlay. Both are there from the load
        // on; switching the overlay changes visibility, not their number.
        QCOMPARE(diagram->diagramData().size(), 2);
        QCOMPARE(diagram->getSelectedDiagram(), 0);
        QCOMPARE(diagram->diagramData().at(0).color, QColor(ProgramColors::PRed));
        QCOMPARE(diagram->diagramData().at(1).penWidth, 3);
        // The overlay is the area diagram scaled onto the energy scale.
        const double area = window->areaDiagram()->diagramData().at(0).leftValues.at(0).value;
        // With this formula an area value of 0 lands on 4 and one of 3 on 9. Only the first left
        // value is checked, as a sample of the scaling.
        QCOMPARE(diagram->diagramData().at(1).leftValues.at(0).value, 5.0 / 3.0 * area + 4.0);
        // The sectors to highlight are known while the overlay is still off. Whether they are
        // drawn is a flag of its own, the last one in state below.
        QVERIFY(!diagram->d()->leftSelectedSectors.isEmpty());

        // Gives, in this order, the overlay, the zones, the numbers and the highlighted sectors.
        // The lambda reads the diagram anew at each call, so it serves before and after a click.
        const auto state = [diagram] {
            return QVector<bool> {diagram->diagramData().at(1).visible, diagram->d()->showZones,
                diagram->d()->showValues, diagram->d()->showSelectedSectors};
        };
        // Zones and numbers are on exactly while overlay and sectors are off. The click turns all
        // four round together.
        QCOMPARE(state(), (QVector<bool> {false, true, true, false}));
        button->click();
        QCOMPARE(state(), (QVector<bool> {true, false, false, true}));
        // A reload switches the overlay off again.
        load(*window, fullScan());
        // The button must go back along with the diagram, or the next click would switch the wrong
        // way.
        QVERIFY(!button->isChecked());
        QCOMPARE(state(), (QVector<bool> {false, true, true, false}));
    }

    void meridianSelection()
    {
        auto window = open(fullScan());
        auto* list = window->findChild<QListWidget*>(QStringLiteral("YinYangListWidget"));
        // One row for each meridian, with the same numbers as the pictures, which run from 0 to
        // 11.
        QCOMPARE(list->count(), 12);
        QCOMPARE(list->currentRow(), 0);
        // Changing the row is the only input here. The picture, the description and the finger
        // panels all have to follow from it.
        list->setCurrentRow(5);
        QCOMPARE(window->meridianPictures()->currentIndex(), 5);
        QVERIFY(!window->findChild<QTextEdit*>(QStringLiteral("YinYangDescriptionText"))
                     ->toPlainText()
                     .isEmpty());
        for (FingerPanel* panel : window->findChildren<FingerPanel*>()) {
            // The window holds finger panels of other pages too, so the panels of this page are
            // picked out by their name, which ends in the finger's number.
            if (panel->objectName().startsWith(QStringLiteral("YinYangFingerPanel"))) {
                QCOMPARE(panel->objectName(),
                    QStringLiteral("YinYangFingerPanel%1").arg(int(panel->finger())));
                // A meridian is shown on a finger by its highlighted sectors; a panel without one
                // would say nothing about the meridian.
                QVERIFY(!panel->getSelectedSectors().isEmpty());
            }
        }
    }

    // What the window leaves until a page is on screen is there when the page first shows after
    // another session came, in the picture of a page never shown and in the report.
    void pagesNeverShown()
    {
        auto window = open(fullScan());
        // The window really goes on screen, because this test is about the work that waits for a
        // page to be shown.
        window->resize(1200, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), TestSupport::PatienceMs));
        QVERIFY(window->findChild<QAction*>(QStringLiteral("actionEnergy_field"))->isChecked());
        // The second session comes while the meridian page has not been shown yet. It differs in
        // one meridian's name, so a page still holding the first session is recognised by its
        // text.
        load(*window,
            ResultsTest::sessionVariant(QStringLiteral("fullscan.gmd"),
                {{"<Name1 value=\"Yin of Lungs\"/>", "<Name1 value=\"Yin of the Second\"/>"}}));
        window->findChild<QAction*>(QStringLiteral("actionYinYang"))->trigger();
        // Lets the events that showing the page has queued run before its label and picture are
        // read.
        QCoreApplication::processEvents();
        QVERIFY(window->findChild<QLabel*>(QStringLiteral("YinYangOrgNameLabel"))
                    ->text()
                    .startsWith(QStringLiteral("Yin of the Second")));
        MultiImagePanel* meridian = window->meridianPictures();
        QVERIFY(meridian->isVisible());
        // More than 2 percent of the pixels must differ from the corner. A picture that was not
        // drawn gives 0.
        QVERIFY(inkIn(meridian->grab().toImage(), meridian->rect()) > 0.02);

        // "Save all pictures" from this page: the vertebra page, never shown, is drawn as it
        // would be on screen.
        QTemporaryDir folder;
        // The folder has to be arranged before the click, which returns only after the dialog has
        // closed and the pictures are written.
        chooseFolderWhenAsked(folder.path());
        window->findChild<QAction*>(QStringLiteral("actionEnergy_field"))->trigger();
        window->findChild<QToolButton*>(QStringLiteral("EnergyFieldSaveAllPicturesButton"))
            ->click();
        // The file is named after the action's caption in lower case and in brackets. If the
        // account leaves the caption blank, "Vertebras" takes its place, so the test has to build
        // the name in the same way.
        QString caption = window->findChild<QAction*>(QStringLiteral("actionVertebras"))->text();
        if (caption.trimmed().isEmpty())
            caption = QStringLiteral("Vertebras");
        const QImage spine(folder.filePath(m_session->defaultSaveFileName(
            QStringLiteral("png"), QLatin1Char('(') + caption.toLower() + QLatin1Char(')'))));
        // QImage is null if the file is absent or can't be read, so this covers both the name and
        // the writing.
        QVERIFY(!spine.isNull());
        auto* page = window->findChild<QWidget*>(QStringLiteral("VertebrasWidget"));
        // Only now is the page shown, to learn the size it has on screen. Shown any earlier, the
        // saved picture would not have come from a page that was never seen.
        window->findChild<QAction*>(QStringLiteral("actionVertebras"))->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(spine.size(), page->size());

        // A window never shown: the report holds every meridian picture.
        window = open(fullScan());
        // Ticks the meridian section. The handler is installed first because trigger() blocks in
        // the options dialog and returns when the report is made.
        whenModal<FullReportOptionsDialog>([](FullReportOptionsDialog* dialog) {
            dialog->findChild<QCheckBox*>(QStringLiteral("YinYangCheck"))->setChecked(true);
            dialog->accept();
        });
        window->findChild<QAction*>(QStringLiteral("actionConclusions"))->trigger();
        auto* editor = window->findChild<EditDocumentWindow*>();
        QVERIFY(editor);
        for (int i = 0; i < 12; ++i) {
            // The report keeps its pictures as resources of the document, named meridian0.png to
            // meridian11.png. Reading them there shows a picture that is referred to but was not
            // drawn.
            const QVariant picture = editor->editor()->document()->resource(
                QTextDocument::ImageResource, QUrl(QStringLiteral("meridian%1.png").arg(i)));
            QVERIFY(!picture.value<QPixmap>().isNull());
        }
        // The editor is a child of the window. Deleted here, it takes itself off the window's
        // list, so it is not deleted twice.
        delete editor;
    }

    // A load makes only the page it shows. A page made later, after another session came,
    // shows what it would have shown had it been there when the session loaded.
    void pagesMadeLate()
    {
        // Two values differ from the fixture, the meridian's name and the energy reserve. They
        // belong to different pages, so more than one late page is checked for the newer session.
        const QString second = ResultsTest::sessionVariant(QStringLiteral("fullscan.gmd"),
            {{"<Name1 value=\"Yin of Lungs\"/>", "<Name1 value=\"Yin of the Second\"/>"},
                {"<hs value=\"12.5000000000\"/>", "<hs value=\"85.0000000000\"/>"}});
        auto late = open(fullScan());
        // Looked into as a plain object, which makes no page.
        const QObject& form = *late;
        const auto* stack = form.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        QStringList made;
        for (int i = 0; i < stack->count(); ++i) {
            // A page gets its layout when it is made. Until then the stack holds a bare widget,
            // which keeps the page numbers right.
            if (stack->widget(i)->layout())
                made << stack->widget(i)->objectName();
        }
        QCOMPARE(made, QStringList {QStringLiteral("EnergyFieldTab")});
        load(*late, second);
        // Visits the pages one after another, after the second session has come, so those not made
        // before are made now from that session alone.
        for (QAction* action : late->pageActions())
            action->trigger();

        auto early = std::make_unique<EnergyWindow>(nullptr, nullptr);
        // The lookup goes through the window and not through QObject, so the page is made before a
        // session is there. This window is the measure for the late one.
        QVERIFY(early->findChild<QWidget*>(QStringLiteral("ScreenTreeWidget")));
        load(*early, second);
        // The same actions in the same order leave both windows on the same page, which the
        // comparison of checked buttons and hidden widgets needs.
        for (QAction* action : early->pageActions())
            action->trigger();

        const QStringList shown = shownState(*late);
        QCOMPARE(shown, shownState(*early));
        // Equal states could both be out of date, so two values of the second session are looked
        // for in them as well.
        QVERIFY(
            shown.filter(QStringLiteral("YinYangOrgNameLabel text=Yin of the Second")).size() == 1);
        QVERIFY(shown.contains(QStringLiteral("HSLabel text=Energy reserve* 85%")));
        QCOMPARE(late->energyDiagram()->diagramData().size(), 2);
        // shownState() covers texts and states of widgets but not the palette of a picture, so
        // this is compared apart.
        QCOMPARE(late->auraWidget()->imagePalette(), early->auraWidget()->imagePalette());
    }

    // The palettes and chakra modes come from the settings and go back when the window goes.
    void viewOptionsPersist()
    {
        // Set before the window is built, which is when they are read. The numbers are 0 for the
        // original image, 1 for the old palette and 2 for the new one; 7 names none of them.
        AppConfig::instance()->setValue(QStringLiteral("viewFullScan/palette"), 1);
        AppConfig::instance()->setValue(QStringLiteral("viewFullScan/paletteAura"), 7);
        AppConfig::instance()->setValue(QStringLiteral("chakrawidget/onlyCenters"), false);
        {
            // The block ends the window's life before the settings are read below, since they are
            // written when the window is destroyed.
            auto window = open(fullScan());
            QVERIFY(
                window->findChild<QAction*>(QStringLiteral("actionShowOldPalette"))->isChecked());
            // A stored number that names no palette falls back to the contrast palette.
            QVERIFY(window->findChild<QAction*>(QStringLiteral("actionShowNewPaletteAura"))
                        ->isChecked());
            QCOMPARE(window->findChild<QAction*>(QStringLiteral("actionChakras"))->text(),
                QStringLiteral("Chakras"));
            // One click changes the mode for the tool bar, the page's header and the stored
            // setting, which are checked one by one.
            window->findChild<QToolButton*>(QStringLiteral("ChakraOnlyCentersButton"))->click();
            QCOMPARE(window->findChild<QAction*>(QStringLiteral("actionChakras"))->text(),
                QStringLiteral("Nervous centers"));
            QVERIFY(window->findChild<QLabel*>(QStringLiteral("ChakrasHeaderLabel"))
                        ->text()
                        .startsWith(QStringLiteral("Nervous centers Alignment")));
            // Both palettes are moved off their start values, the fingers from 1 to 2 and the aura
            // from 2 to 0. The different results show that neither is stored under the other's
            // key.
            window->findChild<QAction*>(QStringLiteral("actionShowNewPalette"))->trigger();
            window->findChild<QAction*>(QStringLiteral("actionShowOriginalImageAura"))->trigger();
            // The aura palette leaves the finger pictures alone.
            QCOMPARE(window->fingersGrid()->getPanel(0)->showImagePalette(),
                ImagePalette::IMAGE_NEW_PALETTE);
        }
        // The default of -1 is no palette's number, so a setting that was not written can't pass
        // for a right one.
        QCOMPARE(AppConfig::instance()->intValue(QStringLiteral("viewFullScan/palette"), -1), 2);
        QCOMPARE(
            AppConfig::instance()->intValue(QStringLiteral("viewFullScan/paletteAura"), -1), 0);
        QVERIFY(
            AppConfig::instance()->boolValue(QStringLiteral("chakrawidget/onlyCenters"), false));
    }

    void accountCaptions()
    {
        QJsonObject functions = ResultsTest::fullFunctions();
        QJsonObject view = functions.value(QStringLiteral("view")).toObject();
        // The blanks around the name have to be trimmed. The other name holds a tag, which must
        // appear as typed and not as markup.
        view.insert(QStringLiteral("analysis_name"), QStringLiteral(" Summary "));
        view.insert(QStringLiteral("vertebras_name"), QStringLiteral("Spine <b>"));
        // QJsonObject is a value: view is a copy, and the changed names count only after it is put
        // back.
        functions.insert(QStringLiteral("view"), view);
        ResultsTest::useFunctions(functions);
        EnergyWindow window(nullptr, nullptr);
        QCOMPARE(window.findChild<QAction*>(QStringLiteral("actionAnalysis"))->text(),
            QStringLiteral("Summary"));
        auto* header = window.findChild<QLabel*>(QStringLiteral("VertebrasHeaderLabel"));
        QCOMPARE(header->text(), QStringLiteral("Spine <b>"));
        // With the default format a QLabel guesses whether its text is rich, so the plain format
        // is required for a name that comes from the account.
        QCOMPARE(header->textFormat(), Qt::PlainText);
        // A tool tip guesses the format as well and has no setting for it. Compared is therefore
        // the text as shown, not the raw string.
        QCOMPARE(TestSupport::shownText(
                     window.findChild<QAction*>(QStringLiteral("actionVertebras"))->toolTip()),
            QStringLiteral("Spine <b>"));
        // A missing header stays empty; a page without a caption of the account keeps the
        // program's own, so that its button is never a bare icon.
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("AnalysisHeaderLabel"))->text().isEmpty());
        // The account is read when a window is built, so the change calls for a second window.
        ResultsTest::useFunctions(ResultsTest::fullFunctions());
        EnergyWindow plain(nullptr, nullptr);
        QCOMPARE(plain.findChild<QAction*>(QStringLiteral("actionAnalysis"))->text(),
            QStringLiteral("Analysis"));
        QCOMPARE(plain.findChild<QAction*>(QStringLiteral("actionVertebras"))->text(),
            QStringLiteral("Vertebras"));
    }

    // A failed download shows its error without the address's query (login and password
    // hash), only for the shown session.
    void productsError()
    {
        auto window = open(fullScan());
        QVERIFY(window->productsReportShown());
        // The cached report must be on the page first, so the checks below can see whether an
        // error replaces it.
        QVERIFY(window->productsBrowser()->toPlainText().contains(QStringLiteral("Herbal tea")));
        DownloadSource* reports = ContentSourceManager::instance()->getDownloadSource(
            ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
        // An error text with the address in its middle: the part before the question mark and the
        // words after the address are to stay, the query between them is to go.
        const QString error = QStringLiteral(
            "Error transferring http://service.example/tqa/expreport.php?login=anna&pass="
            "0123456789abcdef0123456789abcdef&expid=7&type=pv - server replied: Not Found");
        // An error for session 8 while session 7 is shown must leave the page as it is.
        emit reports->finished(CachedId + 1, true, error);
        QVERIFY(window->productsBrowser()->toPlainText().contains(QStringLiteral("Herbal tea")));

        emit reports->finished(CachedId, true, error);
        const QString shown = window->productsBrowser()->toPlainText();
        QVERIFY(shown.startsWith(QStringLiteral("Download failed: Error transferring "
                                                "http://service.example/tqa/expreport.php")));
        QVERIFY(shown.contains(QStringLiteral("server replied: Not Found")));
        // A value from the query must not remain, nor half of the hash, so a text that was merely
        // cut short would not pass.
        QVERIFY(!shown.contains(QStringLiteral("anna")));
        QVERIFY(!shown.contains(QStringLiteral("0123456789abcdef")));
        // The plain text leaves out what sits in a link's target, so the HTML is searched too.
        QVERIFY(!window->productsBrowser()->toHtml().contains(QStringLiteral("pass=")));
    }

    // Every information button has its text; one pop-up at a time.
    void informationTexts_data()
    {
        QTest::addColumn<QString>("button");
        for (const char* name :
            {"FingersInfoButton", "EnergyFieldInfoButton", "ChakraInfoButton", "YinYangInfoButton",
                "DoshasInfoButton", "AnalysisInfoButton", "DiagramInfoButton", "DiagramIInfoButton",
                "BalanceInfoButton", "OrgansEnergyInfoButton", "BiorhytmsInfoButton"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void informationTexts()
    {
        QFETCH(QString, button);
        EnergyWindow window(nullptr, nullptr);
        // More than 100 characters stands for a real text; an unknown button name gives an empty
        // one.
        QVERIFY(window.informationText(button).size() > 100);
        // A first pop-up is opened so that the second click has one to replace. In the row for the
        // fingers button both clicks go to the same button, and one pop-up must still be left.
        window.findChild<QToolButton*>(QStringLiteral("FingersInfoButton"))->click();
        window.findChild<QToolButton*>(button)->click();
        // Gives pop-ups that close through the event loop the chance to do so before they are
        // counted.
        QCoreApplication::processEvents();
        // A replaced pop-up may still exist as a hidden child, so only the visible ones are
        // counted.
        const QList<QuickInfoWidget*> open = window.findChildren<QuickInfoWidget*>();
        int shown = 0;
        for (QuickInfoWidget* info : open)
            shown += info->isVisible() ? 1 : 0;
        QCOMPARE(shown, 1);
    }

    // The report offers the sections the account shows and the session has.
    void reportSections_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QStringList>("switchesOff");
        // The check boxes that must not be offered; the remaining ones of the full list have to
        // be.
        QTest::addColumn<QStringList>("removed");
        const QString full = TestSupport::dataPath(QStringLiteral("document/fullscan.gmd"));
        QTest::newRow("everything") << full << QStringList() << QStringList();
        // The organs energy switch takes the conclusions with it, as they are drawn from the same
        // values.
        QTest::newRow("organs energy off") << full << QStringList {"organs_energy"}
                                           << QStringList {"ConclusionsCheck", "OrgansCheck"};
        QTest::newRow("no chakra descriptions")
            << full << QStringList {"chakras_description"} << QStringList {"ChakraDescrCheck"};
        // Descriptions without chakras make no sense, so this switch removes both boxes, while the
        // descriptions' own switch above removes just one.
        QTest::newRow("chakras off")
            << full << QStringList {"chakras"} << QStringList {"ChakraCheck", "ChakraDescrCheck"};
        QTest::newRow("diagram off")
            << full << QStringList {"diagram"} << QStringList {"DiagramCheck", "DiagramRCheck"};
        QTest::newRow("several off")
            << full
            << QStringList {"efield", "analysis", "organs_balance", "yin_yang", "biorthytms"}
            << QStringList {"EnergyCheck", "AnalysisCheck", "BalanceCheck", "BiorhytmsCheck",
                   "YinYangCheck"};
        QTest::newRow("no doshas") << ResultTest::fixtureWithout(
            QStringLiteral("fullscan"), QStringLiteral("energy/organs/doshas"))
                                   << QStringList() << QStringList {"DoshasCheck"};
        // No section of a result the session does not have.
        QTest::newRow("fingers missing")
            << threeFingers() << QStringList()
            << QStringList {"EnergyCheck", "AnalysisCheck", "DiagramCheck", "DiagramRCheck",
                   "BalanceCheck", "ChakraCheck", "ChakraDescrCheck", "DoshasCheck", "YinYangCheck",
                   "OrgansCheck", "ConclusionsCheck"};
        // The biorhythms are the person's: without a birthday there are none.
        QTest::newRow("no birthday")
            << withoutBirthday(full) << QStringList() << QStringList {"BiorhytmsCheck"};
        // Both reasons together: the boxes are those of the two rows before, added up. The copy
        // without a birthday is made from the three-finger one and has its own file name.
        QTest::newRow("fingers missing, no birthday")
            << withoutBirthday(threeFingers()) << QStringList()
            << QStringList {"EnergyCheck", "AnalysisCheck", "DiagramCheck", "DiagramRCheck",
                   "BalanceCheck", "ChakraCheck", "ChakraDescrCheck", "DoshasCheck", "YinYangCheck",
                   "OrgansCheck", "ConclusionsCheck", "BiorhytmsCheck"};
        QTest::newRow("no organs result") << ResultTest::fixtureWithout(
            QStringLiteral("fullscan"), QStringLiteral("energy/organs"))
                                          << QStringList()
                                          << QStringList {"BalanceCheck", "DoshasCheck",
                                                 "YinYangCheck", "OrgansCheck", "ConclusionsCheck"};
    }

    void reportSections()
    {
        QFETCH(QString, document);
        QFETCH(QStringList, switchesOff);
        QFETCH(QStringList, removed);
        ResultsTest::useFunctions(ResultsTest::functionsWithout(switchesOff));
        auto window = open(document);
        QStringList offered;
        QString analysisCaption;
        // The lambda may refer to the locals, because it runs inside the trigger() below, while
        // this function is still on the stack.
        whenModal<FullReportOptionsDialog>(
            [&offered, &analysisCaption](FullReportOptionsDialog* dialog) {
                for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
                    // The dialog is on screen at this moment, so isVisible() is meaningful.
                    // Sections that are not offered are hidden and not removed.
                    if (box->isVisible())
                        offered << box->objectName();
                }
                analysisCaption
                    = dialog->findChild<QCheckBox*>(QStringLiteral("AnalysisCheck"))->text();
                // Rejecting ends the dialog without a report, since only the offer is of interest
                // here.
                dialog->reject();
            });
        window->findChild<QAction*>(QStringLiteral("actionConclusions"))->trigger();
        const QStringList all {"AboutCheck", "EnergyCheck", "AnalysisCheck", "DiagramCheck",
            "DiagramRCheck", "BalanceCheck", "ChakraCheck", "ChakraDescrCheck", "DoshasCheck",
            "BiorhytmsCheck", "YinYangCheck", "OrgansCheck", "ConclusionsCheck"};
        QStringList expected;
        for (const QString& box : all) {
            if (!removed.contains(box))
                expected << box;
        }
        // findChildren gives the boxes in the order of the widget tree, not of the list above, so
        // both lists are sorted.
        offered.sort();
        expected.sort();
        QCOMPARE(offered, expected);
        // The fixture account has no caption of its own: the dialog keeps its own.
        QCOMPARE(analysisCaption, QStringLiteral("Analysis"));
    }

    // The number of organs in disbalance is one count: the analysis page shows it and the
    // report's conclusions say it, and name an imbalance only where the count has one.
    void disbalanceAgrees_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("heart"); // its sides' difference, in percent
        QTest::addColumn<bool>("analysis");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("heartListed");
        QTest::newRow("the fixture's 1 and 1")
            << "1"
            << "1"
            << "4.5" << true
            << "Number of organs in disbalance: 1 on the left side, 1 on the right side." << true;
        // The counts decide and not the heart's difference of 40 percent: with 0 and 0 the report
        // names no imbalance at all.
        QTest::newRow("none, though the heart's sides differ")
            << "0"
            << "0"
            << "40" << true << "No organ is in disbalance." << false;
        QTest::newRow("on the left only")
            << "2"
            << "0"
            << "30" << true
            << "Number of organs in disbalance: 2 on the left side, 0 on the right side." << true;
        // The reverse case: there are counts, but the heart's sides are equal, so it is not among
        // the organs named.
        QTest::newRow("even sides, a count")
            << "1"
            << "4"
            << "0" << true
            << "Number of organs in disbalance: 1 on the left side, 4 on the right side." << false;
        // Without an analysis there are no counts, and the report falls back to the differences
        // themselves, listing those above 20 percent. Here 30 is listed, in the next row 10 is
        // not.
        QTest::newRow("no analysis: a difference above 20%") << "1"
                                                             << "1"
                                                             << "30" << false << QString() << true;
        QTest::newRow("no analysis: none above 20%")
            << "1"
            << "1"
            << "10" << false
            << "No paired organ or system differs by more than 20% between the left and the "
               "right side."
            << false;
    }

    void disbalanceAgrees()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, heart);
        QFETCH(bool, analysis);
        QFETCH(QString, said);
        QFETCH(bool, heartListed);
        // Each key is text of the fixture and must match it to the letter. The heart's entry takes
        // in the start of the next line, with its indentation, to fix which Disbalance0 is meant.
        QMap<QString, QString> values {
            {"<LeftDisbalanceOrgansCount value=\"1\"/>",
                QString("<LeftDisbalanceOrgansCount value=\"%1\"/>").arg(left)},
            {"<RightDisbalanceOrgansCount value=\"1\"/>",
                QString("<RightDisbalanceOrgansCount value=\"%1\"/>").arg(right)},
            {"<Disbalance0 value=\"4.5000000000\"/>\n                <ShowInOrgans0",
                QString("<Disbalance0 value=\"%1\"/>\n                <ShowInOrgans0").arg(heart)}};
        if (!analysis) {
            // Renaming the node's tags keeps the document well formed, while the analysis no
            // longer finds its values under the name it looks for.
            values.insert("<params>", "<noparams>");
            values.insert("</params>", "</noparams>");
        }
        auto window = open(ResultsTest::sessionVariant(QStringLiteral("fullscan.gmd"), values));
        // The analysis page: bar 4 shows the count of each side.
        const QStringList shown = window->analysisBars()->bar(4)->valueTexts();
        // Counts of 2 and 0 read "2 L" and "0 R". Without an analysis the bar has no values at
        // all.
        const QStringList counts
            = analysis ? QStringList {left + " L", right + " R"} : QStringList();
        QCOMPARE(shown, counts);

        // The report's conclusions.
        whenModal<FullReportOptionsDialog>([](FullReportOptionsDialog* dialog) {
            dialog->findChild<QCheckBox*>(QStringLiteral("ConclusionsCheck"))->setChecked(true);
            dialog->accept();
        });
        window->findChild<QAction*>(QStringLiteral("actionConclusions"))->trigger();
        // Takes the editor over from its parent window. Being declared after the window, it is
        // destroyed first, so the window does not delete it again.
        std::unique_ptr<EditDocumentWindow> editor(window->findChild<EditDocumentWindow*>());
        QVERIFY(editor);
        const QString report = editor->editor()->toPlainText();
        // Cuts out the text from one heading to the next, so that a heart named elsewhere in the
        // report does not count.
        const int start = report.indexOf("Largest imbalance");
        const QString imbalance
            = report.mid(start, report.indexOf("Organs with a low energy") - start);
        // Guards the cut: if the heading is not found, the test stops here and prints the whole
        // report.
        QVERIFY2(imbalance.startsWith("Largest imbalance"), qPrintable(report));
        if (!said.isEmpty())
            QVERIFY2(imbalance.contains(said), qPrintable(imbalance));
        // The sentence with the numbers must be there exactly when the counts add up to more than
        // 0. For 0 and 0 the report has other words.
        if (analysis)
            QVERIFY2(imbalance.contains(
                         QString("%1 on the left side, %2 on the right side").arg(left, right))
                    == (left.toInt() + right.toInt() > 0),
                qPrintable(imbalance));
        // The heart is the organ whose difference the rows set, so it tells whether the list of
        // organs follows the counts.
        QCOMPARE(imbalance.contains("Heart"), heartListed);
    }

    // The chosen sections reach the report, which opens in the editor.
    void fullReport()
    {
        // Set before the window is built, so that the report has to use the names of the centres
        // and not those of the chakras.
        AppConfig::instance()->setValue(QStringLiteral("chakrawidget/onlyCenters"), true);
        auto window = open(fullScan());
        whenModal<FullReportOptionsDialog>([](FullReportOptionsDialog* dialog) {
            // One section is taken out and others are put in, so the report is checked for both
            // what was chosen and what was not.
            dialog->findChild<QCheckBox*>(QStringLiteral("YinYangCheck"))->setChecked(false);
            dialog->findChild<QCheckBox*>(QStringLiteral("ChakraCheck"))->setChecked(true);
            dialog->findChild<QCheckBox*>(QStringLiteral("ChakraDescrCheck"))->setChecked(true);
            dialog->findChild<QCheckBox*>(QStringLiteral("OrgansCheck"))->setChecked(true);
            dialog->accept();
        });
        window->findChild<QAction*>(QStringLiteral("actionConclusions"))->trigger();
        auto* editor = window->findChild<EditDocumentWindow*>();
        QVERIFY(editor);
        // The report goes by its own name, not by one of its sections; the document's title
        // (the print job's and the PDF's) with it.
        const QString name
            = m_session->defaultSaveFileName(QString(), QStringLiteral("(Energy report)"));
        QCOMPARE(editor->windowTitle(), name);
        QCOMPARE(editor->editor()->document()->metaInformation(QTextDocument::DocumentTitle), name);
        const QString text = editor->editor()->toPlainText();
        // The mode reaches the heading and the single entries alike: "Centre 1" stands where the
        // chakra mode would say "Sahasrara".
        QVERIFY(text.contains(QStringLiteral("Nervous centers")));
        QVERIFY(text.contains(QStringLiteral("Centre 1")));
        QVERIFY(!text.contains(QStringLiteral("Sahasrara")));
        // The heading of the section unchecked above; its absence shows that the choice was
        // followed.
        QVERIFY(!text.contains(QStringLiteral("Yin - Yang meridians")));
        // The products come from the cached report of this session id, although no check box was
        // set for them here.
        QVERIFY(text.contains(QStringLiteral("Herbal tea")));
        // The kidney is listed with its system once.
        QCOMPARE(text.count(QStringLiteral("Kidney")), 1);
        delete editor;
    }

    // The report's balance picture shows all systems, and its legend names their organs also
    // when the page shows one system.
    void reportBalanceLegendOfAllSystems()
    {
        auto window = open(fullScan());
        BalanceWidget* balance = window->balanceWidget();
        // Read before the choice is changed, as the first state of the page is the one for all
        // systems.
        const QString allSystems = balance->getLabel()->text();
        QVERIFY(allSystems.startsWith(QStringLiteral("1. Heart (W)  2. Lungs (W)")));
        // The urinary system has no paired organ: its legend is empty.
        balance->findChild<QComboBox*>()->setCurrentIndex(2);
        // An empty legend on the page makes the test sharp: a report that copied the page's label
        // would have no organ names.
        QCOMPARE(balance->getLabel()->text(), QString());
        whenModal<FullReportOptionsDialog>([](FullReportOptionsDialog* dialog) {
            dialog->findChild<QCheckBox*>(QStringLiteral("BalanceCheck"))->setChecked(true);
            dialog->accept();
        });
        window->findChild<QAction*>(QStringLiteral("actionConclusions"))->trigger();
        std::unique_ptr<EditDocumentWindow> editor(window->findChild<EditDocumentWindow*>());
        QVERIFY(editor);
        const QString text = editor->editor()->toPlainText();
        // The page's legend has two spaces between its entries; in the report's text they have
        // become one.
        QVERIFY2(text.contains(QStringLiteral("1. Heart (W) 2. Lungs (W)")), qPrintable(text));
        // The page keeps its system.
        QCOMPARE(balance->findChild<QComboBox*>()->currentIndex(), 2);
    }

    // While the music is made the overlay tells what happens and the button waits; the
    // window may go meanwhile, and the music is still written.
    void chakraMusic()
    {
        // The overlay's text depends on this mode, which is why the expected message speaks of a
        // center.
        AppConfig::instance()->setValue(QStringLiteral("chakrawidget/onlyCenters"), true);
        auto owned = open(fullScan());
        // The window leaves its unique_ptr because the timer below deletes it in the middle of the
        // work. The QPointer turns null at that moment, which later ticks and the checks rely on.
        QPointer<EnergyWindow> window = owned.release();
        const QString path = TestSupport::homePath() + QStringLiteral("/music.mp3");
        QString proposed;
        whenModal<QFileDialog>([path, &proposed](QFileDialog* dialog) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // The proposed name is read before it is replaced by the test's own path.
            proposed = name->text();
            name->setText(path);
            // accept() is protected in QFileDialog but public in QDialog, hence the cast to the
            // base class.
            static_cast<QDialog*>(dialog)->accept();
        });
        QString overlay;
        QString progress;
        bool buttonEnabled = true;
        QTimer watch;
        // The ticks come through the event loop while click() is still at work, so the interval is
        // short enough to catch the overlay before the music is finished.
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, &watch, [&] {
            // The progress panel is made when the music starts.
            auto* message = window ? window->chakraMessage() : nullptr;
            // Nothing to look at yet, or the window is already gone: the timer goes on ticking
            // after the deletion.
            if (!message)
                return;
            progress = message->findChild<QLabel*>(QStringLiteral("BottomTextLabel"))->text();
            // Waits until the overlay is visible and shows a percentage, which means that the work
            // has begun. Texts from before that are passed over.
            if (message->isHidden() || !progress.endsWith(QLatin1Char('%')))
                return;
            overlay = message->findChild<QLabel*>(QStringLiteral("TopTextLabel"))->text();
            buttonEnabled
                = window->findChild<QToolButton*>(QStringLiteral("CreateMusicButton"))->isEnabled();
            // Deletes the window while its own click handler is still running. The code that makes
            // the music must not touch the window after this.
            delete window.data();
        });
        watch.start();
        // Returns when the music is done, with the ticks above running inside this call. The timer
        // is stopped right after it.
        window->findChild<QToolButton*>(QStringLiteral("CreateMusicButton"))->click();
        watch.stop();
        QCOMPARE(proposed,
            m_session->defaultSaveFileName(QStringLiteral("mp3"), QStringLiteral("(music)")));
        // Shows that the deletion took place during the work; otherwise the other checks would say
        // nothing about a window that goes away.
        QVERIFY(!window);
        QCOMPARE(overlay, QStringLiteral("Creating music based on of this center alignment"));
        QVERIFY(!buttonEnabled);
        QVERIFY(progress.endsWith(QLatin1Char('%')));
        // The file must be there and not empty, although its window did not live to see the end.
        QVERIFY(QFileInfo(path).size() > 0);
    }

    // Made to its end, the music says where it went.
    void chakraMusicSaysWhereItWent()
    {
        auto window = open(fullScan());
        const QString path = TestSupport::homePath() + QStringLiteral("/told.mp3");
        // Two dialogs follow one another in one click, the file dialog and then the message, so
        // both handlers are installed before it.
        whenModal<QFileDialog>([path](QFileDialog* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        QStringList told;
        // Collects the texts in a list, so that a message shown without the file's path makes the
        // comparison fail with its own words.
        whenModal<QMessageBox>([&told](QMessageBox* box) {
            told << box->text();
            box->accept();
        });
        window->findChild<QToolButton*>(QStringLiteral("CreateMusicButton"))->click();
        QVERIFY(QFileInfo(path).size() > 0);
        // The message names the path with the separators of the platform, while the test builds it
        // with slashes.
        QCOMPARE(told,
            QStringList {
                QStringLiteral("The music was saved to %1.").arg(QDir::toNativeSeparators(path))});
    }

    // One picture per visible page; the energy diagram goes without the overlay, which stays
    // on the page.
    void saveAllPictures_data()
    {
        QTest::addColumn<QString>("document");
        // The number of PNG files expected in the chosen folder.
        QTest::addColumn<int>("pictures");
        QTest::newRow("full scan") << fullScan() << 10;
        QTest::newRow("offline") << TestSupport::dataPath(
            QStringLiteral("document/offline_fullscan.gmd"))
                                 << 1;
    }

    void saveAllPictures()
    {
        QFETCH(QString, document);
        QFETCH(int, pictures);
        auto window = open(document);
        auto* overlay = window->findChild<QToolButton*>(QStringLiteral("ShowHealthStatusButton"));
        // Switches the overlay on first, so that the checks at the end can tell whether saving has
        // left it as it was.
        overlay->click();
        QTemporaryDir folder;
        chooseFolderWhenAsked(folder.path());
        window->findChild<QToolButton*>(QStringLiteral("EnergyFieldSaveAllPicturesButton"))
            ->click();
        const QStringList files = QDir(folder.path()).entryList({QStringLiteral("*.png")});
        QCOMPARE(files.size(), pictures);
        // The names begin with the session's own, followed by the page in brackets, which keeps
        // the pictures of one folder apart.
        for (const QString& file : files)
            QVERIFY(file.startsWith(m_session->defaultSaveFileName() + QStringLiteral(" (")));
        QVERIFY(overlay->isChecked());
        // value() returns a default entry where index 1 does not exist, so reading is harmless for
        // the offline session. There is one picture and no energy diagram to check in that row.
        QVERIFY(window->energyDiagram()->diagramData().value(1).visible || pictures == 1);
    }

    // Pictures that can't be written are listed by their paths; under a right-to-left
    // language each path is one left-to-right piece, so that its "/" stay in their places.
    void unwrittenPicturesNamePaths_data()
    {
        QTest::addColumn<QLocale>("locale");
        // The same checks run for a left-to-right and a right-to-left language; only the second
        // one makes the order of the path's pieces a question.
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Libya);
    }

    void unwrittenPicturesNamePaths()
    {
        QFETCH(QLocale, locale);
        // A default-constructed QLocale is a copy of the current default, taken before it is
        // changed.
        const QLocale before;
        QLocale::setDefault(locale);
        // A failing check returns early from the test, so the default locale is put back by a
        // guard and not by a last line.
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        auto window = open(TestSupport::dataPath(QStringLiteral("document/offline_fullscan.gmd")));
        QTemporaryDir folder;
        chooseFolderWhenAsked(folder.path());
        QString shown;
        whenModal<QMessageBox>([&shown](QMessageBox* box) {
            shown = box->text();
            box->accept();
        });
        {
            // Writing fails only inside this block. The click returns after the message box was
            // accepted, so the whole attempt lies within it.
            FullDisk disk;
            // If the full disk could not be set up, the pictures would be written and no message
            // would come, so the test stops here.
            QVERIFY(disk.active());
            window->findChild<QToolButton*>(QStringLiteral("EnergyFieldSaveAllPicturesButton"))
                ->click();
        }
        // The first line is the message itself, and the paths follow it one to a line.
        const QStringList lines = shown.split(QLatin1Char('\n'));
        QVERIFY2(lines.size() >= 2, qPrintable(shown));
        for (const QString& path : lines.mid(1)) {
            // Takes out the marks U+2066 and U+2069, which open and close a left-to-right piece,
            // and turns the separators back into slashes. What is left is the bare path.
            const QString plain
                = QDir::fromNativeSeparators(path).remove(QChar(0x2066)).remove(QChar(0x2069));
            QVERIFY2(plain.startsWith(folder.path() + QLatin1Char('/')), qPrintable(path));
            // Making the shown form from the bare path again must give the same text, which checks
            // the marks as well as the path.
            QCOMPARE(path, shownPath(plain));
        }
    }

    void writtenInformationOpensAsSpecified()
    {
        // pageInformation() is asked without a window, by the name of the button. The texts are
        // compared by their first words or one phrase, so later sentences may change freely.
        QVERIFY(EnergyWindow::pageInformation(QStringLiteral("EnergyFieldInfoButton"))
                    .startsWith(QStringLiteral("This tab should be used for visual assessment of "
                                               "the glow in order to find abnormal emissions.")));
        QVERIFY(EnergyWindow::pageInformation(QStringLiteral("YinYangInfoButton"))
                    .contains(QStringLiteral("program is about 12 energy meridians based on the "
                                             "Traditional Chinese Medicine (TCM).")));
        QVERIFY(EnergyWindow::pageInformation(QStringLiteral("AnalysisInfoButton"))
                    .startsWith(QStringLiteral("In this tab you see integral parameters")));
        QVERIFY(
            EnergyWindow::pageInformation(QStringLiteral("DiagramInfoButton"))
                .startsWith(QStringLiteral("Value for each organ and system is based on Area")));
        QVERIFY(
            EnergyWindow::pageInformation(QStringLiteral("DiagramIInfoButton"))
                .startsWith(QStringLiteral("Value for each organ and system is based on Energy")));
        // An unknown name gives an empty text and not one of another page.
        QVERIFY(EnergyWindow::pageInformation(QStringLiteral("Nothing")).isEmpty());
    }
};

GLIMORA_TEST_MAIN(TestEnergyWindow)
#include "tst_energywindow.moc"

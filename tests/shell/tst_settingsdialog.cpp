/*
 * Drives the settings dialog the way a user would and checks what reaches the theme, the stored
 * options, the tool icons and the open views. Most tests fill a dialog through SettingsDialogRun,
 * change its controls by object name and then apply it; two go through the modal runSettingsDialog
 * and press a button from a callback. The tests share the theme manager, the configuration and the
 * icon size setting, so init() puts these back to a known state before each test and data row.
 * Filling must come before the choices, and applying after them.
 */
#include "app/appconfig.h"
#include "app/thememanager.h"
#include "app/utils.h"
#include "compare/comparewindow.h"
#include "modalwatcher.h"
#include "results/energywindow.h"
#include "results/viewexpwidget.h"
#include "results/viewfingerwindow.h"
#include "shell/cardlistwidget.h"
#include "shell/explistcontainer.h"
#include "shell/explistwidget.h"
#include "shell/settingsdialog.h"
#include "shelltestsupport.h"
#include "timeseries/multiplotwidget.h"
#include "views/chakrawidget.h"
#include "widgets/rcolorpicker.h"
#include "widgets/toolbaractions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Configuration groups, used as the part before the slash in keys such as "plots/FontSize".
// LiveGroup is separate from PlotGroup so that one plot widget can keep options that the dialog
// does not hold.
const QString ChakraGroup = QStringLiteral("chakrawidget");
const QString PlotGroup = QStringLiteral("plots");
const QString LiveGroup = QStringLiteral("envplotsget");
// Icon sizes expected in the views. The main window's own toolbar is checked against 24 and 32
// instead, one step larger.
const QSize Small(16, 16);
const QSize Large(24, 24);

// Searches the whole tree below the parent and gives null when no object has both this name and
// this type. Callers use the result unchecked, so the name must exist in the form.
template<typename T>
T* child(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

// Works for radio buttons and check boxes alike through their common base. A radio choice is made
// by checking the wanted button, because unchecking the current one in an exclusive group has no
// effect.
void check(QWidget* dialog, const char* name, bool on)
{
    child<QAbstractButton>(dialog, name)->setChecked(on);
}

bool isChecked(QWidget* dialog, const char* name)
{
    return child<QAbstractButton>(dialog, name)->isChecked();
}

// Writes through a temporary view, so the stored form is whatever the view itself saves and later
// loads.
void storeChakraOptions(bool onlyCenters, bool simple)
{
    ChakraWidget view;
    view.setOnlyCenters(onlyCenters);
    view.setSimpleView(simple);
    view.saveToConfig(ChakraGroup);
}

// The temporary view is not loaded first: apart from font size and label colour it holds what a
// new view starts with.
void storePlotOptions(int fontSize, const QColor& labels)
{
    MultiPlotWidget view;
    view.setFontSize(fontSize);
    view.setLabelColor(labels);
    view.saveToConfig(PlotGroup);
}

// The choices a user makes on the Chakras and Plots tabs.
void chooseViewOptions(SettingsDialog* dialog)
{
    // These choices must differ from what init() stores, or a test could not tell an applied
    // choice from an untouched one: centres and simple view go from false to true, labels from
    // blue to red, font size from 9 to 14.
    check(dialog, "EnergyCentersRadio", true);
    check(dialog, "SimpleViewRadio", true);
    dialog->setControlColor(QStringLiteral("LabelColor"), Qt::red);
    dialog->setControlColor(QStringLiteral("BlockColor"), Qt::green);
    child<QSpinBox>(dialog, "FontSizeSpinBox")->setValue(14);
    child<QSpinBox>(dialog, "GraduationSpinBox")->setValue(7);
    child<QSpinBox>(dialog, "PrecissionSpinBox")->setValue(3);
    check(dialog, "ShowSecondsCheckBox", true);
    check(dialog, "ShowPointsCheckBox", true);
}

// The expected values repeat those in chooseViewOptions() and must change together with them. A
// failing QCOMPARE here returns only from this helper; the failure is recorded, but the calling
// test runs on.
void verifyChosenPlotOptions(const MultiPlotWidget& view)
{
    QCOMPARE(view.getLabelColor(), QColor(Qt::red));
    QCOMPARE(view.getBlockColor(), QColor(Qt::green));
    QCOMPARE(view.getFontSize(), 14);
    QCOMPARE(view.getGraduation(), 7);
    QCOMPARE(view.getPrecission(), 3);
    QVERIFY(view.getShowSeconds());
    QVERIFY(view.getShowPoints());
}

// Collects toolbars at any depth below the widget, but not the widget itself.
QList<QSize> toolBarSizes(QWidget* widget)
{
    QList<QSize> sizes;
    for (QToolBar* bar : widget->findChildren<QToolBar*>())
        sizes << bar->iconSize();
    return sizes;
}

// Buttons that a toolbar creates for its actions are tool buttons too and would be counted, so
// callers pass one particular panel and not a whole window.
QList<QSize> toolButtonSizes(QWidget* widget)
{
    QList<QSize> sizes;
    for (QToolButton* button : widget->findChildren<QToolButton*>())
        sizes << button->iconSize();
    return sizes;
}

// An empty list counts as failure. Without that test all_of would be true for no elements, and a
// view that lost its toolbars would still pass.
bool allAre(const QList<QSize>& sizes, const QSize& size)
{
    return !sizes.isEmpty()
        && std::all_of(sizes.cbegin(), sizes.cend(), [&](const QSize& s) { return s == size; });
}
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for the test
// of the same name, and init() runs again before each row.
class TestSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs once. The configuration and the theme manager set up here stay in use for all the tests
    // that follow.
    void initTestCase()
    {
        ShellTestSupport::tolerateWindowNoise();
        AppConfig::instance()->load(getSettingsFileName());
        ThemeManager::instance()->init(
            QStringLiteral(":/theme"), QStringLiteral("light"), QStringLiteral("dark"));
    }

    // Starting state for every test and row: small icons, automatic theme with light as the manual
    // choice, both chakra options off, font size 9 and blue labels. Several tests compare against
    // these values directly.
    void init()
    {
        setLargeToolIcons(false);
        ThemeManager::instance()->setDarkTheme(false);
        ThemeManager::instance()->setAutoTheme(true);
        storeChakraOptions(false, false);
        storePlotOptions(9, Qt::blue);
    }

    // Runs after the last test, as init() needs the theme manager until then.
    void cleanupTestCase() { ThemeManager::free(); }

    void formHoldsEveryObject()
    {
        SettingsDialog dialog;
        // Other tests look controls up by these names. The list also holds layouts, which are not
        // widgets, so the search below is for plain QObject.
        const char* const names[] = {"verticalLayout", "ManTab", "buttonBox", "ThemeTab",
            "verticalLayout_2", "widget_4", "verticalLayout_7", "AutoThemeRadio",
            "ManualThemeRadio", "widget", "verticalLayout_3", "LightThemeRadio", "DarkThemeRadio",
            "line_2", "LargeIconsCheck", "ChakrasTab", "verticalLayout_4", "widget_3",
            "verticalLayout_6", "ChakrasRadio", "EnergyCentersRadio", "line", "widget_2",
            "verticalLayout_5", "ColorViewRadio", "SimpleViewRadio", "PlotsTab",
            "horizontalLayout_2", "ColorsWidgetContainer", "verticalLayout_8", "ColorsWidgetHeader",
            "ColorsWidget", "gridLayout", "ParamsWidgetContainer", "verticalLayout_9",
            "ParamsWidgetHeader", "ParamsWidget", "formLayout", "label", "FontSizeSpinBox",
            "label_3", "GraduationSpinBox", "label_2", "PrecissionSpinBox", "ShowSecondsCheckBox",
            "ShowPointsCheckBox"};
        for (const char* name : names)
            QVERIFY2(dialog.findChild<QObject*>(QLatin1String(name)), name);
        QCOMPARE(dialog.objectName(), QStringLiteral("SettingsDialog"));
        QVERIFY(child<RColorPicker>(&dialog, "LabelColor"));
        QVERIFY(child<RColorPicker>(&dialog, "BlockColor"));
        // The spin box exists but is no colour picker, so asking for its colour has to give an
        // invalid one.
        QVERIFY(!dialog.controlColor(QStringLiteral("FontSizeSpinBox")).isValid());

        auto* tabs = child<QTabWidget>(&dialog, "ManTab");
        QCOMPARE(tabs->currentIndex(), 0);
        // An icon whose image cannot be loaded yields a null pixmap, so this also covers the icon
        // resources.
        for (int i = 0; i < tabs->count(); ++i)
            QVERIFY(!tabs->tabIcon(i).pixmap(Small).isNull());

        // Light and Dark can be chosen only under Manual.
        auto* lightDark = child<QWidget>(&dialog, "widget");
        // Manual is checked first so that both changes are seen: the Light and Dark group is
        // enabled, then disabled again when Auto takes over.
        check(&dialog, "ManualThemeRadio", true);
        QVERIFY(lightDark->isEnabled());
        check(&dialog, "AutoThemeRadio", true);
        QVERIFY(!isChecked(&dialog, "ManualThemeRadio"));
        QVERIFY(!lightDark->isEnabled());
    }

    void themeChoice_data()
    {
        // The start columns set the theme manager, the choose columns set the dialog, and the last
        // column is the theme that must be in force afterwards.
        QTest::addColumn<bool>("startAuto");
        QTest::addColumn<bool>("startDark");
        QTest::addColumn<bool>("chooseAuto");
        QTest::addColumn<bool>("chooseDark");
        QTest::addColumn<bool>("dark");
        // The offscreen desktop is light: automatic mode shows the light theme.
        QTest::newRow("auto ignores dark") << true << false << true << true << false;
        // Starts automatic and light; choosing Manual and Dark must give the dark theme.
        QTest::newRow("manual dark") << true << false << false << true << true;
        QTest::newRow("manual light") << false << true << false << false << false;
        // Starts manual and dark. Dark stays picked, but Auto is chosen with it, so the light
        // theme must come back.
        QTest::newRow("back to auto") << false << true << true << true << false;
    }

    void themeChoice()
    {
        QFETCH(bool, startAuto);
        QFETCH(bool, startDark);
        QFETCH(bool, chooseAuto);
        QFETCH(bool, chooseDark);
        QFETCH(bool, dark);
        ThemeManager* themes = ThemeManager::instance();
        themes->setAutoTheme(startAuto);
        themes->setDarkTheme(startDark);

        QMainWindow window;
        // The run is given neither a main toolbar nor a compare window; filling and applying must
        // work without them.
        SettingsDialogRun run(&window, nullptr, nullptr);
        SettingsDialog dialog;
        run.fill(&dialog);
        // Filling has to show the starting state before anything is chosen, including whether
        // Light and Dark are enabled.
        QCOMPARE(isChecked(&dialog, "AutoThemeRadio"), startAuto);
        QCOMPARE(isChecked(&dialog, "DarkThemeRadio"), startDark);
        QCOMPARE(child<QWidget>(&dialog, "widget")->isEnabled(), !startAuto);

        // With Auto chosen the Light and Dark buttons are disabled, yet setChecked() still works
        // on them. That lets the automatic rows pick Dark and show that it has no effect.
        check(&dialog, chooseAuto ? "AutoThemeRadio" : "ManualThemeRadio", true);
        check(&dialog, chooseDark ? "DarkThemeRadio" : "LightThemeRadio", true);
        run.apply(&dialog);
        QCOMPARE(themes->autoTheme(), chooseAuto);
        // This is the theme in force, not the Light or Dark choice: in the "auto ignores dark" row
        // Dark is picked and false is expected.
        QCOMPARE(themes->dark(), dark);
        // Each style sheet opens with a comment naming its theme, which shows that the application
        // really received the matching sheet.
        QVERIFY(qApp->styleSheet().startsWith(
            dark ? QStringLiteral("/* Dark theme") : QStringLiteral("/* Light theme")));
    }

    void withoutViewsOptionsAreOnlyStored()
    {
        // Views that are not below the main window are not refreshed.
        ChakraWidget otherChakras;
        // Both outside views load the old options before the dialog runs, so a refresh by mistake
        // would show in the checks at the end.
        otherChakras.loadFromConfig(ChakraGroup);
        MultiPlotWidget otherPlots;
        otherPlots.loadFromConfig(PlotGroup);

        QMainWindow window;
        SettingsDialogRun run(&window, nullptr, nullptr);
        SettingsDialog dialog;
        run.fill(&dialog);
        // The window has no views, so these values can only come from the options init() stored.
        QVERIFY(isChecked(&dialog, "ChakrasRadio"));
        QVERIFY(isChecked(&dialog, "ColorViewRadio"));
        QCOMPARE(child<QSpinBox>(&dialog, "FontSizeSpinBox")->value(), 9);
        QCOMPARE(dialog.controlColor(QStringLiteral("LabelColor")), QColor(Qt::blue));

        chooseViewOptions(&dialog);
        run.apply(&dialog);

        // New views load the groups again, which tests the stored options apart from any view that
        // was open during the run.
        ChakraWidget stored;
        stored.loadFromConfig(ChakraGroup);
        QVERIFY(stored.onlyCenters());
        QVERIFY(stored.simpleView());
        MultiPlotWidget storedPlots;
        storedPlots.loadFromConfig(PlotGroup);
        verifyChosenPlotOptions(storedPlots);

        QVERIFY(!otherChakras.onlyCenters());
        QVERIFY(!otherChakras.simpleView());
        QCOMPARE(otherPlots.getFontSize(), 9);
    }

    void iconSizesReachTheMainWindowsViews_data()
    {
        QTest::addColumn<bool>("large");
        QTest::newRow("large") << true;
        QTest::newRow("small") << false;
    }

    void iconSizesReachTheMainWindowsViews()
    {
        QFETCH(bool, large);
        // Each row starts from the opposite size so that applying must change something. For
        // "large", icons go from 16 to 24 pixels; for "small", from 24 to 16.
        const QSize before = large ? Small : Large;
        const QSize after = large ? Large : Small;
        setLargeToolIcons(!large);

        QMainWindow window;
        auto* mainBar = window.addToolBar(QStringLiteral("main"));
        auto* central = new QWidget(&window);
        window.setCentralWidget(central);
        auto* layout = new QVBoxLayout(central);
        auto* cards = new CardListWidget(true, central);
        auto* sessions = new ExpListWidget(cards, central);
        auto* viewer = new ViewExpWidget(central);
        // Gives the viewer a toolbar to measure, since allAre() fails on an empty list. The viewer
        // owns it as its parent.
        new QToolBar(viewer);
        auto* finger = new ViewFingerWindow(central);
        for (QWidget* widget : {static_cast<QWidget*>(cards), static_cast<QWidget*>(sessions),
                 static_cast<QWidget*>(viewer), static_cast<QWidget*>(finger)})
            layout->addWidget(widget);
        // These have no parent, so they are not below the main window. The finger window must
        // follow the setting all the same, while the viewer and the plain widget must keep their
        // size.
        ViewFingerWindow ownFinger;
        ViewExpWidget ownViewer;
        new QToolBar(&ownViewer);
        QWidget ownWindow;
        new QToolBar(&ownWindow);
        CompareWindow compare;
        for (QWidget* widget : {static_cast<QWidget*>(central), static_cast<QWidget*>(&ownFinger),
                 static_cast<QWidget*>(&ownViewer), static_cast<QWidget*>(&ownWindow),
                 static_cast<QWidget*>(&compare)}) {
            // Sets the old size everywhere first. Otherwise a widget could already have the
            // expected size, and neither the changed nor the unchanged checks would prove
            // anything.
            changeToolBarIconsSize(widget, !large);
            changeToolButtonsIconsSize(widget, !large);
        }

        SettingsDialogRun run(&window, mainBar, &compare);
        SettingsDialog dialog;
        run.fill(&dialog);
        // The box shows the old setting, the opposite of the row's value, before it is switched.
        QCOMPARE(isChecked(&dialog, "LargeIconsCheck"), !large);
        check(&dialog, "LargeIconsCheck", large);
        run.apply(&dialog);

        QCOMPARE(largeToolIcons(), large);
        // The main toolbar has its own pair of sizes: 32 for large and 24 for small, where the
        // views use 24 and 16.
        QCOMPARE(mainBar->iconSize(), large ? QSize(32, 32) : QSize(24, 24));
        QVERIFY(allAre(toolBarSizes(cards), after));
        QVERIFY(allAre(toolBarSizes(sessions->container), after));
        QCOMPARE(child<QToolButton>(sessions->container, "AddNoteToExperimentButton")->iconSize(),
            after);
        QVERIFY(allAre(toolBarSizes(viewer), after));
        // The finger window inside the main window and the one standing alone are held to the same
        // result, for their toolbars and for the buttons in the parameter panel.
        for (ViewFingerWindow* each : {finger, &ownFinger}) {
            QVERIFY(allAre(toolBarSizes(each), after));
            QVERIFY(
                allAre(toolButtonSizes(child<QWidget>(each, "FingerParamsToolbarWidget")), after));
        }
        QVERIFY(allAre(toolBarSizes(&compare), after));
        QVERIFY(allAre(toolButtonSizes(child<QWidget>(&compare, "TopViewWidget")), after));
        QVERIFY(allAre(toolButtonSizes(child<QWidget>(&compare, "EnTopWidget")), after));

        // The counterpart to the finger window: a viewer or other widget outside the main window
        // is left as it was.
        QVERIFY(allAre(toolBarSizes(&ownViewer), before));
        QVERIFY(allAre(toolBarSizes(&ownWindow), before));
    }

    // The views that follow the stored options reload them; a view with options of its own
    // (the capture screen's live plots) keeps them.
    void followingViewsReload()
    {
        QMainWindow window;
        auto* central = new QWidget(&window);
        window.setCentralWidget(central);
        auto* energy = new EnergyWindow(central, nullptr);
        auto* resultPlots = new MultiPlotWidget(central);
        resultPlots->loadFromConfig(PlotGroup);
        auto* livePlots = new MultiPlotWidget(central);
        // 21 is neither the stored 9 nor the chosen 14, so a reload from the wrong group would be
        // noticed. Saving and then loading gives the view its options from its own group.
        livePlots->setFontSize(21);
        livePlots->saveToConfig(LiveGroup);
        livePlots->loadFromConfig(LiveGroup);
        CompareWindow compare;
        ChakraWidget* compareChakras = compare.findChild<ChakraWidget*>();
        QVERIFY(compareChakras);
        // The view starts with the option off, so finding it on later proves that it was reloaded.
        QVERIFY(!energy->chakraWidget()->onlyCenters());

        SettingsDialogRun run(&window, nullptr, &compare);
        SettingsDialog dialog;
        run.fill(&dialog);
        chooseViewOptions(&dialog);
        run.apply(&dialog);

        // One view lies below the main window and the other in the separate compare window; both
        // have to follow.
        for (ChakraWidget* reloaded : {energy->chakraWidget(), compareChakras}) {
            QVERIFY(reloaded->onlyCenters());
            QVERIFY(reloaded->simpleView());
        }
        verifyChosenPlotOptions(*resultPlots);
        QCOMPARE(livePlots->getFontSize(), 21);
    }

    // The dialog shows the options in force, also beside open views that hold others (a
    // chakra view that never loads them, live plots with their own), and OK without a change
    // leaves every option the dialog holds, and the whole settings file, as it was.
    void okWithoutChangesChangesNothing_data()
    {
        QTest::addColumn<bool>("turned");
        QTest::newRow("every option away from its default") << true;
        QTest::newRow("every option at its default") << false;
    }

    void okWithoutChangesChangesNothing()
    {
        QFETCH(bool, turned);
        ThemeManager* themes = ThemeManager::instance();
        // The two rows use opposite values for each of these switches. With turned set, the theme
        // is manual and dark, icons are large and both chakra options are stored as false.
        themes->setAutoTheme(!turned);
        themes->setDarkTheme(turned);
        setLargeToolIcons(turned);
        storeChakraOptions(!turned, !turned);
        {
            // Loads the stored plot options before changing them, so the row that changes nothing
            // saves back what was there.
            MultiPlotWidget stored;
            stored.loadFromConfig(PlotGroup);
            if (turned) {
                stored.setLabelColor(QColor(12, 34, 56));
                stored.setBlockColor(QColor(200, 100, 50));
                stored.setFontSize(13);
                stored.setGraduation(6);
                stored.setPrecission(4);
                // Flipping the loaded value guarantees a difference without needing to know what
                // it was.
                stored.setShowSeconds(!stored.getShowSeconds());
                stored.setShowPoints(!stored.getShowPoints());
            }
            stored.saveToConfig(PlotGroup);
        }
        // Takes a snapshot of the dialog's options as text, so one map comparison covers them all.
        // The icon size is read through its own function.
        const auto held = [] {
            QMap<QString, QString> values;
            AppConfig* config = AppConfig::instance();
            for (const char* key :
                {"theme/auto", "theme/dark", "chakrawidget/onlyCenters", "chakrawidget/simpleview",
                    "plots/LabelColor", "plots/BlockColor", "plots/FontSize", "plots/Graduation",
                    "plots/Precission", "plots/ShowSeconds", "plots/ShowPoints"})
                values.insert(QLatin1String(key), config->value(QLatin1String(key)).toString());
            values.insert(QStringLiteral("large icons"), QString::number(largeToolIcons()));
            return values;
        };
        // sync() writes pending changes out before the bytes are read. A file that cannot be
        // opened gives an empty array.
        const auto file = [] {
            AppConfig::instance()->sync();
            QFile settings(getSettingsFileName());
            return settings.open(QIODevice::ReadOnly) ? settings.readAll() : QByteArray();
        };
        // Taken before any view exists, so it holds only what the setup above stored.
        const QMap<QString, QString> before = held();

        QMainWindow window;
        auto* mainBar = window.addToolBar(QStringLiteral("main"));
        auto* central = new QWidget(&window);
        window.setCentralWidget(central);
        // Found first below the window, with other options than those in force.
        auto* bare = new ChakraWidget(central);
        // The stored chakra options are the negation of turned, so this view always holds the
        // opposite. Filling the dialog from it would make OK write wrong values.
        bare->setOnlyCenters(turned);
        bare->setSimpleView(turned);
        auto* livePlots = new MultiPlotWidget(central);
        livePlots->setFontSize(21);
        livePlots->setLabelColor(Qt::magenta);
        livePlots->saveToConfig(LiveGroup);
        livePlots->loadFromConfig(LiveGroup);
        auto* energy = new EnergyWindow(central, nullptr);
        auto* resultPlots = new MultiPlotWidget(central);
        resultPlots->loadFromConfig(PlotGroup);
        CompareWindow compare;
        // Taken only now because saving the live plots above adds to the file; the comparison must
        // cover the dialog run alone.
        const QByteArray withViews = file();
        // Shows that the file was really read. If opening failed both times, two empty arrays
        // would compare equal.
        QVERIFY(withViews.contains("[plots]"));

        bool shown = false;
        // The callback has to be set up before the dialog runs, because the modal call returns
        // only when the dialog closes. The flag proves that the callback ran.
        whenModal<SettingsDialog>([&shown](SettingsDialog* dialog) {
            shown = true;
            child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        });
        runSettingsDialog(&window, mainBar, &compare);
        QVERIFY(shown);

        QCOMPARE(held(), before);
        QCOMPARE(file(), withViews);
        // The following views still show the stored value, not the opposite one held by the bare
        // view.
        QCOMPARE(energy->chakraWidget()->onlyCenters(), !turned);
        QCOMPARE(compare.findChild<ChakraWidget*>()->onlyCenters(), !turned);
        QCOMPARE(
            resultPlots->getFontSize(), before.value(QStringLiteral("plots/FontSize")).toInt());
        QCOMPARE(livePlots->getFontSize(), 21);
    }

    void viewClosedWhileTheDialogRunsStillStoresTheChoice()
    {
        QMainWindow window;
        auto* chakras = new ChakraWidget(&window);
        auto* plots = new MultiPlotWidget(&window);
        SettingsDialogRun run(&window, nullptr, nullptr);
        SettingsDialog dialog;
        run.fill(&dialog);
        chooseViewOptions(&dialog);
        // The views go away between filling and applying, as when a window closes under an open
        // dialog. Applying must not depend on views that were there at fill time, and must still
        // store the choices.
        delete chakras;
        delete plots;
        run.apply(&dialog);

        ChakraWidget stored;
        stored.loadFromConfig(ChakraGroup);
        QVERIFY(stored.onlyCenters());
        MultiPlotWidget storedPlots;
        storedPlots.loadFromConfig(PlotGroup);
        verifyChosenPlotOptions(storedPlots);
    }

    void onlyOkApplies_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("ok") << true;
        QTest::newRow("cancel") << false;
    }

    void onlyOkApplies()
    {
        QFETCH(bool, ok);
        QMainWindow window;
        auto* mainBar = window.addToolBar(QStringLiteral("main"));
        // Sets the small size outright, so that Cancel has a known 24 to keep and OK a visible
        // change to 32.
        mainBar->setIconSize(QSize(24, 24));
        auto* plots = new MultiPlotWidget(&window);
        plots->loadFromConfig(PlotGroup);

        bool shown = false;
        // The same choices are made in both rows; only the button pressed at the end differs.
        whenModal<SettingsDialog>([&shown, ok](SettingsDialog* dialog) {
            shown = true;
            check(dialog, "ManualThemeRadio", true);
            check(dialog, "DarkThemeRadio", true);
            check(dialog, "LargeIconsCheck", true);
            chooseViewOptions(dialog);
            auto* buttons = child<QDialogButtonBox>(dialog, "buttonBox");
            buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        runSettingsDialog(&window, mainBar, nullptr);
        QVERIFY(shown);
        // The dialog must not stay behind as a child of the window once the call has returned.
        QVERIFY(!window.findChild<SettingsDialog*>());

        ThemeManager* themes = ThemeManager::instance();
        // init() left the theme automatic and light. OK must turn that into manual and dark, while
        // Cancel must keep it, hence the plain and negated flag.
        QCOMPARE(themes->autoTheme(), !ok);
        QCOMPARE(themes->dark(), ok);
        QCOMPARE(largeToolIcons(), ok);
        QCOMPARE(mainBar->iconSize(), ok ? QSize(32, 32) : QSize(24, 24));
        ChakraWidget stored;
        stored.loadFromConfig(ChakraGroup);
        QCOMPARE(stored.onlyCenters(), ok);
        if (ok) {
            // After OK the open plots must have reloaded, not just the stored group.
            verifyChosenPlotOptions(*plots);
        } else {
            // After Cancel both the open view and the stored group must still have the values from
            // init().
            QCOMPARE(plots->getFontSize(), 9);
            MultiPlotWidget storedPlots;
            storedPlots.loadFromConfig(PlotGroup);
            QCOMPARE(storedPlots.getFontSize(), 9);
            QCOMPARE(storedPlots.getLabelColor(), QColor(Qt::blue));
        }
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
GLIMORA_TEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"

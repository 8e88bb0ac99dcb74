#include "app/appconfig.h"
#include "app/appenginewidgets.h"
#include "app/applicationattributes.h"
#include "app/ellipse.h"
#include "app/languagesource.h"
#include "app/thememanager.h"
#include "app/utils.h"
#include "app/utilsgui.h"
#include "capture/capturesettingsdialog.h"
#include "capture/deviceconfigform.h"
#include "capture/deviceinfodialog.h"
#include "capture/newexpwindow.h"
#include "capture/selectdevicedialog.h"
#include "device/devicecontroller.h"
#include "device/deviceparameterseditor.h"
#include "device/deviceparametersmodel.h"
#include "device/tunedevicedialog.h"
#include "lists/cardsjsonmodel.h"
#include "lists/labeljsonmodel.h"
#include "reports/customprintpreviewdialog.h"
#include "reports/editdocumentwindow.h"
#include "reports/fullreportoptionsdialog.h"
#include "reports/pageoptionsdialog.h"
#include "reports/resizeimagedialog.h"
#include "results/exportfingerparamsdialog.h"
#include "results/propertiesdialog.h"
#include "results/singleexperimentwindow.h"
#include "results/viewexpwidget.h"
#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"
#include "server/logindialog.h"
#include "shell/cardeditdialog.h"
#include "shell/cardlabelsdialog.h"
#include "shell/editcardlabeldialog.h"
#include "shell/editimagewindow.h"
#include "shell/editofflineexpdialog.h"
#include "shell/explastwidget.h"
#include "shell/explistwidget.h"
#include "shell/exprecvwidget.h"
#include "shell/mainwindow.h"
#include "shell/settingsdialog.h"
#include "shell/videolistwindow.h"
#include "timeseries/addlabeldialog.h"
#include "timeseries/labelsdialog.h"
#include "timeseries/labelsintervaldialog.h"
#include "timeseries/monstatwindow.h"
#include "timeseries/multiplotwidget.h"
#include "timeseries/serieswindow.h"
#include "tools/calcscriptwindow.h"
#include "tools/viewlogswindow.h"
#include "widgets/loneplotscaledialog.h"
#include "widgets/paramsexportdialog.h"
#include "widgets/selectdirdialog.h"

#include "../results/resultstestsupport.h"
#include "../shell/mainwindowtestsupport.h"
#include "../shell/screenshotsupport.h"
#include "windowfit.h"

#include <QAbstractAnimation>
#include <QActionGroup>
#include <QDir>
#include <QPrinter>
#include <QScreen>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>
#include <utility>

using namespace MainWindowTestSupport;

namespace {

// One state of a window to look at: how to get there from the window as it was opened.
struct Step
{
    QString name;
    std::function<void(QWidget*)> enter;
};

// A window of the program: how to open it (shown at its default size) and the states to look
// at; the window is deleted after its last state.
struct WindowCase
{
    QString name;
    std::function<QWidget*(FakeService&)> open;
    QVector<Step> steps;
};

// The language of this run: GLIMORA_FIT_LANGUAGE ("en", "de", ...).
QString language()
{
    const QString code = qEnvironmentVariable("GLIMORA_FIT_LANGUAGE");
    return code.isEmpty() ? QStringLiteral("en") : code;
}

// The screen of this run: GLIMORA_FIT_SCREEN ("1024x600"), the small screen when unset.
QSize screenSize()
{
    const QStringList parts = qEnvironmentVariable("GLIMORA_FIT_SCREEN").split(QLatin1Char('x'));
    if (parts.size() != 2)
        return WindowFit::SmallScreen;
    return QSize(parts.at(0).toInt(), parts.at(1).toInt());
}

// The themes of this run: GLIMORA_FIT_THEMES ("light", "dark" or both, the default).
QVector<bool> themes()
{
    const QString names = qEnvironmentVariable("GLIMORA_FIT_THEMES");
    QVector<bool> dark;
    if (names.isEmpty() || names.contains(QLatin1String("light")))
        dark << false;
    if (names.isEmpty() || names.contains(QLatin1String("dark")))
        dark << true;
    return dark;
}

bool useLanguage(const QString& code)
{
    AppEngineWidgets* engine = AppEngineWidgets::instance();
    const QVector<LanguageItem*> languages = engine->getLanguagesVector();
    for (int i = 0; i < languages.size(); ++i) {
        if (languages.at(i)->locale() == code) {
            engine->setCurrentLangIndex(i);
            return engine->getCurrentLangIndex() == i;
        }
    }
    return false;
}

// Tells whether anything moved, sized, styled, showed or hid a widget of the window since it
// was last asked: the events that layouts, polish and the widgets' keepers act on. It counts
// every event handed out as well, so that the posted ones can be handed out until none is left.
class LayoutWatch : public QObject
{
public:
    explicit LayoutWatch(QWidget* window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }

    ~LayoutWatch() override { qApp->removeEventFilter(this); }

    bool changedSinceAsked() { return std::exchange(m_changed, false); }
    // The widget and the event of the last change, for a window that does not settle.
    QString lastChange() const { return m_last; }

    // Hands out the posted events, and those they post in turn, until a round hands out none;
    // false when they keep coming (a transfer on its way, say).
    bool drainPosted()
    {
        for (int round = 0; round < 100; ++round) {
            const quint64 before = m_delivered;
            QCoreApplication::sendPostedEvents();
            if (m_delivered == before)
                return true;
        }
        return false;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        ++m_delivered;
        if (!m_changed && watched->isWidgetType() && moves(event->type())) {
            const auto* widget = static_cast<QWidget*>(watched);
            m_changed = widget == m_window || m_window->isAncestorOf(widget);
            if (m_changed) {
                m_last = QStringLiteral("%1 %2").arg(
                    WindowFit::widgetPath(widget), QString::number(int(event->type())));
            }
        }
        return false;
    }

private:
    static bool moves(QEvent::Type type)
    {
        switch (type) {
        case QEvent::LayoutRequest:
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Polish:
        case QEvent::PolishRequest:
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::ContentsRectChange:
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved:
        case QEvent::ActionAdded:
        case QEvent::ActionChanged:
        case QEvent::ActionRemoved:
            return true;
        default:
            return false;
        }
    }

    const QWidget* m_window;
    // Until the first look, whatever came before is taken as a change.
    bool m_changed = true;
    quint64 m_delivered = 0;
    QString m_last;
};

// Whether the window waits for nothing: no list waits for the service, no table for the page
// size of its new height, no session document of a list's current row is on its way, no
// animation runs and no one-shot timer of its own is still to come (a last layout pass, say).
bool idle(const QWidget* window)
{
    for (const QAbstractAnimation* animation : window->findChildren<QAbstractAnimation*>()) {
        if (animation->state() == QAbstractAnimation::Running)
            return false;
    }
    if (TestSupport::oneShotPending(window))
        return false;
    for (const JSONModel* model : window->findChildren<JSONModel*>()) {
        if (model->queuedRequests() > 0 || model->isBusy())
            return false;
    }
    DownloadSource* documents = ContentSourceManager::instance()->getDownloadSource(
        ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    for (const JSONTableView* table : window->findChildren<JSONTableView*>()) {
        const int current = table->currentId();
        if (table->pageSizePending()
            || (documents && current >= 0 && documents->isDownloading(current)))
            return false;
    }
    return true;
}

// Lets the window settle, whatever the machine's speed: the window system has told every
// geometry it gave, no posted event is left, nothing the window waits for is on its way, and
// a whole round of the event loop (timers, the window system, the service's answers) and the
// events it posted changed no widget of it. Empty then; otherwise what kept changing.
QString settle(QWidget* window)
{
    LayoutWatch watch(window);
    const bool settled = QTest::qWaitFor(
        [&watch, window] {
            QGuiApplication::sync();
            return watch.drainPosted() && !watch.changedSinceAsked() && idle(window);
        },
        TestSupport::PatienceMs);
    if (settled)
        return QString();
    return idle(window)
        ? watch.lastChange()
        : QStringLiteral(
            "still waiting for a list, a page size, a document, an animation or a timer");
}

template<typename T>
T* shown(T* window, QSize size = QSize())
{
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    if (size.isValid())
        window->resize(size);
    // No window manager runs on the test screen: a window that asks to be maximized is seen
    // as it opens where maximizing is not carried out.
    window->show();
    (void)QTest::qWaitForWindowExposed(window);
    return window;
}

void trigger(QWidget* window, const char* action)
{
    if (auto* found = window->findChild<QAction*>(QLatin1String(action)))
        found->trigger();
}

void clickButton(QWidget* window, const char* name)
{
    if (auto* button = window->findChild<QAbstractButton*>(QLatin1String(name)))
        button->click();
}

// The page actions of the session window's tool bar (one exclusive group).
QList<QAction*> pageActions(QWidget* window)
{
    QList<QAction*> pages;
    if (auto* bar = window->findChild<QToolBar*>(QStringLiteral("mainToolBar"))) {
        for (QAction* action : bar->actions()) {
            if (action->isVisible() && action->isCheckable() && action->actionGroup()
                && action->actionGroup()->isExclusive())
                pages << action;
        }
    }
    return pages;
}

// The main window's capture screen for another kind of capture: the one shown is cancelled
// (back on the database page with its person chosen) and the action starts the next.
Step captureStep(const char* name, const char* action)
{
    return {QStringLiteral("capture-%1").arg(QLatin1String(name)), [action](QWidget* window) {
                if (auto* screen = window->findChild<QWidget*>(QStringLiteral("NewExpWidget")))
                    QMetaObject::invokeMethod(screen, "onCancelButtonClicked");
                trigger(window, "actionDatabase");
                trigger(window, action);
            }};
}

// A view of the comparison of two full scans.
Step compareStep(const char* name, const char* action)
{
    return {QStringLiteral("compared-%1").arg(QLatin1String(name)), [action](QWidget* window) {
                if (auto* comparison = window->findChild<CompareWindow*>())
                    trigger(comparison, action);
            }};
}

// The session window of a fixture document, on each of its pages.
WindowCase sessionWindow(const char* fixture, int pages)
{
    const QString name = QLatin1String(fixture);
    WindowCase result {QStringLiteral("Session-%1").arg(name),
        [name](FakeService&) -> QWidget* {
            SingleExperimentWindow* window = shown(SingleExperimentWindow::open(
                ResultsTest::sessionCopy(QStringLiteral("%1.gmd").arg(name))));
            if (window) {
                (void)QTest::qWaitFor(
                    [window] { return window->viewer()->currentWindow() != nullptr; },
                    TestSupport::PatienceMs);
            }

            return window;
        },
        {{QStringLiteral("first"), [](QWidget*) {}}}};
    for (int i = 0; i < pages; ++i) {
        result.steps << Step {QStringLiteral("page%1").arg(i + 1), [i](QWidget* window) {
                                  const QList<QAction*> actions = pageActions(window);
                                  if (i < actions.size())
                                      actions.at(i)->trigger();
                              }};
    }
    return result;
}

// A dialog or window made by its default constructor.
template<typename T>
WindowCase plain(const char* name)
{
    return {QLatin1String(name), [](FakeService&) -> QWidget* { return shown(new T()); }, {}};
}

QVector<WindowCase> windowCases()
{
    QVector<WindowCase> cases;
    cases << WindowCase {QStringLiteral("MainWindow"),
        [](FakeService& service) -> QWidget* {
            const Seed seed = seedLists(service);
            signIn(accountInfo(service));
            const QString cache = ContentSourceManager::instance()
                                      ->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE)
                                      ->getCacheDir();
            QFile::remove(cache + QStringLiteral("off_1.gmd"));
            QFile::copy(TestSupport::dataPath(QStringLiteral("document/offline_fullscan.gmd")),
                cache + QStringLiteral("off_1.gmd"));
            auto* window = new MainWindow();
            window->setProperty("annaId", seed.anna);
            window->setProperty("annaSessions", QVariant::fromValue(seed.annaSessions));
            window->show();
            (void)QTest::qWaitForWindowExposed(window);
            const CardsJSONModel& cards = *window->cardList()->cardsModel;
            (void)QTest::qWaitFor(
                [&cards] { return cards.getNumLines() > 0; }, TestSupport::PatienceMs);
            return window;
        },
        {{QStringLiteral("database"),
             [](QWidget* widget) {
                 auto* window = static_cast<MainWindow*>(widget);
                 CardListWidget* cards = window->cardList();
                 ScreenshotSupport::waitRows(*cards->cardsModel);
                 ScreenshotSupport::selectRow(cards->cardsTable,
                     cards->cardsModel->getRowById(window->property("annaId").toInt()));
                 ScreenshotSupport::waitRows(*window->databaseSessions()->model);
                 ScreenshotSupport::selectRow(window->databaseSessions()->table, 0);
                 (void)QTest::qWaitFor(
                     [window] {
                         return window->findChild<QWidget*>(QStringLiteral("EnergyWindow"));
                     },
                     TestSupport::PatienceMs);
             }},
            // The environment series (the seed's third session of Anna) in the viewer beside
            // the lists, whose tool bar is the widest of the session windows.
            {QStringLiteral("database-series"),
                [](QWidget* widget) {
                    auto* window = static_cast<MainWindow*>(widget);
                    const QVector<int> sessions
                        = window->property("annaSessions").value<QVector<int>>();
                    ScreenshotSupport::selectRow(window->databaseSessions()->table,
                        window->databaseSessions()->model->getRowById(sessions.value(2)));
                    (void)QTest::qWaitFor(
                        [window] {
                            const auto* series
                                = window->findChild<QWidget*>(QStringLiteral("MonWindow"));
                            return series && series->isVisible();
                        },
                        TestSupport::PatienceMs);
                }},
            {QStringLiteral("recent"),
                [](QWidget* widget) {
                    auto* window = static_cast<MainWindow*>(widget);
                    trigger(window, "actionRecent");
                    ScreenshotSupport::waitRows(*window->recentSessions()->model);
                    ScreenshotSupport::selectRow(window->recentSessions()->table, 0);
                }},
            {QStringLiteral("received"),
                [](QWidget* widget) {
                    auto* window = static_cast<MainWindow*>(widget);
                    trigger(window, "actionReceived");
                    ScreenshotSupport::waitRows(*window->receivedSessions()->model);
                    ScreenshotSupport::selectRow(window->receivedSessions()->table, 0);
                }},
            {QStringLiteral("upload"), [](QWidget* window) { trigger(window, "actionUpload"); }},
            {QStringLiteral("video"), [](QWidget* window) { trigger(window, "actionVideo"); }},
            {QStringLiteral("tracker"), [](QWidget* window) { trigger(window, "actionTracker"); }},
            {QStringLiteral("compare"), [](QWidget* window) { trigger(window, "actionCompare"); }},
            {QStringLiteral("compare-chosen"),
                [](QWidget* widget) {
                    auto* window = static_cast<MainWindow*>(widget);
                    const QVector<int> sessions
                        = window->property("annaSessions").value<QVector<int>>();
                    ScreenshotSupport::chooseForComparison(
                        *window, sessions.value(0), sessions.value(4));
                }},
            {QStringLiteral("compared"),
                [](QWidget* widget) {
                    ScreenshotSupport::compareChosen(*static_cast<MainWindow*>(widget));
                }},
            compareStep("energy", "actionEnergy_field"), compareStep("chakras", "actionChakras"),
            compareStep("analysis", "actionAnalysis"), compareStep("diagram", "actionDiagram_S"),
            compareStep("balance", "actionBalance"), compareStep("fingers", "actionFingers"),
            compareStep("graphs", "actionGraphs"), compareStep("doshas", "actionDoshas"),
            {QStringLiteral("capture"),
                [](QWidget* window) {
                    trigger(window, "actionDatabase");
                    trigger(window, "actionNewEnergyField");
                }},
            captureStep("stress", "actionNewParameters"),
            captureStep("onefinger", "actionNewOneFingerScan"),
            captureStep("environment", "actionNewEnv"),
            captureStep("calibration", "actionCalibration")}};
    cases << WindowCase {QStringLiteral("MainWindow-serviceDown"),
        [](FakeService& service) -> QWidget* {
            seedLists(service);
            signIn(accountInfo(service));
            service.close();
            auto* window = shown(new MainWindow());
            settle(window);
            return window;
        },
        {}};
    cases << sessionWindow("fullscan", 13) << sessionWindow("stresstest", 0)
          << sessionWindow("environment", 0) << sessionWindow("onefinger", 0)
          << sessionWindow("meditation", 0) << sessionWindow("beforeafter", 0)
          << sessionWindow("calibration", 0);
    // The statistics over the environment session, every plot shown as a user may choose.
    cases << WindowCase {QStringLiteral("MonStat-environment"),
        [](FakeService&) -> QWidget* {
            std::unique_ptr<SingleExperimentWindow> session(SingleExperimentWindow::open(
                ResultsTest::sessionCopy(QStringLiteral("environment.gmd"))));
            if (!session)
                return nullptr;
            (void)QTest::qWaitFor(
                [&session] { return session->viewer()->currentWindow() != nullptr; }, 10000);
            auto* series = qobject_cast<SeriesWindow*>(session->viewer()->currentWindow());
            if (!series)
                return nullptr;
            MultiPlotWidget* plots = series->plotWidget();
            for (int i = 0; i < plots->plotCount(); ++i)
                plots->setVisiblePlot(i, true, true);
            auto* dialog = new MonStatwindow();
            dialog->loadFrom(plots);
            return shown(dialog);
        },
        {}};
    // The offline capture window, one per kind of capture: a capture once begun stays there.
    const struct
    {
        const char* name;
        const char* button;
    } offlineCaptures[] = {{"fullscan", "FullScanButton"}, {"stress", "QuickScanButton"},
        {"onefinger", "OneFingerScanButton"}, {"environment", "CorvaneButton"},
        {"calibration", "CalibrationButton"}};
    for (const auto& capture : offlineCaptures) {
        const char* button = capture.button;
        cases << WindowCase {QStringLiteral("OfflineCapture-%1").arg(QLatin1String(capture.name)),
            [button](FakeService&) -> QWidget* {
                auto* window = shown(new NewExperimentWindow());
                if (auto* name = window->findChild<QLineEdit*>(QStringLiteral("InfoNameEdit")))
                    name->setText(QStringLiteral("Anna Berg"));
                clickButton(window, button);
                return window;
            },
            {}};
    }
    cases << WindowCase {QStringLiteral("Login"),
        [](FakeService&) -> QWidget* {
            static ServerTestSupport::MemoryPasswordStore store;
            return shown(new LoginDialog(nullptr, &store, AppEngineWidgets::instance()));
        },
        {}};
    cases << WindowCase {QStringLiteral("CardEdit"),
        [](FakeService&) -> QWidget* {
            auto* model = new CardsJSONModel();
            auto* dialog = shown(new cardEditDialog(model, -1));
            model->setParent(dialog);
            return dialog;
        },
        {}};
    cases << WindowCase {QStringLiteral("CardLabels"),
        [](FakeService& service) -> QWidget* {
            service.lists().addSampleLabels();
            auto* model = new LabelJSONModel();
            auto* dialog = shown(new cardLabelsDialog(model));
            model->setParent(dialog);
            model->refreshData();
            return dialog;
        },
        {}};
    cases << WindowCase {QStringLiteral("ExportFingerParams"),
        [](FakeService&) -> QWidget* {
            return shown(new ExportFingerParamsDialog(
                {QStringLiteral("Liver"), QStringLiteral("Kidney"), QStringLiteral("Heart")}));
        },
        {}};
    cases << WindowCase {QStringLiteral("DeviceInfo"),
        [](FakeService&) -> QWidget* {
            return shown(
                new DeviceInfoDialog(QStringLiteral("FT232R"), QStringLiteral("ZC-0042-1187")));
        },
        {}};
    cases << WindowCase {QStringLiteral("ResizeImage"),
        [](FakeService&) -> QWidget* {
            return shown(new ResizeImageDialog(nullptr, QSize(800, 600)));
        },
        {}};
    cases << WindowCase {QStringLiteral("FullReportOptions"),
        [](FakeService&) -> QWidget* {
            return shown(new FullReportOptionsDialog(nullptr, QStringLiteral("fullscan")));
        },
        {}};
    cases << WindowCase {QStringLiteral("CalcScript"),
        [](FakeService&) -> QWidget* { return shown(new CalcScriptWindow(QStringList())); }, {}};
    cases << WindowCase {QStringLiteral("EditImage"),
        [](FakeService&) -> QWidget* {
            QImage picture(320, 240, QImage::Format_Indexed8);
            createGrayscalePalette(picture);
            picture.fill(180u);
            auto* window = new EditImageWindow();
            window->setImage(picture, Ellipse());
            return shown(window);
        },
        {}};
    cases << WindowCase {QStringLiteral("ReportEditor"),
        [](FakeService&) -> QWidget* {
            auto* window = new EditDocumentWindow(QStringLiteral("windowfit"));
            window->loadHtml(QStringLiteral("<h1>Anna Berg</h1><p>Energy 4.27</p>"),
                QStringLiteral("Anna Berg"));
            return shown(window);
        },
        {}};
    cases << WindowCase {QStringLiteral("PrintPreview"),
        [](FakeService&) -> QWidget* {
            auto* printer = new QPrinter();
            auto* dialog = new CustomPrintPreviewDialog(printer);
            dialog->setCSVExport(true);
            QObject::connect(dialog, &QObject::destroyed, [printer] { delete printer; });
            QObject::connect(
                dialog, &CustomPrintPreviewDialog::paintPages, [](QPagedPaintDevice* target) {
                    QTextDocument report;
                    report.setHtml(QStringLiteral("<h1>Anna Berg</h1><p>Energy 4.27</p>"));
                    report.print(target);
                });
            return shown(dialog);
        },
        {}};
    cases << WindowCase {QStringLiteral("CameraParameters"),
        [](FakeService&) -> QWidget* {
            auto* editor = shown(new DeviceParametersEditor());
            (void)QTest::qWaitFor(
                [] { return DeviceController::instance()->parameters()->count() > 0; },
                TestSupport::PatienceMs);
            return editor;
        },
        {}};
    // Opened from the capture screen, it sizes its picture to the screen of the window it
    // belongs to.
    cases << WindowCase {QStringLiteral("CaptureSettings"),
        [](FakeService&) -> QWidget* {
            auto* owner = shown(new QWidget());
            auto* dialog = new CaptureSettingsDialog(owner);
            QObject::connect(dialog, &QObject::destroyed, owner, &QObject::deleteLater);
            dialog->addFPSStrings({QStringLiteral("1 sec"), QStringLiteral("5 sec")});
            return shown(dialog);
        },
        {{QStringLiteral("ellipse"), [](QWidget*) {}},
            {QStringLiteral("spectrum"), [](QWidget* dialog) {
                 if (auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("tabWidget")))
                     tabs->setCurrentWidget(
                         dialog->findChild<QWidget*>(QStringLiteral("SpectrumTab")));
             }}}};
    // As the capture screen opens it: at the camera chosen in the settings.
    cases << WindowCase {QStringLiteral("SelectDevice"),
        [](FakeService&) -> QWidget* {
            auto* dialog = new SelectDeviceDialog();
            const DeviceController* controller = DeviceController::instance();
            dialog->setPrefferedHardware(
                controller->prefferedHardware(), controller->prefferedHardwareName());
            return shown(dialog);
        },
        {}};
    cases << plain<SettingsDialog>("Settings") << plain<editCardLabelDialog>("EditCardLabel")
          << plain<EditOfflineExpDialog>("EditOfflineSession")
          << plain<VideoListWindow>("VideoList") << plain<ViewLogsWindow>("ViewLogs")
          << plain<PropertiesDialog>("Properties") << plain<AddLabelDialog>("AddLabel")
          << plain<LabelsIntervalDialog>("LabelsInterval") << plain<MonStatwindow>("MonStat")
          << plain<LabelsDialog>("Labels") << plain<DeviceConfigForm>("DeviceConfig")
          << plain<PageOptionsDialog>("PageOptions") << plain<TuneDeviceDialog>("TuneDevice")
          << plain<SelectDirDialog>("SelectDir") << plain<LonePlotScaleDialog>("PlotScale")
          << plain<ParamsExportDialog>("ParamsExport");
    // As the main window opens it: maximized.
    cases << WindowCase {QStringLiteral("ViewLogs-maximized"),
        [](FakeService&) -> QWidget* {
            auto* viewer = new ViewLogsWindow();
            viewer->setWindowState(Qt::WindowMaximized);
            return shown(viewer);
        },
        {}};
    return cases;
}

// The findings of every window, for the table at the end.
struct Tally
{
    QMap<QString, int> perWindow;
    QStringList lines;
};

Tally& tally()
{
    static Tally value;
    return value;
}

} // namespace

// Every window and dialog of the program in one language (GLIMORA_FIT_LANGUAGE), in the light
// and the dark theme, at its default and at its minimum size, filled with the fixture data:
// each text has room, nothing of one layout covers anything else, tab bars and tool bars show
// everything at the default size and no window needs more than a 1280 x 720 screen. Pictures
// of each window go to GLIMORA_FIT_SHOTS/<language>.
class TestWindowFit : public QObject
{
    Q_OBJECT

private:
    FakeService m_service;
    quint16 m_port = 0;
    QString m_shots;

    void look(QWidget* window, const QString& name, bool defaultSize, QStringList& found)
    {
        const QString size = defaultSize ? QStringLiteral("default") : QStringLiteral("minimum");
        const QString unsettled = settle(window);
        if (!unsettled.isEmpty())
            found << QStringLiteral("%1 [%2] unsettled: %3").arg(name, size, unsettled);
        WindowFit::Options options;
        options.defaultSize = defaultSize;
        // At its least size a window fits the smallest screen when it is shown on one; one that
        // sizes itself to its screen (a zoomed picture) keeps more on a larger screen.
        const QSize screen = QGuiApplication::primaryScreen()->availableSize();
        const bool smallest = screen.width() <= WindowFit::SmallestScreen.width()
            && screen.height() <= WindowFit::SmallestScreen.height();
        if (!defaultSize)
            options.room = smallest ? screen : WindowFit::SmallScreen.boundedTo(screen);
        else if (window->windowState() & Qt::WindowMaximized)
            options.room = screen;
        else
            options.room = WindowFit::SmallScreen.boundedTo(screen);
        for (const QString& line : WindowFit::findings(window, options))
            found << QStringLiteral("%1 [%2] %3").arg(name, size, line);
        // A picture of the default size; at the minimum only where something does not fit.
        if (!defaultSize && found.isEmpty())
            return;
        const QString file
            = QStringLiteral("%1/%2_%3_%4.png")
                  .arg(m_shots,
                      ThemeManager::instance()->dark() ? QStringLiteral("dark")
                                                       : QStringLiteral("light"),
                      QString(name).replace(QLatin1Char('/'), QLatin1Char('-')), size);
        // Little compression: the pictures are many and only looked at.
        if (!window->grab().save(file, "PNG", 80))
            qWarning("Can't write %s", qPrintable(file));
    }

    void lookBothSizes(QWidget* window, const QString& name, QStringList& found)
    {
        const QSize normal = window->size();
        look(window, name, true, found);
        window->resize(1, 1);
        look(window, name, false, found);
        window->resize(normal);
        settle(window);
    }

private slots:
    void initTestCase()
    {
        ResultsTest::tolerateWindowNoise();
        ShellTestSupport::tolerateWindowNoise();
        QVERIFY(ListsTestSupport::start(m_service));
        m_port = m_service.port();
        AppConfig::instance()->setValue(
            QStringLiteral("device/hardware"), QStringLiteral("Emulator"));
        ResultsTest::useFullAccount();
        AppEngineWidgets::instance();
        QVERIFY2(useLanguage(language()), qPrintable(language()));
        // The fixture account: every view, scan and add-on.
        signIn(accountInfo(m_service));
        const QString root = qEnvironmentVariable("GLIMORA_FIT_SHOTS");
        // The pictures of the small screen's run keep apart from the usual ones.
        const QString named = qEnvironmentVariable("GLIMORA_FIT_SCREEN");
        m_shots = (root.isEmpty() ? QDir::currentPath() : root) + QLatin1Char('/') + language()
            + (named.isEmpty() ? QString() : QLatin1Char('-') + named);
        QDir(m_shots).removeRecursively();
        QVERIFY(QDir().mkpath(m_shots));
        // The screen in its own pixels; the windows see it in the program's scaled ones.
        const QScreen* primary = QGuiApplication::primaryScreen();
        const QSize screen = (QSizeF(primary->size()) * primary->devicePixelRatio()).toSize();
        QVERIFY2(screen == screenSize(),
            qPrintable(QStringLiteral("screen %1x%2").arg(screen.width()).arg(screen.height())));
    }

    void cleanupTestCase()
    {
        QString table = QStringLiteral("\nWindow fit, language %1:\n").arg(language());
        for (auto it = tally().perWindow.cbegin(); it != tally().perWindow.cend(); ++it)
            table += QStringLiteral("  %1 %2\n").arg(it.key(), -40).arg(it.value());
        if (tally().perWindow.isEmpty())
            table += QStringLiteral("  every window fits\n");
        fprintf(stdout, "%s", qPrintable(table));
        QFile list(m_shots + QStringLiteral("/findings.txt"));
        if (list.open(QIODevice::WriteOnly | QIODevice::Text))
            list.write(tally().lines.join(QLatin1Char('\n')).toUtf8() + '\n');
        fflush(stdout);
        DeviceController::free();
        ListsTestSupport::stop();
        AppEngineWidgets::free();
    }

    void fits_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("index");
        const QVector<WindowCase> cases = windowCases();
        for (const bool dark : themes()) {
            for (int i = 0; i < cases.size(); ++i) {
                QTest::addRow("%s/%s", dark ? "dark" : "light", qPrintable(cases.at(i).name))
                    << dark << i;
            }
        }
    }

    void fits()
    {
        QFETCH(bool, dark);
        QFETCH(int, index);
        // The case of the unreachable service closes it; each case finds it again.
        m_service.close();
        if (!m_service.listen(m_port))
            QFAIL("The fake service can't listen");
        ThemeManager::instance()->setDarkTheme(dark);
        const WindowCase windowCase = windowCases().at(index);
        std::unique_ptr<QWidget> window(windowCase.open(m_service));
        QVERIFY(window);
        QStringList found;
        if (windowCase.steps.isEmpty())
            lookBothSizes(window.get(), windowCase.name, found);
        for (const Step& step : windowCase.steps) {
            step.enter(window.get());
            lookBothSizes(window.get(), windowCase.name + QLatin1Char('/') + step.name, found);
        }
        window.reset();
        for (const QString& line : qAsConst(found)) {
            ++tally().perWindow[(dark ? QStringLiteral("dark ") : QStringLiteral("light "))
                + line.section(QLatin1Char(' '), 0, 1)];
        }
        tally().lines << found;
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

// The windows are laid out as the program lays them out on this screen: scaled to its
// resolution as the program's attributes ask.
int main(int argc, char** argv)
{
    TestSupport::prepareEnvironment(argv[0]);
    setApplicationAttributes();
    QApplication app(argc, argv);
    TestWindowFit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return TestSupport::run(&test, argc, argv);
}
#include "tst_windowfit.moc"

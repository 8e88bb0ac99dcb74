// Opening a full-scan document in the session viewer (the document loaded, every page of the
// full-scan window filled, the current page painted once) against its baseline, loading the
// document alone.
// The paint is the program's own: the events the load posted run until the window has painted
// into its back buffer, so whatever the window leaves for later is measured too.
// "warm" reuses the viewer and its window, as the session list does from the second session
// on; otherwise each run builds a new viewer. "doc" 0 is the small test fixture, 1 a document
// of realistic size (1.4 MB). The light theme is applied, as the program does.
#include "app/appconfig.h"
#include "app/thememanager.h"
#include "app/utils.h"
#include "document/datafile.h"
#include "results/energywindow.h"
#include "results/viewexpwidget.h"
#include "server/userdata.h"

#include "benchsupport.h"
#include "fullscandocument.h"
#include "paintwatch.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSplitter>

#include <memory>

namespace {

QString document(const benchmark::State& state)
{
    return state.range(0) == 0 ? QStringLiteral(GLIMORA_FIXTURES "/document/fullscan.gmd")
                               : BenchSupport::fullScanPath();
}
const QSize WindowSize(1280, 800);

void useFullAccount()
{
    static const bool done = [] {
        AppConfig::instance()->load(getSettingsFileName());
        // Windows are styled as in the program: the style sheet is much of their cost.
        ThemeManager::instance()->init(
            QStringLiteral(":/theme"), QStringLiteral("light"), QStringLiteral("dark"));
        ThemeManager::instance()->setDarkTheme(false);
        QFile account(QStringLiteral(GLIMORA_FIXTURES "/server/service/account.json"));
        if (!account.open(QIODevice::ReadOnly))
            qFatal("cannot read the account fixture");
        UserData::instance()->load(QJsonDocument::fromJson(account.readAll()).object());
        return true;
    }();
    Q_UNUSED(done)
}

// Runs the posted events until the window has painted; false when it never does.
bool paintOnce(QWidget* window)
{
    PaintWatch watch;
    window->installEventFilter(&watch);
    for (int round = 0; round < 50 && !watch.painted; ++round)
        QCoreApplication::processEvents();
    window->removeEventFilter(&watch);
    return watch.painted;
}

void BM_LoadDocument(benchmark::State& state)
{
    const QString path = document(state);
    DataFile session;
    for (auto _ : state) {
        if (!session.load(path))
            state.SkipWithError("the document does not load");
    }
}
BENCHMARK(BM_LoadDocument)->ArgName("doc")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The baseline of each run is loading the same document, as BM_LoadDocument does.
void openInViewer(benchmark::State& state, bool warm)
{
    useFullAccount();
    const QString path = document(state);
    std::unique_ptr<QSplitter> host;
    ViewExpWidget* viewer = nullptr;
    const auto makeViewer = [&] {
        host = std::make_unique<QSplitter>();
        viewer = new ViewExpWidget;
        host->addWidget(viewer);
        host->resize(WindowSize);
        host->show();
    };
    if (warm) {
        makeViewer();
        viewer->loadFile(path, QString(), 0, QDate(), -1, QString());
    }
    DataFile session;
    BenchSupport::timeAgainstBaseline(
        state,
        [&] {
            if (!warm)
                makeViewer();
            // The loading page makes the same path load again.
            viewer->setLoadingProgress(QString(), QString());
            if (!viewer->loadFile(path, QString(), 0, QDate(), -1, QString()))
                state.SkipWithError("the viewer did not load the document");
            else if (!paintOnce(viewer->currentWindow()))
                state.SkipWithError("the window did not paint");
        },
        [&] {
            if (!session.load(path))
                state.SkipWithError("the document does not load");
        },
        [&] {
            // Closing the viewer of the run before is no part of opening, nor is what its
            // closing leaves to the event loop (deferred deletes, the settings written).
            if (warm)
                return;
            host.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        });
    // Both documents fill every page: the figures compare the same work.
    int pages = 0;
    if (auto* window = qobject_cast<EnergyWindow*>(viewer->currentWindow())) {
        for (const QAction* action : window->pageActions())
            pages += action->isVisible() ? 1 : 0;
    }
    state.counters["pages"] = pages;
}

void BM_OpenInViewer(benchmark::State& state)
{
    openInViewer(state, state.range(1) != 0);
}
BENCHMARK(BM_OpenInViewer)
    ->Apply(BenchSupport::withMin)
    ->ArgNames({"doc", "warm"})
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The first session of a viewer the program already holds: the session list makes its viewer
// (a child of its splitter, showing the loading page) with the main window, long before the
// user picks a session. Each run makes such a viewer and shows it, untimed, then times what
// the user waits for: the first session loaded into it, its window built, and painted.
void BM_FirstSessionInViewer(benchmark::State& state)
{
    useFullAccount();
    const QString path = document(state);
    std::unique_ptr<QSplitter> host;
    ViewExpWidget* viewer = nullptr;
    DataFile session;
    BenchSupport::timeAgainstBaseline(
        state,
        [&] {
            if (!viewer->loadFile(path, QString(), 0, QDate(), -1, QString()))
                state.SkipWithError("the viewer did not load the document");
            else if (!paintOnce(viewer->currentWindow()))
                state.SkipWithError("the window did not paint");
        },
        [&] {
            if (!session.load(path))
                state.SkipWithError("the document does not load");
        },
        [&] {
            host.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            host = std::make_unique<QSplitter>();
            viewer = new ViewExpWidget(host.get());
            host->addWidget(viewer);
            host->resize(WindowSize);
            host->show();
            viewer->setLoadingProgress(QString(), QString());
            paintOnce(viewer);
        });
}
BENCHMARK(BM_FirstSessionInViewer)
    ->Apply(BenchSupport::withMin)
    ->ArgName("doc")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// How much of a new viewer's open is the application style sheet's: the same open of the
// small fixture with "sheet" 1, an application style sheet without rules (the style-sheet
// style in force, nothing to match), and 2, no style sheet at all. The themes' sheet is
// restored afterwards.
void BM_OpenInViewerStyleSheet(benchmark::State& state)
{
    useFullAccount();
    const QString themeSheet = qApp->styleSheet();
    qApp->setStyleSheet(state.range(1) == 1 ? QStringLiteral(" ") : QString());
    openInViewer(state, false);
    qApp->setStyleSheet(themeSheet);
}
BENCHMARK(BM_OpenInViewerStyleSheet)
    ->Apply(BenchSupport::withMin)
    ->ArgNames({"doc", "sheet"})
    ->ArgsProduct({{0}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

} // namespace

GLIMORA_BENCHMARK_MAIN();

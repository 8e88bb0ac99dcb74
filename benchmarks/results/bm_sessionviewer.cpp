// Opening a full-scan document in the session viewer (the document loaded, every page of the
// full-scan window filled, the current page painted once) beside loading the document alone.
// "warm" reuses the viewer and its window, as the session list does from the second session
// on; otherwise each run builds a new viewer. "doc" 0 is the small test fixture, 1 a document
// of realistic size (1.4 MB).
#include "app/appconfig.h"
#include "app/utils.h"
#include "document/datafile.h"
#include "results/energywindow.h"
#include "results/viewexpwidget.h"
#include "server/userdata.h"

#include "benchsupport.h"
#include "fullscandocument.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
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
        QFile account(QStringLiteral(GLIMORA_FIXTURES "/server/service/account.json"));
        if (!account.open(QIODevice::ReadOnly))
            qFatal("cannot read the account fixture");
        UserData::instance()->load(QJsonDocument::fromJson(account.readAll()).object());
        return true;
    }();
    Q_UNUSED(done)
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

void BM_OpenInViewer(benchmark::State& state)
{
    useFullAccount();
    const QString path = document(state);
    const bool warm = state.range(1) != 0;
    QImage page(WindowSize, QImage::Format_ARGB32_Premultiplied);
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
    for (auto _ : state) {
        if (!warm)
            makeViewer();
        // The loading page makes the same path load again.
        viewer->setLoadingProgress(QString(), QString());
        if (!viewer->loadFile(path, QString(), 0, QDate(), -1, QString()))
            state.SkipWithError("the viewer did not load the document");
        QPainter painter(&page);
        host->render(&painter);
        painter.end();
        benchmark::DoNotOptimize(page.constBits());
    }
    // Both documents fill every page: the figures compare the same work.
    int pages = 0;
    if (auto* window = qobject_cast<EnergyWindow*>(viewer->currentWindow())) {
        for (const QAction* action : window->pageActions())
            pages += action->isVisible() ? 1 : 0;
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_OpenInViewer)
    ->ArgNames({"doc", "warm"})
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

} // namespace

GLIMORA_BENCHMARK_MAIN();

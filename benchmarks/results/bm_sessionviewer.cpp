// Opening the full-scan fixture in the session viewer (the document loaded, every page of the
// full-scan window filled, the current page painted once) beside loading the document alone.
// "warm" reuses the viewer and its window, as the session list does from the second session
// on; otherwise each run builds a new viewer.
#include "app/appconfig.h"
#include "app/utils.h"
#include "document/datafile.h"
#include "results/viewexpwidget.h"
#include "server/userdata.h"

#include "benchsupport.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSplitter>

#include <memory>

namespace {

const QString FullScan = QStringLiteral(GLIMORA_FIXTURES "/document/fullscan.gmd");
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
    DataFile session;
    for (auto _ : state) {
        if (!session.load(FullScan))
            state.SkipWithError("the fixture does not load");
    }
}
BENCHMARK(BM_LoadDocument)->Unit(benchmark::kMillisecond);

// Argument: 1 reuses the viewer.
void BM_OpenInViewer(benchmark::State& state)
{
    useFullAccount();
    const bool warm = state.range(0) != 0;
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
        viewer->loadFile(FullScan, QString(), 0, QDate(), -1, QString());
    }
    for (auto _ : state) {
        if (!warm)
            makeViewer();
        // The loading page makes the same path load again.
        viewer->setLoadingProgress(QString(), QString());
        if (!viewer->loadFile(FullScan, QString(), 0, QDate(), -1, QString()))
            state.SkipWithError("the viewer did not load the fixture");
        QPainter painter(&page);
        host->render(&painter);
        painter.end();
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_OpenInViewer)->ArgName("warm")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

GLIMORA_BENCHMARK_MAIN();

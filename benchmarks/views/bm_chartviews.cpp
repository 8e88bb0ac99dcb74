// Painting the chakra view and the sector diagram of the full-scan fixture into a 1,800 x 900
// picture, with their cached pictures kept (warm: every repaint after the first) or dropped
// before each paint (cold: a resize, a new session or a changed option).
#include "document/datafile.h"
#include "views/chakrawidget.h"
#include "views/chakrawidget_p.h"
#include "views/diagramwidget.h"
#include "views/diagramwidget_p.h"

#include "benchsupport.h"

#include <QImage>
#include <QPainter>

namespace {
const QSize PictureSize(1800, 900);

const DataFile& fullScan()
{
    static DataFile* file = [] {
        auto* f = new DataFile();
        if (!f->load(QStringLiteral(GLIMORA_FIXTURES "/fullscan.gmd")))
            qFatal("cannot load the full-scan fixture");
        return f;
    }();
    return *file;
}

enum ChakraLook { Simple = 0, Colour = 1, ColourCentres = 2 };

// Arguments: the look, 1 for warm caches.
void BM_PaintChakraView(benchmark::State& state)
{
    const auto look = ChakraLook(state.range(0));
    const bool warm = state.range(1) != 0;
    ChakraWidget view;
    view.setSimpleView(look == Simple);
    view.setOnlyCenters(look == ColourCentres);
    view.setShowBalance(true);
    view.setShowInfo(true);
    if (!view.load(&fullScan(), QStringLiteral("session")))
        state.SkipWithError("no chakra result");
    QImage image(PictureSize, QImage::Format_ARGB32_Premultiplied);
    const QRect target(QPoint(0, 0), PictureSize);
    ChakraWidgetPrivate* d = view.d();
    {
        QPainter painter(&image);
        d->paintTo(painter, target, false);
    }
    for (auto _ : state) {
        if (!warm)
            d->dropCaches();
        image.fill(Qt::white);
        QPainter painter(&image);
        d->paintTo(painter, target, false);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintChakraView)
    ->ArgNames({"look", "warm"})
    ->Args({Simple, 1})
    ->Args({Simple, 0})
    ->Args({Colour, 1})
    ->Args({Colour, 0})
    ->Args({ColourCentres, 1})
    ->Args({ColourCentres, 0})
    ->Unit(benchmark::kMillisecond);

// Arguments: 1 for the energy scale, 1 for a warm background cache.
void BM_PaintSectorDiagram(benchmark::State& state)
{
    const bool energy = state.range(0) != 0;
    const bool warm = state.range(1) != 0;
    DiagramWidget diagram(energy);
    diagram.setShowOptimal(true);
    if (!diagram.load(&fullScan(), QStringLiteral("first"), energy)
        || !diagram.load(&fullScan(), QStringLiteral("second"), energy))
        state.SkipWithError("no sector diagram");
    diagram.scaleDiagram(1, energy ? 1 : -1, 0.8);
    DiagramWidgetPrivate* d = diagram.d();
    d->selected = 0;
    QImage image(PictureSize, QImage::Format_ARGB32_Premultiplied);
    const QRect target(QPoint(0, 0), PictureSize);
    {
        QPainter painter(&image);
        d->paintTo(painter, target, false);
    }
    for (auto _ : state) {
        if (!warm)
            d->dropCache();
        image.fill(Qt::white);
        QPainter painter(&image);
        d->paintTo(painter, target, false);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintSectorDiagram)
    ->ArgNames({"energy", "warm"})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond);
} // namespace

GLIMORA_BENCHMARK_MAIN()

// Painting the energy-field view (three projections) and the ten-finger grid into a
// 1,800 x 900 picture from the full-scan fixture: warm (the caches hold what the last paint
// made) and cold (the caches emptied before every paint). "large" swaps the fixture's small
// pictures for ones of a camera's size.
#include "app/ellipse.h"
#include "app/utils.h"
#include "app/utilsgui.h"
#include "document/datafile.h"
#include "views/aurawidget.h"
#include "views/aurawidget_p.h"
#include "views/fingerpanel.h"
#include "views/fingersgridwidget.h"

#include "benchsupport.h"

#include <QGridLayout>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <memory>

namespace {

const QSize PictureSize(1800, 900);

// Warm and cold caches, with the fixture's pictures and with large ones.
void warmAndCold(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"cold", "large"})
        ->Args({0, 0})
        ->Args({1, 0})
        ->Args({0, 1})
        ->Args({1, 1})
        ->Unit(benchmark::kMillisecond);
}

const DataFile& fullScan()
{
    static DataFile* file = [] {
        auto* loaded = new DataFile();
        if (!loaded->load(QStringLiteral(GLIMORA_FIXTURES "/fullscan.gmd")))
            qFatal("cannot load the full-scan fixture");
        return loaded;
    }();
    return *file;
}

// A glow ring around the middle of the picture, as a camera frame or a body field looks.
QImage glowRing(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    if (format == QImage::Format_Indexed8)
        createGrayscalePalette(image);
    const double radius = std::min(width, height) * 0.3;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double d = std::hypot(x - width / 2.0, y - height / 2.0);
            const int v = std::max(0, int(230 - std::abs(d - radius) * 5)) + (x * 7 + y * 3) % 17;
            const int level = v < 30 ? 0 : std::min(v, 255);
            if (format == QImage::Format_Indexed8)
                image.setPixel(x, y, uint(level));
            else
                image.setPixel(x, y, level ? qRgb(level, 255 - level, 80) : qRgb(255, 255, 255));
        }
    }
    return image;
}

std::unique_ptr<AuraWidget> makeAura(bool large)
{
    auto view = std::make_unique<AuraWidget>();
    view->load(&fullScan(), QStringLiteral("full scan"));
    if (large) {
        const QPixmap field = QPixmap::fromImage(glowRing(500, 600, QImage::Format_RGB32));
        for (AuraImageInfo& image : view->d()->auraData[0].images) {
            image.oldPalettePixmap = field;
            image.newPalettePixmap = field;
            image.cx = 250;
            image.cy = 300;
            image.axisA = 160;
            image.axisB = 220;
        }
        view->d()->canvasSize = QSize(500, 600);
    }
    return view;
}

void emptyAuraCaches(AuraWidget& view)
{
    for (AuraImageInfo& image : view.d()->auraData[0].images) {
        image.cachedPixmap = QPixmap();
        image.silhouetteSize = QSize(-1, -1);
    }
}

// Arguments: 1 for cold caches, 1 for large pictures.
void BM_PaintAuraView(benchmark::State& state)
{
    const bool cold = state.range(0) != 0;
    auto view = makeAura(state.range(1) != 0);
    QImage picture(PictureSize, QImage::Format_ARGB32_Premultiplied);
    const QRect target(QPoint(0, 0), PictureSize);
    for (auto _ : state) {
        if (cold)
            emptyAuraCaches(*view);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        view->d()->paintTo(painter, target, false, true, view->imagePalette());
    }
}
BENCHMARK(BM_PaintAuraView)->Apply(warmAndCold);

// The ten panels in their grid cells of a 1,800 x 900 grid, painted as on screen.
struct Grid
{
    FingersGridWidget widget;
    QVector<QRect> cells;
};

std::unique_ptr<Grid> makeGrid(bool large)
{
    auto grid = std::make_unique<Grid>();
    grid->widget.setupQuorGrid(nullptr, nullptr);
    grid->widget.load(&fullScan(), false);
    if (large) {
        const QImage frame = glowRing(640, 480, QImage::Format_Indexed8);
        const auto spectrum = calcImageSpectrum(frame);
        for (FingerPanel* panel : grid->widget.getPanels()) {
            panel->setPicture(frame, spectrum, false, false);
            panel->ellipse()->set(320, 240, 150, 120, 0.2);
        }
    }
    grid->widget.resize(PictureSize);
    grid->widget.getLayout()->activate();
    for (FingerPanel* panel : grid->widget.getPanels()) {
        panel->setShowEllipse(true);
        panel->setShowContours(true);
        grid->cells.append(panel->geometry());
    }
    return grid;
}

// Arguments: 1 for cold caches, 1 for large pictures. The dark theme is the one with a
// cache (the palette picture made transparent); cold switches the palette before each paint.
void BM_PaintFingerGrid(benchmark::State& state)
{
    const bool cold = state.range(0) != 0;
    auto grid = makeGrid(state.range(1) != 0);
    QImage picture(PictureSize, QImage::Format_ARGB32_Premultiplied);
    const QVector<FingerPanel*>& panels = grid->widget.getPanels();
    bool oldPalette = false;
    for (auto _ : state) {
        if (cold) {
            oldPalette = !oldPalette;
            for (FingerPanel* panel : panels) {
                panel->setShowImagePalette(
                    oldPalette ? ImagePalette::IMAGE_OLD_PALETTE : ImagePalette::IMAGE_NEW_PALETTE);
            }
        }
        QPainter painter(&picture);
        for (int i = 0; i < panels.size(); ++i)
            panels.at(i)->paintTo(painter, grid->cells.at(i), true);
    }
}
BENCHMARK(BM_PaintFingerGrid)->Apply(warmAndCold);

} // namespace

GLIMORA_BENCHMARK_MAIN();

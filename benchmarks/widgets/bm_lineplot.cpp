// Painting and live appending of the time-series line plot, and painting of a chart.
#include "widgets/lineplot.h"
#include "widgets/lineplot_p.h"
#include "widgets/plothistogram.h"
#include "widgets/plotnumericaxis.h"
#include "widgets/plotpointsarray.h"
#include "widgets/plotsymbolicaxis.h"
#include "widgets/plotwidget.h"

#include "benchsupport.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <memory>

namespace {
const QSize PictureSize(1800, 900);

// A noisy measured series: a slow wave with jitter and a few missing values.
double sample(int i)
{
    const double jitter = ((i * 7919) % 101) / 10.0;
    if (i % 997 == 500)
        return LinePlotValue::DerivedMissing;
    return 500.0 + 300.0 * std::sin(i / 40.0) + jitter;
}

// Values that jump across the whole range from one point to the next: the most pixels for
// the pixel-by-pixel lines.
double noise(int i)
{
    return ((i * 7919) % 1000) * 1.0;
}

std::unique_ptr<LinePlotWidget> makePlot(int points, bool noisy = false)
{
    auto plot = std::make_unique<LinePlotWidget>();
    plot->setTitle(QStringLiteral("Area"));
    plot->addNewPlotData(QStringLiteral("Area"));
    LineDataSet* set = plot->getDataSet(0);
    set->points.reserve(points);
    for (int i = 0; i < points; ++i)
        set->addValue(noisy ? noise(i) : sample(i), 1700000000 + i);
    for (int i = 0; i < points; i += 600)
        set->addLabel(QStringLiteral("event"), i);
    return plot;
}

// Arguments: number of points, horizontal zoom, 1 to show the end of the graph, 1 for bars,
// 1 for noise.
void BM_PaintLinePlot(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    auto plot = makePlot(points, state.range(4) != 0);
    plot->setScaleX(static_cast<int>(state.range(1)));
    plot->setShowAsBars(state.range(3) != 0);
    QImage image(PictureSize, QImage::Format_ARGB32_Premultiplied);
    const QRect target(QPoint(0, 0), PictureSize);
    {
        QPainter painter(&image);
        plot->paintTo(painter, target, false, false); // lays out the graph once
    }
    if (state.range(2) != 0)
        plot->setViewPositionX(plot->getGraphRect().width(), true);
    for (auto _ : state) {
        QPainter painter(&image);
        plot->paintTo(painter, target, false, false);
    }
    state.counters["points"] = points;
}
BENCHMARK(BM_PaintLinePlot)
    ->ArgNames({"points", "scaleX", "end", "bars", "noise"})
    ->Args({1000, 1, 0, 0, 0})
    ->Args({100000, 1, 0, 0, 0})
    ->Args({1000000, 1, 0, 0, 0})
    ->Args({1000000, 1, 1, 0, 0})
    ->Args({100000, 1, 0, 0, 1})
    ->Args({1000000, 1, 0, 0, 1})
    ->Args({100000, 10, 1, 0, 0})
    ->Args({1000000, 10, 1, 0, 0})
    ->Args({100000, 10, 1, 0, 1})
    ->Args({100000, 1, 1, 1, 0})
    ->Args({1000000, 1, 1, 1, 0})
    ->Unit(benchmark::kMillisecond);

// One live sample: appended to a plot that already holds the points, then the frame painted.
void BM_AppendLive(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    auto plot = makePlot(points);
    plot->setScaleX(10);
    QImage image(PictureSize, QImage::Format_ARGB32_Premultiplied);
    const QRect target(QPoint(0, 0), PictureSize);
    const bool paint = state.range(1) != 0;
    int i = points;
    for (auto _ : state) {
        plot->addValue(sample(i), 1700000000 + i, true);
        ++i;
        if (paint) {
            QPainter painter(&image);
            plot->paintTo(painter, target, false, false);
        }
    }
}
BENCHMARK(BM_AppendLive)
    ->ArgNames({"points", "paint"})
    ->Args({1000, 0})
    ->Args({1000000, 0})
    ->Args({1000, 1})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMicrosecond);

// A chart of a curve with that many points and ten bars.
void BM_PaintChart(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    QPlotWidget chart(QStringLiteral("Chart"));
    auto* y = new QPlotNumericAxis(QStringLiteral("Y"), 0.0, 1000.0, 11, 1, 0, false);
    y->showLabels(true);
    y->zones.append(QPlotTypifiedZone(0, 300, QPlotZoneType("low", Qt::red, Qt::black)));
    chart.setYAxis(y);
    auto* x = new QPlotNumericAxis(QStringLiteral("X"), 0.0, points, 11, 0, 0, false);
    x->showLabels(true);
    chart.setXAxis(x);
    auto* curve = new QPlotPointsArray(QStringLiteral("Curve"), QPen(Qt::blue), QPen(Qt::black));
    curve->setPointsVisibility(true);
    curve->reserve(points);
    for (int i = 0; i < points; ++i)
        curve->addPoint(sample(i) < 0 ? 0 : sample(i), i, 0, 0);
    chart.addPlot(curve);
    QImage image(PictureSize, QImage::Format_ARGB32_Premultiplied);
    const QRect target(QPoint(0, 0), PictureSize);
    for (auto _ : state) {
        QPainter painter(&image);
        chart.paintTo(painter, target, false);
    }
}
BENCHMARK(BM_PaintChart)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
} // namespace

GLIMORA_BENCHMARK_MAIN()

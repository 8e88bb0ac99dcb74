// An eight-hour environment session at one point a second: loading it from its document with
// the derived series, and repainting the multi-plot.
#include "app/appconfig.h"
#include "app/utils.h"
#include "document/datafile.h"
#include "timeseries/multiplotwidget.h"
#include "widgets/linedataset.h"
#include "widgets/lineplot.h"

#include "benchsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>

#include <cmath>
#include <memory>

namespace {
const QSize PictureSize(1800, 900);
// 28,800 points, one for each second.
constexpr int Points = 8 * 3600;
// Time of the first point; the last one, T0 + 28,799, still fits an int.
constexpr int T0 = 1700000000;

// Calls the given function for each index and lets LineDataSet write the text, so the format is
// the class's own and is not repeated here.
QString seriesText(double (*value)(int))
{
    LineDataSet set;
    set.points.reserve(Points);
    for (int i = 0; i < Points; ++i)
        set.addValue(value(i), T0 + i);
    // Sixteen labels, from "0 Label" at point 0 to "15 Label" at point 27,000. The label gets the
    // point's index, not its time.
    for (int i = 0; i < Points; i += 1800)
        set.addLabel(QStringLiteral("%1 Label").arg(i / 1800), i);
    return set.toString();
}

// A slow wave between 11,200 and 12,800 plus a repeatable jitter of 0 to 96: points 0, 1 and 2 get
// 0, 62 and 27, so neighbours differ without a random generator.
double area(int i)
{
    return 12000.0 + 800.0 * std::sin(i / 300.0) + (i * 7919) % 97;
}

double intensity(int i)
{
    return 60.0 + 5.0 * std::cos(i / 500.0) + (i * 104729) % 13 / 10.0;
}

// The session document, written once per run.
QString documentPath()
{
    static const QString path = [] {
        const QString file = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                                 .filePath(QStringLiteral("bm_timeseries.gmd"));
        // The file is closed when the lambda returns and destroys it, so the text is complete on
        // disk before a caller gets the path.
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        // The markup is put together by hand and the series goes into an attribute unescaped, so
        // label texts must hold no quotes, ampersands or angle brackets.
        out.write("<glimora>\n    <version value=\"1\"/>\n    <expinfo>\n"
                  "        <comments value=\"Office\"/>\n"
                  "        <created value=\"2024-03-08T09:00:00Z\"/>\n"
                  "        <modified value=\"2024-03-08T09:00:00Z\"/>\n    </expinfo>\n"
                  "    <plotdata>\n        <plots value=\"");
        out.write(seriesText(area).toLatin1());
        out.write("\"/>\n        <plote value=\"");
        out.write(seriesText(intensity).toLatin1());
        out.write("\"/>\n    </plotdata>\n</glimora>\n");
        return file;
    }();
    return path;
}

// The document read, the area and intensity decoded and the three derived series computed.
void BM_LoadAndDerive(benchmark::State& state)
{
    // Fetched before the loop, so writing the document is not timed.
    const QString path = documentPath();
    MultiPlotWidget plots;
    DataFile file;
    for (auto _ : state) {
        // Reading the file, clearing the widget and loading the series are all timed; the widget
        // and the file object are reused between iterations.
        file.load(path);
        plots.reset();
        plots.load(&file, QStringLiteral("plotdata"), QString());
    }
    state.counters["points"] = plots.getMaxValuesCount();
}
BENCHMARK(BM_LoadAndDerive)->Unit(benchmark::kMillisecond);

// All five plots repainted into one picture. Arguments: horizontal zoom, 1 to show the end.
void BM_RepaintMultiPlot(benchmark::State& state)
{
    DataFile file;
    file.load(documentPath());
    MultiPlotWidget plots;
    plots.load(&file, QStringLiteral("plotdata"), QString());
    plots.setScaleX(static_cast<int>(state.range(0)));
    QImage image(PictureSize, QImage::Format_ARGB32_Premultiplied);
    const QRect target(QPoint(0, 0), PictureSize);
    {
        // The block ends this painter before the loop makes its own, since an image takes only one
        // active painter at a time.
        QPainter painter(&image);
        plots.paintTo(painter, target, false, false); // lays out the charts once
    }
    // Comes after the first paint because the charts must be laid out before the view is moved.
    if (state.range(1) != 0) {
        for (int k = 0; k < plots.plotCount(); ++k)
            plots.plotAt(k)->plot->setViewPositionX(1 << 30, true);
    }
    for (auto _ : state) {
        QPainter painter(&image);
        plots.paintTo(painter, target, false, false);
    }
}
BENCHMARK(BM_RepaintMultiPlot)
    ->ArgNames({"scaleX", "end"})
    ->Args({10, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);
} // namespace

// Defines main, so it has to stand outside the unnamed namespace.
GLIMORA_BENCHMARK_MAIN()

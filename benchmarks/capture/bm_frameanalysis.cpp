// The image analysis of one camera frame: the frame pipeline stage (pictures included) against
// a plain 256-bin histogram loop over the same bytes as its baseline, the whole analysis, each
// step alone, and the analysis's own spectrum pass.
#include "capture/findellipse.h"
#include "capture/framepipeline.h"
#include "capture/statistics.h"

#include "benchsupport.h"
#include "syntheticframe.h"

#include <array>
#include <functional>

namespace {

enum FrameKind { EmulatorFrame, LargeFrame, SpeckledFrame };

const SyntheticFrame& frame(int kind)
{
    static const SyntheticFrame frames[] = {
        makeSyntheticFrame(SyntheticRing()),
        [] {
            SyntheticRing ring;
            ring.width = 640;
            ring.height = 480;
            ring.cx = 320;
            ring.cy = 240;
            ring.innerA = 90;
            ring.innerB = 80;
            ring.thickness = 40;
            return makeSyntheticFrame(ring);
        }(),
        [] {
            // Many small fragments: the worst case of the fragment sweep.
            SyntheticRing ring;
            ring.speckDensity = 0.2;
            return makeSyntheticFrame(ring);
        }(),
    };
    return frames[kind];
}

FrameAnalysisOptions optionsFor(int kind)
{
    FrameAnalysisOptions options;
    if (kind == LargeFrame)
        options.eraseRadius = 200;
    if (kind == SpeckledFrame)
        options.threshold = 20;
    return options;
}

void setLabel(benchmark::State& state, int kind)
{
    static const char* const names[] = {"370x285", "640x480", "370x285 specks"};
    state.SetLabel(names[kind]);
}

// The state of a frame after the stages before the one measured.
struct Stage
{
    std::vector<unsigned char> pixels;
    CalcParams record;
};

Stage prepare(int kind, int stages)
{
    const SyntheticFrame& f = frame(kind);
    const FrameAnalysisOptions options = optionsFor(kind);
    Stage s {f.pixels, CalcParams()};
    unsigned char* p = s.pixels.data();
    if (stages > 0)
        filterImageAndCalcParams(p, f.width, f.height, 30, s.record, options.threshold);
    if (stages > 1)
        removePixelsOutsideCircle(
            p, f.width, f.height, int(s.record.cx), int(s.record.cy), options.eraseRadius);
    if (stages > 2)
        calcContour(p, f.width, f.height, s.record, ContourCalcParameters::firstPass());
    if (stages > 3)
        calcEllipse(s.record);
    if (stages > 4)
        calcContour(p, f.width, f.height, s.record, ContourCalcParameters::secondPass());
    if (stages > 5)
        removeOuterContourPixels(p, f.width, f.height, s.record);
    return s;
}

// Runs one stage on a fresh copy of the prepared state at every iteration.
void runStage(
    benchmark::State& state, int stagesBefore, const std::function<void(Stage&, int, int)>& stage)
{
    const int kind = int(state.range(0));
    const SyntheticFrame& f = frame(kind);
    const Stage prepared = prepare(kind, stagesBefore);
    for (auto _ : state) {
        Stage s = prepared;
        stage(s, f.width, f.height);
        benchmark::DoNotOptimize(s.record.area);
        benchmark::ClobberMemory();
    }
    setLabel(state, kind);
}

void BM_WholeFrame(benchmark::State& state)
{
    const int kind = int(state.range(0));
    const SyntheticFrame& f = frame(kind);
    const FrameAnalysisOptions options = optionsFor(kind);
    std::vector<unsigned char> pixels;
    for (auto _ : state) {
        pixels = f.pixels;
        CalcParams record;
        analyzeFrame(pixels.data(), f.width, f.height, options, record);
        benchmark::DoNotOptimize(record.energy);
    }
    setLabel(state, kind);
}

// The baseline: the simplest histogram there is, one counter array, one pass. Out of line at a
// fixed alignment: a loop this short runs at a speed that depends on where it lands against
// the processor's 32-byte fetch blocks, and the baseline must not move with unrelated code.
// The end is taken once: a counter written through an int may be the array's own size for
// all the compiler knows, so a size read in the loop condition is read again for every byte.
__attribute__((noinline, aligned(64))) void plainHistogram(
    const QByteArray& bytes, std::array<int, 256>& histogram)
{
    histogram.fill(0);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* const end = p + bytes.size();
    for (; p != end; ++p)
        ++histogram[*p];
    benchmark::DoNotOptimize(histogram.data());
    benchmark::ClobberMemory();
}

void BM_PipelineStage(benchmark::State& state)
{
    const int kind = int(state.range(0));
    const SyntheticFrame& f = frame(kind);
    const QByteArray bytes(reinterpret_cast<const char*>(f.pixels.data()), int(f.pixels.size()));
    const FrameAnalysisOptions analysis = optionsFor(kind);
    FramePipelineOptions options;
    options.eraseRadius = unsigned(analysis.eraseRadius);
    options.fixedNoiseLevel = analysis.threshold != 255;
    options.noiseLevel = analysis.threshold;
    std::array<int, 256> histogram {};
    BenchSupport::timeAgainstBaseline(
        state,
        [&] {
            const FramePipelineResult result
                = runFramePipeline(bytes, QSize(f.width, f.height), options);
            benchmark::DoNotOptimize(result.record.energy);
        },
        [&] { plainHistogram(bytes, histogram); });
    setLabel(state, kind);
}

void BM_SpectrumPass(benchmark::State& state)
{
    const int kind = int(state.range(0));
    const SyntheticFrame& f = frame(kind);
    TSpectrum histogram;
    for (auto _ : state) {
        calcImageSpectrum(f.pixels.data(), f.width, f.height, histogram);
        benchmark::DoNotOptimize(histogram.data());
        benchmark::ClobberMemory();
    }
    setLabel(state, kind);
}

void BM_CopyState(benchmark::State& state)
{
    runStage(state, 6, [](Stage&, int, int) {});
}

void BM_Filter(benchmark::State& state)
{
    runStage(state, 0, [](Stage& s, int w, int h) {
        filterImageAndCalcParams(s.pixels.data(), w, h, 30, s.record, optionsFor(0).threshold);
    });
}

void BM_FilterSpeckled(benchmark::State& state)
{
    runStage(state, 0, [](Stage& s, int w, int h) {
        filterImageAndCalcParams(s.pixels.data(), w, h, 30, s.record, 20);
    });
}

void BM_EraseCircle(benchmark::State& state)
{
    runStage(state, 1, [](Stage& s, int w, int h) {
        removePixelsOutsideCircle(s.pixels.data(), w, h, int(s.record.cx), int(s.record.cy), 120);
    });
}

void BM_ContourFirstPass(benchmark::State& state)
{
    runStage(state, 2, [](Stage& s, int w, int h) {
        calcContour(s.pixels.data(), w, h, s.record, ContourCalcParameters::firstPass());
    });
}

void BM_EllipseFit(benchmark::State& state)
{
    runStage(state, 3, [](Stage& s, int, int) { calcEllipse(s.record); });
}

void BM_ContourSecondPass(benchmark::State& state)
{
    runStage(state, 4, [](Stage& s, int w, int h) {
        calcContour(s.pixels.data(), w, h, s.record, ContourCalcParameters::secondPass());
    });
}

void BM_CleanStep(benchmark::State& state)
{
    runStage(state, 5,
        [](Stage& s, int w, int h) { removeOuterContourPixels(s.pixels.data(), w, h, s.record); });
}

void BM_Statistics(benchmark::State& state)
{
    runStage(state, 6, [](Stage& s, int w, int h) {
        calcImageSpectrum(s.pixels.data(), w, h, s.record.spectrumFiltered);
        calcStatistics(s.pixels.data(), w, h, s.record);
    });
}

} // namespace

BENCHMARK(BM_WholeFrame)
    ->Arg(EmulatorFrame)
    ->Arg(LargeFrame)
    ->Arg(SpeckledFrame)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PipelineStage)
    ->Apply(BenchSupport::withMin)
    ->Arg(EmulatorFrame)
    ->Arg(LargeFrame)
    ->Arg(SpeckledFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpectrumPass)->Arg(EmulatorFrame)->Arg(LargeFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyState)->Arg(EmulatorFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Filter)->Arg(EmulatorFrame)->Arg(LargeFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FilterSpeckled)->Arg(SpeckledFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EraseCircle)->Arg(EmulatorFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContourFirstPass)->Arg(EmulatorFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EllipseFit)->Arg(EmulatorFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContourSecondPass)->Arg(EmulatorFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CleanStep)->Arg(EmulatorFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Statistics)->Arg(EmulatorFrame)->Arg(LargeFrame)->Unit(benchmark::kMicrosecond);

GLIMORA_BENCHMARK_MAIN()

#include "app/debuglogger.h"
#include "device/devicecontroller.h"
#include "device/zelemulator.h"
#include "device/zelhardwareemulator.h"

#include "benchsupport.h"

#include <QDateTime>
#include <QVector>

namespace {
QVector<QByteArray> emulatorFrames(int count)
{
    ZelEmulator emulator;
    ZelHardwareEmulator transport;
    emulator.open(&transport);
    QVector<QByteArray> frames;
    for (int i = 0; i < count; ++i) {
        QByteArray frame;
        bool compressed = false;
        emulator.getImage(frame, compressed, false);
        frames.append(frame);
    }
    return frames;
}

// How fast the emulator makes frames in the device thread.
void BM_EmulatorFrame(benchmark::State& state)
{
    ZelEmulator emulator;
    ZelHardwareEmulator transport;
    emulator.open(&transport);
    for (auto _ : state) {
        QByteArray frame;
        bool compressed = false;
        emulator.getImage(frame, compressed, false);
        benchmark::DoNotOptimize(frame.constData());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EmulatorFrame)->Unit(benchmark::kMillisecond);

// An emulator frame through the whole pipeline in the GUI thread: pictures, analysis, finger
// result. Argument 1 runs as a fast series (no debug pictures), 0 as single captures (two
// debug pictures a frame).
void BM_FramePipeline(benchmark::State& state)
{
    DebugLogger::instance()->setLogPath(QStringLiteral("logs"));
    DeviceController* controller = DeviceController::instance();
    controller->setPrefferedHardware(QStringLiteral("None"));
    controller->setImageSize(QSize(ZelEmulator::Width, ZelEmulator::Height));
    if (state.range(0) == 1)
        controller->startSerie(500, 0);
    const QVector<QByteArray> frames = emulatorFrames(16);
    const QDateTime now = QDateTime::currentDateTime();
    int i = 0;
    for (auto _ : state) {
        controller->imageReceived(frames.at(i++ % frames.size()), now, false, nullptr);
        benchmark::DoNotOptimize(controller->calcParams().area);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["area"] = controller->calcParams().area;
    DeviceController::free();
}
BENCHMARK(BM_FramePipeline)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
} // namespace

GLIMORA_BENCHMARK_MAIN()

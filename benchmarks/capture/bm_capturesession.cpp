// The measurement session's own costs, on the GUI thread, with the emulated camera and the
// in-process fake service answering at once:
// - one frame of an environment series at 0.1 s (the fastest) and at 1 s: the frame analysis
//   of an emulator frame, the data row, the journal append, the live plot point and the repaint
//   that follows (every fifth point at 0.1 s, every point from 1 s on, when the camera stack
//   also keeps the frame's pictures in its debug log);
// - one append to the series journal;
// - a one-finger strip of 1,000 pictures: the resident memory it adds, per picture.
#include "app/appconfig.h"
#include "app/deployment.h"
#include "app/utils.h"
#include "capture/capturetimes.h"
#include "capture/experimenttempfile.h"
#include "capture/newexpwidget.h"
#include "capture/scanner.h"
#include "device/devicecontroller.h"
#include "server/contentsourcemanager.h"
#include "views/fingersgridwidget.h"

#include "benchsupport.h"
#include "fakeservice.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

namespace {

constexpr int FrameCount = 16;

// The service and the emulator, once for the whole run.
struct Environment
{
    FakeService service;
    DeviceController* controller = nullptr;
    QVector<QByteArray> frames;
    QSize frameSize;

    Environment()
    {
        AppConfig::instance()->load(getSettingsFileName());
        if (!service.listen())
            qFatal("the fake service does not listen");
        AppConfig::instance()->setValue(
            QLatin1String(Deployment::KeyServiceHost), service.address());
        ContentSourceManager::instance()->setLoginPass(QStringLiteral("bob"), QStringLiteral("h"));
        AppConfig::instance()->setValue(
            QStringLiteral("device/hardware"), QStringLiteral("Emulator"));
        controller = DeviceController::instance();
        if (!QTest::qWaitFor([this] { return controller->connected(); }, 10000))
            qFatal("the emulator does not connect");
        // Frames the emulator really sent, played back through the controller.
        QSignalSpy ready(controller, &DeviceController::imageReady);
        for (int i = 0; i < FrameCount; ++i) {
            if (!QTest::qWaitFor([this] { return !controller->busy(); }, 5000))
                qFatal("the emulator stays busy");
            controller->getImage(7);
            if (!ready.wait(5000))
                qFatal("the emulator sends no frame");
            const QImage image = controller->image();
            frameSize = image.size();
            QByteArray bytes;
            for (int y = 0; y < image.height(); ++y)
                bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width());
            frames.append(bytes);
        }
    }
};

Environment& environment()
{
    static Environment* shared = new Environment();
    return *shared;
}

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// A frame as the device thread hands it over, analysed and handled at once.
void deliver(Environment& env, int n)
{
    env.controller->imageReceived(
        env.frames.at(n % FrameCount), QDateTime::currentDateTime(), false, nullptr);
}

void BM_EnvironmentSeriesFrame(benchmark::State& state)
{
    Environment& env = environment();
    const int interval = int(state.range(0));
    NewExpWidget screen(false);
    screen.resize(1100, 700);
    screen.show();
    screen.beginNewExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    Scanner* scanner = screen.scanner();
    scanner->captureTimes()->setCaptureDelayTime(interval);
    // Every frame gives a row: no skip time.
    scanner->captureTimes()->setNumSkipTime(0);
    // The series runs at the interval, its first capture far away: the frames delivered
    // below are the series' frames.
    if (!scanner->prepareToStartSerie()) {
        state.SkipWithError("the series does not start");
        return;
    }
    env.controller->startSerie(interval, 0, 0, 100000000, 5);
    if (!QTest::qWaitFor([scanner] { return scanner->isSerie(); }, 5000)) {
        state.SkipWithError("the series does not start");
        return;
    }
    QApplication::processEvents();
    int n = 0;
    for (auto _ : state) {
        deliver(env, n++);
        // The screen repaints what the frame changed, as the live screen would.
        QApplication::processEvents();
    }
    state.counters["rows"] = scanner->dataRowCount();
    scanner->stopSerie();
    QSignalSpy ended(scanner, &Scanner::endCalculate);
    ended.wait(30000);
}
BENCHMARK(BM_EnvironmentSeriesFrame)
    ->ArgName("interval_ms")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

void BM_JournalAppend(benchmark::State& state)
{
    ExperimentTempFile::Journal journal = ExperimentTempFile::create(QStringLiteral("bob"), 1,
        QStringLiteral("Ann"), 1, QDate(), QStringLiteral("A0F3"), QDateTime::currentDateTime(),
        ExperimentTypes::ENVIRONMENT_SCAN);
    if (!journal) {
        state.SkipWithError("no journal");
        return;
    }
    quint32 time = 1700000000;
    for (auto _ : state) {
        if (!ExperimentTempFile::append(*journal, Scanner::dataRow(time++, 12345, 87.25)))
            state.SkipWithError("append failed");
    }
    ExperimentTempFile::remove(journal);
}
BENCHMARK(BM_JournalAppend)->Unit(benchmark::kMicrosecond);

// One run: 1,000 pictures into the strip of a shown one-finger page.
void BM_OneFingerStripMemory(benchmark::State& state)
{
    Environment& env = environment();
    const int pictures = int(state.range(0));
    for (auto _ : state) {
        NewExpWidget screen(true);
        screen.resize(1100, 700);
        screen.show();
        screen.beginNewExperiment(ExperimentTypes::ONEFINGER_SCAN);
        QApplication::processEvents();
        const qint64 before = residentBytes();
        for (int n = 0; n < pictures; ++n) {
            deliver(env, n);
            QApplication::processEvents();
        }
        const qint64 after = residentBytes();
        const double pictureBytes = double(env.frameSize.width()) * env.frameSize.height();
        state.counters["panels"] = screen.oneFingerGrid()->count();
        state.counters["rss_growth_MB"] = double(after - before) / (1024 * 1024);
        state.counters["per_picture_KB"] = double(after - before) / pictures / 1024;
        state.counters["pictures_per_panel"] = double(after - before) / pictures / pictureBytes;
    }
}
BENCHMARK(BM_OneFingerStripMemory)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

GLIMORA_BENCHMARK_MAIN();

// A leak and a data race of our own, made where the suppressions would most easily swallow
// them: inside slots that Qt's event loop calls, under Qt's and the platform plugin's frames.
// The sanitizer must still report both; the tests look for the probe's function names in
// the reports.
#include <QGuiApplication>
#include <QTimer>

#include <atomic>
#include <cstring>
#include <thread>

// Outside the anonymous namespace, so that the compiler keeps the writes nothing reads.
int probeShared = 0;

namespace {

QObject* volatile leaked = nullptr;
std::atomic<bool> written {false};

__attribute__((noinline)) void leakFromTheEventLoop()
{
    leaked = new QTimer;
    leaked = nullptr;
}

__attribute__((noinline)) void raceFromTheEventLoop(int value)
{
    probeShared = value;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const bool race = argc > 1 && std::strcmp(argv[1], "race") == 0;
    std::thread other;
    if (race) {
        // A relaxed flag says when the other thread has written, without ordering the two
        // writes for the sanitizer: they stay a race however the threads are scheduled.
        other = std::thread([] {
            raceFromTheEventLoop(1);
            written.store(true, std::memory_order_relaxed);
        });
    }
    QTimer::singleShot(0, &app, [&] {
        if (race) {
            while (!written.load(std::memory_order_relaxed))
                std::this_thread::yield();
            raceFromTheEventLoop(2);
        } else {
            leakFromTheEventLoop();
        }
        app.quit();
    });
    const int code = app.exec();
    if (other.joinable())
        other.join();
    return code;
}

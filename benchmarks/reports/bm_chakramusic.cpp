#include "reports/chakramusic.h"

#include "benchsupport.h"

#include <QFileInfo>
#include <QTemporaryDir>

// The chakra music of a session with the energy-field window's values, written as MP3 (and as
// WAV, to show what the encoder costs). The counter "x_realtime" is the music's length divided
// by the time it took to make.
namespace {

ChakraMusicParamsList sessionParams()
{
    return ChakraMusic::sessionParams(
        {1.2, 3.4, 0.8, 2.5, 1.0, 4.1, 2.2}, {-0.3, 0.1, 0.5, -0.8, 0.0, 0.25, -0.1});
}

void chakraMusic(benchmark::State& state, bool mp3)
{
    QTemporaryDir dir;
    const QString path
        = dir.filePath(mp3 ? QStringLiteral("music.mp3") : QStringLiteral("music.wav"));
    // The length of the music in seconds, from the values it contains.
    double seconds = 0;
    for (auto _ : state) {
        ChakraMusicParamsList params = sessionParams();
        ChakraMusic music;
        qint64 lastPercent = 0;
        QObject::connect(
            &music, &ChakraMusic::progress, [&](int percent) { lastPercent = percent; });
        if (!music.generateMusic(params, ChakraMusic::PitchFactor, ChakraMusic::GainFactor,
                ChakraMusic::ShiftedSeconds, ChakraMusic::PureSeconds, path, mp3)) {
            state.SkipWithError(music.errorString().toUtf8().constData());
            return;
        }
        benchmark::DoNotOptimize(lastPercent);
    }
    if (!mp3) {
        seconds = double(QFileInfo(path).size() - 44) / 176400.0;
    } else {
        // The same music as WAV tells its length.
        ChakraMusicParamsList params = sessionParams();
        ChakraMusic music;
        const QString wav = dir.filePath(QStringLiteral("length.wav"));
        if (music.generateMusic(params, ChakraMusic::PitchFactor, ChakraMusic::GainFactor,
                ChakraMusic::ShiftedSeconds, ChakraMusic::PureSeconds, wav, false))
            seconds = double(QFileInfo(wav).size() - 44) / 176400.0;
        state.counters["mp3_bytes"] = double(QFileInfo(path).size());
    }
    state.counters["music_s"] = seconds;
    state.counters["x_realtime"]
        = benchmark::Counter(seconds * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ChakraMusicMp3(benchmark::State& state)
{
    chakraMusic(state, true);
}

void BM_ChakraMusicWav(benchmark::State& state)
{
    chakraMusic(state, false);
}

} // namespace

BENCHMARK(BM_ChakraMusicMp3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ChakraMusicWav)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

GLIMORA_BENCHMARK_MAIN();

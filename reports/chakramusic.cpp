/*
 * Renders seven chakra samples into one WAV or MP3 file: each voice enters at its own time, plays
 * pitch-shifted and scaled by its gain, then plays pure. generateMusic opens the writer and turns
 * exceptions into m_errorString. generateMusicFile prepares fourteen ChakraSample objects on the
 * thread pool, and mix then sums them block by block in the calling thread and hands 16-bit values
 * to the writer. A pool job leaves its failure as a text, which is raised again once all jobs have
 * ended.
 */
#include "reports/chakramusic.h"

#include "app/changerule.h"
#include "app/debuglogger.h"
#include "app/modulelibrary.h"
#include "document/poolhandover.h"
#include "reports/audiobackend.h"
#include "reports/chakramusicwriter.h"
#include "reports/wavfile.h"

#include <QFuture>
#include <QVector>
#include <QtConcurrent>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace {

// Values read and received per SoundTouch round.
constexpr int ChunkValues = 6720;
// The output is always 44,100 Hz stereo.
constexpr float OutputValuesPerSecond = 44100.0f * 2.0f;
// An even number, so that a full block holds whole stereo frames (512).
constexpr int BlockValues = 1024;

[[noreturn]] void raise(const QString& text)
{
    throw std::runtime_error(text.toStdString());
}

// A float truncated toward zero into the int range.
int truncated(float value)
{
    // NaN alone differs from itself. It would pass both range tests below and reach a cast with no
    // defined result.
    if (!(value == value))
        return 0;
    // float(INT_MAX) rounds up to 2147483648, one more than an int holds, so equality has to be
    // caught here too.
    if (value >= float(INT_MAX))
        return INT_MAX;
    if (value <= float(INT_MIN))
        return INT_MIN;
    return int(value);
}

// Adds a part of a sample (repeated from its start, at output position start, lasting length
// values) to the block of accumulated values that begins at blockStart.
void addPart(float* acc, qint64 blockStart, int count, const ChakraSample& sample, qint64 start,
    qint64 length)
{
    const QVector<float>& values = sample.values();
    const int size = values.size();
    if (size == 0 || length <= 0)
        return;
    qint64 pos = std::max(blockStart, start);
    const qint64 to = std::min(blockStart + count, start + length);
    if (pos >= to)
        return;
    // Finds the place in the loop at which this block goes on. With start 100, a sample of 30
    // values and a block at 1024, 924 % 30 gives 24: the first run adds 6 values, and the next
    // begins at index 0.
    int index = int((pos - start) % size);
    const float* source = values.constData();
    while (pos < to) {
        const int run = int(std::min<qint64>(to - pos, size - index));
        float* target = acc + (pos - blockStart);
        const float* from = source + index;
        for (int j = 0; j < run; ++j)
            target[j] += from[j];
        pos += run;
        index += run;
        if (index == size)
            index = 0;
    }
}

// The length of a part: whole loops of the sample that fit into the seconds after the last
// entry.
qint64 partLength(float seconds, int lastEntry, int sampleValues)
{
    if (sampleValues <= 0)
        return 0;
    // Cutting down to whole loops lets the part end where the sample ends, not in its middle. With
    // 10 seconds, lastEntry 0 and 200000 values, 882000 becomes 800000. Too short a time gives 0,
    // which addPart skips.
    const int length = std::max(0, truncated(seconds * OutputValuesPerSecond - float(lastEntry)));
    return length - length % sampleValues;
}

// One job of the pool: loads and shifts one sample, keeping an error as text (a plain
// exception does not cross a QFuture). The pool reads the arguments before the job passes
// the hand-over, so they are plain values and pointers only.
void sampleJob(
    ChakraSample* sample, QString* error, const QString* path, double semitones, float gain)
{
    PoolHandOver::jobBegins();
    try {
        sample->loadAndProcess(*path, semitones, gain);
        // The values are in memory now, so the file need not stay open while the other jobs run.
        sample->freeFile();
    } catch (const std::exception& e) {
        *error = QString::fromStdString(e.what());
    }
    PoolHandOver::jobEnds();
}

} // namespace

// ---- ChakraSample ---------------------------------------------------------------------------

ChakraSample::ChakraSample() = default;

ChakraSample::~ChakraSample() = default;

void ChakraSample::loadSample(const QString& path)
{
    // The old file goes first; if opening the new one throws, m_file stays null and process
    // refuses to run.
    freeFile();
    m_file = std::make_unique<WavInFile>(path);
    m_bits = m_file->getNumBits();
    m_sampleRate = m_file->getSampleRate();
    m_channels = m_file->getNumChannels();
}

void ChakraSample::process(double semitones, float gain)
{
    m_values.clear();
    if (!m_file)
        raise(QStringLiteral("No chakra sample is loaded."));
    // SoundTouch takes 1 to 16 channels; a rate of 0 would make every length 0.
    if (m_channels < 1 || m_channels > 16 || m_sampleRate <= 0)
        raise(QStringLiteral("Input file is corrupt or not a WAV file"));
    const int bytesPerValue = std::max(1, m_bits / 8);
    // The data length comes from the file, so the reservation is capped at 2^26 values; append
    // still grows the vector when there are more.
    m_values.reserve(int(std::min<quint32>(m_file->dataLength() / quint32(bytesPerValue), 1 << 26))
        + ChunkValues);

    QString missing;
    const auto* audio = ModuleLibrary::api<AudioBackend::Api>(
        AudioBackend::ModuleName, AudioBackend::EntryName, &missing);
    if (!audio)
        raise(missing);
    const std::unique_ptr<AudioBackend::PitchShifter> touch(audio->createPitchShifter());
    touch->start(uint(m_sampleRate), uint(m_channels), semitones);

    std::vector<float> input(ChunkValues);
    std::vector<float> output(ChunkValues);
    // receive counts frames, while the buffer is sized in values: 6720 values are 3360 stereo
    // frames.
    const uint framesPerRound = uint(ChunkValues / m_channels);
    auto receive = [&]() {
        for (;;) {
            const uint frames = touch->receive(output.data(), framesPerRound);
            if (frames == 0)
                break;
            const int n = int(frames) * m_channels;
            for (int i = 0; i < n; ++i)
                m_values.append(output[size_t(i)]);
        }
    };
    while (!m_file->eof()) {
        const int got = m_file->read(input.data(), ChunkValues);
        if (got <= 0)
            break;
        touch->put(input.data(), uint(got / m_channels));
        // Drained after each put, so that finished output does not pile up in the shifter.
        receive();
    }
    // The shifter still holds the tail of the sample; without flush and another receive the end
    // would be missing.
    touch->flush();
    receive();

    for (float& value : m_values)
        value *= gain;
}

void ChakraSample::loadAndProcess(const QString& path, double semitones, float gain)
{
    loadSample(path);
    process(semitones, gain);
}

int ChakraSample::lengthToSamples(float seconds) const
{
    // Counts values over all channels: half a second at 44100 Hz stereo gives 44100.
    return truncated(float(m_sampleRate) * seconds * float(m_channels));
}

// The sample repeats from start for length values; outside that span, or with no values, the
// result is silence. The difference is taken in 64 bits so that it can't overflow.
float ChakraSample::value(int position, int start, int length) const
{
    const qint64 d = qint64(position) - start;
    if (d < 0 || d >= length || m_values.isEmpty())
        return 0;
    return m_values.at(int(d % m_values.size()));
}

void ChakraSample::freeFile()
{
    m_file.reset();
}

void ChakraSample::setValues(const QVector<float>& values, int sampleRate, int channels)
{
    m_values = values;
    m_sampleRate = sampleRate;
    m_channels = channels;
    m_bits = 16;
}

// ---- ChakraMusic ----------------------------------------------------------------------------

ChakraMusic::ChakraMusic(QObject* parent)
    : QObject(parent)
{
}

QString ChakraMusic::sampleFileName(int chakra)
{
    // Chakras count from 0 in the code and from 1 in the file names.
    return QStringLiteral(":/music/chakra_sample%1.wav").arg(chakra + 1);
}

ChakraMusicParamsList ChakraMusic::sessionParams(
    const std::array<double, 7>& values, const std::array<double, 7>& asymmetries)
{
    ChakraMusicParamsList params;
    for (int j = 0; j < 7; ++j) {
        params[size_t(j)].value = values[size_t(j)];
        params[size_t(j)].shift = asymmetries[size_t(j)];
        params[size_t(j)].startTime = StartStepSeconds * float(j);
        params[size_t(j)].sampleFile = sampleFileName(j);
    }
    return params;
}

float ChakraMusic::gain(double value, double gainFactor)
{
    // Scales the distance from 1, so a value of 1 stays at gain 1 whatever the factor: 1.2 with
    // factor 2 gives 1.4.
    return float((value - 1) * gainFactor + 1);
}

short ChakraMusic::toSample(float s)
{
    // Full scale is 32768, one more than a short holds: 1.0 is clipped to 32767, while -1.0 fits
    // as -32768 and 0.5 gives 16384. Sums of several voices can go well beyond 1, so the clipping
    // matters.
    const float x = 32768.0f * s;
    if (!(x == x))
        return 0;
    if (x >= 32767.0f)
        return 32767;
    if (x <= -32768.0f)
        return -32768;
    return short(int(x));
}

bool ChakraMusic::generateMusic(ChakraMusicParamsList& params, double pitchFactor,
    double gainFactor, float shiftedSeconds, float pureSeconds, const QString& fileName, bool mp3)
{
    m_errorString.clear();
    std::unique_ptr<ChakraMusicWriter> writer;
    try {
        if (mp3)
            writer = std::make_unique<ChakraMusicWriterMP3>(fileName);
        else
            writer = std::make_unique<ChakraMusicWriterWav>(fileName);
        generateMusicFile(
            writer.get(), params, pitchFactor, gainFactor, shiftedSeconds, pureSeconds);
        writer->finish();
    } catch (const std::exception& e) {
        // Stored before the second finish, whose own failure is dropped, so the caller sees the
        // first error. The writer is null when its constructor threw.
        m_errorString = QString::fromStdString(e.what());
        if (writer) {
            // The file keeps what was written so far.
            try {
                writer->finish();
            } catch (const std::exception&) {
            }
        }
        LOG.noquote() << m_errorString;
        return false;
    }
    return true;
}

void ChakraMusic::generateMusicFile(ChakraMusicWriter* writer, ChakraMusicParamsList& params,
    double pitchFactor, double gainFactor, float shiftedSeconds, float pureSeconds)
{
    emit progress(0);
    std::array<ChakraSample, 7> shifted;
    std::array<ChakraSample, 7> pure;
    // Loading and pitch-shifting are the slow steps: fourteen jobs on the pool. Each job
    // writes only its own sample and its own error text; the buffers go to the pool and back
    // through the hand-over.
    std::array<QString, 14> errors;
    QVector<QFuture<void>> jobs;
    PoolHandOver::startJobs();
    for (size_t k = 0; k < 7; ++k) {
        // The jobs keep pointers into params, errors and the two sample arrays, so none of these
        // may move or change until all futures have finished.
        const QString* path = &params[k].sampleFile;
        // Error slots alternate: chakra 3 uses 6 for its shifted sample and 7 for the pure one.
        // The pitch is in semitones, so factor 2 with shift 0.5 raises the sample by one.
        jobs.append(QtConcurrent::run(sampleJob, &shifted[k], &errors[2 * k], path,
            pitchFactor * params[k].shift, gain(params[k].value, gainFactor)));
        jobs.append(QtConcurrent::run(sampleJob, &pure[k], &errors[2 * k + 1], path, 0.0, 1.0f));
    }
    PoolHandOver::jobsStarted();
    // All jobs are waited for before any error is raised; leaving earlier would destroy arrays
    // that running jobs still write to.
    for (QFuture<void>& future : jobs)
        future.waitForFinished();
    PoolHandOver::collect();
    QString error;
    // Only the first error in slot order is reported, whichever job failed first.
    for (const QString& text : errors) {
        if (error.isEmpty())
            error = text;
    }
    if (!error.isEmpty())
        raise(error);
    mix(writer, shifted, pure, params, shiftedSeconds, pureSeconds);
}

// Sums the voices as they are, without converting rate or channels, so the samples must already be
// in the output's 44,100 Hz stereo layout. It also writes startOffset back into the caller's
// params.
void ChakraMusic::mix(ChakraMusicWriter* writer, const std::array<ChakraSample, 7>& shifted,
    const std::array<ChakraSample, 7>& pure, ChakraMusicParamsList& params, float shiftedSeconds,
    float pureSeconds)
{
    int lastEntry = 0;
    for (size_t k = 0; k < 7; ++k) {
        params[k].startOffset = shifted[k].lengthToSamples(params[k].startTime);
        lastEntry = std::max(lastEntry, params[k].startOffset);
    }
    std::array<qint64, 7> shiftedLength {};
    std::array<qint64, 7> pureLength {};
    qint64 total = 0;
    for (size_t k = 0; k < 7; ++k) {
        shiftedLength[k] = partLength(shiftedSeconds, lastEntry, shifted[k].values().size());
        pureLength[k] = partLength(pureSeconds, lastEntry, pure[k].values().size());
        // The file ends with the voice that ends last, since loop lengths and entries differ
        // between voices.
        total = std::max(total, params[k].startOffset + shiftedLength[k] + pureLength[k]);
    }

    // Each value adds the fourteen parts in the order shifted 0, pure 0, shifted 1, ...: a block
    // takes them part by part, which keeps that order for every value.
    float acc[BlockValues];
    short block[BlockValues];
    int lastPercent = 0;
    for (qint64 blockStart = 0; blockStart < total; blockStart += BlockValues) {
        if (blockStart > 0) {
            // blockStart is 64 bits wide, so the product does not overflow: 3072 of 10240 values
            // give 30.
            const int percent = int(100 * blockStart / total);
            if (ChangeRule::assign(lastPercent, percent))
                emit progress(percent);
            // Writes the previous block, which is always full, before its buffer is filled again.
            // With a total of 2500, the blocks of 1024 go out one round late and the last 452
            // values go out at the end of their own round.
            writer->write16(block, BlockValues);
        }
        const int count = int(std::min<qint64>(BlockValues, total - blockStart));
        std::fill(acc, acc + count, 0.0f);
        for (size_t k = 0; k < 7; ++k) {
            const qint64 start = params[k].startOffset;
            addPart(acc, blockStart, count, shifted[k], start, shiftedLength[k]);
            // The pure part begins exactly where the shifted loops end.
            addPart(acc, blockStart, count, pure[k], start + shiftedLength[k], pureLength[k]);
        }
        for (int j = 0; j < count; ++j)
            block[j] = toSample(acc[j]);
        if (blockStart + count >= total)
            writer->write16(block, count);
    }
    // Also reached when total is 0; then no block was written.
    emit progress(100);
}

#pragma once

#include <QObject>
#include <QString>
#include <QVector>

#include <array>
#include <memory>

class ChakraMusicWriter;
class WavInFile;

// One chakra's voice in the chakra music.
struct ChakraMusicParams
{
    // The shifted part's gain is (value - 1) x gainFactor + 1.
    double value = 1;
    // The shifted part is pitch-shifted by shift x pitchFactor semitones.
    double shift = 0;
    // When the chakra enters, in seconds.
    float startTime = 0;
    // The entry as an index into the interleaved output values; written by the generator.
    int startOffset = 0;
    QString sampleFile;
};

using ChakraMusicParamsList = std::array<ChakraMusicParams, 7>;

// One chakra sample, loaded and processed: interleaved float values of about +-1.0.
class ChakraSample
{
public:
    ChakraSample();
    ~ChakraSample();

    ChakraSample(const ChakraSample&) = delete;
    ChakraSample& operator=(const ChakraSample&) = delete;

    // Opens the sample; reader errors propagate.
    void loadSample(const QString& path);
    // The whole sample pitch-shifted by the semitones and multiplied by the gain.
    void process(double semitones, float gain);
    void loadAndProcess(const QString& path, double semitones, float gain);
    // sampleRate x seconds x channels, in single precision, truncated.
    int lengthToSamples(float seconds) const;
    // The value at position for a part that starts at start and lasts length values: 0 outside,
    // the sample repeated from its beginning inside.
    float value(int position, int start, int length) const;
    void freeFile();

    const QVector<float>& values() const { return m_values; }
    // Values made elsewhere (the tests give the mixer known samples).
    void setValues(const QVector<float>& values, int sampleRate, int channels);
    int sampleRate() const { return m_sampleRate; }
    int channels() const { return m_channels; }

private:
    std::unique_ptr<WavInFile> m_file;
    int m_bits = 0;
    int m_sampleRate = 0;
    int m_channels = 0;
    QVector<float> m_values;
};

// The chakra music: each chakra's sample first pitch-shifted and amplified by its result, then
// unchanged, the seven staggered in time and mixed into 44,100 Hz 16-bit stereo.
class ChakraMusic : public QObject
{
    Q_OBJECT

public:
    // The values the energy-field window uses.
    static constexpr double PitchFactor = 5;
    static constexpr double GainFactor = 0.1;
    static constexpr float ShiftedSeconds = 240;
    static constexpr float PureSeconds = 360;
    static constexpr float StartStepSeconds = 10;

    // ":/music/chakra_sample1.wav" to "chakra_sample7.wav" for chakras 0 to 6.
    static QString sampleFileName(int chakra);
    // The seven records of a session: each chakra's value and asymmetry, entering every ten
    // seconds with its built-in sample.
    static ChakraMusicParamsList sessionParams(
        const std::array<double, 7>& values, const std::array<double, 7>& asymmetries);
    // (value - 1) x gainFactor + 1, stored as single precision.
    static float gain(double value, double gainFactor);
    // 32,768 x s, truncated and kept inside 16 bits.
    static short toSample(float s);

    explicit ChakraMusic(QObject* parent = nullptr);

    // Writes the music to the file (MP3 or WAV). False after a failure, with errorString()
    // telling why (also written to the debug log); the file then holds what was written.
    bool generateMusic(ChakraMusicParamsList& params, double pitchFactor, double gainFactor,
        float shiftedSeconds, float pureSeconds, const QString& fileName, bool mp3);
    // The generation proper into a writer; raises std::runtime_error on failures.
    void generateMusicFile(ChakraMusicWriter* writer, ChakraMusicParamsList& params,
        double pitchFactor, double gainFactor, float shiftedSeconds, float pureSeconds);
    // Mixes processed samples into the writer (steps after loading): writes each record's
    // startOffset, emits progress from the first value mixed to 100.
    void mix(ChakraMusicWriter* writer, const std::array<ChakraSample, 7>& shifted,
        const std::array<ChakraSample, 7>& pure, ChakraMusicParamsList& params,
        float shiftedSeconds, float pureSeconds);

    QString errorString() const { return m_errorString; }

signals:
    void progress(int percent);

private:
    QString m_errorString;
};

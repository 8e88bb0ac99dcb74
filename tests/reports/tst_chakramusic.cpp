/*
 * Checks the chakra music from single sample values up to finished files. Small samples are looped
 * and mixed into writers that only record or measure, and the result is compared with sums worked
 * out here. Other cases run the whole generation on the built-in samples or on tones written to a
 * temporary folder. Positions and lengths count single 16-bit values, not stereo frames, so one
 * second is 44,100 * 2 = 88,200 of them.
 */
#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/utils.h"
#include "reports/chakramusic.h"
#include "reports/chakramusicwriter.h"
#include "reports/wavfile.h"

#include "testsupport.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>

namespace {

// Keeps everything it is given.
class RecordingWriter : public ChakraMusicWriter
{
public:
    // The parameter hides the member of the same name, hence this-> when appending. The count
    // covers both channels together.
    void write16(const short* values, int count) override
    {
        blocks.append(count);
        for (int i = 0; i < count; ++i)
            this->values.append(values[i]);
    }
    void finish() override { }

    // The size of each write16() call in order, which shows how the mix was cut into blocks.
    QVector<int> blocks;
    QVector<short> values;
};

// Counts the values and keeps the loudness of each second.
class MeasuringWriter : public ChakraMusicWriter
{
public:
    // The running total carries over between calls, so a block may straddle two seconds. The
    // second grows by at most one from value to value, which is why a single append is enough.
    // Value 88,199 still belongs to second 0, and 88,200 opens second 1.
    void write16(const short* values, int count) override
    {
        for (int i = 0; i < count; ++i, ++total) {
            const int second = int(total / 88200);
            if (second >= loudness.size())
                loudness.append(0);
            loudness[second] = std::max(loudness[second], std::abs(int(values[i])));
        }
    }
    void finish() override { }

    qint64 total = 0;
    QVector<int> loudness;
};

// Starts at one step instead of zero, so the first value can be told from silence: ramp(4, 0.1f)
// gives 0.1, 0.2, 0.3, 0.4.
QVector<float> ramp(int count, float step)
{
    QVector<float> values(count);
    for (int i = 0; i < count; ++i)
        values[i] = step * float(i + 1);
    return values;
}

} // namespace

// The cases share one temporary folder but build their own samples, parameters and writers, so
// they don't depend on each other's order.
class TestChakraMusic : public QObject
{
    Q_OBJECT

private:
    // A 16-bit stereo sample of a tone, the given seconds long.
    QString writeTone(const QString& name, double seconds, double frequency)
    {
        // Both channels get the same value, so 0.05 s makes 2,205 frames and 4,410 values.
        // write16() is given the number of values. finish() is called before the path is returned,
        // so a reader finds a complete file.
        const QString path = m_dir.filePath(name);
        WavOutFile out(path, 44100, 16, 2);
        QVector<short> values;
        const int frames = int(seconds * 44100);
        for (int i = 0; i < frames; ++i) {
            const auto v = short(6000 * std::sin(i * 2 * M_PI * frequency / 44100));
            values << v << v;
        }
        out.write16(values.constData(), values.size());
        out.finish();
        return path;
    }

    // Removed with its contents when the test object goes. Its own path also serves as an output
    // that can't be opened as a file.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        AppConfig::instance()->load(getSettingsFileName());
        DebugLogger::instance()->setLogPath(QStringLiteral("logs"));
    }

    void sampleValue_data()
    {
        // The position is absolute; the part covers start up to, but not including, start +
        // length. A length of 8 holds the four-value sample twice.
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<float>("value");
        // Values 1..4 (tenths).
        QTest::newRow("before") << 9 << 10 << 8 << 0.0f;
        QTest::newRow("first") << 10 << 10 << 8 << 0.1f;
        QTest::newRow("last of loop") << 13 << 10 << 8 << 0.4f;
        // 14 - 10 = 4 is one whole sample, so reading starts again at its first value.
        QTest::newRow("second loop") << 14 << 10 << 8 << 0.1f;
        QTest::newRow("last of part") << 17 << 10 << 8 << 0.4f;
        // 10 + 8 = 18 is the first position past the part.
        QTest::newRow("after") << 18 << 10 << 8 << 0.0f;
        QTest::newRow("empty part") << 10 << 10 << 0 << 0.0f;
    }

    void sampleValue()
    {
        QFETCH(int, position);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(float, value);
        ChakraSample sample;
        sample.setValues(ramp(4, 0.1f), 44100, 2);
        QCOMPARE(sample.value(position, start, length), value);
        // A sample that was never given values has no length to loop over and must read as silence
        // in every row.
        ChakraSample empty;
        QCOMPARE(empty.value(position, start, length), 0.0f);
    }

    void conversions()
    {
        ChakraSample sample;
        sample.setValues({}, 44100, 2);
        // 10 s * 44,100 * 2 channels = 882,000. The sample has no values here, so the result rests
        // on the rate and channel count alone.
        QCOMPARE(sample.lengthToSamples(10), 882000);
        QCOMPARE(sample.lengthToSamples(0), 0);
        // A first argument of 1 leaves the gain at 1 whatever the factor; 3 with 0.1 fits 1 + (3 -
        // 1) * 0.1 = 1.2.
        QCOMPARE(ChakraMusic::gain(1, 0.1), 1.0f);
        QCOMPARE(ChakraMusic::gain(1, 7.5), 1.0f);
        QCOMPARE(ChakraMusic::gain(3, 0.1), 1.2f);
        // Sums beyond full scale stop at the limits of short instead of wrapping round to the
        // other sign, and NaN becomes silence.
        QCOMPARE(ChakraMusic::toSample(1.5f), short(32767));
        QCOMPARE(ChakraMusic::toSample(-1.5f), short(-32768));
        QCOMPARE(ChakraMusic::toSample(0.5f), short(16384));
        QCOMPARE(ChakraMusic::toSample(-0.99999f), short(-32767));
        QCOMPARE(ChakraMusic::toSample(std::nanf("")), short(0));
    }

    // The mix against the sum of every part's value at every position.
    void mixMatchesParts()
    {
        // The fixed seed gives the same lengths and values on each run, so a reported position can
        // be found again.
        QRandomGenerator random(7);
        std::array<ChakraSample, 7> shifted;
        std::array<ChakraSample, 7> pure;
        ChakraMusicParamsList params;
        for (size_t k = 0; k < 7; ++k) {
            // 300 to 899 frames, doubled to keep the number of values even: a loop of odd length
            // would swap left and right on its second pass. Differing lengths make the loops of
            // the chakras end at different positions.
            QVector<float> a(int(random.bounded(300, 900)) * 2);
            QVector<float> b(int(random.bounded(300, 900)) * 2);
            for (float& v : a)
                v = float(random.generateDouble() * 0.4 - 0.2);
            for (float& v : b)
                v = float(random.generateDouble() * 0.4 - 0.2);
            shifted[k].setValues(a, 44100, 2);
            pure[k].setValues(b, 44100, 2);
            params[k].startTime = float(k) * 0.01f;
        }
        // One chakra without a pure sample ends after its shifted part; the b checks below keep
        // its zero length out of the divisions.
        pure[3].setValues({}, 44100, 2);
        RecordingWriter writer;
        ChakraMusic music;
        music.mix(&writer, shifted, pure, params, 0.1f, 0.15f);

        // mix() fills in startOffset, so it can be read only afterwards. The last chakra starts at
        // 0.06 s, which is 5,292 values.
        const int last = params[6].startOffset;
        QCOMPARE(last, int(44100 * 0.06f * 2));
        qint64 total = 0;
        for (size_t k = 0; k < 7; ++k) {
            const int a = shifted[k].values().size();
            const int b = pure[k].values().size();
            // The last start is taken off the part's length, and the rest is cut to whole loops.
            // Here 8,820 - 5,292 = 3,528 values remain, so a sample of 1,000 values sounds three
            // times, for 3,000.
            const int partA = int(0.1f * 88200 - last) / a * a;
            const int partB = b ? int(0.15f * 88200 - last) / b * b : 0;
            // Rounding to whole loops differs by sample, so the chakra that starts last need not
            // be the one that ends last.
            total = std::max<qint64>(total, params[k].startOffset + partA + partB);
        }
        QCOMPARE(writer.values.size(), int(total));
        for (int i = 0; i < writer.values.size(); ++i) {
            float s = 0;
            for (size_t k = 0; k < 7; ++k) {
                const int a = shifted[k].values().size();
                const int b = pure[k].values().size();
                const int partA = int(0.1f * 88200 - last) / a * a;
                const int partB = b ? int(0.15f * 88200 - last) / b * b : 0;
                // value() gives 0 outside a part, so every part can be added at every position
                // without a range check.
                s += shifted[k].value(i, params[k].startOffset, partA);
                s += pure[k].value(i, params[k].startOffset + partA, partB);
            }
            if (writer.values[i] != ChakraMusic::toSample(s))
                QFAIL(qPrintable(QStringLiteral("value %1 differs").arg(i)));
        }
        // The last block is left out, as the total need not be a multiple of 1,024.
        for (int i = 0; i + 1 < writer.blocks.size(); ++i)
            QCOMPARE(writer.blocks[i], 1024);
    }

    void mixProgress_data()
    {
        QTest::addColumn<float>("pureSeconds");
        QTest::addColumn<QVector<int>>("progress");
        QTest::addColumn<int>("written");
        // One pure loop of 1,024 values: 2,048.5 values give two loops.
        QTest::newRow("two blocks") << 2048.5f / 88200 << QVector<int> {50, 100} << 2048;
        // With no values to write, completion is still reported, by a single 100.
        QTest::newRow("nothing") << 0.0f << QVector<int> {100} << 0;
    }

    void mixProgress()
    {
        QFETCH(float, pureSeconds);
        QFETCH(QVector<int>, progress);
        QFETCH(int, written);
        std::array<ChakraSample, 7> shifted;
        std::array<ChakraSample, 7> pure;
        ChakraMusicParamsList params;
        for (size_t k = 0; k < 7; ++k) {
            shifted[k].setValues(ramp(1024, 0.0001f), 44100, 2);
            // Each step is a different multiple, so a missing chakra changes the sum. The last
            // values add up to 1,024 * 0.00001 * (1 + ... + 7) = 0.28672.
            pure[k].setValues(ramp(1024, 0.00001f * float(k + 1)), 44100, 2);
        }
        RecordingWriter writer;
        ChakraMusic music;
        QSignalSpy spy(&music, &ChakraMusic::progress);
        // Every chakra from the start and no shifted part: only the pure parts sound.
        music.mix(&writer, shifted, pure, params, 0, pureSeconds);
        QVector<int> percents;
        for (const QList<QVariant>& signal : qAsConst(spy))
            percents.append(signal.at(0).toInt());
        QCOMPARE(percents, progress);
        QCOMPARE(writer.values.size(), written);
        if (written) {
            float s = 0;
            for (size_t k = 0; k < 7; ++k)
                s += pure[k].values().at(1024 - 1);
            // Positions 1,023 and 2,047 are the ends of the first and second loop, so both must
            // hold the same sum.
            QCOMPARE(writer.values.at(1023), ChakraMusic::toSample(s));
            QCOMPARE(writer.values.at(2047), ChakraMusic::toSample(s));
        }
    }

    // The built-in samples with the energy-field window's values: about eight and a half
    // minutes that never fall silent.
    void sessionMusic()
    {
        for (int k = 0; k < 7; ++k)
            QVERIFY(QFile::exists(ChakraMusic::sampleFileName(k)));
        ChakraMusicParamsList params = ChakraMusic::sessionParams(
            {1.2, 3.4, 0.8, 2.5, 1.0, 4.1, 2.2}, {-0.3, 0.1, 0.5, -0.8, 0.0, 0.25, -0.1});
        // Up to 540 s means some 47.6 million values, so they are measured as they pass and not
        // kept.
        MeasuringWriter writer;
        ChakraMusic music;
        QSignalSpy spy(&music, &ChakraMusic::progress);
        music.generateMusicFile(&writer, params, ChakraMusic::PitchFactor, ChakraMusic::GainFactor,
            ChakraMusic::ShiftedSeconds, ChakraMusic::PureSeconds);
        // The chakras enter 10 seconds apart, the last one after a minute.
        for (int k = 0; k < 7; ++k)
            QCOMPARE(params[size_t(k)].startOffset, k * 10 * 88200);
        const double seconds = double(writer.total) / 88200;
        QVERIFY2(seconds > 500 && seconds <= 540, qPrintable(QString::number(seconds)));
        // An odd total would leave a left value without its right one.
        QCOMPARE(writer.total % 2, 0);
        for (int second = 0; second < writer.loudness.size(); ++second) {
            if (writer.loudness[second] < 1000)
                QFAIL(qPrintable(QStringLiteral("silent at %1 s").arg(second)));
        }
        QCOMPARE(spy.first().at(0).toInt(), 0);
        QCOMPARE(spy.last().at(0).toInt(), 100);
        // From 0 to 100, with one signal for each per cent.
        QCOMPARE(spy.size(), 101);
    }

    void failures_data()
    {
        QTest::addColumn<bool>("mp3");
        QTest::addColumn<bool>("badSample");
        QTest::addColumn<bool>("badFile");
        QTest::newRow("wav, corrupt sample") << false << true << false;
        QTest::newRow("mp3, corrupt sample") << true << true << false;
        QTest::newRow("wav, file cannot be made") << false << false << true;
        QTest::newRow("mp3, file cannot be made") << true << false << true;
    }

    void failures()
    {
        QFETCH(bool, mp3);
        QFETCH(bool, badSample);
        QFETCH(bool, badFile);
        const QString tone = writeTone(QStringLiteral("tone.wav"), 0.05, 440);
        const QString corrupt = m_dir.filePath(QStringLiteral("corrupt.wav"));
        QFile file(corrupt);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Carries the RIFF and WAVE tags but no format chunk, so it looks like a WAV file only at
        // first glance.
        file.write("RIFF----WAVEdata");
        file.close();
        ChakraMusicParamsList params;
        // Only the fifth sample is corrupt; the other six are good, so one bad sample must be
        // enough to fail the whole run.
        for (size_t k = 0; k < 7; ++k)
            params[k].sampleFile = badSample && k == 4 ? corrupt : tone;
        // A folder can't be opened for writing as a file, which makes creating the output fail.
        const QString output = badFile ? m_dir.path() : m_dir.filePath(mp3 ? "out.mp3" : "out.wav");
        ChakraMusic music;
        DebugLogger::instance()->clear();
        QVERIFY(!music.generateMusic(params, 5, 0.1, 0.1f, 0.2f, output, mp3));
        const QString expected = badFile
            ? WavErrors::unableToWrite(output)
            : QStringLiteral("Input file is corrupt or not a WAV file");
        QCOMPARE(music.errorString(), expected);
        if (!badFile && !mp3) {
            // The file is complete with what was written: nothing.
            WavInFile written(output);
            QCOMPARE(written.dataLength(), 0u);
        }
    }

    void wavMusic()
    {
        const QString tone = writeTone(QStringLiteral("short.wav"), 0.1, 330);
        ChakraMusicParamsList params;
        for (size_t k = 0; k < 7; ++k)
            params[k].sampleFile = tone;
        const QString output = m_dir.filePath(QStringLiteral("music.wav"));
        ChakraMusic music;
        QVERIFY(music.generateMusic(params, 5, 0.1, 0.25f, 0.5f, output, false));
        QVERIFY(music.errorString().isEmpty());
        WavInFile written(output);
        // Two whole loops of the shifted sample (of about 0.1 s) and five of the pure one.
        const double seconds = written.dataLength() / 176400.0;
        // A second is 44,100 frames of 4 bytes, or 176,400 bytes. Two loops and five loops of 0.1
        // s make about 0.7 s, and the bounds allow for a shifted sample of slightly different
        // length.
        QVERIFY2(seconds > 0.6 && seconds < 0.75, qPrintable(QString::number(seconds)));
    }
};

// The class with Q_OBJECT is declared in this source file, so the .moc must be included after it
// or its meta-object is missing at link time.
GLIMORA_TEST_GUILESS_MAIN(TestChakraMusic)
#include "tst_chakramusic.moc"

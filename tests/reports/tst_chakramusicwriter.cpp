/*
 * Writes tones and constant blocks through the MP3 and WAV writers and then inspects the bytes on
 * disk. The MP3 stream is walked frame by frame, each header giving the distance to the next,
 * while the WAV header is read at its fixed offsets. Failures are provoked with outputs that can't
 * be opened or filled, and the raised text is compared. Files are read only after their writer has
 * left its scope.
 */
#include "reports/chakramusicwriter.h"
#include "reports/wavfile.h"

#include "soundtestsupport.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>

namespace {

struct Mp3Scan
{
    // True only when the last frame ends exactly at the end of the file. A last frame that runs
    // past it leaves this false with no problem text.
    bool valid = false;
    int frames = 0;
    bool lameTag = false;
    QString problem;
};

// Walks the MPEG-1 layer III frames of the file from its first byte to its end.
Mp3Scan scanMp3(const QByteArray& bytes)
{
    static const int Bitrates[15]
        = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    Mp3Scan scan;
    int pos = 0;
    while (pos < bytes.size()) {
        if (pos + 4 > bytes.size()) {
            scan.problem = QStringLiteral("cut frame at %1").arg(pos);
            return scan;
        }
        // Unsigned bytes are needed here: as signed char, 0xFF would be -1 and never match the
        // sync.
        const auto* h = reinterpret_cast<const uchar*>(bytes.constData() + pos);
        // Sync, MPEG-1, layer III, no CRC; 44,100 Hz; joint stereo.
        if (h[0] != 0xFF || h[1] != 0xFB || ((h[2] >> 2) & 3) != 0 || (h[3] >> 6) != 1) {
            scan.problem = QStringLiteral("no frame at %1").arg(pos);
            return scan;
        }
        const int bitrate = Bitrates[(h[2] >> 4) & 15];
        // A bit rate of zero gives no frame length to step by.
        if (bitrate == 0) {
            scan.problem = QStringLiteral("free bit rate at %1").arg(pos);
            return scan;
        }
        // Whole bytes plus the padding bit: 128 kbit/s gives 417 bytes, or 418 with padding.
        const int length = 144 * bitrate * 1000 / 44100 + ((h[2] >> 1) & 1);
        // The encoder's information frame comes first, so the tag is looked for there alone.
        if (scan.frames == 0) {
            const QByteArray first = bytes.mid(pos, length);
            scan.lameTag = first.contains("Xing") || first.contains("Info");
        }
        pos += length;
        ++scan.frames;
    }
    scan.valid = pos == bytes.size();
    return scan;
}

// An unreadable file comes back empty, which scanMp3() accepts as valid with no frames; the
// lameTag check is what then fails.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

using SoundTestSupport::errorOf;

class TestChakraMusicWriter : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void mp3Frames_data()
    {
        QTest::addColumn<int>("frames");
        QTest::newRow("two seconds") << 88200;
        // 1,023 frames are 2,046 values: one block of 1,024 and a shorter one of 1,022.
        QTest::newRow("odd block") << 1023;
        QTest::newRow("nothing") << 0;
    }

    void mp3Frames()
    {
        QFETCH(int, frames);
        const QString path = m_dir.filePath(QStringLiteral("tone.mp3"));
        {
            ChakraMusicWriterMP3 writer(path);
            QVector<short> block;
            for (int frame = 0; frame < frames; ++frame) {
                const auto v = short(8000 * std::sin(frame * 2 * M_PI * 440 / 44100));
                // The right channel is the left one inverted, so the two differ.
                block << v << short(-v);
                if (block.size() == 1024 || frame == frames - 1) {
                    writer.write16(block.constData(), block.size());
                    block.clear();
                }
            }
            writer.finish();
        }
        const Mp3Scan scan = scanMp3(readAll(path));
        QVERIFY2(scan.valid, qPrintable(scan.problem));
        QVERIFY(scan.lameTag);
        // Every input frame is in the stream (besides the tag frame and the encoder's padding).
        QVERIFY(scan.frames * 1152 >= frames);
        // One frame is the tag and up to three are padding: for 1,023 input frames the stream may
        // hold at most four.
        QVERIFY((scan.frames - 1) * 1152 <= frames + 1152 * 3);
    }

    void mp3Failures()
    {
        const QString folder = m_dir.path();
        QCOMPARE(errorOf([&] { ChakraMusicWriterMP3 writer(folder); }),
            WavErrors::unableToWrite(folder));
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("No /dev/full to fill");
        // A disk that is full: the writes fail, at the latest when the file is completed.
        QVector<short> block(1024, 1000);
        QCOMPARE(errorOf([&] {
            ChakraMusicWriterMP3 writer(QStringLiteral("/dev/full"));
            // 400 blocks are over four seconds of sound, enough to make the encoder put out data.
            for (int i = 0; i < 400; ++i)
                writer.write16(block.constData(), block.size());
            writer.finish();
        }),
            QStringLiteral("Error while writing to an MP3 file."));
    }

    void wavWriter()
    {
        const QString path = m_dir.filePath(QStringLiteral("music.wav"));
        QVector<short> values(2048, 7);
        {
            // finish() is not called here, so the header must be complete once the writer is
            // destroyed.
            ChakraMusicWriterWav writer(path);
            writer.write16(values.constData(), 1024);
            writer.write16(values.constData(), 1024);
        }
        const QByteArray bytes = readAll(path);
        // 44 bytes of header and 2,048 values of 2 bytes.
        QCOMPARE(bytes.size(), 4140);
        const char* h = bytes.constData();
        QCOMPARE(qFromLittleEndian<quint16>(h + 22), quint16(2));
        QCOMPARE(qFromLittleEndian<quint32>(h + 24), quint32(44100));
        // Bytes per second: 44,100 frames of 4 bytes. The data length at offset 40 covers both
        // blocks.
        QCOMPARE(qFromLittleEndian<quint32>(h + 28), quint32(176400));
        QCOMPARE(qFromLittleEndian<quint16>(h + 32), quint16(4));
        QCOMPARE(qFromLittleEndian<quint16>(h + 34), quint16(16));
        QCOMPARE(qFromLittleEndian<quint32>(h + 40), quint32(4096));
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestChakraMusicWriter)
#include "tst_chakramusicwriter.moc"

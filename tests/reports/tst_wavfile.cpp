/*
 * Builds WAV files byte by byte in memory, stores them in a temporary folder and checks what
 * WavInFile makes of them, then checks what WavOutFile writes. The builders nest: fmt() and
 * chunk() give chunks, riff() puts the file header before them, and write() stores the bytes and
 * returns the path a reader opens. Failures are compared as text through errorOf(). Written files
 * are compared with a fixed header and then read back.
 */
#include "reports/wavfile.h"

#include "soundtestsupport.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QtEndian>

namespace {

// WAV files store the lowest byte first, whatever the host does: 1000 becomes e8 03 00 00.
QByteArray le32(quint32 value)
{
    QByteArray bytes(4, 0);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le16(quint16 value)
{
    QByteArray bytes(2, 0);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// The length field counts the payload alone, not the id or itself. No pad byte is added after an
// odd payload, so a test that needs one appends it.
QByteArray chunk(const QByteArray& id, const QByteArray& payload)
{
    return id + le32(quint32(payload.size())) + payload;
}

// The defaults describe 16-bit stereo PCM: a block is 16 / 8 * 2 = 4 bytes, so a second takes
// 44100 * 4 = 176400. The chunk is 16 bytes long unless extra lengthens it.
QByteArray fmt(int format = 1, int channels = 2, int bits = 16, const QByteArray& extra = {})
{
    const int align = bits / 8 * channels;
    return chunk("fmt ",
        le16(quint16(format)) + le16(quint16(channels)) + le32(44100) + le32(quint32(44100 * align))
            + le16(quint16(align)) + le16(quint16(bits)) + extra);
}

// The length counts "WAVE" and the chunks. Bytes that a test appends to the result are not
// counted, which the cases with a chunk longer than the file rely on.
QByteArray riff(const QByteArray& chunks)
{
    return "RIFF" + le32(quint32(chunks.size() + 4)) + "WAVE" + chunks;
}

// Four 16-bit values 1, -2, 3, -4.
const QByteArray Samples = QByteArray::fromHex("0100feff0300fcff");

} // namespace

using SoundTestSupport::errorOf;

class TestWavFile : public QObject
{
    Q_OBJECT

private:
    // Returns an empty path when the file does not open or is written short. The local QFile
    // closes on return, so the bytes are flushed before a reader opens the path.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    QTemporaryDir m_dir;

private slots:
    void headers_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        const QString corrupt = QStringLiteral("Input file is corrupt or not a WAV file");
        const QByteArray data = chunk("data", Samples);
        const QByteArray list = chunk("LIST", "INFOabcd");
        QTest::newRow("plain") << riff(fmt() + data) << QString();
        QTest::newRow("list before data") << riff(fmt() + list + data) << QString();
        QTest::newRow("list after data") << riff(fmt() + data + list) << QString();
        QTest::newRow("format chunk of 18") << riff(fmt(1, 2, 16, le16(0)) + data) << QString();
        // Three bytes of payload are followed by a pad byte that the length does not count. A
        // reader that forgets it looks for the next chunk one byte early.
        QTest::newRow("odd chunk with its pad byte")
            << riff(fmt() + chunk("junk", "abc") + QByteArray(1, 0) + data) << QString();
        QTest::newRow("data before format") << riff(data + fmt()) << corrupt;
        QTest::newRow("no format") << riff(data) << corrupt;
        // '{' is the character right after 'z', so this id lies just outside the letters.
        QTest::newRow("id above z") << riff(fmt() + chunk("{abc", "xy") + data) << corrupt;
        QTest::newRow("id with control byte")
            << riff(fmt() + chunk("ab\x01z", "xy") + data) << corrupt;
        QTest::newRow("chunk to the end") << riff(fmt() + chunk("LIST", "INFO")) << corrupt;
        QTest::newRow("chunk past the end") << riff(fmt()) + "LIST" + le32(1000) << corrupt;
        QTest::newRow("not riff") << "RIFX" + riff(fmt() + data).mid(4) << corrupt;
        QTest::newRow("not wave") << riff(fmt() + data).replace("WAVE", "AVI ") << corrupt;
        // The explicit length keeps the two null bytes, which would otherwise end the string.
        QTest::newRow("short") << QByteArray("RIFF\0\0", 6) << corrupt;
        QTest::newRow("float samples") << riff(fmt(3, 2, 32) + data)
                                       << QStringLiteral("Input file uses unsupported encoding.");
    }

    void headers()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        const QString path = write(QStringLiteral("h.wav"), bytes);
        QVERIFY(!path.isEmpty());
        short values[8] = {};
        int got = 0;
        // The values and their number live outside the lambda because they are checked after the
        // file is closed. A QCOMPARE that fails inside returns from the lambda alone.
        QCOMPARE(errorOf([&] {
            WavInFile file(path);
            QCOMPARE(file.getNumChannels(), 2);
            QCOMPARE(file.getSampleRate(), 44100);
            QCOMPARE(file.getNumBits(), 16);
            got = file.read(values, 8);
            QVERIFY(file.eof());
        }),
            error);
        if (error.isEmpty()) {
            QCOMPARE(got, 4);
            QCOMPARE(QVector<short>(values, values + 4), (QVector<short> {1, -2, 3, -4}));
        }
    }

    void missingFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("none.wav"));
        QCOMPARE(errorOf([&] { WavInFile file(path); }),
            QStringLiteral("Error : Unable to open file \"%1\" for reading.").arg(path));
    }

    void reads()
    {
        // 3,000 bytes left: asking for 10,000 values gives 1,500.
        const QString path16 = write(QStringLiteral("16.wav"),
            riff(fmt() + chunk("data", QByteArray(3000, 1)) + chunk("LIST", "tail")));
        WavInFile file16(path16);
        QVector<float> floats(10000);
        QCOMPARE(file16.read(floats.data(), 10000), 1500);
        // Two bytes of 1 make 0x0101 = 257, which scales to about 0.0078.
        QCOMPARE(floats.at(0), float(0x0101) / 32768.0f);
        QVERIFY(file16.eof());
        QCOMPARE(file16.read(floats.data(), 10000), 0);
        char raw[4];
        QCOMPARE(errorOf([&] { file16.read(raw, 4); }),
            QStringLiteral("Error: WavInFile::read(char*, int) works only with 8bit samples."));

        // 8 bits: 128 is silence.
        const QString path8 = write(QStringLiteral("8.wav"),
            riff(fmt(1, 1, 8) + chunk("data", QByteArray::fromHex("80ff00"))));
        // A byte is shifted by 128 and scaled by 256: 0xff gives (255 - 128) * 256 = 32512, and
        // 0x00 gives -32768. The odd data chunk stands last, without a pad byte.
        WavInFile file8(path8);
        short values[3];
        QCOMPARE(file8.read(values, 3), 3);
        QCOMPARE(QVector<short>(values, values + 3), (QVector<short> {0, 32512, -32768}));

        // 24 bits open, then the first read names the depth.
        const QString path24 = write(
            QStringLiteral("24.wav"), riff(fmt(1, 2, 24) + chunk("data", QByteArray(6, 0))));
        // Built outside errorOf(), so opening has to succeed and only the read may fail.
        WavInFile file24(path24);
        QCOMPARE(errorOf([&] { file24.read(values, 3); }), WavErrors::bitDepth(24));
        QVERIFY(WavErrors::bitDepth(24).contains(
            QLatin1String("Can't open WAV file with 24 bit sample format. ")));

        // A data chunk that claims more than the file holds ends with the file.
        const QString cut
            = write(QStringLiteral("cut.wav"), riff(fmt()) + "data" + le32(1000) + Samples);
        WavInFile cutFile(cut);
        QCOMPARE(cutFile.read(values, 3), 3);
        QCOMPARE(cutFile.read(values, 3), 1);
        QVERIFY(cutFile.eof());
    }

    void writer_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("header");
        // RIFF length, "WAVEfmt ", 16, PCM, 2 channels, 44,100 Hz, 176,400 bytes a second,
        // block 4, 16 bits, "data", data length.
        const QByteArray format = QByteArray::fromHex("57415645666d7420"
                                                      "10000000"
                                                      "0100"
                                                      "0200"
                                                      "44ac0000"
                                                      "10b10200"
                                                      "0400"
                                                      "1000"
                                                      "64617461");
        // 1000 values are 2000 bytes (0x7d0). The RIFF length adds the 36 header bytes that follow
        // its own field: 2036 (0x7f4).
        QTest::newRow("1000 values")
            << 1000
            << "RIFF" + QByteArray::fromHex("f4070000") + format + QByteArray::fromHex("d0070000");
        QTest::newRow("nothing") << 0
                                 << "RIFF" + QByteArray::fromHex("24000000") + format
                + QByteArray::fromHex("00000000");
    }

    void writer()
    {
        QFETCH(int, count);
        QFETCH(QByteArray, header);
        const QString path = m_dir.filePath(QStringLiteral("out.wav"));
        QVector<short> values(count);
        // Runs from -9000 to at most 999 * 37 - 9000 = 27963, so both signs occur and a short
        // holds the values.
        for (int i = 0; i < count; ++i)
            values[i] = short(i * 37 - 9000);
        {
            // The block ends the writer's life before the file is read, so the lengths in the
            // header have to be right without a call of finish().
            WavOutFile out(path, 44100, 16, 2);
            out.write16(values.constData(), count);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), 44 + 2 * count);
        QCOMPARE(bytes.left(44).toHex(), header.toHex());

        WavInFile in(path);
        // One value more than was written is asked for, so that extra samples would show in the
        // count.
        QVector<short> back(count + 1);
        QCOMPARE(in.read(back.data(), count + 1), count);
        back.resize(count);
        QCOMPARE(back, values);
    }

    void writeErrors()
    {
        short values[4] = {};
        QCOMPARE(errorOf([&] {
            WavOutFile out(m_dir.filePath(QStringLiteral("8bit.wav")), 44100, 8, 2);
            out.write16(values, 4);
        }),
            WavErrors::bitDepth(8));
        const QString folder = m_dir.path();
        QCOMPARE(errorOf([&] { WavOutFile out(folder, 44100, 16, 2); }),
            QStringLiteral("Error : Unable to open file \"%1\" for writing.").arg(folder));
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("No /dev/full to fill");
        // A full disk: a write larger than the file's buffer fails at once, a small one when
        // the file is completed.
        QVector<short> many(100000);
        QCOMPARE(errorOf([&] {
            WavOutFile out(QStringLiteral("/dev/full"), 44100, 16, 2);
            out.write16(many.constData(), many.size());
        }),
            WavErrors::writeFailed());
        QCOMPARE(errorOf([&] {
            WavOutFile out(QStringLiteral("/dev/full"), 44100, 16, 2);
            out.write16(values, 4);
            // Eight bytes may still wait in the buffer, so the error is due here at the latest. A
            // destructor is noexcept by default and could not carry it to errorOf().
            out.finish();
        }),
            WavErrors::writeFailed());
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestWavFile)
#include "tst_wavfile.moc"

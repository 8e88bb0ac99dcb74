/*
 * Reads and writes uncompressed WAV files, raising std::runtime_error when opening, parsing or
 * writing fails. The reader walks the chunks on construction and stops at the first sample, after
 * which the read overloads draw on the data chunk and count what they took. The writer puts down a
 * provisional header, appends samples while counting their bytes, and finish writes the header
 * again with the final lengths. Samples and header numbers are little-endian in the file and
 * converted on either side.
 */
#include "reports/wavfile.h"

#include <QtEndian>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

const char* const CorruptText = "Input file is corrupt or not a WAV file";
const char* const EncodingText = "Input file uses unsupported encoding.";
const char* const ByteReadText = "Error: WavInFile::read(char*, int) works only with 8bit samples.";

[[noreturn]] void raise(const QString& text)
{
    throw std::runtime_error(text.toStdString());
}

[[noreturn]] void raiseCorrupt()
{
    raise(QString::fromLatin1(CorruptText));
}

// Works on any host byte order and needs no aligned address, so it can read from the middle of a
// header.
quint32 readU32(const char* bytes)
{
    return qFromLittleEndian<quint32>(bytes);
}

qint16 readI16(const char* bytes)
{
    return qFromLittleEndian<qint16>(bytes);
}

// A chunk id is printable ASCII up to its first zero byte.
bool isValidChunkId(const char* id)
{
    // The accepted range runs from space to 'z', so braces, '|' and '~' are refused. An id that
    // starts with a zero byte passes.
    for (int i = 0; i < 4 && id[i] != 0; ++i) {
        const auto byte = static_cast<unsigned char>(id[i]);
        if (byte < 0x20 || byte > 0x7A)
            return false;
    }
    return true;
}

} // namespace

namespace WavErrors {

QString bitDepth(int bits)
{
    return QStringLiteral("\nOnly 8/16 bit sample WAV files supported. Can't open WAV file with "
                          "%1 bit sample format. ")
        .arg(bits);
}

QString unableToWrite(const QString& fileName)
{
    return QStringLiteral("Error : Unable to open file \"%1\" for writing.").arg(fileName);
}

QString writeFailed()
{
    return QStringLiteral("Error while writing to a wav file.");
}

} // namespace WavErrors

// ---- Reader ---------------------------------------------------------------------------------

WavInFile::WavInFile(const QString& path)
    : m_file(path)
{
    std::memset(&m_riff, 0, sizeof(m_riff));
    std::memset(&m_format, 0, sizeof(m_format));
    std::memset(&m_data, 0, sizeof(m_data));
    if (!m_file.open(QIODevice::ReadOnly))
        raise(QStringLiteral("Error : Unable to open file \"%1\" for reading.").arg(path));
    // If this throws, the destructor does not run, but m_file is already constructed and closes
    // itself.
    readHeaders();
}

WavInFile::~WavInFile() = default;

// Leaves the file position at the first sample byte, which readData relies on. The format chunk
// has to come before "data", because the walk ends there. A file without a "data" chunk ends as
// corrupt.
void WavInFile::readHeaders()
{
    char riff[12];
    if (m_file.read(riff, 12) != 12 || std::memcmp(riff, "RIFF", 4) != 0
        || std::memcmp(riff + 8, "WAVE", 4) != 0)
        raiseCorrupt();
    std::memcpy(m_riff.id, riff, 4);
    // The RIFF length is kept but not compared with the file's size.
    m_riff.length = readU32(riff + 4);
    std::memcpy(m_riff.wave, riff + 8, 4);

    bool formatSeen = false;
    for (;;) {
        char id[4];
        char lengthBytes[4];
        if (m_file.read(id, 4) != 4 || !isValidChunkId(id))
            raiseCorrupt();
        if (m_file.read(lengthBytes, 4) != 4)
            raiseCorrupt();
        const quint32 length = readU32(lengthBytes);
        if (std::memcmp(id, "fmt ", 4) == 0) {
            formatSeen = true;
            std::memcpy(m_format.id, id, 4);
            m_format.length = length;
            // Only the first 16 bytes are used. A longer chunk is skipped to its padded end:
            // length 17 leaves 1 + 1 = 2 bytes to skip. In a shorter one the missing fields stay
            // zero.
            char fields[16] = {};
            const qint64 wanted = qMin<quint32>(length, 16);
            if (m_file.read(fields, wanted) != wanted)
                raiseCorrupt();
            // Chunks are padded to an even length.
            const qint64 rest = qint64(length) - wanted + (length & 1);
            if (rest > 0 && !m_file.seek(m_file.pos() + rest))
                raiseCorrupt();
            m_format.format = readI16(fields);
            m_format.channels = readI16(fields + 2);
            m_format.sampleRate = readU32(fields + 4);
            m_format.byteRate = readU32(fields + 8);
            m_format.blockAlign = readI16(fields + 12);
            m_format.bitsPerSample = readI16(fields + 14);
        } else if (std::memcmp(id, "data", 4) == 0) {
            std::memcpy(m_data.id, id, 4);
            // Taken as stated, even if the file is shorter; readData and eof cope with a file that
            // ends early.
            m_data.length = length;
            break;
        } else {
            // Some other chunk (a "LIST" of texts, for example): skipped. It must leave data
            // behind it, since a "data" chunk is still to come.
            const qint64 end = m_file.pos() + qint64(length) + (length & 1);
            if (end >= m_file.size() || !m_file.seek(end))
                raiseCorrupt();
        }
    }
    if (!formatSeen)
        raiseCorrupt();
    // Format 1 is uncompressed PCM. The bit depth is not checked here but by the read overloads.
    if (m_format.format != 1)
        raise(QString::fromLatin1(EncodingText));
    m_dataRead = 0;
}

// Returns the bytes delivered, 0 at the end or on a read error. The chunk's length is the limit,
// so chunks behind the samples are never taken for sound: with 100 bytes of data and 96 read, a
// request for 10 gets 4.
int WavInFile::readData(char* buffer, qint64 count)
{
    const qint64 left = qint64(m_data.length) - m_dataRead;
    count = qMin(count, left);
    if (count <= 0)
        return 0;
    const qint64 got = m_file.read(buffer, count);
    if (got <= 0)
        return 0;
    m_dataRead += quint32(got);
    return int(got);
}

// The count is in single values over all channels, so a stereo file delivers left and right in
// turn.
int WavInFile::read(short* buffer, int count)
{
    if (count <= 0)
        return 0;
    if (m_format.bitsPerSample == 8) {
        // The bytes are read into the front of the caller's buffer and widened in place. Unsigned
        // 8-bit samples have their silence at 128: 128 becomes 0, 0 becomes -32768 and 255 becomes
        // 32512.
        auto* bytes = reinterpret_cast<unsigned char*>(buffer);
        const int got = readData(reinterpret_cast<char*>(bytes), count);
        // Widened from the back so that no byte is overwritten before it is read.
        for (int i = got - 1; i >= 0; --i)
            buffer[i] = short((int(bytes[i]) - 128) * 256);
        return got;
    }
    if (m_format.bitsPerSample != 16)
        raise(WavErrors::bitDepth(m_format.bitsPerSample));
    const int got = readData(reinterpret_cast<char*>(buffer), qint64(count) * 2) / 2;
    for (int i = 0; i < got; ++i)
        buffer[i] = qFromLittleEndian<qint16>(&buffer[i]);
    return got;
}

int WavInFile::read(float* buffer, int count)
{
    if (count <= 0)
        return 0;
    // Going through the short overload makes both bit depths work here. Dividing by 32768 maps
    // -32768 to -1.0 and 32767 to just below 1.0.
    std::vector<short> values(static_cast<size_t>(count));
    const int got = read(values.data(), count);
    for (int i = 0; i < got; ++i)
        buffer[i] = float(values[size_t(i)]) / 32768.0f;
    return got;
}

// Delivers the file's bytes unchanged, thus unsigned with silence at 128, unlike the other two
// overloads.
int WavInFile::read(char* buffer, int count)
{
    if (m_format.bitsPerSample != 8)
        raise(QString::fromLatin1(ByteReadText));
    return readData(buffer, count);
}

bool WavInFile::eof() const
{
    // The second test covers a file shorter than its data length claims: reads would return 0
    // there without the count ever reaching the length.
    return m_dataRead >= m_data.length || m_file.atEnd();
}

// ---- Writer ---------------------------------------------------------------------------------

WavOutFile::WavOutFile(const QString& fileName, int sampleRate, int bits, int channels)
    : m_file(fileName)
    , m_sampleRate(sampleRate)
    , m_bits(bits)
    , m_channels(channels)
{
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        raise(WavErrors::unableToWrite(fileName));
    // Reserves the header's place so that samples follow it; finishHeader overwrites it with the
    // final lengths.
    if (m_file.write(header()) != HeaderSize)
        raise(WavErrors::writeFailed());
}

WavOutFile::~WavOutFile()
{
    // An exception leaving a destructor would terminate the program.
    try {
        finish();
    } catch (const std::exception&) {
        // The caller that wants to know calls finish itself.
    }
}

// Built from the byte count at the time of the call. The RIFF length covers what follows its own
// field, 36 header bytes plus the samples: 1000 bytes of samples give 1036. For 16-bit stereo at
// 44100 Hz, blockAlign is 2 * 2 = 4 and the byte rate 176400.
QByteArray WavOutFile::header() const
{
    char h[HeaderSize];
    const auto blockAlign = quint16((m_bits >> 3) * m_channels);
    std::memcpy(h, "RIFF", 4);
    qToLittleEndian<quint32>(m_bytesWritten + 36, h + 4);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, h + 16);
    qToLittleEndian<quint16>(1, h + 20);
    qToLittleEndian<quint16>(quint16(m_channels), h + 22);
    qToLittleEndian<quint32>(quint32(m_sampleRate), h + 24);
    qToLittleEndian<quint32>(quint32(m_sampleRate) * blockAlign, h + 28);
    qToLittleEndian<quint16>(blockAlign, h + 32);
    qToLittleEndian<quint16>(quint16(m_bits), h + 34);
    std::memcpy(h + 36, "data", 4);
    qToLittleEndian<quint32>(m_bytesWritten, h + 40);
    return QByteArray(h, HeaderSize);
}

void WavOutFile::write16(const short* values, int count)
{
    if (m_bits != 16)
        raise(WavErrors::bitDepth(m_bits));
    if (count <= 0)
        return;
    // The header's lengths are 32-bit; a longer file could not be read back.
    if (quint64(m_bytesWritten) + 36 + quint64(count) * 2 > 0xFFFFFFFFu || !m_file.isOpen())
        raise(WavErrors::writeFailed());
    qint64 written;
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        written = m_file.write(reinterpret_cast<const char*>(values), qint64(count) * 2);
    } else {
        // The caller's values are const, so they are swapped in a copy.
        std::vector<short> little(values, values + count);
        for (short& value : little)
            value = qToLittleEndian(value);
        written = m_file.write(reinterpret_cast<const char*>(little.data()), qint64(count) * 2);
    }
    // After a partial write only whole values count: 2001 bytes written count as 1000 values, 2000
    // bytes. A failed write, -1, counts as none. The count is updated before raising, so finish
    // can still write a matching header.
    const qint64 valuesWritten = written > 0 ? written / 2 : 0;
    m_bytesWritten += quint32(valuesWritten * 2);
    if (valuesWritten < count)
        raise(WavErrors::writeFailed());
}

// Returns to the old position afterwards, so that further samples would still be appended at the
// end.
void WavOutFile::finishHeader()
{
    const qint64 end = m_file.pos();
    if (!m_file.seek(0) || m_file.write(header()) != HeaderSize || !m_file.seek(end))
        raise(WavErrors::writeFailed());
}

// Does nothing once the file is closed, so the destructor can follow an explicit call. A header
// failure is held back until the file has been flushed and closed, and only then raised.
void WavOutFile::finish()
{
    if (!m_file.isOpen())
        return;
    bool ok = true;
    try {
        finishHeader();
    } catch (const std::exception&) {
        ok = false;
    }
    // flush stands first so that it runs even when the header failed.
    ok = m_file.flush() && ok;
    m_file.close();
    // The error is read after close, so that a failure in closing counts too.
    if (!ok || m_file.error() != QFileDevice::NoError)
        raise(WavErrors::writeFailed());
}

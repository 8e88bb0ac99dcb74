/*
 * Stores 16-bit stereo music in a WAV or an MP3 file behind one interface. The WAV side hands its
 * calls on to WavOutFile. The MP3 side opens its file and starts an encoder from the audio module
 * while it is constructed, then encodes block by block through one shared output buffer.
 * Completion drains the encoder, goes back to the start of the file for the tag and releases the
 * encoder; from then on a null encoder marks the writer as finished.
 */
#include "reports/chakramusicwriter.h"

#include "app/modulelibrary.h"
#include "reports/audiobackend.h"
#include "reports/wavfile.h"

#include <stdexcept>

namespace {

constexpr int SampleRate = 44100;
constexpr int Channels = 2;

[[noreturn]] void raise(const QString& text)
{
    throw std::runtime_error(text.toStdString());
}

QString mp3WriteFailed()
{
    return QStringLiteral("Error while writing to an MP3 file.");
}

} // namespace

ChakraMusicWriter::~ChakraMusicWriter() = default;

// ---- WAV ------------------------------------------------------------------------------------

ChakraMusicWriterWav::ChakraMusicWriterWav(const QString& fileName)
    : m_file(std::make_unique<WavOutFile>(fileName, SampleRate, 16, Channels))
{
}

ChakraMusicWriterWav::~ChakraMusicWriterWav() = default;

void ChakraMusicWriterWav::write16(const short* values, int count)
{
    m_file->write16(values, count);
}

void ChakraMusicWriterWav::finish()
{
    m_file->finish();
}

// ---- MP3 ------------------------------------------------------------------------------------

ChakraMusicWriterMP3::ChakraMusicWriterMP3(const QString& fileName)
    : m_file(fileName)
    , m_buffer(BufferSize, 0)
{
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        raise(WavErrors::unableToWrite(fileName));
    initLame();
}

ChakraMusicWriterMP3::~ChakraMusicWriterMP3()
{
    // An exception leaving a destructor would end the program, so it stops here. After an earlier
    // finish the encoder is gone and the call does nothing.
    try {
        finish();
    } catch (const std::exception&) {
        // The caller that wants to know calls finish itself.
    }
    close();
}

void ChakraMusicWriterMP3::initLame()
{
    QString missing;
    const auto* audio = ModuleLibrary::api<AudioBackend::Api>(
        AudioBackend::ModuleName, AudioBackend::EntryName, &missing);
    if (!audio) {
        // This runs within the constructor, so a raise here means that the destructor never runs;
        // the file is closed first.
        close();
        raise(missing);
    }
    m_lame.reset(audio->createMp3Encoder());
    if (!m_lame->start(SampleRate, Channels)) {
        close();
        raise(QStringLiteral("The MP3 encoder could not be started."));
    }
}

void ChakraMusicWriterMP3::writeBytes(const unsigned char* bytes, int count)
{
    // A negative count is the encoder's error code; 0 means that there is nothing to store.
    if (count < 0)
        raise(QStringLiteral("The MP3 encoder failed (error %1).").arg(count));
    if (count > 0 && m_file.write(reinterpret_cast<const char*>(bytes), count) != count)
        raise(mp3WriteFailed());
}

void ChakraMusicWriterMP3::write16(const short* values, int count)
{
    if (!m_lame)
        raise(mp3WriteFailed());
    const int frames = count / Channels;
    if (frames <= 0)
        return;
    // The encoder's worst case for a block (its own rule: 1.25 times the frames and 7,200).
    const size_t needed = size_t(frames) * 5 / 4 + 7200;
    // 4,096 values are 2,048 frames and need 2,560 + 7,200 = 9,760 bytes, more than the first
    // 8,196, so the buffer grows.
    if (m_buffer.size() < needed)
        m_buffer.resize(needed);
    const int n = m_lame->encode(values, frames, m_buffer.data(), int(m_buffer.size()));
    writeBytes(m_buffer.data(), n);
}

void ChakraMusicWriterMP3::finish()
{
    if (!m_lame)
        return;
    bool ok = true;
    QString error;
    try {
        writeBytes(m_buffer.data(), m_lame->flush(m_buffer.data(), int(m_buffer.size())));
        // The encoder left an empty frame at the start for the tag that gives players the length
        // of an average-bit-rate file; it is known only now.
        const size_t tagSize = m_lame->tagFrame(m_buffer.data(), m_buffer.size());
        if (tagSize > 0 && tagSize <= m_buffer.size()) {
            const qint64 end = m_file.pos();
            if (!m_file.seek(0))
                raise(mp3WriteFailed());
            writeBytes(m_buffer.data(), int(tagSize));
            if (!m_file.seek(end))
                raise(mp3WriteFailed());
        }
    } catch (const std::exception& e) {
        ok = false;
        error = QString::fromStdString(e.what());
    }
    // The flush stands first so that it runs even after an earlier error.
    ok = m_file.flush() && ok;
    // Closing comes before the raise: a failed file is released too, and a second call returns at
    // once.
    close();
    if (!ok || m_file.error() != QFileDevice::NoError)
        raise(error.isEmpty() ? mp3WriteFailed() : error);
}

void ChakraMusicWriterMP3::close()
{
    m_lame.reset();
    m_file.close();
}

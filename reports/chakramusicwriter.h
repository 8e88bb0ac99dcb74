#pragma once

#include <QFile>
#include <QString>

#include <memory>
#include <vector>

class WavOutFile;
namespace AudioBackend {
class Mp3Encoder;
}

// Receives the chakra music as interleaved 16-bit stereo values at 44,100 Hz, block by block,
// and stores it in a file. Failures raise std::runtime_error with a text for the user.
class ChakraMusicWriter
{
public:
    virtual ~ChakraMusicWriter();

    // count interleaved values (two per stereo frame).
    virtual void write16(const short* values, int count) = 0;
    // Completes and closes the file; raises an error when that fails. The destructor completes
    // a file that was not finished, without reporting.
    virtual void finish() = 0;
};

// The music as a WAV file (44-byte header, PCM).
class ChakraMusicWriterWav : public ChakraMusicWriter
{
public:
    explicit ChakraMusicWriterWav(const QString& fileName);
    ~ChakraMusicWriterWav() override;

    void write16(const short* values, int count) override;
    void finish() override;

private:
    std::unique_ptr<WavOutFile> m_file;
};

// The music as MP3, average bit rate, joint stereo, through the LAME encoder.
class ChakraMusicWriterMP3 : public ChakraMusicWriter
{
public:
    // Room for the encoder's output of one block; grows when a larger block comes.
    static constexpr int BufferSize = 8196;

    explicit ChakraMusicWriterMP3(const QString& fileName);
    ~ChakraMusicWriterMP3() override;

    void write16(const short* values, int count) override;
    void finish() override;

private:
    void initLame();
    void writeBytes(const unsigned char* bytes, int count);
    void close();

    QFile m_file;
    std::vector<unsigned char> m_buffer;
    // The LAME encoder, from the audio module.
    std::unique_ptr<AudioBackend::Mp3Encoder> m_lame;
};

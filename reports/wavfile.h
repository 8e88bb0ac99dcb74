#pragma once

#include <QFile>
#include <QString>

// Uncompressed PCM RIFF WAVE files: a reader of 8- and 16-bit samples (Qt's file API, so
// resource paths work) and a writer of 16-bit samples. Every failure raises std::runtime_error
// with a text for the user; the chakra music code catches them.

class WavInFile
{
public:
    // Opens the file and parses its headers; raises an error for a file it cannot use.
    explicit WavInFile(const QString& path);
    ~WavInFile();

    WavInFile(const WavInFile&) = delete;
    WavInFile& operator=(const WavInFile&) = delete;

    int getNumChannels() const { return m_format.channels; }
    int getNumBits() const { return m_format.bitsPerSample; }
    int getSampleRate() const { return int(m_format.sampleRate); }
    // Bytes of sample data the header announces.
    quint32 dataLength() const { return m_data.length; }

    // Up to count 16-bit values (8-bit files are widened); the number delivered.
    int read(short* buffer, int count);
    // As the 16-bit read, each value divided by 32,768.
    int read(float* buffer, int count);
    // Raw sample bytes; only for 8-bit files.
    int read(char* buffer, int count);

    // True when the data chunk has been read whole or the file has ended.
    bool eof() const;

private:
    struct RiffPart
    {
        char id[4];
        quint32 length;
        char wave[4];
    };
    // The format chunk as it lies in the file after its id and length.
    struct FormatPart
    {
        char id[4];
        quint32 length;
        qint16 format;
        qint16 channels;
        quint32 sampleRate;
        quint32 byteRate;
        qint16 blockAlign;
        qint16 bitsPerSample;
    };
    struct DataPart
    {
        char id[4];
        quint32 length;
    };

    void readHeaders();
    // Reads up to count bytes of sample data, never past the data chunk.
    int readData(char* buffer, qint64 count);

    QFile m_file;
    RiffPart m_riff;
    FormatPart m_format;
    DataPart m_data;
    quint32 m_dataRead = 0;
};

class WavOutFile
{
public:
    static constexpr int HeaderSize = 44;

    // Creates or truncates the file and writes a header with zero lengths.
    WavOutFile(const QString& fileName, int sampleRate, int bits, int channels);
    // Completes the header and closes the file; a failure here is not reported (call finish
    // to learn about it).
    ~WavOutFile();

    WavOutFile(const WavOutFile&) = delete;
    WavOutFile& operator=(const WavOutFile&) = delete;

    void write16(const short* values, int count);
    // Writes the final lengths into the header.
    void finishHeader();
    // Completes the header, flushes and closes the file; raises an error when any of it fails.
    void finish();

    quint32 bytesWritten() const { return m_bytesWritten; }

private:
    QByteArray header() const;

    QFile m_file;
    quint32 m_bytesWritten = 0;
    int m_sampleRate;
    int m_bits;
    int m_channels;
};

// The texts shared by the reader and the writer.
namespace WavErrors {
QString bitDepth(int bits);
QString unableToWrite(const QString& fileName);
QString writeFailed();
} // namespace WavErrors

#pragma once

#include <QImage>
#include <QString>

#include <memory>

// Reads the frames of a recorded series video back as 8-bit grey pictures, one by one, or
// exports them all into a folder as pictures that the import of environment series reads.
class VideoDecoder
{
public:
    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Writes every frame as "<video name>_<number>.bmp" (numbers from 00000) into the folder;
    // false when the video can't be read or a picture can't be written.
    bool decode(const QString& videoPath, const QString& targetFolder);

    bool open(const QString& videoPath);
    // The next frame (8-bit grey); a null picture after the last one or on a damaged file.
    QImage readFrame();
    void close();
    QString errorString() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
    QString m_error;
};

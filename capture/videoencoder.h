#pragma once

#include <QObject>
#include <QString>

#include <memory>

// Writes the frames of an environment series as an MPEG-1 video: one video frame per captured
// frame (8-bit grey, width × height bytes, row after row), so a series plays back as a time
// lapse. The file is an MPEG program stream, readable up to its last complete frame even when
// the writer never ended it.
class VideoEncoder : public QObject
{
    Q_OBJECT

public:
    explicit VideoEncoder(QObject* parent = nullptr);
    ~VideoEncoder() override;

    // The capture rate is fpsNumerator frames per fpsDenominator seconds; the video plays at a
    // standard rate whatever it is. False when the file can't be written; errorString says
    // why.
    bool start(const QString& path, int fpsNumerator, int fpsDenominator, int width, int height);
    bool addFrame(const char* pixels);
    // Flushes and closes the file; false when that fails or nothing was started.
    bool end();
    bool isRecording() const;
    int frameCount() const;
    QString errorString() const;

    // "mpg".
    static QString extension();
    // Frames per second of the written video.
    static constexpr int PlaybackRate = 25;

private:
    struct Private;
    std::unique_ptr<Private> d;
    QString m_error;
};

#pragma once

#include <QImage>
#include <QString>

#include <functional>

// The interface between the video writer and reader and the video module (libglimoravideo,
// built from ffmpegvideo.cpp), which alone links FFmpeg: the program loads FFmpeg and its
// codecs only when a series video is first written or read. Plain virtual functions and Qt
// values only, so that the module needs nothing of the program's libraries.
namespace VideoBackend {

// Writes one MPEG-1 video. Errors come back as false; errorString says why.
class Writer
{
public:
    virtual ~Writer() = default;
    // The capture rate is fpsNumerator frames per fpsDenominator seconds; the video plays at
    // playbackRate frames per second. created is called with the path as soon as the file
    // exists, before anything is written into it.
    virtual bool open(const QString& path, int fpsNumerator, int fpsDenominator, int width,
        int height, int playbackRate, const std::function<void(const QString&)>& created)
        = 0;
    virtual bool addFrame(const char* pixels) = 0;
    // Flushes the encoder, writes the end of the file and closes it.
    virtual bool finish() = 0;
    // Whether open got as far as writing the file's header.
    virtual bool headerWritten() const = 0;
    virtual QString errorString() const = 0;
};

// Reads the frames of a video one by one as 8-bit grey pictures (no palette).
class Reader
{
public:
    virtual ~Reader() = default;
    virtual bool open(const QString& path) = 0;
    // A null picture after the last frame or on an error (errorString then says why).
    virtual QImage next() = 0;
    virtual QString errorString() const = 0;
};

// The module's entry: `extern "C" const VideoBackend::Api* glimoraVideoApi()`.
struct Api
{
    Writer* (*createWriter)();
    Reader* (*createReader)();
};
constexpr const char* ModuleName = "video";
constexpr const char* EntryName = "glimoraVideoApi";

} // namespace VideoBackend

#pragma once

#include <QString>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

// What the video writer and reader share: the codec settings and the grey picture conversions
// (full-range grey to and from the video's studio-range luma).
namespace VideoCodec {

// MPEG-1 sizes are 12-bit numbers.
constexpr int MaxSide = 4095;
// A key frame a second at the playback rate; no B frames, so frames come out in order.
constexpr int GroupOfPictures = 25;
// Fixed quantiser: near-lossless grey pictures.
constexpr int Quantiser = 2;
// Only written into the stream headers; the quantiser decides the size.
constexpr int HeaderBitRate = 8000000;
constexpr int BufferBits = 8 * 1024 * 1024;

// Silences the library's console messages: failures come back as results and texts.
void quietLog();
// "<what>: <library's text for the code>".
QString describe(const QString& what, int code);
// Converters for frames of that size; null when the library refuses.
SwsContext* greyToVideo(int width, int height);
SwsContext* videoToGrey(int width, int height, AVPixelFormat videoFormat);

} // namespace VideoCodec

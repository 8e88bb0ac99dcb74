/*
 * Builds the libswscale contexts that carry grey levels into the video format and back, and turns
 * FFmpeg error codes into text. Both public converters share one helper and differ only in their
 * formats and in which side is full range.
 */
#include "capture/videocodec_p.h"

#include <mutex>

namespace VideoCodec {

void quietLog()
{
    // The log level is global to FFmpeg, so one call serves the whole process, even with several
    // threads.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

QString describe(const QString& what, int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return what + QStringLiteral(": ") + QString::fromUtf8(text);
}

namespace {
// Full range on the grey side, studio range on the video side, same size: a pure level map.
SwsContext* converter(int width, int height, AVPixelFormat from, AVPixelFormat to, bool fromFull)
{
    SwsContext* context = sws_getContext(
        width, height, from, width, height, to, SWS_POINT, nullptr, nullptr, nullptr);
    if (!context)
        return nullptr;
    const int* table = sws_getCoefficients(SWS_CS_ITU601);
    // A range flag of 1 means full range: greyToVideo passes 1 and 0, so black 0 becomes 16 and
    // white 255 becomes 235; videoToGrey passes 0 and 1 and undoes it. Brightness 0 and the two 1
    // << 16 factors (1.0 in 16.16 fixed point) change nothing else.
    sws_setColorspaceDetails(
        context, table, fromFull ? 1 : 0, table, fromFull ? 0 : 1, 0, 1 << 16, 1 << 16);
    return context;
}
} // namespace

SwsContext* greyToVideo(int width, int height)
{
    return converter(width, height, AV_PIX_FMT_GRAY8, AV_PIX_FMT_YUV420P, true);
}

SwsContext* videoToGrey(int width, int height, AVPixelFormat videoFormat)
{
    return converter(width, height, videoFormat, AV_PIX_FMT_GRAY8, false);
}

} // namespace VideoCodec

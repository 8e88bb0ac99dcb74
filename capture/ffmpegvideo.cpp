// The video module: the series video written and read with FFmpeg's libraries, behind the
// interface of videobackend.h. Only this module links FFmpeg.
#include "capture/videobackend.h"
#include "capture/videocodec_p.h"

#include <memory>

namespace {

// The last failure of a writer or reader, with the library's text for its code.
class Failure
{
protected:
    bool fail(const QString& what, int code = 0)
    {
        error = code ? VideoCodec::describe(what, code) : what;
        return false;
    }

    QString error;
};

class FfmpegWriter : public VideoBackend::Writer, private Failure
{
public:
    ~FfmpegWriter() override { release(); }

    bool open(const QString& file, int numerator, int denominator, int w, int h, int playbackRate,
        const std::function<void(const QString&)>& created) override
    {
        path = file;
        width = w;
        height = h;
        error.clear();
        if (w <= 0 || h <= 0 || w > VideoCodec::MaxSide || h > VideoCodec::MaxSide)
            return fail(QStringLiteral("Can't record %1: a frame of %2 x %3 pixels")
                            .arg(file)
                            .arg(w)
                            .arg(h));
        if (numerator <= 0 || denominator <= 0)
            return fail(QStringLiteral("Can't record %1: a rate of %2 frames in %3 seconds")
                            .arg(file)
                            .arg(numerator)
                            .arg(denominator));
        VideoCodec::quietLog();
        const QByteArray name = file.toUtf8();
        int result = avformat_alloc_output_context2(&format, nullptr, "mpeg", name.constData());
        if (result < 0)
            return fail(QStringLiteral("Can't create %1").arg(file), result);
        const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG1VIDEO);
        if (!encoder)
            return fail(QStringLiteral("Can't record %1: no MPEG-1 encoder").arg(file));
        stream = avformat_new_stream(format, nullptr);
        codec = avcodec_alloc_context3(encoder);
        frame = av_frame_alloc();
        packet = av_packet_alloc();
        if (!stream || !codec || !frame || !packet)
            return fail(QStringLiteral("Can't record %1: out of memory").arg(file));

        // MPEG-1 knows only standard rates: the series plays back as a time lapse.
        codec->width = w;
        codec->height = h;
        codec->pix_fmt = AV_PIX_FMT_YUV420P;
        codec->time_base = AVRational {1, playbackRate};
        codec->framerate = AVRational {playbackRate, 1};
        codec->gop_size = VideoCodec::GroupOfPictures;
        codec->max_b_frames = 0;
        codec->flags |= AV_CODEC_FLAG_QSCALE;
        codec->global_quality = FF_QP2LAMBDA * VideoCodec::Quantiser;
        codec->bit_rate = VideoCodec::HeaderBitRate;
        codec->rc_buffer_size = VideoCodec::BufferBits;
        codec->rc_max_rate = VideoCodec::HeaderBitRate;
        if (format->oformat->flags & AVFMT_GLOBALHEADER)
            codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        result = avcodec_open2(codec, encoder, nullptr);
        if (result < 0)
            return fail(QStringLiteral("Can't start the encoder of %1").arg(file), result);
        result = avcodec_parameters_from_context(stream->codecpar, codec);
        if (result < 0)
            return fail(QStringLiteral("Can't start the encoder of %1").arg(file), result);
        stream->time_base = codec->time_base;

        result = avio_open(&format->pb, name.constData(), AVIO_FLAG_WRITE);
        if (result < 0)
            return fail(QStringLiteral("Can't open %1").arg(file), result);
        if (created)
            created(file);
        result = avformat_write_header(format, nullptr);
        if (result < 0)
            return fail(QStringLiteral("Can't write %1").arg(file), result);
        written = true;

        frame->format = codec->pix_fmt;
        frame->width = w;
        frame->height = h;
        result = av_frame_get_buffer(frame, 0);
        if (result < 0)
            return fail(QStringLiteral("Can't record %1").arg(file), result);
        scaler = VideoCodec::greyToVideo(w, h);
        if (!scaler)
            return fail(QStringLiteral("Can't record %1: no picture converter").arg(file));
        return true;
    }

    bool addFrame(const char* pixels) override
    {
        int result = av_frame_make_writable(frame);
        if (result < 0)
            return fail(QStringLiteral("Can't add a frame to %1").arg(path), result);
        const uint8_t* source[1] = {reinterpret_cast<const uint8_t*>(pixels)};
        const int sourceStride[1] = {width};
        sws_scale(scaler, source, sourceStride, 0, height, frame->data, frame->linesize);
        frame->pts = frames;
        frame->quality = codec->global_quality;
        if (!encode(frame))
            return false;
        ++frames;
        return true;
    }

    bool finish() override
    {
        bool ok = encode(nullptr);
        const int result = av_write_trailer(format);
        if (ok && result < 0)
            ok = fail(QStringLiteral("Can't finish %1").arg(path), result);
        if (ok && avio_closep(&format->pb) < 0)
            ok = fail(QStringLiteral("Can't close %1").arg(path));
        return ok;
    }

    bool headerWritten() const override { return written; }
    QString errorString() const override { return error; }

private:
    void release()
    {
        sws_freeContext(scaler);
        scaler = nullptr;
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format) {
            if (format->pb)
                avio_closep(&format->pb);
            avformat_free_context(format);
            format = nullptr;
        }
        stream = nullptr;
        written = false;
    }

    // Hands the frame (null: the end) to the encoder and writes what comes out.
    bool encode(AVFrame* input)
    {
        int result = avcodec_send_frame(codec, input);
        if (result < 0)
            return fail(QStringLiteral("Can't encode a frame of %1").arg(path), result);
        for (;;) {
            result = avcodec_receive_packet(codec, packet);
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
                break;
            if (result < 0)
                return fail(QStringLiteral("Can't encode a frame of %1").arg(path), result);
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            result = av_interleaved_write_frame(format, packet);
            if (result < 0)
                return fail(QStringLiteral("Can't write %1").arg(path), result);
        }
        // What is written reaches the file now: a series cut short keeps its frames.
        avio_flush(format->pb);
        if (format->pb->error < 0)
            return fail(QStringLiteral("Can't write %1").arg(path), format->pb->error);
        return true;
    }

    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    bool written = false;
    int width = 0;
    int height = 0;
    int frames = 0;
    QString path;
};

class FfmpegReader : public VideoBackend::Reader, private Failure
{
public:
    ~FfmpegReader() override
    {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    bool open(const QString& file) override
    {
        path = file;
        VideoCodec::quietLog();
        const QByteArray name = file.toUtf8();
        int result = avformat_open_input(&format, name.constData(), nullptr, nullptr);
        if (result < 0)
            return fail(QStringLiteral("Can't open %1").arg(file), result);
        result = avformat_find_stream_info(format, nullptr);
        if (result < 0)
            return fail(QStringLiteral("Can't read %1").arg(file), result);
        const AVCodec* decoder = nullptr;
        streamIndex = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (streamIndex < 0 || !decoder)
            return fail(QStringLiteral("No video in %1").arg(file));
        codec = avcodec_alloc_context3(decoder);
        frame = av_frame_alloc();
        packet = av_packet_alloc();
        if (!codec || !frame || !packet)
            return fail(QStringLiteral("Can't read %1: out of memory").arg(file));
        result = avcodec_parameters_to_context(codec, format->streams[streamIndex]->codecpar);
        if (result >= 0)
            result = avcodec_open2(codec, decoder, nullptr);
        if (result < 0)
            return fail(QStringLiteral("Can't decode %1").arg(file), result);
        return true;
    }

    QImage next() override
    {
        for (;;) {
            int result = avcodec_receive_frame(codec, frame);
            if (result == 0) {
                QImage picture = toGrey();
                av_frame_unref(frame);
                return picture;
            }
            if (result == AVERROR_EOF)
                return QImage();
            if (result != AVERROR(EAGAIN)) {
                fail(QStringLiteral("Can't decode %1").arg(path), result);
                return QImage();
            }
            if (flushed)
                return QImage();
            result = av_read_frame(format, packet);
            if (result < 0) {
                // The end of the file, or of what a cut-off recording left: what is buffered
                // still comes out.
                flushed = true;
                avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (packet->stream_index == streamIndex) {
                result = avcodec_send_packet(codec, packet);
                if (result < 0 && result != AVERROR(EAGAIN)) {
                    av_packet_unref(packet);
                    fail(QStringLiteral("Can't decode %1").arg(path), result);
                    return QImage();
                }
            }
            av_packet_unref(packet);
        }
    }

    QString errorString() const override { return error; }

private:
    QImage toGrey()
    {
        const int width = frame->width;
        const int height = frame->height;
        if (width <= 0 || height <= 0 || width > VideoCodec::MaxSide
            || height > VideoCodec::MaxSide) {
            fail(QStringLiteral("A damaged frame in %1").arg(path));
            return QImage();
        }
        scaler = sws_getCachedContext(scaler, width, height, AVPixelFormat(frame->format), width,
            height, AV_PIX_FMT_GRAY8, SWS_POINT, nullptr, nullptr, nullptr);
        if (!scaler) {
            fail(QStringLiteral("Can't convert the frames of %1").arg(path));
            return QImage();
        }
        const int* table = sws_getCoefficients(SWS_CS_ITU601);
        sws_setColorspaceDetails(scaler, table, 0, table, 1, 0, 1 << 16, 1 << 16);
        QImage picture(width, height, QImage::Format_Indexed8);
        uint8_t* target[1] = {picture.bits()};
        const int targetStride[1] = {int(picture.bytesPerLine())};
        sws_scale(scaler, frame->data, frame->linesize, 0, height, target, targetStride);
        return picture;
    }

    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    int streamIndex = -1;
    bool flushed = false;
    QString path;
};

VideoBackend::Writer* createWriter()
{
    return new FfmpegWriter;
}

VideoBackend::Reader* createReader()
{
    return new FfmpegReader;
}

} // namespace

extern "C" Q_DECL_EXPORT const VideoBackend::Api* glimoraVideoApi()
{
    static const VideoBackend::Api api {&createWriter, &createReader};
    return &api;
}

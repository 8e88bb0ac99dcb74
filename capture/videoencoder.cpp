#include "capture/videoencoder.h"

#include "app/datafolder.h"
#include "capture/videocodec_p.h"

#include <QFile>

struct VideoEncoder::Private
{
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    bool headerWritten = false;
    int width = 0;
    int height = 0;
    int frames = 0;
    QString path;
    QString error;

    ~Private() { release(); }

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
        headerWritten = false;
    }

    bool fail(const QString& what, int code = 0)
    {
        error = code ? VideoCodec::describe(what, code) : what;
        return false;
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

    bool open(const QString& file, int numerator, int denominator, int w, int h)
    {
        path = file;
        width = w;
        height = h;
        frames = 0;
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
        codec->time_base = AVRational {1, VideoEncoder::PlaybackRate};
        codec->framerate = AVRational {VideoEncoder::PlaybackRate, 1};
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
        DataFolder::makePrivate(file);
        result = avformat_write_header(format, nullptr);
        if (result < 0)
            return fail(QStringLiteral("Can't write %1").arg(file), result);
        headerWritten = true;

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
};

VideoEncoder::VideoEncoder(QObject* parent)
    : QObject(parent)
{
}

VideoEncoder::~VideoEncoder()
{
    if (d)
        end();
}

QString VideoEncoder::extension()
{
    return QStringLiteral("mpg");
}

bool VideoEncoder::start(
    const QString& path, int fpsNumerator, int fpsDenominator, int width, int height)
{
    if (d)
        end();
    auto encoder = std::make_unique<Private>();
    if (!encoder->open(path, fpsNumerator, fpsDenominator, width, height)) {
        m_error = encoder->error;
        const bool written = encoder->headerWritten;
        encoder.reset();
        // A file that never got its header is no video.
        if (written || QFile::exists(path))
            QFile::remove(path);
        return false;
    }
    m_error.clear();
    d = std::move(encoder);
    return true;
}

bool VideoEncoder::addFrame(const char* pixels)
{
    if (!d) {
        m_error = QStringLiteral("No video is being recorded");
        return false;
    }
    if (!pixels) {
        m_error = QStringLiteral("No frame to add to %1").arg(d->path);
        return false;
    }
    int result = av_frame_make_writable(d->frame);
    if (result < 0) {
        d->fail(QStringLiteral("Can't add a frame to %1").arg(d->path), result);
        m_error = d->error;
        return false;
    }
    const uint8_t* source[1] = {reinterpret_cast<const uint8_t*>(pixels)};
    const int sourceStride[1] = {d->width};
    sws_scale(d->scaler, source, sourceStride, 0, d->height, d->frame->data, d->frame->linesize);
    d->frame->pts = d->frames;
    d->frame->quality = d->codec->global_quality;
    if (!d->encode(d->frame)) {
        m_error = d->error;
        return false;
    }
    ++d->frames;
    return true;
}

bool VideoEncoder::end()
{
    if (!d) {
        m_error = QStringLiteral("No video is being recorded");
        return false;
    }
    bool ok = d->encode(nullptr);
    const int result = av_write_trailer(d->format);
    if (ok && result < 0)
        ok = d->fail(QStringLiteral("Can't finish %1").arg(d->path), result);
    if (ok && avio_closep(&d->format->pb) < 0)
        ok = d->fail(QStringLiteral("Can't close %1").arg(d->path));
    m_error = ok ? QString() : d->error;
    d.reset();
    return ok;
}

bool VideoEncoder::isRecording() const
{
    return bool(d);
}

int VideoEncoder::frameCount() const
{
    return d ? d->frames : 0;
}

QString VideoEncoder::errorString() const
{
    return m_error;
}

// The video module: the series video written and read with FFmpeg's libraries, behind the
// interface of videobackend.h. Only this module links FFmpeg.
#include "capture/videobackend.h"
#include "capture/videocodec_p.h"

#include <cstring>
#include <memory>

namespace {

// The last failure of a writer or reader, with the library's text for its code.
class Failure
{
protected:
    // Gives false whatever it gets, so a caller can store the text and give up in one statement.
    // Code 0 means there is no library error to explain.
    bool fail(const QString& what, int code = 0)
    {
        m_error = code ? VideoCodec::describe(what, code) : what;
        return false;
    }

    QString m_error;
};

// Calls go open, addFrame for each picture, finish. An open that stops half way leaves what it has
// allocated in the members, and the destructor frees it through release, so no error path has to
// clean up.
class FfmpegWriter : public VideoBackend::Writer, private Failure
{
public:
    ~FfmpegWriter() override { release(); }

    // The numerator and denominator are only checked; the file plays at playbackRate. The created
    // callback may be empty. It runs before the header is written, so the caller knows of the file
    // even if a later step fails.
    bool open(const QString& file, int numerator, int denominator, int w, int h, int playbackRate,
        const std::function<void(const QString&)>& created) override
    {
        m_path = file;
        m_width = w;
        m_height = h;
        m_error.clear();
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
        // FFmpeg takes file names as UTF-8, on Windows too.
        const QByteArray name = file.toUtf8();
        int result = avformat_alloc_output_context2(&m_format, nullptr, "mpeg", name.constData());
        if (result < 0)
            return fail(QStringLiteral("Can't create %1").arg(file), result);
        const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG1VIDEO);
        if (!encoder)
            return fail(QStringLiteral("Can't record %1: no MPEG-1 encoder").arg(file));
        m_stream = avformat_new_stream(m_format, nullptr);
        m_codec = avcodec_alloc_context3(encoder);
        m_frame = av_frame_alloc();
        m_packet = av_packet_alloc();
        if (!m_stream || !m_codec || !m_frame || !m_packet)
            return fail(QStringLiteral("Can't record %1: out of memory").arg(file));

        // MPEG-1 knows only standard rates: the series plays back as a time lapse.
        m_codec->width = w;
        m_codec->height = h;
        m_codec->pix_fmt = AV_PIX_FMT_YUV420P;
        // One tick per frame, so a frame's number serves as its time stamp: at a playbackRate of
        // 25, frame 50 shows at 2 s.
        m_codec->time_base = AVRational {1, playbackRate};
        m_codec->framerate = AVRational {playbackRate, 1};
        m_codec->gop_size = VideoCodec::GroupOfPictures;
        // Without B-frames no picture depends on a later one, and packets leave in display order.
        m_codec->max_b_frames = 0;
        m_codec->flags |= AV_CODEC_FLAG_QSCALE;
        // The quality is counted in lambda units, 118 to one quantiser step: a quantiser of 3
        // would give 354.
        m_codec->global_quality = FF_QP2LAMBDA * VideoCodec::Quantiser;
        m_codec->bit_rate = VideoCodec::HeaderBitRate;
        m_codec->rc_buffer_size = VideoCodec::BufferBits;
        m_codec->rc_max_rate = VideoCodec::HeaderBitRate;
        // Such containers keep the codec's headers apart from the packets. The encoder must know
        // before it is opened.
        if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
            m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        result = avcodec_open2(m_codec, encoder, nullptr);
        if (result < 0)
            return fail(QStringLiteral("Can't start the encoder of %1").arg(file), result);
        // Copied only after the encoder is opened, since opening fills in some of the parameters.
        result = avcodec_parameters_from_context(m_stream->codecpar, m_codec);
        if (result < 0)
            return fail(QStringLiteral("Can't start the encoder of %1").arg(file), result);
        m_stream->time_base = m_codec->time_base;

        result = avio_open(&m_format->pb, name.constData(), AVIO_FLAG_WRITE);
        if (result < 0)
            return fail(QStringLiteral("Can't open %1").arg(file), result);
        if (created)
            created(file);
        result = avformat_write_header(m_format, nullptr);
        if (result < 0)
            return fail(QStringLiteral("Can't write %1").arg(file), result);
        // Set before the frame buffer and the converter exist, so headerWritten can be true
        // although open failed.
        m_written = true;

        m_frame->format = m_codec->pix_fmt;
        m_frame->width = w;
        m_frame->height = h;
        result = av_frame_get_buffer(m_frame, 0);
        if (result < 0)
            return fail(QStringLiteral("Can't record %1").arg(file), result);
        m_scaler = VideoCodec::greyToVideo(w, h);
        if (!m_scaler)
            return fail(QStringLiteral("Can't record %1: no picture converter").arg(file));
        return true;
    }

    // Expects width × height bytes of 8-bit grey, the lines packed without padding. The frame
    // number moves on only after success.
    bool addFrame(const char* pixels) override
    {
        // The encoder may still hold a reference to the last picture's buffer. This call then
        // gives the frame a buffer of its own; writing into the shared one would change a picture
        // still being encoded.
        int result = av_frame_make_writable(m_frame);
        if (result < 0)
            return fail(QStringLiteral("Can't add a frame to %1").arg(m_path), result);
        const uint8_t* source[1] = {reinterpret_cast<const uint8_t*>(pixels)};
        const int sourceStride[1] = {m_width};
        sws_scale(m_scaler, source, sourceStride, 0, m_height, m_frame->data, m_frame->linesize);
        m_frame->pts = m_frames;
        m_frame->quality = m_codec->global_quality;
        if (!encode(m_frame))
            return false;
        ++m_frames;
        return true;
    }

    // Needs a written header, and is the last call: once the encoder has been told of the end it
    // takes no more frames. The trailer is written even if draining failed, and the first error is
    // the one kept.
    bool finish() override
    {
        bool ok = encode(nullptr);
        const int result = av_write_trailer(m_format);
        if (ok && result < 0)
            ok = fail(QStringLiteral("Can't finish %1").arg(m_path), result);
        // Closing flushes the last bytes, so its result counts too. The call also nulls pb, which
        // keeps release from closing the file again; after an earlier failure it is release that
        // closes it.
        if (ok && avio_closep(&m_format->pb) < 0)
            ok = fail(QStringLiteral("Can't close %1").arg(m_path));
        return ok;
    }

    bool headerWritten() const override { return m_written; }
    QString errorString() const override { return m_error; }

private:
    // Works from any state open can leave, as the FFmpeg calls used here accept null. The stream
    // belongs to the format context and goes with it, so its pointer is only dropped.
    void release()
    {
        sws_freeContext(m_scaler);
        m_scaler = nullptr;
        av_packet_free(&m_packet);
        av_frame_free(&m_frame);
        avcodec_free_context(&m_codec);
        if (m_format) {
            // Freeing the context doesn't close the file, so that comes first.
            if (m_format->pb)
                avio_closep(&m_format->pb);
            avformat_free_context(m_format);
            m_format = nullptr;
        }
        m_stream = nullptr;
        m_written = false;
    }

    // Hands the frame (null: the end) to the encoder and writes what comes out.
    bool encode(AVFrame* input)
    {
        int result = avcodec_send_frame(m_codec, input);
        if (result < 0)
            return fail(QStringLiteral("Can't encode a frame of %1").arg(m_path), result);
        // One frame may yield no packet or several. EAGAIN says the encoder wants another frame,
        // EOF that it is drained after the null frame; both end the loop without an error.
        for (;;) {
            result = avcodec_receive_packet(m_codec, m_packet);
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
                break;
            if (result < 0)
                return fail(QStringLiteral("Can't encode a frame of %1").arg(m_path), result);
            // The muxer may replace the stream's time base when it writes the header. If it chose
            // 1/90000, frame 2 at 25 frames a second would go from 2 to 7200.
            av_packet_rescale_ts(m_packet, m_codec->time_base, m_stream->time_base);
            m_packet->stream_index = m_stream->index;
            // This call takes over the packet's data and leaves the packet blank, even on failure,
            // so it needs no unref before its next use.
            result = av_interleaved_write_frame(m_format, m_packet);
            if (result < 0)
                return fail(QStringLiteral("Can't write %1").arg(m_path), result);
        }
        // What is written reaches the file now: a series cut short keeps its frames.
        avio_flush(m_format->pb);
        // A write that only reached the buffer has reported success. A full disk may show up only
        // in this flag, after the flush.
        if (m_format->pb->error < 0)
            return fail(QStringLiteral("Can't write %1").arg(m_path), m_format->pb->error);
        return true;
    }

    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_codec = nullptr;
    AVStream* m_stream = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    SwsContext* m_scaler = nullptr;
    bool m_written = false;
    int m_width = 0;
    int m_height = 0;
    int m_frames = 0;
    QString m_path;
};

// After open, next is called until it returns a null picture. That stands for the end as well as
// for a failure; only a failure sets the error text.
class FfmpegReader : public VideoBackend::Reader, private Failure
{
    static constexpr int ConvertedLineAlignment = 64;

public:
    ~FfmpegReader() override
    {
        sws_freeContext(m_scaler);
        av_packet_free(&m_packet);
        av_frame_free(&m_frame);
        avcodec_free_context(&m_codec);
        avformat_close_input(&m_format);
    }

    bool open(const QString& file) override
    {
        m_path = file;
        VideoCodec::quietLog();
        const QByteArray name = file.toUtf8();
        int result = avformat_open_input(&m_format, name.constData(), nullptr, nullptr);
        if (result < 0)
            return fail(QStringLiteral("Can't open %1").arg(file), result);
        // An MPEG stream has no table of contents, so the library reads some packets ahead to
        // learn the size and format.
        result = avformat_find_stream_info(m_format, nullptr);
        if (result < 0)
            return fail(QStringLiteral("Can't read %1").arg(file), result);
        const AVCodec* decoder = nullptr;
        m_streamIndex = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (m_streamIndex < 0 || !decoder)
            return fail(QStringLiteral("No video in %1").arg(file));
        m_codec = avcodec_alloc_context3(decoder);
        m_frame = av_frame_alloc();
        m_packet = av_packet_alloc();
        if (!m_codec || !m_frame || !m_packet)
            return fail(QStringLiteral("Can't read %1: out of memory").arg(file));
        result = avcodec_parameters_to_context(m_codec, m_format->streams[m_streamIndex]->codecpar);
        if (result >= 0)
            result = avcodec_open2(m_codec, decoder, nullptr);
        if (result < 0)
            return fail(QStringLiteral("Can't decode %1").arg(file), result);
        return true;
    }

    // Asks the decoder for a finished frame first and feeds it a packet only when it has none,
    // because a packet may complete no frame or more than one.
    QImage next() override
    {
        for (;;) {
            int result = avcodec_receive_frame(m_codec, m_frame);
            if (result == 0) {
                QImage picture = toGrey();
                av_frame_unref(m_frame);
                return picture;
            }
            if (result == AVERROR_EOF)
                return QImage();
            if (result != AVERROR(EAGAIN)) {
                fail(QStringLiteral("Can't decode %1").arg(m_path), result);
                return QImage();
            }
            // The decoder has been told of the end and still asks for data: stopping here prevents
            // an endless loop.
            if (m_flushed)
                return QImage();
            result = av_read_frame(m_format, m_packet);
            if (result < 0) {
                // The end of the file, or of what a cut-off recording left: what is buffered
                // still comes out.
                m_flushed = true;
                // A null packet starts draining: the following calls hand out the buffered frames,
                // then EOF.
                avcodec_send_packet(m_codec, nullptr);
                continue;
            }
            // Packets of other streams, such as sound, are dropped.
            if (m_packet->stream_index == m_streamIndex) {
                result = avcodec_send_packet(m_codec, m_packet);
                if (result < 0 && result != AVERROR(EAGAIN)) {
                    av_packet_unref(m_packet);
                    fail(QStringLiteral("Can't decode %1").arg(m_path), result);
                    return QImage();
                }
            }
            av_packet_unref(m_packet);
        }
    }

    QString errorString() const override { return m_error; }

private:
    // The result is a copy that stays valid when the frame is released. Its pixel values are the
    // grey levels; no colour table is set.
    QImage toGrey()
    {
        const int width = m_frame->width;
        const int height = m_frame->height;
        if (width <= 0 || height <= 0 || width > VideoCodec::MaxSide
            || height > VideoCodec::MaxSide) {
            fail(QStringLiteral("A damaged frame in %1").arg(m_path));
            return QImage();
        }
        // The context is reused until the size or format of the frames changes. Since the size
        // stays the same, the cheapest scaling method will do.
        m_scaler = sws_getCachedContext(m_scaler, width, height, AVPixelFormat(m_frame->format),
            width, height, AV_PIX_FMT_GRAY8, SWS_POINT, nullptr, nullptr, nullptr);
        if (!m_scaler) {
            fail(QStringLiteral("Can't convert the frames of %1").arg(m_path));
            return QImage();
        }
        const int* table = sws_getCoefficients(SWS_CS_ITU601);
        // Source range 0 is video luma, 16 to 235, and target range 1 is the full 0 to 255: 16
        // maps to 0, 126 to 128, 235 to 255. Brightness 0 with contrast and saturation of 1 << 16
        // (1.0 in fixed point) changes nothing else.
        sws_setColorspaceDetails(m_scaler, table, 0, table, 1, 0, 1 << 16, 1 << 16);
        // The converter's vector code stores whole blocks of pixels, past the end of a line as
        // narrow as the picture: it writes into lines aligned and padded as FFmpeg's own frames
        // are, and the picture takes its lines from there.
        const int stride = FFALIGN(width, ConvertedLineAlignment);
        // A picture of 321 x 240 gets lines of 384 bytes and a buffer of 384 × 240 + 64 = 92224
        // bytes.
        const size_t bytes = size_t(stride) * size_t(height) + ConvertedLineAlignment;
        // The buffer is kept between frames and only ever grows. A failed allocation sets the size
        // back to 0, so the next frame tries again.
        if (bytes > m_convertedBytes) {
            m_converted.reset(static_cast<uint8_t*>(av_malloc(bytes)));
            m_convertedBytes = m_converted ? bytes : 0;
            if (!m_converted) {
                fail(QStringLiteral("Can't read %1: out of memory").arg(m_path));
                return QImage();
            }
        }
        uint8_t* target[1] = {m_converted.get()};
        const int targetStride[1] = {stride};
        sws_scale(m_scaler, m_frame->data, m_frame->linesize, 0, height, target, targetStride);
        QImage picture(width, height, QImage::Format_Indexed8);
        if (picture.isNull()) {
            fail(QStringLiteral("Can't read %1: out of memory").arg(m_path));
            return QImage();
        }
        // Copied line by line because the strides differ: QImage pads lines to 4 bytes, so 321
        // pixels take 324 bytes there and 384 in the buffer.
        for (int y = 0; y < height; ++y)
            memcpy(picture.scanLine(y), m_converted.get() + size_t(y) * size_t(stride), width);
        return picture;
    }

    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_codec = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    SwsContext* m_scaler = nullptr;
    // Memory from av_malloc must go back through av_free, hence the deleter.
    std::unique_ptr<uint8_t, decltype(&av_free)> m_converted {nullptr, &av_free};
    size_t m_convertedBytes = 0;
    int m_streamIndex = -1;
    bool m_flushed = false;
    QString m_path;
};

// The caller owns the object. Its destructor overrides the interface's, so deleting it through the
// interface frees the FFmpeg objects too.
VideoBackend::Writer* createWriter()
{
    return new FfmpegWriter;
}

VideoBackend::Reader* createReader()
{
    return new FfmpegReader;
}

} // namespace

// C linkage keeps the exported name unmangled, so it can be looked up by name at run time. The
// table is static: the pointer holds as long as the module stays loaded.
extern "C" Q_DECL_EXPORT const VideoBackend::Api* glimoraVideoApi()
{
    static const VideoBackend::Api api {&createWriter, &createReader};
    return &api;
}

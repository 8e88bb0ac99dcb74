#include "capture/videodecoder.h"

#include "app/filewrite.h"
#include "app/utilsgui.h"
#include "capture/videocodec_p.h"

#include <QDir>
#include <QFileInfo>

struct VideoDecoder::Private
{
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    int streamIndex = -1;
    bool flushed = false;
    QString path;
    QString error;

    ~Private()
    {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    bool fail(const QString& what, int code = 0)
    {
        error = code ? VideoCodec::describe(what, code) : what;
        return false;
    }

    bool open(const QString& file)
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
        createGrayscalePalette(picture);
        uint8_t* target[1] = {picture.bits()};
        const int targetStride[1] = {int(picture.bytesPerLine())};
        sws_scale(scaler, frame->data, frame->linesize, 0, height, target, targetStride);
        return picture;
    }

    QImage next()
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
};

VideoDecoder::VideoDecoder() = default;

VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::open(const QString& videoPath)
{
    d = std::make_unique<Private>();
    if (d->open(videoPath)) {
        m_error.clear();
        return true;
    }
    m_error = d->error;
    d.reset();
    return false;
}

QImage VideoDecoder::readFrame()
{
    if (!d)
        return QImage();
    QImage picture = d->next();
    if (picture.isNull())
        m_error = d->error;
    return picture;
}

void VideoDecoder::close()
{
    d.reset();
}

QString VideoDecoder::errorString() const
{
    return m_error;
}

bool VideoDecoder::decode(const QString& videoPath, const QString& targetFolder)
{
    if (!open(videoPath))
        return false;
    const QString base = QFileInfo(videoPath).completeBaseName();
    const QDir folder(targetFolder);
    if (!folder.exists() && !QDir().mkpath(folder.absolutePath())) {
        m_error = QStringLiteral("Can't create %1").arg(targetFolder);
        close();
        return false;
    }
    bool ok = true;
    for (int n = 0;; ++n) {
        const QImage picture = readFrame();
        if (picture.isNull()) {
            ok = m_error.isEmpty();
            break;
        }
        const QString name = folder.absoluteFilePath(
            QStringLiteral("%1_%2.bmp").arg(base).arg(n, 5, 10, QLatin1Char('0')));
        QString cause;
        if (!FileWrite::writeImage(picture, name, "BMP", &cause)) {
            m_error = QStringLiteral("Can't write %1: %2").arg(name, cause);
            ok = false;
            break;
        }
    }
    close();
    return ok;
}

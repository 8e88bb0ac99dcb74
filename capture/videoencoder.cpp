/*
 * Records frames into a video through a writer that the video module creates on demand. The
 * private part exists exactly while a recording runs: start creates it, addFrame needs it, and end
 * destroys it. Failures come back as false, with the text copied into m_error so that it outlives
 * the writer.
 */
#include "capture/videoencoder.h"

#include "app/datafolder.h"
#include "app/modulelibrary.h"
#include "capture/videobackend.h"

#include <QFile>

struct VideoEncoder::Private
{
    std::unique_ptr<VideoBackend::Writer> writer;
    // Counts only frames the writer accepted.
    int frames = 0;
    QString path;
};

VideoEncoder::VideoEncoder(QObject* parent)
    : QObject(parent)
{
}

VideoEncoder::~VideoEncoder()
{
    // A recording still running is finished here, so the encoder is flushed even if nobody called
    // end.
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
    // Starting again closes the running recording first; its result is not reported to the caller.
    if (d)
        end();
    const auto* api = ModuleLibrary::api<VideoBackend::Api>(
        VideoBackend::ModuleName, VideoBackend::EntryName, &m_error);
    if (!api)
        return false;
    auto encoder = std::make_unique<Private>();
    encoder->path = path;
    encoder->writer.reset(api->createWriter());
    // The callback runs once the file exists but is still empty, so makePrivate is applied before
    // any picture data is in it.
    if (!encoder->writer->open(path, fpsNumerator, fpsDenominator, width, height, PlaybackRate,
            [](const QString& file) { DataFolder::makePrivate(file); })) {
        m_error = encoder->writer->errorString();
        // Must be read before the reset below, which destroys the writer.
        const bool written = encoder->writer->headerWritten();
        encoder.reset();
        // A file that never got its header is no video.
        if (written || QFile::exists(path))
            QFile::remove(path);
        return false;
    }
    m_error.clear();
    // Set only after open succeeded, so isRecording stays false after a failed start.
    d = std::move(encoder);
    return true;
}

bool VideoEncoder::addFrame(const char* pixels)
{
    if (!d) {
        m_error = QStringLiteral("No video is being recorded");
        return false;
    }
    // A null frame is refused without ending the recording; the next valid one can still be added.
    if (!pixels) {
        m_error = QStringLiteral("No frame to add to %1").arg(d->path);
        return false;
    }
    if (!d->writer->addFrame(pixels)) {
        m_error = d->writer->errorString();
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
    const bool ok = d->writer->finish();
    // The text has to be fetched before d.reset() destroys the writer.
    m_error = ok ? QString() : d->writer->errorString();
    d.reset();
    return ok;
}

bool VideoEncoder::isRecording() const
{
    return bool(d);
}

int VideoEncoder::frameCount() const
{
    // Drops to 0 once end has run, so read the count before ending.
    return d ? d->frames : 0;
}

QString VideoEncoder::errorString() const
{
    return m_error;
}

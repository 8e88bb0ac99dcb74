/*
 * Reads a video through a reader that the video module creates on demand, and can export its
 * frames as BMP files. After a successful open, readFrame gives one picture per call until it
 * returns a null one. That null picture stands for both the end and a failure; only the error text
 * tells them apart. decode runs the whole sequence itself.
 */
#include "capture/videodecoder.h"

#include "app/filewrite.h"
#include "app/modulelibrary.h"
#include "app/utilsgui.h"
#include "capture/videobackend.h"

#include <QDir>
#include <QFileInfo>

struct VideoDecoder::Private
{
    std::unique_ptr<VideoBackend::Reader> reader;
};

VideoDecoder::VideoDecoder() = default;

VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::open(const QString& videoPath)
{
    // The old reader goes first, so after a failed open nothing stays open and readFrame returns
    // null pictures.
    d.reset();
    const auto* api = ModuleLibrary::api<VideoBackend::Api>(
        VideoBackend::ModuleName, VideoBackend::EntryName, &m_error);
    if (!api)
        return false;
    d = std::make_unique<Private>();
    d->reader.reset(api->createReader());
    if (d->reader->open(videoPath)) {
        m_error.clear();
        return true;
    }
    m_error = d->reader->errorString();
    d.reset();
    return false;
}

QImage VideoDecoder::readFrame()
{
    if (!d)
        return QImage();
    QImage picture = d->reader->next();
    // Replaces the earlier error text, with an empty one at the normal end of the video; decode
    // depends on that.
    if (picture.isNull())
        m_error = d->reader->errorString();
    else
        createGrayscalePalette(picture);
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
    // Only the last suffix is cut: "a.b.mpg" gives "a.b".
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
            // An empty error text means that the frames simply ran out.
            ok = m_error.isEmpty();
            break;
        }
        // Zero padding keeps the names in frame order when sorted as text: frame 7 ends in
        // "_00007", frame 12 in "_00012".
        const QString name = folder.absoluteFilePath(
            QStringLiteral("%1_%2.bmp").arg(base).arg(n, 5, 10, QLatin1Char('0')));
        QString cause;
        if (!FileWrite::writeImage(picture, name, "BMP", &cause)) {
            m_error = QStringLiteral("Can't write %1: %2").arg(name, cause);
            ok = false;
            break;
        }
    }
    // Closing keeps m_error, so the caller can still ask for the cause.
    close();
    return ok;
}

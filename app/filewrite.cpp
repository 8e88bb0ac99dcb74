#include "app/filewrite.h"

#include "app/datafolder.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {
bool fail(QString* error, const QString& cause)
{
    if (error)
        *error = cause;
    return false;
}

QString systemError(int code = errno)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// A write cut short by a full disk sets no error of the file: the cause is the system's.
QString causeOf(const QFileDevice& file)
{
    return file.error() != QFileDevice::NoError ? file.errorString() : systemError();
}

// Some file systems report a full disk or a lost device only when the data is synced.
bool syncToDisk(int handle)
{
    if (handle < 0)
        return true;
    if (::fsync(handle) == 0)
        return true;
    // Devices and pipes that cannot sync have nothing to lose.
    return errno == EINVAL || errno == EROFS;
}
} // namespace

namespace FileWrite {

bool commit(QSaveFile& file, QString* error)
{
    if (!file.isOpen())
        return fail(error, file.errorString());
    if (file.error() != QFileDevice::NoError || !file.flush()
        || file.error() != QFileDevice::NoError) {
        const QString cause = causeOf(file);
        file.cancelWriting();
        return fail(error, cause);
    }
    if (!syncToDisk(file.handle())) {
        const QString cause = systemError();
        file.cancelWriting();
        return fail(error, cause);
    }
    if (DataFolder::contains(file.fileName()))
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!file.commit())
        return fail(error, file.errorString());
    return true;
}

bool write(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString cause = causeOf(file);
        file.cancelWriting();
        return fail(error, cause);
    }
    return commit(file, error);
}

bool append(const QString& path, const QByteArray& bytes, QString* error)
{
    // Unbuffered: what fails, fails here, and nothing is left in a buffer to be written
    // behind the cut later. Not synced: appends come with every frame of a series, and the
    // file systems that report a full disk late report it when the file closes.
    QFile file(path);
    if (!file.exists())
        return fail(error, systemError(ENOENT));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return fail(error, file.errorString());
    const qint64 before = file.size();
    const qint64 written = file.write(bytes);
    QString cause;
    if (written != bytes.size())
        cause = causeOf(file);
    if (cause.isEmpty()) {
        file.close();
        if (file.error() == QFileDevice::NoError)
            return true;
        cause = file.errorString();
    } else {
        file.resize(before);
        file.close();
    }
    return fail(error, cause);
}

bool copy(const QString& source, const QString& path, QString* error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(error, in.errorString());
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return fail(error, out.errorString());
    QByteArray piece;
    while (!(piece = in.read(1 << 20)).isEmpty()) {
        if (out.write(piece) != piece.size()) {
            const QString cause = causeOf(out);
            out.cancelWriting();
            return fail(error, cause);
        }
    }
    if (in.error() != QFileDevice::NoError) {
        out.cancelWriting();
        return fail(error, in.errorString());
    }
    return commit(out, error);
}

bool writeImage(
    const QImage& picture, const QString& path, const char* format, QString* error, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (picture.isNull() || !writer.write(picture))
        return fail(error, writer.errorString());
    buffer.close();
    return write(path, bytes, error);
}

} // namespace FileWrite

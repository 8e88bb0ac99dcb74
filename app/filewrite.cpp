#include "app/filewrite.h"

#include "app/datafolder.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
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

QString& cutFailure()
{
    static QString cause;
    return cause;
}

// Cuts the file to its first size bytes.
bool cut(QFile& file, qint64 size, QString* cause)
{
    if (!cutFailure().isEmpty()) {
        *cause = cutFailure();
        return false;
    }
    if (!file.resize(size)) {
        *cause = file.errorString();
        return false;
    }
    return true;
}

// Makes and opens the file only when it does not exist: no other writer makes it or writes
// over it meanwhile. Owner-only inside the data folder.
bool openExclusive(QFile& file, QIODevice::OpenMode mode)
{
    if (!file.open(mode | QIODevice::NewOnly))
        return false;
    DataFolder::makePrivate(file.fileName());
    return true;
}
} // namespace

namespace FileWrite {

// A write cut short by a full disk sets no error of the file, and a flush that writes only part
// of the buffer sets one without a text ("Unknown error"): the cause is then the system's.
QString causeOf(const QFileDevice& file)
{
    const int code = errno;
    if (file.error() != QFileDevice::NoError && file.errorString() != QFile().errorString())
        return file.errorString();
    return code != 0 ? systemError(code) : file.errorString();
}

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
        return fail(error, causeOf(file));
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
    if (!append(file, bytes, error))
        return false;
    file.close();
    if (file.error() != QFileDevice::NoError)
        return fail(error, causeOf(file));
    return true;
}

bool append(QFile& file, const QByteArray& bytes, QString* error, bool sync)
{
    if (!file.isOpen())
        return fail(error, systemError(EBADF));
    const qint64 before = file.size();
    QString cause;
    if (file.write(bytes) != bytes.size())
        cause = causeOf(file);
    else if (sync && !syncToDisk(file.handle()))
        cause = systemError();
    if (cause.isEmpty())
        return true;
    QString ignored;
    cut(file, before, &ignored);
    return fail(error, cause);
}

std::unique_ptr<QFile> openCutBack(const QString& path, qint64 size, QString* error)
{
    auto file = std::make_unique<QFile>(path);
    // Opening a journal that is gone would make a new one.
    if (!file->exists()) {
        fail(error, systemError(ENOENT));
        return nullptr;
    }
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        fail(error, file->errorString());
        return nullptr;
    }
    if (file->size() > size) {
        QString cause;
        if (cut(*file, size, &cause) && !syncToDisk(file->handle()))
            cause = systemError();
        if (!cause.isEmpty()) {
            fail(error, cause);
            return nullptr;
        }
    }
    return file;
}

bool cutBack(const QString& path, qint64 size, QString* error)
{
    if (QFileInfo(path).size() <= size)
        return true;
    return bool(openCutBack(path, size, error));
}

std::unique_ptr<QFile> replace(const QString& path, const QByteArray& bytes, QString* error)
{
    const QString fresh = path + QStringLiteral(".new");
    QFile::remove(fresh);
    std::unique_ptr<QFile> file = createNew(fresh, bytes, error);
    if (!file)
        return nullptr;
    if (::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()) != 0) {
        const QString cause = systemError();
        file.reset();
        QFile::remove(fresh);
        fail(error, cause);
        return nullptr;
    }
    file->close();
    // Opened under its new name; even when that fails, the journal there is the replacement.
    auto journal = std::make_unique<QFile>(path);
    if (!journal->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        fail(error, journal->errorString());
        return nullptr;
    }
    return journal;
}

void setCutFailure(const QString& cause)
{
    cutFailure() = cause;
}

std::unique_ptr<QFile> createNew(const QString& path, const QByteArray& bytes, QString* error)
{
    auto file = std::make_unique<QFile>(path);
    if (!openExclusive(*file, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        fail(error, file->errorString());
        return nullptr;
    }
    if (!append(*file, bytes, error, true)) {
        file->close();
        QFile::remove(path);
        return nullptr;
    }
    return file;
}

QString reserveNumbered(
    const QString& folder, const QString& base, const QString& extension, QString* error)
{
    for (quint64 n = 0;; ++n) {
        const QString candidate
            = QStringLiteral("%1%2%3.%4").arg(folder, base, QString::number(n), extension);
        QFile file(candidate);
        if (openExclusive(file, QIODevice::WriteOnly))
            return candidate;
        // Taken: the next number. Anything else is a fault of the folder.
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink()) {
            fail(error, file.errorString());
            return QString();
        }
    }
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

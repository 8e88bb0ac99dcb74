#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QFile;
class QFileDevice;
class QImage;
class QSaveFile;

// Writing the user's files with every step checked: open, write, flush, sync and commit (an
// append: open, write and close). A failed step leaves the earlier file as it was and gives the
// cause in error (the system's text, "No space left on device"); callers name the file when they
// tell the user. Files written into the data folder are made owner-only.
//
// QSaveFile::commit() alone is not enough: it closes the file without counting a flush that
// fails then, so on a full disk the buffered rest of a small file is lost and the commit
// still replaces the earlier file with what reached the disk (often nothing).
namespace FileWrite {

// Finishes a save opened by the caller: flushes, checks every write since the open, syncs and
// commits. On a failure nothing is committed and the temporary file goes.
bool commit(QSaveFile& file, QString* error = nullptr);
// Replaces the file's content by the bytes.
bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// Appends the bytes to an existing file. A failed append is cut off again, so the file holds
// only whole appends and a later one does not land behind a fragment.
bool append(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// Appends the bytes to a file open for writing (a journal kept open while it grows), cut off
// again when the write fails; synced when asked.
bool append(QFile& file, const QByteArray& bytes, QString* error = nullptr, bool sync = false);
// Cuts a journal back to its first size bytes, where its last whole record ends, and syncs the
// cut, the way a write-ahead log recovers: a crash or power cut may leave the last append torn
// or the file's new length filled with zero bytes, and an append behind that would be hidden
// from every reader. A file no longer than size is left as it is.
bool cutBack(const QString& path, qint64 size, QString* error = nullptr);
// Opens an existing journal for appends (unbuffered), cut back to size as cutBack does; null
// with the cause in error when it is missing or a step fails.
std::unique_ptr<QFile> openCutBack(const QString& path, qint64 size, QString* error = nullptr);
// Replaces the journal at path by the bytes at once, the way a rename does: they are written and
// synced under "<path>.new" (made for it alone; one a killed replacement left goes first), and
// that file then takes the journal's name. A journal whose torn end can't be cut off goes on in
// the replacement, opened for appends; null with the cause in error when a step fails (the
// journal at path is then as it was).
std::unique_ptr<QFile> replace(
    const QString& path, const QByteArray& bytes, QString* error = nullptr);
// For tests: every cut of a file (a failed append taken back, a journal cut back) fails with
// the cause, as on a device that fails them; an empty cause lets them work again.
void setCutFailure(const QString& cause);
// Makes a file that must not exist yet (no other writer can make or replace it meanwhile),
// owner-only from the start in the data folder, with the bytes written and synced. The file stays
// open for appends; null with the cause in error when it exists or a step fails (then nothing is
// left behind).
std::unique_ptr<QFile> createNew(
    const QString& path, const QByteArray& bytes, QString* error = nullptr);
// Takes the first name "<folder><base><n>.<extension>" (n from 0) that no file has, by making it
// as an empty file that nobody else can make at the same time: a save that follows writes into
// its own name and never over another one's. The path, or empty with the cause in error.
QString reserveNumbered(
    const QString& folder, const QString& base, const QString& extension, QString* error = nullptr);
// Copies the content of source into path, in pieces, every step checked.
bool copy(const QString& source, const QString& path, QString* error = nullptr);
// The cause of the file's failed write, flush or close, asked right after it: the toolkit's text,
// or the system's where the toolkit has none (a flush that wrote only part of its buffer).
QString causeOf(const QFileDevice& file);
// Encodes the picture in memory and writes it; false when it does not encode or write.
bool writeImage(const QImage& picture, const QString& path, const char* format,
    QString* error = nullptr, int quality = -1);

} // namespace FileWrite

/*
 * Decides by path whether something lies in the data folder and restricts its permissions there.
 * makePrivate sets an exact mode, while prepare walks what already exists, only takes permissions
 * away and deletes leftover temporaries. Symbolic links are left alone in both, because chmod
 * would change their target.
 */
#include "app/datafolder.h"

#include "app/utils.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

namespace {
// The toolkit's own web cache: its files are not saves of ours.
const char* const WebCacheFolder = "webcache";

// Works on the text of the path alone: links are not resolved, and the path need not exist.
QString cleanPath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Takes group and other permissions off, keeping the owner's; links are not followed.
void tighten(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    if (::lstat(native.constData(), &info) != 0 || S_ISLNK(info.st_mode))
        return;
    // 0755 becomes 0700 and 0444 becomes 0400, where makePrivate would set 0600.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::chmod(native.constData(), info.st_mode & S_IRWXU);
}
} // namespace

namespace DataFolder {

bool contains(const QString& path)
{
    const QString folder = cleanPath(getDataStorageDir());
    const QString clean = cleanPath(path);
    // The added slash keeps a sibling such as "data2" from counting as part of "data".
    return clean == folder || clean.startsWith(folder + QLatin1Char('/'));
}

void makePrivate(const QString& path)
{
    if (!contains(path))
        return;
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    if (::lstat(native.constData(), &info) != 0 || S_ISLNK(info.st_mode))
        return;
    const mode_t wanted = S_ISDIR(info.st_mode) ? S_IRWXU : (S_IRUSR | S_IWUSR);
    // The mask includes the set-id and sticky bits, so a folder carrying one of them is reset to
    // plain 0700 too.
    if ((info.st_mode & 07777) != wanted)
        ::chmod(native.constData(), wanted);
}

void makeFoldersPrivate(const QString& folder)
{
    if (!contains(folder))
        return;
    makePrivate(folder);
    QDirIterator it(
        folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        makePrivate(it.next());
}

bool isOwnTemporary(const QString& fileName)
{
    // Matches "notes.json.Ab12Cd" and "notes.json.Ab12Cd.x9Y8z7.lock", but not "notes.json"
    // itself.
    static const QRegularExpression saveTemporary(
        QStringLiteral("^[^/]+\\.(ini|gmd|json|png|tmp|bin)(\\.[A-Za-z0-9]{6})+(\\.lock)?$"));
    static const QRegularExpression writeProbe(QStringLiteral("^write-probe-[A-Za-z0-9]{6}$"));
    return saveTemporary.match(fileName).hasMatch() || writeProbe.match(fileName).hasMatch();
}

QStringList prepare()
{
    const QString folder = cleanPath(getDataStorageDir());
    QStringList removed;
    // A data folder that is a link to elsewhere is an arrangement of the user's own.
    const QFileInfo info(folder);
    if (!info.isDir() || info.isSymLink())
        return removed;
    tighten(folder);
    const QString webCache = folder + QLatin1Char('/') + QLatin1String(WebCacheFolder);
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo entry = it.fileInfo();
        if (entry.isSymLink())
            continue;
        const bool inWebCache = path == webCache || path.startsWith(webCache + QLatin1Char('/'));
        // A temporary that cannot be removed is not reported; it falls through and is tightened
        // like any other file.
        if (entry.isFile() && !inWebCache && isOwnTemporary(entry.fileName())
            && QFile::remove(path)) {
            removed.append(path);
            continue;
        }
        tighten(path);
    }
    return removed;
}

} // namespace DataFolder

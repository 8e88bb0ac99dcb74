/*
 * Stores an offline session as a numbered file of the cache folder and reads from a file's size
 * how far its storing got. save reserves an empty file, has the journal note its path and only
 * then writes the document into it, so a length of zero means that the writing did not finish.
 * removeReservations later clears such empty files, sparing those a journal still names.
 */
#include "capture/offlinedocuments.h"

#include "app/filewrite.h"
#include "app/utils.h"
#include "capture/capturekeys.h"
#include "document/datafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace OfflineDocuments {

State state(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return State::Gone;
    // A written document is never empty: it holds at least its root node.
    return info.size() == 0 ? State::Reserved : State::Written;
}

QString save(DataFile& document, const Note& note, bool* noted, QString* failed, QString* cause)
{
    const QString folder = checkLocalDirectory(QLatin1String(CaptureKeys::CacheFolder));
    *noted = false;
    const QString path
        = FileWrite::reserveNumbered(folder, QLatin1String(CaptureKeys::OfflineDocumentPrefix),
            QLatin1String(CaptureKeys::OfflineDocumentExtension), cause);
    if (path.isEmpty()) {
        *failed = folder;
        return QString();
    }
    *noted = note(path);
    document.setFileName(path);
    if (document.saveFile())
        return path;
    *failed = path;
    *cause = document.saveError();
    // The empty file goes only when no journal points at it: the note was never taken, or it is
    // taken back here. If taking it back fails, the file and noted both stay.
    if (!*noted || note(QString())) {
        *noted = false;
        QFile::remove(path);
    }
    return QString();
}

QStringList removeReservations(const QSet<QString>& named)
{
    const QString folder = checkLocalDirectory(QLatin1String(CaptureKeys::CacheFolder));
    const QString pattern = QLatin1String(CaptureKeys::OfflineDocumentPrefix) + QLatin1Char('*')
        + QLatin1Char('.') + QLatin1String(CaptureKeys::OfflineDocumentExtension);
    QStringList removed;
    const QFileInfoList files = QDir(folder).entryInfoList({pattern}, QDir::Files);
    for (const QFileInfo& file : files) {
        // The comparison is by bare file name, so a full path in the set would protect nothing. A
        // file that can't be deleted is not reported as removed.
        if (file.size() == 0 && !named.contains(file.fileName())
            && QFile::remove(file.absoluteFilePath()))
            removed.append(file.absoluteFilePath());
    }
    return removed;
}

} // namespace OfflineDocuments

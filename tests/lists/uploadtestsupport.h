#pragma once

#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"

#include "testsupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

// Offline session files in the cache folder of the session documents, made from the fixture
// documents, each a minute older than the next.
namespace UploadTestSupport {

inline QString cacheDir()
{
    return ContentSourceManager::instance()
        ->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE)
        ->getCacheDir();
}

inline void clearCache()
{
    QDir dir(cacheDir());
    for (const QString& name : dir.entryList(QDir::Files))
        dir.remove(name);
}

// Copies the fixture documents (names without ".gmd") to "off_1.gmd", "off_2.gmd", ...,
// oldest first; returns the paths.
inline QStringList writeOffline(const QStringList& fixtures)
{
    QStringList paths;
    const QDateTime start = QDateTime::currentDateTime().addSecs(-3600);
    for (int i = 0; i < fixtures.size(); ++i) {
        const QString path = cacheDir() + QStringLiteral("off_%1.gmd").arg(i + 1);
        QFile::remove(path);
        if (!QFile::copy(
                TestSupport::dataPath(QStringLiteral("document/%1.gmd").arg(fixtures.at(i))), path))
            return QStringList();
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(start.addSecs(60 * i), QFileDevice::FileModificationTime);
        paths << path;
    }
    return paths;
}

} // namespace UploadTestSupport

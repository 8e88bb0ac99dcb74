/*
 * Caches one file per document id in a folder and fetches missing documents one at a time. append
 * queues an id, startNextDownload opens its file and calls startDownload, writeData and
 * reportProgress take what arrives, and completeDownload checks the file, emits finished and
 * starts the next one. m_mutex guards the queue, the current id and the open file, and signals are
 * emitted only after it is released.
 */
#include "server/downloadsource.h"

#include "app/changerule.h"
#include "app/datafolder.h"
#include "app/debuglogger.h"
#include "app/utils.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStorageInfo>
#include <QTimer>

namespace {
// Offline sessions share the folder; no clean-up of a download source touches them.
const char* const OfflineMark = "off_";

// One probe is shared by all sources; the reference lets setFreeSpaceProbe replace it. An empty
// probe makes freeBytes ask the system.
DownloadSource::FreeSpaceProbe& freeSpaceProbe()
{
    static DownloadSource::FreeSpaceProbe probe;
    return probe;
}
} // namespace

DownloadSource::DownloadSource(const QString& cacheDir, DownloadSource::FileFormat format,
    const QString& extension, QObject* parent)
    : QObject(parent)
    , m_cacheDir(cacheDir)
    , m_extension(extension)
    , m_format(format)
{
    if (!m_cacheDir.endsWith(QLatin1Char('/')))
        m_cacheDir.append(QLatin1Char('/'));
    makeDirectory(m_cacheDir);
    // The cap is fixed here from the space free at construction; trimCache reacts to later
    // changes.
    m_sizeCap = capForFreeBytes(freeBytes(m_cacheDir));
}

DownloadSource::~DownloadSource() = default;

// A negative count means unknown space and gives a cap of 0. Up to MaxCacheFreeSpace the cap is a
// fifth of the free space, so 1,000,000 free bytes give 200,000.
qint64 DownloadSource::capForFreeBytes(qint64 freeBytes)
{
    if (freeBytes < 0)
        return 0;
    if (freeBytes > MaxCacheFreeSpace)
        return MaxCacheSize;
    return freeBytes / 5;
}

void DownloadSource::setFreeSpaceProbe(const FreeSpaceProbe& probe)
{
    freeSpaceProbe() = probe;
}

qint64 DownloadSource::freeBytes(const QString& folder)
{
    if (freeSpaceProbe())
        return freeSpaceProbe()(folder);
    const QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady())
        return -1;
    return storage.bytesFree();
}

void DownloadSource::setLoginPassword(const QString& login, const QString& password)
{
    m_login = login;
    m_password = password;
}

QString DownloadSource::getTempCacheFileName(int id) const
{
    return m_cacheDir + QString::number(id) + QLatin1Char('.') + m_extension;
}

// Looks only at both ends of the text, which is enough to notice a cut-off body, and doesn't parse
// it. The opening tag is matched without its ">" so that attributes may follow.
bool DownloadSource::checkIntegrity(const QString& text) const
{
    const QString trimmed = text.trimmed();
    switch (m_format) {
    case GMD_FORMAT:
        return trimmed.startsWith(QLatin1String("<glimora"), Qt::CaseInsensitive)
            && trimmed.endsWith(QLatin1String("</glimora>"), Qt::CaseInsensitive);
    case JSON_FORMAT:
        return trimmed.startsWith(QLatin1Char('{')) && trimmed.endsWith(QLatin1Char('}'));
    }
    return false;
}

// Takes no lock itself, because completeDownload calls it while holding m_mutex.
bool DownloadSource::fileIsComplete(const QString& fileName) const
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    return checkIntegrity(QString::fromUtf8(file.readAll()));
}

bool DownloadSource::exists(int id)
{
    QMutexLocker lock(&m_mutex);
    // The file of the running download is still growing: it is not there yet, and it must
    // not be taken for a broken one.
    if (id == m_currentId)
        return false;
    const QString fileName = getTempCacheFileName(id);
    if (!QFileInfo::exists(fileName))
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const bool complete = checkIntegrity(QString::fromUtf8(file.readAll()));
    // Windows doesn't remove a file that is still open, so it is closed before the removal below.
    file.close();
    if (!complete)
        QFile::remove(fileName);
    return complete;
}

bool DownloadSource::isDownloading(int id)
{
    QMutexLocker lock(&m_mutex);
    return id == m_currentId || m_queue.contains(id);
}

void DownloadSource::append(int id)
{
    bool startSoon = false;
    {
        QMutexLocker lock(&m_mutex);
        if (id == m_currentId || m_queue.contains(id))
            return;
        // The newest request goes first: appending 1, 2 and 3 while another download runs leaves
        // the queue as 3, 2, 1.
        m_queue.prepend(id);
        // A start is needed only when nothing else waits and no file is open; otherwise the
        // running download's completeDownload goes on with the queue.
        startSoon = m_queue.size() == 1 && !m_cacheFile.isOpen();
    }
    // Emitted without the lock: a receiver may ask the source about the id.
    emit added(id);
    // Deferred to the event loop, so append returns before the download begins.
    if (startSoon)
        QTimer::singleShot(0, this, &DownloadSource::startNextDownload);
}

void DownloadSource::moveToTop(int id)
{
    QMutexLocker lock(&m_mutex);
    const int index = m_queue.indexOf(id);
    // Index 0 is already first, and -1 means the id isn't waiting; neither needs a move.
    if (index > 0)
        m_queue.move(index, 0);
}

QString DownloadSource::nameFilter() const
{
    return QStringLiteral("*.") + m_extension;
}

void DownloadSource::clearCache()
{
    clearDirectory(m_cacheDir, nameFilter(), QLatin1String(OfflineMark), QDateTime());
}

void DownloadSource::clearOldCache(int days)
{
    clearDirectory(m_cacheDir, nameFilter(), QLatin1String(OfflineMark),
        QDateTime::currentDateTime().addDays(-days));
}

void DownloadSource::trimCache()
{
    qint64 limit = m_sizeCap;
    const qint64 free = freeBytes(m_cacheDir);
    // With a cap of 1000 MB, less than 200 MB free lowers the limit to 200 MB. Unknown free space
    // (-1) keeps the full cap.
    if (free >= 0 && free < m_sizeCap / 5)
        limit = m_sizeCap / 5;
    clearDirectoryMaxSize(m_cacheDir, limit, nameFilter(), QLatin1String(OfflineMark));
}

int DownloadSource::currentId()
{
    QMutexLocker lock(&m_mutex);
    return m_currentId;
}

void DownloadSource::startNextDownload()
{
    // The loop repeats only when a cache file can't be opened; the id is then given up and the
    // next one tried.
    for (;;) {
        int id = -1;
        {
            QMutexLocker lock(&m_mutex);
            // An open cache file marks a running download, so a surplus call ends here.
            if (m_queue.isEmpty() || m_cacheFile.isOpen())
                return;
            id = m_queue.takeFirst();
            // Set under the same lock that takes the id from the queue, so isDownloading never
            // misses it in between.
            m_currentId = id;
            // -1 differs from every real percentage, so a first report of 0 counts as a change.
            m_lastPercent = -1;
        }

        trimCache();

        QMutexLocker lock(&m_mutex);
        m_cacheFile.setFileName(getTempCacheFileName(id));
        if (m_cacheFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            DataFolder::makePrivate(m_cacheFile.fileName());
            // Released before the signal and startDownload, so that both can lead back into
            // methods that take the lock, such as writeData.
            lock.unlock();
            emit started(id);
            startDownload();
            return;
        }
        LOG.noquote() << QStringLiteral("Problem opening save file '%1': %2")
                             .arg(m_cacheFile.fileName(), m_cacheFile.errorString());
        m_currentId = -1;
    }
}

void DownloadSource::writeData(const QByteArray& data)
{
    QMutexLocker lock(&m_mutex);
    // Data that arrives after the file was closed is dropped.
    if (m_cacheFile.isOpen())
        m_cacheFile.write(data);
}

void DownloadSource::reportProgress(qint64 received, qint64 total)
{
    if (total < 1)
        return;
    // Multiplied before dividing and rounded down: 1023 of 2048 bytes give 49.
    const int percent = static_cast<int>(received * 100 / total);
    int id = -1;
    {
        QMutexLocker lock(&m_mutex);
        if (!ChangeRule::assign(m_lastPercent, percent))
            return;
        id = m_currentId;
    }
    emit downloading(id, percent);
}

void DownloadSource::completeDownload(bool failed, const QString& errorString)
{
    int id = -1;
    QString error = errorString;
    {
        QMutexLocker lock(&m_mutex);
        id = m_currentId;
        const QString fileName = m_cacheFile.fileName();
        // The last part of the body may still be in the buffer: a full disk shows when it goes.
        const bool written = m_cacheFile.error() == QFileDevice::NoError && m_cacheFile.flush();
        // Closing also ends the running state that startNextDownload checks, and the file is
        // opened again for reading in the check below.
        m_cacheFile.close();
        if (!failed && !written) {
            failed = true;
            error = tr("Can't write %1: %2").arg(shownPath(fileName), m_cacheFile.errorString());
        }
        // An error page or a cut-off body that came with HTTP success is no document either;
        // dropping it now keeps a window from fetching it again and again.
        if (!failed && !fileIsComplete(fileName)) {
            failed = true;
            error = tr("The service sent no valid data.");
        }
        if (failed)
            QFile::remove(fileName);
        // The id is cleared under the same lock as the check and the removal, so exists sees
        // either a running download or the final state of the file.
        m_currentId = -1;
    }
    if (failed)
        LOG.noquote() << QStringLiteral("Download of %1 failed: %2").arg(id).arg(error);
    emit finished(id, failed, error);
    // A receiver of finished may already have appended an id and scheduled a start; this call
    // takes it first, and the later one finds an open file or an empty queue.
    startNextDownload();
}

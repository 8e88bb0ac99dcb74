#include "app/datafolderlock.h"

#include "app/datafolder.h"
#include "app/filewrite.h"
#include "app/utils.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <sys/file.h>

namespace {
const char* const LockFile = "instance.lock";
const char* const ServerNoteFile = "instance.server";

QString withSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}
} // namespace

DataFolderLock::DataFolderLock()
    : DataFolderLock(getDataStorageDir())
{
}

DataFolderLock::DataFolderLock(const QString& folder)
    : m_folder(withSlash(folder))
    , m_lock(m_folder + QLatin1String(LockFile))
{
    // Only a program that no longer runs gives its lock up, however old the lock is.
    m_lock.setStaleLockTime(0);
}

DataFolderLock::~DataFolderLock()
{
    if (m_lock.isLocked())
        QFile::remove(serverNoteFileName());
}

QString DataFolderLock::lockFileName() const
{
    return m_folder + QLatin1String(LockFile);
}

QString DataFolderLock::serverNoteFileName() const
{
    return m_folder + QLatin1String(ServerNoteFile);
}

DataFolderLock::Result DataFolderLock::tryLock()
{
    makeDirectory(m_folder);
    if (m_lock.tryLock(0)) {
        DataFolder::makePrivate(lockFileName());
        return Locked;
    }
    if (m_lock.error() != QLockFile::LockFailedError)
        return Unavailable;
    if (!m_lock.getLockInfo(&m_holderPid, &m_holderHost, &m_holderApplication)) {
        // Given up just now, or a lock that names nobody (cut short as it was written): taken
        // over.
        m_lock.removeStaleLockFile();
        if (m_lock.tryLock(0)) {
            DataFolder::makePrivate(lockFileName());
            return Locked;
        }
        m_lock.getLockInfo(&m_holderPid, &m_holderHost, &m_holderApplication);
    }
    return HeldByOther;
}

qint64 DataFolderLock::runningHolder()
{
    return runningHolder(getDataStorageDir());
}

qint64 DataFolderLock::runningHolder(const QString& folder)
{
    // The holder keeps the lock file locked (flock) for as long as it runs; the lock of a
    // program that ended, or of a boot before, is locked by nobody, whatever runs under its
    // number now.
    QFile file(withSlash(folder) + QLatin1String(LockFile));
    if (!file.open(QIODevice::ReadOnly))
        return file.exists() ? -1 : 0;
    if (::flock(file.handle(), LOCK_SH | LOCK_NB) == 0) {
        ::flock(file.handle(), LOCK_UN);
        return 0;
    }
    if (errno != EWOULDBLOCK)
        return -1;
    bool ok = false;
    const qint64 pid = file.readLine().trimmed().toLongLong(&ok);
    return ok && pid > 0 ? pid : -1;
}

bool DataFolderLock::noteServer(const QString& serverName)
{
    if (!m_lock.isLocked() || serverName.isEmpty())
        return false;
    const QByteArray note = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
        + serverName.toUtf8() + '\n';
    return FileWrite::write(serverNoteFileName(), note);
}

QString DataFolderLock::holderServer() const
{
    QFile file(serverNoteFileName());
    if (m_holderPid <= 0 || !file.open(QIODevice::ReadOnly))
        return QString();
    const QList<QByteArray> lines = file.readAll().split('\n');
    // A note left by an earlier holder names a server that is not this one's.
    if (lines.size() < 2 || lines.at(0).toLongLong() != m_holderPid)
        return QString();
    return QString::fromUtf8(lines.at(1));
}

QString DataFolderLock::refusal(bool handedOver) const
{
    const QString folder = shownPath(m_folder);
    if (handedOver)
        return tr("The data folder %1 is in use by the program running as process %2. This "
                  "start was handed over to it.")
            .arg(folder)
            .arg(m_holderPid);
    return tr("The data folder %1 is in use by the program running as process %2 on %3. Only "
              "one program can work with a data folder: close that one first.")
        .arg(folder)
        .arg(m_holderPid)
        .arg(m_holderHost);
}

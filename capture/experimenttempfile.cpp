#include "capture/experimenttempfile.h"

#include "app/debuglogger.h"
#include "app/filewrite.h"
#include "app/utils.h"
#include "capture/capturekeys.h"
#include "capture/offlinedocuments.h"
#include "document/datafile.h"
#include "document/offlinefingercache.h"
#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"
#include "server/rpcworker.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <limits>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

const QString ExperimentTempFile::FileName = QLatin1String(CaptureKeys::JournalFileName);

namespace {
// The journal format is fixed: the Qt 5.2 stream, whatever Qt writes it.
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_5_2;

QString cacheFolder()
{
    if (ContentSourceManager* manager = ContentSourceManager::instance()) {
        if (const DownloadSource* source = manager->getDownloadSource())
            return source->getCacheDir();
    }
    return checkLocalDirectory(QLatin1String(CaptureKeys::CacheFolder));
}

// When the series' first data row was recorded (label rows left out); the start time when there
// is none or its time is no time of this era.
QDateTime recordedStart(const QStringList& rows, const QDateTime& start)
{
    const QString label = QLatin1String(CaptureKeys::LabelRowPrefix);
    for (const QString& row : rows) {
        if (row.startsWith(label))
            continue;
        bool ok = false;
        const qint64 time = row.section(QLatin1Char(';'), 0, 0).toLongLong(&ok);
        if (ok && time > 0 && time <= std::numeric_limits<qint32>::max())
            return QDateTime::fromSecsSinceEpoch(time, Qt::UTC);
        break;
    }
    return start;
}

// The journal at path keeps waiting under a name of its own when it holds rows. The name is
// taken exclusively: a journal never replaces another one.
void setAside(const QString& path)
{
    ExperimentTempFile::Contents old;
    if (!ExperimentTempFile::read(path, old) || old.rows.isEmpty()) {
        QFile::remove(path);
        return;
    }
    const QByteArray from = QFile::encodeName(path);
    for (quint64 n = 0;; ++n) {
        const QString kept = QStringLiteral("%1%2%3.%4")
                                 .arg(cacheFolder(), QLatin1String(CaptureKeys::KeptJournalPrefix))
                                 .arg(n)
                                 .arg(QLatin1String(CaptureKeys::KeptJournalExtension));
        if (::link(from.constData(), QFile::encodeName(kept).constData()) == 0) {
            ::unlink(from.constData());
            LOG.noquote() << QStringLiteral("Series journal of %1 kept as %2 for its upload")
                                 .arg(old.login, kept);
            return;
        }
        if (errno != EEXIST) {
            LOG.noquote()
                << QStringLiteral("Can't keep the series journal %1 as %2").arg(path, kept);
            return;
        }
    }
}

// Whether the path names the file that is open as the journal.
bool isFileOf(const QString& path, const QFile& journal)
{
    struct stat open = {};
    struct stat named = {};
    return ::fstat(journal.handle(), &open) == 0
        && ::stat(QFile::encodeName(path).constData(), &named) == 0 && open.st_dev == named.st_dev
        && open.st_ino == named.st_ino;
}

// For the user: the journal was not uploaded, and why.
QString notUploaded(const ExperimentTempFile::Contents& contents, const QString& cause)
{
    return ExperimentTempFile::tr(
        "The environment series of %1 started %2 was not uploaded: %3 It is kept and sent "
        "again at the next start.")
        .arg(contents.userName,
            QLocale().toString(contents.startTime.toLocalTime(), QLocale::ShortFormat), cause);
}

// Uploads the journal when it belongs to the login; the reason when the service did not take
// it (the journal then stays for the next start).
QString uploadJournal(const QString& path, const QString& login)
{
    ExperimentTempFile::Contents contents;
    if (!ExperimentTempFile::read(path, contents)
        || ExperimentTempFile::settleStored(path, contents))
        return QString();
    if (contents.rows.isEmpty()) {
        QFile::remove(path);
        return QString();
    }
    // A journal goes only to the account that recorded it; one recorded offline is offered
    // at start, one of another account waits for it, and the user is told so.
    if (login.isEmpty() || contents.login.isEmpty())
        return QString();
    if (login != contents.login) {
        return ExperimentTempFile::tr(
            "The environment series of %1 started %2 was recorded under the login %3. It is "
            "kept and uploaded when %3 logs in.")
            .arg(contents.userName,
                QLocale().toString(contents.startTime.toLocalTime(), QLocale::ShortFormat),
                contents.login);
    }
    // A session type this program does not know can't be uploaded as what it is.
    if (!ExperimentTypes::isSessionType(contents.type)) {
        LOG.noquote() << QStringLiteral("Series journal %1 not uploaded: unknown session type %2")
                             .arg(path)
                             .arg(contents.type);
        return notUploaded(
            contents, ExperimentTempFile::tr("Its session type %1 is unknown.").arg(contents.type));
    }
    DataFile document;
    QString journalLogin;
    int cardId = 0;
    if (!ExperimentTempFile::getData(path, document, journalLogin, cardId))
        return QString();
    // Only the answer that means accepted lets the journal go.
    const ServiceCode answer = RPCWorker::syncUpload(document, cardId);
    if (answer.is(0)) {
        QFile::remove(path);
        LOG.noquote() << QStringLiteral("Series journal %1 uploaded").arg(path);
        return QString();
    }
    LOG.noquote()
        << QStringLiteral("Can't upload the series journal %1: %2").arg(path, answer.detail());
    return notUploaded(contents, answer.uploadFailure());
}
} // namespace

QString ExperimentTempFile::fileName()
{
    return cacheFolder() + FileName;
}

bool ExperimentTempFile::exists()
{
    return QFile::exists(fileName());
}

void ExperimentTempFile::remove()
{
    QFile::remove(fileName());
}

void ExperimentTempFile::remove(Journal& journal)
{
    if (!journal)
        return;
    for (const QString& path : allJournals()) {
        if (isFileOf(path, *journal)) {
            QFile::remove(path);
            break;
        }
    }
    journal.reset();
}

QStringList ExperimentTempFile::allJournals()
{
    QStringList paths;
    if (exists())
        paths.append(fileName());
    paths.append(keptJournals());
    return paths;
}

QStringList ExperimentTempFile::keptJournals()
{
    const QString folder = cacheFolder();
    const QFileInfoList files = listDirectory(folder,
        QLatin1String(CaptureKeys::KeptJournalPrefix) + QLatin1String("*.")
            + QLatin1String(CaptureKeys::KeptJournalExtension),
        QString(), QDir::Name);
    QStringList paths;
    for (const QFileInfo& file : files)
        paths.append(file.absoluteFilePath());
    return paths;
}

ExperimentTempFile::Journal ExperimentTempFile::create(const QString& login, int cardId,
    const QString& userName, int userSex, const QDate& userBirthday, const QString& chipId,
    const QDateTime& startTime, ExperimentTypes::Type type, QString* error)
{
    const QString path = fileName();
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    out << login << qint32(cardId) << userName << qint32(userSex) << userBirthday << chipId
        << startTime.toUTC() << qint32(type);
    QString cause;
    // A journal that appears between setting the old one aside and making the new one is set
    // aside too, a few times at most.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (QFile::exists(path))
            setAside(path);
        Journal journal = FileWrite::createNew(path, header, &cause);
        if (journal)
            return journal;
        if (!QFile::exists(path))
            break;
    }
    LOG.noquote() << QStringLiteral("Can't write the series journal %1: %2").arg(path, cause);
    if (error)
        *error = cause;
    return nullptr;
}

bool ExperimentTempFile::append(QFile& journal, const QString& row, QString* error)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    out << row;
    QString cause;
    if (FileWrite::append(journal, bytes, &cause))
        return true;
    LOG.noquote() << QStringLiteral("Can't append to the series journal %1: %2")
                         .arg(journal.fileName(), cause);
    if (error)
        *error = cause;
    return false;
}

bool ExperimentTempFile::read(const QString& path, Contents& contents)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    in.setVersion(StreamVersion);
    in >> contents.login >> contents.cardId >> contents.userName >> contents.userSex
        >> contents.userBirthday >> contents.chipId >> contents.startTime >> contents.type;
    if (in.status() != QDataStream::Ok)
        return false;
    contents.rows.clear();
    contents.storedAs.clear();
    contents.wholeSize = file.pos();
    const QString stored = QLatin1String(CaptureKeys::StoredRowPrefix);
    while (!in.atEnd()) {
        QString row;
        in >> row;
        if (in.status() != QDataStream::Ok)
            break;
        // No row is empty: these are zero bytes, and a cut back drops them at the end.
        if (row.isEmpty())
            continue;
        contents.wholeSize = file.pos();
        if (row.startsWith(stored))
            contents.storedAs = row.mid(stored.size());
        else
            contents.rows.append(row);
    }
    return true;
}

namespace {
QByteArray storedRow(const QString& documentPath)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    out << QLatin1String(CaptureKeys::StoredRowPrefix)
            + (documentPath.isEmpty() ? QString() : QFileInfo(documentPath).fileName());
    return bytes;
}
} // namespace

bool ExperimentTempFile::noteStored(QFile& journal, const QString& documentPath, QString* error)
{
    QString cause;
    if (FileWrite::append(journal, storedRow(documentPath), &cause, true))
        return true;
    LOG.noquote() << QStringLiteral("Can't note the document %1 in the series journal %2: %3")
                         .arg(documentPath, journal.fileName(), cause);
    if (error)
        *error = cause;
    return false;
}

bool ExperimentTempFile::noteStored(
    const QString& path, const QString& documentPath, QString* error)
{
    // The note goes right behind the last whole row, where the next start reads it.
    Contents contents;
    QString cause;
    std::unique_ptr<QFile> journal;
    if (!read(path, contents))
        cause = QString::fromLocal8Bit(std::strerror(QFile::exists(path) ? EBADMSG : ENOENT));
    else
        journal = FileWrite::openCutBack(path, contents.wholeSize, &cause);
    if (!journal) {
        LOG.noquote() << QStringLiteral("Can't note the document %1 in the series journal %2: %3")
                             .arg(documentPath, path, cause);
        if (error)
            *error = cause;
        return false;
    }
    return noteStored(*journal, documentPath, error);
}

bool ExperimentTempFile::settleStored(const QString& path, Contents& contents)
{
    if (contents.storedAs.isEmpty())
        return false;
    const QString document = QFileInfo(path).absolutePath() + QLatin1Char('/') + contents.storedAs;
    if (OfflineDocuments::state(document) != OfflineDocuments::State::Reserved) {
        LOG.noquote() << QStringLiteral("Series journal %1 was stored as %2").arg(path, document);
        QFile::remove(path);
        return true;
    }
    if (noteStored(path, QString())) {
        QFile::remove(document);
        contents.storedAs.clear();
    }
    return false;
}

int ExperimentTempFile::lengthOf(const QStringList& rows)
{
    const QString label = QLatin1String(CaptureKeys::LabelRowPrefix);
    qint64 first = 0;
    qint64 last = 0;
    int dataRows = 0;
    for (const QString& row : rows) {
        if (row.startsWith(label))
            continue;
        const qint64 time = row.section(QLatin1Char(';'), 0, 0).toLongLong();
        if (dataRows++ == 0)
            first = time;
        last = time;
    }
    if (rows.size() < 2)
        return 0;
    // Times come from the file: the difference of two extremes does not fit 64 bits.
    const double length = double(last) - double(first);
    return int(std::clamp(
        length, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

bool ExperimentTempFile::getData(
    const QString& path, DataFile& document, QString& login, int& cardId)
{
    Contents contents;
    if (!read(path, contents) || !ExperimentTypes::isSessionType(contents.type))
        return false;
    document.setFileName(path);
    login = contents.login;
    cardId = contents.cardId;
    document.setUserName(contents.userName);
    document.setUserSex(contents.userSex);
    document.setUserBirthday(contents.userBirthday);
    document.setChipId(contents.chipId);
    // A series starts when its first row was recorded, after the wait before it.
    const QDateTime created = contents.type == ExperimentTypes::ENVIRONMENT_SCAN
        ? recordedStart(contents.rows, contents.startTime)
        : contents.startTime;
    document.setCreated(created);
    document.setModified(created);
    document.setExpType(ExperimentTypes::Type(contents.type));
    document.setIsOffline(true);
    document.setComments(QString());
    QString data;
    for (const QString& row : qAsConst(contents.rows))
        data += OfflineFingerCache::RecordSeparator + row;
    document.setOfflineDataString(data);
    document.setExpLength(
        contents.type == ExperimentTypes::ENVIRONMENT_SCAN ? lengthOf(contents.rows) : 0);
    return true;
}

bool ExperimentTempFile::getData(DataFile& document, QString& login, int& cardId)
{
    return getData(fileName(), document, login, cardId);
}

QStringList ExperimentTempFile::upload(const QString& login)
{
    QStringList failures;
    for (const QString& path : allJournals()) {
        const QString failure = uploadJournal(path, login);
        if (!failure.isEmpty())
            failures.append(failure);
    }
    return failures;
}

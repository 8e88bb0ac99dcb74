#include "capture/experimenttempfile.h"

#include "app/debuglogger.h"
#include "app/filewrite.h"
#include "app/journalrecord.h"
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
#include <QtEndian>

#include <algorithm>
#include <limits>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

const QString ExperimentTempFile::FileName = QLatin1String(CaptureKeys::JournalFileName);

namespace {
// The journal format is fixed: the Qt 5.2 stream, whatever Qt writes it. Journals of earlier
// versions hold the header's fields and then one string per row, with nothing that tells a
// damaged length or text from a written one (they begin with the login's length, an even number
// of bytes or 0xffffffff). Those written now begin with the magic number "GLS3" (odd, so never
// such a length), big-endian, and then hold the header and each row as a record that checks
// itself (JournalRecord: length, contents, CRC-32): the header's contents are the login, the
// card id, the person's name, sex and birthday, the chip id, the start time in UTC and the
// session type; a row's contents are its text as a string.
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_5_2;
constexpr quint32 CheckedMagic = 0x474c5333;
// A journal file of the series that may end in a torn row: nothing is appended to it.
const char* const TornProperty = "glimoraJournalTorn";

QByteArray encodedRow(const QString& row)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    out << row;
    return JournalRecord::frame(bytes);
}

QByteArray encodedHeader(const ExperimentTempFile::Contents& contents)
{
    QByteArray magic;
    QByteArray header;
    QDataStream out(&magic, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    out << CheckedMagic;
    QDataStream fields(&header, QIODevice::WriteOnly);
    fields.setVersion(StreamVersion);
    fields << contents.login << contents.cardId << contents.userName << contents.userSex
           << contents.userBirthday << contents.chipId << contents.startTime.toUTC()
           << contents.type;
    return magic + JournalRecord::frame(header);
}

// The note of the stored document as a row.
QString storedNote(const QString& documentPath)
{
    return QLatin1String(CaptureKeys::StoredRowPrefix)
        + (documentPath.isEmpty() ? QString() : QFileInfo(documentPath).fileName());
}

// The journal as read, written anew in the form written now, with the note (when not null).
QByteArray journalBytes(const ExperimentTempFile::Contents& contents, const QString* note)
{
    QByteArray bytes = encodedHeader(contents);
    for (const QString& row : contents.rows)
        bytes += encodedRow(row);
    if (note)
        bytes += encodedRow(storedNote(*note));
    else if (!contents.storedAs.isEmpty())
        bytes += encodedRow(storedNote(contents.storedAs));
    return bytes;
}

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
    if (!ExperimentTempFile::read(path, contents)) {
        ExperimentTempFile::removeTorn(path);
        return QString();
    }
    if (ExperimentTempFile::settleStored(path, contents))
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
    Contents contents;
    contents.login = login;
    contents.cardId = cardId;
    contents.userName = userName;
    contents.userSex = userSex;
    contents.userBirthday = userBirthday;
    contents.chipId = chipId;
    contents.startTime = startTime;
    contents.type = type;
    const QByteArray header = encodedHeader(contents);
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

bool ExperimentTempFile::renew(QFile& journal, const QString* note, QString* cause)
{
    const QString path = journal.fileName();
    Contents contents;
    std::unique_ptr<QFile> fresh;
    if (!isFileOf(path, journal) || !read(path, contents))
        *cause = QString::fromLocal8Bit(std::strerror(ENOENT));
    else
        fresh = FileWrite::replace(path, journalBytes(contents, note), cause);
    if (!fresh) {
        LOG.noquote()
            << QStringLiteral("Can't write the series journal %1 anew: %2").arg(path, *cause);
        journal.setProperty(TornProperty, true);
        return false;
    }
    LOG.noquote() << QStringLiteral("The series journal %1 was written anew").arg(path);
    fresh->close();
    journal.close();
    journal.setFileName(path);
    journal.setProperty(TornProperty, false);
    if (!journal.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        *cause = journal.errorString();
        journal.setProperty(TornProperty, true);
        return false;
    }
    return true;
}

bool ExperimentTempFile::write(QFile& journal, const QString& row, QString* cause)
{
    // A journal that may end in a torn row is written anew before anything follows the tear,
    // where no reader would find it.
    if (journal.property(TornProperty).toBool() && !renew(journal, nullptr, cause))
        return false;
    const qint64 before = journal.size();
    if (FileWrite::append(journal, encodedRow(row), cause, true))
        return true;
    if (journal.size() != before) {
        LOG.noquote() << QStringLiteral("Can't cut the series journal %1 back to %2 bytes")
                             .arg(journal.fileName())
                             .arg(before);
        QString renewal;
        renew(journal, nullptr, &renewal);
    }
    return false;
}

bool ExperimentTempFile::append(QFile& journal, const QString& row, QString* error)
{
    QString cause;
    if (write(journal, row, &cause))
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
    const QByteArray begin = file.peek(sizeof CheckedMagic);
    contents.checked = begin.size() == int(sizeof CheckedMagic)
        && qFromBigEndian<quint32>(begin.constData()) == CheckedMagic;
    QByteArray header;
    if (contents.checked && (!file.seek(sizeof CheckedMagic) || !JournalRecord::read(file, header)))
        return false;
    QDataStream headerIn(header);
    headerIn.setVersion(StreamVersion);
    QDataStream& fields = contents.checked ? headerIn : in;
    fields >> contents.login >> contents.cardId >> contents.userName >> contents.userSex
        >> contents.userBirthday >> contents.chipId >> contents.startTime >> contents.type;
    if (fields.status() != QDataStream::Ok)
        return false;
    contents.rows.clear();
    contents.storedAs.clear();
    contents.wholeSize = file.pos();
    const QString stored = QLatin1String(CaptureKeys::StoredRowPrefix);
    for (;;) {
        QString row;
        if (contents.checked) {
            // The first row that fails its check ends the journal.
            QByteArray bytes;
            if (!JournalRecord::read(file, bytes))
                break;
            QDataStream rowIn(bytes);
            rowIn.setVersion(StreamVersion);
            rowIn >> row;
            if (rowIn.status() != QDataStream::Ok)
                break;
        } else {
            if (in.atEnd())
                break;
            in >> row;
            if (in.status() != QDataStream::Ok)
                break;
            // No row is empty: these are zero bytes, and a cut back drops them at the end.
            if (row.isEmpty())
                continue;
            // Nor does one hold a zero character: a length whose text a power cut left as
            // zero bytes, where the journal ends.
            if (row.contains(QChar(0)))
                break;
        }
        contents.wholeSize = file.pos();
        if (row.startsWith(stored))
            contents.storedAs = row.mid(stored.size());
        else
            contents.rows.append(row);
    }
    return true;
}

bool ExperimentTempFile::removeTorn(const QString& path)
{
    QFile file(path);
    Contents contents;
    if (!file.open(QIODevice::ReadOnly) || read(path, contents))
        return false;
    // The magic number, or a part of it followed by nothing but zero bytes, and a header that
    // the file ends in or that only zero bytes follow: a start killed while writing it, or a
    // power cut. Anything else stays: it is no journal of this form, or it is damaged.
    QByteArray magic(sizeof CheckedMagic, '\0');
    qToBigEndian(CheckedMagic, magic.data());
    const QByteArray begin = file.read(magic.size());
    int same = 0;
    while (same < begin.size() && begin.at(same) == magic.at(same))
        ++same;
    // A journal of the earlier form begins with a length: no part of the magic.
    if (same == 0 && !begin.isEmpty())
        return false;
    bool torn = false;
    if (same < magic.size()) {
        torn = begin.mid(same).count('\0') == begin.size() - same
            && JournalRecord::onlyZerosFollow(file);
    } else {
        char length[sizeof(quint32)];
        const qint64 start = file.pos();
        torn = file.read(length, sizeof length) != qint64(sizeof length);
        const qint64 end = start + qint64(sizeof length) + qint64(qFromBigEndian<quint32>(length))
            + qint64(sizeof length);
        torn = torn || end >= file.size()
            || (file.seek(end) && JournalRecord::onlyZerosFollow(file));
    }
    if (!torn)
        return false;
    file.close();
    LOG.noquote()
        << QStringLiteral("Removed the series journal %1: it holds no whole header").arg(path);
    return QFile::remove(path);
}

bool ExperimentTempFile::noteStored(QFile& journal, const QString& documentPath, QString* error)
{
    QString cause;
    if (write(journal, storedNote(documentPath), &cause))
        return true;
    // A journal that can't take the note behind its whole rows is written anew with it.
    if (journal.property(TornProperty).toBool() && renew(journal, &documentPath, &cause))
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
    if (!read(path, contents)) {
        cause = QString::fromLocal8Bit(std::strerror(QFile::exists(path) ? EBADMSG : ENOENT));
    } else {
        journal = FileWrite::openCutBack(path, contents.wholeSize, &cause);
        // A torn end that can't be cut off is never appended to: the journal is written anew,
        // its whole rows and the note.
        if (!journal && QFile::exists(path)) {
            LOG.noquote()
                << QStringLiteral("Can't cut the series journal %1 back: %2").arg(path, cause);
            if (FileWrite::replace(path, journalBytes(contents, &documentPath), &cause))
                return true;
        }
    }
    if (!journal) {
        LOG.noquote() << QStringLiteral("Can't note the document %1 in the series journal %2: %3")
                             .arg(documentPath, path, cause);
        if (error)
            *error = cause;
        return false;
    }
    if (!contents.checked) {
        // A journal of the earlier form takes its note in that form.
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(StreamVersion);
        out << storedNote(documentPath);
        if (FileWrite::append(*journal, bytes, &cause, true))
            return true;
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
        // A row whose time is no number is no sample.
        bool ok = false;
        const qint64 time = row.section(QLatin1Char(';'), 0, 0).toLongLong(&ok);
        if (!ok)
            continue;
        if (dataRows++ == 0)
            first = time;
        last = time;
    }
    // A clock set back makes no negative length.
    if (rows.size() < 2 || last <= first)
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

#include "document/offlinefingercache.h"

#include "app/datafolderlock.h"
#include "app/debuglogger.h"
#include "app/ellipse.h"
#include "app/filewrite.h"
#include "app/journalrecord.h"
#include "app/utils.h"
#include "document/documentpicture.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>

const QString OfflineFingerCache::RecordSeparator = QStringLiteral("!expdatasplitter!");

namespace {
const QString FilePrefix = QStringLiteral("off_finger_");
const QString FileSuffix = QStringLiteral(".png");
const QString JournalSuffix = QStringLiteral(".journal");
const QString FieldSeparator = QStringLiteral("!expdatasplitter_int!");

// The journal's format: fixed, whatever Qt writes it. A journal begins with its magic number,
// big-endian. Journals of earlier versions ("GLJ1") hold the header's fields and then the
// entries one after another, with nothing that tells a damaged field from a written one. Those
// written now ("GLJ2") hold the header and then each entry as a record that checks itself
// (JournalRecord: length, contents, CRC-32): the header's contents are the prefix of the
// pictures' names, the session type, the person's name, sex and birthday, the chip id and the
// start time in UTC; an entry's contents are its kind and then its fields (below).
constexpr QDataStream::Version JournalVersion = QDataStream::Qt_5_2;
constexpr quint32 JournalMagic = 0x474c4a31;
constexpr quint32 CheckedJournalMagic = 0x474c4a32;
enum JournalEntry : qint32 {
    // A record whose picture has the index's own name (journals of earlier versions): index,
    // finger, the ellipse's cx, cy, axisA, axisB and theta, the extra text.
    FingerEntry = 1,
    // The record of the index goes: index.
    RemovedEntry = 2,
    // Every record takes the finger: finger.
    FingerForAllEntry = 3,
    // The document the session is (about to be) saved as, a file name; empty: it is not.
    SavedEntry = 4,
    // A record with the name of its picture: the fields of FingerEntry, then the picture's
    // file name.
    FingerPictureEntry = 5
};

// Caches of one process are told apart by a number that is never used twice.
std::atomic<int> s_nextCache {1};

// The journals that caches of this process write (GUI thread only).
QSet<QString>& liveJournals()
{
    static QSet<QString> journals;
    return journals;
}

// The journal of the pictures named "<prefix><index>.png" ("off_finger_" process "_" cache "_").
QString journalOf(const QString& folder, const QString& prefix)
{
    return folder + prefix.chopped(1) + JournalSuffix;
}

void copyValues(const Ellipse* from, Ellipse* to)
{
    if (from)
        to->set(from->cx(), from->cy(), from->axisA(), from->axisB(), from->theta());
    else
        to->reset();
}

bool processRuns(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // "<pid> (<name>) <state> ...": a zombie has ended, only its parent has not seen it yet.
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) != "Z";
}

// Whether another program of this data folder runs as the process: the one that holds the
// folder's lock. Any other process with that number (after a reboot, say) is none of ours.
// Where the folder can't tell, any process of that number counts.
bool otherProgramRuns(qint64 pid, qint64 holder)
{
    if (pid <= 0 || pid == QCoreApplication::applicationPid())
        return false;
    return holder < 0 ? processRuns(pid) : pid == holder;
}

// Pictures of caches whose program no longer runs ("off_finger_" process "_" cache "_" index),
// and any left under this cache's own name by an ended program that had the same process id.
// Pictures with a journal belong to a session that is not done with: they stay.
void removeLeftovers(const QString& folder, const QString& ownPrefix)
{
    static const QRegularExpression name(
        QStringLiteral("^(off_finger_(\\d+)_\\d+_)-?\\d+(?:_\\d+)?\\.png$"));
    const qint64 self = QCoreApplication::applicationPid();
    const QStringList files = QDir(folder).entryList(
        QStringList {FilePrefix + QStringLiteral("*") + FileSuffix}, QDir::Files);
    QHash<QString, bool> journalled;
    std::optional<qint64> holder;
    for (const QString& file : files) {
        const QRegularExpressionMatch match = name.match(file);
        const QString prefix = match.hasMatch() ? match.captured(1) : QString();
        if (!prefix.isEmpty()) {
            auto known = journalled.constFind(prefix);
            if (known == journalled.constEnd())
                known = journalled.insert(prefix, QFile::exists(journalOf(folder, prefix)));
            if (*known)
                continue;
        }
        if (file.startsWith(ownPrefix)) {
            QFile::remove(folder + file);
            continue;
        }
        if (!match.hasMatch())
            continue;
        const qint64 pid = match.captured(2).toLongLong();
        if (pid == self)
            continue;
        if (!holder)
            holder = DataFolderLock::runningHolder();
        if (!otherProgramRuns(pid, *holder))
            QFile::remove(folder + file);
    }
}

QByteArray encoded(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(JournalVersion);
    write(out);
    return bytes;
}

// One entry of a journal: a record that checks itself, or in the form of the earlier versions.
QByteArray journalEntry(const std::function<void(QDataStream&)>& write, bool checked = true)
{
    const QByteArray contents = encoded(write);
    return checked ? JournalRecord::frame(contents) : contents;
}

// The beginning of a journal written now: its magic number and its header.
QByteArray journalHeader(const QString& prefix, const OfflineFingerCache::SessionInfo& session)
{
    return encoded([](QDataStream& out) { out << CheckedJournalMagic; })
        + journalEntry([&](QDataStream& out) {
              out << prefix << session.type << session.userName << session.userSex
                  << session.userBirthday << session.chipId << session.startTime.toUTC();
          });
}

QByteArray savedEntry(const QString& documentPath, bool checked = true)
{
    const QString name = documentPath.isEmpty() ? QString() : QFileInfo(documentPath).fileName();
    return journalEntry([&name](QDataStream& out) { out << qint32(SavedEntry) << name; }, checked);
}

QByteArray fingerEntry(
    int index, const OfflineFingerCache::FingerCacheRecord& record, const QString& picture)
{
    return journalEntry([&](QDataStream& out) {
        const Ellipse* e = record.ellipse.data();
        out << qint32(FingerPictureEntry) << qint32(index) << qint32(record.fingerType) << e->cx()
            << e->cy() << e->axisA() << e->axisB() << e->theta() << record.extra
            << QFileInfo(picture).fileName();
    });
}

// A whole journal in the form written now: the header, a record per finger with its picture and,
// when the session is saved, the note that says as what.
QByteArray journalBytes(const QString& prefix, const OfflineFingerCache::SessionInfo& session,
    const QMap<int, OfflineFingerCache::FingerCacheRecord>& records,
    const std::function<QString(int)>& pictureOf, const QString& savedAs)
{
    QByteArray bytes = journalHeader(prefix, session);
    for (auto it = records.constBegin(); it != records.constEnd(); ++it)
        bytes += fingerEntry(it.key(), *it, pictureOf(it.key()));
    if (!savedAs.isEmpty())
        bytes += savedEntry(savedAs);
    return bytes;
}

// A picture's name in a journal of the prefix: one of that cache's own, nothing else.
bool isPictureOf(const QString& name, const QString& prefix)
{
    static const QRegularExpression picture(
        QStringLiteral("^off_finger_\\d+_\\d+_-?\\d+(?:_\\d+)?\\.png$"));
    return name.startsWith(prefix) && picture.match(name).hasMatch();
}

// The finger records in ascending index order as an offline data string; a record whose picture
// can't be read makes it empty with the record named in error, unless such records are skipped.
QString joinRecords(const QMap<int, OfflineFingerCache::FingerCacheRecord>& records,
    const std::function<QString(int)>& pictureOf, bool skipUnreadable, QString* error, int* count)
{
    QString text;
    int joined = 0;
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        const QByteArray picture = file2ba(pictureOf(it.key()));
        if (picture.isEmpty()) {
            if (skipUnreadable)
                continue;
            const QString message
                = QStringLiteral("Can't read the picture of offline finger %1: %2")
                      .arg(it.key())
                      .arg(pictureOf(it.key()));
            LOG.noquote() << message;
            if (error)
                *error = message;
            return QString();
        }
        text += OfflineFingerCache::RecordSeparator + QString::number(int(it->fingerType))
            + FieldSeparator + QString::number(it->ellipse->cx(), 'g', 6) + FieldSeparator
            + QString::number(it->ellipse->cy(), 'g', 6) + FieldSeparator
            + QString::fromLatin1(picture.toBase64()) + FieldSeparator + it->extra;
        ++joined;
    }
    if (error)
        error->clear();
    if (count)
        *count = joined;
    return text;
}
} // namespace

OfflineFingerCache::FingerCacheRecord::FingerCacheRecord()
    : ellipse(new Ellipse())
{
}

OfflineFingerCache::OfflineFingerCache()
    : m_folder(checkLocalDirectory(QStringLiteral("cache")))
{
    takeNewPrefix();
    removeLeftovers(m_folder, m_prefix);
}

OfflineFingerCache::~OfflineFingerCache()
{
    clear();
}

void OfflineFingerCache::takeNewPrefix()
{
    do {
        m_prefix = FilePrefix
            + QStringLiteral("%1_%2_").arg(QCoreApplication::applicationPid()).arg(s_nextCache++);
    } while (QFile::exists(journalOf(m_folder, m_prefix)));
}

QString OfflineFingerCache::Journal::pictureFileName(int index) const
{
    return pictures.value(index, picturePrefix + QString::number(index) + FileSuffix);
}

QString OfflineFingerCache::journalFileName() const
{
    return journalOf(m_folder, m_prefix);
}

bool OfflineFingerCache::startJournal(const SessionInfo& session, QString* error)
{
    closeJournal();
    const QString path = journalFileName();
    m_session = session;
    QString cause;
    m_journal = FileWrite::createNew(path, currentJournal(), &cause);
    if (!m_journal) {
        LOG.noquote() << QStringLiteral("Can't write the session journal %1: %2").arg(path, cause);
        if (error)
            *error = QStringLiteral("%1: %2").arg(shownPath(path), cause);
        return false;
    }
    liveJournals().insert(path);
    return true;
}

QByteArray OfflineFingerCache::currentJournal() const
{
    return journalBytes(
        m_prefix, m_session, m_records, [this](int index) { return m_pictures.value(index); },
        m_savedAs);
}

bool OfflineFingerCache::renewJournal(QString* cause)
{
    const QString path = m_journal->fileName();
    std::unique_ptr<QFile> fresh = FileWrite::replace(path, currentJournal(), cause);
    if (!fresh) {
        LOG.noquote()
            << QStringLiteral("Can't write the session journal %1 anew: %2").arg(path, *cause);
        return false;
    }
    LOG.noquote() << QStringLiteral("The session journal %1 was written anew").arg(path);
    m_journal = std::move(fresh);
    m_journalUnsure = false;
    return true;
}

bool OfflineFingerCache::journal(const QByteArray& entry, QString* error, bool* cutBack)
{
    if (cutBack)
        *cutBack = true;
    if (!m_journal)
        return true;
    const QString path = m_journal->fileName();
    QString cause;
    // A journal that may end in a torn entry is never appended to: whatever followed the tear
    // would be hidden from every reader. It goes on only once written anew.
    if (m_journalUnsure && !renewJournal(&cause)) {
        if (cutBack)
            *cutBack = false;
        if (error)
            *error = QStringLiteral("%1: %2").arg(shownPath(path), cause);
        return false;
    }
    const qint64 before = m_journal->size();
    if (FileWrite::append(*m_journal, entry, &cause, true))
        return true;
    LOG.noquote() << QStringLiteral("Can't write the session journal %1: %2").arg(path, cause);
    if (error)
        *error = QStringLiteral("%1: %2").arg(shownPath(path), cause);
    // A failed append is cut off again; where that fails too, the journal may end in the
    // entry, whole or in part, and is written anew with what the cache holds.
    if (m_journal->size() != before) {
        LOG.noquote() << QStringLiteral("Can't cut the session journal %1 back to %2 bytes")
                             .arg(path)
                             .arg(before);
        m_journalUnsure = true;
        QString renewal;
        if (!renewJournal(&renewal) && cutBack)
            *cutBack = false;
    }
    return false;
}

void OfflineFingerCache::closeJournal()
{
    if (!m_journal)
        return;
    liveJournals().remove(m_journal->fileName());
    m_journal.reset();
    m_savedAs.clear();
    m_journalUnsure = false;
}

bool OfflineFingerCache::noteSaving(const QString& documentPath, QString* error)
{
    if (!m_journal)
        return true;
    if (!journal(savedEntry(documentPath), error)) {
        LOG.noquote() << QStringLiteral("Can't note the document %1 in the session journal %2")
                             .arg(documentPath, journalFileName());
        return false;
    }
    m_savedAs = documentPath.isEmpty() ? QString() : QFileInfo(documentPath).fileName();
    return true;
}

bool OfflineFingerCache::handOver(const QString& documentPath, QString* error)
{
    bool noted = true;
    if (m_journal) {
        const QString path = m_journal->fileName();
        noted = (!m_savedAs.isEmpty() && m_savedAs == QFileInfo(documentPath).fileName())
            || noteSaving(documentPath, error);
        closeJournal();
        // A journal that can't say it was saved would offer the session once more: the
        // document holds every picture, so journal and pictures go now.
        if (!noted) {
            Journal unsaved;
            unsaved.path = path;
            unsaved.picturePrefix = m_folder + m_prefix;
            removeJournal(unsaved);
        }
    }
    m_records.clear();
    m_pictures.clear();
    m_pictured.clear();
    m_wroteFiles = false;
    m_writeError.clear();
    takeNewPrefix();
    return noted;
}

void OfflineFingerCache::clear()
{
    // The folder may hold many files (the download caches share it): it is read only when this
    // cache has written pictures there.
    if (m_wroteFiles) {
        const QStringList files = QDir(m_folder).entryList(
            QStringList {m_prefix + QStringLiteral("*") + FileSuffix}, QDir::Files);
        for (const QString& file : files)
            QFile::remove(m_folder + file);
        m_wroteFiles = false;
    }
    // A session dropped: its journal goes with its pictures.
    if (m_journal) {
        const QString path = m_journal->fileName();
        closeJournal();
        QFile::remove(path);
    }
    m_records.clear();
    m_pictures.clear();
    m_pictured.clear();
    m_writeError.clear();
}

QString OfflineFingerCache::getFingerFileName(int index) const
{
    const auto held = m_pictures.constFind(index);
    return held != m_pictures.constEnd() ? *held : nextPictureFileName(index);
}

QString OfflineFingerCache::nextPictureFileName(int index) const
{
    // An index's first picture has its own name, each later one a number of its own as well:
    // a name is never written twice, so no record finds another capture's picture under it.
    QString name = m_folder + m_prefix + QString::number(index);
    if (m_pictured.contains(index))
        name += QLatin1Char('_') + QString::number(m_pictureNumber + 1);
    return name + FileSuffix;
}

void OfflineFingerCache::pictureKept(int index)
{
    if (m_pictured.contains(index))
        ++m_pictureNumber;
    m_pictured.insert(index);
}

bool OfflineFingerCache::addFile(int index, FingerType::Type finger, const Ellipse* ellipse,
    const QImage& picture, const QString& extra, QString* error)
{
    FingerCacheRecord record;
    record.fingerType = finger;
    copyValues(ellipse, record.ellipse.data());
    record.extra = extra;
    // The picture is written first, under a name of its own, and then the journal's record
    // that names it: whatever fails on the way, the journal's records and the cache's keep the
    // picture they had, and a record read back always has the picture it was written with.
    const QString path = nextPictureFileName(index);
    m_wroteFiles = true;
    QString cause;
    if (!FileWrite::writeImage(picture, path, "PNG", &cause)) {
        if (error)
            *error = cause;
        return writeFailed(path, cause);
    }
    bool cutBack = true;
    if (!journal(fingerEntry(index, record, path), &cause, &cutBack)) {
        // A journal that may end in the record keeps its picture.
        if (cutBack)
            QFile::remove(path);
        else
            pictureKept(index);
        if (error)
            *error = cause;
        m_failedFile = journalFileName();
        m_writeError = cause;
        return false;
    }
    pictureKept(index);
    const QString replaced = m_pictures.value(index);
    m_records.insert(index, record);
    m_pictures.insert(index, path);
    if (!replaced.isEmpty())
        QFile::remove(replaced);
    m_writeError.clear();
    return true;
}

bool OfflineFingerCache::writeFailed(const QString& path, const QString& cause)
{
    m_failedFile = path;
    LOG.noquote()
        << QStringLiteral("Can't save the offline finger picture %1: %2").arg(path, cause);
    m_writeError = QStringLiteral("%1: %2").arg(shownPath(path), cause);
    return false;
}

bool OfflineFingerCache::replaceFile(int index, FingerType::Type finger, const Ellipse* ellipse,
    const QImage& picture, QString* error)
{
    const QString extra = m_records.value(index).extra;
    return addFile(index, finger, ellipse, picture, extra, error);
}

void OfflineFingerCache::removeFile(int index)
{
    if (!m_records.contains(index))
        return;
    // The cache changes first: a journal written anew holds the change too.
    const QString picture = getFingerFileName(index);
    m_records.remove(index);
    m_pictures.remove(index);
    journal(
        journalEntry([index](QDataStream& out) { out << qint32(RemovedEntry) << qint32(index); }),
        nullptr);
    QFile::remove(picture);
}

void OfflineFingerCache::changeFingerNum(FingerType::Type finger)
{
    for (FingerCacheRecord& record : m_records)
        record.fingerType = finger;
    journal(journalEntry(
                [finger](QDataStream& out) { out << qint32(FingerForAllEntry) << qint32(finger); }),
        nullptr);
}

bool OfflineFingerCache::getFingerImage(int index, QImage& picture) const
{
    if (!m_records.contains(index))
        return false;
    picture = DocumentPicture::load(getFingerFileName(index));
    return !picture.isNull();
}

bool OfflineFingerCache::getFingerType(int index, FingerType::Type& finger) const
{
    const auto it = m_records.constFind(index);
    if (it == m_records.constEnd())
        return false;
    finger = it->fingerType;
    return true;
}

bool OfflineFingerCache::getFingerEllipse(int index, Ellipse* ellipse) const
{
    const auto it = m_records.constFind(index);
    if (it == m_records.constEnd() || !ellipse)
        return false;
    copyValues(it->ellipse.data(), ellipse);
    return true;
}

bool OfflineFingerCache::getFile(
    int index, FingerType::Type& finger, Ellipse* ellipse, QImage& picture, QString& extra) const
{
    const auto it = m_records.constFind(index);
    if (it == m_records.constEnd())
        return false;
    finger = it->fingerType;
    if (ellipse)
        copyValues(it->ellipse.data(), ellipse);
    extra = it->extra;
    picture = DocumentPicture::load(getFingerFileName(index));
    return !picture.isNull();
}

QString OfflineFingerCache::getOfflineString(QString* error) const
{
    return joinRecords(
        m_records, [this](int index) { return getFingerFileName(index); }, false, error, nullptr);
}

bool OfflineFingerCache::loadFromOffline(const QString& text, int firstRecord)
{
    if (text.isEmpty())
        return false;
    clear();
    const QStringList records = text.split(RecordSeparator, Qt::SkipEmptyParts);
    if (firstRecord < 0 || firstRecord >= records.size())
        return false;
    for (int n = firstRecord, index = 0; n < records.size(); ++n, ++index) {
        const QStringList fields = records.at(n).split(FieldSeparator, Qt::SkipEmptyParts);
        if (fields.size() < 4)
            return false;
        // A finger number outside 0..9 is a damaged record, not a finger.
        const int finger = fields.at(0).toInt();
        if (finger < 0 || finger >= FingerType::Count)
            return false;
        FingerCacheRecord record;
        record.fingerType = FingerType::Type(finger);
        record.ellipse->set(fields.at(1).toDouble(), fields.at(2).toDouble(), 0, 0, 0);
        record.extra = fields.size() >= 5 ? fields.at(4) : QString();
        const QString path = nextPictureFileName(index);
        m_wroteFiles = true;
        QString cause;
        if (!FileWrite::write(path, QByteArray::fromBase64(fields.at(3).toLatin1()), &cause))
            return writeFailed(path, cause);
        pictureKept(index);
        m_records.insert(index, record);
        m_pictures.insert(index, path);
    }
    m_writeError.clear();
    return true;
}

// ---- Journals ------------------------------------------------------------------------------

QStringList OfflineFingerCache::journalFiles()
{
    const QString folder = checkLocalDirectory(QStringLiteral("cache"));
    const QStringList names = QDir(folder).entryList(
        QStringList {FilePrefix + QStringLiteral("*") + JournalSuffix}, QDir::Files, QDir::Name);
    QStringList paths;
    for (const QString& name : names)
        paths.append(folder + name);
    return paths;
}

namespace {
// How much of a journal file reads.
enum class JournalRead {
    // Its header and the records up to the last whole one.
    Whole,
    // No whole header: a program killed before or while writing it, or its bytes lost.
    Torn,
    // Missing, not to be opened, or a file of another kind.
    Unreadable,
};

// The name of a document a journal names: a file of the journal's folder, nothing else. A name
// whose bytes a power cut left as zeros is no name.
bool isDocumentName(const QString& name)
{
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return std::none_of(name.cbegin(), name.cend(),
        [](QChar c) { return c.unicode() < 0x20 || c == QLatin1Char('/'); });
}

// Whether the journal is being written: by a cache of this program, or of the program that
// holds the data folder.
bool isLive(const QString& path)
{
    static const QRegularExpression name(QStringLiteral("^off_finger_(\\d+)_\\d+\\.journal$"));
    const QRegularExpressionMatch match = name.match(QFileInfo(path).fileName());
    const qint64 pid = match.hasMatch() ? match.captured(1).toLongLong() : 0;
    return liveJournals().contains(path) || otherProgramRuns(pid, DataFolderLock::runningHolder());
}

// Applies the entry that in holds to the journal; false when it is none (it is cut short, or
// its fields are not what a cache writes), which ends the journal.
bool applyEntry(QDataStream& in, OfflineFingerCache::Journal& journal, const QString& prefix,
    const QString& folder)
{
    qint32 kind = 0;
    in >> kind;
    if (kind == FingerEntry || kind == FingerPictureEntry) {
        qint32 index = 0;
        qint32 finger = 0;
        double values[5] = {};
        QString extra;
        QString picture;
        in >> index >> finger;
        for (double& value : values)
            in >> value;
        in >> extra;
        if (kind == FingerPictureEntry)
            in >> picture;
        if (in.status() != QDataStream::Ok || finger < 0 || finger >= FingerType::Count)
            return false;
        // The picture's name comes from the file: only a picture of this journal is taken.
        if (kind == FingerPictureEntry && !isPictureOf(picture, prefix))
            return false;
        OfflineFingerCache::FingerCacheRecord record;
        record.fingerType = FingerType::Type(finger);
        record.ellipse->set(values[0], values[1], values[2], values[3], values[4]);
        record.extra = extra;
        journal.records.insert(index, record);
        if (kind == FingerPictureEntry)
            journal.pictures.insert(index, folder + picture);
        else
            journal.pictures.remove(index);
    } else if (kind == RemovedEntry) {
        qint32 index = 0;
        in >> index;
        if (in.status() != QDataStream::Ok)
            return false;
        journal.records.remove(index);
        journal.pictures.remove(index);
    } else if (kind == FingerForAllEntry) {
        qint32 finger = 0;
        in >> finger;
        if (in.status() != QDataStream::Ok || finger < 0 || finger >= FingerType::Count)
            return false;
        for (OfflineFingerCache::FingerCacheRecord& record : journal.records)
            record.fingerType = FingerType::Type(finger);
    } else if (kind == SavedEntry) {
        QString name;
        in >> name;
        if (in.status() != QDataStream::Ok || !isDocumentName(name))
            return false;
        journal.savedAs = name;
    } else {
        return false;
    }
    return true;
}

// Whether a header that failed its check was torn, not damaged: the file ends inside it, or
// holds nothing but zero bytes behind where it would end (as a power cut leaves it).
bool headerTorn(QFile& file, qint64 begin)
{
    if (!file.seek(begin))
        return false;
    QDataStream in(&file);
    quint32 length = 0;
    in >> length;
    const qint64 end = begin + 8 + qint64(length);
    if (in.status() != QDataStream::Ok || end >= file.size())
        return true;
    return file.seek(end) && JournalRecord::onlyZerosFollow(file);
}

// Reads the journal's header and then its records, up to the last whole one: a record cut
// short, one that fails its check, or one that reads as no record at all (zero bytes in a
// journal of an earlier version) ends the journal. end: where the last whole record (or the
// header) ends.
JournalRead parseJournal(const QString& path, OfflineFingerCache::Journal& journal, qint64& end)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return JournalRead::Unreadable;
    QDataStream in(&file);
    in.setVersion(JournalVersion);
    quint32 magic = 0;
    in >> magic;
    // Zero bytes where a header should be are what a power cut leaves of one.
    if (in.status() != QDataStream::Ok || magic == 0)
        return JournalRead::Torn;
    if (magic != JournalMagic && magic != CheckedJournalMagic)
        return JournalRead::Unreadable;
    const bool checked = magic == CheckedJournalMagic;
    QByteArray header;
    if (checked && !JournalRecord::read(file, header))
        return headerTorn(file, sizeof magic) ? JournalRead::Torn : JournalRead::Unreadable;
    QDataStream headerIn(header);
    headerIn.setVersion(JournalVersion);
    QDataStream& fields = checked ? headerIn : in;
    QString prefix;
    OfflineFingerCache::SessionInfo session;
    fields >> prefix >> session.type >> session.userName >> session.userSex >> session.userBirthday
        >> session.chipId >> session.startTime;
    static const QRegularExpression ownPrefix(QStringLiteral("^off_finger_\\d+_\\d+_$"));
    // The prefix names files beside the journal: nothing but a cache's own name part is taken.
    // A checked header that reads as no header is no journal of a cache.
    const bool whole = fields.status() == QDataStream::Ok && ownPrefix.match(prefix).hasMatch();
    if (!whole)
        return checked ? JournalRead::Unreadable : JournalRead::Torn;
    journal = OfflineFingerCache::Journal();
    journal.path = path;
    journal.session = session;
    journal.checked = checked;
    const QString folder = QFileInfo(path).absolutePath() + QLatin1Char('/');
    journal.picturePrefix = folder + prefix;
    end = file.pos();
    for (;;) {
        if (checked) {
            QByteArray contents;
            if (!JournalRecord::read(file, contents))
                break;
            QDataStream entryIn(contents);
            entryIn.setVersion(JournalVersion);
            if (!applyEntry(entryIn, journal, prefix, folder))
                break;
        } else if (!applyEntry(in, journal, prefix, folder)) {
            break;
        }
        end = file.pos();
    }
    return JournalRead::Whole;
}

// Where a journal that no program writes is appended to next: behind its last whole record.
qint64 appendAt(bool live, qint64 end)
{
    return live ? std::numeric_limits<qint64>::max() : end;
}
} // namespace

bool OfflineFingerCache::readJournal(const QString& path, Journal& journal)
{
    qint64 end = 0;
    if (parseJournal(path, journal, end) != JournalRead::Whole)
        return false;
    journal.live = isLive(path);
    // The torn end goes on disk, so that what is appended next is read back too. A journal
    // that can't be cut is read all the same: what it holds is offered.
    QString cause;
    if (!FileWrite::cutBack(path, appendAt(journal.live, end), &cause)) {
        LOG.noquote() << QStringLiteral(
            "Can't cut the session journal %1 back to its last whole record at %2 bytes: %3")
                             .arg(path)
                             .arg(end)
                             .arg(cause);
    }
    return true;
}

bool OfflineFingerCache::removeTorn(const QString& path)
{
    Journal journal;
    qint64 end = 0;
    if (parseJournal(path, journal, end) != JournalRead::Torn || isLive(path))
        return false;
    // Its pictures have its name part: "off_finger_" process "_" cache "_".
    journal.path = path;
    const QFileInfo info(path);
    journal.picturePrefix
        = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('_');
    LOG.noquote()
        << QStringLiteral("Removed the session journal %1: it holds no whole header").arg(path);
    removeJournal(journal);
    return true;
}

QString OfflineFingerCache::offlineString(const Journal& journal, int* count)
{
    return joinRecords(
        journal.records, [&journal](int index) { return journal.pictureFileName(index); }, true,
        nullptr, count);
}

bool OfflineFingerCache::markSaved(
    const QString& journalPath, const QString& documentPath, QString* error)
{
    // The note goes right behind the last whole record, where the next start reads it.
    QString cause;
    Journal journal;
    qint64 end = 0;
    std::unique_ptr<QFile> file;
    if (parseJournal(journalPath, journal, end) != JournalRead::Whole) {
        cause
            = QString::fromLocal8Bit(std::strerror(QFile::exists(journalPath) ? EBADMSG : ENOENT));
    } else {
        const bool live = isLive(journalPath);
        file = FileWrite::openCutBack(journalPath, appendAt(live, end), &cause);
        // A torn end that can't be cut off is never appended to: the journal is written anew,
        // its whole records and the note.
        if (!file && !live && QFile::exists(journalPath)) {
            LOG.noquote() << QStringLiteral("Can't cut the session journal %1 back: %2")
                                 .arg(journalPath, cause);
            if (FileWrite::replace(journalPath,
                    journalBytes(
                        QFileInfo(journal.picturePrefix).fileName(), journal.session,
                        journal.records,
                        [&journal](int index) { return journal.pictureFileName(index); },
                        documentPath),
                    &cause))
                return true;
        }
    }
    if (file && FileWrite::append(*file, savedEntry(documentPath, journal.checked), &cause, true))
        return true;
    if (error)
        *error = QStringLiteral("%1: %2").arg(shownPath(journalPath), cause);
    return false;
}

void OfflineFingerCache::removeJournal(const Journal& journal)
{
    // The journal goes last: pictures never stay behind without it being there to say whose.
    const QString folder = QFileInfo(journal.path).absolutePath();
    const QString prefix = QFileInfo(journal.picturePrefix).fileName();
    const QStringList pictures = QDir(folder).entryList(
        QStringList {prefix + QStringLiteral("*") + FileSuffix}, QDir::Files);
    for (const QString& picture : pictures)
        QFile::remove(folder + QLatin1Char('/') + picture);
    QFile::remove(journal.path);
}

void OfflineFingerCache::removeSessionFiles(const QString& documentPath)
{
    const QString name = QFileInfo(documentPath).fileName();
    for (const QString& path : journalFiles()) {
        Journal journal;
        if (readJournal(path, journal) && !journal.savedAs.isEmpty() && journal.savedAs == name)
            removeJournal(journal);
    }
}

#include "document/offlinefingercache.h"

#include "app/debuglogger.h"
#include "app/ellipse.h"
#include "app/filewrite.h"
#include "app/utils.h"
#include "document/documentpicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>

const QString OfflineFingerCache::RecordSeparator = QStringLiteral("!expdatasplitter!");

namespace {
const QString FilePrefix = QStringLiteral("off_finger_");
const QString FileSuffix = QStringLiteral(".png");
const QString FieldSeparator = QStringLiteral("!expdatasplitter_int!");

// Caches of one process are told apart by a number that is never used twice.
std::atomic<int> s_nextCache {1};

void copyValues(const Ellipse* from, Ellipse* to)
{
    if (from)
        to->set(from->cx(), from->cy(), from->axisA(), from->axisB(), from->theta());
    else
        to->reset();
}

// Pictures of caches whose program no longer runs ("off_finger_" process "_" cache "_" index),
// and any left under this cache's own name by an ended program that had the same process id.
void removeLeftovers(const QString& folder, const QString& ownPrefix)
{
    static const QRegularExpression name(QStringLiteral("^off_finger_(\\d+)_\\d+_-?\\d+\\.png$"));
    const qint64 self = QCoreApplication::applicationPid();
    const QStringList files = QDir(folder).entryList(
        QStringList {FilePrefix + QStringLiteral("*") + FileSuffix}, QDir::Files);
    for (const QString& file : files) {
        if (file.startsWith(ownPrefix)) {
            QFile::remove(folder + file);
            continue;
        }
        const QRegularExpressionMatch match = name.match(file);
        if (!match.hasMatch())
            continue;
        const qint64 pid = match.captured(1).toLongLong();
        if (pid != self && !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)))
            QFile::remove(folder + file);
    }
}
} // namespace

OfflineFingerCache::FingerCacheRecord::FingerCacheRecord()
    : ellipse(new Ellipse())
{
}

OfflineFingerCache::OfflineFingerCache()
    : m_folder(checkLocalDirectory(QStringLiteral("cache")))
    , m_prefix(FilePrefix
          + QStringLiteral("%1_%2_").arg(QCoreApplication::applicationPid()).arg(s_nextCache++))
{
    removeLeftovers(m_folder, m_prefix);
}

OfflineFingerCache::~OfflineFingerCache()
{
    clear();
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
    m_records.clear();
    m_writeError.clear();
}

QString OfflineFingerCache::getFingerFileName(int index) const
{
    return m_folder + m_prefix + QString::number(index) + FileSuffix;
}

bool OfflineFingerCache::addFile(int index, FingerType::Type finger, const Ellipse* ellipse,
    const QImage& picture, const QString& extra, QString* error)
{
    const QString path = getFingerFileName(index);
    m_wroteFiles = true;
    QString cause;
    if (!FileWrite::writeImage(picture, path, "PNG", &cause)) {
        if (error)
            *error = cause;
        return writeFailed(path, cause);
    }
    m_writeError.clear();
    FingerCacheRecord record;
    record.fingerType = finger;
    copyValues(ellipse, record.ellipse.data());
    record.extra = extra;
    m_records.insert(index, record);
    return true;
}

bool OfflineFingerCache::writeFailed(const QString& path, const QString& cause)
{
    LOG.noquote()
        << QStringLiteral("Can't save the offline finger picture %1: %2").arg(path, cause);
    m_writeError = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), cause);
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
    QFile::remove(getFingerFileName(index));
    m_records.remove(index);
}

void OfflineFingerCache::changeFingerNum(FingerType::Type finger)
{
    for (FingerCacheRecord& record : m_records)
        record.fingerType = finger;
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
    QString text;
    for (auto it = m_records.constBegin(); it != m_records.constEnd(); ++it) {
        const QByteArray picture = file2ba(getFingerFileName(it.key()));
        if (picture.isEmpty()) {
            const QString message
                = QStringLiteral("Can't read the picture of offline finger %1: %2")
                      .arg(it.key())
                      .arg(getFingerFileName(it.key()));
            LOG.noquote() << message;
            if (error)
                *error = message;
            return QString();
        }
        text += RecordSeparator + QString::number(int(it->fingerType)) + FieldSeparator
            + QString::number(it->ellipse->cx(), 'g', 6) + FieldSeparator
            + QString::number(it->ellipse->cy(), 'g', 6) + FieldSeparator
            + QString::fromLatin1(picture.toBase64()) + FieldSeparator + it->extra;
    }
    if (error)
        error->clear();
    return text;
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
        const QString path = getFingerFileName(index);
        m_wroteFiles = true;
        QString cause;
        if (!FileWrite::write(path, QByteArray::fromBase64(fields.at(3).toLatin1()), &cause))
            return writeFailed(path, cause);
        m_records.insert(index, record);
    }
    m_writeError.clear();
    return true;
}

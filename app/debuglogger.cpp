/*
 * Keeps the process-wide text log. Text from Helper streams, Qt's own messages and notes on saved
 * pictures all come to write(), which takes the log mutex and leaves it to writeLocked() to buffer
 * the text or append it to the file. setLogPath() has to come first, since text is dropped while
 * the log has no file name. Creating the logger through instance() takes over Qt's message
 * handling and free() gives it back. Pictures have a list and a mutex of their own, and
 * saveLogArchive() packs the folder's logs and pictures with the updater's log into one zip file.
 */
#include "app/debuglogger.h"

#include "app/datafolder.h"
#include "app/deployment.h"
#include "app/filewrite.h"
#include "app/utils.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

#include <QtGui/private/qzipwriter_p.h>

#include <QPair>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {
// Guards the instance pointer and everything the log holds. A C++ lock, which ThreadSanitizer
// sees, and recursive: a warning the toolkit gives while a message is written comes back here.
// Messages of other threads (through instance() or the message handler) are ordered with
// free(), which takes it too.
std::recursive_mutex& logMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}
using LogLock = std::lock_guard<std::recursive_mutex>;

DebugLogger* s_instance = nullptr;
// Set by the constructor and cleared by the destructor, which instance() and free() run under the
// log mutex; messageOutput() copies it under the same mutex.
QtMessageHandler s_previousHandler = nullptr;
// Atomic because setForwardMessages() and messageOutput() use it without holding the log mutex.
std::atomic<bool> s_forwardMessages {false};

const char* const CurrentLogFile = "debug.txt";
const char* const OldLogFile = "debug_old.txt";
// The external updater keeps its own log in its data folder below the organisation's folder.
const char* const UpdaterFolder = Deployment::UpdaterName;
const char* const UpdaterLog = "app.log";
} // namespace

DebugLogger::Helper::Helper()
{
    // The stream keeps a pointer to m_text, so the text has to outlive it and stay where it is; a
    // copied Helper would stream into the other one's text.
    m_stream.emplace(&m_text);
}

DebugLogger::Helper::~Helper()
{
    m_stream.reset(); // flushes into m_text
    // QDebug adds a space after each item it streams, so the one at the end is taken off.
    if (m_text.endsWith(QLatin1Char(' ')))
        m_text.chop(1);
    const LogLock lock(logMutex());
    if (s_instance)
        s_instance->write(m_text);
}

DebugLogger::DebugLogger()
{
    s_previousHandler = qInstallMessageHandler(&DebugLogger::messageOutput);
}

DebugLogger::~DebugLogger()
{
    qInstallMessageHandler(s_previousHandler);
    s_previousHandler = nullptr;
}

void DebugLogger::setForwardMessages(bool forward)
{
    s_forwardMessages = forward;
}

DebugLogger* DebugLogger::instance()
{
    const LogLock lock(logMutex());
    // Checked and created under the lock, so two threads that ask at once get the same logger.
    if (!s_instance)
        s_instance = new DebugLogger();
    return s_instance;
}

void DebugLogger::free()
{
    const LogLock lock(logMutex());
    // The destructor puts the earlier handler back. A later instance() call makes a new logger,
    // which drops text until it is given a path.
    delete s_instance;
    s_instance = nullptr;
}

void DebugLogger::setLogPath(const QString& path)
{
    const LogLock lock(logMutex());
    m_logDirName = path;
    const QString dir = checkLocalDirectory(m_logDirName);
    // The file name is joined on directly, so the directory text has to end with a separator.
    m_logName = dir + QLatin1String(CurrentLogFile);
    m_oldLogName = dir + QLatin1String(OldLogFile);
}

QString DebugLogger::getLogPath() const
{
    QString name;
    {
        // Held just long enough to copy the name; the directory check runs after this lock is
        // released.
        const LogLock lock(logMutex());
        name = m_logDirName;
    }
    return checkLocalDirectory(name);
}

QString DebugLogger::getLogName() const
{
    const LogLock lock(logMutex());
    return m_logName;
}

QString DebugLogger::getOldLogName() const
{
    const LogLock lock(logMutex());
    return m_oldLogName;
}

void DebugLogger::write(const QString& str)
{
    const LogLock lock(logMutex());
    writeLocked(str);
}

// The caller must hold the log mutex.
void DebugLogger::writeLocked(const QString& str)
{
    if (m_logName.isEmpty())
        return;

    const QString cut = str.left(MaxMessageLength);
    // Held messages are joined by line breaks and get no time of their own. endBuffering() writes
    // them as a single message, so the length limit applies there once more to the whole text.
    if (m_buffering) {
        if (!m_buffer.isEmpty())
            m_buffer += QLatin1Char('\n');
        m_buffer += cut;
        return;
    }

    QFile file(m_logName);
    if (!file.open(QIODevice::Append | QIODevice::Text)) {
        // A log that can't be written (no data folder) goes to the standard error output.
        const QByteArray line = QDateTime::currentDateTime()
                                    .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz|"))
                                    .toUtf8()
            + cut.toUtf8() + '\n';
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
        return;
    }
    if (file.size() > MaxFileSize) {
        file.close();
        // QFile::rename() does not replace an existing file, so the older log has to go first. One
        // older log is kept, which holds the pair to roughly twice MaxFileSize.
        QFile::remove(m_oldLogName);
        QFile::rename(m_logName, m_oldLogName);
        file.setFileName(m_logName);
        if (!file.open(QIODevice::Append | QIODevice::Text))
            return;
    }
    // A log just begun is the user's alone, like everything in the data folder.
    if (file.size() == 0)
        DataFolder::makePrivate(m_logName);

    QTextStream out(&file);
    out.setCodec("UTF-8");
    const QDateTime now = QDateTime::currentDateTime();
    // A repeat adds just a short mark to the line below the message and no line break. The message
    // "A" three times and then "B" gives a full line for A, then two marks such as
    // "05:120|.|05:180|.|" on one line, then a full line for B.
    if (str == m_lastMessage) {
        out << now.toString(QStringLiteral("ss:zzz")) << "|.|";
        ++m_repeatCount;
    } else {
        // A count above 1 means the file ends in repeat marks, whose line is still open.
        if (m_repeatCount > 1)
            out << '\n';
        out << now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz")) << '|' << cut << '\n';
        m_lastMessage = cut;
        m_repeatCount = 1;
    }
}

void DebugLogger::beginBuffering()
{
    const LogLock lock(logMutex());
    m_buffer.clear();
    m_buffering = true;
}

void DebugLogger::endBuffering()
{
    const LogLock lock(logMutex());
    if (!m_buffering)
        return;
    // Switched off before writing, or writeLocked() would put the text back into the buffer.
    m_buffering = false;
    const QString held = m_buffer;
    writeLocked(held);
}

void DebugLogger::writeImage(const QImage& img, const QString& prefix)
{
    const QString stem = prefix + QTime::currentTime().toString(QStringLiteral("hh_mm_ss_zzz"));
    const QString dir = getLogPath();
    QString fileName;
    {
        // Covers choosing the name, pruning and saving, so two threads can't pick the same name.
        // The note to the log is written after it is released.
        std::lock_guard<std::mutex> lock(m_picturesMutex);
        // Two pictures of one frame may come within the same millisecond: keep both.
        fileName = stem + QStringLiteral(".png");
        // The name carries the time of day but no date. If "10_20_30_400.png" is taken,
        // "10_20_30_400_2.png" is tried next, then "_3".
        for (int n = 2; QFile::exists(dir + fileName); ++n)
            fileName = stem + QStringLiteral("_%1.png").arg(n);
        // Pruned before the new picture is saved: a first listing then can't contain it, and it
        // enters the queue once, below.
        prunePictures(dir);
        FileWrite::writeImage(img, dir + fileName, "PNG");
        m_pictures.enqueue(dir + fileName);
    }
    write(QStringLiteral("Image: %1 (%2x%3)").arg(fileName).arg(img.width()).arg(img.height()));
}

// The caller must hold m_picturesMutex.
void DebugLogger::prunePictures(const QString& dir)
{
    // The folder is listed once, oldest first; after that the log keeps the list itself, so a
    // picture of every frame does not cost a listing and a sort of 200 files.
    if (m_picturesDir != dir) {
        m_picturesDir = dir;
        m_pictures.clear();
        const QFileInfoList found
            = QDir(dir).entryInfoList(QStringList {QStringLiteral("*.png")}, QDir::Files);
        QVector<QPair<qint64, QString>> byTime;
        byTime.reserve(found.size());
        for (const QFileInfo& info : found) {
            const QDateTime born = info.birthTime();
            // Not every file system records when a file was created; the time of the last change
            // stands in for it.
            const QDateTime time = born.isValid() ? born : info.lastModified();
            byTime.append({time.toMSecsSinceEpoch(), info.absoluteFilePath()});
        }
        std::stable_sort(byTime.begin(), byTime.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& entry : qAsConst(byTime))
            m_pictures.enqueue(entry.second);
    }
    // Makes room for the picture about to be saved: with 200 in the queue one is removed, and the
    // new one brings it back to 200.
    while (m_pictures.size() >= MaxImages)
        QFile::remove(m_pictures.dequeue());
}

void DebugLogger::clear()
{
    const LogLock lock(logMutex());
    if (m_logName.isEmpty())
        return;
    QFile file(m_logName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.resize(0);
}

QString DebugLogger::lastLogLines(int numlines)
{
    const LogLock lock(logMutex());
    if (m_logName.isEmpty())
        return QString();
    QFile file(m_logName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // Read as it is written: UTF-8, whatever the first bytes look like.
    QTextStream in(&file);
    in.setCodec("UTF-8");
    in.setAutoDetectUnicode(false);
    QStringList lines = in.readAll().split(QLatin1Char('\n'));
    // The test for an empty list ends the loop when numlines is negative; removeFirst() must not
    // be called on an empty list.
    while (lines.size() > numlines && !lines.isEmpty())
        lines.removeFirst();
    return lines.join(QLatin1Char('\n'));
}

bool DebugLogger::saveLogArchive(const QString& path)
{
    // Made in memory and written with every step checked: an archive that could not be
    // written whole leaves an earlier file of that name as it was.
    QBuffer archive;
    archive.open(QIODevice::WriteOnly);
    QZipWriter zip(&archive);
    zip.setCompressionPolicy(QZipWriter::AutoCompress);

    const QString dir = getLogPath();
    const QString nativeDir = QDir::toNativeSeparators(dir);
    const QFileInfoList files = QDir(dir).entryInfoList(
        QStringList {QStringLiteral("*.png"), QStringLiteral("*.txt")}, QDir::Files);
    for (const QFileInfo& info : files) {
        // Taken anew for each file, so the log is not rotated or written while it is read, yet
        // other threads can write between two files.
        const LogLock lock(logMutex());
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        zip.setCreationPermissions(file.permissions());
        QString name = QDir::toNativeSeparators(info.absoluteFilePath());
        // Cuts the folder off the front, so that the entry is named "debug.txt" rather than by its
        // full path. Both texts use native separators, so their lengths match.
        name.remove(0, nativeDir.size());
        zip.addFile(name, file.readAll());
    }

    const QString updaterLog = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QLatin1Char('/') + QLatin1String(Deployment::OrganisationName) + QLatin1Char('/')
        + QLatin1String(UpdaterFolder) + QLatin1Char('/') + QLatin1String(UpdaterLog);
    QFile updater(updaterLog);
    if (updater.open(QIODevice::ReadOnly)) {
        zip.setCreationPermissions(updater.permissions());
        // Placed at the top of the archive; the entries above end in ".png" or ".txt", so the name
        // can't clash with theirs.
        zip.addFile(QLatin1String(UpdaterLog), updater.readAll());
    }

    // Closing writes the zip directory into the buffer; the status and the data are complete only
    // after it.
    zip.close();
    if (zip.status() != QZipWriter::NoError)
        return false;
    QString error;
    if (FileWrite::write(path, archive.data(), &error))
        return true;
    write(QStringLiteral("Can't write the debug archive %1: %2").arg(path, error));
    return false;
}

// Runs on whichever thread gives the message. A warning with a known place becomes a text like "Qt
// Warning: text (file.cpp:12, function)".
void DebugLogger::messageOutput(
    QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    QString level;
    switch (type) {
    case QtDebugMsg:
        level = QStringLiteral("Debug");
        break;
    case QtWarningMsg:
        level = QStringLiteral("Warning");
        break;
    case QtCriticalMsg:
        level = QStringLiteral("Critical");
        break;
    case QtInfoMsg:
        level = QStringLiteral("Info");
        break;
    case QtFatalMsg:
        std::abort();
    }

    QString text = QStringLiteral("Qt %1: %2").arg(level, msg);
    QString location;
    // Qt leaves the file and function null when the message carries no context, as release builds
    // do by default.
    if (context.file)
        location = QStringLiteral("%1:%2").arg(QString::fromUtf8(context.file)).arg(context.line);
    if (context.function) {
        if (!location.isEmpty())
            location += QStringLiteral(", ");
        location += QString::fromUtf8(context.function);
    }
    if (!location.isEmpty())
        text += QStringLiteral(" (") + location + QLatin1Char(')');

    // Copied under the lock but called after this lock is released, so a slow handler does not
    // hold up other threads' messages. Once the logger is freed it is null and nothing is
    // forwarded.
    QtMessageHandler forward = nullptr;
    {
        const LogLock lock(logMutex());
        if (s_instance)
            s_instance->write(text);
        forward = s_previousHandler;
    }
    if (s_forwardMessages && forward)
        forward(type, context, msg);
}

/*
 * Gives a test process a private home, turns unexpected warnings into test failures and offers
 * helpers for files, texts and pictures. prepareEnvironment has to come first, because it sets
 * variables and attributes that the application object and later path lookups read. run then puts
 * guardHandler over QtTest's own message handler for as long as the tests last. The tolerated
 * patterns and the texts of TestLanguage are each guarded by a mutex, as other threads may log or
 * translate meanwhile.
 */
#include "testsupport.h"

#include "app/debuglogger.h"
#include "app/deployment.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>

#include <QtTest/private/qtestlog_p.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>

#include <sys/stat.h>

namespace {
// Lives until the process exits normally; its destruction then removes the folder with everything
// the test left in it.
std::unique_ptr<QTemporaryDir> s_home;
QtMessageHandler s_testHandler = nullptr;
// A C++ lock, which ThreadSanitizer sees: warnings come from every thread.
std::mutex s_mutex;
std::mutex s_languageMutex;
QList<QRegularExpression> s_tolerated;

// Debug, info and fatal messages go straight on to QtTest. A warning or critical message is
// dropped if it matches a tolerated pattern, and otherwise fails the running test unless QtTest
// had it declared.
void guardHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtWarningMsg && type != QtCriticalMsg) {
        if (s_testHandler)
            s_testHandler(type, context, message);
        return;
    }

    {
        // The lock covers only the walk over the patterns; the handlers called further down run
        // without it.
        const std::lock_guard<std::mutex> lock(s_mutex);
        for (const QRegularExpression& pattern : qAsConst(s_tolerated)) {
            if (pattern.match(message).hasMatch())
                return;
        }
    }

    // QtTest swallows a message that a test declared with QTest::ignoreMessage and takes it
    // off its list; anything else is a warning the test did not expect.
    const int declaredBefore = QTestLog::unhandledIgnoreMessages();
    if (s_testHandler)
        s_testHandler(type, context, message);
    // A declared message leaves QtTest's list when it arrives, so a count that fell, say from 2 to
    // 1, means this one was expected.
    if (QTestLog::unhandledIgnoreMessages() < declaredBefore)
        return;
    const QByteArray text = "Unexpected message: " + message.toUtf8();
    // Qt leaves the file null where message contexts are compiled out; the failure is then
    // reported at this place.
    QTest::qFail(text.constData(), context.file ? context.file : __FILE__,
        context.file ? context.line : __LINE__);
}
} // namespace

namespace TestSupport {

void prepareEnvironment(const char* argv0)
{
    Q_UNUSED(argv0)
    s_home = std::make_unique<QTemporaryDir>(
        QDir::tempPath() + QStringLiteral("/glimora-test-XXXXXX"));
    const QByteArray home = s_home->path().toLocal8Bit();
    qputenv("HOME", home);
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    // A private runtime folder and temporary folder: local sockets and lock files of the
    // test stay apart from a running application's.
    QDir().mkpath(s_home->path() + QStringLiteral("/runtime"));
    // mkpath leaves the mode to the umask, so 0700 is set explicitly. Qt warns about a runtime
    // folder with other permissions, and the guard would turn that warning into a failure.
    QFile::setPermissions(s_home->path() + QStringLiteral("/runtime"),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", home + "/runtime");
    QDir().mkpath(s_home->path() + QStringLiteral("/tmp"));
    // QDir::tempPath follows TMPDIR on Unix, so this comes after the home was created in the outer
    // temporary folder; later temporary files land inside the home and go with it.
    qputenv("TMPDIR", home + "/tmp");
    // Windows paint with the raster engine, as the program's do: without it a window under a
    // real X server loads the OpenGL stack to choose its surface.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    // A platform chosen by the caller is kept, so the tests can also be run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QLatin1String(Deployment::OrganisationName));
    QCoreApplication::setOrganizationDomain(QLatin1String(Deployment::DefaultDomain));
    QCoreApplication::setApplicationVersion(QStringLiteral(GLIMORA_VERSION));
}

int run(QObject* testObject, int argc, char** argv)
{
    // QtTest installs its own handler in qInit; ours goes on top of it.
    QTest::qInit(testObject, argc, argv);
    s_testHandler = qInstallMessageHandler(guardHandler);
    // The debug log becomes the message handler when it is made; it passes messages on.
    DebugLogger::setForwardMessages(true);
    const int result = QTest::qRun();
    // QtTest's handler is put back before qCleanup, which ends the logging that guardHandler
    // relies on.
    qInstallMessageHandler(s_testHandler);
    QTest::qCleanup();
    return result;
}

void tolerateMessage(const QRegularExpression& pattern)
{
    const std::lock_guard<std::mutex> lock(s_mutex);
    s_tolerated.append(pattern);
}

TestLanguage::TestLanguage(const QHash<QString, QString>& texts)
{
    const std::lock_guard<std::mutex> lock(s_languageMutex);
    m_texts = texts;
}

TestLanguage::~TestLanguage()
{
    // Removed from the application first, so that no thread starts to read it any more.
    QCoreApplication::removeTranslator(this);
    const std::lock_guard<std::mutex> lock(s_languageMutex);
    m_texts.clear();
}

QString TestLanguage::translate(
    const char* context, const char* source, const char* disambiguation, int n) const
{
    Q_UNUSED(disambiguation)
    Q_UNUSED(n)
    const QString key = QLatin1String(context) + QLatin1Char('/') + QString::fromUtf8(source);
    const std::lock_guard<std::mutex> lock(s_languageMutex);
    // A key that is not in the table gives a null string, which Qt takes as no translation, so it
    // goes on to the next translator or the source text.
    return m_texts.value(key);
}

bool oneShotPending(const QObject* object)
{
    // The search goes down through all levels of children, but it finds only QTimer objects that
    // have the object as an ancestor.
    const QList<QTimer*> timers = object->findChildren<QTimer*>();
    return std::any_of(timers.cbegin(), timers.cend(),
        [](const QTimer* timer) { return timer->isSingleShot() && timer->isActive(); });
}

QString dataPath(const QString& fileName)
{
    QString base = qEnvironmentVariable("GLIMORA_TEST_DATA");
    if (base.isEmpty())
        base = QStringLiteral(GLIMORA_SOURCE_DIR "/tests/data");
    return fileName.isEmpty() ? base : base + QLatin1Char('/') + fileName;
}

QString homePath()
{
    return s_home ? s_home->path() : QString();
}

int fileMode(const QString& path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    // Drops the file type and keeps the permissions with the set-id and sticky bits: 0100644
    // becomes 0644.
    return int(info.st_mode & 07777);
}

QStringList notOwnerOnly(const QString& folder)
{
    QStringList found;
    // The mode is printed in octal without a leading zero, so a folder with mode 0755 is listed as
    // "path: 755".
    const auto check = [&found](const QString& path, bool isFolder) {
        const int mode = fileMode(path);
        if (mode != (isFolder ? 0700 : 0600))
            found.append(QStringLiteral("%1: %2").arg(path).arg(mode, 0, 8));
    };
    check(folder, true);
    // The iterator does not yield the folder itself, hence the separate check above. Hidden adds
    // the dot files and System the special files such as sockets, which would otherwise be passed
    // over.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!it.fileInfo().isSymLink())
            check(path, it.fileInfo().isDir());
    }
    return found;
}

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<cannot read %1>").arg(path);
    return QString::fromUtf8(file.readAll());
}

QString firstDifference(const QString& actual, const QString& expected)
{
    const QStringList a = actual.split(QLatin1Char('\n'));
    const QStringList e = expected.split(QLatin1Char('\n'));
    for (int i = 0; i < std::max(a.size(), e.size()); ++i) {
        // value() gives an empty string past the end, so the shorter text can be read to the
        // length of the longer. Both lines go into one arg call, which keeps a "%3" inside the
        // actual line from being replaced.
        if (a.value(i) != e.value(i))
            return QStringLiteral("line %1:\n  actual   %2\n  expected %3")
                .arg(i + 1)
                .arg(a.value(i), e.value(i));
    }
    return QString();
}

QString shownText(const QString& text, Qt::TextFormat format)
{
    const bool rich
        = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    return rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

QByteArray pngDeclaring(quint32 width, quint32 height)
{
    QImage picture(8, 8, QImage::Format_Grayscale8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            picture.setPixel(x, y, qRgb(10 * (x + y) + 5, 10 * (x + y) + 5, 10 * (x + y) + 5));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    // Signature (8), length (4), "IHDR" (4), width and height (4 each), five bytes, CRC.
    QDataStream header(&png, QIODevice::ReadWrite);
    // Width starts at 8 + 4 + 4 = 16. QDataStream writes big-endian by default, which is the byte
    // order PNG uses.
    header.device()->seek(16);
    header << width << height;
    quint32 crc = 0xFFFFFFFFu;
    // The checksum covers the chunk type and its 13 data bytes, that is bytes 12 to 28, and is
    // stored right after them at 29. It must be computed after the new size is written, or a
    // reader would reject the header as damaged.
    for (int i = 12; i < 12 + 4 + 13; ++i) {
        crc ^= uchar(png.at(i));
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    header.device()->seek(29);
    header << ~crc;
    return png;
}

} // namespace TestSupport

// The log tail and the log archive: the input is the log folder as an earlier run (or anything
// else) left it, then messages of this run. Pieces separated by NUL bytes: the current log,
// the previous log, a picture's bytes, then one message per further piece (the first byte of
// the input is how many lines the tail asks for). The tail is the end of the log as it is on
// disk and no longer than asked; the archive holds every log file and picture of the folder
// with its bytes unchanged.
#include "app/debuglogger.h"
#include "fuzzsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>

#include <QtGui/private/qzipreader_p.h>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::init(argc, argv);
    DebugLogger::instance()->setLogPath(QStringLiteral("fuzz-logs"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    DebugLogger* log = DebugLogger::instance();
    const QString folder = log->getLogPath();
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const int lines = data[0];
    const QList<QByteArray> pieces = FuzzSupport::bytes(data + 1, size - 1).split('\0');
    FuzzSupport::writeFile(log->getLogName(), pieces.value(0));
    FuzzSupport::writeFile(log->getOldLogName(), pieces.value(1));
    FuzzSupport::writeFile(folder + QStringLiteral("12_00_00_000.png"), pieces.value(2));
    for (int i = 3; i < pieces.size(); ++i)
        log->write(QString::fromUtf8(pieces.at(i)));

    // The log as it is written: UTF-8 text.
    QString text;
    {
        QFile file(log->getLogName());
        FUZZ_CHECK(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QTextStream in(&file);
        in.setCodec("UTF-8");
        in.setAutoDetectUnicode(false);
        text = in.readAll();
    }
    const QString tail = log->lastLogLines(lines);
    FUZZ_CHECK(text.endsWith(tail));
    const int breaks = tail.count(QLatin1Char('\n'));
    FUZZ_CHECK(lines == 0 ? tail.isEmpty() : breaks < lines);
    // A whole line, from its start.
    FUZZ_CHECK(tail.isEmpty() || tail.size() == text.size()
        || text.at(text.size() - tail.size() - 1) == '\n');
    if (text.count(QLatin1Char('\n')) >= lines && lines > 0)
        FUZZ_CHECK(breaks == lines - 1);

    const QString archive = QDir::tempPath() + QStringLiteral("/fuzz-archive.zip");
    FUZZ_CHECK(log->saveLogArchive(archive));
    QZipReader reader(archive);
    FUZZ_CHECK(reader.status() == QZipReader::NoError);
    QHash<QString, QByteArray> stored;
    for (const QZipReader::FileInfo& entry : reader.fileInfoList())
        stored.insert(entry.filePath, reader.fileData(entry.filePath));
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files);
    FUZZ_CHECK(stored.size() == files.size());
    for (const QFileInfo& file : files)
        FUZZ_CHECK(
            stored.value(file.fileName()) == FuzzSupport::fileBytes(file.absoluteFilePath()));
    return 0;
}

/*
 * Exercises the program's log through the files it leaves on disk: stamped lines, folded repeats,
 * the size limits, stored pictures, buffering, several threads, Qt's own messages and the zip
 * archive. init() gives each test a fresh logger with an emptied folder, and cleanup() frees it
 * again. Tests usually write through m_log, read the text back with readAll() or readLines(), and
 * take messages out of it with StampedLine. Since a message equal to the one before is folded, the
 * state left by earlier writes matters within a test.
 */
#include "app/debuglogger.h"
#include "app/utils.h"

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

namespace {
// Matches a whole line of date, time with milliseconds, a bar and the message, which is
// captured(1). Without a match captured(1) is empty, so comparing it with a text checks the stamp
// as well.
const QRegularExpression StampedLine(
    QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3}\\|(.*)$"));
// A folded repeat is only seconds, milliseconds and a dot between bars, such as 07:123|.|, and is
// left unanchored so that several can be counted in one line.
const QRegularExpression RepeatMark(QStringLiteral("\\d\\d:\\d{3}\\|\\.\\|"));
} // namespace

class TestDebugLogger : public QObject
{
    Q_OBJECT

private slots:
    // Freeing the old logger first also drops its last message, which would otherwise decide
    // whether the first write counts as a repeat. Some tests open debug.txt themselves right after
    // this, so the folder removed here must be back by then.
    void init()
    {
        DebugLogger::free();
        QDir(checkLocalDirectory(QStringLiteral("logs"))).removeRecursively();
        m_log = DebugLogger::instance();
        m_log->setLogPath(QStringLiteral("logs"));
    }

    void cleanup() { DebugLogger::free(); }

    void paths()
    {
        QCOMPARE(m_log->getLogPath(), getDataStorageDir() + QStringLiteral("logs/"));
        QCOMPARE(m_log->getLogName(), m_log->getLogPath() + QStringLiteral("debug.txt"));
    }

    // After free() m_log points to a logger that is gone, so this test goes through instance()
    // only; init() sets the pointer anew for the next one.
    void nothingBeforeThePathIsSet()
    {
        DebugLogger::free();
        DebugLogger::instance()->write(QStringLiteral("lost"));
        QVERIFY(!QFile::exists(getDataStorageDir() + QStringLiteral("logs/debug.txt")));
    }

    void repeatsAreFolded()
    {
        m_log->write(QStringLiteral("first"));
        m_log->write(QStringLiteral("same"));
        m_log->write(QStringLiteral("same"));
        m_log->write(QStringLiteral("same"));
        // The two marks share one line that stays open for more repeats, so a different message
        // has to end that line before its own stamp.
        m_log->write(QStringLiteral("next"));
        const QStringList lines = readLines();
        QCOMPARE(lines.size(), 5); // four lines and the empty piece after the last newline
        QCOMPARE(StampedLine.match(lines.at(0)).captured(1), QStringLiteral("first"));
        QCOMPARE(StampedLine.match(lines.at(1)).captured(1), QStringLiteral("same"));
        QCOMPARE(lines.at(2).count(RepeatMark), 2);
        QVERIFY(QRegularExpression(QStringLiteral("^(\\d\\d:\\d{3}\\|\\.\\|){2}$"))
                    .match(lines.at(2))
                    .hasMatch());
        QCOMPARE(StampedLine.match(lines.at(3)).captured(1), QStringLiteral("next"));
    }

    // A fresh logger's last message is empty, so an empty first message equals it and gives a mark
    // in place of a stamped line.
    void firstEmptyMessageIsARepeat()
    {
        m_log->write(QString());
        const QString text = readAll();
        QVERIFY2(
            QRegularExpression(QStringLiteral("^\\d\\d:\\d{3}\\|\\.\\|$")).match(text).hasMatch(),
            qPrintable(text));
    }

    void longMessagesAreCut()
    {
        const QString longText(60000, QLatin1Char('x'));
        m_log->write(longText);
        // The stored message has 50000 characters and the new one 60000, so they differ and a
        // second stamped line follows. With the empty piece after the last newline that makes
        // three.
        m_log->write(longText);
        const QStringList lines = readLines();
        QCOMPARE(lines.size(), 3);
        QCOMPARE(StampedLine.match(lines.at(0)).captured(1).size(), 50000);
        // The stored message is the cut one, so the full text is not a repeat.
        QCOMPARE(StampedLine.match(lines.at(1)).captured(1).size(), 50000);
    }

    void rollOver()
    {
        {
            // The block closes this file before the logger writes to it. At exactly MaxFileSize
            // the log is not yet over the limit, so the next message is still appended; only the
            // write after that finds it too large and moves it to the old name.
            QFile file(m_log->getLogName());
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(DebugLogger::MaxFileSize));
        }
        m_log->write(QStringLiteral("appended"));
        QVERIFY(!QFile::exists(m_log->getOldLogName()));
        QVERIFY(QFileInfo(m_log->getLogName()).size() > DebugLogger::MaxFileSize);

        m_log->write(QStringLiteral("fresh"));
        QVERIFY(QFile::exists(m_log->getOldLogName()));
        QVERIFY(QFileInfo(m_log->getOldLogName()).size() > DebugLogger::MaxFileSize);
        const QStringList lines = readLines();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(StampedLine.match(lines.at(0)).captured(1), QStringLiteral("fresh"));
    }

    void lastLines()
    {
        QFile file(m_log->getLogName());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a\nb\nc\n");
        file.close();
        // The empty piece after the last newline counts as a line: the text splits into a, b, c
        // and an empty one, and the last two give c with its newline. Asking for more than there
        // is returns everything.
        QCOMPARE(m_log->lastLogLines(2), QStringLiteral("c\n"));
        QCOMPARE(m_log->lastLogLines(10), QStringLiteral("a\nb\nc\n"));
        m_log->clear();
        QCOMPARE(QFileInfo(m_log->getLogName()).size(), 0);
    }

    void picturesAreLimited()
    {
        const QString dir = m_log->getLogPath();
        QImage small(2, 2, QImage::Format_RGB32);
        small.fill(Qt::blue);
        // With the new frame there are 251 pictures, so 51 must go and the frame must stay. By
        // name frame_ sorts ahead of old_, so keeping the last 200 names would lose it.
        for (int i = 0; i < 250; ++i)
            QVERIFY(small.save(dir + QStringLiteral("old_%1.png").arg(i, 3, 10, QLatin1Char('0'))));
        QImage frame(370, 285, QImage::Format_Grayscale8);
        frame.fill(0);
        m_log->writeImage(frame, QStringLiteral("frame_"));
        const QStringList pictures
            = QDir(dir).entryList(QStringList {QStringLiteral("*.png")}, QDir::Files);
        QCOMPARE(pictures.size(), 200);
        QVERIFY(std::any_of(pictures.begin(), pictures.end(),
            [](const QString& name) { return name.startsWith(QLatin1String("frame_")); }));
        QVERIFY(readAll().contains(QRegularExpression(
            QStringLiteral("\\|Image: frame_\\d\\d_\\d\\d_\\d\\d_\\d{3}\\.png \\(370x285\\)\\n"))));
    }

    void picturesOfTheSameMomentAreKept()
    {
        QImage frame(4, 4, QImage::Format_Grayscale8);
        frame.fill(0);
        // Picture names carry the time down to the millisecond, and quick calls can fall into the
        // same one; each must still get a file of its own.
        for (int i = 0; i < 5; ++i)
            m_log->writeImage(frame);
        QCOMPARE(QDir(m_log->getLogPath())
                     .entryList(QStringList {QStringLiteral("*.png")}, QDir::Files)
                     .size(),
            5);
    }

    void bufferingCollectsOtherThreads()
    {
        m_log->write(QStringLiteral("before"));
        m_log->beginBuffering();
        m_log->write(QStringLiteral("opening"));
        QThread* other = QThread::create(
            [] { DebugLogger::instance()->write(QStringLiteral("from device")); });
        other->start();
        // The other thread has to finish before endBuffering(), or its message could miss the
        // buffer. Inside the buffer it is a bare line below the stamped one, which gives before,
        // opening, from device and the empty last piece.
        QVERIFY(other->wait(5000));
        delete other;
        m_log->endBuffering();
        const QStringList lines = readLines();
        QCOMPARE(lines.size(), 4);
        QCOMPARE(StampedLine.match(lines.at(1)).captured(1), QStringLiteral("opening"));
        QCOMPARE(lines.at(2), QStringLiteral("from device"));
    }

    void severalThreadsWrite()
    {
        const int threads = 4;
        const int perThread = 300;
        QList<QThread*> workers;
        for (int t = 0; t < threads; ++t) {
            // The thread number is captured by value because the loop goes on changing it. Each
            // text is unique, such as t2 m17, so nothing is folded and 4 times 300 messages must
            // give 1200 lines.
            workers.append(QThread::create([t] {
                for (int i = 0; i < perThread; ++i)
                    DebugLogger::instance()->write(QStringLiteral("t%1 m%2").arg(t).arg(i));
            }));
            workers.last()->start();
        }
        for (QThread* worker : qAsConst(workers)) {
            QVERIFY(worker->wait(30000));
            delete worker;
        }
        QStringList lines = readLines();
        QCOMPARE(lines.takeLast(), QString());
        QCOMPARE(lines.size(), threads * perThread);
        // A message that another thread cut into would leave a line without a proper stamp or
        // change the count above.
        for (const QString& line : qAsConst(lines))
            QVERIFY2(StampedLine.match(line).hasMatch(), qPrintable(line));
    }

    void messageHandler()
    {
        // The expected message must be announced before it is sent. The test fails if it never
        // reaches the test framework, so the logger has to pass it on as well as record it. The
        // file, line and function in the log need Qt's message context, which release builds omit
        // unless QT_MESSAGELOGCONTEXT is defined.
        QTest::ignoreMessage(QtWarningMsg, "camera lost");
        qWarning("camera lost");
        const QString text = readAll();
        QVERIFY2(text.contains(QRegularExpression(
                     QStringLiteral("\\|Qt Warning: camera lost \\(.*tst_debuglogger\\.cpp:\\d+, "
                                    ".*messageHandler.*\\)\\n"))),
            qPrintable(text));
    }

    void streamingHelper()
    {
        // Parts are joined as by QDebug: a space between them, quotes around a QString but none
        // around a plain literal. The entry must be in the file when the statement ends, as it is
        // read straight away.
        LOG << "Frame" << 3 << QStringLiteral("ready");
        QCOMPARE(StampedLine.match(readLines().first()).captured(1),
            QStringLiteral("Frame 3 \"ready\""));
    }

    void archive()
    {
        m_log->write(QStringLiteral("for support"));
        QImage frame(8, 8, QImage::Format_RGB32);
        frame.fill(Qt::white);
        m_log->writeImage(frame);
        const QString path = TestSupport::homePath() + QStringLiteral("/Debug_information.zip");
        QVERIFY(m_log->saveLogArchive(path));
        QFile zip(path);
        QVERIFY(zip.open(QIODevice::ReadOnly));
        const QByteArray bytes = zip.readAll();
        QVERIFY(bytes.startsWith("PK"));
        // A zip stores the names of its entries uncompressed, so the name can be searched for in
        // the raw bytes.
        QVERIFY(bytes.contains("debug.txt"));
        QVERIFY(!m_log->saveLogArchive(QStringLiteral("/nonexistent-folder/x.zip")));
    }

private:
    // Opens the file anew on each call, so it sees only what the logger has already handed to the
    // system. A missing file gives an empty text, which readLines() turns into one empty piece.
    QString readAll() const
    {
        QFile file(m_log->getLogName());
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }
    QStringList readLines() const { return readAll().split(QLatin1Char('\n')); }

    // Not owned: the logger belongs to DebugLogger and is valid from init() until the next free().
    DebugLogger* m_log = nullptr;
};

GLIMORA_TEST_MAIN(TestDebugLogger)
#include "tst_debuglogger.moc"

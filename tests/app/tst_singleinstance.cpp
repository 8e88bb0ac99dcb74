#include "app/deployment.h"
#include "platform/qtlocalpeer.h"

#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void handOverInProcess()
    {
        const QString id = QStringLiteral("GlimoraTest-%1").arg(QCoreApplication::applicationPid());
        QtLocalPeer first(id);
        QVERIFY(!first.isClient());
        QSignalSpy received(&first, &QtLocalPeer::messageReceived);

        // The sender blocks while it waits for the acknowledgement, so it runs on a thread
        // of its own while this one serves the listening side.
        std::atomic<int> delivered {-1};
        QThread* sender = QThread::create([id, &delivered] {
            QtLocalPeer second(id);
            if (!second.isClient()) {
                delivered = 0;
                return;
            }
            delivered = second.sendMessage(QStringLiteral("a##########b"), 5000) ? 1 : 0;
        });
        sender->start();
        QVERIFY(received.wait(TestSupport::PatienceMs));
        QVERIFY(sender->wait(10000));
        delete sender;
        QCOMPARE(delivered.load(), 1);
        QCOMPARE(received.first().first().toString(), QStringLiteral("a##########b"));
    }

    void nobodyListeningMeansFirstInstance()
    {
        QtLocalPeer lonely(
            QStringLiteral("GlimoraLonely-%1").arg(QCoreApplication::applicationPid()));
        QVERIFY(!lonely.isClient());
        QVERIFY(!lonely.sendMessage(QStringLiteral("x"), 1000));
    }

    // Help, version and an unknown option print in the starting process and end it, alone
    // or beside a running instance, and never write to the log.
    void textStarts_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("onStandardOutput");
        QTest::addColumn<QString>("text");
        QTest::newRow("version") << QStringList {"--version"} << 0 << true << "6.0.8.28";
        QTest::newRow("help") << QStringList {"--help"} << 0 << true << "Show debug information";
        QTest::newRow("unknown option")
            << QStringList {"--frobnicate", "a.gmd"} << 1 << false << "Unknown option 'frobnicate'";
    }

    void textStarts()
    {
        QFETCH(QStringList, arguments);
        runTextStart(arguments);
        QVERIFY(logName().isEmpty() || !readFile(logName()).contains("Start Serantis"));
    }

    void textStartsBesideARunningInstance_data() { textStarts_data(); }

    void textStartsBesideARunningInstance()
    {
        QFETCH(QStringList, arguments);
        QVERIFY(startFirst());
        const QByteArray before = readFile(m_logName);
        runTextStart(arguments);
        // Proves that nothing happens: no start of the text start and no message handed over
        // appear in the log for a while after it ended.
        QTest::qWait(300);
        const QByteArray after = readFile(m_logName);
        QCOMPARE(after.count("Start Serantis"), before.count("Start Serantis"));
        QVERIFY(!after.contains("Message from a new start"));
        QCOMPARE(m_first.state(), QProcess::Running);
    }

    // A second start hands its arguments, relative paths made absolute, to the running
    // program and ends with 0.
    void secondStartHandsOver()
    {
        const QString work = TestSupport::homePath();
        QVERIFY(startFirst());

        QProcess second;
        second.setWorkingDirectory(work);
        second.start(
            QStringLiteral(GLIMORA_EXECUTABLE), {QStringLiteral("a.gmd"), QStringLiteral("-d")});
        QVERIFY(second.waitForFinished(TestSupport::PatienceMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        const QByteArray expected = QStringLiteral("Message from a new start: %1/a.gmd##########-d")
                                        .arg(QDir(work).canonicalPath())
                                        .toUtf8();
        QTRY_VERIFY(readFile(m_logName).contains(expected));
        QCOMPARE(m_first.state(), QProcess::Running);
    }

    // A second program on the same data folder that the single-instance check can't see (its
    // own temporary folder) finds the folder taken: it names the process and hands its
    // arguments over to it.
    void secondProgramOnTheFolderHandsOver()
    {
        const QString work = TestSupport::homePath();
        QVERIFY(startFirst());
        QTemporaryDir otherTemp;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), otherTemp.path());
        QProcess second;
        second.setProcessEnvironment(environment);
        second.setWorkingDirectory(work);
        second.start(QStringLiteral(GLIMORA_EXECUTABLE), {QStringLiteral("b.gmd")});
        QVERIFY(second.waitForFinished(TestSupport::PatienceMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        const QByteArray told = second.readAllStandardError();
        QVERIFY2(told.contains(
                     QStringLiteral("in use by the program running as process %1. This start was "
                                    "handed over to it.")
                         .arg(m_first.processId())
                         .toUtf8()),
            told.constData());
        QTRY_VERIFY(
            readFile(m_logName).contains(QStringLiteral("Message from a new start: %1/b.gmd")
                                             .arg(QDir(work).canonicalPath())
                                             .toUtf8()));
        QCOMPARE(readFile(m_logName).count("Start Serantis"), 1);
    }

    // A data folder whose lock a running process holds refuses a start, which names the
    // process and writes nothing there; the lock of a process that ended is taken over.
    void folderInUse_data()
    {
        QTest::addColumn<bool>("holderRuns");
        QTest::newRow("held by a running process") << true;
        QTest::newRow("left by an ended process") << false;
    }

    void folderInUse()
    {
        QFETCH(bool, holderRuns);
        QTemporaryDir home;
        const QString folder = home.path() + QStringLiteral("/.local/share/Serantis/glimora/");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QDir().mkpath(home.path() + QStringLiteral("/tmp")));
        const QString lockName = folder + QStringLiteral("instance.lock");
        QLockFile held(lockName);
        held.setStaleLockTime(0);
        qint64 holder = QCoreApplication::applicationPid();
        if (holderRuns) {
            QVERIFY(held.tryLock(0));
        } else {
            QProcess ended;
            ended.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
            QVERIFY(ended.waitForFinished());
            holder = ended.readAllStandardOutput().trimmed().toLongLong();
            QVERIFY(holder > 0);
            QFile lock(lockName);
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write(QByteArray::number(holder) + "\nglimora\n"
                + QHostInfo::localHostName().toUtf8() + "\n");
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + "/.local/share");
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + "/.config");
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + "/.cache");
        environment.insert(QStringLiteral("TMPDIR"), home.path() + "/tmp");
        // The refusal's box ends the program once it is on the screen.
        environment.insert(QStringLiteral("GLIMORA_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
        QProcess start;
        start.setProcessEnvironment(environment);
        start.start(QStringLiteral(GLIMORA_EXECUTABLE), QStringList());
        QVERIFY(start.waitForFinished(TestSupport::PatienceMs));
        const QByteArray told = start.readAllStandardError();
        const QString log = folder + QStringLiteral("logs/debug.txt");
        if (holderRuns) {
            QVERIFY2(told.contains(QStringLiteral("in use by the program running as process %1 on ")
                                       .arg(holder)
                                       .toUtf8()),
                told.constData());
            QVERIFY(!QFile::exists(log));
            QVERIFY(held.isLocked());
        } else {
            // It started (and ended at its login window's first paint): the log, and the lock
            // taken over in its own name.
            QVERIFY2(!told.contains("in use"), told.constData());
            QVERIFY(readFile(log).contains("Start Serantis"));
            qint64 owner = 0;
            QString host;
            QString application;
            QVERIFY(held.getLockInfo(&owner, &host, &application));
            QVERIFY(owner != holder);
            QCOMPARE(application, QStringLiteral("glimora"));
        }
    }

    void cleanupTestCase()
    {
        if (m_first.state() != QProcess::NotRunning) {
            m_first.kill();
            m_first.waitForFinished(TestSupport::PatienceMs);
        }
    }

private:
    void runTextStart(const QStringList& arguments)
    {
        QFETCH(int, exitCode);
        QFETCH(bool, onStandardOutput);
        QFETCH(QString, text);
        QProcess start;
        start.setWorkingDirectory(TestSupport::homePath());
        start.start(QStringLiteral(GLIMORA_EXECUTABLE), arguments);
        QVERIFY(start.waitForFinished(30000));
        QCOMPARE(start.exitStatus(), QProcess::NormalExit);
        QCOMPARE(start.exitCode(), exitCode);
        const QByteArray output
            = onStandardOutput ? start.readAllStandardOutput() : start.readAllStandardError();
        QVERIFY2(output.contains(text.toUtf8()), output.constData());
    }

    // The first instance runs from here to the end of the test; true once it listens.
    bool startFirst()
    {
        if (m_first.state() == QProcess::Running)
            return true;
        m_first.setWorkingDirectory(TestSupport::homePath());
        m_first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_first.start(QStringLiteral(GLIMORA_EXECUTABLE), QStringList());
        if (!m_first.waitForStarted(TestSupport::PatienceMs))
            return false;
        // Running once it has written its start to its log and takes the connections of later
        // starts.
        const QString server = QtLocalPeer(QLatin1String(Deployment::ApplicationId)).socketName();
        return QTest::qWaitFor(
            [this, &server] {
                m_logName = logName();
                if (m_logName.isEmpty() || !readFile(m_logName).contains("Start Serantis"))
                    return false;
                QLocalSocket probe;
                probe.connectToServer(server);
                return probe.waitForConnected(100);
            },
            TestSupport::PatienceMs);
    }

    static QString logName()
    {
        const QString home = TestSupport::homePath();
        for (const QString& name :
            {home + QStringLiteral("/.qttest/share/Serantis/glimora/logs/debug.txt"),
                home + QStringLiteral("/.local/share/Serantis/glimora/logs/debug.txt")}) {
            if (QFile::exists(name))
                return name;
        }
        return QString();
    }

    static QByteArray readFile(const QString& name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QProcess m_first;
    QString m_logName;
};

GLIMORA_TEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"

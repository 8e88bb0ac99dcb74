#include "app/deployment.h"
#include "platform/qtlocalpeer.h"

#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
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

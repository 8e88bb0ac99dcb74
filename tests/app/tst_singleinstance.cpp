#include "platform/qtlocalpeer.h"

#include "testsupport.h"

#include <QDir>
#include <QFile>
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
        QVERIFY(received.wait(10000));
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

    void versionAndHelp()
    {
        QProcess version;
        version.start(QStringLiteral(GLIMORA_EXECUTABLE), {QStringLiteral("--version")});
        QVERIFY(version.waitForFinished(30000));
        QCOMPARE(version.exitCode(), 0);
        QVERIFY2(version.readAllStandardOutput().contains("6.0.8.28"),
            qPrintable(version.readAllStandardError()));

        QProcess help;
        help.start(QStringLiteral(GLIMORA_EXECUTABLE), {QStringLiteral("--help")});
        QVERIFY(help.waitForFinished(30000));
        QCOMPARE(help.exitCode(), 0);
        const QByteArray text = help.readAllStandardOutput();
        QVERIFY2(text.contains("-d") && text.contains("Show debug information"), text.constData());
    }

    // A second start hands its arguments, relative paths made absolute, to the running
    // program and ends with 0.
    void secondStartHandsOver()
    {
        const QString work = TestSupport::homePath();
        QProcess first;
        first.setWorkingDirectory(work);
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        first.start(QStringLiteral(GLIMORA_EXECUTABLE), QStringList());
        QVERIFY(first.waitForStarted(10000));

        const QString log = work + QStringLiteral("/.qttest/share/Serantis/glimora/logs/debug.txt");
        const QString plainLog
            = work + QStringLiteral("/.local/share/Serantis/glimora/logs/debug.txt");
        QString logName;
        QTRY_VERIFY_WITH_TIMEOUT(!(logName = existing({log, plainLog})).isEmpty()
                && readFile(logName).contains("OS Version"),
            20000);
        QTest::qWait(500); // the first start is listening once its log runs

        QProcess second;
        second.setWorkingDirectory(work);
        second.start(
            QStringLiteral(GLIMORA_EXECUTABLE), {QStringLiteral("a.gmd"), QStringLiteral("-d")});
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        const QByteArray expected = QStringLiteral("Message from a new start: %1/a.gmd##########-d")
                                        .arg(QDir(work).canonicalPath())
                                        .toUtf8();
        QTRY_VERIFY_WITH_TIMEOUT(readFile(logName).contains(expected), 10000);
        QCOMPARE(first.state(), QProcess::Running);
        first.kill();
        first.waitForFinished(5000);
    }

private:
    static QString existing(const QStringList& names)
    {
        for (const QString& name : names) {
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
};

GLIMORA_TEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"

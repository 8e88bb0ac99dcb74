/*
 * Tests the updater's version numbers, its reading of update files, the check against a fake local
 * service and the start of the updater program. The Updater is one shared object: check() accepts
 * an address and fetches the file from it, updateAvailable reports a newer version later, and
 * startUpdate() passes the accepted address to the program, so a check has to come before a start.
 * The program is not run, because a replaced process starter notes its path and arguments. init()
 * clears the log and the requests and sets the current version afresh, since the tests depend on
 * them.
 */
#include "server/networkmanager.h"
#include "server/updater.h"
#include "servertestsupport.h"

#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>

using namespace ServerTestSupport;

namespace {
const char* const Current = "6.0.8.28";

// Records the command lines instead of starting anything.
struct Starter
{
    QString program;
    QStringList arguments;
    int starts = 0;
    bool result = true;

    // The returned function keeps a pointer to this Starter and may be called just as long as the
    // Starter lives. Each test that starts an update therefore installs its own, and
    // cleanupTestCase takes the last one out.
    Updater::ProcessStarter function()
    {
        return [this](const QString& path, const QStringList& args) {
            ++starts;
            program = path;
            arguments = args;
            return result;
        };
    }
};
} // namespace

class TestUpdater : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepare();
        QVERIFY(startService(m_service));
    }

    void init()
    {
        DebugLogger::instance()->clear();
        m_service.clearRequests();
        AppVersion current;
        QVERIFY(current.parse(QLatin1String(Current)));
        // parseUpdateFile gets no current version as an argument, so the rows of updateFile are
        // measured against this one.
        Updater::instance()->setCurrentVersion(current);
    }

    void cleanupTestCase()
    {
        Updater::instance()->setProcessStarter(nullptr);
        NetworkManager::free();
    }

    void versions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<QString>("version");
        QTest::newRow("four parts") << " 6.0.8.28 " << true << "6.0.8.28";
        QTest::newRow("missing parts are 0") << "7" << true << "7.0.0.0";
        QTest::newRow("parts after the fourth ignored") << "1.2.3.4.5" << true << "1.2.3.4";
        QTest::newRow("empty part") << "6..9" << false << "";
        QTest::newRow("letter") << "a.1" << false << "";
    }

    void versions()
    {
        QFETCH(QString, text);
        QFETCH(bool, parses);
        QFETCH(QString, version);
        AppVersion parsed;
        QCOMPARE(parsed.parse(text), parses);
        if (parses)
            QCOMPARE(parsed.toString(), version);
    }

    void updateFile_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("logged");
        QTest::newRow("equal then newer")
            << QByteArray("1\n6.0.8.28=a\n6.0.9=b\n") << true << "6.0.9.0"
            << "";
        QTest::newRow("older then short newer")
            << QByteArray("1\r\n6.0.7.5=b\r\n7=a\r\n") << true << "7.0.0.0"
            << "";
        // The last line has a newer version but no "=", so it is skipped without a log entry, like
        // the two that do not parse.
        QTest::newRow("broken lines skipped") << QByteArray("1\n6..9=x\nx7=y\n8.0\n") << false << ""
                                              << "";
        QTest::newRow("zero byte ends the file") << QByteArray("1\n6.0.8.28=a\n\0"
                                                               "9=b\n",
            22) << false << ""
                                                 << "";
        QTest::newRow("error without text") << QByteArray("-1") << false << ""
                                            << "Can't read next line";
        // For -1 the next line that is not blank is the server's message, logged with its
        // surrounding blanks removed.
        QTest::newRow("error text")
            << QByteArray(" -1 \n\n  down for maintenance \n") << false << ""
            << "down for maintenance";
        QTest::newRow("no number") << QByteArray("abc\n") << false << ""
                                   << "Wrong retcode: abc";
        QTest::newRow("no updates") << QByteArray("0") << false << ""
                                    << "No updates on server.";
        QTest::newRow("other code") << QByteArray("2\n9=a") << false << ""
                                    << "";
        QTest::newRow("empty") << QByteArray("  \n") << false << ""
                               << "";
    }

    void updateFile()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, found);
        QFETCH(QString, version);
        QFETCH(QString, logged);
        AppVersion candidate;
        QCOMPARE(
            Updater::instance()->parseUpdateFile(Updater::readUpdateFile(body), candidate), found);
        if (found)
            QCOMPARE(candidate.toString(), version);
        const QStringList entries = logEntries();
        if (logged.isEmpty())
            QVERIFY2(entries.isEmpty(), qPrintable(entries.join('|')));
        else
            QCOMPARE(entries, QStringList {logged});
    }

    void checkAgainstTheChannel()
    {
        QSignalSpy available(Updater::instance(), &Updater::updateAvailable);
        m_service.setFile(QStringLiteral("/update/lin"), "1\n6.1=new\n");
        // A result of true means just that the address was accepted; the version arrives later by
        // signal. The %1 is replaced with "lin" on the way.
        QVERIFY(Updater::instance()->check(m_service.address() + "/update/%1", Current));
        QVERIFY(available.wait(TestSupport::PatienceMs));
        QCOMPARE(available.first().first().toString(), QStringLiteral("6.1.0.0"));
        QCOMPARE(Updater::instance()->updateAddress(), m_service.address() + "/update/lin");

        QVERIFY(Updater::instance()->check(m_service.address() + "/missing/%1", Current));
        QTRY_VERIFY(
            !logEntriesStartingWith(QStringLiteral("Error downloding update data")).isEmpty());
        // The log entry awaited above marks the end of the failed download, so a second signal
        // would have been counted by now.
        QCOMPARE(available.size(), 1);
    }

    void updaterGetsAnArgumentList()
    {
        QVERIFY(Updater::instance()->check(m_service.address() + "/update/%1", Current));
        // Waits for the request so that it cannot arrive late, in a test that expects none.
        QTRY_COMPARE(m_service.requests().size(), 1);
        Starter starter;
        Updater::instance()->setProcessStarter(starter.function());
        QVERIFY(Updater::instance()->startUpdate());
        QCOMPARE(starter.program,
            QCoreApplication::applicationDirPath() + QDir::separator()
                + QStringLiteral("Renovold"));
        // Each option and its value form one argument, so a path with blanks stays in one piece.
        // -v takes the current version, -w this process's id and -r its program file.
        QCOMPARE(starter.arguments,
            (QStringList {QStringLiteral("-cU"), "-u" + m_service.address() + "/update/lin",
                QStringLiteral("-v6.0.8.28"),
                "-w" + QString::number(QCoreApplication::applicationPid()),
                "-r" + QCoreApplication::applicationFilePath()}));
        QVERIFY(!logEntriesStartingWith(QStringLiteral("Result: 1")).isEmpty());

        // A start that fails is reported: the caller does not quit.
        starter.result = false;
        QVERIFY(!Updater::instance()->startUpdate());
        QVERIFY(!logEntriesStartingWith(QStringLiteral("Result: 0")).isEmpty());
    }

    void refusedAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("ftp") << "ftp://example.com/update/%1";
        QTest::newRow("file") << "file:///tmp/update/%1";
        QTest::newRow("script") << "javascript:alert(1)//%1";
        QTest::newRow("empty option") << "%1";
        QTest::newRow("no host") << "http:///update/%1";
    }

    void refusedAddresses()
    {
        QFETCH(QString, url);
        Starter starter;
        Updater::instance()->setProcessStarter(starter.function());
        // The updater may still hold the good address of an earlier test. The refused check must
        // leave startUpdate() nothing to start with.
        QVERIFY(!Updater::instance()->check(url, Current));
        QVERIFY(!Updater::instance()->startUpdate());
        QCOMPARE(starter.starts, 0);
        // Proves that nothing happens: no request reaches the service for a while.
        QTest::qWait(100);
        QVERIFY(m_service.requests().isEmpty());
        QVERIFY(!logEntriesStartingWith(QStringLiteral("Update address refused")).isEmpty());
    }

private:
    FakeService m_service;
};

GLIMORA_TEST_GUILESS_MAIN(TestUpdater)
#include "tst_updater.moc"

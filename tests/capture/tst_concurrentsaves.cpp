/*
 * Starts two copies of its own executable on one data folder and checks that the offline saves of
 * both survive. main() branches on the command line: with the saver argument the process runs
 * save() and returns its result as the exit code, otherwise it runs the Qt test, which launches
 * the two children. Parent and children share the folder and the naming rule in personOf(), so the
 * parent can work out the expected user names and compare them with those read back from the
 * files.
 */
#include "app/deployment.h"
#include "app/utils.h"
#include "capture/scanner.h"
#include "document/datafile.h"
#include "scannertestsupport.h"
#include "servertestsupport.h"

#include "testsupport.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

using namespace ScannerTestSupport;

namespace {
const char* const SaverArgument = "--saver";
constexpr int SavesEach = 60;

QString cacheFolder()
{
    return checkLocalDirectory(QStringLiteral("cache"));
}

// Gives "a-0" to "a-59" and "b-0" to "b-59": no two saves share a name, so a replaced file shows
// up as a missing one.
QString personOf(const QString& saver, int n)
{
    return QStringLiteral("%1-%2").arg(saver).arg(n);
}

// The child process: saves offline series one after the other, each under a person of its own,
// as fast as it can.
int save(const QString& saver)
{
    ServerTestSupport::prepare();
    // The exit code tells the parent where it stopped: 2 without the emulator, 3 at the first save
    // that reports failure, 0 after the whole run.
    if (!connectEmulator())
        return 2;
    Scanner scanner;
    scanner.setOffline(true);
    scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    for (int n = 0; n < SavesEach; ++n) {
        scanner.setUserName(personOf(saver, n));
        scanner.addEnvironmentData(QDateTime::currentDateTime(), 100 + n, 1.5);
        QString path;
        if (!scanner.saveOfflineExperiment(path))
            return 3;
    }
    return 0;
}
} // namespace

// Two programs forced onto one data folder (past its lock) save sessions at the same time:
// every save that reported success is there, none replaced another.
class TestConcurrentSaves : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ServerTestSupport::prepare(); }

    void noSaveReplacesAnother()
    {
        QProcess first;
        QProcess second;
        for (auto [child, name] : {std::pair {&first, "a"}, std::pair {&second, "b"}}) {
            child->setProgram(QCoreApplication::applicationFilePath());
            child->setArguments({QLatin1String(SaverArgument), QLatin1String(name)});
            child->setProcessChannelMode(QProcess::ForwardedChannels);
            child->start();
        }
        // A loop of its own, so that both children are running before the first wait; waiting in
        // the loop above would run them one after the other.
        for (QProcess* child : {&first, &second}) {
            QVERIFY(child->waitForFinished(TestSupport::PatienceMs * 4));
            QCOMPARE(child->exitStatus(), QProcess::NormalExit);
            QCOMPARE(child->exitCode(), 0);
        }

        QSet<QString> expected;
        for (const char* saver : {"a", "b"}) {
            for (int n = 0; n < SavesEach; ++n)
                expected.insert(personOf(QLatin1String(saver), n));
        }
        QSet<QString> stored;
        const QStringList files
            = QDir(cacheFolder()).entryList({QStringLiteral("off_*.gmd")}, QDir::Files);
        for (const QString& file : files) {
            DataFile document;
            QVERIFY2(document.load(cacheFolder() + file), qPrintable(file));
            stored.insert(document.userName());
        }
        // A replaced file lowers this count below 120, while the set comparison below names the
        // person who is lost.
        QCOMPARE(files.size(), 2 * SavesEach);
        QCOMPARE(stored, expected);
    }
};

int main(int argc, char** argv)
{
    if (argc > 2 && qstrcmp(argv[1], SaverArgument) == 0) {
        // The parent's environment, folders and names: the same data folder.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QLatin1String(Deployment::OrganisationName));
        QCoreApplication::setOrganizationDomain(QLatin1String(Deployment::DefaultDomain));
        QCoreApplication app(argc, argv);
        const int result = save(QString::fromLocal8Bit(argv[2]));
        // save() has returned and its Scanner is destroyed by now, while the application object
        // still exists.
        stopSessionServices();
        return result;
    }
    TestSupport::prepareEnvironment(argv[0]);
    QCoreApplication app(argc, argv);
    TestConcurrentSaves test;
    QTEST_SET_MAIN_SOURCE_PATH
    return TestSupport::run(&test, argc, argv);
}

#include "tst_concurrentsaves.moc"

/*
 * Checks how the data folder is kept in order: which names count as the program's own temporaries,
 * what DataFolder::prepare() deletes and tightens, and which permissions new files and folders
 * get. The tests work on real files below getDataStorageDir(), and cleanup() deletes that folder
 * after each one, so leftovers don't reach the next. Expected modes are exact, so the umask is
 * fixed once before the first test. Folders from QTemporaryDir stand for places outside, where the
 * usual permissions must remain.
 */
#include "app/datafolder.h"
#include "app/filewrite.h"
#include "app/utils.h"

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <sys/stat.h>

namespace {
// The mode is set by chmod once the file is written, because a mode given at creation passes
// through the umask; this way the file has exactly the bits the test asks for.
void makeFile(const QString& path, int mode, const QByteArray& bytes = "finished")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    ::chmod(QFile::encodeName(path).constData(), mode_t(mode));
}
} // namespace

class TestDataFolder : public QObject
{
    Q_OBJECT

private slots:
    // With this umask a plain new file gets 0666 less 022, that is 0644, and a plain new folder
    // 0755. The modes expected outside the data folder rest on it, whatever shell starts the test.
    void initTestCase() { ::umask(022); }

    void cleanup() { QDir(getDataStorageDir()).removeRecursively(); }

    void ownTemporaries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("temporary");
        QTest::newRow("offline session save") << "off_3.gmd.aB3xYz" << true;
        QTest::newRow("offline picture save") << "off_finger_412_1_0.png.Qw12Er" << true;
        QTest::newRow("journal save") << "tmpdata.tmp.AbCdEf" << true;
        QTest::newRow("settings text") << "config.ini.k3Xq9Z" << true;
        // Both endings are stacked here: the settings text is a temporary itself, and saving it
        // makes a temporary of that temporary.
        QTest::newRow("save of the settings text") << "config.ini.k3Xq9Z.Ab12Cd" << true;
        QTest::newRow("lock of the settings text") << "config.ini.k3Xq9Z.lock" << true;
        QTest::newRow("settings in memory") << "config.ini.memory.lock" << true;
        QTest::newRow("tracker cache save") << "exp_params_cache.bin.abc123" << true;
        QTest::newRow("write probe") << "write-probe-Ab12Cd" << true;
        QTest::newRow("offline session") << "off_3.gmd" << false;
        QTest::newRow("downloaded session") << "123.gmd" << false;
        QTest::newRow("settings") << "config.ini" << false;
        // An ending of .tmp alone doesn't make a temporary; the journal counts as one only with
        // six more characters behind it, as in the journal save above.
        QTest::newRow("kept journal") << "tmpdata_2.tmp" << false;
        QTest::newRow("log") << "debug.txt" << false;
        QTest::newRow("saved frame") << "10_11_12_123.png" << false;
        QTest::newRow("video") << "Dynamic_2024-01-01-10-00_1704103200.avi" << false;
        // This ending has seven characters, one too many for the random part. In the next row the
        // length fits, but the name in front is of a kind the program doesn't claim.
        QTest::newRow("not six letters") << "off_3.gmd.backup1" << false;
        QTest::newRow("not our type") << "holiday.jpg.abcdef" << false;
    }

    void ownTemporaries()
    {
        QFETCH(QString, name);
        QFETCH(bool, temporary);
        QCOMPARE(DataFolder::isOwnTemporary(name), temporary);
    }

    // The name the toolkit gives a save's temporary where the file system has no unnamed
    // files (the one a temporary file of the same template gets) is recognised.
    void saveFileTemporaryIsRecognised()
    {
        const QString folder = checkLocalDirectory(QStringLiteral("cache"));
        QTemporaryFile file(folder + QStringLiteral("off_7.gmd"));
        QVERIFY(file.open());
        // The template has no placeholder, so the toolkit adds a dot and six random characters, as
        // in off_7.gmd.Ab12Cd. That name is settled only by open(), and isOwnTemporary() is given
        // it without the folder.
        const QString name = QFileInfo(file.fileName()).fileName();
        QVERIFY2(DataFolder::isOwnTemporary(name), qPrintable(name));
    }

    // At start the temporaries of interrupted saves go, every finished file stays, and all
    // that is left belongs to the user alone; a link's target outside is not touched.
    void prepareAtStart()
    {
        const QString data = getDataStorageDir();
        const QStringList finished {QStringLiteral("config.ini"), QStringLiteral("cache/off_3.gmd"),
            QStringLiteral("cache/12.gmd"), QStringLiteral("cache/tmpdata.tmp"),
            QStringLiteral("cache/tmpdata_1.tmp"), QStringLiteral("logs/debug.txt"),
            QStringLiteral("logs/10_11_12_123.png"), QStringLiteral("video/Dynamic_1.avi"),
            QStringLiteral("webcache/data8/a/abc.d"),
            // The toolkit's web cache keeps its own files, whatever their names.
            QStringLiteral("webcache/prepared/x.png.Ab12Cd")};
        const QStringList stale {QStringLiteral("cache/off_3.gmd.Ab12Cd"),
            QStringLiteral("cache/off_finger_99_1_0.png.Zz9Yy8"),
            QStringLiteral("cache/tmpdata.tmp.Qq1Ww2"), QStringLiteral("config.ini.k3Xq9Z"),
            QStringLiteral("config.ini.k3Xq9Z.lock"), QStringLiteral("write-probe-Ab12Cd"),
            QStringLiteral("logs/10_11_12_123.png.Pp0Oo9")};
        // Each file holds its own relative name, so reading it back later shows that it kept its
        // own content. Starting from 0644 makes the 0600 found afterwards the work of prepare().
        for (const QString& name : finished + stale)
            makeFile(data + name, 0644, name.toUtf8());
        QTemporaryDir outside;
        const QString target = outside.filePath(QStringLiteral("shared.txt"));
        makeFile(target, 0644);
        // Changing permissions through a link changes its target, so prepare() must not follow
        // this one; the last check expects the target still at 0644.
        QVERIFY(QFile::link(target, data + QStringLiteral("cache/link.txt")));
        for (const QString& folder :
            {QStringLiteral(""), QStringLiteral("cache"), QStringLiteral("webcache/data8/a")})
            ::chmod(QFile::encodeName(data + folder).constData(), 0755);

        QStringList removed = DataFolder::prepare();
        removed.sort();
        QStringList expected;
        // The test doesn't depend on the order in which prepare() reports its removals: both lists
        // are sorted, and the expected paths are brought to their cleaned form first.
        for (const QString& name : stale)
            expected.append(QDir::cleanPath(data + name));
        expected.sort();
        QCOMPARE(removed, expected);

        for (const QString& name : finished) {
            QCOMPARE(TestSupport::readText(data + name), name);
            QCOMPARE(TestSupport::fileMode(data + name), 0600);
        }
        // The empty name is the data folder itself, and the last entry lies three levels down, so
        // tightening only the top folders would not be enough.
        for (const QString& folder : {QStringLiteral(""), QStringLiteral("cache"),
                 QStringLiteral("logs"), QStringLiteral("webcache/data8/a")})
            QCOMPARE(TestSupport::fileMode(data + folder), 0700);
        QCOMPARE(TestSupport::fileMode(target), 0644);
    }

    // What the program makes in the data folder is the user's alone; what it writes elsewhere
    // (a document saved where the user chose) keeps the usual permissions.
    void createdFilesAreOwnerOnly()
    {
        const QString cache = checkLocalDirectory(QStringLiteral("cache"));
        QCOMPARE(TestSupport::fileMode(getDataStorageDir()), 0700);
        QCOMPARE(TestSupport::fileMode(cache), 0700);
        // Two levels are made by one call; restricting just the last of them would leave the
        // folder a at 0755.
        makeDirectory(getDataStorageDir() + QStringLiteral("a/b"));
        QCOMPARE(TestSupport::fileMode(getDataStorageDir() + QStringLiteral("a")), 0700);
        QCOMPARE(TestSupport::fileMode(getDataStorageDir() + QStringLiteral("a/b")), 0700);

        QVERIFY(FileWrite::write(cache + QStringLiteral("off_0.gmd"), "x"));
        QCOMPARE(TestSupport::fileMode(cache + QStringLiteral("off_0.gmd")), 0600);
        // Also when a save replaces a file that was readable by all.
        makeFile(cache + QStringLiteral("1.gmd"), 0644);
        QVERIFY(FileWrite::write(cache + QStringLiteral("1.gmd"), "y"));
        QCOMPARE(TestSupport::fileMode(cache + QStringLiteral("1.gmd")), 0600);

        QTemporaryDir outside;
        // Outside the data folder the umask alone decides: 0644 for the file and 0755 for the
        // folder below. A save that kept the owner-only mode of its temporary would fail here.
        QVERIFY(FileWrite::write(outside.filePath(QStringLiteral("export.gmd")), "z"));
        QCOMPARE(TestSupport::fileMode(outside.filePath(QStringLiteral("export.gmd"))), 0644);
        makeDirectory(outside.filePath(QStringLiteral("sub")));
        QCOMPARE(TestSupport::fileMode(outside.filePath(QStringLiteral("sub"))), 0755);
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"

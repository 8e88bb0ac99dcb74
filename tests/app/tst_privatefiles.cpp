/*
 * Checks the modes of what the program leaves on disk: 0700 for folders and 0600 for files.
 * initTestCase() runs the writers once, some of them fed by a FakeService, then
 * createdFiles_data() gathers the resulting paths and createdFiles() compares their modes. Setup
 * has to come first, because several rows take their paths from objects and folder listings that
 * are filled only once the writers have run.
 */
#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/utils.h"
#include "capture/experimenttempfile.h"
#include "capture/videoencoder.h"
#include "document/datafile.h"
#include "document/offlinefingercache.h"
#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"
#include "server/networkmanager.h"
#include "servertestsupport.h"

#include "testsupport.h"

#include <QDirIterator>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>

#include <sys/stat.h>

namespace {
// The smallest session document used here; the fake service hands it out as number 5.
const QByteArray Document = "<glimora version=\"1\">\n    <expinfo>\n    </expinfo>\n</glimora>\n";
} // namespace

// Everything the program makes in the data folder, by the code that makes it in a run, is the
// user's alone, whatever the process's file mode mask lets through.
class TestPrivateFiles : public QObject
{
    Q_OBJECT

private slots:
    // With a mask of 022, a file requested with the usual 0666 ends up as 0644 and a folder
    // requested with 0777 as 0755. A writer that leaves the mode to the mask therefore fails the
    // comparison.
    void initTestCase()
    {
        ::umask(022);
        ServerTestSupport::prepare();
        QVERIFY(ServerTestSupport::startService(m_service));
        const QString data = getDataStorageDir();

        // The value is synced at once because the settings row reads the mode of config.ini from
        // disk.
        AppConfig::instance()->setValue(QStringLiteral("privacy/check"), 1);
        QVERIFY(AppConfig::instance()->sync());
        DebugLogger::instance()->write(QStringLiteral("Ann Lee, born 1980-05-04"));
        // This frame is used twice: for the picture saved beside the log and for the offline
        // finger picture further down.
        QImage frame(8, 8, QImage::Format_Grayscale8);
        frame.fill(90);
        DebugLogger::instance()->writeImage(frame, QStringLiteral("frame_"));

        ContentSourceManager::init();
        DownloadSource* documents = ContentSourceManager::instance()->getDownloadSource();
        QVERIFY(documents);
        m_service.setDocument(5, Document);
        QSignalSpy downloaded(documents, &DownloadSource::finished);
        documents->append(5);
        // wait() gives up after PatienceMs instead of hanging. The exists() check after it
        // confirms that session 5 was stored, which the 5.gmd row depends on.
        QVERIFY(downloaded.wait(TestSupport::PatienceMs));
        QVERIFY(documents->exists(5));

        const QString cache = checkLocalDirectory(QStringLiteral("cache"));
        DataFile offline;
        offline.setFileName(cache + QStringLiteral("off_0.gmd"));
        offline.setIsOffline(true);
        QVERIFY(offline.saveFile());
        QVERIFY(m_fingers.addFile(0, FingerType::FINGER_1R, nullptr, frame, QString()));
        QVERIFY(ExperimentTempFile::create(QStringLiteral("bob"), 1, QStringLiteral("Ann Lee"), 1,
            QDate(1980, 5, 4), QString(), QDateTime::currentDateTime(),
            ExperimentTypes::ENVIRONMENT_SCAN));

        m_video = checkLocalDirectory(QStringLiteral("video")) + QStringLiteral("Dynamic_1.")
            + VideoEncoder::extension();
        VideoEncoder video;
        QVERIFY2(video.start(m_video, 1, 1, 64, 48), qPrintable(video.errorString()));
        // One byte per pixel: 64 * 48 = 3072 bytes, matching the size given to start().
        const QByteArray pixels(64 * 48, char(90));
        QVERIFY(video.addFrame(pixels.constData()));
        QVERIFY(video.end());

        // The body need not decode as an image, since only the files that the web cache writes for
        // it are examined.
        m_service.setFile(QStringLiteral("/pictures/chart.png"), "not really a picture");
        QNetworkReply* reply = NetworkManager::get(
            QNetworkRequest(QUrl(m_service.address() + QStringLiteral("/pictures/chart.png"))),
            true);
        QSignalSpy fetched(reply, &QNetworkReply::finished);
        QVERIFY(fetched.wait(TestSupport::PatienceMs));
        reply->deleteLater();
    }

    void cleanupTestCase()
    {
        ContentSourceManager::free();
        NetworkManager::free();
    }

    void createdFiles_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<int>("mode");
        const QString data = getDataStorageDir();
        const QString cache = data + QStringLiteral("cache/");
        const auto row = [](const char* name, const QStringList& paths, int mode) {
            QTest::newRow(name) << paths << mode;
        };
        row("data folder", {data}, 0700);
        row("settings", {data + QStringLiteral("config.ini")}, 0600);
        row("log folder", {data + QStringLiteral("logs")}, 0700);
        row("log", {DebugLogger::instance()->getLogName()}, 0600);
        // The rest of the frame's name is not fixed, so it is found by pattern. Without a match,
        // value(0) is empty and the row's path names the logs folder, whose expected mode is 0700
        // and not the 0600 asked for here.
        const QStringList frames = QDir(data + QStringLiteral("logs"))
                                       .entryList({QStringLiteral("frame_*.png")}, QDir::Files);
        row("saved frame", {data + QStringLiteral("logs/") + frames.value(0)}, 0600);
        row("cache folder", {cache}, 0700);
        row("downloaded session", {cache + QStringLiteral("5.gmd")}, 0600);
        row("offline session", {cache + QStringLiteral("off_0.gmd")}, 0600);
        row("offline finger picture", {m_fingers.getFingerFileName(0)}, 0600);
        row("series journal", {ExperimentTempFile::fileName()}, 0600);
        row("video folder", {data + QStringLiteral("video")}, 0700);
        row("video", {m_video}, 0600);
        // The iterator lists only what lies beneath webcache, so the top folder is put in by hand.
        QStringList webFolders {data + QStringLiteral("webcache")};
        QStringList webFiles;
        QDirIterator it(data + QStringLiteral("webcache"), QDir::AllEntries | QDir::NoDotAndDotDot,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            (it.fileInfo().isDir() ? webFolders : webFiles).append(path);
        }
        row("web cache folders", webFolders, 0700);
        row("web cache files", webFiles, 0600);
    }

    void createdFiles()
    {
        QFETCH(QStringList, paths);
        QFETCH(int, mode);
        // An empty list would run through the loop without a single check. This makes the test
        // fail if, for example, no web file was cached.
        QVERIFY(!paths.isEmpty());
        // The message prints the mode found in base 8, so a file left at 0644 is reported as 644.
        for (const QString& path : paths)
            QVERIFY2(TestSupport::fileMode(path) == mode,
                qPrintable(
                    QStringLiteral("%1: %2").arg(path).arg(TestSupport::fileMode(path), 0, 8)));
    }

private:
    FakeService m_service;
    // A member, not a local of initTestCase(), because createdFiles_data() asks it for the
    // picture's path later.
    OfflineFingerCache m_fingers;
    QString m_video;
};

GLIMORA_TEST_MAIN(TestPrivateFiles)
#include "tst_privatefiles.moc"

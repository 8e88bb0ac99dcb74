/*
 * Checks how RemoteDownloadSource queues downloads, fetches them from an HTTP service run in this
 * process and keeps the files in a cache folder. A test appends ids, lets the event loop run until
 * the finished signals have come, and then compares the order of the signals, the requests
 * received and the files on disk. Cached files are judged by their beginning and end, and old or
 * surplus ones are removed by age and size. Each test works in a new folder, while the service and
 * the static free space probe are shared, so cleanup() takes the probe away again.
 */
#include "fakeservice.h"
#include "server/contentsourcemanager.h"
#include "server/networkmanager.h"
#include "server/remotedownloadsource.h"
#include "servertestsupport.h"

#include "fulldisk.h"
#include "testsupport.h"

#include <QDateTime>
#include <QDir>
#include <QSignalSpy>
#include <QUrlQuery>

#include <cerrno>
#include <cstring>
#include <memory>

using namespace ServerTestSupport;

namespace {
// Has the opening and closing tag the validity check looks for. Its 62 bytes matter to the tests
// that cut it off or trim the cache.
const QByteArray Document = "<glimora version=\"1\">\n    <expinfo>\n    </expinfo>\n</glimora>\n";

// The added, started and finished signals have the id as their first argument, so one helper turns
// each spy into the ids in order of emission.
QList<int> ids(const QSignalSpy& spy)
{
    QList<int> result;
    for (const QList<QVariant>& signal : spy)
        result.append(signal.first().toInt());
    return result;
}

// A failed QVERIFY in a helper returns from the helper only. The test is marked as failed, but its
// function goes on.
void writeFile(const QString& path, const QByteArray& bytes, int ageDays = 0)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // The bytes must be on disk before the time is set. Written later, when the file closes, they
    // would set the modification time to now.
    file.flush();
    const QDateTime time = QDateTime::currentDateTime().addDays(-ageDays);
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Takes an exact time, for tests in which files differ by seconds and their order of age decides.
void writeFileAt(const QString& path, qint64 size, const QDateTime& time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(static_cast<int>(size), 'x'));
    file.flush();
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}
} // namespace

class TestDownloadSource : public QObject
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
        // A new folder per test function and data row, so no test finds files cached by another.
        // The slash at the end belongs to it, since file names are appended directly.
        m_folder = TestSupport::homePath() + QStringLiteral("/cache-%1/").arg(++m_round);
        m_service.clearRequests();
        DebugLogger::instance()->clear();
    }

    // The probe is static, and one test gives it a lambda that refers to a local variable. Qt Test
    // calls cleanup() after a failed test too, so the probe does not outlive that variable.
    void cleanup() { DownloadSource::setFreeSpaceProbe(nullptr); }

    void cleanupTestCase()
    {
        ContentSourceManager::free();
        NetworkManager::free();
    }

    void newestRequestFirst()
    {
        m_service.setDocument(5, Document);
        m_service.setDocument(6, Document);
        auto source = documents();
        QSignalSpy added(source.get(), &DownloadSource::added);
        QSignalSpy started(source.get(), &DownloadSource::started);
        QSignalSpy finished(source.get(), &DownloadSource::finished);

        // append() puts the id in the queue, and the download begins when the event loop runs.
        // Both ids are waiting by then, and the later one, 6, goes first.
        source->append(5);
        source->append(6);
        // An id that waits in the queue counts as downloading, not just the one being fetched.
        QVERIFY(source->isDownloading(5));
        QTRY_COMPARE(finished.size(), 2);
        QCOMPARE(ids(added), (QList<int> {5, 6}));
        QCOMPARE(ids(started), (QList<int> {6, 5}));
        QCOMPARE(ids(finished), (QList<int> {6, 5}));
        // The second argument of finished tells whether the download failed.
        for (const QList<QVariant>& signal : qAsConst(finished))
            QCOMPARE(signal.at(1).toBool(), false);
        const QList<FakeRequest> requests = m_service.requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).query.value("expid"), QStringLiteral("6"));
        QCOMPARE(requests.at(1).query.value("expid"), QStringLiteral("5"));
        QVERIFY(source->exists(5));
        QVERIFY(source->exists(6));
        QVERIFY(!source->isDownloading(5));
    }

    void queueRules()
    {
        // The first download hangs until it is released, which holds the queue still while its
        // rules are checked.
        m_service.addDownloadReply(QStringLiteral("expget"), FakeReply::stall());
        m_service.setDocument(7, Document);
        m_service.setDocument(8, Document);
        auto source = documents();
        QSignalSpy added(source.get(), &DownloadSource::added);
        QSignalSpy started(source.get(), &DownloadSource::started);
        QSignalSpy finished(source.get(), &DownloadSource::finished);

        source->append(5);
        QTRY_COMPARE(started.size(), 1);
        QTRY_COMPARE(m_service.stalledCount(), 1);
        // The running id and queued ids are not queued again.
        source->append(5);
        source->append(7);
        source->append(8);
        source->append(7);
        QCOMPARE(ids(added), (QList<int> {5, 7, 8}));
        // The file of the running download is not there yet, and stays.
        QVERIFY(!source->exists(5));
        // exists() says no to an unfinished file but leaves it alone. Elsewhere it deletes a file
        // that fails the check, which here would take the file away from the running download.
        QVERIFY(QFileInfo::exists(source->getTempCacheFileName(5)));
        // Neither call has an effect: 5 is already running and 42 was never queued. The move of 7
        // then puts it ahead of 8.
        source->moveToTop(5);
        source->moveToTop(42);
        source->moveToTop(7);

        // The end of 5 lets the next id start. Only ids are compared from here on, not whether 5
        // itself succeeded.
        m_service.releaseStalled();
        QTRY_COMPARE(finished.size(), 3);
        QCOMPARE(ids(started), (QList<int> {5, 7, 8}));
        QCOMPARE(ids(finished), (QList<int> {5, 7, 8}));
    }

    void progressInWholePercents_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("progress");
        // Three megabytes of blanks between valid tags pass the check and are long enough to
        // arrive in many pieces.
        QByteArray big = "<glimora>" + QByteArray(3 * 1024 * 1024, ' ') + "</glimora>";
        QTest::newRow("known length") << FakeReply::raw(big) << true;
        // Without a length in the head there is no total to take a percentage of, so no progress
        // is reported.
        QTest::newRow("unknown length") << FakeReply::unsized(big) << false;
    }

    void progressInWholePercents()
    {
        QFETCH(FakeReply, reply);
        QFETCH(bool, progress);
        m_service.addDownloadReply(QStringLiteral("expget"), reply);
        auto source = documents();
        QSignalSpy downloading(source.get(), &DownloadSource::downloading);
        QSignalSpy finished(source.get(), &DownloadSource::finished);
        source->append(3);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(1).toBool(), false);
        if (!progress) {
            QCOMPARE(downloading.size(), 0);
            return;
        }
        QVERIFY(downloading.size() >= 1);
        int last = -1;
        for (const QList<QVariant>& signal : qAsConst(downloading)) {
            QCOMPARE(signal.at(0).toInt(), 3);
            // Strictly rising: a percentage is reported once, however many pieces fall within it,
            // and the last one is 100.
            QVERIFY(signal.at(1).toInt() > last);
            last = signal.at(1).toInt();
        }
        QCOMPARE(last, 100);
    }

    void frameCheck_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("valid");
        const int gmd = DownloadSource::GMD_FORMAT;
        const int json = DownloadSource::JSON_FORMAT;
        QTest::newRow("document") << gmd << Document << true;
        QTest::newRow("any case, blanks around")
            << gmd << QByteArray("\n  <GLIMORA version=\"1\"></GlImOrA>\r\n\t") << true;
        // Without its last four characters the text ends in "</glimo", so the closing tag is
        // incomplete.
        QTest::newRow("cut off") << gmd << Document.left(Document.size() - 4) << false;
        QTest::newRow("error text") << gmd << QByteArray("Access denied") << false;
        QTest::newRow("empty") << gmd << QByteArray() << false;
        QTest::newRow("report") << json << QByteArray(" {\"items\":[]}\n") << true;
        // Valid JSON, but a report has to be an object, so the frame is "{" to "}".
        QTest::newRow("report array") << json << QByteArray("[{\"items\":[]}]") << false;
        QTest::newRow("report cut off") << json << QByteArray("{\"items\":[") << false;
    }

    void frameCheck()
    {
        QFETCH(int, format);
        QFETCH(QByteArray, content);
        QFETCH(bool, valid);
        const bool gmd = format == DownloadSource::GMD_FORMAT;
        // The source comes before the file: the folder is new for this row, and QFile does not
        // create missing folders.
        RemoteDownloadSource source(m_folder, static_cast<DownloadSource::FileFormat>(format),
            gmd ? QStringLiteral("gmd") : QStringLiteral("json"),
            QLatin1String(ContentSourceManager::RemoteGetFilePath));
        writeFile(source.getTempCacheFileName(4), content);
        QCOMPARE(source.exists(4), valid);
        // A file that fails the check is gone, so the next request fetches it again.
        QCOMPARE(QFileInfo::exists(source.getTempCacheFileName(4)), valid);
        QVERIFY(!source.exists(99));
    }

    void unreadableFileIsNotValid()
    {
        auto source = documents();
        // A folder under the file's name cannot be opened for reading, whatever rights the test
        // runs with.
        QVERIFY(QDir().mkpath(source->getTempCacheFileName(4)));
        QVERIFY(!source->exists(4));
    }

    void offlineSessionsAreNeverDeleted()
    {
        auto source = documents();
        // With a limit of 14 days, 13 stays and 15 and 30 go. Files that begin with "off_" in
        // upper or lower case are kept at any age, and so is "1.json", whose extension is not this
        // source's.
        writeFile(m_folder + "1.gmd", Document, 30);
        writeFile(m_folder + "2.gmd", Document, 13);
        writeFile(m_folder + "3.gmd", Document, 15);
        writeFile(m_folder + "off_0.gmd", Document, 30);
        writeFile(m_folder + "OFF_1.gmd", Document, 30);
        writeFile(m_folder + "1.json", "{}", 30);

        source->clearOldCache(14);
        QCOMPARE(entries(), (QStringList {"1.json", "2.gmd", "OFF_1.gmd", "off_0.gmd"}));
        // Clears without regard to age, so the file of 13 days goes too. The offline sessions and
        // the other extension are spared again.
        source->clearCache();
        QCOMPARE(entries(), (QStringList {"1.json", "OFF_1.gmd", "off_0.gmd"}));
    }

    void sizeCap_data()
    {
        QTest::addColumn<qint64>("free");
        QTest::addColumn<qint64>("cap");
        // The cap is a fifth of the free space, at most 314,572,800 bytes. 1,000,000,000 gives
        // 200,000,000, while a fifth of 2,000,000,000 would be 400,000,000 and is cut to the
        // ceiling.
        QTest::newRow("1 GB") << Q_INT64_C(1000000000) << Q_INT64_C(200000000);
        QTest::newRow("2 GB") << Q_INT64_C(2000000000) << Q_INT64_C(314572800);
        // 1,572,863,999 / 5 is 314,572,799.8; the fraction is dropped, which leaves one byte below
        // the ceiling.
        QTest::newRow("just below") << Q_INT64_C(1572863999) << Q_INT64_C(314572799);
        QTest::newRow("at the ceiling") << Q_INT64_C(1572864000) << Q_INT64_C(314572800);
        // A negative answer of the probe means that the free space is unknown, and the cap is 0.
        QTest::newRow("unknown") << Q_INT64_C(-1) << Q_INT64_C(0);
    }

    void sizeCap()
    {
        QFETCH(qint64, free);
        QFETCH(qint64, cap);
        DownloadSource::setFreeSpaceProbe([free](const QString&) { return free; });
        QCOMPARE(documents()->getSizeCap(), cap);
    }

    void trimmedBeforeEachDownload()
    {
        qint64 free = 1000000;
        // Captured by reference, so that the test can let the disk fill up later by changing the
        // variable.
        DownloadSource::setFreeSpaceProbe([&free](const QString&) { return free; });
        auto source = documents();
        QCOMPARE(source->getSizeCap(), Q_INT64_C(200000));
        const QDateTime now = QDateTime::currentDateTime();
        // Three documents of 90,000 bytes make 270,000, over the cap of 200,000. Without the
        // oldest, 180,000 remain and fit. The two files of 500,000 bytes are older still, but are
        // neither counted nor removed.
        writeFileAt(m_folder + "1.gmd", 90000, now.addSecs(-400));
        writeFileAt(m_folder + "2.gmd", 90000, now.addSecs(-300));
        writeFileAt(m_folder + "3.gmd", 90000, now.addSecs(-200));
        writeFileAt(m_folder + "off_4.gmd", 500000, now.addSecs(-500));
        writeFileAt(m_folder + "5.json", 500000, now.addSecs(-500));
        m_service.setDocument(8, Document);
        m_service.setDocument(9, Document);
        QSignalSpy finished(source.get(), &DownloadSource::finished);

        // Over the cap: the oldest document goes.
        source->append(8);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(entries(), (QStringList {"2.gmd", "3.gmd", "5.json", "8.gmd", "off_4.gmd"}));

        // Free space below a fifth of the cap: trimmed to a fifth of the cap (40,000 bytes).
        free = 39999;
        // The documents now take 180,062 bytes. Removing "2.gmd" leaves 90,062, still over 40,000,
        // and removing "3.gmd" leaves the 62 bytes of "8.gmd". The trimming comes before the
        // download, so 9 is not part of the sum.
        source->append(9);
        QTRY_COMPARE(finished.size(), 2);
        QCOMPARE(entries(), (QStringList {"5.json", "8.gmd", "9.gmd", "off_4.gmd"}));
    }

    void integrityFailureIsADownloadError_data()
    {
        QTest::addColumn<FakeReply>("reply");
        // The transfer succeeds as far as HTTP is concerned, so the check of the content is what
        // has to turn this into an error.
        QTest::newRow("error text with status 200") << FakeReply::raw("Experiment not found");
        QTest::newRow("cut off") << FakeReply::raw(Document.left(20));
        QTest::newRow("http error") << FakeReply::httpStatus(404);
        QTest::newRow("service gone") << FakeReply::httpStatus(503);
    }

    void integrityFailureIsADownloadError()
    {
        QFETCH(FakeReply, reply);
        // Another id per row: the log writes a repeated text as a repeat mark.
        const int bad = 100 + m_round;
        // The scripted reply goes to the first request to arrive. That is the bad id, as it is
        // appended last and therefore fetched first.
        m_service.addDownloadReply(QStringLiteral("expget"), reply);
        m_service.setDocument(12, Document);
        auto source = documents();
        QSignalSpy finished(source.get(), &DownloadSource::finished);
        source->append(12);
        source->append(bad);
        QTRY_COMPARE(finished.size(), 2);
        QCOMPARE(finished.at(0).at(0).toInt(), bad);
        QCOMPARE(finished.at(0).at(1).toBool(), true);
        QVERIFY(!finished.at(0).at(2).toString().isEmpty());
        // No file may stay behind, or the error text would lie in the cache under the document's
        // name.
        QVERIFY(!QFileInfo::exists(source->getTempCacheFileName(bad)));
        QCOMPARE(
            logEntriesStartingWith(QStringLiteral("Download of %1 failed: ").arg(bad)).size(), 1);
        // The queue goes on.
        QCOMPARE(finished.at(1).at(0).toInt(), 12);
        QCOMPARE(finished.at(1).at(1).toBool(), false);
        QVERIFY(source->exists(12));
    }

    void cacheFileThatCannotBeCreated()
    {
        m_service.setDocument(13, Document);
        auto source = documents();
        // A folder in the place of the cache file makes opening it for writing fail.
        QVERIFY(QDir().mkpath(source->getTempCacheFileName(12)));
        QSignalSpy started(source.get(), &DownloadSource::started);
        QSignalSpy finished(source.get(), &DownloadSource::finished);
        source->append(13);
        source->append(12);
        // 12 is tried first and given up without a started or finished signal; the log entry is
        // its only trace. The queue then moves on to 13, hence one signal and not two.
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(ids(started), (QList<int> {13}));
        QCOMPARE(ids(finished), (QList<int> {13}));
        const QStringList problems
            = logEntriesStartingWith(QStringLiteral("Problem opening save file '"));
        QCOMPARE(problems.size(), 1);
        QVERIFY(problems.first().contains(source->getTempCacheFileName(12)));
    }

    // A document the disk takes only in part is a failed download that names the disk's cause,
    // and no cut-off file stays in the cache.
    void fullDiskIsADownloadError()
    {
        m_service.setDocument(14, Document);
        auto source = documents();
        QSignalSpy finished(source.get(), &DownloadSource::finished);
        bool ended = false;
        {
            // Room for 20 of the document's 62 bytes. The limit ends with the block, so the checks
            // after it run under normal conditions.
            FullDisk full(20);
            QVERIFY(full.active());
            source->append(14);
            ended = finished.wait(TestSupport::PatienceMs);
        }
        QVERIFY(ended);
        QCOMPARE(finished.at(0).at(0).toInt(), 14);
        QCOMPARE(finished.at(0).at(1).toBool(), true);
        const QString error = finished.at(0).at(2).toString();
        // Compared with the system's own text for the error, as its wording depends on the
        // platform and locale.
        QVERIFY2(error.endsWith(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(error));
        QVERIFY(!source->exists(14));
        QVERIFY(!QFileInfo::exists(source->getTempCacheFileName(14)));
    }

    void credentialsCannotChangeTheQuery_data()
    {
        QTest::addColumn<QString>("login");
        QTest::newRow("ordinary") << "bob";
        // Put into the address as it is, this login would end at "a" and add a second expid.
        QTest::newRow("ampersand") << "a&expid=1";
        // An unescaped "#" would begin the fragment, and the rest of the query would not be sent.
        QTest::newRow("hash") << "a#b";
        // A plus sign is commonly read as a blank in a query, so it has to be escaped to arrive as
        // itself.
        QTest::newRow("plus") << "a+b";
        QTest::newRow("blank") << "a b";
        // The percent sign needs escaping too, or "%41" would arrive as "A".
        QTest::newRow("percent") << "a%41b";
        QTest::newRow("non-ASCII") << QStringLiteral("Jürgen/ü");
    }

    void credentialsCannotChangeTheQuery()
    {
        QFETCH(QString, login);
        const QString hash = FakeService::md5(QStringLiteral("pw"));
        auto source = documents();
        source->setLoginPassword(login, hash);
        m_service.setDocument(17, Document);
        QSignalSpy finished(source.get(), &DownloadSource::finished);
        source->append(17);
        QTRY_COMPARE(finished.size(), 1);
        const FakeRequest request = m_service.requests().value(0);
        QCOMPARE(request.path, QStringLiteral("/tqa/expget.php"));
        QCOMPARE(request.query.value("login"), login);
        QCOMPARE(request.query.value("pass"), hash);
        QCOMPARE(request.query.value("expid"), QStringLiteral("17"));
        // Exactly login, pass and expid: no part of the login has become a parameter of its own.
        QCOMPARE(request.query.size(), 3);
    }

    void downloadAddresses()
    {
        const QString hash = FakeService::md5(QStringLiteral("pw"));
        auto source = documents();
        source->setLoginPassword(QStringLiteral("bob"), hash);
        QCOMPARE(source->downloadUrl(17).toString(QUrl::FullyEncoded),
            m_service.address()
                + QStringLiteral("/tqa/expget.php?login=bob&pass=%1&expid=17").arg(hash));
        // Reports are fetched from another path, and their address has a fixed type parameter
        // after the id.
        RemoteDownloadSource reports(m_folder, DownloadSource::JSON_FORMAT, QStringLiteral("json"),
            QLatin1String(ContentSourceManager::RemoteGetReportFilePath));
        reports.setLoginPassword(QStringLiteral("bob"), hash);
        QCOMPARE(reports.downloadUrl(17).toString(QUrl::FullyEncoded),
            m_service.address()
                + QStringLiteral("/tqa/expreport.php?login=bob&pass=%1&expid=17&type=pv")
                      .arg(hash));
        // The source already exists, yet its next address follows the new host: downloadUrl()
        // reads the setting at each call.
        AppConfig::instance()->setValue(QLatin1String(Deployment::KeyServiceHost),
            QStringLiteral("https://service.example.org"));
        QCOMPARE(source->downloadUrl(3).toString(QUrl::FullyEncoded),
            QStringLiteral("https://service.example.org/tqa/expget.php?login=bob&pass=%1&expid=3")
                .arg(hash));
        useService(m_service);
    }

    void reportsDownload()
    {
        m_service.setReport(21, "{\"items\":[]}");
        RemoteDownloadSource reports(m_folder, DownloadSource::JSON_FORMAT, QStringLiteral("json"),
            QLatin1String(ContentSourceManager::RemoteGetReportFilePath));
        QSignalSpy finished(&reports, &DownloadSource::finished);
        reports.append(21);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(1).toBool(), false);
        QCOMPARE(m_service.requests().value(0).query.value("type"), QStringLiteral("pv"));
        QVERIFY(reports.exists(21));
        QCOMPARE(reports.getTempCacheFileName(21), m_folder + "21.json");
    }

    void managerAsksOnlyForMissingDocuments()
    {
        ContentSourceManager* manager = ContentSourceManager::instance();
        // The manager keeps the folder of the first call for a type. This is the one test here
        // that goes through the manager, so m_folder is the folder in use.
        DownloadSource* source
            = manager->createDownloadSource(m_folder, ContentSourceManager::EXP_DOWNLOAD_SOURCE);
        writeFile(source->getTempCacheFileName(30), Document);
        QSignalSpy added(source, &DownloadSource::added);
        // A valid file is already in the cache, so nothing is queued and no added signal comes.
        manager->appendExpToDownloadQueue(30);
        QVERIFY(manager->expDownloaded(30));
        QCOMPARE(added.size(), 0);

        m_service.addDownloadReply(QStringLiteral("expget"), FakeReply::stall());
        m_service.setDocument(32, Document);
        m_service.setDocument(33, Document);
        QSignalSpy started(source, &DownloadSource::started);
        QSignalSpy finished(source, &DownloadSource::finished);
        manager->appendExpToDownloadQueue(31);
        QTRY_COMPARE(m_service.stalledCount(), 1);
        manager->appendExpToDownloadQueue(32);
        manager->appendExpToDownloadQueue(33);
        // 32 is already waiting, so there is no second added signal, but the request moves it to
        // the front. Otherwise 33, as the newer one, would start before it.
        manager->appendExpToDownloadQueue(32);
        QCOMPARE(ids(added), (QList<int> {31, 32, 33}));
        m_service.releaseStalled();
        QTRY_COMPARE(finished.size(), 3);
        QCOMPARE(ids(started), (QList<int> {31, 32, 33}));
        QVERIFY(manager->expDownloaded(32));
    }

private:
    // Each call makes a new source on the same folder, without credentials. The caller owns it and
    // has to keep it while its downloads run.
    std::unique_ptr<RemoteDownloadSource> documents() const
    {
        return std::make_unique<RemoteDownloadSource>(m_folder, DownloadSource::GMD_FORMAT,
            QStringLiteral("gmd"), QLatin1String(ContentSourceManager::RemoteGetFilePath));
    }

    // Plain files sorted by name, without subfolders. Capitals come before small letters, which is
    // why "OFF_1.gmd" stands before "off_0.gmd" in the expected lists.
    QStringList entries() const { return QDir(m_folder).entryList(QDir::Files, QDir::Name); }

    FakeService m_service;
    QString m_folder;
    // Raised before use, so the first folder is "cache-1/". It also makes the failing ids differ
    // from row to row.
    int m_round = 0;
};

GLIMORA_TEST_GUILESS_MAIN(TestDownloadSource)
#include "tst_downloadsource.moc"

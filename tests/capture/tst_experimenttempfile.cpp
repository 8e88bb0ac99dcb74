#include "app/filewrite.h"
#include "app/utils.h"
#include "badanswers.h"
#include "capture/experimenttempfile.h"
#include "capture/scanner.h"
#include "document/datafile.h"
#include "scannertestsupport.h"
#include "server/remotecontentsource.h"
#include "servertestsupport.h"

#include "fulldisk.h"
#include "testsupport.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>

using namespace ServerTestSupport;
using namespace ScannerTestSupport;

namespace {
const char* const WriterArgument = "--journal-writer";
const QDate Birthday(1980, 5, 4);

QString row(int n)
{
    return Scanner::dataRow(1600000000u + quint32(n), 1000 + n, 10.5 + n);
}

// The journal of the series the test runs.
ExperimentTempFile::Journal& journal()
{
    static ExperimentTempFile::Journal running;
    return running;
}

ExperimentTempFile::Journal newJournal(
    const QString& login, const QDateTime& start = QDateTime::currentDateTime())
{
    return ExperimentTempFile::create(login, 12, QStringLiteral("Ann Lee"), 1, Birthday,
        QStringLiteral("A0F3"), start, ExperimentTypes::ENVIRONMENT_SCAN);
}

bool startJournal(const QString& login, const QDateTime& start = QDateTime::currentDateTime())
{
    journal() = newJournal(login, start);
    return bool(journal());
}

bool appendRow(const QString& text, QString* error = nullptr)
{
    return journal() && ExperimentTempFile::append(*journal(), text, error);
}

QStringList rowsOf(const QString& path)
{
    ExperimentTempFile::Contents contents;
    return ExperimentTempFile::read(path, contents) ? contents.rows : QStringList();
}

// The child process: appends numbered rows to the journal for ever and reports each one
// written on its output, until it is killed.
int writeJournal()
{
    if (!startJournal(QStringLiteral("bob")))
        return 1;
    for (int n = 0;; ++n) {
        if (!appendRow(row(n)))
            return 1;
        QFile out;
        out.open(stdout, QIODevice::WriteOnly);
        out.write(QByteArray::number(n) + '\n');
        out.flush();
    }
}
} // namespace

// The journal of an environment series: its format, what survives a crash, and the upload at
// start-up with the journals it keeps.
class TestExperimentTempFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startSessionService(m_service)); }

    void cleanupTestCase() { stopSessionServices(); }

    void init()
    {
        m_service.clearRequests();
        m_service.clearReplies();
        m_service.releaseStalled();
        RemoteContentSource::setBlockingTimeout(-1);
        journal().reset();
        ExperimentTempFile::remove();
        for (const QString& kept : ExperimentTempFile::keptJournals())
            QFile::remove(kept);
    }

    void roundTrip()
    {
        const QDateTime start(QDate(2024, 3, 1), QTime(10, 20, 30, 400));
        QVERIFY(startJournal(QStringLiteral("bob"), start));
        QVERIFY(ExperimentTempFile::exists());
        const QStringList rows {QStringLiteral("1700000000;5000;12.25"),
            QStringLiteral("lbl;1;door opened"), QStringLiteral("1700000100;5100;12.5"),
            QStringLiteral("lbl;2;closed")};
        for (const QString& text : rows)
            QVERIFY(appendRow(text));

        DataFile document;
        QString login;
        int cardId = 0;
        QVERIFY(ExperimentTempFile::getData(document, login, cardId));
        QCOMPARE(login, QStringLiteral("bob"));
        QCOMPARE(cardId, 12);
        QCOMPARE(document.userName(), QStringLiteral("Ann Lee"));
        QCOMPARE(document.userSex(), 1);
        QCOMPARE(document.userBirthday(), Birthday);
        QCOMPARE(document.chipId(), QStringLiteral("A0F3"));
        // The series starts with its first recorded row, not when the journal was begun.
        QCOMPARE(document.created(), QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
        QCOMPARE(document.created().timeSpec(), Qt::UTC);
        QCOMPARE(document.expType(), ExperimentTypes::ENVIRONMENT_SCAN);
        QVERIFY(document.isOffline());
        QCOMPARE(document.offlineDataString(),
            QStringLiteral("!expdatasplitter!") + rows.join(QStringLiteral("!expdatasplitter!")));
        // The last data row's time minus the first one's; labels do not count.
        QCOMPARE(document.expLength(), 100);

        // The magic number, the header's record (its length, then the login in the Qt 5.2
        // stream: a big-endian length in bytes, then UTF-16 code units).
        QFile file(ExperimentTempFile::fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(4), QByteArray("GLS3"));
        file.read(4);
        QCOMPARE(file.read(6), QByteArray("\x00\x00\x00\x06\x00\x62", 6));
    }

    // A journal as the earlier versions wrote it, without checks, reads as it did; a row whose
    // text a power cut left as zero bytes ends it, and a note then follows the whole rows in
    // the same form.
    void journalOfAnEarlierVersionReads()
    {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_2);
            out << QString() << qint32(12) << QStringLiteral("Ann Lee") << qint32(1) << Birthday
                << QStringLiteral("A0F3") << QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC)
                << qint32(ExperimentTypes::ENVIRONMENT_SCAN) << row(0) << row(1);
        }
        const QString path = ExperimentTempFile::fileName();
        const QByteArray zeroed = QByteArray::fromHex("0000001c") + QByteArray(28, '\0');
        QVERIFY(ba2file(path, bytes + zeroed));
        DataFile document;
        QString login;
        int cardId = 0;
        QVERIFY(ExperimentTempFile::getData(document, login, cardId));
        QCOMPARE(cardId, 12);
        QCOMPARE(document.userName(), QStringLiteral("Ann Lee"));
        QCOMPARE(document.offlineDataString(),
            QStringLiteral("!expdatasplitter!%1!expdatasplitter!%2").arg(row(0), row(1)));
        QCOMPARE(document.expLength(), 1);

        QVERIFY(ExperimentTempFile::noteStored(path, QStringLiteral("off_3.gmd")));
        QByteArray noted;
        {
            QDataStream out(&noted, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_2);
            out << QStringLiteral("stored;off_3.gmd");
        }
        QCOMPARE(file2ba(path), bytes + noted);
        ExperimentTempFile::Contents contents;
        QVERIFY(ExperimentTempFile::read(path, contents));
        QCOMPARE(contents.storedAs, QStringLiteral("off_3.gmd"));
        QCOMPARE(contents.rows, QStringList({row(0), row(1)}));
    }

    void headerOnlyEdges()
    {
        journal() = ExperimentTempFile::create(QStringLiteral("bob"), 3, QString(), 0, QDate(),
            QString(), QDateTime::currentDateTime(), ExperimentTypes::ENVIRONMENT_SCAN);
        QVERIFY(journal());
        QVERIFY(appendRow(row(0)));
        DataFile document;
        QString login;
        int cardId = 0;
        QVERIFY(ExperimentTempFile::getData(document, login, cardId));
        QVERIFY(document.userBirthday().isNull());
        QCOMPARE(document.expLength(), 0);

        ExperimentTempFile::remove();
        QVERIFY(!ExperimentTempFile::getData(document, login, cardId));
        // A row of the series goes into its own file, never into a new one under the name.
        appendRow(row(1));
        QVERIFY(!ExperimentTempFile::exists());
    }

    // A journal whose header names no session type this program knows is never uploaded as
    // something else: it stays for a later program, and its user is told.
    void unknownSessionTypeStays_data()
    {
        QTest::addColumn<qint32>("type");
        QTest::newRow("unknown") << qint32(ExperimentTypes::UNKNOWN_SCAN);
        QTest::newRow("gap in the types") << qint32(7);
        QTest::newRow("past the types") << qint32(9);
        QTest::newRow("integer limit") << qint32(2147483647);
        QTest::newRow("lowest integer") << qint32(-2147483647 - 1);
    }

    void unknownSessionTypeStays()
    {
        QFETCH(qint32, type);
        const QDateTime start(QDate(2024, 3, 1), QTime(10, 20));
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_2);
        out << QStringLiteral("bob") << qint32(12) << QStringLiteral("Ann Lee") << qint32(1)
            << Birthday << QStringLiteral("A0F3") << start.toUTC() << type << row(0);
        QVERIFY(ba2file(ExperimentTempFile::fileName(), bytes));

        DataFile document;
        QString login;
        int cardId = 0;
        QVERIFY(!ExperimentTempFile::getData(document, login, cardId));
        const QStringList failures = ExperimentTempFile::upload(QStringLiteral("bob"));
        QVERIFY(m_service.calls(QStringLiteral("exp_uploadExperiment")).isEmpty());
        QVERIFY(ExperimentTempFile::exists());
        QCOMPARE(rowsOf(ExperimentTempFile::fileName()), QStringList {row(0)});
        QCOMPARE(failures,
            QStringList {QStringLiteral("The environment series of Ann Lee started %1 was not "
                                        "uploaded: Its session type %2 is unknown. It is kept and "
                                        "sent again at the next start.")
                             .arg(QLocale().toString(start, QLocale::ShortFormat))
                             .arg(type)});
    }

    // The length of a series from the rows' own times, which may be anything.
    void lengthOfRows_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("length");
        QTest::newRow("two rows") << QStringList {"100;1;1", "lbl;900;x", "130;1;1"} << 30;
        QTest::newRow("one row") << QStringList {"100;1;1"} << 0;
        // A clock set back gives no negative length.
        QTest::newRow("backwards") << QStringList {"130;1;1", "100;1;1"} << 0;
        QTest::newRow("extremes") << QStringList {"-9223372036854775808;1;1",
            "9223372036854775807;1;1"}
                                  << 2147483647;
        QTest::newRow("extremes backwards")
            << QStringList {"9223372036854775807;1;1", "-9223372036854775808;1;1"} << 0;
        QTest::newRow("no numbers") << QStringList {"soon;1;1", "later;1;1"} << 0;
        // A row whose time is no number (its text zero bytes) is no sample.
        QTest::newRow("a row of zero characters")
            << QStringList {"1798241456;1;1", QString(14, QChar(0))} << 0;
        QTest::newRow("a row without a time between")
            << QStringList {"100;1;1", ";1;1", "160;1;1"} << 60;
    }

    void lengthOfRows()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, length);
        QCOMPARE(ExperimentTempFile::lengthOf(rows), length);
    }

    // A crash or power cut may cut the last row short or leave zero bytes at the end: the rows
    // before stay, and a note that names the stored document (the Keep at start) goes right
    // behind them, where the next start reads it.
    void tornEndIsLeftOut_data()
    {
        QTest::addColumn<QByteArray>("tear");
        QTest::addColumn<int>("cut");
        QTest::newRow("row cut short") << QByteArray() << 5;
        QTest::newRow("zero bytes") << QByteArray(64, '\0') << 0;
        QTest::newRow("zero bytes, not a whole length") << QByteArray(63, '\0') << 0;
        QTest::newRow("a length past the end") << QByteArray("\x7f\xff\xff\xfe\x00\x31", 6) << 0;
    }

    void tornEndIsLeftOut()
    {
        QFETCH(QByteArray, tear);
        QFETCH(int, cut);
        QVERIFY(startJournal(QStringLiteral("bob")));
        for (int n = 0; n < 3; ++n)
            QVERIFY(appendRow(row(n)));
        journal().reset();
        const QString path = ExperimentTempFile::fileName();
        QFile file(path);
        // A row's record: its length, the string (its length and UTF-16 text), its check.
        const qint64 whole = file.size() - (cut > 0 ? 2 * row(2).size() + 12 : 0);
        QVERIFY(file.resize(file.size() - cut));
        QVERIFY(FileWrite::append(path, tear));
        const QStringList rows
            = cut > 0 ? QStringList({row(0), row(1)}) : QStringList({row(0), row(1), row(2)});
        QCOMPARE(rowsOf(path), rows);

        QVERIFY(ExperimentTempFile::noteStored(path, QStringLiteral("off_3.gmd")));
        ExperimentTempFile::Contents contents;
        QVERIFY(ExperimentTempFile::read(path, contents));
        QCOMPARE(contents.rows, rows);
        QCOMPARE(contents.storedAs, QStringLiteral("off_3.gmd"));
        QCOMPARE(contents.wholeSize, file.size());
        QCOMPARE(file.size(), whole + 12 + 2 * QStringLiteral("stored;off_3.gmd").size());
    }

    // On a full disk a journal that can't start says so and leaves no file; a row that can't
    // be written is cut off again, so the rows before stay readable and the next row, once
    // there is room, follows them.
    void fullDisk()
    {
        QString error;
        bool created = true;
        {
            FullDisk full;
            QVERIFY(full.active());
            created = bool(ExperimentTempFile::create(QStringLiteral("bob"), 12, QString(), 0,
                QDate(), QString(), QDateTime::currentDateTime(), ExperimentTypes::ENVIRONMENT_SCAN,
                &error));
        }
        QVERIFY(!created);
        QVERIFY(!error.isEmpty());
        QVERIFY(!ExperimentTempFile::exists());

        QVERIFY(startJournal(QStringLiteral("bob")));
        QVERIFY(appendRow(row(0)));
        QVERIFY(appendRow(row(1)));
        const qint64 size = QFileInfo(ExperimentTempFile::fileName()).size();
        bool appended = true;
        error.clear();
        {
            // Room for a part of the row only.
            FullDisk full(size + 10);
            QVERIFY(full.active());
            appended = appendRow(row(2), &error);
        }
        QVERIFY(!appended);
        QVERIFY(!error.isEmpty());
        QCOMPARE(QFileInfo(ExperimentTempFile::fileName()).size(), size);
        QVERIFY(appendRow(row(3)));
        QCOMPARE(rowsOf(ExperimentTempFile::fileName()), QStringList({row(0), row(1), row(3)}));
    }

    // A row written only in part while cutting it off fails too (a device that fails
    // truncates): nothing is appended behind the tear. The journal is written anew with its
    // whole rows; where that can't be written either, it takes nothing until it can. The note
    // of the stored document then reads back behind every row written.
    void failedCutBackAppendsNothingBehindTheTear_data()
    {
        QTest::addColumn<bool>("renewable");
        QTest::newRow("written anew") << true;
        QTest::newRow("written anew later") << false;
    }

    void failedCutBackAppendsNothingBehindTheTear()
    {
        QFETCH(bool, renewable);
        QVERIFY(startJournal(QStringLiteral("bob")));
        QVERIFY(appendRow(row(0)));
        QVERIFY(appendRow(row(1)));
        const QString path = ExperimentTempFile::fileName();
        const QString replacement = path + QStringLiteral(".new");
        const auto cleanUp = qScopeGuard([&replacement] {
            FileWrite::setCutFailure(QString());
            QDir().rmdir(replacement);
        });
        if (!renewable)
            QVERIFY(QDir().mkdir(replacement));
        FileWrite::setCutFailure(QStringLiteral("Input/output error"));
        bool appended = true;
        {
            FullDisk full(QFileInfo(path).size() + 10);
            QVERIFY(full.active());
            appended = appendRow(row(2));
        }
        QVERIFY(!appended);
        if (!renewable) {
            const QByteArray torn = file2ba(path);
            QVERIFY(!appendRow(row(3)));
            QCOMPARE(file2ba(path), torn);
            QVERIFY(QDir().rmdir(replacement));
        }
        FileWrite::setCutFailure(QString());
        QVERIFY(appendRow(row(4)));
        QCOMPARE(rowsOf(path), QStringList({row(0), row(1), row(4)}));
        QVERIFY(ExperimentTempFile::noteStored(*journal(), QStringLiteral("off_5.gmd")));
        ExperimentTempFile::Contents contents;
        QVERIFY(ExperimentTempFile::read(path, contents));
        QCOMPARE(contents.storedAs, QStringLiteral("off_5.gmd"));
        QCOMPARE(contents.wholeSize, QFileInfo(path).size());
        // The series' own journal is the one written anew.
        ExperimentTempFile::remove(journal());
        QVERIFY(!QFile::exists(path));
    }

    // A series whose program is killed while it writes keeps every row it completed.
    void killedWriterLosesNoCompleteRow()
    {
        QProcess writer;
        writer.setProgram(QCoreApplication::applicationFilePath());
        writer.setArguments({QLatin1String(WriterArgument)});
        writer.start();
        QVERIFY(writer.waitForStarted());
        QByteArray output;
        while (output.count('\n') < 300 && writer.state() == QProcess::Running) {
            writer.waitForReadyRead(TestSupport::PatienceMs);
            output += writer.readAllStandardOutput();
        }
        writer.kill();
        QVERIFY(writer.waitForFinished());
        output += writer.readAllStandardOutput();
        const QList<QByteArray> reported = output.split('\n');
        int written = -1;
        for (const QByteArray& line : reported) {
            if (!line.isEmpty())
                written = line.toInt();
        }
        QVERIFY2(written >= 299, output.right(200).constData());

        const QStringList rows = rowsOf(ExperimentTempFile::fileName());
        // Every reported row is there, in order; at most the one being written follows.
        QVERIFY(rows.size() >= written + 1);
        QVERIFY(rows.size() <= written + 2);
        for (int n = 0; n < rows.size(); ++n)
            QCOMPARE(rows.at(n), row(n));
    }

    void startupUpload_data()
    {
        QTest::addColumn<QString>("recordedBy");
        QTest::addColumn<QString>("loggedIn");
        QTest::addColumn<int>("rows");
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<int>("calls");
        QTest::addColumn<bool>("kept");
        // What the user is told: nothing, why it was not taken, or whose it is.
        QTest::addColumn<QString>("told");
        const FakeReply accepted = FakeReply::ofResult(0);
        QTest::newRow("sent to its account") << "bob"
                                             << "bob" << 3 << accepted << 1 << false << "";
        QTest::newRow("refused, kept for next time")
            << "bob"
            << "bob" << 3 << FakeReply::ofResult(4) << 1 << true << "was not uploaded";
        QTest::newRow("service down, kept")
            << "bob"
            << "bob" << 3 << FakeReply::ofError(-32000, "down") << 1 << true << "was not uploaded";
        QTest::newRow("another account's")
            << "alice"
            << "bob" << 3 << accepted << 0 << true
            << "was recorded under the login alice. It is kept and uploaded when alice logs in.";
        QTest::newRow("no login") << "bob"
                                  << "" << 3 << accepted << 0 << true << "";
        // Offered as an offline session at start instead.
        QTest::newRow("recorded without a login") << ""
                                                  << "bob" << 3 << accepted << 0 << true << "";
        QTest::newRow("no rows: deleted unsent") << "alice"
                                                 << "bob" << 0 << accepted << 0 << false << "";
    }

    void startupUpload()
    {
        QFETCH(QString, recordedBy);
        QFETCH(QString, loggedIn);
        QFETCH(int, rows);
        QFETCH(FakeReply, reply);
        QFETCH(int, calls);
        QFETCH(bool, kept);
        QFETCH(QString, told);
        QVERIFY(startJournal(recordedBy));
        for (int n = 0; n < rows; ++n)
            QVERIFY(appendRow(row(n * 10)));
        m_service.addReply(QStringLiteral("exp_uploadExperiment"), reply);
        const QStringList failures = ExperimentTempFile::upload(loggedIn);
        const QList<FakeRequest> sent = m_service.calls(QStringLiteral("exp_uploadExperiment"));
        QCOMPARE(sent.size(), calls);
        QCOMPARE(ExperimentTempFile::exists(), kept);
        QCOMPARE(failures.size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QVERIFY2(failures.first().contains(told), qPrintable(failures.first()));
        if (calls > 0) {
            const QJsonObject params = sent.first().params;
            QCOMPARE(params.value("cardid").toInt(), 12);
            QCOMPARE(params.value("exptype").toInt(), 1);
            QCOMPARE(params.value("explength").toInt(), 20);
            QCOMPARE(params.value("expdata").toString(),
                QStringLiteral("!expdatasplitter!%1!expdatasplitter!%2!expdatasplitter!%3")
                    .arg(row(0), row(10), row(20)));
        }
        m_service.clearRequests();
    }

    // A journal goes only when the service answers that it took it; with any other answer it
    // stays for the next start, and the user is told which series and why.
    void startupUploadNotTaken_data()
    {
        QTest::addColumn<int>("answer");
        const QList<BadAnswers::Case> cases = BadAnswers::cases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(cases.at(i).name) << i;
    }

    void startupUploadNotTaken()
    {
        QFETCH(int, answer);
        RemoteContentSource::setBlockingTimeout(300);
        const BadAnswers::Case bad = BadAnswers::cases().at(answer);
        const QDateTime start(QDate(2024, 3, 1), QTime(10, 20));
        QVERIFY(startJournal(QStringLiteral("bob"), start));
        QVERIFY(appendRow(row(0)));
        BadAnswers::script(m_service, QStringLiteral("exp_uploadExperiment"), bad.replies);
        const QStringList failures = ExperimentTempFile::upload(QStringLiteral("bob"));
        QVERIFY(!m_service.calls(QStringLiteral("exp_uploadExperiment")).isEmpty());
        QVERIFY(ExperimentTempFile::exists());
        QCOMPARE(rowsOf(ExperimentTempFile::fileName()), QStringList {row(0)});
        QCOMPARE(failures,
            QStringList {QStringLiteral("The environment series of Ann Lee started %1 was not "
                                        "uploaded: %2 It is kept and sent again at the next start.")
                             .arg(QLocale().toString(start, QLocale::ShortFormat),
                                 BadAnswers::reason(bad))});
    }

    // A new series keeps the journal that still waits for its upload, and the series before
    // goes on writing into its own journal under the name it waits with; the start-up upload
    // sends each journal to its own account.
    void waitingJournalIsKept()
    {
        ExperimentTempFile::Journal alice = newJournal(QStringLiteral("alice"));
        QVERIFY(alice);
        QVERIFY(ExperimentTempFile::append(*alice, row(0)));
        QVERIFY(ExperimentTempFile::append(*alice, row(5)));
        QVERIFY(startJournal(QStringLiteral("bob")));
        QVERIFY(appendRow(row(7)));
        QVERIFY(ExperimentTempFile::append(*alice, row(6)));

        const QStringList kept = ExperimentTempFile::keptJournals();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(QFileInfo(kept.first()).fileName(), QStringLiteral("tmpdata_0.tmp"));
        QCOMPARE(rowsOf(kept.first()), QStringList({row(0), row(5), row(6)}));
        QCOMPARE(rowsOf(ExperimentTempFile::fileName()), QStringList({row(7)}));

        // A journal without rows is simply replaced; one with rows never replaces another.
        QVERIFY(startJournal(QStringLiteral("carol")));
        QVERIFY(startJournal(QStringLiteral("dave")));
        QCOMPARE(ExperimentTempFile::keptJournals().size(), 2);
        QCOMPARE(rowsOf(kept.first()), QStringList({row(0), row(5), row(6)}));

        ExperimentTempFile::upload(QStringLiteral("alice"));
        const QList<FakeRequest> sent = m_service.calls(QStringLiteral("exp_uploadExperiment"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().params.value("explength").toInt(), 6);
        QVERIFY(!QFile::exists(kept.first()));
        // Bob's journal waits for bob; the empty one of dave is gone.
        QCOMPARE(ExperimentTempFile::keptJournals().size(), 1);
        QVERIFY(!ExperimentTempFile::exists());
    }

    // A series of an account stored as its document (kept for the upload page) and killed
    // before its journal went: the start-up upload does not send it a second time. Its
    // journal goes; only a store that was cut short (the name taken, nothing written) leaves
    // the journal to be sent, and the name taken goes.
    void storedSeriesIsNotSentAgain_data()
    {
        QTest::addColumn<int>("document"); // 0 written, 1 its name taken, 2 gone (uploaded)
        QTest::addColumn<int>("calls");
        QTest::newRow("document written") << 0 << 0;
        QTest::newRow("name taken, nothing written") << 1 << 1;
        QTest::newRow("document uploaded") << 2 << 0;
    }

    void storedSeriesIsNotSentAgain()
    {
        QFETCH(int, document);
        QFETCH(int, calls);
        QVERIFY(startJournal(QStringLiteral("bob")));
        QVERIFY(appendRow(row(0)));
        QVERIFY(appendRow(row(10)));
        const QString path
            = FileWrite::reserveNumbered(checkLocalDirectory(QStringLiteral("cache")),
                QStringLiteral("off_"), QStringLiteral("gmd"));
        QVERIFY(!path.isEmpty());
        QVERIFY(ExperimentTempFile::noteStored(*journal(), path));
        if (document == 0) {
            DataFile stored;
            QString login;
            int cardId = 0;
            QVERIFY(ExperimentTempFile::getData(stored, login, cardId));
            QCOMPARE(rowsOf(ExperimentTempFile::fileName()), QStringList({row(0), row(10)}));
            stored.setFileName(path);
            QVERIFY(stored.saveFile());
        } else if (document == 2) {
            QVERIFY(QFile::remove(path));
        }
        journal().reset();

        QVERIFY(ExperimentTempFile::upload(QStringLiteral("bob")).isEmpty());
        QCOMPARE(m_service.calls(QStringLiteral("exp_uploadExperiment")).size(), calls);
        QVERIFY(!ExperimentTempFile::exists());
        QCOMPARE(QFile::exists(path), document == 0);
        QFile::remove(path);
    }

    // A series removes its own journal, under whatever name it waits by then, and no other.
    void onlyItsOwnSeriesRemovesTheJournal()
    {
        ExperimentTempFile::Journal first = newJournal(QStringLiteral("bob"));
        QVERIFY(first);
        QVERIFY(ExperimentTempFile::append(*first, row(0)));
        ExperimentTempFile::Journal second = newJournal(QStringLiteral("bob"));
        QVERIFY(second);
        QCOMPARE(ExperimentTempFile::keptJournals().size(), 1);
        ExperimentTempFile::remove(first);
        QVERIFY(!first);
        QVERIFY(ExperimentTempFile::keptJournals().isEmpty());
        QVERIFY(ExperimentTempFile::exists());
        ExperimentTempFile::remove(second);
        QVERIFY(!ExperimentTempFile::exists());
    }

private:
    FakeService m_service;
};

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], WriterArgument) == 0) {
        // The parent's environment, folders and names: the same journal.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("Serantis"));
        QCoreApplication::setOrganizationDomain(QStringLiteral("serantis.com"));
        QCoreApplication app(argc, argv);
        return writeJournal();
    }
    TestSupport::prepareEnvironment(argv[0]);
    QCoreApplication app(argc, argv);
    TestExperimentTempFile test;
    QTEST_SET_MAIN_SOURCE_PATH
    return TestSupport::run(&test, argc, argv);
}

#include "tst_experimenttempfile.moc"

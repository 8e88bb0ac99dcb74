#include "app/datafolderlock.h"
#include "app/deployment.h"
#include "app/filewrite.h"
#include "app/journalrecord.h"
#include "app/utils.h"
#include "capture/capturetimes.h"
#include "capture/experimenttempfile.h"
#include "capture/interruptedsessionprompt.h"
#include "capture/interruptedsessions.h"
#include "capture/offlinedocuments.h"
#include "capture/scanner.h"
#include "document/datafile.h"
#include "document/offlinefingercache.h"
#include "lists/uploadmodel.h"
#include "lists/uploadwidget.h"
#include "modalwatcher.h"
#include "scannertestsupport.h"
#include "servertestsupport.h"

#include "fulldisk.h"
#include "testsupport.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <map>
#include <memory>

using namespace ServerTestSupport;
using namespace ScannerTestSupport;

namespace {
const char* const SessionArgument = "--offline-session";
const char* const HoldArgument = "--hold-data-folder";
const QString Upload = QStringLiteral("exp_uploadExperiment");
const QDate Birthday(1975, 11, 2);
// How much of a journal's part was written: all of it but its last byte; all of it, and then
// zero bytes.
constexpr int AllButOne = -1;
constexpr int Whole = -2;

// A number of bytes written, for a row's name.
const char* bytes(int written)
{
    static QByteArray name;
    name = written == AllButOne ? QByteArray("all but one") : QByteArray::number(written);
    return name.constData();
}

QString cacheFolder()
{
    return checkLocalDirectory(QStringLiteral("cache"));
}

QStringList cacheFiles(const QString& pattern)
{
    return QDir(cacheFolder()).entryList({pattern}, QDir::Files, QDir::Name);
}

void report(const QByteArray& line)
{
    QFile out;
    out.open(stdout, QIODevice::WriteOnly);
    out.write(line + '\n');
    out.flush();
}

void report(int count)
{
    report(QByteArray::number(count));
}

// The child process: an offline session on the emulated camera that reports each finger taken
// (or each data row of a series) on its output and goes on until it is killed. A full scan
// stops taking fingers at the given count, and is then saved offline when asked.
int runSession(const QString& kind, int fingers, bool save)
{
    ServerTestSupport::prepare();
    if (!connectEmulator())
        return 2;
    Scanner scanner;
    scanner.setOffline(true);
    scanner.setUserName(QStringLiteral("Eva Lind"));
    scanner.setUserSex(1);
    scanner.setUserBirthday(Birthday);
    if (kind == QLatin1String("series")) {
        scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
        scanner.captureTimes()->setCaptureDelayTime(100);
        scanner.captureTimes()->setNumSkipTime(100);
        QObject::connect(&scanner, &Scanner::imageReceived, &scanner,
            [&scanner] { report(scanner.dataRowCount()); });
        scanner.startSerie(100, 0);
        return QCoreApplication::exec();
    }
    scanner.startExperiment(ExperimentTypes::FULL_SCAN);
    for (;;) {
        if (!QTest::qWaitFor([&scanner] { return scanner.canScan(); }, TestSupport::PatienceMs))
            return 3;
        if (scanner.offlineCache()->count() < fingers && !capture(scanner))
            return 4;
        const int taken = scanner.offlineCache()->count();
        if (taken == fingers) {
            QSignalSpy stored(&scanner, &Scanner::endCalculate);
            if (save)
                scanner.calculate();
            if (save && (stored.count() != 1 || stored.first().at(0).toBool()))
                return 5;
            report(taken);
            return QCoreApplication::exec();
        }
        report(taken);
    }
}

// Where each part of a journal begins, its magic number and header first and then each record
// (its length, its contents and its check), and where the last one ends.
QList<qint64> journalParts(const QByteArray& bytes)
{
    if (!bytes.startsWith("GLJ2") && !bytes.startsWith("GLS3"))
        return {};
    QList<qint64> parts {0};
    qint64 at = 4;
    while (at < bytes.size()) {
        if (at + 4 > bytes.size())
            return {};
        at += 8 + qFromBigEndian<quint32>(bytes.constData() + at);
        if (at > bytes.size())
            return {};
        parts.append(at);
    }
    return parts;
}

// A record of a finger journal: its kind and one number.
QByteArray fingerJournalRecord(qint32 kind, qint32 value)
{
    QByteArray contents;
    QDataStream out(&contents, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_2);
    out << kind << value;
    return JournalRecord::frame(contents);
}

// The records of an offline data text: the fields of each.
QList<QStringList> records(const QString& text)
{
    QList<QStringList> fields;
    const QStringList parts = text.split(OfflineFingerCache::RecordSeparator, Qt::SkipEmptyParts);
    for (const QString& part : parts)
        fields.append(part.split(QStringLiteral("!expdatasplitter_int!")));
    return fields;
}
} // namespace

// A program killed in the middle of an offline session: the next start offers what it had
// taken, and kept it is an offline session like any other that uploads whole.
class TestInterruptedSessions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        QVERIFY(startSessionService(m_service));
        // The upload page lists the sessions of the documents' download source.
        ContentSourceManager::init();
        ContentSourceManager::instance()->setLoginPass(QStringLiteral("bob"), QStringLiteral("h"));
    }

    void cleanupTestCase() { stopSessionServices(); }

    void init()
    {
        m_service.clearRequests();
        m_service.clearReplies();
        for (const QString& name : QDir(cacheFolder()).entryList(QDir::Files))
            QFile::remove(cacheFolder() + name);
    }

    // Killed after three fingers (or some rows) the session is offered at the next start, kept
    // as an offline session, and its upload carries every finger or row the killed program
    // reported; once the upload was accepted nothing of it stays in the cache folder.
    void killedSessionIsOfferedKeptAndUploaded_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("taken");
        QTest::newRow("full scan after three fingers") << "full" << 3;
        QTest::newRow("environment series") << "series" << 4;
    }

    void killedSessionIsOfferedKeptAndUploaded()
    {
        QFETCH(QString, kind);
        QFETCH(int, taken);
        const int reported = runAndKill(kind, taken);
        QVERIFY(reported >= taken);
        // A capture screen opened meanwhile spares the pictures of the session not done with.
        {
            OfflineFingerCache screen;
        }

        const QList<InterruptedSessions::Session> found = InterruptedSessions::find();
        QCOMPARE(found.size(), 1);
        const InterruptedSessions::Session session = found.first();
        QCOMPARE(session.userName, QStringLiteral("Eva Lind"));
        QCOMPARE(session.series, kind == QLatin1String("series"));
        // Everything reported is there; at most the one being taken at the kill follows.
        QVERIFY2(session.count >= reported && session.count <= reported + 1,
            qPrintable(QStringLiteral("%1 of %2").arg(session.count).arg(reported)));
        QList<QByteArray> pictures;
        for (const QString& name : cacheFiles(QStringLiteral("off_finger_*.png")))
            pictures.append(file2ba(cacheFolder() + name));

        // The start asks, and the user keeps it.
        QString asked;
        whenModal<QMessageBox>([&asked](QMessageBox* box) {
            asked = box->text();
            box->findChild<QPushButton*>(QStringLiteral("KeepButton"))->click();
        });
        QCOMPARE(InterruptedSessionPrompt::run(nullptr), 1);
        QVERIFY2(asked.contains(QStringLiteral("Eva Lind")), qPrintable(asked));
        QVERIFY2(asked.contains(QString::number(session.count)), qPrintable(asked));
        QVERIFY(InterruptedSessions::find().isEmpty());
        QCOMPARE(cacheFiles(QStringLiteral("off_*.gmd")), QStringList {"off_0.gmd"});
        QVERIFY(!ExperimentTempFile::exists());

        QVERIFY(uploadListed(1));
        const QList<FakeRequest> sent = m_service.calls(Upload);
        QCOMPARE(sent.size(), 1);
        const QJsonObject params = sent.first().params;
        const QList<QStringList> uploaded = records(params.value("expdata").toString());
        QCOMPARE(uploaded.size(), session.count);
        if (session.series) {
            QCOMPARE(params.value("exptype").toInt(), int(ExperimentTypes::ENVIRONMENT_SCAN));
            for (const QStringList& row : uploaded)
                QCOMPARE(row.first().split(QLatin1Char(';')).size(), 3);
        } else {
            QCOMPARE(params.value("exptype").toInt(), int(ExperimentTypes::FULL_SCAN));
            QCOMPARE(pictures.size(), session.count);
            // The fingers in their order, each with the picture the killed program wrote.
            for (int finger = 0; finger < uploaded.size(); ++finger) {
                QCOMPARE(uploaded.at(finger).at(0), QString::number(finger));
                QCOMPARE(QByteArray::fromBase64(uploaded.at(finger).at(3).toLatin1()),
                    pictures.at(finger));
            }
        }
        // Accepted: the session, its pictures and its journal are gone.
        QCOMPARE(cacheFiles(QStringLiteral("off_*")), QStringList());
    }

    // A kill at each step of keeping a session: once its document's name was taken, once the
    // journal named it, once the document was written (a series' journal goes after that). The
    // next start offers the session only while its document is not written, takes away the
    // name taken for nothing, and the session is stored once and uploaded once.
    void killWhileKeepingStoresOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("offered");
        for (const char* kind : {"full", "series"}) {
            QTest::addRow("%s, name taken", kind) << kind << 0 << true;
            QTest::addRow("%s, named in the journal", kind) << kind << 1 << true;
            QTest::addRow("%s, document written", kind) << kind << 2 << false;
        }
    }

    void killWhileKeepingStoresOnce()
    {
        QFETCH(QString, kind);
        QFETCH(int, step);
        QFETCH(bool, offered);
        const bool series = kind == QLatin1String("series");
        runAndKill(kind, series ? 2 : 1);
        const QList<InterruptedSessions::Session> found = InterruptedSessions::find();
        QCOMPARE(found.size(), 1);
        const QString journal = found.first().journal;
        const auto note = [&journal, series](const QString& document) {
            return series ? ExperimentTempFile::noteStored(journal, document)
                          : OfflineFingerCache::markSaved(journal, document);
        };
        if (step < 2) {
            const QString reserved = FileWrite::reserveNumbered(
                cacheFolder(), QStringLiteral("off_"), QStringLiteral("gmd"));
            QVERIFY(!reserved.isEmpty());
            QVERIFY(step == 0 || note(reserved));
        } else {
            const QString before = journal + QStringLiteral(".before");
            QVERIFY(QFile::copy(journal, before));
            QString document;
            QVERIFY(InterruptedSessions::keep(found.first(), &document, nullptr));
            QFile::remove(journal);
            QVERIFY(QFile::rename(before, journal));
            QVERIFY(note(document));
        }

        if (offered) {
            whenModal<QMessageBox>([](QMessageBox* box) {
                box->findChild<QPushButton*>(QStringLiteral("KeepButton"))->click();
            });
        }
        QCOMPARE(InterruptedSessionPrompt::run(nullptr), offered ? 1 : 0);
        const QStringList documents = cacheFiles(QStringLiteral("off_*.gmd"));
        QCOMPARE(documents.size(), 1);
        DataFile stored;
        QVERIFY(stored.load(cacheFolder() + documents.first()));
        QCOMPARE(stored.userName(), QStringLiteral("Eva Lind"));
        QCOMPARE(InterruptedSessionPrompt::run(nullptr), 0);

        QVERIFY(uploadListed(1));
        QCOMPARE(m_service.calls(Upload).size(), 1);
        QCOMPARE(cacheFiles(QStringLiteral("off_*")), QStringList());
        QVERIFY(ExperimentTempFile::allJournals().isEmpty());
    }

    // A power cut may leave the journal's last append cut short or the file's new length zero
    // bytes from wherever the page it falls in begins: its header, a finger's record, a finger
    // removed, every finger relabelled, the note of the Keep at start that names the document,
    // the note of the offline save, or a series' header or row. Whatever tore, the records
    // whole before the tear are offered once and stored once, the upload takes them once with
    // no finger moved or removed that the user did not remove and no length that was not
    // recorded, and then nothing of the session stays; a journal without a whole finger or row
    // goes at the first start.
    void tornJournalIsOfferedOnce_data()
    {
        // How the journal came to be: a program killed after three fingers, then kept at a
        // start, or saved offline by the program before the kill; killed after three fingers
        // and the second removed, or every finger made the right ring finger; a series killed
        // after four rows.
        QTest::addColumn<QString>("made");
        // The part torn: 0 the header, then each record; -1 the last record.
        QTest::addColumn<int>("part");
        // The bytes of it that were written; AllButOne, or Whole with zero bytes after it.
        QTest::addColumn<int>("written");
        // The rest of the torn part zero bytes rather than missing.
        QTest::addColumn<bool>("zeroed");
        // The fingers or rows offered; -1 every row of the series.
        QTest::addColumn<int>("offered");
        QTest::newRow("zero bytes after three fingers") << "killed" << 3 << Whole << false << 3;
        for (int written : {0, 1, 3, 6, 40, AllButOne})
            QTest::addRow("header, %s", bytes(written)) << "killed" << 0 << written << false << 0;
        for (int written : {6, 10, 40, AllButOne})
            QTest::addRow("header, %s and zero bytes", bytes(written))
                << "killed" << 0 << written << true << 0;
        QTest::newRow("header alone") << "killed" << 1 << 0 << false << 0;
        for (int finger = 1; finger <= 3; ++finger) {
            for (int written : {1, 3, 6, 40, AllButOne})
                QTest::addRow("finger %d, %s", finger, bytes(written))
                    << "killed" << finger << written << false << finger - 1;
        }
        for (int finger : {2, 3}) {
            for (int written : {1, 6, 10, 40, AllButOne})
                QTest::addRow("finger %d, %s and zero bytes", finger, bytes(written))
                    << "killed" << finger << written << true << finger - 1;
        }
        for (const char* made : {"kept", "saved"}) {
            for (int written : {1, 3, 6, 12, AllButOne})
                QTest::addRow("%s note, %s", made, bytes(written))
                    << made << 4 << written << false << 3;
            for (int written : {1, 6, 12, AllButOne})
                QTest::addRow("%s note, %s and zero bytes", made, bytes(written))
                    << made << 4 << written << true << 3;
        }
        // The record's number begins at its ninth byte.
        for (const char* made : {"removed", "relabelled"}) {
            QTest::addRow("%s, whole", made)
                << made << 4 << Whole << false << (qstrcmp(made, "removed") == 0 ? 2 : 3);
            for (int written : {1, 6, 8, 10, 14, AllButOne}) {
                for (bool zeroed : {false, true}) {
                    QTest::addRow("%s, %s%s", made, bytes(written), zeroed ? " and zero bytes" : "")
                        << made << 4 << written << zeroed << 3;
                }
            }
        }
        QTest::newRow("series, zero bytes after its rows")
            << "series" << -1 << Whole << false << -1;
        for (int written : {1, 3, 6, 10, 40, AllButOne}) {
            for (bool zeroed : {false, true}) {
                QTest::addRow(
                    "series header, %s%s", bytes(written), zeroed ? " and zero bytes" : "")
                    << "series" << 0 << written << zeroed << 0;
            }
        }
        // A row's text begins at its ninth byte.
        for (int part : {1, 2}) {
            for (int written : {1, 6, 8, 10, AllButOne}) {
                for (bool zeroed : {false, true}) {
                    QTest::addRow("series row %d, %s%s", part, bytes(written),
                        zeroed ? " and zero bytes" : "")
                        << "series" << part << written << zeroed << part - 1;
                }
            }
        }
    }

    void tornJournalIsOfferedOnce()
    {
        QFETCH(QString, made);
        QFETCH(int, part);
        QFETCH(int, written);
        QFETCH(bool, zeroed);
        QFETCH(int, offered);
        QVERIFY(restore(made));
        const bool series = made == QLatin1String("series");
        const QStringList journals
            = series ? ExperimentTempFile::allJournals() : OfflineFingerCache::journalFiles();
        QCOMPARE(journals.size(), 1);
        const QString journal = journals.first();
        QByteArray bytes = file2ba(journal);
        const QList<qint64> parts = journalParts(bytes);
        if (series)
            QVERIFY(parts.size() >= 6);
        else
            QCOMPARE(parts.size(), made == QLatin1String("killed") ? 5 : 6);
        if (part < 0)
            part = parts.size() - 2;
        if (offered < 0)
            offered = parts.size() - 2;
        const qint64 begin = parts.at(part);
        const qint64 size = parts.at(part + 1) - begin;
        const qint64 kept = written == Whole ? size : written == AllButOne ? size - 1 : written;
        QVERIFY(kept <= size);
        bytes.truncate(int(begin + kept));
        if (written == Whole)
            bytes.append(64, '\0');
        if (zeroed)
            bytes.append(int(size - kept), '\0');
        QVERIFY(FileWrite::write(journal, bytes));
        // A note is written before its document: the document is still the empty file its name
        // was taken with.
        const QStringList documents = cacheFiles(QStringLiteral("off_*.gmd"));
        for (const QString& document : documents)
            QVERIFY(QFile(cacheFolder() + document).resize(0));
        QMap<int, QByteArray> pictures;
        const QRegularExpression index(QStringLiteral("_(\\d+)\\.png$"));
        for (const QString& name : cacheFiles(QStringLiteral("off_finger_*.png")))
            pictures.insert(index.match(name).captured(1).toInt(), file2ba(cacheFolder() + name));
        QCOMPARE(pictures.size(), series ? 0 : 3);

        QStringList asked;
        for (int start = 0; start < 3; ++start)
            asked += startKeeping();
        QCOMPARE(asked.size(), offered > 0 ? 1 : 0);
        if (offered > 0) {
            const QString count = series ? QStringLiteral("samples recorded: %1")
                                         : QStringLiteral("fingers taken: %1");
            QVERIFY2(asked.first().contains(count.arg(offered)), qPrintable(asked.first()));
        }
        QCOMPARE(cacheFiles(QStringLiteral("off_*.gmd")).size(), offered > 0 ? 1 : 0);

        QVERIFY(uploadListed(offered > 0 ? 1 : 0));
        const QList<FakeRequest> sent = m_service.calls(Upload);
        QCOMPARE(sent.size(), offered > 0 ? 1 : 0);
        if (offered > 0) {
            const QJsonObject params = sent.first().params;
            const QList<QStringList> uploaded = records(params.value("expdata").toString());
            QCOMPARE(uploaded.size(), offered);
            if (series) {
                // The length is that of the rows uploaded.
                const auto time = [](const QStringList& row) {
                    return row.first().section(QLatin1Char(';'), 0, 0).toLongLong();
                };
                for (const QStringList& row : uploaded)
                    QVERIFY2(time(row) > 1000000000, qPrintable(row.join(QLatin1Char('|'))));
                QCOMPARE(params.value("explength").toInt(),
                    int(time(uploaded.last()) - time(uploaded.first())));
            } else {
                QCOMPARE(params.value("explength").toInt(), 0);
                // The fingers the user kept, each with its own picture and number.
                QList<int> indexes;
                for (int n = 0; n < 3 && indexes.size() < offered; ++n) {
                    if (!(made == QLatin1String("removed") && offered == 2 && n == 1))
                        indexes.append(n);
                }
                const bool relabelled = made == QLatin1String("relabelled") && written == Whole;
                for (int n = 0; n < offered; ++n) {
                    QCOMPARE(uploaded.at(n).at(0), QString::number(relabelled ? 3 : indexes.at(n)));
                    QCOMPARE(QByteArray::fromBase64(uploaded.at(n).at(3).toLatin1()),
                        pictures.value(indexes.at(n)));
                }
            }
        }
        QCOMPARE(cacheFiles(QStringLiteral("off_*")), QStringList());
        QVERIFY(ExperimentTempFile::allJournals().isEmpty());
    }

    // A finger whose journal record is written only in part while cutting it off fails too (a
    // device that fails truncates): nothing is appended behind the tear. The session goes on in
    // a journal written anew; where that can't be written either, no finger is taken (the
    // journal named) until it can. Saved, the session is offered no more and uploaded once
    // with every finger; killed, every finger taken is offered.
    void failedCutBackLosesNothing_data()
    {
        QTest::addColumn<bool>("renewable");
        QTest::addColumn<bool>("saved");
        QTest::newRow("written anew, saved") << true << true;
        QTest::newRow("written anew, killed") << true << false;
        QTest::newRow("written anew later, saved") << false << true;
        QTest::newRow("written anew later, killed") << false << false;
    }

    void failedCutBackLosesNothing()
    {
        QFETCH(bool, renewable);
        QFETCH(bool, saved);
        auto cache = std::make_unique<OfflineFingerCache>();
        OfflineFingerCache::SessionInfo session;
        session.type = ExperimentTypes::FULL_SCAN;
        session.userName = QStringLiteral("Eva Lind");
        session.startTime = QDateTime::currentDateTimeUtc();
        QVERIFY(cache->startJournal(session));
        // Records larger than the pictures: a full disk that takes a picture but not a record.
        const QString extra(1000, QLatin1Char('x'));
        const auto take = [&cache, &extra](int finger, QString* error = nullptr) {
            QImage picture(8, 8, QImage::Format_Grayscale8);
            picture.fill(20 + finger);
            return cache->addFile(finger, FingerType::Type(finger), nullptr, picture, extra, error);
        };
        QVERIFY(take(0));
        QVERIFY(take(1));
        const QString journal = cache->journalFileName();
        const QString replacement = journal + QStringLiteral(".new");
        if (!renewable)
            QVERIFY(QDir().mkdir(replacement));
        const auto cleanUp = qScopeGuard([&replacement] {
            FileWrite::setCutFailure(QString());
            QDir().rmdir(replacement);
        });
        FileWrite::setCutFailure(QStringLiteral("Input/output error"));
        bool taken = true;
        {
            FullDisk full(QFileInfo(journal).size() + 10);
            QVERIFY(full.active());
            taken = take(2);
        }
        QVERIFY(!taken);
        QCOMPARE(cache->journalUnsure(), !renewable);
        if (!renewable) {
            const QByteArray torn = file2ba(journal);
            QString error;
            QVERIFY(!take(2, &error));
            QVERIFY2(error.contains(QFileInfo(journal).fileName()), qPrintable(error));
            QCOMPARE(file2ba(journal), torn);
            QVERIFY(QDir().rmdir(replacement));
        }
        FileWrite::setCutFailure(QString());
        for (int finger = 2; finger < FingerType::Count - 1; ++finger)
            QVERIFY(take(finger));
        QVERIFY(!cache->journalUnsure());
        QCOMPARE(cache->count(), 9);
        QMap<int, QByteArray> pictures;
        for (int finger = 0; finger < 9; ++finger)
            pictures.insert(finger, file2ba(cache->getFingerFileName(finger)));

        if (saved) {
            DataFile document;
            document.setUserName(session.userName);
            document.setExpType(ExperimentTypes::FULL_SCAN);
            document.setIsOffline(true);
            document.setCreated(session.startTime);
            document.setModified(session.startTime);
            document.setOfflineDataString(cache->getOfflineString());
            bool noted = false;
            QString failed;
            QString cause;
            const QString path = OfflineDocuments::save(
                document, [&cache](const QString& name) { return cache->noteSaving(name); }, &noted,
                &failed, &cause);
            QVERIFY2(!path.isEmpty(), qPrintable(cause));
            QVERIFY(noted);
            QVERIFY(cache->handOver(path));
            cache.reset();
        } else {
            // Killed: the cache's own ending does not run.
            QTemporaryDir left;
            QVERIFY(copyFiles(cacheFolder(), left.path() + QLatin1Char('/')));
            cache.reset();
            QVERIFY(copyFiles(left.path() + QLatin1Char('/'), cacheFolder()));
        }

        QStringList asked;
        for (int start = 0; start < 3; ++start)
            asked += startKeeping();
        QCOMPARE(asked.size(), saved ? 0 : 1);
        if (!saved)
            QVERIFY2(asked.first().contains(QStringLiteral("fingers taken: 9")),
                qPrintable(asked.first()));
        QCOMPARE(cacheFiles(QStringLiteral("off_*.gmd")).size(), 1);
        QVERIFY(uploadListed(1));
        const QList<FakeRequest> sent = m_service.calls(Upload);
        QCOMPARE(sent.size(), 1);
        const QList<QStringList> uploaded
            = records(sent.first().params.value("expdata").toString());
        QCOMPARE(uploaded.size(), 9);
        for (int finger = 0; finger < 9; ++finger) {
            QCOMPARE(uploaded.at(finger).at(0), QString::number(finger));
            QCOMPARE(QByteArray::fromBase64(uploaded.at(finger).at(3).toLatin1()),
                pictures.value(finger));
        }
        QCOMPARE(cacheFiles(QStringLiteral("off_*")), QStringList());
    }

    // A dead program's process id may belong to any process now (after a reboot, say): only a
    // program that holds the data folder keeps its journal from the offer.
    void journalOfAProcessThatHoldsNoFolderIsOffered()
    {
        runAndKill(QStringLiteral("full"), 1);
        const QStringList journals = OfflineFingerCache::journalFiles();
        QCOMPARE(journals.size(), 1);
        // Process 1 always runs, and is no program of this folder.
        QString journal = renamedToProcess(journals.first(), 1);
        QCOMPARE(InterruptedSessions::find().size(), 1);

        QProcess holder;
        holder.setProgram(QCoreApplication::applicationFilePath());
        holder.setArguments({QLatin1String(HoldArgument)});
        holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        holder.start();
        QVERIFY(holder.waitForReadyRead(TestSupport::PatienceMs));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));
        journal = renamedToProcess(journal, holder.processId());
        QVERIFY(InterruptedSessions::find().isEmpty());
        // Its lock stays behind when it is killed, and names nobody then.
        holder.kill();
        holder.waitForFinished();
        QCOMPARE(InterruptedSessions::find().size(), 1);
        QVERIFY(QFile::exists(journal));
    }

    // Discarded, the interrupted session goes whole and is not offered again.
    void discardedSessionGoes()
    {
        runAndKill(QStringLiteral("full"), 1);
        QCOMPARE(InterruptedSessions::find().size(), 1);
        whenModal<QMessageBox>([](QMessageBox* box) {
            box->findChild<QPushButton*>(QStringLiteral("DiscardButton"))->click();
        });
        QCOMPARE(InterruptedSessionPrompt::run(nullptr), 1);
        QCOMPARE(cacheFiles(QStringLiteral("off_*")), QStringList());
        QCOMPARE(InterruptedSessionPrompt::run(nullptr), 0);
    }

private:
    // The upload page lists that many documents and, when there are any, uploads them; false
    // when it lists another number or the upload does not end.
    static bool uploadListed(int listed)
    {
        UploadWidget panel;
        if (panel.table()->uploadModel()->getCount() != listed)
            return false;
        if (listed == 0)
            return true;
        QSignalSpy ended(&panel, &UploadWidget::endUploading);
        panel.findChild<QPushButton*>(QStringLiteral("UploadButton"))->click();
        return QTest::qWaitFor([&ended] { return ended.count() == 1; }, TestSupport::PatienceMs);
    }

    // One start of the program: the interrupted sessions it offers, each kept; what it asked.
    QStringList startKeeping()
    {
        QStringList asked;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&asked] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            asked.append(box->text());
            if (auto* keep = box->findChild<QPushButton*>(QStringLiteral("KeepButton")))
                keep->click();
            else
                box->done(0);
        });
        answer.start(10);
        InterruptedSessionPrompt::run(nullptr);
        return asked;
    }

    // Puts the cache folder as the way of making it left it: "killed", a full scan killed after
    // three fingers; "kept", that one kept at a start; "saved", one saved offline before the
    // kill. Each is made once and then copied.
    bool restore(const QString& made)
    {
        std::unique_ptr<QTemporaryDir>& copy = m_made[made];
        if (!copy) {
            if (made == QLatin1String("kept")) {
                if (!restore(QStringLiteral("killed")) || startKeeping().size() != 1)
                    return false;
            } else if (made == QLatin1String("removed") || made == QLatin1String("relabelled")) {
                // As a session's cache writes them: the second finger removed, or every finger
                // made the right ring finger.
                const bool removed = made == QLatin1String("removed");
                if (!restore(QStringLiteral("killed"))
                    || OfflineFingerCache::journalFiles().size() != 1
                    || !FileWrite::append(OfflineFingerCache::journalFiles().first(),
                        fingerJournalRecord(removed ? 2 : 3, removed ? 1 : 3)))
                    return false;
            } else if (made == QLatin1String("series")) {
                if (runAndKill(made, 4) < 4)
                    return false;
            } else if (runAndKill(QStringLiteral("full"), 3,
                           {QStringLiteral("3"),
                               made == QLatin1String("saved") ? QStringLiteral("save") : QString()})
                != 3) {
                return false;
            }
            copy = std::make_unique<QTemporaryDir>();
            if (!copyFiles(cacheFolder(), copy->path() + QLatin1Char('/')))
                return false;
        }
        for (const QString& name : QDir(cacheFolder()).entryList(QDir::Files))
            QFile::remove(cacheFolder() + name);
        return copyFiles(copy->path() + QLatin1Char('/'), cacheFolder());
    }

    static bool copyFiles(const QString& from, const QString& to)
    {
        const QStringList names = QDir(from).entryList(
            {QStringLiteral("off_*"), QStringLiteral("tmpdata*")}, QDir::Files);
        for (const QString& name : names) {
            if (!QFile::copy(from + name, to + name))
                return false;
        }
        return !names.isEmpty();
    }

    // The journal as one of the process pid; its new path.
    static QString renamedToProcess(const QString& path, qint64 pid)
    {
        const QString name = QFileInfo(path).fileName().section(QLatin1Char('_'), 3);
        const QString renamed
            = cacheFolder() + QStringLiteral("off_finger_%1_%2").arg(pid).arg(name);
        return QFile::rename(path, renamed) ? renamed : QString();
    }

    // Runs an offline session in a child process and kills it once it reported the count; the
    // last count it reported. Further arguments go to the child.
    int runAndKill(const QString& kind, int count, const QStringList& arguments = {})
    {
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments(QStringList {QLatin1String(SessionArgument), kind} + arguments);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start();
        if (!child.waitForStarted())
            return -1;
        QByteArray output;
        int last = -1;
        while (last < count && child.state() == QProcess::Running) {
            child.waitForReadyRead(TestSupport::PatienceMs);
            output += child.readAllStandardOutput();
            const QList<QByteArray> lines = output.split('\n');
            for (const QByteArray& line : lines) {
                if (!line.isEmpty())
                    last = line.toInt();
            }
        }
        // SIGKILL: nothing of the program's own ending runs.
        child.kill();
        child.waitForFinished();
        return last;
    }

    FakeService m_service;
    std::map<QString, std::unique_ptr<QTemporaryDir>> m_made;
};

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], HoldArgument) == 0) {
        // A program of the same data folder, holding it until it is killed.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QLatin1String(Deployment::OrganisationName));
        QCoreApplication::setOrganizationDomain(QLatin1String(Deployment::DefaultDomain));
        QCoreApplication app(argc, argv);
        DataFolderLock lock;
        if (lock.tryLock() != DataFolderLock::Locked)
            return 2;
        report("held");
        return QCoreApplication::exec();
    }
    if (argc > 2 && qstrcmp(argv[1], SessionArgument) == 0) {
        // The parent's environment, folders and names: the same data folder.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QLatin1String(Deployment::OrganisationName));
        QCoreApplication::setOrganizationDomain(QLatin1String(Deployment::DefaultDomain));
        QApplication app(argc, argv);
        const int fingers = argc > 3 ? QByteArray(argv[3]).toInt() : FingerType::Count;
        return runSession(
            QString::fromLocal8Bit(argv[2]), fingers, argc > 4 && qstrcmp(argv[4], "save") == 0);
    }
    TestSupport::prepareEnvironment(argv[0]);
    QApplication app(argc, argv);
    TestInterruptedSessions test;
    QTEST_SET_MAIN_SOURCE_PATH
    return TestSupport::run(&test, argc, argv);
}

#include "tst_interruptedsessions.moc"

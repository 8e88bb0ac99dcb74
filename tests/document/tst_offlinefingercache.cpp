#include "app/ellipse.h"
#include "app/utils.h"
#include "document/documentpicture.h"
#include "document/offlinefingercache.h"

#include "fulldisk.h"
#include "testsupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {
const QString RecordSeparator = QStringLiteral("!expdatasplitter!");
const QString FieldSeparator = QStringLiteral("!expdatasplitter_int!");

QImage picture(int shade)
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(QColor(shade, shade, shade));
    return image;
}

QString cacheFolder()
{
    return checkLocalDirectory(QStringLiteral("cache"));
}

QStringList fingerFiles()
{
    return QDir(cacheFolder())
        .entryList(QStringList {QStringLiteral("off_finger_*.png")}, QDir::Files);
}

// A finger record of the offline data string.
QString record(const QStringList& fields)
{
    return RecordSeparator + fields.join(FieldSeparator);
}

QString pngBase64(int shade)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture(shade).save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}
} // namespace

class TestOfflineFingerCache : public QObject
{
    Q_OBJECT

private slots:
    void emptyCache()
    {
        OfflineFingerCache cache;
        QCOMPARE(cache.maxIndex(), -1);
        QCOMPARE(cache.count(), 0);
        QCOMPARE(cache.getOfflineString(), QString());
        QImage image;
        QVERIFY(!cache.getFingerImage(0, image));
        QVERIFY(!cache.loadFromOffline(QString(), 0));
    }

    // Written and read back, a record keeps its finger, its centre to six significant digits,
    // its PNG bytes and its extra text; axes and angle are not part of the string.
    void roundTrip()
    {
        Ellipse ellipse;
        ellipse.set(123.456789, 98.7654321, 40, 30, 1.2);
        QString text;
        QByteArray png0;
        {
            OfflineFingerCache cache;
            QVERIFY(cache.addFile(0, FingerType::FINGER_3L, &ellipse, picture(10), QString()));
            QVERIFY(cache.addFile(2, FingerType::FINGER_5R, nullptr, picture(200),
                QStringLiteral("record 7;settings")));
            QCOMPARE(cache.maxIndex(), 2);
            QCOMPARE(cache.indexes(), (QList<int> {0, 2}));
            png0 = file2ba(cache.getFingerFileName(0));
            QString error = QStringLiteral("stale");
            text = cache.getOfflineString(&error);
            QVERIFY(error.isEmpty());
            QVERIFY(text.startsWith(RecordSeparator + QStringLiteral("7") + FieldSeparator
                + QStringLiteral("123.457") + FieldSeparator + QStringLiteral("98.7654")
                + FieldSeparator));
            QCOMPARE(text.count(RecordSeparator), 2);
        }
        QVERIFY(fingerFiles().isEmpty()); // the cache took its pictures with it

        OfflineFingerCache cache;
        QVERIFY(cache.loadFromOffline(text, 0));
        QCOMPARE(cache.indexes(), (QList<int> {0, 1}));
        FingerType::Type finger = FingerType::FINGER_1R;
        Ellipse read;
        read.set(1, 1, 1, 1, 1);
        QImage image;
        QString extra = QStringLiteral("stale");
        QVERIFY(cache.getFile(0, finger, &read, image, extra));
        QCOMPARE(finger, FingerType::FINGER_3L);
        QCOMPARE(read.cx(), 123.457);
        QCOMPARE(read.cy(), 98.7654);
        QCOMPARE(read.axisA(), 0.0);
        QCOMPARE(read.theta(), 0.0);
        QVERIFY(extra.isEmpty()); // an empty extra text reads back empty
        QCOMPARE(file2ba(cache.getFingerFileName(0)), png0);
        QCOMPARE(image.pixelColor(1, 1), QColor(10, 10, 10));
        QVERIFY(cache.getFile(1, finger, nullptr, image, extra));
        QCOMPARE(finger, FingerType::FINGER_5R);
        QCOMPARE(extra, QStringLiteral("record 7;settings"));
        QCOMPARE(cache.getOfflineString(), text);
    }

    void readFromRecord_data()
    {
        QTest::addColumn<QStringList>("records"); // finger numbers; "x" a three-field record
        QTest::addColumn<int>("first");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<int>>("fingers"); // of the records stored, by index
        QTest::newRow("from the second")
            << QStringList {"1", "2", "3"} << 1 << true << QList<int> {2, 3};
        QTest::newRow("past the end") << QStringList {"1", "2"} << 2 << false << QList<int>();
        QTest::newRow("negative first") << QStringList {"1"} << -1 << false << QList<int>();
        QTest::newRow("three fields")
            << QStringList {"1", "x", "3"} << 0 << false << QList<int> {1};
        QTest::newRow("finger out of range")
            << QStringList {"4", "10", "5"} << 0 << false << QList<int> {4};
        QTest::newRow("negative finger") << QStringList {"-1"} << 0 << false << QList<int>();
        QTest::newRow("no number reads as 0")
            << QStringList {"thumb"} << 0 << true << QList<int> {0};
    }

    void readFromRecord()
    {
        QFETCH(QStringList, records);
        QFETCH(int, first);
        QFETCH(bool, ok);
        QFETCH(QList<int>, fingers);
        QString text;
        for (const QString& finger : records) {
            if (finger == QLatin1String("x"))
                text += record({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
            else
                text += record({finger, QStringLiteral("5.5"), QStringLiteral("6"), pngBase64(50),
                    QStringLiteral("extra ") + finger});
        }
        OfflineFingerCache cache;
        QCOMPARE(cache.loadFromOffline(text, first), ok);
        QList<int> stored;
        for (const int index : cache.indexes()) {
            FingerType::Type finger;
            QVERIFY(cache.getFingerType(index, finger));
            stored.append(int(finger));
            QImage image;
            QVERIFY(cache.getFingerImage(index, image));
        }
        QCOMPARE(stored, fingers);
    }

    void replaceAndRemove()
    {
        Ellipse first;
        first.set(1, 2, 3, 4, 0.5);
        Ellipse second;
        second.set(7, 8, 9, 10, 0);
        OfflineFingerCache cache;
        QVERIFY(cache.replaceFile(4, FingerType::FINGER_2R, &first, picture(1)));
        QVERIFY(
            cache.addFile(5, FingerType::FINGER_2R, &first, picture(1), QStringLiteral("keep")));
        QVERIFY(cache.replaceFile(5, FingerType::FINGER_4L, &second, picture(99)));
        FingerType::Type finger;
        Ellipse read;
        QImage image;
        QString extra;
        QVERIFY(cache.getFile(4, finger, &read, image, extra));
        QVERIFY(extra.isEmpty());
        QVERIFY(cache.getFile(5, finger, &read, image, extra));
        QCOMPARE(extra, QStringLiteral("keep"));
        QCOMPARE(finger, FingerType::FINGER_4L);
        QCOMPARE(read.axisB(), 10.0);
        QCOMPARE(image.pixelColor(0, 0), QColor(99, 99, 99));

        cache.changeFingerNum(FingerType::FINGER_1L);
        QVERIFY(cache.getFingerType(4, finger));
        QCOMPARE(finger, FingerType::FINGER_1L);

        cache.removeFile(4);
        cache.removeFile(17); // unknown: nothing changes
        QCOMPARE(cache.indexes(), QList<int> {5});
        QVERIFY(!QFile::exists(cache.getFingerFileName(4)));
        QVERIFY(!cache.getFingerEllipse(4, &read));
        QVERIFY(cache.getFingerEllipse(5, &read));
    }

    // A record whose picture is gone is refused instead of being written without it.
    void unreadablePictureRefused()
    {
        OfflineFingerCache cache;
        QVERIFY(cache.addFile(0, FingerType::FINGER_1R, nullptr, picture(1), QString()));
        QVERIFY(cache.addFile(1, FingerType::FINGER_2R, nullptr, picture(2), QString()));
        QVERIFY(QFile::remove(cache.getFingerFileName(1)));
        QString error;
        QCOMPARE(cache.getOfflineString(&error), QString());
        QVERIFY2(error.contains(cache.getFingerFileName(1)), qPrintable(error));

        // A picture that cannot be saved is reported.
        QVERIFY(!cache.addFile(2, FingerType::FINGER_3R, nullptr, QImage(), QString()));
        QVERIFY(cache.getOfflineString().isEmpty());
    }

    // On a full disk a picture is not written and the cache keeps what it held under its index:
    // a replaced finger keeps its record and picture, a new one gets no record; the failure
    // names the file. Rebuilding from a session's text fails the same way.
    void fullDiskKeepsWhatWasThere()
    {
        Ellipse first;
        first.set(1, 2, 3, 4, 0.5);
        OfflineFingerCache cache;
        QVERIFY(cache.addFile(0, FingerType::FINGER_1R, &first, picture(10), QStringLiteral("a")));
        const QByteArray before = file2ba(cache.getFingerFileName(0));
        const QString text = cache.getOfflineString();
        QString error;
        bool replaced = true;
        bool added = true;
        bool loaded = true;
        OfflineFingerCache rebuilt;
        {
            FullDisk full;
            QVERIFY(full.active());
            replaced = cache.replaceFile(0, FingerType::FINGER_2R, nullptr, picture(20), &error);
            added = cache.addFile(1, FingerType::FINGER_3R, nullptr, picture(30), QString());
            loaded = rebuilt.loadFromOffline(text, 0);
        }
        QVERIFY(!replaced);
        QVERIFY(!error.isEmpty());
        QVERIFY(!added);
        QVERIFY2(cache.writeError().contains(QDir::toNativeSeparators(cache.getFingerFileName(1))),
            qPrintable(cache.writeError()));
        QCOMPARE(cache.indexes(), QList<int> {0});
        FingerType::Type finger;
        QVERIFY(cache.getFingerType(0, finger));
        QCOMPARE(finger, FingerType::FINGER_1R);
        QCOMPARE(file2ba(cache.getFingerFileName(0)), before);
        QCOMPARE(cache.getOfflineString(), text);
        QVERIFY(!loaded);
        QVERIFY(
            rebuilt.writeError().contains(QDir::toNativeSeparators(rebuilt.getFingerFileName(0))));
        QCOMPARE(rebuilt.count(), 0);
    }

    // Two caches alive at once (the session and the finger grid): neither deletes the other's
    // pictures, by clearing, loading or ending.
    void twoCaches()
    {
        auto session = std::make_unique<OfflineFingerCache>();
        QVERIFY(session->addFile(0, FingerType::FINGER_1R, nullptr, picture(30), QString()));
        QVERIFY(session->addFile(1, FingerType::FINGER_2R, nullptr, picture(40), QString()));
        const QString text = session->getOfflineString();

        auto grid = std::make_unique<OfflineFingerCache>();
        QVERIFY(grid->getFingerFileName(0) != session->getFingerFileName(0));
        QVERIFY(QFileInfo(grid->getFingerFileName(0))
                    .fileName()
                    .startsWith(QStringLiteral("off_finger_")));
        QVERIFY(grid->loadFromOffline(text, 0));
        grid->removeFile(0);
        grid->clear();
        QVERIFY(grid->loadFromOffline(text, 1));
        QImage image;
        QVERIFY(session->getFingerImage(0, image));
        QVERIFY(session->getFingerImage(1, image));
        grid.reset();
        QVERIFY(session->getFingerImage(0, image));
        QCOMPARE(session->getOfflineString(), text);

        // A new cache spares the live one's pictures.
        OfflineFingerCache third;
        QVERIFY(session->getFingerImage(1, image));
        session.reset();
        QVERIFY(fingerFiles().isEmpty());
    }

    // Pictures left by a program that no longer runs go; those of running ones stay.
    void leftoversOfEndedPrograms()
    {
        const QString folder = cacheFolder();
        const QString ended = folder + QStringLiteral("off_finger_999999999_1_0.png");
        const QString running = folder
            + QStringLiteral("off_finger_%1_900_0.png").arg(QCoreApplication::applicationPid());
        const QString other = folder + QStringLiteral("off_12.gmd");
        for (const QString& path : {ended, running, other})
            QVERIFY(ba2file(path, QByteArrayLiteral("x")));
        OfflineFingerCache cache;
        QVERIFY(!QFile::exists(ended));
        QVERIFY(QFile::exists(running));
        QVERIFY(QFile::exists(other));
        QFile::remove(running);
        QFile::remove(other);
    }

    // The journal follows every change of the records, and read back it gives the session and
    // the records held last; a record cut short is left out. Once handed over to its saved
    // document, journal and pictures outlive the cache and go with the document.
    void journalFollowsTheSession()
    {
        OfflineFingerCache::SessionInfo session;
        session.type = 2;
        session.userName = QStringLiteral("Eva Lind");
        session.userSex = 1;
        session.userBirthday = QDate(1975, 11, 2);
        session.chipId = QStringLiteral("A0F3");
        session.startTime = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::UTC);
        Ellipse ellipse;
        ellipse.set(10.5, 20.25, 30, 40, 1.5);
        auto cache = std::make_unique<OfflineFingerCache>();
        QVERIFY(cache->startJournal(session));
        for (int index = 0; index < 3; ++index)
            QVERIFY(cache->addFile(index, FingerType::Type(index), &ellipse, picture(10 * index),
                QStringLiteral("extra %1").arg(index)));
        QVERIFY(cache->replaceFile(1, FingerType::FINGER_5L, nullptr, picture(99)));
        cache->removeFile(2);
        const QString path = cache->journalFileName();

        OfflineFingerCache::Journal journal;
        QVERIFY(OfflineFingerCache::readJournal(path, journal));
        QVERIFY(journal.live);
        QCOMPARE(journal.session.userName, session.userName);
        QCOMPARE(journal.session.userBirthday, session.userBirthday);
        QCOMPARE(journal.session.startTime, session.startTime);
        QCOMPARE(journal.records.keys(), QList<int>({0, 1}));
        QCOMPARE(journal.records.value(0).ellipse->axisB(), 40.0);
        QCOMPARE(journal.records.value(1).fingerType, FingerType::FINGER_5L);
        QCOMPARE(journal.records.value(1).extra, QStringLiteral("extra 1"));
        int count = 0;
        QCOMPARE(OfflineFingerCache::offlineString(journal, &count), cache->getOfflineString());
        QCOMPARE(count, 2);

        // The last change, cut short by a crash, is left out.
        cache->changeFingerNum(FingerType::FINGER_1L);
        const QString crashed = cacheFolder() + QStringLiteral("crashed.journal");
        QVERIFY(QFile::copy(path, crashed));
        QFile file(crashed);
        QVERIFY(file.resize(file.size() - 2));
        QVERIFY(OfflineFingerCache::readJournal(crashed, journal));
        QCOMPARE(journal.records.value(0).fingerType, FingerType::FINGER_1R);
        QVERIFY(OfflineFingerCache::readJournal(path, journal));
        QCOMPARE(journal.records.value(0).fingerType, FingerType::FINGER_1L);
        QFile::remove(crashed);

        // Saved: the cache goes on under a name of its own, the session's files stay for its
        // document, and go with it.
        const QString document = cacheFolder() + QStringLiteral("off_7.gmd");
        const QStringList pictures = fingerFiles();
        QVERIFY(cache->handOver(document));
        QVERIFY(!cache->hasJournal());
        QCOMPARE(cache->count(), 0);
        QVERIFY(cache->journalFileName() != path);
        QVERIFY(cache->addFile(0, FingerType::FINGER_1R, nullptr, picture(5), QString()));
        cache.reset();
        QCOMPARE(fingerFiles(), pictures);
        QVERIFY(OfflineFingerCache::readJournal(path, journal));
        QCOMPARE(journal.savedAs, QStringLiteral("off_7.gmd"));
        OfflineFingerCache::removeSessionFiles(cacheFolder() + QStringLiteral("off_8.gmd"));
        QVERIFY(QFile::exists(path));
        OfflineFingerCache::removeSessionFiles(document);
        QVERIFY(!QFile::exists(path));
        QVERIFY(fingerFiles().isEmpty());
    }

    // A finger taken again whose picture can't be written while the journal has room for one
    // record but not for two: the journal keeps the record of the capture whose picture is
    // there, and a crash now would offer the first capture whole. A later retake that is
    // written pairs its own record and picture.
    void retakeThatCannotBeWrittenKeepsRecordAndPictureTogether()
    {
        Ellipse first;
        first.set(11, 12, 13, 14, 0.1);
        Ellipse second;
        second.set(21, 22, 23, 24, 0.2);
        QImage noise(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y) {
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(
                    x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x + y * 53) % 256));
        }
        OfflineFingerCache cache;
        QVERIFY(cache.startJournal(OfflineFingerCache::SessionInfo()));
        QVERIFY(cache.addFile(0, FingerType::FINGER_1R, &first, picture(10), "first"));
        const QByteArray firstPicture = file2ba(cache.getFingerFileName(0));
        const QString path = cache.journalFileName();
        QString error;
        bool retaken = true;
        {
            FullDisk full(QFileInfo(path).size() + 100);
            QVERIFY(full.active());
            retaken = cache.addFile(0, FingerType::FINGER_1R, &second, noise, "second", &error);
        }
        QVERIFY(!retaken);
        QVERIFY(!error.isEmpty());
        QVERIFY(!cache.journalUnsure());

        const auto crashed = [&path]() {
            OfflineFingerCache::Journal journal;
            if (!OfflineFingerCache::readJournal(path, journal) || journal.records.size() != 1)
                return OfflineFingerCache::Journal();
            return journal;
        };
        OfflineFingerCache::Journal journal = crashed();
        QCOMPARE(journal.records.value(0).ellipse->cx(), 11.0);
        QCOMPARE(journal.records.value(0).extra, QStringLiteral("first"));
        QCOMPARE(file2ba(journal.pictureFileName(0)), firstPicture);
        QCOMPARE(OfflineFingerCache::offlineString(journal), cache.getOfflineString());

        QVERIFY(cache.addFile(0, FingerType::FINGER_1R, &second, noise, "second"));
        journal = crashed();
        QCOMPARE(journal.records.value(0).ellipse->cx(), 21.0);
        QCOMPARE(journal.records.value(0).extra, QStringLiteral("second"));
        QCOMPARE(journal.pictureFileName(0), cache.getFingerFileName(0));
        QCOMPARE(DocumentPicture::load(journal.pictureFileName(0)), noise);
        // The first capture's picture went with its record.
        QCOMPARE(fingerFiles().size(), 1);
    }

    // A journal as the earlier versions wrote it, each picture under its index's own name:
    // read back with its records and pictures.
    void journalOfAnEarlierVersionReads()
    {
        const QString folder = cacheFolder();
        const QString prefix = QStringLiteral("off_finger_999999998_4_");
        QVERIFY(picture(30).save(folder + prefix + QStringLiteral("2.png"), "PNG"));
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_2);
            out << quint32(0x474c4a31) << prefix << qint32(2) << QStringLiteral("Eva Lind")
                << qint32(1) << QDate(1975, 11, 2) << QStringLiteral("A0F3")
                << QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::UTC);
            // Finger records: kind, index, finger, centre, axes, angle, extra text.
            out << qint32(1) << qint32(2) << qint32(4) << 10.5 << 20.25 << 30.0 << 40.0 << 1.5
                << QStringLiteral("extra");
            out << qint32(1) << qint32(3) << qint32(5) << 1.0 << 2.0 << 3.0 << 4.0 << 0.5
                << QString();
            out << qint32(2) << qint32(3);
        }
        const QString path = folder + QStringLiteral("off_finger_999999998_4.journal");
        QVERIFY(ba2file(path, bytes));
        OfflineFingerCache::Journal journal;
        QVERIFY(OfflineFingerCache::readJournal(path, journal));
        QCOMPARE(journal.session.userName, QStringLiteral("Eva Lind"));
        QCOMPARE(journal.records.keys(), QList<int> {2});
        QCOMPARE(journal.records.value(2).fingerType, FingerType::FINGER_5R);
        QCOMPARE(journal.records.value(2).ellipse->axisB(), 40.0);
        QCOMPARE(journal.pictureFileName(2), folder + prefix + QStringLiteral("2.png"));
        int count = 0;
        QVERIFY(OfflineFingerCache::offlineString(journal, &count).contains(pngBase64(30)));
        QCOMPARE(count, 1);
        OfflineFingerCache::removeJournal(journal);
        QVERIFY(fingerFiles().isEmpty());
    }

    // Pictures of an ended program that kept a journal belong to a session not done with: a
    // new cache spares them. Dropping the session deletes journal and pictures.
    void journalledLeftoversStay()
    {
        const QString folder = cacheFolder();
        const QString picture0 = folder + QStringLiteral("off_finger_999999999_1_0.png");
        const QString journal = folder + QStringLiteral("off_finger_999999999_1.journal");
        QVERIFY(ba2file(picture0, QByteArrayLiteral("x")));
        QVERIFY(ba2file(journal, QByteArrayLiteral("x")));
        {
            OfflineFingerCache cache;
            QVERIFY(cache.startJournal(OfflineFingerCache::SessionInfo()));
            QVERIFY(cache.addFile(0, FingerType::FINGER_1R, nullptr, picture(1), QString()));
            QVERIFY(QFile::exists(cache.journalFileName()));
            cache.clear();
            QVERIFY(!QFile::exists(cache.journalFileName()));
        }
        QVERIFY(QFile::exists(picture0));
        QCOMPARE(fingerFiles(), QStringList {QStringLiteral("off_finger_999999999_1_0.png")});
        QFile::remove(picture0);
        QFile::remove(journal);
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestOfflineFingerCache)
#include "tst_offlinefingercache.moc"

/*
 * Tests the session record DataFile: how it tells the type of a session, reads and writes the
 * header, and fills its result objects. Most tests load a fixture or a small session built by
 * writeSession() and compare the record's values; tests that save work on a copy, then read the
 * file again, either as a second DataFile or as a bare GMDDocument that shows what was really
 * written. Several load two documents into one record, since nothing of the first may remain. The
 * later tests cover the order of fingers, access from scripts, and the values derived for organs
 * and energy.
 */
#include "document/analysisparams.h"
#include "document/auraparams.h"
#include "document/calibrationparams.h"
#include "document/chakraparams.h"
#include "document/datafile.h"
#include "document/diagramparams.h"
#include "document/fingerparams.h"
#include "document/gmddocument.h"
#include "document/gmdnode.h"
#include "document/organsparams.h"
#include "document/system.h"

#include "fulldisk.h"
#include "gmdtesthelpers.h"
#include "resulttesthelpers.h"
#include "testsupport.h"

#include <QFile>
#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QSignalSpy>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

namespace {
using ResultTest::fixture;
using ResultTest::writeSession;

// A copy of a fixture the test may overwrite.
QString fixtureCopy(const QString& name)
{
    const QString path = TestSupport::homePath() + QStringLiteral("/%1-copy.gmd").arg(name);
    // QFile::copy does not overwrite, so a copy left by an earlier test has to go first.
    QFile::remove(path);
    QFile::copy(fixture(name), path);
    // A copy takes over the permissions of its source, which may be read-only; saving needs write
    // access.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// The names come in the order of the calls below, not in the order of loading, so expected lists
// must keep to it. Calibration and organs are listed once, without an "after" entry.
QStringList loadedResults(const DataFile& file)
{
    QStringList names;
    const auto add = [&names](const char* name, const ParamsBase* result) {
        if (result->loaded())
            names.append(QLatin1String(name));
    };
    add("aura", file.auraParams());
    add("aura after", file.auraParams(true));
    add("analysis", file.analysisParams());
    add("analysis after", file.analysisParams(true));
    add("calibration", file.calibrationParams());
    add("chakras", file.chakraParams());
    add("chakras after", file.chakraParams(true));
    add("diagram", file.diagramParams());
    add("diagram after", file.diagramParams(true));
    add("fingers", file.fingerParams());
    add("fingers after", file.fingerParams(true));
    add("organs", file.organsParams());
    return names;
}

QStringList split(const char* text)
{
    // Skipping empty parts makes an empty text an empty list instead of a list with one empty
    // name.
    return QString::fromLatin1(text).split(QLatin1Char(','), Qt::SkipEmptyParts);
}
} // namespace

class TestDataFile : public QObject
{
    Q_OBJECT

private slots:
    // The session type follows the first result node present; each type loads its results.
    void sessionTypes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<int>("fingers");
        QTest::newRow("full scan")
            << "fullscan" << int(ExperimentTypes::FULL_SCAN) << false
            << split("aura,analysis,calibration,chakras,diagram,fingers,organs") << 10;
        QTest::newRow("stress test") << "stresstest" << int(ExperimentTypes::STRESSTEST_SCAN)
                                     << false << split("analysis,calibration,fingers") << 2;
        QTest::newRow("before/after")
            << "beforeafter" << int(ExperimentTypes::BA_SCAN) << false
            << split("aura,aura after,analysis,analysis after,chakras,chakras after,diagram,"
                     "diagram after,fingers,fingers after")
            << 10;
        QTest::newRow("environment") << "environment" << int(ExperimentTypes::ENVIRONMENT_SCAN)
                                     << false << QStringList() << 0;
        QTest::newRow("meditation")
            << "meditation" << int(ExperimentTypes::MEDITATION_SCAN) << false << QStringList() << 0;
        QTest::newRow("one finger") << "onefinger" << int(ExperimentTypes::ONEFINGER_SCAN) << false
                                    << split("calibration,fingers") << 3;
        // An offline document has a type but none of its results are loaded, as the offline full
        // scan below shows as well.
        QTest::newRow("calibration") << "calibration" << int(ExperimentTypes::CALIBRATION_SCAN)
                                     << true << QStringList() << 0;
        QTest::newRow("offline full scan")
            << "offline_fullscan" << int(ExperimentTypes::FULL_SCAN) << true << QStringList() << 0;
        // The finger list has its ten entries here although "fingers" is not among the loaded
        // results: the size of the list says nothing about the loaded flag.
        QTest::newRow("missing result nodes")
            << "broken_missing_results" << int(ExperimentTypes::FULL_SCAN) << false
            << split("analysis,diagram") << 10;
        QTest::newRow("missing person")
            << "broken_no_userinfo" << int(ExperimentTypes::ENVIRONMENT_SCAN) << false
            << QStringList() << 0;
    }

    void sessionTypes()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(bool, offline);
        QFETCH(QStringList, loaded);
        QFETCH(int, fingers);
        DataFile file;
        QVERIFY(file.load(fixture(name)));
        QCOMPARE(int(file.expType()), type);
        QCOMPARE(file.isOffline(), offline);
        QCOMPARE(loadedResults(file), loaded);
        QCOMPARE(file.fingerParams()->fingerList().size(), fingers);
        QCOMPARE(file.fileName(), fixture(name));
        // The size must be that of the file on disk, and a successful load leaves no error text.
        QCOMPARE(file.filesize(), QFileInfo(fixture(name)).size());
        QVERIFY(file.errorText().isEmpty());
    }

    // A broken document fails with a message and leaves the record empty, never half loaded.
    void brokenDocumentsFail_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        QTest::newRow("truncated") << "broken_truncated"
                                   << "XML ERROR: ";
        // Nesting is limited, so a deeply nested document ends with a message instead of using up
        // the stack.
        QTest::newRow("deep nesting") << "broken_deep_nesting"
                                      << "Nesting deeper than 256";
        QTest::newRow("no expinfo") << "broken_no_expinfo"
                                    << "expinfo";
        QTest::newRow("missing file") << "no_such_file"
                                      << "no_such_file";
    }

    void brokenDocumentsFail()
    {
        QFETCH(QString, name);
        QFETCH(QString, error);
        DataFile file;
        // A good session is loaded first, so anything the failed load leaves behind shows up in
        // the checks below.
        QVERIFY(file.load(fixture(QStringLiteral("fullscan"))));
        QVERIFY(!file.load(fixture(name)));
        QVERIFY2(file.errorText().contains(error), qPrintable(file.errorText()));
        QVERIFY(file.fileName().isEmpty());
        QCOMPARE(file.expType(), ExperimentTypes::UNKNOWN_SCAN);
        QCOMPARE(loadedResults(file), QStringList());
        QVERIFY(file.userName().isEmpty());
        QCOMPARE(file.userSex(), 0);
        QVERIFY(!file.birthdayValid());
    }

    void header()
    {
        DataFile file;
        QVERIFY(file.load(fixture(QStringLiteral("fullscan"))));
        QCOMPARE(file.userName(), QStringLiteral("Anna Berg"));
        QCOMPARE(file.userSex(), 1);
        QCOMPARE(file.userBirthday(), QDate(1990, 5, 17));
        QCOMPARE(file.comments(),
            QStringLiteral("Morning measurement.\nAfter a 10 min rest & <no> coffee."));
        const QDateTime created(QDate(2024, 3, 5), QTime(13, 7), Qt::UTC);
        QCOMPARE(file.created(), created);
        QCOMPARE(file.created().timeSpec(), Qt::UTC);
        QCOMPARE(file.modified(), created);
        // Only the years are subtracted: 2024 - 1990 = 34, although the birthday in May was still
        // to come in March.
        QCOMPARE(file.age(), 34);
        QVERIFY(file.chipId().isEmpty());
        // -1 stands for a record without an experiment id.
        QCOMPARE(file.expId(), -1);

        // The same record takes the next document, and the chip id, empty until now, is filled
        // from it.
        QVERIFY(file.load(fixture(QStringLiteral("calibration"))));
        QCOMPARE(file.chipId(), QStringLiteral("0A1B2C3D"));
        QCOMPARE(file.expLength(), 0);
        // The offline data is kept as text, and for this session the text is a JSON object.
        const QJsonObject result
            = QJsonDocument::fromJson(file.offlineDataString().toUtf8()).object();
        QCOMPARE(result.value(QStringLiteral("devicetype")).toString(), QStringLiteral("GLIMORA3"));
        QCOMPARE(result.value(QStringLiteral("calvalue")).toString(), QStringLiteral("131.52"));
    }

    void namedEntities()
    {
        DataFile file;
        QVERIFY(file.load(fixture(QStringLiteral("broken_unknown_entity"))));
        QCOMPARE(file.userName(), QString::fromUtf8("Renée Müller"));
        // An entity name that can't be resolved stays in the text as it was written, "&bogus;",
        // and the text after it is still read.
        QCOMPARE(file.comments(), QString::fromUtf8("Pressure 120\u204480 &bogus; \u00A0ok"));
        QVERIFY(!file.comments().contains(QChar(0)));
    }

    // The person comes only from the document loaded: one without "userinfo" shows nobody and
    // saves nobody.
    void personNeverCarriesOver()
    {
        DataFile file;
        // The first load gives the record a person, which the second document, without any, must
        // remove.
        QVERIFY(file.load(fixture(QStringLiteral("fullscan"))));
        QCOMPARE(file.userName(), QStringLiteral("Anna Berg"));
        const QString path = fixtureCopy(QStringLiteral("broken_no_userinfo"));
        QVERIFY(file.load(path));
        QVERIFY(file.userName().isEmpty());
        QCOMPARE(file.userSex(), 0);
        QVERIFY(!file.birthdayValid());
        QVERIFY(file.saveFile());
        GMDDocument saved;
        QVERIFY(saved.load(path));
        // "absent" is the fallback for a missing value. Getting an empty text instead shows that
        // the value is in the saved document and holds nothing.
        QCOMPARE(saved.stringData(QStringLiteral("glimora/userinfo"), QStringLiteral("name"),
                     QStringLiteral("absent")),
            QString());
        QCOMPARE(saved.stringData(QStringLiteral("glimora/userinfo"), QStringLiteral("birthday"),
                     QStringLiteral("absent")),
            QString());
    }

    // Saving the header of a loaded session writes back exactly what was read: nothing of
    // the document is lost or altered.
    void saveKeepsDocument_data()
    {
        QTest::addColumn<QString>("name");
        // Sound fixtures only: one for each kind of session that sessionTypes loads, without the
        // broken ones.
        for (const char* name : {"fullscan", "stresstest", "beforeafter", "environment",
                 "meditation", "onefinger", "calibration", "offline_fullscan"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void saveKeepsDocument()
    {
        QFETCH(QString, name);
        const QString path = fixtureCopy(name);
        DataFile file;
        QVERIFY(file.load(path));
        QVERIFY(file.saveFile());
        GMDDocument original;
        GMDDocument saved;
        QVERIFY(original.load(fixture(name)));
        QVERIFY(saved.load(path));
        // Trees are compared, not bytes, so the order of nodes and the layout of the text may
        // change, while names, value classes and texts may not.
        const QString difference = GMDTest::treeDifference(original.root(), saved.root());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // An edited session that can't be written on a full disk says why (the system's cause, also
    // when a part of it still fit) and leaves its file as it was, readable; with room again the
    // edit is written.
    void fullDiskKeepsTheDocument()
    {
        const QString path = fixtureCopy(QStringLiteral("environment"));
        const QByteArray before = TestSupport::readText(path).toUtf8();
        DataFile file;
        QVERIFY(file.load(path));
        file.setComments(QStringLiteral("edited"));
        // With no room at all the first write fails; with 100 bytes a part is written before the
        // failure. Both must end the same way.
        for (const rlim_t room : {rlim_t(0), rlim_t(100)}) {
            // Starts as true, so only a call that really reports failure passes the check after
            // the block.
            bool saved = true;
            {
                // The limit is held by this object and confined to the block, so reading the file
                // back and reporting a failure run outside it.
                FullDisk full(room);
                QVERIFY(full.active());
                saved = file.saveFile();
            }
            QVERIFY(!saved);
            // EFBIG is the error of a write beyond the file size limit of the process, which
            // stands in for the full disk here.
            const QString cause = QString::fromLocal8Bit(std::strerror(EFBIG));
            QVERIFY2(file.saveError().endsWith(cause), qPrintable(file.saveError()));
            QCOMPARE(TestSupport::readText(path).toUtf8(), before);
        }
        // The failed attempts must not drop the edit from the record: the same save now succeeds,
        // and it also clears the earlier error.
        QVERIFY(file.saveFile());
        QVERIFY(file.saveError().isEmpty());
        DataFile reread;
        QVERIFY(reread.load(path));
        QCOMPARE(reread.comments(), QStringLiteral("edited"));
    }

    void editedHeaderRoundTrip()
    {
        const QString path = fixtureCopy(QStringLiteral("fullscan"));
        DataFile file;
        QVERIFY(file.load(path));
        // Both kinds of quotation mark are used, so whichever one encloses the attribute in the
        // file, the other can't save the text from needing an escape.
        file.setUserName(QStringLiteral("Anna \"Ann\" O'Neil"));
        file.setUserSex(0);
        file.setUserBirthday(QDate(1991, 2, 3));
        // XML readers turn a raw line break or tab inside an attribute into a space, so these
        // survive only if they are written as character references.
        file.setComments(QStringLiteral("line one\nline two\twith a tab"));
        const QDateTime local(QDate(2024, 6, 1), QTime(8, 30, 15), Qt::LocalTime);
        file.setCreated(local);
        file.setSaveData(
            QStringLiteral("energy/edited"), QStringLiteral("plots"), QStringLiteral("AAAAAA=="));
        QVERIFY(file.saveFile());

        DataFile reread;
        QVERIFY(reread.load(path));
        QCOMPARE(reread.userName(), file.userName());
        QCOMPARE(reread.userSex(), 0);
        QCOMPARE(reread.userBirthday(), QDate(1991, 2, 3));
        QCOMPARE(reread.comments(), file.comments());
        // QDateTime compares moments, so a local time equals its UTC form. The time zone therefore
        // needs the separate check that follows.
        QCOMPARE(reread.created(), local);
        QCOMPARE(reread.created().timeSpec(), Qt::UTC);
        // Paths given to the record start below the top node, while those given to a GMDDocument
        // include it, as in "glimora/userinfo".
        QCOMPARE(
            reread.stringData(QStringLiteral("energy/edited"), QStringLiteral("plots"), QString()),
            QStringLiteral("AAAAAA=="));
        // The node added below "energy" must not change how the session is classified.
        QCOMPARE(reread.expType(), ExperimentTypes::FULL_SCAN);
    }

    void offlineHeader_data()
    {
        QTest::addColumn<QString>("chipText");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("chipId");
        QTest::addColumn<int>("type");
        // The mode is the number of the session type itself: 4 is the stress test, 8 one finger, 2
        // the full scan. A missing mode counts as 0, and a number without a type, such as 7, gives
        // the unknown type.
        QTest::newRow("marker removed") << "%cid%0A1B"
                                        << "4"
                                        << "0A1B" << int(ExperimentTypes::STRESSTEST_SCAN);
        QTest::newRow("no marker") << "0A1B"
                                   << "8"
                                   << "0A1B" << int(ExperimentTypes::ONEFINGER_SCAN);
        QTest::newRow("marker is case-sensitive") << "%CID%0A1B"
                                                  << "2"
                                                  << "%CID%0A1B" << int(ExperimentTypes::FULL_SCAN);
        QTest::newRow("no mode is type 0")
            << "%cid%FF" << QString() << "FF" << int(ExperimentTypes::VANTIC_SCAN);
        QTest::newRow("mode of no type") << "%cid%FF"
                                         << "7"
                                         << "FF" << int(ExperimentTypes::UNKNOWN_SCAN);
    }

    void offlineHeader()
    {
        QFETCH(QString, chipText);
        QFETCH(QString, mode);
        QFETCH(QString, chipId);
        QFETCH(int, type);
        const QString path = writeSession(QStringLiteral("offline"), 0, [&](GMDNode* top) {
            // The flag is 2 on purpose. Alone it does not make a session offline, see
            // offlineFlagCountsOnlyOne; here the data of "offlineinfo" does, and saving then
            // writes the flag as 1.
            top->child(QStringLiteral("expinfo"))->appendValue(QStringLiteral("offline"), 2);
            GMDNode* offline = top->appendChild(QStringLiteral("offlineinfo"));
            offline->appendValue(QStringLiteral("chipid"), chipText);
            if (!mode.isEmpty())
                offline->appendValue(QStringLiteral("current_mode"), mode.toInt());
            offline->appendValue(QStringLiteral("explength"), 42);
            offline->appendValue(QStringLiteral("offline_data_string"), QStringLiteral("!x"));
            // An offline document loads no results whatever else it holds.
            top->appendChild(QStringLiteral("energy"))
                ->appendChild(QStringLiteral("params"))
                ->appendChild(QStringLiteral("common"));
        });
        DataFile file;
        QVERIFY(file.load(path));
        QCOMPARE(file.chipId(), chipId);
        QCOMPARE(int(file.expType()), type);
        QVERIFY(file.isOffline());
        QCOMPARE(file.expLength(), 42);
        QCOMPARE(file.offlineDataString(), QStringLiteral("!x"));
        // The document does hold a node for the analysis, so this shows that the results were
        // skipped and not merely absent.
        QVERIFY(!file.analysisParams()->loaded());

        QVERIFY(file.saveFile());
        GMDDocument saved;
        QVERIFY(saved.load(path));
        // Saving puts the marker in front whether or not the document had it: "0A1B" is saved as
        // "%cid%0A1B", and "%CID%0A1B" as "%cid%%CID%0A1B". Reading removes it again, so the id
        // stays the same over any number of saves.
        QCOMPARE(saved.stringData(
                     QStringLiteral("glimora/offlineinfo"), QStringLiteral("chipid"), QString()),
            QStringLiteral("%cid%") + chipId);
        QCOMPARE(saved.stringData(
                     QStringLiteral("glimora/expinfo"), QStringLiteral("offline"), QString()),
            QStringLiteral("1"));
        DataFile reread;
        QVERIFY(reread.load(path));
        QVERIFY(reread.isOffline());
        QCOMPARE(reread.chipId(), chipId);
    }

    void offlineFlagCountsOnlyOne()
    {
        const QString path = writeSession(QStringLiteral("flag"), 0, [](GMDNode* top) {
            top->child(QStringLiteral("expinfo"))->appendValue(QStringLiteral("offline"), 2);
        });
        DataFile file;
        QVERIFY(file.load(path));
        // Only the value 1 counts as offline; 2 is not taken as "true".
        QVERIFY(!file.isOffline());
        // Without offline data and without any result node there is nothing to tell the type from.
        QCOMPARE(file.expType(), ExperimentTypes::UNKNOWN_SCAN);
        // No header values at all: times default to now, in UTC.
        QCOMPARE(file.created().timeSpec(), Qt::UTC);
    }

    void firstResultNodeDecides()
    {
        const QString path = writeSession(QStringLiteral("order"), 0, [](GMDNode* top) {
            // This node stands first in the document and would load the analysis if it were alone,
            // as in analysisValues. Next to "energy" it is passed over, so the position in the
            // document does not decide.
            top->appendChild(QStringLiteral("params"))->appendChild(QStringLiteral("common"));
            top->appendChild(QStringLiteral("energy"));
            top->appendChild(QStringLiteral("fingerlist"));
        });
        DataFile file;
        QVERIFY(file.load(path));
        QCOMPARE(file.expType(), ExperimentTypes::FULL_SCAN);
        QVERIFY(!file.analysisParams()->loaded());
    }

    void defaultSaveFileName_data()
    {
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("expected");
        QTest::newRow("full") << "Anna"
                              << "png"
                              << "Chakras"
                              << "2024-03-05 14_07 - Anna Chakras.png";
        // Each missing part takes its separator with it: no " - " without a person, and no dot
        // without an extension.
        QTest::newRow("bare") << QString() << QString() << QString() << "2024-03-05 14_07";
        // Separators and a leading dot become underscores, so a name can't point to another folder
        // or make a hidden file. "../../etc/x" turns into "_._.._etc_x": the first dot and the
        // three slashes are replaced, the other dots stay.
        QTest::newRow("folders") << "../../etc/x"
                                 << "csv" << QString() << "2024-03-05 14_07 - _._.._etc_x.csv";
        QTest::newRow("backslash and control")
            << "a\\b\nc" << QString() << QString() << "2024-03-05 14_07 - a_b_c";
        QTest::newRow("hidden") << ".profile" << QString() << QString()
                                << "2024-03-05 14_07 - _profile";
    }

    void defaultSaveFileName()
    {
        QFETCH(QString, person);
        QFETCH(QString, extension);
        QFETCH(QString, suffix);
        QFETCH(QString, expected);
        DataFile file;
        // The file name shows local time, so the time is set as local too; a UTC time would make
        // the expected text depend on the machine's time zone.
        file.setCreated(QDateTime(QDate(2024, 3, 5), QTime(14, 7), Qt::LocalTime));
        file.setUserName(person);
        QCOMPARE(file.defaultSaveFileName(extension, suffix), expected);
    }

    void ageCountsYearsOnly()
    {
        DataFile file;
        file.setCreated(QDateTime(QDate(2020, 1, 5), QTime(12, 0), Qt::UTC));
        file.setUserBirthday(QDate(1990, 12, 31));
        // 2020 - 1990 = 30, although the person is still 29 for almost the whole of that year.
        QCOMPARE(file.age(), 30);
        file.setUserBirthday(QDate());
        // The year of an invalid QDate is 0, so the age comes out as the year of the session.
        // Check birthdayValid() before showing it.
        QCOMPARE(file.age(), 2020);
    }

    void changeSignals()
    {
        DataFile file;
        QVERIFY(file.load(fixture(QStringLiteral("environment"))));
        QSignalSpy fileName(&file, &DataFile::fileNameChanged);
        QVERIFY(file.load(fixture(QStringLiteral("environment"))));
        // Loading the same file again still sends two signals, because the name is emptied first
        // and then set again.
        QCOMPARE(fileName.count(), 2);

        DataFile fresh;
        QSignalSpy offline(&fresh, &DataFile::isOfflineChanged);
        QSignalSpy text(&fresh, &DataFile::offlineDataStringChanged);
        // Setting the offline text marks the record as offline even when the text is empty. The
        // text itself did not change, so only the offline signal is sent.
        fresh.setOfflineDataString(QString());
        QVERIFY(fresh.isOffline());
        QCOMPARE(offline.count(), 1);
        QCOMPARE(text.count(), 0);
        QVERIFY(!fresh.saveFile()); // no file name
    }

    void resetClearsLoaded()
    {
        DataFile file;
        QVERIFY(file.load(fixture(QStringLiteral("fullscan"))));
        // The spy is created after loading, so it counts only the drop of the flag in reset().
        QSignalSpy loaded(file.chakraParams(), &ParamsBase::loadedChanged);
        file.reset();
        QCOMPARE(loadedResults(file), QStringList());
        QCOMPARE(loaded.count(), 1);
        // Values stay; only the flags drop.
        QCOMPARE(file.analysisParams()->stress(), 3.25);
    }

    void analysisValues_data()
    {
        QTest::addColumn<int>("sex");
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QVariantMap>("expected");
        // The balance is what is left of 100: 100 - 30 = 70. Without its own key the total balance
        // stays at its default, -15.
        QTest::newRow("organ disbalance")
            << 0 << QVariantMap {{"OrgansDisbalanse", 30}}
            << QVariantMap {{"organsBalance", 70.0}, {"organsTotalBalance", -15.0}};
        // When the total key is present it wins: 12 is taken as it is, the 30 is ignored, and the
        // organ balance stays 0.
        QTest::newRow("total disbalance")
            << 0 << QVariantMap {{"OrgansTotalDisbalanse", 12}, {"OrgansDisbalanse", 30}}
            << QVariantMap {{"organsBalance", 0.0}, {"organsTotalBalance", 12.0}};
        QTest::newRow("man reads the plain key")
            << 0 << QVariantMap {{"LeftBalance", 50}, {"LeftBalanceW", 60}}
            << QVariantMap {{"leftBalance", 50.0}};
        // Sex 1 prefers the key with a "W" at the end and falls back to the plain key when there
        // is none; sex 0 never looks at the "W" key, as the row above shows.
        QTest::newRow("woman reads the W key")
            << 1 << QVariantMap {{"LeftBalance", 50}, {"LeftBalanceW", 60}}
            << QVariantMap {{"leftBalance", 60.0}};
        QTest::newRow("woman falls back to the plain key")
            << 1 << QVariantMap {{"LeftBalance", 50}} << QVariantMap {{"leftBalance", 50.0}};
        // An empty node still counts as a loaded result, and each property then shows the default
        // listed here.
        QTest::newRow("defaults") << 0 << QVariantMap()
                                  << QVariantMap {{"leftBalance", 100.0}, {"rightBalance", 100.0},
                                         {"leftDisbalanceOrgansCount", 20},
                                         {"rightDisbalanceOrgansCount", 20},
                                         {"disbalanceOrgansCountPower", 0},
                                         {"leftBalanceEnergyDomination", 4.0},
                                         {"rightBalanceEnergyDomination", 4.0}, {"stress", 0.0},
                                         {"energy", 0.0}, {"organsBalance", 0.0},
                                         {"organsTotalBalance", -15.0}};
    }

    void analysisValues()
    {
        QFETCH(int, sex);
        QFETCH(QVariantMap, values);
        QFETCH(QVariantMap, expected);
        const QString path = writeSession(QStringLiteral("analysis"), sex, [&](GMDNode* top) {
            // The analysis is read from "params/common" directly below the top node when the
            // session has no "energy" node.
            GMDNode* common
                = top->appendChild(QStringLiteral("params"))->appendChild(QStringLiteral("common"));
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                common->appendValue(it.key(), it.value().toInt());
        });
        DataFile file;
        QVERIFY(file.load(path));
        const AnalysisParams* analysis = file.analysisParams();
        QVERIFY(analysis->loaded());
        // The keys of the expected map are property names, read through the meta-object, so they
        // must match the declared properties exactly.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(analysis->property(it.key().toLatin1().constData()), it.value());
    }

    void captions()
    {
        // No session is loaded here: captions have to be there from the moment the record is
        // created.
        DataFile file;
        QCOMPARE(file.analysisParams()->property("stressDescription").toString(),
            QStringLiteral("Stress"));
        QVERIFY(file.analysisParams()->organsDisalanceEnergyDescription().startsWith(
            QStringLiteral("Averaged disbalance energy, Joules")));
        QCOMPARE(file.chakraParams()->property("midValueDescription").toString(),
            QStringLiteral("Average energy"));
        QCOMPARE(file.chakraParams()->chakra(0)->property("alignDescription").toString(),
            QStringLiteral("Alignment"));
    }

    void secondLoadSignalsOnlyChakras()
    {
        DataFile file;
        QVERIFY(file.load(fixture(QStringLiteral("fullscan"))));
        QSignalSpy stress(file.analysisParams(), &AnalysisParams::stressChanged);
        QSignalSpy value(file.chakraParams()->chakra(2), &ChakraParam::valueChanged);
        QSignalSpy chakras(file.chakraParams(), &ChakraParams::chakrasChanged);
        QVERIFY(file.load(fixture(QStringLiteral("fullscan"))));
        // The second load brings the same values, and a value sends a signal only when it changes.
        // The chakra list signals once for the load regardless.
        QCOMPARE(stress.count(), 0);
        QCOMPARE(value.count(), 0);
        QCOMPARE(chakras.count(), 1);
    }

    void chakraValues()
    {
        const QString path = writeSession(QStringLiteral("chakras"), 0, [](GMDNode* top) {
            top->appendChild(QStringLiteral("energy"))
                ->appendChild(QStringLiteral("chakras"))
                ->appendChild(QStringLiteral("common"))
                ->appendValue(QStringLiteral("Value3"), 7);
        });
        DataFile file;
        QVERIFY(file.load(path));
        const ChakraParams* chakras = file.chakraParams();
        QVERIFY(chakras->loaded());
        // The digit in the key is the index counted from 0, so "Value3" belongs to chakra(3), the
        // fourth one.
        QCOMPARE(chakras->chakra(3)->value(), 7.0);
        // The average runs over all seven chakras, with the six missing values counted as 0: 7 / 7
        // = 1.
        QCOMPARE(chakras->midValue(), 1.0);
        QCOMPARE(chakras->midAlign(), 0.0);
        // Valid indexes are 0 to 6. On both sides of that range the texts must be empty, whichever
        // of the two wordings is asked for.
        for (const bool centers : {false, true}) {
            QVERIFY(chakras->description(7, centers).isEmpty());
            QVERIFY(chakras->description(-1, centers).isEmpty());
            QVERIFY(chakras->smallDescription(7, centers).isEmpty());
            QVERIFY(chakras->smallDescription(-1, centers).isEmpty());
        }
        QVERIFY(chakras->description(3, false).contains(QStringLiteral("<b>Energy: </b>7.0 ")));
        // The text numbers the centres from 1, so index 0 appears as "center 1".
        QVERIFY(
            chakras->smallDescription(0, true).contains(QStringLiteral("Nervous system center 1")));
    }

    void fingerResults()
    {
        DataFile file;
        QVERIFY(file.load(fixture(QStringLiteral("fullscan"))));
        QVector<int> order;
        for (const FingerParam* finger : file.fingerParams()->fingerList())
            order.append(finger->finger());
        // The list runs in pairs: number n + 5, then number n, for n from 0 to 4.
        QCOMPARE(order, QVector<int>({5, 0, 6, 1, 7, 2, 8, 3, 9, 4}));
        const FingerParam* l1 = file.fingerParams()->get(FingerType::FINGER_1L);
        QVERIFY(l1);
        QCOMPARE(l1->sectorList().size(), 16);
        QCOMPARE(l1->statSectorList().size(), 3);
        // A woman's session takes the "W" captions.
        QCOMPARE(l1->sectorList().at(0)->name(), QStringLiteral("Jaw (W)"));
        QCOMPARE(l1->statSectorList().at(1)->name(), QStringLiteral("Sector 2 (W)"));
        // The sectors are children of their finger, so they are freed with it. A QObject must live
        // in the thread of its parent, which is why the threads are compared next.
        QCOMPARE(l1->sectorList().at(0)->parent(), l1);
        QCOMPARE(l1->thread(), file.thread());
        QCOMPARE(l1->sectorList().at(0)->thread(), file.thread());

        QVERIFY(file.load(fixture(QStringLiteral("stresstest"))));
        // A stress test holds only two fingers. Asking get() for a finger the session lacks gives
        // null, so callers have to check.
        QCOMPARE(file.fingerParams()->fingerList().at(0)->finger(), FingerType::FINGER_4L);
        QCOMPARE(file.fingerParams()->fingerList().at(1)->finger(), FingerType::FINGER_4R);
        QVERIFY(!file.fingerParams()->get(FingerType::FINGER_1R));

        // One-finger series: children in the order of the numbers in their names.
        QVERIFY(file.load(fixture(QStringLiteral("onefinger"))));
        QStringList expected;
        // Sorted as text, "f10" would come before "f9"; the list has to follow the numbers 1, 9,
        // 10.
        for (const char* name : {"f1", "f9", "f10"})
            expected.append(file.stringData(
                QStringLiteral("fingerlist/fingers/%1/common").arg(QLatin1String(name)),
                QStringLiteral("Energy"), QString()));
        QStringList energies;
        // Ten decimals is the form in which the document holds these energies, so the numbers can
        // be compared as text.
        for (const FingerParam* finger : file.fingerParams()->fingerList())
            energies.append(QString::number(finger->energy(), 'f', 10));
        QCOMPARE(energies, expected);

        // A missing finger node leaves its entry empty and the result not loaded.
        QVERIFY(file.load(fixture(QStringLiteral("broken_missing_results"))));
        QCOMPARE(file.fingerParams()->fingerList().size(), 10);
        // A full scan keeps ten places even when a node is missing, so positions in the list stay
        // the same; the gap is recognised by its empty name.
        QVERIFY(file.fingerParams()->fingerList().last()->name().isEmpty());
    }

    void unknownFingerNumber()
    {
        const QString path = writeSession(QStringLiteral("finger99"), 0, [](GMDNode* top) {
            GMDNode* fingers = top->appendChild(QStringLiteral("fingerlist"))
                                   ->appendChild(QStringLiteral("fingers"));
            fingers->appendChild(QStringLiteral("f1"))
                ->appendChild(QStringLiteral("common"))
                ->appendValue(QStringLiteral("Finger"), 99);
        });
        DataFile file;
        QVERIFY(file.load(path));
        // A number that belongs to no finger keeps its entry, just without a name. Unlike a
        // missing node, it does not stop the result from being loaded.
        QCOMPARE(file.fingerParams()->fingerList().size(), 1);
        QVERIFY(file.fingerParams()->fingerList().at(0)->name().isEmpty());
        QVERIFY(file.fingerParams()->loaded());
    }

    void digitOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::newRow("numbers") << "finger2"
                                 << "finger10";
        // All digits of a name are joined into one number: "a7b3" counts as 73 and comes before
        // 100. Names with digits come before names without, and those are compared as text.
        QTest::newRow("all digits count") << "a7b3"
                                          << "x100";
        QTest::newRow("digits before text") << "5"
                                            << "abc";
        QTest::newRow("text") << "first"
                              << "second";
    }

    void digitOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        // Both directions are checked, because a rule that says "less" either way would pass the
        // first check alone.
        QVERIFY(FingerParams::digitOrderLess(a, b));
        QVERIFY(!FingerParams::digitOrderLess(b, a));
    }

    // Mixed names must still sort by a consistent rule (an inconsistent one can make the sort
    // run past the list).
    void digitOrderIsConsistent()
    {
        QStringList names {QStringLiteral("z1"), QStringLiteral("a2"), QStringLiteral("m"),
            QStringLiteral("b"), QStringLiteral("10"), QStringLiteral("c3"), QStringLiteral("a"),
            QStringLiteral("x99999999999"), QStringLiteral("k05")};
        // Each round moves the first name to the end, so the sort starts from a different
        // arrangement. With nine names, twenty rounds go through each arrangement at least twice.
        for (int round = 0; round < 20; ++round) {
            std::rotate(names.begin(), names.begin() + 1, names.end());
            QStringList sorted = names;
            std::sort(sorted.begin(), sorted.end(), &FingerParams::digitOrderLess);
            // The digits of "x99999999999" don't fit into a 32-bit number. It sorts ahead of 1, as
            // a 0 would, but still among the names with digits. "k05" counts as 5.
            QCOMPARE(sorted,
                QStringList(
                    {QStringLiteral("x99999999999"), QStringLiteral("z1"), QStringLiteral("a2"),
                        QStringLiteral("c3"), QStringLiteral("k05"), QStringLiteral("10"),
                        QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("m")}));
        }
    }

    // User scripts reach the record, its results and their lists by name.
    void scriptAccess_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("result");
        // Enumerations reach a script as plain numbers: the full scan is 2.
        QTest::newRow("header") << "f.userName + ' ' + f.age + ' ' + f.expType"
                                << "Anna Berg 34 2";
        QTest::newRow("result") << "f.analysisParams().stress"
                                << "3.25";
        QTest::newRow("caption") << "f.analysisParams(false).stressDescription"
                                 << "Stress";
        // The list is a real array for the script, with a length and indexes from 0.
        QTest::newRow("chakra list") << "f.chakraParams().chakras.length + ' ' + "
                                        "f.chakraParams().chakras[1].value"
                                     << "7 5";
        QTest::newRow("finger") << "f.fingerParams().get(5).sectors.length"
                                << "16";
        QTest::newRow("fingers") << "f.fingerParams().fingers[1].name"
                                 << "Right thumb";
        QTest::newRow("doshas") << "f.organsParams().doshas[2].name"
                                << "Kapha";
        QTest::newRow("aura") << "f.auraParams().front.area > 0"
                              << "true";
        QTest::newRow("new record") << "f.createInstance().expId"
                                    << "-1";
        QTest::newRow("file name") << "f.defaultSaveFileName('png', 'Aura').endsWith('Aura.png')"
                                   << "true";
    }

    void scriptAccess()
    {
        QFETCH(QString, expression);
        QFETCH(QString, result);
        DataFile file;
        QVERIFY(file.load(fixture(QStringLiteral("fullscan"))));
        QJSEngine engine;
        // The record lives on the stack. An object without a parent that is passed to newQObject
        // would otherwise belong to the engine, whose garbage collection would delete it. This has
        // to come before the wrapping.
        QQmlEngine::setObjectOwnership(&file, QQmlEngine::CppOwnership);
        engine.globalObject().setProperty(QStringLiteral("f"), engine.newQObject(&file));
        const QJSValue value = engine.evaluate(expression);
        // An error in the script comes back as a value, not as an exception, so it has to be asked
        // for; its text becomes the failure message.
        QVERIFY2(!value.isError(), qPrintable(value.toString()));
        QCOMPARE(value.toString(), result);
        // The results handed to the script must survive the collection too; the next line reads
        // one of them from C++ to make sure.
        engine.collectGarbage();
        QCOMPARE(file.chakraParams()->chakra(1)->value(), 5.0);
    }

    void energyFieldAndOrgans()
    {
        DataFile file;
        QVERIFY(file.load(fixture(QStringLiteral("fullscan"))));
        const AuraParams* aura = file.auraParams();
        GMDNode* common = file.path(QStringLiteral("energy/efield/efieldf/common"));
        QVERIFY(common);
        // The area is taken over as stored, while the energy is scaled by 4e-6: a stored 1000000
        // would give 4.
        QCOMPARE(aura->front()->area(), common->intValue(QStringLiteral("area")));
        QCOMPARE(aura->front()->energy(), common->intValue(QStringLiteral("intencity")) * 4e-6);

        // A woman's session reads the "W" organ group.
        const OrgansParams* organs = file.organsParams();
        QCOMPARE(organs->organList().size(), 4);
        QCOMPARE(organs->organList().at(0)->name(), QStringLiteral("Heart (W)"));
        // Kidney: the right side is missing, so the left side is the value and there is no
        // default disbalance.
        QCOMPARE(organs->organList().at(1)->value(), 4.0);
        QCOMPARE(organs->organList().at(1)->balance(), 100.0);
        // Urinary system is the kidney's alone, with the kidney's one side.
        const System* urinary = organs->systemList().at(1);
        // The lookup returns the very organ objects of the organ list, so comparing pointers is
        // enough.
        QCOMPARE(organs->systemOrgans(urinary), QVector<const Organ*> {organs->organList().at(1)});
        QVERIFY(!urinary->isPair());
        QCOMPARE(urinary->value(), 4.0);
        QCOMPARE(organs->meridianList().size(), 12);
        QCOMPARE(organs->doshaList().size(), 3);
        QCOMPARE(organs->doshaList().at(0)->value(), 1.0); // both sides 6, less 5
        // The doshas are read from the same session, so a change in how the two sides are combined
        // shows up in these two numbers.
        QCOMPARE(organs->doshaList().at(0)->dev(), -12.5);
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"

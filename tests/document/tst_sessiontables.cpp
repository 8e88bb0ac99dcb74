/*
 * Checks the CSV exports and comparison tables that DataFile builds from a list of sessions.
 * Sessions come from stored fixtures or from small documents composed in the test, so that a
 * chosen value can be followed to its cell. Exports are written to a file in the test's home and
 * read back as text; tables are filled in memory and compared row by row. The list's order fixes
 * the order of the session columns, so a session lacking a result must leave a gap rather than
 * shift its neighbours.
 */
#include "app/csvfile.h"
#include "app/stringtable.h"
#include "document/analysisparams.h"
#include "document/datafile.h"
#include "document/fingerparams.h"
#include "document/fingerpropertylist.h"
#include "document/gmdnode.h"

#include "resulttesthelpers.h"
#include "testsupport.h"

#include <QFile>

#include <functional>
#include <memory>
#include <time.h>

using ResultTest::fixture;
using ResultTest::writeSession;

namespace {

// Writes through a CSV writer into the test's home and returns the text written.
QString exportText(const QString& name, const std::function<void(CSVFile&)>& write)
{
    // Exports under different names don't overwrite each other; a name used twice is written to
    // the same path.
    const QString path = TestSupport::homePath() + QLatin1Char('/') + name;
    CSVFile csv;
    // QVERIFY returns without a value and can't be used in this function, so a failure comes back
    // as a marker text. The caller's comparison then fails and shows the path.
    if (!csv.open(path))
        return QStringLiteral("<cannot open %1>").arg(path);
    // The callback runs here, before the function returns, so callers may capture their locals by
    // reference.
    write(csv);
    // The file has to be closed before it is read back, and a failed close is reported rather than
    // comparing a partial text.
    if (!csv.close())
        return QStringLiteral("<cannot write %1>").arg(path);
    return TestSupport::readText(path);
}

// Session records loaded from files; the list does not own them.
struct Sessions
{
    // Holding each record through a pointer keeps its address when the vector grows, so the raw
    // pointers in the list stay valid. Both live as long as this struct, which must therefore
    // outlast whatever uses the list.
    std::vector<std::unique_ptr<DataFile>> files;
    DataFileList list;

    // The record joins the list before it is loaded and stays there if loading fails, so callers
    // wrap the call in QVERIFY to stop the test at that point.
    bool add(const QString& path)
    {
        files.push_back(std::make_unique<DataFile>());
        list.append(files.back().get());
        return files.back()->load(path);
    }
};

// Reads one table row as text without its trailing empty cells. A gap in the middle stays: "4.50",
// "", "4.50" keeps three cells, while "M1", "5.00", "" becomes two. A comparison through this
// function therefore can't tell a missing last column from an empty one, and a blank row equals an
// empty list.
QStringList row(const StringTable& table, int r)
{
    QStringList cells;
    for (int c = 0; c < table.columnCount(); ++c)
        cells.append(table.at(r, c));
    while (!cells.isEmpty() && cells.last().isEmpty())
        cells.removeLast();
    return cells;
}

// A full scan whose "params/common" and organ groups the fill functions write.
QString fullScan(const QString& name, const std::function<void(GMDNode*)>& params,
    const std::function<void(GMDNode*)>& organs = nullptr)
{
    // The callback fills the document's top node while the session is being written; the path of
    // the finished file is returned for loading.
    return writeSession(name, 0, [&](GMDNode* top) {
        GMDNode* energy = top->appendChild(QStringLiteral("energy"));
        params(
            energy->appendChild(QStringLiteral("params"))->appendChild(QStringLiteral("common")));
        // Without a fill function the "organs" group is absent altogether, not present and empty.
        if (organs)
            organs(energy->appendChild(QStringLiteral("organs")));
    });
}

// Appends one numbered entry to a group: the index is a suffix of each key, so entry 3 has
// "Name3", "Left_value3" and so on. Left and right get the same value, so a test needs only one
// number to predict the energy shown.
void addEntry(GMDNode* group, int j, const QString& name, double value, double disbalance,
    const QString& organs = QStringLiteral("0"))
{
    const QString suffix = QString::number(j);
    group->appendValue(QStringLiteral("Name") + suffix, name);
    group->appendValue(QStringLiteral("Left_value") + suffix, value);
    group->appendValue(QStringLiteral("Right_value") + suffix, value);
    group->appendValue(QStringLiteral("Disbalance") + suffix, disbalance);
    group->appendValue(QStringLiteral("Organs") + suffix, organs);
}
} // namespace

// Qt Test runs the private slots as tests. A slot with a "_data" partner runs once for each row
// the partner adds, and a failed QVERIFY or QCOMPARE leaves the slot at once, so later lines may
// rely on the earlier checks.
class TestSessionTables : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots, so the times in the exports match the stored texts
    // whatever the machine's time zone.
    void initTestCase()
    {
        // Session times are shown in local time.
        qputenv("TZ", "UTC");
        // Makes the C library take over the changed variable now, in case it has already read the
        // old zone.
        tzset();
    }

    void fullScanExport_data()
    {
        QTest::addColumn<QStringList>("sessions");
        QTest::addColumn<bool>("fingers");
        // Names both the stored text to compare with and the file the export writes; the two lie
        // in different folders.
        QTest::addColumn<QString>("expected");
        // Beside a session whose document lacks most results, which leave their cells empty.
        QTest::newRow("two sessions")
            << QStringList {"fullscan", "broken_missing_results"} << false << "fullscan_export.csv";
        // The only row that turns the finger part on.
        QTest::newRow("every part")
            << QStringList {"fullscan"} << true << "fullscan_export_all.csv";
    }

    void fullScanExport()
    {
        QFETCH(QStringList, sessions);
        QFETCH(bool, fingers);
        QFETCH(QString, expected);
        Sessions records;
        for (const QString& name : sessions)
            QVERIFY(records.add(fixture(name)));
        // The first record does the export, but the whole list is passed to it, itself included.
        const QString text = exportText(expected, [&](CSVFile& csv) {
            records.list.first()->exportFullScanToCSV(csv, records.list, true, true,
                QStringLiteral("Chakras"), false, true, true, fingers, true, false);
        });
        const QString wanted
            = TestSupport::readText(TestSupport::dataPath(QStringLiteral("document/") + expected));
        QVERIFY2(text == wanted, qPrintable(TestSupport::firstDifference(text, wanted)));
    }

    void oneFingerExport_data()
    {
        // QFETCH looks columns up by name and type, so both must agree with the test below.
        QTest::addColumn<QVector<int>>("sectors");
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QString>("expected");
        // The sector -1 stands for the whole picture; 0 and 2 are sector indexes.
        QTest::newRow("whole pictures and two sectors")
            << QVector<int> {-1, 0, 2} << QStringList {"area", "energyI"} << "onefinger_export.csv";
        // Empty lists mean no restriction: every sector and every parameter is exported.
        QTest::newRow("all") << QVector<int>() << QStringList() << "onefinger_export_all.csv";
    }

    void oneFingerExport()
    {
        QFETCH(QVector<int>, sectors);
        QFETCH(QStringList, parameters);
        QFETCH(QString, expected);
        Sessions sessions;
        QVERIFY(sessions.add(fixture(QStringLiteral("onefinger"))));
        // The same document is loaded twice as two separate records, so the export has two
        // sessions to compare.
        QVERIFY(sessions.add(fixture(QStringLiteral("onefinger"))));
        const QString text = exportText(expected, [&](CSVFile& csv) {
            sessions.list.first()->exportOneFingerToCSV(
                csv, sessions.list, sectors, parameters, false);
        });
        const QString wanted
            = TestSupport::readText(TestSupport::dataPath(QStringLiteral("document/") + expected));
        QVERIFY2(text == wanted, qPrintable(TestSupport::firstDifference(text, wanted)));
    }

    void stressTestExports()
    {
        // The session without a stress result comes first, so its empty column has to stand before
        // the filled one.
        Sessions sessions;
        QVERIFY(sessions.add(fixture(QStringLiteral("onefinger"))));
        QVERIFY(sessions.add(fixture(QStringLiteral("stresstest"))));
        DataFile* stress = sessions.list.last();
        const QString single = exportText(QStringLiteral("single.csv"),
            [&](CSVFile& csv) { stress->exportSingleStressTestCSV(csv); });
        const QStringList lines = single.split(QLatin1Char('\n'));
        // Splitting gives three pieces: the captions, the values and whatever follows the second
        // line break.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0),
            QStringLiteral(
                "\"Energy L\";\"Energy R\";\"Form factor L\";\"Form factor R\";\"Stress\""));
        // The expected numbers are taken from the loaded record, so this checks their order and
        // two-decimal format, not the values themselves. Finger 0 supplies the left columns and
        // finger 1 the right ones.
        const auto fingers = stress->fingerParams()->fingerList();
        QCOMPARE(lines.at(1),
            QStringLiteral("%1;%2;%3;%4;%5")
                .arg(fingers.at(0)->energy(), 0, 'f', 2)
                .arg(fingers.at(1)->energy(), 0, 'f', 2)
                .arg(fingers.at(0)->outerFormCoeff(), 0, 'f', 2)
                .arg(fingers.at(1)->outerFormCoeff(), 0, 'f', 2)
                .arg(stress->analysisParams()->stress(), 0, 'f', 2));

        // A record without fingers writes nothing.
        QCOMPARE(exportText(QStringLiteral("none.csv"),
                     [](CSVFile& csv) { DataFile().exportSingleStressTestCSV(csv); }),
            QString());

        // The comparison leaves a session without its summary values empty.
        const QString comparison = exportText(QStringLiteral("comparison.csv"),
            [&](CSVFile& csv) { stress->exportStressTestToCSV(csv, sessions.list); });
        // The second column belongs to the first session and is empty even in the heading row; the
        // stress test fills the third.
        QCOMPARE(comparison,
            QStringLiteral("\"Parameters\";\"\";\"%1\"\n\"\";\"\";\"\"\n\"Stress\";\"\";\"%2\"\n"
                           "\"Energy\";\"\";\"%3\"")
                .arg(stress->defaultSaveFileName())
                .arg(stress->analysisParams()->stress(), 0, 'f', 2)
                .arg(stress->analysisParams()->energy(), 0, 'f', 2));
    }

    void parametersTable()
    {
        Sessions sessions;
        QVERIFY(sessions.add(fullScan(QStringLiteral("a"), [](GMDNode* common) {
            common->appendValue(QStringLiteral("LeftBalance"), 100);
            common->appendValue(QStringLiteral("LeftDisbalanceOrgansCount"), 19);
        })));
        // This session has only the total, under the key spelled as the loader expects it; 35.5
        // comes back as "35.50" in row 2.
        QVERIFY(sessions.add(fullScan(QStringLiteral("b"), [](GMDNode* common) {
            common->appendValue(QStringLiteral("OrgansTotalDisbalanse"), 35.5);
        })));
        StringTable table;
        DataFile::createParamsTable(sessions.list, table, false);
        // Neither document gives a stress value, and it shows as 0.00, unlike the rows below,
        // where a missing value shows as "-".
        QCOMPARE(row(table, 0), (QStringList {"Stress", "0.00", "0.00"}));
        // The second session shows its total disbalance and renames the row.
        // Without either organ value the summary's own default -15 shows.
        QCOMPARE(row(table, 2), (QStringList {"Organs disbalance, %", "-15.00", "35.50"}));
        // The first session's LeftBalance of 100 also shows as "-", the same as the second
        // session's missing one.
        QCOMPARE(row(table, 3), (QStringList {"Balance left", "-", "-"}));
        QCOMPARE(row(table, 5), (QStringList {"Left disbalance organs count", "19", "-"}));
        QCOMPARE(row(table, 7), (QStringList {"Left energy domination", "-", "-"}));
        // No fingers: their rows stay empty; the energy-field captions are always there.
        QVERIFY(row(table, 9).isEmpty());
        QCOMPARE(row(table, 12), QStringList {"Energy field"});
        QCOMPARE(row(table, 18), QStringList {"Area"});
        QCOMPARE(table.rowCount(), 24);
    }

    void chakraTable()
    {
        Sessions sessions;
        QVERIFY(sessions.add(fixture(QStringLiteral("fullscan"))));
        QVERIFY(sessions.add(fixture(QStringLiteral("broken_missing_results"))));
        QVERIFY(sessions.add(fixture(QStringLiteral("fullscan"))));
        StringTable table;
        DataFile::createChakraTable(sessions.list, table, true, QStringLiteral("Centres"), true);
        QCOMPARE(row(table, 0), QStringList {"Centres"});
        QCOMPARE(row(table, 1), (QStringList {"Name", "Energy"}));
        // The second session has no chakras: its column stays empty, the third keeps its place.
        QCOMPARE(row(table, 2), (QStringList {"Nervous system center 1", "4.50", "", "4.50"}));
        QCOMPARE(row(table, 10), (QStringList {"Name", "Alignment"}));
        // The blocks repeat every nine rows: headings stand in rows 1 and 10, and the first centre
        // of row 2 returns in row 20, two blocks further down.
        QCOMPARE(row(table, 20).first(), QStringLiteral("Nervous system center 1"));
        QCOMPARE(row(table, 28), (QStringList {"Alignment", "76.86", "", "76.86"}));
    }

    void yinYangTable()
    {
        Sessions sessions;
        QVERIFY(sessions.add(fullScan(
            QStringLiteral("meridians"), [](GMDNode*) {},
            [](GMDNode* organs) {
                addEntry(
                    organs->appendChild(QStringLiteral("organs")), 0, QStringLiteral("O"), 1, 0);
                GMDNode* meridians = organs->appendChild(QStringLiteral("meridians"));
                // Shown first (the yin half): the meridians 1, 7, 9, 3, 0 and 6.
                const QVector<int> yin {0, 1, 3, 6, 7, 9};
                // Six meridians of 5 make 30 and six of 10/6 make 10, so the halves are 30/40 =
                // 75% and 10/40 = 25%. The index doubles as the disbalance, which tells the
                // meridians apart in the balance block.
                for (int j = 0; j < 12; ++j)
                    addEntry(meridians, j, QStringLiteral("M%1").arg(j),
                        yin.contains(j) ? 5 : 10.0 / 6, j);
            })));
        // This session shows 100.00 for both halves and has no meridian values, so its cells in
        // the rows below are empty and get trimmed.
        QVERIFY(sessions.add(fixture(QStringLiteral("environment"))));
        StringTable table;
        DataFile::createYinYangTable(sessions.list, table, false);
        QCOMPARE(row(table, 0), (QStringList {"Name", "Energy"}));
        // The first six meridians (in display order) are yin: 30 against 10.
        QCOMPARE(row(table, 1), (QStringList {"Yin", "75.00", "100.00"}));
        QCOMPARE(row(table, 2), (QStringList {"Yang", "25.00", "100.00"}));
        QCOMPARE(row(table, 3), (QStringList {"M1", "5.00"}));
        QCOMPARE(row(table, 15), QStringList());
        QCOMPARE(row(table, 16), (QStringList {"Name", "Balance"}));
        // Balance is 100 less the disbalance: M1 has 1, hence 99.00. This block has no Yin and
        // Yang rows.
        QCOMPARE(row(table, 17), (QStringList {"M1", "99.00"}));
        // Heading, two halves and twelve meridians fill rows 0 to 14, row 15 is blank, and a
        // heading with twelve meridians fills rows 16 to 28.
        QCOMPARE(table.rowCount(), 29);
    }

    void organsTable()
    {
        Sessions sessions;
        QVERIFY(sessions.add(fixture(QStringLiteral("fullscan"))));
        StringTable one;
        DataFile::createOrgansTable(sessions.list, one, false);
        QCOMPARE(row(one, 0), (QStringList {"System", "Organ", "Energy", "Balance, %"}));
        // A system's figure is not the mean of its organs, which would be (5.75 + 5.00) / 2 =
        // 5.375 here.
        QCOMPARE(row(one, 1), (QStringList {"Cardiovascular system", "", "5.75", "95.50"}));
        QCOMPARE(row(one, 2), (QStringList {"", "Heart (W)", "5.75", "95.50"}));
        QCOMPARE(row(one, 3), (QStringList {"", "Lungs (W)", "5.00", "100.00"}));
        QCOMPARE(row(one, 4), (QStringList {"Urinary system", "", "4.00", "100.00"}));
        QCOMPARE(row(one, 5), (QStringList {"", "Kidney (W)", "4.00", "100.00"}));
        // One heading, two systems and three organs. With a single session, energy and balance
        // share a row.
        QCOMPARE(one.rowCount(), 6);

        QVERIFY(sessions.add(fixture(QStringLiteral("fullscan"))));
        StringTable two;
        // With two sessions the columns are needed for the sessions, so energy and balance become
        // separate blocks, one below the other.
        DataFile::createOrgansTable(sessions.list, two, true);
        QCOMPARE(row(two, 0), QStringList {"Organs and systems"});
        QCOMPARE(row(two, 1), (QStringList {"System", "Organ", "Energy"}));
        QCOMPARE(row(two, 2), (QStringList {"Cardiovascular system", "", "5.75", "5.75"}));
        QCOMPARE(row(two, 7), QStringList());
        QCOMPARE(row(two, 8), (QStringList {"System", "Organ", "Balance"}));
        QCOMPARE(row(two, 9), (QStringList {"Cardiovascular system", "", "95.50", "95.50"}));
        // The caption, a heading and five rows fill rows 0 to 6, row 7 is blank, and a heading
        // with five rows fills rows 8 to 13.
        QCOMPARE(two.rowCount(), 14);

        StringTable none;
        DataFile::createOrgansTable(DataFileList(), none, true);
        // An empty list gives no rows at all, not even the caption that was asked for.
        QCOMPARE(none.rowCount(), 0);
    }

    void fingersTableSelectedSectors()
    {
        Sessions sessions;
        QVERIFY(sessions.add(fixture(QStringLiteral("fullscan"))));
        StringTable table;
        DataFile::createFingersTable(
            sessions.list, table, false, QVector<int> {1, 5}, QStringList {"energyI"}, false);
        QCOMPARE(row(table, 0), (QStringList {"Finger", "Sector", "Energy (C)"}));
        // No whole-picture rows: the finger's name shares the row of its first sector.
        const QVector<FingerParam*>& fingers = sessions.list.first()->fingerParams()->fingerList();
        // Builds the expected cells from the loaded sector, so the test checks which sector lands
        // in which row.
        const auto cells = [](const FingerSector* sector) {
            return QStringList {sector->name(), QString::number(sector->energyI(), 'f', 2)};
        };
        QCOMPARE(row(table, 1),
            QStringList {fingers.at(0)->name()} + cells(fingers.at(0)->sectorList().at(1)));
        QCOMPARE(row(table, 2), QStringList {QString()} + cells(fingers.at(0)->sectorList().at(5)));
        QCOMPARE(row(table, 3),
            QStringList {fingers.at(1)->name()} + cells(fingers.at(1)->sectorList().at(1)));
        // The heading, two rows for the first finger, which has sectors 1 and 5, and one row for
        // each of the other nine, which have no sector 5.
        QCOMPARE(table.rowCount(), 1 + 2 + 9);

        // Fingers without the chosen sector leave no row, not even their name.
        StringTable one;
        DataFile::createFingersTable(
            sessions.list, one, false, QVector<int> {5}, QStringList {"energyI"}, false);
        QCOMPARE(one.rowCount(), 2);
        QCOMPARE(row(one, 1).first(), fingers.at(0)->name());

        // Accounts that show pictures of anything list the statistics sectors, without the
        // "Fingers and sectors" caption.
        StringTable titled;
        DataFile::createFingersTable(
            sessions.list, titled, true, QVector<int> {5}, QStringList {"energyI"}, false);
        QCOMPARE(row(titled, 0).first(), QStringLiteral("Fingers and sectors"));
        StringTable images;
        DataFile::createFingersTable(
            sessions.list, images, true, QVector<int> {-1}, QStringList {"energyI"}, true);
        QVERIFY(row(images, 0).first() != QStringLiteral("Fingers and sectors"));
    }

    void fingerStatValues()
    {
        const QString path = writeSession(QStringLiteral("stat"), 0, [](GMDNode* top) {
            GMDNode* fingers = top->appendChild(QStringLiteral("energy"))
                                   ->appendChild(QStringLiteral("fingers"));
            for (int i = 1; i <= 5; ++i) {
                for (const char* hand : {"L", "R"}) {
                    GMDNode* finger
                        = fingers->appendChild(QLatin1String(hand) + QString::number(i));
                    finger->appendChild(QStringLiteral("common"))
                        ->appendValue(QStringLiteral("Energy"), double(i));
                    GMDNode* sectors = finger->appendChild(QStringLiteral("sectors"));
                    // The second finger of each hand gets two sectors instead of four, so that a
                    // request for the third finds none there.
                    const int count = i == 2 ? 2 : 4;
                    for (int s = 0; s < count; ++s) {
                        sectors->appendValue(QStringLiteral("Area%1").arg(s), 1);
                        // The value tells finger and sector apart: finger 5 with s = 2 gives 52.
                        sectors->appendValue(QStringLiteral("Energy%1").arg(s), i * 10.0 + s);
                    }
                }
            }
        });
        DataFile file;
        QVERIFY(file.load(path));
        // Sector 0 asks for the whole picture here, and real sectors count from 1, so 3 below
        // reads the entry written with s = 2.
        const QVariantList whole = file.getFingerStatValues(0, QStringLiteral("energy"), false);
        QCOMPARE(whole.size(), 10);
        // The hands alternate in the result: index 2 already belongs to the second finger, and
        // index 9 to the fifth.
        QCOMPARE(whole.at(2).toDouble(), 2.0);
        const QVariantList third = file.getFingerStatValues(3, QStringLiteral("energy"), false);
        QCOMPARE(third.at(0).toDouble(), 12.0);
        QCOMPARE(third.at(2).toDouble(), 0.0); // a finger with two sectors
        QCOMPARE(third.at(9).toDouble(), 52.0);
        // A negative sector yields zeros rather than an empty list.
        QCOMPARE(
            file.getFingerStatValues(-1, QStringLiteral("energy"), false).at(0).toDouble(), 0.0);
        // An empty parameter name gives an empty list, whereas an unknown one still gives entries,
        // with an invalid value in the first; callers have to tell the two apart.
        QVERIFY(file.getFingerStatValues(1, QString(), false).isEmpty());
        QVERIFY(!file.getFingerStatValues(1, QStringLiteral("nothing"), false).at(0).isValid());
    }
};

// The class is declared in a source file, so the moc output included below has to come after its
// definition.
GLIMORA_TEST_GUILESS_MAIN(TestSessionTables)
#include "tst_sessiontables.moc"

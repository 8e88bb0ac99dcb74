/*
 * Checks a table model that keeps a series of area, intensity and inner radius and derives moving
 * statistics over the last 10 and 20 rows. The tests append rows, call calc() to fill the derived
 * columns, and then read the items, the cells, the signals or the exported CSV. Rows before a full
 * window hold zeros, and calc() has to be called after the rows are appended for the statistics to
 * appear.
 */
#include "capture/calcresultsmodel.h"

#include "testsupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>

namespace {
// Rows with the areas; the intensity of each row is its area / 100.
void fill(CalcResultsModel& model, const QVector<int>& areas)
{
    for (int area : areas)
        model.append(area, area / 100.0, 40);
}

QVector<int> repeated(int count, int area)
{
    return QVector<int>(count, area);
}

QString cell(const CalcResultsModel& model, int row, int column)
{
    return model.data(model.index(row, column)).toString();
}
} // namespace

// The moving-window statistics of a service-form series and their CSV export. Runs in the
// C locale that the test environment pins.
class TestCalcResultsModel : public QObject
{
    Q_OBJECT

private slots:
    // firstShort and firstLong are the first rows with a 10-row and a 20-row value, -1 for none.
    // Row 9 already ends ten rows but still has no value; the windows start at rows 10 and 20.
    void windows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("firstShort");
        QTest::addColumn<int>("firstLong");
        QTest::newRow("10 rows: nothing") << 10 << -1 << -1;
        QTest::newRow("11 rows: row 10 only") << 11 << 10 << -1;
        QTest::newRow("20 rows: no long window") << 20 << 10 << -1;
        QTest::newRow("21 rows: row 20 has both") << 21 << 10 << 20;
    }

    void windows()
    {
        QFETCH(int, rows);
        QFETCH(int, firstShort);
        QFETCH(int, firstLong);
        // Areas 100, 101, ...: a window's mean is the area of its middle.
        CalcResultsModel model;
        // The intensity is the same in all rows, so its deviation must stay 0 while the areas
        // climb.
        for (int i = 0; i < rows; ++i)
            model.append(100 + i, 1.0, 40);
        QSignalSpy changed(&model, &CalcResultsModel::dataChanged);
        model.calc();
        QCOMPARE(changed.count(), 1);
        // One signal covers all rows, but only columns 3 to 12: the first three hold the appended
        // values, which calc() leaves alone.
        QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 3));
        QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(rows - 1, 12));
        for (int i = 0; i < rows; ++i) {
            const ResultItem& r = model.item(i);
            const bool hasShort = firstShort >= 0 && i >= firstShort;
            const bool hasLong = firstLong >= 0 && i >= firstLong;
            // The window ends at the row itself. Row 10 covers rows 1 to 10 with areas 101 to 110,
            // so its mean is 105.5, which is 100 + 10 - 4.5.
            QCOMPARE(r.midArea10, hasShort ? 100 + i - 4.5 : 0.0);
            // The spread between the largest and smallest area as a percentage of the mean: ten
            // consecutive areas differ by 9, so row 10 gives 900 / 105.5, about 8.53.
            QCOMPARE(r.diffArea, hasShort ? 100 * 9 / r.midArea10 : 0.0);
            QCOMPARE(r.midArea20, hasLong ? 100 + i - 9.5 : 0.0);
            QCOMPARE(r.stDevIntensity, 0.0);
        }
    }

    void edgeValues_data()
    {
        QTest::addColumn<QVector<int>>("areas");
        QTest::addColumn<double>("midArea20");
        QTest::addColumn<double>("stDevArea");
        QTest::addColumn<double>("stDevAreaPercent");
        QTest::addColumn<double>("diffArea");
        QVector<int> alternating;
        for (int i = 0; i < 21; ++i)
            alternating.append(i % 2 ? 100 : 200);
        // The last 20 rows hold ten areas of 100 and ten of 200, so the mean is 150 and each
        // deviation is 50. The sample deviation divides by 19: sqrt(50000 / 19) is about 51.3, or
        // 34.2 percent of the mean. The spread is 100 / 150, or 66.7 percent.
        QTest::newRow("alternating") << alternating << 150.0 << std::sqrt(20 * 2500 / 19.0)
                                     << 100 * std::sqrt(20 * 2500 / 19.0) / 150 << 100 / 1.5;
        // A mean of zero would make both percentages a division by zero; the deviation is expected
        // as 0 and the spread as 100.
        QTest::newRow("dark") << repeated(21, 0) << 0.0 << 0.0 << 0.0 << 100.0;
        QTest::newRow("steady") << repeated(21, 500) << 500.0 << 0.0 << 0.0 << 0.0;
    }

    void edgeValues()
    {
        QFETCH(QVector<int>, areas);
        QFETCH(double, midArea20);
        QFETCH(double, stDevArea);
        QFETCH(double, stDevAreaPercent);
        QFETCH(double, diffArea);
        CalcResultsModel model;
        fill(model, areas);
        model.calc();
        const ResultItem& last = model.item(20);
        QCOMPARE(last.midArea20, midArea20);
        // An absolute tolerance, because QCOMPARE compares doubles relatively and would refuse a
        // tiny rounding remainder where 0 is expected.
        QVERIFY(std::fabs(last.stDevArea - stDevArea) < 1e-9);
        QVERIFY(std::fabs(last.stDevAreaPercent - stDevAreaPercent) < 1e-9);
        QVERIFY(std::fabs(last.diffArea - diffArea) < 1e-9);
        // A second run gives the same.
        model.calc();
        QVERIFY(std::fabs(model.item(20).stDevArea - stDevArea) < 1e-9);
    }

    void cellsAndHeaders()
    {
        CalcResultsModel model;
        model.append(1500, 87.5, 43);
        QCOMPARE(model.columnCount(), 13);
        QCOMPARE(model.data(model.index(0, 0)), QVariant(1500));
        QCOMPARE(cell(model, 0, 1), QStringLiteral("87.50"));
        QCOMPARE(model.data(model.index(0, 2)), QVariant(43));
        QCOMPARE(cell(model, 0, 12), QStringLiteral("0.00"));
        // The table speaks the language; the CSV keeps the system's numbers.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(cell(model, 0, 1), QStringLiteral("87,50"));
        QLocale::setDefault(before);
        // The table has one row and 13 columns, so row 1 and header 13 are the first ones past the
        // end.
        QVERIFY(!model.data(model.index(0, 0), Qt::EditRole).isValid());
        QVERIFY(!model.data(model.index(1, 0)).isValid());
        QCOMPARE(model.headerData(11, Qt::Horizontal).toString(),
            QStringLiteral("St.Dev(Area)/Mid(Area),%"));
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
        QVERIFY(!model.headerData(13, Qt::Horizontal).isValid());
    }

    // With no rows there is no valid range to report: rows 0 to -1 would break the rules of
    // dataChanged() and beginRemoveRows(). With two rows, clear() reports them in a single
    // removal.
    void emptyModelStaysQuiet()
    {
        CalcResultsModel model;
        QSignalSpy changed(&model, &CalcResultsModel::dataChanged);
        QSignalSpy removed(&model, &CalcResultsModel::rowsRemoved);
        model.calc();
        model.clear();
        QCOMPARE(changed.count() + removed.count(), 0);
        fill(model, {1, 2});
        model.clear();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(model.rowCount(), 0);
    }

    void exportsCsv()
    {
        QTemporaryDir dir;
        CalcResultsModel model;
        const QString empty = dir.filePath("empty.csv");
        QVERIFY(model.exportCSV(empty));
        QFile emptyFile(empty);
        QVERIFY(emptyFile.open(QIODevice::ReadOnly));
        const QByteArray header = emptyFile.readAll();
        QVERIFY(header.startsWith("\"N\";\"Area\";\"Intensity\";\"Inner radius\";"));
        QVERIFY(header.endsWith("\"St.Dev(Int)/Mid(In),%\"\n"));
        QCOMPARE(header.count('\n'), 1);

        model.append(1500, 87.5, 43);
        const QString path = dir.filePath("series.csv");
        QVERIFY(model.exportCSV(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // The row number counts from 1, then come the three appended values and ten statistics,
        // all 0.00 because one row fills no window. value() gives an empty line instead of
        // asserting if the row is missing.
        QCOMPARE(lines.value(1), QByteArray("1;1500;87.50;43") + QByteArray(";0.00").repeated(10));
        // A folder that is not there: nothing written, nothing thrown.
        QVERIFY(!model.exportCSV(dir.filePath("missing/series.csv")));
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestCalcResultsModel)
#include "tst_calcresultsmodel.moc"

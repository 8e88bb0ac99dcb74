/*
 * Writes CSV files through CSVFile into a temporary folder and compares their bytes, then covers
 * StringTable, which supplies whole tables for CSV and HTML output. A file is read back only after
 * close() or after the CSVFile has left its block, since its content is complete only then.
 * Expectations that hold a decimal mark are chosen by german(), so the same tests serve both
 * locales.
 */
#include "app/csvfile.h"
#include "app/stringtable.h"

#include "testsupport.h"

#include <QTemporaryDir>

// Runs twice: in the C locale and, as tst_csvfile_de, with a German system locale, where
// reals take a decimal comma.
class TestCSVFile : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests of the run, so each test uses file names of its own.
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Returns a marker instead of an empty array on failure, so a missing file cannot pass for an
    // empty one. The file is opened without text mode, so line ends are compared as written.
    static QByteArray read(const QString& fileName)
    {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray("<unreadable>");
        return file.readAll();
    }

    static bool german() { return qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("de")); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The expectations rely on LC_ALL while the output follows the system locale; if the two
        // disagree, this fails and Qt Test runs none of the tests.
        QCOMPARE(QLocale::system().language() == QLocale::German, german());
    }

    void fields()
    {
        const QString file = path(QStringLiteral("fields.csv"));
        {
            CSVFile csv;
            QVERIFY(csv.open(file));
            // A separator inside text is dropped and quotes are doubled, so say "hi"; now becomes
            // "say ""hi"" now". An empty string is written as a pair of quotes, while numbers stay
            // unquoted, get two decimals if real, and have no digit grouping.
            csv << QStringLiteral("say \"hi\"; now") << CSVFile::separator() << QString()
                << CSVFile::separator() << 12345 << ';' << -7 << CSVFile::separator() << 2.5
                << CSVFile::separator() << 3.14159 << CSVFile::separator() << 1234567.891
                << CSVFile::endl() << QStringLiteral("line\nbreak") << CSVFile::endl();
        }
        const QByteArray expected = german()
            ? "\"say \"\"hi\"\" now\";\"\";12345;-7;2,50;3,14;1234567,89\n\"line\nbreak\"\n"
            : "\"say \"\"hi\"\" now\";\"\";12345;-7;2.50;3.14;1234567.89\n\"line\nbreak\"\n";
        QCOMPARE(read(file), expected);
    }

    void rawTextAndDecimals()
    {
        const QString file = path(QStringLiteral("raw.csv"));
        CSVFile csv;
        QVERIFY(csv.open(file));
        csv.setRawText(true);
        csv.setDecimals(0);
        // Raw text keeps its separator and quotes and gets no outer quotes. With no decimals, 2.6
        // is rounded to 3, so the result is the same in both locales.
        csv << QStringLiteral("a;\"b\"") << CSVFile::separator() << 2.6;
        QVERIFY(csv.close());
        QCOMPARE(read(file), QByteArray("a;\"b\";3"));
    }

    void tables()
    {
        StringTable table(2, 3);
        table.set(0, 0, QStringLiteral("Name; with separator"));
        table.set(0, 1, QStringLiteral("two\nlines"));
        table.set(0, 2, QStringLiteral("say \"x\""));
        // The number becomes text on entering the table, so it is quoted in the file, unlike a
        // number streamed directly. Cell (1, 2) is never set and comes out as an empty quoted
        // field.
        table.set(1, 0, 1.5, 2);
        table.set(1, 1, 12345);
        const QString file = path(QStringLiteral("table.csv"));
        {
            CSVFile csv;
            QVERIFY(csv.open(file));
            csv << table;
        }
        const QByteArray number = german() ? "\"1,50\"" : "\"1.50\"";
        QCOMPARE(read(file),
            "\"Name with separator\";\"two\nlines\";\"say \"\"x\"\"\"\n" + number
                + ";\"12345\";\"\"");

        const QString emptyFile = path(QStringLiteral("empty.csv"));
        CSVFile csv;
        QVERIFY(csv.open(emptyFile));
        // A table without rows writes nothing. Line ends go between rows, not after the last, so
        // the two rows without columns below leave exactly one.
        csv << StringTable();
        StringTable noColumns;
        noColumns.appendRow();
        noColumns.appendRow();
        csv << noColumns;
        QVERIFY(csv.close());
        QCOMPARE(read(emptyFile), QByteArray("\n"));
    }

    void failures()
    {
        CSVFile csv;
        QVERIFY(!csv.open(path(QStringLiteral("missing/folder/x.csv"))));
        QVERIFY(!csv.isOpen());
        // Without an open file, output is dropped silently, and the failure shows in the result of
        // close().
        csv << QStringLiteral("ignored") << 1 << 2.0;
        QVERIFY(!csv.close());
        QVERIFY(!csv.open(m_dir.path()));
    }

    void reopenKeepsOnlyTheLastFile()
    {
        const QString first = path(QStringLiteral("first.csv"));
        const QString second = path(QStringLiteral("second.csv"));
        CSVFile csv;
        QVERIFY(csv.open(first));
        csv << 1;
        // Opening another file before close() gives up the first: no first.csv may remain.
        QVERIFY(csv.open(second));
        csv << 2;
        QVERIFY(csv.close());
        QVERIFY(!QFile::exists(first));
        QCOMPARE(read(second), QByteArray("2"));
    }

    void tableCells()
    {
        StringTable table(2, 2);
        // Reading outside the table, even at a negative row, gives an empty string and does not
        // enlarge it.
        QCOMPARE(table.at(5, 0), QString());
        QCOMPARE(table.at(-1, 0), QString());
        // Writing outside enlarges it just enough: row 5 makes six rows, and the two columns stay.
        table.set(5, 0, QStringLiteral("x"));
        QCOMPARE(table.rowCount(), 6);
        QCOMPARE(table.columnCount(), 2);
        QCOMPARE(table.at(5, 0), QStringLiteral("x"));
        QCOMPARE(table.at(4, 1), QString());

        // A smaller row count does not shrink the table: six rows remain, and only the columns
        // grow to four.
        table.resize(1, 4);
        QCOMPARE(table.rowCount(), 6);
        QCOMPARE(table.columnCount(), 4);

        table.set(0, 0, 1234567.125, 1);
        QCOMPARE(
            table.at(0, 0), german() ? QStringLiteral("1234567,1") : QStringLiteral("1234567.1"));
        table.set(0, 1, 1234567);
        QCOMPARE(table.at(0, 1), QStringLiteral("1234567"));

        table.clear();
        QCOMPARE(table.rowCount(), 0);
        QCOMPARE(table.columnCount(), 0);
        table.appendRow();
        QCOMPARE(table.rowCount(), 1);
        QCOMPARE(table.columnCount(), 0);
    }

    void tableAppend()
    {
        StringTable target(4, 2);
        StringTable block(2, 3);
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 3; ++c)
                block.set(r, c, QStringLiteral("%1%2").arg(r).arg(c));
        }
        // The block goes below the four existing rows, shifted right by one column: 4 + 2 = 6 rows
        // and 1 + 3 = 4 columns. Its cell (0, 0) lands at (4, 1), and (4, 0) stays empty.
        target.append(block, 1);
        QCOMPARE(target.rowCount(), 6);
        QCOMPARE(target.columnCount(), 4);
        QCOMPARE(target.at(4, 0), QString());
        QCOMPARE(target.at(4, 1), QStringLiteral("00"));
        QCOMPARE(target.at(5, 3), QStringLiteral("12"));

        StringTable side(1, 1);
        // Copies to row 0 beside the existing column, so the 1 x 1 table grows to 2 x 4 and block
        // cell (1, 2) lands at (1, 3).
        side.copyFrom(block, 0, side.columnCount());
        QCOMPARE(side.columnCount(), 4);
        QCOMPARE(side.at(1, 3), QStringLiteral("12"));
        // A source without columns has no cells to copy, so even an offset of 10 must not add
        // rows.
        side.copyFrom(StringTable(3, 0), 10, 10);
        QCOMPARE(side.rowCount(), 2);
    }

    void html()
    {
        StringTable one(1, 1);
        one.set(0, 0, QStringLiteral("x"));
        // The attributes are placed directly after the tag name, hence the leading blank.
        QCOMPARE(one.saveToHTML(QStringLiteral(" border=\"1\"")),
            QStringLiteral("<table border=\"1\"><tr><td>x</td></tr></table>"));
        QCOMPARE(StringTable().saveToHTML(), QString());
        QCOMPARE(StringTable(2, 0).saveToHTML(), QString());

        StringTable table(2, 2);
        table.set(0, 0, QStringLiteral("<b>Mallory</b> & \"co\""));
        // Looks like placeholders of QString::arg() and must reach the output unchanged.
        table.set(0, 1, QStringLiteral("%1 %2"));
        table.setHtml(1, 0, QStringLiteral("<i>ok</i>"));
        table.set(1, 1, QStringLiteral("3.5"));
        QVERIFY(table.isHtml(1, 0));
        QVERIFY(!table.isHtml(0, 0));

        int calls = 0;
        const QString html = table.saveToHTML(
            QString(), [&calls](int row, int column, QString& attributes, QString& text) {
                ++calls;
                QVERIFY(attributes.isEmpty());
                if (row == 1 && column == 1) {
                    attributes = QStringLiteral(" bgcolor=\"#e6859f\"");
                    // Added unescaped, yet expected as &lt; below: plain text is escaped after the
                    // callback has run.
                    text += QLatin1String("<");
                }
            });
        QCOMPARE(calls, 4);
        QCOMPARE(html,
            QStringLiteral("<table><tr><td>&lt;b&gt;Mallory&lt;/b&gt; &amp; &quot;co&quot;</td>"
                           "<td>%1 %2</td></tr><tr><td><i>ok</i></td>"
                           "<td bgcolor=\"#e6859f\">3.5&lt;</td></tr></table>"));
        // The callback changes only the output.
        QCOMPARE(table.at(1, 1), QStringLiteral("3.5"));

        // Marks travel with copies; a plain set drops the mark.
        StringTable copy;
        copy.append(table, 0);
        QVERIFY(copy.isHtml(1, 0));
        copy.set(1, 0, QStringLiteral("<i>"));
        QVERIFY(!copy.isHtml(1, 0));
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestCSVFile)
#include "tst_csvfile.moc"

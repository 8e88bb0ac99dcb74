/*
 * Builds parameter reports from generated scans and checks them at three levels: the HTML with its
 * title, headings and tables, the colouring of single organ cells, and the finished PDF read back
 * as text. Which sections appear depends on the views allowed in the shared UserData, which
 * allowViews() fills from the account fixture. Texts and the session list are set before content()
 * or saveToPDF() is called. The list holds plain pointers, so the test keeps the scans alive for
 * as long as the report uses them.
 */
#include "app/utils.h"
#include "document/datafile.h"
#include "reports/paramsreport.h"
#include "reports/reportkeys.h"
#include "reporttestsupport.h"
#include "server/userdata.h"
#include "testsupport.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The fixture account's views with some switched off.
void allowViews(const QStringList& off)
{
    // The fixture is read afresh on each call, so views switched off by an earlier call come back
    // unless they are listed again.
    QFile file(TestSupport::dataPath(QStringLiteral("server/service/account.json")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject functions
        = QJsonDocument::fromJson(file.readAll()).object().value("functions").toObject();
    QJsonObject view = functions.value(QStringLiteral("view")).toObject();
    for (const QString& option : off)
        view.insert(option, false);
    // toObject() returned a copy, so the edited view has to be put back before the functions are
    // parsed.
    functions.insert(QStringLiteral("view"), view);
    UserData::instance()->parseFunctions({{QStringLiteral("functions"), functions}});
}

} // namespace

class TestParamsReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ReportTest::prepare(); }
    // Qt Test runs this after each test function and each data row. UserData is shared by the
    // whole program, so the views that sections() switches off would otherwise be missing in later
    // tests.
    void cleanup() { allowViews({}); }

    void title_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("title");
        QTest::newRow("two sessions") << QStringList {"Anna Berg", "Bo Lind"}
                                      << "2024-03-05 13_07 - Anna Berg,2024-03-06 13_07 - Bo Lind";
        // Without a name the dash is left out too, not just the name.
        QTest::newRow("person without name") << QStringList {""} << "2024-03-05 13_07";
        // The name is plain text, so even its ready-made entity is escaped again: &amp; turns into
        // &amp;amp;. The expected text stops inside the closing tag, which is enough because the
        // test only looks for it as a part of the HTML.
        QTest::newRow("markup in a name")
            << QStringList {"Al <i>&amp;</i>"} << "2024-03-05 13_07 - Al &lt;i&gt;&amp;amp;&lt;";
    }

    void title()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, title);
        // Owns the scans, while the list only points to them. Both are declared before the report
        // and so outlive it.
        std::vector<std::unique_ptr<DataFile>> sessions;
        DataFileList list;
        for (int i = 0; i < names.size(); ++i) {
            // The index moves the date on, so the second session falls on 6 March as its expected
            // title says.
            sessions.push_back(
                ReportTest::fullScan(names.at(i), QDateTime(QDate(2024, 3, 5 + i), QTime(13, 7))));
            list.append(sessions.back().get());
        }
        ParamsReport report(false);
        report.setDataFileList(list);
        const QString html = report.content();
        QVERIFY2(html.contains(QStringLiteral("class=\"subhead\">") + title), qPrintable(html));
    }

    void sections_data()
    {
        QTest::addColumn<QStringList>("off");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<bool>("pageBreak");
        // In the order of printing. The ampersand is written escaped because the headings are read
        // from HTML.
        const QStringList all = {"Parameters", "Chakras &amp; centres", "Doshas", "Yin Yang",
            "Organs and systems", "Fingers and sectors"};
        QTest::newRow("every view") << QStringList() << all << true;
        // The page break belongs to the organs heading, so it goes away together with that
        // section.
        QTest::newRow("without organs") << QStringList {"organs_energy"}
                                        << QStringList {"Parameters", "Chakras &amp; centres",
                                               "Doshas", "Yin Yang", "Fingers and sectors"}
                                        << false;
        QTest::newRow("only chakras")
            << QStringList {"efield", "doshas", "yin_yang", "organs_energy", "fingers"}
            << QStringList {"Chakras &amp; centres"} << false;
        QTest::newRow("none") << QStringList {"efield", "chakras", "doshas", "yin_yang",
            "organs_energy", "fingers"}
                              << QStringList() << false;
    }

    void sections()
    {
        QFETCH(QStringList, off);
        QFETCH(QStringList, headings);
        QFETCH(bool, pageBreak);
        allowViews(off);
        // The date may vary here, because only headings and tables are compared.
        auto session = ReportTest::fullScan(QStringLiteral("Anna"), QDateTime::currentDateTime());
        ParamsReport report(true);
        // Given as plain text; the report has to escape it, as the expected heading shows.
        report.setReportText(QStringLiteral("CHAKRASHEADER"), QStringLiteral("Chakras & centres"));
        report.setDataFileList({session.get()});
        // Called for its effect: the value PARAMSLIST is read afterwards, and the returned HTML is
        // not needed.
        report.content();
        const QString list = report.reportValue(QStringLiteral("PARAMSLIST")).toString();

        QStringList found;
        // The class may carry an addition such as pagebreak, so the pattern accepts further text
        // before the closing quote. The heading is captured up to the next tag.
        QRegularExpression heading(
            QStringLiteral("<p align=\"center\" class=\"subhead[^\"]*\">([^<]*)</p>"));
        for (auto it = heading.globalMatch(list); it.hasNext();)
            found << it.next().captured(1);
        QCOMPARE(found, headings);
        // One table per heading, so a section switched off must not leave its table behind.
        QCOMPARE(list.count(QStringLiteral("<table border=\"1\"")), headings.size());
        QCOMPARE(list.contains(QStringLiteral("class=\"subhead pagebreak\">Organs")), pageBreak);
    }

    void organCells_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("attributes");
        // Only cells below the heading row and right of the two name columns are coloured. The
        // first three rows use a number that would get a colour elsewhere, so position alone
        // decides.
        QTest::newRow("heading row") << 0 << 2 << "1.5"
                                     << "";
        QTest::newRow("system name column") << 3 << 0 << "1.5"
                                            << "";
        QTest::newRow("organ name column") << 3 << 1 << "1.5"
                                           << "";
        QTest::newRow("no number") << 3 << 2 << "Liver"
                                   << "";
        QTest::newRow("empty") << 3 << 2 << ""
                               << "";
        // The bands treat their limits differently: 2 still belongs to the lowest one, while 4 and
        // 8 already belong to the band above, as the rows for 3.99, 4 and 8 show.
        QTest::newRow("up to 2") << 3 << 2 << "2"
                                 << " bgcolor=\"#e6859f\"";
        QTest::newRow("below 4") << 3 << 2 << "3.99"
                                 << " bgcolor=\"#f0ba8a\"";
        QTest::newRow("below 6") << 3 << 3 << "4"
                                 << " bgcolor=\"#b3d79c\"";
        QTest::newRow("below 8") << 3 << 2 << "7.5"
                                 << " bgcolor=\"#fbf9d2\"";
        QTest::newRow("from 8") << 3 << 2 << "8"
                                << " bgcolor=\"#fcf5a5\"";
        // With a decimal point in the locale, 3,5 is not read as a number, so the cell is treated
        // like text and gets no colour.
        QTest::newRow("decimal comma in a point locale") << 3 << 2 << "3,5"
                                                         << "";
    }

    void organCells()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, attributes);
        QString cellAttributes;
        // A copy, because the function takes both strings by reference and could change them. The
        // last check makes sure that the cell text is left alone.
        QString cellText = text;
        ParamsReport::energyCellProcessFunction(row, column, cellAttributes, cellText);
        QCOMPARE(cellAttributes, attributes);
        QCOMPARE(cellText, text);
    }

    void printedWithOrgansOnTheirOwnPage()
    {
        auto first = ReportTest::fullScan(
            QStringLiteral("Anna Berg"), QDateTime(QDate(2024, 3, 5), QTime(13, 7)));
        auto second = ReportTest::fullScan(
            QStringLiteral("Anna Berg"), QDateTime(QDate(2024, 4, 5), QTime(9, 30)));
        ParamsReport report(false);
        report.setReportText(QStringLiteral("CHAKRASHEADER"), QStringLiteral("Chakras"));
        report.setDataFileList({first.get(), second.get()});
        const ReportTest::PdfInfo pdf = ReportTest::readPdf(report.saveToPDF(100));
        QVERIFY(pdf.ok);
        QVERIFY(pdf.pages >= 2);
        // The text has a form feed at the end of each page, so the split gives one piece per page
        // and an empty one after the last.
        const QStringList pages = pdf.text.split(QLatin1Char('\f'));
        // Stays -1 if the heading is not found; with several matches the last page wins.
        int organs = -1;
        for (int i = 0; i < pages.size(); ++i) {
            if (pages.at(i).contains(QStringLiteral("Organs and systems")))
                organs = i;
        }
        // Rules out both the missing heading and a heading on the first page, so that the page
        // before it can be read below.
        QVERIFY(organs > 0);
        QVERIFY(!pages.at(organs - 1).contains(QStringLiteral("Organs and systems")));
        QVERIFY(pages.first().contains(QStringLiteral("2024-03-05 13_07 - Anna Berg")));
        QVERIFY(pdf.text.contains(QStringLiteral("www.serantis.com")));
    }

    // Three sessions with every view, as the comparison window prints them: the page count and
    // the text of every page where it stands (pdftotext -layout) are those recorded in the
    // fixture, so a faster way of building or laying out the tables shows no difference.
    void threeSessionsPrintAsRecorded()
    {
        std::vector<std::unique_ptr<DataFile>> sessions;
        DataFileList list;
        // Fixed dates and times, because they are printed and the text has to match the recording.
        for (int day = 1; day <= 3; ++day) {
            sessions.push_back(ReportTest::fullScan(
                QStringLiteral("Anna Berg"), QDateTime(QDate(2024, 3, day), QTime(9, 30))));
            list.append(sessions.back().get());
        }
        ParamsReport report(false);
        report.setReportText(QStringLiteral("CHAKRASHEADER"), QStringLiteral("Chakras"));
        report.setDataFileList(list);
        const ReportTest::PdfInfo pdf = ReportTest::readPdf(report.saveToPDF(300));
        QVERIFY(pdf.ok);

        QFile recorded(TestSupport::dataPath(QStringLiteral("reports/params_three_sessions.txt")));
        QVERIFY2(recorded.open(QIODevice::ReadOnly), qPrintable(recorded.fileName()));
        const QString expected = QString::fromUtf8(recorded.readAll());
        // Form feeds are counted and not the split pieces, which would be one too many.
        QCOMPARE(pdf.pages, expected.count(QLatin1Char('\f')));
        const QStringList pages = pdf.text.split(QLatin1Char('\f'));
        const QStringList expectedPages = expected.split(QLatin1Char('\f'));
        // Pages are compared one by one first, so a failure shows the number and text of the first
        // page that differs. The shorter list sets the end, which keeps the index valid when the
        // page counts differ.
        for (int i = 0; i < std::min(pages.size(), expectedPages.size()); ++i)
            QVERIFY2(pages.at(i) == expectedPages.at(i),
                qPrintable(QStringLiteral("page %1 differs:\n%2").arg(i + 1).arg(pages.at(i))));
        // Catches what the loop passes over, such as text beyond the shorter of the two lists.
        QCOMPARE(pdf.text, expected);
    }
};

GLIMORA_TEST_MAIN(TestParamsReport)
#include "tst_paramsreport.moc"

/*
 * Fills the product page, the full report and the comparison report from scan sessions and
 * searches the resulting HTML for exact text. A test with a matching _data function runs once per
 * row which that function adds. The report tests follow one path: ReportTest::fullScan makes a
 * session, the report gets its flags and values, the session is handed over last, and content() or
 * saveToImages() builds the result. The test owns the sessions and declares them before the report
 * that takes a plain pointer, so they outlive it. Zone names sit in the shared AnalysisZonesList
 * instance, so a test that changes the language has to reload them afterwards.
 */
#include "app/colortable.h"
#include "app/utils.h"
#include "document/analysisparams.h"
#include "document/analysiszones.h"
#include "document/analysiszoneslist.h"
#include "document/datafile.h"
#include "reports/pvcomparereport.h"
#include "reports/pvfullreport.h"
#include "reports/pvreport.h"
#include "reporttestsupport.h"
#include "testsupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>

#include <algorithm>
#include <iterator>

namespace {

// Wraps the fields of one product in a reply with a single entry, so a data row spells out just
// the fields it tests. The fields "title": "x" become {"items": [{"title": "x"}]}; they have to be
// valid JSON members without the outer braces.
QString product(const QString& fields)
{
    return QStringLiteral("{\"items\": [{%1}]}").arg(fields);
}

// The numbers a piece of a filled template states, the energy unit 10^-2 left out.
QList<double> numbersIn(QString text)
{
    // The unit has to go first, otherwise its 10 and its 2 would count as stated numbers.
    text.remove(QStringLiteral("10<sup>-2</sup>"));
    QList<double> numbers;
    // The pattern ignores signs and knows only the decimal point: 2-3.5 yields 2 and 3.5, while
    // 3,5 would yield 3 and 5. Templates in other languages therefore have to write their bounds
    // with a point too.
    static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
    auto match = number.globalMatch(text);
    while (match.hasNext())
        numbers << match.next().captured().toDouble();
    return numbers;
}

// The inner text of the element with that id.
QString element(const QString& html, const QString& tag, const QString& id)
{
    // The id must be the element's sole attribute, written exactly like this. The match is lazy
    // and ends at the first closing tag of the same name, so the element must not contain another
    // of its kind; the dot option lets it run over line ends.
    const QRegularExpression found(QStringLiteral("<%1 id=\"%2\">(.*?)</%1>").arg(tag, id),
        QRegularExpression::DotMatchesEverythingOption);
    // Without a match the capture is an empty string, so a renamed id shows up in the callers as a
    // missing list or missing numbers.
    return found.match(html).captured(1);
}

} // namespace

class TestPvReports : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots, so the preparation is done before the first
    // session is made.
    void initTestCase() { ReportTest::prepare(); }

    void pictureBox_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("box");
        // The longer side becomes 100 and the other follows in proportion: 200 * 100 / 400 = 50.
        QTest::newRow("wide") << QSize(400, 200) << QSize(100, 50);
        // Here the height is the longer side. The width of 50 * 100 / 80 = 62.5 is cut to 62, not
        // rounded up; the next row likewise turns 66.67 into 66.
        QTest::newRow("tall, side cut") << QSize(50, 80) << QSize(62, 100);
        QTest::newRow("fixture") << QSize(120, 80) << QSize(100, 66);
        QTest::newRow("small grows") << QSize(10, 10) << QSize(100, 100);
        // Without a positive width there is no proportion to keep, so the whole square of 100 by
        // 100 is expected.
        QTest::newRow("no width") << QSize(0, 80) << QSize(100, 100);
        QTest::newRow("negative") << QSize(-40, 80) << QSize(100, 100);
    }

    void pictureBox()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, box);
        QCOMPARE(PvReport::pictureBox(size.width(), size.height()), box);
    }

    void productList_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");

        QFile fixture(TestSupport::dataPath(QStringLiteral("server/service/102.json")));
        // A failed check returns from this function at once, so without the fixture none of the
        // rows below would be added.
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        // A complete table row in the order picture, title, description, link. The height of 66 is
        // what pictureBox gives for a picture of 120 by 80.
        QTest::newRow("service fixture")
            << QString::fromUtf8(fixture.readAll())
            << QStringList {"<table cellspacing=\"0\" cellpadding=\"3\" border=\"0\" "
                            "width=\"100%\">",
                   "<tr><td><img src=\"https://www.serantis.com/demo.png\" width=\"100\" "
                   "height=\"66\" /></td><td><h2>Demo product</h2><p>A product of the demo "
                   "account.</p><p><a href=\"https://www.serantis.com/\">https://www.serantis.com/"
                   "</a></p></td></tr></table>"}
            << QStringList {"List empty"};
        // Broken JSON, a wrong top level, a wrong type of items and an empty list all end the same
        // way: the page says that the list is empty and prints no table.
        QTest::newRow("not JSON") << "{items" << QStringList {"List empty"}
                                  << QStringList {"<table"};
        QTest::newRow("array at the top")
            << "[1, 2]" << QStringList {"List empty"} << QStringList {"<table"};
        QTest::newRow("items no array")
            << "{\"items\": {}}" << QStringList {"List empty"} << QStringList {"<table"};
        QTest::newRow("no items") << "{\"items\": []}" << QStringList {"List empty"}
                                  << QStringList {"<table"};
        // An entry of the wrong type still counts as a product. It behaves like an object without
        // fields, giving an empty title and, for want of a picture size, the full square box.
        QTest::newRow("entry no object")
            << "{\"items\": [7]}"
            << QStringList {"<img src=\"\" width=\"100\" height=\"100\" />", "<h2></h2>"}
            << QStringList {"List empty"};
        // A title is plain text, so its markup has to appear as typed instead of turning bold. In
        // the address the quotes must be escaped, or the first one would end the href attribute.
        QTest::newRow("title and address are text")
            << product(
                   "\"title\": \"<b>Tea & Co</b>\", \"url\": \"https://x.example/?a=\\\"1\\\"\"")
            << QStringList {"<h2>&lt;b&gt;Tea &amp; Co&lt;/b&gt;</h2>",
                   "<a href=\"https://x.example/?a=&quot;1&quot;\">"}
            << QStringList {"<b>Tea"};
        // An unescaped quote would close src after x.png and make an attribute of the rest.
        QTest::newRow("picture address is text")
            << product("\"image\": {\"url\": \"x.png\\\" onerror=\\\"y\", \"width\": 10}")
            << QStringList {"<img src=\"x.png&quot; onerror=&quot;y\""} << QStringList();
        // The description is the one field whose markup is kept, but it is written anew: align
        // gets double quotes, br is closed, and the style attribute is dropped.
        QTest::newRow("description keeps formatting")
            << product("\"description\": \"<p align='right' style='x'>Good <b>and</b> <i>fine</i>"
                       "<br></p><ul><li>one</li></ul>\"")
            << QStringList {"<p align=\"right\">Good <b>and</b> <i>fine</i><br /></p><ul><li>one"
                            "</li></ul>"}
            << QStringList {"style='x'", "style=\"x\""};
        // Script and style go together with their contents, whereas a link loses its tag and keeps
        // its text. The lone < and & are text and come out escaped.
        QTest::newRow("description loses the rest")
            << product("\"description\": \"<script>alert(1)</script><img src='file:///etc/x.png'>"
                       "<a href='http://x'>link</a> <style>p{}</style>5 < 6 & 7<!-- note -->\"")
            << QStringList {"link 5 &lt; 6 &amp; 7"}
            << QStringList {
                   "script", "alert", "<img src=\"file", "<a href=\"http://x", "p{}", "note"};
    }

    void productList()
    {
        QFETCH(QString, json);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        auto session = ReportTest::fullScan(QStringLiteral("Anna"), QDateTime::currentDateTime());
        PvReport report;
        QSignalSpy changed(&report, &PvReport::jsonContentChanged);
        report.setJsonContent(json);
        // Setting the same text again must not signal a change, hence one signal for two calls.
        report.setJsonContent(json);
        QCOMPARE(changed.count(), 1);
        report.setDataFile(session.get());
        const QString html = report.content();
        QVERIFY(html.contains(QStringLiteral("<h1>")));
        for (const QString& text : qAsConst(present))
            QVERIFY2(html.contains(text), qPrintable(text + QStringLiteral("\n") + html));
        // The absent texts are searched for in the whole page, not just in the product list. A
        // template that used a word such as script or note for itself would fail the rows that
        // forbid it.
        for (const QString& text : qAsConst(absent))
            QVERIFY2(!html.contains(text), qPrintable(text));
    }

    void productTable_data()
    {
        QTest::addColumn<QString>("products");
        QTest::addColumn<QString>("table");
        // The cut runs from the first opening table tag to the end of the last closing one. Text
        // between two tables (y) stays, text around them (x and z) goes.
        QTest::newRow("page")
            << "<html><body><h1>x</h1><table a>1</table>y<table>2</table>z</body></html>"
            << "<table a>1</table>y<table>2</table>";
        QTest::newRow("no table") << "<p>List empty</p>"
                                  << "";
        // Both tags are present, but the last closing one stands before the first opening one, so
        // nothing is left to cut out.
        QTest::newRow("closing before opening") << "</table><table>"
                                                << "";
    }

    void productTable()
    {
        QFETCH(QString, products);
        QFETCH(QString, table);
        QCOMPARE(PvFullReport::productTable(products), table);
    }

    void fullReport_data()
    {
        QTest::addColumn<QDate>("birthday");
        QTest::addColumn<QString>("products");
        QTest::addColumn<bool>("biorhythms");
        QTest::addColumn<bool>("productsPage");
        const QString page
            = QStringLiteral("<html><body><table><tr><td>Herbal tea</td></tr></table>"
                             "</body></html>");
        QTest::newRow("everything") << QDate(1990, 5, 17) << page << true << true;
        QTest::newRow("no birthday, no products") << QDate() << QString() << false << false;
        // A products page that is not empty but holds no table counts as no products, so the
        // heading is left out as well.
        QTest::newRow("products page without a table")
            << QDate(1990, 5, 17) << "<p>List empty</p>" << true << false;
    }

    void fullReport()
    {
        QFETCH(QDate, birthday);
        QFETCH(QString, products);
        QFETCH(bool, biorhythms);
        QFETCH(bool, productsPage);
        auto session = ReportTest::fullScan(
            QStringLiteral("Anna & Bo"), QDateTime(QDate(2024, 3, 5), QTime(13, 7)));
        session->setUserBirthday(birthday);
        PvFullReport report;
        // The report takes the finished products page and carries over its table, which is why the
        // Herbal tea text must reappear.
        report.setProducts(products);
        // The window's own choice is replaced: the page follows the birthday.
        report.setReportFlag(QStringLiteral("BIORHYTMSEXISTS"), !biorhythms);
        report.setReportValue(QStringLiteral("PARAMSHEIGHT"), 420);
        report.setDataFile(session.get());
        const QString html = report.content();

        QVERIFY(html.contains(QStringLiteral("Anna &amp; Bo 2024-03-05 13:07:00")));
        QVERIFY(html.contains(QStringLiteral("height=\"420\"")));
        // The expected energy text comes from the same function the program uses, so this checks
        // that the text reaches the page, not its wording.
        QVERIFY(html.contains(createEnergyText(session->analysisParams()->energy(), true, true)));
        QCOMPARE(html.contains(QStringLiteral("biorhythms.png")), biorhythms);
        // The biorhythm page names the current month, not the month of the session. getMonthName
        // counts from zero: March is month 3 and is asked for as 2.
        const QDate today = QDate::currentDate();
        QCOMPARE(html.contains(QStringLiteral("%1 %2").arg(
                     getMonthName(today.month() - 1), QString::number(today.year()))),
            biorhythms);
        // The date value must not even be stored when the page is left out; an empty string would
        // still be a valid value.
        QCOMPARE(report.reportValue(QStringLiteral("BRCURDATE")).isValid(), biorhythms);
        QCOMPARE(html.contains(QStringLiteral("Herbal tea")), productsPage);
        QCOMPARE(html.contains(QStringLiteral("Recommended products")), productsPage);
        // No placeholder may survive, whether its section was kept or cut.
        QVERIFY(!html.contains(QStringLiteral("[%")));
    }

    // The explanations of a report state the ranges the program labels values with: each zone
    // list holds one entry per zone of its scale in the zone catalogue, with the zone's name
    // (as the pictures label values) and its bounds (the upper one belongs to the zone); the
    // energy diagram and the balance columns give the bounds of the energy colour rule and of
    // even sides. So a stress of 3.25 and a balance of 70 read as the pictures label them.
    void explanationsFollowTheZones_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("compare");
        QTest::addColumn<QString>("heading");
        QTest::newRow("full") << QString() << false << "Energy diagram";
        QTest::newRow("full, German") << "de" << false << "Energiediagramm";
        QTest::newRow("full, Spanish") << "es" << false << "Diagrama de energía";
        QTest::newRow("compare") << QString() << true << "Energy centres";
    }

    void explanationsFollowTheZones()
    {
        QFETCH(QString, language);
        QFETCH(bool, compare);
        QFETCH(QString, heading);
        // The language's catalogue picks its template and names the zones.
        QTranslator catalogue;
        if (!language.isEmpty()) {
            QVERIFY(
                catalogue.load(QStringLiteral("glimora_") + language, QStringLiteral(":/lang")));
            QCoreApplication::installTranslator(&catalogue);
        }
        // Zone names are taken over from the translator at loading time, so the reload has to
        // follow its installation. The names then stay in that language until the next reload,
        // also after the translator is gone.
        AnalysisZonesList::instance()->loadItems();
        // Runs on each way out, including a failed check, and gives the shared list its
        // untranslated names back for later tests. No check stands between installing and removing
        // the translator, so it is already removed by then.
        const auto english = qScopeGuard([] { AnalysisZonesList::instance()->loadItems(); });
        auto session = ReportTest::fullScan(
            QStringLiteral("Anna"), QDateTime(QDate(2024, 3, 5), QTime(13, 7)));
        // The template is chosen during construction, so the reports must not be created before
        // the translator is installed.
        PvFullReport full;
        PvCompareReport comparison;
        // The windows set the picture height.
        for (Report* report : {static_cast<Report*>(&full), static_cast<Report*>(&comparison)})
            report->setReportValue(QStringLiteral("PARAMSHEIGHT"), 420);
        if (compare)
            comparison.setDataFileList({session.get()});
        else
            full.setDataFile(session.get());
        const QString html = compare ? comparison.content() : full.content();
        // The page is a finished string by now, so the checks below no longer need the translator.
        QCoreApplication::removeTranslator(&catalogue);
        QVERIFY(html.contains(heading));
        static const QRegularExpression placeholder(QStringLiteral("\\[%(\\w+)%\\]"));
        // An unsuccessful match captures an empty string. On failure the comparison prints the
        // name of the first placeholder left, which says more than a plain true or false.
        QCOMPARE(placeholder.match(html).captured(1), QString());

        const AnalysisZonesList* zonesOf = AnalysisZonesList::instance();
        const QPair<QString, const AnalysisZones*> scales[] = {
            {QStringLiteral("stresszones"), zonesOf->stress()},
            {QStringLiteral("energyzones"), zonesOf->energy()},
            {QStringLiteral("balancezones"), zonesOf->organsBalance()},
        };
        for (const auto& scale : scales) {
            const QVector<AnalysisZone*>& zones = scale.second->zoneList();
            // Splitting at the opening tag leaves the white space before the first entry as an
            // item of its own. It is removed below, because entries and zones are matched by
            // position.
            QStringList items = element(html, QStringLiteral("ul"), scale.first)
                                    .split(QStringLiteral("<li>"), Qt::SkipEmptyParts);
            items.erase(std::remove_if(items.begin(), items.end(),
                            [](const QString& item) { return item.trimmed().isEmpty(); }),
                items.end());
            QCOMPARE(items.size(), zones.size());
            for (int i = 0; i < zones.size(); ++i) {
                const QString& item = items.at(i);
                QVERIFY2(item.contains(QStringLiteral("(%1)").arg(zones.at(i)->name())),
                    qPrintable(item));
                // The outer ends of a scale are not stated: the first entry gives just its upper
                // bound, the last just its lower one. Zones of 0 to 2, 2 to 4 and 4 to 9 would
                // have to read as {2}, {2, 4} and {4}. Any further number in an entry fails the
                // comparison.
                QList<double> bounds;
                if (i > 0)
                    bounds << zones.at(i)->min();
                if (i + 1 < zones.size())
                    bounds << zones.at(i)->max();
                QCOMPARE(numbersIn(item), bounds);
            }
        }
        // The expected names are the untranslated ones, so this holds only without a catalogue.
        if (language.isEmpty()) {
            QCOMPARE(zonesOf->stress()->findZoneNameByValue(3.25), QStringLiteral("Increased"));
            QCOMPARE(zonesOf->organsBalance()->findZoneNameByValue(70), QStringLiteral("Low"));
        }
        if (compare)
            return;

        // Each bound ends one range and begins the next, so the paragraph has to state it twice in
        // a row: bounds a and b read as a, a, b, b.
        QList<double> diagram;
        for (int i = 0; i < int(std::size(EnergyZoneBounds)); ++i)
            diagram << EnergyZoneBounds[i] << EnergyZoneBounds[i];
        QCOMPARE(
            numbersIn(element(html, QStringLiteral("p"), QStringLiteral("diagramzones"))), diagram);
        const QString columns
            = element(html, QStringLiteral("p"), QStringLiteral("balancecolumns"));
        // The limit of even sides appears twice, as the end of one range and the start of the
        // next; the first bound of the balance scale then closes the list. The name of that
        // scale's first zone has to stand in parentheses.
        QCOMPARE(numbersIn(columns),
            (QList<double> {100 - EvenBalance, 100 - EvenBalance, BalanceZoneBounds[0]}));
        QVERIFY(columns.contains(
            QStringLiteral("(%1)").arg(zonesOf->organsBalance()->zoneList().first()->name())));
    }

    // A report without the sections that usually open it starts its first section on the
    // first page, under the title block; the next section starts a page of its own.
    void firstSectionOnTheFirstPage_data()
    {
        QTest::addColumn<bool>("biorhythms");
        QTest::addColumn<int>("pages");
        QTest::newRow("about only") << false << 1;
        QTest::newRow("biorhythms, then about") << true << 2;
    }

    void firstSectionOnTheFirstPage()
    {
        QFETCH(bool, biorhythms);
        QFETCH(int, pages);
        auto session = ReportTest::fullScan(
            QStringLiteral("Anna"), QDateTime(QDate(2024, 3, 5), QTime(13, 7)));
        PvFullReport report;
        // A section whose flag was never stored stays in the report, so each unwanted one has to
        // be switched off explicitly.
        for (const char* flag :
            {"ENERGYFIELDEXISTS", "ANALYSISEXISTS", "DIAGRAMEXISTS", "DIAGRAMREXISTS",
                "BALANCEEXISTS", "CHAKRASEXISTS", "CHAKRASNORMAL", "CHAKRASCENTERS", "DOSHASEXISTS",
                "YINYANGEXISTS", "PARAMSORGANSEXISTS", "PARAMSCONCLUSIONSEXISTS"})
            report.setReportFlag(QLatin1String(flag), false);
        report.setReportFlag(QStringLiteral("ABOUTGLIMORAEXISTS"), true);
        report.setBiorhythmsWanted(biorhythms);
        // The chart is given a real size so that the biorhythm section takes up room on its page
        // like a drawn one.
        QPixmap chart(540, 360);
        chart.fill(Qt::white);
        report.addPixmap(QStringLiteral("biorhythms.png"), chart);
        report.setDataFile(session.get());
        // One image is returned per page. About alone fits under the title block; with biorhythms
        // in front it moves to a second page.
        QCOMPARE(report.saveToImages(30).size(), pages);
    }

    void biorhythmsLeftOut()
    {
        auto session = ReportTest::fullScan(
            QStringLiteral("Anna"), QDateTime(QDate(2024, 3, 5), QTime(13, 7)));
        PvFullReport report;
        report.setBiorhythmsWanted(false);
        report.setDataFile(session.get());
        // The session does have a birthday, so the missing page can only come from the wish set
        // above.
        QVERIFY(session->birthdayValid());
        QVERIFY(!report.content().contains(QStringLiteral("biorhythms.png")));
        QVERIFY(!report.reportFlag(QStringLiteral("BIORHYTMSEXISTS")));
    }

    void compareReport()
    {
        // CREATED carries whole seconds. A report built at 10:00:00.4 states 10:00:00, which lies
        // before the real start, so the start is moved back to allow for it.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        auto a = ReportTest::fullScan(
            QStringLiteral("Anna"), QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
        // The brackets in this name show that each name in the list is escaped.
        auto b = ReportTest::fullScan(
            QStringLiteral("<Bo>"), QDateTime(QDate(2024, 2, 1), QTime(9, 0)));
        auto c
            = ReportTest::fullScan(QStringLiteral("Cy"), QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        c->setUserBirthday(QDate());
        PvCompareReport report;
        report.setDataFileList({a.get(), b.get(), c.get()});
        const QString html = report.content();

        const QString aura = report.reportValue(QStringLiteral("AURALIST")).toString();
        // Auras stand two to a table row, so three sessions need two tables: pictures 0 and 1 in
        // the first, picture 2 alone in the second. The numbers follow the position in the list,
        // from zero.
        QCOMPARE(aura.count(QStringLiteral("<table")), 2);
        // The text ends with this separator, and skipping empty parts keeps that end from counting
        // as a third row.
        const QStringList rows = aura.split(QStringLiteral("</tr></table>"), Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 2);
        QVERIFY(rows.at(0).contains(QStringLiteral("aura0.png"))
            && rows.at(0).contains(QStringLiteral("aura1.png")));
        QVERIFY(rows.at(1).contains(QStringLiteral("aura2.png"))
            && !rows.at(1).contains(QStringLiteral("aura1.png")));
        // Unlike the auras, the chakra pictures are simply counted, one for each session.
        QCOMPARE(report.reportValue(QStringLiteral("CHAKRALIST"))
                     .toString()
                     .count(QStringLiteral("<img src=\"chakras")),
            3);
        QVERIFY(html.contains(QStringLiteral("Anna 2024-01-01 09:00:00<br />&lt;Bo&gt; 2024-02-01 "
                                             "09:00:00<br />Cy 2024-03-01 09:00:00")));
        // Built now, not when the sessions were made.
        const QDateTime created
            = QDateTime::fromString(report.reportValue(QStringLiteral("CREATED")).toString(),
                QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        QVERIFY(created >= before.addSecs(-1));
        // The last session's person has no birthday: no biorhythm page.
        QVERIFY(!html.contains(QStringLiteral("biorhythms.png")));
        QVERIFY(!report.reportFlag(QStringLiteral("BIORHYTMSEXISTS")));
    }
};

// The generated moc source is included below because the class with Q_OBJECT is declared in this
// source file and not in a header.
GLIMORA_TEST_MAIN(TestPvReports)
#include "tst_pvreports.moc"

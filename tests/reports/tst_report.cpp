/*
 * Checks how a report turns a template into a page: which placeholders and sections are filled,
 * cut or kept, which values a session supplies, and how pictures are stored. TemplateReport feeds
 * hand-written templates to the Report base class, so the substitution tests need no template
 * file. Values have to be set before content() is called, since the first result is kept until
 * reset(). The last tests turn to the real template files, comparing them with the table in
 * templateMarkers() and checking which one a language selects.
 */
#include "app/debuglogger.h"
#include "document/datafile.h"
#include "reports/pvfullreport.h"
#include "reports/report.h"
#include "reports/reportkeys.h"
#include "reporttestsupport.h"
#include "testsupport.h"

#include <QDir>
#include <QSignalSpy>
#include <QTranslator>

#include <algorithm>

namespace {

// A report whose template the test writes.
class TemplateReport : public Report
{
public:
    explicit TemplateReport(const QString& text) { setTemplateText(text); }
};

// Applies "v:KEY=html", "t:KEY=text", "f:KEY=1|0" and "r:KEY" (remove) in order.
void apply(Report& report, const QStringList& operations)
{
    // An operation is a kind of two characters, a name and, after the first equals sign, a value.
    // "v:A=[%B%]" splits into v:, A and [%B%]; later equals signs belong to the value. Without one
    // the whole rest is the name. The order matters, because the report fills its values in the
    // order in which they were set.
    for (const QString& op : operations) {
        const QString kind = op.left(2);
        const QString rest = op.mid(2);
        const int eq = rest.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? rest : rest.left(eq);
        const QString value = eq < 0 ? QString() : rest.mid(eq + 1);
        if (kind == QLatin1String("v:"))
            report.setReportValue(name, value);
        else if (kind == QLatin1String("t:"))
            report.setReportText(name, value);
        else if (kind == QLatin1String("f:"))
            report.setReportFlag(name, value == QLatin1String("1"));
        else if (kind == QLatin1String("r:"))
            report.setReportValue(name, QVariant());
    }
}

// The placeholders and sections a template carries: one row per file in the template
// folder, a language's own file included.
struct TemplateMarkers
{
    // A plain C string because QTest::newRow takes one; the rows use literals, so the pointer
    // stays valid.
    const char* row;
    QString file;
    QStringList markers;
};

// Serves two tests: templates() looks for the markers in each file, and everyTemplateIsChecked()
// compares the file names with the folder. A new template therefore needs a row here.
QVector<TemplateMarkers> templateMarkers()
{
    // One list for the three full templates, so a marker added to one language has to be added to
    // the others too.
    const QStringList full = {"[%NAME%]", "[%CREATED%]", "[%AURADESCR%]", "[%PARAMSHEIGHT%]",
        "[%BRCURDATE%]", "[%PRODUCTLIST%]", "[%SITEURL%]", "[%SITEURLNAME%]",
        "<!--ifdef[%BIORHYTMSEXISTS%]-->", "<!--ifdef[%PRODUCTSEXISTS%]-->", "aura.png",
        "params.png", "chakras.png", "biorhythms.png", ":/reports/reports/hr.png",
        "<!--ifdef[%ABOUTGLIMORAEXISTS%]-->", "<!--ifdef[%ENERGYFIELDEXISTS%]-->",
        "<!--ifdef[%DIAGRAMEXISTS%]-->", "<!--ifdef[%DIAGRAMREXISTS%]-->",
        "<!--ifdef[%ANALYSISEXISTS%]-->", "<!--ifdef[%BALANCEEXISTS%]-->",
        "<!--ifdef[%CHAKRASEXISTS%]-->", "<!--ifdef[%CHAKRASNORMAL%]-->",
        "<!--ifdef[%CHAKRASCENTERS%]-->", "<!--ifdef[%DOSHASEXISTS%]-->",
        "<!--ifdef[%YINYANGEXISTS%]-->", "<!--ifdef[%PARAMSORGANSEXISTS%]-->",
        "<!--ifdef[%PARAMSCONCLUSIONSEXISTS%]-->", "[%ANALYSISHEADER%]", "[%CHAKRASHEADER%]",
        "[%DOSHASHEIGHT%]", "[%BALANCELEGEND%]", "[%MERIDIANLIST%]", "[%ORGANSLIST%]",
        "[%CONCLUSIONS%]", "doshas.png", "orgbalance.png", "diagram.png", "diagramr.png"};
    return {
        {"params", "params.html",
            {"[%FULLTITLE%]", "[%PARAMSLIST%]", "[%SITEURL%]", "[%SITEURLNAME%]",
                ":/reports/reports/hr.png"}},
        {"products", "pv_report.html", {"[%PRODUCTLIST%]"}},
        {"full", "pv_energy_full.html", full},
        {"full, German", "pv_energy_full_de.html", full},
        {"full, Spanish", "pv_energy_full_es.html", full},
        {"compare", "pv_compare.html",
            {"[%NAMES%]", "[%CREATED%]", "[%AURALIST%]", "[%PARAMSHEIGHT%]", "[%CHAKRALIST%]",
                "[%BRCURDATE%]", "[%SITEURL%]", "[%SITEURLNAME%]",
                "<!--ifdef[%BIORHYTMSEXISTS%]-->", "params.png", "biorhythms.png"}},
    };
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ReportTest::prepare(); }

    void substitution_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<QString>("expected");

        // The shortest template with text before, inside and after a section: ac means cut, abc
        // with markers means kept.
        const QString section = QStringLiteral("a<!--ifdef[%F%]-->b<!--endif-->c");
        QTest::newRow("no placeholders") << "<p>Plain</p>" << QStringList() << "<p>Plain</p>";
        QTest::newRow("unset key prints nothing")
            << "<p>[%PARAMSHEIGHT%]</p>" << QStringList() << "<p></p>";
        QTest::newRow("every occurrence")
            << "[%A%] and [%A%]" << QStringList {"v:A=x"} << "x and x";
        // The name in the template does not match the stored NAME, so it counts as unset and
        // prints nothing.
        QTest::newRow("keys are case-sensitive") << "[%name%]" << QStringList {"v:NAME=x"} << "";
        QTest::newRow("flag off cuts") << section << QStringList {"f:F=0"} << "ac";
        // The flag's value replaces the placeholder inside the marker. What remains is an ordinary
        // HTML comment, which a page does not show.
        QTest::newRow("flag on keeps")
            << section << QStringList {"f:F=1"} << "a<!--ifdef1-->b<!--endif-->c";
        // Not stored differs from off: the section stays and even its marker is untouched.
        QTest::newRow("flag never stored keeps") << section << QStringList() << section;
        QTest::newRow("markers in capitals")
            << "a<!--IFDEF[%F%]-->b<!--ENDIF-->c" << QStringList {"f:F=0"} << "ac";
        QTest::newRow("section over lines")
            << "a<!--ifdef[%F%]-->\nb\n<!--endif-->c" << QStringList {"f:F=0"} << "ac";
        // Each cut ends at the nearest closing marker. A cut up to the last one would also take
        // the c between the sections.
        QTest::newRow("two sections cut apart")
            << "a<!--ifdef[%F%]-->b<!--endif-->c<!--ifdef[%F%]-->d<!--endif-->e"
            << QStringList {"f:F=0"} << "ace";
        // Sections cannot be nested. Cutting F runs to the first closing marker, which was meant
        // for G, so b, the opening of G and c vanish, while d and the second closing marker
        // remain.
        QTest::newRow("no nesting")
            << "a<!--ifdef[%F%]-->b<!--ifdef[%G%]-->c<!--endif-->d<!--endif-->e"
            << QStringList {"f:F=0", "f:G=1"} << "ad<!--endif-->e";
        // Keys are filled one after another in the order they were set. A puts [%B%] into the
        // text, and B, whose turn comes later, fills it.
        QTest::newRow("placeholder of a later key filled")
            << "[%A%]" << QStringList {"v:A=[%B%]", "v:B=x"} << "x";
        // Here B has had its turn before A brings its placeholder in, so the placeholder is left
        // over and removed as unset.
        QTest::newRow("placeholder of an earlier key not filled")
            << "[%A%]" << QStringList {"v:B=x", "v:A=[%B%]"} << "";
        QTest::newRow("text escaped")
            << "[%A%]" << QStringList {"t:A=<b>\"Tom & 'Jerry'\"</b>"}
            << "&lt;b&gt;&quot;Tom &amp; &#039;Jerry&#039;&quot;&lt;/b&gt;";
        QTest::newRow("html kept") << "[%A%]" << QStringList {"v:A=<b>x</b>"} << "<b>x</b>";
        // Setting a value as HTML also lifts the escaping that an earlier text under the same key
        // asked for.
        QTest::newRow("html after text kept")
            << "[%A%]" << QStringList {"t:A=<i>", "v:A=<b>x</b>"} << "<b>x</b>";
        // Once escaped, the text no longer reads as an opening marker, so the closing marker after
        // it stays without effect.
        QTest::newRow("escaped text opens no section")
            << "[%A%]x<!--endif-->" << QStringList {"t:A=<!--ifdef-->"}
            << "&lt;!--ifdef--&gt;x<!--endif-->";
        // objectName is a property that QObject itself declares. Such a name takes the value but
        // never fills a placeholder, so report keys must differ from declared properties.
        QTest::newRow("declared property is no value")
            << "[%objectName%]" << QStringList {"v:objectName=x"} << "";
        QTest::newRow("invalid value removes") << "[%A%]" << QStringList {"v:A=x", "r:A"} << "";
        // F is cut, so G becomes the first section after the sections marker and its paragraph
        // loses the pagebreak class, keeping subhead. The paragraph after it keeps its break.
        QTest::newRow("first section after the title starts no page")
            << "<!--sections-->\n<!--ifdef[%F%]-->a<!--endif-->\n<!--ifdef[%G%]-->"
               "<p class=\"subhead pagebreak\">b</p><!--endif--><p class=\"pagebreak\">c</p>"
            << QStringList {"f:F=0", "f:G=1"}
            << "<!--sections-->\n\n<!--ifdef1--><p class=\"subhead\">b</p><!--endif-->"
               "<p class=\"pagebreak\">c</p>";
        // The first section is present and has no break to lose, so the next paragraph must keep
        // its own.
        QTest::newRow("a later section keeps its page")
            << "<!--sections-->\n<!--ifdef[%F%]--><p>a</p><!--endif-->\n<p "
               "class=\"pagebreak\">b</p>"
            << QStringList {"f:F=1"}
            << "<!--sections-->\n<!--ifdef1--><p>a</p><!--endif-->\n<p class=\"pagebreak\">b</p>";
        // Leftover placeholders are cleared except inside an opening marker: [%B%] disappears,
        // [%F%] stays.
        QTest::newRow("flag never stored keeps its marker, a value does not")
            << "a<!--ifdef[%F%]-->[%B%]<!--endif-->c" << QStringList()
            << "a<!--ifdef[%F%]--><!--endif-->c";
    }

    void substitution()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, operations);
        QFETCH(QString, expected);
        TemplateReport report(text);
        apply(report, operations);
        QCOMPARE(report.content(), expected);
    }

    // The debug log names the values a report went without, once each.
    void unfilledPlaceholdersAreLogged()
    {
        // The log is one shared object, so lines of earlier tests have to be cleared before
        // counting.
        DebugLogger* log = DebugLogger::instance();
        log->setLogPath(QStringLiteral("logs"));
        log->clear();
        TemplateReport report(QStringLiteral("[%A%][%B%][%A%]<!--ifdef[%F%]-->x<!--endif-->"));
        report.setReportValue(QStringLiteral("B"), QStringLiteral("b"));
        QCOMPARE(report.content(), QStringLiteral("b<!--ifdef[%F%]-->x<!--endif-->"));
        const QString logged = log->lastLogLines(10);
        // The line end in the searched text makes sure that the message names A and nothing after
        // it.
        QVERIFY2(logged.contains(QStringLiteral("has no value for A\n")), qPrintable(logged));
        // A stands in the template twice but is reported once. The flag F is not reported, as an
        // unset flag is a normal state.
        QCOMPARE(logged.count(QStringLiteral("has no value")), 1);
    }

    void contentIsKeptUntilReset()
    {
        TemplateReport report(QStringLiteral("[%A%]"));
        report.setReportValue(QStringLiteral("A"), QStringLiteral("one"));
        QCOMPARE(report.content(), QStringLiteral("one"));
        report.setReportValue(QStringLiteral("A"), QStringLiteral("two"));
        // The finished page is kept, so a value set after the first content() has no effect yet.
        QCOMPARE(report.content(), QStringLiteral("one"));
        // Drops just the built page; the stored values survive, which is why two appears without
        // being set again.
        report.reset();
        QCOMPARE(report.content(), QStringLiteral("two"));
    }

    void flagsAndValues()
    {
        // With parentheses around QString() this line would declare a function, hence the braces.
        TemplateReport report {QString()};
        report.setReportFlag(QStringLiteral("F"), false);
        // A flag that is off is still a valid stored value. That separates it from one never
        // stored, whose section would be kept.
        QVERIFY(report.reportValue(QStringLiteral("F")).isValid());
        QVERIFY(!report.reportFlag(QStringLiteral("F")));
        report.setReportFlag(QStringLiteral("F"), true);
        QVERIFY(report.reportFlag(QStringLiteral("F")));
        report.setReportValue(QStringLiteral("G"), 1);
        // A flag is read from the same storage as a value, so the number 1 counts as on.
        QVERIFY(report.reportFlag(QStringLiteral("G")));
        QVERIFY(!report.reportValue(QStringLiteral("none")).isValid());
    }

    void sessionValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDate>("birthday");
        QTest::addColumn<QString>("expected");
        QTest::newRow("person") << "Anna Berg" << QDate(1990, 5, 17)
                                << "Anna Berg|2024-03-05 13:07:00|2024-03-05|1990-05-17|"
                                   "https://www.serantis.com/|www.serantis.com";
        // The name is escaped in the page, and a missing birthday leaves its field empty between
        // the two bars.
        QTest::newRow("markup in the name, no birthday")
            << "<b>Al & Bo</b>" << QDate()
            << "&lt;b&gt;Al &amp; Bo&lt;/b&gt;|2024-03-05 13:07:00|2024-03-05||"
               "https://www.serantis.com/|www.serantis.com";
    }

    void sessionValues()
    {
        QFETCH(QString, name);
        QFETCH(QDate, birthday);
        QFETCH(QString, expected);
        auto session = ReportTest::fullScan(name, QDateTime(QDate(2024, 3, 5), QTime(13, 7)));
        session->setUserBirthday(birthday);
        TemplateReport report(QStringLiteral(
            "[%NAME%]|[%CREATED%]|[%CREATEDDATE%]|[%BIRTHDAY%]|[%SITEURL%]|[%SITEURLNAME%]"));
        report.setDataFile(session.get());
        QCOMPARE(report.content(), expected);
        // The raw name stays readable (the PDF title uses it).
        QCOMPARE(report.reportValue(QStringLiteral("NAME")).toString(), name);
    }

    void withoutSessionOnlyCallerValues()
    {
        TemplateReport report(QStringLiteral("[%NAME%] [%CREATED%] [%A%]"));
        report.setReportValue(QStringLiteral("A"), QStringLiteral("x"));
        // Both session values print nothing, so the two spaces of the template remain in front of
        // x.
        QCOMPARE(report.content(), QStringLiteral("  x"));

        // Taking the session away again is no crash and computes nothing new.
        TemplateReport cleared(QStringLiteral("[%NAME%]"));
        // This session is declared after the report and destroyed before it, which is harmless
        // because the report lets go of it below.
        auto session = ReportTest::fullScan(QStringLiteral("Anna"), QDateTime::currentDateTime());
        cleared.setDataFile(session.get());
        cleared.setDataFile(nullptr);
        QCOMPARE(cleared.dataFile(), nullptr);
        // The page is built here for the first time, after the session was taken away, so a name
        // left over from it would show.
        QCOMPARE(cleared.content(), QString());
    }

    void sessionList()
    {
        auto first = ReportTest::fullScan(QStringLiteral("First"), QDateTime::currentDateTime());
        auto second = ReportTest::fullScan(QStringLiteral("Second"), QDateTime::currentDateTime());
        TemplateReport report(QStringLiteral("[%NAME%]"));
        QSignalSpy fileSpy(&report, &Report::dataFileChanged);
        QSignalSpy listSpy(&report, &Report::dataFileListChanged);

        // The list is deliberately not in the order of creation: the first entry becomes the
        // report's own session.
        report.setDataFileList({second.get(), first.get()});
        QCOMPARE(report.dataFile(), second.get());
        QCOMPARE(fileSpy.count(), 1);
        QCOMPARE(listSpy.count(), 1);
        QCOMPARE(report.content(), QStringLiteral("Second"));

        // An empty list has no first entry, so the current session stays and only the list signal
        // is sent.
        report.setDataFileList({});
        QCOMPARE(report.dataFile(), second.get());
        QCOMPARE(fileSpy.count(), 1);
        QCOMPARE(listSpy.count(), 2);
    }

    void images()
    {
        TemplateReport report {QString()};
        QImage red(4, 4, QImage::Format_RGB32);
        red.fill(Qt::red);
        report.addImage(QStringLiteral("aura.png"), red);
        QPixmap blue(2, 2);
        blue.fill(Qt::blue);
        // The second picture under the same name replaces the first, although one is an image and
        // the other a pixmap. The sizes 4 by 4 and 2 by 2 tell them apart below.
        report.addPixmap(QStringLiteral("aura.png"), blue);
        report.addImageFromFile(QStringLiteral("missing.png"), QStringLiteral("/nowhere/x.png"));
        report.addImageResources({{QUrl(QStringLiteral("params.png")), red}});

        const QMap<QUrl, QVariant> resources = report.resources();
        // QMap returns its keys sorted, so the order here is by name and not by time of adding.
        QCOMPARE(resources.keys(),
            (QList<QUrl> {QUrl(QStringLiteral("aura.png")), QUrl(QStringLiteral("missing.png")),
                QUrl(QStringLiteral("params.png"))}));
        QCOMPARE(
            resources.value(QUrl(QStringLiteral("aura.png"))).value<QPixmap>().size(), QSize(2, 2));
        // An absent entry would read as a null image too; it is the key list above that proves the
        // unreadable file got an entry.
        QVERIFY(resources.value(QUrl(QStringLiteral("missing.png"))).value<QImage>().isNull());
    }

    // Every template the reports load exists and carries each placeholder and section that
    // its report fills.
    void templates_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("markers");
        for (const TemplateMarkers& row : templateMarkers())
            QTest::newRow(row.row) << row.file << row.markers;
    }

    // A template in the folder has its row of markers above.
    void everyTemplateIsChecked()
    {
        QStringList checked;
        for (const TemplateMarkers& row : templateMarkers())
            checked << row.file;
        // Starts with the HTML files found in the folder and removes those with a row; whatever is
        // left has no row. The opposite case, a row without a file, fails in templates() when the
        // file is opened.
        QStringList unchecked = QDir(QLatin1String(ReportKeys::TemplateFolder))
                                    .entryList({QStringLiteral("*.html")}, QDir::Files);
        unchecked.erase(std::remove_if(unchecked.begin(), unchecked.end(),
                            [&checked](const QString& file) { return checked.contains(file); }),
            unchecked.end());
        QVERIFY2(unchecked.isEmpty(), qPrintable(unchecked.join(QLatin1String(", "))));
    }

    void templates()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, markers);
        // Folder and name are joined without a separator, so the folder constant has to end with
        // one.
        QFile text(QLatin1String(ReportKeys::TemplateFolder) + file);
        QVERIFY(text.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(text.readAll());
        for (const QString& marker : qAsConst(markers))
            QVERIFY2(html.contains(marker), qPrintable(marker));
        // A missing closing marker would let a cut run on into the next section. The count is
        // case-sensitive, so markers in capitals are not seen here.
        QCOMPARE(html.count(QLatin1String("<!--ifdef")), html.count(QLatin1String("<!--endif-->")));
    }

    void templateOfTheLanguage_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("title");
        QTest::newRow("none") << QString() << "Energy report";
        QTest::newRow("German") << "glimora_de"
                                << "Energiebericht";
        QTest::newRow("Spanish") << "glimora_es" << QString::fromUtf8("Informe energético");
        // A language with a catalogue but no template of its own falls back to the English one.
        QTest::newRow("French (no own file)") << "glimora_fr"
                                              << "Energy report";
    }

    void templateOfTheLanguage()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, title);
        QTranslator translator;
        if (!catalogue.isEmpty()) {
            QVERIFY(translator.load(catalogue, QStringLiteral(":/lang")));
            QCoreApplication::installTranslator(&translator);
        }
        // The translator is installed for the construction alone. That the right title is still
        // found afterwards shows that the constructor already picks the template.
        PvFullReport report;
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(report.templateText().contains(QStringLiteral("class=\"head\">%1<").arg(title)));
    }
};

GLIMORA_TEST_MAIN(TestReport)
#include "tst_report.moc"

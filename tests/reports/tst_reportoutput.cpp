/*
 * Tests what a report becomes when it is saved: PDF bytes, a PDF file or pictures of its pages. A
 * small report class takes its template straight from the test, so a few lines of HTML do for a
 * report, while the heading tests build real reports from made-up scans. The result is read back
 * through the ReportTest helpers as page count, text and title, or as the share of a colour.
 * Locale and working folder belong to the whole process, so the tests that change them put them
 * back.
 */
#include "document/datafile.h"
#include "reports/paramsreport.h"
#include "reports/pvcomparereport.h"
#include "reports/pvfullreport.h"
#include "reports/report.h"
#include "reports/reportkeys.h"
#include "reporttestsupport.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <memory>

namespace {

class TemplateReport : public Report
{
public:
    explicit TemplateReport(const QString& text)
    {
        setTemplateText(text);
        setSettingsName(QStringLiteral("outputtest"));
    }
};

// Goes before the body where pages are counted. The pagebreak class has no effect without it.
const char Style[] = "<style>p { font-size: 12pt; } .pagebreak { page-break-before: always; }"
                     "</style>";

// Both arguments go into one arg call, so a percent sign in the word is not taken for a
// placeholder.
QString page(const QString& word, bool breakBefore)
{
    return QStringLiteral("<p%1>%2</p>")
        .arg(breakBefore ? QStringLiteral(" class=\"pagebreak\"") : QString(), word);
}

QImage solid(const QColor& color)
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

} // namespace

class TestReportOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ReportTest::prepare(); }

    void pdfPagesAndText_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");

        // The page number is part of the text, so the absence of "2" shows that no second page was
        // started.
        QTest::newRow("one page") << page(QStringLiteral("Alpha"), false) << QStringList() << 1
                                  << QStringList {"Alpha"} << QStringList {"2"};
        QTest::newRow("page breaks")
            << page(QStringLiteral("Alpha"), false) + page(QStringLiteral("Bravo"), true)
                + page(QStringLiteral("Charlie"), true)
            << QStringList() << 3 << QStringList {"Alpha", "Bravo", "Charlie", "3"}
            << QStringList();
        // The break belongs to the paragraph inside the section. With F off both go, and one page
        // is left rather than an empty second one.
        QTest::newRow("section cut with its page")
            << page(QStringLiteral("Alpha"), false) + QStringLiteral("<!--ifdef[%F%]-->")
                + page(QStringLiteral("Bravo"), true) + QStringLiteral("<!--endif-->")
            << QStringList {"F"} << 1 << QStringList {"Alpha"} << QStringList {"Bravo"};
        // No paragraph asks for a break here. 120 paragraphs on 4 pages mean that a full page
        // holds 30 to 39 of them, so another font size or margin can change the count.
        QTest::newRow("long text flows on")
            << QString(page(QStringLiteral("Line of a long text"), false)).repeated(120)
            << QStringList() << 4 << QStringList {"Line of a long text", "4"} << QStringList();
        // Ligatures and the forms of Arabic letters read as the letters they show, so that a
        // search or a copy finds the words.
        QTest::newRow("ligatures")
            << page(QStringLiteral("Energy field of the fingers: the first influence, offline"),
                   false)
            << QStringList() << 1
            << QStringList {"Energy field", "fingers", "first", "influence", "offline"}
            << QStringList {QString(QChar(0xFB01)), QString(QChar(0xFB02)), QString(QChar(0xFB03))};
        // U+FEE3 and U+FEDF are the shapes that U+0645 and U+0644 take when they join just the
        // letter after them. The first word begins with U+0645, and in the second U+0644 follows a
        // letter that does not join, so these shapes are drawn, yet the text must hold the plain
        // letters.
        QTest::newRow("Arabic letters") << QStringLiteral(
            "<p dir=\"rtl\">\u0645\u062C\u0627\u0644 \u0627\u0644\u0637\u0627\u0642\u0629</p>")
                                        << QStringList() << 1
                                        << QStringList {QStringLiteral("\u0645\u062C\u0627\u0644"),
                                               QStringLiteral(
                                                   "\u0627\u0644\u0637\u0627\u0642\u0629")}
                                        << QStringList {
                                               QString(QChar(0xFEE3)), QString(QChar(0xFEDF))};
    }

    void pdfPagesAndText()
    {
        QFETCH(QString, body);
        QFETCH(QStringList, operations);
        QFETCH(int, pages);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);

        TemplateReport report(QLatin1String(Style) + body);
        // A flag set to false cuts its ifdef section, so the column lists what is taken out, not
        // what is kept.
        for (const QString& flag : qAsConst(operations))
            report.setReportFlag(flag, false);
        const QByteArray pdf = report.saveToPDF(150);
        QVERIFY(pdf.startsWith("%PDF"));
        const ReportTest::PdfInfo info = ReportTest::readPdf(pdf);
        QVERIFY(info.ok);
        QCOMPARE(info.pages, pages);
        QCOMPARE(info.creator, QStringLiteral("Serantis"));
        for (const QString& text : qAsConst(present))
            QVERIFY2(info.text.contains(text), qPrintable(text));
        for (const QString& text : qAsConst(absent))
            QVERIFY2(!info.text.contains(text), qPrintable(text));
    }

    // Under a right-to-left language a heading that names a person in Arabic letters keeps
    // its dates and times in their order ("13:07", never "07:13" or "05-03-2024").
    void headingsOfArabicNamesKeepTheirDates_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // The absent strings are the scans' own values with their parts turned round: 13_07
        // becomes 07_13 and 2024-03-05 becomes 05-03-2024.
        QTest::newRow("parameters")
            << "parameters" << QStringList {"2024-03-05 13_07", "2024-04-05 09_30 - Anna Berg"}
            << QStringList {"07_13", "30_09", "05-03-2024", "05-04-2024"};
        QTest::newRow("energy") << "energy" << QStringList {"2024-03-05 13:07:00"}
                                << QStringList {"05-03-2024", "00:07:13"};
        QTest::newRow("comparison")
            << "comparison" << QStringList {"2024-03-05 13:07:00", "Anna Berg 2024-04-05 09:30:00"}
            << QStringList {"05-03-2024", "00:07:13"};
    }

    void headingsOfArabicNamesKeepTheirDates()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        // A default-constructed QLocale copies the current default. The guard restores it even
        // when a failed check leaves the function early.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Libya));
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        // The reports get plain pointers to the scans, so the scans are declared first and outlive
        // the report.
        auto arabic = ReportTest::fullScan(
            QStringLiteral("\u0623\u062D\u0645\u062F"), QDateTime(QDate(2024, 3, 5), QTime(13, 7)));
        auto latin = ReportTest::fullScan(
            QStringLiteral("Anna Berg"), QDateTime(QDate(2024, 4, 5), QTime(9, 30)));
        std::unique_ptr<Report> report;
        if (kind == QLatin1String("parameters")) {
            report = std::make_unique<ParamsReport>(false);
            report->setDataFileList({arabic.get(), latin.get()});
        } else if (kind == QLatin1String("energy")) {
            report = std::make_unique<PvFullReport>();
            report->setDataFile(arabic.get());
        } else {
            report = std::make_unique<PvCompareReport>();
            report->setDataFileList({arabic.get(), latin.get()});
        }
        const ReportTest::PdfInfo pdf = ReportTest::readPdf(report->saveToPDF(100));
        QVERIFY(pdf.ok);
        for (const QString& text : qAsConst(present))
            QVERIFY2(pdf.text.contains(text), qPrintable(text));
        for (const QString& text : qAsConst(absent))
            QVERIFY2(!pdf.text.contains(text), qPrintable(text));
        // The values themselves stay as they are: the PDF's title has no direction marks.
        QVERIFY(!report->reportValue(QStringLiteral("CREATED")).toString().contains(QChar(0x2066)));
    }

    // The title holds the scan's date though the template asks just for the name, so it does not
    // come from the page text. The test does not ask for the content before the first save, so the
    // title must be ready in the first PDF already.
    void pdfTitleOnFirstSave()
    {
        auto session = ReportTest::fullScan(
            QStringLiteral("Anna Berg"), QDateTime(QDate(2024, 3, 5), QTime(13, 7)));
        TemplateReport report(QStringLiteral("<p>[%NAME%]</p>"));
        report.setDataFile(session.get());
        const ReportTest::PdfInfo first = ReportTest::readPdf(report.saveToPDF(100));
        QCOMPARE(first.title, QStringLiteral("Anna Berg - 2024-03-05 13:07:00"));
        // The content is kept: a second PDF shows the same text.
        const ReportTest::PdfInfo second = ReportTest::readPdf(report.saveToPDF(100));
        QCOMPARE(second.text, first.text);
        QVERIFY(first.text.contains(QStringLiteral("Anna Berg")));
    }

    void pdfFile()
    {
        QTemporaryDir dir;
        TemplateReport report(QStringLiteral("<p>Alpha</p>"));
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        QVERIFY(report.saveToPDF(path, 100));
        QVERIFY(report.errorString().isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(4) == "%PDF");

        // The same report has just saved without an error, so the text checked here was set by
        // this second call.
        const QString unwritable = dir.filePath(QStringLiteral("missing/folder/report.pdf"));
        QVERIFY(!report.saveToPDF(unwritable, 100));
        QVERIFY2(report.errorString().contains(unwritable), qPrintable(report.errorString()));
        QVERIFY(!QFile::exists(unwritable));
    }

    void pagePictures()
    {
        TemplateReport report(QLatin1String(Style) + page(QStringLiteral("Alpha"), false)
            + page(QStringLiteral("Bravo"), true));
        report.addImage(QStringLiteral("mark.png"), solid(Qt::red));
        // A4 is 595 x 842 points of 1/72 inch. At 50 dpi that is 413.2 x 584.7 pixels, rounded to
        // 413 x 585, and at 100 dpi 826.4 x 1169.4, rounded to 826 x 1169.
        const QVariantList low = report.saveToImages(50);
        const QVariantList high = report.saveToImages(100);
        QCOMPARE(low.size(), 2);
        QCOMPARE(high.size(), 2);
        const QImage first = low.first().value<QImage>();
        QCOMPARE(first.size(), QSize(413, 585));
        QCOMPARE(high.first().value<QImage>().size(), QSize(826, 1169));
        // Page 1 carries its number at the bottom right, page 2 its own.
        QVERIFY(ReportTest::colorShare(first, Qt::white) < 1.0);
    }

    // Pictures come from the registered ones, the program's resources and the network, never
    // from files, even when the file exists.
    void pictureSources()
    {
        QTemporaryDir dir;
        const QString magentaPath = dir.filePath(QStringLiteral("magenta.png"));
        QVERIFY(solid(Qt::magenta).save(magentaPath));
        const QString cwd = QDir::currentPath();
        // The bare name magenta.png now names a file that exists. Otherwise its absence from the
        // page would prove nothing.
        QVERIFY(QDir::setCurrent(dir.path()));

        // Returns the share of the first page that has the colour. No page gives -1.0, which fails
        // the checks for a minimum and those for zero, so an empty result cannot pass for a
        // picture kept out.
        const auto share = [](const QString& source, const QColor& color) {
            TemplateReport report(
                QStringLiteral("<p><img src=\"%1\" width=\"400\" height=\"400\" /></p>")
                    .arg(source));
            report.addImage(QStringLiteral("registered.png"), solid(Qt::green));
            const QVariantList pages = report.saveToImages(50);
            return pages.isEmpty() ? -1.0
                                   : ReportTest::colorShare(pages.first().value<QImage>(), color);
        };
        const double registered = share(QStringLiteral("registered.png"), Qt::green);
        const double fileUrl = share(QUrl::fromLocalFile(magentaPath).toString(), Qt::magenta);
        const double absolute = share(magentaPath, Qt::magenta);
        const double relative = share(QStringLiteral("magenta.png"), Qt::magenta);
        const double resource = share(QStringLiteral(":/reports/logo.png"), QColor(0, 150, 214));
        const double qrc = share(QStringLiteral("qrc:/reports/logo.png"), QColor(0, 150, 214));
        const double remote = share(QStringLiteral("http://127.0.0.1:9/magenta.png"), Qt::magenta);
        // The folder is put back before the checks, because a failed one returns at once and would
        // leave later tests in a folder that is being deleted.
        QVERIFY(QDir::setCurrent(cwd));

        // A page has 413 x 585 = 241605 pixels at 50 dpi, so 0.05 asks for about 12080 of them and
        // 0.02 for about 4832.
        QVERIFY(registered > 0.05);
        // The comparison with 0.0 has no tolerance: a single magenta pixel fails it.
        QCOMPARE(fileUrl, 0.0);
        QCOMPARE(absolute, 0.0);
        QCOMPARE(relative, 0.0);
        QVERIFY(resource > 0.02);
        QVERIFY(qrc > 0.02);
        QCOMPARE(remote, 0.0);
    }
};

GLIMORA_TEST_MAIN(TestReportOutput)
#include "tst_reportoutput.moc"

/*
 * Checks how ReportPrinter puts a document on a paged device: the order of pages and copies, the
 * margins and the decorations around the text. The order tests print to a device whose paint
 * engine notes the texts instead of drawing them, and the notes are condensed to a line such as
 * "1A 2B 3C". The decoration test prints to the picture device and counts pixels. Documents are
 * laid out with updateDocumentMargins before printing, except where the printer has to cope with
 * one that has no pages.
 */
#include "reports/imagepageddevice.h"
#include "reports/pageelement.h"
#include "reports/reportprinter.h"
#include "reporttestsupport.h"
#include "testsupport.h"

#include <QPaintEngine>
#include <QTextDocument>
#include <QTextFrame>

namespace {

// Records the texts drawn on each page.
class TextRecorder : public QPaintEngine
{
public:
    // With all features claimed, QPainter has nothing to emulate and passes the texts on to
    // drawTextItem.
    TextRecorder()
        : QPaintEngine(AllFeatures)
    {
    }

    // One entry for each page, the current page last. The first entry comes from begin, so nothing
    // can be recorded before it.
    QList<QStringList> pages;

    bool begin(QPaintDevice*) override
    {
        // Starting afresh lets one device take several prints in turn. A print that draws nothing
        // still leaves this one empty page.
        pages = {QStringList()};
        return true;
    }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override { }
    void drawPath(const QPainterPath&) override { }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
    }
    void drawTextItem(const QPointF&, const QTextItem& item) override
    {
        pages.last() << item.text();
    }
    Type type() const override { return User; }
};

// A page device (the page picture device's page setup and metrics) that records the texts of
// its pages and may refuse a new page.
class RecordingDevice : public ImagePagedDevice
{
public:
    int refuseAfter = -1; // pages

    QPaintEngine* paintEngine() const override { return &m_recorder; }
    bool newPage() override
    {
        // The count includes the page from begin. With refuseAfter 2 the first call finds 1 page
        // and adds the second; the next call finds 2 and refuses.
        if (refuseAfter >= 0 && m_recorder.pages.size() >= refuseAfter)
            return false;
        m_recorder.pages.append(QStringList());
        return true;
    }
    const QList<QStringList>& pages() const { return m_recorder.pages; }

private:
    // Mutable because paintEngine is const but hands out an engine that records.
    mutable TextRecorder m_recorder;
};

// The place in this list gives the letter in the summary: Alpha is A, Charlie is C.
const QStringList BodyWords
    = {QStringLiteral("Alpha"), QStringLiteral("Bravo"), QStringLiteral("Charlie")};

// A three-page document laid out by the printer.
void threePages(QTextDocument& document, ReportPrinter& printer)
{
    // The text goes in first, because setHtml makes the root frame anew and the margins are kept
    // in that frame's format.
    document.setHtml(QStringLiteral("<p>%1</p><p style=\"page-break-before: always\">%2</p>"
                                    "<p style=\"page-break-before: always\">%3</p>")
                         .arg(BodyWords.at(0), BodyWords.at(1), BodyWords.at(2)));
    printer.updateDocumentMargins(&document, printer.getPxPageSize());
}

// Each recorded page as its page number and its body word: "1A", "4-" (no body), "-" (empty).
QString summary(const QList<QStringList>& pages)
{
    QStringList result;
    for (const QStringList& texts : pages) {
        QString number;
        QString body = QStringLiteral("-");
        for (const QString& text : texts) {
            bool isNumber = false;
            // Called for its flag alone; the number is kept as it was drawn.
            text.toInt(&isNumber);
            if (isNumber)
                number = text;
            const int word = BodyWords.indexOf(text.trimmed());
            if (word >= 0)
                body = QString(QLatin1Char('A' + word));
        }
        result << (number.isEmpty() ? body : number + body);
    }
    return result.join(QLatin1Char(' '));
}

} // namespace

class TestReportPrinter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ReportTest::prepare(); }

    void pageSequence_data()
    {
        // Pages count from 1, and 0 for both first and last means the whole document. The complete
        // column is the expected result of print.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("lastFirst");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<int>("refuseAfter");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<bool>("complete");

        QTest::newRow("all") << 0 << 0 << false << 1 << false << -1 << "1A 2B 3C" << true;
        QTest::newRow("last page first")
            << 0 << 0 << true << 1 << false << -1 << "3C 2B 1A" << true;
        // Without collating, each page is repeated in place; with it, the whole run of pages is
        // repeated.
        QTest::newRow("two copies")
            << 0 << 0 << false << 2 << false << -1 << "1A 1A 2B 2B 3C 3C" << true;
        QTest::newRow("two copies collated")
            << 0 << 0 << false << 2 << true << -1 << "1A 2B 3C 1A 2B 3C" << true;
        QTest::newRow("collated, last first")
            << 0 << 0 << true << 2 << true << -1 << "3C 2B 1A 3C 2B 1A" << true;
        QTest::newRow("range") << 2 << 3 << false << 1 << false << -1 << "2B 3C" << true;
        QTest::newRow("range, last first") << 2 << 3 << true << 1 << false << -1 << "3C 2B" << true;
        // A first page above the last one turns the order round even with lastFirst off. Pages 5
        // and 4 do not exist in the document, but are printed with their number and no body.
        QTest::newRow("range downwards, beyond the end")
            << 5 << 2 << false << 1 << false << -1 << "5- 4- 3C 2B" << true;
        QTest::newRow("page 0 is no page")
            << 0 << 2 << false << 1 << false << -1 << "1A 2B" << true;
        // No page is drawn, so the one from begin stays empty, and this still counts as a
        // completed print.
        QTest::newRow("no copies") << 0 << 0 << false << 0 << false << -1 << "-" << true;
        // Two collated copies need six pages. The third is refused, so two are recorded and print
        // returns false.
        QTest::newRow("new page refused") << 0 << 0 << false << 2 << true << 2 << "1A 2B" << false;
    }

    void pageSequence()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, lastFirst);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(int, refuseAfter);
        QFETCH(QString, printed);
        QFETCH(bool, complete);

        ReportPrinter printer(QStringLiteral("ordertest"));
        QTextDocument document;
        threePages(document, printer);
        QCOMPARE(document.pageCount(), 3);

        RecordingDevice device;
        device.refuseAfter = refuseAfter;
        QCOMPARE(
            printer.print(&device, &document, first, last,
                lastFirst ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst, copies, collate),
            complete);
        QCOMPARE(summary(device.pages()), printed);
    }

    void unpaginatedDocument()
    {
        ReportPrinter printer(QStringLiteral("unpaginatedtest"));
        QTextDocument document;
        document.setHtml(QStringLiteral("<p>Alpha</p>"));
        // A height of -1 means no page breaks, so the text runs on in one piece until the printer
        // lays it out.
        document.setPageSize(QSizeF(500, -1));
        const QTextFrameFormat before = document.rootFrame()->frameFormat();

        RecordingDevice device;
        device.setResolution(300);
        QVERIFY(printer.print(&device, &document, 0, 0, QPrinter::FirstPageFirst, 1, false));
        // The first print leaves its margins set on the device, and the second one below finds
        // them there, so both must use the same device in this order.
        QCOMPARE(device.pageLayout().margins(), QMarginsF(2, 2, 2, 2));
        QCOMPARE(summary(device.pages()), QStringLiteral("1A"));
        // The source keeps its layout; only the printed copy got 2 cm margins.
        QCOMPARE(document.pageSize(), QSizeF(500, -1));
        QCOMPARE(document.rootFrame()->frameFormat().leftMargin(), before.leftMargin());
        // A copy made as a child of the document would live as long as the document does; none may
        // stay behind.
        QCOMPARE(document.findChildren<QTextDocument*>().size(), 0);

        // A device that already has margins gets none.
        QVERIFY(printer.print(&device, &document, 0, 0, QPrinter::FirstPageFirst, 1, false));
        QCOMPARE(device.pageLayout().margins(), QMarginsF(0, 0, 0, 0));
    }

    void documentMargins()
    {
        ReportPrinter printer(QStringLiteral("marginstest"));
        QTextDocument document;
        printer.updateDocumentMargins(&document, printer.getPxPageSize());
        QCOMPARE(document.pageSize(), printer.getPxPageSize());
        const QTextFrameFormat format = document.rootFrame()->frameFormat();
        const QMarginsF total = printer.getTotalPageMargins();
        QCOMPARE(format.leftMargin(), total.left());
        QCOMPARE(format.topMargin(), total.top());
        QCOMPARE(format.rightMargin(), total.right());
        QCOMPARE(format.bottomMargin(), total.bottom());
    }

    void decorationsOnEveryPage()
    {
        ReportPrinter printer(QStringLiteral("decorationtest"));
        // At 144 pixels to the inch the picture is 1080 / 144 x 25.4 = 190.5 mm wide and 120 / 144
        // x 25.4 = 21.17 mm high.
        QImage red(1080, 120, QImage::Format_RGB32);
        red.fill(Qt::red);
        printer.pageElement(QStringLiteral("Header"))->setImage(red);
        QTextDocument document;
        threePages(document, printer);
        ImagePagedDevice device;
        device.setResolution(60);
        QVERIFY(printer.print(&device, &document, 0, 0, QPrinter::FirstPageFirst, 1, false));
        const QList<QImage> pages = device.renderPages();
        QCOMPARE(pages.size(), 3);
        for (const QImage& page : pages) {
            // The header strip of 190.5 x 21.17 mm in the top band, nowhere else.
            const QImage top = page.copy(0, 0, page.width(), page.height() / 10);
            // On A4 the top tenth is 210 x 29.7 mm, so the whole strip would cover about 0.65 of
            // it.
            QVERIFY(ReportTest::colorShare(top, Qt::red) > 0.3);
            // The band and the page differ in area, so their shares are turned back into pixel
            // counts. Equal counts mean that there is no red below the band.
            const auto count = [](const QImage& image) {
                return qRound64(
                    ReportTest::colorShare(image, Qt::red) * image.width() * image.height());
            };
            QCOMPARE(count(page), count(top));
        }
    }
};

GLIMORA_TEST_MAIN(TestReportPrinter)
#include "tst_reportprinter.moc"

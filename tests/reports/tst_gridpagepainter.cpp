#include "reports/gridpagepainter.h"
#include "reports/gridtablehtml.h"
#include "reports/reportdocument.h"
#include "testsupport.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextFrame>
#include <QTextTable>

namespace {

// A page of about 300 x 400 pixels with the margins a report has; like an A-format page, its
// height is no whole number of pixels, so that a table on a later page stands between pixels.
const QSizeF PageSize(300, 400.3745);

void layOut(ReportDocument& document, const QString& html, bool plainGrids = false)
{
    document.setPagedHtml(
        html, PageSize,
        [](QTextDocument* paged) {
            QTextFrameFormat format = paged->rootFrame()->frameFormat();
            format.setTopMargin(37.4);
            format.setBottomMargin(21.7);
            format.setLeftMargin(12);
            format.setRightMargin(12);
            paged->rootFrame()->setFrameFormat(format);
        },
        plainGrids);
}

// Page n (from 0) as ReportPrinter draws it, at a scale where edges fall between pixels.
QImage page(QTextDocument& document, int n, const GridPagePainter* grid)
{
    const double scale = 300.0 / 96.0;
    QImage image((PageSize * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.translate(0, -n * PageSize.height());
    const QRectF view(QPointF(0, n * PageSize.height()), PageSize);
    painter.setClipRect(view);
    painter.setPen(Qt::NoPen);
    QAbstractTextDocumentLayout::PaintContext context;
    context.cursorPosition = -1;
    context.clip = view;
    context.palette = QGuiApplication::palette();
    context.palette.setColor(QPalette::Text, Qt::black);
    if (grid)
        grid->paintPage(&painter, view, context.palette);
    else
        document.documentLayout()->draw(&painter, context);
    return image;
}

// The document's pages drawn into a PDF as ReportPrinter draws them, then made pictures of
// by poppler's pdftoppm at the given resolution (empty when it fails).
QList<QImage> pdfPages(QTextDocument& document, const GridPagePainter* grid, int resolution)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pages.pdf"));
    {
        QPdfWriter writer(path);
        writer.setResolution(96);
        writer.setPageSize(QPageSize(PageSize * 0.75, QPageSize::Point));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        for (int n = 0; n < document.pageCount(); ++n) {
            if (n > 0)
                writer.newPage();
            painter.save();
            painter.translate(0, -n * PageSize.height());
            const QRectF view(QPointF(0, n * PageSize.height()), PageSize);
            painter.setClipRect(view);
            painter.setPen(Qt::NoPen);
            QAbstractTextDocumentLayout::PaintContext context;
            context.cursorPosition = -1;
            context.clip = view;
            context.palette = QGuiApplication::palette();
            context.palette.setColor(QPalette::Text, Qt::black);
            if (grid)
                grid->paintPage(&painter, view, context.palette);
            else
                document.documentLayout()->draw(&painter, context);
            painter.restore();
        }
    }
    QList<QImage> pages;
    if (QProcess::execute(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(resolution), QStringLiteral("-png"), path,
                folder.filePath(QStringLiteral("page"))})
        != 0)
        return pages;
    const QStringList names
        = QDir(folder.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString& name : names)
        pages.append(QImage(folder.filePath(name)));
    return pages;
}

// The number of rows of each table of the document.
QVector<int> tableRows(QTextDocument& document)
{
    QVector<int> counts;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame))
            counts.append(table->rows());
    }
    return counts;
}

QString rows(int count, const QString& cells)
{
    QString html;
    for (int i = 0; i < count; ++i)
        html += QStringLiteral("<tr>%1</tr>").arg(cells.arg(i));
    return html;
}

const char GridTable[] = "<table border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" "
                         "cellpadding=\"3\" width=\"270\">";

} // namespace

class TestGridPagePainter : public QObject
{
    Q_OBJECT

private slots:
    // Documents as the reports make them, drawn page by page by the text engine and by the
    // painter: every pixel the same. The tables cross page breaks (rows moved to the next
    // page, the table's border cut at the margins), stand at places between whole pixels
    // (under a heading of a fractional size), have coloured cells and text, cells aligned to
    // the middle, several blocks in a cell, a picture and a link.
    void drawsAsTheEngine_data()
    {
        QTest::addColumn<QString>("html");
        const QString table = QString::fromLatin1(GridTable);
        QTest::newRow("long table under a heading")
            << QStringLiteral("<p style=\"font-size:13.3pt\">Parameters</p>") + table
                + rows(40, QStringLiteral("<td>Name %1</td><td>1.25</td><td>-0.75</td>"))
                + QStringLiteral("</table><p>after</p>");
        QTest::newRow("table of twenty pages") << table
                + rows(300, QStringLiteral("<td>Sector %1</td><td>0.79</td><td>1.00</td>"))
                + QStringLiteral("</table>");
        QTest::newRow("tables on later pages") << table
                + rows(20, QStringLiteral("<td>Name %1</td><td>1.25</td>"))
                + QStringLiteral("</table><p style=\"font-size:14pt\">Chakras</p>") + table
                + rows(20, QStringLiteral("<td>Name %1</td><td>4.50</td><td>-0.5</td>"))
                + QStringLiteral("</table><p>after</p>") + table
                + rows(20, QStringLiteral("<td>%1</td><td>x</td>")) + QStringLiteral("</table>");
        QTest::newRow("coloured cells and text")
            << QStringLiteral("<p style=\"font-size:11.1pt\">Organs</p>") + table
                + rows(30,
                    QStringLiteral("<td>Organ %1</td><td bgcolor=\"#e6859f\">2.00</td>"
                                   "<td><span style=\"background-color:#fbf9d2\">8.5</span></td>"))
                + QStringLiteral("</table>");
        QTest::newRow("coloured text in plain cells")
            << QStringLiteral("<style>td { color: #c00000; }</style>") + table
                + rows(30, QStringLiteral("<td>Organ %1</td><td>2.00</td><td>8.5</td>"))
                + QStringLiteral("</table>");
        QTest::newRow("cells of several blocks, aligned and wrapped") << table
                + rows(12,
                    QStringLiteral("<td valign=\"middle\">%1</td><td>first<br/>second<p>third"
                                   "</p></td><td>a text long enough to wrap in its cell</td>"))
                + QStringLiteral("</table>");
        QTest::newRow("right-to-left text")
            << QStringLiteral(
                   "<p align=\"center\">\u0627\u0644\u0645\u0639\u0627\u064a\u064a\u0631</p>")
                + table
                + rows(8,
                    QStringLiteral(
                        "<td>\u0627\u0644\u0637\u0627\u0642\u0629 %1</td>"
                        "<td>3.25</td><td dir=\"rtl\">\u0627\u0644\u062a\u0648\u062a\u0631</td>"))
                + QStringLiteral("</table>");
        QTest::newRow("right-to-left text in plain cells")
            << QStringLiteral(
                   "<p align=\"center\">\u0627\u0644\u0645\u0639\u0627\u064a\u064a\u0631</p>")
                + table
                + rows(30,
                    QStringLiteral("<td>\u0627\u0644\u0637\u0627\u0642\u0629 %1</td><td "
                                   "align=\"right\">3.25</td>"
                                   "<td>\u0627\u0644\u062a\u0648\u062a\u0631 "
                                   "\u0627\u0644\u0637\u0627\u0642\u0629 "
                                   "\u0627\u0644\u0645\u0639\u0627\u064a\u064a\u0631 %1</td>"))
                + QStringLiteral("</table>");
        QTest::newRow("plain cells wrapped, aligned and coloured") << table
                + rows(40,
                    QStringLiteral("<td>%1</td><td align=\"center\" bgcolor=\"#e6859f\">a "
                                   "text long enough to wrap in its cell</td><td></td>"
                                   "<td align=\"right\">x</td>"))
                + QStringLiteral("</table>");
        QTest::newRow("picture, link and a table without borders")
            << QStringLiteral("<p align=\"center\"><img src=\"pic.png\" width=\"120\" "
                              "height=\"5\" /></p><table width=\"270\" border=\"0\" "
                              "cellspacing=\"0\" cellpadding=\"0\"><tr><td valign=\"top\">"
                              "<img src=\"pic.png\" width=\"40\" height=\"12\" /></td>"
                              "<td align=\"right\" valign=\"middle\"><a href=\"https://x.org\">"
                              "x.org</a></td></tr></table>");
    }

    void drawsAsTheEngine()
    {
        QFETCH(QString, html);
        ReportDocument document;
        QImage picture(40, 12, QImage::Format_ARGB32);
        picture.fill(QColor(0, 150, 214));
        document.addImageResources({{QUrl(QStringLiteral("pic.png")), picture}});
        layOut(document, html);
        const std::unique_ptr<GridPagePainter> grid = GridPagePainter::create(&document);
        QVERIFY(grid);
        for (int n = 0; n < document.pageCount(); ++n) {
            const QImage engine = page(document, n, nullptr);
            const QImage ours = page(document, n, grid.get());
            QVERIFY2(engine == ours, qPrintable(QStringLiteral("page %1 differs").arg(n + 1)));
        }
    }

    // The long tables laid out apart from the engine (which lays out stand-ins of their size):
    // the same pages, every pixel the same as the engine's of the whole document.
    void laysOutAsTheEngine_data() { drawsAsTheEngine_data(); }

    void laysOutAsTheEngine()
    {
        QFETCH(QString, html);
        ReportDocument engine;
        ReportDocument apart;
        QImage picture(40, 12, QImage::Format_ARGB32);
        picture.fill(QColor(0, 150, 214));
        for (ReportDocument* document : {&engine, &apart})
            document->addImageResources({{QUrl(QStringLiteral("pic.png")), picture}});
        layOut(engine, html);
        layOut(apart, html, true);
        QVERIFY(apart.gridPainter());
        // Long tables of plain cells are stand-ins of their first row.
        const QVector<int> engineRows = tableRows(engine);
        const QVector<int> apartRows = tableRows(apart);
        QCOMPARE(apartRows.size(), engineRows.size());
        if (!GridTableHtml(html).isEmpty())
            QVERIFY(apartRows.contains(1) && !engineRows.contains(1));
        QCOMPARE(apart.pageCount(), engine.pageCount());
        for (int n = 0; n < engine.pageCount(); ++n) {
            QVERIFY2(page(engine, n, nullptr) == page(apart, n, apart.gridPainter()),
                qPrintable(QStringLiteral("page %1 differs").arg(n + 1)));
        }
    }

    // The same documents printed as a PDF (each page of a long table drawn from its own
    // lists, cells alike sharing a layout): what a reader shows is the engine's own drawing.
    void laidOutApartToPdfAsTheEngine_data() { drawsAsTheEngine_data(); }

    void laidOutApartToPdfAsTheEngine()
    {
        QFETCH(QString, html);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QFAIL("pdftoppm is missing: install poppler-utils (scripts/install-deps.sh)");
        ReportDocument engine;
        ReportDocument apart;
        QImage picture(40, 12, QImage::Format_ARGB32);
        picture.fill(QColor(0, 150, 214));
        for (ReportDocument* document : {&engine, &apart})
            document->addImageResources({{QUrl(QStringLiteral("pic.png")), picture}});
        layOut(engine, html);
        layOut(apart, html, true);
        QVERIFY(apart.gridPainter());
        const QList<QImage> enginePages = pdfPages(engine, nullptr, 192);
        const QList<QImage> apartPages = pdfPages(apart, apart.gridPainter(), 192);
        QCOMPARE(apartPages.size(), engine.pageCount());
        QCOMPARE(enginePages.size(), apartPages.size());
        for (int n = 0; n < enginePages.size(); ++n) {
            QVERIFY2(enginePages.at(n) == apartPages.at(n),
                qPrintable(QStringLiteral("page %1 differs").arg(n + 1)));
        }
    }

    // A table that starts anywhere near a page break, its first rows on one page or the next:
    // the same pixels as the engine's, whether the engine lays the table out or not.
    void tableAcrossAPageBreak()
    {
        // Cells of two lines, by a line break (for the engine's layout) or wrapped (for both).
        const QString bodies[] = {rows(6, QStringLiteral("<td>%1</td><td>a<br/>b</td><td>c</td>")),
            rows(12,
                QStringLiteral(
                    "<td>%1</td><td>words enough to wrap in two lines of this narrow table</td>"
                    "<td>c</td>"))};
        for (const QString& body : bodies) {
            for (int lines = 14; lines <= 20; ++lines) {
                for (int size = 8; size <= 12; ++size) {
                    const QString html = QStringLiteral("<p style=\"font-size:%1pt\">%2</p>")
                                             .arg(size)
                                             .arg(QStringLiteral("line<br/>").repeated(lines))
                        + QString::fromLatin1(GridTable) + body + QStringLiteral("</table>");
                    ReportDocument document;
                    layOut(document, html);
                    const std::unique_ptr<GridPagePainter> grid
                        = GridPagePainter::create(&document);
                    QVERIFY(grid);
                    ReportDocument apart;
                    layOut(apart, html, true);
                    QVERIFY(apart.gridPainter());
                    QCOMPARE(tableRows(apart).constFirst() == 1, &body != &bodies[0]);
                    QCOMPARE(apart.pageCount(), document.pageCount());
                    for (int n = 0; n < document.pageCount(); ++n) {
                        const QImage engine = page(document, n, nullptr);
                        QVERIFY2(engine == page(document, n, grid.get())
                                && engine == page(apart, n, apart.gridPainter()),
                            qPrintable(QStringLiteral("%1 lines of %2 pt: page %3 differs")
                                           .arg(lines)
                                           .arg(size)
                                           .arg(n + 1)));
                    }
                }
            }
        }
    }

    // A long table continues on the next pages: the border pieces of a page lie on it, and
    // each block is drawn on one page.
    void piecesStayOnTheirPage()
    {
        ReportDocument document;
        layOut(document,
            QString::fromLatin1(GridTable) + rows(40, QStringLiteral("<td>%1</td><td>x</td>"))
                + QStringLiteral("</table>"));
        QVERIFY(document.pageCount() >= 3);
        const std::unique_ptr<GridPagePainter> grid = GridPagePainter::create(&document);
        QVERIFY(grid);
        int blocks = 0;
        for (int n = 0; n < document.pageCount(); ++n) {
            const QVector<QRectF> fills = grid->fills(n);
            QVERIFY(!fills.isEmpty());
            for (const QRectF& fill : fills) {
                QVERIFY2(fill.top() >= n * PageSize.height()
                        && fill.bottom() <= (n + 1) * PageSize.height(),
                    qPrintable(QStringLiteral("page %1: %2 to %3")
                                   .arg(n + 1)
                                   .arg(fill.top())
                                   .arg(fill.bottom())));
            }
            blocks += grid->blockCount(n);
        }
        // Every block, those of the cells and those around the table, on one page.
        QCOMPARE(blocks, document.blockCount());
    }

    // What the painter does not draw leaves the document to the engine.
    void refusesWhatItDoesNotDraw_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("painted");
        const QString table = QString::fromLatin1(GridTable);
        QTest::newRow("plain grid")
            << table + rows(2, QStringLiteral("<td>%1</td>")) + "</table>" << true;
        QTest::newRow("list") << QStringLiteral("<ul><li>one</li></ul>") << false;
        QTest::newRow("ruler") << QStringLiteral("<p>a</p><hr/><p>b</p>") << false;
        QTest::newRow("spanned cell") << table
                + QStringLiteral("<tr><td colspan=\"2\">a</td></tr><tr><td>b</td><td>c</td>"
                                 "</tr></table>")
                                      << false;
        QTest::newRow("header row") << QStringLiteral("<table border=\"1\"><thead><tr><th>h</th>"
                                                      "</tr></thead><tr><td>a</td></tr></table>")
                                    << false;
        QTest::newRow("dotted border") << QStringLiteral(
            "<table border=\"1\" style=\"border-style:dotted\"><tr><td>a</td>"
            "</tr></table>") << false;
        QTest::newRow("table in a table") << table + QStringLiteral("<tr><td>") + table
                + QStringLiteral("<tr><td>a</td></tr></table></td></tr></table>")
                                          << false;
    }

    void refusesWhatItDoesNotDraw()
    {
        QFETCH(QString, html);
        QFETCH(bool, painted);
        ReportDocument document;
        layOut(document, html);
        QCOMPARE(bool(GridPagePainter::create(&document)), painted);
        // Drawing hides the blocks only while it records: the document is as it was.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            QVERIFY(block.isVisible());
    }

    // A document with anything the painter does not draw keeps its whole tables for the
    // engine, stand-ins or not.
    void standInsGiveWayToWholeTables()
    {
        const QString html = QString::fromLatin1(GridTable)
            + rows(20, QStringLiteral("<td>%1</td><td>x</td>"))
            + QStringLiteral("</table><ul><li>one</li></ul>");
        ReportDocument engine;
        ReportDocument apart;
        layOut(engine, html);
        layOut(apart, html, true);
        QVERIFY(!apart.gridPainter());
        QCOMPARE(tableRows(apart), QVector<int> {20});
        QCOMPARE(apart.pageCount(), engine.pageCount());
        for (int n = 0; n < engine.pageCount(); ++n)
            QVERIFY(page(engine, n, nullptr) == page(apart, n, nullptr));
    }

    void needsAPaginatedLayout()
    {
        QTextDocument document;
        document.setHtml(QStringLiteral("<p>text</p>"));
        QVERIFY(!GridPagePainter::create(&document));
        QVERIFY(!GridPagePainter::create(nullptr));
    }
};

GLIMORA_TEST_MAIN(TestGridPagePainter)
#include "tst_gridpagepainter.moc"

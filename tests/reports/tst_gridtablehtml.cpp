/*
 * Checks that long plain tables can be kept out of the HTML importer's work without changing the
 * finished document. Small builders put together report HTML, which then goes two ways: through
 * QTextDocument::setHtml() as the reference and through ReportDocument::setPagedHtml() as the
 * subject. A comparison walks both documents and names the first place where they differ, or gives
 * an empty string. The other cases hand HTML straight to GridTableHtml and expect it to pass over
 * tables outside its rules, and to refuse a document that does not match.
 */
#include "reports/gridtablehtml.h"
#include "reports/reportdocument.h"
#include "testsupport.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

const QSizeF PageSize(300, 400.3745);

// The rows of a table as StringTable writes them; %1 in a cell is the row number.
QString rows(int count, const QStringList& cells)
{
    QString html;
    for (int i = 0; i < count; ++i) {
        html += QStringLiteral("<tr>");
        // A cell string starts inside the opening tag: optional attributes, the closing bracket,
        // then the content, so ">Name %1" becomes a plain cell reading "Name 0" in the first row.
        // The loop variable is a copy because replace() changes the string in place and the next
        // row needs its %1 again.
        for (QString cell : cells)
            html += QStringLiteral("<td") + cell.replace(QStringLiteral("%1"), QString::number(i))
                + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    return html;
}

// The attributes are fixed here, so the cases differ in their rows and cells. The closing tag is
// eight characters long, which the "unclosed" case counts on.
QString table(const QString& rows)
{
    return QStringLiteral("<table border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" "
                          "cellpadding=\"3\" width=\"270\">")
        + rows + QStringLiteral("</table>");
}

// Leaves the body open: a case that starts with this text has to end with the closing body and
// html tags.
const char Style[]
    = "<html><head><style type=\"text/css\">p, td { font-size: 9pt; color: #000000; }"
      " .subhead { font-size: 14pt; color: #0096d6; }</style></head><body>";

// A format without the number of the table or frame it belongs to: the documents may number
// their frames apart; the frames are compared on their own.
QTextFormat withoutObject(QTextFormat format)
{
    format.clearProperty(QTextFormat::ObjectIndex);
    return format;
}

// Where two documents first differ: their characters, the formats of every block and of every
// piece of text, and their frames.
QString difference(QTextDocument& expected, QTextDocument& actual)
{
    // Has to come first, because the next loop reads both documents at positions counted in the
    // expected one.
    if (expected.characterCount() != actual.characterCount())
        return QStringLiteral("%1 characters, not %2")
            .arg(actual.characterCount())
            .arg(expected.characterCount());
    // The separators of blocks and table cells are characters too, so once this loop has passed,
    // the blocks of both documents line up and can be walked in step.
    for (int i = 0; i < expected.characterCount(); ++i) {
        if (expected.characterAt(i) != actual.characterAt(i))
            return QStringLiteral("character %1").arg(i);
    }
    for (QTextBlock a = expected.begin(), b = actual.begin(); a.isValid(); a = a.next()) {
        if (a.position() != b.position() || a.blockFormat() != b.blockFormat()
            || withoutObject(a.charFormat()) != withoutObject(b.charFormat()))
            return QStringLiteral("block %1 (%2)").arg(a.blockNumber()).arg(a.text());
        QTextBlock::iterator x = a.begin();
        QTextBlock::iterator y = b.begin();
        // Stops at the shorter side; the check after the loop catches the same text cut into more
        // pieces on one side.
        for (; !x.atEnd() && !y.atEnd(); ++x, ++y) {
            if (x.fragment().text() != y.fragment().text()
                || x.fragment().charFormat() != y.fragment().charFormat())
                return QStringLiteral("text of block %1 (%2)").arg(a.blockNumber()).arg(a.text());
        }
        if (!x.atEnd() || !y.atEnd())
            return QStringLiteral("pieces of block %1").arg(a.blockNumber());
        b = b.next();
    }
    QList<QTextFrame*> a = expected.rootFrame()->childFrames();
    QList<QTextFrame*> b = actual.rootFrame()->childFrames();
    while (!a.isEmpty()) {
        if (b.isEmpty() || a.first()->frameFormat() != b.first()->frameFormat()
            || a.first()->firstPosition() != b.first()->firstPosition()
            || a.first()->lastPosition() != b.first()->lastPosition())
            return QStringLiteral("frame at %1").arg(a.first()->firstPosition());
        // Replaces the frame just compared by its children at the front of the list, which walks
        // the tree depth first: [A, B] with a child C in A becomes [C, B]. Both lists must be
        // changed alike to stay in step.
        a = a.takeFirst()->childFrames() + a;
        b = b.takeFirst()->childFrames() + b;
    }
    return b.isEmpty() ? QString() : QStringLiteral("more frames");
}

} // namespace

class TestGridTableHtml : public QObject
{
    Q_OBJECT

private slots:
    // Reports' HTML with long plain tables: the document the report's output lays out is the
    // one the importer makes of the whole HTML, character for character and format for format,
    // and it takes as many pages.
    void fillsTheDocumentOfTheHtml_data()
    {
        QTest::addColumn<QString>("html");
        QTest::newRow("tables under headings") << QString::fromLatin1(Style)
                + QStringLiteral("<p align=\"center\" class=\"subhead\">Parameters</p>")
                + table(rows(40,
                    {QStringLiteral(">Name %1"), QStringLiteral(">1.25"),
                        QStringLiteral(">-0.75")}))
                + QStringLiteral("<p align=\"center\" class=\"subhead\">Chakras</p>")
                + table(
                    rows(1,
                        {QStringLiteral(">Name"), QStringLiteral(">Energy"), QStringLiteral(">")})
                    + rows(30,
                        {QStringLiteral(">%1"), QStringLiteral(">4.50"), QStringLiteral(">4.75")}))
                + QStringLiteral("<p>after</p></body></html>");
        // The table closes with rows whose last cells are empty, so the document's last table cell
        // holds no text to carry a format.
        QTest::newRow("coloured, empty and aligned cells, the last one empty")
            << QString::fromLatin1(Style)
                + table(rows(20,
                            {QStringLiteral(">Organ %1"), QStringLiteral(">"),
                                QStringLiteral(" bgcolor=\"#b3d79c\">5.75"),
                                QStringLiteral(" bgcolor=\"#e6859f\">2.00"),
                                QStringLiteral(" align=\"right\" valign=\"middle\">x")})
                    + rows(12,
                        {QStringLiteral(">"), QStringLiteral(" bgcolor=\"#e6859f\">"),
                            QStringLiteral(">a b"), QStringLiteral(">"), QStringLiteral(">")}))
                + QStringLiteral("</body></html>");
        QTest::newRow("text with entities and right-to-left text") << QString::fromLatin1(Style)
                + table(rows(10,
                    {QStringLiteral(">A &amp; B &lt;%1&gt;"),
                        QStringLiteral(">&quot;quoted&quot; &#039;x&#039;"),
                        QStringLiteral(">\u0627\u0644\u0637\u0627\u0642\u0629 %1")}))
                + QStringLiteral("</body></html>");
        // Tables that stay in the HTML stand before and around plain ones, so a filled table has
        // to be matched to its own place and not just to the first table found.
        QTest::newRow("a plain table after one that is not, and one in a cell")
            << QString::fromLatin1(Style)
                + table(rows(10, {QStringLiteral("><b>bold %1</b>"), QStringLiteral(">x")}))
                + QStringLiteral("<p>between</p>")
                + table(rows(9, {QStringLiteral(">%1"), QStringLiteral(">y")}))
                + QStringLiteral("<table border=\"0\"><tr><td>")
                + table(rows(9, {QStringLiteral(">inner %1")}))
                + QStringLiteral("</td><td>outer</td></tr></table></body></html>");
    }

    void fillsTheDocumentOfTheHtml()
    {
        QFETCH(QString, html);
        // Without a table taken out of the HTML the comparison would pass without testing
        // anything.
        QVERIFY(!GridTableHtml(html).isEmpty());
        QTextDocument expected;
        expected.setHtml(html);
        ReportDocument actual;
        actual.setPagedHtml(html, PageSize, nullptr);
        const QString differs = difference(expected, actual);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
        // Set after the comparison, for the page count alone; the other document got the same size
        // through setPagedHtml().
        expected.setPageSize(PageSize);
        QCOMPARE(actual.pageCount(), expected.pageCount());
    }

    // Tables the importer reads otherwise, or that are too short to gain, stay in the HTML.
    void leavesOtherTables_data()
    {
        QTest::addColumn<QString>("html");
        // Seven rows are expected to be too few. The cases below have nine or more, so that the
        // feature they are named after, not their length, keeps the table in the HTML.
        QTest::newRow("short") << table(rows(7, {QStringLiteral(">%1")}));
        QTest::newRow("markup in a cell")
            << table(rows(9, {QStringLiteral(">%1"), QStringLiteral(">a<br/>b")}));
        QTest::newRow("spanned cell") << table(rows(9, {QStringLiteral(" colspan=\"2\">%1")}));
        QTest::newRow("cell width") << table(rows(9, {QStringLiteral(" width=\"40\">%1")}));
        QTest::newRow("double space") << table(rows(9, {QStringLiteral(">a  %1")}));
        QTest::newRow("leading space") << table(rows(9, {QStringLiteral("> a")}));
        QTest::newRow("new line") << table(rows(9, {QStringLiteral(">a\n%1")}));
        QTest::newRow("other entity") << table(rows(9, {QStringLiteral(">a&nbsp;%1")}));
        QTest::newRow("rows of different lengths") << table(rows(9, {QStringLiteral(">%1")})
            + rows(1, {QStringLiteral(">a"), QStringLiteral(">b")}));
        // Cuts off exactly the closing table tag.
        QTest::newRow("unclosed") << table(rows(9, {QStringLiteral(">%1")})).chopped(8);
    }

    void leavesOtherTables()
    {
        QFETCH(QString, html);
        const GridTableHtml grids(html);
        QVERIFY(grids.isEmpty());
        // The HTML has to come back character for character, not merely with the same meaning.
        QCOMPARE(grids.shortHtml(), html);
    }

    // A document whose tables are not those of the short HTML is left as it is.
    void refusesOtherDocuments()
    {
        const QString html = table(rows(20, {QStringLiteral(">%1"), QStringLiteral(">x")}));
        const GridTableHtml grids(html);
        // Built from the whole HTML, so its table already has the twenty rows. fill() has to
        // notice the mismatch before its first change, since the document must read the same
        // afterwards.
        QTextDocument document;
        document.setHtml(html);
        const QString before = document.toHtml();
        QVERIFY(!grids.fill(&document));
        QCOMPARE(document.toHtml(), before);
    }
};

GLIMORA_TEST_MAIN(TestGridTableHtml)
#include "tst_gridtablehtml.moc"

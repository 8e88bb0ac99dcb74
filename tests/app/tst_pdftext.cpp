#include "app/pdftext.h"
#include "testsupport.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// A PDF as Qt's engine writes it, with a few lines of text in a plain and a bold font.
QByteArray writtenPdf(const QStringList& lines)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(150);
        QPainter painter(&writer);
        QFont font = painter.font();
        font.setPointSize(12);
        for (int i = 0; i < lines.size(); ++i) {
            font.setBold(i % 2 == 1);
            painter.setFont(font);
            painter.drawText(QPointF(50, 100 + 60 * i), lines.at(i));
            if (i == 1)
                writer.newPage();
        }
    }
    return bytes;
}

// A PDF of the given objects (1 is the catalogue) with its cross-reference table.
QByteArray builtPdf(const QVector<QByteArray>& objects)
{
    QByteArray pdf("%PDF-1.4\n");
    QVector<int> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const int xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const int offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<<\n/Size " + QByteArray::number(objects.size() + 1)
        + " \n/Root 1 0 R\n>>\nstartxref\n" + QByteArray::number(xref) + " \n%%EOF\n";
    return pdf;
}

QByteArray mapObject(const QByteArray& ranges)
{
    const QByteArray map = "begincmap\n1 beginbfrange\n" + ranges + "\nendbfrange\nendcmap";
    return "<< /Length " + QByteArray::number(map.size()) + " >>\nstream\n" + map + "\nendstream";
}

// Whether every entry of the cross-reference table points at its object, the trailer at the
// table, and every stream's length at its end.
QString brokenReference(const QByteArray& pdf)
{
    const int start = pdf.lastIndexOf("startxref\n");
    const int xref = pdf.mid(start + 10).split('\n').value(0).trimmed().toInt();
    if (pdf.mid(xref, 5) != "xref\n")
        return QStringLiteral("startxref %1").arg(xref);
    const QList<QByteArray> lines = pdf.mid(xref).split('\n');
    const int count = lines.value(1).split(' ').value(1).toInt();
    for (int i = 1; i < count; ++i) {
        const QByteArray entry = lines.value(2 + i);
        const int offset = entry.left(10).toInt();
        const QByteArray object = QByteArray::number(i) + " 0 obj\n";
        if (entry.contains(" n") && pdf.mid(offset, object.size()) != object)
            return QStringLiteral("object %1 at %2").arg(i).arg(offset);
    }
    static const QRegularExpression stream(QStringLiteral("/Length (\\d+)\\s*>>\\nstream\\n"));
    QRegularExpressionMatchIterator it = stream.globalMatch(QString::fromLatin1(pdf));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const int end = match.capturedEnd(0) + match.captured(1).toInt();
        if (pdf.mid(end, 10) != "\nendstream")
            return QStringLiteral("stream at %1").arg(match.capturedStart(0));
    }
    return QString();
}

} // namespace

class TestPdfText : public QObject
{
    Q_OBJECT

private slots:
    // A ligature's glyph stands for its letters afterwards, and the file stays whole: every
    // object is where the cross-reference table says, every stream as long as it says.
    void ligaturesStandForTheirLetters()
    {
        const QByteArray pdf = writtenPdf({QStringLiteral("Energy field of the fingers"),
            QStringLiteral("The first influence, offline"), QStringLiteral("Difficult waffles")});
        QVERIFY(pdf.contains("<FB01>"));
        QVERIFY(brokenReference(pdf).isEmpty());

        const QByteArray plain = PdfText::withPlainLetters(pdf);
        for (const char* form : {"<FB00>", "<FB01>", "<FB02>", "<FB03>", "<FB04>"})
            QVERIFY2(!plain.contains(form), form);
        QVERIFY(plain.contains("<00660069>"));
        QVERIFY(plain.contains("<0066006C>"));
        QVERIFY(plain.contains("<006600660069>"));
        QVERIFY(plain.contains("<00660066006C>"));
        QCOMPARE(brokenReference(plain), QString());
        // Only the maps changed: the pages themselves are the same bytes.
        QCOMPARE(plain.count("stream\n"), pdf.count("stream\n"));
        QCOMPARE(PdfText::withPlainLetters(plain), plain);
    }

    // A range of counting destinations that meets a form becomes a list of its destinations.
    void rangesThatMeetAForm()
    {
        const QByteArray pdf = builtPdf({"<< /Type /Catalog >>",
            "<< /Type /Font /ToUnicode 3 0 R >>", mapObject("<0001> <0004> <FAFF>")});
        QCOMPARE(brokenReference(pdf), QString());
        const QByteArray plain = PdfText::withPlainLetters(pdf);
        QVERIFY2(plain.contains("<0001> <0004> [<FAFF> <00660066> <00660069> <0066006C> ]"),
            plain.constData());
        QCOMPARE(brokenReference(plain), QString());
    }

    // Files laid out otherwise than the engine writes them are left as they are.
    void othersLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("pdf");
        const QByteArray map = mapObject("<0001> <0001> [<FB01> ]");
        const QByteArray good = builtPdf({"<< /Type /Catalog >>", "<< /ToUnicode 3 0 R >>", map});
        QVERIFY(PdfText::withPlainLetters(good) != good);
        QTest::newRow("no ligature") << builtPdf({"<< /Type /Catalog >>", "<< /ToUnicode 3 0 R >>",
            mapObject("<0001> <0002> [<0041> <0042> ]")});
        // A reader turns the letters of one glyph of a right-to-left word round.
        QTest::newRow("lam-alef") << builtPdf({"<< /Type /Catalog >>", "<< /ToUnicode 3 0 R >>",
            mapObject("<0001> <0001> [<FEFB> ]")});
        QTest::newRow("not a PDF") << QByteArray("plain text /ToUnicode 3 0 R <FB01>");
        QTest::newRow("cut short") << good.left(good.indexOf("xref") + 20);
        QTest::newRow("no trailer") << good.left(good.lastIndexOf("startxref"));
        QTest::newRow("stream longer than said") << builtPdf({"<< /Type /Catalog >>",
            "<< /ToUnicode 3 0 R >>", QByteArray(map).replace("<< /Length ", "<< /Length 1")});
        QTest::newRow("map object missing")
            << builtPdf({"<< /Type /Catalog >>", "<< /ToUnicode 7 0 R >>", map});
        QTest::newRow("empty") << QByteArray();
    }

    void othersLeftAlone()
    {
        QFETCH(QByteArray, pdf);
        QCOMPARE(PdfText::withPlainLetters(pdf), pdf);
    }

    void filesRestoredInPlace()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("printed.pdf"));
        const QByteArray pdf = writtenPdf({QStringLiteral("Energy field")});
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(pdf);
        }
        QString error;
        QVERIFY2(PdfText::restoreFile(path, &error), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), PdfText::withPlainLetters(pdf));

        QVERIFY(!PdfText::restoreFile(dir.filePath(QStringLiteral("missing.pdf")), &error));
        QVERIFY(!error.isEmpty());
    }
};

GLIMORA_TEST_MAIN(TestPdfText)
#include "tst_pdftext.moc"

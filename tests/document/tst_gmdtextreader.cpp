/*
 * Holds the quick reading of GMD text to the result of QXmlStreamReader, first on hand-written
 * rows and then on mutated fixture files. Both go through GMDTest::plainReadingDifference, which
 * returns an empty string when the two readings agree and sets a flag when the text was read as
 * plain. The rows fix that flag for each text; for mutations it can't be known beforehand, so it
 * is counted instead. The last test goes through GMDDocument::parse and compares the finished
 * trees.
 */
#include "document/gmddocument.h"
#include "document/gmdnode.h"

#include "gmdtesthelpers.h"
#include "testsupport.h"

#include <QDir>

#include <random>

// The quick reader of plain session documents against QXmlStreamReader: whatever it reads to
// the end, it reads as QXmlStreamReader does, and whatever is not plain it leaves to the
// general reader, so the document loads (or fails) as before.
class TestGMDTextReader : public QObject
{
    Q_OBJECT

private slots:
    // The plain column is as binding as the text: a row that moves from the quick path to the
    // general reader, or back, fails even when both readings agree.
    void agreesWithXmlReader_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("plain");
        const auto row = [](const char* name, const QByteArray& text, bool plain) {
            QTest::newRow(name) << text << plain;
        };
        row("nodes and values", "<a>\n    <b value=\"1\"/>\n    <c>\n    </c>\n</a>\n", true);
        row("single quotes, spaces around =", "<a><b value = '2.5' /></a>", true);
        row("version", "<a><n version=\"3.1\"><v value=\"x\"/></n></a>", true);
        row("value and version", "<a><n version=\"1\" value=\"2\"/></a>", true);
        row("other attributes", "<a><n id=\"7\" value=\"z\" lang=\"de\"/></a>", true);
        row("empty value", "<a><v value=\"\"/></a>", true);
        // Line feed, tab and carriage return written as references stay these characters, so the
        // row is plain, unlike the raw ones further down. The last reference lies above U+FFFF and
        // takes two QChars.
        row("entities",
            "<a><v value=\"&amp;&lt;&gt;&quot;&apos; &#039;&#10;&#x9;&#13;&#x1F600;\"/></a>", true);
        row("quotes inside quotes", "<a><v value='say \"hi\"'/><w value=\"it's\"/></a>", true);
        row("UTF-8", "<a><v value=\"Grüße, Ωμέγα, 漢字, \xF0\x9F\x98\x80\"/></a>", true);
        row("names", "<a><_x.y-1 value=\"1\"/><B2/></a>", true);
        row("leading and trailing white space", " \r\n<a/>\n\t ", true);
        row("value inside a value", "<a><v value=\"1\"><w value=\"2\"/></v></a>", true);

        // Left to the general reader: valid XML outside the plain form.
        row("declaration", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a/>", false);
        row("comment", "<a><!-- note --><v value=\"1\"/></a>", false);
        row("text", "<a>text<v value=\"1\"/></a>", false);
        row("CDATA", "<a><![CDATA[x]]></a>", false);
        row("HTML entity", "<a><v value=\"&nbsp;&eacute;\"/></a>", false);
        // XML turns a raw line break or tab inside an attribute value into a space, so copying the
        // bytes as they stand would give a different value.
        row("raw line break in a value", "<a><v value=\"one\ntwo\"/></a>", false);
        row("raw tab in a value", "<a><v value=\"one\ttwo\"/></a>", false);
        row("prefixed name", "<a><x:v value=\"1\"/></a>", false);
        row("non-ASCII name", "<a><größe value=\"1\"/></a>", false);
        row("byte-order mark", "\xEF\xBB\xBF<a/>", false);
        row("doctype", "<!DOCTYPE a><a/>", false);

        // Faults: the general reader reports them.
        row("wrong end tag", "<a><b></c></a>", false);
        row("cut off", "<a><b value=\"1\"/>", false);
        row("cut off in a tag", "<a><b value=\"1", false);
        row("empty", "", false);
        row("only white space", "  \n", false);
        row("two top elements", "<a/><b/>", false);
        row("end tag first", "</a>", false);
        row("duplicate attribute", "<a><v value=\"1\" value=\"2\"/></a>", false);
        row("attributes run together", "<a><v id=\"1\"value=\"2\"/></a>", false);
        row("unquoted attribute", "<a><v value=1/></a>", false);
        row("< in a value", "<a><v value=\"a<b\"/></a>", false);
        row("bare ampersand", "<a><v value=\"a & b\"/></a>", false);
        row("reference to no character", "<a><v value=\"&#0;&#xFFFE;\"/></a>", false);
        // The last code point is 0x10FFFF, so this is the first number past the range.
        row("reference too large", "<a><v value=\"&#x110000;\"/></a>", false);
        row("reference without digits", "<a><v value=\"&#;\"/></a>", false);
        row("upper-case X reference", "<a><v value=\"&#X41;\"/></a>", false);
        row("invalid UTF-8", "<a><v value=\"\xC3\x28\"/></a>", false);
        // C0 AF would decode to 2F, a slash, in two bytes where one is enough, which UTF-8
        // forbids. ED A0 80 in the next row works out to U+D800, half of a surrogate pair.
        row("overlong UTF-8", "<a><v value=\"\xC0\xAF\"/></a>", false);
        row("UTF-8 surrogate", "<a><v value=\"\xED\xA0\x80\"/></a>", false);
        row("U+FFFF", "<a><v value=\"\xEF\xBF\xBF\"/></a>", false);
        row("name starting with a digit", "<a><1v value=\"1\"/></a>", false);
        row("text after the end", "<a/>x", false);
        row("slash without >", "<a/ >", false);
    }
    void agreesWithXmlReader()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, plain);
        bool readPlain = false;
        const QString difference = GMDTest::plainReadingDifference(text, &readPlain);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(readPlain, plain);
    }

    // Every fixture document, and many copies with one byte changed, inserted or removed.
    void agreesOnChangedDocuments()
    {
        const QDir folder(TestSupport::dataPath(QStringLiteral("document")));
        const QStringList names = folder.entryList({QStringLiteral("*.gmd")}, QDir::Files);
        QVERIFY(!names.isEmpty());
        // A fixed seed, and a plain modulo instead of a library distribution, give the same
        // changes on each run, so the round number in a failure message is enough to repeat it.
        std::mt19937 random(7);
        // After the tab come the letters x, a and 0. The last two are raw bytes: a UTF-8
        // continuation byte and a lead byte, which make ASCII text around them invalid.
        const QByteArray changes = "<>/=\"'&;# \n\txa0\x80\xC3";
        // Guards against passing without using the quick path: with 3 fixtures, more than 30 of
        // the 180 texts must have been read as plain.
        int plainCount = 0;
        for (const QString& name : names) {
            const QByteArray original = GMDTest::readFile(folder.filePath(name));
            for (int round = 0; round < 60; ++round) {
                QByteArray text = original;
                // Round 0 compares the untouched file. After it, rounds 3, 6, 9 overwrite a byte,
                // 1, 4, 7 insert one and 2, 5, 8 remove one. An empty file is skipped because the
                // modulo by its size would divide by zero.
                if (round > 0 && !text.isEmpty()) {
                    const int at = int(random() % uint(text.size()));
                    const char c = changes.at(int(random() % uint(changes.size())));
                    switch (round % 3) {
                    case 0:
                        text[at] = c;
                        break;
                    case 1:
                        text.insert(at, c);
                        break;
                    default:
                        text.remove(at, 1);
                        break;
                    }
                }
                bool readPlain = false;
                const QString difference = GMDTest::plainReadingDifference(text, &readPlain);
                QVERIFY2(difference.isEmpty(),
                    qPrintable(
                        QStringLiteral("%1, change %2: %3").arg(name).arg(round).arg(difference)));
                plainCount += readPlain ? 1 : 0;
            }
        }
        // The fixtures the program wrote are plain: the quick path is what is compared here.
        QVERIFY(plainCount > names.size() * 10);
    }

    // A document read either way gives the same tree; one the quick reader cannot read loads
    // as it always did.
    void sameTreeEitherWay()
    {
        const QByteArray plain = "<glimora><n version=\"2\"><v value=\"12\"/><w value=\"1.5\"/>"
                                 "<t value=\"a &amp; b\"/></n></glimora>";
        // The same body behind a declaration and a comment, which the rows above show to be
        // outside the plain form, so this text takes the other way.
        const QByteArray general = "<?xml version=\"1.0\"?>\n<!-- comment -->\n" + plain;
        GMDDocument quick;
        QVERIFY(quick.parse(plain));
        GMDDocument slow;
        QVERIFY(slow.parse(general));
        QCOMPARE(GMDTest::treeDifference(quick.root(), slow.root()), QString());
        // Rules out that the two trees agree merely because both are empty.
        QCOMPARE(quick.root()->childCount(), 1);
    }
};

// Q_OBJECT is used in a .cpp, so the moc output has to be included here, after the class it
// describes.
GLIMORA_TEST_GUILESS_MAIN(TestGMDTextReader)
#include "tst_gmdtextreader.moc"

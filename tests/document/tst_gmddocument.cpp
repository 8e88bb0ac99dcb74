/*
 * Checks how GMD documents are loaded, held in memory, queried and saved. Most tests feed XML text
 * in through loadBody or a temp file and then read items, arrays or error texts back from the node
 * tree; the round-trip tests also save that tree, load the copy and compare the two. Rows come
 * from a function ending in _data, which QtTest calls before the test of the same base name and
 * then runs that test once per row. Tests share no fields and build their own documents, so they
 * don't depend on each other's order.
 */
#include "document/gmddocument.h"
#include "document/gmdnode.h"
#include "document/gmdvalueitem.h"
#include "document/xmlstreamentityresolver.h"

#include "gmdtesthelpers.h"
#include "testsupport.h"

#include <QFile>

#include <csignal>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <sys/resource.h>

using GMDTest::readFile;
using GMDTest::writeTempFile;

namespace {
// Loads a document whose top node "glimora" holds the given lines.
std::unique_ptr<GMDDocument> loadBody(const QByteArray& body, bool* ok = nullptr)
{
    // The document is returned even when loading fails, so a caller can still print its
    // errorText(); ok carries the outcome.
    auto document = std::make_unique<GMDDocument>();
    const QString path
        = writeTempFile(QStringLiteral("body.gmd"), "<glimora>\n" + body + "\n</glimora>\n");
    const bool loaded = document->load(path);
    if (ok)
        *ok = loaded;
    return document;
}

// The type name of the item's QVariant stands for the item's class, so tests need no casts. A null
// item gives "none", which makes a comparison fail with a readable message instead of crashing.
QString itemClass(const GMDItem* item)
{
    return item ? QString::fromLatin1(item->toVariant().typeName()) : QStringLiteral("none");
}
} // namespace

// QtTest finds the tests through the meta-object, so a new test must be a private slot to be run.
class TestGMDDocument : public QObject
{
    Q_OBJECT

private slots:
    // The rows pin the order in which a class is chosen: int if the text fits 32 bits, else double
    // if it reads as a real, else text. The readBack column is what the item prints, which for
    // reals differs from the source text.
    void valueClassFollowsText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("integer") << QByteArray("12") << "int"
                                 << "12";
        QTest::newRow("negative integer") << QByteArray("-7") << "int"
                                          << "-7";
        // A real prints with ten decimals however it was spelled, so 12.5 comes back as
        // 12.5000000000.
        QTest::newRow("real") << QByteArray("12.5") << "double"
                              << "12.5000000000";
        QTest::newRow("exponent") << QByteArray("1e3") << "double"
                                  << "1000.0000000000";
        QTest::newRow("text") << QByteArray("12a") << "QString"
                              << "12a";
        QTest::newRow("empty") << QByteArray("") << "QString"
                               << "";
        // One more than the largest int, 2147483647. The number must move on to double instead of
        // wrapping round; a double still holds it exactly.
        QTest::newRow("beyond 32 bits") << QByteArray("2147483648") << "double"
                                        << "2147483648.0000000000";
        // The magnitude 2147483648 doesn't fit an int without its sign, so code that reads the
        // digits first and negates afterwards would overflow on this row.
        QTest::newRow("smallest integer") << QByteArray("-2147483648") << "int"
                                          << "-2147483648";
        // Words that some number parsers take for NaN or infinity stay text here; a name read as a
        // number would lose its spelling on the next save.
        QTest::newRow("name Nan keeps its spelling") << QByteArray("Nan") << "QString"
                                                     << "Nan";
        QTest::newRow("inf stays text") << QByteArray("inf") << "QString"
                                        << "inf";
        QTest::newRow("array") << QByteArray("1|2|3") << "QString"
                               << "1|2|3";
    }

    void valueClassFollowsText()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, type);
        QFETCH(QString, readBack);
        bool ok = false;
        const auto document = loadBody("<v value=\"" + text + "\"/>", &ok);
        // A failed load leaves the root empty, so path() below would return null; this check has
        // to come first.
        QVERIFY(ok);
        const GMDItem* item = document->path(QStringLiteral("glimora"))->value(QStringLiteral("v"));
        // Comparing the class first also covers a missing item: it fails as "none" and leaves the
        // test before the next line would use a null pointer.
        QCOMPARE(itemClass(item), type);
        QCOMPARE(item->toString(), readBack);
    }

    // Number texts of every shape read as Qt's own conversions read them: an item of the same
    // class and value, and the same numbers from the text getters and arrays.
    void numbersReadAsQtReadsThem()
    {
        // The fixed seed gives the same texts on every run, so a failure can be repeated.
        std::mt19937 random(11);
        // Leading zeros are possible and wanted, as in 007, since they must not change how a
        // number is read.
        const auto digits = [&random](int count) {
            QByteArray text;
            for (int i = 0; i < count; ++i)
                text += char('0' + random() % 10);
            return text;
        };
        // Hand-picked shapes: signed zeros, leading zeros, a point with no digits on one side, a
        // plus sign, blanks around the digit, the int limits, and numbers of about 15 or 16
        // digits, near the limit of what a double can hold exactly.
        QList<QByteArray> texts = {"0", "-0", "-0.0", "0.0000000000", "999999999", "-999999999",
            "1000000000", "2147483647", "-2147483648", "007", "-007.50", "1.", ".5", "-.5", "1e5",
            "+3", " 4", "5 ", "123456789012345.5", "12345678901234.5", "0.123456789012345",
            "0.1234567890123456", "99999999999999.9", "1.7976931348623157"};
        // About a quarter of the texts are negative and a third have no fraction. Whole parts run
        // to 12 digits, so many texts without a fraction are too large for an int and must become
        // doubles.
        for (int i = 0; i < 3000; ++i) {
            QByteArray text = random() % 4 == 0 ? QByteArray("-") : QByteArray();
            text += digits(1 + int(random() % 12));
            if (random() % 3 != 0)
                text += '.' + digits(1 + int(random() % 12));
            texts.append(text);
        }
        QByteArray body;
        // Each text gets its own name, v0, v1 and so on, because a later value of the same name
        // would replace the earlier one.
        for (int i = 0; i < texts.size(); ++i)
            body += "<v" + QByteArray::number(i) + " value=\"" + texts.at(i) + "\"/>\n";
        // The same texts again as one array in the same order, so index i means the same number in
        // both forms.
        body += "<array value=\"" + texts.join('|') + "\"/>\n";
        bool ok = false;
        const auto document = loadBody(body, &ok);
        QVERIFY(ok);
        const GMDNode* top = document->path(QStringLiteral("glimora"));
        // The second argument caps the number of elements; it must be at least texts.size(), or
        // at(i) below would run past the end.
        const QVector<int> integers = top->intArray(QStringLiteral("array"), texts.size());
        const QVector<double> reals = top->doubleArray(QStringLiteral("array"), texts.size());
        // Comparing bits is stricter than comparing values: 0.0 equals -0.0 and QCOMPARE lets
        // doubles differ slightly, while this catches a lost sign or a wrong last bit. memcpy
        // reads the bits without breaking the aliasing rules.
        const auto bits = [](double v) {
            quint64 b;
            std::memcpy(&b, &v, sizeof(b));
            return b;
        };
        for (int i = 0; i < texts.size(); ++i) {
            const QString text = QString::fromLatin1(texts.at(i));
            // Qt's conversions of the same text serve as the reference for all the checks that
            // follow.
            bool isInt = false;
            const int asInt = text.toInt(&isInt, 10);
            bool isReal = false;
            const double asReal = text.toDouble(&isReal);
            const GMDItem* item = top->value(QStringLiteral("v%1").arg(i));
            QVERIFY(item);
            // The int test comes first because a text such as 12 converts both ways. With 12.5
            // only the real conversion succeeds, and with neither the item stays text.
            const QString expectedClass = isInt ? "int" : isReal ? "double" : "QString";
            QVERIFY2(itemClass(item) == expectedClass, texts.at(i).constData());
            if (isInt)
                QCOMPARE(item->toInt(), asInt);
            else if (isReal)
                QVERIFY2(bits(item->toDouble()) == bits(asReal), texts.at(i).constData());
            const GMDStringItem asText(text);
            QCOMPARE(asText.toInt(), isInt ? asInt : 0);
            QVERIFY2(
                bits(asText.toDouble()) == bits(isReal ? asReal : 0.0), texts.at(i).constData());
            // Array elements follow the rule of the text getters: what can't be read becomes zero
            // and keeps its place, so later indexes don't shift.
            QCOMPARE(integers.at(i), isInt ? asInt : 0);
            QVERIFY2(bits(reals.at(i)) == bits(isReal ? asReal : 0.0), texts.at(i).constData());
        }
    }

    // Every fixture reads, writes back byte for byte (they are written in the canonical form)
    // and reads again to the same tree.
    void fixturesRoundTrip_data()
    {
        // The canonical column says whether the saved bytes must equal the source; the comparison
        // of the trees applies to every row. The fixtures named broken must load too, since the
        // test demands success for each.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("canonical");
        for (const char* name : {"fullscan", "stresstest", "beforeafter", "environment",
                 "meditation", "onefinger", "calibration", "offline_fullscan", "broken_no_userinfo",
                 "broken_missing_results", "broken_no_expinfo"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        // Entities are replaced by their characters while reading, so the saved text may differ
        // from the source and just the trees are compared.
        QTest::newRow("entities") << QStringLiteral("broken_unknown_entity") << false;
    }

    void fixturesRoundTrip()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, canonical);
        const QString source
            = TestSupport::dataPath(QStringLiteral("document/%1.gmd").arg(fixture));
        GMDDocument first;
        QVERIFY2(first.load(source), qPrintable(first.errorText()));
        const QString copy = TestSupport::homePath() + QStringLiteral("/copy.gmd");
        QVERIFY(first.save(copy));
        if (canonical)
            QCOMPARE(readFile(copy), readFile(source));
        GMDDocument second;
        QVERIFY2(second.load(copy), qPrintable(second.errorText()));
        const QString difference = GMDTest::treeDifference(first.root(), second.root());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // Two empty trees would have no difference either; finding the top node shows that
        // something was really read.
        QCOMPARE(second.root()->childName(0), QStringLiteral("glimora"));
    }

    void itemConversions()
    {
        GMDStringItem text(QStringLiteral("x"));
        text.setValue(2.5);
        // A text item formats a double with 15 decimals when it is set, whereas a GMDDoubleItem
        // prints 10, so the item's class decides the text.
        QCOMPARE(text.toString(), QStringLiteral("2.500000000000000"));
        text.setValue(-4);
        QCOMPARE(text.toString(), QStringLiteral("-4"));
        // Leading digits don't count on their own: one stray letter makes the whole text
        // unreadable and both getters return zero.
        text.setValue(QStringLiteral("12a"));
        QCOMPARE(text.toInt(), 0);
        QCOMPARE(text.toDouble(), 0.0);
        text.setValue(QStringLiteral("-3.25"));
        QCOMPARE(text.toDouble(), -3.25);

        // The conversion to int cuts towards zero, so -2.9 gives -2 and not -3.
        GMDDoubleItem real(-2.9);
        QCOMPARE(real.toInt(), -2);
        QCOMPARE(real.toString(), QStringLiteral("-2.9000000000"));
        real.setValue(0.1);
        QCOMPARE(real.toString(), QStringLiteral("0.1000000000"));
        // The tenth decimal is rounded, not cut: the digits end in 01235, where cutting would
        // leave 01234.
        real.setValue(1234.56789012345);
        QCOMPARE(real.toString(), QStringLiteral("1234.5678901235"));
        real.setValue(-3.0);
        QCOMPARE(real.toString(), QStringLiteral("-3.0000000000"));
        // A plain C++ cast of 1e10 or NaN to int is undefined, so these cases pin one fixed
        // result, the smallest int.
        real.setValue(1e10);
        QCOMPARE(real.toInt(), std::numeric_limits<int>::min());
        real.setValue(std::numeric_limits<double>::quiet_NaN());
        QCOMPARE(real.toInt(), std::numeric_limits<int>::min());
        // A text that can't be read sets the item to zero; the NaN stored before must not stay.
        real.setValue(QStringLiteral("nonsense"));
        QCOMPARE(real.toDouble(), 0.0);

        GMDIntItem integer(5);
        // Setting a value of another type converts it to the item's own class: 7.9 is stored as 7
        // and the item remains an int, even after being set from text below.
        integer.setValue(7.9);
        QCOMPARE(integer.toInt(), 7);
        integer.setValue(QStringLiteral("x"));
        QCOMPARE(integer.toInt(), 0);
        integer.setValue(QStringLiteral("-12"));
        QCOMPARE(integer.toString(), QStringLiteral("-12"));
        QCOMPARE(integer.toVariant(), QVariant(-12));

        // copy() hands a new item to the caller, who must delete it. Going through the GMDItem
        // pointer must still give the same class and value.
        const std::unique_ptr<GMDItem> copy(integer.copy());
        QCOMPARE(itemClass(copy.get()), QStringLiteral("int"));
        QCOMPARE(copy->toInt(), -12);
    }

    // The exact file form: no declaration, values before children, four spaces a level,
    // reals with 10 decimals, escaping, insertion order kept.
    void writtenForm()
    {
        GMDDocument document;
        // The expinfo node is appended before version and list, yet both values must come ahead of
        // it in the file. Among themselves the values keep the order in which they were added.
        GMDNode* top = document.createNodePath(QStringLiteral("glimora"));
        GMDNode* info = top->appendChild(QStringLiteral("expinfo"));
        top->appendValue(QStringLiteral("version"), 1);
        // The line break and the tab have to be written as character references, since an XML
        // reader turns raw ones inside an attribute into blanks.
        info->appendValue(
            QStringLiteral("comments"), QStringLiteral("a<b & \"c\" 'd'>\nnext\tcol"));
        info->appendValue(QStringLiteral("ratio"), 0.5);
        info->appendChild(QStringLiteral("empty"));
        top->appendValue(QStringLiteral("list"), QStringLiteral("1|2||4"));

        const QString path = TestSupport::homePath() + QStringLiteral("/written.gmd");
        QVERIFY(document.save(path));
        // A node without content still gets a start and an end tag on lines of their own, while a
        // value is a single closed tag.
        const QByteArray expected = "<glimora>\n"
                                    "    <version value=\"1\"/>\n"
                                    "    <list value=\"1|2||4\"/>\n"
                                    "    <expinfo>\n"
                                    "        <comments value=\"a&lt;b &amp; &quot;c&quot; "
                                    "&#039;d&#039;&gt;&#10;next&#9;col\"/>\n"
                                    "        <ratio value=\"0.5000000000\"/>\n"
                                    "        <empty>\n"
                                    "        </empty>\n"
                                    "    </expinfo>\n"
                                    "</glimora>\n";
        QCOMPARE(readFile(path), expected);
    }

    // Line breaks and tabs survive a save and a load; characters XML cannot carry are
    // replaced so the document stays readable.
    void textsSurviveRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("markup") << "<b>bold</b> & \"q\" 'a'"
                                << "<b>bold</b> & \"q\" 'a'";
        // The carriage return needs a reference as well; written raw, the pair would be changed by
        // the reader's line-end handling.
        QTest::newRow("line breaks") << "one\ntwo\r\nthree\tfour"
                                     << "one\ntwo\r\nthree\tfour";
        // The ampersand of such text must itself be escaped on saving, or the next load would
        // resolve it and return different characters.
        QTest::newRow("entity-like text") << "&amp; &nbsp; &#10;"
                                          << "&amp; &nbsp; &#10;";
        // The emoji takes two UTF-16 units, a surrogate pair that must be kept whole, unlike the
        // lone surrogate in the next row.
        QTest::newRow("unicode") << QString::fromUtf8("Анна Müller 😀")
                                 << QString::fromUtf8("Анна Müller 😀");
        // The control character, U+FFFF and the unpaired surrogate each become one U+FFFD, so the
        // length is unchanged. The x after the surrogate must survive, not be swallowed as its
        // second half.
        QTest::newRow("control characters")
            << QString::fromUtf8("a\x01z") + QChar(0xFFFF) + QChar(0xD800) + QStringLiteral("x")
            << QStringLiteral("a") + QChar(0xFFFD) + QStringLiteral("z") + QChar(0xFFFD)
                + QChar(0xFFFD) + QStringLiteral("x");
    }

    void textsSurviveRoundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QString, readBack);
        GMDDocument document;
        document.createNodePath(QStringLiteral("glimora/expinfo"))
            ->appendValue(QStringLiteral("comments"), text);
        const QString path = TestSupport::homePath() + QStringLiteral("/texts.gmd");
        QVERIFY(document.save(path));
        GMDDocument reread;
        QVERIFY2(reread.load(path), qPrintable(reread.errorText()));
        // The last argument is the default for a missing value, so a lost text would show up here
        // as an empty string.
        QCOMPARE(reread.stringData(
                     QStringLiteral("glimora/expinfo"), QStringLiteral("comments"), QString()),
            readBack);
    }

    // Saving drops what lies beyond the tenth decimal: 0.123456789012 is written as 0.1234567890.
    // Integers are written without decimals and keep their exact text.
    void reloadedRealKeepsTenDecimals()
    {
        bool ok = false;
        const auto document = loadBody("<v value=\"0.123456789012\"/>\n<i value=\"42\"/>", &ok);
        QVERIFY(ok);
        const QString path = TestSupport::homePath() + QStringLiteral("/decimals.gmd");
        QVERIFY(document->save(path));
        const QByteArray saved = readFile(path);
        QVERIFY2(saved.contains("<v value=\"0.1234567890\"/>"), saved.constData());
        QVERIFY(saved.contains("<i value=\"42\"/>"));
    }

    void entities_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("value");
        QTest::newRow("nbsp") << QByteArray("a&nbsp;b") << QStringLiteral("a") + QChar(0xA0) + "b";
        QTest::newRow("percnt") << QByteArray("5&percnt;") << "5%";
        QTest::newRow("euro") << QByteArray("&euro;") << QString(QChar(0x20AC));
        // These two rows cover both ends of the entity table, where a search with wrong bounds
        // would miss an entry.
        QTest::newRow("first in table") << QByteArray("&AElig;") << QString(QChar(0xC6));
        QTest::newRow("last in table") << QByteArray("&zwnj;") << QString(QChar(0x200C));
        // XML itself predefines these names in lower case only, so the upper-case spellings depend
        // on the resolver.
        QTest::newRow("upper-case AMP") << QByteArray("a&AMP;b") << "a&b";
        QTest::newRow("upper-case LT and GT") << QByteArray("&LT;b&GT;") << "<b>";
        QTest::newRow("upper-case QUOT") << QByteArray("&QUOT;q&QUOT;") << "\"q\"";
        QTest::newRow("apos") << QByteArray("&apos;") << "'";
        // Names must match in case, and a name that isn't found keeps its source text, ampersand
        // and semicolon included, without failing the load.
        QTest::newRow("case matters") << QByteArray("&Nbsp;") << "&Nbsp;";
        QTest::newRow("unknown keeps its text") << QByteArray("x&nosuch;y") << "x&nosuch;y";
        // A line break given as a reference stays a line break, while the raw one in the next row
        // becomes a blank under XML's attribute rules.
        QTest::newRow("character references") << QByteArray("a&#10;b&#x9;c") << "a\nb\tc";
        QTest::newRow("raw line break is normalised") << QByteArray("a\nb") << "a b";
    }

    void entities()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, value);
        bool ok = false;
        // The same text is used as an attribute and as character data. The w node behind it shows
        // that reading went on to the end.
        const auto document
            = loadBody("<v value=\"" + text + "\"/>\n<t>" + text + "</t>\n<w/>", &ok);
        QVERIFY2(ok, qPrintable(document->errorText()));
        const GMDNode* top = document->path(QStringLiteral("glimora"));
        QCOMPARE(top->stringValue(QStringLiteral("v")), value);
        // Entities in character data do not disturb the tree either.
        QVERIFY(top->child(QStringLiteral("t")));
        QVERIFY(top->child(QStringLiteral("w")));
    }

    void encodingFromFile_data()
    {
        // The string literals are split before the second e on purpose: e is a hex digit, and
        // unsplit it would be taken into the escape before it.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF<glimora><n value=\"Ren\xC3\xA9"
                                                       "e\"/></glimora>");
        QTest::newRow("declared Latin-1")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                          "<glimora><n value=\"Ren\xE9"
                          "e\"/></glimora>");
        const QString utf16
            = QString::fromUtf8("\xEF\xBB\xBF<glimora><n value=\"Renée\"/></glimora>");
        // The QString holds two-byte units in the machine's byte order, so the byte count is twice
        // its size().
        QTest::newRow("UTF-16") << QByteArray(
            reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2);
    }

    void encodingFromFile()
    {
        QFETCH(QByteArray, bytes);
        GMDDocument document;
        // All rows spell the same name in different bytes. In the Latin-1 row the accented letter
        // is the single byte E9, which isn't valid UTF-8 at that place, so the declared encoding
        // has to be obeyed.
        QVERIFY2(document.load(writeTempFile(QStringLiteral("encoded.gmd"), bytes)),
            qPrintable(document.errorText()));
        QCOMPARE(document.stringData(QStringLiteral("glimora"), QStringLiteral("n"), QString()),
            QString::fromUtf8("Renée"));
    }

    void entityTable()
    {
        // Pins the size of the table, so that an entry lost or added by accident is noticed.
        QCOMPARE(XmlStreamEntityResolver::entityCount(), 258);
        XmlStreamEntityResolver resolver;
        QCOMPARE(
            resolver.resolveUndeclaredEntity(QStringLiteral("hearts")), QString(QChar(0x2665)));
        QCOMPARE(
            resolver.resolveUndeclaredEntity(QStringLiteral("Omicron")), QString(QChar(0x39F)));
        // A name that isn't in the table must not yield a null character, which would end up
        // inside a value.
        QVERIFY(!resolver.resolveUndeclaredEntity(QStringLiteral("unknown")).contains(QChar(0)));
    }

    // Every malformed file fails with a message that names the line, and never leaves a
    // partial tree behind.
    void malformed_data()
    {
        // The error column is a prefix. Most rows stop after the line number, which leaves the
        // parser's own wording open.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("cut off") << QByteArray("<glimora>\n    <a value=\"1\"/>\n    <b>\n")
                                 << "XML ERROR: 4: ";
        QTest::newRow("cut off in a value")
            << QByteArray("<glimora>\n    <a value=\"1") << "XML ERROR: 2: ";
        QTest::newRow("empty file") << QByteArray() << "XML ERROR: 1: ";
        QTest::newRow("mismatched tags")
            << QByteArray("<glimora>\n<a>\n</b>\n</glimora>\n") << "XML ERROR: 3: ";
        QTest::newRow("two top elements")
            << QByteArray("<glimora/>\n<glimora/>\n") << "XML ERROR: 2: ";
        // Values at the top have no node to be saved in: the saved file would not load.
        QTest::newRow("value at the top")
            << QByteArray("<a value=\"1\"/>\n") << "XML ERROR: 1: The top element a is a value";
        // The content makes no difference: the value tag is refused as the top element even though
        // nodes lie inside it.
        QTest::newRow("nodes inside a value at the top")
            << QByteArray("<a value=\"1\"><b/><c value=\"2\"/></a>\n")
            << "XML ERROR: 1: The top element a is a value";
        // None of the 300 tags is closed, so the input is also cut off. Getting the depth message
        // means that the limit is enforced while reading, before the end is reached.
        QByteArray deep;
        for (int i = 0; i < 300; ++i)
            deep += "<n>";
        QTest::newRow("deep nesting") << deep << "XML ERROR: 1: Nesting deeper than 256 levels.";
    }

    void malformed()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        GMDDocument document;
        // A good document is loaded first, so the zero counts at the end prove that a failed load
        // also clears what was there before.
        QVERIFY(document.load(TestSupport::dataPath(QStringLiteral("document/minimal.gmd"))));
        QCOMPARE(document.root()->childCount(), 1);

        QVERIFY(!document.load(writeTempFile(QStringLiteral("bad.gmd"), bytes)));
        QVERIFY2(document.errorText().startsWith(error), qPrintable(document.errorText()));
        QCOMPARE(document.root()->childCount(), 0);
        QCOMPARE(document.root()->valueCount(), 0);
    }

    // Exactly MaxDepth levels must load. With the deep nesting row, which goes beyond the limit,
    // this holds the limit in place from both sides.
    void nestingUpToTheLimitLoads()
    {
        QByteArray deep;
        for (int i = 0; i < GMDDocument::MaxDepth; ++i)
            deep += "<n>";
        for (int i = 0; i < GMDDocument::MaxDepth; ++i)
            deep += "</n>";
        GMDDocument document;
        QVERIFY2(document.load(writeTempFile(QStringLiteral("deep.gmd"), deep)),
            qPrintable(document.errorText()));
        QString path;
        for (int i = 0; i < GMDDocument::MaxDepth; ++i)
            path += QStringLiteral("n/");
        // The innermost node must be found, so no level was dropped. The slash at the end of the
        // path is ignored.
        QVERIFY(document.path(path));
    }

    void missingFileFails()
    {
        GMDDocument document;
        QVERIFY(!document.load(TestSupport::homePath() + QStringLiteral("/nothing.gmd")));
        QVERIFY2(document.errorText().contains(QStringLiteral("nothing.gmd")),
            qPrintable(document.errorText()));
        // The same document is used again, to show that a successful load wipes the earlier error
        // text.
        QVERIFY(document.load(TestSupport::dataPath(QStringLiteral("document/minimal.gmd"))));
        QVERIFY(document.errorText().isEmpty());
    }

    void namesAndReplacement()
    {
        bool ok = false;
        const auto document = loadBody("<a value=\"1\"/>\n"
                                       "<a>\n<x value=\"first\"/>\n</a>\n"
                                       "<a>\n<y value=\"second\"/>\n</a>\n"
                                       "<b value=\"1\"/>\n<b value=\"2\"/>\n"
                                       "<c version=\"3.1\"/>\n"
                                       "<d value=\"4\" version=\"9\" other=\"x\"/>",
            &ok);
        QVERIFY(ok);
        const GMDNode* top = document->path(QStringLiteral("glimora"));
        // A node and a value of the same name both survive; a later sibling replaces.
        QCOMPARE(top->intValue(QStringLiteral("a")), 1);
        // The second a node takes the place of the first as a whole; the two aren't merged, so x
        // is gone.
        QVERIFY(!top->child(QStringLiteral("a"))->hasValue(QStringLiteral("x")));
        QCOMPARE(top->child(QStringLiteral("a"))->stringValue(QStringLiteral("y")),
            QStringLiteral("second"));
        QCOMPARE(top->intValue(QStringLiteral("b")), 2);
        // The children are a, counted once, and c. Tags with a value attribute, such as d, aren't
        // nodes.
        QCOMPARE(top->childCount(), 2);
        // "version" on a node becomes its text value.
        const GMDItem* version = top->child(QStringLiteral("c"))->value(QStringLiteral("version"));
        // 3.1 would be a double in a value attribute; as a version it stays text, so that it isn't
        // rewritten with ten decimals.
        QCOMPARE(itemClass(version), QStringLiteral("QString"));
        QCOMPARE(version->toString(), QStringLiteral("3.1"));
        // A value attribute decides that the tag is a value: d holds 4, and its version attribute
        // doesn't turn it into a node.
        QCOMPARE(top->intValue(QStringLiteral("d")), 4);
        QVERIFY(!top->child(QStringLiteral("d")));
    }

    // Tags nested inside a value's tag land in the enclosing node, and the value's end tag
    // does not pop a node it never pushed.
    void contentInsideValueTag()
    {
        bool ok = false;
        const auto document
            = loadBody("<a value=\"1\"><b value=\"2\"/><c><d value=\"3\"/></c></a>\n"
                       "<e value=\"5\"/>",
                &ok);
        QVERIFY(ok);
        // The tag a becomes a value of glimora and opens no level, so b and c land in glimora
        // beside it, and d in c.
        const GMDNode* top = document->path(QStringLiteral("glimora"));
        QCOMPARE(top->intValue(QStringLiteral("a")), 1);
        QCOMPARE(top->intValue(QStringLiteral("b")), 2);
        QCOMPARE(top->child(QStringLiteral("c"))->intValue(QStringLiteral("d")), 3);
        // If the end tag of a had closed glimora, e would have been stored one level up and not be
        // found here.
        QCOMPARE(top->intValue(QStringLiteral("e")), 5);
        QCOMPARE(document->root()->childCount(), 1);
    }

    // Whatever loads saves into a file that loads back to the same tree.
    void oddDocumentsSaveAndReload_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("nodes inside a value")
            << QByteArray("<g><a value=\"1\"><b/><c><d value=\"3\"/></c></a></g>");
        // The last a node replaces the first along with its x, while the value a between them is
        // kept, so one node and one value share the name.
        QTest::newRow("node and value of one name")
            << QByteArray("<g><a><x value=\"1\"/></a><a value=\"2\"/><a/></g>");
        QTest::newRow("version attribute and value")
            << QByteArray("<g version=\"1\"><version value=\"2\"/><version/></g>");
        // The unknown entity stays as text, so its ampersand must be escaped on saving like the
        // others.
        QTest::newRow("texts needing escapes")
            << QByteArray("<g><a value=\"&lt;&amp;&quot;&#9;&#10;&#13;&copy;&nope;\"/></g>");
        // The numbers lie at or past the int limits and outside the range of a double, both too
        // large and too small. What they load as isn't stated here; the result just has to be the
        // same after saving.
        QTest::newRow("numbers at the edges") << QByteArray(
            "<g><a value=\" 2147483647\"/><b value=\"2147483648\"/><c value=\"-1e400\"/>"
            "<d value=\"1e-400\"/><e value=\"+.5\"/></g>");
        // The prefix x has no namespace declaration, so this loads only while the reader doesn't
        // insist on one.
        QTest::newRow("names with colons and dots")
            << QByteArray("<x:g><a.b value=\"1\"/><_c-d/></x:g>");
        QTest::newRow("empty top node") << QByteArray("<g/>");
        // These attributes load as text, but 3.10 in an ordinary value tag would come back as a
        // double, so the saved form has to keep the two apart.
        QTest::newRow("version texts that look like numbers") << QByteArray(
            "<g><n version=\"3.10\"/><m version=\"7\"><x value=\"1\"/></m><k version=\"a\"/></g>");
    }

    void oddDocumentsSaveAndReload()
    {
        QFETCH(QByteArray, bytes);
        GMDDocument first;
        // parse() takes the bytes directly, without a file; the copy then goes through save() and
        // load().
        QVERIFY2(first.parse(bytes), qPrintable(first.errorText()));
        const QString copy = TestSupport::homePath() + QStringLiteral("/odd.gmd");
        QVERIFY(first.save(copy));
        GMDDocument second;
        QVERIFY2(
            second.load(copy), qPrintable(second.errorText() + QString::fromUtf8(readFile(copy))));
        const QString difference = GMDTest::treeDifference(first.root(), second.root());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void paths()
    {
        GMDDocument document;
        QCOMPARE(document.path(QString()), document.root());
        QCOMPARE(document.path(QStringLiteral("/")), document.root());
        // Looking up a missing path returns null and creates nothing, unlike createNodePath()
        // below.
        QVERIFY(!document.path(QStringLiteral("a/b")));
        GMDNode* b = document.createNodePath(QStringLiteral("a/b"));
        b->appendValue(QStringLiteral("v"), 3);
        // Empty parts are skipped, so doubled, leading and trailing slashes make no difference.
        QCOMPARE(document.path(QStringLiteral("a//b/")), b);
        // For a path that exists, createNodePath() returns the node already there, and its values
        // remain.
        QCOMPARE(document.createNodePath(QStringLiteral("/a/b")), b);
        QCOMPARE(b->intValue(QStringLiteral("v")), 3);
        QCOMPARE(document.stringData(QStringLiteral("a/b"), QStringLiteral("v"), QString()),
            QStringLiteral("3"));
        // The node a/x doesn't exist, and the default comes back without the caller checking for
        // null.
        QCOMPARE(
            document.stringData(QStringLiteral("a/x"), QStringLiteral("v"), QStringLiteral("d")),
            QStringLiteral("d"));
    }

    void arrays()
    {
        GMDNode node;
        node.appendValue(QStringLiteral("ints"), QStringLiteral("1|2||4"));
        node.appendValue(QStringLiteral("odd"), QStringLiteral("1|2|3"));
        node.appendValue(QStringLiteral("reals"), QStringLiteral("0.5|x|-2e1"));
        node.appendValue(QStringLiteral("single"), 7);
        // An empty piece counts as an element and reads as 0, so with a limit of 3 the text 1|2||4
        // gives 1, 2, 0 and the 4 is left out.
        QCOMPARE(node.intArray(QStringLiteral("ints"), 3), QVector<int>({1, 2, 0}));
        QCOMPARE(node.intArray(QStringLiteral("ints"), 10), QVector<int>({1, 2, 0, 4}));
        QCOMPARE(node.intArray(QStringLiteral("ints"), 0), QVector<int>());
        // An absent name gives one zero for a positive limit, not an empty array, so callers can't
        // tell it from a stored 0 by the size.
        QCOMPARE(node.intArray(QStringLiteral("absent"), 2), QVector<int>({0}));
        QCOMPARE(node.intArray(QStringLiteral("single"), 5), QVector<int>({7}));
        // Points take the numbers in pairs, and the unpaired 3 at the end is dropped.
        QCOMPARE(node.pointArray(QStringLiteral("odd"), 10), QVector<QPoint>({QPoint(1, 2)}));
        // The limit counts numbers, not points: three numbers, 1, 2 and 0, make one pair. For an
        // absent name there is no pair at all.
        QCOMPARE(node.pointArray(QStringLiteral("ints"), 3), QVector<QPoint>({QPoint(1, 2)}));
        QCOMPARE(node.pointArray(QStringLiteral("absent"), 3), QVector<QPoint>());
        QCOMPARE(node.doubleArray(QStringLiteral("reals"), 5), QVector<double>({0.5, 0.0, -20.0}));
        QCOMPARE(node.doubleArray(QStringLiteral("absent"), -1), QVector<double>());
    }

    void typedGettersAndAlternatives()
    {
        GMDNode node;
        node.appendValue(QStringLiteral("one"), 1);
        node.appendValue(QStringLiteral("two"), QStringLiteral("2"));
        node.appendValue(QStringLiteral("LeftBalance"), 50);
        node.appendValue(QStringLiteral("LeftBalanceW"), 60.5);
        node.appendChild(QStringLiteral("organs"));
        node.appendChild(QStringLiteral("organsW"));
        // boolValue() compares with the number passed in and doesn't test for non-zero, so 2
        // against 1 is false, as is an absent value.
        QVERIFY(node.boolValue(QStringLiteral("one"), 1));
        QVERIFY(!node.boolValue(QStringLiteral("two"), 1));
        QVERIFY(!node.boolValue(QStringLiteral("absent"), 1));
        QCOMPARE(node.intValue(QStringLiteral("absent"), 9), 9);
        QCOMPARE(node.doubleValue(QStringLiteral("two"), 0), 2.0);
        // The last flag selects the second name when true and the first when false.
        QCOMPARE(node.doubleValueAlt(
                     QStringLiteral("LeftBalance"), QStringLiteral("LeftBalanceW"), false),
            50.0);
        QCOMPARE(node.doubleValueAlt(
                     QStringLiteral("LeftBalance"), QStringLiteral("LeftBalanceW"), true),
            60.5);
        // The real 60.5 is cut to 60 by the int getter.
        QCOMPARE(
            node.intValueAlt(QStringLiteral("LeftBalance"), QStringLiteral("LeftBalanceW"), true),
            60.0);
        QCOMPARE(node.stringValueAlt(QStringLiteral("absent"), QStringLiteral("absentW"), true,
                     QStringLiteral("def")),
            QStringLiteral("def"));
        // If the second name is asked for but absent, the first is used; the default applies when
        // both are missing.
        QCOMPARE(node.stringValueAlt(QStringLiteral("one"), QStringLiteral("absentW"), true),
            QStringLiteral("1"));
        QCOMPARE(node.childAlt(QStringLiteral("organs"), QStringLiteral("organsW"), true),
            node.child(QStringLiteral("organsW")));
        QCOMPARE(node.childAlt(QStringLiteral("organs"), QStringLiteral("organsW"), false),
            node.child(QStringLiteral("organs")));
        // The fallback works one way: with the flag false, organsW isn't tried although it exists.
        QVERIFY(!node.childAlt(QStringLiteral("x"), QStringLiteral("organsW"), false));
    }

    void datesAndTimes()
    {
        GMDNode node;
        node.appendValue(QStringLiteral("birthday"), QStringLiteral("1990-12-31"));
        node.appendValue(QStringLiteral("bad"), QStringLiteral("31.12.1990"));
        node.appendValue(QStringLiteral("plain"), QStringLiteral("2021-03-04T05:06:07"));
        node.appendValue(QStringLiteral("zulu"), QStringLiteral("2021-03-04T05:06:07Z"));
        node.appendValue(QStringLiteral("offset"), QStringLiteral("2021-03-04T05:06:07+02:00"));
        QCOMPARE(node.dateValue(QStringLiteral("birthday")), QDate(1990, 12, 31));
        // A date in another format gives an invalid QDate, whereas a missing one gives today, so a
        // caller can tell the two apart.
        QVERIFY(!node.dateValue(QStringLiteral("bad")).isValid());
        QCOMPARE(node.dateValue(QStringLiteral("absent")), QDate::currentDate());

        // All three spellings must read as 05:06:07 UTC. The offset +02:00 is ignored, not
        // converted; converting it would give 03:06:07.
        const QDateTime expected(QDate(2021, 3, 4), QTime(5, 6, 7), Qt::UTC);
        for (const char* name : {"plain", "zulu", "offset"}) {
            const QDateTime read = node.dateTimeValue(QLatin1String(name), true);
            QCOMPARE(read.timeSpec(), Qt::UTC);
            QCOMPARE(read, expected);
        }
        // A missing time is now, in UTC and labelled so.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        // The result has its milliseconds set to zero, so it can lie before the moment of the
        // call: 12:00:00.700 becomes 12:00:00.000. That is why the lower bound is taken a second
        // early.
        const QDateTime now = node.dateTimeValue(QStringLiteral("absent"), true);
        QCOMPARE(now.timeSpec(), Qt::UTC);
        QVERIFY(now >= before && now <= QDateTime::currentDateTimeUtc());
        QCOMPARE(now.time().msec(), 0);
        QCOMPARE(node.dateTimeValue(QStringLiteral("absent"), false).timeSpec(), Qt::LocalTime);
    }

    // A write that fails half-way (here: the file size limit stands in for a full disk)
    // reports failure and leaves the earlier document as it was.
    void failedSaveKeepsOriginal()
    {
        const QString path = TestSupport::homePath() + QStringLiteral("/kept.gmd");
        GMDDocument small;
        small.createNodePath(QStringLiteral("glimora"))->appendValue(QStringLiteral("v"), 1);
        QVERIFY(small.save(path));
        const QByteArray original = readFile(path);

        GMDDocument large;
        // The text is far longer than the 65536 bytes allowed below, so the write is sure to hit
        // the limit.
        large.createNodePath(QStringLiteral("glimora"))
            ->appendValue(QStringLiteral("big"), QString(200000, QLatin1Char('x')));

        struct rlimit old
        {
        };
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // Passing the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write returns an error that save() can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limited = old;
        // Only the soft limit is lowered; the hard limit stays, so the process may raise the soft
        // one again afterwards.
        limited.rlim_cur = 65536;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        // The result is kept and checked later, because a failing QVERIFY returns at once and
        // would leave the limit and the signal handling changed for the rest of the run.
        const bool saved = large.save(path);
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!saved);
        QCOMPARE(readFile(path), original);
        // save() doesn't create missing folders; it reports failure.
        QVERIFY(!large.save(TestSupport::homePath() + QStringLiteral("/no/such/folder/x.gmd")));
    }
};

// The class is defined in a source file, not a header, so the code moc generates for Q_OBJECT has
// to be included below.
GLIMORA_TEST_GUILESS_MAIN(TestGMDDocument)
#include "tst_gmddocument.moc"

// JSON text from outside: read as Qt reads it, except a text where Qt's parser would merge the
// name of an object or array value with another, names compared and merged as Qt does, which
// it would read with memory it never frees (the sanitizer suite sees that memory if such a
// text gets through). A text Qt refuses is refused with Qt's error and offset.
#include "app/jsontext.h"

#include <QJsonObject>
#include <QJsonParseError>
#include <QTest>

namespace {
// One object of 100,000 names, each with an object of its own: 1.2 MB.
QByteArray manyObjectNames()
{
    QByteArray text = "{";
    for (int i = 0; i < 100000; ++i) {
        if (i > 0)
            text += ',';
        text += "\"k" + QByteArray::number(i).rightJustified(5, '0') + "\":{}";
    }
    return text + '}';
}

// An object of names that share a long beginning, each with an object, and a last member.
QByteArray sharedBeginnings(const QByteArray& last)
{
    QByteArray text = "{";
    for (int i = 0; i < 20; ++i)
        text += "\"a long shared beginning " + QByteArray::number(i) + "\":{},";
    return text + last + '}';
}
} // namespace

class TestJsonText : public QObject
{
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("refused");
        QTest::newRow("plain object") << QByteArray("{\"a\":{\"b\":[1,2]},\"c\":\"d\"}") << false;
        QTest::newRow("same names in sibling objects")
            << QByteArray("[{\"a\":{\"x\":1}},{\"a\":{\"x\":2}}]") << false;
        QTest::newRow("a name again in a nested object")
            << QByteArray("{\"a\":{\"a\":{\"a\":[]}}}") << false;
        QTest::newRow("scalar repeated") << QByteArray("{\"a\":1,\"a\":2}") << false;
        // Which of the values Qt keeps depends on its sort of the names: past sixteen names
        // it may keep the number and lose the object.
        QTest::newRow("scalar, then object") << QByteArray("{\"a\":1,\"a\":{\"b\":[1,2]}}") << true;
        QTest::newRow("scalar, then object, past sixteen names") << QByteArray(
            "{\"m\":1,\"o\":1,\"k\":1,\"f\":1,\"d\":1,\"c\":1,\"p\":1,\"a\":1,\"l\":1,"
            "\"n\":1,\"h\":1,\"j\":1,\"g\":1,\"b\":1,\"i\":1,\"e\":1,\"m\":{}}")
                                                                 << true;
        QTest::newRow("braces and quotes in strings")
            << QByteArray("{\"x\":\"{\\\"a\\\":{}}\",\"a\":{},\"y\":\"\\\"a\\\"\"}") << false;
        QTest::newRow("object, then number") << QByteArray("{\"a\":{\"b\":1},\"a\":2}") << true;
        QTest::newRow("array, then array") << QByteArray("{\"a\":[{\"b\":1}],\"a\":[3]}") << true;
        QTest::newRow("deeper down")
            << QByteArray("{\"r\":[{\"k\":{\"v\":\"w\"},\"m\":0,\"k\":null}]}") << true;
        QTest::newRow("the name escaped") << QByteArray("{\"a\":{},\"\\u0061\":1}") << true;
        QTest::newRow("a byte escaped") << QByteArray("{\"q\":[],\"\\q\":1}") << true;
        // Against an unescaped name, a lone surrogate counts as U+FFFD; between escaped names
        // the code units count.
        QTest::newRow("U+FFFD, then a lone surrogate")
            << QByteArray("{\"\xef\xbf\xbd\":{\"\":8},\"\\udbff\":{}}") << true;
        QTest::newRow("a lone surrogate, then U+FFFD")
            << QByteArray("{\"\\ud800\":{},\"\xef\xbf\xbd\":1}") << true;
        QTest::newRow("two lone surrogates")
            << QByteArray("{\"\\ud800\":{},\"\\udbff\":1}") << false;
        QTest::newRow("U+FFFD escaped, then a lone surrogate")
            << QByteArray("{\"\\ufffd\":{},\"\\ud800\":1}") << false;
        QTest::newRow("a lone surrogate twice")
            << QByteArray("{\"\\udfff\":[],\"\\udfff\":[]}") << true;
        QTest::newRow("a pair escaped, then its character")
            << QByteArray("{\"\\ud83d\\ude00\":[],\"\xf0\x9f\x98\x80\":1}") << true;
        QTest::newRow("a lone high surrogate before a character")
            << QByteArray("{\"\\ud83d\xf0\x9f\x98\x80\":{},\"\xef\xbf\xbd\xf0\x9f\x98\x80\":1}")
            << true;
        // Qt stores a backslash before a byte above 127 as U+D7BF and a lone low surrogate.
        QTest::newRow("a high byte escaped")
            << QByteArray("{\"\\\xc3\":{},\"\xed\x9e\xbf\\udfc3\":1}") << true;
        // Qt's order of names is not transitive: sorted, the lone surrogate and U+FFFD are no
        // neighbours, so Qt keeps all three members.
        QTest::newRow("a lone surrogate, a character above it, U+FFFD")
            << QByteArray("{\"\\ud800\":{},\"\\ue000\":1,\"\xef\xbf\xbd\":1}") << false;
        QTest::newRow("an escaped BOM, a pair, a raw BOM")
            << QByteArray("{\"\\ufeff\":{},\"\\ud83d\\ude00\":1,\"\xef\xbb\xbf\":1}") << false;
        QTest::newRow("a raw BOM, a pair, an escaped BOM")
            << QByteArray("{\"\xef\xbb\xbf\":{},\"\\ud83d\\ude00\":1,\"\\ufeff\":1}") << false;
        QTest::newRow("an escaped BOM, then a raw BOM")
            << QByteArray("{\"\\ufeff\":{},\"\xef\xbb\xbf\":1}") << true;
        QTest::newRow("many object names") << manyObjectNames() << false;
        QTest::newRow("many objects, a long name again")
            << sharedBeginnings("\"a long shared beginning 17\":2") << true;
        QTest::newRow("many objects, a long name again escaped")
            << sharedBeginnings("\"\\u0061 long shared beginning 17\":2") << true;
        QTest::newRow("many objects, a long name once more")
            << sharedBeginnings("\"a long shared beginning 170\":2") << false;
        QTest::newRow("not JSON") << QByteArray("{\"a\":{\"b\":") << false;
        QTest::newRow("stray closers") << QByteArray("]]}{\"") << false;
    }

    void texts()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, refused);
        QCOMPARE(JsonText::repeatsContainerName(text), refused);
        QJsonParseError error;
        const QJsonDocument document = JsonText::read(text, &error);
        if (refused) {
            QVERIFY(document.isNull());
            QVERIFY(error.error != QJsonParseError::NoError);
        } else {
            QJsonParseError qtError;
            const QJsonDocument qt = QJsonDocument::fromJson(text, &qtError);
            QCOMPARE(document, qt);
            QCOMPARE(error.error, qtError.error);
        }
    }

    // A broken text is refused with the error and offset Qt gives, also where it would break
    // deeper than Qt reads, or after an object that repeats a name (Qt is not asked about
    // those: it would lose memory on them).
    void broken_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("offset");
        const QByteArray names = manyObjectNames();
        QTest::newRow("a missing comma before a branch past the limit")
            << "[1 " + QByteArray(1030, '[') << int(QJsonParseError::MissingValueSeparator) << 4;
        QTest::newRow("a missing colon at the limit")
            << QByteArray("{\"a\":").repeated(1024) + "\"a\"{"
            << int(QJsonParseError::UnterminatedObject) << 5124;
        QTest::newRow("broken at the first byte")
            << "x" + names << int(QJsonParseError::IllegalValue) << 1;
        QTest::newRow("broken at the first name")
            << "[" + names.mid(1) << int(QJsonParseError::MissingValueSeparator) << 10;
        QTest::newRow("broken after a byte order mark")
            << "\xef\xbb\xbf {]" + names << int(QJsonParseError::UnterminatedObject) << 6;
        QTest::newRow("bytes after a repeated name")
            << QByteArray("{\"a\":{},\"a\":{}}x") << int(QJsonParseError::GarbageAtEnd) << 15;
        QTest::newRow("a broken literal after a repeated name")
            << QByteArray("[{\"a\":[],\"a\":[]},tru]") << int(QJsonParseError::IllegalValue) << 18;
        QTest::newRow("too deep after a repeated name")
            << "[{\"a\":[],\"a\":[]}," + QByteArray(1024, '[') << int(QJsonParseError::DeepNesting)
            << 1041;
        QTest::newRow("broken UTF-8 after repeated names, one within another")
            << QByteArray("[{\"a\":[{\"b\":1,\"b\":[]}],\"a\":[]},{\"c\":{},\"c\":\"\xc3\"}]")
            << int(QJsonParseError::IllegalUTF8String) << 44;
        QTest::newRow("a missing comma before the end of a repeating object")
            << QByteArray("{\"a\":{},\"a\":{} \"b\":1}") << int(QJsonParseError::UnterminatedObject)
            << 16;
        // Readable, but for the repeated name: refused where the object ends.
        QTest::newRow("a repeated name")
            << QByteArray("[1,{\"a\":{},\"a\":{}}]") << int(QJsonParseError::IllegalValue) << 18;
    }

    void broken()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, error);
        QFETCH(int, offset);
        QJsonParseError parseError;
        QVERIFY(JsonText::read(text, &parseError).isNull());
        QCOMPARE(int(parseError.error), error);
        QCOMPARE(parseError.offset, offset);
        QVERIFY(!JsonText::repeatsContainerName(text) || error == QJsonParseError::IllegalValue);
    }

    // Qt reads 1,024 levels of objects and arrays and refuses the next one where it begins;
    // the reader refuses there too, without reading on.
    void nesting_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("refused");
        const QByteArray objects = QByteArray("{\"a\":").repeated(1024);
        QTest::newRow("arrays at the limit")
            << QByteArray(1024, '[') + QByteArray(1024, ']') << false;
        QTest::newRow("objects at the limit") << objects + "1" + QByteArray(1024, '}') << false;
        QTest::newRow("arrays past the limit")
            << QByteArray(1025, '[') + QByteArray(1025, ']') << true;
        QTest::newRow("objects past the limit")
            << objects + "{\"a\":1" + QByteArray(1025, '}') << true;
        QTest::newRow("arrays and objects past the limit")
            << QByteArray("[{\"a\":").repeated(513) + "1" + QByteArray("}]").repeated(513) << true;
        QTest::newRow("ten megabytes of brackets") << QByteArray(10 * 1024 * 1024, '[') << true;
        // The repeated name comes after the branch that is too deep: Qt never gets to it.
        QTest::newRow("a repeated name after a branch past the limit")
            << "[" + QByteArray(1025, '[') + QByteArray(1025, ']') + ",{\"a\":{},\"a\":{}}]"
            << true;
    }

    void nesting()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, refused);
        QJsonParseError error;
        const QJsonDocument document = JsonText::read(text, &error);
        QJsonParseError qtError;
        const QJsonDocument qt = QJsonDocument::fromJson(text, &qtError);
        QCOMPARE(document.isNull(), refused);
        QCOMPARE(error.error, refused ? QJsonParseError::DeepNesting : QJsonParseError::NoError);
        QCOMPARE(error.error, qtError.error);
        QCOMPARE(error.offset, qtError.offset);
        QCOMPARE(document, qt);
    }
};

QTEST_GUILESS_MAIN(TestJsonText)
#include "tst_jsontext.moc"

// JSON text from outside: read as Qt reads it, except a text whose object repeats the name of
// an object or array value, which Qt's parser would read with memory it never frees (the
// sanitizer suite sees that memory if such a text gets through).
#include "app/jsontext.h"

#include <QJsonObject>
#include <QJsonParseError>
#include <QTest>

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
        QTest::newRow("scalar, then object")
            << QByteArray("{\"a\":1,\"a\":{\"b\":[1,2]}}") << false;
        QTest::newRow("braces and quotes in strings")
            << QByteArray("{\"x\":\"{\\\"a\\\":{}}\",\"a\":{},\"y\":\"\\\"a\\\"\"}") << false;
        QTest::newRow("object, then number") << QByteArray("{\"a\":{\"b\":1},\"a\":2}") << true;
        QTest::newRow("array, then array") << QByteArray("{\"a\":[{\"b\":1}],\"a\":[3]}") << true;
        QTest::newRow("deeper down")
            << QByteArray("{\"r\":[{\"k\":{\"v\":\"w\"},\"m\":0,\"k\":null}]}") << true;
        QTest::newRow("the name escaped") << QByteArray("{\"a\":{},\"\\u0061\":1}") << true;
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
};

QTEST_GUILESS_MAIN(TestJsonText)
#include "tst_jsontext.moc"

/*
 * Checks the row objects behind the lists on their own, without a service or a model: how values
 * move between properties, variant maps and JSON, and what is stored when a value has the wrong
 * type. The same rules have to hold whether a value arrives through fromJson() or setValues(), so
 * several tests feed both and compare. A row is copied by passing its getValues() to setValues().
 * Where it matters that a field is overwritten or left alone, the test first gives it a value that
 * differs from the default.
 */
#include "lists/carditem.h"
#include "lists/compareitem.h"
#include "lists/expitemtype.h"
#include "lists/labelitem.h"
#include "lists/lastexpitem.h"
#include "lists/qobjecthelper.h"
#include "lists/uploaditem.h"

#include "testsupport.h"

#include <QJsonArray>
#include <QMetaProperty>
#include <QSignalSpy>

class TestListRecords : public QObject
{
    Q_OBJECT

private slots:
    void newCard()
    {
        CardItem card;
        QCOMPARE(card.id(), -1);
        QCOMPARE(card.sex(), 0);
        QCOMPARE(card.label(), 0);
        QVERIFY(card.birthday().isNull());
        // A QVariantMap sorts its keys, hence the alphabetical order here. getPropertyNames() goes
        // by the order of declaration, and so does getValue(): index 0 is the id.
        QCOMPARE(card.getValues().keys(),
            (QStringList {"birthday", "comments", "id", "label", "name", "sex"}));
        QCOMPARE(card.getValue(0), QVariant(-1));
        // Six properties make 0 to 5 the valid indexes; one step outside on either side gives an
        // invalid value.
        QVERIFY(!card.getValue(-1).isValid());
        QVERIFY(!card.getValue(6).isValid());
        QCOMPARE(card.getPropertyNames(),
            (QVector<QByteArray> {"id", "name", "sex", "birthday", "comments", "label"}));
    }

    // Roles are numbered in property order: a derived row keeps the properties of its base
    // first, in the base's order, and adds its own after them.
    void propertyOrderOfDerivedRows()
    {
        ExpItem session;
        LastExpItem recent;
        RecvExpItem row;
        // The three lists of names are nested, each starting with the whole list before it. The
        // slices by size() compare that shared front, and the contains() checks show that new
        // names come behind it.
        const QVector<QByteArray> base = session.getPropertyNames();
        const QVector<QByteArray> middle = recent.getPropertyNames();
        const QVector<QByteArray> names = row.getPropertyNames();
        QCOMPARE(base.value(0), QByteArray("id"));
        QCOMPARE(middle.mid(0, base.size()), base);
        QVERIFY(middle.mid(base.size()).contains("name"));
        QCOMPARE(names.mid(0, middle.size()), middle);
        QVERIFY(names.mid(middle.size()).contains("fromlogin"));
        // The meta-object has to know this type as an enumeration, or its key names could not be
        // looked up through the property.
        const QMetaProperty type
            = row.metaObject()->property(row.metaObject()->indexOfProperty("exptype"));
        QVERIFY(type.isEnumType());
    }

    void birthdayFromJson_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QDate>("birthday");
        // The date the test sets beforehand; the two have to be kept equal.
        const QDate before(2001, 2, 3);
        QTest::newRow("date") << QJsonObject {{"birthday", "1990-05-17"}} << QDate(1990, 5, 17);
        // A birthday key that holds no full date clears the old value, whatever the type of the
        // value. Month and day need two digits, so "1990-5-7" counts as no date.
        QTest::newRow("none marker") << QJsonObject {{"birthday", "0000-00-00"}} << QDate();
        QTest::newRow("empty") << QJsonObject {{"birthday", ""}} << QDate();
        QTest::newRow("short") << QJsonObject {{"birthday", "1990-5-7"}} << QDate();
        QTest::newRow("no date") << QJsonObject {{"birthday", "abcdefghij"}} << QDate();
        QTest::newRow("number") << QJsonObject {{"birthday", 19900517}} << QDate();
        // Without the key the old date stays, so a reply that lacks it does not wipe the row's
        // birthday.
        QTest::newRow("absent keeps") << QJsonObject {{"name", "Ann"}} << before;
    }

    void birthdayFromJson()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QDate, birthday);
        for (int kind = 0; kind < 2; ++kind) {
            // Two row classes read a birthday and both are held to the same table. The cast gives
            // the conditional expression a common type, which the two pointers would otherwise
            // lack.
            QScopedPointer<BaseItem> item(
                kind == 0 ? static_cast<BaseItem*>(new CardItem()) : new LastExpItem());
            item->setProperty("birthday", QDate(2001, 2, 3));
            item->fromJson(json);
            QCOMPARE(item->property("birthday").toDate(), birthday);
        }
    }

    void cardJson()
    {
        CardItem card;
        card.setId(4);
        card.setName(QStringLiteral("Ann"));
        card.setSex(1);
        QJsonObject json = card.toJson();
        // A null date is written as an empty text and not left out, so the keys are the same with
        // and without a birthday.
        QCOMPARE(json.value("birthday"), QJsonValue(QString()));
        QCOMPARE(json.value("sex"), QJsonValue(1));
        QCOMPARE(json.keys(), (QStringList {"birthday", "comments", "id", "label", "name", "sex"}));
        card.setBirthday(QDate(1990, 5, 17));
        json = card.toJson();
        QCOMPARE(json.value("birthday"), QJsonValue("1990-05-17"));

        CardItem back;
        back.fromJson(json);
        QCOMPARE(back.getValues(), card.getValues());
    }

    void cardDiff()
    {
        CardItem card;
        card.setBirthday(QDate(1990, 5, 17));
        QVariantMap other = card.getValues();
        other["birthday"] = QDate(1990, 5, 18);
        // diff() returns the other side's value for a key that differs, in the form used in JSON:
        // the date as text.
        QCOMPARE(card.diff(other), (QVariantMap {{"birthday", "1990-05-18"}}));
        other["birthday"] = QDate(1990, 5, 17);
        QVERIFY(card.diff(other).isEmpty());

        // The difference can be written back: the text becomes a date again.
        other["birthday"] = QDate(1990, 5, 18);
        card.setValues(card.diff(other));
        QCOMPARE(card.birthday(), QDate(1990, 5, 18));
    }

    void sessionJsonHasThreeKeys()
    {
        LastExpItem row;
        row.setId(42);
        row.setExptype(ExperimentTypes::FULL_SCAN);
        row.setDt(1700000000);
        row.setLabel(3);
        row.setName(QStringLiteral("Ann"));
        row.setComments(QStringLiteral("note"));
        // The id goes out as expid, and expdata is present even when empty. Type, time, label and
        // name are set above to show that they are left out.
        QCOMPARE(row.toJson(),
            (QJsonObject {{"expid", 42}, {"comments", "note"}, {"expdata", QString()}}));
    }

    void labelColour_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QColor>("color");
        // 16711680 is 0xff0000, red without an alpha byte. -16711936 is 0xff00ff00 read as a
        // signed number: its top byte is ignored and green remains.
        QTest::newRow("red") << QJsonObject {{"color", 16711680}} << QColor(255, 0, 0);
        QTest::newRow("alpha ignored") << QJsonObject {{"color", -16711936}} << QColor(0, 255, 0);
        QTest::newRow("missing is black") << QJsonObject {{"name", "x"}} << QColor(0, 0, 0);
    }

    void labelColour()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QColor, color);
        LabelItem label;
        label.fromJson(json);
        QCOMPARE(label.color(), color);
        // Opaque in every row, even where the number has no alpha bits set.
        QCOMPARE(label.color().alpha(), 255);
    }

    void labelColourOnTheWire()
    {
        LabelItem label;
        // A new label is black. With full alpha that is 0xff000000, or -16777216 as a signed
        // number.
        QCOMPARE(label.toJson().value("color"), QJsonValue(-16777216));
        label.setColor(Qt::red);
        QCOMPARE(label.toJson().value("color"), QJsonValue(-65536));
        LabelItem back;
        back.fromJson(label.toJson());
        QCOMPARE(back.color(), QColor(Qt::red));
    }

    void writingMaps_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");
        // Values are converted to the type of the property. Text that is no number becomes 0,
        // while a key without a property is skipped, so dt keeps the 7 set in the test.
        QTest::newRow("real to enum") << QVariantMap {{"exptype", 2.0}} << "exptype"
                                      << QVariant::fromValue(ExperimentTypes::FULL_SCAN);
        QTest::newRow("text to int")
            << QVariantMap {{"dt", "1700000000"}} << "dt" << QVariant(1700000000);
        QTest::newRow("bad text to int") << QVariantMap {{"dt", "soon"}} << "dt" << QVariant(0);
        QTest::newRow("unknown key") << QVariantMap {{"nothing", 5}} << "dt" << QVariant(7);
    }

    void writingMaps()
    {
        QFETCH(QVariantMap, values);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        ExpItem row;
        row.setDt(7);
        QSignalSpy changed(&row, &BaseItem::valuesChanged);
        row.setValues(values);
        // One signal for the whole map, sent even when no key matched a property.
        QCOMPARE(changed.count(), 1);
        const QVariant value = row.property(property.toLatin1().constData());
        // The enumeration is compared by number, so the check does not depend on how QVariant
        // compares enum values.
        if (property == QLatin1String("exptype"))
            QCOMPARE(value.toInt(), expected.toInt());
        else
            QCOMPARE(value, expected);
    }

    // A row's session type comes from the reply as a number or a text; whatever names no
    // session type shows as the unknown type, read from JSON or from a map alike.
    void sessionTypeOfARow_data()
    {
        QTest::addColumn<QJsonValue>("exptype");
        QTest::addColumn<int>("expected");
        const int unknown = ExperimentTypes::UNKNOWN_SCAN;
        QTest::newRow("number") << QJsonValue(2) << int(ExperimentTypes::FULL_SCAN);
        // 7.6 is rounded to 8. Cutting it off would give 7, which is a gap in the types and would
        // end as unknown.
        QTest::newRow("real rounds") << QJsonValue(7.6) << int(ExperimentTypes::ONEFINGER_SCAN);
        QTest::newRow("text number") << QJsonValue("3") << int(ExperimentTypes::CALIBRATION_SCAN);
        QTest::newRow("key name") << QJsonValue("BA_SCAN") << int(ExperimentTypes::BA_SCAN);
        QTest::newRow("gap in the types") << QJsonValue(7) << unknown;
        QTest::newRow("far outside") << QJsonValue(1000000) << unknown;
        QTest::newRow("integer limit") << QJsonValue(2147483647) << unknown;
        // 1e300 fits no int, and converting such a double directly is undefined in C++, so the
        // range has to be checked first.
        QTest::newRow("beyond the integers") << QJsonValue(1e300) << unknown;
        QTest::newRow("negative") << QJsonValue(-5) << unknown;
        QTest::newRow("text no number") << QJsonValue("walk") << unknown;
        QTest::newRow("text outside") << QJsonValue("70000") << unknown;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << unknown;
    }

    void sessionTypeOfARow()
    {
        QFETCH(QJsonValue, exptype);
        QFETCH(int, expected);
        ExpItem fromJson;
        // Starts from a known type, so that an unknown type in the result was written by the read
        // and is not left over.
        fromJson.setExptype(ExperimentTypes::ENVIRONMENT_SCAN);
        fromJson.fromJson(QJsonObject {{"exptype", exptype}});
        QCOMPARE(int(fromJson.exptype()), expected);
        ExpItem fromMap;
        fromMap.setExptype(ExperimentTypes::ENVIRONMENT_SCAN);
        fromMap.setValues(QVariantMap {{"exptype", exptype.toVariant()}});
        QCOMPARE(int(fromMap.exptype()), expected);
    }

    // Values that reach a row's session type from inside the program rather than from JSON: a
    // value of the enumeration's own type (what reading the property gives) and values that
    // convert to an integer.
    void sessionTypeFromAVariant_data()
    {
        QTest::addColumn<QVariant>("exptype");
        QTest::addColumn<int>("expected");
        const int unknown = ExperimentTypes::UNKNOWN_SCAN;
        QTest::newRow("own type") << QVariant::fromValue(ExperimentTypes::FULL_SCAN)
                                  << int(ExperimentTypes::FULL_SCAN);
        QTest::newRow("own type, first value")
            << QVariant::fromValue(ExperimentTypes::UNKNOWN_SCAN) << unknown;
        // The cast is legal C++ but names no session type, so having the right C++ type is not
        // enough.
        QTest::newRow("own type, not named")
            << QVariant::fromValue(ExperimentTypes::Type(7)) << unknown;
        QTest::newRow("64-bit") << QVariant(qlonglong(4)) << int(ExperimentTypes::STRESSTEST_SCAN);
        QTest::newRow("unsigned") << QVariant(8u) << int(ExperimentTypes::ONEFINGER_SCAN);
        // Another enumeration counts by its number: UPLOADING converts to 2, which is FULL_SCAN.
        QTest::newRow("another enumeration")
            << QVariant::fromValue(UploadItem::UPLOADING) << int(ExperimentTypes::FULL_SCAN);
        QTest::newRow("boolean") << QVariant(true) << int(ExperimentTypes::ENVIRONMENT_SCAN);
        // Neither an empty variant nor a date gives a number, yet the old type is still
        // overwritten with unknown.
        QTest::newRow("invalid") << QVariant() << unknown;
        QTest::newRow("a date") << QVariant(QDate(2024, 1, 2)) << unknown;
    }

    void sessionTypeFromAVariant()
    {
        QFETCH(QVariant, exptype);
        QFETCH(int, expected);
        ExpItem row;
        row.setExptype(ExperimentTypes::ENVIRONMENT_SCAN);
        row.setValues(QVariantMap {{"exptype", exptype}});
        QCOMPARE(int(row.exptype()), expected);
    }

    // A row copied through its values map, as the comparison and upload rows are, keeps every
    // enumeration it holds.
    void rowsCopyTheirEnumerations()
    {
        // The map holds an enumeration as a variant of its own type, so a setValues() that took
        // only plain integers would lose it.
        ExpItem session;
        session.setExptype(ExperimentTypes::BA_SCAN);
        ExpItem sessionCopy;
        sessionCopy.setValues(session.getValues());
        QCOMPARE(sessionCopy.exptype(), ExperimentTypes::BA_SCAN);

        CompareItem compared;
        compared.setType(ExperimentTypes::STRESSTEST_SCAN);
        CompareItem comparedCopy;
        comparedCopy.setValues(compared.getValues());
        QCOMPARE(comparedCopy.type(), ExperimentTypes::STRESSTEST_SCAN);

        UploadItem upload;
        upload.setType(ExperimentTypes::ONEFINGER_SCAN);
        // This row holds two different enumerations, and each has to be matched against its own
        // set of values.
        upload.setStatus(UploadItem::ERROR_UPLOAD);
        UploadItem uploadCopy;
        uploadCopy.setValues(upload.getValues());
        QCOMPARE(uploadCopy.type(), ExperimentTypes::ONEFINGER_SCAN);
        QCOMPARE(uploadCopy.status(), UploadItem::ERROR_UPLOAD);
        QCOMPARE(uploadCopy.getValues(), upload.getValues());

        ExpItemType kind(ExperimentTypes::MEDITATION_SCAN, QStringLiteral("Meditation"), true);
        // Starts with another type, so the equal result must come from the map.
        ExpItemType kindCopy(ExperimentTypes::FULL_SCAN, QString(), false);
        kindCopy.setValues(kind.getValues());
        QCOMPARE(kindCopy.type(), ExperimentTypes::MEDITATION_SCAN);
    }

    void jsonReadsAsItsVariantMap_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::newRow("row") << QJsonObject {{"id", 7}, {"exptype", 4}, {"dt", 1700000000},
            {"comments", "a"}, {"expdata", "{}"}, {"label", 2}, {"downloading", true}};
        // The label "x" is no number, so both paths must also agree on how a failed conversion
        // ends.
        QTest::newRow("numbers as texts")
            << QJsonObject {{"id", "8"}, {"exptype", "2"}, {"dt", "1700000000"}, {"label", "x"}};
        // Fractions show whether both paths round alike, including the exact half in -2.5.
        QTest::newRow("reals") << QJsonObject {{"dt", 2.6}, {"length", -2.5}, {"exptype", 8.0}};
        QTest::newRow("odd types") << QJsonObject {{"comments", 5}, {"downloading", 1},
            {"label", true}, {"dt", QJsonValue::Null}, {"length", QJsonArray {1}}};
        QTest::newRow("person") << QJsonObject {{"name", 12}, {"sex", "1"}, {"cardid", 3.0},
            {"birthday", "1990-05-17"}, {"fromlogin", "bo"}};
    }

    // Reading JSON writes what writing its variant map writes.
    void jsonReadsAsItsVariantMap()
    {
        QFETCH(QJsonObject, json);
        RecvExpItem fromJson;
        fromJson.fromJson(json);
        RecvExpItem fromMap;
        QJsonObject rest = json;
        QDate birthday;
        // A birthday needs its own reading rules, so it is taken out and set through its setter;
        // what remains goes through setValues().
        if (CardItem::takeBirthday(rest, birthday))
            fromMap.setBirthday(birthday);
        fromMap.setValues(rest.toVariantMap());
        QCOMPARE(fromJson.getValues(), fromMap.getValues());
    }

    void diffByText()
    {
        // Values are compared as text: 5 equals "5", and a key missing from the base counts as
        // empty. So neither "a" nor "b" is a difference and only "c" remains.
        const QVariantMap base {{"a", 5}};
        const QVariantMap other {{"a", "5"}, {"b", ""}, {"c", "x"}};
        QCOMPARE(QObjectHelper::qvariantdiff(base, other), (QVariantMap {{"c", "x"}}));
    }

    void fillCard()
    {
        LastExpItem row;
        // The row's own id is not set, so the 9 in the card can only come from cardid.
        row.setCardid(9);
        row.setName(QStringLiteral("Ann"));
        row.setBirthday(QDate(1990, 5, 17));
        QSharedPointer<CardItem> card(new CardItem());
        // Label and comments are filled beforehand to tell them apart: the label is overwritten
        // with 0, the comments are kept.
        card->setLabel(7);
        card->setComments(QStringLiteral("kept"));
        QSignalSpy label(card.data(), &CardItem::labelChanged);
        QSignalSpy sex(card.data(), &CardItem::sexChanged);
        row.fillCard(card);
        QCOMPARE(card->id(), 9);
        QCOMPARE(card->name(), QStringLiteral("Ann"));
        QCOMPARE(card->birthday(), QDate(1990, 5, 17));
        QCOMPARE(card->label(), 0);
        QCOMPARE(card->comments(), QStringLiteral("kept"));
        // One signal for the label going from 7 to 0, none for the sex, which was 0 before and
        // after.
        QCOMPARE(label.count(), 1);
        QCOMPARE(sex.count(), 0);
    }

    void compareRow()
    {
        QSharedPointer<CardItem> card(new CardItem());
        card->setName(QStringLiteral("Ann"));
        card->setSex(1);
        QSharedPointer<ExpItem> session(new ExpItem());
        session->setId(31);
        session->setExptype(ExperimentTypes::STRESSTEST_SCAN);
        session->setLength(60);
        CompareItem row;
        // assign() is called by name through the meta-object. It has to be invokable and its
        // argument types must match as spelled here, or invokeMethod() returns false.
        QVERIFY(QMetaObject::invokeMethod(&row, "assign", Q_ARG(QSharedPointer<CardItem>, card),
            Q_ARG(QSharedPointer<ExpItem>, session)));
        // Id, type and length come from the session, name and sex from the card.
        QCOMPARE(row.id(), 31);
        QCOMPARE(row.type(), ExperimentTypes::STRESSTEST_SCAN);
        QCOMPARE(row.length(), 60);
        QCOMPARE(row.name(), QStringLiteral("Ann"));
        QCOMPARE(row.sex(), 1);
    }

    void settersSignalOnChangeOnly()
    {
        ExpItemType entry(ExperimentTypes::FULL_SCAN, QStringLiteral("Full"), true);
        QSignalSpy visible(&entry, &ExpItemType::visibleChanged);
        // The entry is already visible, so the first call is silent. The change to false signals
        // once, and repeating it does not.
        entry.setVisible(true);
        entry.setVisible(false);
        entry.setVisible(false);
        QCOMPARE(visible.count(), 1);
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestListRecords)
#include "tst_listrecords.moc"

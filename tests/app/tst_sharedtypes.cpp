/*
 * Pins down the small value types that other code shares: device names and numbers, finger names,
 * session types as Qt's meta-object system sees them, and the Ellipse object. The enumeration
 * tests fix exact numbers and spellings, including what unknown input gives. The Ellipse tests
 * cover its text form, which signals a change sends and in what order, its geometry checks, and
 * calls made by method name.
 */
#include "app/devicetype.h"
#include "app/ellipse.h"
#include "app/experimenttypes.h"
#include "app/fingertype.h"

#include "testsupport.h"

#include <QMetaEnum>
#include <QSignalSpy>

// A holder of a session-type property, as list records declare them.
class SessionTypeHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ExperimentTypes::Type type MEMBER m_type)

public:
    // Starts at UNKNOWN_SCAN, which is -1, so a write of 8 that never reached the member would be
    // noticed.
    ExperimentTypes::Type m_type = ExperimentTypes::UNKNOWN_SCAN;
};

class TestSharedTypes : public QObject
{
    Q_OBJECT

private slots:
    // Each row ties a name to its number, so reordering the enumeration breaks the test. The
    // family flag is false for 0 to 2 and true for 3 to 7, which includes the emulator.
    void deviceTypeNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("gm3");
        QTest::newRow("unknown") << QByteArray("UNKNOWN") << 0 << false;
        QTest::newRow("first") << QByteArray("GLIMORA") << 1 << false;
        QTest::newRow("second") << QByteArray("GLIMORA2") << 2 << false;
        QTest::newRow("third") << QByteArray("GLIMORA3") << 3 << true;
        QTest::newRow("emulator") << QByteArray("EMULATOR") << 4 << true;
        QTest::newRow("orbel") << QByteArray("ORBEL") << 5 << true;
        QTest::newRow("pixo") << QByteArray("PIXO") << 6 << true;
        QTest::newRow("quor") << QByteArray("QUOR") << 7 << true;
    }

    void deviceTypeNames()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, type);
        QFETCH(bool, gm3);
        DeviceType device;
        device.setType(name);
        QCOMPARE(int(device.type()), type);
        QCOMPARE(device.typeString(), name);
        QCOMPARE(device.isGM3DeviceFamily(), gm3);
        // The way back is tested on a fresh object built from the number, independent of what
        // setType() stored above.
        QCOMPARE(DeviceType(static_cast<DeviceType::Type>(type)).typeString(), name);
    }

    void deviceTypeUnknownNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("lower case") << QByteArray("glimora3");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("prefix") << QByteArray("GLIMORA3X");
        QTest::newRow("part") << QByteArray("GLIMOR");
        // The length of 9 is given explicitly (4 + 1 + 4) because the constructor would otherwise
        // stop at the zero byte and produce the valid name PIXO.
        QTest::newRow("zero inside") << QByteArray("PIXO\0QUOR", 9);
    }

    void deviceTypeUnknownNames()
    {
        QFETCH(QByteArray, name);
        // Starting from QUOR shows that an unknown name resets the type to UNKNOWN instead of
        // leaving the old one in place.
        DeviceType device(DeviceType::QUOR);
        device.setType(name);
        QCOMPARE(device.type(), DeviceType::UNKNOWN);
        QVERIFY(!device.isGM3DeviceFamily());
        QCOMPARE(DeviceType().typeString(), QByteArray("UNKNOWN"));
    }

    void fingerNames()
    {
        QCOMPARE(FingerType::name(FingerType::FINGER_1R), QStringLiteral("Right thumb"));
        QCOMPARE(FingerType::name(FingerType::FINGER_2R), QStringLiteral("Right fore"));
        QCOMPARE(FingerType::name(FingerType::FINGER_5L), QStringLiteral("Left little"));
        QCOMPARE(FingerType::longName(FingerType::FINGER_4L), QStringLiteral("Left ring finger"));
        QCOMPARE(
            FingerType::longName(FingerType::FINGER_3R), QStringLiteral("Right middle finger"));
        QCOMPARE(FingerType::shortName(FingerType::FINGER_1R), QStringLiteral("R1"));
        QCOMPARE(FingerType::shortName(FingerType::FINGER_5R), QStringLiteral("R5"));
        QCOMPARE(FingerType::shortName(FingerType::FINGER_1L), QStringLiteral("L1"));
        QCOMPARE(FingerType::shortName(FingerType::FINGER_5L), QStringLiteral("L5"));
        // Values outside the enumeration, here 10 and -1, give an empty string from the name
        // functions.
        QCOMPARE(FingerType::name(static_cast<FingerType::Type>(10)), QString());
        QCOMPARE(FingerType::longName(static_cast<FingerType::Type>(-1)), QString());
        QCOMPARE(FingerType::shortName(static_cast<FingerType::Type>(10)), QString());
    }

    void enumerationsAreKnownByName()
    {
        // A lookup by name finds only types that are registered under exactly that spelling, scope
        // included.
        QCOMPARE(QMetaType::type("FingerType::Type"), qMetaTypeId<FingerType::Type>());
        QCOMPARE(
            QMetaEnum::fromType<FingerType::Type>().valueToKey(FingerType::FINGER_3L), "FINGER_3L");
        const QMetaEnum types = QMetaEnum::fromType<ExperimentTypes::Type>();
        QCOMPARE(types.valueToKey(ExperimentTypes::ONEFINGER_SCAN), "ONEFINGER_SCAN");
        QCOMPARE(types.keyToValue("UNKNOWN_SCAN"), -1);
        // The session type numbers have a gap: 7 has no key, while 8 is ONEFINGER_SCAN.
        QCOMPARE(types.valueToKey(7), nullptr);
        QVERIFY(QMetaType::type("ExperimentTypes::Type") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("Ellipse*") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("const Ellipse*") != QMetaType::UnknownType);
    }

    void sessionTypeProperty()
    {
        SessionTypeHolder holder;
        const QMetaProperty property
            = holder.metaObject()->property(holder.metaObject()->indexOfProperty("type"));
        QVERIFY(property.isEnumType());
        // An enumeration property takes either the number or the key as a string; both forms have
        // to reach the member.
        QVERIFY(holder.setProperty("type", 8));
        QCOMPARE(holder.m_type, ExperimentTypes::ONEFINGER_SCAN);
        QVERIFY(holder.setProperty("type", QStringLiteral("BA_SCAN")));
        QCOMPARE(holder.m_type, ExperimentTypes::BA_SCAN);
    }

    void ellipseToString()
    {
        Ellipse ellipse;
        QVERIFY(ellipse.isNull());
        ellipse.set(320.5, 240, 100, 80, 0.25);
        QCOMPARE(ellipse.toString(),
            QStringLiteral("320.500000|240.000000|100.000000|80.000000|0.250000"));
        QCOMPARE(ellipse.toString(QStringLiteral(";")),
            QStringLiteral("320.500000;240.000000;100.000000;80.000000;0.250000"));

        Ellipse copy;
        // The text written for an ellipse built from a null pointer must read back as a null
        // ellipse, here with a splitter of two characters.
        copy.fromString(Ellipse(nullptr).toString(QStringLiteral("##")), QStringLiteral("##"));
        QVERIFY(copy.isNull());
        Ellipse precise;
        // The text form keeps six decimals, so 1.1234567 comes back as 1.123457 and -0.1234564 as
        // -0.123456. The copy is therefore compared with the original by text, not by value.
        precise.set(1.1234567, 2.0000004, 3.5, 4.25, -0.1234564);
        copy.fromString(precise.toString(QStringLiteral("##")), QStringLiteral("##"));
        QCOMPARE(copy.toString(), precise.toString());
        QCOMPARE(copy.cx(), 1.123457);
        QCOMPARE(copy.theta(), -0.123456);
    }

    // Text is accepted only if exactly five parts remain after empty ones are dropped:
    // "1||2|3|4|5" counts as five, "1|2|3|4" as four. With another count the ellipse keeps its old
    // values, whereas a part that is no number is read as 0 and the others still apply.
    void ellipseFromString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString unchanged = QStringLiteral("9.000000|9.000000|9.000000|9.000000|9.000000");
        QTest::newRow("four parts") << "1|2|3|4" << unchanged;
        QTest::newRow("six parts") << "1|2|3|4|5|6" << unchanged;
        QTest::newRow("empty") << "" << unchanged;
        QTest::newRow("empty part dropped")
            << "1||2|3|4|5" << QStringLiteral("1.000000|2.000000|3.000000|4.000000|5.000000");
        QTest::newRow("trailing splitter")
            << "1|2|3|4|5|" << QStringLiteral("1.000000|2.000000|3.000000|4.000000|5.000000");
        QTest::newRow("not a number reads 0")
            << "1|x|3|4|5" << QStringLiteral("1.000000|0.000000|3.000000|4.000000|5.000000");
        // "1,5" is not read as 1.5, nor cut to 1: the whole part fails to parse and gives 0.
        QTest::newRow("comma is no decimal mark")
            << "1,5|2|3|4|5" << QStringLiteral("0.000000|2.000000|3.000000|4.000000|5.000000");
    }

    void ellipseFromString()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        Ellipse ellipse;
        // The nines differ from the values in the accepted rows, so an ellipse left unchanged can
        // be told from one that was overwritten.
        ellipse.set(9, 9, 9, 9, 9);
        ellipse.fromString(text);
        QCOMPARE(ellipse.toString(), expected);
    }

    void ellipseSignalsOnlyRealChanges()
    {
        Ellipse ellipse;
        QSignalSpy cx(&ellipse, &Ellipse::cxChanged);
        QSignalSpy cy(&ellipse, &Ellipse::cyChanged);
        QSignalSpy axisA(&ellipse, &Ellipse::axisAChanged);
        QSignalSpy axisB(&ellipse, &Ellipse::axisBChanged);
        QSignalSpy theta(&ellipse, &Ellipse::thetaChanged);
        // Collects the totals so far in the order cx, cy, axis A, axis B, theta; the spies are not
        // cleared, so the expected numbers add up through the test.
        const auto counts = [&] {
            return QVector<int> {
                cx.count(), cy.count(), axisA.count(), axisB.count(), theta.count()};
        };

        ellipse.set(1, 2, 3, 4, 5);
        QCOMPARE(counts(), (QVector<int> {1, 1, 1, 1, 1}));
        ellipse.set(1, 2, 3, 4, 5);
        // A difference of 1e-14 at 1.0 is treated as equal, so neither this call nor the repeated
        // set() sends a signal.
        ellipse.setCx(1.0 + 1e-14);
        QCOMPARE(counts(), (QVector<int> {1, 1, 1, 1, 1}));
        ellipse.set(1, 2, 3, 4, 6);
        QCOMPARE(counts(), (QVector<int> {1, 1, 1, 1, 2}));

        Ellipse other;
        other.set(1, 7, 3, 4, 6);
        // Only cy differs between the two, 2 against 7, so only its count rises.
        ellipse.assign(&other);
        QCOMPARE(counts(), (QVector<int> {1, 2, 1, 1, 2}));
        QCOMPARE(ellipse.cy(), 7.0);

        // 0 equals only 0: a tiny value still counts as a change.
        ellipse.setCx(0.0);
        ellipse.setCx(1e-300);
        // cx had one change before this: 1 to 0 makes two, and 0 to 1e-300 makes three.
        QCOMPARE(cx.count(), 3);
        // The first reset changes all five values, so each count rises by one; the second finds
        // nothing left to change.
        ellipse.reset();
        QCOMPARE(counts(), (QVector<int> {4, 3, 2, 2, 3}));
        ellipse.reset();
        QCOMPARE(counts(), (QVector<int> {4, 3, 2, 2, 3}));
    }

    // set() stores and announces one value at a time. When cxChanged arrives, cy still reads 0,
    // and it reads 2 only by the time of cyChanged. A handler that needs the whole new ellipse has
    // to wait for thetaChanged, the last of those recorded.
    void ellipseSignalsInOrder()
    {
        Ellipse ellipse;
        QStringList seen;
        connect(&ellipse, &Ellipse::cxChanged, this,
            [&] { seen << QStringLiteral("cx %1").arg(ellipse.cy()); });
        connect(&ellipse, &Ellipse::cyChanged, this,
            [&] { seen << QStringLiteral("cy %1").arg(ellipse.cy()); });
        connect(&ellipse, &Ellipse::thetaChanged, this, [&] { seen << QStringLiteral("theta"); });
        ellipse.set(1, 2, 3, 4, 5);
        QCOMPARE(seen, (QStringList {"cx 0", "cy 2", "theta"}));
    }

    void ellipseGeometry()
    {
        Ellipse ellipse;
        // An axis of 0 is enough to make the ellipse null, even with a centre and the other axis
        // set.
        ellipse.set(100, 100, 10, 0, 0);
        QVERIFY(ellipse.isNull());
        QCOMPARE(ellipse.radius(), 0.0);
        ellipse.set(100, 100, 10, 6, 0);
        QVERIFY(!ellipse.isNull());
        // With axes 10 and 6 the radius is 6, not their mean of 8.
        QCOMPARE(ellipse.radius(), 6.0);

        // A centre is inside from 1 up to, but not including, the width or height: for 640 by 480,
        // x = 1 and x = 639.9 are in, while 0.5 and 640 are out.
        const QVector<QPair<QPointF, bool>> centres = {{{0.5, 100}, true}, {{640, 100}, true},
            {{100, 480}, true}, {{100, 0.99}, true}, {{1, 1}, false}, {{639.9, 479.9}, false}};
        for (const auto& centre : centres) {
            ellipse.set(centre.first.x(), centre.first.y(), 10, 6, 0);
            QVERIFY2(ellipse.notIn(640, 480) == centre.second, qPrintable(ellipse.toString()));
        }
    }

    void ellipseInvokableByName()
    {
        Ellipse ellipse;
        Ellipse source;
        source.set(5, 6, 7, 8, 0.5);
        const Ellipse* constSource = &source;
        // invokeMethod() matches the argument's type by its name and returns false if no method
        // fits, so the const in Q_ARG is part of what is tested.
        QVERIFY(QMetaObject::invokeMethod(&ellipse, "assign", Q_ARG(const Ellipse*, constSource)));
        QCOMPARE(ellipse.toString(), source.toString());
        // Called with the text alone, so the form without a splitter must be reachable by name
        // too, and it must split at "|".
        QVERIFY(QMetaObject::invokeMethod(&ellipse, "fromString", Q_ARG(QString, "1|2|3|4|5")));
        QCOMPARE(ellipse.axisB(), 4.0);
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestSharedTypes)
#include "tst_sharedtypes.moc"

/*
 * Checks the parameter value object and its list model without a GUI: clamping, change reports,
 * captions, roles, refreshes, name lookup and the text form. The model tests fill a model of their
 * own through setValues, then read it back by role, by row and by name, with signal spies attached
 * after the filling so that only later changes are counted. Tests with a matching "_data" function
 * run once per row it adds. The one state outside a test's own objects is the application's
 * translator, which is installed and removed within a single test.
 */
#include "device/deviceparameter.h"
#include "device/deviceparametersmodel.h"
#include "device/zelemulator.h"

#include "testsupport.h"

#include <QSignalSpy>

namespace {
// Bounds left out stay invalid QVariants, which the model takes as no range. The description is
// empty, so such a parameter is captioned by its name.
DeviceParameterData integer(const QString& name, int value, QVariant min = QVariant(),
    QVariant max = QVariant(), bool readOnly = false)
{
    return {DeviceParameter::Integer, name, QString(), value, min, max, readOnly};
}
} // namespace

class TestDeviceParameters : public QObject
{
    Q_OBJECT

private slots:
    void clamping_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("current");
        QTest::addColumn<QVariant>("min");
        QTest::addColumn<QVariant>("max");
        QTest::addColumn<QVariant>("proposed");
        QTest::addColumn<bool>("changes");
        QTest::addColumn<QVariant>("stored");

        const int i = DeviceParameter::Integer;
        const int f = DeviceParameter::Float;
        const int s = DeviceParameter::String;
        QTest::newRow("above max") << i << QVariant(10) << QVariant(0) << QVariant(255)
                                   << QVariant(300) << true << QVariant(255);
        QTest::newRow("below min") << i << QVariant(10) << QVariant(0) << QVariant(255)
                                   << QVariant(-5) << true << QVariant(0);
        // The expected 50 fixes the order of the bounds: 30 is first cut to the maximum 20, then
        // raised to the minimum 50. Applying the minimum first would end at 20.
        QTest::newRow("crossed range: min wins")
            << i << QVariant(10) << QVariant(50) << QVariant(20) << QVariant(30) << true
            << QVariant(50);
        // Two zero bounds count as absent. Taken literally, they would force the 1000 to 0.
        QTest::newRow("0..0 is no range") << i << QVariant(10) << QVariant(0) << QVariant(0)
                                          << QVariant(1000) << true << QVariant(1000);
        QTest::newRow("no range") << i << QVariant(10) << QVariant() << QVariant() << QVariant(1000)
                                  << true << QVariant(1000);
        QTest::newRow("same value") << i << QVariant(10) << QVariant(0) << QVariant(255)
                                    << QVariant(10) << false << QVariant(10);
        // The comparison has to use the clamped value: 900 becomes 255, which is already held, so
        // no change may be reported.
        QTest::newRow("clamps onto the held value")
            << i << QVariant(255) << QVariant(0) << QVariant(255) << QVariant(900) << false
            << QVariant(255);
        // In doubles 0.1 + 0.2 is slightly above 0.3, so an exact comparison would report a change
        // here.
        QTest::newRow("float fuzzy equal") << f << QVariant(0.3) << QVariant() << QVariant()
                                           << QVariant(0.1 + 0.2) << false << QVariant(0.3);
        // The tolerance has to be relative to the values: with a fixed one, 1e-300 would pass for
        // zero and the write would be lost.
        QTest::newRow("float 0 differs from tiny") << f << QVariant(0.0) << QVariant() << QVariant()
                                                   << QVariant(1e-300) << true << QVariant(1e-300);
        QTest::newRow("float range") << f << QVariant(1.0) << QVariant(0.0) << QVariant(2.0)
                                     << QVariant(2.5) << true << QVariant(2.0);
        // The bounds 1 and 9 are there to show that a text value is stored without regard to them.
        QTest::newRow("text") << s << QVariant(QStringLiteral("a")) << QVariant(1) << QVariant(9)
                              << QVariant(QStringLiteral("b")) << true
                              << QVariant(QStringLiteral("b"));
    }

    // The model's setData and the device's writes share these rules.
    void clamping()
    {
        QFETCH(int, type);
        QFETCH(QVariant, current);
        QFETCH(QVariant, min);
        QFETCH(QVariant, max);
        QFETCH(QVariant, proposed);
        QFETCH(bool, changes);
        QFETCH(QVariant, stored);

        DeviceParametersModel model;
        model.setValues(DeviceParameterList {{DeviceParameter::Type(type), QStringLiteral("p"),
            QString(), current, min, max, false}});
        DeviceParameter* p = model.parameter(0);
        // Asked before setData, because afterwards the held value would already be the stored one
        // and the answer would change.
        QCOMPARE(p->notEqual(proposed), changes);

        QSignalSpy valueSpy(p, &DeviceParameter::valueChanged);
        QSignalSpy dataSpy(&model, &QAbstractItemModel::dataChanged);
        // The return value tells a real change from a write without effect, so it is false for the
        // rows that leave the value as it was.
        QCOMPARE(
            model.setData(model.index(0), proposed, DeviceParametersModel::ValueRole), changes);
        QCOMPARE(p->value(), stored);
        QCOMPARE(dataSpy.count(), changes ? 1 : 0);
        QCOMPARE(valueSpy.count(), changes ? 1 : 0);
        if (changes) {
            // The third argument of dataChanged is the list of roles. The comparison includes
            // their order, so reordering them in the model breaks this test.
            const auto roles = dataSpy.at(0).at(2).value<QVector<int>>();
            QCOMPARE(roles,
                (QVector<int> {Qt::EditRole, Qt::DisplayRole, DeviceParametersModel::ValueRole}));
        }
    }

    // The device makes its parameters before the user picks a language (the login window):
    // their captions are in the language in force when they are shown.
    void captionsFollowTheLanguage()
    {
        ZelEmulator emulator;
        // The parameters are copied out as plain data and put in the model before the translator
        // exists. German captions can then only come from translating at the time of reading.
        DeviceParameterList parameters;
        for (const DeviceParameter* p : emulator.parameters())
            parameters.append(p->data());
        DeviceParametersModel model;
        model.setValues(parameters);
        // Reads the captions afresh at each call, so the same filled model can be asked before and
        // during the translation.
        const auto captions = [&model] {
            QStringList texts;
            for (int row = 0; row < model.count(); ++row)
                texts << model.data(model.index(row), DeviceParametersModel::DescriptionRole)
                             .toString();
            return texts;
        };
        QCOMPARE(captions(), (QStringList {"Battery", "Fan on", "Fan timeout"}));
        TestSupport::TestLanguage german(
            {{"DeviceParameter/Battery", "Akku"}, {"DeviceParameter/Fan on", "Lüfter an"},
                {"DeviceParameter/Fan timeout", "Lüfter-Nachlaufzeit"}});
        QCoreApplication::installTranslator(&german);
        const QStringList shown = captions();
        // Removed before the comparison, because a failing QCOMPARE leaves the function at once
        // and would skip a removal placed after it.
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(shown, (QStringList {"Akku", "Lüfter an", "Lüfter-Nachlaufzeit"}));
    }

    void rolesAndFlags()
    {
        DeviceParametersModel model;
        model.setValues(DeviceParameterList {integer(QStringLiteral("battery"), 50, 0, 100, true),
            {DeviceParameter::Float, QStringLiteral("gain"), QStringLiteral("Gain"), 1.5, 0.0, 4.0,
                false}});
        QCOMPARE(model.count(), 2);
        // 263 is Qt::UserRole + 7, as UserRole is 256. Fixing the number here catches a shift of
        // the role values; 264, one further, is asked for below and must yield nothing.
        QCOMPARE(model.roleNames().value(263), QByteArray("readonly"));
        const QModelIndex battery = model.index(0);
        const QModelIndex gain = model.index(1);
        QCOMPARE(model.data(battery, DeviceParametersModel::TypeRole), QVariant(1));
        QCOMPARE(model.data(battery, DeviceParametersModel::DescriptionRole),
            QVariant(QStringLiteral("battery"))); // empty description shows the name
        QCOMPARE(model.data(gain, DeviceParametersModel::DescriptionRole),
            QVariant(QStringLiteral("Gain")));
        QCOMPARE(model.data(gain, DeviceParametersModel::MaxRole), QVariant(4.0));
        QCOMPARE(model.data(battery, DeviceParametersModel::ReadOnlyRole), QVariant(true));
        // The value is had through ValueRole alone: DisplayRole yields an invalid QVariant,
        // although dataChanged lists it among the roles.
        QVERIFY(!model.data(gain, Qt::DisplayRole).isValid());
        QVERIFY(!model.data(gain, Qt::UserRole + 8).isValid());
        // Both an invalid index and row 2 of a two-row model have to give an invalid QVariant
        // instead of reaching past the list.
        QVERIFY(!model.data(QModelIndex(), DeviceParametersModel::NameRole).isValid());
        QVERIFY(!model.data(model.index(2), DeviceParametersModel::NameRole).isValid());
        // "gain" is writable, so the refusal is due to the role: setData takes ValueRole, not
        // EditRole.
        QVERIFY(!model.setData(gain, 2.0, Qt::EditRole));

        QVERIFY(!(model.flags(battery) & Qt::ItemIsEditable));
        QVERIFY(model.flags(gain) & Qt::ItemIsEditable);
        QCOMPARE(model.flags(QModelIndex()), Qt::ItemIsEnabled);

        // The map's keys come sorted, so this order says nothing about the rows. The writable map
        // leaves out the read-only "battery".
        QCOMPARE(model.getValues().keys(), (QStringList {"battery", "gain"}));
        QCOMPARE(model.getWritableValues().keys(), QStringList {"gain"});
        QVERIFY(model.parameterExists(QStringLiteral("gain")));
        // An unknown name gives an invalid QVariant and a row out of range a null pointer, so
        // callers can test for either.
        QVERIFY(!model.parameter(QStringLiteral("none")).isValid());
        QCOMPARE(model.parameter(-1), nullptr);
    }

    void refreshKeepsRowsWhenNamesMatch()
    {
        DeviceParametersModel model;
        model.setValues(DeviceParameterList {
            integer(QStringLiteral("a"), 1, 0, 10), integer(QStringLiteral("B"), 2, 0, 10)});
        DeviceParameter* a = model.parameter(0);
        QSignalSpy resetSpy(&model, &QAbstractItemModel::modelReset);
        QSignalSpy countSpy(&model, &DeviceParametersModel::countChanged);
        QSignalSpy dataSpy(&model, &QAbstractItemModel::dataChanged);

        // Same names in another order, a new range: values only, the old range stays.
        model.setValues(DeviceParameterList {
            integer(QStringLiteral("B"), 2, 0, 10), integer(QStringLiteral("a"), 7, 0, 100)});
        // Values are matched by name, not by position: "a" goes from 1 to 7 in row 0 though it
        // came second. "B" keeps its 2, which is why a single dataChanged is expected.
        QCOMPARE(resetSpy.count(), 0);
        // The same object stays in the row, so a pointer taken before a refresh with matching
        // names remains usable.
        QCOMPARE(model.parameter(0), a);
        QCOMPARE(a->value(), QVariant(7));
        QCOMPARE(a->max(), QVariant(10));
        QCOMPARE(dataSpy.count(), 1);

        // A different set of names rebuilds the rows: one reset, and one countChanged as the count
        // goes from 2 to 1. The clear below adds the second.
        model.setValues(DeviceParameterList {integer(QStringLiteral("a"), 1)});
        QCOMPARE(resetSpy.count(), 1);
        QCOMPARE(countSpy.count(), 1);
        QCOMPARE(model.count(), 1);

        model.clear();
        QCOMPARE(model.count(), 0);
        QCOMPARE(countSpy.count(), 2);
    }

    void duplicateNames()
    {
        DeviceParametersModel model;
        model.setValues(
            DeviceParameterList {integer(QStringLiteral("x"), 1), integer(QStringLiteral("x"), 2)});
        // With a repeated name, reading by name finds the first row, while the map ends up with
        // the last, since a later entry replaces the earlier one under the same key.
        QCOMPARE(model.parameter(QStringLiteral("x")), QVariant(1));
        QCOMPARE(model.getValues().value(QStringLiteral("x")), QVariant(2));
        // Writing by name reaches each row of that name, and so does the map overload of setValues
        // below, so the two rows end up equal.
        model.setParameter(QStringLiteral("x"), 5);
        QCOMPARE(model.parameter(0)->value(), QVariant(5));
        QCOMPARE(model.parameter(1)->value(), QVariant(5));
        model.setValues(QVariantMap {{QStringLiteral("x"), 6}});
        QCOMPARE(model.parameter(1)->value(), QVariant(6));
    }

    void toText_data()
    {
        QTest::addColumn<QVariant>("min");
        QTest::addColumn<QVariant>("max");
        QTest::addColumn<QString>("text");
        // The text shows a range when both bounds are given. One missing bound drops it
        // altogether, while 0 and 0 are printed even though clamping treats them as no range.
        QTest::newRow("range") << QVariant(0) << QVariant(255)
                               << QStringLiteral("gain (int): 10 (0, 255)");
        QTest::newRow("null max") << QVariant(0) << QVariant() << QStringLiteral("gain (int): 10");
        QTest::newRow("0, 0") << QVariant(0) << QVariant(0)
                              << QStringLiteral("gain (int): 10 (0, 0)");
    }

    void toText()
    {
        QFETCH(QVariant, min);
        QFETCH(QVariant, max);
        QFETCH(QString, text);
        DeviceParameter p(
            DeviceParameter::Integer, QStringLiteral("gain"), QString(), 10, min, max, false);
        QCOMPARE(p.toString(), text);
    }
};

// The class has Q_OBJECT and is declared in a source file, so the generated moc code has to be
// included after it.
GLIMORA_TEST_GUILESS_MAIN(TestDeviceParameters)
#include "tst_deviceparameters.moc"

/*
 * Checks where a camera's calibration parameters come from and where they are kept. setType()
 * takes the model's defaults and lays the values stored in that camera's settings group over them,
 * setParams() lays the service's values on top, and save() writes the set back to the group. The
 * tests share the one AppConfig instance, so init() empties it before each test function and data
 * row; a group left behind would be read as a camera's own values. Another part feeds
 * outsideRange() with values at and beyond the limits, once by way of the service and once by way
 * of the settings.
 */
#include "app/appconfig.h"
#include "app/utils.h"
#include "device/calibrationdata.h"

#include "testsupport.h"

namespace {
// setType() forms the settings group from this section, the model's name and the chip id, as in
// calibration_GLIMORA3_C0FFEE.
const QString Section = QStringLiteral("calibration");
const QString Chip = QStringLiteral("C0FFEE");

void store(const QString& group, const QString& key, const QVariant& value)
{
    AppConfig::instance()->setValue(group + QLatin1Char('/') + key, value);
}

// A key that was never written gives an invalid QVariant, which sets it apart from a stored 0.
QVariant stored(const QString& group, const QString& key)
{
    return AppConfig::instance()->value(group + QLatin1Char('/') + key);
}
} // namespace

// The per-camera parameter sets of the calibration.
class TestCalibrationData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AppConfig::instance()->load(getSettingsFileName()); }

    void init()
    {
        // The names are copied into a list first, because the loop removes the groups it walks
        // over.
        const QStringList groups = AppConfig::instance()->childGroups();
        for (const QString& group : groups)
            AppConfig::instance()->remove(group);
    }

    // An unknown model falls back to the family with pulseK 500, where GLIMORA3 has 75. Models can
    // differ in single values as well: delayTime is 5000 for GLIMORA and 1000 for GLIMORA2.
    void familyDefaults_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("first generation delay")
            << int(DeviceType::GLIMORA) << "delayTime" << QVariant(5000);
        QTest::newRow("second generation delay")
            << int(DeviceType::GLIMORA2) << "delayTime" << QVariant(1000);
        QTest::newRow("unknown model is the other family")
            << int(DeviceType::UNKNOWN) << "pulseK" << QVariant(500);
        QTest::newRow("third generation pulse")
            << int(DeviceType::GLIMORA3) << "pulseK" << QVariant(75);
        QTest::newRow("emulator is third generation")
            << int(DeviceType::EMULATOR) << "powerDelta" << QVariant(15);
        QTest::newRow("later model is third generation")
            << int(DeviceType::QUOR) << "startBlackLevel" << QVariant(140);
        QTest::newRow("first generation band")
            << int(DeviceType::GLIMORA) << "highAreaBound" << QVariant(14000);
        QTest::newRow("real step") << int(DeviceType::PIXO) << "blackLevelStep" << QVariant(1.3);
        QTest::newRow("real step of the others")
            << int(DeviceType::GLIMORA2) << "contrastStep" << QVariant(1.3);
    }

    void familyDefaults()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        CalibrationData data;
        data.setType(DeviceType::Type(type), Chip, Section);
        // Holds the bytes for as long as the readers need them, since they are given a bare
        // character pointer.
        const QByteArray key = name.toLatin1();
        // The type of the expected value picks the reader, so a row has to give 1.3 as a real and
        // 5000 as an integer.
        if (value.type() == QVariant::Double)
            QCOMPARE(data.dParam(key.constData()), value.toDouble());
        else
            QCOMPARE(data.iParam(key.constData()), value.toInt());
    }

    void precedence()
    {
        const QString group = QStringLiteral("calibration_GLIMORA3_") + Chip;
        store(group, QStringLiteral("numImages"), 7);
        store(group, QStringLiteral("contrastStep"), 0.75);
        CalibrationData data;
        data.setType(DeviceType::GLIMORA3, Chip, Section);
        QCOMPARE(data.groupName(), group);
        QCOMPARE(data.iParam("numImages"), 7);
        QCOMPARE(data.dParam("contrastStep"), 0.75);
        // Nothing stored under this name, so the model's default shows through beside the two
        // stored values.
        QCOMPARE(data.iParam("delay"), 18);

        // The service's values win until the next setType; its unknown names are dropped.
        data.setParams({{QStringLiteral("numImages"), 9}, {QStringLiteral("pulseK"), "80"},
            {QStringLiteral("foreign"), 3}});
        QCOMPARE(data.iParam("numImages"), 9);
        // The text "80" reads as the number 80, so numbers may arrive from the service as strings.
        QCOMPARE(data.iParam("pulseK"), 80);
        // QObject::setProperty() creates a dynamic property for an undeclared name; the invalid
        // result shows that this did not happen here.
        QVERIFY(!data.property("foreign").isValid());
        // The same camera chosen again: 9 and 80 are gone, the stored 7 and the default 75 are
        // back.
        data.setType(DeviceType::GLIMORA3, Chip, Section);
        QCOMPARE(data.iParam("numImages"), 7);
        QCOMPARE(data.iParam("pulseK"), 75);
    }

    void saveWritesOnlyTheCamerasOwnGroup()
    {
        CalibrationData data;
        // Before setType() there is no camera and no group to write to, so saving has to leave the
        // settings empty.
        data.save();
        QVERIFY(AppConfig::instance()->childGroups().isEmpty());

        data.setType(DeviceType::GLIMORA2, Chip, Section);
        data.setParams({{QStringLiteral("numImages"), 6}, {QStringLiteral("foreign"), 1}});
        data.save();
        const QString group = QStringLiteral("calibration_GLIMORA2_") + Chip;
        QCOMPARE(stored(group, QStringLiteral("numImages")).toInt(), 6);
        QCOMPARE(AppConfig::instance()->childGroups(), QStringList({group}));

        // Another camera: nothing of the first one's service values travels along.
        data.setType(DeviceType::GLIMORA2, QStringLiteral("BEEF"), Section);
        // The 6 belongs to the first chip; BEEF has no stored group yet and starts from the
        // default of 4.
        QCOMPARE(data.iParam("numImages"), 4);
        data.save();
        const QString other = QStringLiteral("calibration_GLIMORA2_BEEF");
        QCOMPARE(stored(other, QStringLiteral("numImages")).toInt(), 4);
        QVERIFY(!stored(other, QStringLiteral("foreign")).isValid());

        // Read back: a saved value becomes the camera's own.
        CalibrationData again;
        // This object shares nothing with the first one but the settings, so the 6 has to come
        // from the saved group.
        again.setType(DeviceType::GLIMORA2, Chip, Section);
        QCOMPARE(again.iParam("numImages"), 6);
    }

    // The group name holds the model as well as the chip id, so one chip id under two models keeps
    // two sets: 11 stays with GLIMORA2 while GLIMORA3 saves its default of 4.
    void sameChipTwoModels()
    {
        CalibrationData data;
        data.setType(DeviceType::GLIMORA2, Chip, Section);
        data.setParam("numImages", 11);
        data.save();
        data.setType(DeviceType::GLIMORA3, Chip, Section);
        QCOMPARE(data.iParam("numImages"), 4);
        data.save();
        QCOMPARE(stored(QStringLiteral("calibration_GLIMORA2_") + Chip, "numImages").toInt(), 11);
        QCOMPARE(stored(QStringLiteral("calibration_GLIMORA3_") + Chip, "numImages").toInt(), 4);
    }

    // Every model's defaults are usable; a value no camera can use is named, whether the
    // camera's settings group or the service brought it.
    void valuesNoCameraCanUse_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("usable");
        QTest::newRow("defaults") << QString() << QVariant() << true;
        QTest::newRow("contrast step") << "contrastStep" << QVariant(1.1) << true;
        QTest::newRow("contrast step 0") << "contrastStep" << QVariant(0.0) << false;
        QTest::newRow("black-level step 0") << "blackLevelStep" << QVariant(0) << false;
        // Being above zero is not enough for a step: corrections are divided by it, and a
        // difference of 1 divided by 1e-300 is far outside the integers.
        QTest::newRow("tiny step") << "blackLevelStepContrast" << QVariant(1e-300) << false;
        QTest::newRow("negative step") << "contrastStep" << QVariant(-1.3) << false;
        QTest::newRow("step not a number") << "contrastStep" << QVariant(qQNaN()) << false;
        QTest::newRow("no frames") << "numImages" << QVariant(0) << false;
        // 2147483647 is the largest int, so adding even 1 to it in int arithmetic would overflow.
        QTest::newRow("delay at the limit") << "delayTime" << QVariant(2147483647) << false;
        QTest::newRow("delay as text") << "delayTime" << QVariant("5000") << true;
        QTest::newRow("delay no number") << "delayTime" << QVariant("soon") << false;
        QTest::newRow("power delta at the limit") << "powerDelta" << QVariant(2147483647) << false;
        QTest::newRow("negative power delta") << "powerDelta" << QVariant(-15) << true;
        QTest::newRow("spectrum target below 0") << "spectrumMin" << QVariant(-2147483647) << false;
        QTest::newRow("area band at the limit") << "highAreaBound" << QVariant(2147483647) << false;
        QTest::newRow("power beyond the camera") << "highPowerLevel" << QVariant(70000) << false;
        // A pulseK of 0 passes the range check; powerStep() answers Stuck for it instead of
        // dividing.
        QTest::newRow("no area factor") << "pulseK" << QVariant(0) << true;
    }

    void valuesNoCameraCanUse()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        QFETCH(bool, usable);
        const QString group = QStringLiteral("calibration_GLIMORA3_") + Chip;
        // The row's value is not stored yet, so the models are checked with their bare defaults.
        // outsideRange() returns an empty string for a usable set, otherwise the name of the
        // parameter at fault.
        for (const DeviceType::Type type : {DeviceType::GLIMORA, DeviceType::GLIMORA2,
                 DeviceType::GLIMORA3, DeviceType::EMULATOR, DeviceType::UNKNOWN}) {
            CalibrationData defaults;
            defaults.setType(type, Chip, Section);
            QCOMPARE(defaults.outsideRange(), QString());
        }
        if (name.isEmpty())
            return;

        CalibrationData fromService;
        fromService.setType(DeviceType::GLIMORA3, Chip, Section);
        fromService.setParams({{name, value}});
        QCOMPARE(fromService.outsideRange(), usable ? QString() : name);

        // The settings hold numbers as texts; a value that is no number there reads as the
        // default.
        if (value.type() == QVariant::String && value.toString().toDouble() == 0)
            return;
        // The text "5000" converts to a number and is checked like the numeric rows; "soon"
        // converts to 0 and has returned above.
        store(group, name, value);
        CalibrationData fromSettings;
        fromSettings.setType(DeviceType::GLIMORA3, Chip, Section);
        QCOMPARE(fromSettings.outsideRange(), usable ? QString() : name);
    }

    void readers()
    {
        CalibrationData data;
        // Without setType() no defaults are loaded, and a missing value reads as 0.
        QCOMPARE(data.iParam("numImages"), 0);
        data.setParam("numImages", 12);
        QCOMPARE(data.dParam("numImages"), 12.0);
        // Text that is no number reads as 0 through both readers.
        data.setParam("numImages", QStringLiteral("many"));
        QCOMPARE(data.iParam("numImages"), 0);
        QCOMPARE(data.dParam("numImages"), 0.0);
        // Pins the number of parameters, so adding or dropping one has to be matched here.
        QCOMPARE(CalibrationData::parameterNames().size(), 24);
    }
};

// The test class is declared in a source file, so its moc output has to be included after it.
GLIMORA_TEST_GUILESS_MAIN(TestCalibrationData)
#include "tst_calibrationdata.moc"

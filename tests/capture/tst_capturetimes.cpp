/*
 * Checks how the timing values of a session come about from three sources: stored settings first,
 * then account options, then built-in defaults. Both inputs live in process-wide singletons, so
 * the tests rewrite the stored keys before they create a CaptureTimes object. Loading reads the
 * values, and applying a camera generation afterwards selects the delay and wait pair that counts.
 * The number of skip points is derived as skip time divided by capture delay, so it has to follow
 * a change of either.
 */
#include "app/appconfig.h"
#include "app/utils.h"
#include "capture/capturetimes.h"
#include "server/userdata.h"

#include "testsupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using Settings = QMap<QString, int>;

namespace {
// The stored keys of the timing settings.
const QStringList Keys {QStringLiteral("numSkipTime"), QStringLiteral("captureDelayTimeGM1"),
    QStringLiteral("energyWaitTimeGM1"), QStringLiteral("energyWaitTimeGM2"),
    QStringLiteral("captureDelayTimeGM2"), QStringLiteral("numSkipPreviewPointsEnvironment"),
    QStringLiteral("oneFingerMinImages")};

// Removes the known keys before writing, since a key left by an earlier row would override the
// default that the next row expects. An empty map therefore means that nothing is stored.
void store(const Settings& settings)
{
    AppConfig* config = AppConfig::instance();
    for (const QString& key : Keys)
        config->remove(QStringLiteral("captimes/") + key);
    for (auto it = settings.constBegin(); it != settings.constEnd(); ++it)
        config->setValue(QStringLiteral("captimes/") + it.key(), it.value());
}

// Wraps the options in the functions/scan nesting that the account parser is given. An empty
// object stands for an account without scan options.
void useAccount(const QJsonObject& scanOptions)
{
    UserData::instance()->parseFunctions(QJsonObject {
        {QStringLiteral("functions"), QJsonObject {{QStringLiteral("scan"), scanOptions}}}});
}
} // namespace

// The timing values of a session: construction, the stored settings with their bounds, the
// pair of the connected camera generation and the derived skip frames.
class TestCaptureTimes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AppConfig::instance()->load(getSettingsFileName()); }

    // The rows cover the order of precedence, the bounds and both generations. Skip points are
    // never an input; each expected count follows from the skip time and delay in the same row.
    void loading_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<QJsonObject>("account");
        QTest::addColumn<int>("generation");
        QTest::addColumn<QList<int>>("expected"); // delay, wait, skip time, skip points, images

        // 180000 / 5000 = 36 skip points.
        QTest::newRow("nothing stored, no account options")
            << Settings() << QJsonObject() << 1 << QList<int>({5000, 5000, 180000, 36, 4});
        // The same skip time with the shorter delay of this generation gives 180000 / 1000 = 180
        // points, and the wait is 0.
        QTest::newRow("other generations: no wait between fingers")
            << Settings() << QJsonObject() << 2 << QList<int>({1000, 0, 180000, 180, 4});
        // Taken literally, 0 would make the division for the skip points impossible.
        QTest::newRow("stored interval of 0 reads as the default")
            << Settings({{QStringLiteral("captureDelayTimeGM1"), 0}}) << QJsonObject() << 1
            << QList<int>({5000, 5000, 180000, 36, 4});
        QTest::newRow("stored skip time") << Settings(
            {{QStringLiteral("numSkipTime"), 60000}, {QStringLiteral("captureDelayTimeGM1"), 5000}})
                                          << QJsonObject() << 1
                                          << QList<int>({5000, 5000, 60000, 12, 4});
        QTest::newRow("negative wait reads as none")
            << Settings({{QStringLiteral("energyWaitTimeGM2"), -5}}) << QJsonObject() << 2
            << QList<int>({1000, 0, 180000, 180, 4});
        // The account's skip time replaces the built-in 180000, so the points drop to 30000 / 5000
        // = 6.
        QTest::newRow("account options are the defaults")
            << Settings()
            << QJsonObject({{QStringLiteral("environment_skip_time"), 30000},
                   {QStringLiteral("one_finger_min_images"), 7}})
            << 1 << QList<int>({5000, 5000, 30000, 6, 7});
        // Both sources set the same two values; 20000 / 1000 = 20 points shows that the derived
        // count uses the stored time as well.
        QTest::newRow("stored values win over the account")
            << Settings({{QStringLiteral("numSkipTime"), 20000},
                   {QStringLiteral("oneFingerMinImages"), 2}})
            << QJsonObject({{QStringLiteral("environment_skip_time"), 30000},
                   {QStringLiteral("one_finger_min_images"), 7}})
            << 2 << QList<int>({1000, 0, 20000, 20, 2});
    }

    void loading()
    {
        QFETCH(Settings, settings);
        QFETCH(QJsonObject, account);
        QFETCH(int, generation);
        QFETCH(QList<int>, expected);
        store(settings);
        useAccount(account);
        CaptureTimes times;
        times.loadFromConfig();
        // Has to follow loading, because it picks the delay and wait from the values just loaded
        // for that generation.
        times.applyDefaults(generation);
        // The extra parentheses keep the commas of the list from being read as separate macro
        // arguments.
        QCOMPARE((QList<int> {times.captureDelayTime(), times.energyWaitTime(), times.numSkipTime(),
                     times.numSkipPoints(), times.oneFingerMinImages()}),
            expected);
    }

    void saveAndLoadAgain()
    {
        store(Settings());
        useAccount(QJsonObject());
        CaptureTimes times;
        times.loadFromConfig();
        // Sets the second generation's own value, not the current delay, so it takes effect only
        // when generation 2 is applied below.
        times.setCaptureDelayTimeGM2(2000);
        times.setNumSkipTime(90000);
        times.setOneFingerMinImages(9);
        times.saveToConfig();

        // A fresh object can know these values only through the configuration, which proves the
        // save. The points are not stored as such but come out as 90000 / 2000 = 45.
        CaptureTimes again;
        again.loadFromConfig();
        again.applyDefaults(2);
        QCOMPARE(again.captureDelayTime(), 2000);
        QCOMPARE(again.numSkipTime(), 90000);
        QCOMPARE(again.numSkipPoints(), 45);
        QCOMPARE(again.oneFingerMinImages(), 9);
    }

    void intervalChanges()
    {
        // Clears what the save test left behind; the counts below need the default skip time of
        // 180000.
        store(Settings());
        CaptureTimes times;
        times.loadFromConfig();
        QSignalSpy delay(&times, &CaptureTimes::captureDelayTimeChanged);
        QSignalSpy points(&times, &CaptureTimes::numSkipPointsChanged);
        // Loading already left the delay at 5000, so setting it again must emit nothing.
        times.setCaptureDelayTime(5000);
        QCOMPARE(delay.count(), 0);
        QCOMPARE(points.count(), 0);
        // A real change signals once and updates the derived count: 180000 / 3000 = 60.
        times.setCaptureDelayTime(3000);
        QCOMPARE(delay.count(), 1);
        QCOMPARE(times.numSkipPoints(), 60);
        // An interval of 0 would divide by zero.
        times.setCaptureDelayTime(0);
        // The setter raises 0 to 1, the smallest usable interval, so the points equal the whole
        // skip time.
        QCOMPARE(times.captureDelayTime(), 1);
        QCOMPARE(times.numSkipPoints(), 180000);
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestCaptureTimes)
#include "tst_capturetimes.moc"

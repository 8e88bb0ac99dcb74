/*
 * Runs whole calibrations on the emulated camera and judges them by what comes out: the complete
 * and error signals, the state in which the run stopped, the uploads, the stored dates and the
 * offline session file. Online runs talk to a fake service that answers from queued replies,
 * offline runs take their parameters from the settings. The functions share the singletons for
 * settings, camera and sources as well as the fake service and the cache directory. init() puts
 * back the replies' log, the dates, the ellipse mode and the image processing, but not the
 * emulator's stored parameters, so the order of the tests matters.
 */
#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/deployment.h"
#include "app/ellipse.h"
#include "app/utils.h"
#include "capture/ellipsepossettings.h"
#include "device/calibrator.h"
#include "device/devicecontroller.h"
#include "device/zelhardwareemulator.h"
#include "document/datafile.h"
#include "fakedemo.h"
#include "fakeservice.h"
#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"
#include "server/networkmanager.h"
#include "server/rpcworker.h"

#include "devicethreadidle.h"
#include "testsupport.h"

#include <QDir>
#include <QJsonDocument>
#include <QSignalSpy>

namespace {
const QString Chip = QLatin1String(ZelHardwareEmulator::ChipId);
// The fake service queues replies and records calls under these method names.
const QString ParamsMethod = QStringLiteral("cal_calibrationParams");
const QString UploadMethod = QStringLiteral("cal_setCalibration");
// The same text ends a run with unusable values and one that cannot reach its bands, so the online
// rows also compare the last state to tell the two apart.
const QString CantCalibrate = QStringLiteral("Can't calibrate device.");

// Values that let the emulator's ring pass quickly: short delays, short series, wide bands
// and a spectrum target that any glow meets.
QJsonObject quickValues()
{
    // A spectrumMin of 128 with a delta of 127 accepts lowest levels from 1 to 255, and a width of
    // 0 asks for none. The area bands of 1000..100000 hold the emulator's ring of some 12,000
    // pixels.
    return {{"delayTime", 30}, {"numImages", 3}, {"numImagesFirstCheck", 2},
        {"lowAreaBoundFirst", 1000}, {"highAreaBoundFirst", 100000}, {"lowAreaBound", 1000},
        {"highAreaBound", 100000}, {"spectrumMin", 128}, {"spectrumMinDelta", 127},
        {"spectrumWidth", 0}, {"maxRetriesCount", 2}};
}

// The service's answer carries its verdict beside the values, with 0 for success. The object is
// taken by value, so the caller's set stays without the code.
QJsonObject withCode(QJsonObject values)
{
    values.insert("errorcode", 0);
    return values;
}

// The emulator's parameter set in the settings, as the offline run reads it.
void storeValues(const QJsonObject& values)
{
    // The trailing slash makes the names below keys of the emulator's own group, the one that
    // setType() reads for this model and chip.
    const QString group = QStringLiteral("calibration_EMULATOR_") + Chip + QLatin1Char('/');
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        AppConfig::instance()->setValue(group + it.key(), it.value().toVariant());
}
} // namespace

// The calibration run against the emulator, online with the fake service and offline.
class TestCalibrator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppConfig::instance()->load(getSettingsFileName());
        DebugLogger::instance()->setLogPath(QStringLiteral("logs"));
        // The service has to listen before its address is stored in the next step.
        QVERIFY(m_service.listen());
        AppConfig::instance()->setValue(
            QLatin1String(Deployment::KeyServiceHost), m_service.address());
        ContentSourceManager::instance()->setLoginPass(QStringLiteral("bob"), QStringLiteral("h"));
        // The offline session is expected in this directory, so it has to exist before the first
        // offline run.
        m_cache = TestSupport::homePath() + QStringLiteral("/cache/");
        QVERIFY(QDir().mkpath(m_cache));
        ContentSourceManager::instance()->createDownloadSource(
            m_cache, ContentSourceManager::EXP_DOWNLOAD_SOURCE);
        // The hardware is chosen before this class first asks for the DeviceController, which then
        // has to come up with the emulator.
        AppConfig::instance()->setValue(
            QStringLiteral("device/hardware"), QStringLiteral("Emulator"));
        // The camera connects from the device thread; waiting here keeps the first test from
        // starting without one.
        QTRY_VERIFY(DeviceController::instance()->connected());
    }

    void cleanupTestCase()
    {
        // The singletons are freed here, while the application object still exists, and not left
        // to the end of the process.
        DeviceController::free();
        ContentSourceManager::free();
        NetworkManager::free();
    }

    void init()
    {
        m_service.clearRequests();
        // Zero means never calibrated, so a date found after a run can only be its own.
        Calibrator::setCalibrationDates(Chip, 0, 0);
        EllipsePosSettings* ellipse = DeviceController::instance()->ellipsePosSettings();
        // wrongPosition() switches this off. Putting it back here works even if that test stops at
        // a failed check.
        ellipse->setIsAuto(true);
        // A run that tuned the spectrum leaves the camera's post-processing on.
        DeviceController::instance()->setImageProcessParameters(
            {{"processImage", false}, {"processImageBrightness", 0}, {"processImageContrast", 0}});
        // The camera works in its own thread, and a run that started while it is still busy would
        // meet the leftovers of the test before.
        QTRY_VERIFY(!DeviceController::instance()->busy());
    }

    // The last state tells how far a run came. Runs that end before the camera is used are
    // expected to report VOLTAGE_SERIE.
    void onlineRuns_data()
    {
        QTest::addColumn<QList<FakeReply>>("paramReplies");
        QTest::addColumn<QList<FakeReply>>("uploadReplies");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("uploads");
        QTest::addColumn<int>("lastState");

        const FakeReply quick = FakeReply::ofResult(withCode(quickValues()));
        QTest::newRow("calibrated")
            << QList<FakeReply> {quick} << QList<FakeReply> {FakeReply::ofResult(0)} << true
            << QString() << 1 << int(Calibrator::POWER_RESTORE);
        QTest::newRow("service parameters missing")
            << QList<FakeReply> {FakeReply::ofError(-32000, "down")} << QList<FakeReply>() << false
            << "Error calculating data. Please try again." << 0 << int(Calibrator::VOLTAGE_SERIE);
        // The call itself succeeds here; the nonzero errorcode inside the result makes it a
        // refusal, with the same message as a failed call.
        QTest::newRow("service refuses the parameters")
            << QList<FakeReply> {FakeReply::ofResult(QJsonObject {{"errorcode", 4}})}
            << QList<FakeReply>() << false << "Error calculating data. Please try again." << 0
            << int(Calibrator::VOLTAGE_SERIE);
        QJsonObject unreachable = withCode(quickValues());
        // The ring's 12,000 pixels are far below 50000, so the first check can't reach its band.
        unreachable.insert("lowAreaBoundFirst", 50000);
        unreachable.insert("highAreaBoundFirst", 60000);
        QTest::newRow("band never reached")
            << QList<FakeReply> {FakeReply::ofResult(unreachable)} << QList<FakeReply>() << false
            << CantCalibrate << 0 << int(Calibrator::FIRST_CHECK_POWER_SET);
        QJsonObject unreachableMain = withCode(quickValues());
        // The band of the first check stays wide, so the run passes it and fails one stage later,
        // in the main series.
        unreachableMain.insert("lowAreaBound", 50000);
        unreachableMain.insert("highAreaBound", 60000);
        QTest::newRow("main band never reached")
            << QList<FakeReply> {FakeReply::ofResult(unreachableMain)} << QList<FakeReply>()
            << false << CantCalibrate << 0 << int(Calibrator::MAIN_SERIE);
        QJsonObject darkSpectrum = withCode(quickValues());
        // With a delta of 0 the lowest level would have to be exactly 250.
        darkSpectrum.insert("spectrumMin", 250);
        darkSpectrum.insert("spectrumMinDelta", 0);
        QTest::newRow("spectrum's lowest level never reached")
            << QList<FakeReply> {FakeReply::ofResult(darkSpectrum)} << QList<FakeReply>() << false
            << CantCalibrate << 0 << int(Calibrator::SPECTRUM_SCAN);
        QJsonObject narrowSpectrum = withCode(quickValues());
        // The lowest level still passes with 128 and 127, so the wanted width of 300 is what
        // fails, in the same state as the row above.
        narrowSpectrum.insert("spectrumWidth", 300);
        QTest::newRow("spectrum never wide enough")
            << QList<FakeReply> {FakeReply::ofResult(narrowSpectrum)} << QList<FakeReply>() << false
            << CantCalibrate << 0 << int(Calibrator::SPECTRUM_SCAN);
        // Values no camera can use end the run before the camera hears of them.
        for (const auto& [name, value] : {std::pair<const char*, double> {"contrastStep", 0},
                 {"blackLevelStep", 0}, {"powerDelta", 2147483647}, {"numImages", 0},
                 {"spectrumMin", -2147483647}, {"highPowerLevel", 2147483647}}) {
            // Starts again from the passing set, so the one value replaced below is the reason for
            // the refusal.
            QJsonObject outside = withCode(quickValues());
            outside.insert(QLatin1String(name), value);
            QTest::newRow(qPrintable(QStringLiteral("refused: %1").arg(QLatin1String(name))))
                << QList<FakeReply> {FakeReply::ofResult(outside)} << QList<FakeReply>() << false
                << CantCalibrate << 0 << int(Calibrator::VOLTAGE_SERIE);
        }
        // The upload is answered with 3 where 0 means accepted. The camera's part is done by then,
        // so the state is that of a successful run and one upload is counted.
        QTest::newRow("upload refused")
            << QList<FakeReply> {quick} << QList<FakeReply> {FakeReply::ofResult(3)} << false
            << "Error calculating data. Please try again." << 1 << int(Calibrator::POWER_RESTORE);
    }

    void onlineRuns()
    {
        QFETCH(QList<FakeReply>, paramReplies);
        QFETCH(QList<FakeReply>, uploadReplies);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        QFETCH(int, uploads);
        QFETCH(int, lastState);
        // Replies are queued before the start, as the run asks for its parameters right away. Rows
        // without an upload reply also expect no upload.
        for (const FakeReply& reply : paramReplies)
            m_service.addReply(ParamsMethod, reply);
        for (const FakeReply& reply : uploadReplies)
            m_service.addReply(UploadMethod, reply);

        Calibrator calibrator;
        // The spies are connected before start(), so that no signal of the run is missed.
        QSignalSpy complete(&calibrator, &Calibrator::complete);
        QSignalSpy errors(&calibrator, &Calibrator::error);
        QSignalSpy working(&calibrator, &Calibrator::workingChanged);
        QSignalSpy downloads(&calibrator, &Calibrator::endDownloadParams);
        calibrator.start();
        // A run takes longer than the five seconds that QTRY_COMPARE allows by default.
        QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 1, 30000);
        QCOMPARE(complete.at(0).at(0).toBool(), ok);
        QCOMPARE(errors.count(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(errors.at(0).at(0).toString(), message);
        // The end of the download is reported once whether the parameters came or not.
        QCOMPARE(downloads.count(), 1);
        QCOMPARE(int(calibrator.workState()), lastState);
        // value(0) gives an empty entry if no call was recorded, so the comparison fails instead
        // of reading past the end.
        QCOMPARE(m_service.calls(ParamsMethod).value(0).params.value("chipid").toString(), Chip);
        QVERIFY(!calibrator.working());

        const QList<FakeRequest> sent = m_service.calls(UploadMethod);
        QCOMPARE(sent.size(), uploads);
        // A refused upload was sent as well, so its contents are checked like those of an accepted
        // one.
        if (uploads) {
            const QJsonObject result = sent.at(0).params;
            QCOMPARE(result.value("chipid").toString(), Chip);
            QCOMPARE(result.value("devicetype").toString(), QStringLiteral("EMULATOR"));
            // The emulator's ring covers some 12,000 pixels.
            const double area = result.value("testobjectarea").toString().toDouble();
            QVERIFY2(area > 9000 && area < 15000, qPrintable(QString::number(area)));
            QVERIFY(result.value("calvalue").toString().toDouble() > 0);
            // The loop goes over the keys of the calibrator's own result, so the request may carry
            // further fields beside them.
            for (const QString& key : calibrator.lastResult().keys())
                QCOMPARE(result.value(key), calibrator.lastResult().value(key));
            // Two changes: working goes on at the start and off at the end.
            QCOMPARE(working.count(), 2);
        }
        // Dates only for a calibration the service accepted.
        const bool dated = Calibrator::calibrationDate(Chip, false) != 0;
        QCOMPARE(dated, ok);
        QCOMPARE(Calibrator::needToCalibrate(false, Chip), !ok);
        // An accepted online calibration also sets the date for offline work. The other way round
        // does not hold, see offlineSession().
        QCOMPARE(Calibrator::calibrationDate(Chip, true) != 0, ok);
        // The camera may still be finishing when complete() arrives; the next row should find it
        // idle.
        QTRY_VERIFY(!DeviceController::instance()->busy());
    }

    void wrongPosition()
    {
        // A fixed ellipse far from the middle puts the cylinder out of place on every frame.
        EllipsePosSettings* settings = DeviceController::instance()->ellipsePosSettings();
        // With the automatic mode on, the fixed centre set below would not be used.
        settings->setIsAuto(false);
        // The position rule wants the centre in the middle of the frame; for a frame of 370 x 285
        // the accepted area starts at column 92 and row 71, so 30 and 30 lie outside.
        settings->ellipse()->setCx(30);
        settings->ellipse()->setCy(30);
        m_service.addReply(ParamsMethod, FakeReply::ofResult(withCode(quickValues())));
        Calibrator calibrator;
        QSignalSpy complete(&calibrator, &Calibrator::complete);
        QSignalSpy errors(&calibrator, &Calibrator::error);
        calibrator.start();
        QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 1, 30000);
        QVERIFY(!complete.at(0).at(0).toBool());
        // value(0) on an empty spy gives an empty string, which turns a missing error into a plain
        // mismatch.
        QCOMPARE(errors.value(0).value(0).toString(),
            QStringLiteral("Wrong position of titanium cylinder."));
        QVERIFY(m_service.calls(UploadMethod).isEmpty());
        QCOMPARE(Calibrator::calibrationDate(Chip, false), qint64(0));
    }

    void offlineSession()
    {
        // An offline run has no service to ask, so its values have to be in the settings before it
        // starts.
        storeValues(quickValues());
        Calibrator calibrator;
        calibrator.setOffline(true);
        QSignalSpy complete(&calibrator, &Calibrator::complete);
        QSignalSpy downloads(&calibrator, &Calibrator::downloadParams);
        QSignalSpy uploads(&calibrator, &Calibrator::uploadCalibration);
        calibrator.start();
        QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 1, 30000);
        QVERIFY(complete.at(0).at(0).toBool());
        // The calibrator does not even ask for a download or an upload, and the next check shows
        // that nothing else reached the service either.
        QCOMPARE(downloads.count() + uploads.count(), 0);
        QVERIFY(m_service.requests().isEmpty());

        const QString file = calibrator.lastOfflineFile();
        // The number starts at 0, so this name holds only while the cache has no earlier offline
        // session; tests that create one remove it again.
        QCOMPARE(QFileInfo(file).fileName(), QStringLiteral("off_0.gmd"));
        QCOMPARE(QFileInfo(file).absolutePath(), QFileInfo(m_cache).absolutePath());
        DataFile session;
        QVERIFY(session.load(file));
        QVERIFY(session.isOffline());
        QCOMPARE(session.chipId(), Chip);
        QCOMPARE(session.expType(), ExperimentTypes::CALIBRATION_SCAN);
        const QJsonObject stored
            = QJsonDocument::fromJson(session.offlineDataString().toUtf8()).object();
        // The session carries the whole result as JSON text, and reading it back has to give the
        // same object that an online run would upload.
        QCOMPARE(stored, calibrator.lastResult());
        // Offline work is calibrated for today; online work still asks for a calibration.
        QVERIFY(Calibrator::calibrationDate(Chip, true) != 0);
        QCOMPARE(Calibrator::calibrationDate(Chip, false), qint64(0));
        QVERIFY(!Calibrator::needToCalibrate(true, Chip));
        QVERIFY(Calibrator::needToCalibrate(false, Chip));
        // Frees the name off_0.gmd for a later run.
        QFile::remove(file);
    }

    // A settings group with a value no camera can use calibrates nothing offline either, and
    // the camera keeps its parameters.
    void offlineValuesNoCameraCanUse()
    {
        QJsonObject values = quickValues();
        values.insert("contrastStep", 0);
        values.insert("delayTime", -30);
        storeValues(values);
        DeviceController* camera = DeviceController::instance();
        // Read before the run and compared after it: a refused set must not have changed the
        // power.
        const QVariant power = camera->parameter(QStringLiteral("hi_volt"));
        {
            // The block ends the calibrator's life before the settings are repaired below. Its
            // destructor saves the parameters, and repairing them earlier would let it put the bad
            // ones back.
            Calibrator calibrator;
            calibrator.setOffline(true);
            QSignalSpy complete(&calibrator, &Calibrator::complete);
            QSignalSpy errors(&calibrator, &Calibrator::error);
            calibrator.start();
            QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 1, 30000);
            QVERIFY(!complete.at(0).at(0).toBool());
            QCOMPARE(errors.value(0).value(0).toString(), CantCalibrate);
            QVERIFY(calibrator.lastOfflineFile().isEmpty());
            QCOMPARE(camera->parameter(QStringLiteral("hi_volt")), power);
        }
        // The calibrator wrote its values back on the way out.
        storeValues(quickValues());
        // quickValues() has no contrastStep, so storing it replaces the bad delayTime but leaves
        // the 0 here. Without the removal the following offline runs would be refused too.
        AppConfig::instance()->remove(
            QStringLiteral("calibration_EMULATOR_") + Chip + QStringLiteral("/contrastStep"));
    }

    void offlineSessionNotWritten()
    {
        storeValues(quickValues());
        // With the cache directory gone the session file can't be written, although the
        // calibration itself goes through.
        QVERIFY(QDir(m_cache).removeRecursively());
        Calibrator calibrator;
        calibrator.setOffline(true);
        QSignalSpy complete(&calibrator, &Calibrator::complete);
        calibrator.start();
        QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 1, 30000);
        QVERIFY(!complete.at(0).at(0).toBool());
        // A result that was not kept must not count as today's calibration.
        QCOMPARE(Calibrator::calibrationDate(Chip, true), qint64(0));
        // The later offline run needs the directory again.
        QVERIFY(QDir().mkpath(m_cache));
    }

    void cameraThatNeverAnswers()
    {
        // The device thread runs a series of its own and ignores the parameter write.
        storeValues(quickValues());
        DeviceController::instance()->startSerie(200, 0, 5);
        Calibrator calibrator;
        calibrator.setOffline(true);
        // A short limit, so that the run gives up well within the default wait of QTRY_COMPARE.
        calibrator.setCameraTimeout(300);
        QSignalSpy complete(&calibrator, &Calibrator::complete);
        QSignalSpy errors(&calibrator, &Calibrator::error);
        calibrator.start();
        QTRY_COMPARE(complete.count(), 1);
        QVERIFY(!complete.at(0).at(0).toBool());
        // Just the start of the message is compared; the rest is left open.
        QVERIFY(errors.value(0).value(0).toString().startsWith("The camera did not answer"));
        QVERIFY(!calibrator.working());
        // The stop ends the series as well.
        QTRY_VERIFY(!DeviceController::instance()->busy());
    }

    void runAfterASeriesStoppedAsItEnded_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::newRow("online") << false;
        QTest::newRow("offline") << true;
    }

    // The series before the run ended by itself just as it was stopped (as when a run gives up
    // on the last frame of its series): both ends are on their way when the next run begins.
    // Neither is the end of the new run's series.
    void runAfterASeriesStoppedAsItEnded()
    {
        QFETCH(bool, offline);
        if (offline) {
            storeValues(quickValues());
        } else {
            m_service.addReply(ParamsMethod, FakeReply::ofResult(withCode(quickValues())));
            m_service.addReply(UploadMethod, FakeReply::ofResult(0));
        }
        DeviceController* camera = DeviceController::instance();
        camera->startSerie(20, 1);
        // Waits for the device thread and not with QTRY_VERIFY, which would run this thread's
        // event loop and deliver the end of the series before the new run exists.
        QVERIFY(deviceThreadIdle(camera));
        // The series is already over at this point, so the stop adds the second end that the run
        // must not take for its own.
        camera->stopSerie();
        QVERIFY(deviceThreadIdle(camera));

        Calibrator calibrator;
        calibrator.setOffline(offline);
        QSignalSpy complete(&calibrator, &Calibrator::complete);
        QSignalSpy errors(&calibrator, &Calibrator::error);
        calibrator.start();
        QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 1, 30000);
        // On failure the calibrator's own error text is printed, which names the cause better than
        // the flag.
        QVERIFY2(complete.at(0).at(0).toBool(), qPrintable(errors.value(0).value(0).toString()));
        // POWER_RESTORE shows that the run went through its stages; a run that took an old end for
        // its own could stop in an earlier one.
        QCOMPARE(int(calibrator.workState()), int(Calibrator::POWER_RESTORE));
        if (offline)
            QVERIFY(QFile::remove(calibrator.lastOfflineFile()));
    }

    // stop() reports complete(false) even when nothing runs, so a caller waiting for the end gets
    // one. working never was on, so it does not change.
    void stopWithoutRun()
    {
        Calibrator calibrator;
        QSignalSpy complete(&calibrator, &Calibrator::complete);
        QSignalSpy working(&calibrator, &Calibrator::workingChanged);
        calibrator.stop();
        QCOMPARE(complete.count(), 1);
        QVERIFY(!complete.at(0).at(0).toBool());
        QCOMPARE(working.count(), 0);
        QCOMPARE(calibrator.calibrationInterval(), 30);
    }

    // The demo's service gives the emulator the values of its own glow: a run with the usual
    // delays and series passes the first check and the main series at once, steps no power
    // (the emulator has none), and the camera counts as calibrated. (Last: the values stay
    // the emulator's stored ones.)
    void demoValuesCalibrateTheEmulator()
    {
        // These values are set for one chip id and are not a queued reply, so the request for the
        // other chip below can be answered differently.
        m_service.setCalibrationParams(Chip, FakeDemo::emulatorCalibration());
        DeviceController* camera = DeviceController::instance();
        const QVariant power = camera->parameter(QStringLiteral("hi_volt"));
        Calibrator calibrator;
        QSignalSpy complete(&calibrator, &Calibrator::complete);
        QSignalSpy errors(&calibrator, &Calibrator::error);
        calibrator.start();
        // The longer wait allows for the usual delays and series in place of the shortened ones.
        QTRY_COMPARE_WITH_TIMEOUT(complete.count(), 1, 60000);
        QVERIFY2(complete.at(0).at(0).toBool(), qPrintable(errors.value(0).value(0).toString()));
        // The runs with quickValues() end in POWER_RESTORE; here no power was stepped, so the run
        // ends with the main series and the power below is unchanged.
        QCOMPARE(int(calibrator.workState()), int(Calibrator::MAIN_SERIE));
        QCOMPARE(camera->parameter(QStringLiteral("hi_volt")), power);
        // No upload reply was queued, so the service's standard answer has to be one that counts
        // as accepted.
        QCOMPARE(m_service.calls(UploadMethod).size(), 1);
        QVERIFY(!Calibrator::needToCalibrate(false, Chip));
        // Any other camera gets no values of the emulator.
        m_service.clearRequests();
        RPCWorker worker;
        QMap<QString, QVariant> values;
        // Having no values for a chip is not an error: the call succeeds and leaves the map empty.
        QVERIFY(worker.getCalibrationParams(QStringLiteral("0A1B2C3D"), values));
        QVERIFY(values.isEmpty());
    }

private:
    // One service for all tests; the address stored in initTestCase() stays valid as long as this
    // object lives.
    FakeService m_service;
    QString m_cache;
};

GLIMORA_TEST_MAIN(TestCalibrator)
#include "tst_calibrator.moc"

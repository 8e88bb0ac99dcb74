/*
 * Operates the device form as a technician would, finding its widgets by object name and clicking
 * them, and compares what it shows with the DeviceController singleton behind it. initTestCase()
 * prepares the settings and waits for the emulator once; init() opens a new form before each test,
 * and cleanup() closes it and puts the controller back on the emulator, because some tests change
 * the transport. Frames, series and connections come in through the event loop, so the tests wait
 * with the QTRY macros before they read labels that depend on them.
 */
#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/deployment.h"
#include "app/utils.h"
#include "capture/deviceconfigform.h"
#include "device/devicecontroller.h"
#include "document/fingerparam.h"
#include "document/spectrum.h"
#include "views/fingerpanel.h"
#include "widgets/imagehistogramwidget.h"

#include "modalwatcher.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

namespace {
DeviceController* controller()
{
    return DeviceController::instance();
}

template<typename T>
T* child(const QWidget* form, const char* name)
{
    // Object name and type both have to match, or findChild() returns null; a widget renamed in
    // the form has to be renamed in these tests too.
    return form->findChild<T*>(QLatin1String(name));
}

QString text(const QWidget* form, const char* name)
{
    return child<QLabel>(form, name)->text();
}

QString logText()
{
    QFile file(DebugLogger::instance()->getLogName());
    // A log that cannot be opened reads as empty, so the searches in relayOnlyWhenChosen() simply
    // find nothing in it.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// These are the object names as the form spells them; correcting the spelling here alone would
// break the lookup.
const char* const LevelLabels[] = {"SpectrumMaxIntesityLabel", "SpectrumMinIntesityLabel",
    "SpectrumMeanIntesityLabel", "SpectrumPeakIntesityLabel", "SpectrumWidthLabel"};
} // namespace

// The technician's form over the controller with the emulator.
class TestDeviceConfigForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Some Qt platform plugins, such as the offscreen one, print this warning when a window is
        // shown; it says nothing about the form.
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        // Loaded before the values below are set, so that they replace what the file holds and not
        // the other way round.
        AppConfig::instance()->load(getSettingsFileName());
        DebugLogger::instance()->setLogPath(QStringLiteral("logs"));
        // The relay, should anything reach for it, is a closed local port.
        AppConfig::instance()->setValue(
            QLatin1String(Deployment::KeyRelayHost), QStringLiteral("127.0.0.1"));
        AppConfig::instance()->setValue(
            QStringLiteral("device/hardware"), QStringLiteral("Emulator"));
        QTRY_VERIFY(controller()->connected());
    }

    void cleanupTestCase() { DeviceController::free(); }

    void init()
    {
        m_form = new DeviceConfigForm();
        QTRY_VERIFY(!controller()->busy());
    }

    void cleanup()
    {
        // The form deletes itself some time after close(), so the wait is for the pointer to
        // become null. A test that closes the form itself has to open another one, as close() is
        // called here without a check.
        QPointer<DeviceConfigForm> form = m_form;
        m_form->close();
        QTRY_VERIFY(form.isNull());
        // Waiting for the connection and for an idle controller keeps a transport change of one
        // test out of the next.
        controller()->setPrefferedHardwareAndName(QStringLiteral("Emulator"), QString());
        QTRY_VERIFY(controller()->connected());
        QTRY_VERIFY(!controller()->busy());
    }

    void opensEmpty()
    {
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Device config"));
        QCOMPARE(m_form->windowModality(), Qt::ApplicationModal);
        // Before the first frame the labels are empty rather than "0", so nothing measured can be
        // told from a measured zero.
        QCOMPARE(text(m_form, "MainAreaLabel"), QString());
        for (const char* name : LevelLabels)
            QCOMPARE(text(m_form, name), QString());
        QCOMPARE(text(m_form, "SpectrumHistogramIntesityLabel"), QStringLiteral("No"));
        QCOMPARE(text(m_form, "SpectrumHistogramPixelCountLabel"), QStringLiteral("No"));
        const TSpectrum zeros = {};
        QCOMPARE(m_form->rawSpectrumCounts(), zeros);
        QCOMPARE(m_form->filteredSpectrumCounts(), zeros);
        QCOMPARE(text(m_form, "ChipIDLabel"), controller()->chipId());
        QCOMPARE(
            child<QComboBox>(m_form, "HardwareCombo")->currentText(), QStringLiteral("Emulator"));
        QCOMPARE(m_form->fingerPanel()->showImagePalette(), ImagePalette::IMAGE_OLD_PALETTE);
        QVERIFY(child<QToolButton>(m_form, "ShowOldPaletteButton")->isChecked());
        QVERIFY(child<QToolButton>(m_form, "GetImageButton")->isEnabled());
        QVERIFY(!child<QToolButton>(m_form, "StopSerieButton")->isEnabled());

        // An empty spectrum reads 0 everywhere.
        child<QToolButton>(m_form, "ShowFilteredSpectrumButton")->click();
        for (const char* name : LevelLabels)
            QCOMPARE(text(m_form, name), QStringLiteral("0"));
    }

    void singleFrame()
    {
        QSignalSpy ready(controller(), &DeviceController::imageReady);
        controller()->sendFakeImage(1);
        QTRY_COMPARE(ready.count(), 1);
        // A frame the form did not ask for leaves it as it was; the one requested with its button
        // below fills it.
        QCOMPARE(text(m_form, "MainAreaLabel"), QString());

        child<QToolButton>(m_form, "GetImageButton")->click();
        QTRY_COMPARE(ready.count(), 2);
        QCOMPARE(ready.at(1).at(0).toInt(), 2);
        const FingerParam* finger = controller()->fingerParameters();
        QCOMPARE(text(m_form, "MainImageSizeLabel"), QStringLiteral("370x285"));
        QCOMPARE(text(m_form, "MainAreaLabel"), QString::number(finger->area()));
        QCOMPARE(m_form->rawSpectrumCounts(), finger->spectrum()->spectrum());
        // A single frame is shown but adds no row, as rows belong to a series.
        QCOMPARE(m_form->seriesModel().rowCount(), 0);

        // Raw and filtered spectrum: the histogram and the levels follow the button.
        QCOMPARE(text(m_form, "SpectrumMinIntesityLabel"),
            QString::number(finger->spectrum()->minIntencity()));
        child<QToolButton>(m_form, "ShowFilteredSpectrumButton")->click();
        QCOMPARE(text(m_form, "SpectrumMinIntesityLabel"),
            QString::number(finger->spectrumFiltered()->minIntencity()));
        QCOMPARE(m_form->histogram()->spectrumValue(0), finger->spectrumFiltered()->spectrum()[0]);
        // The picture's filter switches the picture only.
        const QImage filtered = m_form->fingerPanel()->getOriginalImage();
        child<QToolButton>(m_form, "ShowNonFilteredImageButton")->click();
        QVERIFY(m_form->fingerPanel()->getOriginalImage() != filtered);
        QCOMPARE(text(m_form, "SpectrumMinIntesityLabel"),
            QString::number(finger->spectrumFiltered()->minIntencity()));

        // Levels run from 0 to 255. The last one still shows its pixel count, while 256 is out of
        // range and brings back the "No" of a form without a choice.
        m_form->histogram()->histogramSelected(255);
        QCOMPARE(text(m_form, "SpectrumHistogramPixelCountLabel"),
            QString::number(m_form->histogram()->spectrumValue(255)));
        m_form->histogram()->histogramSelected(256);
        QCOMPARE(text(m_form, "SpectrumHistogramIntesityLabel"), QStringLiteral("No"));
    }

    void seriesAndStatistics()
    {
        // The smallest series the form offers, with the camera as fast as it goes.
        QSignalSpy ended(controller(), &DeviceController::endSerie);
        // Started at the controller rather than with the button, but under the form's own ScanId.
        // The button states below are read at once, before the event loop can deliver the end of
        // the series.
        controller()->startSerie(20, 20, DeviceConfigForm::ScanId);
        QVERIFY(child<QToolButton>(m_form, "StopSerieButton")->isEnabled());
        QVERIFY(!child<QToolButton>(m_form, "ExportSerieResultsButton")->isEnabled());
        QVERIFY(!child<QToolButton>(m_form, "StartSerie")->isEnabled());
        QTRY_COMPARE(ended.count(), 1);
        QTRY_VERIFY(!controller()->isSerie());
        const CalcResultsModel& model = m_form->seriesModel();
        QCOMPARE(model.rowCount(), 20);
        QVERIFY(model.item(0).area > 5000);
        // The mean over ten needs ten rows before its own: row 9 has nine and stays at 0, row 10
        // is the first with a value. In the same way row 19, the last, has too few for the mean
        // over twenty.
        QCOMPARE(model.item(9).midArea10, 0.0);
        QVERIFY(model.item(10).midArea10 > 0);
        QVERIFY(model.item(19).midArea10 > 0);
        QCOMPARE(model.item(19).midArea20, 0.0);
        QVERIFY(child<QToolButton>(m_form, "SerieResultsButton")->isEnabled());
        QVERIFY(child<QToolButton>(m_form, "ExportSerieResultsButton")->isEnabled());
        QVERIFY(!child<QLabel>(m_form, "SerieNumImagesLabel")->isVisibleTo(m_form));
        child<QToolButton>(m_form, "SerieResultsButton")->click();
        QCOMPARE(child<QTabWidget>(m_form, "tabWidget")->currentIndex(), 2);
        QCOMPARE(child<QTableView>(m_form, "SerieTable")->model()->rowCount(), 20);

        // Exported as CSV where the file dialog says.
        QTemporaryDir dir;
        const QString path = dir.filePath("series.csv");
        QString proposed;
        // Has to be set up before the click, which returns only when the file dialog is closed.
        whenModal<QFileDialog>([&proposed, path](QFileDialog* dialog) {
            proposed = dialog->selectedFiles().value(0);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            // QFileDialog makes accept() protected, while it is public in QDialog; hence the cast.
            static_cast<QDialog*>(dialog)->accept();
        });
        child<QToolButton>(m_form, "ExportSerieResultsButton")->click();
        QVERIFY(proposed.endsWith("params.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // The header, 20 rows and the empty piece that split() leaves after the last line break.
        QCOMPARE(lines.size(), 22);
        QVERIFY(lines.at(0).startsWith("\"N\";\"Area\""));
        QVERIFY(lines.at(1).startsWith("1;" + QByteArray::number(model.item(0).area) + ";"));
    }

    void startButtonAsksForTheSeries()
    {
        child<QSpinBox>(m_form, "SerieNumImagesSpin")->setValue(25);
        child<QSpinBox>(m_form, "SerieIntervalSpin")->setValue(3);
        QCOMPARE(child<QSpinBox>(m_form, "SerieNumImagesSpin")->minimum(), 20);
        QSignalSpy ended(controller(), &DeviceController::endSerie);
        child<QToolButton>(m_form, "StartSerie")->click();
        QCOMPARE(controller()->serieMaxCounter(), 25);
        QVERIFY(controller()->isSerie());
        QTRY_COMPARE(text(m_form, "SerieNumImagesLabel"), QStringLiteral("1/25"));
        // The first frame's row comes once the frame is analysed; a stopped series takes none.
        QTRY_COMPARE(m_form->seriesModel().rowCount(), 1);
        child<QToolButton>(m_form, "StopSerieButton")->click();
        QTRY_COMPARE(ended.count(), 1);
        QTRY_VERIFY(!controller()->isSerie());
        QCOMPARE(m_form->seriesModel().rowCount(), 1);
    }

    void transportAndDevice()
    {
        auto* hardware = child<QComboBox>(m_form, "HardwareCombo");
        auto* items = child<QComboBox>(m_form, "HardwareItemCombo");
        QCOMPARE(items->count(), 2);
        QCOMPARE(items->itemText(1), QStringLiteral("Emulator (490048000351373135383134)"));
        QVERIFY(items->isEnabled());

        // The device chosen is kept by its identifier.
        items->setCurrentIndex(1);
        // The entry shows the name with the identifier in brackets, but the controller is given
        // the name without them.
        QCOMPARE(controller()->prefferedHardwareName(), QStringLiteral("Emulator"));

        // A list change of another transport leaves the list alone.
        emit controller()->hardwareItemListChanged(QStringLiteral("Serial"));
        QCOMPARE(items->currentIndex(), 1);

        // "Auto" clears both choices and the device list.
        hardware->setCurrentIndex(0);
        QCOMPARE(controller()->prefferedHardware(), QString());
        QCOMPARE(controller()->prefferedHardwareName(), QString());
        QVERIFY(!items->isEnabled());
        QCOMPARE(items->currentText(), QStringLiteral("Auto"));
    }

    void rememberedDeviceNotListed()
    {
        // The form from init() has already taken in the emulator, so the preference is changed
        // between two forms and the new one has to start from it.
        m_form->close();
        QTRY_VERIFY(!m_form);
        controller()->setPrefferedHardwareAndName(
            QStringLiteral("Emulator"), QStringLiteral("CAM-9"));
        QTRY_VERIFY(!controller()->connected());
        m_form = new DeviceConfigForm();
        auto* items = child<QComboBox>(m_form, "HardwareItemCombo");
        // The missing device gets an entry of its own, so that opening the form does not quietly
        // replace the remembered choice; the next check confirms that the controller still holds
        // it.
        QCOMPARE(items->currentText(), QStringLiteral("CAM-9 (not connected)"));
        QCOMPARE(controller()->prefferedHardwareName(), QStringLiteral("CAM-9"));
        QCOMPARE(text(m_form, "ChipIDLabel"), QStringLiteral("Device not connected"));
        QVERIFY(!child<QToolButton>(m_form, "GetImageButton")->isEnabled());
    }

    void relayOnlyWhenChosen()
    {
        m_form->close();
        QTRY_VERIFY(!m_form);
        // Emptied first, so that messages from earlier connections cannot be taken for an attempt
        // made by this form.
        DebugLogger::instance()->clear();
        controller()->setPrefferedHardwareAndName(QStringLiteral("Web"), QString());
        m_form = new DeviceConfigForm();
        QCOMPARE(child<QComboBox>(m_form, "HardwareCombo")->currentText(), QStringLiteral("Web"));
        // Proves that nothing happens: no connection is tried for a while.
        QTest::qWait(300);
        QVERIFY(!logText().contains("Connection error") && !logText().contains("Connected to"));

        auto* hardware = child<QComboBox>(m_form, "HardwareCombo");
        // "Web" is already selected, and choosing it again would not be a change for the combo
        // box. Going to "Emulator" and back makes it a real choice.
        hardware->setCurrentIndex(hardware->findText("Emulator"));
        hardware->setCurrentIndex(hardware->findText("Web"));
        // Either message proves that a connection was tried, and that is the point here, not
        // whether it succeeded.
        QTRY_VERIFY(logText().contains("Connection error") || logText().contains("Connected to"));
    }

private:
    QPointer<DeviceConfigForm> m_form;
};

GLIMORA_TEST_MAIN(TestDeviceConfigForm)
#include "tst_deviceconfigform.moc"

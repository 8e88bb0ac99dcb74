/*
 * Checks the capture settings dialog against the shared device controller running its emulator,
 * and checks the functions that turn a finger and a spectrum into label texts and levels. The
 * controller outlives the single tests, so ellipse settings, hardware choice and a running capture
 * would carry over; the per-test setup resets the ellipse settings and waits until it is idle.
 * Each dialog is a local object connected to that controller. The tests drive one side and read
 * the other, finding child widgets by object name. Frames and connection changes arrive through
 * the event loop, so their effects are polled with the QTRY macros.
 */
#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/ellipse.h"
#include "app/utils.h"
#include "capture/capturesettingsdialog.h"
#include "capture/ellipsepositionwidget.h"
#include "capture/ellipsepossettings.h"
#include "capture/framereadout.h"
#include "device/devicecontroller.h"
#include "document/fingerparam.h"
#include "views/fingerpanel.h"
#include "widgets/imagehistogramwidget.h"

#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>

namespace {
QString text(const QWidget& dialog, const char* name)
{
    // The lookup result is dereferenced unchecked, so the name must be the object name of a QLabel
    // inside the dialog.
    return dialog.findChild<QLabel*>(QLatin1String(name))->text();
}

// Whether the spectrum rows give the levels of the histogram the dialog draws.
bool levelsOfShownHistogram(const CaptureSettingsDialog& dialog)
{
    // The spectrum is rebuilt from what the widget draws and run through the same level function,
    // so the labels are held to the drawn data and not to fixed numbers, which the noise frame
    // could not give.
    TSpectrum shown = {};
    for (int level = 0; level < 256; ++level)
        shown[std::size_t(level)] = dialog.histogram()->spectrumValue(level);
    const SpectrumLevels levels = spectrumLevels(shown);
    // The maximum must be above 0 because toInt() yields 0 for text that is no number; with an
    // empty spectrum, whose levels are all 0, unfilled labels would otherwise match.
    return levels.maximum > 0 && text(dialog, "SpectrumMaxIntesityLabel").toInt() == levels.maximum
        && text(dialog, "SpectrumMinIntesityLabel").toInt() == levels.minimum
        && text(dialog, "SpectrumMeanIntesityLabel").toInt() == levels.mean
        && text(dialog, "SpectrumPeakIntesityLabel").toInt() == levels.peak
        && text(dialog, "SpectrumWidthLabel").toInt() == levels.width;
}

template<typename T>
T* child(const QWidget& dialog, const char* name)
{
    return dialog.findChild<T*>(QLatin1String(name));
}

DeviceController* controller()
{
    return DeviceController::instance();
}
} // namespace

// The capture settings dialog over the controller with the emulator: its test frame, live
// ellipse settings, connection state and the caller's choices.
class TestCaptureSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt's offscreen platform plugin warns about propagateSizeHints when a window is shown,
        // which says nothing about the dialog.
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        AppConfig::instance()->load(getSettingsFileName());
        DebugLogger::instance()->setLogPath(QStringLiteral("logs"));
        // Set before the first controller() call of the run, so the emulator is already the
        // configured hardware when the controller is first used.
        AppConfig::instance()->setValue(
            QStringLiteral("device/hardware"), QStringLiteral("Emulator"));
        // Connecting needs the event loop, so this polls until it succeeds or the macro's timeout
        // fails the setup.
        QTRY_VERIFY(controller()->connected());
    }

    void cleanupTestCase() { DeviceController::free(); }

    // Qt Test runs this before every test function and again before each data row. The starting
    // values matter later: the count of one isAuto change holds only if the mode begins as
    // automatic.
    void init()
    {
        EllipsePosSettings* settings = controller()->ellipsePosSettings();
        settings->setIsAuto(true);
        settings->setEraseRadius(120);
        QTRY_VERIFY(!controller()->busy());
    }

    void readoutFormats_data()
    {
        QTest::addColumn<int>("intensity");
        QTest::addColumn<double>("axisA");
        QTest::addColumn<double>("axisB");
        QTest::addColumn<QString>("energy");
        QTest::addColumn<QString>("dimensions");
        QTest::addColumn<QString>("radius");
        // Energy is the intensity times 4 divided by a million, with two decimals: 1000000 gives
        // 4.00. The inner circle radius is the smaller axis, here the second one, 58.25.
        QTest::newRow("a million") << 1000000 << 60.5 << 58.25 << "4.00"
                                   << "60.50x58.25"
                                   << "58.25";
        // 1234567 * 4 / 1000000 is 4.938268, shown as 4.94. The first axis is the smaller one
        // here, so the two rows together rule out a radius that always takes the same axis.
        QTest::newRow("rounded") << 1234567 << 50.0 << 70.125 << "4.94"
                                 << "50.00x70.13"
                                 << "50.00";
        QTest::newRow("nothing") << 0 << 0.0 << 0.0 << "0.00"
                                 << "0.00x0.00"
                                 << "0.00";
    }

    void readoutFormats()
    {
        QFETCH(int, intensity);
        QFETCH(double, axisA);
        QFETCH(double, axisB);
        QFETCH(QString, energy);
        QFETCH(QString, dimensions);
        QFETCH(QString, radius);
        CalcParams record;
        record.intensity = intensity;
        record.area = 1234;
        record.midIntensity = 87.5;
        record.axisA = axisA;
        record.axisB = axisB;
        FingerParam finger;
        finger.load(record, QImage());
        // The record is loaded with a null image, so the frame size has to come from the separate
        // argument.
        const FrameReadout values = readFrame(finger, QSize(370, 285));
        QCOMPARE(values.imageSize, QStringLiteral("370x285"));
        QCOMPARE(values.energy, energy);
        QCOMPARE(values.ellipseDimensions, dimensions);
        QCOMPARE(values.innerCircleRadius, radius);
        QCOMPARE(values.area, QStringLiteral("1234"));
        QCOMPARE(values.midIntensity, QStringLiteral("87.50"));

        // A spectrum without pixels must give zeros, although the mean has no pixel count to
        // divide by.
        TSpectrum empty = {};
        const SpectrumLevels none = spectrumLevels(empty);
        QCOMPARE(none.maximum + none.minimum + none.mean + none.peak + none.width, 0);
        TSpectrum spectrum = {};
        // The 900 pixels at level 0 must not count. The other 20 give a mean of (20*5 + 40*10 +
        // 200*5) / 20 = 75; the peak is level 40 with its 10 pixels, and the width is 200 - 20 =
        // 180. Counting level 0 would move the minimum and the peak to 0.
        spectrum[0] = 900;
        spectrum[20] = 5;
        spectrum[40] = 10;
        spectrum[200] = 5;
        const SpectrumLevels levels = spectrumLevels(spectrum);
        QCOMPARE(levels.maximum, 200);
        QCOMPARE(levels.minimum, 20);
        QCOMPARE(levels.mean, 75);
        QCOMPARE(levels.peak, 40);
        QCOMPARE(levels.width, 180);
    }

    void showsTheTestFrame()
    {
        CaptureSettingsDialog dialog;
        // No event has been processed yet, so the frame labels still hold their initial text,
        // while the chip id is filled in during construction.
        QCOMPARE(text(dialog, "MainAreaLabel"), QStringLiteral("TextLabel"));
        QCOMPARE(text(dialog, "SpectrumHistogramIntesityLabel"), QStringLiteral("No"));
        QCOMPARE(text(dialog, "ChipIDLabel"), controller()->chipId());
        QVERIFY(child<QToolButton>(dialog, "GetImageButton")->isEnabled());
        // The generated frame comes back with scan id 1.
        QTRY_COMPARE(text(dialog, "MainImageSizeLabel"), QStringLiteral("370x285"));
        QVERIFY(!dialog.fingerPanel()->isEmptyImage());
        QCOMPARE(text(dialog, "MainAreaLabel"),
            QString::number(controller()->fingerParameters()->area()));
        QCOMPARE(text(dialog, "SpectrumHistogramPixelCountLabel"), QStringLiteral("No"));
        // The noise of the test frame is drawn, and its levels are shown with it.
        QVERIFY(levelsOfShownHistogram(dialog));
        // The new palette is in use from the start although no palette button is checked; a button
        // becomes checked only once it is pressed.
        QCOMPARE(dialog.fingerPanel()->showImagePalette(), ImagePalette::IMAGE_NEW_PALETTE);
        for (const char* name :
            {"ShowOriginalImageButton", "ShowOldPaletteButton", "ShowNewPaletteButton"})
            QVERIFY(!child<QToolButton>(dialog, name)->isChecked());

        // A session's frame leaves the dialog as it is; "Get image" brings the camera's.
        const QString area = text(dialog, "MainAreaLabel");
        // Created after the dialog's first frame has arrived, so the counts below cover just the
        // two frames requested here.
        QSignalSpy ready(controller(), &DeviceController::imageReady);
        controller()->sendFakeImage(0);
        QTRY_COMPARE(ready.count(), 1);
        QCOMPARE(text(dialog, "MainAreaLabel"), area);
        child<QToolButton>(dialog, "GetImageButton")->click();
        QTRY_COMPARE(ready.count(), 2);
        // The first signal argument is the scan id. Frame 0 left the area label alone, while the
        // button's frame carries 1, the id the dialog shows.
        QCOMPARE(ready.at(1).at(0).toInt(), 1);
        // The emulator's ring is large where the noise frame has hardly any glow.
        QVERIFY(text(dialog, "MainAreaLabel").toInt() > 5000);
        QVERIFY(levelsOfShownHistogram(dialog));
        QTRY_VERIFY(!controller()->busy());

        // Hovering the histogram.
        dialog.histogram()->histogramSelected(255);
        QCOMPARE(text(dialog, "SpectrumHistogramIntesityLabel"), QStringLiteral("255"));
        QCOMPARE(text(dialog, "SpectrumHistogramPixelCountLabel"),
            QString::number(dialog.histogram()->spectrumValue(255)));
        // Levels run from 0 to 255, so 256 is one past the end and must clear the pixel count
        // instead of reading beyond the spectrum.
        dialog.histogram()->histogramSelected(256);
        QCOMPARE(text(dialog, "SpectrumHistogramPixelCountLabel"), QStringLiteral("No"));

        // The first palette pressed becomes the checked one.
        child<QToolButton>(dialog, "ShowOldPaletteButton")->click();
        QVERIFY(child<QToolButton>(dialog, "ShowOldPaletteButton")->isChecked());
        QVERIFY(!child<QToolButton>(dialog, "ShowNewPaletteButton")->isChecked());
        QCOMPARE(dialog.fingerPanel()->showImagePalette(), ImagePalette::IMAGE_OLD_PALETTE);
    }

    void ellipseSettingsLive()
    {
        EllipsePosSettings* settings = controller()->ellipsePosSettings();
        // 5 lies below the spin box's minimum of 10. The box shows 10, but opening the dialog must
        // not write that clamped value back to the settings.
        settings->setEraseRadius(5);
        CaptureSettingsDialog dialog;
        auto* radius = child<QSpinBox>(dialog, "EraseRadiusSpin");
        QCOMPARE(radius->value(), 10);
        QCOMPARE(settings->eraseRadius(), 5u);
        radius->setValue(200);
        QCOMPARE(settings->eraseRadius(), 200u);
        // The binding works both ways: the edit above reached the settings, and this change must
        // reach the open dialog.
        settings->setEraseRadius(150);
        QCOMPARE(radius->value(), 150);

        QSignalSpy autoChanged(settings, &EllipsePosSettings::isAutoChanged);
        child<QRadioButton>(dialog, "ManualEllipseRadioButton")->click();
        QVERIFY(!settings->isAuto());
        QCOMPARE(autoChanged.count(), 1);
        // A change made elsewhere does not move the buttons.
        settings->setIsAuto(true);
        QVERIFY(child<QRadioButton>(dialog, "ManualEllipseRadioButton")->isChecked());

        // Reset restores the default ellipse, centred at 185, half of the 370 pixel frame width,
        // and the default erase radius. The spin box moves from 150 to 120 by following the
        // settings.
        child<QToolButton>(dialog, "ResetEllipseButton")->click();
        QCOMPARE(settings->ellipse()->cx(), 185.0);
        QCOMPARE(settings->ellipse()->axisA(), 57.0);
        QCOMPARE(radius->value(), 120);
        child<QToolButton>(dialog, "ShowSectorsEllipseButton")->click();
        QVERIFY(dialog.ellipseEditor()->showSectors());
    }

    void followsTheConnection()
    {
        CaptureSettingsDialog dialog;
        auto* getImage = child<QToolButton>(dialog, "GetImageButton");
        controller()->setPrefferedHardware(QStringLiteral("Serial"));
        QTRY_VERIFY(!controller()->connected());
        QCOMPARE(text(dialog, "ChipIDLabel"), QStringLiteral("Device not connected"));
        QCOMPARE(text(dialog, "SerialNumberLabel"), QString());
        QVERIFY(!getImage->isEnabled());
        // Besides testing the reconnect, this puts back the hardware that the tests running
        // afterwards rely on.
        controller()->setPrefferedHardware(QStringLiteral("Emulator"));
        QTRY_VERIFY(controller()->connected());
        QCOMPARE(text(dialog, "ChipIDLabel"), controller()->chipId());
        // Polled separately because the button may become enabled later than the controller
        // reports the connection.
        QTRY_VERIFY(getImage->isEnabled());
    }

    void callersChoices()
    {
        CaptureSettingsDialog dialog;
        // An empty combo box has no current item, hence -1 until the strings are added.
        QCOMPARE(dialog.FPSIndex(), -1);
        dialog.setRecordVideo(true);
        dialog.addFPSStrings({"1 sec", "2 sec", "5 sec"});
        dialog.setFPSIndex(2);
        QCOMPARE(child<QComboBox>(dialog, "FPSComboBox")->currentText(), QStringLiteral("5 sec"));
        // The box was checked through setRecordVideo(true), so one click turns it off. Both
        // choices now differ from what the caller set, which shows that the getters read the
        // user's edits.
        child<QCheckBox>(dialog, "RecordVideoCheck")->click();
        child<QComboBox>(dialog, "FPSComboBox")->setCurrentIndex(0);
        // Closed with its own button (a small screen may hide the title bar's): the choices
        // count all the same.
        dialog.show();
        QDialogButtonBox* buttons = child<QDialogButtonBox>(dialog, "CloseButtonBox");
        QVERIFY(buttons->button(QDialogButtonBox::Close));
        buttons->button(QDialogButtonBox::Close)->click();
        // Rejected is 0, which is also a dialog's result before it is closed, so the visibility
        // check below is what proves that the button closed it.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.recordVideo());
        QCOMPARE(dialog.FPSIndex(), 0);
    }
};

GLIMORA_TEST_MAIN(TestCaptureSettingsDialog)
#include "tst_capturesettingsdialog.moc"

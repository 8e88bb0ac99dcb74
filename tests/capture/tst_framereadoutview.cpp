/*
 * Opens the capture settings dialog and the device service form in turn and clicks the same named
 * buttons in both, checking the effect on the finger panel, the clipboard and a saved file. Both
 * forms work through the one DeviceController, which initTestCase connects to the emulator first.
 * Captures finish later in the event loop, so the test waits for an idle controller before asking
 * for one and before looking at the panel.
 */
#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/utils.h"
#include "capture/capturesettingsdialog.h"
#include "capture/deviceconfigform.h"
#include "device/devicecontroller.h"
#include "views/fingerpanel.h"

#include "modalwatcher.h"
#include "testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

namespace {
DeviceController* controller()
{
    return DeviceController::instance();
}

// Finds a widget by type and object name. The result is null if either does not match, and callers
// use it unchecked.
template<typename T>
T* child(const QWidget& form, const char* name)
{
    return form.findChild<T*>(QLatin1String(name));
}

enum Form { CaptureSettings, DeviceConfig };
} // namespace

// Lets the enum travel through the QVariant-based test table; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Form)

// The picture buttons that the capture settings dialog and the device service form share,
// over the controller with the emulator: each reaches the form's own finger panel.
class TestFrameReadoutView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        AppConfig::instance()->load(getSettingsFileName());
        DebugLogger::instance()->setLogPath(QStringLiteral("logs"));
        // Set after loading, so that the emulator replaces whatever hardware the settings name.
        AppConfig::instance()->setValue(
            QStringLiteral("device/hardware"), QStringLiteral("Emulator"));
        QTRY_VERIFY(controller()->connected());
    }

    void cleanupTestCase() { DeviceController::free(); }

    void pictureButtons_data()
    {
        QTest::addColumn<Form>("kind");
        QTest::newRow("capture settings") << CaptureSettings;
        QTest::newRow("device config") << DeviceConfig;
    }

    void pictureButtons()
    {
        QFETCH(Form, kind);
        QTRY_VERIFY(!controller()->busy());
        // Owns either form through their common base and deletes it even when a check returns
        // early. The panel is fetched from the concrete type, as QDialog has no fingerPanel.
        std::unique_ptr<QDialog> form;
        FingerPanel* panel = nullptr;
        if (kind == CaptureSettings) {
            auto* dialog = new CaptureSettingsDialog();
            form.reset(dialog);
            panel = dialog->fingerPanel();
        } else {
            auto* dialog = new DeviceConfigForm();
            form.reset(dialog);
            panel = dialog->fingerPanel();
        }
        QTRY_VERIFY(!controller()->busy());
        child<QToolButton>(*form, "GetImageButton")->click();
        QTRY_COMPARE(child<QLabel>(*form, "MainImageSizeLabel")->text(), QStringLiteral("370x285"));
        QTRY_VERIFY(!controller()->busy());
        QVERIFY(!panel->isEmptyImage());

        // The palettes are one exclusive group over the panel.
        child<QToolButton>(*form, "ShowOriginalImageButton")->click();
        QCOMPARE(panel->showImagePalette(), ImagePalette::IMAGE_ORIGINAL);
        child<QToolButton>(*form, "ShowNewPaletteButton")->click();
        QCOMPARE(panel->showImagePalette(), ImagePalette::IMAGE_NEW_PALETTE);
        QVERIFY(!child<QToolButton>(*form, "ShowOriginalImageButton")->isChecked());

        auto* contours = child<QToolButton>(*form, "ShowContoursButton");
        contours->click();
        QVERIFY(panel->showContours());
        contours->click();
        QVERIFY(!panel->showContours());

        // Cleared so that a picture copied in the previous row cannot pass for this one.
        QApplication::clipboard()->clear();
        child<QToolButton>(*form, "CopyToClipBoardButton")->click();
        const QImage copied = QApplication::clipboard()->image();
        QVERIFY(!copied.isNull());
        QCOMPARE(copied.size(), panel->renderToPixmap(false).size());

        // Saved where the file dialog says, under the name it proposes.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("frame.png"));
        QString proposed;
        // Must be set up before the click, which does not return until the file dialog is closed.
        whenModal<QFileDialog>([&proposed, path](QFileDialog* dialog) {
            proposed = dialog->selectedFiles().value(0);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            // QFileDialog makes accept protected; through the base class it is public, and the
            // virtual call still runs the file dialog's own version.
            static_cast<QDialog*>(dialog)->accept();
        });
        child<QToolButton>(*form, "SaveAsPictureButton")->click();
        QVERIFY(proposed.endsWith(QLatin1String("image.png")));
        QCOMPARE(QImage(path).size(), copied.size());
    }
};

GLIMORA_TEST_MAIN(TestFrameReadoutView)
#include "tst_framereadoutview.moc"

/*
 * Drives SelectDeviceDialog through its child widgets and compares the choice put in with
 * setPrefferedHardware to the one prefferedHardware gives back. The tests share the
 * DeviceController singleton, which initTestCase connects to the emulator before a dialog is made
 * and cleanupTestCase frees at the end. One test checks the state right after a preset, one
 * follows a user's changes up to OK, and one looks at the controller after Cancel. Widgets are
 * found by object name, so renaming one in the dialog means renaming it here.
 */
#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/utils.h"
#include "capture/selectdevicedialog.h"
#include "device/devicecontroller.h"
#include "device/zelhardware.h"

#include "modalwatcher.h"
#include "testsupport.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// findChild searches the whole widget tree and gives null when no child has both this name and
// this type. Callers use the result at once, without a check.
template<typename T>
T* child(const QWidget& dialog, const char* name)
{
    return dialog.findChild<T*>(QLatin1String(name));
}

// Joins both out parameters so that one comparison covers the pair: "Emulator|" is a transport
// with any device, and a bare "|" is the automatic choice.
QString choice(const SelectDeviceDialog& dialog)
{
    QString hardware;
    QString name;
    dialog.prefferedHardware(hardware, name);
    return hardware + QLatin1Char('|') + name;
}

// Keeps the controller's order, because presets() compares the type list entry by entry and takes
// the first name for "%1".
QStringList transportNames()
{
    QStringList names;
    for (const ZelHardware* transport : DeviceController::instance()->availableHardware())
        names << transport->getName();
    return names;
}

// click() runs the connected slots before it returns, so the dialog's result can be read right
// after, and a watcher for a message box must be set up before the call.
void clickOk(SelectDeviceDialog& dialog)
{
    child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}
} // namespace

// The choice of transport and device, over the controller's transports with the emulator
// listed. A type and an accepted choice given with "%1" stand for the first transport.
class TestSelectDeviceDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        AppConfig::instance()->load(getSettingsFileName());
        DebugLogger::instance()->setLogPath(QStringLiteral("logs"));
        // Set after load(), so that the loaded settings can't replace it, and before this test's
        // first use of the controller.
        AppConfig::instance()->setValue(
            QStringLiteral("device/hardware"), QStringLiteral("Emulator"));
        // The connection comes up while events are processed, so the check is repeated until it
        // holds or the macro's time runs out.
        QTRY_VERIFY(DeviceController::instance()->connected());
    }

    void cleanupTestCase() { DeviceController::free(); }

    void presets_data()
    {
        QTest::addColumn<QString>("hardware");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("fromList");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("accepted");
        // With both names empty the type list still shows the first transport, but no device is
        // listed and the accepted pair stays empty.
        QTest::newRow("automatic") << ""
                                   << "" << false << "%1" << QStringList() << ""
                                   << ""
                                   << "|";
        QTest::newRow("listed device")
            << "Emulator"
            << "Emulator" << true << "Emulator" << QStringList {"Emulator"} << "Zel device emulator"
            << "Selected device:\nEmulator (Emulator)"
            << "Emulator|Emulator";
        // The settings may name a transport without a device: it is shown as chosen.
        QTest::newRow("transport without device")
            << "Emulator"
            << "" << true << "Emulator" << QStringList {"Any device", "Emulator"}
            << "The first device that this connection finds is opened."
            << "Selected device:\nEmulator (Any device)"
            << "Emulator|";
        // A camera unplugged for now stays the choice rather than giving way to another.
        QTest::newRow("vanished device")
            << "Emulator"
            << "CAM-7" << true << "Emulator" << QStringList {"Emulator", "CAM-7"}
            << "The device is not connected at the moment."
            << "Selected device:\nEmulator (CAM-7)"
            << "Emulator|CAM-7";
        // The label goes on showing the stored pair while the type list falls back to the first
        // transport. What would be accepted is that transport without a device, not
        // "Bluetooth|B1".
        QTest::newRow("transport not offered") << "Bluetooth"
                                               << "B1" << true << "%1" << QStringList() << ""
                                               << "Selected device:\nBluetooth (B1)"
                                               << "%1|";
    }

    void presets()
    {
        QFETCH(QString, hardware);
        QFETCH(QString, device);
        QFETCH(bool, fromList);
        QFETCH(QString, type);
        QFETCH(QStringList, names);
        QFETCH(QString, description);
        QFETCH(QString, label);
        QFETCH(QString, accepted);
        SelectDeviceDialog dialog;
        dialog.setPrefferedHardware(hardware, device);
        auto* types = child<QComboBox>(dialog, "TypeCombo");
        QStringList offered;
        for (int i = 0; i < types->count(); ++i)
            offered << types->itemText(i);
        const QStringList transports = transportNames();
        QCOMPARE(offered, transports);
        // replace() changes the string in place, hence the copy of the fetched value. value(0)
        // gives an empty string instead of asserting if there are no transports.
        QCOMPARE(types->currentText(), QString(type).replace("%1", transports.value(0)));
        QCOMPARE(child<QRadioButton>(dialog, "FromListButton")->isChecked(), fromList);
        QCOMPARE(child<QRadioButton>(dialog, "AutoButton")->isChecked(), !fromList);
        auto* name = child<QComboBox>(dialog, "NameCombo");
        QStringList listed;
        for (int i = 0; i < name->count(); ++i)
            listed.append(name->itemText(i));
        QCOMPARE(listed, names);
        QCOMPARE(child<QPlainTextEdit>(dialog, "DescriptionText")->toPlainText(), description);
        QLabel* selected = child<QLabel>(dialog, "SelectedDeviceLabel");
        // The dialog is not shown in this test, so isVisible() would be false for each child;
        // isVisibleTo() tells whether the label would appear along with the dialog.
        QCOMPARE(selected->isVisibleTo(&dialog), !label.isEmpty());
        if (!label.isEmpty())
            QCOMPARE(selected->text(), label);
        // Holds for the automatic row too: presetting "Auto" leaves the list enabled, while a
        // click on the button disables it, as transportChange() checks.
        QVERIFY(child<QFrame>(dialog, "DeviceList")->isEnabled());
        QCOMPARE(choice(dialog), QString(accepted).replace("%1", transports.value(0)));
    }

    void transportChange()
    {
        SelectDeviceDialog dialog;
        dialog.setPrefferedHardware("Emulator", "Emulator");
        auto* type = child<QComboBox>(dialog, "TypeCombo");
        auto* name = child<QComboBox>(dialog, "NameCombo");
        // Needs a "Web" transport on offer: findText() gives -1 for an unknown text, and
        // setCurrentIndex(-1) would clear the selection instead of changing the transport.
        type->setCurrentIndex(type->findText("Web"));
        QCOMPARE(name->count(), 0);
        QVERIFY(child<QPlainTextEdit>(dialog, "DescriptionText")->toPlainText().isEmpty());
        QVERIFY(!child<QLabel>(dialog, "SelectedDeviceLabel")->isVisibleTo(&dialog));

        // Nothing to choose: OK warns and the dialog stays.
        dialog.show();
        // Set up before the click, since the modal box opens inside clickOk() and must be closed
        // for that call to return.
        whenModal<QMessageBox>([](QMessageBox* box) {
            QCOMPARE(box->text(), QStringLiteral("Please select suitable device"));
            box->accept();
        });
        clickOk(dialog);
        QVERIFY(dialog.isVisible());
        // 0 is also the value of QDialog::Rejected, so it takes the visibility check above to tell
        // a dialog that stayed open from one that was cancelled.
        QCOMPARE(dialog.result(), 0);

        // Going back fills the device list and the description again, and a device is selected
        // without a further click.
        type->setCurrentIndex(type->findText("Emulator"));
        QCOMPARE(name->currentText(), QStringLiteral("Emulator"));
        QCOMPARE(child<QPlainTextEdit>(dialog, "DescriptionText")->toPlainText(),
            QStringLiteral("Zel device emulator"));

        // "Auto" disables the list; OK then accepts the automatic choice.
        child<QRadioButton>(dialog, "AutoButton")->click();
        QVERIFY(!child<QFrame>(dialog, "DeviceList")->isEnabled());
        QVERIFY(!child<QLabel>(dialog, "SelectedDeviceLabel")->isVisibleTo(&dialog));
        clickOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(choice(dialog), QStringLiteral("|"));
    }

    void cancelKeepsThePreference()
    {
        DeviceController* controller = DeviceController::instance();
        SelectDeviceDialog dialog;
        // The controller's preference is the "Emulator" set in initTestCase; with no device name
        // this is the same preset as the "transport without device" row.
        dialog.setPrefferedHardware(controller->prefferedHardware(), "");
        child<QRadioButton>(dialog, "FromListButton")->click();
        dialog.show();
        child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(controller->prefferedHardware(), QStringLiteral("Emulator"));
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so its moc output has to be included
// below, after the definition.
GLIMORA_TEST_MAIN(TestSelectDeviceDialog)
#include "tst_selectdevicedialog.moc"

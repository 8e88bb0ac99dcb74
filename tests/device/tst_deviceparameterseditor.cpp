/*
 * Works the parameter form as a user would, finding its widgets by type, button text or "param"
 * property, and checks the effect on the model, the device controller and the settings. The setup
 * selects the emulator and waits until it is connected, so the later tests talk to a running
 * device; the field test uses a model of its own instead. The controller and the settings are
 * shared by the whole run, so presets are removed before each test and the tests wait for the
 * controller to be idle. A modal dialog blocks the click that opens it, so its answer is arranged
 * beforehand.
 */
#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/utils.h"
#include "device/devicecontroller.h"
#include "device/deviceparameterseditor.h"
#include "device/deviceparametersmodel.h"
#include "widgets/informationlabel.h"

#include "modalwatcher.h"
#include "testsupport.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>

#include <limits>

namespace {
// The description comes last here, unlike in the data structure, so that most callers can leave it
// out and get the name as the label.
DeviceParameterData parameter(DeviceParameter::Type type, const QString& name,
    const QVariant& value, const QVariant& min = QVariant(), const QVariant& max = QVariant(),
    bool readOnly = false, const QString& description = QString())
{
    return {type, name, description, value, min, max, readOnly};
}

// The match is on the exact visible text, so changing a button's caption means changing the tests.
// Null means that no button has it.
QToolButton* button(const QWidget& editor, const QString& text)
{
    const QList<QToolButton*> buttons = editor.findChildren<QToolButton*>();
    for (QToolButton* b : buttons) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Takes the first combo box found, which works as long as the presets list is the editor's only
// one.
QComboBox* presets(const QWidget& editor)
{
    return editor.findChild<QComboBox*>();
}

// The field of the parameter, found by its "param" property.
template<typename T>
T* field(const QWidget& editor, const QString& name)
{
    // The search covers nested children, and only widgets of type T are considered. A parameter
    // shown by another kind of widget therefore gives null, like one without a field.
    const QList<T*> fields = editor.findChildren<T*>();
    for (T* f : fields) {
        if (f->property("param").toString() == name)
            return f;
    }
    return nullptr;
}

QStringList comboTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

// Answers the next name question with the text.
void answerName(const QString& name)
{
    // Has to be called before the click that opens the dialog, because that click does not return
    // until the dialog is closed.
    whenModal<QInputDialog>([name](QInputDialog* dialog) {
        dialog->setTextValue(name);
        dialog->accept();
    });
}
} // namespace

// The camera's parameter form: a field per parameter type, applying and presets.
class TestDeviceParametersEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The offscreen platform's note on fixed-size dialogs.
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        AppConfig::instance()->load(getSettingsFileName());
        DebugLogger::instance()->setLogPath(QStringLiteral("logs"));
        // The hardware is chosen before the controller is first asked for in this test, so that it
        // connects to the emulator.
        AppConfig::instance()->setValue(
            QStringLiteral("device/hardware"), QStringLiteral("Emulator"));
        QTRY_VERIFY(DeviceController::instance()->connected());
        // The list is awaited separately from the connection, as it need not be there at the same
        // moment.
        QTRY_COMPARE(DeviceController::instance()->parameters()->count(), 3);
    }

    // The controller is freed explicitly after the last test, not left to the end of the process.
    void cleanupTestCase() { DeviceController::free(); }

    void init() { AppConfig::instance()->remove(QStringLiteral("Presets")); }

    void fieldPerType()
    {
        DeviceParametersModel model;
        // One parameter for each kind of field, with and without a range. The last has a type
        // number that the form does not know.
        model.setValues(DeviceParameterList {
            parameter(DeviceParameter::Integer, "gain", 10, 0, 255, false, "Gain"),
            parameter(DeviceParameter::Integer, "count", -3),
            parameter(DeviceParameter::Float, "scale", 1.5),
            parameter(DeviceParameter::Float, "ratio", 0.25, 0.0, 1.0),
            parameter(DeviceParameter::String, "label", "abc"),
            parameter(DeviceParameter::Integer, "battery", 80, 0, 100, true),
            parameter(DeviceParameter::Type(7), "odd", 1),
        });
        DeviceParametersEditor editor(&model, nullptr);
        const auto* form = editor.findChild<QFormLayout*>();
        QVERIFY(form);
        // Seven parameters give six rows: the one of unknown type is left out, label included, and
        // the form goes on working.
        QCOMPARE(form->rowCount(), 6);
        QCOMPARE(qobject_cast<QLabel*>(form->itemAt(0, QFormLayout::LabelRole)->widget())->text(),
            QStringLiteral("Gain"));
        QCOMPARE(qobject_cast<QLabel*>(form->itemAt(1, QFormLayout::LabelRole)->widget())->text(),
            QStringLiteral("count"));

        auto* gain = field<QSpinBox>(editor, "gain");
        QVERIFY(gain);
        QCOMPARE(gain->minimum(), 0);
        QCOMPARE(gain->maximum(), 255);
        QCOMPARE(gain->value(), 10);
        QVERIFY(gain->minimumWidth() >= 40);
        auto* count = field<QSpinBox>(editor, "count");
        // Without a range the field has to span all of int. A spin box starts out with 0 to 99,
        // which would turn the -3 into 0.
        QCOMPARE(count->minimum(), std::numeric_limits<int>::min());
        QCOMPARE(count->value(), -3);
        auto* scale = field<QDoubleSpinBox>(editor, "scale");
        QCOMPARE(scale->decimals(), 2);
        // For a double, lowest() is the most negative value, whereas min() is the smallest
        // positive one and would shut out the -12.5 set below.
        QCOMPARE(scale->minimum(), std::numeric_limits<double>::lowest());
        auto* ratio = field<QDoubleSpinBox>(editor, "ratio");
        QCOMPARE(ratio->maximum(), 1.0);
        QCOMPARE(field<QLineEdit>(editor, "label")->text(), QStringLiteral("abc"));
        QVERIFY(field<QSpinBox>(editor, "battery")->isReadOnly());
        QVERIFY(!field<QSpinBox>(editor, "odd"));

        // Building the form changed nothing; an edit goes to the model at once.
        QToolButton* apply = button(editor, "Apply changes");
        QVERIFY(!apply->isEnabled());
        // The spin box itself cuts 300 down to its maximum, so 255 is what reaches the model.
        gain->setValue(300);
        QCOMPARE(model.parameter(QStringLiteral("gain")).toInt(), 255);
        QVERIFY(apply->isEnabled());
        scale->setValue(-12.5);
        QCOMPARE(model.parameter(QStringLiteral("scale")).toDouble(), -12.5);
        QLineEdit* label = field<QLineEdit>(editor, "label");
        // setText does not count as an edit: QLineEdit emits textEdited only for the user's
        // typing. The model keeps "abc" until the key press, which then delivers the whole text
        // "xyz!".
        label->setText("xyz");
        QCOMPARE(model.parameter(QStringLiteral("label")).toString(), QStringLiteral("abc"));
        QTest::keyClicks(label, "!");
        QCOMPARE(model.parameter(QStringLiteral("label")).toString(), QStringLiteral("xyz!"));

        // And the model's changes reach the fields.
        model.setParameter(QStringLiteral("ratio"), 0.75);
        QCOMPARE(ratio->value(), 0.75);
        model.setParameter(QStringLiteral("label"), "new");
        QCOMPARE(label->text(), QStringLiteral("new"));

        model.clear();
        QCOMPARE(form->rowCount(), 0);
        QVERIFY(!button(editor, "Reset to defaults")->isEnabled());
        // The editor is not shown in this test, so isVisible() would be false in any case.
        // isVisibleTo() tells whether the box would appear along with its editor.
        QVERIFY(!presets(editor)->isVisibleTo(&editor));
    }

    void appliesToTheCamera()
    {
        // Without a model of its own the editor works on the controller's parameters, which is
        // where "fan_timeout" comes from.
        DeviceParametersEditor editor(nullptr);
        QTRY_VERIFY(!DeviceController::instance()->busy());
        auto* timeout = field<QSpinBox>(editor, "fan_timeout");
        QVERIFY(timeout);
        timeout->setValue(4);
        QToolButton* apply = button(editor, "Apply changes");
        // The spy is attached before the click so that a quick confirmation is not missed.
        QSignalSpy sent(DeviceController::instance(), &DeviceController::paramsSent);
        apply->click();
        // The form is locked within the click itself and stays so until paramsSent, which keeps
        // the user from editing values that are on their way.
        QVERIFY(!editor.isEnabled());
        QTRY_COMPARE(sent.count(), 1);
        QVERIFY(editor.isEnabled());
        QVERIFY(!apply->isEnabled());
        QCOMPARE(DeviceController::instance()->parameter("fan_timeout").toInt(), 4);
        // A change made through the controller enables the button as well. Without that the second
        // click would do nothing, as a disabled button ignores it. It also puts the timeout back
        // to 0.
        DeviceController::instance()->setParameter("fan_timeout", 0);
        apply->click();
        QTRY_COMPARE(sent.count(), 2);
    }

    void unansweredWriteTimesOut()
    {
        DeviceParametersEditor editor(nullptr);
        // Short enough for the test to sit through the wait for a confirmation that will not come.
        editor.setWriteTimeout(200);
        // The device thread is in a series and ignores writes.
        QSignalSpy ended(DeviceController::instance(), &DeviceController::endSerie);
        DeviceController::instance()->startSerie(100, 0, 6);
        // The series has to be running before the write is asked for, or the device might still
        // take it.
        QTRY_VERIFY(DeviceController::instance()->isSerie());
        field<QSpinBox>(editor, "fan_timeout")->setValue(3);
        button(editor, "Apply changes")->click();
        QVERIFY(!editor.isEnabled());
        // No confirmation arrives, so what unlocks the form here is the timeout. The message then
        // tells the user why.
        QTRY_VERIFY(editor.isEnabled());
        auto* message = editor.findChild<InformationLabel*>();
        QVERIFY(message->isVisibleTo(&editor));
        QVERIFY(message->text().contains("did not confirm"));
        DeviceController::instance()->stopSerie();
        // The series must be over and the controller idle before the next test, which shares the
        // same device.
        QTRY_COMPARE(ended.count(), 1);
        QTRY_VERIFY(!DeviceController::instance()->busy());
    }

    void presetsSavedLoadedAndDeleted()
    {
        DeviceController* controller = DeviceController::instance();
        controller->setParameter("fan_timeout", 5);
        {
            // The block limits the editor's life: leaving it destroys the editor, and only then
            // are the presets in the settings.
            DeviceParametersEditor editor(nullptr);
            QComboBox* box = presets(editor);
            QCOMPARE(comboTexts(box), QStringList({"User defined"}));
            QVERIFY(!button(editor, "Load")->isEnabled());
            QVERIFY(!button(editor, "Delete")->isEnabled());

            // The spaces around the name are dropped, so the preset is listed as "warm". It holds
            // the 5 set above.
            answerName("  warm ");
            button(editor, "Save")->click();
            // Another value for the second preset, so that "warm" with 5 and "Warm" with 9 can be
            // told apart when one is loaded.
            controller->setParameter("fan_timeout", 9);
            answerName("Warm");
            button(editor, "Save")->click();
            // Names differing in case are both kept; the first in key order is selected.
            QCOMPARE(comboTexts(box), QStringList({"User defined", "Warm", "warm"}));
            QCOMPARE(box->currentText(), QStringLiteral("Warm"));
            QVERIFY(button(editor, "Load")->isEnabled());

            // An existing name is refused with a warning.
            answerName("warm");
            // Two dialogs follow from one click: the name question, then the warning. This watcher
            // is given a longer patience because its dialog appears only after the first is
            // answered.
            whenModal<QMessageBox>(
                [](QMessageBox* box) { box->accept(); }, TestSupport::PatienceMs);
            button(editor, "Save")->click();
            QCOMPARE(box->count(), 3);
            // Cancelled: nothing.
            whenModal<QInputDialog>([](QInputDialog* dialog) { dialog->reject(); });
            button(editor, "Save")->click();
            QCOMPARE(box->count(), 3);
            // Presets reach the settings when the editor goes.
            QVERIFY(!AppConfig::instance()->contains("Presets/presetlist"));
        }
        const QJsonObject stored = AppConfig::instance()->jsonValue("Presets/presetlist");
        QCOMPARE(stored.keys(), QStringList({"Warm", "warm"}));
        QCOMPARE(stored.value("warm").toObject().value("fan_timeout").toInt(), 5);

        // A new editor has only the settings to go by, so the list it shows proves that the
        // presets were stored and read back.
        DeviceParametersEditor editor(nullptr);
        QComboBox* box = presets(editor);
        QCOMPARE(comboTexts(box), QStringList({"User defined", "Warm", "warm"}));
        // Entry 0 is "User defined" and 1 is "Warm", so 2 is "warm", whose value is 5.
        box->setCurrentIndex(2);
        QSignalSpy sent(controller, &DeviceController::paramsSent);
        QTRY_VERIFY(!controller->busy());
        button(editor, "Load")->click();
        // The controller has the loaded value as soon as the click returns; sending it to the
        // device is awaited after that.
        QCOMPARE(controller->parameter("fan_timeout").toInt(), 5);
        QTRY_COMPARE(sent.count(), 1);
        // The values arrived in the fields as edits: "User defined" again.
        QCOMPARE(field<QSpinBox>(editor, "fan_timeout")->value(), 5);
        QCOMPARE(box->currentIndex(), 0);

        // Deleting: No keeps it, Yes removes it; the last one leaves "User defined".
        box->setCurrentIndex(2);
        // Rejecting the question has the same effect as answering No.
        whenModal<QMessageBox>([](QMessageBox* question) { question->reject(); });
        button(editor, "Delete")->click();
        QCOMPARE(box->count(), 3);
        whenModal<QMessageBox>(
            [](QMessageBox* question) { question->button(QMessageBox::Yes)->click(); });
        button(editor, "Delete")->click();
        QCOMPARE(comboTexts(box), QStringList({"User defined", "Warm"}));
        // After entry 2 is gone the selection falls to its neighbour, "Warm", so the next click on
        // Delete removes that one without a new choice.
        QCOMPARE(box->currentIndex(), 1);
        whenModal<QMessageBox>(
            [](QMessageBox* question) { question->button(QMessageBox::Yes)->click(); });
        button(editor, "Delete")->click();
        QCOMPARE(comboTexts(box), QStringList({"User defined"}));
        QVERIFY(!button(editor, "Load")->isEnabled());
        QVERIFY(!button(editor, "Delete")->isEnabled());
        // The controller outlives this test, so the value changed here is put back.
        controller->setParameter("fan_timeout", 0);
    }

    void unreadablePresetsAreEmpty()
    {
        // A stored value that cannot be decoded counts as no presets: the editor still opens, with
        // "User defined" as its one entry.
        AppConfig::instance()->setValue("Presets/presetlist", "not base64 json");
        DeviceParametersEditor editor(nullptr);
        QCOMPARE(presets(editor)->count(), 1);
    }
};

GLIMORA_TEST_MAIN(TestDeviceParametersEditor)
#include "tst_deviceparameterseditor.moc"

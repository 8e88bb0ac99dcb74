/*
 * Drives the dialogs for cards and their labels through their own widgets and compares what
 * reaches a fake service with what was typed or clicked. A typical test builds a dialog on a JSON
 * model, fills in fields found by object name, presses Ok, lets the model settle, and then reads
 * the requests the service recorded or the lists it now holds. One service runs for the whole
 * class, and the per-test setup puts the account, the lists and the request log back to a known
 * state. The answer to a message box or modal editor has to be registered before the click that
 * opens it.
 */
#include "app/utils.h"
#include "lists/cardsjsonmodel.h"
#include "lists/labelitem.h"
#include "lists/labeljsonmodel.h"
#include "modalwatcher.h"
#include "shell/cardeditdialog.h"
#include "shell/cardlabelsdialog.h"
#include "shell/editcardlabeldialog.h"
#include "shell/jsontablewidgets.h"
#include "shelltestsupport.h"
#include "widgets/datecombowidget.h"
#include "widgets/multicolumnpopup.h"
#include "widgets/multicolumnpopupbutton.h"
#include "widgets/overlaywidget.h"
#include "widgets/rcolorpicker.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace ListsTestSupport;
using namespace ShellTestSupport;

namespace {
const char* const AddCard = "cards_addCard";
const char* const EditCard = "cards_editCard";

// Looks through the whole tree below the parent, so nested layouts do not matter. The name must
// equal the widget's objectName and T its class or a base of it; otherwise findChild returns null.
template<typename T>
T* child(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

// Clicks the real button, so the dialog's own checks run inside this call. A disabled Ok ignores
// the click.
void pressOk(QDialog* dialog)
{
    child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

// Answers the next message box with Ok and keeps its text.
void answerBox(QStringList* texts, QMessageBox::StandardButton answer = QMessageBox::Ok)
{
    // The lambda runs later, when the box is up, and writes through the pointer: the list must
    // still exist then.
    whenModal<QMessageBox>([texts, answer](QMessageBox* box) {
        *texts << box->text();
        box->button(answer)->click();
    });
}

// A request without this object yields an empty one, in which toInt() reads 0 and toString() an
// empty string. To prove that a field was left out, ask contains() instead.
QJsonObject fieldsOf(const QJsonObject& params)
{
    return params.value(QStringLiteral("fieldsarray")).toObject();
}
} // namespace

// The tests share m_service but build their own models and dialogs, so what one test leaves behind
// can only come through the service or the account.
class TestCardDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        tolerateWindowNoise();
        QVERIFY(start(m_service));
    }

    // Undoes what the test before changed: the object records switch, added cards and labels, and
    // the request log that the counts of sent requests rely on. Anna is the one card each test
    // starts with; her id is taken anew because the lists were just rebuilt.
    void init()
    {
        useAccount(true);
        m_service.lists().clear();
        m_anna = m_service.lists().addCard(
            QStringLiteral("Anna"), 1, QDate(1990, 5, 17), 0, QStringLiteral("note"));
        m_service.clearRequests();
    }

    void cleanupTestCase() { stop(); }

    // A name of blanks counts as no name, so nothing may be sent. Otherwise both texts lose the
    // white space at their ends, line breaks included: "  a note \n" is stored as "a note".
    void newCardIsValidated_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("sends");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QString>("storedNote");
        QTest::newRow("blanks only") << "   "
                                     << "x" << false << ""
                                     << "";
        QTest::newRow("trimmed") << "  Boris  "
                                 << "  a note \n"
                                 << true << "Boris"
                                 << "a note";
    }

    void newCardIsValidated()
    {
        QFETCH(QString, name);
        QFETCH(QString, note);
        QFETCH(bool, sends);
        QFETCH(QString, storedName);
        QFETCH(QString, storedNote);
        CardsJSONModel model;
        // The id -1 opens the dialog for a new card; the id of an existing card opens it for
        // editing.
        cardEditDialog dialog(&model, -1);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Person"));
        child<QLineEdit>(&dialog, "NameEdit")->setText(name);
        child<QPlainTextEdit>(&dialog, "CommentsEdit")->setPlainText(note);
        QStringList boxes;
        // Registered just for the refused rows: a watcher without a box to answer would be left
        // waiting.
        if (!sends)
            answerBox(&boxes);
        pressOk(&dialog);
        QVERIFY(settle(model));
        const QList<QJsonObject> adds = sent(m_service, QLatin1String(AddCard));
        if (!sends) {
            QTRY_COMPARE(boxes, QStringList {QStringLiteral("Please enter name")});
            QVERIFY(adds.isEmpty());
            QVERIFY(dialog.isVisible());
            return;
        }
        QCOMPARE(adds.size(), 1);
        QCOMPARE(fieldsOf(adds.first()).value("name").toString(), storedName);
        QCOMPARE(fieldsOf(adds.first()).value("comments").toString(), storedNote);
        QCOMPARE(fieldsOf(adds.first()).value("label").toInt(), 0);
        // Retried, as the dialog closes on the service's answer and not within the click.
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void editSendsOnlyChanges()
    {
        CardsJSONModel model;
        // The page size makes the model load its first page. The edit dialog needs Anna's row
        // there to show her present values and to tell what was changed.
        model.setNumLines(10);
        QVERIFY(settle(model));
        {
            cardEditDialog unchanged(&model, m_anna);
            unchanged.show();
            QCOMPARE(unchanged.windowTitle(), QStringLiteral("Edit Person"));
            QVERIFY(child<QRadioButton>(&unchanged, "FemaleRadioButton")->isChecked());
            QCOMPARE(unchanged.birthdayEdit()->getDate(), QDate(1990, 5, 17));
            pressOk(&unchanged);
            // Nothing changed: closed at once, nothing sent.
            QCOMPARE(unchanged.result(), int(QDialog::Accepted));
            // Checked before the second dialog sends its edit, so the single request counted
            // further down belongs to that one.
            QVERIFY(sent(m_service, QLatin1String(EditCard)).isEmpty());
        }
        cardEditDialog dialog(&model, m_anna);
        dialog.show();
        // Anna was added with sex 1, shown as female; choosing male must send 0.
        child<QRadioButton>(&dialog, "MaleRadioButton")->setChecked(true);
        pressOk(&dialog);
        QVERIFY(settle(model));
        const QList<QJsonObject> edits = sent(m_service, QLatin1String(EditCard));
        QCOMPARE(edits.size(), 1);
        const QJsonObject fields = fieldsOf(edits.first());
        QCOMPARE(fields.value("sex").toInt(), 0);
        QCOMPARE(fields.value("id").toInt(), m_anna);
        // The id goes along to say which card is meant, while the untouched name stays out of the
        // request.
        QVERIFY(!fields.contains("name"));
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // A birthday after today goes nowhere, from a new card or an edited one; today is one. The
    // year list ends at this year, so only a later day of it can be picked.
    void futureBirthdayIsRefused_data()
    {
        // On 31 December the last day of the year is today, so no later day can be picked and the
        // two refused rows are left out. On 30 December they are there, with the 31st as the
        // birthday.
        const QDate today = QDate::currentDate();
        const QDate lastDay(today.year(), 12, 31);
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QDate>("birthday");
        QTest::addColumn<bool>("sends");
        if (lastDay > today) {
            QTest::newRow("new card, later this year") << false << lastDay << false;
            QTest::newRow("edited card, later this year") << true << lastDay << false;
        }
        QTest::newRow("new card, born today") << false << today << true;
        QTest::newRow("edited card, born today") << true << today << true;
    }

    void futureBirthdayIsRefused()
    {
        QFETCH(bool, edit);
        QFETCH(QDate, birthday);
        QFETCH(bool, sends);
        CardsJSONModel model;
        model.setNumLines(10);
        QVERIFY(settle(model));
        cardEditDialog dialog(&model, edit ? m_anna : -1);
        dialog.show();
        QCOMPARE(dialog.birthdayEdit()->yearButton()->popup()->values().first(),
            QString::number(QDate::currentDate().year()));
        // A new card needs a name, or the box about the missing name would come up in place of the
        // one about the birthday.
        if (!edit)
            child<QLineEdit>(&dialog, "NameEdit")->setText(QStringLiteral("Cleo"));
        dialog.birthdayEdit()->setDate(birthday);
        // The date widget takes the future day as it is, so the refusal seen below comes from
        // pressing Ok and not from the widget.
        QCOMPARE(dialog.birthdayEdit()->getDate(), birthday);
        QStringList boxes;
        if (!sends)
            answerBox(&boxes);
        pressOk(&dialog);
        QVERIFY(settle(model));
        const QList<QJsonObject> requests
            = sent(m_service, QLatin1String(edit ? EditCard : AddCard));
        if (!sends) {
            QTRY_COMPARE(boxes,
                QStringList {
                    QStringLiteral("The birthday %1 is after today.").arg(shownDate(birthday))});
            QVERIFY(requests.isEmpty());
            QVERIFY(dialog.isVisible());
            // For the edited card this shows that the stored birthday survived the refusal.
            QCOMPARE(m_service.lists().card(m_anna)->birthday, QDate(1990, 5, 17));
            return;
        }
        QCOMPARE(requests.size(), 1);
        QCOMPARE(fieldsOf(requests.first()).value("birthday").toString(),
            birthday.toString(Qt::ISODate));
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // A year without a month and day is no date. The card is still sent, without a message box,
    // and the service stores it with a null birthday.
    void partialBirthdayIsNone()
    {
        CardsJSONModel model;
        cardEditDialog dialog(&model, -1);
        dialog.show();
        child<QLineEdit>(&dialog, "NameEdit")->setText(QStringLiteral("Cleo"));
        dialog.birthdayEdit()->yearButton()->setSelectedValue(QStringLiteral("1990"));
        pressOk(&dialog);
        QVERIFY(settle(model));
        const QList<QJsonObject> adds = sent(m_service, QLatin1String(AddCard));
        QCOMPARE(adds.size(), 1);
        QCOMPARE(m_service.lists().cards().last().birthday, QDate());
    }

    void objectRecordsHaveNoSexOrBirthday()
    {
        // Switched before the dialogs are built, as their titles and form rows depend on it. The
        // next init() switches it back.
        useAccount(true, true);
        CardsJSONModel model;
        cardEditDialog dialog(&model, -1);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Add"));
        auto* form = child<QFormLayout>(&dialog, "formLayout");
        // With the sex and birthday rows gone, two rows remain in the form. The hidden widgets are
        // still children of the dialog, which is why they can be looked up below.
        QCOMPARE(form->rowCount(), 2);
        QVERIFY(child<QWidget>(&dialog, "SelectSexWidget")->isHidden());
        QVERIFY(dialog.birthdayEdit()->isHidden());
        child<QLineEdit>(&dialog, "NameEdit")->setText(QStringLiteral("Stone"));
        pressOk(&dialog);
        QVERIFY(settle(model));
        const QList<QJsonObject> adds = sent(m_service, QLatin1String(AddCard));
        QCOMPARE(adds.size(), 1);
        QCOMPARE(fieldsOf(adds.first()).value("sex").toInt(), 0);
        QCOMPARE(m_service.lists().cards().last().birthday, QDate());

        // Never shown: the title is already set by the constructor.
        cardEditDialog edit(&model, m_anna);
        QCOMPARE(edit.windowTitle(), QStringLiteral("Edit"));
    }

    void failedRequestKeepsTheDialogOpen()
    {
        CardsJSONModel model;
        cardEditDialog dialog(&model, -1);
        dialog.show();
        child<QLineEdit>(&dialog, "NameEdit")->setText(QStringLiteral("Dora"));
        // Queued for one request: the first try gets this error, and the second is answered from
        // the lists as usual.
        m_service.addReply(QLatin1String(AddCard), FakeReply::ofError(-32000, "busy"));
        pressOk(&dialog);
        // While the service works, Ok cannot send the card a second time.
        QVERIFY(!child<QDialogButtonBox>(&dialog, "buttonBox")
                     ->button(QDialogButtonBox::Ok)
                     ->isEnabled());
        QVERIFY(settle(model));
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.overlay()->isVisible());
        // The overlay shows the model's own error text, and the typed name stays in the dialog for
        // another try.
        QCOMPARE(dialog.overlay()->text(), model.loadingErrorString());
        QVERIFY(!dialog.overlay()->text().isEmpty());

        pressOk(&dialog);
        QVERIFY(settle(model));
        // The failed try counts as well: one request that got the error and one that stored Dora.
        QCOMPARE(sent(m_service, QLatin1String(AddCard)).size(), 2);
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(m_service.lists().cards().last().name, QStringLiteral("Dora"));
    }

    void labelEditorChecksTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("blanks") << "   " << false;
        // Unlike a card's name, a label's name is not trimmed: " Red " keeps both blanks. Blanks
        // alone are still refused.
        QTest::newRow("kept as typed") << " Red " << true;
    }

    // The editor works without a model or the service: it hands back a LabelItem, with id -1 for a
    // new label, and leaves sending to its caller. That is why its result can be checked right
    // after the click, without waiting.
    void labelEditorChecksTheName()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        editCardLabelDialog editor;
        editor.show();
        child<QLineEdit>(&editor, "NameEdit")->setText(name);
        editor.colorPicker()->setColor(QColor(200, 10, 10));
        QStringList boxes;
        if (!accepted)
            answerBox(&boxes);
        pressOk(&editor);
        if (!accepted) {
            QTRY_COMPARE(boxes, QStringList {QStringLiteral("Please enter name")});
            QVERIFY(editor.isVisible());
            return;
        }
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        const QSharedPointer<LabelItem> label = editor.getLabelItem();
        QCOMPARE(label->id(), -1);
        QCOMPARE(label->name(), name);
        QCOMPARE(label->color(), QColor(200, 10, 10));
    }

    void labelListAddsEditsAndDeletes()
    {
        const int red = m_service.lists().addLabel(false, QStringLiteral("Red"), 0xff0000);
        LabelJSONModel model;
        cardLabelsDialog dialog(&model);
        dialog.show();
        model.refreshData();
        QVERIFY(settle(model));
        auto* add = child<QPushButton>(&dialog, "AddButton");
        auto* edit = child<QPushButton>(&dialog, "EditButton");
        auto* remove = child<QPushButton>(&dialog, "DeleteButton");
        QVERIFY(add->isEnabled() && edit->isEnabled() && remove->isEnabled());
        // The first row becomes current once the list has loaded, which gives Edit and Delete a
        // label to work on.
        QCOMPARE(dialog.table()->currentId(), red);

        // Cancel in the editor sends nothing.
        whenModal<editCardLabelDialog>([](editCardLabelDialog* editor) { editor->reject(); });
        add->click();
        whenModal<editCardLabelDialog>([](editCardLabelDialog* editor) {
            child<QLineEdit>(editor, "NameEdit")->setText(QStringLiteral("Green"));
            editor->colorPicker()->setColor(QColor(0, 255, 0));
            pressOk(editor);
        });
        add->click();
        QVERIFY(settle(model));
        // One request for two clicks on Add: the cancelled editor sent none.
        QCOMPARE(sent(m_service, "labels_addLabel").size(), 1);
        QCOMPARE(m_service.lists().labels().last().name, QStringLiteral("Green"));

        // The row is looked up by id again because the list has changed since, and Red need not be
        // in the row it had before.
        dialog.table()->selectRow(model.getRowById(red));
        whenModal<editCardLabelDialog>([](editCardLabelDialog* editor) {
            QCOMPARE(child<QLineEdit>(editor, "NameEdit")->text(), QStringLiteral("Red"));
            child<QLineEdit>(editor, "NameEdit")->setText(QStringLiteral("Crimson"));
            pressOk(editor);
        });
        edit->click();
        QVERIFY(settle(model));
        const QList<QJsonObject> edits = sent(m_service, "labels_editLabel");
        QCOMPARE(edits.size(), 1);
        QCOMPARE(fieldsOf(edits.first()).value("id").toInt(), red);
        QCOMPARE(fieldsOf(edits.first()).value("name").toString(), QStringLiteral("Crimson"));

        QStringList questions;
        dialog.table()->selectRow(model.getRowById(red));
        // The deletion asks first, so this box is answered with Yes instead of the default Ok.
        answerBox(&questions, QMessageBox::Yes);
        remove->click();
        QVERIFY(settle(model));
        QCOMPARE(questions, QStringList {QStringLiteral("Delete label ?")});
        QCOMPARE(sent(m_service, "labels_deleteLabel").size(), 1);
        // Red and Green less the deleted Crimson, which was Red, leaves one.
        QCOMPARE(model.rowCount(), 1);
    }

    void labelButtonsFollowTheModel()
    {
        LabelJSONModel model;
        cardLabelsDialog dialog(&model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, TestSupport::PatienceMs));
        // The table sets its page size a moment after it shows, and that reloads the list: let
        // it pass, so that the failing reply below goes to the test's own request.
        JSONTableView* table = dialog.table();
        // Whole rows only, by integer division: a viewport 250 pixels high with a verticalSize()
        // of 30 gives 8 lines.
        QTRY_COMPARE(model.getNumLines(), table->viewport()->height() / table->verticalSize());
        QVERIFY(settle(model));
        auto* add = child<QPushButton>(&dialog, "AddButton");
        auto* edit = child<QPushButton>(&dialog, "EditButton");
        m_service.addReply("labels_getLabels", FakeReply::ofError(-32000, "down"));
        model.refreshData();
        QVERIFY(settle(model));
        // After a failed load even Add is disabled, unlike with a list that loaded but is empty.
        QVERIFY(!add->isEnabled() && !edit->isEnabled());
        QVERIFY(!child<QPushButton>(&dialog, "DeleteButton")->isEnabled());

        // An empty list: only Add.
        model.refreshData();
        // The queued error is used up, so this reload succeeds and brings the empty label list
        // that init() left.
        QVERIFY(settle(model));
        QVERIFY(add->isEnabled());
        QVERIFY(!edit->isEnabled());
        QVERIFY(!child<QPushButton>(&dialog, "DeleteButton")->isEnabled());
    }

private:
    FakeService m_service;
    // Id of the card init() adds; it holds for the current test.
    int m_anna = 0;
};

GLIMORA_TEST_MAIN(TestCardDialogs)
#include "tst_carddialogs.moc"

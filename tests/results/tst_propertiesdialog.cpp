/*
 * Drives PropertiesDialog through its child widgets, found by object name, and checks what each
 * mode unlocks and how Save and Cancel end it. Each test builds its own dialog and calls
 * setEditable first; the editing tests then click EditButton, since Save and Cancel are fetched
 * from the button box after that click. The dialogs are constructed or shown but not executed, so
 * control stays with the test. Save is run over a table of names and birthdays in which an empty
 * message means the row is accepted.
 */
#include "app/utils.h"
#include "results/propertiesdialog.h"
#include "testsupport.h"

#include "modalwatcher.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

// The properties dialog: read-only as opened, editable after Edit, the name required on Save.
class TestPropertiesDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Some Qt platform plugins without a real window system log this text when a window is
        // shown, so it is registered before a test opens a dialog.
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
    }

    void readOnlyDialogCannotChangeAnything()
    {
        PropertiesDialog dialog;
        // Male is checked and Female made uncheckable before the mode is set. A click on an
        // uncheckable button selects nothing, so the later click on FemaleButton has to leave Male
        // checked.
        dialog.findChild<QRadioButton*>(QStringLiteral("MaleButton"))->setChecked(true);
        dialog.findChild<QRadioButton*>(QStringLiteral("FemaleButton"))->setCheckable(false);
        dialog.setEditable(false);

        QVERIFY(!dialog.findChild<QToolButton*>(QStringLiteral("EditButton"))->isEnabled());
        QVERIFY(dialog.findChild<QLineEdit*>(QStringLiteral("NameEdit"))->isReadOnly());
        QVERIFY(dialog.findChild<QPlainTextEdit*>(QStringLiteral("CommentsEdit"))->isReadOnly());
        dialog.findChild<QRadioButton*>(QStringLiteral("FemaleButton"))->click();
        QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("MaleButton"))->isChecked());
        QVERIFY(!dialog.findChild<QRadioButton*>(QStringLiteral("FemaleButton"))->isChecked());
        // button() returns null for a standard button the box doesn't hold, so these two checks
        // say that Close is there and Save is not.
        QVERIFY(dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                    ->button(QDialogButtonBox::Close));
        QVERIFY(!dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                     ->button(QDialogButtonBox::Save));
    }

    void editUnlocksTheFields()
    {
        PropertiesDialog dialog;
        dialog.findChild<QRadioButton*>(QStringLiteral("MaleButton"))->setChecked(true);
        // Female starts uncheckable, so the click further down can select it only if EditButton
        // has made it checkable again.
        dialog.findChild<QRadioButton*>(QStringLiteral("FemaleButton"))->setCheckable(false);
        dialog.setEditable(true);
        dialog.findChild<QToolButton*>(QStringLiteral("EditButton"))->click();

        // The step into editing is taken once: the button that was just clicked is disabled
        // afterwards.
        QVERIFY(!dialog.findChild<QToolButton*>(QStringLiteral("EditButton"))->isEnabled());
        QVERIFY(!dialog.findChild<QLineEdit*>(QStringLiteral("NameEdit"))->isReadOnly());
        QVERIFY(!dialog.findChild<QDateEdit*>(QStringLiteral("BirthdayEdit"))->isReadOnly());
        QVERIFY(!dialog.findChild<QPlainTextEdit*>(QStringLiteral("CommentsEdit"))->isReadOnly());
        dialog.findChild<QRadioButton*>(QStringLiteral("FemaleButton"))->click();
        QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("FemaleButton"))->isChecked());
        QVERIFY(dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                    ->button(QDialogButtonBox::Save));
        QVERIFY(dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                    ->button(QDialogButtonBox::Cancel));
    }

    // A name, and no birthday after today.
    void saveNeedsAName_data()
    {
        // Read once, so that the two boundary rows and the expected text are built from the same
        // date.
        const QDate today = QDate::currentDate();
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDate>("birthday");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Three spaces count as no name, just like the empty string in the next row. The last
        // column names the widget that has the focus after the refusal.
        QTest::newRow("blanks") << QStringLiteral("   ") << QDate(1990, 5, 17)
                                << "Please enter name"
                                << "NameEdit";
        QTest::newRow("empty") << QString() << QDate(1990, 5, 17) << "Please enter name"
                               << "NameEdit";
        // Spaces around real text do no harm: this row is accepted.
        QTest::newRow("name") << QStringLiteral(" Ann ") << QDate(1990, 5, 17) << QString()
                              << QString();
        // The boundary lies between this row and the next: today is accepted, one day later is
        // refused with that date in the message.
        QTest::newRow("born today") << QStringLiteral("Ann") << today << QString() << QString();
        QTest::newRow("birthday after today")
            << QStringLiteral("Ann") << today.addDays(1)
            << QStringLiteral("The birthday %1 is after today.").arg(shownDate(today.addDays(1)))
            << "BirthdayEdit";
    }

    void saveNeedsAName()
    {
        QFETCH(QString, name);
        QFETCH(QDate, birthday);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        const bool accepted = message.isEmpty();
        PropertiesDialog dialog;
        dialog.setEditable(true);
        // The refused rows check that the dialog is still visible, which means something only if
        // it was shown first.
        dialog.show();
        dialog.findChild<QToolButton*>(QStringLiteral("EditButton"))->click();
        dialog.findChild<QLineEdit*>(QStringLiteral("NameEdit"))->setText(name);
        dialog.findChild<QDateEdit*>(QStringLiteral("BirthdayEdit"))->setDate(birthday);
        QStringList messages;
        // Registered before the click, because a modal box holds up click() until it is closed.
        // Accepted rows expect no box and register nothing.
        if (!accepted) {
            whenModal<QMessageBox>([&messages](QMessageBox* box) {
                messages << box->text();
                box->accept();
            });
        }
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Save)
            ->click();

        if (accepted) {
            QCOMPARE(finished.count(), 1);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        } else {
            // Comparing the whole list also proves that the box appeared, since an empty list
            // would differ.
            QCOMPARE(messages, QStringList {message});
            QVERIFY(finished.isEmpty());
            QVERIFY(dialog.isVisible());
            // focusWidget() gives the dialog's own focus child, so the check doesn't depend on the
            // dialog being the active window.
            QCOMPARE(dialog.focusWidget(), dialog.findChild<QWidget*>(focus));
        }
    }

    void cancelAfterEditRejectsOnce()
    {
        PropertiesDialog dialog;
        dialog.setEditable(true);
        dialog.show();
        dialog.findChild<QToolButton*>(QStringLiteral("EditButton"))->click();
        dialog.findChild<QLineEdit*>(QStringLiteral("NameEdit"))
            ->setText(QStringLiteral("Changed"));
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Cancel)
            ->click();
        QCOMPARE(finished.count(), 1);
        // result() is Rejected on a fresh dialog too, so it is the signal count above that shows
        // Cancel ended it, and did so once.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

GLIMORA_TEST_MAIN(TestPropertiesDialog)
#include "tst_propertiesdialog.moc"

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
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
    }

    void readOnlyDialogCannotChangeAnything()
    {
        PropertiesDialog dialog;
        dialog.findChild<QRadioButton*>(QStringLiteral("MaleButton"))->setChecked(true);
        dialog.findChild<QRadioButton*>(QStringLiteral("FemaleButton"))->setCheckable(false);
        dialog.setEditable(false);

        QVERIFY(!dialog.findChild<QToolButton*>(QStringLiteral("EditButton"))->isEnabled());
        QVERIFY(dialog.findChild<QLineEdit*>(QStringLiteral("NameEdit"))->isReadOnly());
        QVERIFY(dialog.findChild<QPlainTextEdit*>(QStringLiteral("CommentsEdit"))->isReadOnly());
        dialog.findChild<QRadioButton*>(QStringLiteral("FemaleButton"))->click();
        QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("MaleButton"))->isChecked());
        QVERIFY(!dialog.findChild<QRadioButton*>(QStringLiteral("FemaleButton"))->isChecked());
        QVERIFY(dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                    ->button(QDialogButtonBox::Close));
        QVERIFY(!dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                     ->button(QDialogButtonBox::Save));
    }

    void editUnlocksTheFields()
    {
        PropertiesDialog dialog;
        dialog.findChild<QRadioButton*>(QStringLiteral("MaleButton"))->setChecked(true);
        dialog.findChild<QRadioButton*>(QStringLiteral("FemaleButton"))->setCheckable(false);
        dialog.setEditable(true);
        dialog.findChild<QToolButton*>(QStringLiteral("EditButton"))->click();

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

    void saveNeedsAName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("blanks") << QStringLiteral("   ") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("name") << QStringLiteral(" Ann ") << true;
    }

    void saveNeedsAName()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        PropertiesDialog dialog;
        dialog.setEditable(true);
        dialog.show();
        dialog.findChild<QToolButton*>(QStringLiteral("EditButton"))->click();
        dialog.findChild<QLineEdit*>(QStringLiteral("NameEdit"))->setText(name);
        QStringList messages;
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
            QCOMPARE(messages, QStringList {QStringLiteral("Please enter name")});
            QVERIFY(finished.isEmpty());
            QVERIFY(dialog.isVisible());
            QCOMPARE(
                dialog.focusWidget(), dialog.findChild<QLineEdit*>(QStringLiteral("NameEdit")));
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
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

GLIMORA_TEST_MAIN(TestPropertiesDialog)
#include "tst_propertiesdialog.moc"

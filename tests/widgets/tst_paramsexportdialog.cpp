/*
 * Checks an options dialog with six check boxes that refuses to close on OK while none of them is
 * checked. The tests address the boxes by object name, both through the dialog's own methods and
 * through findChild(). In choice(), boxes are first removed or unchecked, then OK is pressed, and
 * the result, the visibility and the message shown are compared with the row's expectation.
 */
#include "modalwatcher.h"
#include "widgets/paramsexportdialog.h"

#include "testsupport.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Object names, not captions. The data rows cut this list with first() and mid(1), so "all but
// one" below means all but ParametersCheck.
const QStringList sections {QStringLiteral("ParametersCheck"), QStringLiteral("ChakrasCheck"),
    QStringLiteral("DoshasCheck"), QStringLiteral("YinYangCheck"),
    QStringLiteral("OrgansAndSystemsCheck"), QStringLiteral("FingersAndSectorsCheck")};

// click() runs the dialog's handler before it returns, so the outcome can be checked right
// afterwards. A renamed button box would make findChild() return null here.
void pressOk(QDialog& dialog)
{
    dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
        ->button(QDialogButtonBox::Ok)
        ->click();
}
} // namespace

class TestParamsExportDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::tolerateMessage(
            QRegularExpression(QStringLiteral("This plugin does not support")));
    }

    void sectionsStartChecked()
    {
        ParamsExportDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
        for (const QString& name : sections)
            QVERIFY2(dialog.checked(name), qPrintable(name));
        // A name without a box reads as unchecked, and setting its text is harmless. Callers need
        // not know which boxes exist.
        QVERIFY(!dialog.checked(QStringLiteral("NoSuchCheck")));
        dialog.setCheckText(QStringLiteral("NoSuchCheck"), QStringLiteral("x"));
        // Changes the visible caption only; the box is still found under its old object name.
        dialog.setCheckText(QStringLiteral("ChakrasCheck"), QStringLiteral("Nervous centers"));
        QCOMPARE(dialog.findChild<QCheckBox*>(QStringLiteral("ChakrasCheck"))->text(),
            QStringLiteral("Nervous centers"));
    }

    void choice_data()
    {
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QStringList>("unchecked");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("all") << QStringList() << QStringList() << true;
        // Five of the six boxes are unchecked; the one left is enough for OK.
        QTest::newRow("one left") << QStringList() << QStringList(sections.mid(1)) << true;
        QTest::newRow("none checked") << QStringList() << sections << false;
        // The five removed boxes started checked, so this row fails if they still count. The only
        // box left is unchecked, and OK has to be refused.
        QTest::newRow("removed all but one, unchecked it")
            << QStringList(sections.mid(1)) << QStringList {sections.first()} << false;
        QTest::newRow("removed some")
            << QStringList {QStringLiteral("DoshasCheck")} << QStringList() << true;
    }

    void choice()
    {
        QFETCH(QStringList, removed);
        QFETCH(QStringList, unchecked);
        QFETCH(bool, accepted);
        ParamsExportDialog dialog;
        for (const QString& name : removed)
            dialog.removeCheck(name);
        for (const QString& name : unchecked)
            dialog.findChild<QCheckBox*>(name)->setChecked(false);
        QStringList messages;
        if (!accepted) {
            // Set up before OK is pressed, because the message box opens during that click. The
            // messages are compared right after pressOk(), so the box must have been answered by
            // then.
            whenModal<QMessageBox>([&messages](QMessageBox* box) {
                messages << box->windowTitle() + QStringLiteral(": ") + box->text();
                box->accept();
            });
        }
        // Shown so that isVisible() can tell a closed dialog from one that stayed open after the
        // refusal.
        dialog.show();
        pressOk(dialog);
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(dialog.isVisible(), !accepted);
        if (!accepted) {
            // Comparing the whole list also checks that the message came exactly once.
            QCOMPARE(messages,
                QStringList {QStringLiteral("Options: Please check at least one option")});
        }
        // A removed box reads as unchecked even though it started checked, so code reading the
        // choice needs no special case for it.
        for (const QString& name : removed)
            QVERIFY(!dialog.checked(name));
        for (const QString& name : sections) {
            // Boxes left alone must keep their check, whether OK was accepted or refused.
            if (!removed.contains(name) && !unchecked.contains(name))
                QVERIFY(dialog.checked(name));
        }
    }

    void cancelRejects()
    {
        ParamsExportDialog dialog;
        dialog.show();
        dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Cancel)
            ->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // A dialog's result is Rejected before anything is pressed, so it is the closing that
        // shows Cancel took effect.
        QVERIFY(!dialog.isVisible());
    }
};

GLIMORA_TEST_MAIN(TestParamsExportDialog)
#include "tst_paramsexportdialog.moc"

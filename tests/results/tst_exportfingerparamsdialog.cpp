/*
 * Drives the export dialog as a user would, with button presses and mouse clicks on list rows, and
 * then reads back its selected sectors and parameters. Tests that only read or change the choice
 * work on the dialog directly. Those that press OK run it with exec, which blocks, so their
 * actions are queued on a timer beforehand. Expected parameter names come from the
 * FingerPropertyList catalogue, so the tests follow its content and order.
 */
#include "document/fingerproperty.h"
#include "document/fingerpropertylist.h"
#include "results/exportfingerparamsdialog.h"
#include "resultstestsupport.h"
#include "testsupport.h"

#include "modalwatcher.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

// The finger-parameter export dialog: its rows, what the choices select and the refusal of an
// empty choice.
class TestExportFingerParamsDialog : public QObject
{
    Q_OBJECT

private:
    // Names in catalogue order. The parameter list shows descriptions in that same order, so row n
    // of the list and entry n here are the same parameter.
    static QStringList catalogueNames()
    {
        QStringList names;
        for (const FingerProperty* property : FingerPropertyList::instance()->propertyList())
            names << property->propertyName();
        return names;
    }

    // A click on the row's text, or for a row number from OnBox on, on its check box.
    static constexpr int OnBox = 100;
    // Row 2 means the text of item 2, and row 102 its check box, since 102 % 100 is 2. This works
    // for lists of up to 100 rows. The dialog must be shown first so that the rows have their
    // places.
    static void clickRow(QListWidget* list, int row)
    {
        const bool onBox = row >= OnBox;
        const QRect rect = list->visualItemRect(list->item(row % OnBox));
        // Item rectangles are in viewport coordinates and the viewport receives the mouse, so the
        // click goes there: 8 pixels in from the left edge for the box, 4 from the right edge for
        // the text.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
            QPoint(onBox ? rect.left() + 8 : rect.right() - 4, rect.center().y()));
    }

    // The result is null if no push button has this object name, and callers use it unchecked, so
    // names in the test rows must match the dialog's.
    static QPushButton* button(ExportFingerParamsDialog& dialog, const char* name)
    {
        return dialog.findChild<QPushButton*>(QLatin1String(name));
    }

private slots:
    // Qt Test runs this once, ahead of the first test.
    void initTestCase() { ResultsTest::tolerateWindowNoise(); }

    void rows()
    {
        ExportFingerParamsDialog dialog({QStringLiteral("Jaw"), QStringLiteral("Spine")});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Export options"));
        QListWidget* sectors = dialog.sectorsList();
        // Two names give three rows, because the whole image comes first. Row n therefore stands
        // for sector n - 1, and the whole image is reported as -1.
        QCOMPARE(sectors->count(), 3);
        QCOMPARE(sectors->item(0)->text(), QStringLiteral("Whole image"));
        QCOMPARE(sectors->item(2)->text(), QStringLiteral("Spine"));
        QCOMPARE(dialog.paramsList()->count(), catalogueNames().size());
        QCOMPARE(dialog.paramsList()->item(1)->text(),
            FingerPropertyList::instance()->propertyList().at(1)->propertyDescription());
        for (QListWidget* list : {sectors, dialog.paramsList()}) {
            for (int row = 0; row < list->count(); ++row) {
                QCOMPARE(list->item(row)->checkState(), Qt::Checked);
                // With this flag set, Qt's own item handling would toggle a box when it is
                // clicked. Without it the toggling is left to the dialog, for text and box alike.
                QVERIFY(!(list->item(row)->flags() & Qt::ItemIsUserCheckable));
            }
        }
        // Everything is chosen at first.
        QCOMPARE(dialog.selectedSectors(), (QVector<int> {-1, 0, 1}));
        QCOMPARE(dialog.selectedParameters(), catalogueNames());
    }

    void choices_data()
    {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QVector<int>>("sectorClicks");
        QTest::addColumn<QVector<int>>("paramClicks");
        QTest::addColumn<QVector<int>>("sectors");
        QTest::addColumn<QStringList>("parameters");
        const QStringList all = catalogueNames();
        QTest::newRow("whole image only")
            << QStringList {"UnselectAllSectorsButton"} << QVector<int> {0} << QVector<int>()
            << QVector<int> {-1} << all;
        // All rows start checked. Sector row 2 is switched off by its text and on again by its
        // box, then row 1 is switched off by its box, which leaves rows 0 and 2, that is -1 and 1.
        // The parameter click drops the first name.
        QTest::newRow("text and box toggle alike")
            << QStringList() << QVector<int> {2, OnBox + 2, OnBox + 1} << QVector<int> {0}
            << QVector<int> {-1, 1} << QStringList(all.mid(1));
        // Row 8 is clicked before row 1, yet the result follows the list order and not the order
        // of the clicks.
        QTest::newRow("two values")
            << QStringList {"UnselectAllParamsButton"} << QVector<int>() << QVector<int> {8, 1}
            << QVector<int> {-1, 0, 1} << QStringList {all.at(1), all.at(8)};
        QTest::newRow("select all again")
            << QStringList {"UnselectAllSectorsButton", "UnselectAllParamsButton",
                   "SelectAllSectorsButton", "SelectAllParamsButton"}
            << QVector<int>() << QVector<int>() << QVector<int> {-1, 0, 1} << all;
    }

    void choices()
    {
        QFETCH(QStringList, buttons);
        QFETCH(QVector<int>, sectorClicks);
        QFETCH(QVector<int>, paramClicks);
        QFETCH(QVector<int>, sectors);
        QFETCH(QStringList, parameters);
        ExportFingerParamsDialog dialog({QStringLiteral("Jaw"), QStringLiteral("Spine")});
        dialog.show();
        // Buttons come before row clicks because a click toggles: after "unselect all" it switches
        // a row on, whereas the other way round its effect would be wiped out.
        for (const QString& name : buttons)
            button(dialog, qPrintable(name))->click();
        for (int row : sectorClicks)
            clickRow(dialog.sectorsList(), row);
        for (int row : paramClicks)
            clickRow(dialog.paramsList(), row);
        QCOMPARE(dialog.selectedSectors(), sectors);
        QCOMPARE(dialog.selectedParameters(), parameters);
    }

    // OK needs a sector and a value; the dialog stays open with a message otherwise.
    void emptyChoiceIsRefused_data()
    {
        QTest::addColumn<QStringList>("sectorNames");
        QTest::addColumn<QString>("unselect");
        QTest::newRow("no sector") << QStringList {"Jaw"} << "UnselectAllSectorsButton";
        QTest::newRow("no value") << QStringList {"Jaw"} << "UnselectAllParamsButton";
        // Without sector names both lists are empty, even the whole image row is absent, so there
        // is nothing to unselect and no button is named.
        QTest::newRow("no sector names") << QStringList() << QString();
    }

    void emptyChoiceIsRefused()
    {
        QFETCH(QStringList, sectorNames);
        QFETCH(QString, unselect);
        ExportFingerParamsDialog dialog(sectorNames);
        QCOMPARE(dialog.sectorsList()->count(), sectorNames.isEmpty() ? 0 : 2);
        QCOMPARE(dialog.paramsList()->count() == 0, sectorNames.isEmpty());
        if (!unselect.isEmpty())
            button(dialog, qPrintable(unselect))->click();
        QString message;
        // Set up before exec, since the message box opens inside the OK click and that click
        // doesn't return until the box is closed.
        whenModal<QMessageBox>([&message](QMessageBox* box) {
            message = box->text();
            box->accept();
        });
        // A zero timer fires once exec has started its event loop; a click placed after exec would
        // wait for a dialog that nobody closes.
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            // Still open after the message: end it from here.
            if (dialog.isVisible())
                dialog.reject();
        });
        // Rejected can only come from the reject call above: if OK had been accepted, the dialog
        // would be hidden by then and exec would return Accepted.
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        // The text stays empty if no box appeared, so this also proves that the message was shown.
        QCOMPARE(message, QStringLiteral("Please select at least one parameter and sector"));
    }

    void okAccepts()
    {
        // Every row starts checked, so OK has a sector and a value without any click on the lists.
        ExportFingerParamsDialog dialog({QStringLiteral("Jaw")});
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    }
};

// The moc file is included below because a class with Q_OBJECT is defined in this source file and
// not in a header.
GLIMORA_TEST_MAIN(TestExportFingerParamsDialog)
#include "tst_exportfingerparamsdialog.moc"

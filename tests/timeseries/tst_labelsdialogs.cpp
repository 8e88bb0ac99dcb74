/*
 * Tests the dialogs that put labels on the points of a series, and the function that cleans a
 * label's text. Series are built from a map of index to label and read back into such a map, so
 * one comparison covers every label of a series. Most steps open a modal dialog, which blocks the
 * caller; the handler that answers it is therefore registered with whenModal before the click or
 * exec() that opens it. LabelsDialog changes its own copy in `values` and reports edits through
 * the window's modified flag.
 */
#include "timeseries/addlabeldialog.h"
#include "timeseries/labelsdialog.h"
#include "timeseries/labeltext.h"

#include "modalwatcher.h"
#include "testsupport.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QWindow>

namespace {
const int T0 = 1700000000;

// One point a second from T0, labelled where the map says.
QVector<LinePlotValue> series(int count, const QMap<int, QString>& labels = {})
{
    QVector<LinePlotValue> points;
    // The value equals the index, and a position that is not in the map gets a null label.
    for (int i = 0; i < count; ++i)
        points.append(LinePlotValue(i, T0 + i, labels.value(i)));
    return points;
}

// The reverse of series(). Null and empty labels are both left out, so a test that cares about the
// difference has to look at the point itself.
QMap<int, QString> labelsOf(const QVector<LinePlotValue>& points)
{
    QMap<int, QString> labels;
    for (int i = 0; i < points.size(); ++i) {
        if (!points.at(i).label.isEmpty())
            labels.insert(i, points.at(i).label);
    }
    return labels;
}

// Finds a widget by its object name. findChild() returns null for an unknown name and the callers
// use the result at once, so renaming a widget in a dialog means changing the name here too.
template<typename T>
T* child(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QString::fromLatin1(name));
}

// click() does nothing on a disabled button, but it does work on a hidden one. If the button opens
// a modal dialog, this call returns only after that dialog was closed.
void click(QWidget* dialog, const char* button)
{
    child<QPushButton>(dialog, button)->click();
}

void selectRows(QTableWidget* table, const QVector<int>& rows)
{
    table->clearSelection();
    // Select adds to the current selection, so the rows are selected together and in the order
    // given. The Rows flag extends each index to its whole row.
    for (int row : rows)
        table->selectionModel()->select(
            table->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

QDialogButtonBox* buttons(QWidget* dialog)
{
    return child<QDialogButtonBox>(dialog, "buttonBox");
}
} // namespace

class TestLabelsDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::tolerateMessage(QRegularExpression("propagateSizeHints")); }

    void positionLimits_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QVector<bool>>("shown");
        QTest::addColumn<QVector<int>>("maxima");
        QTest::addColumn<QVector<int>>("chosen");
        QTest::addColumn<int>("held");

        // 1 h 5 min is 3900 s, more than the 3630 s of the series, so the dialog holds 3630.
        QTest::newRow("1:00:30") << 3630 << QVector<bool> {true, true, true}
                                 << QVector<int> {1, 60, 60} << QVector<int> {1, 5, 0} << 3630;
        // Under a minute only the seconds are offered, up to the length itself; 40 lies within 45
        // and is kept.
        QTest::newRow("45 seconds") << 45 << QVector<bool> {false, false, true}
                                    << QVector<int> {0, 0, 45} << QVector<int> {0, 0, 40} << 40;
        // 2 min 45 s is 165 s and is cut to 150.
        QTest::newRow("2:30") << 150 << QVector<bool> {false, true, true} << QVector<int> {0, 2, 60}
                              << QVector<int> {0, 2, 45} << 150;
    }

    void positionLimits()
    {
        QFETCH(int, length);
        QFETCH(QVector<bool>, shown);
        QFETCH(QVector<int>, maxima);
        QFETCH(QVector<int>, chosen);
        QFETCH(int, held);
        AddLabelDialog dialog;
        dialog.setMaxTime(length);
        // isVisible() is false for children of a dialog that is not shown, so the dialog has to be
        // shown before the fields are checked.
        dialog.show();
        const QVector<QSpinBox*> spins {child<QSpinBox>(&dialog, "HourSpin"),
            child<QSpinBox>(&dialog, "MinuteSpin"), child<QSpinBox>(&dialog, "SecondSpin")};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(spins.at(i)->isVisible(), shown.at(i));
            QCOMPARE(spins.at(i)->maximum(), maxima.at(i));
            QCOMPARE(spins.at(i)->minimum(), 0);
        }
        // Seconds are set first and hours last. In the rows that exceed the length, the sum passes
        // the limit only with the last non-zero field: 0 s, then 5 min, then 1 h makes 3900.
        for (int i = 2; i >= 0; --i)
            spins.at(i)->setValue(chosen.at(i));
        QCOMPARE(dialog.currentTime(), held);
    }

    void emptyLabelIsRefused()
    {
        AddLabelDialog dialog;
        dialog.setMaxTime(60);
        QString told;
        // The handler writes to `told`, which is polled below. Three blanks count as no name, so
        // the message must come up instead of the dialog closing.
        whenModal<QMessageBox>([&told](QMessageBox* box) {
            told = box->windowTitle() + "|" + box->text();
            box->accept();
        });
        dialog.show();
        child<QLineEdit>(&dialog, "NameEdit")->setText("   ");
        buttons(&dialog)->button(QDialogButtonBox::Ok)->click();
        QTRY_COMPARE(told, QString("Edit label|Please enter name"));
        QVERIFY(dialog.isVisible());
        // Rejected is also the result of a dialog that has not finished, so only together with the
        // visibility check does this show that OK was refused.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        // The semicolon becomes a comma, the line break a blank, the splitter goes and the outer
        // blanks are trimmed, which leaves "a,b c".
        child<QLineEdit>(&dialog, "NameEdit")->setText(" a;b\nc!expdatasplitter! ");
        buttons(&dialog)->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.label(), QString("a,b c"));
    }

    void labelTexts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("clean");
        QTest::newRow("plain") << "Start"
                               << "Start";
        QTest::newRow("separator") << "a;b;"
                                   << "a,b,";
        // A \r\n pair counts as one break and gives one blank, not two.
        QTest::newRow("line breaks") << "one\r\ntwo\nthree"
                                     << "one two three";
        QTest::newRow("splitter") << "x!expdatasplitter!y"
                                  << "xy";
        // Taking out the inner splitter joins the rest to a new "!expdatasplitter!", so removing
        // must go on until none is left.
        QTest::newRow("splitter hidden in a splitter") << "!expdata!expdatasplitter!splitter!"
                                                       << "";
    }

    void labelTexts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, clean);
        QCOMPARE(cleanLabelText(typed), clean);
    }

    void titleEndsWithItsText_data()
    {
        QTest::addColumn<QString>("translated");
        QTest::addColumn<QString>("shown");
        // An empty translation means that no text is installed and the source text "Labels [*]" is
        // used.
        QTest::newRow("en") << QString() << "Labels";
        QTest::newRow("ar") << QStringLiteral("العلامات [*]") << QStringLiteral("العلامات");
    }

    // The title the window system is given ends with the title's text, and once a label was
    // changed with the mark right after it.
    void titleEndsWithItsText()
    {
        QFETCH(QString, translated);
        QFETCH(QString, shown);
        QHash<QString, QString> texts;
        if (!translated.isEmpty())
            texts.insert("LabelsDialog/Labels [*]", translated);
        // The translator is installed only while the dialog is constructed, so the language does
        // not leak into the other tests.
        TestSupport::TestLanguage language(texts);
        QCoreApplication::installTranslator(&language);
        LabelsDialog dialog;
        QCoreApplication::removeTranslator(&language);
        const QVector<LinePlotValue> points = series(10, {{2, "two"}});
        dialog.addLabels(&points);
        dialog.show();
        // windowHandle() exists only once the native window was created. Its title is the text
        // with Qt's [*] placeholder resolved, whereas windowTitle() would still contain the
        // placeholder.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowHandle()->title(), shown);
        selectRows(child<QTableWidget>(&dialog, "LabelsTable"), {0});
        whenModal<QInputDialog>([](QInputDialog* input) {
            input->setTextValue("second");
            input->accept();
        });
        click(&dialog, "EditButton");
        QVERIFY(dialog.isWindowModified());
        // The star follows the text directly, although both the source text and the translation
        // have a blank before the placeholder.
        QCOMPARE(dialog.windowHandle()->title(), shown + "*");
    }

    void tableWorksOnACopy()
    {
        const QVector<LinePlotValue> original = series(10, {{2, "two"}, {5, ""}, {7, "seven"}});
        LabelsDialog dialog;
        // isVisibleTo() tells whether the button would show once the dialog is shown, so this
        // works on a dialog that is still hidden.
        QVERIFY(!child<QPushButton>(&dialog, "AddLabelsButton")->isVisibleTo(&dialog));
        dialog.setCanAddIntervals();
        QVERIFY(child<QPushButton>(&dialog, "AddLabelsButton")->isVisibleTo(&dialog));
        dialog.addLabels(&original);
        auto* table = child<QTableWidget>(&dialog, "LabelsTable");
        // Points with an empty label are not listed.
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(
            table->item(0, 0)->text(), QDateTime::fromSecsSinceEpoch(T0 + 2).toString("hh:mm:ss"));
        // The point's index is kept under Qt::UserRole. It is the link from a table row back to
        // the series: row 0 stands for point 2, row 1 for point 7.
        QCOMPARE(table->item(0, 0)->data(Qt::UserRole).toInt(), 2);
        QCOMPARE(table->item(1, 1)->text(), QString("seven"));
        QVERIFY(!child<QPushButton>(&dialog, "GotoButton")->isEnabled());
        QVERIFY(!dialog.isWindowModified());

        // Edit: an empty answer changes nothing, a text replaces the label.
        selectRows(table, {1});
        QVERIFY(child<QPushButton>(&dialog, "EditButton")->isEnabled());
        whenModal<QInputDialog>([](QInputDialog* input) {
            QCOMPARE(input->textValue(), QString("seven"));
            input->setTextValue("");
            input->accept();
        });
        click(&dialog, "EditButton");
        QVERIFY(!dialog.isWindowModified());
        whenModal<QInputDialog>([](QInputDialog* input) {
            // The answer passes through the same cleaning as a typed label, so the semicolon
            // arrives as a comma both in the table and in `values`.
            input->setTextValue("late;r");
            input->accept();
        });
        click(&dialog, "EditButton");
        QVERIFY(dialog.isWindowModified());
        QCOMPARE(table->item(1, 1)->text(), QString("late,r"));
        QCOMPARE(dialog.values.at(7).label, QString("late,r"));
        QCOMPARE(original.at(7).label, QString("seven")); // the caller's points stay

        // Go to accepts with the point's index in the selected row.
        whenModal<LabelsDialog>([](LabelsDialog* d) { click(d, "GotoButton"); });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(table->selectedItems().constFirst()->data(Qt::UserRole).toInt(), 7);
        // Close after edits: rejected, but the dialog still reports the change.
        whenModal<LabelsDialog>(
            [](LabelsDialog* d) { buttons(d)->button(QDialogButtonBox::Close)->click(); });
        // The result alone does not tell a caller about edits; the modified flag has to be read
        // after the dialog closed.
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(dialog.isWindowModified());
    }

    void addAndDelete()
    {
        const QVector<LinePlotValue> points
            = series(4000, {{1, "a"}, {3, "b"}, {10, "c"}, {20, "d"}, {30, "e"}});
        LabelsDialog dialog;
        dialog.addLabels(&points);
        auto* table = child<QTableWidget>(&dialog, "LabelsTable");

        // Deleting three selected rows removes exactly those, whatever the selection order.
        selectRows(table, {3, 0, 2});
        whenModal<QMessageBox>([](QMessageBox* box) {
            QCOMPARE(box->text(), QString("Delete label ?"));
            box->button(QMessageBox::Yes)->click();
        });
        click(&dialog, "DeleteButton");
        QCOMPARE(labelsOf(dialog.values), (QMap<int, QString> {{3, "b"}, {30, "e"}}));
        // Checked apart because labelsOf() would skip an empty label just as it skips a null one.
        QVERIFY(dialog.values.at(1).label.isNull()); // stored as no label at all
        QCOMPARE(table->rowCount(), 2);
        QVERIFY(dialog.isWindowModified());

        // A label at 1:05 after the first point replaces what the point had.
        whenModal<AddLabelDialog>([](AddLabelDialog* add) {
            // 4000 points one second apart span 3999 s: the limit is the time of the last point
            // after the first, not the number of points.
            QCOMPARE(add->maxTime(), 3999);
            child<QLineEdit>(add, "NameEdit")->setText(" half ");
            child<QSpinBox>(add, "MinuteSpin")->setValue(1);
            child<QSpinBox>(add, "SecondSpin")->setValue(5);
            buttons(add)->button(QDialogButtonBox::Ok)->click();
        });
        click(&dialog, "AddLabelButton");
        // 1 min 5 s is 65 s, which is index 65 because the points are one second apart; the blanks
        // around the name are trimmed.
        QCOMPARE(dialog.values.at(65).label, QString("half"));
        QCOMPARE(table->rowCount(), 3);

        // Cancelled: nothing changes.
        whenModal<AddLabelDialog>([](AddLabelDialog* add) { add->reject(); });
        click(&dialog, "AddLabelButton");
        QCOMPARE(table->rowCount(), 3);

        LabelsDialog empty;
        const QVector<LinePlotValue> none;
        empty.addLabels(&none);
        // No handler is registered here, so a modal dialog that did open would block the test.
        click(&empty, "AddLabelButton"); // no series: no dialog
        click(&empty, "AddLabelsButton");
        QVERIFY(!empty.isWindowModified());
    }

    void intervalLabels()
    {
        // One point a second, then a gap of 7 minutes after 12:00 minutes.
        QVector<LinePlotValue> points = series(720, {{100, "keep"}, {600, "old"}});
        // Index 720 lies 1140 s after the first point, so from here on the index no longer equals
        // the seconds. The last point is at 1239 s.
        for (int i = 0; i < 100; ++i)
            points.append(LinePlotValue(0, T0 + 720 + 420 + i));
        LabelsDialog dialog;
        dialog.setCanAddIntervals();
        dialog.addLabels(&points);
        whenModal<QDialog>([](QDialog* interval) {
            QCOMPARE(interval->objectName(), QString("LabelsIntervalDialog"));
            // The defaults are accepted as they are: 5 minutes give the 300 s steps, and the
            // suffix follows the running number.
            QCOMPARE(child<QLineEdit>(interval, "SuffixEdit")->text(), QString("Label"));
            QCOMPARE(child<QSpinBox>(interval, "IntervalSpinBox")->value(), 5);
            interval->accept();
        });
        // Labels fall at 300 s and 600 s, where "old" is replaced. The next is due at 900 s,
        // inside the gap, and goes to the first point after it, index 720 at 1140 s. Another would
        // be due at 1440 s, past the end.
        click(&dialog, "AddLabelsButton");
        // Every 300 s from the first point; after the gap, 300 s after the last labelled one.
        QCOMPARE(labelsOf(dialog.values),
            (QMap<int, QString> {
                {100, "keep"}, {300, "1 Label"}, {600, "2 Label"}, {720, "3 Label"}}));
        QVERIFY(dialog.isWindowModified());
    }

    void seriesShorterThanTheIntervalSaysSo()
    {
        // Four minutes, asked for a label every five.
        QVector<LinePlotValue> points = series(240, {{10, "keep"}});
        LabelsDialog dialog;
        dialog.setCanAddIntervals();
        dialog.addLabels(&points);
        QString said;
        whenModal<QDialog>([&said](QDialog* interval) {
            // The message appears only after the interval dialog was accepted, so its handler is
            // registered before accept().
            whenModal<QMessageBox>([&said](QMessageBox* box) {
                said = box->text();
                box->accept();
            });
            interval->accept();
        });
        click(&dialog, "AddLabelsButton");
        QCOMPARE(said, QString("The series is shorter than the interval: no label was added."));
        QCOMPARE(labelsOf(dialog.values), (QMap<int, QString> {{10, "keep"}}));
        QVERIFY(!dialog.isWindowModified());
    }
};

GLIMORA_TEST_MAIN(TestLabelsDialogs)
#include "tst_labelsdialogs.moc"

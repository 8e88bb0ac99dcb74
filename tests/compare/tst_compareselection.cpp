/*
 * Works the selection page of CompareWindow through its real widgets. The tests hand sessions over
 * with addToCompare() and updateInCompare(), switch the type in the combo box and click buttons or
 * cells, then read the outcome from the table, the hint label and the window's own counters. The
 * account's functions are shared by the whole program, so init() restores them before each run.
 * The last two tests act in the middle of a comparison: clicking CompareButton lets events through
 * before it returns, and zero timers use that gap.
 */
#include "../results/resultstestsupport.h"
#include "compare/comparekeys.h"
#include "compare/comparemodel.h"
#include "compare/comparewindow.h"
#include "comparetestsupport.h"
#include "lists/carditem.h"
#include "lists/expitem.h"
#include "lists/exptypesmodel.h"
#include "modalwatcher.h"
#include "server/contentsourcemanager.h"

#include "testsupport.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

using namespace CompareTest;

namespace {
// Reads the model of the table view, not window.getModel(), so the names come filtered by the
// shown type and in the shown order. The column number is looked up in the window's model, which
// works as long as both number their columns alike.
QStringList shownNames(const CompareWindow& window)
{
    QStringList names;
    const QAbstractItemModel* model = child<QTableView>(&window, "tableView")->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, window.getModel()->columnOf(ListKeys::FieldName))
                     .data()
                     .toString();
    return names;
}

// The hint over the list as the page shows it; empty while it is hidden.
QString listHint(const CompareWindow& window)
{
    // isVisibleTo() tells whether the label would show if the window did, so this also works in
    // tests that never call show().
    const auto* hint = child<QLabel>(&window, "ListHintLabel");
    return hint->isVisibleTo(&window) ? hint->text() : QString();
}

// The row counts in the shown order. visualRect() answers in viewport coordinates, which is why
// the click goes to the viewport and not to the table. The window has to be shown first, so that
// the cells have their real places.
void clickCell(const CompareWindow& window, QTableView* table, int row, const char* column)
{
    const QRect cell
        = table->visualRect(table->model()->index(row, window.getModel()->columnOf(column)));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// The objects of the selection page the tests work.
struct Page
{
    // Finds the widgets by object name. They stay children of the window, so a pointer taken from
    // a temporary Page remains good, but none may be used after the window is gone.
    explicit Page(const CompareWindow& window)
        : ExpTypeComboBox(child<QComboBox>(&window, "ExpTypeComboBox"))
        , CompareButton(child<QToolButton>(&window, "CompareButton"))
        , ClearAllButton(child<QToolButton>(&window, "ClearAllButton"))
        , stackedWidget(child<QStackedWidget>(&window, "stackedWidget"))
        , SelectExperiments(child<QWidget>(&window, "SelectExperiments"))
        , ViewPage(child<QWidget>(&window, "ViewPage"))
        , tableView(child<QTableView>(&window, "tableView"))
    {
    }
    QComboBox* ExpTypeComboBox;
    QToolButton* CompareButton;
    QToolButton* ClearAllButton;
    QStackedWidget* stackedWidget;
    QWidget* SelectExperiments;
    QWidget* ViewPage;
    QTableView* tableView;
};

// Has to be called before the click that opens the box: the box is modal and holds up that click
// until a button in it is pressed.
void answer(QMessageBox::StandardButton button)
{
    whenModal<QMessageBox>([button](QMessageBox* box) { box->button(button)->click(); });
}
} // namespace

class TestCompareSelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepare(); }

    // Runs before each data row as well. typesWithoutCatalogue() puts a reduced set in place, and
    // without this the tests after it would inherit that set.
    void init() { useFunctions(ResultsTest::fullFunctions()); }

    void addingPicksTheTypeAndShowsTheList()
    {
        CompareWindow window;
        QSignalSpy changed(&window, &CompareWindow::compareRowsChanged);
        Page page(window);
        Page* ui = &page;
        // Starts on another type and, in the next step, on another page, so the checks below pass
        // only if the hand-over itself changes both.
        ui->ExpTypeComboBox->setCurrentIndex(
            ui->ExpTypeComboBox->findData(int(ExperimentTypes::ENVIRONMENT_SCAN)));
        ui->stackedWidget->setCurrentWidget(ui->ViewPage);

        window.addToCompare(card("Anna"), session(1, ExperimentTypes::FULL_SCAN, at(5)));
        window.addToCompare(card("Bo"), session(2, ExperimentTypes::FULL_SCAN, at(4)));
        window.addToCompare(card("Anna again"), session(1, ExperimentTypes::FULL_SCAN, at(5)));
        window.addToCompare(card("Cy"), session(3, ExperimentTypes::CALIBRATION_SCAN, at(5)));
        QCOMPARE(window.currentCompareExpType(), int(ExperimentTypes::FULL_SCAN));
        QCOMPARE(ui->stackedWidget->currentWidget(), ui->SelectExperiments);
        // Four hand-overs leave two rows: session 1 came twice, and the calibration is not taken
        // and does not move the type either.
        QCOMPARE(window.compareCount(), 2);
        // Oldest first.
        QCOMPARE(shownNames(window), (QStringList {"Bo", "Anna"}));
        QVERIFY(window.expIdExistsInCompare(1));
        QVERIFY(!window.expIdExistsInCompare(-1));
        // An empty list counts as wholly present, while one absent session, here 9, is enough to
        // make the answer false.
        QVERIFY(window.allExperimentsExistsInCompare({}));
        QVERIFY(
            !window.allExperimentsExistsInCompare({session(1, ExperimentTypes::FULL_SCAN, at(5)),
                session(9, ExperimentTypes::FULL_SCAN, at(5))}));
        QVERIFY(changed.count() >= 2);

        window.updateInCompare(card("Anna Berg"), session(1, ExperimentTypes::FULL_SCAN, at(5)));
        // Session 7 is not in the list. An update changes rows that exist and adds none.
        window.updateInCompare(card("Nobody"), session(7, ExperimentTypes::FULL_SCAN, at(5)));
        QCOMPARE(shownNames(window), (QStringList {"Bo", "Anna Berg"}));
        QCOMPARE(window.compareCount(), 2);
    }

    // The buttons, and the hint that says how to fill the list while it holds too few sessions
    // of the shown type to compare.
    void buttonsAndHintFollowTheShownRows()
    {
        CompareWindow window;
        Page page(window);
        Page* ui = &page;
        QVERIFY(!ui->CompareButton->isEnabled());
        QVERIFY(!ui->ClearAllButton->isEnabled());
        // Kept as the reference text: the same hint has to return for a type without rows and
        // after clearing.
        const QString howToFill = listHint(window);
        QVERIFY2(howToFill.contains("session list"), qPrintable(howToFill));
        window.addToCompare(card("Anna"), session(1, ExperimentTypes::STRESSTEST_SCAN, at(5)));
        window.addToCompare(card("Bo"), session(2, ExperimentTypes::STRESSTEST_SCAN, at(6)));
        window.addToCompare(card("Cy"), session(3, ExperimentTypes::FULL_SCAN, at(7)));
        // One full scan shown: two stress tests elsewhere do not count.
        QCOMPARE(window.currentCompareExpType(), int(ExperimentTypes::FULL_SCAN));
        QVERIFY(!ui->CompareButton->isEnabled());
        // Clearing needs a single session, comparing needs two of the shown type.
        QVERIFY(ui->ClearAllButton->isEnabled());
        QVERIFY2(listHint(window).contains("one more"), qPrintable(listHint(window)));
        ui->ExpTypeComboBox->setCurrentIndex(
            ui->ExpTypeComboBox->findData(int(ExperimentTypes::STRESSTEST_SCAN)));
        QVERIFY(ui->CompareButton->isEnabled());
        QCOMPARE(shownNames(window), (QStringList {"Anna", "Bo"}));
        QCOMPARE(listHint(window), QString());
        ui->ExpTypeComboBox->setCurrentIndex(
            ui->ExpTypeComboBox->findData(int(ExperimentTypes::ENVIRONMENT_SCAN)));
        QCOMPARE(listHint(window), howToFill);

        QSignalSpy removed(window.getModel(), &BaseListModel::itemRemoved);
        // Pressed while the environment type is shown, which has no rows. All 3 sessions go, so
        // clearing covers the hidden types too.
        ui->ClearAllButton->click();
        QCOMPARE(window.compareCount(), 0);
        QCOMPARE(removed.count(), 3);
        QVERIFY(!ui->CompareButton->isEnabled());
        QVERIFY(!ui->ClearAllButton->isEnabled());
        QCOMPARE(listHint(window), howToFill);
    }

    void deleteCellAsksFirst()
    {
        CompareWindow window;
        // A real size and a shown window give the columns their final widths, which the width
        // checks and the cell clicks depend on.
        window.resize(700, 300);
        window.show();
        window.addToCompare(card("Anna"), session(1, ExperimentTypes::FULL_SCAN, at(5)));
        window.addToCompare(card("Bo"), session(2, ExperimentTypes::FULL_SCAN, at(6)));
        QTableView* table = Page(window).tableView;
        QSignalSpy removed(window.getModel(), &BaseListModel::itemRemoved);

        // Name and time share the width the delete button leaves; nothing else shows.
        const BaseListModel* model = window.getModel();
        QList<int> shown;
        for (int column = 0; column < model->columnCount(); ++column) {
            if (!table->isColumnHidden(column))
                shown << column;
        }
        const int name = model->columnOf(ListKeys::FieldName);
        const int time = model->columnOf(ListKeys::RoleCreatedLength);
        const int remove = model->columnOf(CompareKeys::ColumnDelete);
        QCOMPARE(shown, (QList<int> {name, time, remove}));
        QCOMPARE(table->columnWidth(remove), 20);
        // The remaining width may be odd: of 651 pixels, 631 are left beside the button, and one
        // column gets 315 and the other 316.
        QVERIFY(qAbs(table->columnWidth(name) - table->columnWidth(time)) <= 1);
        QCOMPARE(
            table->columnWidth(name) + table->columnWidth(time) + 20, table->viewport()->width());

        // No answer is prepared here, since clicks on the name or the time must not open the
        // question.
        clickCell(window, table, 0, ListKeys::FieldName);
        clickCell(window, table, 0, ListKeys::RoleCreatedLength);
        QCOMPARE(window.compareCount(), 2);

        answer(QMessageBox::No);
        clickCell(window, table, 0, CompareKeys::ColumnDelete);
        QCOMPARE(window.compareCount(), 2);

        answer(QMessageBox::Yes);
        // Row 1 is Bo, the later session, so the removed id is 2.
        clickCell(window, table, 1, CompareKeys::ColumnDelete);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(0).toInt(), 2);
        QCOMPARE(shownNames(window), QStringList {"Anna"});
        QVERIFY(!Page(window).CompareButton->isEnabled());
    }

    // The type column holds the numbers of ExperimentTypes::Type. The rows for 3, 5 and 6 do have
    // a cached document, so it is the type that rules them out; the two other refusals have a
    // fitting type but no usable document.
    void enableCompare_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("cached");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("cached full scan") << 2 << "fullscan.gmd" << true;
        QTest::newRow("cached environment") << 1 << "environment.gmd" << true;
        QTest::newRow("not downloaded") << 2 << "" << false;
        QTest::newRow("damaged in the cache") << 2 << "broken_truncated.gmd" << false;
        QTest::newRow("calibration") << 3 << "calibration.gmd" << false;
        QTest::newRow("before and after") << 5 << "beforeafter.gmd" << false;
        QTest::newRow("meditation") << 6 << "meditation.gmd" << false;
    }

    void enableCompare()
    {
        QFETCH(int, type);
        QFETCH(QString, cached);
        QFETCH(bool, enabled);
        // Static, so each data row gets a new id, 701 to 707, and does not meet the document
        // cached by the row before. The numbers stay clear of 799, used below.
        static int id = 700;
        ++id;
        // A document left by an earlier run would turn the "not downloaded" row into a cached one.
        QFile::remove(ContentSourceManager::instance()->getExpFileName(id));
        QSharedPointer<ExpItem> exp = session(id, ExperimentTypes::Type(type), at(5));
        if (!cached.isEmpty())
            exp = cacheSession(cached, id, ExperimentTypes::Type(type), at(5));
        // A session that is fit to compare, so the answer depends on the other one alone. It may
        // differ in type: a stress test beside a full scan is still accepted.
        const auto cachedOne
            = cacheSession("stresstest.gmd", 799, ExperimentTypes::STRESSTEST_SCAN, at(6));
        QCOMPARE(CompareWindow::enableCompare({cachedOne, exp}), enabled);
        // With no sessions there is nothing to refuse, and the answer is yes.
        QVERIFY(CompareWindow::enableCompare({}));
    }

    void typesWithoutCatalogue()
    {
        // With nothing but the "view" part the catalogue of types is empty. The combo box then
        // falls back to four types in a fixed order, and the first of them, 2, becomes the current
        // one.
        useFunctions(QJsonObject {{"view", ResultsTest::fullFunctions().value("view")}});
        QCOMPARE(ExpTypesModel::instance()->rowCount(), 0);
        CompareWindow window;
        QComboBox* combo = Page(window).ExpTypeComboBox;
        QList<int> types;
        for (int i = 0; i < combo->count(); ++i)
            types << combo->itemData(i).toInt();
        QCOMPARE(types, (QList<int> {2, 1, 4, 8}));
        QCOMPARE(window.currentCompareExpType(), 2);
    }

    void aTypeThatCannotBeCompared()
    {
        // Done before the window is made, so that its combo box offers the before-and-after type,
        // which is 5, next to full scans.
        ExpTypesModel::instance()->onlyShowItems({5, 2});
        CompareWindow window;
        window.addToCompare(card("Anna"), session(1, ExperimentTypes::FULL_SCAN, at(5)));
        window.addToCompare(card("Bo"), session(2, ExperimentTypes::FULL_SCAN, at(6)));
        QComboBox* combo = Page(window).ExpTypeComboBox;
        combo->setCurrentIndex(combo->findData(int(ExperimentTypes::BA_SCAN)));
        QCOMPARE(shownNames(window), QStringList());
        QVERIFY(!Page(window).CompareButton->isEnabled());
        // The rows were filtered out, not removed, so both return with their type.
        combo->setCurrentIndex(combo->findData(int(ExperimentTypes::FULL_SCAN)));
        QCOMPARE(shownNames(window).size(), 2);
    }

    void handOversWaitForTheLoad()
    {
        CompareWindow window;
        Page page(window);
        Page* ui = &page;
        window.addToCompare(card("Anna"),
            cacheSession("stresstest.gmd", 41, ExperimentTypes::STRESSTEST_SCAN, at(5)));
        window.addToCompare(card("Bo"),
            cacheSession("stresstest.gmd", 42, ExperimentTypes::STRESSTEST_SCAN, at(6)));
        // A failing QVERIFY in the lambda leaves the lambda alone, not the test. The flag is set
        // at its very end, so the check after the click proves that it ran and got through.
        bool checked = false;
        // Runs while the comparison lets events through.
        QTimer::singleShot(0, &window, [&] {
            QVERIFY(window.isLoading());
            QVERIFY(!ui->ExpTypeComboBox->isEnabled());
            QVERIFY(!ui->ClearAllButton->isEnabled());
            window.addToCompare(card("Cy"),
                cacheSession("stresstest.gmd", 43, ExperimentTypes::STRESSTEST_SCAN, at(7)));
            window.updateInCompare(
                card("Anna Berg"), session(41, ExperimentTypes::STRESSTEST_SCAN, at(5)));
            // click() does nothing on a disabled button. The count of 2 below shows both that the
            // clearing was ignored and that Cy is still waiting.
            ui->ClearAllButton->click();
            QCOMPARE(window.compareCount(), 2);
            checked = true;
        });
        // Returns when the load is over; the timer above fires inside this call.
        ui->CompareButton->click();
        QVERIFY(checked);
        QVERIFY(!window.isLoading());
        QCOMPARE(window.loadedSessions().size(), 2);
        // The comparison keeps the name it started with. The new name Anna Berg reaches the list
        // afterwards, not the loaded session.
        QCOMPARE(window.loadedSessions().first()->userName(), QString("Anna"));
        // The waiting hand-overs came in after the load.
        QCOMPARE(window.compareCount(), 3);
        QCOMPARE(shownNames(window), (QStringList {"Anna Berg", "Bo", "Cy"}));
        QVERIFY(ui->ExpTypeComboBox->isEnabled());
        QVERIFY(ui->CompareButton->isEnabled());
        // Cy's delayed hand-over brings the selection page to the front, as an ordinary one does.
        QCOMPARE(ui->stackedWidget->currentWidget(), ui->SelectExperiments);
    }

    void windowGoesWhileLoading()
    {
        // QPointer turns null when the window is deleted, which both the timer's check and the
        // last line rely on.
        QPointer<CompareWindow> window = new CompareWindow();
        for (int i = 0; i < 3; ++i)
            window->addToCompare(card("Anna"),
                cacheSession("fullscan.gmd", 51 + i, ExperimentTypes::FULL_SCAN, at(5 + i)));
        // Between the first and the second session.
        int turns = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&] {
            // The window is tested first because the timer may fire again after the deletion. The
            // second turn with one loaded session falls while others are still due, so the window
            // goes in the middle of its own loop.
            if (window && window->loadedSessions().size() == 1 && ++turns == 2)
                delete window.data();
        });
        timer.start(0);
        // The window is deleted inside this call, so nothing after it may reach into the window.
        Page(*window).CompareButton->click();
        QVERIFY(window.isNull());
    }
};

GLIMORA_TEST_MAIN(TestCompareSelection)
#include "tst_compareselection.moc"

/*
 * Runs whole comparisons and checks the view pages they fill. A test sets the account's functions,
 * builds a CompareWindow under them, writes fixture documents to the cache with cacheSession(),
 * some edited on the way, and hands the sessions over. compare() then clicks the button and
 * returns when loading is over, and the results are read from the charts, legends, labels and
 * actions. The functions have to be set before the window is built, because its actions and
 * widgets are expected to follow the set in force at that moment.
 */
#include "../results/resultstestsupport.h"
#include "app/colortable.h"
#include "compare/comparewindow.h"
#include "comparetestsupport.h"
#include "lists/carditem.h"
#include "lists/expitem.h"
#include "results/viewfingerwindow.h"
#include "server/contentsourcemanager.h"
#include "timeseries/monwindow.h"
#include "timeseries/multiplotwidget.h"
#include "views/auradetailswidget.h"
#include "views/aurawidget.h"
#include "views/chakrawidget.h"
#include "views/sebcontainerwidget.h"
#include "widgets/barchartwidget.h"
#include "widgets/barchartwidget_p.h"
#include "widgets/legendwidget.h"

#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItem>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace CompareTest;

namespace {
QAction* action(const CompareWindow& window, const char* name)
{
    return child<QAction>(&window, name);
}

// The values of a chart's bars.
QList<double> bars(const BarChartWidget* chart)
{
    // The loop is bound by the chart's own count, since getBarChartInfo() gives null for a bar
    // that does not exist; chakraButtons() uses that to prove a chart empty.
    QList<double> values;
    for (int i = 0; i < chart->chart()->getChardDataCount(); ++i)
        values << chart->chart()->getBarChartInfo(i)->value;
    return values;
}

// The graphs view's charts: left, front and right energy, chakras alignment.
QList<BarChartWidget*> graphs(const CompareWindow& window)
{
    // Tests pick charts by position: 0 to 2 are the energies and 3 is the alignment.
    // findChildren() follows the order of the children, so moving a chart in the page changes what
    // these numbers mean.
    return child<QWidget>(&window, "GraphsPage")->findChildren<BarChartWidget*>();
}

QStringList legendTitles(const LegendWidget* legend)
{
    QStringList titles;
    for (int row = 0; row < legend->rowCount(); ++row)
        titles << legend->item(row)->text();
    return titles;
}

// Compares the shown rows and records the loading label on the way.
QStringList compare(CompareWindow& window)
{
    // Collects each new text of the label once. It sees what the zero timer catches while the
    // comparison lets events through, so a text that comes and goes between two turns can be
    // missed.
    QStringList texts;
    auto* label = child<QLabel>(&window, "LoadingLabel");
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // isHidden() asks about the label itself, so the texts are recorded even in tests that
        // never show the window.
        if (!label->isHidden() && (texts.isEmpty() || texts.last() != label->text()))
            texts << label->text();
    });
    watch.start(0);
    // Blocks until the comparison is done. The timer and the lambda refer to locals of this
    // function, which is fine because both end with it.
    child<QToolButton>(&window, "CompareButton")->click();
    return texts;
}

// Returns a list of its own, so cleanup() can delete the windows while it walks through it.
QList<ViewFingerWindow*> fingerWindowsOpen()
{
    QList<ViewFingerWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* finger = qobject_cast<ViewFingerWindow*>(widget))
            windows << finger;
    }
    return windows;
}

// Whether the layout or one inside it holds the widget.
bool holds(const QLayout* layout, const QWidget* widget)
{
    // An item that holds a widget has no layout and passes null here, which ends the search in
    // that branch.
    if (!layout)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget || holds(item->layout(), widget))
            return true;
    }
    return false;
}

QByteArray withHs(const QByteArray& document, const QByteArray& hs)
{
    // replace() edits in place, so it works on a copy. A document without exactly this node comes
    // back unchanged, and the fixture's reserve of 12.5 then stays.
    QByteArray text = document;
    return text.replace("<hs value=\"12.5000000000\"/>", "<hs value=\"" + hs + "\"/>");
}
} // namespace

// Documents are cached under the session id and outlive a test. Each test therefore writes the
// ones it needs and removes the file where a session has to be without one.
class TestCompareViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepare(); }

    void init() { useFunctions(ResultsTest::fullFunctions()); }

    // Also runs after a failed check has ended a test early. Without it, a finger window left open
    // would be counted by the next test, since the search covers the whole application.
    void cleanup()
    {
        for (ViewFingerWindow* window : fingerWindowsOpen())
            delete window;
    }

    // Each row names the functions taken away and what must vanish with them. An action that is
    // not listed as hidden must be visible, so the rows catch views that disappear by mistake too.
    void switches_data()
    {
        QTest::addColumn<QStringList>("without");
        QTest::addColumn<QStringList>("hiddenActions");
        QTest::addColumn<int>("hiddenCharts");
        QTest::addColumn<bool>("csv");
        QTest::newRow("every switch") << QStringList() << QStringList() << 0 << true;
        // All 4 charts go: three show the field's energies and one the chakras' alignment. With no
        // chart left the graphs action goes as well.
        QTest::newRow("no field, no chakras")
            << QStringList {"efield", "chakras"}
            << QStringList {"actionCompare", "actionGraphs", "actionEnergy_field", "actionChakras"}
            << 4 << true;
        // Only the alignment chart depends on the chakras, so the graphs view stays with three
        // charts.
        QTest::newRow("no chakras")
            << QStringList {"chakras"} << QStringList {"actionChakras"} << 1 << true;
        QTest::newRow("no diagram")
            << QStringList {"diagram"} << QStringList {"actionDiagram_S", "actionDiagram_J"} << 0
            << true;
        // The export switch touches no view, just the button and the menu entry.
        QTest::newRow("no CSV") << QStringList {"export_to_csv"} << QStringList() << 0 << false;
        QTest::newRow("no organs, fingers, doshas, analysis")
            << QStringList {"organs_balance", "fingers", "doshas", "analysis"}
            << QStringList {"actionBalance", "actionFingers", "actionDoshas", "actionAnalysis"} << 0
            << true;
    }

    void switches()
    {
        QFETCH(QStringList, without);
        QFETCH(QStringList, hiddenActions);
        QFETCH(int, hiddenCharts);
        QFETCH(bool, csv);
        // Must come before the window, which takes its actions from the functions it finds.
        useFunctions(ResultsTest::functionsWithout(without));
        CompareWindow window;
        for (const char* name : {"actionCompare", "actionEnergy_field", "actionChakras",
                 "actionDiagram_S", "actionDiagram_J", "actionGraphs", "actionAnalysis",
                 "actionFingers", "actionBalance", "actionDoshas"})
            QCOMPARE(action(window, name)->isVisible(), !hiddenActions.contains(name));
        // The window is never shown, so isVisible() would be false for all charts. isHidden()
        // tells which of them were hidden on purpose.
        int hidden = 0;
        for (const BarChartWidget* chart : graphs(window))
            hidden += chart->isHidden() ? 1 : 0;
        QCOMPARE(hidden, hiddenCharts);
        QCOMPARE(child<QToolButton>(&window, "SaveAsCSVButton")->isHidden(), !csv);
        QCOMPARE(action(window, "actionParametersExport_to_CSV")->isVisible(), csv);
        // The "Parameters" menu: Print, and the CSV entry after a separator when offered.
        const QList<QMenu*> menus = window.findChildren<QMenu*>();
        // The menu is recognised by its Print action and not by its title, so the wording of the
        // title does not matter here.
        QMenu* parameters = nullptr;
        for (QMenu* menu : menus) {
            if (menu->actions().contains(action(window, "actionPrintParameters")))
                parameters = menu;
        }
        QVERIFY(parameters);
        // With CSV there are Print, the separator and the export entry, 3 in all. Without it the
        // separator must go too, which leaves 1.
        QCOMPARE(parameters->actions().size(), csv ? 3 : 1);
    }

    void sectorDetailsNeedTheirSwitch()
    {
        useFunctions(ResultsTest::functionsWithout({"efield_sectors"}));
        CompareWindow plain;
        // Without the switch the details widget is not made at all, so the test searches for the
        // object instead of asking whether it is hidden.
        QVERIFY(plain.findChildren<AuraDetailsWidget*>().isEmpty());
        useFunctions(ResultsTest::fullFunctions());
        CompareWindow detailed;
        QCOMPARE(detailed.findChildren<AuraDetailsWidget*>().size(), 1);
    }

    // legendFocus tells whether the page's legend takes the keyboard focus when its action is
    // triggered. On the other two pages the focus must stay where it was.
    void viewActionsShowTheirPages_data()
    {
        QTest::addColumn<QString>("actionName");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("legendFocus");
        QTest::newRow("compare") << "actionCompare"
                                 << "ComparePage" << false;
        QTest::newRow("field") << "actionEnergy_field"
                               << "AuraPage" << true;
        QTest::newRow("chakras") << "actionChakras"
                                 << "ChakraPage" << true;
        QTest::newRow("analysis") << "actionAnalysis"
                                  << "EnAnalysisPage" << true;
        QTest::newRow("area diagram") << "actionDiagram_S"
                                      << "DiagramPage" << true;
        QTest::newRow("energy diagram") << "actionDiagram_J"
                                        << "DiagramIPage" << true;
        QTest::newRow("balance") << "actionBalance"
                                 << "BalancePage" << true;
        QTest::newRow("fingers") << "actionFingers"
                                 << "FingersPage" << true;
        QTest::newRow("graphs") << "actionGraphs"
                                << "GraphsPage" << true;
        QTest::newRow("neurodynamic") << "actionNeurodynamic"
                                      << "NeurodynamicPage" << false;
        QTest::newRow("doshas") << "actionDoshas"
                                << "DoshasPage" << true;
    }

    void viewActionsShowTheirPages()
    {
        QFETCH(QString, actionName);
        QFETCH(QString, page);
        QFETCH(bool, legendFocus);
        CompareWindow window;
        window.resize(1000, 600);
        window.show();
        QApplication::setActiveWindow(&window);
        // focusWidget() is null while no window of the application is active, so the test has to
        // wait for activation before it looks at the focus.
        QVERIFY(QTest::qWaitForWindowActive(&window, TestSupport::PatienceMs));
        auto* stack = child<QStackedWidget>(&window, "EnFieldStackedWidget");
        // Brings the stack of view pages to the front. A widget on a page that is not current is
        // hidden and can't take the focus.
        child<QStackedWidget>(&window, "stackedWidget")->setCurrentIndex(1);
        child<QStackedWidget>(&window, "VEexpTypesViewWidget")->setCurrentIndex(1);
        // A known starting point for the focus. Without it the pages that must not move the focus
        // would have nothing to be compared with.
        auto* before = child<QToolButton>(&window, "ReturnButton");
        before->setFocus();
        action(window, actionName.toLatin1().constData())->trigger();
        QCOMPARE(stack->currentWidget()->objectName(), page);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (legendFocus) {
            QVERIFY(qobject_cast<LegendWidget*>(focus));
            // The pages have legends of their own, so being a legend is not enough: it has to be
            // the one on the shown page.
            QVERIFY(stack->currentWidget()->isAncestorOf(focus));
        } else {
            QCOMPARE(focus, before);
        }
    }

    void chakraButtons()
    {
        CompareWindow window;
        auto* chakras = window.findChild<ChakraWidget*>();
        QToolButton* colored = nullptr;
        QToolButton* centers = nullptr;
        // The buttons are found by their English text, so the test depends on the untranslated
        // interface.
        for (QToolButton* button : chakras->findChildren<QToolButton*>()) {
            if (button->text() == "Colored view")
                colored = button;
            if (button->text() == "Nervous centers")
                centers = button;
        }
        QVERIFY(colored && centers);
        // Sets a known state, so the first click switches the button on and the second switches it
        // off. The button is the reverse of simpleView(): checked means not simple.
        colored->setChecked(false);
        colored->click();
        QVERIFY(!chakras->simpleView());
        colored->click();
        QVERIFY(chakras->simpleView());
        centers->setChecked(false);
        centers->click();
        QVERIFY(chakras->onlyCenters());
        // The action takes over the name of what the page now shows, and gets the old one back
        // below when the button is released.
        QCOMPARE(action(window, "actionChakras")->text(), QString("Nervous centers"));
        // No sessions were compared, so the alignment chart, the fourth one, must have no bar at
        // all after the switch.
        QCOMPARE(graphs(window).at(3)->chart()->getBarChartInfo(0), nullptr);
        centers->click();
        QCOMPARE(action(window, "actionChakras")->text(), QString("Chakras"));
        QCOMPARE(action(window, "actionChakras")->toolTip(), QString("Chakras"));
    }

    void analysisBarsAtStart()
    {
        CompareWindow window;
        const QList<SEBContainerWidget*> containers = window.findChildren<SEBContainerWidget*>();
        QCOMPARE(containers.size(), 2);
        for (SEBContainerWidget* container : containers) {
            // Of the two containers, the one on AnalysisPage serves stress tests and starts with
            // its first two bars. The other one shows all bars, because every function is switched
            // on here.
            const bool stress = child<QWidget>(&window, "AnalysisPage")->isAncestorOf(container);
            for (int bar = 0; bar < SEBContainerWidget::BarCount; ++bar)
                QCOMPARE(container->isVisibleWidget(bar), !stress || bar < 2);
        }
    }

    void fullScansSessionByView()
    {
        CompareWindow window;
        // The oldest session has no energy field and another energy reserve.
        const auto noField = cacheSession("fullscan.gmd", 103, ExperimentTypes::FULL_SCAN, at(2),
            [](const QByteArray& text) { return withHs(withoutNode(text, "efield"), "-0.5"); });
        const auto full = cacheSession("fullscan.gmd", 101, ExperimentTypes::FULL_SCAN, at(3));
        const auto missing = session(102, ExperimentTypes::FULL_SCAN, at(4));
        // Session 102 has to be without a document, so a file from an earlier run is removed.
        QFile::remove(ContentSourceManager::instance()->getExpFileName(102));
        // Handed over in the order at(3), at(4), at(2). The comparison sorts by time, so below Cy
        // Moor has index 0 and Anna Berg index 1, and Bo Lind comes third.
        window.addToCompare(card("Anna Berg", 1, QDate(1990, 5, 17)), full);
        window.addToCompare(card("Bo Lind"), missing);
        window.addToCompare(card("Cy Moor"), noField);
        window.show();
        const QStringList texts = compare(window);
        // The total counts the listed sessions, including the one without a document. The label
        // therefore reaches 3/3 although two sessions load.
        QVERIFY(texts.contains("Loading... (1/3)"));
        QVERIFY(texts.contains("Loading... (3/3)"));
        QCOMPARE(window.loadedSessions().size(), 2);
        QCOMPARE(child<QStackedWidget>(&window, "stackedWidget")->currentWidget()->objectName(),
            QString("ViewPage"));

        // Every loaded session in the legends of the whole list, by the card's name.
        auto* fingers
            = child<QSplitter>(&window, "FingersPageSplitter")->findChild<LegendWidget*>();
        QCOMPARE(legendTitles(fingers),
            (QStringList {"2024-03-02 10_00 - Cy Moor", "2024-03-03 10_00 - Anna Berg"}));
        // The colour belongs to the position in the list of loaded sessions, so the second entry
        // has the colour of index 1.
        QCOMPARE(
            fingers->item(1)->data(LegendWidget::ColorRole).value<QColor>(), findSuitableColor(1));
        // The field view holds the second session only; the first one's energy bars are 0.
        auto* aura = window.findChild<AuraWidget*>();
        QCOMPARE(aura->count(), 1);
        const QList<BarChartWidget*> charts = graphs(window);
        // These three are the energy charts. A session without a field keeps a bar of 0 in them,
        // so that bar numbers and session numbers still match.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(bars(charts.at(i)).size(), 2);
            QCOMPARE(bars(charts.at(i)).at(0), 0.0);
            QVERIFY(bars(charts.at(i)).at(1) != 0.0);
        }
        // Two sessions: no neurodynamics.
        QVERIFY(!action(window, "actionNeurodynamic")->isVisible());
        QVERIFY(action(window, "actionCompare")->isChecked());
        QVERIFY(child<QToolButton>(&window, "ReportButton")->isVisible());
        QVERIFY(child<QToolButton>(&window, "StatisticsButton")->isHidden());

        // A sector of the field view opens the finger of the field's own session.
        QVERIFY(QMetaObject::invokeMethod(&window, "clickedOnAuraSector",
            Q_ARG(FingerType::Type, FingerType::FINGER_2R), Q_ARG(int, 3)));
        QCOMPARE(fingerWindowsOpen().size(), 1);
        // The field view has a single entry, at its own index 0, while index 0 of the loaded
        // sessions is Cy Moor. The caption proves that the click is led to the field's session and
        // not to the first one.
        QCOMPARE(fingerWindowsOpen().first()->caption(),
            QString("2024-03-03 10_00 - Anna Berg (Right fore finger)"));
        // A sector of -1 stands for no sector and must open nothing, so the count stays at 1.
        QVERIFY(QMetaObject::invokeMethod(&window, "clickedOnAuraSector",
            Q_ARG(FingerType::Type, FingerType::FINGER_2R), Q_ARG(int, -1)));
        QCOMPARE(fingerWindowsOpen().size(), 1);

        // The energy reserve of each session, halves rounded up.
        auto* diagramLegend = child<QWidget>(&window, "DiagramIPage")->findChild<LegendWidget*>();
        // The label is recognised by its "class" property, so exactly this value has to stay on
        // it.
        QLabel* reserve = nullptr;
        for (QLabel* label : child<QWidget>(&window, "DiagramIPage")->findChildren<QLabel*>()) {
            if (label->property("class").toString() == "subtitle")
                reserve = label;
        }
        QVERIFY(reserve);
        // Row 1 is Anna Berg, whose document keeps the value 12.5, shown as 13.
        diagramLegend->setCurrentRow(1);
        QCOMPARE(reserve->text(), QString("Energy reserve* 13%"));
        // Row 0 is Cy Moor with -0.5. Rounding halves up gives 0; rounding them away from zero
        // would give -1.
        diagramLegend->setCurrentRow(0);
        QCOMPARE(reserve->text(), QString("Energy reserve* 0%"));
    }

    // A session the comparison can show only in part is compared with what it has, one it
    // can't show at all is left out; either way the view page names it and what it lacks.
    void sessionsNotShownWhole_data()
    {
        // "removed" names a node to cut from the document, empty for none. "loaded" is 2 where the
        // session is left out and 3 where it is compared in part.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QByteArray>("removed");
        QTest::addColumn<bool>("cached");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<QString>("note");
        const QString title = "2024-03-04 10_00 - Bo Lind";
        QTest::newRow("measured offline")
            << "offline_fullscan.gmd" << QByteArray() << true << 2
            << title + " is not compared: it was measured offline and has not been analysed.";
        // The document is there and readable, but without its "energy" node it counts as having no
        // results.
        QTest::newRow("no results")
            << "fullscan.gmd" << QByteArray("energy") << true << 2
            << title + " is not compared: it has no results of an analysis.";
        // Nothing is cut here, the fixture itself lacks the results. The note lists the missing
        // views, and the session still counts as loaded.
        QTest::newRow("no energy field, centres and organs")
            << "broken_missing_results.gmd" << QByteArray() << true << 3
            << title + " is compared without: Energy field, Nervous centers, Balance, Doshas.";
        QTest::newRow("not downloaded")
            << "fullscan.gmd" << QByteArray() << false << 2
            << title + " is not compared: its document has not been downloaded.";
    }

    void sessionsNotShownWhole()
    {
        QFETCH(QString, fixture);
        QFETCH(QByteArray, removed);
        QFETCH(bool, cached);
        QFETCH(int, loaded);
        QFETCH(QString, note);
        CompareWindow window;
        window.addToCompare(card("Anna Berg"),
            cacheSession("fullscan.gmd", 121, ExperimentTypes::FULL_SCAN, at(3)));
        // The odd session lies between two complete ones in time, so leaving it out must not
        // disturb its neighbours. The node's name is captured by value, as the lambda is handed to
        // another function.
        const auto odd = cacheSession(
            fixture, 122, ExperimentTypes::FULL_SCAN, at(4), [removed](const QByteArray& text) {
                return removed.isEmpty() ? text : withoutNode(text, removed);
            });
        // cacheSession() has just written the document, so it is deleted again to get a session
        // that was never downloaded.
        if (!cached)
            QFile::remove(ContentSourceManager::instance()->getExpFileName(122));
        window.addToCompare(card("Bo Lind"), odd);
        window.addToCompare(
            card("Cy Moor"), cacheSession("fullscan.gmd", 123, ExperimentTypes::FULL_SCAN, at(5)));
        window.show();
        compare(window);
        QCOMPARE(window.loadedSessions().size(), loaded);
        QCOMPARE(window.sessionNotes(), QStringList {note});
        auto* shown = child<QLabel>(&window, "SessionNotesLabel");
        // isVisible() needs the window shown and its view page in front, so this also proves that
        // the page was reached.
        QVERIFY(shown->isVisible());
        // The title keeps its own direction within the sentence.
        const QString title = "2024-03-04 10_00 - Bo Lind";
        // The label puts U+2068 and U+2069, which isolate the direction of a piece of text, around
        // the title. sessionNotes() returns the sentence without them, so they are added to a copy
        // of the expected note.
        QCOMPARE(TestSupport::shownText(shown->text(), shown->textFormat()),
            QString(note).replace(title, QChar(0x2068) + title + QChar(0x2069)));
        // Every loaded session has a bar of its own alignment in the graphs, and the legends
        // list only those.
        QCOMPARE(bars(graphs(window).at(3)).size(), loaded);
        // The legend contains the odd session in the one case where it was loaded, which is when 3
        // sessions are.
        QCOMPARE(legendTitles(
                     child<QSplitter>(&window, "FingersPageSplitter")->findChild<LegendWidget*>())
                     .contains(title),
            loaded == 3);

        // A comparison of complete sessions says nothing.
        window.findChild<QStackedWidget*>("stackedWidget")->setCurrentIndex(0);
        // Empties the list, so the next comparison holds the two complete sessions and not the odd
        // one.
        child<QToolButton>(&window, "ClearAllButton")->click();
        // id - 118 gives back the days used above: at(3) for 121 and at(5) for 123.
        for (int id : {121, 123})
            window.addToCompare(card("Anna Berg"),
                cacheSession("fullscan.gmd", id, ExperimentTypes::FULL_SCAN, at(id - 118)));
        compare(window);
        QVERIFY(window.sessionNotes().isEmpty());
        // The note of the comparison before must not linger.
        QVERIFY(shown->isHidden());
    }

    void energyReserve_data()
    {
        QTest::addColumn<QByteArray>("hs");
        QTest::addColumn<QString>("text");
        // Rounding halves up means the floor of the value plus 0.5. Here -0.6 + 0.5 = -0.1 becomes
        // -1, and the label is hidden for it, which the empty text stands for.
        QTest::newRow("-0.6 rounds to -1") << QByteArray("-0.6") << QString();
        // -0.4 + 0.5 = 0.1 becomes 0. It is shown as 0%, although the value itself is below zero.
        QTest::newRow("-0.4") << QByteArray("-0.4") << "Energy reserve* 0%";
        // 2.5 + 0.5 = 3, so an even whole part does not pull the half down.
        QTest::newRow("2.5") << QByteArray("2.5") << "Energy reserve* 3%";
    }

    void energyReserve()
    {
        QFETCH(QByteArray, hs);
        QFETCH(QString, text);
        CompareWindow window;
        // Both sessions get the same value, so it does not matter which of them the legend has
        // selected.
        for (int i = 0; i < 2; ++i)
            window.addToCompare(card("Anna"),
                cacheSession("fullscan.gmd", 111 + i, ExperimentTypes::FULL_SCAN, at(3 + i),
                    [hs](const QByteArray& document) { return withHs(document, hs); }));
        compare(window);
        QLabel* reserve = nullptr;
        for (QLabel* label : child<QWidget>(&window, "DiagramIPage")->findChildren<QLabel*>()) {
            if (label->property("class").toString() == "subtitle")
                reserve = label;
        }
        // The window is never shown, so the label is asked whether it was hidden itself.
        QCOMPARE(reserve->isHidden(), text.isEmpty());
        if (!text.isEmpty())
            QCOMPARE(reserve->text(), text);
    }

    void threeSessionsAndAccountRules()
    {
        // Taken away to show that an account rule can narrow the analysis bars of full scans,
        // which analysisBarsAtStart() sees in full.
        useFunctions(ResultsTest::functionsWithout({"analysis_balance"}));
        CompareWindow window;
        for (int i = 0; i < 3; ++i)
            window.addToCompare(card(QStringLiteral("Person %1").arg(i)),
                cacheSession("fullscan.gmd", 121 + i, ExperimentTypes::FULL_SCAN, at(3 + i)));
        compare(window);
        QCOMPARE(window.loadedSessions().size(), 3);
        // Three sessions are enough for neurodynamics; with two, in fullScansSessionByView(), the
        // action stays away.
        QVERIFY(action(window, "actionNeurodynamic")->isVisible());
        // Read as a property, so the test need not know the class of the text widget.
        QVERIFY(!child<QWidget>(&window, "NeurodynamicsContent")
                     ->property("plainText")
                     .toString()
                     .isEmpty());
        SEBContainerWidget* scan = nullptr;
        for (SEBContainerWidget* container : window.findChildren<SEBContainerWidget*>()) {
            if (child<QWidget>(&window, "EnAnalysisPage")->isAncestorOf(container))
                scan = container;
        }
        QVERIFY(scan);
        // Only the first two bars remain, as for stress tests, though these are full scans.
        for (int bar = 0; bar < SEBContainerWidget::BarCount; ++bar)
            QCOMPARE(scan->isVisibleWidget(bar), bar < 2);
    }

    void noViewForTheAccount()
    {
        // Takes away the functions behind all views, so the sessions load but there is no page to
        // show them on.
        useFunctions(ResultsTest::functionsWithout({"efield", "chakras", "diagram", "fingers",
            "analysis", "organs_balance", "doshas", "neurodynamic"}));
        CompareWindow window;
        window.show();
        for (int i = 0; i < 2; ++i)
            window.addToCompare(card("Anna"),
                cacheSession("fullscan.gmd", 131 + i, ExperimentTypes::FULL_SCAN, at(3 + i)));
        compare(window);
        // An empty tool bar and an empty stack would leave a blank frame. Both have to be hidden
        // themselves, and there is nothing to report on either.
        QVERIFY(child<QToolBar>(&window, "EnFieldToolBar")->isHidden());
        QVERIFY(child<QStackedWidget>(&window, "EnFieldStackedWidget")->isHidden());
        QVERIFY(child<QToolButton>(&window, "ReportButton")->isHidden());
    }

    void nothingLoads()
    {
        CompareWindow window;
        window.show();
        for (int i = 0; i < 2; ++i) {
            // Leftovers from earlier runs would let the sessions load after all.
            QFile::remove(ContentSourceManager::instance()->getExpFileName(141 + i));
            window.addToCompare(
                card("Anna"), session(141 + i, ExperimentTypes::STRESSTEST_SCAN, at(3 + i)));
        }
        compare(window);
        QVERIFY(window.loadedSessions().isEmpty());
        // The page follows the type of the compared sessions, not what was loaded, so the stress
        // test page opens even with nothing in it.
        QCOMPARE(
            child<QStackedWidget>(&window, "VEexpTypesViewWidget")->currentWidget()->objectName(),
            QString("AnalysisPage"));
        // With no session there is nothing to save, so saving a picture and exporting are switched
        // off rather than hidden.
        QVERIFY(!child<QToolButton>(&window, "SaveAsPictureButton")->isEnabled());
        QVERIFY(!action(window, "actionParametersExport_to_CSV")->isEnabled());
    }

    void stressTests()
    {
        CompareWindow window;
        window.show();
        window.addToCompare(card("Anna"),
            cacheSession("stresstest.gmd", 151, ExperimentTypes::STRESSTEST_SCAN, at(3)));
        // Listed as a stress test, but its document is an environment scan, so it has no
        // stress-test result to show.
        window.addToCompare(card("Bo"),
            cacheSession("environment.gmd", 152, ExperimentTypes::STRESSTEST_SCAN, at(4)));
        compare(window);
        QCOMPARE(
            child<QStackedWidget>(&window, "VEexpTypesViewWidget")->currentWidget()->objectName(),
            QString("AnalysisPage"));
        // The window has two such containers. Being inside AnalysisPage is what tells the one for
        // stress tests apart.
        SEBContainerWidget* stress = nullptr;
        for (SEBContainerWidget* container : window.findChildren<SEBContainerWidget*>()) {
            if (child<QWidget>(&window, "AnalysisPage")->isAncestorOf(container))
                stress = container;
        }
        // A document without a stress-test result is left out of the bars.
        QCOMPARE(legendTitles(stress->getLegendWidget()), QStringList {"2024-03-03 10_00 - Anna"});
        // Stress and energy only, though the session has organ values.
        for (int bar = 0; bar < SEBContainerWidget::BarCount; ++bar)
            QCOMPARE(stress->isVisibleWidget(bar), bar < 2);
        QVERIFY(child<QToolButton>(&window, "ReportButton")->isHidden());
        QVERIFY(child<QToolButton>(&window, "StatisticsButton")->isHidden());
    }

    void environment()
    {
        CompareWindow window;
        window.show();
        window.addToCompare(card("Office"),
            cacheSession("environment.gmd", 161, ExperimentTypes::ENVIRONMENT_SCAN, at(3)));
        // A series of missing values only.
        const QByteArray missing = QByteArray::fromHex(
            "00000002c13e848000000000ffffffff00000001c13e848000000000ffffffff00000002")
                                       .toBase64();
        // Same fixture as the first session, with the first series exchanged, so differences in
        // the area charts come from that series.
        window.addToCompare(card("Lab"),
            cacheSession("environment.gmd", 162, ExperimentTypes::ENVIRONMENT_SCAN, at(4),
                [missing](const QByteArray& text) {
                    QByteArray edited = text;
                    // 14 is the length of the searched text up to and including the opening quote,
                    // so "from" is the first character of the value. The first match is the area
                    // series, and the later plots are left alone.
                    const int from = edited.indexOf("<plots value=\"") + 14;
                    // The length runs to the closing quote, which itself stays in place.
                    return edited.replace(from, edited.indexOf('"', from) - from, missing);
                }));
        compare(window);
        QCOMPARE(window.loadedSessions().size(), 2);
        const MonCharts& area = window.environmentCharts().at(0);
        // A series without a single real value has no extremes. The session still gets bars, all
        // of them 0, so the bars keep matching the sessions.
        QCOMPARE(bars(area.minChart).at(1), 0.0);
        QCOMPARE(bars(area.maxChart).at(1), 0.0);
        QCOMPARE(bars(area.midChart).at(1), 0.0);
        // The fixture's area series: 5234, 5301, missing, 5122 (a missing value is no extreme).
        QCOMPARE(bars(area.minChart).at(0), 5122.0);
        // The lowest value stands last in the series and the highest second, so neither the first
        // nor the last value would do for both.
        QCOMPARE(bars(area.maxChart).at(0), 5301.0);
        QVERIFY(child<QToolButton>(&window, "EnPlotsButton")->isChecked());
        QVERIFY(child<QToolButton>(&window, "StatisticsButton")->isVisible());
        QVERIFY(child<QToolButton>(&window, "ReportButton")->isHidden());
        // The fourth plot's charts stand in row 1, column 0.
        QVERIFY(window.environmentCharts().size() >= 4);
        const BarChartWidget* fourth = window.environmentCharts().at(3).minChart;
        auto* grid = qobject_cast<QGridLayout*>(fourth->parentWidget()->layout());
        QVERIFY(grid);
        // -1 is no cell of a grid, so the checks below fail if the chart is not found.
        int row = -1;
        int column = -1;
        for (int i = 0; i < grid->count(); ++i) {
            // A chart does not lie in the grid directly but in a layout nested in one of its
            // cells, so each cell is searched with holds().
            if (holds(grid->itemAt(i)->layout(), fourth)) {
                int span = 0;
                // Both spans go into the same variable, as neither is used.
                grid->getItemPosition(i, &row, &column, &span, &span);
            }
        }
        // Index 3 lands there with three plots to a row: 3 / 3 = 1 and 3 % 3 = 0.
        QCOMPARE(row, 1);
        QCOMPARE(column, 0);
    }
};

GLIMORA_TEST_MAIN(TestCompareViews)
#include "tst_compareviews.moc"

/*
 * Drives a BAWindow through its accessors and named child objects and compares what it would show.
 * A typical test copies a two-set fixture document, removes nodes or adds text to set up its case,
 * loads it into a DataFile and hands that to the window; hovering is imitated by emitting the
 * widgets' signals. The account table in UserData is shared by the tests and has to be set before
 * a window is created.
 */
#include "document/datafile.h"
#include "results/bawindow.h"
#include "results/comparefieldswidget.h"
#include "resultstestsupport.h"
#include "testsupport.h"
#include "views/auradetailswidget.h"
#include "views/aurawidget.h"
#include "views/chakrawidget.h"
#include "views/fingerpanel.h"
#include "widgets/legendwidget.h"
#include "widgets/multiimagepanel.h"

#include "../document/resulttesthelpers.h"

#include <QAction>
#include <QLabel>
#include <QStackedWidget>
#include <QStandardItem>
#include <QTextEdit>

#include <time.h>

// The before/after window: the titles of its two sets, the pages the sets and the account
// allow, sets without an energy field and the hover details of the right set.
class TestBAWindow : public QObject
{
    Q_OBJECT

private:
    // A copy of the fixture without the nodes (paths below the top node).
    static QString without(const QStringList& nodes)
    {
        // The nodes are removed one after another from the same file. Every call starts from a
        // fresh copy at the same path, so it overwrites the document of the call before.
        QString path = ResultsTest::sessionCopy(QStringLiteral("beforeafter.gmd"));
        for (const QString& node : nodes)
            path = ResultTest::documentWithout(path, path, node);
        return path;
    }

    static QAction* action(const BAWindow& window, const char* name)
    {
        return window.findChild<QAction*>(QLatin1String(name));
    }

    // Returns the object name of the open page, or an empty string when the pages are hidden
    // altogether. isVisibleTo() answers as if the window were on screen, so a test need not show
    // it.
    static QString currentPage(const BAWindow& window)
    {
        auto* pages = window.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        return pages->isVisibleTo(&window) ? pages->currentWidget()->objectName() : QString();
    }

    static QStringList legendNames(const LegendWidget* legend)
    {
        QStringList names;
        for (int row = 0; row < legend->rowCount(); ++row)
            names << legend->item(row)->text();
        return names;
    }

private slots:
    void initTestCase()
    {
        // The expected titles repeat the UTC times of the documents, so the zone is fixed before a
        // time is converted: 09:15:00Z has to read 09:15. tzset() makes the C library take up the
        // new value.
        qputenv("TZ", "UTC");
        tzset();
        ResultsTest::tolerateWindowNoise();
        ResultsTest::useFullAccount();
    }

    // Runs before every test function and data row, and so undoes the reduced tables that pages()
    // and accountWithoutDetails() leave behind.
    void init() { ResultsTest::useFullAccount(); }

    // "Before" carries the time of the first scan only when the document keeps it.
    void titles_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("before");
        // Both documents are made before the first row runs. They do not clash: the variant has a
        // numbered name, and the copy for the second row rewrites only the plain file.
        QTest::newRow("with the first scan's time") << ResultsTest::sessionVariant(
            QStringLiteral("beforeafter.gmd"),
            {{QStringLiteral("<before>"),
                QStringLiteral("<before>\n        <created value=\"2024-03-07T09:15:00Z\"/>")}})
                                                    << "Before - 2024-03-07 09:15";
        QTest::newRow("without") << ResultsTest::sessionCopy(QStringLiteral("beforeafter.gmd"))
                                 << "Before";
    }

    void titles()
    {
        QFETCH(QString, document);
        QFETCH(QString, before);
        // Declared before the window and so destroyed after it, because the window is handed a
        // pointer to it.
        DataFile session;
        QVERIFY(session.load(document));
        BAWindow window(nullptr, nullptr);
        QVERIFY(window.loadFile(&session));
        const QStringList expected {before, QStringLiteral("After - 2024-03-07 10:00")};
        QCOMPARE(window.beforeTitle(), expected.first());
        QCOMPARE(window.afterTitle(), expected.last());
        QCOMPARE(legendNames(window.auraWidget()->getLegendWidget()), expected);
        QCOMPARE(legendNames(window.chakraWidget()->getLegendWidget()), expected);
        // The side-by-side sets are named by the session.
        QCOMPARE(window.compareWidget()->picturePanel(0)->getTopText(0),
            QStringLiteral("2024-03-07 10_00 - Anna Berg"));
    }

    // Which pages open: the after set and the account decide.
    void pages_data()
    {
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QStringList>("switchesOff");
        QTest::addColumn<bool>("field");
        QTest::addColumn<bool>("chakras");
        QTest::addColumn<bool>("compare");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("comparesChakras");
        // Compare stays available as long as either the field or the chakras can be shown, and it
        // is the page that opens. It starts on the chakras only in the rows where the field is
        // missing.
        QTest::newRow("everything")
            << QStringList() << QStringList() << true << true << true << "CompareTab" << false;
        QTest::newRow("no energy field switch") << QStringList() << QStringList {"efield"} << false
                                                << true << true << "CompareTab" << true;
        // The before set still has its field here, but the field page follows the after set.
        QTest::newRow("after set without field")
            << QStringList {"after/energy/efield"} << QStringList() << false << true << true
            << "CompareTab" << true;
        QTest::newRow("no chakra switch") << QStringList() << QStringList {"chakras"} << true
                                          << false << true << "CompareTab" << false;
        // With neither part there is nothing to compare and no page to open, so the name is empty.
        // The last value is not checked in this row.
        QTest::newRow("nothing") << QStringList() << QStringList {"chakras", "efield"} << false
                                 << false << false << QString() << false;
    }

    void pages()
    {
        QFETCH(QStringList, missing);
        QFETCH(QStringList, switchesOff);
        QFETCH(bool, field);
        QFETCH(bool, chakras);
        QFETCH(bool, compare);
        QFETCH(QString, page);
        QFETCH(bool, comparesChakras);
        // Has to come before the window is created: accountWithoutDetails() shows that the
        // constructor already follows the account, before a document is loaded.
        ResultsTest::useFunctions(ResultsTest::functionsWithout(switchesOff));
        DataFile session;
        QVERIFY(session.load(without(missing)));
        BAWindow window(nullptr, nullptr);
        QVERIFY(window.loadFile(&session));
        QCOMPARE(action(window, "actionEnergy_field")->isVisible(), field);
        QCOMPARE(action(window, "actionChakras")->isVisible(), chakras);
        QCOMPARE(action(window, "actionCompare")->isVisible(), compare);
        QCOMPARE(currentPage(window), page);
        if (compare)
            QCOMPARE(window.compareWidget()->isChakrasSelected(), comparesChakras);
    }

    // No set shows another set's field: a set without one keeps an empty panel.
    void setsWithoutField_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<int>("emptyPanel");
        QTest::newRow("before") << "before/energy/efield" << 0;
        QTest::newRow("after") << "after/energy/efield" << 1;
    }

    void setsWithoutField()
    {
        QFETCH(QString, missing);
        QFETCH(int, emptyPanel);
        DataFile session;
        QVERIFY(session.load(without({missing})));
        BAWindow window(nullptr, nullptr);
        QVERIFY(window.loadFile(&session));
        CompareFieldsWidget* compare = window.compareWidget();
        // Both panels stay even when one is empty, so the other set keeps its place, and 1 -
        // emptyPanel is its index.
        QCOMPARE(compare->count(), 2);
        QCOMPARE(compare->picturePanel(emptyPanel)->count(), 0);
        QCOMPARE(compare->picturePanel(1 - emptyPanel)->count(), 3);
        // The shared field view, in contrast, holds just the set that has a field.
        QCOMPARE(window.auraWidget()->count(), 1);
    }

    // Hovering a sector shows the finger of the set that is selected, found by the set and
    // not by its place in the view.
    void hoverShowsTheSelectedSet()
    {
        DataFile session;
        // Leaves the after set alone in the field view, at place 0. Taking that place for the
        // number of the set would lead to the before set, whose fingers are removed, and the panel
        // would stay empty.
        QVERIFY(session.load(without({"before/energy/efield", "before/energy/fingers"})));
        BAWindow window(nullptr, nullptr);
        QVERIFY(window.loadFile(&session));
        AuraDetailsWidget* details = window.auraDetails();
        QVERIFY(details);
        QCOMPARE(window.auraWidget()->getSelectedAuraData(), 0);
        emit window.auraWidget()->currentSelectionChanged(FingerType::FINGER_2R, 0);
        QVERIFY(!details->fingerNameLabel()->text().isEmpty());
        QVERIFY(!details->fingerPanel()->isEmptyImage());
        // A sector of -1 stands for no sector and has to clear the picture shown before.
        emit window.auraWidget()->currentSelectionChanged(FingerType::FINGER_2R, -1);
        QVERIFY(details->fingerPanel()->isEmptyImage());
    }

    void accountWithoutDetails_data()
    {
        QTest::addColumn<QString>("switchOff");
        QTest::newRow("chakra descriptions") << "chakras_description";
        QTest::newRow("field sectors") << "efield_sectors";
    }

    void accountWithoutDetails()
    {
        QFETCH(QString, switchOff);
        ResultsTest::useFunctions(ResultsTest::functionsWithout({switchOff}));
        // No document is needed. The two switches work differently: the chakra description is
        // there but hidden, while auraDetails() gives null. Both are checked in both rows, so
        // switching one off must leave the other in place.
        BAWindow window(nullptr, nullptr);
        QCOMPARE(window.findChild<QWidget*>(QStringLiteral("ChakraDescriptionWidget"))
                     ->isVisibleTo(&window),
            switchOff != QLatin1String("chakras_description"));
        QCOMPARE(window.auraDetails() != nullptr, switchOff != QLatin1String("efield_sectors"));
    }

    void chakraDescription()
    {
        DataFile session;
        QVERIFY(session.load(ResultsTest::sessionCopy(QStringLiteral("beforeafter.gmd"))));
        BAWindow window(nullptr, nullptr);
        QVERIFY(window.loadFile(&session));
        auto* text = window.findChild<QTextEdit*>(QStringLiteral("ChakraDescriptionLabel"));
        // Chakra 2 has to replace the prompt, and -1 further down has to bring it back.
        emit window.chakraWidget()->mouseOverChakra(window.chakraWidget(), 2);
        const QString described = text->toPlainText();
        QVERIFY(!described.isEmpty());
        QVERIFY(!described.contains(QStringLiteral("Hover over")));
        emit window.chakraWidget()->mouseOverChakra(window.chakraWidget(), -1);
        QVERIFY(text->toPlainText().contains(QStringLiteral("Hover over each Chakra")));
    }

    // The first load opens Compare; a later one keeps the page that is still there.
    void chosenPageStays()
    {
        DataFile session;
        QVERIFY(session.load(ResultsTest::sessionCopy(QStringLiteral("beforeafter.gmd"))));
        BAWindow window(nullptr, nullptr);
        QVERIFY(window.loadFile(&session));
        QCOMPARE(currentPage(window), QStringLiteral("CompareTab"));
        // Picks a page other than the one the first load opens, so that keeping it can be told
        // from opening the default again.
        action(window, "actionChakras")->trigger();
        QVERIFY(window.loadFile(&session));
        QCOMPARE(currentPage(window), QStringLiteral("ChakrasFieldTab"));
        // Still one row for each of the two sets: the second load replaces the legend and does not
        // add to it.
        QCOMPARE(window.chakraWidget()->getLegendWidget()->rowCount(), 2);
    }
};

GLIMORA_TEST_MAIN(TestBAWindow)
#include "tst_bawindow.moc"

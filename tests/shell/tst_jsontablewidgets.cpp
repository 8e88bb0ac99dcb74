#include "lists/cardsjsonmodel.h"
#include "shell/jsontablewidgets.h"
#include "shelltestsupport.h"
#include "widgets/informationlabel.h"

#include <QAction>
#include <QHelpEvent>
#include <QToolTip>

using namespace ListsTestSupport;
using namespace ShellTestSupport;

namespace {
const char* const GetCards = "cards_getCards";

QJsonObject emptyPage(int total)
{
    return QJsonObject {{QStringLiteral("cardslist"), QJsonArray()},
        {QStringLiteral("total"), total}, {QStringLiteral("alphabet"), QString()}};
}

// A table over the card model, shown so that its page holds every card.
struct Table
{
    CardsJSONModel model;
    JSONTableView view {&model};

    bool show(QSize size = QSize(300, 400)) { return showLoaded(view, model, size); }
};
} // namespace

class TestJsonTableWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        tolerateWindowNoise();
        QVERIFY(start(m_service));
    }

    void init()
    {
        m_service.lists().clear();
        for (const char* name : {"Adams", "Baker", "Clark", "Dunn", "Evans"})
            m_service.lists().addCard(QLatin1String(name));
        m_service.clearRequests();
    }

    void cleanupTestCase() { stop(); }

    void pageSizeFollowsTheHeight()
    {
        Table table;
        QVERIFY(table.show(QSize(300, 200)));
        const int rowHeight = table.view.verticalSize();
        QVERIFY(rowHeight >= 22);
        QCOMPARE(table.model.getNumLines(), table.view.viewport()->height() / rowHeight);

        // Shorter than one row: the page size stays.
        const int before = table.model.getNumLines();
        table.view.resize(300, rowHeight / 2);
        // Proves that nothing happens: the page size follows a resize 50 ms later, and this one
        // leaves it as it was for three times that.
        QTest::qWait(150);
        QCOMPARE(table.model.getNumLines(), before);

        table.view.resize(300, 600);
        QTRY_COMPARE(table.model.getNumLines(), table.view.viewport()->height() / rowHeight);
    }

    void bannerShowsWaitingAndErrors()
    {
        Table table;
        QVERIFY(table.show());
        InformationLabel* banner = table.view.banner();
        QVERIFY(banner->isHidden());

        m_service.addReply(GetCards, FakeReply::ofError(-32000, QStringLiteral("down")));
        table.model.refreshData();
        QVERIFY(banner->isVisible());
        QCOMPARE(banner->text(), QStringLiteral("Please wait..."));
        QVERIFY(settle(table.model));
        // The error stays over the old rows.
        QVERIFY(banner->isVisible());
        QCOMPARE(banner->text(), table.model.loadingErrorString());
        QVERIFY(!banner->text().isEmpty());
        QCOMPARE(table.model.rowCount(), 5);

        table.model.refreshData();
        QCOMPARE(banner->text(), QStringLiteral("Please wait..."));
        QVERIFY(settle(table.model));
        QVERIFY(banner->isHidden());
    }

    // In either layout direction the row chosen after a load is selected and current (what
    // follows the current row, such as a card's session list, hears of it).
    void keepsTheSelection_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<int>("selectRow");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("expectedRow");
        QTest::addColumn<QString>("expectedName");
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            const char* side = direction == Qt::LeftToRight ? "ltr" : "rtl";
            const auto row = [side](const char* name) -> QTestData& {
                return QTest::addRow("%s: %s", side, name);
            };
            row("first load selects the first row") << direction << -1 << "none" << 0 << "Adams";
            row("same record after a reload") << direction << 2 << "reload" << 2 << "Clark";
            row("record moved by a new one") << direction << 2 << "add before" << 3 << "Clark";
            row("gone record keeps the row") << direction << 2 << "delete" << 2 << "Dunn";
            row("gone last record gives the new last row")
                << direction << 4 << "delete" << 3 << "Dunn";
            row("first row after refreshToFirstRow")
                << direction << 3 << "to first" << 0 << "Adams";
        }
    }

    void keepsTheSelection()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(int, selectRow);
        QFETCH(QString, action);
        QFETCH(int, expectedRow);
        QFETCH(QString, expectedName);
        Table table;
        table.view.setLayoutDirection(direction);
        table.model.setSortColumn(QStringLiteral("name"));
        QVERIFY(table.show());
        if (selectRow >= 0) {
            table.view.makeRowCurrent(selectRow);
            QCOMPARE(table.view.currentRow(), selectRow);
        }
        const int id = table.view.currentId();
        if (action == QLatin1String("reload")) {
            table.model.refreshData();
        } else if (action == QLatin1String("add before")) {
            m_service.lists().addCard(QStringLiteral("Abbot"));
            table.model.refreshData();
        } else if (action == QLatin1String("delete")) {
            table.model.remove(id);
        } else if (action == QLatin1String("to first")) {
            table.view.refreshToFirstRow();
        }
        QVERIFY(settle(table.model));
        QCOMPARE(table.view.currentRow(), expectedRow);
        QCOMPARE(table.model.getItemByRow(expectedRow)->property("name").toString(), expectedName);
        QCOMPARE(table.view.selectedRows(), QVector<int> {expectedRow});
    }

    // Paging away and back: a page shown before gets back the record chosen on it, a new page
    // the row number; a record that moved off its page leaves the row number to choose.
    void pagesKeepTheirRecords()
    {
        m_service.lists().addCard(QStringLiteral("Fox"));
        Table table;
        table.model.setSortColumn(QStringLiteral("name"));
        QVERIFY(table.show());
        table.model.setNumLines(3);
        QVERIFY(settle(table.model));
        const auto shown = [&table] {
            return table.model.getItemByRow(table.view.currentRow())->property("name").toString();
        };
        table.view.makeRowCurrent(2);
        QCOMPARE(shown(), QStringLiteral("Clark"));

        const struct
        {
            int page;
            int choose; // the row chosen there afterwards, -1 for none
            const char* expected;
        } steps[] = {
            {2, 0, "Fox"}, // new page: the row number
            {1, -1, "Clark"}, // back: the record of that page, not row 0
            {2, -1, "Dunn"},
            {1, -1, "Clark"},
        };
        for (const auto& step : steps) {
            table.model.setPageNum(step.page, true);
            QVERIFY(settle(table.model));
            QCOMPARE(table.model.getPageNum(), step.page);
            QCOMPARE(shown(), QLatin1String(step.expected));
            QCOMPARE(table.view.selectedRows().size(), 1);
            if (step.choose >= 0)
                table.view.makeRowCurrent(step.choose);
        }

        // Clark moves to the second page: back on the first, the row number counts again.
        m_service.lists().addCard(QStringLiteral("Abbot"));
        table.model.setPageNum(2, true);
        QVERIFY(settle(table.model));
        table.model.setPageNum(1, true);
        QVERIFY(settle(table.model));
        QCOMPARE(table.view.currentRow(), 0);
        QCOMPARE(shown(), QStringLiteral("Abbot"));
    }

    void choiceWhileWaitingStays_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("expected");
        QTest::newRow("an edit") << QStringLiteral("edit") << QStringLiteral("Dunn");
        QTest::newRow("a reload") << QStringLiteral("reload") << QStringLiteral("Dunn");
        QTest::newRow("a reload with a card before it")
            << QStringLiteral("add before") << QStringLiteral("Dunn");
        QTest::newRow("the card current before deleted")
            << QStringLiteral("delete") << QStringLiteral("Dunn");
        QTest::newRow("a reload without the card chosen")
            << QStringLiteral("filter") << QStringLiteral("Evans");
    }

    // A row clicked while a request waits for its answer stays current when the answer comes
    // (found again by its record, wherever the reload puts it), rather than the row current
    // when the request began; a reload without it leaves its row number to choose.
    void choiceWhileWaitingStays()
    {
        QFETCH(QString, request);
        QFETCH(QString, expected);
        Table table;
        table.model.setSortColumn(QStringLiteral("name"));
        QVERIFY(table.show());
        table.view.makeRowCurrent(1);
        const int before = table.view.currentId();
        const auto name = [&table](int row) {
            return table.model.getItemByRow(row)->property("name").toString();
        };
        QCOMPARE(name(1), QStringLiteral("Baker"));

        m_service.setHoldAnswers(true);
        if (request == QLatin1String("edit")) {
            QSharedPointer<BaseItem> changed = table.model.createItem();
            changed->setValues(table.model.getItem(before)->getValues());
            changed->setProperty("comments", QStringLiteral("seen again"));
            QVERIFY(table.model.editDiff(table.model.getItem(before), changed));
        } else if (request == QLatin1String("reload")) {
            table.model.refreshData();
        } else if (request == QLatin1String("add before")) {
            m_service.lists().addCard(QStringLiteral("Abbot"));
            table.model.refreshData();
        } else if (request == QLatin1String("delete")) {
            table.model.remove(before);
        } else if (request == QLatin1String("filter")) {
            // Every name but Dunn holds an "a".
            table.model.setFilter(QStringLiteral("a"));
        }
        QTRY_COMPARE(m_service.heldCount(), 1);
        QTest::mouseClick(table.view.viewport(), Qt::LeftButton, {},
            table.view.visualRect(table.model.index(3, 0)).center());
        QCOMPARE(name(table.view.currentRow()), QStringLiteral("Dunn"));

        m_service.setHoldAnswers(false);
        m_service.releaseHeld();
        QVERIFY(settle(table.model));
        QCOMPARE(name(table.view.currentRow()), expected);
        QCOMPARE(table.view.selectedRows(), QVector<int> {table.view.currentRow()});
    }

    void emptyPageIsReloadedOncePerRequest()
    {
        Table table;
        QVERIFY(table.show());
        m_service.clearRequests();
        // The service keeps counting cards its pages no longer hold.
        for (int i = 0; i < 3; ++i)
            m_service.addReply(GetCards, FakeReply::ofResult(emptyPage(5)));
        table.model.refreshData();
        // (A third reload would also show in the count of the next request's calls below.)
        QVERIFY(settle(table.model));
        QCOMPARE(m_service.calls(GetCards).size(), 2);
        QCOMPARE(table.model.rowCount(), 0);

        // A new request may reload once more, and then gets the real page.
        table.model.refreshData();
        QVERIFY(settle(table.model));
        QTRY_COMPARE(table.model.rowCount(), 5);
        QCOMPARE(m_service.calls(GetCards).size(), 4);
    }

    void navigationFollowsThePages()
    {
        CardsJSONModel model;
        auto* view = new JSONTableView(&model);
        JSONTableWidget widget(&model, view);
        QVERIFY(showLoaded(widget, model, QSize(300, 400)));
        QVERIFY(!widget.previousAction()->isEnabled());
        QVERIFY(!widget.nextAction()->isEnabled());
        QVERIFY(widget.refreshAction()->isEnabled());

        model.setNumLines(2);
        QVERIFY(settle(model));
        QCOMPARE(model.getTotalPages(), 3);
        QVERIFY(!widget.previousAction()->isEnabled());
        QVERIFY(widget.nextAction()->isEnabled());
        widget.nextAction()->trigger();
        QVERIFY(settle(model));
        QCOMPARE(model.getPageNum(), 2);
        QVERIFY(widget.previousAction()->isEnabled());
        QVERIFY(widget.nextAction()->isEnabled());
        QVERIFY(widget.refreshAction()->isEnabled());
    }

    void toolTipsShowNamesAsText()
    {
        const int id = m_service.lists().addCard(QStringLiteral("<b>Zed</b>"));
        Table table;
        QVERIFY(table.show());
        const int row = table.model.getRowById(id);
        QVERIFY(row >= 0);
        const QRect cell = table.view.visualRect(table.model.index(row, 1));
        const QPoint pos = cell.center();
        QHelpEvent event(QEvent::ToolTip, pos, table.view.viewport()->mapToGlobal(pos));
        QApplication::sendEvent(table.view.viewport(), &event);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY(QToolTip::text().contains(QStringLiteral("&lt;b&gt;Zed&lt;/b&gt;")));
        QToolTip::hideText();
    }

private:
    FakeService m_service;
};

GLIMORA_TEST_MAIN(TestJsonTableWidgets)
#include "tst_jsontablewidgets.moc"

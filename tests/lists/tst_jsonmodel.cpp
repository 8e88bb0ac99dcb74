/*
 * Drives a card list model against a fake service held in the same test object and checks how its
 * requests are queued, answered and turned into rows, pages and signals. init() runs before each
 * test, and before each data row, and supplies 25 cards, an empty request log and a fresh model. A
 * test then calls the model, waits with settle() for the queued work, and compares the model with
 * what the service recorded. Replies scripted with addReply() are added after the loads that are
 * meant to succeed, because the next request for that method takes them.
 */
#include "lists/cardsjsonmodel.h"
#include "lists/explistmodel.h"
#include "lists/labeljsonmodel.h"
#include "liststestsupport.h"
#include "server/remotecontentsource.h"

#include "testsupport.h"

#include <QAbstractItemModelTester>
#include <QDataStream>
#include <QJsonDocument>
#include <QMimeData>
#include <QSignalSpy>

using namespace ListsTestSupport;

namespace {
const char* const GetCards = "cards_getCards";

// Pads the number to two digits, so that text order equals number order: 3 gives "Card 03", which
// sorts before "Card 25". The sort test depends on this.
QString card(int n)
{
    return QStringLiteral("Card %1").arg(n, 2, 10, QLatin1Char('0'));
}
} // namespace

// The request queue and the query state of a server list, driven through the card list.
class TestJSONModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(start(m_service)); }

    // Cards are added straight to the service, not through the model, so the model starts without
    // rows.
    void init()
    {
        m_service.lists().clear();
        // Added in order to an emptied store, card n gets id n. The fetch of id 3 that expects
        // card(3) and the deletion of ids 1 to 10 rest on that.
        for (int n = 1; n <= 25; ++n)
            m_service.lists().addCard(card(n));
        m_service.clearRequests();
        // A scripted answer that an earlier request did not reach is not left to the next test.
        m_service.clearReplies();
        DebugLogger::instance()->clear();
        m_model.reset(new CardsJSONModel());
        // The tester listens to the model's signals and turns a breach of the item model contract,
        // such as a wrong row count after an insert, into a test failure.
        m_tester.reset(new QAbstractItemModelTester(
            m_model.data(), QAbstractItemModelTester::FailureReportingMode::QtTest));
    }

    void cleanup()
    {
        // The tester observes the model, so it goes first.
        m_tester.reset();
        m_model.reset();
        // lostReplyTimesOut() changes this setting, which belongs to the class and not to one
        // model. It is put back here because a failed check returns from the test early, while
        // cleanup() still runs.
        RemoteContentSource::setBlockingTimeout(-1);
    }

    void cleanupTestCase() { stop(); }

    // Three different requests are queued in one go and their signals written down as text, so
    // that one comparison proves the order over the whole run. The numbers in the texts are enum
    // values: request type 0 is the list, 5 the fetch and 4 the removal.
    void oneRequestInFlightInOrder()
    {
        QStringList events;
        connect(m_model.data(), &JSONModel::beginLoading, this,
            [&events](JSONRequest::JSONRequestType type) {
                events << QStringLiteral("begin %1").arg(type);
            });
        connect(m_model.data(), &JSONModel::loadingStatusChanged, this,
            [&events](JSONModel::LoadingStatus status) {
                events << QStringLiteral("status %1").arg(status);
            });
        connect(m_model.data(), &JSONModel::endLoading, this,
            [&events](bool error, const QString&, JSONRequest::JSONRequestType type) {
                events << QStringLiteral("end %1 %2").arg(type).arg(error);
            });
        // Each request reaches the service only after every earlier reply was handled.
        QList<int> handledBefore;
        // The service outlives this test, so the lambda is tied to a local object. It is destroyed
        // before the lists the lambda refers to, and the connection ends with it.
        QObject watch;
        connect(&m_service, &FakeService::requestReceived, &watch, [&](const FakeRequest&) {
            handledBefore << events.filter(QStringLiteral("end")).size();
        });

        // Setting a page size starts the first list load; no separate refresh is needed.
        m_model->setNumLines(10);
        m_model->fetch(3);
        m_model->remove(99);
        // The count includes the request already begun, not just the two waiting behind it.
        QCOMPARE(m_model->queuedRequests(), 3);
        QVERIFY(settle(*m_model));

        QCOMPARE(handledBefore, (QList<int> {0, 1, 2}));
        QCOMPARE(methods(m_service), (QStringList {GetCards, "cards_getCard", "cards_deleteCard"}));
        // Status 0 comes once, after the last reply, and not between requests. The removal ends
        // with error 1 because there is no card 99.
        QCOMPARE(events,
            (QStringList {"begin 0", "status 1", "end 0 0", "begin 5", "status 3", "end 5 0",
                "begin 4", "status 3", "end 4 1", "status 0"}));
        // The failed removal leaves the loaded page and the fetched card alone.
        QCOMPARE(m_model->getCount(), 10);
        QCOMPARE(m_model->getFetchedItemV().value("name"), QVariant(card(3)));
    }

    // Queues a request from inside an endLoading handler, while the model is still busy with the
    // reply that raised the signal.
    void requestsQueuedDuringAReplyWait()
    {
        m_model->setNumLines(10);
        QVERIFY(settle(*m_model));
        m_service.clearRequests();
        bool queued = false;
        QList<int> countsAtEnd;
        connect(m_model.data(), &JSONModel::endLoading, this, [&] {
            countsAtEnd << m_service.requests().size();
            // The handler runs again when the fetch ends. Without the flag each reply would queue
            // another fetch and the model would not come to rest.
            if (!queued) {
                queued = true;
                m_model->fetch(1);
                // Queued behind the reply being handled: not sent yet.
                QCOMPARE(m_model->queuedRequests(), 1);
                QVERIFY(m_model->isBusy());
            }
        });
        m_model->refreshData();
        QVERIFY(settle(*m_model));
        // The first end finds only the reload in the service's log, the second finds the reload
        // and the fetch.
        QCOMPARE(countsAtEnd, (QList<int> {1, 2}));
        QCOMPARE(m_service.requests().at(1).method, QStringLiteral("cards_getCard"));
    }

    void failures_data()
    {
        // error is the text passed with endLoading and logged is the start of the single log line
        // expected; an empty logged means no line at all. rows is what the list still shows
        // afterwards.
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<int>("rows");
        const QString connection
            = QStringLiteral("Error connect to server. Please check internet connection.");
        // A failed exchange keeps the ten rows already shown, whereas a reply that arrives with a
        // nonzero errorcode empties the list and is not logged.
        QTest::newRow("rpc error") << FakeReply::ofError(-32000, "database down") << connection
                                   << "Err: database down (-32000)" << 10;
        QTest::newRow("http error") << FakeReply::httpStatus(500) << connection << "Err: " << 10;
        QTest::newRow("refused list") << FakeReply::ofResult(QJsonObject {{"errorcode", 1}})
                                      << "Invalid return value" << QString() << 0;
    }

    void failures()
    {
        QFETCH(FakeReply, reply);
        QFETCH(QString, error);
        QFETCH(QString, logged);
        QFETCH(int, rows);
        // A good load comes first, so that there are ten rows to keep or lose.
        m_model->setNumLines(10);
        QVERIFY(settle(*m_model));
        DebugLogger::instance()->clear();
        // Scripted for the list method alone, so the fetch queued behind the reload gets its
        // normal answer.
        m_service.addReply(GetCards, reply);
        QSignalSpy ended(m_model.data(), &JSONModel::endLoading);
        QSignalSpy errorText(m_model.data(), &JSONModel::loadingErrorStringChanged);
        m_model->refreshData();
        m_model->fetch(2);
        QVERIFY(settle(*m_model));

        QCOMPARE(ended.count(), 2);
        QCOMPARE(ended.at(0).at(0).toBool(), true);
        QCOMPARE(ended.at(0).at(1).toString(), error);
        // The request behind the failed one still ran, and its success cleared the text.
        QCOMPARE(ended.at(1).at(0).toBool(), false);
        QCOMPARE(errorText.count(), 2);
        QCOMPARE(m_model->loadingErrorString(), QString());
        QCOMPARE(m_model->getCount(), rows);
        // The log was emptied after the first load, so the lines counted here belong to the
        // requests that follow it.
        const QStringList lines = ServerTestSupport::logEntriesStartingWith("Err: ");
        if (logged.isEmpty())
            QVERIFY(lines.isEmpty());
        else
            QVERIFY2(lines.size() == 1 && lines.first().startsWith(logged),
                qPrintable(lines.join('\n')));
    }

    // A list reply the model can't read fails with the list's usual text and leaves the page
    // and the total as they were, so the next load asks for the same page again.
    void wrongShapeKeepsThePage_data()
    {
        // list chooses the model the test builds, result is the scripted reply as JSON text.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("result");
        // ROWS stands for the list's own key.
        const QList<QPair<const char*, const char*>> shapes {{"null", "null"},
            {"text", "\"cards\""}, {"number", "0"}, {"list", "[{\"id\": 1}]"},
            {"empty object", "{}"}, {"rows an object", R"({"total": 25, "ROWS": {"id": 1}})"},
            {"rows a text", R"({"total": 25, "ROWS": "none"})"},
            {"a row no object", R"({"total": 25, "ROWS": [{"id": 1}, 7]})"},
            {"no total", R"({"errorcode": 0, "ROWS": []})"},
            {"total a word", R"({"total": "many", "ROWS": []})"},
            {"total below 0", R"({"total": -3, "ROWS": []})"},
            {"error code a word", R"({"errorcode": "no", "total": 25, "ROWS": []})"}};
        // Every shape on the card list; the other lists read their own key through the same
        // check.
        for (const auto& shape : shapes)
            QTest::addRow("cards, %s", shape.first) << "cards" << shape.second;
        for (const char* list : {"sessions", "labels"}) {
            // Entries 5 to 7 are the three shapes whose fault lies in the rows, and so under the
            // key that differs from list to list. The slice goes by position: a shape inserted
            // further up would shift it.
            for (const auto& shape : shapes.mid(5, 3)) {
                const QByteArray name = QByteArray(list) + ", " + shape.first;
                QTest::newRow(name.constData()) << list << shape.second;
            }
            QTest::addRow("%s, null", list) << list << "null";
        }
    }

    void wrongShapeKeepsThePage()
    {
        QFETCH(QString, list);
        QFETCH(QString, result);
        m_tester.reset();
        int anna = 0;
        // 25 labels match the 25 cards and 25 sessions, so the checks of the total below hold for
        // all three lists.
        for (int n = 1; n <= 25; ++n)
            m_service.lists().addLabel(false, card(n), 0);
        if (list == QLatin1String("sessions")) {
            // Anna is added for the session list only. As a 26th card she would break the total of
            // 25 in the card rows.
            anna = m_service.lists().addCard(QStringLiteral("Anna"));
            for (int n = 0; n < 25; ++n)
                m_service.lists().addSession(anna, 2, 1700000000 + n * 60);
        }
        std::unique_ptr<JSONModel> model;
        QString method;
        QString key;
        if (list == QLatin1String("cards")) {
            model.reset(new CardsJSONModel());
            method = GetCards;
            key = QStringLiteral("cardslist");
        } else if (list == QLatin1String("sessions")) {
            // Kept as its own type until the card id is set; from then on the base pointer owns it
            // and the three lists are treated alike.
            auto* sessions = new ExpListModel();
            sessions->setCardId(anna);
            model.reset(sessions);
            method = QStringLiteral("exp_getExpList");
            key = QStringLiteral("explist");
        } else {
            model.reset(new LabelJSONModel());
            method = QStringLiteral("labels_getLabels");
            key = QStringLiteral("labellist");
        }
        // Labels come as one page.
        const bool paged = list != QLatin1String("labels");
        if (paged) {
            // This load has to finish before page 3 is asked for, because it brings the total that
            // decides which pages exist.
            model->setNumLines(5);
            QVERIFY(settle(*model));
            model->setPageNum(3);
        } else {
            model->refreshData();
        }
        QVERIFY(settle(*model));
        // Taken before the bad reply, so the test can show that the page did not move.
        const int page = model->getPageNum();
        QCOMPARE(model->getTotalRecords(), 25);
        QCOMPARE(model->loadingErrorString(), QString());

        // A QJsonDocument holds an object or an array, so a bare null, number or text can't be
        // parsed alone. The reply is wrapped as the member "v" and taken out again.
        const QJsonValue answer = QJsonDocument::fromJson(
            QStringLiteral("{\"v\": %1}").arg(result).replace("ROWS", key).toUtf8())
                                      .object()
                                      .value("v");
        // One scripted answer spoils one load; the reload further down is answered normally.
        m_service.addReply(method, FakeReply::ofResult(answer));
        QSignalSpy ended(model.get(), &JSONModel::endLoading);
        model->refreshData();
        QVERIFY(settle(*model));
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.first().at(0).toBool(), true);
        QCOMPARE(ended.first().at(1).toString(), QStringLiteral("Invalid return value"));
        QCOMPARE(model->loadingErrorString(), QStringLiteral("Invalid return value"));
        QCOMPARE(model->getPageNum(), page);
        QCOMPARE(model->getTotalRecords(), 25);
        // The rows go, while the page and the total stay.
        QCOMPARE(model->getCount(), 0);

        // The next load asks for the same page and shows it.
        model->refreshData();
        QVERIFY(settle(*model));
        QCOMPARE(model->loadingErrorString(), QString());
        QCOMPARE(model->getCount(), paged ? 5 : 25);
        // Page 3 with 5 lines starts at (3 - 1) * 5 = 10. A model that had fallen back to page 1
        // would ask from 0.
        if (paged)
            QCOMPARE(sent(m_service, method).last().value("frompos").toInt(), 10);
    }

    // A change the service does not confirm with the number 0 changes nothing here.
    void changeNotConfirmed_data()
    {
        // QJsonValue::toInt() gives 0 for all of these values, either as their default or because
        // the fraction is no whole number. A model that only compared toInt() with 0 would take
        // them for success, so the type has to be checked too.
        QTest::addColumn<QJsonValue>("result");
        QTest::newRow("null") << QJsonValue(QJsonValue::Null);
        QTest::newRow("text 0") << QJsonValue(QStringLiteral("0"));
        QTest::newRow("fraction") << QJsonValue(0.25);
        QTest::newRow("object") << QJsonValue(QJsonObject {{"errorcode", 0}});
        QTest::newRow("false") << QJsonValue(false);
    }

    void changeNotConfirmed()
    {
        QFETCH(QJsonValue, result);
        // Labels and cards are both tried, since each list removes through its own service method.
        LabelJSONModel labels;
        const int label = m_service.lists().addLabel(false, QStringLiteral("Checked"), 0);
        labels.refreshData();
        QVERIFY(settle(labels));
        QCOMPARE(labels.getCount(), 1);
        m_service.addReply(QStringLiteral("labels_deleteLabel"), FakeReply::ofResult(result));
        QSignalSpy ended(&labels, &JSONModel::endLoading);
        labels.remove(label);
        QVERIFY(settle(labels));
        QCOMPARE(ended.first().at(1).toString(), QStringLiteral("Invalid return value"));
        QCOMPARE(labels.getCount(), 1);

        // In this mode the attached tester can ask for further pages by itself, so the ids are
        // read after settle() and not assumed to be ten.
        m_model->setFetchmode(JSONModel::FetchMore);
        m_model->setNumLines(10);
        QVERIFY(settle(*m_model));
        const QList<int> ids = rowIds(*m_model);
        m_service.addReply(QStringLiteral("cards_deleteCard"), FakeReply::ofResult(result));
        m_model->remove(ids.first());
        QVERIFY(settle(*m_model));
        QCOMPARE(m_model->loadingErrorString(), QStringLiteral("Invalid return value"));
        // Comparing ids and not just the count shows that the same rows stand in the same order.
        QCOMPARE(rowIds(*m_model), ids);
    }

    void lostReplyTimesOut()
    {
        // Kept short, because the test has to wait until the stalled request runs into it.
        RemoteContentSource::setBlockingTimeout(300);
        m_model->setNumLines(10);
        QVERIFY(settle(*m_model));
        // The first load is already done, so the reload is the request left without an answer, and
        // the fetch has to wait behind it.
        m_service.addReply(GetCards, FakeReply::stall());
        QSignalSpy ended(m_model.data(), &JSONModel::endLoading);
        m_model->refreshData();
        m_model->fetch(4);
        QVERIFY(settle(*m_model));
        QCOMPARE(ended.count(), 2);
        // A timeout ends with the same text as a failed connection; the log entry checked below is
        // what names it.
        QCOMPARE(ended.at(0).at(1).toString(),
            QStringLiteral("Error connect to server. Please check internet connection."));
        QCOMPARE(ended.at(1).at(0).toBool(), false);
        QCOMPARE(m_model->getFetchedItemV().value("name"), QVariant(card(4)));
        QCOMPARE(ServerTestSupport::logEntriesStartingWith("Err: "),
            QStringList {"Err: request timed out (-32100)"});

        // The abandoned exchange never answers a later request.
        m_service.releaseStalled();
        m_model->fetch(5);
        QVERIFY(settle(*m_model));
        // Two ends from before and one for this fetch: the late reply raised no signal of its own.
        QCOMPARE(ended.count(), 3);
        QCOMPARE(m_model->getFetchedItemV().value("name"), QVariant(card(5)));
        QCOMPARE(m_model->getCount(), 10);
    }

    void totalPages_data()
    {
        // Pages are records divided by lines, rounded up and at least 1: with 10 lines, 11 records
        // need 2 pages and 25 need 3. A page size of 0 counts as a single page.
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("pages");
        QTest::newRow("no page size") << 0 << 25 << 1;
        QTest::newRow("no records") << 10 << 0 << 1;
        QTest::newRow("full page") << 10 << 10 << 1;
        QTest::newRow("one over") << 10 << 11 << 2;
        QTest::newRow("partial") << 10 << 25 << 3;
    }

    void totalPages()
    {
        QFETCH(int, lines);
        QFETCH(int, records);
        QFETCH(int, pages);
        // Replaces the 25 cards from init() with the number the data row asks for.
        m_service.lists().clear();
        for (int n = 1; n <= records; ++n)
            m_service.lists().addCard(card(n));
        m_model->setNumLines(10);
        QVERIFY(settle(*m_model));
        QCOMPARE(m_model->getTotalRecords(), records);
        // A model that has had no page size sends no list request, so the row with 0 lines first
        // learns its total with 10.
        if (lines != 10) {
            m_model->setNumLines(lines);
            QVERIFY(settle(*m_model));
        }
        QCOMPARE(m_model->getTotalPages(), pages);
    }

    void pagingSendsOnlyRealMoves()
    {
        QSignalSpy begun(m_model.data(), &JSONModel::beginLoading);
        // Without a page size a refresh starts nothing.
        m_model->refreshData();
        QCOMPARE(begun.count(), 0);
        m_model->setNumLines(10);
        QVERIFY(settle(*m_model));
        begun.clear();
        // Page 0 is below the range, 4 is past the last page of 25 cards in tens, and 1 is already
        // shown and has no page before it, so none of these four calls starts a request.
        m_model->setPageNum(0);
        m_model->setPageNum(4);
        m_model->setPageNum(1);
        m_model->decPage();
        QCOMPARE(begun.count(), 0);
        m_model->toLast();
        QVERIFY(settle(*m_model));
        QCOMPARE(begun.count(), 1);
        QCOMPARE(m_model->getPageNum(), 3);
        // (3 - 1) * 10 = 20, which leaves cards 21 to 25.
        QCOMPARE(sent(m_service, GetCards).last().value("frompos").toInt(), 20);
        QCOMPARE(rowIds(*m_model).size(), 5);
    }

    void pageSizeChangeStepsBackOnePage()
    {
        // 45 cards in tens make five pages, so page 5 exists until the page size doubles.
        for (int n = 26; n <= 45; ++n)
            m_service.lists().addCard(card(n));
        m_model->setNumLines(10);
        QVERIFY(settle(*m_model));
        m_model->setPageNum(5);
        QVERIFY(settle(*m_model));
        m_service.clearRequests();
        QSignalSpy lines(m_model.data(), &JSONModel::numLinesChanged);
        // The page drops from 5 to 4 at once, before a reply arrives. Whether page 4 exists shows
        // only after the first answer.
        m_model->setNumLines(20);
        QCOMPARE(lines.count(), 1);
        QCOMPARE(m_model->getPageNum(), 4);
        QVERIFY(settle(*m_model));
        // Page 4 of 20 lines lies past the end of 45 cards: the last page is loaded instead.
        QCOMPARE(m_model->getPageNum(), 3);
        const QList<QJsonObject> lists = sent(m_service, GetCards);
        QCOMPARE(lists.size(), 2);
        // (4 - 1) * 20 = 60 finds nothing among 45 cards; (3 - 1) * 20 = 40 leaves the last five.
        QCOMPARE(lists.at(0).value("frompos").toInt(), 60);
        QCOMPARE(lists.at(1).value("frompos").toInt(), 40);
        QCOMPARE(m_model->getCount(), 5);
    }

    void pagePastTheEndLoadsTheLastPage()
    {
        m_model->setNumLines(10);
        QVERIFY(settle(*m_model));
        m_model->toLast();
        QVERIFY(settle(*m_model));
        QCOMPARE(m_model->getCount(), 5);
        // Someone else deleted ten cards meanwhile.
        bool found = false;
        // Asking the service directly goes past the model, which still holds the old total of 25
        // and stays on page 3.
        for (int id = 1; id <= 10; ++id)
            m_service.lists().answer("cards_deleteCard", QJsonObject {{"id", id}}, Login, &found);
        m_service.clearRequests();
        QSignalSpy reset(m_model.data(), &QAbstractItemModel::rowsInserted);
        m_model->refreshData();
        QVERIFY(settle(*m_model));
        // 15 cards make two pages, so page 3 is asked for in vain and page 2 is loaded after it.
        // Cards 11 to 25 remain, so the first row of page 2 is card 21.
        QCOMPARE(m_model->getPageNum(), 2);
        QCOMPARE(m_model->getTotalRecords(), 15);
        QCOMPARE(sent(m_service, GetCards).size(), 2);
        QCOMPARE(m_model->getCount(), 5);
        QCOMPARE(m_model->getItemByRow(0)->property("name").toString(), card(21));
    }

    void fetchMoreAppendsPages()
    {
        // The tester asks for more rows by itself, as a view does at its end; here each step
        // is asked for by hand.
        m_tester.reset();
        m_model->setNumLines(10);
        QVERIFY(settle(*m_model));
        // Until the mode is changed the list is paged, and asking for more rows is ignored
        // although 15 cards are not loaded.
        QVERIFY(!m_model->canFetchMore(QModelIndex()));
        m_model->fetchMore(QModelIndex());
        QVERIFY(settle(*m_model));
        QCOMPARE(m_model->getPageNum(), 1);

        m_model->setFetchmode(JSONModel::FetchMore);
        QVERIFY(m_model->canFetchMore(QModelIndex()));
        QSignalSpy status(m_model.data(), &JSONModel::loadingStatusChanged);
        m_model->fetchMore(QModelIndex());
        // Read before settle(), since the status is announced as soon as the request starts.
        QCOMPARE(status.first().first().value<JSONModel::LoadingStatus>(),
            JSONModel::LoadMoreProcessing);
        QVERIFY(settle(*m_model));
        QCOMPARE(m_model->getCount(), 20);
        m_model->fetchMore(QModelIndex());
        QVERIFY(settle(*m_model));
        QCOMPARE(m_model->getCount(), 25);
        // Index 24 is the last row: later pages went behind the earlier ones, not into their
        // place.
        QCOMPARE(m_model->getItemByRow(24)->property("name").toString(), card(25));
        // 25 of 25 cards are loaded, so a further call must not reach the queue.
        QVERIFY(!m_model->canFetchMore(QModelIndex()));
        m_service.clearRequests();
        m_model->fetchMore(QModelIndex());
        QCOMPARE(m_model->queuedRequests(), 0);
    }

    void sortByColumn()
    {
        m_model->setNumLines(10);
        QVERIFY(settle(*m_model));
        QSignalSpy column(m_model.data(), &JSONModel::sortColumnChanged);
        QSignalSpy order(m_model.data(), &JSONModel::sortOrderChanged);
        // The column number becomes a property name and the order its enum value: column 1
        // descending is sent as "name|1".
        m_model->sort(1, Qt::DescendingOrder);
        QVERIFY(settle(*m_model));
        QCOMPARE(m_model->getSortColumn(), QStringLiteral("name"));
        QCOMPARE(sent(m_service, GetCards).last().value("orderfield").toString(),
            QStringLiteral("name|1"));
        QCOMPARE(m_model->getItemByRow(0)->property("name").toString(), card(25));
        // sort() raises neither of the two change signals.
        QCOMPARE(column.count() + order.count(), 0);

        m_service.clearRequests();
        // Column -1 drops the sort column, keeps the old order despite the argument, and sends
        // nothing.
        m_model->sort(-1, Qt::AscendingOrder);
        QCOMPARE(m_model->getSortColumn(), QString());
        QCOMPARE(m_model->getSortOrder(), Qt::DescendingOrder);
        QCOMPARE(m_model->queuedRequests(), 0);
    }

    void dragAndDropCarriesIds()
    {
        m_model->setNumLines(10);
        QVERIFY(settle(*m_model));
        const QList<int> ids = rowIds(*m_model);
        // Row 2 takes part with three of its cells, as when whole rows are selected, and must
        // still give one id.
        const QModelIndexList dragged {
            m_model->index(2, 0), m_model->index(2, 1), m_model->index(5, 0), m_model->index(2, 3)};
        QScopedPointer<QMimeData> data(m_model->mimeData(dragged));
        QCOMPARE(m_model->mimeTypes(), QStringList {"application/jsondata.list"});
        // The payload is the bare ids as 32-bit integers in a QDataStream, with no count in front.
        QByteArray expected;
        QDataStream stream(&expected, QIODevice::WriteOnly);
        stream << qint32(ids.at(2)) << qint32(ids.at(5));
        QCOMPARE(data->data("application/jsondata.list"), expected);
        QCOMPARE(
            m_model->getIdListFromMimeData(data.data()), (QVector<int> {ids.at(2), ids.at(5)}));

        QSignalSpy dropped(m_model.data(), &JSONModel::dropped);
        // Row and column -1 with a valid parent is how Qt reports a drop on an item. One signal
        // follows for each dragged id, with the id of the target row second.
        QVERIFY(m_model->dropMimeData(data.data(), Qt::MoveAction, -1, -1, m_model->index(7, 0)));
        QCOMPARE(dropped.count(), 2);
        QCOMPARE(dropped.at(0), (QList<QVariant> {ids.at(2), ids.at(7)}));
        QCOMPARE(dropped.at(1), (QList<QVariant> {ids.at(5), ids.at(7)}));
        // A position between rows has no target and is refused. The ignored action below is
        // accepted even with null data.
        QVERIFY(!m_model->dropMimeData(data.data(), Qt::MoveAction, 3, 0, QModelIndex()));
        QVERIFY(m_model->dropMimeData(nullptr, Qt::IgnoreAction, -1, -1, QModelIndex()));
        QMimeData text;
        text.setText("7");
        QVERIFY(!m_model->dropMimeData(&text, Qt::MoveAction, -1, -1, m_model->index(7, 0)));
        // Still the two signals of the first drop: none of the later calls added one.
        QCOMPARE(dropped.count(), 2);
        QScopedPointer<QMimeData> empty(m_model->mimeData({}));
        QVERIFY(m_model->getIdListFromMimeData(empty.data()).isEmpty());
        // The area outside the rows takes drops but can be neither selected nor dragged.
        QCOMPARE(m_model->flags(QModelIndex()), Qt::ItemFlags(Qt::ItemIsDropEnabled));
        QVERIFY(m_model->flags(m_model->index(0, 0)) & Qt::ItemIsDragEnabled);
    }

    void changedFieldsOnly()
    {
        m_model->setNumLines(10);
        QVERIFY(settle(*m_model));
        const QVariantMap before = m_model->getByRow(0);
        // Equal maps leave nothing to send: the result is false and the queue stays empty.
        QVERIFY(!m_model->editdiff(before, before));
        QCOMPARE(m_model->queuedRequests(), 0);
        QVariantMap after = before;
        after["comments"] = "note";
        QVERIFY(m_model->editdiff(before, after));
        QVERIFY(settle(*m_model));
        // The id goes along although it did not change, as it names the card to edit.
        QCOMPARE(sent(m_service, "cards_editCard").last().value("fieldsarray").toObject(),
            (QJsonObject {{"id", before.value("id").toInt()}, {"comments", "note"}}));
        QCOMPARE(
            m_service.lists().card(before.value("id").toInt())->comments, QStringLiteral("note"));
    }

    void findTextQueuedOnce()
    {
        m_model->setNumLines(10);
        QVERIFY(settle(*m_model));
        // The second call repeats the text already set and starts no second search.
        m_model->setFindFieldValue(card(12));
        m_model->setFindFieldValue(card(12));
        QVERIFY(settle(*m_model));
        QCOMPARE(m_service.calls("cards_findCard").size(), 1);
        // Card 12 is the twelfth row of the list, so with ten lines it stands on page 2 at row
        // index 1. The model moves to that page by itself.
        QCOMPARE(m_model->getPageNum(), 2);
        QCOMPARE(m_model->getIdByFindValue(), m_model->getIdByRow(1));
        m_model->setFindFieldValue(QString());
        QCOMPARE(m_model->queuedRequests(), 0);
    }

private:
    // One service serves all tests of the class, which is why init() has to empty its lists, its
    // log and its scripted replies.
    FakeService m_service;
    QScopedPointer<CardsJSONModel> m_model;
    QScopedPointer<QAbstractItemModelTester> m_tester;
};

// The class has Q_OBJECT inside a .cpp file, so its generated meta-object code has to be included
// at the end.
GLIMORA_TEST_GUILESS_MAIN(TestJSONModel)
#include "tst_jsonmodel.moc"

/*
 * Drives the session list models against a fake service and checks both sides: the requests that
 * leave the model and the rows, signals and texts that come back. Setters such as the card, page
 * size or filters queue requests, settle() waits for them to be answered, and the service's record
 * is then compared with the expected JSON. Two cards and four sessions are built afresh for each
 * run, so the ids held in the fixture are valid only inside a test body. Download state takes
 * another path: the models follow a download source shared through ContentSourceManager, which the
 * tests drive by emitting its signals or by queuing documents.
 */
#include "lists/cardsjsonmodel.h"
#include "lists/explastmodel.h"
#include "lists/explistmodel.h"
#include "lists/exprecvmodel.h"
#include "liststestsupport.h"
#include "server/contentsource.h"
#include "server/downloadsource.h"

#include "testsupport.h"

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QSignalSpy>

using namespace ListsTestSupport;

namespace {
const char* const GetExpList = "exp_getExpList";

// Builds the time in the local zone, which is also how the models print it, so expected texts such
// as "2024-03-05 14:07" hold in whatever zone the test runs. Noon is the default; an hour is
// passed where two sessions share a day.
qint64 localTime(int year, int month, int day, int hour = 12, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute)).toSecsSinceEpoch();
}

// The source is shared by the whole process, so a signal emitted on it reaches each model that
// listens to it, not just one.
DownloadSource* documents()
{
    return ContentSourceManager::instance()->getDownloadSource(
        ContentSourceManager::EXP_DOWNLOAD_SOURCE);
}

// Returns row numbers rather than ids, so a result of 0, 1, 2 says that the first three rows in
// list order are marked.
QList<int> downloadingRows(const ExpModel& model)
{
    QList<int> rows;
    for (int row = 0; row < model.getCount(); ++row) {
        if (model.getItemByRow(row)->property("downloading").toBool())
            rows << row;
    }
    return rows;
}
} // namespace

class TestExpModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(start(m_service)); }

    // Qt Test runs this before each test function and before each data row, so changes such as a
    // deleted or moved session don't leak into the next run. The requests are cleared last, so
    // that a test counts only its own.
    void init()
    {
        FakeLists& lists = m_service.lists();
        lists.clear();
        m_ann = lists.addCard("Ann Berg");
        m_bo = lists.addCard("Bo Lind");
        m_checked = lists.addLabel(true, "Checked", 0);
        // Ann's three sessions differ in type, month and label, so each filter picks a different
        // subset: only this one has a label, only the second has type 4, and only the third lies
        // in 2023.
        m_full = lists.addSession(m_ann, 2, localTime(2024, 3, 5), 0, "first", m_checked);
        m_stress = lists.addSession(m_ann, 4, localTime(2024, 3, 9), 60, "second");
        m_older = lists.addSession(m_ann, 2, localTime(2023, 12, 24), 0, "older");
        // Belongs to the other card, so it must not turn up in a list for Ann.
        m_other = lists.addSession(m_bo, 8, localTime(2024, 3, 9, 8), 0, "other");
        m_service.clearRequests();
    }

    void cleanupTestCase() { stop(); }

    void cardSessionsFollowTheCard()
    {
        ExpListModel model;
        QAbstractItemModelTester tester(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setNumLines(20);
        // Without a card there is nothing to ask for, so setting the page size queues no request.
        QCOMPARE(model.queuedRequests(), 0);
        QSignalSpy card(&model, &ExpListModel::cardIdChanged);
        model.setCardId(m_ann);
        // Setting the same card again must neither signal nor ask again: one cardIdChanged and one
        // request are expected below.
        model.setCardId(m_ann);
        QVERIFY(settle(model));
        QCOMPARE(card.count(), 1);
        QCOMPARE(sent(m_service, GetExpList),
            (QList<QJsonObject> {
                QJsonObject {{"cardid", m_ann}, {"frompos", 0}, {"limit", 20}, {"typefilter", -1},
                    {"ymdfilter", ""}, {"orderfield", ""}, {"labelfilter", "-1"}}}));
        // The default order is newest first: 9 March 2024, 5 March 2024, 24 December 2023.
        QCOMPARE(rowIds(model), (QList<int> {m_stress, m_full, m_older}));

        // Card 0 stands for no card. The rows go at once, without waiting for the service, and
        // afterwards neither a full refresh nor a new filter queues a request.
        model.setCardId(0);
        QCOMPARE(card.count(), 2);
        QCOMPARE(model.getCount(), 0);
        model.fullRefresh();
        model.setTypeFilter(2);
        QCOMPARE(model.queuedRequests(), 0);
    }

    void listsOverEveryCard()
    {
        ExpLastModel last;
        ExpRecvModel received;
        // Both models inherit the same request building and differ in the method they call, so one
        // expected object serves for both. Instead of a card id they send the text filter.
        for (ExpModel* model : {static_cast<ExpModel*>(&last), static_cast<ExpModel*>(&received)}) {
            QAbstractItemModelTester tester(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest);
            // The filter is set before the page size, and a single request carrying both is
            // expected for each model.
            model->setFilter("ann", false);
            model->setNumLines(10);
            QVERIFY(settle(*model));
        }
        const QJsonObject common {{"qfilter", "ann"}, {"adddata", ""}, {"frompos", 0},
            {"limit", 10}, {"typefilter", -1}, {"ymdfilter", ""}, {"orderfield", ""},
            {"labelfilter", "-1"}};
        QCOMPARE(sent(m_service, "exp_getLastExpList"), QList<QJsonObject> {common});
        QCOMPARE(sent(m_service, "exp_getReceivedExpList"), QList<QJsonObject> {common});
        // The text "ann" matches the card's name, which leaves out Bo's session. The received list
        // stays empty because nothing has been sent to this account yet.
        QCOMPARE(rowIds(last), (QList<int> {m_stress, m_full, m_older}));
        QCOMPARE(last.data(last.index(0, 1)), QVariant("Ann Berg"));
        QCOMPARE(received.getCount(), 0);
    }

    void dateFilterText_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << 0 << 0 << "+01:00"
                              << "";
        // A part left at 0 is written as zeros once a year is given, so a whole month has day
        // "00". With all three at 0 the text is empty, whatever the zone.
        QTest::newRow("month") << 2024 << 3 << 0 << "+01:00"
                               << "2024|03|00|+01:00";
        QTest::newRow("padded, west") << 987 << 1 << 5 << "-05:30"
                                      << "0987|01|05|-05:30";
    }

    void dateFilterText()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, zone);
        QFETCH(QString, text);
        QCOMPARE(ExpModel::ymdFilterText(year, month, day, zone), text);
    }

    // In the date column 0 leaves that part open. For the label, -1 means any, 0 means sessions
    // without one, and 1 is replaced by the real label id in the test. Sessions are given by name
    // because Qt Test calls this function before init() has assigned their ids.
    void filtersOnTheService_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVector<int>>("date");
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("ids");
        QTest::newRow("all") << -1 << QVector<int> {0, 0, 0} << -1 << ""
                             << "stress full older";
        QTest::newRow("type") << 2 << QVector<int> {0, 0, 0} << -1 << ""
                              << "full older";
        QTest::newRow("year") << -1 << QVector<int> {2023, 0, 0} << -1 << ""
                              << "older";
        QTest::newRow("month") << -1 << QVector<int> {2024, 3, 0} << -1 << ""
                               << "stress full";
        // Only the day is set, so the year and month stay open: of 9 March, 5 March and 24
        // December, just the session on the 5th remains.
        QTest::newRow("day") << -1 << QVector<int> {0, 0, 5} << -1 << ""
                             << "full";
        QTest::newRow("label") << -1 << QVector<int> {0, 0, 0} << 1 << ""
                               << "full";
        QTest::newRow("no label") << -1 << QVector<int> {0, 0, 0} << 0 << ""
                                  << "stress older";
        QTest::newRow("oldest first") << -1 << QVector<int> {0, 0, 0} << -1 << "dt|0"
                                      << "older full stress";
        QTest::newRow("by the length column")
            << -1 << QVector<int> {0, 0, 0} << -1 << "createdlength|1"
            << "stress full older";
        QTest::newRow("type and month") << 4 << QVector<int> {2024, 3, 0} << -1 << ""
                                        << "stress";
    }

    void filtersOnTheService()
    {
        QFETCH(int, type);
        QFETCH(QVector<int>, date);
        QFETCH(int, label);
        QFETCH(QString, order);
        QFETCH(QString, ids);
        const QHash<QString, int> names {
            {"full", m_full}, {"stress", m_stress}, {"older", m_older}};
        QList<int> expected;
        // The order of the names is kept, so the comparison checks sorting as well as filtering.
        for (const QString& name : ids.split(' '))
            expected << names.value(name);
        ExpListModel model;
        QAbstractItemModelTester tester(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(loadAnn(model));
        m_service.clearRequests();
        // "dt|0" gives the column "dt" in ascending order. An empty text gives an empty column,
        // which leaves the service's own order in place, so the ascending flag then has no effect
        // on the result.
        model.setSortColumn(order.section('|', 0, 0));
        model.setSortOrder(order.endsWith("|1") ? Qt::DescendingOrder : Qt::AscendingOrder);
        // The sort settings and the label don't send anything by themselves; refreshData() below
        // makes them take effect.
        model.appendLabelFilter(label == 1 ? m_checked : label, false);
        model.setTypeFilter(type);
        model.setYMDFilter(date.at(0), date.at(1), date.at(2));
        // The same date again asks nothing more.
        model.setYMDFilter(date.at(0), date.at(1), date.at(2));
        model.refreshData();
        QVERIFY(settle(model));
        QCOMPARE(rowIds(model), expected);
        QCOMPARE(model.isTypeFiltered(), type != -1);
        QCOMPARE(model.isYMDFiltered(), date != (QVector<int> {0, 0, 0}));
        // One request comes from refreshData(), and one more from each of the type and date
        // filters that really changed. "type and month" gives 1 + 1 + 1 = 3, while "label" gives
        // 1, since type -1 and date 0, 0, 0 equal the values already set.
        const int requests = 1 + (type != -1 ? 1 : 0) + (model.isYMDFiltered() ? 1 : 0);
        QCOMPARE(m_service.calls(GetExpList).size(), requests);
    }

    void sessionRequests()
    {
        ExpListModel model;
        QAbstractItemModelTester tester(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(loadAnn(model));
        QSharedPointer<BaseItem> row = model.getItem(m_full);
        row->setProperty("comments", "changed");
        // The edit, the removal and the label change are all queued before settle() runs, so this
        // also shows that several pending requests don't disturb each other.
        model.edit(row);
        model.remove(m_older);
        model.setLabel(m_stress, m_checked);
        QVERIFY(settle(model));
        QCOMPARE(sent(m_service, "exp_editExp"),
            (QList<QJsonObject> {{{"expid", m_full}, {"comments", "changed"}, {"expdata", ""}}}));
        QCOMPARE(sent(m_service, "exp_deleteExp"), (QList<QJsonObject> {{{"expid", m_older}}}));
        QCOMPARE(sent(m_service, "exp_editExpFields"),
            (QList<QJsonObject> {
                {{"fields", QJsonObject {{"id", m_stress}, {"label", m_checked}}}}}));
        // The removed session has left the list and the others keep their order.
        QCOMPARE(rowIds(model), (QList<int> {m_stress, m_full}));
        QCOMPARE(model.getItem(m_stress)->property("label").toInt(), m_checked);
        QCOMPARE(m_service.lists().session(m_full)->comments, QStringLiteral("changed"));
    }

    void moving_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("moved");
        QTest::newRow("fetch more") << int(JSONModel::FetchMore) << FakeReply() << true;
        QTest::newRow("paging") << int(JSONModel::FetchPaging) << FakeReply() << true;
        // Result 1 makes the service refuse the move, so the row must stay and an error text must
        // be set.
        QTest::newRow("refused") << int(JSONModel::FetchMore) << FakeReply::ofResult(1) << false;
    }

    void moving()
    {
        QFETCH(int, mode);
        QFETCH(FakeReply, reply);
        QFETCH(bool, moved);
        ExpListModel model;
        model.setFetchmode(JSONModel::FetchMode(mode));
        QVERIFY(loadAnn(model));
        m_service.clearRequests();
        // Only a reply with an actual result is queued. In the other cases the fake service
        // handles the move itself and changes its own data.
        if (reply.kind == FakeReply::Result && !reply.result.isUndefined()
            && !reply.result.isNull())
            m_service.addReply("exp_moveExp", reply);
        QSignalSpy announced(&model, &ExpModel::experimentMoved);
        model.moveExperiment(m_full, m_bo);
        QVERIFY(settle(model));
        QCOMPARE(sent(m_service, "exp_moveExp"),
            (QList<QJsonObject> {{{"expid", m_full}, {"destcardid", m_bo}}}));
        QCOMPARE(model.itemExists(m_full), !moved);
        QCOMPARE(announced.count(), moved ? 1 : 0);
        if (moved)
            QCOMPARE(announced.first(), (QList<QVariant> {m_full, m_bo}));
        // With paging, a row that leaves makes the model load the page again. With fetch more the
        // row is just taken out, so no list request follows.
        QCOMPARE(
            m_service.calls(GetExpList).size(), moved && mode == JSONModel::FetchPaging ? 1 : 0);
        QCOMPARE(model.loadingErrorString().isEmpty(), moved);
    }

    void sessionsDroppedOnACard()
    {
        ExpListModel sessions;
        CardsJSONModel cards;
        QAbstractItemModelTester tester(
            &cards, QAbstractItemModelTester::FailureReportingMode::QtTest);
        sessions.setNumLines(10);
        sessions.setCardId(m_ann);
        cards.setNumLines(10);
        QVERIFY(settle(sessions) && settle(cards));
        // The cards model only announces the drop; this connection turns it into a move request on
        // the sessions model. Without it the drop would change nothing.
        connect(&cards, &JSONModel::dropped, &sessions, &ExpModel::moveExperiment);
        // The two indexes lie in different columns on purpose: each stands for its whole row, here
        // the sessions of 9 and 5 March. The caller owns the returned data, hence the scoped
        // pointer.
        QScopedPointer<QMimeData> data(
            sessions.mimeData({sessions.index(0, 0), sessions.index(1, 1)}));
        // Row and column -1 with a valid parent is Qt's way of saying "onto this item", here the
        // second card, Bo.
        QVERIFY(cards.dropMimeData(data.data(), Qt::MoveAction, -1, -1, cards.index(1, 0)));
        QVERIFY(settle(sessions));
        QCOMPARE(m_service.lists().session(m_stress)->cardId, m_bo);
        QCOMPARE(m_service.lists().session(m_full)->cardId, m_bo);
        QCOMPARE(rowIds(sessions), QList<int> {m_older});
    }

    // A reload is expected only when the edited field is one that an active filter looks at, since
    // the row may then no longer belong in the list. Otherwise the row is changed in place.
    void editInPlaceOrReload_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("dateFilter");
        QTest::addColumn<bool>("typeFilter");
        QTest::addColumn<bool>("reload");
        QTest::newRow("comments") << "comments" << QVariant("x") << true << true << false;
        QTest::newRow("start under a date filter") << "dt" << QVariant(1) << true << false << true;
        QTest::newRow("start without") << "dt" << QVariant(1) << false << false << false;
        QTest::newRow("type under a type filter")
            << "exptype" << QVariant(4) << false << true << true;
    }

    void editInPlaceOrReload()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(bool, dateFilter);
        QFETCH(bool, typeFilter);
        QFETCH(bool, reload);
        ExpListModel model;
        model.setFetchmode(JSONModel::FetchMore);
        model.setNumLines(10);
        model.setCardId(m_ann);
        if (dateFilter)
            model.setYMDFilter(2024, 3, 0);
        if (typeFilter)
            model.setTypeFilter(2);
        QVERIFY(settle(model));
        m_service.clearRequests();
        // Row 0 depends on the filters: with type 2 it is the session of 5 March, otherwise that
        // of 9 March. In the last case its type goes from 2 to 4, so it no longer matches the
        // filter.
        const QVariantMap before = model.getByRow(0);
        QVariantMap after = before;
        after[field] = value;
        QVERIFY(model.editdiff(before, after));
        QVERIFY(settle(model));
        QCOMPARE(m_service.calls(GetExpList).size(), reload ? 1 : 0);
        // Compared as text, so it doesn't matter whether the row keeps a number or a string.
        if (!reload)
            QCOMPARE(model.getByRow(0).value(field).toString(), value.toString());
    }

    void startAndLengthColumn()
    {
        m_service.lists().clear();
        const int card = m_service.lists().addCard("Ann");
        m_service.lists().addSession(card, 2, localTime(2024, 3, 5, 14, 7), 0);
        // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds, shown as 01:02:05. Both
        // sessions start at the same minute, and the one added last is expected first.
        m_service.lists().addSession(card, 4, localTime(2024, 3, 5, 14, 7), 3725);
        ExpListModel model;
        model.setNumLines(10);
        model.setCardId(card);
        QVERIFY(settle(model));
        QCOMPARE(model.data(model.index(0, 1)), QVariant("2024-03-05 14:07 (01:02:05)"));
        // A length of 0 leaves out the brackets altogether.
        QCOMPARE(model.data(model.index(1, 1)), QVariant("2024-03-05 14:07"));
        // Column 2 holds the bare start in seconds, not the formatted text.
        QCOMPARE(model.data(model.index(0, 2)).toLongLong(), localTime(2024, 3, 5, 14, 7));
        QCOMPARE(model.headerData(1, Qt::Horizontal), QVariant("Created (length)"));
    }

    void downloadStateFollowsTheSource()
    {
        ExpListModel model;
        QAbstractItemModelTester tester(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(loadAnn(model));
        QSignalSpy progress(&model, &ExpModel::downloading);
        QSignalSpy finished(&model, &ExpModel::downloadFinished);
        const QSharedPointer<BaseItem> row = model.getItem(m_full);
        // No download runs here: the signal is emitted by hand and handled before emit returns, so
        // the row can be checked without waiting.
        emit documents()->downloading(m_full, 40);
        QCOMPARE(row->property("downloading").toBool(), true);
        QCOMPARE(row->property("downloadprogress").toInt(), 40);
        QCOMPARE(progress.takeFirst(), (QList<QVariant> {m_full, 40}));
        // The end of a download also sets the progress back to 0, and the model passes all three
        // arguments on unchanged.
        emit documents()->finished(m_full, true, "lost");
        QCOMPARE(row->property("downloading").toBool(), false);
        QCOMPARE(row->property("downloadprogress").toInt(), 0);
        QCOMPARE(finished.takeFirst(), (QList<QVariant> {m_full, true, "lost"}));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // No row has this id, so no row may report a change, yet the model still passes the signal
        // on.
        emit documents()->downloading(99, 5);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(progress.takeFirst(), (QList<QVariant> {99, 5}));
    }

    void downloadQueuedWhileRowsAreInserted()
    {
        // The documents stay in the download queue while the list loads.
        for (int n = 0; n < 8; ++n)
            m_service.addDownloadReply("expget", FakeReply::stall());
        ExpListModel model;
        QAbstractItemModelTester tester(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setNumLines(10);
        // A view that fetches each document as its row appears: its download is announced
        // at once and writes the row's state while the rows are still being inserted.
        connect(&model, &QAbstractItemModel::rowsInserted, this,
            [&model](const QModelIndex&, int first, int last) {
                for (int row = first; row <= last; ++row)
                    ContentSourceManager::instance()->appendExpToDownloadQueue(
                        model.getIdByRow(row));
            });
        // Setting the card starts the load, so the rowsInserted connection has to exist by now.
        model.setCardId(m_ann);
        QVERIFY(settle(model));
        QCOMPARE(downloadingRows(model), (QList<int> {0, 1, 2}));

        // A reload asks the source again: the queued documents are still downloading.
        ExpListModel second;
        second.setNumLines(10);
        second.setCardId(m_ann);
        QVERIFY(settle(second));
        QCOMPARE(downloadingRows(second), (QList<int> {0, 1, 2}));
        // The stalled downloads have reported no progress, so the state is set while the number
        // stays 0.
        QCOMPARE(second.getItemByRow(0)->property("downloadprogress").toInt(), 0);

        // Each failed download ends its row's state; the next one starts and is cut too.
        QVERIFY(QTest::qWaitFor(
            [&] {
                // qWaitFor calls this again and again while events are handled. One release would
                // not do, because a waiting document can only stall once its own download has
                // begun.
                m_service.releaseStalled();
                return downloadingRows(model).isEmpty();
            },
            TestSupport::PatienceMs));
    }

    void sentSessionsArriveAsReceived()
    {
        ContentSource* source = ContentSourceManager::instance()->createSource(this);
        const QJsonObject send {{"expid", m_full}, {"sendlogin", Login}};
        // The account sends to its own login, so one service holds both ends. The first attempt
        // gives 0, a repeat of the same session 20, and an unknown login 10.
        QCOMPARE(source->sendSimpleBlockingRequest("exp_sendExp", send), 0);
        QCOMPARE(source->sendSimpleBlockingRequest("exp_sendExp", send), 20);
        QCOMPARE(source->sendSimpleBlockingRequest(
                     "exp_sendExp", QJsonObject {{"expid", m_full}, {"sendlogin", "nobody"}}),
            10);
        delete source;

        ExpRecvModel received;
        QAbstractItemModelTester tester(
            &received, QAbstractItemModelTester::FailureReportingMode::QtTest);
        received.setNumLines(10);
        QVERIFY(settle(received));
        QCOMPARE(received.getCount(), 1);
        QCOMPARE(received.data(received.index(0, 1)), QVariant(Login));
        QCOMPARE(received.data(received.index(0, 2)), QVariant("Ann Berg"));
        // A received session belongs to none of this account's cards, which -1 marks; the card's
        // name still comes along for display.
        QCOMPARE(received.getItemByRow(0)->property("cardid").toInt(), -1);
    }

private:
    // Loads the first card's sessions, ten to a page.
    bool loadAnn(ExpListModel& model)
    {
        // The page size comes first: without a card it sends nothing, so a new model's first
        // request already has the limit of 10.
        model.setNumLines(10);
        model.setCardId(m_ann);
        return settle(model);
    }

    // Started once and shared by all tests, which is why init() has to empty it.
    FakeService m_service;
    int m_ann = 0;
    int m_bo = 0;
    int m_checked = 0;
    int m_full = 0;
    int m_stress = 0;
    int m_older = 0;
    int m_other = 0;
};

GLIMORA_TEST_GUILESS_MAIN(TestExpModels)
#include "tst_expmodels.moc"

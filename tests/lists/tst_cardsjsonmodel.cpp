/*
 * Runs the card list against a fake service and checks both sides: the requests the model sends
 * and the rows, page and error it ends up with. A test usually sets filters or sorting, calls
 * setNumLines() to get the first list, and waits in settle() until the queue is empty before it
 * looks at anything. Clearing the recorded requests at that point leaves just those caused by the
 * next step. Replies come from the fake's own card lists unless addReply() scripts one. The
 * service lives through the whole run, while init() renews its cards and the model for each test.
 */
#include "lists/cardsjsonmodel.h"
#include "liststestsupport.h"

#include "testsupport.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>

using namespace ListsTestSupport;

namespace {
const char* const GetCards = "cards_getCards";

QSharedPointer<BaseItem> newCard(const QString& name)
{
    QSharedPointer<CardItem> card(new CardItem());
    card->setName(name);
    return card;
}
} // namespace

class TestCardsJSONModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(start(m_service)); }

    void init()
    {
        m_service.lists().clear();
        // With ten lines to a page the 25 cards fill three pages, the last holding five. Two-digit
        // numbers keep the order by name equal to the order of adding.
        for (int n = 1; n <= 25; ++n)
            m_service.lists().addCard(QStringLiteral("Card %1").arg(n, 2, 10, QLatin1Char('0')));
        m_service.clearRequests();
        m_model.reset(new CardsJSONModel());
        m_tester.reset(new QAbstractItemModelTester(
            m_model.data(), QAbstractItemModelTester::FailureReportingMode::QtTest));
    }

    void cleanupTestCase() { stop(); }

    void requestParameters()
    {
        // These 35 bring the total to 60, three pages of 20, so page 3 exists in the unfiltered
        // list when it is asked for below.
        for (int n = 26; n <= 60; ++n)
            m_service.lists().addCard(QStringLiteral("Anna %1").arg(n));
        m_model->setNumLines(20);
        QVERIFY(settle(*m_model));
        QCOMPARE(sent(m_service, GetCards).last().value("orderfield"), QJsonValue(QString()));
        m_model->setFilter("ann", false);
        m_model->appendLabelFilter(4, false);
        m_model->appendLabelFilter(7, false);
        m_model->setSortColumn("name");
        m_model->setSortOrder(Qt::DescendingOrder);
        m_service.clearRequests();
        m_model->setPageNum(3);
        QVERIFY(settle(*m_model));
        QVERIFY(!sent(m_service, GetCards).isEmpty());
        // Page 3 starts at record (3 - 1) * 20 = 40, label ids are joined by commas, and "|1"
        // marks descending order. Only the first request is compared; others may follow it.
        QCOMPARE(sent(m_service, GetCards).first(),
            (QJsonObject {{"frompos", 40}, {"limit", 20}, {"qfilter", "ann"},
                {"qlabelfilter", "4,7"}, {"orderfield", "name|1"}, {"adddata", ""}}));

        // The order is still descending, but without a column the orderfield sent below is empty,
        // with no "|1" left over.
        m_model->setSortColumn(QString());
        m_model->setFindFieldValue("Smith");
        m_model->remove(15);
        QVERIFY(settle(*m_model));
        QCOMPARE(sent(m_service, "cards_findCard").last(),
            (QJsonObject {{"fname", "Smith"}, {"orderfield", ""}, {"pagesize", 20}}));
        QCOMPARE(sent(m_service, "cards_deleteCard").last(), (QJsonObject {{"id", 15}}));
    }

    void computedColumns()
    {
        m_service.lists().clear();
        m_service.lists().addCard("Ann", 0, QDate(1990, 5, 17));
        m_service.lists().addCard("Bea", 1);
        m_service.lists().addCard("Cy", 2);
        m_model->setNumLines(10);
        QVERIFY(settle(*m_model));
        // Only 0 is shown as "M"; both 1 and 2 come out as "F".
        QCOMPARE(m_model->data(m_model->index(0, 2)), QVariant("M"));
        QCOMPARE(m_model->data(m_model->index(1, 2)), QVariant("F"));
        QCOMPARE(m_model->data(m_model->index(2, 2)), QVariant("F"));
        // The date of birth reads as the language in use writes dates, with the year in full;
        // English puts the year first.
        const QLocale language;
        const std::pair<const char*, const char*> birthdays[]
            = {{"de_DE", "17.05.1990"}, {"en_US", "1990-05-17"}, {"ja_JP", "1990/05/17"}};
        for (const auto& birthday : birthdays) {
            QLocale::setDefault(QLocale(QLatin1String(birthday.first)));
            QCOMPARE(m_model->data(m_model->index(0, 3)), QVariant(birthday.second));
        }
        // The default locale belongs to the whole process, so it is put back for the tests that
        // follow.
        QLocale::setDefault(language);
        // A card without a birthday shows an empty string, not an invalid value.
        QCOMPARE(m_model->data(m_model->index(1, 3)), QVariant(QString()));
        QCOMPARE(m_model->headerData(0, Qt::Horizontal), QVariant("id"));
    }

    void refusedListEmptiesEverything()
    {
        m_model->setNumLines(10);
        QVERIFY(settle(*m_model));
        // All 25 names begin with the same letter, so one letter stands for the whole list.
        QCOMPARE(m_model->alphabet(), QStringLiteral("C"));
        QSignalSpy alphabet(m_model.data(), &CardsJSONModel::alphabetChanged);
        m_model->refreshData();
        QVERIFY(settle(*m_model));
        // Emptied with the rows, then set again by the reply.
        QCOMPARE(alphabet.count(), 2);
        // The scripted error takes the place of the fake's own answer for the next list request.
        // Rows, total and alphabet must all go, or the view would offer letters for cards it no
        // longer shows.
        m_service.addReply(GetCards, FakeReply::ofResult(QJsonObject {{"errorcode", 3}}));
        m_model->refreshData();
        QVERIFY(settle(*m_model));
        QCOMPARE(m_model->getCount(), 0);
        QCOMPARE(m_model->getTotalRecords(), 0);
        QCOMPARE(m_model->alphabet(), QString());
        QCOMPARE(m_model->loadingErrorString(), QStringLiteral("Invalid return value"));
    }

    void letterMarker_data()
    {
        QTest::addColumn<QString>("find");
        // The expected row in the scripted list below; -1 stands for nothing found.
        QTest::addColumn<int>("row");
        QTest::newRow("lower-case letter") << "###k***" << 1;
        QTest::newRow("letter without card") << "###q***" << -1;
        // Seven characters, one letter between "###" and "***", make a marker. With two letters
        // the text is eight long and is looked for as a plain name, which finds row 3.
        QTest::newRow("eight characters are a name") << "###KK***" << 3;
        QTest::newRow("name") << "Kim" << 2;
    }

    void letterMarker()
    {
        QFETCH(QString, find);
        QFETCH(int, row);
        QJsonArray rows;
        int id = 1;
        // The blanks before "karl" must not hide its first letter: the marker for k has to stop at
        // row 1, ahead of "Kim". "Kim" as a name goes past it to row 2.
        for (const char* name : {"Anna", "  karl", "Kim", "###KK***"})
            rows.append(QJsonObject {{"id", id++}, {"name", name}});
        m_service.addReply(GetCards,
            FakeReply::ofResult(QJsonObject {{"errorcode", 0}, {"total", 4}, {"cardslist", rows}}));
        m_model->setNumLines(10);
        QVERIFY(settle(*m_model));
        // Page 0 is the first page, which is already shown, so the search runs over the rows
        // scripted above without another list request.
        m_service.addReply(
            "cards_findCard", FakeReply::ofResult(QJsonObject {{"errorcode", 0}, {"pagenum", 0}}));
        m_model->setFindFieldValue(find);
        QVERIFY(settle(*m_model));
        QCOMPARE(m_model->getIdByFindValue(), row < 0 ? -1 : m_model->getIdByRow(row));
    }

    void findByLetterLoadsItsPage()
    {
        // The two new cards sort behind the 25 others. "karl" is record 26, index 25, and 25 / 10
        // gives page 2 in the reply, which counts from zero; the model counts from one and shows
        // 3.
        m_service.lists().addCard("karl");
        m_service.lists().addCard("Kim");
        m_model->setNumLines(10);
        QVERIFY(settle(*m_model));
        m_service.clearRequests();
        m_model->setFindFieldValue(CardsJSONModel::letterMarker('k'));
        QVERIFY(settle(*m_model));
        QCOMPARE(methods(m_service), (QStringList {"cards_findCard", GetCards}));
        QCOMPARE(m_model->getPageNum(), 3);
        const int id = m_model->getIdByFindValue();
        QVERIFY(id > 0);
        QCOMPARE(m_model->getItem(id)->property("name").toString(), QStringLiteral("karl"));

        // A reply on the page already shown changes nothing.
        m_service.clearRequests();
        // "Kim" is record 27 and also on page 3, so the find request is sent but no list request
        // follows.
        m_model->setFindFieldValue("Kim");
        QVERIFY(settle(*m_model));
        QCOMPARE(methods(m_service), QStringList {"cards_findCard"});
    }

    // A find reply's page that can't be asked for is no page: the page shown stays, and no
    // list is requested for it.
    void findPageOutsideTheIntegers_data()
    {
        QTest::addColumn<QJsonValue>("pagenum");
        QTest::addColumn<int>("page");
        // The reply counts pages from zero and the model from one, hence 2 becomes 3.
        QTest::newRow("last page") << QJsonValue(2) << 3;
        // Adding one to this page would overflow an int.
        QTest::newRow("integer limit") << QJsonValue(2147483647) << 1;
        // The page number itself fits, but its first record would be 300000000 * 10 = 3000000000,
        // above the int limit of 2147483647.
        QTest::newRow("first record past the integers") << QJsonValue(300000000) << 1;
        // A JSON number is a double, so a page can arrive that has no int value at all.
        QTest::newRow("beyond the integers") << QJsonValue(1e12) << 1;
        QTest::newRow("not found") << QJsonValue(-1) << 1;
    }

    void findPageOutsideTheIntegers()
    {
        QFETCH(QJsonValue, pagenum);
        QFETCH(int, page);
        m_model->setNumLines(10);
        QVERIFY(settle(*m_model));
        m_service.clearRequests();
        m_service.addReply("cards_findCard",
            FakeReply::ofResult(QJsonObject {{"errorcode", 0}, {"pagenum", pagenum}}));
        m_model->setFindFieldValue("Card 21");
        QVERIFY(settle(*m_model));
        QCOMPARE(m_model->getPageNum(), page);
        // Page 1 is the page already shown, so staying there must cost no list request.
        const QStringList expected
            = page == 1 ? QStringList {"cards_findCard"} : QStringList {"cards_findCard", GetCards};
        QCOMPARE(methods(m_service), expected);
    }

    void addedCardComesIntoView_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("findBefore");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<int>("page");
        // In paging mode the added card may land on another page, so the model looks it up by name
        // and then loads the page found. "Zora" sorts last, record 26 of 26, on page 3.
        const QStringList viaFind {"cards_addCard", "cards_findCard", GetCards};
        QTest::newRow("paging") << int(JSONModel::FetchPaging) << "Zora"
                                << "" << viaFind << 3;
        // The find value is the same before and after the adding, yet the search has to be sent
        // again, since the earlier one couldn't find the card.
        QTest::newRow("paging, name already looked for") << int(JSONModel::FetchPaging) << "Zora"
                                                         << "Zora" << viaFind << 3;
        // Without a name there is nothing to look for: the list is just loaded again and page 1
        // stays.
        QTest::newRow("paging, no name") << int(JSONModel::FetchPaging) << ""
                                         << "" << QStringList {"cards_addCard", GetCards} << 1;
        QTest::newRow("fetch more") << int(JSONModel::FetchMore) << "Zora"
                                    << "" << QStringList {"cards_addCard", GetCards} << 1;
    }

    void addedCardComesIntoView()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QFETCH(QString, findBefore);
        QFETCH(QStringList, requests);
        QFETCH(int, page);
        m_tester.reset();
        m_model->setFetchmode(JSONModel::FetchMode(mode));
        m_model->setNumLines(10);
        QVERIFY(settle(*m_model));
        m_model->setFindFieldValue(findBefore);
        QVERIFY(settle(*m_model));
        m_service.clearRequests();
        m_model->append(newCard(name));
        QVERIFY(settle(*m_model));
        QCOMPARE(methods(m_service), requests);
        QCOMPARE(m_model->getPageNum(), page);
        QCOMPARE(m_service.lists().cards().size(), 26);
        // Only the cases that go through the find request leave a found id behind.
        if (mode == JSONModel::FetchPaging && !name.isEmpty())
            QVERIFY(m_model->getIdByFindValue() > 0);
    }

    void editInPlaceOrReload_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("labelFilter");
        QTest::addColumn<bool>("reload");
        const int more = JSONModel::FetchMore;
        // In this mode an edit normally changes the row in place. A reload is due only when the
        // edited field is one the active filter looks at, because the card may then no longer
        // belong in the list.
        QTest::newRow("comments") << more << "comments" << QVariant("note") << "" << -1 << false;
        QTest::newRow("name under a text filter")
            << more << "name" << QVariant("Card 99") << "Card" << -1 << true;
        QTest::newRow("name without filter")
            << more << "name" << QVariant("Card 99") << "" << -1 << false;
        QTest::newRow("label under a label filter")
            << more << "label" << QVariant(0) << "" << 1 << true;
        QTest::newRow("label without label filter")
            << more << "label" << QVariant(0) << "" << -1 << false;
        // Paging loads the page again even for a field that no filter uses.
        QTest::newRow("paging reloads")
            << int(JSONModel::FetchPaging) << "comments" << QVariant("note") << "" << -1 << true;
    }

    void editInPlaceOrReload()
    {
        QFETCH(int, mode);
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(QString, filter);
        QFETCH(int, labelFilter);
        QFETCH(bool, reload);
        m_tester.reset();
        const int label = m_service.lists().addLabel(false, "Family", 0);
        bool found = false;
        // Card 1 gets its label directly in the fake's lists, without a request by the model. The
        // list filtered by that label then has a row 0 to edit.
        m_service.lists().answer("cards_editCard",
            QJsonObject {{"fieldsarray", QJsonObject {{"id", 1}, {"label", label}}}}, Login,
            &found);
        m_model->setFetchmode(JSONModel::FetchMode(mode));
        m_model->setFilter(filter, false);
        // A label of -1 sets no filter, while 0 would select the cards without a label.
        m_model->appendLabelFilter(labelFilter, false);
        m_model->setNumLines(10);
        QVERIFY(settle(*m_model));
        m_service.clearRequests();
        QSignalSpy changed(m_model.data(), &QAbstractItemModel::dataChanged);
        QVariantMap before = m_model->getByRow(0);
        // The two maps differ in a single field, so the outcome depends on that field alone.
        QVariantMap after = before;
        after[field] = value;
        QVERIFY(m_model->editdiff(before, after));
        QVERIFY(settle(*m_model));
        // The outcomes exclude each other: either one new list request and no dataChanged, or one
        // dataChanged and no request.
        QCOMPARE(m_service.calls(GetCards).size(), reload ? 1 : 0);
        QCOMPARE(changed.count(), reload ? 0 : 1);
        // After a reload row 0 may be a different card, so its value is compared only for an edit
        // in place.
        if (!reload)
            QCOMPARE(m_model->getByRow(0).value(field), value);
    }

    void editOfAnUnlistedCardReloads()
    {
        m_tester.reset();
        m_model->setFetchmode(JSONModel::FetchMore);
        m_model->setNumLines(10);
        QVERIFY(settle(*m_model));
        m_service.clearRequests();
        // Only the first 10 cards are loaded, so card 20 has no row to change. The edit still goes
        // to the service, and the list is requested afterwards.
        QVERIFY(m_model->editdiff(
            QVariantMap {{"id", 20}}, QVariantMap {{"id", 20}, {"comments", "x"}}));
        QVERIFY(settle(*m_model));
        QCOMPARE(methods(m_service), (QStringList {"cards_editCard", GetCards}));
    }

    void fetchOneCard()
    {
        m_model->setNumLines(10);
        QVERIFY(settle(*m_model));
        QSignalSpy fetched(m_model.data(), &JSONModel::fetchedItemChanged);
        // Two cards in answer to a request for one are not accepted: no signal comes, and the
        // fetched item keeps the id -1.
        const QJsonArray two {QJsonObject {{"id", 1}}, QJsonObject {{"id", 2}}};
        m_service.addReply("cards_getCard",
            FakeReply::ofResult(QJsonObject {{"errorcode", 0}, {"total", 2}, {"cardslist", two}}));
        m_model->fetch(1);
        QVERIFY(settle(*m_model));
        QCOMPARE(fetched.count(), 0);
        QCOMPARE(m_model->getFetchedItemV().value("id"), QVariant(-1));
        // The scripted reply is used up, so the fake answers this from its own cards, where id 7
        // is "Card 07".
        m_model->fetch(7);
        QVERIFY(settle(*m_model));
        QCOMPARE(fetched.count(), 1);
        QCOMPARE(m_model->getFetchedItemV().value("name"), QVariant("Card 07"));
        QVERIFY(qobject_cast<CardItem*>(m_model->getFetchedItem().data()));
    }

    void filtersOnTheService_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QStringList>("names");
        // The text matches anywhere in a name, and the names come back sorted although they are
        // added in another order.
        QTest::newRow("text") << "an" << -1 << "" << QStringList {"Hanna", "Jan"};
        QTest::newRow("label") << "" << 1 << "" << QStringList {"Bert", "Jan"};
        // Label 0 selects the cards that have no label; -1 in the other rows leaves the label
        // filter off.
        QTest::newRow("no label") << "" << 0 << "" << QStringList {"Hanna", "Zed"};
        QTest::newRow("descending")
            << "" << -1 << "name|1" << QStringList {"Zed", "Jan", "Hanna", "Bert"};
        // As a wildcard the percent sign would match all four cards; taken literally it matches
        // none.
        QTest::newRow("text is data") << "%" << -1 << "" << QStringList();
        QTest::newRow("quote is data") << "' OR '1'='1" << -1 << "" << QStringList();
        // The descending order is dropped along with the unknown column, so the names come in
        // ascending order.
        QTest::newRow("unknown column keeps the order")
            << "" << -1 << "name; DROP TABLE cards|1"
            << QStringList {"Bert", "Hanna", "Jan", "Zed"};
    }

    void filtersOnTheService()
    {
        QFETCH(QString, text);
        QFETCH(int, label);
        QFETCH(QString, order);
        QFETCH(QStringList, names);
        m_service.lists().clear();
        const int family = m_service.lists().addLabel(false, "Family", 0);
        m_service.lists().addCard("Jan", 0, QDate(), family);
        m_service.lists().addCard("Zed");
        m_service.lists().addCard("Bert", 0, QDate(), family);
        m_service.lists().addCard("Hanna");
        m_model->setFilter(text, false);
        m_model->appendLabelFilter(label, false);
        if (!order.isEmpty()) {
            // Only the part before the bar is the column; the "|1" is added by the model from the
            // order set next.
            m_model->setSortColumn(order.section('|', 0, 0));
            m_model->setSortOrder(Qt::DescendingOrder);
        }
        m_model->setNumLines(10);
        QVERIFY(settle(*m_model));
        QStringList shown;
        for (int row = 0; row < m_model->getCount(); ++row)
            shown << m_model->getItemByRow(row)->property("name").toString();
        QCOMPARE(shown, names);
        // Filter and sort texts are only read: whatever they contain, the four cards are still
        // there.
        QCOMPARE(m_service.lists().cards().size(), 4);
    }

private:
    // Members are destroyed in reverse order, so the tester goes before the model it watches and
    // the service goes last.
    FakeService m_service;
    QScopedPointer<CardsJSONModel> m_model;
    QScopedPointer<QAbstractItemModelTester> m_tester;
};

GLIMORA_TEST_GUILESS_MAIN(TestCardsJSONModel)
#include "tst_cardsjsonmodel.moc"

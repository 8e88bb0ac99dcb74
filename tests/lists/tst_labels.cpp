/*
 * Checks label lists loaded from a fake service, and what a card list does with labels: filtering,
 * colouring rows and dropping labels that are gone. init() stores two labels of one kind and one
 * of the other and keeps the ids of the first two. The label list tests use the shared model. The
 * card list tests build a local model with its own tester, and where a card list needs labels the
 * test hands them over itself, since nothing connects the two models here.
 */
#include "lists/cardsjsonmodel.h"
#include "lists/labeljsonmodel.h"
#include "liststestsupport.h"

#include "testsupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace ListsTestSupport;

namespace {
// Colours travel as signed 32-bit numbers. An opaque colour has its top byte set, so the result is
// negative: red, 0xffff0000, becomes -65536.
qint32 rgbOf(const QColor& color)
{
    return qint32(color.rgb());
}

// Builds the complete label that edit() and append() take; a label still to be added is given the
// id -1.
QSharedPointer<BaseItem> label(int id, const QString& name, const QColor& color)
{
    QSharedPointer<LabelItem> item(new LabelItem());
    item->setId(id);
    item->setName(name);
    item->setColor(color);
    return item;
}
} // namespace

// The label lists and the label filter and colours of the card and session lists.
class TestLabels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(start(m_service)); }

    void init()
    {
        m_service.lists().clear();
        m_red = m_service.lists().addLabel(false, "Family", rgbOf(Qt::red));
        m_green = m_service.lists().addLabel(false, "Clients", rgbOf(Qt::green));
        // The other kind of label, which must stay out of the list until
        // setIsExperimentLabels(true).
        m_service.lists().addLabel(true, "Checked", rgbOf(Qt::blue));
        m_service.clearRequests();
        m_labels.reset(new LabelJSONModel());
        m_tester.reset(new QAbstractItemModelTester(
            m_labels.data(), QAbstractItemModelTester::FailureReportingMode::QtTest));
    }

    void cleanupTestCase() { stop(); }

    void loadsOneKindOfLabels()
    {
        m_labels->refreshData();
        QVERIFY(settle(*m_labels));
        QCOMPARE(rowIds(*m_labels), (QList<int> {m_red, m_green}));
        const QVector<QSharedPointer<LabelItem>> all = m_labels->getAllLabels();
        QCOMPARE(all.at(0)->color(), QColor(Qt::red));
        QCOMPARE(all.at(1)->color(), QColor(Qt::green));
        // No page size was set: labels load whole, as one page, and the label of the other kind is
        // not counted.
        QCOMPARE(m_labels->getTotalRecords(), 2);
        QCOMPARE(m_labels->getTotalPages(), 1);
        QCOMPARE(sent(m_service, "labels_getLabels").last().value("isexp"), QJsonValue(false));

        m_labels->setIsExperimentLabels(true);
        m_labels->refreshData();
        QVERIFY(settle(*m_labels));
        QCOMPARE(m_labels->getCount(), 1);
        QCOMPARE(sent(m_service, "labels_getLabels").last().value("isexp"), QJsonValue(true));
    }

    void duplicateIdsGiveOneRow()
    {
        // The reply claims two labels, but both carry id 3, and an id may stand in the list only
        // once.
        const QJsonObject twice {{"errorcode", 0}, {"total", 2},
            {"labellist",
                QJsonArray {QJsonObject {{"id", 3}, {"name", "a"}},
                    QJsonObject {{"id", 3}, {"name", "b"}}}}};
        m_service.addReply("labels_getLabels", FakeReply::ofResult(twice));
        m_labels->refreshData();
        QVERIFY(settle(*m_labels));
        QCOMPARE(m_labels->getCount(), 1);
    }

    void changes()
    {
        m_labels->refreshData();
        QVERIFY(settle(*m_labels));
        QSignalSpy begun(m_labels.data(), &JSONModel::beginLoading);
        QSignalSpy changed(m_labels.data(), &QAbstractItemModel::dataChanged);

        // A new colour is shown in place.
        m_labels->edit(label(m_red, "Family", Qt::darkRed));
        QVERIFY(settle(*m_labels));
        // One request and one dataChanged: a change of colour is not followed by a reload.
        QCOMPARE(begun.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_labels->getAllLabels().first()->color(), QColor(Qt::darkRed));
        QCOMPARE(sent(m_service, "labels_editLabel")
                     .last()
                     .value("fieldsarray")
                     .toObject()
                     .value("color"),
            QJsonValue(rgbOf(Qt::darkRed)));

        // A new name, or a label that is not listed, reloads the list.
        begun.clear();
        m_labels->edit(label(m_red, "Relatives", Qt::darkRed));
        QVERIFY(settle(*m_labels));
        // One begin for the edit itself and one for the list load that follows it.
        QCOMPARE(begun.count(), 2);
        QCOMPARE(begun.last().first().value<JSONRequest::JSONRequestType>(), JSONRequest::List);
        QCOMPARE(m_labels->getAllLabels().first()->name(), QStringLiteral("Relatives"));

        // An added label comes with a reload.
        m_labels->append(label(-1, "Friends", Qt::yellow));
        QVERIFY(settle(*m_labels));
        QCOMPARE(m_labels->getCount(), 3);

        m_labels->remove(m_green);
        QVERIFY(settle(*m_labels));
        QCOMPARE(m_labels->itemExists(m_green), false);
        // An answer other than 0 refuses the removal, so the row stays.
        m_service.addReply("labels_deleteLabel", FakeReply::ofResult(2));
        m_labels->remove(m_red);
        QVERIFY(settle(*m_labels));
        QVERIFY(m_labels->itemExists(m_red));
        QCOMPARE(m_labels->loadingErrorString(), QStringLiteral("Invalid return value"));
    }

    void labelFilter()
    {
        CardsJSONModel cards;
        QAbstractItemModelTester tester(
            &cards, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // -1 stands for no filter and does not share the list with other entries: adding 5
        // replaces it, 0 then joins the 5, and adding -1 throws both out again.
        QCOMPARE(cards.getLabelFilter(), QVector<int> {-1});
        QCOMPARE(cards.getLabelFilterString(), QStringLiteral("-1"));
        cards.appendLabelFilter(5, false);
        cards.appendLabelFilter(0, false);
        QCOMPARE(cards.getLabelFilterString(), QStringLiteral("5,0"));
        cards.appendLabelFilter(-1, false);
        QCOMPARE(cards.getLabelFilter(), QVector<int> {-1});

        cards.setNumLines(10);
        QVERIFY(settle(cards));
        QSignalSpy begun(&cards, &JSONModel::beginLoading);
        // One load for these three calls: the repeated 5 and the absent 7 change nothing.
        cards.appendLabelFilter(5);
        cards.appendLabelFilter(5);
        cards.removeLabelFilter(7);
        QCOMPARE(begun.count(), 1);
        // Taking out the last entry brings back -1 and loads again. removeLabelFilters() then
        // loads although the filter is already -1, which makes three.
        cards.removeLabelFilter(5);
        QCOMPARE(cards.getLabelFilter(), QVector<int> {-1});
        cards.removeLabelFilters();
        QVERIFY(settle(cards));
        QCOMPARE(begun.count(), 3);

        // The store holds no cards in this test, so only the request is checked: the id and the
        // one changed field.
        cards.setLabel(17, 2);
        QVERIFY(settle(cards));
        QCOMPARE(sent(m_service, "cards_editCard").last().value("fieldsarray").toObject(),
            (QJsonObject {{"id", 17}, {"label", 2}}));
    }

    void rowColours_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QColor>("text");
        QTest::newRow("black") << QColor(0, 0, 0) << QColor(Qt::white);
        QTest::newRow("white") << QColor(255, 255, 255) << QColor(Qt::black);
        // The text colour flips between this row and the next, which differ by a single step of
        // red.
        QTest::newRow("mid grey") << QColor(128, 128, 128) << QColor(Qt::black);
        QTest::newRow("just darker") << QColor(127, 128, 128) << QColor(Qt::white);
    }

    void rowColours()
    {
        QFETCH(QColor, color);
        QFETCH(QColor, text);
        m_service.lists().addCard("Ann", 0, QDate(), 0);
        // Ann is row 0 and has no label, Bo is row 1 and has one.
        m_service.lists().addCard("Bo", 0, QDate(), m_red);
        CardsJSONModel cards;
        QAbstractItemModelTester tester(
            &cards, QAbstractItemModelTester::FailureReportingMode::QtTest);
        cards.setNumLines(10);
        QVERIFY(settle(cards));
        // The colour under test comes from this map; the service's own label stays red for all
        // data rows.
        cards.setLabels(
            QVariantList {QVariantMap {{"id", m_red}, {"name", "Family"}, {"color", color}}});
        QCOMPARE(cards.data(cards.index(1, 1), Qt::BackgroundRole), QVariant(color));
        QCOMPARE(cards.data(cards.index(1, 1), Qt::ForegroundRole), QVariant(text));
        QCOMPARE(cards.data(cards.index(1, 4)), QVariant("Family"));
        // An invalid colour leaves the painting to the view. A row without a label and a row past
        // the end both give one.
        QVERIFY(!cards.data(cards.index(0, 1), Qt::BackgroundRole).isValid());
        QVERIFY(!cards.getBgColor(5, 0).isValid());
        QCOMPARE(cards.getRowLabelId(-1), -1);
        // An unknown label id still gives a map, with id -1 and an invalid colour.
        const QVariantMap unknown = cards.getLabelObject(99);
        QCOMPARE(unknown.value("id"), QVariant(-1));
        QVERIFY(!unknown.value("color").value<QColor>().isValid());
    }

    void newLabelItemsRepaintLabelledRows()
    {
        m_service.lists().addCard("Ann", 0, QDate(), m_red);
        m_service.lists().addCard("Bo", 0, QDate(), m_green);
        m_service.lists().addCard("Cy", 0, QDate(), 0);
        CardsJSONModel cards;
        QAbstractItemModelTester tester(
            &cards, QAbstractItemModelTester::FailureReportingMode::QtTest);
        cards.setNumLines(10);
        QVERIFY(settle(cards));
        m_labels->refreshData();
        QVERIFY(settle(*m_labels));
        // Green is left out, as if that label had been deleted.
        QVector<QSharedPointer<LabelItem>> onlyRed {m_labels->getAllLabels().first()};

        // While a request is in flight nothing is repainted or changed.
        QSignalSpy changed(&cards, &QAbstractItemModel::dataChanged);
        // The refresh begins at once, so the next call meets a busy model.
        cards.refreshData();
        cards.setLabelItems(onlyRed);
        QCOMPARE(changed.count(), 0);
        QVERIFY(settle(cards));

        changed.clear();
        cards.setLabelItems(onlyRed);
        // Row 0 is repainted, row 1 changes because its label is gone, and row 2 has no label and
        // raises no signal.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(cards.getRowLabelId(0), m_red);
        // The label that no longer exists is taken off its row.
        QCOMPARE(cards.getRowLabelId(1), 0);
        QCOMPARE(changed.at(1).at(0).toModelIndex().row(), 1);
    }

private:
    FakeService m_service;
    QScopedPointer<LabelJSONModel> m_labels;
    QScopedPointer<QAbstractItemModelTester> m_tester;
    // Ids given by the service, set anew by init().
    int m_red = 0;
    int m_green = 0;
};

GLIMORA_TEST_GUILESS_MAIN(TestLabels)
#include "tst_labels.moc"

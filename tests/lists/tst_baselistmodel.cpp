/*
 * Checks the list model's own bookkeeping without a service: role numbers, columns, unique ids,
 * lookups, removal and edits. CardTable supplies a small concrete model, card() makes its records,
 * and init() gives each test a new empty model watched by a QAbstractItemModelTester. Signal spies
 * then count what the model announces, since attached views depend on those signals as much as on
 * the data.
 */
#include "lists/baselistmodel.h"
#include "lists/carditem.h"

#include "testsupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {
// A card list with a computed column, a filler column and one computed role.
class CardTable : public BaseListModel
{
public:
    CardTable()
    {
        // appendRole hands the new role number back through its first argument, so sexRole holds a
        // usable value only after this call.
        appendRole(sexRole, "sexname");
        appendColumn("name", QStringLiteral("Name"), ColumnView::Stretch);
        appendColumn("sexname", QStringLiteral("Sex"), ColumnView::Contents);
        // No role bears this name, so cells of the column read as invalid.
        appendColumn("filler", QStringLiteral("Filler"), ColumnView::Hidden);
    }
    QSharedPointer<BaseItem> createItem() const override
    {
        return QSharedPointer<BaseItem>(new CardItem());
    }
    QVariant getCustomData(const QSharedPointer<BaseItem>& item, int role) const override
    {
        // Only 0 reads as "M"; each other value, 2 for example, reads as "F".
        if (role == sexRole)
            return item->property("sex").toInt() == 0 ? "M" : "F";
        // Roles not computed here must go on to the base class.
        return BaseListModel::getCustomData(item, role);
    }
    int sexRole = 0;
};

QSharedPointer<BaseItem> card(int id, const QString& name = QString(), int sex = 0)
{
    QSharedPointer<CardItem> item(new CardItem());
    item->setId(id);
    item->setName(name);
    item->setSex(sex);
    return item;
}
} // namespace

class TestBaseListModel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_model.reset(new CardTable());
        m_tester.reset(new QAbstractItemModelTester(
            m_model.data(), QAbstractItemModelTester::FailureReportingMode::QtTest));
    }

    void rolesAndColumns()
    {
        QCOMPARE(m_model->sexRole, 65791);
        int next = 0;
        // Role numbers are handed out in sequence: next goes in as 0 and comes back as 65792, one
        // above sexRole.
        m_model->appendRole(next, "other");
        QCOMPARE(next, 65792);

        m_model->appendItem(card(4, QStringLiteral("Ann"), 1));
        const QModelIndex name = m_model->index(0, 0);
        QCOMPARE(m_model->data(name, Qt::DisplayRole), QVariant("Ann"));
        QCOMPARE(m_model->data(name, Qt::ToolTipRole), QVariant("Ann"));
        QVERIFY(!m_model->data(name, Qt::EditRole).isValid());
        QCOMPARE(m_model->data(m_model->index(0, 1)), QVariant("F"));
        QVERIFY(!m_model->data(m_model->index(0, 2)).isValid());
        QCOMPARE(m_model->data(name, 258), QVariant("Ann"));
        QCOMPARE(m_model->data(name, 262), QVariant(0));
        QVERIFY(!m_model->data(name, 263).isValid());
        QCOMPARE(m_model->headerData(1, Qt::Horizontal), QVariant("Sex"));
        QVERIFY(!m_model->headerData(1, Qt::Vertical).isValid());
        QVERIFY(!m_model->headerData(3, Qt::Horizontal).isValid());
        QCOMPARE(m_model->roleNames().value(259), QByteArray("sex"));
        QCOMPARE(m_model->roleNames().value(65791), QByteArray("sexname"));
        QCOMPARE(m_model->flags(QModelIndex()), Qt::ItemFlags(Qt::NoItemFlags));
        // get() takes a record id, not a row: the only row is 0, yet 4 finds the card. The map
        // holds computed roles too.
        QCOMPARE(m_model->get(4).value("sexname"), QVariant("F"));
    }

    void appendingKeepsIdsUnique()
    {
        m_model->appendItem(card(12));
        QSignalSpy inserted(m_model.data(), &QAbstractItemModel::rowsInserted);
        // A second card with id 12 is dropped without a signal. Cards with id -1 are exempt, so
        // both of the next two stay and the count is 3.
        m_model->appendItem(card(12));
        QCOMPARE(inserted.count(), 0);
        m_model->appendItem(card(-1));
        m_model->appendItem(card(-1));
        QCOMPARE(m_model->getCount(), 3);

        inserted.clear();
        // Of these four only the first 5 and the 6 are new: 5 repeats within the batch and 12 is
        // already listed. They arrive in one insertion covering rows 3 to 4.
        m_model->appendItems({card(5), card(5), card(6), card(12)});
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 3);
        QCOMPARE(inserted.first().at(2).toInt(), 4);
        m_model->appendItems({});
        QCOMPARE(inserted.count(), 1);
    }

    void lookups()
    {
        m_model->appendItems({card(1, "Bo"), card(-1), card(3, "Ann"), card(7, "Ann")});
        QCOMPARE(m_model->getIdByRow(-1), -1);
        QCOMPARE(m_model->getIdByRow(4), -1);
        // The id -1 can be looked up as a row, yet itemExists() denies it below.
        QCOMPARE(m_model->getRowById(-1), 1);
        // Both 3 and 7 are named Ann; the first in row order wins, and its id is returned rather
        // than its row.
        QCOMPARE(m_model->findByProperty("name", "Ann"), 3);
        QCOMPARE(m_model->findByProperty("name", "Cy"), -1);
        // An unknown id yields a placeholder with id -1 instead of a null pointer, and the
        // placeholder doesn't join the list.
        const QSharedPointer<BaseItem> absent = m_model->getItem(99);
        QCOMPARE(absent->id(), -1);
        QCOMPARE(m_model->getCount(), 4);
        QVERIFY(!m_model->itemExists(-1));
    }

    void removing()
    {
        QSignalSpy removed(m_model.data(), &BaseListModel::itemRemoved);
        m_model->clearItems();
        m_model->removeItem(5);
        QCOMPARE(removed.count(), 0);

        m_model->appendItems({card(1), card(2), card(3)});
        // The record can still be looked up when its removal is announced.
        connect(m_model.data(), &BaseListModel::itemRemoved, this,
            [this](int id) { QVERIFY(m_model->itemExists(id)); });
        // Row 1 holds id 2, and the signal carries the id. takeFirst() also empties the spy, so
        // the counts below cover clearItems() alone.
        m_model->removeRow(1);
        QCOMPARE(removed.takeFirst().first().toInt(), 2);
        m_model->clearItems();
        QCOMPARE(removed.count(), 2);
        QCOMPARE(removed.at(0).first().toInt(), 1);
        QCOMPARE(removed.at(1).first().toInt(), 3);
        QCOMPARE(m_model->getCount(), 0);
    }

    void editing()
    {
        m_model->appendItems({card(1), card(4, "Ann")});
        QSignalSpy changed(m_model.data(), &QAbstractItemModel::dataChanged);
        m_model->editItem(QVariantMap {{"id", 9}, {"comments", "x"}});
        QCOMPARE(changed.count(), 0);
        m_model->editItem(QVariantMap {{"id", 4}, {"comments", "x"}});
        QCOMPARE(changed.count(), 1);
        // The change spans the whole row, columns 0 to 2, though one field was edited.
        QCOMPARE(changed.first().at(0).toModelIndex(), m_model->index(1, 0));
        QCOMPARE(changed.first().at(1).toModelIndex(), m_model->index(1, 2));

        // A record edit merges only the changed fields into the listed record.
        const QSharedPointer<BaseItem> listed = m_model->getItem(4);
        // Name and comments equal those of the listed card, so only the birthday differs. The
        // listed object must take it over in place and keep silent about its name, because others
        // may hold a pointer to it.
        QSharedPointer<CardItem> other(new CardItem());
        other->setId(4);
        other->setName("Ann");
        other->setComments("x");
        other->setBirthday(QDate(1990, 5, 17));
        QSignalSpy names(listed.data(), SIGNAL(nameChanged()));
        m_model->editItem(QSharedPointer<BaseItem>(other));
        QCOMPARE(listed->property("birthday").toDate(), QDate(1990, 5, 17));
        QCOMPARE(names.count(), 0);
        QCOMPARE(m_model->getItem(4), listed);
    }

private:
    QScopedPointer<CardTable> m_model;
    QScopedPointer<QAbstractItemModelTester> m_tester;
};

GLIMORA_TEST_GUILESS_MAIN(TestBaseListModel)
#include "tst_baselistmodel.moc"

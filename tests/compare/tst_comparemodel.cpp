/*
 * Checks the comparison list's model and the delegate that paints its delete cell, without opening
 * the compare window. row() joins a card and a session into one list item, the tests append such
 * items to a CompareModel of their own, and cell() turns a column key into an index whose data is
 * compared. Painting goes through paintCell(), which renders into an image. A slot ending in _data
 * supplies the rows for the slot of the same name, which QtTest runs once for each of them.
 */
#include "compare/comparekeys.h"
#include "compare/comparemodel.h"
#include "compare/deletebuttondelegate.h"
#include "lists/carditem.h"
#include "lists/compareitem.h"
#include "lists/expitem.h"

#include "testsupport.h"

#include <QAbstractItemModelTester>
#include <QPainter>
#include <QSignalSpy>
#include <QTableView>

namespace {
// The id goes to the session, and the model finds its rows by it: getItem(12) and removeItem(11)
// take this number, not a row.
QSharedPointer<BaseItem> row(int id, ExperimentTypes::Type type, int dt, int length,
    const QString& name, const QString& comments = QString())
{
    QSharedPointer<CardItem> card(new CardItem());
    card->setName(name);
    card->setSex(1);
    card->setBirthday(QDate(1990, 5, 17));
    QSharedPointer<ExpItem> exp(new ExpItem());
    exp->setId(id);
    exp->setExptype(type);
    exp->setDt(dt);
    exp->setLength(length);
    exp->setComments(comments);
    QSharedPointer<CompareItem> item(new CompareItem());
    item->assign(card, exp);
    return item;
}

QModelIndex cell(const CompareModel& model, int row, const char* column)
{
    return model.index(row, model.columnOf(column));
}

// Local time, because the expected cell texts such as 09:30 are local too; the tests then hold in
// other time zones. The seconds of 2024, about 1.71 billion, still fit an int.
int localTime(int hour, int minute)
{
    return int(QDateTime(QDate(2024, 3, 5), QTime(hour, minute)).toSecsSinceEpoch());
}

// The icon's colour where it is drawn; the cell's background elsewhere.
QImage paintCell(DeleteButtonDelegate& delegate, const QModelIndex& index, bool selected)
{
    QImage image(40, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 40, 24);
    // The focus flag is set in both paintings, so two images of a cell differ by the selection
    // alone.
    option.state = QStyle::State_Enabled | QStyle::State_HasFocus;
    if (selected)
        option.state |= QStyle::State_Selected;
    delegate.paint(&painter, option, index);
    return image;
}
} // namespace

class TestCompareModel : public QObject
{
    Q_OBJECT

private slots:
    void rowsComeAndGo()
    {
        CompareModel model;
        // Attached before the first append, so that it watches the row changes from the start and
        // reports inconsistent signals as test failures.
        QAbstractItemModelTester tester(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy removed(&model, &BaseListModel::itemRemoved);
        model.appendItem(row(11, ExperimentTypes::FULL_SCAN, localTime(9, 30), 0, "Anna"));
        model.appendItem(row(12, ExperimentTypes::STRESSTEST_SCAN, localTime(10, 0), 90, "Bo"));
        // The id 11 is taken, so this append is dropped: the count stays 2 and the name stays
        // Anna.
        model.appendItem(row(11, ExperimentTypes::FULL_SCAN, localTime(9, 30), 0, "Twice"));
        QCOMPARE(model.getCount(), 2);
        QCOMPARE(model.columnCount(), 7);
        QCOMPARE(cell(model, 0, ListKeys::FieldName).data().toString(), "Anna");

        // A newer name and comment of the same session land in its row.
        model.editItem(row(
            12, ExperimentTypes::STRESSTEST_SCAN, localTime(10, 0), 90, "Bo Lind", "after lunch"));
        QCOMPARE(cell(model, 1, ListKeys::FieldName).data().toString(), "Bo Lind");
        QCOMPARE(model.getItem(12)->property("comments").toString(), "after lunch");

        model.removeItem(11);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(0).toInt(), 11);
        // One row is left by now, so clearing adds one itemRemoved to the earlier one.
        model.clearItems();
        QCOMPARE(removed.count(), 2);
        QCOMPARE(model.getCount(), 0);
    }

    void cells_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("column");
        QTest::addColumn<QVariant>("text");
        const int dt = localTime(9, 30);
        const QByteArray time = ListKeys::RoleCreatedLength;
        QTest::newRow("time without length") << 0 << time << QVariant("2024-03-05 09:30");
        // 90 seconds are appended as 00:01:30; a length of 0 leaves the brackets out.
        QTest::newRow("time with length") << 90 << time << QVariant("2024-03-05 09:30 (00:01:30)");
        QTest::newRow("delete column is blank")
            << 0 << QByteArray(CompareKeys::ColumnDelete) << QVariant();
        QTest::newRow("type as number") << 0 << QByteArray(CompareKeys::RoleIType) << QVariant(4);
        QTest::newRow("seconds") << 0 << QByteArray(ListKeys::FieldDt) << QVariant(dt);
    }

    void cells()
    {
        QFETCH(int, length);
        QFETCH(QByteArray, column);
        QFETCH(QVariant, text);
        CompareModel model;
        model.appendItem(
            row(5, ExperimentTypes::STRESSTEST_SCAN, localTime(9, 30), length, "Anna"));
        QCOMPARE(cell(model, 0, column.constData()).data(), text);
    }

    void customDataAndDecoration()
    {
        CompareModel model;
        const QSharedPointer<BaseItem> item
            = row(5, ExperimentTypes::ONEFINGER_SCAN, localTime(9, 30), 0, "Anna");
        model.appendItem(item);
        QCOMPARE(model.getCustomData(item, model.itypeRole()), QVariant(8));
        // The role has to match exactly. Its neighbour gives an invalid variant.
        QCOMPARE(model.getCustomData(item, model.itypeRole() + 1), QVariant());
        QCOMPARE(model.getCustomData(item, Qt::UserRole + 1), QVariant());
        QPixmap person(8, 8);
        person.fill(Qt::red);
        model.setNoThumbIcon(QIcon(person));
        QVERIFY(
            !cell(model, 0, ListKeys::FieldName).data(Qt::DecorationRole).value<QIcon>().isNull());
        QCOMPARE(cell(model, 0, ListKeys::FieldId).data(Qt::DecorationRole), QVariant());
        // Row 3 lies past the single row, and the model answers with an invalid variant.
        QCOMPARE(model.getDecoration(3, model.columnOf(ListKeys::FieldName)), QVariant());
    }

    void iconPlace_data()
    {
        QTest::addColumn<QRect>("cell");
        QTest::addColumn<QRect>("icon");
        // The icon is centred: 10 + (20 - 16) / 2 = 12 across and 5 + (30 - 16) / 2 = 12 down.
        QTest::newRow("wide cell") << QRect(10, 5, 20, 30) << QRect(12, 12, 16, 16);
        // (19 - 16) / 2 is 1 in whole numbers, so the spare pixel falls to the right and the
        // bottom.
        QTest::newRow("odd room rounds toward zero") << QRect(0, 0, 19, 19) << QRect(1, 1, 16, 16);
        // (10 - 16) / 2 = -3: the icon keeps its size and sticks out of the cell on both sides.
        QTest::newRow("narrow cell overlaps") << QRect(0, 0, 10, 16) << QRect(-3, 0, 16, 16);
    }

    void iconPlace()
    {
        QFETCH(QRect, cell);
        QFETCH(QRect, icon);
        QCOMPARE(DeleteButtonDelegate::iconRect(cell, QSize(16, 16)), icon);
    }

    void deleteButtonPaintsItsIcon()
    {
        CompareModel model;
        model.appendItem(row(5, ExperimentTypes::FULL_SCAN, localTime(9, 30), 0, "Anna"));
        const QModelIndex index = cell(model, 0, CompareKeys::ColumnDelete);
        QTableView view;
        DeleteButtonDelegate delegate(QStringLiteral(":/images/icons/delete.svg"), &view);
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(18, 18));
        const QImage normal = paintCell(delegate, index, false);
        const QImage selected = paintCell(delegate, index, true);
        // The icon sits in the middle of the cell, nothing of it at the edges.
        bool drawn = false;
        // The scanned square is the middle 16 by 16 pixels of the 40 by 24 cell: (40 - 16) / 2 =
        // 12 and (24 - 16) / 2 = 4.
        for (int x = 12; x < 28; ++x) {
            for (int y = 4; y < 20; ++y)
                drawn = drawn || normal.pixel(x, y) != qRgb(255, 255, 255);
        }
        QVERIFY(drawn);
        QCOMPARE(normal.pixel(1, 1), qRgb(255, 255, 255));
        QVERIFY(normal != selected);
    }
};

GLIMORA_TEST_MAIN(TestCompareModel)
#include "tst_comparemodel.moc"

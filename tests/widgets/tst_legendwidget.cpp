/*
 * Checks the legend's rows: which one is current, how high they are with and without comments, how
 * they look as a picture, and how they are copied. A row is a 16-pixel line with a colour square
 * and a name, and its comment, if any, goes below. The height tests add up these parts, and the
 * picture test samples pixels on both sides of the expected edges.
 */
#include "plottesthelpers.h"
#include "widgets/legendwidget.h"

#include "testsupport.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStandardItem>

class TestLegendWidget : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests, as several of them measure text.
    void initTestCase() { PlotTest::useFixedFont(); }

    void currentRowSignals()
    {
        LegendWidget legend;
        legend.addLegendItem(Qt::red, "Area");
        legend.addLegendItem(Qt::blue, "Energy");
        QSignalSpy spy(&legend, &LegendWidget::currentRowChanged);
        // With two rows, -1 and 2 lie just outside the range on either side and are ignored
        // without a signal.
        legend.setCurrentRow(-1);
        legend.setCurrentRow(2);
        QCOMPARE(spy.count(), 0);
        legend.setCurrentRow(1);
        // Setting the row that is already current sends no second signal.
        legend.setCurrentRow(1);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 1);
        QVERIFY(legend.selectionModel()->isRowSelected(1, QModelIndex()));

        // A resize lays the rows out again but keeps the row without announcing it again.
        legend.resize(300, 200);
        legend.show();
        legend.resize(200, 150);
        QCOMPARE(legend.currentIndex().row(), 1);
        QCOMPARE(spy.count(), 1);
        legend.setCurrentRow(0);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toInt(), 0);
    }

    void rowSizes()
    {
        LegendWidget legend;
        legend.resize(300, 400);
        // A comment of blanks is stored as empty, so the row keeps its plain height of 16 even
        // when comments are shown.
        legend.addLegendItem(Qt::red, "Blank comment", "   ");
        QString tall;
        for (int i = 0; i < 40; ++i)
            tall += QString("<p>line %1</p>").arg(i);
        legend.addLegendItem(Qt::blue, "Tall comment", tall);
        legend.addLegendItem(Qt::green, "Short", "<b>one</b> line");
        QCOMPARE(legend.item(0)->data(LegendWidget::CommentRole).toString(), QString());
        QCOMPARE(LegendWidget::itemSize(legend.item(0), 200, true), QSize(200, 16));
        QCOMPARE(LegendWidget::itemSize(legend.item(1), 200, false), QSize(200, 16));
        // Forty paragraphs need more room than this, so the height stops at the limit of 200.
        QCOMPARE(LegendWidget::commentsHeight(legend.item(1), 180), 200);
        const int shortHeight = LegendWidget::commentsHeight(legend.item(2), 180);
        QVERIFY(shortHeight > 5 && shortHeight < 40);
        // The sum is 16 for the blank row, 16 + 200 for the tall one and 16 + shortHeight for the
        // last. Without comments it is 3 * 16 = 48.
        QCOMPARE(legend.suitableVertSize(200, true), 16 + 216 + 16 + shortHeight);
        QCOMPARE(legend.suitableVertSize(200, false), 48);
        // The view's hint is 4 pixels more than the 16 from itemSize().
        QCOMPARE(legend.sizeHintForRow(0), 20);
    }

    void pictureOfTheRows()
    {
        LegendWidget legend;
        const QColor first(200, 30, 30);
        const QColor second(30, 30, 200);
        legend.addLegendItem(first, "A rather long name of a series");
        legend.addLegendItem(second, "B", "a comment");
        // A legend without rows gives a null picture.
        QVERIFY(LegendWidget().getAsPicture().isNull());

        const QImage plain = legend.getAsPicture(1.0, false).toImage();
        // The first row has the longest name and so sets the width of the picture.
        const int nameWidth = legend.fontMetrics().horizontalAdvance(legend.item(0)->text());
        QCOMPARE(plain.width(), nameWidth + 20);
        // The gap of 4 lies between the rows only, with none after the last: 36 pixels in total.
        QCOMPARE(plain.height(), 16 + 4 + 16);
        QCOMPARE(PlotTest::pixel(plain, 0, 0), first);
        QCOMPARE(PlotTest::pixel(plain, 15, 15), first);
        QCOMPARE(PlotTest::pixel(plain, 16, 8), QColor(Qt::white));
        QCOMPARE(PlotTest::pixel(plain, 8, 17), QColor(Qt::white)); // the gap between rows
        // The second row starts at 16 + 4 = 20.
        QCOMPARE(PlotTest::pixel(plain, 8, 20), second);

        const QImage commented = legend.getAsPicture(2.0, true).toImage();
        QVERIFY(commented.height() > 2 * (16 + 4 + 16));
        // At scale 2 the 16-pixel square covers 32 pixels, so 31 is its last row and column.
        QCOMPARE(PlotTest::pixel(commented, 31, 31), first);
    }

    void assignAndPanel()
    {
        LegendWidget source;
        source.addLegendItem(Qt::red, "Area", "c");
        source.addLegendItem(Qt::blue, "Energy");
        LegendWidget* legend = nullptr;
        // The legend comes back through the pointer argument, but the panel is its parent and
        // deletes it. Do not delete it separately.
        std::unique_ptr<QWidget> panel(LegendWidget::createLegendWidget(&legend));
        QVERIFY(legend);
        QCOMPARE(legend->parentWidget(), panel.get());
        QCOMPARE(legend->property("class").toString(), QString("panelwidget"));
        auto* label = panel->findChild<QLabel*>();
        QCOMPARE(label->text(), QString("Legend"));
        QCOMPARE(label->property("class").toString(), QString("panellabel"));

        legend->addLegendItem(Qt::green, "old");
        // assign() replaces the rows instead of appending: "old" is gone and the count is 2, not
        // 3. Text, comment and colour are all carried over.
        legend->assign(&source);
        QCOMPARE(legend->rowCount(), 2);
        QCOMPARE(legend->item(1)->text(), QString("Energy"));
        QCOMPARE(legend->item(0)->data(LegendWidget::CommentRole).toString(), QString("c"));
        QCOMPARE(legend->item(1)->data(LegendWidget::ColorRole).value<QColor>(), QColor(Qt::blue));
        legend->clear();
        QCOMPARE(legend->rowCount(), 0);
    }
};

GLIMORA_TEST_MAIN(TestLegendWidget)
#include "tst_legendwidget.moc"

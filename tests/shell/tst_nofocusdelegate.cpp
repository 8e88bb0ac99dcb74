/*
 * Paints single table cells into an off-screen image and checks the pixels: when a progress icon
 * appears, where the label strip lies and how a colour cell is filled. Two helpers draw one cell
 * on white with a hand-made style option, and the tests read the returned image back. No view is
 * shown; it is only handed to the delegate's constructor, while the position, direction and state
 * come from the option.
 */
#include "lists/expitem.h"
#include "lists/explistmodel.h"
#include "shell/nofocusdelegate.h"

#include "testsupport.h"

#include "lists/labelitem.h"

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>

namespace {
const QSize Cell(200, 24);

// The cell of the first row painted by the delegate onto white.
QImage paintCell(
    const NoFocusDelegate& delegate, const QAbstractItemModel& model, Qt::LayoutDirection direction)
{
    QImage image(Cell, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), Cell);
    option.direction = direction;
    // The cell has the focus, so a focus frame, if the delegate let one through, could ink the
    // outer columns that progressIcon expects to be white.
    option.state = QStyle::State_Enabled | QStyle::State_HasFocus;
    delegate.paint(&painter, option, model.index(0, 0));
    return image;
}

// The cell painted with the state (selected or not) in the direction.
QImage paintState(const QStyledItemDelegate& delegate, const QAbstractItemModel& model,
    const QModelIndex& index, bool selected, Qt::LayoutDirection direction)
{
    QImage image(Cell, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setLayoutDirection(direction);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), Cell);
    option.direction = direction;
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    // As a table selecting whole rows paints them: the highlight covers the cell.
    option.showDecorationSelected = true;
    if (selected)
        option.state |= QStyle::State_Selected;
    Q_UNUSED(model)
    delegate.paint(&painter, option, index);
    return image;
}

// Whether anything but white lies in the columns from x, width w.
bool inked(const QImage& image, int x, int w)
{
    // The range is half open: x = 181 and w = 16 read columns 181 to 196. One pixel that is not
    // pure white is enough, so faint smoothed edges count as ink too.
    for (int column = x; column < x + w; ++column) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(column, y) != qRgb(255, 255, 255))
                return true;
        }
    }
    return false;
}
} // namespace

class TestNoFocusDelegate : public QObject
{
    Q_OBJECT

private slots:
    void progressIcon_data()
    {
        QTest::addColumn<bool>("drawProgress");
        QTest::addColumn<bool>("downloading");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("icon");
        QTest::newRow("downloading") << true << true << int(Qt::LeftToRight) << true;
        QTest::newRow("progress but not downloading")
            << true << false << int(Qt::LeftToRight) << false;
        QTest::newRow("delegate without icon") << false << true << int(Qt::LeftToRight) << false;
        QTest::newRow("right to left") << true << true << int(Qt::RightToLeft) << true;
    }

    void progressIcon()
    {
        QFETCH(bool, drawProgress);
        QFETCH(bool, downloading);
        QFETCH(int, direction);
        QFETCH(bool, icon);
        ExpListModel model;
        QSharedPointer<ExpItem> row(new ExpItem());
        row->setId(5);
        row->setDownloading(downloading);
        // The progress is 50 in each data row, so only the downloading flag and the delegate's own
        // flag decide whether the icon is expected.
        row->setDownloadprogress(50);
        model.appendItem(row);
        QTableView view;
        NoFocusDelegate delegate(&view, drawProgress);
        const QImage image = paintCell(delegate, model, Qt::LayoutDirection(direction));
        // The icon stands 2 pixels inside the trailing edge; the id text sits at the leading one.
        const bool rightToLeft = direction == Qt::RightToLeft;
        // Left to right this gives 200 - 16 - 3 = 181, so columns 181 to 196 are searched; right
        // to left, columns 2 to 17.
        const int iconX = rightToLeft ? 2 : Cell.width() - 16 - 3;
        QCOMPARE(inked(image, iconX, 16), icon);
        // The three outermost columns on the leading side must stay white: 0 to 2, or 197 to 199
        // right to left.
        QCOMPARE(inked(image, rightToLeft ? Cell.width() - 3 : 0, 3), false);
    }

    void labelStrip_data()
    {
        QTest::addColumn<bool>("labelled");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("stripX");
        QTest::newRow("selected labelled row") << true << true << int(Qt::LeftToRight) << 0;
        QTest::newRow("right to left") << true << true << int(Qt::RightToLeft) << Cell.width() - 2;
        // A strip position of -1 means that no column may show the label colour.
        QTest::newRow("selected row without label") << false << true << int(Qt::LeftToRight) << -1;
    }

    void labelStrip()
    {
        QFETCH(bool, labelled);
        QFETCH(bool, selected);
        QFETCH(int, direction);
        QFETCH(int, stripX);
        ExpListModel model;
        QSharedPointer<LabelItem> label(new LabelItem());
        label->setId(7);
        label->setColor(QColor(255, 0, 0));
        model.setLabelItems({label});
        QSharedPointer<ExpItem> row(new ExpItem());
        row->setId(5);
        // The model knows one label, with id 7; 0 matches none, which makes the row unlabelled.
        row->setLabel(labelled ? 7 : 0);
        model.appendItem(row);
        QTableView view;
        LabeledCellDelegate delegate(&view, false);
        const QImage image = paintState(
            delegate, model, model.index(0, 1), selected, Qt::LayoutDirection(direction));
        const int y = Cell.height() / 2;
        const QRgb red = qRgb(255, 0, 0);
        // Exactly two columns of the label colour at the leading edge, nowhere else.
        for (int x = 0; x < Cell.width(); ++x) {
            // Right to left the strip is columns 198 and 199. Without the test for a negative
            // position, -1 would give the range -1 to 0 and wrongly expect red in column 0.
            const bool inStrip = stripX >= 0 && x >= stripX && x < stripX + 2;
            QCOMPARE(image.pixel(x, y) == red, inStrip);
        }
    }

    void colourCellIsAPlainSwatch()
    {
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), QColor(10, 200, 30));
        QTableView view;
        ColorCellDelegate delegate(&view);
        // Selection draws nothing over the swatch.
        const QImage image = paintState(delegate, model, model.index(0, 0), true, Qt::LeftToRight);
        // The first and last points are opposite corners of the 200 by 24 cell, so a margin, frame
        // or highlight there would fail the comparison.
        for (const QPoint& point : {QPoint(0, 0), QPoint(100, 12), QPoint(199, 23)})
            QCOMPARE(image.pixel(point), qRgb(10, 200, 30));
    }
};

GLIMORA_TEST_MAIN(TestNoFocusDelegate)
#include "tst_nofocusdelegate.moc"

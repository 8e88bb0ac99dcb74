#include "lists/expitem.h"
#include "lists/explistmodel.h"
#include "shell/nofocusdelegate.h"

#include "testsupport.h"

#include <QImage>
#include <QPainter>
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
    option.state = QStyle::State_Enabled | QStyle::State_HasFocus;
    delegate.paint(&painter, option, model.index(0, 0));
    return image;
}

// Whether anything but white lies in the columns from x, width w.
bool inked(const QImage& image, int x, int w)
{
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
        row->setDownloadprogress(50);
        model.appendItem(row);
        QTableView view;
        NoFocusDelegate delegate(&view, drawProgress);
        const QImage image = paintCell(delegate, model, Qt::LayoutDirection(direction));
        // The icon stands 2 pixels inside the trailing edge; the id text sits at the leading one.
        const bool rightToLeft = direction == Qt::RightToLeft;
        const int iconX = rightToLeft ? 2 : Cell.width() - 16 - 3;
        QCOMPARE(inked(image, iconX, 16), icon);
        QCOMPARE(inked(image, rightToLeft ? Cell.width() - 3 : 0, 3), false);
    }
};

GLIMORA_TEST_MAIN(TestNoFocusDelegate)
#include "tst_nofocusdelegate.moc"

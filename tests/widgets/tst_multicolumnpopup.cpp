/*
 * Checks a popup that lays out values in a grid of columns and the button that opens it and shows
 * the choice. The popup may start with an extra cell for the empty value, which has index -1, so a
 * cell's position in items() is then one more than its value index. Selection is tested through
 * the button's setters and by a click on a cell, with spies on the value and index signals. The
 * last test opens the popup near the bottom of the screen.
 */
#include "widgets/multicolumnpopup.h"
#include "widgets/multicolumnpopupbutton.h"

#include "testsupport.h"

#include <QScreen>
#include <QSignalSpy>
#include <QStyle>

namespace {
// Values count from 1 and indexes from 0, so the text "4" belongs to index 3.
QStringList numbers(int count)
{
    QStringList values;
    for (int i = 1; i <= count; ++i)
        values << QString::number(i);
    return values;
}
} // namespace

class TestMultiColumnPopup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::tolerateMessage(
            QRegularExpression(QStringLiteral("This plugin does not support")));
    }

    void layout()
    {
        MultiColumnPopup popup;
        popup.setEmptyValueName(QStringLiteral("--"));
        popup.setValues(numbers(10));
        popup.setColumnCount(3);
        const QVector<MultiColumnPopupItem>& items = popup.items();
        QCOMPARE(items.size(), 11);
        const int frame = popup.style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, &popup);
        QCOMPARE(items.first().index, -1);
        QCOMPARE(items.first().rect.topLeft(), QPoint(frame, frame));
        const QSize cell = items.first().rect.size();
        // Cells fill row by row. With three columns, item 4 is at row 1, column 1, and the last of
        // the 11 items, number 10, at row 3, column 1. That makes four rows.
        QCOMPARE(items.at(4).rect.topLeft(), QPoint(frame + cell.width(), frame + cell.height()));
        QCOMPARE(
            items.last().rect.topLeft(), QPoint(frame + cell.width(), frame + 3 * cell.height()));
        QCOMPARE(popup.size(), QSize(2 * frame + 3 * cell.width(), 2 * frame + 4 * cell.height()));

        // A column count of 0 is ignored and the grid keeps its three columns.
        popup.setColumnCount(0);
        QCOMPARE(popup.size(), QSize(2 * frame + 3 * cell.width(), 2 * frame + 4 * cell.height()));
        popup.setWithEmpty(false);
        QCOMPARE(popup.items().size(), 10);
        QCOMPARE(popup.items().first().index, 0);
    }

    void selection()
    {
        MultiColumnPopupButton button;
        button.setEmptyValueName(QStringLiteral("YYYY"));
        QSignalSpy values(&button, &MultiColumnPopupButton::valueChanged);
        QSignalSpy indexes(&button, &MultiColumnPopupButton::indexChanged);

        button.setValues(QStringList());
        QCOMPARE(button.selectedIndex(), -1);
        QCOMPARE(button.text(), QStringLiteral("YYYY"));
        QCOMPARE(values.count(), 1);

        button.setValues(numbers(5));
        // Filling an empty list selects the first value, not the empty cell.
        QCOMPARE(button.selectedIndex(), 0);
        QCOMPARE(button.text(), QStringLiteral("1"));
        QCOMPARE(indexes.last().first().toInt(), 0);

        values.clear();
        // 0 is already selected, -2 lies below the empty cell's -1, and 5 is one past the last
        // index. None of them may emit a signal, and neither may an unknown text.
        for (int ignored : {0, -2, 5})
            button.setSelectedIndex(ignored);
        button.setSelectedValue(QStringLiteral("seven"));
        QCOMPARE(values.count(), 0);

        button.setSelectedValue(QStringLiteral("4"));
        QCOMPARE(button.selectedIndex(), 3);
        button.setSelectedValue(QStringLiteral("YYYY"));
        QCOMPARE(button.selectedIndex(), -1);
        QCOMPARE(button.text(), QStringLiteral("YYYY"));
        QCOMPARE(values.count(), 2);

        // Without the empty cell its name selects nothing.
        button.setSelectedIndex(2);
        // Index 2 stays selected when the empty cell is removed.
        button.setWithEmpty(false);
        button.setSelectedValue(QStringLiteral("YYYY"));
        QCOMPARE(button.selectedIndex(), 2);
    }

    void choosingACell()
    {
        MultiColumnPopupButton button;
        button.setEmptyValueName(QStringLiteral("MM"));
        button.setValues(numbers(12));
        button.setColumnCount(4);
        QSignalSpy values(&button, &MultiColumnPopupButton::valueChanged);
        QSignalSpy indexes(&button, &MultiColumnPopupButton::indexChanged);
        MultiColumnPopup* popup = button.popup();
        popup->show();
        // Item 0 is the empty cell, so item 6 holds value index 5, the text "6".
        const MultiColumnPopupItem item = popup->items().at(6);
        QTest::mouseClick(popup, Qt::LeftButton, {}, item.rect.center());
        QCOMPARE(values.last().first().toString(), QStringLiteral("6"));
        QCOMPARE(indexes.last().first().toInt(), 5);
        QCOMPARE(button.text(), QStringLiteral("6"));
        QVERIFY(!popup->isVisible());
    }

    void popupStaysOnScreen()
    {
        const QSize available = QGuiApplication::primaryScreen()->availableSize();
        MultiColumnPopupButton button;
        button.setValues(numbers(40));
        button.setColumnCount(2);
        button.resize(60, 24);
        // The button's top is 30 pixels above the end of the available area, too little for 40
        // values in two columns, so the popup must move up until its bottom meets that end.
        button.move(100, available.height() - 30);
        button.show();
        QTest::mousePress(&button, Qt::LeftButton);
        MultiColumnPopup* popup = button.popup();
        QVERIFY(popup->isVisible());
        // The offscreen platform shifts a shown popup by its frame margin on both axes.
        const int shift = popup->x() - button.mapToGlobal(QPoint(0, 0)).x();
        // The sideways offset from the button is taken as the platform's shift and then subtracted
        // from y. The narrow range keeps a popup that is really misplaced from passing as shifted.
        QVERIFY(shift >= 0 && shift < 5);
        QCOMPARE(popup->y() - shift, available.height() - popup->height());
        popup->close();
    }
};

GLIMORA_TEST_MAIN(TestMultiColumnPopup)
#include "tst_multicolumnpopup.moc"

/*
 * Drives DateComboWidget through its year, month and day buttons, and DatefilterPopup through the
 * date widget inside it. Parts are picked by text or by index and read back with getYMD(),
 * getDate() and the button texts, while signal spies count what was announced. The popup tests
 * click the Apply or Reset button and read year, month and day from the applyFilter signal. A slot
 * whose name ends in _data fills the table from which Qt Test runs the slot of the same name, once
 * per row.
 */
#include "widgets/datecombowidget.h"
#include "widgets/datefilterpopup.h"
#include "widgets/multicolumnpopup.h"
#include "widgets/multicolumnpopupbutton.h"

#include "testsupport.h"

#include <QSignalSpy>
#include <QToolButton>

namespace {
struct YMD
{
    // An unset part is read back as 0, so starting at -1 shows whether getYMD() wrote the part at
    // all.
    int year = -1;
    int month = -1;
    int day = -1;
};

YMD ymdOf(const DateComboWidget& widget)
{
    YMD ymd;
    widget.getYMD(ymd.year, ymd.month, ymd.day);
    return ymd;
}

void pick(MultiColumnPopupButton* button, const QString& value)
{
    button->setSelectedValue(value);
}
} // namespace

class TestDateComboWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt Test calls initTestCase() once before the other slots, so the pattern is passed on
        // before the first widget is created.
        TestSupport::tolerateMessage(
            QRegularExpression(QStringLiteral("This plugin does not support")));
    }

    void lists()
    {
        // With a lower limit of 0 the years run downwards from two years ahead to 1922.
        const int newest = QDate::currentDate().year() + 2;
        DateComboWidget all(0);
        QCOMPARE(all.yearButton()->popup()->values().first(), QString::number(newest));
        QCOMPARE(all.yearButton()->popup()->values().last(), QStringLiteral("1922"));
        // The list starts at day 1, so index 8 is the ninth day, written with two digits.
        QCOMPARE(all.dayButton()->popup()->values().at(8), QStringLiteral("09"));
        QCOMPARE(all.monthButton()->popup()->values().size(), 12);
        QCOMPARE(all.dayButton()->text(), QStringLiteral("DD"));
        QCOMPARE(all.monthButton()->text(), QStringLiteral("MM"));
        QCOMPARE(all.yearButton()->text(), QStringLiteral("YYYY"));
        QVERIFY(all.isEmpty());
        QVERIFY(all.getDate().isNull());

        // The argument is the oldest year offered: newest - 9 up to newest, both included, makes
        // 10 entries.
        DateComboWidget recent(unsigned(newest - 9));
        QCOMPARE(recent.yearButton()->popup()->values().size(), 10);
    }

    // A birthday is never after today: its years end at this one; a chosen earlier year stays,
    // a later one is dropped.
    void birthdayYears()
    {
        const int thisYear = QDate::currentDate().year();
        DateComboWidget kept(0);
        kept.setDate(QDate(1990, 5, 3));
        kept.endYearsAtThisYear();
        QCOMPARE(kept.yearButton()->popup()->values().first(), QString::number(thisYear));
        QCOMPARE(kept.yearButton()->popup()->values().last(), QStringLiteral("1922"));
        QCOMPARE(kept.getDate(), QDate(1990, 5, 3));

        DateComboWidget dropped(0);
        // Next year can be picked at first because the list reaches two years ahead; ending the
        // years at this one then removes it.
        dropped.setDate(QDate(thisYear + 1, 1, 1));
        // Created after setDate(), so it records just the signals of endYearsAtThisYear().
        QSignalSpy changed(&dropped, &DateComboWidget::dateChanged);
        dropped.endYearsAtThisYear();
        QCOMPARE(ymdOf(dropped).year, 0);
        QVERIFY(dropped.getDate().isNull());
        QVERIFY(!changed.isEmpty());
    }

    void setAndGet()
    {
        DateComboWidget widget(2000);
        widget.setDate(QDate(2016, 2, 29));
        QCOMPARE(widget.getDate(), QDate(2016, 2, 29));
        QCOMPARE(widget.yearButton()->text(), QStringLiteral("2016"));

        // A year older than the list keeps the year picked before.
        widget.setDate(QDate(1990, 5, 3));
        // Month and day are still taken from the new date; 1990 is below the limit of 2000, so
        // 2016 stays.
        QCOMPARE(widget.getDate(), QDate(2016, 5, 3));

        // A null date clears all three parts. Picking a year afterwards leaves month and day at 0,
        // and such a partial date gives a null getDate().
        widget.setDate(QDate());
        QVERIFY(widget.isEmpty());
        pick(widget.yearButton(), QStringLiteral("2020"));
        QCOMPARE(ymdOf(widget).year, 2020);
        QCOMPARE(ymdOf(widget).month, 0);
        QCOMPARE(ymdOf(widget).day, 0);
        QVERIFY(widget.getDate().isNull());
    }

    // Each row starts from day 31 and then picks a month. The day must drop to the length of that
    // month, which for February depends on the year: 28 in 2023 but 29 in 2024. With no year
    // picked, 31 stays even in February.
    void dayCorrection_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("expectedDay");
        QTest::newRow("February of 2023") << "2023" << 2 << 28;
        QTest::newRow("February of a leap year") << "2024" << 2 << 29;
        QTest::newRow("April") << "2023" << 4 << 30;
        QTest::newRow("year unset: no correction") << "" << 2 << 31;
    }

    void dayCorrection()
    {
        QFETCH(QString, year);
        QFETCH(int, month);
        QFETCH(int, expectedDay);
        DateComboWidget widget(2012);
        QSignalSpy changed(&widget, &DateComboWidget::dateChanged);
        // Index 30 is day 31. It is picked before the month, so that the month pick is what has to
        // shorten it.
        widget.dayButton()->setSelectedIndex(30);
        QCOMPARE(changed.count(), 1);
        if (!year.isEmpty())
            pick(widget.yearButton(), year);
        // Forgets the signals of the day and year picks. The month pick must then emit dateChanged
        // exactly once, even when it also corrects the day.
        changed.clear();
        widget.monthButton()->setSelectedIndex(month - 1);
        QCOMPARE(ymdOf(widget).day, expectedDay);
        QCOMPARE(widget.dayButton()->text(),
            QStringLiteral("%1").arg(expectedDay, 2, 10, QLatin1Char('0')));
        QCOMPARE(changed.count(), 1);
    }

    // Types 1 to 3 hide some of the buttons. A type outside the table, such as 7, shows all three
    // like type 0, yet dateSelectType() still returns 7.
    void selectTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("day");
        QTest::addColumn<bool>("month");
        QTest::addColumn<bool>("year");
        QTest::newRow("all") << 0 << true << true << true;
        QTest::newRow("month and year") << 1 << false << true << true;
        QTest::newRow("month") << 2 << false << true << false;
        QTest::newRow("year") << 3 << false << false << true;
        QTest::newRow("other") << 7 << true << true << true;
    }

    void selectTypes()
    {
        QFETCH(int, type);
        QFETCH(bool, day);
        QFETCH(bool, month);
        QFETCH(bool, year);
        DateComboWidget widget(2012);
        widget.setDateSelectType(type);
        // The widget is never shown, so isVisible() would be false throughout; isVisibleTo() tells
        // whether the button would appear along with its parent.
        QCOMPARE(widget.dayButton()->isVisibleTo(&widget), day);
        QCOMPARE(widget.monthButton()->isVisibleTo(&widget), month);
        QCOMPARE(widget.yearButton()->isVisibleTo(&widget), year);
        QCOMPARE(widget.dateSelectType(), type);
    }

    // A part that was not picked reaches applyFilter as 0, so a filter can hold a year alone, a
    // month alone or nothing.
    void filterRanges_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QVector<int>>("expected");
        QTest::newRow("whole date") << QDate(2019, 7, 14) << "" << 0 << QVector<int> {2019, 7, 14};
        QTest::newRow("year only") << QDate() << "2015" << 0 << QVector<int> {2015, 0, 0};
        QTest::newRow("year and month") << QDate() << "2015" << 11 << QVector<int> {2015, 11, 0};
        QTest::newRow("month only") << QDate() << "" << 3 << QVector<int> {0, 3, 0};
        QTest::newRow("nothing") << QDate() << "" << 0 << QVector<int> {0, 0, 0};
    }

    void filterRanges()
    {
        QFETCH(QDate, date);
        QFETCH(QString, year);
        QFETCH(int, month);
        QFETCH(QVector<int>, expected);
        QWidget owner;
        DatefilterPopup popup(&owner);
        // The rows with a null date start from empty parts, so just the year and month picked
        // below are set.
        popup.setDate(date);
        if (!year.isEmpty())
            pick(popup.dateWidget()->yearButton(), year);
        if (month > 0)
            popup.dateWidget()->monthButton()->setSelectedIndex(month - 1);
        QSignalSpy applied(&popup, &DatefilterPopup::applyFilter);
        QSignalSpy hidden(&popup, &DatefilterPopup::onHide);
        popup.show();
        // The button is found by its object name; findChild() returns null if that name changes.
        QTest::mouseClick(
            popup.findChild<QToolButton*>(QStringLiteral("ApplyButton")), Qt::LeftButton);
        QCOMPARE(applied.count(), 1);
        const QVector<int> got {applied.first().at(0).toInt(), applied.first().at(1).toInt(),
            applied.first().at(2).toInt()};
        QCOMPARE(got, expected);
        QVERIFY(!popup.isVisible());
        QCOMPARE(hidden.count(), 1);
    }

    // Reset applies the empty filter 0, 0, 0 at once, without a click on Apply, and empties the
    // date widget.
    void clear()
    {
        QWidget owner;
        DatefilterPopup popup(&owner);
        popup.setDate(QDate(2020, 1, 31));
        QSignalSpy applied(&popup, &DatefilterPopup::applyFilter);
        popup.show();
        QTest::mouseClick(
            popup.findChild<QToolButton*>(QStringLiteral("ResetButton")), Qt::LeftButton);
        QCOMPARE(applied.count(), 1);
        QCOMPARE(applied.first(), (QList<QVariant> {0, 0, 0}));
        QVERIFY(popup.dateWidget()->isEmpty());
        // An index of -1 means no selection, and the button shows its placeholder again.
        QCOMPARE(popup.dateWidget()->yearButton()->selectedIndex(), -1);
        QCOMPARE(popup.dateWidget()->dayButton()->text(), QStringLiteral("DD"));

        popup.setShowResetButton(false);
        QVERIFY(!popup.findChild<QToolButton*>(QStringLiteral("ResetButton"))->isVisibleTo(&popup));
    }
};

GLIMORA_TEST_MAIN(TestDateComboWidget)
#include "tst_datecombowidget.moc"

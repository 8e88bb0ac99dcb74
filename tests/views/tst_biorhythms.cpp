/*
 * Tests the biorhythm form from its arithmetic up to the shown window. The static helpers are
 * checked without a form: cycleValue turns days since birth into a percentage, span turns two
 * months into a range of dates, dayLabels numbers the days of that range, and fittingDayLabels
 * thins the numbers to the width at hand. The last two tests build a form, set its pickers and
 * birthday, and look at the resulting layout, curves and axes. The settings are loaded once,
 * before any form is made.
 */
#include "views/biorhythmsform.h"

#include "app/appconfig.h"
#include "app/utils.h"
#include "widgets/datecombowidget.h"
#include "widgets/multicolumnpopupbutton.h"
#include "widgets/plotsymbolicaxis.h"
#include "widgets/plotwidget.h"

#include "testsupport.h"

#include <QApplication>
#include <QFontMetrics>

#include <algorithm>

class TestBiorhythms : public QObject
{
    Q_OBJECT

private slots:
    // Qt platform plugins without window size hints, such as offscreen, print a propagateSizeHints
    // message when a window is shown; it is tolerated here.
    void initTestCase()
    {
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        AppConfig::instance()->load(getSettingsFileName());
    }

    // The value is 100 * sin(2 * pi * days / period). Seven days are a quarter of 28, hence 100,
    // and seven days before birth give -100; for a period of 23 the sine of 7 / 23 of a turn gives
    // 94.2261.
    void cycleValues_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("period");
        QTest::addColumn<double>("value");
        QTest::newRow("birthday, physical") << 0 << 23 << 0.0;
        QTest::newRow("birthday, intellectual") << 0 << 33 << 0.0;
        QTest::newRow("a week, emotional") << 7 << 28 << 100.0;
        QTest::newRow("a week, physical") << 7 << 23 << 94.2261;
        QTest::newRow("one physical period") << 23 << 23 << 0.0;
        QTest::newRow("a week before, emotional") << -7 << 28 << -100.0;
    }

    void cycleValues()
    {
        QFETCH(int, days);
        QFETCH(int, period);
        QFETCH(double, value);
        // An absolute tolerance is needed because the sine of a full turn is not exactly 0 in
        // floating point, and the expected values have four decimals at most.
        QVERIFY(qAbs(BiorhythmsForm::cycleValue(days, period) - value) < 1e-3);
    }

    // The number of months is also the step between labels, so a longer span shows fewer of them.
    // March to May has 31 + 30 + 31 = 92 days and names every third, 01 then 04; a full year steps
    // by 12, from 01 at index 0 to 13 at index 12.
    void spanAndLabels()
    {
        // Start after end: the span runs from the earlier month to the later one.
        const BiorhythmsForm::Span swapped = BiorhythmsForm::span(5, 3, 2024);
        QCOMPARE(swapped.first, QDate(2024, 3, 1));
        QCOMPARE(swapped.last, QDate(2024, 5, 31));
        QCOMPARE(swapped.months, 3);
        const QStringList three = BiorhythmsForm::dayLabels(swapped);
        QCOMPARE(three.size(), 92);
        QCOMPARE(three.mid(0, 4), QStringList({"01", "", "", "04"}));

        const BiorhythmsForm::Span february = BiorhythmsForm::span(2, 2, 2024);
        // A single month labels its last day too, and 2024 is a leap year.
        QCOMPARE(BiorhythmsForm::dayLabels(february).last(), QStringLiteral("29"));

        const QStringList year = BiorhythmsForm::dayLabels(BiorhythmsForm::span(1, 12, 2023));
        QCOMPARE(year.size(), 365);
        QCOMPARE(year.at(12), QStringLiteral("13"));
        QVERIFY(year.at(11).isEmpty());
    }

    // Where the day numbers would meet, the axis keeps every second, third, ... of them, from
    // the first day on; each names its own day, and with room all of the usual ones stay.
    void dayLabelsKeepApart_data()
    {
        QTest::addColumn<int>("firstMonth");
        QTest::addColumn<int>("lastMonth");
        QTest::addColumn<double>("markWidth");
        QTest::addRow("a month, wide") << 5 << 5 << 30.0;
        QTest::addRow("a month, narrow") << 5 << 5 << 6.0;
        QTest::addRow("a month, very narrow") << 5 << 5 << 1.5;
        QTest::addRow("three months, wide") << 3 << 5 << 12.0;
        QTest::addRow("three months, narrow") << 3 << 5 << 2.0;
        QTest::addRow("a year, a pixel a day") << 1 << 12 << 1.0;
        // At 0.1 pixel a day the whole month is about 3 pixels wide, less than one number needs,
        // so just the first label can stay.
        QTest::addRow("no room at all") << 5 << 5 << 0.1;
    }

    void dayLabelsKeepApart()
    {
        QFETCH(int, firstMonth);
        QFETCH(int, lastMonth);
        QFETCH(double, markWidth);
        const BiorhythmsForm::Span span = BiorhythmsForm::span(firstMonth, lastMonth, 2024);
        const QFontMetrics metrics(QGuiApplication::font());
        const QStringList usual = BiorhythmsForm::dayLabels(span);
        const QStringList drawn = BiorhythmsForm::fittingDayLabels(span, metrics, markWidth);
        QCOMPARE(drawn.size(), usual.size());
        QCOMPARE(drawn.first(), usual.first());
        const int widest = metrics.horizontalAdvance(QStringLiteral("00"));
        // The usual labels lie span.months marks apart. If that distance holds a two-digit number
        // and the gap, nothing may be dropped.
        const bool room = span.months * markWidth >= widest + BiorhythmsForm::LabelGap;
        // -1 means that no label has been met yet, so the first one has no distance to check.
        int previous = -1;
        for (int k = 0; k < drawn.size(); ++k) {
            if (drawn.at(k).isEmpty())
                continue;
            QCOMPARE(drawn.at(k), usual.at(k));
            if (previous >= 0)
                QVERIFY((k - previous) * markWidth >= widest + BiorhythmsForm::LabelGap);
            previous = k;
        }
        if (room)
            QCOMPARE(drawn, usual);
    }

    // Narrowed, a right-to-left form keeps its pickers' texts whole (the row goes on to a
    // second line) and day numbers under its chart.
    void narrowRightToLeftForm()
    {
        // A failed QVERIFY returns from the test at once, so the direction is put back by a
        // destructor; otherwise later tests would run right to left. It is set before the form is
        // built.
        struct RightToLeft
        {
            RightToLeft() { QApplication::setLayoutDirection(Qt::RightToLeft); }
            ~RightToLeft() { QApplication::setLayoutDirection(Qt::LeftToRight); }
        } direction;
        BiorhythmsForm form;
        form.startPicker()->setDate(QDate(2024, 5, 1));
        form.endPicker()->setDate(QDate(2024, 7, 1));
        form.setBirthday(QDate(1999, 5, 17));
        form.resize(300, 400);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.layoutDirection(), Qt::RightToLeft);
        for (DateComboWidget* picker :
            {form.birthdayPicker(), form.startPicker(), form.endPicker()}) {
            for (QWidget* button :
                {picker->dayButton(), picker->monthButton(), picker->yearButton()}) {
                if (!button->isVisible())
                    continue;
                // The layout may still be settling after the window is exposed, so the width is
                // polled and not read once.
                QTRY_VERIFY(button->width() >= button->sizeHint().width());
                QVERIFY(form.rect().contains(
                    QRect(button->mapTo(&form, QPoint(0, 0)), button->size())));
            }
        }
        // May to July has 92 days, so in a form 300 pixels wide a day gets little more than 3
        // pixels and most numbers must go. The axis is asked with the chart's real font and width
        // per day.
        const auto* days = dynamic_cast<const QPlotSymbolicAxis*>(form.chart()->getXAxis());
        QVERIFY(days);
        const QStringList drawn = days->drawnLabels(
            form.chart()->fontMetrics(), double(form.chart()->width()) / days->getMarksNumber());
        QVERIFY(std::count_if(drawn.cbegin(), drawn.cend(), [](const QString& label) {
            return !label.isEmpty();
        }) >= 3);
    }

    // The three curves exist only while a birthday is set; an invalid date removes them again but
    // leaves both axes. The pickers both stand on 1 February, yet the axis has 29 marks, since
    // whole months are shown.
    void chartNeedsABirthday()
    {
        BiorhythmsForm form;
        QCOMPARE(form.chart()->getPlotsNumber(), 0);
        form.startPicker()->setDate(QDate(2024, 2, 1));
        form.endPicker()->setDate(QDate(2024, 2, 1));
        form.setBirthday(QDate(1990, 5, 17));
        QCOMPARE(form.chart()->getPlotsNumber(), 3);
        const auto* days = dynamic_cast<const QPlotSymbolicAxis*>(form.chart()->getXAxis());
        QVERIFY(days);
        QCOMPARE(days->getMarksNumber(), 29);

        form.setBirthday(QDate());
        QCOMPARE(form.chart()->getPlotsNumber(), 0);
        QVERIFY(form.chart()->getXAxis());
        QVERIFY(form.chart()->getYAxis());
    }
};

GLIMORA_TEST_MAIN(TestBiorhythms)
#include "tst_biorhythms.moc"

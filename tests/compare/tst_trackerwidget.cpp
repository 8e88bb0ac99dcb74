/*
 * Drives the tracker widget against a fake service that is started once and refilled before each
 * test. Setting a card on the widget or a range on its model sends requests, so the tests store
 * the sessions first and wait for the answers before they count points per bucket or read axes,
 * curves and notes. The rules for buckets, axis labels, cycle values and the note on outside
 * sessions are static functions and are checked directly, without a widget.
 */
#include "../lists/liststestsupport.h"
#include "app/languagelocale.h"
#include "compare/experimentpropertymodel.h"
#include "compare/trackerwidget.h"
#include "lists/carditem.h"
#include "server/contentsource.h"
#include "widgets/datecombowidget.h"
#include "widgets/datefilterpopup.h"
#include "widgets/informationlabel.h"
#include "widgets/multicolumnpopup.h"
#include "widgets/multicolumnpopupbutton.h"
#include "widgets/overlaywidget.h"
#include "widgets/plotmultipointsarray.h"
#include "widgets/plotnumericaxis.h"
#include "widgets/plotpointsarray.h"
#include "widgets/plotsymbolicaxis.h"
#include "widgets/plotwidget.h"

#include "testsupport.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QPainter>
#include <QSignalSpy>
#include <QToolButton>

#include <cmath>
#include <numeric>

using namespace ListsTestSupport;

namespace {
const QString Energy = QStringLiteral("//*/params/common/Energy");
const QString Stress = QStringLiteral("//*/params/common/Stress");

// The short month names as the Arabic catalogue has them.
QHash<QString, QString> arabicMonths()
{
    // The two lists are paired by position, so both must run from January to December. The keys
    // carry the prefix under which the month names are translated.
    const QStringList source {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QStringList arabic {QStringLiteral("يناير"), QStringLiteral("فبراير"),
        QStringLiteral("مارس"), QStringLiteral("أبريل"), QStringLiteral("مايو"),
        QStringLiteral("يونيو"), QStringLiteral("يوليو"), QStringLiteral("أغسطس"),
        QStringLiteral("سبتمبر"), QStringLiteral("أكتوبر"), QStringLiteral("نوفمبر"),
        QStringLiteral("ديسمبر")};
    QHash<QString, QString> texts;
    for (int i = 0; i < source.size(); ++i)
        texts.insert(QStringLiteral("MonthNames/") + source.at(i), arabic.at(i));
    return texts;
}

// The chart's font as the program shows it.
QFont axisFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(9);
    return font;
}

// The buckets of the days from 2024-03-10 on and the labels the date axis draws for them
// over width pixels, in the chart's font, with English or Arabic month names.
struct AxisCase
{
    AxisCase(int days, int width, bool arabic)
    {
        // English takes an empty table instead of no translator. The language has to be in place
        // for both calls below, since the buckets' own labels already hold month names, and it is
        // taken out again so that later tests read English.
        TestSupport::TestLanguage language(arabic ? arabicMonths() : QHash<QString, QString>());
        QCoreApplication::installTranslator(&language);
        const QDate begin(2024, 3, 10);
        const QDate end = begin.addDays(days);
        buckets = TrackerWidget::buckets(begin, end);
        markWidth = double(width) / buckets.size();
        labels = TrackerWidget::axisLabels(begin, end, QFontMetrics(axisFont()), markWidth);
        QCoreApplication::removeTranslator(&language);
    }

    QVector<TrackerWidget::Bucket> buckets;
    double markWidth = 0;
    QStringList labels;
};

qint64 localTime(const QDate& day, int hour, int minute = 0)
{
    // The clock time is taken as local, as the bounds of the buckets are, so sessions and buckets
    // agree whatever the time zone of the machine.
    return QDateTime(day, QTime(hour, minute)).toSecsSinceEpoch();
}

// Only the id and the birthday are set: the id ties the card to the sessions stored for it, and a
// null date makes a card without a birthday.
QSharedPointer<CardItem> person(int id, const QDate& birthday)
{
    QSharedPointer<CardItem> card(new CardItem());
    card->setId(id);
    card->setBirthday(birthday);
    return card;
}

// The number of session points in each bucket.
QList<int> pointsPerBucket(const TrackerWidget& tracker)
{
    QList<int> counts;
    // The plot keeps one group for each bucket, empty ones included, so a position in the result
    // is the index of the bucket.
    for (const PlotMultiPointsValue& group : tracker.valuesPlot()->groups)
        counts << group.values.size();
    return counts;
}

// Waits for the model's values, not for the separate question about all of a card's sessions. It
// returns at once when nothing is loading, so the step that starts the request must come first;
// false means that the time ran out.
bool settled(const TrackerWidget& tracker)
{
    return QTest::qWaitFor(
        [&tracker] { return !tracker.model()->loading(); }, TestSupport::PatienceMs);
}
} // namespace

class TestTrackerWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(start(m_service)); }

    // The lists are cleared before the card is added, or it would be dropped with them. Emptying
    // the request log lets a test count from zero, and the cache file has to go so that no test
    // starts from what an earlier one left there.
    void init()
    {
        FakeLists& lists = m_service.lists();
        lists.clear();
        m_ann = lists.addCard("Ann Berg", 1, QDate(1990, 1, 1));
        m_service.clearRequests();
        QFile::remove(ExperimentPropertyModel::cacheFileFor(QLatin1String(Login)));
    }

    void cleanupTestCase() { stop(); }

    // The end day is included, so an end 31 days after the begin makes 32 buckets. A single day is
    // split into hours and 32 days carry their day numbers; with 33 days the first labels are
    // empty and the month's name stands on the 15th.
    void buckets_data()
    {
        QTest::addColumn<QDate>("end");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("firstLabels");
        QTest::addColumn<QString>("label15");
        const QDate begin(2024, 1, 1);
        QTest::newRow("one day in hours")
            << begin << 24 << QStringList {"00:00", "01:00", "02:00"} << "15:00";
        QTest::newRow("31 days after the begin")
            << begin.addDays(31) << 32 << QStringList {"01", "02", "03"} << "15";
        QTest::newRow("32 days after the begin")
            << begin.addDays(32) << 33 << QStringList {"", "", ""} << "Jan";
    }

    void buckets()
    {
        QFETCH(QDate, end);
        QFETCH(int, count);
        QFETCH(QStringList, firstLabels);
        QFETCH(QString, label15);
        const QDate begin(2024, 1, 1);
        const QVector<TrackerWidget::Bucket> all = TrackerWidget::buckets(begin, end);
        QCOMPARE(all.size(), count);
        QStringList labels;
        for (int i = 0; i < 3; ++i)
            labels << all.at(i).label;
        QCOMPARE(labels, firstLabels);
        // Hours count from 0, so 15:00 is at index 15; days count from 1, so 15 January is at
        // index 14. The count of 24 tells the two cases apart.
        QCOMPARE(all.at(15 - (count == 24 ? 0 : 1)).label, label15);
        // Buckets follow each other without gap or overlap.
        for (int i = 1; i < all.size(); ++i)
            QCOMPARE(all.at(i).from, all.at(i - 1).to);
        QCOMPARE(all.first().from, QDateTime(begin, QTime(0, 0)));
        QCOMPARE(all.last().to, QDateTime(end.addDays(1), QTime(0, 0)));
    }

    void axisLabelsNeverMeet_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("arabic");
        // The number is the distance from the first day to the last, one less than the days shown:
        // 31 stands for 32 days. The widths start far below what the labels need, as a day in 90
        // pixels leaves 3.75 for each hour.
        const QVector<QPair<const char*, int>> ranges {{"a day", 0}, {"32 days", 31},
            {"33 days", 32}, {"a year", 365}, {"2.5 years", 913}, {"10 years", 3652}};
        for (bool arabic : {false, true}) {
            for (const auto& range : ranges) {
                for (int width : {90, 300, 560, 760, 1100, 1800})
                    QTest::addRow("%s, %d px, %s", range.first, width, arabic ? "ar" : "en")
                        << range.second << width << arabic;
            }
        }
    }

    // The labels the axis draws, centred on their marks as the chart draws them, stand apart
    // and in the order of their days: each names its own bucket's hour, day, month or year.
    void axisLabelsNeverMeet()
    {
        QFETCH(int, days);
        QFETCH(int, width);
        QFETCH(bool, arabic);
        const AxisCase axis(days, width, arabic);
        const QVector<TrackerWidget::Bucket>& all = axis.buckets;
        const QStringList& labels = axis.labels;
        const double markWidth = axis.markWidth;
        const QFontMetrics metrics(axisFont());
        QCOMPARE(labels.size(), all.size());
        // Far to the left of anything drawn, so that the first label passes even where it reaches
        // past the start of the axis.
        double previousRight = -1e9;
        int shown = 0;
        for (int i = 0; i < labels.size(); ++i) {
            const QString label = labels.at(i);
            if (label.isEmpty())
                continue;
            ++shown;
            const QDate day = all.at(i).day;
            // 1 July may carry its year in place of the bucket's own label. Any other text that
            // differs from the bucket's label fails, since it would name the wrong time for its
            // mark.
            const bool ownYear = day.isValid() && day.month() == 7 && day.day() == 1
                && label == QString::number(day.year());
            QVERIFY2(label == all.at(i).label || ownYear, qPrintable(label));
            const int labelWidth = metrics.size(Qt::TextSingleLine, label).width();
            // A mark stands in the middle of its bucket, hence the half. With 24 hours over 1000
            // pixels the mark of index 1 is at 62.5; a label 30 wide would run from 47.5 to 77.5,
            // and the next could start only at 77.5 plus the gap.
            const double left = (i + 0.5) * markWidth - labelWidth / 2.0;
            QVERIFY2(left >= previousRight + TrackerWidget::AxisLabelGap,
                qPrintable(QString("%1 at %2").arg(label).arg(i)));
            previousRight = left + labelWidth;
        }
        // Always some label, and at least two wherever the range has two and they fit.
        const bool twoInRange = days <= 31 || days >= 62;
        // The row of 33 days runs from 10 March to 11 April and holds only one 15th, the day that
        // carries the month's name, so one label is enough there. One is also enough below 300
        // pixels.
        QVERIFY(shown >= (width >= 300 && twoInRange ? 2 : 1));
    }

    // A year over 760 pixels gives a day only about 2.1 pixels but a month about 63, and it is the
    // month names that have to fit. The 40 days get 14 pixels each.
    void axisKeepsLabelsThatFit_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("arabic");
        QTest::newRow("a day") << 0 << 1000 << false;
        QTest::newRow("32 days") << 31 << 700 << false;
        QTest::newRow("a year") << 365 << 760 << false;
        QTest::newRow("a year, ar") << 365 << 760 << true;
        QTest::newRow("40 days, ar") << 39 << 560 << true;
    }

    // Where every label fits, the axis draws the buckets' own labels.
    void axisKeepsLabelsThatFit()
    {
        QFETCH(int, days);
        QFETCH(int, width);
        QFETCH(bool, arabic);
        const AxisCase axis(days, width, arabic);
        QStringList expected;
        for (const TrackerWidget::Bucket& bucket : axis.buckets)
            expected << bucket.label;
        QCOMPARE(axis.labels, expected);
    }

    // 7 of 28 days is a quarter turn, where the sine is 1 and the point (1 + 1) x 50 = 100; 21
    // days is three quarters, which gives 0. Days before the birthday are negative and run the
    // same curve backwards, so -7 gives the same point as 21.
    void cyclePoints_data()
    {
        QTest::addColumn<qint64>("days");
        QTest::addColumn<int>("period");
        QTest::addColumn<double>("point");
        // (sin(2 pi days / period) + 1) x span / 2 over a span of 100.
        QTest::newRow("birthday") << qint64(0) << 23 << 50.0;
        QTest::newRow("emotional peak") << qint64(7) << 28 << 100.0;
        QTest::newRow("emotional low") << qint64(21) << 28 << 0.0;
        QTest::newRow("intellectual day 5")
            << qint64(5) << 33 << (std::sin(2 * M_PI * 5 / 33) + 1) * 50;
        QTest::newRow("before the birthday") << qint64(-7) << 28 << 0.0;
    }

    void cyclePoints()
    {
        QFETCH(qint64, days);
        QFETCH(int, period);
        QFETCH(double, point);
        QVERIFY(qAbs(TrackerWidget::cyclePoint(days, period, 100) - point) < 1e-9);
    }

    // The range reads as the session times of the lists and tool tips do, in every language;
    // the birthday offers no year after this one.
    void startsOnToday_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("de") << "de";
        QTest::newRow("ar") << "ar";
    }

    void startsOnToday()
    {
        QFETCH(QString, language);
        const QLocale before;
        // The locale is changed only while the widget is built and put back before the first
        // comparison: a failed QCOMPARE leaves the function at once and would otherwise pass the
        // changed default on to later tests.
        QLocale::setDefault(LanguageLocale::forLanguage(language));
        TrackerWidget tracker;
        QLocale::setDefault(before);
        const QDate today = QDate::currentDate();
        QCOMPARE(tracker.model()->dateBegin(), today);
        QCOMPARE(tracker.model()->dateEnd(), today);
        QCOMPARE(tracker.dateBeginButton()->text(), today.toString(QStringLiteral("yyyy-MM-dd")));
        QCOMPARE(tracker.dateEndButton()->text(), today.toString(QStringLiteral("yyyy-MM-dd")));
        const DateComboWidget* birthday = nullptr;
        // The pickers for the range have a filter popup as their parent; the one that has none is
        // the birthday's.
        for (const DateComboWidget* picker : tracker.findChildren<DateComboWidget*>()) {
            if (!qobject_cast<DatefilterPopup*>(picker->parent()))
                birthday = picker;
        }
        QVERIFY(birthday);
        QCOMPARE(birthday->yearButton()->popup()->values().first(), QString::number(today.year()));
        QCOMPARE(tracker.model()->propertyNameCount(), 2);
        QCOMPARE(m_service.requests().size(), 0);
    }

    // Some sessions lie on a border: 10:00 sharp belongs to the bucket it opens, and midnight of 6
    // March to the next day, so hour 23 stays empty. The session at 12:00 has no Energy value and
    // gives no point while Energy is shown.
    void sessionsFallIntoTheirBuckets()
    {
        const QDate day(2024, 3, 5);
        FakeLists& lists = m_service.lists();
        const int morning
            = lists.addSession(m_ann, 2, localTime(day, 9, 15), 0, "<body>calm</body>");
        const int twice = lists.addSession(m_ann, 4, localTime(day, 9, 45));
        const int onTheHour = lists.addSession(m_ann, 2, localTime(day, 10));
        const int nextDay = lists.addSession(m_ann, 2, localTime(day.addDays(1), 0));
        const int stressOnly = lists.addSession(m_ann, 4, localTime(day, 12));
        lists.setSessionParams(morning, {{Energy, 44.5}, {Stress, 2.5}});
        lists.setSessionParams(twice, {{Energy, 61.0}, {Stress, 7.0}});
        lists.setSessionParams(onTheHour, {{Energy, "high"}});
        lists.setSessionParams(nextDay, {{Energy, 30.0}});
        lists.setSessionParams(stressOnly, {{Stress, 5.0}});

        TrackerWidget tracker;
        tracker.setCard(person(m_ann, QDate(1990, 1, 1)));
        tracker.model()->setDateRange(day, day);
        QVERIFY(settled(tracker));
        QList<int> expected;
        for (int hour = 0; hour < 24; ++hour)
            expected << (hour == 9 ? 2 : hour == 10 ? 1 : 0);
        QCOMPARE(pointsPerBucket(tracker), expected);
        // A reference into the plot's own groups, so its points are read here and for the tool tip
        // before the change of parameter fills the groups anew.
        const PlotMultiPointsValue& nine = tracker.valuesPlot()->groups.at(9);
        QCOMPARE(nine.values.at(0).value, 44.5);
        QCOMPARE(nine.values.at(1).value, 61.0);
        // A value that is no number counts as 0.
        QCOMPARE(tracker.valuesPlot()->groups.at(10).values.at(0).value, 0.0);
        // No cycles on a single day, nor in the legend.
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(tracker.cyclePlot(c)->getPointsNumber(), 0);
            QVERIFY(!tracker.cyclePlot(c)->showInLegend);
        }
        QCOMPARE(tracker.xAxis()->getMarkLabels().first(), QString("00:00"));
        QVERIFY(tracker.xAxis()->needToShowGridLines());
        QCOMPARE(tracker.yAxis()->getStart(), 0.0);
        QCOMPARE(tracker.yAxis()->getEnd(), 100.0);
        QCOMPARE(tracker.valuesPlot()->getColor(), QColor(0xd3, 0x11, 0x45));
        const QString tip = tracker.pointToolTip(nine.values.at(0));
        QVERIFY(tip.contains("Energy: 44.50<br><br>calm"));
        QVERIFY(tip.contains(formatExpTimes(quint32(localTime(day, 9, 15)), 0, false)));

        // Stress: other zones and colour, from the rows already there.
        m_service.clearRequests();
        tracker.parameterBox()->setCurrentIndex(1);
        QCOMPARE(m_service.requests().size(), 0);
        // The 10:00 session has no Stress value and the 12:00 one has. Both sessions in bucket 9
        // hold both parameters, so its count stays at 2.
        expected[10] = 0;
        expected[12] = 1;
        QCOMPARE(pointsPerBucket(tracker), expected);
        QCOMPARE(tracker.yAxis()->getEnd(), 10.0);
        QCOMPARE(tracker.yAxis()->zones.size(), 8);
        QCOMPARE(tracker.valuesPlot()->getColor(), QColor(0x00, 0x46, 0x93));
        QCOMPARE(tracker.valuesPlot()->getName(), QString("Stress"));
    }

    void daysAndCycles()
    {
        const QDate begin(2024, 3, 1);
        FakeLists& lists = m_service.lists();
        lists.setSessionParams(
            lists.addSession(m_ann, 2, localTime(begin.addDays(3), 8)), {{Energy, 50.0}});
        lists.setSessionParams(
            lists.addSession(m_ann, 2, localTime(begin.addDays(3), 23)), {{Energy, 55.0}});
        TrackerWidget tracker;
        tracker.setCard(person(m_ann, QDate(1990, 1, 1)));
        tracker.model()->setDateRange(begin, begin.addDays(9));
        QVERIFY(settled(tracker));
        // Both sessions fall on 4 March, index 3 counted from 1 March, and share its bucket
        // although 15 hours lie between them.
        QCOMPARE(pointsPerBucket(tracker), (QList<int> {0, 0, 0, 2, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(tracker.cyclePlot(0)->getPen().color(), QColor(0xe8, 0x7d, 0x1d));
        // This is 12478 days. With a period of 23 that is 542 full turns and 12 days, so the first
        // curve begins at (sin(2 pi x 12 / 23) + 1) x 50, about 43.2.
        const qint64 days = QDate(1990, 1, 1).daysTo(begin);
        const int periods[] = {23, 28, 33};
        for (int c = 0; c < 3; ++c) {
            const QPlotPointsArray* cycle = tracker.cyclePlot(c);
            QCOMPARE(cycle->getPointsNumber(), 10);
            QVERIFY(cycle->showInLegend);
            for (int d = 0; d < 10; ++d) {
                const double expected
                    = (std::sin(2 * M_PI * double(days + d) / periods[c]) + 1) * 50;
                QVERIFY(qAbs(cycle->points.at(d).value - expected) < 1e-9);
            }
        }
        // An incomplete birthday draws no cycles but keeps the sessions.
        tracker.birthdayEdit()->setDate(QDate());
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(tracker.cyclePlot(c)->getPointsNumber(), 0);
            QVERIFY(!tracker.cyclePlot(c)->showInLegend);
        }
        QCOMPARE(pointsPerBucket(tracker).at(3), 2);
        // A card without a birthday likewise.
        tracker.setCard(person(m_ann, QDate()));
        QCOMPARE(tracker.cyclePlot(0)->getPointsNumber(), 0);
    }

    // A session at either end of the range and at either end of the value scale (today's in a
    // range that ends today) shows its whole marker inside the chart's frame.
    void everyPointShowsWhole_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        const QDate today = QDate::currentDate();
        // A year is the most a card opens by itself. A first session any earlier would fall
        // outside the range and leave the first bucket without its point.
        QTest::addRow("a year up to today") << today.addYears(-1) << today;
        QTest::addRow("one day") << today << today;
    }

    void everyPointShowsWhole()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        FakeLists& lists = m_service.lists();
        lists.setSessionParams(
            lists.addSession(m_ann, 2, localTime(first, 0, 10)), {{Energy, 100.0}});
        lists.setSessionParams(
            lists.addSession(m_ann, 2, localTime(last, 23, 50)), {{Energy, 0.0}});
        TrackerWidget tracker;
        // The spy is attached before the card is set, so that the answer cannot come unseen. The
        // search is kept to direct children, so a source that belongs to a nested object is not
        // picked.
        QSignalSpy answered(
            tracker.findChild<ContentSource*>(QString(), Qt::FindDirectChildrenOnly),
            &ContentSource::ready);
        tracker.setCard(person(m_ann, QDate(1990, 1, 1)));
        QVERIFY(answered.wait(TestSupport::PatienceMs));
        QCOMPARE(tracker.model()->dateBegin(), first);
        QCOMPARE(tracker.model()->dateEnd(), last);
        // The answer about the card's sessions sets the range, and the values for that range are a
        // request of their own, so this second wait is needed before the points are read.
        QVERIFY(settled(tracker));
        QVERIFY(tracker.outsideLabel()->isHidden());
        QCOMPARE(tracker.yAxis()->getStart(), 0.0);
        QCOMPARE(tracker.yAxis()->getEnd(), 100.0);
        // Held by reference because the marker rectangles are filled in by the painting below; a
        // copy taken here would keep the old ones. For the same reason each size is painted before
        // its points are read.
        const QVector<PlotMultiPointsValue>& groups = tracker.valuesPlot()->groups;
        QCOMPARE(groups.constFirst().values.size(), 1);
        QCOMPARE(groups.constLast().values.size(), 1);
        for (const QSize& size : {QSize(900, 500), QSize(600, 360)}) {
            QImage image(size, QImage::Format_RGB32);
            QPainter painter(&image);
            tracker.plotWidget()->paintTo(painter, image.rect(), false);
            // Inside the frame's lines; an outline reaches one pixel past its rectangle.
            const QRect inside = tracker.plotWidget()->getPlotArea().adjusted(1, 1, -1, -1);
            for (const PlotMultiPointsValue& group : groups) {
                for (const PlotValue& point : group.values) {
                    QVERIFY(!point.rect.isEmpty());
                    QVERIFY2(inside.contains(point.rect.adjusted(0, 0, 1, 1)),
                        qPrintable(
                            QStringLiteral("%1,%2").arg(point.rect.right()).arg(inside.right())));
                }
            }
        }
    }

    // A card opens the range from the day of its first session to the day of its last (at
    // most a year), so its sessions show; sessions outside the range are named above the chart,
    // which offers to show them all. Once the user chose a range, cards keep it; a card
    // without sessions keeps the range.
    void opensOnThePersonsSessions()
    {
        FakeLists& lists = m_service.lists();
        const QDate first(2024, 3, 5);
        const QDate last(2024, 4, 20);
        // Added out of date order, the latest first and the earliest last, so the range has to
        // come from the dates and not from the order of adding.
        lists.setSessionParams(lists.addSession(m_ann, 2, localTime(last, 18)), {{Energy, 50.0}});
        lists.setSessionParams(lists.addSession(m_ann, 4, localTime(first, 9)), {{Energy, 40.0}});
        lists.setSessionParams(
            lists.addSession(m_ann, 2, localTime(QDate(2021, 1, 10), 9)), {{Energy, 20.0}});

        TrackerWidget tracker;
        tracker.setCard(person(m_ann, QDate(1990, 1, 1)));
        // The sessions span more than three years, so the begin is cut to one year before the last
        // of them, 2023-04-20.
        QTRY_COMPARE(tracker.model()->dateBegin(), last.addYears(-1));
        QCOMPARE(tracker.model()->dateEnd(), last);
        QVERIFY(settled(tracker));
        const QList<int> points = pointsPerBucket(tracker);
        QCOMPARE(std::accumulate(points.cbegin(), points.cend(), 0), 2);
        // 5 March 2024 is 320 days after 20 April 2023, so its session has to be in the bucket
        // with index 320.
        QCOMPARE(points.at(int(last.addYears(-1).daysTo(first))), 1);
        QCOMPARE(points.last(), 1);
        // Over a range this long the curves run faint behind the points.
        for (int c = 0; c < 3; ++c)
            QVERIFY(tracker.cyclePlot(c)->getPen().color().alpha() < 128);
        QCOMPARE(tracker.valuesPlot()->getPen().color().alpha(), 255);
        // The session of 2021 lies outside: the note names its day, none of the range's, and
        // its link shows them all.
        QVERIFY(tracker.outsideLabel()->isVisibleTo(&tracker));
        QVERIFY(tracker.outsideLabel()->text().contains("2021-01-10"));
        QVERIFY(!tracker.outsideLabel()->text().contains("2024-04-20"));
        // Following the link counts as the user's own choice of a range, which is why the range
        // may now be longer than a year.
        emit tracker.outsideLabel()->linkActivated("#all");
        QCOMPARE(tracker.model()->dateBegin(), QDate(2021, 1, 10));
        QCOMPARE(tracker.model()->dateEnd(), last);
        QVERIFY(tracker.rangeChosen());
        QVERIFY(tracker.outsideLabel()->isHidden());
        QVERIFY(settled(tracker));
        const QList<int> all = pointsPerBucket(tracker);
        QCOMPARE(std::accumulate(all.cbegin(), all.cend(), 0), 3);
    }

    // The note names the sessions outside the range alone: how many lie before it and after
    // it, and on which days, never a day the range shows.
    void outsideNote_data()
    {
        // Both ends belong to the range: the session of 2024-03-05 is not outside a range that
        // begins on that day, but lies after one that ends on 2024-03-04. One session outside
        // reads "on", several read "from" and "to", and none gives an empty note.
        QTest::addColumn<QDate>("begin");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("note");
        QTest::addRow("before") << QDate(2024, 3, 5) << QDate(2026, 12, 25)
                                << "Sessions before this range: 2, from 2021-01-10 to 2022-06-01.";
        QTest::addRow("one day before") << QDate(2022, 1, 1) << QDate(2026, 12, 25)
                                        << "Sessions before this range: 1, on 2021-01-10.";
        QTest::addRow("after") << QDate(2021, 1, 10) << QDate(2024, 3, 4)
                               << "Sessions after this range: 3, from 2024-03-05 to 2026-12-25.";
        QTest::addRow("both") << QDate(2022, 1, 1) << QDate(2024, 3, 31)
                              << "Sessions before this range: 1, on 2021-01-10. Sessions after "
                                 "this range: 2, from 2024-04-20 to 2026-12-25.";
        QTest::addRow("none") << QDate(2021, 1, 10) << QDate(2026, 12, 25) << QString();
        QTest::addRow("every session before")
            << QDate(2027, 1, 1) << QDate(2027, 1, 1)
            << "Sessions before this range: 5, from 2021-01-10 to 2026-12-25.";
    }

    void outsideNote()
    {
        QFETCH(QDate, begin);
        QFETCH(QDate, end);
        QFETCH(QString, note);
        const QVector<QDate> days {QDate(2021, 1, 10), QDate(2022, 6, 1), QDate(2024, 3, 5),
            QDate(2024, 4, 20), QDate(2026, 12, 25)};
        // U+2066 and U+2069 open and close a left-to-right isolate, which keeps the parts of a
        // date in order within right-to-left text. The expected notes are written without them.
        QString shown = TrackerWidget::outsideNote(days, begin, end);
        // The days' direction marks aside.
        shown.remove(QChar(0x2066)).remove(QChar(0x2069));
        QCOMPARE(shown, note);
    }

    void cardsKeepAChosenRange()
    {
        FakeLists& lists = m_service.lists();
        lists.setSessionParams(
            lists.addSession(m_ann, 2, localTime(QDate(2024, 4, 20), 18)), {{Energy, 50.0}});
        lists.setSessionParams(
            lists.addSession(m_ann, 2, localTime(QDate(2021, 1, 10), 9)), {{Energy, 20.0}});
        const int bo = lists.addCard("Bo Lind", 0, QDate(1985, 6, 1));
        const int cy = lists.addCard("Cy Moor", 0, QDate(1970, 2, 2));
        lists.setSessionParams(
            lists.addSession(bo, 2, localTime(QDate(2023, 1, 10), 12)), {{Energy, 30.0}});
        TrackerWidget tracker;

        // One session: its day, hour by hour, with nothing outside.
        tracker.setCard(person(bo, QDate(1985, 6, 1)));
        QTRY_COMPARE(tracker.model()->dateBegin(), QDate(2023, 1, 10));
        QCOMPARE(tracker.model()->dateEnd(), QDate(2023, 1, 10));
        QVERIFY(tracker.outsideLabel()->isHidden());
        // No sessions: the range stays once the answer is there.
        QSignalSpy answered(
            tracker.findChild<ContentSource*>(QString(), Qt::FindDirectChildrenOnly),
            &ContentSource::ready);
        tracker.setCard(person(cy, QDate(1970, 2, 2)));
        // Without this wait the check below would prove nothing, because the range is bound to be
        // the old one until the answer has been handled.
        QVERIFY(answered.wait(TestSupport::PatienceMs));
        QCOMPARE(tracker.model()->dateBegin(), QDate(2023, 1, 10));

        // The user's range stays whatever card follows.
        auto* popup = tracker.findChildren<DatefilterPopup*>().first();
        // Sent as the popup sends it when the user picks a day. The test does not assume which end
        // of the range moves: it reads the resulting pair back and compares with that later.
        emit popup->applyFilter(2022, 12, 1);
        QVERIFY(tracker.rangeChosen());
        const QPair<QDate, QDate> chosen {tracker.model()->dateBegin(), tracker.model()->dateEnd()};
        // Counts the requests that carry no day filter, which are those about all of a card's
        // sessions; a missing parameter reads as empty too. Earlier cards have asked as well, so
        // only the growth of this count says anything about the next card.
        const auto spanQuestions = [this] {
            int asked = 0;
            for (const FakeRequest& request : m_service.calls(QStringLiteral("exp_getExpList")))
                asked += request.params.value(QStringLiteral("ymdfilter")).toString().isEmpty();
            return asked;
        };
        const int asked = spanQuestions();
        tracker.setCard(person(m_ann, QDate(1990, 1, 1)));
        QVERIFY(settled(tracker));
        // Asked all the same, for the note on the sessions outside the range.
        QTRY_COMPARE(spanQuestions(), asked + 1);
        // The note comes with the answer, hence the retries. The tracker itself is not shown in
        // this test, so isVisible() would be false throughout; isVisibleTo() tells whether the
        // label would appear together with it.
        QTRY_VERIFY(tracker.outsideLabel()->isVisibleTo(&tracker));
        QCOMPARE(qMakePair(tracker.model()->dateBegin(), tracker.model()->dateEnd()), chosen);
        // A card without sessions has none outside.
        tracker.setCard(person(cy, QDate(1970, 2, 2)));
        // Checked without a wait: the note of the former card has to go as soon as the card
        // changes, not when the new answer arrives.
        QVERIFY(tracker.outsideLabel()->isHidden());
    }

    void failureShowsAndClears()
    {
        TrackerWidget tracker;
        // A card asks for its sessions' span and for the values, in either order on two
        // connections: both are refused.
        for (int call = 0; call < 2; ++call)
            m_service.addReply(
                "exp_getExpList", FakeReply::ofResult(QJsonObject {{"errorcode", 4}}));
        tracker.setCard(person(m_ann, QDate(1990, 1, 1)));
        QVERIFY(!tracker.loadingOverlay()->isHidden());
        QVERIFY(settled(tracker));
        QVERIFY(tracker.loadingOverlay()->isHidden());
        QVERIFY(!tracker.errorLabel()->isHidden());
        QCOMPARE(tracker.errorLabel()->text(), QString("Invalid return value."));
        // A new end day makes the model ask again. Both prepared refusals are used up by then, so
        // this request is answered normally and clears the message, even though the card has no
        // sessions.
        tracker.model()->setDateEnd(QDate::currentDate().addDays(1));
        QVERIFY(settled(tracker));
        QVERIFY(tracker.errorLabel()->isHidden());
    }

private:
    FakeService m_service;
    // The id of the card that init() adds, set anew before each test.
    int m_ann = 0;
};

GLIMORA_TEST_MAIN(TestTrackerWidget)
#include "tst_trackerwidget.moc"

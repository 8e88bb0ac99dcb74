/*
 * Exercises the statistics window, its report, the grid layout and the activity colours with Qt
 * Test. Synthetic series text is put into a DataFile and loaded into a MultiPlotWidget; from there
 * it goes either into a MonStatwindow through loadFrom, or into StatisticsReport::paint, which
 * draws onto an ImagePagedDevice and fills a StringTable in the same pass. Expected page counts,
 * columns and headings follow from the number of points and the positions of the labels. Two of
 * the tests switch the application's default locale, and one also the layout direction and a
 * translator; they put them back before their first check, because a failing check leaves the
 * function at once.
 */
#include "timeseries/monstatwindow.h"

#include "app/appconfig.h"
#include "app/colortable.h"
#include "app/csvfile.h"
#include "app/languagelocale.h"
#include "document/datafile.h"
#include "reports/imagepageddevice.h"
#include "timeseries/multiplotwidget.h"
#include "timeseries/statisticsreport.h"
#include "widgets/lineplot.h"
#include "widgets/lineplot_p.h"
#include "widgets/plothistogram.h"
#include "widgets/plotmapping.h"
#include "widgets/plotwidget.h"
#include "widgets/plotwidget_p.h"

#include "modalwatcher.h"
#include "paintedtexts.h"
#include "testsupport.h"

#include <QAction>
#include <QFontMetrics>
#include <QInputDialog>
#include <QPicture>
#include <QScrollBar>
#include <QWindow>

#include <memory>

namespace {
// The writing side, setSaveData, and the reading side, load, have to use the same path, or load
// finds no series.
const QString Path = QStringLiteral("plotdata");

// Gives count points one second apart, with whole-number offsets of 0 to 22 above start. Since 37
// and 23 share no factor, the offsets run through all 23 values before repeating: 0, 14, 5, 19 and
// so on. The series therefore varies within short segments too, yet is the same in each run.
QString seriesText(int count, double start, int firstTime = 1700000000)
{
    LineDataSet set;
    for (int i = 0; i < count; ++i)
        set.addValue(start + (i * 37) % 23, firstTime + i);
    return set.toString();
}

// A loaded series of count points labelled at the given points.
void loadSeries(
    MultiPlotWidget& plots, int count, const QVector<int>& labels, const QString& name = "s1")
{
    DataFile file;
    file.setSaveData(Path, "plots", seriesText(count, 1000));
    file.setSaveData(Path, "plote", seriesText(count, 40));
    file.setSaveData(Path, "plotm", seriesText(count, 20)); // the meditation's stored entropy
    // On failure QVERIFY returns from this helper and not from the test that called it; the test
    // then goes on with plots that have no labels.
    QVERIFY(plots.load(&file, Path, name));
    for (int index : labels)
        plots.addLabel(QString("L%1").arg(index), index);
}

// Looks the action up by object name. findChild gives null for an unknown name, so the names used
// in the tests must match those set in the window.
QAction* action(MonStatwindow& window, const char* name)
{
    return window.findChild<QAction*>(QString::fromLatin1(name));
}
} // namespace

class TestStatisticsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registered before the first window is shown, since showing one is what can bring the
        // message up.
        TestSupport::tolerateMessage(QRegularExpression("propagateSizeHints"));
        AppConfig::instance()->load(TestSupport::homePath() + "/config.ini");
    }

    // Calculate follows the number of labels: off with the one at 10, on with 10 and 20, off again
    // once 10 is removed. The window works on its own copy of the source's plots.
    void labelsEnableCalculate()
    {
        MultiPlotWidget source;
        loadSeries(source, 50, {10});
        source.setVisibleAll(false, true);
        // Leaves plot 3 as the one visible plot of the source, so that the checks on plots 3 and 0
        // below show that loadFrom takes the visibility over.
        source.setVisiblePlot(3, true, true);
        MonStatwindow window;
        window.setSubject("2024-03-08 10_00");
        window.loadFrom(&source);
        window.show();
        // The title shown ends with its subject, and with the mark of changed labels.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Reads the title of the native window, where Qt has already resolved the modified mark.
        // windowHandle() is null until the native window exists, hence the wait for exposure
        // before it.
        QCOMPARE(window.windowHandle()->title(), QString("Statistics - 2024-03-08 10_00"));
        QVERIFY(!action(window, "actionCalculate")->isEnabled());
        QVERIFY(window.multiPlot->plotAt(3)->plot->isVisible());
        QVERIFY(!window.multiPlot->plotAt(0)->plot->isVisible());

        // A cancelled input changes nothing.
        whenModal<QInputDialog>([](QInputDialog* input) { input->reject(); });
        // The input dialog is opened and answered within this call, so its handler has to be
        // registered beforehand. The checks after the call rely on the dialog being closed again.
        window.rightClicked(20);
        QVERIFY(!window.isWindowModified());

        whenModal<QInputDialog>([](QInputDialog* input) {
            QCOMPARE(input->labelText(), QString("Please enter label"));
            // The semicolon is there to be replaced: the label is stored as "second,", as the
            // check on the label text below expects.
            input->setTextValue("second;");
            input->accept();
        });
        window.rightClicked(20);
        QVERIFY(window.isWindowModified());
        QCOMPARE(window.windowHandle()->title(), QString("Statistics - 2024-03-08 10_00*"));
        QVERIFY(action(window, "actionCalculate")->isEnabled());
        // Plot 0 is hidden here, so this also shows that a label reaches plots that are not on
        // view.
        QCOMPARE(window.multiPlot->plotAt(0)->plot->getLabelFromSelected(20), QString("second,"));
        QCOMPARE(source.plotAt(0)->plot->getLabelFromSelected(20), QString()); // a copy

        whenModal<QInputDialog>([](QInputDialog* input) {
            QCOMPARE(input->textValue(), QString("L10"));
            // Accepting an empty text on a point that has a label removes the label, unlike
            // rejecting the dialog, which leaves everything as it was.
            input->setTextValue("");
            input->accept();
        });
        window.rightClicked(10);
        QVERIFY(!action(window, "actionCalculate")->isEnabled());

        // The label at point 20 is still there, so the count really has something to fall from.
        window.clearLabels();
        QCOMPARE(window.multiPlot->getNumLabelsFromSelected(), 0);
        QCOMPARE(window.plainTitle(), QString("Statistics - 2024-03-08 10_00"));
    }

    void shorterSeriesArePaddedWithMissingPoints()
    {
        MultiPlotWidget source;
        loadSeries(source, 30, {});
        // Takes the last ten of the 30 points away from plot 1 alone, leaving 0 to 19, while the
        // other plots keep their full length. loadFrom then has to even out the lengths.
        source.plotAt(1)->plot->getDataSet(0)->deletePoints(20, 29);
        MonStatwindow window;
        window.loadFrom(&source);
        const QVector<LinePlotValue>& intensity
            = *window.multiPlot->plotAt(1)->plot->getValuesArray(0);
        QCOMPARE(intensity.size(), 30);
        QVERIFY(intensity.at(25).isMissing());
        // The padding carries the one-second spacing on from the last real point: index 25 lies
        // six steps after index 19, so its time is six seconds later.
        QCOMPARE(intensity.at(25).time, intensity.at(19).time + 6);
    }

    // The time axes end at the series' last point at every window size, not at the window's
    // edge, as if time went on there.
    void timeAxisEndsWithTheSeries_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addRow("1280 x 720") << QSize(1280, 720);
        QTest::addRow("1024 x 600") << QSize(1024, 600);
    }

    void timeAxisEndsWithTheSeries()
    {
        QFETCH(QSize, size);
        MultiPlotWidget source;
        loadSeries(source, 60, {});
        MonStatwindow window;
        window.loadFrom(&source);
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Counts the charts that were really examined. Without it, a window with its charts hidden
        // would skip the whole loop and pass.
        int checked = 0;
        for (int k = 0; k < window.multiPlot->plotCount(); ++k) {
            LinePlotWidget* chart = window.multiPlot->plotAt(k)->plot;
            if (!chart->isVisible())
                continue;
            (void)chart->grab();
            // The grab just before renders the chart, so the geometry read here belongs to the
            // present window size and not to an earlier layout.
            const LinePlotWidgetPrivate* d = chart->d();
            const QVector<LinePlotValue>& points = *chart->getValuesArray(0);
            // Room is left on the right: the axis ends before the plot's edge, at the column of
            // the last point, whose time it reads.
            QVERIFY(d->axisEnd < d->drawRect.right() - d->pointStep);
            // 60 points have 59 steps between them, hence size() - 1. viewPositionX is subtracted
            // because it is how far the content is scrolled to the left.
            QCOMPARE(d->axisEnd,
                d->drawRect.left() - d->viewPositionX + (points.size() - 1) * d->pointStep);
            // Goes the opposite way, from the column back to a point, so that drawing and reading
            // a position agree at the axis end.
            const int index = d->getPointIndexFromX(d->axisEnd);
            QCOMPARE(points.at(index).time, points.constLast().time);
            ++checked;
        }
        QCOMPARE(checked, window.multiPlot->plotCount()); // the source shows them all
    }

    // Feeds the navigation with chosen widths and scales, without loading a series, and looks at
    // the scroll bar's range and at which actions are enabled at the limits.
    void scrollBarAndZoomLimits()
    {
        MonStatwindow window;
        auto* bar = window.findChild<QScrollBar*>("SB");
        // The last two arguments are the width of the content and that of the view. With 1000 in a
        // view of 1200 nothing can be scrolled, so the range is empty and the four movement
        // actions are off.
        window.updateScrollBar(0, 0, 1000, 1200);
        QCOMPARE(bar->maximum(), 0);
        for (const char* name : {"actionTo_end", "actionNext", "actionTo_begin", "actionPrevious"})
            QVERIFY(!action(window, name)->isEnabled());
        // 3000 of content less 1000 of view leaves a maximum of 2000, with one view as the page
        // step. Position 300 lies inside 0 to 2000, so there is room both ways.
        window.updateScrollBar(300, 0, 3000, 1000);
        QCOMPARE(bar->maximum(), 2000);
        QCOMPARE(bar->pageStep(), 1000);
        QVERIFY(action(window, "actionPrevious")->isEnabled());
        QVERIFY(action(window, "actionNext")->isEnabled());

        // 20 is the upper end of the horizontal scale and 1, set further down, the lower end.
        // updateNavigation is called after each change because it is what brings the actions up to
        // date with the scales.
        window.multiPlot->setScaleX(20);
        window.updateNavigation();
        QVERIFY(!action(window, "actionZoomIn")->isEnabled());
        for (int i = 0; i < 9; ++i)
            window.multiPlot->incScaleY(10);
        window.updateNavigation();
        QVERIFY(!action(window, "actionZoomInVertical")->isEnabled());
        window.multiPlot->setScaleX(1);
        window.updateNavigation();
        QVERIFY(!action(window, "actionZoomOut")->isEnabled());
        // The vertical scale is still at its upper end from the loop above, so resetting the
        // horizontal scale must not affect the vertical actions.
        QVERIFY(action(window, "actionZoomOutVertical")->isEnabled());
    }

    void reportPagesAndTable_data()
    {
        QTest::addColumn<bool>("meditation");
        QTest::addColumn<int>("sets");
        QTest::addColumn<int>("pages");
        // Segments of 359, 360 and 500 points; the last point belongs to none. A page per plot,
        // the activity page, and its legend on the next one: it does not fit below the grid.
        QTest::newRow("environment") << false << 1 << 7;
        // Seven plots, of which the mean area gets no page, give six pages; the activity page and
        // its legend make eight.
        QTest::newRow("meditation: no page for the mean area") << true << 1 << 8;
        // Each data set is reported in full by itself: 2 x 7 pages.
        QTest::newRow("two data sets") << false << 2 << 14;
    }

    // Checks one report in its three outputs: the page count, the table and the CSV written from
    // the table. In the table, columns 0 to 3 describe the segment, then come three columns per
    // plot, a value and two tests, so plot k starts at column 3 * k + 4. A data set takes two
    // heading rows and one row per segment.
    void reportPagesAndTable()
    {
        QFETCH(bool, meditation);
        QFETCH(int, sets);
        QFETCH(int, pages);
        MultiPlotWidget plots;
        if (meditation)
            plots.createMedPlots();
        for (int s = 0; s < sets; ++s)
            loadSeries(plots, 1220, {359, 719}, QString("s%1").arg(s + 1));
        ImagePagedDevice device;
        device.setResolution(96);
        // Resolution and orientation are set before painting, as the report lays its pages out for
        // the device it is given.
        device.setPageOrientation(QPageLayout::Landscape);
        StringTable table;
        StatisticsReport(&plots).paint(&device, table);
        QCOMPARE(device.pageCount(), pages);

        const int offset = sets == 1 ? 0 : 1; // the name row before each data set's table
        if (sets == 2) {
            QCOMPARE(table.at(0, 0), QString("s1"));
            QCOMPARE(table.at(6, 0), QString());
            QCOMPARE(table.at(7, 0), QString("s2"));
            // A name row, two heading rows and three segments make 6 rows. With the empty row 6
            // between the sets, the second one starts at 7 and ends at 12, so there are 13 rows.
            QCOMPARE(table.rowCount(), 13);
        } else {
            QCOMPARE(table.rowCount(), 5);
        }
        // The activity columns follow those of the last plot: with 5 plots they start at column
        // 19.
        const int activity = 3 * plots.plotCount() + 4;
        QCOMPARE(table.at(offset + 1, 0), QString("N"));
        QCOMPARE(table.at(offset + 2, 0), QString("1"));
        QCOMPARE(table.at(offset + 2, 1), QString("L359/Begin"));
        QCOMPARE(table.at(offset + 2, 2), QString("359"));
        QCOMPARE(table.at(offset + 4, 3), QString("08:20")); // 500 points a second apart
        QCOMPARE(table.at(offset + 0, 4), QString("Area"));
        QCOMPARE(table.at(offset + 1, 4), QString("Value, PX"));
        QCOMPARE(table.at(offset + 1, 5), QString("Student's t-test"));
        // Column 13 is 3 * 3 + 4, the first column of plot 3.
        QCOMPARE(table.at(offset + 0, 13), QString("Deviation S"));
        QCOMPARE(table.at(offset + 1, 14), QString()); // no tests of the deviation
        QCOMPARE(table.at(offset + 0, activity), QString("Activity Level of Environment"));
        // The activity level needs a segment of at least 360 points. The first one has 359 and
        // shows a dash, the next has exactly 360 and shows a value.
        QCOMPARE(table.at(offset + 2, activity), QString("-"));
        QVERIFY(table.at(offset + 3, activity) != QString("-"));
        QVERIFY(table.at(offset + 4, activity) != QString("-"));
        if (meditation)
            QCOMPARE(table.at(offset + 0, 3 * 6 + 4), QString()); // the mean area's columns

        // The CSV holds the table, one row a line.
        const QString path = TestSupport::homePath() + "/report.csv";
        CSVFile csv;
        QVERIFY(csv.open(path));
        csv << table;
        QVERIFY(csv.close());
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(written.readAll()).split('\n');
        // split() would give one more, empty item after a closing line break, so equal counts also
        // mean that the file ends without one.
        QCOMPARE(lines.size(), table.rowCount());
        // 359 points a second apart last 5 minutes and 59 seconds. Cells are quoted and each of
        // these is followed by a semicolon.
        QVERIFY(lines.at(offset + 2).startsWith("\"1\";\"L359/Begin\";\"359\";\"05:59\";"));

        // The pages are painted: the first one holds the area chart in its upper half.
        const QImage first = device.renderPages().constFirst();
        // Samples every fourth pixel both ways, which is quick and still finds axes and bars. The
        // threshold keeps a few stray marks from passing as a chart.
        int inked = 0;
        for (int y = 0; y < first.height() / 2; y += 4) {
            for (int x = 0; x < first.width(); x += 4)
                inked += first.pixelColor(x, y) != QColor(Qt::white);
        }
        QVERIFY(inked > 100);
    }

    // Every number on the pages, grids and charts alike, has the decimal mark of the language.
    void reportNumbersInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << "de";
        QTest::newRow("ar") << "ar";
    }

    // Paints a report under the language's locale, plays its pages back to collect the texts
    // drawn, and gathers the numbers written with a foreign decimal mark.
    void reportNumbersInTheLanguage()
    {
        QFETCH(QString, language);
        MultiPlotWidget plots;
        loadSeries(plots, 1220, {359, 719});
        // A default-constructed QLocale is a copy of the default at this moment, so it must be
        // taken before setDefault changes it.
        const QLocale before;
        QLocale::setDefault(LanguageLocale::forLanguage(language));
        ImagePagedDevice device;
        device.setResolution(96);
        device.setPageOrientation(QPageLayout::Landscape);
        StringTable table;
        StatisticsReport(&plots).paint(&device, table);
        QStringList foreign;
        int numbers = 0;
        for (const QPicture* page : device.pages()) {
            const auto texts = PaintedTexts::record(
                QSize(1200, 900), [page](QPainter& painter) { painter.drawPicture(0, 0, *page); });
            for (const PaintedTexts::Text& text : texts) {
                foreign += PaintedTexts::foreignDecimalNumbers(text.text);
                // Adds 1 for a text that holds the decimal mark, however many numbers are in it.
                // The language must still be the default here, since QLocale() supplies the mark
                // to look for.
                numbers += text.text.contains(QLocale().decimalPoint());
            }
        }
        // Restored before the checks: a failing QVERIFY2 returns at once and would otherwise leave
        // later tests running in this language.
        QLocale::setDefault(before);
        QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(QStringLiteral(", "))));
        // Guards against an empty result: pages without texts would have no foreign numbers
        // either.
        QVERIFY(numbers > 10);
    }

    // The headings of the segments and of their tests read in the language's direction, a
    // user's label of the other direction kept whole: in Arabic "eyes closed/البداية (100)"
    // read from the right, not the Arabic word and its count turned round after the label.
    void reportHeadingsReadInTheLanguage_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QString>("begin");
        QTest::newRow("left to right") << Qt::LeftToRight << "Begin";
        QTest::newRow("right to left") << Qt::RightToLeft << QString::fromUtf8("البداية");
    }

    // Paints one label of the user's next to a translated word in both directions, then puts the
    // drawn runs together in reading order and looks for whole headings.
    void reportHeadingsReadInTheLanguage()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QString, begin);
        // Supplies the translation of the one word that is joined with the user's label, so the
        // expected headings do not depend on installed language files.
        TestSupport::TestLanguage language({{QStringLiteral("MonStatwindow/Begin"), begin}});
        QCoreApplication::installTranslator(&language);
        const QLocale before;
        QLocale::setDefault(LanguageLocale::forLanguage(
            direction == Qt::RightToLeft ? QStringLiteral("ar") : QStringLiteral("en")));
        QGuiApplication::setLayoutDirection(direction);
        MultiPlotWidget plots;
        // No generated labels here: the one added next has a text in Latin script, which must stay
        // whole inside a right-to-left heading.
        loadSeries(plots, 300, {});
        plots.addLabel(QStringLiteral("eyes closed"), 100);
        ImagePagedDevice device;
        device.setResolution(96);
        StringTable table;
        StatisticsReport(&plots).paint(&device, table);
        // Direction, locale and translator are application-wide, so they are undone before the
        // first check can leave the function. The pages are already recorded by then.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QLocale::setDefault(before);
        QCoreApplication::removeTranslator(&language);
        QVERIFY(device.pageCount() > 0);
        const auto runs = PaintedTexts::record(QSize(1200, 900),
            [&device](QPainter& painter) { painter.drawPicture(0, 0, *device.pages().first()); });
        QStringList read;
        // Collects the pieces in the order they are read in the given direction, which is not the
        // order of their positions from the left when the text runs to the left.
        for (const PaintedTexts::Piece& piece : PaintedTexts::pieces(runs, direction))
            read << piece.text;
        // The label at 100 splits 300 points into 0 to 99 and 100 to 298. The first segment has
        // 100 points and lasts 01:40, the second has 199 and lasts 03:19. A segment that starts at
        // the beginning is named after the label that ends it, followed by the word for the
        // beginning.
        for (const QString& heading : {QStringLiteral("eyes closed/%1 (100)").arg(begin),
                 QStringLiteral("%1 (01:40)").arg(begin), QStringLiteral("eyes closed (03:19)")})
            QVERIFY2(read.contains(heading), qPrintable(read.join(QStringLiteral(" | "))));
        // The numbers file keeps the plain heading.
        QCOMPARE(table.at(2, 1), QStringLiteral("eyes closed/%1").arg(begin));
    }

    // Segments of 100 and 199 points are both under the 360 that the activity level needs, so the
    // activity page, its legend and its columns are left out.
    void reportWithoutLongSegments()
    {
        MultiPlotWidget plots;
        loadSeries(plots, 300, {100});
        ImagePagedDevice device;
        device.setResolution(96);
        StringTable table;
        StatisticsReport(&plots).paint(&device, table);
        QCOMPARE(device.pageCount(), 5);
        // Four leading columns and three for each of the five plots make 19; nothing follows them.
        QCOMPARE(table.columnCount(), 3 * 4 + 4 + 3);
    }

    // The entropy of a series has no value in its first 180 points: a segment there shows no
    // mean and no tests, where it used to read 0.00 and p = 1; later segments have both.
    void segmentsWithoutValuesShowNone()
    {
        // An environment series: its entropy is computed.
        MultiPlotWidget plots;
        DataFile file;
        // Stored by hand instead of through loadSeries, which would also store a finished entropy
        // under "plotm" and so bypass the first 180 points without values.
        file.setSaveData(Path, "plots", seriesText(300, 1000));
        file.setSaveData(Path, "plote", seriesText(300, 40));
        QVERIFY(plots.load(&file, Path, "s1"));
        plots.addLabel("L100", 100);
        plots.addLabel("L200", 200);
        // The plot is looked up by its save name, so the test does not depend on its position. -1
        // means not found, and the check after the loop then fails before the index is used.
        int entropy = -1;
        for (int k = 0; k < plots.plotCount() && entropy < 0; ++k) {
            if (plots.plotAt(k)->saveName == QLatin1String("plotm"))
                entropy = k;
        }
        QVERIFY(entropy > 0);
        ImagePagedDevice device;
        device.setResolution(96);
        StringTable table;
        StatisticsReport report(&plots);
        report.paint(&device, table);
        const int mean = 3 * entropy + 4;
        QCOMPARE(table.at(0, mean), QString("Entropy"));
        // [0, 100): no value, nothing to test.
        QCOMPARE(table.at(2, mean), QString("-"));
        // The two columns after the mean hold the tests; both need values in the segment.
        QCOMPARE(table.at(2, mean + 1), QString("-"));
        QCOMPARE(table.at(2, mean + 2), QString("-"));
        // [100, 200): its last 20 points have values, the stretch before it none.
        const QVector<LinePlotValue>& values = *plots.plotAt(entropy)->plot->getValuesArray(0);
        // The segment has 100 points but values at 180 to 199 alone, so the expected mean divides
        // by 20. Counting the empty points as zeros would give a fifth of it.
        double sum = 0;
        for (int i = 180; i < 200; ++i)
            sum += values.at(i).value;
        QCOMPARE(table.at(3, mean), QString::number(sum / 20, 'f', 2));
        QCOMPARE(table.at(3, mean + 1), QString("-"));
        // [200, 299): values on both sides.
        QVERIFY(table.at(4, mean) != QString("-"));
        QVERIFY(table.at(4, mean + 1) != QString("-"));
        QVERIFY(table.at(4, mean + 2) != QString("-"));
        // The area has values everywhere.
        QVERIFY(table.at(2, 4) != QString("-"));
        // The first segment does have tests when the series has values, so the dashes in the
        // entropy columns come from the missing values and not from being first.
        QVERIFY(table.at(2, 5) != QString("-"));

        // Its chart leaves the category of the first segment empty.
        const QVector<StatLblData> stats = report.calcStatData(values, -1);
        // createPlot hands over a chart that the caller owns; the unique_ptr deletes it when the
        // test ends, also when a check fails.
        std::unique_ptr<QPlotWidget> chart(report.createPlot("Entropy", "%", stats));
        // The cast gives null if the first plot is not a histogram, so it is checked before its
        // bars are read.
        const auto* bars = dynamic_cast<const QPlotHistogram*>(chart->d()->getPlot(0));
        QVERIFY(bars);
        // The bar has to carry the marker for a missing value. A bar of height 0 would look like a
        // measured zero.
        QVERIFY(PlotMapping::isMissingBarValue(bars->bars.at(0).value));
        QVERIFY(!PlotMapping::isMissingBarValue(bars->bars.at(1).value));
    }

    // Hours appear once there are some and do not wrap into days: 3930 s is 3600 + 330, so
    // 01:05:30, and 90000 s is 25 x 3600, so 25:00:00.
    void lengthTexts_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("330 s") << 330 << "05:30";
        QTest::newRow("3930 s") << 3930 << "01:05:30";
        QTest::newRow("25 hours") << 90000 << "25:00:00";
        QTest::newRow("nothing") << 0 << "00:00";
    }

    void lengthTexts()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(StatisticsReport::lengthText(seconds), text);
    }

    // The limits 25 and 100 belong to the colour below them: 25 is still dark blue while 25.01 is
    // dark green, and 100 is still orange while 100.01 is red.
    void activityColours_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("25") << 25.0 << ProgramColors::PDarkBlue;
        QTest::newRow("25.01") << 25.01 << ProgramColors::PDarkGreen;
        QTest::newRow("40") << 40.0 << ProgramColors::PDarkGreen;
        QTest::newRow("55") << 55.0 << ProgramColors::PLightGreen;
        QTest::newRow("75") << 75.0 << ProgramColors::PYellow;
        QTest::newRow("100") << 100.0 << ProgramColors::POrange;
        QTest::newRow("100.01") << 100.01 << ProgramColors::PRed;
        // NaN compares false with any number, so it could end in either outer colour depending on
        // how the comparisons are written. The lowest one is required.
        QTest::newRow("not a number") << std::nan("") << ProgramColors::PDarkBlue;
    }

    void activityColours()
    {
        QFETCH(double, level);
        QFETCH(QColor, colour);
        QCOMPARE(GetActivityLevelColor(level), colour);
    }

    // Places 30 cells in columns of 3 rows, so in 10 columns. With four columns to a band, these
    // take bands of 4, 4 and 2 columns. Cells are numbered down a column first, so 4 * 3 is the
    // top cell of the fifth column.
    void gridBands()
    {
        const QFont font("DejaVu Sans", 9);
        const QFontMetrics metrics(font);
        const int h = metrics.height();
        // Three rows of 5/4 of the font height and a gap of 5/16. The division must be done per
        // row, as the layout truncates there: a height of 17 gives rows of 21 and a band of 3 * 21
        // + 5 = 68.
        const int band = 3 * (5 * h / 4) + 5 * h / 16;
        QStringList cells;
        for (int i = 0; i < 30; ++i)
            cells.append(QStringLiteral("0000000000"));
        // A column is as wide as its widest text and one more digit as spacing.
        const int column = metrics.horizontalAdvance("0000000000") + metrics.horizontalAdvance('0');
        // Four columns fit; the fifth goes to a band below while two more bands fit.
        const QRect wide(10, 20, 4 * column + column / 2, 1000);
        QVector<GridCell> cellsPlaced
            = StatisticsReport::layoutGrid(metrics, wide, cells, 3, 10, 800);
        QCOMPARE(cellsPlaced.size(), 30);
        QCOMPARE(cellsPlaced.at(4 * 3).rect.topLeft(), QPoint(10, 20 + band));
        QCOMPARE(cellsPlaced.at(4 * 3 + 1).rect.top(), 20 + band + 5 * h / 4);
        QCOMPARE(cellsPlaced.at(4 * 3).page, 0);
        // Too close to the bottom: the next page's top-left corner.
        const QRect low(10, 20, 4 * column + column / 2, 2 * band);
        cellsPlaced = StatisticsReport::layoutGrid(metrics, low, cells, 3, 10, 800);
        QCOMPARE(cellsPlaced.at(4 * 3).page, 1);
        QCOMPARE(cellsPlaced.at(4 * 3).rect.topLeft(), QPoint(0, 0));
        // The new page starts in its corner, but the band after that goes back to the left edge of
        // the given rectangle, x = 10, one band further down.
        QCOMPARE(cellsPlaced.at(8 * 3).rect.topLeft(), QPoint(10, band));
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc file has
// to be included after it for the test to link.
GLIMORA_TEST_MAIN(TestStatisticsWindow)
#include "tst_statisticswindow.moc"

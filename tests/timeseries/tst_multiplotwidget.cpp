/*
 * Tests the widget that stacks the charts of one series. Area and intensity (plots 0 and 1) are
 * stored; energy, deviation and entropy (plots 2 to 4) are computed from them, and meditation
 * documents add the plots 5 and 6. The tests follow a series through loading, live input, cutting
 * and undo, and out again as stored bytes, CSV table or picture. Load and save go through a
 * DataFile that holds each series as base64 text under a path and a save name. Visibility settings
 * go through the shared AppConfig.
 */
#include "timeseries/multiplotwidget.h"

#include "app/appconfig.h"
#include "app/stringtable.h"
#include "document/datafile.h"
#include "widgets/legendwidget.h"
#include "widgets/lineplot.h"
#include "widgets/lineplot_p.h"

#include "testsupport.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QVariantMap>

namespace {
constexpr double Missing = LinePlotValue::DerivedMissing;
const QString Path = QStringLiteral("plotdata");

// Two points: 100.0 without label at second 60, the missing marker labelled "Start" at 61.
const QByteArray TwoPoints = QByteArray::fromHex("00000002"
                                                 "4059000000000000"
                                                 "ffffffff"
                                                 "0000003c"
                                                 "c13e848000000000"
                                                 "0000000a"
                                                 "0053007400610072"
                                                 "0074"
                                                 "0000003d");

// Wraps raw bytes in the base64 form in which a DataFile keeps a series; bytesOf() undoes it.
QString text(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// A series that is not in the file comes back as empty bytes, because the default text is empty.
QByteArray bytesOf(const DataFile& file, const QString& name, const QString& path = Path)
{
    return QByteArray::fromBase64(file.stringData(path, name, QString()).toLatin1());
}

// One point a second from firstTime, without labels. The text comes from LineDataSet itself, so
// only the tests with literal bytes pin the stored format.
QString seriesText(const QVector<double>& values, int firstTime = 1000)
{
    LineDataSet set;
    for (int i = 0; i < values.size(); ++i)
        set.addValue(values.at(i), firstTime + i);
    return set.toString();
}

// A varying area (so deviation and entropy have values) and a flat intensity.
void storeSeries(DataFile& file, int count, const QString& path = Path)
{
    QVector<double> area;
    // The area stays between 1000 and 1026.
    for (int i = 0; i < count; ++i)
        area.append(1000.0 + (i * 37) % 23 + i % 5);
    file.setSaveData(path, "plots", seriesText(area));
    file.setSaveData(path, "plote", seriesText(QVector<double>(count, 50.0)));
}

// Returns a reference into the plot's own data, not a copy. Fetch it again after a call that
// loads, cuts or restores the series.
const QVector<LinePlotValue>& pointsOf(MultiPlotWidget& widget, int plot, int set = 0)
{
    return *widget.plotAt(plot)->plot->getValuesArray(set);
}

int setsOf(MultiPlotWidget& widget, int plot)
{
    return widget.plotAt(plot)->plot->getDataSetCount();
}

// The first index from which the plot has values, -1 when it has none.
int firstValue(MultiPlotWidget& widget, int plot)
{
    const QVector<LinePlotValue>& points = pointsOf(widget, plot);
    for (int i = 0; i < points.size(); ++i) {
        if (!points.at(i).isMissing())
            return i;
    }
    return -1;
}
} // namespace

class TestMultiPlotWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::tolerateMessage(QRegularExpression("propagateSizeHints"));
        AppConfig::instance()->load(TestSupport::homePath() + "/config.ini");
    }

    void storedSeriesByteForByte()
    {
        DataFile file;
        file.setSaveData(Path, "plots", text(TwoPoints));
        file.setSaveData(Path, "plote", text(TwoPoints));
        MultiPlotWidget widget;
        QVERIFY(widget.load(&file, Path, "session"));
        const QVector<LinePlotValue>& area = pointsOf(widget, 0);
        QCOMPARE(area.size(), 2);
        QCOMPARE(area.at(0).value, 100.0);
        // A point without label must load as a null string, not an empty one. The two are stored
        // differently, and the byte comparison below depends on it.
        QVERIFY(area.at(0).label.isNull());
        QCOMPARE(area.at(0).time, 60);
        QCOMPARE(area.at(1).value, Missing);
        QCOMPARE(area.at(1).label, QString("Start"));
        QCOMPARE(area.at(1).time, 61);

        // Written back unchanged; the derived plots are never written.
        DataFile out;
        QVERIFY(widget.save(&out, Path, false));
        QCOMPARE(bytesOf(out, "plots"), TwoPoints);
        QCOMPARE(bytesOf(out, "plote"), TwoPoints);
        // "none" is the default passed in; getting it back shows that the key is absent and not
        // merely empty.
        for (const char* derived : {"ploten", "plotdev", "plotm"})
            QCOMPARE(out.stringData(Path, derived, "none"), QString("none"));

        // A label set to an empty text is written with length 0, not as a null text.
        widget.addLabel(QString(""), 0);
        QVERIFY(widget.save(&out, Path, false));
        // The first label's length starts at byte 12, after the 4-byte count and the 8-byte value.
        // A null text would have ffffffff there.
        QCOMPARE(bytesOf(out, "plots").mid(12, 4), QByteArray::fromHex("00000000"));

        // The selected block, given from its end: count 5 and the points 3 to 7.
        DataFile ten;
        ten.setSaveData(Path, "plots", seriesText({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 100));
        ten.setSaveData(Path, "plote", seriesText(QVector<double>(10, 5.0), 100));
        MultiPlotWidget block;
        QVERIFY(block.load(&ten, Path, "session"));
        QVERIFY(!block.save(&out, Path, true)); // no block: refused, nothing written
        // `out` still holds the bytes of the earlier save; their zero length shows that the
        // refused save left them alone.
        QCOMPARE(bytesOf(out, "plots").mid(12, 4), QByteArray::fromHex("00000000"));
        // Begin lies after end, so saving has to put the two in order. Both ends belong to the
        // block: 3 to 7 are five points, with times from 100 + 3 = 103 (0x67) on.
        block.plotAt(0)->plot->setBlockBegin(7);
        block.plotAt(0)->plot->setBlockEnd(3);
        QVERIFY(block.save(&out, Path, true));
        QCOMPARE(bytesOf(out, "plots").toHex(),
            QByteArray("00000005"
                       "4008000000000000ffffffff00000067"
                       "4010000000000000ffffffff00000068"
                       "4014000000000000ffffffff00000069"
                       "4018000000000000ffffffff0000006a"
                       "401c000000000000ffffffff0000006b"));
    }

    void loadingDocuments_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("meditation");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QVector<int>>("sets");
        QTest::addColumn<int>("points");

        // `sets` lists the expected number of data sets for each plot index: five plots normally,
        // seven after createMedPlots().
        QTest::newRow("environment")
            << "environment.gmd"
            << "plotdata" << false << true << QVector<int> {1, 1, 1, 1, 1} << 4;
        // The stored entropy wins over computing: both entropy plots show it.
        QTest::newRow("meditation with entropy")
            << "meditation.gmd"
            << "meddata" << true << true << QVector<int> {1, 1, 1, 1, 1, 1, 1} << 3;
        // A failed load must leave every plot without a data set, which the zeros check.
        QTest::newRow("meditation under the environment path")
            << "meditation.gmd"
            << "plotdata" << true << false << QVector<int> {0, 0, 0, 0, 0, 0, 0} << 0;
    }

    void loadingDocuments()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, path);
        QFETCH(bool, meditation);
        QFETCH(bool, loads);
        QFETCH(QVector<int>, sets);
        QFETCH(int, points);
        DataFile file;
        QVERIFY(file.load(TestSupport::dataPath("document/" + fixture)));
        MultiPlotWidget widget;
        // The extra plots must exist before load(), which fills the plots that are there.
        if (meditation)
            widget.createMedPlots();
        QCOMPARE(widget.load(&file, path, "session"), loads);
        for (int i = 0; i < sets.size(); ++i)
            QCOMPARE(setsOf(widget, i), sets.at(i));
        if (!loads)
            return;
        QCOMPARE(pointsOf(widget, 0).size(), points);
        // The third argument of load() becomes the data set's name; the comment comes from the
        // document.
        QCOMPARE(widget.plotAt(0)->plot->getDataSet(0)->name, QString("session"));
        QCOMPARE(widget.plotAt(2)->plot->getDataSet(0)->comment, file.comments());
        if (meditation) {
            QCOMPARE(pointsOf(widget, 4).at(1).value, pointsOf(widget, 5).at(1).value);
            // Plots 4 and 5 share the save name "plotm"; the search returns the first of them.
            QVERIFY(widget.searchBySaveName("plotm") == widget.plotAt(4));
        }
    }

    void documentsWithoutASeries()
    {
        DataFile file;
        file.setSaveData(Path, "plots", seriesText({1, 2, 3}));
        MultiPlotWidget widget;
        QVERIFY(!widget.load(&file, Path, "x")); // no intensity
        file.setSaveData(Path, "plote", QString());
        QVERIFY(!widget.load(&file, Path, "x")); // empty intensity
        // The area alone was readable, yet nothing of it may stay behind in a plot.
        for (int i = 0; i < widget.plotCount(); ++i)
            QCOMPARE(setsOf(widget, i), 0);

        // A meditation document without entropy: plot 4 computed, plot 5 without data set.
        file.setSaveData(Path, "plote", seriesText({5, 5, 5}));
        MultiPlotWidget med;
        med.createMedPlots();
        QVERIFY(med.load(&file, Path, "x"));
        QCOMPARE(setsOf(med, 4), 1);
        // Plot 4 falls back to computing when no entropy is stored; plot 5 shows stored entropy
        // only.
        QCOMPARE(setsOf(med, 5), 0);
        // The running mean at index 1 is (1 + 2) / 2 = 1.5.
        QCOMPARE(pointsOf(med, 6).at(1).value, 1.5); // the mean area has values at once
    }

    void derivedPlotsFollowCutAndUndo()
    {
        DataFile file;
        storeSeries(file, 200);
        MultiPlotWidget widget;
        QVERIFY(widget.load(&file, Path, "session"));
        widget.addLabel("mark", 50);
        // Entropy needs 180 earlier points and deviation 20, so their first values are at index
        // 180 and 20.
        QCOMPARE(firstValue(widget, 4), 180);
        QCOMPARE(firstValue(widget, 3), 20);
        QCOMPARE(pointsOf(widget, 4).at(50).label, QString("mark"));

        QSignalSpy selection(&widget, &MultiPlotWidget::selectionChanged);
        // The block is set on one chart and the signal is emitted by hand, as if the user had
        // selected there. The widget must pass the block on to the other charts and report it
        // once, not once per chart.
        widget.plotAt(2)->plot->setBlockBegin(10);
        widget.plotAt(2)->plot->setBlockEnd(29);
        emit widget.plotAt(2)->plot->selectionChanged();
        QCOMPARE(selection.count(), 1);
        QVERIFY(widget.isBlockSelected());
        QCOMPARE(widget.plotAt(4)->plot->getBlockEnd(), 29);

        // Both ends are cut too: 10 to 29 are 20 points, which leaves 180 of the 200.
        widget.deleteSelectedBlock();
        QVERIFY(!widget.isBlockSelected());
        for (int i = 0; i < widget.plotCount(); ++i)
            QCOMPARE(pointsOf(widget, i).size(), 180);
        // Recomputed from the shortened series: entropy again only from point 180.
        QCOMPARE(firstValue(widget, 4), -1);
        // The label moves with its point: 50 - 20 = 30.
        QCOMPARE(pointsOf(widget, 4).at(30).label, QString("mark"));

        widget.undo();
        for (int i = 0; i < widget.plotCount(); ++i)
            QCOMPARE(pointsOf(widget, i).size(), 200);
        QCOMPARE(firstValue(widget, 4), 180);
        // Energy is area times intensity times 4e-6. At index 15 the area is 1000 + 555 % 23 + 0 =
        // 1003, so the energy is 1003 * 50 * 4e-6 = 0.2006.
        QCOMPARE(pointsOf(widget, 2).at(15).value, pointsOf(widget, 0).at(15).value * 50 * 4e-6);
    }

    void liveSeries()
    {
        MultiPlotWidget widget;
        widget.addValues(10, 5, 100, false); // no data set yet: nothing happens
        QCOMPARE(widget.getMaxValuesCount(), 0);
        widget.addNewPlotData("live");
        widget.addValues(100, 5, 100, false);
        // started() marks the newest point, and with a single point that is index 0.
        widget.started(); // on the first point
        QCOMPARE(widget.plotAt(4)->state.toMap().value("startindex").toInt(), 0);

        widget.clearAll(); // a new series: no start yet, so no entropy
        for (int i = 0; i < 400; ++i) {
            widget.addValues(1000 + (i * 37) % 23, 5, 2000 + i, false);
            // Called after point 9 was added, so the start is index 9 and the entropy begins at 9
            // + 180 = 189.
            if (i == 9)
                widget.started();
        }
        QCOMPARE(widget.getMaxValuesCount(), 400);
        // The length runs from the given index to the last point: 399 s from index 0, and 0 from
        // the last point itself. Index 400 is past the end and gives 0 as well.
        QCOMPARE(widget.getSelectedExpLength(0), 399);
        QCOMPARE(widget.getSelectedExpLength(399), 0);
        QCOMPARE(widget.getSelectedExpLength(400), 0);
        QCOMPARE(firstValue(widget, 4), 9 + 180);
        QCOMPARE(pointsOf(widget, 0).at(3).value, 1000.0 + (3 * 37) % 23);
        QCOMPARE(pointsOf(widget, 1).at(3).value, 5.0);
        QCOMPARE(pointsOf(widget, 2).at(3).time, 2003);

        // The same series loaded afterwards counts its entropy from the first point.
        widget.recalcGraphs();
        // Recomputing ignores the start mark, so the first value moves from index 189 to 180.
        QCOMPARE(firstValue(widget, 4), 180);
    }

    void visibilityAndSettings()
    {
        MultiPlotWidget widget;
        // The energy's unit reads as in every other caption of an energy.
        QCOMPARE(widget.plotAt(2)->plot->getYAxisLabel(), QString::fromUtf8("JOULES (×10ˉ²)"));
        widget.show();
        widget.setVisibleAll(false, true);
        // Plot 1 is now the only one shown, which the menu check below depends on.
        widget.setVisiblePlot(1, true, false);
        // The last shown chart cannot be hidden from the menu.
        QAction* intensity = widget.getSelectPlotsMenu()->actions().at(1);
        // trigger() unchecks the action first, so the widget has to check it again and keep the
        // chart visible.
        intensity->trigger();
        QVERIFY(intensity->isChecked());
        QVERIFY(widget.plotAt(1)->plot->isVisible());
        QCOMPARE(widget.findFirstVisible(), widget.plotAt(1));
        widget.setVisiblePlot(7, true, false); // out of range: nothing
        widget.setVisiblePlot("plotdev", true, false);
        QVERIFY(widget.plotAt(3)->plot->isVisible());

        widget.saveToConfig("plots");
        AppConfig* config = AppConfig::instance();
        // This default and the next are the opposite of the expected value, so a key that was
        // never written makes the check fail. For "plotmids" the default itself is expected back.
        QCOMPARE(config->boolValue("plots/plots_visible", true), false);
        QCOMPARE(config->boolValue("plots/plotdev_visible", false), true);
        QCOMPARE(config->boolValue("plots/plotmids_visible", true), true); // no such plot

        MultiPlotWidget med;
        med.createMedPlots();
        // The entry of plot 6 is hidden in the menu, although its action exists and keeps a
        // checked state.
        QVERIFY(!med.getSelectPlotsMenu()->actions().at(6)->isVisible());
        med.loadFromConfig("plots");
        QVERIFY(!med.plotAt(0)->action->isChecked());
        QVERIFY(med.plotAt(3)->action->isChecked());
        QVERIFY(med.plotAt(6)->action->isChecked()); // no saved key: stays as it was

        // Plots of one save name share their key.
        med.setVisiblePlot(4, false, true);
        med.setVisiblePlot(5, true, true);
        med.saveToConfig("plots");
        QCOMPARE(config->boolValue("plots/plotm_visible", false), true);

        // Copies need the same number of plots.
        DataFile file;
        storeSeries(file, 30);
        QVERIFY(widget.load(&file, Path, "s"));
        // The source has five plots and the target seven, so assign() must leave the target empty.
        med.assign(&widget);
        QCOMPARE(setsOf(med, 0), 0);
        MultiPlotWidget copy;
        copy.assign(&widget);
        QCOMPARE(pointsOf(copy, 0).size(), 30);
        // A copy takes over the checked states as well: plot 0 is hidden in the source, plot 1
        // shown.
        QVERIFY(!copy.plotAt(0)->action->isChecked());
        QVERIFY(copy.plotAt(1)->action->isChecked());
    }

    void tableForCSV()
    {
        DataFile file;
        // The area has three points and the intensity only two, so two points are exported. With
        // the header that makes three rows.
        file.setSaveData(Path, "plots", seriesText({10, Missing, 30.5}, 3600));
        file.setSaveData(Path, "plote", seriesText({1, 2}, 3600));
        MultiPlotWidget widget;
        QVERIFY(widget.load(&file, Path, "s1"));
        widget.addLabel("go", 1);
        StringTable table;
        widget.createTable(table, 0, false, false);
        // As many rows as the shortest series; missing values as empty cells.
        QCOMPARE(table.rowCount(), 3);
        // The header's first cell holds the date, and the rows below hold only the time. Columns 2
        // to 6 follow the plot order.
        QCOMPARE(table.at(0, 0), QDateTime::fromSecsSinceEpoch(3600).toString("dd.MM.yyyy"));
        QCOMPARE(table.at(0, 1), QString("Label"));
        QCOMPARE(table.at(0, 2), QString("Area"));
        QCOMPARE(table.at(0, 6), QString("Entropy"));
        QCOMPARE(table.at(2, 0), QDateTime::fromSecsSinceEpoch(3601).toString("hh:mm:ss"));
        QCOMPARE(table.at(2, 1), QString("go"));
        QCOMPARE(table.at(2, 2), QString());
        // The expected text is made with the default locale too, so the check does not depend on
        // the decimal sign.
        QCOMPARE(table.at(1, 2), QLocale().toString(10.0, 'f', 2));
        QCOMPARE(table.at(1, 3), QLocale().toString(1.0, 'f', 2));

        // Blocks side by side with their data set's name above.
        widget.createTable(table, 0, true, true);
        // The first block fills the columns 0 to 6, so the second starts at 7. Its name is in row
        // 0 and its header in row 2; the two points take rows 3 and 4, which makes five rows.
        QCOMPARE(table.at(0, 7), QString("s1"));
        QCOMPARE(table.at(2, 7), table.at(0, 0));
        QCOMPARE(table.rowCount(), 5);
        StringTable none;
        // There is no data set 1, so the table stays empty.
        widget.createTable(none, 1, false, false);
        QCOMPARE(none.rowCount(), 0);
    }

    void paintingAndPictures()
    {
        DataFile file;
        storeSeries(file, 50);
        MultiPlotWidget widget;
        QVERIFY(widget.load(&file, Path, "s"));
        widget.setVisibleAll(false, true);
        for (int i : {0, 2, 4})
            widget.setVisiblePlot(i, true, true);
        // 301 rows for three charts give 301 / 3 = 100 each, with row 300 left over. Magenta marks
        // what was not painted.
        QImage image(400, 301, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        {
            // The inner scope ends the painter before the pixels are read.
            QPainter painter(&image);
            widget.paintTo(painter, image.rect(), false, false);
        }
        // Three bands of 100 rows; the left-over row stays as it was.
        QVERIFY(image.pixelColor(200, 299) != QColor(Qt::magenta));
        QCOMPARE(image.pixelColor(200, 300), QColor(Qt::magenta));
        // Plot 4 is the third chart shown, so its drawing area must lie in the last band, rows 200
        // to 299.
        QVERIFY(widget.plotAt(4)->plot->d()->drawRect.bottom() < 300);
        QVERIFY(widget.plotAt(4)->plot->d()->drawRect.top() > 200);

        // Painting into an image worked without showing the widget, but a picture of the charts
        // needs them on screen.
        QVERIFY(widget.getAsPicture(false).isNull()); // nothing shown on screen
        widget.resize(400, 600);
        widget.show();
        const QPixmap plots = widget.getAsPicture(false);
        QCOMPARE(plots.height(), 3 * widget.plotAt(4)->plot->height());
        LegendWidget legend;
        widget.setLegendWidget(&legend);
        widget.prepareAll();
        const QPixmap joined = widget.getAsPicture(true);
        // The legend stands to the right of the charts with 10 pixels between them.
        QCOMPARE(joined.width(), plots.width() + 10 + legend.getAsPicture(1.0, true).width());
    }
};

GLIMORA_TEST_MAIN(TestMultiPlotWidget)
#include "tst_multiplotwidget.moc"

/*
 * Drives the session and meditation windows through their actions and checks what the user sees,
 * what is uploaded, what is printed and which files are found or written. A test sets the
 * permissions, builds a window, loads a DataFile made by session() and then triggers actions by
 * object name. Answers to modal dialogs are registered with whenModal before the step that opens
 * the dialog, since that step doesn't return until the dialog is closed. Permissions, settings and
 * the video folder outlive a single test, so the tests set or clear the ones they depend on.
 */
#include "timeseries/medwindow.h"
#include "timeseries/monwindow.h"

#include "app/appconfig.h"
#include "app/utils.h"
#include "document/datafile.h"
#include "reports/imagepageddevice.h"
#include "results/viewexpwidget.h"
#include "server/userdata.h"
#include "timeseries/monstatwindow.h"
#include "timeseries/multiplotwidget.h"
#include "widgets/lineplot.h"
#include "widgets/lineplot_p.h"

#include "modalwatcher.h"
#include "testsupport.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QToolButton>

namespace {
// Serves as the created time of session() and as the default time of a series' first point, so a
// session and its series begin together unless a test moves one of them.
const int T0 = 1700000000;

// Writes to the one UserData instance, where the permissions stay until the next call. A test
// therefore calls this before it builds its window, even when it wants the plain editing rights.
// Leaving out the second argument also switches video off again after a test that had it on.
void allow(bool edit, bool video = false)
{
    const QJsonObject functions {{"view", QJsonObject {{"export_to_csv", true}}},
        {"database", QJsonObject {{"can_edit_environment", edit}}},
        {"addons", QJsonObject {{"record_video", video}}}};
    UserData::instance()->parseFunctions({{"functions", functions}});
}

// Goes through LineDataSet, so the text has the stored form that loadFile reads. The points are
// one second apart, which makes the time of point i simply firstTime + i.
QString seriesText(
    const QVector<double>& values, const QMap<int, QString>& labels = {}, int firstTime = T0)
{
    LineDataSet set;
    for (int i = 0; i < values.size(); ++i)
        set.addPoint(LinePlotValue(values.at(i), firstTime + i, labels.value(i)));
    return set.toString();
}

// Gives uneven but repeatable values from base to base + 22, with the pattern starting again after
// 23 points. wave(3, 1000) is 1000, 1014, 1005, because 37 % 23 is 14 and 74 % 23 is 5.
QVector<double> wave(int count, double base)
{
    QVector<double> values;
    for (int i = 0; i < count; ++i)
        values.append(base + (i * 37) % 23);
    return values;
}

// A session record holding the series under the path.
std::unique_ptr<DataFile> session(const QString& path, const QString& area,
    const QString& intensity, const QString& entropy = QString())
{
    auto file = std::make_unique<DataFile>();
    file->setCreated(QDateTime::fromSecsSinceEpoch(T0, Qt::UTC));
    file->setSaveData(path, "plots", area);
    file->setSaveData(path, "plote", intensity);
    // The entropy entry is left out altogether when there is none, rather than stored as empty
    // text.
    if (!entropy.isEmpty())
        file->setSaveData(path, "plotm", entropy);
    return file;
}

// A video file in the data folder's video folder, last written at the time (seconds since
// 1970); its path, or empty when it can't be made.
QString videoFile(const QString& name, qint64 written)
{
    QFile video(checkLocalDirectory("video") + name);
    // The flush has to come before setFileTime: buffered bytes written later, when the file
    // closes, would set the modification time to the present again. The first step that fails ends
    // the chain and leads to the empty result.
    if (!video.open(QIODevice::WriteOnly) || video.write("mpg") != 3 || !video.flush()
        || !video.setFileTime(
            QDateTime::fromSecsSinceEpoch(written), QFileDevice::FileModificationTime))
        return QString();
    return QFileInfo(video).absoluteFilePath();
}

// Gives null when the window has no action of that name. One test relies on that to show an action
// is absent; callers that use the result directly must name an existing action.
QAction* action(QWidget& window, const char* name)
{
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

// Marks the block from the first chart; both ends belong to it, so 10 to 19 is ten points. The
// signal is sent once both ends are set, so its receivers see the finished block and not a mix of
// new start and old end.
void selectBlock(MultiPlotWidget* plots, int from, int to)
{
    plots->plotAt(0)->plot->setBlockBegin(from);
    plots->plotAt(0)->plot->setBlockEnd(to);
    emit plots->plotAt(0)->plot->selectionChanged();
}

// Gives one digit per name in the order of the list, 1 for enabled, so a whole tool bar is
// compared in one string. Every name must belong to an action of the window.
QString states(QWidget& window, const QStringList& names)
{
    QStringList parts;
    for (const QString& name : names)
        parts.append(action(window, qPrintable("action" + name))->isEnabled() ? "1" : "0");
    return parts.join("");
}
} // namespace

class TestSeriesWindows : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots. The configuration is loaded from the test home, so the
    // settings that tests store and remove later belong to that file.
    void initTestCase()
    {
        TestSupport::tolerateMessage(QRegularExpression("propagateSizeHints"));
        AppConfig::instance()->load(TestSupport::homePath() + "/config.ini");
    }

    void toolBarFollowsLoadCutAndUndo()
    {
        allow(true);
        MonWindow window(nullptr, nullptr, {0, 1});
        // The order groups the actions by what they wait for: the first six need a loaded series,
        // the next three a selected block, Undo a change to take back, and Cloud is enabled
        // throughout.
        const QStringList names {"Save_as_picture", "Edit_labels", "Statistics", "Analysis",
            "Print", "Export_to_CSV", "Cut", "Save_selected", "PrintSelected", "Undo", "Cloud"};
        QCOMPARE(states(window, names), QString("00000000001"));
        QVERIFY(action(window, "actionExport_to_CSV")->isVisible());

        auto file = session("plotdata", seriesText(wave(60, 1000)), seriesText(wave(60, 40)));
        QVERIFY(window.loadFile(file.get()));
        QCOMPARE(states(window, names), QString("11111100001"));
        window.show();

        selectBlock(window.plotWidget(), 10, 19);
        QCOMPARE(states(window, names), QString("11111111101"));
        QSignalSpy edited(&window, &ExpWindow::expDataChanged);
        // The handler must be in place before the trigger, because the cut asks for confirmation
        // and waits for the answer.
        whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
        action(window, "actionCut")->trigger();
        QCOMPARE(edited.count(), 1);
        QVERIFY(window.isWindowModified());
        // Points 10 to 19 are gone, both ends included: 60 - 10 = 50. The cut also drops the
        // block, which turns the three block actions off while Undo comes on.
        QCOMPARE(window.plotWidget()->getMaxValuesCount(), 50);
        QCOMPARE(states(window, names), QString("11111100011"));

        // Taking the cut back counts as an edit too, so expDataChanged is sent a second time. It
        // uses up the only step, and Undo is disabled again.
        action(window, "actionUndo")->trigger();
        QCOMPARE(edited.count(), 2);
        QCOMPARE(window.plotWidget()->getMaxValuesCount(), 60);
        QVERIFY(!action(window, "actionUndo")->isEnabled());

        // Another session: the block actions wait for a new block.
        selectBlock(window.plotWidget(), 1, 5);
        auto other = session("plotdata", seriesText(wave(30, 900)), seriesText(wave(30, 40)));
        QVERIFY(window.loadFile(other.get()));
        QVERIFY(!action(window, "actionSave_selected")->isEnabled());
        QVERIFY(!action(window, "actionPrintSelected")->isEnabled());
        // A meditation document has no environment series: refused.
        auto med = session("meddata", seriesText(wave(30, 900)), seriesText(wave(30, 40)));
        QVERIFY(!window.loadFile(med.get()));
        // A modified window asks before it closes, as closingWithUnsavedEdits shows, and no answer
        // is registered here.
        window.setWindowModified(false);
    }

    // The series viewer's charts end their series with the time axis, at 1280 x 720 and at
    // 1024 x 600: one that runs on past the plot is cut at the axis's end, not a point further
    // beyond its arrow; one that ends inside ends the axis with its last point, and the axis's
    // caption stands clear of the grid lines.
    void seriesEndsWithTheAxis_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("points");
        // 1800 points run past the plot at both sizes and 50 end inside it; the test tells the two
        // kinds apart by the count alone, with 100 as the border.
        QTest::addRow("long series, 1280 x 720") << QSize(1280, 720) << 1800;
        QTest::addRow("long series, 1024 x 600") << QSize(1024, 600) << 1800;
        QTest::addRow("short series, 1280 x 720") << QSize(1280, 720) << 50;
        QTest::addRow("short series, 1024 x 600") << QSize(1024, 600) << 50;
    }

    void seriesEndsWithTheAxis()
    {
        QFETCH(QSize, size);
        QFETCH(int, points);
        allow(true);
        MonWindow window(nullptr, nullptr, {0, 1});
        auto file
            = session("plotdata", seriesText(wave(points, 1000)), seriesText(wave(points, 40)));
        QVERIFY(window.loadFile(file.get()));
        window.resize(size);
        window.show();
        // The chart's geometry is read below, so the window must first be on screen and laid out
        // at the requested size.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        MultiPlotWidget* plots = window.plotWidget();
        int checked = 0;
        for (int k = 0; k < plots->plotCount(); ++k) {
            LinePlotWidget* chart = plots->plotAt(k)->plot;
            if (!chart->isVisible())
                continue;
            // Chart coordinates are used directly as pixel positions in this picture, which holds
            // at a device pixel ratio of 1.
            const QImage picture = chart->grab().toImage();
            const LinePlotWidgetPrivate* d = chart->d();
            const QRect draw = d->drawRect;
            // Where the last point's marker ends, short of the arrow's tip.
            const int markerEnd = d->axisEnd + 2 * (d->pointStep / d->scaleX);
            // A long series fills the axis up to the right edge of the drawing area. A short one
            // has to end the axis earlier, or the pixel check below would say nothing about where
            // the axis stops.
            if (points > 100)
                QCOMPARE(d->axisEnd, draw.right());
            else
                QVERIFY(d->axisEnd < draw.right());
            // Nothing of the series right of it, below the Min, Max and Mid rows: its pixels,
            // smoothed or not, are the ones of clearly more red than blue.
            int beyond = 0;
            for (int y = draw.top() + draw.height() / 3; y < draw.bottom(); ++y) {
                // The scan goes on to the edge of the picture and not just of the drawing area, so
                // a line that spills into the margin is counted as well.
                for (int x = markerEnd + 1; x < picture.width(); ++x) {
                    const QColor colour = picture.pixelColor(x, y);
                    // Adds 1 for each pixel that passes. Grey has equal red and blue and never
                    // counts, whereas red 200 with blue 100 differs by 100 and does.
                    beyond += colour.red() - colour.blue() > 60;
                }
            }
            QCOMPARE(beyond, 0);
            QVERIFY(!d->timeCaption.isEmpty());
            QVERIFY(d->timeCaption.right() <= picture.width());
            ++checked;
        }
        // Hidden charts are skipped above, so without this count the test would pass when no chart
        // was examined at all.
        QVERIFY(checked > 0);
        window.setWindowModified(false);
    }

    // Without the edit permission the four editing actions are hidden, not just disabled. An
    // action's visibility is its own property, so the window needn't be shown for this.
    // setReadOnly(false) brings the cut back although the permission is unchanged.
    void readOnlyHidesEditing()
    {
        allow(false);
        MonWindow window(nullptr, nullptr, {});
        for (const char* name :
            {"actionCut", "actionUndo", "actionSave_selected", "actionEdit_labels"})
            QVERIFY(!action(window, name)->isVisible());
        window.setReadOnly(false);
        QVERIFY(action(window, "actionCut")->isVisible());
    }

    // A record is time;area;intensity behind the splitter, and a label follows its point as a
    // record of its own. In the first row the label at point 0 becomes lbl;0;start between the
    // points of times 10 and 11, while the label set on the intensity is left out. The large area
    // must appear in full and not as 1.23457e+06. Series of different lengths can't be paired
    // point by point and give an empty text.
    void uploadText_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("intensity");
        QTest::addColumn<QString>("expected");
        // Areas in whole pixels, other values read back exactly; labels of the area only.
        QTest::newRow("two points")
            << seriesText({1500, 1498}, {{0, "start"}}, 10)
            << seriesText({12.345678, 12.3}, {{1, "intensity only"}}, 10)
            << "!expdatasplitter!10;1500;12.345678!expdatasplitter!lbl;0;start"
               "!expdatasplitter!11;1498;12.3";
        QTest::newRow("large area") << seriesText({1234567}, {}, 5) << seriesText({0.1}, {}, 5)
                                    << "!expdatasplitter!5;1234567;0.1";
        QTest::newRow("different lengths") << seriesText({1, 2}) << seriesText({1}) << QString();
    }

    void uploadText()
    {
        QFETCH(QString, area);
        QFETCH(QString, intensity);
        QFETCH(QString, expected);
        allow(true);
        MonWindow window(nullptr, nullptr, {0, 1});
        auto file = session("plotdata", area, intensity);
        QVERIFY(window.loadFile(file.get()));
        QCOMPARE(window.getUpdatedDataToServer(), expected);
    }

    void meditationUploadAndPlots()
    {
        allow(true);
        AppConfig::instance()->setValue("plots/plots_visible", true);
        MedWindow window(nullptr, nullptr);
        // Plot 4 alone starts out checked, even with plots_visible stored as true.
        for (int i = 0; i < window.plotWidget()->plotCount(); ++i)
            QCOMPARE(window.plotWidget()->plotAt(i)->action->isChecked(), i == 4);
        QVERIFY(!action(window, "actionAnalysis"));

        QVector<double> entropy(200, 55.5);
        auto file = session("meddata", seriesText(wave(200, 100)),
            seriesText(QVector<double>(200, 5)), seriesText(entropy));
        QVERIFY(window.loadFile(file.get()));
        QString text = window.getUpdatedDataToServer();
        // The closing splitter mark is part of the comparison, so the fourth field must be exactly
        // 55.5 and not merely begin with it.
        QVERIFY(text.startsWith(QString("!expdatasplitter!%1;100;5;55.5!").arg(T0)));

        // After a cut the fourth field still follows the stored entropy, cut like the rest.
        window.show();
        selectBlock(window.plotWidget(), 0, 9);
        whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
        action(window, "actionCut")->trigger();
        text = window.getUpdatedDataToServer();
        // Ten of the 200 points are cut. The rest keep their own times, so the text now begins at
        // T0 + 10 rather than at T0.
        QCOMPARE(text.count("!expdatasplitter!"), 190);
        QVERIFY(text.startsWith(QString("!expdatasplitter!%1;").arg(T0 + 10)));
        // The text starts with the splitter, which makes section 0 empty and section 1 the first
        // record.
        QVERIFY(text.section("!expdatasplitter!", 1, 1).endsWith(";55.5"));
        // Plot 4 has a missing value at its first point while the first record still ends in 55.5,
        // so the uploaded entropy can't be taken from what that plot holds.
        QVERIFY(window.plotWidget()->plotAt(4)->plot->getLastValuesArray()->at(0).isMissing());
        window.setWindowModified(false);
        // The setting would otherwise stay for the tests that follow.
        AppConfig::instance()->remove("plots/plots_visible");
    }

    void visiblePlotsAndSettings()
    {
        allow(true);
        AppConfig::instance()->setValue("plots/plotdev_visible", true);
        MonWindow window(nullptr, nullptr, {0, 1});
        QVector<bool> shown;
        for (int i = 0; i < 5; ++i)
            shown.append(window.plotWidget()->plotAt(i)->action->isChecked());
        // Plots 0 and 1 are those of the constructor's list; plot 3 joins them with
        // plotdev_visible stored, and the other two stay off.
        QCOMPARE(shown, (QVector<bool> {true, true, false, true, false}));
        AppConfig::instance()->remove("plots/plotdev_visible");
    }

    void printedPages()
    {
        allow(true);
        MonWindow window(nullptr, nullptr, {0});
        auto file = session("plotdata", seriesText(wave(500, 1000)), seriesText(wave(500, 40)));
        QVERIFY(window.loadFile(file.get()));
        window.show();
        ImagePagedDevice device;
        device.setResolution(96);
        device.setPageOrientation(QPageLayout::Landscape);
        window.paintPages(&device);
        const LinePlotWidget* chart = window.plotWidget()->plotAt(0)->plot;
        const int total = chart->getGraphRect().width();
        const int page = chart->getViewRect().width();
        // Makes sure the series needs at least three pages; with a chart that fits on one, the
        // page count below would prove little.
        QVERIFY2(total > 2 * page, qPrintable(QString("%1 %2").arg(total).arg(page)));
        // Rounds up, so a part-filled last page counts: a total of 2500 with 1000 to a page gives
        // 3499 / 1000 = 3.
        QCOMPARE(device.pageCount(), (total + page - 1) / page);

        // The block only, on one page; the window's own view stays as it was.
        window.plotWidget()->setViewPositionX(300, true);
        selectBlock(window.plotWidget(), 100, 130);
        // Read back after the block is set rather than assumed to be 300, since only a change
        // caused by printing matters here.
        const int position = chart->getViewPositionX();
        ImagePagedDevice block;
        block.setResolution(96);
        block.setPageOrientation(QPageLayout::Landscape);
        // The painting happens inside the handler because the choice to print only the block holds
        // while the preview is open. Called after the trigger has returned, paintPages would no
        // longer be printing the selection.
        whenModal<QDialog>([&window, &block](QDialog* preview) {
            window.paintPages(&block); // as the preview would, with the flag of Print selected
            preview->reject();
        });
        action(window, "actionPrintSelected")->trigger();
        QCOMPARE(block.pageCount(), 1);
        QCOMPARE(chart->getViewPositionX(), position);
        // A view at position 0 would match itself even if printing had reset it, so the comparison
        // above counts only for a scrolled view.
        QVERIFY(position > 0);

        // A page without width ends the print-out at once instead of looping.
        ImagePagedDevice narrow;
        // Margins of 50 on either side use up the whole width of 100, which leaves nothing to
        // print on; the check below confirms that before the window paints.
        narrow.setPageLayout(QPageLayout(QPageSize(QSizeF(100, 100), QPageSize::Point),
            QPageLayout::Portrait, QMarginsF(50, 0, 50, 0), QPageLayout::Point, QMarginsF()));
        QVERIFY(narrow.pageLayout().paintRectPixels(96).width() <= 0);
        window.paintPages(&narrow);
        QCOMPARE(narrow.pageCount(), 1);
    }

    void closingWithUnsavedEdits()
    {
        allow(true);
        MonWindow window(nullptr, nullptr, {0, 1});
        auto file = session("plotdata", seriesText(wave(30, 1000)), seriesText(wave(30, 40)));
        QVERIFY(window.loadFile(file.get()));
        window.show();
        window.setWindowModified(true);
        // Cancel makes close() return false and leaves the window open with its changes, ready for
        // the next two attempts.
        whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());

        // A save that fails keeps the window open and says so.
        file->setFileName("/nonexistent/folder/session.gmd");
        QString told;
        // The inner handler is registered only once Save has been clicked. Both boxes are of the
        // same type, so it has to wait for the second one, which reports the failure after the
        // question is answered.
        whenModal<QMessageBox>([&told](QMessageBox* box) {
            box->button(QMessageBox::Save)->click();
            whenModal<QMessageBox>([&told](QMessageBox* error) {
                told = error->text();
                error->accept();
            });
        });
        QVERIFY(!window.close());
        QVERIFY(told.contains("could not be saved"));

        whenModal<QMessageBox>(
            [](QMessageBox* box) { box->button(QMessageBox::Discard)->click(); });
        QVERIFY(window.close());
    }

    void videoOfTheSession()
    {
        allow(true, true);
        // Clears videos left by earlier runs. The folder itself goes too, and videoFile gets it
        // back through checkLocalDirectory.
        QDir(checkLocalDirectory("video")).removeRecursively();
        // Written until half a minute after the session's start.
        const QString video = videoFile(QString("clip_%1.mpg").arg(T0), T0 + 30);
        QVERIFY(!video.isEmpty());
        MonWindow window(nullptr, nullptr, {0, 1});
        QVERIFY(window.playButton());
        auto file = session("plotdata", seriesText(wave(30, 1000)), seriesText(wave(30, 40)));
        QVERIFY(window.loadFile(file.get()));
        // isHidden() is used because the window is never shown here: isVisible() would be false
        // for any child, whatever the window had decided about the button.
        QVERIFY(!window.playButton()->isHidden());
        QCOMPARE(window.playButton()->property("videofile").toString(), video);
        // No video player here: the user is told, with the file to open.
        TestSupport::tolerateMessage(QRegularExpression("openDocument"));
        QString told;
        // Collects the box's object name along with its text, so the comparison also tells which
        // message appeared.
        whenModal<QMessageBox>([&told](QMessageBox* box) {
            told = box->objectName() + ' ' + box->informativeText();
            box->accept();
        });
        window.playButton()->click();
        QCOMPARE(told, "NoPlayerMessage " + shownPath(video));
        // A session begun after the video had ended is another one.
        file->setCreated(QDateTime::fromSecsSinceEpoch(T0 + 31, Qt::UTC));
        // Loading the same file again makes the window look for a video afresh with the new
        // created time, one second after the last write.
        QVERIFY(window.loadFile(file.get()));
        QVERIFY(window.playButton()->isHidden());
    }

    // A series stored before its video took the session's created time (its first row) keeps
    // the video named by the time its wait began: the viewer still finds it, and never one of
    // another session. Times are seconds from the session's created time: each video begins
    // and was last written at those times.
    void videoOfAnOlderSeries_data()
    {
        QTest::addColumn<QStringList>("videos"); // name:begun:written
        QTest::addColumn<QString>("played");
        // A video fits when it began before the session and was still being written after the
        // session's start. Here it begins at -180 and ends at 120, so it spans 0; a last write at
        // -600 ends too early, and a beginning at 30 comes too late.
        QTest::newRow("named at its wait, three minutes before")
            << QStringList {"Dynamic_2023-11-14-22-10_:-180:120"} << "Dynamic_2023-11-14-22-10_";
        QTest::newRow("the earlier session's video ended before")
            << QStringList {"Dynamic_a_:-900:-600", "Dynamic_b_:-180:120"} << "Dynamic_b_";
        QTest::newRow("only an earlier session's video")
            << QStringList {"Dynamic_a_:-900:-600"} << QString();
        QTest::newRow("a later session's video") << QStringList {"Dynamic_c_:30:300"} << QString();
        QTest::newRow("of two still written, the one begun last")
            << QStringList {"copied_a_:-900:900", "copied_b_:-180:900"} << "copied_b_";
        // A name that carries the session's own created time is taken at once. Its last write at
        // -5000 would rule it out under the other rule, and it still wins over a video that fits.
        QTest::newRow("its own name wins")
            << QStringList {"Dynamic_b_:-180:120", "Dynamic_own_:0:-5000"} << "Dynamic_own_";
        // The last write alone would fit this one, but without a time in the name nothing says
        // when it began.
        QTest::newRow("a name without a time") << QStringList {"holiday:-180:120"} << QString();
    }

    void videoOfAnOlderSeries()
    {
        QFETCH(QStringList, videos);
        QFETCH(QString, played);
        allow(true, true);
        const QDir folder(checkLocalDirectory("video"));
        QDir(folder).removeRecursively();
        const int created = T0 + 600;
        QString expected;
        for (const QString& video : videos) {
            // The colon is free as a separator because the prefixes write their times with
            // hyphens. The parts are the prefix, the beginning and the last write.
            const QStringList parts = video.split(':');
            const QString prefix = parts.at(0);
            // A prefix that ends in an underscore gets the beginning added as seconds since 1970:
            // -180 becomes created - 180. Any other prefix is used as it stands.
            const QString name = prefix.endsWith('_')
                ? QString("%1%2.mpg").arg(prefix).arg(created + parts.at(1).toInt())
                : prefix + ".mpg";
            const QString path = videoFile(name, created + parts.at(2).toInt());
            QVERIFY(!path.isEmpty());
            if (prefix == played)
                expected = path;
        }
        // Guards the table itself: if the name in the played column matched none of the files
        // made, expected would be empty and the row would fail here.
        QCOMPARE(expected.isEmpty(), played.isEmpty());
        MonWindow window(nullptr, nullptr, {0, 1});
        auto file = session("plotdata", seriesText(wave(30, 1000), {}, created),
            seriesText(wave(30, 40), {}, created));
        // session() sets T0 as the created time, so it is moved here to match the first row of the
        // series, which starts at created.
        file->setCreated(QDateTime::fromSecsSinceEpoch(created, Qt::UTC));
        QVERIFY(window.loadFile(file.get()));
        QCOMPARE(window.playButton()->isHidden(), played.isEmpty());
        if (!played.isEmpty())
            QCOMPARE(window.playButton()->property("videofile").toString(), expected);
        QDir(folder).removeRecursively();
    }

    void saveSelectedThroughTheViewer()
    {
        allow(true);
        const QString original = TestSupport::homePath() + "/environment.gmd";
        // QFile::copy refuses to overwrite, so a copy left by an earlier run has to go first.
        QFile::remove(original);
        QVERIFY(QFile::copy(TestSupport::dataPath("document/environment.gmd"), original));
        // The copy takes over the permissions of its source, which may be read-only; the session
        // is meant to be an editable file.
        QFile::setPermissions(original, QFile::ReadOwner | QFile::WriteOwner);
        ViewExpWidget viewer;
        viewer.resize(1200, 600);
        viewer.show();
        QVERIFY(viewer.loadFile(original, QString(), 0, QDate(), -1, QString()));
        auto* window = qobject_cast<MonWindow*>(viewer.currentWindow());
        QVERIFY(window);
        selectBlock(window->plotWidget(), 1, 2);
        const QString target = TestSupport::homePath() + "/block.gmd";
        // The path is typed into the dialog's own line edit, found by object name. The cast to
        // QDialog is needed because accept() is protected in QFileDialog but public in its base
        // class.
        whenModal<QFileDialog>([target](QFileDialog* dialog) {
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(target);
            static_cast<QDialog*>(dialog)->accept();
        });
        action(*window, "actionSave_selected")->trigger();
        // The session stays bound to its own file; the new one holds the block only.
        QCOMPARE(viewer.dataFile()->fileName(), original);
        DataFile block;
        QVERIFY(block.load(target));
        MultiPlotWidget plots;
        QVERIFY(plots.load(&block, "plotdata", "b"));
        // The block runs from point 1 to point 2, so two points are saved, and the first of them
        // is compared with point 1 of the window's series.
        QCOMPARE(plots.getMaxValuesCount(), 2);
        QCOMPARE(plots.plotAt(0)->plot->getLastValuesArray()->at(0).value,
            window->plotWidget()->plotAt(0)->plot->getLastValuesArray()->at(1).value);
    }

    void statisticsLabelsComeBack()
    {
        allow(true);
        MonWindow window(nullptr, nullptr, {0, 1});
        auto file = session("plotdata", seriesText(wave(60, 1000)), seriesText(wave(60, 40)));
        file->setUserName("Test");
        QVERIFY(window.loadFile(file.get()));
        window.show();
        QSignalSpy edited(&window, &ExpWindow::expDataChanged);
        // The dialog is left through reject(), yet its labels must still reach the window, because
        // it was marked as modified before. The [*] in the title is Qt's place for the modified
        // mark, which windowTitle() returns unchanged.
        whenModal<MonStatwindow>([](MonStatwindow* dialog) {
            QVERIFY(dialog->windowTitle().endsWith(" - Test[*]"));
            dialog->multiPlot->addLabel("a", 5);
            dialog->multiPlot->addLabel("b", 25);
            dialog->setWindowModified(true);
            dialog->reject();
        });
        action(window, "actionStatistics")->trigger();
        QCOMPARE(edited.count(), 1);
        // The labels arrive on plot 2 as well as in the upload text, and the whole visit to the
        // dialog counts as a single edit.
        QCOMPARE(window.plotWidget()->plotAt(2)->plot->getLabelFromSelected(25), QString("b"));
        QVERIFY(window.getUpdatedDataToServer().contains("lbl;5;a"));
        window.setWindowModified(false);
    }
};

GLIMORA_TEST_MAIN(TestSeriesWindows)
#include "tst_serieswindows.moc"

/*
 * Puts OfWindow through loading, picture selection, display options, statistics, CSV export and
 * saving pictures, using small recorded sessions. A test first sets the account's functions where
 * they matter, then loads m_session, builds a window and passes it the session; the window's parts
 * are then found by object name and worked as a user would. Answers to modal dialogs are queued
 * before the click or trigger that opens them. Display options go through the application's
 * configuration, so init() clears their group to keep the tests independent of each other. The
 * limits and zones of the chart are also tested directly through static methods.
 */
#include "app/appconfig.h"
#include "app/colortable.h"
#include "app/utils.h"
#include "document/datafile.h"
#include "document/fingerparam.h"
#include "document/fingerparams.h"
#include "document/fingerproperty.h"
#include "document/fingerpropertylist.h"
#include "results/exportfingerparamsdialog.h"
#include "results/ofwindow.h"
#include "results/resultkeys.h"
#include "results/viewfingerwindow.h"
#include "resultstestsupport.h"
#include "testsupport.h"
#include "views/fingerpanel.h"
#include "views/fingersgridwidget.h"
#include "widgets/plotnumericaxis.h"
#include "widgets/plotsymbolicaxis.h"
#include "widgets/plotwidget.h"
#include "widgets/selectdirdialog.h"
#include "widgets/widgetkeys.h"

#include "modalwatcher.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>

#include <memory>
#include <time.h>

using ZoneList = QVector<QPair<double, double>>;
// Lets the type travel through addColumn and QFETCH, which store values by metatype. The alias is
// needed because the comma inside QPair<double, double> would split the macro's argument.
Q_DECLARE_METATYPE(ZoneList)

// The one-finger window: the strip in finger and objects mode, display options shared with
// the detail view and remembered, offline series, the statistics chart and its zones, the CSV
// export and saving all pictures.
class TestOfWindow : public QObject
{
    Q_OBJECT

private:
    // A member rather than a local of the loading helper, so the session outlives the windows that
    // the tests build on the stack and pass it to.
    std::unique_ptr<DataFile> m_session;

    void loadSession(const QString& path)
    {
        m_session = std::make_unique<DataFile>();
        QVERIFY(m_session->load(path));
    }

    static QString onefinger() { return ResultsTest::sessionCopy(QStringLiteral("onefinger.gmd")); }

    // Gives null for an unknown name, and the callers dereference the result at once, so the names
    // used here have to match the object names in the window.
    static QAction* action(const OfWindow& window, const char* name)
    {
        return window.findChild<QAction*>(QLatin1String(name));
    }

    static QComboBox* combo(const OfWindow& window, const char* name)
    {
        return window.findChild<QComboBox*>(QLatin1String(name));
    }

    static QStringList items(const QComboBox* box)
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }

    // Finds a property's place in the shared property list, which is also its row in the
    // statistics combo box. An unknown name gives -1, and setting that as the current index would
    // leave the combo box with no selection.
    static int propertyIndex(const QString& name)
    {
        const QVector<FingerProperty*>& list = FingerPropertyList::instance()->propertyList();
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i)->propertyName() == name)
                return i;
        }
        return -1;
    }

    // Searches the detail view embedded in the window instead of the window itself. The widget
    // type cannot be deduced from the arguments and must be written out at the call.
    template<typename T>
    static T* inView(const OfWindow& window, const char* name)
    {
        return window.fingerView()->findChild<T*>(QLatin1String(name));
    }

    // Reads one remembered display option from under the one-finger group. The result is an
    // invalid QVariant when nothing has been stored, which is how loadingDoesNotReachTheStrip()
    // tells "not written" from "written as false".
    static QVariant stored(const char* name)
    {
        return AppConfig::instance()->value(
            ResultKeys::key(ResultKeys::OneFingerGroup) + QLatin1Char('/') + QLatin1String(name));
    }

    // Queues the answer to the folder dialog and returns; the lambda runs later, when the dialog
    // is up. The folder must exist by then, or the model has no index for it to select.
    static void chooseFolder(const QString& folder)
    {
        whenModal<SelectDirDialog>([folder](SelectDirDialog* dialog) {
            auto* tree = dialog->findChild<QTreeView*>();
            auto* model = qobject_cast<QFileSystemModel*>(tree->model());
            tree->setCurrentIndex(model->index(folder));
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
    }

private slots:
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        tzset();
        ResultsTest::tolerateWindowNoise();
        ResultsTest::useFullAccount();
    }

    void init()
    {
        ResultsTest::useFullAccount();
        // Forgets options remembered by an earlier test. Without this, the palette and contours
        // set in optionsAreSharedAndStored() would show up in the windows of later tests.
        AppConfig::instance()->remove(ResultKeys::key(ResultKeys::OneFingerGroup));
    }

    // Objects mode names the pictures "Images" and measures them by their statistics sectors.
    void stripAndCaptions_data()
    {
        QTest::addColumn<bool>("objects");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("third");
        // The %1 is meant literally: it is compared with the view's caption template before
        // anything is filled in.
        QTest::newRow("fingers") << false << "Right fore finger"
                                 << "(%1 finger 3)";
        QTest::newRow("objects") << true << "Images"
                                 << "Image 3";
    }

    void stripAndCaptions()
    {
        QFETCH(bool, objects);
        QFETCH(QString, caption);
        QFETCH(QString, third);
        // The mode is set before the session is loaded and the window built, so both work under
        // the same account functions.
        ResultsTest::useFunctions(ResultsTest::functionsWithObjectsMode(objects));
        loadSession(onefinger());
        OfWindow window(nullptr, nullptr);
        QVERIFY(window.loadFile(m_session.get()));

        // Only objects mode changes the action's text. In finger mode it reads "Fingers", while
        // the header and the detail view carry the finger's name.
        QCOMPARE(
            action(window, "actionFingers")->text(), objects ? caption : QStringLiteral("Fingers"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("FingerHeaderLabel"))->text(), caption);
        QCOMPARE(window.fingerView()->windowTitle(), caption);
        const QVector<FingerParam*>& pictures = m_session->fingerParams(false)->fingerList();
        FingersGridWidget* strip = window.strip();
        QCOMPARE(strip->count(), pictures.size());
        for (FingerPanel* panel : strip->getPanels()) {
            QCOMPARE(panel->getUseStatSectors(), objects);
            QVERIFY(!panel->showFingerName());
            QVERIFY(!panel->isEmptyImage());
        }
        // Loading alone makes the first picture the active one, before any click.
        QVERIFY(strip->getPanel(0)->active());
        // "Whole image" takes row 0, so the sector at position n of the names is found in row n +
        // 1. Which list of names follows depends on the mode.
        QCOMPARE(items(combo(window, "StatSectorCombo")),
            QStringList {QStringLiteral("Whole image")}
                + (objects ? pictures.first()->statSectorNames()
                           : pictures.first()->sectorNames()));

        // The click has to move the active mark, not add a second one, and the detail view must
        // follow to the third picture, index 2.
        QTest::mouseClick(strip->getPanel(2), Qt::LeftButton);
        QVERIFY(strip->getPanel(2)->active());
        QVERIFY(!strip->getPanel(0)->active());
        QCOMPARE(window.fingerView()->captionTemplate, third);
        QCOMPARE(window.fingerView()->fingerPanel()->getUseStatSectors(), objects);
        QCOMPARE(window.fingerView()->fingerPanel()->getOriginalImage(), pictures.at(2)->picture());
    }

    // What the user sets in the detail view reaches every picture of the strip, and the
    // palette and overlays are there for the next session.
    void optionsAreSharedAndStored()
    {
        loadSession(onefinger());
        {
            // The inner scope destroys this window before the stored values are read, so the test
            // holds whether they are written at each change or on closing.
            OfWindow window(nullptr, nullptr);
            QVERIFY(window.loadFile(m_session.get()));
            inView<QAction>(window, "actionShowOldPalette")->trigger();
            inView<QToolButton>(window, "ShowContoursButton")->setChecked(true);
            inView<QToolButton>(window, "ShowSectorsButton")->setChecked(false);
            // Row 2 of this combo box stands for sector 1, as the checks below expect: the
            // selected sector is one less than the row.
            inView<QComboBox>(window, "ViewSectorsComboBox")->setCurrentIndex(2);
            for (FingerPanel* panel : window.strip()->getPanels()) {
                QCOMPARE(panel->showImagePalette(), ImagePalette::IMAGE_OLD_PALETTE);
                QVERIFY(panel->showContours());
                QVERIFY(!panel->showSectors());
                QCOMPARE(panel->getSelectedSectors(), QVector<int> {1});
            }
            QCOMPARE(window.fingerView()->fingerPanel()->getSelectedSectors(), QVector<int> {1});
        }
        QCOMPARE(stored("showImagePalette").toInt(), int(ImagePalette::IMAGE_OLD_PALETTE));
        QCOMPARE(stored("showContours").toBool(), true);
        QCOMPARE(stored("showSectors").toBool(), false);

        // A second window on the same session can know the palette and contours only from the
        // configuration, since the first one is gone.
        OfWindow next(nullptr, nullptr);
        QVERIFY(next.loadFile(m_session.get()));
        for (FingerPanel* panel : next.strip()->getPanels()) {
            QCOMPARE(panel->showImagePalette(), ImagePalette::IMAGE_OLD_PALETTE);
            QVERIFY(panel->showContours());
        }
        // The detail view opens with them too.
        QVERIFY(inView<QAction>(next, "actionShowOldPalette")->isChecked());
        QVERIFY(inView<QToolButton>(next, "ShowContoursButton")->isChecked());
    }

    // The view's own changes while a picture loads into it stay there.
    void loadingDoesNotReachTheStrip()
    {
        loadSession(onefinger());
        OfWindow window(nullptr, nullptr);
        QVERIFY(window.loadFile(m_session.get()));
        window.show();
        FingersGridWidget* strip = window.strip();
        // Contours are switched on for this one picture behind the view's back. The click then
        // loads it, and the view ticks its own button to match. That tick must not be taken for a
        // user's choice, which would spread contours to panel 0 and store them.
        strip->getPanel(2)->setShowContours(true);
        QTest::mouseClick(strip->getPanel(2), Qt::LeftButton);
        QVERIFY(inView<QToolButton>(window, "ShowContoursButton")->isChecked());
        QVERIFY(!strip->getPanel(0)->showContours());
        QVERIFY(!stored("showContours").isValid());
    }

    void offlineSeries()
    {
        // Offline, the strip still has pictures but there are no results: the statistics and
        // export actions are hidden and the detail view stays empty, even after a click on a
        // picture.
        loadSession(ResultsTest::offlineVariant(QStringLiteral("onefinger.gmd")));
        OfWindow window(nullptr, nullptr);
        QVERIFY(window.loadFile(m_session.get()));
        QVERIFY(action(window, "actionFingers")->isVisible());
        QVERIFY(!action(window, "actionStatistics")->isVisible());
        QVERIFY(!action(window, "actionExport_to_CSV")->isVisible());
        QCOMPARE(window.strip()->count(), 10);
        QVERIFY(!window.strip()->getPanel(0)->isEmptyImage());
        QVERIFY(window.fingerView()->fingerPanel()->isEmptyImage());
        window.show();
        QTest::mouseClick(window.strip()->getPanel(1), Qt::LeftButton);
        QVERIFY(window.fingerView()->fingerPanel()->isEmptyImage());
    }

    void exportNeedsTheSwitch()
    {
        // Switching off the export function must hide only the export action; the statistics
        // remain available.
        ResultsTest::useFunctions(ResultsTest::functionsWithout({QStringLiteral("export_to_csv")}));
        loadSession(onefinger());
        OfWindow window(nullptr, nullptr);
        QVERIFY(window.loadFile(m_session.get()));
        QVERIFY(action(window, "actionStatistics")->isVisible());
        QVERIFY(!action(window, "actionExport_to_CSV")->isVisible());
    }

    // The chart of one value over the pictures, with the zones of the two values that have a
    // normal range.
    void statistics_data()
    {
        // The sector is a row of the combo box, so 0 is the whole image and 2 the second named
        // sector. Zones are start and end pairs from low to high, and each one starts where the
        // one before it ends. An empty list means the chart shows none.
        QTest::addColumn<int>("sector");
        QTest::addColumn<QString>("property");
        QTest::addColumn<ZoneList>("zones");
        QTest::newRow("area") << 0 << "area" << ZoneList();
        QTest::newRow("energy") << 0 << "energyI"
                                << ZoneList {{0, 2}, {2, 4}, {4, 6}, {6, 8}, {8, 10}};
        QTest::newRow("area coefficient of a sector")
            << 2 << "areaC" << ZoneList {{-3, -2}, {-2, -0.6}, {-0.6, 1}, {1, 2}, {2, 3}};
    }

    void statistics()
    {
        QFETCH(int, sector);
        QFETCH(QString, property);
        QFETCH(ZoneList, zones);
        loadSession(onefinger());
        OfWindow window(nullptr, nullptr);
        QVERIFY(window.loadFile(m_session.get()));
        combo(window, "StatSectorCombo")->setCurrentIndex(sector);
        combo(window, "StatParamCombo")->setCurrentIndex(propertyIndex(property));

        QPlotWidget* chart = window.chart();
        QCOMPARE(chart->getPlotsNumber(), 1);
        // The session takes the same sector row as the combo box and returns one value per
        // picture, three here.
        const QVariantList values = m_session->getFingerStatValues(sector, property, false);
        QCOMPARE(values.size(), 3);
        // The extra parentheses keep the commas in the braces from being read as further macro
        // arguments.
        QCOMPARE(static_cast<QPlotSymbolicAxis*>(chart->getXAxis())->getMarkLabels(),
            (QStringList {"1", "2", "3"}));
        // The expected axis range is worked out from the data with the same statisticsLimits()
        // that the window class offers, so this checks that the chart uses those limits. Their
        // values are pinned down separately in statisticsLimits().
        double smallest = values.first().toDouble();
        double largest = smallest;
        for (const QVariant& value : values) {
            smallest = std::min(smallest, value.toDouble());
            largest = std::max(largest, value.toDouble());
        }
        auto* axis = static_cast<QPlotNumericAxis*>(chart->getYAxis());
        const QPair<double, double> limits = OfWindow::statisticsLimits(smallest, largest);
        QCOMPARE(axis->getStart(), limits.first);
        QCOMPARE(axis->getEnd(), limits.second);
        ZoneList shown;
        for (const QPlotTypifiedZone& zone : axis->zones)
            shown << qMakePair(zone.zone.start, zone.zone.end);
        QCOMPARE(shown, zones);
    }

    void statisticsLimits_data()
    {
        QTest::addColumn<double>("smallest");
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        // The rows fix the margin rule. Between 1 and 3 the spread is 2, and a tenth of it, 0.2,
        // is added at both ends: 0.8 to 3.2. With equal values there is no spread, so a tenth of
        // the size is used: 5 gives 4.5 to 5.5, and -5 gives -5.5 to -4.5. Zero has no size either
        // and gets a fixed margin of 1.
        QTest::newRow("spread") << 1.0 << 3.0 << 0.8 << 3.2;
        QTest::newRow("all five") << 5.0 << 5.0 << 4.5 << 5.5;
        QTest::newRow("all negative") << -5.0 << -5.0 << -5.5 << -4.5;
        QTest::newRow("all zero") << 0.0 << 0.0 << -1.0 << 1.0;
    }

    void statisticsLimits()
    {
        QFETCH(double, smallest);
        QFETCH(double, largest);
        QFETCH(double, start);
        QFETCH(double, end);
        const QPair<double, double> limits = OfWindow::statisticsLimits(smallest, largest);
        QCOMPARE(limits.first, start);
        QCOMPARE(limits.second, end);
        // The start must lie strictly below the end even when the values are all equal, so the
        // axis has a length to draw on.
        QVERIFY(limits.first < limits.second);
    }

    // Repeated calls to setZones() add to the axis: five zones after the first call, ten after the
    // second. Code that changes what a chart shows therefore cannot count on a new call to replace
    // the old zones.
    void zonesAdd()
    {
        QPlotWidget chart;
        // The axis has to be in place first, as setZones() puts its zones on the chart's Y axis.
        chart.setYAxis(new QPlotNumericAxis(QString(), 0, 10, 11, 0, 2, false));
        OfWindow::setZones(&chart, true);
        auto* axis = static_cast<QPlotNumericAxis*>(chart.getYAxis());
        QCOMPARE(axis->zones.size(), 5);
        QCOMPARE(axis->zones.first().type.name, QStringLiteral("Very low"));
        QCOMPARE(axis->zones.last().type.name, QStringLiteral("Very high"));
        QColor red = ZoneColors::ZRed;
        // The expected background is the zone's red made translucent, while the text colour is
        // plain white.
        red.setAlpha(96);
        QCOMPARE(axis->zones.first().type.backgroundColor, red);
        QCOMPARE(axis->zones.first().type.foregroundColor, QColor(Qt::white));
        OfWindow::setZones(&chart, false);
        QCOMPARE(axis->zones.size(), 10);
    }

    // The export writes what the dialog chose, in the system's numbers (pinned to a decimal
    // point for these files).
    void csvExport_data()
    {
        // The sector rows are rows of the dialog's list, where row 0 is the whole image: {0, 1, 3}
        // picks the image with the first and third named sectors. The properties are given by
        // internal name instead of by row.
        QTest::addColumn<bool>("objects");
        QTest::addColumn<QVector<int>>("sectorRows");
        QTest::addColumn<QStringList>("properties");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole picture and two sectors")
            << false << QVector<int> {0, 1, 3} << QStringList {"area", "energyI"}
            << "onefinger_window_export.csv";
        QTest::newRow("objects") << true << QVector<int> {0, 2} << QStringList {"areaC"}
                                 << "onefinger_window_objects.csv";
    }

    void csvExport()
    {
        QFETCH(bool, objects);
        QFETCH(QVector<int>, sectorRows);
        QFETCH(QStringList, properties);
        QFETCH(QString, expected);
        // The system's number format is outside the test's control, so a decimal comma is reported
        // plainly here instead of as a puzzling difference between files.
        QVERIFY2(QLocale::system().decimalPoint() == QLatin1Char('.'),
            "the expected files are written for a decimal point");
        ResultsTest::useFunctions(ResultsTest::functionsWithObjectsMode(objects));
        loadSession(onefinger());
        OfWindow window(nullptr, nullptr);
        QVERIFY(window.loadFile(m_session.get()));
        const QString path = TestSupport::homePath() + QStringLiteral("/onefinger.csv");
        QFile::remove(path);
        QStringList offered;
        // Capturing by reference works because the lambda runs inside the trigger() below, while
        // these locals still exist.
        whenModal<ExportFingerParamsDialog>([&](ExportFingerParamsDialog* dialog) {
            QListWidget* sectors = dialog->sectorsList();
            for (int row = 0; row < sectors->count(); ++row) {
                offered << sectors->item(row)->text();
                // Each row is set one way or the other, so the result does not depend on what the
                // dialog has ticked when it opens.
                sectors->item(row)->setCheckState(
                    sectorRows.contains(row) ? Qt::Checked : Qt::Unchecked);
            }
            // The rows of this list follow the property list, which allows a row number to be
            // turned into the property's internal name.
            for (int row = 0; row < dialog->paramsList()->count(); ++row)
                dialog->paramsList()->item(row)->setCheckState(
                    properties.contains(
                        FingerPropertyList::instance()->propertyList().at(row)->propertyName())
                        ? Qt::Checked
                        : Qt::Unchecked);
            ResultsTest::answerFileDialog(path);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        // Runs the whole export, including both dialogs, before it returns; the file and the
        // offered names can be checked straight afterwards.
        action(window, "actionExport_to_CSV")->trigger();
        const FingerParam* first = m_session->fingerParams(false)->fingerList().first();
        QCOMPARE(offered,
            QStringList {QStringLiteral("Whole image")}
                + (objects ? first->statSectorNames() : first->sectorNames()));
        QCOMPARE(QString::fromUtf8(file2ba(path)),
            QString::fromUtf8(
                file2ba(TestSupport::dataPath(QStringLiteral("results/") + expected))));
    }

    // Without sector names there is nothing to choose: every value and sector is written.
    void csvWithoutSectorNames()
    {
        loadSession(onefinger());
        const QString path = TestSupport::homePath() + QStringLiteral("/all.csv");
        QFile::remove(path);
        bool asked = false;
        // This watcher is meant to stay idle. Should the dialog appear after all, it is rejected
        // so that the test does not hang, and the flag makes the check below fail.
        whenModal<ExportFingerParamsDialog>(
            [&asked](ExportFingerParamsDialog* dialog) {
                asked = true;
                dialog->reject();
            },
            500);
        ResultsTest::answerFileDialog(path);
        // The empty last argument is the list of sector names, and it is what makes the export
        // skip the choice of sectors and values.
        OfWindow::exportToCSV(nullptr, QStringLiteral("all.csv"), {m_session.get()}, QStringList());
        QVERIFY(!asked);
        const QString text = QString::fromUtf8(file2ba(path));
        // Looks for the header of every property's table: the word "Sector" and the property's
        // description as neighbouring quoted cells, separated by a semicolon.
        for (const FingerProperty* property : FingerPropertyList::instance()->propertyList())
            QVERIFY2(text.contains(
                         QStringLiteral("\"Sector\";\"%1\"").arg(property->propertyDescription())),
                qPrintable(property->propertyDescription()));
        QVERIFY(text.contains(QStringLiteral("\"Thoracic spine\"")));
    }

    // Both pictures go into the chosen folder; existing ones are replaced only when the user
    // agrees, and a picture that cannot be written is reported.
    void saveAllPictures_data()
    {
        // "existing" puts a file in the place of the fingers picture, "blocked" puts a folder in
        // the place of the statistics picture, and "replace" is the answer given if the window
        // asks.
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("new files") << false << false << false;
        QTest::newRow("replace") << true << true << false;
        QTest::newRow("keep") << true << false << false;
        QTest::newRow("cannot write") << false << true << true;
    }

    void saveAllPictures()
    {
        QFETCH(bool, existing);
        QFETCH(bool, replace);
        QFETCH(bool, blocked);
        loadSession(onefinger());
        OfWindow window(nullptr, nullptr);
        QVERIFY(window.loadFile(m_session.get()));
        QTemporaryDir folder;
        // The names come from the window, which builds them from the loaded session, so this has
        // to follow loadFile(). Knowing them beforehand lets the test place obstacles at the exact
        // paths.
        const QString fingers = folder.filePath(
            window.getDefaultSaveFileName(QStringLiteral("png"), QStringLiteral("(fingers)")));
        const QString statistics = folder.filePath(
            window.getDefaultSaveFileName(QStringLiteral("png"), QStringLiteral("(statistics)")));
        QCOMPARE(QFileInfo(fingers).fileName(),
            QStringLiteral("2024-03-10 11_20 - Dmitri Sokolov (fingers).png"));
        if (existing) {
            // The content is deliberately no picture: if the file loads as an image afterwards, it
            // has really been overwritten.
            QFile old(fingers);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        // A folder under the picture's own name makes writing fail even after the user has agreed
        // to replace it.
        if (blocked)
            QVERIFY(QDir().mkpath(statistics));

        QString question;
        QString warning;
        chooseFolder(folder.path());
        // One handler serves both kinds of message box and tells them apart by the icon. The
        // blocked row needs both, as it expects a question as well as a warning.
        whenModal<QMessageBox>([&](QMessageBox* box) {
            if (box->icon() == QMessageBox::Warning) {
                warning = box->text();
                box->accept();
                return;
            }
            question = box->text();
            box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        window.findChild<QToolButton*>(QStringLiteral("FingersSaveAllPicturesButton"))->click();

        // A folder in the way counts as an existing file.
        QCOMPARE(!question.isEmpty(), existing || blocked);
        // Refusing stops the whole save, not just the one file: the statistics picture is not
        // written either, although nothing was in its way.
        if (existing && !replace) {
            QCOMPARE(file2ba(fingers), QByteArray("old"));
            QVERIFY(!QFile::exists(statistics));
            return;
        }
        // Holds for the blocked row too, so a failure with the statistics picture does not cost
        // the user the fingers picture.
        QVERIFY(!QImage(fingers).isNull());
        QCOMPARE(!warning.isEmpty(), blocked);
        // The warning shows the path in the platform's own notation, so the expected path has to
        // be converted before the comparison.
        if (blocked)
            QVERIFY(warning.contains(QDir::toNativeSeparators(statistics)));
        else
            QVERIFY(!QImage(statistics).isNull());
    }

    void resizeRefitsTheStrip()
    {
        loadSession(onefinger());
        OfWindow window(nullptr, nullptr);
        QVERIFY(window.loadFile(m_session.get()));
        window.resize(800, 600);
        window.show();
        // Layout work arrives through posted events, so the width means something only after they
        // are handled. The second round takes up what the first may leave queued.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const int narrow = window.strip()->getPanel(0)->width();
        // Only the width changes, so a wider panel can come only from the strip refitting itself
        // to it.
        window.resize(1600, 600);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(window.strip()->getPanel(0)->width() > narrow);
    }
};

GLIMORA_TEST_MAIN(TestOfWindow)
#include "tst_ofwindow.moc"

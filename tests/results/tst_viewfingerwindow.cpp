/*
 * Loads one recorded session and drives the single-finger window with it through Qt Test, which
 * calls the private slots one after another and runs a test once per row of its "_data" slot. Most
 * tests build a window of their own, load a finger into it and read the result back from named
 * child widgets, so they depend on the object names of the form. The expected values come from the
 * same finger the window was given, or from literals in the data rows. The shared session has to
 * be loaded before any of them, and the account is reset before each test because one row of the
 * device test narrows it.
 */
#include "app/colortable.h"
#include "app/utils.h"
#include "document/contour.h"
#include "document/datafile.h"
#include "document/fingerparam.h"
#include "document/fingerparams.h"
#include "document/fingersector.h"
#include "results/viewfingerwindow.h"
#include "resultstestsupport.h"
#include "testsupport.h"
#include "views/fingerpanel.h"
#include "widgets/plotnumericaxis.h"
#include "widgets/plotwidget.h"
#include "widgets/quickinfowidget.h"

#include "modalwatcher.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QtMath>

#include <memory>

// The single-finger detail window: its form, the values of the whole picture and of each
// sector, the isoline records, the information table and its CSV, the device page and the
// description pop-up.
class TestViewFingerWindow : public QObject
{
    Q_OBJECT

private:
    // Loaded once in initTestCase and then only read. The device test needs altered session text
    // and therefore loads a session of its own.
    std::unique_ptr<DataFile> m_session;

    // Returns a pointer into m_session, not a copy, so it must not be called before initTestCase
    // has filled m_session.
    const FingerParam* finger(FingerType::Type type = FingerType::FINGER_2R)
    {
        return m_session->fingerParams(false)->get(type);
    }

    // The name must belong to a label of the form: findChild returns null for an unknown name or
    // another widget type, and text() is called on the result directly.
    static QString label(const ViewFingerWindow& window, const char* name)
    {
        return window.findChild<QLabel*>(QLatin1String(name))->text();
    }

    static QComboBox* selector(const ViewFingerWindow& window)
    {
        return window.findChild<QComboBox*>(QStringLiteral("ViewSectorsComboBox"));
    }

private slots:
    // Qt Test runs this once before the other slots. A failed check here stops the whole class, so
    // the later tests use finger() without testing it for null.
    void initTestCase()
    {
        ResultsTest::tolerateWindowNoise();
        ResultsTest::useFullAccount();
        m_session = std::make_unique<DataFile>();
        QVERIFY(m_session->load(TestSupport::dataPath(QStringLiteral("document/fullscan.gmd"))));
        QVERIFY(finger());
        // selectedSectors highlights sectors 0 and 1 and expects selector entry 2, which exists
        // only with two sectors or more.
        QVERIFY(finger()->sectorList().size() >= 2);
    }

    // Runs before each test and each data row. The "switch off" row of devicePage reduces the
    // account's functions; without this reset the tests after it would start with the reduced set.
    void init() { ResultsTest::useFullAccount(); }

    void formObjects()
    {
        // The names are looked up letter by letter, so spellings such as "Sroll" and "Intesity"
        // have to stay the same here and in the form.
        const QStringList names {"ViewFingerWindow", "toolBar", "actionMain", "actionSpectrum",
            "actionIsoline", "actionInformation", "actionDevice", "actionShowOriginalImage",
            "actionShowOldPalette", "actionShowNewPalette", "MainStackWidget", "MainTab",
            "SpectrumTab", "ContoursTab", "InformationTab", "DeviceTab", "MainTabLayout",
            "FingerParamsToolbarWidget", "CopyToClipBoardButton", "SaveAsPictureButton",
            "PrintButton", "widget", "ShowOriginalImageButton", "ShowOldPaletteButton",
            "ShowNewPaletteButton", "ShowSectorsButton", "ShowContoursButton",
            "ViewSectorsComboBox", "FPanelLayout", "ParamsContainerWidget", "ParamsTitleLabel",
            "FPanelParamsSrollArea", "BaseParamsWidget", "MainImageSizeLabel",
            "EllipseDimensionsLabel", "InnerCircleRadiusLabel", "MainAreaLabel", "NormAreaLabel",
            "MainEnergyLabel", "MainMidIntensityLabel", "InnerNoiseLabel", "InnerNoisePercentLabel",
            "InnerContourLengthLabel", "InnerContourRadiusLabel", "OuterContourLengthLabel",
            "OuterContourRadiusLabel", "CoeffEntropyLabel", "OuterFormCoeffLabel", "SpectrumLayout",
            "SpectrumParamsContainerWidget", "SpectrumParamsTitleLabel", "SpectrumParamsScrollArea",
            "SpectrumParamsWidget", "SpectrumMaxIntesityLabel", "SpectrumMinIntesityLabel",
            "SpectrumMeanIntesityLabel", "SpectrumPeakIntesityLabel", "SpectrumWidthLabel",
            "SpectrumHistogramIntesityLabel", "SpectrumHistogramPixelCountLabel", "IsolineLayout",
            "InfoTable", "InfoExportToCSVButton", "ShowFingerParamsInfopushButton", "DeviceWidget",
            "DeviceNameLabel", "ChipIDLabel", "BlackLevelLabel", "GainLabel",
            "DischargeEnergyLabel", "FrequencyLabel", "PowerLevelLabel"};
        ViewFingerWindow window;
        // Missing names are collected rather than checked one at a time, so the loop reaches the
        // end of the list before the test fails.
        QStringList missing;
        for (const QString& name : names) {
            // findChild searches descendants only, so the window's own name is compared
            // separately. The search is for QObject because the list also holds actions and
            // layouts, which are not widgets.
            if (window.objectName() != name && !window.findChild<QObject*>(name))
                missing << name;
        }
        QCOMPARE(missing, QStringList());
        // Never loaded: the Main page with the form's placeholders.
        QCOMPARE(window.findChild<QStackedWidget*>(QStringLiteral("MainStackWidget"))
                     ->currentWidget()
                     ->objectName(),
            QStringLiteral("MainTab"));
        QVERIFY(window.findChild<QAction*>(QStringLiteral("actionMain"))->isChecked());
        // "TextLabel" is the text Qt Designer gives a new label, so finding it shows that nothing
        // has been written there before loadParams.
        QCOMPARE(label(window, "MainAreaLabel"), QStringLiteral("TextLabel"));
        // Even the "All sectors" entry is added by loading, not by the form.
        QCOMPARE(selector(window)->count(), 0);
        QCOMPARE(label(window, "SpectrumHistogramIntesityLabel"), QStringLiteral("No"));
    }

    // The selector lists the chosen sector set; each entry brings its twelve values into the
    // labels.
    void valueLists_data()
    {
        QTest::addColumn<bool>("statSectors");
        QTest::newRow("ordinary sectors") << false;
        QTest::newRow("statistics sectors") << true;
    }

    void valueLists()
    {
        QFETCH(bool, statSectors);
        ViewFingerWindow window;
        // Loads the opposite sector set first. If the second load added to the selector, the value
        // lists or the table instead of replacing them, the counts below would be too large.
        window.loadParams(finger(), !statSectors);
        window.loadParams(finger(), statSectors);
        const QVector<FingerSector*>& sectors
            = statSectors ? finger()->statSectorList() : finger()->sectorList();
        // Entry 0 stands for the whole picture, so sector i sits at entry i + 1: eight sectors
        // give nine entries, and the texts count from "1. ".
        QCOMPARE(selector(window)->count(), sectors.size() + 1);
        QCOMPARE(selector(window)->itemText(0), QStringLiteral("All sectors"));
        QCOMPARE(selector(window)->itemText(1), QStringLiteral("1. ") + sectors.first()->name());
        QCOMPARE(window.valueLists().size(), sectors.size() + 1);
        QCOMPARE(window.findChild<QTableWidget*>(QStringLiteral("InfoTable"))->rowCount(),
            sectors.size() + 1);
        QCOMPARE(window.fingerPanel()->getUseStatSectors(), statSectors);

        // The whole picture, then the last sector.
        QCOMPARE(label(window, "MainAreaLabel"), QString::number(finger()->area()));
        QCOMPARE(label(window, "NormAreaLabel"), QString::number(finger()->areaC(), 'f', 2));
        QVERIFY(!sectors.isEmpty());
        // Because of the leading whole-picture entry, the number of sectors is also the index of
        // the last sector's entry.
        const int entry = sectors.size();
        selector(window)->setCurrentIndex(entry);
        const FingerSector* sector = sectors.last();
        // The order is that of a row of valueLists(), not that of the form: area is at 0, energy
        // at 1 and the normalised area at 7. Reordering one side alone breaks the comparison and
        // the indexes used below it.
        const QStringList shown {label(window, "MainAreaLabel"), label(window, "MainEnergyLabel"),
            label(window, "MainMidIntensityLabel"), label(window, "InnerNoiseLabel"),
            label(window, "InnerNoisePercentLabel"), label(window, "OuterContourLengthLabel"),
            label(window, "OuterContourRadiusLabel"), label(window, "NormAreaLabel"),
            label(window, "InnerContourLengthLabel"), label(window, "InnerContourRadiusLabel"),
            label(window, "CoeffEntropyLabel"), label(window, "OuterFormCoeffLabel")};
        // This proves only that the labels and the window's own list agree; the three checks after
        // it tie the list to the sector itself.
        QCOMPARE(shown, window.valueLists().at(entry));
        QCOMPARE(shown.at(0), QString::number(sector->area()));
        QCOMPARE(shown.at(1), QString::number(sector->energyI(), 'f', 2));
        QCOMPARE(shown.at(7), QString::number(sector->areaC(), 'f', 2));
        // The panel counts sectors from 0 and has no whole-picture entry, hence one less than the
        // selector: entry 8 highlights sector 7.
        QCOMPARE(window.fingerPanel()->getSelectedSectors(), QVector<int> {entry - 1});
    }

    void selectedSectors_data()
    {
        QTest::addColumn<QVector<int>>("sectors");
        // The expected selector index, which differs from the highlighted sector numbers by the
        // whole-picture entry.
        QTest::addColumn<int>("entry");
        QTest::addColumn<QVector<int>>("highlighted");
        QTest::newRow("none") << QVector<int> {} << 0 << QVector<int> {};
        // A list holding just -1 means the whole picture, the same as an empty list, and must not
        // reach the panel as a sector number.
        QTest::newRow("-1") << QVector<int> {-1} << 0 << QVector<int> {};
        QTest::newRow("one") << QVector<int> {1} << 2 << QVector<int> {1};
        // Several sectors have no entry of their own, so the selector falls back to entry 0 while
        // the panel still highlights both.
        QTest::newRow("several") << QVector<int> {0, 1} << 0 << QVector<int> {0, 1};
        // Relies on the session having fewer than 100 sectors. The selector is then left without a
        // current entry, which QComboBox reports as -1.
        QTest::newRow("beyond the sectors") << QVector<int> {99} << -1 << QVector<int> {};
    }

    void selectedSectors()
    {
        QFETCH(QVector<int>, sectors);
        QFETCH(int, entry);
        QFETCH(QVector<int>, highlighted);
        ViewFingerWindow window;
        window.loadParams(finger(), false);
        // A freshly loaded window already shows the whole picture, so the rows expecting entry 0
        // would pass even if the call did nothing. Selecting sector 0 first gives them something
        // to clear.
        window.setSelectedSectors({0});
        window.setSelectedSectors(sectors);
        QCOMPARE(selector(window)->currentIndex(), entry);
        QCOMPARE(window.fingerPanel()->getSelectedSectors(), highlighted);
        // Without a current entry there is no value list to compare with, and at(-1) would be out
        // of range; the label has to be blank instead.
        if (entry < 0)
            QVERIFY(label(window, "MainAreaLabel").isEmpty());
        else
            QCOMPARE(label(window, "MainAreaLabel"), window.valueLists().at(entry).first());
    }

    // Beam angles are turned by the ellipse's angle into 0..360 degrees and sorted; equal
    // angles keep the beam order; the lists end with the shortest one.
    void isolines_data()
    {
        // Angles and theta are in radians, the expected results in degrees. innerSorted holds the
        // inner distances in the order of the sorted angles, which shows that a distance moves
        // together with its angle.
        QTest::addColumn<QVector<qreal>>("angles");
        QTest::addColumn<QVector<int>>("inner");
        QTest::addColumn<QVector<int>>("outer");
        QTest::addColumn<double>("theta");
        QTest::addColumn<QVector<double>>("degrees");
        QTest::addColumn<QVector<int>>("innerSorted");
        const double pi = M_PI;
        // pi becomes 180 and pi / 2 becomes 90; sorting swaps them, so the inner distances 1, 2
        // come out as 2, 1.
        QTest::newRow("no turn") << QVector<qreal> {pi, pi / 2} << QVector<int> {1, 2}
                                 << QVector<int> {5, 6} << 0.0 << QVector<double> {90, 180}
                                 << QVector<int> {2, 1};
        // Theta is subtracted: -540 - 90 = -630, which needs two rounds added to reach 90, and 0 -
        // 90 = -90 becomes 270. A single correction by 360 would not be enough for the first beam.
        QTest::newRow("turned below zero")
            << QVector<qreal> {-3 * pi, 0.0} << QVector<int> {1, 2} << QVector<int> {5, 6} << pi / 2
            << QVector<double> {90, 270} << QVector<int> {1, 2};
        // Subtracting a negative theta adds to the angle: 540 + 90 = 630, and one round less is
        // 270.
        QTest::newRow("turned above a round")
            << QVector<qreal> {3 * pi} << QVector<int> {3} << QVector<int> {4} << -pi / 2
            << QVector<double> {270} << QVector<int> {3};
        // 0.1 radians is about 5.7 degrees and moves to the front. The two beams at 45 must stay
        // as 7 then 8, which an unstable sort would not guarantee.
        QTest::newRow("equal angles keep their order")
            << QVector<qreal> {pi / 4, pi / 4, 0.1} << QVector<int> {7, 8, 9}
            << QVector<int> {10, 10, 10} << 0.0 << QVector<double> {0.1 * 180 / pi, 45, 45}
            << QVector<int> {9, 7, 8};
        // An angle of 0 is reported as 360, so the results lie above 0 and up to 360 inclusive.
        QTest::newRow("a full round stays at 360")
            << QVector<qreal> {0.0} << QVector<int> {1} << QVector<int> {2} << 0.0
            << QVector<double> {360} << QVector<int> {1};
        // Only two inner distances are given, so the third angle and the outer distance 6 have no
        // partner and are dropped.
        QTest::newRow("shortest list")
            << QVector<qreal> {1, 2, 3} << QVector<int> {1, 2} << QVector<int> {4, 5, 6} << 0.0
            << QVector<double> {360 + 180 / pi, 360 + 360 / pi - 360} << QVector<int> {};
        QTest::newRow("empty") << QVector<qreal> {} << QVector<int> {} << QVector<int> {} << 1.0
                               << QVector<double> {} << QVector<int> {};
    }

    void isolines()
    {
        QFETCH(QVector<qreal>, angles);
        QFETCH(QVector<int>, inner);
        QFETCH(QVector<int>, outer);
        QFETCH(double, theta);
        QFETCH(QVector<double>, degrees);
        QFETCH(QVector<int>, innerSorted);
        const QVector<Isolines> records = ViewFingerWindow::isolines(angles, inner, outer, theta);
        // The text must match the row's name in isolines_data; otherwise the row would go on to
        // the general comparison below.
        if (QByteArray(QTest::currentDataTag()) == "shortest list") {
            // 1 and 2 radians (plus a round, taken off again): sorted as 57.3 and 114.6.
            QCOMPARE(records.size(), 2);
            QVERIFY(qAbs(records.at(0).angle - 180 / M_PI) < 1e-9);
            QVERIFY(qAbs(records.at(1).angle - 360 / M_PI) < 1e-9);
            // The second beam has the outer distance 5 and the inner distance 2.
            QCOMPARE(records.at(1).width, 3.0);
            return;
        }
        // Has to come before the loop, which uses the record index on the expected lists as well.
        QCOMPARE(records.size(), degrees.size());
        for (int i = 0; i < records.size(); ++i) {
            // Converting radians to degrees rounds, so the angles are compared with a tolerance,
            // and a failure prints the angle found.
            QVERIFY2(qAbs(records.at(i).angle - degrees.at(i)) < 1e-9,
                qPrintable(QString::number(records.at(i).angle)));
            QCOMPARE(int(records.at(i).inner), innerSorted.at(i));
            QCOMPARE(records.at(i).width, records.at(i).outer - records.at(i).inner);
        }
    }

    // The distance axis reaches past the widest glow, or the picture's width without one.
    void distanceAxis()
    {
        ViewFingerWindow window;
        window.loadParams(finger(), false);
        auto* axis = static_cast<QPlotNumericAxis*>(window.isolineChart()->getYAxis());
        // Stays 0 when the contour has no outer distances or they are all 0; the picture's width
        // is then the reach.
        int widest = 0;
        for (int distance : finger()->contour()->oDist())
            widest = qMax(widest, distance);
        const double reach = widest > 0 ? widest : finger()->picture().width();
        // At least a tenth of the reach stays free above the widest point: a reach of 100 needs an
        // end of 110 or more.
        QVERIFY(axis->getEnd() >= 1.1 * reach);
        QCOMPARE(axis->getStart(), 0.0);
        // One mark per ten units plus the one at zero, and never fewer than two: an end of 110
        // gives 12 marks, while an end of 5 gives 1 and is raised to 2.
        QCOMPARE(axis->getMarksNumber(), qMax(2, int(axis->getEnd() / 10) + 1));
        QCOMPARE(window.isolineChart()->getPlotsNumber(), 3);
    }

    // Zone colours only outside the green zone, dark text on them; whole-picture reals with
    // two decimals, sector integers as integers.
    void infoTable()
    {
        ViewFingerWindow window;
        window.loadParams(finger(), false);
        auto* table = window.findChild<QTableWidget*>(QStringLiteral("InfoTable"));
        int energy = -1;
        int areaC = -1;
        int innerArea = -1;
        // Columns are found by their header text, so moving a column does not break the test; a
        // header that is not found leaves its index at -1.
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString header = table->horizontalHeaderItem(column)->text();
            energy = header == QLatin1String("Energy (C)") ? column : energy;
            areaC = header == QLatin1String("Area (C)") ? column : areaC;
            innerArea = header == QLatin1String("Inner area") ? column : innerArea;
        }
        // Greater than 0, not merely found, because column 0 is taken by the name.
        QVERIFY(energy > 0 && areaC > 0 && innerArea > 0);
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Name"));
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Whole image"));
        int coloured = 0;
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column : {energy, areaC}) {
                const QTableWidgetItem* item = table->item(row, column);
                // The unrounded number is kept under UserRole. The zone is worked out from it,
                // since the displayed text could round a value across a zone border.
                const double value = item->data(Qt::UserRole).toDouble();
                const QColor zone = column == energy ? getEnergyColor(value) : getAreaCColor(value);
                if (zone == ZoneColors::ZGreen) {
                    // A green cell carries no background at all, which is different from carrying
                    // a green one.
                    QVERIFY(!item->data(Qt::BackgroundRole).isValid());
                } else {
                    ++coloured;
                    QCOMPARE(item->data(Qt::BackgroundRole).value<QColor>(), zone);
                    QCOMPARE(item->data(Qt::ForegroundRole).value<QColor>(),
                        QColor(ProgramColors::PDarkGray));
                }
            }
        }
        // Without at least one cell outside the green zone the colour checks above would never
        // have run, so the session must contain one.
        QVERIFY(coloured > 0);
        // The same column holds a real number in the whole-picture row and integers in the sector
        // rows, so the format follows the value and not the column.
        QVERIFY(table->item(0, innerArea)->text().contains(QLatin1Char('.')));
        QVERIFY(!table->item(1, innerArea)->text().contains(QLatin1Char('.')));
    }

    void cellText_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        // The type held by the variant decides the text: an integer stays "42" and does not become
        // "42.00".
        QTest::newRow("int") << QVariant(42) << "42";
        QTest::newRow("real") << QVariant(12.5) << "12.50";
        QTest::newRow("text") << QVariant(QStringLiteral("a")) << "a";
    }

    void cellText()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(ViewFingerWindow::cellText(value), text);
    }

    void devicePage_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("power");
        // This row and the next differ only in the model, so the "-" or "10" for the power level
        // depends on the model alone.
        QTest::newRow("GLIMORA3") << "GLIMORA3" << true << true << "-";
        QTest::newRow("GLIMORA2") << "GLIMORA2" << true << true << "10";
        // With the page hidden the labels are not read, so the power text stays empty.
        QTest::newRow("unknown") << "UNKNOWN" << true << false << QString();
        // Uses a model whose page is otherwise shown, so that only the missing function can hide
        // it.
        QTest::newRow("switch off") << "GLIMORA2" << false << false << QString();
    }

    void devicePage()
    {
        QFETCH(QString, model);
        QFETCH(bool, switchOn);
        QFETCH(bool, shown);
        QFETCH(QString, power);
        if (!switchOn)
            ResultsTest::useFunctions(
                ResultsTest::functionsWithout({QStringLiteral("show_finger_device_info")}));
        // Declared before the window and so destroyed after it: the finger data passed to
        // loadParams exist for as long as the window does.
        DataFile session;
        QVERIFY(session.load(ResultsTest::sessionVariant(QStringLiteral("fullscan.gmd"),
            {{"<type value=\"GLIMORA3\"/>", QStringLiteral("<type value=\"%1\"/>").arg(model)}})));
        ViewFingerWindow window;
        window.loadParams(session.fingerParams(false)->get(FingerType::FINGER_2R), false);
        QCOMPARE(window.findChild<QAction*>(QStringLiteral("actionDevice"))->isVisible(), shown);
        if (shown) {
            QCOMPARE(label(window, "DeviceNameLabel"), model);
            QCOMPARE(label(window, "ChipIDLabel"), QStringLiteral("0A1B2C3D"));
            QCOMPARE(label(window, "FrequencyLabel"), QStringLiteral("300"));
            QCOMPARE(label(window, "PowerLevelLabel"), power);
        }
    }

    // A header line, then one line per row: names quoted, numbers as numbers, ";" after
    // every cell.
    void csvExport()
    {
        ViewFingerWindow window;
        window.loadParams(finger(), false);
        window.captionTemplate = QStringLiteral("Session(%1 finger)");
        const QString path = TestSupport::homePath() + QStringLiteral("/finger.csv");
        QString proposed;
        // Has to be set up before the click, because click() returns only after the modal dialog
        // has closed. For the same reason the reference to the local variable proposed is still
        // valid when the handler runs.
        whenModal<QFileDialog>([path, &proposed](QFileDialog* dialog) {
            // "fileNameEdit" is the object name inside Qt's own file dialog; a native dialog has
            // no such child.
            proposed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
        window.findChild<QToolButton*>(QStringLiteral("InfoExportToCSVButton"))->click();
        QCOMPARE(proposed, QStringLiteral("Session(Right fore finger).csv"));
        // Skipping empty parts drops the piece after the final line break, which would otherwise
        // count as a line.
        const QStringList lines
            = QString::fromUtf8(file2ba(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The header and the whole-picture row come on top of the sectors: eight sectors give ten
        // lines.
        QCOMPARE(lines.size(), finger()->sectorList().size() + 2);
        QVERIFY(lines.at(0).startsWith(QStringLiteral("\"Name\";\"Area\";")));
        QVERIFY(
            lines.at(1).startsWith(QStringLiteral("\"Whole image\";%1;").arg(finger()->area())));
        QVERIFY(lines.at(2).startsWith(
            QStringLiteral("\"1. %1\";").arg(finger()->sectorList().first()->name())));
        for (const QString& line : lines)
            QVERIFY(line.endsWith(QLatin1Char(';')));
    }

    void descriptionPopup_data()
    {
        QTest::addColumn<bool>("statSectors");
        QTest::newRow("ordinary sectors") << false;
        QTest::newRow("statistics sectors") << true;
    }

    void descriptionPopup()
    {
        QFETCH(bool, statSectors);
        ViewFingerWindow window;
        window.loadParams(finger(), statSectors);
        window.show();
        auto* button
            = window.findChild<QToolButton*>(QStringLiteral("ShowFingerParamsInfopushButton"));
        // Clicked twice on purpose: the second click must not leave a second pop-up among the
        // window's children.
        button->click();
        button->click();
        // findChildren follows ownership, not visibility, so a hidden leftover pop-up would be
        // counted too.
        const QList<QuickInfoWidget*> popups = window.findChildren<QuickInfoWidget*>();
        QCOMPARE(popups.size(), 1);
        const QString text = popups.first()->findChild<QTextEdit*>()->toPlainText();
        QVERIFY(text.contains(QStringLiteral("Area (C)")));
        // The section about norms belongs to the ordinary sectors only; the text for statistics
        // sectors must leave it out.
        QCOMPARE(text.contains(QStringLiteral("Norms of the calculated parameters")), !statSectors);
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output is included right after
// this line; without it the meta-object through which Qt Test finds the slots would be undefined.
GLIMORA_TEST_MAIN(TestViewFingerWindow)
#include "tst_viewfingerwindow.moc"

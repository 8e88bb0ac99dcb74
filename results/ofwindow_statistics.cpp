// The one-finger window's statistics page and its CSV export.
#include "results/ofwindow.h"
#include "ui_ofwindow.h"

#include "app/colortable.h"
#include "app/csvfile.h"
#include "app/utils.h"
#include "document/datafile.h"
#include "document/fingerparam.h"
#include "document/fingerparams.h"
#include "document/fingerproperty.h"
#include "document/fingerpropertylist.h"
#include "results/exportfingerparamsdialog.h"
#include "results/resultwindowhelpers.h"
#include "views/fingerpanel.h"
#include "views/fingersgridwidget.h"
#include "widgets/filedialogs.h"
#include "widgets/plotnumericaxis.h"
#include "widgets/plotpointsarray.h"
#include "widgets/plotsymbolicaxis.h"
#include "widgets/plotwidget.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace {

// Zones of the chart's Y axis: name, colour and the limits of the energy scale and of the
// area-coefficient scale. The upper three names share their texts with the organ zones.
struct ZoneText
{
    const char* source;
    // Disambiguation for the translator. zoneName() turns a text without characters into a null
    // pointer before the lookup.
    const char* comment;
};

// One row serves both scales, so a zone keeps its name and colour whichever property is charted;
// setZones() picks the pair of limits.
struct StatisticsZone
{
    ZoneText name;
    QColor color;
    double energyStart;
    double energyEnd;
    double areaStart;
    double areaEnd;
};

// Each row starts where the one before it ends, on both scales, so the bands cover 0 to 10 for
// energy and -3 to 3 for the area coefficient without a gap. QT_TRANSLATE_NOOP3 only marks a text
// for extraction and leaves the source and comment pair that fills ZoneText; the translation
// itself happens in zoneName().
const StatisticsZone Zones[] = {
    {QT_TRANSLATE_NOOP3("OfWindow", "Very low", ""), ZoneColors::ZRed, 0, 2, -3, -2},
    {QT_TRANSLATE_NOOP3("OfWindow", "Low", ""), ZoneColors::ZLightRed, 2, 4, -2, -0.6},
    {QT_TRANSLATE_NOOP3("OfWindow", "Normal", "Organs"), ZoneColors::ZGreen, 4, 6, -0.6, 1},
    {QT_TRANSLATE_NOOP3("OfWindow", "High", "Organs"), ZoneColors::ZYellow, 6, 8, 1, 2},
    {QT_TRANSLATE_NOOP3("OfWindow", "Very high", "Organs"), ZoneColors::ZDarkYellow, 8, 10, 2, 3},
};

// 96 of 255, about 38 percent opaque.
constexpr int ZoneAlpha = 96;
constexpr int ValueDecimals = 4;
// Compared with propertyName() in statComboSelected(). Only these two properties get zones, so the
// texts must match the catalogue exactly.
const char* const EnergyProperty = "energyI";
const char* const AreaCProperty = "areaC";

// The context has to be the one the Zones table was marked with, or the lookup falls back to the
// source text.
QString zoneName(const StatisticsZone& zone)
{
    const char* comment = *zone.name.comment ? zone.name.comment : nullptr;
    return QCoreApplication::translate("OfWindow", zone.name.source, comment);
}

} // namespace

// Builds the chart before the combo boxes are connected, because statComboSelected() uses m_chart
// unchecked. That slot also casts the axes statically to the two types created here, so a change
// of axis type must be made in both places.
void OfWindow::setupStatistics()
{
    m_chart = new QPlotWidget(tr("Statistics"), this);
    m_chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_chart->showLegend(false);
    m_chart->showTitle(true);
    auto* values = new QPlotNumericAxis(QString(), 0, 10, 11, 0, 2, false);
    values->showGridLines(true);
    values->showLabels(true);
    m_chart->setYAxis(values);
    auto* pictures = new QPlotSymbolicAxis(QString(), QStringList());
    pictures->showGridLines(true);
    pictures->showLabels(true);
    m_chart->setXAxis(pictures);
    ui->StatisticsTabLayout->addWidget(m_chart);

    ui->StatParamCombo->clear();
    // The slot uses the combo index as an index into propertyList(), so propertyNames() has to
    // give the names in that same order.
    ui->StatParamCombo->addItems(FingerPropertyList::instance()->propertyNames());
    // Connected after the filling, so clear() and addItems() above don't start a redraw through
    // these connections.
    for (QComboBox* combo : {ui->StatSectorCombo, ui->StatParamCombo})
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OfWindow::statComboSelected);
}

// Appends the five bands to the chart's Y axis and does nothing without a chart or a numeric axis.
// It never removes bands, so the caller clears the old ones first.
void OfWindow::setZones(QPlotWidget* chart, bool energy)
{
    auto* axis = chart ? dynamic_cast<QPlotNumericAxis*>(chart->getYAxis()) : nullptr;
    if (!axis)
        return;
    for (const StatisticsZone& zone : Zones) {
        QColor background = zone.color;
        background.setAlpha(ZoneAlpha);
        // "Normal", for example, spans 4 to 6 with energy set and -0.6 to 1 without it.
        axis->zones.append(QPlotTypifiedZone(energy ? zone.energyStart : zone.areaStart,
            energy ? zone.energyEnd : zone.areaEnd,
            QPlotZoneType(zoneName(zone), background, Qt::white)));
    }
}

// Widens the range by a tenth at both ends so that the extreme points stay off the chart's edge: 2
// and 7 give a margin of 0.5 and the limits 1.5 and 7.5.
QPair<double, double> OfWindow::statisticsLimits(double smallest, double largest)
{
    double margin = (largest - smallest) / 10;
    // A tolerance instead of a test for zero also catches values that differ only by rounding. Two
    // values of -5 get the margin 0.5 and the limits -5.5 and -4.5; two zeros get -1 and 1.
    if (std::abs(margin) <= 1e-12) {
        // Equal values: a tenth of their size either side, and a unit round zero.
        margin = std::abs(largest) / 10;
        if (margin <= 1e-12)
            margin = 1;
    }
    return {smallest - margin, largest + margin};
}

// Serves both combo boxes, so the index passed in is ignored and both current choices are read
// afresh. The old plots go first, which leaves no stale points when one of the early returns is
// taken.
void OfWindow::statComboSelected(int)
{
    m_chart->removeAllPlots();
    m_chart->setTitle(ui->StatSectorCombo->currentText());
    const QVector<FingerProperty*>& catalogue = FingerPropertyList::instance()->propertyList();
    const int property = ui->StatParamCombo->currentIndex();
    DataFile* file = dataFile();
    // The index is -1 while the combo box has no selection.
    if (!file || property < 0 || property >= catalogue.size()) {
        m_chart->fullUpdate();
        return;
    }
    const QString name = catalogue.at(property)->propertyName();
    const QVariantList values
        = file->getFingerStatValues(ui->StatSectorCombo->currentIndex(), name, m_objectsMode);
    // Past this point there is at least one value, so the starting extremes below never reach
    // statisticsLimits().
    if (values.isEmpty()) {
        m_chart->fullUpdate();
        return;
    }

    QPen errors(QBrush(Qt::black), 1.0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
    auto* series = new QPlotPointsArray(QString(), QPen(findSuitableColor(0)), errors);
    series->setPointsVisibility(true);
    series->showValues(true);
    QStringList labels;
    // Reversed extremes, so the first value replaces both. The lower one is -max() because min()
    // of a double is the smallest positive normal number.
    double smallest = std::numeric_limits<double>::max();
    double largest = -std::numeric_limits<double>::max();
    int precision = 0;
    for (int k = 0; k < values.size(); ++k) {
        // A variant that can't be converted counts as 0 and is still plotted.
        const double value = values.at(k).toDouble();
        labels << QString::number(k + 1);
        series->addPoint(value, 0, -1, -1);
        smallest = std::min(smallest, value);
        largest = std::max(largest, value);
        // The largest precision found serves the whole chart, so the axis and the point values are
        // set alike.
        precision = std::max(precision, calcPrecission(value, ValueDecimals));
    }
    auto* axis = static_cast<QPlotNumericAxis*>(m_chart->getYAxis());
    const QPair<double, double> limits = statisticsLimits(smallest, largest);
    axis->setLimits(limits.first, limits.second);
    axis->setPrecision(precision);
    axis->setValuePrecision(precision);
    static_cast<QPlotSymbolicAxis*>(m_chart->getXAxis())->setMarkLabels(labels);
    m_chart->addPlot(series);

    // setZones() only appends, so the bands of the previous property have to go first; a property
    // without zones then shows none.
    axis->zones.clear();
    if (name == QLatin1String(AreaCProperty))
        setZones(m_chart, false);
    else if (name == QLatin1String(EnergyProperty))
        setZones(m_chart, true);
    m_chart->fullUpdate();
}

void OfWindow::on_StatSaveAsPictureButton_clicked()
{
    const QString path = getSaveFileName(this, tr("Save as picture"),
        getDefaultSaveFileName(QStringLiteral("png"), tr("(statistics)")), tr("PNG files (*.png)"));
    // An empty path means that no file was chosen: nothing is written or reported.
    if (!path.isEmpty() && !m_chart->saveAsPicture(path, QSize(-1, -1)))
        ResultWindows::reportUnwritten(this, tr("Save as picture"), {path});
}

void OfWindow::on_actionExport_to_CSV_triggered()
{
    const FingerPanel* first = m_strip->getPanel(0);
    const FingerParam* param = pictureResult(first);
    if (!param)
        return;
    exportToCSV(this, getDefaultSaveFileName(QStringLiteral("csv"), tr("(parameters)")),
        {dataFile()}, m_objectsMode ? param->statSectorNames() : param->sectorNames());
}

// Asks for sectors and parameters before opening the file, so cancelling the dialog leaves the
// disk untouched. The first file runs the export for the whole list; an empty list or a null first
// file ends it at once.
void OfWindow::exportToCSV(QWidget* parent, const QString& fileName,
    const QVector<DataFile*>& files, const QStringList& sectorNames)
{
    if (files.isEmpty() || !files.first())
        return;
    ExportFingerParamsDialog dialog(sectorNames, parent);
    // Without sector names the empty choices export every value and every sector.
    if (!sectorNames.isEmpty() && dialog.exec() != QDialog::Accepted)
        return;
    CSVFile csv;
    if (!openCSV(csv, parent, fileName))
        return;
    files.first()->exportOneFingerToCSV(csv, files, dialog.selectedSectors(),
        dialog.selectedParameters(), ResultWindows::objectsMode());
    // The result of close() decides whether the export counts as written, so it must be checked
    // after the last output.
    if (!csv.close())
        ResultWindows::reportCSVUnwritten(parent);
}

// The one-finger comparison: one finger property of one sector (or of the whole picture) per
// session, as a box with whiskers over the session's pictures or as every picture's point.
#include "app/colortable.h"
#include "app/utils.h"
#include "compare/comparepermissions.h"
#include "compare/comparewindow.h"
#include "compare/onefingerstatistics.h"
#include "document/fingerparam.h"
#include "document/fingerparams.h"
#include "document/fingerproperty.h"
#include "document/fingerpropertylist.h"
#include "results/ofwindow.h"
#include "ui_comparewindow.h"
#include "widgets/plotboxwhiskers.h"
#include "widgets/plotnumericaxis.h"
#include "widgets/plotpointsarray.h"
#include "widgets/plotsymbolicaxis.h"
#include "widgets/plotwidget.h"

#include <limits>

namespace {
// The limit given to calcPrecission when the decimals for the axis and the point values are worked
// out.
constexpr int ValueDecimals = 4;
// This and EnergyProperty are compared with the propertyName() of the chosen catalogue entry. If a
// name changes there, its chart loses its zones without any error.
constexpr char AreaProperty[] = "areaC";
constexpr char EnergyProperty[] = "energyI";
// The axis of a chart without values: as the chart starts.
constexpr double DefaultAxisStart = 0;
// setupOneFingerView builds the axis with the same 0 and 10 as literals, so a change here belongs
// there too.
constexpr double DefaultAxisEnd = 10;
constexpr int DefaultAxisPrecision = 2;

// Only the first picture is consulted, so it stands for all pictures of the session. A session
// without finger data or without pictures yields an empty list.
QStringList firstPictureSectors(const DataFile* file, bool statSectors)
{
    const FingerParams* fingers = file->fingerParams(false);
    if (!fingers || fingers->fingerList().isEmpty())
        return QStringList();
    const FingerParam* first = fingers->fingerList().first();
    return statSectors ? first->statSectorNames() : first->sectorNames();
}
} // namespace

// The position in this combo box is passed on as the sector number: entry 0 is the whole image and
// the name at position k of the list becomes k + 1. Clearing and refilling also changes the
// current index, which triggers ofStatComboSelected through its connection.
void CompareWindow::buildOfSectorList()
{
    ui->OfStatSectorCombo->clear();
    ui->OfStatSectorCombo->addItem(tr("Whole image"));
    if (m_ofReference < 0 || m_ofReference >= m_dataFiles.size())
        return;
    const bool statSectors = ComparePermissions::imagesNotFingers();
    const DataFile* reference = m_dataFiles.at(m_ofReference);
    QStringList names = firstPictureSectors(reference, statSectors);
    for (int n = 0; n < m_dataFiles.size(); ++n) {
        // At most one other session is merged in: the first whose user's sex differs from the
        // reference. With sexes A, A, B, B and the first as reference, the third session's names
        // are merged and the fourth is not read.
        if (n == m_ofReference || m_dataFiles.at(n)->userSex() == reference->userSex())
            continue;
        names = OneFingerStatistics::mergeSectorNames(
            names, firstPictureSectors(m_dataFiles.at(n), statSectors));
        break;
    }
    ui->OfStatSectorCombo->addItems(names);
}

void CompareWindow::on_OfStatAnalysisButton_toggled(bool checked)
{
    Q_UNUSED(checked)
    ofStatComboSelected(0);
}

// Redraws the whole chart from the current state of the two combo boxes and the button. The index
// is ignored, so any caller may pass 0.
void CompareWindow::ofStatComboSelected(int index)
{
    Q_UNUSED(index)
    m_ofStatPlot->removeAllPlots();
    m_ofStatPlot->setTitle(ui->OfStatSectorCombo->currentText());
    const QVector<FingerProperty*>& catalogue = FingerPropertyList::instance()->propertyList();
    // The combo box was filled from propertyNames(), and its index is used here on propertyList(),
    // so both must keep the same order. An empty selection gives -1 and stops here.
    const int p = ui->OfStatParamCombo->currentIndex();
    if (p < 0 || p >= catalogue.size())
        return;
    const QString prop = catalogue.at(p)->propertyName();
    const int sector = ui->OfStatSectorCombo->currentIndex();
    const bool boxes = ui->OfStatAnalysisButton->isChecked();
    const bool statSectors = ComparePermissions::imagesNotFingers();

    // The range starts inverted, so lo <= hi becomes true only once a value has been seen. That is
    // the test used further down to recognise a chart without data.
    double lo = std::numeric_limits<double>::max();
    double hi = -lo;
    int precision = 0;
    QStringList labels;
    int mostValues = 0;
    // In box mode a single plot collects one box per session; in point mode each session gets a
    // plot of its own.
    QPlotBoxWhiskers* whiskers = nullptr;
    if (boxes) {
        whiskers = new QPlotBoxWhiskers(QString(), QPen(Qt::black));
        whiskers->whiskersColor = Qt::black;
    }
    for (int n = 0; n < m_dataFiles.size(); ++n) {
        const QVariantList raw = m_dataFiles.at(n)->getFingerStatValues(sector, prop, statSectors);
        if (raw.isEmpty())
            continue;
        QVector<double> values;
        values.reserve(raw.size());
        for (const QVariant& value : raw)
            values.append(value.toDouble());
        // The colour depends on the session's position in the list, not on how many were drawn, so
        // skipped sessions do not shift the colours of the others.
        const QColor color = findSuitableColor(n);
        const QString title = leftToRightIsolate(m_dataFiles.at(n)->defaultSaveFileName());
        if (boxes) {
            const OneFingerStatistics::Box box = OneFingerStatistics::box(values);
            const double bottom = box.lower - box.deviation;
            const double top = box.upper + box.deviation;
            lo = qMin(lo, bottom);
            hi = qMax(hi, top);
            // The four distances are measured from the median. With median 5, box 4 to 7 and
            // deviation 1, bottom is 3 and top is 8, so the call receives 5, 2, 1, 3 and 2.
            whiskers->addPoint(box.median, box.upper - box.median, box.median - box.lower,
                top - box.median, box.median - bottom, color);
            precision = qMax(precision, calcPrecission(box.median, ValueDecimals));
            // Appended only together with a box, so labels and boxes stay aligned when a session
            // without values is skipped.
            labels.append(title);
            continue;
        }
        auto* points = new QPlotPointsArray(title, QPen(color),
            QPen(QBrush(Qt::black), 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
        points->setPointsVisibility(true);
        points->showValues(true);
        for (double y : qAsConst(values)) {
            lo = qMin(lo, y);
            hi = qMax(hi, y);
            points->addPoint(y, 0, -1, -1);
            precision = qMax(precision, calcPrecission(y, ValueDecimals));
        }
        mostValues = qMax(mostValues, values.size());
        m_ofStatPlot->addPlot(points);
    }
    if (whiskers)
        m_ofStatPlot->addPlot(whiskers);
    if (!boxes) {
        // In point mode the axis counts pictures up to the longest session: with 3 and 5 values it
        // reads 1 to 5.
        for (int k = 1; k <= mostValues; ++k)
            labels.append(QString::number(k));
    }

    if (auto* pictures = dynamic_cast<QPlotSymbolicAxis*>(m_ofStatPlot->getXAxis()))
        pictures->setMarkLabels(labels);
    if (auto* axis = dynamic_cast<QPlotNumericAxis*>(m_ofStatPlot->getYAxis())) {
        if (lo <= hi) {
            // A tenth of the range is left free at both ends: values from 2 to 12 give an axis
            // from 1 to 13.
            const double margin = (hi - lo) / 10;
            axis->setLimits(lo - margin, hi + margin);
            axis->setPrecision(precision);
            axis->setValuePrecision(precision);
        } else {
            // No session has values here: the axis as the chart starts, not the extremes of
            // the number range.
            axis->setLimits(DefaultAxisStart, DefaultAxisEnd);
            axis->setPrecision(DefaultAxisPrecision);
            axis->setValuePrecision(DefaultAxisPrecision);
        }
        // Zones of the previously shown property would otherwise remain. They are cleared before
        // setZones adds new ones, which happens only for points of the two named properties.
        axis->zones.clear();
    }
    if (!boxes && prop == QLatin1String(AreaProperty))
        OfWindow::setZones(m_ofStatPlot, false);
    else if (!boxes && prop == QLatin1String(EnergyProperty))
        OfWindow::setZones(m_ofStatPlot, true);
    m_ofStatPlot->fullUpdate();
}

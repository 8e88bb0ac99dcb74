// What the Compare button does: the listed sessions of the chosen type are loaded from the
// local document cache and shown side by side in the views of that type; and how the filled
// views react to their legends and to clicks.
#include "app/colortable.h"
#include "app/utils.h"
#include "compare/comparemodel.h"
#include "compare/comparepermissions.h"
#include "compare/comparewindow.h"
#include "document/analysisparams.h"
#include "document/auraparams.h"
#include "document/chakraparams.h"
#include "document/diagramparams.h"
#include "document/fingerparam.h"
#include "document/fingerparams.h"
#include "document/organsparams.h"
#include "lists/compareitem.h"
#include "reports/neuroreport.h"
#include "results/comparefieldswidget.h"
#include "results/energywindowlogic.h"
#include "results/viewfingerwindow.h"
#include "server/accountkeys.h"
#include "server/contentsourcemanager.h"
#include "timeseries/monstatwindow.h"
#include "timeseries/monwindow.h"
#include "timeseries/multiplotwidget.h"
#include "ui_comparewindow.h"
#include "views/auradetailswidget.h"
#include "views/aurawidget.h"
#include "views/aurawidget_p.h"
#include "views/balancewidget.h"
#include "views/chakrawidget.h"
#include "views/diagramwidget.h"
#include "views/doshaswidget.h"
#include "views/environmentcloudwidget.h"
#include "views/sebcontainerwidget.h"
#include "widgets/barchartwidget.h"
#include "widgets/informationlabel.h"
#include "widgets/legendwidget.h"
#include "widgets/linedataset.h"
#include "widgets/lineplot.h"
#include "widgets/toolbaractions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QToolButton>

#include <cmath>

namespace {
// Node and series names shared by refusal, which turns away a session lacking either series, and
// compareEnvironment, which finds the two plots of the cloud by them. Both must use the same
// spelling, or sessions would pass the check and then show no cloud.
constexpr char EnvironmentNode[] = "plotdata";
constexpr char AreaPlot[] = "plots";
constexpr char IntensityPlot[] = "plote";
// Neurodynamics need more than two sessions.
constexpr int NeurodynamicSessions = 3;

// The energy of a projection of the aura view's data set; 0 for one it does not hold.
double projectionEnergy(const AuraWidget* aura, int set, int projection)
{
    // Callers pass -1 for a session without an aura data set, so the range check turns "no energy
    // field" into a bar of 0. The full-scan charts ask for projection 0 for the left, 1 for the
    // front and 2 for the right.
    if (set < 0 || set >= aura->count())
        return 0.0;
    const AuraImageInfo* info = aura->imageInfo(set, projection);
    return info ? info->energy : 0.0;
}

// A result object can exist without holding data, so a null pointer and an unloaded result both
// count as absent.
bool isLoaded(const ParamsBase* result)
{
    return result && result->loaded();
}

// A listed session as the comparison titles it, for one it could not load.
QString rowTitle(const CompareItem& item)
{
    // Built from the list item alone, because these sessions have no document to take a name from.
    // The time is local, and an empty name leaves just the time: "2020-01-31 09_05" instead of
    // "2020-01-31 09_05 - Name".
    QString title
        = QDateTime::fromSecsSinceEpoch(item.dt()).toString(QStringLiteral("yyyy-MM-dd hh_mm"));
    if (!item.name().isEmpty())
        title += QStringLiteral(" - ") + item.name();
    return title;
}
} // namespace

// Static, with a guarded pointer to the window, because an event handled here may delete it. The
// guard is tested before each round, so no further round starts for a window that is gone. After a
// false result the caller has to return at once without touching a member.
bool CompareWindow::processEvents(QWidget* self, int times)
{
    QPointer<QWidget> guard(self);
    for (int i = 0; i < times && guard; ++i)
        QCoreApplication::processEvents();
    return !guard.isNull();
}

// Translates a view's data set number into an index of m_dataFiles. With the map {0, 2}, data set
// 1 is session 2, while data set 2 or a selection of -1 gives -1, which the callers treat as
// nothing to show.
int CompareWindow::sessionOf(const QVector<int>& map, int dataSet)
{
    return dataSet >= 0 && dataSet < map.size() ? map.at(dataSet) : -1;
}

// Runs one comparison from start to end: lock the controls, drop the previous sessions, let the
// method of the chosen type load and fill its views, then unlock and switch to the view page.
// Wherever a step reports that the window went away it returns immediately, since even resetting
// m_loading would write to a deleted object.
void CompareWindow::on_CompareButton_clicked()
{
    // The events let through during loading can deliver another click; a second run would delete
    // the sessions the first one is still filling views from.
    if (m_loading)
        return;
    // Set before loading, since missingResults names hidden views to nobody and reads the Doshas
    // action's visibility. compareFullScans later narrows the Neurodynamic action further by the
    // number of sessions.
    ui->actionNeurodynamic->setVisible(ComparePermissions::view(AccountKeys::OptionNeurodynamic));
    ui->actionDoshas->setVisible(ComparePermissions::view(AccountKeys::OptionDoshas));

    // While the sessions load the event loop runs: nothing may change the rows meanwhile.
    m_loading = true;
    ui->CompareButton->setEnabled(false);
    ui->ClearAllButton->setEnabled(false);
    ui->ExpTypeComboBox->setEnabled(false);
    ui->LoadingLabel->setText(tr("Loading..."));
    ui->LoadingLabel->show();
    if (!processEvents(this, 1))
        return;

    // The report held the previous sessions.
    m_neuroReport->setDataFileList(DataFileList());
    // The maps and m_ofReference below hold indexes into this list, so they are emptied together
    // with it. A leftover index would point at a different session of the new comparison.
    qDeleteAll(m_dataFiles);
    m_dataFiles.clear();
    m_auraSessions.clear();
    m_diagramSSessions.clear();
    m_diagramJSessions.clear();
    m_ofReference = -1;
    m_sessionNotes.clear();
    m_shownNotes.clear();

    // Stays true for a type without a compare method: nothing is loaded, the exports end up
    // disabled, and the page still changes.
    bool present = true;
    switch (currentCompareExpType()) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        present = compareEnvironment();
        break;
    case ExperimentTypes::FULL_SCAN:
        present = compareFullScans();
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        present = compareStressTests();
        break;
    case ExperimentTypes::ONEFINGER_SCAN:
        present = compareOneFinger();
        break;
    default:
        break;
    }
    if (!present)
        return;

    // Cleared before applyPendingHandOvers, because hand-overs are held back for as long as a
    // comparison is loading. The pending ones are applied only once the views are complete, so the
    // rows the loops ran over stay as they were.
    m_loading = false;
    ui->ExpTypeComboBox->setEnabled(true);
    ui->LoadingLabel->hide();
    showSessionNotes();
    setExportsEnabled();
    ui->stackedWidget->setCurrentWidget(ui->ViewPage);
    applyPendingHandOvers();
    compareNumRowsChanged(QModelIndex(), 0, 0);
}

void CompareWindow::setExportsEnabled()
{
    // Exports and reports read the loaded sessions; without one there is nothing to export.
    const bool any = !m_dataFiles.isEmpty();
    ui->SaveAsPictureButton->setEnabled(any);
    ui->ReportButton->setEnabled(any);
    ui->actionParametersExport_to_CSV->setEnabled(any);
    ui->actionPrintParameters->setEnabled(any);
    ui->StatisticsButton->setEnabled(any);
}

// Takes one row from the list to a loaded, accepted session. A failure on the way leaves
// m_dataFiles unchanged and deletes the file object; only an accepted file is appended, and it
// then lives until the next comparison deletes it. With counted false no events run here, so
// WindowGone can't be returned.
CompareWindow::RowLoad CompareWindow::loadRow(int row, int rows, bool counted, LoadedRow& loaded)
{
    if (counted) {
        // Rows count from 0 and the label from 1: row 0 of 5 reads "1/5". The total covers all
        // shown rows, including those that turn out to be skipped.
        ui->LoadingLabel->setText(tr("Loading... (%1/%2)").arg(row + 1).arg(rows));
        if (!processEvents(this, 3))
            return RowLoad::WindowGone;
    }
    // The row is one of the proxy model, so sessions load in the order and selection the table
    // shows. It has to be mapped to the source row before the compare model is asked for the item.
    const QModelIndex source = m_proxyModel->mapToSource(m_proxyModel->index(row, 0));
    const auto item = m_compareModel->getItemByRow(source.row()).dynamicCast<CompareItem>();
    if (!item)
        return RowLoad::Skipped;
    const QString path = ContentSourceManager::instance()->getExpFileName(item->id());
    if (path.isEmpty() || !QFile::exists(path)) {
        noteSession(
            tr("%1 is not compared: its document has not been downloaded."), rowTitle(*item));
        return RowLoad::Skipped;
    }
    auto* file = new DataFile(this);
    if (!file->load(path)) {
        // The error text is read before the file object is deleted.
        noteSession(tr("%1 is not compared: its document can't be read (%2)."), rowTitle(*item),
            file->errorText());
        delete file;
        return RowLoad::Skipped;
    }
    // The card's person and the list's comment replace what the document holds; the load
    // reads the document's own person, so they are set after it.
    file->setUserName(item->name());
    file->setUserSex(item->sex());
    file->setUserBirthday(item->birthday());
    file->setComments(item->comments());
    file->setExpId(item->id());
    // Checked before the file joins m_dataFiles, so that a refused session takes up no index and
    // no colour. The person is already set by then, and the note can use the file's own title
    // instead of the row's.
    const QString refused = refusal(*file);
    if (!refused.isEmpty()) {
        noteSession(refused, file->defaultSaveFileName());
        delete file;
        return RowLoad::Skipped;
    }
    m_dataFiles.append(file);
    loaded.file = file;
    // Indexes count loaded sessions, not rows: if rows 0 and 2 load and row 1 is skipped, they
    // become sessions 0 and 1. Legend rows and series colours rely on this numbering without gaps.
    loaded.index = m_dataFiles.size() - 1;
    // Its time ("13_07") reads left to right in every language.
    loaded.title = leftToRightIsolate(file->defaultSaveFileName());
    loaded.comment = item->comments();
    return RowLoad::Loaded;
}

// The returned text is a pattern whose %1 is still open; noteSession puts the session's title in.
QString CompareWindow::refusal(const DataFile& file) const
{
    switch (currentCompareExpType()) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        // Both series are required, as the cloud is drawn from the pair; one empty series is
        // enough to refuse the session.
        if (file.stringData(QLatin1String(EnvironmentNode), QLatin1String(AreaPlot), QString())
                .isEmpty()
            || file.stringData(
                       QLatin1String(EnvironmentNode), QLatin1String(IntensityPlot), QString())
                   .isEmpty())
            return tr("%1 is not compared: it holds no series.");
        return QString();
    case ExperimentTypes::FULL_SCAN:
        // One without any result has nothing to show beside the others.
        if (isLoaded(file.auraParams(false)) || isLoaded(file.chakraParams(false))
            || isLoaded(file.diagramParams(false)) || isLoaded(file.analysisParams(false))
            || isLoaded(file.organsParams()))
            return QString();
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        if (isLoaded(file.analysisParams(false)))
            return QString();
        break;
    default:
        // One-finger sessions are accepted here even without pictures; compareOneFinger lists
        // those in its legend and notes them itself.
        return QString();
    }
    return file.isOffline() ? tr("%1 is not compared: it was measured offline and has not been "
                                 "analysed.")
                            : tr("%1 is not compared: it has no results of an analysis.");
}

QStringList CompareWindow::missingResults(const DataFile& file) const
{
    QStringList missing;
    // A view that is hidden is left out, so a note doesn't complain about something the user
    // couldn't open anyway. One missing result may yield two names: without the organs result both
    // Balance and Doshas are listed, if both are visible.
    const auto lacks = [&missing](bool loaded, const QAction* view) {
        if (!loaded && view->isVisible())
            missing << view->text();
    };
    lacks(isLoaded(file.auraParams(false)), ui->actionEnergy_field);
    lacks(isLoaded(file.chakraParams(false)), ui->actionChakras);
    lacks(isLoaded(file.diagramParams(false)), ui->actionDiagram_S);
    lacks(isLoaded(file.diagramParams(false)), ui->actionDiagram_J);
    lacks(isLoaded(file.analysisParams(false)), ui->actionAnalysis);
    lacks(isLoaded(file.organsParams()), ui->actionBalance);
    lacks(isLoaded(file.organsParams()), ui->actionDoshas);
    return missing;
}

// Keeps two lists in step, entry by entry: plain text for sessionNotes and an escaped form for the
// label.
void CompareWindow::noteSession(const QString& pattern, const QString& title, const QString& detail)
{
    const auto filled = [&](const QString& name) {
        // Title and detail go into one arg call, which fills both places in a single pass. With
        // two chained calls, a "%2" inside a person's name would be taken for the place of the
        // detail.
        return detail.isEmpty() ? pattern.arg(name) : pattern.arg(name, detail);
    };
    m_sessionNotes << filled(title);
    // The title keeps its own direction inside a sentence of a right-to-left language.
    m_shownNotes << filled(ownDirectionIsolate(title)).toHtmlEscaped();
}

void CompareWindow::showSessionNotes()
{
    // Each note was escaped when it was added, so the line breaks joined in here are the markup of
    // the label, and a name containing "<" shows as typed.
    m_sessionNotesLabel->setText(m_shownNotes.join(QStringLiteral("<br>")));
    m_sessionNotesLabel->setVisible(!m_shownNotes.isEmpty());
}

// Fills the three environment pages: the plots take each session's series, the bar charts take the
// extremes and middle of the series just loaded, and the cloud is built once at the end from two
// finished plots. Rows load without progress and without running events.
bool CompareWindow::compareEnvironment()
{
    MultiPlotWidget* plots = m_monWindow->plotWidget();
    plots->reset();
    m_cloudWidget->reset();
    for (const MonCharts& charts : qAsConst(m_envCharts)) {
        charts.minChart->reset();
        charts.maxChart->reset();
        charts.midChart->reset();
    }
    const int rows = m_proxyModel->rowCount();
    for (int row = 0; row < rows; ++row) {
        LoadedRow loaded;
        const RowLoad load = loadRow(row, rows, false, loaded);
        if (load == RowLoad::WindowGone)
            return false;
        if (load == RowLoad::Skipped)
            continue;
        if (!plots->load(loaded.file, QLatin1String(EnvironmentNode), loaded.title)) {
            noteSession(tr("%1 is not compared: it holds no series."), loaded.title);
            continue;
        }
        // Charts and plots are paired by position, and the loop stops at the shorter of the two
        // lists.
        for (int j = 0; j < m_envCharts.size() && j < plots->plotCount(); ++j) {
            const LineDataSet* set = plots->plotAt(j)->plot->getLastLineDataSet();
            if (!set)
                continue;
            const MonCharts& charts = m_envCharts.at(j);
            // A set whose high lies below its low counts as having no values. It still gets bars
            // of 0 rather than none, so that the bars after it stay at their session's position.
            const bool present = set->high >= set->low;
            charts.maxChart->addValue(loaded.title, present ? set->high : 0.0, loaded.comment);
            charts.minChart->addValue(loaded.title, present ? set->low : 0.0, loaded.comment);
            charts.midChart->addValue(
                loaded.title, present ? set->getMiddle() : 0.0, loaded.comment);
        }
    }
    plots->prepareAll();
    for (const MonCharts& charts : qAsConst(m_envCharts)) {
        charts.minChart->prepareAll();
        charts.maxChart->prepareAll();
        charts.midChart->prepareAll();
    }
    // The cloud combines the two series, so it is loaded only when both plots were found;
    // otherwise it stays as empty as the reset left it.
    const PlotInfo* area = plots->searchBySaveName(QLatin1String(AreaPlot));
    const PlotInfo* intensity = plots->searchBySaveName(QLatin1String(IntensityPlot));
    if (area && intensity)
        m_cloudWidget->load(area->plot, intensity->plot, true);
    m_cloudWidget->prepareAll();

    m_plotsLegend->setCurrentRow(0);
    m_chartsLegend->setCurrentRow(0);
    m_cloudLegend->setCurrentRow(0);
    on_EnPlotsButton_clicked();
    ui->StatisticsButton->show();
    ui->ReportButton->hide();
    ui->VEexpTypesViewWidget->setCurrentWidget(ui->EnvPage);
    return true;
}

// Every accepted session gets a legend row and a bar in each of the four charts, even with value
// 0, so there bar i is session i. The energy field and the two diagrams take only sessions that
// have the result, and each of them records which session its data sets belong to. The views are
// prepared after the loop, once all sessions are in.
bool CompareWindow::compareFullScans()
{
    m_auraWidget->reset();
    m_chakraWidget->reset();
    m_scanAnalysis->reset();
    m_doshasWidget->reset();
    m_diagramS->reset();
    m_diagramJ->reset();
    for (BarChartWidget* chart :
        {m_leftEnergyChart, m_frontEnergyChart, m_rightEnergyChart, m_chakrasAlignmentChart})
        chart->reset();
    m_compareFields->reset();
    m_fingersLegend->clear();
    ui->FingersTab->setCurrentIndex(0);

    const bool analysisBalance = ComparePermissions::view(AccountKeys::OptionAnalysisBalance);
    const int rows = m_proxyModel->rowCount();
    for (int row = 0; row < rows; ++row) {
        LoadedRow loaded;
        const RowLoad load = loadRow(row, rows, true, loaded);
        if (load == RowLoad::WindowGone)
            return false;
        if (load == RowLoad::Skipped)
            continue;
        DataFile* file = loaded.file;
        const int i = loaded.index;
        // Such a session stays in the comparison; the note names the views in which it will be
        // absent.
        const QStringList missing = missingResults(*file);
        if (!missing.isEmpty())
            noteSession(tr("%1 is compared without: %2."), loaded.title,
                missing.join(QStringLiteral(", ")));
        m_fingersLegend->addLegendItem(findSuitableColor(i), loaded.title, loaded.comment);
        const bool auraLoaded = m_auraWidget->load(file, loaded.title, false);
        // Appended only after a successful load, so entry k of the map belongs to data set k. If
        // session 1 of three has no energy field, the map becomes {0, 2}.
        if (auraLoaded)
            m_auraSessions.append(i);
        m_chakraWidget->load(file, loaded.title, false);
        // The two diagrams keep separate maps, because each load decides for itself whether the
        // session gets a data set.
        if (m_diagramS->load(file, loaded.title, false, false))
            m_diagramSSessions.append(i);
        if (m_diagramJ->load(file, loaded.title, true, false))
            m_diagramJSessions.append(i);
        // Without its own energy field a session's energy bars are 0, never another session's.
        const int selected = auraLoaded ? m_auraWidget->getSelectedAuraData() : -1;
        m_leftEnergyChart->addValue(
            loaded.title, projectionEnergy(m_auraWidget, selected, 0), loaded.comment);
        m_frontEnergyChart->addValue(
            loaded.title, projectionEnergy(m_auraWidget, selected, 1), loaded.comment);
        m_rightEnergyChart->addValue(
            loaded.title, projectionEnergy(m_auraWidget, selected, 2), loaded.comment);
        const ChakraParams* chakras = file->chakraParams(false);
        m_chakrasAlignmentChart->addValue(
            loaded.title, chakras ? chakras->midAlign() : 0.0, loaded.comment);
        // The field comparison draws on the energy field just loaded; without one it would pick up
        // an earlier session's.
        if (auraLoaded)
            m_compareFields->add(file, m_auraWidget, m_chakraWidget->onlyCenters(), false);
        m_doshasWidget->load(file, loaded.title);
        if (m_scanAnalysis->load(file, loaded.title, false)) {
            for (int bar = SEBContainerWidget::OrgansBalance; bar < SEBContainerWidget::BarCount;
                 ++bar) {
                // Bars that the load left hidden are not touched, so the permission can hide organ
                // bars but never bring up ones without data.
                if (m_scanAnalysis->isVisibleWidget(bar))
                    m_scanAnalysis->setVisibleWidget(bar, analysisBalance);
            }
            const AnalysisParams* analysis = file->analysisParams(false);
            // The order matters: the aura data is corrected with the energy of the analysis first,
            // and the field comparison then takes over the corrected state. Without an energy
            // field of its own the session is passed over, as the last aura data would be another
            // session's.
            if (auraLoaded && analysis) {
                m_auraWidget->correctLastAuraData(file->fingerParams(false), analysis->energy());
                m_compareFields->correctAuraData(m_auraWidget);
            }
        }
        // The front bar was added before the correction above, so its energy is read again and
        // replaced. For a session without an energy field this is 0 once more.
        m_frontEnergyChart->changeValue(projectionEnergy(m_auraWidget, selected, 1), -1);
    }
    m_auraWidget->prepareAll();
    m_chakraWidget->prepareAll();
    m_scanAnalysis->prepareAll();
    m_diagramS->prepareAll();
    m_diagramJ->prepareAll();
    m_doshasWidget->prepareAll();
    for (BarChartWidget* chart :
        {m_leftEnergyChart, m_frontEnergyChart, m_rightEnergyChart, m_chakrasAlignmentChart})
        chart->prepareAll();
    m_compareFields->prepareAll();

    m_graphsLegend->setCurrentRow(0);
    // The balance legend is a copy of the fingers legend, which has a row for each loaded session.
    // That is why currentBalanceLegendRowChanged may use its row directly as a session index.
    m_balanceLegend->assign(m_fingersLegend);
    m_balanceLegend->setCurrentRow(0);
    m_fingersLegend->setCurrentRow(0);

    ui->StatisticsButton->hide();
    ui->VEexpTypesViewWidget->setCurrentWidget(ui->EnFieldPage);
    // False means that no view is visible to the user; the toolbar and the pages are then hidden
    // together, and the report button with them.
    const bool any = activateFirstvisibleAction(m_viewActions->actions(), false);
    ui->EnFieldStackedWidget->setVisible(any);
    ui->EnFieldToolBar->setVisible(any);
    ui->ReportButton->setVisible(any && ComparePermissions::view(AccountKeys::OptionReport));
    // The permission was put into the action's visibility when the comparison started, and this
    // can only take it away: with two sessions the action is hidden, with three it stays if it was
    // permitted.
    ui->actionNeurodynamic->setVisible(
        ui->actionNeurodynamic->isVisible() && m_dataFiles.size() >= NeurodynamicSessions);
    calcNeurodynamic();
    return true;
}

// Loads the sessions into the one analysis view of stress tests. Unlike full scans there are no
// maps to keep, since the view is not asked which session was clicked.
bool CompareWindow::compareStressTests()
{
    m_stressAnalysis->reset();
    const int rows = m_proxyModel->rowCount();
    for (int row = 0; row < rows; ++row) {
        LoadedRow loaded;
        const RowLoad load = loadRow(row, rows, true, loaded);
        if (load == RowLoad::WindowGone)
            return false;
        // The order of the two conditions matters: after a skipped row loaded.file is null and
        // must not reach the view.
        if (load == RowLoad::Skipped || !m_stressAnalysis->load(loaded.file, loaded.title, false))
            continue;
        // A load shows the organ bars of sessions that have them; stress tests compare stress
        // and energy only.
        for (int bar = SEBContainerWidget::OrgansBalance; bar < SEBContainerWidget::BarCount; ++bar)
            m_stressAnalysis->setVisibleWidget(bar, false);
    }
    m_stressAnalysis->prepareAll();
    if (LegendWidget* legend = m_stressAnalysis->getLegendWidget())
        legend->setFocus(Qt::OtherFocusReason);
    ui->ReportButton->hide();
    ui->StatisticsButton->hide();
    ui->VEexpTypesViewWidget->setCurrentWidget(ui->AnalysisPage);
    return true;
}

// Fills the legend and, on the way, finds the session whose first picture has the fewest sectors.
// The sector list and the first chart are built after the loop, when that choice is settled.
bool CompareWindow::compareOneFinger()
{
    m_ofStatLegend->clear();
    // Decides which of a finger's two sector lists is counted.
    const bool statSectors = ComparePermissions::imagesNotFingers();
    int fewest = 1000;
    const int rows = m_proxyModel->rowCount();
    for (int row = 0; row < rows; ++row) {
        LoadedRow loaded;
        const RowLoad load = loadRow(row, rows, true, loaded);
        if (load == RowLoad::WindowGone)
            return false;
        if (load == RowLoad::Skipped)
            continue;
        m_ofStatLegend->addLegendItem(
            findSuitableColor(loaded.index), loaded.title, loaded.comment);
        const FingerParams* fingers = loaded.file->fingerParams(false);
        // Listed in the legend, with no values in the chart.
        if (!fingers || fingers->fingerList().isEmpty()) {
            noteSession(tr("%1 holds no pictures."), loaded.title);
            continue;
        }
        const FingerParam* first = fingers->fingerList().first();
        const int sectors
            = statSectors ? first->statSectorNames().size() : first->sectorNames().size();
        // Only a strictly smaller count replaces the reference, so the first of equals wins:
        // counts of 8, 6 and 6 choose the second session. If no session holds pictures,
        // m_ofReference stays -1.
        if (sectors < fewest) {
            fewest = sectors;
            m_ofReference = loaded.index;
        }
    }
    m_ofStatLegend->setCurrentRow(0);
    m_ofStatLegend->setFocus(Qt::OtherFocusReason);
    buildOfSectorList();
    ui->OfStatSectorCombo->setCurrentIndex(0);
    ui->OfStatParamCombo->setCurrentIndex(0);
    // Called directly because a combo box set to the index it already has sends no change signal,
    // and the chart would keep the previous comparison.
    ofStatComboSelected(0);
    ui->ReportButton->hide();
    ui->StatisticsButton->hide();
    ui->VEexpTypesViewWidget->setCurrentWidget(ui->OfPage);
    return true;
}

// The report keeps the session list it gets here, which is why the next comparison empties it
// before deleting the files. It is computed for any number of sessions; only the action's
// visibility depends on the count.
void CompareWindow::calcNeurodynamic()
{
    m_neuroReport->reset();
    m_neuroReport->setDataFileList(m_dataFiles);
    ui->NeurodynamicsContent->setHtml(m_neuroReport->content());
}

void CompareWindow::showEnvironmentPage(QWidget* page, QWidget* legend)
{
    ui->EnStackedWidget->setCurrentWidget(page);
    legend->setFocus(Qt::OtherFocusReason);
    ui->EnPlotsButton->setChecked(page == ui->EnPlotsPage);
    ui->EnChartsButton->setChecked(page == ui->EnChartsPage);
    ui->EnCloudButton->setChecked(page == ui->EnCloudPage);
}

void CompareWindow::on_EnPlotsButton_clicked()
{
    showEnvironmentPage(ui->EnPlotsPage, m_plotsLegend);
}

void CompareWindow::on_EnChartsButton_clicked()
{
    showEnvironmentPage(ui->EnChartsPage, m_chartsLegend);
}

void CompareWindow::on_EnCloudButton_clicked()
{
    showEnvironmentPage(ui->EnCloudPage, m_cloudLegend);
}

// The statistics take their series from the plots widget, not from the files, so they cover what
// the plots page shows. The dialog is modal and is deleted once closed.
void CompareWindow::on_StatisticsButton_clicked()
{
    if (m_dataFiles.isEmpty())
        return;
    auto* dialog = new MonStatwindow(this);
    dialog->setSubject(
        tr("Compare %1")
            .arg(ComparePermissions::scanCaption(AccountKeys::OptionEnvironmentName).toLower()));
    dialog->loadFrom(m_monWindow->plotWidget());
    dialog->clearLabels();
    dialog->exec();
    delete dialog;
}

// Clears the details before anything else, so that a selection without a sector, session or finger
// leaves them empty instead of showing the previous sector.
void CompareWindow::currentAuraSelectionChanged(FingerType::Type finger, int sector)
{
    if (!m_auraDetails)
        return;
    m_auraDetails->clearAll();
    if (sector == -1)
        return;
    // The selected data set is a position among the sessions with an energy field, so it goes
    // through the map before m_dataFiles is indexed.
    const int session = sessionOf(m_auraSessions, m_auraWidget->getSelectedAuraData());
    if (session < 0 || session >= m_dataFiles.size())
        return;
    const FingerParams* fingers = m_dataFiles.at(session)->fingerParams(false);
    if (const FingerParam* param = fingers ? fingers->get(finger) : nullptr)
        m_auraDetails->showFingerSector(param, sector);
}

void CompareWindow::clickedOnAuraSector(FingerType::Type finger, int sector)
{
    // A sector of -1 means the click hit none. A session of -1 needs no check here, as viewFinger
    // ignores it.
    if (sector != -1)
        viewFinger(sessionOf(m_auraSessions, m_auraWidget->getSelectedAuraData()), finger, sector);
}

void CompareWindow::onClickOnDiagram(
    const DiagramWidget* diagram, FingerType::Type finger, int sector)
{
    // Both diagrams report to this method, and the pointer tells which map applies; using the
    // other one could open a different session's finger.
    const QVector<int>& sessions = diagram == m_diagramS ? m_diagramSSessions : m_diagramJSessions;
    viewFinger(sessionOf(sessions, diagram->getSelectedDiagram()), finger, sector);
}

// Common end of the clicks on the energy field and on the diagrams. An index out of range, a
// session without finger data or a finger it lacks opens no window.
void CompareWindow::viewFinger(int session, FingerType::Type finger, int sector)
{
    if (session < 0 || session >= m_dataFiles.size())
        return;
    const DataFile* file = m_dataFiles.at(session);
    const FingerParams* fingers = file->fingerParams(false);
    const FingerParam* param = fingers ? fingers->get(finger) : nullptr;
    if (!param)
        return;
    // The window adds "(<finger> finger)" to the session's name.
    ViewFingerWindow::showFingerWindow(param, sector,
        file->defaultSaveFileName() + QLatin1Char(' '), ComparePermissions::imagesNotFingers(),
        ImagePalette::IMAGE_NEW_PALETTE);
}

void CompareWindow::currentBalanceLegendRowChanged(int currentrow)
{
    // The row can be -1 while a legend has no current entry, and the balance view then keeps what
    // it shows.
    if (currentrow >= 0 && currentrow < m_dataFiles.size())
        m_balanceWidget->load(m_dataFiles.at(currentrow), false);
}

void CompareWindow::currentFingersLegendRowChanged(int currentrow)
{
    if (currentrow < 0 || currentrow >= m_dataFiles.size())
        return;
    const FingerParams* fingers = m_dataFiles.at(currentrow)->fingerParams(false);
    const bool statSectors = ComparePermissions::imagesNotFingers();
    // The position in m_fingerWindows is cast to the finger type, so the windows have to be stored
    // in the order of that enumeration.
    for (int k = 0; k < m_fingerWindows.size(); ++k) {
        // A finger the session lacks shows empty, not the previous session's.
        const FingerParam* param = fingers ? fingers->get(FingerType::Type(k)) : nullptr;
        m_fingerWindows.at(k)->loadParams(param ? param : m_emptyFinger, statSectors);
    }
}

// The row counts the diagram's data sets, not the sessions, so it is mapped first.
void CompareWindow::currentDiagramILegendRowChanged(int currentrow)
{
    const int session = sessionOf(m_diagramJSessions, currentrow);
    const DiagramParams* diagram = session >= 0 && session < m_dataFiles.size()
        ? m_dataFiles.at(session)->diagramParams(false)
        : nullptr;
    // Halves round upward: -0.5 gives 0, 2.5 gives 3.
    const int reserve = diagram ? int(std::floor(diagram->hs() + 0.5)) : -1;
    // Both a session without the diagram and a value rounding below zero hide the title: -0.6
    // gives -1 and is hidden, while -0.5 gives 0 and is shown.
    if (reserve < 0) {
        m_diagramJTitle->hide();
        return;
    }
    // As on the session's own page: right to left the percent sign stays behind its number.
    m_diagramJTitle->setText(EnergyWindowLogic::energyReserveText(reserve));
    m_diagramJTitle->show();
}

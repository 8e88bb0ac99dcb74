#pragma once

#include "app/fingertype.h"
#include "document/datafile.h"

#include <QModelIndex>
#include <QPair>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

#include <memory>

class AuraDetailsWidget;
class AuraWidget;
class BalanceWidget;
class BarChartWidget;
class BaseListModel;
class CardItem;
class ChakraWidget;
class CompareFieldsWidget;
class CompareModel;
class DiagramWidget;
class DoshasWidget;
class EnvironmentCloudWidget;
class ExpItem;
class FingerParam;
class InformationLabel;
class LegendWidget;
class MenuButtonAction;
class MonWindow;
class MultiPlotWidget;
class NeuroReport;
class QActionGroup;
class QGridLayout;
class QLabel;
class QPlotWidget;
class QSortFilterProxyModel;
class QToolButton;
class SEBContainerWidget;
class ViewFingerWindow;

namespace Ui {
class CompareWindow;
}

// The three bar charts of one environment plot: smallest, largest and middle value per session.
struct MonCharts
{
    BarChartWidget* minChart = nullptr;
    BarChartWidget* maxChart = nullptr;
    BarChartWidget* midChart = nullptr;
};

// The comparison workspace: sessions handed over from the lists are listed with their person
// (selection page), and those of one type are loaded from the local document cache and shown
// side by side, view by view (view page), with pictures, reports and CSV of what is compared.
// Session i of the loaded list is legend row i and series colour i wherever a view shows every
// session; views that skip a session without their result keep a map from their data sets to
// the sessions, so that a click never reaches another session's values.
class CompareWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CompareWindow(QWidget* parent = nullptr);
    ~CompareWindow() override;

    // Environment, full-scan, stress and one-finger sessions can be compared.
    static bool canCompare(const ExpItem& exp);
    // Every session is comparable and its document is cached and intact; true for none.
    static bool enableCompare(const QVector<QSharedPointer<ExpItem>>& exps);

    // Lists the session with its person; a session that cannot be compared or is listed
    // already is ignored. While a comparison loads, the hand-over waits until it ends.
    void addToCompare(const QSharedPointer<CardItem>& card, const QSharedPointer<ExpItem>& exp);
    // Refreshes a listed session's row from the lists' newer data (waits like addToCompare).
    void updateInCompare(const QSharedPointer<CardItem>& card, const QSharedPointer<ExpItem>& exp);
    bool expIdExistsInCompare(int id) const;
    bool allExperimentsExistsInCompare(const QVector<QSharedPointer<ExpItem>>& exps) const;
    int compareCount() const;
    BaseListModel* getModel() const;
    int currentCompareExpType() const;

    // Applies the stored chakra view options (after the settings dialog).
    void updateChakrasView();

    // The sessions of the last comparison, in loading order.
    const DataFileList& loadedSessions() const { return m_dataFiles; }
    // True while a comparison loads its sessions.
    bool isLoading() const { return m_loading; }
    MonWindow* environmentWindow() const { return m_monWindow; }
    const QVector<MonCharts>& environmentCharts() const { return m_envCharts; }
    QPlotWidget* oneFingerChart() const { return m_ofStatPlot; }
    // What the last comparison says of the sessions it left out or showed in part, one line
    // per session; empty when it showed every session whole.
    QStringList sessionNotes() const { return m_sessionNotes; }
    // The proposed name of an export: name, a blank, the local time "yyyy-MM-dd hh_mm", the
    // suffix and the extension.
    QString getFileName(const QString& name, const QString& extension, const QString& suffix) const;

signals:
    void compareRowsChanged();

private slots:
    void compareNumRowsChanged(const QModelIndex& parent, int start, int end);
    void updateTableCompare();
    void on_ExpTypeComboBox_currentIndexChanged(int index);
    void on_CompareButton_clicked();
    void on_SaveAsPictureButton_clicked();
    void on_ReturnButton_clicked();
    void on_ReportButton_clicked();
    void ofStatComboSelected(int index);
    void on_OfStatAnalysisButton_toggled(bool checked);
    void currentAuraSelectionChanged(FingerType::Type finger, int sector);
    void clickedOnAuraSector(FingerType::Type finger, int sector);
    void currentBalanceLegendRowChanged(int currentrow);
    void currentFingersLegendRowChanged(int currentrow);
    void currentDiagramILegendRowChanged(int currentrow);
    void on_EnPlotsButton_clicked();
    void on_EnChartsButton_clicked();
    void on_EnCloudButton_clicked();
    void on_tableView_clicked(const QModelIndex& index);
    void on_actionCompare_triggered();
    void on_actionEnergy_field_triggered();
    void on_actionChakras_triggered();
    void on_actionDoshas_triggered();
    void on_actionDiagram_S_triggered();
    void on_actionDiagram_J_triggered();
    void on_actionGraphs_triggered();
    void on_actionPrintParameters_triggered();
    void on_actionParametersExport_to_CSV_triggered();
    void on_actionAnalysis_triggered();
    void on_actionFingers_triggered();
    void on_actionNeurodynamic_triggered();
    void on_ClearAllButton_clicked();
    void on_actionBalance_triggered();
    void on_StatisticsButton_clicked();

private:
    // A session's row of the selection page and what a loaded session is titled with.
    struct LoadedRow
    {
        DataFile* file = nullptr;
        QString title;
        QString comment;
        int index = -1;
    };
    // A hand-over from the lists that came while a comparison loaded.
    struct PendingHandOver
    {
        QSharedPointer<CardItem> card;
        QSharedPointer<ExpItem> exp;
        bool update = false;
    };

    // Construction (comparewindow_views.cpp).
    void setupActions();
    void setupViews();
    void setupEnvironmentViews();
    void setupFullScanViews();
    void setupOneFingerView();
    void addBarChartForEnvPlots(
        const QString& title, LegendWidget* legend, QGridLayout* grid, int index);
    void showFieldPage(QWidget* page, QWidget* focus);
    void reloadChakrasNames();

    // Comparing (comparewindow_compare.cpp).
    enum class RowLoad { Loaded, Skipped, WindowGone };
    // Loads row r of the shown rows: Skipped when its document is missing, does not load or
    // holds nothing the views of its type compare (each noted); WindowGone when the window went
    // away while events ran (nothing of it may be touched).
    RowLoad loadRow(int row, int rows, bool counted, LoadedRow& loaded);
    // Why a loaded session can't be compared with the others of the type; empty when it can.
    QString refusal(const DataFile& file) const;
    // The full-scan results the session lacks, named as the views that show them.
    QStringList missingResults(const DataFile& file) const;
    // Notes the pattern filled with the session's title (and the detail, when there is one).
    void noteSession(
        const QString& pattern, const QString& title, const QString& detail = QString());
    void showSessionNotes();
    // Shows how to fill the list while the chosen type has fewer than two sessions in it.
    void updateListHint();
    // Lets pending events run; false when the window went away meanwhile.
    static bool processEvents(QWidget* self, int times);
    // Each returns false when the window went away meanwhile.
    bool compareEnvironment();
    bool compareFullScans();
    bool compareStressTests();
    bool compareOneFinger();
    void calcNeurodynamic();
    // One of the environment pages, its legend focused and its button alone checked.
    void showEnvironmentPage(QWidget* page, QWidget* legend);
    void viewFinger(int session, FingerType::Type finger, int sector);
    // A click on a finger of one of the two diagrams opens it in the session it belongs to.
    void onClickOnDiagram(const DiagramWidget* diagram, FingerType::Type finger, int sector);
    // The session a view's data set shows; -1 when none.
    static int sessionOf(const QVector<int>& map, int dataSet);
    void setExportsEnabled();
    void applyPendingHandOvers();

    // One-finger statistics (comparewindow_onefinger.cpp).
    void buildOfSectorList();

    std::unique_ptr<Ui::CompareWindow> ui;
    CompareModel* m_compareModel = nullptr;
    QSortFilterProxyModel* m_proxyModel = nullptr;
    MonWindow* m_monWindow = nullptr;
    LegendWidget* m_plotsLegend = nullptr;
    QWidget* m_chartsWidget = nullptr;
    LegendWidget* m_chartsLegend = nullptr;
    QVector<MonCharts> m_envCharts;
    EnvironmentCloudWidget* m_cloudWidget = nullptr;
    LegendWidget* m_cloudLegend = nullptr;
    QActionGroup* m_viewActions = nullptr;
    CompareFieldsWidget* m_compareFields = nullptr;
    SEBContainerWidget* m_stressAnalysis = nullptr;
    SEBContainerWidget* m_scanAnalysis = nullptr;
    AuraWidget* m_auraWidget = nullptr;
    AuraDetailsWidget* m_auraDetails = nullptr;
    ChakraWidget* m_chakraWidget = nullptr;
    QToolButton* m_coloredViewButton = nullptr;
    QToolButton* m_nervousCentersButton = nullptr;
    DiagramWidget* m_diagramS = nullptr;
    DiagramWidget* m_diagramJ = nullptr;
    QLabel* m_diagramJTitle = nullptr;
    BalanceWidget* m_balanceWidget = nullptr;
    LegendWidget* m_balanceLegend = nullptr;
    BarChartWidget* m_leftEnergyChart = nullptr;
    BarChartWidget* m_frontEnergyChart = nullptr;
    BarChartWidget* m_rightEnergyChart = nullptr;
    BarChartWidget* m_chakrasAlignmentChart = nullptr;
    LegendWidget* m_graphsLegend = nullptr;
    DataFileList m_dataFiles;
    MenuButtonAction* m_parametersAction = nullptr;
    QVector<ViewFingerWindow*> m_fingerWindows;
    LegendWidget* m_fingersLegend = nullptr;
    QPlotWidget* m_ofStatPlot = nullptr;
    LegendWidget* m_ofStatLegend = nullptr;
    NeuroReport* m_neuroReport = nullptr;
    DoshasWidget* m_doshasWidget = nullptr;

    // Data set k of a view shows session map[k].
    QVector<int> m_auraSessions;
    QVector<int> m_diagramSSessions;
    QVector<int> m_diagramJSessions;
    // The one-finger session whose first picture has the fewest sectors.
    int m_ofReference = -1;
    // What a finger window shows for a finger the session lacks.
    FingerParam* m_emptyFinger = nullptr;
    bool m_loading = false;
    QVector<PendingHandOver> m_pendingHandOvers;
    QStringList m_sessionNotes;
    // The same as the label shows them.
    QStringList m_shownNotes;
    InformationLabel* m_sessionNotesLabel = nullptr;
    // How to fill the list, while it holds too few sessions of the chosen type to compare.
    InformationLabel* m_listHintLabel = nullptr;
};

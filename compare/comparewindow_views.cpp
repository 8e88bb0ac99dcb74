// The view page of the comparison window: the view actions with their account switches, the
// construction of every view and the switching between views.
#include "app/htmlsafety.h"
#include "compare/comparekeys.h"
#include "compare/comparepermissions.h"
#include "compare/comparewindow.h"
#include "document/fingerpropertylist.h"
#include "reports/neuroreport.h"
#include "results/comparefieldswidget.h"
#include "results/resultkeys.h"
#include "results/viewfingerwindow.h"
#include "server/userdata.h"
#include "timeseries/monwindow.h"
#include "timeseries/multiplotwidget.h"
#include "ui_comparewindow.h"
#include "views/auradetailswidget.h"
#include "views/aurawidget.h"
#include "views/balancewidget.h"
#include "views/chakrawidget.h"
#include "views/diagramwidget.h"
#include "views/doshaswidget.h"
#include "views/environmentcloudwidget.h"
#include "views/sebcontainerwidget.h"
#include "widgets/barchartwidget.h"
#include "widgets/fontsandlabels.h"
#include "widgets/legendwidget.h"
#include "widgets/menubuttonaction.h"
#include "widgets/plotnumericaxis.h"
#include "widgets/plotsymbolicaxis.h"
#include "widgets/plotwidget.h"
#include "widgets/simplelabel.h"
#include "widgets/toolbaractions.h"
#include "widgets/widgethelpers.h"

#include <QActionGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Together with ViewShare this is a proportion, not a size in pixels: QSplitter scales the numbers
// to the room it has, giving the view five parts and the legend one.
constexpr int LegendShare = 200;
constexpr int ViewShare = 1000;
constexpr int ChartSpacing = 4;
constexpr int FingerTabMargin = 9;
constexpr int ChartsPerRow = 3;
constexpr int ChartTitlePoints = 10;
// Pixel position inside the chakra widget. The nervous centers button takes its height from the
// same point, so both buttons stay on one line.
constexpr QPoint ColoredViewButtonPos {2, 17};

// A splitter with the view and a new legend panel, decorated and sized view : legend.
QSplitter* splitWithLegend(QWidget* parent, QWidget* view, LegendWidget** legend)
{
    auto* splitter = new QSplitter(parent);
    splitter->addWidget(view);
    // createLegendWidget returns the panel to be placed and stores the legend inside it through
    // the pointer. The caller's legend member is therefore usable only after this call.
    splitter->addWidget(LegendWidget::createLegendWidget(legend));
    decorateSplitter(splitter);
    splitter->setSizes({ViewShare, LegendShare});
    return splitter;
}

// For splitters that come from the form. The view must already be in the splitter, because the
// sizes are applied by position: first the view, then the legend.
void addLegendPanel(QSplitter* splitter, LegendWidget** legend)
{
    splitter->addWidget(LegendWidget::createLegendWidget(legend));
    splitter->setSizes({ViewShare, LegendShare});
    decorateSplitter(splitter);
}
} // namespace

// Collects the view actions into one group and hides those the account may not use. Visibility is
// also reused as state: later lines ask one action whether it is visible to decide about another,
// so the order of the calls matters.
void CompareWindow::setupActions()
{
    m_viewActions = new QActionGroup(this);
    // Checking one view unchecks the previous one. The picture export relies on this when it looks
    // for the checked action.
    m_viewActions->setExclusive(true);
    for (QAction* action : {ui->actionCompare, ui->actionEnergy_field, ui->actionChakras,
             ui->actionAnalysis, ui->actionDiagram_S, ui->actionDiagram_J, ui->actionBalance,
             ui->actionFingers, ui->actionGraphs, ui->actionNeurodynamic, ui->actionDoshas})
        m_viewActions->addAction(action);

    using namespace AccountKeys;
    ui->actionEnergy_field->setVisible(ComparePermissions::view(OptionEfield));
    // The compare page shows energy fields and chakras, so one of the two permissions is enough.
    // An account with chakras but no energy field still gets the compare, graphs and chakra
    // actions.
    ui->actionCompare->setVisible(
        ComparePermissions::view(OptionEfield) || ComparePermissions::view(OptionChakras));
    ui->actionFingers->setVisible(ComparePermissions::view(OptionFingers));
    ui->actionDiagram_J->setVisible(ComparePermissions::view(OptionDiagram));
    // Reads back the visibility set on the line above, so the J action has to be set first. The
    // graphs action depends on the compare action in the same way.
    ui->actionDiagram_S->setVisible(ui->actionDiagram_J->isVisible());
    ui->actionAnalysis->setVisible(ComparePermissions::view(OptionAnalysis));
    ui->actionBalance->setVisible(ComparePermissions::view(OptionOrgansBalance));
    ui->actionGraphs->setVisible(ui->actionCompare->isVisible());
    ui->actionChakras->setVisible(ComparePermissions::view(OptionChakras));
    ui->actionDoshas->setVisible(ComparePermissions::view(OptionDoshas));
    const QString analysis
        = UserData::instance()->getTranslated(key(FunctionView), key(OptionAnalysisName));
    // An account without its own caption keeps the form's.
    if (!analysis.isEmpty())
        ui->actionAnalysis->setText(analysis);
    // The account's caption is shown as text.
    ui->actionAnalysis->setToolTip(HtmlSafety::plainToHtml(ui->actionAnalysis->text()));

    ui->SaveAsCSVButton->setDefaultAction(ui->actionParametersExport_to_CSV);
    ui->actionParametersExport_to_CSV->setVisible(ComparePermissions::view(OptionExportToCsv));
    // The button is a widget with its own visibility, so it is hidden along with its action.
    ui->SaveAsCSVButton->setVisible(ui->actionParametersExport_to_CSV->isVisible());

    auto* menu = new QMenu(this);
    menu->addAction(ui->actionPrintParameters);
    // The printout is offered to every account; the separator and the CSV entry join it only when
    // export is permitted.
    if (ui->actionParametersExport_to_CSV->isVisible()) {
        menu->addSeparator();
        menu->addAction(ui->actionParametersExport_to_CSV);
    }
    m_parametersAction = new MenuButtonAction(
        this, menu, QIcon(CompareKeys::key(CompareKeys::PrinterIcon)), tr("Parameters"));
    ui->EnFieldToolBar->addAction(m_parametersAction);
    ui->EnFieldToolBar->setIconSize(toolIconSize());
    correctToolBar(ui->EnFieldToolBar, true);
    // The views are the page's tabs: all of them in sight, with captions while they fit.
    keepToolBarActionsInSight(ui->EnFieldToolBar);
}

// Creates the widgets that the slots and exports later use without checking for null, so it has to
// run before any of them. It is meant to run once, since every call would build a second set.
void CompareWindow::setupViews()
{
    setupEnvironmentViews();
    setupFullScanViews();
    setupOneFingerView();
    m_neuroReport = new NeuroReport(this);
    m_doshasWidget = DoshasWidget::createDoshasContainerWidget(ui->DoshasPage, true);
    m_doshasWidget->setShowIcons(false);
}

// Builds three pages over the same kind of data: plots in an embedded MonWindow, bar charts with
// one group per plot, and the cloud. Each page is a splitter with its own legend.
void CompareWindow::setupEnvironmentViews()
{
    m_monWindow = new MonWindow(nullptr, this, {0, 1});
    // Of the window's tool bar only zooming, printing, the bar view and cutting stay.
    QToolBar* bar = m_monWindow->getToolbarWidget();
    // The actions are looked up by object name. If one of them is not found, the tool bar is left
    // as it is instead of being half rearranged, so a renamed action shows up only as an untrimmed
    // bar.
    auto* zoomIn = m_monWindow->findChild<QAction*>(QStringLiteral("actionZoomIn"));
    auto* print = m_monWindow->findChild<QAction*>(QStringLiteral("actionPrint"));
    auto* analysis = m_monWindow->findChild<QAction*>(QStringLiteral("actionAnalysis"));
    auto* cut = m_monWindow->findChild<QAction*>(QStringLiteral("actionCut"));
    if (bar && zoomIn && print && analysis && cut) {
        // Hides everything in front of the zoom action. The analysis and cut actions are made
        // visible again below, in case they were among those hidden.
        for (QAction* action : bar->actions()) {
            if (action == zoomIn)
                break;
            action->setVisible(false);
        }
        print->setEnabled(true);
        analysis->setEnabled(true);
        // Inserting an action that a widget already holds moves it to the new place. The tool bar
        // makes a button for the inserted action, so the button style can be set only after this
        // line.
        bar->insertAction(zoomIn, print);
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(print)))
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        analysis->setVisible(true);
        bar->insertSeparator(analysis);
        bar->insertSeparator(zoomIn);
        cut->setVisible(true);
    }
    MultiPlotWidget* plots = m_monWindow->plotWidget();
    auto* plotsSplitter = splitWithLegend(this, m_monWindow, &m_plotsLegend);
    ui->EnPlotsLayout->addWidget(plotsSplitter);
    // The legend was created by splitWithLegend just above, so this call cannot be moved ahead of
    // it.
    plots->setLegendWidget(m_plotsLegend);

    // The legend has to exist before the loop, because each bar chart is connected to it as it is
    // created.
    QWidget* chartsLegendPanel = LegendWidget::createLegendWidget(&m_chartsLegend);
    m_chartsWidget = new QWidget();
    auto* grid = new QGridLayout(m_chartsWidget);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(ChartSpacing);
    // Chart group i belongs to plot i and takes its title. The ascending order matters, as
    // addBarChartForEnvPlots appends each group to m_envCharts.
    for (int i = 0; i < plots->plotCount(); ++i)
        addBarChartForEnvPlots(plots->plotAt(i)->title, m_chartsLegend, grid, i);
    auto* chartsSplitter = new QSplitter(this);
    chartsSplitter->addWidget(m_chartsWidget);
    chartsSplitter->addWidget(chartsLegendPanel);
    chartsSplitter->setSizes({ViewShare, LegendShare});
    decorateSplitter(chartsSplitter);
    ui->EnChartsLayout->addWidget(chartsSplitter);

    m_cloudWidget = new EnvironmentCloudWidget(this);
    auto* cloudSplitter = splitWithLegend(this, m_cloudWidget, &m_cloudLegend);
    m_cloudWidget->setLegendWidget(m_cloudLegend);
    ui->EnCloudLayout->addWidget(cloudSplitter);
}

// Builds one cell of the grid, a title above three bar charts, and records the charts in
// m_envCharts. Charts and label are created without a parent; they get one when the column joins
// the grid, whose layout is installed on m_chartsWidget.
void CompareWindow::addBarChartForEnvPlots(
    const QString& title, LegendWidget* legend, QGridLayout* grid, int index)
{
    MonCharts charts;
    const QString captions[] = {tr("Min"), tr("Max"), tr("Mid")};
    // Runs parallel to captions, so each chart lands in the field that matches its label. Both
    // arrays have to be reordered together.
    BarChartWidget** fields[] = {&charts.minChart, &charts.maxChart, &charts.midChart};
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ChartSpacing);
    for (int i = 0; i < 3; ++i) {
        auto* chart = new BarChartWidget();
        chart->setPlotName(captions[i]);
        chart->setLegendWidget(legend);
        chart->setPrecission(1);
        chart->setFrameShape(QFrame::StyledPanel);
        chart->setFrameShadow(QFrame::Plain);
        row->addWidget(chart);
        *fields[i] = chart;
    }
    auto* label = new SimpleLabel();
    label->setFont(setupFontSize(label, ChartTitlePoints));
    label->setText(title);
    // The stretch factors 1 and 100 below leave almost all spare height to the charts; this
    // minimum keeps the title at one full line of text.
    label->setMinimumHeight(QFontMetrics(label->font()).height());
    auto* column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ChartSpacing);
    column->addWidget(label, 1);
    column->addLayout(row, 100);
    // Fills the grid row by row: with three per row, index 4 lands in row 1, column 1, counted
    // from zero.
    grid->addLayout(column, index / ChartsPerRow, index % ChartsPerRow);
    m_envCharts.append(charts);
}

// Builds the pages of a full scan one after another and, at the end, the stress test view.
// Permissions limit what is shown, yet the main widgets are created in every case, because other
// methods call them without asking for the permission.
void CompareWindow::setupFullScanViews()
{
    using namespace AccountKeys;
    const bool withSectors = ComparePermissions::view(OptionEfieldSectors);
    m_auraWidget = AuraWidget::createAuraWidget(ui->AuraPage, true, withSectors, &m_auraDetails);
    // Without the sector permission the pointer is null, whatever the factory stored in it. Code
    // that uses the details has to test for null.
    if (!withSectors)
        m_auraDetails = nullptr;
    m_auraWidget->setDrawAura(false);
    m_auraWidget->setCanSelect(withSectors);
    m_auraWidget->setImagePalette(ImagePalette::IMAGE_NEW_PALETTE);
    connect(m_auraWidget, &AuraWidget::currentSelectionChanged, this,
        &CompareWindow::currentAuraSelectionChanged);
    connect(m_auraWidget, &AuraWidget::clickedOnSector, this, &CompareWindow::clickedOnAuraSector);
    // Called by hand to establish the starting state, without waiting for the first selection
    // signal.
    currentAuraSelectionChanged(FingerType::FINGER_1R, -1);

    m_compareFields = new CompareFieldsWidget(this);
    m_compareFields->setVisibleChakras(ComparePermissions::view(OptionChakras));
    m_compareFields->setVisibleEfield(ComparePermissions::view(OptionEfield));
    ui->ComparePageLayout->addWidget(m_compareFields);

    m_chakraWidget = ChakraWidget::createChakraWidget(
        ui->ChakraPage, true, ComparePermissions::view(OptionChakrasDescription));
    m_chakraWidget->setShowInfo(true);
    // The button is laid over the chakra widget, not placed in a layout. Nothing else would size
    // or position it, hence adjustSize() and move().
    m_coloredViewButton = new QToolButton(m_chakraWidget);
    m_coloredViewButton->setText(tr("Colored view"));
    m_coloredViewButton->setCheckable(true);
    m_coloredViewButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_coloredViewButton->adjustSize();
    m_coloredViewButton->move(ColoredViewButtonPos);
    // The handler listens to clicked, which setChecked() does not emit. updateChakrasView can
    // therefore set the button without triggering it. The colored view is the opposite of the
    // simple view, so the value is negated.
    connect(m_coloredViewButton, &QToolButton::clicked, this,
        [this](bool checked) { m_chakraWidget->setSimpleView(!checked); });
    m_nervousCentersButton = new QToolButton(m_chakraWidget);
    m_nervousCentersButton->setText(tr("Nervous centers"));
    m_nervousCentersButton->setCheckable(true);
    m_nervousCentersButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_nervousCentersButton->adjustSize();
    // Placed against the right edge of the first button, which is correct only after that button
    // has been sized and moved.
    m_nervousCentersButton->move(m_coloredViewButton->geometry().right(), ColoredViewButtonPos.y());
    // The mode is held by both the chakra view and the compare page, and the captions depend on
    // it, so all three are updated together.
    connect(m_nervousCentersButton, &QToolButton::clicked, this, [this](bool checked) {
        m_chakraWidget->setOnlyCenters(checked);
        m_compareFields->setOnlyCenters(checked);
        reloadChakrasNames();
    });

    m_diagramS = DiagramWidget::createDiagramWidget(false, ui->DiagramPage, true, 0);
    m_diagramJ = DiagramWidget::createDiagramWidget(true, ui->DiagramIPage, true, 0);
    // One handler serves both diagrams: the lambda keeps its own copy of the pointer and passes on
    // which diagram was clicked.
    for (DiagramWidget* diagram : {m_diagramS, m_diagramJ}) {
        connect(diagram, &DiagramWidget::clickOnDiagram, this,
            [this, diagram](const QString&, double, FingerType::Type finger, int sector) {
                onClickOnDiagram(diagram, finger, sector);
            });
    }
    m_diagramJTitle = new QLabel();
    m_diagramJTitle->setAlignment(Qt::AlignCenter);
    m_diagramJTitle->setProperty("class", QStringLiteral("subtitle"));
    // Each row lists, from top to bottom, what one diagram page stacks. The diagram has to come
    // first, because its parent is used to find the splitter.
    const QVector<QVector<QWidget*>> contents {{m_diagramS, ui->DiagramLegendLabel},
        {m_diagramJ, m_diagramJTitle, ui->DiagramILegendLabel}};
    for (const QVector<QWidget*>& parts : contents) {
        // The parent must be read before the loop below: adding the diagram to the new layout
        // gives it another parent.
        auto* splitter = qobject_cast<QSplitter*>(parts.first()->parentWidget());
        auto* container = new QWidget();
        container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        auto* layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (QWidget* part : parts)
            layout->addWidget(part);
        if (splitter) {
            // The container takes over the first position, where the diagram was, so the sizes
            // again apply to view and legend in that order.
            splitter->insertWidget(0, container);
            splitter->setSizes({ViewShare, LegendShare});
        }
        container->show();
    }
    connect(m_diagramJ->getLegendWidget(), &LegendWidget::currentRowChanged, this,
        &CompareWindow::currentDiagramILegendRowChanged);

    m_balanceWidget = new BalanceWidget(this);
    // The view goes in before the legend panel, as addLegendPanel assumes.
    ui->BalanceSplitter->addWidget(m_balanceWidget);
    addLegendPanel(ui->BalanceSplitter, &m_balanceLegend);
    connect(m_balanceLegend, &LegendWidget::currentRowChanged, this,
        &CompareWindow::currentBalanceLegendRowChanged);

    // Ten finger names are wider than the page in many languages: they go onto two lines,
    // and where even that is too wide the tabs scroll rather than widen the main window.
    ui->FingersTab->setUsesScrollButtons(true);
    for (int k = 0; k < FingerType::Count; ++k) {
        const QString name = FingerType::name(FingerType::Type(k));
        auto* finger = new ViewFingerWindow(this);
        finger->setWindowTitle(name);
        // Appended in the order of FingerType, so the position in m_fingerWindows equals the
        // finger's enum value.
        m_fingerWindows.append(finger);
        auto* tab = new QWidget();
        auto* layout = new QVBoxLayout(tab);
        layout->setContentsMargins(
            FingerTabMargin, FingerTabMargin, FingerTabMargin, FingerTabMargin);
        layout->addWidget(finger);
        ui->FingersTab->addTab(tab, name);
    }
    // Runs after the loop, when all finger captions are known.
    keepTabCaptionsInSight(ui->FingersTab);
    addLegendPanel(ui->FingersPageSplitter, &m_fingersLegend);
    connect(m_fingersLegend, &LegendWidget::currentRowChanged, this,
        &CompareWindow::currentFingersLegendRowChanged);

    // The captions, the member pointers below and the grid columns share one index: entry 2 is the
    // right energy chart in column 2.
    const QString graphCaptions[]
        = {tr("Left energy"), tr("Front energy"), tr("Right energy"), tr("Chakras alignment")};
    BarChartWidget** graphs[]
        = {&m_leftEnergyChart, &m_frontEnergyChart, &m_rightEnergyChart, &m_chakrasAlignmentChart};
    for (int i = 0; i < 4; ++i) {
        auto* chart = new BarChartWidget(this);
        chart->setPrecission(2);
        chart->setNormalized(false);
        chart->setFromZero(true);
        chart->setFrameShape(QFrame::StyledPanel);
        chart->setFrameShadow(QFrame::Plain);
        chart->setPlotName(graphCaptions[i]);
        ui->GraphsGridLayout->addWidget(chart, 0, i);
        *graphs[i] = chart;
    }
    ui->GraphsGridLayout->setSpacing(ChartSpacing);
    addLegendPanel(ui->GraphsPageSplitter, &m_graphsLegend);
    // m_graphsLegend is set by addLegendPanel just before, so the charts cannot be given their
    // legend while they are being created.
    for (BarChartWidget* chart :
        {m_leftEnergyChart, m_frontEnergyChart, m_rightEnergyChart, m_chakrasAlignmentChart})
        chart->setLegendWidget(m_graphsLegend);
    // The charts are hidden, not left out. reloadChakrasNames, for one, sets the alignment chart's
    // name without a null check.
    if (!ComparePermissions::view(OptionEfield)) {
        m_leftEnergyChart->hide();
        m_frontEnergyChart->hide();
        m_rightEnergyChart->hide();
    }
    if (!ComparePermissions::view(OptionChakras))
        m_chakrasAlignmentChart->hide();

    m_stressAnalysis = SEBContainerWidget::createSEBContainerWidget(ui->AnalysisPage, true);
    // Hides every bar from OrgansBalance up to the last, so only those with lower numbers remain
    // in the stress test view. This depends on the order of the enum.
    for (int bar = SEBContainerWidget::OrgansBalance; bar < SEBContainerWidget::BarCount; ++bar)
        m_stressAnalysis->setVisibleWidget(bar, false);
    m_scanAnalysis = SEBContainerWidget::createSEBContainerWidget(ui->EnAnalysisPage, true);
}

// Sets up an empty chart; ofStatComboSelected fills it and finds the axes again by casting them to
// the two types used here. Replacing an axis type would make that cast fail and skip the scaling
// or the labels.
void CompareWindow::setupOneFingerView()
{
    m_ofStatPlot = new QPlotWidget(tr("Statistics"), this);
    m_ofStatPlot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_ofStatPlot->showLegend(false);
    m_ofStatPlot->showTitle(true);
    auto* values = new QPlotNumericAxis(QString(), 0, 10, 11, 0, 2, false);
    values->showGridLines(true);
    values->showLabels(true);
    m_ofStatPlot->setYAxis(values);
    auto* pictures = new QPlotSymbolicAxis(QString(), QStringList());
    pictures->showGridLines(true);
    pictures->showLabels(false);
    m_ofStatPlot->setXAxis(pictures);
    ui->ofSplitter->addWidget(m_ofStatPlot);
    addLegendPanel(ui->ofSplitter, &m_ofStatLegend);
    ui->OfStatParamCombo->clear();
    // Filled before the connections are made, so setup does not trigger a redraw. The order has to
    // match propertyList(), because the chart uses the combo index on it.
    ui->OfStatParamCombo->addItems(FingerPropertyList::instance()->propertyNames());
    connect(ui->OfStatSectorCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CompareWindow::ofStatComboSelected);
    connect(ui->OfStatParamCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CompareWindow::ofStatComboSelected);
}

// Common end of the view slots. The page is switched first, so the widget that receives the focus
// is on the visible page; with a null focus widget the focus is not moved.
void CompareWindow::showFieldPage(QWidget* page, QWidget* focus)
{
    ui->EnFieldStackedWidget->setCurrentWidget(page);
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

void CompareWindow::on_ReturnButton_clicked()
{
    // Changes only the outer stack. The inner one keeps its page, so the last view is still
    // selected there.
    ui->stackedWidget->setCurrentWidget(ui->SelectExperiments);
}

void CompareWindow::on_actionCompare_triggered()
{
    showFieldPage(ui->ComparePage, nullptr);
}

void CompareWindow::on_actionEnergy_field_triggered()
{
    // With the focus in the legend, the keyboard acts on its rows at once, without a click.
    showFieldPage(ui->AuraPage, m_auraWidget->getLegendWidget());
}

void CompareWindow::on_actionChakras_triggered()
{
    showFieldPage(ui->ChakraPage, m_chakraWidget->getLegendWidget());
}

void CompareWindow::on_actionAnalysis_triggered()
{
    showFieldPage(ui->EnAnalysisPage, m_scanAnalysis->getLegendWidget());
}

void CompareWindow::on_actionDiagram_S_triggered()
{
    showFieldPage(ui->DiagramPage, m_diagramS->getLegendWidget());
}

void CompareWindow::on_actionDiagram_J_triggered()
{
    showFieldPage(ui->DiagramIPage, m_diagramJ->getLegendWidget());
}

void CompareWindow::on_actionBalance_triggered()
{
    // The balance, graphs and finger pages use legends owned by this window, whereas the other
    // pages ask their view for its legend.
    showFieldPage(ui->BalancePage, m_balanceLegend);
}

void CompareWindow::on_actionGraphs_triggered()
{
    showFieldPage(ui->GraphsPage, m_graphsLegend);
}

void CompareWindow::on_actionFingers_triggered()
{
    showFieldPage(ui->FingersPage, m_fingersLegend);
}

void CompareWindow::on_actionNeurodynamic_triggered()
{
    showFieldPage(ui->NeurodynamicPage, nullptr);
}

void CompareWindow::on_actionDoshas_triggered()
{
    showFieldPage(ui->DoshasPage, m_doshasWidget->getLegendWidget());
}

// Matches the captions to the mode of the chakra view. The effect goes beyond the screen: the
// action's text is reused for picture names, the report's chakra box, the parameter printout and
// the CSV export. It needs the chakra view and the alignment chart to exist.
void CompareWindow::reloadChakrasNames()
{
    if (m_chakraWidget->onlyCenters()) {
        ui->actionChakras->setText(tr("Nervous centers"));
        m_chakrasAlignmentChart->setPlotName(tr("Nervous centers alignment"));
    } else {
        ui->actionChakras->setText(tr("Chakras"));
        m_chakrasAlignmentChart->setPlotName(tr("Chakras alignment"));
    }
    // An explicitly set tool tip does not follow the text, so it is renewed after every change of
    // caption.
    ui->actionChakras->setToolTip(ui->actionChakras->text());
}

// Reloads the stored settings of the chakra view and brings everything that depends on them into
// line. The chakra widget is the source: the compare page, both buttons and the captions are set
// from what it reports, so loading has to come first.
void CompareWindow::updateChakrasView()
{
    m_chakraWidget->loadFromConfig(ResultKeys::key(ResultKeys::ChakraWidgetGroup));
    m_chakraWidget->update();
    m_compareFields->setOnlyCenters(m_chakraWidget->onlyCenters());
    m_coloredViewButton->setChecked(!m_chakraWidget->simpleView());
    // setChecked() does not emit clicked, so the button's handler does not run here. That is why
    // the compare page and the captions are updated explicitly in this method.
    m_nervousCentersButton->setChecked(m_chakraWidget->onlyCenters());
    reloadChakrasNames();
}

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
constexpr int LegendShare = 200;
constexpr int ViewShare = 1000;
constexpr int ChartSpacing = 4;
constexpr int FingerTabMargin = 9;
constexpr int ChartsPerRow = 3;
constexpr int ChartTitlePoints = 10;
constexpr QPoint ColoredViewButtonPos {2, 17};

// A splitter with the view and a new legend panel, decorated and sized view : legend.
QSplitter* splitWithLegend(QWidget* parent, QWidget* view, LegendWidget** legend)
{
    auto* splitter = new QSplitter(parent);
    splitter->addWidget(view);
    splitter->addWidget(LegendWidget::createLegendWidget(legend));
    decorateSplitter(splitter);
    splitter->setSizes({ViewShare, LegendShare});
    return splitter;
}

void addLegendPanel(QSplitter* splitter, LegendWidget** legend)
{
    splitter->addWidget(LegendWidget::createLegendWidget(legend));
    splitter->setSizes({ViewShare, LegendShare});
    decorateSplitter(splitter);
}
} // namespace

void CompareWindow::setupActions()
{
    viewActions = new QActionGroup(this);
    viewActions->setExclusive(true);
    for (QAction* action : {ui->actionCompare, ui->actionEnergy_field, ui->actionChakras,
             ui->actionAnalysis, ui->actionDiagram_S, ui->actionDiagram_J, ui->actionBalance,
             ui->actionFingers, ui->actionGraphs, ui->actionNeurodynamic, ui->actionDoshas})
        viewActions->addAction(action);

    using namespace AccountKeys;
    ui->actionEnergy_field->setVisible(ComparePermissions::view(OptionEfield));
    ui->actionCompare->setVisible(
        ComparePermissions::view(OptionEfield) || ComparePermissions::view(OptionChakras));
    ui->actionFingers->setVisible(ComparePermissions::view(OptionFingers));
    ui->actionDiagram_J->setVisible(ComparePermissions::view(OptionDiagram));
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
    ui->SaveAsCSVButton->setVisible(ui->actionParametersExport_to_CSV->isVisible());

    auto* menu = new QMenu(this);
    menu->addAction(ui->actionPrintParameters);
    if (ui->actionParametersExport_to_CSV->isVisible()) {
        menu->addSeparator();
        menu->addAction(ui->actionParametersExport_to_CSV);
    }
    parametersAction = new MenuButtonAction(
        this, menu, QIcon(CompareKeys::key(CompareKeys::PrinterIcon)), tr("Parameters"));
    ui->EnFieldToolBar->addAction(parametersAction);
    ui->EnFieldToolBar->setIconSize(toolIconSize());
    correctToolBar(ui->EnFieldToolBar, true);
    // The views are the page's tabs: all of them in sight, with captions while they fit.
    keepToolBarActionsInSight(ui->EnFieldToolBar);
}

void CompareWindow::setupViews()
{
    setupEnvironmentViews();
    setupFullScanViews();
    setupOneFingerView();
    neuroReport = new NeuroReport(this);
    doshasWidget = DoshasWidget::createDoshasContainerWidget(ui->DoshasPage, true);
    doshasWidget->setShowIcons(false);
}

void CompareWindow::setupEnvironmentViews()
{
    monWindow = new MonWindow(nullptr, this, {0, 1});
    // Of the window's tool bar only zooming, printing, the bar view and cutting stay.
    QToolBar* bar = monWindow->getToolbarWidget();
    auto* zoomIn = monWindow->findChild<QAction*>(QStringLiteral("actionZoomIn"));
    auto* print = monWindow->findChild<QAction*>(QStringLiteral("actionPrint"));
    auto* analysis = monWindow->findChild<QAction*>(QStringLiteral("actionAnalysis"));
    auto* cut = monWindow->findChild<QAction*>(QStringLiteral("actionCut"));
    if (bar && zoomIn && print && analysis && cut) {
        for (QAction* action : bar->actions()) {
            if (action == zoomIn)
                break;
            action->setVisible(false);
        }
        print->setEnabled(true);
        analysis->setEnabled(true);
        bar->insertAction(zoomIn, print);
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(print)))
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        analysis->setVisible(true);
        bar->insertSeparator(analysis);
        bar->insertSeparator(zoomIn);
        cut->setVisible(true);
    }
    MultiPlotWidget* plots = monWindow->plotWidget();
    auto* plotsSplitter = splitWithLegend(this, monWindow, &plotsLegend);
    ui->EnPlotsLayout->addWidget(plotsSplitter);
    plots->setLegendWidget(plotsLegend);

    QWidget* chartsLegendPanel = LegendWidget::createLegendWidget(&chartsLegend);
    chartsWidget = new QWidget();
    auto* grid = new QGridLayout(chartsWidget);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(ChartSpacing);
    for (int i = 0; i < plots->plotCount(); ++i)
        addBarChartForEnvPlots(plots->plotAt(i)->title, chartsLegend, grid, i);
    auto* chartsSplitter = new QSplitter(this);
    chartsSplitter->addWidget(chartsWidget);
    chartsSplitter->addWidget(chartsLegendPanel);
    chartsSplitter->setSizes({ViewShare, LegendShare});
    decorateSplitter(chartsSplitter);
    ui->EnChartsLayout->addWidget(chartsSplitter);

    cloudWidget = new EnvironmentCloudWidget(this);
    auto* cloudSplitter = splitWithLegend(this, cloudWidget, &cloudLegend);
    cloudWidget->setLegendWidget(cloudLegend);
    ui->EnCloudLayout->addWidget(cloudSplitter);
}

void CompareWindow::addBarChartForEnvPlots(
    const QString& title, LegendWidget* legend, QGridLayout* grid, int index)
{
    MonCharts charts;
    const QString captions[] = {tr("Min"), tr("Max"), tr("Mid")};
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
    label->setMinimumHeight(QFontMetrics(label->font()).height());
    auto* column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ChartSpacing);
    column->addWidget(label, 1);
    column->addLayout(row, 100);
    grid->addLayout(column, index / ChartsPerRow, index % ChartsPerRow);
    envCharts.append(charts);
}

void CompareWindow::setupFullScanViews()
{
    using namespace AccountKeys;
    const bool withSectors = ComparePermissions::view(OptionEfieldSectors);
    auraWidget = AuraWidget::createAuraWidget(ui->AuraPage, true, withSectors, &auraDetails);
    if (!withSectors)
        auraDetails = nullptr;
    auraWidget->setDrawAura(false);
    auraWidget->setCanSelect(withSectors);
    auraWidget->setImagePalette(ImagePalette::IMAGE_NEW_PALETTE);
    connect(auraWidget, &AuraWidget::currentSelectionChanged, this,
        &CompareWindow::currentAuraSelectionChanged);
    connect(auraWidget, &AuraWidget::clickedOnSector, this, &CompareWindow::clickedOnAuraSector);
    currentAuraSelectionChanged(FingerType::FINGER_1R, -1);

    compareFields = new CompareFieldsWidget(this);
    compareFields->setVisibleChakras(ComparePermissions::view(OptionChakras));
    compareFields->setVisibleEfield(ComparePermissions::view(OptionEfield));
    ui->ComparePageLayout->addWidget(compareFields);

    chakraWidget = ChakraWidget::createChakraWidget(
        ui->ChakraPage, true, ComparePermissions::view(OptionChakrasDescription));
    chakraWidget->setShowInfo(true);
    coloredViewButton = new QToolButton(chakraWidget);
    coloredViewButton->setText(tr("Colored view"));
    coloredViewButton->setCheckable(true);
    coloredViewButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    coloredViewButton->adjustSize();
    coloredViewButton->move(ColoredViewButtonPos);
    connect(coloredViewButton, &QToolButton::clicked, this,
        [this](bool checked) { chakraWidget->setSimpleView(!checked); });
    nervousCentersButton = new QToolButton(chakraWidget);
    nervousCentersButton->setText(tr("Nervous centers"));
    nervousCentersButton->setCheckable(true);
    nervousCentersButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    nervousCentersButton->adjustSize();
    nervousCentersButton->move(coloredViewButton->geometry().right(), ColoredViewButtonPos.y());
    connect(nervousCentersButton, &QToolButton::clicked, this, [this](bool checked) {
        chakraWidget->setOnlyCenters(checked);
        compareFields->setOnlyCenters(checked);
        reloadChakrasNames();
    });

    diagramS = DiagramWidget::createDiagramWidget(false, ui->DiagramPage, true, 0);
    diagramJ = DiagramWidget::createDiagramWidget(true, ui->DiagramIPage, true, 0);
    for (DiagramWidget* diagram : {diagramS, diagramJ}) {
        connect(diagram, &DiagramWidget::clickOnDiagram, this,
            [this, diagram](const QString&, double, FingerType::Type finger, int sector) {
                onClickOnDiagram(diagram, finger, sector);
            });
    }
    diagramJTitle = new QLabel();
    diagramJTitle->setAlignment(Qt::AlignCenter);
    diagramJTitle->setProperty("class", QStringLiteral("subtitle"));
    const QVector<QVector<QWidget*>> contents {
        {diagramS, ui->DiagramLegendLabel}, {diagramJ, diagramJTitle, ui->DiagramILegendLabel}};
    for (const QVector<QWidget*>& parts : contents) {
        auto* splitter = qobject_cast<QSplitter*>(parts.first()->parentWidget());
        auto* container = new QWidget();
        container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        auto* layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (QWidget* part : parts)
            layout->addWidget(part);
        if (splitter) {
            splitter->insertWidget(0, container);
            splitter->setSizes({ViewShare, LegendShare});
        }
        container->show();
    }
    connect(diagramJ->getLegendWidget(), &LegendWidget::currentRowChanged, this,
        &CompareWindow::currentDiagramILegendRowChanged);

    balanceWidget = new BalanceWidget(this);
    ui->BalanceSplitter->addWidget(balanceWidget);
    addLegendPanel(ui->BalanceSplitter, &balanceLegend);
    connect(balanceLegend, &LegendWidget::currentRowChanged, this,
        &CompareWindow::currentBalanceLegendRowChanged);

    // Ten finger names are wider than the page in many languages: they go onto two lines,
    // and where even that is too wide the tabs scroll rather than widen the main window.
    ui->FingersTab->setUsesScrollButtons(true);
    for (int k = 0; k < FingerType::Count; ++k) {
        const QString name = FingerType::name(FingerType::Type(k));
        auto* finger = new ViewFingerWindow(this);
        finger->setWindowTitle(name);
        fingerWindows.append(finger);
        auto* tab = new QWidget();
        auto* layout = new QVBoxLayout(tab);
        layout->setContentsMargins(
            FingerTabMargin, FingerTabMargin, FingerTabMargin, FingerTabMargin);
        layout->addWidget(finger);
        ui->FingersTab->addTab(tab, name);
    }
    keepTabCaptionsInSight(ui->FingersTab);
    addLegendPanel(ui->FingersPageSplitter, &fingersLegend);
    connect(fingersLegend, &LegendWidget::currentRowChanged, this,
        &CompareWindow::currentFingersLegendRowChanged);

    const QString graphCaptions[]
        = {tr("Left energy"), tr("Front energy"), tr("Right energy"), tr("Chakras alignment")};
    BarChartWidget** graphs[]
        = {&leftEnergyChart, &frontEnergyChart, &rightEnergyChart, &chakrasAlignmentChart};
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
    addLegendPanel(ui->GraphsPageSplitter, &graphsLegend);
    for (BarChartWidget* chart :
        {leftEnergyChart, frontEnergyChart, rightEnergyChart, chakrasAlignmentChart})
        chart->setLegendWidget(graphsLegend);
    if (!ComparePermissions::view(OptionEfield)) {
        leftEnergyChart->hide();
        frontEnergyChart->hide();
        rightEnergyChart->hide();
    }
    if (!ComparePermissions::view(OptionChakras))
        chakrasAlignmentChart->hide();

    stressAnalysis = SEBContainerWidget::createSEBContainerWidget(ui->AnalysisPage, true);
    for (int bar = SEBContainerWidget::OrgansBalance; bar < SEBContainerWidget::BarCount; ++bar)
        stressAnalysis->setVisibleWidget(bar, false);
    scanAnalysis = SEBContainerWidget::createSEBContainerWidget(ui->EnAnalysisPage, true);
}

void CompareWindow::setupOneFingerView()
{
    ofStatPlot = new QPlotWidget(tr("Statistics"), this);
    ofStatPlot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ofStatPlot->showLegend(false);
    ofStatPlot->showTitle(true);
    auto* values = new QPlotNumericAxis(QString(), 0, 10, 11, 0, 2, false);
    values->showGridLines(true);
    values->showLabels(true);
    ofStatPlot->setYAxis(values);
    auto* pictures = new QPlotSymbolicAxis(QString(), QStringList());
    pictures->showGridLines(true);
    pictures->showLabels(false);
    ofStatPlot->setXAxis(pictures);
    ui->ofSplitter->addWidget(ofStatPlot);
    addLegendPanel(ui->ofSplitter, &ofStatLegend);
    ui->OfStatParamCombo->clear();
    ui->OfStatParamCombo->addItems(FingerPropertyList::instance()->propertyNames());
    connect(ui->OfStatSectorCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CompareWindow::ofStatComboSelected);
    connect(ui->OfStatParamCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CompareWindow::ofStatComboSelected);
}

void CompareWindow::showFieldPage(QWidget* page, QWidget* focus)
{
    ui->EnFieldStackedWidget->setCurrentWidget(page);
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

void CompareWindow::on_ReturnButton_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->SelectExperiments);
}

void CompareWindow::on_actionCompare_triggered()
{
    showFieldPage(ui->ComparePage, nullptr);
}

void CompareWindow::on_actionEnergy_field_triggered()
{
    showFieldPage(ui->AuraPage, auraWidget->getLegendWidget());
}

void CompareWindow::on_actionChakras_triggered()
{
    showFieldPage(ui->ChakraPage, chakraWidget->getLegendWidget());
}

void CompareWindow::on_actionAnalysis_triggered()
{
    showFieldPage(ui->EnAnalysisPage, scanAnalysis->getLegendWidget());
}

void CompareWindow::on_actionDiagram_S_triggered()
{
    showFieldPage(ui->DiagramPage, diagramS->getLegendWidget());
}

void CompareWindow::on_actionDiagram_J_triggered()
{
    showFieldPage(ui->DiagramIPage, diagramJ->getLegendWidget());
}

void CompareWindow::on_actionBalance_triggered()
{
    showFieldPage(ui->BalancePage, balanceLegend);
}

void CompareWindow::on_actionGraphs_triggered()
{
    showFieldPage(ui->GraphsPage, graphsLegend);
}

void CompareWindow::on_actionFingers_triggered()
{
    showFieldPage(ui->FingersPage, fingersLegend);
}

void CompareWindow::on_actionNeurodynamic_triggered()
{
    showFieldPage(ui->NeurodynamicPage, nullptr);
}

void CompareWindow::on_actionDoshas_triggered()
{
    showFieldPage(ui->DoshasPage, doshasWidget->getLegendWidget());
}

void CompareWindow::reloadChakrasNames()
{
    if (chakraWidget->onlyCenters()) {
        ui->actionChakras->setText(tr("Nervous centers"));
        chakrasAlignmentChart->setPlotName(tr("Nervous centers alignment"));
    } else {
        ui->actionChakras->setText(tr("Chakras"));
        chakrasAlignmentChart->setPlotName(tr("Chakras alignment"));
    }
    ui->actionChakras->setToolTip(ui->actionChakras->text());
}

void CompareWindow::updateChakrasView()
{
    chakraWidget->loadFromConfig(ResultKeys::key(ResultKeys::ChakraWidgetGroup));
    chakraWidget->update();
    compareFields->setOnlyCenters(chakraWidget->onlyCenters());
    coloredViewButton->setChecked(!chakraWidget->simpleView());
    nervousCentersButton->setChecked(chakraWidget->onlyCenters());
    reloadChakrasNames();
}

#include "results/energywindow.h"
#include "app/htmlsafety.h"
#include "ui_energywindow.h"

#include "app/appconfig.h"
#include "app/utilsgui.h"
#include "document/chakraparams.h"
#include "document/datafile.h"
#include "results/deferredpolish.h"
#include "results/resultkeys.h"
#include "results/resultwindowhelpers.h"
#include "server/accountkeys.h"
#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"
#include "server/exttextbrowser.h"
#include "server/networkmanager.h"
#include "server/sharebutton.h"
#include "server/userdata.h"
#include "views/auradetailswidget.h"
#include "views/aurawidget.h"
#include "views/balancewidget.h"
#include "views/biorhythmsform.h"
#include "views/chakrawidget.h"
#include "views/diagramwidget.h"
#include "views/doshaswidget.h"
#include "views/energybalanceplot.h"
#include "views/fingerpanel.h"
#include "views/fingersgridwidget.h"
#include "views/sebcontainerwidget.h"
#include "views/vertebraswidget.h"
#include "widgets/custommessageform.h"
#include "widgets/multiimagepanel.h"
#include "widgets/toolbaractions.h"

#include <QActionGroup>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include <utility>

using AccountKeys::key;

using ResultWindows::viewSwitch;

namespace {

// The hint the chakra description panel shows while no chakra is hovered.
QString hoverHint()
{
    return QStringLiteral("<p align=\"center\"><span style=\"font-size: 12px; color: "
                          "rgb(98,97,98);\">%1</span></p>")
        .arg(EnergyWindow::tr("Hover over to see description"));
}

const char* const MeridianPictures[]
    = {"lungs-meridian.png", "intestine-meridian.png", "stomach-meridian.png",
        "spleen-meridian.png", "heart-meridian.png", "small-intestine-meridian.png",
        "urinary-bladder-meridian.png", "kidney-meridian.png", "pericardium-meridian.png",
        "triple-burner-meridian.png", "gallblader-meridian.png", "liver-meridian.png"};

} // namespace

EnergyWindow::EnergyWindow(QWidget* parent, QWidget* owner)
    : ExpWindow(parent, owner)
    , ui(new Ui::EnergyWindow)
{
    ui->setupUi(this);
    setupIcons();
    correctToolBar(ui->mainToolBar, true);

    const UserData* user = UserData::instance();
    ui->CreateMusicButton->setToolTip(
        tr("To use individual music you need to have Tandrel (<a href=\"%1\">%2</a>)")
            .arg(user->getFunctionOptionString(
                         key(AccountKeys::FunctionUrls), key(AccountKeys::OptionSite))
                     .toHtmlEscaped(),
                user->getFunctionOptionString(
                        key(AccountKeys::FunctionUrls), key(AccountKeys::OptionSiteName))
                    .toHtmlEscaped()));

    m_pageGroup = new QActionGroup(this);
    m_pageGroup->setExclusive(true);
    for (QAction* action : {ui->actionEnergy_field, ui->actionChakras, ui->actionYinYang,
             ui->actionVertebras, ui->actionDoshas, ui->actionDiagram, ui->actionDiagramI,
             ui->actionBalance, ui->actionAnalysis, ui->actionFingers, ui->actionScreening,
             ui->actionBiorhythms, ui->actionProducts})
        m_pageGroup->addAction(action);

    // Captions of the account; account texts are shown as plain text.
    const QString view = key(AccountKeys::FunctionView);
    ui->actionAnalysis->setText(user->getTranslated(view, key(AccountKeys::OptionAnalysisName)));
    ui->actionAnalysis->setToolTip(HtmlSafety::plainToHtml(ui->actionAnalysis->text()));
    ui->AnalysisHeaderLabel->setTextFormat(Qt::PlainText);
    ui->AnalysisHeaderLabel->setText(
        user->getTranslated(view, key(AccountKeys::OptionAnalysisHeader)));
    ui->actionVertebras->setText(user->getTranslated(view, key(AccountKeys::OptionVertebrasName)));
    ui->actionVertebras->setToolTip(HtmlSafety::plainToHtml(ui->actionVertebras->text()));
    ui->VertebrasHeaderLabel->setTextFormat(Qt::PlainText);
    ui->VertebrasHeaderLabel->setText(ui->actionVertebras->text());

    setupChakras();
    setupYinYang();
    setupVertebras();
    setupDiagrams();
    setupFingers();
    setupEnergyField();

    m_balanceWidget = new BalanceWidget(ui->BalanceTab);
    m_balanceWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui->BalanceTabLayout->insertWidget(1, m_balanceWidget);

    setupAnalysis();

    m_biorhythmsForm = new BiorhythmsForm(false, ui->BiorhytmsTab);
    ui->BiorhytmsTabLayout->addWidget(m_biorhythmsForm);

    m_doshasWidget = DoshasWidget::createDoshasContainerWidget(ui->DoshasTab, false);
    connect(m_doshasWidget, &DoshasWidget::infoRequested, this, &EnergyWindow::showViewInformation);

    setupProducts();

    // The pages the user opens are styled when first shown.
    m_deferredPolish = new DeferredPolish(ui->stackedWidget);
}

EnergyWindow::~EnergyWindow()
{
    m_chakraWidget->saveToConfig(ResultKeys::key(ResultKeys::ChakraWidgetGroup));
    if (FingerPanel* first = m_fingersGrid->getPanel(0))
        AppConfig::instance()->setValue(
            ResultKeys::key(ResultKeys::FullScanPalette), int(first->showImagePalette()));
    AppConfig::instance()->setValue(
        ResultKeys::key(ResultKeys::FullScanPaletteAura), int(m_auraWidget->imagePalette()));
    delete ui;
}

void EnergyWindow::setupIcons()
{
    // Set here rather than in the form: the shared icons parse and draw each picture once for
    // every window that shows it.
    const auto icon = [](const char* file) {
        return loadIconFromResource(ResultKeys::key(ResultKeys::IconFolder) + QLatin1String(file));
    };
    const std::pair<QAction*, const char*> actions[] = {{ui->actionFingers, "one_finger.svg"},
        {ui->actionEnergy_field, "aura.svg"}, {ui->actionChakras, "chakras.svg"},
        {ui->actionYinYang, "yin-yang.svg"}, {ui->actionDoshas, "ayurveda.svg"},
        {ui->actionVertebras, "vertebra.svg"}, {ui->actionDiagram, "diagram.svg"},
        {ui->actionDiagramI, "diagram.svg"}, {ui->actionBalance, "balance.svg"},
        {ui->actionScreening, "organs_energy.svg"}, {ui->actionAnalysis, "analysis.svg"},
        {ui->actionBiorhythms, "biorthythms.svg"}, {ui->actionProducts, "cart.svg"},
        {ui->actionConclusions, "printer.svg"}, {ui->actionExportParameters, "file-delimited.svg"},
        {ui->actionShowOriginalImage, "one_finger_gray.svg"},
        {ui->actionShowOldPalette, "one_finger.svg"},
        {ui->actionShowNewPalette, "one_finger_newp.svg"},
        {ui->actionShowOriginalImageAura, "one_finger_gray.svg"},
        {ui->actionShowOldPaletteAura, "one_finger.svg"},
        {ui->actionShowNewPaletteAura, "one_finger_newp.svg"}};
    for (const auto& action : actions)
        action.first->setIcon(icon(action.second));

    const std::pair<QToolButton*, const char*> buttons[] = {
        {ui->EnergyFieldSaveAllPicturesButton, "image-multiple-outline.svg"},
        {ui->CreateMusicButton, "music.svg"}, {ui->ProductsSaveAsPDFButton, "file-pdf-box.svg"}};
    for (const auto& button : buttons)
        button.first->setIcon(icon(button.second));
    // Every page's "Save as picture" and information buttons.
    const QList<QToolButton*> pageButtons = ui->stackedWidget->findChildren<QToolButton*>();
    for (QToolButton* button : pageButtons) {
        if (button->objectName().endsWith(QLatin1String("SaveAsPictureButton")))
            button->setIcon(icon("image-outline.svg"));
        else if (button->objectName().endsWith(QLatin1String("InfoButton")))
            button->setIcon(icon("information_white.svg"));
    }
}

void EnergyWindow::setupChakras()
{
    const bool descriptions = viewSwitch(AccountKeys::OptionChakrasDescription);
    m_chakraWidget
        = ChakraWidget::createChakraWidget(ui->ChakraContainerWidget, false, descriptions);
    connect(m_chakraWidget, &ChakraWidget::infoRequested, this, &EnergyWindow::showViewInformation);
    if (descriptions)
        connect(m_chakraWidget, &ChakraWidget::mouseOverChakra, this,
            &EnergyWindow::showChakraDescription);
    else
        ui->ChakraDescriptionWidget->hide();

    ui->chakrasTopButtonLayout->addWidget(
        new ShareButton(ui->chakrasTopButtonLayout->parentWidget(),
            [this](QString& title, QString& picture, QString& text) {
                getChakraShareContent(title, picture, text);
            }));
    updateChakrasView();
}

void EnergyWindow::setupYinYang()
{
    m_meridianPictures = new MultiImagePanel(ui->YinYangLayout->parentWidget());
    m_meridianPictures->setBgColor(Qt::transparent);
    m_meridianPictures->setCanZoom(true);
    m_meridianPictures->setTransformMode(Qt::SmoothTransformation);
    m_meridianPictures->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    for (const char* name : MeridianPictures)
        m_meridianPictures->addPictureFile(
            ResultKeys::key(ResultKeys::MeridianFolder) + QLatin1String(name));
    ui->YinYangLayout->insertWidget(0, m_meridianPictures);
    ui->YinYangLayout->setStretch(0, 30);
    ui->YinYangLayout->setStretch(1, 40);
    ui->YinYangLayout->setStretch(2, 30);

    const QString suffix = QStringLiteral(" (%1/%2)")
                               .arg(QCoreApplication::translate("common", "Energy"),
                                   QCoreApplication::translate("common", "Balance"));
    ui->ScreenTreeLabel->setText(ui->ScreenTreeLabel->text() + suffix);
    ui->YinYangTreeLabel->setText(ui->YinYangTreeLabel->text() + suffix);
}

void EnergyWindow::setupVertebras()
{
    m_vertebrasWidget = new VertebrasWidget(ui->VertebrasContainerLayout->parentWidget());
    connect(m_vertebrasWidget, &VertebrasWidget::clickedOnNote, this,
        &EnergyWindow::clickedOnVertebrasNote);
    ui->VertebrasContainerLayout->addWidget(m_vertebrasWidget);

    m_vertebrasBalancePlot
        = new EnergyBalancePlot(ui->VertebrasBalanceContainerLayout->parentWidget());
    m_vertebrasBalancePlot->setShowXLabels(false);
    m_vertebrasBalancePlot->showLegend(false);
    m_vertebrasBalancePlot->setXAxisTitle(QString());
    ui->VertebrasBalanceContainerLayout->addWidget(m_vertebrasBalancePlot);
}

void EnergyWindow::setupDiagrams()
{
    m_areaDiagram = DiagramWidget::createDiagramWidget(false, ui->DiagramTab, false, 2);
    m_energyDiagram = DiagramWidget::createDiagramWidget(true, ui->DiagramTabI, false, 2);
    connect(m_areaDiagram, &DiagramWidget::clickOnDiagram, this, &EnergyWindow::onClickOnDiagram);
    connect(m_energyDiagram, &DiagramWidget::clickOnDiagram, this, &EnergyWindow::onClickOnDiagram);
}

void EnergyWindow::setupFingers()
{
    m_fingersGrid = new FingersGridWidget(ui->FingersTab);
    m_fingersGrid->setupQuorGrid(this, SLOT(fingerPanelClicked(FingerType::Type)));
    ui->FingersTabLayout->addWidget(m_fingersGrid);
    const int palette
        = AppConfig::instance()->intValue(ResultKeys::key(ResultKeys::FullScanPalette), 2);
    setupPaletteGroup(ui->actionShowOriginalImage, ui->actionShowOldPalette,
        ui->actionShowNewPalette, ui->ShowOriginalImageButton, ui->ShowOldPaletteButton,
        ui->ShowNewPaletteButton, palette);
    setCurrentPalette(ImagePaletteOptions(palette));
}

void EnergyWindow::setupEnergyField()
{
    const bool sectors = viewSwitch(AccountKeys::OptionEfieldSectors);
    m_auraWidget = AuraWidget::createAuraWidget(
        ui->EnergyFieldTab, false, sectors, sectors ? &m_auraDetails : nullptr);
    m_auraWidget->setShowTitle(false);
    m_auraWidget->setCanZoom(true);
    m_auraWidget->setCanSelect(sectors);
    connect(m_auraWidget, &AuraWidget::currentSelectionChanged, this,
        &EnergyWindow::currentAuraSelectionChanged);
    connect(m_auraWidget, &AuraWidget::clickedOnSector, this, &EnergyWindow::clickedOnAuraSector);
    currentAuraSelectionChanged(FingerType::FINGER_1R, -1);

    ui->energyFieldTopButtonsLayout->addWidget(
        new ShareButton(ui->energyFieldTopButtonsLayout->parentWidget(),
            [this](QString& title, QString& picture, QString& text) {
                getAuraShareContent(title, picture, text);
            }));

    const int palette
        = AppConfig::instance()->intValue(ResultKeys::key(ResultKeys::FullScanPaletteAura), 2);
    setupPaletteGroup(ui->actionShowOriginalImageAura, ui->actionShowOldPaletteAura,
        ui->actionShowNewPaletteAura, ui->ShowOriginalImageButtonAura, ui->ShowOldPaletteButtonAura,
        ui->ShowNewPaletteButtonAura, palette);
    m_auraWidget->setImagePalette(ImagePaletteOptions(palette));
}

void EnergyWindow::setupAnalysis()
{
    m_analysisBars = SEBContainerWidget::createSEBContainerWidget(ui->AnalysisTab, false);
    m_interpretButton = new QToolButton(m_analysisBars);
    m_interpretButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_interpretButton->setText(tr("How to interprete?"));
    m_interpretButton->setIcon(
        loadIconFromResource(ResultKeys::key(ResultKeys::IconFolder) + QLatin1String("web.svg")));
    connect(m_interpretButton, &QToolButton::clicked, this, [] {
        const QString address = UserData::instance()->getFunctionOptionString(
            key(AccountKeys::FunctionUrls), key(AccountKeys::OptionHelp));
        if (!address.isEmpty())
            QDesktopServices::openUrl(QUrl(address));
    });
    if (auto* bars = qobject_cast<QBoxLayout*>(m_analysisBars->layout()))
        bars->insertWidget(qMax(0, bars->count() - 1), m_interpretButton, 0, Qt::AlignHCenter);

    ui->analysisTopButtonLayout->addWidget(
        new ShareButton(ui->analysisTopButtonLayout->parentWidget(),
            [this](QString& title, QString& picture, QString& text) {
                getAnalysisShareContent(title, picture, text);
            }));
}

void EnergyWindow::setupProducts()
{
    m_productsReportShown = false;
    m_productsBrowser
        = new ExtTextBrowser(NetworkManager::getManager(true), ui->ProductsLayout->parentWidget());
    m_productsBrowser->addAnimation(QUrl(ResultKeys::key(ResultKeys::LoaderName)),
        ResultKeys::key(ResultKeys::LoaderAnimation));
    m_productsBrowser->setOpenLinksInBrowser(true);
    ui->ProductsLayout->addWidget(m_productsBrowser);
    if (DownloadSource* reports = ContentSourceManager::instance()->getDownloadSource(
            ContentSourceManager::REPORT_DOWNLOAD_SOURCE))
        connect(reports, &DownloadSource::finished, this, &EnergyWindow::reportDownloadFinished);
}

QActionGroup* EnergyWindow::setupPaletteGroup(QAction* original, QAction* oldPalette,
    QAction* newPalette, QToolButton* originalButton, QToolButton* oldButton,
    QToolButton* newButton, int value)
{
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    const QList<QAction*> actions {original, oldPalette, newPalette};
    const QList<QToolButton*> buttons {originalButton, oldButton, newButton};
    for (int i = 0; i < actions.size(); ++i) {
        group->addAction(actions.at(i));
        buttons.at(i)->setDefaultAction(actions.at(i));
    }
    // A stored value outside the three options checks none of them.
    for (int i = 0; i < actions.size(); ++i)
        actions.at(i)->setChecked(i == value);
    return group;
}

CustomMessageForm* EnergyWindow::musicMessage()
{
    // Made when the music is first made: most sessions never show it.
    if (!m_chakraMessage)
        m_chakraMessage = new CustomMessageForm(
            CustomMessageForm::WaitMessage, QString(), QString(), m_chakraWidget);
    return m_chakraMessage;
}

QToolBar* EnergyWindow::getToolbarWidget() const
{
    return ui->mainToolBar;
}

QList<QAction*> EnergyWindow::pageActions() const
{
    return m_pageGroup->actions();
}

void EnergyWindow::resizeEvent(QResizeEvent* event)
{
    ExpWindow::resizeEvent(event);
    if (m_chakraMessage)
        m_chakraMessage->resizeToParent();
}

// ---- Pages -----------------------------------------------------------------------------------

void EnergyWindow::showPage(QWidget* page)
{
    m_deferredPolish->polish(page);
    ui->stackedWidget->setCurrentWidget(page);
}

void EnergyWindow::on_actionFingers_triggered()
{
    showPage(ui->FingersTab);
}

void EnergyWindow::on_actionEnergy_field_triggered()
{
    showPage(ui->EnergyFieldTab);
}

void EnergyWindow::on_actionChakras_triggered()
{
    showPage(ui->ChakrasFieldTab);
}

void EnergyWindow::on_actionYinYang_triggered()
{
    showPage(ui->YinYangTab);
}

void EnergyWindow::on_actionDoshas_triggered()
{
    showPage(ui->DoshasTab);
}

void EnergyWindow::on_actionVertebras_triggered()
{
    showPage(ui->VertebrasTab);
}

void EnergyWindow::on_actionDiagram_triggered()
{
    showPage(ui->DiagramTab);
}

void EnergyWindow::on_actionDiagramI_triggered()
{
    showPage(ui->DiagramTabI);
}

void EnergyWindow::on_actionBalance_triggered()
{
    showPage(ui->BalanceTab);
}

void EnergyWindow::on_actionScreening_triggered()
{
    showPage(ui->ScreenTab);
}

void EnergyWindow::on_actionAnalysis_triggered()
{
    showPage(ui->AnalysisTab);
}

void EnergyWindow::on_actionBiorhythms_triggered()
{
    showPage(ui->BiorhytmsTab);
}

void EnergyWindow::on_actionProducts_triggered()
{
    showPage(ui->ProductsTab);
}

// ---- View options ----------------------------------------------------------------------------

void EnergyWindow::on_actionShowOriginalImage_triggered()
{
    setCurrentPalette(ImagePalette::IMAGE_ORIGINAL);
}

void EnergyWindow::on_actionShowOldPalette_triggered()
{
    setCurrentPalette(ImagePalette::IMAGE_OLD_PALETTE);
}

void EnergyWindow::on_actionShowNewPalette_triggered()
{
    setCurrentPalette(ImagePalette::IMAGE_NEW_PALETTE);
}

void EnergyWindow::setCurrentPalette(ImagePaletteOptions palette)
{
    for (FingerPanel* panel : m_fingersGrid->getPanels())
        panel->setShowImagePalette(palette);
}

void EnergyWindow::on_actionShowOriginalImageAura_triggered()
{
    setAuraPalette(ImagePalette::IMAGE_ORIGINAL);
}

void EnergyWindow::on_actionShowOldPaletteAura_triggered()
{
    setAuraPalette(ImagePalette::IMAGE_OLD_PALETTE);
}

void EnergyWindow::on_actionShowNewPaletteAura_triggered()
{
    setAuraPalette(ImagePalette::IMAGE_NEW_PALETTE);
}

void EnergyWindow::setAuraPalette(ImagePaletteOptions palette)
{
    m_auraWidget->setImagePalette(palette);
    if (m_auraDetails)
        m_auraDetails->fingerPanel()->setShowImagePalette(palette);
}

void EnergyWindow::on_BalancedChakrasButton_clicked()
{
    m_chakraWidget->setShowBalance(ui->BalancedChakrasButton->isChecked());
}

void EnergyWindow::on_ChakraSimpleViewButton_clicked(bool checked)
{
    // The button reads "Colored view": checked is the coloured, not the simple, view.
    m_chakraWidget->setSimpleView(!checked);
}

void EnergyWindow::on_ChakraOnlyCentersButton_clicked(bool checked)
{
    m_chakraWidget->setOnlyCenters(checked);
    reloadChakrasNames();
}

void EnergyWindow::updateChakrasView()
{
    m_chakraWidget->loadFromConfig(ResultKeys::key(ResultKeys::ChakraWidgetGroup));
    ui->ChakraSimpleViewButton->setChecked(!m_chakraWidget->simpleView());
    ui->ChakraOnlyCentersButton->setChecked(m_chakraWidget->onlyCenters());
    reloadChakrasNames();
}

void EnergyWindow::reloadChakrasNames()
{
    ui->actionChakras->setText(
        m_chakraWidget->onlyCenters() ? tr("Nervous centers") : tr("Chakras"));
    ui->actionChakras->setToolTip(ui->actionChakras->text());
    ui->ChakrasHeaderLabel->setText(
        ui->actionChakras->text() + QLatin1Char(' ') + m_chakrasHeaderSuffix);
    ui->ChakraDescriptionLabel->setHtml(hoverHint());
}

void EnergyWindow::showChakraDescription(ChakraWidget* view, int index)
{
    QString text;
    if (view && dataFile()) {
        const ChakraParams* chakras = dataFile()->chakraParams(false);
        if (chakras && chakras->loaded())
            text = chakras->smallDescription(index, view->onlyCenters());
    }
    ui->ChakraDescriptionLabel->setHtml(text.isEmpty() ? hoverHint() : text);
}

void EnergyWindow::showViewInformation(
    const QString& title, const QString& text, const QPixmap& icon)
{
    ResultWindows::showViewInformation(this, title, text, icon);
}

void EnergyWindow::on_OptimalHealthStatusButton_clicked()
{
    m_areaDiagram->setShowOptimal(ui->OptimalHealthStatusButton->isChecked());
}

void EnergyWindow::on_OptimalEnergyStatusButton_clicked()
{
    m_energyDiagram->setShowOptimal(ui->OptimalEnergyStatusButton->isChecked());
}

void EnergyWindow::on_ShowHealthStatusButton_clicked()
{
    showAddAreaDiagram(ui->ShowHealthStatusButton->isChecked());
}

void EnergyWindow::showAddAreaDiagram(bool show)
{
    m_energyDiagram->setDiagramVisible(1, show);
    m_energyDiagram->setShowZones(!show);
    m_energyDiagram->setShowValues(!show);
    m_energyDiagram->setShowSelectedSectors(show);
}

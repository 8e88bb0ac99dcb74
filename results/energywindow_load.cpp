// Loading a full-scan session into the pages of the energy window.

#include "results/energywindow.h"
#include "ui_energywindow.h"

#include "app/colortable.h"
#include "app/utils.h"
#include "document/analysisparams.h"
#include "document/chakraparams.h"
#include "document/datafile.h"
#include "document/diagramparams.h"
#include "document/fingerparams.h"
#include "document/organ.h"
#include "document/organsparams.h"
#include "document/system.h"
#include "results/energywindowlogic.h"
#include "results/resultkeys.h"
#include "results/resultwindowhelpers.h"
#include "server/accountkeys.h"
#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"
#include "server/exttextbrowser.h"
#include "server/userdata.h"
#include "views/aurawidget.h"
#include "views/aurawidget_p.h"
#include "views/balancewidget.h"
#include "views/biorhythmsform.h"
#include "views/chakrawidget.h"
#include "views/diagramwidget.h"
#include "views/diagramwidget_p.h"
#include "views/doshaswidget.h"
#include "views/fingersgridwidget.h"
#include "views/sebcontainerwidget.h"
#include "views/vertebraswidget.h"
#include "widgets/toolbaractions.h"

#include <QActionGroup>
#include <QTreeWidgetItem>

using AccountKeys::key;

using ResultWindows::viewSwitch;

namespace {

// The area values shown over the energy diagram are scaled onto the energy scale.
constexpr double OverlayOffset = 4.0;
constexpr double OverlayFactor = 5.0 / 3.0;
constexpr int OverlayPenWidth = 3;

} // namespace

bool EnergyWindow::loadFile(DataFile* file)
{
    if (!ExpWindow::loadFile(file) || !file)
        return false;
    if (file->isOffline()) {
        const bool fingers = m_fingersGrid->loadFromOfflineString(file->offlineDataString(), 0);
        ui->actionFingers->setVisible(fingers && viewSwitch(AccountKeys::OptionFingers));
        hideAllPagesButFingers();
    } else {
        loadOnline(file, getDefaultSaveFileName(QString(), QString()));
    }

    const bool anyPage = activateFirstvisibleAction(m_pageGroup->actions(), true);
    ui->stackedWidget->setVisible(anyPage);
    ui->actionConclusions->setVisible(anyPage && viewSwitch(AccountKeys::OptionReport));
    correctToolBar(ui->mainToolBar, true);
    return true;
}

void EnergyWindow::hideAllPagesButFingers()
{
    for (QAction* action : {ui->actionChakras, ui->actionYinYang, ui->actionVertebras,
             ui->actionDiagram, ui->actionDiagramI, ui->actionEnergy_field, ui->actionConclusions,
             ui->actionExportParameters, ui->actionBalance, ui->actionScreening, ui->actionAnalysis,
             ui->actionBiorhythms, ui->actionProducts, ui->actionDoshas})
        action->setVisible(false);
}

void EnergyWindow::loadOnline(DataFile* file, const QString& title)
{
    // Chakras.
    m_chakraWidget->reset();
    ui->actionChakras->setVisible(
        m_chakraWidget->load(file, title) && viewSwitch(AccountKeys::OptionChakras));
    if (ui->actionChakras->isVisible()) {
        const ChakraParams* chakras = file->chakraParams(false);
        m_chakrasHeaderSuffix
            = EnergyWindowLogic::chakrasHeaderSuffix(chakras->midAlign(), chakras->midValue());
        reloadChakrasNames();
    }
    ui->BalancedChakrasButton->setChecked(false);
    m_chakraWidget->setShowBalance(false);
    ui->CreateMusicButton->setEnabled(ui->actionChakras->isEnabled());

    loadDiagrams(file, title);

    // Fingers.
    const bool fingers = m_fingersGrid->load(file, false);
    ui->actionFingers->setVisible(fingers && viewSwitch(AccountKeys::OptionFingers));
    ui->actionExportParameters->setVisible(
        ui->actionFingers->isVisible() && viewSwitch(AccountKeys::OptionExportToCsv));

    // Analysis.
    m_analysisBars->reset();
    ui->actionAnalysis->setVisible(
        m_analysisBars->load(file, title) && viewSwitch(AccountKeys::OptionAnalysis));

    // Energy field.
    m_auraWidget->reset();
    ui->actionEnergy_field->setVisible(
        m_auraWidget->load(file, title) && viewSwitch(AccountKeys::OptionEfield));

    const bool organBars = viewSwitch(AccountKeys::OptionAnalysisBalance);
    for (int bar : {SEBContainerWidget::OrgansBalance, SEBContainerWidget::DisbalancePercent,
             SEBContainerWidget::DisbalanceCount, SEBContainerWidget::DisbalanceDomination}) {
        if (m_analysisBars->isVisibleWidget(bar))
            m_analysisBars->setVisibleWidget(bar, organBars);
    }
    m_interpretButton->setVisible(
        m_analysisBars->isVisibleWidget(SEBContainerWidget::DisbalanceCount)
        || m_analysisBars->isVisibleWidget(SEBContainerWidget::DisbalanceDomination));

    m_auraWidget->prepareAll();
    currentAuraSelectionChanged(FingerType::FINGER_1R, -1);
    ui->SelectAuraPaletteWidget->setVisible(m_auraWidget->paletteSupported());
    const int auraPalette = m_auraWidget->imagePalette();
    ui->actionShowOriginalImageAura->setChecked(auraPalette == ImagePalette::IMAGE_ORIGINAL);
    ui->actionShowOldPaletteAura->setChecked(auraPalette == ImagePalette::IMAGE_OLD_PALETTE);
    ui->actionShowNewPaletteAura->setChecked(auraPalette == ImagePalette::IMAGE_NEW_PALETTE);
    if (ui->actionEnergy_field->isVisible()) {
        m_auraWidget->correctLastAuraData(
            file->fingerParams(false), file->analysisParams(false)->energy());
        const AuraImageInfo* front
            = m_auraWidget->imageInfo(m_auraWidget->getSelectedAuraData(), 1);
        ui->EnergyHeaderLabel->setText(createEnergyText(front ? front->energy : 0, true, true));
    } else {
        ui->EnergyHeaderLabel->setText(tr("Energy"));
    }

    loadOrgansTree();
    m_balanceWidget->load(file, true);
    loadMeridians();

    // Vertebras.
    const OrgansParams* organs = file->organsParams();
    if (organs->loaded() && m_vertebrasWidget->load(organs->vertebraList(), file->userSex() != 0)) {
        m_vertebrasWidget->select(0);
        clickedOnVertebrasNote(0);
        ui->actionVertebras->setVisible(viewSwitch(AccountKeys::OptionVertebras));
    } else {
        ui->actionVertebras->setVisible(false);
    }

    // Doshas.
    m_doshasWidget->reset();
    ui->actionDoshas->setVisible(
        m_doshasWidget->load(file, title) && viewSwitch(AccountKeys::OptionDoshas));

    // Biorhythms.
    m_biorhythmsForm->setBirthday(file->userBirthday());
    ui->actionBiorhythms->setVisible(
        file->birthdayValid() && viewSwitch(AccountKeys::OptionBiorhythms));

    loadProducts(file);
}

void EnergyWindow::loadDiagrams(DataFile* file, const QString& title)
{
    ui->OptimalHealthStatusButton->setChecked(false);
    m_areaDiagram->setShowOptimal(false);
    m_areaDiagram->reset();
    ui->actionDiagram->setVisible(
        m_areaDiagram->load(file, title, false) && viewSwitch(AccountKeys::OptionDiagram));

    ui->OptimalEnergyStatusButton->setChecked(false);
    m_energyDiagram->setShowOptimal(false);
    m_energyDiagram->reset();
    ui->actionDiagramI->setVisible(
        m_energyDiagram->load(file, title, true) && viewSwitch(AccountKeys::OptionDiagram));

    ui->HSLabel->hide();
    if (ui->actionDiagramI->isVisible()) {
        const int reserve = EnergyWindowLogic::roundHalfUp(file->diagramParams(false)->hs());
        if (reserve >= 0) {
            ui->HSLabel->setText(tr("Energy reserve") + QStringLiteral("* %1%").arg(reserve));
            ui->HSLabel->show();
        }
    }

    // The area values over the energy diagram, on its scale.
    m_energyDiagram->load(file, title, false);
    m_energyDiagram->setSelectedDiagram(0);
    m_energyDiagram->setDiagramColor(0, ProgramColors::PRed);
    m_energyDiagram->setDiagramColor(1, findSuitableColor(0));
    m_energyDiagram->setDiagramPenWidth(1, OverlayPenWidth);
    m_energyDiagram->scaleDiagram(1, OverlayOffset, OverlayFactor);
    ui->ShowHealthStatusButton->setChecked(false);
    showAddAreaDiagram(false);

    QList<DiagramSector> left;
    QList<DiagramSector> right;
    const QList<DiagramDataSet>& sets = m_energyDiagram->diagramData();
    if (sets.size() >= 2) {
        left = EnergyWindowLogic::energyHighlights(sets.at(0).leftValues, sets.at(1).leftValues);
        right = EnergyWindowLogic::energyHighlights(sets.at(0).rightValues, sets.at(1).rightValues);
    }
    m_energyDiagram->setSelectedSectors(left, true);
    m_energyDiagram->setSelectedSectors(right, false);
}

void EnergyWindow::loadOrgansTree()
{
    ui->ScreenOrgNameLabel->clear();
    m_expandedScreenItems.clear();
    for (int i = 0; i < ui->ScreenTreeWidget->topLevelItemCount(); ++i) {
        if (ui->ScreenTreeWidget->topLevelItem(i)->isExpanded())
            m_expandedScreenItems.append(i);
    }
    ui->ScreenTreeWidget->clear();
    resetScreenView();

    QString longest;
    const OrgansParams* organs = dataFile()->organsParams();
    if (organs->loaded()) {
        const QVector<System*>& systems = organs->systemList();
        for (int i = 0; i < systems.size(); ++i) {
            const System* system = systems.at(i);
            QTreeWidgetItem* item = addScreenTreeItem(
                system->name(), system->value(), i, system->isPair(), system->balance(), nullptr);
            if (item->text(0).size() > longest.size())
                longest = item->text(0);
            const QVector<const Organ*> members = organs->organsForSystem(i);
            for (int j = 0; j < members.size(); ++j) {
                const Organ* organ = members.at(j);
                QTreeWidgetItem* child = addScreenTreeItem(
                    organ->name(), organ->value(), j, organ->isPair(), organ->balance(), item);
                if (child->text(0).size() > longest.size())
                    longest = child->text(0);
            }
        }
        if (ui->ScreenTreeWidget->selectedItems().isEmpty()
            && ui->ScreenTreeWidget->topLevelItemCount() > 0)
            ui->ScreenTreeWidget->topLevelItem(0)->setSelected(true);
        for (int index : qAsConst(m_expandedScreenItems)) {
            if (QTreeWidgetItem* item = ui->ScreenTreeWidget->topLevelItem(index))
                item->setExpanded(true);
        }
        ui->actionBalance->setVisible(viewSwitch(AccountKeys::OptionOrgansBalance));
        ui->actionScreening->setVisible(
            ui->actionBalance->isVisible() && viewSwitch(AccountKeys::OptionOrgansEnergy));
    } else {
        ui->actionBalance->setVisible(false);
        ui->actionScreening->setVisible(false);
    }

    const int textWidth
        = longest.isEmpty() ? 0 : ui->ScreenTreeWidget->fontMetrics().horizontalAdvance(longest);
    ui->ScreenTreeWidget->setFixedWidth(
        qMax(ui->ScreenLegendLabel->sizeHint().width(), textWidth + 100));
}

void EnergyWindow::loadMeridians()
{
    ui->YinYangOrgNameLabel->clear();
    ui->YinYangListWidget->clear();
    resetYinYangView();
    const OrgansParams* organs = dataFile()->organsParams();
    if (!organs->loaded()) {
        ui->actionYinYang->setVisible(false);
        return;
    }
    for (const System* meridian : organs->meridianList()) {
        auto* item = new QListWidgetItem(ui->YinYangListWidget);
        item->setText(EnergyWindowLogic::itemText(
            meridian->name(), meridian->value(), meridian->isPair(), meridian->balance()));
        item->setData(Qt::UserRole, meridian->value());
        item->setIcon(QIcon(EnergyWindowLogic::itemSquares(
            meridian->value(), meridian->isPair(), meridian->balance())));
    }
    if (ui->YinYangListWidget->count() > 0)
        ui->YinYangListWidget->setCurrentRow(0);
    ui->actionYinYang->setVisible(viewSwitch(AccountKeys::OptionYinYang));
}

void EnergyWindow::loadProducts(DataFile* file)
{
    m_productsReportShown = false;
    const int id = file->expId();
    if (id == -1 || !viewSwitch(AccountKeys::OptionProducts)) {
        ui->actionProducts->setVisible(false);
        return;
    }
    DownloadSource* reports = ContentSourceManager::instance()->getDownloadSource(
        ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
    if (reports && reports->exists(id)) {
        loadReportContent(id);
    } else {
        m_productsBrowser->setHtml(
            QStringLiteral("<p align=\"center\"><img src=\"%1\" width=\"24\" height=\"24\" "
                           "/><br />%2</p>")
                .arg(ResultKeys::key(ResultKeys::LoaderName), tr("Loading...")));
        if (reports) {
            if (reports->isDownloading(id))
                reports->moveToTop(id);
            else
                reports->append(id);
        }
    }
    ui->actionProducts->setVisible(true);
}

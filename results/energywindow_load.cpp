// Loading a full-scan session into the pages of the energy window.

#include "results/energywindow.h"
#include "ui_energyareadiagrampage.h"
#include "ui_energychakraspage.h"
#include "ui_energydiagrampage.h"
#include "ui_energyfieldpage.h"
#include "ui_energyorganspage.h"
#include "ui_energyproductspage.h"
#include "ui_energywindow.h"
#include "ui_energyyinyangpage.h"

#include "app/colortable.h"
#include "app/utils.h"
#include "document/analysisparams.h"
#include "document/auraparams.h"
#include "document/chakraparams.h"
#include "document/datafile.h"
#include "document/diagramparams.h"
#include "document/fingerparams.h"
#include "document/organ.h"
#include "document/organsparams.h"
#include "document/system.h"
#include "reports/fullreportmodel.h"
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
#include "widgets/informationlabel.h"
#include "widgets/toolbaractions.h"
#include "widgets/widgethelpers.h"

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

// The base class loads first, and a null file or a failed base load returns false before this
// class changes anything of its own. After that the order matters: offer the actions, fill the
// pages already made, then choose the first page, because each step reads the action visibility
// left by the one before.
bool EnergyWindow::loadFile(DataFile* file)
{
    if (!ExpWindow::loadFile(file) || !file)
        return false;
    m_onlineShown = !file->isOffline();
    if (file->isOffline()) {
        // Nothing of an offline session has been analysed: its pictures are all it holds.
        const bool fingers = fingersGrid()->loadFromOfflineString(file->offlineDataString(), 0);
        // For an offline session the predicate holds for one need only, and only when the pictures
        // were read. Rows with other needs are hidden, whatever the account's switches say.
        offerActions(false, [fingers](Need need) { return need == Need::Fingers && fingers; });
    } else {
        // This has to run before the page loop, since loadEnergyField, loadEnergyDiagram and
        // loadProducts look at whether their action is visible to decide what to show.
        offerOnlinePages(file);
        // The pages made so far show the session now, the others when they are made.
        for (int page = 0; page < PageCount; ++page) {
            // The loaders use the widgets of their page without a null check, so a page that has
            // not been made must not reach them.
            if (m_made[page])
                loadPage(Page(page));
        }
    }

    showAnalysisNote(file);

    // The group is searched only now, when the first pass of offerActions has settled which page
    // actions are visible. With none visible the stack is hidden and the actions that need a page
    // go too.
    const bool anyPage = activateFirstvisibleAction(m_pageGroup->actions(), true);
    ui->stackedWidget->setVisible(anyPage);
    // A page current before any was offered is made when it shows.
    if (anyPage)
        makePage(Page(ui->stackedWidget->currentIndex()));
    // Second pass: rows that need a page were left out of the first one, because whether there is
    // a page is known only at this point.
    offerActions(true, [anyPage](Need) { return anyPage; });
    // The tool bar is corrected last, after both passes have set the visibility of its actions.
    correctToolBar(ui->mainToolBar, true);
    return true;
}

// Sets the visibility of one half of the action table. With afterPages false it handles the rows
// whose need can be judged from the session, with true only the AnyPage rows; the other half keeps
// the state it had. Both passes are therefore needed for a complete result.
void EnergyWindow::offerActions(bool afterPages, const std::function<bool(Need)>& holds)
{
    const QVector<ActionRow>& rows = actionTable();
    // The same index is used for actionTable() and m_actions, so both must keep the same order and
    // length. A row added to the table needs its action at the same position.
    for (int i = 0; i < rows.size(); ++i) {
        const ActionRow& row = rows.at(i);
        if ((row.need == Need::AnyPage) != afterPages)
            continue;
        bool offered = holds(row.need);
        // A null entry is an unused switch slot and does not count against the row. A row with one
        // switch and one null is offered when its need holds and that switch is on; once the row
        // is refused, the remaining switches are not asked.
        for (const char* option : row.switches)
            offered = offered && (!option || viewSwitch(option));
        m_actions.at(i)->setVisible(offered);
    }
}

// Gathers the three facts the note depends on and leaves the wording to EnergyWindowLogic. For an
// offline session the count stays 0 and anyResult false, and no parameters are read.
void EnergyWindow::showAnalysisNote(const DataFile* file)
{
    int fingers = 0;
    bool anyResult = false;
    if (!file->isOffline()) {
        for (int finger = 0; finger < FingerType::Count; ++finger)
            fingers += file->fingerParams(false)->get(FingerType::Type(finger)) ? 1 : 0;
        // Vertebras and doshas are not asked for here: sessionHolds requires loaded organs for
        // both, so Need::Organs already covers them.
        for (Need need :
            {Need::EnergyField, Need::Chakras, Need::Diagram, Need::Analysis, Need::Organs})
            anyResult = anyResult || sessionHolds(file, need);
    }
    const QString note = EnergyWindowLogic::analysisNote(file->isOffline(), anyResult, fingers);
    m_analysisNote->setText(note);
    // An empty text means there is nothing to say, and the label is hidden so that it leaves no
    // note of an earlier session.
    m_analysisNote->setVisible(!note.isEmpty());
}

// The default file name with neither extension nor suffix, handed to the views as the title of the
// session.
QString EnergyWindow::sessionTitle() const
{
    return getDefaultSaveFileName(QString(), QString());
}

// Answers from the session alone; account switches are applied by offerActions. The file must not
// be null. The switch has no default case, so compilers that check enum switches can point out a
// need added without an answer.
bool EnergyWindow::sessionHolds(const DataFile* file, Need need)
{
    const OrgansParams* organs = file->organsParams();
    switch (need) {
    case Need::Fingers:
        return EnergyWindowLogic::anyFinger(file->fingerParams(false));
    case Need::AllFingers:
        return EnergyWindowLogic::allFingers(file->fingerParams(false));
    case Need::EnergyField:
        return file->auraParams(false)->loaded();
    case Need::Chakras:
        return file->chakraParams(false)->loaded();
    case Need::Diagram:
        return file->diagramParams(false)->loaded();
    case Need::Analysis:
        return file->analysisParams(false)->loaded();
    case Need::Organs:
        return organs->loaded();
    // The tests their views make when they load the session.
    case Need::Vertebras:
        return organs->loaded() && !organs->vertebraList().isEmpty();
    case Need::Doshas:
        // A shorter list than the view has doshas counts as no doshas at all, so the page is not
        // offered with gaps.
        return organs->loaded() && organs->doshaList().size() >= DoshasWidget::DoshaCount;
    case Need::Birthday:
        return file->birthdayValid();
    case Need::ServiceId:
        // An id of -1 marks a session without a service id.
        return file->expId() != -1;
    // AnyPage says nothing about the session, so it falls out to false. The pass that calls this
    // method skips such rows.
    case Need::AnyPage:
        break;
    }
    return false;
}

// The visibility comes first because both the chakra header and the products request below depend
// on it.
void EnergyWindow::offerOnlinePages(DataFile* file)
{
    // Each page is offered when its view takes the session and the account may see it.
    offerActions(false, [file](Need need) { return sessionHolds(file, need); });
    // For an action isVisible() tells whether it was offered, not whether its page is on screen,
    // so it works before the page is made.
    if (ui->actionChakras->isVisible()) {
        const ChakraParams* params = file->chakraParams(false);
        // The suffix is set before the names are reloaded. That call is made without asking
        // m_made, so it has to work while the chakras page does not exist yet; loadChakras repeats
        // it once the widget holds the session.
        m_chakrasHeaderSuffix
            = EnergyWindowLogic::chakrasHeaderSuffix(params->midAlign(), params->midValue());
        reloadChakrasNames();
    }
    requestProducts(file);
}

// Fills one made page from dataFile(), not from a parameter, so the base class must have taken the
// session already. It can run again for the same page when another session is loaded, which is why
// the loaders reset their views first.
void EnergyWindow::loadPage(Page page)
{
    switch (page) {
    case Page::Fingers:
        loadFingers();
        break;
    case Page::EnergyField:
        loadEnergyField();
        break;
    case Page::Chakras:
        loadChakras();
        break;
    case Page::YinYang:
        loadMeridians();
        break;
    case Page::Doshas:
        loadDoshas();
        break;
    case Page::Vertebras:
        loadVertebras();
        break;
    case Page::AreaDiagram:
        loadAreaDiagram();
        break;
    case Page::EnergyDiagram:
        loadEnergyDiagram();
        break;
    case Page::Balance:
        m_balanceWidget->load(dataFile(), true);
        break;
    case Page::Organs:
        loadOrgansTree();
        break;
    case Page::Analysis:
        loadAnalysis();
        break;
    case Page::Biorhythms:
        m_biorhythmsForm->setBirthday(dataFile()->userBirthday());
        break;
    case Page::Products:
        loadProducts();
        break;
    }
}

void EnergyWindow::loadFingers()
{
    m_fingersGrid->load(dataFile(), false);
}

// The widget is reset and loaded before the names are set, and the balance view is switched off so
// that a new session starts from the plain one.
void EnergyWindow::loadChakras()
{
    m_chakraWidget->reset();
    m_chakraWidget->load(dataFile(), sessionTitle());
    reloadChakrasNames();
    // setChecked() does not emit clicked(), so the widget is told separately on the next line;
    // button and view must agree.
    m_chakrasPage->BalancedChakrasButton->setChecked(false);
    m_chakraWidget->setShowBalance(false);
    // createMusic disables this button while it works and enables it at the end; here it follows
    // the action.
    m_chakrasPage->CreateMusicButton->setEnabled(ui->actionChakras->isEnabled());
}

void EnergyWindow::loadAnalysis()
{
    m_analysisBars->reset();
    m_analysisBars->load(dataFile(), sessionTitle());
    const bool organBars = viewSwitch(AccountKeys::OptionAnalysisBalance);
    for (int bar : {SEBContainerWidget::OrgansBalance, SEBContainerWidget::DisbalancePercent,
             SEBContainerWidget::DisbalanceCount, SEBContainerWidget::DisbalanceDomination}) {
        // Only bars that load() left visible are touched. The account option can hide such a bar
        // but cannot bring up one the session has no use for: a hidden bar stays hidden even with
        // the option on.
        if (m_analysisBars->isVisibleWidget(bar))
            m_analysisBars->setVisibleWidget(bar, organBars);
    }
    // Asked after the loop, so a bar hidden by the account option no longer keeps the button.
    m_interpretButton->setVisible(
        m_analysisBars->isVisibleWidget(SEBContainerWidget::DisbalanceCount)
        || m_analysisBars->isVisibleWidget(SEBContainerWidget::DisbalanceDomination));
}

void EnergyWindow::loadEnergyField()
{
    DataFile* file = dataFile();
    Ui::EnergyFieldPage* form = m_energyFieldPage.get();
    m_auraWidget->reset();
    m_auraWidget->load(file, sessionTitle());
    m_auraWidget->prepareAll();
    currentAuraSelectionChanged(FingerType::FINGER_1R, -1);
    form->SelectAuraPaletteWidget->setVisible(m_auraWidget->paletteSupported());
    // The palette is read back from the widget after loading, and the three actions are set from
    // it, so that the menu shows what the view really uses.
    const int auraPalette = m_auraWidget->imagePalette();
    ui->actionShowOriginalImageAura->setChecked(auraPalette == ImagePalette::IMAGE_ORIGINAL);
    ui->actionShowOldPaletteAura->setChecked(auraPalette == ImagePalette::IMAGE_OLD_PALETTE);
    ui->actionShowNewPaletteAura->setChecked(auraPalette == ImagePalette::IMAGE_NEW_PALETTE);
    if (ui->actionEnergy_field->isVisible()) {
        // The correction comes before the image information is read, since the header takes its
        // energy from there.
        m_auraWidget->correctLastAuraData(
            file->fingerParams(false), file->analysisParams(false)->energy());
        const AuraImageInfo* front
            = m_auraWidget->imageInfo(m_auraWidget->getSelectedAuraData(), 1);
        // Without image information the header shows an energy of 0.
        setElidedText(
            form->EnergyHeaderLabel, createEnergyText(front ? front->energy : 0, true, false));
    } else {
        setElidedText(form->EnergyHeaderLabel, tr("Energy"));
    }
}

void EnergyWindow::loadVertebras()
{
    const OrgansParams* organs = dataFile()->organsParams();
    // load() is tried only when the organs are loaded, and its result decides whether there is a
    // first vertebra to select. The note is then opened by calling the click handler directly, as
    // if the user had clicked on index 0.
    if (organs->loaded()
        && m_vertebrasWidget->load(organs->vertebraList(), dataFile()->userSex() != 0)) {
        m_vertebrasWidget->select(0);
        clickedOnVertebrasNote(0);
    }
}

void EnergyWindow::loadDoshas()
{
    m_doshasWidget->reset();
    m_doshasWidget->load(dataFile(), sessionTitle());
}

// Button and widget both leave the optimal view before the data is loaded. The last argument of
// load() picks the values: false for the area, true for the energy, as loadEnergyDiagram uses it.
void EnergyWindow::loadAreaDiagram()
{
    m_areaDiagramPage->OptimalHealthStatusButton->setChecked(false);
    m_areaDiagram->setShowOptimal(false);
    m_areaDiagram->reset();
    m_areaDiagram->load(dataFile(), sessionTitle(), false);
}

void EnergyWindow::loadEnergyDiagram()
{
    DataFile* file = dataFile();
    const QString title = sessionTitle();
    Ui::EnergyDiagramPage* form = m_energyDiagramPage.get();
    form->OptimalEnergyStatusButton->setChecked(false);
    m_energyDiagram->setShowOptimal(false);
    m_energyDiagram->reset();
    // After the reset this load becomes data set 0, the energy. The area values loaded further
    // down become set 1, and the colours, the scaling and the highlights below rely on these
    // indexes.
    m_energyDiagram->load(file, title, true);

    // Hidden first, so the reserve of an earlier session cannot remain when the diagram is not
    // offered or the value is negative.
    form->HSLabel->hide();
    if (ui->actionDiagramI->isVisible()) {
        const int reserve = FullReportModel::roundHalfUp(file->diagramParams(false)->hs());
        // A reserve of 0 is a valid result and is shown; a rounded value of -1 leaves the label
        // hidden.
        if (reserve >= 0) {
            form->HSLabel->setText(EnergyWindowLogic::energyReserveText(reserve));
            form->HSLabel->show();
        }
    }

    // The area values over the energy diagram, on its scale.
    m_energyDiagram->load(file, title, false);
    m_energyDiagram->setSelectedDiagram(0);
    m_energyDiagram->setDiagramColor(0, ProgramColors::PRed);
    m_energyDiagram->setDiagramColor(1, findSuitableColor(0));
    m_energyDiagram->setDiagramPenWidth(1, OverlayPenWidth);
    // Only set 1 is scaled. It happens before the sets are read for the highlights, which compare
    // energy and area values with each other.
    m_energyDiagram->scaleDiagram(1, OverlayOffset, OverlayFactor);
    // The overlay starts hidden with its button off. Its data stays loaded, so it can be shown
    // later without loading again.
    form->ShowHealthStatusButton->setChecked(false);
    showAddAreaDiagram(false);

    QList<DiagramSector> left;
    QList<DiagramSector> right;
    const QList<DiagramDataSet>& sets = m_energyDiagram->diagramData();
    // The highlights need both sets. With fewer than two, the lists are passed on empty.
    if (sets.size() >= 2) {
        left = EnergyWindowLogic::energyHighlights(sets.at(0).leftValues, sets.at(1).leftValues);
        right = EnergyWindowLogic::energyHighlights(sets.at(0).rightValues, sets.at(1).rightValues);
    }
    m_energyDiagram->setSelectedSectors(left, true);
    m_energyDiagram->setSelectedSectors(right, false);
}

// Rebuilds the tree of systems and their organs while keeping the expanded systems open. The
// expanded positions must be noted before clear(), which deletes the items.
void EnergyWindow::loadOrgansTree()
{
    Ui::EnergyOrgansPage* form = m_organsPage.get();
    form->ScreenOrgNameLabel->clear();
    m_expandedScreenItems.clear();
    // Systems are remembered by position, not by name, which works because the tree lists them in
    // the order of systemList().
    for (int i = 0; i < form->ScreenTreeWidget->topLevelItemCount(); ++i) {
        if (form->ScreenTreeWidget->topLevelItem(i)->isExpanded())
            m_expandedScreenItems.append(i);
    }
    form->ScreenTreeWidget->clear();
    resetScreenView();

    QString longest;
    const OrgansParams* organs = dataFile()->organsParams();
    if (organs->loaded()) {
        const QVector<System*>& systems = organs->systemList();
        for (int i = 0; i < systems.size(); ++i) {
            const System* system = systems.at(i);
            // The index passed along is the place in the system list; for an organ below, it is
            // the place within its system. The new system item is the parent of its organs.
            QTreeWidgetItem* item = addScreenTreeItem(
                system->name(), system->value(), i, system->isPair(), system->balance(), nullptr);
            // The length is taken from the item rather than from the name, because the helper sets
            // the text that is shown.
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
        // Selects the first system unless an item was selected while the tree was filled. An empty
        // system list selects nothing.
        if (form->ScreenTreeWidget->selectedItems().isEmpty()
            && form->ScreenTreeWidget->topLevelItemCount() > 0)
            form->ScreenTreeWidget->topLevelItem(0)->setSelected(true);
        for (int index : qAsConst(m_expandedScreenItems)) {
            // The new tree may have fewer systems, and topLevelItem() returns null for an index
            // out of range. With 0 and 5 remembered and three systems now, only the first is
            // expanded.
            if (QTreeWidgetItem* item = form->ScreenTreeWidget->topLevelItem(index))
                item->setExpanded(true);
        }
    }

    const int textWidth
        = longest.isEmpty() ? 0 : form->ScreenTreeWidget->fontMetrics().horizontalAdvance(longest);
    // The wider of the legend and the longest text plus 100 pixels. A text of 180 and a legend of
    // 240 give 280; without any text the legend wins against the bare 100.
    form->ScreenTreeWidget->setFixedWidth(
        qMax(form->ScreenLegendLabel->sizeHint().width(), textWidth + 100));
}

void EnergyWindow::loadMeridians()
{
    Ui::EnergyYinYangPage* form = m_yinYangPage.get();
    // Everything is cleared before the organs are checked, so a session without them leaves an
    // empty list and not the previous meridians.
    form->YinYangOrgNameLabel->clear();
    form->YinYangListWidget->clear();
    resetYinYangView();
    const OrgansParams* organs = dataFile()->organsParams();
    if (!organs->loaded())
        return;
    for (const System* meridian : organs->meridianList()) {
        // Constructing the item with the list as parent appends it and gives the list ownership,
        // so there is no addItem() or delete.
        auto* item = new QListWidgetItem(form->YinYangListWidget);
        item->setText(FullReportModel::itemText(
            meridian->name(), meridian->value(), meridian->isPair(), meridian->balance()));
        // The plain value is kept beside the formatted text, so it need not be parsed back from
        // it.
        item->setData(Qt::UserRole, meridian->value());
        item->setIcon(QIcon(EnergyWindowLogic::itemSquares(
            meridian->value(), meridian->isPair(), meridian->balance())));
    }
    if (form->YinYangListWidget->count() > 0)
        form->YinYangListWidget->setCurrentRow(0);
}

// Asks for the report early, when the session loads, so that it may be there by the time
// loadProducts runs. A report that exists is left alone, one being downloaded is moved to the top,
// and any other is queued.
void EnergyWindow::requestProducts(DataFile* file)
{
    // Cleared even when products are not offered, since the flag would otherwise speak of the
    // previous session's report.
    m_productsReportShown = false;
    const int id = file->expId();
    if (!ui->actionProducts->isVisible())
        return;
    DownloadSource* reports = ContentSourceManager::instance()->getDownloadSource(
        ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
    if (reports && !reports->exists(id)) {
        if (reports->isDownloading(id))
            reports->moveToTop(id);
        else
            reports->append(id);
    }
}

void EnergyWindow::loadProducts()
{
    m_productsReportShown = false;
    if (!ui->actionProducts->isVisible())
        return;
    const int id = dataFile()->expId();
    DownloadSource* reports = ContentSourceManager::instance()->getDownloadSource(
        ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
    // The report is shown if it has arrived. Otherwise, or without a download source, the page
    // shows the loader picture; no download is started here, as requestProducts has done that.
    if (reports && reports->exists(id))
        loadReportContent(id);
    else
        m_productsBrowser->setHtml(
            QStringLiteral("<p align=\"center\"><img src=\"%1\" width=\"24\" height=\"24\" "
                           "/><br />%2</p>")
                .arg(ResultKeys::key(ResultKeys::LoaderName), tr("Loading...")));
}

// Clicks and selections on the pages of the energy window: finger pictures, energy-field and
// diagram sectors, the organs tree, the meridian list and the vertebra notes.

#include "results/energywindow.h"
#include "ui_energyorganspage.h"
#include "ui_energyvertebraspage.h"
#include "ui_energywindow.h"
#include "ui_energyyinyangpage.h"

#include "app/utils.h"
#include "document/datafile.h"
#include "document/fingerparams.h"
#include "document/fingersectorpair.h"
#include "document/organ.h"
#include "document/organsparams.h"
#include "document/system.h"
#include "reports/fullreportmodel.h"
#include "results/energywindowlogic.h"
#include "results/viewfingerwindow.h"
#include "views/auradetailswidget.h"
#include "views/energybalanceplot.h"
#include "views/fingerpanel.h"
#include "views/fingersgridwidget.h"
#include "views/vertebraswidget.h"
#include "widgets/multiimagepanel.h"
#include "widgets/widgethelpers.h"

#include <QLayout>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidgetItem>
#include <QtMath>

namespace {

// Selections rebuild a page in a fixed order: clear its two layouts, fill the labels, let
// pagePanel() make one picture per finger, then show only the sides that got a picture. Clicks end
// in viewFinger(), which opens the window of one finger. Both halves meet in the object names
// built from these templates: pagePanel() puts the finger number into the name and openPagePanel()
// looks the panel up by it, so each page needs a template of its own.
const char* const ScreenPanelName = "OSFingerPanel%1";
const char* const YinYangPanelName = "YinYangFingerPanel%1";
// The height of the Yin-Yang description box: at least a few lines, at most this much.
const int DescriptionLeastHeight = 60;
// Has to stay at or above DescriptionLeastHeight, as the two are the ends of one qBound() range.
const int DescriptionMostHeight = 180;
const char* const VertebrasPanelName = "VertebrasFingerPanel%1";

// Adds the sector to the panel's highlighted ones; a pair without a sector (-1) adds none
// rather than clearing the others.
void highlight(FingerPanel* panel, int sector)
{
    if (sector >= 0)
        panel->setSelectedSector(sector);
}

// Keeps the two flags in one place, so that the side values of organs, meridians and vertebrae are
// written in the same form.
QString energyText(double value)
{
    return createEnergyText(value, false, false);
}

} // namespace

// Returns without opening anything when the finger has no result, so the click handlers need not
// check that first. The sectors are handed on as they come.
void EnergyWindow::viewFinger(FingerType::Type finger, const QVector<int>& sectors) const
{
    const ImagePaletteOptions palette = m_fingerPalette;
    // Panels of an offline session come from its offline data: there is no result to show
    // (the record may still hold the results of an earlier session). A finger missing from the
    // session has none either.
    const FingerParams* fingers
        = dataFile() && m_onlineShown ? dataFile()->fingerParams(false) : nullptr;
    const FingerParam* param = fingers ? fingers->get(finger) : nullptr;
    if (!param)
        return;
    ViewFingerWindow::showFingerWindow(
        param, sectors, getDefaultSaveFileName(QString(), QString()), false, palette);
}

void EnergyWindow::viewFinger(FingerType::Type finger, int sector) const
{
    // The sector is wrapped in a list of one, so -1 travels on as {-1} and not as an empty list.
    viewFinger(finger, QVector<int> {sector});
}

void EnergyWindow::fingerPanelClicked(FingerType::Type finger)
{
    viewFinger(finger, -1);
}

void EnergyWindow::clickedOnAuraSector(FingerType::Type finger, int sector)
{
    // A click that hit no sector opens nothing here, whereas onClickOnDiagram() passes on whatever
    // sector it gets.
    if (sector != -1)
        viewFinger(finger, sector);
}

void EnergyWindow::onClickOnDiagram(
    const QString& name, double value, FingerType::Type finger, int sector)
{
    Q_UNUSED(name)
    Q_UNUSED(value)
    viewFinger(finger, sector);
}

void EnergyWindow::currentAuraSelectionChanged(FingerType::Type finger, int sector)
{
    if (!m_auraDetails)
        return;
    // Cleared before the checks, so that losing the selection, or moving to a finger without a
    // result, leaves no details of the previous sector behind.
    m_auraDetails->clearAll();
    if (sector == -1 || !dataFile() || !dataFile()->fingerParams(false)->loaded())
        return;
    if (const FingerParam* param = dataFile()->fingerParams(false)->get(finger))
        m_auraDetails->showFingerSector(param, sector);
}

// Opens the finger behind a clicked page panel together with the sectors highlighted on it, which
// only the panel itself knows. The panel is found by the finger number in the signal;
// useSignalFinger then decides whether that number or the panel's own finger() is opened.
void EnergyWindow::openPagePanel(
    const char* nameTemplate, FingerType::Type finger, bool useSignalFinger)
{
    // The search goes through all levels below the stacked widget, so it finds a panel once
    // addWidget() has moved it into a page's layout.
    const auto* panel = ui->stackedWidget->QObject::findChild<FingerPanel*>(
        QString::fromLatin1(nameTemplate).arg(int(finger)));
    if (!panel)
        return;
    viewFinger(useSignalFinger ? finger : panel->finger(), panel->getSelectedSectors());
}

void EnergyWindow::onOrgansAndSystemsFingerPanelClicked(FingerType::Type finger)
{
    openPagePanel(ScreenPanelName, finger, true);
}

void EnergyWindow::onYinYangFingerPanelClicked(FingerType::Type finger)
{
    openPagePanel(YinYangPanelName, finger, false);
}

void EnergyWindow::onVertebrasFingerPanelClicked(FingerType::Type finger)
{
    openPagePanel(VertebrasPanelName, finger, false);
}

// Returns the panel of a finger, making it on first use. The caller's array is the memory of one
// rebuild: it must start out all null, and a filled slot is returned as it is. Thus two organs
// with sectors on the same finger share one panel, which is connected and added to a layout only
// once. A finger outside 0 to Count - 1 gives null, which callers have to skip.
FingerPanel* EnergyWindow::pagePanel(FingerPanel* (&panels)[FingerType::Count],
    FingerType::Type finger, const char* nameTemplate, QLayout* left, QLayout* right,
    const FingerPanel::Handler& clicked)
{
    const int index = int(finger);
    if (index < 0 || index >= FingerType::Count)
        return nullptr;
    if (panels[index])
        return panels[index];
    auto* panel = new FingerPanel(this);
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Copying comes before the naming, because the object name and the side below are both read
    // from the panel's finger().
    if (const FingerPanel* source = fingersGrid()->getPanel(index))
        panel->copyFrom(source);
    connect(panel, &FingerPanel::clicked, this, clicked);
    // The enum order decides the side: FINGER_5R and the values before it go to the right layout,
    // the values after it to the left one.
    panel->setObjectName(QString::fromLatin1(nameTemplate).arg(int(panel->finger())));
    (panel->finger() > FingerType::FINGER_5R ? left : right)->addWidget(panel);
    panels[index] = panel;
    return panel;
}

void EnergyWindow::resetScreenView()
{
    // Has to run before new panels are added: the item counts of these two layouts later decide
    // which captions are shown.
    Ui::EnergyOrgansPage* form = m_organsPage.get();
    clearLayout(form->LeftScreenLayout, true);
    clearLayout(form->RightScreenLayout, true);
    form->LeftScreenValueLabel->hide();
    form->RightScreenValueLabel->hide();
}

void EnergyWindow::resetYinYangView()
{
    Ui::EnergyYinYangPage* form = m_yinYangPage.get();
    clearLayout(form->LeftYinYangLayout, true);
    clearLayout(form->RightYinYangLayout, true);
    form->YinYangLeftValueLabel->hide();
    form->YinYangRightValueLabel->hide();
}

// Without a parent the item becomes a top-level one, which stands for a system; with a parent it
// is an organ of that system.
QTreeWidgetItem* EnergyWindow::addScreenTreeItem(const QString& name, double value, int index,
    bool hasBalance, double balance, QTreeWidgetItem* parent)
{
    Ui::EnergyOrgansPage* form = m_organsPage.get();
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(form->ScreenTreeWidget);
    // organSelectionChanged() reads this number back. For a top-level item it is the index of the
    // system, for a child the position of the organ within its system's list, so it has to follow
    // the order of organsForSystem().
    item->setData(0, Qt::UserRole, index);
    item->setIcon(0, QIcon(EnergyWindowLogic::itemSquares(value, hasBalance, balance)));
    item->setText(0, FullReportModel::itemText(name, value, hasBalance, balance));
    return item;
}

void EnergyWindow::organSelectionChanged()
{
    Ui::EnergyOrgansPage* form = m_organsPage.get();
    const QList<QTreeWidgetItem*> selected = form->ScreenTreeWidget->selectedItems();
    // An empty selection leaves the page as it was, with the last organ still shown.
    if (selected.isEmpty() || !dataFile())
        return;
    const QTreeWidgetItem* item = selected.first();
    resetScreenView();
    // Only the item's text is escaped, so a "<" or "&" in a name is shown as typed; the suffix is
    // appended unchanged.
    form->ScreenOrgNameLabel->setText(item->text(0).toHtmlEscaped() + createEnergySuffix(true));

    const OrgansParams* organs = dataFile()->organsParams();
    const int index = item->data(0, Qt::UserRole).toInt();
    QVector<const Organ*> members;
    double left = 0;
    double right = 0;
    // The level in the tree tells how to read the index. A system collects the sectors of all its
    // organs but shows its own two values; an organ shows its own sectors and values.
    if (!item->parent()) {
        members = organs->organsForSystem(index);
        // value() gives null for an index outside the list, and both sides then stay at 0.
        if (const System* system = organs->systemList().value(index)) {
            left = system->leftValue();
            right = system->rightValue();
        }
    } else {
        // An organ's index means nothing without its system: index 2 under system 1 is the third
        // organ of the second system.
        const int system = item->parent()->data(0, Qt::UserRole).toInt();
        if (const Organ* organ = organs->organsForSystem(system).value(index)) {
            members = {organ};
            left = organ->leftValue();
            right = organ->rightValue();
        }
    }
    form->LeftScreenValueLabel->setText(energyText(left));
    form->RightScreenValueLabel->setText(energyText(right));

    // One slot per finger, empty at the start of each rebuild as pagePanel() requires.
    FingerPanel* panels[FingerType::Count] = {};
    for (const Organ* organ : qAsConst(members)) {
        for (const FingerSectorPair* pair : organ->fingersSectorList()) {
            if (FingerPanel* panel
                = pagePanel(panels, pair->finger(), ScreenPanelName, form->LeftScreenLayout,
                    form->RightScreenLayout, [this](FingerType::Type finger) {
                        onOrgansAndSystemsFingerPanelClicked(finger);
                    }))
                highlight(panel, pair->sector());
        }
    }
    // The layouts were emptied above, so a count above 0 means that this selection has a sector on
    // that side. An organ with sectors on one hand only shows a single value and caption.
    const bool leftShown = form->LeftScreenLayout->count() > 0;
    const bool rightShown = form->RightScreenLayout->count() > 0;
    form->LeftScreenValueLabel->setVisible(leftShown);
    form->ScreenLeftNameLabel->setVisible(leftShown);
    form->RightScreenValueLabel->setVisible(rightShown);
    form->ScreenRightNameLabel->setVisible(rightShown);
}

void EnergyWindow::meridianSelectionChanged()
{
    Ui::EnergyYinYangPage* form = m_yinYangPage.get();
    const QList<QListWidgetItem*> selected = form->YinYangListWidget->selectedItems();
    if (selected.isEmpty() || !dataFile())
        return;
    const QListWidgetItem* item = selected.first();
    // The row is the only link between the list, the meridian pictures, meridianList() and
    // organsForMeridian(), so all four have to keep the same order.
    const int row = form->YinYangListWidget->row(item);
    resetYinYangView();
    m_meridianPictures->changeImage(row);
    form->YinYangOrgNameLabel->setText(item->text().toHtmlEscaped() + createEnergySuffix(true));

    const OrgansParams* organs = dataFile()->organsParams();
    // A row beyond the list gives null; the page then shows energies of 0 and an empty
    // description.
    const System* meridian = organs->meridianList().value(row);
    form->YinYangLeftValueLabel->setText(energyText(meridian ? meridian->leftValue() : 0));
    form->YinYangRightValueLabel->setText(energyText(meridian ? meridian->rightValue() : 0));

    // Works as in organSelectionChanged(): organs sharing a finger add their sectors to the same
    // panel.
    FingerPanel* panels[FingerType::Count] = {};
    const QVector<const Organ*> members = organs->organsForMeridian(row);
    for (const Organ* organ : members) {
        for (const FingerSectorPair* pair : organ->fingersSectorList()) {
            if (FingerPanel* panel = pagePanel(panels, pair->finger(), YinYangPanelName,
                    form->LeftYinYangLayout, form->RightYinYangLayout,
                    [this](FingerType::Type finger) { onYinYangFingerPanelClicked(finger); }))
                highlight(panel, pair->sector());
        }
    }
    const bool leftShown = form->LeftYinYangLayout->count() > 0;
    const bool rightShown = form->RightYinYangLayout->count() > 0;
    form->YinYangLeftValueLabel->setVisible(leftShown);
    form->YinYangLeftNameLabel->setVisible(leftShown);
    form->YinYangRightNameLabel->setVisible(rightShown);
    form->YinYangRightValueLabel->setVisible(rightShown);
    // Shown already unless hidden: showing it again would style a page that is not on screen.
    if (form->YinYangFingersWidget->isHidden())
        form->YinYangFingersWidget->show();

    // Meridian descriptions are the program's own HTML.
    form->YinYangDescriptionText->setHtml(
        meridian ? EnergyWindowLogic::meridianDescription(meridian->description()) : QString());
    // The box grows as tall as its text up to a limit, so that the last line is not cut; in a
    // small window it keeps a few lines and scrolls.
    form->YinYangDescrHeaderLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The panel is no taller than its caption and box: room left over goes to the diagram
    // above, not between the caption and the box.
    form->YinYangDescriptionLayout->setSizeConstraint(QLayout::SetMaximumSize);
    // The wrapped height is known only after the text is set and its width fixed to that of the
    // viewport, so this has to follow setHtml().
    QTextEdit* description = form->YinYangDescriptionText;
    QTextDocument* text = description->document();
    text->setTextWidth(description->viewport()->width());
    // Rounded up, plus the frame at top and bottom. A text 95.2 high with a frame of 1 gives 96 +
    // 2 = 98, which becomes the greatest height; 300 is cut to 180 and scrolls, and 30 is raised
    // to 60.
    const int height = qCeil(text->size().height()) + 2 * description->frameWidth();
    description->setMinimumHeight(DescriptionLeastHeight);
    description->setMaximumHeight(qBound(DescriptionLeastHeight, height, DescriptionMostHeight));
}

void EnergyWindow::clickedOnVertebrasNote(int index)
{
    Ui::EnergyVertebrasPage* form = vertebrasPage();
    if (!dataFile())
        return;
    const OrgansParams* organs = dataFile()->organsParams();
    // Looked up before anything is changed, so an index outside the list leaves the vertebra shown
    // so far untouched.
    const System* vertebra = organs->vertebraList().value(index);
    if (!vertebra)
        return;
    m_vertebrasWidget->select(index);
    clearLayout(form->LeftVertebrasLayout, true);
    clearLayout(form->RightVertebrasLayout, true);
    form->LeftVertebrasGroup->hide();
    form->RightVertebrasGroup->hide();

    form->VertebrasOrgNameLabel->setText(
        vertebra->name() + QLatin1Char('\n') + energyText(vertebra->value()));
    form->VertebrasLeftNameLabel->setText(
        QStringLiteral("%1\n%2").arg(tr("Left side"), energyText(vertebra->leftValue())));
    form->VertebrasRightNameLabel->setText(
        QStringLiteral("%1\n%2").arg(tr("Right side"), energyText(vertebra->rightValue())));

    FingerPanel* panels[FingerType::Count] = {};
    // Holds each new panel once, for the font size set after the loops.
    QVector<FingerPanel*> created;
    const QVector<const Organ*> members = organs->organsForVertebras(index);
    for (const Organ* organ : members) {
        for (const FingerSectorPair* pair : organ->fingersSectorList()) {
            const int slot = int(pair->finger());
            // Has to be asked before pagePanel() is called, since that call fills the slot. Asked
            // afterwards, each panel would look known and none would be collected.
            const bool known = slot >= 0 && slot < FingerType::Count && panels[slot];
            FingerPanel* panel = pagePanel(panels, pair->finger(), VertebrasPanelName,
                form->LeftVertebrasLayout, form->RightVertebrasLayout,
                [this](FingerType::Type finger) { onVertebrasFingerPanelClicked(finger); });
            if (!panel)
                continue;
            if (!known)
                created.append(panel);
            highlight(panel, pair->sector());
        }
    }
    // Counted over both sides together and only when the loops are done: with two fingers the
    // normal fonts stay, with three or more every panel gets the small ones, also those made
    // first.
    if (created.size() > 2) {
        for (FingerPanel* panel : qAsConst(created))
            panel->setSmallFonts(true);
    }
    // Group boxes and captions depend on the same count, so no empty frame stays on a side without
    // pictures.
    const bool leftShown = form->LeftVertebrasLayout->count() > 0;
    const bool rightShown = form->RightVertebrasLayout->count() > 0;
    form->LeftVertebrasGroup->setVisible(leftShown);
    form->VertebrasLeftNameLabel->setVisible(leftShown);
    form->RightVertebrasGroup->setVisible(rightShown);
    form->VertebrasRightNameLabel->setVisible(rightShown);

    // The legend and the plot are filled from one result, so they describe the same vertebra.
    const EnergyWindowLogic::VertebraBalance balance
        = EnergyWindowLogic::vertebraBalance(organs, index);
    form->VertebrasLegendLabel->setText(balance.legend.join(QStringLiteral("  ")));
    m_vertebrasBalancePlot->addLRValues(balance.plotLabels, balance.values);
}

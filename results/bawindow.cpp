/*
 * Loads the before set and then the after set of one document into an aura view, a chakra view and
 * a comparison grid, and keeps the captions beside them in step with what the user selects.
 * loadFile drives the work: it empties the views, calls loadOneSet twice and then lets the views
 * prepare themselves. Each loadOneSet call sets the page actions anew, so the after set has to
 * come last. The views know their sets by index; m_auraSets and m_chakraSets turn such an index
 * back into before or after when the document is asked for details.
 */
#include "results/bawindow.h"
#include "ui_bawindow.h"

#include "app/utils.h"
#include "document/analysisparams.h"
#include "document/chakraparams.h"
#include "document/datafile.h"
#include "document/fingerparams.h"
#include "document/gmddocument.h"
#include "document/gmdnames.h"
#include "document/gmdnode.h"
#include "results/comparefieldswidget.h"
#include "results/resultwindowhelpers.h"
#include "server/accountkeys.h"
#include "views/auradetailswidget.h"
#include "views/aurawidget.h"
#include "views/aurawidget_p.h"
#include "views/chakrawidget.h"
#include "widgets/filedialogs.h"
#include "widgets/legendwidget.h"
#include "widgets/toolbaractions.h"
#include "widgets/widgethelpers.h"

#include <QActionGroup>
#include <QDateTime>

using ResultWindows::viewSwitch;

namespace {

constexpr int FrontProjection = 1;

// A function rather than a constant, so the text is translated at the time of use. The class name
// in front of tr is needed because a free function has no translation context of its own.
QString hoverHint()
{
    return QStringLiteral("<p align=\"center\"><span style=\"font-size: 12px; color: "
                          "rgb(98,97,98);\">%1</span></p>")
        .arg(BAWindow::tr("Hover over each Chakra to see description"));
}

// Times before 1970 are raised to 0; without the clamp, -1 would wrap to 4294967295 in the
// unsigned result.
quint32 epochSeconds(const QDateTime& time)
{
    return quint32(qMax<qint64>(0, time.toSecsSinceEpoch()));
}

} // namespace

BAWindow::BAWindow(QWidget* parent, QWidget* owner)
    : ExpWindow(parent, owner)
    , ui(std::make_unique<Ui::BAWindow>())
{
    ui->setupUi(this);
    correctToolBar(ui->mainToolBar, true);

    // The actions are added in the order that pageActions returns them and loadFile hands them on
    // to choose the opening page, so Compare comes before the two single views.
    m_pageGroup = new QActionGroup(this);
    m_pageGroup->setExclusive(true);
    m_pageGroup->addAction(ui->actionCompare);
    m_pageGroup->addAction(ui->actionEnergy_field);
    m_pageGroup->addAction(ui->actionChakras);

    // The account switch is read once, here. It decides both whether hovering is connected and
    // whether the description pane stays, so the pane is never left without a source of text.
    const bool descriptions = viewSwitch(AccountKeys::OptionChakrasDescription);
    m_chakras = ChakraWidget::createChakraWidget(ui->ChakraContainerWidget, true, descriptions);
    connect(m_chakras, &ChakraWidget::infoRequested, this,
        [this](const QString& title, const QString& text, const QPixmap& icon) {
            ResultWindows::showViewInformation(this, title, text, icon);
        });
    if (descriptions) {
        connect(m_chakras, &ChakraWidget::mouseOverChakra, this, &BAWindow::showChakraDescription);
        ui->ChakraDescriptionLabel->setHtml(hoverHint());
    } else {
        ui->ChakraDescriptionWidget->hide();
    }
    ui->actionChakras->setText(tr("Chakras"));
    ui->actionChakras->setToolTip(ui->actionChakras->text());

    // The view hands back its details pane through the last argument. m_details starts as null and
    // may stay so, which is why the selection slot tests it.
    m_aura = AuraWidget::createAuraWidget(
        ui->EnergyFieldTab, true, viewSwitch(AccountKeys::OptionEfieldSectors), &m_details);
    m_aura->setShowTitle(false);
    m_aura->setCanZoom(true);
    m_aura->setCanSelect(false);
    connect(
        m_aura, &AuraWidget::currentSelectionChanged, this, &BAWindow::currentAuraSelectionChanged);
    // A sector of -1 stands for no selection: the slot clears the pane and returns before it looks
    // at the finger, so the finger value has no effect here.
    currentAuraSelectionChanged(FingerType::Type(0), -1);
    if (LegendWidget* legend = m_aura->getLegendWidget())
        connect(
            legend, &LegendWidget::currentRowChanged, this, &BAWindow::currentAuraLegendRowChanged);

    m_compare = new CompareFieldsWidget(this);
    ui->CompareContainerLayout->addWidget(m_compare);
}

// Defined here because the unique_ptr member needs the complete Ui class to delete it, and the
// header only declares that class.
BAWindow::~BAWindow() = default;

QToolBar* BAWindow::getToolbarWidget() const
{
    return ui->mainToolBar;
}

QList<QAction*> BAWindow::pageActions() const
{
    return m_pageGroup->actions();
}

QString BAWindow::beforeTitle() const
{
    // Without the first scan's time the set goes without one: the time of loading would
    // pass for it.
    const GMDNode* before
        = dataFile() ? dataFile()->path(QLatin1String(GmdNames::Before)) : nullptr;
    const QString created = QLatin1String(GmdNames::Created);
    if (!before || !before->hasValue(created))
        return tr("Before");
    const QDateTime time = dataFile()->dateTimeData(QLatin1String(GmdNames::Before), created, true);
    if (!time.isValid())
        return tr("Before");
    return tr("Before - %1").arg(formatExpTimes(epochSeconds(time), 0, false));
}

QString BAWindow::afterTitle() const
{
    // Without a document the time falls back to 0, so the title can be asked for before anything
    // is loaded.
    return tr("After - %1")
        .arg(formatExpTimes(dataFile() ? epochSeconds(dataFile()->created()) : 0, 0, false));
}

// When the base class refuses the file, the views keep what they showed. Otherwise all three views
// and both index lists are emptied together; a leftover entry in a list would shift the meaning of
// the new indices.
bool BAWindow::loadFile(DataFile* file)
{
    if (!ExpWindow::loadFile(file))
        return false;

    m_aura->reset();
    m_chakras->reset();
    m_compare->reset();
    m_auraSets.clear();
    m_chakraSets.clear();

    loadOneSet(beforeTitle(), true);
    loadOneSet(afterTitle(), false);

    // Preparation waits until both sets are in: the comparison measures the pictures of all sets
    // to give them a common size.
    m_aura->prepareAll();
    currentAuraSelectionChanged(FingerType::Type(0), -1);
    m_chakras->prepareAll();
    m_compare->prepareAll();

    // With no page action visible there is nothing to switch to, so the stack and the toolbar are
    // hidden together. A later file with a visible page brings both back.
    const bool anyPage = activateFirstvisibleAction(pageActions(), true);
    ui->stackedWidget->setVisible(anyPage);
    ui->mainToolBar->setVisible(anyPage);
    correctToolBar(ui->mainToolBar, true);
    return true;
}

bool BAWindow::loadOneSet(const QString& title, bool before)
{
    DataFile* file = dataFile();
    const bool after = !before;

    // The list grows only when the view took the set. If the before set has no chakras,
    // m_chakraSets ends as {true}, and index 0 of the chakra view then means the after set.
    const bool chakrasLoaded = m_chakras->load(file, title, after);
    if (chakrasLoaded)
        m_chakraSets.append(after);
    ui->actionChakras->setVisible(chakrasLoaded && viewSwitch(AccountKeys::OptionChakras));
    // Setting the button from code does not emit clicked, so its slot does not run and the view
    // has to be told separately.
    ui->BalancedChakrasButton->setChecked(false);
    m_chakras->setShowBalance(false);

    const bool auraLoaded = m_aura->load(file, title, after);
    if (auraLoaded)
        m_auraSets.append(after);
    ui->actionEnergy_field->setVisible(auraLoaded && viewSwitch(AccountKeys::OptionEfield));

    // This follows the aura load because the comparison copies its pictures from the set selected
    // in that view. When the load failed, null is passed, as the selection could still belong to
    // the other set.
    m_compare->add(file, auraLoaded ? m_aura : nullptr, m_chakras->onlyCenters(), after);

    // An action reports the visibility it was given, whether or not the window is on screen yet,
    // so the values set above can be read back here.
    const bool chakrasShown = ui->actionChakras->isVisible();
    const bool fieldShown = ui->actionEnergy_field->isVisible();
    if (chakrasShown || fieldShown) {
        m_compare->setVisibleChakras(chakrasShown);
        m_compare->setVisibleEfield(fieldShown);
        ui->actionCompare->setVisible(true);
    } else {
        ui->actionCompare->setVisible(false);
    }

    if (fieldShown) {
        // The front projection shows the session's energy; a set without an analysis keeps
        // the energy of its field.
        const AnalysisParams* analysis = file->analysisParams(after);
        m_aura->correctLastAuraData(
            file->fingerParams(after), analysis->loaded() ? analysis->energy() : -1.0);
        // The comparison wrote its caption in add, before the energy was corrected, so the front
        // caption of its newest panel is written again. The header label is then refreshed from
        // the first set.
        m_compare->correctAuraData(m_aura);
        currentAuraLegendRowChanged(0);
    }
    return true;
}

// Clears the pane first, so each early return leaves it empty instead of showing the previous
// sector. The view's set index is translated through m_auraSets: with {false, true}, index 1
// fetches the after set's fingers.
void BAWindow::currentAuraSelectionChanged(FingerType::Type finger, int sector)
{
    if (!m_details)
        return;
    m_details->clearAll();
    if (sector == -1 || !dataFile())
        return;
    const int set = m_aura->getSelectedAuraData();
    if (set < 0 || set >= m_auraSets.size())
        return;
    const FingerParams* fingers = dataFile()->fingerParams(m_auraSets.at(set));
    if (const FingerParam* param = fingers->loaded() ? fingers->get(finger) : nullptr)
        m_details->showFingerSector(param, sector);
}

// A legend row is used as the set index of the aura view. A row outside the loaded sets, such as
// -1 for no row, gives the bare caption without a value.
void BAWindow::currentAuraLegendRowChanged(int row)
{
    if (row < 0 || row >= m_aura->count()) {
        setElidedText(ui->EnergyHeaderLabel, tr("Energy"));
        return;
    }
    setElidedText(ui->EnergyHeaderLabel,
        createEnergyText(m_aura->imageInfo(row, FrontProjection)->energy, true, false));
}

// The text stays empty when there is no view, no document, no known set or no description for the
// index, and the hint then takes its place.
void BAWindow::showChakraDescription(ChakraWidget* view, int index)
{
    QString text;
    const int set = view ? view->selectedChakraData() : -1;
    if (dataFile() && set >= 0 && set < m_chakraSets.size())
        text = dataFile()
                   ->chakraParams(m_chakraSets.at(set))
                   ->smallDescription(index, view->onlyCenters());
    ui->ChakraDescriptionLabel->setHtml(text.isEmpty() ? hoverHint() : text);
}

// setupUi connects this slot and the other on_ slots by their names, so renaming one of them or
// its object in the form breaks the link without a compile error.
void BAWindow::on_actionCompare_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->CompareTab);
}

void BAWindow::on_actionEnergy_field_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->EnergyFieldTab);
}

void BAWindow::on_actionChakras_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->ChakrasFieldTab);
}

void BAWindow::on_BalancedChakrasButton_clicked(bool checked)
{
    m_chakras->setShowBalance(checked);
}

// An empty path means the dialog was cancelled, which is not reported; only a failed write is. The
// picture uses the palette the view has at that moment.
void BAWindow::on_EnergyFieldSaveAsPictureButton_clicked()
{
    const QString path = getSaveFileName(this, tr("Save energy field"),
        getDefaultSaveFileName(QStringLiteral("png"), tr("(energy field)")),
        tr("PNG files (*.png)"));
    if (!path.isEmpty()
        && !m_aura->saveAsPicture(path, QSize(-1, -1), true, false, m_aura->imagePalette()))
        ResultWindows::reportUnwritten(this, tr("Save energy field"), {path});
}

void BAWindow::on_ChakraSaveAsPictureButton_clicked()
{
    const QString path = getSaveFileName(this, tr("Save as picture"),
        getDefaultSaveFileName(QStringLiteral("png"), tr("(chakras)")), tr("PNG files (*.png)"));
    if (path.isEmpty())
        return;
    if (!m_chakras->saveAsPicture(path, QSize(-1, -1), false))
        ResultWindows::reportUnwritten(this, tr("Save as picture"), {path});
    // Focus goes back to the chakra view after a save, successful or not; a cancelled dialog
    // returns earlier and leaves it alone.
    m_chakras->setFocus();
}

void BAWindow::on_CompareSaveAsPictureButton_clicked()
{
    if (m_compare->isEmpty())
        return;
    const bool chakras = m_compare->isChakrasSelected();
    // The selected button decides both the proposed name and the grid that is saved. The time is
    // written with an underscore because Windows file names cannot hold a colon; two saves within
    // one minute propose the same name.
    const QString name = (chakras ? tr("Compare chakras") : tr("Compare fields")) + QLatin1Char(' ')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh_mm"))
        + QStringLiteral(".png");
    const QString path
        = getSaveFileName(this, tr("Save as picture"), name, tr("PNG files (*.png)"));
    if (!path.isEmpty() && !m_compare->saveAsPicture(path, chakras))
        ResultWindows::reportUnwritten(this, tr("Save as picture"), {path});
}
